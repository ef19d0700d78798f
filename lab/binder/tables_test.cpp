// Every field a computation reads is a field of its table.
#include <gtest/gtest.h>

#include <QSet>

#include "lab/binder/cement.h"
#include "lab/binder/fineness.h"
#include "lab/binder/mortar.h"
#include "lab/binder/slag.h"
#include "schema/schema.h"

namespace binder {
namespace {

// Runs each of the four computations with a reader that records the names asked for, then looks
// those names up in the schema of the table. Both sides are upper-cased, so case makes no
// difference.
TEST(BinderTables, TheComputationsReadTheirTablesFields) {
  struct Case {
    const char* table;
    std::function<void(const Fields&)> run;
  } cases[] = {
      {"CEREPORT", [](const Fields& f) { cementReport(f); }},
      {"CMPT", [](const Fields& f) { mortarSheet(f); }},
      {"GOROCMNT", [](const Fields& f) { slagReport(f); }},
      {"BUNMAL", [](const Fields& f) { finenessSheet(finenessReadings(f)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    QSet<QString> fields;
    for (const xb::Field& f : schema::table(QString::fromLatin1(c.table)).fields) fields << f.name.toUpper();
    QStringList asked;
    // Each name gets an invalid QVariant, so the names checked are those a computation asks for on
    // an empty row.
    c.run([&](const QString& name) {
      asked << name;
      return QVariant();
    });
    EXPECT_FALSE(asked.isEmpty());
    for (const QString& name : asked) EXPECT_TRUE(fields.contains(name.toUpper())) << name.toStdString();
  }
}

}  // namespace
}  // namespace binder
