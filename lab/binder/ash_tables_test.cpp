// Every field the fly ash and slag powder computations read is a field of
// their tables, and the tables hold the values the sheets work with.
#include <gtest/gtest.h>

#include <QSet>

#include "lab/binder/flyash.h"
#include "lab/binder/gang.h"
#include "lab/binder/slagpowder.h"
#include "schema/schema.h"

namespace binder {
namespace {

const xb::Field& fieldOf(const char* table, const QString& name) {
  for (const xb::Field& f : schema::table(QString::fromLatin1(table)).fields)
    if (f.name.compare(name, Qt::CaseInsensitive) == 0) return f;
  throw std::out_of_range(name.toStdString());
}

TEST(AshTables, TheComputationsReadTheirTablesFields) {
  struct Case {
    const char* table;
    std::function<void(const Fields&)> run;
  } cases[] = {
      {"FLYAS", [](const Fields& f) { flyAshReport([&](const QString& n) { return n == "gubun" ? QVariant(1) : f(n); }); }},
      {"SLAG1", [](const Fields& f) { slag1Report(f, 4); }},
      {"SLAG", [](const Fields& f) { slagInspection(f); }},
      {"GANG", [](const Fields& f) { gangRow(f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    QSet<QString> fields;
    for (const xb::Field& f : schema::table(QString::fromLatin1(c.table)).fields) fields << f.name.toUpper();
    QStringList asked;
    c.run([&](const QString& name) {
      asked << name;
      return QVariant();
    });
    EXPECT_FALSE(asked.isEmpty());
    for (const QString& name : asked) EXPECT_TRUE(fields.contains(name.toUpper())) << name.toStdString();
  }
  // The result fields the recalculation writes, with the decimals it rounds to.
  for (int k = 0; k < 6; ++k)
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(fieldOf("SLAG1", slag1ResultField(k, r)).decimals, 4);
  for (const char* f : {"SUB1", "GANG1"}) EXPECT_EQ(fieldOf("GANG", f).decimals, 2);
  EXPECT_GE(fieldOf("FLYAS", "BIJ1").decimals, 2);
  EXPECT_GE(fieldOf("SLAG", "YUM1").decimals, 4);
  // The print rows carry the work sheet's fields.
  const schema::TableDef* rows = schema::find(QString(), QStringLiteral("GANG"));
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->folder, "PDBF");
  EXPECT_EQ(rows->fields.size(), schema::table("GANG").fields.size());
}

}  // namespace
}  // namespace binder
