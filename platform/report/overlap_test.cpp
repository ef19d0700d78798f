// Every committed layout prints each text clear of the others and of the
// rules; and the check itself sees the faults it is there for.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include "platform/report/overlap.h"
#include "schema/schema.h"

namespace {

// Positions and sizes are in 1/10000 inch and come vertical first: vpos, hpos, height, width. The
// font face stays the item's default, so the cases below differ only in text, place and size.
report::Item text(const QString& s, int vpos, int hpos, int h, int w, double pt = 10) {
  report::Item it;
  it.objtype = report::objtype::Text;
  it.expr = s;
  it.vpos = vpos;
  it.hpos = hpos;
  it.height = h;
  it.width = w;
  it.fontsize = pt;
  return it;
}

// Starts from text(), so it takes the 10 pt default; `expr` is then an expression to be evaluated
// and no longer the words that print.
report::Item field(const QString& expr, int vpos, int hpos, int h, int w, report::Align align = report::Align::Left) {
  report::Item it = text(expr, vpos, hpos, h, w);
  it.objtype = report::objtype::Field;
  it.align = align;
  return it;
}

report::Item box(int vpos, int hpos, int h, int w) {
  report::Item it;
  it.objtype = report::objtype::Box;
  it.vpos = vpos;
  it.hpos = hpos;
  it.height = h;
  it.width = w;
  return it;
}

// `width` counts the characters of the whole value, the decimal point and the decimals included.
xb::Field def(const char* name, xb::FieldType type, int width, int decimals = 0) {
  return xb::Field{QString::fromUtf8(name), type, width, decimals};
}

// The renderer draws a line from the top left to the bottom right corner of its rectangle, so a
// height of 0 gives a horizontal rule and a width of 0 a vertical one.
report::Item rule(int vpos, int hpos, int h, int w) {
  report::Item it;
  it.objtype = report::objtype::Line;
  it.vpos = vpos;
  it.hpos = hpos;
  it.height = h;
  it.width = w;
  return it;
}

using report::Align;

}  // namespace

// Each case is a layout of its own. Only whether there are faults is compared, not their number or
// wording, so a message may be reworded without touching this test.
TEST(PrintedOverlaps, SeesTextsOverTextsRulesThroughTextsAndRowsPastTheirBand) {
  struct Case {
    const char* what;
    QList<report::Item> items;
    bool fault;
    // A case that leaves this out defines no fields, which makes a name in its expressions a
    // public variable, as `yang1` is in the last two cases.
    QList<xb::Field> fields = {};
  };
  // The band is 1000 units high, and the texts set in it lie at 100 to 900, inside it. What
  // decides is the font: 12 pt is 12/72 inch, about 1667 units, and overruns the row, while 6 pt
  // is about 833 and stays within it.
  report::Item band;
  band.objtype = report::objtype::Band;
  band.objcode = report::band::Detail;
  band.height = 1000;
  // Both texts have the same rectangle, so nothing but their conditions keeps them apart: one
  // variable cannot equal 4 and 5 at once.
  report::Item whenFour = text("4칸", 0, 0, 2000, 5000), whenFive = text("5칸", 0, 0, 2000, 5000);
  whenFour.printWhen = "결재칸수 = 4";
  whenFive.printWhen = "결재칸수 = 5";
  // Many cases come in pairs that differ in one measure: a rule at 2100 passes 100 units below a
  // text that ends at 2000, a rule at 1000 cuts through its middle. Cells are a box with the field
  // set 100 units inside. In the narrow ones the item is 2000 units wide, 14.4 pt, which leaves
  // the six characters of N(6,1) only 2.4 pt each.
  const QList<Case> cases{
      {"two texts side by side", {text("측정", 0, 0, 2000, 5000), text("150", 0, 6000, 2000, 5000)}, false},
      {"a figure over a caption", {text("측정슬럼프", 0, 0, 2000, 9000), text("150", 0, 3000, 2000, 3000)}, true},
      {"a rule under a text", {text("판정", 0, 0, 2000, 5000), rule(2100, 0, 0, 5000)}, false},
      {"a rule through a text", {text("판정", 0, 0, 2000, 5000), rule(1000, 0, 0, 5000)}, true},
      {"a 12 pt text in a 1000-unit row", {band, text("합격", 100, 0, 800, 5000, 12)}, true},
      {"a 6 pt text in a 1000-unit row", {band, text("합격", 100, 0, 800, 5000, 6)}, false},
      {"texts that never print together", {whenFour, whenFive}, false},
      {"a 5.5 pt text", {text("합격", 0, 0, 2000, 5000, 5.5)}, true},
      // Fields at the widest value their fields hold: N(6,1) prints "9999.9".
      // Wider than its item even at 6 pt, a figure stays on one line, across
      // its cell's rules: split over lines it would read as two figures.
      {"a load across its cell's rules, even at 6 pt",
       {box(0, 0, 1200, 2200), field("STR(KG, 6, 1)", 100, 100, 1000, 2000, Align::Right)}, true,
       {def("KG", xb::FieldType::Numeric, 6, 1)}},
      {"a load too wide at 6 pt in a cell tall enough for two lines",
       {box(0, 0, 3600, 2200), field("STR(KG, 6, 1)", 100, 100, 3400, 2000, Align::Right)}, true,
       {def("KG", xb::FieldType::Numeric, 6, 1)}},
      {"a load too wide for its item prints smaller, inside it",
       {box(0, 0, 2000, 3000), field("STR(KG, 6, 1)", 100, 100, 1800, 2800, Align::Right)}, false,
       {def("KG", xb::FieldType::Numeric, 6, 1)}},
      {"a load that fits its cell", {box(0, 0, 2000, 6000), field("STR(KG, 6, 1)", 100, 100, 1800, 5800, Align::Right)},
       false, {def("KG", xb::FieldType::Numeric, 6, 1)}},
      {"a plain numeric field that fits", {box(0, 0, 2000, 6000), field("KG", 100, 100, 1800, 5800, Align::Center)},
       false, {def("KG", xb::FieldType::Numeric, 6, 1)}},
      // Left-aligned, STR's leading blanks put the figure's ink to the right.
      {"a rule where STR's leading blanks print",
       {field("STR(KG, 10, 1)", 100, 0, 1800, 9000), rule(0, 1000, 2000, 0)}, false,
       {def("KG", xb::FieldType::Numeric, 6, 1)}},
      {"a rule where the figure prints", {field("STR(KG, 6, 1)", 100, 0, 1800, 9000), rule(0, 1000, 2000, 0)}, true,
       {def("KG", xb::FieldType::Numeric, 6, 1)}},
      {"a date that fits", {box(0, 0, 2000, 9000), field("DTOC(TDATE)", 100, 100, 1800, 8800)}, false,
       {def("TDATE", xb::FieldType::Date, 8)}},
      {"a date across its cell's rules", {box(0, 0, 1200, 3000), field("TDATE", 100, 100, 1000, 2800, Align::Center)}, true,
       {def("TDATE", xb::FieldType::Date, 8)}},
      {"a name in a narrow low cell", {box(0, 0, 1200, 9000), field("ALLTRIM(NAP)", 100, 100, 1000, 8800)}, true,
       {def("NAP", xb::FieldType::Character, 20)}},
      {"a long name wrapped in a tall cell", {box(0, 0, 3600, 9000), field("ALLTRIM(NAP)", 100, 100, 3400, 8800)}, false,
       {def("NAP", xb::FieldType::Character, 40)}},
      {"a dash or a figure, at the figure", {box(0, 0, 1200, 2200),
       field("IIF(KG > 0, STR(KG, 6, 1), \"-\")", 100, 100, 1000, 2000, Align::Center)}, true,
       {def("KG", xb::FieldType::Numeric, 6, 1)}},
      {"a ratio fills STR's width", {box(0, 0, 1200, 3000), field("STR(A / B, 8, 2)", 100, 100, 1000, 2800)}, true,
       {def("A", xb::FieldType::Numeric, 4), def("B", xb::FieldType::Numeric, 4)}},
      {"a public variable fills its item", {box(0, 0, 2000, 3000), field("yang1", 100, 100, 1800, 2800)}, false},
      {"a rule through a public variable's item", {field("yang1", 0, 0, 2000, 6000), rule(0, 3000, 2000, 0)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    report::Layout l;
    l.items = c.items;
    const QStringList faults = report::printedOverlaps(l, c.fields);
    // Expecting, not asserting, lets the remaining cases run after a mismatch; the faults found
    // are printed with it.
    EXPECT_EQ(!faults.isEmpty(), c.fault) << faults.join("\n").toStdString();
  }
}

// Covers both ends of the shrinking: the item's own size is the upper limit, and a text that fits
// nowhere stops at the floor.
TEST(FittingPointSize, ShrinksACaptionToItsCellButNeverBelowSixPoints) {
  struct Case {
    const char* what;
    report::Item caption;
    // A range, since the exact fit depends on the metrics of the font. With 6.5 to 10.5 the text
    // must have shrunk from its 11 pt, yet must not have fallen to the floor of 6.
    double least, most;
  };
  // The far too wide caption has 3000 units, 21.6 pt, for fifteen characters. The last case starts
  // below the floor at 5.5 pt and must not be raised to 6.
  const QList<Case> cases{
      {"a caption that fits keeps its size", text("판정", 0, 0, 2000, 9000, 10), 10, 10},
      {"a caption a little too wide shrinks", text("시험일자 및 판정", 0, 0, 2000, 9000, 11), 6.5, 10.5},
      {"a caption far too wide stops at 6 pt", text("굵은골재 합성입도검사 성적서", 0, 0, 2000, 3000, 10), 6, 6},
      {"a text set smaller keeps its size", text("비고", 0, 0, 2000, 9000, 5.5), 5.5, 5.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double pt = report::fittingPointSize(c.caption);
    EXPECT_GE(pt, c.least);
    EXPECT_LE(pt, c.most);
  }
}

namespace {

// The rows a form's layout prints: its print rows (a workstation table named
// like the form) or its test record, whichever holds more of the names the
// layout prints; variants and twins print the rows of the form they belong to.
QList<xb::Field> printedFields(const QString& form, const report::Layout& l) {
  // Keys are upper case, as the lookup below folds the form's name; a form not listed here stands
  // for itself.
  static const QHash<QString, QString> rowsOf{{"STREP2", "STREP"},   {"KANGDO", "STREP"},    {"HJBHAP1", "HJBHAP"},
                                              {"HJBHAP2", "HJBHAP"}, {"NASATEST1", "NASATEST"}, {"NASATEST2", "NASATEST"},
                                              {"NASATEST3", "NASATEST"}, {"NASATEST4", "NASATEST"}, {"NASATEST5", "NASATEST"},
                                              {"NASATEST6", "NASATEST"}, {"NASATEST7", "NASATEST"}, {"NASATEST8", "NASATEST"},
                                              {"NASATEST9", "NASATEST"}, {"NASATEST10", "NASATEST"}, {"NASATEST11", "NASATEST"}};
  const QString name = rowsOf.value(form.toUpper(), form.toUpper());
  // The expressions are joined with a blank after each, so that the last name of one cannot run
  // together with the first name of the next.
  QString printed;
  for (const report::Item& it : l.items)
    if (it.objtype == report::objtype::Field) printed += it.expr.toUpper() + u' ';
  const schema::TableDef* best = nullptr;
  // Starts below zero so that a table of the right name is chosen even when the layout prints none
  // of its fields.
  int bestHits = -1;
  for (const schema::TableDef& t : schema::tables()) {
    if (t.name.compare(name, Qt::CaseInsensitive) != 0) continue;
    int hits = 0;
    // Names count as whole words: `KG` is found in `STR(KG, 6, 1)` but not in `KGF`. A field
    // counts once however often it prints. The match is case-sensitive against upper-cased
    // expressions, so it relies on field names being upper case.
    for (const xb::Field& f : t.fields)
      if (printed.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(f.name)))))
        ++hits;
    // Print rows first when the two hold as many.
    if (hits > bestHits || (hits == bestHits && t.container.isEmpty())) best = &t, bestHits = hits;
  }
  // Without a table of that name the list is empty, and the check then takes the printed names for
  // public variables.
  return best ? best->fields : QList<xb::Field>{};
}

}  // namespace

// Reads the layouts from the source tree, so a layout added to the folder is checked without being
// listed here.
TEST(PrintedOverlaps, NoCommittedLayoutPrintsOneThingOverAnother) {
  const QDir print(QStringLiteral(KVQC_SOURCE_DIR "/resources/print"));
  const QStringList files = print.entryList({QStringLiteral("*.json")}, QDir::Files);
  // With no files the loop below would pass without having checked anything.
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    const report::Layout l = report::Layout::load(print.filePath(name));
    // The form's name is the file name without its last suffix: `STREP2.json` gives `STREP2`,
    // which prints the rows of `STREP`.
    const QStringList faults = report::printedOverlaps(l, printedFields(QFileInfo(name).completeBaseName(), l));
    // The message gives the full count but lists at most the first 400 faults.
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.mid(0, 400).join("\n").toStdString();
  }
}
