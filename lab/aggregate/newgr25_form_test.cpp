// The grading test screens over a fresh data folder: a document made with
// "입력", masses typed into the sieve table, what is stored and what is shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "frame/buttonbar.h"
#include "frame/sharedwrite.h"
#include "platform/ui/messages.h"
#include "shell/test_plant.h"
#include "shell/tool.h"
#include "lab/aggregate/newgr25_form.h"
#include "lab/aggregate/newgr5_form.h"
#include "lab/aggregate/curve.h"
#include "lab/aggregate/hapsung_form.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workstation_testing.h"
#include "lab/aggregate/screens.h"
#include "lab/aggregate/test_fixture.h"

namespace {

using aggregate::GradingTestForm;
namespace fp = frame::panels;

using aggregate::testing::openShown;

// A started plant with one coarse and one fine aggregate kind.
struct GradingPlant : aggregate::testing::KindPlant {
  GradingPlant()
      : KindPlant({{"0001", "25mm 굵은골재", {0, 100, 100, 0, 60, 0, 10, 5, 0}, {0, 100, 95, 0, 25, 0, 0, 0, 0}},
                   {"0002", "잔골재", {100, 100, 100, 85, 60, 30, 10}, {100, 95, 80, 50, 25, 10, 2}}}) {}
};

// Types into a box of the sieve table and leaves it for the search box.
void type(GradingTestForm& f, frame::InputBox* b, const QString& text) {
  b->setFocus(Qt::TabFocusReason);
  b->selectAll();
  QTest::keyClicks(b, text);
  f.member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

QString shown(GradingTestForm& f, const QString& stem, int row) { return f.panel()->box(stem, row)->shown().trimmed(); }

// "입력" on an empty table, then the kind chosen as the lookup writes it.
void newDocument(GradingTestForm& f, const QString& code, const QString& agg) {
  auto* bar = f.findChild<frame::ButtonBar*>();
  ASSERT_NE(bar, nullptr);
  bar->button(QStringLiteral("작업"))->click();
  xb::WorkArea& doc = f.table();
  ASSERT_FALSE(doc.eof());
  doc.replace("J_CODE", code);
  doc.replace("AGG", agg);
  f.화면계산표시();
}

TEST(Newgr25Screen, TypedMassesAreStoredAndTheResultsShown) {
  GradingPlant p;
  auto f = openShown<aggregate::Newgr25Form>(p);
  ASSERT_TRUE(f->table().eof());  // a fresh folder: no document, no results
  newDocument(*f, "0001", QStringLiteral("25mm 굵은골재"));
  const QString today = QDate::currentDate().toString("yyyyMMdd") + "01";
  EXPECT_EQ(f->table().get("DOCUNO").toString().trimmed(), today);

  const QList<double> masses{0, 0, 250, 1500, 2500, 1200, 900, 100, 30, 20};
  for (int k = 1; k <= masses.size(); ++k)
    if (masses[k - 1] > 0) type(*f, f->panel()->box(fp::kMass, k), QString::number(masses[k - 1]));

  // Stored: the retained masses, committed (another reader sees them).
  auto t = xb::Container::open(p.kdbf()).openTable("NEWGR25");
  ASSERT_EQ(t->recordCount(), 1);
  const xb::Row row = t->read(1);
  for (int k = 1; k <= 10; ++k)
    EXPECT_EQ(row.values[t->fieldIndex("JR" + QString::number(k))].toDouble(), masses[k - 1]) << "JR" << k;

  // Shown: percentages on the limited rows only, 0 elsewhere; modulus and
  // sample mass; the verdict exists only as the result variable.
  const QStringList passing{"0.0", "100.0", "96.2", "0.0", "34.6", "0.0", "2.3", "0.8", "0.0"};
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(shown(*f, fp::kPassing, k), passing[k - 1]) << "row " << k;
  EXPECT_EQ(shown(*f, fp::kPassMass, 3), "6250.0");
  EXPECT_EQ(shown(*f, fp::kRetained, 5), "65.4");
  EXPECT_EQ(f->panel()->box(fp::kSample)->number(), 6500);
  EXPECT_EQ(f->panel()->label(fp::kFineness)->text().trimmed(), "5.97");
  EXPECT_EQ(p.g.text("ptot"), p.g.text("nogood"));
  EXPECT_EQ(p.g.text("fm").trimmed(), "5.97");
  // The chart the certificate prints follows the document.
  EXPECT_FALSE(p.g.get(aggregate::kChartPublic).toByteArray().isEmpty());
  // The curve: five points between the limits, on the measured range.
  EXPECT_EQ(f->curve()->plot().points.size(), 5);
  EXPECT_NEAR(f->curve()->plot().range, 99.2, 1e-9);
}

TEST(Newgr25Screen, LeavingAnUntouchedPercentageKeepsTheMasses) {
  GradingPlant p;
  auto f = openShown<aggregate::Newgr25Form>(p);
  newDocument(*f, "0001", QStringLiteral("25mm 굵은골재"));
  type(*f, f->panel()->box(fp::kMass, 3), "250");
  type(*f, f->panel()->box(fp::kMass, 5), "2500");
  type(*f, f->panel()->box(fp::kMass, 10), "3750");
  const xb::Row before = f->table().currentRow();
  for (int k : {2, 3, 5, 7}) {
    f->panel()->box(fp::kPassing, k)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    f->member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  EXPECT_EQ(f->table().currentRow().values, before.values);
}

TEST(Newgr25Screen, TypedPercentagesGiveTheMassesBackOrAreRefused) {
  GradingPlant p;
  auto f = openShown<aggregate::Newgr25Form>(p);
  newDocument(*f, "0001", QStringLiteral("25mm 굵은골재"));
  type(*f, f->panel()->box(fp::kMass, 10), "6500");
  // A refused percentage: told, and nothing written.
  const xb::Row before = f->table().currentRow();
  frame::InputBox* refused = f->panel()->box(fp::kPassing, 3);
  const QString shownBefore = refused->text();
  {
    ui::ScriptedAnswers answers;
    type(*f, refused, "120");
    ASSERT_EQ(answers.seen().size(), 1);
    // It stays as typed, and the next keys are its own.
    EXPECT_EQ(refused->text(), "120");
    EXPECT_EQ(QApplication::focusWidget(), refused);
  }
  EXPECT_EQ(f->table().currentRow().values, before.values);
  // Mended to what it showed: nothing more is told.
  {
    ui::ScriptedAnswers answers;
    type(*f, refused, shownBefore);
    EXPECT_TRUE(answers.seen().isEmpty());
  }
  // Percentages typed finest first, each consistent with the rows above it:
  // the masses come back and the redraw shows the typed values.
  ui::ScriptedAnswers answers;
  const QList<QPair<int, const char*>> typed{{8, "0.8"}, {7, "2.3"}, {5, "34.6"}, {3, "96.2"}};
  for (const auto& [row, text] : typed) type(*f, f->panel()->box(fp::kPassing, row), text);
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
  double sum = 0;
  for (double m : aggregate::massesOf(f->table(), aggregate::Form::NEWGR25)) sum += m;
  EXPECT_NEAR(sum, 6500, 0.05);
  for (const auto& [row, text] : typed) EXPECT_EQ(shown(*f, fp::kPassing, row), text) << "row " << row;
  EXPECT_NEAR(f->table().get("JR3").toDouble(), 247, 0.5);  // 3.8 % of 6500 retained on 25 mm
}

TEST(Newgr25Screen, NavigationShowsTheDocumentReached) {
  GradingPlant p;
  {
    auto t = xb::Container::open(p.kdbf()).openTable("NEWGR25");
    const QList<QPair<const char*, double>> docs{{"2026122101", 250}, {"2026122102", 1250}};
    for (const auto& [no, jr3] : docs) {
      xb::Row r = t->blankRow();
      r.values[t->fieldIndex("DOCUNO")] = QString::fromLatin1(no);
      r.values[t->fieldIndex("J_CODE")] = QStringLiteral("0001");
      r.values[t->fieldIndex("AGG")] = QStringLiteral("25mm 굵은골재");
      r.values[t->fieldIndex("JR3")] = jr3;
      r.values[t->fieldIndex("JR10")] = 5000 - jr3;
      t->append(r);
    }
  }
  auto f = openShown<aggregate::Newgr25Form>(p);
  // Opens on the last document, drawn.
  EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2026122102");
  EXPECT_EQ(shown(*f, fp::kPassing, 3), "75.0");
  auto* bar = f->findChild<frame::ButtonBar*>();
  ui::ScriptedAnswers answers;
  bar->button(QStringLiteral("Command2"))->click();  // first
  EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2026122101");
  EXPECT_EQ(f->table().get("DOCUNO").toString().trimmed(), "2026122101");
  EXPECT_EQ(shown(*f, fp::kPassing, 3), "95.0");
  EXPECT_EQ(shown(*f, fp::kMass, 3), "250.0");
  // Every limited row below 40 mm passes 95 %: the range is 5 % and 95 % is
  // the grid's bottom line.
  EXPECT_NEAR(f->curve()->plot().range, 5, 1e-9);
  EXPECT_NEAR(f->curve()->plot().points[1].result, 170, 1e-9);
  // An edit made next goes to the document shown.
  type(*f, f->panel()->box(fp::kMass, 3), "500");
  auto t = xb::Container::open(p.kdbf()).openTable("NEWGR25");
  EXPECT_EQ(t->read(1).values[t->fieldIndex("JR3")].toDouble(), 500);
  EXPECT_EQ(t->read(2).values[t->fieldIndex("JR3")].toDouble(), 1250);
  EXPECT_TRUE(answers.seen().isEmpty());
}

TEST(Newgr25Screen, CrushedKindsRecaptionTwoSieves) {
  GradingPlant p;
  auto f = openShown<aggregate::Newgr25Form>(p);
  newDocument(*f, "0001", QStringLiteral("32mm 부순골재"));
  auto text = [&](const char* m) { return qobject_cast<QLabel*>(f->member(QString::fromUtf8(m)))->text(); };
  // A question about a box of those rows names the sieve the row shows now.
  auto name = [&](const char* m) { return frame::boxCaption(*f->panel()->box(QString::fromUtf8(m))); };
  EXPECT_EQ(text("Label75"), "30mm");
  EXPECT_EQ(text("Label19"), "30");
  EXPECT_EQ(text("Label72"), "15mm");
  EXPECT_EQ(text("Label20"), "15");
  EXPECT_EQ(name("남은량3"), "30mm 잔류량g");
  EXPECT_EQ(name("상한5"), "15mm 상한(%)");
  f->table().replace("AGG", QStringLiteral("25mm 굵은골재"));
  f->화면계산표시();
  EXPECT_EQ(text("Label75"), "25mm");
  EXPECT_EQ(text("Label72"), "13mm");
  EXPECT_EQ(name("남은량3"), "25mm 잔류량g");
  EXPECT_EQ(name("상한5"), "13mm 상한(%)");
}

TEST(Newgr5Screen, FineDocumentJudgedWithTheFixedWords) {
  GradingPlant p;
  auto f = openShown<aggregate::Newgr5Form>(p);
  newDocument(*f, "0002", QStringLiteral("잔골재"));
  const QList<double> masses{0, 10, 60, 90, 130, 120, 60, 30};
  for (int k = 1; k <= masses.size(); ++k)
    if (masses[k - 1] > 0) type(*f, f->panel()->box(fp::kMass, k), QString::number(masses[k - 1]));
  const QStringList passing{"100.0", "98.0", "86.0", "68.0", "42.0", "18.0", "6.0"};
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(shown(*f, fp::kPassing, k), passing[k - 1]) << "row " << k;
  EXPECT_EQ(f->panel()->label(fp::kFineness)->text().trimmed(), "2.82");
  EXPECT_EQ(p.g.text("ptot"), QStringLiteral("합  격"));
  EXPECT_NEAR(f->curve()->plot().range, 94, 1e-9);
}

TEST(AggregateScreens, BothInTheMenuAndPrintable) {
  GradingPlant p;
  aggregate::registerAggregateScreens(*p.rt);
  for (const char* name : {"NEWGR25", "newgr5"}) {
    const shell::ScreenEntry* e = shell::findScreen(QString::fromLatin1(name));
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(e->family, QStringLiteral("골재시험"));
    ASSERT_TRUE(e->create);
    std::unique_ptr<QDialog> form(e->create(nullptr));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(p.g.text("finame").trimmed().toUpper(), QString::fromLatin1(name).toUpper());
  }
}

// With KVQC_SCREENSHOT=file.png the coarse screen over a real document is
// saved for a look.
TEST(Newgr25Screen, Screenshot) {
  const QString out = qEnvironmentVariable("KVQC_SCREENSHOT");
  if (out.isEmpty()) GTEST_SKIP() << "KVQC_SCREENSHOT not set";
  GradingPlant p;
  auto f = openShown<aggregate::Newgr25Form>(p);
  newDocument(*f, "0001", QStringLiteral("25mm 굵은골재"));
  const QList<double> masses{0, 0, 250, 1500, 2500, 1200, 900, 100, 30, 20};
  for (int k = 1; k <= masses.size(); ++k) type(*f, f->panel()->box(fp::kMass, k), QString::number(masses[k - 1]));
  f->table().replace("NAP", QStringLiteral("동해골재"));
  f->table().replace("MAN", QStringLiteral("김철수"));
  f->화면계산표시();
  f->curve()->press(QPoint(800, 413 + 34));
  QApplication::processEvents();
  EXPECT_TRUE(f->grab().save(out));
  // KVQC_SCREENSHOT_HOLD=ms keeps the window up for a screen grab from outside.
  if (const int hold = qEnvironmentVariableIntValue("KVQC_SCREENSHOT_HOLD")) QTest::qWait(hold);
}

}  // namespace

namespace {

// A limit of the kind list holds whole percent (N(3)): a decimal typed is
// refused, not rounded, and the box shows the stored limit once it is left.
TEST(Newgr5Screen, ALimitBoxShowsTheStoredLimitOnceLeft) {
  struct Case {
    const char* typed;  // empty: left without typing
    double stored;
    const char* shown;
    const char* told;  // empty: none
  };
  const QList<Case> cases{{"", 30, "30", ""},
                          {"35.5", 30, "30", "난에는 999 형식으로"},
                          {"35", 35, "35", ""},
                          {"100", 100, "100", ""}};
  GradingPlant p;
  auto f = openShown<aggregate::Newgr5Form>(p);
  newDocument(*f, "0002", QStringLiteral("잔골재"));
  frame::InputBox* upper = f->panel()->box(fp::kUpper, 6);
  ASSERT_NE(upper, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ui::ScriptedAnswers answers;
    QTest::mouseClick(f->panel()->box(fp::kMass, 1), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(upper, Qt::LeftButton, {}, upper->rect().center());
    QTest::qWait(30);
    ASSERT_TRUE(upper->hasFocus());
    for (QChar ch : QString::fromLatin1(c.typed)) QTest::keyClicks(upper, QString(ch));
    QTest::keyClick(upper, Qt::Key_Tab);
    QApplication::processEvents();
    xb::WorkArea& kinds = *p.rt->session().area(4);
    EXPECT_DOUBLE_EQ(kinds.get("SA6").toDouble(), c.stored);
    EXPECT_EQ(upper->text(), QString::fromLatin1(c.shown));
    if (*c.told) {
      ASSERT_EQ(answers.seen().size(), 1);
      EXPECT_TRUE(answers.seen().front().text.contains(QString::fromUtf8(c.told)));
    } else {
      for (const ui::Message& m : answers.seen()) ADD_FAILURE() << "told: " << m.text.toStdString();
    }
  }
}

}  // namespace

namespace {

// A closed screen holds no table: once NEWGR25 (or the sand blend) has
// closed, another program of this workstation opens the curve tables.
TEST(GradingScreens, AClosedScreenHoldsNoCurveTable) {
  GradingPlant p;
  ui::ScriptedAnswers quiet;
  QHash<QString, QString> paths;
  paths["GR"] = aggregate::installCurveTable(p.rt->workstationFolder(), aggregate::Form::NEWGR25);
  for (const QString& t : aggregate::blendCurveTables(aggregate::Form::HAPSUNG))
    paths[t] = aggregate::installCurveTable(p.rt->workstationFolder(), aggregate::Form::HAPSUNG, t);
  auto opens = [&](aggregate::Form, const QString& table) {
    const QString path = paths.value(table == aggregate::curveTable(aggregate::Form::NEWGR25) ? "GR" : table);
    const pid_t pid = xb::testing::spawn([&] {
      auto t = xb::DbfTable::open(path, xb::OpenMode::Exclusive);
      return t ? 0 : 3;
    });
    return xb::testing::waitFor(pid) == 0;
  };
  {
    auto f = openShown<aggregate::Newgr25Form>(p);
    EXPECT_FALSE(opens(aggregate::Form::NEWGR25, aggregate::curveTable(aggregate::Form::NEWGR25)));
    f->findChild<frame::ButtonBar*>()->button(QStringLiteral("종료"))->click();
    QApplication::processEvents();
  }
  EXPECT_TRUE(opens(aggregate::Form::NEWGR25, aggregate::curveTable(aggregate::Form::NEWGR25)));
  {
    auto f = openShown<aggregate::HapsungForm>(p);
    f->findChild<frame::ButtonBar*>()->button(QStringLiteral("종료"))->click();
    QApplication::processEvents();
  }
  for (const QString& t : aggregate::blendCurveTables(aggregate::Form::HAPSUNG))
    EXPECT_TRUE(opens(aggregate::Form::HAPSUNG, t)) << t.toStdString();
}

}  // namespace
