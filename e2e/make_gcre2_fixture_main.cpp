// Writes a data folder for the print runs of the laboratory's cylinder
// register GCRE2: a document of one row, one of twenty and one of twenty-one,
// their test dates stored empty or stale, as the rows of another screen's
// copy would be.
//   kvqc_gcre2_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "platform/xbase/dbf.h"
#include "schema/schema.h"

namespace {

void row(xb::Store& t, const QString& docuno, int n, const QDate& made) {
  xb::Row r = t.blankRow();
  auto set = [&](const char* f, const QVariant& v) {
    const int i = t.fieldIndex(QString::fromLatin1(f));
    if (i < 0) throw std::runtime_error(std::string("no field ") + f);
    r.values[i] = v;
  };
  set("DOCUNO", docuno);
  set("GONGNO", QStringLiteral("G%1").arg(n, 2, 10, QLatin1Char('0')));
  set("CDATE", made);
  set("DAY7", QDate(2001, 1, 1));  // stale: the print brings it up to date
  set("TYPE", QStringLiteral("25-  24-150"));
  set("NUMBER", 3);
  set("LOT", QStringLiteral("150"));
  set("NAP", QStringLiteral("한빛건설 제2공구"));
  set("CMAN", QStringLiteral("김철수"));
  t.append(r);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvqc_gcre2_fixture DIR\n");
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  try {
    const schema::CreateReport rep = schema::createDataFolder(data);
    if (rep.refused()) {
      std::fprintf(stderr, "kvqc_gcre2_fixture: %s already holds a data folder\n", argv[1]);
      return 1;
    }
    auto t = xb::DbfTable::open(schema::tablePath(data, schema::table(QStringLiteral("GCRE2"))), xb::OpenMode::Exclusive);
    row(*t, QStringLiteral("2005041801"), 1, QDate(2005, 4, 18));
    for (int n = 1; n <= 20; ++n) row(*t, QStringLiteral("2005041802"), n, QDate(2005, 4, 18));
    // Each row its own making date: 2005-12-08 .. 2005-12-28.
    for (int n = 1; n <= 21; ++n) row(*t, QStringLiteral("2005041803"), n, QDate(2005, 12, 7).addDays(n));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvqc_gcre2_fixture: %s\n", e.what());
    return 1;
  }
  return 0;
}
