/*
 * Keeps the print settings of each form and offers them in a dialog. A form has one row, keyed by
 * its trimmed name, in the settings table in area 40; a workbench dialog first brings in the
 * shared copy of that table. The dialog spreads the settings over three places: the row, the
 * publics the print run reads, such as TOP_MARGIN and HOR_MARGIN, and the layout file, which holds
 * the footer height and the device text. Edits are taken over when a box loses the focus, and
 * run() commits them before it starts the print program.
 */
#include "shell/printsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QVBoxLayout>

#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/text/text.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "shell/dataservices.h"
#include "shell/migration.h"
#include "shell/printdialog.h"
#include "shell/printer.h"
#include "shell/runtime.h"

namespace shell {

namespace {

QString trimmed(const xb::Value& v) { return text::alltrim(v.toString()); }

QString printerFile(Runtime& rt) {
  return QDir(rt.workstationFolder()).filePath(QStringLiteral("TDBF/LQ1551.TXT"));
}

}  // namespace

// Returns the record number of the form's row, making the row when there is none. Rows with a
// blank key are deleted on the way, so they cannot serve as the pattern for the new one.
int settingsRowOf(Runtime& rt, const QString& finame) {
  xb::WorkArea& seo = usedArea(rt, 40, QStringLiteral("인쇄매수"));
  const QString fin = text::alltrim(finame);
  if (seo.locate([&](const xb::WorkArea& a) { return trimmed(a.get("seo")) == fin; })) return seo.recno();
  for (int r : seo.liveRecnos())
    if (trimmed(seo.valueAt(r, seo.fieldPos("seo") - 1)).isEmpty()) {
      seo.go(r);
      seo.deleteRecord();
    }
  seo.goBottom();
  // Read before the append, which moves to the new row. The new form inherits the last row's type
  // and margins, or zeros when the table is empty.
  const xb::Value type = seo.eof() ? xb::Value(0) : seo.get("prt_type");
  const xb::Value t1 = seo.eof() ? xb::Value(0) : seo.get("t1_margin");
  const xb::Value t2 = seo.eof() ? xb::Value(0) : seo.get("t2_margin");
  // The form's settings row is the program's own, made the first time.
  xb::SystemWrites made("print settings row");
  seo.appendBlank();
  seo.replace("seo", fin);
  seo.replace("prt_type", type);
  seo.replace("t1_margin", t1);
  seo.replace("t2_margin", t2);
  // A buffered new row has a negative record number until it is committed. Callers keep the number
  // for later go() calls, so the row is committed and looked up again.
  if (seo.buffering() != xb::Buffering::None && seo.recno() < 0) {
    reportCommit(rt, 40, seo.tableUpdate(false));
    seo.locate([&](const xb::WorkArea& a) { return trimmed(a.get("seo")) == fin; });
  }
  return seo.recno();
}

// Copies the shared settings over the workstation's, and returns false without touching anything
// when PATH2 is missing or blank, sha_d starts with C:, or the shared file does not exist.
bool refreshSharedSettings(Runtime& rt, const QString& finame) {
  vars::Registry& g = rt.g();
  if (!g.exists("PATH2") || text::alltrim(g.text("PATH2")).isEmpty()) return false;
  if (g.text("sha_d").trimmed().toUpper().startsWith(QStringLiteral("C:"))) return false;
  const QString central = paths::lookup(rt.local(g.text("PATH2")), {QStringLiteral("TDBF"), QStringLiteral("SEO.dbf")});
  if (!QFileInfo::exists(central)) return false;
  auto shared = xb::DbfTable::open(central, xb::OpenMode::Shared);
  xb::WorkArea& seo = usedArea(rt, 40, QStringLiteral("인쇄매수"));
  const QString fin = text::alltrim(finame);
  const int key = shared->fieldIndex(QStringLiteral("SEO"));
  bool found = false;
  for (int r = 1; r <= shared->recordCount() && key >= 0; ++r) {
    const xb::Row row = shared->read(r);
    if (!row.deleted && text::alltrim(row.values[key].toString()) == fin) found = true;
  }
  // A form the shared table does not know is added there first, with the type and margins of the
  // workstation's last row, so that the copy below brings it back like the others.
  if (!found && key >= 0) {
    for (int r : seo.liveRecnos())
      if (trimmed(seo.valueAt(r, seo.fieldPos("seo") - 1)).isEmpty()) {
        seo.go(r);
        seo.deleteRecord();
      }
    seo.goBottom();
    xb::Row row = shared->blankRow();
    row.values[key] = fin;
    for (const char* f : {"PRT_TYPE", "T1_MARGIN", "T2_MARGIN"}) {
      const int i = shared->fieldIndex(QString::fromLatin1(f));
      if (i >= 0 && !seo.eof()) row.values[i] = seo.get(QString::fromLatin1(f));
    }
    shared->append(row);
  }
  // The workstation's rows give way to the shared ones of the same keys,
  // field by name; rows of keys the shared table lacks stay.
  QSet<QString> keys;
  // Scanned again because the append above may have added a key. With A, B and C on the
  // workstation and A and B shared, A and B are replaced and C stays.
  for (int r = 1; r <= shared->recordCount() && key >= 0; ++r) {
    const xb::Row row = shared->read(r);
    if (!row.deleted) keys.insert(text::alltrim(row.values[key].toString()));
  }
  for (int r : seo.liveRecnos()) {
    if (!keys.contains(trimmed(seo.valueAt(r, seo.fieldPos("seo") - 1)))) continue;
    seo.go(r);
    seo.deleteRecord();
  }
  for (int r = 1; r <= shared->recordCount(); ++r) {
    const xb::Row from = shared->read(r);
    if (from.deleted) continue;
    xb::Row row;
    // Values are placed in the workstation table's field order, whatever the order in the shared
    // table. A field the shared table lacks becomes blank.
    for (int p = 1; p <= seo.fieldCount(); ++p) {
      const int i = shared->fieldIndex(seo.field(p).name);
      row.values.push_back(i >= 0 ? from.values[i] : xb::blankValue(seo.field(p)));
    }
    seo.appendRow(row);
  }
  if (seo.buffering() != xb::Buffering::None) reportCommit(rt, 40, seo.tableUpdate(false));
  return true;
}

namespace {

// The list is created on the first call, so a registration made during static initialization finds
// it ready.
QList<QPair<QString, std::function<void(Runtime&, int)>>>& sheetPrograms() {
  static QList<QPair<QString, std::function<void(Runtime&, int)>>> p;
  return p;
}

}  // namespace

// Registering a prefix again replaces its program but keeps its place in the list, which matters
// because runSheetProgram takes the first match.
void registerSheetProgram(const QString& prefix, std::function<void(Runtime&, int mode)> program) {
  for (auto& [k, p] : sheetPrograms())
    if (k == prefix) {
      p = std::move(program);
      return;
    }
  sheetPrograms().append({prefix, std::move(program)});
}

// Tries the prefixes in the order of registration, not by length: with RC registered before RCHK,
// the form RCHK runs the program of RC. False means that no prefix matched and nothing ran.
bool runSheetProgram(Runtime& rt, int mode) {
  const QString fin = rt.g().exists("finame") ? text::alltrim(rt.g().text("finame")) : QString();
  for (const auto& [prefix, program] : sheetPrograms())
    if (fin.startsWith(prefix)) {
      program(rt, mode);
      return true;
    }
  return false;
}

QString keptPrinter(Runtime& rt) {
  QFile f(printerFile(rt));
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(f.readAll()).trimmed();
}

// QSaveFile replaces the old file only at commit, so an interrupted write leaves the earlier name
// readable. It does not create folders, hence the mkpath. The line end is trimmed off again by
// keptPrinter.
void keepPrinter(Runtime& rt, const QString& name) {
  QDir().mkpath(QFileInfo(printerFile(rt)).absolutePath());
  QSaveFile f(printerFile(rt));
  if (f.open(QIODevice::WriteOnly)) {
    f.write(name.trimmed().toUtf8() + '\n');
    f.commit();
  }
}

SettingsPrintDialog::SettingsPrintDialog(Runtime& rt, DialogSpec spec, QWidget* parent)
    : QDialog(parent), rt_(rt), spec_(std::move(spec)) {
  vars::Registry& g = rt_.g();
  setObjectName(spec_.objectName);
  setWindowTitle(spec_.title);
  fin_ = g.exists("finame") ? g.text("finame").trimmed() : QString();

  // 1, 2. The settings row and the top offset in force.
  if (spec_.workbench) refreshSharedSettings(rt_, fin_);
  // Must follow the refresh, which deletes and appends rows; a record number taken earlier could
  // point to a deleted one.
  row_ = settingsRowOf(rt_, fin_);
  xb::WorkArea& seo = usedArea(rt_, 40);
  seo.go(row_);
  const int type = seo.get("prt_type").toInt();
  const int t1 = seo.get("t1_margin").toInt(), t2 = seo.get("t2_margin").toInt();
  // Type 1 is dot matrix and uses t1; any other type counts as inkjet and uses t2.
  g.set("TOP_MARGIN", type == 1 ? t1 : t2);

  빈양식매수 = digitBox(this, 2, QStringLiteral("빈 양식 인쇄 매수가 1장 이상일 때만 빈양식이 인쇄 됩니다!!"));
  빈양식매수->setObjectName(QStringLiteral("빈양식매수"));
  도트 = new QCheckBox(QStringLiteral("도 트"), this);
  도트->setObjectName(QStringLiteral("도트"));
  잉크젯 = new QCheckBox(QStringLiteral("잉크젯"), this);
  잉크젯->setObjectName(QStringLiteral("잉크젯"));
  Text1 = digitBox(this, 5, spec_.topTip1);
  Text2 = digitBox(this, 5, spec_.topTip2);
  Text4 = digitBox(this, 5, spec_.footerTip);
  Text3 = digitBox(this, 5, QStringLiteral("2000씩 증가 하면 1Cm 씩 좌측여백이 줄어듭니다!!!"));
  Text1->setObjectName(QStringLiteral("Text1"));
  Text2->setObjectName(QStringLiteral("Text2"));
  Text3->setObjectName(QStringLiteral("Text3"));
  Text4->setObjectName(QStringLiteral("Text4"));
  Edit1 = new QPlainTextEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  인쇄 = new QPushButton(QStringLiteral("인 쇄"), this);
  미리보기 = new QPushButton(QStringLiteral("미리보기"), this);
  취소 = new QPushButton(QStringLiteral("취  소"), this);
  for (int i = 0; i < std::max(1, spec_.setupButtons); ++i) 프린터설정 << new QPushButton(QStringLiteral("프린터설정"), this);

  auto* grid = new QGridLayout;
  int r = 0;
  if (spec_.workbench) {
    몇번부터 = new QComboBox(this);
    몇번까지 = new QComboBox(this);
    몇장씩 = new QComboBox(this);
    for (QComboBox* c : {몇번부터, 몇번까지, 몇장씩}) c->setEditable(true);
    const QString docuno = g.exists("ddocuno") ? g.text("ddocuno") : QString();
    몇번부터->addItem(docuno);
    몇번까지->addItem(docuno);
    QVariantList gaeSu;
    // Twenty entries, of which the first ten hold 1 to 10 and the rest are empty strings.
    for (int i = 1; i <= 20; ++i) gaeSu << (i <= 10 ? QVariant(QString::number(i)) : QVariant(QString()));
    g.declare("GAE_SU", gaeSu);
    for (int i = 1; i <= 10; ++i) 몇장씩->addItem(QString::number(i));
    몇장씩->setCurrentText("1");
    // Connected after the first items are in, and in one direction: a new start number also
    // becomes the end number, while the end can then be changed alone.
    connect(몇번부터, &QComboBox::currentTextChanged, this, [this](const QString& t) { 몇번까지->setCurrentText(t); });
    grid->addWidget(new QLabel(QStringLiteral("인쇄할 서류번호"), this), r++, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("몇번부터"), this), r, 0);
    grid->addWidget(몇번부터, r++, 1);
    grid->addWidget(new QLabel(QStringLiteral("몇번까지"), this), r, 0);
    grid->addWidget(몇번까지, r++, 1);
    grid->addWidget(new QLabel(QStringLiteral("몇장씩"), this), r, 0);
    grid->addWidget(몇장씩, r++, 1);
  }
  grid->addWidget(new QLabel(QStringLiteral("빈 양식 인쇄 매수"), this), r, 0);
  grid->addWidget(빈양식매수, r++, 1);
  grid->addWidget(도트, r, 0);
  grid->addWidget(잉크젯, r++, 1);
  grid->addWidget(new QLabel(QStringLiteral("윗여백"), this), r, 0);
  auto* tops = new QHBoxLayout;
  tops->addWidget(Text1);
  tops->addWidget(Text2);
  tops->addWidget(new QLabel(QStringLiteral("조  정"), this));
  grid->addLayout(tops, r++, 1);
  grid->addWidget(new QLabel(QStringLiteral("하단여백"), this), r, 0);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Text4);
  bottom->addWidget(new QLabel(QStringLiteral("조    정"), this));
  grid->addLayout(bottom, r++, 1);
  grid->addWidget(new QLabel(QStringLiteral("좌측여백"), this), r, 0);
  grid->addWidget(Text3, r++, 1);
  if (spec_.printerLabel) grid->addWidget(new QLabel(QStringLiteral("프린터선택"), this), r, 0);
  grid->addWidget(Combo1, r++, 1);
  grid->addWidget(Edit1, r++, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {인쇄, 미리보기, 취소}) buttons->addWidget(b);
  for (QPushButton* b : 프린터설정) buttons->addWidget(b);
  // Comes after all buttons exist, since findChildren sees only those. Without it, Enter in a text
  // box would press one of them.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  auto* v = new QVBoxLayout(this);
  v->addLayout(grid);
  v->addLayout(buttons);

  // 3. Blank forms.
  if (!spec_.startBlankAtPublic || !g.exists(QStringLiteral("빈양식인쇄매수"))) g.set(QStringLiteral("빈양식인쇄매수"), 0);
  빈양식매수->setText(QString::number(int(g.number(QStringLiteral("빈양식인쇄매수")))));
  // 5. The footer band's height into the row.
  const int footer = footerHeight();
  seo.go(row_);
  {
    // The row keeps the layout's footer as the program reads it.
    xb::SystemWrites copy("print layout");
    seo.replace("prtname", num::str(footer, 5, 0));
  }
  Text4->setText(QString::number(footer));
  // 6. The left offset.
  const int left = int(num::val(seo.get("prtmodel").toString()));
  Text3->setText(QString::number(left));
  g.set("HOR_MARGIN", left);
  // 7. The printer line names the workstation's printer; the printer list.
  if (!g.exists("lq1551")) g.declare(QStringLiteral("lq1551"), keptPrinter(rt_));
  // Needs the public lq1551 declared just above, and also fills Edit1 with the layout's
  // environment text.
  rewriteDevice();
  Combo1->addItems(report::printerNames());
  Combo1->setCurrentIndex(Combo1->findText(g.text("lq1551")));
  if (Combo1->currentIndex() < 0) Combo1->setEditText(g.text("lq1551"));
  // 8. The printer type.
  도트->setChecked(type == 1);
  잉크젯->setChecked(type != 1);
  // The box of the type not in force shows 0, while the row keeps its real margin.
  Text1->setText(QString::number(type == 1 ? t1 : 0));
  Text2->setText(QString::number(type == 1 ? 0 : t2));

  for (QWidget* e : std::initializer_list<QWidget*>{빈양식매수, Text1, Text2, Text4, Text3, Edit1})
    e->installEventFilter(this);
  connect(도트, &QCheckBox::clicked, this, [this] { clickType(true); });
  connect(잉크젯, &QCheckBox::clicked, this, [this] { clickType(false); });
  // activated fires on a choice by the user, not on setCurrentIndex, so filling the list above
  // does not rewrite the printer file.
  connect(Combo1, &QComboBox::activated, this, [this](int i) { choosePrinter(Combo1->itemText(i)); });
  connect(인쇄, &QPushButton::clicked, this, [this] { run(1); });
  connect(미리보기, &QPushButton::clicked, this, [this] { run(2); });
  connect(취소, &QPushButton::clicked, this, [this] {
    rt_.session().select(1);
    reject();
  });
  for (QPushButton* b : 프린터설정) connect(b, &QPushButton::clicked, this, [this] { report::pageSetup(this); });
  rt_.session().select(1);
}

// Uses the spec's own layout name when it gives one, otherwise the form's name. It throws when no
// file is found, so the callers never load or save an empty path.
QString SettingsPrintDialog::layoutPath() const {
  const QString name = spec_.layout ? spec_.layout(rt_) : fin_;
  const QString path = report::findLayout(layoutsFolder(rt_), 1, name);
  if (path.isEmpty())
    throw report::Error(QStringLiteral("%1: no layout %2").arg(report::formatFolder(1), name));
  return path;
}

// A layout without a page-footer band reads 0 and keeps none.
int SettingsPrintDialog::footerHeight() const {
  const report::Layout l = report::Layout::load(layoutPath());
  return l.bandIndex(report::band::PageFooter) < 0 ? 0 : l.footerHeight();
}

// The layout is saved only when it has a page-footer band; the row and the box take the height in
// either case.
void SettingsPrintDialog::setFooterHeight(int h) {
  const QString path = layoutPath();
  report::Layout l = report::Layout::load(path);
  if (l.bandIndex(report::band::PageFooter) >= 0) {
    l.setFooterHeight(h);
    l.save(path);
  }
  xb::WorkArea& seo = usedArea(rt_, 40);
  seo.go(row_);
  enterFields(rt_, seo, {{QStringLiteral("prtname"), num::str(h, 5, 0)}});
  Text4->setText(QString::number(h));
}

// Saves the layout only when setDevice returns true, but refreshes the environment text each time.
void SettingsPrintDialog::rewriteDevice() {
  const QString path = layoutPath();
  report::Layout l = report::Layout::load(path);
  if (l.setDevice(rt_.g().text("lq1551"))) l.save(path);
  Edit1->setPlainText(l.environment());
}

// The state before the click is kept in s and wasDot, because the footer rules below and
// showPrinterType need both the old and the new state.
void SettingsPrintDialog::clickType(bool dotMatrix) {
  xb::WorkArea& seo = usedArea(rt_, 40);
  seo.go(row_);
  PrinterSettings s{seo.get("prt_type").toInt(), seo.get("t1_margin").toInt(), seo.get("t2_margin").toInt(),
                    footerHeight()};
  const bool wasDot = s.type == 1;
  // The shell dialog's rule: the footer moves only when the type changes.
  const PrinterSettings after = clickPrinterType(s, dotMatrix);
  // The click and the margins it brings: one entry.
  enterFields(rt_, seo, {{QStringLiteral("prt_type"), after.type}, {QStringLiteral("t1_margin"), after.t1},
                         {QStringLiteral("t2_margin"), after.t2}});
  rt_.g().set("TOP_MARGIN", after.type == 1 ? after.t1 : after.t2);
  showPrinterType(도트, 잉크젯, Text1, Text2, after, wasDot, dotMatrix);
  if (spec_.footerEveryClick) {
    // Here the footer moves on each click, even on the type already set. With t1 3000, t2 1000 and
    // a footer of 5000, a dot matrix click gives 7000 and an inkjet click 3000.
    const int d = after.t1 - after.t2;
    setFooterHeight(s.footer + (dotMatrix ? d : -d));
  } else if (after.footer != s.footer) {
    setFooterHeight(after.footer);
  }
}

// Takes over the value of the box just left, into the row, the publics or the layout. Widgets it
// does not know, such as buttons, change nothing, so run() can pass whatever holds the focus.
void SettingsPrintDialog::leave(QWidget* box) {
  vars::Registry& g = rt_.g();
  xb::WorkArea& seo = usedArea(rt_, 40);
  seo.go(row_);
  if (box == 빈양식매수) {
    // The blank count lives only in the public, not in the row, so this branch returns before the
    // save at the end.
    g.set(QStringLiteral("빈양식인쇄매수"), boxNumber(빈양식매수));
    return;
  } else if (box == Text1) {
    enterFields(rt_, seo, {{QStringLiteral("t1_margin"), boxNumber(Text1)}});
    // A new t1 becomes the offset in force only for type 1; otherwise t2 stays in force.
    g.set("TOP_MARGIN", seo.get("prt_type").toInt() == 1 ? boxNumber(Text1) : seo.get("t2_margin").toInt());
  } else if (box == Text2) {
    // Entering an inkjet margin also sets the type to 0, so its value goes straight into
    // TOP_MARGIN.
    enterFields(rt_, seo, {{QStringLiteral("prt_type"), 0}, {QStringLiteral("t2_margin"), boxNumber(Text2)}});
    g.set("TOP_MARGIN", boxNumber(Text2));
  } else if (box == Text4) {
    setFooterHeight(boxNumber(Text4));
  } else if (box == Text3) {
    g.set("HOR_MARGIN", boxNumber(Text3));
    enterFields(rt_, seo, {{QStringLiteral("prtmodel"), num::str(boxNumber(Text3), 5, 0)}});
    // Read back from the row, so the box shows the number as it was stored.
    Text3->setText(QString::number(int(num::val(seo.get("prtmodel").toString()))));
  } else if (box == Edit1) {
    const QString path = layoutPath();
    report::Layout l = report::Layout::load(path);
    // Passing through the box without a change leaves the layout file unwritten.
    if (l.environment() != Edit1->toPlainText()) {
      l.setEnvironment(Edit1->toPlainText());
      l.save(path);
    }
    return;
  } else {
    return;
  }
  if (spec_.saveAfterEdits && !g.text("sha_d").trimmed().toUpper().startsWith(QStringLiteral("C:"))) seo_save();
}

// The public is set first because rewriteDevice reads the name from it. The file then keeps the
// choice for the next start.
void SettingsPrintDialog::choosePrinter(const QString& name) {
  rt_.g().set("lq1551", name);
  rewriteDevice();
  keepPrinter(rt_, name);
}

// Hands the event on after leave(), so the box still does its own work on losing the focus.
bool SettingsPrintDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut)
    if (auto* w = qobject_cast<QWidget*>(watched)) leave(w);
  return QDialog::eventFilter(watched, event);
}

// Mode 1 comes from 인쇄 and 2 from 미리보기. Buffered rows are committed before the program runs. With
// closeAfterPrint the dialog closes after either mode; otherwise it stays open for another run.
void SettingsPrintDialog::run(int mode) {
  // A box still holding the focus counts as left.
  if (QWidget* w = focusWidget()) leave(w);
  xb::WorkArea& seo = usedArea(rt_, 40);
  if (seo.buffering() != xb::Buffering::None) reportCommit(rt_, 40, seo.tableUpdate(false));
  gul(rt_);
  if (spec_.program) spec_.program(rt_, mode);
  if (spec_.closeAfterPrint) accept();
}

}  // namespace shell
