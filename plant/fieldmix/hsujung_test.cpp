/*
 * Runs hsujung and writeFields on real work areas and checks the record, the publics and the
 * position left in area 50. The first two tests build a plant with one document and a few mixes,
 * then read back what the run changed or left alone. The last needs no plant: it works on a small
 * table of its own, unbuffered and then buffered.
 */
#include "plant/fieldmix/hsujung.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/vars/vars.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "schema/schema.h"
#include "plant/fieldmix/test_fixture.h"

namespace fieldmix {
namespace {

// The document is appended before startWith opens the table, so area 1 has a record to stand on.
// Mixes are added afterwards, because area 50 is reached through the started plant.
struct DriverPlant : shell::testing::Plant {
  QWidget form;
  explicit DriverPlant(const std::map<QString, QVariant>& doc) {
    appendTo(kdbf(), "HJBHAP", doc);
    startWith(form, "HJBHAP");
  }
  void addMix(const QString& series, double code, const std::map<QString, double>& q) { addMixRow(area(50), series, code, q); }
};

TEST(Hsujung, CorrectsTheCurrentDocumentAndLeavesThePublics) {
  DriverPlant p({{"docuno", "2026031501"}, {"msx", ""}, {"sno", 42.0}, {"g1s1", 4.0}, {"s1g1", 6.0},
                 {"s3g2", 9.0}, {"ps3", 5.0}, {"utw", 1.0}});
  // Has the code the document asks for but the wrong series, so picking it would show that the
  // series filter was passed over.
  p.addMix("2", 42, {{"G25", 1}});
  p.addMix("1", 7, {{"G25", 1000}, {"SAND", 800}, {"WATER", 160}, {"WC", 45}, {"SA", 44}, {"ADM9", 2}});
  p.addMix("1", 8, {{"G25", 500}});
  p.g.declare("h_양식", 1);
  const Result r = hsujung(*p.rt, false);
  ASSERT_TRUE(r.ok);
  xb::WorkArea& doc = p.area(1);
  EXPECT_EQ(doc.get("msx").toString().trimmed(), "1");
  EXPECT_DOUBLE_EQ(doc.get("sno").toDouble(), 42);  // not in the series: its first mix, code kept
  EXPECT_DOUBLE_EQ(doc.get("wc").toDouble(), 45);
  EXPECT_DOUBLE_EQ(doc.get("sa").toDouble(), 44);
  // The sum 1000 + 800 + 160 of the mix used replaces the typed 1.
  EXPECT_DOUBLE_EQ(doc.get("utw").toDouble(), 1960);
  EXPECT_DOUBLE_EQ(doc.get("s3g2").toDouble(), 0);
  EXPECT_DOUBLE_EQ(doc.get("ps3").toDouble(), 0);
  EXPECT_DOUBLE_EQ(doc.get("hmult9").toDouble(), 1);
  // With 4 % retained and 6 % passing, (100 * 1000 - 4 * 1800) / 90 = 1031.1 and, for the sand,
  // (100 * 800 - 6 * 1800) / 90 = 768.9. Their sum stays 1800.
  EXPECT_DOUBLE_EQ(p.g.number("SUJUNG_G1"), 1031.1);
  EXPECT_DOUBLE_EQ(p.g.number("SUJUNG_S1"), 768.9);
  EXPECT_EQ(p.g.text("GOL31_IP_DISP"), QString::fromUtf8(" S1 =   769 Kg/㎥ ,   S2 =     0 Kg/㎥ ,   S3 =     0 Kg/㎥ "));
  EXPECT_DOUBLE_EQ(p.g.get("O_Sibang").toList().at(22).toDouble(), 2);
  EXPECT_DOUBLE_EQ(p.g.get("H1_Sibang").toList().at(11).toDouble(), 160);
  EXPECT_DOUBLE_EQ(p.g.number("uutw"), 1960);
  EXPECT_DOUBLE_EQ(p.g.number("특별양식"), 0);
  // MDESIGN stays on the series, at the mix used.
  EXPECT_EQ(p.area(50).count(), 2);
  EXPECT_DOUBLE_EQ(p.area(50).get("code").toDouble(), 7);
  EXPECT_EQ(p.rt->session().current().number(), 1);

  // The second run starts from the record the first one wrote and gives the same mass, now in
  // whole kilograms, so a repeated run does not correct twice.
  p.g.declare("h_양식", 2);
  ASSERT_TRUE(hsujung(*p.rt, false).ok);
  EXPECT_DOUBLE_EQ(p.g.number("SUJUNG_G1"), 1031);
  EXPECT_DOUBLE_EQ(p.g.number("특별양식"), 1);
}

TEST(Hsujung, ARefusedRunWritesNothing) {
  // An overlap of 100 % leaves 100 - 100 = 0 to divide by, so there is no solution.
  DriverPlant p({{"docuno", "2026031501"}, {"msx", "1"}, {"sno", 7.0}, {"s1g1", 100.0}});
  p.addMix("1", 7, {{"G25", 1000}, {"SAND", 800}, {"WC", 45}});
  p.g.declare("h_양식", 1);
  const Result r = hsujung(*p.rt, false);
  EXPECT_FALSE(r.ok);
  EXPECT_DOUBLE_EQ(p.area(1).get("wc").toDouble(), 0);
  EXPECT_DOUBLE_EQ(p.area(1).get("s1g1").toDouble(), 100);
}

// A run's results go to the row in one write; a value its field cannot hold
// is refused as a write of its own is, after the fields before it and
// before those after it, buffered or not.
TEST(Hsujung, ResultsAreWrittenTogetherAndOneTooWideIsRefusedInItsPlace) {
  // The width counts the decimal point and the decimal, so B, 3 wide, holds 2.5 but not 1234.5.
  auto field = [](const char* name, int width) {
    xb::Field f;
    f.name = QString::fromLatin1(name);
    f.type = xb::FieldType::Numeric;
    f.width = width;
    f.decimals = 1;
    return f;
  };
  for (xb::Buffering b : {xb::Buffering::None, xb::Buffering::Table}) {
    SCOPED_TRACE(int(b));
    xb::WorkArea a(xb::Cursor::create("doc", {field("A", 5), field("B", 3), field("C", 5)}));
    a.setBuffering(b);
    a.appendBlank();
    writeFields(a, {{"a", 1.5}, {"b", 2.5}, {"c", 3.5}});
    EXPECT_DOUBLE_EQ(a.get("c").toDouble(), 3.5);
    EXPECT_THROW(writeFields(a, {{"a", 11.5}, {"b", 1234.5}, {"c", 13.5}}), xb::FieldOverflow);
    EXPECT_DOUBLE_EQ(a.get("a").toDouble(), 11.5);
    EXPECT_DOUBLE_EQ(a.get("b").toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(a.get("c").toDouble(), 3.5);
  }
}

}  // namespace
}  // namespace fieldmix
