// Writes a data folder for the print runs of the fly ash and slag powder
// tests: master lists and FLYAS / SLAG1 / SLAG / GANG documents whose
// results are known.
//   kvqc_ash_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "e2e/fixture.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

using namespace e2e::fixture;

Values header(const char* agg) {
  return {{"TDATE", QDate(2026, 12, 21)}, {"CDATE", QDate(2026, 12, 20)}, {"NDATE", QDate(2026, 12, 18)},
          {"NDATE1", QDate(2026, 12, 19)}, {"TNO", "F-2612-03"},          {"LOT", "300t"},
          {"NAP_CODE", "0001"},           {"NAP", "서해에너지"},          {"M_CODE", "0001"},
          {"MAN", "김철수"},              {"C_CODE", "0002"},             {"CMAN", "이영희"},
          {"H_CODE", "0003"},             {"HMAN", "박민수"},             {"SA_CODE", "0001"},
          {"SANJI", "분체 사일로 2"},     {"J_CODE", "0001"},             {"AGG", QString::fromUtf8(agg)},
          {"CHAE", "당진화력"}};
}

// Readings of SLAG1 item `item`, three repetitions.
Values readings(int item, const char* a, const char* b, const char* c) {
  auto f = [item](int r) { return QString("S%1%2").arg(item).arg(r); };
  return {{f(1), a}, {f(2), b}, {f(3), c}};
}
Values repetitions(const char* stem, double a, double b, double c) {
  const QString s = QString::fromLatin1(stem);
  return {{s + "1", a}, {s + "2", b}, {s + "3", c}};
}

// A work sheet row as its recalculation stored it.
Values gangRow(double c, double gi1, double f, double gi2) {
  const double d = 30.0 - c, g = 1.0 - f;
  return header("플라이애시 2종") + Values{{"WEI1", 30.0},  {"CWEI1", c},   {"HWEI1", d},
                                          {"SUB1", qRound(d / 30.0 * 10000) / 100.0}, {"GI1", gi1},
                                          {"GWEI1", 1.0},   {"BWEI1", f},   {"GHWEI1", g},
                                          {"GANG1", qRound(g * 10000) / 100.0}, {"GI2", gi2}};
}

}  // namespace

int main(int argc, char** argv) {
  return runFixture(argc, argv, "kvqc_ash_fixture", [](const QString& data) {
    code(*open(data, "GORAE"), "GONAME", {"서해에너지"});
    code(*open(data, "MAN"), "NAME", {"김철수", "이영희", "박민수"});
    code(*open(data, "SANJI"), "NAME", {"분체 사일로 2"});
    code(*open(data, "JONG"), "NAME", {"플라이애시 2종"});

    // 01 kind 1, every item passing; 02 kind 2 with the limits met exactly
    // and silica failing; 03 no kind: header and determinations only.
    appendDocuments(*open(data, "FLYAS"),
              {{"2026122101", header("플라이애시 1종") +
                                  Values{{"GUBUN", 1},      {"BIJ1", 2.21},   {"BIJ2", 2.24},   {"BUN1", 8.0},
                                         {"BUN2", 9.0},     {"BUN3", 4600.0}, {"BUN4", 4700.0}, {"DANWI1", 106.0},
                                         {"STR1", 92.0},    {"STR2", 94.0},   {"STR3", 101.0},  {"ISAN1", 50.0},
                                         {"ISAN2", 52.0},   {"SUB1", 0.2},    {"SUB2", 0.3},    {"KANG1", 2.5},
                                         {"KANG2", 2.6}}},
               {"2026122102", header("플라이애시 2종") +
                                  Values{{"GUBUN", 2},      {"BIJ1", 1.95},   {"BIJ2", 1.94},   {"BUN1", 10.0},
                                         {"BUN2", 10.1},    {"BUN3", 3000.0}, {"DANWI1", 95.0}, {"STR1", 85.0},
                                         {"STR3", 90.0},    {"ISAN2", 60.0},  {"SUB1", 1.0},    {"KANG1", 3.0},
                                         {"KANG2", 3.1}}},
               {"2026122103", header("플라이애시 2종") + Values{{"GUBUN", 0}, {"BIJ1", 2.2}, {"KANG1", 4.4}}}});

    // 01 kind 1: density exactly 2.80, loss 2.5, flow 95; 02 a stored kind
    // 0 judged as kind 1: a 7-day index of 70 and a loss of 3.5 fail.
    appendDocuments(*open(data, "SLAG1"),
              {{"2026122101", header("고로슬래그 미분말 3종") + Values{{"GUBUN", 1}} + readings(1, "56", "", "") +
                                  readings(2, "0.4", "", "") + readings(3, "20.4", "", "") +
                                  readings(4, "30.0", "", "") + readings(5, "28.8", "", "") +
                                  readings(10, "100", "", "") + readings(11, "95", "", "") +
                                  readings(12, "1.0", "1.0", "1.0") + readings(13, "0.025", "0.025", "0.025")},
               {"2026122102", header("고로슬래그 미분말 3종") + Values{{"GUBUN", 0}} + readings(4, "30.0", "", "") +
                                  readings(5, "21.0", "", "") + readings(12, "1.0", "", "") +
                                  readings(13, "0.035", "", "")}});

    // 01 kind 1: density of two 2.80 passes, 8000 passes, 94.6 shown 95
    // fails; 02 kind 3: 2800 passes, density over three and 0.0201 fail.
    appendDocuments(*open(data, "SLAG"),
              {{"2026122101", header("고로슬래그 미분말 1종") + Values{{"GUBUN", 1}} + repetitions("BIJ", 2.9, 2.7, 0) +
                                  repetitions("PYOM", 8000, 0, 0) + repetitions("ST7", 94.6, 0, 0) +
                                  repetitions("ST28", 110, 0, 0) + repetitions("ST91", 110, 0, 0) +
                                  repetitions("FLOW", 98, 0, 0) + repetitions("YUM", 0.02, 0, 0)},
               {"2026122102", header("고로슬래그 미분말 3종") + Values{{"GUBUN", 3}} + repetitions("BIJ", 2.9, 0, 2.9) +
                                  repetitions("PYOM", 2800, 0, 0) + repetitions("ST7", 60, 0, 0) +
                                  repetitions("ST28", 80, 0, 0) + repetitions("ST91", 100, 0, 0) +
                                  repetitions("FLOW", 96, 0, 0) + repetitions("YUM", 0.0201, 0, 0)}});

    // 01: fourteen rows, then 02 of three, then a fifteenth row of 01 added
    // later at the end of the table: 01 prints on two pages, once.
    QList<QPair<QString, Values>> rows;
    for (int i = 0; i < 14; ++i) rows << qMakePair(QStringLiteral("2026122101"), i == 1 ? gangRow(29.69, 1.0, 0.965, 3.0) : gangRow(29.70, 1.0, 0.965, 5.0));
    for (int i = 0; i < 3; ++i) rows << qMakePair(QStringLiteral("2026122102"), gangRow(29.70, 1.0, 0.965, 3.5));
    rows << qMakePair(QStringLiteral("2026122101"), gangRow(29.40, 2.0, 0.980, 5.0));
    appendDocuments(*open(data, "GANG"), rows);
  });
}
