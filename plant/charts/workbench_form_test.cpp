// The chart workbenches over a chart screen on a fresh data folder:
// generation, the hand-over marking rows as generated and replacing only
// those, the entry checks, point editing and the deletion of GA_XBAR rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QAbstractScrollArea>

#include "plant/charts/chart_form.h"
#include "plant/charts/chartprint.h"
#include "plant/charts/test_drawn.h"
#include "plant/charts/workbench_form.h"
#include "plant/inspection/test_fixture.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/model.h"
#include "platform/xbase/session.h"

namespace {

using inspection::testing::InspectionPlant;
using inspection::testing::openShown;

// The document number shared by the seeded headers, the measured row, `fill` and `chartRows`, so a
// hand-over meets a document that already holds a measured row.
const QString kDoc = QStringLiteral("2026040101");

// A fresh plant per test. The header goes into both chart tables because the tests open either
// chart screen; the one measured row is in XBAR alone, so XBAR1 starts with nothing of kDoc and
// its counts are purely what a hand-over wrote.
struct BenchPlant : InspectionPlant {
  BenchPlant() {
    for (const char* t : {"XRSCHART", "XRSCHART1"})
      addRow(t, {{"DOCUNO", kDoc}, {"GG1", QDate(2026, 3, 1)}, {"GG2", QDate(2026, 3, 31)}, {"NNUM1", 4.0},
                 {"NNUM2", 6.0}, {"GESU1", 1.02}, {"GESU2", 2.57}});
    // A measured row of the document.
    addRow("XBAR", {{"DOCUNO", kDoc}, {"TDATE", QDate(2026, 3, 1)}, {"G", "25-24-150"}, {"S281", 24.1},
                    {"S282", 25.0}, {"S283", 23.8}});
    // Four stored rows in two documents, 0002 last, so the deletion test can tell a removal by
    // document from a removal of one row or of all.
    for (const char* d : {"0001", "0002"})
      for (int i = 0; i < 2; ++i) addRow("GA_XBAR1", {{"DOCUNO", d}, {"SS281", 20.0 + i}});
  }
  struct Count {
    int all = 0, generated = 0;
  };
  // Counts the live rows of kDoc by opening the table afresh instead of going through the form's
  // work areas, so the result is what reached the table. Record numbers run from 1 to recordCount
  // inclusive, and DOCUNO is trimmed before the comparison.
  Count chartRows(const QString& table) {
    auto t = xb::Container::open(kdbf()).openTable(table);
    Count c;
    for (int i = 1; i <= t->recordCount(); ++i) {
      xb::Row r = t->read(i);
      if (r.deleted || r.values[t->fieldIndex("DOCUNO")].toString().trimmed() != kDoc) continue;
      ++c.all;
      c.generated += r.values[t->fieldIndex("GENERATED")].toBool();
    }
    return c;
  }
};

// A fixed stream of draws: the tests see the same rows every run.
charts::Uniform steady() {
  // The state sits behind a shared pointer, so copies of the returned function continue one stream
  // instead of each starting over.
  auto x = std::make_shared<unsigned>(12345u);
  return [x] {
    *x = *x * 1103515245u + 12345u;
    // Takes 16 middle bits, giving a value from 0 up to but not including 1. The first draw leaves
    // the state at 3554416254; shifted by 8 and masked that is 56342, so about 0.8597.
    return double((*x >> 8) & 0xFFFF) / 65536.0;
  };
}

// `box` is the number in the field's name, one more than its index. setText does not emit
// editingFinished, so it is emitted here to run the form's work as if the user had left the field.
void enter(charts::Workbench& w, int box, const QString& text) {
  w.Text[box - 1]->setText(text);
  emit w.Text[box - 1]->editingFinished();
}

// Leaves the entries such that generation passes its checks. Box 2 is the mean, 4 the count, 5 the
// document number and 14 a limit that the X-R test finds again in LL. Box 13 stays 0: one limit of
// the two is enough. Tests that need a bad entry call this first and then overwrite one box.
void fill(charts::Workbench& w, const QString& count) {
  enter(w, 1, QStringLiteral("25-24-150"));
  enter(w, 2, QStringLiteral("27"));
  enter(w, 3, QStringLiteral("10"));
  enter(w, 4, count);
  enter(w, 5, kDoc);
  enter(w, 13, QStringLiteral("0"));
  enter(w, 14, QStringLiteral("21"));
}

// Opens the workbench through the chart screen's own button, as a user does. The steady draws are
// set before any generation, and each opening starts the stream again from the seed. EXPECT is
// used because a fatal assertion cannot stand in a function that returns a value.
template <class F>
charts::Workbench* openBench(F& f) {
  auto* help = qobject_cast<QPushButton*>(f.member(QStringLiteral("Command17")));
  EXPECT_TRUE(help && help->isVisible());
  if (help) help->click();
  charts::Workbench* w = f.openWorkbench();
  w->uniform = steady();
  return w;
}

// Counts in the work area the form itself uses. `get` reads the current record, hence the `go`
// before it; the area is left on its last live row.
int generatedInList(shell::Runtime& rt) {
  xb::WorkArea& copy = *rt.session().area(charts::kCopyArea);
  int n = 0;
  for (int r : copy.liveRecnos()) {
    copy.go(r);
    n += copy.get("GENERATED").toBool();
  }
  return n;
}

TEST(ChartWorkbench, XrGeneratesHandsOverOnceAndMarksTheRows) {
  BenchPlant p;
  auto f = openShown<charts::XrChartForm>(p);
  charts::Workbench* w = openBench(*f);
  EXPECT_EQ(w->windowTitle(), "관리도작업") << "as the X-Rs workbench, not Form1";
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->Label1->text(), "압축강도관리도");
  EXPECT_EQ(w->Label2->text(), "골재강도별");
  fill(*w, QStringLiteral("20"));
  w->makeButton->click();
  EXPECT_TRUE(w->message().isEmpty()) << w->message().toStdString();
  EXPECT_EQ(p.rt->session().area(charts::kCopyArea)->count(), 20);
  EXPECT_EQ(generatedInList(*p.rt), 20);
  // isHidden asks for the notice's own state, while isVisible would also depend on the windows
  // around it being shown.
  EXPECT_FALSE(w->notice->isHidden());
  EXPECT_EQ(w->notice->text(), charts::kGeneratedNotice);
  EXPECT_EQ(w->stats().s.n, 20);
  EXPECT_FALSE(w->drawing().lines.empty());

  w->handOverButton->click();
  EXPECT_EQ(p.chartRows("XBAR1").all, 20);
  EXPECT_EQ(p.chartRows("XBAR1").generated, 20);
  // The header's limits are committed with the rows.
  EXPECT_DOUBLE_EQ(p.stored("XRSCHART1", "LL").toDouble(), 21);
  // A second press in the same opening writes nothing.
  w->handOverButton->click();
  EXPECT_EQ(p.chartRows("XBAR1").all, 20);
  EXPECT_EQ(p.chartRows("XBAR").generated, 0) << "the X-Rs rows are another chain";
  // The entries are kept for the next opening.
  w->finishButton->click();
  // Lets the events queued by the closing run before the next opening. No `fill` follows, so the
  // texts read below come from the kept entries.
  QApplication::processEvents();
  charts::Workbench* again = openBench(*f);
  EXPECT_EQ(again->Text[3]->text(), "20");
  EXPECT_EQ(again->Text[0]->text(), "25-24-150");
}

TEST(ChartWorkbench, XrsHandOverReplacesOnlyGeneratedRows) {
  BenchPlant p;
  auto f = openShown<charts::XrsChartForm>(p);
  {
    // The block ends the use of this pointer with the closing. A second opening is needed at all
    // because a hand-over works once per opening.
    charts::Workbench* w = openBench(*f);
    EXPECT_EQ(w->windowTitle(), "관리도작업");
    fill(*w, QStringLiteral("5"));
    w->makeButton->click();
    w->handOverButton->click();
    w->finishButton->click();
    QApplication::processEvents();
  }
  // One measured row and 5 generated make 6. After the second hand-over it is 1 + 3 = 4; had the
  // earlier generated rows stayed, it would be 9.
  EXPECT_EQ(p.chartRows("XBAR").all, 6);
  EXPECT_EQ(p.chartRows("XBAR").generated, 5);
  charts::Workbench* w = openBench(*f);
  fill(*w, QStringLiteral("3"));
  w->makeButton->click();
  w->handOverButton->click();
  EXPECT_EQ(p.chartRows("XBAR").all, 4) << "the measured row stays, the earlier generated rows are replaced";
  EXPECT_EQ(p.chartRows("XBAR").generated, 3);
}

TEST(ChartWorkbench, FinenessRowsCarryTheirReadingsWhereTheChartReadsThem) {
  BenchPlant p;
  auto f = openShown<charts::XrsChartForm>(p);
  // The kind is a public read by the workbench, so it is switched before the opening; the caption
  // is checked straight after it.
  p.rt->g().set("NUM", charts::kFineness);
  charts::Workbench* w = openBench(*f);
  EXPECT_EQ(w->Label1->text(), "조립율 관리도");
  fill(*w, QStringLiteral("4"));
  // Replaces the strength-sized mean 27 and limit 21 from `fill` with values of the size of a
  // fineness modulus.
  enter(*w, 2, QStringLiteral("2.8"));
  enter(*w, 14, QStringLiteral("2.3"));
  w->makeButton->click();
  w->handOverButton->click();
  auto t = xb::Container::open(p.kdbf()).openTable("XBAR");
  int carried = 0;
  for (int i = 1; i <= t->recordCount(); ++i) {
    const xb::Row r = t->read(i);
    if (r.deleted || !r.values[t->fieldIndex("GENERATED")].toBool()) continue;
    const double fm = r.values[t->fieldIndex("FM1")].toDouble();
    EXPECT_NEAR(fm, 2.8, 1.0);
    // The strength column must stay 0: the reading belongs in FM1 alone. The measured row, with
    // 24.1 here, was skipped above because it is not marked as generated.
    EXPECT_DOUBLE_EQ(r.values[t->fieldIndex("S281")].toDouble(), 0);
    ++carried;
  }
  // Without this count the loop would pass on a table that holds no generated row.
  EXPECT_EQ(carried, 4);
}

TEST(ChartWorkbench, EntriesAreCheckedBeforeAnythingIsGenerated) {
  BenchPlant p;
  auto f = openShown<charts::XrChartForm>(p);
  charts::Workbench* w = openBench(*f);
  // The list may already hold rows of the chart screen, so the checks compare with this count and
  // not with 0.
  const int before = p.rt->session().area(charts::kCopyArea)->count();
  struct Case {
    int box;
    const char* text;
    const char* message;
  } cases[] = {
      {4, "0", "데이타개수를 입력 하세요!!"},
      {4, "701", "데이타개수를 입력 하세요!!"},
      {2, "", "평균값을 입력 하세요!!"},
      {5, "", "시험번호를 입력 하세요!!"},
      {14, "0", "상한값이나 하한값을 입력 하세요!!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Restores every entry first, so each case fails for its one bad box and not for one left over
    // from the case before.
    fill(*w, QStringLiteral("10"));
    enter(*w, c.box, QString::fromUtf8(c.text));
    w->makeButton->click();
    EXPECT_EQ(w->message(), QString::fromUtf8(c.message));
    EXPECT_EQ(p.rt->session().area(charts::kCopyArea)->count(), before);
    EXPECT_TRUE(w->drawing().lines.empty());
  }
  // The X-R amplitude divides by the coefficient: none, nothing generated.
  fill(*w, QStringLiteral("10"));
  // Set directly in the publics, and after `fill`, so that the entries themselves are all valid
  // and only the coefficient stops the generation.
  p.rt->g().set("계수1", 0);
  w->makeButton->click();
  EXPECT_EQ(p.rt->session().area(charts::kCopyArea)->count(), before);
  EXPECT_FALSE(w->message().isEmpty());
}

// The marking range is typed as a person types it, the upper end confirmed
// with Enter: a mean of two whole digits marks the points in the band, as
// one of three does, and nothing else can be typed.
TEST(ChartWorkbench, TheMarkingRangeTypedAndConfirmedMarksThePointsInIt) {
  // The rows are generated around a mean of 27. A band from 0 to 99.5 or 100 takes in their
  // points, one from 90 to 99.9 lies above them all. The upper ends also cover two whole digits
  // with a decimal and three whole digits.
  const struct {
    const char *lower, *upper;
    bool marks;
  } cases[] = {{"0", "99.5", true}, {"0", "100", true}, {"90", "99.9", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lower) + " .. " + c.upper);
    BenchPlant p;
    auto f = openShown<charts::XrsChartForm>(p);
    charts::Workbench* w = openBench(*f);
    // The window is shown because the range is typed with real key events into focused boxes.
    w->show();
    fill(*w, QStringLiteral("10"));
    w->makeButton->click();
    ASSERT_FALSE(w->drawing().lines.empty());
    // No point is marked before the range is typed, so circles found later come from the range.
    ASSERT_TRUE(w->drawing().circles.empty());
    for (const auto& [box, keys] : {std::pair{w->Text[16], c.lower}, std::pair{w->Text[17], c.upper}}) {
      box->setFocus();
      // Selecting all makes the typed keys replace what the box held instead of adding to it.
      box->selectAll();
      QTest::keyClicks(box, QString::fromLatin1(keys));
    }
    QTest::keyClick(w->Text[17], Qt::Key_Return);
    // The confirmed text must survive Enter as typed; a mask or reformatting that turned 99.5 into
    // something else would show here.
    EXPECT_EQ(w->Text[17]->text(), QString::fromLatin1(c.upper));
    EXPECT_EQ(!w->drawing().circles.empty(), c.marks);
    // Letters and a fourth whole digit do not go in.
    QTest::keyClicks(w->Text[16], QStringLiteral("a1234"));
    // The box still holds the lower end. After "0" the letter is refused, 1 and 2 go in and 3
    // would be a fourth digit: "012". After "90" only the 1 fits: "901".
    EXPECT_EQ(w->Text[16]->text(), QString::fromLatin1(c.lower) == QStringLiteral("0") ? QStringLiteral("012")
                                                                                         : QStringLiteral("901"));
    w->close();
  }
}

TEST(ChartWorkbench, PressesMoveAPointOrChangeNothing) {
  BenchPlant p;
  auto f = openShown<charts::XrsChartForm>(p);
  charts::Workbench* w = openBench(*f);
  // Before any drawing there is no scale: nothing changes.
  const int rowsBefore = p.rt->session().area(charts::kCopyArea)->count();
  // No drawing exists yet, so there is no scale to turn the position into a point; the press must
  // return without touching a row.
  w->pressAt(QPointF(100, 50));
  EXPECT_EQ(p.rt->session().area(charts::kCopyArea)->count(), rowsBefore);
  EXPECT_FALSE(w->scale());

  fill(*w, QStringLiteral("10"));
  w->makeButton->click();
  ASSERT_TRUE(w->scale());
  xb::WorkArea& copy = *p.rt->session().area(charts::kCopyArea);
  // Reads the three readings of each live row in list order, so index i is point i + 1. It moves
  // the area's current record.
  auto snapshot = [&copy] {
    QList<QList<QVariant>> r;
    for (int i : copy.liveRecnos()) {
      copy.go(i);
      r << QList<QVariant>{copy.get("SS281"), copy.get("SS282"), copy.get("SS283")};
    }
    return r;
  };
  const auto generated = snapshot();
  // Left of the first line by more than half a step: p 0, no row changes.
  w->pressAt(QPointF(10 - w->scale()->xStep, 40));
  EXPECT_EQ(p.rt->g().number("REC_POS"), 0);
  EXPECT_EQ(snapshot(), generated);
  // On point 3's line, high up: its readings are new whole strengths.
  const double x = 10 + 2 * w->scale()->xStep;
  w->pressAt(QPointF(x, 20));
  // The position for index 2 is 10 + 2 * xStep, and points count from 1, hence 3.
  EXPECT_EQ(p.rt->g().number("REC_POS"), 3);
  const auto moved = snapshot();
  EXPECT_NE(moved[2], generated[2]);
  // Only the pressed point may change; a press that shifted or regenerated its neighbours would
  // show here.
  for (int i = 0; i < 10; ++i)
    if (i != 2) { EXPECT_EQ(moved[i], generated[i]) << i; }
  for (const QVariant& v : moved[2]) EXPECT_DOUBLE_EQ(v.toDouble(), std::round(v.toDouble()));

  QDir().mkpath(QStringLiteral("/tmp/kvqc_workbench"));
  w->grab().save(QStringLiteral("/tmp/kvqc_workbench/ga_xrs.png"));
}

TEST(ChartWorkbench, DeletingStoredRowsAsksFirst) {
  BenchPlant p;
  auto f = openShown<charts::XrChartForm>(p);
  charts::Workbench* w = openBench(*f);
  xb::WorkArea& ga = *p.rt->session().area(charts::kGeneratedArea);
  // Taking the browse window keeps it from being shown modally, which would hold the test up.
  // Doing nothing in it leaves the row pointer where the form put it.
  w->onBrowse = [](QDialog&, xb::TableModel&) {};  // left on the last row, of 0002
  for (ui::Answer a : {ui::Answer::No, ui::Answer::Cancel}) {
    ui::ScriptedAnswers answers([a](const ui::Message&) { return a; });
    w->removeButton->click();
    // Fatal, because the lines below index the first question. The answers are made anew in each
    // round, so exactly one question per press is expected.
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].text, "삭제하시겠습니까?");
    EXPECT_EQ(answers.seen()[0].title, "삭제");
    EXPECT_EQ(answers.seen()[0].defaultAnswer, ui::Answer::No);
    EXPECT_EQ(int(ga.liveRecnos().size()), 4);
  }
  ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
  w->removeButton->click();
  // Both rows of 0002 go and both of 0001 stay: the deletion takes the whole document of the
  // browsed row, not that row alone.
  ASSERT_EQ(int(ga.liveRecnos().size()), 2);
  for (int r : ga.liveRecnos()) {
    ga.go(r);
    EXPECT_EQ(ga.get("DOCUNO").toString().trimmed(), "0001");
  }
}

}  // namespace

namespace {

// The workbench as a user has it: rows made and drawn, or a check's message
// on the surface. No line, bar, number or message under an entry, caption,
// button or the row list; the histogram inside the room right of the list;
// the list's texts whole.
TEST(ChartWorkbench, EveryDrawingStaysInItsAreaClearOfTheControls) {
  const struct {
    const char* what;
    bool xr;
    const char* count;
    const char* classes;  // typed into 구간수 after the drawing, "" none
    int emptied;          // an entry emptied before "데이타만듬": its check's message; 0 none
  } cases[] = {
      {"X-Rs, 10 rows", false, "10", "", 0},
      {"X-R, 30 rows", true, "30", "", 0},
      {"X-Rs, 120 rows", false, "120", "", 0},
      {"thirty classes", true, "30", "30", 0},
      {"no document number: the message", false, "10", "", 5},
      {"no limit: the message", true, "10", "", 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BenchPlant p;
    // Declared after the plant, so the form is destroyed first, while the session it works on
    // still exists.
    std::unique_ptr<charts::ChartForm> f;
    if (c.xr)
      f = openShown<charts::XrChartForm>(p);
    else
      f = openShown<charts::XrsChartForm>(p);
    charts::Workbench* w = openBench(*f);
    w->show();
    fill(*w, QString::fromLatin1(c.count));
    // The limit box is set to "0" and not emptied, the same entry that the check test uses for the
    // limit message.
    if (c.emptied) enter(*w, c.emptied, c.emptied == 14 ? QStringLiteral("0") : QString());
    w->makeButton->click();
    if (*c.classes) {
      w->Text[15]->setText(QString::fromLatin1(c.classes));
      // setText from code does not count as typing, so the field's work is called directly with
      // the same text.
      w->typeClassCount(QString::fromLatin1(c.classes));
      EXPECT_EQ(w->stats().s.classes, 30);
    }
    QApplication::processEvents();
    QWidget* surface = nullptr;
    // BenchCanvas is only declared in the header, so the surface is recognised by letting mouse
    // events through to the widget below.
    for (QWidget* child : w->findChildren<QWidget*>())
      if (child->testAttribute(Qt::WA_TransparentForMouseEvents)) surface = child;
    ASSERT_NE(surface, nullptr);
    std::vector<charts::testing::Box> drawn = charts::testing::drawnBoxes(w->drawing(), surface->font());
    // The marks are added by hand as squares around the circles: a radius of 4 at (50, 60) gives
    // 46 to 54 by 56 to 64.
    for (const charts::Circle& o : w->drawing().circles)
      drawn.push_back({QStringLiteral("mark"), QRectF(o.at, o.at).adjusted(-o.radius, -o.radius, o.radius, o.radius)});
    if (c.emptied) {
      ASSERT_FALSE(w->message().isEmpty());
      QFont font = surface->font();
      font.setPointSize(8);
      const QFontMetricsF m(font);
      const QRectF area = w->histogramArea();
      // The message and the prompt are each measured from the area's top left corner at two lines'
      // height, so the check covers the room both take up. The font must be the 8 point one for
      // the widths to be right.
      for (const QString& t : {w->message(), charts::kPressEnter})
        drawn.push_back({t, QRectF(area.topLeft(), QSizeF(m.horizontalAdvance(t), 2 * m.height())), true});
    } else {
      EXPECT_TRUE(w->message().isEmpty());
      EXPECT_FALSE(w->drawing().bars.empty());
    }
    // The controls are the surface's siblings under the same parent; the surface itself is passed
    // along to be left out, since it lies under everything drawn.
    charts::testing::expectClear(drawn, charts::testing::controls(surface->parentWidget(), surface), w->histogramArea());
    charts::testing::expectWholeColumns(*w->Grid1);
    w->close();
  }
}

}  // namespace

namespace {

// The workbench opens at the forms' size with every control inside it, and
// nothing scrolls: a click into a box or on the drawing leaves every control
// where it was, so the next click lands where the user aims.
TEST(ChartWorkbench, EveryControlIsInTheWindowAndAClickMovesNothing) {
  for (bool xr : {false, true}) {
    SCOPED_TRACE(xr ? "X-R" : "X-Rs");
    BenchPlant p;
    std::unique_ptr<charts::ChartForm> f;
    if (xr)
      f = openShown<charts::XrChartForm>(p);
    else
      f = openShown<charts::XrsChartForm>(p);
    charts::Workbench* w = openBench(*f);
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->size(), QSize(1065, 800));
    QList<QWidget*> controls;
    for (QWidget* c : w->findChildren<QWidget*>()) {
      // The drawing surface is skipped as well, because it spans the area of other controls and is
      // not one the user clicks.
      if (!c->isVisibleTo(w) || c->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
      if (qobject_cast<QLineEdit*>(c) && c->parentWidget() != w->Grid1->parentWidget()) continue;  // a cell editor
      if (qobject_cast<QLineEdit*>(c) || qobject_cast<QPushButton*>(c) || qobject_cast<QLabel*>(c) || c == w->Grid1)
        controls << c;
    }
    // Guards the loops below against a search that finds next to nothing. The 18 entries and 5
    // buttons alone make 23, the captions and the row list the rest.
    ASSERT_GT(controls.size(), 30);
    // Positions are taken in window coordinates, so a scrolled or shifted container shows up even
    // when the control has not moved within its parent.
    auto where = [w](QWidget* c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); };
    for (QWidget* c : controls) {
      const QString name = c->objectName() + u' ' + c->property("text").toString();
      EXPECT_TRUE(w->rect().contains(where(c))) << name.toStdString() << " at " << where(c).x() << ','
                                                << where(c).y() << ' ' << c->width() << 'x' << c->height();
    }
    // The list's header views are scroll areas too, which is why children of Grid1 are allowed.
    for (QAbstractScrollArea* a : w->findChildren<QAbstractScrollArea*>())
      EXPECT_TRUE(a == w->Grid1 || a->parentWidget() == w->Grid1) << "only the row list scrolls, within itself";

    // Recorded before the entries are filled, so the generation and the notice it brings up must
    // not shift anything either.
    QList<QRect> before;
    for (QWidget* c : controls) before << where(c);
    auto unmoved = [&](const char* after) {
      for (int i = 0; i < controls.size(); ++i) EXPECT_EQ(where(controls[i]), before[i]) << after;
    };
    fill(*w, QStringLiteral("20"));
    w->makeButton->click();
    for (QLineEdit* box : w->Text) {
      QTest::mouseClick(box, Qt::LeftButton);
      QApplication::processEvents();
      // The widget found at the box's centre must be the box itself: anything lying over it would
      // take the user's click.
      EXPECT_EQ(w->childAt(where(box).center()), box) << box->objectName().toStdString();
    }
    unmoved("the clicks into the boxes");
    // The click goes to the parent because the surface passes mouse events through, so that is
    // where a real press arrives.
    QTest::mouseClick(w->Grid1->parentWidget(), Qt::LeftButton, {}, QPoint(400, 60));  // a point of the chart
    QApplication::processEvents();
    unmoved("the press on the chart");
    w->close();
  }
}

}  // namespace
