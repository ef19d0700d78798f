/*
 * Prints layouts to PDF files in temporary folders, reads the text back with the Poppler
 * command-line tools and compares it with what the tables held when each document's hook had run.
 * Form supplies a small certificate table, the public variables and a ruled layout, and mk binds
 * layout, row source and variables into a run by pointer, so these must outlive the run. Other
 * tests build their own layouts for page breaks, bands, charts and values too wide for their item.
 * The preview tests set a timer first, because the modal window blocks until something closes it.
 * The rest check work-area rows, printer lookup and paper sizes without reading any PDF.
 */
#include "platform/report/render.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <QFile>
#include <QImage>
#include <QPointF>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/chart/chart.h"
#include "platform/report/frame.h"
#include "platform/vars/vars.h"
#include "platform/xbase/cursor.h"

namespace report {
namespace {

// Switches go before the file name, and the closing "-" sends the text to standard output instead
// of a file beside the PDF. Failures are recorded with EXPECT, so the caller carries on with
// whatever text came back, possibly none; a test that indexes into pages then depends on the page
// count being right.
QString pdfText(const QString& pdf, const QStringList& extra = {}) {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/pdftotext"), QStringList(extra) << pdf << QStringLiteral("-"));
  EXPECT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Physical layout: the words of one printed line stay on one text line.
QString layoutText(const QString& pdf) { return pdfText(pdf, {QStringLiteral("-layout")}); }

// pdftotext drops the narrow blanks between Hangul syllables; compare without blanks.
QString squeezed(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

// Only the hook is moved into the run; layout, source and registry are stored as bare pointers. A
// temporary may be passed for none of them unless it lives until printing ends. With no hook given
// the run keeps an empty function and prints its documents without asking.
report::Run mk(const Layout* l, RowSource* src, const vars::Registry* reg, std::function<bool(int)> hook = {},
              int copies = 1) {
  report::Run r;
  r.layout = l;
  r.source = src;
  r.vars = reg;
  r.beforeDocument = std::move(hook);
  r.copies = copies;
  return r;
}

// pdftotext ends each page with a form feed, the last one included, so the count of form feeds is
// the count of pages. For the same reason, splitting on it gives one more element than there are
// pages, the last being empty.
int pages(const QString& text) { return int(text.count(u'\f')); }

// Top-left corner (points) of the first word of the page that holds `word`.
QPointF wordAt(const QString& pdf, const QString& word) {
  // The -bbox output is markup with one word element per printed word, its corners in points and y
  // growing downwards from the top of the page.
  const QString html = pdfText(pdf, {QStringLiteral("-bbox")});
  const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
  for (auto it = re.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    // The word only has to contain the text, since a printed word may carry neighbouring
    // characters. The first match in output order wins, so the text looked for should occur once,
    // or first where it is meant.
    if (m.captured(3).contains(word)) return {m.captured(1).toDouble(), m.captured(2).toDouble()};
  }
  // The failure does not stop the test: the caller goes on with the point (0, 0), and its own
  // position checks may then fail as well.
  ADD_FAILURE() << "word not found: " << word.toStdString();
  return {};
}

// These are the variables that the layouts made by documentFrame are printed with here. They must
// be declared before the run starts, because a name that is neither a field nor a variable refuses
// the whole run. Some values carry blanks at the ends, so page checks compare squeezed text.
void declareFramePublics(vars::Registry& reg) {
  reg.declare(QStringLiteral("yang1"), QStringLiteral("KVQC-QP-07"));
  reg.declare(QStringLiteral("tform7"), QStringLiteral(" (주)시험레미콘 "));
  reg.declare(QStringLiteral("tform8"), QStringLiteral("A4 (210 X 297)"));
  reg.declare(QStringLiteral("tform9"), QStringLiteral("(주)시험레미콘"));
  reg.declare(QStringLiteral("tform10"), QStringLiteral("  경기도 시험시 품질로 12 "));
  reg.declare(QStringLiteral("tform11"), QStringLiteral(" TEL:031-555-0100"));
  reg.declare(QStringLiteral("tform12"), QStringLiteral(" FAX:031-555-0101"));
  reg.declare(QStringLiteral("gong_prt"), QString());
  // Declares one title for each position p within each box count n: 결재11, then 결재21 and 결재22, up
  // to 결재55, which makes 15 names. The titles of counts not in use stay empty but still exist, so
  // expressions naming them compile.
  for (int n = 1; n <= 5; ++n)
    for (int p = 1; p <= n; ++p) reg.declare(QStringLiteral("결재%1%2").arg(n).arg(p), QString());
  // Three boxes as the approval set-up makes them: 결재33 holds the first title.
  reg.declare(QStringLiteral("결재칸수"), 3.0);
  // Positions print from the highest to the lowest: 33, 32, 31 come out left to right as 담당, 대리,
  // 실장. The page checks rely on this order.
  reg.set(QStringLiteral("결재33"), QStringLiteral("담  당"));
  reg.set(QStringLiteral("결재32"), QStringLiteral("대  리"));
  reg.set(QStringLiteral("결재31"), QStringLiteral("실  장"));
}

// A compressive-strength certificate over a small table.
struct Form {
  // Held by shared pointer because a work area can be opened over the same table, while
  // StoreSource only refers to it and needs the Form to stay alive.
  std::shared_ptr<xb::Cursor> table;
  vars::Registry reg;
  Layout layout;
  // Filled by documentFrame in the constructor; tests place extra items relative to its detailTop
  // and left, so that they land in the detail band.
  FrameGeometry g;

  Form() {
    using xb::FieldType;
    // Record numbers start at 1, so docs[i] becomes record i + 1 and, in a source made per record
    // from the first one on, document i.
    table = xb::Cursor::create(QStringLiteral("kangdo"),
                               {{"DOCUNO", FieldType::Character, 10}, {"TESTDATE", FieldType::Date, 8},
                                {"STRENGTH", FieldType::Numeric, 6, 1}, {"VERDICT", FieldType::Character, 6}});
    const char* const docs[] = {"2601001", "2601002", "2601003", "2601004"};
    for (int i = 0; i < 4; ++i) {
      xb::Row r = table->blankRow();
      // Padded to the field's width of 10, as a character field holds it; comparisons and printing
      // have to cope with the trailing blanks.
      r.values[0] = QString::fromLatin1(docs[i]).leftJustified(10);
      r.values[1] = QDate(2026, 12, 1 + i);
      // Strength and verdict start out empty of meaning, so a right value on paper can only come
      // from recalc having run before the row was read.
      r.values[2] = 0.0;
      r.values[3] = QStringLiteral("      ");
      table->append(r);
    }
    declareFramePublics(reg);
    FrameSpec spec;
    spec.title = QStringLiteral("압 축 강 도 시 험 성 적 서");
    // Must come before the items below, whose positions are computed from the geometry it writes
    // into g.
    layout = documentFrame(spec, &g);
    // A ruled table of three rows: caption cell, value cell.
    const int t = g.detailTop + 2000, x = g.left, w = g.right - g.left;
    // Rows start at t, t + 2500 and t + 5000. The caption cell takes the first 10000 units and the
    // value cell the remaining width, so the two share an edge at x + 10000; the values start 1000
    // units further in, clear of the rule.
    for (int r = 0; r < 3; ++r) {
      layout.items << boxItem(t + r * 2500, x, 10000, 2500, 0, QStringLiteral("#f2f2f2"))
                   << boxItem(t + r * 2500, x + 10000, w - 10000, 2500);
    }
    // The outer box is 7500 high, the three rows of 2500 together; changing the row count or
    // height above means changing it too.
    layout.items << boxItem(t, x, w, 7500, 180)
                 << textItem(QStringLiteral("시험일자"), t, x, 10000, 2500, 10, Align::Center, true)
                 << fieldItem(QStringLiteral("DTOC(TESTDATE)"), t, x + 11000, 12000, 2500)
                 << textItem(QStringLiteral("압축강도"), t + 2500, x, 10000, 2500, 10, Align::Center, true)
                 << fieldItem(QStringLiteral("STRENGTH"), t + 2500, x + 11000, 6000, 2500, 10, Align::Right,
                              QStringLiteral("999.9"))
                 << textItem(QStringLiteral("판정"), t + 5000, x, 10000, 2500, 10, Align::Center, true)
                 << fieldItem(QStringLiteral("ALLTRIM(VERDICT)"), t + 5000, x + 11000, 12000, 2500);
  }

  // The form's recalculation: strength and verdict of the document.
  void recalc(int recno, double strength) {
    // Takes a record number from 1, not a document index from 0. The whole row is read, changed
    // and written back, so number and date survive.
    xb::Row r = table->read(recno);
    r.values[2] = strength;
    // The limit itself passes: 24 gives 합격. 23.75 fails although it prints as 23.8, since the
    // unrounded strength is compared.
    r.values[3] = strength >= 24 ? QStringLiteral("합격  ") : QStringLiteral("불합격");
    table->write(recno, r);
  }
};

TEST(ReportRender, ThreeDocumentsEachRecalculatedBeforeItIsPrinted) {
  Form f;
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("run.pdf"));
  StoreSource src = StoreSource::perRecord(*f.table, {1, 2, 3});
  QList<int> hooked;
  // Written report::Run because inside a TEST body the plain name finds the member function Run of
  // testing::Test instead of the struct.
  const report::Run run = mk(&f.layout, &src, &f.reg, [&](int doc) {
    hooked.append(doc);
    // The hook gets the document index, and document 0 is record 1, hence doc + 1. The write goes
    // straight to the table the source reads, so the row read after the hook shows it.
    f.recalc(doc + 1, 21.5 + doc * 2.25);  // 21.5, 23.75, 26.0
    return true;
  });
  const Outcome out = printToPdf(run, pdf);
  EXPECT_EQ(hooked, (QList<int>{0, 1, 2}));
  EXPECT_EQ(out.documents, 3);
  EXPECT_EQ(out.pages, 3);
  // QFile::copy refuses to overwrite, so a sample left by an earlier run has to be removed first.
  QFile::remove(QStringLiteral(KVQC_BINARY_DIR "/report_sample.pdf"));
  QFile::copy(pdf, QStringLiteral(KVQC_BINARY_DIR "/report_sample.pdf"));  // to look at

  const QString text = layoutText(pdf);
  EXPECT_EQ(pages(text), 3);
  EXPECT_FALSE(text.contains(QChar(1)));  // blanks read back as blanks, not as control characters
  EXPECT_TRUE(text.contains(QStringLiteral("서류번호 : 2601001")));
  const QStringList perPage = text.split(u'\f');
  const char* const numbers[] = {"2601001", "2601002", "2601003"};
  // The picture 999.9 leaves one decimal, so 23.75 appears as 23.8.
  const char* const values[] = {"21.5", "23.8", "26.0"};  // printed after the hook, through the picture
  // The caption is part of the expected text because 불합격 contains 합격: looking for the verdict
  // alone would accept a failed document as passed, while 판정합격 does not occur in 판정불합격.
  const char* const verdicts[] = {"판정불합격", "판정불합격", "판정합격"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const QString page = squeezed(perPage[i]);
    EXPECT_TRUE(page.contains(QLatin1String(numbers[i]))) << page.toStdString();
    // Caption and value touch once blanks are gone, which shows that they were printed on the same
    // line and not merely somewhere on the page.
    EXPECT_TRUE(page.contains(QStringLiteral("압축강도") + QLatin1String(values[i]))) << page.toStdString();
    EXPECT_TRUE(page.contains(QString::fromUtf8(verdicts[i])));
    EXPECT_TRUE(page.contains(QStringLiteral("담당대리실장"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("KVQC-QP-07")));
    EXPECT_TRUE(page.contains(QStringLiteral("(주)시험레미콘")));
    EXPECT_TRUE(page.contains(QStringLiteral("TEL:031-555-0100")));
    // Each document is numbered from 1 again, so all three pages carry -1-.
    EXPECT_TRUE(page.contains(QStringLiteral("-1-")));
    EXPECT_FALSE(page.contains(QStringLiteral("2601004")));
  }
  EXPECT_TRUE(squeezed(text).contains(QStringLiteral("압축강도시험성적서")));

  // Korean fonts are embedded.
  QProcess fonts;
  fonts.start(QStringLiteral("/usr/bin/pdffonts"), {pdf});
  ASSERT_TRUE(fonts.waitForFinished(30000));
  const QString list = QString::fromUtf8(fonts.readAllStandardOutput());
  EXPECT_TRUE(list.contains(QStringLiteral("NanumMyeongjo"))) << list.toStdString();
  EXPECT_TRUE(list.contains(QStringLiteral("NanumGothic"))) << list.toStdString();
  // The first two lines of pdffonts are the column heads and a row of dashes.
  for (const QString& line : list.split(u'\n').mid(2)) {
    if (line.trimmed().isEmpty()) continue;
    // The type column is two words for these fonts (such as CID TrueType), so the pieces are name,
    // two for the type, encoding, then the embedded flag at index 4. value() yields an empty
    // string for a short line, which fails the check instead of reading out of range.
    EXPECT_EQ(line.simplified().split(u' ').value(4), QStringLiteral("yes")) << line.toStdString();  // emb
  }
}

TEST(ReportRender, HookEndsTheWalkAndAnEmptyRunIsAnError) {
  Form f;
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("walk.pdf"));
  StoreSource src = StoreSource::perRecord(*f.table, {1, 2, 3});
  QList<int> hooked;
  // The form finds the second document past the end of its table: the walk stops there.
  const Outcome out = printToPdf(mk(&f.layout, &src, &f.reg, [&](int d) {
                                   // True for document 0, false for document 1. The refusing hook
                                   // still counts as called, so two indexes are recorded while one
                                   // document is printed, and document 2 is never asked for.
                                   hooked.append(d);
                                   return d < 1;
                                 }),
                                 pdf);
  EXPECT_EQ(hooked, (QList<int>{0, 1}));
  EXPECT_EQ(out.documents, 1);
  EXPECT_EQ(pages(layoutText(pdf)), 1);

  StoreSource none = StoreSource::perRecord(*f.table, {});
  const QString empty = dir.filePath(QStringLiteral("empty.pdf"));
  // A try block rather than EXPECT_THROW, because the message text is checked too.
  try {
    printToPdf(mk(&f.layout, &none, &f.reg), empty);
    ADD_FAILURE() << "an empty run printed";
  } catch (const Error& e) {
    EXPECT_EQ(e.message(), QStringLiteral("no document to print"));
  }
  EXPECT_FALSE(QFile::exists(empty));
  // The same error must come when documents exist but the first hook refuses: what counts is that
  // nothing was printed, not that the source was empty.
  EXPECT_THROW(printToPdf(mk(&f.layout, &src, &f.reg, [](int) { return false; }), empty), Error);
  EXPECT_FALSE(QFile::exists(empty));
}

TEST(ReportRender, CopiesRepeatEachDocumentButRecalculateOnce) {
  Form f;
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("copies.pdf"));
  StoreSource src = StoreSource::perRecord(*f.table, {2, 3});
  int hooks = 0;
  // The hook counts its calls and returns true in one expression, the count being above 0 after
  // the increment.
  const report::Run run = mk(&f.layout, &src, &f.reg, [&](int) { return ++hooks > 0; }, 2);
  const Outcome out = printToPdf(run, pdf);
  EXPECT_EQ(hooks, 2);
  EXPECT_EQ(out.pages, 4);
  const QStringList perPage = layoutText(pdf).split(u'\f');
  // Two one-page documents in two copies give 4 pages, with the copies of a document next to each
  // other. The hook runs once per document and not per copy, hence 2 calls.
  const char* const order[] = {"2601002", "2601002", "2601003", "2601003"};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(squeezed(perPage[i]).contains(QLatin1String(order[i]))) << i;
}

TEST(ReportRender, ApprovalBoxFollowsTheBoxCount) {
  Form f;
  QTemporaryDir dir;
  const struct {
    double boxes;
    const char* want;  // titles in the printed order, left to right
    const char* notWanted;
  } cases[] = {
      {0, "", "결재"},  // a sending copy prints no approval box
      {1, "시험원", "담당"},
      {3, "담당대리실장", "시험원"},
      {5, "담당대리과장부장실장", "시험원"},
  };
  // Sets the single title for one box and the five titles for five boxes; the three-box titles
  // come from declareFramePublics. Each count thus has its own texts, which shows which set was
  // printed.
  f.reg.set(QStringLiteral("결재11"), QStringLiteral("시험원"));
  const char* const five[] = {"실  장", "부  장", "과  장", "대  리", "담  당"};
  // five[0] goes to position 1 and five[4] to position 5. As printing starts at the highest
  // position, the page reads 담당, 대리, 과장, 부장, 실장.
  for (int p = 1; p <= 5; ++p) f.reg.set(QStringLiteral("결재5%1").arg(p), QString::fromUtf8(five[p - 1]));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boxes);
    f.reg.set(QStringLiteral("결재칸수"), c.boxes);
    const QString pdf = dir.filePath(QStringLiteral("box%1.pdf").arg(c.boxes));
    StoreSource src = StoreSource::perRecord(*f.table, {1});
    printToPdf(mk(&f.layout, &src, &f.reg), pdf);
    const QString page = squeezed(layoutText(pdf));
    // One syllable is enough to find the box's own label, but the check holds only while no other
    // text of the form contains it.
    EXPECT_EQ(page.contains(QStringLiteral("결")), c.boxes > 0);
    // An empty string stands for no expected titles; contains() would be true for it in any page
    // and prove nothing.
    if (*c.want) {
      EXPECT_TRUE(page.contains(QString::fromUtf8(c.want))) << page.toStdString();
    }
    EXPECT_FALSE(page.contains(QString::fromUtf8(c.notWanted))) << page.toStdString();
  }
}

TEST(ReportRender, UnknownNamesAreReportedAtLoadInOneError) {
  Form f;
  // Between them the two items hold nosuch twice, a misspelt field and, in the print-when below, a
  // known name next to an unknown one. The list must name each unknown once, in order of
  // appearance, and leave out functions and known variables.
  f.layout.items << fieldItem(QStringLiteral("ALLTRIM(nosuch) + STR(STRENGHT)"), f.g.detailTop, 6000, 9000, 2000)
                 << fieldItem(QStringLiteral("nosuch"), f.g.detailTop + 3000, 6000, 9000, 2000);
  f.layout.items.last().printWhen = QStringLiteral("결재칸수 = 3 .AND. 결재칸수x");
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("bad.pdf"));
  StoreSource src = StoreSource::perRecord(*f.table, {1});
  int hooks = 0;
  try {
    printToPdf(mk(&f.layout, &src, &f.reg, [&](int) { return ++hooks > 0; }), pdf);
    ADD_FAILURE() << "printed";
  } catch (const Error& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("nosuch, STRENGHT, 결재칸수x"))) << e.message().toStdString();
  }
  // Names are checked before the walk starts, so no hook has recalculated or committed a document
  // of a run that cannot print.
  EXPECT_EQ(hooks, 0);
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(unknownNames(f.layout, f.table->fields(), f.reg), (QStringList{"nosuch", "STRENGHT", "결재칸수x"}));
  // A value of the wrong type while printing is an error too, not a blank.
  Layout typed = Form().layout;
  // Both names exist, so this layout gets past the name check; adding a number to a character
  // value fails only when the row is evaluated.
  typed.items << fieldItem(QStringLiteral("DOCUNO + STRENGTH"), f.g.detailTop, 6000, 9000, 2000);
  EXPECT_THROW(printToPdf(mk(&typed, &src, &f.reg), pdf), Error);
}

// The editor's list and the print run read the same expressions: a band's
// print-when, which printing never evaluates, is in neither.
TEST(ReportRender, UnknownNamesAreTheNamesPrintingRefuses) {
  Form f;
  // The same kind of unknown name is tried on a band, where it is ignored, and then on an item,
  // where it refuses the run. Both times the editor's list must agree with the printing.
  f.layout.items[f.layout.bandIndex(band::Detail)].printWhen = QStringLiteral("nosuchband");
  StoreSource src = StoreSource::perRecord(*f.table, {1});
  QTemporaryDir dir;
  EXPECT_NO_THROW(printToPdf(mk(&f.layout, &src, &f.reg), dir.filePath(QStringLiteral("band.pdf"))));
  EXPECT_EQ(unknownNames(f.layout, f.table->fields(), f.reg), QStringList());
  f.layout.items.last().printWhen = QStringLiteral("nosuchitem");
  EXPECT_THROW(printToPdf(mk(&f.layout, &src, &f.reg), dir.filePath(QStringLiteral("item.pdf"))), Error);
  EXPECT_EQ(unknownNames(f.layout, f.table->fields(), f.reg), QStringList{QStringLiteral("nosuchitem")});
}

TEST(ReportRender, OffsetsMoveThePrintedContent) {
  Form f;
  QTemporaryDir dir;
  StoreSource src = StoreSource::perRecord(*f.table, {1});
  const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
  printToPdf(mk(&f.layout, &src, &f.reg), plain);
  Layout shifted = f.layout;
  // Works on a copy, so the plain layout can be compared with it. Positive offsets move the
  // content up and to the left, which is why the checks subtract the moved position from the plain
  // one.
  shiftOffsets(shifted, 8000, 2000);  // the dot-matrix default, and a left offset
  const QString moved = dir.filePath(QStringLiteral("moved.pdf"));
  printToPdf(mk(&shifted, &src, &f.reg), moved);

  // 8000 units are 0.8 inch (57.6 pt), 2000 are 14.4 pt: header and detail alike.
  for (const char* word : {"서류번호", "2601001", "시험일자"}) {
    SCOPED_TRACE(word);
    const QPointF a = wordAt(plain, QString::fromUtf8(word));
    const QPointF b = wordAt(moved, QString::fromUtf8(word));
    EXPECT_NEAR(a.y() - b.y(), 57.6, 0.5);
    EXPECT_NEAR(a.x() - b.x(), 14.4, 0.5);
  }
  // The footer stays at the foot of the page.
  const QPointF a = wordAt(plain, QStringLiteral("TEL:031-555-0100"));
  const QPointF b = wordAt(moved, QStringLiteral("TEL:031-555-0100"));
  EXPECT_NEAR(a.y() - b.y(), 0, 0.5);
}

// A value wider than its item prints smaller, never below 6 pt, and then
// wraps within the item's width, and so stays between its cell's rules; one
// that fits keeps its size.
TEST(ReportRender, AValueTooWideForItsItemPrintsSmallerDownToSixPointsThenWraps) {
  // leastPt and mostPt bound the printed size. inside is false only for the number that may
  // neither wrap nor shrink below 6 pt and so has to run past its item.
  struct Case {
    const char* what;
    QString value;
    int itemWidth;  // layout units
    double leastPt, mostPt;
    bool wraps;
    bool inside = true;  // within the item's width
  };
  // A number is never split over lines: "1020." over "0" reads as two numbers.
  const QList<Case> cases{
      {"a value that fits", QStringLiteral("1234.5"), 20000, 9.5, 10, false},
      {"a value a little too wide", QStringLiteral("12345678901234"), 9000, 6.5, 9, false},
      {"a text too wide even at 6 pt", QString(40, u'W'), 9000, 6, 6, true},
      {"a number too wide even at 6 pt", QString(30, u'7') + QStringLiteral(".0"), 9000, 6, 6, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The field is 40 wide to hold the longest value; the padding added below is taken off again
    // by ALLTRIM in the layout, so only the value itself is measured.
    auto table = xb::Cursor::create(QStringLiteral("wide"), {{"V", xb::FieldType::Character, 40}});
    xb::Row r = table->blankRow();
    r.values[0] = c.value.leftJustified(40);
    table->append(r);
    Layout l;
    l.setEnvironment(QStringLiteral("DEVICE=\nORIENTATION=1\nPAPERSIZE=9"));
    const int x = 10000, y = 10000;
    // Two upright rules stand 100 units (0.72 pt) outside the item on either side, like the rules
    // of a cell.
    l.items << lineItem(y, x - 100, 0, 2000) << lineItem(y, x + c.itemWidth + 100, 0, 2000)
            << fieldItem(QStringLiteral("ALLTRIM(V)"), y, x, c.itemWidth, 2000, 10);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("wide.pdf"));
    StoreSource src = StoreSource::perRecord(*table, {1});
    vars::Registry reg;
    printToPdf(mk(&l, &src, &reg), pdf);
    const QString html = pdfText(pdf, {QStringLiteral("-bbox")});
    const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    // Only the first word is taken. That is the whole value when it stays on one line, and the
    // first line when it wraps.
    const auto m = re.match(html);
    ASSERT_TRUE(m.hasMatch()) << html.toStdString();
    // A wrapped value's first line is the start of it.
    if (c.wraps) {
      // The piece must be a true start of the value: equal length would mean that it had not
      // wrapped.
      EXPECT_TRUE(c.value.startsWith(m.captured(5)) && m.captured(5).size() < c.value.size()) << m.captured(5).toStdString();
    } else {
      EXPECT_EQ(m.captured(5), c.value);
    }
    // pdftotext's word box is the font's line height tall: 1.152 of its size in this font.
    const double pt = (m.captured(4).toDouble() - m.captured(2).toDouble()) / 1.152;
    EXPECT_GE(pt, c.leastPt - 0.3);
    EXPECT_LE(pt, c.mostPt + 0.3);
    // Layout units are 10000 to the inch and points 72, so an item from 10000 to 19000 spans 72 to
    // 136.8 pt.
    const double left = x * 72.0 / 10000, right = (x + c.itemWidth) * 72.0 / 10000;
    if (c.inside) {
      EXPECT_TRUE(m.captured(1).toDouble() >= left - 0.5 && m.captured(3).toDouble() <= right + 0.5)
          << m.captured(1).toStdString() << ".." << m.captured(3).toStdString() << " in " << left << ".." << right;
    }
  }
}

TEST(ReportRender, BlankFormPrintsTheFrameWithoutData) {
  Form f;
  // Gives the record a real strength and verdict first; without them the checks for missing values
  // would pass on any layout.
  f.recalc(1, 30);
  Layout blank = f.layout;
  makeBlankForm(blank);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("blank.pdf"));
  StoreSource src = StoreSource::perRecord(*f.table, {1});
  printToPdf(mk(&blank, &src, &f.reg), pdf);
  const QString page = squeezed(layoutText(pdf));
  for (const QString& kept : {QStringLiteral("KVQC-QP-07"), QStringLiteral("(주)시험레미콘"), QStringLiteral("담당대리실장"),
                              QStringLiteral("압축강도시험성적서"), QStringLiteral("시험일자"), QStringLiteral("A4(210X297)")})
    EXPECT_TRUE(page.contains(kept)) << kept.toStdString();
  for (const QString& gone : {QStringLiteral("2601001"), QStringLiteral("30.0"), QStringLiteral("2026.12.01"),
                              QStringLiteral("합격")})
    EXPECT_FALSE(page.contains(gone)) << gone.toStdString();
}

// A period of two dates: both empty prints nothing, not the bare " ~ ";
// one given prints as it stands.
TEST(ReportRender, APeriodOfTwoEmptyDatesPrintsNothing) {
  using xb::FieldType;
  auto t = xb::Cursor::create(QStringLiteral("period"), {{"DOCUNO", FieldType::Character, 10},
                                                         {"NDATE", FieldType::Date, 8},
                                                         {"NDATE1", FieldType::Date, 8}});
  const QDate days[][2] = {{QDate(2026, 12, 1), QDate(2026, 12, 5)}, {QDate(), QDate()}, {QDate(2026, 12, 7), QDate()}};
  for (const auto& d : days) {
    xb::Row r = t->blankRow();
    // The record count before appending makes the numbers distinct: 26120101, 26120102, 26120103.
    r.values[0] = QStringLiteral("2612010%1").arg(t->recordCount() + 1).leftJustified(10);
    r.values[1] = d[0];
    r.values[2] = d[1];
    t->append(r);
  }
  vars::Registry reg;
  declareFramePublics(reg);
  FrameGeometry g;
  Layout l = documentFrame(FrameSpec{}, &g);
  l.items << fieldItem(QStringLiteral("DTOC(NDATE) + \" ~ \" + DTOC(NDATE1)"), g.detailTop + 2000, g.left, 30000, 2500);
  const char* printed[] = {"2026.12.01~2026.12.05", "", "2026.12.07~"};
  QTemporaryDir dir;
  for (int rec = 1; rec <= 3; ++rec) {
    const QString pdf = dir.filePath(QStringLiteral("p%1.pdf").arg(rec));
    StoreSource src = StoreSource::perRecord(*t, {rec});
    printToPdf(mk(&l, &src, &reg), pdf);
    const QString page = squeezed(layoutText(pdf));
    // For the empty period the whole page must be free of a tilde, so the check also relies on the
    // frame printing none of its own.
    if (*printed[rec - 1])
      EXPECT_TRUE(page.contains(QString::fromLatin1(printed[rec - 1]))) << rec << page.toStdString();
    else
      EXPECT_FALSE(page.contains(QLatin1Char('~'))) << page.toStdString();
  }
}

TEST(ReportRender, LongDocumentsBreakPagesAboveTheFooter) {
  vars::Registry reg;
  declareFramePublics(reg);
  FrameGeometry g;
  FrameSpec spec;
  spec.title = QStringLiteral("시 험 일 지");
  // One row takes 2500 units, so 40 rows need 100,000 and about 30 fit on the first page; the
  // remainder goes to the second.
  spec.detailHeight = 2500;
  Layout l = documentFrame(spec, &g);
  l.items << fieldItem(QStringLiteral("STR(N, 3)"), g.detailTop + 200, g.left, 5000, 2000);
  // 40 rows of 2500 units need more than one page of about 76,000 units.
  CallbackSource src({{"DOCUNO", xb::FieldType::Character, 8}, {"N", xb::FieldType::Numeric, 3}}, 1, [](int) {
    QList<QList<QVariant>> rows;
    for (int i = 1; i <= 40; ++i) rows.append({QStringLiteral("R1"), double(i)});
    return rows;
  });
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
  const Outcome out = printToPdf(mk(&l, &src, &reg), pdf);
  EXPECT_EQ(out.pages, 2);
  const QStringList perPage = layoutText(pdf).split(u'\f');
  ASSERT_GE(perPage.size(), 2);
  const QString p1 = squeezed(perPage[0]), p2 = squeezed(perPage[1]);
  EXPECT_TRUE(p1.contains(QStringLiteral("-1-")));
  EXPECT_TRUE(p2.contains(QStringLiteral("-2-")));
  EXPECT_TRUE(p2.contains(QStringLiteral("담당대리실장")));  // the header repeats
  EXPECT_TRUE(p2.contains(QStringLiteral("40")));
  // Every row once, in order.
  QStringList nums;
  // Read without -layout. Only lines that consist of one or two digits are kept, which passes over
  // the page numbers, printed as -1- and -2-, and the text of the frame. A row lost, doubled or
  // swapped at the page break shows up in the comparison.
  for (const QString& line : pdfText(pdf).split(u'\n')) {
    const QString t = squeezed(line);
    if (QRegularExpression(QStringLiteral("^\\d{1,2}$")).match(t).hasMatch()) nums.append(t);
  }
  QStringList want;
  for (int i = 1; i <= 40; ++i) want.append(QString::number(i));
  EXPECT_EQ(nums, want);
}

TEST(ReportRender, ChartItemPrintsTheChartOfTheRow) {
  vars::Registry reg;
  declareFramePublics(reg);
  FrameGeometry g;
  FrameSpec spec;
  spec.title = QStringLiteral("골재체가름시험");
  Layout l = documentFrame(spec, &g);
  l.items.append(fieldItem(QStringLiteral("GEN1"), g.detailTop + 2000, g.left, 40000, 30000));
  // Built as a field item and then switched to a chart, so its expression names the field whose
  // bytes hold the chart.
  l.items.last().objtype = objtype::Chart;
  chart::Chart c;
  c.format.title = QStringLiteral("입도분포곡선");
  c.format.logX = true;
  c.format.xCellsAreLog10 = true;
  c.data = QStringLiteral("\t 1.6\t 1.4\t 1.1\r\n\t100.0\t 90.0\t 40.0\r\n");
  // The callback refers to c rather than copying it, so c must stay alive and unchanged for as
  // long as src is printed from.
  CallbackSource src({{"DOCUNO", xb::FieldType::Character, 8}, {"GEN1", xb::FieldType::General, 10}}, 2, [&](int d) {
    // The second row's chart field is empty: nothing is drawn, nothing fails.
    return QList<QList<QVariant>>{{QStringLiteral("D%1").arg(d), d == 0 ? c.store() : QByteArray()}};
  });
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
  EXPECT_EQ(printToPdf(mk(&l, &src, &reg), pdf).pages, 2);
  QFile::remove(QStringLiteral(KVQC_BINARY_DIR "/report_chart_sample.pdf"));
  QFile::copy(pdf, QStringLiteral(KVQC_BINARY_DIR "/report_chart_sample.pdf"));  // to look at
  const QStringList perPage = layoutText(pdf).split(u'\f');
  EXPECT_TRUE(squeezed(perPage[0]).contains(QStringLiteral("입도분포곡선")));
  EXPECT_FALSE(squeezed(perPage[1]).contains(QStringLiteral("입도분포곡선")));
  // A blank form prints no values: no curve of any row either.
  Layout blank = l;
  makeBlankForm(blank);
  if (!reg.exists(QStringLiteral("gong_prt"))) reg.declare(QStringLiteral("gong_prt"), QString());
  EXPECT_EQ(printToPdf(mk(&blank, &src, &reg), pdf).pages, 2);
  for (const QString& page : layoutText(pdf).split(u'\f')) EXPECT_FALSE(squeezed(page).contains(QStringLiteral("입도분포곡선")));
  // Guards against a blank form that lost its frame along with the curve.
  EXPECT_TRUE(squeezed(layoutText(pdf)).contains(QStringLiteral("골재체가름시험")));
  // Bytes that are no chart object are an error of the run.
  CallbackSource bad({{"DOCUNO", xb::FieldType::Character, 8}, {"GEN1", xb::FieldType::General, 10}}, 1,
                     [](int) { return QList<QList<QVariant>>{{QStringLiteral("D"), QByteArray("OLE junk")}}; });
  EXPECT_THROW(printToPdf(mk(&l, &bad, &reg), pdf), Error);
}

TEST(ReportRender, PicturesComeOnlyFromTheLayoutsFolder) {
  Form f;
  QTemporaryDir dir;
  QDir(dir.path()).mkdir(QStringLiteral("print"));
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(Qt::red);
  // ASSERT, because the refusals below mean something only if the files exist: outside.png must be
  // refused for where it lies, not for being absent.
  ASSERT_TRUE(logo.save(dir.filePath(QStringLiteral("print/logo.png"))));
  ASSERT_TRUE(logo.save(dir.filePath(QStringLiteral("outside.png"))));
  StoreSource src = StoreSource::perRecord(*f.table, {1});
  const QString pdf = dir.filePath(QStringLiteral("pic.pdf"));
  // The outside file is tried with a backslash path, with an absolute path and with a path that
  // first goes into a subfolder and then climbs two levels: print/sub/../../outside.png ends
  // beside print.
  const struct {
    QString name;
    bool ok;
  } cases[] = {
      {QStringLiteral("logo.png"), true},
      {QStringLiteral("LOGO.PNG"), true},  // names written on another system, any case
      {QStringLiteral("nosuch.png"), false},
      {QStringLiteral("..\\outside.png"), false},
      {dir.filePath(QStringLiteral("outside.png")), false},
      {QStringLiteral("sub/../../outside.png"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    Layout l = f.layout;
    Item pic = boxItem(f.g.detailTop, f.g.left, 4000, 2000);
    pic.objtype = objtype::Picture;
    pic.expr = c.name;
    l.items.append(pic);
    report::Run run = mk(&l, &src, &f.reg);
    run.baseFolder = dir.filePath(QStringLiteral("print"));
    // Each case must find its picture on disk; one cached by an earlier case could otherwise
    // answer for it.
    clearResourceCache();
    if (c.ok) {
      EXPECT_NO_THROW(printToPdf(run, pdf));
    } else {
      EXPECT_THROW(printToPdf(run, pdf), Error);
    }
  }
}

TEST(ReportRender, TitleGroupAndSummaryBands) {
  vars::Registry reg;
  reg.declare(QStringLiteral("gong_prt"), QString());
  Layout l;
  // A band gets no position of its own. Bands are stacked in the order of the list, and an item
  // belongs to the band whose span holds its top: 3500 lies in the title (3000 to 6000), 12500 in
  // the group footer (12000 to 15000).
  auto band = [](int code, int height, const QString& expr = QString()) {
    Item b;
    b.objtype = objtype::Band;
    b.objcode = code;
    b.height = height;
    b.expr = expr;
    return b;
  };
  // Bands stacked: header 0-3000, title -6000, group header -9000, detail -12000,
  // group footer -15000, summary -18000, footer 18000-21000.
  l.items << band(band::PageHeader, 3000) << band(band::Title, 3000) << band(band::GroupHeader, 3000, "KIND")
          << band(band::Detail, 3000) << band(band::GroupFooter, 3000, "KIND") << band(band::Summary, 3000)
          << band(band::PageFooter, 3000);
  l.items << fieldItem(QStringLiteral("\"TITLE-\" + DOC"), 3500, 6000, 30000, 2000)
          << fieldItem(QStringLiteral("\"GROUP-\" + KIND"), 6500, 6000, 30000, 2000)
          << fieldItem(QStringLiteral("\"ROW-\" + LTRIM(STR(N))"), 9500, 6000, 30000, 2000)
          << fieldItem(QStringLiteral("\"END-\" + KIND"), 12500, 6000, 30000, 2000)
          << fieldItem(QStringLiteral("\"SUM-\" + DOC"), 15500, 6000, 30000, 2000);
  CallbackSource src({{"DOC", xb::FieldType::Character, 2}, {"KIND", xb::FieldType::Character, 1},
                      {"N", xb::FieldType::Numeric, 2}},
                     2, [](int d) {
                       if (d == 0)
                         return QList<QList<QVariant>>{{QStringLiteral("D1"), QStringLiteral("A"), 1.0},
                                                       {QStringLiteral("D1"), QStringLiteral("A"), 2.0},
                                                       {QStringLiteral("D1"), QStringLiteral("B"), 3.0}};
                       return QList<QList<QVariant>>{{QStringLiteral("D2"), QStringLiteral("C"), 4.0}};
                     });
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("bands.pdf"));
  // Document 0 takes 33,000 units: page header, title, two group headers and footers, three rows,
  // summary and page footer at 3000 each. That fits one page, so two documents make two pages.
  EXPECT_EQ(printToPdf(mk(&l, &src, &reg), pdf).pages, 2);
  QStringList lines;
  // Splits on form feeds as well, since the first line of a page directly follows the one that
  // ended the page before.
  for (const QString& line : pdfText(pdf).split(QRegularExpression(QStringLiteral("[\n\f]"))))
    if (!line.trimmed().isEmpty()) lines << line.trimmed();
  // END-A shows that a group footer is evaluated on the last row of its group, not on the row of
  // kind B that closed it. Title, summary and groups start afresh with each document.
  EXPECT_EQ(lines, (QStringList{"TITLE-D1", "GROUP-A", "ROW-1", "ROW-2", "END-A", "GROUP-B", "ROW-3", "END-B",
                                "SUM-D1", "TITLE-D2", "GROUP-C", "ROW-4", "END-C", "SUM-D2"}));
}

TEST(ReportRender, PreviewPaintsTheRun) {
  Form f;
  StoreSource src = StoreSource::perRecord(*f.table, {1, 2});
  // Set before preview() is called, which does not return while the window is open; the timer
  // fires inside the window's own event loop.
  QTimer::singleShot(500, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  const Outcome out = preview(mk(&f.layout, &src, &f.reg));
  EXPECT_EQ(out.documents, 2);
  EXPECT_EQ(out.pages, 2);
}

// The preview window bears the form's caption, else that of the window it
// opens over (the print dialog), never Qt's own English title.
TEST(ReportRender, PreviewIsTitledByItsForm) {
  QWidget dialog;
  dialog.setWindowTitle(QStringLiteral("인쇄"));
  struct Case {
    QString title;
    bool overDialog;
    QString want;
  };
  const Case cases[] = {
      {QStringLiteral("굵은 골재입도시험"), true, QStringLiteral("굵은 골재입도시험")},
      {QString(), true, QStringLiteral("인쇄")},
      {QString(), false, QStringLiteral("미리보기")},
  };
  for (const Case& c : cases) {
    Form f;
    StoreSource src = StoreSource::perRecord(*f.table, {1});
    if (c.overDialog) {
      // The run is previewed without a parent, so its fallback caption has to come from the active
      // window; the test makes the dialog active, or leaves none active.
      dialog.show();
      QApplication::setActiveWindow(&dialog);
    } else {
      dialog.hide();
      QApplication::setActiveWindow(nullptr);
    }
    QString shown;
    QTimer::singleShot(300, [&shown] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        // The caption is read while the window is still open. If no modal window appeared, shown
        // stays empty and the comparison fails.
        shown = w->windowTitle();
        w->close();
      }
    });
    report::Run run = mk(&f.layout, &src, &f.reg);
    run.title = c.title;
    preview(run);
    EXPECT_EQ(shown, c.want);
  }
}

// A failure of the document hook (a refused commit) ends the walk: the window
// repainting its pages does not run the hooks again, the caller gets the
// failure as it was thrown once the window has closed, and the program's
// printer still previews the next run.
TEST(ReportRender, PreviewHandsBackWhatTheHookThrewAndDoesNotWalkAgain) {
  // Not derived from report::Error, so catching it by its own type proves that the exception
  // reached the caller without being turned into another.
  struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  auto repaintThenClose = [] {
    QTimer::singleShot(300, [] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        // Makes the preview ask for its pages again before it closes, which is the moment when a
        // second walk could call the hooks again.
        if (auto* pages = w->findChild<QPrintPreviewWidget*>()) pages->updatePreview();
        w->close();
      }
    });
  };
  Form f;
  StoreSource src = StoreSource::perRecord(*f.table, {1, 2});
  int hooks = 0;
  repaintThenClose();
  // The bool return type is spelled out because a body that only throws would be deduced as void
  // and not fit the hook's type.
  EXPECT_THROW(preview(mk(&f.layout, &src, &f.reg, [&](int) -> bool {
                 ++hooks;
                 throw Error(QStringLiteral("record lock refused"));
               })),
               Error);
  // One call in all: the failure at document 0 keeps document 1 from being reached, and the
  // repaint adds none.
  EXPECT_EQ(hooks, 1);
  hooks = 0;
  repaintThenClose();
  EXPECT_THROW(preview(mk(&f.layout, &src, &f.reg, [&](int) -> bool {
                 ++hooks;
                 throw Refused("table lock refused");
               })),
               Refused);
  EXPECT_EQ(hooks, 1);
  repaintThenClose();
  const Outcome out = preview(mk(&f.layout, &src, &f.reg));
  EXPECT_EQ(out.documents, 2);
}

TEST(ReportRender, RowsOfAWorkAreaWithItsBufferedEdits) {
  Form f;
  xb::Row extra = f.table->blankRow();
  extra.values[0] = QStringLiteral(" 2601002  ");  // the same number, blanks around
  extra.values[2] = 7.0;
  f.table->append(extra);  // record 5
  xb::Row gone = extra;
  gone.values[2] = 99.0;
  gone.deleted = true;
  f.table->append(gone);  // record 6, deleted
  xb::WorkArea area(f.table, QStringLiteral("kangdo"));
  // With table buffering the edit to record 2 stays in the area when the pointer moves on to
  // record 3, and the table itself still holds the old strength.
  area.setBuffering(xb::Buffering::Table);
  area.go(2);
  area.replace(QStringLiteral("STRENGTH"), 31.5);  // not committed
  area.go(3);

  const QList<QList<QVariant>> rows = rowsWhere(area, QStringLiteral("docuno"), QStringLiteral("2601002"));
  // Records 2 and 5 match: 5 because both sides are trimmed, while 6 has the same number but is
  // deleted. The field name is given in lower case and still finds DOCUNO.
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0][2], 31.5);
  EXPECT_EQ(rows[1][2], 7.0);
  EXPECT_EQ(area.recno(), 3);
  // Four records of the form and two appended, less the deleted one.
  EXPECT_EQ(allRows(area).size(), 5);
  // Puts the pointer past the last record, a place that is no record number to return to; reading
  // rows must leave the area there as well.
  area.goBottom();
  area.skip();
  ASSERT_TRUE(area.eof());
  EXPECT_TRUE(rowsWhere(area, QStringLiteral("DOCUNO"), QStringLiteral("nosuch")).isEmpty());
  EXPECT_TRUE(area.eof());
  // A misspelt field is an error, so that it cannot be taken for a document without rows.
  EXPECT_THROW(rowsWhere(area, QStringLiteral("DOCNO"), QStringLiteral("1")), Error);
}

TEST(ReportRender, UnknownPrinterIsAnError) {
  Form f;
  StoreSource src = StoreSource::perRecord(*f.table, {1});
  EXPECT_THROW(printToPrinter(mk(&f.layout, &src, &f.reg), QStringLiteral("no such printer 9")), Error);
}

// The paper comes from the environment's own KEY=value lines, keys in any case.
TEST(ReportRender, PaperFromTheEnvironment) {
  struct Case {
    const char* env;
    Paper paper;
  };
  // The cases cover line ends of every kind (LF, CR LF, CR), blanks around the equals sign, and a
  // key name that occurs inside another key's value. In landscape, width and height are expected
  // already swapped: 165354 by 116929.
  const Case cases[] = {
      {"", {82677, 116929, false}},
      {"DEVICE=HP\nORIENTATION=1\nPAPERSIZE=9", {82677, 116929, false}},
      {"PAPERSIZE=1", {85000, 110000, false}},
      {"papersize = 8\r\norientation = 2", {165354, 116929, true}},
      {"ORIENTATION=2\rPAPERSIZE=13", {101181, 71654, true}},
      {"DEVICE=PAPERSIZE=8 printer\nPAPERSIZE=1", {85000, 110000, false}},  // only the key counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.env);
    Layout l;
    l.setEnvironment(QString::fromLatin1(c.env));
    const Paper p = paperOf(l);
    EXPECT_EQ(p.width, c.paper.width);
    EXPECT_EQ(p.height, c.paper.height);
    EXPECT_EQ(p.landscape, c.paper.landscape);
  }
}

}  // namespace
}  // namespace report
