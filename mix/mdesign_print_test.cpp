/*
 * Runs the preparation, the print and the print dialog against a test plant holding two series.
 * The checks look at the table file, the publics, the saved layout files and the text of the PDF,
 * so they cover what is really stored and not just what the screen holds. Most cases load the
 * series with db_mix, call preparePrint and then click the dialog's button; the last one goes
 * through the mix-design form.
 */
#include "mix/mdesign_print.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "mix/mdesign_form.h"
#include "mix/plant_fixture.h"
#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "schema/schema.h"
#include "shell/printer.h"

namespace mix {
namespace {

using testing::addMixes;
using testing::MixPlant;

// Opens the table from its container and not through the work area, so changes still in a buffer
// don't show. Records count from 1 and deleted ones are left out; type and slmp receive indexes
// usable directly on Row::values.
QList<xb::Row> rowsOf(shell::testing::Plant& p, const char* table, int* type = nullptr, int* slmp = nullptr) {
  auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable(QString::fromLatin1(table));
  if (type) *type = t->fieldIndex("TYPE");
  if (slmp) *slmp = t->fieldIndex("SLMP");
  QList<xb::Row> out;
  for (int r = 1; r <= t->recordCount(); ++r)
    if (!t->isDeleted(r)) out << t->read(r);
  return out;
}

QString layoutFile(shell::testing::Plant& p, const char* name) {
  return QDir(shell::layoutsFolder(*p.rt)).filePath(QStringLiteral("PRINT/%1.json").arg(QLatin1String(name)));
}

// The last three values of each entry end up as GMAX, HCGD and SLMP. The sixth row has its slump
// in millimetres already, and series 2 is there to prove that a print of series 1 leaves it alone.
struct PrintPlant : MixPlant {
  PrintPlant() {
    addMixes(*this, "1", {{1, "25", 24, 8}, {2, "25", 24, 12}, {3, "25", 24, 15}, {4, "25", 27, 18}, {5, "25", 27, 21},
                          {6, "25", 27, 180}});
    addMixes(*this, "2", {{9, "25", 24, 12}});
    p_ = this;
  }
  QString pdf() const { return dir.filePath("out.pdf"); }
  PrintPlant* p_;
};

TEST(MdesignPrint, RowsAreNormalisedAndKept) {
  PrintPlant p;
  // Under row buffering the last rewritten row has no move after it to write it out, so its result
  // in the file depends on the explicit commit in preparePrint.
  p.area(50).setBuffering(xb::Buffering::Row);
  db_mix(*p.rt, "1");
  ASSERT_TRUE(preparePrint(*p.rt, "1"));
  int type = 0, slmp = 0;
  QStringList types;
  QList<double> slumps;
  for (const xb::Row& r : rowsOf(p, "MDESIGN", &type, &slmp)) {
    types << r.values[type].toString();
    slumps << r.values[slmp].toDouble();
  }
  // The first five are multiplied by 10, the 180 is kept, and the closing 12 is the untouched row
  // of series 2.
  EXPECT_EQ(slumps, (QList<double>{80, 120, 150, 180, 210, 180, 12}));
  EXPECT_EQ(types[5], QStringLiteral("25-27.0- 180"));
  EXPECT_EQ(types[0], QStringLiteral("25-24.0-  80"));
  EXPECT_EQ(types[6].trimmed(), QString());  // another series is not touched
  // Two characters of size, two dashes and two four-character numbers make 12.
  EXPECT_EQ(printDesignation("25", 27, 180).size(), 12);
}

TEST(MdesignPrint, SevenBandRowsFillEntriesOneToFive) {
  PrintPlant p;
  xb::WorkArea& mix = p.area(55);
  // Adds six rows after the one the series has, with IHGD 20 to 70 and PWA 172 to 177.
  for (int i = 2; i <= 7; ++i) {
    mix.appendBlank();
    mix.replace("MSX", QStringLiteral("1"));
    mix.replace("SIZE", 25.0);
    mix.replace("IHGD", 10.0 * i);
    mix.replace("PWA", 170.0 + i);
  }
  (void)mix.tableUpdate(false);
  xb::WorkArea& sh = p.area(57);
  sh.go(1);
  // The three shares sum to 90, which leaves 10 for the first entry of G4PRO.
  sh.replace("AA", 40.0);
  sh.replace("BB", 30.0);
  sh.replace("CC", 20.0);
  (void)sh.tableUpdate(false);
  db_mix(*p.rt, "1");
  ASSERT_TRUE(preparePrint(*p.rt, "1"));
  const QVariantList ihgd = p.g.get("IIHGD").toList();
  ASSERT_EQ(ihgd.size(), 15);
  // The rows with 60 and 70 are the sixth and seventh and are cut off, so entry 5 is still zero.
  EXPECT_EQ(ihgd.mid(0, 6), (QVariantList{0.0, 20.0, 30.0, 40.0, 50.0, 0.0}));
  // Entry 4 is the fifth row, the one added with i = 5: 170 + 5.
  EXPECT_EQ(p.g.get("PPWA").toList().value(4).toDouble(), 175);
  EXPECT_EQ(p.g.get("G4PRO").toList(), (QVariantList{10.0, 0.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(p.g.get("GUNWCBJA").toList().value(0).toDouble(), 0.61);
  EXPECT_EQ(p.g.number("GGUN"), 1);
  EXPECT_EQ(p.g.number("TTOM"), 0);
  // Every name of the layout is a field of MDESIGN or a public the print has.
  const report::Layout l = report::Layout::load(layoutFile(p, "MDESIGN"));
  const QStringList unknown = report::unknownNames(l, schema::table("MDESIGN").fields, p.g);
  EXPECT_TRUE(unknown.isEmpty()) << unknown.join(", ").toStdString();
}

TEST(MdesignPrint, BlankFormAndMarginsOnAFreshCopyOneRun) {
  PrintPlant p;
  ui::ScriptedAnswers quiet;
  db_mix(*p.rt, "1");
  ASSERT_TRUE(preparePrint(*p.rt, "1"));
  const report::Layout installed = report::Layout::load(layoutFile(p, "MDESIGN"));
  p.g.set("finame", QStringLiteral("MDESIGN"));
  // A shift that added up would show only from the second print on, so one round wouldn't be
  // enough.
  for (int round = 0; round < 2; ++round) {
    SibangDialog d(*p.rt);
    // Set after the dialog is built, because building it can write TOP_MARGIN itself, as the
    // printer type test shows.
    p.g.set("TOP_MARGIN", 2000);
    p.g.set("HOR_MARGIN", 0);
    d.빈양식매수->setText("2");
    // setText alone doesn't count as leaving the box, so the step is made explicitly.
    d.leave(d.빈양식매수);
    d.setPdfTarget(p.pdf());
    d.인쇄->click();
    EXPECT_GE(d.lastPages(), 1) << round;
  }
  // The copy of the second run is shifted once, not twice.
  const report::Layout copy = report::Layout::load(layoutFile(p, "PRT_DOCU"));
  // The loop pairs items by index, so the counts must agree. A blank form removes no item: a field
  // it doesn't keep stays in place with its expression replaced by GONG_PRT.
  ASSERT_EQ(copy.items.size(), installed.items.size());
  QStringList kept;
  for (int i = 0; i < copy.items.size(); ++i) {
    const report::Item& a = installed.items[i];
    const report::Item& b = copy.items[i];
    if (a.objtype == report::objtype::Environment) continue;
    // The header band loses the same 2000 by which the other items move up. The remaining bands
    // and the environment are passed over without a check.
    if (a.objtype == report::objtype::Band && a.objcode == report::band::PageHeader) {
      EXPECT_EQ(b.height, a.height - 2000);
      continue;
    }
    if (a.objtype == report::objtype::Band) continue;
    EXPECT_EQ(b.vpos, a.vpos - 2000) << a.expr.toStdString();
    if (b.objtype == report::objtype::Field && b.expr != QLatin1String("GONG_PRT")) kept << b.expr;
  }
  EXPECT_TRUE(kept.contains("YANG1"));
  EXPECT_TRUE(kept.contains(QStringLiteral("결재33")));
  EXPECT_FALSE(kept.contains("TYPE"));
  for (const QString& k : kept) EXPECT_TRUE(report::blankFormKeepList().contains(k)) << k.toStdString();
}

// The dialog edits the printer type, the bottom margin and the printer of
// the layout PRINT\MDESIGN itself, and keeps them in the form's settings row.
TEST(MdesignPrint, TheDialogSetsPrinterTypeBottomMarginAndPrinterOfTheLayout) {
  PrintPlant p;
  ui::ScriptedAnswers quiet;
  p.g.set("finame", QStringLiteral("MDESIGN"));
  {
    // With this row in place the dialog finds its settings and doesn't create a row with its own
    // approval boxes.
    xb::WorkArea& seo = p.area(40);
    seo.appendBlank();
    seo.replace("seo", "MDESIGN");
    seo.replace("prt_type", 0);
    seo.replace("t1_margin", 0);
    seo.replace("t2_margin", 3000);
    if (seo.buffering() != xb::Buffering::None) { ASSERT_TRUE(seo.tableUpdate(false).ok); }
  }
  // Loads the layout afresh at each call, so it sees only what the dialog has saved.
  auto footer = [&] { return report::Layout::load(layoutFile(p, "MDESIGN")).footerHeight(); };
  auto row = [&](const char* f) {
    xb::WorkArea& seo = p.area(40);
    // Located again on every call, since the dialog works on the same area and may have moved its
    // pointer.
    seo.locate([](const xb::WorkArea& a) { return a.get("seo").toString().trimmed() == "MDESIGN"; });
    return seo.get(f);
  };
  SibangDialog d(*p.rt);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("관리도인쇄"));
  // The footer height of the layout appears in the box and is also written to the row's prtname
  // column.
  EXPECT_EQ(d.Text4->text(), "12000");
  EXPECT_EQ(row("prtname").toString(), "12000");
  EXPECT_TRUE(d.잉크젯->isChecked());
  EXPECT_EQ(d.Text2->text(), "3000");
  EXPECT_EQ(p.g.number("TOP_MARGIN"), 3000);
  // Each click moves the footer by t1 - t2, a repeated click too.
  const struct {
    // dot selects the button to click; the other fields are the values expected after it, with
    // type 1 for 도트 and 0 for 잉크젯.
    bool dot;
    int type, t1, top, footer;
  } clicks[] = {{true, 1, 8000, 8000, 17000}, {true, 1, 8000, 8000, 22000}, {false, 0, 8000, 3000, 17000}};
  // With t1 8000 and t2 3000 a step is 5000. The footer goes from 12000 to 17000, then to 22000 on
  // the repeated click, and the change back to 잉크젯 returns it to 17000.
  for (const auto& c : clicks) {
    (c.dot ? d.도트 : d.잉크젯)->click();
    EXPECT_EQ(d.도트->isChecked(), c.dot);
    EXPECT_EQ(d.잉크젯->isChecked(), !c.dot);
    EXPECT_EQ(row("prt_type").toInt(), c.type);
    EXPECT_EQ(row("t1_margin").toInt(), c.t1);
    EXPECT_EQ(p.g.number("TOP_MARGIN"), c.top);
    EXPECT_EQ(footer(), c.footer);
    EXPECT_EQ(d.Text4->text(), QString::number(c.footer));
  }
  // The bottom margin typed is the footer band's height.
  d.Text4->setText("9000");
  d.leave(d.Text4);
  EXPECT_EQ(footer(), 9000);
  // The number is stored right-aligned in five characters, hence the leading blank.
  EXPECT_EQ(row("prtname").toString(), " 9000");
  // A printer picked is the layout's printer line.
  d.choosePrinter("사무실레이저");
  EXPECT_TRUE(report::Layout::load(layoutFile(p, "MDESIGN")).environment().contains("DEVICE=사무실레이저"));
  EXPECT_TRUE(d.Edit1->toPlainText().contains("DEVICE=사무실레이저"));
  // The print still runs over the series.
  db_mix(*p.rt, "1");
  // Prepared after the dialog was built, which works because the callback reads the rows and
  // publics only at the click.
  ASSERT_TRUE(preparePrint(*p.rt, "1"));
  d.setPdfTarget(p.pdf());
  d.인쇄->click();
  EXPECT_GE(d.lastPages(), 1);
}

TEST(MdesignPrint, AnEmptySeriesIsToldAndNothingOpens) {
  PrintPlant p;
  ui::ScriptedAnswers answers;
  MdesignForm f(*p.rt);
  f.arm(2);
  f.chooseSeries(6);
  ASSERT_FALSE(answers.seen().isEmpty());
  EXPECT_EQ(answers.seen().last().text, QStringLiteral("해당 범위 데이타가 없습니다!"));
  // A false result of the preparation has to stop the form before it creates the dialog.
  EXPECT_EQ(f.findChild<SibangDialog*>(), nullptr);
  // Series 1 opens the dialog, and the series prints through it.
  f.chooseSeries(0);
  auto* d = f.findChild<SibangDialog*>();
  ASSERT_NE(d, nullptr);
  d->setPdfTarget(p.pdf());
  d->인쇄->click();
  const QString text = shell::testing::pdfText(p.pdf());
  // TYPE is stored with a blank before 180, but the text expected from the PDF has none.
  EXPECT_TRUE(text.contains(QStringLiteral("25-27.0-180"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("시방배합표")));
}

}  // namespace
}  // namespace mix
