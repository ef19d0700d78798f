/*
 * Lets the user print or preview the design report and adjust a page's printer type, margins and
 * footer band. PagesDialog starts whole runs or opens PageSetDialog for one page, passing the page
 * name through the global finame, which has to be set before that dialog is built. PageSetDialog
 * keeps its values in the page's row of nasa_set and in the page's layout file, and writes them as
 * boxes are left or ticks are clicked, not when it closes. Values for the print run, such as
 * TOP_MARGIN, SS_DOCU and P_COPY, are published as globals.
 */
#include "mix/basis/print_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

#include "frame/globals.h"
#include "frame/sharedwrite.h"
#include "mix/basis/print.h"
#include "platform/num/num.h"
#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/documents.h"
#include "shell/errors.h"
#include "shell/printsettings.h"
#include "shell/runtime.h"

namespace basis {

namespace {

const QString kEditor = QStringLiteral("레이아웃편집");

QString trimmed(const xb::Value& v) { return text::alltrim(v.toString()); }

// Work area 40 has a single record pointer that the helpers here all move, so code that reads or
// writes a row goes to that row first instead of relying on the position left by an earlier call.
xb::WorkArea& seoArea(shell::Runtime& rt) { return shell::usedArea(rt, 40, QStringLiteral("nasa_set")); }

// The top margin a page dialog opens with: the dot margin of the row
// "NASATEST1" unless it is 0, else its inkjet margin; 0 without the row.
int openingTopMargin(shell::Runtime& rt) {
  xb::WorkArea& seo = seoArea(rt);
  const int here = seo.recno();
  int top = 0;
  for (int r : seo.liveRecnos()) {
    if (trimmed(seo.valueAt(r, seo.fieldPos("seo") - 1)) != QStringLiteral("NASATEST1")) continue;
    // With t1_margin 0 and t2_margin 1500 the result is 1500; with t1_margin 2000 it is 2000,
    // whatever t2_margin holds. The break makes the first matching row decide.
    const int t1 = seo.valueAt(r, seo.fieldPos("t1_margin") - 1).toInt();
    top = t1 != 0 ? t1 : seo.valueAt(r, seo.fieldPos("t2_margin") - 1).toInt();
    break;
  }
  // Puts the record pointer back where the caller had it. A position past the last record, or any
  // position in an empty table, fails the range test and is not restored.
  if (here > 0 && here <= seo.reccount()) seo.go(here);
  return top;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

namespace {

// The title of the form whose document the print dialogs print: the first
// window above them that is none of the dialogs.
QString documentTitle(const QWidget* dialog) {
  // Climbs from window to parent window, not from widget to widget. For a page dialog opened from
  // a pages dialog opened from a form, the first step meets the pages dialog and skips it, and the
  // second returns the form's title. With no such window the title is empty, and the print run
  // uses its default.
  for (const QWidget* w = dialog->parentWidget(); w; w = w->window()->parentWidget()) {
    const QWidget* top = w->window();
    if (!qobject_cast<const PagesDialog*>(top) && !qobject_cast<const PageSetDialog*>(top)) return top->windowTitle();
  }
  return {};
}

}  // namespace

// ---- 인쇄_NASA, 인쇄_YNASA ----

PagesDialog::PagesDialog(shell::Runtime& rt, bool ynasa, QWidget* parent) : QDialog(parent), rt_(rt), ynasa_(ynasa) {
  setObjectName(ynasa ? QStringLiteral("인쇄_YNASA") : QStringLiteral("인쇄_NASA"));
  setWindowTitle(ynasa ? QStringLiteral("설계인쇄") : QStringLiteral("Form1"));
  setModal(true);
  vars::Registry& g = rt_.g();
  // A new dialog starts in print mode; the mode lives in this global, not in a member, and runAll
  // reads it back for 인쇄_NASA.
  g.declare(QStringLiteral("NPRT_VIEW"), 1);
  g.set(QStringLiteral("TOP_MARGIN"), openingTopMargin(rt_));

  auto* v = new QVBoxLayout(this);
  auto* modes = new QHBoxLayout;
  printMode = button(this, QStringLiteral("Command1"), QStringLiteral("인   쇄"));
  previewMode = button(this, QStringLiteral("Command2"), QStringLiteral("미리보기"));
  allPages = button(this, QStringLiteral("Command3"), QStringLiteral("모두인쇄"));
  quit = button(this, QStringLiteral("Command4"), QStringLiteral("종  료"));
  quit->setToolTip(QStringLiteral("인쇄를 종료 합니다!!!"));
  for (QPushButton* b : {printMode, previewMode, allPages}) modes->addWidget(b);
  v->addLayout(modes);
  auto* grid = new QGridLayout;
  for (int p = 1; p <= 11; ++p) {
    QPushButton* b = button(this, QStringLiteral("페이지%1").arg(p), QStringLiteral("%1페이지 인쇄").arg(p));
    // The clicked signal comes from the left button only, so right clicks are caught by
    // eventFilter, which opens the layout editor.
    b->installEventFilter(this);
    // Three buttons to a row: page 5 lands in row 1, column 1, and page 11 in row 3, column 1,
    // both counted from 0.
    grid->addWidget(b, (p - 1) / 3, (p - 1) % 3);
    connect(b, &QPushButton::clicked, this, [this, p] { openPage(p); });
    pages << b;
  }
  v->addLayout(grid);
  if (ynasa_) {
    auto* defaults = new QHBoxLayout;
    saveDefaults = button(this, QStringLiteral("Label3"), QStringLiteral("인쇄위치 기본값 저장"));
    restoreDefaults = button(this, QStringLiteral("Label4"), QStringLiteral("인쇄위치 기본값 복원"));
    for (QPushButton* b : {saveDefaults, restoreDefaults}) {
      b->setFlat(true);
      defaults->addWidget(b);
    }
    connect(saveDefaults, &QPushButton::clicked, this, [this] { copyDefaults(true); });
    connect(restoreDefaults, &QPushButton::clicked, this, [this] { copyDefaults(false); });
    v->addLayout(defaults);
  }
  v->addWidget(quit);

  connect(printMode, &QPushButton::clicked, this, [this] { rt_.g().set(QStringLiteral("NPRT_VIEW"), 1); });
  connect(previewMode, &QPushButton::clicked, this, [this] {
    rt_.g().set(QStringLiteral("NPRT_VIEW"), 2);
    // In 인쇄_NASA this button only selects the mode, and the run waits for allPages. In 인쇄_YNASA it
    // previews at once, through printer_ when one was set, else with page 0, which means pages 1
    // to 11.
    if (!ynasa_) return;
    if (printer_) return runPrinter(2);
    prt_ynasa(rt_, 2, 0, pdf_, documentTitle(this));
    accept();
  });
  connect(allPages, &QPushButton::clicked, this, [this] { runAll(); });
  connect(quit, &QPushButton::clicked, this, [this] {
    rt_.session().select(1);
    reject();
  });
}

// The exception is caught here so that it does not leave a Qt slot. Selecting area 1 and closing
// come after the try block, so they also happen when the printer failed. The page count it returns
// is not used.
void PagesDialog::runPrinter(int view) {
  try {
    printer_(view, pdf_);
  } catch (const std::exception& e) {
    ui::message(shell::userText(e), QStringLiteral("인쇄"), ui::Icon::Warning);
  }
  rt_.session().select(1);
  accept();
}

void PagesDialog::runAll() {
  vars::Registry& g = rt_.g();
  // A printer set by the opening screen takes precedence over the document's own pages, but only
  // in 인쇄_YNASA; 인쇄_NASA ignores it.
  if (ynasa_ && printer_) {
    g.set(QStringLiteral("NPRT_VIEW"), 1);
    return runPrinter(1);
  }
  if (ynasa_) {
    // 인쇄_YNASA sets the view back to 1, so this button prints even if the preview mode was chosen
    // before.
    g.set(QStringLiteral("NPRT_VIEW"), 1);
    prt_ynasa(rt_, 1, 0, pdf_, documentTitle(this));
  } else {
    // Here the last mode button decides: after previewMode the view is 2 and the eleven pages are
    // previewed, otherwise it is 1 and they go to the printer.
    prt_nasatest(rt_, int(g.number(QStringLiteral("NPRT_VIEW"))), 0, pdf_, documentTitle(this));
  }
  accept();
}

void PagesDialog::openPage(int page) {
  // Must come before the dialog is constructed, because the PageSetDialog constructor takes its
  // page and its settings row from finame.
  rt_.g().set(QStringLiteral("finame"), pageName(page));
  PageSetDialog d(rt_, this);
  d.setPdfTarget(pdf_);
  d.exec();
}

void PagesDialog::editPage(int page) {
  rt_.g().set(QStringLiteral("finame"), pageName(page));
  // 인쇄_YNASA edits the layout in PRINT and 인쇄_NASA the one in JPRINT. When the folder has no
  // layout for the page, the editor gets the path it would have, such as NASATEST3.json for page
  // 3.
  const QString path = pageLayout(rt_, ynasa_ ? 1 : 3, page);
  frame::openDialog(kEditor, path.isEmpty() ? QDir(pageFolder(rt_, ynasa_ ? 1 : 3)).filePath(pageName(page) + ".json") : path);
}

void PagesDialog::copyDefaults(bool save) {
  ui::Message m;
  m.title = save ? QStringLiteral("저장") : QStringLiteral("복원");
  m.text = save ? QStringLiteral("현재값을 저장 하시겠습니까?") : QStringLiteral("원래값을 복원 하시겠습니까?");
  m.icon = ui::Icon::Question;
  m.buttons = ui::Buttons::YesNo;
  // No is the default answer because both directions overwrite layout files that are there
  // already.
  m.defaultAnswer = ui::Answer::No;
  if (ui::show(m) != ui::Answer::Yes) return;
  const QDir print(pageFolder(rt_, 1)), saved(defaultsFolder(rt_));
  // The target folder may not exist before the first save; mkpath succeeds without change when it
  // does.
  QDir().mkpath(saved.path());
  QStringList failed;
  for (int p = 1; p <= 6; ++p) {
    const QString name = pageName(p) + QStringLiteral(".json");
    const QString from = save ? print.filePath(name) : saved.filePath(name);
    const QString to = save ? saved.filePath(name) : print.filePath(name);
    // The copy replaces the target only once the source is known to be there.
    if (!QFileInfo(from).isFile()) {
      failed << name;
      continue;
    }
    // QFile::copy and QFile::rename refuse a destination that exists, so a leftover .part file is
    // removed first and the old target just before the rename. The conditions run left to right
    // and stop at the first failure, so the old target is touched only after the copy beside it
    // has succeeded.
    const QString part = to + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(from, part) || (QFile::exists(to) && !QFile::remove(to)) || !QFile::rename(part, to)) {
      QFile::remove(part);
      failed << name;
    }
  }
  // One page's failure does not stop the others; the names are gathered and told in a single
  // message after the loop.
  if (!failed.isEmpty())
    ui::message(QStringLiteral("인쇄양식을 복사하지 못했습니다: %1").arg(failed.join(QStringLiteral(", "))), m.title,
                ui::Icon::Warning);
}

// QDialog passes both accept and reject through done, so finame is reset on either way out.
// 인쇄_YNASA leaves it alone, since prt_ynasa ends its run with a finame of its own.
void PagesDialog::done(int r) {
  if (!ynasa_) rt_.g().set(QStringLiteral("finame"), QStringLiteral("NASATEST"));
  QDialog::done(r);
}

bool PagesDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
    for (int i = 0; i < pages.size(); ++i)
      if (watched == pages[i]) {
        editPage(i + 1);
        // Returning true consumes the press, so the button does not see it. Other events go on to
        // QDialog.
        return true;
      }
  return QDialog::eventFilter(watched, event);
}

// ---- nasa_set ----

PageSetDialog::PageSetDialog(shell::Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  setObjectName(QStringLiteral("nasa_set"));
  setWindowTitle(QStringLiteral("인쇄"));
  setModal(true);
  vars::Registry& g = rt_.g();
  name_ = g.text(QStringLiteral("finame")).trimmed();
  // A finame that is no page name gives page 0, which prt_nasatest takes as a run of pages 1 to
  // 11, so the caller has to set a page name first.
  page_ = pageNumber(name_);

  // 1. Folder, blank forms, copies.
  const int format = g.exists(QStringLiteral("인쇄양식")) ? int(g.number(QStringLiteral("인쇄양식"))) : 1;
  // Declared for the lifetime of the dialog with a trailing separator, so a file name can be
  // appended directly; done releases it.
  g.declare(QStringLiteral("vPrint"), QDir::toNativeSeparators(pageFolder(rt_, format)) + QDir::separator());
  g.set(QStringLiteral("빈양식인쇄매수"), 0);
  QVariantList gaeSu;
  for (int i = 1; i <= 10; ++i) gaeSu << QString::number(i);
  g.declare(QStringLiteral("GAE_SU"), gaeSu);

  // 2, 3. The page's own row, keyed by its exact name.
  {
    // The page's settings row, made by the program when there is none.
    xb::SystemWrites made("print settings row");
    // The inner braces end the SystemWrites guard as soon as the row is there, so it does not
    // cover the user's later entries.
    row_ = shell::settingsRowOf(rt_, name_);
  }
  xb::WorkArea& seo = seoArea(rt_);
  rt_.session().select(40);
  // Needs row_, because settings reads that row; it may run before the controls exist since it
  // touches none of them.
  topMargin();

  // The controls.
  몇번부터 = new QComboBox(this);
  몇번부터->setObjectName(QStringLiteral("몇번부터"));
  몇번까지 = new QComboBox(this);
  몇번까지->setObjectName(QStringLiteral("몇번까지"));
  인쇄매수 = new QComboBox(this);
  인쇄매수->setObjectName(QStringLiteral("인쇄매수"));
  for (QComboBox* c : {몇번부터, 몇번까지, 인쇄매수}) c->setEditable(true);
  for (const QVariant& v : gaeSu) 인쇄매수->addItem(v.toString());
  빈양식매수 = shell::digitBox(this, 2, QString(), QStringLiteral("빈양식매수"));
  도트 = new QCheckBox(QStringLiteral("도 트"), this);
  잉크젯 = new QCheckBox(QStringLiteral("잉크젯"), this);
  Text1 = shell::digitBox(this, 5, QStringLiteral("2000씩 증가 하면 1Cm씩 윗여백이 줄어듭니다!!!"), QStringLiteral("Text1"));
  Text2 = shell::digitBox(this, 5, QStringLiteral("2000씩 증가 하면 1Cm 씩 윗여백이 줄어듭니다!!!"), QStringLiteral("Text2"));
  Text4 = shell::digitBox(this, 5, QStringLiteral("20씩 증가 하면 1 미리씩 하단여백이 줄어듭니다!!!"), QStringLiteral("Text4"));
  Text3 = shell::digitBox(this, 5, QString(), QStringLiteral("Text3"));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Edit1 = new QPlainTextEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMaximumHeight(80);
  Command6 = button(this, QStringLiteral("Command6"), QStringLiteral("인 쇄"));
  Command8 = button(this, QStringLiteral("Command8"), QStringLiteral("미리보기"));
  Command7 = button(this, QStringLiteral("Command7"), QStringLiteral("취  소"));
  Command9 = button(this, QStringLiteral("Command9"), QStringLiteral("프린터설정"));

  auto* grid = new QGridLayout;
  int r = shell::addRangeRows(grid, this, 몇번부터, 몇번까지, 인쇄매수, 빈양식매수, 도트, 잉크젯);
  auto* tops = new QHBoxLayout;
  tops->addWidget(new QLabel(QStringLiteral("윗여백"), this));
  tops->addWidget(Text1);
  tops->addWidget(Text2);
  tops->addWidget(new QLabel(QStringLiteral("조  정"), this));
  grid->addLayout(tops, r++, 2, 1, 2);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(QStringLiteral("하단여백"), this));
  bottom->addWidget(Text4);
  bottom->addWidget(new QLabel(QStringLiteral("조    정"), this));
  // r is not advanced until Text3 is placed, so the bottom and the left margin share one grid row.
  grid->addLayout(bottom, r, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("좌측여백"), this), r, 2);
  grid->addWidget(Text3, r++, 3);
  grid->addWidget(new QLabel(QStringLiteral("프린터선택"), this), r, 0);
  grid->addWidget(Combo1, r++, 1, 1, 3);
  grid->addWidget(Edit1, r++, 0, 1, 4);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command6, Command8, Command7, Command9}) buttons->addWidget(b);
  auto* v = new QVBoxLayout(this);
  v->addLayout(grid);
  v->addLayout(buttons);
  setTabOrder(몇번부터, 몇번까지);
  setTabOrder(몇번까지, 인쇄매수);

  // 5. The row's printer type and margins.
  const shell::PrinterSettings ps = settings();
  도트->setChecked(ps.type != 0);
  잉크젯->setChecked(ps.type == 0);
  // Only the margin of the type in force is shown, the other box reads 0. With type 1, t1 3000 and
  // t2 1000 the boxes show 3000 and 0; with type 0 they show 0 and 1000.
  Text1->setText(QString::number(ps.type == 0 ? 0 : ps.t1));
  Text2->setText(QString::number(ps.type == 0 ? ps.t2 : 0));
  // 6. The page-footer band's height, kept in the row too.
  try {
    // Read from the layout before the row is touched: if the layout cannot be loaded, the row
    // keeps its prtname and Text4 stays as it was made.
    const int footer = footerHeight();
    // The row keeps the layout's own height: the dialog's own write.
    xb::SystemWrites kept("print settings");
    seo.go(row_);
    seo.replace("prtname", num::str(footer, 5, 0));
    Text4->setText(QString::number(footer));
  } catch (const std::exception& e) {
    ui::message(shell::userText(e), windowTitle(), ui::Icon::Warning);
  }
  // 7. The left margin.
  seo.go(row_);
  // In the page's own row prtmodel holds the left margin as text; in the first row of the table
  // pickPrinter stores a printer name in the same field.
  Text3->setText(QString::number(int(num::val(seo.get("prtmodel").toString()))));
  g.set(QStringLiteral("HOR_MARGIN"), shell::boxNumber(Text3));
  // 8. The printer.
  if (!g.exists(QStringLiteral("LQ1551")) || g.text(QStringLiteral("LQ1551")).trimmed().isEmpty())
    g.declare(QStringLiteral("LQ1551"), report::defaultPrinterName());
  // Follows the setting of LQ1551, which it writes into the layout as the device.
  bindPrinter();
  seo.go(row_);
  // Remembers the fields under keys such as 12:t1_margin for row 12, so that enterRow can tell
  // later what the user was looking at. Taken after step 6, so it includes the footer height the
  // dialog has just written itself.
  if (!seo.eof())
    for (const char* f : {"prt_type", "t1_margin", "t2_margin", "prtname", "prtmodel"})
      shown_.insert(QStringLiteral("%1:%2").arg(row_).arg(QLatin1String(f)), seo.get(QString::fromLatin1(f)));
  seo.goTop();
  // The first row's printer name is remembered too, because pickPrinter enters into that row
  // instead of row_.
  if (!seo.eof()) shown_.insert(QStringLiteral("%1:prtmodel").arg(seo.recno()), seo.get(QStringLiteral("prtmodel")));
  seo.go(row_);
  Combo1->addItems(report::printerNames());
  Combo1->setCurrentText(g.text(QStringLiteral("LQ1551")));

  빈양식매수->setText(QStringLiteral("0"));
  인쇄매수->setCurrentText(QStringLiteral("1"));
  shell::fillRangeBoxes(rt_, 몇번부터, 몇번까지);

  for (QLineEdit* e : {빈양식매수, Text1, Text2, Text4, Text3}) e->installEventFilter(this);
  Edit1->installEventFilter(this);
  // clicked is emitted for a user's click but not by setChecked, so clickType can set both ticks
  // without calling itself again.
  connect(도트, &QCheckBox::clicked, this, [this] { clickType(true); });
  connect(잉크젯, &QCheckBox::clicked, this, [this] { clickType(false); });
  // activated likewise comes only from a user's choice, so filling the list above does not store a
  // printer.
  connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this] { pickPrinter(Combo1->currentText()); });
  connect(Command6, &QPushButton::clicked, this, [this] { preview(); });
  connect(Command8, &QPushButton::clicked, this, [this] { preview(); });
  // Cancel takes nothing back: entries stored when a box was left or a tick was clicked stay in
  // the row and in the layout.
  connect(Command7, &QPushButton::clicked, this, [this] {
    rt_.session().select(1);
    reject();
  });
  connect(Command9, &QPushButton::clicked, this, [this] { report::pageSetup(this); });
  rt_.session().select(1);
}

// Leaves the record pointer on row_. The footer is returned as 0, because it is kept in the
// layout; clickType fills it in before calculating with it.
shell::PrinterSettings PageSetDialog::settings() const {
  xb::WorkArea& seo = seoArea(rt_);
  seo.go(row_);
  return {seo.get("prt_type").toInt(), seo.get("t1_margin").toInt(), seo.get("t2_margin").toInt(), 0};
}

bool PageSetDialog::enterRow(QWidget& at, const QString& name, int row, const QList<std::pair<QString, QVariant>>& values) {
  xb::WorkArea& seo = seoArea(rt_);
  seo.go(row);
  if (seo.eof()) return false;
  const auto key = [row](const QString& f) { return QStringLiteral("%1:%2").arg(row).arg(f); };
  // Pairs each new value with the one the dialog last showed, or with the row's present value when
  // the field was not remembered. If t1 was shown as 2000, 4000 is typed and the file meanwhile
  // holds 3000, the entry still carries 2000 as its starting point.
  QList<frame::EntryValue> entry;
  for (const auto& [field, value] : values)
    entry.push_back({field, value, shown_.contains(key(field)) ? shown_.value(key(field)) : seo.get(field)});
  const frame::CellEntry e = frame::enterValues(at, seo, name, entry);
  // Goes back to the row before rereading it, then remembers what it holds now, whether that is
  // the new value or the other's, so the next entry starts from there.
  seo.go(row);
  if (seo.eof()) return false;
  for (const auto& [field, value] : values) shown_.insert(key(field), seo.get(field));
  return e == frame::CellEntry::Stored;
}

void PageSetDialog::store(QWidget& at, const QString& name, const shell::PrinterSettings& s, std::optional<int> footer) {
  QList<std::pair<QString, QVariant>> values{{QStringLiteral("prt_type"), s.type},
                                             {QStringLiteral("t1_margin"), s.t1},
                                             {QStringLiteral("t2_margin"), s.t2}};
  // Without a footer, prtname is left out of the entry, so the row does not claim a height the
  // layout has not taken.
  if (footer) values.push_back({QStringLiteral("prtname"), num::str(*footer, 5, 0)});
  enterRow(at, name, row_, values);
  // Recomputed from the row and not from s, so TOP_MARGIN follows what was kept even when the
  // entry was not stored.
  topMargin();
}

void PageSetDialog::topMargin() {
  const shell::PrinterSettings s = settings();
  // Type 1 takes t1_margin, any other type t2_margin.
  rt_.g().set(QStringLiteral("TOP_MARGIN"), s.type == 1 ? s.t1 : s.t2);
}

// The format is read again at each call, so a change of 인쇄양식 takes effect while the dialog is
// open. Without a layout in the folder it returns the plain name there, such as NASATEST3.json.
QString PageSetDialog::layoutPath() const {
  vars::Registry& g = rt_.g();
  const int format = g.exists(QStringLiteral("인쇄양식")) ? int(g.number(QStringLiteral("인쇄양식"))) : 1;
  const QString found = pageLayout(rt_, format, page_);
  return found.isEmpty() ? QDir(pageFolder(rt_, format)).filePath(name_ + QStringLiteral(".json")) : found;
}

// Reads the file each time instead of caching, and lets a loading error through; the constructor
// and clickType, its callers, both catch it.
int PageSetDialog::footerHeight() const { return report::Layout::load(layoutPath()).footerHeight(); }

bool PageSetDialog::saveFooterHeight(int h) {
  try {
    const QString path = layoutPath();
    // Loads the layout afresh before changing the band, so the device and the settings text saved
    // by bindPrinter and settingsLeft are carried along.
    report::Layout l = report::Layout::load(path);
    l.setFooterHeight(h);
    l.save(path);
  } catch (const std::exception& e) {
    ui::message(shell::userText(e), windowTitle(), ui::Icon::Warning);
    return false;
  }
  return true;
}

void PageSetDialog::bindPrinter() {
  try {
    const QString path = layoutPath();
    report::Layout l = report::Layout::load(path);
    // The file is written only when setDevice returns true. The text shown next comes from the
    // same object, so it reflects the device just set.
    if (l.setDevice(rt_.g().text(QStringLiteral("LQ1551")))) l.save(path);
    Edit1->setPlainText(l.environment());
  } catch (const std::exception& e) {
    ui::message(shell::userText(e), windowTitle(), ui::Icon::Warning);
  }
}

void PageSetDialog::pickPrinter(const QString& name) {
  // Set before bindPrinter, which reads the printer name from this global and not from an
  // argument.
  rt_.g().set(QStringLiteral("LQ1551"), name);
  bindPrinter();
  // The first row's printer is the one the next start takes.
  xb::WorkArea& seo = seoArea(rt_);
  seo.goTop();
  if (!seo.eof()) enterRow(*Combo1, QStringLiteral("프린터선택"), seo.recno(), {{QStringLiteral("prtmodel"), name}});
  // Returns to the page's row, since the entry above moved the pointer to the first one.
  seo.go(row_);
}

void PageSetDialog::settingsLeft() {
  try {
    const QString path = layoutPath();
    report::Layout l = report::Layout::load(path);
    // Without this test, merely passing through the text box would rewrite the layout file.
    if (l.environment() == Edit1->toPlainText()) return;
    l.setEnvironment(Edit1->toPlainText());
    l.save(path);
  } catch (const std::exception& e) {
    ui::message(shell::userText(e), windowTitle(), ui::Icon::Warning);
  }
}

void PageSetDialog::clickType(bool dotMatrix) {
  shell::PrinterSettings s = settings();
  // Taken before the change, because the last branch needs to know whether the row was a dot
  // printer's until now.
  const bool wasDot = s.type != 0;
  try {
    s.footer = footerHeight();
  } catch (const std::exception&) {
    // With an unreadable layout the number in the box stands in, so the type can still be changed.
    s.footer = shell::boxNumber(Text4);
  }
  // The footer band moves by the margin difference when the type changes,
  // not again at every click on the type already in force.
  const shell::PrinterSettings after = shell::clickPrinterType(s, dotMatrix);
  // The type, its margins and the footer band it moves are one entry of the tick.
  QCheckBox* tick = dotMatrix ? 도트 : 잉크젯;
  // The layout is written only when the height changes, and moved is true only if that write
  // succeeded. If the footer goes from 100 to 140, then 140 reaches the file, the row and Text4;
  // if the save fails, the row's prtname and Text4 keep 100.
  const bool moved = after.footer != s.footer && saveFooterHeight(after.footer);
  store(*tick, frame::choiceCaption(*tick), after, moved ? std::optional<int>(after.footer) : std::nullopt);
  if (moved) Text4->setText(QString::number(after.footer));
  도트->setChecked(dotMatrix);
  잉크젯->setChecked(!dotMatrix);
  if (dotMatrix) {
    Text1->setText(QString::number(after.t1));
  } else {
    Text2->setText(QString::number(after.t2));
    // Text1 is refreshed only when the type really went from dot to inkjet; a click on inkjet
    // while it is in force leaves that box alone.
    if (wasDot) Text1->setText(QString::number(after.t1));
  }
}

// Stores the entry of the box being left. It starts from the row's present settings, so the fields
// the box does not concern go back into store as they were read.
void PageSetDialog::leave(QLineEdit* box) {
  vars::Registry& g = rt_.g();
  shell::PrinterSettings s = settings();
  if (box == 빈양식매수) {
    g.set(QStringLiteral("빈양식인쇄매수"), shell::boxNumber(box));
  } else if (box == Text1) {
    s.t1 = shell::boxNumber(box);
    store(*box, frame::placedCaption(QStringLiteral("윗여백"), 1), s);
    // The box shows what the file keeps (the other's, where it was kept).
    Text1->setText(QString::number(settings().t1));
  } else if (box == Text2) {
    // An inkjet margin makes the row an inkjet row: type 0 and t2 are entered together. The ticks
    // are then set from what the row holds afterwards, because the entry may not have been stored.
    s.type = 0;
    s.t2 = shell::boxNumber(box);
    store(*box, frame::placedCaption(QStringLiteral("윗여백"), 2), s);
    const shell::PrinterSettings now = settings();
    Text2->setText(QString::number(now.t2));
    도트->setChecked(now.type != 0);
    잉크젯->setChecked(now.type == 0);
  } else if (box == Text4) {
    const int h = shell::boxNumber(box);
    // The layout is written first, and the row only if that succeeded, so a failed save changes
    // neither the row nor the box.
    if (saveFooterHeight(h)) {
      if (!enterRow(*box, QStringLiteral("하단여백"), row_, {{QStringLiteral("prtname"), num::str(h, 5, 0)}})) {
        // The other's height kept: the page's band follows the row again.
        xb::WorkArea& seo = seoArea(rt_);
        seo.go(row_);
        const int kept = int(num::val(seo.get("prtname").toString()));
        // If 150 was entered but the row keeps 120, the layout is written back to 120 and the box
        // shows 120. Nothing is rewritten when the row already agrees or is gone.
        if (!seo.eof() && kept != h && saveFooterHeight(kept)) Text4->setText(QString::number(kept));
        return;
      }
      Text4->setText(QString::number(h));
    }
  } else if (box == Text3) {
    enterRow(*box, QStringLiteral("좌측여백"), row_, {{QStringLiteral("prtmodel"), num::str(shell::boxNumber(box), 5, 0)}});
    xb::WorkArea& seo = seoArea(rt_);
    seo.go(row_);
    // The result of enterRow is not needed, as the row is read again: HOR_MARGIN and the box take
    // the margin kept there, or the typed number when the row no longer exists.
    const int kept = seo.eof() ? shell::boxNumber(box) : int(num::val(seo.get("prtmodel").toString()));
    g.set(QStringLiteral("HOR_MARGIN"), kept);
    box->setText(QString::number(kept));
  }
}

void PageSetDialog::preview() {
  vars::Registry& g = rt_.g();
  // A box that still has the focus has sent no FocusOut, so its entry would otherwise be missing
  // from this run.
  if (auto* e = qobject_cast<QLineEdit*>(focusWidget())) leave(e);
  shell::gul(rt_);
  QString a = text::alltrim(몇번부터->currentText()), b = text::alltrim(몇번까지->currentText());
  // The range may be typed either way round: 0007 to 0003 is run as 0003 to 0007. The comparison
  // is one of text, not of numbers.
  if (text::compare(a, b) > 0) std::swap(a, b);
  g.set(QStringLiteral("SS_DOCU"), a);
  g.set(QStringLiteral("LL_DOCU"), b);
  const int blanks = shell::boxNumber(빈양식매수);
  // A count of blank forms replaces the number of copies: 3 blanks and 1 copy give 3. With no
  // blanks the copies count, and 0 is raised to 1.
  g.set(QStringLiteral("P_COPY"), blanks > 0 ? blanks : qMax(1, int(num::val(인쇄매수->currentText()))));
  // Both buttons preview; the page alone, never straight to the printer.
  prt_nasatest(rt_, 2, page_, pdf_, documentTitle(this));
  accept();
}

void PageSetDialog::done(int r) {
  // Ends the global the constructor declared, on accept and on reject alike.
  rt_.g().release(QStringLiteral("vPrint"));
  QDialog::done(r);
}

bool PageSetDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (auto* e = qobject_cast<QLineEdit*>(watched)) leave(e);
    if (watched == Edit1) settingsLeft();
  }
  // Passed on after storing, so the box still handles its own loss of focus.
  return QDialog::eventFilter(watched, event);
}

// Reached by presses the controls do not take themselves, in practice the dialog's free surface.
void PageSetDialog::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    frame::openDialog(kEditor, layoutPath());
    return;
  }
  QDialog::mousePressEvent(e);
}

void PageSetDialog::mouseDoubleClickEvent(QMouseEvent* e) {
  // A look at the chart rows the pages print.
  xb::WorkArea* rows = rt_.session().area(27);
  if (!rows) return QDialog::mouseDoubleClickEvent(e);
  QDialog browse(this);
  browse.setWindowTitle(QStringLiteral("GRAPHWC"));
  auto* lay = new QVBoxLayout(&browse);
  auto* view = new QTableView(&browse);
  // The model is declared after browse and so destroyed before it, which removes it from its
  // parent's children. In the opposite order browse would delete an object that lives on the
  // stack.
  xb::TableModel model(rows, {}, &browse);
  model.setReadOnly(true);
  view->setModel(&model);
  lay->addWidget(view);
  browse.resize(600, 360);
  browse.exec();
  rt_.session().select(1);
}

// The handlers keep a reference to rt, so the runtime has to outlive their registration.
void registerPrintDialogs(shell::Runtime& rt) {
  frame::registerDialog(QStringLiteral("인쇄_NASA"), [&rt](const QString&) {
    PagesDialog d(rt, false, QApplication::activeWindow());
    d.exec();
  });
  // The design print stays open beside the screen that opened it.
  frame::registerDialog(QStringLiteral("인쇄_YNASA"), [&rt](const QString&) {
    auto* d = new PagesDialog(rt, true, QApplication::activeWindow());
    // show returns at once, so this dialog has to live on the heap; the attribute makes Qt delete
    // it when it closes.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
  });
  frame::registerDialog(QStringLiteral("nasa_set"), [&rt](const QString&) {
    // Opened by name this way, the dialog has nobody to set finame for it; the caller must have
    // done so.
    PageSetDialog d(rt, QApplication::activeWindow());
    d.exec();
  });
}

}  // namespace basis
