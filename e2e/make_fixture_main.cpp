// Writes a data folder for the print run of the grading tests: master lists,
// three aggregate kinds with their grading limits, and NEWGR25 / NEWGR5
// documents whose results are known.
//   kvqc_e2e_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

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

struct Kind {
  QString code, name;
  QList<int> upper, lower;  // by sieve position
};

struct Doc {
  QString docuno, kind, agg;
  QList<double> masses;
};

void documents(xb::Store& t, const QList<Doc>& docs) {
  for (const Doc& d : docs) {
    xb::Row r = t.blankRow();
    set(t, r, "DOCUNO", d.docuno);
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
    set(t, r, "J_CODE", d.kind);
    set(t, r, "AGG", d.agg);
    set(t, r, "CHAE", "삼척공장");
    for (int k = 0; k < d.masses.size(); ++k) set(t, r, QStringLiteral("JR%1").arg(k + 1), d.masses[k]);
    t.append(r);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvqc_e2e_fixture DIR\n");
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  try {
    const schema::CreateReport rep = schema::createDataFolder(data);
    if (rep.refused()) {
      std::fprintf(stderr, "kvqc_e2e_fixture: %s already holds a data folder\n", argv[1]);
      return 1;
    }
    code(*open(data, "GORAE"), "GONAME", {"동해골재", "한빛건설"});
    code(*open(data, "MAN"), "NAME", {"김철수", "이영희", "박민수"});
    code(*open(data, "SANJI"), "NAME", {"제1야적장"});
    const QList<Kind> kinds{
        {"0001", "25mm 굵은골재", {0, 100, 100, 0, 60, 0, 10, 5, 0}, {0, 100, 95, 0, 25, 0, 0, 0, 0}},
        {"0002", "25mm 부순골재", {0, 100, 100, 90, 60, 30, 10, 5, 0}, {0, 100, 95, 60, 25, 10, 0, 0, 0}},
        {"0003", "잔골재", {100, 100, 100, 85, 60, 30, 10}, {100, 95, 80, 50, 25, 10, 2}},
    };
    auto jong = open(data, "JONG");
    for (const Kind& k : kinds) {
      xb::Row r = jong->blankRow();
      set(*jong, r, "CODE", k.code);
      set(*jong, r, "NAME", k.name);
      for (int i = 0; i < k.upper.size(); ++i) {
        set(*jong, r, QStringLiteral("SA%1").arg(i + 1), k.upper[i]);
        set(*jong, r, QStringLiteral("HA%1").arg(i + 1), k.lower[i]);
      }
      jong->append(r);
    }
    const QList<double> coarse{0, 0, 250, 1500, 2500, 1200, 900, 100, 30, 20};
    documents(*open(data, "NEWGR25"), {{"2026122101", "0001", "25mm 굵은골재", coarse},
                                       {"2026122102", "0002", "25mm 부순골재", coarse},
                                       {"2026122103", "0002", "25mm 부순골재", {0, 0, 150, 900, 1800, 1400, 1500, 600, 100, 50}}});
    documents(*open(data, "NEWGR5"), {{"2026122101", "0003", "잔골재", {0, 10, 60, 90, 130, 120, 60, 30}}});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvqc_e2e_fixture: %s\n", e.what());
    return 1;
  }
  return 0;
}
