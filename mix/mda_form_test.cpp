#include "mix/mda_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "mix/plant_fixture.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "schema/schema.h"

namespace mix {
namespace {

using testing::MixPlant;

QList<xb::Row> records(shell::testing::Plant& p, const QString& series, std::unique_ptr<xb::Store>* keep = nullptr) {
  auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("MDATA");
  QList<xb::Row> out;
  for (int r = 1; r <= t->recordCount(); ++r)
    if (!t->isDeleted(r) && sameSeries(t->read(r).values[t->fieldIndex("MSX")].toString(), series)) out << t->read(r);
  if (keep) *keep = std::move(t);
  return out;
}
QVariant field(shell::testing::Plant& p, const QString& series, const char* name, int n = 0) {
  std::unique_ptr<xb::Store> t;
  const QList<xb::Row> rows = records(p, series, &t);
  return rows.value(n).values.value(t->fieldIndex(QString::fromLatin1(name)));
}

void addRecord(shell::testing::Plant& p, const QString& msx, const char* man, double yj = 0) {
  xb::WorkArea& md = p.area(54);
  md.appendBlank();
  md.replace("MSX", msx);
  md.replace("S_MAN", QString::fromUtf8(man));
  md.replace("YJ", yj);
  (void)md.tableUpdate(false);
}

struct MdaPlant : MixPlant {
  MdaPlant() {
    addRecord(*this, "3", "박설계", 2);
    addRecord(*this, "10", "십번");
  }
};

TEST(Mda, OpensOnTheCurrentSeries) {
  struct Case {
    const char* msx;
    const char* shown;
  };
  for (const Case c : {Case{"3", "3"}, Case{"", "1"}, Case{"0", "1"}, Case{"1", "1"}}) {
    SCOPED_TRACE(c.msx);
    MdaPlant p;
    p.g.set("msx", QString::fromLatin1(c.msx));
    MdaForm f(*p.rt);
    EXPECT_EQ(f.mda_Cbo->currentText(), QString::fromLatin1(c.shown));
    if (QByteArray(c.shown) == "3") {
      EXPECT_EQ(f.box("S_MAN")->text().trimmed(), QStringLiteral("박설계"));
      EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("중량비율"));
    } else {
      // Series 1 is not series 10.
      EXPECT_NE(f.box("S_MAN")->text().trimmed(), QStringLiteral("십번"));
      EXPECT_EQ(f.box("m_gbiju1")->text().toDouble(), 2.65);
    }
  }
}

// Each aggregate's size box, its caption "mm골재밀도" and its density box
// stand on one line, in that order.
TEST(Mda, EachAggregatesSizeCaptionAndDensityStandOnOneLine) {
  MdaPlant p;
  MdaForm f(*p.rt);
  f.QDialog::show();
  QApplication::processEvents();
  QList<QLabel*> captions;
  for (QLabel* l : f.findChildren<QLabel*>())
    if (l->text() == QStringLiteral("mm골재밀도")) captions << l;
  ASSERT_EQ(captions.size(), 4);
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    QWidget* size = f.box(QStringLiteral("m_gjong%1").arg(i));
    QWidget* density = f.box(QStringLiteral("m_gbiju%1").arg(i));
    const QRect a = size->geometry(), b = density->geometry();
    EXPECT_EQ(a.center().y(), b.center().y());
    EXPECT_LT(a.right(), b.left());
    bool between = false;
    for (QLabel* l : captions) {
      const QRect c = l->geometry();
      between = between || (c.center().y() == a.center().y() && c.left() > a.right() && c.right() < b.left());
    }
    EXPECT_TRUE(between);
  }
}

// The size boxes have no caption of their own, and the box after the
// designer's name stands under the page's heading: each goes by the text
// it stands beside.
TEST(Mda, BoxesAreNamedByTheTextBesideThem) {
  MdaPlant p;
  MdaForm f(*p.rt);
  const std::pair<const char*, const char*> cases[] = {{"Text10", "배합종류명"},
                                                       {"m_gjong1", "mm골재밀도 (1번째)"},
                                                       {"m_gbiju2", "mm골재밀도 (4번째)"},
                                                       {"m_gjong4", "mm골재밀도 (7번째)"},
                                                       {"m_adq9", "혼화제10사용량%"}};
  for (const auto& [box, name] : cases) {
    ASSERT_TRUE(f.box(box)) << box;
    EXPECT_EQ(frame::boxCaption(*f.box(box)), QString::fromUtf8(name)) << box;
  }
}

TEST(Mda, ASeriesWithoutARecordGetsOneOnce) {
  MdaPlant p;
  ui::ScriptedAnswers quiet;
  {
    MdaForm f(*p.rt);
    f.mda_Cbo->setEditText("7");
    f.seriesChosen();  // typed, then Tab
    EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("체적비율"));
    EXPECT_TRUE(f.box("S_MAN")->text().trimmed().isEmpty());
    EXPECT_EQ(f.focusWidget() == f.m_sdate || !f.isVisible(), true);
    f.mda_Cbo->setEditText("1");
    f.seriesChosen();
    f.mda_Cbo->setEditText("7");
    f.seriesChosen();
    f.close();
  }
  const QList<xb::Row> rows = records(p, "7");
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(field(p, "7", "YJ").toDouble(), 1);
  EXPECT_EQ(field(p, "7", "MSX").toString().trimmed(), QStringLiteral("7"));
}

// A click in the box, the keys one by one, Tab.
void typeInto(frame::InputBox* b, const QString& text) {
  QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  QTest::qWait(20);
  b->selectAll();
  for (QChar c : text) QTest::keyClick(b, c.toLatin1());
  QTest::keyClick(b, Qt::Key_Tab);
  QApplication::processEvents();
}

TEST(Mda, TheBlendingBasisIsCommittedAtOnceAndATypedValueWhenItsBoxIsLeft) {
  MdaPlant p;
  ui::ScriptedAnswers quiet;
  p.g.set("msx", QStringLiteral("3"));
  MdaForm f(*p.rt);
  f.QWidget::show();
  QApplication::setActiveWindow(&f);
  EXPECT_EQ(field(p, "3", "YJ").toDouble(), 2);
  typeInto(f.box("m_sfm"), "2.85");
  f.basisChosen(0);
  EXPECT_EQ(field(p, "3", "YJ").toDouble(), 1);
  EXPECT_EQ(field(p, "3", "VOL_WTNAME").toString().trimmed(), QStringLiteral("체적비율"));
  // Values typed for two series in one visit are each in the file once left,
  // none waiting for the closing.
  f.mda_Cbo->setEditText("1");
  f.seriesChosen();
  typeInto(f.box("m_vv"), "4.5");
  EXPECT_DOUBLE_EQ(field(p, "1", "VV").toDouble(), 4.5);
  f.mda_Cbo->setEditText("3");
  f.seriesChosen();
  typeInto(f.box("m_adq9"), "1.25");
  EXPECT_DOUBLE_EQ(field(p, "3", "ADQ9").toDouble(), 1.25);
  f.close();
  EXPECT_DOUBLE_EQ(field(p, "1", "VV").toDouble(), 4.5);
  EXPECT_DOUBLE_EQ(field(p, "3", "ADQ9").toDouble(), 1.25);
  EXPECT_DOUBLE_EQ(field(p, "3", "SFM").toDouble(), 2.85);
}

// Opened on a series without a record, a typed value is stored when its box
// is left, not shown and dropped; nothing waits for the closing.
TEST(Mda, ATypedValueOnASeriesWithoutARecordIsStoredAtOnce) {
  MdaPlant p;
  ui::ScriptedAnswers quiet;
  p.g.set("msx", QStringLiteral("7"));
  MdaForm f(*p.rt);
  f.QWidget::show();
  QApplication::setActiveWindow(&f);
  typeInto(f.box("m_s1pro"), "40");
  typeInto(f.box("m_gbiju2"), "2.62");
  ASSERT_EQ(records(p, "7").size(), 1);
  EXPECT_DOUBLE_EQ(field(p, "7", "S1PRO").toDouble(), 40);
  EXPECT_DOUBLE_EQ(field(p, "7", "GBIJU2").toDouble(), 2.62);
  // Shown as their masks "999" and "9.99" draw them, not with the field's places.
  EXPECT_EQ(f.box("m_s1pro")->text(), QStringLiteral("40"));
  EXPECT_EQ(f.box("m_gbiju2")->text(), QStringLiteral("2.62"));
  f.close();
  EXPECT_EQ(records(p, "7").size(), 1);
}

// A record another workstation appended for the series after this one opened
// is found and shown; no second record is appended for the same series.
TEST(Mda, TheRecordAnotherAppendedIsFoundNotAppendedAgain) {
  MdaPlant p;
  ui::ScriptedAnswers quiet;
  MdaForm f(*p.rt);
  {
    auto t = xb::Container::open(schema::containerPath(p.data(), "KVQC_MDBF")).openTable("MDATA");
    xb::Row row = t->blankRow();
    row.values[t->fieldIndex("MSX")] = xb::fitValue(t->fields()[t->fieldIndex("MSX")], QStringLiteral("5"));
    row.values[t->fieldIndex("S_MAN")] = xb::fitValue(t->fields()[t->fieldIndex("S_MAN")], QStringLiteral("다른곳"));
    t->append(row);
  }
  f.mda_Cbo->setEditText("5");
  f.seriesChosen();
  EXPECT_EQ(f.box("S_MAN")->text().trimmed(), QStringLiteral("다른곳"));
  f.close();
  EXPECT_EQ(records(p, "5").size(), 1);
}

TEST(Mda, ARecordWrittenWithALeadingBlankBelongsToItsSeries) {
  MixPlant p;
  xb::WorkArea& md = p.area(54);
  md.clearFilter();
  md.goTop();
  md.replace("MSX", QStringLiteral(" 1"));
  md.replace("S_MAN", QStringLiteral("일번"));
  (void)md.tableUpdate(false);
  MdaForm f(*p.rt);
  EXPECT_EQ(f.box("S_MAN")->text().trimmed(), QStringLiteral("일번"));
}

}  // namespace
}  // namespace mix
