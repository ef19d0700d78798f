// The lot list's specimen grid: a new lot row from column 1 carries the
// eighteen header fields and nothing else, the kind and site drop-downs
// write their pairs in the order R_마우스 gives, and closing commits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <QTest>

#include "frame/sharedwrite.h"
#include "lab/concrete/lotcylinders_form.h"
#include "lab/concrete/test_fixture.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"

namespace {

using concrete::testing::ConcretePlant;
using concrete::testing::Values;

struct LotPlant : ConcretePlant {
  void addMaster(const QString& table, const Values& values) {
    auto t = xb::Container::open(schema::containerPath(data(), schema::kMasterContainer)).openTable(table);
    xb::Row row = t->blankRow();
    for (int i = 0; i < t->fields().size(); ++i)
      if (auto it = values.find(t->fields()[i].name.toUpper()); it != values.end()) row.values[i] = it->second;
    t->append(row);
  }
  // The fixed areas read again, as a test form's opening does.
  void reopen() { start(); }
};

const Values kLot{{"RNO", 1},           {"TNO", "A-0418"},      {"J_CODE", "0002"}, {"AGG", "25mm 쇄석"},
                  {"NAP_CODE", "0003"}, {"NAP", "가현장"},      {"NDATE", QDate(2005, 4, 16)},
                  {"NDATE1", QDate(2005, 4, 17)},               {"LOT", "150"},     {"CDATE", QDate(2005, 4, 18)},
                  {"TDATE", QDate(2005, 4, 19)},                {"C_CODE", "0001"}, {"CMAN", "김채취"},
                  {"M_CODE", "0002"},   {"MAN", "이시험"},      {"H_CODE", "0003"}, {"HMAN", "박확인"},
                  {"SA_CODE", "0004"},  {"SANJI", "북부채취장"}, {"DOCUNO", "2005041801"}, {"GONGNO", "G-1"},
                  {"TYPE", "25-  24-150"}, {"DAY7", 18.5},      {"DAY28", 25.5},    {"NUMBER", 3}};

std::unique_ptr<concrete::LotCylinderForm> openGrid(LotPlant& p) {
  auto f = std::make_unique<concrete::LotCylinderForm>(*p.rt);
  EXPECT_TRUE(f->openForm());
  f->show();
  QApplication::setActiveWindow(f.get());
  QApplication::processEvents();
  return f;
}

TEST(LotCylinderGrid, ColumnOneAddsARowOfTheHeaderFieldsOnly) {
  LotPlant p;
  p.addMaster("L_CONTROL", kLot);
  p.reopen();
  auto f = openGrid(p);
  xb::WorkArea& lots = *p.rt->session().area(6);
  ASSERT_EQ(lots.count(), 1);
  QTableView* g = f->grid();
  const QModelIndex first = g->model()->index(0, 0);
  g->setCurrentIndex(first);
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(first).center());
  QApplication::processEvents();
  ASSERT_EQ(lots.count(), 2);
  for (const char* field : {"tno", "nap", "nap_code", "agg", "j_code", "lot", "man", "cman", "hman", "sanji", "sa_code"})
    EXPECT_EQ(lots.get(field).toString().trimmed(), kLot.at(QString::fromLatin1(field).toUpper()).toString()) << field;
  EXPECT_EQ(lots.get("cdate").toDate(), QDate(2005, 4, 18));
  EXPECT_EQ(lots.get("ndate1").toDate(), QDate(2005, 4, 17));
  for (const char* field : {"docuno", "gongno", "type"}) EXPECT_TRUE(lots.get(field).toString().trimmed().isEmpty()) << field;
  for (const char* field : {"day7", "day28", "number", "rno"}) EXPECT_EQ(lots.get(field).toDouble(), 0) << field;

  // Three down arrows in column 1, three rows; Ctrl+X none.
  g->setFocus();
  g->setCurrentIndex(g->model()->index(g->model()->rowCount() - 1, 0));
  for (int k = 0; k < 3; ++k) QTest::keyClick(g, Qt::Key_Down);
  EXPECT_EQ(lots.count(), 5);
  QTest::keyClick(g, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(lots.count(), 5);

  // Closing writes the rows for every workstation.
  f->accept();
  auto disk = xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("L_CONTROL");
  EXPECT_EQ(disk->recordCount(), 5);
}

TEST(LotCylinderGrid, TheDropDownsWriteTheirPairsInTheSwitchedOrder) {
  LotPlant p;
  p.addMaster("L_CONTROL", kLot);
  p.addMaster("JONG", {{"CODE", "0001"}, {"NAME", "  25mm 쇄석 "}});
  p.addMaster("JONG", {{"CODE", "0002"}, {"NAME", "부순모래"}});
  p.addMaster("GORAE", {{"CODE", "0007"}, {"GONAME", " 나현장 "}});
  p.reopen();
  auto f = openGrid(p);
  xb::WorkArea& lots = *p.rt->session().area(6);
  EXPECT_EQ(p.rt->g().number("R_마우스"), 1);
  f->chooseKind("0002");
  EXPECT_EQ(lots.get("agg").toString().trimmed(), "부순모래");
  EXPECT_EQ(lots.get("j_code").toString().trimmed(), "0002");
  EXPECT_EQ(lots.get("gongno").toString().trimmed(), "G-1");  // never a code in the shown column
  EXPECT_EQ(p.rt->session().area(4)->order(), "코드별");
  f->chooseSite("0007");
  EXPECT_EQ(lots.get("nap").toString().trimmed(), "나현장");
  EXPECT_EQ(lots.get("nap_code").toString().trimmed(), "0007");
  EXPECT_EQ(lots.get("tno").toString().trimmed(), "A-0418");

  // A double click on the drop-down: the next choice in name order.
  QTableView* g = f->grid();
  g->setCurrentIndex(g->model()->index(0, 1));
  QApplication::processEvents();
  auto* box = g->findChild<QComboBox*>("JONG");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->count(), 2);
  QTest::mouseDClick(box, Qt::LeftButton);
  EXPECT_EQ(p.rt->g().number("R_마우스"), 0);
  box->setCurrentIndex(0);
  emit box->activated(0);
  EXPECT_EQ(p.rt->session().area(4)->order(), "이름별");
  EXPECT_EQ(lots.get("agg").toString().trimmed(), "25mm 쇄석");
  f->chooseSite("0007");
  EXPECT_EQ(p.rt->session().area(2)->order(), "거래처별");
}

// A site picked in its drop-down after another workstation stored another
// site: its code and name are one entry, one question, and the answer holds
// for both (never the code of one site with the name of the other).
TEST(LotCylinderGrid, APickedSiteOverAnothersIsOneEntryOfCodeAndName) {
  const struct {
    ui::Answer answer;
    const char* nap;
    const char* code;
  } cases[] = {
      {ui::Answer::Yes, "나현장", "0007"},
      {ui::Answer::No, "다현장", "0009"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    LotPlant p;
    p.addMaster("L_CONTROL", kLot);
    p.addMaster("GORAE", {{"CODE", "0007"}, {"GONAME", "나현장"}});
    p.reopen();
    auto f = openGrid(p);
    auto lots = [&] { return xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("L_CONTROL"); };
    {
      auto other = lots();
      xb::Row row = other->read(1);
      row.values[other->fieldIndex("NAP")] = QStringLiteral("다현장");
      row.values[other->fieldIndex("NAP_CODE")] = QStringLiteral("0009");
      other->write(1, row);
    }
    ui::ScriptedAnswers answers([&](const ui::Message&) { return c.answer; });
    f->chooseSite("0007");
    EXPECT_EQ(answers.seen().size(), 1);
    auto disk = lots();
    const xb::Row row = disk->read(1);
    EXPECT_EQ(row.values[disk->fieldIndex("NAP")].toString().trimmed(), QString::fromUtf8(c.nap));
    EXPECT_EQ(row.values[disk->fieldIndex("NAP_CODE")].toString().trimmed(), QString::fromUtf8(c.code));
    f->accept();
    EXPECT_EQ(answers.seen().size(), 1);
  }
}

// Another workstation changes the lot row while the user types into the
// 28-day cell; the user leaves the cell. The cell is in the file at once, written over
// what it showed: another's change of another column stays unasked, a change
// of the same column is asked about once, by the column's heading.
TEST(LotCylinderGrid, ACellIsWrittenWhenLeftOverWhatItShowed) {
  const struct {
    const char* other;  // the field the other workstation writes
    double otherValue;
    ui::Answer answer;
    double day7, day28;  // in the file after the leave
    bool asked;
  } cases[] = {
      {"DAY7", 19.5, ui::Answer::No, 19.5, 27.5, false},
      {"DAY28", 26.0, ui::Answer::No, 18.5, 26.0, true},
      {"DAY28", 26.0, ui::Answer::Yes, 18.5, 27.5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.other + std::to_string(int(c.answer)));
    LotPlant p;
    p.addMaster("L_CONTROL", kLot);
    p.reopen();
    auto f = openGrid(p);
    auto lots = [&] { return xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("L_CONTROL"); };
    ui::ScriptedAnswers answers([&](const ui::Message&) { return c.answer; });
    QTableView* g = f->grid();
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 8));
    QApplication::processEvents();
    QTest::keyClick(g, Qt::Key_2);
    // While the user types, the other workstation writes the row.
    {
      auto other = lots();
      xb::Row row = other->read(1);
      row.values[other->fieldIndex(c.other)] = c.otherValue;
      other->write(1, row);
    }
    for (const char* k : {"7", ".", "5"}) QTest::keyClicks(QApplication::focusWidget(), k);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(answers.seen().size(), c.asked ? 1 : 0);
    if (c.asked) {
      // The cell by its row and its column.
      const QString cell = frame::cellCaption(*g, g->model()->index(0, 8));
      EXPECT_TRUE(cell.endsWith(QStringLiteral(" 28강도"))) << cell.toStdString();
      EXPECT_TRUE(answers.seen()[0].text.contains("'" + cell + "'")) << answers.seen()[0].text.toStdString();
    }
    auto disk = lots();
    EXPECT_DOUBLE_EQ(disk->read(1).values[disk->fieldIndex("DAY7")].toDouble(), c.day7);
    EXPECT_DOUBLE_EQ(disk->read(1).values[disk->fieldIndex("DAY28")].toDouble(), c.day28);
    // The grid shows what the file holds; closing asks nothing more.
    EXPECT_DOUBLE_EQ(g->model()->index(0, 8).data().toDouble(), c.day28);
    f->accept();
    EXPECT_EQ(answers.seen().size(), c.asked ? 1 : 0);
    EXPECT_DOUBLE_EQ(lots()->read(1).values[disk->fieldIndex("DAY28")].toDouble(), c.day28);
  }
}

// A strength typed into its cell key by key: what its field holds as typed
// is stored, a place too many or a whole part too wide is refused with a
// word naming the cell, and the file keeps what it had.
TEST(LotCylinderGrid, ANumberCellTakesWhatItsFieldHoldsAsTypedOrRefusesIt) {
  const struct {
    const char* typed;
    double day7;       // in the file afterwards
    const char* told;  // the start of the message; empty: none
  } cases[] = {
      {"21.4", 21.4, ""},
      {"21.44", 18.5, "난에는 999.9 형식으로"},
      {"19.25", 18.5, "난에는 999.9 형식으로"},
      {"123456", 18.5, "입력한 값이 너무 큽니다"},
      {"1234", 18.5, "난에는 999.9 까지"},
      {"abc", 18.5, "숫자만"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    LotPlant p;
    p.addMaster("L_CONTROL", kLot);
    p.reopen();
    auto f = openGrid(p);
    ui::ScriptedAnswers answers;
    QTableView* g = f->grid();
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 7));
    QApplication::processEvents();
    for (const char* k = c.typed; *k; ++k) QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char(*k)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    auto disk = xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("L_CONTROL");
    EXPECT_DOUBLE_EQ(disk->read(1).values[disk->fieldIndex("DAY7")].toDouble(), c.day7);
    EXPECT_DOUBLE_EQ(g->model()->index(0, 7).data().toDouble(), c.day7);
    if (*c.told) {
      ASSERT_EQ(answers.seen().size(), 1);
      const QString text = answers.seen()[0].text;
      EXPECT_TRUE(text.contains(QString::fromUtf8(c.told))) << text.toStdString();
      EXPECT_TRUE(text.contains(QStringLiteral("7일강도"))) << text.toStdString();
    } else {
      EXPECT_TRUE(answers.seen().isEmpty());
    }
  }
}

}  // namespace
