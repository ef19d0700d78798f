// The mix reports and the mix cost on a started plant, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <functional>
#include <map>

#include "frame/boxes.h"
#include "frame/docsearch.h"
#include "frame/fits_testing.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "frame/panels/materials.h"
#include "mix/reports/baehap_form.h"
#include "mix/reports/baehapsu_form.h"
#include "mix/reports/mwonga_form.h"
#include "platform/sql/connection.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "shell/application.h"
#include "shell/invoice.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/store.h"
#include "platform/xbase/workstation_testing.h"
#include "shell/test_plant.h"

// The program's own application: what a handler raises (a result too wide
// for its field) is told to the user, as it is in the program.
QApplication* makeTestApplication(int& argc, char** argv) { return new shell::Application(argc, argv); }

namespace mixreports {
namespace {

using Values = std::map<QString, QVariant>;

struct ReportPlant : shell::testing::Plant {
  ReportPlant(const QString& form, const QList<Values>& docs) {
    for (const Values& d : docs) append(form, d);
    start();
    addMix("1", 7, {{"G25", 1000}, {"SAND", 800}, {"CEMENT", 300}, {"CEMENT2", 40}, {"CEMENT3", 10}, {"CEMENT4", 20},
                    {"WATER", 150}, {"WATER2", 20}, {"ADM2", 5}, {"ADM4", 2}, {"WC", 45}, {"SA", 44.5},
                    {"UTW", 2340}});
    addMix("1", 8, {{"CEMENT2", 300}, {"WATER", 150}, {"WATER2", 20}});
    addMix("2", 7, {{"CEMENT5", 400}, {"WATER", 160}});
  }
  void append(const QString& table, const Values& v) {
    auto t = xb::Container::open(kdbf()).openTable(table);
    xb::Row row = t->blankRow();
    for (int i = 0; i < t->fields().size(); ++i)
      if (auto it = v.find(t->fields()[i].name.toLower()); it != v.end()) row.values[i] = it->second;
    t->append(row);
  }
  void addMix(const QString& series, double code, const std::map<QString, double>& q) {
    xb::WorkArea& md = area(50);
    md.appendBlank();
    md.replace("MSX", series);
    md.replace("CODE", code);
    for (const auto& [f, v] : q) md.replace(f, v);
    if (md.buffering() != xb::Buffering::None) md.tableUpdate(false);
  }
  QVariant stored(const QString& table, int recno, const QString& field) {
    auto t = xb::Container::open(kdbf()).openTable(table);
    return t->read(recno).values[t->fieldIndex(field)];
  }
  double number(const QString& table, int recno, const QString& field) { return stored(table, recno, field).toDouble(); }
};

QString shown(frame::BaseForm& f, const QString& head) { return f.output("mix_" + head)->text(); }

TEST(Baehap, ReadsTheMixAfreshAndStoresTheDesignatedItems) {
  ReportPlant p("BAEHAP", {{{"docuno", "2026122601"}, {"msx", "1"}, {"sno", 9.0}},
                           {{"docuno", "2026122602"}, {"msx", "01"}, {"sno", 7.0}}});
  auto f = shell::testing::openShown<BaehapForm>(p);
  // This list leaves the search field as the user typed it.
  f->findChild<frame::DocSearch*>()->box()->setText("0418");
  // The last document: series "01" finds series 1.
  EXPECT_EQ(shown(*f, "G1"), "1000");
  EXPECT_EQ(shown(*f, "B2"), "20");
  EXPECT_EQ(shown(*f, "A3"), "5");
  EXPECT_EQ(p.g.text("P_AT1"), "AD3");
  EXPECT_DOUBLE_EQ(p.g.number("P_AD1"), 5);
  EXPECT_EQ(p.g.text("P_AT2"), "AD5");
  EXPECT_EQ(p.g.text("P_AT3"), "AD");
  EXPECT_DOUBLE_EQ(p.g.number("P_AD3"), 0);
  EXPECT_DOUBLE_EQ(p.number("BAEHAP", 2, "uwet"), 2340);
  EXPECT_DOUBLE_EQ(p.number("BAEHAP", 2, "sangwc"), 45);
  EXPECT_DOUBLE_EQ(p.number("BAEHAP", 2, "sangce"), 350);  // without B2
  EXPECT_DOUBLE_EQ(p.number("BAEHAP", 2, "sa"), 44.5);
  EXPECT_DOUBLE_EQ(p.number("BAEHAP", 2, "use_chk"), 1);
  EXPECT_EQ(f->box("단위시멘트량한도")->text(), "350");

  // 지정사항: the tick is the person's entry of zeros, in the file at once,
  // until the next recalculation takes the mix's values again.
  f->designatedBox()->click();
  EXPECT_TRUE(f->designatedBox()->isChecked());
  EXPECT_DOUBLE_EQ(f->table().get("uwet").toDouble(), 0);
  EXPECT_EQ(f->box("단위중량")->text(), "0");
  for (const char* field : {"uwet", "sangwc", "sangce"}) EXPECT_DOUBLE_EQ(p.number("BAEHAP", 2, field), 0) << field;
  f->화면계산표시();
  EXPECT_FALSE(f->designatedBox()->isChecked());
  EXPECT_DOUBLE_EQ(f->table().get("uwet").toDouble(), 2340);
  EXPECT_DOUBLE_EQ(p.number("BAEHAP", 2, "uwet"), 2340);

  // A code the series lacks: zeros shown and stored.
  f->recordList()->setCurrentIndex(f->recordList()->model()->index(0, 0));
  EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2026122601");
  EXPECT_EQ(f->findChild<frame::DocSearch*>()->box()->text(), "0418");
  EXPECT_EQ(shown(*f, "G1"), "0");
  EXPECT_EQ(p.g.text("P_AT1"), "AD");
  EXPECT_DOUBLE_EQ(p.number("BAEHAP", 1, "sangce"), 0);
  EXPECT_DOUBLE_EQ(p.number("BAEHAP", 1, "use_chk"), 1);
}

// Entering a box selects its text and colours it; the two air-content boxes
// colour but keep the caret, so a digit can be mended in place.
TEST(Baehap, TheAirContentBoxesDoNotSelectOnEntry) {
  ReportPlant p("BAEHAP", {{{"docuno", "2026122601"}, {"msx", "1"}, {"sno", 7.0}, {"pyair", 4.5}, {"pyair1", 1.5},
                            {"jday", 28.0}}});
  auto f = shell::testing::openShown<BaehapForm>(p);
  const struct {
    const char* box;
    bool selects;
  } cases[] = {{"pyair", false}, {"pyair1", false}, {"jday", true}};
  for (const auto& c : cases) {
    frame::InputBox* b = f->box(QString::fromLatin1(c.box));
    ASSERT_FALSE(b->text().isEmpty()) << c.box;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(2, b->height() / 2));
    QApplication::processEvents();
    ASSERT_TRUE(b->hasFocus()) << c.box;
    EXPECT_EQ(b->hasSelectedText(), c.selects) << c.box;
    EXPECT_EQ(b->palette().color(QPalette::Base), b->entryColour()) << c.box;
    EXPECT_EQ(b->entryColour(), frame::kEntryColour) << c.box;
  }
}

TEST(Baehapsu, DesignatedItemsFromWaterAndBinders) {
  ReportPlant p("BAEHAPSU", {{{"docuno", "2026122601"}, {"msx", "1"}, {"sno", 8.0}, {"sangwc_1", 77.0}},
                             {{"docuno", "2026122602"}, {"msx", "2"}, {"sno", 7.0}},
                             {{"docuno", "2026122603"}, {"msx", "1"}, {"sno", 7.0}}});
  auto f = shell::testing::openShown<BaehapsuForm>(p);
  EXPECT_DOUBLE_EQ(p.number("BAEHAPSU", 3, "sangwc"), 45.95);  // 170 / 370 x 100 at the field's two decimals
  EXPECT_DOUBLE_EQ(p.number("BAEHAPSU", 3, "sangwc_2"), 45.95);
  EXPECT_DOUBLE_EQ(p.number("BAEHAPSU", 3, "sangce"), 300);
  EXPECT_DOUBLE_EQ(p.number("BAEHAPSU", 3, "sangce1"), 370);
  EXPECT_EQ(shown(*f, "C5"), "0");
  EXPECT_DOUBLE_EQ(p.g.number("SIAD3"), 5);

  struct Case {
    int rec;
    double sangwc, sangwc1, sangce, sangce1, sangwc_1;
  };
  const Case cases[] = {
      {1, 0, 170.0 / 300 * 100, 0, 300, 77},  // C1 0: sangwc 0, sangwc_1 kept
      {2, 0, 0, 0, 400, 0},                   // only C5
  };
  for (const Case& c : cases) {
    p.g.set("현레코드위치", c.rec);
    f->화면계산표시();
    EXPECT_DOUBLE_EQ(p.number("BAEHAPSU", c.rec, "sangwc"), c.sangwc) << c.rec;
    EXPECT_NEAR(p.number("BAEHAPSU", c.rec, "sangwc1"), c.sangwc1, 0.01) << c.rec;
    EXPECT_DOUBLE_EQ(p.number("BAEHAPSU", c.rec, "sangce"), c.sangce) << c.rec;
    EXPECT_DOUBLE_EQ(p.number("BAEHAPSU", c.rec, "sangce1"), c.sangce1) << c.rec;
    EXPECT_DOUBLE_EQ(p.number("BAEHAPSU", c.rec, "sangwc_1"), c.sangwc_1) << c.rec;
  }
}

TEST(Baehapsu, PanelLeaveCommitsAndTheFlagKeepsTheItems) {
  ReportPlant p("BAEHAPSU", {{{"docuno", "2026122601"}, {"msx", "1"}, {"sno", 7.0}}});
  auto f = shell::testing::openShown<BaehapsuForm>(p);
  ASSERT_EQ(f->panels().size(), 5);
  EXPECT_TRUE(f->panels()[0]->isVisible());
  EXPECT_FALSE(f->panels()[1]->isVisible());
  f->showPanel(QStringLiteral("배합잔골"));
  EXPECT_FALSE(f->panels()[0]->isVisible());
  frame::InputBox* product = f->panels()[1]->box("jep", 2);
  frame::InputBox* next = f->panels()[1]->box("jep", 3);
  product->setFocus();
  QApplication::processEvents();
  product->insert(QStringLiteral("부순모래"));
  next->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(p.stored("BAEHAPSU", 1, "s_jep2").toString().trimmed(), QStringLiteral("부순모래"));

  // Ticked: zeros stored and kept by every recalculation; unticked: from the mix.
  f->keepBox()->click();
  EXPECT_DOUBLE_EQ(p.g.number("지정사항"), 1);
  EXPECT_DOUBLE_EQ(p.number("BAEHAPSU", 1, "uwet"), 0);
  EXPECT_DOUBLE_EQ(p.number("BAEHAPSU", 1, "sangce1"), 0);
  f->table().replace("sangce", 123);
  f->화면계산표시();
  EXPECT_DOUBLE_EQ(p.number("BAEHAPSU", 1, "sangce"), 123);
  f->keepBox()->click();
  EXPECT_DOUBLE_EQ(p.number("BAEHAPSU", 1, "sangce"), 300);
  EXPECT_DOUBLE_EQ(p.number("BAEHAPSU", 1, "uwet"), 2340);
}

// The other workstation's write of a document's fields, in a process of its own.
void otherWrites(const QString& path, int recno, const QList<QPair<QString, QVariant>>& values) {
  const pid_t pid = xb::testing::spawn([&] {
    auto t = xb::DbfTable::open(path, xb::OpenMode::Shared);
    if (!t->lockRecord(recno)) return 3;
    xb::Row r = t->readFresh(recno);
    for (const auto& [name, v] : values) r.values[t->fieldIndex(name)] = v;
    t->write(recno, r);
    t->unlockRecord(recno);
    t->flush();
    return 0;
  });
  ASSERT_EQ(xb::testing::waitFor(pid), 0);
}

// The tick over another workstation's unit mass: one question; after 아니오
// the other's value stays and is shown. Unticked again, the recalculation
// gives the items from the mix with no question: the other's value is the
// base the screen now shows, not one to ask about again.
// The third cement's density has no field in the document: a value typed
// there is refused naming the box, rather than shown as if kept.
TEST(Baehapsu, TheThirdCementsDensityIsRefusedByName) {
  ReportPlant p("BAEHAPSU", {{{"docuno", "2026122601"}, {"msx", "1"}, {"sno", 7.0}}});
  auto f = shell::testing::openShown<BaehapsuForm>(p);
  frame::InputBox* third = f->panels()[0]->box("mil", 3);
  ASSERT_NE(third, nullptr);
  ui::ScriptedAnswers answers;
  third->setFocus();
  QApplication::processEvents();
  third->insert(QStringLiteral("3.10"));
  f->panels()[0]->box("mil", 1)->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(answers.seen()[0].text.contains("'" + frame::boxCaption(*third) + "'")) << answers.seen()[0].text.toStdString();
  EXPECT_EQ(third->text().trimmed(), "");
}

TEST(Baehapsu, TheTickOverAnotherWorkstationsValueAsksOnceAndUntickedAsksNothing) {
  ReportPlant p("BAEHAPSU", {{{"docuno", "2026122601"}, {"msx", "1"}, {"sno", 7.0}}});
  auto f = shell::testing::openShown<BaehapsuForm>(p);
  const QString file = f->table().store().name();
  otherWrites(file, 1, {{"UWET", 17.8}});
  QStringList asked;
  ui::ScriptedAnswers answers([&](const ui::Message& m) {
    if (m.buttons == ui::Buttons::YesNo) asked << m.text;
    return m.buttons == ui::Buttons::YesNo ? ui::Answer::No : m.defaultAnswer;
  });
  f->keepBox()->click();
  EXPECT_EQ(asked.size(), 1) << asked.join(" | ").toStdString();
  EXPECT_DOUBLE_EQ(p.number("BAEHAPSU", 1, "uwet"), 17.8);
  EXPECT_DOUBLE_EQ(f->box("단위중량")->number(), 17.8);
  asked.clear();
  f->keepBox()->click();
  EXPECT_TRUE(asked.isEmpty()) << asked.join(" | ").toStdString();
  EXPECT_DOUBLE_EQ(p.number("BAEHAPSU", 1, "uwet"), 2340);
  EXPECT_DOUBLE_EQ(p.number("BAEHAPSU", 1, "sangce"), 300);
  EXPECT_DOUBLE_EQ(f->box("단위중량")->number(), 2340);
}

// The material rows and the panels' product slots repeat their captions: a
// message must still tell which row's or which slot's box it means.
TEST(MixReports, RepeatedBoxesAreNamedByTheirRowOrPlace) {
  {
    ReportPlant p("BAEHAP", {{{"docuno", "2026122601"}, {"msx", "1"}, {"sno", 7.0}}});
    auto f = shell::testing::openShown<BaehapForm>(p);
    for (const auto& [box, name] : {std::pair{"js1", "잔 골 재 품명"}, {"gs4", "굵은 골재 품명"},
                                    {"sfm1", "잔 골 재 조립율 (2번째)"}, {"jr2", "굵은 골재 조립율 (1번째)"},
                                    {"adj2_2", "혼 화 제 종류 (2번째)"}}) {
      QWidget* b = f->member(QString::fromLatin1(box));
      ASSERT_TRUE(b) << box;
      EXPECT_EQ(frame::boxCaption(*b), QString::fromUtf8(name)) << box;
    }
  }
  ReportPlant p("BAEHAPSU", {{{"docuno", "2026122601"}, {"msx", "1"}, {"sno", 7.0}}});
  auto su = shell::testing::openShown<BaehapsuForm>(p);
  ASSERT_EQ(su->panels().size(), 5);
  EXPECT_EQ(frame::boxCaption(*su->panels()[0]->box("jep", 2)), QStringLiteral("제 품 명 (2번째)"));
  EXPECT_EQ(frame::boxCaption(*su->panels()[0]->box("mil", 1)), QStringLiteral("밀 도 (1번째)"));
  EXPECT_EQ(frame::boxCaption(*su->panels()[1]->box("fm", 4)), QStringLiteral("조립 (4번째)"));
}

TEST(Mwonga, ContinuousEntryAndCosts) {
  ReportPlant p("MWONGA", {{{"docuno", "2026122601"}, {"msx", "1"}, {"sno", 7.0}, {"ug1", 1600.0}, {"g1g", 15000.0},
                            {"c1g", 100.0}, {"ag3", 1000.0}}});
  auto f = shell::testing::openShown<MwongaForm>(p);
  EXPECT_EQ(p.stored("MWONGA", 1, "s1").toString(), "1000.0");
  EXPECT_EQ(p.stored("MWONGA", 1, "san1").toString(), "  9,375");
  EXPECT_EQ(p.stored("MWONGA", 1, "san4").toString().trimmed(), "");  // unit mass 0
  EXPECT_EQ(p.stored("MWONGA", 1, "san7").toString(), " 30,000");
  EXPECT_EQ(p.stored("MWONGA", 1, "s13").toString(), " 5.00");
  EXPECT_DOUBLE_EQ(p.number("MWONGA", 1, "t_wonga"), 9375 + 30000 + 5000);
  EXPECT_EQ(f->box("원가")->text(), " 44,375");

  ui::ScriptedAnswers answers;
  f->continueRows();
  auto t = xb::Container::open(p.kdbf()).openTable("MWONGA");
  ASSERT_EQ(t->recordCount(), 2);
  EXPECT_EQ(t->read(2).values[t->fieldIndex("docuno")].toString().trimmed(), "2026122601");
  EXPECT_EQ(t->read(2).values[t->fieldIndex("san7")].toString(), " 30,000");
  EXPECT_EQ(f->table().recno(), 2);
}

// The recalculation's commit meets another workstation's change of the
// document: it is the form's step, so a field the other changed keeps the
// other's value with nothing asked, also one this area holds an edit of (a
// person's value is never left in the buffer: it is an entry when typed).
TEST(Baehap, AnUnlockedCommitKeepsTheOthersFieldsAndAsksNothing) {
  for (const char* theirs : {"juso", "gmc"}) {
    SCOPED_TRACE(theirs);
    ReportPlant p("BAEHAP", {{{"docuno", "2026122601"}, {"msx", "1"}, {"sno", 7.0}}});
    auto f = shell::testing::openShown<BaehapForm>(p);
    f->table().replace("gmc", QStringLiteral("여기서 고친 공사명"));
    {
      auto t = xb::Container::open(p.kdbf()).openTable("BAEHAP");
      xb::Row r = t->read(1);
      r.values[t->fieldIndex(theirs)] = QStringLiteral("다른 자리");
      t->write(1, r);
    }
    ui::ScriptedAnswers answers([](const ui::Message&) { return ui::Answer::No; });
    f->화면계산표시();
    const bool both = QByteArray(theirs) == "gmc";
    EXPECT_EQ(answers.seen().size(), 0);
    EXPECT_DOUBLE_EQ(p.number("BAEHAP", 1, "use_chk"), 1);
    EXPECT_EQ(p.stored("BAEHAP", 1, theirs).toString().trimmed(), QStringLiteral("다른 자리"));
    if (!both) {
      EXPECT_EQ(p.stored("BAEHAP", 1, "gmc").toString().trimmed(), QStringLiteral("여기서 고친 공사명"));
    }
  }
}

TEST(Baehapsu, InvoiceEntryFillsTheDocument) {
  ReportPlant p("BAEHAPSU", {{{"docuno", "2026122601"}, {"msx", "1"}, {"sno", 8.0}}});
  sql::Connection side(sql::sqliteSettings("side", QDir(p.data()).filePath("shipping.sqlite3")), QString());
  ASSERT_TRUE(side.open().ok());
  side.exec("INSERT INTO songjang (법인코드, date, saho, hyun, msx, bcode, bhap) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {"01", QDate(2026, 12, 26), "가나건설", "가나 제1현장", "1", "7", "25-24-150"});
  auto f = shell::testing::openShown<BaehapsuForm>(p);
  shell::setInvoicePicker([](xb::WorkArea&) {});  // the first invoice
  auto* combo = f->findChild<QComboBox*>(QStringLiteral("Combo1"));
  ASSERT_TRUE(combo);
  EXPECT_EQ(combo->currentText(), "송장입력");
  ui::ScriptedAnswers answers;
  emit combo->activated(0);
  shell::setInvoicePicker(nullptr);
  EXPECT_EQ(p.stored("BAEHAPSU", 1, "nap").toString().trimmed(), "가나 제1현장");
  EXPECT_DOUBLE_EQ(p.number("BAEHAPSU", 1, "sno"), 7);
  EXPECT_EQ(p.stored("BAEHAPSU", 1, "type").toString().trimmed(), "25-24-150");
}

TEST(Mwonga, AClickIntoAPriceBoxRecalculatesButAd5s) {
  ReportPlant p("MWONGA", {{{"docuno", "2026122601"}, {"msx", "1"}, {"sno", 7.0}}});
  auto f = shell::testing::openShown<MwongaForm>(p);
  ASSERT_EQ(p.stored("MWONGA", 1, "san7").toString(), "      0");
  f->table().replace("c1g", 100);
  f->table().replace("ag5", 10);
  // The clicks alone, without a box left on the way.
  emit f->box("ag5")->clicked();
  EXPECT_EQ(p.stored("MWONGA", 1, "san7").toString(), "      0");
  emit f->box("c2g")->clicked();
  EXPECT_EQ(p.stored("MWONGA", 1, "san7").toString(), " 30,000");
}

// A cost wider than its picture "999,999" is refused where it is computed:
// the costs stored stay as they were, none is written as asterisks.
TEST(Mwonga, ACostTooWideForItsPictureIsRefusedNotStoredAsAsterisks) {
  ReportPlant p("MWONGA", {{{"docuno", "2026122601"}, {"msx", "1"}, {"sno", 7.0}, {"c1g", 100.0}}});
  auto f = shell::testing::openShown<MwongaForm>(p);
  ASSERT_EQ(f->table().get("san7").toString(), " 30,000");
  f->table().replace("c1g", 999999);  // 300 kg of cement: 299,999,700
  EXPECT_THROW(f->화면계산표시(), xb::FieldOverflow);
  EXPECT_EQ(f->table().get("san7").toString(), " 30,000");
  EXPECT_FALSE(f->box("원가")->text().contains(u'*'));
  f->table().replace("c1g", 3333);  // 999,900
  f->화면계산표시();
  EXPECT_EQ(f->table().get("san7").toString(), "999,900");
}

// The unit masses and prices show their values through the masks "9,999" and
// "999,999" and take a number with or without its separators; a number wider
// than the mask is refused by the mask's picture. A price whose cost would
// not fit refuses the price, naming the price box and the cost.
TEST(Mwonga, TheMasksDrawTheSeparatorsAndTakeBothSpellings) {
  const struct {
    const char* box;
    const char* typed;
    double stored;      // the field afterwards
    const char* shown;  // the box afterwards
    const char* told;   // a part of the message; empty: none
  } cases[] = {
      {"ug1", "", 1600, "1,600", ""},
      {"g1g", "", 15000, "15,000", ""},
      {"ug1", "1,500", 1500, "1,500", ""},
      {"ug1", "1500", 1500, "1,500", ""},
      {"g1g", "12,345", 12345, "12,345", ""},
      {"g1g", "12345", 12345, "12,345", ""},
      {"ug1", "12345", 1600, "1,600", "난에는 9,999 형식으로"},
      {"g1g", "1234567", 15000, "15,000", "난에는 999,999 형식으로"},
      {"g1g", "12,34", 15000, "15,000", "난에는 999,999 형식으로"},
      // 300 kg of cement at 999,999 won: a cost of 299,999,700 won.
      {"c1g", "999,999", 100, "100", "\"시멘트1<원/Kg>\" 칸에 입력한 값으로 계산한 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " <- " + c.typed);
    ReportPlant p("MWONGA", {{{"docuno", "2026122601"}, {"msx", "1"}, {"sno", 7.0}, {"ug1", 1600.0}, {"g1g", 15000.0},
                              {"c1g", 100.0}}});
    auto f = shell::testing::openShown<MwongaForm>(p);
    QApplication::processEvents();
    ui::ScriptedAnswers answers;
    frame::InputBox* b = f->box(QString::fromLatin1(c.box));
    ASSERT_NE(b, nullptr);
    b->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    b->selectAll();
    for (const char* k = c.typed; *k; ++k) QTest::keyClick(QApplication::focusWidget(), *k);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(p.number("MWONGA", 1, QString::fromLatin1(c.box)), c.stored);
    EXPECT_EQ(b->text(), QString::fromUtf8(c.shown));
    if (*c.told) {
      ASSERT_EQ(answers.seen().size(), 1);
      EXPECT_TRUE(answers.seen()[0].text.contains(QString::fromUtf8(c.told))) << answers.seen()[0].text.toStdString();
      // The cost is told as its field would hold it, never the double's own digits.
      EXPECT_FALSE(answers.seen()[0].text.contains(QStringLiteral("0000"))) << answers.seen()[0].text.toStdString();
    } else {
      for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
    }
    // A refused cost is no cost stored.
    EXPECT_EQ(p.stored("MWONGA", 1, "san7").toString(), " 30,000");
  }
}

// The temperature row of both mix reports: "콘크리트온도" [on1] "℃∼" [on2] "℃",
// then the age, air and slump boxes, each caption whole and before its own
// box, left to right on one line that ends before the document list.
TEST(MixReports, TheTemperatureRowReadsWithItsUnitsInOrder) {
  struct Case {
    const char* form;
    std::function<std::unique_ptr<frame::BaseForm>(shell::testing::Plant&)> open;
  };
  const Case cases[] = {
      {"BAEHAP", [](shell::testing::Plant& p) { return shell::testing::openShown<BaehapForm>(p); }},
      {"BAEHAPSU", [](shell::testing::Plant& p) { return shell::testing::openShown<BaehapsuForm>(p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    ReportPlant p(QString::fromLatin1(c.form), {{{"docuno", "2026122601"}, {"msx", "1"}, {"sno", 7.0}}});
    std::unique_ptr<frame::BaseForm> f = c.open(p);
    QList<const QWidget*> row;
    for (const char* name : {"on1_caption", "on1", "on2_caption", "on2", "on2_unit", "jday_caption", "jday",
                             "pyair_caption", "pyair", "pyair1_caption", "pyair1", "splus_caption", "splus"}) {
      const QWidget* w = f->findChild<QWidget*>(QString::fromLatin1(name));
      ASSERT_NE(w, nullptr) << name;
      if (auto* l = qobject_cast<const QLabel*>(w)) { EXPECT_EQ(frame::testing::labelCut(l), "") << name; }
      row << w;
    }
    EXPECT_EQ(static_cast<const QLabel*>(row[4])->text(), "℃");
    EXPECT_EQ(static_cast<const QLabel*>(row[2])->text(), "℃∼");
    for (int i = 1; i < row.size(); ++i) {
      EXPECT_LT(row[i - 1]->geometry().right(), row[i]->geometry().left()) << row[i]->objectName().toStdString();
      EXPECT_EQ(row[i]->geometry().center().y(), row[0]->geometry().center().y()) << i;
    }
    EXPECT_LT(row.back()->geometry().right(), f->recordList()->geometry().left());
  }
}

// Another workstation changed a price and stored its costs; this one, not
// moved since, clicks into the price box: the click's recalculation is of the
// file's row, so the file holds the other's price beside its own costs.
TEST(Mwonga, AClickAfterAnotherChangedAPriceKeepsThePriceAndItsCosts) {
  QStringList results{"t_wonga"};
  for (int i = 1; i <= kCostMaterials; ++i) results << QStringLiteral("s%1").arg(i) << QStringLiteral("san%1").arg(i);
  const Values doc{{"docuno", "2026122601"}, {"msx", "1"}, {"sno", 7.0}, {"c1g", 97.0}};
  std::map<QString, QVariant> theirs;
  {
    Values changed = doc;
    changed["c1g"] = 94.0;
    ReportPlant fresh("MWONGA", {changed});
    auto f = shell::testing::openShown<MwongaForm>(fresh);
    for (const QString& r : results) theirs[r] = fresh.stored("MWONGA", 1, r);
  }
  ReportPlant p("MWONGA", {doc});
  auto f = shell::testing::openShown<MwongaForm>(p);
  ASSERT_NE(p.stored("MWONGA", 1, "t_wonga"), theirs["t_wonga"]);
  {
    auto t = xb::Container::open(p.kdbf()).openTable("MWONGA");
    xb::Row r = t->read(1);
    r.values[t->fieldIndex("c1g")] = 94.0;
    for (const auto& [field, v] : theirs) r.values[t->fieldIndex(field)] = v;
    t->write(1, r);
  }
  ui::ScriptedAnswers answers;
  frame::InputBox* price = f->box("c1g");
  QTest::mouseClick(price, Qt::LeftButton, {}, price->rect().center());
  QApplication::processEvents();
  EXPECT_TRUE(answers.seen().isEmpty());
  EXPECT_DOUBLE_EQ(p.number("MWONGA", 1, "c1g"), 94);
  for (const QString& r : results) EXPECT_EQ(p.stored("MWONGA", 1, r), theirs[r]) << r.toStdString();
  EXPECT_DOUBLE_EQ(price->number(), 94);
}

}  // namespace
}  // namespace mixreports
