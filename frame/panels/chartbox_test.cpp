// The grading chart frame's titles and top tick as the program's font draws
// them: whole, and none over another, at the sizes a form gives the frame.
#include <gtest/gtest.h>

#include <QLabel>

#include "frame/panels/chartbox.h"
#include "frame/test_layout.h"

namespace {

using frame::panels::GradingChartBox;

QLabel* reading(const GradingChartBox& box, const char* text) {
  for (QLabel* l : box.findChildren<QLabel*>())
    if (l->text() == QString::fromUtf8(text)) return l;
  return nullptr;
}

TEST(GradingChartBox, TitlesAndTheTopTickStandWholeAndApart) {
  const frame::testing::ProgramFont font;
  for (const QSize size : {QSize(420, 300), QSize(600, 400), QSize(300, 220)}) {
    SCOPED_TRACE(size.width());
    GradingChartBox box;
    box.resize(size);
    QLabel* title = reading(box, "입도그래프");
    QLabel* axis = reading(box, "통과율%");
    QLabel* top = reading(box, "100");
    ASSERT_TRUE(title && axis && top);
    const QList<QLabel*> texts{title, axis, top};
    for (QLabel* l : texts) EXPECT_TRUE(frame::testing::drawnWhole(l)) << l->text().toStdString();
    for (int i = 0; i < texts.size(); ++i)
      for (int j = i + 1; j < texts.size(); ++j)
        EXPECT_FALSE(texts[i]->geometry().intersects(texts[j]->geometry()))
            << texts[i]->text().toStdString() << " / " << texts[j]->text().toStdString();
    // The axis title stands over its scale, left of the plot.
    EXPECT_LT(axis->geometry().bottom(), top->geometry().top());
    EXPECT_LE(axis->geometry().right(), box.plotArea().left());
  }
}

}  // namespace
