// The product inspection on local tables: the verdict rule, the admixture
// product of the row's mix file, lot sequencing and the whole-document import.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include "frame/recordlist.h"
#include "plant/inspection/rchk3_form.h"
#include "plant/workstation_testing.h"
#include "plant/inspection/test_fixture.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"

namespace {

using inspection::testing::InspectionPlant;
using inspection::testing::openShown;
using inspection::testing::type;

const QString kAway = QStringLiteral("서류날짜");
const QString kType = QStringLiteral("25-  24-150");

// Starts the tests from one RCHK3 row with its standards and measurements filled in and no
// strengths, so means and verdicts come from what a test types. MSX 1 and SNO 7 point the row at
// the record mixFile() writes: series 1, mix code 7.
struct Rchk3Plant : InspectionPlant {
  Rchk3Plant() {
    addAdmixtures(3);
    addRow("RCHK3", {{"DOCUNO", "2026030201"}, {"TYPE", kType}, {"MSX", "1"}, {"SNO", 7.0}, {"CDATE", QDate(2026, 3, 2)},
                     {"SL", 150.0}, {"SH1", 25.0}, {"AIR", 4.5}, {"Z2", 4.5}, {"SH2", 1.5}, {"Z3", 0.3}, {"ONDO", 20.0},
                     {"SH4", 5.0}, {"Z4", 35.0}, {"CTIME", "0930"}, {"TNO", "L2026030201"}});
  }
  // Fills the first and third admixture slots of mix 7 and leaves ADM1 and ADM3 at zero, so a test
  // chooses between one slot in use (1.2 and 0) and two (1.2 and 0.5). The tests call it before
  // the form is opened.
  void mixFile(double adm, double adm2) {
    QDir().mkpath(ws() + "/MDBF");
    const QList<xb::Field> fields{{"CODE", xb::FieldType::Numeric, 6}, {"ADM", xb::FieldType::Numeric, 6, 2},
                                  {"ADM1", xb::FieldType::Numeric, 6, 2}, {"ADM2", xb::FieldType::Numeric, 6, 2},
                                  {"ADM3", xb::FieldType::Numeric, 6, 2}};
    xb::DbfTable::create(ws() + "/MDBF/mdesign1.dbf", fields, {});
    auto t = xb::DbfTable::open(ws() + "/MDBF/mdesign1.dbf", xb::OpenMode::Exclusive);
    xb::Row r = t->blankRow();
    // Values go by position, so their order has to match `fields`: code, adm, adm1, adm2, adm3.
    r.values = {7.0, adm, 0.0, adm2, 0.0};
    t->append(r);
  }
};

TEST(LocalInspectionScreen, VerdictAndAdmixtureOfTheMix) {
  Rchk3Plant p;
  p.mixFile(1.2, 0);
  auto f = openShown<inspection::Rchk3Form>(p);
  EXPECT_EQ(f->windowTitle(), "Quorlan(주)");
  type(*f, "강도281", "25", kAway);
  type(*f, "강도282", "26", kAway);
  type(*f, "강도283", "27", kAway);
  // (25 + 26 + 27) / 3 = 26. The mean is stored as text padded to five characters, hence the
  // leading blank.
  EXPECT_EQ(p.stored("RCHK3", "AV28").toString(), " 26.0");
  EXPECT_EQ(p.stored("RCHK3", "PAN").toString(), "합  격");
  EXPECT_EQ(p.stored("RCHK3", "HW_CODE").toString(), "0001");
  // Zeros count as not entered: with all three 28-day strengths cleared the verdict falls back on
  // the 7-day mean, (15 + 16 + 17) / 3 = 16, which fails where 26 passed.
  for (const char* b : {"강도281", "강도282", "강도283"}) type(*f, b, "0", kAway);
  type(*f, "강도71", "15", kAway);
  type(*f, "강도72", "16", kAway);
  type(*f, "강도73", "17", kAway);
  EXPECT_EQ(p.stored("RCHK3", "AV7").toString(), " 16.0");
  EXPECT_EQ(p.stored("RCHK3", "PAN").toString(), "불합격");
}

// The intermediate inspection's list shows its test date under "시험일자",
// not the sampling date.
TEST(LocalInspectionScreen, TheListsThirdColumnIsTheTestDate) {
  Rchk3Plant p;
  p.addRow("RCHK3", {{"DOCUNO", "2026030202"}, {"TYPE", kType}, {"CDATE", QDate(2026, 3, 2)}, {"TDATE", QDate(2026, 3, 30)}});
  auto f = openShown<inspection::Rchk3Form>(p);
  const QAbstractItemModel* m = f->recordList()->model();
  ASSERT_GE(m->columnCount(), 3);
  EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "시험일자");
  ASSERT_EQ(m->rowCount(), 2);
  const QString shown = m->index(1, 2).data().toString();
  // `\D` accepts any one separator between month and day, so the check does not depend on how the
  // list formats dates.
  EXPECT_TRUE(shown.contains(QRegularExpression("03\\D30"))) << shown.toStdString();
  // The first row has a sampling date but no test date; an empty cell here shows that the column
  // does not fall back on CDATE.
  EXPECT_EQ(m->index(0, 2).data().toString().trimmed(), "");
}

TEST(LocalInspectionScreen, SeveralSlotsOrNoMixFileTakeTheFirstProduct) {
  // With the file two slots are non-zero (1.2 and 0.5), and without it there are no amounts at
  // all. Neither case singles out a product, so both end at 0001.
  for (bool file : {true, false}) {
    Rchk3Plant p;
    if (file) p.mixFile(1.2, 0.5);
    auto f = openShown<inspection::Rchk3Form>(p);
    f->화면계산표시();
    EXPECT_EQ(p.stored("RCHK3", "HW_CODE").toString(), "0001") << file;
    EXPECT_EQ(p.stored("RCHK3", "BIGO").toString().trimmed(), "혼화제1") << file;
  }
  EXPECT_TRUE(inspection::seriesMixFile("/ws", "21").isEmpty());
  EXPECT_TRUE(inspection::seriesMixFile("/ws", "../1").isEmpty());
}

// The sampling times are 0930, 0815 and 1100 for rows 1 to 3, so the rows take places 2, 1 and 3.
// The expected numbers fit the first eight characters of the old lot number followed by a
// two-digit place: "L2026030" and "02" give "L202603002".
TEST(LocalInspectionScreen, LotSequencingAndWholeDocumentImport) {
  Rchk3Plant p;
  p.addRow("RCHK3", {{"DOCUNO", "2026030201"}, {"CTIME", "0815"}, {"TNO", "L2026030201"}});
  p.addRow("RCHK3", {{"DOCUNO", "2026030201"}, {"CTIME", "1100"}, {"TNO", "L2026030201"}});
  p.addRow("RCHK", {{"DOCUNO", "2026022801"}, {"S281", 30.0}});
  p.addRow("RCHK", {{"DOCUNO", "2026022801"}, {"S281", 31.0}});
  auto f = openShown<inspection::Rchk3Form>(p);
  p.rt->g().set("ddocuno", "2026030201");
  f->sequenceLotNumbers();
  // The second run must change nothing: numbers already sequenced keep the same first eight
  // characters and get the same place again.
  f->sequenceLotNumbers();
  EXPECT_EQ(p.stored("RCHK3", "TNO", 1).toString().trimmed(), "L202603002");
  EXPECT_EQ(p.stored("RCHK3", "TNO", 2).toString().trimmed(), "L202603001");
  EXPECT_EQ(p.stored("RCHK3", "TNO", 3).toString().trimmed(), "L202603003");

  // Stands in for the list window: it accepts the row the area is already on and declines when the
  // area is empty.
  f->pickList = [](xb::WorkArea& wa, const QString&, const QList<inspection::PickColumn>&) { return !wa.eof(); };
  EXPECT_TRUE(f->data_load1());
  // Three rows were there and the document brings two, appended in their order, so row 5 is its
  // second sample with 31.
  EXPECT_EQ(p.rows("RCHK3"), 5);
  EXPECT_EQ(p.stored("RCHK3", "DOCUNO", 5).toString(), "2026022801");
  EXPECT_DOUBLE_EQ(p.stored("RCHK3", "S281", 5).toDouble(), 31);

  // The chart's plotted strengths through the unmarked area.
  p.addRow("XBAR", {{"DOCUNO", "2026020102"}, {"TDATE", QDate(2026, 2, 1)}, {"SS281", 28.0}, {"SS282", 29.0}});
  // SS281 and SS282 land in S281 and S282 of row 5, the last row appended, which the form stands
  // on after the import.
  EXPECT_TRUE(f->chartImport(3));
  f->화면계산표시();
  EXPECT_DOUBLE_EQ(p.stored("RCHK3", "S282", 5).toDouble(), 29);
}

}  // namespace

namespace {

TEST(LocalInspectionScreen, EmptyListsCopyNothingAndSaySo) {
  Rchk3Plant p;
  auto f = openShown<inspection::Rchk3Form>(p);
  f->pickList = [](xb::WorkArea& wa, const QString&, const QList<inspection::PickColumn>&) { return !wa.eof(); };
  // 0 and 1 stand for the two document imports, 2 to 4 for chart kinds 0 to 2. The answers are
  // created anew in each pass, so the count of one message belongs to that import alone.
  for (int kind : {0, 1, 2, 3, 4}) {
    ui::ScriptedAnswers answers;
    EXPECT_FALSE(kind == 0 ? f->data_load() : kind == 1 ? f->data_load1() : f->chartImport(kind - 2));
    ASSERT_EQ(answers.seen().size(), 1) << kind;
  }
  EXPECT_EQ(p.rows("RCHK3"), 1);
  EXPECT_DOUBLE_EQ(p.stored("RCHK3", "SL").toDouble(), 150);
}

}  // namespace

namespace {

// The lot numbering is the person's entry of the shown sample's lot number,
// over what the lot box showed: where another workstation changed it, one
// question; after 예 the number made from what was shown, after 아니오 the
// other's. The document's other samples are numbered from their lot numbers
// as the file holds them at the click, another's change there kept in them.
TEST(LocalInspectionScreen, LotSequencingOverAnotherWorkstationsChangeIsOneEntry) {
  for (const ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
    SCOPED_TRACE(answer == ui::Answer::Yes ? "예" : "아니오");
    Rchk3Plant p;
    p.addRow("RCHK3", {{"DOCUNO", "2026030201"}, {"CTIME", "0815"}, {"TNO", "L2026030201"}});
    auto f = openShown<inspection::Rchk3Form>(p);
    // The form opens on the last row, so row 2 is the shown sample. Its 0815 comes before row 1's
    // 0930, which gives it place 1 and row 1 place 2.
    ASSERT_EQ(f->table().recno(), 2);
    p.rt->g().set("ddocuno", "2026030201");
    const QString file = f->table().store().name();
    // Both writes come after the form is shown, so the lot box still holds the old number while
    // the file already has the other one.
    plant::testing::otherWrites(file, 2, {{"TNO", "QB"}});
    plant::testing::otherWrites(file, 1, {{"TNO", "QC2026"}});
    int questions = 0;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      questions += m.buttons == ui::Buttons::YesNo;
      return m.buttons == ui::Buttons::YesNo ? answer : m.defaultAnswer;
    });
    f->sequenceLotNumbers();
    EXPECT_EQ(questions, 1);
    const QString shown = answer == ui::Answer::Yes ? "L202603001" : "QB";
    EXPECT_EQ(plant::testing::onFile(file, 2, "tno").toString().trimmed(), shown);
    // Row 1 is numbered from what the file now holds, whatever the answer was: "QC2026" is shorter
    // than eight characters, is kept whole and gets place 02.
    EXPECT_EQ(plant::testing::onFile(file, 1, "tno").toString().trimmed(), "QC202602");
    for (QLineEdit* e : f->findChildren<QLineEdit*>())
      if (e->objectName() == QStringLiteral("로트번호")) {
        EXPECT_EQ(e->text().trimmed(), shown);
      }
  }
}

}  // namespace
