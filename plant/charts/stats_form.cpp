/*
 * Runs the window of one chart document: its rows in a grid, the statistics boxes, the drawn
 * panels and the print buttons. The stored rows in kRowArea, the window's own row copy in
 * kCopyArea and the variables behind rt_.g() are shared by nearly every step. A typed cell goes
 * through gridEdited into both areas, and followFile brings the copy back in line with the file
 * before statistics or points are made. 히스토_데이타 turns the copy into stats_, 그래프작성 turns stats_ and
 * the copy into drawing_, and StatsCanvas paints that, so the two must run in this order. The
 * print buttons compute again before they open a dialog.
 */
#include "plant/charts/stats_form.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTableView>
#include <QTableWidget>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include "plant/charts/chartrows.h"
#include "plant/charts/print_dialogs.h"
#include "plant/charts/row_grid.h"
#include "plant/charts/sheet_print.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/model.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "shell/dataservices.h"
#include "shell/printsettings.h"
#include "shell/runtime.h"

namespace charts {

namespace {

// Indexed by grid column minus 4: columns 4, 5 and 6 hold the three readings of a row.
const char* const kValueFields[] = {"SS281", "SS282", "SS283"};

// A statistic that could not be computed becomes an empty string, which shown() passes through, so
// its box stays blank instead of reading 0.
QVariant blankOr(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(QString()); }

// Text and unset values pass unchanged; only numbers are rounded. With the default three places
// 25.9375 is shown as 25.938.
QString shown(const QVariant& v, int decimals = 3) {
  if (!v.isValid() || v.typeId() == QMetaType::QString) return v.toString();
  return num::shortest(num::round(v.toDouble(), decimals));
}

}  // namespace

// The drawing surface: the whole window, under its controls.
class StatsCanvas : public QWidget {
 public:
  // The canvas spans the whole window, so it lets the mouse through and never takes a click meant
  // for something else.
  explicit StatsCanvas(StatsWindow& w) : QWidget(&w), w_(w) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0));
    const Drawing& d = w_.drawing_;
    for (const DrawnLine& l : d.lines) {
      p.setPen(l.colour);
      p.drawLine(l.line);
    }
    p.setPen(QPen(colours::xLine, 1.5));
    for (const QPolygonF& poly : d.xPolyline) p.drawPolyline(poly);
    p.setPen(QPen(colours::rLine.lighter(250), 1.5));
    for (const QPolygonF& poly : d.rPolyline) p.drawPolyline(poly);
    p.setPen(colours::bar);
    for (const QRectF& r : d.bars) p.drawRect(r);
    QFont f = p.font();
    f.setPointSize(8);
    p.setFont(f);
    for (const DrawnText& t : d.labels) {
      // The mid colour is replaced by a lighter blue for text, which has to be read on the black
      // ground.
      p.setPen(t.colour == colours::mid ? QColor(120, 160, 255) : t.colour);
      // drawText takes the baseline of the text, while the label's point stands above it; hence
      // the shift of 10 down.
      p.drawText(t.at + QPointF(0, 10), t.text);
    }
    // Set when 그래프작성 refuses to draw. The drawing is empty then, so these two lines stand alone on
    // the surface.
    if (!w_.message_.isEmpty()) {
      p.setPen(QColor(0, 255, 0));  // DISPCOL
      p.drawText(QPointF(300, 70), w_.message_);
      p.drawText(QPointF(300, 90), QStringLiteral("ENTER 키를 치십시오"));
    }
  }

 private:
  StatsWindow& w_;
};

StatsWindow::StatsWindow(shell::Runtime& rt, Family family, QWidget* parent)
    : QDialog(parent), rt_(rt), family_(family) {
  setObjectName(family == Family::Xr ? QStringLiteral("관리도인쇄1") : QStringLiteral("관리도인쇄"));
  // Titled as the print dialogs it opens, not the base form's "Form1".
  setWindowTitle(QStringLiteral("관리도인쇄"));
  canvas_ = new StatsCanvas(*this);
  canvas_->setGeometry(0, 0, 1200, 900);
  // Below its siblings, or the filled black rectangle would cover the grid, boxes and buttons.
  canvas_->lower();

  Grid1 = makeRowGrid(this);
  Grid1->setGeometry(10, 262, 480, 628);
  connect(Grid1, &QTableWidget::cellChanged, this, &StatsWindow::gridEdited);
  // A move to another cell shows the rows again as the copy holds them (a
  // typed text as the number it was read as); the focus stays in the grid.
  connect(Grid1, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
    // fillGrid also moves the current cell while it rebuilds the rows, and an emptied grid reports
    // row -1; neither is a move by the user.
    if (filling_ || row < 0) return;
    followFile();
    fillGrid();
    // Setting the cell again would send currentCellChanged and run this handler a second time.
    const QSignalBlocker quiet(Grid1);
    Grid1->setCurrentCell(row, column);
    Grid1->setFocus();
  });

  const char* const captions[] = {"X 값  합:", "X값 평균:", "U C L:", "L C L:", "R 값  합:",
                                  "R값 평균:", "U C L:",    "계급수",  "계급폭", "데이타수",
                                  "표준편차",  "공정능력지수", "공정능력", "최대값", "최소값"};
  // Box i is Text[i] but carries the object name Text(i+1), so the class count is Text[7] and is
  // named Text8. Index 12 is wider because it holds the grade as text. The order of the captions
  // must match the values in showBoxes.
  for (int i = 0; i < 15; ++i) {
    auto* label = new QLabel(QString::fromUtf8(captions[i]), this);
    label->setGeometry(900, 10 + 26 * i, 90, 24);
    label->setStyleSheet(QStringLiteral("color: white;"));
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text%1").arg(i + 1));
    box->setGeometry(990, 10 + 26 * i, i == 12 ? 200 : 120, 24);
    Text << box;
  }
  connect(Text[7], &QLineEdit::editingFinished, this, [this] {
    // editingFinished also comes when the box merely loses the focus. The modified flag lets only
    // typed text through, and it is cleared first because the refusal message takes the focus and
    // could send the signal again.
    if (Text[7]->isModified()) {
      Text[7]->setModified(false);
      typeClassCount(Text[7]->text());
    }
  });

  // Places button i in two columns: i = 5 gives x = 900 + 148 = 1048 and y = 420 + 2 * 34 = 488.
  // Auto default is off so that Enter in a box does not press a button of the dialog.
  auto button = [this](const char* name, const char* caption, const char* tip, int i) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    if (*tip) b->setToolTip(QString::fromUtf8(tip));
    b->setGeometry(900 + (i % 2) * 148, 420 + (i / 2) * 34, 142, 30);
    b->setAutoDefault(false);
    return b;
  };
  Command5 = button("Command5", "자료 입력", "자료입력및 조회를 합니다.!!", 0);
  Command2 = button("Command2", "그래프표시", "자료입력및 조회를 합니다.!!", 1);
  Command4 = button("Command4", "그래프 인쇄", "관리도 그래프를 인쇄 합니다.!!", 2);
  Command8 = button("Command8", "히스토그래프인쇄", "관리도 그래프를 인쇄 합니다.!!", 3);
  Command6 = button("Command6", "자료 인쇄", "자료를 인쇄 합니다.!!", 4);
  Command1 = button("Command1", "자료 삭제", "자료입력및 조회를 합니다.!!", 5);
  Command3 = button("Command3", "종  료", "", 6);
  connect(Command5, &QPushButton::clicked, this, [this] { 자료입력(); });
  connect(Command2, &QPushButton::clicked, this, [this] { 그래프표시(); });
  connect(Command4, &QPushButton::clicked, this, [this] {
    // his_gra is 0 for the chart pages and 1 for the histogram. The statistics are made with
    // recount false, so a class count typed by the user holds for the print.
    rt_.g().set("his_gra", 0);
    히스토_데이타(false);
    그래프작성();
    openDialog(false);
  });
  connect(Command8, &QPushButton::clicked, this, [this] {
    rt_.g().set("his_gra", 1);
    히스토_데이타(false);
    if (rt_.session().area(10)->count() == 0) return;
    히스토그래프();
    openDialog(false);
  });
  connect(Command6, &QPushButton::clicked, this, [this] {
    히스토_데이타(false);
    그래프작성();
    xb::Session& s = rt_.session();
    // With no print rows filled there is no sheet to print, and no dialog opens.
    if (fillPrintRows(*s.area(kPrintArea), *s.area(kCopyArea), rt_.g().text("DDOCUNO")) == 0) return;
    openDialog(true);
  });
  connect(Command1, &QPushButton::clicked, this, [this] { 자료삭제(); });
  connect(Command3, &QPushButton::clicked, this, &QDialog::close);
  followFile();
  fillGrid();
  // The list as wide as its columns; the histogram stands to its right.
  Grid1->resize(rowGridWidth(*Grid1), Grid1->height());

  // The drawing and its controls are 1200 x 900: on a smaller screen they
  // scroll inside the window rather than being cut by its edge.
  auto* content = new QWidget;
  // Created without a parent, so the loop below does not meet it among the window's children; the
  // scroll area takes ownership of it in setWidget.
  content->setFixedSize(1200, 900);
  for (QObject* o : children())
    if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) {
      // A widget given a new parent is moved to its origin, so the place is kept here and set
      // again afterwards.
      const QRect at = w->geometry();
      w->setParent(content);
      w->setGeometry(at);
    }
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(content);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);
  resize(1200, 900);
}

// Measured from the grid's present right edge, so it is right only after the constructor has
// fitted the grid to its columns. The gap to the list is 12 and the right end is that of the
// panels.
QRectF StatsWindow::histogramArea() const {
  const double left = Grid1->geometry().right() + 12;
  return QRectF(left, Grid1->y(), geometry::right - left, Grid1->height());
}

// These three read the choices made on the chart screen and fall back to strength, one decimal and
// grouping 6 when the variable was never set.
int StatsWindow::kind() const { return rt_.g().exists("NUM") ? int(rt_.g().number("NUM")) : kStrength; }
int StatsWindow::decimals() const { return rt_.g().exists("J") ? int(rt_.g().number("J")) : 1; }
int StatsWindow::grouping() const { return rt_.g().exists("NUM1") ? int(rt_.g().number("NUM1")) : 6; }

void StatsWindow::fillGrid() {
  // Filling the cells sends cellChanged for each of them; the flag keeps gridEdited from taking
  // these as typed entries and writing them to the file.
  filling_ = true;
  // The development rate is computed from the strengths: not typed here.
  const bool editable = grouping() != 1;
  // A reading is also stored in the kind's field of the document's row: no more than it holds.
  fillRowGrid(*Grid1, *rt_.session().area(kCopyArea), [editable](int c) { return editable && c >= 2 && c <= 6; },
              rt_.session().area(kRowArea), kindFields(kind()));
  filling_ = false;
}

// An edit goes into the row copy and into the document's stored row of the
// same number, in the fields the preparation reads for the kind. It is judged
// against what the grid showed: a reading another workstation stored in the
// cell since is written over only when the user says so.
void StatsWindow::gridEdited(int row, int column) {
  if (filling_ || column < 2 || column > 6) return;
  xb::Session& s = rt_.session();
  xb::WorkArea& copy = *s.area(kCopyArea);
  xb::WorkArea& rows = *s.area(kRowArea);
  // The copy's record number is kept with the item in column 0. The grid row cannot stand in for
  // it, since deleted records leave gaps.
  copy.go(Grid1->item(row, 0)->data(Qt::UserRole).toInt());
  const QString text = Grid1->item(row, column)->text().trimmed();
  const int no = int(copy.get("NO").toDouble());
  const QString docuno = text::alltrim(copy.get("DOCUNO").toString());
  // Stays 0 when the document has no stored row with this number; the entry then goes into the
  // copy alone.
  int stored = 0;
  for (int r : rows.liveRecnos()) {
    rows.go(r);
    if (text::alltrim(rows.get("DOCUNO").toString()) == docuno && int(rows.get("NO").toDouble()) == no) {
      stored = r;
      break;
    }
  }
  QString field, mirror;
  xb::Value v;
  if (column == 2) {
    field = QStringLiteral("TDATE");
    v = QDate::fromString(text, QStringLiteral("yyyy.MM.dd"));
  } else if (column == 3) {
    field = QStringLiteral("G");
    v = text;
  } else {
    // Column 5, for example, gives SS282 and the second field of the kind, which for strength is
    // S282. Both hold the same reading and must be written together. The date and G columns have
    // no such twin and leave mirror empty.
    field = QString::fromLatin1(kValueFields[column - 4]);
    mirror = kindFields(kind())[column - 4];
    v = num::val(text);
  }
  // Taken before the copy is written: enterCell needs the value the user saw to notice a change
  // made elsewhere, and a refusal puts it back.
  const xb::Value shownValue = copy.get(field);
  // Selects the copy again on every way out, the early returns included.
  const auto done = qScopeGuard([&] { s.select(kCopyArea); });
  const int pos = stored ? rows.fieldPos(field) : 0;
  if (!pos) {
    copy.replace(field, v);
    return;
  }
  rows.go(stored);
  copy.replace(field, v);
  const frame::CellEntry entry =
      frame::enterCell(rt_, this, *Grid1, Grid1->model()->index(row, column), kRowArea, rows, pos, v, shownValue);
  if (entry == frame::CellEntry::Refused) {
    copy.replace(field, shownValue);
    fillGrid();
  }
  // Nothing was stored in either case, so the twin field, the mean and the range must not follow
  // the typed value.
  if (entry == frame::CellEntry::Gone || entry == frame::CellEntry::Refused) return;
  // The cell and the kind's field, which holds the same reading, follow the answer.
  const xb::Value now = rows.get(pos);
  if (const int m = mirror.isEmpty() ? 0 : rows.fieldPos(mirror)) {
    // A step of the reading as the file now holds it, whichever way the answer went.
    xb::StepWrites step;
    rows.replaceOver(m, now, rows.onDisk(m).value);
    shell::reportCommit(rt_, kRowArea, rows.tableUpdate());
  }
  // The typed value is compared as the field would hold it, so mere rounding to its width is no
  // difference. If the user let the other workstation's reading stand, the copy takes that reading
  // here.
  if (xb::compareValues(now, xb::fitValue(rows.field(pos), v)) != 0) copy.replace(field, now);
  // The row's mean and range follow its reading; every row shows the file's.
  if (column >= 4) {
    copy.go(Grid1->item(row, 0)->data(Qt::UserRole).toInt());
    settleRow(copy);
  }
  // The copy must be brought up to date before the grid is filled from it, so that changes to
  // other rows show as well.
  followFile();
  s.select(kCopyArea);
  fillGrid();
}

// Matches copy and file by document and row number in four passes: prepare new stored rows, drop
// copy rows the file no longer has, append those it has gained, then refresh the shown fields.
// Means and ranges are settled again where readings changed. The area selected on entry is
// selected again at the end.
void StatsWindow::followFile() {
  xb::Session& s = rt_.session();
  xb::WorkArea* copyArea = s.area(kCopyArea);
  xb::WorkArea* rowArea = s.area(kRowArea);
  if (!copyArea || !rowArea) return;
  xb::WorkArea& copy = *copyArea;
  xb::WorkArea& rows = *rowArea;
  const int selected = s.selected();
  const auto done = qScopeGuard([&] { s.select(selected); });
  const std::vector<int> shownRows = copy.liveRecnos();
  // The documents to follow are read from the copy itself, so an emptied copy stays empty: nothing
  // is fetched for it.
  if (shownRows.empty()) return;
  // Row 3 of document 2026040102 has the key "2026040102|3". The number alone would mix up rows of
  // different documents.
  auto key = [](const xb::WorkArea& a) {
    return text::alltrim(a.get("DOCUNO").toString()) + QLatin1Char('|') + QString::number(int(a.get("NO").toDouble()));
  };
  QSet<QString> documents;
  for (int r : shownRows) {
    copy.go(r);
    documents.insert(text::alltrim(copy.get("DOCUNO").toString()));
  }
  const int docPos = rows.fieldPos("DOCUNO");
  if (!docPos || !rows.fieldPos("NO")) return;
  // The document's stored rows as the file holds them now (its header and
  // the rows it names): rows another workstation appended or deleted since
  // the window read them are shown, counted and charted as the file has them.
  rows.revalidate();
  {
    // A row the window does not hold yet is charted as the row preparation
    // makes it (numbered, its readings of the kind taken), as the print
    // charts it: one appended with its readings only would count as zeros.
    QSet<QString> held;
    for (int r : shownRows) {
      copy.go(r);
      held.insert(key(copy));
    }
    bool unprepared = false;
    for (int r : rows.liveRecnos()) {
      // fieldPos counts from 1 and valueAt from 0. Rows of other documents are passed over before
      // the area is moved to them.
      if (!documents.contains(text::alltrim(rows.valueAt(r, docPos - 1).toString()))) continue;
      rows.go(r);
      if (!rows.deleted() && !held.contains(key(rows))) unprepared = true;
    }
    if (unprepared) {
      // One call covers every unprepared row found above. The rows are read again afterwards,
      // because the passes below need the numbers and readings it stored.
      shell::reportCommit(rt_, kRowArea, prepare(rows, shownChartDoc(rt_.g(), family_, kind(), grouping())));
      rows.revalidate();
    }
  }
  QHash<QString, int> stored;
  QList<int> inOrder;
  for (int r : rows.liveRecnos()) {
    if (!documents.contains(text::alltrim(rows.valueAt(r, docPos - 1).toString()))) continue;
    rows.go(r);
    if (rows.deleted()) continue;
    const QString k = key(rows);
    // Each key enters inOrder once. The append pass does not add to shownKeys as it goes, so a
    // repeated key in this list would be appended twice.
    if (!stored.contains(k)) inOrder << r;
    stored.insert(k, r);
  }
  QSet<QString> shownKeys;
  bool changed = false;
  for (int r : shownRows) {
    copy.go(r);
    const QString k = key(copy);
    shownKeys.insert(k);
    // When the file yields no row at all for these documents, the copy is left whole rather than
    // emptied.
    if (!stored.isEmpty() && !stored.contains(k)) {
      copy.deleteRecord();
      changed = true;
    }
  }
  for (int r : inOrder) {
    rows.go(r);
    if (shownKeys.contains(key(rows))) continue;
    copy.appendBlank();
    // Fields are matched by name, as the two tables need not have the same layout; a field the
    // stored row lacks keeps its blank value.
    for (int to = 1; to <= copy.fieldCount(); ++to)
      if (const int from = rows.fieldPos(copy.field(to).name)) copy.replace(to, rows.get(from));
    settleRow(copy);
    changed = true;
  }
  const char* const shownFields[] = {"TDATE", "G", "SS281", "SS282", "SS283"};
  for (int r : shownRows) {
    copy.go(r);
    const auto it = stored.constFind(key(copy));
    // Also passes over the records deleted above, which are still in shownRows. Appended rows are
    // not in that list and were filled when they were added.
    if (it == stored.constEnd()) continue;
    rows.go(*it);
    bool readings = false;
    for (const char* f : shownFields) {
      const int from = rows.fieldPos(QString::fromLatin1(f)), to = copy.fieldPos(QString::fromLatin1(f));
      if (!from || !to) continue;
      const xb::Value v = rows.get(from);
      // Compared as the copy's field would hold the value. Otherwise a stored reading with more
      // places than the copy keeps would count as changed on every call.
      if (xb::compareValues(copy.get(to), xb::fitValue(copy.field(to), v)) == 0) continue;
      copy.replace(to, v);
      // Only the SS fields enter the mean and range; a new date or G leaves both alone.
      readings = readings || qstrncmp(f, "SS", 2) == 0;
    }
    if (readings) settleRow(copy);
  }
  // The grid lists the rows as the file holds them.
  if (changed && Grid1 && !filling_) fillGrid();
}

// For X-R the readings 20, 24.5 and 21.5 give the mean 22 and the range 4.5. For X-Rs only the
// mean is set, since a moving range also depends on the neighbouring row.
void StatsWindow::settleRow(xb::WorkArea& copy) {
  if (copy.eof()) return;
  const double a = copy.get("SS281").toDouble(), b = copy.get("SS282").toDouble(), c = copy.get("SS283").toDouble();
  if (family_ == Family::Xr) {
    copy.replace("XXAVE", pointValue(kind(), decimals(), a, b, c));
    copy.replace("RR", subgroupRange(a, b, c, decimals()));
  } else {
    // The moving ranges follow at the next statistics.
    copy.replace("XXAVE", enteredMean(decimals(), a, b, c));
  }
}

void StatsWindow::자료입력() {
  vars::Registry& g = rt_.g();
  g.set("FINAME", family_ == Family::Xr ? QStringLiteral("XRSCHART1") : QStringLiteral("XRSCHART"));
  const QString docuno = g.text("DDOCUNO");
  xb::Session& s = rt_.session();
  xb::WorkArea& copy = *s.area(kCopyArea);
  // With two rows in the copy the new one gets number 3. Copy and stored row must share it, since
  // gridEdited and followFile find the one from the other by it.
  const int no = copy.count() + 1;
  copy.appendBlank();
  copy.replace("DOCUNO", docuno);
  copy.replace("NO", double(no));
  // The stored row of the same number, so that what is typed is kept.
  xb::WorkArea& rows = *s.area(kRowArea);
  rows.appendBlank();
  rows.replace("DOCUNO", docuno);
  rows.replace("NO", double(no));
  // The stored row has to be there before the cell is moved below: that move can run followFile,
  // which drops a copy row whose number the file lacks.
  shell::reportCommit(rt_, kRowArea, rows.tableUpdate());
  s.select(kCopyArea);
  fillGrid();
  Grid1->setCurrentCell(Grid1->rowCount() - 1, 4);
}

// Computes the statistics from the copy's rows and hands them on three ways: stats_ for the
// drawing, variables for the prints, and one record per class in kClassArea.
void StatsWindow::히스토_데이타(bool recount) {
  vars::Registry& g = rt_.g();
  xb::Session& s = rt_.session();
  xb::WorkArea& doc = *s.area(1);
  // Without a current document record the limits set earlier remain in force.
  if (!doc.eof()) {
    g.set("UUL", doc.get("UL").toDouble());
    g.set("LLL", doc.get("LL").toDouble());
  }
  followFile();
  xb::WorkArea& copy = *s.area(kCopyArea);
  const std::vector<int> recs = copy.liveRecnos();
  g.set("CNT1", int(recs.size()));
  // Only the row count is set for an empty copy; the statistics, their variables and the boxes
  // keep what they held.
  if (recs.empty()) return;
  StatsInput in;
  in.rules = rulesOf(family_);
  in.kind = kind();
  for (int r : recs) {
    copy.go(r);
    // The means are read as they stand in the copy, where the row preparation, settleRow or the
    // last drawing wrote them; they are not worked out from the readings here.
    in.means.push_back(copy.get("XXAVE").toDouble());
  }
  if (in.rules == Rules::Xr) {
    for (int r : recs) {
      copy.go(r);
      const double rr = subgroupRange(copy.get("SS281").toDouble(), copy.get("SS282").toDouble(),
                                      copy.get("SS283").toDouble(), decimals());
      copy.replace("RR", rr);
      in.ranges.push_back(rr);
    }
  } else {
    // The first moving range is 0 and each later one is the distance to the mean before it: means
    // 30, 25.1, 28 and 22.5 give 0, 4.9, 2.9 and 5.5. All means must be gathered first.
    in.ranges = movingRanges(in.means);
    for (size_t i = 0; i < recs.size(); ++i) {
      copy.go(recs[i]);
      copy.replace("RR", in.ranges[i]);
    }
  }
  in.gesu1 = g.exists("계수1") ? g.number("계수1") : 0;
  in.gesu2 = g.exists("계수2") ? g.number("계수2") : 0;
  in.uul = g.number("UUL");
  in.lll = g.number("LLL");
  const QString classKey = QStringLiteral("구간수");
  // Zero asks computeStats for its own class count, for example 4 for 16 rows. It is used on a
  // recount or when no count has been set yet; otherwise the last count holds.
  in.classes = recount || !g.exists(classKey) ? 0 : int(g.number(classKey));
  stats_ = computeStats(in);

  g.set("MAX_VAL", stats_.max);
  g.set("MIN_VAL", stats_.min);
  g.set("SUM_VAL", stats_.sum);
  g.set("AVR_VAL", stats_.avr);
  g.set("STD_VAL", stats_.std);
  g.set("RAVR_VAL", blankOr(stats_.ravr));
  g.set("RSUM_VAL", stats_.rsum);
  g.set("RMAX_VAL", stats_.rmax);
  g.set("RMIN_VAL", stats_.rmin);
  g.set("UCL", blankOr(stats_.ucl));
  g.set("LCL", blankOr(stats_.lcl));
  g.set("R_UCL", blankOr(stats_.rucl));
  g.set(classKey, stats_.classes);
  g.set(QStringLiteral("계급폭"), blankOr(stats_.width));
  g.set("MIN_GUGAN", blankOr(stats_.origin));
  QVariantList cnt;
  // CNT always has kMaxClasses entries: with 6 classes, the entries from index 6 on are 0, so no
  // count of an earlier run with more classes is left behind.
  for (int q = 0; q < kMaxClasses; ++q) cnt << (q < int(stats_.counts.size()) ? stats_.counts[size_t(q)] : 0);
  g.declare("CNT", cnt);
  g.set(QStringLiteral("데이타개수"), stats_.counted);
  g.set("MAX_DATA", stats_.maxCount);
  // Without a limit the index of the last run stands.
  if (stats_.limitsGiven) {
    g.set("CP", blankOr(stats_.cp));
    g.set("CCP", stats_.grade);
  }
  xb::WorkArea& classes = *s.area(kClassArea);
  // Emptied first, so the number of records equals the present class count.
  classes.zap();
  for (int c : stats_.counts) classes.appendRow(classes.rowWith({{"NO", c}}));
  showBoxes();
  s.select(kCopyArea);
}

// The values stand in the order of the boxes. Sums come from stats_, the rest from the variables,
// and a variable never set leaves its box blank.
void StatsWindow::showBoxes() {
  vars::Registry& g = rt_.g();
  auto v = [&g](const QString& n) { return g.exists(n) ? g.get(n) : QVariant(QString()); };
  const QVariant values[] = {stats_.sum,        v("AVR_VAL"), v("UCL"),         v("LCL"),
                             stats_.rsum,       v("RAVR_VAL"), v("R_UCL"),      v(QStringLiteral("구간수")),
                             v(QStringLiteral("계급폭")), v("CNT1"), v("STD_VAL"), v("CP"),
                             v("CCP"),          v("MAX_VAL"), v("MIN_VAL")};
  for (int i = 0; i < 15; ++i) {
    // The class width takes the places of the kind, the capability index two and the other numbers
    // three. The grade at index 12 is text and is not rounded.
    const int d = i == 8 ? widthDecimals(kind()) : i == 11 ? 2 : 3;
    Text[i]->setText(i == 12 ? values[i].toString() : shown(values[i], d));
    Text[i]->setModified(false);
  }
}

// The text is read as a number and cut to a whole one. An empty box is refused just as 1 and 31
// are, and the box then shows the count still in use.
bool StatsWindow::typeClassCount(const QString& text) {
  const int typed = int(num::val(text));
  if (!classCountAccepted(typed)) {
    ui::message(QStringLiteral("계급수는 2 부터 30 까지 입력 하세요!!"), windowTitle(), ui::Icon::Warning);
    Text[7]->setText(QString::number(stats_.classes));
    return false;
  }
  rt_.g().set(QStringLiteral("구간수"), typed);
  // Recount must be false here, or the count just stored would be replaced by the computed one.
  히스토_데이타(false);
  그래프작성();
  return true;
}

// Works out each row's point and range from its readings, writes them into the copy and builds the
// drawing. It uses stats_ as it stands, so 히스토_데이타 has to run first.
bool StatsWindow::그래프작성() {
  vars::Registry& g = rt_.g();
  // Cleared before the checks, so a refusal leaves no earlier drawing under the message.
  drawing_ = Drawing{};
  message_.clear();
  bool ok = true;
  // One limit is enough: a lower limit of 21 with an upper limit of 0 is drawn. Only both at 0
  // count as missing.
  if (g.number("UUL") == 0 && g.number("LLL") == 0) {
    message_ = QStringLiteral("상한값이나 하한값을 입력 하세요!!");
    ok = false;
  } else if (text::alltrim(g.text("DDOCUNO")).isEmpty()) {
    message_ = QStringLiteral("시험번호를 입력 하세요!!");
    ok = false;
  }
  if (ok) {
    followFile();
    xb::WorkArea& copy = *rt_.session().area(kCopyArea);
    std::vector<double> points, ranges;
    const std::vector<int> recs = copy.liveRecnos();
    for (size_t i = 0; i < recs.size(); ++i) {
      copy.go(recs[i]);
      const double a = copy.get("SS281").toDouble(), b = copy.get("SS282").toDouble(),
                   c = copy.get("SS283").toDouble();
      // The X-Rs mean leaves out readings of 0: at one decimal 30, 30, 0 gives 30 and 22.4, 22.5,
      // 0 gives 22.5.
      const double point = family_ == Family::Xr ? pointValue(kind(), decimals(), a, b, c)
                                                 : enteredMean(decimals(), a, b, c);
      points.push_back(point);
      copy.replace("NO", double(i + 1));
      copy.replace("XXAVE", point);
      if (family_ == Family::Xr) {
        ranges.push_back(subgroupRange(a, b, c, decimals()));
        copy.replace("RR", ranges.back());
      }
    }
    // A second pass, because a moving range needs the finished points of all rows.
    if (family_ == Family::Xrs) {
      ranges = movingRanges(points);
      for (size_t i = 0; i < recs.size(); ++i) {
        copy.go(recs[i]);
        copy.replace("RR", ranges[i]);
      }
    }
    QVariantList xs, rs;
    for (double p : points) xs << p;
    for (double r : ranges) rs << r;
    g.declare("XRS_DATA", xs);
    g.declare("RR_DATA", rs);
    drawing_ = makeDrawing(stats_, points, ranges, g.exists("계수1") ? g.number("계수1") : 0, kind(), histogramArea());
    fillGrid();
  }
  rt_.session().select(kCopyArea);
  // Repainted after a refusal too, so that the message appears and the old lines go.
  canvas_->update();
  return ok;
}

// Takes the classes from stats_, so the statistics must be current. Without rows the stored chart
// text is left as it is.
void StatsWindow::히스토그래프() {
  xb::Session& s = rt_.session();
  if (s.area(kCopyArea)->count() == 0) return;
  storeChartText(*s.area(kHistoArea), ChartObject::Histogram, histogramText(stats_, kind()));
  s.select(kCopyArea);
}

void StatsWindow::openDialog(bool sheet) {
  rt_.g().set("finame", family_ == Family::Xr ? QStringLiteral("XRSCHART1") : QStringLiteral("XRSCHART"));
  // Only one print dialog is open at a time. It deletes itself on closing, and dialog_, a
  // QPointer, turns null then instead of dangling.
  if (dialog_) dialog_->close();
  auto* d = new shell::SettingsPrintDialog(rt_, sheet ? sheetDialog(family_) : graphDialog(family_), this);
  d->setAttribute(Qt::WA_DeleteOnClose);
  dialog_ = d;
  d->show();
}

void StatsWindow::자료삭제() {
  xb::Session& s = rt_.session();
  xb::WorkArea& rows = *s.area(kRowArea);
  // Ctrl+T marks the row deleted, as the browse window of the run time does.
  struct Keys : QObject {
    xb::WorkArea* rows;
    xb::TableModel* model;
    QTableView* view;
    // Owned by the view it filters, so it goes when the browse window's view does.
    Keys(xb::WorkArea* r, xb::TableModel* m, QTableView* v) : QObject(v), rows(r), model(m), view(v) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() != QEvent::KeyPress) return false;
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_T && (k->modifiers() & Qt::ControlModifier)) {
        // Without a current row there is no record number, and the key does nothing; it is still
        // swallowed below.
        const int r = model->recnoAt(view->currentIndex().row());
        if (r) {
          rows->go(r);
          rows->deleteRecord();
          model->reload();
        }
        return true;
      }
      return false;
    }
  };
  browseChartRows(
      this, rows, [&rows](QTableView& view, xb::TableModel& model) { view.installEventFilter(new Keys(&rows, &model, &view)); },
      onBrowse);
  // Deletions made in the browse are written once it has been closed. The copy is then emptied,
  // since its rows may no longer match the file.
  shell::reportCommit(rt_, kRowArea, rows.tableUpdate());
  s.area(kCopyArea)->zap();
  s.select(kCopyArea);
  fillGrid();
}

// Leaves the stored rows as the selected area, whereas the window's own steps mostly leave the
// copy selected.
void StatsWindow::closeEvent(QCloseEvent* e) {
  rt_.session().select(kRowArea);
  QDialog::closeEvent(e);
}

// Goes through the two print buttons' steps without their dialogs and returns the pages printed.
// Without rows the histogram is left out: an empty document gives 1 page, a short one 2, and 40
// X-Rs rows give 3. his_gra goes back to 0 at the end, so a later print does not start as a
// histogram.
int StatsWindow::printCharts(const Output& out) {
  vars::Registry& g = rt_.g();
  int pages = 0;
  g.set("his_gra", 0);
  히스토_데이타(false);
  그래프작성();
  pages += prt_xgra(rt_, family_, out);
  g.set("his_gra", 1);
  히스토_데이타(false);
  if (rt_.session().area(kCopyArea)->count() > 0) {
    히스토그래프();
    pages += prt_xgra(rt_, family_, out);
  }
  g.set("his_gra", 0);
  return pages;
}

// Prints what kPrintArea already holds, so fillPrintRows must have run, as the 자료 인쇄 button does.
// The period in START_DATE and END_DATE goes into the choice of rows.
int printFilledSheet(shell::Runtime& rt, Family family, const Output& out) {
  vars::Registry& g = rt.g();
  QString folder;
  const report::Layout layout =
      workingCopy(rt, sheetLayoutName(family), family == Family::Xr ? QStringLiteral("prt_xrsd1") : QStringLiteral("prt_xrsd"),
                  &folder);
  xb::Session& s = rt.session();
  xb::WorkArea& print = *s.area(kPrintArea);
  QList<QList<QVariant>> rows;
  for (int p : sheetRows(print, g.get("START_DATE").toDate(), g.get("END_DATE").toDate()))
    rows << print.rowAt(p).values;
  const int pages = runRows(rt, layout, folder, print.fields(), rows, out);
  s.select(1);
  return pages;
}

}  // namespace charts
