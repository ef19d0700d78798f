/*
 * Drives the page printing and its two dialogs through real files: layouts on disk, settings rows
 * in a work table, and PDFs read back as text. Each test builds a PrintPlant, sets the variables a
 * run starts from (finame, DDOCUNO, TOP_MARGIN), calls a print function or clicks buttons, then
 * checks variables, rows, layouts and PDF text. ScriptedAnswers replaces the message boxes and
 * records what was asked, so an empty seen() means that no question came. A PageSetDialog takes
 * its page from finame as it is built, so finame has to be set first.
 */
#include "mix/basis/print_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "mix/basis/basis_fixture.h"
#include "mix/basis/print.h"
#include "platform/num/num.h"
#include "platform/report/layout.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/workstation_testing.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace basis {
namespace {

using namespace basis::testing;

// Band heights that every page starts with. Expected values below are written as offsets from
// them, such as kHeader - 500 after a top margin of 500.
constexpr int kHeader = 2000, kFooter = 1000;

// Eleven one-page layouts: the document number and the page's own word.
struct PrintPlant : BasisPlant {
  PrintPlant() {
    addDocument(*this, "2026122601", 1);
    addDocument(*this, "2026122602", 2);
    QDir().mkpath(pageFolder(*rt, 1));
    for (int page = 1; page <= 11; ++page) writePage(page);
    {
      // These answers last only for the opening, so a question asked while the form opens does not
      // count in a test's own seen().
      ui::ScriptedAnswers opening;
      form = open(*this);
    }
    // Leaves area 1 selected and on its first row, whatever position the form's opening left it
    // in.
    rt->session().select(1);
    area(1).goTop();
    g.declare("DDOCUNO", QStringLiteral("2026122601"));
    g.declare("finame", QStringLiteral("NASATEST"));
    g.declare("TOP_MARGIN", 0);
  }
  std::unique_ptr<NasatestForm> form;
  // The stored layout of a page, as against working(), the shifted copy that a run makes in the
  // same folder.
  QString pagePath(int page) { return QDir(pageFolder(*rt, 1)).filePath(pageName(page) + ".json"); }
  // Tests index the items by position: items[1] is the page header and items[5] the DOCUNO field.
  // The word at vpos 1000 lies inside the 2000-high header, the field at 2200 below it in the
  // detail, so a new item belongs at the end of the list.
  void writePage(int page) {
    report::Layout l;
    auto item = [](int type, int code, const QString& expr, int vpos, int height) {
      report::Item i;
      i.objtype = type, i.objcode = code, i.expr = expr, i.vpos = vpos, i.height = height, i.width = 30000;
      return i;
    };
    // Printer settings are KEY=value lines in the environment item; the printer test later expects
    // DEVICE=LSR01 where OLD stands now.
    l.items = {item(report::objtype::Environment, 0, "DRIVER=winspool\nDEVICE=OLD\nORIENTATION=1", 0, 0),
               item(report::objtype::Band, report::band::PageHeader, "", 0, kHeader),
               item(report::objtype::Band, report::band::Detail, "", 0, 1000),
               item(report::objtype::Band, report::band::PageFooter, "", 0, kFooter),
               item(report::objtype::Text, 0, QStringLiteral("PAGEWORD%1").arg(page), 1000, 600),
               item(report::objtype::Field, 4, "DOCUNO", 2200, 600)};
    l.save(pagePath(page));
  }
  QString working(int page) { return QDir(pageFolder(*rt, 1)).filePath(QStringLiteral("PRT_DOCU%1.json").arg(page)); }
  xb::WorkArea& seo() { return area(40); }
  // Gives the record number of the first live row with this key, or 0 for none, which is free
  // because record numbers start at 1. The stored key is trimmed before comparing because a
  // character field is padded with blanks. fieldPos counts from 1 and valueAt from 0, hence the -
  // 1 here and in seoValue.
  int seoRow(const QString& key) {
    for (int r : seo().liveRecnos())
      if (seo().valueAt(r, seo().fieldPos("seo") - 1).toString().trimmed() == key) return r;
    return 0;
  }
  QVariant seoValue(int row, const char* f) { return seo().valueAt(row, seo().fieldPos(QString::fromLatin1(f)) - 1); }
  // Type 1 is dot and 0 inkjet; t1 is the dot margin and t2 the inkjet one. The append comes first
  // because replace writes to the current record, which is then the new one.
  void addSeo(const QString& key, int type, int t1, int t2) {
    seo().appendBlank();
    seo().replace("seo", key);
    seo().replace("prt_type", type);
    seo().replace("t1_margin", t1);
    seo().replace("t2_margin", t2);
  }
};

TEST(BasisPageRun, AllPagesShiftedForTheCurrentDocumentAndTheLastCopyRemoved) {
  PrintPlant p;
  ui::ScriptedAnswers answers;
  // The margin comes off the header height and off the vpos of what lies below it: the header goes
  // from 2000 to 1500 and the field from 2200 to 1700.
  p.g.set("TOP_MARGIN", 500);
  // Set to something other than 0, so that the 0 expected afterwards is the run's own doing.
  p.g.set("빈양식인쇄매수", 3);
  const QString pdf = p.dir.filePath("all.pdf");
  // Page 0 asks for all pages, and the result counts the pages printed.
  EXPECT_EQ(prt_nasatest(*p.rt, 1, 0, pdf), 11);
  const QString text = shell::testing::pdfText(pdf);
  for (int page = 1; page <= 11; ++page) EXPECT_TRUE(text.contains(QStringLiteral("PAGEWORD%1").arg(page))) << page;
  EXPECT_TRUE(text.contains("2026122601"));
  // The second document has a row in the same area, so its absence shows that the rows were
  // limited to DDOCUNO.
  EXPECT_FALSE(text.contains("2026122602"));
  // every copy but the last stays, shifted up by the margin
  for (int page = 1; page <= 10; ++page) ASSERT_TRUE(QFile::exists(p.working(page))) << page;
  EXPECT_FALSE(QFile::exists(p.working(11)));
  const report::Layout copy = report::Layout::load(p.working(3));
  EXPECT_EQ(copy.items[1].height, kHeader - 500);
  EXPECT_EQ(copy.items[5].vpos, 2200 - 500);
  EXPECT_EQ(report::Layout::load(p.pagePath(3)).items[1].height, kHeader);  // the layout itself untouched
  EXPECT_EQ(p.g.text("finame"), "NASATEST");
  EXPECT_EQ(p.g.number("빈양식인쇄매수"), 0);
  EXPECT_EQ(p.g.number("현레코드위치"), 1);
  EXPECT_TRUE(answers.seen().isEmpty());
}

TEST(BasisPageRun, OnePageTheSecondSeriesAndTheEdges) {
  PrintPlant p;
  ui::ScriptedAnswers answers;
  // page 10 alone
  const QString one = p.dir.filePath("one.pdf");
  // Mode 2 is the preview, yet with a PDF path the page goes into the file and no window opens.
  EXPECT_EQ(prt_nasatest(*p.rt, 2, 10, one), 1);
  const QString text = shell::testing::pdfText(one);
  EXPECT_TRUE(text.contains("PAGEWORD10"));
  // PAGEWORD10 itself contains PAGEWORD1, so the line end is needed to tell page 1's word apart.
  EXPECT_FALSE(text.contains("PAGEWORD1\n"));
  // The only page of a run is also its last, so no copy stays behind.
  EXPECT_FALSE(QFile::exists(p.working(10)));

  // the second series: a prefix finds its first document and every row it begins
  p.g.set("DDOCUNO", QStringLiteral("20261226"));
  const QString y = p.dir.filePath("y.pdf");
  // The result is 1 although two documents print, because it counts pages and not rows.
  EXPECT_EQ(prt_ynasa(*p.rt, 1, 2, y), 1);
  // The prefix has been replaced by the full number of the document it found.
  EXPECT_EQ(p.g.text("DDOCUNO"), "2026122601");
  EXPECT_EQ(p.g.text("finame"), "YNASATEST");
  const QString both = shell::testing::pdfText(y);
  EXPECT_TRUE(both.contains("2026122601") && both.contains("2026122602"));

  // an empty number prints no rows
  p.g.set("DDOCUNO", QString());
  const QString none = p.dir.filePath("none.pdf");
  prt_nasatest(*p.rt, 1, 1, none);
  // 202612260 begins both document numbers, so this one check covers either row.
  EXPECT_FALSE(shell::testing::pdfText(none).contains("202612260"));

  // a missing page is told and ends the run there
  QFile::remove(p.pagePath(5));
  p.g.set("DDOCUNO", QStringLiteral("2026122601"));
  // Pages run in ascending order: 1 to 4 are out when the gap at 5 stops the run, which makes 4.
  // Pages 6 to 11 are not tried although their layouts exist.
  EXPECT_EQ(prt_nasatest(*p.rt, 1, 0, p.dir.filePath("cut.pdf")), 4);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(answers.seen()[0].text.contains("NASATEST5"));
  EXPECT_EQ(p.g.text("finame"), "NASATEST");
}

// Another program on the workstation holding the form's chart rows or its
// print copy: the window-less run prints nothing, and the last thing it says
// is the reason, not a question.
TEST(BasisPageRun, HeldWorkTablesRefuseTheWindowLessPrint) {
  PrintPlant p;
  // The form and the two areas are let go first, so that the exclusive open below does not meet
  // the plant's own hold on the same tables.
  p.form.reset();
  for (int a : {kChartArea, kPrintCopyArea}) p.rt->session().close(a);
  const QString pdf = p.dir.filePath("held.pdf");
  for (const char* table : {"GRAPHWC", "NASATEST"}) {
    SCOPED_TRACE(table);
    const QString path = schema::ensureWorkstationTable(p.rt->workstationFolder(), QString::fromLatin1(table));
    ui::ScriptedAnswers answers;
    {
      // held ends with this block, which frees the table before the next one is tried. Each table
      // is thus refused by itself, and the final run finds both free.
      auto held = xb::DbfTable::open(path, xb::OpenMode::Exclusive);
      EXPECT_FALSE(printHeadless(*p.rt, "2026122601", "2026122602", pdf));
    }
    // A refusal leaves no file at all, not even an empty one; both rounds and the final run share
    // this path.
    EXPECT_FALSE(QFile::exists(pdf));
    ASSERT_FALSE(answers.seen().isEmpty());
    // Earlier messages may vary; what counts is that the last one names the table's file and ends
    // with the reason.
    const QString last = answers.seen().last().text;
    EXPECT_TRUE(last.contains(QFileInfo(path).fileName(), Qt::CaseInsensitive)) << last.toStdString();
    EXPECT_TRUE(last.endsWith(QStringLiteral("이 작업장에서 실행 중인 kvqc 가 사용 중이어서 단독으로 열 수 없습니다"))) << last.toStdString();
  }
  // Released, the same run prints.
  ui::ScriptedAnswers answers;
  EXPECT_TRUE(printHeadless(*p.rt, "2026122601", "2026122602", pdf));
  EXPECT_TRUE(shell::testing::pdfText(pdf).contains("PAGEWORD11"));
}

TEST(BasisPagesDialog, OpeningTopMarginFromTheFirstPagesRow) {
  struct Case {
    const char* name;
    bool row;
    int type, t1, t2;
    int top;
  };
  // The margin is t1 unless that is 0, then t2, and 0 without a row. The type plays no part: the
  // last case is inkjet by type and still takes 800, not 300.
  const Case cases[] = {{"no row", false, 0, 0, 0, 0},
                        {"dot margin 0 takes the inkjet one whatever the type", true, 1, 0, 300, 300},
                        {"dot margin wins over an inkjet type", true, 0, 800, 300, 800}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintPlant p;
    if (c.row) p.addSeo("NASATEST1", c.type, c.t1, c.t2);
    // NASATEST10 begins with NASATEST1, so a lookup by prefix could land on this row and give
    // 9999.
    p.addSeo("NASATEST10", 1, 9999, 9999);  // never read for page 1
    // 77 is none of the expected margins, so a value the dialog failed to set would show, also in
    // the case without a row.
    p.g.set("TOP_MARGIN", 77);
    PagesDialog d(*p.rt, false);
    EXPECT_EQ(p.g.number("TOP_MARGIN"), c.top);
    // NPRT_VIEW is 1 for printing and 2 for previewing; the dialog opens in printing.
    EXPECT_EQ(p.g.number("NPRT_VIEW"), 1);
  }
}

TEST(BasisPagesDialog, ButtonsRunThePagesAndRestoreTheFormName) {
  PrintPlant p;
  ui::ScriptedAnswers answers;
  {
    PagesDialog d(*p.rt, false);
    EXPECT_EQ(d.windowTitle(), "Form1");
    // The first series' dialog has no such button; the one built with true has it, and the
    // defaults test clicks it there.
    EXPECT_EQ(d.saveDefaults, nullptr);
    d.setPdfTarget(p.dir.filePath("nasa.pdf"));
    d.previewMode->click();
    EXPECT_EQ(p.g.number("NPRT_VIEW"), 2);
    EXPECT_FALSE(QFile::exists(p.dir.filePath("nasa.pdf")));  // the mode only
    d.printMode->click();
    EXPECT_EQ(p.g.number("NPRT_VIEW"), 1);
    // finame is moved off the base name first, so that NASATEST afterwards proves the dialog put
    // it back.
    p.g.set("finame", pageName(4));
    d.allPages->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(shell::testing::pdfText(p.dir.filePath("nasa.pdf")).contains("PAGEWORD11"));
    EXPECT_EQ(p.g.text("finame"), "NASATEST");
  }
  {
    PagesDialog d(*p.rt, false);
    p.g.set("finame", pageName(2));
    d.quit->click();
    EXPECT_EQ(p.g.text("finame"), "NASATEST");
  }
  {
    // The same preview button acts differently here: in the first dialog it only sets the mode, in
    // this one it runs the pages at once.
    PagesDialog y(*p.rt, true);
    EXPECT_EQ(y.windowTitle(), QStringLiteral("설계인쇄"));
    y.setPdfTarget(p.dir.filePath("ynasa.pdf"));
    y.previewMode->click();  // previews every page and closes
    EXPECT_EQ(y.result(), QDialog::Accepted);
    EXPECT_TRUE(shell::testing::pdfText(p.dir.filePath("ynasa.pdf")).contains("PAGEWORD11"));
    EXPECT_EQ(p.g.text("finame"), "YNASATEST");
  }
  {
    PagesDialog y(*p.rt, true);
    y.quit->click();
    EXPECT_EQ(p.g.text("finame"), "YNASATEST");  // the second series' dialog restores nothing
  }
  EXPECT_TRUE(answers.seen().isEmpty());
}

// Each page's preview window bears the title of the form whose document it
// shows, never the page dialog's "Form1" or "설계인쇄" (page 1 opens while
// the dialog is the active window).
TEST(BasisPagesDialog, PreviewsAreTitledByTheDocumentsForm) {
  PrintPlant p;
  ui::ScriptedAnswers answers;
  QStringList titles;
  QTimer closer;
  closer.setInterval(30);
  // A preview window blocks the run, but its own event loop still serves timers. Every 30 ms this
  // one notes the title of the preview in front and closes it, which lets the run go on to the
  // next page; without it the first preview would wait forever. One title is noted for each
  // window, so the list also counts the previews.
  QObject::connect(&closer, &QTimer::timeout, [&titles] {
    if (auto* w = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
      titles << w->windowTitle();
      w->close();
    }
  });
  closer.start();
  const QString form = p.form->windowTitle();
  // Fixes the title in advance, so that the comparisons below cannot pass on two empty strings.
  ASSERT_EQ(form, QStringLiteral("설계과정근거"));
  // Plays the window from which the second series is started; its title is the one those previews
  // must bear.
  QWidget series;
  series.setWindowTitle(QStringLiteral("조 회"));
  struct Case {
    const char* what;
    std::function<void()> run;
    int previews;
    QString title;
  };
  const Case cases[] = {
      {"모두인쇄 previewed",
       [&] {
         PagesDialog d(*p.rt, false, p.form.get());
         d.show();
         QApplication::setActiveWindow(&d);
         d.previewMode->click();
         d.allPages->click();
       },
       11, form},
      {"one page through nasa_set",
       [&] {
         PagesDialog d(*p.rt, false, p.form.get());
         p.g.set("finame", pageName(3));
         // The page dialog is the parent here, so the title has to come from the form behind it
         // and not from the nearest window.
         PageSetDialog s(*p.rt, &d);
         s.Command8->click();
       },
       1, form},
      {"the second series' pages",
       [&] {
         PagesDialog y(*p.rt, true, &series);
         y.previewMode->click();
       },
       11, QStringLiteral("조 회")},
      {"a run without a dialog", [&] { prt_nasatest(*p.rt, 2, 5); }, 1, form},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    titles.clear();
    c.run();
    EXPECT_EQ(titles.size(), c.previews);
    for (const QString& t : titles) EXPECT_EQ(t, c.title);
  }
  EXPECT_TRUE(answers.seen().isEmpty());
}

TEST(BasisPagesDialog, PositionDefaultsOfPagesOneToSix) {
  PrintPlant p;
  ui::Answer answer = ui::Answer::No;
  // answer is captured by reference, so assigning to it later changes the reply to the next
  // question.
  ui::ScriptedAnswers answers([&](const ui::Message&) { return answer; });
  PagesDialog y(*p.rt, true);
  const QDir saved(defaultsFolder(*p.rt));
  // With No nothing may be written, and No is also the default offered.
  y.saveDefaults->click();
  EXPECT_FALSE(QFile::exists(saved.filePath("NASATEST1.json")));
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, QStringLiteral("현재값을 저장 하시겠습니까?"));
  EXPECT_EQ(answers.seen()[0].defaultAnswer, ui::Answer::No);

  answer = ui::Answer::Yes;
  y.saveDefaults->click();
  for (int page = 1; page <= 11; ++page)
    EXPECT_EQ(QFile::exists(saved.filePath(pageName(page) + ".json")), page <= 6) << page;

  // a page moved since, then restored
  report::Layout moved = report::Layout::load(p.pagePath(2));
  // 4321 differs from the saved 1000, so the footer read after the restore can only have come from
  // the saved copy.
  moved.setFooterHeight(4321);
  moved.save(p.pagePath(2));
  y.restoreDefaults->click();
  EXPECT_EQ(answers.seen().last().text, QStringLiteral("원래값을 복원 하시겠습니까?"));
  EXPECT_EQ(report::Layout::load(p.pagePath(2)).footerHeight(), kFooter);
}

TEST(BasisPageSet, SettingsRowOfAPageAndItsPreview) {
  PrintPlant p;
  ui::ScriptedAnswers answers;
  p.addSeo("", 1, 5, 5);  // a blank key goes
  p.addSeo("NASATEST11", 0, 8000, 600);
  int blanks = 0;
  for (int r : p.seo().liveRecnos()) blanks += p.seoValue(r, "seo").toString().trimmed().isEmpty();
  // every blank key goes, one row comes
  const int rows = int(p.seo().liveRecnos().size()) - blanks + 1;
  // Page 10 has no row yet, so opening the dialog has to make one.
  p.g.set("finame", pageName(10));
  {
    PageSetDialog d(*p.rt);
    EXPECT_EQ(d.page(), 10);
    EXPECT_EQ(int(p.seo().liveRecnos().size()), rows);
    const int row = p.seoRow("NASATEST10");
    ASSERT_GT(row, 0);
    EXPECT_EQ(p.seoValue(row, "prt_type").toInt(), 0);
    EXPECT_EQ(p.seoValue(row, "t1_margin").toInt(), 8000);
    EXPECT_EQ(p.seoValue(row, "t2_margin").toInt(), 600);
    // prtname keeps the footer height as text of five characters, right-aligned, so 1000 has one
    // blank before it.
    EXPECT_EQ(p.seoValue(row, "prtname").toString(), QStringLiteral(" 1000"));
    // The row's type is 0, inkjet, so the top margin is t2_margin and not the 8000 of t1_margin.
    EXPECT_EQ(p.g.number("TOP_MARGIN"), 600);
    EXPECT_TRUE(d.잉크젯->isChecked());
    // Box and field differ here: t1_margin holds 8000 while Text1 shows 0.
    EXPECT_EQ(d.Text1->text(), "0");
    EXPECT_EQ(d.Text2->text(), "600");
    EXPECT_EQ(d.Text4->text(), "1000");
    // vPrint exists while the dialog is at work and is gone once Command7 has closed it.
    EXPECT_TRUE(p.g.exists("vPrint"));
    d.Command7->click();
  }
  EXPECT_FALSE(p.g.exists("vPrint"));
  {
    // The second opening finds the row made by the first and adds none, so the count stays.
    PageSetDialog again(*p.rt);
    EXPECT_EQ(int(p.seo().liveRecnos().size()), rows);
    again.setPdfTarget(p.dir.filePath("page10.pdf"));
    again.Command6->click();  // "인 쇄" previews too
    EXPECT_EQ(again.result(), QDialog::Accepted);
  }
  const QString text = shell::testing::pdfText(p.dir.filePath("page10.pdf"));
  EXPECT_TRUE(text.contains("PAGEWORD10"));
  EXPECT_FALSE(text.contains("PAGEWORD11"));
  EXPECT_EQ(p.g.text("finame"), "NASATEST");
  EXPECT_TRUE(answers.seen().isEmpty());
}

// Another workstation, in a process of its own, stores a field of a settings row.
void otherStoresSetting(const QString& path, int row, const QString& field, const QVariant& v) {
  const pid_t pid = xb::testing::spawn([path, row, field, v] {
    xb::Session other;
    xb::WorkArea& wa = other.use(path, "seo", 1);
    wa.go(row);
    wa.replaceFields({{field, v}});
    other.closeAll();
    return 0;
  });
  // Waiting here means the other's value is in the file before the caller goes on. A failed ASSERT
  // only leaves this helper; the calling test continues to its own checks.
  ASSERT_EQ(xb::testing::waitFor(pid), 0);
}

// A margin typed into the dialog is the person's entry when its box is left:
// over another workstation's change of it, one question naming the box; 예
// stores the typed margin, 아니오 keeps the other's, and the box shows the file.
TEST(BasisPageSet, AMarginTypedOverAnothersIsAskedOnceNamingItsBox) {
  struct Case {
    const char* what;
    const char* box;
    const char* field;
    QVariant theirs;  // invalid: nobody else
    const char* typed;
    ui::Answer answer;
    // What the file must hold in the end: a number for t1_margin, right-aligned text of five
    // characters for prtmodel and prtname, so a typed 123 is stored with two blanks before it.
    QVariant stored;
    const char* shown;
  };
  const QList<Case> cases{
      {"윗여백, nobody else", "Text1", "t1_margin", {}, "7000", ui::Answer::Yes, 7000, "7000"},
      {"윗여백, 예", "Text1", "t1_margin", 5000, "7000", ui::Answer::Yes, 7000, "7000"},
      {"윗여백, 아니오", "Text1", "t1_margin", 5000, "7000", ui::Answer::No, 5000, "5000"},
      {"좌측여백, 예", "Text3", "prtmodel", QStringLiteral("   40"), "123", ui::Answer::Yes, QStringLiteral("  123"), "123"},
      {"좌측여백, 아니오", "Text3", "prtmodel", QStringLiteral("   40"), "123", ui::Answer::No, QStringLiteral("   40"), "40"},
      {"하단여백, 아니오", "Text4", "prtname", QStringLiteral(" 1200"), "1500", ui::Answer::No, QStringLiteral(" 1200"), "1200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrintPlant p;
    QList<ui::Message> asked;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      asked << m;
      return c.answer;
    });
    p.addSeo("NASATEST3", 1, 8000, 600);
    const int row = p.seoRow("NASATEST3");
    ASSERT_GT(row, 0);
    p.g.set("finame", pageName(3));
    PageSetDialog d(*p.rt);
    // Drops whatever was asked during opening, so that only the question from leaving the box is
    // counted.
    asked.clear();
    const QString path = p.seo().store().name();
    // The change has to fall between the dialog's reading of the row and the leaving of the box.
    // Made earlier, it would be the value the dialog started from, and there would be nothing to
    // ask about.
    if (c.theirs.isValid()) otherStoresSetting(path, row, QString::fromLatin1(c.field), c.theirs);
    auto* box = d.findChild<QLineEdit*>(QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr);
    box->setText(QString::fromUtf8(c.typed));
    // Called directly in place of the focus moving away, so the dialog need not be shown.
    d.leave(box);
    ASSERT_EQ(asked.size(), c.theirs.isValid() ? 1 : 0);
    if (!asked.isEmpty()) {
      // The case's name up to the comma is the box's name: "윗여백, 예" gives 윗여백.
      const QString name = QString::fromUtf8(c.what).section(u',', 0, 0);
      EXPECT_TRUE(asked[0].text.contains(name)) << asked[0].text.toStdString();
    }
    // Read back from the file, as another program reads it.
    auto t = xb::DbfTable::open(path, xb::OpenMode::ReadOnly);
    const QVariant onFile = t->read(row).values[t->fieldIndex(QString::fromLatin1(c.field))];
    // The type of stored picks the comparison; text is compared with its leading blanks, which a
    // comparison as numbers would lose.
    if (c.stored.typeId() == QMetaType::QString)
      EXPECT_EQ(onFile.toString(), c.stored.toString());
    else
      EXPECT_EQ(onFile.toInt(), c.stored.toInt());
    EXPECT_EQ(box->text(), QString::fromUtf8(c.shown));
    // Text4 is also the footer height of the layout. After 아니오 the layout has to follow the
    // other's 1200 and not the typed 1500.
    if (QString::fromLatin1(c.box) == "Text4") {
      EXPECT_EQ(report::Layout::load(p.pagePath(3)).footerHeight(), num::val(c.stored.toString()));
    }
    d.Command7->click();
  }
}

TEST(BasisPageSet, PrinterTypeMarginsAndPrinter) {
  PrintPlant p;
  ui::ScriptedAnswers answers;
  p.addSeo("NASATEST3", 0, 0, 600);
  const int row = p.seoRow("NASATEST3");
  p.g.set("finame", pageName(3));
  PageSetDialog d(*p.rt);
  // Loads the layout anew each time, so the checks see what was saved to disk.
  auto footer = [&] { return report::Layout::load(p.pagePath(3)).footerHeight(); };

  // dot: the dot margin 0 becomes 8000 and the footer grows by 8000 - 600, once
  d.도트->click();
  EXPECT_EQ(p.seoValue(row, "prt_type").toInt(), 1);
  EXPECT_EQ(p.seoValue(row, "t1_margin").toInt(), 8000);
  EXPECT_EQ(footer(), kFooter + 7400);
  EXPECT_EQ(p.g.number("TOP_MARGIN"), 8000);
  // Clicking the type already chosen changes nothing: the footer stays at 8400 and does not grow
  // to 15800.
  d.도트->click();
  EXPECT_TRUE(d.도트->isChecked());
  EXPECT_FALSE(d.잉크젯->isChecked());
  EXPECT_EQ(footer(), kFooter + 7400);
  EXPECT_EQ(p.seoValue(row, "prtname").toString(), QStringLiteral(" 8400"));
  // Going back takes the same 7400 off again, 8400 - 7400 = 1000.
  d.잉크젯->click();
  EXPECT_EQ(footer(), kFooter);
  EXPECT_EQ(p.g.number("TOP_MARGIN"), 600);

  // a dot margin typed keeps the type; an inkjet one makes the type inkjet
  d.도트->click();
  d.Text1->setText("7000");
  d.leave(d.Text1);
  EXPECT_EQ(p.seoValue(row, "t1_margin").toInt(), 7000);
  EXPECT_EQ(p.seoValue(row, "prt_type").toInt(), 1);
  EXPECT_EQ(p.g.number("TOP_MARGIN"), 7000);
  d.Text2->setText("900");
  d.leave(d.Text2);
  EXPECT_EQ(p.seoValue(row, "prt_type").toInt(), 0);
  EXPECT_EQ(p.g.number("TOP_MARGIN"), 900);
  EXPECT_TRUE(d.잉크젯->isChecked());

  d.Text4->setText("1500");
  d.leave(d.Text4);
  EXPECT_EQ(footer(), 1500);
  EXPECT_EQ(p.seoValue(row, "prtname").toString(), QStringLiteral(" 1500"));
  // The leading zero shows that the entry is read as a number: HOR_MARGIN and the box get 123, the
  // row gets it padded to five characters.
  d.Text3->setText("0123");
  d.leave(d.Text3);
  EXPECT_EQ(p.g.number("HOR_MARGIN"), 123);
  EXPECT_EQ(p.seoValue(row, "prtmodel").toString(), QStringLiteral("  123"));
  EXPECT_EQ(d.Text3->text(), "123");

  // the printer goes into the page's DEVICE= line and the first row's printer
  const QString firstBefore = p.seoValue(row, "prtmodel").toString();
  d.pickPrinter("LSR01");
  EXPECT_EQ(report::Layout::load(p.pagePath(3)).device(), "LSR01");
  EXPECT_TRUE(d.Edit1->toPlainText().contains("DEVICE=LSR01"));
  EXPECT_EQ(p.g.text("LQ1551"), "LSR01");
  // prtmodel has two uses: in a page's row it is the left margin, in the first live row the
  // printer's name. The page's own value must therefore stay as it was.
  EXPECT_EQ(p.seoValue(p.seo().liveRecnos().front(), "prtmodel").toString().trimmed(), "LSR01");
  EXPECT_EQ(p.seoValue(row, "prtmodel").toString(), firstBefore);
  // the settings text typed goes back into the layout
  d.Edit1->setPlainText("DEVICE=LSR01\nORIENTATION=0");
  d.settingsLeft();
  EXPECT_EQ(report::Layout::load(p.pagePath(3)).setting("ORIENTATION").value_or(""), "0");
  EXPECT_TRUE(answers.seen().isEmpty());
}

}  // namespace
}  // namespace basis
