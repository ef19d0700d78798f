// The frame on its sample form, offscreen over a data folder made here.
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QHeaderView>
#include <QStyle>
#include <QTest>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/xbase/writekinds.h"
#include "frame/buttonbar.h"
#include "frame/containers.h"
#include "frame/docsearch.h"
#include "frame/formtop.h"
#include "frame/globals.h"
#include "frame/lotlists.h"
#include "frame/lookups.h"
#include "frame/numbering.h"
#include "frame/older.h"
#include "frame/recordlist.h"
#include "frame/sample_form.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/xbase/workstation_testing.h"
#include "shell/contype.h"
#include "shell/dataservices.h"
#include "shell/documents.h"
#include "shell/test_plant.h"

namespace {

using frame::sample::SampleForm;
using shell::testing::Plant;

// The frame's "today" while a SamplePlant lives. A number made on it is these eight digits and a
// two-digit serial, so the first new document of an empty day is 2026122601.
const QDate kToday(2026, 12, 26);

// One row of the sample table in short form. SamplePlant copies these four values into a blank
// row, and the other columns keep what blankRow() gives them. The weights default to 0 for tests
// that care about numbers and suppliers alone.
struct Doc {
  QString docuno;
  QString nap;
  double w1 = 0, w2 = 0;
};
using DocList = QList<Doc>;

// A started plant with the sample table holding `docs` in entry order.
struct SamplePlant : Plant {
  // The rows are written through a table handle of their own before a form exists, so a form
  // opened later finds them as stored data. The handle goes out of scope at the end of the
  // constructor and is not held while a form works on the same file.
  explicit SamplePlant(const QList<Doc>& docs = {}) {
    start();
    frame::sample::createTable(data());
    auto t = xb::Container::open(kdbf()).openTable("SAMPLE");
    for (const Doc& d : docs) {
      // Columns are addressed by position in frame::sample::fields(): 0 is the number, 3 the
      // supplier's name, 12 and 13 the two weights. Other tests use 1 (test date), 2 (supplier
      // code), 11 (type), 16 (use_chk) and 17 for the first field they add. Inserting a sample
      // field in the middle would shift them all.
      xb::Row r = t->blankRow();
      r.values[0] = d.docuno;
      r.values[3] = d.nap;
      r.values[12] = d.w1;
      r.values[13] = d.w2;
      t->append(r);
    }
    frame::setToday(kToday);
  }
  // The day is set for the whole frame, not for one form, so it has to be cleared here; otherwise
  // the next test in the process would start with this one's date.
  ~SamplePlant() { frame::setToday({}); }

  // The table as another workstation reads it.
  QStringList numbersOnDisk() {
    // Opening the table anew shows what is in the file, so an edit that sits in a form's buffer
    // does not appear. Record numbers count from 1 to recordCount() inclusive. Deleted rows are
    // passed over, and the result stands in record order, whatever order the form's list shows.
    auto t = xb::Container::open(kdbf()).openTable("SAMPLE");
    QStringList out;
    for (int r = 1; r <= t->recordCount(); ++r)
      if (!t->isDeleted(r)) out << t->read(r).values[0].toString().trimmed();
    return out;
  }
};

// EXPECT is used because googletest's ASSERT macros need a function returning void. A failed
// opening is therefore reported, but the caller still gets the form and goes on.
std::unique_ptr<SampleForm> openForm(SamplePlant& p) {
  auto f = std::make_unique<SampleForm>(*p.rt);
  EXPECT_TRUE(f->openForm());
  return f;
}

// Reads the form's current row through its own work area, so a value not yet committed is seen as
// well; compare numbersOnDisk(), which sees the file. The blanks around the value are cut before
// it is compared.
QString cur(SampleForm& f, const char* field) { return f.table().get(field).toString().trimmed(); }

}  // namespace

// The form opens on the second of two rows, so record number 2, its document number in ddocuno and
// the search box all have to agree. Opening also sets the public variables work and m_avg, and
// reject() has to take both back: work returns to 0 and m_avg stops existing.
TEST(BaseForm, OpensOnTheLastDocumentWithTheHostingContract) {
  SamplePlant p({{"2026122401", "A", 100, 90}, {"2026122501", "B", 200, 150}});
  auto f = openForm(p);
  EXPECT_EQ(f->objectName(), "SAMPLE");
  EXPECT_EQ(p.g.text("finame"), "SAMPLE");
  EXPECT_EQ(f->recordList()->objectName(), "SAMPLE");
  EXPECT_EQ(f->size(), QSize(1065, 800));
  EXPECT_TRUE(f->isModal());
  EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2026122501");
  EXPECT_EQ(p.g.number(QString::fromUtf8("현레코드위치")), 2);
  EXPECT_EQ(p.g.number("work"), 1);
  // The row step recalculated the opening document and showed its number.
  EXPECT_EQ(f->table().get("avg").toDouble(), 175.0);
  EXPECT_EQ(f->output(QString::fromUtf8("손실률"))->text(), "25.00");
  EXPECT_EQ(f->search()->box()->text(), "2026122501");
  EXPECT_EQ(p.g.number("m_avg"), 175.0);
  f->reject();
  EXPECT_EQ(p.g.number("work"), 0);
  EXPECT_FALSE(p.g.exists("m_avg"));
}

TEST(BaseForm, BoxesByDescriptionBindColourAndFireLeaveEveryTime) {
  SamplePlant p({{"2026122401", "A", 100, 90}});
  // The counters are declared ahead of the form because the handlers keep references to them, and
  // the form, declared later, is destroyed first.
  int leaves = 0, clicks = 0;
  SampleForm f(*p.rt);
  f.extraBuild = [&](frame::BaseForm& form) {
    QList<frame::BoxDesc> rows;
    // Three boxes named with the endings 1 to 3. The form finds them again by the common part of
    // the name and the number, as box(name, 2) does further down. They name no field, so leaving
    // them tests the handler apart from any storing.
    for (int i = 1; i <= 3; ++i)
      rows.push_back({.member = QStringLiteral("통과율%1").arg(i), .mask = "999.9", .at = {300, 200 + 30 * i, 80, 24},
                      .onLeave = [&](frame::BaseForm&) { ++leaves; }});
    rows.push_back({.member = "계산단추", .label = "계산", .at = {300, 330, 80, 24}, .kind = frame::BoxDesc::Button,
                    .onClick = [&](frame::BaseForm&) { ++clicks; }});
    form.addBoxes(rows);
  };
  ASSERT_TRUE(f.openForm());
  // A button's label is its own caption, not a label beside it.
  auto* button = qobject_cast<QPushButton*>(f.member(QString::fromUtf8("계산단추")));
  // ASSERT, since the lines below dereference the button; a null pointer would otherwise end the
  // whole test program.
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QString::fromUtf8("계산"));
  EXPECT_EQ(f.findChild<QLabel*>(QString::fromUtf8("계산단추_caption")), nullptr);
  button->click();
  EXPECT_EQ(clicks, 1);
  f.show();
  QApplication::setActiveWindow(&f);
  // Reachable by member name and row number; code writes through the binding.
  ASSERT_NE(f.box(QString::fromUtf8("통과율"), 2), nullptr);
  {
    xb::StepWrites step;  // as the form's own step puts it in
    // The guard lives for this one write and ends with the braces. The typing further down then
    // runs without it, as a person's entry would.
    f.setBox(QString::fromUtf8("질량전"), "120.5");
  }
  EXPECT_EQ(f.table().get("w1").toDouble(), 120.5);

  frame::InputBox* b = f.box(QString::fromUtf8("통과율"), 1);
  frame::InputBox* other = f.box(QString::fromUtf8("평균"));
  EXPECT_EQ(b->palette().color(QPalette::Base), QColor(255, 255, 255));
  b->setText("12.5");
  b->setFocus(Qt::TabFocusReason);
  // Events still queued by the change of focus are handled first, so that colour and selection are
  // read in their final state.
  QApplication::processEvents();
  EXPECT_EQ(b->palette().color(QPalette::Base), QColor(128, 255, 255));
  EXPECT_EQ(b->selectedText(), "12.5");
  // Left unchanged, twice: the handler fires each time.
  other->setFocus(Qt::TabFocusReason);
  b->setFocus(Qt::TabFocusReason);
  other->setFocus(Qt::TabFocusReason);
  // The box was entered and left twice, and each leaving counts although nothing was typed in it.
  // A handler tied to a change of text would give 0 here.
  EXPECT_EQ(leaves, 2);
  EXPECT_EQ(b->palette().color(QPalette::Base), QColor(255, 255, 255));

  // What is typed is stored when the box is left, then it recalculates.
  frame::InputBox* w2 = f.box(QString::fromUtf8("질량후"));
  w2->setFocus(Qt::TabFocusReason);
  // Entering the box selects its text, so the typed figures replace the 90 and the box reads 60,
  // not 9060. The field still holds 90 until the focus goes elsewhere, which is what the next two
  // checks separate.
  QTest::keyClicks(w2, "60");
  EXPECT_EQ(f.table().get("w2").toDouble(), 90.0);
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f.table().get("w2").toDouble(), 60.0);
  EXPECT_EQ(f.table().get("avg").toDouble(), 90.3);  // (120.5 + 60) / 2 = 90.25, half away from zero
  // (120.5 - 60) / 120.5 = 0.50207, shown as 50.21 with two decimals.
  EXPECT_EQ(f.output(QString::fromUtf8("손실률"))->text(), "50.21");
}

// Runs the button that makes a new document on tables with different contents. Each case has a
// plant of its own, so a number added by one case cannot raise the serial of the next.
TEST(NewDocument, NumbersFromTodaysHighestSerialUnderTheLock) {
  struct Case {
    const char* what;
    QList<Doc> docs;
    bool bySupplier;
    const char* want;
  };
  // The new serial is one above the highest among the numbers that begin with today's eight
  // digits. 06 and 07 give 08; 09 followed by 02 gives 10, so the highest counts, not the last
  // row. A number from another day, or from the same day a year earlier, counts as none and gives
  // 01.
  const QList<Case> cases{
      {"empty table", {}, false, "2026122601"},
      {"same day", {{"2026122606", "A"}, {"2026122607", "B"}}, false, "2026122608"},
      {"other day", {{"2026122503", "A"}}, false, "2026122601"},
      {"same month and day a year before", {{"2025122604", "A"}}, false, "2026122601"},
      // The list ordered by supplier puts 03 at the bottom; the serial follows 05.
      {"ordered by supplier", {{"2026122605", "A"}, {"2026122603", "Z"}}, true, "2026122606"},
      {"highest is not last", {{"2026122609", "A"}, {"2026122602", "B"}}, false, "2026122610"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SamplePlant p(c.docs);
    auto f = openForm(p);
    if (c.bySupplier) frame::sort_doc(*f, "nap");
    // While this object lives, messages go to it and are listed in seen() instead of waiting for a
    // person. An empty list therefore proves that the button asked nothing and reported nothing.
    ui::ScriptedAnswers answers;
    f->findChild<QPushButton*>(QString::fromUtf8("작업"))->click();
    EXPECT_TRUE(answers.seen().isEmpty());
    EXPECT_EQ(cur(*f, "docuno"), c.want);
    EXPECT_EQ(p.g.text("ddocuno").trimmed(), c.want);
    EXPECT_TRUE(p.numbersOnDisk().contains(c.want));  // committed
    // Exactly one row more than was seeded: the new document is in the file, and the press did not
    // add two.
    EXPECT_EQ(p.numbersOnDisk().size(), c.docs.size() + 1);
  }
}

// Two rules of a new document: its contents come from the row on screen, and a day has room for 99
// serials. The second half uses a plant of its own with the day already full.
TEST(NewDocument, CopiesTheShownDocumentNotTheLastAndRefusesTheHundredth) {
  SamplePlant p({{"2026122601", "first", 100, 90}, {"2026122602", "second", 200, 150}});
  auto f = openForm(p);
  // The form opens on the second document. Moving to the first makes the shown row and the last
  // row differ, so the copied supplier and the weight of 100 prove which one was taken, while the
  // number still follows the highest serial, 02, and becomes 03.
  frame::navigate(*f, frame::Move::First);
  frame::newDocument(*f);
  EXPECT_EQ(cur(*f, "docuno"), "2026122603");
  EXPECT_EQ(cur(*f, "nap"), "first");
  EXPECT_EQ(f->table().get("w1").toDouble(), 100.0);
  EXPECT_EQ(f->recordList()->listModel()->rowCount(), 3);

  QList<Doc> full;
  // Fills the serials 01 to 99. One more would need a third digit, so newDocument has to refuse:
  // one message that mentions 99, still 99 rows in the file, and the form left on the last
  // document.
  for (int i = 1; i <= 99; ++i) full << Doc{frame::documentNumber(kToday, i), "n"};
  SamplePlant q(full);
  auto g = openForm(q);
  ui::ScriptedAnswers answers;
  frame::newDocument(*g);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(answers.seen()[0].text.contains("99"));
  EXPECT_EQ(q.numbersOnDisk().size(), 99);
  EXPECT_EQ(cur(*g, "docuno"), "2026122699");
}

using xb::testing::spawn;
using xb::testing::waitFor;

// Two processes append to one table at the same time. The serial has to be found and the row
// written under one lock; if the lock covered less, both could read the same highest number and
// write it twice.
TEST(NewDocument, TwoWorkstationsAtOnceNeverShareANumber) {
  SamplePlant p(QList<Doc>{{"2026122601", "A"}});
  const QString kdbf = p.kdbf();
  auto workstation = [kdbf] {
    // The table is opened inside the function, so each process works through a handle of its own,
    // in shared mode as two workstations would. The path was copied into the lambda for the same
    // reason: nothing of the parent's objects is needed.
    auto store = std::shared_ptr<xb::Store>(xb::Container::open(kdbf).openTable("SAMPLE", xb::OpenMode::Shared));
    xb::WorkArea wa(store, "SAMPLE");
    wa.setBuffering(xb::Buffering::Table);
    wa.goBottom();
    for (int i = 0; i < 20; ++i) {
      const frame::NewDocument nd = frame::appendNewDocument(wa, kToday);
      // The return value is how the child reports: waitFor() hands it back to the parent, which
      // expects 0. A googletest assertion made in the child would not reach the parent's result,
      // so any failed append ends the run with 3.
      if (nd.outcome != frame::NewDocument::Appended || !nd.commit.ok) return 3;
    }
    return 0;
  };
  const pid_t a = spawn(workstation), b = spawn(workstation);
  ASSERT_EQ(waitFor(a), 0);
  ASSERT_EQ(waitFor(b), 0);
  QStringList numbers = p.numbersOnDisk();
  // One seeded row and 20 from each process make 41. After sorting, position i must hold serial i
  // + 1, from 01 to 41. A number given twice would leave a gap further on, so this single
  // comparison finds both duplicates and lost rows.
  ASSERT_EQ(numbers.size(), 41);
  numbers.sort();
  for (int i = 0; i < 41; ++i) EXPECT_EQ(numbers[i], frame::documentNumber(kToday, i + 1));
}

// A move has several visible results, and they must agree: the current row, ddocuno, the kept
// record position, the search box, the weight box and the recalculated mean. The loop checks them
// after each step, including the steps that cannot move.
TEST(Navigation, EachMoveEndsInTheRowStepAndStopsAtTheEnds) {
  SamplePlant p({{"2026122401", "A", 100, 50}, {"2026122402", "B", 200, 100}, {"2026122403", "C", 400, 300}});
  auto f = openForm(p);
  struct Step {
    frame::Move move;
    const char* docuno;
    double avg;
    const char* message;
  };
  // The steps build on each other: each starts on the document where the one before ended, so
  // their order matters. The form opens on the last document, which is why the first Next stays
  // there and tells. The means follow from the weights, such as (400 + 300) / 2 = 350 and (100 +
  // 50) / 2 = 75.
  const QList<Step> steps{
      {frame::Move::Next, "2026122403", 350, "보고 계신것이 이미 마지막번째 입니다!"},
      {frame::Move::First, "2026122401", 75, nullptr},
      {frame::Move::Previous, "2026122401", 75, "보고 계신것이 이미 첫번째 입니다!"},
      {frame::Move::Next, "2026122402", 150, nullptr},
      {frame::Move::Last, "2026122403", 350, nullptr},
  };
  for (const Step& s : steps) {
    ui::ScriptedAnswers answers;
    // The recalculation count has to rise even when the move stops at an end and the document
    // stays the same.
    const int before = f->recalcs;
    frame::navigate(*f, s.move);
    SCOPED_TRACE(s.docuno);
    EXPECT_EQ(cur(*f, "docuno"), s.docuno);
    EXPECT_EQ(p.g.text("ddocuno").trimmed(), s.docuno);
    EXPECT_EQ(p.g.number(QString::fromUtf8("현레코드위치")), f->table().recno());
    EXPECT_GT(f->recalcs, before);
    EXPECT_EQ(f->table().get("avg").toDouble(), s.avg);
    EXPECT_EQ(f->search()->box()->text(), s.docuno);
    EXPECT_EQ(f->box(QString::fromUtf8("질량전"))->text().toDouble(), f->table().get("w1").toDouble());
    if (s.message) {
      ASSERT_EQ(answers.seen().size(), 1);
      EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8(s.message));
      // Titled by the form, whichever window is active when it comes.
      EXPECT_EQ(answers.seen()[0].title, f->windowTitle());
    } else {
      EXPECT_TRUE(answers.seen().isEmpty());
    }
  }
  // Clicking a row of the list makes it current the same way.
  frame::RecordList* list = f->recordList();
  // The third cell of the second row is chosen: a click counts for the row, whichever column it
  // lands in. The row step then has to run just as for a button, which the new ddocuno and the
  // mean of 150 show.
  list->setCurrentIndex(list->model()->index(1, 2));
  EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2026122402");
  EXPECT_EQ(f->table().get("avg").toDouble(), 150.0);
  // Highlighting differs by column. In the current row the supplier cell turns pink, while the
  // number column has its own green, read here from a row that is not the current one.
  EXPECT_EQ(list->model()->data(list->model()->index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(255, 157, 255));
  EXPECT_EQ(list->model()->data(list->model()->index(2, 0), Qt::BackgroundRole).value<QColor>(), QColor(192, 220, 192));
}

// Checks the columns that recordListColumns picks from a form's name and its field names alone,
// with no form or table open. The three field lists differ in whether TYPE or AGG comes first, or
// whether both are absent, because that order decides the last column.
TEST(RecordList, ColumnTablePerFormName) {
  const QStringList withType{"DOCUNO", "NAP", "TDATE", "TYPE", "AGG"};
  const QStringList withAgg{"DOCUNO", "NAP", "AGG", "TDATE", "TYPE"};
  const QStringList neither{"DOCUNO", "NAP", "TDATE"};
  struct Case {
    const char* form;
    QStringList fields;
    QStringList want;  // field:heading
  };
  // The three SAND cases show the rule for the fourth column: AGG ahead of TYPE gives agg, TYPE
  // ahead gives type, and with neither the column has a heading but no field. WASH, RCHK2 and
  // RCHK3 show type although AGG comes first. A form with a row of its own, such as SATEST,
  // replaces columns by name.
  const QList<Case> cases{
      {"SAND", withAgg, {"docuno:서류번호", "nap:납 품 처", "tdate:시험일자", "agg:규  격"}},
      {"SAND", withType, {"docuno:서류번호", "nap:납 품 처", "tdate:시험일자", "type:규  격"}},
      {"SAND", neither, {"docuno:서류번호", "nap:납 품 처", "tdate:시험일자", ":규 격 명"}},
      {"WASH", withAgg, {"docuno:서류번호", "nap:납 품 처", "tdate:시험일자", "type:규  격"}},
      {"RCHK3", withAgg, {"docuno:서류번호", "nap:납 품 처", "tdate:시험일자", "type:규  격"}},
      {"RCHK2", withAgg, {"docuno:서류번호", "nap:납 품 처", "cdate:채취일자", "type:규  격"}},
      {"WCON", withType, {"docuno:서류번호", "tdate:시험일자", "nap:납 품 처", "type:규  격"}},
      {"SATEST", withType, {"docuno:서류번호", "tdate:시험일자", "cjejo:시멘트제조사", "sjejo:모래산지"}},
      {"XRSCHART1", neither,
       {"docuno:서류번호", "pj:품질특성", "gy:검사특성", "gg1:기간(시작일)", "gg2:기간(종료일)"}},
      {"NASATEST2", withType, {"docuno:서류번호", "tdate:시험일자", "type:규격명"}},
      {"GRADE25", withAgg, {"docuno:서류번호", "nap:납 품 처", "tdate:시험일자", "agg:규  격"}},
      // A row that leaves column 4 open gives it by the rule.
      {"CONMIX", withAgg, {"docuno:서류번호", "type:규격명", "sno:SNO", "agg:규  격"}},
      {"CMPT", withType, {"docuno:서류번호", "jong:종    류", "tno:로트번호", "tdate:공시체제작일"}},
  };
  for (const Case& c : cases) {
    QStringList got;
    // Field and heading are joined to one text, so that a failure prints the whole column list in
    // readable form.
    for (const frame::ListColumn& col : frame::recordListColumns(c.form, c.fields)) got << col.field + ":" + col.heading;
    EXPECT_EQ(got, c.want) << c.form;
  }
}

// The suppliers are B, C and A in entry order, so ordering by supplier gives the numbers 02, 03,
// 01, and ordering by number gives 01, 02, 03. Neither equals the order of entry, so a click that
// did nothing would be noticed.
TEST(RecordList, HeadingsOrderByNumberAndSupplierKeepingTheDocument) {
  SamplePlant p({{"2026122403", "B"}, {"2026122401", "C"}, {"2026122402", "A"}});
  auto f = openForm(p);
  auto order = [&] {
    QStringList l;
    auto* m = f->recordList()->model();
    for (int r = 0; r < m->rowCount(); ++r) l << m->data(m->index(r, 0)).toString();
    return l;
  };
  f->recordList()->headingClicked(1);
  EXPECT_EQ(order(), (QStringList{"2026122402", "2026122403", "2026122401"}));
  // Reordering must move the rows around the document on screen and not move to another document.
  // The last row entered was current at opening and has gone to the top of the list.
  EXPECT_EQ(cur(*f, "docuno"), "2026122402");  // still the opening document
  f->recordList()->headingClicked(0);
  EXPECT_EQ(order(), (QStringList{"2026122401", "2026122402", "2026122403"}));
}

// The search decides by the text whether it looks in the numbers or in the suppliers. "0418" is
// found inside two numbers of different years, while the same figures after a blank are looked for
// among the suppliers and find nobody.
TEST(DocSearch, FindsByNumberOrSupplierAndAnEmptyTextFindsNothing) {
  SamplePlant p({{"2005041801", "한빛건설"}, {"2006041802", "미래산업"}, {"2005041901", "한빛건설 2공장"},
                 {"2026122401", "동해"}});
  auto f = openForm(p);
  frame::DocSearch* s = f->search();
  struct Case {
    const char* text;
    QStringList want;
  };
  const QList<Case> cases{
      {"20050418", {"2005041801"}},
      {"0418", {"2005041801", "2006041802"}},
      {"한빛", {"2005041801", "2005041901"}},
      {" 0418", {}},  // a leading blank makes it a supplier search
      {"", {}},
      {"   ", {}},
  };
  for (const Case& c : cases) {
    QStringList got;
    for (const frame::Found& x : s->find(QString::fromUtf8(c.text))) got << x.docuno;
    EXPECT_EQ(got, c.want) << c.text;
  }
  // Enter with an empty box: no window, the document stays.
  s->box()->setText("");
  QTest::keyClick(s->box(), Qt::Key_Return);
  EXPECT_EQ(cur(*f, "docuno"), "2026122401");
  // Enter with a supplier: the window lists two; the second row is chosen.
  QTimer::singleShot(0, [] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(" >   데이타 조회 < "));
    auto* grid = w->findChild<QTableWidget*>();
    // The second row found is chosen, which is the document ending in 1901. Had the search just
    // taken its first hit, the form would stand on 1801.
    grid->setCurrentCell(1, 0);
    static_cast<QDialog*>(w)->accept();
  });
  s->box()->setText(QString::fromUtf8("한빛"));
  QTest::keyClick(s->box(), Qt::Key_Return);
  EXPECT_EQ(cur(*f, "docuno"), "2005041901");
  EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2005041901");
  EXPECT_EQ(s->box()->text(), "2005041901");
  // The keys alone: Down to the first row found, Enter picks it.
  bool open = false;
  QTimer::singleShot(0, [&open] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    auto* grid = w->findChild<QTableWidget*>();
    grid->setFocus();
    // The cursor starts in the second row and Up brings it to the first, so the document picked by
    // Enter proves that the arrow key worked and that Enter took the row under the cursor.
    grid->setCurrentCell(1, 0);
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Return);
    open = w->isVisible();
    // If Enter did not close the window it is closed here, because the test would otherwise wait
    // in the modal loop for ever. The flag keeps the result for the check after the loop.
    if (open) static_cast<QDialog*>(w)->reject();
  });
  s->box()->setText(QString::fromUtf8("한빛"));
  QTest::keyClick(s->box(), Qt::Key_Return);
  EXPECT_FALSE(open) << "Enter in the list picked nothing";
  EXPECT_EQ(cur(*f, "docuno"), "2005041801");
}

// Leaving the number box either renumbers or merely returns to the list. The test also shows that
// a number already used by another document is accepted here and caught later, at printing.
TEST(DocNumberField, ARenumberedDocumentIsCommittedAnUnchangedOneOnlyFocusesTheList) {
  SamplePlant p({{"2026122401", "A"}, {"2026122402", "B"}});
  auto f = openForm(p);
  frame::DocNumberField* n = f->numberField();
  n->click();
  const int steps = f->recordList()->rowSteps();
  n->leave();
  // Leaving without a change makes exactly one row step, the sign that the list took the focus,
  // and the file keeps both numbers as they were.
  EXPECT_EQ(f->recordList()->rowSteps(), steps + 1);
  EXPECT_EQ(p.numbersOnDisk(), (QStringList{"2026122401", "2026122402"}));
  n->click();
  n->box()->setFocus(Qt::TabFocusReason);
  n->box()->selectAll();
  QTest::keyClicks(n->box(), "2026122401");  // the other document's number: accepted
  n->leave();
  // The second document now bears the first one's number, and it is in the file at once, not just
  // in the buffer.
  EXPECT_EQ(p.numbersOnDisk(), (QStringList{"2026122401", "2026122401"}));
  EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2026122401");
  // ... and refused by the print guard.
  ui::ScriptedAnswers answers;
  bool opened = true;
  // Registered dialogs outlive the form and this test. The handler refers to a local variable, so
  // the name is registered again with nullptr at the end; a later print would otherwise call into
  // a dead stack frame.
  frame::registerDialog(QString::fromUtf8("인쇄대화상자"), [&](const QString&) { opened = true; });
  opened = false;
  EXPECT_FALSE(frame::printDocument(*f));
  EXPECT_FALSE(opened);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8("서류번호2026122401가 1개 이상 입니다 확인 하세요!"));
  // t_cnt is left with the number of rows that share the document's number, two here; the guard
  // refuses on more than one.
  EXPECT_EQ(p.g.number("t_cnt"), 2);
  frame::registerDialog(QString::fromUtf8("인쇄대화상자"), nullptr);
}

// Printing chooses its dialog by the form's name and applies the guard against repeated numbers on
// some forms and not on others. Both tables hold two rows of one number, so the same data shows
// both behaviours.
TEST(ButtonBar, PrintRoutesByFormAndUnregisteredDialogsSayNotReady) {
  SamplePlant p;
  for (const char* name : {"STREP2", "NASATEST"}) {
    frame::sample::createTable(p.data(), name);
    auto t = xb::Container::open(p.kdbf()).openTable(name);
    for (int i = 0; i < 2; ++i) {
      xb::Row r = t->blankRow();
      r.values[0] = QString("2026122401");
      t->append(r);
    }
  }
  QStringList opened;
  // The handler keeps `d` by value and the list by reference. `d` points to a string literal,
  // which lives as long as the program, so the pointer stays valid after the loop.
  for (const char* d : {"인쇄대화상자", "인쇄_NASA"})
    frame::registerDialog(QString::fromUtf8(d), [&opened, d](const QString&) { opened << QString::fromUtf8(d); });
  {
    SampleForm strep(*p.rt, "STREP2");
    ASSERT_TRUE(strep.openForm());
    ui::ScriptedAnswers answers;
    strep.findChild<QPushButton*>(QString::fromUtf8("인쇄"))->click();
    EXPECT_TRUE(answers.seen().isEmpty());
    // This button is the reference button in the later test of the bar's variants; STREP2 hides
    // it. isVisibleTo() answers for the form as if it were shown, so the form need not be on
    // screen.
    EXPECT_FALSE(strep.findChild<QPushButton*>("Command6")->isVisibleTo(&strep));
  }
  {
    SampleForm nasa(*p.rt, "NASATEST");
    ASSERT_TRUE(nasa.openForm());
    // A new document while a single page was printing puts finame back.
    p.g.set("finame", "NASATEST2");
    // Besides putting finame back, the new document gets a number of its own. That is why printing
    // is refused on the first row, which shares its number, and allowed on the last row.
    frame::newDocument(nasa);
    EXPECT_EQ(p.g.text("finame"), "NASATEST");
    frame::navigate(nasa, frame::Move::First);
    ui::ScriptedAnswers answers;
    EXPECT_FALSE(frame::printDocument(nasa));  // two rows of one number
    frame::navigate(nasa, frame::Move::Last);
    EXPECT_TRUE(frame::printDocument(nasa));
  }
  // One entry for each print that was let through, in the order of the forms: STREP2 opens the
  // common dialog, NASATEST its own. The refused print left no entry.
  EXPECT_EQ(opened, (QStringList{QString::fromUtf8("인쇄대화상자"), QString::fromUtf8("인쇄_NASA")}));
  for (const char* d : {"인쇄대화상자", "인쇄_NASA"}) frame::registerDialog(QString::fromUtf8(d), nullptr);
  ui::ScriptedAnswers answers;
  // A name that was never registered, or was registered with nullptr, must not open anything:
  // openDialog returns false and tells the user once.
  EXPECT_FALSE(frame::openDialog(QString::fromUtf8("삭제대화상자")));
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8("준비 중입니다"));
}

namespace {
// Adds entries to one of the plant's code lists through its open work area and commits them in one
// go. The area number picks the list: 2 the suppliers, 3 the people, 4 the kinds, 5 the sampling
// places. The ASSERT at the end leaves this helper alone, so the calling test still runs on after
// a failure.
void seedList(Plant& p, int area, const char* nameField, const QList<QPair<QString, QString>>& rows) {
  xb::WorkArea& wa = p.area(area);
  for (const auto& [code, name] : rows) {
    wa.appendBlank();
    wa.replace("code", code);
    wa.replace(nameField, name);
  }
  ASSERT_TRUE(wa.tableUpdate(false).ok);
}
// Gives "code=name" for each entry that is not deleted, read from the file in record order. The
// entry added last is therefore last(), and an entry waiting for its name reads "0008=".
QStringList namesOnDisk(Plant& p, const char* table, const char* field) {
  auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_SDBF")).openTable(table);
  QStringList out;
  const int c = t->fieldIndex("code"), n = t->fieldIndex(field);
  for (int r = 1; r <= t->recordCount(); ++r)
    if (!t->isDeleted(r)) out << t->read(r).values[c].toString().trimmed() + "=" + t->read(r).values[n].toString().trimmed();
  return out;
}
// A name put into a lookup's name box as typed: the box holds it for the
// lookup's entry, as a typed name box does until the lookup enters it.
void typedAsHeld(frame::InputBox* box, const QString& text) {
  xb::EntryWrites held;
  box->setValue(text);
}

// Header lookups carry their class name as object name. The result is null when the form has no
// such lookup, and most callers use it without a check.
frame::HeaderLookup* lookup(SampleForm& f, const char* cls) {
  return f.findChild<frame::HeaderLookup*>(QString::fromUtf8(cls));
}
}  // namespace

// A new code is one above the highest, wherever that stands in the list: 0007, 0012, 0003 gives
// 0013. After 9999 no four-digit code is left and the result is empty. The second half follows a
// new entry from the Insert key to the document.
TEST(HeaderLookup, NewCodeIsTheHighestPlusOneInFourDigits) {
  EXPECT_EQ(frame::nextMasterCode({}), "0001");
  EXPECT_EQ(frame::nextMasterCode({"0001", "0002", "0007"}), "0008");
  EXPECT_EQ(frame::nextMasterCode({"0007", "0012", "0003"}), "0013");
  EXPECT_EQ(frame::nextMasterCode({"9998"}), "9999");
  EXPECT_EQ(frame::nextMasterCode({"9999"}), "");

  SamplePlant p(QList<Doc>{{"2026122401", "A"}});
  seedList(p, 3, "name", {{"0001", "김철수"}, {"0002", "이영희"}, {"0007", "박민수"}});
  auto f = openForm(p);
  f->show();
  frame::HeaderLookup* tester = lookup(*f, "시험자");
  // Insert in the code box: a new entry, the focus in the name box.
  QTest::keyClick(tester->codeBox(), Qt::Key_Insert);
  // The blank entry is in the file as soon as the key is pressed, so another workstation asking
  // for a code gets the next one. The document takes code and name together, once the name is
  // accepted.
  EXPECT_EQ(namesOnDisk(p, "MAN", "name").last(), "0008=");
  EXPECT_TRUE(tester->listedCodes().contains("0008"));
  EXPECT_EQ(cur(*f, "m_code"), "");  // the document waits for a name
  typedAsHeld(tester->nameBox(), QString::fromUtf8("최신입"));
  tester->nameAccepted();
  EXPECT_EQ(cur(*f, "m_code"), "0008");
  EXPECT_EQ(cur(*f, "man"), QString::fromUtf8("최신입"));
  EXPECT_EQ(namesOnDisk(p, "MAN", "name").last(), QString::fromUtf8("0008=최신입"));

  // Insert, then leaving the name box empty: the document keeps its entry;
  // the blank entry is gone at the next opening.
  tester->newCode();
  // The second new code, 0009, shows that the first one counted. Accepting an empty name leaves
  // the document on 0008, and the blank entry stays in the file until a form is opened again.
  EXPECT_EQ(namesOnDisk(p, "MAN", "name").last(), "0009=");
  tester->nameAccepted();
  EXPECT_EQ(cur(*f, "m_code"), "0008");
  EXPECT_EQ(cur(*f, "man"), QString::fromUtf8("최신입"));
  f->reject();
  // Opening a form is what removes blank entries, so the first form is closed and a second one
  // made. Both the file and the list shown have to be without 0009.
  auto again = openForm(p);
  EXPECT_FALSE(namesOnDisk(p, "MAN", "name").contains("0009="));
  EXPECT_FALSE(lookup(*again, "시험자")->listedCodes().contains("0009"));
}

// Tester and checker are two lookups on the same list of people. Each must remember the entry it
// chose itself; if they went by the row on which the shared list stands, naming the checker could
// rename the tester.
TEST(HeaderLookup, ChoosingByCodeAndRenamingKeepEachLookupsOwnEntry) {
  SamplePlant p(QList<Doc>{{"2026122401", "A"}});
  seedList(p, 3, "name", {{"0001", "김철수"}, {"0002", "이영희"}});
  auto f = openForm(p);
  frame::HeaderLookup* tester = lookup(*f, "시험자");
  frame::HeaderLookup* checker = lookup(*f, "확인자");
  // The blanks around the code are dropped before it is looked up.
  tester->accept(" 0002 ");
  EXPECT_EQ(cur(*f, "m_code"), "0002");
  EXPECT_EQ(cur(*f, "man"), QString::fromUtf8("이영희"));
  tester->accept("0050");  // not in the list: stored with an empty name
  EXPECT_EQ(cur(*f, "m_code"), "0050");
  EXPECT_EQ(cur(*f, "man"), "");
  tester->accept("0001");
  // A name typed into the checker before any choice renames nobody.
  typedAsHeld(checker->nameBox(), QString::fromUtf8("외부확인"));
  checker->nameAccepted();
  EXPECT_EQ(cur(*f, "hman"), QString::fromUtf8("외부확인"));
  // The checker had chosen no entry, so the typed name goes into the document and the list is
  // unchanged, although the tester had just put the list on its own entry 0001.
  EXPECT_EQ(namesOnDisk(p, "MAN", "name"), (QStringList{QString::fromUtf8("0001=김철수"), QString::fromUtf8("0002=이영희")}));
  // The checker's own entry is renamed, never the tester's.
  checker->accept("0002");
  typedAsHeld(checker->nameBox(), QString::fromUtf8("이영희 과장"));
  checker->nameAccepted();
  EXPECT_EQ(namesOnDisk(p, "MAN", "name"),
            (QStringList{QString::fromUtf8("0001=김철수"), QString::fromUtf8("0002=이영희 과장")}));
  EXPECT_EQ(cur(*f, "h_code"), "0002");
  EXPECT_EQ(cur(*f, "m_code"), "0001");
  EXPECT_EQ(cur(*f, "man"), QString::fromUtf8("김철수"));
  // Double clicks: code order, name order, code order.
  seedList(p, 3, "name", {{"0003", "가나다"}});
  QStringList seen;
  // The first double click leaves the code order as it was, the second orders by name and the
  // third goes back. 0003 was added with a name that sorts first, so the first code listed tells
  // the two orders apart.
  for (int i = 0; i < 3; ++i) {
    checker->toggleOrder();
    seen << checker->listedCodes().first();
  }
  EXPECT_EQ(seen, (QStringList{"0001", "0003", "0001"}));
}

// The code box is narrow; the drop-down it opens shows each entry's code and
// name whole, however long the name.
TEST(HeaderLookup, TheDropDownShowsCodesAndNamesWhole) {
  SamplePlant p(QList<Doc>{{"2026122401", "A"}});
  seedList(p, 3, "name", {{"0001", "김철수"}, {"0002", "품질관리부 책임연구원 이영희"}});
  auto f = openForm(p);
  f->show();
  QComboBox* code = lookup(*f, "시험자")->codeBox();
  // The test makes sense just while the box is narrower than its texts: with a wide box the
  // drop-down would fit without any widening.
  ASSERT_LE(code->width(), 80);
  code->showPopup();
  QApplication::processEvents();
  auto* v = qobject_cast<QTableView*>(code->view());
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->model()->columnCount(), 2);
  const QFontMetrics fm(v->font());
  for (int c = 0; c < 2; ++c) {
    // Finds the longest text of the column with the font the list draws with; the column must be
    // at least that wide and must also end inside the visible part. Either check alone could pass
    // with names cut off.
    int widest = 0;
    for (int r = 0; r < v->model()->rowCount(); ++r)
      widest = std::max(widest, fm.horizontalAdvance(v->model()->index(r, c).data().toString()));
    EXPECT_GE(v->columnWidth(c), widest) << c;
    // Within the drop-down, not behind a sideways scroll.
    EXPECT_LE(v->columnViewportPosition(c) + v->columnWidth(c), v->viewport()->width()) << c;
  }
  EXPECT_FALSE(v->horizontalScrollBar()->isVisible());
  code->hidePopup();
}

// The document keeps the supplier's name as it was when it was stored, even after the list has
// renamed that supplier. If opening copied the current name, old reports would change without
// anybody touching them.
TEST(HeaderLookup, OpeningNeverRewritesTheNameADocumentStored) {
  SamplePlant p;
  seedList(p, 2, "goname", {{"0001", "새 이름 건설"}});
  {
    auto t = xb::Container::open(p.kdbf()).openTable("SAMPLE");
    xb::Row r = t->blankRow();
    r.values[0] = QString("2026122401");
    // The row has the list's code but a different name, which is the state after a rename in the
    // list. The lookup has to find the entry by code and still show the stored name.
    r.values[2] = QString("0001");
    r.values[3] = QString::fromUtf8("옛 이름 건설");
    t->append(r);
  }
  auto f = openForm(p);
  frame::HeaderLookup* sup = lookup(*f, "납품처");
  EXPECT_EQ(sup->nameBox()->text(), QString::fromUtf8("옛 이름 건설"));
  EXPECT_EQ(sup->currentEntry(), 1);
  EXPECT_EQ(cur(*f, "nap"), QString::fromUtf8("옛 이름 건설"));
  EXPECT_EQ(p.numbersOnDisk().size(), 1);
  auto t = xb::Container::open(p.kdbf()).openTable("SAMPLE");
  // Read from the file as well, because a rewrite might be committed without being visible in the
  // box.
  EXPECT_EQ(t->read(1).values[3].toString().trimmed(), QString::fromUtf8("옛 이름 건설"));
  // The user's choice copies the list's name.
  sup->accept("0001");
  EXPECT_EQ(cur(*f, "nap"), QString::fromUtf8("새 이름 건설"));
}

namespace {
// Fills area 50 with three mixes. Code 11 stands in series "01" and in series "2" with different
// strength and slump, so finding the right one needs both series and code; "01" has to count as
// series 1.
void seedMixes(Plant& p) {
  xb::WorkArea& md = p.area(50);
  struct M {
    const char* msx;
    double code;
    const char* gmax;
    double hcgd, slmp;
  };
  for (const M& m : {M{"1", 10, "25", 21, 120}, M{"01", 11, "25", 24, 150}, M{"2", 11, "19", 27, 180}}) {
    md.appendBlank();
    md.replace("msx", QString::fromUtf8(m.msx));
    md.replace("code", m.code);
    md.replace("gmax", QString::fromUtf8(m.gmax));
    md.replace("hcgd", m.hcgd);
    md.replace("slmp", m.slmp);
  }
  (void)md.tableUpdate(false);
}
}  // namespace

// A code the series knows is stored at once; an unknown one opens the browse, where a new mix can
// be typed. The plant's three mixes are enough for both paths and for a change of series in
// between.
TEST(MixPicker, KnownCodeStoresTheMixUnknownOpensTheBrowseOnANewRow) {
  SamplePlant p(QList<Doc>{{"2026122401", "A"}});
  seedMixes(p);
  auto f = openForm(p);
  frame::MixPicker* mix = f->findChild<frame::MixPicker*>(QString::fromUtf8("배합명"));
  // A document without a series shows and stores series 1.
  EXPECT_EQ(mix->series()->currentText(), "1");
  EXPECT_EQ(cur(*f, "msx"), "1");
  // Code 11 of series 1 is the row of series "01".
  int browses = 0;
  // Set before a code is accepted that should need no browse. If one opens all the same, it is
  // counted and closed, so the test fails with a count and does not hang in a modal window.
  auto watch = [&] {
    QTimer::singleShot(0, [&] {
      if (QApplication::activeModalWidget()) {
        ++browses;
        QApplication::activeModalWidget()->close();
      }
    });
  };
  watch();
  mix->code()->setValue("11");
  mix->codeAccepted();
  QApplication::processEvents();
  EXPECT_EQ(browses, 0);
  EXPECT_EQ(f->table().get("sno").toDouble(), 11);
  // Code 11 of series 1 gives the kind 25, strength 24 and slump 150 from the row written as "01".
  // The row of series 2 would have given 19, 27 and 180.
  EXPECT_EQ(cur(*f, "type"), shell::mixTypeText("25", 24, 150).trimmed());
  EXPECT_EQ(p.g.text("MMSX"), "1");

  // Series 2 keeps code and designation until the code is accepted again.
  mix->series()->setCurrentText("2");
  // Changing the series stores the series alone. Code 11 exists in series 2 as well, but with
  // another designation, so the unchanged text proves that nothing was looked up yet.
  mix->seriesAccepted();
  EXPECT_EQ(cur(*f, "msx"), "2");
  EXPECT_EQ(cur(*f, "type"), shell::mixTypeText("25", 24, 150).trimmed());

  // An unknown code: the browse opens on a new row of the series; the mix
  // typed there is stored when it closes.
  QString title;
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    title = dlg->windowTitle();
    auto* view = dlg->findChild<QTableView*>();
    auto* m = view->model();
    // The browse stands on the new row when it opens, and its row number is taken once, before the
    // cells are filled.
    const int row = view->currentIndex().row();
    // Looks for the column by its heading, so the test does not depend on the order of the
    // columns. A heading that matches nothing would set nothing and show up in the checks below.
    auto set = [&](const char* heading, const QVariant& v) {
      for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(heading)) m->setData(m->index(row, c), v);
    };
    set("코드", 77.0);
    set("골재", QString("25"));
    set("강도", 30.0);
    set("슬럼", 120.0);
    set(" S1 ", 800.0);
    set(" W1 ", 170.0);
    set(" C1 ", 350.0);
    set(" A1 ", 3.5);  // not part of the unit mass
    dlg->close();
  });
  // Set as code 77, which no seeded mix has, so codeAccepted() stays inside the browse until the
  // timer's function has closed it. All checks below see the state after that.
  mix->code()->setValue("77");
  mix->codeAccepted();
  EXPECT_EQ(title, QString::fromUtf8(" >   2 번 배합재료량 조회 CTRL+Y=배합추가, Esc키=종료 < "));
  EXPECT_EQ(p.g.text("msx1"), "2");  // the document's series when the code was accepted
  EXPECT_EQ(f->table().get("sno").toDouble(), 77);
  EXPECT_EQ(cur(*f, "msx"), "2");
  EXPECT_EQ(cur(*f, "type"), shell::mixTypeText("25", 30, 120).trimmed());
  auto md = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("MDESIGN");
  ASSERT_EQ(md->recordCount(), 4);
  const xb::Row added = md->read(4);
  EXPECT_EQ(added.values[md->fieldIndex("msx")].toString().trimmed(), "2");
  EXPECT_EQ(added.values[md->fieldIndex("code")].toDouble(), 77);
  // The sum of what was typed for sand, water and cement columns: 800 + 170 + 350 = 1320. The 3.5
  // under A1 is left out; had it been counted the result would be 1323.5.
  EXPECT_EQ(added.values[md->fieldIndex("utw")].toDouble(), 1320.0);
  // The mix list must be back in row buffering when the browse has closed, as other code goes on
  // using the same area.
  EXPECT_EQ(p.area(50).buffering(), xb::Buffering::Row);
}

// An unknown code, the browse closed at once on its new row: no mix was
// chosen, MDESIGN gains no row and the document keeps the mix it had.
TEST(MixPicker, TheBrowseClosedOnItsUntouchedNewRowKeepsTheDocumentsMix) {
  SamplePlant p(QList<Doc>{{"2026122401", "A"}});
  seedMixes(p);
  auto f = openForm(p);
  f->show();
  frame::MixPicker* mix = f->findChild<frame::MixPicker*>(QString::fromUtf8("배합명"));
  mix->code()->setValue("11");
  // Gives the document a known mix first. Without it, "keeps the mix it had" could not be told
  // from "has none".
  mix->codeAccepted();
  ASSERT_EQ(f->table().get("sno").toDouble(), 11);
  shell::s_save(*p.rt);
  const QString type = cur(*f, "type");
  ui::ScriptedAnswers answers;
  // Esc reaches the browse while it stands on its new row. Nothing has been typed there, so the
  // row has to vanish with the window, and no question may come up.
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) QTest::keyClick(w, Qt::Key_Escape);
  });
  mix->code()->setValue("7777");
  mix->codeAccepted();
  EXPECT_TRUE(answers.seen().isEmpty());
  // The field, the code box and the designation must all be back at mix 11: a box still showing
  // 7777 would mislead although the stored data were right.
  EXPECT_EQ(f->table().get("sno").toDouble(), 11);
  EXPECT_EQ(mix->code()->text().trimmed(), "11");
  EXPECT_EQ(cur(*f, "type"), type);
  auto md = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("MDESIGN");
  EXPECT_EQ(md->recordCount(), 3);
}

namespace {
// A form over the sample fields and those of some field containers.
struct ContainerForm {
  // The order of the members matters: the form is declared after the plant whose runtime it uses,
  // so it is destroyed first. The map holds plain pointers to containers that the form owns.
  SamplePlant p;
  std::unique_ptr<SampleForm> f;
  QMap<QString, frame::FieldContainer*> c;
  ContainerForm() {
    auto fields = frame::sample::fields();
    // Adds the fields that the containers bind to. Their widths matter to the mask tests: YUM with
    // 6 places and 4 decimals leaves one digit before the point, and S21 with 5 places and 1
    // decimal leaves three.
    fields << xb::Field{"YUM", xb::FieldType::Numeric, 6, 4} << xb::Field{"M3", xb::FieldType::Numeric, 4, 2}
           << xb::Field{"CNO", xb::FieldType::Character, 4} << xb::Field{"BP", xb::FieldType::Numeric, 1}
           << xb::Field{"HON", xb::FieldType::Numeric, 1} << xb::Field{"S21", xb::FieldType::Numeric, 5, 1};
    xb::Container::open(p.kdbf()).createTable("CONT", fields);
    auto t = xb::Container::open(p.kdbf()).openTable("CONT");
    // Two documents, so that a form step which moved to the wrong row would find another row to
    // spoil.
    for (const char* n : {"2026122401", "2026122402"}) {
      xb::Row r = t->blankRow();
      r.values[0] = QString(n);
      t->append(r);
    }
    f = std::make_unique<SampleForm>(*p.rt, "CONT");
    f->extraBuild = [this](frame::BaseForm& form) {
      int y = 420;
      for (const char* cls : {"염화물량", "용량", "차량번호", "채취시간", "bp", "배합비", "표면수", "출하일자", "시험일자", "강도28"}) {
        // Each container is named after its class with a 1 behind it, while its input keeps the
        // plain member name. Tests therefore ask the container, not the form, when several could
        // have the same member.
        auto* w = frame::makeFieldContainer(form, QString::fromUtf8(cls), &form, QString::fromUtf8(cls) + "1");
        w->setGeometry(20, y, 400, 26);
        y += 28;
        c.insert(QString::fromUtf8(cls), w);
      }
    };
    EXPECT_TRUE(f->openForm());
    f->show();
    QApplication::setActiveWindow(f.get());
  }
  // Without a member name the input is the one named like its class. The class has to be one of
  // those built in the constructor.
  frame::InputBox* in(const char* cls, const char* member = nullptr) {
    return c[QString::fromUtf8(cls)]->input(QString::fromUtf8(member ? member : cls));
  }
  // Reads one field of one record from the file, so a test can tell a committed value from a
  // buffered one.
  QString onDisk(int recno, const char* field) {
    auto t = xb::Container::open(p.kdbf()).openTable("CONT");
    return t->read(recno).values[t->fieldIndex(field)].toString().trimmed();
  }
};
}  // namespace

TEST(FieldContainers, MasksTakeWhatTheirPatternAllows) {
  ContainerForm cf;
  ui::ScriptedAnswers answers;
  struct Case {
    const char* cls;
    const char* member;
    const char* typed;
    const char* shown;  // what the box holds before it is left
    bool told = false;  // refused, with a message, when it is left
  };
  // Two kinds of box. A number or free text takes whatever is typed and is judised by its field
  // when left: "12.5" has two digits where one fits. A box with a picture shapes the text while
  // typing, so "1230" becomes "12:30" and "2524015" becomes "25-240-15"; a surplus character is
  // dropped and needs no message.
  const QList<Case> cases{
      {"염화물량", nullptr, "0.0123", "0.0123"},
      {"염화물량", nullptr, "12.5", "12.5", true},  // one digit before the point
      {"염화물량", nullptr, "0.123456", "0.123456", true},  // four decimals
      {"용량", nullptr, "1.255", "1.255", true},
      {"차량번호", nullptr, "12a34", "12a34", true},
      {"차량번호", nullptr, "123456", "123456", true},
      {"채취시간", nullptr, "1230", "12:30"},
      {"채취시간", nullptr, "12:305", "12:30"},  // the picture takes no more
      {"bp", "BP", "23", "23", true},
      {"배합비", nullptr, "2524015", "25-240-15"},
      {"강도28", "s281", "-12.5", "-12.5"},
      {"강도28", "s282", "1234", "1234", true},
  };
  for (const Case& k : cases) {
    frame::InputBox* b = cf.in(k.cls, k.member);
    ASSERT_NE(b, nullptr) << k.cls;
    b->clear();
    b->setFocus(Qt::TabFocusReason);
    // The count of messages before typing. The same list runs through all cases, so a refusal
    // shows as a rise over this value and not as a total.
    const qsizetype told = answers.seen().size();
    QTest::keyClicks(b, QString::fromUtf8(k.typed));
    // Nothing is told while typing.
    EXPECT_EQ(answers.seen().size(), told) << k.cls << " " << k.typed;
    EXPECT_EQ(b->text(), QString::fromUtf8(k.shown)) << k.cls << " " << k.typed;
    // Taking the focus away is what makes the box check and store its text; events are then
    // handled so that a message sent late is counted too.
    b->clearFocus();
    QApplication::processEvents();
    const bool refused = answers.seen().size() > told;
    EXPECT_EQ(refused, k.told) << k.cls << " " << k.typed;
    // A refused box shows what is stored (or what it was entered with).
    if (refused && b->binding().bound()) {
      // refresh() puts the field's value into the box again. If the text is the same before and
      // after, the refused entry was already replaced by what is stored. A box without a field has
      // nothing stored and returns to the empty text it was entered with.
      const QString now = b->text();
      b->refresh();
      EXPECT_EQ(now, b->text()) << k.cls << " " << k.typed;
    } else if (refused) {
      EXPECT_TRUE(b->text().isEmpty()) << k.cls << " " << k.typed;
    }
  }
  // Numbers are in the bound fields when the box is left.
  cf.in("염화물량")->clear();
  cf.in("염화물량")->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(cf.in("염화물량"), "0.0456");
  cf.in("염화물량")->clearFocus();
  // All four decimals arrive in the field: 0.0456 fits YUM exactly.
  EXPECT_EQ(cf.f->table().get("yum").toDouble(), 0.0456);
  // A form reaches a container's input by member name.
  EXPECT_EQ(cf.f->box(QString::fromUtf8("염화물량")), cf.in("염화물량"));
}

// Containers differ in what leaving them does: recalculate, commit, or leave the value in the
// buffer. A box without any effect of its own takes the focus in between.
TEST(FieldContainers, EventsOnLeavingAndTheSurfaceWaterBasis) {
  ContainerForm cf;
  SampleForm& f = *cf.f;
  // 용량 recalculates every time it is left, changed or not.
  frame::InputBox* vol = cf.in("용량");
  frame::InputBox* elsewhere = cf.in("차량번호");
  const int before = f.recalcs;
  vol->setFocus(Qt::TabFocusReason);
  elsewhere->setFocus(Qt::TabFocusReason);
  vol->setFocus(Qt::TabFocusReason);
  elsewhere->setFocus(Qt::TabFocusReason);
  // Two leavings, two recalculations, with nothing typed either time.
  EXPECT_EQ(f.recalcs, before + 2);

  // 표면수: hon 0 shows 습윤 and no row; choosing "1" stores, commits and shows 표건.
  frame::FieldContainer* s = cf.c[QString::fromUtf8("표면수")];
  EXPECT_EQ(s->input(QString::fromUtf8("표면수"))->text(), QString::fromUtf8("습윤"));
  EXPECT_EQ(s->basisList()->currentIndex(), -1);
  // The list counts from 0 and the field from 1, so choosing row 0 stores 1. The value 0 stays
  // free for "nothing chosen", which is why the list shows no row at first.
  s->chooseBasis(0);
  EXPECT_EQ(f.table().get("hon").toInt(), 1);
  EXPECT_EQ(cf.onDisk(f.table().recno(), "hon"), "1");
  EXPECT_EQ(s->input(QString::fromUtf8("표면수"))->text(), QString::fromUtf8("표건"));
  // Typing into the word stores nothing; the next redraw puts the word back.
  s->input(QString::fromUtf8("표면수"))->setValue("xx");
  // The word is derived from the stored basis, not stored itself, so a redraw is enough to bring
  // it back after someone has typed over it.
  f.refreshForm();
  EXPECT_EQ(s->input(QString::fromUtf8("표면수"))->text(), QString::fromUtf8("표건"));

  // 출하일자 commits the date at once; 시험일자 leaves it in the buffer.
  const int here = f.table().recno();
  frame::DateBox* ship = cf.c[QString::fromUtf8("출하일자")]->date(QString::fromUtf8("출하일자"));
  ship->setValue(QDate(2026, 12, 20));
  ship->setFocus(Qt::TabFocusReason);
  elsewhere->setFocus(Qt::TabFocusReason);
  // Both date containers write the same field, TDATE. After the first the file has the 20th; after
  // the second the buffer has the 21st while the file still has the 20th, and that difference is
  // what separates the two.
  EXPECT_EQ(cf.onDisk(here, "tdate"), "2026-12-20");
  frame::DateBox* test = cf.c[QString::fromUtf8("시험일자")]->date(QString::fromUtf8("시험일자"));
  test->setValue(QDate(2026, 12, 21));
  test->setFocus(Qt::TabFocusReason);
  elsewhere->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f.table().get("tdate").toDate(), QDate(2026, 12, 21));
  EXPECT_EQ(cf.onDisk(here, "tdate"), "2026-12-20");
  // The empty date is allowed.
  test->setValue(QDate());
  EXPECT_FALSE(f.table().get("tdate").toDate().isValid());
}

// Covers the controls of the older forms together, on four documents whose suppliers begin with
// different consonants. The table's order is changed along the way, so the later parts set their
// own order and row first.
TEST(OlderControls, ConsonantSearchNumberPrefixAndTheAnalysisBar) {
  SamplePlant p(DocList{{"2026122401", QString::fromUtf8("고려건설"), 1}, {"2026122402", QString::fromUtf8("타워산업"), 2},
                 {"2026122501", QString::fromUtf8("가람"), 3}, {"2026122502", QString::fromUtf8("파주골재"), 4}});
  SampleForm f(*p.rt);
  frame::ConsonantSearch* find = nullptr;
  frame::SearchStrip* strip = nullptr;
  frame::AnalysisBar* bar = nullptr;
  f.extraBuild = [&](frame::BaseForm& form) {
    find = new frame::ConsonantSearch(form, &form);
    strip = new frame::SearchStrip(form, &form);
    bar = new frame::AnalysisBar(form, &form);
  };
  ASSERT_TRUE(f.openForm());
  // The title strip shows the day it was opened on.
  EXPECT_EQ(f.findChild<QLabel*>("Label3")->text(), QDate::currentDate().toString("yyyy.MM.dd"));

  struct Press {
    int button;
    const char* want;  // nullptr: no document current
  };
  // Each press goes to the first supplier, in name order, whose name begins with that button's
  // consonant. Button 0 has two candidates and takes the one beginning 가, ahead of the one
  // beginning 고. Nobody begins with the last consonant, so no document is current afterwards.
  for (const Press& k : {Press{11, "2026122402"}, Press{12, "2026122502"}, Press{0, "2026122501"}, Press{13, nullptr}}) {
    find->press(k.button);
    if (k.want)
      EXPECT_EQ(cur(f, "docuno"), k.want) << k.button;
    else
      EXPECT_TRUE(f.table().eof()) << k.button;
  }
  EXPECT_EQ(frame::ConsonantSearch::syllable(11), QString::fromUtf8("타"));

  f.table().goTop();
  // Nine of the ten figures match two documents; one of them becomes current. The four rows in the
  // file keep their numbers, because here the box is a search and not an edit.
  strip->number()->setText("202612250");
  EXPECT_TRUE(strip->numberLeft());
  EXPECT_EQ(cur(f, "docuno").left(9), "202612250");
  EXPECT_EQ(p.numbersOnDisk().size(), 4);  // the typed text only searched
  ui::ScriptedAnswers answers;
  strip->number()->setText("1999");
  // A text that matches nothing gives false and one message.
  EXPECT_FALSE(strip->numberLeft());
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8("해당 DATA가 없습니다!"));

  // 입력 of the older bar copies the bottom row of the order, not the one shown.
  f.table().clearOrder();
  frame::navigate(f, frame::Move::First);
  bar->newDocument();
  EXPECT_EQ(cur(f, "docuno"), "2026122601");
  EXPECT_EQ(cur(f, "nap"), QString::fromUtf8("파주골재"));
  EXPECT_EQ(bar->button(QString::fromUtf8("인쇄")), nullptr);
  // Every other button is the document bar's: caption, picture and tool tip.
  frame::ButtonBar full(f, &f);
  const QList<QPushButton*> older = bar->findChildren<QPushButton*>();
  EXPECT_EQ(older.size(), full.findChildren<QPushButton*>().size() - 1);
  for (QPushButton* b : older) {
    QPushButton* same = full.button(b->objectName());
    ASSERT_NE(same, nullptr) << b->objectName().toStdString();
    EXPECT_EQ(b->text(), same->text()) << b->objectName().toStdString();
    EXPECT_EQ(b->toolTip(), same->toolTip()) << b->objectName().toStdString();
    EXPECT_EQ(b->icon().isNull(), same->icon().isNull()) << b->objectName().toStdString();
  }
  EXPECT_FALSE(bar->button("Command1")->icon().isNull());
}

TEST(OlderControls, RecordGrid2ShowsWhoWorksAndDatesATypedNumber) {
  // Two documents, the first marked as in use by the block below. That mark goes into the file
  // before the form opens, as if another workstation had set it.
  SamplePlant p({{"2026122401", "A", 1}, {"2026122402", "B", 2}});
  {
    auto t = xb::Container::open(p.kdbf()).openTable("SAMPLE");
    xb::Row r = t->read(1);
    // The row is read, changed and written back whole, so its other fields keep their values.
    r.values[16] = 1.0;  // use_chk
    t->write(1, r);
  }
  SampleForm f(*p.rt);
  frame::RecordGrid2* grid = nullptr;
  f.extraBuild = [&](frame::BaseForm& form) { grid = new frame::RecordGrid2(form, &form); };
  ASSERT_TRUE(f.openForm());
  grid->setup();
  auto* m = grid->model();
  EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("구분"));
  EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), QString::fromUtf8("규  격"));  // AGG before TYPE
  EXPECT_EQ(m->data(m->index(0, 0)).toString(), QString::fromUtf8("작업중"));
  EXPECT_EQ(m->data(m->index(1, 0)).toString(), "");
  ui::ScriptedAnswers answers;
  // Moving to the marked row is refused and told; moving to the other row is allowed. The mark
  // decides, not the position.
  EXPECT_FALSE(grid->moved(0));
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8("다른 사람이 작업하고 있습니다!!"));
  EXPECT_TRUE(grid->moved(1));
  // The first eight figures of a typed number become the test date: 20250102 and serial 03 give 2
  // January. When those eight are not a date, the field is emptied; the earlier date does not
  // stay.
  m->setData(m->index(1, 1), QString("2025010203"));
  EXPECT_EQ(f.table().get("tdate").toDate(), QDate(2025, 1, 2));
  m->setData(m->index(1, 1), QString("ABCDEFGH01"));
  EXPECT_FALSE(f.table().get("tdate").toDate().isValid());
}

// The older grid has its own table of columns per form name. It differs from recordListColumns:
// the kind stands ahead of the date, and the number column is left out of the result.
TEST(OlderControls, RecordGrid2ColumnsPerFormName) {
  const QStringList withType{"DOCUNO", "NAP", "TDATE", "TYPE", "AGG"};
  const QStringList withAgg{"DOCUNO", "NAP", "AGG", "TDATE", "TYPE"};
  const QStringList neither{"DOCUNO", "NAP", "TDATE"};
  struct Case {
    const char* form;
    QStringList fields;
    QStringList want;  // field:heading
  };
  // An empty field name means a heading without data under it, as for the supplier in the WCON and
  // MTRUCK rows, or for the kind when the table has neither AGG nor TYPE. XRSCHART1 is the one
  // case here with four columns; the others have three.
  const QList<Case> cases{
      {"SAND", withAgg, {"nap:납 품 처", "agg:규  격", "tdate:시험일자"}},
      {"SAND", neither, {"nap:납 품 처", ":규 격 명", "tdate:시험일자"}},
      {"WASH", withAgg, {"nap:납 품 처", "type:규  격", "tdate:시험일자"}},
      {"WCON", withType, {"tdate:시험일자", "type:규  격", ":납 품 처"}},
      {"MTRUCK", withAgg, {"tdate:시험일자", "type:규  격", ":납 품 처"}},
      // A row's open cell keeps what the rows before it gave.
      {"NASATEST", withType, {"tdate:시험일자", "type:규격명", "tdate:시험일자"}},
      {"CONMIX", withAgg, {"type:규격명", "sno:SNO", "tdate:시험일자"}},
      {"STIP", withType, {"tno:로트번호", "tdate:시험일자", "tdate:시험일자"}},
      {"CMPT", withType, {"jong:종    류", "tno:로트번호", "tdate:시험일자"}},
      {"DONG", withAgg, {"tno:로트번호", "type:규 격 명", "man:시험자"}},
      {"SUTEST", neither, {"sugu:지하수종류", "tno:로트번호", "tdate:시험일자"}},
      {"XRSCHART1", neither, {"pj:품질특성", "gy:검사특성", "gg1:기간(시작일)", "gg2:기간(종료일)"}},
  };
  for (const Case& c : cases) {
    QStringList got;
    for (const frame::ListColumn& col : frame::grid2Columns(c.form, c.fields)) got << col.field + ":" + col.heading;
    EXPECT_EQ(got, c.want) << c.form;
  }
}

// Which buttons the bar shows depends on the form's name. Saving differs as well: on AIR it clears
// the mark that the document is in use, on the other three forms the mark stays.
TEST(ButtonBar, VariantsByFormName) {
  SamplePlant p;
  struct Case {
    const char* form;
    bool reference, print, save, clearsUse;
  };
  const QList<Case> cases{
      {"SAND", true, true, true, false},
      {"AIR", false, true, true, true},
      {"XRSCHART1", true, false, false, false},
      {"PYOCHK", false, true, true, false},
  };
  for (const Case& c : cases) {
    frame::sample::createTable(p.data(), c.form);
    auto t = xb::Container::open(p.kdbf()).openTable(c.form);
    xb::Row r = t->blankRow();
    r.values[0] = QString("2026122401");
    // Set in the file before the form opens, so the check after saving finds either this 1 or a 0
    // written by the save itself.
    r.values[16] = 1.0;  // use_chk
    t->append(r);
    SampleForm f(*p.rt, c.form);
    ASSERT_TRUE(f.openForm());
    // isVisibleTo() asks whether the button would be seen if the form were shown; isVisible()
    // would be false for all of them, since this form never is.
    auto visible = [&](const char* b) { return f.findChild<QPushButton*>(QString::fromUtf8(b))->isVisibleTo(&f); };
    EXPECT_EQ(visible("Command6"), c.reference) << c.form;
    EXPECT_EQ(visible("인쇄"), c.print) << c.form;
    EXPECT_EQ(visible("Command5"), c.save) << c.form;
    frame::saveDocument(f);
    auto disk = xb::Container::open(p.kdbf()).openTable(c.form);
    EXPECT_EQ(disk->read(1).values[16].toDouble(), c.clearsUse ? 0.0 : 1.0) << c.form;
  }
}

// One document in a sample table that has a lot number (TNO), one lot in
// L_CONTROL, and both lot lists registered as recorders that leave the lot
// current.
struct LotPlant : SamplePlant {
  // Collects the names of the lot lists that were opened, in order. The handlers write to it
  // through `this`, so they must not outlive the object; the destructor takes them out.
  QStringList opened;
  LotPlant(const QString& table, const std::function<void(xb::WorkArea&)>& lot,
           const std::function<void(xb::Row&)>& doc = {})
      : SamplePlant(QList<Doc>{{"2026122401", "A"}}) {
    // Area 6 holds the lots. The caller's function fills the one blank lot just added, and may
    // also delete it again to leave a list without lots.
    xb::WorkArea& lots = area(6);
    lots.appendBlank();
    lots.replace("rno", 1);
    lot(lots);
    // googletest's ASSERT macros cannot be used in a constructor, so a failed write is reported by
    // an exception, which fails the test at once.
    if (!lots.tableUpdate(false).ok) throw std::runtime_error("L_CONTROL not written");
    auto fields = frame::sample::fields();
    // The lot number goes behind the sample fields, so the positions used for the other columns
    // stay as they were.
    fields << xb::Field{"TNO", xb::FieldType::Character, 15};
    xb::Container::open(kdbf()).createTable(table, fields);
    auto t = xb::Container::open(kdbf()).openTable(table);
    xb::Row r = t->blankRow();
    r.values[0] = QString("2026122401");
    if (doc) doc(r);
    t->append(r);
    for (const char* d : {"수입로트리스트검사", "로트리스트_검사"})
      frame::registerDialog(QString::fromUtf8(d), [this, d](const QString&) {
        opened << QString::fromUtf8(d);
        // Stands for the user's choice: a real list leaves the area on the lot picked, and this
        // one puts it on the first lot.
        area(6).goTop();
      });
  }
  ~LotPlant() {
    for (const char* d : {"수입로트리스트검사", "로트리스트_검사"}) frame::registerDialog(QString::fromUtf8(d), nullptr);
  }
};

// The lot L-77 of 동해골재 (0005).
void dongHaeLot(xb::WorkArea& lots) {
  lots.replace("tno", "L-77");
  lots.replace("nap_code", "0005");
  lots.replace("nap", QString::fromUtf8("동해골재"));
}

TEST(LotNumberBox, ALotChosenInTheListIsCopiedIntoTheDocument) {
  LotPlant p("LOTF", dongHaeLot);
  SampleForm f(*p.rt, "LOTF");
  frame::LotNumberBox* lot = nullptr;
  f.extraBuild = [&](frame::BaseForm& form) { lot = new frame::LotNumberBox(form, &form); };
  ASSERT_TRUE(f.openForm());
  // The kind of inspection decides which list opens: 2 the concrete lots, 1 the receiving ones.
  // The box reads it at the double click, so it has to be set before.
  p.g.set(QString::fromUtf8("검사종류"), 2);
  lot->doubleClick();
  EXPECT_EQ(p.opened, QStringList{QString::fromUtf8("로트리스트_검사")});
  // Number, supplier code and supplier name come over together, and the box shows the new number
  // without being left or refreshed by the test.
  EXPECT_EQ(cur(f, "tno"), "L-77");
  EXPECT_EQ(cur(f, "nap_code"), "0005");
  EXPECT_EQ(cur(f, "nap"), QString::fromUtf8("동해골재"));
  EXPECT_EQ(lot->box()->text(), "L-77");
}

// The lot chosen is one entry of everything it brings: where another
// workstation changed one of its fields since the document was shown, one
// question, and the answer holds for every field of the lot.
TEST(LotNumberBox, ALotChosenOverAnothersChangeIsAskedOnceForAllItsFields) {
  // Each answer gets a plant of its own, because the first run changes both the document and its
  // file.
  for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    SCOPED_TRACE(answer == ui::Answer::Yes ? "예" : "아니오");
    LotPlant p("LOTF", dongHaeLot);
    SampleForm f(*p.rt, "LOTF");
    frame::LotNumberBox* lot = nullptr;
    f.extraBuild = [&](frame::BaseForm& form) { lot = new frame::LotNumberBox(form, &form); };
    ASSERT_TRUE(f.openForm());
    p.g.set(QString::fromUtf8("검사종류"), 2);
    auto file = [&p] { return xb::Container::open(p.kdbf()).openTable("LOTF"); };
    {
      auto t = file();
      xb::Row r = t->read(1);
      // Written to the file after the form has read the row, so the form's copy is out of date.
      // The lot's supplier differs from both, which makes three values that can be told apart
      // afterwards.
      r.values[t->fieldIndex("nap")] = QString::fromUtf8("서해골재");
      t->write(1, r);
    }
    QList<ui::Message> told;
    // Answers questions with the case's answer and any other message with Ok, and keeps a copy of
    // each. The test can then count how many came up and read the wording.
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      told << m;
      return m.buttons == ui::Buttons::YesNo ? answer : ui::Answer::Ok;
    });
    lot->doubleClick();
    // Choosing the lot writes three fields, but one question covers them. Asking field by field
    // could end in a document with the number of one lot and the supplier of another.
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].text.contains(QString::fromUtf8("'로트 번호'"))) << told[0].text.toStdString();
    auto t = file();
    const xb::Row r = t->read(1);
    // Yes puts all three values of the lot into the file. No leaves the other workstation's
    // supplier and an empty lot number and code, and the box has to follow the file in both cases.
    const bool mine = answer == ui::Answer::Yes;
    EXPECT_EQ(r.values[t->fieldIndex("nap")].toString().trimmed(), QString::fromUtf8(mine ? "동해골재" : "서해골재"));
    EXPECT_EQ(r.values[t->fieldIndex("tno")].toString().trimmed(), mine ? QString("L-77") : QString());
    EXPECT_EQ(r.values[t->fieldIndex("nap_code")].toString().trimmed(), mine ? QString("0005") : QString());
    EXPECT_EQ(lot->box()->text().trimmed(), mine ? QString("L-77") : QString());
  }
}

// The receiving list as the user works it from the lot-number box: a new lot
// typed, Enter, the window closed. Closing chooses the current lot; Enter in a
// cell only ends its entry; a lot without a supplier is never copied.
TEST(LotNumberBox, ClosingTheListChoosesTheLotAndAHalfEnteredLotIsNeverCopied) {
  struct Case {
    const char* what;
    bool lots;  // the lot table holds L-1 of 동해골재
    bool add;   // a lot added (the double click in 로트번호)
    const char* typed;
    int enters;  // after typing: 1 ends the entry, 2 closes the list
    const char* tno;
    const char* nap;
    bool told;
  } cases[] = {
      {"closed untouched", true, false, nullptr, 0, "L-1", "동해골재", false},
      {"a lot added, typed, Enter, the window closed", true, true, "LOT-9", 1, "LOT-9", "동해골재", false},
      {"typed and the window closed at once", true, true, "LOT-7", 0, "LOT-7", "동해골재", false},
      {"a first lot without supplier, Enter twice", false, true, "LOT-9", 2, "", "서해골재", true},
      {"a first lot without supplier, the window closed", false, true, "LOT-9", 1, "", "서해골재", true},
  };
  // In the cases with a supplier, a lot added takes the supplier of the lot before it. In the last
  // two the lot table is empty, so the new lot has none and must not reach the document.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LotPlant p(
        "LOTN",
        [&](xb::WorkArea& lots) {
          lots.replace("tno", "L-1");
          lots.replace("nap_code", "0005");
          lots.replace("nap", QString::fromUtf8("동해골재"));
          if (!c.lots) lots.deleteRecord();
        },
        [](xb::Row& r) { r.values[3] = QString::fromUtf8("서해골재"); });
    // True from the start, because the cases without Enter never set it and still have to pass the
    // check at the end.
    bool stayedOpen = true;
    // Replaces the recorder that LotPlant registered under the same name with a real list in its
    // modal loop. LotPlant's destructor takes this handler out as well.
    frame::registerDialog(QString::fromUtf8("수입로트리스트검사"), [&](const QString&) {
      frame::LotList list(*p.rt, true, QApplication::activeWindow());
      ASSERT_TRUE(list.openForm());
      // The list is given as the timer's context, so the function cannot run after the list is
      // gone. It fires once exec() has started its loop.
      QTimer::singleShot(0, &list, [&] {
        QTableView* grid = list.grid();
        QApplication::setActiveWindow(&list);
        grid->setFocus();
        if (c.add) list.addLot();
        if (c.typed) {
          grid->setCurrentIndex(list.model()->index(list.model()->currentRow(), 0));
          const QString t = QString::fromLatin1(c.typed);
          // The first character opens the cell's editor, and the rest is sent to the widget that
          // then has the focus. "LOT-9" goes in as "L" to the grid and "OT-9" to the editor;
          // sending all of it to the grid would not fill the cell.
          QTest::keyClick(grid, t.at(0).toLatin1());
          QWidget* editor = QApplication::focusWidget();
          ASSERT_TRUE(editor && editor != grid);
          QTest::keyClicks(editor, t.mid(1));
        }
        for (int i = 0; i < c.enters; ++i) {
          // The target is looked up again each time: after the first Enter the editor has closed
          // and the focus has moved on.
          QWidget* at = QApplication::focusWidget();
          QTest::keyClick(at ? at : grid, Qt::Key_Return);
          QApplication::processEvents();
          // Looked at after the first Enter alone. That one may end the entry but must leave the
          // window open; in the case with two, the second Enter is allowed to close it.
          if (i == 0) stayedOpen = list.isVisible();
        }
        // Closing counts as choosing the current lot. It also ends exec(); without it the double
        // click below would never return.
        if (list.isVisible()) list.close();
      });
      list.exec();
    });
    SampleForm f(*p.rt, "LOTN");
    frame::LotNumberBox* lot = nullptr;
    f.extraBuild = [&](frame::BaseForm& form) { lot = new frame::LotNumberBox(form, &form); };
    ASSERT_TRUE(f.openForm());
    f.show();
    p.g.set(QString::fromUtf8("검사종류"), 1);
    ui::ScriptedAnswers answers;
    lot->doubleClick();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(cur(f, "tno"), QString::fromUtf8(c.tno));
    EXPECT_EQ(cur(f, "nap"), QString::fromUtf8(c.nap));
    // A lot without a supplier is refused with one message, and the document keeps the supplier it
    // had, on screen and in the file.
    EXPECT_EQ(answers.seen().size(), c.told ? 1 : 0);
    if (c.told && !answers.seen().isEmpty()) { EXPECT_EQ(answers.seen()[0].text, frame::halfEnteredLotText()); }
    auto disk = xb::Container::open(p.kdbf()).openTable("LOTN");
    EXPECT_EQ(disk->read(1).values[3].toString().trimmed(), QString::fromUtf8(c.nap));
  }
}

TEST(OlderControls, TheSearchStripsLotBoxCopiesTheLotsHeaderOnly) {
  LotPlant p(
      "LOTS2",
      [](xb::WorkArea& lots) {
        lots.replace("tno", "L-78");
        lots.replace("nap", QString::fromUtf8("서해골재"));
        lots.replace("man", QString::fromUtf8("박민수"));
        lots.replace("agg", QString::fromUtf8("부순모래"));
        lots.replace("type", "25-240-150");
        lots.replace("sno", 7);
      },
      [](xb::Row& r) { r.values[11] = QString("OWN-TYPE"); });  // type
  SampleForm f(*p.rt, "LOTS2");
  frame::SearchStrip* strip = nullptr;
  f.extraBuild = [&](frame::BaseForm& form) { strip = new frame::SearchStrip(form, &form); };
  ASSERT_TRUE(f.openForm());
  // Set to the other kind on purpose: this box does not go by it, unlike LotNumberBox.
  p.g.set(QString::fromUtf8("검사종류"), 1);  // the receiving kind: still the concrete list
  strip->lotClicked();
  EXPECT_EQ(p.opened, QStringList{QString::fromUtf8("로트리스트_검사")});
  // Number, supplier, person and aggregate are copied. The lot also has a type and a mix number,
  // and the document's own type and its 0 show that these two stay behind.
  EXPECT_EQ(cur(f, "tno"), "L-78");
  EXPECT_EQ(cur(f, "nap"), QString::fromUtf8("서해골재"));
  EXPECT_EQ(cur(f, "man"), QString::fromUtf8("박민수"));
  EXPECT_EQ(cur(f, "agg"), QString::fromUtf8("부순모래"));
  EXPECT_EQ(cur(f, "type"), "OWN-TYPE");  // not a header field
  EXPECT_EQ(f.table().get("sno").toDouble(), 0.0);
  EXPECT_EQ(strip->lot()->text(), "L-78");
}

TEST(ButtonBar, NavigationNamesAndContinuousEntryByFormName) {
  struct Case {
    const char* form;
    bool direct;
    const char* first;
    const char* previous;
    const char* continuous;  // "" none
  };
  // The same object name can stand for different buttons. On SAND the names of "first" and
  // "previous" change places with the second argument; on STREP2 that argument adds the continuous
  // entry and moves "first" to Command7. Code that looks a button up by name has to know the
  // layout.
  const QList<Case> cases{
      {"SAND", false, "Command1", "Command2", ""},  {"SAND", true, "Command2", "Command1", ""},
      {"STREP2", false, "Command1", "Command2", ""}, {"STREP2", true, "Command7", "Command2", "Command1"},
      {"AIR", true, "Command7", "Command2", "Command1"}, {"DONG", true, "Command7", "Command2", "Command1"},
      {"GCRE2", true, "Command7", "Command1", "Command2"}, {"GCRE", true, "Command2", "Command1", ""},
  };
  for (const Case& c : cases) {
    const frame::BarLayout l = frame::barLayout(c.form, c.direct);
    EXPECT_EQ(l.first, c.first) << c.form << c.direct;
    EXPECT_EQ(l.previous, c.previous) << c.form << c.direct;
    EXPECT_EQ(l.continuous, c.continuous) << c.form << c.direct;
  }
  // After a continuous entry the focus goes to the list on some forms and not on others; AIR is
  // one where it does not.
  EXPECT_FALSE(frame::barLayout("AIR", true).focusAfterContinuous);
  EXPECT_TRUE(frame::barLayout("KANGDO", true).focusAfterContinuous);
}

TEST(ButtonBar, ContinuousEntryAddsARowOfTheShownDocument) {
  SamplePlant p;
  frame::sample::createTable(p.data(), "GCRE2");
  {
    auto t = xb::Container::open(p.kdbf()).openTable("GCRE2");
    for (const char* n : {"2026122401", "2026122402"}) {
      xb::Row r = t->blankRow();
      r.values[0] = QString(n);
      r.values[3] = QString::fromUtf8("한빛건설");
      r.values[12] = 500.0;
      t->append(r);
    }
  }
  SampleForm f(*p.rt, "GCRE2");
  frame::ButtonBar* bar = nullptr;
  // The last argument asks for the layout that has the continuous-entry button, which on GCRE2 is
  // Command2.
  f.extraBuild = [&](frame::BaseForm& form) { bar = new frame::ButtonBar(form, &form, true); };
  ASSERT_TRUE(f.openForm());
  QPushButton* more = bar->button("Command2");
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->text(), QString::fromUtf8("연속입력"));
  f.table().goTop();  // the first document, not the last
  {
    // Another workstation stores a reading of the shown row meanwhile.
    auto other = xb::Container::open(p.kdbf()).openTable("GCRE2");
    // The change is made in the file while the form still shows the row as it was read, so the 321
    // exists nowhere in the form's own data until it reads again.
    xb::Row r = other->read(1);
    r.values[13] = 321.0;
    other->write(1, r);
  }
  const int stepsBefore = f.recordList()->rowSteps();
  // Continuous entry adds a further row to the same document, so unlike a new document it keeps
  // the number.
  more->click();
  // A copy of the shown row as the file holds it, number and readings
  // included, written and current.
  auto disk = xb::Container::open(p.kdbf()).openTable("GCRE2");
  ASSERT_EQ(disk->recordCount(), 3);
  EXPECT_EQ(disk->read(3).values[0].toString().trimmed(), "2026122401");
  EXPECT_EQ(disk->read(3).values[12].toDouble(), 500.0);
  // The reading stored meanwhile is in the copy. A copy made from the form's buffer would have the
  // earlier value and quietly lose the other workstation's work.
  EXPECT_EQ(disk->read(3).values[13].toDouble(), 321.0);
  EXPECT_EQ(f.table().recno(), 3);
  EXPECT_EQ(p.g.number(QString::fromUtf8("현레코드위치")), 3);
  EXPECT_EQ(f.recordList()->model()->rowCount(), 3);
  EXPECT_GT(f.recordList()->rowSteps(), stepsBefore);  // GCRE2: the list takes the focus
  // The repeated number passes the print guard of a form of several rows.
  bool printed = false;
  frame::registerDialog(QString::fromUtf8("인쇄대화상자"), [&](const QString&) { printed = true; });
  ui::ScriptedAnswers answers;
  // Two rows now share one number. On GCRE2 that is the normal state of a document, so printing
  // goes through where a one-row form would refuse.
  EXPECT_TRUE(frame::printDocument(f));
  EXPECT_TRUE(printed);
  EXPECT_TRUE(answers.seen().isEmpty());
  frame::registerDialog(QString::fromUtf8("인쇄대화상자"), nullptr);
  // Its first button goes to the first row.
  bar->button("Command7")->click();
  EXPECT_EQ(f.table().recno(), 1);
}

// The list is not read again on every move: it still follows the document
// on screen (current row and highlight), its order, and the documents that
// come, go or change.
TEST(RecordList, FollowsTheDocumentAndShowsDocumentsThatComeGoAndChange) {
  SamplePlant p({{"2026122401", "B"}, {"2026122402", "D"}, {"2026122403", "A"}, {"2026122404", "C"}});
  auto f = openForm(p);
  frame::RecordList* list = f->recordList();
  QAbstractItemModel* m = list->model();
  // The colour of the supplier cell in the current row, used below to find which rows are
  // highlighted.
  const QColor pink(255, 157, 255);
  auto column = [&](int c) {
    QStringList l;
    for (int r = 0; r < m->rowCount(); ++r) l << m->data(m->index(r, c)).toString();
    return l;
  };
  // Three things have to name the same document: the form's row, the list's current index and the
  // highlight. The highlight is collected over all rows, so a second one left behind by an earlier
  // move is found too.
  auto check = [&](const char* docuno) {
    SCOPED_TRACE(docuno);
    EXPECT_EQ(cur(*f, "docuno"), docuno);
    ASSERT_TRUE(list->currentIndex().isValid());
    EXPECT_EQ(m->data(m->index(list->currentIndex().row(), 0)).toString(), docuno);
    QStringList pinkRows;
    for (int r = 0; r < m->rowCount(); ++r)
      if (m->data(m->index(r, 1), Qt::BackgroundRole).value<QColor>() == pink) pinkRows << column(0)[r];
    EXPECT_EQ(pinkRows, QStringList{docuno});
  };
  ui::ScriptedAnswers answers;
  // The form has opened on the last document entered, before any move.
  check("2026122404");
  frame::navigate(*f, frame::Move::First);
  check("2026122401");
  frame::navigate(*f, frame::Move::Next);
  check("2026122402");

  // In the supplier's order the next document is the next supplier's.
  list->headingClicked(1);
  EXPECT_EQ(column(0), (QStringList{"2026122403", "2026122401", "2026122404", "2026122402"}));
  check("2026122402");
  // In supplier order the first document is A's, number 03, and the next is B's, number 01. Going
  // by number would have led to 02.
  frame::navigate(*f, frame::Move::First);
  frame::navigate(*f, frame::Move::Next);
  check("2026122401");
  // A supplier edited on screen moves its document in that order.
  f->table().replace("nap", "E");
  f->refreshForm();
  EXPECT_EQ(column(0), (QStringList{"2026122403", "2026122404", "2026122402", "2026122401"}));
  EXPECT_EQ(column(1).last(), "E");
  check("2026122401");
  list->headingClicked(0);

  frame::newDocument(*f);
  EXPECT_EQ(column(0).last(), "2026122601");
  check("2026122601");

  // The two numbers are the ends of a range: both documents go. The form learns of it at its next
  // redraw, and moving on from the first document must then skip the gap.
  shell::deleteDocuments(*p.rt, "2026122402", "2026122403");
  f->refreshForm();
  EXPECT_EQ(column(0), (QStringList{"2026122401", "2026122404", "2026122601"}));
  frame::navigate(*f, frame::Move::First);
  frame::navigate(*f, frame::Move::Next);
  check("2026122404");

  // Another workstation's document, once the table is read again.
  {
    auto t = xb::Container::open(p.kdbf()).openTable("SAMPLE");
    xb::Row r = t->blankRow();
    r.values[0] = QString("2026122405");
    r.values[3] = QString("F");
    t->append(r);
  }
  // The form's table is read again first; redrawing alone would not bring in a row that another
  // workstation added.
  f->table().refresh();
  f->refreshForm();
  // The new number belongs between 04 and the one made today, so it must appear there and not at
  // the end where its record stands.
  EXPECT_EQ(column(0), (QStringList{"2026122401", "2026122404", "2026122405", "2026122601"}));
  EXPECT_EQ(column(1)[2], "F");
  check("2026122404");
  frame::navigate(*f, frame::Move::Next);
  check("2026122405");
}

// The width belongs to the field or to the form's row in the table of columns. No form is opened
// for the first part, so these are the widths before any widening to the text.
TEST(RecordList, ColumnWidthsByField) {
  struct Case {
    const char* form;
    QStringList fields;
    QList<int> want;
  };
  // The last column of WASH shows type, so it is 80 wide as on SAND, although the presence of AGG
  // led to it. With agg shown, the width is 90.
  const QList<Case> cases{
      {"HAPSUNG", {"DOCUNO", "NAP", "TDATE", "AGG"}, {90, 90, 90, 90}},
      {"SAND", {"DOCUNO", "NAP", "TDATE", "TYPE"}, {90, 90, 90, 80}},
      {"WASH", {"DOCUNO", "AGG", "TYPE"}, {90, 90, 90, 80}},  // AGG decides, type shown
      {"CMPT", {"DOCUNO", "JONG", "TNO", "TDATE"}, {90, 90, 90, 100}},
  };
  for (const Case& c : cases) {
    QList<int> got;
    for (const frame::ListColumn& col : frame::recordListColumns(c.form, c.fields)) got << col.width;
    EXPECT_EQ(got, c.want) << c.form;
  }
  SamplePlant p(QList<Doc>{{"2026122401", "A"}});
  auto f = openForm(p);
  EXPECT_EQ(f->recordList()->columnWidth(2), 90);
  EXPECT_EQ(f->recordList()->columnWidth(3), 90);  // SAMPLE: AGG ahead of TYPE, shown as agg
}

// A column is widened to its heading and to the widest number, date or code
// its field holds, so that no row shows "2099.0…"; a name keeps its width.
TEST(RecordList, ColumnsShowTheirHeadingAndTheirFieldsWidestCodeWhole) {
  struct Case {
    const char* form;
    int column;
    const char* widest;  // "": the column keeps its own width
    int own;
  };
  // For a code column the expected least width is measured from a text of the field's full length,
  // here twelve nines. An empty text means the column has to keep exactly the width given beside
  // it.
  const Case cases[] = {
      {"WASH", 3, "999999999999", 80},  // TYPE C(12), the designation
      {"SAMPLE", 0, "", 90},            // DOCUNO C(10) fits its 90
      {"SAMPLE", 1, "", 90},            // NAP C(50), a name
      {"SAMPLE", 2, "", 90},            // TDATE
  };
  for (const Case& c : cases) {
    SamplePlant p(QList<Doc>{{"2026122401", "A"}});
    // The plant has already made the table SAMPLE, so it is not created a second time.
    if (QString::fromLatin1(c.form) != "SAMPLE") frame::sample::createTable(p.data(), c.form);
    SampleForm f(*p.rt, c.form);
    ASSERT_TRUE(f.openForm());
    frame::RecordList* list = f.recordList();
    // The space the style leaves on both sides of a cell's text, one focus margin and one pixel
    // each. Without it a text could pass the check and still be cut on screen.
    const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const int headMargin =
        2 * list->horizontalHeader()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list->horizontalHeader());
    const int width = list->columnWidth(c.column);
    const QString heading = list->model()->headerData(c.column, Qt::Horizontal).toString();
    EXPECT_GE(width, list->horizontalHeader()->fontMetrics().horizontalAdvance(heading) + headMargin) << c.form;
    if (*c.widest)
      EXPECT_GE(width, list->fontMetrics().horizontalAdvance(QString::fromLatin1(c.widest)) + margin) << c.form;
    else
      EXPECT_EQ(width, c.own) << c.form << " " << c.column;
  }
}

// "입고  일자 [ndate] 부터 / [ndate1] 까지": each word after its own box, on its row.
TEST(FormTop, ThePeriodsWordsFollowTheirDates) {
  SamplePlant p;
  SampleForm f(*p.rt);
  f.extraBuild = [](frame::BaseForm& form) { frame::addDeliveredLotBoxes(form); };
  ASSERT_TRUE(f.openForm());
  const QRect first = f.member("Dpk2")->geometry(), last = f.member("Dpk3")->geometry();
  // Takes the labels of the form itself whose middle is level with the box. For a box from x 505
  // to 604, a caption ending at 500 counts as left of it and a word starting at 609 as right of
  // it. The limits of 90 and 40 pixels keep labels of other columns out.
  auto labelsOnRow = [&](const QRect& box) {
    QStringList left, right;
    for (QLabel* l : f.findChildren<QLabel*>()) {
      if (l->parentWidget() != &f || l->text().trimmed().isEmpty() || l->geometry().center().y() != box.center().y())
        continue;
      if (l->geometry().right() < box.left() && l->geometry().right() > box.left() - 90) left << l->text();
      if (l->geometry().left() > box.right() && l->geometry().left() < box.right() + 40) right << l->text();
    }
    return std::pair{left, right};
  };
  const auto [firstLeft, firstRight] = labelsOnRow(first);
  const auto [lastLeft, lastRight] = labelsOnRow(last);
  EXPECT_EQ(firstLeft, QStringList{"입고  일자"});
  EXPECT_EQ(firstRight, QStringList{"부터"});
  // The second date has no caption on its left; the word behind it is all that explains it.
  EXPECT_TRUE(lastLeft.isEmpty()) << lastLeft.join(',').toStdString();
  EXPECT_EQ(lastRight, QStringList{"까지"});
}

// Not each heading orders the list. The suppliers and numbers are entered out of order, so the
// order of entry, by number and by supplier are three different lists.
TEST(RecordList, HeadingsOfTheLibraryListAndOfGongjung) {
  SamplePlant p;
  for (const char* name : {"GONGJUNG", "SAND"}) {
    frame::sample::createTable(p.data(), name);
    auto t = xb::Container::open(p.kdbf()).openTable(name);
    for (const auto& [n, nap] : QList<QPair<const char*, const char*>>{{"2026122403", "B"}, {"2026122401", "C"}, {"2026122402", "A"}}) {
      xb::Row r = t->blankRow();
      r.values[0] = QString(n);
      r.values[3] = QString(nap);
      t->append(r);
    }
  }
  auto order = [](SampleForm& f) {
    QStringList l;
    auto* m = f.recordList()->model();
    for (int r = 0; r < m->rowCount(); ++r) l << m->data(m->index(r, 0)).toString();
    return l;
  };
  const QStringList entry{"2026122403", "2026122401", "2026122402"};
  const QStringList byNumber{"2026122401", "2026122402", "2026122403"};
  {
    SampleForm f(*p.rt, "GONGJUNG");  // tdate, nap1, spec
    ASSERT_TRUE(f.openForm());
    // On GONGJUNG the second heading does nothing and the third orders by number, which is not
    // what its column shows.
    f.recordList()->headingClicked(1);
    EXPECT_EQ(order(f), entry);
    f.recordList()->headingClicked(2);
    EXPECT_EQ(order(f), byNumber);
  }
  {
    SampleForm f(*p.rt, "SAND");
    ASSERT_TRUE(f.openForm());
    // The same form with the library preset: the supplier heading, which orders an ordinary list,
    // is without effect, and the number heading still works.
    f.recordList()->setLibraryList(true);
    f.recordList()->headingClicked(1);  // the supplier heading orders nothing in the library list
    EXPECT_EQ(order(f), entry);
    f.recordList()->headingClicked(0);
    EXPECT_EQ(order(f), byNumber);
  }
}

TEST(FieldContainers, DilutionMultipliersBindFifteenBoxesAndRecalculateOnLeaving) {
  SamplePlant p;
  auto fields = frame::sample::fields();
  fields << xb::Field{"HMULT", xb::FieldType::Numeric, 5, 2};
  // HMULT and HMULT1 to HMULT14 make 15 fields, one for each box of the container.
  for (int i = 1; i <= 14; ++i) fields << xb::Field{"HMULT" + QString::number(i), xb::FieldType::Numeric, 5, 2};
  xb::Container::open(p.kdbf()).createTable("HMIX", fields);
  {
    auto t = xb::Container::open(p.kdbf()).openTable("HMIX");
    xb::Row r = t->blankRow();
    r.values[0] = QString("2026122401");
    t->append(r);
  }
  SampleForm f(*p.rt, "HMIX");
  frame::FieldContainer* d = nullptr;
  f.extraBuild = [&](frame::BaseForm& form) {
    d = frame::makeFieldContainer(form, QString::fromUtf8("희석율"), &form, QString::fromUtf8("희석율1"));
    d->setGeometry(20, 420, 1000, 26);
  };
  ASSERT_TRUE(f.openForm());
  f.show();
  QApplication::setActiveWindow(&f);
  QStringList captions;
  for (QLabel* l : d->findChildren<QLabel*>()) captions << l->text();
  // The first caption is the container's own name; the others stand over the boxes, from AD1 to
  // 15.
  EXPECT_EQ(captions.first(), QString::fromUtf8("희석율"));
  EXPECT_TRUE(captions.contains("AD1"));
  EXPECT_TRUE(captions.contains("15"));
  frame::InputBox* ad1 = d->input(QString::fromUtf8("표준제"));
  frame::InputBox* last = d->input(QString::fromUtf8("혼화제14"));
  ASSERT_NE(ad1, nullptr);
  ASSERT_NE(last, nullptr);
  ad1->setValue("1.5");
  last->setValue("2.25");
  // The first and last box are checked at both ends of the row: a shift by one in the binding
  // would show at one of them.
  EXPECT_EQ(f.table().get("hmult").toDouble(), 1.5);
  EXPECT_EQ(f.table().get("hmult14").toDouble(), 2.25);
  const int before = f.recalcs;
  last->setFocus(Qt::TabFocusReason);
  ad1->setFocus(Qt::TabFocusReason);
  last->setFocus(Qt::TabFocusReason);
  // The focus goes last, first, last. That leaves each of the two boxes once, so the count rises
  // by 2; entering a box adds nothing.
  EXPECT_EQ(f.recalcs, before + 2);
}

TEST(BaseForm, EntryColoursOfTheNumberBoxAndOfTheSupplierNameByForm) {
  SamplePlant p;
  for (const char* name : {"AIR", "SAND"}) {
    frame::sample::createTable(p.data(), name);
    auto t = xb::Container::open(p.kdbf()).openTable(name);
    xb::Row r = t->blankRow();
    r.values[0] = QString("2026122401");
    t->append(r);
  }
  struct Case {
    const char* form;
    QColor supplierName;
  };
  // The colour on entry belongs to the box and the form: on AIR the supplier's name has a paler
  // shade than on SAND, while the number box has the same green on both.
  for (const Case& c : {Case{"AIR", QColor(188, 255, 255)}, Case{"SAND", QColor(128, 255, 255)}}) {
    SampleForm f(*p.rt, c.form);
    ASSERT_TRUE(f.openForm());
    f.show();
    QApplication::setActiveWindow(&f);
    frame::InputBox* nap = f.box(QString::fromUtf8("납품처"));
    ASSERT_NE(nap, nullptr);
    nap->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(nap->palette().color(QPalette::Base), c.supplierName) << c.form;
    frame::InputBox* number = f.numberField()->box();
    number->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(number->palette().color(QPalette::Base), QColor(218, 251, 168)) << c.form;
    // The supplier box must be white again once the focus has gone to the number box.
    EXPECT_EQ(nap->palette().color(QPalette::Base), QColor(255, 255, 255)) << c.form;
  }
}

TEST(TitleHeader, UnderItsMemberNameTheCodeListEntryFindsItsNameBoxes) {
  SamplePlant p;
  auto fields = frame::sample::fields();
  using T = xb::FieldType;
  fields << xb::Field{"C_CODE", T::Character, 4} << xb::Field{"CMAN", T::Character, 20}
         << xb::Field{"SA_CODE", T::Character, 4} << xb::Field{"SANJI", T::Character, 20}
         << xb::Field{"J_CODE", T::Character, 4} << xb::Field{"NDATE", T::Date, 8} << xb::Field{"NDATE1", T::Date, 8}
         << xb::Field{"CDATE", T::Date, 8} << xb::Field{"LOT", T::Character, 10} << xb::Field{"CHAE", T::Character, 20}
         << xb::Field{"TNO", T::Character, 15};
  // A fresh data folder holds GTP: the test's fields replace its own.
  if (xb::Container c = xb::Container::open(p.kdbf()); !c.tables().contains("GTP", Qt::CaseInsensitive)) {
    c.createTable("GTP", fields);
  } else {
    const QString path = c.tablePath("GTP");
    // The old table file is removed and a new one made at the same path and for the same
    // container, so the container's entry for the table stays valid while the fields change.
    QFile::remove(path);
    xb::CreateOptions opt;
    opt.containerPath = p.kdbf();
    xb::DbfTable::create(path, fields, opt);
  }
  {
    auto t = xb::Container::open(p.kdbf()).openTable("GTP");
    xb::Row r = t->blankRow();
    r.values[0] = QString("2026122401");
    t->append(r);
  }
  SampleForm f(*p.rt, "GTP");
  frame::TitleHeader* title = nullptr;
  f.extraBuild = [&](frame::BaseForm& form) { title = new frame::TitleHeader(form, &form, "TITLE1"); };
  ASSERT_TRUE(f.openForm());
  ASSERT_EQ(title->objectName(), "TITLE1");
  frame::HeaderLookup* tester = title->lookup(QString::fromUtf8("시험자"));
  ASSERT_NE(tester, nullptr);
  // Put in as text with no choice from the list, as when the person is not in the list yet.
  tester->nameBox()->setText(QString::fromUtf8("최민호"));
  // The entry routine gets the name of the form and of the class, and has to find the name box
  // inside TITLE1 by itself. If the header had another member name, nothing would be read and the
  // search below would fail.
  shell::hman_input(*p.rt, 22, "GTP", QString::fromUtf8("시험자"));
  xb::WorkArea& man = p.area(3);
  EXPECT_TRUE(man.locate([](const xb::WorkArea& a) { return a.get("name").toString().trimmed() == QString::fromUtf8("최민호"); }));
}

TEST(HeaderLookup, LeavingTheCodeBoxRecalculatesOnHapsun25Only) {
  SamplePlant p;
  for (const char* name : {"HAPSUN25", "SAND"}) {
    frame::sample::createTable(p.data(), name);
    auto t = xb::Container::open(p.kdbf()).openTable(name);
    xb::Row r = t->blankRow();
    r.values[0] = QString("2026122401");
    t->append(r);
  }
  // The number beside each name is how many recalculations one leaving of the code box may cause:
  // one on HAPSUN25 and none on SAND.
  for (const auto& [name, recalcs] : QList<QPair<const char*, int>>{{"HAPSUN25", 1}, {"SAND", 0}}) {
    SampleForm f(*p.rt, name);
    ASSERT_TRUE(f.openForm());
    f.show();
    QApplication::setActiveWindow(&f);
    auto* code = f.findChild<QComboBox*>(QString::fromUtf8("시험자번호"));
    ASSERT_NE(code, nullptr);
    frame::InputBox* other = f.box(QString::fromUtf8("질량전"));
    other->setFocus(Qt::TabFocusReason);
    code->setFocus(Qt::TabFocusReason);
    // Counted from the moment the code box has the focus, so whatever leaving the first box caused
    // is not included.
    const int before = f.recalcs;
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.recalcs - before, recalcs) << name;
  }
}

TEST(ButtonBar, ContinuousEntryOnAChartTakesTheChartsNumberAndDate) {
  SamplePlant p;
  frame::sample::createTable(p.data(), "XRSCHART");
  {
    auto t = xb::Container::open(p.kdbf()).openTable("XRSCHART");
    xb::Row r = t->blankRow();
    r.values[0] = QString("2026122001");
    r.values[1] = QDate(2026, 12, 20);
    r.values[12] = 7.0;
    t->append(r);
  }
  SampleForm f(*p.rt, "XRSCHART");
  ASSERT_TRUE(f.openForm());
  // These two values, not the row's own, have to end up in the new row. They differ from the
  // seeded number and date, and the weight of 7 shows that the rest was still copied.
  p.g.set("ddocuno", "2026122605");
  p.g.declare("gd1", QDate(2026, 12, 26));
  // Makes the form's table the selected area before the call, which gets the runtime and no form.
  p.rt->session().select(1);
  EXPECT_TRUE(frame::yun_input(*p.rt));
  auto disk = xb::Container::open(p.kdbf()).openTable("XRSCHART");
  ASSERT_EQ(disk->recordCount(), 2);
  EXPECT_EQ(disk->read(2).values[0].toString().trimmed(), "2026122605");
  EXPECT_EQ(disk->read(2).values[1].toDate(), QDate(2026, 12, 26));
  EXPECT_EQ(disk->read(2).values[12].toDouble(), 7.0);
  EXPECT_EQ(disk->read(1).values[0].toString().trimmed(), "2026122001");  // the source is untouched
}

TEST(RecordList, TheLibraryListEndsTheWorkFlagWhenItGoes) {
  SamplePlant p(QList<Doc>{{"2026122601", "A"}});
  SampleForm f(*p.rt);
  frame::RecordList* library = nullptr;
  frame::RecordList* placed = nullptr;
  // Built before the form's own list, which stays the one the frame addresses.
  f.extraBuild = [&](frame::BaseForm& form) {
    // Two more lists on the form, one set as a library list and one not. They are deleted one
    // after the other to see which of them ends the work flag.
    library = new frame::RecordList(form, &form);
    library->setLibraryList(true);
    placed = new frame::RecordList(form, &form);
  };
  ASSERT_TRUE(f.openForm());
  ASSERT_NE(f.recordList(), library);
  EXPECT_EQ(p.g.number("work"), 1);
  // An ordinary list goes without touching the flag. Then the library list goes and sets it to 0,
  // although the form itself is still open.
  delete placed;
  EXPECT_EQ(p.g.number("work"), 1);
  delete library;
  EXPECT_EQ(p.g.number("work"), 0);
}

TEST(HeaderLookup, SiteLookupsKeepTheSiteNameInHjangWhereTheFormNameContainsHjbhap) {
  SamplePlant p;
  {
    xb::WorkArea& gorae = p.area(2);
    gorae.appendBlank();
    gorae.replace("code", "0007");
    gorae.replace("goname", QString::fromUtf8("한빛건설"));
    gorae.replace("hyname", QString::fromUtf8("서해현장"));
    ASSERT_TRUE(gorae.tableUpdate(false).ok);
  }
  struct Case {
    const char* form;
    bool keeps;
  };
  // One name contains the letters that count, in the middle; the other does not. Both forms have
  // the field HJANG, so its presence alone is not what decides.
  for (const Case& c : {Case{"NHJBHAPX", true}, Case{"SITEFORM", false}}) {
    SCOPED_TRACE(c.form);
    auto fields = frame::sample::fields();
    fields << xb::Field{"HJANG", xb::FieldType::Character, 40};
    xb::Container::open(p.kdbf()).createTable(c.form, fields);
    {
      auto t = xb::Container::open(p.kdbf()).openTable(c.form);
      xb::Row r = t->blankRow();
      r.values[0] = QString("2026122601");
      // HJANG was added last, so its position is the number of fields less one. The old site name
      // in it shows whether the lookup wrote there.
      r.values[fields.size() - 1] = QString::fromUtf8("옛현장");
      t->append(r);
    }
    SampleForm f(*p.rt, c.form);
    frame::HeaderLookup* site = nullptr;
    f.extraBuild = [&](frame::BaseForm& form) {
      site = new frame::HeaderLookup(form, *frame::lookupSpec(QString::fromUtf8("현장명1")), &form);
    };
    ASSERT_TRUE(f.openForm());
    site->accept("0007");
    EXPECT_EQ(cur(f, "hjang"), QString::fromUtf8(c.keeps ? "서해현장" : "옛현장"));
    site->siteBox()->setText(QString::fromUtf8("동해현장"));
    site->siteAccepted();
    EXPECT_EQ(cur(f, "hjang"), QString::fromUtf8(c.keeps ? "동해현장" : "옛현장"));
    // The supplier list takes the new site name on both forms; just the document's copy depends on
    // the form's name. The plant is shared by the cases, so the second starts with the name the
    // first one left.
    EXPECT_EQ(namesOnDisk(p, "GORAE", "hyname"), QStringList{QString::fromUtf8("0007=동해현장")});
  }
}

TEST(HeaderLookup, SupplierListsOfConjilAndGcre2CarrySiteNamesOnceFilledAgain) {
  SamplePlant p;
  {
    xb::WorkArea& gorae = p.area(2);
    gorae.appendBlank();
    gorae.replace("code", "0001");
    gorae.replace("goname", QString::fromUtf8("한빛건설"));
    gorae.replace("hyname", QString::fromUtf8("서해현장"));
    ASSERT_TRUE(gorae.tableUpdate(false).ok);
  }
  struct Case {
    const char* form;
    int columnsAgain;
    bool siteShown;
  };
  // The third value is whether the user sees the added column. On GCRE2 the site names are in the
  // model but their column is hidden; on CONJIL it is shown; SAND never gets it.
  for (const Case& c : {Case{"CONJIL", 3, true}, Case{"GCRE2", 3, false}, Case{"SAND", 2, false}}) {
    frame::sample::createTable(p.data(), c.form);
    {
      auto t = xb::Container::open(p.kdbf()).openTable(c.form);
      xb::Row r = t->blankRow();
      r.values[0] = QString("2026122601");
      t->append(r);
    }
    SampleForm f(*p.rt, c.form);
    ASSERT_TRUE(f.openForm());
    auto* code = f.findChild<QComboBox*>(QString::fromUtf8("납품처번호"));
    auto* lookup = qobject_cast<frame::HeaderLookup*>(code->parentWidget());
    ASSERT_NE(lookup, nullptr);
    EXPECT_EQ(code->model()->columnCount(), 2) << c.form;  // as opened
    // A double click fills the list again, and that second filling is what brings the site names
    // in. As opened, all three forms have two columns.
    lookup->toggleOrder();
    ASSERT_EQ(code->model()->columnCount(), c.columnsAgain) << c.form;
    if (c.columnsAgain == 3) {
      EXPECT_EQ(code->model()->index(0, 2).data().toString(), QString::fromUtf8("서해현장")) << c.form;
      EXPECT_EQ(!qobject_cast<QTableView*>(code->view())->isColumnHidden(2), c.siteShown) << c.form;
    }
  }
}

namespace {
// A grading form that records the order of its redraws.
struct GradingForm : SampleForm {
  using SampleForm::SampleForm;
  // The redraws in the order they ran. The graph is recorded and not drawn, while the calculation
  // is passed on to the sample form, so that the move still recalculates.
  QStringList calls;
  void 골재그래프표시() override { calls << "graph"; }
  void 화면계산표시() override {
    calls << "calc";
    SampleForm::화면계산표시();
  }
};

// Follows Qt's focus chain from the first button found and returns the object names in tab order.
// The chain runs in a circle through all the window's widgets, so the inner loop passes over what
// does not belong to this bar. One round of as many steps as there are buttons ends the walk; an
// empty bar returns an empty list.
QStringList tabChain(QWidget* bar) {
  QStringList out;
  QList<QPushButton*> buttons = bar->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
  if (buttons.isEmpty()) return out;
  QWidget* w = buttons.first();
  for (int i = 0; i < buttons.size(); ++i, w = w->nextInFocusChain()) {
    while (!qobject_cast<QPushButton*>(w) || w->parent() != bar) w = w->nextInFocusChain();
    out << w->objectName();
  }
  return out;
}
}  // namespace

TEST(LibraryPreset, EarlierBarsOnTheSampleFormKeepTheirOrderAndCopyTheShownDocument) {
  // Both earlier libraries are expected to build the same bars, so one set of checks runs for
  // each.
  for (frame::Library lib : {frame::Library::A, frame::Library::B}) {
    SCOPED_TRACE(static_cast<int>(lib));
    SamplePlant p({{"2026122401", "첫째"}, {"2026122402", "둘째"}});
    SampleForm f(*p.rt);
    frame::ButtonBar* full = nullptr;
    frame::AnalysisBar* shortBar = nullptr;
    f.extraBuild = [&](frame::BaseForm& form) {
      full = new frame::ButtonBar(form, lib, &form);
      shortBar = new frame::AnalysisBar(form, lib, &form);
    };
    ASSERT_TRUE(f.openForm());
    EXPECT_EQ(tabChain(full),
              (QStringList{"작업", "결제", "Command1", "Command2", "Command3", "Command4", "종료", "인쇄", "정리"}));
    EXPECT_EQ(tabChain(shortBar), (QStringList{"Command1", "Command2", "Command3", "Command5", "종료", "정리", "작업"}));
    EXPECT_EQ(full->button("Command1")->text(), "|<-");
    EXPECT_TRUE(full->button("Command1")->icon().isNull());
    EXPECT_EQ(full->button("Command5"), nullptr);  // no 저장
    EXPECT_EQ(shortBar->button("Command4"), nullptr);

    // The last-document button of the short bar sits on Command5.
    frame::navigate(f, frame::Move::First);
    // In the short bar Command5 is the move to the last document, whereas in the current full bar
    // Command5 is the save button. The same name must not be taken for the same function.
    shortBar->button("Command5")->click();
    EXPECT_EQ(cur(f, "docuno"), "2026122402");
    // "입력" copies the document on screen, numbered by the frame's rule.
    frame::navigate(f, frame::Move::First);
    shortBar->button(QString::fromUtf8("작업"))->click();
    EXPECT_EQ(cur(f, "docuno"), "2026122601");
    EXPECT_EQ(cur(f, "nap"), QString::fromUtf8("첫째"));
  }
}

TEST(LibraryPreset, MovesRedrawTheGraphThenRecalculateOnGradingFormsOnly) {
  SamplePlant p;
  for (const char* name : {"GRADE25", "SAND"}) {
    frame::sample::createTable(p.data(), name);
    auto t = xb::Container::open(p.kdbf()).openTable(name);
    for (const char* n : {"2026122401", "2026122402"}) {
      xb::Row r = t->blankRow();
      r.values[0] = QString(n);
      t->append(r);
    }
  }
  for (const char* name : {"GRADE25", "SAND"}) {
    GradingForm f(*p.rt, name);
    frame::ButtonBar* bar = nullptr;
    f.extraBuild = [&](frame::BaseForm& form) { bar = new frame::ButtonBar(form, frame::Library::A, &form); };
    ASSERT_TRUE(f.openForm());
    // The list gets the preset and is set up again before the click, and the calls made so far are
    // dropped, so the record below starts with the move itself.
    f.recordList()->setLibrary(frame::Library::A);
    f.recordList()->setup();
    f.calls.clear();
    bar->button("Command1")->click();
    // Just the first two calls are compared: the graph has to be drawn before the calculation, and
    // further redraws may follow. On SAND the graph must not be asked for at all.
    if (QString(name) == "GRADE25")
      EXPECT_EQ(f.calls.mid(0, 2), (QStringList{"graph", "calc"}));
    else
      EXPECT_FALSE(f.calls.contains("graph"));
  }
}

TEST(LibraryPreset, EarlierRecordListCaptionColumnsMarksAndOrder) {
  SamplePlant p({{"2026122403", "B"}, {"2026122401", "C"}, {"2026122402", "A"}});
  for (frame::Library lib : {frame::Library::A, frame::Library::B}) {
    SCOPED_TRACE(static_cast<int>(lib));
    SampleForm f(*p.rt);
    ASSERT_TRUE(f.openForm());
    // The two presets share one plant; clearing the order lets each start in the order of entry.
    f.table().clearOrder();
    frame::RecordList* list = f.recordList();
    list->setLibrary(lib);
    list->setup();
    EXPECT_EQ(f.windowTitle(), "Quorlan");
    auto* m = list->listModel();
    ASSERT_EQ(m->columnCount(), 5);
    EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), QString::fromUtf8("로트번호"));
    // B's own 65 px would cut the ten figures of a number: the column takes their width.
    if (lib == frame::Library::B)
      EXPECT_GE(list->columnWidth(0), QFontMetrics(list->font()).horizontalAdvance(QStringLiteral("2026122403")) + 6);
    else
      EXPECT_EQ(list->columnWidth(0), 90);
    EXPECT_EQ(m->data(m->index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(192, 220, 192));

    const QString shown = cur(f, "docuno");
    list->headingClicked(1);  // supplier
    EXPECT_EQ(cur(f, "docuno"), shown);
    QStringList order;
    for (int r = 0; r < m->rowCount(); ++r) order << m->data(m->index(r, 0)).toString();
    // By supplier A, B, C, which is 02, 03, 01. The document on screen is compared before and
    // after, as reordering must not change it.
    EXPECT_EQ(order, (QStringList{"2026122402", "2026122403", "2026122401"}));
    list->headingClicked(2);  // 규격: the aggregate kind of the sample
    EXPECT_EQ(cur(f, "docuno"), shown);
    list->headingClicked(0);
    // Marked 2, then 3, then 1: 2 and 3 white, 1 yellow.
    EXPECT_EQ(m->data(m->index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(m->data(m->index(0, 2), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    // Headings keep a mark: the one clicked last has a yellow column and a red heading, the ones
    // clicked before it turn white, and columns never clicked have the basic green.
    EXPECT_EQ(m->data(m->index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 0));
    EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    order.clear();
    for (int r = 0; r < m->rowCount(); ++r) order << m->data(m->index(r, 0)).toString();
    EXPECT_EQ(order, (QStringList{"2026122401", "2026122402", "2026122403"}));
    // Headings 4 and 5 change nothing.
    list->headingClicked(3);
    EXPECT_EQ(m->data(m->index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 0));

    // A row change sets ddocuno and recalculates, and leaves the position alone.
    p.g.set(QString::fromUtf8("현레코드위치"), 99);
    const int before = f.recalcs;
    list->setCurrentIndex(m->index(2, 0));
    EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2026122403");
    EXPECT_GT(f.recalcs, before);
    EXPECT_EQ(p.g.number(QString::fromUtf8("현레코드위치")), 99);
  }
}

TEST(LibraryPreset, DateContainersOpenAtTodayShareOneFlagAndDateTheMakingTests) {
  SamplePlant p;
  {
    // The three dates are added behind the 17 sample fields, so CDATE is value 17 of a row, which
    // the check against the file uses.
    QList<xb::Field> fl = frame::sample::fields();
    fl << xb::Field{"CDATE", xb::FieldType::Date, 8} << xb::Field{"NDATE", xb::FieldType::Date, 8}
       << xb::Field{"NDATE1", xb::FieldType::Date, 8};
    xb::Container c = xb::Container::open(p.kdbf());
    c.createTable("DATES", fl);
    auto t = c.openTable("DATES");
    xb::Row r = t->blankRow();
    r.values[0] = QString("2026122401");
    t->append(r);
  }
  SampleForm f(*p.rt, "DATES");
  frame::CalendarDates* making = nullptr;
  frame::CalendarDates* received = nullptr;
  frame::DateBox *text1 = nullptr, *text2 = nullptr;
  f.extraBuild = [&](frame::BaseForm& form) {
    making = new frame::CalendarDates(form, *frame::dateContainerDef("제작일"), &form);
    received = new frame::CalendarDates(form, *frame::dateContainerDef("입고일자"), &form);
    text1 = new frame::DateBox(&form);
    // The container finds these two boxes on the form by their names and fills them from the date
    // picked.
    text1->setObjectName("Text1");
    text2 = new frame::DateBox(&form);
    text2->setObjectName("Text2");
  };
  ASSERT_TRUE(f.openForm());
  f.show();
  const int recalcs = f.recalcs;

  // First press: the calendar at today, the box untouched; second: closed.
  making->press(0);
  EXPECT_TRUE(making->open());
  EXPECT_TRUE(making->calendar(0)->isVisibleTo(&f));
  EXPECT_EQ(making->calendar(0)->selectedDate(), frame::today());
  making->press(0);
  EXPECT_FALSE(making->open());
  EXPECT_FALSE(making->calendar(0)->isVisibleTo(&f));

  struct Pick {
    QDate made, week, month;
  };
  // The two boxes get the days 7 and 28 days after the making day, the ages at which the tests
  // fall due. The first case crosses into the next month and the second into the next year, so
  // plain counting of days in the month would fail.
  for (const Pick& k : {Pick{{2026, 1, 25}, {2026, 2, 1}, {2026, 2, 22}}, Pick{{2026, 12, 20}, {2026, 12, 27}, {2027, 1, 17}}}) {
    making->press(0);
    making->pick(0, k.made);
    EXPECT_TRUE(making->open());  // a pick leaves the calendar open
    EXPECT_EQ(f.table().get("cdate").toDate(), k.made);
    EXPECT_EQ(text1->value(), k.week);
    EXPECT_EQ(text2->value(), k.month);
    // A double click is what closes the calendar after a pick; several days can be tried before
    // that.
    making->doubleClick(0);
    EXPECT_FALSE(making->open());
  }
  EXPECT_EQ(f.recalcs, recalcs);  // no recalculation
  // The day clicked is the person's entry: in the file at once.
  EXPECT_EQ(xb::Container::open(p.kdbf()).openTable("DATES")->read(1).values[17].toDate(), QDate(2026, 12, 20));

  // The shared flag: the second button while the first calendar is open
  // only clears the flag; pressed again it opens, and both stand open.
  received->press(0);
  received->press(1);
  EXPECT_FALSE(received->open());
  EXPECT_TRUE(received->calendar(0)->isVisibleTo(&f));
  EXPECT_FALSE(received->calendar(1)->isVisibleTo(&f));
  received->press(1);
  EXPECT_TRUE(received->calendar(0)->isVisibleTo(&f));
  EXPECT_TRUE(received->calendar(1)->isVisibleTo(&f));
  // The second calendar writes the second field. The last pick counts, and the first date must not
  // have changed with it.
  received->pick(1, QDate(2026, 3, 10));
  received->pick(1, QDate(2026, 3, 12));
  EXPECT_EQ(f.table().get("ndate1").toDate(), QDate(2026, 3, 12));
  EXPECT_NE(f.table().get("ndate").toDate(), QDate(2026, 3, 12));
}

// Differs from the current search in two ways: a button takes names that begin with its very
// syllable, and a press without a result leaves the document alone where the current one ends past
// the last row.
TEST(LibraryPreset, ConsonantSearchTakesTheExactSyllableAndKeepsTheDocumentWhenNoneBegins) {
  SamplePlant p(DocList{{"2026122401", QString::fromUtf8("강남건설"), 1}, {"2026122402", QString::fromUtf8("고려"), 2},
                        {"2026122403", QString::fromUtf8("가람"), 3}});
  for (frame::Library lib : {frame::Library::A, frame::Library::B}) {
    SampleForm f(*p.rt);
    frame::ConsonantSearch* find = nullptr;
    frame::SearchStrip* strip = nullptr;
    f.extraBuild = [&](frame::BaseForm& form) {
      find = new frame::ConsonantSearch(form, lib, &form);
      strip = new frame::SearchStrip(form, lib, &form);
    };
    ASSERT_TRUE(f.openForm());
    find->press(0);  // ㄱ: 가람, not 강남 nor 고려
    EXPECT_EQ(cur(f, "docuno"), "2026122403");
    find->press(13);  // ㅎ: nobody; the document stays
    EXPECT_EQ(cur(f, "docuno"), "2026122403");

    ui::ScriptedAnswers answers;
    strip->number()->setText("20261224");
    // Eight of ten figures were typed. Library B finds a document by the beginning of its number,
    // library A wants the number in full and tells that there is none.
    EXPECT_EQ(strip->numberLeft(), lib == frame::Library::B);
    if (lib == frame::Library::A) {
      ASSERT_EQ(answers.seen().size(), 1);
      EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8("해당 DATA가 없습니다!"));
      EXPECT_EQ(cur(f, "docuno"), "2026122403");  // kept, not past the end
      strip->number()->setText("2026122401");
      EXPECT_TRUE(strip->numberLeft());
      EXPECT_EQ(cur(f, "docuno"), "2026122401");
    }
  }
}

TEST(LibraryPreset, EarlierLookupsMatchByBeginningWriteWithoutRecalculatingAndRefuseAnUnknownSpec) {
  SamplePlant p;
  {
    QList<xb::Field> fl = frame::sample::fields();
    fl << xb::Field{"J_CODE", xb::FieldType::Character, 4};
    xb::Container c = xb::Container::open(p.kdbf());
    c.createTable("SPECS", fl);
    auto t = c.openTable("SPECS");
    xb::Row r = t->blankRow();
    r.values[0] = QString("2026122401");
    t->append(r);
  }
  seedList(p, 3, "name", {{"0001", "김철수"}, {"0002", "이영희"}, {"0019", "박민수"}});
  // The supplier's code has two figures on purpose, to show that the width of a new code follows
  // the list.
  seedList(p, 2, "goname", {{"12", "동해"}});
  frame::HeaderLookup* spec = nullptr;
  SampleForm f(*p.rt, "SPECS");
  f.extraBuild = [&](frame::BaseForm& form) {
    spec = new frame::HeaderLookup(form, *frame::lookupSpec("규격"), &form);
  };
  ASSERT_TRUE(f.openForm());
  f.show();
  frame::HeaderLookup* tester = lookup(f, "시험자");
  frame::HeaderLookup* supplier = lookup(f, "납품처");
  for (frame::HeaderLookup* l : {tester, supplier, spec}) l->setLibrary(frame::Library::A);
  // The supplier alone is switched over to B, so both presets are at work on one form.
  supplier->setLibrary(frame::Library::B);

  const int recalcs = f.recalcs;
  // "000" is the beginning of all three codes, and the first in code order is taken. The choice is
  // written to the document without a recalculation, as the unchanged count shows.
  EXPECT_TRUE(tester->acceptCode("000"));  // by its beginning: the first entry
  EXPECT_EQ(cur(f, "m_code"), "0001");
  EXPECT_EQ(cur(f, "man"), QString::fromUtf8("김철수"));
  EXPECT_EQ(f.recalcs, recalcs);
  // An empty code is accepted, so the focus may leave the box, but the earlier choice stays in the
  // document.
  EXPECT_TRUE(tester->acceptCode(""));  // an empty code chooses nothing
  EXPECT_EQ(cur(f, "m_code"), "0001");

  ui::ScriptedAnswers answers;
  // The kind's lookup returns false for a code that no entry begins with, and tells the user.
  EXPECT_FALSE(spec->acceptCode("77"));
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8("해당코드 번호가 없습니다!!!"));

  // New codes: A in four digits, B in the width of the last supplier code.
  tester->newCode();
  // The highest code 0019 gives 0020, and the supplier's 12 gives 13 and not 0013.
  EXPECT_EQ(namesOnDisk(p, "MAN", "name").last(), "0020=");
  supplier->newCode();
  EXPECT_EQ(namesOnDisk(p, "GORAE", "goname").last(), "13=");
}

TEST(LibraryPreset, ContainerBarsCopyTheLastDocumentAndAskForTheRelatedRows) {
  for (auto kind : {frame::ContainerBar::Kind::Pic, frame::ContainerBar::Kind::Nasa}) {
    SamplePlant p({{"2026122401", "첫째"}, {"2026122402", "마지막"}});
    SampleForm f(*p.rt);
    ASSERT_TRUE(f.openForm());
    QStringList asked;
    int prints = 0;
    auto* grid = new QTableView(&f);
    frame::TestContainerHost host;
    // The host is the bar's way to the container around it: where the table is, what to call for
    // the rows that belong to a new document, and how to print. Each call is recorded as table,
    // new number and previous number.
    host.table = [&f] { return &f.table(); };
    host.grid1 = grid;
    host.newRows = [&](const QString& t, const QString& n, const QString& prev) { asked << t + ":" + n + ":" + prev; };
    host.excelPrint = [&] { ++prints; };
    frame::ContainerBar bar(f, kind, host, &f);
    // The first document is shown, but the last one has to be copied. A bar that copied the shown
    // row would give the other supplier.
    frame::navigate(f, frame::Move::First);
    const QString number = bar.add();
    EXPECT_EQ(number, "2026122601");
    EXPECT_EQ(cur(f, "nap"), QString::fromUtf8("마지막"));  // the last, not the one shown
    EXPECT_TRUE(p.numbersOnDisk().contains("2026122601"));  // committed under the lock
    if (kind == frame::ContainerBar::Kind::Pic) {
      // The first kind asks for two related tables and gives no previous number. The second asks
      // for nine and names the last document, from which their rows can be copied.
      EXPECT_EQ(asked, (QStringList{"재료시험결과:2026122601:", "설계기준자료:2026122601:"}));
      EXPECT_EQ(bar.button("cmdPrint")->text(), QString());
    } else {
      ASSERT_EQ(asked.size(), 9);
      EXPECT_EQ(asked.first(), "재료시험결과:2026122601:2026122402");
      EXPECT_EQ(asked.last(), "확인배합산출결과:2026122601:2026122402");
      bar.button("Command2")->click();
      EXPECT_EQ(prints, 1);
    }
  }
}

TEST(LibraryPreset, RenumberingRefusesANumberOfTheSameValueAndCommitsANewOne) {
  SamplePlant p({{"2026122401", "A"}, {"2026122402", "B"}});
  auto f = openForm(p);
  ASSERT_EQ(cur(*f, "docuno"), "2026122402");
  // The shown document's own number is refused as well, and so is a number with blanks around it:
  // the comparison goes by value after trimming. Each refusal tells once and leaves the row
  // unchanged.
  for (const char* taken : {"2026122401", "2026122402", " 2026122401 "}) {
    ui::ScriptedAnswers answers;
    EXPECT_FALSE(frame::renumberShownDocument(*f, taken)) << taken;
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8("같은 서류 번호가 있습니다!"));
    EXPECT_EQ(cur(*f, "docuno"), "2026122402");  // still the shown one, unrenamed
  }
  EXPECT_TRUE(frame::renumberShownDocument(*f, "2026122409"));
  EXPECT_EQ(cur(*f, "docuno"), "2026122409");
  // The new number is in the file straight away, and the other document has kept its own.
  EXPECT_EQ(p.numbersOnDisk(), (QStringList{"2026122401", "2026122409"}));
}

// Snapshot A's containers on a form: each box on A's field, bp recalculating
// whenever it is left, a strength or a receiving date recalculating nothing.
TEST(LibraryPreset, SnapshotAContainersOnAForm) {
  SamplePlant p;
  auto fields = frame::sample::fields();
  fields << xb::Field{"NDATE", xb::FieldType::Date, 8} << xb::Field{"NDATE1", xb::FieldType::Date, 8}
         << xb::Field{"BP", xb::FieldType::Numeric, 1} << xb::Field{"CNO", xb::FieldType::Character, 4}
         << xb::Field{"S21", xb::FieldType::Numeric, 5, 1} << xb::Field{"S22", xb::FieldType::Numeric, 5, 1}
         << xb::Field{"S23", xb::FieldType::Numeric, 5, 1};
  xb::Container::open(p.kdbf()).createTable("ACONT", fields);
  {
    auto t = xb::Container::open(p.kdbf()).openTable("ACONT");
    xb::Row r = t->blankRow();
    r.values[0] = QStringLiteral("2026122401");
    t->append(r);
  }
  SampleForm f(*p.rt, "ACONT");
  QMap<QString, frame::FieldContainer*> c;
  f.extraBuild = [&](frame::BaseForm& form) {
    int y = 420;
    for (const char* cls : {"입고일자", "bp", "강도28", "차량번호", "슬럼프"}) {
      // Catches the message that comes when the library has no such class. It is made anew for
      // each class, so one message belongs to one class.
      ui::ScriptedAnswers missing;
      frame::FieldContainer* w = frame::makeLibraryContainer(form, frame::Library::A, QString::fromUtf8(cls), &form);
      if (!w) {
        // B has it, A does not: said, and nothing placed.
        EXPECT_EQ(missing.seen().size(), 1) << cls;
        continue;
      }
      w->setGeometry(20, y, 400, 26);
      y += 28;
      c.insert(QString::fromUtf8(cls), w);
    }
  };
  ASSERT_TRUE(f.openForm());
  f.show();
  QApplication::setActiveWindow(&f);
  // Five classes were asked for and four exist in this library.
  ASSERT_EQ(c.size(), 4);

  frame::DateBox* second = c["입고일자"]->date("입고일자2");
  ASSERT_NE(second, nullptr);
  frame::InputBox* truck = c["차량번호"]->input("차량번호");
  // The count is compared after a date and a strength have both been entered and left, so neither
  // of them may recalculate.
  const int before = f.recalcs;
  second->setValue(QDate(2026, 12, 20));
  second->setFocus(Qt::TabFocusReason);
  truck->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f.table().get("NDATE1").toDate(), QDate(2026, 12, 20));
  frame::InputBox* s282 = c["강도28"]->input("s282");
  s282->setFocus(Qt::TabFocusReason);
  {
    // Four digits are refused with a message when the box is left, the box as it was entered.
    ui::ScriptedAnswers told;
    QTest::keyClicks(s282, "1234");
    EXPECT_EQ(told.seen().size(), 0);
    truck->setFocus(Qt::TabFocusReason);
    // The field has five places with one decimal, which leaves three figures before the point;
    // 1234 is one too many. The next entry of 123 passes without a further message.
    EXPECT_EQ(told.seen().size(), 1);
    s282->setFocus(Qt::TabFocusReason);
    s282->selectAll();
    QTest::keyClicks(s282, "123");
    truck->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(told.seen().size(), 1);
  }
  EXPECT_EQ(f.table().get("S22").toDouble(), 123.0);
  EXPECT_EQ(f.recalcs, before);
  frame::InputBox* bp = c["bp"]->input("BP");
  bp->setFocus(Qt::TabFocusReason);
  truck->setFocus(Qt::TabFocusReason);
  bp->setFocus(Qt::TabFocusReason);
  truck->setFocus(Qt::TabFocusReason);
  // The bp box recalculates at each leaving, with nothing typed, so two leavings add two.
  EXPECT_EQ(f.recalcs, before + 2);
  // The form reaches the inputs by member name.
  EXPECT_EQ(f.box(QStringLiteral("s283")), c["강도28"]->input("s283"));
}

// The title strip by preset: the current one's picture link and "DATE :", the
// earlier ones' maker label and "DATE"; the day the form opened in Label3.
TEST(LibraryPreset, TitleStripPerPreset) {
  SamplePlant p;
  for (frame::Library lib : {frame::Library::Current, frame::Library::A, frame::Library::B}) {
    SCOPED_TRACE(int(lib));
    SampleForm f(*p.rt);
    frame::TitleStrip* strip = nullptr;
    f.extraBuild = [&](frame::BaseForm& form) { strip = new frame::TitleStrip(form, lib, &form, "서류상단제목1"); };
    ASSERT_TRUE(f.openForm());
    ASSERT_NE(strip, nullptr);
    // Gives a text of its own for a label that is missing, so that a missing label cannot be
    // mistaken for an empty one.
    auto text = [&](const char* name) {
      auto* l = strip->findChild<QLabel*>(QString::fromLatin1(name));
      return l ? l->text() : QStringLiteral("(none)");
    };
    const bool current = lib == frame::Library::Current;
    EXPECT_EQ(text("Label2"), current ? "DATE :" : "DATE");
    EXPECT_EQ(text("Label3"), QDate::currentDate().toString("yyyy.MM.dd"));
    EXPECT_EQ(text("Label54"), current ? "(none)" : "Quorlan");
    EXPECT_EQ(strip->findChild<QLabel*>("Image1") != nullptr, current);
    EXPECT_EQ(f.member("서류상단제목1"), strip);
  }
}

// The earlier libraries' number box: the last document when made, the
// current one's number on a click, a typed number renaming the document in
// the buffer, and a number another document has refused.
TEST(LibraryPreset, EarlierNumberBoxRenamesInTheBufferAndRefusesATakenNumber) {
  SamplePlant p({{"2026122401", "가"}, {"2026122402", "나"}, {"2026122403", "다"}});
  SampleForm f(*p.rt);
  frame::EarlierNumberField* field = nullptr;
  QLineEdit* elsewhere = nullptr;
  QString madeWith;
  f.extraBuild = [&](frame::BaseForm& form) {
    field = new frame::EarlierNumberField(form, &form, "서류번호2");
    field->setGeometry(20, 420, 300, 24);
    // Read inside the build step, directly after the box was made, so it shows what the box itself
    // set and not what the form's opening sets later.
    madeWith = p.g.text("ddocuno").trimmed();
    elsewhere = new QLineEdit(&form);
    elsewhere->setGeometry(20, 460, 100, 24);
  };
  ASSERT_TRUE(f.openForm());
  f.show();
  QApplication::setActiveWindow(&f);
  EXPECT_EQ(madeWith, "2026122403");
  EXPECT_EQ(field->box()->toolTip(), QString::fromUtf8("신규 입력은 입력단추를 눌려야만 가능 합니다!!."));

  // The table moves without the form being redrawn. The click on the box is then what fetches the
  // current row's number.
  f.table().goTop();
  QTest::mouseClick(field->box(), Qt::LeftButton);
  EXPECT_EQ(field->box()->text().trimmed(), "2026122401");
  field->box()->selectAll();
  QTest::keyClicks(field->box(), "2026122409");
  elsewhere->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f.table().get("docuno").toString().trimmed(), "2026122409");
  EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2026122409");
  // The rename is seen by the form and in ddocuno, while the file still has the three numbers as
  // they were.
  EXPECT_EQ(p.numbersOnDisk(), (QStringList{"2026122401", "2026122402", "2026122403"}));  // buffered

  ui::ScriptedAnswers answers;
  QTest::mouseClick(field->box(), Qt::LeftButton);
  field->box()->selectAll();
  QTest::keyClicks(field->box(), "2026122402");
  elsewhere->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8("같은 서류 번호가 있습니다!"));
  // After the refusal both field and box return to the renamed number in the buffer, not to the
  // one in the file.
  EXPECT_EQ(f.table().get("docuno").toString().trimmed(), "2026122409");
  EXPECT_EQ(field->box()->text().trimmed(), "2026122409");
}

// A double click on a code box: the current lookups reorder their list; in
// the earlier libraries only the checker, tester and site lists do, the
// supplier's flips R_마우스 and keeps code order.
TEST(LibraryPreset, DoubleClickReordersOnlyThePeopleListsInTheEarlierLibraries) {
  for (frame::Library lib : {frame::Library::Current, frame::Library::A, frame::Library::B}) {
    SCOPED_TRACE(int(lib));
    SamplePlant p(QList<Doc>{{"2026122401", "A"}});
    seedList(p, 3, "name", {{"0001", "하동수"}, {"0002", "강민호"}});
    seedList(p, 2, "goname", {{"0001", "한빛골재"}, {"0002", "가람레미콘"}});
    SampleForm f(*p.rt);
    ASSERT_TRUE(f.openForm());
    // The code in the first row of the list, which shows whether the list stands in code order or
    // in name order. In both lists 0002 has the name that sorts first.
    auto first = [](frame::HeaderLookup* l) { return l->codeBox()->model()->index(0, 0).data().toString(); };
    frame::HeaderLookup* tester = lookup(f, "시험자");
    frame::HeaderLookup* supplier = lookup(f, "납품처");
    tester->setLibrary(lib);
    supplier->setLibrary(lib);
    // After opening: code order, flag 1; the first double click keeps code order.
    tester->toggleOrder();
    EXPECT_EQ(p.g.number("R_마우스"), 0);
    tester->toggleOrder();
    EXPECT_EQ(first(tester), "0002");  // by name
    EXPECT_EQ(p.g.number("R_마우스"), 1);
    supplier->toggleOrder();
    supplier->toggleOrder();
    // The same two double clicks put the current supplier list in name order and leave the earlier
    // ones in code order.
    EXPECT_EQ(first(supplier), lib == frame::Library::Current ? "0002" : "0001");
    EXPECT_EQ(p.g.number("R_마우스"), 1);
    supplier->toggleOrder();
    EXPECT_EQ(p.g.number("R_마우스"), 0);
  }
}

// Del in an earlier people lookup's code box: the entry it last chose leaves
// the list on disk, the document keeps its code and name; the current lookup
// deletes nothing.
TEST(LibraryPreset, DelInAnEarlierLookupDeletesItsLastChosenEntry) {
  for (frame::Library lib : {frame::Library::Current, frame::Library::A, frame::Library::B}) {
    SCOPED_TRACE(int(lib));
    SamplePlant p(QList<Doc>{{"2026122401", "A"}});
    seedList(p, 3, "name", {{"0001", "하동수"}, {"0002", "강민호"}, {"0003", "이순신"}});
    SampleForm f(*p.rt);
    ASSERT_TRUE(f.openForm());
    f.show();
    QApplication::setActiveWindow(&f);
    ui::ScriptedAnswers quiet;
    frame::HeaderLookup* tester = lookup(f, "시험자");
    tester->setLibrary(lib);
    // The two presets choose by different calls. The entry chosen here is the one that Del is
    // expected to remove.
    if (lib == frame::Library::Current)
      tester->accept("0002");
    else
      ASSERT_TRUE(tester->acceptCode("0002"));
    EXPECT_EQ(cur(f, "m_code"), "0002");
    tester->codeBox()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tester->codeBox(), Qt::Key_Delete);
    const QStringList all{"0001=하동수", "0002=강민호", "0003=이순신"};
    if (lib == frame::Library::Current) {
      EXPECT_EQ(namesOnDisk(p, "MAN", "name"), all);
    } else {
      EXPECT_EQ(namesOnDisk(p, "MAN", "name"), (QStringList{"0001=하동수", "0003=이순신"}));
      EXPECT_EQ(tester->codeBox()->count(), 2);
      EXPECT_TRUE(tester->nameBox()->hasFocus());
      // Nothing chosen since: a second Del deletes nothing more.
      EXPECT_FALSE(tester->deleteEntry());
    }
    // The document has its own copy of code and name, so it stays complete after its entry has
    // left the list.
    EXPECT_EQ(cur(f, "m_code"), "0002");
    EXPECT_EQ(cur(f, "man"), QString::fromUtf8("강민호"));
    EXPECT_TRUE(quiet.seen().isEmpty());
  }
}

namespace {
// A document table with every field of the headers, three documents.
void makeTitleDocuments(SamplePlant& p) {
  // The sample fields and all that the two headers write to. Codes have 4 characters, names 20;
  // the three documents have a number and are otherwise blank.
  QList<xb::Field> fl = frame::sample::fields();
  for (const char* c : {"J_CODE", "C_CODE", "SA_CODE"}) fl << xb::Field{c, xb::FieldType::Character, 4};
  for (const char* c : {"CMAN", "SANJI", "LOT", "TNO"}) fl << xb::Field{c, xb::FieldType::Character, 20};
  for (const char* c : {"NDATE", "NDATE1", "CDATE"}) fl << xb::Field{c, xb::FieldType::Date, 8};
  xb::Container c = xb::Container::open(p.kdbf());
  c.createTable("TITLEDOC", fl);
  auto t = c.openTable("TITLEDOC");
  for (const char* n : {"2026122401", "2026122402", "2026122403"}) {
    xb::Row r = t->blankRow();
    r.values[0] = QString(n);
    t->append(r);
  }
}
// Gives the numbers of all records in the file, deleted ones included, unlike
// SamplePlant::numbersOnDisk().
QStringList titleNumbersOnDisk(SamplePlant& p) {
  auto t = xb::Container::open(p.kdbf()).openTable("TITLEDOC");
  QStringList out;
  for (int r = 1; r <= t->recordCount(); ++r) out << t->read(r).values[0].toString().trimmed();
  return out;
}
}  // namespace

// The earlier 규격 under TITLE1: Enter in its name box renames the kind on
// which JONG stands, Ins adds the next code with the box's text, Del removes
// that kind's code but never 0001; the current 규격 hands no key on.
TEST(LibraryPreset, EarlierKindNameBoxKeys) {
  for (frame::Library lib : {frame::Library::Current, frame::Library::A}) {
    SCOPED_TRACE(int(lib));
    SamplePlant p;
    makeTitleDocuments(p);
    seedList(p, 4, "name", {{"0001", "25mm 부순골재"}, {"0002", "잔골재"}});
    frame::HeaderLookup* spec = nullptr;
    SampleForm f(*p.rt, "TITLEDOC");
    f.extraBuild = [&](frame::BaseForm& form) {
      auto* title = new QWidget(&form);
      // The parent's name is what makes the keys work: the kind's name box acts on Enter, Ins and
      // Del when it stands in a header of this name.
      title->setObjectName("TITLE1");
      title->setGeometry(20, 420, 400, 30);
      spec = new frame::HeaderLookup(form, *frame::lookupSpec("규격"), title);
    };
    ASSERT_TRUE(f.openForm());
    f.show();
    QApplication::setActiveWindow(&f);
    // Taken before the preset is set, as the current lookup must keep its own tool tip.
    const QString currentTip = spec->codeBox()->toolTip();
    spec->setLibrary(lib);
    EXPECT_EQ(spec->codeBox()->toolTip(),
              lib == frame::Library::Current ? currentTip
                                             : QString::fromUtf8("여기에서 더블클릭을 할때마다 코드순 또는 가나다순 으로 표시 됩니다.!!!"));
    ui::ScriptedAnswers quiet;
    if (lib == frame::Library::Current)
      spec->accept("0002");
    else
      ASSERT_TRUE(spec->acceptCode("0002"));
    xb::WorkArea& jong = p.area(4);
    const bool earlier = lib != frame::Library::Current;
    if (earlier) { ASSERT_EQ(jong.get("code").toString().trimmed(), "0002"); }
    // Puts the list on the second kind for both presets. The keys act on the row on which the list
    // stands, so this decides what Enter renames.
    jong.go(2);
    frame::InputBox* name = spec->nameBox();
    name->setFocus(Qt::TabFocusReason);
    typedAsHeld(name, QString::fromUtf8("부순모래"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(jong.get("name").toString().trimmed(), earlier ? "부순모래" : "잔골재");
    QTest::keyClick(name, Qt::Key_Insert);
    // Ins adds one kind with the next code, 0003, and the text that is in the box, and leaves the
    // list on it. That is why the following Del removes the new kind and not the old one.
    EXPECT_EQ(jong.count(), earlier ? 3 : 2);
    if (earlier) {
      EXPECT_EQ(jong.get("code").toString().trimmed(), "0003");
      EXPECT_EQ(jong.get("name").toString().trimmed(), "부순모래");
      QTest::keyClick(name, Qt::Key_Delete);  // the new kind goes
      EXPECT_EQ(jong.count(), 2);
      jong.goTop();
      ASSERT_EQ(jong.get("code").toString().trimmed(), "0001");
      // Tried on the first kind directly: the key is taken, but code 0001 cannot be removed and
      // the count stays at 2.
      QTest::keyClick(name, Qt::Key_Delete);  // 0001 stays
      EXPECT_EQ(jong.count(), 2);
    }
    EXPECT_TRUE(quiet.seen().isEmpty());
  }
}

// Each library's lookup classes exist as frame lookups.
TEST(LibraryPreset, LookupClassesPerLibrary) {
  EXPECT_EQ(frame::libraryLookupClasses(frame::Library::A).size(), 6);
  EXPECT_EQ(frame::libraryLookupClasses(frame::Library::B).size(), 7);
  EXPECT_FALSE(frame::libraryLookupClasses(frame::Library::A).contains("현장명"));
  for (frame::Library lib : {frame::Library::Current, frame::Library::A, frame::Library::B})
    for (const QString& cls : frame::libraryLookupClasses(lib))
      EXPECT_NE(frame::lookupSpec(cls), nullptr) << cls.toStdString();
}


// Snapshot A's header: its members by name, the number box a search from its
// first click on (the number in full, none found keeps the document, no
// message), and the tester's double click flipping the flag only.
TEST(LibraryPreset, SnapshotATitleHeader) {
  SamplePlant p;
  makeTitleDocuments(p);
  auto onDisk = [&] { return titleNumbersOnDisk(p); };
  seedList(p, 3, "name", {{"0001", "하동수"}, {"0002", "강민호"}});
  seedList(p, 4, "name", {{"0001", "25mm 부순골재"}, {"0002", "잔골재"}});
  SampleForm f(*p.rt, "TITLEDOC");
  frame::EarlierTitle* title = nullptr;
  QLineEdit* elsewhere = nullptr;
  f.extraBuild = [&](frame::BaseForm& form) {
    title = new frame::EarlierTitle(form, &form);
    title->setGeometry(20, 400, 700, 200);
    elsewhere = new QLineEdit(&form);
    elsewhere->setGeometry(20, 620, 100, 24);
  };
  ASSERT_TRUE(f.openForm());
  f.show();
  QApplication::setActiveWindow(&f);
  for (const char* m : {"채취자", "채취장소", "시험일자", "입고일자1", "로트번호", "입고일자2", "채취일자", "납품처번호",
                        "시험자번호", "납품처", "시험자", "로트크기", "확인자", "채취자번호", "확인자번호", "채취장소번호",
                        "규격", "서류번호", "규격번호"})
    EXPECT_TRUE(title->memberNames().contains(QString::fromUtf8(m))) << m;
  EXPECT_EQ(f.member("TITLE1"), title);

  ui::ScriptedAnswers answers;
  frame::InputBox* number = title->number()->box();
  f.table().goBottom();
  QTest::mouseClick(number, Qt::LeftButton);
  // From the first click on the box is a search. The typed number then moves the form to that
  // document; in the plain earlier number box the same typing would rename the current one.
  EXPECT_TRUE(title->number()->searching());
  EXPECT_EQ(number->text(), "2026122403");
  number->selectAll();
  QTest::keyClicks(number, "2026122401");
  elsewhere->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(cur(f, "docuno"), "2026122401");
  EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2026122401");
  EXPECT_EQ(onDisk(), (QStringList{"2026122401", "2026122402", "2026122403"}));  // nothing renamed
  number->setFocus(Qt::TabFocusReason);
  number->selectAll();
  // Seven figures are the beginning of no complete number. The document stays and, unlike in the
  // search strip, no message comes.
  QTest::keyClicks(number, "2026129");  // not a number in full
  elsewhere->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(cur(f, "docuno"), "2026122401");
  EXPECT_EQ(p.g.text("ddocuno").trimmed(), "2026122401");
  EXPECT_TRUE(answers.seen().isEmpty());

  frame::HeaderLookup* tester = title->lookup("시험자");
  ASSERT_NE(tester, nullptr);
  const double flag = p.g.number("R_마우스");
  tester->toggleOrder();
  tester->toggleOrder();
  EXPECT_EQ(tester->codeBox()->model()->index(0, 0).data().toString(), "0001");  // code order kept
  // Two double clicks bring the flag back to where it was and the third changes it, while the list
  // stays in code order throughout.
  EXPECT_EQ(p.g.number("R_마우스"), flag);
  tester->toggleOrder();
  EXPECT_NE(p.g.number("R_마우스"), flag);

  // The 규격 lookup's name box is the kind's own name.
  frame::HeaderLookup* spec = title->lookup("규격");
  ASSERT_TRUE(spec->acceptCode("0002"));
  EXPECT_EQ(cur(f, "agg"), QString::fromUtf8("잔골재"));
  spec->nameBox()->setFocus(Qt::TabFocusReason);
  typedAsHeld(spec->nameBox(), QString::fromUtf8("부순모래"));
  elsewhere->setFocus(Qt::TabFocusReason);
  // The list is put on the second kind again before it is read, as leaving the box may have left
  // it on another row.
  p.area(4).go(2);
  EXPECT_EQ(p.area(4).get("name").toString().trimmed(), QString::fromUtf8("부순모래"));
}

// B's header panel: a choice recalculates, only the supplier's double click
// reorders, the dates open B's calendars, and the number box renumbers the
// shown document (refusing a number a document has) once clicked.
TEST(LibraryPreset, SnapshotBTitleHeader) {
  SamplePlant p;
  makeTitleDocuments(p);
  seedList(p, 3, "name", {{"0001", "하동수"}, {"0002", "강민호"}});
  seedList(p, 2, "goname", {{"0001", "한빛골재"}, {"0002", "가람레미콘"}});
  SampleForm f(*p.rt, "TITLEDOC");
  frame::EarlierTitle* title = nullptr;
  QLineEdit* elsewhere = nullptr;
  f.extraBuild = [&](frame::BaseForm& form) {
    title = new frame::EarlierTitle(form, frame::Library::B, &form);
    title->setGeometry(20, 380, 900, 260);
    elsewhere = new QLineEdit(&form);
    elsewhere->setGeometry(20, 660, 100, 24);
  };
  ASSERT_TRUE(f.openForm());
  f.show();
  QApplication::setActiveWindow(&f);
  ui::ScriptedAnswers answers;
  for (const char* m : {"d2", "D3", "D4", "DAY1", "Command1", "Command4", "Label9", "Label6", "Label12"})
    EXPECT_NE(title->findChild<QWidget*>(QString::fromLatin1(m)), nullptr) << m;

  frame::HeaderLookup* tester = title->lookup("시험자");
  const int before = f.recalcs;
  ASSERT_TRUE(tester->acceptCode("0002"));
  // In this header a choice recalculates exactly once; the earlier lookups on their own do not
  // recalculate at all.
  EXPECT_EQ(f.recalcs, before + 1);
  EXPECT_EQ(cur(f, "man"), QString::fromUtf8("강민호"));

  auto first = [](frame::HeaderLookup* l) { return l->codeBox()->model()->index(0, 0).data().toString(); };
  frame::HeaderLookup* supplier = title->lookup("납품처");
  tester->toggleOrder();
  tester->toggleOrder();
  EXPECT_EQ(first(tester), "0001");  // flag only
  supplier->toggleOrder();
  supplier->toggleOrder();
  EXPECT_EQ(first(supplier), "0002");  // by name

  // The calendars share one flag: a second button closes rather than opens.
  frame::CalendarDates* dates = title->dates();
  dates->press(0);
  EXPECT_TRUE(dates->calendar(0)->isVisible());
  // The first calendar is open, so the second button clears the shared flag and opens nothing.
  // Pressing it once more would open its calendar.
  dates->press(3);
  EXPECT_FALSE(dates->calendar(3)->isVisible());
  EXPECT_FALSE(dates->open());

  frame::InputBox* number = title->number()->box();
  f.table().goBottom();
  QTest::mouseClick(number, Qt::LeftButton);
  number->selectAll();
  QTest::keyClicks(number, "2026122409");
  elsewhere->setFocus(Qt::TabFocusReason);
  // This number box commits the rename at once, where the plain earlier one leaves it in the
  // buffer.
  EXPECT_EQ(titleNumbersOnDisk(p), (QStringList{"2026122401", "2026122402", "2026122409"}));
  EXPECT_EQ(cur(f, "docuno"), "2026122409");
  ASSERT_TRUE(answers.seen().isEmpty());
  number->setFocus(Qt::TabFocusReason);
  number->selectAll();
  QTest::keyClicks(number, "2026122401");
  elsewhere->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, QString::fromUtf8("같은 서류 번호가 있습니다!"));
  EXPECT_EQ(titleNumbersOnDisk(p), (QStringList{"2026122401", "2026122402", "2026122409"}));
  // The refused number belongs to another document, and the form goes there. The file is checked
  // before this line to show that no number was changed on the way.
  EXPECT_EQ(cur(f, "docuno"), "2026122401");  // then found by its beginning

  // Leaving a person's name box names the held person, the document too,
  // and recalculates.
  ASSERT_TRUE(tester->acceptCode("0001"));
  const int recalcs = f.recalcs;
  tester->nameBox()->setFocus(Qt::TabFocusReason);
  typedAsHeld(tester->nameBox(), QString::fromUtf8("하동민"));
  elsewhere->setFocus(Qt::TabFocusReason);
  // Leaving the name box gives one recalculation on top of those from the choice, which the count
  // was taken after.
  EXPECT_EQ(f.recalcs, recalcs + 1);
  EXPECT_EQ(cur(f, "man"), QString::fromUtf8("하동민"));
  p.area(3).go(1);
  EXPECT_EQ(p.area(3).get("name").toString().trimmed(), QString::fromUtf8("하동민"));
  // The rename is in the list's file when the box is left, whatever is
  // chosen next.
  EXPECT_EQ(namesOnDisk(p, "MAN", "name").first(), QString::fromUtf8("0001=하동민"));
  // The three people lookups use one list. A choice in another lookup moves that list, and a
  // rename still waiting in its buffer could be lost or land on another person; hence the check
  // after each choice.
  ASSERT_TRUE(title->lookup("채취자")->acceptCode("0002"));
  EXPECT_EQ(namesOnDisk(p, "MAN", "name").first(), QString::fromUtf8("0001=하동민"));
  ASSERT_TRUE(title->lookup("확인자")->acceptCode("0002"));
  EXPECT_EQ(namesOnDisk(p, "MAN", "name").first(), QString::fromUtf8("0001=하동민"));
}

// The earlier mix picker: "배합명", boxes without entry colours; a series
// accepted is written and recalculated.
TEST(LibraryPreset, EarlierMixPicker) {
  SamplePlant p(QList<Doc>{{"2026122401", "A"}});
  seedMixes(p);
  auto f = openForm(p);
  QApplication::setActiveWindow(f.get());
  frame::MixPicker* mix = f->findChild<frame::MixPicker*>(QString::fromUtf8("배합명"));
  ASSERT_NE(mix, nullptr);
  auto* caption = mix->findChild<QLabel*>("Label7");
  const QString current = caption->text();
  mix->setLibrary(frame::Library::B);
  EXPECT_NE(current, caption->text());
  EXPECT_EQ(caption->text(), QString::fromUtf8("배합명"));
  mix->code()->setFocus(Qt::TabFocusReason);
  // White with the focus on it: this preset does not colour a box on entry.
  EXPECT_EQ(mix->code()->palette().color(QPalette::Base), QColor(255, 255, 255));
  const int before = f->recalcs;
  mix->series()->setCurrentText("2");
  mix->seriesAccepted();
  EXPECT_EQ(cur(*f, "msx"), "2");
  // Accepting the series writes it and recalculates once. The code is not accepted again, so no
  // browse can open.
  EXPECT_EQ(f->recalcs, before + 1);
}

// The earlier name boxes: a person is named on Enter, the place when its box
// is left (and the document takes code and name), the supplier's box edits the
// supplier's own name; none recalculates or commits the document.
TEST(LibraryPreset, EarlierNameBoxes) {
  SamplePlant p;
  makeTitleDocuments(p);
  {
    auto t = xb::Container::open(p.kdbf()).openTable("TITLEDOC");
    xb::Row r = t->read(3);
    // Ties the third document to the second supplier by code alone and leaves its supplier name
    // blank. The name box can then show the list's name just by way of the code.
    r.values[t->fieldIndex("NAP_CODE")] = QString("0002");
    t->write(3, r);
  }
  seedList(p, 3, "name", {{"0001", "하동수"}, {"0002", "강민호"}});
  seedList(p, 2, "goname", {{"0001", "한빛골재"}, {"0002", "가람레미콘"}});
  seedList(p, 5, "name", {{"0001", "야적장"}, {"0002", "사일로"}});
  SampleForm f(*p.rt, "TITLEDOC");
  frame::HeaderLookup* place = nullptr;
  QLineEdit* elsewhere = nullptr;
  f.extraBuild = [&](frame::BaseForm& form) {
    place = new frame::HeaderLookup(form, *frame::lookupSpec("채취장소"), &form);
    place->setGeometry(20, 420, 400, 26);
    elsewhere = new QLineEdit(&form);
    elsewhere->setGeometry(20, 460, 100, 24);
  };
  ASSERT_TRUE(f.openForm());
  f.show();
  QApplication::setActiveWindow(&f);
  ui::ScriptedAnswers quiet;
  frame::HeaderLookup* tester = lookup(f, "시험자");
  frame::HeaderLookup* supplier = lookup(f, "납품처");
  f.table().goBottom();
  for (frame::HeaderLookup* l : {tester, supplier, place}) l->setLibrary(frame::Library::A);
  const int recalcs = f.recalcs;

  // The supplier's box shows the document's supplier and renames it.
  EXPECT_EQ(supplier->nameBox()->text().trimmed(), QString::fromUtf8("가람레미콘"));
  supplier->nameBox()->setFocus(Qt::TabFocusReason);
  typedAsHeld(supplier->nameBox(), QString::fromUtf8("가람산업"));
  elsewhere->setFocus(Qt::TabFocusReason);
  // The list is put on the supplier's row before reading, so the check does not depend on where
  // the lookup left it.
  p.area(2).go(2);
  EXPECT_EQ(p.area(2).get("goname").toString().trimmed(), QString::fromUtf8("가람산업"));
  EXPECT_EQ(cur(f, "nap"), "");  // the document's NAP only on a choice

  // A person: typed into the document, named in the list on Enter.
  ASSERT_TRUE(tester->acceptCode("0002"));
  tester->nameBox()->setFocus(Qt::TabFocusReason);
  typedAsHeld(tester->nameBox(), QString::fromUtf8("강민수"));
  // Enter is the key that names the person in the list; the document gets the typed name as well.
  QTest::keyClick(tester->nameBox(), Qt::Key_Return);
  elsewhere->setFocus(Qt::TabFocusReason);
  p.area(3).go(2);
  EXPECT_EQ(p.area(3).get("name").toString().trimmed(), QString::fromUtf8("강민수"));
  EXPECT_EQ(cur(f, "man"), QString::fromUtf8("강민수"));

  // The place: leaving its name box renames it and ties the document to it.
  ASSERT_TRUE(place->acceptCode("0001"));
  // The code is emptied in the document while the lookup still has its choice, so finding 0001
  // there again proves that leaving the name box wrote both code and name.
  f.table().replace("sa_code", QString());
  place->nameBox()->setFocus(Qt::TabFocusReason);
  typedAsHeld(place->nameBox(), QString::fromUtf8("골재야적장"));
  elsewhere->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(cur(f, "sa_code"), "0001");
  EXPECT_EQ(cur(f, "sanji"), QString::fromUtf8("골재야적장"));

  EXPECT_EQ(f.recalcs, recalcs);
  EXPECT_TRUE(quiet.seen().isEmpty());
  for (const ui::Message& m : quiet.seen()) ADD_FAILURE() << m.text.toStdString();
}

// New codes in the earlier lookups go by the list, not the library: the
// supplier's in the width of its last code, the people's in four digits.
TEST(LibraryPreset, EarlierNewCodesByList) {
  for (frame::Library lib : {frame::Library::A, frame::Library::B}) {
    SCOPED_TRACE(int(lib));
    SamplePlant p(QList<Doc>{{"2026122401", "A"}});
    // The person's code has two figures, and the new one still comes out with four: 19 gives 0020.
    // The supplier's 12 gives 13. Both libraries have to agree on this.
    seedList(p, 3, "name", {{"19", "하동수"}});
    seedList(p, 2, "goname", {{"12", "동해"}});
    SampleForm f(*p.rt);
    ASSERT_TRUE(f.openForm());
    frame::HeaderLookup* tester = lookup(f, "시험자");
    frame::HeaderLookup* supplier = lookup(f, "납품처");
    tester->setLibrary(lib);
    supplier->setLibrary(lib);
    tester->newCode();
    EXPECT_EQ(namesOnDisk(p, "MAN", "name").last(), "0020=");
    supplier->newCode();
    EXPECT_EQ(namesOnDisk(p, "GORAE", "goname").last(), "13=");
  }
}

// The base form per preset: the earlier ones are "Form1" until the hosting
// form names itself, hold an empty borderless Container1, and B's shows in
// its normal state; the current base form is left as it is.
TEST(LibraryPreset, BaseFormPerPreset) {
  struct Case {
    frame::Library lib;
    const char* unnamed;  // the caption of a form that gives none
    bool container1, normal;
  };
  const Case cases[] = {{frame::Library::Current, "", false, false},
                        {frame::Library::A, "Form1", true, false},
                        {frame::Library::B, "Form1", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.lib));
    SamplePlant p(QList<Doc>{{"2026122401", "A"}});
    // A form without a caption and without being opened. It is maximised first, so the preset that
    // wants the normal state has something to undo.
    frame::BaseForm bare(*p.rt, "BARE", QString());
    bare.setWindowState(Qt::WindowMaximized);
    frame::applyLibraryForm(bare, c.lib);
    EXPECT_EQ(bare.windowTitle(), QString::fromUtf8(c.unnamed));
    EXPECT_EQ(bare.windowState() == Qt::WindowMaximized, !c.normal);

    // On the sample form: its own caption stays; the form opens and runs.
    SampleForm f(*p.rt);
    frame::applyLibraryForm(f, c.lib);
    // Applied twice, the preset must still leave one container on the form; a second one would
    // take the same member name.
    frame::applyLibraryForm(f, c.lib);  // once is enough: still one Container1
    ASSERT_TRUE(f.openForm());
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("시료 질량 감소 시험"));
    EXPECT_TRUE(f.isModal());
    // Direct children alone are searched, so a container of the same name inside another control
    // is not counted.
    const QList<QFrame*> own = f.findChildren<QFrame*>("Container1", Qt::FindDirectChildrenOnly);
    ASSERT_EQ(int(own.size()), c.container1 ? 1 : 0);
    if (c.container1) {
      QFrame* container = own.first();
      EXPECT_EQ(f.member("Container1"), container);
      EXPECT_EQ(container->frameShape(), QFrame::NoFrame);
      EXPECT_TRUE(container->findChildren<QWidget*>().isEmpty());
    }
    EXPECT_EQ(cur(f, "docuno"), "2026122401");
  }
}

// B's 현장명 on its own: the suppliers by code and name (no sites), Hangul in
// the name box, which edits the supplier's own name; Ins and the other keys
// of the code box do nothing (the focus stays), a right click makes the next
// code in the width of the last. The current 현장명 adds on Ins.
TEST(LibraryPreset, SnapshotBSiteLookup) {
  struct Case {
    frame::Library lib;
    QStringList afterIns;
    int columns;
  };
  // The current lookup answers Ins with the code 0013, in four figures, though the list has two; B
  // ignores the key. The column counts differ because the current list shows the sites as a third
  // column.
  const Case cases[] = {
      {frame::Library::Current, {QString::fromUtf8("12=동해"), "0013="}, 3},
      {frame::Library::B, {QString::fromUtf8("12=동해")}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.lib));
    SamplePlant p(QList<Doc>{{"2026122401", "A"}});
    seedList(p, 2, "goname", {{"12", "동해"}});
    SampleForm f(*p.rt);
    frame::HeaderLookup* site = nullptr;
    f.extraBuild = [&](frame::BaseForm& form) {
      site = new frame::HeaderLookup(form, *frame::lookupSpec(QString::fromUtf8("현장명")), &form, "현장명2");
      site->setGeometry(20, 420, 400, 24);
    };
    ASSERT_TRUE(f.openForm());
    site->setLibrary(c.lib);
    f.show();
    QApplication::setActiveWindow(&f);
    EXPECT_TRUE(site->nameBox()->korean());
    EXPECT_EQ(site->codeBox()->model()->columnCount(), c.columns);

    // Key presses go to the edit field inside the code box, which is where a person's typing
    // arrives.
    site->codeBox()->lineEdit()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(site->codeBox()->lineEdit(), Qt::Key_Insert);
    EXPECT_EQ(namesOnDisk(p, "GORAE", "goname"), c.afterIns);
    if (c.lib != frame::Library::B) continue;
    QTest::keyClick(site->codeBox()->lineEdit(), Qt::Key_Delete);
    EXPECT_TRUE(site->codeBox()->lineEdit()->hasFocus());
    EXPECT_EQ(namesOnDisk(p, "GORAE", "goname"), c.afterIns);

    QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(2, 2), site->codeBox()->mapToGlobal(QPoint(2, 2)));
    // The menu request is sent straight to the code box as an event. It makes the code 13, in the
    // width of the last one, where the Ins key above made none.
    QApplication::sendEvent(site->codeBox(), &right);
    EXPECT_EQ(namesOnDisk(p, "GORAE", "goname"), (QStringList{QString::fromUtf8("12=동해"), "13="}));

    // The name box shows and edits the chosen supplier's own name.
    ASSERT_TRUE(site->acceptCode("12"));
    EXPECT_EQ(cur(f, "nap_code"), "12");
    EXPECT_EQ(site->nameBox()->text().trimmed(), QString::fromUtf8("동해"));
  }
}

// B's header lists the suppliers by name when it is made; a choice lists
// them by code again.
TEST(LibraryPreset, SnapshotBHeaderListsSuppliersByNameAtFirst) {
  for (frame::Library lib : {frame::Library::A, frame::Library::B}) {
    SCOPED_TRACE(int(lib));
    SamplePlant p;
    makeTitleDocuments(p);
    // The names sort as 0002, 0003, 0001, so the first list is clearly in name order under B and
    // in code order under A.
    seedList(p, 2, "goname", {{"0001", "한빛골재"}, {"0002", "가람레미콘"}, {"0003", "나래건설"}});
    SampleForm f(*p.rt, "TITLEDOC");
    frame::EarlierTitle* title = nullptr;
    f.extraBuild = [&](frame::BaseForm& form) { title = new frame::EarlierTitle(form, lib, &form); };
    ASSERT_TRUE(f.openForm());
    frame::HeaderLookup* supplier = title->lookup("납품처");
    const bool b = lib == frame::Library::B;
    EXPECT_EQ(supplier->listedCodes(), b ? QStringList({"0002", "0003", "0001"}) : QStringList({"0001", "0002", "0003"}));
    ASSERT_TRUE(supplier->acceptCode("0003"));
    // After the choice both presets list by code; for B that is a change, for A it stays as it
    // was.
    EXPECT_EQ(supplier->listedCodes(), QStringList({"0001", "0002", "0003"}));
    EXPECT_EQ(cur(f, "nap"), QString::fromUtf8("나래건설"));
  }
}

// A right click on the kind's code box makes a blank kind and waits for its
// name: the document's bytes stay as they were and the kinds' list stays on
// its row (the limits shown are still the document's kind's) while the focus
// passes to the name box. A name left as it was shown (empty) or emptied makes
// no kind; a typed name gives the document the new code and that name.
TEST(HeaderLookup, ARightClickTouchesTheDocumentOnlyWhenANameIsAccepted) {
  struct Case {
    const char* what;
    const char* typed;  // nullptr: the name box left untouched
    const char* code;   // the document's afterwards
    const char* agg;
  } cases[] = {{"untouched", nullptr, "0002", "잔골재 부순모래"},
               {"emptied", "", "0002", "잔골재 부순모래"},
               {"named", "부순모래", "0003", "부순모래"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SamplePlant p;
    {
      QList<xb::Field> fl = frame::sample::fields();
      fl << xb::Field{"J_CODE", xb::FieldType::Character, 4};
      xb::Container box = xb::Container::open(p.kdbf());
      box.createTable("SPECS", fl);
      auto t = box.openTable("SPECS");
      xb::Row r = t->blankRow();
      r.values[t->fieldIndex("DOCUNO")] = QString("2026122401");
      // The document stands on the second kind, with the name stored beside the code, so there is
      // something to lose if the right click wrote to it too early.
      r.values[t->fieldIndex("J_CODE")] = QString("0002");
      r.values[t->fieldIndex("AGG")] = QString::fromUtf8("잔골재 부순모래");
      t->append(r);
    }
    seedList(p, 4, "name", {{"0001", QString::fromUtf8("25mm 부순골재")}, {"0002", QString::fromUtf8("잔골재 부순모래")}});
    frame::HeaderLookup* spec = nullptr;
    QLineEdit* away = nullptr;
    SampleForm f(*p.rt, "SPECS");
    f.extraBuild = [&](frame::BaseForm& form) {
      spec = new frame::HeaderLookup(form, *frame::lookupSpec("규격"), &form);
      spec->setGeometry(20, 420, 400, 26);
      away = new QLineEdit(&form);
      away->setGeometry(20, 460, 100, 24);
    };
    ASSERT_TRUE(f.openForm());
    f.show();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    const QString file = xb::Container::open(p.kdbf()).tablePath("SPECS");
    // The whole table file is compared, so a rewrite of any field, even one the test does not
    // name, is noticed.
    auto bytes = [&file] {
      QFile in(file);
      return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    // Taken after the form has opened and its events are handled; what opening itself writes is
    // not counted against the right click.
    const QByteArray before = bytes();
    ASSERT_FALSE(before.isEmpty());
    xb::WorkArea& jong = p.area(4);
    // Puts the kinds on the document's entry. Making the blank kind adds a row to the same list,
    // and the list must come back to this one.
    jong.go(2);
    ui::ScriptedAnswers quiet;

    // A right click as the window system delivers it: the press, the menu request, the release.
    QLineEdit* codeEdit = spec->codeBox()->lineEdit();
    QTest::mousePress(codeEdit, Qt::RightButton, {}, QPoint(4, 4));
    QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(4, 4), codeEdit->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(codeEdit, &right);
    QTest::mouseRelease(codeEdit, Qt::RightButton, {}, QPoint(4, 4));
    QApplication::processEvents();
    ASSERT_TRUE(namesOnDisk(p, "JONG", "name").contains("0003=")) << "the blank kind";
    EXPECT_TRUE(spec->nameBox()->hasFocus());
    EXPECT_EQ(jong.recno(), 2) << "the limits stay the document's kind's";
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(cur(f, "j_code"), "0002");

    // Without a typed text the box is left as it was shown. Otherwise it is emptied first, and a
    // text follows unless the case is the empty one. So "untouched" and "emptied" reach the same
    // end in two ways.
    if (c.typed) {
      spec->nameBox()->selectAll();
      QTest::keyClick(spec->nameBox(), Qt::Key_Delete);
      if (*c.typed) typedAsHeld(spec->nameBox(), QString::fromUtf8(c.typed));
    }
    away->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(cur(f, "j_code"), c.code);
    EXPECT_EQ(cur(f, "agg"), QString::fromUtf8(c.agg));
    const QStringList kinds = namesOnDisk(p, "JONG", "name");
    if (QString(c.code) == "0002") {
      EXPECT_EQ(bytes(), before);
      // A 0003 without a name may still be in the list here; one with a name may not. The blank
      // entry goes at the next opening, so the form is closed and a second one made to look for
      // it.
      EXPECT_EQ(kinds.filter(QRegularExpression("^0003=.+")), QStringList());
      f.reject();
      SampleForm again(*p.rt, "SPECS");
      frame::HeaderLookup* reopened = nullptr;
      again.extraBuild = [&](frame::BaseForm& form) {
        reopened = new frame::HeaderLookup(form, *frame::lookupSpec("규격"), &form);
      };
      ASSERT_TRUE(again.openForm());
      EXPECT_FALSE(reopened->listedCodes().contains("0003"));
    } else {
      EXPECT_TRUE(kinds.contains(QString::fromUtf8("0003=부순모래")));
      auto t = xb::Container::open(p.kdbf()).openTable("SPECS");
      // The accepted name makes the document take the new code, and it is in the file without a
      // separate save.
      EXPECT_EQ(t->read(1).values[t->fieldIndex("J_CODE")].toString().trimmed(), "0003");
    }
    EXPECT_TRUE(quiet.seen().isEmpty());
  }
}
