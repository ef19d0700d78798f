// The standard mix table's 39 columns take a landscape page: the shared
// frame turned with it (approval box against the right margin, title in the
// middle, the paper line naming the landscape size) and nothing past the
// paper's edges; the basis sheet stays portrait.
#include <gtest/gtest.h>

#include <algorithm>

#include "mix/layouts.h"
#include "platform/report/render.h"

namespace {

const report::Layout& layoutOf(const QString& file) {
  static const QList<layouts::NamedLayout> all = layouts::mixLayouts();
  const auto it = std::find_if(all.begin(), all.end(), [&](const layouts::NamedLayout& n) { return n.file == file; });
  if (it == all.end()) throw std::logic_error(file.toStdString());
  return it->layout;
}

TEST(MixLayouts, EachPageKeepsItsFrameOnItsPaper) {
  struct Case {
    const char* file;
    bool landscape;
    int width;
    const char* paperLine;  // the footer's paper size
  };
  const Case cases[] = {{"print/MDESIGN.json", true, 116929, "\"A4 (297 X 210)\""},
                        {"print/CONMIX.json", false, 82677, "TFORM8"}};
  constexpr int kMargin = 6300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const report::Layout& l = layoutOf(QString::fromLatin1(c.file));
    const report::Paper paper = report::paperOf(l);
    EXPECT_EQ(paper.landscape, c.landscape);
    ASSERT_EQ(paper.width, c.width);
    int approvalRight = 0, rightmost = 0, paperLines = 0;
    for (const report::Item& it : l.items) {
      if (it.objtype == report::objtype::Environment || it.objtype == report::objtype::Band) continue;
      if (it.expr.contains(QStringLiteral("297")) || it.expr.contains(QStringLiteral("TFORM8"), Qt::CaseInsensitive)) {
        EXPECT_EQ(it.expr.toStdString(), c.paperLine);
        ++paperLines;
      }
      EXPECT_GE(it.hpos, kMargin - 100) << it.expr.toStdString();
      EXPECT_LE(it.hpos + it.width, paper.width - kMargin + 100) << it.expr.toStdString();
      rightmost = std::max(rightmost, it.hpos + it.width);
      if (it.expr.startsWith(QStringLiteral("결재"))) approvalRight = std::max(approvalRight, it.hpos + it.width);
      if (it.expr == QStringLiteral("시 방 배 합 표") || it.expr == QStringLiteral("콘크리트 배합설계 근거자료")) {
        EXPECT_NEAR(it.hpos + it.width / 2, paper.width / 2, 2);
      }
    }
    // The approval box and the widest rules reach the right margin.
    EXPECT_EQ(approvalRight, paper.width - kMargin);
    EXPECT_GE(rightmost, paper.width - kMargin - 10);
    EXPECT_EQ(paperLines, 1);
  }
}

}  // namespace
