// Writes a data folder for the print runs of the plant equipment checks:
// MISUNG, MTRUCK, RECONJU and JUNG documents whose results are known, and a
// document of the older static-load pages (jung1, jung2) in the workstation's table.
//   kvqc_equipment_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <cmath>
#include <cstdio>

#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

using Values = QList<QPair<QString, QVariant>>;

std::unique_ptr<xb::DbfTable> open(const QString& data, const char* name) {
  return xb::DbfTable::open(schema::tablePath(data, schema::table(QString::fromLatin1(name))), xb::OpenMode::Exclusive);
}

void set(xb::Store& t, xb::Row& r, const QString& field, const QVariant& v) {
  const int i = t.fieldIndex(field);
  if (i < 0) throw std::runtime_error(("no field " + field).toStdString());
  r.values[i] = v;
}

void add(xb::Store& t, const QString& docuno, const Values& values) {
  xb::Row r = t.blankRow();
  set(t, r, "DOCUNO", docuno);
  for (const auto& [field, value] : values) set(t, r, field, value);
  t.append(r);
}

Values header() {
  return {{"TDATE", QDate(2026, 12, 21)}, {"NAP_CODE", "0001"}, {"NAP", "한빛건설 현장"},
          {"M_CODE", "0001"},             {"MAN", "김철수"},    {"TYPE", "25-24-150"}};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvqc_equipment_fixture DIR\n");
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  try {
    const schema::CreateReport rep = schema::createDataFolder(data);
    if (rep.refused()) {
      std::fprintf(stderr, "kvqc_equipment_fixture: %s already holds a data folder\n", argv[1]);
      return 1;
    }
    // 01 the worked example, passing; 02 the first sample alone, failing.
    {
      auto t = open(data, "MISUNG");
      add(*t, "2026122101",
          header() + Values{{"V1", 7.0}, {"V2", 7.0}, {"A1", 4.5}, {"A2", 4.8}, {"C1", 16.5}, {"C2", 16.4},
                            {"B1", 6.2}, {"B2", 6.0}, {"S", 2.65}, {"BP", 1}, {"MIXTYPE", "강제2축"}});
      add(*t, "2026122102", header() + Values{{"V1", 7.0}, {"A1", 4.5}, {"C1", 16.5}, {"B1", 6.2}, {"S", 2.65}});
    }
    // 01 nineteen trucks, the last added after document 02 was begun; 02 two.
    {
      auto t = open(data, "MTRUCK");
      // The difference and verdict as each row's recalculation stored them.
      auto truck = [&](const char* docuno, int n, double s1, double s2) {
        const int d = int(std::abs(s1 - s2));
        const QString pan = d > 30 ? QString::fromUtf8("불  합  격") : QString::fromUtf8("합      격");
        add(*t, QString::fromLatin1(docuno),
            header() + Values{{"T", QString("차%1").arg(n, 4, 10, QLatin1Char('0'))}, {"S1", s1}, {"S2", s2},
                              {"OCH", QString::number(d).rightJustified(4)}, {"PAN", pan}});
      };
      for (int n = 1; n <= 18; ++n) truck("2026122101", n, 150, n == 2 ? 119 : 120 + n % 5);
      truck("2026122102", 101, 100, 140);
      truck("2026122101", 19, 180, 0);
      truck("2026122102", 102, 0, 0);
    }
    {
      auto t = open(data, "RECONJU");
      add(*t, "2026122101",
          header() + Values{{"CNO", "7788"},    {"CNO1", "9911"},    {"GUK", 0.5},  {"GUK1", 6.0}, {"YONG", 2300.0},
                            {"JUKTOT", 1800.0}, {"GONG", 600.0},     {"JUKTOT1", 27000.0}, {"GONG1", 13199.0},
                            {"TI", "10:30"}});
    }
    {
      auto t = open(data, "JUNG");
      add(*t, "2026122101",
          {{"TDATE", QDate(2026, 12, 21)}, {"MAN", "김철수"}, {"SG11", 500.0}, {"G11", 510.0}, {"GIG1", 2.0},
           {"SG12", 500.0}, {"G12", 510.05}, {"SS31", 100.0}, {"S31", 87.66}, {"GIS3", 12.32},
           {"SW11", 1000.0}, {"W11", 1010.0}, {"GIW1", 1.0}, {"SA61", 1.0}, {"A61", 1001.0}, {"GIA6", 5.0},
           // (2005.1 - 2000) / 2000 x 100 lies on its half: 0.26 over 0.25.
           {"SG21", 2000.0}, {"G21", 2005.1}, {"GIG2", 0.25}});
    }
    {
      // The older pages keep their documents in the workstation's own table,
      // beside the data folder (LKVQC, as the print checks lay them out).
      const QString ws = QDir(data).absoluteFilePath(QStringLiteral("../LKVQC"));
      if (QDir(ws).exists()) {
        auto t = xb::DbfTable::open(schema::ensureWorkstationTable(ws, QStringLiteral("JUNG")), xb::OpenMode::Exclusive);
        add(*t, "2026122201",
            {{"TDATE", QDate(2026, 12, 22)}, {"MAN", "김철수"}, {"SC11", 500.0}, {"C11", 505.0}, {"GIC1", 2.0},
             {"SC12", 500.0}, {"C12", 520.0}, {"SW11", 1000.0}, {"W11", 1010.0}, {"GIW1", 1.0},
             // the second page's scales
             {"SA21", 100.0}, {"A21", 101.0}, {"GIA2", 0.5}, {"SS31", 100.0}, {"S31", 100.5}, {"GIS3", 1.0}});
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvqc_equipment_fixture: %s\n", e.what());
    return 1;
  }
  return 0;
}
