/*
 * Prints a range of design series through report layouts, and holds the dialog that sets margins,
 * printer and blank-form count beforehand. The dialog and the printing meet in named public
 * variables: FINAME picks the layout, while TOP_MARGIN, HOR_MARGIN and 빈양식인쇄매수 are set by the
 * dialog and read when prt_mdes1 builds its working copy. Margins and printer type also live in a
 * settings row, and the footer height both there and in the layout file. The print functions at
 * the end set FINAME first, then construct the dialog without showing it, just to have those
 * publics filled, and call prt_mdes1 themselves.
 */
#include "mix/standard/series_print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/boxes.h"
#include "frame/globals.h"
#include "frame/sharedwrite.h"
#include "mix/mdesign_print.h"
#include "mix/standard/factors.h"
#include "mix/standard/charts.h"
#include "mix/standard/designations.h"
#include "mix/standard/series_tables.h"
#include "mix/standard/sheet.h"
#include "platform/ui/messages.h"
#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/printdialog.h"
#include "shell/printsettings.h"
#include "shell/runtime.h"

namespace standard {

namespace {

constexpr int kSettingsArea = 40, kMixArea = 50;

// A public that was not declared reads as empty text here and as 0 in publicNumber, so callers
// need no check of their own.
QString publicText(vars::Registry& g, const char* name) {
  return g.exists(QString::fromUtf8(name)) ? g.text(QString::fromUtf8(name)) : QString();
}
int publicNumber(vars::Registry& g, const char* name) {
  return g.exists(QString::fromUtf8(name)) ? int(g.number(QString::fromUtf8(name))) : 0;
}

// Decides between two sources of rows: the mix table for names such as MDESIG1, the trial row for
// the others. YMDESIGN1 and CONMIX1 do not begin with the prefix and so take the trial row.
bool isMixTable(const QString& finame) { return finame.startsWith(QLatin1String("MDESIG1")); }

}  // namespace

SeriesPrint prt_mdes1(shell::Runtime& rt, shell::PrintTarget target, const QString& pdf, const QStringList& seriesList,
                      const std::function<void(const QString&)>& prepare) {
  // Works in one pass: copy the installed layout, adjust the copy, then let the report run call
  // beforeDocument for each series. The lambdas capture locals by reference, so the run must
  // finish inside this call. A missing layout throws before anything is written.
  SeriesPrint out;
  vars::Registry& g = rt.g();
  const QString fin = publicText(g, "FINAME").trimmed();
  const QString installed = report::findLayout(shell::layoutsFolder(rt), 1, fin);
  if (installed.isEmpty())
    throw shell::Failure({1, QStringLiteral("인쇄양식 %1 이 없습니다").arg(fin),
                          QStringLiteral("COPY FILE PRINT\\") + fin, QStringLiteral("prt_mdes1"), 1});
  // 1-2. A fresh working copy: the offsets never add up from print to print.
  const QString working = QDir(QFileInfo(installed).absolutePath()).filePath(QStringLiteral("PRT_DOCU.json"));
  report::Layout copy = report::makeWorkingCopy(installed, working);
  // The blank form and the offsets are applied to the copy in memory, and the save comes after
  // both, so the working file and the layout handed to the run agree. The installed layout stays
  // as it was.
  if (publicNumber(g, "빈양식인쇄매수") > 0) report::makeBlankForm(copy);
  report::shiftOffsets(copy, publicNumber(g, "TOP_MARGIN"), publicNumber(g, "HOR_MARGIN"));
  copy.save(working);
  // Declared just when missing, so a value set earlier is kept.
  if (!g.exists(QStringLiteral("GONG_PRT"))) g.declare(QStringLiteral("GONG_PRT"), QString());

  QStringList series = seriesList;
  // An empty list means the current series in MMSX. After this line the list has at least one
  // element, which front() below relies on.
  if (series.isEmpty()) series << publicText(g, "MMSX").trimmed();
  // The layout may name the series before the first document sets it.
  put(g, QStringLiteral("MMSX"), series.front());
  const bool table = isMixTable(fin);
  xb::WorkArea& wa = shell::usedArea(rt, table ? kMixArea : kBchArea, QStringLiteral("prt_mdes1"));
  rt.session().select(table ? kMixArea : kBchArea);
  if (table) wa.setOrder(QStringLiteral("규격순"));
  QList<QList<QVariant>> rows;
  // One document per series. The callback ignores its index and returns what beforeDocument stored
  // last, so rows has to be refilled for each document before it is asked for.
  report::CallbackSource source(wa.fields(), int(series.size()), [&rows](int) { return rows; });
  report::Run run;
  run.layout = &copy;
  run.source = &source;
  run.vars = &g;
  run.baseFolder = QFileInfo(installed).absolutePath();
  // 3-4. Each series as its own document: the series' mix rows in 규격순, or
  // the series' first trial row.
  run.beforeDocument = [&](int i) {
    const QString s = series[i];
    put(g, QStringLiteral("MMSX"), s);
    // The preparation may select other areas or move their filters, as the one in
    // printSeriesSheets does. Selecting the area and restricting it to the series therefore come
    // afterwards; in the other order the rows could be read from the wrong place.
    if (prepare) prepare(s);
    rt.session().select(table ? kMixArea : kBchArea);
    restrictTo(wa, s);
    wa.goTop();
    if (table) {
      rows = report::allRows(wa);
    } else {
      shell::gul(rt);
      rt.session().select(kBchArea);
      // Selected again because the preceding call is not bound to keep the selection. mid(0, 1)
      // keeps one row at most, and gives an empty list without failing when the series has none.
      rows = report::allRows(wa).mid(0, 1);
    }
    return true;
  };
  // The path in pdf matters for the Pdf target alone.
  report::Outcome o;
  switch (target) {
    case shell::PrintTarget::Printer: o = report::printToPrinter(run); break;
    case shell::PrintTarget::Preview: o = report::preview(run); break;
    case shell::PrintTarget::Pdf: o = report::printToPdf(run, pdf); break;
  }
  out.documents = o.documents;
  out.pages = o.pages;
  wa.goTop();
  // 5.
  report::clearResourceCache();
  return out;
}

// ---- the dialog ----

SeriesPrintDialog::SeriesPrintDialog(shell::Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  // The constructor does more than build widgets: it publishes margins and the blank-form count,
  // writes the footer into the settings row and may save the layout. The functions that never show
  // the dialog depend on this. FINAME must be set beforehand, since fin_ is taken from it once and
  // names both the settings row and the layout.
  setObjectName(QStringLiteral("인쇄매수"));
  setWindowTitle(QStringLiteral("관리도인쇄"));
  setModal(false);
  vars::Registry& g = rt_.g();
  fin_ = publicText(g, "FINAME").trimmed();
  // 1. The settings row of the print code, made from the last row when none.
  row_ = shell::settingsRowOf(rt_, fin_);
  xb::WorkArea& seo = shell::usedArea(rt_, kSettingsArea, QStringLiteral("인쇄_시방"));
  rt_.session().select(kSettingsArea);
  setTopMargin();
  // Twenty slots, of which the first ten hold the texts 1 to 10 and the rest stay empty.
  QVariantList gaeSu(20, QString());
  for (int i = 1; i <= 10; ++i) gaeSu[i - 1] = QString::number(i);
  put(g, QStringLiteral("GAE_SU"), gaeSu);

  // Each box made here hands its value to leave() through its left signal, so a new box also needs
  // a branch there; without one its entry would be dropped.
  auto digits = [this](const QString& mask, const QString& tip) {
    auto* b = new frame::InputBox(this);
    b->setMask(mask);
    b->setToolTip(tip);
    connect(b, &frame::InputBox::left, this, [this, b] { leave(b); });
    return b;
  };
  빈양식매수 = digits(QStringLiteral("99"), QStringLiteral("빈 양식 인쇄 매수가 1장 이상일 때만 빈양식이 인쇄 됩니다!!"));
  빈양식매수->setObjectName(QStringLiteral("빈양식매수"));
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  도트 = new QCheckBox(QStringLiteral("도 트"), this);
  잉크젯 = new QCheckBox(QStringLiteral("잉크젯"), this);
  Text1 = digits(QStringLiteral("99999"), QStringLiteral("2000씩 증가 하면 1Cm씩 윗여백이 줄어듭니다!!!"));
  Text2 = digits(QStringLiteral("99999"), QStringLiteral("2000씩 증가 하면 1Cm 씩 윗여백이 줄어듭니다!!!"));
  Text4 = digits(QStringLiteral("99999"), QStringLiteral("20씩 증가 하면 1 미리씩 하단여백이 줄어듭니다!!!"));
  Text3 = digits(QStringLiteral("99999"), QStringLiteral("2000씩 증가 하면 1Cm 씩 좌측여백이 줄어듭니다!!!"));
  Text1->setObjectName(QStringLiteral("Text1"));
  Text2->setObjectName(QStringLiteral("Text2"));
  Text4->setObjectName(QStringLiteral("Text4"));
  Text3->setObjectName(QStringLiteral("Text3"));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Command2 = new QPushButton(QStringLiteral("인 쇄"), this);
  Command4 = new QPushButton(QStringLiteral("미리보기"), this);
  Command3 = new QPushButton(QStringLiteral("취  소"), this);
  auto* setup = new QPushButton(QStringLiteral("프린터설정"), this);
  setup->setObjectName(QStringLiteral("Command5"));

  auto* grid = new QGridLayout;
  int line = 0;
  grid->addWidget(new QLabel(QStringLiteral("빈 양식 인쇄 매수"), this), line, 0);
  grid->addWidget(빈양식매수, line++, 1);
  grid->addWidget(Edit1, line++, 0, 1, 4);
  grid->addWidget(도트, line, 0);
  grid->addWidget(잉크젯, line, 1);
  grid->addWidget(new QLabel(QStringLiteral("윗여백"), this), line, 2);
  auto* tops = new QHBoxLayout;
  tops->addWidget(Text1);
  tops->addWidget(Text2);
  tops->addWidget(new QLabel(QStringLiteral("조  정"), this));
  grid->addLayout(tops, line++, 3);
  grid->addWidget(new QLabel(QStringLiteral("하단여백"), this), line, 0);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Text4);
  bottom->addWidget(new QLabel(QStringLiteral("조    정"), this));
  grid->addLayout(bottom, line, 1);
  grid->addWidget(new QLabel(QStringLiteral("좌측여백"), this), line, 2);
  grid->addWidget(Text3, line++, 3);
  grid->addWidget(new QLabel(QStringLiteral("프린터선택"), this), line, 0);
  grid->addWidget(Combo1, line++, 1, 1, 3);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command2, Command4, Command3, setup}) {
    // In a QDialog, Enter presses an auto-default button. Switching that off keeps Enter in a
    // margin box from starting a print.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  auto* v = new QVBoxLayout(this);
  v->addLayout(grid);
  v->addLayout(buttons);

  // 2. Opening values.
  빈양식매수->setText(QStringLiteral("0"));
  // Reset at each opening, so a blank-form count from an earlier print does not turn the next one
  // into a blank form.
  put(g, QStringLiteral("빈양식인쇄매수"), 0);
  const QString path = layoutPath();
  report::Layout layout = report::Layout::load(path);
  const int f = footer();
  seo.go(row_);
  {
    // The settings row follows the layout's footer by itself.
    xb::SystemWrites sync("print settings");
    // The layout file is the source for the footer, and prtname in the settings row is brought
    // into line with it as text.
    seo.replace("prtname", num::str(f, 5, 0));
  }
  // Must follow the write above, so that the remembered prtname is the new footer and not the one
  // it replaced.
  rememberShown();
  Text4->setText(QString::number(f));
  const int left = int(num::val(seo.get("prtmodel").toString()));
  Text3->setText(QString::number(left));
  put(g, QStringLiteral("HOR_MARGIN"), left);
  const QString printer = publicText(g, "lq1551");
  // The layout is saved only when it accepts the printer; with no printer chosen, its own device
  // stays.
  if (!printer.isEmpty() && layout.setDevice(printer)) layout.save(path);
  Edit1->setText(layout.environment());
  Combo1->addItems(report::printerNames());
  Combo1->setCurrentText(printer);
  frame::text_backcol(this);
  const int type = seo.get("prt_type").toInt();
  도트->setChecked(type != 0);
  잉크젯->setChecked(type == 0);
  // The margin of the type not in use is shown as 0, though its stored value remains. With
  // prt_type 0, t1_margin 300 and t2_margin 200, Text1 shows 0 and Text2 shows 200.
  Text1->setText(QString::number(type != 0 ? seo.get("t1_margin").toInt() : 0));
  Text2->setText(QString::number(type != 0 ? 0 : seo.get("t2_margin").toInt()));
  setTopMargin();

  // clicked is emitted for the user's clicks and not for setChecked, so clickType can set both
  // ticks without calling itself again. The boxes are not in an exclusive group; clickType keeps
  // them opposite.
  connect(도트, &QCheckBox::clicked, this, [this] { clickType(true); });
  connect(잉크젯, &QCheckBox::clicked, this, [this] { clickType(false); });
  connect(Edit1, &QLineEdit::editingFinished, this, [this] {
    // The layout is loaded anew for each change instead of being held by the dialog. A copy kept
    // since opening would overwrite a footer or device saved in the meantime.
    report::Layout l = report::Layout::load(layoutPath());
    l.setEnvironment(Edit1->text());
    l.save(layoutPath());
  });
  connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
    const QString name = Combo1->currentText();
    put(rt_.g(), QStringLiteral("lq1551"), name);
    report::Layout l = report::Layout::load(layoutPath());
    if (l.setDevice(name)) l.save(layoutPath());
    Edit1->setText(l.environment());
    xb::WorkArea& s = shell::usedArea(rt_, kSettingsArea, QStringLiteral("인쇄_시방"));
    s.goTop();
    if (s.eof()) return;
    // The remembered values belong to row_. When the first row is a different one, its own stored
    // value has to serve as the value shown.
    const QVariant shown = s.recno() == row_ && shown_.contains(QStringLiteral("prtmodel")) ? shown_.value(QStringLiteral("prtmodel"))
                                                                                           : s.get("prtmodel");
    frame::enterValues(*Combo1, s, frame::choiceCaption(*Combo1), {{QStringLiteral("prtmodel"), name, shown}});
    rememberShown();
  });
  connect(setup, &QPushButton::clicked, this, [this] { report::pageSetup(this); });
  connect(Command2, &QPushButton::clicked, this, [this] { run(1); });
  connect(Command4, &QPushButton::clicked, this, [this] { run(2); });
  connect(Command3, &QPushButton::clicked, this, [this] {
    rt_.session().select(1);
    reject();
  });
}

// Looks the file up at each call and throws when it is gone, so callers never receive an empty
// path.
QString SeriesPrintDialog::layoutPath() const {
  const QString path = report::findLayout(shell::layoutsFolder(rt_), 1, fin_);
  if (path.isEmpty())
    throw shell::Failure({1, QStringLiteral("인쇄양식 %1 이 없습니다").arg(fin_),
                          QStringLiteral("USE PRINT\\") + fin_, QStringLiteral("인쇄_시방"), 2});
  return path;
}

// A layout without a page footer band counts as height 0.
int SeriesPrintDialog::footer() const {
  const report::Layout l = report::Layout::load(layoutPath());
  return l.bandIndex(report::band::PageFooter) < 0 ? 0 : l.footerHeight();
}

// Saves the layout only when it has a page footer band; the box shows h in either case.
void SeriesPrintDialog::setFooter(int h) {
  report::Layout l = report::Layout::load(layoutPath());
  if (l.bandIndex(report::band::PageFooter) >= 0) {
    l.setFooterHeight(h);
    l.save(layoutPath());
  }
  Text4->setText(QString::number(h));
}

// Keeps the settings as the user last saw them. enterSettings passes these as the old values of an
// entry, so this has to run again after each write to the row. Fields the table does not have are
// skipped, and a missing row leaves the earlier values in place.
void SeriesPrintDialog::rememberShown() {
  xb::WorkArea& seo = shell::usedArea(rt_, kSettingsArea, QStringLiteral("인쇄_시방"));
  seo.go(row_);
  if (seo.eof()) return;
  for (const char* f : {"prtname", "prtmodel", "prt_type", "t1_margin", "t2_margin"})
    if (seo.fieldPos(QString::fromLatin1(f))) shown_.insert(QString::fromLatin1(f), seo.get(QString::fromLatin1(f)));
}

// Writes one or more fields as a single entry. Each carries its new value and the value last
// shown, which can differ from the one now in the table if something else has written the row
// since; a field never remembered falls back to the table.
void SeriesPrintDialog::enterSettings(QWidget& at, const QList<std::pair<QString, QVariant>>& values) {
  xb::WorkArea& seo = shell::usedArea(rt_, kSettingsArea, QStringLiteral("인쇄_시방"));
  seo.go(row_);
  if (seo.eof()) return;
  QList<frame::EntryValue> entry;
  for (const auto& [field, value] : values)
    entry.push_back({field, value, shown_.contains(field) ? shown_.value(field) : seo.get(field)});
  auto* box = qobject_cast<frame::InputBox*>(&at);
  frame::enterValues(at, seo, box ? frame::boxCaption(*box) : frame::choiceCaption(at), entry);
  // Reads the row back, so the next entry compares with what is really stored, whether or not this
  // one was taken.
  rememberShown();
}

// Publishes the top margin from the stored row, not from the boxes, so a change must be entered
// before this is called. With prt_type 1, t1_margin 300 and t2_margin 200 it publishes 300; with
// prt_type 0, 200.
void SeriesPrintDialog::setTopMargin() {
  xb::WorkArea& seo = shell::usedArea(rt_, kSettingsArea, QStringLiteral("인쇄_시방"));
  seo.go(row_);
  const bool dot = seo.get("prt_type").toInt() == 1;
  put(rt_.g(), QStringLiteral("TOP_MARGIN"), seo.get(dot ? "t1_margin" : "t2_margin").toInt());
}

void SeriesPrintDialog::clickType(bool dotMatrix) {
  xb::WorkArea& seo = shell::usedArea(rt_, kSettingsArea, QStringLiteral("인쇄_시방"));
  seo.go(row_);
  shell::PrinterSettings s{seo.get("prt_type").toInt(), seo.get("t1_margin").toInt(), seo.get("t2_margin").toInt(), 0};
  // The type before the click is kept because it decides below whether the other margin box is
  // refreshed too.
  const bool wasDot = s.type == 1;
  const shell::PrinterSettings after = shell::clickPrinterType(s, dotMatrix);
  // Every click moves the footer, also one that keeps the type: the tick's
  // entry carries the footer it gives.
  const int d = after.t1 - after.t2;
  // Dot matrix adds the difference of the two top margins to the footer, inkjet subtracts it. With
  // t1 300, t2 200 and a footer of 500 after the click's settings, the results are 600 and 400. It
  // is computed once here, so the entry and the layout get the same height.
  const int footerAfter = footer() + (dotMatrix ? d : -d);
  enterSettings(dotMatrix ? static_cast<QWidget&>(*도트) : static_cast<QWidget&>(*잉크젯),
                {{QStringLiteral("prt_type"), after.type},
                 {QStringLiteral("t1_margin"), after.t1},
                 {QStringLiteral("prtname"), num::str(footerAfter, 5, 0)}});
  도트->setChecked(dotMatrix);
  잉크젯->setChecked(!dotMatrix);
  if (dotMatrix) {
    Text1->setText(QString::number(after.t1));
    if (!wasDot) Text2->setText(QString::number(after.t2));
  } else {
    Text2->setText(QString::number(after.t2));
    if (wasDot) Text1->setText(QString::number(after.t1));
  }
  // Comes after the entry because it reads the type and margins back from the row.
  setTopMargin();
  setFooter(footerAfter);
}

// Stores the value of the box just left where it belongs: the blank-form count in its public
// alone, the others in the settings row as well, and the footer also in the layout file.
void SeriesPrintDialog::leave(frame::InputBox* box) {
  vars::Registry& g = rt_.g();
  const int v = int(num::val(box->text()));
  if (box == 빈양식매수) {
    put(g, QStringLiteral("빈양식인쇄매수"), v);
  } else if (box == Text1) {
    enterSettings(*box, {{QStringLiteral("t1_margin"), v}});
    setTopMargin();
  } else if (box == Text2) {
    // The entry sets type 0 along with the margin, which makes t2_margin the one in force, so
    // TOP_MARGIN can take v directly.
    enterSettings(*box, {{QStringLiteral("prt_type"), 0}, {QStringLiteral("t2_margin"), v}});
    put(g, QStringLiteral("TOP_MARGIN"), v);
  } else if (box == Text4) {
    enterSettings(*box, {{QStringLiteral("prtname"), num::str(v, 5, 0)}});
    setFooter(v);
  } else if (box == Text3) {
    put(g, QStringLiteral("HOR_MARGIN"), v);
    enterSettings(*box, {{QStringLiteral("prtmodel"), num::str(v, 5, 0)}});
    // Shows the number as it was understood: an entry of 0200 becomes 200.
    box->setText(QString::number(v));
  }
}

void SeriesPrintDialog::run(int mode) {
  vars::Registry& g = rt_.g();
  // Taken explicitly, so the count is current even if the button was pressed without the box
  // having reported that it was left.
  leave(빈양식매수);
  shell::gul(rt_);
  // A PDF path wins over the button pressed. Without one, mode 2 previews and any other mode goes
  // to the printer.
  const shell::PrintTarget t = !pdf_.isEmpty() ? shell::PrintTarget::Pdf
                               : mode == 2     ? shell::PrintTarget::Preview
                                               : shell::PrintTarget::Printer;
  const QString fin = publicText(g, "FINAME").trimmed();
  // MDESIG1 does not begin with MDESIGN, and YMDESIGN1 has a letter in front, so both go to
  // prt_mdes1. A name beginning with XRSCHART prints nothing here and leaves pages_ unchanged; the
  // dialog is accepted all the same.
  if (fin.startsWith(QLatin1String("MDESIGN")))
    pages_ = mix::prt_mdes(rt_, t, pdf_).pages;
  else if (!fin.startsWith(QLatin1String("XRSCHART")))
    pages_ = prt_mdes1(rt_, t, pdf_).pages;
  accept();
}

namespace {

// Both ends are included and may come in either order: 5 and 3 give 3, 4, 5. An empty end means
// the single series given first.
QStringList seriesRange(const QString& from, const QString& to) {
  int a = seriesNumber(from), b = seriesNumber(to.isEmpty() ? from : to);
  if (a > b) std::swap(a, b);
  QStringList out;
  for (int s = a; s <= b; ++s) out << QString::number(s);
  return out;
}

}  // namespace

// FINAME has to be set before the dialog is constructed, because the constructor and prt_mdes1
// both read it. The result is true once at least one page came out.
bool printSeriesTables(shell::Runtime& rt, const QString& from, const QString& to, const QString& pdf) {
  vars::Registry& g = rt.g();
  put(g, QStringLiteral("FINAME"), QStringLiteral("MDESIG1"));
  const QStringList series = seriesRange(from, to);
  SeriesPrintDialog d(rt);
  shell::gul(rt);
  const SeriesPrint p = prt_mdes1(rt, shell::PrintTarget::Pdf, pdf, series);
  return p.pages > 0;
}


void prepareBasisReport(shell::Runtime& rt, const QString& series) {
  // The charts are drawn from the arrays of this very computation, so they match the figures of
  // the report.
  const BasisRun b = prbogo(rt, series, savedEntries(rt, series));
  그래프인쇄(rt, b.run.result.arrays);
}

namespace {

// The report is built from the series' trial row: a series without one has
// nothing to print but its heading, and is refused with the reason.
bool hasTrialRow(shell::Runtime& rt, const QString& series) {
  // Leaves the area restricted to the series asked about; prt_mdes1 sets its own restriction again
  // for each document. An area that is not available counts as having no row.
  xb::WorkArea* bch = area(rt, kBchArea);
  if (bch) {
    restrictTo(*bch, series);
    bch->goTop();
    if (!bch->eof()) return true;
  }
  ui::message(QStringLiteral("%1번 배합은 재료 및 시험배치 자료가 없어 시방배합 설계내역을 인쇄할 수 없습니다.\r"
                             "설계데이타입력에서 %1번 배합을 선택하여 자료를 입력하세요.")
                  .arg(series),
              QStringLiteral("시방배합 계산"), ui::Icon::Warning);
  return false;
}

}  // namespace

// Returns 0 when the series is refused. No preparation is passed on, so the values and charts the
// layout names must already be those of this series, as prepareBasisReport leaves them.
int printBasisPages(shell::Runtime& rt, const QString& series, shell::PrintTarget target, const QString& pdf) {
  if (!hasTrialRow(rt, series)) return 0;
  put(rt.g(), QStringLiteral("FINAME"), QStringLiteral("YMDESIGN1"));
  SeriesPrintDialog d(rt);
  shell::gul(rt);
  return prt_mdes1(rt, target, pdf, {series}).pages;
}

bool printSeriesBasis(shell::Runtime& rt, const QString& from, const QString& to, const QString& pdf) {
  vars::Registry& g = rt.g();
  put(g, QStringLiteral("FINAME"), QStringLiteral("YMDESIGN1"));
  // A series without a trial row is reported and dropped, and the remaining ones still print.
  QStringList series;
  for (const QString& s : seriesRange(from, to))
    if (hasTrialRow(rt, s)) series << s;
  if (series.isEmpty()) return false;
  // The names the layout reads exist before it is read.
  prepareBasisReport(rt, series.front());
  SeriesPrintDialog d(rt);
  shell::gul(rt);
  const SeriesPrint p = prt_mdes1(rt, shell::PrintTarget::Pdf, pdf, series,
                                  [&](const QString& s) { prepareBasisReport(rt, s); });
  return p.pages > 0;
}

bool printSeriesSheets(shell::Runtime& rt, const QString& from, const QString& to, const QString& pdf) {
  vars::Registry& g = rt.g();
  put(g, QStringLiteral("FINAME"), QStringLiteral("CONMIX1"));
  // The sheet's names exist before the layout is read.
  publishSheet(g, SheetValues{});
  // Without a work area this just gives the names a value to start from; the real ones are stored
  // per series in the lambda below.
  storeMixPublics(g, nullptr);
  xb::WorkArea* md = area(rt, kMdesignArea);
  QStringList series;
  // Keeps the series that have at least one mix row. Without the table the list stays empty and
  // the function returns, so the lambda below can dereference md.
  for (const QString& s : seriesRange(from, to)) {
    if (!md) break;
    restrictTo(*md, s);
    md->goTop();
    if (!md->eof()) series << s;
  }
  if (series.isEmpty()) {
    ui::message(QStringLiteral("해당 범위 데이타가 없습니다!"));
    return false;
  }
  SeriesPrintDialog d(rt);
  shell::gul(rt);
  const SeriesPrint p = prt_mdes1(rt, shell::PrintTarget::Pdf, pdf, series, [&](const QString& s) {
    restrictTo(*md, s);
    // The area must stand on the first mix row of the series before storeMixPublics reads it.
    md->goTop();
    storeMixPublics(g, md);
    const SheetRun run = prepareSheet(rt, s, savedEntries(rt, s));
    // A refused sheet brings a warning but does not stop its document, since beforeDocument goes
    // on and returns true.
    if (!run.refused.isEmpty()) ui::message(run.refused, QStringLiteral("규격별인쇄"), ui::Icon::Warning);
  });
  return p.pages > 0;
}

}  // namespace standard
