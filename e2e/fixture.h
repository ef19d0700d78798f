#pragma once
// What the fixture writers of the print checks share: a table of a fresh
// data folder opened alone, a field set by name, and a code list filled.
#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>

#include "platform/xbase/dbf.h"
#include "platform/xbase/writekinds.h"
#include "schema/schema.h"

namespace e2e::fixture {

inline std::unique_ptr<xb::DbfTable> open(const QString& data, const char* name) {
  return xb::DbfTable::open(schema::tablePath(data, schema::table(QString::fromLatin1(name))), xb::OpenMode::Exclusive);
}

// An unknown field is the fixture's mistake: it stops the writer.
inline void set(xb::Store& t, xb::Row& r, const QString& field, const QVariant& v) {
  const int i = t.fieldIndex(field);
  if (i < 0) throw std::runtime_error(("no field " + field).toStdString());
  r.values[i] = v;
}

// Rows of a code list: codes 0001, 0002, ... with the names in `field`.
inline void code(xb::Store& t, const QString& field, const QStringList& names) {
  int n = 0;
  for (const QString& name : names) {
    xb::Row r = t.blankRow();
    set(t, r, QStringLiteral("CODE"), QString::number(++n).rightJustified(4, QLatin1Char('0')));
    set(t, r, field, name);
    t.append(r);
  }
}

using Values = QList<QPair<QString, QVariant>>;
using Cells = QList<QPair<const char*, QVariant>>;

// One row of `t` holding `values`.
inline void appendRow(xb::Store& t, const Values& values) {
  xb::Row r = t.blankRow();
  for (const auto& [f, v] : values) set(t, r, f, v);
  t.append(r);
}

// One row of the table `table` of the data folder holding `values`.
inline void appendRow(const QString& data, const char* table, const Cells& values) {
  auto t = open(data, table);
  xb::Row r = t->blankRow();
  for (const auto& [f, v] : values) set(*t, r, QString::fromUtf8(f), v);
  t->append(r);
}

// Documents of `t`: each number with its values.
inline void appendDocuments(xb::Store& t, const QList<QPair<QString, Values>>& docs) {
  for (const auto& [docuno, values] : docs) {
    xb::Row r = t.blankRow();
    set(t, r, QStringLiteral("DOCUNO"), docuno);
    for (const auto& [field, value] : values) set(t, r, field, value);
    t.append(r);
  }
}

// Numeric field values, {{"A7", 600}, ...}.
inline Values numbers(std::initializer_list<std::pair<const char*, double>> list) {
  Values out;
  for (const auto& [f, x] : list) out.push_back({QString::fromLatin1(f), x});
  return out;
}

// The master lists of the aggregate fixtures: one supplier, three people, one
// sampling place and the kinds "25mm 굵은골재" (0001) and "잔골재" (0002).
inline void aggregateMasters(const QString& data) {
  code(*open(data, "GORAE"), QStringLiteral("GONAME"), {QStringLiteral("동해골재")});
  code(*open(data, "MAN"), QStringLiteral("NAME"), {QStringLiteral("김철수"), QStringLiteral("이영희"), QStringLiteral("박민수")});
  code(*open(data, "SANJI"), QStringLiteral("NAME"), {QStringLiteral("제1야적장")});
  code(*open(data, "JONG"), QStringLiteral("NAME"), {QStringLiteral("25mm 굵은골재"), QStringLiteral("잔골재")});
}

// Aggregate test documents of one kind: the lot's header as the masters
// above name it, then each document's own values.
inline void aggregateDocuments(xb::Store& t, const QString& agg, const QList<QPair<QString, Values>>& docs) {
  for (const auto& [docuno, values] : docs) {
    xb::Row r = t.blankRow();
    const Values header{{"DOCUNO", docuno},         {"TDATE", QDate(2026, 12, 21)}, {"CDATE", QDate(2026, 12, 20)},
                        {"NDATE", QDate(2026, 12, 18)}, {"NDATE1", QDate(2026, 12, 19)}, {"TNO", "L-2612-07"},
                        {"LOT", QStringLiteral("1200㎥")},  {"NAP_CODE", "0001"},   {"NAP", QStringLiteral("동해골재")},
                        {"M_CODE", "0001"},         {"MAN", QStringLiteral("김철수")}, {"C_CODE", "0002"},
                        {"CMAN", QStringLiteral("이영희")}, {"H_CODE", "0003"},    {"HMAN", QStringLiteral("박민수")},
                        {"SA_CODE", "0001"},        {"SANJI", QStringLiteral("제1야적장")},
                        {"J_CODE", agg.startsWith(QStringLiteral("잔")) ? "0002" : "0001"},
                        {"AGG", agg},               {"CHAE", QStringLiteral("삼척공장")}};
    for (const auto& [field, value] : header + values) set(t, r, field, value);
    t.append(r);
  }
}

// A fixture writer's main: a fresh data folder at DIR filled by `fill`;
// status 2 for a wrong call, 1 when DIR already holds a data folder or
// writing fails.
inline int runFixture(int argc, char** argv, const char* name, const std::function<void(const QString&)>& fill) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", name);
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  try {
    if (schema::createDataFolder(data).refused()) {
      std::fprintf(stderr, "%s: %s already holds a data folder\n", name, argv[1]);
      return 1;
    }
    // A fixture's rows are the tool's own writes.
    xb::SystemWrites tool(name);
    fill(data);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", name, e.what());
    return 1;
  }
  return 0;
}

}  // namespace e2e::fixture
