// Writes a data folder whose embedded shipping database holds a day of the
// specimen register: 23 rows made today (numbered today 01..23) and one
// made the day before, for the print of the register's period; two rows of
// three days ago written by the phone application, without a row key.
//   kvqc_register_fixture DIR
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QUuid>
#include <cstdio>

#include "platform/sql/connection.h"
#include "platform/sql/sqlite.h"
#include "schema/schema.h"
#include "shell/connections.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvqc_register_fixture DIR\n");
    return 2;
  }
  const QString data = QString::fromLocal8Bit(argv[1]);
  try {
    if (schema::createDataFolder(data).refused()) {
      std::fprintf(stderr, "kvqc_register_fixture: %s already holds a data folder\n", argv[1]);
      return 1;
    }
    shell::prepareEmbeddedDatabases(data);
    sql::Connection c(sql::sqliteSettings("fixture", QDir(data).filePath("shipping.sqlite3")), QString());
    if (!c.open().ok()) throw std::runtime_error("cannot open the shipping database");
    auto row = [&](const QDate& day, int n) {
      const QString docuno = day.toString("yyyyMMdd") + QString::number(n).rightJustified(2, QLatin1Char('0'));
      c.exec("INSERT INTO 공시체대장 (법인코드, 공장코드, docuno, cdate, type, saho, sinum, lot, cman, str71, str281, rowkey) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {"01", "01", docuno, day.toString("yyyy-MM-dd") + " 10:00:00", "25-  24-150", "한빛건설", 3, "  10.50",
              "김철수", 18.5, 25.5 + n / 10.0, QUuid::createUuid().toString(QUuid::WithoutBraces)});
    };
    const QDate today = QDate::currentDate();
    row(today.addDays(-1), 1);
    // Made by another program at midnight two days ago, its time written as it writes it.
    c.exec("INSERT INTO 공시체대장 (법인코드, 공장코드, docuno, cdate, type, saho, rowkey) VALUES (?, ?, ?, ?, ?, ?, ?)",
           {"01", "01", today.addDays(-2).toString("yyyyMMdd") + "01", today.addDays(-2).toString("yyyy-MM-dd") + " 00:00:00",
            "25-  24-150", "한빛건설", QUuid::createUuid().toString(QUuid::WithoutBraces)});
    // As the phone application writes them: no row key, no test dates.
    const QDate phone = today.addDays(-3);
    for (int n = 1; n <= 2; ++n)
      c.exec("INSERT INTO 공시체대장 (법인코드, 공장코드, docuno, cdate, type, saho, sinum, str71) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
             {"01", "01", phone.toString("yyyyMMdd") + QString::number(n).rightJustified(2, QLatin1Char('0')),
              phone.toString("yyyy-MM-dd") + QStringLiteral(" 0%1:15:00").arg(n + 7), "25-  24-150", "모바일건설", 3,
              17.5 + n});
    for (int n = 1; n <= 23; ++n) row(today, n);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvqc_register_fixture: %s\n", e.what());
    return 1;
  }
  return 0;
}
