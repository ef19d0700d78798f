/*
 * Tests the form against real table files. A plant starts the program on its own data, the form is
 * driven by typing or by direct calls, and the result is read back through a freshly opened table,
 * not through the form's work areas. The same direct access plays another workstation that appends
 * or changes rows behind the form's back. Scripted answers stand in for the message boxes and
 * count how often the user is asked about another's value.
 */
#include "mix/standard/ymda_form.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "frame/boxes.h"
#include "frame/fits_testing.h"
#include "mix/standard/series_tables.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace standard {
namespace {

struct BasePlant : shell::testing::Plant {
  BasePlant() { start(); }
  // Counts the undeleted rows of a series in the file itself, so a row that is only buffered in a
  // work area does not count. Series are compared by number, because the stored text may be
  // padded.
  int stored(const char* table, const QString& series) {
    auto t = xb::Container::open(schema::containerPath(data(), "KVQC_MDBF")).openTable(table);
    int n = 0;
    // Record numbers start at 1.
    for (int r = 1; r <= t->recordCount(); ++r)
      if (!t->isDeleted(r) && seriesNumber(t->read(r).values[t->fieldIndex("MSX")].toString()) == seriesNumber(series))
        ++n;
    return n;
  }
  // Another workstation: appends a row of the series, or writes a field of
  // the series' first row (of that size), in the file.
  void otherAppends(const char* table, const QString& series, const QList<QPair<QString, QVariant>>& values) {
    auto t = xb::Container::open(schema::containerPath(data(), "KVQC_MDBF")).openTable(table);
    xb::Row row = t->blankRow();
    // Fits each value to its field's definition before it goes into the row, since the row is
    // appended without a work area in between.
    auto set = [&](const QString& f, const QVariant& v) { row.values[t->fieldIndex(f)] = xb::fitValue(t->fields()[t->fieldIndex(f)], v); };
    set("MSX", series);
    for (const auto& [f, v] : values) set(f, v);
    t->append(row);
  }
  void otherWrites(const char* table, const QString& series, const QString& field, const QVariant& v,
                   const QString& sizeField = {}, const QString& size = {}) {
    auto t = xb::Container::open(schema::containerPath(data(), "KVQC_MDBF")).openTable(table);
    for (int r = 1; r <= t->recordCount(); ++r) {
      xb::Row row = t->read(r);
      if (t->isDeleted(r) || seriesNumber(row.values[t->fieldIndex("MSX")].toString()) != seriesNumber(series)) continue;
      // Without a size field the first row of the series is taken; with one, the stored size is
      // trimmed before the comparison.
      if (!sizeField.isEmpty() && row.values[t->fieldIndex(sizeField)].toString().trimmed() != size) continue;
      const int f = t->fieldIndex(field);
      row.values[f] = xb::fitValue(t->fields()[f], v);
      t->write(r, row);
      return;
    }
    // Reached only when no row matched. The test fails here, since otherwise the missing change
    // would look like a form that ignored it.
    ADD_FAILURE() << "no row of " << table;
  }
  double onDisk(const char* table, const QString& series, const QString& field, const QString& sizeField = {},
                const QString& size = {}) {
    auto t = xb::Container::open(schema::containerPath(data(), "KVQC_MDBF")).openTable(table);
    for (int r = 1; r <= t->recordCount(); ++r) {
      const xb::Row row = t->read(r);
      if (t->isDeleted(r) || seriesNumber(row.values[t->fieldIndex("MSX")].toString()) != seriesNumber(series)) continue;
      if (!sizeField.isEmpty() && row.values[t->fieldIndex(sizeField)].toString().trimmed() != size) continue;
      return row.values[t->fieldIndex(field)].toDouble();
    }
    // No such row. None of the tests expects a negative value, so a missing row cannot pass for a
    // match.
    return -1;
  }
};

// A click in the box, the keys one by one, Tab.
void typeInto(frame::InputBox* b, const QString& text) {
  // The click gives the box the focus as a user would, and the wait lets the events that follow
  // run before the keys arrive.
  QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  QTest::qWait(20);
  // Makes the typed keys replace the old content instead of being added to it.
  b->selectAll();
  for (QChar c : text) QTest::keyClick(b, c.toLatin1());
  // Leaving the box is what stores the value. Each key is sent as one Latin-1 character, so this
  // helper suits numbers, not Korean text.
  QTest::keyClick(b, Qt::Key_Tab);
  QApplication::processEvents();
}

// Tells the question about another user's change from other messages by its opening words.
bool asksAboutOthers(const ui::Message& m) { return m.text.startsWith(QStringLiteral("다른 작업자가 ")); }

TEST(Ymda, AnUnusedSeriesGetsItsSizeRowsAtOnceAndItsRowsOnChoice) {
  BasePlant p;
  // A blank msx must open the form on series 1.
  p.g.set("msx", "");
  auto f = std::make_unique<YmdaForm>(*p.rt);
  EXPECT_EQ(f->shownSeries(), "1");
  EXPECT_EQ(readTables(*p.rt, "1").gsa.size(), 3);
  EXPECT_EQ(readTables(*p.rt, "1").gw.size(), 3);
  // In the file at once: another workstation finds them rather than adding its own.
  EXPECT_EQ(p.stored("GSA", "1"), 3);
  EXPECT_EQ(p.stored("GW", "1"), 3);
  EXPECT_EQ(p.stored("MDAT", "1"), 0);
  // The series has no MDAT row yet, so typing would have nowhere to go.
  EXPECT_TRUE(f->box("KGD1")->isReadOnly());
  EXPECT_TRUE(f->box("SY1")->isReadOnly());
  EXPECT_EQ(f->box("CHS20")->text(), "0");
  // The focus check below needs a visible, active window.
  f->show();
  f->activateWindow();
  QApplication::processEvents();
  f->chooseSeries(f->series()->findText("1"));
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), f->dateBox());
  // Choosing the series must find the size rows made on opening: still three, not six. Only now do
  // BCH and MDAT get their one row each.
  EXPECT_EQ(p.stored("GSA", "1"), 3);
  EXPECT_EQ(p.stored("GW", "1"), 3);
  EXPECT_EQ(p.stored("BCH", "1"), 1);
  EXPECT_EQ(p.stored("MDAT", "1"), 1);
  EXPECT_FALSE(f->box("KGD1")->isReadOnly());
}

TEST(Ymda, OpeningWritesTheNewSizeRowsOnly) {
  BasePlant p;
  p.g.set("msx", "6");
  {
    YmdaForm f(*p.rt);
    EXPECT_EQ(p.stored("GSA", "6"), 3);
    // Commits through the close event; the destructor at the end of the block then finds the form
    // already finished. Neither may add a row.
    f.close();
  }
  EXPECT_EQ(p.stored("GSA", "6"), 3);
  EXPECT_EQ(p.stored("GW", "6"), 3);
  EXPECT_EQ(p.stored("MDAT", "6"), 0);
  EXPECT_EQ(p.stored("BCH", "6"), 0);
}

TEST(Ymda, SawStampsTheFortyMillimetreReferenceOnAllSixRows) {
  BasePlant p;
  p.g.set("msx", "2");
  auto f = std::make_unique<YmdaForm>(*p.rt);
  f->chooseSeries(f->series()->findText("2"));
  xb::WorkArea& gsa = p.area(kGsaArea);
  ASSERT_TRUE(goSeries(gsa, "2", "SIZE", "40"));
  // Only the 40 mm row gets a strength and slump, so the values found on the other five rows can
  // only have come from saw().
  gsa.replace("HKGD", 24);
  gsa.replace("SL", 12);
  ASSERT_TRUE(goSeries(gsa, "2", "SIZE", "20"));
  gsa.replace("CHS", 45.5);
  ASSERT_TRUE(gsa.tableUpdate(false).ok);
  // Chosen again so that load() takes up the new reference values; saw() uses those kept from the
  // last load, not the row as it stands.
  f->chooseSeries(f->series()->findText("2"));
  EXPECT_EQ(f->box("CHS20")->text(), "45.5");
  // Setting the text does not leave the box, so saw() is called directly.
  f->box("UWAT25")->setText("172");
  f->saw();
  const SeriesTables t = readTables(*p.rt, "2");
  for (const SaRow& r : t.gsa) {
    EXPECT_EQ(r.hkgd, 24);
    EXPECT_EQ(r.sl, 12);
  }
  for (const WaterRow& r : t.gw) {
    EXPECT_EQ(r.kgd, 24);
    EXPECT_EQ(r.sls, 12);
  }
  // Rows are in the order 20, 25, 40, so index 1 is the 25 mm row whose box was changed. The 20 mm
  // S/A was not changed in its box and keeps 45.5.
  EXPECT_EQ(t.gw[1].uwat, 172);
  EXPECT_EQ(t.gsa[0].chs, 45.5);
}

TEST(Ymda, BoundBoxesWriteOnlyTheirOwnSeriesRow) {
  BasePlant p;
  p.g.set("msx", "4");
  auto f = std::make_unique<YmdaForm>(*p.rt);
  f->show();
  QApplication::setActiveWindow(f.get());
  f->chooseSeries(f->series()->findText("4"));
  xb::WorkArea& md = p.area(kMdatArea);
  // Leaves the shared MDAT area on a new row of series 5 while the form still shows 4. If a box
  // wrote to the current row instead of finding its own, the 32 would land on series 5.
  md.appendBlank();
  md.replace("MSX", "5");  // another screen leaves MDAT on series 5
  typeInto(f->box("KGD1"), "32");
  EXPECT_DOUBLE_EQ(readBasics(*p.rt, "4").wc.kgd1, 32);
  EXPECT_DOUBLE_EQ(readBasics(*p.rt, "5").wc.kgd1, 0);
  f->close();
  // The row appended in the shared area is in the file exactly once after the form has closed.
  EXPECT_EQ(p.stored("MDAT", "5"), 1);
}

// The dialog's boxes reach the file when they are left, at once; a box typed
// over another workstation's value is asked about then, once.
TEST(Ymda, TypedBoxesAreInTheFileWhenLeftAndAskOverAnothersValue) {
  // Both answers take the same path up to the question; only the value left in the file may
  // differ.
  for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    SCOPED_TRACE(int(answer));
    BasePlant p;
    p.g.set("msx", "3");
    int asked = 0;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      // Other messages get a plain OK and are not counted.
      if (!asksAboutOthers(m)) return ui::Answer::Ok;
      ++asked;
      return answer;
    });
    auto f = std::make_unique<YmdaForm>(*p.rt);
    f->show();
    QApplication::setActiveWindow(f.get());
    f->chooseSeries(f->series()->findText("3"));
    QApplication::processEvents();
    typeInto(f->box("GBIJ20"), "2.65");
    typeInto(f->box("GBIJ25"), "2.62");
    // Read before the form closes: leaving the box is enough to store the value.
    EXPECT_DOUBLE_EQ(p.onDisk("MDAT", "3", "GBIJ20"), 2.65);
    EXPECT_DOUBLE_EQ(p.onDisk("MDAT", "3", "GBIJ25"), 2.62);
    EXPECT_EQ(f->box("GBIJ20")->text(), QStringLiteral("2.65"));  // as the mask "9.99" draws it
    EXPECT_EQ(asked, 0);
    // Changed in the file after the form loaded the row, so the form still holds the old value
    // when 2.58 is typed.
    p.otherWrites("MDAT", "3", "GBIJ40", 2.70);
    typeInto(f->box("GBIJ40"), "2.58");
    EXPECT_EQ(asked, 1);
    EXPECT_DOUBLE_EQ(p.onDisk("MDAT", "3", "GBIJ40"), answer == ui::Answer::Yes ? 2.58 : 2.70);
    f->close();
    // Closing commits the tables again and must not bring back the value that was refused.
    EXPECT_DOUBLE_EQ(p.onDisk("MDAT", "3", "GBIJ40"), answer == ui::Answer::Yes ? 2.58 : 2.70);
  }
}

// The optimal S/A and water boxes: saw() writes only the box the user
// changed; another workstation's value of a box left alone stays, and a box
// changed over another's value is asked about.
TEST(Ymda, SawWritesOnlyTheOptimalBoxesTheUserChanged) {
  BasePlant p;
  p.g.set("msx", "2");
  int asked = 0;
  ui::ScriptedAnswers answers([&](const ui::Message& m) {
    asked += asksAboutOthers(m);
    return asksAboutOthers(m) ? ui::Answer::No : ui::Answer::Ok;
  });
  auto f = std::make_unique<YmdaForm>(*p.rt);
  f->chooseSeries(f->series()->findText("2"));
  // These two boxes still show the values from before the change. They differ from the file, but
  // the user did not touch them, so saw() must not write them.
  p.otherWrites("GSA", "2", "CHS", 41.5, "SIZE", "25");
  p.otherWrites("GW", "2", "UWAT", 168, "GSIZE", "40");
  f->box("UWAT20")->setText("172");
  f->saw();
  EXPECT_EQ(asked, 0);
  EXPECT_DOUBLE_EQ(p.onDisk("GW", "2", "UWAT", "GSIZE", "20"), 172);
  EXPECT_DOUBLE_EQ(p.onDisk("GSA", "2", "CHS", "SIZE", "25"), 41.5);
  EXPECT_DOUBLE_EQ(p.onDisk("GW", "2", "UWAT", "GSIZE", "40"), 168);
  // The untouched box takes over the other's value, which becomes the one it is judged against
  // next.
  EXPECT_EQ(f->box("CHS25")->text(), "41.5");
  f->box("UWAT40")->setText("175");
  f->saw();
  EXPECT_EQ(asked, 0);  // the box showed 168 by then: nobody else changed it since
  EXPECT_DOUBLE_EQ(p.onDisk("GW", "2", "UWAT", "GSIZE", "40"), 175);
  p.otherWrites("GSA", "2", "CHS", 43, "SIZE", "25");
  // The box showed 41.5, the file holds 43 and 44 is typed: the user and another have both changed
  // the value, so this time there is a question.
  f->box("CHS25")->setText("44");
  f->saw();
  EXPECT_EQ(asked, 1);
  EXPECT_DOUBLE_EQ(p.onDisk("GSA", "2", "CHS", "SIZE", "25"), 43);
  // After No the box goes back to the stored value, not to the typed 44.
  EXPECT_EQ(f->box("CHS25")->text(), "43");
}

// Rows another workstation appended after this one read the tables are
// found: choosing the series appends none again, and the trial computation
// reads the other's values.
TEST(Ymda, RowsAnotherAppendedAreFoundNotAppendedAgain) {
  BasePlant p;
  p.g.set("msx", "1");
  ui::ScriptedAnswers quiet;
  auto f = std::make_unique<YmdaForm>(*p.rt);
  // Reads MDAT once before the other workstation appends, so the rows below are new to an area
  // that is already in use.
  ASSERT_EQ(readBasics(*p.rt, "3").wc.kgd1, 0);
  p.otherAppends("MDAT", "3", {{"KGD1", 32}});
  p.otherAppends("BCH", "3", {});
  // GSA gets its rows from the other side but GW does not: the three GW rows counted at the end
  // are the form's own, while GSA must stay at three.
  for (const char* z : {"20", "25", "40"}) p.otherAppends("GSA", "3", {{"SIZE", z}, {"HKGD", 21}, {"SL", 8}});
  EXPECT_DOUBLE_EQ(readBasics(*p.rt, "3").wc.kgd1, 32);
  f->chooseSeries(f->series()->findText("3"));
  EXPECT_DOUBLE_EQ(f->box("KGD1")->number(), 32);
  f->close();
  EXPECT_EQ(p.stored("MDAT", "3"), 1);
  EXPECT_EQ(p.stored("BCH", "3"), 1);
  EXPECT_EQ(p.stored("GSA", "3"), 3);
  EXPECT_EQ(p.stored("GW", "3"), 3);
}

// The formulas read as the sheet writes them, each box standing in its gap
// between the words, left to right on one line; the designer's and the
// formulas' boxes are as wide as their widest values.
TEST(Ymda, TheFormulasBoxesStandInTheirGapsAndShowTheirWidestValues) {
  BasePlant p;
  p.g.set("msx", "1");
  YmdaForm f(*p.rt);
  f.show();
  QApplication::processEvents();
  struct Case {
    QStringList parts;  // "=name" a box, anything else a caption
  };
  const Case cases[] = {
      {{"δ28 = -", "=T_GE1", "+", "=T_GE2", "C/W"}},
      {{"표준물시멘트공식=100 X", "=KSU1", "/ (F/", "=KGD1_2", "+", "=KSU2", ")"}},
      {{"설계슬럼프", "=SM1", "~", "=SM2"}},
  };
  // Boxes and captions sit inside a scrolled page, so their positions are compared only after
  // mapping to the form.
  auto placed = [&](const QWidget* w) { return QRect(w->mapTo(&f, QPoint(0, 0)), w->size()); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parts.join(" ").toStdString());
    // In each case the second part is a box; its name follows the equals sign. Its centre sets the
    // line that the other parts must stand on.
    const frame::InputBox* first = f.box(c.parts[1].mid(1));
    ASSERT_NE(first, nullptr);
    const int line = placed(first).center().y();
    QList<const QWidget*> row;
    for (const QString& part : c.parts) {
      const QWidget* w = nullptr;
      if (part.startsWith('=')) {
        const frame::InputBox* b = f.box(part.mid(1));
        ASSERT_NE(b, nullptr) << part.toStdString();
        EXPECT_EQ(frame::testing::boxCut(b, QStringLiteral("-999.999")), "");
        w = b;
      } else {
        // A caption such as "+" occurs in more than one formula, so the text alone is not enough:
        // the label must also lie within half a box height of this line.
        for (const QLabel* l : f.findChildren<QLabel*>())
          if (l->text() == part && std::abs(placed(l).center().y() - line) < first->height() / 2) w = l;
        ASSERT_NE(w, nullptr) << part.toStdString();
        EXPECT_EQ(frame::testing::labelCut(static_cast<const QLabel*>(w)), "");
      }
      row << w;
    }
    // Each part must end before the next begins, which checks both the order and that nothing
    // overlaps.
    for (int i = 1; i < row.size(); ++i)
      EXPECT_LT(placed(row[i - 1]).right(), placed(row[i]).left()) << c.parts[i].toStdString();
  }
  const frame::InputBox* designer = f.box("S_MAN");
  ASSERT_NE(designer, nullptr);
  // Ten syllables and twenty digits are the two widest contents of a 20-character field, and an
  // empty result means that nothing is cut off.
  EXPECT_EQ(frame::testing::boxCut(designer, QStringLiteral("가나다라마바사아자차")), "");
  EXPECT_EQ(frame::testing::boxCut(designer, QStringLiteral("99999999999999999999")), "");
}

}  // namespace
}  // namespace standard
