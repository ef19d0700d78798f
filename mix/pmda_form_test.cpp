#include "mix/pmda_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>

#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "mix/mixdata_rows.h"
#include "mix/plant_fixture.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"
#include "shell/placement.h"

namespace mix {
namespace {

using testing::MixPlant;

struct Stored {
  QStringList msx;
  QList<QVariantList> rows;
};
// Committed MIXDATA rows of a series: msx texts, and the chosen fields.
Stored stored(shell::testing::Plant& p, const QString& series, const QStringList& fields) {
  auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("MIXDATA");
  Stored out;
  for (int r = 1; r <= t->recordCount(); ++r) {
    if (t->isDeleted(r)) continue;
    const xb::Row row = t->read(r);
    const QString m = row.values[t->fieldIndex("MSX")].toString();
    if (!sameSeries(m, series)) continue;
    out.msx << m;
    QVariantList v;
    for (const QString& f : fields) v << row.values[t->fieldIndex(f)].toDouble();
    out.rows << v;
  }
  return out;
}

void addBand(shell::testing::Plant& p, const QString& series, double size, double from, double to, double pwa = 0) {
  xb::WorkArea& wa = p.area(55);
  wa.appendBlank();
  wa.replace("MSX", series);
  wa.replace("SIZE", size);
  wa.replace("IHGD", from);
  wa.replace("MHGD", to);
  wa.replace("PWA", pwa);
  (void)wa.tableUpdate(false);
}

// Another workstation writes field `field` of row `n` of the series in the file.
void otherWrites(shell::testing::Plant& p, const QString& series, int n, const char* field, double v) {
  auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("MIXDATA");
  const int f = t->fieldIndex(QString::fromLatin1(field));
  for (int r = 1, seen = 0; r <= t->recordCount(); ++r) {
    if (t->isDeleted(r)) continue;
    xb::Row row = t->read(r);
    if (!sameSeries(row.values[t->fieldIndex("MSX")].toString(), series) || ++seen != n) continue;
    row.values[f] = xb::fitValue(t->fields()[f], v);
    t->write(r, row);
    return;
  }
  FAIL() << "no row " << n;
}

bool asksAboutOthers(const ui::Message& m) { return m.text.startsWith(QStringLiteral("다른 작업자가 ")); }

std::unique_ptr<PmdaForm> open(MixPlant& p, const char* msx) {
  p.g.set("msx", QString::fromLatin1(msx));
  return std::make_unique<PmdaForm>(*p.rt);
}

// The four lines stand under one row of headings: a box goes by its
// column's heading and its line (the W/C box of line 2 is not the words
// "W/C비를" before it).
TEST(Pmda, BandBoxesAreNamedByTheirHeadingAndLine) {
  MixPlant p;
  auto f = open(p, "7");
  EXPECT_EQ(frame::boxCaption(*f->box(bandBoxes()[3], 2)), QStringLiteral("W/C 비 ( % ) (2번째)"));
  EXPECT_EQ(frame::boxCaption(*f->box(bandBoxes()[5], 4)), QStringLiteral("잔골재율 ( % ) (4번째)"));
}

TEST(Pmda, SeriesFilledUpToFiveRows) {
  struct Case {
    int rows;
    int after;
  };
  for (const Case c : {Case{0, 5}, Case{2, 5}, Case{4, 5}, Case{5, 5}, Case{6, 6}}) {
    SCOPED_TRACE(c.rows);
    MixPlant p;
    for (int i = 0; i < c.rows; ++i) addBand(p, "7", 25, 10 * i, 10 * i + 10, 170 + i);
    auto f = open(p, "7");
    const Stored s = stored(p, "7", {"SIZE", "IHGD", "MHGD", "PWA"});
    ASSERT_EQ(s.rows.size(), c.after);
    if (c.rows == 0) {
      for (const QVariantList& r : s.rows) EXPECT_EQ(r, (QVariantList{25.0, 0.0, 50.0, 0.0}));
      EXPECT_EQ(f->box("골재", 4)->text(), QStringLiteral("25"));
      EXPECT_EQ(f->box("미만", 3)->text(), QStringLiteral("50.0"));
    }
    if (c.rows == 2) {
      // Lines 3 and 4 are new rows repeating row 2; the panel of line 3 shows zeros.
      EXPECT_EQ(s.rows[2], s.rows[1]);
      EXPECT_EQ(f->box("wa", 4)->text(), QStringLiteral("171.0"));
      f->lineClicked(3);
      EXPECT_EQ(f->box("arwa")->text(), QStringLiteral("0.0"));
    }
    if (c.rows == 4) { EXPECT_EQ(s.rows[4], s.rows[3]); }
  }
}

TEST(Pmda, OldBoundsAreConvertedOnlyFromAHundredOn) {
  MixPlant p;
  addBand(p, "3", 25, 180, 240);
  addBand(p, "3", 25, 50, 70);
  addBand(p, "4", 25, 180, 240);
  auto f = open(p, "3");
  const Stored s = stored(p, "3", {"IHGD", "MHGD"});
  EXPECT_EQ(s.rows[0], (QVariantList{18.0, 24.0}));
  // A 70 MPa band is not cut to 7.
  EXPECT_EQ(s.rows[1], (QVariantList{50.0, 70.0}));
  EXPECT_EQ(stored(p, "4", {"IHGD"}).rows[0], QVariantList{180.0});
  EXPECT_EQ(p.g.text("MMSX"), QStringLiteral("3"));
}

TEST(Pmda, ThePanelStoresIntoTheRowLastClicked) {
  MixPlant p;
  for (int i = 0; i < 4; ++i) addBand(p, "3", 25, 10 * i, 10 * i + 10);
  auto f = open(p, "3");
  // Right after opening the panel stands on row 4.
  EXPECT_EQ(f->REC_POS, 4);
  f->box("wcsa")->setText("2.5");
  f->panelLeft();
  EXPECT_EQ(stored(p, "3", {"MUL"}).rows[3], QVariantList{2.5});
  f->lineClicked(2);  // a click in 미만2
  f->box("arwa")->setText("4.5");
  f->panelLeft();
  const Stored s = stored(p, "3", {"AIR", "MUL"});
  EXPECT_EQ(s.rows[1], (QVariantList{4.5, 0.0}));
  EXPECT_EQ(s.rows[3], (QVariantList{0.0, 2.5}));
}

TEST(Pmda, APickedSeriesIsWrittenTwoWideAndTakesTheStores) {
  MixPlant p;
  auto f = open(p, "1");
  f->pickSeries(4);  // "5"
  EXPECT_EQ(f->series(), QStringLiteral(" 5"));
  EXPECT_EQ(f->REC_POS, 1);
  Stored s = stored(p, "5", {"SIZE"});
  ASSERT_EQ(s.rows.size(), 5);
  EXPECT_EQ(s.msx.first(), QStringLiteral(" 5"));
  f->box("wcsa")->setText("1.5");
  f->panelLeft();
  EXPECT_EQ(stored(p, "5", {"MUL"}).rows[0], QVariantList{1.5});
  // A line's box stores its line into its row on leaving.
  f->box("wc", 3)->setText("47.5");
  f->lineLeft(3);
  EXPECT_EQ(stored(p, "5", {"PWC"}).rows[2], QVariantList{47.5});
  EXPECT_EQ(stored(p, "1", {"PWC"}).rows.size(), 5);  // series 1 as its opening left it
  // Series 10 is not series 1.
  EXPECT_EQ(stored(p, "10", {"PWC"}).rows.size(), 0);
}

TEST(Pmda, ARefusedLockIsToldAndAddsNothing) {
  MixPlant p;
  auto other = xb::DbfTable::open(p.area(55).store().name());
  ASSERT_TRUE(other->lockTable(1));
  ui::ScriptedAnswers answers;
  auto f = open(p, "8");
  other->unlockTable();
  EXPECT_EQ(stored(p, "8", {"SIZE"}).rows.size(), 0);
  ASSERT_FALSE(answers.seen().isEmpty());
  EXPECT_TRUE(answers.seen().first().text.startsWith(QStringLiteral("다른 작업자가 단위수량 자료를 사용하고 있어")));
}

// Two workstations on one series: a line's or the panel's leave writes only
// the boxes the user changed, at once, and a box changed over another's value
// is asked about once; the answer decides, and the line shows the file's row.
TEST(Pmda, ALeaveWritesOnlyWhatWasChangedAndAsksOverAnothersValue) {
  struct Case {
    const char* what;
    const char* box;  // the box the user changes
    const char* typed;
    ui::Answer answer;
    double pwc, psl;  // row 2 in the file afterwards
    int questions;
  } cases[] = {
      {"over the other's W/C, kept", "wc", "50", ui::Answer::No, 45, 0, 1},
      {"over the other's W/C, written", "wc", "50", ui::Answer::Yes, 50, 0, 1},
      {"only the slump", "sl", "120", ui::Answer::Yes, 45, 120, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MixPlant p;
    for (int i = 0; i < 4; ++i) addBand(p, "3", 25, 10 * i, 10 * i + 10);
    auto f = open(p, "3");
    f->show();  // as the person sees it
    otherWrites(p, "3", 2, "PWC", 45);
    ui::ScriptedAnswers answers([&](const ui::Message& m) { return asksAboutOthers(m) ? c.answer : ui::Answer::Ok; });
    f->box(c.box, 2)->setText(QString::fromLatin1(c.typed));
    f->lineLeft(2);
    int asked = 0;
    for (const ui::Message& m : answers.seen()) {
      asked += asksAboutOthers(m);
      // The other's value as the W/C box shows it (its mask "99.9").
      if (asksAboutOthers(m)) {
        EXPECT_TRUE(m.text.contains(QStringLiteral("45.0(으)로"))) << m.text.toStdString();
      }
    }
    EXPECT_EQ(asked, c.questions);
    // In the file at once, not at closing.
    const Stored s = stored(p, "3", {"PWC", "PSL"});
    EXPECT_EQ(s.rows[1], (QVariantList{c.pwc, c.psl}));
    EXPECT_EQ(f->box("wc", 2)->number(), c.pwc);
    // Leaving the line again, or closing, writes nothing more.
    f->lineLeft(2);
    f->close();
    EXPECT_EQ(stored(p, "3", {"PWC", "PSL"}).rows[1], (QVariantList{c.pwc, c.psl}));
  }
}

TEST(Pmda, ThePanelKeepsAnothersCorrectionTheUserDidNotChange) {
  MixPlant p;
  for (int i = 0; i < 4; ++i) addBand(p, "3", 25, 10 * i, 10 * i + 10);
  auto f = open(p, "3");
  otherWrites(p, "3", 4, "MUL", 2.0);
  ui::ScriptedAnswers answers([](const ui::Message& m) { return asksAboutOthers(m) ? ui::Answer::No : ui::Answer::Ok; });
  f->box("arwa")->setText("4.5");
  f->panelLeft();
  EXPECT_EQ(stored(p, "3", {"AIR", "MUL"}).rows[3], (QVariantList{4.5, 2.0}));
  EXPECT_TRUE(answers.seen().isEmpty());
  EXPECT_EQ(f->box("wcsa")->text(), QStringLiteral("2.0"));
  // Changed over the other's value: asked, and kept on 아니오.
  otherWrites(p, "3", 4, "AIR", 3.0);
  f->box("arwa")->setText("5.5");
  f->panelLeft();
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(asksAboutOthers(answers.seen().first()));
  EXPECT_EQ(stored(p, "3", {"AIR"}).rows[3], QVariantList{3.0});
  EXPECT_EQ(f->box("arwa")->text(), QStringLiteral("3.0"));
}

// A line of the band table and the panel show one row: after an entry in
// either, the other shows what another workstation stored in that row since.
TEST(Pmda, AnEntryShowsAnothersValueOfTheSameRowInTheLineAndThePanel) {
  struct Case {
    const char* what;
    const char* typedBox;  // a line box (with the row's number) or a panel box
    const char* otherField;
    double theirs;
    const char* shownBox;
    const char* shows;
  } cases[] = {
      {"panel, then the line", "arwa", "SIZE", 40, "골재4", "40"},
      {"panel, then the line's W/C", "fmsa", "PWC", 52.5, "wc4", "52.5"},
      {"line, then the panel", "wc4", "MUL", 2.5, "wcsa", "2.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MixPlant p;
    for (int i = 0; i < 4; ++i) addBand(p, "3", 25, 10 * i, 10 * i + 10);
    auto f = open(p, "3");
    f->show();
    ASSERT_EQ(f->REC_POS, 4);
    otherWrites(p, "3", 4, c.otherField, c.theirs);
    ui::ScriptedAnswers answers;
    f->box(QString::fromUtf8(c.typedBox))->setText("1.5");
    if (QString::fromUtf8(c.typedBox).endsWith(u'4'))
      f->lineLeft(4);
    else
      f->panelLeft();
    EXPECT_TRUE(answers.seen().isEmpty());
    EXPECT_EQ(f->box(QString::fromUtf8(c.shownBox))->text(), QString::fromUtf8(c.shows));
    EXPECT_EQ(stored(p, "3", {QString::fromLatin1(c.otherField)}).rows[3], QVariantList{c.theirs});
  }
}

TEST(Pmda, YunInput1CopiesTheRowItStandsOnAndPastTheEndAppendsABlank) {
  MixPlant p;
  xb::WorkArea& wa = p.area(55);
  wa.clearFilter();
  wa.goTop();
  const int count = wa.reccount();
  YUN_INPUT1(wa);
  EXPECT_EQ(wa.reccount(), count + 1);
  EXPECT_EQ(wa.get("PWA").toDouble(), 180);
  wa.goBottom();
  wa.skip(1);
  YUN_INPUT1(wa);
  EXPECT_EQ(wa.reccount(), count + 2);
  EXPECT_EQ(wa.get("PWA").toDouble(), 0);
}

// Opened from the menu, the screen stands inside the main window's area below
// its menu, as the other screens do, however wide its table: what does not
// fit scrolls, and every box can be reached.
TEST(Pmda, OpensInsideTheMainWindowAndScrollsWhatDoesNotFit) {
  MixPlant p;
  QMainWindow main;
  main.menuBar()->addMenu(QStringLiteral("배합설계"));
  main.setGeometry(40, 40, 1150, 850);
  main.show();
  QApplication::processEvents();
  shell::keepMenuFree(&main);
  QPointer<PmdaForm> f = PmdaForm::openOver(*p.rt, &main);
  QApplication::processEvents();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->isVisible());
  const QRect area = shell::areaBelowMenu(&main);
  EXPECT_TRUE(area.contains(f->frameGeometry()))
      << f->frameGeometry().x() << "," << f->frameGeometry().y() << " " << f->frameGeometry().width() << "x"
      << f->frameGeometry().height() << " in " << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
  auto* scroll = f->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  for (const QString& name : {QStringLiteral("ar4"), QStringLiteral("wowa"), QStringLiteral("골재1")}) {
    frame::InputBox* b = f->box(name);
    ASSERT_NE(b, nullptr);
    scroll->ensureWidgetVisible(b);
    QApplication::processEvents();
    const QRect seen(b->mapTo(scroll->viewport(), QPoint(0, 0)), b->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(seen)) << name.toStdString();
  }
  f->close();
  shell::keepMenuFree(nullptr);
}

}  // namespace
}  // namespace mix
