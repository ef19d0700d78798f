// Writes a data folder for the print runs of the 5 mm sieve, surface
// moisture and correction factor tests and the two summary sheets: master
// lists, a standard mix, and JNO4, GULPYO, GULGAE, GTP and GTP2 documents
// whose results are known.
//   kvqc_washing_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

using Values = QList<QPair<QString, QVariant>>;

// The returned pointer owns the table. Where main passes *open(...) as an argument, the temporary
// lives until the statement ends, so the table is released before the next statement opens one;
// this matters for GTP2, which is opened exclusively twice in a row.
std::unique_ptr<xb::DbfTable> open(const QString& data, const char* name) {
  return xb::DbfTable::open(schema::tablePath(data, schema::table(QString::fromLatin1(name))), xb::OpenMode::Exclusive);
}

// The header fields a table lacks (GULGAE has part of the header) are left out.
void set(xb::Store& t, xb::Row& r, const QString& field, const QVariant& v, bool needed = true) {
  const int i = t.fieldIndex(field);
  if (i < 0) {
    // Only the header loop of documents passes false. Elsewhere a missing field throws, so a
    // mistyped name in a list of figures cannot pass unnoticed.
    if (!needed) return;
    throw std::runtime_error(("no field " + field).toStdString());
  }
  r.values[i] = v;
}

// Codes count up from 0001 in list order, so the order of names matters: documents writes C_CODE
// 0002 and H_CODE 0003 beside the names that stand second and third in the MAN list.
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
    // The codes and names are written side by side and not looked up, so they must be kept equal
    // to the master lists that main writes.
    const Values header{{"DOCUNO", docuno},        {"TDATE", QDate(2026, 12, 21)}, {"CDATE", QDate(2026, 12, 20)},
                        {"NDATE", QDate(2026, 12, 18)}, {"NDATE1", QDate(2026, 12, 19)}, {"TNO", "L-2612-07"},
                        {"LOT", "1200㎥"},         {"NAP_CODE", "0001"},         {"NAP", "동해골재"},
                        {"M_CODE", "0001"},        {"MAN", "김철수"},            {"C_CODE", "0002"},
                        {"CMAN", "이영희"},        {"H_CODE", "0003"},           {"HMAN", "박민수"},
                        {"SA_CODE", "0001"},       {"SANJI", "제1야적장"},       {"AGG", agg},
                        {"CHAE", "삼척공장"}};
    // The lenient header goes first; the document's own values, whose fields must all exist, go
    // second and win where both name a field.
    for (const auto& [field, value] : header) set(t, r, field, value, false);
    for (const auto& [field, value] : values) set(t, r, field, value);
    t.append(r);
  }
}

// Every value becomes a double, serials and codes such as SNO 11 included; text fields go through
// t instead.
Values v(std::initializer_list<std::pair<const char*, double>> list) {
  Values out;
  for (const auto& [f, x] : list) out.push_back({QString::fromLatin1(f), x});
  return out;
}

// A local variable or parameter called t hides this function, so main must not give a table that
// name where it builds text values.
Values t(std::initializer_list<std::pair<const char*, const char*>> list) {
  Values out;
  for (const auto& [f, x] : list) out.push_back({QString::fromLatin1(f), QString::fromUtf8(x)});
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvqc_washing_fixture DIR\n");
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  try {
    // The folder is created before the first open because the tables opened below are in it. A
    // refusal ends with status 1 and no row appended.
    if (schema::createDataFolder(data).refused()) {
      std::fprintf(stderr, "kvqc_washing_fixture: %s already holds a data folder\n", argv[1]);
      return 1;
    }
    code(*open(data, "GORAE"), "GONAME", {"동해골재"});
    code(*open(data, "MAN"), "NAME", {"김철수", "이영희", "박민수"});
    code(*open(data, "SANJI"), "NAME", {"제1야적장"});
    // The documents carry these names in AGG and spell them out again below, so a change here has
    // to be made there too.
    code(*open(data, "JONG"), "NAME", {"25mm 굵은골재", "잔골재", "40mm 굵은골재"});
    const QString coarse = QStringLiteral("25mm 굵은골재"), fine = QStringLiteral("잔골재");

    // 01: the first measurement alone and three coarse columns; 02: two
    // measurements averaged; 03: the no-second-measurement mark.
    documents(*open(data, "JNO4"), fine,
              {{"2026122101", v({{"GSWT1", 500}, {"GCSW1", 16}, {"GSWT3", 5000}, {"GCSW3", 123.4}, {"GSWT4", 3000},
                                 {"GCSW4", 45}, {"GSWT5", 2000}, {"GCSW5", 20}}) + t({{"GUGUK", "19"}})},
               {"2026122102", v({{"GSWT1", 500}, {"GCSW1", 12}, {"GSWT2", 500}, {"GCSW2", 14}})},
               {"2026122103", v({{"GSWT1", 500}, {"GCSW1", 16}, {"GSWT2", 99999.9}, {"GCSW2", 5000}})}});

    // 01: column 1 weighed in full, column 3 without its moisture dried mass;
    // 02: column 1 only.
    documents(*open(data, "GULPYO"), coarse,
              {{"2026122101", v({{"GSWT1", 2030}, {"GCSW1", 2000}, {"GSWT2", 2100}, {"GCSW2", 2000}, {"GSWT12", 2240},
                                 {"GCSW12", 2000}, {"GSWT22", 2100}}) + t({{"TI1", "09:30"}, {"TI2", "14:00"}})},
               {"2026122102", v({{"GSWT1", 2020}, {"GCSW1", 2000}, {"GSWT2", 2060}, {"GCSW2", 2000}})}});

    // The mix 11 of series 1: its quantities sum to 707 without cement4.
    {
      auto md = open(data, "MDESIGN");
      xb::Row r = md->blankRow();
      for (const auto& [f, x] : t({{"MSX", "1"}, {"GMAX", "25"}, {"TYPE", "25-24-150"}})) set(*md, r, f, x);
      // The sum is 34.5 + 200 + 300 + 170 + 2.5 = 707; counting the 50 of CEMENT4 would give 757,
      // so the two totals are easy to tell apart.
      for (const auto& [f, x] : v({{"CODE", 11}, {"HCGD", 24}, {"SLMP", 150}, {"G25", 34.5}, {"SAND", 200},
                                   {"CEMENT", 300}, {"WATER", 170}, {"ADM", 2.5}, {"CEMENT4", 50}}))
        set(*md, r, f, x);
      md->append(r);
    }
    // 01: the worked figures; 02: no batch volume and a serial the series lacks.
    documents(*open(data, "GULGAE"), coarse,
              {{"2026122101", v({{"SNO", 11}, {"G1", 7}, {"G2", 50}, {"G3", 38.5}, {"G4", 55}, {"M1", 1.2},
                                 {"M3", 1.4}}) +
                                  t({{"MSX", "1"}, {"TYPE", "25-24-150"}, {"BINDO", "1회/월"}, {"GOMAN", "최공정"},
                                     {"SI_WAY", "KS F 2505"}})},
               {"2026122102", v({{"SNO", 99}, {"G1", 7}, {"G2", 0}, {"G3", 38.5}, {"G4", 55}}) + t({{"MSX", "1"}})}});

    // 01: shown, the absorption failing; 02: the same values, not shown.
    const Values gtp = v({{"GI1", 2.3}, {"GI2", 3.1}, {"TEST1", 2.3}, {"GI3", 2.5}, {"TEST2", 2.6}, {"GI4", 3.0},
                          {"TEST3", 3.5}, {"GI5", 1.5}, {"TEST4", 1.6}, {"GI6", 1.0}, {"TEST5", 0.5}, {"GI7", 3.0},
                          {"TEST6", 3.0}, {"GI8", 10}, {"TEST7", 4}, {"GI9", 0.04}, {"TEST9", 0.02}}) +
                       t({{"TEST8", "연하다"}, {"DATE1", "2026.12.20"}, {"DATE3", "2026.12.19"}});
    // Apart from their numbers the two documents differ only in DISP. Among the shared figures
    // TEST3 at 3.5 lies above GI4 at 3.0, while TEST6 equals GI7 at 3.0.
    documents(*open(data, "GTP"), fine,
              {{"2026122101", gtp + v({{"DISP", 1}})}, {"2026122102", gtp + v({{"DISP", 0}})}});

    // TEST1 at 7.0 lies inside the 6.0 to 8.0 of GI1 and GI2; TEST1_2 at 8.5 lies outside the same
    // span in GI3 and GI4.
    const Values gtp2 = v({{"GI1", 6.0}, {"GI2", 8.0}, {"TEST1", 7.0}, {"GI3", 6.0}, {"GI4", 8.0}, {"TEST1_2", 8.5},
                           {"GI5", 2.5}, {"TEST2", 2.6}, {"GI6", 3.0}, {"TEST3", 1.2}, {"GI7", 1.5}, {"TEST4", 1.4},
                           {"GI8", 0.25}, {"TEST5", 0.1}, {"GI9", 1.0}, {"TEST6", 0.8}, {"GI10", 40}, {"TEST7", 25},
                           {"GI11", 12}, {"TEST8", 5}, {"GI12", 5}, {"TEST9", 1.5}, {"DISP", 1}}) +
                        t({{"DATE1", "2026.12.20"}});
    documents(*open(data, "GTP2"), coarse, {{"2026122101", gtp2}});
    // One call of documents takes a single aggregate name, so the 40 mm sheet with the same
    // figures needs its own.
    documents(*open(data, "GTP2"), QStringLiteral("40mm 굵은골재"), {{"2026122102", gtp2}});
  } catch (const std::exception& e) {
    // Rows appended before the exception are not taken back here, so a failed run can leave a
    // partly filled folder.
    std::fprintf(stderr, "kvqc_washing_fixture: %s\n", e.what());
    return 1;
  }
  return 0;
}
