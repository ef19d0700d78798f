/*
 * Runs the mix export against SQLite files in temporary folders and reads the written rows back,
 * starting with the plain text helpers and ending at the button of the mix screen. ErpPlant
 * carries the shared state: mixWith adds a mix, send exports series "1" at a fixed day and time
 * over the plant's own connection, and rows and lines turn the result into comparable text. Tests
 * that go through the button connect by bomSettings instead, so their rows land in the ERP data
 * source and not in the plant's bom file. A ScriptedAnswers stands before each export to take its
 * messages.
 */
#include "mix/standard/erp.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QSet>
#include <QRegularExpression>
#include <QPushButton>
#include <QApplication>
#include <QTemporaryDir>
#include <functional>

#include "mix/reports/erptables.h"
#include "mix/standard/series_plant.h"
#include "mix/standard/ymixdesign_form.h"
#include "shell/ardel.h"
#include "platform/sql/connection.h"
#include "platform/sql/sqlite.h"
#include "platform/ui/messages.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"

namespace standard {
namespace {

using testing::SpecPlant;

// Strength and slump are padded to three digits in the code, while the 규격 text gives the slump in
// cm: 25, 24, 150 become R25024150 and 25-24-15. Series zero scales the strength by 100 in the
// code and keeps two decimals in the text, so 4.5 and 25 become H25450025 and 25-4.50-2.50. Size
// "05" is mortar: a slump above 0 makes the N code (N030), a slump of 0 the NS code from the
// strength (NS024).
TEST(Erp, ProductCodesAndTexts) {
  struct Case {
    const char* gmax;
    double hcgd, slmp;
    bool zero;
    const char* code;
    const char* spec;
  };
  const Case cases[] = {
      {"25", 24, 150, false, "R25024150", "25-24-15"}, {"20", 30, 80, false, "R20030080", "20-30-08"},
      {"25", 24, 80, false, "R25024080", "25-24-08"},  {"25", 4.5, 25, true, "H25450025", "25-4.50-2.50"},
      {"05", 24, 30, false, "N030", "레미콘 몰탈1:3"},  {"05", 24, 0, false, "NS024", "레미콘 몰탈 24"},
  };
  for (const Case& c : cases) {
    const auto p = productCode(QString::fromLatin1(c.gmax), c.hcgd, c.slmp, c.zero);
    // ASSERT rather than EXPECT: the next lines dereference the optional.
    ASSERT_TRUE(p) << c.code;
    EXPECT_EQ(p->code, QString::fromUtf8(c.code));
    EXPECT_EQ(p->spec, QString::fromUtf8(c.spec));
  }
  EXPECT_FALSE(productCode("M1", 24, 150, false));
  EXPECT_FALSE(productCode("01", 24, 150, false));
  EXPECT_EQ(mixCode(7), "0007");
  EXPECT_EQ(mixCode(9999), "9999");
  EXPECT_EQ(mixCode(12000), "");
  // A Hangul character counts two bytes here, so three fill the six. The blanks at the ends go
  // first, otherwise the leading one would use up a byte.
  EXPECT_EQ(employeeText(" 홍길동님 "), "홍길동");
  // 1 + 2 + 2 bytes make 5; the third Hangul character would end at byte 7, so it is dropped
  // whole.
  EXPECT_EQ(employeeText("A홍길동"), "A홍길");
  EXPECT_EQ(employeeText("kim"), "kim");
}

// A plant with an empty BOM file, an open connection to it and one material code row in which
// every slot has its code. A test that wants a gap blanks a field itself.
struct ErpPlant : SpecPlant {
  sql::Connection* c = nullptr;
  std::unique_ptr<sql::Connection> conn;
  xb::WorkArea* jepum = nullptr;
  ErpPlant() {
    const QString file = dir.filePath("bom.sqlite3");
    prepareBomDatabase(file);
    conn = std::make_unique<sql::Connection>(sql::sqliteSettings("bom", file), QString());
    EXPECT_TRUE(conn->open().ok());
    c = conn.get();
    jepum = &rt->session().use(schema::tablePath(data(), schema::table("JEPUM")), "JEPUM1", 30);
    jepum->appendBlank();
    jepum->replace("com_code", "P01");
    // Each slot's code is its own field name in upper case (a2_code holds "A2_CODE"), so an
    // exported line shows which slot it came from.
    for (const ErpSlot& s : erpSlots()) jepum->replace(QString::fromLatin1(s.code), QString::fromLatin1(s.code).toUpper());
    // Only the first two admixture slots get a kind and a name; they are what the header row's
    // cpnd_type_code and cpnd_name are compared with.
    jepum->replace("a1_gcode", "AE");
    jepum->replace("a1_gname", "감수제");
    jepum->replace("a2_gcode", "SP");
    jepum->replace("a2_gname", "고성능");
  }
  // Adds a mix of size 25, strength 24 and slump 150 (product code R25024150), then fills its
  // quantities. They go to the bottom row of area 50, so this has to follow mix() directly, before
  // another row is added.
  void mixWith(const QString& msx, int code, const Initial& q, const QString& ks = {}) {
    mix(msx, code, "25", 24, 150);
    xb::WorkArea& md = area(50);
    md.goBottom();
    for (const auto& [f, v] : q) md.replace(f, v);
    md.replace("KS_GU", ks);
  }
  // Both the day and the clock time are fixed, so stamps can be compared to the minute: kDay at
  // the default 9:05 gives 202612240905.
  ErpExport send(QDate day, int hour = 9, int minute = 5) {
    ErpClock clock{day, [=] { return QTime(hour, minute); }};
    return exportSeries(*rt, *c, "1", *jepum, "홍길동님", clock);
  }
  // "column|column|..." of each row.
  QStringList rows(const QString& sql, const QVariantList& params = {}) {
    // Records count from 1. A NULL reads as empty text, so it can't be told from an empty string
    // in the joined row.
    auto cur = c->query(sql, params);
    QStringList out;
    for (int r = 1; r <= cur->recordCount(); ++r) {
      QStringList cells;
      for (const QVariant& v : cur->read(r).values) cells << v.toString().trimmed();
      out << cells.join('|');
    }
    return out;
  }
  // Sorted by material, then by start date, so the successive periods of one material stand next
  // to each other.
  QStringList lines(const char* mix) {
    return rows("SELECT mtrl_code, start_date, end_date, mix_rat, update_date_time FROM tml_prdt_bom_dtl "
                "WHERE mix_code = ? ORDER BY mtrl_code, start_date",
                {QString::fromLatin1(mix)});
  }
};

const QDate kDay(2026, 12, 24);

// Follows the validity periods of a mix's lines over three runs. A first run opens lines up to
// 99991231; a run on a later day ends the open ones the day before and opens new ones; a repeated
// run on the same day replaces that day's lines.
TEST(Erp, FirstExportThenALaterDayThenTheSameDayAgain) {
  ErpPlant p;
  // ADM1 feeds the second admixture slot, A2. CEMENT4 and ADM10 hold quantities too but must give
  // no line. The quotes in the KS text check that it reaches the database unchanged.
  p.mixWith("1", 7, {{"G25", 900.0}, {"SAND", 800.0}, {"WATER", 170.0}, {"ADM1", 3.456}, {"CEMENT4", 9.0}, {"ADM10", 1.0}},
            "KS'F \"2\"");
  p.mixWith("2", 8, {{"G25", 1.0}});
  ui::ScriptedAnswers quiet;
  ErpExport e = p.send(kDay);
  ASSERT_TRUE(e.done()) << e.refused.toStdString() << e.failed.toStdString();
  // Mix 8 belongs to series 2 and must stay out.
  EXPECT_EQ(e.sent, QStringList{"0007"});
  // The header names the first admixture in use, here A2 with its kind and name, because the first
  // slot has no quantity.
  EXPECT_EQ(p.rows("SELECT org_code, mix_code, prod_code, mix_spec, mtrl_code, cpnd_type_code, cpnd_name, site_mix_type, "
                   "ks_spec_yn, use_yn, create_date_time, update_date_time, create_emp_no, update_emp_no FROM tml_prdt_bom"),
            QStringList{"P01|0007|R25024150|25-24-15|A2_CODE|SP|고성능|1|KS'F \"2\"|Y|202612240905|202612240905|홍길동|홍길동"});
  // Quantities are rounded to two decimals, 3.456 to 3.46, and a new line runs to the open end
  // 99991231.
  EXPECT_EQ(p.lines("0007"), (QStringList{"A2_CODE|20261224|99991231|3.46|202612240905",
                                          "G1_CODE|20261224|99991231|900|202612240905",
                                          "S1_CODE|20261224|99991231|800|202612240905",
                                          "W1_CODE|20261224|99991231|170|202612240905"}));

  // The next day: the sand changes, the admixture goes to 0.
  xb::WorkArea& md = p.area(50);
  md.goTop();
  md.replace("SAND", 810.0);
  md.replace("ADM1", 0.0);
  ASSERT_TRUE(p.send(kDay.addDays(1), 10, 30).done());
  // Ended lines are stamped with yesterday's date and this run's clock time: 20261224 with 1030,
  // not the 0905 of the first run. All open lines are ended, even the unchanged gravel, and each
  // quantity above 0 opens anew from the 25th; the admixture at 0 gets no new line.
  EXPECT_EQ(p.lines("0007").join("\n").toStdString(), QStringList({"A2_CODE|20261224|20261224|3.46|202612241030",
                                          "G1_CODE|20261224|20261224|900|202612241030",
                                          "G1_CODE|20261225|99991231|900|202612251030",
                                          "S1_CODE|20261224|20261224|800|202612241030",
                                          "S1_CODE|20261225|99991231|810|202612251030",
                                          "W1_CODE|20261224|20261224|170|202612241030",
                                          "W1_CODE|20261225|99991231|170|202612251030"}).join("\n").toStdString());
  // The header is updated in place: its creation stamp stays, and the admixture fields are emptied
  // now that none is used.
  EXPECT_EQ(p.rows("SELECT create_date_time, update_date_time, mtrl_code, cpnd_name FROM tml_prdt_bom"),
            QStringList{"202612240905|202612251030||"});
  // Once more that day: that day's lines are the second run's only.
  md.replace("WATER", 175.0);
  ASSERT_TRUE(p.send(kDay.addDays(1), 11, 0).done());
  // Four ended lines of the 24th and three of the 25th, the same count as after the run at 10:30.
  EXPECT_EQ(p.lines("0007").size(), 7);
  EXPECT_TRUE(p.lines("0007").contains("W1_CODE|20261225|99991231|175|202612251100"));
  // The lines ended earlier keep their 1030 stamp: the third run has nothing of an earlier day
  // left to end.
  EXPECT_TRUE(p.lines("0007").contains("A2_CODE|20261224|20261224|3.46|202612241030"));
}

TEST(Erp, TenAdmixturesEndWithTheTenthCode) {
  ErpPlant p;
  Initial q;
  // The quantity fields run ADM, ADM1 ... ADM9, one behind the slot numbers. Quantities 1 to 10
  // rise with the slot, so sorting by mix_rat lists the slots in order and ADM9 with 10 has to
  // come out as A10_CODE.
  for (int i = 0; i < 10; ++i) q << QPair<QString, QVariant>(i ? QStringLiteral("ADM%1").arg(i) : "ADM", 1.0 + i);
  p.mixWith("1", 12, q);
  ui::ScriptedAnswers quiet;
  ASSERT_TRUE(p.send(kDay).done());
  const QStringList l = p.rows("SELECT mtrl_code FROM tml_prdt_bom_dtl ORDER BY mix_rat");
  EXPECT_EQ(l.size(), 10);
  EXPECT_EQ(l.last(), "A10_CODE");
  // With ten admixtures in use the header still carries just the first.
  EXPECT_EQ(p.rows("SELECT mtrl_code, cpnd_type_code FROM tml_prdt_bom"), QStringList{"A1_CODE|AE"});
}

// One used slot without a code holds back the whole series, including mix 2, which is complete.
// Mix 3 has no product code and is merely skipped.
TEST(Erp, MissingCodesStopTheExportBeforeAnythingIsSent) {
  ErpPlant p;
  p.mixWith("1", 1, {{"G25", 900.0}, {"SAND3", 5.0}});
  p.mixWith("1", 2, {{"G25", 900.0}});
  p.mix("1", 3, "M1", 24, 150);
  p.jepum->replace("s3_code", "");
  ui::ScriptedAnswers answers;
  const ErpExport e = p.send(kDay);
  EXPECT_FALSE(e.done());
  // The message names the mix and the slot as 품명선택 shows it, S3, not the field s3_code.
  EXPECT_TRUE(e.refused.contains("코드 1: S3")) << e.refused.toStdString();
  EXPECT_FALSE(e.refused.contains("_code")) << e.refused.toStdString();
  EXPECT_EQ(e.skipped.size(), 1);
  // Two messages: one for the skipped mix, one for the missing code.
  EXPECT_EQ(answers.seen().size(), 2);
  EXPECT_TRUE(p.rows("SELECT mix_code FROM tml_prdt_bom").isEmpty());
}

// Each mix is its own transaction and the first failure ends the export: 0001 stays stored, 0002
// leaves neither header nor lines, and 0003 is not tried.
TEST(Erp, AFailingMixIsRolledBackAndNamed) {
  ErpPlant p;
  p.mixWith("1", 1, {{"G25", 900.0}});
  p.mixWith("1", 2, {{"G25", 901.0}, {"SAND", 700.0}});
  p.mixWith("1", 3, {{"G25", 902.0}});
  // The trigger refuses only the sand line of 0002, so the failure comes from one statement inside
  // that mix's transaction.
  p.c->exec("CREATE TRIGGER refuse BEFORE INSERT ON tml_prdt_bom_dtl WHEN NEW.mix_code = '0002' AND "
            "NEW.mtrl_code = 'S1_CODE' BEGIN SELECT RAISE(ABORT, 'refused'); END");
  ui::ScriptedAnswers answers;
  const ErpExport e = p.send(kDay);
  EXPECT_EQ(e.failed, "0002");
  EXPECT_EQ(e.sent, QStringList{"0001"});
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(answers.seen()[0].text.contains("0002"));
  EXPECT_TRUE(answers.seen()[0].text.contains("이미 보낸 배합: 0001"));
  EXPECT_EQ(p.rows("SELECT mix_code FROM tml_prdt_bom ORDER BY mix_code"), QStringList{"0001"});
  EXPECT_EQ(p.rows("SELECT mix_code FROM tml_prdt_bom_dtl"), QStringList{"0001"});
}

TEST(Erp, TheButtonsQuestionConnectionAndMessages) {
  ErpPlant p;
  p.mixWith("1", 1, {{"G25", 900.0}});
  QStringList seen;
  // Builds a responder that records "title:text" and gives the chosen answer to yes/no questions,
  // Ok to the rest.
  auto answer = [&](ui::Answer a) {
    return [&seen, a](const ui::Message& m) {
      seen << m.title + ":" + m.text;
      return m.buttons == ui::Buttons::YesNo ? a : ui::Answer::Ok;
    };
  };
  {
    ui::ScriptedAnswers no(answer(ui::Answer::No));
    // The clock gets only the day; the time stays the real one, so tests of the button compare no
    // stamps.
    재료량본사서버등록(*p.rt, "1", {kDay});
  }
  // After No nothing follows the question, not even a connection message.
  EXPECT_EQ(seen, QStringList{"본사서버재료량등록:사용재료별 품명선택하신후 작업해주세요!!! 작업하시겠습니까? "});
  seen.clear();
  {
    ui::ScriptedAnswers yes(answer(ui::Answer::Yes));
    재료량본사서버등록(*p.rt, "1", {kDay});
  }
  ASSERT_EQ(seen.size(), 3);
  EXPECT_EQ(seen[1], ":연결성공!!!");
  EXPECT_EQ(seen[2], ":작업완료");
  // The embedded ERP file of the data folder got the mix.
  sql::Connection c(bomSettings(*p.rt), QString());
  // A connection of its own through bomSettings, since the button does not write to the plant's
  // bom.sqlite3.
  ASSERT_TRUE(c.open().ok());
  EXPECT_EQ(c.query("SELECT mix_code FROM tml_prdt_bom")->recordCount(), 1);
  EXPECT_TRUE(c.settings().database.endsWith("ardel.sqlite3"));
  EXPECT_FALSE(QFileInfo::exists(QDir(p.data()).filePath("erp_bom.sqlite3")));
  // A data source that cannot be reached.
  p.set("sql/ardel/Driver", "NoSuchDriver");
  p.set("sql/ardel/Server", "erp.example");
  seen.clear();
  {
    ui::ScriptedAnswers yes(answer(ui::Answer::Yes));
    재료량본사서버등록(*p.rt, "1", {kDay});
  }
  // The question comes before the connection is tried, and after the failure no 작업완료 may appear.
  ASSERT_EQ(seen.size(), 2);
  EXPECT_EQ(seen[1], "SQL Connect Error:서버에 연결할 수 없습니다.");
}

// The export and 품명선택 read one data source with one login, wherever the
// settings point it: the embedded file, a file named in sql/ardel/, a data
// source name of odbc.ini, or nowhere reachable (then both say so).
TEST(Erp, TheExportAndTheMaterialCodesShareOneDataSource) {
  // The user's list of data sources, in place before the program starts.
  QTemporaryDir erp;
  const QString named = erp.filePath("erp.sqlite3"), viaDsn = erp.filePath("dsn.sqlite3");
  {
    QFile ini(erp.filePath("odbc.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[kvqc-erp]\nDriver=SQLite3\nDatabase=%1\n").arg(viaDsn).toUtf8());
  }
  // Put back however the test ends: a later test must not find a list of
  // data sources in a folder that is gone.
  struct OdbcIni {
    // Both members are initialized before the constructor's body sets the variable, so they hold
    // the earlier state. An unset variable is unset again rather than left empty.
    const bool had = qEnvironmentVariableIsSet("ODBCINI");
    const QByteArray was = qgetenv("ODBCINI");
    explicit OdbcIni(const QString& path) { qputenv("ODBCINI", path.toLocal8Bit()); }
    ~OdbcIni() { had ? qputenv("ODBCINI", was) : qunsetenv("ODBCINI"); }
  } odbcIni(erp.filePath("odbc.ini"));
  // Declared after odbcIni and so destroyed before it: the plant never outlives the list of data
  // sources it was started with.
  ErpPlant p;
  p.mixWith("1", 1, {{"G25", 900.0}});
  auto material = [](sql::Connection& c, const QString& code) {
    c.exec("INSERT INTO vRP_remi_mtrl (org_code, org_name, mtrl_code, mtrl_name, main_spec, mtrl_type_name) "
           "VALUES (?, ?, ?, ?, ?, ?)",
           {"P01", "공장", code, "자갈", "25mm", "원부재료"});
  };
  // Runs 품명선택's refresh and then the export under one set of answers, so `seen` holds the messages
  // of both in order.
  auto run = [&](QStringList* seen) {
    ui::ScriptedAnswers yes([seen](const ui::Message& m) {
      *seen << m.title + ":" + m.text;
      return m.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
    });
    const mixreports::Refresh r = mixreports::serverRefresh(*p.rt, "P01");
    재료량본사서버등록(*p.rt, "1", {kDay});
    return r;
  };
  auto sentTo = [](const sql::Settings& s) {
    sql::Connection c(s, QString());
    EXPECT_TRUE(c.open().ok());
    return c.query("SELECT mix_code FROM tml_prdt_bom")->recordCount();
  };
  // Two stand-ins for the ERP's server, with its views and tables.
  for (const QString& f : {named, viaDsn}) {
    // The material code tables come first; prepareBomDatabase then adds the two BOM tables to the
    // same file.
    sql::createSqliteDatabase(f, shell::ardelTables());
    prepareBomDatabase(f);
  }

  struct Case {
    const char* what;
    std::function<void()> point;
    QString file;  // where both land; empty: unreachable
  };
  const QString embedded = QDir(p.data()).filePath("ardel.sqlite3");
  // The cases run in this order on one plant and its settings carry over. That is why the later
  // ones remove the whole sql/ardel group first: a Driver or Database left from the case before
  // would mix with the new keys.
  const Case cases[] = {
      {"embedded", [] {}, embedded},
      {"a file named in the settings",
       [&] {
         p.set("sql/ardel/Driver", "SQLite3");
         p.set("sql/ardel/Database", named);
       },
       named},
      {"a data source name",
       [&] {
         p.rt->installation().settings().remove("sql/ardel");
         p.set("sql/ardel/DSN", "kvqc-erp");
       },
       viaDsn},
      {"a server that cannot be reached",
       [&] {
         p.rt->installation().settings().remove("sql/ardel");
         p.set("sql/ardel/Driver", "NoSuchDriver");
         p.set("sql/ardel/Server", "erp.example");
       },
       QString()},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.point();
    const sql::Settings codes = shell::ardelSettings(*p.rt, QString::fromLatin1(shell::kArdelCodes));
    EXPECT_EQ(bomSettings(*p.rt).database, codes.database);
    EXPECT_EQ(bomSettings(*p.rt).dsn, codes.dsn);
    EXPECT_EQ(bomSettings(*p.rt).driver, codes.driver);
    if (!c.file.isEmpty()) {
      std::unique_ptr<sql::Connection> conn = shell::openArdel(*p.rt, QString::fromLatin1(shell::kArdelCodes));
      ASSERT_NE(conn, nullptr);
      // Each source gets a code of its own, G1, G2, G3, so the list read afterwards tells which
      // source it came from.
      material(*conn, QStringLiteral("G%1").arg(++n));
    }
    QStringList seen;
    const mixreports::Refresh r = run(&seen);
    if (c.file.isEmpty()) {
      EXPECT_EQ(r, mixreports::Refresh::NoConnection);
      // The two parts fail separately, each under its own title, and the export still asks its
      // question in between.
      EXPECT_EQ(seen, (QStringList{"SQC Connect Error:서버에 연결할 수 없습니다.",
                                   "본사서버재료량등록:사용재료별 품명선택하신후 작업해주세요!!! 작업하시겠습니까? ",
                                   "SQL Connect Error:서버에 연결할 수 없습니다."}));
      continue;
    }
    EXPECT_EQ(r, mixreports::Refresh::Done) << seen.join(" / ").toStdString();
    // 품명선택 listed what this source holds, and the export wrote there.
    const QList<mixreports::ListedMaterial> listed = mixreports::readMaterialList(*p.rt);
    // Exactly one entry: the codes listed from the previous source must be gone.
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].code, QStringLiteral("G%1").arg(n));
    EXPECT_TRUE(seen.contains(":작업완료")) << seen.join(" / ").toStdString();
    // Each file is the target of one case only, so one header row shows that this run wrote there.
    EXPECT_EQ(sentTo(sql::sqliteSettings("check", c.file)), 1);
  }
  EXPECT_FALSE(QFileInfo::exists(QDir(p.data()).filePath("erp_bom.sqlite3")));
}

// The former sql/bom/ of the export moves into sql/ardel/ where that names no
// data source of its own; where it does, the former group stays unread.
TEST(Erp, TheExportsFormerSettingsMoveToTheErpDataSource) {
  shell::testing::Plant p;
  p.set("sql/bom/Driver", "FreeTDS");
  p.set("sql/bom/Server", "erp-head");
  p.set("sql/bom/Port", 1433);
  // Returns the keys it moved; an empty list means nothing was moved.
  EXPECT_EQ(shell::migrateBomSettings(*p.rt), (QStringList{"Driver", "Server", "Port"}));
  QSettings& st = p.rt->installation().settings();
  EXPECT_EQ(st.value("sql/ardel/Server").toString(), "erp-head");
  EXPECT_FALSE(st.contains("sql/bom/Driver"));
  const sql::Settings s = bomSettings(*p.rt);
  EXPECT_EQ(s.driver, "FreeTDS");
  EXPECT_EQ(s.server, "erp-head");
  // sql/bom held no Database, so the name comes from the ERP source's default.
  EXPECT_EQ(s.database, "Ardel");

  // sql/ardel now names a source, so the second attempt must leave both groups as they are.
  p.set("sql/bom/Driver", "SQLite3");
  p.set("sql/bom/Database", "/elsewhere.sqlite3");
  EXPECT_TRUE(shell::migrateBomSettings(*p.rt).isEmpty());
  EXPECT_EQ(st.value("sql/ardel/Driver").toString(), "FreeTDS");
  EXPECT_EQ(st.value("sql/bom/Database").toString(), "/elsewhere.sqlite3");
}

// Every message of the export's guards, started from its button on the
// specified mix screen: it names what the screen shows (the 품명선택 slots'
// captions, mix codes), never a table's or a field's name, and stands over
// that screen.
TEST(ErpMessages, TheExportsGuardsNameWhatTheScreenShowsAndStandOverIt) {
  struct Case {
    const char* what;
    std::function<void(ErpPlant&)> set;
    const char* says;  // a part of the guard's message
  };
  const Case cases[] = {
      {"a mix without a product code", [](ErpPlant& p) { p.mix("1", 3, "M1", 24, 150); }, "제품코드를 정할 수 없어"},
      {"a slot without its code",
       [](ErpPlant& p) {
         p.mixWith("1", 2, {{"G25", 900.0}, {"SAND3", 5.0}});
         p.jepum->replace("s3_code", "");
       },
       "품명선택에서 다음 코드를"},
      {"a mix the server refuses",
       [](ErpPlant& p) {
         p.mixWith("1", 2, {{"G25", 900.0}});
         sql::Connection c(bomSettings(*p.rt), QString());
         ASSERT_TRUE(c.open().ok());
         // The trigger needs its table, which the button's database may not have before a first
         // export.
         prepareBomDatabase(c.settings().database);
         c.exec("CREATE TRIGGER refuse BEFORE INSERT ON tml_prdt_bom_dtl BEGIN SELECT RAISE(ABORT, 'refused'); END");
       },
       "보내지 못했습니다"},
      {"the material codes not open",
       [](ErpPlant& p) {
         p.mixWith("1", 2, {{"G25", 900.0}});
         // Area 30 is where the plant opened the material code row.
         p.rt->session().close(30, true);
       },
       "아무것도 보내지 않았습니다"},
      {"no server",
       [](ErpPlant& p) {
         p.set("sql/ardel/Driver", "NoSuchDriver");
         p.set("sql/ardel/Server", "erp.example");
       },
       "서버에 연결할 수 없습니다"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ErpPlant p;
    p.seed("1");
    p.mixWith("1", 1, {{"G25", 900.0}});
    // The names no message may show: the tables' and their fields'.
    QSet<QString> names{"jepum", "jepum1", "mdesign", "mdat", "tml_prdt_bom", "tml_prdt_bom_dtl"};
    // Collected before the case is set up, because one case closes area 30 and its field names
    // would then be missing from the check.
    for (int area : {30, 50})
      if (xb::WorkArea* wa = p.rt->session().area(area))
        for (const xb::Field& f : wa->store().fields()) names.insert(f.name.toLower());
    YmixdesignForm f(*p.rt);
    f.show();
    // The message's owner is checked against this form, so it is made the active window and
    // pending events are handled before the click.
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    // Applied with the screen already open, so the guards meet the state at the time of the click.
    c.set(p);
    QWidget probe;  // a window of no one's: the box stands over the window it would belong to
    QStringList texts;
    bool said = false;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      texts << m.text;
      EXPECT_EQ(ui::ownerOf(probe), &f) << m.text.toStdString();
      // An export may show several messages; it is enough that one of them holds the expected
      // part.
      said = said || m.text.contains(QString::fromUtf8(c.says));
      // The underscore counts as part of a word, so tml_prdt_bom is compared whole; lower case on
      // both sides makes the spelling of capitals irrelevant.
      for (const QString& word : m.text.split(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), Qt::SkipEmptyParts))
        EXPECT_FALSE(names.contains(word.toLower())) << word.toStdString() << " in " << m.text.toStdString();
      return m.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
    });
    f.button(QStringLiteral("재료량 본사서버등록"))->click();
    EXPECT_TRUE(said) << texts.join(" / ").toStdString();
  }
}

}  // namespace
}  // namespace standard
