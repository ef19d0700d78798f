// The strength certificates over a fresh data folder: what a box does when
// it is left, the import of a product inspection, the admixture list, the
// shipping date's rule and the verdicts brought up to date for printing.
#include <gtest/gtest.h>

#include <QCalendarWidget>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "frame/buttonbar.h"
#include "frame/lookups.h"
#include "lab/concrete/strep2_form.h"
#include "lab/concrete/strep_form.h"
#include "lab/concrete/test_fixture.h"
#include "plant/workstation_testing.h"
#include "shell/documents.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/contype.h"
#include "shell/dataservices.h"
#include "shell/invoice.h"
#include "platform/sql/sqlite.h"
#include "platform/sql/connection.h"
#include <QDir>

namespace {

using concrete::testing::ConcretePlant;
using concrete::testing::openShown;
using concrete::testing::type;
using concrete::testing::Values;

const QString kAway = QStringLiteral("서류날짜");

// A certificate row under "25-  24-150" with its limits, passing everything.
Values certificate(const QString& docuno) {
  return {{"DOCUNO", docuno},
          {"TDATE", QDate(2026, 4, 1)},
          {"CDATE", QDate(2026, 3, 30)},
          {"TYPE", shell::mixTypeText("25", 24, 150)},
          {"MSX", "1"},
          {"SNO", 7},
          {"GI_SL1", 25},
          {"GI_A", 4.5},
          {"GI_A1", 1.5},
          {"GI_Y", 0.3},
          {"SL", 150},
          {"AIR", 4.5},
          {"YUM", 0.2},
          {"S21", 24.0},
          {"S22", 24.0},
          {"S23", 24.0},
          {"HW_CODE", "0002"},
          {"AD", "혼화제2"},
          {"PPA", "합격"}};
}

QString text(const xb::WorkArea& wa, const char* f) { return wa.get(QString::fromLatin1(f)).toString().trimmed(); }

TEST(CertificateScreen, ConditionsFollowTheDesignationAndVerdictsWaitForARecalculation) {
  ConcretePlant p;
  p.addRow("STREP2", certificate("2026040101"));
  auto f = openShown<concrete::Strep2OnlyForm>(p);
  xb::WorkArea& doc = f->table();
  ASSERT_FALSE(doc.eof());
  EXPECT_EQ(text(doc, "ppa"), "합격");
  vars::Registry& g = p.rt->g();
  EXPECT_EQ(g.number("PRT_JONG"), 2);
  EXPECT_EQ(g.number("검사종류"), 2);  // the lot number opens the concrete lots
  // The workstation's print rows, made at the first opening and empty.
  xb::WorkArea* rows = p.rt->session().area(concrete::kPrintRowsArea);
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->count(), 0);
  EXPECT_GT(rows->fieldPos("s23"), 0);
  EXPECT_EQ(p.rt->session().area(concrete::kInspectionArea)->alias().toUpper(), "RCHK2");

  // The design strength comes back from the designation at once.
  type(*f, "강도28", "30", kAway);
  EXPECT_DOUBLE_EQ(f->table().get("gi_k").toDouble(), 24.0);
  EXPECT_EQ(f->box("강도28")->shown().trimmed(), "24.0");
  EXPECT_DOUBLE_EQ(p.stored("STREP2", "GI_K").toDouble(), 24.0);

  // Low strengths are written but judged only at the next recalculation.
  for (const char* b : {"s281", "s282", "s283"}) type(*f, QString::fromLatin1(b), "10", kAway);
  EXPECT_DOUBLE_EQ(f->table().get("s22").toDouble(), 10.0);
  EXPECT_EQ(text(f->table(), "ppa"), "합격");
  type(*f, "슬럼2", "25", kAway);
  EXPECT_EQ(text(f->table(), "ppa"), "불합격");
  EXPECT_EQ(p.stored("STREP2", "PPA").toString().trimmed(), "불합격");
  EXPECT_EQ(g.text("pan4"), "불합격");
  EXPECT_EQ(g.text("tp"), "불합");
  EXPECT_EQ(g.text("pan3"), "");
  EXPECT_DOUBLE_EQ(g.number("p"), 10.0);
}

// The certificate shown is deleted elsewhere: what is typed into it is told
// and taken by no row; the form stands on a live certificate and the next
// value typed there is stored; with none left, what is typed is refused aloud.
TEST(CertificateScreen, ADocumentDeletedElsewhereLeavesTheFormOnALiveOne) {
  ConcretePlant p;
  p.addRow("STREP2", certificate("2026040101"));
  p.addRow("STREP2", certificate("2026040102"));
  auto f = openShown<concrete::Strep2OnlyForm>(p);
  xb::WorkArea& doc = f->table();
  ASSERT_FALSE(doc.eof());
  const int shown = doc.recno(), other = shown == 1 ? 2 : 1;
  p.deleteElsewhere("STREP2", shown);
  ui::ScriptedAnswers answers;
  type(*f, "s281", "31", kAway);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, shell::deletedDocumentText());
  // A notice of the form's, not the save question's.
  EXPECT_EQ(answers.seen()[0].title, f->windowTitle());
  for (int r : {1, 2}) EXPECT_NE(p.stored("STREP2", "S21", r).toDouble(), 31.0) << r;
  ASSERT_FALSE(f->table().eof());
  EXPECT_EQ(f->table().recno(), other);
  type(*f, "s281", "32", kAway);
  EXPECT_EQ(answers.seen().size(), 1);
  EXPECT_DOUBLE_EQ(p.stored("STREP2", "S21", other).toDouble(), 32.0);

  p.deleteElsewhere("STREP2", other);
  type(*f, "s281", "33", kAway);
  EXPECT_GE(answers.seen().size(), 2);  // told, never silent
  for (int r : {1, 2}) EXPECT_NE(p.stored("STREP2", "S21", r).toDouble(), 33.0) << r;
}

TEST(CertificateScreen, FirstCertificateLeavesTwoBlanksForSevenDays) {
  ConcretePlant p;
  p.addRow("STREP", certificate("2026040101"));
  auto f = openShown<concrete::StrepForm>(p);
  EXPECT_EQ(f->windowTitle(), "성적서1");
  // Its bar is STREP2's: first on Command7, previous on Command2, 연속입력 on Command1.
  auto* bar = f->findChild<frame::ButtonBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->button("Command1"), nullptr);
  EXPECT_EQ(bar->button("Command1")->text(), "연속입력");
  ASSERT_NE(bar->button("Command7"), nullptr);
  bar->button("Command1")->click();
  EXPECT_EQ(xb::Container::open(p.kdbf()).openTable("STREP")->recordCount(), 2);
  f->화면계산표시();
  EXPECT_EQ(p.rt->g().text("pan3"), "  ");
  EXPECT_EQ(p.rt->g().text("pan4"), "합격");
}

TEST(CertificateScreen, KangdoJudgesAsStrep2) {
  ConcretePlant p;
  Values v = certificate("2026040101");
  v["AIR"] = 2.9;
  p.addRow("STREP2", v);
  p.addRow("KANGDO", v);
  QStringList words;
  {
    auto f = openShown<concrete::Strep2OnlyForm>(p);
    f->화면계산표시();
    for (const char* n : {"pan1", "pan2", "pan3", "pan4", "pan5", "tp"}) words << p.rt->g().text(n);
  }
  auto k = openShown<concrete::KangdoForm>(p);
  EXPECT_EQ(k->windowTitle(), "휨강도성적서");
  k->화면계산표시();
  QStringList kangdo;
  for (const char* n : {"pan1", "pan2", "pan3", "pan4", "pan5", "tp"}) kangdo << p.rt->g().text(n);
  EXPECT_EQ(kangdo, words);
  EXPECT_EQ(p.stored("KANGDO", "PPA").toString().trimmed(), "불합격");
}

// Another workstation stored the second 7-day strength; this one types the
// first and leaves it: the file keeps the other's value and the box beside
// shows it, without waiting for a keystroke there.
TEST(CertificateScreen, AnEntryShowsTheOthersValueOfTheBoxBeside) {
  ConcretePlant p;
  p.addRow("KANGDO", certificate("2026040101"));
  auto f = openShown<concrete::KangdoForm>(p);
  auto* beside = f->findChild<QLineEdit*>("s72");
  ASSERT_NE(beside, nullptr);
  const QString before = beside->text();
  {
    auto t = xb::Container::open(p.kdbf()).openTable("KANGDO");
    xb::Row row = t->read(1);
    row.values[t->fieldIndex("S72")] = 7.0;
    t->write(1, row);
  }
  ui::ScriptedAnswers answers;
  type(*f, "s71", "5", kAway);
  QTest::qWait(20);
  QApplication::processEvents();
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
  EXPECT_DOUBLE_EQ(p.stored("KANGDO", "S71").toDouble(), 5.0);
  EXPECT_DOUBLE_EQ(p.stored("KANGDO", "S72").toDouble(), 7.0);
  EXPECT_NE(beside->text(), before);
  EXPECT_EQ(beside->text().trimmed(), "7.0");
}

struct ImportPlant : ConcretePlant {
  ImportPlant() {
    addRow("STREP2", certificate("2026040101"));
    // Two inspections of the 2nd of April: the list opens on the lower number.
    const QString t18 = shell::mixTypeText("25", 18, 120);
    addRow("RCHK", {{"DOCUNO", "2026040209"}, {"CDATE", QDate(2026, 4, 2)}, {"G", "25-18-120"}, {"TYPE", t18}});
    addRow("RCHK", {{"DOCUNO", "2026040201"}, {"CDATE", QDate(2026, 4, 2)}, {"G", "25-18-120"}, {"NAP", "한빛건설"},
                    {"NAP_CODE", "0002"}, {"TNO", "L-0402"}, {"AIR", 4.0}, {"SL", 120}, {"YUM", 0.05}, {"ONDO", 18.5},
                    {"S281", 28.1}, {"S282", 27.5}, {"S283", 29.0}, {"S71", 19.0}, {"S72", 18.2}, {"S73", 20.3},
                    {"SNO", 12}, {"TYPE", t18}, {"MSX", "2"}});
  }
};

TEST(CertificateImport, TheChosenInspectionFillsTheRowWhichIsJudgedAtOnce) {
  ImportPlant p;
  auto f = openShown<concrete::Strep2OnlyForm>(p);
  vars::Registry& g = p.rt->g();
  const QString before = g.text("ddocuno");
  QString listedOn;
  f->inspectionList = [&](xb::WorkArea& rchk) {
    listedOn = rchk.get("docuno").toString();
    return !rchk.eof();
  };
  ASSERT_TRUE(f->rchk_data(QDate(2026, 4, 2)));
  EXPECT_EQ(listedOn, "2026040201");
  xb::WorkArea& doc = f->table();
  const QList<QPair<const char*, double>> numbers{{"s21", 28.1}, {"s22", 27.5}, {"s23", 29.0}, {"s71", 19.0},
                                                  {"s72", 18.2}, {"s73", 20.3}, {"sno", 12},   {"sl", 120},
                                                  {"air", 4.0},  {"yum", 0.05}, {"gi_k", 18},  {"gi_sl", 120},
                                                  // tolerances kept
                                                  {"gi_sl1", 25}, {"gi_a", 4.5}, {"gi_a1", 1.5}, {"gi_y", 0.3}};
  for (const auto& [field, v] : numbers) EXPECT_DOUBLE_EQ(doc.get(QString::fromLatin1(field)).toDouble(), v) << field;
  EXPECT_EQ(text(doc, "gugyk"), "25-18-120");
  EXPECT_EQ(text(doc, "msx"), "2");
  EXPECT_EQ(text(doc, "nap"), "한빛건설");
  EXPECT_EQ(text(doc, "tno"), "L-0402");
  EXPECT_EQ(doc.get("cdate").toDate(), QDate(2026, 4, 2));
  EXPECT_EQ(text(doc, "docuno"), "2026040101");
  EXPECT_EQ(text(doc, "hw_code"), "0002");
  EXPECT_EQ(text(doc, "ad"), "혼화제2");
  EXPECT_EQ(doc.get("tdate").toDate(), QDate(2026, 4, 1));
  EXPECT_EQ(g.text("ddocuno"), before);
  // Judged and committed: the mean 28.2 against 18.
  EXPECT_EQ(g.text("pan4"), "합격");
  EXPECT_EQ(p.stored("STREP2", "S23").toDouble(), 29.0);
  EXPECT_EQ(p.stored("STREP2", "GI_K").toDouble(), 18.0);
}

// An inspection imported over a strength another workstation stored meanwhile:
// one question, and the answer holds for every value the import brings.
TEST(CertificateImport, AnImportOverAnothersStrengthIsOneEntryAskedOnce) {
  for (const ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
    SCOPED_TRACE(answer == ui::Answer::Yes ? "예" : "아니오");
    ImportPlant p;
    auto f = openShown<concrete::Strep2OnlyForm>(p);
    const QString file = f->table().store().name();
    const double slump = plant::testing::onFile(file, 1, "SL").toDouble();
    f->inspectionList = [](xb::WorkArea& rchk) { return !rchk.eof(); };
    plant::testing::otherWrites(file, 1, {{"S21", 30.0}});
    int questions = 0;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      if (m.buttons != ui::Buttons::YesNo) return m.defaultAnswer;
      ++questions;
      return answer;
    });
    ASSERT_TRUE(f->rchk_data(QDate(2026, 4, 2)));
    EXPECT_EQ(questions, 1);
    const bool yes = answer == ui::Answer::Yes;
    EXPECT_DOUBLE_EQ(plant::testing::onFile(file, 1, "S21").toDouble(), yes ? 28.1 : 30.0);
    EXPECT_DOUBLE_EQ(plant::testing::onFile(file, 1, "SL").toDouble(), yes ? 120.0 : slump);
    EXPECT_DOUBLE_EQ(f->table().get("s21").toDouble(), yes ? 28.1 : 30.0);
  }
}

TEST(CertificateImport, EnterInTheDateBoxImportsAndMakesNoDocument) {
  ImportPlant p;
  auto f = openShown<concrete::Strep2OnlyForm>(p);
  int lists = 0;
  f->inspectionList = [&](xb::WorkArea& rchk) {
    ++lists;
    return !rchk.eof();
  };
  auto* d = f->dateBox("Embossedfield4");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->value(), QDate::currentDate());
  d->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  d->setValue(QDate(2026, 4, 2));
  QTest::keyClick(d, Qt::Key_Return);
  QApplication::processEvents();
  f->member(kAway)->setFocus(Qt::TabFocusReason);  // leaving it unchanged imports no second time
  QApplication::processEvents();
  EXPECT_EQ(lists, 1);
  EXPECT_DOUBLE_EQ(f->table().get("s21").toDouble(), 28.1);
  EXPECT_EQ(xb::Container::open(p.kdbf()).openTable("STREP2")->recordCount(), 1);
  EXPECT_TRUE(f->isVisible());
}

TEST(CertificateImport, NoRowCurrentCopiesNothingAndSaysSo) {
  ImportPlant p;
  auto f = openShown<concrete::Strep2OnlyForm>(p);
  f->inspectionList = [](xb::WorkArea& rchk) { return !rchk.eof(); };  // no inspection of that date, none chosen
  ui::ScriptedAnswers answers;
  EXPECT_FALSE(f->rchk_data(QDate(2026, 5, 5)));
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_DOUBLE_EQ(f->table().get("s21").toDouble(), 24.0);
  EXPECT_EQ(text(f->table(), "type"), shell::mixTypeText("25", 24, 150).trimmed());
}

TEST(CertificateImport, TheListCannotEditTheInspections) {
  ImportPlant p;
  auto f = openShown<concrete::Strep2OnlyForm>(p);
  bool editable = true;
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->windowTitle(), " >   제 품 검 사 성 적 서   < ");
    auto* view = dlg->findChild<QTableView*>();
    EXPECT_EQ(view->model()->columnCount(), 12);
    EXPECT_EQ(view->model()->headerData(9, Qt::Horizontal).toString(), "28일강도1");
    const QModelIndex i = view->model()->index(0, 5);
    editable = view->model()->flags(i) & Qt::ItemIsEditable;
    EXPECT_FALSE(view->model()->setData(i, 9.9));
    dlg->accept();
  });
  EXPECT_TRUE(f->rchk_data(QDate(2026, 4, 2)));
  EXPECT_FALSE(editable);
  EXPECT_DOUBLE_EQ(p.stored("RCHK", "AIR", 2).toDouble(), 4.0);
}

TEST(CertificateAdmixture, RightClickAddsTheNextCodeAndTheNameRenamesIt) {
  ConcretePlant p;
  p.addAdmixtures(12);
  p.addRow("STREP2", certificate("2026040101"));
  auto f = openShown<concrete::Strep2OnlyForm>(p);
  frame::HeaderLookup* a = f->admixture();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->listedCodes().first(), "0001");
  a->newCode();
  EXPECT_EQ(p.storedMaster("HONHWA", "CODE", 13).toString(), "0013");
  a->nameBox()->setValue(QStringLiteral("고성능감수제"));
  a->nameAccepted();
  EXPECT_EQ(p.storedMaster("HONHWA", "NAME", 13).toString().trimmed(), "고성능감수제");
  EXPECT_EQ(text(f->table(), "ad"), "고성능감수제");
  // The frame keeps the pair's code with the name it writes.
  EXPECT_EQ(text(f->table(), "hw_code"), "0013");
  a->accept("0012");
  EXPECT_EQ(text(f->table(), "ad"), "혼화제12");
  a->accept("0013");
  EXPECT_EQ(text(f->table(), "ad"), "고성능감수제");
  EXPECT_EQ(p.stored("STREP2", "HW_CODE").toString().trimmed(), "0013");
}

TEST(CertificateShippingDate, ShippingDateRuleOnlyWhenAChangedDateIsConfirmed) {
  ConcretePlant p;
  p.addRow("STREP2", certificate("2026040101"));
  auto f = openShown<concrete::Strep2OnlyForm>(p);
  frame::DateBox* d = f->dateBox("Dpk1");
  ASSERT_NE(d, nullptr);
  // Passing through keeps the sampling date (an imported one, say).
  d->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  f->member(kAway)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(f->table().get("cdate").toDate(), QDate(2026, 3, 30));
  EXPECT_FALSE(f->table().get("bdate").toDate().isValid());

  // Confirming the same date again changes nothing either; a new one applies the rule.
  auto confirm = [&](const QDate& date) {
    d->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    d->setValue(date);
    f->member(kAway)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  };
  confirm(QDate(2026, 4, 1));
  EXPECT_EQ(f->table().get("cdate").toDate(), QDate(2026, 3, 30));
  confirm(QDate(2026, 4, 2));
  EXPECT_EQ(f->table().get("cdate").toDate(), QDate(2026, 4, 2));
  EXPECT_EQ(f->table().get("bdate").toDate(), QDate(2026, 4, 30));  // s21 there: + 28
  EXPECT_EQ(p.stored("STREP2", "BDATE").toDate(), QDate(2026, 4, 30));

  // A day picked in the calendar is confirmed as a typed one is.
  d->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  emit d->calendarWidget()->clicked(QDate(2026, 4, 6));
  EXPECT_EQ(f->table().get("cdate").toDate(), QDate(2026, 4, 6));
  EXPECT_EQ(p.stored("STREP2", "BDATE").toDate(), QDate(2026, 5, 4));
}

// Another workstation stores `v` in the first certificate, as a table of its own.
void otherStores(ConcretePlant& p, const Values& v) {
  auto t = xb::Container::open(p.kdbf()).openTable("STREP2");
  xb::Row row = t->read(1);
  for (const auto& [field, value] : v) row.values[t->fieldIndex(field)] = value;
  t->write(1, row);
}

// Another workstation stored a shipping date while this one showed the
// certificate; a day picked here is asked about once, the answer is in the
// file at once, and the dates that follow come from the date kept.
TEST(CertificateShippingDate, AShippingDateStoredElsewhereIsAskedAboutOnce) {
  const QDate theirs(2026, 5, 20), picked(2026, 4, 6);
  const struct {
    ui::Answer answer;
    QDate tdate;
  } cases[] = {{ui::Answer::Yes, picked}, {ui::Answer::No, theirs}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer == ui::Answer::Yes ? "예" : "아니오");
    ConcretePlant p;
    p.addRow("STREP2", certificate("2026040101"));
    auto f = openShown<concrete::Strep2OnlyForm>(p);
    frame::DateBox* d = f->dateBox("Dpk1");
    ASSERT_NE(d, nullptr);
    otherStores(p, {{"TDATE", theirs}});
    int questions = 0;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      if (!m.text.contains(QStringLiteral("바꾸었습니다"))) return m.defaultAnswer;
      ++questions;
      // The question's window takes the focus from the form, and gives it back.
      QApplication::setActiveWindow(nullptr);
      QApplication::processEvents();
      QApplication::setActiveWindow(f.get());
      return c.answer;
    });
    d->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    emit d->calendarWidget()->clicked(picked);
    f->member(kAway)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(p.stored("STREP2", "TDATE").toDate(), c.tdate);
    EXPECT_EQ(p.stored("STREP2", "CDATE").toDate(), c.tdate);
    EXPECT_EQ(d->value(), c.tdate);
  }
}

// The dates that follow the shipping date are computed from the row as the
// file holds it after the entry: what another workstation stored there since
// this one read the row (the dates themselves, the strengths they rest on)
// gives way to the rule, with no second question.
TEST(CertificateShippingDate, TheDatesThatFollowComeFromTheFilesRowAfterTheEntry) {
  const QDate picked(2026, 4, 6), stale(2031, 2, 3);
  const struct {
    const char* what;
    Values theirs;
    int questions;
    QDate bdate;
  } cases[] = {
      {"the shipping date and its dates", {{"TDATE", QDate(2026, 5, 20)}, {"CDATE", stale}, {"BDATE", stale}}, 1,
       picked.addDays(28)},
      {"only the dates that follow", {{"CDATE", stale}, {"BDATE", stale}}, 0, picked.addDays(28)},
      {"the 28-day strengths gone", {{"S21", 0.0}, {"S71", 20.0}}, 0, picked.addDays(7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ConcretePlant p;
    p.addRow("STREP2", certificate("2026040101"));
    auto f = openShown<concrete::Strep2OnlyForm>(p);
    frame::DateBox* d = f->dateBox("Dpk1");
    ASSERT_NE(d, nullptr);
    otherStores(p, c.theirs);
    int questions = 0;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      if (!m.text.contains(QStringLiteral("바꾸었습니다"))) return m.defaultAnswer;
      ++questions;
      return ui::Answer::Yes;
    });
    d->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    emit d->calendarWidget()->clicked(picked);
    f->member(kAway)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(questions, c.questions);
    EXPECT_EQ(p.stored("STREP2", "TDATE").toDate(), picked);
    EXPECT_EQ(p.stored("STREP2", "CDATE").toDate(), picked);
    EXPECT_EQ(p.stored("STREP2", "BDATE").toDate(), c.bdate);
  }
}

TEST(CertificateInvoice, TheInvoiceItemFillsTheRowFromTheChosenShipment) {
  ConcretePlant p;
  p.addRow("STREP2", certificate("2026040101"));
  sql::Connection side(sql::sqliteSettings("test-side", QDir(p.data()).filePath("shipping.sqlite3")), QString());
  ASSERT_TRUE(side.open().ok());
  side.exec("INSERT INTO songjang (법인코드, date, saho, hyun) VALUES (?, ?, ?, ?)",
            {"01", QDate(2026, 4, 3), "가나건설", "가나 제1현장"});
  auto f = openShown<concrete::Strep2OnlyForm>(p);
  shell::setInvoicePicker([](xb::WorkArea&) {});
  auto* combo = qobject_cast<QComboBox*>(f->member("Combo1"));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->currentText(), "송장입력");
  emit combo->activated(0);
  shell::setInvoicePicker(nullptr);
  EXPECT_EQ(text(f->table(), "saho"), "가나건설");
  EXPECT_EQ(text(f->table(), "nap"), "가나 제1현장");
  EXPECT_EQ(f->table().get("tdate").toDate(), QDate(2026, 4, 3));
  EXPECT_EQ(p.stored("STREP2", "SAHO").toString().trimmed(), "가나건설");
}

TEST(CertificatePrint, EveryRowOfTheDocumentIsJudgedBeforeItsRowsAreCopied) {
  ConcretePlant p;
  p.addRow("STREP2", certificate("2026040101"));
  Values low = certificate("2026040101");
  low["S21"] = 10.0;  // stored as passed by a copy, never recalculated
  p.addRow("STREP2", low);
  auto f = openShown<concrete::Strep2OnlyForm>(p);
  xb::WorkArea& doc = f->table();
  doc.go(1);
  f->화면계산표시();
  f->beforePrintRows("2026040101");
  EXPECT_EQ(p.stored("STREP2", "PPA", 2).toString().trimmed(), "불합격");
  EXPECT_EQ(p.stored("STREP2", "PPA", 1).toString().trimmed(), "합격");
  EXPECT_EQ(f->table().recno(), 1);
  EXPECT_EQ(p.rt->g().text("pan4"), "합격");  // the publics stay the first row's
}

}  // namespace

namespace {

// The flexural certificate left with no document by a deletion here (the
// delete dialog's routine and the bar's redraw): the focus in its first box,
// and what is typed there or into a box clicked into refused with a word.
TEST(CertificateScreen, KangdoLeftEmptyByADeletionRefusesTypingWithAWord) {
  ConcretePlant p;
  p.addRow("KANGDO", certificate("2026040101"));
  auto f = openShown<concrete::KangdoForm>(p);
  QList<ui::Message> seen;
  ui::ScriptedAnswers answers([&](const ui::Message& m) {
    seen << m;
    return m.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : m.defaultAnswer;
  });
  ASSERT_EQ(shell::deleteDocuments(*p.rt, "2026040101", "2026040101").rows, 1);
  f->refreshForm();
  QApplication::processEvents();
  ASSERT_TRUE(f->table().eof());
  QWidget* first = f->firstBox();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), first);
  const QString word = QStringLiteral("입력할 서류가 없습니다. 먼저 \"입력\"으로 새 서류를 만드세요.");
  plant::testing::keys(QStringLiteral("12\t"));
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(seen[0].text, word);
  frame::InputBox* strength = f->box(QStringLiteral("s281"));
  ASSERT_NE(strength, nullptr);
  QTest::mouseClick(strength, Qt::LeftButton, {}, strength->rect().center());
  plant::testing::keys(QStringLiteral("30"));
  ASSERT_EQ(seen.size(), 2);
  EXPECT_EQ(seen[1].text, word);
  EXPECT_TRUE(strength->text().trimmed().isEmpty());
  EXPECT_TRUE(xb::Container::open(p.kdbf()).openTable("KANGDO")->isDeleted(1));
}

// Another workstation stores its remark while this one's shows the old one;
// this one types its own and answers: 예 stores this one's, 아니오 keeps the
// other's, and the box shows what the file holds.
TEST(CertificateScreen, KangdoRemarkStoredElsewhereIsAskedAndTheAnswerIsInTheFile) {
  for (const ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
    SCOPED_TRACE(answer == ui::Answer::Yes ? "예" : "아니오");
    ConcretePlant p;
    p.addRow("KANGDO", certificate("2026040101"));
    auto f = openShown<concrete::KangdoForm>(p);
    const QString file = f->table().store().name();
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      seen << m;
      return m.buttons == ui::Buttons::YesNo ? answer : m.defaultAnswer;
    });
    plant::testing::otherWrites(file, 1, {{"BIGO", QStringLiteral("BB")}});
    frame::InputBox* remark = f->box(QStringLiteral("비고"));
    ASSERT_NE(remark, nullptr);
    QTest::mouseClick(remark, Qt::LeftButton, {}, remark->rect().center());
    remark->selectAll();
    plant::testing::keys(QStringLiteral("AA\t"));
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].text.contains(QStringLiteral("BB"))) << seen[0].text.toStdString();
    const QString want = answer == ui::Answer::Yes ? QStringLiteral("AA") : QStringLiteral("BB");
    EXPECT_EQ(plant::testing::onFile(file, 1, "BIGO").toString().trimmed(), want);
    EXPECT_EQ(remark->text().trimmed(), want);
  }
}

}  // namespace
