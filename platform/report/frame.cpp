/*
 * Builds the page that the forms share as one Layout: environment, three bands, then the header
 * and footer items. documentFrame works in absolute design coordinates, so the vpos of a footer
 * item already includes the header and detail heights. The item helpers return plain values that
 * can still be adjusted before they are appended. Approval boxes for one to five columns all go
 * into the layout against the same corner, and a print condition picks among them at run time.
 */
#include "platform/report/frame.h"

#include "platform/report/overlap.h"

namespace report {

namespace {

// A4 portrait in 1/10,000 inch.
constexpr int kPageWidth = 82677;
constexpr int kPageHeight = 116929;
constexpr int kMargin = 6300;  // 16 mm
constexpr int kHeaderHeight = 28500;
constexpr int kFooterHeight = 12000;

constexpr int kRule = 180;  // frame lines: 0.46 mm
constexpr int kThin = 70;

const QString kSerif = QStringLiteral("NanumMyeongjo");

// Width comes before height here, the reverse of the order in Item; all are ints, so a swapped
// pair still compiles.
Item placed(int type, int vpos, int hpos, int width, int height) {
  Item it;
  it.objtype = type;
  it.vpos = vpos;
  it.hpos = hpos;
  it.width = width;
  it.height = height;
  return it;
}

Item bandItem(int code, int height) {
  Item b = placed(objtype::Band, 0, 0, kPageWidth, height);
  b.objcode = code;
  return b;
}

// Approval box of `boxes` columns against the right margin, top at `top`. The
// leftmost column holds the first title, so its variable is 결재nn.
void addApproval(Layout& l, int boxes, int top) {
  constexpr int labelW = 2500, colW = 7400, titleH = 2700, signH = 6600;
  const int right = kPageWidth - kMargin;
  // Counted back from the right margin: 3 boxes give 76377 - 2500 - 22200 = 51677. Five give
  // 36877, just clear of the header fields, which end at 36300.
  const int x0 = right - labelW - boxes * colW;
  // The condition is set on every item of the box, since printWhen works per item. A count outside
  // 1 to 5 matches no box.
  const QString when = QStringLiteral("결재칸수 = %1").arg(boxes);
  auto add = [&](Item it) {
    it.printWhen = when;
    l.items.append(it);
  };
  add(boxItem(top, x0, labelW, titleH + signH, kThin, QStringLiteral("#f2f2f2")));
  Item label = textItem(QStringLiteral("결\n\n재"), top, x0, labelW, titleH + signH, 10, Align::Center, true);
  label.fontface = kSerif;
  add(label);
  for (int k = 0; k < boxes; ++k) {
    const int x = x0 + labelW + k * colW;
    add(boxItem(top, x, colW, titleH, kThin, QStringLiteral("#f2f2f2")));
    add(boxItem(top + titleH, x, colW, signH, kThin));
    // Numbers run down from left to right: for 3 boxes, k = 0, 1, 2 gives 결재33, 결재32, 결재31.
    const QString var = QStringLiteral("결재%1%2").arg(boxes).arg(boxes - k);
    add(fieldItem(var, top, x, colW, titleH, 9, Align::Center));
  }
  add(boxItem(top, x0, labelW + boxes * colW, titleH + signH, kRule));
}

}  // namespace

Item textItem(const QString& text, int vpos, int hpos, int width, int height, double pt, Align align, bool bold) {
  Item it = placed(objtype::Text, vpos, hpos, width, height);
  it.expr = text;
  it.fontsize = pt;
  it.align = align;
  it.bold = bold;
  // A caption wider than its place would print over its neighbours.
  it.fontsize = fittingPointSize(it);
  return it;
}

// No size fitting as in textItem: expr is an expression, and its printed text is not known until
// it is evaluated.
Item fieldItem(const QString& expr, int vpos, int hpos, int width, int height, double pt, Align align,
               const QString& picture) {
  Item it = placed(objtype::Field, vpos, hpos, width, height);
  it.expr = expr;
  it.fontsize = pt;
  it.align = align;
  it.picture = picture;
  return it;
}

Item boxItem(int vpos, int hpos, int width, int height, int penwidth, const QString& fill) {
  Item it = placed(objtype::Box, vpos, hpos, width, height);
  it.penwidth = penwidth;
  it.fill = fill;
  return it;
}

Item lineItem(int vpos, int hpos, int width, int height, int penwidth) {
  Item it = boxItem(vpos, hpos, width, height, penwidth);
  it.objtype = objtype::Line;
  return it;
}

Layout documentFrame(const FrameSpec& spec, FrameGeometry* geometry) {
  Layout l;
  // An empty device still leaves a "DEVICE=" line, which Layout::setDevice must find before it can
  // put a name in.
  l.setEnvironment(QStringLiteral("DEVICE=%1\nORIENTATION=1\nPAPERSIZE=9").arg(spec.device));
  l.items.append(bandItem(band::PageHeader, kHeaderHeight));
  l.items.append(bandItem(band::Detail, spec.detailHeight));
  l.items.append(bandItem(band::PageFooter, kFooterHeight));

  const int left = kMargin, right = kPageWidth - kMargin, width = right - left;

  // Header: form number and firm at the top left, approval box at the right.
  l.items.append(fieldItem(QStringLiteral("YANG1"), 3600, left, 30000, 1600, 8));
  Item firm = fieldItem(QStringLiteral("TFORM7"), 5400, left, 30000, 2200, 11);
  firm.fontface = kSerif;
  firm.bold = true;
  l.items.append(firm);
  for (int n = 1; n <= 5; ++n) addApproval(l, n, 3600);

  // Title, centred, with a double rule under it.
  Item title = textItem(spec.title, 14800, left, width, 5200, 22, Align::Center, true);
  title.fontface = kSerif;
  l.items.append(title);
  l.items.append(lineItem(20600, left + width / 2 - 22000, 44000, 0, kRule + 60));
  l.items.append(lineItem(21150, left + width / 2 - 22000, 44000, 0, kThin));

  // Document number.
  l.items.append(textItem(spec.docnoCaption, 23600, left, 6200, 2200, 10, Align::Left, true));
  l.items.append(fieldItem(spec.docnoExpr, 23600, left + 6300, 26000, 2200, 10));
  l.items.append(lineItem(26400, left, width, 0, kRule));
  l.items.append(lineItem(26750, left, width, 0, kThin));

  // Footer: rule, page number, letterhead.
  const int ft = kHeaderHeight + spec.detailHeight;
  // ft is the top of the footer band, 28500 + 60000 = 88500 at the default detail height. The
  // lowest item ends at ft + 9200, within the band's 12000.
  l.items.append(lineItem(ft + 400, left, width, 0, kThin));
  l.items.append(lineItem(ft + 700, left, width, 0, kRule));
  // STR pads to ten places and LTRIM drops the blanks, so page 2 prints "- 2 -".
  l.items.append(fieldItem(QStringLiteral("\"- \" + LTRIM(STR(_PAGENO)) + \" -\""), ft + 1100, left, width, 1600, 8,
                           Align::Center));
  Item firm2 = fieldItem(QStringLiteral("TFORM9"), ft + 3000, left, width, 2600, 14, Align::Center);
  firm2.fontface = kSerif;
  firm2.bold = true;
  l.items.append(firm2);
  l.items.append(fieldItem(QStringLiteral("ALLTRIM(TFORM10) + \"   \" + ALLTRIM(TFORM11) + \"   \" + ALLTRIM(TFORM12)"),
                           ft + 5800, left, width, 1700, 8, Align::Center));
  l.items.append(fieldItem(QStringLiteral("TFORM8"), ft + 7900, left, width, 1300, 7, Align::Right));

  // right is an edge (76377), not a width. A null geometry is skipped.
  if (geometry) *geometry = FrameGeometry{kHeaderHeight, left, right};
  return l;
}

}  // namespace report
