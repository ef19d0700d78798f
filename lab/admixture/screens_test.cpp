// The six screens over a fresh data folder: a document made with "입력",
// readings typed into their boxes, the results shown and stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <utility>
#include <vector>

#include "frame/buttonbar.h"
#include "frame/sharedwrite.h"
#include "frame/test_screen.h"
#include "lab/admixture/adrep.h"
#include "lab/admixture/adrep_form.h"
#include "lab/admixture/hept_form.h"
#include "lab/admixture/susu_form.h"
#include "lab/admixture/sutest_form.h"
#include "lab/admixture/uwat_form.h"
#include "lab/admixture/wpt_form.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "shell/contype.h"
#include "shell/test_plant.h"

namespace admixture {
namespace {

using frame::testing::label;
using frame::testing::leave;
using frame::testing::type;

// Starts a plant for each test that declares one, so the tests share no documents. Mixes are
// seeded only by the tests that pick one, before their form is opened.
struct Plant : shell::testing::Plant {
  Plant() { start(); }

  // The standard mixes the pick finds.
  void seedMixes() {
    // Rows go into the work area first and reach the table with the tableUpdate call at the end.
    xb::WorkArea& md = area(50);
    struct M {
      const char* msx;
      double code;
      const char* gmax;
      double hcgd, slmp;
    };
    // Series 1 holds codes 10 and 11, series 2 only code 12. The pick tests rely on that split: 11
    // is found in series 1, 12 is not, and 99 is in neither.
    for (const M& m : {M{"1", 10, "25", 21, 120}, M{"1", 11, "25", 24, 150}, M{"2", 12, "19", 27, 180}}) {
      md.appendBlank();
      md.replace("msx", QString::fromUtf8(m.msx));
      md.replace("code", m.code);
      md.replace("gmax", QString::fromUtf8(m.gmax));
      md.replace("hcgd", m.hcgd);
      md.replace("slmp", m.slmp);
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so later mix checks
    // may then fail as well.
    ASSERT_TRUE(md.tableUpdate(false).ok);
  }

  // A field of the first row as another reader of the table sees it.
  QVariant stored(const QString& table, const QString& field) {
    // Opens the table afresh instead of asking the form, so a value still held only in the form's
    // work area does not count as stored.
    auto t = xb::Container::open(kdbf()).openTable(table);
    // With no row the result is an invalid QVariant, which reads as 0 or an empty string.
    if (t->recordCount() < 1) return {};
    return t->read(1).values[t->fieldIndex(field)];
  }
};

// Opens a form on a new document and checks its number: today's date followed by 01, as the first
// document of the day. EXPECT is used because ASSERT cannot stand in a function that returns a
// value.
template <class F>
std::unique_ptr<F> openNew(Plant& p) {
  auto f = frame::testing::openNew<F>(p);
  EXPECT_EQ(f->table().get("DOCUNO").toString().trimmed(), QDate::currentDate().toString("yyyyMMdd") + "01");
  return f;
}

TEST(HeptScreen, LoadsGiveStoredStrengthsAndTheMixPickSetsTheDocument) {
  Plant p;
  p.seedMixes();
  auto f = openNew<HeptForm>(p);
  // The size comes first because the strengths need an area: 10 cm gives a 100 mm diameter and
  // 7853.98 mm².
  type(*f, "공시체규격1", "10cm");
  type(*f, "하중281", "250000");
  type(*f, "하중282", "235600");
  type(*f, "AE하중31", "237560");
  // 250000 / 7853.98 is 31.83 after rounding to two decimals, and the label shows one decimal of
  // that.
  EXPECT_EQ(label(*f, "강도281"), "31.8");
  EXPECT_EQ(label(*f, "강도282"), "30.0");
  // The third specimen has no load yet, so it shows zero padded to four characters.
  EXPECT_EQ(label(*f, "강도283"), " 0.0");
  // The strength is rounded twice: 237560 / 7853.98 = 30.247 is stored as 30.25, and that shows as
  // 30.3. Rounding once would show 30.2.
  EXPECT_EQ(label(*f, "AE강도31"), "30.3");
  // KA3_1 is the 28-day age, first specimen. The 3-day fields carry no age number, hence AK1
  // below.
  EXPECT_DOUBLE_EQ(p.stored("HEPT", "KA3_1").toDouble(), 31.83);
  EXPECT_DOUBLE_EQ(p.stored("HEPT", "AK1").toDouble(), 30.25);
  EXPECT_DOUBLE_EQ(p.stored("HEPT", "USE_CHK").toDouble(), 1);
  // The mean strength divides by the two loaded specimens: (31.83 + 30.00) / 2.
  EXPECT_DOUBLE_EQ(p.g.number("ave3"), 30.915);
  // The mean load divides by three even though only two were loaded: 485600 / 3.
  EXPECT_NEAR(p.g.number("ha6"), 161866.67, 0.005);

  // A known code of the chosen series: no browse.
  int browses = 0;
  // The browse is modal and would block the typing that opens it, so the closing step has to be
  // queued beforehand. It runs inside the dialog's own event loop and counts only a window named
  // mixbrow.
  auto closeBrowse = [&] {
    QTimer::singleShot(0, [&] {
      if (QWidget* w = QApplication::activeModalWidget(); w && w->objectName() == "mixbrow") {
        ++browses;
        w->close();
      }
    });
  };
  closeBrowse();
  type(*f, "순번", "11");
  EXPECT_EQ(browses, 0);
  EXPECT_EQ(f->table().get("SNO").toDouble(), 11);
  EXPECT_EQ(f->table().get("MSX").toString().trimmed(), "1");
  // The type text is built from the picked row's aggregate size, strength and slump, the values
  // seeded for code 11.
  EXPECT_EQ(f->table().get("TYPE").toString().trimmed(), shell::mixTypeText("25", 24, 150).trimmed());
  // A code only series 2 holds opens the browse on series 1.
  closeBrowse();
  type(*f, "순번", "12");
  EXPECT_EQ(browses, 1);
  // No reference text on this form.
  EXPECT_FALSE(f->findChild<frame::ButtonBar*>()->button(QStringLiteral("Command6"))->isVisibleTo(f.get()));
}

TEST(SusuScreen, SamplesGiveConcentrationsAndPlantVerdicts) {
  Plant p;
  auto f = openNew<SusuForm>(p);
  // Two plants are filled in, one from sl1 to cem1 and the other from ssl1 to cem2. The criterion
  // comes last.
  type(*f, "sl1", "1000");
  type(*f, "sl2", "52.2");
  type(*f, "water1", "185");
  type(*f, "cem1", "300");
  type(*f, "ssl1", "500");
  type(*f, "ssl2", "26");
  type(*f, "water2", "180");
  type(*f, "cem2", "320");
  type(*f, "판정기준", "10");
  EXPECT_EQ(label(*f, "농도"), "  5.02");
  EXPECT_EQ(label(*f, "고형"), " 3.1");
  // The solids amount agrees with water times concentration: 185 x 5.02 / 100 = 9.29, shown as
  // 9.3. Over 300 of cement that is the 3.1 percent above.
  EXPECT_EQ(label(*f, "고형량"), "  9.3");
  EXPECT_EQ(label(*f, "농도1"), "  5.00");
  EXPECT_EQ(label(*f, "판정1"), p.g.text("good"));
  // The mean of the two concentrations, 5.02 and 5.00.
  EXPECT_EQ(p.g.text("py"), "  5.01");
  // The mean of the two solids ratios: 9.287 / 300 is 3.096 percent and 9.0 / 320 is 2.813
  // percent, together 2.95.
  EXPECT_EQ(p.g.text("GOP"), "2.95");
  EXPECT_DOUBLE_EQ(p.stored("SUSU", "SL3").toDouble(), 5.02);
  EXPECT_DOUBLE_EQ(p.stored("SUSU", "SSL3").toDouble(), 5.0);
  // The solids amount of 9.3 lies between the two criteria, so the same sample passes at 10 and
  // fails at 9.
  type(*f, "판정기준", "9");
  EXPECT_EQ(label(*f, "판정1"), p.g.text("nogood"));
  // A plant without samples passes any criterion above 0.
  EXPECT_EQ(label(*f, "판정2"), p.g.text("good"));
}

TEST(SutestScreen, ReadingsGiveResultsAndOneVerdict) {
  Plant p;
  auto f = openNew<SutestForm>(p);
  // The three strengths of each set are equal, which makes the expected ratios easy to follow: 27
  // of 30 at 7 days and 60 of 40 at 28 days.
  const QList<std::pair<const char*, const char*>> readings{
      {"중량1", "100.000"}, {"중량2", "100.400"}, {"중량3", "50.000"}, {"중량4", "50.100"}, {"초결기준", "120"},
      {"초결시험", "150"},  {"종결기준", "200"},  {"종결시험", "260"}, {"기준강도7", "30"}, {"기준강도71", "30"},
      {"기준강도72", "30"}, {"시험강도7", "27"},  {"시험강도71", "27"}, {"시험강도72", "27"}, {"기준강도28", "40"},
      {"기준강도281", "40"}, {"기준강도282", "40"}, {"시험강도28", "60"}, {"시험강도281", "60"},
      {"시험강도282", "60"}};
  for (const auto& [m, v] : readings) type(*f, QString::fromUtf8(m), QString::fromLatin1(v));
  EXPECT_EQ(label(*f, "현탁물질"), " 2.000");
  // Test minus reference, 150 - 120, padded to three characters.
  EXPECT_EQ(label(*f, "응결초결"), " 30");
  EXPECT_EQ(label(*f, "압축7"), " 90.00");
  EXPECT_EQ(label(*f, "압축28"), "150.00");
  EXPECT_EQ(label(*f, "판정"), p.g.text("good1"));
  // An emptied box counts as a zero specimen and the divisor stays three: (27 + 27) / 3 = 18,
  // which is 60 percent of 30. That alone turns the verdict.
  type(*f, "시험강도72", "");
  EXPECT_EQ(label(*f, "압축7"), " 60.00");
  EXPECT_EQ(label(*f, "판정"), p.g.text("nogood1"));
  EXPECT_DOUBLE_EQ(p.stored("SUTEST", "B").toDouble(), 100.4);
}

TEST(UwatScreen, ResultsAndVerdictsWithTheNotMeasuredMarks) {
  Plant p;
  auto f = openNew<UwatForm>(p);
  // The values 9.9 and 999 are the marks for a reading that was not taken. They must leave the
  // verdict blank instead of being judged as measurements.
  for (const auto& [m, v] : QList<std::pair<const char*, const char*>>{{"증류수초결", "120"}, {"사용초결", "150"},
                                                                      {"증류수종결", "200"}, {"사용종결", "260"},
                                                                      {"증류수7", "30.0"}, {"사용7", "27.4"},
                                                                      {"증류수28", "30.1"}, {"사용28", "27"},
                                                                      {"현탁물질", "9.9"}, {"CI", "999"},
                                                                      {"용해성잔유", "9.9"}})
    type(*f, QString::fromUtf8(m), QString::fromLatin1(v));
  EXPECT_EQ(label(*f, "결과1"), "  30");
  EXPECT_EQ(label(*f, "판정1"), p.g.text("good"));
  // The test water's strength takes its decimal.
  EXPECT_DOUBLE_EQ(p.stored("UWAT", "K2").toDouble(), 27.4);
  // 27.4 / 30.0 is 91.3 percent. The 28-day pair gives 27 / 30.1 = 89.7 percent, which is the one
  // that fails.
  EXPECT_EQ(label(*f, "결과3"), " 91.3");
  EXPECT_EQ(label(*f, "결과4"), " 89.7");
  EXPECT_EQ(label(*f, "판정4"), p.g.text("nogood"));
  EXPECT_EQ(label(*f, "판정5"), "      ");
  EXPECT_EQ(label(*f, "판정6"), "      ");
  // The overall verdict follows the failed 28-day strength.
  EXPECT_EQ(p.g.text("jp"), p.g.text("nogood"));
  // One tenth more gives 27.1 / 30.1 = 90.03 percent, enough to pass. The overall verdict turns
  // good although two items are blank, so a blank does not count as a failure.
  type(*f, "사용28", "27.1");
  EXPECT_EQ(label(*f, "결과4"), " 90.0");
  EXPECT_EQ(p.g.text("jp"), p.g.text("good"));
  // A real reading in place of the mark brings the item's verdict back, and with it the overall
  // one.
  type(*f, "CI", "160");
  EXPECT_EQ(label(*f, "판정6"), p.g.text("nogood"));
  EXPECT_EQ(p.g.text("jp"), p.g.text("nogood"));
  // The sampled volume only stores: it reaches the table when its box is left.
  type(*f, "채취량", "2.5");
  EXPECT_DOUBLE_EQ(f->table().get("LIT").toDouble(), 2.5);
  EXPECT_DOUBLE_EQ(p.stored("UWAT", "LIT").toDouble(), 2.5);
  // Typing another reading afterwards must not lose or overwrite the stored volume.
  type(*f, "용해성잔유", "0.5");
  EXPECT_DOUBLE_EQ(p.stored("UWAT", "LIT").toDouble(), 2.5);
}

TEST(WptScreen, CubeLoadsGiveStoredStrengthsAndTheDatePickerOnlyStores) {
  Plant p;
  auto f = openNew<WptForm>(p);
  type(*f, "지하수281", "50000");
  type(*f, "지하수282", "52500");
  type(*f, "증류수71", "52340");
  // Loads are divided by the 50 mm cube's face of 2500 mm², so 50000 N gives 20.0.
  EXPECT_EQ(label(*f, "지하수강도281"), "20.0");
  EXPECT_EQ(label(*f, "지하수강도283"), " 0.0");
  EXPECT_EQ(label(*f, "증류수강도71"), "20.9");
  // 52340 / 2500 = 20.936 is stored with two decimals, while the label above shows one.
  EXPECT_DOUBLE_EQ(p.stored("WPT", "KA1").toDouble(), 20.94);
  // The empty third cube is left out of the mean strength, (20 + 21) / 2, but not out of the mean
  // load below, 102500 / 3.
  EXPECT_DOUBLE_EQ(p.g.number("ave2"), 20.5);
  EXPECT_NEAR(p.g.number("h8"), 34166.67, 0.005);
  // The value is set on the date box directly, so no reading box is left and nothing recalculates.
  f->dateBox(QStringLiteral("Dpk1"))->setValue(QDate(2005, 4, 18));
  EXPECT_EQ(f->table().get("KDATE").toDate(), QDate(2005, 4, 18));
  EXPECT_EQ(p.g.text("cal1"), "    0");  // not recalculated yet
  f->화면계산표시();
  // 18 April plus 28 days is 16 May. Month and day are two characters each, hence the leading
  // space.
  EXPECT_EQ(p.g.text("ccl2") + p.g.text("ccl3"), " 516");
}

TEST(AdrepScreen, ItemsJudgedByKindAndTypeAndTheMixPick) {
  Plant p;
  p.seedMixes();
  auto f = openNew<AdrepForm>(p);
  // Kind and type codes are typed before the readings, and the limits shown below depend on them.
  for (const auto& [m, v] : QList<std::pair<const char*, const char*>>{
           {"혼화제규격", "3"}, {"혼화제종류", "1"}, {"감수율기준", "185"}, {"감수율시험", "150"},
           {"블리딩기준", "4.00"}, {"블리딩시험", "2.00"}, {"초결기준", "300"}, {"초결시험", "280"},
           {"초결시험1", "30"}, {"종결기준", "400"}, {"종결시험", "400"}, {"강도기준3", "20.0"}, {"강도시험3", "28"},
           {"강도기준7", "25.0"}, {"강도시험7", "32"}, {"강도기준28", "30.0"}, {"강도시험28", "35"},
           {"공기량기준", "4.5"}, {"공기량시험", "1.5"}})
    type(*f, QString::fromUtf8(m), QString::fromUtf8(v));
  // The water reduction is (185 - 150) / 185 = 18.9 percent, just above the limit of 18.
  EXPECT_EQ(label(*f, "대비1"), " 18.9");
  EXPECT_EQ(label(*f, "기준1"), " 18");
  // The second box adds 30 to the main one: 280:30 falls 19:30 short of 300:00.
  EXPECT_EQ(label(*f, "대비3"), " 19:30");
  EXPECT_EQ(label(*f, "기준3"), "기준콘크리트의");
  // The difference of the two air contents, 4.5 - 1.5, in the middle of the allowed band.
  EXPECT_EQ(label(*f, "대비8"), "3.0");
  EXPECT_EQ(label(*f, "기준8"), "기준 (3+/-0.5)");
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(label(*f, "판정" + QString::number(i)), p.g.text("good")) << i;
  EXPECT_EQ(p.g.text("jp"), p.g.text("good"));
  EXPECT_EQ(p.stored("ADREP", "JONG").toString().trimmed(), "고성능 AE 감수제");
  EXPECT_EQ(p.stored("ADREP", "JHSEC1").toString().trimmed(), "00");
  // 2.82 of 4.00 is 70.5 percent and fails, where 2.00, or 50 percent, passed.
  type(*f, "블리딩시험", "2.82");
  EXPECT_EQ(label(*f, "판정2"), p.g.text("nogood"));
  // A code out of range is refused with its word; the stored code stays.
  type(*f, "혼화제종류", "2");
  {
    // Has to exist before the refused code is typed, because it records the message that the
    // typing raises.
    ui::ScriptedAnswers seen;
    type(*f, "혼화제종류", "7");
    // ASSERT, because the next line reads the first message and there must be one.
    ASSERT_EQ(seen.seen().size(), 1);
    EXPECT_EQ(seen.seen()[0].text, kAdrepTypeMessage);
  }
  EXPECT_EQ(p.stored("ADREP", "JO1").toString().trimmed(), "2");
  EXPECT_EQ(p.stored("ADREP", "JONG1").toString().trimmed(), "지연형");

  // The mix pick: a known code stores the mix and its cut designation.
  type(*f, "순번", "11");
  EXPECT_EQ(f->table().get("SNO").toDouble(), 11);
  EXPECT_EQ(f->table().get("MSX").toString().trimmed(), "1");
  EXPECT_EQ(f->table().get("TYPE").toString().trimmed(), shell::mixTypeText("25", 24, 150).trimmed());
  // GM holds a four-character piece cut from the same text that TYPE stores.
  EXPECT_EQ(f->table().get("GM").toString(), text::substr(shell::mixTypeText("25", 24, 150), 4, 4));
  int browses = 0;
  QTimer::singleShot(0, [&] {
    if (QWidget* w = QApplication::activeModalWidget(); w && w->objectName() == "mixbrow") {
      ++browses;
      w->close();
    }
  });
  // Neither series holds code 99, so the browse opens and the queued step closes it.
  type(*f, "순번", "99");
  EXPECT_EQ(browses, 1);
  // The reference text button is shown on this form only.
  EXPECT_TRUE(f->findChild<frame::ButtonBar*>()->button(QStringLiteral("Command6"))->isVisibleTo(f.get()));
}

// Boxes whose nearest caption repeats on the sheet (a specimen's number, a
// limit, one caption over several lines) go by what tells them apart there.
template <class F>
void expectNames(Plant& p, const std::vector<std::pair<const char*, const char*>>& names) {
  // Each form is opened on its own new document, since the captions are found on the built sheet.
  auto f = frame::testing::openNew<F>(p);
  for (const auto& [box, name] : names) {
    QWidget* b = f->member(QString::fromUtf8(box));
    // A missing box ends this form's list, while a wrong caption is reported and the remaining
    // boxes are still checked.
    ASSERT_NE(b, nullptr) << box;
    EXPECT_EQ(frame::boxCaption(*b), QString::fromUtf8(name)) << box;
  }
}

TEST(SheetNames, RepeatedCaptionsAreToldApartByAgeWaterColumnAndPlace) {
  Plant p;
  // The expected names keep the letter spacing of the sheet's captions. The specimen number
  // follows the age, so 하중283 is 28 days, specimen 3.
  expectNames<HeptForm>(p, {{"하중31", "3 일 X 1 보 통 콘 크 리 트 하 중 (N)"},
                            {"AE하중31", "3 일 X 1 A E 콘 크 리 트 하 중 (N)"},
                            {"하중283", "28 일 X 3 보 통 콘 크 리 트 하 중 (N)"}});
  expectNames<WptForm>(p, {{"지하수71", "지 하 수 7 일 X 1 하 중(N)"},
                           {"지하수282", "지 하 수 28 일 X 2 하 중(N)"},
                           {"증류수73", "증 류 수 7 일 X 3 하 중(N)"}});
  expectNames<UwatForm>(p, {{"증류수7", "7 일 (MPa) 증 류 수"}, {"사용28", "28 일 (MPa) 사 용 수"}, {"CI", "C I 값 사 용 수"}});
  expectNames<SusuForm>(p, {{"bigo1", "특 기 사 항 (1번째)"}, {"bigo3", "특 기 사 항 (3번째)"}});
}

}  // namespace
}  // namespace admixture
