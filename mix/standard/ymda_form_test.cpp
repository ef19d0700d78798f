#include "mix/standard/ymda_form.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include "frame/boxes.h"
#include "frame/fits_testing.h"
#include "mix/standard/series_tables.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace standard {
namespace {

struct BasePlant : shell::testing::Plant {
  BasePlant() { start(); }
  int stored(const char* table, const QString& series) {
    auto t = xb::Container::open(schema::containerPath(data(), "KVQC_MDBF")).openTable(table);
    int n = 0;
    for (int r = 1; r <= t->recordCount(); ++r)
      if (!t->isDeleted(r) && seriesNumber(t->read(r).values[t->fieldIndex("MSX")].toString()) == seriesNumber(series))
        ++n;
    return n;
  }
};

TEST(Ymda, AnUnusedSeriesGetsItsSizeRowsUncommittedAndItsRowsOnChoice) {
  BasePlant p;
  p.g.set("msx", "");
  auto f = std::make_unique<YmdaForm>(*p.rt);
  EXPECT_EQ(f->shownSeries(), "1");
  EXPECT_EQ(readTables(*p.rt, "1").gsa.size(), 3);
  EXPECT_EQ(readTables(*p.rt, "1").gw.size(), 3);
  EXPECT_EQ(p.stored("GSA", "1"), 0);
  EXPECT_EQ(p.stored("GW", "1"), 0);
  EXPECT_TRUE(f->box("KGD1")->isReadOnly());
  EXPECT_TRUE(f->box("SY1")->isReadOnly());
  EXPECT_EQ(f->box("CHS20")->text(), "0");
  f->show();
  f->activateWindow();
  QApplication::processEvents();
  f->chooseSeries(f->series()->findText("1"));
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), f->dateBox());
  EXPECT_EQ(p.stored("GSA", "1"), 3);
  EXPECT_EQ(p.stored("GW", "1"), 3);
  EXPECT_EQ(p.stored("BCH", "1"), 1);
  EXPECT_EQ(p.stored("MDAT", "1"), 1);
  EXPECT_FALSE(f->box("KGD1")->isReadOnly());
}

TEST(Ymda, ClosingCommitsTheNewSizeRows) {
  BasePlant p;
  p.g.set("msx", "6");
  {
    YmdaForm f(*p.rt);
    ASSERT_EQ(p.stored("GSA", "6"), 0);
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
  gsa.replace("HKGD", 24);
  gsa.replace("SL", 12);
  ASSERT_TRUE(goSeries(gsa, "2", "SIZE", "20"));
  gsa.replace("CHS", 45.5);
  ASSERT_TRUE(gsa.tableUpdate(false).ok);
  f->chooseSeries(f->series()->findText("2"));
  EXPECT_EQ(f->box("CHS20")->text(), "45.5");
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
  EXPECT_EQ(t.gw[1].uwat, 172);
  EXPECT_EQ(t.gsa[0].chs, 45.5);
}

TEST(Ymda, BoundBoxesWriteOnlyTheirOwnSeriesRow) {
  BasePlant p;
  p.g.set("msx", "4");
  auto f = std::make_unique<YmdaForm>(*p.rt);
  f->chooseSeries(f->series()->findText("4"));
  xb::WorkArea& md = p.area(kMdatArea);
  md.appendBlank();
  md.replace("MSX", "5");  // another screen leaves MDAT on series 5
  f->box("KGD1")->setValue("32");
  EXPECT_DOUBLE_EQ(readBasics(*p.rt, "4").wc.kgd1, 32);
  EXPECT_DOUBLE_EQ(readBasics(*p.rt, "5").wc.kgd1, 0);
  f->close();
  EXPECT_EQ(p.stored("MDAT", "5"), 1);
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
  auto placed = [&](const QWidget* w) { return QRect(w->mapTo(&f, QPoint(0, 0)), w->size()); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parts.join(" ").toStdString());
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
        for (const QLabel* l : f.findChildren<QLabel*>())
          if (l->text() == part && std::abs(placed(l).center().y() - line) < first->height() / 2) w = l;
        ASSERT_NE(w, nullptr) << part.toStdString();
        EXPECT_EQ(frame::testing::labelCut(static_cast<const QLabel*>(w)), "");
      }
      row << w;
    }
    for (int i = 1; i < row.size(); ++i)
      EXPECT_LT(placed(row[i - 1]).right(), placed(row[i]).left()) << c.parts[i].toStdString();
  }
  const frame::InputBox* designer = f.box("S_MAN");
  ASSERT_NE(designer, nullptr);
  EXPECT_EQ(frame::testing::boxCut(designer, QStringLiteral("가나다라마바사아자차")), "");
  EXPECT_EQ(frame::testing::boxCut(designer, QStringLiteral("99999999999999999999")), "");
}

}  // namespace
}  // namespace standard
