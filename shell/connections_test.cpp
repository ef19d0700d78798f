#include "shell/connections.h"

#include <gtest/gtest.h>

#include "platform/sql/keyring_testing.h"


#include "platform/sql/keyring.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "shell/errors.h"
#include "shell/test_plant.h"

namespace {

using sql::testing::filesHolding;

using shell::testing::Plant;

struct QuitRecorder {
  int quits = 0;
  shell::QuitHandler old = shell::setQuitHandler([this] { ++quits; });
  ~QuitRecorder() { shell::setQuitHandler(old); }
};

// Points the three connections at SQLite files through the installation
// settings (the path a plant's server takes), with `broken` unreachable.
void serverSettings(Plant& p, const QString& broken = {}) {
  shell::prepareEmbeddedDatabases(p.data());
  p.set("sql/Driver", "SQLite3");
  for (const char* n : {"shipping", "quality", "erp"}) {
    const QString name = QString::fromLatin1(n);
    p.set("sql/" + name + "/Database", name == broken ? p.dir.filePath("no/such/folder/x.sqlite3")
                                                      : QDir(p.data()).filePath(name + ".sqlite3"));
  }
}

sql::Connection other(Plant& p) {
  return sql::Connection(sql::sqliteSettings("test-side", QDir(p.data()).filePath("shipping.sqlite3")), QString());
}

TEST(Connections, FreshInstallationOpensThreeConnectionsAndTheShippingViews) {
  Plant p;
  ui::ScriptedAnswers answers;
  p.start();
  EXPECT_TRUE(answers.seen().isEmpty());
  for (const char* h : {"nhnd1", "nhnd3", "nhnd4"}) {
    EXPECT_GT(p.g.get(h).toInt(), 0) << h;
    EXPECT_NE(shell::connection(p.g.get(h).toInt()), nullptr) << h;
  }
  EXPECT_TRUE(QFileInfo::exists(QDir(p.data()).filePath("shipping.sqlite3")));
  // The register is opened without rows but with its columns, buffered by table.
  EXPECT_EQ(p.area(74).count(), 0);
  EXPECT_GT(p.area(74).fieldPos("docuno"), 0);
  EXPECT_EQ(p.area(74).buffering(), xb::Buffering::Table);
  EXPECT_EQ(p.area(70).buffering(), xb::Buffering::None);
  shell::Startup(*p.rt, nullptr).shutdown();
  EXPECT_EQ(shell::connection(p.g.get("nhnd1").toInt()), nullptr);
}

TEST(Connections, FailuresShowTheirBoxShippingAndQualityEndTheStartErpGoesOn) {
  struct Case {
    const char* broken;
    const char* text;
    bool ends;
  };
  for (const Case& c : {Case{"shipping", "출하 서버에 연결할 수 없습니다.", true},
                        Case{"quality", "vexa품질 서버에 연결할 수 없습니다.", true},
                        Case{"erp", "Tolvik 출하 서버에 연결할 수 없습니다.", false}}) {
    SCOPED_TRACE(c.broken);
    Plant p;
    serverSettings(p, c.broken);
    QuitRecorder quit;
    ui::ScriptedAnswers answers;
    if (c.ends)
      EXPECT_THROW(p.start(), shell::QuitRequested);
    else
      p.start();
    ASSERT_EQ(answers.seen().size(), 1);  // one box, nothing tried after a fatal one
    EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(answers.seen()[0].title, "Server Connect Error");
    EXPECT_EQ(answers.seen()[0].icon, ui::Icon::Stop);
    EXPECT_FALSE(answers.seen()[0].text.contains("no/such"));
    EXPECT_EQ(quit.quits, c.ends ? 1 : 0);
    if (QString(c.broken) == "shipping") EXPECT_FALSE(p.g.get("nhnd3").toInt() > 0);  // never tried
    if (c.ends) {
      EXPECT_FALSE(p.rt->session().used(2));  // no table was opened
    } else {
      EXPECT_LE(p.g.get("nhnd4").toInt(), 0);
      EXPECT_TRUE(p.rt->session().used(74));
      shell::Startup(*p.rt, nullptr).shutdown();
      EXPECT_EQ(answers.seen().size(), 1);  // leaving raises nothing
    }
  }
}

TEST(Connections, ViewValuesTravelAsParametersAndTheRegisterWritesBack) {
  Plant p;
  ui::ScriptedAnswers answers;
  p.start();
  sql::Connection side = other(p);
  ASSERT_TRUE(side.open().ok());
  side.exec("INSERT INTO 공시체대장 (법인코드, docuno, cdate, saho) VALUES (?, ?, ?, ?)",
            {"01", "2024-0001", QDateTime(QDate(2024, 3, 5), QTime(9, 30)), "가나건설"});
  side.exec("INSERT INTO songjang (법인코드, date, saho) VALUES (?, ?, ?)", {"01", QDate(2024, 3, 5), "가나건설"});

  // A hostile corporation code finds nothing and drops nothing.
  p.g.set("v_법인코드", "x'; DROP TABLE songjang;--");
  auto song = shell::shippingView(*p.rt, "송장");
  song->requery(shell::publicsLookup(*p.rt));
  EXPECT_EQ(song->recordCount(), 0);
  EXPECT_EQ(side.query("SELECT * FROM songjang")->recordCount(), 1);

  // The register: the screen's period, an edit, a commit that reaches the server.
  p.g.set("v_법인코드", "01");
  p.g.declare("start_date", QDate(2024, 3, 1));
  p.g.declare("end_date", QDate(2024, 3, 31));
  xb::WorkArea& gcre = p.area(74);
  static_cast<sql::View&>(gcre.store()).requery(shell::publicsLookup(*p.rt));
  gcre.refresh();
  gcre.goTop();
  ASSERT_EQ(gcre.count(), 1);
  gcre.replace("saho", QString::fromUtf8("다라건설"));
  ASSERT_TRUE(gcre.tableUpdate(false).ok);
  auto back = side.query("SELECT saho FROM 공시체대장 WHERE docuno = ?", {"2024-0001"});
  ASSERT_EQ(back->recordCount(), 1);
  EXPECT_EQ(back->readField(1, 0).toString().trimmed(), QString::fromUtf8("다라건설"));
  EXPECT_TRUE(answers.seen().isEmpty());
}



TEST(KeyringConnections, LoginPasswordComesFromTheKeyringAndIsWrittenNowhere) {
  KVQC_NEED_KEYRING();
  const QString password = QStringLiteral("Qc-login-7731");
  Plant p;
  serverSettings(p);
  p.set("sql/User", "qc");
  for (const char* n : {"shipping", "quality", "erp"}) ASSERT_TRUE(sql::storePassword(n, password).ok);
  ui::ScriptedAnswers answers;
  p.start();
  EXPECT_TRUE(answers.seen().isEmpty());
  EXPECT_GT(p.g.get("nhnd1").toInt(), 0);
  shell::Startup(*p.rt, nullptr).shutdown();
  EXPECT_EQ(filesHolding(p.dir.path(), password), QStringList());
  for (const char* n : {"shipping", "quality", "erp"}) sql::deletePassword(n);
}

}  // namespace
