// The certificates of the combined gradings: per sieve the kind's limits and
// the percentages passing of S1, S2 and the blend, the three moduli and the
// blend's verdict, and the three curves.
#include "platform/report/layout_parts.h"
#include "lab/aggregate/layouts.h"
#include "platform/report/frame.h"

namespace layouts {

using report::Align;
using report::boxItem;
using report::fieldItem;
using report::textItem;

namespace {

// The sheet is laid out from the top down: y is the running top edge, and each block adds its
// height before the next is placed, so blocks can't be reordered without moving their y steps too.
// The one flag picks the title, the sieves, the row height, the field stems and the printed limits
// of the verdict.
report::Layout blendLayout(bool coarse) {
  report::FrameSpec spec;
  // The forms' own titles.
  spec.title = coarse ? QStringLiteral("굵은골재 합성입도검사 성적서") : QStringLiteral("잔골재 합 성 입 도 시 험");
  spec.detailHeight = 73000;
  report::FrameGeometry geo;
  report::Layout l = report::documentFrame(spec, &geo);
  const int left = geo.left, width = geo.right - geo.left;
  int y = testHeader(l, geo.detailTop + 600, left, width, coarse);

  // The form's own names: S2 and the blend swap between the twins.
  const QString s2 = coarse ? QStringLiteral("jt") : QStringLiteral("jj");
  // Both stems have to follow the flag together: for the coarse twin jt1 is S2 and jj1 the blend,
  // for the fine twin jj1 is S2 and jt1 the blend. Changing one line alone prints the same figures
  // in two columns.
  const QString blend = coarse ? QStringLiteral("jj") : QStringLiteral("jt");
  // A size's place in the list gives the number in its field names: the coarse "25" is third, so
  // its row reads UPP3, LOW3 and j3. Inserting or reordering a size shifts the rows below it onto
  // other fields.
  const QStringList sizes = coarse ? QStringList{"50", "40", "25", "20", "13", "10", "5", "2.5", "1.25"}
                                   : QStringList{"10", "5", "2.5", "1.25", "0.6", "0.3", "0.15"};
  y = heading(l, y, left, QStringLiteral("1. 합성 입도 시험 결과"));
  const int w = width / 6;
  // Integer division drops up to five units, and the last column takes them back: a width of 100
  // gives five columns of 16 and one of 20, so the grid ends exactly on the right edge.
  Grid g{l, left, {w, w, w, w, w, width - 5 * w}};
  const QStringList heads{"체 크 기\n(mm)", "상    한\n(%)", "하    한\n(%)", "S1 통과율\n(%)", "S2 통과율\n(%)",
                          "합성 통과율\n(%)"};
  const int hh = 2800, rh = coarse ? 1750 : 2050, inset = 1800;
  const int top = y;
  for (int c = 0; c < heads.size(); ++c) {
    cell(l, y, g.x(c), g.widths[c], hh, true);
    l.items.append(textItem(heads[c], y + 200, g.x(c), g.widths[c], hh - 400, 8.5, Align::Center, true));
  }
  y += hh;
  for (int k = 1; k <= sizes.size(); ++k) {
    const QString K = QString::number(k);
    // A sieve counts as unlimited only when both limits are 0. Limits of 0 and 5 still sum above
    // 0, so the lower one prints as 0 and not as a dash.
    const QString limited = QStringLiteral("UPP%1 + LOW%1 > 0").arg(K);
    // What the panels show: the gravels' unlimited sieves print 0.
    auto passing = [&](const QString& stem) {
      // For the coarse j1 this builds IIF(UPP1 + LOW1 > 0, STR(j1, 6, 1), STR(0, 6, 1)); the fine
      // twin gets the bare STR(j1, 6, 1).
      const QString v = QStringLiteral("STR(%1%2, 6, 1)").arg(stem, K);
      return coarse ? QStringLiteral("IIF(%1, %2, STR(0, 6, 1))").arg(limited, v) : v;
    };
    // The cells stand in the order of the headings. The size is wrapped in quotes because a field
    // item holds an expression, and a bare 50 would be a number. The blend's figure doesn't go
    // through passing(), so it prints on unlimited sieves too.
    const QStringList exprs{"\"" + sizes[k - 1] + "\"",
                            QStringLiteral("IIF(%1, STR(UPP%2, 5, 0), \"-\")").arg(limited, K),
                            QStringLiteral("IIF(%1, STR(LOW%2, 5, 0), \"-\")").arg(limited, K),
                            passing(QStringLiteral("j")), passing(s2), QStringLiteral("STR(%1%2, 6, 1)").arg(blend, K)};
    for (int c = 0; c < exprs.size(); ++c) {
      cell(l, y, g.x(c), g.widths[c], rh, c == 0);
      l.items.append(fieldItem(exprs[c], y + 250, g.x(c), g.widths[c] - (c == 0 ? 0 : inset), rh - 450, 9,
                               c == 0 ? Align::Center : Align::Right));
    }
    y += rh;
  }
  const int sh = 2300;
  const QList<std::pair<QString, QString>> foot{{QStringLiteral("S1 조립율"), QStringLiteral("ALLTRIM(fm)")},
                                                {QStringLiteral("S2 조립율"), QStringLiteral("ALLTRIM(FM1)")},
                                                {QStringLiteral("합성 조립율"), QStringLiteral("ALLTRIM(FM2)")}};
  // Pair i takes columns 2i and 2i + 1, so the three moduli fill the six columns: S1 in 0 and 1,
  // S2 in 2 and 3, the blend in 4 and 5.
  for (int i = 0; i < foot.size(); ++i) {
    cell(l, y, g.x(2 * i), g.widths[2 * i], sh, true);
    l.items.append(textItem(foot[i].first, y + 450, g.x(2 * i), g.widths[2 * i], sh - 700, 9.5, Align::Center, true));
    cell(l, y, g.x(2 * i + 1), g.widths[2 * i + 1], sh, false);
    l.items.append(fieldItem(foot[i].second, y + 400, g.x(2 * i + 1), g.widths[2 * i + 1], sh - 600, 11, Align::Center));
  }
  y += sh;
  cell(l, y, g.x(0), g.span(0, 3), sh, true);
  l.items.append(textItem(QStringLiteral("판    정"), y + 450, g.x(0), g.span(0, 3), sh - 700, 9.5, Align::Center, true));
  cell(l, y, g.x(3), g.span(3, 3), sh, false);
  // Bold is set before the append, because the list stores a copy and a later change to this
  // variable wouldn't reach it.
  report::Item verdict = fieldItem(QStringLiteral("ALLTRIM(ptot)"), y + 400, g.x(3), g.span(3, 3), sh - 600, 11,
                                   Align::Center);
  verdict.bold = true;
  l.items.append(verdict);
  y += sh;
  // The outer box needs the final y, so it comes after the last row; its height runs from the
  // heading row to the verdict row.
  l.items.append(boxItem(top, left, g.width(), y - top, kRule));
  y += 1000;

  // The three curves between the limits: S1, S2 and the blend.
  y = heading(l, y, left, QStringLiteral("2. 입도 곡선 (S1, S2, 합성)"));
  // The 2400 units kept free hold the note: it starts 400 below the charts and is 1600 high, which
  // leaves 400 to the end of the detail area.
  const int bottom = geo.detailTop + spec.detailHeight - 2400;
  const int cw = width / 3;
  const QStringList names{"gen1", "gen2", "gen3"}, captions{"S1", "S2", "합성입도그래프"};
  for (int i = 0; i < 3; ++i) {
    const int x = left + i * cw;
    l.items.append(textItem(captions[i], y, x, cw, 1400, 9, Align::Center, true));
    // The third chart takes what the division leaves: a width of 100 gives charts of 33, 33 and
    // 34.
    chart(l, y + 1500, x, i == 2 ? width - 2 * cw : cw, bottom - y - 1500, names[i]);
  }
  y = bottom + 400;
  l.items.append(textItem(coarse ? QStringLiteral("판정 : 합성 조립율 6.00 ~ 8.00, 각 체의 합성 통과율이 규격 범위 이내")
                                 : QStringLiteral("판정 : 합성 조립율 2.30 ~ 3.10, 각 체의 합성 통과율이 규격 범위 이내"),
                          y, left, width, 1600, 8));
  return l;
}

}  // namespace

QList<NamedLayout> blendLayouts() {
  return {{QStringLiteral("print/HAPSUNG.json"), blendLayout(false)},
          {QStringLiteral("print/HAPSUN25.json"), blendLayout(true)}};
}

}  // namespace layouts
