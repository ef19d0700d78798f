// Writes a data folder for the print runs of the deleterious-substance and
// washing tests: master lists, two aggregate kinds, and JUMTO, YUHAE, YUM,
// YUNSUK and NO200 documents whose results are known.
//   kvqc_deleterious_fixture DIR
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

Values t(std::initializer_list<std::pair<const char*, const char*>> list) {
  Values out;
  for (const auto& [f, x] : list) out.push_back({QString::fromLatin1(f), QString::fromUtf8(x)});
  return out;
}

// The five piles of a soft-particle trial: `stems` are the before and soft
// field prefixes.
Values piles(const char* before, const char* soft, const double (&b)[5], const double (&s)[5]) {
  Values out;
  const char* sizes[] = {"40", "25", "19", "10", "4"};
  for (int i = 0; i < 5; ++i) {
    out.push_back({QString::fromLatin1(before) + sizes[i], b[i]});
    out.push_back({QString::fromLatin1(soft) + sizes[i], s[i]});
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvqc_deleterious_fixture DIR\n");
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  try {
    if (schema::createDataFolder(data).refused()) {
      std::fprintf(stderr, "kvqc_deleterious_fixture: %s already holds a data folder\n", argv[1]);
      return 1;
    }
    code(*open(data, "GORAE"), "GONAME", {"동해골재"});
    code(*open(data, "MAN"), "NAME", {"김철수", "이영희", "박민수"});
    code(*open(data, "SANJI"), "NAME", {"제1야적장"});
    code(*open(data, "JONG"), "NAME", {"25mm 굵은골재", "잔골재"});
    const QString coarse = QStringLiteral("25mm 굵은골재"), fine = QStringLiteral("잔골재");

    // 01: one portion at 0.26 under 0.30; 02: 0.25 and 0.26, whose mean
    // 0.255 shows 0.26 and fails 0.25.
    documents(*open(data, "JUMTO"), coarse,
              {{"2026122101", v({{"GSWT1", 500}, {"GCSW1", 498.7}, {"JBI", 0.30}}) + t({{"BIGO", "시료 양호"}})},
               {"2026122102", v({{"GSWT1", 1000}, {"GCSW1", 997.5}, {"GSWT2", 1000}, {"GCSW2", 997.4}, {"JBI", 0.25}})}});

    // 01: the loaded means of the clay lumps and washing documents, colour 2;
    // 02: 1.50 over 1.49 and colour 4.
    documents(*open(data, "YUHAE"), fine,
              {{"2026122101", v({{"GSWT1", 750}, {"GCSW1", 740}, {"GIHUB", 1.4}, {"GSWT2", 500}, {"GCSW2", 488.6},
                                 {"NHUB", 3.0}, {"YUGI", 2}})},
               {"2026122102", v({{"GSWT1", 1000}, {"GCSW1", 985}, {"GIHUB", 1.49}, {"YUGI", 4}})}});

    // 01: the worked titration example and an ion series; 02: run 1 alone
    // over a limit of 0.010.
    const Values run1 = v({{"WTEST1", 500}, {"CTEST1", 500}, {"DTEST1", 50}, {"ATEST1", 1.52}, {"BTEST1", 0.10}});
    documents(*open(data, "YUM"), fine,
              {{"2026122101", run1 + v({{"WTEST2", 500}, {"CTEST2", 500}, {"DTEST2", 50}, {"ATEST2", 1.71},
                                        {"BTEST2", 0.12}, {"KIJUN", 0.020}, {"ION1", 0.021}, {"ION3", 0.019}}) +
                                  t({{"TI1", "09:30"}, {"TI3", "10:10"}, {"CM1", "김철수"}, {"CM3", "이영희"},
                                     {"GIGI", "CL-200"}})},
               {"2026122102", run1 + v({{"KIJUN", 0.010}})}});

    // 01: the worked piles (1.8) and a second trial of 2.0 under 5.0; 02: the
    // first trial at its limit 1.8 fails.
    const double before[5] = {100, 200, 300, 50, 350}, soft1[5] = {1, 3, 6, 0.5, 7}, soft2[5] = {2, 4, 6, 1, 7};
    const Values trials = piles("N", "W", before, soft1) + piles("C", "L", before, soft2);
    documents(*open(data, "YUNSUK"), coarse,
              {{"2026122101", trials + v({{"GIJUN", 5.0}})}, {"2026122102", trials + v({{"GIJUN", 1.8}})}});

    // 01: one trial under 3.0; 02: two trials, 2.24 over 2.0.
    const Values wash1 = v({{"GSWT1", 500.0}, {"GCSW1", 488.6}, {"JAN1", 11.2}});
    documents(*open(data, "NO200"), fine,
              {{"2026122101", wash1 + v({{"GIBIJU", 3.0}})},
               {"2026122102", wash1 + v({{"GSWT2", 500.0}, {"GCSW2", 489.0}, {"JAN2", 10.8}, {"GIBIJU", 2.0}})}});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvqc_deleterious_fixture: %s\n", e.what());
    return 1;
  }
  return 0;
}
