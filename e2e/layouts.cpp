/*
 * Builds the grading test certificate, for coarse or fine aggregate, as a list of boxes, captions,
 * field expressions and one chart object. The page is laid out from top to bottom with a running
 * position `y`: header, sieve table with its summary row, curve box, closing note. Each block
 * draws at `y` and then moves it on, so a change in one block's height shifts what follows. The
 * expressions are stored as text; no record is read here.
 */
#include "e2e/layouts.h"

#include "platform/report/frame.h"

namespace e2e {

using report::Align;
using report::boxItem;
using report::fieldItem;
using report::lineItem;
using report::textItem;

namespace {

constexpr int kThin = 70, kRule = 160;
const QString kShade = QStringLiteral("#eef2f7");

struct Grid {
  report::Layout& l;
  int left;
  QList<int> widths;
  // Left edge of column `col`: `left` plus the widths before it. Passing the number of columns
  // gives the right edge of the grid, which `width()` relies on.
  int x(int col) const {
    int v = left;
    for (int i = 0; i < col; ++i) v += widths[i];
    return v;
  }
  int width() const { return x(int(widths.size())) - left; }
};

// One ruled cell, shaded for captions.
void cell(report::Layout& l, int top, int x, int w, int h, bool shade) {
  l.items.append(boxItem(top, x, w, h, kThin, shade ? kShade : QString()));
}

}  // namespace

report::Layout gradingLayout(GradingLayout kind) {
  const bool coarse = kind == GradingLayout::Coarse;
  report::FrameSpec spec;
  spec.title = coarse ? QStringLiteral("굵 은 골 재  입 도 시 험 성 적 서") : QStringLiteral("잔 골 재  입 도 시 험 성 적 서");
  spec.detailHeight = 73000;
  // Filled by `documentFrame`, so the edges and the top of the detail area can be read only after
  // that call.
  report::FrameGeometry geo;
  report::Layout l = report::documentFrame(spec, &geo);
  const int left = geo.left, width = geo.right - geo.left;
  int y = geo.detailTop + 600;

  // Header of the test: who, what, when.
  {
    // Two caption and value pairs fill a row. The halving is integer division, so an odd width
    // leaves the cells one unit short of the outer box.
    const int h = 2000, capW = 9000, valW = width / 2 - capW;
    struct Pair {
      const char* caption;
      QString expr;
    };
    // The coarse certificate's kind starts with `agg`: a blank form keeps it.
    const QList<QPair<Pair, Pair>> rows{
        {{"납  품  처", "ALLTRIM(NAP)"}, {"규      격", coarse ? "agg" : "ALLTRIM(AGG)"}},
        {{"채취  장소", "ALLTRIM(SANJI)"}, {"생 산 공 장", "ALLTRIM(CHAE)"}},
        {{"로트  번호", "ALLTRIM(TNO)"}, {"로트  크기", "ALLTRIM(LOT)"}},
        {{"입고  일자", "DTOC(NDATE) + \" ~ \" + DTOC(NDATE1)"}, {"채취  일자", "DTOC(CDATE)"}},
        {{"시험  일자", "DTOC(TDATE)"}, {"시  험  자", "ALLTRIM(MAN)"}},
        {{"채  취  자", "ALLTRIM(CMAN)"}, {"확  인  자", "ALLTRIM(HMAN)"}},
    };
    for (const auto& r : rows) {
      int x = left;
      for (const Pair& p : {r.first, r.second}) {
        cell(l, y, x, capW, h, true);
        l.items.append(textItem(QString::fromUtf8(p.caption), y + 350, x, capW, h - 500, 9.5, Align::Center, true));
        cell(l, y, x + capW, valW, h, false);
        l.items.append(fieldItem(p.expr, y + 350, x + capW + 500, valW - 700, h - 500, 9.5));
        x += capW + valW;
      }
      y += h;
    }
    // `y` is already below the rows here; the heavy outline steps back over them, 6 x 2000 = 12000
    // units.
    l.items.append(boxItem(y - rows.size() * h, left, width, rows.size() * h, kRule));
    y += 1000;
  }

  // Sieve table.
  const QStringList sizes = coarse ? QStringList{"50", "40", "25", "20", "13", "10", "5", "2.5", "1.25"}
                                   : QStringList{"10", "5", "2.5", "1.25", "0.6", "0.3", "0.15"};
  const int n = int(sizes.size());
  {
    l.items.append(textItem(QStringLiteral("1. 체가름 시험 결과"), y, left, 30000, 1700, 10, Align::Left, true));
    y += 1900;
    Grid g{l, left, {10077, 10000, 10000, 10000, 10000, 10000, 10000}};
    const QStringList heads{"체 크 기\n(mm)", "잔 류 량\n(g)", "통 과 량\n(g)", "통 과 율\n(%)",
                            "잔 류 율\n(%)",  "상    한\n(%)", "하    한\n(%)"};
    const int hh = 2800, rh = coarse ? 1750 : 2050;
    for (int c = 0; c < heads.size(); ++c) {
      cell(l, y, g.x(c), g.widths[c], hh, true);
      l.items.append(textItem(heads[c], y + 300, g.x(c), g.widths[c], hh - 400, 9, Align::Center, true));
    }
    const int tableTop = y;
    y += hh;
    // One row more than there are sieves: the last is the pan, number 10 on the coarse form and 8
    // on the fine one.
    for (int k = 1; k <= n + 1; ++k) {
      const bool pan = k == n + 1;
      const QString K = QString::number(k);
      const QString limited = QStringLiteral("UPP%1 + LOW%1 > 0").arg(K);
      QStringList exprs{pan ? QStringLiteral("\"PAN\"") : "\"" + sizes[k - 1] + "\"",
                        QStringLiteral("STR(JR%1, 8, 1)").arg(K)};
      // The pan has no figures beyond its mass, but needs five empty expressions so that its ruled
      // cells are still drawn across all seven columns.
      if (pan)
        exprs << "\"\"" << "\"\"" << "\"\"" << "\"\"" << "\"\"";
      else
        exprs << QStringLiteral("ALLTRIM(t%1)").arg(K) << QStringLiteral("STR(j%1, 6, 1)").arg(K)
              << QStringLiteral("STR(p%1, 6, 1)").arg(K)
              << QStringLiteral("IIF(%1, STR(UPP%2, 5, 0), \"-\")").arg(limited, K)
              << QStringLiteral("IIF(%1, STR(LOW%2, 5, 0), \"-\")").arg(limited, K);
      for (int c = 0; c < exprs.size(); ++c) {
        cell(l, y, g.x(c), g.widths[c], rh, c == 0);
        l.items.append(fieldItem(exprs[c], y + 250, g.x(c), g.widths[c] - (c == 0 ? 0 : 1800), rh - 450, 9,
                                 c == 0 ? Align::Center : Align::Right));
      }
      y += rh;
    }
    // Sample mass, fineness modulus and verdict under the table.
    const int sh = 2300;
    cell(l, y, g.x(0), g.widths[0], sh, true);
    l.items.append(textItem(QStringLiteral("시 료 량 (g)"), y + 450, g.x(0), g.widths[0], sh - 700, 9.5, Align::Center, true));
    cell(l, y, g.x(1), g.widths[1], sh, false);
    // The sum includes the pan, so its last term must stay one above the number of sieves.
    l.items.append(fieldItem(coarse ? "STR(JR1+JR2+JR3+JR4+JR5+JR6+JR7+JR8+JR9+JR10, 8, 1)"
                                    : "STR(JR1+JR2+JR3+JR4+JR5+JR6+JR7+JR8, 8, 1)",
                             y + 450, g.x(1), g.widths[1] - 1800, sh - 700, 9.5, Align::Right));
    cell(l, y, g.x(2), g.widths[2], sh, true);
    l.items.append(textItem(QStringLiteral("조 립 율"), y + 450, g.x(2), g.widths[2], sh - 700, 9.5, Align::Center, true));
    cell(l, y, g.x(3), g.widths[3], sh, false);
    l.items.append(fieldItem(QStringLiteral("ALLTRIM(fm)"), y + 400, g.x(3), g.widths[3], sh - 600, 11, Align::Center));
    cell(l, y, g.x(4), g.widths[4], sh, true);
    l.items.append(textItem(QStringLiteral("판    정"), y + 450, g.x(4), g.widths[4], sh - 700, 9.5, Align::Center, true));
    cell(l, y, g.x(5), g.widths[5] + g.widths[6], sh, false);
    report::Item verdict =
        fieldItem(QStringLiteral("ALLTRIM(ptot)"), y + 400, g.x(5), g.widths[5] + g.widths[6], sh - 600, 11, Align::Center);
    verdict.bold = true;
    l.items.append(verdict);
    y += sh;
    l.items.append(boxItem(tableTop, left, g.width(), y - tableTop, kRule));
    y += 1000;
  }

  // The grading curve between the limit curves.
  {
    l.items.append(textItem(QStringLiteral("2. 입도 곡선"), y, left, 30000, 1700, 10, Align::Left, true));
    y += 1900;
    // The curve takes the height left over: 29600 units on the coarse form, 30700 on the fine one.
    // The 2400 kept below it hold the note, which starts 400 under the box and is 1600 high.
    const int bottom = geo.detailTop + spec.detailHeight - 2400;
    const int h = bottom - y;
    l.items.append(boxItem(y, left, width, h, kThin));
    report::Item chart;
    chart.objtype = report::objtype::Chart;
    chart.expr = QStringLiteral("gen1");
    chart.vpos = y + 300;
    chart.hpos = left + 300;
    chart.width = width - 600;
    chart.height = h - 600;
    l.items.append(chart);
    y = bottom + 400;
  }
  // The limits quoted here are fixed text. The printed verdict comes from `ptot`, so editing this
  // wording changes no result.
  l.items.append(textItem(coarse ? QStringLiteral("시험방법 : 골재의 체가름 시험 방법에 따름.  판정 : 조립율 6.00 ~ 8.00, 각 체의 통과율이 규격 범위 이내")
                                 : QStringLiteral("시험방법 : 골재의 체가름 시험 방법에 따름.  판정 : 조립율 2.30 ~ 3.10, 각 체의 통과율이 규격 범위 이내"),
                          y, left, width, 1600, 8));
  return l;
}

}  // namespace e2e
