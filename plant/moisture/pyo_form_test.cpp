// The older sand log's screen over a fresh data folder: the recalculation of
// typed readings, the pair mean's reverse entry, the reference pages and
// their imports.
#include "plant/moisture/pyo_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <map>

#include "platform/sql/connection.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/connections.h"
#include "plant/moisture/screen_fixture.h"
#include "shell/test_plant.h"

namespace moisture {
namespace {

using Values = std::map<QString, QVariant>;

// Yields the listed values in order and then repeats the last one. The position sits behind a
// shared pointer, so every copy of the returned function advances the same counter. The list needs
// at least one value, as an empty one gives index -1.
Draw fixed(QList<double> values) {
  auto at = std::make_shared<int>(0);
  return [values, at] { return values[std::min<int>((*at)++, values.size() - 1)]; };
}

// The remark runs nothing on leaving; the number box hands the focus to the list.
struct SandPlant : testing::ScreenPlant<PyoForm> {
  SandPlant() : ScreenPlant(QStringLiteral("비고")) {}

  // Keys must be lower case, since the field name is lowered before the lookup. A key that matches
  // no field is dropped without an error, and a field with no key keeps its blank value. The row
  // goes in through a table handle of its own, not through the screen's buffer.
  void addRow(const QString& table, const Values& values, const QString& container = "KVQC_KDBF") {
    auto t = xb::Container::open(schema::containerPath(data(), container)).openTable(table);
    xb::Row row = t->blankRow();
    for (int i = 0; i < t->fields().size(); ++i)
      if (auto it = values.find(t->fields()[i].name.toLower()); it != values.end()) row.values[i] = it->second;
    t->append(row);
  }
  std::unique_ptr<xb::Store> openTable(const QString& table, const QString& container = "KVQC_KDBF") {
    return std::unique_ptr<xb::Store>(xb::Container::open(schema::containerPath(data(), container)).openTable(table));
  }
  // Opens the table afresh for each call, so it reports what has reached the file and not what
  // still waits in the screen's buffer.
  QVariant stored(const QString& field, int recno = 1) {
    auto t = openTable("PYO");
    return t->read(recno).values[t->fieldIndex(field)];
  }
  QString shown(const QString& box) { return form->box(box)->text().trimmed(); }
  // A cell without an item reads as an empty string, so compare rowCount as well when a row might
  // be absent.
  QString cell(PyoForm::Page p, int row, int col) {
    QTableWidgetItem* it = form->list(p)->item(row, col);
    return it ? it->text() : QString();
  }
};

// The worked pair: reading 1 and 2 of S1 at density 2.60.
const Values kPair{{"docuno", "2026031601"}, {"tdate", QDate(2026, 3, 16)}, {"gs1", 2.60}, {"time1", "08:00"},
                   {"ax1", 700.0}, {"bx1", 500.0}, {"cx1", 1000.0}, {"time2", "08:10"}, {"ax2", 700.0},
                   {"bx2", 500.0}, {"ex1", 3.40}, {"ex2", 3.10}};

// Works reading 2 from typed masses. kPair has no cx2 and bx2 is erased here, so reading 2 becomes
// complete only with the second typed box.
TEST(PyoScreen, TypedReadingsAreRecalculatedShownAndStored) {
  SandPlant p;
  Values v = kPair;
  v.erase("bx2");
  p.addRow("PYO", v);
  PyoForm& f = p.open();
  p.type("시료2", "500.0");
  p.type("용기시료2", "998.8");
  // A whole D keeps the place of its neighbour: "200.0" beside "201.2".
  EXPECT_EQ(p.shown("Text4"), "200.0");
  // D is A + B - C: 700 + 500 - 1000 = 200.0 for reading 1 and 700 + 500 - 998.8 = 201.2 for
  // reading 2.
  EXPECT_EQ(p.shown("Text5"), "201.2");
  // The sample mass over its density: 500 / 2.60 = 192.31.
  EXPECT_EQ(p.shown("Text12"), "192.31");
  // P is the excess of D over that volume, against B - D: (200 - 192.31) / (500 - 200) = 2.56 %,
  // shown as 2.6. Reading 2 gives (201.2 - 192.31) / (500 - 201.2) = 2.98 %, shown as 3.0.
  EXPECT_EQ(p.shown("Text20"), "2.6");
  EXPECT_EQ(p.shown("Text21"), "3.0");
  EXPECT_EQ(p.shown("Text29"), "2.9");
  // Difference and mean of the pair: 3.0 - 2.6 = 0.4 and (2.6 + 3.0) / 2 = 2.8.
  EXPECT_EQ(p.shown("Text40"), "0.4");
  EXPECT_EQ(p.shown("Text36"), "2.8");
  // These two come from ex1 and ex2: 3.40 - 3.10 = 0.30 and (3.40 + 3.10) / 2 = 3.25.
  EXPECT_EQ(f.output("오차5")->text().trimmed(), "0.30");
  EXPECT_EQ(f.output("평균5")->text().trimmed(), "3.25");
  // The file holds the rounded percentages, 2.6 and 3.0, not 2.56 and 2.98.
  EXPECT_DOUBLE_EQ(p.stored("ps1").toDouble(), 2.6);
  EXPECT_DOUBLE_EQ(p.stored("ps2").toDouble(), 3.0);
  // The globals carry formatted text, so the leading blank and the number of decimals are part of
  // what is compared.
  EXPECT_EQ(p.g.text("cdx2"), " 201.2");
  EXPECT_EQ(p.g.text("ss1"), "2.600");
  // A density S2 is stored with the next commit and changes no result.
  p.type("Text2", "2.1");
  // Dividing by 2.1 would give 500 / 2.1 = 238.10, which is more than D = 201.2, and P would turn
  // negative. An unchanged 3.0 therefore shows that gs1 is still the divisor.
  EXPECT_EQ(p.shown("Text21"), "3.0");
  // Leaving this box brings the commit that takes gs2 from the buffer to the file.
  p.type("측정1", "3.4");
  EXPECT_DOUBLE_EQ(p.stored("gs2").toDouble(), 2.1);
  EXPECT_DOUBLE_EQ(p.stored("ps2").toDouble(), 3.0);
  EXPECT_EQ(p.g.text("ss2"), "2.100");
}

// Typing a mean runs the calculation backwards: new masses are drawn and solved so that the pair
// gives that mean. Passing through the box without a change must leave the measured masses alone.
TEST(PyoScreen, ATypedMeanRegeneratesThePairAndPassingThroughKeepsTheMasses) {
  SandPlant p;
  // Pair S2 with a density S2 of its own: its reverse entry solves with gs2.
  p.addRow("PYO", {{"docuno", "2026031701"}, {"tdate", QDate(2026, 3, 17)}, {"gs1", 2.60}, {"gs2", 2.40},
                   {"time3", "09:00"}, {"ax3", 650.0}, {"bx3", 435.0}, {"cx3", 900.0},
                   {"time4", "09:10"}, {"ax4", 650.0}, {"bx4", 435.0}, {"cx4", 900.0}});
  PyoForm& f = p.open();
  // Fixed draws take the place of chance, so the regenerated masses can be compared exactly.
  f.draw = fixed({0.5, 0.5});
  const QString before = p.shown(PyoForm::meanBox(2));
  p.type(PyoForm::meanBox(2), QString());  // in and out, nothing typed
  EXPECT_EQ(p.shown(PyoForm::meanBox(2)), before);
  EXPECT_DOUBLE_EQ(p.stored("bx3").toDouble(), 435.0);
  EXPECT_DOUBLE_EQ(p.stored("cx3").toDouble(), 900.0);

  // The difference has to be entered before the mean. Nothing happens on leaving this box, but the
  // reverse entry then spreads the pair by it: 4.0 with 0.2 becomes 3.9 and 4.1.
  p.type(PyoForm::errorBox(2), "0.2");  // no action of its own
  EXPECT_DOUBLE_EQ(p.stored("cx3").toDouble(), 900.0);
  p.type(PyoForm::meanBox(2), "4.0");
  EXPECT_DOUBLE_EQ(p.stored("bx3").toDouble(), 450.0);
  // Checked forwards with gs2 = 2.40: D = 650 + 450 - 902.6 = 197.4, the volume is 450 / 2.40 =
  // 187.5, and 9.9 / 252.6 = 3.9 %. For reading 4, D = 197.8 and 10.3 / 252.2 = 4.1 %.
  EXPECT_DOUBLE_EQ(p.stored("cx3").toDouble(), 902.6);
  EXPECT_DOUBLE_EQ(p.stored("cx4").toDouble(), 902.2);
  EXPECT_DOUBLE_EQ(p.stored("ps3").toDouble(), 3.9);
  EXPECT_DOUBLE_EQ(p.stored("ps4").toDouble(), 4.1);
  EXPECT_EQ(p.shown("Text30"), "3.8");
  EXPECT_EQ(p.shown(PyoForm::meanBox(2)), "4.0");
  EXPECT_EQ(p.shown(PyoForm::errorBox(2)), "0.2");
  // The next recalculation works every reading with gs1, and leaving the
  // unchanged mean box then draws nothing.
  f.화면계산표시();
  // The same masses at 2.60 have a volume of 450 / 2.60 = 173.08, so the readings become 24.32 /
  // 252.6 = 9.6 % and 24.72 / 252.2 = 9.8 %, with a mean of 9.7.
  EXPECT_EQ(p.shown(PyoForm::meanBox(2)), "9.7");
  // A different draw than before, so that a regeneration would not simply land on the same sample
  // mass again.
  f.draw = fixed({0.9});
  p.type(PyoForm::meanBox(2), QString());
  EXPECT_DOUBLE_EQ(p.stored("bx3").toDouble(), 450.0);
}

// A refused commit must not lose the reverse entry: the file keeps the old masses, the buffer
// keeps the new ones, and a later commit writes them.
TEST(PyoScreen, AReverseEntryUnderAnotherWorkstationsLockIsToldAndKeepsItsMasses) {
  SandPlant p;
  p.addRow("PYO", kPair);
  PyoForm& f = p.open();
  f.draw = fixed({0.5});
  // A second handle on the same file plays the other workstation. It locks record 1, the one the
  // screen is showing.
  auto other = p.openTable("PYO");
  ASSERT_TRUE(other->lockTable(1));
  ui::ScriptedAnswers answers;
  p.type(PyoForm::meanBox(1), "3.5");
  // The lock goes before the assertions, because the recalculation further down has to be able to
  // commit.
  other->unlockTable();
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_DOUBLE_EQ(p.stored("cx1").toDouble(), 1000.0);
  // The regenerated masses wait in the buffer for the next commit.
  EXPECT_TRUE(f.table().modified());
  EXPECT_DOUBLE_EQ(f.table().get("bx1").toDouble(), 515.0);
  f.화면계산표시();
  EXPECT_DOUBLE_EQ(p.stored("bx1").toDouble(), 515.0);
  EXPECT_EQ(p.shown(PyoForm::meanBox(1)), "3.5");
}

// Batch rows of the quality database's embedded default.
void addBatch(SandPlant& p, const QDate& date, int bp, const char* time, QList<double> sms) {
  // The handle comes from the global nhnd3, which a test can also change to make the panel query
  // fail.
  sql::Connection* c = shell::connection(int(p.g.number("nhnd3")));
  // A failed ASSERT returns from this helper only; the calling test runs on without the row.
  ASSERT_NE(c, nullptr);
  c->exec("INSERT INTO ds1000000 (법인코드, 공장코드, [date], gubun, bp, chk, bno, [time], [type], sms1, sms2, sms3, "
          "sms4, smg1, smg2, smg3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {p.g.text("v_법인코드"), p.g.text("v_공장코드"), date, 1, bp, 0, 1, QString::fromLatin1(time),
           QStringLiteral("25-24-150"), sms[0], sms[1], sms[2], sms[3], 1.1, 1.2, 1.3});
}

TEST(PyoScreen, ThePanelPageListsTheDaysRowsInTheDatabasesOrderAndImportsAllFourSands) {
  SandPlant p;
  const QDate day(2026, 3, 16);
  // The later time goes in first, so a list sorted by time would put 08:00 on top and fail the
  // order check below.
  addBatch(p, day, 1, "10:00", {5.1, 5.2, 5.3, 5.4});
  addBatch(p, day, 1, "08:00", {4.1, 4.2, 4.3, 4.4});
  // The next two rows must stay out of the list: one belongs to plant 2, the other to the
  // following day. Their nines would stand out in an import.
  addBatch(p, day, 2, "09:00", {9, 9, 9, 9});
  addBatch(p, day.addDays(1), 1, "09:00", {9, 9, 9, 9});
  p.addRow("PYO", kPair);
  PyoForm& f = p.open();
  ASSERT_EQ(f.list(PyoForm::Panel)->rowCount(), 2);
  EXPECT_EQ(p.cell(PyoForm::Panel, 0, 2), "10:00");
  EXPECT_EQ(p.cell(PyoForm::Panel, 1, 2), "08:00");
  // Column 7 is the fourth sand, sms4, and column 10 is smg3, the last value of the row.
  EXPECT_EQ(p.cell(PyoForm::Panel, 1, 7), "4.4");
  EXPECT_EQ(p.cell(PyoForm::Panel, 1, 10), "1.3");
  // The page is backed by a work table in the workstation folder, whose first field is the tick.
  auto work = xb::DbfTable::open(p.ws() + "/kdbf/tbp1_data.dbf");
  ASSERT_EQ(work->recordCount(), 2);
  EXPECT_EQ(work->fields()[0].name, "CHK");
  EXPECT_FALSE(work->read(1).values[0].toBool());
  // A tick sets the row's chk; taking it off leaves it set.
  QTableWidgetItem* tick = f.list(PyoForm::Panel)->item(0, 0);
  EXPECT_EQ(tick->checkState(), Qt::Unchecked);
  tick->setCheckState(Qt::Checked);
  EXPECT_TRUE(f.listRows(PyoForm::Panel)->read(1).values[0].toBool());
  tick->setCheckState(Qt::Unchecked);
  // The list puts the tick back by itself, so the cell keeps agreeing with the stored chk.
  EXPECT_EQ(tick->checkState(), Qt::Checked);
  EXPECT_FALSE(f.listRows(PyoForm::Panel)->read(2).values[0].toBool());

  // The import takes the current row, here 08:00; the tick set on row 0 has no say in it.
  f.list(PyoForm::Panel)->setCurrentCell(1, 1);
  {
    ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
    f.importRow(PyoForm::Panel);
    ASSERT_EQ(yes.seen().size(), 1);
    EXPECT_EQ(yes.seen()[0].title, "종료 확인");
    EXPECT_EQ(yes.seen()[0].text, "표면수를 입력 합니까?");
  }
  // Each sand's single value goes to both readings of its pair, so 4.1 fills ps1 and ps2 and 4.4
  // fills ps7 and ps8.
  const double want[] = {4.1, 4.1, 4.2, 4.2, 4.3, 4.3, 4.4, 4.4};
  for (int i = 1; i <= 8; ++i) EXPECT_DOUBLE_EQ(p.stored(QStringLiteral("ps%1").arg(i)).toDouble(), want[i - 1]) << i;
  // Plant 2 lists its own rows once the page is built again.
  f.unitCombo()->setCurrentIndex(1);
  f.buildList(PyoForm::Panel);
  // Only the plant 2 row of the log's day remains, since the row of the following day belongs to
  // plant 1.
  EXPECT_EQ(f.list(PyoForm::Panel)->rowCount(), 1);
}

TEST(PyoScreen, AFailedPanelQueryIsToldAndLeavesTheListEmpty) {
  SandPlant p;
  addBatch(p, QDate(2026, 3, 16), 1, "08:00", {4, 4, 4, 4});
  p.addRow("PYO", kPair);
  PyoForm& f = p.open();
  ASSERT_EQ(f.list(PyoForm::Panel)->rowCount(), 1);
  const QVariant handle = p.g.get("nhnd3");
  // No connection answers to handle 0, so the query fails before it reaches the database.
  p.g.set("nhnd3", 0);
  ui::ScriptedAnswers answers;
  f.buildList(PyoForm::Panel);
  // Restored ahead of the ASSERT, which would otherwise leave the test with the handle still at 0.
  p.g.set("nhnd3", handle);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8("vexa품질 서버에 연결할 수 없습니다."));
  EXPECT_EQ(f.list(PyoForm::Panel)->rowCount(), 0);
  // With no row to take, the import neither asks nor reports, and the message count stays at one.
  f.importRow(PyoForm::Panel);
  EXPECT_EQ(answers.seen().size(), 1);
}

TEST(PyoScreen, TheMonthPagesListOnlyTheLogsMonthAndTheDynamicLoadImportLeavesTheFourthSand) {
  SandPlant p;
  // The log is dated 16 March 2026, so the February and April rows below must be left out. 15
  // March is stored ahead of 2 March, yet the page lists 2 March first.
  p.addRow("HJBHAP", {{"docuno", "2026031501"}, {"jdate", QDate(2026, 3, 15)}, {"nap", "한빛건설"}, {"hjang", "1공구"},
                      {"t_hh", "09"}, {"t_mm", "30"}, {"ps1", 4.5}});
  p.addRow("HJBHAP", {{"docuno", "2026022801"}, {"jdate", QDate(2026, 2, 28)}, {"nap", "지난달"}});
  p.addRow("HJBHAP", {{"docuno", "2026030201"}, {"jdate", QDate(2026, 3, 2)}, {"nap", "대한"}});
  p.addRow("DONG", {{"docuno", "2026040101"}, {"tdate", QDate(2026, 4, 1)}, {"ti", "07:00"}});
  p.addRow("DONG", {{"docuno", "2026032001"}, {"tdate", QDate(2026, 3, 20)}, {"ti", "13:40"}, {"ps1", 6.1},
                    {"ps2", 6.2}, {"ps3", 6.3}});
  p.addRow("PYO", kPair);
  PyoForm& f = p.open();
  // Moisture the panel page brought in for the fourth sand.
  f.table().replace("ps7", 1.7);
  f.table().replace("ps8", 1.8);
  // Written straight to the file without a recalculation, so ps7 and ps8 stay as set until the
  // import is checked.
  ASSERT_TRUE(f.table().tableUpdate(false).ok);
  ASSERT_EQ(f.list(PyoForm::FieldMix)->rowCount(), 2);
  EXPECT_EQ(p.cell(PyoForm::FieldMix, 0, 1), "대한");
  EXPECT_EQ(p.cell(PyoForm::FieldMix, 1, 1), "한빛건설");
  // The time is joined from two fields, t_hh "09" and t_mm "30".
  EXPECT_EQ(p.cell(PyoForm::FieldMix, 1, 4), "0930");
  // The current row is painted, the others white.
  QTableWidget* mix = f.list(PyoForm::FieldMix);
  const QColor pink(255, 157, 255), white(Qt::white);
  EXPECT_EQ(mix->item(0, 2)->background().color(), pink);
  mix->setCurrentCell(1, 0);
  EXPECT_EQ(mix->item(0, 2)->background().color(), white);
  EXPECT_EQ(mix->item(1, 2)->background().color(), pink);
  ASSERT_EQ(f.list(PyoForm::DynamicLoad)->rowCount(), 1);
  EXPECT_EQ(p.cell(PyoForm::DynamicLoad, 0, 2), "13:40");
  // The two work tables lie in different folders, kdbf and pdbf, and hold just the rows of the
  // month.
  EXPECT_EQ(xb::DbfTable::open(p.ws() + "/kdbf/t_hjb.dbf")->recordCount(), 2);
  EXPECT_EQ(xb::DbfTable::open(p.ws() + "/pdbf/t_dong.dbf")->recordCount(), 1);

  f.list(PyoForm::DynamicLoad)->setCurrentCell(0, 1);
  {
    ui::ScriptedAnswers no([](const ui::Message&) { return ui::Answer::No; });
    f.importRow(PyoForm::DynamicLoad);
    EXPECT_EQ(no.seen().size(), 1);
  }
  // No leaves the record as it was. The 2.6 was never in the added row; opening the screen
  // computed and stored it.
  EXPECT_DOUBLE_EQ(p.stored("ps1").toDouble(), 2.6);
  {
    ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
    f.importRow(PyoForm::DynamicLoad);
  }
  // The source fills three sands, six fields in all. ps7 and ps8 keep 1.7 and 1.8, where a loop
  // over all four pairs would overwrite them.
  const double want[] = {6.1, 6.1, 6.2, 6.2, 6.3, 6.3, 1.7, 1.8};
  for (int i = 1; i <= 8; ++i) EXPECT_DOUBLE_EQ(p.stored(QStringLiteral("ps%1").arg(i)).toDouble(), want[i - 1]) << i;
  // A record another workstation adds shows when the page is built again.
  p.addRow("DONG", {{"docuno", "2026032501"}, {"tdate", QDate(2026, 3, 25)}, {"ti", "10:00"}});
  f.buildList(PyoForm::DynamicLoad);
  EXPECT_EQ(f.list(PyoForm::DynamicLoad)->rowCount(), 2);
  // Going to the document again puts the computed P1 back.
  f.화면계산표시();
  // An imported value does not survive a recalculation, as the masses are still there and give 2.6
  // again.
  EXPECT_DOUBLE_EQ(p.stored("ps1").toDouble(), 2.6);
}

TEST(PyoScreen, TheCustomerImportTakesAWholeNameOrAppendsAPartner) {
  SandPlant p;
  // Work area 2 holds the partner table, GORAE.
  xb::WorkArea& partners = *p.rt->session().area(2);
  for (const auto& [code, name] : {std::pair{"0007", "한빛건설(주)"}, std::pair{"0012", "대한"}}) {
    partners.appendBlank();
    partners.replace("code", QString::fromUtf8(code));
    partners.replace("goname", QString::fromUtf8(name));
  }
  // Committed before the screen opens, so the file already counts two partners.
  ASSERT_TRUE(partners.tableUpdate(false).ok);
  p.addRow("HJBHAP", {{"docuno", "2026031501"}, {"jdate", QDate(2026, 3, 15)}, {"nap", "한빛건설"}, {"hjang", "1공구"}});
  p.addRow("HJBHAP", {{"docuno", "2026031601"}, {"jdate", QDate(2026, 3, 16)}, {"nap", " 대한 "}});
  p.addRow("HJBHAP", {{"docuno", "2026031701"}, {"jdate", QDate(2026, 3, 17)}, {"nap", ""}});
  p.addRow("PYO", kPair);
  PyoForm& f = p.open();
  ASSERT_EQ(f.list(PyoForm::FieldMix)->rowCount(), 3);
  // The import can ask a question and show a notice, so the script answers each by its buttons.
  ui::ScriptedAnswers yes([](const ui::Message& m) {
    return m.buttons == ui::Buttons::Ok ? ui::Answer::Ok : ui::Answer::Yes;
  });
  // A whole name: that partner's code, no partner appended.
  f.list(PyoForm::FieldMix)->setCurrentCell(1, 0);
  f.importRow(PyoForm::FieldMix);
  EXPECT_EQ(p.stored("nap_code").toString().trimmed(), "0012");
  EXPECT_EQ(p.stored("nap").toString().trimmed(), "대한");
  EXPECT_EQ(p.openTable("GORAE", "KVQC_SDBF")->recordCount(), 2);
  // The beginning of a longer name is no match: a new partner with the next code.
  f.list(PyoForm::FieldMix)->setCurrentCell(0, 0);
  // "한빛건설" only begins "한빛건설(주)", so a partner is added. Its code follows the highest one, 0012 to
  // 0013, and the site name hjang goes to hyname.
  f.importRow(PyoForm::FieldMix);
  auto gorae = p.openTable("GORAE", "KVQC_SDBF");
  ASSERT_EQ(gorae->recordCount(), 3);
  EXPECT_EQ(gorae->read(3).values[gorae->fieldIndex("code")].toString().trimmed(), "0013");
  EXPECT_EQ(gorae->read(3).values[gorae->fieldIndex("goname")].toString().trimmed(), "한빛건설");
  EXPECT_EQ(gorae->read(3).values[gorae->fieldIndex("hyname")].toString().trimmed(), "1공구");
  EXPECT_EQ(p.stored("nap_code").toString().trimmed(), "0013");
  auto* codeBox = qobject_cast<QComboBox*>(f.member("납품처번호"));
  ASSERT_NE(codeBox, nullptr);
  EXPECT_EQ(codeBox->currentText().trimmed(), "0013");
  // An empty customer name is refused.
  const int seen = int(yes.seen().size());
  f.list(PyoForm::FieldMix)->setCurrentCell(2, 0);
  f.importRow(PyoForm::FieldMix);
  // Two messages: the question, then the notice that refuses the empty name. The code stays at
  // 0013.
  ASSERT_EQ(yes.seen().size(), seen + 2);
  EXPECT_EQ(yes.seen().last().buttons, ui::Buttons::Ok);
  EXPECT_EQ(p.stored("nap_code").toString().trimmed(), "0013");
}

TEST(PyoScreen, APartnerAnotherWorkstationAddedIsFoundNotAddedAgain) {
  SandPlant p;
  p.addRow("HJBHAP", {{"docuno", "2026031501"}, {"jdate", QDate(2026, 3, 15)}, {"nap", "새거래처"}});
  p.addRow("PYO", kPair);
  PyoForm& f = p.open();
  // Added after the screen has opened, so only a search that looks at the file again can find it.
  // A stale view would append a second row.
  p.addRow("GORAE", {{"code", "0005"}, {"goname", "새거래처"}}, "KVQC_SDBF");
  f.list(PyoForm::FieldMix)->setCurrentCell(0, 0);
  ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
  f.importRow(PyoForm::FieldMix);
  EXPECT_EQ(p.stored("nap_code").toString().trimmed(), "0005");
  EXPECT_EQ(p.openTable("GORAE", "KVQC_SDBF")->recordCount(), 1);
}

TEST(PyoScreen, ANewPartnerUnderAnotherWorkstationsLockIsToldAndLeavesNoRow) {
  SandPlant p;
  p.addRow("HJBHAP", {{"docuno", "2026031501"}, {"jdate", QDate(2026, 3, 15)}, {"nap", "새거래처"}});
  p.addRow("PYO", kPair);
  PyoForm& f = p.open();
  f.list(PyoForm::FieldMix)->setCurrentCell(0, 0);
  auto other = p.openTable("GORAE", "KVQC_SDBF");
  // The other handle holds this lock throughout the import, so the new partner cannot be written.
  ASSERT_TRUE(other->lockTable(1));
  ui::ScriptedAnswers yes([](const ui::Message& m) {
    return m.buttons == ui::Buttons::Ok ? ui::Answer::Ok : ui::Answer::Yes;
  });
  f.importRow(PyoForm::FieldMix);
  other->unlockTable();
  // The question comes first, then the notice that the partner could not be stored.
  ASSERT_EQ(yes.seen().size(), 2);
  EXPECT_EQ(p.openTable("GORAE", "KVQC_SDBF")->recordCount(), 0);
  // The appended row must be gone from the buffer too, or the next commit of area 2 would still
  // write it.
  EXPECT_FALSE(p.rt->session().area(2)->modified());
  // The log record takes over no customer whose partner row was not stored.
  EXPECT_EQ(p.stored("nap").toString().trimmed(), "");
}

}  // namespace
}  // namespace moisture

namespace moisture {
namespace {

// A picture of each screen for a look: KVQC_SCREENSHOT=DIR.
TEST(SandScreens, Screenshot) {
  const QString out = qEnvironmentVariable("KVQC_SCREENSHOT");
  if (out.isEmpty()) GTEST_SKIP() << "KVQC_SCREENSHOT not set";
  SandPlant p;
  addBatch(p, QDate(2026, 3, 16), 1, "08:00", {4.1, 4.2, 4.3, 4.4});
  p.addRow("PYO", kPair);
  PyoForm& f = p.open();
  // Lets pending layout and paint events run before the picture is taken.
  QApplication::processEvents();
  EXPECT_TRUE(f.grab().save(out + "/pyo.png"));
}

}  // namespace
}  // namespace moisture
