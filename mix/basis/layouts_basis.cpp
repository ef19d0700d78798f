/*
 * Builds the eleven print pages of the mix design report, print/NASATEST1.json to
 * print/NASATEST11.json, and hands them back as name and layout pairs. basisLayouts makes a list
 * of expressions for each page, and page() stacks them line by line in the detail area of the
 * common document frame. Most expressions are plain variable names, so the texts must have been
 * declared under the same names before printing. Page 9 carries a chart below its lines, and page
 * 11 composes its lines with STR expressions.
 */
#include "platform/report/layout_parts.h"
#include "mix/basis/layouts.h"
#include "platform/report/frame.h"

namespace layouts {

using report::fieldItem;

namespace {

// One page of the design report: its report lines one under the other, as
// the document's recalculation left them.
// 8.5 pt lines 1150 apart: closer, one line's descenders meet the next one's syllables.
report::Layout page(const QStringList& exprs, int lineHeight = 1150) {
  report::FrameSpec spec;
  spec.title = QStringLiteral("콘크리트 배합설계서");
  spec.detailHeight = 80000;
  report::FrameGeometry geo;
  // documentFrame fills geo as well as returning the frame, so the positions below can only be
  // read after this call.
  report::Layout l = report::documentFrame(spec, &geo);
  const int left = geo.left, width = geo.right - geo.left;
  int y = geo.detailTop + 400;
  for (const QString& e : exprs) {
    // The field is 200 lower than the line pitch, which keeps a gap between neighbours: a pitch of
    // 1150 gives fields 950 high.
    l.items.append(fieldItem(e, y, left, width, lineHeight - 200, 8.5));
    y += lineHeight;
  }
  return l;
}

QStringList names(std::initializer_list<const char*> list) {
  QStringList out;
  for (const char* n : list) out << QString::fromUtf8(n);
  return out;
}

QStringList trialPage(int k) {
  QStringList out;
  if (k == 1) out << "PRT3011";
  // The third page stops at item 17. The name is the item in two digits followed by k, so item 2
  // on page 1 is PRT3021 and item 27 on page 2 is PRT3272.
  const int last = k == 3 ? 17 : 27;
  for (int item = 2; item <= last; ++item) out << QStringLiteral("PRT3%1%2").arg(item, 2, 10, QLatin1Char('0')).arg(k);
  return out;
}

QStringList specimenPage(int k) {
  QStringList out;
  // Items 1 to 3 appear on the first page alone; the loop below gives all three pages items 4 to
  // 20.
  if (k == 1) out << "PRT4011" << "PRT4021" << "PRT4031";
  for (int item = 4; item <= 20; ++item) out << QStringLiteral("PRT4%1%2").arg(item, 2, 10, QLatin1Char('0')).arg(k);
  return out;
}

}  // namespace

QList<NamedLayout> basisLayouts() {
  QList<NamedLayout> out;
  QStringList p1 = {"TITLE"};
  for (int i = 101; i <= 116; ++i) p1 << QStringLiteral("PRT%1").arg(i);
  // These three lines belong between PRT116 and PRT117, which is why the run of numbers is split
  // into two loops.
  p1 << "PRT1161" << "PRT1162" << "PRT1163";
  for (int i = 117; i <= 130; ++i) p1 << QStringLiteral("PRT%1").arg(i);
  out.push_back({"print/NASATEST1.json", page(p1)});
  QStringList p2;
  for (int i = 201; i <= 221; ++i) p2 << QStringLiteral("PRT%1").arg(i);
  out.push_back({"print/NASATEST2.json", page(p2)});
  for (int k = 1; k <= 3; ++k) out.push_back({QStringLiteral("print/NASATEST%1.json").arg(2 + k), page(trialPage(k))});
  for (int k = 1; k <= 3; ++k) out.push_back({QStringLiteral("print/NASATEST%1.json").arg(5 + k), page(specimenPage(k))});
  // The regression: the explanation and the worked fit line by line.
  QStringList p9;
  for (int i = 1; i <= 12; ++i) p9 << QStringLiteral("GJL%1").arg(i);
  p9 << "\" \"";
  for (int i = 1; i <= 10; ++i) p9 << QStringLiteral("NNL%1").arg(i);
  report::Layout l9 = page(p9);
  {
    // The chart of the fit under the texts.
    report::FrameGeometry geo;
    report::FrameSpec spec;
    // This must equal the detailHeight used in page(), or the chart would be placed against
    // another geometry than the texts.
    spec.detailHeight = 80000;
    report::documentFrame(spec, &geo);
    report::Item c;
    c.objtype = report::objtype::Chart;
    c.expr = QStringLiteral("WC_CHART");
    // The page has 12 + 1 + 10 = 23 lines. Counting 24 leaves one line free, so the chart starts
    // 400 + 27600 + 600 = 28600 below the top of the detail area.
    c.vpos = geo.detailTop + 400 + 24 * 1150 + 600;
    c.hpos = geo.left + 3000;
    c.width = geo.right - geo.left - 6000;
    c.height = 40000;
    // The border reaches 300 beyond the chart on each side, hence 600 more in width and height.
    l9.items.append(report::boxItem(c.vpos - 300, c.hpos - 300, c.width + 600, c.height + 600, kThin));
    l9.items.append(c);
  }
  out.push_back({"print/NASATEST9.json", l9});
  QStringList p10 = names({"PRT501", "PRT502", "PRT503", "PRT504", "PRT505", "PRT506", "PRT5061", "PRT507", "PRT508",
                           "PRT509", "PRT5091", "PRT510", "PRT511", "PRT512", "PRT513", "PRT514", "PRT5141",
                           "PRT5142", "PRT515", "PRT516", "PRT517", "PRT518", "PRT519"});
  out.push_back({"print/NASATEST10.json", page(p10)});
  QStringList p11;
  // One arg(k) fills every %1 of the text, so each batch's line reads its own variables, such as
  // WC2 and SA2 for k = 2.
  for (int k = 1; k <= 3; ++k)
    p11 << QStringLiteral("\"No.%1  W/C \" + STR(WC%1, 5, 1) + \"  S/A \" + STR(SA%1, 5, 1) + \"  W \" + STR(WA%1, 4, 0) + "
                          "\"  C \" + STR(SCE%1, 5, 0) + \"  S \" + STR(SSD%1, 5, 0) + \"  G \" + STR(SGR%1, 5, 0) + "
                          "\"  배치 \" + STR(MI%1, 4, 0) + \"L\"")
               .arg(k);
  p11 << QStringLiteral("\"시방배합  W/C \" + STR(MOWC, 5, 1) + \"  C \" + STR(MOCE, 6, 1) + \"  W \" + STR(MOWA, 5, 0)");
  out.push_back({"print/NASATEST11.json", page(p11)});
  return out;
}

}  // namespace layouts
