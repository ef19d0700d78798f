#include "shell/printsettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/num/num.h"
#include "platform/report/frame.h"
#include "platform/report/layout.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/test_plant.h"

using shell::testing::Plant;

namespace {

struct FamilyPlant : Plant {
  ui::ScriptedAnswers quiet;
  QString layout;
  FamilyPlant() {
    start();
    report::FrameGeometry geo;
    report::Layout l = report::documentFrame({QString::fromUtf8("관리도")}, &geo);
    l.setEnvironment("ORIENTATION=0\nDEVICE=old\nPAPERSIZE=9");
    QDir().mkpath(ws() + "/PRINT");
    layout = ws() + "/PRINT/XRSCHART1.json";
    l.save(layout);
    g.set("finame", "XRSCHART1");
  }
  xb::WorkArea& seo() { return area(40); }
  // Rows of SEO: key, type, t1, t2, left offset.
  void seoRow(const QString& key, int type, int t1, int t2, const QString& left) {
    seo().appendBlank();
    seo().replace("seo", key);
    seo().replace("prt_type", type);
    seo().replace("t1_margin", t1);
    seo().replace("t2_margin", t2);
    seo().replace("prtmodel", left);
  }
  bool find(const QString& key) {
    return seo().locate([&](const xb::WorkArea& a) { return a.get("seo").toString().trimmed() == key; });
  }
  int footer() const { return report::Layout::load(layout).footerHeight(); }
};

}  // namespace

TEST(SettingsPrintDialog, FirstOpeningCopiesTheLastRowWithNoLeftOffset) {
  FamilyPlant p;
  p.seoRow("CUNIT", 0, 0, 0, " 700");
  p.seoRow("", 0, 0, 0, "");  // a blank key goes
  p.seoRow("GONGJUNG", 1, 6000, 1500, " 900");
  p.g.set("lq1551", "PDF1");
  int runs = 0, mode = 0;
  shell::DialogSpec spec;
  spec.objectName = "인쇄_XGRA1";
  spec.program = [&](shell::Runtime&, int m) {
    ++runs;
    mode = m;
  };
  shell::SettingsPrintDialog d(*p.rt, spec);
  EXPECT_EQ(d.windowTitle(), "Form1");
  ASSERT_TRUE(p.find("XRSCHART1"));
  EXPECT_EQ(p.seo().get("prt_type").toInt(), 1);
  EXPECT_EQ(p.seo().get("t1_margin").toInt(), 6000);
  EXPECT_EQ(p.seo().get("t2_margin").toInt(), 1500);
  EXPECT_EQ(p.seo().get("no1").toInt(), 0);
  EXPECT_EQ(d.Text3->text(), "0");
  EXPECT_EQ(p.g.number("HOR_MARGIN"), 0);
  EXPECT_EQ(p.g.number("TOP_MARGIN"), 6000);
  EXPECT_TRUE(d.도트->isChecked());
  EXPECT_EQ(d.Text1->text(), "6000");
  EXPECT_EQ(d.Text2->text(), "0");
  EXPECT_EQ(p.seo().get("prtname").toString(), num::str(p.footer(), 5, 0));
  EXPECT_FALSE(p.find(""));
  // The printer line names the workstation's printer.
  EXPECT_EQ(report::Layout::load(p.layout).device(), "PDF1");
  EXPECT_TRUE(d.Edit1->toPlainText().contains("DEVICE=PDF1"));
  d.미리보기->click();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

// The footer moves once per change of type, never on a repeated click.
TEST(SettingsPrintDialog, TypeClicksMoveTheFooterOnce) {
  FamilyPlant p;
  p.seoRow("XRSCHART1", 0, 0, 1000, "");
  const int footer = p.footer();
  shell::SettingsPrintDialog d(*p.rt, {.objectName = "인쇄_시방1"});
  d.도트->click();
  EXPECT_EQ(d.Text1->text(), "8000");
  EXPECT_EQ(p.footer(), footer + 7000);
  EXPECT_EQ(d.Text4->text(), QString::number(footer + 7000));
  d.도트->click();
  EXPECT_EQ(p.footer(), footer + 7000);
  EXPECT_EQ(p.g.number("TOP_MARGIN"), 8000);
  d.잉크젯->click();
  EXPECT_EQ(p.footer(), footer);
  ASSERT_TRUE(p.find("XRSCHART1"));
  EXPECT_EQ(p.seo().get("prtname").toString(), num::str(footer, 5, 0));

  // Leaving the inkjet offset chooses inkjet while the boxes stay as they are.
  d.도트->click();
  d.Text2->setText("2500");
  d.leave(d.Text2);
  ASSERT_TRUE(p.find("XRSCHART1"));
  EXPECT_EQ(p.seo().get("prt_type").toInt(), 0);
  EXPECT_EQ(p.g.number("TOP_MARGIN"), 2500);
  EXPECT_TRUE(d.도트->isChecked());
  d.Text3->setText("1200");
  d.leave(d.Text3);
  ASSERT_TRUE(p.find("XRSCHART1"));
  EXPECT_EQ(p.seo().get("prtmodel").toString(), " 1200");
  d.Text4->setText("900");
  d.leave(d.Text4);
  EXPECT_EQ(p.footer(), 900);
  d.Edit1->setPlainText("DEVICE=other");
  d.leave(d.Edit1);
  EXPECT_EQ(report::Layout::load(p.layout).environment(), "DEVICE=other");
}

// A chosen printer is kept apart: no row's left offset changes, the next
// start-up reads it, and the layout's printer line names it.
TEST(SettingsPrintDialog, APrinterChoiceLeavesEveryLeftOffset) {
  FamilyPlant p;
  p.seoRow("XRSCHART1", 0, 0, 0, " 1500");
  p.seoRow("CUNIT", 0, 0, 0, "  300");
  shell::SettingsPrintDialog d(*p.rt, {.objectName = "인쇄_XGRA1"});
  d.choosePrinter("Laser-Room-2");
  EXPECT_EQ(p.g.text("lq1551"), "Laser-Room-2");
  EXPECT_EQ(report::Layout::load(p.layout).device(), "Laser-Room-2");
  ASSERT_TRUE(p.find("XRSCHART1"));
  EXPECT_EQ(p.seo().get("prtmodel").toString(), " 1500");
  ASSERT_TRUE(p.find("CUNIT"));
  EXPECT_EQ(p.seo().get("prtmodel").toString(), "  300");
  EXPECT_EQ(shell::keptPrinter(*p.rt), "Laser-Room-2");
  p.g.set("lq1551", "");
  shell::loadPrinterName(*p.rt);
  EXPECT_EQ(p.g.text("lq1551"), "Laser-Room-2");
}

// Without a kept printer the first row of an older table still names it.
TEST(SettingsPrintDialog, AnOlderTablesFirstRowStillNamesThePrinter) {
  FamilyPlant p;
  p.seo().goTop();
  if (p.seo().eof()) p.seo().appendBlank();
  p.seo().replace("prtmodel", "LQ");
  shell::loadPrinterName(*p.rt);
  EXPECT_EQ(p.g.text("lq1551"), "LQ");
}

// The workbench members: the shared settings replace the workstation's rows
// (the form's row made on the share first), the range boxes follow the
// document shown, and the dialog that stays open prints twice.
TEST(SettingsPrintDialog, WorkbenchMembersTakeTheSharedSettings) {
  FamilyPlant p;
  p.seoRow("CUNIT", 1, 5000, 700, "  300");
  const QString share = p.dir.filePath("PATH2");
  QDir().mkpath(share + "/TDBF");
  {
    // the shared table, with a row of its own
    xb::DbfTable::create(share + "/TDBF/SEO.dbf", schema::table("SEO").fields);
    auto t = xb::DbfTable::open(share + "/TDBF/SEO.dbf", xb::OpenMode::Exclusive);
    xb::Row r = t->blankRow();
    r.values[t->fieldIndex("SEO")] = QString("GONGJUNG");
    r.values[t->fieldIndex("PRTMODEL")] = QString("  900");
    t->append(r);
  }
  p.g.set("PATH2", share);
  p.g.declare("ddocuno", QString("2026040101"));
  int runs = 0;
  shell::DialogSpec spec;
  spec.objectName = "인쇄_gxgr";
  spec.workbench = true;
  spec.startBlankAtPublic = true;
  spec.closeAfterPrint = false;
  spec.program = [&](shell::Runtime&, int) { ++runs; };
  p.g.set("빈양식인쇄매수", 2);
  shell::SettingsPrintDialog d(*p.rt, spec);
  EXPECT_EQ(d.빈양식매수->text(), "2");
  ASSERT_NE(d.몇번부터, nullptr);
  EXPECT_EQ(d.몇번부터->currentText(), "2026040101");
  d.몇번부터->setEditText("2026040109");
  EXPECT_EQ(d.몇번까지->currentText(), "2026040109");
  EXPECT_TRUE(p.find("GONGJUNG")) << "the shared rows came in";
  ASSERT_TRUE(p.find("XRSCHART1"));
  EXPECT_EQ(p.seo().get("prt_type").toInt(), 1) << "made from the workstation's last row";
  EXPECT_EQ(p.seo().get("t1_margin").toInt(), 5000);
  // A row of a key the shared table lacks is the workstation's own setting:
  // it stays (it was lost at every opening).
  EXPECT_TRUE(p.find("CUNIT")) << "the workstation's own row stays";
  auto t = xb::DbfTable::open(share + "/TDBF/SEO.dbf", xb::OpenMode::ReadOnly);
  EXPECT_EQ(t->recordCount(), 2);
  d.인쇄->click();
  d.미리보기->click();
  EXPECT_EQ(runs, 2);
  EXPECT_NE(d.result(), QDialog::Accepted);
}
