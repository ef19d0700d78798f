/*
 * Builds the printed sheets of the sieve analysis and of the acceptance inspection, each in a
 * coarse and a fine version. Both kinds start from a page with the test header and share one sieve
 * table, which takes its column widths and its bottom row as data and returns the y where the next
 * block starts. The grading sheet puts the curve below that table; the acceptance sheet puts it
 * beside the table and adds a row per judged property, with captions, limits and names drawn from
 * the acceptance rules. Figures are stored as expressions over the form's names, so choices such
 * as a dash for a missing limit are made when the sheet is printed, while the choice between
 * coarse and fine is made here.
 */
#include "lab/aggregate/layouts.h"

#include <stdexcept>

#include "platform/report/layout_parts.h"
#include "platform/report/frame.h"
#include "schema/schema.h"
#include "lab/aggregate/acceptance.h"
#include "lab/aggregate/acceptance_form.h"
#include "lab/aggregate/grading.h"

namespace layouts {

using report::Align;
using report::boxItem;
using report::fieldItem;
using report::lineItem;
using report::textItem;

namespace {

// The grading sheet uses the defaults with wide columns; the acceptance sheet sets trimmed and a
// smaller heading, since its columns are about half as wide.
struct SieveStyle {
  QList<int> widths;  // size, retained, passing mass, passing, retained %, upper, lower
  int rowHeight;
  int inset;  // between a figure and its cell's right rule
  bool trimmed = false;  // figures without their leading blanks, for narrow columns
  double headPt = 8.5;
};

// A cell of the row under the sieve table, over `span` columns from `col`.
struct Foot {
  // A Caption's text is printed as it stands; for the other kinds the text is an expression.
  // Figure is set to the right with the table's inset, Result is centred, and Verdict is a Result
  // in bold.
  enum Kind { Caption, Figure, Result, Verdict };
  // Counted in the seven columns of the sieve table. The spans of one row should add up to 7, as
  // nothing draws a cell in a gap.
  int col, span;
  Kind kind;
  QString text;
};

// The sample mass the results are worked from: the retained masses' sum, or
// the form's own mass while none is typed.
QString sampleMass(bool coarse, double empty) {
  // The last term is the pan: nine coarse sieves make it JR10, seven fine ones JR8. A sieve added
  // to the table has to be added here as well.
  const QString sum = coarse ? QStringLiteral("JR1+JR2+JR3+JR4+JR5+JR6+JR7+JR8+JR9+JR10")
                             : QStringLiteral("JR1+JR2+JR3+JR4+JR5+JR6+JR7+JR8");
  // With an empty mass of 5000 and retained masses summing to 0 this prints 5000.0; with a sum of
  // 4980.5 it prints that sum. The sum text holds no percent sign, so the second arg() fills only
  // %2.
  return QStringLiteral("STR(IIF(%1 = 0, %2, %1), 8, 1)").arg(sum).arg(empty);
}

// Sizes, masses, percentages and limits per sieve, the pan last, with one row
// of `foot` cells under them. Returns the bottom of the table.
int sieveTable(report::Layout& l, int y, int left, bool coarse, const SieveStyle& s, const QList<Foot>& foot) {
  const QStringList sizes = coarse ? QStringList{"50", "40", "25", "20", "13", "10", "5", "2.5", "1.25"}
                                   : QStringList{"10", "5", "2.5", "1.25", "0.6", "0.3", "0.15"};
  const int n = int(sizes.size());
  Grid g{l, left, s.widths};
  const QStringList heads{"체 크 기\n(mm)", "잔 류 량\n(g)", "통 과 량\n(g)", "통 과 율\n(%)",
                          "잔 류 율\n(%)",  "상    한\n(%)", "하    한\n(%)"};
  const int hh = 2800, rh = s.rowHeight;
  for (int c = 0; c < heads.size(); ++c) {
    cell(l, y, g.x(c), g.widths[c], hh, true);
    l.items.append(textItem(heads[c], y + 200, g.x(c), g.widths[c], hh - 400, s.headPt, Align::Center, true));
  }
  const int tableTop = y;
  y += hh;
  // One row more than there are sieves: k = n + 1 is the pan, which has no entry in sizes and so
  // must be tested before sizes[k - 1] is read.
  for (int k = 1; k <= n + 1; ++k) {
    const bool pan = k == n + 1;
    const QString K = QString::number(k);
    const QString limited = QStringLiteral("UPP%1 + LOW%1 > 0").arg(K);
    // The pan has a retained mass and nothing else. Its other five cells get an empty text
    // constant, so the loop below still draws their rules and the row stays as wide as the others.
    QStringList exprs{pan ? QStringLiteral("\"PAN\"") : "\"" + sizes[k - 1] + "\"",
                      QStringLiteral("STR(JR%1, 8, 1)").arg(K)};
    if (pan)
      exprs << "\"\"" << "\"\"" << "\"\"" << "\"\"" << "\"\"";
    else
      exprs << QStringLiteral("ALLTRIM(t%1)").arg(K) << QStringLiteral("STR(j%1, 6, 1)").arg(K)
            << QStringLiteral("STR(p%1, 6, 1)").arg(K)
            << QStringLiteral("IIF(%1, STR(UPP%2, 5, 0), \"-\")").arg(limited, K)
            << QStringLiteral("IIF(%1, STR(LOW%2, 5, 0), \"-\")").arg(limited, K);
    // Starts at 1 because the size is a centred constant without padding. Trimming after the row
    // is complete also covers the IIF expressions, whichever branch they take.
    if (s.trimmed)
      for (int c = 1; c < exprs.size(); ++c) exprs[c] = "ALLTRIM(" + exprs[c] + ")";
    for (int c = 0; c < exprs.size(); ++c) {
      cell(l, y, g.x(c), g.widths[c], rh, c == 0);
      l.items.append(fieldItem(exprs[c], y + 250, g.x(c), g.widths[c] - (c == 0 ? 0 : s.inset), rh - 450, 9,
                               c == 0 ? Align::Center : Align::Right));
    }
    y += rh;
  }
  const int sh = 2300;
  // The cells share one y and form a single row, so y moves on only after the loop.
  for (const Foot& f : foot) {
    const int x = g.x(f.col), w = g.span(f.col, f.span);
    cell(l, y, x, w, sh, f.kind == Foot::Caption);
    switch (f.kind) {
      case Foot::Caption:
        l.items.append(textItem(f.text, y + 450, x, w, sh - 700, 9.5, Align::Center, true));
        break;
      case Foot::Figure:
        l.items.append(fieldItem(f.text, y + 450, x, w - s.inset, sh - 700, 9.5, Align::Right));
        break;
      case Foot::Result:
      case Foot::Verdict: {
        report::Item it = fieldItem(f.text, y + 400, x, w, sh - 600, 11, Align::Center);
        it.bold = f.kind == Foot::Verdict;
        l.items.append(it);
        break;
      }
    }
  }
  y += sh;
  // Drawn last because its height is known only now; it encloses the headings, the sieve rows and
  // the foot.
  l.items.append(boxItem(tableTop, left, g.width(), y - tableTop, kRule));
  return y;
}

// A printed row of the property table: the verdict public names the
// property, the caption is the screen's.
struct PropertyRow {
  // Must match the verdictPublic of a property of the same report, letter for letter, since
  // propertyOf() finds the property by it.
  const char* verdict;
  const char* unit;
};

// The rows the coarse screen shows, and clay lumps, which it hides but
// which fails the document.
const PropertyRow kCoarseRows[] = {
    {"PAN_JGUN", "g/㎤"}, {"PAN_PGUN", "g/㎤"}, {"PAN_HUB", "%"}, {"PAN_DAN", "㎏/ℓ"}, {"PAN_TONG", "%"},
    {"PAN_MA", "%"},      {"PAN_SIL", "%"},     {"PAN_JUM", "%"}, {"PAN_ANJ", "%"},    {"PAN_YUN", "%"},
};
// The array order is the order of the printed rows. Compared with the coarse list, PAN_GGUN is
// added, PAN_MA and PAN_SIL are absent, and PAN_YUM takes the place of PAN_YUN.
const PropertyRow kFineRows[] = {
    {"PAN_JGUN", "g/㎤"}, {"PAN_PGUN", "g/㎤"}, {"PAN_GGUN", "g/㎤"}, {"PAN_HUB", "%"}, {"PAN_DAN", "㎏/ℓ"},
    {"PAN_TONG", "%"},    {"PAN_JUM", "%"},     {"PAN_ANJ", "%"},     {"PAN_YUM", "%"},
};

// The result refers into the list that properties() gives, so that list has to outlive its use. An
// unknown name throws instead of dropping the row, so a misspelt entry in the tables above stops
// the layout from being built.
const aggregate::Property& propertyOf(aggregate::Report r, const QString& verdictPublic) {
  for (const aggregate::Property& p : aggregate::properties(r))
    if (p.verdictPublic == verdictPublic) return p;
  throw std::logic_error(("no property judged into " + verdictPublic).toStdString());
}


// The frame of a sieve-analysis document and its header of the test; y
// stands under the header.
struct Document : FramePage {
  Document(const QString& title, bool coarse) : FramePage(title, 73000) {
    y = testHeader(l, y, left, width, coarse);
  }
};

}  // namespace

// Works on a local copy of the page's y, so d.y stays below the header; only the items added
// through l reach the result.
report::Layout gradingLayout(GradingLayout kind) {
  const bool coarse = kind == GradingLayout::Coarse;
  Document d(coarse ? QStringLiteral("굵 은 골 재  입 도 시 험 성 적 서") : QStringLiteral("잔 골 재  입 도 시 험 성 적 서"),
             coarse);
  report::Layout& l = d.l;
  const report::FrameSpec& spec = d.spec;
  const report::FrameGeometry& geo = d.geo;
  const int left = d.left, width = d.width;
  int y = d.y;

  y = heading(l, y, left, QStringLiteral("1. 체가름 시험 결과"));
  // The foot covers the seven columns as 1 + 1 + 1 + 1 + 1 + 2. The empty-sample mass is that of
  // the NEWGR forms; the acceptance sheet asks for the GRADE ones.
  y = sieveTable(l, y, left, coarse, {{10077, 10000, 10000, 10000, 10000, 10000, 10000}, coarse ? 1750 : 2050, 1800},
                 {{0, 1, Foot::Caption, QStringLiteral("시 료 량 (g)")},
                  {1, 1, Foot::Figure, sampleMass(coarse, aggregate::emptySample(coarse ? aggregate::Form::NEWGR25 : aggregate::Form::NEWGR5))},
                  {2, 1, Foot::Caption, QStringLiteral("조 립 율")},
                  {3, 1, Foot::Result, QStringLiteral("ALLTRIM(fm)")},
                  {4, 1, Foot::Caption, QStringLiteral("판    정")},
                  {5, 2, Foot::Verdict, QStringLiteral("ALLTRIM(ptot)")}});
  y += 1000;

  // The grading curve between the limit curves.
  y = heading(l, y, left, QStringLiteral("2. 입도 곡선"));
  // The curve takes all the height left above the note, so a taller sieve table makes the chart
  // lower and doesn't push the note off the page.
  const int bottom = geo.detailTop + spec.detailHeight - 2400;
  chart(l, y, left, width, bottom - y);
  y = bottom + 400;
  l.items.append(textItem(coarse ? QStringLiteral("시험방법 : 골재의 체가름 시험 방법에 따름.  판정 : 조립율 6.00 ~ 8.00, 각 체의 통과율이 규격 범위 이내")
                                 : QStringLiteral("시험방법 : 골재의 체가름 시험 방법에 따름.  판정 : 조립율 2.30 ~ 3.10, 각 체의 통과율이 규격 범위 이내"),
                          y, left, width, 1600, 8));
  return d.l;
}

// The grading and the properties come from one report, r, so captions, limits and field names
// agree with what the form judges. The tables are placed one below the other through the local y.
report::Layout acceptanceLayout(GradingLayout kind) {
  const bool coarse = kind == GradingLayout::Coarse;
  const aggregate::Report r = coarse ? aggregate::Report::GRADE25 : aggregate::Report::GRADE5;
  const QList<xb::Field>& fields = schema::table(aggregate::reportName(r)).fields;
  Document d(coarse ? QStringLiteral("굵은 골재 인수검사 성적서") : QStringLiteral("잔 골 재 인수검사 성적서"), coarse);
  report::Layout& l = d.l;
  const report::FrameGeometry& geo = d.geo;
  const int left = d.left, width = d.width;
  int y = d.y;

  // The sieve table, narrower than on the grading certificate, with the
  // curve beside it.
  const SieveStyle style{{5000, 5600, 5600, 5000, 5000, 4600, 4600}, coarse ? 1900 : 2300, 700, true, 8};
  int tableWidth = 0;
  // The widths add up to 35400; with the gap of 700 the chart starts 36100 from the left edge and
  // takes the rest of the page.
  for (int w : style.widths) tableWidth += w;
  const int chartLeft = left + tableWidth + 700;
  // Both headings stand on the same line. The y returned by this first call is dropped on purpose;
  // keeping it would put the table's heading one line lower.
  heading(l, y, chartLeft, QStringLiteral("2. 입도 곡선"));
  y = heading(l, y, left, QStringLiteral("1. 체가름 시험 결과"));
  const int tableTop = y;
  // The foot has no verdict here, unlike on the grading sheet: it covers the columns as 2 + 2 + 2
  // + 1 with the sample mass and the modulus.
  y = sieveTable(l, y, left, coarse, style,
                 {{0, 2, Foot::Caption, QStringLiteral("시 료 량 (g)")},
                  {2, 2, Foot::Figure,
                   "ALLTRIM(" + sampleMass(coarse, aggregate::emptySample(coarse ? aggregate::Form::GRADE25 : aggregate::Form::GRADE5)) + ")"},
                  {4, 2, Foot::Caption, QStringLiteral("조 립 율")},
                  {6, 1, Foot::Result, QStringLiteral("ALLTRIM(fm)")}});
  // Placed after the table, because the chart is made exactly as high as the table turned out to
  // be.
  chart(l, tableTop, chartLeft, geo.right - chartLeft, y - tableTop);
  y += 1000;

  // One row per property: two trials (a second trial of 0 was not made),
  // the average, the standard with its direction, the verdict.
  y = heading(l, y, left, QStringLiteral("3. 검사 항목별 시험 결과"));
  // 56500 is the sum of the six fixed widths, and the verdict column gets the rest. A change to
  // one of them must be made in that sum too, or the table no longer ends at the right edge.
  Grid g{l, left, {12500, 6000, 8000, 8000, 8000, 14000, width - 56500}};
  const QStringList heads{"항   목", "단 위", "1 회", "2 회", "평 균", "기준치", "판 정"};
  const int hh = 2200, rh = 1900;
  const int propertyTop = y;
  for (int c = 0; c < heads.size(); ++c) {
    cell(l, y, g.x(c), g.widths[c], hh, true);
    l.items.append(textItem(heads[c], y + 500, g.x(c), g.widths[c], hh - 1000, 9.5, Align::Center, true));
  }
  y += hh;
  // Draws one row and moves y below it. The spans in `values` have to add up to 4, for columns 2
  // to 5, because the verdict is fixed in column 6.
  auto row = [&](const QString& caption, const QString& unit, const QList<QPair<int, QString>>& values,
                 const QString& verdict) {
    cell(l, y, g.x(0), g.widths[0], rh, true);
    l.items.append(textItem(caption, y + 400, g.x(0), g.widths[0], rh - 800, 9.5, Align::Center, true));
    cell(l, y, g.x(1), g.widths[1], rh, false);
    l.items.append(textItem(unit, y + 400, g.x(1), g.widths[1], rh - 800, 9, Align::Center));
    int col = 2;
    for (const auto& [span, expr] : values) {
      cell(l, y, g.x(col), g.span(col, span), rh, false);
      l.items.append(fieldItem(expr, y + 400, g.x(col), g.span(col, span), rh - 800, 9.5, Align::Center));
      col += span;
    }
    cell(l, y, g.x(6), g.widths[6], rh, false);
    report::Item v = fieldItem(verdict, y + 400, g.x(6), g.widths[6], rh - 800, 10, Align::Center);
    v.bold = true;
    l.items.append(v);
    y += rh;
  };
  QList<PropertyRow> rows;
  if (coarse)
    rows = QList<PropertyRow>(std::begin(kCoarseRows), std::end(kCoarseRows));
  else
    rows = QList<PropertyRow>(std::begin(kFineRows), std::end(kFineRows));
  for (const PropertyRow& pr : rows) {
    const aggregate::Property& p = propertyOf(r, QString::fromLatin1(pr.verdict));
    // A bound other than AtLeast is printed as an upper limit.
    const QString direction = p.bound == aggregate::Bound::AtLeast ? QStringLiteral(" 이상") : QStringLiteral(" 이하");
    // The four cells are the two trials, the average and the standard. A second trial of 0 prints
    // as a dash; a standard of 2.50 with AtLeast prints as "2.50 이상".
    row(aggregate::panelRow(r, p).caption, QString::fromUtf8(pr.unit),
        {{1, figure(fields, p.trial1)},
         {1, QStringLiteral("IIF(%1 = 0, \"-\", %2)").arg(p.trial2, figure(fields, p.trial2))},
         {1, "ALLTRIM(" + p.averagePublic + ")"},
         {1, "ALLTRIM(" + figure(fields, p.standard) + ") + \"" + direction + "\""}},
        p.verdictPublic);
  }
  // The organic impurities are judged by colour and have no figures, so they don't come from the
  // property list: one cell spans both trials and the average, the next holds the standard in
  // words, and 3 + 1 fills the four columns.
  if (!coarse)
    row(QStringLiteral("유 기 불순물"), QStringLiteral("-"),
        {{3, QStringLiteral("\"표준색보다 \" + ALLTRIM(YUPAN)")}, {1, QStringLiteral("\"표준보다 연해야한다\"")}},
        QStringLiteral("PAN_yugi"));

  // The document's verdict: every property above, the grading aside.
  const int th = 2600;
  cell(l, y, g.x(0), g.span(0, 2), th, true);
  l.items.append(textItem(QStringLiteral("종합 판정"), y + 650, g.x(0), g.span(0, 2), th - 1300, 11, Align::Center, true));
  cell(l, y, g.x(2), g.span(2, 5), th, false);
  // Here ptot is the verdict on the properties, while the grading sheet prints a name spelt the
  // same as the verdict on the sieves; each form supplies its own.
  report::Item total = fieldItem(QStringLiteral("ptot"), y + 550, g.x(2), g.span(2, 5), th - 1100, 13, Align::Center);
  total.bold = true;
  l.items.append(total);
  y += th;
  // propertyTop was taken before the heading row, so the box holds headings, property rows and the
  // overall verdict.
  l.items.append(boxItem(propertyTop, left, g.width(), y - propertyTop, kRule));
  y += 600;
  l.items.append(textItem(QStringLiteral("판정 : 각 회의 시험값이 기준치를 만족할 것 (2회 시험값이 0이면 1회 시험값으로 판정).  "
                                         "종합 판정 : 위 항목이 모두 합격일 때 합격"),
                          y, left, width, 1600, 8));
  return d.l;
}

QList<NamedLayout> aggregateLayouts() {
  return {{QStringLiteral("print/NEWGR25.json"), gradingLayout(GradingLayout::Coarse)},
          {QStringLiteral("print/NEWGR5.json"), gradingLayout(GradingLayout::Fine)},
          {QStringLiteral("print/GRADE25.json"), acceptanceLayout(GradingLayout::Coarse)},
          {QStringLiteral("print/GRADE5.json"), acceptanceLayout(GradingLayout::Fine)}};
}

}  // namespace layouts
