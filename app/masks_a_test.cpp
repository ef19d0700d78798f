// The input masks of the boxes of the frame's classes, the grading panels and
// the screens of the test forms, the mix design, the concrete, moisture,
// weighing, inspection, chart and production records and the aggregate
// property forms, each opened through the menu: every box carries the mask
// its screen is built with, and a mask that draws separators shows a value
// through them whether they are typed or not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <optional>
#include <utility>
#include <vector>

#include "app/test_menu.h"
#include "app/test_widgets.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "platform/ui/messages.h"

namespace {

using app::testing::clickAt;
using app::testing::press;
using app::testing::typeKeys;

// One box, or a numbered family of boxes, of a screen. `box` is the box's
// name, `field` the field it edits; either may be left out where the screen
// names only the other, and `box` "*" stands for every box of the window.
// "%1" in either is the number, from `from` to `to`.
struct Row {
  const char* item;         // the menu item, "path > caption"
  const char* within = "";  // a named container the box stands in
  const char* box = "";
  const char* field = "";
  const char* mask = "";  // "" for a box that takes what its field takes
  int from = 0, to = 0;
};

// ---- the screens ----

const char kCoarseAcceptance[] = "골재시험 > 굵은 골재 인수검사 성적서";
const char kFineAcceptance[] = "골재시험 > 잔 골 재 인수검사 성적서";
const char kCoarseGrading[] = "골재시험 > 굵은 골재입도시험";
const char kFineGrading[] = "골재시험 > 잔골재입도시험";
const char kFineBlend[] = "골재시험 > 잔골재 합성입도시험";
const char kCoarseBlend[] = "골재시험 > 골재합성입도시험";
const char kCoarseDensity[] = "골재시험 > 굵은골재 밀도 및 흡수율 시험";
const char kFineDensity[] = "골재시험 > 잔골재 밀도 및 흡수율 시험";
const char kUnitMass[] = "골재시험 > 골재 단위용적 질량시험";
const char kParticleShape[] = "골재시험 > 부순모래 입형판정 실적률";
const char kSolids[] = "골재시험 > 골재 실적률 및 모양판정 시험성적서";
const char kStandardTable[] = "배합설계 > 시방배합설계";
const char kDesignBasics[] = "배합설계 > 배합설계자료 입력";
const char kDesignFile[] = "배합설계/배합 파일 > 배합설계자료 입력(파일)";
const char kUnitWater[] = "배합설계 > 단위수량S/A입력";
const char kMixReport[] = "배합설계/배합보고서·배합비 > 배합보고서";
const char kMixReportMaterials[] = "배합설계/배합보고서·배합비 > 배합보고서(재료)";
const char kCertificate1[] = "콘크리트시험 > 압축강도 시험 성적서1";
const char kCertificate2[] = "콘크리트시험 > 압축강도 시험 성적서2";
const char kSlumpAir[] = "콘크리트시험 > 슬럼프, 공기량, 콘크리트온도";
const char kChloride[] = "콘크리트시험 > 콘크리트 염화물 실험성적서";
const char kMoistureLog[] = "생산관리 > 표면수일지";
const char kSandLog[] = "생산관리 > 잔골재 표면수 측정일지";
const char kSandCheck[] = "생산관리 > 표면수 검사";
const char kFieldMix1[] = "생산관리 > 현장배합보고서1";
const char kFieldMix2[] = "생산관리 > 현장배합2";
const char kDynamicLoad[] = "생산관리 > 동하중";
const char kWeighing[] = "생산관리 > 재료계량";
const char kProcess[] = "생산관리 > 공정관리";
const char kProduction[] = "생산관리 > 생산일보/월보";
const char kIntermediate[] = "제품검사 > 중간 검사 성적서";
const char kThreeSamples[] = "제품검사 > 제품검사 성적서(3회)";
const char kLocalInspection[] = "제품검사 > 제품검사 성적서(로컬)";
const char kXRsChart[] = "관리도 > X - RS 관리도";
const char kXRChart[] = "관리도 > Xbar - R 관리도";

// Every screen that places the mix picker: its code box takes four digits.
const char* const kMixPickers[] = {
    "골재시험 > 골재수정계수 시험성적서",
    "배합설계 > 배합근거",
    "배합설계 > 설계과정근거",
    kMixReport,
    kMixReportMaterials,
    "배합설계/배합보고서·배합비 > 배합원가",
    "배합설계/시험배합 > 단위수량 및 S/A분석",
    kProcess,
    kDynamicLoad,
    kProduction,
    kWeighing,
    kFieldMix2,
    kFieldMix1,
    "생산관리/설비검사 > 레미콘 출하 질량 검사일지",
    "생산관리/설비검사 > 레미콘 트럭 성능검사",
    "생산관리/설비검사 > 혼합성능",
    "시멘트·혼화제·물 > 혼화제 인수검사",
    "시멘트·혼화제·물 > 혼화제 인수검사 및 압축강도 시험성과표",
    "제품검사 > 제품검사 성적서",
    kThreeSamples,
    kLocalInspection,
    kIntermediate,
    "콘크리트시험 > 공시체관리대장",
    "콘크리트시험 > 공시체관리대장2",
    kSlumpAir,
    kCertificate1,
    kCertificate2,
    "콘크리트시험 > 콘크리트 물씻기 시험성적서",
    "콘크리트시험 > 콘크리트 블리딩 시험",
    "콘크리트시험 > 콘크리트 압축강도 시험성과표",
    kChloride,
    "콘크리트시험 > 휨 강도 시험 성적서",
};

// The sieve rows of a grading table: retained masses, passing percentages,
// the kind's limits and the sample mass.
void sieveRows(std::vector<Row>& out, const char* item, const char* within, int rows, const char* panMass,
               const char* limits, const char* masses = "JR%1") {
  const int sieves = rows - 1;
  out.push_back(
      {.item = item, .within = within, .box = "남은량%1", .field = masses, .mask = "99999.9", .from = 1, .to = sieves});
  out.push_back(
      {.item = item, .within = within, .box = "남은량%1", .field = masses, .mask = panMass, .from = rows, .to = rows});
  out.push_back({.item = item, .within = within, .box = "통과율%1", .mask = "999.9", .from = 1, .to = rows});
  if (limits) {
    out.push_back(
        {.item = item, .within = within, .box = "상한%1", .field = "SA%1", .mask = limits, .from = 1, .to = rows});
    out.push_back(
        {.item = item, .within = within, .box = "하한%1", .field = "HA%1", .mask = limits, .from = 1, .to = rows});
  }
  out.push_back({.item = item, .within = within, .box = "시료량", .mask = "99999.9"});
}

// The moisture of the three sands and four gravels and their 5 mm overlaps,
// as the weighing forms and the field mix report name them: box SiGk edits
// gksi, box GkSi edits sigk.
void moistureRows(std::vector<Row>& out, const char* item, const char* mask) {
  out.push_back({.item = item, .box = "S%1표면수", .field = "ps%1", .mask = mask, .from = 1, .to = 3});
  out.push_back({.item = item, .box = "G%1표면수", .field = "pg%1", .mask = mask, .from = 1, .to = 4});
  out.push_back({.item = item, .box = "S1G%1", .field = "g%1s1", .mask = mask, .from = 1, .to = 4});
  out.push_back({.item = item, .box = "S2G%1", .field = "g%1s2", .mask = mask, .from = 1, .to = 4});
  out.push_back({.item = item, .box = "S3G%1", .field = "g%1s3", .mask = mask, .from = 1, .to = 4});
  out.push_back({.item = item, .box = "G%1S1", .field = "s1g%1", .mask = mask, .from = 1, .to = 4});
  out.push_back({.item = item, .box = "G%1S2", .field = "s2g%1", .mask = mask, .from = 1, .to = 4});
  out.push_back({.item = item, .box = "G%1S3", .field = "s3g%1", .mask = mask, .from = 1, .to = 4});
}

// The cross-size panel's 31 boxes, named by the aggregate that holds the
// part first and bound to the field named the other way round.
void crossSizeRows(std::vector<Row>& out, const char* item, const char* within) {
  struct Named {
    const char* box;
    const char* field;
  };
  static const Named kBoxes[] = {
      {"s1g1", "G1S1"}, {"s1g2", "G2S1"}, {"s1g3", "G3S1"}, {"S1G4", "G4S1"}, {"s2g1", "G1S2"}, {"s2g2", "G2S2"},
      {"s2g3", "G3S2"}, {"S2G4", "G4S2"}, {"S3G1", "G1S3"}, {"S3G2", "G2S3"}, {"S3G3", "G3S3"}, {"S3G4", "G4S3"},
      {"G1S1", "S1G1"}, {"g1s2", "S2G1"}, {"G1S3", "S3G1"}, {"G2S1", "S1G2"}, {"G2S2", "S2G2"}, {"G2S3", "S3G2"},
      {"G3S1", "S1G3"}, {"G3S2", "S2G3"}, {"G3S3", "S3G3"}, {"G4S1", "S1G4"}, {"G4S2", "S2G4"}, {"G4S3", "S3G4"},
  };
  for (const Named& n : kBoxes)
    out.push_back({.item = item, .within = within, .box = n.box, .field = n.field, .mask = "9.9"});
  out.push_back(
      {.item = item, .within = within, .box = "S%1표면수", .field = "PS%1", .mask = "9.9", .from = 1, .to = 3});
  out.push_back(
      {.item = item, .within = within, .box = "G%1표면수", .field = "PG%1", .mask = "9.9", .from = 1, .to = 4});
}

std::vector<Row> specified() {
  std::vector<Row> t;
  for (const char* item : kMixPickers) t.push_back({.item = item, .box = "순번", .field = "sno", .mask = "9999"});

  // The grading panels and the grading test forms.
  sieveRows(t, kCoarseAcceptance, "ipdo1", 10, "9999.9", "999");
  sieveRows(t, kFineAcceptance, "", 8, "99999.9", "999");
  sieveRows(t, kCoarseGrading, "", 10, "9999.9", "999.9");
  sieveRows(t, kFineGrading, "", 8, "99999.9", "999.9");
  sieveRows(t, kFineBlend, "hap1", 8, "99999.9", nullptr);
  sieveRows(t, kFineBlend, "Hap11", 8, "99999.9", nullptr, "JAN%1");
  sieveRows(t, kCoarseBlend, "Golhap1", 10, "9999.9", nullptr);
  sieveRows(t, kCoarseBlend, "Golhap11", 10, "9999.9", nullptr, "JAN%1");
  // The acceptance panel's property boxes take what their fields take.
  t.push_back({.item = kCoarseAcceptance, .within = "ipdo1", .box = "절건%1", .field = "JULGUN%1", .from = 1, .to = 2});
  t.push_back({.item = kCoarseAcceptance, .within = "ipdo1", .box = "기절건", .field = "G_JGUN"});

  // The field containers the forms place.
  t.push_back({.item = kMoistureLog, .within = "관리빈도1", .box = "관리빈도", .field = "BINDO", .mask = "XXXXXXXX"});
  for (const char* item : {kMixReport, kMixReportMaterials, kLocalInspection})
    t.push_back({.item = item, .box = "염화물량", .field = "yum", .mask = "9.9999"});
  t.push_back({.item = kLocalInspection, .box = "온도", .field = "ondo", .mask = "99.9"});

  // The standard mix table and its design tables.
  for (const char* box : {"start", "시작코드", "종료코드"})
    t.push_back({.item = kStandardTable, .box = box, .mask = "99999"});
  t.push_back({.item = kStandardTable, .box = "Text%1", .mask = "99.9", .from = 1, .to = 6});
  t.push_back({.item = kStandardTable, .box = "Text9", .mask = "99.99"});

  t.push_back({.item = kDesignBasics, .box = "m_gjong%1", .field = "gjong%1", .mask = "99", .from = 1, .to = 4});
  t.push_back({.item = kDesignBasics, .box = "m_gbiju%1", .field = "gbiju%1", .mask = "9.99", .from = 1, .to = 4});
  t.push_back({.item = kDesignBasics, .box = "m_s%1pro", .field = "s%1pro", .mask = "999", .from = 1, .to = 3});
  t.push_back({.item = kDesignBasics, .box = "m_s%1biju", .field = "sbiju%1", .mask = "9.99", .from = 1, .to = 3});
  t.push_back({.item = kDesignBasics, .box = "m_sbiju", .field = "sbiju", .mask = "9.99"});
  t.push_back({.item = kDesignBasics, .box = "m_s%1fm", .field = "s%1fm", .mask = "9.99", .from = 1, .to = 3});
  t.push_back({.item = kDesignBasics, .box = "m_sfm", .field = "sfm", .mask = "9.99"});
  t.push_back({.item = kDesignBasics, .box = "m_cbij", .field = "cbij", .mask = "9.99"});
  t.push_back({.item = kDesignBasics, .box = "m_cibij2", .field = "cbij2", .mask = "9.99"});
  t.push_back({.item = kDesignBasics, .box = "M_CIBIJ3", .field = "cbij3", .mask = "9.99"});
  t.push_back({.item = kDesignBasics, .box = "m_cibij4", .field = "cbij4", .mask = "9.99"});
  t.push_back({.item = kDesignBasics, .box = "m_adq", .field = "adq", .mask = "9.99"});
  t.push_back({.item = kDesignBasics, .box = "m_adq%1", .field = "adq%1", .mask = "9.99", .from = 1, .to = 9});
  t.push_back({.item = kDesignBasics, .box = "m_mult", .field = "mult", .mask = "9.9"});
  t.push_back({.item = kDesignBasics, .box = "m_mult%1", .field = "mult%1", .mask = "9.9", .from = 1, .to = 9});
  t.push_back({.item = kDesignBasics, .box = "m_water2", .field = "water2"});
  t.push_back({.item = kDesignBasics, .box = "m_vv", .field = "vv", .mask = "9.9"});

  t.push_back({.item = kDesignFile, .field = "gjong%1", .mask = "99", .from = 1, .to = 3});
  t.push_back({.item = kDesignFile, .field = "gbiju%1", .mask = "9.99", .from = 1, .to = 3});
  t.push_back({.item = kDesignFile, .field = "s%1pro", .mask = "999", .from = 1, .to = 3});
  t.push_back({.item = kDesignFile, .field = "sbiju%1", .mask = "9.99", .from = 1, .to = 3});
  t.push_back({.item = kDesignFile, .field = "sbiju", .mask = "9.99"});
  t.push_back({.item = kDesignFile, .field = "s%1fm", .mask = "9.99", .from = 1, .to = 3});
  t.push_back({.item = kDesignFile, .field = "sfm", .mask = "9.99"});
  t.push_back({.item = kDesignFile, .field = "cbij", .mask = "9.99"});
  t.push_back({.item = kDesignFile, .field = "cbij%1", .mask = "9.99", .from = 2, .to = 3});
  t.push_back({.item = kDesignFile, .field = "vv", .mask = "9.9"});
  t.push_back({.item = kDesignFile, .field = "water2"});
  t.push_back({.item = kDesignFile, .field = "adq", .mask = "9.99"});
  t.push_back({.item = kDesignFile, .field = "adq%1", .mask = "9.99", .from = 1, .to = 3});
  t.push_back({.item = kDesignFile, .field = "mult", .mask = "9.9"});
  t.push_back({.item = kDesignFile, .field = "mult%1", .mask = "9.9", .from = 1, .to = 3});

  const std::pair<const char*, const char*> kUnitWaterRows[] = {
      {"골재%1", "99"}, {"이상%1", "99.9"}, {"미만%1", "99.9"}, {"wc%1", "99.9"}, {"fm%1", "9.99"},
      {"sa%1", "99.9"}, {"wa%1", "999.9"},  {"sl%1", "999"},    {"ar%1", "99.9"},
  };
  for (const auto& [box, mask] : kUnitWaterRows)
    t.push_back({.item = kUnitWater, .box = box, .mask = mask, .from = 1, .to = 4});
  const std::pair<const char*, const char*> kCoefficients[] = {
      {"fmsa", "9.9"},  {"slSa", "99.9"}, {"SLWA", "9.9"},  {"arsa", "9.9"},  {"arwa", "9.9"},
      {"wcsa", "9.9"},  {"sawa", "9.9"},  {"cgsa", "9.9"},  {"cgwa", "99.9"}, {"cssa", "9.9"},
      {"cswa", "99.9"}, {"wosa", "9.9"},  {"wowa", "99.9"},
  };
  for (const auto& [box, mask] : kCoefficients) t.push_back({.item = kUnitWater, .box = box, .mask = mask});

  // The series file dialogs: each box takes one character.
  for (const char* item : {"배합설계/배합 파일 > 배합이동(파일)", "배합설계/배합 파일 > 배합삭제(파일)",
                           "배합설계/배합 파일 > 배합입력(C:\\TMQ)"})
    t.push_back({.item = item, .box = "*", .mask = "X"});

  // The strength certificates.
  for (const char* item : {kCertificate1, kCertificate2}) {
    const std::pair<const char*, const char*> kFields[] = {
        {"gi_k", "999.9"}, {"gi_sl", "999"},     {"gi_sl1", "99"},    {"gi_a", "9.9"},
        {"gi_a1", "9.9"},  {"gi_y", "9.999999"}, {"sl", "999"},       {"air", "99.9"},
        {"yum", "9.9999"}, {"yunair11", "9.9"},  {"yunair12", "9.9"},
    };
    for (const auto& [field, mask] : kFields) t.push_back({.item = item, .field = field, .mask = mask});
    t.push_back({.item = item, .field = "s7%1", .mask = "999.9", .from = 1, .to = 3});
    t.push_back({.item = item, .field = "s2%1", .mask = "999.9", .from = 1, .to = 3});
  }

  // The slump, air and temperature record; the chloride test.
  const std::pair<const char*, const char*> kSlumpAirFields[] = {
      {"cno", "9999"},   {"bp", "9"},      {"time", "99:99"},      {"slisa", "999"},   {"slmi", "99"},
      {"airisa", "9.9"}, {"airmi", "9.9"}, {"yumisa", "9.999999"}, {"conisa", "99.9"}, {"conmi", "99.9"},
      {"slump", "999"},  {"air", "9.9"},   {"yum", "9.999999"},    {"ondo", "99.9"},
  };
  for (const auto& [field, mask] : kSlumpAirFields) t.push_back({.item = kSlumpAir, .field = field, .mask = mask});
  t.push_back({.item = kChloride, .box = "CI기준치", .field = "gicl", .mask = "9.9999"});

  // The surface-moisture logs and the sand check.
  t.push_back({.item = kMoistureLog, .field = "time%1", .mask = "XX:XX", .from = 1, .to = 12});
  t.push_back({.item = kMoistureLog, .field = "gtime%1", .mask = "XX:XX", .from = 1, .to = 8});
  t.push_back({.item = kMoistureLog, .field = "jtime%1", .mask = "XX:XX", .from = 1, .to = 10});
  t.push_back({.item = kSandLog, .field = "time%1", .mask = "XX:XX", .from = 1, .to = 8});
  t.push_back({.item = kSandLog, .field = "dx%1", .mask = "XX:XX", .from = 1, .to = 2});
  t.push_back({.item = kSandCheck, .field = "ss%1", .mask = "9999.99", .from = 1, .to = 4});

  // The field mix reports.
  t.push_back({.item = kFieldMix1, .box = "Embossedfield2", .field = "slug", .mask = "9.9"});
  t.push_back({.item = kFieldMix1, .box = "시방", .field = "sair", .mask = "9.9"});
  t.push_back({.item = kFieldMix1, .box = "현장", .field = "hair", .mask = "9.9"});
  t.push_back({.item = kFieldMix2, .box = "용량", .field = "m3", .mask = "9.99"});
  t.push_back({.item = kFieldMix2, .box = "Embossedfield2", .field = "slug", .mask = "9.9"});
  moistureRows(t, kFieldMix2, "9.9");

  // The weighing forms.
  for (const char* item : {kDynamicLoad, kWeighing}) {
    t.push_back({.item = item, .box = "용량", .field = "m3", .mask = "9.99"});
    t.push_back({.item = item, .box = "혼합시각", .field = "ti", .mask = "XX:XX"});
    moistureRows(t, item, "99.9");
  }
  t.push_back({.item = kDynamicLoad, .field = "use_chk", .mask = "999"});
  t.push_back({.item = kDynamicLoad, .field = "GO%1", .mask = "9999", .from = 1, .to = 4});
  t.push_back({.item = kDynamicLoad, .field = "SA%1", .mask = "9999", .from = 1, .to = 3});
  t.push_back({.item = kDynamicLoad, .field = "AE%1", .mask = "99.99", .from = 1, .to = 6});
  // The binders and waters on the dynamic load, and every weighed value on
  // the material weighing, take what their fields take.
  for (const char* field : {"CE1", "CE2", "CE3", "CE4", "WA1", "WA2"})
    t.push_back({.item = kDynamicLoad, .field = field});
  for (const char* field : {"g1", "g2", "g3", "g4", "s", "s2", "s3", "c", "fly", "c3", "w1", "w2", "ad", "ad1", "ad2",
                            "ad3", "ad4", "ad5", "c4"})
    t.push_back({.item = kWeighing, .field = field});

  // The process control report and the daily production report.
  t.push_back({.item = kProcess, .box = "슬러지", .field = "slug", .mask = "9.9"});
  crossSizeRows(t, kProcess, "");
  const struct {
    const char *box, *field, *mask;
  } kProcessTimes[] = {{"Text1", "ti1", "99:99"},     {"Text37", "ti9", "99:99"},     {"Text39", "ti13", "99:99"},
                       {"Text25", "ti5", "99:99:99"}, {"Text27", "sec1", "99:99:99"}, {"Text75", "ti21", "99:99"}};
  for (const auto& time : kProcessTimes)
    t.push_back({.item = kProcess, .within = "pf", .box = time.box, .field = time.field, .mask = time.mask});
  crossSizeRows(t, kProduction, "입도율1");

  // The product inspections.
  t.push_back({.item = kIntermediate, .box = "온도2", .field = "highon", .mask = "99.9"});
  t.push_back({.item = kIntermediate, .box = "온도22", .field = "highon2", .mask = "99.9"});
  t.push_back({.item = kIntermediate, .box = "적재총중량", .field = "juktot", .mask = "99,999.9"});
  t.push_back({.item = kIntermediate, .box = "공차중량", .field = "gong", .mask = "99,999.9"});
  t.push_back({.item = kIntermediate, .box = "공기량", .field = "air", .mask = "99.9"});
  t.push_back({.item = kThreeSamples, .box = "Embossedfield3", .field = "prd_date", .mask = "9999.99.99"});
  t.push_back({.item = kThreeSamples, .box = "Embossedfield4", .field = "hon", .mask = "999.9"});
  t.push_back({.item = kThreeSamples, .box = "공기량", .field = "air", .mask = "99.9"});
  t.push_back({.item = kThreeSamples, .box = "공기량%1", .field = "air%1", .mask = "99.9", .from = 2, .to = 3});
  t.push_back({.item = kThreeSamples, .box = "온도1", .field = "ondo", .mask = "99.9"});
  t.push_back({.item = kThreeSamples, .box = "온도%1", .field = "ondo%1", .mask = "99.9", .from = 2, .to = 3});

  // The control charts: the X-Rs coefficients have a mask, the X-R ones none.
  t.push_back({.item = kXRsChart, .box = "계수%1", .field = "gesu%1", .mask = "9.99", .from = 1, .to = 2});
  t.push_back({.item = kXRChart, .box = "계수%1", .field = "gesu%1", .from = 1, .to = 2});

  // The aggregate property forms.
  for (const char* field : {"gswt%1", "gcsw%1", "dswt%1", "cwt%1"})
    t.push_back({.item = kCoarseDensity, .field = field, .mask = "9999.9", .from = 1, .to = 2});
  t.push_back({.item = kCoarseDensity, .field = "won%1", .from = 1, .to = 2});
  const std::pair<const char*, const char*> kFineReadings[] = {{"공기시료중량%1", "gswt%1"},
                                                               {"Embossedfield%1", "dswt%1"},
                                                               {"수중철망태%1", "gcsw%1"},
                                                               {"물속철망태%1", "cwt%1"}};
  for (const auto& [box, field] : kFineReadings)
    t.push_back({.item = kFineDensity, .box = box, .field = field, .mask = "9999.9", .from = 1, .to = 2});
  t.push_back({.item = kFineDensity, .box = "물온도%1", .field = "won%1", .from = 1, .to = 2});
  for (const char* item : {kCoarseDensity, kFineDensity}) {
    const std::pair<const char*, const char*> kCriteria[] = {
        {"기준1", "gibiju"}, {"기준2", "hubiju"}, {"기준3", "gihub"}, {"기준4", "huhub"}};
    for (const auto& [box, field] : kCriteria)
      t.push_back({.item = item, .box = item == kFineDensity ? box : "", .field = field, .mask = "9.999"});
  }
  t.push_back({.item = kUnitMass, .box = "용기물%1", .field = "cwwt%1", .mask = "99.999", .from = 1, .to = 2});
  t.push_back({.item = kUnitMass, .box = "용기%1", .field = "cwt%1", .mask = "99.999", .from = 1, .to = 2});
  t.push_back({.item = kUnitMass, .box = "물온도%1", .field = "wat_on%1", .mask = "99.9", .from = 1, .to = 2});
  t.push_back({.item = kUnitMass, .box = "비중%1", .field = "biju%1", .mask = "9.99", .from = 1, .to = 2});
  t.push_back({.item = kParticleShape, .box = "물온도%1", .field = "w_on%1", .mask = "99.9", .from = 1, .to = 2});
  t.push_back({.item = kSolids, .box = "*"});
  return t;
}

// ---- looking ----

QString numbered(const char* pattern, int n) {
  const QString s = QString::fromUtf8(pattern);
  return n ? QString(s).replace(QStringLiteral("%1"), QString::number(n)) : s;
}

// One box of a row: the row, its number (0 for none) and how it is named.
struct Key {
  const Row* row;
  int n;
  QString name() const {
    const QString box = numbered(row->box, n), field = numbered(row->field, n);
    const QString within = *row->within ? QString::fromUtf8(row->within) + u'/' : QString();
    if (box == QStringLiteral("*")) return within + QStringLiteral("every box");
    if (box.isEmpty()) return within + QStringLiteral("the box of ") + field;
    return within + box + (field.isEmpty() ? QString() : QStringLiteral(" (") + field + u')');
  }
};

bool inside(const QWidget* w, const QString& name) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (p->objectName() == name) return true;
  return false;
}

QList<frame::InputBox*> boxesOf(QWidget* window, const Key& k) {
  const QString box = numbered(k.row->box, k.n), field = numbered(k.row->field, k.n);
  const QString within = QString::fromUtf8(k.row->within);
  QList<frame::InputBox*> out;
  for (frame::InputBox* b : window->findChildren<frame::InputBox*>()) {
    if (b->window() != window) continue;
    if (!within.isEmpty() && !inside(b, within)) continue;
    if (box == QStringLiteral("*")) {
      if (b->isVisibleTo(window)) out << b;
      continue;
    }
    if (!box.isEmpty() && b->objectName() != box) continue;
    if (box.isEmpty() && b->binding().field.compare(field, Qt::CaseInsensitive) != 0) continue;
    out << b;
  }
  return out;
}

// A value in a mask that draws separators, as the box shows it and as a
// person may type it without them; none for a mask without separators.
std::optional<std::pair<QString, QString>> spellings(const QString& mask) {
  static const QRegularExpression number(QStringLiteral("^9[9,]*(\\.9+)?$"));
  const bool numeric = number.match(mask).hasMatch();
  QString shown, bare;
  int d = 0;
  bool separators = false;
  for (QChar m : mask) {
    if (m == u'9' || m == u'X') {
      const QChar digit(u'1' + d++ % 9);
      shown += digit;
      bare += digit;
    } else {
      shown += m;
      const bool separator = !numeric || m == u',';
      separators = separators || separator;
      if (!separator) bare += m;
    }
  }
  if (!separators) return std::nullopt;
  return std::make_pair(shown, bare);
}

// The boxes' refusals of what was typed.
bool refusal(const QString& t) {
  return t.contains(QStringLiteral("숫자만 입력")) || t.contains(QStringLiteral("입력한 값이 너무 큽니다")) ||
         t.contains(QStringLiteral(" 형식으로 입력 하세요"));
}

struct Seen {
  QStringList masks;  // of every box found under the key
  QStringList shown;  // what typing showed that it should not have
};

class Masks {
 public:
  explicit Masks(const std::vector<Row>& rows) {
    for (const Row& r : rows)
      for (int n = r.from; n <= r.to; ++n) keys_[QString::fromUtf8(r.item)] << Key{&r, n};
  }
  QStringList items() const { return keys_.keys(); }

  // The boxes of one window of `item`, looked at while it is up.
  void look(const QString& item, QWidget* window, QList<ui::Message>& told) {
    showDocument(window);
    for (const Key& k : keys_.value(item)) {
      Seen& s = seen_[id(item, k)];
      for (frame::InputBox* b : boxesOf(window, k)) {
        s.masks << b->mask();
        if (b->mask() == QString::fromUtf8(k.row->mask)) typeSpellings(b, told, s);
      }
    }
  }

  // "screen | box: what is wrong" for every key of the table.
  QStringList faults(const QSet<QString>& opened) const {
    QStringList out;
    for (auto it = keys_.begin(); it != keys_.end(); ++it) {
      if (!opened.contains(it.key())) {
        out << it.key() + QStringLiteral(": the menu has no such screen, or it opened no window with boxes");
        continue;
      }
      for (const Key& k : it.value()) {
        const Seen s = seen_.value(id(it.key(), k));
        const QString where = it.key() + QStringLiteral(" | ") + k.name();
        const QString want = QString::fromUtf8(k.row->mask);
        if (s.masks.isEmpty()) out << where + QStringLiteral(": no such box; specified mask \"%1\"").arg(want);
        for (const QString& m : s.masks)
          if (m != want) out << where + QStringLiteral(": specified mask \"%1\", actual \"%2\"").arg(want, m);
        for (const QString& f : s.shown) out << where + QStringLiteral(": ") + f;
      }
    }
    return out;
  }
  int typed() const { return typed_; }
  int keys() const {
    int n = 0;
    for (const auto& list : keys_) n += int(list.size());
    return n;
  }

 private:
  static QString id(const QString& item, const Key& k) {
    return item + u'\x1f' + QString::number(quintptr(k.row)) + u'\x1f' + QString::number(k.n);
  }

  // A document on screen, so that what is typed has a field to go to.
  static void showDocument(QWidget* window) {
    auto* form = qobject_cast<frame::BaseForm*>(window);
    if (!form || !form->tableOrNull() || !form->table().eof()) return;
    if (auto* bar = form->findChild<frame::ButtonBar*>())
      if (QPushButton* add = bar->button(QStringLiteral("작업")); add && add->isVisibleTo(form) && add->isEnabled()) {
        add->click();
        QApplication::processEvents();
      }
  }

  // Both spellings of a value, typed as a person types them, come back
  // through the mask with its separators.
  void typeSpellings(frame::InputBox* b, QList<ui::Message>& told, Seen& s) {
    const auto values = spellings(b->mask());
    if (!values || !b->isVisible() || !b->isEnabled() || b->isReadOnly()) return;
    QPointer<frame::InputBox> p(b);
    for (const QString& keys : {values->first, values->second}) {
      if (!p || !p->isVisible()) return;
      const qsizetype from = told.size();
      clickAt(p);
      press(Qt::Key_A, Qt::ControlModifier);
      typeKeys(keys);
      press(Qt::Key_Tab);
      if (!p) return;
      ++typed_;
      // The form's own messages on leaving (a recalculation's) are its own;
      // a refusal is the box's.
      for (qsizetype i = from; i < told.size(); ++i)
        if (refusal(told[i].text))
          s.shown << QStringLiteral("\"%1\" typed is refused: \"%2\"").arg(keys, told[i].text.simplified());
      if (p->text() != values->first)
        s.shown << QStringLiteral("\"%1\" typed shows \"%2\", not \"%3\" through the mask %4")
                       .arg(keys, p->text(), values->first, p->mask());
    }
  }

  QMap<QString, QList<Key>> keys_;
  QMap<QString, Seen> seen_;
  int typed_ = 0;  // values typed through the masks with separators
};

TEST(BoxMasksA, EveryBoxCarriesTheMaskItsScreenIsBuiltWith) {
  const std::vector<Row> rows = specified();
  Masks masks(rows);
  app::testing::MenuPlant program;
  QSet<QString> opened;
  const QStringList wanted = masks.items();
  for (const auto& [where, entry] : app::testing::sweptItems(program.main.menuBar())) {
    if (!wanted.contains(where)) continue;
    QList<ui::Message> told;
    ui::ScriptedAnswers answers(app::testing::notingAnswers(told));
    auto worth = [](QWidget* w) { return !w->findChildren<frame::InputBox*>().isEmpty(); };
    const int windows = app::testing::sweepEntry(entry, &program.main, worth, [&](QWidget* w) {
      app::testing::activate(w);
      masks.look(where, w, told);
    });
    if (windows) opened.insert(where);
  }
  program.finish();
  // Where only some items of the menu were asked for, only those are judged.
  const bool narrowed = qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY");
  for (const QString& f : masks.faults(opened))
    if (!narrowed || opened.contains(f.section(QStringLiteral(" | "), 0, 0))) ADD_FAILURE() << f.toStdString();
  std::printf("box masks: %d boxes of %d screens, %d values typed through a mask's separators\n", masks.keys(),
              int(wanted.size()), masks.typed());
}

}  // namespace
