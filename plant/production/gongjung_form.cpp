/*
 * Builds the process control screen over the current GONGJUNG row and keeps that row's computed
 * fields up to date. Leaving a box, choosing a switch or taking over records from other tables
 * first puts values into the row and then leads to 화면계산표시, which derives the set values, verdicts,
 * times and admixture summary from it and redraws the form. The computations themselves are the
 * plain functions of gongjung.h and the field mix correction. Other tables are worked on in
 * between, so table() is called again before the form goes on with its own row.
 */
#include "plant/production/gongjung_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "frame/buttonbar.h"
#include "frame/containers.h"
#include "frame/formtop.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "plant/fieldmix/hsujung.h"
#include "plant/moisture/browse.h"
#include "plant/moisture/lookup.h"
#include "plant/production/overlap_boxes.h"
#include "plant/weighing/record.h"
#include "platform/xbase/writekinds.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/invoice.h"
#include "shell/runtime.h"
#include "shell/tool.h"

namespace production {

namespace {

// The report's copies of the site and the designation: the recalculation
// copies `nap` and `type` into them, so a value typed there could not stay.
const QStringList kReportCopies{QStringLiteral("nap1"), QStringLiteral("nap2"), QStringLiteral("typ1"),
                                QStringLiteral("typ2")};
// Asked by page() to make these boxes read-only. Case is ignored, so a field name matches however
// it is written.
bool isReportCopy(const QString& field) { return kReportCopies.contains(field, Qt::CaseInsensitive); }

using frame::BoxDesc;

// A free function, so that it fits the onLeave member of a box description, which takes the form
// as its argument.
void recalc(frame::BaseForm& f) { f.화면계산표시(); }

QString trimmed(const QVariant& v) { return text::alltrim(v.toString()); }

// The take-over's source fields of the weighed values, by material row.
const char* const kWeighedSource[] = {"",  "g1", "g2", "g3", "g4", "s",   "s2",  "s3",  "c",   "fly", "c3", "w1",
                                      "w2", "ad", "ad1", "ad2", "ad3", "ad4", "ad5", "ad6", "ad7", "ad8", "ad9"};

// Stands between the moisture lookup and this form for the length of one takeMoisture call. It
// holds a plain reference to the form and must not outlive it. clearCheck2 does nothing because
// takeMoisture unticks the box itself, and the form serves as the entry widget when there is no
// tick box.
struct NoBoxes : moisture::Caller {
  NoBoxes(GongjungForm& f, QWidget* tick) : form(f), at(tick) {}
  // The lookup wrote the field: the box only shows it.
  void show(const QString& box, double value) override {
    // A name for which this form has no box is passed over; the field keeps the value all the
    // same.
    if (frame::InputBox* b = form.box(box)) b->setText(num::str(value, 3, 1).trimmed());
  }
  void clearCheck2() override {}
  QWidget* entryWidget() override { return at ? at : &form; }
  GongjungForm& form;
  QWidget* at;
};

}  // namespace

// The box names follow no numeric pattern, so they are listed by material row. Entry 0 is a blank
// placeholder that lets row 1..18 index the table directly: row 4, for instance, has Text78 and
// Text92. build() uses the same entry twice, once to create the two boxes and once to bind them,
// so a name changed here changes in both places.
const std::array<ToleranceBoxes, kShownRows + 1>& toleranceBoxes() {
  static const std::array<ToleranceBoxes, kShownRows + 1> t{{{"", ""},
                                                              {"Text6", "Text86"},
                                                              {"Text74", "Text11"},
                                                              {"Text7", "Text91"},
                                                              {"Text78", "Text92"},
                                                              {"Text10", "Text93"},
                                                              {"Text82", "Text96"},
                                                              {"Text84", "Text97"},
                                                              {"Text4", "Text72"},
                                                              {"Text68", "Text73"},
                                                              {"Text69", "Text8"},
                                                              {"Text70", "Text85"},
                                                              {"Text65", "Text76"},
                                                              {"Text66", "Text77"},
                                                              {"Text88", "Text98"},
                                                              {"Text89", "Text99"},
                                                              {"Text90", "Text100"},
                                                              {"Text12", "Text14"},
                                                              {"Text15", "Text16"}}};
  return t;
}

GongjungForm::GongjungForm(shell::Runtime& rt, QWidget* parent)
    : BaseForm(rt, QStringLiteral("GONGJUNG"), QStringLiteral("공정관리"), parent) {
  printMode = 2;
  inspectionKind = 2;
  // data_load asks for its records through this member instead of calling the browse window
  // directly, so another picker can be put in its place. The result tells whether a row was
  // chosen, and the chosen row is then the area's current one.
  pick = [this](xb::WorkArea& area, const QString& title, const QStringList& columns) {
    return moisture::browseRows(this, area, title, columns);
  };
}

// These are the variables that 화면계산표시 declares from the row's date and its ti1 time; a name
// changed there must be changed here too.
QStringList GongjungForm::resultPublics() const { return {"cal1", "cal2", "cal3", "tti1"}; }

// The publics get their starting values, and an empty field mix result is published, before the
// base step runs, so nothing it does meets them undeclared. The print tables and the tolerances
// are opened after it in areas of their own, and area 1 is selected last.
void GongjungForm::loadStep() {
  vars::Registry& g = rt().g();
  g.declare(QStringLiteral("h_양식"), 2);
  g.declare(QStringLiteral("입도계산안함"), 0);
  g.declare(QStringLiteral("특별양식"), 1);
  fieldmix::publish(g, fieldmix::Result{});
  BaseForm::loadStep();
  shell::openPrintRows(rt(), QStringLiteral("GONGJUN"), kLeftRowsArea);
  shell::openPrintRows(rt(), QStringLiteral("GONGJUN1"), kRightRowsArea);
  weighing::openTolerances(rt());
  rt().session().select(1);
}

void GongjungForm::unloadStep() {
  BaseForm::unloadStep();
  // The print halves and the tolerances are held only while the form is
  // open: another program on this workstation prints with them.
  xb::Session& s = rt().session();
  for (const char* alias : {"GONGJUN_P", "GONGJUN1_P"}) s.close(QString::fromLatin1(alias), true);
  s.close(QStringLiteral("dong1"));
}

// The order of the parts matters in places. Boxes must exist before they are bound or connected,
// and the combo boxes before the closing showSwitches call fills them. Most boxes carry the
// recalculation as their leave step; those without it are mainly results, such as the set values,
// and the tolerances.
void GongjungForm::build() {
  frame::buildFormTop(*this, QStringLiteral("공  정  관  리  일  지"));
  auto* site = new frame::HeaderLookup(*this, *frame::lookupSpec(QStringLiteral("현장명1")), this,
                                       QStringLiteral("현장명11"));
  site->setGeometry(20, 90, 610, 26);
  auto* tester = new frame::HeaderLookup(*this, *frame::lookupSpec(QStringLiteral("시험자")), this);
  tester->setGeometry(20, 118, 400, 26);
  auto* lot = new frame::LotNumberBox(*this, this);
  lot->setGeometry(430, 118, 200, 26);
  auto* mix = new frame::MixPicker(*this, this);
  mix->setGeometry(20, 146, 610, 26);
  auto* basis = frame::makeFieldContainer(*this, QStringLiteral("표면수"), this, QStringLiteral("표면수1"));
  basis->setGeometry(20, 174, 300, 26);
  const auto R = recalc;
  addBoxes({{.member = "Dpk1", .field = "tdate", .label = "시험 일자", .at = {400, 174, 110, 24}, .kind = BoxDesc::Date}});

  // The weighing table: 18 rows, the tolerance boxes bound to dong1.
  const int top = 230, h = 24;
  const char* heads[] = {"구 분", "설정치", "계량치", "오차율", "판 정", "하  한", "상  한"};
  // The verdict column holds its field's widest word.
  const int xs[] = {20, 70, 135, 200, 255, 344, 399};
  for (int c = 0; c < 7; ++c) {
    auto* l = new QLabel(QString::fromUtf8(heads[c]), this);
    l->setGeometry(xs[c], top - 20, c < 6 ? xs[c + 1] - xs[c] - 2 : 60, 18);
  }
  QList<BoxDesc> rows;
  // Row r ties its boxes to the fields sil, sir, oc and pa with the number r appended. Error and
  // verdict can be typed into, but the next recalculation that reaches the judging step writes
  // them anew. The tolerance boxes get no field here because they belong to another table.
  for (int r = 1; r <= kShownRows; ++r) {
    const int y = top + (r - 1) * h;
    auto* l = new QLabel(processRowLabel(r), this);
    l->setGeometry(20, y, 45, h - 2);
    rows << BoxDesc{.member = QStringLiteral("설정%1").arg(r), .field = QStringLiteral("sil%1").arg(r),
                    .at = {70, y, 60, h - 2}, .readOnly = true}
         << BoxDesc{.member = QStringLiteral("계량%1").arg(r), .field = QStringLiteral("sir%1").arg(r),
                    .at = {135, y, 60, h - 2}, .onLeave = R, .number = true}
         << BoxDesc{.member = QStringLiteral("오차%1").arg(r), .field = QStringLiteral("oc%1").arg(r),
                    .at = {200, y, 50, h - 2}, .onLeave = r >= 2 ? std::function<void(frame::BaseForm&)>(R) : nullptr}
         << BoxDesc{.member = QStringLiteral("판정%1").arg(r), .field = QStringLiteral("pa%1").arg(r),
                    .at = {255, y, 84, h - 2}, .onLeave = r >= 2 ? std::function<void(frame::BaseForm&)>(R) : nullptr}
         << BoxDesc{.member = QString::fromLatin1(toleranceBoxes()[r].lower), .at = {344, y, 50, h - 2}}
         << BoxDesc{.member = QString::fromLatin1(toleranceBoxes()[r].upper), .at = {399, y, 50, h - 2}};
  }
  // Must come before the binding loop below, which looks the tolerance boxes up by name and uses
  // the result without a check.
  addBoxes(rows);
  shell::Runtime* run = &rt();
  // The area is looked up at each call instead of being kept as a pointer, because unloadStep
  // closes the table.
  const std::function<xb::WorkArea*()> dong1 = [run] { return run->session().area(weighing::kToleranceArea); };
  for (int r = 1; r <= kShownRows; ++r) {
    // Stored in the exclusively held table at once; the verdicts follow at
    // the next recalculation.
    box(QString::fromLatin1(toleranceBoxes()[r].lower))->setBinding({dong1, QStringLiteral("al%1").arg(r)});
    box(QString::fromLatin1(toleranceBoxes()[r].upper))->setBinding({dong1, QStringLiteral("ar%1").arg(r)});
  }

  // Moisture and the crossed overlap boxes.
  QList<BoxDesc> ov;
  const QList<PanelBox>& all = overlapPanelBoxes();
  for (int i = 0; i < all.size(); ++i) {
    QRect at;
    if (i < 12) at = {500 + (i % 4) * 46, 250 + (i / 4) * 26, 42, 22};
    else if (i < 24) at = {720 + ((i - 12) % 3) * 46, 250 + ((i - 12) / 3) * 26, 42, 22};
    else at = {500 + (i - 24) * 46, 380, 42, 22};
    ov << BoxDesc{.member = all[i].member, .field = all[i].field.toLower(), .mask = "9.9", .at = at, .onLeave = R};
  }
  addBoxes(ov);
  auto label = [this](const QString& t, const QRect& r) {
    auto* l = new QLabel(t, this);
    l->setGeometry(r);
  };
  label(QStringLiteral("잔류율값"), {500, 230, 120, 18});
  label(QStringLiteral("통과율값"), {720, 230, 120, 18});
  label(QStringLiteral("모래 표면수값 / 골재표면수값"), {500, 360, 300, 18});

  QList<BoxDesc> dil{{.member = "표준제", .field = "hmult", .label = "AD1", .at = {530, 430, 44, 22}, .onLeave = R}};
  // Seven boxes to a line, so number 8 begins the second line at x 580, y 456. The set values take
  // only hmult to hmult9 into account; numbers 10 to 14 do not enter setValues.
  for (int k = 1; k <= 14; ++k)
    dil << BoxDesc{.member = QStringLiteral("혼화제%1").arg(k), .field = QStringLiteral("hmult%1").arg(k),
                   .at = {580 + (k - 1) % 7 * 48, 430 + (k - 1) / 7 * 26, 44, 22}, .onLeave = R};
  dil << BoxDesc{.member = "슬러지", .field = "slug", .mask = "9.9", .label = "슬러지고형분율", .at = {610, 490, 44, 22},
                 .onLeave = R};
  label(QStringLiteral("< 혼화제 희석율 >"), {500, 410, 200, 18});
  addBoxes(dil);

  // The three pages.
  auto* pf = new QTabWidget(this);
  pf->setObjectName(QStringLiteral("pf"));
  pf->setGeometry(500, 520, 555, 220);
  addMember(pf);
  struct PageBox {
    const char* member;
    const char* field;
    const char* label;
    const char* mask;
    bool recalculates;
  };
  // Lays a page out in two columns, filled line by line: entry 3 lands at x 360, y 36. The last
  // value of an entry tells whether leaving the box recalculates; it is false for sec9 and ti17,
  // which are themselves results of the recalculation.
  auto page = [&](const QString& title, const QList<PageBox>& list) {
    auto* w = new QWidget(pf);
    QList<BoxDesc> boxes;
    for (int i = 0; i < list.size(); ++i) {
      const PageBox& b = list[i];
      boxes << BoxDesc{.member = QString::fromUtf8(b.member), .field = QString::fromLatin1(b.field),
                       .mask = QString::fromLatin1(b.mask), .label = QString::fromUtf8(b.label),
                       .at = {90 + (i % 2) * 270, 8 + (i / 2) * 28, 170, 24},
                       .onLeave = b.recalculates ? std::function<void(frame::BaseForm&)>(recalc) : nullptr,
                       .readOnly = isReportCopy(QString::fromLatin1(b.field))};
    }
    addBoxes(boxes, w);
    pf->addTab(w, title);
  };
  page(QStringLiteral("표면수/잔류율"), {{"Text1", "ti1", "시 간", "99:99", true},
                                        {"Text5", "ch1", "측정치", "", true},
                                        {"Text33", "fm1", "잔류율", "", true},
                                        {"Text34", "fm2", "통과율", "", true},
                                        {"Text9", "man1", "통보자", "", true},
                                        {"Text13", "man5", "접수자", "", true},
                                        {"Text17", "jo1", "조   치", "", true}});
  page(QStringLiteral("혼합량/운반"), {{"Text21", "typ1", "배 합 명", "", true},
                                      {"Text23", "nap1", "납 품 처", "", true},
                                      {"Text29", "m3", "혼합량", "", true},
                                      {"Text35", "car1", "차량No", "", true},
                                      {"Text25", "ti5", "개시시간", "99:99:99", true},
                                      {"Text27", "sec1", "완료시간", "99:99:99", true},
                                      {"측정1", "sec9", "측  정", "", false},
                                      {"Text37", "ti9", "출발시간", "99:99", true},
                                      {"Text39", "ti13", "완료시간", "99:99", true},
                                      {"소요1", "ti17", "소요시간", "", false}});
  page(QStringLiteral("온도/염화물"), {{"Text63", "typ2", "배 합 명", "", true},
                                      {"Text67", "nap2", "납 품 처", "", true},
                                      {"Text71", "car2", "차량No.", "", true},
                                      {"Text75", "ti21", "측정시간", "99:99", true},
                                      {"Text79", "ondo", "온도", "", true},
                                      {"Text83", "yum", "염화물량", "", true},
                                      {"Text3", "sl", "슬럼프", "", true},
                                      {"Text2", "air", "공기량", "", true},
                                      {"Text87", "bi1", "비    고", "", true}});
  // Shows the two durations as soon as one of the four times is entered, in addition to the
  // recalculation these boxes run on leaving.
  for (const char* t : {"Text37", "Text39", "Text25", "Text27"})
    if (frame::InputBox* b = box(QString::fromLatin1(t))) connect(b, &frame::InputBox::entered, this, [this] { showTimes(); });

  // The switches.
  auto combo = [this](const char* name, const QStringList& items, const QRect& at) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    c->setGeometry(at);
    addMember(c);
    return c;
  };
  // The handlers work with the item positions: 0 and 1 here mean invoice and batch, in the grading
  // box they are the very values stored in ad, and in the plant box they are one less than the
  // plant number. Items must not be reordered or inserted without changing the handlers.
  import_ = combo("Combo2", {QStringLiteral("송  장 입력"), QStringLiteral("동하중 입력")}, {20, 680, 140, 24});
  grading_ = combo("Combo3", {QStringLiteral("입도계산  함"), QStringLiteral("입도계산안함")}, {170, 680, 140, 24});
  plant_ = combo("Combo4", {QStringLiteral("1호기"), QStringLiteral("2호기")}, {320, 680, 100, 24});
  // The activated signal comes only from a choice made by the user, not from setCurrentIndex.
  // showSwitches can therefore set the boxes on every redraw without causing an entry. It also
  // comes when the item already shown is chosen again.
  connect(import_, &QComboBox::activated, this, &GongjungForm::chooseImport);
  connect(grading_, &QComboBox::activated, this, &GongjungForm::chooseGrading);
  connect(plant_, &QComboBox::activated, this, &GongjungForm::choosePlant);
  check1_ = new QCheckBox(QStringLiteral("중간검사,재료계량 불러오기"), this);
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setGeometry(20, 710, 220, 24);
  addMember(check1_);
  // clicked is not sent by setChecked, so unticking the box in code does not start the import
  // again.
  connect(check1_, &QCheckBox::clicked, this, [this](bool on) {
    if (on) data_load();
  });
  check2_ = new QCheckBox(QStringLiteral("표면수불러오기"), this);
  check2_->setObjectName(QStringLiteral("Check2"));
  check2_->setGeometry(250, 710, 150, 24);
  addMember(check2_);
  connect(check2_, &QCheckBox::clicked, this, [this](bool on) {
    if (on) takeMoisture();
  });
  auto* import = new QPushButton(QStringLiteral("생산자료 입력"), this);
  import->setObjectName(QStringLiteral("BatchImport"));
  import->setGeometry(430, 680, 120, 24);
  addMember(import);
  connect(import, &QPushButton::clicked, this, [this] {
    shell::runOver(QString::fromUtf8(shell::kBatchImportScreen), this);
    refreshForm();
  });

  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 130);
  list->setup();
  // The list gets the same four names that page() makes read-only, since the recalculation would
  // overwrite a value entered there.
  list->setComputedFields(kReportCopies);
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 1035, 40);

  // The plant and the switch show the document's, as the file holds them,
  // after every redraw (a move, an entry, an answer).
  showSwitches();
  connect(this, &frame::BaseForm::refreshed, this, [this] { showSwitches(); });
}

// Besides setting the boxes, this remembers the raw field values in shownPlant_ and shownGrading_.
// chooseSwitch hands them on as what the person saw when choosing, and chooseImport decides by
// shownPlant_ whether the document has a plant. Without a current row both are emptied.
void GongjungForm::showSwitches() {
  xb::WorkArea* wa = tableOrNull();
  const bool doc = wa && !wa->eof();
  shownPlant_ = doc ? wa->get("bp") : QVariant();
  shownGrading_ = doc ? wa->get("ad") : QVariant();
  // A value neither item stands for is shown as it is, never as an item.
  auto show = [doc](QComboBox* box, const QVariant& v, double first, double second, int blank) {
    if (!box) return;
    const double n = v.toDouble();
    // A value equal to one of the items is tested first, then zero, which also covers an empty
    // field. With bp 0 the plant box shows position 1, with bp 3 it shows no item but the text 3,
    // and with ad 0 the grading box shows position 0.
    const int at = !doc ? -1 : n == first ? 0 : n == second ? 1 : n == 0 ? blank : -1;
    frame::showChoice(*box, at, v, doc && n != 0 ? QString::number(n) : QString());
  };
  // A plant never set shows 2호기.
  show(plant_, shownPlant_, 1, 2, 1);
  show(grading_, shownGrading_, 0, 1, 0);
}

// Common path of the plant and grading boxes. On an empty table nothing can be stored, so the box
// is set back at once. Otherwise the recalculation at the end also redraws, which brings back the
// stored value if the entry did not go through.
void GongjungForm::chooseSwitch(QComboBox* box, const QString& name, const QString& field, double value,
                                const QVariant& shown) {
  xb::WorkArea& wa = table();
  if (wa.eof()) {
    showSwitches();
    return;
  }
  // The person's choice, over what the switch showed; the form shows the
  // file's value afterwards, whatever the answer.
  frame::enterValues(*box, wa, name, {{field, value, shown}});
  table();
  화면계산표시();
}

// Fills the boxes only, from the times already in the row. The fields sec9 and ti17 are written by
// 화면계산표시.
void GongjungForm::showTimes() {
  xb::WorkArea& wa = table();
  if (wa.eof()) return;
  setBox(QStringLiteral("측정1"), mixingSeconds(wa.get("ti5").toString(), wa.get("sec1").toString()));
  setBox(QStringLiteral("소요1"), transportMinutes(wa.get("ti9").toString(), wa.get("ti13").toString()));
}

// Computes all results of the current row in a fixed order: report copies and publics, emptied
// admixture summary, field mix correction, set values with their verdicts, times, then the summary
// again from the fresh figures. The base step and the redraw come last, so they see the finished
// row. Each step reads fields that the ones before have written, so moving one changes its input.
void GongjungForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  // Without a current row there is nothing to compute or write; only the boxes are redrawn.
  if (wa->eof()) {
    refreshForm();
    return;
  }
  ++recalcs_;
  // Every field written below is a result computed from the row: the form's step.
  xb::StepWrites step;
  vars::Registry& g = rt().g();
  wa->replace("nap1", wa->get("nap"));
  wa->replace("nap2", wa->get("nap"));
  wa->replace("typ1", wa->get("type"));
  wa->replace("typ2", wa->get("type"));
  g.declare("tti1", wa->get("ti1").toString());
  const QDate d = wa->get("tdate").toDate();
  // A missing date declares empty texts, so figures of an earlier document do not stay in the
  // publics. A valid year takes five characters, so 2026 has a blank in front.
  g.declare("cal1", d.isValid() ? num::str(d.year(), 5, 0) : QString());
  g.declare("cal2", d.isValid() ? num::str(d.month(), 2, 0) : QString());
  g.declare("cal3", d.isValid() ? num::str(d.day(), 2, 0) : QString());
  // All four summary slots are emptied first because the filling loop further down skips free
  // slots. Without this, a document going from three admixtures to two would keep the old third
  // one. It also leaves the summary empty for a mix that stops before the set values.
  for (int k = 1; k <= 4; ++k) {
    for (const char* f : {"ad_chk", "p_sil", "p_sir", "p_pa"}) wa->replace(QString::fromLatin1(f) + QString::number(k), QString());
    wa->replace(QStringLiteral("p_gi%1").arg(k), 0);
    wa->replace(QStringLiteral("p_oc%1").arg(k), QString());
  }
  // Only an ad of exactly 1 switches the overlap calculation off. The answer goes both into the
  // public and to the correction as an argument, and the two must agree.
  const bool noOverlap = wa->get("ad").toDouble() == 1;
  g.declare(QStringLiteral("입도계산안함"), noOverlap ? 1 : 0);
  const fieldmix::Result r = fieldmix::hsujung(rt(), noOverlap);
  table();
  fieldmix::tellMixWord(rt(), r.message, &gravelToldFor_);
  // A mix without any coarse aggregate stops here; what was typed or taken
  // over is still committed.
  const bool gravel = r.ok && (r.o[1] + r.o[2] + r.o[3] + r.o[4]) != 0;
  // When this is skipped, the set values, errors, verdicts and times stay as the row already had
  // them; only the summary slots have been emptied.
  if (gravel) {
    std::array<double, 10> mult{};
    for (int k = 0; k < 10; ++k)
      mult[k] = wa->get(k == 0 ? QStringLiteral("hmult") : QStringLiteral("hmult%1").arg(k)).toDouble();
    const auto set = setValues(r.o, r.h1, wa->get("m3").toDouble(), wa->get("slug").toDouble(), mult);
    const weighing::Tolerances tol = weighing::tolerancesOf(rt());
    table();
    std::array<QString, kProcessRows + 1> setTexts{};
    // All 22 rows are visited although only the first 18 are computed into fields and judged. Rows
    // 19 to 22 are merely read, so that their stored set values can still take a summary slot.
    for (int row = 1; row <= kProcessRows; ++row) {
      if (row <= kShownRows) wa->replace(QStringLiteral("sil%1").arg(row), setText(row, set[row]));
      // Read back from the field instead of taken from set, so the judgement and the summary use
      // the text as the row holds it.
      setTexts[row] = wa->get(QStringLiteral("sil%1").arg(row)).toString();
      if (row > kShownRows) continue;
      // judge expects the upper tolerance first: ar belongs to the upper boxes and al to the lower
      // ones, as bound in build().
      const Judgement j = judge(setTexts[row], wa->get(QStringLiteral("sir%1").arg(row)).toString(),
                                tol.ar[row], tol.al[row]);
      wa->replace(QStringLiteral("oc%1").arg(row), j.error);
      wa->replace(QStringLiteral("pa%1").arg(row), j.verdict);
      wa->replace(QStringLiteral("gi%1").arg(row), j.tolerance);
    }
    wa->replace("sec9", mixingSeconds(wa->get("ti5").toString(), wa->get("sec1").toString()));
    wa->replace("ti17", transportMinutes(wa->get("ti9").toString(), wa->get("ti13").toString()));
    const auto taken = admixtureSlots(setTexts);
    // The target fields are numbered by slot and the sources by material row. If only AD1 and AD3
    // have set values, slot 2 gets the number 3 and the figures of row 15. For rows 19 to 22 the
    // weighed value, error, verdict and tolerance are copied as stored, since the loop above does
    // not judge them.
    for (int k = 0; k < 4; ++k) {
      if (taken[k].number.isEmpty()) continue;
      const int row = taken[k].row;
      const QString n = QString::number(k + 1);
      wa->replace("ad_chk" + n, taken[k].number);
      wa->replace("p_sil" + n, wa->get(QStringLiteral("sil%1").arg(row)));
      wa->replace("p_sir" + n, wa->get(QStringLiteral("sir%1").arg(row)));
      wa->replace("p_pa" + n, wa->get(QStringLiteral("pa%1").arg(row)));
      wa->replace("p_oc" + n, wa->get(QStringLiteral("oc%1").arg(row)));
      wa->replace("p_gi" + n, wa->get(QStringLiteral("gi%1").arg(row)));
    }
  }
  // Reached with and without coarse aggregate, after the last field has been replaced.
  BaseForm::화면계산표시();
  refreshForm();
}

// Takes over an intermediate check and a weighing record. Both are read first and their values
// only collected; the row is written in a single entry near the end. A cancelled pick leaves out
// just its own values, and with both cancelled nothing is entered, though the form is still
// recalculated and the tick removed.
void GongjungForm::data_load() {
  xb::WorkArea& wa = table();
  if (wa.eof()) return;
  xb::Session& s = rt().session();
  const xb::Container kdbf =
      xb::Container::open(shell::containerFile(rt().dataFolder(), QString::fromLatin1(schema::kTestContainer)));
  xb::WorkArea& cunit =
      s.use(std::shared_ptr<xb::Store>(kdbf.openTable(QStringLiteral("CUNIT"), xb::OpenMode::Shared)),
            QStringLiteral("cunit_g"), kCheckArea, true);
  xb::WorkArea& wcon = s.use(std::shared_ptr<xb::Store>(kdbf.openTable(QStringLiteral("WCON"), xb::OpenMode::Shared)),
                             QStringLiteral("wcon_g"), kWeighArea, true);
  const QString number = trimmed(rt().g().get("ddocuno"));
  // Matches by the beginning of the document number, so a record whose number continues after this
  // document's also counts as belonging to it. It refers to the local number, so it is valid only
  // while this function runs.
  auto ours = [&](const xb::WorkArea& a) { return trimmed(a.get("docuno")).startsWith(number); };

  // The intermediate check: the first of the number, else the user's pick.
  cunit.clearFilter();
  bool haveCheck = cunit.locate(ours);
  if (!haveCheck) {
    // The failed search has moved through the table, so the list is started from the top again.
    // The test for the end afterwards covers an answer given on a table without rows.
    cunit.goTop();
    haveCheck = pick(cunit,
                     QStringLiteral(" >    중간검사성적서    < "),
                     {"docuno| 서류번호 ", "tno|", "tdate| 시험일자 ", "nap|납 품 처 ", "cno|차번호 ", "sl|슬럼프",
                      "air|공기량", "ave|염화물량", "on|온도"}) &&
                !cunit.eof();
  }
  table();
  // What the tick brings, from both picks: one entry of the person's over
  // what the form showed in each field.
  QList<std::pair<QString, QVariant>> values;
  auto take = [&](const QString& f, const QVariant& v) { values.push_back({f, v}); };
  if (haveCheck) {
    take("car1", cunit.get("cno"));
    take("car2", cunit.get("cno"));
    take("ondo", cunit.get("on"));
    take("yum", cunit.get("ave"));
    take("air", cunit.get("air"));
    take("sl", num::val(cunit.get("sl").toString()));
  }

  // The weighing record: always picked, among the number's rows when it has any.
  wcon.clearFilter();
  // The filter is set only when at least one row matches. Otherwise the list would be empty,
  // whereas now the user can choose from all records.
  if (wcon.locate(ours)) wcon.setFilter(ours);
  wcon.goTop();
  const bool haveWeighing =
      pick(wcon, QStringLiteral(" >    재료계량성적서    < "),
           {"docuno| 서류번호 ", "type| 규 격 명 ", "nap|납 품 처 ", "time| 시  간 "}) &&
      !wcon.eof();
  table();
  if (haveWeighing) {
    for (const char* f : {"ps1", "ps2", "ps3", "pg1", "pg2", "pg3", "pg4", "slug", "nap_code", "nap", "msx", "sno",
                          "type", "m3"})
      take(QString::fromLatin1(f), wcon.get(QString::fromLatin1(f)));
    // Both tables hold the overlaps in one meaning: copied like-named.
    for (int q = 1; q <= 4; ++q)
      for (int r = 1; r <= 3; ++r)
        for (const QString& f : {QStringLiteral("g%1s%2").arg(q).arg(r), QStringLiteral("s%1g%2").arg(r).arg(q)})
          take(f, wcon.get(f));
    for (int k = 0; k < 10; ++k) {
      const QString f = k == 0 ? QStringLiteral("hmult") : QStringLiteral("hmult%1").arg(k);
      take(f, wcon.get(f));
    }
    // These three texts for the first page repeat ps1, g1s1 and s1g1 taken above, in four
    // characters with one decimal.
    take("ch1", num::str(wcon.get("ps1").toDouble(), 4, 1));
    take("fm1", num::str(wcon.get("g1s1").toDouble(), 4, 1));
    take("fm2", num::str(wcon.get("s1g1").toDouble(), 4, 1));
    // The names differ between the two tables. ad is the switch that 화면계산표시 reads, so the
    // recalculation at the end follows the weighing record's setting.
    take("ad", wcon.get("aj"));
    // The source names run differently from the targets: row 5 reads s, row 9 reads fly, and row
    // 13 reads ad while row 14 reads ad1. Rows 19 to 22 are taken as well, although they have no
    // boxes, because the printed summary can show them.
    for (int row = 1; row <= kProcessRows; ++row)
      take(QStringLiteral("sir%1").arg(row),
           weighedText(row, wcon.get(QString::fromLatin1(kWeighedSource[row])).toDouble()));
  }
  if (!values.isEmpty()) {
    frame::enterImport(check1_ ? static_cast<QWidget&>(*check1_) : static_cast<QWidget&>(*this), wa, values);
    table();
  }
  // Needed before returning: the filter refers to a local variable of this function, and the other
  // rows would stay hidden.
  wcon.clearFilter();
  if (check1_) {
    // The tick only starts the import and is not a lasting setting, so it is taken back quietly,
    // whether or not anything was entered.
    const QSignalBlocker quiet(check1_);
    check1_->setChecked(false);
  }
  refreshForm();
  화면계산표시();
  focusRecordList();
}

// Looks up the moisture for the time in ti1, where 09:30 is passed on as minute 570 and a blank
// time as 0. On an empty table the lookup is left out, but the tick is still removed and the form
// step still runs, which then only redraws.
void GongjungForm::takeMoisture() {
  xb::WorkArea& wa = table();
  if (!wa.eof()) {
    NoBoxes caller(*this, check2_);
    moisture::moistureInForce(rt(), caller, minuteOf(wa.get("ti1").toString().trimmed()), moisture::logPicker(this));
    table();
  }
  if (check2_) {
    const QSignalBlocker quiet(check2_);
    check2_->setChecked(false);
  }
  // The correction computes from the row as the file holds it after the entry.
  frame::runFormStep(check2_ ? static_cast<QWidget&>(*check2_) : static_cast<QWidget&>(*this),
                     [this] { 화면계산표시(); });
}

// The box is set first so that it also shows the choice when this is called from code; that does
// not call the handler again. Position 1 stores plant 2.
void GongjungForm::choosePlant(int index) {
  if (plant_ && plant_->currentIndex() != index) plant_->setCurrentIndex(index);
  chooseSwitch(plant_, QStringLiteral("호기"), QStringLiteral("bp"), index + 1, shownPlant_);
}

// Position 1 stores 1 in ad, which makes the recalculation started by chooseSwitch leave out the
// overlap calculation; any other position stores 0.
void GongjungForm::chooseGrading(int index) {
  if (grading_ && grading_->currentIndex() != index) grading_->setCurrentIndex(index);
  chooseSwitch(grading_, QStringLiteral("입도계산"), QStringLiteral("ad"), index == 1 ? 1 : 0, shownGrading_);
}

// Position 0 takes over an invoice, any other a batch. The batch path settles the plant first,
// because the batches offered depend on it, and it ends early when there is no row or the plant
// could not be entered.
void GongjungForm::chooseImport(int index) {
  if (index == 0) {
    // data_입력 enters nothing and tells the user when no invoice was chosen.
    shell::출하현황(rt(), this);
    shell::data_입력(rt(), this, 0);
    table();
    refreshForm();
    return;
  }
  // The batch of the document's plant (a plant never set counts as 1, and
  // is stored so), not the one the plant box happens to show.
  xb::WorkArea& wa = table();
  if (wa.eof()) return;
  if (shownPlant_.toDouble() == 0) {
    // The plant the person's choice gives a document that shows none is
    // their entry, over what the plant box showed.
    const frame::CellEntry e =
        frame::enterValues(*import_, wa, QStringLiteral("호기"), {{QStringLiteral("bp"), 1, shownPlant_}});
    table();
    // With the row gone or the entry refused, no batch list is opened. Other outcomes go on, and
    // the plant is read again below because the stored value may differ from the 1 entered here.
    if (e == frame::CellEntry::Gone || e == frame::CellEntry::Refused) return;
  }
  // The batches of the plant as the file holds it after the answer, also
  // where nothing was entered over another's plant stored since it was shown
  // (this workstation's own change not yet stored, where there is one).
  const xb::DiskField bp = wa.onDisk(wa.fieldPos(QStringLiteral("bp")));
  // Only a value of exactly 2 selects plant 2; an empty field or any other number falls back to
  // plant 1.
  const int plant = (bp.edited ? wa.get("bp") : bp.value).toDouble() == 2 ? 2 : 1;
  shell::동하중입력(rt(), this, plant);
  // The batch is taken over only if the selection left one; the last argument is 1 here and 0 for
  // an invoice. The redraw below follows either way.
  if (shell::batchLeft(rt())) shell::data_입력(rt(), this, 1);
  table();
  refreshForm();
}

}  // namespace production
