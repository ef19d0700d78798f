/*
 * Drives the window where control-chart rows are generated or edited, turned into statistics,
 * drawn and handed over to the stored rows. Entries typed on the right go into a work area and the
 * public variables, and calculations read them back from those variables rather than from the
 * boxes. The rows being worked on live in the copy area; a redraw computes the statistics from
 * them, then draws points and limits with that result, then refills the list, and this order
 * matters because each step uses what the one before wrote. A press on the drawing turns a
 * position into a row and a value, rewrites that row and redraws.
 */
#include "plant/charts/workbench_form.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTableWidget>
#include <cmath>

#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "plant/charts/chartprint.h"
#include "plant/charts/row_grid.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace charts {

namespace {

// Name of the logical field that tells made-up readings from measured ones. Hand-over copies the
// rows carrying it, and the rows it deletes from storage carry it too, so losing the flag would
// mix the two kinds.
const QString kGenerated = QStringLiteral("GENERATED");
// The window, and the column of entries and buttons right of the chart.
constexpr int kWidth = 1065, kHeight = 800, kPanel = 810;

QString kindCaption(int kind) {
  switch (kind) {
    case kSlump: return QStringLiteral("슬럼프 관리도");
    case kAir: return QStringLiteral("공기량 관리도");
    case kFineness: return QStringLiteral("조립율 관리도");
    case kStrength: return QStringLiteral("압축강도관리도");
    default: return QString();
  }
}

QString groupCaption(Family family, int nnum2) {
  // The number counts from 1, so 6 reads the sixth caption. The empty fifth slot is never read,
  // since 5 is answered separately by family, but it has to stay or 6 and 7 would slip to the
  // wrong captions.
  static const char* const captions[] = {"발현율", "규격별", "골재별", "슬럼프별", "", "골재강도별", "강  도  별"};
  if (nnum2 == 5) return family == Family::Xrs ? QStringLiteral("골재/스럼프별") : QStringLiteral("골재/슬럼프별");
  if (nnum2 < 1 || nnum2 > 7) return QString();
  return QString::fromUtf8(captions[nnum2 - 1]);
}

// An area without the field counts as holding measured rows; the position test comes first so that
// the field is not read where it does not exist.
bool generatedRow(const xb::WorkArea& a) { return a.fieldPos(kGenerated) && a.get(kGenerated).toBool(); }

// A row's readings and value as the workbench made them: no measurement.
QList<QPair<QString, xb::Value>> generatedValues(const BenchRow& r) {
  // Used both for newly generated rows and for a point moved by hand, so that the readings and the
  // flag are written together.
  return {{"SS281", r.ss281}, {"SS282", r.ss282}, {"SS283", r.ss283}, {"XXAVE", r.xxave}, {kGenerated, true}};
}

// Writes to the current record, so the caller has to position the area first.
void writeGenerated(xb::WorkArea& copy, const BenchRow& r) { copy.replaceFields(generatedValues(r)); }

// A public set, declared first when the chart screen does not declare it.
void put(vars::Registry& g, const QString& name, const QVariant& v) {
  if (g.exists(name))
    g.set(name, v);
  else
    g.declare(name, v);
}

QString shown(double v, int decimals = 3) { return num::shortest(num::round(v, decimals)); }
// A statistic that could not be computed leaves its box empty instead of showing 0.
QString shown(const std::optional<double>& v, int decimals = 3) { return v ? shown(*v, decimals) : QString(); }

// The entry fields: caption, object name, GRAVE field.
struct Entry {
  const char* caption;
  int box;  // index into Text
  const char* field;
};
// This one table drives the captions, the loading and the saving of the entries. Box numbers count
// from 0 while the object names count from 1, so box 12 is the widget named Text13. The order here
// is the order on the screen.
const Entry kEntries[] = {{"규 격 명", 0, "GO_GGY"}, {"평 균 값", 1, "XAVE"},  {"변동계수", 2, "BBN"},
                          {"데이타수", 3, "XCNT"},   {"시험번호", 4, "DOCUNO"}, {"관리상한", 12, "G_UUU"},
                          {"관리하한", 13, "G_LLL"}};

}  // namespace

// The drawing surface: the whole window, under its controls.
class BenchCanvas : public QWidget {
 public:
  // The canvas covers the whole window, so it lets mouse events through; a press is read by its
  // position and not by the canvas.
  explicit BenchCanvas(Workbench& w) : QWidget(&w), w_(w) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  // Paints from the workbench's drawing, press mark and message without computing anything, so
  // whoever changes one of these has to call update on the canvas. Later items cover earlier ones:
  // the message comes last.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0));
    const BenchDrawing& d = w_.drawing_;
    for (const DrawnLine& l : d.lines) {
      p.setPen(l.colour);
      p.drawLine(l.line);
    }
    p.setPen(benchColours::bar);
    for (const QRectF& r : d.bars) p.drawRect(r);
    QFont f = p.font();
    f.setPointSize(8);
    p.setFont(f);
    for (const DrawnText& t : d.labels) {
      const QRectF box(t.at, QSizeF(40, 14));
      // An exact match on the height: number labels standing at 160 get a grey patch of 20 by 14
      // pixels, the box of 40 less 20. Labels of that colour at any other height get none.
      if (t.colour == benchColours::number && t.at.y() == 160) p.fillRect(box.adjusted(0, 0, -20, 0), QColor(162, 162, 162));
      p.setPen(t.colour);
      // drawText takes the baseline, so the text is set 10 below the label's place. The tests'
      // textBox counts with the same 10 and the same 8-point size.
      p.drawText(t.at + QPointF(0, 10), t.text);
    }
    for (const Circle& c : d.circles) {
      p.setPen(c.colour);
      p.drawEllipse(c.at, c.radius, c.radius);
    }
    if (w_.pressMark_) {
      p.setPen(benchColours::press);
      p.drawEllipse(*w_.pressMark_, 3, 3);
    }
    if (!w_.message_.isEmpty()) {
      // Where the histogram stands, the one free place beside the list: the
      // character row and column of old fall on the list.
      const QFontMetrics m(p.font());
      const QPointF at = w_.histogramArea().topLeft() + QPointF(0, m.ascent());
      p.setPen(benchColours::message);
      p.drawText(at, w_.message_);
      p.drawText(at + QPointF(0, m.height()), kPressEnter);
    }
  }

 private:
  Workbench& w_;
};

// Expects the copy area to be open already, since filling the list uses it without a test, whereas
// a missing entries area just leaves the boxes blank. Entries and list are filled at the end
// because they need the boxes and the grid to exist.
Workbench::Workbench(shell::Runtime& rt, Family family, QWidget* parent)
    : QDialog(parent), rt_(rt), family_(family) {
  setObjectName(family == Family::Xrs ? QStringLiteral("ga_xrs") : QStringLiteral("GA_XRS1"));
  // Both workbenches bear the X-Rs one's caption rather than "Form1".
  setWindowTitle(QStringLiteral("관리도작업"));
  setModal(false);
  canvas_ = new BenchCanvas(*this);
  canvas_->setGeometry(0, 0, kWidth, kHeight);
  canvas_->lower();
  auto white = [](QLabel* l) { l->setStyleSheet(QStringLiteral("color: white;")); };

  vars::Registry& g = rt_.g();
  const int k = kind();
  // The number of decimals that decimals() reads back later: two for the fineness modulus, one for
  // the other kinds.
  put(g, QStringLiteral("J"), k == kFineness ? 2 : 1);
  // With no header area, or one standing past its end, the grouping is 0 and its caption stays
  // empty.
  const int nnum2 = rt_.session().area(1) && !rt_.session().area(1)->eof()
                        ? int(rt_.session().area(1)->get("NNUM2").toDouble())
                        : 0;
  put(g, QStringLiteral("NUM2"), nnum2);
  // Counts the presses of the hand-over button. Starting from 0 here lets the first press in a
  // newly built window write the rows.
  put(g, QStringLiteral("LABEL_CHK"), 0);
  if (family_ == Family::Xr && nnum2 == 7)
    put(g, QStringLiteral("TYPE_CHK"), QStringLiteral("SUBSTR(ALLTRIM(G),4,3)=ALLTRIM(GGY)"));
  Label1 = new QLabel(kindCaption(k), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(kPanel, 10, 120, 24);
  Label2 = new QLabel(groupCaption(family_, nnum2), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setGeometry(kPanel + 125, 10, kWidth - 10 - kPanel - 125, 24);
  white(Label1);
  white(Label2);
  notice = new QLabel(kGeneratedNotice, this);
  notice->setObjectName(QStringLiteral("notice"));
  notice->setGeometry(kPanel, 36, kWidth - 10 - kPanel, 24);
  notice->setStyleSheet(QStringLiteral("color: rgb(255, 255, 0); font-weight: bold;"));

  // All eighteen boxes are made before any is placed, because the tables below address them by
  // number and not in ascending order.
  for (int i = 0; i < 18; ++i) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text%1").arg(i + 1));
    Text << box;
  }
  // One column right of the chart: entries, results, the marking range and
  // the buttons, all within the window.
  int y = 66;
  // Each call uses up one row of 25 pixels by moving y on, so the order of the calls is the order
  // on the screen: the first box stands at 66, the second at 91. An empty caption gives a box
  // without a label.
  auto place = [&](const QString& caption, int box, int width = kWidth - 10 - kPanel - 100, int captionWidth = 100) {
    if (!caption.isEmpty()) {
      auto* l = new QLabel(caption, this);
      l->setGeometry(kPanel, y, captionWidth, 22);
      white(l);
    }
    Text[box]->setGeometry(kPanel + captionWidth, y, width, 22);
    y += 25;
  };
  for (const Entry& e : kEntries) place(QString::fromUtf8(e.caption), e.box);
  y += 10;
  const struct {
    const char* caption;
    int box;
  } results[] = {{"C.L", 5},       {"U.C.L", 6},    {"L.C.L", 7},    {"표준편차", 8}, {"변동계수", 9},
                 {"공정능력", 10}, {"", 11},        {"할증계수", 14}, {"구간수", 15}};
  // The grade on the row under the index: the two do not fit side by side.
  for (const auto& r : results) place(QString::fromUtf8(r.caption), r.box);
  y += 10;
  // The marking range's captions are the longest: their boxes take "999.9".
  place(QStringLiteral("수정할 DATA(이상)"), 16, 80, 130);
  place(QStringLiteral("수정할 DATA(미만)"), 17, 80, 130);
  // Worked out: 66 + 7 x 25 + 10 + 9 x 25 + 10 + 2 x 25 = 536, and 14 more gives 550. The fifth
  // button, on the third row, then ends at 550 + 68 + 28 = 646. A new entry or result row pushes
  // the buttons down by 25.
  const int buttonsTop = y + 14;
  // The library's "999.9": up to three whole digits, one place, none of
  // them required, so that "12.5" is confirmed with Enter as it stands.
  for (QLineEdit* box : {Text[16], Text[17]})
    box->setValidator(new frame::MaskValidator(QStringLiteral("999.9"), box));
  Text[17]->setToolTip(
      QStringLiteral("여기를 더블클릭 하거나 데이타를 입력하고 엔터를 치면 해당 데이타가 표시 됩니다!!!"));
  // The filter catches the double click on this box; on the document number's box it catches the
  // focus coming in.
  Text[17]->installEventFilter(this);
  Text[4]->installEventFilter(this);

  for (const Entry& e : kEntries) {
    QLineEdit* box = Text[e.box];
    connect(box, &QLineEdit::editingFinished, this, [this, e] { saveEntry(e.box); });
  }
  connect(Text[15], &QLineEdit::editingFinished, this, [this] {
    // Leaving the box ends here too, even if nothing was typed. A text set by code clears the
    // modified flag, so a computed count is not mistaken for a typed one. The flag is cleared by
    // hand below so that one typed count is taken once.
    if (!Text[15]->isModified()) return;
    Text[15]->setModified(false);
    typeClassCount(Text[15]->text());
  });
  connect(Text[17], &QLineEdit::returnPressed, this, [this] { markRange(); });

  Grid1 = makeRowGrid(this);
  Grid1->setGeometry(10, 190, 500, 580);
  connect(Grid1, &QTableWidget::cellChanged, this, &Workbench::gridEdited);

  // Places a button by its index: even ones left, odd ones right. The width is (1065 - 10 - 810 -
  // 6) / 2 = 119, so index 3 stands at x 810 + 125 = 935, one row of 34 below the top.
  auto button = [this, buttonsTop](const char* caption, const char* tip, int i) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    if (*tip) b->setToolTip(QString::fromUtf8(tip));
    // Two a row, under the marking range.
    const int width = (kWidth - 10 - kPanel - 6) / 2;
    b->setGeometry(kPanel + (i % 2) * (width + 6), buttonsTop + (i / 2) * 34, width, 28);
    // In a dialog, Enter inside an entry box would otherwise click an auto-default button; here
    // Enter has to confirm the box alone.
    b->setAutoDefault(false);
    return b;
  };
  makeButton = button("데이타만듬", "관리도 데이타를 신규로 작성 합니다.!!!", 0);
  showButton = button("그래프표시", family_ == Family::Xrs ? "관리도 데이타를 신규로 작성 합니다.!!!" : "", 1);
  handOverButton = button("데이타넘김", "확정된 데이타를 인쇄할 관리도에 저장 합니다.!!!", 2);
  removeButton = button("데이타삭제", "확정된 데이타를 삭제  합니다.!!!", 3);
  finishButton = button("종  료", "", 4);
  connect(makeButton, &QPushButton::clicked, this, [this] { 데이타만듬(); });
  connect(showButton, &QPushButton::clicked, this, [this] { 그래프표시(); });
  connect(handOverButton, &QPushButton::clicked, this, [this] { 데이타넘김(); });
  connect(removeButton, &QPushButton::clicked, this, [this] { 데이타삭제(); });
  connect(finishButton, &QPushButton::clicked, this, [this] { 종료(); });
  // Closing hides the window and leaves the object to its owner.
  setAttribute(Qt::WA_DeleteOnClose, false);

  // The drawing and its controls fill the form's 1065 x 800 and nothing
  // scrolls: a press on the drawing is read where it falls.
  content_ = new QWidget;
  content_->setFixedSize(kWidth, kHeight);
  for (QObject* o : children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) {
      const QRect at = w->geometry();
      w->setParent(content_);
      w->setGeometry(at);
    }
  content_->installEventFilter(this);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(content_);
  setFixedSize(kWidth, kHeight);
  fillEntries();
  fillGrid();
  // The list as wide as its columns; the histogram stands to its right.
  Grid1->resize(rowGridWidth(*Grid1), Grid1->height());
}

// Keeps the right edge of the standard area and moves the left one to 12 pixels past the list if
// the list reaches further. For an area from 560 to 810 and a list whose right edge is 575, it
// starts at 587 and is 223 wide. The list has to have its final width before this is asked.
QRectF Workbench::histogramArea() const {
  const QRectF a = bench::histoArea;
  const double left = std::max(a.left(), double(Grid1->geometry().right() + 12));
  return QRectF(left, a.top(), a.right() - left, a.height());
}

// Kind, decimals and coefficients are read from the public variables at each call, so a value
// changed elsewhere counts from the next redraw. Undeclared ones fall back to strength, one
// decimal and a coefficient of 0.
int Workbench::kind() const { return rt_.g().exists("NUM") ? int(rt_.g().number("NUM")) : kStrength; }
int Workbench::decimals() const { return rt_.g().exists("J") ? int(rt_.g().number("J")) : 1; }
double Workbench::gesu(const char* name) const {
  const QString n = QString::fromUtf8(name);
  return rt_.g().exists(n) ? rt_.g().number(n) : 0;
}

void Workbench::fillEntries() {
  xb::WorkArea* grave = rt_.session().area(kGraveArea);
  if (!grave) return;
  grave->goTop();
  // The entries live in the first record, so an empty area gets one to read from and later to
  // write to.
  if (grave->eof()) grave->appendBlank();
  for (const Entry& e : kEntries) {
    const QVariant v = grave->get(QString::fromLatin1(e.field));
    // Text fields are trimmed of their padding; the others are read as numbers and shown in their
    // shortest form.
    Text[e.box]->setText(v.typeId() == QMetaType::QString ? v.toString().trimmed() : num::shortest(v.toDouble()));
  }
}

// What is typed stays in GRAVE for the next opening.
void Workbench::saveEntry(int box) {
  xb::WorkArea* grave = rt_.session().area(kGraveArea);
  vars::Registry& g = rt_.g();
  for (const Entry& e : kEntries) {
    if (e.box != box) continue;
    const QString field = QString::fromLatin1(e.field);
    const QString text = Text[box]->text();
    if (grave) {
      grave->goTop();
      if (grave->eof()) grave->appendBlank();
      // The designation and the document number are kept as text; the other entries are stored as
      // numbers. A new text entry in the table needs its box number here.
      if (box == 0 || box == 4)
        grave->replace(field, text);
      else
        grave->replace(field, num::val(text));
    }
    // The document number and the two limits are published at once, because entries() reads the
    // public variables and not the boxes.
    if (box == 4) put(g, QStringLiteral("DDOCUNO"), text.trimmed());
    if (box == 12) put(g, QStringLiteral("UUL"), num::val(text));
    if (box == 13) put(g, QStringLiteral("LLL"), num::val(text));
  }
}

// Saving a box publishes just the document number and the limits; this also publishes mean, count,
// variation and designation. It has to run before entries() is used for a calculation, or that
// would work with older values.
void Workbench::takeEntries() {
  for (const Entry& e : kEntries) saveEntry(e.box);
  vars::Registry& g = rt_.g();
  put(g, QStringLiteral("UUL"), num::val(Text[12]->text()));
  put(g, QStringLiteral("LLL"), num::val(Text[13]->text()));
  put(g, QStringLiteral("DDOCUNO"), Text[4]->text().trimmed());
  put(g, QStringLiteral("X1AVE"), num::val(Text[1]->text()));
  put(g, QStringLiteral("X1CNT"), num::val(Text[3]->text()));
  put(g, QStringLiteral("BN"), num::val(Text[2]->text()));
  put(g, QStringLiteral("GO_GGY"), Text[0]->text());
}

// Collects the entries from the public variables. One that is undeclared, or holds a logical
// value, counts as 0 or as empty text, and the checks on the entries then decide whether to go on.
// The count loses any fraction: 16.9 becomes 16.
BenchEntries Workbench::entries() const {
  vars::Registry& g = rt_.g();
  auto number = [&g](const char* n) {
    const QString name = QString::fromUtf8(n);
    if (!g.exists(name)) return 0.0;
    const QVariant v = g.get(name);
    return v.typeId() == QMetaType::Bool ? 0.0 : v.toDouble();
  };
  auto textOf = [&g](const char* n) {
    const QString name = QString::fromUtf8(n);
    if (!g.exists(name)) return QString();
    const QVariant v = g.get(name);
    return v.typeId() == QMetaType::Bool ? QString() : v.toString();
  };
  BenchEntries e;
  e.uul = number("UUL");
  e.lll = number("LLL");
  e.mean = number("X1AVE");
  e.cv = number("BN");
  e.count = int(number("X1CNT"));
  e.gesu1 = number("계수1");
  e.designation = textOf("GO_GGY");
  e.docuno = textOf("DDOCUNO");
  return e;
}

void Workbench::fillGrid() {
  // Filling the cells fires the same signal as typing in them. While this is set, gridEdited
  // returns at once, so nothing is written back to the copy area.
  filling_ = true;
  xb::WorkArea& copy = *rt_.session().area(kCopyArea);
  fillRowGrid(*Grid1, copy, [](int) { return true; });
  bool generated = false;
  // One generated row among the live ones is enough to show the notice. The loop moves the area's
  // record pointer, so callers cannot count on its position afterwards.
  for (int r : copy.liveRecnos()) {
    copy.go(r);
    generated = generated || generatedRow(copy);
  }
  notice->setVisible(generated);
  filling_ = false;
}

void Workbench::gridEdited(int row, int column) {
  if (filling_) return;
  xb::WorkArea& copy = *rt_.session().area(kCopyArea);
  // The record number is kept in the first cell's user data; the position in the list is not a
  // record number.
  copy.go(Grid1->item(row, 0)->data(Qt::UserRole).toInt());
  const QString text = Grid1->item(row, column)->text().trimmed();
  // Has to follow the list's columns one for one, as the column number picks the field; the tests
  // on 1, 2 and 3 below pick how its text is converted. A typed value is stored without a redraw.
  // A typed XXAVE lasts until the next drawing, which works it out again from the three readings.
  static const char* const fields[] = {"NO", "DOCUNO", "TDATE", "G", "SS281", "SS282", "SS283", "XXAVE"};
  const QString field = QString::fromLatin1(fields[column]);
  if (column == 1 || column == 3)
    copy.replace(field, text);
  else if (column == 2)
    copy.replace(field, QDate::fromString(text, QStringLiteral("yyyy.MM.dd")));
  else
    copy.replace(field, num::val(text));
}

std::vector<BenchRow> Workbench::rows() const {
  xb::WorkArea& copy = *rt_.session().area(kCopyArea);
  std::vector<BenchRow> out;
  for (int r : copy.liveRecnos()) {
    copy.go(r);
    out.push_back({copy.get("SS281").toDouble(), copy.get("SS282").toDouble(), copy.get("SS283").toDouble(),
                   copy.get("XXAVE").toDouble()});
  }
  return out;
}

// Returns true when there is a problem, so that callers can stop on it. It sets the message the
// canvas paints and moves the focus to the box at fault; a missing coefficient has no box of its
// own and leads to the document number.
bool Workbench::tell(const std::optional<EntryProblem>& p) {
  if (!p) return false;
  message_ = p->message;
  QLineEdit* box = Text[4];
  switch (p->focus) {
    case EntryField::Lower: box = Text[13]; break;
    case EntryField::Mean: box = Text[1]; break;
    case EntryField::Count: box = Text[3]; break;
    case EntryField::Cv: box = Text[2]; break;
    case EntryField::Designation: box = Text[0]; break;
    case EntryField::Docuno:
    case EntryField::Gesu1: box = Text[4]; break;
  }
  box->setFocus(Qt::OtherFocusReason);
  canvas_->update();
  return true;
}

// Replaces the whole working list with generated rows. The check comes before the areas are
// emptied, so refused entries cost the drawing but not the rows.
void Workbench::데이타만듬() {
  takeEntries();
  drawing_ = {};
  pressMark_.reset();
  message_.clear();
  // Nothing is generated from entries the drawing would refuse.
  if (tell(generationCheck(family_, entries()))) return;
  vars::Registry& g = rt_.g();
  const BenchEntries e = entries();
  GenerationInput in;
  in.family = family_;
  in.kind = kind();
  in.j = decimals();
  in.mean = e.mean;
  in.cv = e.cv;
  in.count = e.count;
  in.gesu1 = e.gesu1;
  const Generation gen = generate(in, uniform);
  xb::Session& s = rt_.session();
  xb::WorkArea& rave = *s.area(kRaveArea);
  rave.zap();
  for (size_t i = 0; i < gen.deviations.size(); ++i) {
    QList<QPair<QString, xb::Value>> values{{"RR", gen.deviations[i]}};
    // The first deviation's record also carries the entered values; the following ones hold a
    // deviation alone.
    if (i == 0) values << qMakePair(QStringLiteral("XAVE"), xb::Value(e.mean))
                       << qMakePair(QStringLiteral("XCNT"), xb::Value(double(e.count)))
                       << qMakePair(QStringLiteral("DOCUNO"), xb::Value(e.docuno))
                       << qMakePair(QStringLiteral("BBN"), xb::Value(e.cv));
    rave.appendRow(rave.rowWith(values));
  }
  xb::WorkArea& copy = *s.area(kCopyArea);
  // Measured rows leave the working list as well; those in the stored rows are not touched here.
  copy.zap();
  const QDate start = g.exists("START_DATE") ? g.get("START_DATE").toDate() : QDate();
  for (const BenchRow& r : gen.rows) {
    // The number is 0 for now; drawing the chart numbers the rows from 1.
    QList<QPair<QString, xb::Value>> values{{"NO", 0.0}, {"DOCUNO", e.docuno}, {"TDATE", start}, {"G", e.designation}};
    values += generatedValues(r);
    copy.appendRow(copy.rowWith(values));
  }
  redraw(true);
  Grid1->setFocus(Qt::OtherFocusReason);
}

// The statistics come first because the drawing uses them, and the list last because both write
// values it shows. With recount set, a class count typed by hand is dropped.
void Workbench::redraw(bool recount) {
  히스토데이타(recount);
  관리도그래프작성();
  fillGrid();
}

// Draws the rows already in the list, with the entries as they now stand; nothing is generated.
void Workbench::그래프표시() {
  takeEntries();
  redraw(true);
}

void Workbench::typeClassCount(const QString& text) {
  const int n = int(num::val(text));
  // A count the class table cannot hold is not taken.
  if (!classCountAccepted(n)) {
    Text[15]->setText(QString::number(stats_.s.classes));
    return;
  }
  // Stands through redraw(false) alone. A redraw with recount, such as after a press or a marking,
  // sets it back to 0, which means no typed count.
  typedClasses_ = n;
  redraw(false);
}

// The range itself is read from its two boxes while the chart is drawn, so redrawing is all it
// takes.
void Workbench::markRange() { redraw(true); }

bool Workbench::eventFilter(QObject* watched, QEvent* e) {
  if (watched == Text[17] && e->type() == QEvent::MouseButtonDblClick) {
    markRange();
    // The double click is used up here, so the box does not also select the word under the
    // pointer.
    return true;
  }
  if (watched == content_ && e->type() == QEvent::MouseButtonPress)
    pressAt(static_cast<QMouseEvent*>(e)->position());
  // Coming into the box shows the document number as the public variable holds it now, in case it
  // was set from somewhere else.
  if (watched == Text[4] && e->type() == QEvent::FocusIn && rt_.g().exists("DDOCUNO"))
    Text[4]->setText(rt_.g().text("DDOCUNO").trimmed());
  return QDialog::eventFilter(watched, e);
}

void Workbench::히스토데이타(bool recount) {
  xb::Session& s = rt_.session();
  xb::WorkArea& copy = *s.area(kCopyArea);
  const std::vector<BenchRow> r = rows();
  vars::Registry& g = rt_.g();
  put(g, QStringLiteral("CNT1"), int(r.size()));
  // Without rows just the row count is published; the other figures stay as the last run left
  // them.
  if (r.empty()) return;
  if (recount) typedClasses_ = 0;
  BenchStatsInput in;
  in.family = family_;
  in.kind = kind();
  in.j = decimals();
  in.gesu1 = gesu("계수1");
  in.gesu2 = gesu("계수2");
  in.uul = entries().uul;
  in.lll = entries().lll;
  in.classes = typedClasses_;
  // Index and grade are put aside first, because the next assignment replaces the whole result.
  const std::optional<double> lastCp = stats_.s.cp;
  const QString lastGrade = stats_.s.grade;
  stats_ = benchStats(in, r);
  // Without a limit the index of the last run stands.
  if (!stats_.s.limitsGiven) {
    stats_.s.cp = lastCp;
    stats_.s.grade = lastGrade;
  }
  const std::vector<int> recs = copy.liveRecnos();
  // Ranges and records pair up by position: rows() went through the same live records in the same
  // order. Adding or deleting a record in between would give rows the wrong range.
  for (size_t i = 0; i < recs.size(); ++i) {
    copy.go(recs[i]);
    copy.replace("RR", stats_.ranges[i]);
  }
  xb::WorkArea& classes = *s.area(kClassArea);
  classes.zap();
  for (int c : stats_.s.counts) classes.appendRow(classes.rowWith({{"NO", double(c)}}));
  const Stats& st = stats_.s;
  put(g, QStringLiteral("MAX_VAL"), st.max);
  put(g, QStringLiteral("MIN_VAL"), st.min);
  put(g, QStringLiteral("AVR_VAL"), st.avr);
  put(g, QStringLiteral("STD_VAL"), st.std);
  put(g, QStringLiteral("RSUM_VAL"), st.rsum);
  // A figure that could not be computed is published as empty text, which a reader can tell from a
  // true 0; it must be tested for before being used as a number.
  put(g, QStringLiteral("RAVR_VAL"), st.ravr ? QVariant(*st.ravr) : QVariant(QString()));
  put(g, QStringLiteral("UCL"), st.ucl ? QVariant(*st.ucl) : QVariant(QString()));
  put(g, QStringLiteral("LCL"), st.lcl ? QVariant(*st.lcl) : QVariant(QString()));
  put(g, QStringLiteral("R_UCL"), st.rucl ? QVariant(*st.rucl) : QVariant(QString()));
  put(g, QStringLiteral("구간수"), st.classes);
  put(g, QStringLiteral("계급폭"), st.width ? QVariant(*st.width) : QVariant(QString()));
  put(g, QStringLiteral("MIN_GUGAN"), st.origin ? QVariant(*st.origin) : QVariant(QString()));
  put(g, QStringLiteral("데이타개수"), st.counted);
  put(g, QStringLiteral("MAX_DATA"), st.maxCount);
  put(g, QStringLiteral("CP"), st.cp ? QVariant(*st.cp) : QVariant(QString()));
  put(g, QStringLiteral("CCP"), st.grade);
  showResults();
  // After a typed count the box already shows what the person entered, so it is refreshed when the
  // count was worked out anew.
  if (recount) Text[15]->setText(QString::number(st.classes));
}

void Workbench::showResults() {
  const Stats& st = stats_.s;
  // Three decimals unless given: one for the variation, two for the index, four for the surcharge.
  // The limit boxes take the bench's shown limits, not the pair published as UCL and LCL.
  Text[5]->setText(shown(st.avr));
  Text[6]->setText(shown(stats_.shownUcl));
  Text[7]->setText(shown(stats_.shownLcl));
  Text[8]->setText(shown(st.std));
  Text[9]->setText(shown(stats_.cv, 1));
  Text[10]->setText(shown(st.cp, 2));
  Text[11]->setText(st.grade);
  Text[14]->setText(shown(stats_.surcharge, 4));
}

void Workbench::관리도그래프작성() {
  // Everything is cleared before the check, so refused entries leave a black surface with the
  // message and no scale, and a press then does nothing.
  drawing_ = {};
  scale_.reset();
  pressMark_.reset();
  message_.clear();
  canvas_->update();
  if (tell(chartCheck(entries()))) return;
  xb::WorkArea& copy = *rt_.session().area(kCopyArea);
  const std::vector<int> recs = copy.liveRecnos();
  std::vector<double> points;
  for (size_t k = 0; k < recs.size(); ++k) {
    copy.go(recs[k]);
    const BenchRow r{copy.get("SS281").toDouble(), copy.get("SS282").toDouble(), copy.get("SS283").toDouble(), 0};
    // The point is worked out from the readings, never from the stored value. Readings of 30, 30
    // and 0 give 30.0 on X-Rs, which averages the entered values, and 20.0 on X-R, which always
    // divides by three.
    const double v = chartPoint(family_, kind(), decimals(), r);
    copy.replace("XXAVE", v);
    // Numbering the live rows from 1 without gaps is what lets a press find its record by point
    // number.
    copy.replace("NO", double(k + 1));
    // The moving range to the point before: points 24, 26, 25, 27 give 2, 1, 2. It has to come
    // before the new point is added, while the last element is still the previous one. The first
    // row keeps the range the statistics wrote.
    if (family_ == Family::Xrs && k > 0) copy.replace("RR", std::fabs(points.back() - v));
    points.push_back(v);
  }
  if (recs.empty()) return;
  QVariantList data;
  for (double v : points) data << v;
  put(rt_.g(), QStringLiteral("XRS_DATA"), data);
  const double lo = num::val(Text[16]->text()), hi = num::val(Text[17]->text());
  drawing_ = benchDrawing(stats_.s, points, gesu("계수1"), kind(), lo, hi, histogramArea());
  // Set last, so a scale exists only when a chart was drawn with it.
  scale_ = chartScale(stats_.s);
  canvas_->update();
}

void Workbench::mousePressEvent(QMouseEvent* e) {
  pressAt(e->position());
  QDialog::mousePressEvent(e);
}

void Workbench::pressAt(QPointF at) {
  // Without a drawn chart there is no scale to read a point from.
  if (!scale_) return;
  const Press p = charts::pressAt(*scale_, at.x(), at.y());
  put(rt_.g(), QStringLiteral("REC_POS"), p.p);
  xb::WorkArea& copy = *rt_.session().area(kCopyArea);
  // Records count from 1, so 0 can stand for none found.
  int chosen = 0;
  for (int r : copy.liveRecnos()) {
    copy.go(r);
    // A press beside the points matches nothing, not even a row whose number is still 0.
    if (p.p > 0 && int(copy.get("NO").toDouble()) == p.p) {
      chosen = r;
      break;
    }
  }
  if (chosen) {
    const BenchRow row = editPoint(kind(), decimals(), p.v, uniform);
    copy.go(chosen);
    // A moved point is no measurement any more.
    writeGenerated(copy, row);
  }
  redraw(true);
  if (chosen)
    for (int r = 0; r < Grid1->rowCount(); ++r)
      if (Grid1->item(r, 0)->data(Qt::UserRole).toInt() == chosen) Grid1->setCurrentCell(r, 0);
  Grid1->setFocus(Qt::OtherFocusReason);
  // Set after the redraw, which clears the mark along with the old drawing.
  pressMark_ = at;
  canvas_->update();
}

void Workbench::데이타넘김() {
  vars::Registry& g = rt_.g();
  const QString docuno = g.exists("DDOCUNO") ? text::alltrim(g.text("DDOCUNO")) : QString();
  // Rows without a document number would belong to no chart.
  if (docuno.isEmpty()) {
    tell(EntryProblem{QStringLiteral("시험번호를 입력 하세요!!"), EntryField::Docuno});
    return;
  }
  // Counted after the check on the document number, so a refused press does not use up the first
  // one.
  const int presses = int(g.exists("LABEL_CHK") ? g.number("LABEL_CHK") : 0) + 1;
  put(g, QStringLiteral("LABEL_CHK"), presses);
  xb::Session& s = rt_.session();
  xb::WorkArea& header = *s.area(1);
  xb::WorkArea& stored = *s.area(kRowArea);
  // The header and rows are written on the first press alone; later presses in the same window
  // would otherwise append the same rows again.
  if (presses == 1) {
    const double ul = entries().uul, ll = entries().lll;
    const bool found =
        header.locate([&docuno](const xb::WorkArea& a) { return text::alltrim(a.get("DOCUNO").toString()) == docuno; });
    if (!found) header.appendBlank();
    // The number and limits the person typed on the workbench, handed over
    // by the button: one entry of the header's fields over what it held.
    QList<frame::EntryValue> values;
    // A found header keeps its number and gets new limits; a header just appended needs its number
    // as well. Either way the area stands on the right record here, placed by the search or by the
    // append.
    if (!found) values.push_back({QStringLiteral("DOCUNO"), docuno, header.get("DOCUNO")});
    values.push_back({QStringLiteral("LL"), ll, header.get("LL")});
    values.push_back({QStringLiteral("UL"), ul, header.get("UL")});
    frame::enterValues(*handOverButton, header, handOverButton->text(), values);
    // Only the document's generated rows are replaced; measured rows stay.
    if (family_ == Family::Xrs)
      for (int r : stored.liveRecnos()) {
        stored.go(r);
        if (text::alltrim(stored.get("DOCUNO").toString()) == docuno && generatedRow(stored)) stored.deleteRecord();
      }
    xb::WorkArea& copy = *s.area(kCopyArea);
    // The three stored fields that take the readings depend on the chart's kind, so the same copy
    // fields end up in different places for slump, air, fineness and strength.
    const QStringList into = kindFields(kind());
    const QString designation = g.exists("GO_GGY") ? g.text("GO_GGY") : QString();
    const QDate start = g.exists("GD1") ? g.get("GD1").toDate() : QDate();
    for (int r : copy.liveRecnos()) {
      copy.go(r);
      // The list's measured rows are the document's own and stored already.
      if (!generatedRow(copy)) continue;
      const double v[3] = {copy.get("SS281").toDouble(), copy.get("SS282").toDouble(), copy.get("SS283").toDouble()};
      stored.appendBlank();
      stored.replace("DOCUNO", docuno);
      stored.replace("G", designation);
      stored.replace("TDATE", start);
      for (int i = 0; i < 3; ++i) stored.replace(into[i], v[i]);
      stored.replace(kGenerated, true);
    }
    shell::reportCommit(rt_, 1, header.tableUpdate());
  }
  // Runs on later presses too, which commits the row area again without adding to it.
  shell::reportCommit(rt_, kRowArea, stored.tableUpdate());
  s.select(kCopyArea);
}

void Workbench::데이타삭제() {
  xb::WorkArea& rows = *rt_.session().area(kGeneratedArea);
  const int left = browseChartRows(this, rows, nullptr, onBrowse);
  const ui::Answer a = ui::show({QStringLiteral("삭제"), QStringLiteral("삭제하시겠습니까?"), ui::Icon::Question,
                                 ui::Buttons::YesNoCancel, ui::Answer::No});
  // Nothing is deleted without a clear yes and a record chosen in the list; No is the preselected
  // answer.
  if (a != ui::Answer::Yes || !left) return;
  rows.go(left);
  // Read before the loop moves the record pointer. One chosen row stands for its whole document:
  // all live rows with exactly this number are deleted.
  const QString docuno = rows.get("DOCUNO").toString();
  for (int r : rows.liveRecnos()) {
    rows.go(r);
    if (rows.get("DOCUNO").toString() == docuno) rows.deleteRecord();
  }
}

void Workbench::종료() {
  xb::WorkArea& header = *rt_.session().area(1);
  const QString docuno = rt_.g().exists("DDOCUNO") ? text::alltrim(rt_.g().text("DDOCUNO")) : QString();
  // Leaves the header on the document worked on here. If the search finds none, the area goes back
  // to this record, provided there was one.
  const int at = header.recno();
  if (!header.locate([&docuno](const xb::WorkArea& a) { return text::alltrim(a.get("DOCUNO").toString()) == docuno; }) &&
      at > 0)
    header.go(at);
  close();
}

}  // namespace charts
