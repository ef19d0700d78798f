/*
 * Tests prt_hjb on a plant holding four documents and one mix, with the real form open. Each test
 * opens the form, sets the return position, the range and finame, and then prints. The checks
 * cover the output itself and the state left behind: finame, the record position and the number of
 * recalculations.
 */
#include "plant/fieldmix/print.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include "plant/fieldmix/hjbhap_form.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/test_plant.h"

namespace fieldmix {
namespace {

// The report rows are stored in the container before start(), and the mix is added through work
// area 50 once the plant runs.
struct PrintPlant : shell::testing::Plant {
  PrintPlant() {
    auto t = xb::Container::open(kdbf()).openTable("HJBHAP");
    for (const char* no : {"2026031501", "2026031502", "2026031503", "2026031504"}) {
      xb::Row row = t->blankRow();
      row.values[t->fieldIndex("DOCUNO")] = QString::fromLatin1(no);
      // MSX 1 and SNO 7 match the MSX and CODE of the mix record added below.
      row.values[t->fieldIndex("MSX")] = QStringLiteral("1");
      row.values[t->fieldIndex("SNO")] = 7;
      row.values[t->fieldIndex("HON")] = 1;
      row.values[t->fieldIndex("G1S1")] = 4;
      row.values[t->fieldIndex("S1G1")] = 6;
      t->append(row);
    }
    start();
    xb::WorkArea& md = area(50);
    md.appendBlank();
    md.replace("MSX", QStringLiteral("1"));
    md.replace("CODE", 7);
    md.replace("G25", 1000);
    md.replace("SAND", 800);
    md.replace("WATER", 160);
    // With buffering on, the appended mix is only pending until tableUpdate commits it.
    if (md.buffering() != xb::Buffering::None) md.tableUpdate(false);
  }
  // Sets the variables a print run takes from the registry, apart from finame and the return
  // position, which each test sets itself.
  void range(const char* from, const char* to, int copies) {
    g.set(QStringLiteral("인쇄양식"), 1);
    g.set("P_COPY", copies);
    g.set(QStringLiteral("빈양식인쇄매수"), 0);
    g.set("TOP_MARGIN", 0);
    g.set("HOR_MARGIN", 0);
    g.set("SS_DOCU", QString::fromLatin1(from));
    g.set("LL_DOCU", QString::fromLatin1(to));
  }
};

TEST(FieldMixPrinter, EachDocumentRecalculatedOnceBeforeItsCopies) {
  PrintPlant p;
  auto f = shell::testing::openShown<HjbhapForm>(p);
  f->chooseLayout(1);  // 양식2
  const int shown = f->table().recno();
  p.g.set(QStringLiteral("현레코드위치"), shown);
  // The form may already have recalculated while opening, so only the difference from here counts.
  const int before = f->recalculations();
  p.range("2026031501", "2026031503", 2);
  p.g.set("finame", QStringLiteral("HJBHAP1"));
  const QString pdf = p.dir.filePath("out.pdf");
  const auto out = prt_hjb(*p.rt, shell::PrintTarget::Pdf, pdf);
  EXPECT_EQ(out.documents, 3);
  // Three documents in two copies make six, at one page each.
  EXPECT_EQ(out.pages, 6);
  EXPECT_EQ(f->recalculations() - before, 3);
  const QString text = shell::testing::pdfText(pdf);
  QStringList order;
  // The ten digits after the caption identify each page's document. Their order in the PDF text
  // shows that the copies of one document stay together and the documents follow in sequence.
  QRegularExpression re(QStringLiteral("서류번호:(\\d{10})"));
  for (auto it = re.globalMatch(text); it.hasNext();) order << it.next().captured(1);
  EXPECT_EQ(order, (QStringList{"2026031501", "2026031501", "2026031502", "2026031502", "2026031503",
                                "2026031503"}));
  EXPECT_TRUE(text.contains(QStringLiteral("입도보정(골재짝별)")));  // the layout of 양식2
  EXPECT_EQ(p.g.text("finame"), "HJBHAP");
  EXPECT_EQ(p.area(1).recno(), shown);
  EXPECT_EQ(p.g.text("foldername").toLower(), "print");
}

// The preview, opened from the print dialog, is titled with the form's caption.
TEST(FieldMixPrinter, ThePreviewIsTitledByTheForm) {
  PrintPlant p;
  auto f = shell::testing::openShown<HjbhapForm>(p);
  // The dialog is a child of the form and the active window, so a title taken from the active
  // window would read 인쇄 and fail the check.
  QWidget dialog(f.get(), Qt::Dialog);
  dialog.setWindowTitle(QStringLiteral("인쇄"));
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  QApplication::processEvents();
  p.g.set(QStringLiteral("현레코드위치"), 1);
  p.range("2026031501", "2026031501", 1);
  p.g.set("finame", QStringLiteral("HJBHAP1"));
  QString title;
  // The preview is modal and holds up prt_hjb until it closes. The timer fires inside the
  // preview's own event loop, reads the title and closes the window; without it the test would not
  // go on.
  QTimer::singleShot(300, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      title = w->windowTitle();
      w->close();
    }
  });
  prt_hjb(*p.rt, shell::PrintTarget::Preview, QString());
  EXPECT_EQ(title, f->windowTitle());
  EXPECT_EQ(title, QStringLiteral("현장배합보고서1"));
}

TEST(FieldMixPrinter, NoDocumentOfTheRangePrintsNothing) {
  PrintPlant p;
  auto f = shell::testing::openShown<HjbhapForm>(p);
  p.g.set(QStringLiteral("현레코드위치"), 2);
  // No stored document has the starting number, so the walk is empty and the report is never run,
  // yet finame and the record must still be reset.
  p.range("2026039901", "2026039902", 1);
  p.g.set("finame", QStringLiteral("HJBHAP2"));
  const auto out = prt_hjb(*p.rt, shell::PrintTarget::Pdf, p.dir.filePath("none.pdf"));
  EXPECT_EQ(out.documents, 0);
  EXPECT_EQ(p.g.text("finame"), "HJBHAP");
  EXPECT_EQ(p.area(1).recno(), 2);
}

}  // namespace
}  // namespace fieldmix
