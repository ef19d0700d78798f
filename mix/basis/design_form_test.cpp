/*
 * Drives the mix design screen over a planted container and checks three things: which computing
 * steps an event runs, what the boxes show and what the files then hold. The fixture plants one
 * document, opens the form with a seeded random source and puts a recorder in place of the chain;
 * the recorder logs each step before running the real one. Tests may alter the planted rows before
 * open(), which clears the log, and afterwards read through the form's own areas. The tests
 * outside the fixture plant their own data for empty, incomplete, shared or older containers.
 */
#include "mix/basis/design_form.h"
#include "frame/sharedwrite.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <cmath>
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <random>

#include "frame/boxes.h"
#include "mix/basis/design_bar.h"
#include "mix/basis/design_fixture.h"
#include "platform/xbase/writekinds.h"
#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace basis {
namespace {

using testing::DesignPlant;

QString u8(const char* s) { return QString::fromUtf8(s); }

// Stands in for the chain: each step the screen calls is written down, then run.
class Recorder : public DesignRun {
 public:
  // log is borrowed and must outlive the recorder. failing names the one step that throws instead
  // of running.
  Recorder(Design& d, QStringList* log, QString failing = {}) : DesignRun(d), log_(log), failing_(std::move(failing)) {}
  // The comma makes the note come first. When the note throws, the real step is not reached and
  // stores nothing.
  Required 배합강도결정() override { return note("배합강도결정"), DesignRun::배합강도결정(); }
  double wc계산() override { return note("wc계산"), DesignRun::wc계산(); }
  Page3 보정량계산() override { return note("보정량계산"), DesignRun::보정량계산(); }
  std::optional<Regression> 회기분석(double wb) override { return note("회기분석"), DesignRun::회기분석(wb); }
  Page4 s2계산() override { return note("s2계산"), DesignRun::s2계산(); }
  std::optional<Page4> 배치시험데이타입력(const Page4& b) override {
    return note("배치시험데이타입력"), DesignRun::배치시험데이타입력(b);
  }
  std::optional<Page4> 배치시험3_w_sa구하기(const Page4& b, double lsa, double lw) override {
    return note("배치시험3_w_sa구하기"), DesignRun::배치시험3_w_sa구하기(b, lsa, lw);
  }
  void 시방배합산출() override { note("시방배합산출"), DesignRun::시방배합산출(); }
  std::optional<Regression> 그래프표시(double wb) override { return note("그래프표시"), DesignRun::그래프표시(wb); }
  chart::Chart 엑셀() override { return note("엑셀"), DesignRun::엑셀(); }
  void 강도생성() override { note("강도생성"), DesignRun::강도생성(); }
  std::optional<Regression> 그래프재작성(const std::array<double, 9>& s, double wb) override {
    return note("그래프재작성"), DesignRun::그래프재작성(s, wb);
  }

 private:
  // A step that meets a row another workstation holds fails as the run time does.
  void note(const char* step) {
    // Logged before the check, so a step that fails still appears in the log.
    log_->append(u8(step));
    if (failing_ == u8(step)) throw xb::Error(QStringLiteral("보정조건"), QStringLiteral("Record 1 is in use by another user"));
  }
  QStringList* log_;
  QString failing_;
};

// The generator sits behind a shared pointer because a std::function copies what it holds. Copies
// of this source go on with one sequence, where copied generators would each repeat the same
// numbers.
Uniform seeded(unsigned seed) {
  auto gen = std::make_shared<std::mt19937>(seed);
  return [gen] { return std::uniform_real_distribution<double>(0, 1)(*gen); };
}

// One document of the worked example (ten materials, three trial rows) and
// the screen on it, with a seeded source and the steps written down.
struct DesignScreen : ::testing::Test {
  // Members are destroyed in reverse order, so the form goes first, while the database, the
  // answers and the log it uses still exist. Keep f last.
  DesignPlant p;
  ui::ScriptedAnswers answers;
  QStringList log;
  std::unique_ptr<DesignForm> f;

  // The document is planted here but the form is not opened, which leaves a test room to change
  // rows that the form reads while opening.
  DesignScreen() { testing::addDocument(p); }
  // Writes through the fixture's areas, so it belongs before open().
  void setFirst(const char* table, testing::Fields v) {
    p.db.first(u8(table));
    DesignPlant::set(p.db.table(u8(table)), v);
  }
  // Opening the form already computes the required strength and the fit. The log is cleared
  // afterwards, so a test sees its own events and nothing of the opening.
  void open(unsigned seed = 7, const QString& failing = {}) {
    f = std::make_unique<DesignForm>(p.db, seeded(seed), [this, failing](Design& d) {
      return std::make_unique<Recorder>(d, &log, failing);
    });
    log.clear();
  }
  frame::InputBox* box(const char* key) {
    frame::InputBox* b = f->box(u8(key));
    EXPECT_NE(b, nullptr) << key;
    return b;
  }
  QString shown(const char* key) { return box(key)->text(); }
  double shownNum(const char* key) { return num::val(shown(key)); }
  // Typing into a box, then leaving it.
  void type(const char* key, const QString& text) {
    {
      // The value stands for what the person typed: the box's entry.
      xb::EntryWrites typed;
      // The entry mark is limited to the inner block. What the steps write once the box is left
      // must not count as typed by the person.
      box(key)->setValue(text);
    }
    // The signal is sent directly, so the window need not be shown or hold the focus.
    emit box(key)->left();
  }
  // What the screen's own areas hold (the fixture's areas read the files as they were opened).
  QVariant stored(const char* table, int i, const char* field) {
    // Row i counts from 0 among the document's rows. The document table has a single row here, and
    // a row that does not exist gives an invalid value and not a failure.
    DesignDb& db = f->db();
    if (u8(table) == designParent()) return i == 0 ? db.parent().get(u8(field)) : QVariant();
    const std::vector<int> rows = db.rows(u8(table));
    if (i >= int(rows.size())) return {};
    // This moves the form's own area. The boxes are not upset by it, as their bindings look up the
    // row again when they are used.
    db.table(u8(table)).go(rows[size_t(i)]);
    return db.table(u8(table)).get(u8(field));
  }
  double storedNum(const char* table, int i, const char* field) {
    // Some numbers are kept in text fields, a for one, where "-13.8" would otherwise be compared
    // as a string.
    const QVariant v = stored(table, i, field);
    return v.typeId() == QMetaType::QString ? num::val(v.toString()) : v.toDouble();
  }
  bool said(const QString& text) const {
    for (const ui::Message& m : answers.seen())
      if (m.text.contains(text)) return true;
    return false;
  }
  int countSaid(const QString& text) const {
    int n = 0;
    // Counts messages and not occurrences: each one that contains the text adds 1.
    for (const ui::Message& m : answers.seen()) n += m.text.contains(text);
    return n;
  }
};

TEST_F(DesignScreen, RequiredStrengthAndWbAreShownStoredAndCarriedToTheMixAndTheTrial) {
  // a is given as text and b as a number, as their fields store them.
  setFirst("배합강도결정", {{"토목A", "-13.8"}, {"토목B", 21.6}});
  open();
  type("설계기준강도", "24");
  EXPECT_EQ(log, QStringList{"배합강도결정"});
  EXPECT_DOUBLE_EQ(shownNum("배합강도"), 32.5);
  EXPECT_EQ(shown("음수a"), "13.8");
  EXPECT_EQ(shown("최종물비"), "46.65");
  EXPECT_EQ(shown("최종물비#2"), "46.65");
  EXPECT_DOUBLE_EQ(storedNum("배합강도결정", 0, "최종물비"), 46.65);
  EXPECT_DOUBLE_EQ(storedNum("배합기준자료", 0, "물결합재비"), 46.65);
  EXPECT_DOUBLE_EQ(storedNum("배치시험결과", 0, "WC비"), 46.65);
  // The required strength bands at their edges.
  const std::pair<const char*, double> bands[] = {{"20", 27}, {"21", 29.5}, {"35", 43.5}, {"36", 46}};
  // The addition changes between 20 and 21 and again between 35 and 36: 20 + 7 = 27, 21 + 8.5 =
  // 29.5, 35 + 8.5 = 43.5 and 36 + 10 = 46.
  for (const auto& [fck, fcr] : bands) {
    type("설계기준강도", u8(fck));
    EXPECT_DOUBLE_EQ(shownNum("배합강도"), fcr) << fck;
    EXPECT_DOUBLE_EQ(storedNum("배합강도결정", 0, "배합강도"), fcr) << fck;
  }
  log.clear();
  // The maximum size is stored when its box is left, but it starts no step.
  type("골재최대치", "40");
  EXPECT_TRUE(log.isEmpty()) << log.join(",").toStdString();
  EXPECT_DOUBLE_EQ(storedNum("설계기준자료", 0, "골재최대치"), 40);
}

// Compares whole logs, so an extra step, a missing one or a changed order all fail. When an event
// is meant to run something new, its entry here has to change with it.
TEST_F(DesignScreen, EachEventRunsItsStepsInOrderAndNothingElse) {
  open();
  const QStringList trial{"배치시험데이타입력"}, cor{"보정량계산"}, none, wc{"wc계산"};
  const struct {
    const char* box;
    QStringList steps;
  } leaves[] = {
      {"설계기준강도", {"배합강도결정"}},
      {"슬럼프", {"배합강도결정"}},
      {"골재최대치", none},
      {"잔골재율", none},
      {"물시멘트비", none},
      {"토목A", wc},
      {"토목B", wc},
      {"토목A#2", none},
      {"배합강도", none},
      {"SE_WA_YA", none},
      {"조립율#3", cor},
      {"기준슬럼프", cor},
      {"잔골재조립", cor},
      {"잔골재울", cor},
      {"조립율변동", cor},
      {"공기량WA", cor},
      {"공기량변동#2", cor},
      {"SPA_SA", cor},
      {"SPA_SA#2", cor},
      {"부순골재WA", cor},
      {"dWB", cor},
      {"dAR", cor},
      {"dFM", none},
      {"sumS", none},
      {"굵은골재S2", none},
      {"sl1", trial},
      {"sa3", trial},
      {"a2", trial},
      {"k1", trial},
      {"k2", trial},
      {"k3", trial},
      {"t17", none},
      {"t31", none},
      {"최종SA", {"배치시험3_w_sa구하기"}},
      {"W", {"배치시험3_w_sa구하기"}},
      {"목표강도", {"엑셀", "그래프표시"}},
      {"목표WB", {"엑셀", "그래프표시"}},
      {"변동폭", none},
      {"최종WB", none},
      {"C1", none},
      {"배치순서", none},
  };
  for (const auto& c : leaves) {
    log.clear();
    // Nothing was typed: leaving a box runs its steps even when its value has not changed.
    emit box(c.box)->left();
    EXPECT_EQ(log, c.steps) << c.box;
  }
  // One entry for each page, from page 1 on. The steps of page 6 run the fit before the chart,
  // while leaving its target boxes runs the chart first.
  const QStringList clicks[] = {none,
                                wc,
                                cor,
                                {"s2계산", "배치시험3_w_sa구하기"},
                                {"시방배합산출"},
                                {"wc계산", "그래프표시", "엑셀", "s2계산"}};
  for (int i = 0; i < 6; ++i) {
    log.clear();
    f->clickPage(i);
    EXPECT_EQ(log, clicks[i]) << "page " << i + 1;
  }
  // The tab bar and a free spot of a page are the same click.
  log.clear();
  // The index counts from 0, so 4 is page 5.
  emit f->pages()->tabBarClicked(4);
  EXPECT_EQ(log, QStringList{"시방배합산출"});
  log.clear();
  // Both clicks go into one log. That it equals the step of page 2 shows that the click on page 1
  // added nothing.
  QTest::mouseClick(f->pages()->widget(0), Qt::LeftButton, {}, {5, 5});
  QTest::mouseClick(f->pages()->widget(1), Qt::LeftButton, {}, {5, 5});
  EXPECT_EQ(log, wc);

  log.clear();
  f->generateTick()->click();
  EXPECT_EQ(log, (QStringList{"강도생성", "그래프표시", "엑셀", "배치시험3_w_sa구하기"}));
  log.clear();
  f->generateTick()->click();  // unticking runs the same
  EXPECT_EQ(log, (QStringList{"강도생성", "그래프표시", "엑셀", "배치시험3_w_sa구하기"}));

  log.clear();
  QTableView* s = f->grid("strength");
  // Row 1 is the second batch. The move runs the final trial alone and draws no chart.
  s->setCurrentIndex(s->model()->index(1, 2));
  EXPECT_EQ(log, QStringList{"배치시험3_w_sa구하기"});
  log.clear();
  type("강도5", "25.3");
  EXPECT_EQ(log, QStringList{"그래프재작성"});
  log.clear();
  // A zero is turned away before any step is reached.
  type("강도5", "0");
  EXPECT_TRUE(log.isEmpty());

  log.clear();
  QTableView* l = f->grid("list");
  // The row stays the same and the column changes, which is enough to recompute the document.
  l->setCurrentIndex(l->model()->index(0, 2));
  EXPECT_EQ(log, (QStringList{"배합강도결정", "회기분석"}));
}

// The maximum size left: the document list, which shows it, is drawn again
// with the stored value.
TEST_F(DesignScreen, TheDocumentListShowsTheMaximumSizeWhenItsBoxIsLeft) {
  open();
  QTableView* list = f->grid("list");
  ASSERT_NE(list, nullptr);
  // Watches the list's model, because a stored value alone would not make the visible list paint
  // again.
  QSignalSpy redrawn(list->model(), &QAbstractItemModel::dataChanged);
  type("골재최대치", "40");
  EXPECT_DOUBLE_EQ(storedNum("설계기준자료", 0, "골재최대치"), 40);
  EXPECT_GE(redrawn.count(), 1);
  const int row = list->currentIndex().row();
  ASSERT_GE(row, 0);
  // Column 1 is the maximum size, shown without decimals.
  EXPECT_EQ(list->model()->index(row, 1).data().toString(), "40");
}

TEST_F(DesignScreen, PageOneSaShowsOnPageThreeAtOnceAndTheCorrectionWaitsForItsRun) {
  open();
  // Fills the correction boxes first; the comparison further down needs a computed value to start
  // from.
  f->clickPage(2);
  const QString corrected = shown("saCorr");
  ASSERT_FALSE(corrected.isEmpty());
  type("잔골재율", "47");
  EXPECT_DOUBLE_EQ(shownNum("잔골재율#3"), 47);
  EXPECT_DOUBLE_EQ(storedNum("설계기준자료", 0, "잔골재율"), 47);
  // Leaving the page-1 box copies the value to page 3 but does not correct it, so the sum is still
  // the old one.
  EXPECT_EQ(shown("saCorr"), corrected);
  f->clickPage(2);
  // The corrections themselves have not changed, so the result rises by just as much as the
  // reference value did, which is 2.
  EXPECT_DOUBLE_EQ(shownNum("saCorr"), num::val(corrected) + 2);
}

TEST_F(DesignScreen, MaterialsAreFoundByTheBeginningOfTheirNameAndAMissingOneIsToldAtEveryRecomputation) {
  // "굵은골재1 (25mm)" is 굵은골재1; "골재" is none of the names.
  xb::WorkArea& m = p.db.table("재료시험결과");
  // The names are changed before the form opens. One becomes longer than the name searched for and
  // is still found by its beginning; the other becomes too short to match.
  for (int rec : p.db.rows("재료시험결과")) {
    m.go(rec);
    const QString name = m.get("재료명").toString().trimmed();
    if (name == "굵은골재1") m.replace("재료명", QStringLiteral("굵은골재1 (25mm)"));
    if (name == "잔골재2") m.replace("재료명", QStringLiteral("골재"));
  }
  open();
  f->clickPage(3);
  EXPECT_FALSE(said("굵은골재1해당재료량 정보가 없습니다!!!"));
  EXPECT_GT(storedNum("배치시험결과", 0, "부순골재1"), 0);
  // One message for the click on page 4. Leaving sl1 recomputes and tells it once more, making 2,
  // and the click on page 5 adds none.
  EXPECT_EQ(countSaid("잔골재2해당재료량 정보가 없습니다!!!"), 1);
  type("sl1", "140");
  EXPECT_EQ(countSaid("잔골재2해당재료량 정보가 없습니다!!!"), 2);
  f->clickPage(4);  // the specified mix looks up the short names only
  EXPECT_EQ(countSaid("잔골재2해당재료량 정보가 없습니다!!!"), 2);
}

TEST_F(DesignScreen, GeneratedValuesDrawAtTheirEventsOnly) {
  // The seed fixes the sequence, so the values compared below are the same in every run of the
  // test.
  open(11);
  f->clickPage(3);
  const double air1 = storedNum("배치시험결과", 1, "AIR");
  const QString box1 = shown("a2");
  // The second click goes on drawing from the same generator, so batch 2 gets another air content,
  // in the row as well as in its box.
  f->clickPage(3);
  const double air2 = storedNum("배치시험결과", 1, "AIR");
  EXPECT_NE(air1, air2);
  EXPECT_NE(box1, shown("a2"));
  // Allows 3.0 to 6.0, whichever numbers were drawn.
  EXPECT_NEAR(air2, 4.5, 1.5);

  f->clickPage(4);
  // The middle W/B of the specified mix is drawn around the whole part of the trial's ratio. For
  // 46.65 that is 46, so the middle lies between 44 and 48, and the first and last groups lie
  // exactly 5 below and above it.
  const double whole = std::trunc(storedNum("배치시험결과", 0, "WC비"));
  // Rows 0, 2 and 4 are read out of six, one from each ratio.
  const double low = storedNum("시방배합산출결과", 0, "물시멘트비"), mid = storedNum("시방배합산출결과", 2, "물시멘트비"),
               high = storedNum("시방배합산출결과", 4, "물시멘트비");
  EXPECT_LE(std::abs(mid - whole), 2);
  EXPECT_DOUBLE_EQ(mid - low, 5);
  EXPECT_DOUBLE_EQ(high - mid, 5);
  EXPECT_EQ(f->grid("specified")->model()->rowCount(), 6);

  // Spread 0: every specimen is a + b * 100 / WB of its row.
  type("변동폭", "0");
  f->generateTick()->click();
  const double a = storedNum("배합강도결정", 0, "토목A"), b = storedNum("배합강도결정", 0, "토목B");
  for (int i = 0; i < 3; ++i) {
    // With a = -13.8, b = 21.6 and a W/B of 45, this is -13.8 + 21.6 x 100 / 45 = -13.8 + 48 =
    // 34.2.
    const double want = a + b * 100 / storedNum("강도시험결과", i, "WB");
    for (const char* s : {"강도1", "강도2", "강도3"}) EXPECT_NEAR(storedNum("강도시험결과", i, s), want, 1e-4) << i << s;
    // 강도1, 강도4 and 강도7 are the first specimens of the three batches. The boxes show three
    // decimals, so half of the last one, 0.0005, is allowed.
    EXPECT_NEAR(shownNum(i == 0 ? "강도1" : i == 1 ? "강도4" : "강도7"), want, 5e-4);
  }
  // Leaving a box draws nothing new: batch 2's air stays until the next trial run.
  const double air3 = storedNum("배치시험결과", 1, "AIR");
  emit box("변동폭")->left();
  EXPECT_DOUBLE_EQ(storedNum("배치시험결과", 1, "AIR"), air3);
}

TEST_F(DesignScreen, AZeroStrengthIsRefusedAndATypedOneIsStoredAndRedrawsTheChart) {
  open();
  f->clickPage(4);
  // Gives the strengths and the chart real contents, so that a refused entry has something to go
  // back to.
  f->generateTick()->click();
  const QString before = shown("강도4");
  const double storedBefore = storedNum("강도시험결과", 1, "강도1");
  // Without a value here, the later check that the box got its old text back would prove little.
  ASSERT_FALSE(before.isEmpty());
  log.clear();
  // The refusal has four parts, checked below: a message with the box's caption, the old text back
  // in the box, the stored strength untouched and no step run.
  type("강도4", "0");
  EXPECT_TRUE(said("'" + frame::boxCaption(*box("강도4")) + "': 0 은 안됩니다!!"));
  EXPECT_FALSE(frame::boxCaption(*box("강도4")).isEmpty());
  EXPECT_EQ(shown("강도4"), before);
  EXPECT_DOUBLE_EQ(storedNum("강도시험결과", 1, "강도1"), storedBefore);
  EXPECT_TRUE(log.isEmpty());

  const QWidget* chart = f->chartView();
  // The old chart is remembered by its address and is only compared, not used: a redraw puts a new
  // widget in its place.
  ASSERT_NE(chart, nullptr);
  type("강도4", "25.3");
  // 강도4 is the first test of batch 2, which is 강도1 in row 1 of the table.
  EXPECT_DOUBLE_EQ(storedNum("강도시험결과", 1, "강도1"), 25.3);
  EXPECT_EQ(shown("강도4"), "25.300");
  EXPECT_NE(f->chartView(), chart);
  EXPECT_TRUE(f->regressionLabel()->text().startsWith("Fcr = "));
}

TEST_F(DesignScreen, ATypedTargetStrengthGoesBackToFcrAtAClickOnPageSix) {
  open();
  // Leaving the box stores 40 and draws the chart with it, and the typed target stays until the
  // page is clicked.
  type("목표강도", "40");
  EXPECT_DOUBLE_EQ(storedNum("배합강도결정", 0, "목표강도"), 40);
  QTest::mouseClick(f->pages()->widget(5), Qt::LeftButton, {}, {3, 3});
  EXPECT_DOUBLE_EQ(shownNum("목표강도"), shownNum("배합강도"));
  // The click puts the required strength back into the stored field as well as into the box.
  EXPECT_DOUBLE_EQ(storedNum("배합강도결정", 0, "목표강도"), 32.5);
}

TEST_F(DesignScreen, TypingAndMovingTheFocusAsTheUserDoes) {
  open();
  f->show();
  // Real focus changes need an active window; this test goes through them instead of sending the
  // signal itself.
  QApplication::setActiveWindow(f.get());
  frame::InputBox* fck = box("설계기준강도");
  fck->setFocus();
  fck->selectAll();
  QTest::keyClicks(fck, "30");
  // Typing alone computes nothing. The step waits until the focus leaves the box on the next line.
  EXPECT_TRUE(log.isEmpty());
  box("골재최대치")->setFocus();
  EXPECT_DOUBLE_EQ(storedNum("설계기준자료", 0, "설계기준강도"), 30);  // stored when left
  EXPECT_EQ(log, QStringList{"배합강도결정"});
  // 30 lies in the middle band: 30 + 8.5 = 38.5.
  EXPECT_DOUBLE_EQ(shownNum("배합강도"), 38.5);
  // A typed target strength, the focus still in its box, and a click on a free spot of page 6.
  f->pages()->setCurrentIndex(5);
  frame::InputBox* target = box("목표강도");
  target->setFocus();
  target->selectAll();
  QTest::keyClicks(target, "44");
  // The focus is still in the target box when the page is clicked. Whatever the typed 44 did on
  // the way, the page's own run must have the last word.
  QTest::mouseClick(f->pages()->widget(5), Qt::LeftButton, {}, {3, 3});
  EXPECT_DOUBLE_EQ(shownNum("목표강도"), 38.5);
}

// A click into a box selects what it holds, so the digits typed replace it:
// on a box entered from another, on the box that had the focus when the
// window opened, and on a computed box.
TEST_F(DesignScreen, AClickIntoABoxSelectsItsValueAndTheTypedDigitsReplaceIt) {
  open();
  f->show();
  QApplication::setActiveWindow(f.get());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  const auto clickAndType = [this](frame::InputBox* b, const char* keys) {
    // At the box's left edge: the cursor lands before the right-aligned value.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(3, b->height() / 2));
    // Lets events posted by the click be handled before the first key arrives.
    QApplication::processEvents();
    // The keys go to whatever has the focus and not to b, so a click that failed to give b the
    // focus is noticed. With an empty text the helper is just a click.
    for (const char* k = keys; *k; ++k) QTest::keyClick(QApplication::focusWidget(), *k);
  };
  struct Case {
    const char* key;
    int page;
    const char* table;  // null: a computed box
    const char* field;
  };
  const Case cases[] = {{"물시멘트비", 0, "설계기준자료", "물시멘트비"},
                        {"단위수량", 0, "설계기준자료", "단위수량"},
                        {"토목B", 1, "배합강도결정", "토목B"},
                        {"dWB", 2, nullptr, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Changes the page without running its steps, which would fill the boxes anew.
    f->pages()->setCurrentIndex(c.page);
    frame::InputBox* b = box(c.key);
    clickAndType(b, "24");
    // Had the click merely set the cursor, the old digits would still stand beside the new ones.
    EXPECT_EQ(b->text(), "24");
    // Leaving it: a click into the maximum-size box of the header.
    clickAndType(box("골재최대치"), "");
    // A computed box has no field to compare, so the check on its text is all there is.
    if (c.table) { EXPECT_DOUBLE_EQ(storedNum(c.table, 0, c.field), 24); }
  }
  // The box the clicks left in holds its value selected.
  frame::InputBox* b = box("골재최대치");
  ASSERT_EQ(QApplication::focusWidget(), b);
  EXPECT_EQ(b->selectedText(), b->text());
}

TEST_F(DesignScreen, TheListRecomputesOnAColumnMoveAndTheBarCopiesAndDeletesNothing) {
  open();
  QTableView* l = f->grid("list");
  // A stored fck changed behind the screen's back shows at the next move of the list.
  f->db().parent().replace("설계기준강도", 36.0);
  l->setCurrentIndex(l->model()->index(0, 3));
  // The move went to another column of the same row, and 36 + 10 = 46.
  EXPECT_DOUBLE_EQ(shownNum("배합강도"), 46);

  // After this click the one document and its row in the list must both still be there.
  f->bar()->button(2)->click();  // "삭제"
  EXPECT_EQ(f->db().parent().count(), 1);
  EXPECT_EQ(l->model()->rowCount(), 1);

  // A value set just before the copy, so that the new document can be seen to take it over.
  type("설계기준강도", "27");
  log.clear();
  f->bar()->button(0)->click();  // "입력"
  // Making a document copies rows and computes nothing through the chain.
  EXPECT_TRUE(log.isEmpty());
  EXPECT_EQ(l->model()->rowCount(), 2);
  const QString no = f->db().docuno();
  EXPECT_NE(no, "2026122601");
  EXPECT_EQ(l->currentIndex().row(), 1);
  EXPECT_EQ(shown("설계기준강도"), "27.0");
  EXPECT_EQ(f->grid("materials")->model()->rowCount(), 9);
  EXPECT_EQ(f->grid("trials")->model()->rowCount(), 3);
  // A hidden window holds no focus, so the focus is checked when the form is visible.
  EXPECT_TRUE(l->hasFocus() || !f->isVisible());
  // Back on the first document, its grids list only its own rows.
  l->setCurrentIndex(l->model()->index(0, 0));
  EXPECT_EQ(f->db().docuno(), "2026122601");
  EXPECT_EQ(f->grid("materials")->model()->rowCount(), 9);
}

TEST_F(DesignScreen, TrialGridKeepsS2AndG2ApartAndHasNoNewRow) {
  open();
  QAbstractItemModel* t = f->grid("trials")->model();
  EXPECT_EQ(t->rowCount(), 3);
  EXPECT_EQ(t->columnCount(), 16);
  // The headings are checked first, so that columns 10 and 12 below are sure to be S2 and G2.
  ASSERT_EQ(t->headerData(10, Qt::Horizontal).toString(), "S2");
  ASSERT_EQ(t->headerData(12, Qt::Horizontal).toString(), "G2");
  // Two different values go into the two columns. If both were bound to one field, the second
  // would overwrite the first.
  EXPECT_TRUE(t->setData(t->index(0, 10), "12.5"));
  EXPECT_TRUE(t->setData(t->index(0, 12), "7"));
  EXPECT_DOUBLE_EQ(storedNum("배치시험결과", 0, "잔골재2"), 12.5);
  EXPECT_DOUBLE_EQ(storedNum("배치시험결과", 0, "부순골재2"), 7);
  EXPECT_EQ(t->data(t->index(0, 10)).toString(), "12.50");
  EXPECT_EQ(t->data(t->index(0, 12)).toString(), "7.00");
  // The strength grid takes a strength up to 99.9 only.
  QAbstractItemModel* s = f->grid("strength")->model();
  // Column 6 is the first strength. Above the limit setData() reports false, and the value is not
  // taken.
  EXPECT_FALSE(s->setData(s->index(0, 6), "120"));
  EXPECT_TRUE(s->setData(s->index(0, 6), "31.25"));
  // The half is rounded up when 31.25 is shown with one decimal.
  EXPECT_EQ(s->data(s->index(0, 6)).toString(), "31.3");
}

TEST_F(DesignScreen, AMaterialRowAddedInTheGridTakesTheDocumentNumber) {
  open();
  QTableView* m = f->grid("materials");
  m->setFocus();
  // Row 8 is the last of nine, and the Down key there appends a row instead of moving.
  m->setCurrentIndex(m->model()->index(8, 0));
  QTest::keyClick(m, Qt::Key_Down);
  EXPECT_EQ(m->model()->rowCount(), 10);
  EXPECT_EQ(stored("재료시험결과", 9, "DOCUNO").toString().trimmed(), "2026122601");
}

// Esc while typing closes the screen as "종료" does, what was typed stored
// first: in a box of the header and in a cell of the material grid.
TEST_F(DesignScreen, EscWhileTypingStoresWhatWasTypedAndClosesTheScreen) {
  struct Case {
    const char* where;
    const char* table;
    const char* field;
    double typed;
  };
  const Case cases[] = {{"골재최대치", "설계기준자료", "골재최대치", 40}, {"materials", "재료시험결과", "밀도", 2.71}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // Each case needs a new form, because the one before has been closed by Esc.
    open();
    f->show();
    QApplication::setActiveWindow(f.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    // The name is tried as a grid first. 골재최대치 is no grid and gives null, which leads to the
    // branch for boxes.
    if (QTableView* g = f->grid(u8(c.where))) {
      g->setFocus();
      g->setCurrentIndex(g->model()->index(0, 2));
      QTest::keyClick(g, Qt::Key_F2);
      QApplication::processEvents();
      // If the editor had not opened, the keys would go to the grid itself and the failure would
      // be hard to read.
      ASSERT_NE(QApplication::focusWidget(), g) << "the cell's editor is open";
      auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_NE(editor, nullptr);
      editor->selectAll();
    } else {
      QTest::mouseClick(box(c.where), Qt::LeftButton, {}, QPoint(3, box(c.where)->height() / 2));
      box(c.where)->selectAll();
    }
    for (QChar k : QString::number(c.typed)) QTest::keyClick(QApplication::focusWidget(), k.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(f->isVisible());
    // Closing hides the form but does not delete it, so its areas can still be read.
    EXPECT_DOUBLE_EQ(storedNum(c.table, 0, c.field), c.typed);
  }
}

// On a fresh data folder "입력" makes a first document with every row its
// pages bind: a and b typed on page 2 are stored and the pages compute; the
// next document copies those rows.
TEST(DesignScreenRows, AFirstDocumentHasEveryRowItsPagesBind) {
  DesignPlant p;
  ui::ScriptedAnswers answers;
  // A constant source serves here, since these tests check rows and not the spread of drawn
  // values.
  DesignForm f(p.db, [] { return 0.5; });
  // No document was planted, and the form must open on an empty table.
  ASSERT_TRUE(f.db().parent().eof());
  f.bar()->button(0)->click();  // "입력"
  DesignDb& db = f.db();
  const QString no = db.docuno();
  ASSERT_FALSE(no.isEmpty());
  const struct {
    const char* table;
    size_t rows;
  } want[] = {{"재료시험결과", 10}, {"배합강도결정", 1}, {"배합기준자료", 1}, {"보정조건", 1},
              {"배치시험결과", 3},  {"강도시험결과", 3}};
  for (const auto& w : want) EXPECT_EQ(db.rows(u8(w.table)).size(), w.rows) << w.table;
  EXPECT_EQ(f.grid("materials")->model()->rowCount(), 10);
  EXPECT_EQ(f.grid("trials")->model()->rowCount(), 3);
  // The fixture's helper is not available outside it, so the same typing and leaving is repeated
  // for this form.
  auto type = [&](const char* key, const QString& text) {
    frame::InputBox* b = f.box(u8(key));
    ASSERT_NE(b, nullptr) << key;
    {
      xb::EntryWrites typed;  // what the person typed
      b->setValue(text);
    }
    emit b->left();
  };
  type("토목A", "-13.8");
  type("토목B", "21.6");
  // a and b are in place before the strength is typed, so this one run can give both the required
  // strength and the ratio.
  type("설계기준강도", "24");
  db.first(u8("배합강도결정"));
  const xb::WorkArea& k = db.table(u8("배합강도결정"));
  EXPECT_EQ(k.get("토목A").toString().trimmed(), "-13.8");
  EXPECT_DOUBLE_EQ(k.get("토목B").toDouble(), 21.6);
  EXPECT_DOUBLE_EQ(k.get("배합강도").toDouble(), 32.5);
  EXPECT_DOUBLE_EQ(k.get("최종물비").toDouble(), 46.65);
  EXPECT_EQ(f.box(u8("음수a"))->text(), "13.8");
  db.first(u8("배치시험결과"));
  // The ratio also reaches the first trial row, which shows that the rows just made are joined to
  // the document.
  EXPECT_DOUBLE_EQ(db.table(u8("배치시험결과")).get("WC비").toDouble(), 46.65);

  f.bar()->button(0)->click();  // the next document copies the rows
  ASSERT_NE(db.docuno(), no);
  // The copy must have as many rows as its source in every one of these tables, with neither
  // missing nor doubled ones.
  for (const auto& w : want) EXPECT_EQ(db.rows(u8(w.table)).size(), w.rows) << w.table;
  db.first(u8("배합강도결정"));
  EXPECT_DOUBLE_EQ(db.table(u8("배합강도결정")).get("토목B").toDouble(), 21.6);
}

// A document stored before it had its rows: what is typed into a box over a
// missing row is kept in the row made for it.
TEST(DesignScreenRows, TypingIntoABoxOfAMissingRowMakesTheRow) {
  DesignPlant p;
  ui::ScriptedAnswers answers;
  // Adds the document row alone, without rows in the other tables.
  p.add("설계기준자료", "2026122601");
  p.db.goLast();
  DesignForm f(p.db, [] { return 0.5; });
  f.show();
  QApplication::setActiveWindow(&f);
  frame::InputBox* b = f.box(u8("토목B"));
  ASSERT_NE(b, nullptr);
  b->setFocus();
  b->selectAll();
  // Real key strokes are needed: the row is made on the signal for edited text, which a value set
  // by code does not send.
  QTest::keyClicks(b, "21.6");
  // Leaving the box stores the value, by now into the row that the first key stroke made.
  b->clearFocus();
  QApplication::processEvents();
  DesignDb& db = f.db();
  ASSERT_TRUE(db.first(u8("배합강도결정")));
  EXPECT_DOUBLE_EQ(db.table(u8("배합강도결정")).get("토목B").toDouble(), 21.6);
  // The trial rows came along although nothing was typed on page 4, since the whole document is
  // completed at once.
  EXPECT_EQ(db.rows(u8("배치시험결과")).size(), 3u);
}

TEST(DesignScreenRows, ADocumentWithoutTrialRowsGetsItsThreeWhenPageFourNeedsThem) {
  DesignPlant p;
  ui::ScriptedAnswers answers;
  testing::addDocument(p);
  xb::WorkArea& t = p.db.table("배치시험결과");
  for (int rec : p.db.rows("배치시험결과")) {
    t.go(rec);
    t.deleteRecord();
  }
  DesignForm f(p.db, [] { return 0.5; });
  // Opening the screen adds no rows by itself; they appear with the click on page 4.
  EXPECT_EQ(f.grid("trials")->model()->rowCount(), 0);
  f.clickPage(3);
  DesignDb& db = f.db();
  const std::vector<int> rows = db.rows("배치시험결과");
  ASSERT_EQ(rows.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // The new rows must be numbered 1 to 3 in the order they are listed, because the batches are
    // told apart by this number.
    db.table("배치시험결과").go(rows[size_t(i)]);
    EXPECT_EQ(db.table("배치시험결과").get("배치순서").toInt(), i + 1);
  }
  EXPECT_EQ(f.grid("trials")->model()->rowCount(), 3);
}

TEST_F(DesignScreen, AZeroDivisorOfTheTrialRunIsNamedAndTheRowsKeepTheirValues) {
  // The second text is the inner name of the divisor, which must not reach the user. The message
  // has to start with the caption of the box in question.
  const struct {
    const char* field;
    const char* said;
  } cases[] = {{"잔골재율WA", "잔골재율wa"}, {"공기량WA", "공기량wa"}, {"슬럼프WA", "슬럼프wa"}};
  for (const auto& c : cases) {
    // Each case has its own container, so that one divisor alone is zero.
    DesignPlant q;
    ui::ScriptedAnswers seen;
    testing::addDocument(q);
    q.db.first("보정조건");
    // 잔골재율WA is a numeric field and the other two are text, so the zero is given in the type of
    // its field.
    q.db.table("보정조건").replace(u8(c.field), u8(c.field) == "잔골재율WA" ? QVariant(0.0) : QVariant(QString("0")));
    DesignForm g(q.db, [] { return 0.5; });
    {
      xb::EntryWrites typed;  // what the person typed
      g.box("sl1")->setValue("140");
    }
    emit g.box("sl1")->left();
    bool named = false;
    const QString name = "'" + frame::boxCaption(*g.box(u8(c.field))) + "'";
    for (const ui::Message& m : seen.seen()) named = named || m.text.startsWith(name + " 값이 0");
    EXPECT_TRUE(named) << c.field << " " << name.toStdString();
    for (const ui::Message& m : seen.seen()) EXPECT_FALSE(m.text.contains(u8(c.said))) << m.text.toStdString();
    DesignDb& db = g.db();
    db.first("배치시험결과");
    // 140 was typed, but the run stopped at the divisor before the batch was stored, so the old
    // slump is still there.
    EXPECT_EQ(db.table("배치시험결과").get("SLUMP").toString(), " 150") << c.field;
    for (int rec : db.rows("배치시험결과")) {
      db.table("배치시험결과").go(rec);
      // No row may hold an infinite or undefined number left by a division that should not have
      // been made.
      EXPECT_TRUE(std::isfinite(db.table("배치시험결과").get("AIR").toDouble()));
    }
  }
  // Batch 1 without water.
  open();
  // Water is a divisor too, but this time it comes from a box on page 4 and not from the stored
  // rules.
  type("w1", "0");
  EXPECT_TRUE(said("'" + frame::boxCaption(*box("w1")) + "' 값이 0"));
  EXPECT_DOUBLE_EQ(storedNum("배치시험결과", 0, "단위수량"), 175);
}

TEST_F(DesignScreen, ARegressionWithoutThreeDifferentWbIsToldAndWritesNoFit) {
  open();
  xb::WorkArea& g = f->db().table("강도시험결과");
  for (int rec : f->db().rows("강도시험결과")) {
    g.go(rec);
    // With one W/B in all the rows there is no slope to compute. The 9.9 written next to it is a
    // marker that a fit would overwrite.
    g.replace("WB", 45.0);
    g.replace("기울기A", 9.9);
  }
  f->clickPage(5);
  EXPECT_TRUE(said("서로 다른 물결합재비(WB) 3개가 없습니다"));
  EXPECT_DOUBLE_EQ(storedNum("강도시험결과", 0, "기울기A"), 9.9);
  // A typed strength is stored all the same.
  type("강도1", "30");
  // The typed strength is stored before the fit is tried, so a failing fit does not lose it.
  EXPECT_DOUBLE_EQ(storedNum("강도시험결과", 0, "강도1"), 30);
  EXPECT_DOUBLE_EQ(storedNum("강도시험결과", 0, "기울기A"), 9.9);
}

TEST_F(DesignScreen, AWriteRefusedByAnotherWorkstationIsToldAndTheTypedValueStays) {
  // The correction step is made to fail as if the record were held elsewhere.
  open(7, "보정량계산");
  type("잔골재조립", "3.2");
  EXPECT_TRUE(said("레코드 1 을(를) 다른 사용자가 사용 중입니다"));
  EXPECT_EQ(shown("잔골재조립"), "3.2");
  // The box stores its own value before its step starts, so the failure of the step takes nothing
  // back, neither on the screen nor in the file.
  EXPECT_DOUBLE_EQ(storedNum("배합기준자료", 0, "잔골재조립"), 3.2);
}

// The remark is one entry when its box is left: where another workstation
// wrote it meanwhile, one question, and the file keeps the answer's text;
// the other's change of another field shows in its box afterwards.
TEST(DesignScreenMemo, TheRemarkLeftMeetsAnotherWorkstationsWrites) {
  // Yes keeps the text typed here, no keeps the other workstation's.
  const struct {
    bool yes;
    const char* kept;
  } cases[] = {{true, "QI"}, {false, "WH"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.yes ? "예" : "아니오");
    DesignPlant p;
    testing::addDocument(p);
    int asked = 0;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      // Other questions get their default answer and are not counted, so asked counts the save
      // question alone.
      if (m.title != QStringLiteral("저장 확인")) return m.defaultAnswer;
      ++asked;
      return c.yes ? ui::Answer::Yes : ui::Answer::No;
    });
    DesignForm f(p.db, seeded(7));
    f.show();
    QApplication::setActiveWindow(&f);
    QWidget* memo = f.memo(u8("비고"));
    ASSERT_NE(memo, nullptr);
    const int rec = f.db().parent().recno();
    const QString file = xb::Container::open(paths::lookup(p.plant.data(), {QStringLiteral("nasatest.dbc")}))
                             .tablePath(u8("설계기준자료"));
    // Opens the table again at each call, so the value comes from the file and not from anything
    // the form still holds.
    auto fileValue = [&](const char* field) {
      auto t = xb::DbfTable::open(file, xb::OpenMode::Shared);
      return t->read(rec).values[t->fieldIndex(u8(field))];
    };
    memo->setFocus();
    QTest::keyClicks(memo, "QI");
    {
      // Plays the other workstation through a second handle. The remark has been typed here but
      // not yet left, so the two changes meet when the box is left.
      auto other = xb::DbfTable::open(file, xb::OpenMode::Shared);
      ASSERT_TRUE(other->lockRecord(rec, 20));
      // The whole row is read and written back under the lock, which leaves the fields not named
      // here as they were.
      xb::Row row = other->read(rec);
      row.values[other->fieldIndex(u8("비고"))] = QStringLiteral("WH");
      row.values[other->fieldIndex(u8("골재최대치"))] = 20.0;
      other->write(rec, row);
      other->unlockRecord(rec);
    }
    // Moving the focus is what stores the remark and brings up the question.
    f.box(u8("슬럼프"))->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(fileValue("비고").toString().trimmed(), u8(c.kept));
    EXPECT_EQ(static_cast<QPlainTextEdit*>(memo)->toPlainText(), u8(c.kept));
    // The other's maximum size survives either answer, because the question concerns the remark
    // alone.
    EXPECT_DOUBLE_EQ(fileValue("골재최대치").toDouble(), 20);
    // The box was not touched here, so it can show 20 only if the row was read again after the
    // remark was stored.
    EXPECT_DOUBLE_EQ(num::val(f.box(u8("골재최대치"))->text()), 20);
  }
}

TEST_F(DesignScreen, PrintWritesTheWorkbook) {
  // Set up before the button is pressed, since it has to catch the opening of the workbook.
  const testing::SpreadsheetStub sheet(p);
  open();
  f->bar()->button(1)->click();  // "인쇄"
  const QString book = QDir(paths::lookup(p.plant.ws(), {"MDBF"})).filePath("new_nasatest.xlsx");
  EXPECT_TRUE(QFile::exists(book));
  // The file that was opened must be the one just written.
  EXPECT_EQ(sheet.waitOpened(), book);
}

// With KVQC_SCREENSHOT=dir each page of the worked document is saved for a look.
TEST_F(DesignScreen, Screenshots) {
  const QString out = qEnvironmentVariable("KVQC_SCREENSHOT");
  if (out.isEmpty()) GTEST_SKIP() << "KVQC_SCREENSHOT not set";
  setFirst("강도시험결과", {{"최종SA", 44.4}, {"W", 176.0}});
  open();
  f->resize(1600, 1000);
  f->show();
  for (int i = 0; i < 6; ++i) {
    f->pages()->setCurrentIndex(i);
    // Selecting a tab by code runs no steps, so the click is made separately to fill the page
    // before its picture is taken.
    f->clickPage(i);
    if (i == 5) {
      // Page 6 needs strengths before it has a chart to show, and the second click then runs the
      // page on the generated values.
      f->generateTick()->click();
      f->clickPage(5);
    }
    QApplication::processEvents();
    EXPECT_TRUE(f->grab().save(QDir(out).filePath(QStringLiteral("page%1.png").arg(i + 1))));
  }
}

}  // namespace
}  // namespace basis

namespace basis {
namespace {

// A container made before the trial rows had their own S2 field.
TEST(DesignScreenOlderContainer, ShowsS2EmptyAndReadOnlyAndG2AsStored) {
  shell::testing::Plant plant;
  plant.start();
  ui::ScriptedAnswers answers;
  const QString dbc = schema::containerPath(plant.data(), schema::kDesignContainer);
  // The container, its companion file and its tables are all removed, so that create() starts from
  // nothing.
  QFile::remove(dbc);
  QFile::remove(paths::forceExt(dbc, "dct"));
  QDir(plant.data() + "/nasatest").removeRecursively();
  std::vector<schema::TableDef> older;
  for (const schema::TableDef* d : schema::tablesOf(QString::fromLatin1(schema::kDesignContainer))) {
    // The definition is copied before a field is taken out, which leaves the shared schema whole
    // for other tests.
    older.push_back(*d);
    if (d->name == "배치시험결과")
      older.back().fields.removeIf([](const xb::Field& f) { return f.name == "잔골재2"; });
  }
  QList<const schema::TableDef*> defs;
  // The pointers are taken once the vector is complete; while it was still growing, its elements
  // could have moved.
  for (const schema::TableDef& d : older) defs << &d;
  ASSERT_FALSE(schema::create(defs, plant.data(), {}).refused());

  DesignDb db(*plant.rt);
  // Confirms that the container really lacks the field; otherwise the checks below would test
  // nothing.
  ASSERT_EQ(db.table("배치시험결과").fieldPos("잔골재2"), 0);
  xb::WorkArea& parent = db.parent();
  parent.appendBlank();
  parent.replace("DOCUNO", QStringLiteral("2026122601"));
  xb::WorkArea& t = db.table("배치시험결과");
  for (int b = 1; b <= 3; ++b) {
    t.appendBlank();
    t.replace("DOCUNO", QStringLiteral("2026122601"));
    t.replace("배치순서", double(b));
    // Each batch gets its own value, 5, 10 and 15, so a value read from the wrong row is noticed.
    t.replace("부순골재2", 5.0 * b);
  }
  db.goLast();
  DesignForm f(db, [] { return 0.5; });
  QAbstractItemModel* m = f.grid("trials")->model();
  ASSERT_EQ(m->rowCount(), 3);
  // The column stays in its place and is empty. Had it been dropped, G2 would have moved to
  // another index.
  EXPECT_EQ(m->data(m->index(1, 10)).toString(), "");
  EXPECT_FALSE(m->flags(m->index(1, 10)) & Qt::ItemIsEditable);
  EXPECT_FALSE(m->setData(m->index(1, 10), "3"));
  // Row 1 is batch 2, so G2 shows 5 x 2 = 10, with two decimals.
  EXPECT_EQ(m->data(m->index(1, 12)).toString(), "10.00");
  EXPECT_TRUE(m->flags(m->index(1, 12)) & Qt::ItemIsEditable);
}

}  // namespace
}  // namespace basis
