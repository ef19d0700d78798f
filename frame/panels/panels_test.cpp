// The grading panels on forms that record what the panels call of them,
// offscreen over a data folder made here.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

#include "frame/baseform.h"
#include "frame/panels/chartbox.h"
#include "frame/panels/ipdo.h"
#include "frame/panels/sievepanels.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "shell/errors.h"
#include "shell/test_plant.h"

#include "frame/panels/panels_fixture.h"

namespace {

// The form of a panel class, open and shown, JONG on the document's kind.
std::unique_ptr<Host> openHost(PanelPlant& p, const QString& panelClass) {
  struct Placing {
    const char* form;
    std::function<void(Host&)> place;
  };
  auto one = [](auto make) {
    return [make](Host& h) {
      GradingPanel* panel = make(h);
      panel->move(10, 10);
      panel->adjustSize();
    };
  };
  const QHash<QString, Placing> placings{
      {"ipdo1", {"grade25", one([](Host& h) { return new ipdo1(h, h, &h); })}},
      {"ipdo2", {"GRADE5", one([](Host& h) { return new ipdo2(h, h, &h); })}},
      {"nipdo25", {"newgr25", one([](Host& h) { return new nipdo25(h, h, &h); })}},
      {"nipdo5", {"newgr5", one([](Host& h) { return new nipdo5(h, h, &h); })}},
      {"hap", {"HAPSUNG", [](Host& h) {
                 auto* a = new hap(h, h, &h);
                 auto* b = new hap1(h, h, &h);
                 a->setGeometry(10, 10, 500, 400);
                 b->setGeometry(520, 10, 500, 400);
               }}},
      {"golhap", {"HAPSUN25", [](Host& h) {
                    auto* a = new golhap(h, h, &h);
                    auto* b = new golhap1(h, h, &h);
                    a->setGeometry(10, 10, 500, 450);
                    b->setGeometry(520, 10, 500, 450);
                  }}},
  };
  const QString key = panelClass == "hap1" ? "hap" : panelClass == "golhap1" ? "golhap" : panelClass;
  const Placing& pl = placings[key];
  return openShownHost(p, QString::fromLatin1(pl.form), pl.place);
}

GradingPanel* panelOf(Host& h, const QString& cls) {
  for (GradingPanel* g : h.findChildren<GradingPanel*>())
    if (g->className() == cls) return g;
  return nullptr;
}

QStringList words(const char* s) { return QString::fromUtf8(s).split(u' ', Qt::SkipEmptyParts); }

// What each panel hands to its host for each member: the call on leaving it and
// the call on clicking it ("" for nothing). Members not listed do nothing.
struct Expect {
  QString leave, click;
};
QHash<QString, Expect> expectedRoutes(const QString& cls) {
  QHash<QString, Expect> e;
  auto rows = [&](const char* stem, int n, const QString& leave, const QString& click) {
    for (int k = 1; k <= n; ++k) e[QString::fromUtf8(stem) + QString::number(k)] = {leave, click};
  };
  auto each = [&](const char* names, const QString& leave, const QString& click) {
    for (const QString& n : words(names)) e[n] = {leave, click};
  };
  const QString calc = QStringLiteral("화면계산표시"), graph = QStringLiteral("골재그래프표시");
  const QString doc = "(" + kDoc + ")";
  if (cls == "ipdo1") {
    rows("통과율", 10, "ga_grade25" + doc, "");
    rows("남은량", 10, graph, "");
    each("절건1 절건2 기절건 표건1 표건2 기표건 겉보기1 겉보기2 기겉보 흡수1 흡수2 기흡수 단위1 단위2 기단위 "
         "체통과1 체통과2 기통과 마모1 마모2 기마모 실적율1 실적율2 기입형 입형1 입형2 기입자 점토1 점토2 기점토 "
         "안정성1 안정성2 기안정 석편1 석편2 기연석",
         calc, calc);
    each("절건평 절판 표건평 표판 겉평 겉판 흡평 흡판 단위평 단위판 통과평 체판 마모평 마모판 실평 실적판 입평 입판 "
         "점평 점토판 안정평 안정판 석편평 석편판",
         "", calc);
  } else if (cls == "ipdo2") {
    rows("통과율", 8, "ga_grade5" + doc, "ga_grade5" + doc);
    rows("남은량", 8, graph, graph);
    each("절건1 절건2 기절건 표건1 표건2 기표건 겉보기1 겉보기2 기겉보 흡수1 흡수2 기흡수 단위1 단위2 기단위 "
         "체통과1 체통과2 기통과 안정1 안정2 기안정 점토1 점토2 기점토 염분1 염분2 기염분",
         calc, calc);
    each("절건평 절판 표건평 표판 겉평 겉판 흡평 흡판 단위평 단위판 통과평 체판 안정평 안정판 점토평 점토판 "
         "염분평 염분판 유기판",
         "", calc);
  } else if (cls == "nipdo25") {
    rows("통과율", 10, "ga_newgr25" + doc, "");
    rows("남은량", 10, graph, "");
    rows("상한", 10, "sj_save", "");
    rows("하한", 10, "sj_save", "");
  } else if (cls == "nipdo5") {
    rows("통과율", 8, "ga_newgr5" + doc, "");
    rows("남은량", 8, graph, "");
  } else if (cls == "hap") {
    rows("남은량", 8, calc, "");
    rows("통과율", 8, "GA_HAP", "GA_HAP");
  } else if (cls == "hap1") {
    rows("남은량", 8, "화면계산표시1", "");
    rows("통과율", 8, "GA_HAP1", "GA_HAP1");
  } else if (cls == "golhap") {
    rows("남은량", 10, graph, "");
    rows("통과율", 10, "GA_HAP", "");
  } else if (cls == "golhap1") {
    rows("남은량", 10, "골재그래프표시1", "");
    rows("통과율", 10, "GA_HAP1", "");
  }
  return e;
}

const QStringList kClasses{"ipdo1", "ipdo2", "nipdo25", "nipdo5", "hap", "hap1", "golhap", "golhap1"};

}  // namespace

// Every box and label of every panel, typed into, left and clicked: the call
// that reaches the host is the one its panel's table names, and nothing else.
// The boxes also show the focus colours of their kind.
TEST(Routes, EveryMemberReachesTheCallItsPanelNames) {
  for (const QString& cls : kClasses) {
    SCOPED_TRACE(cls.toStdString());
    PanelPlant p;
    ui::ScriptedAnswers answers;
    auto h = openHost(p, cls);
    GradingPanel* panel = panelOf(*h, cls);
    ASSERT_NE(panel, nullptr);
    const QHash<QString, Expect> want = expectedRoutes(cls);
    int driven = 0;
    for (const QString& name : panel->memberNames()) {
      QWidget* w = panel->member(name);
      if (!w->isVisibleTo(h.get())) continue;  // hidden items: see Members
      SCOPED_TRACE(name.toStdString());
      const Expect e = want.value(name);
      auto got = [&] { return h->calls.join(","); };
      if (auto* b = qobject_cast<frame::InputBox*>(w)) {
        ++driven;
        h->outside->setFocus(Qt::TabFocusReason);
        h->calls.clear();
        b->setFocus(Qt::TabFocusReason);
        const bool plain = name.startsWith(kPassing) || name.startsWith(kPassMass) || name.startsWith(kRetained);
        EXPECT_EQ(b->palette().color(QPalette::Base), plain ? QColor(255, 255, 255) : QColor(128, 255, 255));
        // A digit every box's picture holds (a salt's "9.9999" has one before its point).
        QTest::keyClicks(b, "1");
        h->outside->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(got(), e.leave) << "leave";
        EXPECT_EQ(b->palette().color(QPalette::Base), QColor(255, 255, 255));
        b->setFocus(Qt::TabFocusReason);
        b->selectAll();  // a digit added to a value with every place would be one place too many
        QTest::keyClicks(b, "3");
        h->calls.clear();
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(got(), e.click) << "click";
      } else if (auto* l = qobject_cast<ClickLabel*>(w)) {
        ++driven;
        // The box typed into last is left first (a click elsewhere would leave it).
        h->outside->setFocus(Qt::TabFocusReason);
        h->calls.clear();
        QTest::mouseClick(l, Qt::LeftButton);
        EXPECT_EQ(got(), e.click) << "click";
      }
    }
    for (auto it = want.begin(); it != want.end(); ++it)
      EXPECT_NE(panel->member(it.key()), nullptr) << "missing member " << it.key().toStdString();
    EXPECT_GT(driven, 30);
    for (const ui::Message& m : answers.seen()) ADD_FAILURE() << "told: " << m.text.toStdString();
  }
}

// Leaving or clicking a percentage passing that the user has not changed must
// not start the reverse grading, which would rewrite the weighed masses.
TEST(ReverseGrading, OnlyAfterTheUserChangedThePercentage) {
  for (const QString& cls : kClasses) {
    SCOPED_TRACE(cls.toStdString());
    PanelPlant p;
    ui::ScriptedAnswers answers;
    auto h = openHost(p, cls);
    GradingPanel* panel = panelOf(*h, cls);
    frame::InputBox* pass = panel->box(kPassing, 2);
    frame::InputBox* mass = panel->box(kMass, 2);
    // The host's reverse grading, standing in for the real one: it rewrites
    // every mass from the percentages.
    for (const char* r : {"ga_grade25", "ga_grade5", "ga_newgr25", "ga_newgr5", "GA_HAP", "GA_HAP1"})
      h->define(QString::fromLatin1(r), [&, name = QString::fromLatin1(r)](const QString&) {
        h->calls << name;
        panel->setBox(kMass, 2, "0");
      });
    panel->setBox(kMass, 2, "250");
    panel->setBox(kPassing, 2, "85.0");  // as the host shows it
    const double before = mass->binding().area()->get(mass->binding().field).toDouble();
    ASSERT_EQ(before, 250.0);

    // Entered and left, clicked, and the same number typed again.
    pass->setFocus(Qt::TabFocusReason);
    h->outside->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(pass, Qt::LeftButton);
    QTest::mouseClick(pass, Qt::LeftButton);
    h->outside->setFocus(Qt::TabFocusReason);
    pass->setFocus(Qt::TabFocusReason);
    pass->selectAll();
    QTest::keyClicks(pass, "85");
    h->outside->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(h->calls, QStringList{});
    EXPECT_EQ(mass->binding().area()->get(mass->binding().field).toDouble(), 250.0);

    // A new percentage grades once; leaving it again unchanged does not.
    pass->setFocus(Qt::TabFocusReason);
    pass->selectAll();
    QTest::keyClicks(pass, "80");
    h->outside->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(h->calls.size(), 1);
    EXPECT_EQ(mass->binding().area()->get(mass->binding().field).toDouble(), 0.0);
    pass->setFocus(Qt::TabFocusReason);
    h->outside->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(h->calls.size(), 1);
  }
}

TEST(OrganicImpurity, TheChosenRowGivesTheVerdictTextAndCode) {
  struct Case {
    int row;
    const char* text;
    const char* verdict;
    int ptotBefore, ptotAfter;
  };
  const QList<Case> cases{
      {1, "매우진하다", "불합격", 0, 1}, {2, "진하다    ", "불합격", 0, 1}, {3, "동일색이다", "합  격", 0, 0},
      {4, "연하다    ", "합  격", 1, 1}, {5, "매우연하다", "합  격", 0, 0}, {6, "측정 안함 ", "합  격", 0, 0},
  };
  PanelPlant p;
  ui::ScriptedAnswers answers;
  p.g.declare("pan_yugi", "");
  p.g.declare("ptot_pan", 0);
  auto h = openHost(p, "ipdo2");
  auto* organic = qobject_cast<OrganicImpurity*>(panelOf(*h, "ipdo2")->member(QStringLiteral("유기불순물1")));
  ASSERT_NE(organic, nullptr);
  const QVariantList ayugi = p.g.get("AYUGI").toList();
  ASSERT_EQ(ayugi.size(), 6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(text::toCp949(ayugi[c.row - 1].toString()), text::toCp949(QString::fromUtf8(c.text)));
    EXPECT_EQ(text::toCp949(ayugi[c.row - 1].toString()).size(), 10);
    p.g.set("ptot_pan", c.ptotBefore);
    // A panel's commit of JONG may have left area 4 selected.
    p.rt->session().select(4);
    h->calls.clear();
    emit organic->list()->activated(c.row - 1);
    EXPECT_EQ(p.g.text("pan_yugi"), QString::fromUtf8(c.verdict));
    EXPECT_EQ(p.g.number("ptot_pan"), c.ptotAfter);
    EXPECT_EQ(h->calls, QStringList{QStringLiteral("화면계산표시")});
    // In the test record on disk: the 10 bytes of the entry and its row.
    auto t = xb::Container::open(p.kdbf()).openTable("GRADE5");
    const xb::Row r = t->read(1);
    EXPECT_EQ(text::toCp949(r.values[t->fieldIndex("YUPAN")].toString()), text::toCp949(QString::fromUtf8(c.text)));
    EXPECT_EQ(r.values[t->fieldIndex("yu_code")].toInt(), c.row);
    EXPECT_EQ(organic->list()->currentIndex(), c.row - 1);
  }
  // The list follows the record it shows.
  h->table().replace("YUPAN", QStringLiteral("동일색이다"));
  h->refreshForm();
  EXPECT_EQ(organic->list()->currentIndex(), 2);
  EXPECT_TRUE(answers.seen().isEmpty());
}

// A limit typed into a panel is an entry of its own: in JONG's file as soon
// as its box is left, inside the panel or out of it; a refused lock is told
// to the user once and the edit waits for the next leave of the panel.
TEST(Limits, WrittenToJongWhenTheBoxIsLeft) {
  for (const QString& cls : {QStringLiteral("ipdo1"), QStringLiteral("ipdo2"), QStringLiteral("nipdo25"),
                             QStringLiteral("nipdo5")}) {
    SCOPED_TRACE(cls.toStdString());
    PanelPlant p;
    ui::ScriptedAnswers answers;
    auto h = openHost(p, cls);
    GradingPanel* panel = panelOf(*h, cls);
    frame::InputBox* upper = panel->box(kUpper, 3);
    upper->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(upper, "77");
    panel->box(kLower, 3)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(p.limitOnDisk("SA3"), 77.0);  // the focus still in the panel
    EXPECT_FALSE(p.area(4).modified());
    h->outside->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(p.limitOnDisk("SA3"), 77.0);
    EXPECT_TRUE(answers.seen().isEmpty());
  }

  PanelPlant p;
  ui::ScriptedAnswers answers;
  auto h = openHost(p, "ipdo1");
  GradingPanel* panel = panelOf(*h, "ipdo1");
  // Another workstation holds JONG's table lock.
  int toChild[2], toParent[2];
  ASSERT_EQ(::pipe(toChild), 0);
  ASSERT_EQ(::pipe(toParent), 0);
  const QString sdbf = p.sdbf();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(toChild[1]);
    ::close(toParent[0]);
    auto t = xb::Container::open(sdbf).openTable("JONG", xb::OpenMode::Shared);
    char c = t->lockTable() ? 'y' : 'n';
    (void)!::write(toParent[1], &c, 1);
    (void)!::read(toChild[0], &c, 1);
    t->unlockTable();
    ::_exit(0);
  }
  ::close(toChild[0]);
  ::close(toParent[1]);
  // Lets the other workstation go, also when an assertion ends the test early.
  struct Release {
    pid_t pid;
    int fd;
    void operator()() {
      if (pid <= 0) return;
      (void)!::write(fd, "x", 1);
      ::close(fd);
      ::waitpid(pid, nullptr, 0);
      pid = 0;
    }
    ~Release() { (*this)(); }
  } release{pid, toChild[1]};
  char c = 0;
  ASSERT_EQ(::read(toParent[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  frame::InputBox* lower = panel->box(kLower, 4);
  lower->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(lower, "55");
  h->outside->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(answers.seen()[0].text.contains(QStringLiteral("저장하지 못했습니다")));
  EXPECT_EQ(p.limitOnDisk("HA4"), 70.0);
  EXPECT_TRUE(p.area(4).modified());
  EXPECT_EQ(p.area(4).get("HA4").toDouble(), 55.0);  // nothing typed is lost
  release();
  // The next leave writes it.
  lower->setFocus(Qt::TabFocusReason);
  h->outside->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(p.limitOnDisk("HA4"), 55.0);
  EXPECT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(p.rt->session().selected(), 1);  // the form's area again

  // Closed with the focus still in the panel (Esc): written on the way out.
  frame::InputBox* upper = panel->box(kUpper, 9);
  upper->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(upper, "58");
  h->reject();
  EXPECT_EQ(p.limitOnDisk("SA9"), 58.0);
  EXPECT_EQ(answers.seen().size(), 1);
}

TEST(Limits, NipdoLimitsHookOnlyWhereTheDataFolderIsNotOnDriveC) {
  PanelPlant p;
  ui::ScriptedAnswers answers;
  auto h = openHost(p, "nipdo25");
  frame::InputBox* upper = panelOf(*h, "nipdo25")->box(kUpper, 1);
  for (const auto& [folder, want] : QList<QPair<QString, int>>{{"C:", 0}, {"c:\\data", 0}, {"G:", 1}}) {
    p.g.set("sha_d", folder);
    h->calls.clear();
    upper->setFocus(Qt::TabFocusReason);
    h->outside->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(h->calls.count("sj_save"), want) << folder.toStdString();
  }
}

TEST(Masks, EachBoxTakesWhatItsPanelAllows) {
  struct Case {
    const char* panel;
    const char* member;
    const char* typed;
    const char* shown;  // what a box that takes it shows; refused: the box as it was
    bool told = true;   // refused with a message when the box is left
  };
  // What is typed is judged whole when the box is left: a refused box, bound
  // or not, goes back to the value it was entered with.
  const QList<Case> cases{
      {"ipdo1", "남은량1", "1234567", nullptr},  {"ipdo1", "남은량1", "123.45", nullptr},
      {"ipdo1", "남은량10", "123456", nullptr},   {"ipdo1", "통과율3", "1000.55", "100"},
      {"ipdo1", "상한3", "12.5", nullptr},         {"ipdo1", "시료량", "10000.25", "10000.2"},
      {"ipdo1", "절건1", "2.6543", nullptr},      {"ipdo1", "절건1", "2.65", "2.65", false},
      {"ipdo2", "남은량8", "123456", nullptr},
      {"ipdo2", "하한7", "x99", nullptr},          {"nipdo25", "남은량10", "123456", nullptr},
      {"nipdo25", "상한2", "95.55", nullptr},      {"nipdo5", "남은량8", "123456", nullptr},
      {"nipdo5", "하한1", "9999", nullptr},        {"nipdo25", "통과량3", "abc", "abc", false},
      {"hap", "남은량8", "123456", nullptr},       {"hap1", "통과율1", "-12.34", "-12.3"},
      {"golhap", "남은량10", "123456", nullptr},   {"golhap1", "남은량9", "123456", nullptr},
      {"golhap", "잔류율2", "x1", "x1", false},    {"hap1", "통과율1", "-12.3", "-12.3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.panel) + " " + c.member + " " + c.typed);
    PanelPlant p;
    auto h = openHost(p, c.panel);
    frame::InputBox* b = panelOf(*h, c.panel)->box(QString::fromUtf8(c.member));
    ASSERT_NE(b, nullptr);
    b->setFocus(Qt::TabFocusReason);
    b->selectAll();
    const QString before = b->text();
    ui::ScriptedAnswers answers;
    QTest::keyClicks(b, QString::fromUtf8(c.typed));
    EXPECT_TRUE(answers.seen().isEmpty());  // nothing comes between two keys
    if (!c.told) { EXPECT_EQ(b->text(), QString::fromUtf8(c.shown)); }
    h->outside->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(answers.seen().size(), c.told ? 1 : 0);
    if (c.told) { EXPECT_EQ(b->text(), before); }
  }
}

// The host writes results by member name and row number; bound boxes store
// what is written into them; the pair of a combined-grading form is told
// apart by the panels' member names.
TEST(Members, ReachableByNameAndRowAndBoundBothWays) {
  ui::ScriptedAnswers answers;
  {
    PanelPlant p;
    auto h = openHost(p, "ipdo1");
    auto* panel = qobject_cast<GradingPanel*>(h->member("ipdo1"));
    ASSERT_NE(panel, nullptr);
    panel->setBox(kMass, 3, "250");
    EXPECT_EQ(h->table().get("JR3").toDouble(), 250.0);
    panel->setBox(kUpper, 2, "93");
    EXPECT_EQ(p.area(4).get("SA2").toDouble(), 93.0);
    panel->setBox(kFineness, " 6.85");
    EXPECT_EQ(panel->label(kFineness)->text(), " 6.85");
    panel->setBox(QStringLiteral("절판"), QStringLiteral("합   격"));
    EXPECT_EQ(panel->label(QStringLiteral("절판"))->text(), QStringLiteral("합   격"));
    EXPECT_EQ(panel->label("Label35")->text(), "13mm");
    EXPECT_EQ(panel->label("Label47")->text(), "25mm");
    EXPECT_THROW(panel->setBox(QStringLiteral("없는칸"), "1"), shell::Failure);
    // A hidden item is invisible but keeps its binding.
    frame::InputBox* hidden = panel->box(QStringLiteral("실적율1"));
    EXPECT_FALSE(hidden->isVisibleTo(h.get()));
    hidden->setValue("61.5");
    EXPECT_EQ(h->table().get("SILJUK1").toDouble(), 61.5);
    // The boxes show the row the pointer stands on.
    h->table().replace("JR7", 42.5);
    h->refreshForm();
    EXPECT_EQ(panel->box(kMass, 7)->text(), "42.5");
    EXPECT_EQ(panel->box(kUpper, 7)->text(), "65");
  }
  for (const char* cls : {"ipdo2", "nipdo25", "nipdo5"}) {
    // The form's routines reach these boxes as members of the form.
    PanelPlant p;
    auto h = openHost(p, cls);
    GradingPanel* panel = panelOf(*h, cls);
    EXPECT_EQ(h->box(kPassing, 3), panel->box(kPassing, 3)) << cls;
    h->setBox(kMass, 1, "12.5");
    EXPECT_EQ(h->table().get("JR1").toDouble(), 12.5) << cls;
  }
  for (const auto& [cls, first, second, field] :
       QList<std::tuple<QString, QString, QString, QString>>{{"hap", "hap1", "Hap11", "JAN"},
                                                              {"golhap", "Golhap1", "Golhap11", "JAN"}}) {
    PanelPlant p;
    auto h = openHost(p, cls);
    auto* a = qobject_cast<GradingPanel*>(h->member(first));
    auto* b = qobject_cast<GradingPanel*>(h->member(second));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->className(), cls);
    a->setBox(kMass, 2, "300");
    b->setBox(kMass, 2, "400");
    EXPECT_EQ(h->table().get("JR2").toDouble(), 300.0);
    EXPECT_EQ(h->table().get(field + "2").toDouble(), 400.0);
    b->setBox(kPassing, 1, "97.5");
    EXPECT_EQ(a->box(kPassing, 1)->text(), "");
  }
  PanelPlant p;
  auto h = openHost(p, "golhap");
  EXPECT_EQ(qobject_cast<GradingPanel*>(h->member("Golhap1"))->label("Label22")->text(), "13mm");
  EXPECT_EQ(qobject_cast<GradingPanel*>(h->member("Golhap11"))->label("Label22"), nullptr);
}

TEST(Layout, EveryPropertyRowKeepsTheColumnsOfTheFirst) {
  for (const auto& [cls, items, extraVerdict] :
       QList<std::tuple<QString, QList<PropertyItem>, QString>>{{"ipdo1", coarsePropertyItems(), {}},
                                                                 {"ipdo2", finePropertyItems(), "유기판"}}) {
    PanelPlant p;
    auto h = openHost(p, cls);
    GradingPanel* panel = panelOf(*h, cls);
    QApplication::processEvents();
    auto rect = [&](const QString& name) {
      QWidget* w = panel->member(name);
      return w ? QRect(w->mapTo(h.get(), QPoint()), w->size()) : QRect();
    };
    const PropertyItem& first = items.first();
    QStringList verdicts;
    for (const PropertyItem& it : items)
      if (it.shown) verdicts << it.verdict;
    if (!extraVerdict.isEmpty()) verdicts << extraVerdict;
    for (const QString& v : verdicts) {
      EXPECT_EQ(rect(v).left(), rect(first.verdict).left()) << cls.toStdString() << v.toStdString();
      EXPECT_EQ(rect(v).width(), rect(first.verdict).width()) << cls.toStdString() << v.toStdString();
    }
    for (const PropertyItem& it : items) {
      if (!it.shown) continue;
      for (const auto& [box, head] : {std::pair{it.trial1, first.trial1}, std::pair{it.trial2, first.trial2},
                                      std::pair{it.standard, first.standard}})
        EXPECT_EQ(rect(box).left(), rect(head).left()) << cls.toStdString() << box.toStdString();
    }
  }
}

TEST(Routes, AMethodTheHostLacksGoesToTheErrorBox) {
  PanelPlant p;
  ui::ScriptedAnswers answers;
  auto h = openHost(p, "hap");
  h->define(QStringLiteral("GA_HAP"), PanelHost::Method{});
  frame::InputBox* pass = panelOf(*h, "hap")->box(kPassing, 1);
  pass->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(pass, "50");
  h->outside->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].title, QStringLiteral("에러 발생"));
  EXPECT_TRUE(answers.seen()[0].text.contains("GA_HAP"));
  EXPECT_TRUE(h->calls.isEmpty());
}

TEST(GradingChartBox, ScaleLabelsOnALogAxisOfSieveSizes) {
  GradingChartBox box;
  box.resize(600, 400);
  const QRect a = box.plotArea();
  EXPECT_NEAR(box.plotPoint(50, 100).x(), a.left(), 1);
  EXPECT_NEAR(box.plotPoint(2.5, 0).x(), a.right(), 1);
  EXPECT_NEAR(box.plotPoint(50, 100).y(), a.top(), 1);
  EXPECT_NEAR(box.plotPoint(50, 0).y(), a.bottom(), 1);
  // 5 mm lies as far from 2.5 mm as 50 mm from 25 mm: a log scale.
  EXPECT_NEAR(box.plotPoint(2.5, 0).x() - box.plotPoint(5, 0).x(), box.plotPoint(25, 0).x() - box.plotPoint(50, 0).x(),
              1);
  QStringList captions;
  for (QLabel* l : box.findChildren<QLabel*>()) captions << l->text();
  for (const char* c : {"입도그래프", "통과율%", "체크기(mm)", "100", "0", "50", "5.0", "2.5"})
    EXPECT_TRUE(captions.contains(QString::fromUtf8(c))) << c;
  for (const char* m : {"Shape1", "Shape2", "Shape3", "Label4"}) EXPECT_NE(box.member(m), nullptr) << m;
}
