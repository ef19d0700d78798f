// The combined grading screens over a fresh data folder: documents of two
// sands and of two gravels, what is shown, what typing writes back, and the
// kind's limits edited on the form.
#include <gtest/gtest.h>

#include <QHeaderView>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "frame/buttonbar.h"
#include "frame/lookups.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "lab/aggregate/hapsun25_form.h"
#include "lab/aggregate/hapsung_form.h"
#include "lab/aggregate/test_fixture.h"
#include "platform/chart/chart.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workstation_testing.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/documents.h"

namespace {

using aggregate::BlendForm;
using aggregate::testing::openShown;
using aggregate::testing::Values;
namespace fp = frame::panels;

struct BlendPlant : aggregate::testing::KindPlant {
  BlendPlant()
      : KindPlant({{"0001", "바다모래", {100, 100, 100, 85, 60, 30, 10}, {100, 95, 80, 50, 25, 10, 2}},
                   {"0002", "25mm", {0, 100, 100, 0, 60, 0, 10, 5, 0}, {0, 100, 95, 0, 25, 0, 0, 0, 0}}}) {}
};

Values masses(const QList<double>& s1, const QList<double>& s2, const char* code, const QString& agg) {
  Values v{{"J_CODE", QString::fromLatin1(code)}, {"AGG", agg}, {"BI", 60.0}, {"BI1", 40.0}};
  for (int k = 0; k < s1.size(); ++k) {
    v["JR" + QString::number(k + 1)] = s1[k];
    v["JAN" + QString::number(k + 1)] = s2[k];
  }
  return v;
}
const QList<double> kSand1{0, 50, 100, 200, 300, 200, 100, 50}, kSand2{0, 0, 150, 250, 300, 200, 80, 20};
const QList<double> kGravel1{0, 0, 200, 1500, 2500, 2000, 3300, 300, 100, 100};
const QList<double> kGravel2{0, 0, 0, 500, 4000, 2000, 2500, 700, 200, 100};
const QString kNumber = QStringLiteral("2026122601");

// Types into a box and leaves it for the search box.
void type(BlendForm& f, frame::InputBox* b, const QString& text) {
  b->setFocus(Qt::TabFocusReason);
  b->selectAll();
  QTest::keyClicks(b, text);
  f.member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}
QString shown(fp::GradingPanel* p, const QString& stem, int k) { return p->box(stem, k)->shown().trimmed(); }
QString column(BlendForm& f, const QString& stem, int k) { return f.box(stem, k)->text(); }
QString label(BlendForm& f, const QString& name) { return qobject_cast<QLabel*>(f.member(name))->text(); }

TEST(HapsungScreen, ShowsBothSandsTheBlendAndTheCurve) {
  BlendPlant p;
  p.addRow("HAPSUNG", kNumber, masses(kSand1, kSand2, "0001", QStringLiteral("바다모래")));
  auto f = openShown<aggregate::HapsungForm>(p);
  ui::ScriptedAnswers quiet;
  const QStringList s1{"100.0", "95.0", "85.0", "65.0", "35.0", "15.0", "5.0"};
  const QStringList blend{"100.0", "97.0", "85.0", "63.0", "33.0", "13.0", "3.8"};
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(shown(f->s1Panel(), fp::kPassing, k), s1[k - 1]) << k;
    EXPECT_EQ(column(*f, fp::kPassing, k), blend[k - 1]) << k;
  }
  EXPECT_EQ(shown(f->s2Panel(), fp::kPassing, 4), "60.0");
  EXPECT_EQ(f->s1Panel()->box(fp::kSample)->shown().trimmed(), "1000.0");
  EXPECT_EQ(f->s1Panel()->label(fp::kFineness)->text(), "3.00");
  EXPECT_EQ(f->s2Panel()->label(fp::kFineness)->text(), "3.13");
  EXPECT_EQ(label(*f, fp::kFineness), "3.05");
  EXPECT_EQ(p.g.text("ptot"), QStringLiteral("합  격"));
  EXPECT_EQ(p.g.text("FM1"), "3.13");
  EXPECT_EQ(p.g.get("jt4").toDouble(), 63.0);  // the sands' blend is jt
  EXPECT_EQ(f->curve()->plot().points.size(), 7);
  EXPECT_EQ(f->curve()->plot().origin, QPoint(747, 433));
  // The limits on the form are the kind's.
  EXPECT_EQ(column(*f, fp::kUpper, 4), "85");
  EXPECT_TRUE(quiet.seen().isEmpty());

  // The print sequence hands the three curves to the charts.
  f->화면계산표시();
  f->화면계산표시1();
  f->그래프인쇄();
  const chart::Chart c = chart::Chart::load(p.g.get("gen3").toByteArray());
  EXPECT_TRUE(c.data.endsWith(QStringLiteral("\t 97.0\t 85.0\t 63.0\t 33.0\t 13.0\t  3.8\r\n")))
      << c.data.toStdString();
  EXPECT_FALSE(p.g.get("gen1").toByteArray().isEmpty());
}

TEST(HapsungScreen, TypedPercentagesWorkTheMassesBackUntouchedOnesChangeNothing) {
  BlendPlant p;
  p.addRow("HAPSUNG", kNumber, masses(kSand1, kSand2, "0001", QStringLiteral("바다모래")));
  auto f = openShown<aggregate::HapsungForm>(p);
  ui::ScriptedAnswers quiet;
  fp::GradingPanel* s2 = f->s2Panel();
  // A click in, and leaving, a box nobody changed: the masses stay.
  QTest::mouseClick(s2->box(fp::kPassing, 3), Qt::LeftButton);
  f->member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(p.stored("HAPSUNG", "JAN3"), 150);

  // Sample 500 g and 95 % at 5 mm: every limited sieve from the shown values.
  type(*f, s2->box(fp::kSample), "500");
  type(*f, s2->box(fp::kPassing, 2), "95");
  EXPECT_DOUBLE_EQ(p.stored("HAPSUNG", "JAN2"), 25);
  EXPECT_DOUBLE_EQ(p.stored("HAPSUNG", "JAN3"), 50);  // 85 % shown before
  EXPECT_DOUBLE_EQ(p.stored("HAPSUNG", "JAN8"), 10);
  EXPECT_DOUBLE_EQ(p.stored("HAPSUNG", "JR3"), 100);  // S1 untouched
  EXPECT_EQ(shown(s2, fp::kPassing, 2), "95.0");
  EXPECT_EQ(column(*f, fp::kPassing, 2), "95.0");
  EXPECT_TRUE(quiet.seen().isEmpty());

  // A percentage above 100 is refused and nothing is written.
  type(*f, s2->box(fp::kPassing, 4), "160");
  ASSERT_EQ(quiet.seen().size(), 1);
  EXPECT_DOUBLE_EQ(p.stored("HAPSUNG", "JAN4"), 125);
}

TEST(HapsungScreen, LimitEditReachesTheKindAndNoMassesAreTold) {
  BlendPlant p;
  p.addRow("HAPSUNG", kNumber, masses(kSand1, kSand2, "0001", QStringLiteral("바다모래")));
  p.addRow("HAPSUNG", "2026122602", masses(QList<double>(8, 0.0), kSand2, "0001", QStringLiteral("바다모래")));
  std::unique_ptr<aggregate::HapsungForm> f;
  {
    ui::ScriptedAnswers opening;
    f = std::make_unique<aggregate::HapsungForm>(*p.rt);
    ASSERT_TRUE(f->openForm());
    f->show();
    QApplication::setActiveWindow(f.get());
    // The last document has no S1 masses: told, and worked back from the
    // empty sample box.
    ASSERT_FALSE(opening.seen().isEmpty());
    EXPECT_EQ(opening.seen().first().text, aggregate::noMassesMessage());
  }
  ui::ScriptedAnswers quiet;
  type(*f, f->box(fp::kUpper, 4), "90");
  EXPECT_TRUE(quiet.seen().isEmpty());
  auto jong = xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("JONG");
  EXPECT_EQ(jong->read(1).values[jong->fieldIndex("SA4")].toDouble(), 90);
}

// A key typed as a person types it: to whatever has the focus now.
void keys(const QString& text) {
  for (QChar c : text) {
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeModalWidget();
    ASSERT_NE(to, nullptr);
    QTest::keyClick(to, c.toLatin1());
  }
}

// A new document on an empty table has no masses: that is told once, when it
// is computed, and never between two keys while its masses are typed; the
// placeholder sample it shows is not worked back into the pan.
TEST(HapsungScreen, AZeroTotalIsToldOnceAtTheComputationNeverWhileTyping) {
  struct Case {
    const char* form;
    int pan;
  };
  for (const Case c : {Case{"HAPSUNG", 8}, Case{"HAPSUN25", 10}}) {
    SCOPED_TRACE(c.form);
    BlendPlant p;
    std::unique_ptr<BlendForm> f;
    if (QString::fromLatin1(c.form) == "HAPSUNG")
      f = openShown<aggregate::HapsungForm>(p);
    else
      f = openShown<aggregate::Hapsun25Form>(p);
    ui::ScriptedAnswers answers;
    // "입력" on the empty table: one box for the whole computation.
    for (QPushButton* b : f->findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("입력")) {
        b->click();
        break;
      }
    QApplication::processEvents();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].text, aggregate::noMassesMessage());

    // The masses typed box by box, each box clicked into and typed as a
    // person does: the passes of the boxes tell nothing.
    fp::GradingPanel* s1 = f->s1Panel();
    const QList<QPair<int, QString>> typed{{1, "0"}, {2, "50"}, {3, "100"}};
    for (const auto& [k, text] : typed) {
      QTest::mouseClick(s1->box(fp::kMass, k), Qt::LeftButton);
      QApplication::processEvents();
      keys(text);
    }
    f->member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(answers.seen().size(), 1) << answers.seen().last().text.toStdString();
    EXPECT_DOUBLE_EQ(p.stored(c.form, "JR2"), 50);
    EXPECT_DOUBLE_EQ(p.stored(c.form, "JR3"), 100);
    // The sample box's placeholder was never weighed: the pan stays empty.
    EXPECT_DOUBLE_EQ(p.stored(c.form, QStringLiteral("JR%1").arg(c.pan)), 0);
    // S2 still has no masses: told again when the document is computed anew.
    f->focusRecordList();
    QApplication::processEvents();
    EXPECT_EQ(answers.seen().size(), 2);
  }
}

TEST(Hapsun25Screen, GravelsWithTheCrushedCaptions) {
  BlendPlant p;
  p.addRow("HAPSUN25", kNumber, masses(kGravel1, kGravel2, "0002", QStringLiteral("25mm 부순 굵은골재")));
  auto f = openShown<aggregate::Hapsun25Form>(p);
  ui::ScriptedAnswers quiet;
  const QStringList blend{"0.0", "100.0", "98.8", "0.0", "56.8", "0.0", "7.0", "2.4", "0.0"};
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(column(*f, fp::kPassing, k), blend[k - 1]) << k;
  EXPECT_EQ(shown(f->s1Panel(), fp::kPassing, 4), "0.0");
  EXPECT_EQ(f->s1Panel()->label(fp::kFineness)->text(), "6.37");
  EXPECT_EQ(label(*f, fp::kFineness), "6.35");
  EXPECT_EQ(p.g.text("ptot"), QStringLiteral("합  격"));
  EXPECT_EQ(p.g.get("jj3").toDouble(), 98.8);  // the gravels' blend is jj
  EXPECT_EQ(label(*f, "Label22"), "15mm");
  EXPECT_EQ(f->curve()->tick(5)->text(), "15");
  EXPECT_EQ(f->curve()->plot().points.size(), 5);
  for (const char* l : {"납품처1", "시험자1", "채취자1", "확인자1", "채취장소1", "규격1"})
    EXPECT_NE(f->findChild<frame::HeaderLookup*>(QString::fromUtf8(l)), nullptr) << l;
  EXPECT_TRUE(quiet.seen().isEmpty());
}

TEST(Hapsun25Screen, TheListTicksAnyRowStoresItAndStaysOnTheOpenedDocument) {
  BlendPlant p;
  p.addRow("HAPSUN25", "2026122501", masses(kGravel1, kGravel2, "0002", QStringLiteral("25mm")));
  p.addRow("HAPSUN25", kNumber, masses(kGravel1, kGravel2, "0002", QStringLiteral("25mm")));
  {
    auto f = openShown<aggregate::Hapsun25Form>(p);
    ui::ScriptedAnswers quiet;
    frame::RecordList* list = f->recordList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->objectName(), "HAPSUN25");
    const QList<frame::ListColumn> cols = list->columns();
    ASSERT_EQ(cols.size(), 4);
    EXPECT_EQ(cols[0].heading, QStringLiteral("선택"));
    EXPECT_EQ(cols[3].heading, QStringLiteral("납 품 처"));
    // The tick column: 15 px, widened to show its heading whole.
    EXPECT_GE(list->columnWidth(0), 15);
    EXPECT_GT(list->columnWidth(0), list->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("선택")));
    EXPECT_EQ(list->columnWidth(3), list->width() - 200);
    QAbstractItemModel* m = list->model();
    EXPECT_EQ(p.g.text("ddocuno").trimmed(), kNumber);  // opened on the last document
    EXPECT_EQ(list->currentIndex().row(), 1);
    for (int r = 0; r < 2; ++r) EXPECT_EQ(m->data(m->index(r, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked) << r;
    EXPECT_TRUE(m->flags(m->index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(m->data(m->index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(192, 220, 192));
    EXPECT_EQ(m->data(m->index(1, 2), Qt::BackgroundRole).value<QColor>(), QColor(255, 157, 255));

    // Ticking the first row makes it current and stores its mark at once.
    m->setData(m->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2026122501");
    auto t = xb::Container::open(p.kdbf()).openTable("HAPSUN25");
    EXPECT_EQ(t->read(1).values[t->fieldIndex("USE_CHK")].toInt(), 1);
    EXPECT_EQ(t->read(2).values[t->fieldIndex("USE_CHK")].toInt(), 0);
    // A heading click neither orders nor moves.
    list->headingClicked(1);
    EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2026122501");
    EXPECT_TRUE(quiet.seen().isEmpty());
  }
  auto f = openShown<aggregate::Hapsun25Form>(p);
  QAbstractItemModel* m = f->recordList()->model();
  EXPECT_EQ(m->data(m->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(m->data(m->index(1, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
  // The read-out sits on the form at its text cell, not inside the chart.
  EXPECT_EQ(f->curve()->readout()->parentWidget(), f.get());
}

TEST(HapsungScreen, NewDocumentCopiesTheShownOneAndThePrintGuardHolds) {
  BlendPlant p;
  p.addRow("HAPSUNG", kNumber, masses(kSand1, kSand2, "0001", QStringLiteral("바다모래")));
  auto f = openShown<aggregate::HapsungForm>(p);
  ui::ScriptedAnswers quiet;
  auto* bar = f->findChild<frame::ButtonBar*>();
  ASSERT_NE(bar, nullptr);
  bar->button(QStringLiteral("작업"))->click();
  QApplication::processEvents();
  auto t = xb::Container::open(p.kdbf()).openTable("HAPSUNG");
  ASSERT_EQ(t->recordCount(), 2);
  EXPECT_EQ(t->read(2).values[t->fieldIndex("JAN3")].toDouble(), 150);
  EXPECT_EQ(column(*f, fp::kPassing, 4), "63.0");
  EXPECT_TRUE(quiet.seen().isEmpty());

  // Two documents of one number: "인쇄" tells and opens nothing.
  f->table().replace("DOCUNO", kNumber);
  p.g.set("ddocuno", kNumber);
  bar->button(QStringLiteral("인쇄"))->click();
  ASSERT_EQ(quiet.seen().size(), 1);
  EXPECT_TRUE(quiet.seen().first().text.contains(QStringLiteral("가 1개 이상 입니다 확인 하세요!")));
}

TEST(HapsungScreen, AClickReadsThePassingOffTheBlendCurve) {
  BlendPlant p;
  p.addRow("HAPSUNG", kNumber, masses(kSand1, kSand2, "0001", QStringLiteral("바다모래")));
  auto f = openShown<aggregate::HapsungForm>(p);
  const QPoint at(800, 433 + 85);
  QTest::mouseClick(f.get(), Qt::LeftButton, {}, at);
  EXPECT_EQ(f->curve()->readout()->text(), QStringLiteral("통과율: 51.9%"));
  EXPECT_EQ(p.g.get("YD").toInt(), 433 + 85);
}

// Opens the screen of `form` ("HAPSUNG" or "HAPSUN25") on what `p` holds.
std::unique_ptr<BlendForm> openBlend(BlendPlant& p, const QString& form) {
  if (form == QStringLiteral("HAPSUNG")) return openShown<aggregate::HapsungForm>(p);
  return openShown<aggregate::Hapsun25Form>(p);
}

// The blend column ends with the pan's row, as the panels do: it shows no
// blend, and its limit pair is the kind's pan limits.
TEST(BlendScreens, TheBlendColumnEndsWithThePansRow) {
  const struct {
    const char* form;
    const char* code;
    int pan;
  } cases[] = {{"HAPSUNG", "0001", 8}, {"HAPSUN25", "0002", 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    BlendPlant p;
    const bool sand = QString::fromLatin1(c.form) == "HAPSUNG";
    p.addRow(c.form, kNumber,
             sand ? masses(kSand1, kSand2, c.code, QStringLiteral("바다모래"))
                  : masses(kGravel1, kGravel2, c.code, QStringLiteral("25mm")));
    auto f = openBlend(p, QString::fromLatin1(c.form));
    for (const QString& stem : {fp::kPassing, fp::kRetained}) {
      frame::InputBox* b = f->box(stem, c.pan);
      ASSERT_NE(b, nullptr) << stem.toStdString();
      EXPECT_FALSE(b->isEnabled());
      EXPECT_TRUE(b->text().trimmed().isEmpty()) << b->text().toStdString();
    }
    EXPECT_FALSE(column(*f, fp::kPassing, c.pan - 1).trimmed().isEmpty());
    // The sand blend's retained boxes of the two finest sieves show their values disabled.
    for (int k : {6, 7}) EXPECT_EQ(f->box(fp::kRetained, k)->isEnabled(), !sand) << k;
    EXPECT_TRUE(f->box(fp::kRetained, 5)->isEnabled());
    ui::ScriptedAnswers quiet;
    type(*f, f->box(fp::kUpper, c.pan), "5");
    type(*f, f->box(fp::kLower, c.pan), "1");
    auto jong = xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("JONG");
    const int row = sand ? 1 : 2;
    EXPECT_EQ(jong->read(row).values[jong->fieldIndex(QStringLiteral("SA%1").arg(c.pan))].toDouble(), 5);
    EXPECT_EQ(jong->read(row).values[jong->fieldIndex(QStringLiteral("HA%1").arg(c.pan))].toDouble(), 1);
  }
}

// Every document deleted, here or by another workstation, the screen shows
// no kind: the kind's limit boxes are blank and take no typing (a limit typed
// there would change whatever kind JONG last stood on); a new document brings
// them back.
TEST(BlendScreens, AnEmptiedTableClearsItsLimitBoxesAndTakesNone) {
  struct Case {
    const char* form;
    QList<double> s1, s2;
    const char* code;
    int sieves;
  };
  const Case cases[] = {{"HAPSUNG", kSand1, kSand2, "0001", 7}, {"HAPSUN25", kGravel1, kGravel2, "0002", 9}};
  for (const Case& c : cases)
    for (const bool elsewhere : {false, true}) {
      SCOPED_TRACE(std::string(c.form) + (elsewhere ? " deleted elsewhere" : " deleted here"));
      BlendPlant p;
      p.addRow(c.form, kNumber, masses(c.s1, c.s2, c.code, QStringLiteral("25mm")));
      auto f = openBlend(p, QString::fromLatin1(c.form));
      ui::ScriptedAnswers answers;
      ASSERT_EQ(column(*f, fp::kUpper, 2), "100");
      if (elsewhere) {
        auto t = xb::Container::open(p.kdbf()).openTable(c.form);
        xb::Row row = t->read(1);
        row.deleted = true;
        t->write(1, row);
        // A mass typed into the gone document: told, and the form redrawn.
        type(*f, f->s1Panel()->box(fp::kMass, 3), "123");
        QApplication::processEvents();
        ASSERT_FALSE(answers.seen().isEmpty());
        EXPECT_EQ(answers.seen().first().text, shell::deletedDocumentText());
      } else {
        EXPECT_EQ(shell::deleteDocuments(*p.rt, kNumber, kNumber).rows, 1);
        f->refreshForm();
      }
      ASSERT_TRUE(f->table().eof());
      for (int k = 1; k <= c.sieves; ++k)
        for (const QString& stem : {fp::kUpper, fp::kLower}) {
          frame::InputBox* b = f->box(stem, k);
          ASSERT_NE(b, nullptr) << stem.toStdString() << k;
          EXPECT_TRUE(b->text().trimmed().isEmpty()) << stem.toStdString() << k << ": " << b->text().toStdString();
          EXPECT_FALSE(b->isEnabled()) << stem.toStdString() << k;
        }
      // A key on a limit box reaches no kind.
      QTest::keyClicks(f->box(fp::kUpper, 2), "7");
      f->member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      auto jong = xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("JONG");
      for (int r = 1; r <= jong->recordCount(); ++r)
        EXPECT_EQ(jong->read(r).values[jong->fieldIndex("SA2")].toDouble(), 100) << r;

      const qsizetype told = answers.seen().size();
      f->findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"))->click();
      QApplication::processEvents();
      ASSERT_FALSE(f->table().eof());
      for (frame::InputBox* b : {f->box(fp::kUpper, 2), f->box(fp::kLower, c.sieves)}) EXPECT_TRUE(b->isEnabled());
      for (qsizetype i = told; i < answers.seen().size(); ++i)
        EXPECT_EQ(answers.seen()[i].text, aggregate::noMassesMessage());
    }
}

// A question or a refusal names a box as the screen shows it: S2's rows are
// read against S1's sieve captions, and the like columns of a sieve's line
// (S1's, S2's, the blend's) by their place in it; the crushed gravels' 15 mm
// row is named so.
TEST(BlendScreens, EachBoxIsNamedByItsSieveItsHeadingAndItsPlace) {
  enum Where { S1, S2, Blend };
  struct Case {
    Where at;
    QString stem;
    int row;
    const char* name;
  };
  struct Screen {
    const char* form;
    QList<Case> cases;
  };
  const Screen screens[] = {
      {"HAPSUNG",
       {{S1, fp::kMass, 3, "2.5mm 잔류량g (1번째)"},
        {S2, fp::kMass, 3, "2.5mm 잔류량g (2번째)"},
        {S2, fp::kPassing, 8, "PAN 통과율% (2번째)"},
        {S2, fp::kSample, 0, "시료량 (2번째)"},
        {Blend, fp::kPassing, 1, "10mm 통과율% (3번째)"},
        {Blend, fp::kUpper, 4, "1.25mm 상한"}}},
      {"HAPSUN25",
       {{S1, fp::kMass, 5, "15mm 잔류량 (1번째)"},
        {S2, fp::kMass, 10, "PAN 잔류량 (2번째)"},
        {S2, fp::kPassMass, 9, "1.25mm 통과량 (2번째)"},
        {Blend, fp::kLower, 5, "15mm 하한"}}},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.form);
    BlendPlant p;
    const bool fine = QString::fromLatin1(s.form) == "HAPSUNG";
    p.addRow(s.form, kNumber,
             fine ? masses(kSand1, kSand2, "0001", QStringLiteral("바다모래"))
                  : masses(kGravel1, kGravel2, "0002", QStringLiteral("25mm 부순 굵은골재")));
    auto f = openBlend(p, QString::fromLatin1(s.form));
    for (const Case& c : s.cases) {
      fp::GradingPanel* panel = c.at == S1 ? f->s1Panel() : f->s2Panel();
      frame::InputBox* b = c.at == Blend ? f->box(c.stem, c.row)
                           : c.row      ? panel->box(c.stem, c.row)
                                        : panel->box(c.stem);
      ASSERT_NE(b, nullptr) << c.name;
      EXPECT_EQ(frame::boxCaption(*b), QString::fromUtf8(c.name));
    }
    if (fine) continue;
    // Emptied, the screen shows the 13 mm caption as built, and names the row by it.
    EXPECT_EQ(shell::deleteDocuments(*p.rt, kNumber, kNumber).rows, 1);
    f->refreshForm();
    ASSERT_EQ(label(*f, "Label22"), "13mm");
    EXPECT_EQ(frame::boxCaption(*f->s2Panel()->box(fp::kMass, 5)), QStringLiteral("13mm 잔류량 (2번째)"));
  }
}

// A sand's masses reach a kilogram: "1000.0" stands whole in every mass box
// of both panels, in the program's own font and size, not shrunk to fit; so
// do a whole percentage in the percentage boxes and a whole limit in the
// limit boxes beside them.
TEST(HapsungScreen, AKilogramStandsWholeInTheMassBoxes) {
  const QFont before = QApplication::font();
  QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 10));
  struct Restore {
    QFont f;
    ~Restore() { QApplication::setFont(f); }
  } restore{before};
  BlendPlant p;
  p.addRow("HAPSUNG", kNumber, masses(kSand1, kSand2, "0001", QStringLiteral("바다모래")));
  auto f = openShown<aggregate::HapsungForm>(p);
  ui::ScriptedAnswers quiet;
  QApplication::processEvents();
  ASSERT_EQ(f->s1Panel()->box(fp::kPassMass, 1)->text().trimmed(), "1000.0");
  struct Case {
    QString text;
    QList<frame::InputBox*> boxes;
  };
  Case cases[] = {{"1000.0", {}}, {"100.0", {}}, {"100", {}}};
  for (fp::GradingPanel* panel : {f->s1Panel(), f->s2Panel()}) {
    cases[0].boxes << panel->box(fp::kSample);
    for (int k = 1; k <= 8; ++k) {
      cases[0].boxes << panel->box(fp::kMass, k) << panel->box(fp::kPassMass, k);
      cases[1].boxes << panel->box(fp::kRetained, k) << panel->box(fp::kPassing, k);
    }
  }
  for (int k = 1; k <= 7; ++k) {
    cases[1].boxes << f->box(fp::kPassing, k) << f->box(fp::kRetained, k);
    cases[2].boxes << f->box(fp::kUpper, k) << f->box(fp::kLower, k);
  }
  for (const Case& c : cases)
    for (frame::InputBox* b : c.boxes) {
      ASSERT_NE(b, nullptr);
      const std::string name = b->objectName().toStdString() + " (" + c.text.toStdString() + ")";
      b->setText(c.text);
      EXPECT_EQ(b->font().pointSizeF(), QApplication::font().pointSizeF()) << name;
      // Inside the frame and the line edit's own side margins.
      const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
      EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(c.text), b->contentsRect().width() - 2 * frame - 4)
          << name << " in " << b->width();
      EXPECT_TRUE(b->parentWidget()->rect().contains(b->geometry())) << name << " cut by its panel";
    }
}

// With KVQC_SCREENSHOT=file.png the gravels' screen after a read-out is
// saved for a look.
TEST(Hapsun25Screen, Screenshot) {
  const QString out = qEnvironmentVariable("KVQC_SCREENSHOT");
  if (out.isEmpty()) GTEST_SKIP() << "KVQC_SCREENSHOT not set";
  BlendPlant p;
  p.addRow("HAPSUN25", "2026122501", masses(kGravel1, kGravel2, "0002", QStringLiteral("25mm")));
  p.addRow("HAPSUN25", kNumber, masses(kGravel1, kGravel2, "0002", QStringLiteral("25mm 부순 굵은골재")));
  auto f = openShown<aggregate::Hapsun25Form>(p);
  ui::ScriptedAnswers quiet;
  QAbstractItemModel* m = f->recordList()->model();
  m->setData(m->index(1, 0), Qt::Checked, Qt::CheckStateRole);
  QTest::mouseClick(f.get(), Qt::LeftButton, {}, QPoint(800, 433 + 60));
  QApplication::processEvents();
  EXPECT_TRUE(f->grab().save(out));
}

}  // namespace

namespace {

// A percentage the back-calculation refuses is told once: the box shows it
// as typed and has the focus, so the next keys mend it there; the box the
// focus was going to runs nothing over the refused value.
TEST(BlendScreens, ARefusedPercentageStaysInItsBoxWithTheFocus) {
  struct Case {
    const char* what;
    bool coarse;
    bool second;  // the S2 panel
    int sieve;
    const char* typed;
  } cases[] = {{"sand S2, above 100", false, true, 4, "160"},
               {"sand S1, above the sieve before", false, false, 5, "99"},
               {"gravel S1, above 100", true, false, 3, "120"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BlendPlant p;
    const char* table = c.coarse ? "HAPSUN25" : "HAPSUNG";
    if (c.coarse)
      p.addRow(table, kNumber, masses(kGravel1, kGravel2, "0002", QStringLiteral("25mm")));
    else
      p.addRow(table, kNumber, masses(kSand1, kSand2, "0001", QStringLiteral("바다모래")));
    std::unique_ptr<BlendForm> f;
    if (c.coarse)
      f = openShown<aggregate::Hapsun25Form>(p);
    else
      f = openShown<aggregate::HapsungForm>(p);
    QApplication::setActiveWindow(f.get());
    fp::GradingPanel* panel = c.second ? f->s2Panel() : f->s1Panel();
    frame::InputBox* box = panel->box(fp::kPassing, c.sieve);
    const QString before = box->text();
    const xb::Row stored = f->table().currentRow();
    {
      ui::ScriptedAnswers answers;
      box->setFocus(Qt::TabFocusReason);
      box->selectAll();
      QTest::keyClicks(box, QString::fromLatin1(c.typed));
      // Tab: the focus goes on to the next box.
      QTest::keyClick(box, Qt::Key_Tab);
      QApplication::processEvents();
      ASSERT_EQ(answers.seen().size(), 1);
      EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
      EXPECT_EQ(QApplication::focusWidget(), box);
      EXPECT_EQ(f->table().currentRow().values, stored.values);
    }
    // The next keys are the refused box's: what it showed before, and left.
    ui::ScriptedAnswers answers;
    for (QChar ch : before) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
    EXPECT_EQ(box->text(), before);
    EXPECT_NE(QApplication::focusWidget(), box);
  }
}

}  // namespace

namespace {

// A gravel's masses reach ten kilograms: "10000.0" stands whole in every
// mass box of both panels, and a whole percentage in the percentage boxes
// and the blend column, in the program's own font and size.
TEST(Hapsun25Screen, TenKilogramsStandWholeInTheMassBoxes) {
  const QFont before = QApplication::font();
  QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 10));
  struct Restore {
    QFont f;
    ~Restore() { QApplication::setFont(f); }
  } restore{before};
  BlendPlant p;
  p.addRow("HAPSUN25", kNumber, masses(kGravel1, kGravel2, "0002", QStringLiteral("25mm")));
  auto f = openShown<aggregate::Hapsun25Form>(p);
  ui::ScriptedAnswers quiet;
  QApplication::processEvents();
  ASSERT_EQ(f->s1Panel()->box(fp::kSample)->text().trimmed(), "10000.0");
  struct Case {
    QString text;
    QList<frame::InputBox*> boxes;
  };
  Case cases[] = {{"10000.0", {}}, {"100.0", {}}};
  for (fp::GradingPanel* panel : {f->s1Panel(), f->s2Panel()}) {
    cases[0].boxes << panel->box(fp::kSample);
    for (int k = 1; k <= 9; ++k) {
      cases[0].boxes << panel->box(fp::kMass, k) << panel->box(fp::kPassMass, k);
      cases[1].boxes << panel->box(fp::kRetained, k) << panel->box(fp::kPassing, k);
    }
  }
  for (int k = 1; k <= 9; ++k) cases[1].boxes << f->box(fp::kPassing, k) << f->box(fp::kRetained, k);
  for (const Case& c : cases)
    for (frame::InputBox* b : c.boxes) {
      ASSERT_NE(b, nullptr);
      const std::string name = b->objectName().toStdString() + " (" + c.text.toStdString() + ")";
      b->setText(c.text);
      EXPECT_EQ(b->font().pointSizeF(), QApplication::font().pointSizeF()) << name << " in " << b->width();
      EXPECT_TRUE(b->parentWidget()->rect().contains(b->geometry())) << name << " cut by its panel";
    }
  // The blend column stays clear of the curve, whose frame stands where it is drawn.
  QWidget* column = f->findChild<QWidget*>(QStringLiteral("합성"));
  ASSERT_NE(column, nullptr);
  EXPECT_LE(column->geometry().right(), 692) << column->geometry().right();
  EXPECT_LE(f->s2Panel()->geometry().right(), column->geometry().left());
}

}  // namespace

namespace {

// Another process weighs S1's 1.25 mm sieve again (200 -> 207 g) while this
// screen shows the sample of 1000 g; 90 % typed at 5 mm (95 % shown) works
// the masses back from the sample the file's row gives, 1007 g, not the
// 1000 g on show.
TEST(HapsungScreen, AReverseGradingTakesTheSampleOfTheRowAsTheFileHoldsIt) {
  BlendPlant p;
  p.addRow("HAPSUNG", kNumber, masses(kSand1, kSand2, "0001", QStringLiteral("바다모래")));
  auto f = openShown<aggregate::HapsungForm>(p);
  ui::ScriptedAnswers quiet;
  fp::GradingPanel* s1 = f->s1Panel();
  ASSERT_EQ(s1->box(fp::kSample)->shown().trimmed(), "1000.0");
  const QString path = xb::Container::open(p.kdbf()).tablePath("HAPSUNG");
  const pid_t pid = xb::testing::spawn([&] {
    auto t = xb::DbfTable::open(path, xb::OpenMode::Shared);
    if (!t->lockRecord(1)) return 3;
    xb::Row r = t->readFresh(1);
    r.values[t->fieldIndex("JR4")] = 207.0;
    t->write(1, r);
    t->unlockRecord(1);
    t->flush();
    return 0;
  });
  ASSERT_EQ(xb::testing::waitFor(pid), 0);
  type(*f, s1->box(fp::kPassing, 2), "90");
  double sum = 0;
  for (int k = 1; k <= 8; ++k) sum += p.stored("HAPSUNG", QStringLiteral("JR%1").arg(k).toLatin1().constData());
  EXPECT_NEAR(sum, 1007, 0.05);
  EXPECT_DOUBLE_EQ(p.stored("HAPSUNG", "JR2"), 101);  // 10 % of 1007 g, in whole grams
  EXPECT_EQ(s1->box(fp::kSample)->shown().trimmed(), "1007.0");
  for (const ui::Message& m : quiet.seen()) ADD_FAILURE() << m.text.toStdString();
}

}  // namespace

namespace {

// "입력" on an empty table: the real message box of the zero total comes up,
// the person answers it with Enter, then clicks a mass box and types: every
// key reaches the box, none the closed message or another window.
TEST(HapsungScreen, AfterTheZeroTotalAtNewTheKeysReachTheBoxClicked) {
  BlendPlant p;
  auto f = openShown<aggregate::HapsungForm>(p);
  QPushButton* add = nullptr;
  for (QPushButton* b : f->findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("입력")) add = b;
  ASSERT_NE(add, nullptr);
  int boxes = 0;
  std::function<void()> answer = [&] {
    if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ++boxes;
      QTest::keyClick(m, Qt::Key_Return);
      return;
    }
    QTimer::singleShot(50, answer);
  };
  QTimer::singleShot(50, answer);
  add->click();
  QApplication::processEvents();
  ASSERT_EQ(boxes, 1);
  frame::InputBox* mass = f->s1Panel()->box(fp::kMass, 2);
  QTest::mouseClick(mass, Qt::LeftButton, {}, mass->rect().center());
  QApplication::processEvents();
  for (QChar c : QStringLiteral("50")) {
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_EQ(to, mass);
    QTest::keyClick(to, c.toLatin1());
    QApplication::processEvents();
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(p.stored("HAPSUNG", "JR2"), 50);
}

// A new document has no masses, so every pass tells so, the one a click into
// a box starts too: the person answers that first, then types over what the
// box shows. A name beside a lookup or the lot number, typed where the other
// workstation has since stored its own: one save question, naming the box;
// 예 keeps what was typed, 아니오 the other's, in the file and in the box.
TEST(BlendScreens, ANameOrLotTypedOverAnothersIsOneQuestionWithoutMasses) {
  struct Case {
    const char* form;
    const char* box;
    const char* field;
    const char* caption;
  };
  const Case cases[] = {
      {"HAPSUN25", "시험자", "MAN", "시 험 자"},    {"HAPSUN25", "채취자", "CMAN", "채 취 자"},
      {"HAPSUN25", "확인자", "HMAN", "확 인 자"},   {"HAPSUN25", "채취장소", "SANJI", "채취장소"},
      {"HAPSUN25", "규격", "AGG", "규 격"},         {"HAPSUN25", "납품처", "NAP", "납 품 처"},
      {"HAPSUN25", "로트번호", "TNO", "로트 번호"}, {"HAPSUNG", "로트번호", "TNO", "로트 번호"},
  };
  for (const Case& c : cases)
    for (const bool yes : {true, false}) {
      SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.form, QString::fromUtf8(c.box), yes ? "예" : "아니오").toStdString());
      BlendPlant p;
      std::unique_ptr<BlendForm> f;
      if (QString::fromLatin1(c.form) == "HAPSUNG")
        f = openShown<aggregate::HapsungForm>(p);
      else
        f = openShown<aggregate::Hapsun25Form>(p);
      auto* box = qobject_cast<QLineEdit*>(f->member(QString::fromUtf8(c.box)));
      ASSERT_NE(box, nullptr);
      {
        ui::ScriptedAnswers told;
        for (QPushButton* b : f->findChildren<QPushButton*>())
          if (b->text() == QStringLiteral("입력")) b->click();
        QApplication::processEvents();
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
      }
      ASSERT_EQ(f->table().recno(), 1);
      const QString path = f->table().store().name();
      const QString field = QString::fromLatin1(c.field);
      const pid_t other = xb::testing::spawn([path, field] {
        xb::Session s;
        xb::WorkArea& wa = s.use(path, "other", 1);
        wa.go(1);
        wa.replaceFields({{field, QStringLiteral("WY")}});
        s.closeAll();
        return 0;
      });
      ASSERT_EQ(xb::testing::waitFor(other), 0);

      QStringList asked, told;
      ui::ScriptedAnswers answers([&](const ui::Message& m) {
        if (m.buttons != ui::Buttons::YesNo) {
          told << m.text;
          return m.defaultAnswer;
        }
        asked << m.text;
        return yes ? ui::Answer::Yes : ui::Answer::No;
      });
      box->selectAll();
      keys(QStringLiteral("QA"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QApplication::processEvents();

      ASSERT_EQ(asked.size(), 1);
      EXPECT_TRUE(asked[0].startsWith(QStringLiteral("다른 작업자가 '%1' 난의 값을 WY").arg(QString::fromUtf8(c.caption))))
          << asked[0].toStdString();
      auto t = xb::DbfTable::open(path);
      const QString want = yes ? QStringLiteral("QA") : QStringLiteral("WY");
      EXPECT_EQ(t->read(1).values[t->fieldIndex(field)].toString().trimmed(), want);
      EXPECT_EQ(box->text().trimmed(), want);
      // The pass after the entry tells of the missing masses once, also
      // where it ran again on the row as the other left it.
      EXPECT_EQ(told.size(), 1) << told.join(u'|').toStdString();
    }
}

}  // namespace
