// The three trial screens over a fresh data folder: a document made with
// "입력", values typed and left, what is stored and what is shown; and the
// chain's look-up of the earlier document.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>

#include "frame/buttonbar.h"
#include "frame/fits_testing.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "frame/test_screen.h"
#include "mix/peer_testing.h"
#include "mix/trials/chain.h"
#include "mix/trials/layouts.h"
#include "mix/trials/satest_form.h"
#include "mix/trials/stip_form.h"
#include "mix/trials/sttest_form.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/printer.h"
#include "shell/test_plant.h"

namespace trials {
namespace {

using Values = std::map<QString, QVariant>;
using shell::testing::openShown;

struct Plant : shell::testing::Plant {
  Plant() { start(); }

};

template <class F>
std::unique_ptr<F> fresh(Plant& p) {
  auto f = openShown<F>(p);
  auto* bar = f->template findChild<frame::ButtonBar*>();
  EXPECT_NE(bar, nullptr);
  bar->button(QStringLiteral("작업"))->click();
  QApplication::processEvents();
  EXPECT_FALSE(f->table().eof());
  return f;
}

using frame::testing::label;
using frame::testing::leave;
using frame::testing::type;

QString number(frame::BaseForm& f) { return f.table().get("docuno").toString().trimmed(); }

TEST(TrialScreens, SatestShowsTheTrialsAndStoresTheEntries) {
  Plant p;
  ui::ScriptedAnswers answers;
  auto f = fresh<SatestForm>(p);
  for (auto [m, v] : {std::pair{"cbij", "3.15"}, {"sbij", "2.58"}, {"gbij", "2.62"}, {"hon", "0.6"},
                      {"spyo", "4.2"}, {"gpyo", "0.8"}, {"wa01", "172"}, {"wc01", "48"}, {"sa01", "44"},
                      {"su01", "960"}, {"mi01", "40"}})
    type(*f, QString::fromLatin1(m), QString::fromLatin1(v));
  // Trial No. 2 holds the worked example: boxes 15 .. 28.
  const QStringList want{"132", "5.3", "358", "358", "14.3", "766", "798", "31.9", "989", "997", "39.9", "2.15", "2.15", "86.0"};
  for (int j = 0; j < kGeColumns; ++j) EXPECT_EQ(label(*f, SatestForm::resultBox(15 + j)), want[j]) << j;
  // A blank trial shows blanks, not a quotient by zero.
  EXPECT_EQ(label(*f, SatestForm::resultBox(1)), QString());
  EXPECT_DOUBLE_EQ(p.g.number("SD11"), 798);
  EXPECT_DOUBLE_EQ(p.g.number("AD21"), 86.0);
  EXPECT_DOUBLE_EQ(p.stored("SATEST", "WA01").toDouble(), 172);
  EXPECT_DOUBLE_EQ(p.stored("SATEST", "GPYO").toDouble(), 0.8);
  EXPECT_DOUBLE_EQ(p.stored("SATEST", "USE_CHK").toDouble(), 1);
  // The entry boxes keep their colour.
  EXPECT_EQ(f->box("wa0")->entryColour(), QColor(Qt::white));
  EXPECT_TRUE(answers.seen().isEmpty());
}

TEST(TrialScreens, SttestTakesTheSatestOfItsNumber) {
  Plant p;
  ui::ScriptedAnswers answers;
  auto f = fresh<SttestForm>(p);
  const QString no = number(*f);
  p.addRow("SATEST", no, {{"LSA", 45.0}, {"LWA", 180.0}, {"TSL", 15.0}, {"WC0", 50.0}, {"SJEJO", "남한강"}});
  for (auto [m, v] : {std::pair{"wwcsa", "1"}, {"gwc", "50.0"}, {"gsa1", "1"}, {"gwa1", "1.5"}, {"gsa2", "2"},
                      {"gwa2", "3"}, {"su", "955"}, {"cbij", "3.15"}, {"sbij", "2.6"}, {"gbij", "2.65"},
                      {"spy", "3"}, {"gpy", "1"}, {"hon", "1"}, {"mmi", "30"}, {"wc1", "42"}, {"wc2", "46"},
                      {"wc3", "50"}, {"wc4", "54"}, {"wc5", "58"}, {"wc6", "62"}})
    type(*f, QString::fromLatin1(m), QString::fromLatin1(v));
  EXPECT_EQ(f->box(SttestForm::planBox(1, 1))->text(), "43.4");
  EXPECT_EQ(f->box(SttestForm::planBox(1, 2))->text(), "182");
  EXPECT_EQ(f->box(SttestForm::planBox(1, 4))->text(), "717");
  EXPECT_EQ(f->box(SttestForm::planBox(1, 8))->text(), "13.00");
  EXPECT_EQ(f->box(SttestForm::planBox(1, 11))->text(), "129.90");
  EXPECT_EQ(f->box(SttestForm::planBox(4, 2))->text(), "181");
  EXPECT_EQ(p.g.text("SD1").trimmed(), "739");
  EXPECT_EQ(p.g.text("SSJEJO"), "남한강");
  // A typed reference S/A is replaced on leaving.
  type(*f, "sa", "47");
  EXPECT_EQ(f->box("sa")->number(), 45);
  EXPECT_DOUBLE_EQ(p.stored("STTEST", "SA").toDouble(), 45);
  EXPECT_DOUBLE_EQ(p.stored("STTEST", "PSL").toDouble(), 15);
  EXPECT_DOUBLE_EQ(p.stored("STTEST", "WC4").toDouble(), 54);
  EXPECT_TRUE(answers.seen().isEmpty());
}

// The list's reference S/A and unit water are the S/A trial's: a person's
// keys at those cells open no editor and write nothing, so no value shows
// there, or stands in the file, that the next cell left would replace.
TEST(TrialScreens, SttestListShowsTheSatestReferencesAndTakesNoTypingThere) {
  Plant p;
  ui::ScriptedAnswers answers;
  auto f = fresh<SttestForm>(p);
  p.addRow("SATEST", number(*f), {{"LSA", 45.0}, {"LWA", 180.0}});
  f->화면계산표시();
  QApplication::processEvents();
  frame::RecordList& list = *f->recordList();
  for (const char* field : {"sa", "wa"}) {
    SCOPED_TRACE(field);
    int column = -1;
    for (int c = 0; c < list.columns().size(); ++c)
      if (list.columns()[c].field == QLatin1String(field)) column = c;
    ASSERT_GE(column, 0);
    const QModelIndex at = list.model()->index(list.listModel()->currentRow(), column);
    list.setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(at).center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(at).center());
    // The keys to the widget that has the focus: the cell's editor, were one open.
    auto focus = [&]() -> QWidget* { return QApplication::focusWidget() ? QApplication::focusWidget() : &list; };
    QTest::keyClick(focus(), '4');
    QTest::keyClick(focus(), '7');
    QTest::keyClick(focus(), Qt::Key_Return);
    QApplication::processEvents();
    QWidget* editor = QApplication::focusWidget();
    EXPECT_FALSE(editor && editor != &list && list.isAncestorOf(editor));
    EXPECT_DOUBLE_EQ(p.stored("STTEST", "SA").toDouble(), 45);
    EXPECT_DOUBLE_EQ(p.stored("STTEST", "WA").toDouble(), 180);
    EXPECT_EQ(at.data().toDouble(), QString::fromLatin1(field) == "sa" ? 45 : 180);
  }
  EXPECT_TRUE(answers.seen().isEmpty());
}

// The trials and the plan rows repeat their headings: a message must still
// tell one trial's or one row's box from another's.
TEST(TrialScreens, RepeatedBoxesAreNamedByTheirTrialOrRow) {
  auto check = [](frame::BaseForm& form, std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [member, name] : cases) {
      QWidget* box = form.member(QString::fromLatin1(member));
      ASSERT_TRUE(box) << member;
      EXPECT_EQ(frame::boxCaption(*box), QString::fromUtf8(name)) << member;
    }
  };
  {
    Plant p;
    check(*openShown<SatestForm>(p), {{"su0", "No. 1 배 치 시방 용량"}, {"mi01", "No. 2 배 치 배치 용량"},
                                      {"ar02", "No. 3 배 치 공기"}, {"bi01", "No. 2 배 치 작업성"}});
  }
  {
    Plant p;
    check(*openShown<SttestForm>(p), {{"wc1", "W/C(%) (1번째)"}, {"wc6", "W/C(%) (6번째)"}, {"sfm", "조립율 세골재"},
                                      {"gfm", "조립율 조골재"}});
  }
  Plant p;
  check(*openShown<StipForm>(p), {{"s711", "1 7일 강도 No. 1"}, {"s811", "1 28일 강도 No. 1"}, {"s863", "6 28일 강도 No. 3"}});
}

TEST(TrialScreens, SttestWithoutItsSatestSetsZeroSilently) {
  Plant p;
  ui::ScriptedAnswers answers;
  auto f = fresh<SttestForm>(p);
  p.addRow("SATEST", "19990101", {{"LSA", 45.0}, {"LWA", 180.0}});
  type(*f, "sa", "47");
  type(*f, "wa", "190");
  EXPECT_DOUBLE_EQ(p.stored("STTEST", "SA").toDouble(), 0);
  EXPECT_DOUBLE_EQ(p.stored("STTEST", "WA").toDouble(), 0);
  EXPECT_TRUE(answers.seen().isEmpty());
}

void fillStip(Plant& p, StipForm& f) {
  (void)p;
  type(f, "cek", "55");
  const char* s[5][3] = {{"44.8", "45.6", "45.1"}, {"40.1", "39.5", ""}, {"36.2", "35.4", "35.9"},
                         {"31.9", "32.4", "31.6"}, {"28.3", "28.9", "28.0"}};
  for (int j = 0; j < 5; ++j)
    for (int k = 0; k < 3; ++k)
      if (*s[j][k]) type(f, QStringLiteral("s8%1%2").arg(j + 1).arg(k + 1), QString::fromLatin1(s[j][k]));
}

TEST(TrialScreens, StipRecalculatesOnAClickOfAWcBoxOnly) {
  Plant p;
  ui::ScriptedAnswers answers;
  auto f = fresh<StipForm>(p);
  // The new document has no STTEST yet: "입력" has told so once.
  const qsizetype told = answers.seen().size();
  p.addRow("STTEST", number(*f), {{"SA", 45.0}, {"WA", 180.0}, {"SBIJ", 2.6}});
  fillStip(p, *f);
  for (int j = 1; j <= 5; ++j) type(*f, QStringLiteral("wc%1").arg(j), QString::number(35 + 5 * j));
  // Left by the keyboard: nothing recalculated yet.
  EXPECT_EQ(label(*f, "SXX"), QString());
  QTest::mouseClick(f->box("wc1"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(label(*f, "SXX"), "0.434");
  EXPECT_EQ(label(*f, "SXY"), " 8.6");
  EXPECT_EQ(label(*f, "R"), "0.999");
  EXPECT_EQ(label(*f, "식A"), "  -4.4");
  EXPECT_EQ(label(*f, "공식A"), "0.362");
  EXPECT_EQ(label(*f, "공식B"), " 0.080");
  EXPECT_EQ(label(*f, StipForm::calcBox(3, 2)), "39.8000");
  EXPECT_EQ(label(*f, StipForm::calcBox(2, 7)), "10.207");
  EXPECT_DOUBLE_EQ(p.g.number("SSBIJ"), 2.6);
  EXPECT_DOUBLE_EQ(p.g.number("WWA"), 180);
  EXPECT_DOUBLE_EQ(p.stored("STIP", "WC5").toDouble(), 60);
  EXPECT_DOUBLE_EQ(p.stored("STIP", "S822").toDouble(), 39.5);
  EXPECT_EQ(answers.seen().size(), told);
}

// A row without its W/C is not printed as a row of zeros: neither in the
// strength table nor in any line of the regression table.
TEST(TrialScreens, StipPrintShowsTheUnusedRowsCwAndMeanAsZeroAndLeavesItsOtherLinesBlank) {
  Plant p;
  ui::ScriptedAnswers answers;
  auto f = fresh<StipForm>(p);
  p.addRow("STTEST", number(*f), {{"SA", 45.0}, {"WA", 180.0}, {"SBIJ", 2.6}});
  fillStip(p, *f);
  for (int j = 1; j <= 5; ++j) type(*f, QStringLiteral("wc%1").arg(j), QString::number(35 + 5 * j));
  QTest::mouseClick(f->box("wc1"), Qt::LeftButton);
  QApplication::processEvents();
  for (const layouts::NamedLayout& n : layouts::trialLayouts())
    if (n.file == QStringLiteral("print/STIP.json")) {
      QDir().mkpath(p.ws() + "/PRINT");
      QFile::remove(p.ws() + "/PRINT/STIP.json");
      n.layout.save(p.ws() + "/PRINT/STIP.json");
    }
  vars::Registry& g = p.rt->g();
  g.set(QStringLiteral("인쇄양식"), 1);
  g.set("P_COPY", 1);
  g.set(QStringLiteral("빈양식인쇄매수"), 0);
  g.set("TOP_MARGIN", 0);
  g.set("HOR_MARGIN", 0);
  g.set("SS_DOCU", number(*f));
  g.set("LL_DOCU", number(*f));
  const QString pdf = p.dir.filePath("stip.pdf");
  ASSERT_EQ(shell::prt_docu(*p.rt, shell::PrintTarget::Pdf, pdf).documents, 1);
  QProcess run;
  run.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(run.waitForFinished());
  const QStringList lines = QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\n'));
  const QRegularExpression zero(QStringLiteral("^0\\.0+$"));
  auto figures = [](const QString& line) { return line.split(QLatin1Char(' '), Qt::SkipEmptyParts); };
  bool calcTable = false, strengthRows = false, regression = false;
  int xLines = 0, yLines = 0;
  for (const QString& line : lines) {
    const QString bare = QString(line).remove(QLatin1Char(' '));
    if (bare.startsWith(QStringLiteral("물-시멘트비(%)"))) strengthRows = true;
    if (bare.startsWith(QStringLiteral("3.회귀"))) strengthRows = false, regression = true;
    if (bare.startsWith(QStringLiteral("구분")) && regression) calcTable = true;
    if (bare.startsWith(QStringLiteral("S(XX)"))) calcTable = false, regression = false;
    const QStringList cells = figures(line);
    if (strengthRows && !cells.isEmpty()) {
      // The six rows' lines: the used ones begin with their W/C.
      EXPECT_FALSE(std::all_of(cells.begin(), cells.end(), [&](const QString& c) { return zero.match(c).hasMatch(); }))
          << line.toStdString();
    }
    if (calcTable) {
      if (bare.startsWith(QStringLiteral("C/W(X)"))) {
        ++xLines;
        // Five rows' C/W, the unused sixth row's 0, and the total.
        EXPECT_EQ(cells.mid(1), (QStringList{"2.500", "2.222", "2.000", "1.818", "1.667", "0.000", "10.207"}))
            << line.toStdString();
      } else if (bare.startsWith(QStringLiteral("28강도(Y)"))) {
        ++yLines;
        ASSERT_GE(cells.size(), 7) << line.toStdString();
        EXPECT_EQ(cells[6], "0.0000") << line.toStdString();
      } else {
        for (const QString& c : cells) EXPECT_FALSE(zero.match(c).hasMatch()) << line.toStdString();
      }
    }
  }
  EXPECT_EQ(xLines, 1) << lines.join('\n').toStdString();
  EXPECT_EQ(yLines, 1) << lines.join('\n').toStdString();
}

TEST(TrialScreens, StipWithoutItsSttestSaysSoAndStillShowsTheResults) {
  Plant p;
  ui::ScriptedAnswers answers;
  auto f = fresh<StipForm>(p);
  const qsizetype before = answers.seen().size();
  fillStip(p, *f);
  for (int j = 1; j <= 5; ++j) type(*f, QStringLiteral("wc%1").arg(j), QString::number(35 + 5 * j));
  QTest::mouseClick(f->box("wc2"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_GT(answers.seen().size(), before);
  EXPECT_EQ(answers.seen().last().text, "WC근거에 같은서류번호없음");
  EXPECT_EQ(answers.seen().last().title, "확인하세요");
  EXPECT_EQ(label(*f, "B"), " 19.9");
  EXPECT_DOUBLE_EQ(p.g.number("SSA"), 0);
}

TEST(TrialChain, TheFirstLiveDocumentOfTheNumberCounts) {
  Plant p;
  p.addRow("STTEST", "2026010101", {{"SA", 40.0}});
  p.addRow("STTEST", "2026010102", {{"SA", 41.0}});
  p.addRow("STTEST", "2026010102", {{"SA", 42.0}});
  auto store = std::shared_ptr<xb::Store>(xb::Container::open(p.kdbf()).openTable("STTEST", xb::OpenMode::Shared));
  xb::WorkArea t(store, "STTEST");
  EXPECT_EQ(chainRecno(t, "2026010102"), 2);
  EXPECT_EQ(chainRecno(t, " 2026010102 "), 2);
  EXPECT_EQ(chainRecno(t, "20260101"), 0);
  EXPECT_DOUBLE_EQ(stBasis(t, "2026010102").values[12], 41);
  t.go(2);
  t.deleteRecord();
  EXPECT_EQ(chainRecno(t, "2026010102"), 3);
  EXPECT_FALSE(stBasis(t, "2026019999").found);
}

// Captions of the trial sheets that were cut by their cells: each shows its
// whole text and stands clear of every other caption and box of the sheet.
TEST(TrialScreens, LongCaptionsShowTheirWholeText) {
  struct Case {
    std::function<std::unique_ptr<frame::BaseForm>(Plant&)> open;
    const char* text;
  };
  const Case cases[] = {
      {[](Plant& p) { return openShown<SatestForm>(p); }, "S/A 1% 증감에\n 따른 물 보정량 Kg"},
      {[](Plant& p) { return openShown<StipForm>(p); }, "물-시멘트비(%)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Plant p;
    std::unique_ptr<frame::BaseForm> f = c.open(p);
    const QLabel* caption = nullptr;
    for (const QLabel* l : f->findChildren<QLabel*>())
      if (l->text() == QString::fromUtf8(c.text)) caption = l;
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(frame::testing::labelCut(caption), "");
    for (const QWidget* w : f->findChildren<QWidget*>()) {
      if (w == caption || w->parentWidget() != caption->parentWidget() || !w->isVisible()) continue;
      if (!qobject_cast<const QLabel*>(w) && !qobject_cast<const QLineEdit*>(w)) continue;
      EXPECT_FALSE(w->geometry().intersects(caption->geometry())) << w->objectName().toStdString();
    }
  }
}

// ---- another workstation, in its own process ----

// The other workstation stores 8 in a box's field of the first STIP
// document: a strength, the air content of row 1.
void otherStores(const char* field) {
  const QString share = qEnvironmentVariable("KVQC_MIX_PEER_SHARE");
  auto store = std::shared_ptr<xb::Store>(
      xb::Container::open(schema::containerPath(share, "KVQC_KDBF")).openTable("STIP", xb::OpenMode::Shared));
  xb::WorkArea t(store, "STIP");
  t.goTop();
  ASSERT_FALSE(t.eof());
  t.replace(QString::fromLatin1(field), 8.0);
  ASSERT_TRUE(t.tableUpdate(false).ok);
}
const bool otherStrength =
    mix::testing::peerTurn("stip-s811", [](mix::testing::OtherWorkstation&) { otherStores("s811"); });
const bool otherAir = mix::testing::peerTurn("stip-ar1", [](mix::testing::OtherWorkstation&) { otherStores("ar1"); });

// A value typed over the one another workstation stored since: one question
// naming the box, and the answer is what the file keeps and the box shows;
// the recalculation at the leave (with its message where the document has no
// W/C plan) writes nothing over it.
TEST(StipWorkstations, AValueTypedOverAnothersIsAskedOnceAndTheAnswerHolds) {
  struct Case {
    const char* box;
    const char* caption;
    bool plan;  // the STTEST document of the number exists
    ui::Answer answer;
    double kept;
  } cases[] = {
      {"s811", "1 28일 강도 No. 1", true, ui::Answer::Yes, 23}, {"s811", "1 28일 강도 No. 1", true, ui::Answer::No, 8},
      {"ar1", "공기량", true, ui::Answer::Yes, 23},             {"ar1", "공기량", false, ui::Answer::Yes, 23},
      {"ar1", "공기량", false, ui::Answer::No, 8},              {"s811", "1 28일 강도 No. 1", false, ui::Answer::Yes, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + (c.plan ? " with its plan" : " without its plan") +
                 (c.answer == ui::Answer::Yes ? " 예" : " 아니오"));
    Plant p;
    ui::ScriptedAnswers quiet;
    auto f = fresh<StipForm>(p);
    if (c.plan) p.addRow("STTEST", number(*f), {{"SA", 45.0}, {"WA", 180.0}});
    type(*f, "cek", "55");
    type(*f, "wc1", "40");
    type(*f, c.box, "20");
    ASSERT_DOUBLE_EQ(p.stored("STIP", c.box).toDouble(), 20);
    mix::testing::otherTakes(p, QStringLiteral("stip-") + c.box);
    QList<ui::Message> asked;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      if (m.buttons == ui::Buttons::YesNo) asked << m;
      return m.buttons == ui::Buttons::YesNo ? c.answer : ui::Answer::Ok;
    });
    mix::testing::typeInto(f->box(c.box), "23");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].text.contains(QString::fromUtf8(c.caption))) << asked[0].text.toStdString();
    EXPECT_DOUBLE_EQ(p.stored("STIP", c.box).toDouble(), c.kept);
    EXPECT_DOUBLE_EQ(f->box(c.box)->text().toDouble(), c.kept);
    EXPECT_DOUBLE_EQ(p.stored("STIP", "USE_CHK").toDouble(), 1);
  }
}

// The same with the program's own message boxes, read and answered with
// Return as a person does, where the document has no W/C plan and every
// recalculation at a leave says so: the value typed is the one stored.
TEST(StipWorkstations, WithTheMessagesOnScreenTheValueTypedIsStored) {
  for (const char* box : {"ar1", "s811"}) {
    SCOPED_TRACE(box);
    Plant p;
    std::unique_ptr<StipForm> f;
    {
      ui::ScriptedAnswers quiet;
      f = fresh<StipForm>(p);
    }
    mix::testing::ReadBoxes boxes;
    for (const char* typed : {"23", "45"}) {
      mix::testing::typeInto(f->box(box), QString::fromLatin1(typed));
      QTest::qWait(400);
      EXPECT_DOUBLE_EQ(p.stored("STIP", box).toDouble(), QString::fromLatin1(typed).toDouble()) << typed;
    }
    mix::testing::otherTakes(p, QStringLiteral("stip-") + box);
    const qsizetype before = boxes.texts.size();
    mix::testing::typeInto(f->box(box), "23");
    QTest::qWait(400);
    EXPECT_DOUBLE_EQ(p.stored("STIP", box).toDouble(), 23);
    EXPECT_GE(boxes.texts.size(), before + 1) << boxes.texts.join(" / ").toStdString();
  }
}

}  // namespace
}  // namespace trials
