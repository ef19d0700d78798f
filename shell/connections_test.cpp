#include "shell/connections.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "platform/sql/held_sqlite_testing.h"
#include "platform/sql/keyring_testing.h"


#include "platform/sql/keyring.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "shell/errors.h"
#include "shell/startup.h"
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
    if (QString(c.broken) == "shipping") { EXPECT_FALSE(p.g.get("nhnd3").toInt() > 0); }  // never tried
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

// Each embedded database is connected on its own, and whatever keeps one from
// opening - the data folder missing, a damaged file, another program holding
// the file past the timeout of the settings - is told by that database's one
// stop box, without the driver's words, and a fatal one ends the start before
// any table is opened.
TEST(Connections, AnEmbeddedDatabaseThatCannotBeHadIsToldByItsOwnBoxAlone) {
  struct Case {
    const char* what;
    const char* text;
    bool shippingOpened;
  };
  for (const Case& c : {Case{"no share", "출하 서버에 연결할 수 없습니다.", false},
                        Case{"damaged quality", "vexa품질 서버에 연결할 수 없습니다.", true},
                        Case{"held quality", "vexa품질 서버에 연결할 수 없습니다.", true},
                        Case{"held shipping", "출하 서버에 연결할 수 없습니다.", false}}) {
    SCOPED_TRACE(c.what);
    const QString what = QString::fromUtf8(c.what);
    Plant p;
    const QString quality = QDir(p.data()).filePath("quality.sqlite3");
    const QString shipping = QDir(p.data()).filePath("shipping.sqlite3");
    std::unique_ptr<sql::testing::HeldSqlite> held;
    if (what == "no share") {
      p.set("folders/share", p.dir.filePath("no/such/share"));
    } else if (what == "damaged quality") {
      QFile f(quality);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(QByteArray(4096, 'x'));
    } else {
      p.set("sql/QueryTimeout", 1);  // the settings' timeout, not the default
      held = std::make_unique<sql::testing::HeldSqlite>(what == "held quality" ? quality : shipping);
      if (!held->held()) GTEST_SKIP() << "python3 with sqlite3 is needed to hold the file";
    }
    QuitRecorder quit;
    ui::ScriptedAnswers answers;
    QElapsedTimer t;
    t.start();
    EXPECT_THROW(p.start(), shell::QuitRequested);
    if (held) { EXPECT_LT(t.elapsed(), 1000 + sql::testing::kLateMessageMs); }
    ASSERT_EQ(answers.seen().size(), 1) << answers.seen().last().text.toStdString();
    EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(answers.seen()[0].title, "Server Connect Error");
    EXPECT_EQ(answers.seen()[0].icon, ui::Icon::Stop);
    EXPECT_EQ(quit.quits, 1);
    EXPECT_EQ(p.g.get("nhnd1").toInt() > 0, c.shippingOpened);
    EXPECT_FALSE(p.rt->session().used(2));
    // A share that is not there is not made either.
    if (what == "no share") { EXPECT_FALSE(QFileInfo::exists(p.dir.filePath("no/such/share"))); }
    shell::disconnectAll(*p.rt);
  }
}

// The main window as it stands during the start: it counts its paints, and
// a timer asks it to paint every 50 ms.
struct PaintedWindow : QWidget {
  QElapsedTimer clock;
  QList<qint64> paints;
  QTimer tick;
  PaintedWindow() {
    clock.start();
    resize(200, 100);
    QObject::connect(&tick, &QTimer::timeout, this, [this] { update(); });
    tick.start(50);
    show();
  }
  void paintEvent(QPaintEvent*) override { paints << clock.elapsed(); }
  // Paints between the two times, and the longest stretch without one.
  std::pair<int, qint64> paintedBetween(qint64 from, qint64 to) const {
    return sql::testing::paintsBetween(paints, from, to);
  }
};

// Another program holds a database file at start-up: its stop box comes
// after the query timeout, not so late that the user gave up waiting, the
// window never stops painting for a second (it would look hung) all the
// while, and the start ends.
TEST(Connections, AHeldDatabaseAtStartUpIsToldInTimeWhileTheWindowPaints) {
  for (const char* file : {"quality.sqlite3", "shipping.sqlite3"}) {
    SCOPED_TRACE(file);
    Plant p;
    p.set("sql/QueryTimeout", 2);
    sql::testing::HeldSqlite held(QDir(p.data()).filePath(QString::fromLatin1(file)));
    if (!held.held()) GTEST_SKIP() << "python3 with sqlite3 is needed to hold the file";
    PaintedWindow w;
    qint64 connecting = -1, told = -1;
    QuitRecorder quit;
    ui::ScriptedAnswers answers([&](const ui::Message&) {
      told = w.clock.elapsed();
      return ui::Answer::Ok;
    });
    shell::StartupHooks hooks;
    hooks.showStartWindows = false;
    hooks.connect = [&](shell::Runtime& rt) {
      connecting = w.clock.elapsed();
      shell::sql_연결(rt);
    };
    EXPECT_THROW(shell::Startup(*p.rt, nullptr, hooks).run(), shell::QuitRequested);
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8(QLatin1String(file) == QLatin1String("quality.sqlite3")
                                                             ? "vexa품질 서버에 연결할 수 없습니다."
                                                             : "출하 서버에 연결할 수 없습니다."));
    EXPECT_GE(told - connecting, 1500);
    EXPECT_LT(told - connecting, 2000 + sql::testing::kLateMessageMs);
    const auto [paints, gap] = w.paintedBetween(connecting, told);
    EXPECT_GE(paints, 2);
    EXPECT_LT(gap, sql::testing::kHungWindowMs);
    EXPECT_EQ(quit.quits, 1);
    shell::disconnectAll(*p.rt);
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

namespace {

// The ERP export's former login moves with its password into the material
// codes' login, at the start, and the former group goes.
TEST(KeyringConnections, TheExportsFormerLoginMovesWithItsPassword) {
  KVQC_NEED_KEYRING();
  const QString password = QStringLiteral("Erp-login-4410");
  Plant p;
  p.set("sql/bom/Driver", "NoSuchDriver");
  p.set("sql/bom/User", "erp-qc");
  ASSERT_TRUE(sql::storePassword("bom", password).ok);
  ui::ScriptedAnswers answers;
  p.start();
  QSettings& st = p.rt->installation().settings();
  EXPECT_EQ(st.value("sql/ardel/Driver").toString(), "NoSuchDriver");
  EXPECT_EQ(st.value("sql/ardel/codes/User").toString(), "erp-qc");
  EXPECT_FALSE(st.contains("sql/bom/User"));
  EXPECT_EQ(sql::readPassword("ardel/codes").value_or(QString()), password);
  shell::Startup(*p.rt, nullptr).shutdown();
  EXPECT_EQ(filesHolding(p.dir.path(), password), QStringList());
  sql::deletePassword("bom");
  sql::deletePassword("ardel/codes");
}

}  // namespace
