#include "plant/production/sengsan_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>

#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/recordlist.h"
#include "plant/fieldmix/test_fixture.h"
#include "plant/production/gongjung_form.h"
#include "plant/production/monthly_print.h"
#include "plant/workstation_testing.h"
#include "platform/paths/paths.h"
#include "shell/printsettings.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"

namespace production {
namespace {

using fieldmix::Values;

Values day(const char* no, int d, double m3, Values more = {}) {
  Values v{{"docuno", no}, {"tdate", QDate(2026, 12, d)}, {"msx", "1"}, {"sno", 7.0}, {"hon", 1.0},
           {"type", "25-24-150"}, {"mm1", "202612"}, {"m3", m3}, {"hmult", 1.0}, {"us", 1500.0}};
  for (auto& [k, x] : more) v[k] = x;
  return v;
}

struct ProductionPlant : fieldmix::FieldMixPlant {
  explicit ProductionPlant(const QList<Values>& rows) : FieldMixPlant(rows, "SENGSAN") {}
};

// The record list's row step onto record `recno`.
void choose(SengsanForm& f, int recno) {
  frame::RecordList* list = f.recordList();
  const int row = list->listModel()->rowOfRecno(recno);
  list->setCurrentIndex(list->model()->index(row, 0));
}

TEST(SengsanScreen, ConsumptionAndTheStockChainOverThreeDays) {
  ProductionPlant p({day("2026120101", 1, 1.2, {{"js", 100.0}, {"is", 20.0}, {"u2", 0.0}}),
                     day("2026120201", 2, 6, {{"is", 10.0}, {"js", 55.0}}), day("2026120301", 3, 0)});
  auto f = shell::testing::openShown<SengsanForm>(p);
  ui::ScriptedAnswers quiet;
  for (int rec = 1; rec <= 3; ++rec) choose(*f, rec);
  // Day 1: S1 800 x 1.2 = 960 kg -> 0.64 m3; the typed opening stays.
  EXPECT_DOUBLE_EQ(p.stored(1, "MJ"), 0.64);
  EXPECT_DOUBLE_EQ(p.stored(1, "CJ"), 384);
  EXPECT_DOUBLE_EQ(p.stored(1, "AJ"), 3.84);
  EXPECT_DOUBLE_EQ(p.stored(1, "U2"), 1500);  // a unit mass of 0 is stored as 1500
  EXPECT_DOUBLE_EQ(p.stored(1, "JS"), 100);
  EXPECT_DOUBLE_EQ(p.stored(1, "BM1"), 119.36);
  EXPECT_DOUBLE_EQ(p.stored(1, "USE_CHK"), 1);
  // Day 2 opens with day 1's closing, whatever was typed.
  EXPECT_DOUBLE_EQ(p.stored(2, "JS"), 119.36);
  EXPECT_DOUBLE_EQ(p.stored(2, "MJ"), 3.2);
  EXPECT_DOUBLE_EQ(p.stored(2, "BM1"), 126.16);
  // Day 3 produced nothing.
  EXPECT_DOUBLE_EQ(p.stored(3, "JS"), 126.16);
  EXPECT_DOUBLE_EQ(p.stored(3, "MJ"), 0);
  EXPECT_DOUBLE_EQ(p.g.number("IBS1"), 30);
  EXPECT_DOUBLE_EQ(p.g.number("CUS1"), 3.84);
  EXPECT_DOUBLE_EQ(p.g.number("JES1"), 126.16);
  EXPECT_EQ(f->output(QStringLiteral("입고누계5"))->text(), QStringLiteral("30.00"));
  // A binder's to-date figures keep the places of the stock fields beside them.
  EXPECT_TRUE(f->output(QStringLiteral("출고누계8"))->text().endsWith(QStringLiteral(".00")))
      << f->output(QStringLiteral("출고누계8"))->text().toStdString();
  EXPECT_TRUE(p.g.text("MH").isEmpty());  // no hours on day 3: blank, not infinite
  EXPECT_TRUE(quiet.seen().isEmpty());
}

TEST(SengsanScreen, NewDocumentAndContinuousEntry) {
  ProductionPlant p({day("2026120101", 1, 1.2, {{"js", 100.0}})});
  auto f = shell::testing::openShown<SengsanForm>(p);
  ui::ScriptedAnswers quiet;
  f->findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"))->click();
  QApplication::processEvents();
  xb::WorkArea& wa = f->table();
  ASSERT_EQ(wa.reccount(), 2);
  const QString number = wa.get("docuno").toString().trimmed();
  EXPECT_NE(number, QStringLiteral("2026120101"));
  qobject_cast<QPushButton*>(f->member(QStringLiteral("Command1")))->click();
  QApplication::processEvents();
  ASSERT_EQ(f->table().reccount(), 3);
  EXPECT_EQ(f->table().get("docuno").toString().trimmed(), number);
  EXPECT_DOUBLE_EQ(f->table().get("m3").toDouble(), 1.2);  // the copied row's values
  EXPECT_TRUE(quiet.seen().isEmpty());
}

// Another workstation's 연속입력 adds a row to the document this one shows;
// this one, not moved, types 운전시간: the stocks and the to-date figures are
// those of the document's rows as the file holds them, both rows.
TEST(SengsanScreen, AfterAnothersContinuousEntryTheStocksCountItsRow) {
  const Values head = day("2026120101", 1, 1.2, {{"js", 100.0}, {"is", 20.0}});
  ProductionPlant p({head});
  auto f = shell::testing::openShown<SengsanForm>(p);
  QList<ui::Message> seen;
  ui::ScriptedAnswers answers([&](const ui::Message& m) {
    seen << m;
    return m.defaultAnswer;
  });
  const QString file = f->table().store().name();
  ASSERT_EQ(f->table().recno(), 1);
  ASSERT_EQ(f->output(QStringLiteral("입고누계5"))->text(), QStringLiteral("20.00"));
  QList<QPair<QString, QVariant>> copy;
  for (const auto& [k, v] : head) copy.append({k, v});
  plant::testing::otherAppends(file, copy);

  frame::InputBox* hours = f->box(QStringLiteral("운전시간"));
  ASSERT_NE(hours, nullptr);
  QTest::mouseClick(hours, Qt::LeftButton, {}, hours->rect().center());
  hours->selectAll();
  plant::testing::keys(QStringLiteral("3\t"));
  EXPECT_TRUE(seen.isEmpty()) << seen.value(0).text.toStdString();
  EXPECT_DOUBLE_EQ(plant::testing::onFile(file, 1, "H").toDouble(), 3);
  // Receipts 20 + 20, consumption 0.64 + 0.64 (S1 800 x 1.2 at 1500 kg/m3), opening 100.
  EXPECT_EQ(f->output(QStringLiteral("입고누계5"))->text(), QStringLiteral("40.00"));
  EXPECT_EQ(f->output(QStringLiteral("출고누계5"))->text(), QStringLiteral("1.28"));
  EXPECT_DOUBLE_EQ(plant::testing::onFile(file, 1, "BM1").toDouble(), 138.72);
  EXPECT_DOUBLE_EQ(plant::testing::onFile(file, 2, "MJ").toDouble(), 0.64);
  EXPECT_DOUBLE_EQ(plant::testing::onFile(file, 2, "JS").toDouble(), 0);
}

TEST(SengsanScreen, PanelBoxesCrossTheirFieldsAndRecalculateOncePerEdit) {
  const QList<PanelBox>& boxes = overlapPanelBoxes();
  ASSERT_EQ(boxes.size(), 31);
  auto fieldOf = [&](const char* member) {
    for (const PanelBox& b : boxes)
      if (b.member == QString::fromUtf8(member)) return b.field;
    return QString();
  };
  const QList<QPair<const char*, const char*>> pairs{
      {"s1g1", "G1S1"}, {"S1G4", "G4S1"}, {"S3G2", "G2S3"}, {"G1S1", "S1G1"},
      {"g1s2", "S2G1"}, {"G4S3", "S3G4"}, {"S2표면수", "PS2"}, {"G3표면수", "PG3"}};
  for (const auto& [member, field] : pairs) EXPECT_EQ(fieldOf(member), QString::fromLatin1(field)) << member;

  ProductionPlant p({day("2026120101", 1, 1.2)});
  auto f = shell::testing::openShown<SengsanForm>(p);
  ui::ScriptedAnswers quiet;
  frame::InputBox* g1s1 = f->box(QStringLiteral("G1S1"));
  frame::InputBox* s1 = f->box(QStringLiteral("S1표면수"));
  ASSERT_NE(g1s1, nullptr);
  ASSERT_NE(s1, nullptr);
  g1s1->setFocus();
  QTest::keyClicks(g1s1, QStringLiteral("1.2"));
  EXPECT_LE(g1s1->number(), 9.9);  // three characters of 9.9
  const int before = f->recalculations();
  s1->setFocus();  // leaving one box for another of the panel
  QApplication::processEvents();
  EXPECT_EQ(f->recalculations(), before + 1);
  EXPECT_DOUBLE_EQ(f->table().get("S1G1").toDouble(), g1s1->number());
  f->box(QStringLiteral("생산량"))->setFocus();  // leaving the panel: one more
  QApplication::processEvents();
  EXPECT_EQ(f->recalculations(), before + 3);
  EXPECT_TRUE(quiet.seen().isEmpty());
}

TEST(SengsanScreen, KeepsItsOwnTableWhenAnotherFormTookAreaOne) {
  ProductionPlant p({day("2026120101", 1, 1.2, {{"js", 100.0}})});
  auto f = shell::testing::openShown<SengsanForm>(p);
  ui::ScriptedAnswers quiet;
  // Another test form opened meanwhile and left its table in area 1.
  const xb::Container kdbf = xb::Container::open(p.kdbf());
  p.rt->session().use(std::shared_ptr<xb::Store>(kdbf.openTable(QStringLiteral("HJBHAP"), xb::OpenMode::Shared)),
                      QStringLiteral("HJBHAP"), 1, true);
  p.g.set("finame", QStringLiteral("HJBHAP"));
  f->화면계산표시();
  EXPECT_EQ(p.rt->session().alias(1).toUpper(), QStringLiteral("SENGSAN"));
  EXPECT_EQ(p.g.text("finame"), QStringLiteral("SENGSAN"));
  EXPECT_DOUBLE_EQ(p.stored(1, "MJ"), 0.64);
  EXPECT_TRUE(quiet.seen().isEmpty());
}

TEST(SengsanScreen, MonthTotalsFillTheWorkTables) {
  ProductionPlant p({day("2026113001", 30, 2, {{"tdate", QDate(2026, 11, 30)}, {"mm1", "202611"}}),
                     day("2026120101", 1, 1.2, {{"js", 100.0}, {"is", 20.0}}),
                     day("2026120201", 2, 6, {{"sno", 7.0}})});
  auto f = shell::testing::openShown<SengsanForm>(p);
  ui::ScriptedAnswers quiet;
  for (int rec = 1; rec <= 3; ++rec) choose(*f, rec);
  const MonthFigures m = f->생산월보();
  EXPECT_EQ(m.mo, 12);
  EXPECT_DOUBLE_EQ(m.volume, 7.2);
  EXPECT_DOUBLE_EQ(p.g.number("MO"), 12);
  xb::WorkArea* copy = p.rt->session().area(kMonthCopyArea);
  xb::WorkArea* totals = p.rt->session().area(kMonthTotalsArea);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(totals, nullptr);
  EXPECT_EQ(copy->reccount(), 2);
  ASSERT_EQ(totals->reccount(), 1);
  totals->goTop();
  EXPECT_DOUBLE_EQ(totals->get("m3").toDouble(), 7.2);
  EXPECT_DOUBLE_EQ(totals->get("mj").toDouble(), 0.64 + 3.2);
  EXPECT_EQ(p.rt->session().alias(1).toUpper(), QStringLiteral("SENGSAN"));
  EXPECT_TRUE(quiet.seen().isEmpty());
}

}  // namespace
}  // namespace production

namespace production {
namespace {

// With KVQC_SCREENSHOT=file.png the screen over two days is saved for a look.
TEST(SengsanScreen, Screenshot) {
  const QString out = qEnvironmentVariable("KVQC_SCREENSHOT");
  if (out.isEmpty()) GTEST_SKIP() << "KVQC_SCREENSHOT not set";
  ProductionPlant p({day("2026120101", 1, 1.2, {{"js", 100.0}, {"is", 20.0}, {"h", 0.5}, {"v", 40.0}}),
                     day("2026120201", 2, 6, {{"is", 10.0}, {"h", 2.0}, {"v", 160.0}})});
  auto f = shell::testing::openShown<SengsanForm>(p);
  ui::ScriptedAnswers quiet;
  choose(*f, 1);
  choose(*f, 2);
  QApplication::processEvents();
  EXPECT_TRUE(f->grab().save(out));
}

}  // namespace
}  // namespace production

namespace production {
namespace {

QString seoValue(xb::WorkArea& seo, const QString& key, const char* field) {
  for (int r : seo.liveRecnos())
    if (seo.valueAt(r, seo.fieldPos("seo") - 1).toString().trimmed() == key)
      return seo.valueAt(r, seo.fieldPos(QString::fromLatin1(field)) - 1).toString().trimmed();
  return QStringLiteral("(none)");
}

TEST(MonthlyPrint, SettingsRefreshTakesTheSharedRowsAndKeepsTheWorkstationsOwn) {
  ProductionPlant p({day("2026120101", 1, 1.2)});
  xb::WorkArea& seo = p.area(40);
  auto add = [](xb::WorkArea& t, const char* key, int t1) {
    t.appendBlank();
    t.replace("seo", QString::fromLatin1(key));
    t.replace("t1_margin", t1);
  };
  add(seo, "SENGSAN", 5);
  add(seo, "GANG", 7);
  (void)seo.tableUpdate(true);
  // No shared table: nothing changes.
  p.g.declare("PATH2", p.dir.filePath("SHARED"));
  EXPECT_FALSE(shell::refreshSharedSettings(*p.rt, QStringLiteral("SENGSAN")));
  EXPECT_EQ(seoValue(seo, "SENGSAN", "t1_margin"), "5");

  const schema::TableDef* def = schema::find(QString(), QStringLiteral("SEO"));
  ASSERT_NE(def, nullptr);
  schema::create({def}, p.data(), p.dir.filePath("SHARED"));
  {
    auto shared = xb::DbfTable::open(schema::workstationTablePath(p.dir.filePath("SHARED"), *def), xb::OpenMode::Exclusive);
    for (auto [key, t1] : {std::pair{"SENGSAN", 9}, std::pair{"CUNIT", 3}}) {
      xb::Row r = shared->blankRow();
      r.values[shared->fieldIndex("SEO")] = QString::fromLatin1(key);
      r.values[shared->fieldIndex("T1_MARGIN")] = t1;
      shared->append(r);
    }
  }
  EXPECT_TRUE(shell::refreshSharedSettings(*p.rt, QStringLiteral("SENGSAN")));
  EXPECT_EQ(seoValue(seo, "SENGSAN", "t1_margin"), "9");
  EXPECT_EQ(seoValue(seo, "CUNIT", "t1_margin"), "3");
  EXPECT_EQ(seoValue(seo, "GANG", "t1_margin"), "7");  // a key the shared table lacks stays
  int sengsan = 0;
  for (int r : seo.liveRecnos()) sengsan += seo.valueAt(r, seo.fieldPos("seo") - 1).toString().trimmed() == "SENGSAN";
  EXPECT_EQ(sengsan, 1);
}

TEST(MonthlyPrint, AShortMonthFillsItsPageAndALongOneAddsNoBlankRows) {
  // Three rows and seven blank ones fill one page; twelve rows print as
  // twelve, wherever the layout breaks the page.
  for (const auto& [designations, pages] : {std::pair{3, 1}, std::pair{12, 0}}) {
    QList<Values> rows;
    for (int k = 0; k < designations; ++k)
      rows << day("2026120101", 1, 1, {{"sno", double(k + 1)}, {"type", QStringLiteral("25-%1-150").arg(18 + k)}});
    ProductionPlant p(rows);
    for (int k = 0; k < designations; ++k) p.addMix("1", k + 1, {{"G25", 1000}, {"SAND", 800}, {"CEMENT", 300}});
    auto f = shell::testing::openShown<SengsanForm>(p);
    ui::ScriptedAnswers quiet;
    f->생산월보();
    ASSERT_EQ(p.area(kMonthTotalsArea).reccount(), designations);
    const QString pdf = p.dir.filePath("month.pdf");
    const shell::PrintOutcome out = prt_seng(*p.rt, shell::PrintTarget::Pdf, pdf);
    if (pages) { EXPECT_EQ(out.pages, pages) << designations; }
    EXPECT_GE(out.pages, 1);
    const QString text = shell::testing::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("25-18-150"))) << designations;
    EXPECT_EQ(text.contains(QStringLiteral("25-29-150")), designations == 12);
  }
}

}  // namespace
}  // namespace production

namespace production {
namespace {

// The list's 작업일자 shows its widest date whole, in the list's own font,
// without a sideways scroll and beside a vertical one.
TEST(SengsanScreen, TheListShowsItsWidestDateWhole) {
  // In the program's own font.
  const QFont before = QApplication::font();
  QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 10));
  struct Restore {
    QFont f;
    ~Restore() { QApplication::setFont(f); }
  } restore{before};
  QList<Values> days;
  for (int d = 1; d <= 20; ++d) days << day(qPrintable(QStringLiteral("202612%101").arg(d, 2, 10, QLatin1Char('0'))), d, 6);
  ProductionPlant p(days);
  auto f = shell::testing::openShown<SengsanForm>(p);
  frame::RecordList* list = f->recordList();
  QApplication::processEvents();
  const int col = 1;
  ASSERT_EQ(list->model()->headerData(col, Qt::Horizontal).toString(), QStringLiteral("작업일자"));
  const QString widest = QStringLiteral("2026.12.28");
  const QModelIndex cell = list->model()->index(list->model()->rowCount() - 1, col);
  EXPECT_EQ(list->model()->data(cell).toString(), QStringLiteral("2026.12.20"));
  QFont font = list->font();
  if (const QVariant v = list->model()->data(cell, Qt::FontRole); v.isValid()) font = v.value<QFont>();
  // The text as the list draws it, not cut short.
  QStyleOptionViewItem option;
  option.initFrom(list->viewport());
  option.font = font;
  option.rect = list->visualRect(cell).adjusted(0, 0, list->showGrid() ? -1 : 0, 0);  // as the table paints it
  option.text = list->model()->data(cell).toString();
  option.features |= QStyleOptionViewItem::HasDisplay;
  option.textElideMode = list->textElideMode();
  // The style draws the text inside its focus margins.
  const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  const QRect textRect = list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
  EXPECT_GE(textRect.width() - 2 * margin, QFontMetrics(font).horizontalAdvance(widest)) << textRect.width();
  EXPECT_LE(list->columnViewportPosition(col) + list->columnWidth(col), list->viewport()->width());
}

// The print rows and the month's two tables are this workstation's own
// files, held while the screen is open; once "종료" closes it another
// program on the workstation (a window-less print) opens them exclusively.
TEST(SengsanScreen, ItsWorkTablesAreHeldOnlyWhileItIsOpen) {
  ProductionPlant p({day("2026120101", 1, 1.2)});
  auto f = shell::testing::openShown<SengsanForm>(p);
  QStringList held;
  for (const char* t : {"SENGSAN.DBF", "IMPAN.DBF", "MPAN.DBF"}) held << paths::lookup(p.ws(), {"PDBF", t});
  for (const QString& path : held) {
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_THROW(xb::DbfTable::open(path, xb::OpenMode::Exclusive), std::exception) << path.toStdString();
  }
  ui::ScriptedAnswers quiet;
  f->findChild<frame::ButtonBar*>()->button(QStringLiteral("종료"))->click();
  QApplication::processEvents();
  for (const QString& path : held) EXPECT_NO_THROW(xb::DbfTable::open(path, xb::OpenMode::Exclusive)) << path.toStdString();
  for (const ui::Message& m : quiet.seen()) ADD_FAILURE() << m.text.toStdString();
}

// The screen stands open beside the others: a form opened meanwhile takes
// its print rows' area and lets it go when it closes; the screen, active
// again, holds its own work tables and table again.
TEST(SengsanScreen, ActiveAgainItHoldsTheWorkTablesAnotherFormTook) {
  ProductionPlant p({day("2026120101", 1, 1.2)});
  auto f = shell::testing::openShown<SengsanForm>(p);
  f->setModal(false);
  xb::Session& s = p.rt->session();
  {
    auto other = shell::testing::openShown<GongjungForm>(p);
    EXPECT_NE(s.alias(kPrintRowsArea), "SENGSAN_P");
    ui::ScriptedAnswers quiet;
    other->findChild<frame::ButtonBar*>()->button(QStringLiteral("종료"))->click();
    QApplication::processEvents();
  }
  QApplication::setActiveWindow(f.get());
  QApplication::processEvents();
  EXPECT_EQ(s.alias(kPrintRowsArea), "SENGSAN_P");
  EXPECT_EQ(s.alias(kMonthCopyArea), "IMPAN_P");
  EXPECT_EQ(s.alias(kMonthTotalsArea), "MPAN_P");
  EXPECT_EQ(s.alias(1), "SENGSAN");
}

}  // namespace
}  // namespace production
