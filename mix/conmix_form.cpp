#include "mix/conmix_form.h"

#include "frame/sharedwrite.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>

#include "frame/formtop.h"
#include "frame/buttonbar.h"
#include "frame/docsearch.h"
#include "frame/mixbrow.h"
#include "frame/older.h"
#include "frame/recordlist.h"
#include "mix/design_tables.h"
#include "mix/mixlog.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace mix {

namespace {

QLabel* valueLabel(QWidget* parent, const QString& name, const QRect& at, bool framed = true) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setGeometry(at);
  if (framed) {
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("background: white"));
  }
  return l;
}

}  // namespace

ConmixForm::ConmixForm(shell::Runtime& rt, QWidget* parent)
    : BaseForm(rt, QStringLiteral("CONMIX"), QStringLiteral("배합근거"), parent) {
  printMode = 1;
  inspectionKind = 1;
}

QStringList ConmixForm::resultPublics() const {
  QStringList l = sheetResultNames() + designPublics();
  l << "G1" << "G2" << "G3" << "G4" << "S1" << "S2";
  l.removeDuplicates();
  return l;
}

QString ConmixForm::logPath() const {
  return QDir(rt().workstationFolder()).filePath(QStringLiteral("TDBF/CON_GAESAN.TXT"));
}

QString ConmixForm::boxText(const QString& name) const {
  const QLabel* l = values_.value(name);
  return l ? l->text() : QString();
}

void ConmixForm::build() {
  frame::buildFormTop(*this, QStringLiteral("콘크리트 배합설계 근거자료"));
  picker_ = new frame::MixPicker(*this, this, false, false);
  picker_->setGeometry(20, 90, 600, 26);

  // Design basics, each box beside its label.
  const QList<std::pair<const char*, const char*>> basics{
      {"설계공기량", "Text16"}, {"설계 강도 ", "Text17"},   {"시멘트 강도", "Text18"},   {"시멘트밀도", "Text19"},
      {"잔골재밀도", "Text20"}, {"골재 밀도", "Text21"},    {"잔골재 조립율", "Text22"}};
  int y = 122;
  for (const auto& [label, name] : basics) {
    auto* l = new QLabel(QString::fromUtf8(label), this);
    l->setGeometry(20, y, 90, 20);
    values_.insert(QString::fromLatin1(name), valueLabel(this, QString::fromLatin1(name), {112, y, 60, 20}));
    y += 22;
  }
  // Strength, W/C, S/A and water lines under the basics, the full width of
  // the sheet: a caption line spells its whole formula.
  const char* const boxOf[] = {nullptr,  nullptr,  nullptr,  nullptr,  nullptr,  "Text26", "Text27",
                               "Text28", "Text29", "Text30", "Text31", "Text32", "Text33", "Text34",
                               "Text35", "Text36", "Text37", "Text38", "Text39"};
  // Vertical headings of the S/A block (C6..C14) and the water block (C15..C20).
  const char* const side[] = {nullptr, nullptr, nullptr, nullptr, "절", "대", "잔", "골", "재", "율",
                              "(S/A)", "결", "정", "결", "정", "단", "위", "수", "량"};
  y = 282;
  int k = 0;
  for (int c = 1; c <= 20; ++c) {
    if (c == 4) continue;
    // A small gap sets the S/A and the water blocks apart.
    if (c == 6 || c == 15) y += 8;
    const QString name = QStringLiteral("C%1").arg(c);
    if (const char* h = side[k]) {
      auto* l = new QLabel(QString::fromUtf8(h), this);
      l->setAlignment(Qt::AlignCenter);
      l->setAutoFillBackground(true);
      l->setStyleSheet(QStringLiteral("background: rgb(200,215,235)"));
      l->setGeometry(20, y, 44, 21);
    }
    values_.insert(name, valueLabel(this, name, {70, y, 900, 20}, false));
    if (const char* b = boxOf[k]) values_.insert(QString::fromLatin1(b), valueLabel(this, QString::fromLatin1(b), {980, y, 75, 20}));
    ++k;
    y += 21;
  }
  // The result row.
  auto* row = new QWidget(this);
  row->setGeometry(20, 702, 1035, 46);
  auto* grid = new QGridLayout(row);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  const QList<std::pair<const char*, const char*>> result{
      {"W/C", "Text24"}, {"S/A", "Text25"}, {"G1", "Text1"},  {"G2", "Text2"},   {"G3", "Text3"},  {"G4", "Text4"},
      {"S1", "Text5"},   {"S2", "Text6"},   {"S3", "Text40"}, {"C1", "Text7"},   {"C2", "Text8"},  {"C3", "Text9"},
      {"C4", "Text41"},  {"W1", "Text10"},  {"W2", "Text11"}, {"A1", "Text12"},  {"A2", "Text13"}, {"A3", "Text14"},
      {"A4", "Text15"}};
  for (int i = 0; i < result.size(); ++i) {
    auto* l = new QLabel(QString::fromLatin1(result[i].first), row);
    l->setAlignment(Qt::AlignCenter);
    if (i >= 15) l->setObjectName(QStringLiteral("P_AT%1").arg(i - 14));
    grid->addWidget(l, 0, i);
    auto* v = valueLabel(row, QString::fromLatin1(result[i].second), {});
    grid->addWidget(v, 1, i);
    values_.insert(v->objectName(), v);
    if (i >= 15) values_.insert(l->objectName(), l);
  }
  for (QLabel* l : std::as_const(values_)) addMember(l);

  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 186);
  list->setup();
  auto* bar = new frame::ButtonBar(*this, this, false);
  bar->setGeometry(20, 748, 1035, 40);
}

void ConmixForm::화면계산표시() {
  // The recalculation is the form's step whoever asks for it.
  if (!xb::StepWrites::active()) return frame::runFormStep(*this, [this] { 화면계산표시(); });
  xb::WorkArea* doc = tableOrNull();
  if (!doc) return;
  table();
  if (doc->eof()) return;
  // However the recalculation ends (the browse closed on no mix included),
  // the document was shown with the designation its row holds then.
  struct Shown {
    ConmixForm& f;
    ~Shown() {
      xb::WorkArea* d = f.tableOrNull();
      if (!d || d->eof()) return;
      f.shownDoc_ = d->recno();
      f.shownType_ = d->get("TYPE").toString().trimmed();
    }
  } shown{*this};
  shell::Runtime& r = rt();
  vars::Registry& g = r.g();
  // 1, 2
  QString series = doc->get("MSX").toString().trimmed();
  if (series.isEmpty()) {
    // A document of no series is of series 1, as its series box shows: so
    // the file holds it too (the first document, made on an empty table).
    series = QStringLiteral("1");
    doc->replace("MSX", series);
    shell::reportCommit(r, 1, doc->tableUpdate(false));
    table();
    if (doc->eof()) return;
  }
  const double code = doc->get("SNO").toDouble();
  DesignSnapshot snap = db_mix(r, series);
  // 3. the mix, or the one the user picks in the browse
  xb::WorkArea* md = r.session().area(kMixArea);
  if (!md) return;
  r.session().select(kMixArea);
  md->setOrder(QStringLiteral("코드순"));
  if (!md->locate([code](const xb::WorkArea& a) { return a.get("CODE").toDouble() == code; })) {
    // The window-less print has nobody to pick a mix: it says so and prints
    // the document without another mix's figures, instead of waiting.
    if (!isVisible()) {
      ui::message(QStringLiteral("%1번 시방배합표에 배합코드 %2 가 없습니다").arg(series, num::str(code, 6).trimmed()),
                  windowTitle(), ui::Icon::Warning);
      result_ = MixResult{};
      basics_ = snap.basics;
      sheet_ = SheetInput{};
      r.session().select(1);
      화면계산표시1();
      return;
    }
    if (g.exists("MMSX")) g.set("MMSX", series);
    md->goBottom();
    if (!md->eof()) md->skip(1);
    frame::mixbrow(r);
  }
  if (md->eof()) {
    r.session().select(1);
    refreshForm();
    return;
  }
  // 4, 5. the document takes the mix as its row holds it now
  const QString ggm = md->get("GMAX").toString();
  const double hc = md->get("HCGD").toDouble(), sslmp = md->get("SLMP").toDouble();
  const QString type = md->get("TYPE").toString();
  doc = &table();
  // A designation typed over (here or at another workstation) since this
  // document was shown stays until another document or another mix is
  // shown: the list taking the focus as the box or its cell is left, or the
  // next look at the same document, is no new showing of its mix.
  const QString mixKey = series + QLatin1Char('/') + num::str(md->get("CODE").toDouble(), 6).trimmed();
  if (doc->recno() != shownDoc_) {
    typedOver_ = false;
  } else if (doc->get("TYPE").toString().trimmed() != shownType_) {
    typedOver_ = true;
    typedMix_ = mixKey;
  } else if (typedMix_ != mixKey) {
    typedOver_ = false;
  }
  doc->replace("SNO", md->get("CODE"));
  doc->replace("GMAX", ggm);
  doc->replace("HCGD", hc);
  doc->replace("SLMP", sslmp);
  if (!typedOver_) doc->replace("TYPE", type);
  shell::reportCommit(r, 1, doc->tableUpdate(false));
  // 6-8. the calculation, its problems into the log only
  {
    LogFile log(logPath());
    TableSink sink(r, series, &log);
    result_ = gaesan1(snap, {ggm, hc, sslmp}, sink);
    r.session().select(kMixArea);
    writeMix(*md, result_, snap.basics, g);
    if (md->modified()) shell::reportCommit(r, kMixArea, md->tableUpdate(false));
  }
  // 9. the coarse density shown
  basics_ = snap.basics;
  sheet_ = {hc, sslmp, ggm, sheetDensity(snap.basics, ggm), snap.ft1, snap.ft2, snap.ft3,
            g.exists("nmm") && g.number("nmm") != 0 ? g.number("nmm") : 1.0};
  // 10
  r.session().select(1);
  shell::s_save(r);
  table();
  // 11
  화면계산표시1();
}

void ConmixForm::화면계산표시1() {
  vars::Registry& g = rt().g();
  derivation_ = derive(result_, basics_, sheet_);
  publishResults(g, result_);
  for (auto it = derivation_.results.begin(); it != derivation_.results.end(); ++it) g.declare(it.key(), it.value());
  for (int i = 1; i <= 4; ++i) g.declare(QStringLiteral("G%1").arg(i), result_.g[i - 1]);
  for (int i = 1; i <= 3; ++i) g.declare(QStringLiteral("S%1").arg(i), result_.s[i - 1]);
  for (auto it = derivation_.boxes.begin(); it != derivation_.boxes.end(); ++it)
    if (QLabel* l = values_.value(it.key())) l->setText(it.value());
  for (auto it = derivation_.captions.begin(); it != derivation_.captions.end(); ++it)
    if (QLabel* l = values_.value(it.key())) l->setText(it.value());
  for (int i = 1; i <= 4; ++i)
    if (QLabel* l = values_.value(QStringLiteral("P_AT%1").arg(i))) l->setText(derivation_.text(QStringLiteral("P_AT%1").arg(i)));
  refreshForm();
}

}  // namespace mix
