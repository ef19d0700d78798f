// Writes a data folder for the print runs of the soundness and abrasion
// tests: master lists, two aggregate kinds, and ANJUNG, ANJUNG2 and LOS
// documents holding only their readings (the print run recalculates them).
//   kvqc_soundness_fixture DIR
#include <QCoreApplication>
#include <QDate>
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

void code(xb::Store& t, const QString& field, const QStringList& names) {
  int n = 0;
  for (const QString& name : names) {
    xb::Row r = t.blankRow();
    set(t, r, "CODE", QString::number(++n).rightJustified(4, QLatin1Char('0')));
    set(t, r, field, name);
    t.append(r);
  }
}

void documents(xb::Store& t, const QString& agg, const QList<QPair<QString, Values>>& docs) {
  for (const auto& [docuno, values] : docs) {
    xb::Row r = t.blankRow();
    set(t, r, "DOCUNO", docuno);
    set(t, r, "TDATE", QDate(2026, 12, 21));
    set(t, r, "CDATE", QDate(2026, 12, 20));
    set(t, r, "NDATE", QDate(2026, 12, 18));
    set(t, r, "NDATE1", QDate(2026, 12, 19));
    set(t, r, "TNO", "L-2612-07");
    set(t, r, "LOT", "1200㎥");
    set(t, r, "NAP_CODE", "0001");
    set(t, r, "NAP", "동해골재");
    set(t, r, "M_CODE", "0001");
    set(t, r, "MAN", "김철수");
    set(t, r, "C_CODE", "0002");
    set(t, r, "CMAN", "이영희");
    set(t, r, "H_CODE", "0003");
    set(t, r, "HMAN", "박민수");
    set(t, r, "SA_CODE", "0001");
    set(t, r, "SANJI", "제1야적장");
    set(t, r, "J_CODE", agg.startsWith(QStringLiteral("잔")) ? "0002" : "0001");
    set(t, r, "AGG", agg);
    set(t, r, "CHAE", "삼척공장");
    for (const auto& [field, value] : values) set(t, r, field, value);
    t.append(r);
  }
}

Values v(std::initializer_list<std::pair<const char*, double>> list) {
  Values out;
  for (const auto& [f, x] : list) out.push_back({QString::fromLatin1(f), x});
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvqc_soundness_fixture DIR\n");
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  try {
    if (schema::createDataFolder(data).refused()) {
      std::fprintf(stderr, "kvqc_soundness_fixture: %s already holds a data folder\n", argv[1]);
      return 1;
    }
    code(*open(data, "GORAE"), "GONAME", {"동해골재"});
    code(*open(data, "MAN"), "NAME", {"김철수", "이영희", "박민수"});
    code(*open(data, "SANJI"), "NAME", {"제1야적장"});
    code(*open(data, "JONG"), "NAME", {"25mm 굵은골재", "잔골재"});
    const QString coarse = QStringLiteral("25mm 굵은골재"), fine = QStringLiteral("잔골재");

    // 01: the worked example, 4.1 against 12.0; 02: the same piles, pile 5
    // not yet weighed after the test, against 10.0.
    const Values piles = v({{"A7", 600},   {"A8", 400},   {"A9", 300},   {"A10", 200},  {"A11", 120},
                            {"C7", 600},   {"C8", 400},   {"C9", 300},   {"C10", 200},  {"C11", 120},
                            {"D7", 580.8}, {"D8", 384.8}, {"D9", 286.5}, {"D10", 188.8}, {"BU1", 3},
                            {"KI1", 4},    {"SI", 20},    {"SIRO", 200}, {"NARO", 9.4}});
    Values reagent{{"SIYAK", QStringLiteral("황산나트륨")}};
    documents(*open(data, "ANJUNG"), coarse,
              {{"2026122101", piles + reagent + v({{"D11", 112.2}, {"HAPBU", 12.0}})},
               {"2026122102", piles + reagent + v({{"HAPBU", 10.0}})}});

    // 01: the fine worked example against 10.0; 02: against 6.5.
    const Values fineReadings = v({{"A7", 20},  {"A8", 80},  {"A9", 150}, {"A10", 300}, {"A11", 250}, {"A12", 180},
                                   {"A13", 20}, {"C9", 100}, {"C10", 100}, {"C11", 100}, {"C12", 100}, {"C13", 100},
                                   {"D9", 95},  {"D10", 90}, {"D11", 92}, {"D12", 96},  {"D13", 50},  {"SIRO", 200},
                                   {"NARO", 7}});
    documents(*open(data, "ANJUNG2"), fine,
              {{"2026122101", fineReadings + reagent + v({{"HAPBU", 10.0}})},
               {"2026122102", fineReadings + reagent + v({{"HAPBU", 6.5}})}});

    // 01: grade D, 5008.0 g before and 3900.0 g after: 22.1 % against 40;
    // 02: grade B, 2508.0 and 2492.0 g, 3850.0 g after: 23.0 % against 20.
    Values gradeD = v({{"WEA1", 5000}, {"W_O1", 10}, {"GSWT01", 5008.0}, {"GCSW1", 3900.0}, {"GIBIJU", 40}});
    gradeD.push_back({QStringLiteral("DUNG"), QStringLiteral("D")});
    Values gradeB = v({{"WEA4", 2500}, {"W_O4", 10}, {"WEA5", 2500}, {"W_O5", 10}, {"GSWT04", 2508.0},
                       {"GSWT05", 2492.0}, {"GCSW1", 3850.0}, {"GIBIJU", 20}});
    gradeB.push_back({QStringLiteral("DUNG"), QStringLiteral("B")});
    documents(*open(data, "LOS"), coarse, {{"2026122101", gradeD}, {"2026122102", gradeB}});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvqc_soundness_fixture: %s\n", e.what());
    return 1;
  }
  return 0;
}
