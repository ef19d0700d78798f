// Writes a data folder for the print runs of the older sand moisture log
// (PYO) and the sand moisture check (PYOCHK). Only readings and masses are
// written; the print run recalculates each document before it prints it.
//   kvqc_sandlog_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

using Values = QList<QPair<QString, QVariant>>;

void append(const QString& data, const QString& table, const Values& values) {
  auto t = xb::DbfTable::open(schema::tablePath(data, schema::table(table)), xb::OpenMode::Exclusive);
  xb::Row r = t->blankRow();
  for (const auto& [field, v] : values) {
    const int i = t->fieldIndex(field);
    if (i < 0) throw std::runtime_error(("no field " + field).toStdString());
    r.values[i] = v;
  }
  t->append(r);
}

Values reading(int n, const char* time, double a, double b, double c) {
  const QString k = QString::number(n);
  return {{"TIME" + k, time}, {"AX" + k, a}, {"BX" + k, b}, {"CX" + k, c}};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvqc_sandlog_fixture DIR\n");
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  try {
    const schema::CreateReport rep = schema::createDataFolder(data);
    if (rep.refused()) {
      std::fprintf(stderr, "kvqc_sandlog_fixture: %s already holds a data folder\n", argv[1]);
      return 1;
    }
    const Values header{{"MAN", "김철수"}, {"SANJI", "제1야적장"}, {"NAP", "한강골재"}, {"AGG", "부순모래"}};
    // The worked pair in S1, a second pair in S2, the meter of both halves of the day.
    append(data, "PYO",
           header + Values{{"DOCUNO", "2026031601"}, {"TDATE", QDate(2026, 3, 16)}, {"GS1", 2.60}, {"GS2", 2.65},
                           {"GS3", 2.7}, {"EX1", 3.40}, {"EX2", 3.10}, {"EX3", -1.00}, {"EX4", -2.00},
                           {"DX1", "09:00"}, {"DX2", "14:00"}, {"BIGO", "1호기 오전 측정"}} +
               reading(1, "08:00", 700.0, 500.0, 1000.0) + reading(2, "08:10", 700.0, 500.0, 998.8) +
               reading(3, "10:00", 650.0, 450.0, 916.5) + reading(4, "10:10", 650.0, 450.0, 916.0));
    append(data, "PYO",
           header + Values{{"DOCUNO", "2026031701"}, {"TDATE", QDate(2026, 3, 17)}, {"GS1", 2.60}} +
               reading(1, "08:00", 700.0, 500.0, 1000.0));
    append(data, "PYOCHK",
           header + Values{{"DOCUNO", "2026031501"}, {"TDATE", QDate(2026, 3, 15)}, {"SS1", 512.3}, {"SS2", 530.25},
                           {"SS3", 548.1}, {"SS4", 566.0}});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvqc_sandlog_fixture: %s\n", e.what());
    return 1;
  }
  return 0;
}
