/*
 * Drives prt_docu end to end and checks the PDFs, working layouts and print rows it leaves. A test
 * fills a plant, starts it, registers a form with form_load, puts the document range into the
 * publics SS_DOCU and LL_DOCU and calls prt_docu, which calls back the form's 화면계산표시. The CUNIT
 * tests print straight from the document's row in area 1, while DONG and RCHK print from rows
 * built in a cursor in area 7. Tables must exist before start(), and that cursor must be in area 7
 * before the run.
 */
#include "shell/printer.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include "platform/report/frame.h"
#include "platform/report/layout.h"
#include "platform/ui/messages.h"
#include "shell/dataservices.h"
#include "shell/formhost.h"
#include "shell/test_plant.h"

using shell::testing::Plant;
using xb::FieldType;

namespace {

// A one-row-per-document form whose recalculation doubles VAL into a public.
class CountingForm : public QDialog, public shell::FormHost {
 public:
  // The public is declared here so that the layout's STR(결과,6,1) has a variable to read. The
  // object name matches the name given to addForm and the layout's file name.
  explicit CountingForm(shell::Runtime& rt) : rt_(rt) {
    setObjectName("CUNIT");
    rt_.g().declare(QString::fromUtf8("결과"), 0.0);
  }
  // Works on whatever record area 1 stands on, so numbers shows, in order, which documents
  // prt_docu had moved to when it called.
  void 화면계산표시() override {
    ++calls;
    xb::WorkArea& wa = *rt_.session().area(1);
    numbers << wa.get("DOCUNO").toString().trimmed();
    rt_.g().set(QString::fromUtf8("결과"), wa.get("VAL").toDouble() * 2);
    shell::s_save(rt_);
  }
  void refreshForm() override { ++refreshes; }
  int calls = 0, refreshes = 0;
  QStringList numbers;

 private:
  shell::Runtime& rt_;
};

// A started plant with four one-row documents, a saved layout and the publics of a plain one-copy
// run; a test then changes just the publics it is about. The quiet member lives as long as the
// plant and takes the message boxes meanwhile.
struct PrintPlant : Plant {
  ui::ScriptedAnswers quiet;
  std::unique_ptr<CountingForm> form;
  QString layout;

  PrintPlant() {
    addForm("CUNIT", {{"2026122401"}, {"2026122501"}, {"2026122601"}, {"2026122701"}});
    start();
    form = std::make_unique<CountingForm>(*rt);
    shell::form_load(*rt, form.get());
    rt->session().select(1);
    // VAL becomes 10.5, 21.0, 31.5 and 42.0 for records 1 to 4, so a printed number tells which
    // document it came from.
    for (int r = 1; r <= 4; ++r) {
      area(1).go(r);
      area(1).replace("VAL", 10.5 * r);
    }
    shell::s_save(*rt);
    // Record 2 counts as the document on screen before printing; the first test expects the run to
    // come back to it.
    area(1).go(2);
    report::FrameGeometry geo;
    report::Layout l = report::documentFrame({QString::fromUtf8("시험 성적서")}, &geo);
    // A fixed label, the stored VAL and the recalculated public, so that a PDF can show which of
    // the three were printed.
    l.items << report::textItem(QString::fromUtf8("측정값"), geo.detailTop + 1000, geo.left, 8000, 2500)
            << report::fieldItem("STR(VAL,6,1)", geo.detailTop + 1000, geo.left + 9000, 8000, 2500)
            << report::fieldItem(QString::fromUtf8("STR(결과,6,1)"), geo.detailTop + 4000, geo.left + 9000, 8000, 2500);
    QDir().mkpath(ws() + "/PRINT");
    layout = ws() + "/PRINT/CUNIT.json";
    l.save(layout);
    g.set(QString::fromUtf8("인쇄양식"), 1);
    g.set("PRT_JONG", 1);
    g.set("P_COPY", 1);
    g.set(QString::fromUtf8("빈양식인쇄매수"), 0);
    g.set("TOP_MARGIN", 0);
    g.set("HOR_MARGIN", 0);
    shell::gul(*rt);
    rt->session().select(1);
  }

};

}  // namespace

// The range covers records 2 and 3 of four. One recalculation is expected for each of them, in
// document order, and none for the others.
TEST(DocumentPrinter, EachDocumentRecalculatedThenPrinted) {
  PrintPlant p;
  p.g.set("SS_DOCU", "2026122501");
  p.g.set("LL_DOCU", "2026122601");
  const QString pdf = p.dir.filePath("out.pdf");
  const auto out = shell::prt_docu(*p.rt, shell::PrintTarget::Pdf, pdf);
  EXPECT_EQ(out.documents, 2);
  EXPECT_EQ(p.form->calls, 2);
  EXPECT_EQ(p.form->numbers, (QStringList{"2026122501", "2026122601"}));
  const QString text = shell::testing::pdfText(pdf);
  EXPECT_TRUE(text.contains("2026122501")) << text.toStdString();
  EXPECT_TRUE(text.contains("2026122601"));
  EXPECT_FALSE(text.contains("2026122401"));
  EXPECT_TRUE(text.contains("42.0"));  // 21.0 doubled by the recalculation
  // Record 3 holds 31.5, which the form doubles.
  EXPECT_TRUE(text.contains("63.0"));
  EXPECT_TRUE(text.contains(QString::fromUtf8("담당")));  // approval title
  // Back on the document shown before, redrawn.
  EXPECT_EQ(p.area(1).recno(), 2);
  // The number of record 2 is also the start of the range, so the recno check above is what pins
  // the position; this one pins the public.
  EXPECT_EQ(p.g.text("ddocuno"), "2026122501");
  EXPECT_EQ(p.form->refreshes, 1);
}

// The installed layout is read as bytes before the run and compared afterwards, while the offsets
// are looked for in PRT_DOCU.json, the copy the run prints from. P_COPY and the blank count are
// both 2, yet 2 pages are expected and not 4, so the two counts do not multiply.
TEST(DocumentPrinter, OffsetsAndBlankFormsEditTheWorkingCopyOnly) {
  PrintPlant p;
  const QByteArray installed = [&] {
    QFile f(p.layout);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  p.g.set("SS_DOCU", "2026122501");
  p.g.set("LL_DOCU", "2026122501");
  p.g.set("TOP_MARGIN", 8000);
  p.g.set(QString::fromUtf8("빈양식인쇄매수"), 2);
  p.g.set("P_COPY", 2);
  const QString pdf = p.dir.filePath("blank.pdf");
  const auto out = shell::prt_docu(*p.rt, shell::PrintTarget::Pdf, pdf);
  EXPECT_EQ(out.pages, 2);  // two blank copies
  QFile f(p.layout);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), installed);
  const report::Layout work = report::Layout::load(p.ws() + "/PRINT/PRT_DOCU.json");
  const report::Layout orig = report::Layout::load(p.layout);
  // The loop pairs the items of the two layouts by index, so a different count has to stop the
  // test here.
  ASSERT_EQ(work.items.size(), orig.items.size());
  for (int i = 0; i < work.items.size(); ++i) {
    const auto &w = work.items[i], &o = orig.items[i];
    // The page header gives up 8000 of its height and everything else moves up by 8000, which
    // keeps the distances between the other items unchanged.
    if (o.objtype == report::objtype::Band && o.objcode == report::band::PageHeader)
      EXPECT_EQ(w.height, o.height - 8000);
    else
      EXPECT_EQ(w.vpos, o.vpos - 8000);
    // On a blank form the expression of a data field is replaced, so the row's 21.0 cannot reach
    // the page.
    if (o.objtype == report::objtype::Field && o.expr.startsWith("STR(VAL")) { EXPECT_EQ(w.expr, "GONG_PRT"); }
  }
  const QString text = shell::testing::pdfText(pdf);
  EXPECT_FALSE(text.contains("21.0"));
  EXPECT_TRUE(text.contains(QString::fromUtf8("측정값")));  // fixed texts print as usual
}

TEST(DocumentPrinter, RangeThatReachesNoDocumentIsTold) {
  PrintPlant p;
  p.g.set("SS_DOCU", "2025010101");
  p.g.set("LL_DOCU", "2025010199");
  // Made after the plant's own quiet, this is the object expected to receive the message. Exactly
  // one message must come, with no recalculation and no PDF file.
  ui::ScriptedAnswers answers;
  const auto out = shell::prt_docu(*p.rt, shell::PrintTarget::Pdf, p.dir.filePath("none.pdf"));
  EXPECT_EQ(out.documents, 0);
  EXPECT_EQ(p.form->calls, 0);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(answers.seen()[0].text.contains(QString::fromUtf8("인쇄할 서류가 없습니다")));
  EXPECT_FALSE(QFile::exists(p.dir.filePath("none.pdf")));
}

// Blanks fill the last page up. RCHK has 13 rows to a page, so 14 rows need 12 more to make 26,
// and 13 need none. No rows at all still give one full page: 5 blanks for DONG, 20 for WSACHK. The
// format matters too: three STREP rows take 4 blanks in format 1 and none in format 2.
TEST(DocumentPrinter, PrintRowsPadToWholePages) {
  struct Case {
    const char* form;
    int format, n, blanks;
  } cases[] = {
      {"RCHK", 1, 14, 12}, {"RCHK", 1, 13, 0}, {"WCON", 1, 1, 1}, {"WCON", 1, 2, 0},
      {"STREP", 1, 3, 4},  {"STREP", 2, 3, 0}, {"DONG", 1, 0, 5}, {"WSACHK", 1, 0, 20},
      {"GANG", 1, 15, 13}, {"RCHK3", 1, 3, 0}, {"RCHK3", 1, 0, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shell::paddingRows(c.n, shell::rowsPerPage(c.form, c.format)), c.blanks) << c.form << " " << c.n;
}

namespace {

// The print run's publics, and a one-field layout for FORM in the
// workstation's PRINT folder (what the print dialog would leave).
void preparePrint(Plant& p, const QString& form, const QString& title, const QString& expr) {
  QDir().mkpath(p.ws() + "/PRINT");
  report::FrameGeometry geo;
  report::Layout l = report::documentFrame({title}, &geo);
  l.items << report::fieldItem(expr, geo.detailTop, geo.left, 20000, 2500);
  l.save(p.ws() + "/PRINT/" + form + ".json");
  p.g.set(QString::fromUtf8("인쇄양식"), 1);
  p.g.set("PRT_JONG", 2);
  p.g.set("P_COPY", 1);
  p.g.set(QString::fromUtf8("빈양식인쇄매수"), 0);
  p.g.set("TOP_MARGIN", 0);
  p.g.set("HOR_MARGIN", 0);
}

// DONG prints several rows per document from its print-row table in area 7.
class DongForm : public QDialog, public shell::FormHost {
 public:
  explicit DongForm(shell::Runtime& rt) : rt_(rt) { setObjectName("DONG"); }
  // Saves without calculating anything, so the verdicts the test finds must come from the print
  // run itself.
  void 화면계산표시() override { shell::s_save(rt_); }

 private:
  shell::Runtime& rt_;
};

}  // namespace

TEST(DocumentPrinter, DongVerdictsCompareWholeWordsAndPadTheRows) {
  Plant p;
  const QList<xb::Field> fields{{"DOCUNO", FieldType::Character, 10}, {"KIND", FieldType::Character, 10},
                                {"S_PA", FieldType::Character, 6},    {"J_PA", FieldType::Character, 6},
                                {"CNTNUM", FieldType::Numeric, 3}};
  {
    // The data folder's own DONG, made again with the fields of this test.
    xb::Container c = xb::Container::open(p.kdbf());
    // The old file is removed before the table is created under the same path. The enclosing block
    // ends the container and table objects before the container file is renamed below.
    const QString path = c.tablePath("DONG");
    QFile::remove(path);
    xb::CreateOptions opt;
    opt.containerPath = p.kdbf();
    xb::DbfTable::create(path, fields, opt);
    auto t = c.openTable("DONG");
    // Document 01: five rows, one of them holding the fail word; 02: a part of
    // the fail word only, which is no fail; 03: four rows, no document verdict.
    const QList<std::pair<const char*, const char*>> rows{
        {"2026122601", "양호"}, {"2026122601", "불량"}, {"2026122601", ""},    {"2026122601", ""},
        {"2026122601", ""},     {"2026122602", "불"},   {"2026122602", "양"},  {"2026122602", ""},
        {"2026122602", ""},     {"2026122602", ""},     {"2026122603", ""},    {"2026122603", ""},
        {"2026122603", ""},     {"2026122603", ""}};
    for (const auto& [d, k] : rows) {
      xb::Row r = t->blankRow();
      r.values[0] = QString(d);
      r.values[1] = QString::fromUtf8(k);
      t->append(r);
    }
  }
  // The plant's own folders name their containers in upper case.
  ASSERT_TRUE(QFile::rename(p.kdbf(), QFileInfo(p.kdbf()).dir().filePath("KVQC_KDBF.DBC")));
  ui::ScriptedAnswers quiet;
  p.start();
  DongForm form(*p.rt);
  shell::form_load(*p.rt, &form);
  // The cursor has the same fields in the same order as the table, so index 0 is DOCUNO, 2 is S_PA
  // and 3 is J_PA in both.
  auto printRows = xb::Cursor::create("dongprt", fields);
  p.rt->session().use(printRows, "dongprt", 7);
  preparePrint(p, "DONG", QString::fromUtf8("계량 기록"), "ALLTRIM(S_PA)+'/'+ALLTRIM(J_PA)+'#'+STR(CNTNUM,2)");
  p.g.set("good2", QString::fromUtf8("양호"));
  p.g.set("nogood2", QString::fromUtf8("불량"));
  p.g.set("good", QString::fromUtf8("합격"));
  p.g.set("nogood", QString::fromUtf8("불합격"));
  shell::gul(*p.rt);
  p.rt->session().select(1);
  p.area(1).goTop();

  struct Case {
    const char* number;
    QStringList verdicts;  // s_pa of the print rows
    QString document;      // j_pa of the last row
    int rows;              // print rows after padding to whole pages of five
  } cases[] = {
      {"2026122601", {"양호", "불량", "양호", "양호", "양호"}, QString::fromUtf8("불합격"), 5},
      {"2026122602", {"양호", "양호", "양호", "양호", "양호"}, QString::fromUtf8("합격"), 5},
      {"2026122603", {"양호", "양호", "양호", "양호", "", }, QString(), 5},
  };
  // Each pass prints one document into the same area 7. In 01 the single 불량 row makes the whole
  // document 불합격; in 02 the lone 불 still counts as 양호, so the document is 합격; 03 has four rows,
  // and its fifth is padding with no verdict.
  for (const auto& c : cases) {
    p.g.set("SS_DOCU", c.number);
    p.g.set("LL_DOCU", c.number);
    ASSERT_EQ(shell::prt_docu(*p.rt, shell::PrintTarget::Pdf, p.dir.filePath("dong.pdf")).documents, 1) << c.number;
    xb::WorkArea& rows = p.area(7);
    // Rows of the document printed in an earlier pass are not among the visible ones, so the count
    // is that of the current document.
    const std::vector<int> recs = rows.visibleRecnos();
    ASSERT_EQ(int(recs.size()), c.rows) << c.number;
    QStringList got;
    for (int r : recs) got << rows.valueAt(r, 2).toString().trimmed();
    QStringList want;
    for (const QString& v : c.verdicts) want << QString::fromUtf8(v.toUtf8());
    EXPECT_EQ(got, want) << c.number;
    EXPECT_EQ(rows.valueAt(recs.back(), 3).toString().trimmed(), c.document) << c.number;
    EXPECT_EQ(rows.valueAt(recs.front(), 0).toString().trimmed(), QString(c.number));  // blank padding rows stay blank
  }
}

namespace {

// RCHK prints several rows per document, in pages of thirteen.
class RchkForm : public QDialog, public shell::FormHost {
 public:
  explicit RchkForm(shell::Runtime& rt) : rt_(rt) { setObjectName("RCHK"); }
  void 화면계산표시() override { shell::s_save(rt_); }

 private:
  shell::Runtime& rt_;
};

// Print rows in memory that count what reaches them.
class CountedRows : public xb::Cursor {
 public:
  using xb::Cursor::Cursor;
  int writes = 0, appends = 0;
  // Counts and then hands on to the cursor, so the rows behave as usual. Marking a row deleted
  // arrives here as well, which the test's expected count relies on.
  void write(int recno, const xb::Row& row) override {
    ++writes;
    xb::Cursor::write(recno, row);
  }
  int append(const xb::Row& row) override {
    ++appends;
    return xb::Cursor::append(row);
  }
};

}  // namespace

// Each print row, blank rows included, is built whole and written once; the
// rows of the document before are only marked deleted.
TEST(DocumentPrinter, PrintRowsAreWrittenOnceEachAndBlankRowsCarryTheirMarks) {
  Plant p;
  const QList<xb::Field> fields{{"DOCUNO", FieldType::Character, 10}, {"CTIME", FieldType::Character, 4},
                                {"CNO", FieldType::Character, 4},     {"SL", FieldType::Numeric, 5, 1}};
  {
    xb::Container c = xb::Container::open(p.kdbf());
    const QString path = c.tablePath("RCHK");
    QFile::remove(path);
    xb::CreateOptions opt;
    opt.containerPath = p.kdbf();
    xb::DbfTable::create(path, fields, opt);
    auto t = c.openTable("RCHK");
    // Document 01 with fourteen rows (two pages), 02 with two.
    for (int i = 1; i <= 16; ++i) {
      xb::Row r = t->blankRow();
      // Rows 1 to 14 belong to the first document, 15 and 16 to the second. CTIME, CNO and SL all
      // follow i, so row 15 holds 815, 15 and 165.0.
      r.values[0] = QString(i <= 14 ? "2026122701" : "2026122702");
      r.values[1] = QString::number(800 + i);
      r.values[2] = QString::number(i);
      r.values[3] = 150.0 + i;
      t->append(r);
    }
  }
  ASSERT_TRUE(QFile::rename(p.kdbf(), QFileInfo(p.kdbf()).dir().filePath("KVQC_KDBF.DBC")));
  ui::ScriptedAnswers quiet;
  p.start();
  RchkForm form(*p.rt);
  shell::form_load(*p.rt, &form);
  // Kept as a shared pointer to the derived type, so the test can still read the counters after
  // the work area has taken the cursor.
  auto printRows = std::make_shared<CountedRows>("rchkprt", fields);
  p.rt->session().use(printRows, "rchkprt", 7);
  preparePrint(p, "RCHK", QString::fromUtf8("제품 검사"), "DOCUNO+CTIME+CNO");
  shell::gul(*p.rt);
  p.rt->session().select(1);
  p.area(1).goTop();
  p.g.set("SS_DOCU", "2026122701");
  p.g.set("LL_DOCU", "2026122702");
  const shell::PrintOutcome out = shell::prt_docu(*p.rt, shell::PrintTarget::Pdf, p.dir.filePath("rchk.pdf"));
  EXPECT_EQ(out.documents, 2);
  // 26 rows for the first document and 13 for the second, 39 in all. A row appended blank and
  // filled afterwards would show up as extra writes below.
  EXPECT_EQ(printRows->appends, (14 + 12) + (2 + 11));
  EXPECT_EQ(printRows->writes, 14 + 12);  // the first document's rows marked deleted, nothing else
  xb::WorkArea& rows = p.area(7);
  const std::vector<int> recs = rows.visibleRecnos();
  ASSERT_EQ(int(recs.size()), 13);
  for (int k = 0; k < 13; ++k) {
    const xb::Row r = rows.rowAt(recs[size_t(k)]);
    const bool stored = k < 2;
    // Rows 0 and 1 are the stored ones and the other eleven are padding. The padding's DOCUNO is
    // compared untrimmed, as ten spaces, while CTIME and CNO must hold the marks 2459 and 9999 and
    // SL must be 0.
    EXPECT_EQ(r.values[0].toString(), stored ? QString("2026122702") : QString(10, ' ')) << k;
    EXPECT_EQ(r.values[1].toString().trimmed(), stored ? QString::number(815 + k) : QString("2459")) << k;
    EXPECT_EQ(r.values[2].toString().trimmed(), stored ? QString::number(15 + k) : QString("9999")) << k;
    EXPECT_DOUBLE_EQ(r.values[3].toDouble(), stored ? 165.0 + k : 0.0) << k;
  }
}
