#include "frame/mixbrow.h"

#include "frame/recordlist.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "frame/baseform.h"
#include "frame/cells.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/model.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/contype.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace frame {

const QList<MixColumn>& mixbrowColumns() {
  static const QList<MixColumn> c{
      {"msx", "종류", 5},         {"code", "코드", 8},        {"gmax", "골재", 6},        {"hcgd", "강도", 6},
      {"slmp", "슬럼", 8},        {"wc", " W/C% ", 7},       {"sa", " S/A% ", 7},        {"g25", " G1 ", 7},
      {"g40", " G2 ", 7},         {"g19", " G3 ", 7},        {"sand", " S1 ", 7},        {"sand2", " S2 ", 7},
      {"sand3", " S3 ", 7},       {"cement", " C1 ", 7},     {"cement2", " C2 ", 7},     {"cement3", " C3 ", 7},
      {"cement4", " FA ", 7},     {"cement5", " C5 ", 7},    {"water", " W1 ", 7},       {"water2", " W2 ", 7},
      {"adm", " A1 ", 8},         {"adm1", " A2 ", 8},       {"adm2", " A3 ", 8},        {"adm3", " A4 ", 8},
      {"adm4", " A5 ", 8},        {"adm5", " A6 ", 8},
  };
  return c;
}

namespace {

xb::WorkArea& mixArea(shell::Runtime& rt) {
  xb::WorkArea* wa = rt.session().area(50);
  if (!wa) throw shell::Failure({11, QStringLiteral("50번 작업영역에 열린 테이블이 없습니다"), {}, QStringLiteral("mixbrow"), 0});
  rt.session().select(50);
  return *wa;
}

}  // namespace

void mixbrow(shell::Runtime& rt) {
  vars::Registry& g = rt.g();
  xb::WorkArea& md = mixArea(rt);
  const QString series = g.exists("mmsx") ? g.text("mmsx").trimmed() : QString();
  md.setBuffering(xb::Buffering::Row);
  // The new row the browse opens on is the user's only once something is
  // typed into it: left as it came it is dropped, never written.
  int blank = 0;
  QList<xb::Value> blankValues;
  // A pointer left on a row the series' filter hides is no row of the
  // browse: it opens on a new row as after a failed search.
  if (!md.eof()) {
    const std::vector<int> shown = md.visibleRecnos();
    if (std::find(shown.begin(), shown.end(), md.recno()) == shown.end()) shell::pastLastRow(md);
  }
  if (md.eof()) {
    md.appendBlank();
    // The series goes in at once, so that the filter keeps showing the row.
    if (!series.isEmpty()) md.replace("msx", series);
    blank = md.recno();
    blankValues = md.currentRow().values;
  }
  auto onUntouchedBlank = [&] {
    return blank && !md.eof() && md.recno() == blank && md.currentRow().values == blankValues;
  };
  auto dropBlank = [&] {
    if (!onUntouchedBlank()) return false;
    md.tableRevert(false);
    blank = 0;
    return true;
  };
  const int opened = md.recno();
  if (g.exists(QStringLiteral("코드순")) && g.number(QStringLiteral("코드순")) == 1)
    md.indexOn(QStringLiteral("code"), QStringLiteral("i_mde"));
  else
    md.indexOn(QStringLiteral("gmax+str(hcgd,10,0)+str(slmp,10,0)"), QStringLiteral("i_mde"));
  md.go(opened);

  QStringList fields, headings;
  QList<int> widths;
  for (const MixColumn& c : mixbrowColumns()) {
    if (!md.fieldPos(QString::fromUtf8(c.field))) continue;
    fields << QString::fromUtf8(c.field);
    headings << QString::fromUtf8(c.heading);
    widths << c.width;
  }
  bool leftOnBlank = false;
  {
    QDialog dlg(QApplication::activeWindow());
    dlg.setObjectName(QStringLiteral("mixbrow"));
    dlg.setWindowTitle(QStringLiteral(" >   ") + series + QStringLiteral(" 번 배합재료량 조회 CTRL+Y=배합추가, Esc키=종료 < "));
    dlg.setSizeGripEnabled(true);
    auto* lay = new QVBoxLayout(&dlg);
    auto* view = new QTableView(&dlg);
    xb::TableModel model(&md, fields, &dlg);
    model.setHeadings(headings);
    view->setModel(&model);
    numberCells(view);
    const int ch = view->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int i = 0; i < widths.size(); ++i) view->setColumnWidth(i, widths[i] * ch + 8);
    view->verticalHeader()->setDefaultSectionSize(20);
    lay->addWidget(view);
    bool placing = false;
    auto place = [&] {
      const int row = model.currentRow();
      if (row < 0) return;
      placing = true;
      view->setCurrentIndex(model.index(row, view->currentIndex().isValid() ? view->currentIndex().column() : 0));
      placing = false;
    };
    place();
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, &dlg,
                     [&](const QModelIndex& now) {
                       if (placing || !now.isValid()) return;
                       const int target = model.recnoAt(now.row());
                       const int column = now.column();
                       if (!dropBlank()) {
                         model.setCurrentRow(now.row());
                         return;
                       }
                       // The untouched new row went: the rows are read again at
                       // once (nothing may show the row gone), and the view is put
                       // on the target once the click or key that moved is done.
                       model.reload();
                       if (target) md.go(target);
                       QTimer::singleShot(0, view, [&, column] {
                         const int row = model.currentRow();
                         if (row < 0) return;
                         placing = true;
                         view->setCurrentIndex(model.index(row, column));
                         placing = false;
                       });
                     });
    auto* carry = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &dlg);
    QObject::connect(carry, &QShortcut::activated, &dlg, [&] {
      // On the untouched new row the new mix is already there.
      if (onUntouchedBlank()) return;
      model.appendCarry();
      place();
    });
    dlg.resize(1000, 600);
    ui::execOver(dlg);
    leftOnBlank = dropBlank();
  }
  if (leftOnBlank) shell::pastLastRow(md);
  const QString code = md.eof() ? QString() : md.get("code").toString();
  const bool onRow = !md.eof();
  if (onRow) {
    double utw = 0;
    for (const char* f : {"g25", "g19", "g40", "g13", "sand", "sand2", "sand3", "water", "water2", "cement", "cement2",
                          "cement3", "cement4"})
      if (md.fieldPos(QString::fromUtf8(f))) utw += md.get(QString::fromUtf8(f)).toDouble();
    if (md.fieldPos("utw")) md.replace("utw", utw);
  }
  // The edits still buffered, the row left on included, go in under the lock.
  rt.session().select(50);
  shell::reportCommit(rt, 50, md.tableUpdateLocked(false));
  if (onRow)
    md.locate([&](const xb::WorkArea& a) { return a.get("code").toDouble() == num::val(code); });
  else if (!md.eof())
    md.skip(1);
  md.setBuffering(xb::Buffering::Row);
}

// ---- picker ----

MixPicker::MixPicker(BaseForm& form, QWidget* parent, bool second, bool library)
    : QWidget(parent), form_(form), second_(second), library_(library) {
  setObjectName(second ? QStringLiteral("배합명1") : QStringLiteral("배합명"));
  msxField_ = second ? QStringLiteral("MSX1") : QStringLiteral("MSX");
  snoField_ = second ? QStringLiteral("sno1") : QStringLiteral("sno");
  typeField_ = second ? QStringLiteral("TYPE1") : QStringLiteral("TYPE");
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel(second ? QStringLiteral("배합명") : QStringLiteral("배 합 명"), this);
  caption->setObjectName(QStringLiteral("Label7"));
  // Named, yet the caption the picker's boxes go by.
  caption->setProperty("kvqcCaption", true);
  lay->addWidget(caption);
  series_ = new QComboBox(this);
  series_->setObjectName(QStringLiteral("mda_Cbo"));
  for (const QVariant& v : form.rt().g().get("aMsx").toList()) series_->addItem(v.toString().trimmed());
  series_->setMaximumWidth(55);
  lay->addWidget(series_);
  code_ = new InputBox(this);
  code_->setObjectName(QStringLiteral("순번"));
  code_->setMask(QStringLiteral("9999"));
  code_->setBinding(form.bindingOf(snoField_));
  code_->setMaximumWidth(60);
  lay->addWidget(code_);
  type_ = new InputBox(this);
  type_->setObjectName(QStringLiteral("규격명"));
  type_->setEntryColour(QColor(188, 255, 255));
  type_->setBinding(form.bindingOf(typeField_));
  lay->addWidget(type_, 1);

  connect(series_, QOverload<int>::of(&QComboBox::activated), this, [this] { seriesAccepted(); });
  connect(code_, &InputBox::left, this, [this] { codeAccepted(); });
  connect(&form, &BaseForm::refreshed, this, [this] {
    xb::WorkArea* doc = form_.tableOrNull();
    if (doc && !doc->eof()) series_->setCurrentText(doc->get(msxField_).toString().trimmed());
  });
  form.addMember(series_);
  form.addMember(code_);
  form.addMember(type_);
  init();
}

void MixPicker::init() {
  vars::Registry& g = form_.rt().g();
  xb::WorkArea* doc = form_.tableOrNull();
  QString msx = doc && !doc->eof() ? doc->get(msxField_).toString().trimmed() : QString();
  if (msx.isEmpty()) {
    msx = QStringLiteral("1");
    if (doc && !doc->eof()) doc->replace(msxField_, msx);
  }
  series_->setCurrentText(msx);
  g.set("MMSX", QStringLiteral("1"));
  g.set("msx", msx);
  g.set("SSNO", doc && !doc->eof() ? doc->get(snoField_).toDouble() : 0.0);
}

void MixPicker::setLibrary(Library lib) {
  ownCommit_ = lib == Library::Current;
  if (lib == Library::Current) return;
  if (auto* c = findChild<QLabel*>(QStringLiteral("Label7"))) c->setText(QStringLiteral("배합명"));
  code_->setEntryColour(kWhite);
  type_->setEntryColour(kWhite);
}

void MixPicker::commit() {
  if (!ownCommit_) return;
  shell::Runtime& rt = form_.rt();
  if (library_ && !second_)
    shell::s_save(rt);
  else
    shell::reportCommit(rt, 1, form_.table().tableUpdate(false));
}

void MixPicker::seriesAccepted() {
  const QString s = series_->currentText().trimmed();
  xb::WorkArea& doc = form_.table();
  {
    // No box shows the series: the question of its write names the picker.
    WritingBox writing(series_, &doc, doc.fieldPos(msxField_), boxCaption(*series_));
    if (!doc.eof()) doc.replace(msxField_, s);
    commit();
  }
  form_.rt().g().set("MMSX", s);
  form_.화면계산표시();
}

void MixPicker::codeAccepted() {
  shell::Runtime& rt = form_.rt();
  vars::Registry& g = rt.g();
  const QString s = series_->currentText().trimmed();
  xb::WorkArea& doc = form_.table();
  if (doc.eof()) return;
  const double typed = doc.get(snoField_).toDouble();
  const QString docSeries = doc.get(msxField_).toString().trimmed();
  g.set("msx1", docSeries.isEmpty() ? QStringLiteral("1") : docSeries);
  g.set("MMSX", s);
  xb::WorkArea& md = mixArea(rt);
  const double want = num::val(s);
  md.setFilter([want](const xb::WorkArea& a) { return num::val(a.get("msx").toString()) == want; });
  md.setOrder(QStringLiteral("코드순"));
  if (!md.locate([typed](const xb::WorkArea& a) { return a.get("code").toDouble() == typed; })) {
    md.goBottom();
    if (!md.eof()) md.skip(1);
    mixbrow(rt);
  }
  if (md.eof()) {
    // Closed without a mix of the series: the document keeps its mix, not
    // the code typed, which is none of the series' mixes.
    rt.session().select(1);
    xb::WorkArea& d = form_.table();
    if (!d.eof()) d.replace(snoField_, d.oldValue(snoField_));
    form_.refreshForm();
    return;
  }
  const double code = md.get("code").toDouble();
  QString type;
  if (second_) {
    type = text::rtrim(md.get("gmax").toString()) + "-" + num::str(md.get("hcgd").toDouble(), 4, 1) + "-" +
           num::str(md.get("slmp").toDouble(), 3, 0);
  } else {
    shell::con_type(rt, 50);
  }
  xb::WorkArea& d = form_.table();
  g.set(QStringLiteral("현레코드위치"), d.recno());
  if (second_) d.replace(typeField_, type);
  d.replace(msxField_, s);
  d.replace(snoField_, code);
  commit();
  form_.화면계산표시();
  form_.refreshForm();
}

}  // namespace frame
