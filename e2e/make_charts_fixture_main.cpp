// Writes a data folder for the print runs of the chart data sheets: product
// inspections over two months in RCHK and one X-Rs and one X-R chart
// document for March, strength by design strength.
//   kvqc_charts_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "e2e/fixture.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

using namespace e2e::fixture;
using Values = QList<QPair<QString, QVariant>>;

Values chart(const QString& docuno) {
  return {{"DOCUNO", docuno}, {"TDATE", QDate(2026, 4, 1)}, {"GG1", QDate(2026, 3, 1)}, {"GG2", QDate(2026, 3, 31)},
          {"GY", "2"},        {"NNUM1", 4},                 {"NNUM2", 7},               {"MAN", "김철수"},
          {"GESU1", 2.66},    {"GESU2", 3.27}, {"LL", 21.0}};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvqc_charts_fixture DIR\n");
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  try {
    const schema::CreateReport rep = schema::createDataFolder(data);
    if (rep.refused()) {
      std::fprintf(stderr, "kvqc_charts_fixture: %s already holds a data folder\n", argv[1]);
      return 1;
    }
    auto rchk = open(data, "RCHK");
    // sampled in February and March; the 28-day dates run to April
    struct In {
      const char* docuno;
      const char* type;
      const char* normal;  // the X-Rs pull's designation
      QDate cdate, date28;
      double a, b, c;
    } rows[] = {
        {"2026020101", "25-21-120", "25-  21-120", {2026, 2, 1}, {2026, 3, 1}, 23.1, 24.0, 0},
        {"2026020201", "25-24- 15", "25-  24-150", {2026, 2, 28}, {2026, 3, 28}, 25.2, 24.8, 26.0},
        {"2026030301", "25-27-150", "25-  27-150", {2026, 3, 3}, {2026, 3, 31}, 28.4, 29.0, 27.6},
        {"2026030401", "25-24-150", "25-  24-150", {2026, 3, 4}, {2026, 4, 1}, 30.0, 31.0, 32.0},
        {"2026033101", "25-21-150", "25-  21-150", {2026, 3, 31}, {2026, 4, 28}, 22.2, 22.8, 23.4},
        {"2026040101", "25-21-150", "25-  21-150", {2026, 4, 1}, {2026, 4, 29}, 99.1, 99.2, 99.3},
    };
    auto xbar = open(data, "XBAR");
    auto xbar1 = open(data, "XBAR1");
    for (const In& r : rows) {
      const Values values{{"TYPE", r.type}, {"CDATE", r.cdate}, {"DATE28", r.date28},
                          {"S281", r.a},    {"S282", r.b},      {"S283", r.c}};
      appendRow(*rchk, Values{{"DOCUNO", r.docuno}} + values);
      // the rows the two pulls of March made, before their preparation
      appendRow(*xbar, Values{{"DOCUNO", "2026040101"}, {"TDATE", r.date28}, {"G", r.normal}} + values);
      appendRow(*xbar1, Values{{"DOCUNO", "2026040102"}, {"TDATE", r.cdate}, {"G", r.type}} + values);
    }
    appendRow(*open(data, "XRSCHART"), chart("2026040101"));
    appendRow(*open(data, "XRSCHART1"), chart("2026040102"));
    // 40 subgroups of March: two chart pages; means 24, 25, 26, 27 in turn,
    // each subgroup spread by 1 either way.
    Values xr = chart("2026040104");
    for (auto& [f, v] : xr)
      if (f == "GESU1") v = 1.02;
      else if (f == "GESU2") v = 2.57;
    appendRow(*open(data, "XRSCHART"), chart("2026040103"));
    appendRow(*open(data, "XRSCHART1"), xr);
    for (int i = 0; i < 40; ++i) {
      const double m = 24 + i % 4;
      const Values values{{"TDATE", QDate(2026, 3, 1 + i % 28)}, {"G", "25-  24-150"}, {"TYPE", "25-24-150"},
                          {"S281", m}, {"S282", m + 1}, {"S283", m - 1}};
      appendRow(*xbar, Values{{"DOCUNO", "2026040103"}} + values);
      appendRow(*xbar1, Values{{"DOCUNO", "2026040104"}} + values);
    }
    // A document of rows the chart workbench generated: every page says so.
    appendRow(*open(data, "XRSCHART"), chart("2026040105"));
    appendRow(*open(data, "XRSCHART1"), xr.isEmpty() ? chart("2026040105") : [&] {
      Values v = xr;
      for (auto& [f, x] : v)
        if (f == "DOCUNO") x = QStringLiteral("2026040105");
      return v;
    }());
    for (int i = 0; i < 8; ++i) {
      const double m = 25 + i % 3;
      const Values values{{"TDATE", QDate(2026, 3, 1)}, {"G", "25-  24-150"}, {"TYPE", "25-24-150"},
                          {"S281", m}, {"S282", m + 0.5}, {"S283", m - 0.5}, {"GENERATED", true}};
      appendRow(*xbar, Values{{"DOCUNO", "2026040105"}} + values);
      appendRow(*xbar1, Values{{"DOCUNO", "2026040105"}} + values);
    }
    // A fineness-modulus chart by aggregate: its values keep two decimals.
    Values fm = chart("2026040106");
    for (auto& [f, v] : fm)
      if (f == "NNUM1") v = 3;
      else if (f == "NNUM2") v = 3;
      else if (f == "GY") v = QStringLiteral("25");
      else if (f == "GESU1") v = 1.02;
      else if (f == "GESU2") v = 2.57;
      else if (f == "LL") v = 2.3;
    fm << QPair<QString, QVariant>{"UL", 3.1};
    appendRow(*open(data, "XRSCHART1"), fm);
    for (int i = 0; i < 4; ++i) {
      const double m = 2.84 + 0.02 * i;
      appendRow(*xbar1, Values{{"DOCUNO", "2026040106"}, {"TDATE", QDate(2026, 3, 2 + i)}, {"G", "25-24-150"},
                               {"TYPE", "25-24-150"}, {"FM1", m - 0.01}, {"FM2", m + 0.01}, {"FM3", m}});
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvqc_charts_fixture: %s\n", e.what());
    return 1;
  }
  return 0;
}
