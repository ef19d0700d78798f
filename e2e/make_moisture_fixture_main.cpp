// Writes a data folder for the print run of the daily surface moisture log:
// two logs whose results are known (the SSD basis, then the wet basis with a
// slot timed 00:30 that the recalculation clears). Only readings are
// written; the print run recalculates each log before it prints it.
//   kvqc_moisture_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

using Values = QList<QPair<QString, QVariant>>;

// The field name is resolved against this table and the value stored at the index found, so r must
// be a row of t. A name the table lacks throws, and main turns that into exit status 1 before the
// incomplete row is appended.
void set(xb::Store& t, xb::Row& r, const QString& field, const QVariant& v) {
  const int i = t.fieldIndex(field);
  if (i < 0) throw std::runtime_error(("no field " + field).toStdString());
  r.values[i] = v;
}

// The slot number n is the suffix of all five field names: n = 5 fills TIME5, BX5, CX5, DX5 and
// BI5.
Values sand(int n, const char* time, double b, double c, double w, double rho) {
  const QString k = QString::number(n);
  return {{"TIME" + k, time}, {"BX" + k, b}, {"CX" + k, c}, {"DX" + k, w}, {"BI" + k, rho}};
}
// This group has one figure fewer than sand, so rho lands in GDX here, while in sand DX takes w
// and rho goes to BI.
Values gravel(int n, const char* time, double m, double mw, double rho) {
  const QString k = QString::number(n);
  return {{"GTIME" + k, time}, {"GBX" + k, m}, {"GCX" + k, mw}, {"GDX" + k, rho}};
}
Values overlap(int n, const char* time, double q, double r) {
  const QString k = QString::number(n);
  return {{"JTIME" + k, time}, {"JAX" + k, q}, {"JBX" + k, r}};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvqc_moisture_fixture DIR\n");
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  try {
    // This must come before the open below, which needs the PYO1 table to exist. A refused folder
    // ends the run before a row is appended.
    const schema::CreateReport rep = schema::createDataFolder(data);
    if (rep.refused()) {
      std::fprintf(stderr, "kvqc_moisture_fixture: %s already holds a data folder\n", argv[1]);
      return 1;
    }
    auto t = xb::DbfTable::open(schema::tablePath(data, schema::table(QStringLiteral("PYO1"))), xb::OpenMode::Exclusive);
    // The first log fills slots 1 and 5 of its three groups and leaves those between blank. The
    // second has no overlap readings and repeats the first log's slot 1 of sand and gravel.
    const QList<QPair<QString, Values>> logs{
        {"2026031501",
         Values{{"TDATE", QDate(2026, 3, 15)}, {"HON", 1}, {"BIGO", "1호기 08시 측정"}} +
             sand(1, "08:00", 500.0, 700.0, 993.0, 2.60) + sand(5, "09:00", 413.0, 650.3, 892.3, 2.60) +
             gravel(1, "08:00", 990.0, 600.0, 2.60) + gravel(5, "10:00", 829.6, 501.5, 2.55) +
             overlap(1, "08:00", 20.0, 480.0) + overlap(5, "08:30", 150.0, 4850.0)},
        {"2026031601", Values{{"TDATE", QDate(2026, 3, 16)}, {"HON", 2}} + sand(1, "08:00", 500.0, 700.0, 993.0, 2.60) +
                           sand(2, "00:30", 410.0, 650.0, 880.0, 2.60) + gravel(1, "08:00", 990.0, 600.0, 2.60)},
    };
    for (const auto& [docuno, values] : logs) {
      xb::Row r = t->blankRow();
      set(*t, r, "DOCUNO", docuno);
      set(*t, r, "MAN", "김철수");
      set(*t, r, "SANJI", "제1플랜트");
      for (const auto& [field, value] : values) set(*t, r, field, value);
      t->append(r);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvqc_moisture_fixture: %s\n", e.what());
    return 1;
  }
  return 0;
}
