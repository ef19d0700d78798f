// The reverse gradings of the acceptance reports reached through the
// acceptance panels of the earlier class libraries: the report's screen with
// the library's panel in place of the current one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "frame/panels/ipdo.h"
#include "frame/panels/sieves.h"
#include "lab/aggregate/acceptance_form.h"
#include "lab/aggregate/test_fixture.h"
#include "platform/ui/messages.h"
#include "platform/xbase/session.h"

namespace {

namespace fp = frame::panels;
using frame::Library;
using aggregate::testing::openShown;

const QString kNumber = QStringLiteral("2026122601");

// The report's screen hosting the panel of library `lib`. Only the grading
// is shown: the earlier property rows are not the current report's.
template <class Report, bool Coarse>
class EarlierReport : public Report {
 public:
  inline static Library lib = Library::A;
  explicit EarlierReport(shell::Runtime& rt) : Report(rt) {}
  void 화면계산표시() override { aggregate::GradingTestForm::화면계산표시(); }

 protected:
  fp::GradingPanel* makePanel() override {
    if (Coarse) return new fp::ipdo1(*this, *this, lib, this);
    return new fp::ipdo2(*this, *this, lib, this);
  }
};
using Coarse = EarlierReport<aggregate::Grade25Form, true>;
using Fine = EarlierReport<aggregate::Grade5Form, false>;

struct Plant : aggregate::testing::KindPlant {
  Plant()
      : KindPlant({
            {"0001", "25mm 부순골재", {100, 100, 100, 100, 90, 70, 50, 30, 10}, {100, 95, 90, 80, 60, 40, 20, 5, 1}},
            {"0002", "잔골재", {100, 100, 100, 85, 60, 30, 10}, {100, 95, 80, 50, 25, 10, 2}},
            {"0003", "25mm 부순골재", {0, 0, 0, 0, 60, 0, 0, 0, 0}, {0, 0, 0, 0, 30, 0, 0, 0, 0}},
            // Row 2's upper limit above row 1's.
            {"0004", "25mm 부순골재", {50, 100, 100, 100, 90, 70, 50, 30, 10}, {40, 95, 90, 80, 60, 40, 20, 5, 1}},
        }) {}
};

const char* name(Library lib) { return lib == Library::A ? "A" : lib == Library::B ? "B" : "current"; }

// The sample and the percentages shown in the panel, the last one typed by
// the user and left: one reverse grading over them all.
template <class F>
void grade(F& f, const QString& sample, const QStringList& percentages) {
  fp::GradingPanel* p = f.panel();
  p->setBox(fp::kSample, sample);
  const int n = int(percentages.size());
  for (int k = 1; k < n; ++k) p->setBox(fp::kPassing, k, percentages[k - 1]);
  fp::PlainBox* last = static_cast<fp::PlainBox*>(p->box(fp::kPassing, n));
  last->setText(QStringLiteral("55"));
  last->setFocus(Qt::TabFocusReason);
  last->selectAll();
  QTest::keyClicks(last, percentages.last());
  f.member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

template <class F>
QList<double> masses(F& f, int n) {
  QList<double> out;
  for (int k = 1; k <= n; ++k) out << f.table().get("JR" + QString::number(k)).toDouble();
  return out;
}

}  // namespace

TEST(EarlierAcceptancePanels, ReverseGradingsThroughThePanelsOfEachLibrary) {
  struct Case {
    bool coarse;
    const char* kind;
    const char* sample;
    QStringList percentages;
    QList<double> masses;  // the sieves, then the pan
  };
  const QList<Case> cases{
      {true, "0001", "5000", {"100", "100", "97.5", "80", "45", "20", "3", "0", "0"},
       {0, 0, 125, 875, 1750, 1250, 850, 150, 0, 0}},
      // One limited row; the others get nothing whatever they show.
      {true, "0003", "3333", {"90", "80", "70", "60", "50", "40", "30", "20", "10"},
       {0, 0, 0, 0, 1667, 0, 0, 0, 0, 1666}},
      {false, "0002", "500", {"100", "95", "80", "60", "30", "10", "2"}, {0, 25, 75, 100, 150, 100, 40, 10}},
  };
  for (Library lib : {Library::Current, Library::A, Library::B})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(name(lib)) + " " + c.kind);
      Plant p;
      p.addRow(c.coarse ? "GRADE25" : "GRADE5", kNumber, {{"J_CODE", c.kind}, {"AGG", "골재"}});
      ui::ScriptedAnswers quiet;
      QList<double> got;
      if (c.coarse) {
        Coarse::lib = lib;
        auto f = openShown<Coarse>(p);
        ASSERT_EQ(f->panel()->library(), lib);
        grade(*f, c.sample, c.percentages);
        got = masses(*f, 10);
        EXPECT_EQ(f->panel()->box(fp::kMass, 5)->number(), got[4]);  // the box shows what was written
      } else {
        Fine::lib = lib;
        auto f = openShown<Fine>(p);
        grade(*f, c.sample, c.percentages);
        got = masses(*f, 8);
      }
      EXPECT_EQ(got, c.masses);
      EXPECT_TRUE(quiet.seen().isEmpty());
    }
}

// The routines as the frame has them: the kind's limits in JONG stay as they
// are, and a percentage outside 0..100 is refused with nothing written.
TEST(EarlierAcceptancePanels, TheLimitsStandAndAPercentageOutOfRangeIsRefused) {
  for (Library lib : {Library::A, Library::B}) {
    SCOPED_TRACE(name(lib));
    Plant p;
    p.addRow("GRADE25", kNumber, {{"J_CODE", "0004"}, {"AGG", "골재"}});
    Coarse::lib = lib;
    auto f = openShown<Coarse>(p);
    {
      ui::ScriptedAnswers quiet;
      grade(*f, "5000", {"100", "100", "97.5", "80", "45", "20", "3", "0", "0"});
      EXPECT_TRUE(quiet.seen().isEmpty());
    }
    xb::WorkArea& jong = p.area(4);
    EXPECT_EQ(jong.get("code").toString().trimmed(), "0004");
    EXPECT_EQ(jong.get("SA1").toDouble(), 50.0);
    EXPECT_EQ(f->panel()->box(fp::kUpper, 1)->number(), 50.0);
    const QList<double> before = masses(*f, 10);

    ui::ScriptedAnswers answers;
    grade(*f, "5000", {"100", "100", "120", "80", "45", "20", "3", "0", "1"});
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_TRUE(answers.seen()[0].text.startsWith(QStringLiteral("3번째 체의 통과율 120"))) << answers.seen()[0].text.toStdString();
    EXPECT_EQ(masses(*f, 10), before);
  }
}
