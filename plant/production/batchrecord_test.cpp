/*
 * Runs makeRecord on one batch row and one invoice row and checks the record the host's table then
 * holds on disk. Each test builds an ImportPlant for one host form, seeds the mix files and any
 * earlier rows, takes a RecordInput from input() and passes it on with an Opening. The Opening
 * ties calls together: reusing it shares one document number and counts towards the host's limit,
 * while a fresh one starts again. Records are read back through stored() and at(), not from the
 * open work area, so a row left in the buffer would fail the checks.
 */
#include "plant/production/batchrecord.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>
#include <map>

#include "frame/numbering.h"
#include "plant/production/batchimport_testing.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace production::batchimport {
namespace {

using xb::FieldType;
using testing::Values;

const QList<xb::Field>& batchFields() {
  static const QList<xb::Field> f{
      {"BNO", FieldType::Numeric, 3},       {"TIME", FieldType::Character, 5},    {"SNO", FieldType::Numeric, 3},
      {"MSX", FieldType::Character, 2},     {"M3", FieldType::Numeric, 5, 2},    {"G1", FieldType::Numeric, 7, 1},
      {"G2", FieldType::Numeric, 7, 1},     {"S1", FieldType::Numeric, 7, 1},    {"S2", FieldType::Numeric, 7, 1},
      {"C1", FieldType::Numeric, 7, 1},     {"C2", FieldType::Numeric, 7, 1},    {"C3", FieldType::Numeric, 7, 1},
      {"W1", FieldType::Numeric, 7, 1},     {"W2", FieldType::Numeric, 7, 1},    {"AD1", FieldType::Numeric, 7, 2},
      {"AD2", FieldType::Numeric, 7, 2},    {"AD3", FieldType::Numeric, 7, 2},   {"SMS1", FieldType::Numeric, 5, 1},
      {"SMS2", FieldType::Numeric, 5, 1}};
  return f;
}
const QList<xb::Field>& invoiceFields() {
  static const QList<xb::Field> f{{"TIME", FieldType::Character, 4},  {"BCODE", FieldType::Character, 5},
                                  {"BHAP", FieldType::Character, 12}, {"SAHO", FieldType::Character, 20},
                                  {"HYUN", FieldType::Character, 20}};
  return f;
}
const QList<xb::Field>& mixFields() {
  static const QList<xb::Field> f{{"CODE", FieldType::Numeric, 4}, {"GMAX", FieldType::Character, 3},
                                  {"HCGD", FieldType::Numeric, 5, 1}, {"SLMP", FieldType::Numeric, 5, 1},
                                  {"TYPE", FieldType::Character, 15}};
  return f;
}

// A plant opened on one host form, with scripted answers standing in for the user at message
// boxes. Today and the imported day differ on purpose: a number beginning 20261220 can then come
// from the imported day alone, not from the 26th.
struct ImportPlant : shell::testing::Plant {
  QWidget host;
  ui::ScriptedAnswers boxes;
  const QDate day{2026, 12, 20};
  int made = 0;

  explicit ImportPlant(const QString& form) {
    frame::setToday(QDate(2026, 12, 26));
    startWith(host, form);
    rt->g().set("finame", form);
    QDir().mkpath(ws() + "/MDBF");
    // Empty mix files for the series the tests name, so mix() has a table to append to.
    for (const char* s : {"1", "2", "3"}) xb::DbfTable::create(ws() + "/MDBF/MDESIGN" + s + ".DBF", mixFields());
  }
  // The date was set through a free function and does not go away with the fixture, so a null date
  // clears it before the next test.
  ~ImportPlant() { frame::setToday(QDate()); }

  QString table(const QString& name, const QList<xb::Field>& fields, const QList<Values>& rows) {
    const QString path = dir.filePath(name + ".DBF");
    testing::writeTable(path, fields, rows);
    return path;
  }
  void mix(const QString& series, const QList<Values>& rows) {
    testing::appendRows(ws() + "/MDBF/MDESIGN" + series + ".DBF", rows);
  }
  // The batch and invoice in scratch areas, on their first rows.
  RecordInput input(const Values& batch, const Values& invoice, int room = 1, const QString& box = "1") {
    // A test may call input() several times, so the previous pair of areas gives up its aliases
    // first. A RecordInput from an earlier call points into those areas and must not be used after
    // this.
    for (const char* a : {"B_DATA", "CHUL"})
      if (rt->session().used(a)) rt->session().close(a);
    // Numbers the table files DS1, SO1, DS2, SO2 and so on, so each call writes new ones.
    ++made;
    auto& b = rt->session().use(table(QStringLiteral("DS%1").arg(made), batchFields(), {batch}), "B_DATA", 0);
    auto& c = rt->session().use(table(QStringLiteral("SO%1").arg(made), invoiceFields(), {invoice}), "CHUL", 0);
    b.goTop();
    c.goTop();
    // makeRecord puts back whichever area it found selected, so the host's is made current before
    // it runs.
    rt->session().select(1);
    RecordInput in;
    in.host = rt->g().text("finame");
    in.day = day;
    in.room = room;
    in.seriesBox = box;
    in.batch = &b;
    in.invoice = &c;
    return in;
  }
  // The host's table as it stands on disk.
  std::unique_ptr<xb::DbfTable> stored(const QString& name) {
    // Opens the container anew, which shows what was committed rather than what area 1 holds.
    return xb::Container::open(kdbf()).openTable(name);
  }
  // Field names match in any case. A name the table lacks gives an invalid QVariant, which reads
  // as 0 or an empty text.
  static QVariant at(xb::DbfTable& t, int recno, const QString& field) {
    for (int i = 0; i < t.fields().size(); ++i)
      if (t.fields()[i].name.compare(field, Qt::CaseInsensitive) == 0) return t.read(recno).values[i];
    return {};
  }
};

const Values kInvoice{{"TIME", "0935"}, {"BCODE", "2015"}, {"BHAP", "25-240-15"},
                      {"SAHO", QStringLiteral("대한건설")}, {"HYUN", QStringLiteral("서울")}};

TEST(BatchRecord, GongjungTakesTheWeighedTextsAndTheImportedDay) {
  ImportPlant p("GONGJUNG");
  // Room 1 looks a mix up by series and SNO together: series 2 with SNO 15 gives code 2015.
  p.mix("2", {{{"CODE", 2015.0}, {"TYPE", "25-24-150"}}});
  Opening o;
  RecordInput in = p.input({{"TIME", "09:30"}, {"SNO", 15.0}, {"MSX", "2"}, {"M3", 2.0}, {"C1", 350.6}, {"AD1", 2.35},
                            {"G1", 0.0}, {"SMS1", 3.5}},
                           kInvoice);
  ASSERT_EQ(makeRecord(*p.rt, in, o), Made::Made);
  auto t = p.stored("GONGJUNG");
  // Counted after the first record, so n is the new row even if the plant's table already had
  // some.
  const int n = t->recordCount();
  ASSERT_GE(n, 1);
  // The number after "sir" picks the format: 8 rounds 350.6 to 351, 13 keeps the two decimals of
  // 2.35. Both are padded on the left to six characters.
  EXPECT_EQ(ImportPlant::at(*t, n, "sir8").toString(), "   351");
  EXPECT_EQ(ImportPlant::at(*t, n, "sir13").toString(), "  2.35");
  EXPECT_EQ(ImportPlant::at(*t, n, "sir1").toString(), "     0");
  EXPECT_EQ(ImportPlant::at(*t, n, "tdate").toDate(), QDate(2026, 12, 20));
  EXPECT_EQ(ImportPlant::at(*t, n, "docuno").toString().trimmed(), "2026122001");
  EXPECT_EQ(ImportPlant::at(*t, n, "sno").toDouble(), 2015);
  EXPECT_EQ(ImportPlant::at(*t, n, "type").toString().trimmed(), "25-24-150");
  EXPECT_EQ(ImportPlant::at(*t, n, "nap").toString().trimmed(), QStringLiteral("대한건설서울"));
  EXPECT_EQ(ImportPlant::at(*t, n, "ps1").toString().trimmed(), "3.5");
  // The third for a GONGJUNG host is refused and not counted.
  ASSERT_EQ(makeRecord(*p.rt, in, o), Made::Made);
  EXPECT_EQ(makeRecord(*p.rt, in, o), Made::Limit);
  EXPECT_EQ(o.count, 2);
  ASSERT_FALSE(p.boxes.seen().isEmpty());
  EXPECT_EQ(p.boxes.seen().last().text, QStringLiteral("2개 이상 입력할 수가 없습니다!!"));
  EXPECT_EQ(p.boxes.seen().last().title, QStringLiteral("확인"));
  // One row more than after the first record: the second was appended, the refused third left
  // nothing.
  EXPECT_EQ(p.stored("GONGJUNG")->recordCount(), n + 1);
  EXPECT_EQ(ImportPlant::at(*p.stored("GONGJUNG"), n + 1, "docuno").toString().trimmed(), "2026122001");
}

TEST(BatchRecord, DongKeepsWhatABatchDoesNotCarryAndSharesOneNumber) {
  ImportPlant p("DONG");
  {
    xb::WorkArea& h = p.area(1);
    h.appendBlank();
    h.replace("DOCUNO", "2025122007");  // same month and day, earlier year: not counted
    // The batch has no source for SA3, CE4 or AE5 to AE10. They reach the new records because each
    // one starts as a copy of the host's last row.
    h.replace("SA3", 11.0);
    h.replace("CE4", 12.0);
    for (int i = 5; i <= 10; ++i) h.replace(QStringLiteral("AE%1").arg(i), double(i));
    ASSERT_TRUE(h.tableUpdate().ok);
  }
  p.mix("3", {{{"CODE", 3015.0}, {"TYPE", "X"}}});
  Opening o;
  // A blank MSX takes the series box, and the batch keeps it.
  RecordInput in = p.input({{"TIME", "09:30"}, {"SNO", 15.0}, {"C1", 300.0}, {"AD3", 1.5}}, kInvoice, 1, "3");
  for (int i = 0; i < 5; ++i) ASSERT_EQ(makeRecord(*p.rt, in, o), Made::Made) << i;
  EXPECT_EQ(in.batch->get("MSX").toString().trimmed(), "3");
  EXPECT_EQ(makeRecord(*p.rt, in, o), Made::Limit);
  EXPECT_EQ(p.boxes.seen().last().text, QStringLiteral("5개 이상 입력할 수가 없습니다!!"));
  EXPECT_EQ(o.count, 5);
  auto t = p.stored("DONG");
  // The seeded row and five records; the sixth call adds none.
  ASSERT_EQ(t->recordCount(), 6);
  for (int r = 2; r <= 6; ++r) {
    EXPECT_EQ(ImportPlant::at(*t, r, "DOCUNO").toString().trimmed(), "2026122001") << r;
    EXPECT_EQ(ImportPlant::at(*t, r, "SA3").toDouble(), 11) << r;
    EXPECT_EQ(ImportPlant::at(*t, r, "CE4").toDouble(), 12) << r;
    EXPECT_EQ(ImportPlant::at(*t, r, "AE10").toDouble(), 10) << r;
    EXPECT_EQ(ImportPlant::at(*t, r, "MSX").toString().trimmed(), "3") << r;
    EXPECT_EQ(ImportPlant::at(*t, r, "SNO").toDouble(), 3015) << r;
    EXPECT_EQ(ImportPlant::at(*t, r, "TI").toString(), "09:30") << r;
    EXPECT_EQ(ImportPlant::at(*t, r, "CE1").toDouble(), 300) << r;
    EXPECT_EQ(ImportPlant::at(*t, r, "AE3").toDouble(), 1.5) << r;
  }
  // The next opening numbers anew.
  Opening next;
  // A fresh Opening has no number yet, so the numbering is asked again and finds 01 taken for the
  // day.
  ASSERT_EQ(makeRecord(*p.rt, in, next), Made::Made);
  EXPECT_EQ(ImportPlant::at(*p.stored("DONG"), 7, "DOCUNO").toString().trimmed(), "2026122002");
}

TEST(BatchRecord, MixCodeByRoomAndAMissingMixAppended) {
  ImportPlant p("WCON");
  // The same SNO 15 is code 15 in room 2 and 2015 in room 1. The order of the rows matters below:
  // appendMix counts on from the last row, so 2015 must come last for the next code to be 2016.
  p.mix("2", {{{"CODE", 15.0}, {"TYPE", "room2"}}, {{"CODE", 2015.0}, {"TYPE", "room1"}}});
  const Values batch{{"TIME", "09:30"}, {"SNO", 15.0}, {"MSX", "2"}};
  for (const auto& [room, type] : {std::pair{1, "room1"}, std::pair{2, "room2"}}) {
    Opening o;
    RecordInput in = p.input(batch, kInvoice, room);
    ASSERT_EQ(makeRecord(*p.rt, in, o), Made::Made);
    auto t = p.stored("WCON");
    EXPECT_EQ(ImportPlant::at(*t, t->recordCount(), "TYPE").toString().trimmed(), type) << room;
  }
  // SNO 16 is not in the file: the next code is appended with the invoice's
  // size, strength and slump, and the browse's row decides.
  Opening o;
  RecordInput in = p.input({{"TIME", "09:30"}, {"SNO", 16.0}, {"MSX", "2"}}, kInvoice, 1);
  int browsed = 0;
  in.browse = [&](xb::WorkArea& md) {
    ++browsed;
    EXPECT_EQ(md.get("CODE").toDouble(), 2016);
    EXPECT_EQ(md.get("GMAX").toString().trimmed(), "25");
    EXPECT_EQ(md.get("HCGD").toDouble(), 240);
    EXPECT_EQ(md.get("SLMP").toDouble(), 15);
    // The designation is read after the browse returns, so a type entered here ends up in the
    // host's record.
    md.replace("TYPE", "new");
    md.commitRow();
  };
  ASSERT_EQ(makeRecord(*p.rt, in, o), Made::Made);
  EXPECT_EQ(browsed, 1);
  auto t = p.stored("WCON");
  EXPECT_EQ(ImportPlant::at(*t, t->recordCount(), "SNO").toDouble(), 2016);
  EXPECT_EQ(ImportPlant::at(*t, t->recordCount(), "TYPE").toString().trimmed(), "new");
  EXPECT_EQ(xb::DbfTable::open(p.ws() + "/MDBF/MDESIGN2.DBF")->recordCount(), 3);
  // A series that names no file is refused before any path is made of it.
  RecordInput bad = p.input({{"TIME", "09:30"}, {"SNO", 1.0}, {"MSX", ".."}}, kInvoice);
  // The series is checked before newRecord, so this call adds no host row and leaves o.count at 1.
  EXPECT_EQ(makeRecord(*p.rt, bad, o), Made::BadSeries);
}

TEST(BatchRecord, OtherHostsGetTheCustomerAndMix) {
  ImportPlant p("CUNIT");
  {
    xb::WorkArea& g = p.area(2);
    for (const auto& [code, name] : {std::pair{"0122", "AB"}, std::pair{"0123", "ABCD"}}) {
      g.appendBlank();
      g.replace("CODE", code);
      g.replace("GONAME", name);
    }
    ASSERT_TRUE(g.tableUpdate().ok);
  }
  // Without a weighing layout the mix is found by size, strength and slump, not by code, so each
  // case gets code 7 and needs no browse.
  p.mix("2", {{{"CODE", 7.0}, {"GMAX", "25"}, {"HCGD", 240.0}, {"SLMP", 15.0}}});
  // The customer's name is SAHO and HYUN joined: "AB" and "C" make "ABC", which equals neither
  // seeded name and takes 0124 after 0123. The cases share one GORAE, so goraeRows is a running
  // total and their order matters.
  const struct {
    const char* saho;
    const char* hyun;
    const char* code;  // NAP_CODE
    int goraeRows;
  } cases[] = {
      {"AB", "", "0122", 2},   // equal name, not the longer one holding it
      {"AB", "C", "0124", 3},  // new after the highest code
      {"", "", "", 3},         // blank: no code, no row
  };
  for (const auto& c : cases) {
    Values inv = kInvoice;
    inv["SAHO"] = c.saho;
    inv["HYUN"] = c.hyun;
    Opening o;
    RecordInput in = p.input({}, inv);
    // A customer record is made from the invoice alone; a missing batch must not give NoRows here.
    in.batch = nullptr;
    ASSERT_EQ(makeRecord(*p.rt, in, o), Made::Made) << c.saho << c.hyun;
    auto t = p.stored("CUNIT");
    const int n = t->recordCount();
    EXPECT_EQ(ImportPlant::at(*t, n, "NAP_CODE").toString().trimmed(), c.code) << c.saho << c.hyun;
    EXPECT_EQ(ImportPlant::at(*t, n, "SNO").toDouble(), 7);
    EXPECT_EQ(ImportPlant::at(*t, n, "MSX").toString().trimmed(), "2");
    EXPECT_EQ(ImportPlant::at(*t, n, "TYPE").toString().trimmed(), "25-240-15");
    EXPECT_EQ(p.area(2).count(), c.goraeRows) << c.saho << c.hyun;
  }
}

}  // namespace
}  // namespace production::batchimport
