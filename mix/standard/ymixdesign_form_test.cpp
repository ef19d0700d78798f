#include "mix/standard/ymixdesign_form.h"

#include <gtest/gtest.h>

#include "frame/globals.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "frame/boxes.h"
#include "mix/basis/print_dialogs.h"
#include "mix/peer_testing.h"
#include "mix/standard/memory.h"
#include "platform/chart/chart.h"
#include "platform/num/num.h"
#include "mix/standard/series_plant.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"

namespace standard {
namespace {

using testing::SpecPlant;

struct ScreenPlant : SpecPlant {
  ScreenPlant() {
    seed("1");
    seed("5");
    mix("1", 11, "25", 24, 150, "first of 1");
    mix("1", 12, "25", 27, 150);
    mix("5", 51, "25", 24, 120, "first of 5");
    mix("5", 52, "25", 21, 150, "second of 5");
    g.set("msx", "5");
  }
};

void leave(YmixdesignForm& f, const QString& name, const QString& text) {
  frame::InputBox* b = f.box(name);
  ASSERT_NE(b, nullptr) << name.toStdString();
  b->setText(text);
  // The settings are entries of what was typed.
  if (name == "Text9" || name == "Text78") emit b->typedIn();
  emit b->left();
}

// The 25 mm strengths of two points on F = -20 + 22 C/W (W/C 66 and 56).
void typeStrengths(YmixdesignForm& f) {
  leave(f, "Text1", "50");
  leave(f, "Text3", "1.5");
  leave(f, "Text6", "1");
  leave(f, "Text9", "0.5");
  leave(f, "c_st21", "13.3");
  leave(f, "c_st22", "19.3");
}

TEST(Ymixdesign, OpensOnSeriesOneAndItsFirstMix) {
  ScreenPlant p;
  YmixdesignForm f(*p.rt);
  EXPECT_EQ(f.windowTitle(), "조 회");
  EXPECT_FALSE(f.isModal());
  EXPECT_EQ(f.shownSeries(), "1");
  EXPECT_EQ(p.g.text("msx"), "1");
  EXPECT_EQ(p.g.text("MMSX"), "1");
  EXPECT_EQ(f.box("Text2")->text(), "11");
  EXPECT_EQ(f.box("Text5")->text(), "first of 1");
  EXPECT_EQ(f.box("Text9")->toolTip(), "첫번째 코드 번호를 입력 하고 엔터를 치세요!!");
  EXPECT_DOUBLE_EQ(p.g.number("PRT_JONG"), 1);
  // A series never computed: zeros, blanks and the basis its trials left (none yet).
  EXPECT_EQ(f.box("wc1")->text().trimmed(), "");
  EXPECT_EQ(f.box("c_st11")->text(), "0.0");
  EXPECT_EQ(f.box("c_wk11")->text(), "      ");
  EXPECT_EQ(f.box("ss1")->text(), "    ");
  EXPECT_TRUE(p.rt->session().used("JEPUM1"));
}

TEST(Ymixdesign, LeavingAStrengthRewritesTheSeriesRows) {
  ScreenPlant p;
  YmixdesignForm f(*p.rt);
  typeStrengths(f);
  EXPECT_EQ(f.label("wc25")->text(), " 25mm : F = -20.24 +  22.14 C/W");
  EXPECT_EQ(f.lastRun().written, 2);
  const QStringList rows = p.readMixes();
  EXPECT_TRUE(rows[0].startsWith("1|11|25- 24-15|150.0|")) << rows[0].toStdString();
  EXPECT_TRUE(rows[1].startsWith("1|12|25- 27-15|150.0|")) << rows[1].toStdString();
  EXPECT_TRUE(rows[2].startsWith("5|51|first of 5|120.0|99.9")) << rows[2].toStdString();
  EXPECT_EQ(f.box("wc1")->text(), "56.0");
  EXPECT_EQ(f.box("c_wc1")->text(), "66.0");  // the 40 mm series
  EXPECT_EQ(f.box("c_cw1")->text(), "1.515");
  // Every mix of the series is 25 mm: no size is without its line.
  EXPECT_EQ(f.label("status")->text(), "");

  // A shown cell starts nothing; a W/C cell of the W/C block recomputes and is set again.
  const QStringList before = p.readMixes();
  leave(f, "w1", "999");
  leave(f, "b_w11", "1");
  EXPECT_EQ(f.box("w1")->text(), "999");
  EXPECT_EQ(p.readMixes(), before);
  leave(f, "l_wc1", "10");
  EXPECT_EQ(f.box("l_wc1")->text(), "41.0");
  EXPECT_EQ(f.box("w1")->text(), "170");
}

TEST(Ymixdesign, ASeriesShowsItsFirstMixAndItsFiles) {
  ScreenPlant p;
  SpecArrays saved;
  saved.YY.set(1, 1, 33.3);
  saved.WKP.set(2, 3, QStringLiteral("보통  "));
  saved.BAI.set(1, 2, 41.0);
  saved.BAI.set(4, 2, QStringLiteral("12  "));
  saved.WWB.set(1, 48.0);
  ASSERT_EQ(saveArrays(memoryFolder(p.data()), "5", saved), QString());
  xb::WorkArea& trials = p.area(kBchArea);
  ASSERT_TRUE(goSeries(trials, "5"));
  trials.replace("TGK2", "52.5");
  YmixdesignForm f(*p.rt);
  typeStrengths(f);
  const QString caption = f.label("wc25")->text();
  f.chooseSeries(f.series()->findText("5"));
  EXPECT_EQ(p.g.text("MMSX"), "5");
  EXPECT_EQ(f.box("Text2")->text(), "51");
  EXPECT_EQ(f.box("Text5")->text(), "first of 5");
  EXPECT_EQ(f.box("c_st11")->text(), "33.3");
  EXPECT_EQ(f.box("c_st21")->text(), "0.0");  // not series 1's typing
  EXPECT_EQ(f.box("c_wk23")->text(), "보통  ");
  EXPECT_EQ(f.box("l_s2")->text(), "12  ");
  EXPECT_EQ(f.box("Text1")->text(), "48.0");
  EXPECT_EQ(f.box("wc1")->text(), "52.5");
  EXPECT_EQ(f.box("wc2")->text(), "52.5");
  EXPECT_EQ(f.label("wc25")->text(), caption);
  xb::WorkArea& bch = p.area(kBchArea);
  EXPECT_EQ(bch.get("MSX").toString().trimmed(), "5");
}

TEST(Ymixdesign, AnUnknownCodeOpensTheMixListAndTakesItsRow) {
  ScreenPlant p;
  YmixdesignForm f(*p.rt);
  f.chooseSeries(f.series()->findText("5"));
  QStringList opened;
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    opened << w->objectName();
    auto* view = w->findChild<QTableView*>();
    view->setCurrentIndex(view->model()->index(2, 0));  // after the list's new row: code 52
    w->close();
  });
  f.box("Text2")->setText("77");
  f.codeLeft();
  EXPECT_EQ(opened, QStringList{"mixbrow"});
  EXPECT_EQ(f.box("Text2")->text(), "52");
  EXPECT_EQ(f.box("Text5")->text(), "second of 5");
  EXPECT_DOUBLE_EQ(p.g.number("ctw"), 99.9);
  f.box("Text2")->setText("51");
  f.codeLeft();
  EXPECT_EQ(f.box("Text5")->text(), "first of 5");
}

TEST(Ymixdesign, QuestionsOfTheButtons) {
  ScreenPlant p;
  YmixdesignForm f(*p.rt);
  typeStrengths(f);
  QList<ui::Message> asked;
  {
    ui::ScriptedAnswers no([&](const ui::Message& m) {
      asked << m;
      return ui::Answer::No;
    });
    leave(f, "c_st22", "0");  // the line is gone: the rows stay as they are
    EXPECT_TRUE(f.label("status")->text().startsWith("25mm : ")) << f.label("status")->text().toStdString();
    f.button("계 산")->click();
    f.button("인 쇄")->click();
  }
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[0].text, "작업하시겠습니까? 재료량계산다시됩니다...");
  EXPECT_EQ(asked[0].title, "시방계산");
  EXPECT_EQ(asked[0].icon, ui::Icon::Question);
  EXPECT_EQ(asked[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(asked[1].title, "재료량인쇄");
  EXPECT_FALSE(p.g.exists("FINAME") && p.g.text("FINAME") == "MDESIG1");
  ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
  f.button("인 쇄")->click();
  EXPECT_EQ(p.g.text("FINAME"), "MDESIG1");
  auto* dialog = f.findChild<QDialog*>("인쇄매수");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "관리도인쇄");
  EXPECT_TRUE(dialog->isVisible());
}

TEST(Ymixdesign, TheTransferButtonFillsTheSeriesFile) {
  ScreenPlant p;
  YmixdesignForm f(*p.rt);
  f.chooseSeries(f.series()->findText("5"));
  ui::ScriptedAnswers quiet;
  f.button("동하중용배합전송")->click();
  EXPECT_TRUE(quiet.seen().isEmpty());
  auto t = xb::DbfTable::open(QDir(p.ws()).filePath("MDBF/MDESIGN5.dbf"));
  ASSERT_EQ(t->recordCount(), 2);
  EXPECT_DOUBLE_EQ(t->read(1).values[t->fieldIndex("SLMP")].toDouble(), 12);
}

TEST(Ymixdesign, TheSheetButtonPreparesTheTypedMixsSheet) {
  ScreenPlant p;
  YmixdesignForm f(*p.rt);
  ui::ScriptedAnswers yes([](const ui::Message& m) {
    return m.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
  });
  // No strengths yet: the 25 mm mix has no line, and the sheet is refused.
  f.button("규격별인쇄")->click();
  ASSERT_EQ(yes.seen().size(), 2);
  EXPECT_TRUE(yes.seen()[1].text.contains("직선식이 없습니다")) << yes.seen()[1].text.toStdString();
  EXPECT_EQ(f.findChild<QDialog*>("인쇄매수"), nullptr);
  typeStrengths(f);
  f.box("Text2")->setText("12");  // typed, not confirmed
  f.button("규격별인쇄")->click();
  EXPECT_EQ(p.g.text("FINAME"), "CONMIX1");
  EXPECT_EQ(f.box("Text5")->text(), "25- 27-15");
  EXPECT_EQ(p.g.text("HC"), " 27");
  EXPECT_TRUE(p.g.text("kkk1").startsWith(" 27.0 = ")) << p.g.text("kkk1").toStdString();
  EXPECT_FALSE(p.g.text("kkk3").isEmpty());
  ASSERT_NE(f.findChild<QDialog*>("인쇄매수"), nullptr);
}

TEST(Ymixdesign, TheBasisButtonPreparesTheReportAndItsCharts) {
  ScreenPlant p;
  YmixdesignForm f(*p.rt);
  typeStrengths(f);
  ui::ScriptedAnswers yes([](const ui::Message& m) {
    return m.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
  });
  QTemporaryDir out;
  const QString pdf = out.filePath("basis.pdf");
  f.setBasisPdf(pdf);
  f.button("근거인쇄")->click();
  ASSERT_EQ(yes.seen().size(), 1);
  EXPECT_EQ(yes.seen()[0].title, "재료량인쇄");
  // The design print dialog "설계인쇄", not the chart print of a one-page layout.
  QPointer<basis::PagesDialog> d = f.findChild<basis::PagesDialog*>("인쇄_YNASA");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle(), "설계인쇄");
  EXPECT_FALSE(d->isModal());
  EXPECT_EQ(f.findChild<QDialog*>("인쇄매수"), nullptr);
  EXPECT_EQ(p.g.text("stitle"), "Ⅰ. 원재료의 품질   ");
  const chart::Chart c = chart::Chart::load(p.g.get("gen2").toByteArray());
  EXPECT_TRUE(c.data.contains("\t 13.3\t 19.3\t  0.0\t  0.0")) << c.data.toStdString();
  EXPECT_EQ(p.area(kBchArea).get("MSX").toString().trimmed(), "1");

  // 미리보기 shows the series' design values, refuses nothing and closes.
  d->previewMode->click();
  QApplication::processEvents();
  ASSERT_EQ(yes.seen().size(), 1) << yes.seen().back().text.toStdString();
  EXPECT_TRUE(d.isNull() || !d->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(d.isNull());
  const QString text = shell::testing::pdfText(pdf).remove(' ');
  EXPECT_TRUE(text.contains("콘크리트시방배합설계내역")) << text.toStdString();
  EXPECT_TRUE(text.contains("1번배합")) << text.toStdString();
  EXPECT_TRUE(text.contains(p.g.text("BK_4").remove(' '))) << "the required strength of 24 MPa";
  EXPECT_EQ(p.area(kBchArea).get("MSX").toString().trimmed(), "1");
}

// A series without its trial row has only a heading to print: the design
// print refuses it with the reason and closes, and writes nothing.
TEST(Ymixdesign, TheDesignPrintOfASeriesWithoutItsTrialRowIsRefused) {
  ScreenPlant p;
  xb::WorkArea& bch = p.area(kBchArea);
  for (bch.goTop(); !bch.eof(); bch.skip(1)) bch.deleteRecord();
  if (bch.buffering() != xb::Buffering::None) { ASSERT_TRUE(bch.tableUpdate(false).ok); }
  YmixdesignForm f(*p.rt);
  ui::ScriptedAnswers yes([](const ui::Message& m) {
    return m.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
  });
  QTemporaryDir out;
  const QString pdf = out.filePath("basis.pdf");
  f.setBasisPdf(pdf);
  f.button("근거인쇄")->click();
  QPointer<basis::PagesDialog> d = f.findChild<basis::PagesDialog*>("인쇄_YNASA");
  ASSERT_NE(d, nullptr);
  d->allPages->click();
  ASSERT_EQ(yes.seen().size(), 2);
  EXPECT_TRUE(yes.seen()[1].text.startsWith("1번 배합은 재료 및 시험배치 자료가 없어")) << yes.seen()[1].text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(pdf));
  EXPECT_TRUE(d.isNull() || !d->isVisible());
}

double storedSetting(SpecPlant& p, const QString& series, const char* field) {
  auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("MDAT");
  for (int r = 1; r <= t->recordCount(); ++r) {
    const xb::Row row = t->read(r);
    if (!t->isDeleted(r) && seriesNumber(row.values[t->fieldIndex("MSX")].toString()) == seriesNumber(series))
      return row.values[t->fieldIndex(field)].toDouble();
  }
  return -1;
}

// Another workstation holds series 1's design row when a setting is left:
// the person is told at once, and the same keys once the row is free are
// stored; closing then asks nothing.
TEST(Ymixdesign, ASettingThatCannotBeStoredWhenLeftIsTold) {
  ScreenPlant p;
  auto f = std::make_unique<YmixdesignForm>(*p.rt);
  QProcess holder;
  holder.start("/usr/bin/python3", {"-c",
                                    "import fcntl, sys\n"
                                    "f = open(sys.argv[1], 'r+b')\n"
                                    "fcntl.lockf(f, fcntl.LOCK_EX | fcntl.LOCK_NB, 1, 0x7FFFFFFE - 1, 0)\n"
                                    "print('locked', flush=True)\n"
                                    "sys.stdin.readline()\n",
                                    schema::tablePath(p.data(), schema::table("MDAT"))});
  ASSERT_TRUE(holder.waitForReadyRead(10000));
  {
    ui::ScriptedAnswers answers([](const ui::Message&) { return ui::Answer::No; });
    leave(*f, "Text9", "0.7");
    EXPECT_FALSE(answers.seen().isEmpty());
  }
  holder.write("\n");
  holder.waitForFinished(5000);
  ui::ScriptedAnswers answers;
  leave(*f, "Text9", "0.7");
  EXPECT_DOUBLE_EQ(storedSetting(p, "1", "SSJ"), 0.7);
  f->close();
  f.reset();
  EXPECT_TRUE(answers.seen().isEmpty());
}

TEST(Ymixdesign, SettingsSurviveARestart) {
  vars::Registry g2;  // the second run's registry, outliving the plant
  auto p = std::make_unique<ScreenPlant>();
  {
    YmixdesignForm f(*p->rt);
    leave(f, "Text9", "0.7");
    leave(f, "Text78", "3.5");
    leave(f, "Text1", "52");
    leave(f, "c_wk32", "양호");
    f.close();
  }
  // The next start of the program on the same folders.
  shell::disconnectAll(*p->rt);
  p->rt->session().closeAll();
  p->rt = std::make_unique<shell::Runtime>(std::make_unique<shell::Installation>(p->dir.filePath("kvqc.ini")), &g2);
  shell::setRuntime(p->rt.get());
  p->start();
  YmixdesignForm f(*p->rt);
  EXPECT_EQ(f.box("Text9")->text(), "0.70");
  EXPECT_EQ(f.box("Text78")->text(), "3.5");
  EXPECT_EQ(f.box("Text1")->text(), "52.0");
  EXPECT_EQ(f.box("c_wk32")->text(), "양호");
  EXPECT_EQ(f.box("wc1")->text(), "56.0");
}


// A series whose computation is refused (no cement strength) shows why and
// no results: none of the W/C, C/W or water cells of a computation.
TEST(Ymixdesign, ARefusedComputationShowsNoResults) {
  ScreenPlant p;
  xb::WorkArea& md = p.area(kMdatArea);
  ASSERT_TRUE(goSeries(md, "1"));
  md.replace("KGD1", 0);
  ASSERT_TRUE(md.tableUpdate(false).ok);
  YmixdesignForm f(*p.rt);
  ui::ScriptedAnswers answers;
  typeStrengths(f);
  f.compute();
  EXPECT_TRUE(f.label("status")->text().startsWith(QStringLiteral("1번 배합: 시멘트 강도 값이 0")))
      << f.label("status")->text().toStdString();
  for (int j = 1; j <= 4; ++j)
    for (const char* stem : {"c_wc", "c_cw", "b_wc", "b_w1"}) {
      const QString name = QString::fromLatin1(stem) + QString::number(j);
      EXPECT_EQ(f.box(name)->text().trimmed(), "") << name.toStdString();
    }
  EXPECT_EQ(f.box("wc1")->text().trimmed(), "");
  EXPECT_EQ(f.label("wc25")->text(), "");
}

// The buttons' question stands over this screen: the screen is the active
// window when it is asked, whichever window was active before.
TEST(Ymixdesign, TheButtonsQuestionStandsOverTheScreen) {
  ScreenPlant p;
  QWidget other;
  other.show();
  YmixdesignForm f(*p.rt);
  f.show();
  QApplication::setActiveWindow(&other);
  QWidget* active = nullptr;
  ui::ScriptedAnswers answers([&](const ui::Message&) {
    active = QApplication::activeWindow();
    return ui::Answer::No;
  });
  f.button(QStringLiteral("계 산"))->click();
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(active, &f);
}

// ---- another workstation, in its own process (its turn's test is ypmda's) ----

// The other workstation types 0.60 into "슬럼프 1Cm 증가시 S/A" of series 1.
const bool otherSsj = mix::testing::peerTurn("ymixdesign-ssj", [](mix::testing::OtherWorkstation& o) {
  YmixdesignForm f(*o.rt);
  f.show();
  mix::testing::typeInto(f.box("Text9"), "0.60");
  f.close();
  QApplication::processEvents();
});

// A setting is in the file when its box is left; a value typed over another
// workstation's since is asked about once, naming the box, also when it is
// the number the box showed; the answer is what the file keeps, and closing
// asks nothing more.
TEST(YmixdesignWorkstations, ASettingIsInTheFileWhenLeftAndAskedOnceOverAnothers) {
  struct Case {
    const char* typed;
    ui::Answer answer;
    double kept;
  } cases[] = {{"0.8", ui::Answer::No, 0.60}, {"0.8", ui::Answer::Yes, 0.8}, {"0.75", ui::Answer::Yes, 0.75}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.answer == ui::Answer::Yes ? " 예" : " 아니오"));
    ScreenPlant p;
    auto f = std::make_unique<YmixdesignForm>(*p.rt);
    f->show();
    frame::InputBox* box = f->box("Text9");
    QList<ui::Message> told;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      told << m;
      return m.buttons == ui::Buttons::YesNo ? c.answer : ui::Answer::Ok;
    });
    mix::testing::typeInto(box, "0.75");
    EXPECT_DOUBLE_EQ(storedSetting(p, "1", "SSJ"), 0.75);  // not waiting for the window to close
    EXPECT_TRUE(told.isEmpty());
    // The person is in the box again when the other workstation stores.
    mix::testing::activate(f.get());
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    ASSERT_EQ(box->text(), "0.75");
    mix::testing::otherTakes(p, "ymixdesign-ssj");
    ASSERT_DOUBLE_EQ(storedSetting(p, "1", "SSJ"), 0.60);
    box->selectAll();
    mix::testing::typeKeys(QString::fromLatin1(c.typed));
    mix::testing::press(Qt::Key_Tab);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].buttons, ui::Buttons::YesNo);
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("슬럼프 1Cm 증가시 S/A"))) << told[0].text.toStdString();
    EXPECT_DOUBLE_EQ(storedSetting(p, "1", "SSJ"), c.kept);
    EXPECT_DOUBLE_EQ(num::val(box->text()), c.kept);
    f->close();
    f.reset();
    EXPECT_EQ(told.size(), 1);
    EXPECT_DOUBLE_EQ(storedSetting(p, "1", "SSJ"), c.kept);
  }
}

// The other workstation computes series 1 from trial strengths of its own.
const bool otherComputes = mix::testing::peerTurn("ymixdesign-strengths", [](mix::testing::OtherWorkstation& o) {
  YmixdesignForm f(*o.rt);
  f.show();
  leave(f, "c_st21", "13.3");
  leave(f, "c_st22", "25");
  f.close();
  QApplication::processEvents();
});

// Computed again after another workstation's computation, every row of the
// series holds this one's results: the mix the screen stands on as well as
// the others, whatever this workstation had written there before.
TEST(YmixdesignWorkstations, AComputationAfterAnothersRewritesEveryRowOfTheSeries) {
  ScreenPlant p;
  YmixdesignForm f(*p.rt);
  f.show();
  typeStrengths(f);
  const QStringList mine = p.readMixes();
  mix::testing::otherTakes(p, "ymixdesign-strengths");
  const QStringList theirs = p.readMixes();
  ASSERT_NE(theirs[0], mine[0]);
  ASSERT_NE(theirs[1], mine[1]);
  ui::ScriptedAnswers answers;
  leave(f, "c_st22", "19.3");
  EXPECT_TRUE(answers.seen().isEmpty());
  const QStringList again = p.readMixes();
  EXPECT_EQ(again[0].toStdString(), mine[0].toStdString());
  EXPECT_EQ(again[1].toStdString(), mine[1].toStdString());
}

// A series without its design data row: a setting typed there is refused
// naming the box and what is missing, and nothing is shown as kept.
TEST(Ymixdesign, ASettingOfASeriesWithoutItsDesignRowIsRefusedByName) {
  ScreenPlant p;
  YmixdesignForm f(*p.rt);
  f.show();
  f.chooseSeries(f.findChild<QComboBox*>("mde_Cbo")->findText("7"));
  ASSERT_EQ(f.shownSeries(), "7");
  ui::ScriptedAnswers answers;
  mix::testing::typeInto(f.box("Text78"), "3.5");
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(answers.seen()[0].text.contains(QStringLiteral("'계절변화에 따른 물량보정'")))
      << answers.seen()[0].text.toStdString();
  EXPECT_TRUE(answers.seen()[0].text.contains(QStringLiteral("7번 배합의 배합설계자료가 없어")))
      << answers.seen()[0].text.toStdString();
  EXPECT_EQ(f.box("Text78")->text(), "0.0");
  EXPECT_EQ(storedSetting(p, "7", "WBBW"), -1);
}

}  // namespace
}  // namespace standard
