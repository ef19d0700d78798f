// Writes a data folder for the print runs of the cement and mortar sheets:
// master lists and CEREPORT / CMPT / GOROCMNT / BUNMAL documents whose
// results are known.
//   kvqc_binder_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "e2e/fixture.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

using namespace e2e::fixture;

// The test-record header of the full-header sheets.
Values header(const char* agg) {
  return {{"TDATE", QDate(2026, 12, 21)}, {"CDATE", QDate(2026, 12, 20)}, {"NDATE", QDate(2026, 12, 18)},
          {"NDATE1", QDate(2026, 12, 19)}, {"TNO", "C-2612-03"},          {"LOT", "500t"},
          {"NAP_CODE", "0001"},           {"NAP", "동해시멘트"},          {"M_CODE", "0001"},
          {"MAN", "김철수"},              {"C_CODE", "0002"},             {"CMAN", "이영희"},
          {"H_CODE", "0003"},             {"HMAN", "박민수"},             {"SA_CODE", "0001"},
          {"SANJI", "시멘트 사일로 1"},   {"J_CODE", "0001"},             {"AGG", QString::fromUtf8(agg)},
          {"CHAE", "삼척공장"}};
}

// Specimen texts of one age.
Values specimens(const char* stem, const char* a, const char* b, const char* c) {
  const QString s = QString::fromLatin1(stem);
  return {{s + "1", a}, {s + "2", b}, {s + "3", c}};
}

}  // namespace

int main(int argc, char** argv) {
  return runFixture(argc, argv, "kvqc_binder_fixture", [](const QString& data) {
    code(*open(data, "GORAE"), "GONAME", {"동해시멘트"});
    code(*open(data, "MAN"), "NAME", {"김철수", "이영희", "박민수"});
    code(*open(data, "SANJI"), "NAME", {"시멘트 사일로 1"});
    code(*open(data, "JONG"), "NAME", {"보통 포틀랜드 시멘트", "고로 슬래그 시멘트"});

    // 01 Portland, every item passing; 02 slag cement: a 3-day mean of 10.0
    // passes; 03 no chemistry and a specific surface below its limit: the
    // failed item fails the document.
    const Values strengths = specimens("STR3", "12.0", "12.5", "13.0") + specimens("STR7", "23.0", "23.4", "23.2") +
                             specimens("STR28", "44.0", "45.0", "46.0");
    const Values times{{"CHO", "150"}, {"JONG", "04:30"}, {"BIPYO", "3350"}, {"OT", "0.05"}, {"GUBUN", 1}, {"WT", "500"}};
    const Values chemistry{{"M", 2.8}, {"C", 3.5}, {"A", 1.2}, {"K", 1.9}};
    appendDocuments(*open(data, "CEREPORT"),
              {{"2026122101", header("보통 포틀랜드 시멘트") + times + strengths + chemistry},
               {"2026122102", header("고로 슬래그 시멘트") + times + specimens("STR3", "10.0", "10.0", "10.0") +
                                  specimens("STR7", "18.0", "18.0", "18.0") + specimens("STR28", "43.0", "43.0", "43.0") +
                                  Values{{"M", 5.5}, {"C", 3.9}, {"A", 0.8}, {"K", 2.1}}},
               {"2026122103", header("보통 포틀랜드 시멘트") + times + strengths + Values{{"BIPYO", "2500"}}}});

    // The loads of the worked examples; cast 18 April 2005 and 30 December 2004.
    const Values loads{{"H1", 0.0},     {"H2", 0.0},     {"H3", 75000.0}, {"H4", 62500.0}, {"H5", 50000.0},
                       {"H6", 50000.0}, {"H7", 61240.0}, {"H8", 0.0},     {"H9", 0.0}};
    const Values who{{"JONG", "보통 포틀랜드"}, {"HU", 180}, {"TNO", "C-2612-03"}, {"MAN", "김철수"},
                     {"M_CODE", "0001"},       {"NAP", "동해시멘트"}, {"B1", "파손"}};
    appendDocuments(*open(data, "CMPT"), {{"2026122101", who + loads + Values{{"TDATE", QDate(2005, 4, 18)}}},
                                    {"2026122102", who + loads + Values{{"TDATE", QDate(2004, 12, 30)}}}});

    // 01 kind 3 passing everything; 02 kind 1: the same readings fail its
    // 7-day limit and its SO3 limit.
    const Values slag = Values{{"CHO", "180"}, {"JONG", "05:00"}} + specimens("STR3", "6.0", "6.2", "6.4") +
                        specimens("STR7", "12.0", "12.0", "12.0") + specimens("STR28", "30.0", "31.0", "32.0") +
                        Values{{"BIPYO", "3400"}, {"OT", "0.02"},  {"SUWA7", 60.0}, {"SUWA28", 72.0},
                               {"MOLTAL", 8.0},   {"M", 4.0},      {"C", 4.2},      {"K", 1.5},
                               {"HN", 1.0},       {"VGORO", 45.0}, {"WT", "300"}};
    appendDocuments(*open(data, "GOROCMNT"), {{"2026122101", header("고로 슬래그 시멘트") + slag + Values{{"GORO", 3}}},
                                        {"2026122102", header("고로 슬래그 시멘트") + slag + Values{{"GORO", 1}}}});

    // 01 the worked calibration and test; 02 volumes exactly 0.0050 apart,
    // which passes (binary subtraction gives 0.0050000000000003); 03 0.0060.
    const Values samples{{"S_MIL1", 13.53}, {"PMIL", 3.15},     {"SMIL", 3.15},      {"PGIGON", 0.5},
                         {"SGIGON", 0.53},  {"PNAK", 45.0},     {"SNAK", 52.0},      {"PJUM", 0.0001808},
                         {"SJUM", 0.000182}, {"PPYO", 3380.0},  {"GESU", 0.9},       {"SI_ZIL", 2.85},
                         {"ON1", 20.5},     {"ON2", 21.0}};
    appendDocuments(*open(data, "BUNMAL"),
              {{"2026122101", header("보통 포틀랜드 시멘트") + samples +
                                  Values{{"CELL1", 50.0}, {"CELL2", 50.1}, {"SU1", 130.0}, {"SU2", 130.15},
                                         {"CIME1", 52.8}, {"CIME2", 52.9}, {"SCIME1", 82.1}, {"SCIME2", 82.19}}},
               {"2026122102", header("보통 포틀랜드 시멘트") + samples +
                                  Values{{"S_MIL1", 10.0}, {"SU1", 37.03}, {"SU2", 37.08}}},
               {"2026122103", header("보통 포틀랜드 시멘트") + samples +
                                  Values{{"S_MIL1", 10.0}, {"SU1", 37.03}, {"SU2", 37.09}}}});
  });
}
