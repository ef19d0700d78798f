// The material-code and mix-ratio screens on the embedded SQLite source.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <QSet>
#include <QRegularExpression>

#include "mix/peer_testing.h"
#include "mix/reports/bcode_screen.h"
#include "mix/reports/erptables.h"
#include "mix/reports/pmdes_screen.h"
#include "platform/sql/keyring.h"
#include "platform/sql/keyring_testing.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/ardel.h"
#include "shell/test_plant.h"

namespace mixreports {
namespace {

// The type name that lets a material into the lists; rows of another type are copied but not
// offered.
const QString kRaw = QStringLiteral("원부재료");

// A test plant with its own ERP: a SQLite file in the plant's data folder, holding the ardel
// tables. Tests change the ERP through side() and read the results from JEPUM through jepum(),
// both apart from the screen under test.
struct ErpPlant : shell::testing::Plant {
  ErpPlant() {
    start();
    sql::createSqliteDatabase(file(), shell::ardelTables());
  }
  QString file() const { return QDir(data()).filePath(QString::fromLatin1(shell::kArdelEmbeddedFile)); }
  // Each call opens a new connection that the caller owns. Used as side()->exec(...), it is gone
  // at the end of the statement. A failed open is recorded by EXPECT_TRUE, but the helper still
  // returns the connection.
  std::unique_ptr<sql::Connection> side() {
    auto c = std::make_unique<sql::Connection>(sql::sqliteSettings("side", file()));
    EXPECT_TRUE(c->open().ok());
    return c;
  }
  // The plant's name follows from its code: P1 is 일공장, any other code 이공장. The spec is a QVariant
  // so that a test can store a null.
  void material(const QString& org, const QString& code, const QString& name, const QVariant& spec, const QString& type) {
    side()->exec("INSERT INTO vRP_remi_mtrl (org_code, org_name, mtrl_code, mtrl_name, main_spec, mtrl_type_name) "
                 "VALUES (?, ?, ?, ?, ?, ?)",
                 {org, org == "P1" ? QStringLiteral("일공장") : QStringLiteral("이공장"), code, name, spec, type});
  }
  // Opens the table anew on each call, so it reports what reached the file and not what the screen
  // holds. "<no row>" keeps an empty table apart from an empty field, which comes back as "" after
  // trimming.
  QString jepum(const QString& field) {
    auto t = xb::Container::open(schema::containerPath(data(), schema::kMasterContainer)).openTable("JEPUM");
    if (t->recordCount() == 0) return "<no row>";
    return t->read(1).values[t->fieldIndex(field)].toString().trimmed();
  }
  int jepumRows() {
    return xb::Container::open(schema::containerPath(data(), schema::kMasterContainer)).openTable("JEPUM")->recordCount();
  }
};

QStringList texts(const QList<ui::Message>& seen) {
  QStringList out;
  for (const ui::Message& m : seen) out << m.text;
  return out;
}

TEST(Bcode, RefreshListsThePlantsRawMaterialsAndWritesEveryChoice) {
  ErpPlant p;
  p.material("P1", "M100", "시멘트", "1종", kRaw);
  p.material("P1", "M100", "시멘트", "1종", kRaw);  // twice: listed once
  p.material("P1", "r12", "회수골재", "", kRaw);
  p.material("P1", "R12A", "회수골재", "", kRaw);
  p.material("P1", "M200", "제품", "", QStringLiteral("제품"));
  // A null that still carries the string type, to show below that a missing spec is listed as
  // empty text.
  p.material("P1", "M300", "모래", QVariant(QMetaType(QMetaType::QString)), kRaw);  // null spec
  p.material("P2", "M900", "자갈", "25mm", kRaw);
  p.side()->exec("INSERT INTO VBP_CPND_TYPE (CODE, CODE_NAME) VALUES ('B', '고성능'), ('A', '감수제'), ('B', '중복')");

  ui::ScriptedAnswers answers;
  BcodeScreen s(*p.rt);
  s.open();
  EXPECT_EQ(texts(answers.seen()), QStringList{"연결성공!"});
  EXPECT_EQ(p.jepumRows(), 1);  // the empty table got its row
  {
    // The view's columns as the copy keeps them: names cut to ten characters.
    auto copy = xb::DbfTable::open(localTable(*p.rt, kMaterialCopy));
    // The copy takes all seven rows of the view, the repeated M100 and the product M200 included.
    // Filtering happens when the list is read, not when it is copied.
    EXPECT_EQ(copy->recordCount(), 7);
    EXPECT_GE(copy->fieldIndex("MTRL_TYPE_"), 0);
    EXPECT_EQ(copy->fields().size(), 6);
    EXPECT_FALSE(localTable(*p.rt, kTypeCopy).isEmpty());
  }
  ASSERT_EQ(readPlants(*p.rt).size(), 2);
  // Three type rows give two entries, because the second B is dropped and the first B keeps its
  // name.
  ASSERT_EQ(readTypeList(*p.rt).size(), 2);
  EXPECT_EQ(readTypeList(*p.rt)[1].name, "고성능");
  EXPECT_TRUE(readMaterialList(*p.rt).isEmpty());  // no plant stored yet

  s.choosePlant(0);
  EXPECT_EQ(p.jepum("com_code"), "P1");
  EXPECT_EQ(p.jepum("com_name"), "일공장");
  const QList<ListedMaterial> listed = readMaterialList(*p.rt);
  // Of P1's six rows only M100 and M300 are left: the repeat, r12, R12A and the product are
  // filtered out.
  ASSERT_EQ(listed.size(), 2);
  EXPECT_EQ(listed[0].code, "M100");
  EXPECT_EQ(listed[1].code, "M300");
  EXPECT_EQ(listed[1].spec, "");

  // The pick passes only a slot and a code. The name and spec checked below are looked up in the
  // plant's list and stored along with the code.
  s.chooseMaterial("g1", "M300");
  s.chooseMaterial("c1", "M100");
  s.chooseType(1, "A");
  EXPECT_EQ(p.jepum("g1_name"), "모래");
  EXPECT_EQ(p.jepum("g1_spec"), "");
  EXPECT_EQ(p.jepum("c1_spec"), "1종");
  EXPECT_EQ(p.jepum("a1_gname"), "감수제");

  // Another plant: the stored codes stay, and the user is told which the new list lacks.
  const int before = int(answers.seen().size());
  // P2 lists only M900, so both stored codes are missing from it. One message names the two
  // together, and the row keeps them until the user picks again.
  s.choosePlant(1);
  ASSERT_EQ(answers.seen().size(), before + 1);
  EXPECT_TRUE(answers.seen().last().text.contains("G1 M300"));
  EXPECT_TRUE(answers.seen().last().text.contains("C1 M100"));
  EXPECT_EQ(p.jepum("g1_code"), "M300");
  EXPECT_EQ(p.jepum("g1_name"), "모래");

  // A code of one blank counts as no code, just like the empty string given for the type.
  s.chooseMaterial("c1", " ");
  s.chooseType(1, "");
  EXPECT_EQ(p.jepum("c1_code"), "");
  EXPECT_EQ(p.jepum("c1_name"), "");
  EXPECT_EQ(p.jepum("c1_spec"), "");
  EXPECT_EQ(p.jepum("a1_gcode"), "");
  EXPECT_EQ(p.jepum("a1_gname"), "");
}

// Opens the screen three times on one plant: with data, with an emptied material view, and with no
// connection. The later openings must work from what the first one copied.
TEST(Bcode, AnEmptyViewOrNoServerLeavesTheLastLists) {
  ErpPlant p;
  p.material("P1", "M100", "시멘트", "1종", kRaw);
  p.side()->exec("INSERT INTO VBP_CPND_TYPE (CODE, CODE_NAME) VALUES ('A', '감수제')");
  {
    // The block ends the first screen before the ERP is changed, so the next one has to read the
    // stored copies.
    ui::ScriptedAnswers answers;
    BcodeScreen s(*p.rt);
    s.open();
    s.choosePlant(0);
  }
  ASSERT_EQ(readMaterialList(*p.rt).size(), 1);

  // Materials gone, another type: nothing is replaced, not even the types.
  p.side()->exec("DELETE FROM vRP_remi_mtrl");
  // The added type B shows that the refresh is all or nothing: with no materials the type copy is
  // not renewed either, and the count below stays at 1.
  p.side()->exec("INSERT INTO VBP_CPND_TYPE (CODE, CODE_NAME) VALUES ('B', '고성능')");
  {
    ui::ScriptedAnswers answers;
    BcodeScreen s(*p.rt);
    s.open();
    EXPECT_EQ(texts(answers.seen()), (QStringList{"연결성공!", "자료가 없습니다!"}));
    EXPECT_EQ(readTypeList(*p.rt).size(), 1);
    EXPECT_EQ(readMaterialList(*p.rt).size(), 1);
    // The box starts with a blank entry, which lets the user clear a slot, so one material makes
    // two entries.
    EXPECT_EQ(s.slotBox("g1")->count(), 2);  // blank, M100
  }

  // A driver that does not exist makes the connection fail on opening, before anything can be
  // fetched.
  p.set("sql/ardel/Driver", "NoSuchDriver");
  ui::ScriptedAnswers answers;
  BcodeScreen s(*p.rt);
  s.open();
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, "서버에 연결할 수 없습니다.");
  EXPECT_EQ(answers.seen()[0].title, "SQC Connect Error");
  EXPECT_EQ(answers.seen()[0].icon, ui::Icon::Stop);
  // The lists come from the local copies and the plant from its stored row, so both still show
  // without a server.
  EXPECT_EQ(readMaterialList(*p.rt).size(), 1);
  EXPECT_EQ(s.plantBox()->currentText().left(2), "P1");
}

TEST(Bcode, AChoiceOnARowAnotherWorkstationHoldsIsToldAndNotHalfWritten) {
  ErpPlant p;
  p.material("P1", "M100", "시멘트", "1종", kRaw);
  ui::ScriptedAnswers answers;
  BcodeScreen s(*p.rt);
  s.open();
  s.choosePlant(0);
  // A separate opening of the table, outside the screen's session, so that its lock stands against
  // the screen as another workstation's would.
  auto other = xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("JEPUM");
  ASSERT_TRUE(other->lockRecord(1, 1));
  const int before = int(answers.seen().size());
  s.chooseMaterial("c1", "M100");
  ASSERT_EQ(answers.seen().size(), before + 1);
  EXPECT_EQ(answers.seen().last().icon, ui::Icon::Stop);
  other->unlockRecord(1);
  // Code and name are both still blank: a pick is stored as a whole or not at all, and a code
  // never stands beside the wrong name.
  EXPECT_EQ(p.jepum("c1_code"), "");
  EXPECT_EQ(p.jepum("c1_name"), "");
}

// Every message of 품명선택's guards names what the screen shows (its
// captions, the codes in its lists), never a table's or a field's name, and
// stands over the screen.
TEST(BcodeMessages, TheGuardsNameWhatTheScreenShowsAndStandOverIt) {
  // One situation and the messages it must raise. `before` gets a plant that already has material
  // M100; `after` runs once the screen has opened, for guards that need a pick.
  struct Case {
    const char* what;
    std::function<void(ErpPlant&)> before;                // before the screen opens
    std::function<void(ErpPlant&, BcodeScreen&)> after;  // on the open screen
    QStringList says;                                     // a part of each guard's message
  };
  // Kept outside the table of cases because a case takes the lock here and the loop lets it go
  // after the screen has been used.
  std::unique_ptr<xb::Store> other;
  const Case cases[] = {
      {"the codes' table held by another workstation",
       [&](ErpPlant& p) {
         other = xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("JEPUM");
         ASSERT_TRUE(other->lockTable());
       },
       [](ErpPlant&, BcodeScreen& s) { s.chooseMaterial("g1", "M100"); },
       {"다른 곳에서 쓰고 있어", "저장할 곳이 없습니다"}},
      {"a stored code the plant chosen does not list",
       [](ErpPlant& p) { p.material("P2", "M900", "자갈", "25mm", kRaw); },
       [](ErpPlant&, BcodeScreen& s) {
         // M100 is stored for G1 under P1 first; changing to P2, which lists only M900, then has
         // to name that slot and code.
         s.choosePlant(0);
         s.chooseMaterial("g1", "M100");
         s.choosePlant(1);
       },
       {"품목에 없는 코드", "G1 M100"}},
      {"an empty material list", [](ErpPlant& p) { p.side()->exec("DELETE FROM vRP_remi_mtrl"); },
       [](ErpPlant&, BcodeScreen&) {}, {"자료가 없습니다!"}},
      {"no server", [](ErpPlant& p) { p.set("sql/ardel/Driver", "NoSuchDriver"); }, [](ErpPlant&, BcodeScreen&) {},
       {"서버에 연결할 수 없습니다."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ErpPlant p;
    p.material("P1", "M100", "시멘트", "1종", kRaw);
    // Words no message may contain, in lower case: the tables' names, and below them each field
    // name read from JEPUM itself, so a new field is covered without a change here.
    QSet<QString> names{"jepum", "jepum_v", "jepum_a", "gongjang", "vrp_remi_mtrl", "vbp_cpnd_type"};
    {
      // The block closes this opening before the case runs, since one of the cases locks the whole
      // table.
      auto t = xb::Container::open(schema::containerPath(p.data(), schema::kMasterContainer)).openTable("JEPUM");
      for (const xb::Field& f : t->fields()) names.insert(f.name.toLower());
    }
    c.before(p);
    BcodeScreen s(*p.rt);
    s.show();
    // The screen is shown and made active so that a message raised from it has a window to stand
    // over.
    QApplication::setActiveWindow(&s);
    QApplication::processEvents();
    QWidget probe;  // a window of no one's: a box stands over the window it would belong to
    QStringList texts;
    // Runs while a message is being asked, the moment at which its owner can be checked. Answering
    // with the default lets the screen go on.
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      texts << m.text;
      EXPECT_EQ(ui::ownerOf(probe), &s) << m.text.toStdString();
      // Splits on everything but Latin letters, digits and the underscore. "G1 M100" becomes two
      // words that are allowed, while g1_code would stay one word and be caught.
      for (const QString& word : m.text.split(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), Qt::SkipEmptyParts))
        EXPECT_FALSE(names.contains(word.toLower())) << word.toStdString() << " in " << m.text.toStdString();
      return m.defaultAnswer;
    });
    s.open();
    c.after(p, s);
    for (const QString& part : c.says)
      EXPECT_TRUE(texts.join(u'\n').contains(part)) << part.toStdString() << " not in " << texts.join(" / ").toStdString();
    // Only the case that locked the table has set this. The lock and the opening are dropped
    // before the plant is destroyed and the next case begins.
    if (other) {
      other->unlockTable();
      other.reset();
    }
  }
}

MIX_PEER_TURN_TEST

// The other workstation stores C2 = M300 (모래B) in the plant's row.
const bool otherC2 = mix::testing::peerTurn("bcode-c2", [](mix::testing::OtherWorkstation&) {
  // The turn has no ErpPlant to ask, so it learns the plant's data folder from the environment.
  const QString share = qEnvironmentVariable("KVQC_MIX_PEER_SHARE");
  auto store = std::shared_ptr<xb::Store>(
      xb::Container::open(schema::containerPath(share, schema::kMasterContainer)).openTable("JEPUM", xb::OpenMode::Shared));
  xb::WorkArea t(store, "JEPUM");
  t.goTop();
  // The row to change is made by the screen's opening, so this turn can only run after it.
  ASSERT_FALSE(t.eof());
  // Code, name and spec are replaced together, so the row stays consistent for whoever reads it
  // next.
  t.replaceFields({{"c2_code", QStringLiteral("M300")}, {"c2_name", QStringLiteral("모래B")}, {"c2_spec", QString()}});
  ASSERT_TRUE(t.tableUpdate(false).ok);
});

// A pick after another workstation's: one question about a slot both chose,
// its answer for the code and its name together; a pick of another slot asks
// nothing. Every list and name box then shows the file's row.
TEST(BcodeWorkstations, APickShowsTheFilesCodeAndNameTogether) {
  // No keeps the other's M300 with its name, and Yes replaces both with M100 and 시멘트. In the third
  // case C1 is picked, so there is no question about C2, yet the file's new C2 must survive.
  struct Case {
    const char* name;
    const char* slot;
    ui::Answer answer;
    const char* c2code;
    const char* c2name;
    int questions;
  } cases[] = {{"C2 again, 아니오", "c2", ui::Answer::No, "M300", "모래B", 1},
               {"C2 again, 예", "c2", ui::Answer::Yes, "M100", "시멘트", 1},
               {"C1", "c1", ui::Answer::Yes, "M300", "모래B", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ErpPlant p;
    p.material("P1", "M100", "시멘트", "1종", kRaw);
    p.material("P1", "M300", "모래B", "", kRaw);
    ui::ScriptedAnswers quiet;
    BcodeScreen s(*p.rt);
    s.open();
    s.choosePlant(0);
    // The screen last showed C2 blank. The file's M300 differs from that, which is what makes the
    // later pick of C2 a clash.
    ASSERT_EQ(s.slotBox("c2")->currentData().toString(), "");
    mix::testing::otherTakes(p, "bcode-c2");
    ASSERT_EQ(p.jepum("c2_code"), "M300");
    QList<ui::Message> told;
    // Takes over from `quiet` for the pick. Every message is counted, but only a yes/no question
    // gets the case's answer, so an unexpected notice would also fail the count.
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      told << m;
      return m.buttons == ui::Buttons::YesNo ? c.answer : ui::Answer::Ok;
    });
    s.chooseMaterial(QString::fromLatin1(c.slot), "M100");
    EXPECT_EQ(told.size(), c.questions);
    EXPECT_EQ(p.jepum("c2_code"), QString::fromLatin1(c.c2code));
    EXPECT_EQ(p.jepum("c2_name"), QString::fromUtf8(c.c2name));
    // The box must follow the file even where the user did not touch it: after the pick of C1, C2
    // shows M300.
    EXPECT_EQ(s.slotBox("c2")->currentData().toString(), QString::fromLatin1(c.c2code));
    auto* name = s.findChild<QLineEdit*>("C2_1");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QString::fromUtf8(c.c2name));
  }
}

// The standard-table design screen keeps JEPUM open by an alias of its own;
// the plant's first row is still made, on the open the areas share.
TEST(Bcode, FirstRowIsMadeWhileAnotherAreaHasJepumOpen) {
  ErpPlant p;
  xb::Session& s = p.rt->session();
  // The table is open under this other alias before the screen opens it, so adding the first row
  // has to work with two areas on it.
  s.use(schema::tablePath(p.data(), schema::table(QStringLiteral("JEPUM"))), QStringLiteral("JEPUM1"), 0, false, true);
  ui::ScriptedAnswers answers;
  BcodeScreen b(*p.rt);
  ASSERT_NO_THROW(b.open());
  EXPECT_EQ(p.jepumRows(), 1);
  // A refused row would show as a Stop message, so the absence of one matters as much as the row
  // count.
  for (const ui::Message& m : answers.seen()) EXPECT_NE(m.icon, ui::Icon::Stop) << m.text.toStdString();
}

// An ERP with four mixes whose KS values are "0", "1", null and "7". The codes test the range as
// well: a list from 0150 ends at 0250, so 0251 lies just outside.
struct RatioPlant : ErpPlant {
  RatioPlant() {
    auto c = side();
    c->exec("INSERT INTO HONHWA (HNAME) VALUES ('감수제'), ('고성능')");
    const std::pair<const char*, QVariant> rows[] = {{"0150", "0"}, {"0200", "1"}, {"0250", QVariant()}, {"0251", "7"}};
    for (const auto& [code, ks] : rows)
      c->exec("INSERT INTO MIXRATIO (PLANT, MIXCODE, SPECCODE, WC, SA, HONHWA1, KS, FILLER) VALUES ('X', ?, '25-24-15', 45, 44.5, '고성능', ?, '비고')",
              {QString::fromLatin1(code), ks.isNull() ? QVariant(QMetaType(QMetaType::QString)) : ks});
  }
  QVariant cell(const QString& code, const QString& column) {
    auto r = side()->query("SELECT " + column + " FROM MIXRATIO WHERE MIXCODE = ?", {code});
    if (!r->recordCount()) return QVariant("<none>");
    const QVariant v = r->read(1).values[0];
    return v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed()) : v;
  }
};

TEST(Pmdes, ListShowsKsAndAnUpdateOfBlanksChangesKsAlone) {
  RatioPlant p;
  ui::ScriptedAnswers answers;
  PmdesScreen s(*p.rt);
  s.open();
  EXPECT_TRUE(answers.seen().isEmpty());
  EXPECT_EQ(s.choice("HONHWA1")->count(), 2);
  s.getmixratio("0150");
  ASSERT_EQ(s.grid()->rowCount(), 3);  // 0150 .. 0250
  // By row: KS "0", "1" and null. A null shows as 비KS like any value other than "0".
  const char* shown[] = {"KS", "비KS", "비KS"};
  for (int r = 0; r < 3; ++r) {
    s.chooseRow(r);
    EXPECT_EQ(s.choice("KS")->currentText(), QString::fromUtf8(shown[r])) << r;
  }
  // The loop has left the last row chosen, so the fields hold a stored mix and the button offers
  // an update.
  EXPECT_EQ(s.updateButton()->text(), "수정");
  EXPECT_EQ(s.entry("SPECCODE")->text(), "25-24-15");
  EXPECT_EQ(s.choice("HONHWA1")->currentText(), "고성능");

  // Every optional field blank, KS "KS": only KS changes.
  for (QLineEdit* e : s.findChildren<QLineEdit*>())
    if (e != s.entry("MIXCODE") && e != s.startCode()) e->clear();
  // The code is typed over without a lookup, so the update must go to 0200, the code in the box,
  // and not to the row chosen in the grid.
  s.entry("MIXCODE")->setText("0200");
  s.choice("HONHWA1")->setCurrentIndex(-1);
  s.choice("KS")->setCurrentText("KS");
  s.mixupdate();
  EXPECT_EQ(p.cell("0200", "KS").toString(), "0");
  // The blanked fields keep their stored values, because a blank is left out of the statement and
  // does not erase.
  EXPECT_EQ(p.cell("0200", "SPECCODE").toString(), "25-24-15");
  EXPECT_DOUBLE_EQ(p.cell("0200", "WC").toDouble(), 45);
  EXPECT_EQ(p.cell("0200", "HONHWA1").toString(), "고성능");
  EXPECT_TRUE(answers.seen().isEmpty());
}

// Entered by a click, a box selects what it holds: the keys typed replace it.
TEST(Pmdes, AClickIntoABoxSelectsWhatItHolds) {
  RatioPlant p;
  ui::ScriptedAnswers answers;
  PmdesScreen s(*p.rt);
  s.open();
  s.entry("MIXCODE")->setText("0150");
  // The lookup fills FILLER with the stored 비고, so the box has something to select.
  s.lookup();
  s.startCode()->setText("0100");
  s.show();
  QApplication::setActiveWindow(&s);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
  for (QLineEdit* e : {s.entry("FILLER"), s.startCode()}) {
    SCOPED_TRACE(e->objectName().toStdString());
    ASSERT_FALSE(e->text().isEmpty());
    // Clicks near the left edge, where a plain click would only place the cursor. The typed 7
    // would then join the old text, and only a selection leaves "7" alone.
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(2, e->height() / 2));
    // Lets whatever the click has queued run before the key arrives.
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), '7');
    EXPECT_EQ(e->text(), "7");
  }
}

TEST(Pmdes, LookupInsertAndDelete) {
  RatioPlant p;
  ui::ScriptedAnswers answers([](const ui::Message& m) {
    return m.buttons == ui::Buttons::YesNo ? ui::Answer::No : ui::Answer::Ok;
  });
  PmdesScreen s(*p.rt);
  s.open();
  // "%" is a character: no row, the other fields cleared.
  s.entry("MIXCODE")->setText("01%");
  s.lookup();
  // As a pattern, 01% would have matched 0150. Finding nothing turns the button to 추가.
  EXPECT_EQ(s.updateButton()->text(), "추가");
  EXPECT_EQ(s.entry("SPECCODE")->text(), "");
  EXPECT_EQ(s.choice("KS")->currentText(), "비KS");
  s.entry("MIXCODE")->setText("0150");
  s.lookup();
  EXPECT_EQ(s.updateButton()->text(), "수정");
  EXPECT_EQ(s.entry("FILLER")->text(), "비고");

  // An insert of a code that is there is refused; a number field of text sends nothing.
  s.updateButton()->setText("추가");
  s.mixinsert();
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(answers.seen()[0].text.contains("이미 등록된"));
  s.entry("MIXCODE")->setText("0300");
  // C3 appears on the screen as B1, and the message has to begin with that caption. The check
  // comes before anything is sent, so 0300 is still absent below.
  s.entry("C3")->setText("abc");
  s.mixinsert();
  ASSERT_EQ(answers.seen().size(), 2);
  EXPECT_TRUE(answers.seen()[1].text.startsWith("B1"));
  EXPECT_EQ(p.cell("0300", "MIXCODE").toString(), "<none>");
  s.entry("C3")->setText("12.5");
  s.mixinsert();
  // FILLER still holds the text that the lookup of 0150 brought in, so the new mix is stored with
  // it.
  EXPECT_EQ(p.cell("0300", "FILLER").toString(), "비고");
  EXPECT_DOUBLE_EQ(p.cell("0300", "C3").toDouble(), 12.5);
  // PLANT is not among the columns sent, so the new row has a null there.
  EXPECT_TRUE(p.cell("0300", "PLANT").isNull());
  // Once stored, the mix exists, and the button changes to an update.
  EXPECT_EQ(s.updateButton()->text(), "수정");

  // A delete asks first: No keeps the row, Yes removes it.
  s.mixdelete();
  EXPECT_EQ(answers.seen().last().buttons, ui::Buttons::YesNo);
  EXPECT_EQ(p.cell("0300", "MIXCODE").toString(), "0300");
  {
    // A second set of answers covers the first for this block only; afterwards the outer one,
    // which says No, is in force again and goes on counting.
    ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
    s.mixdelete();
  }
  EXPECT_EQ(p.cell("0300", "MIXCODE").toString(), "<none>");

  // A server that refuses: told, without its words.
  p.side()->exec("DROP TABLE MIXRATIO");
  // The new table has only MIXCODE, so the connection works but an update that sets KS is refused
  // by the database.
  p.side()->exec("CREATE TABLE MIXRATIO (MIXCODE varchar(4))");
  const int before = int(answers.seen().size());
  s.mixupdate();
  ASSERT_EQ(answers.seen().size(), before + 1);
  EXPECT_EQ(answers.seen().last().icon, ui::Icon::Stop);
  // The table's name in the message would mean that the database's own error text had been passed
  // on to the user.
  EXPECT_FALSE(answers.seen().last().text.contains("MIXRATIO"));
}

TEST(KeyringErp, NoPasswordInAnyMessageOrFile) {
  KVQC_NEED_KEYRING();
  const QString password = QStringLiteral("Erp-login-5519");
  ErpPlant p;
  // Both logins have a user and a stored password, but the connection fails, so the error path is
  // the one tested for leaks.
  p.set("sql/ardel/Driver", "NoSuchDriver");
  p.set("sql/ardel/Server", "erp-host");
  p.set("sql/ardel/codes/User", "codes");
  p.set("sql/ardel/mixratio/User", "ratio");
  ASSERT_TRUE(sql::storePassword("ardel/codes", password).ok);
  ASSERT_TRUE(sql::storePassword("ardel/mixratio", password).ok);
  ui::ScriptedAnswers answers;
  {
    BcodeScreen b(*p.rt);
    b.open();
    PmdesScreen s(*p.rt);
    s.open();
    s.getmixratio("0100");
  }
  // One message each from opening the first screen, opening the second and asking for the mix
  // list.
  ASSERT_EQ(answers.seen().size(), 3);
  for (const ui::Message& m : answers.seen()) {
    EXPECT_EQ(m.text, "서버에 연결할 수 없습니다.");
    EXPECT_FALSE(m.text.contains(password) || m.title.contains(password));
  }
  // Searches the files under the plant's folder, where settings and copies are written.
  EXPECT_EQ(sql::testing::filesHolding(p.dir.path(), password), QStringList());
  // The keyring lies outside the plant's folder and is not removed with it, so the entries are
  // deleted here.
  sql::deletePassword("ardel/codes");
  sql::deletePassword("ardel/mixratio");
}

}  // namespace
}  // namespace mixreports
