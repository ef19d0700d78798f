// The equipment screens over a fresh data folder: a document made with
// "입력", readings typed into their boxes, the results shown and stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <utility>

#include "frame/buttonbar.h"
#include "frame/docsearch.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "frame/test_screen.h"
#include "plant/equipment/checks.h"
#include "plant/equipment/jung_form.h"
#include "plant/equipment/load_panels.h"
#include "plant/equipment/misung_form.h"
#include "plant/equipment/mtruck_form.h"
#include "plant/equipment/oldjung_form.h"
#include <QTimer>
#include "platform/xbase/session.h"
#include "platform/xbase/store.h"
#include "plant/equipment/reconju_form.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workstation_testing.h"
#include "shell/test_plant.h"
#include "shell/dataservices.h"
#include "plant/workstation_testing.h"
#include "frame/lookups.h"
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace equipment {
namespace {

using frame::testing::label;
using frame::testing::leave;
using frame::testing::type;

struct Plant : shell::testing::Plant {
  Plant() { start(); }

  // A table's stored rows as another reader sees them: field of each row.
  QStringList stored(const QString& table, const QString& field) {
    auto t = xb::Container::open(kdbf()).openTable(table);
    QStringList out;
    for (int r = 1; r <= t->recordCount(); ++r) {
      const xb::Row row = t->read(r);
      if (!row.deleted) out << row.values[t->fieldIndex(field)].toString().trimmed();
    }
    return out;
  }
};

using frame::testing::openNew;

TEST(MisungScreen, WorkedExampleAndTheSaveButtonsUseChk) {
  Plant p;
  auto f = openNew<MisungForm>(p);
  for (const auto& [member, value] :
       {std::pair{"용기용적", "7"}, {"용기용적1", "7"}, {"공기중량", "4.5"}, {"공기중량1", "4.8"},
        {"CA제외용적", "16.5"}, {"CA제외용적1", "16.4"}, {"남은골재량", "6.2"}, {"비중", "2.65"},
        {"남은골재량1", "6"}})
    type(*f, QString::fromUtf8(member), QString::fromUtf8(value));
  // The density recalculates nothing of its own; the last reading did.
  EXPECT_EQ(label(*f, "남은골재용적"), "2.340");
  EXPECT_EQ(label(*f, "몰탈중량"), "10.30");
  EXPECT_EQ(label(*f, "굵은골재량1"), "  857");
  EXPECT_EQ(label(*f, "중량차"), "0.15");
  EXPECT_EQ(label(*f, "골재량차"), "1.66");
  EXPECT_EQ(label(*f, "판정"), p.rt->g().text("good"));
  EXPECT_EQ(p.rt->g().text("P2"), "1.66");
  EXPECT_EQ(p.stored("MISUNG", "USE_CHK"), QStringList{"1"});

  f->findChild<frame::ButtonBar*>()->button(QStringLiteral("Command5"))->click();
  EXPECT_EQ(p.stored("MISUNG", "USE_CHK"), QStringList{"0"});
  f->focusRecordList();
  QApplication::processEvents();
  f->화면계산표시();
  EXPECT_EQ(p.stored("MISUNG", "USE_CHK"), QStringList{"1"});

  // The time band decides once a standard is set.
  type(*f, "기준1", "60");
  type(*f, "기준2", "5");
  type(*f, "혼합시간", "66");
  EXPECT_EQ(label(*f, "판정"), p.rt->g().text("nogood"));
  type(*f, "혼합시간", "65");
  EXPECT_EQ(label(*f, "판정"), p.rt->g().text("good"));

  QComboBox* unit = f->plantUnit();
  EXPECT_EQ(unit->currentText(), QString::fromUtf8("2호기"));  // bp never chosen
  unit->setCurrentIndex(0);
  emit unit->activated(0);
  EXPECT_EQ(p.stored("MISUNG", "BP"), QStringList{"1"});
}

TEST(MtruckScreen, TrucksOfOneDocument) {
  Plant p;
  auto f = openNew<MtruckForm>(p);
  type(*f, "차량번호", "3456");
  type(*f, "슬럼프", "150");
  type(*f, "슬럼프2", "119");
  EXPECT_EQ(f->box("오차")->text().trimmed(), "31");
  EXPECT_EQ(p.stored("MTRUCK", "OCH"), QStringList{"31"});
  EXPECT_EQ(p.stored("MTRUCK", "PAN"), QStringList{truckFailWord()});
  EXPECT_EQ(p.rt->g().text("Z"), truckFailWord());
  // A verdict typed by hand is replaced when the box is left.
  type(*f, "판정", "x");
  EXPECT_EQ(f->table().get("pan").toString(), truckFailWord());

  type(*f, "슬럼프2", "120");
  QPushButton* more = f->findChild<QPushButton*>(QStringLiteral("Command1"));
  ASSERT_TRUE(more);
  EXPECT_EQ(more->text(), QString::fromUtf8("연속입력"));
  more->click();
  more->click();
  const QString number = QDate::currentDate().toString("yyyyMMdd") + "01";
  EXPECT_EQ(p.stored("MTRUCK", "DOCUNO"), QStringList(3, number));
  EXPECT_EQ(p.stored("MTRUCK", "PAN"), QStringList(3, truckPassWord()));

  // Renumbering a shown truck moves the whole document.
  frame::InputBox* no = f->box(QStringLiteral("서류번호"));
  ASSERT_TRUE(no);
  no->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  no->selectAll();
  QTest::keyClicks(no, "2020010101");
  f->member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(p.stored("MTRUCK", "DOCUNO"), QStringList(3, "2020010101"));
}

TEST(ReconjuScreen, TwoTrucksAgainstTheirSpecifiedMasses) {
  Plant p;
  auto f = openNew<ReconjuForm>(p);
  f->table().replace("tdate", QDate(2026, 3, 7));
  // Truck 1's masses go through the box's 99,999.9 mask: stored directly.
  f->table().replace("juktot", 800);
  f->table().replace("gong", 540);
  for (const auto& [member, value] :
       {std::pair{"적재량", "0.5"}, {"단위용적중량", "500"}, {"적재량1", "1"}, {"적재총질량1", "500"},
        {"공차질량1", "0"}})
    type(*f, QString::fromUtf8(member), QString::fromUtf8(value));
  EXPECT_EQ(label(*f, "실중량"), "   260");
  EXPECT_EQ(label(*f, "기준콘크리트중량"), "   250");
  EXPECT_EQ(label(*f, "과부족"), "   10");
  EXPECT_EQ(label(*f, "과부족율"), " 4.0");
  EXPECT_EQ(label(*f, "판정"), p.rt->g().text("good"));
  EXPECT_EQ(label(*f, "기준콘크리트중량1"), "   500");
  EXPECT_EQ(label(*f, "판정1"), p.rt->g().text("nogood"));  // equal masses
  EXPECT_EQ(p.rt->g().get("gijun1").toDouble(), 500);
  EXPECT_EQ(p.rt->g().text("cal1"), " 2026");
  EXPECT_EQ(p.stored("RECONJU", "CDATE").size(), 1);
  EXPECT_EQ(f->table().get("cdate").toDate(), QDate(2026, 3, 7));
  EXPECT_EQ(p.stored("RECONJU", "USE_CHK"), QStringList{"1"});
  f->findChild<frame::ButtonBar*>()->button(QStringLiteral("Command5"))->click();
  EXPECT_EQ(p.stored("RECONJU", "USE_CHK"), QStringList{"0"});
}

TEST(JungScreen, AnEditOnPageOneRewritesEveryPanel) {
  Plant p;
  auto f = openNew<JungForm>(p);
  EXPECT_EQ(f->pages()->count(), 3);
  EXPECT_EQ(f->pages()->tabText(1), QString::fromUtf8("시멘트/물"));
  EXPECT_EQ(f->panel(1)->objectName(), "j_ha1");
  EXPECT_EQ(f->panel(1)->className(), "j_ha");
  EXPECT_EQ(f->panel(2)->objectName(), "J_ha11");
  // Sand 3 and water 1 stored without a recalculation; then one entry on page 1.
  xb::WorkArea& wa = f->table();
  wa.replace("SS31", 500);
  wa.replace("S31", 510.05);
  wa.replace("GIS3", 2);
  wa.replace("SW12", 500);
  wa.replace("W12", 510);
  wa.replace("GIW1", 2);
  wa.replace("SA66", 100);
  wa.replace("A66", 87.66);
  wa.replace("GIA6", 12.32);
  type(*f, "j_ha1.SG11", "500");
  type(*f, "j_ha1.G11", "0");
  type(*f, "j_ha1.GIG1", "2");
  vars::Registry& g = p.rt->g();
  LoadPanel* one = f->panel(1);
  LoadPanel* two = f->panel(2);
  LoadPanel* three = f->panel(3);
  EXPECT_EQ(one->display(1)->text(), " -100");
  EXPECT_EQ(one->display(7)->text(), g.text("nogood2"));
  EXPECT_EQ(one->display(2)->text(), "0.00");
  EXPECT_EQ(one->display(8)->text(), g.text("good2"));
  EXPECT_EQ(two->display(61)->text(), " 2.01");
  EXPECT_EQ(two->display(67)->text(), g.text("nogood2"));
  EXPECT_EQ(two->display(38)->text(), " 2.00");  // water 1, step 2
  EXPECT_EQ(two->display(44)->text(), g.text("good"));
  EXPECT_EQ(three->display(66)->text(), "-12.3");
  EXPECT_EQ(three->display(72)->text(), g.text("good2"));
  EXPECT_EQ(g.text("om31"), " 2.01");
  EXPECT_EQ(g.get("om").toList().at(2).toList().at(0).toString(), " 2.01");
  EXPECT_EQ(g.text("pw12"), g.text("good"));
  // Leaving a box unchanged recalculates as well: a display box typed over is written again.
  two->display(61)->setText("x");
  type(*f, "j_ha1.GIG1", "2");
  EXPECT_EQ(two->display(61)->text(), " 2.01");
  // The document is committed with each recalculation.
  EXPECT_EQ(p.stored("JUNG", "SG11"), QStringList{"500"});
}

// "찾는 서류번호": the search box shows and takes a number; nothing covers it.
// The blocks of a page read alike row by row and stand two to a line:
// every entry box goes by its block's caption, a step by its place.
TEST(JungScreen, EveryEntryBoxGoesByItsBlock) {
  Plant p;
  const std::pair<const char*, const char*> current[] = {{"j_ha1.GIG1", "골재1 [G1] 기준 오차"},
                                                         {"j_ha1.GIG2", "골재2 [G2] 기준 오차"},
                                                         {"j_ha1.SG12", "골재1 [G1] 설 정 (2번째)"},
                                                         {"j_ha1.G23", "골재2 [G2] 측 정 (3번째)"}};
  {
    auto f = openNew<JungForm>(p);
    for (const auto& [box, name] : current) EXPECT_EQ(frame::boxCaption(*f->member(QString::fromUtf8(box))), name) << box;
  }
  const std::pair<const char*, const char*> old[] = {
      {"GIC1", "시멘트1 [C1] 기준 오차"}, {"GIW1", "물1 [W1] 기준 오차"}, {"SW23", "물2 [W2] 설 정 (3번째)"}};
  auto f = shell::testing::openShown<Jung1Form>(p);
  for (const auto& [box, name] : old) EXPECT_EQ(frame::boxCaption(*f->member(QString::fromUtf8(box))), name) << box;
}

TEST(JungScreen, TheSearchBoxIsThereAndFindsByNumber) {
  Plant p;
  auto f = openNew<JungForm>(p);
  const QString first = p.stored("JUNG", "DOCUNO").value(0);
  f->findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"))->click();
  ASSERT_EQ(p.stored("JUNG", "DOCUNO").size(), 2);
  auto* search = qobject_cast<frame::InputBox*>(f->member(QStringLiteral("서류날짜")));
  ASSERT_NE(search, nullptr);
  QApplication::processEvents();
  ASSERT_TRUE(search->isVisible());
  const QPoint centre = search->mapTo(f.get(), search->rect().center());
  EXPECT_EQ(f->childAt(centre), search) << "covered by " << f->childAt(centre)->objectName().toStdString();
  search->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  QTest::keyClicks(search, first);
  // The list of what was found, its first row taken.
  QString listed;
  QTimer::singleShot(50, [&] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      listed = d->objectName();
      d->accept();
    }
  });
  QTest::keyClick(search, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(listed, "di_finame");
  EXPECT_EQ(f->table().get("docuno").toString().trimmed(), first);
}

TEST(OldJungScreens, PagesJudgeWithTheirWordsAndTheChainClosesInOrder) {
  Plant p;
  xb::Session& s = p.rt->session();
  const std::shared_ptr<xb::Store> shared = s.area(3)->storePtr();
  auto f = shell::testing::openShown<Jung1Form>(p);
  EXPECT_NE(s.area(3)->storePtr(), shared);  // the page's own people list
  EXPECT_EQ(p.rt->g().text("finame"), "JUNG");
  f->findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"))->click();
  ASSERT_FALSE(f->table().eof());
  type(*f, "SC11", "100");
  type(*f, "C11", "97.5");
  type(*f, "GIC1", "2.5");
  type(*f, "SA11", "100");
  type(*f, "A11", "102.51");
  type(*f, "GIA1", "2.5");
  vars::Registry& g = p.rt->g();
  EXPECT_EQ(g.text("OC11"), "-2.50");
  EXPECT_EQ(g.text("PC11"), QString::fromUtf8("합  격"));
  EXPECT_EQ(g.text("PA11"), QString::fromUtf8("불합격"));
  EXPECT_EQ(g.text("PC12"), QString::fromUtf8("합  격"));  // set 0
  EXPECT_EQ(f->findChild<QLineEdit*>("OC11")->text(), "-2.50");
  // The report JUNG reads its own arrays.
  EXPECT_EQ(g.text("oc11"), "-2.50");
  // Written as each box is left: the workstation's table holds it.
  {
    const QString number = text::alltrim(f->table().get("docuno").toString());
    auto t = xb::Session::dbfOpener()(installOldJungTable(p.ws()), false);
    ASSERT_EQ(t->recordCount(), 1);
    EXPECT_EQ(t->read(1).values[t->fieldIndex("C11")].toDouble(), 97.5);
    EXPECT_EQ(text::alltrim(t->read(1).values[t->fieldIndex("DOCUNO")].toString()), number);
  }

  // jung1 -> jung2 -> jung; closing jung closes both pages beneath it.
  QStringList seen;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* top = QApplication::activeModalWidget();
    if (auto* page = qobject_cast<OldJungForm*>(top); page && page->page() == 2 && !seen.contains("jung2")) {
      seen << "jung2";
      // The list has started: the page bears the maker's title.
      EXPECT_EQ(page->windowTitle(), QString::fromUtf8("Quorlan"));
      // Later, outside this tick: the timer does not fire inside its own handler.
      QTimer::singleShot(0, page, [page] { page->findChild<QPushButton*>(QString::fromUtf8("처음"))->click(); });
    } else if (auto* jung = qobject_cast<JungForm*>(top); jung && !seen.contains("jung")) {
      seen << "jung";
      EXPECT_EQ(p.rt->g().text("finame"), "JUNG");
      EXPECT_EQ(jung->table().reccount(), 0);  // its own table
      QTimer::singleShot(0, jung, [jung] { jung->close(); });
    }
  });
  poll.start();
  f->findChild<QPushButton*>(QString::fromUtf8("다음"))->click();
  poll.stop();
  EXPECT_EQ(seen, (QStringList{"jung2", "jung"}));
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(s.area(3)->storePtr(), shared);
}

// "입력" copies the document shown as the file holds it at the press: a
// reading another workstation stored there since this page showed it is in
// the copy, and stays in the document it was stored in.
TEST(OldJungScreens, NewDocumentCopiesTheShownRowAsTheFileHoldsIt) {
  Plant p;
  ui::ScriptedAnswers answers;
  auto f = shell::testing::openShown<Jung1Form>(p);
  auto* bar = f->findChild<frame::ButtonBar*>();
  bar->button(QStringLiteral("작업"))->click();
  type(*f, "C12", "402");
  type(*f, "C13", "500");
  const QString path = installOldJungTable(p.ws());
  // Another process stores its reading of C1 at the second step.
  const pid_t other = xb::testing::spawn([&] {
    auto t = xb::DbfTable::open(path, xb::OpenMode::Shared);
    if (!t->lockRecord(1, 50)) return 3;
    xb::Row row = t->readFresh(1);
    row.values[t->fieldIndex("C12")] = 777.0;
    t->write(1, row);
    t->unlockRecord(1);
    return 0;
  });
  ASSERT_EQ(xb::testing::waitFor(other), 0);
  bar->button(QStringLiteral("작업"))->click();
  auto t = xb::DbfTable::open(path);
  ASSERT_EQ(t->recordCount(), 2);
  for (int r : {1, 2}) {
    EXPECT_EQ(t->read(r).values[t->fieldIndex("C12")].toDouble(), 777) << r;
    EXPECT_EQ(t->read(r).values[t->fieldIndex("C13")].toDouble(), 500) << r;
  }
  EXPECT_NE(t->read(1).values[t->fieldIndex("DOCUNO")], t->read(2).values[t->fieldIndex("DOCUNO")]);
  EXPECT_EQ(f->box(QStringLiteral("C12"))->text().toDouble(), 777);
  EXPECT_TRUE(answers.seen().isEmpty());
}

TEST(OldJungScreens, AClickFromTheNumberBoxIntoASetValueKeepsTheTypingThere) {
  Plant p;
  auto f = shell::testing::openShown<Jung1Form>(p);
  f->findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"))->click();
  ASSERT_FALSE(f->table().eof());
  const QString number = text::alltrim(f->table().get("docuno").toString());
  frame::InputBox* numberBox = f->numberField()->box();
  frame::InputBox* set = f->box(QStringLiteral("SC11"));
  ui::ScriptedAnswers answers;
  QTest::mouseClick(numberBox, Qt::LeftButton);
  QApplication::processEvents();
  QTest::mouseClick(set, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), set);
  set->selectAll();
  QTest::keyClicks(set, "5");
  QTest::keyClick(set, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_NE(QApplication::focusWidget(), f->recordList());
  EXPECT_EQ(f->table().get("SC11").toDouble(), 5.0);
  auto t = xb::Session::dbfOpener()(installOldJungTable(p.ws()), false);
  ASSERT_EQ(t->recordCount(), 1);
  EXPECT_EQ(text::alltrim(t->read(1).values[t->fieldIndex("DOCUNO")].toString()), number);
  EXPECT_EQ(t->read(1).values[t->fieldIndex("SC11")].toDouble(), 5.0);
  // The list's number and date cells take no typing.
  frame::RecordListModel* m = f->recordList()->listModel();
  for (int c = 0; c < m->columnCount(); ++c)
    EXPECT_EQ(bool(m->flags(m->index(0, c)) & Qt::ItemIsEditable), m->listColumns()[c].field == "man")
        << m->listColumns()[c].field.toStdString();
  EXPECT_TRUE(answers.seen().isEmpty());
}

TEST(OldJungScreens, ValuesBufferedAfterTheHeaderClickAreStoredOnClose) {
  Plant p;
  auto f = shell::testing::openShown<Jung2Form>(p);
  EXPECT_FALSE(f->search()->isVisible());  // the first page's only
  f->findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"))->click();
  ASSERT_FALSE(f->table().eof());
  // The list's header click orders the table and buffers it.
  f->table().setBuffering(xb::Buffering::Table);
  type(*f, "SA21", "100");
  type(*f, "A21", "101");
  type(*f, "GIA2", "2.5");
  EXPECT_EQ(p.rt->g().text("OA21"), " 1.00");
  EXPECT_EQ(p.rt->g().text("PA21"), QString::fromUtf8("합   격"));
  f->close();
  auto t = xb::Session::dbfOpener()(installOldJungTable(p.ws()), false);
  ASSERT_EQ(t->recordCount(), 1);
  EXPECT_EQ(t->read(1).values[t->fieldIndex("A21")].toDouble(), 101);
  // The publics outlive the page, for the report.
  EXPECT_EQ(p.rt->g().text("OA21"), " 1.00");
}


// "정하중" leaves its new document's number behind; the older pages open on
// their own empty table with no document current, the people list swapped in.
TEST(OldJungScreens, AnEmptyTableOpensWithNoDocumentWhateverNumberIsLeft) {
  Plant p;
  xb::Session& s = p.rt->session();
  const std::shared_ptr<xb::Store> shared = s.area(3)->storePtr();
  QString left;
  {
    auto jung = openNew<JungForm>(p);
    left = text::alltrim(jung->table().get("docuno").toString());
    jung->close();
  }
  ASSERT_FALSE(left.isEmpty());
  ASSERT_EQ(text::alltrim(p.rt->g().text("ddocuno")), left);
  for (int page : {1, 2}) {
    SCOPED_TRACE(page);
    p.rt->g().set("ddocuno", left);
    std::unique_ptr<OldJungForm> f = page == 1 ? std::unique_ptr<OldJungForm>(new Jung1Form(*p.rt))
                                               : std::unique_ptr<OldJungForm>(new Jung2Form(*p.rt));
    ui::ScriptedAnswers answers;
    ASSERT_TRUE(f->openForm());
    EXPECT_TRUE(answers.seen().isEmpty()) << answers.seen().value(0).text.toStdString();
    f->show();
    QApplication::processEvents();
    EXPECT_EQ(f->table().reccount(), 0);
    EXPECT_TRUE(f->table().eof());
    EXPECT_NE(s.area(3)->storePtr(), shared);
    f->close();
    EXPECT_EQ(s.area(3)->storePtr(), shared);
  }
}

namespace {
QPushButton* barButtonTipped(frame::BaseForm& f, const char* tip) {
  for (QPushButton* b : f.findChild<frame::ButtonBar*>()->findChildren<QPushButton*>())
    if (b->toolTip() == QString::fromUtf8(tip)) return b;
  return nullptr;
}
QString shownNumber(OldJungForm& f) { return text::alltrim(f.table().get("docuno").toString()); }
}  // namespace

// Two documents, the first one chosen: "다음" and "이전" show that one, and
// what is typed there goes into it, not into the last one.
TEST(OldJungScreens, MovesBetweenThePagesKeepTheChosenDocument) {
  Plant p;
  auto f = shell::testing::openShown<Jung1Form>(p);
  QPushButton* enter = f->findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"));
  QTest::mouseClick(enter, Qt::LeftButton);
  const QString first = shownNumber(*f);
  QTest::mouseClick(enter, Qt::LeftButton);
  const QString last = shownNumber(*f);
  ASSERT_NE(first, last);
  QTest::mouseClick(barButtonTipped(*f, "맨 처음 데이타로 갑니다"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(shownNumber(*f), first);

  struct Seen {
    QString number, box, clock;
  };
  QList<Seen> seen;  // jung2, then jung1 again
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* page = qobject_cast<OldJungForm*>(QApplication::activeModalWidget());
    if (!page || page == f.get()) return;
    if (page->page() == 2 && seen.isEmpty()) {
      seen << Seen{shownNumber(*page), page->numberField()->box()->text().trimmed(),
                   page->findChild<QLabel*>(QString::fromUtf8("시계"))->text()};
      QTimer::singleShot(0, page, [page] {
        frame::InputBox* set = page->box(QStringLiteral("SA21"));
        QTest::mouseClick(set, Qt::LeftButton);
        set->selectAll();
        for (const char* k : {"1", "0", "0"}) QTest::keyClicks(set, k);
        QTest::keyClick(set, Qt::Key_Tab);
        QApplication::processEvents();
        QTest::mouseClick(page->findChild<QPushButton*>(QString::fromUtf8("이전")), Qt::LeftButton);
      });
    } else if (page->page() == 1 && seen.size() == 1) {
      seen << Seen{shownNumber(*page), page->numberField()->box()->text().trimmed(), QString()};
      QTimer::singleShot(0, page, [page] { page->close(); });
    }
  });
  poll.start();
  QTest::mouseClick(f->findChild<QPushButton*>(QString::fromUtf8("다음")), Qt::LeftButton);
  poll.stop();
  ASSERT_EQ(seen.size(), 2);
  for (const Seen& s : seen) {
    EXPECT_EQ(s.number, first);
    EXPECT_EQ(s.box, first);
  }
  // A running clock: the date and time of now.
  EXPECT_TRUE(seen[0].clock.startsWith(QDate::currentDate().toString("yyyy.MM.dd"))) << seen[0].clock.toStdString();
  auto t = xb::Session::dbfOpener()(installOldJungTable(p.ws()), false);
  ASSERT_EQ(t->recordCount(), 2);
  for (int r = 1; r <= 2; ++r) {
    const QString number = text::alltrim(t->read(r).values[t->fieldIndex("DOCUNO")].toString());
    EXPECT_EQ(t->read(r).values[t->fieldIndex("SA21")].toDouble(), number == first ? 100 : 0) << number.toStdString();
  }
}

TEST(OldJungScreens, EachPageListsNumberDateAndTester) {
  Plant p;
  auto first = shell::testing::openShown<Jung1Form>(p);
  const auto headings = [](frame::RecordList* l) {
    QStringList out;
    for (const frame::ListColumn& c : l->columns()) out << c.field + "=" + c.heading;
    return out;
  };
  EXPECT_EQ(headings(first->recordList()), (QStringList{"docuno=서류번호", "tdate=시험일자", "man=시험자"}));
  first.reset();
  auto second = shell::testing::openShown<Jung2Form>(p);
  EXPECT_EQ(headings(second->recordList()), (QStringList{"docuno=서류번호", "tdate=시험일자", "man=시 험 자"}));
}

// Another workstation deletes the only truck record shown: once told, the
// form has no document, and what is typed next, in its first box or in a
// box clicked into, is refused with a word; nothing reaches the file.
TEST(ReconjuScreen, OnAFormLeftEmptyByADeletionElsewhereTypingIsRefusedWithAWord) {
  Plant p;
  auto f = openNew<ReconjuForm>(p);
  const QString file = f->table().store().name();
  const int shown = f->table().recno();
  QList<ui::Message> seen;
  ui::ScriptedAnswers answers([&](const ui::Message& m) {
    seen << m;
    return m.defaultAnswer;
  });
  plant::testing::otherDeletes(file, shown);
  frame::InputBox* box = f->box(QStringLiteral("단위용적중량"));
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  plant::testing::keys(QStringLiteral("500\t"));
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(seen[0].text, shell::deletedDocumentText());
  EXPECT_TRUE(f->table().eof());
  QWidget* first = f->firstBox();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), first);
  const QString word = QStringLiteral("입력할 서류가 없습니다. 먼저 \"입력\"으로 새 서류를 만드세요.");
  plant::testing::keys(QStringLiteral("12"));
  ASSERT_EQ(seen.size(), 2);
  EXPECT_EQ(seen[1].text, word);
  plant::testing::keys(QStringLiteral("\t"));
  // A box clicked into, and a lookup's code box.
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  plant::testing::keys(QStringLiteral("7"));
  ASSERT_EQ(seen.size(), 3);
  EXPECT_EQ(seen[2].text, word);
  EXPECT_TRUE(box->text().trimmed().isEmpty());
  plant::testing::keys(QStringLiteral("\t"));
  auto* lookup = f->findChild<frame::HeaderLookup*>();
  ASSERT_NE(lookup, nullptr);
  QWidget* code = lookup->codeBox()->lineEdit();
  QTest::mouseClick(code, Qt::LeftButton, {}, code->rect().center());
  plant::testing::keys(QStringLiteral("1"));
  ASSERT_EQ(seen.size(), 4);
  EXPECT_EQ(seen[3].text, word);
  EXPECT_TRUE(lookup->codeBox()->currentText().trimmed().isEmpty());
  auto t = xb::DbfTable::open(file);
  EXPECT_EQ(t->recordCount(), 1);
  EXPECT_TRUE(t->isDeleted(1));
}

}  // namespace
}  // namespace equipment

