/*
 * Lets the user pick a document range, copies, margins, printer type and layout format, then
 * prints or previews the form named in finame. Opening reads the form's row in work area 40 and
 * the footer of its layout into the boxes. Edits go back to that row as a box loses focus, and to
 * the layout file too when the footer changes. The run reads its choices from the runtime's
 * publics (SS_DOCU, LL_DOCU, P_COPY, margins, print_ok), so these must be set before a printer is
 * called. Printers registered by name serve two special forms; prt_docu serves the rest.
 */
#include "shell/printdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "shell/dataservices.h"
#include "shell/naming.h"
#include "shell/documents.h"
#include "shell/printer.h"
#include "shell/printersetup.h"
#include "shell/printsettings.h"
#include "shell/runtime.h"

namespace shell {

namespace {

// The table is created on first use, so a registration made before anything else has touched it
// still finds it. Keys are upper case, which is why the lookups in run use upper-case names.
QHash<QString, RunPrinter>& runPrinters() {
  static QHash<QString, RunPrinter> p;
  return p;
}

}  // namespace

// The pattern admits an empty box as well as up to n digits. It checks what is typed, not what
// setText puts in: program text is merely cut to n characters, so a negative number can still be
// shown. The validator belongs to the box and goes with it.
QLineEdit* digitBox(QWidget* parent, int n, const QString& tip, const QString& name) {
  auto* e = new QLineEdit(parent);
  if (!name.isEmpty()) e->setObjectName(name);
  e->setMaxLength(n);
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(n)), e));
  e->setToolTip(tip);
  return e;
}

int boxNumber(const QLineEdit* e) { return int(num::val(e->text())); }

// Returns the row the two printer-type boxes stand on, not the next free one: they fill columns 0
// and 1 of row 3, and the caller goes on in column 2 of that same row.
int addRangeRows(QGridLayout* grid, QWidget* parent, QWidget* from, QWidget* to, QWidget* copies, QWidget* blanks,
                 QWidget* dot, QWidget* inkjet) {
  int r = 0;
  grid->addWidget(new QLabel(QStringLiteral("인쇄할 서류번호"), parent), r++, 0, 1, 4);
  grid->addWidget(new QLabel(QStringLiteral("몇번부터"), parent), r, 0);
  grid->addWidget(from, r, 1);
  grid->addWidget(new QLabel(QStringLiteral("몇번까지"), parent), r, 2);
  grid->addWidget(to, r++, 3);
  grid->addWidget(new QLabel(QStringLiteral("몇장씩"), parent), r, 0);
  grid->addWidget(copies, r, 1);
  grid->addWidget(new QLabel(QStringLiteral("빈 양식 인쇄 매수"), parent), r, 2);
  grid->addWidget(blanks, r++, 3);
  grid->addWidget(dot, r, 0);
  grid->addWidget(inkjet, r, 1);
  return r;
}

// Works out the settings after a click on a printer type without storing anything. The footer
// moves by the difference of the two top margins, one way for type 1 and back for type 0. With t1
// 8000, t2 2000 and footer 300, going to type 1 gives 6300, and going back gives 300 again. The
// caller must have filled in the footer first, since settings() leaves it 0.
PrinterSettings clickPrinterType(PrinterSettings s, bool dotMatrix) {
  const int before = s.type;
  if (dotMatrix) {
    s.type = 1;
    // The default has to be in place before the difference is taken below, or the footer would be
    // shifted by a t1 of 0.
    if (s.t1 == 0) s.t1 = 8000;
  } else {
    s.type = 0;
    if (before != 0 && s.t1 == 0) s.t1 = 8000;
  }
  // A click on the type already in force leaves the footer alone; otherwise repeated clicks would
  // add the difference again and again.
  if (s.type != before) {
    const int d = s.t1 - s.t2;
    s.footer += s.type == 1 ? d : -d;
  }
  return s;
}

// Sets both check boxes by hand, since they are not in a button group: a click on the one already
// ticked would otherwise clear it and leave neither chosen. The margin of the type left behind is
// rewritten just when the type really changes.
void showPrinterType(QCheckBox* dot, QCheckBox* inkjet, QLineEdit* t1, QLineEdit* t2, const PrinterSettings& after,
                     bool wasDot, bool dotMatrix) {
  dot->setChecked(dotMatrix);
  inkjet->setChecked(!dotMatrix);
  if (dotMatrix) {
    t1->setText(QString::number(after.t1));
    if (!wasDot) t2->setText(QString::number(after.t2));
  } else {
    t2->setText(QString::number(after.t2));
    if (wasDot) t1->setText(QString::number(after.t1));
  }
}

void registerRunPrinter(const QString& name, RunPrinter p) { runPrinters().insert(name.toUpper(), std::move(p)); }

// Wraps a printer that takes a target and a path as one that takes the dialog's mode. A non-empty
// prt_pdf wins over the mode; otherwise mode 2 is a preview and other modes go to the printer.
void registerRangePrinter(const QString& name, RangePrinter print) {
  registerRunPrinter(name, [print = std::move(print)](Runtime& rt, int mode) {
    const QString pdf = rt.g().exists(QStringLiteral("prt_pdf")) ? rt.g().text(QStringLiteral("prt_pdf")) : QString();
    if (!pdf.isEmpty())
      print(rt, PrintTarget::Pdf, pdf);
    else
      print(rt, mode == 2 ? PrintTarget::Preview : PrintTarget::Printer, QString());
  });
}

PrintDialog::PrintDialog(Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  vars::Registry& g = rt_.g();
  fin_ = g.text("finame").trimmed();
  setWindowTitle(QStringLiteral("인쇄"));
  setModal(true);

  // 1. The run's publics.
  g.set("print_ok", 1);
  g.set(QStringLiteral("빈양식인쇄매수"), 0);

  // 2. The form's settings row, keyed by the bare form name.
  xb::WorkArea& seo = settingsArea();
  // Area 40 is current while the dialog is being built. The constructor ends by selecting area 1
  // again, as run does after printing.
  rt_.session().select(40);
  settingsRowOf(rt_, fin_);
  // The record number is kept because the area's record pointer may be moved later; goSettingsRow
  // uses it to come back before a write.
  settingsRow_ = seo.recno();
  const PrinterSettings ps = settings();
  g.set("TOP_MARGIN", ps.type == 1 ? ps.t1 : ps.t2);
  QVariantList gaeSu;
  for (int i = 1; i <= 10; ++i) gaeSu << QString::number(i);
  g.declare("GAE_SU", gaeSu);

  // The controls.
  auto* grid = new QGridLayout;
  몇번부터 = new QComboBox(this);
  몇번까지 = new QComboBox(this);
  인쇄매수 = new QComboBox(this);
  for (QComboBox* c : {몇번부터, 몇번까지, 인쇄매수}) c->setEditable(true);
  for (const QVariant& v : gaeSu) 인쇄매수->addItem(v.toString());
  빈양식매수 = digitBox(this, 2, QStringLiteral("빈 양식 인쇄 매수가 1장 이상일 때만 빈양식이 인쇄 됩니다!!"));
  도트 = new QCheckBox(QStringLiteral("도 트"), this);
  잉크젯 = new QCheckBox(QStringLiteral("잉크젯"), this);
  Text1 = digitBox(this, 5, QStringLiteral("2000씩 증가 하면 1Cm씩 윗여백이 줄어듭니다!!!"));
  Text2 = digitBox(this, 5, QStringLiteral("2000씩 증가 하면 1Cm 씩 윗여백이 줄어듭니다!!!"));
  Text4 = digitBox(this, 5, QStringLiteral("20씩 증가 하면 1 미리씩 하단여백이 줄어듭니다!!!"));
  Text3 = digitBox(this, 5, QStringLiteral("2000씩 증가 하면 1Cm 씩 좌측여백이 줄어듭니다!!!"));
  // The question about another workstation's value names the box by the caption beside it.
  for (auto [box, name] : {std::pair{Text1, "Text1"}, {Text2, "Text2"}, {Text4, "Text4"}, {Text3, "Text3"}})
    box->setObjectName(QString::fromLatin1(name));
  Text1->setProperty("caption", QStringLiteral("윗여백 (1번째)"));
  Text2->setProperty("caption", QStringLiteral("윗여백 (2번째)"));
  Text4->setProperty("caption", QStringLiteral("하단여백"));
  Text3->setProperty("caption", QStringLiteral("좌측여백"));
  결재용 = new QRadioButton(QStringLiteral("결재용"), this);
  발송용 = new QRadioButton(QStringLiteral("발송용"), this);
  auto* approval = new QButtonGroup(this);
  approval->addButton(결재용);
  approval->addButton(발송용);
  auto* formats = new QGroupBox(this);
  formats->setObjectName(QStringLiteral("양식종류1"));
  formats->setFlat(true);
  auto* fl = new QHBoxLayout(formats);
  for (int n = 1; n <= 3; ++n) {
    auto* b = new QPushButton(QStringLiteral("인쇄양식%1").arg(n), formats);
    b->setObjectName(QStringLiteral("양식%1").arg(n));
    b->setCheckable(true);
    fl->addWidget(b);
    양식 << b;
    connect(b, &QPushButton::clicked, this, [this, n] { chooseFormat(n); });
  }
  Command6 = new QPushButton(QStringLiteral("인 쇄"), this);
  Command8 = new QPushButton(QStringLiteral("미리보기"), this);
  Command7 = new QPushButton(QStringLiteral("취  소"), this);
  Command9 = new QPushButton(QStringLiteral("프린터설정"), this);

  int row = addRangeRows(grid, this, 몇번부터, 몇번까지, 인쇄매수, 빈양식매수, 도트, 잉크젯);
  grid->addWidget(new QLabel(QStringLiteral("윗여백"), this), row, 2);
  auto* tops = new QHBoxLayout;
  tops->addWidget(Text1);
  tops->addWidget(Text2);
  tops->addWidget(new QLabel(QStringLiteral("조  정"), this));
  grid->addLayout(tops, row++, 3);
  grid->addWidget(new QLabel(QStringLiteral("하단여백"), this), row, 0);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Text4);
  bottom->addWidget(new QLabel(QStringLiteral("조    정"), this));
  grid->addLayout(bottom, row, 1);
  grid->addWidget(new QLabel(QStringLiteral("좌측여백"), this), row, 2);
  grid->addWidget(Text3, row++, 3);
  grid->addWidget(결재용, row, 0);
  grid->addWidget(발송용, row++, 1);
  grid->addWidget(formats, row++, 0, 1, 4);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command6, Command8, Command7, Command9}) buttons->addWidget(b);
  auto* v = new QVBoxLayout(this);
  v->addLayout(grid);
  v->addLayout(buttons);

  // 5. Opening values.
  빈양식매수->setText("0");
  // In this row prtmodel holds the left margin and prtname the bottom offset, both as text, so
  // they are read through num::val and written through num::str.
  Text3->setText(QString::number(int(num::val(seo.get("prtmodel").toString()))));
  g.set("HOR_MARGIN", boxNumber(Text3));
  const int footer = footerHeight();
  {
    // The row keeps the layout's footer as the program reads it.
    xb::SystemWrites copy("print layout");
    seo.replace("prtname", num::str(footer, 5, 0));
  }
  Text4->setText(QString::number(footer));
  인쇄매수->setCurrentText("1");
  결재용->setChecked(true);
  // Needs the format buttons and fin_ to be there already. If format 1 has no layout, its warning
  // appears here, while the dialog is still being built.
  chooseFormat(1);

  // 6. The range starts at the document shown.
  fillRangeBoxes(rt_, 몇번부터, 몇번까지);

  // 7. The printer type of the row.
  도트->setChecked(ps.type == 1);
  잉크젯->setChecked(ps.type != 1);
  // The margin of the type not in force opens as 0 whatever the row holds; a click on the other
  // type brings the stored value into its box.
  Text1->setText(QString::number(ps.type == 1 ? ps.t1 : 0));
  Text2->setText(QString::number(ps.type == 1 ? 0 : ps.t2));

  // 8. The approval row's boxes and titles.
  gul(rt_);

  for (QLineEdit* e : {빈양식매수, Text1, Text2, Text4, Text3}) e->installEventFilter(this);
  // The clicked signal comes from the user and not from setChecked, so showPrinterType can set
  // both boxes without starting clickType again.
  connect(도트, &QCheckBox::clicked, this, [this] { clickType(true); });
  connect(잉크젯, &QCheckBox::clicked, this, [this] { clickType(false); });
  connect(결재용, &QRadioButton::clicked, this, [this] {
    // The approval row is the one gul found: its box count.
    gul(rt_);
  });
  connect(발송용, &QRadioButton::clicked, this, [this] { rt_.g().set(QStringLiteral("결재칸수"), 0); });
  connect(Command6, &QPushButton::clicked, this, [this] { run(1); });
  connect(Command8, &QPushButton::clicked, this, [this] { run(2); });
  connect(Command7, &QPushButton::clicked, this, &QDialog::reject);
  connect(Command9, &QPushButton::clicked, this, [this] { setupPrinter(this); });
  rt_.session().select(1);
}

xb::WorkArea& PrintDialog::settingsArea() const { return usedArea(rt_, 40, QStringLiteral("인쇄대화상자")); }

void PrintDialog::goSettingsRow() { settingsArea().go(settingsRow_); }

// Reads the row and puts the record pointer back where it was, so it can be called in the middle
// of other work on the area. The footer is returned as 0, because it lives in the layout;
// clickType fills it in.
PrinterSettings PrintDialog::settings() const {
  xb::WorkArea& seo = settingsArea();
  const int here = seo.recno();
  seo.go(settingsRow_);
  PrinterSettings s{seo.get("prt_type").toInt(), seo.get("t1_margin").toInt(), seo.get("t2_margin").toInt(), 0};
  seo.go(here);
  return s;
}

// With typed empty, as from clickType, all three fields are entered against the values the row
// holds now. With a field name, that field alone is entered against the number its box showed:
// 9000 typed over a shown 8000 goes in as 9000 with base 8000.
void PrintDialog::store(const PrinterSettings& s, const QString& typed, const QVariant& shown) {
  goSettingsRow();
  xb::WorkArea& seo = settingsArea();
  // What the person clicked or typed, and the margins it brings: one entry.
  // A typed margin is judged against what its box showed, so that another
  // workstation's margin stored meanwhile is asked about, not overwritten.
  if (seo.eof()) return;
  QList<xb::WorkArea::EntryField> fields;
  for (const auto& [name, v] : QList<QPair<QString, xb::Value>>{
           {QStringLiteral("prt_type"), s.type}, {QStringLiteral("t1_margin"), s.t1}, {QStringLiteral("t2_margin"), s.t2}})
    // A typed margin's entry carries its own field alone.
    if (const int pos = seo.fieldPos(name); pos && (typed.isEmpty() || name == typed))
      fields.push_back({pos, v, name == typed && shown.isValid() ? xb::Value(shown) : seo.get(pos)});
  if (!fields.isEmpty()) reportCommit(rt_, seo.number(), seo.enter(fields));
  // The public follows the settings passed in, and is left as it was when there is no row, since
  // the method has then already returned.
  rt_.g().set("TOP_MARGIN", s.type == 1 ? s.t1 : s.t2);
}

// The bottom offset and the printer-type adjustment always edit format 1's
// layout of the workstation.
int PrintDialog::footerHeight() const {
  const QString path = report::findLayout(layoutsFolder(rt_), 1, fin_);
  return report::Layout::load(path.isEmpty() ? fin_ : path).footerHeight();
}

// Writes the row first, then the layout file, then the box, so that all three end on one height.
// Without a shown value, as from clickType, h is used as given; with one, it is read back from the
// row.
void PrintDialog::setFooterHeight(int h, const QVariant& shown) {
  goSettingsRow();
  xb::WorkArea& seo = settingsArea();
  enterTyped(QStringLiteral("prtname"), num::str(h, 5, 0), shown);
  // The layout takes the height the file holds after the answer.
  if (!seo.eof() && shown.isValid()) h = int(num::val(seo.get(QStringLiteral("prtname")).toString()));
  const QString path = report::findLayout(layoutsFolder(rt_), 1, fin_);
  report::Layout l = report::Layout::load(path.isEmpty() ? fin_ : path);
  l.setFooterHeight(h);
  l.save(path);
  Text4->setText(QString::number(h));
}

void PrintDialog::enterTyped(const QString& field, const QString& value, const QVariant& shown) {
  xb::WorkArea& seo = settingsArea();
  const int pos = seo.eof() ? 0 : seo.fieldPos(field);
  if (!pos) return;
  // Judged against what the box showed (as the field holds it), so that
  // another workstation's value stored meanwhile is asked about.
  const xb::Value held = seo.get(pos);
  // Compared as numbers, so a mere difference in how the text is formatted does not count as a
  // change. If the box showed 20 and the row now holds 40, the base becomes the text of 20, which
  // no longer matches the row.
  const bool asHeld = !shown.isValid() || int(num::val(held.toString())) == shown.toInt();
  const xb::Value base = asHeld ? held : xb::Value(num::str(shown.toInt(), 5, 0));
  reportCommit(rt_, seo.number(), seo.enter({{pos, value, base}}));
}

void PrintDialog::clickType(bool dotMatrix) {
  PrinterSettings s = settings();
  const bool wasDot = s.type == 1;
  s.footer = footerHeight();
  const PrinterSettings after = clickPrinterType(s, dotMatrix);
  store(after);
  showPrinterType(도트, 잉크젯, Text1, Text2, after, wasDot, dotMatrix);
  // Rewrites the layout file just when the type change moved the footer. The value in s is the
  // height before the click, as clickPrinterType works on a copy.
  if (after.footer != s.footer) setFooterHeight(after.footer);
}

// Takes over what was typed in a box, both when it loses focus and when run finds the focus still
// in it. A top margin is stored just for the printer type in force: Text1 for type 1, Text2
// otherwise; typing in the other one writes nothing.
void PrintDialog::leave(QLineEdit* box) {
  vars::Registry& g = rt_.g();
  // Left as it was shown: nothing typed, nothing written.
  const QVariant shown = box->property("kvqcShown");
  if (shown.isValid() && shown.toInt() == boxNumber(box)) return;
  // A question about another's value names this box, not the next one.
  const WritingAt named(box);
  PrinterSettings s = settings();
  if (box == 빈양식매수) {
    g.set(QStringLiteral("빈양식인쇄매수"), boxNumber(box));
  } else if (box == Text1) {
    if (s.type == 1) {
      s.t1 = boxNumber(box);
      store(s, QStringLiteral("t1_margin"), shown);
      box->setText(QString::number(settings().t1));  // the file's, after the answer
    }
  } else if (box == Text2) {
    if (s.type != 1) {
      s.t2 = boxNumber(box);
      store(s, QStringLiteral("t2_margin"), shown);
      box->setText(QString::number(settings().t2));
    }
  } else if (box == Text4) {
    setFooterHeight(boxNumber(box), shown);
  } else if (box == Text3) {
    g.set("HOR_MARGIN", boxNumber(box));
    goSettingsRow();
    enterTyped(QStringLiteral("prtmodel"), num::str(boxNumber(box), 5, 0), shown);
    const int held = int(num::val(settingsArea().get(QStringLiteral("prtmodel")).toString()));
    // Set a second time because the row may hold another value than the one typed once the entry
    // has been answered; the public and the box then follow the row.
    g.set("HOR_MARGIN", held);
    box->setText(QString::number(held));
  }
}

bool PrintDialog::eventFilter(QObject* watched, QEvent* event) {
  // What a box shows as the person comes to it is the base of what is typed there.
  if (event->type() == QEvent::FocusIn)
    if (auto* e = qobject_cast<QLineEdit*>(watched)) e->setProperty("kvqcShown", boxNumber(e));
  if (event->type() == QEvent::FocusOut)
    if (auto* e = qobject_cast<QLineEdit*>(watched)) leave(e);
  // Focus events are looked at but passed on, so the boxes still handle them as usual.
  return QDialog::eventFilter(watched, event);
}

// Makes format n the current one and sets print_ok, which run checks before printing. The buttons
// share no group, so the loop ticks one and clears the others itself; the colours show which
// formats have a layout for this form.
void PrintDialog::chooseFormat(int n) {
  vars::Registry& g = rt_.g();
  g.set(QStringLiteral("인쇄양식"), n);
  g.set("print_ok", 1);
  bool chosenHasLayout = false;
  for (int i = 0; i < 양식.size(); ++i) {
    const bool has = !report::findLayout(layoutsFolder(rt_), i + 1, fin_).isEmpty();
    if (i + 1 == n) chosenHasLayout = has;
    양식[i]->setChecked(i + 1 == n);
    양식[i]->setStyleSheet(!has ? QString()
                           : i == 0 ? QStringLiteral("color: red;")
                                    : QStringLiteral("background: blue; color: white;"));
  }
  if (!chosenHasLayout) {
    ui::message(QStringLiteral("%1번 양식에는 해당 인쇄양식이 없습니다!").arg(n), QStringLiteral("인쇄"), ui::Icon::Warning);
    g.set("print_ok", 0);
  }
}

// Mode 1 prints and mode 2 previews. It publishes the choices, picks the printer and closes the
// dialog as accepted; when print_ok is 0 it warns and leaves the dialog open.
void PrintDialog::run(int mode) {
  vars::Registry& g = rt_.g();
  // A box still holding the focus counts as left.
  if (auto* e = qobject_cast<QLineEdit*>(focusWidget())) leave(e);
  if (int(g.number("print_ok")) == 0) {
    ui::message(QStringLiteral("해당양식은 인쇄가 안됩니다!"), QStringLiteral("인쇄"), ui::Icon::Warning);
    return;
  }
  const int blanks = boxNumber(빈양식매수);
  g.set(QStringLiteral("빈양식인쇄매수"), blanks);
  // A blank-form count above 0 takes the place of the copies: 3 blanks give P_COPY 3 whatever the
  // copies box says. With no blanks, a copies box reading 0 still gives 1.
  g.set("P_COPY", blanks > 0 ? blanks : qMax(1, int(num::val(인쇄매수->currentText()))));
  QString a = text::alltrim(몇번부터->currentText()), b = text::alltrim(몇번까지->currentText());
  // A range entered backwards is turned round, so SS_DOCU does not come after LL_DOCU in the order
  // of text::compare.
  if (text::compare(a, b) > 0) std::swap(a, b);
  g.set("SS_DOCU", a);
  g.set("LL_DOCU", b);

  const int format = int(g.number(QStringLiteral("인쇄양식")));
  const int variant = g.exists(QStringLiteral("h_양식")) ? int(g.number(QStringLiteral("h_양식"))) : 0;
  // The form's own printers honour a PDF target too (kvqc --print).
  g.declare(QStringLiteral("prt_pdf"), pdf_);
  if (fin_ == "GONGJUNG" && runPrinters().contains("GONGJUNG")) {
    runPrinters()["GONGJUNG"](rt_, mode);
  } else if (fin_ == "HJBHAP" && variant >= 1 && variant <= 3 && (mode == 1 || format == 1) &&
             runPrinters().contains("HJBHAP")) {
    // The variant picks the name put in finame: variant 2 gives HJBHAP1. The same registered
    // printer serves all three and can tell them apart by that public. A preview in format 2 or 3
    // does not come here but goes on to prt_docu.
    static const char* names[] = {"HJBHAP", "HJBHAP1", "HJBHAP2"};
    g.set("finame", QString::fromLatin1(names[variant - 1]));
    runPrinters()["HJBHAP"](rt_, mode);
  } else if (!pdf_.isEmpty()) {
    prt_docu(rt_, PrintTarget::Pdf, pdf_);
  } else {
    prt_docu(rt_, mode == 1 ? PrintTarget::Printer : PrintTarget::Preview);
  }
  rt_.session().select(1);
  accept();
}

}  // namespace shell
