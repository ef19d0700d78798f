/*
 * Checks the print of a series' mix table and reports, and the print dialog, against seeded
 * tables. The print cases set the variables the print reads, print into a PDF in a temporary
 * folder, then look at the text of that PDF and at the working layout. The dialog cases click its
 * buttons, fill its boxes and read the outcome from the settings table, the variables, the layout
 * or the PDF. FINAME and MMSX have to be set before a print or the dialog's construction, as they
 * pick the layout and the series.
 */
#include "mix/standard/series_print.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QDir>
#include <QTemporaryDir>

#include "frame/boxes.h"
#include "mix/standard/series_plant.h"
#include "platform/report/frame.h"
#include "platform/report/layout.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/printer.h"

namespace standard {
namespace {

using testing::SpecPlant;

// Two series are seeded so that a test can tell series 2, picked by MMSX, from series 1. Mix 7 of
// series 2 is entered before mix 3, so entry order differs from designation order and a missing
// sort would show.
struct PrintPlant : SpecPlant {
  QTemporaryDir out;
  PrintPlant() {
    seed("1");
    seed("2");
    mix("1", 1, "25", 24, 150, "25- 24-15");
    mix("2", 7, "25", 27, 150, "25- 27-15");
    mix("2", 3, "20", 18, 80, "20- 18- 8");
    var("FINAME", "MDESIG1");
    var("MMSX", "2");
  }
  // As the dialog's buttons: gul, then the print.
  SeriesPrint print(const char* name) {
    shell::gul(*rt);
    return prt_mdes1(*rt, shell::PrintTarget::Pdf, pdf(name));
  }
  QString pdf(const char* name) const { return out.filePath(QString::fromLatin1(name)); }
  QString printFolder() const { return QDir(shell::layoutsFolder(*rt)).filePath("PRINT"); }
  // The print leaves its working copy in the PRINT folder, so it can still be loaded and compared
  // once the print is done.
  report::Layout working() const { return report::Layout::load(QDir(printFolder()).filePath("PRT_DOCU.json")); }
  report::Layout installed(const QString& name) const {
    return report::Layout::load(report::findLayout(shell::layoutsFolder(*rt), 1, name));
  }
};

TEST(SeriesPrint, MixTableOfTheSeriesInDesignationOrder) {
  PrintPlant p;
  const SeriesPrint r = p.print("a.pdf");
  EXPECT_EQ(r.documents, 1);
  const QString text = shell::testing::pdfText(p.pdf("a.pdf"));
  EXPECT_TRUE(text.contains("2번배합")) << text.toStdString();
  // 규격순: size, then strength.
  const int first = text.indexOf("20-18-8"), second = text.indexOf("25-27-15");
  // indexOf gives -1 for a text that is absent, so the first position is checked on its own; the
  // second being greater then proves both its presence and the order.
  EXPECT_GE(first, 0) << text.toStdString();
  EXPECT_GT(second, first);
  EXPECT_FALSE(text.contains("25-24-15"));
  // No offsets: the working copy is the layout as installed.
  EXPECT_EQ(p.working(), p.installed("MDESIG1"));
  // The table stays on the series, in 규격순.
  xb::WorkArea& md = p.area(50);
  EXPECT_EQ(md.count(), 2);
  EXPECT_EQ(md.order(), "규격순");
}

TEST(SeriesPrint, BlankFormAndOffsetsOnTheWorkingCopy) {
  PrintPlant p;
  p.var("빈양식인쇄매수", 3);
  p.var("TOP_MARGIN", 100);
  p.var("HOR_MARGIN", 50);
  p.print("b.pdf");
  const report::Layout w = p.working(), in = p.installed("MDESIG1");
  // The loop pairs the items of both layouts by index, which holds only while the counts agree.
  ASSERT_EQ(w.items.size(), in.items.size());
  int kept = 0, blanked = 0;
  for (int i = 0; i < w.items.size(); ++i) {
    const report::Item &a = w.items[i], &b = in.items[i];
    if (b.objtype == report::objtype::Field) {
      const QStringList& keep = report::blankFormKeepList();
      // A field keeps its expression when that starts with an entry of the keep list; otherwise it
      // has to read GONG_PRT.
      if (std::any_of(keep.begin(), keep.end(), [&](const QString& k) { return b.expr.startsWith(k); })) {
        EXPECT_EQ(a.expr, b.expr);
        ++kept;
      } else {
        EXPECT_EQ(a.expr, "GONG_PRT") << b.expr.toStdString();
        ++blanked;
      }
    }
    if (b.objtype == report::objtype::Band && b.objcode == report::band::PageHeader) {
      // The top offset of 100 comes off the header band's height while the band stays in place;
      // the items after this branch move up by the same 100 and left by 50.
      EXPECT_EQ(a.height, b.height - 100);
      EXPECT_EQ(a.vpos, b.vpos);
    } else if (b.objtype != report::objtype::Environment) {
      EXPECT_EQ(a.vpos, b.vpos - 100) << i;
      EXPECT_EQ(a.hpos, b.hpos - 50) << i;
    }
  }
  // Without both counts the loop could pass without having met a kept or a blanked field.
  EXPECT_GT(kept, 0);
  EXPECT_GT(blanked, 0);
  // The blank form prints no mix of the series.
  EXPECT_FALSE(shell::testing::pdfText(p.pdf("b.pdf")).contains("25-27-15"));
}

TEST(SeriesPrint, AnotherReportPrintsOnceOnTheSeriesTrialRow) {
  PrintPlant p;
  // A report over BCH: the series and its first sand share.
  report::FrameSpec spec;
  spec.title = QStringLiteral("시 험");
  spec.docnoExpr = QStringLiteral("\"배합 \" + ALLTRIM(MSX) + \"/\" + ALLTRIM(SY1)");
  report::Layout l = report::documentFrame(spec);
  l.save(QDir(p.printFolder()).filePath("CONMIX1.json"));
  xb::WorkArea& bch = p.area(kBchArea);
  // goSeries leaves the area on the row of series 2, and replace writes to the current row, so 77
  // lands in the series that is printed.
  ASSERT_TRUE(goSeries(bch, "2"));
  bch.replace("SY1", "77");
  p.var("FINAME", "CONMIX1");
  const SeriesPrint r = p.print("c.pdf");
  EXPECT_EQ(r.documents, 1);
  EXPECT_EQ(r.pages, 1);
  const QString text = shell::testing::pdfText(p.pdf("c.pdf"));
  EXPECT_TRUE(text.contains("배합2/77")) << text.toStdString();
  EXPECT_FALSE(text.contains("배합1/"));
}

TEST(SeriesPrint, DialogKeepsThePrintCodesSettingsRow) {
  PrintPlant p;
  xb::WorkArea& seo = p.area(40);
  seo.goBottom();
  seo.appendBlank();
  // The dialog is expected to start a layout without settings of its own from this row: the 300
  // entered here turns up in the MDESIG1 row below.
  seo.replace("seo", "LASTFORM");
  seo.replace("prt_type", 0);
  seo.replace("t1_margin", 0);
  seo.replace("t2_margin", 300);
  ASSERT_TRUE(seo.tableUpdate(false).ok);
  SeriesPrintDialog d(*p.rt);
  EXPECT_EQ(d.windowTitle(), "관리도인쇄");
  // locate also leaves seo on the MDESIG1 row, which the prtmodel check at the end relies on.
  ASSERT_TRUE(seo.locate([](const xb::WorkArea& a) { return a.get("seo").toString().trimmed() == "MDESIG1"; }));
  EXPECT_EQ(seo.get("t2_margin").toInt(), 300);
  EXPECT_EQ(seo.get("no1").toInt(), 0);  // no approval boxes until the approval dialog sets them
  EXPECT_EQ(p.g.number("TOP_MARGIN"), 300);
  EXPECT_TRUE(d.잉크젯->isChecked());
  const int footer = d.Text4->text().toInt();
  // Each click on 도트 moves the footer by t1 - t2 (8000 - 300), a click that keeps the type too.
  d.도트->click();
  d.도트->click();
  EXPECT_EQ(d.Text4->text().toInt(), footer + 2 * 7700);
  EXPECT_EQ(p.g.number("TOP_MARGIN"), 8000);
  d.잉크젯->click();
  // Going back to ink-jet takes off one step of 7700, so the 15400 gained by two clicks drops to
  // 7700.
  EXPECT_EQ(d.Text4->text().toInt(), footer + 7700);
  EXPECT_EQ(p.installed("MDESIG1").footerHeight(), footer + 7700);
  // The ink-jet margin typed while 도트 shows: stored as ink-jet.
  d.도트->click();
  d.Text2->setText("500");
  emit d.Text2->left();
  EXPECT_EQ(p.g.number("TOP_MARGIN"), 500);
  EXPECT_TRUE(d.도트->isChecked());
  d.Text3->setText("40");
  emit d.Text3->left();
  EXPECT_EQ(p.g.number("HOR_MARGIN"), 40);
  // The left offset is stored as text, right-aligned in five characters.
  EXPECT_EQ(seo.get("prtmodel").toString(), "   40");
}

TEST(SeriesPrint, PrintButtonPrintsTheSeriesTable) {
  PrintPlant p;
  SeriesPrintDialog d(*p.rt);
  d.setPdfTarget(p.pdf("d.pdf"));
  // With no blank forms asked for, the mix fields are filled and the designation can be found in
  // the PDF.
  d.빈양식매수->setText("0");
  d.Command2->click();
  EXPECT_GT(d.lastPages(), 0);
  EXPECT_TRUE(shell::testing::pdfText(p.pdf("d.pdf")).contains("25-27-15"));
}

}  // namespace
}  // namespace standard
