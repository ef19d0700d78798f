// The certificates of the soundness tests (ANJUNG, ANJUNG2) and of the Los
// Angeles abrasion test (LOS): the test header, the pile or fraction table as
// the recalculation leaves it, the totals, the limit and the verdict.
#include "platform/report/layout_parts.h"
#include "lab/aggregate/layouts.h"
#include "schema/schema.h"

namespace layouts {

using report::Align;
using report::boxItem;
using report::fieldItem;
using report::textItem;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// A printed row: a caption over the first `span` columns (empty: none), then
// one expression per further column (empty: an empty cell; a text in
// quotes is printed as it stands).
struct Line {
  QString caption;
  QStringList cells;
  // A row of the usual kind can leave this out; 0 drops the caption, and the cells then start in
  // the first column.
  int span = 1;
};

// Keeps the fields of the named table next to the page, so that cells can be formatted from the
// table's own definition. Calls move y downwards, and the layout functions also set y themselves
// after heading().
struct Sheet : FramePage {
  QList<xb::Field> fields;
  Sheet(const QString& table, const QString& title) : FramePage(title, 73000), fields(schema::table(table).fields) {
    y = testHeader(l, y, left, width, false);
  }
  // For fields of this sheet's table; no width or decimals are given, unlike with str().
  QString f(const QString& name) const { return figure(fields, name); }

  // Headings and rows over `widths`; the last column of the verdict rows is bold.
  void table(const QList<int>& widths, const QStringList& heads, const QList<Line>& rows, bool verdicts = false,
             int headHeight = 2200) {
    Grid g{l, left, widths};
    const int rh = 1700;
    const int top = y;
    for (int c = 0; c < heads.size(); ++c) {
      cell(l, y, g.x(c), g.widths[c], headHeight, true);
      // Two-line headings: one item per line.
      const QStringList lines = heads[c].split(QLatin1Char('\n'));
      // Two lines in a heading 2800 high get 1200 each, at y + 200 and y + 1400. split() returns
      // at least one part even for an empty heading, so the division is never by zero.
      const int lh = (headHeight - 400) / int(lines.size());
      for (int i = 0; i < lines.size(); ++i)
        l.items.append(textItem(lines[i], y + 200 + i * lh, g.x(c), g.widths[c], lh, 8.5, Align::Center, true));
    }
    y += headHeight;
    for (const Line& r : rows) {
      int c = 0;
      if (r.span > 0) {
        cell(l, y, g.x(0), g.span(0, r.span), rh, true);
        l.items.append(textItem(r.caption, y + 350, g.x(0), g.span(0, r.span), rh - 700, 8.5, Align::Center, true));
        c = r.span;
      }
      // c counts columns and i counts cells: after a caption over two columns, cell 0 goes into
      // column 2.
      for (int i = 0; c < widths.size(); ++c, ++i) {
        cell(l, y, g.x(c), g.widths[c], rh, false);
        // value() gives an empty string past the end of the list, so a row may be shorter than the
        // table. The cell's rule is already drawn by then; only its content is skipped.
        const QString e = r.cells.value(i);
        if (e.isEmpty()) continue;
        report::Item it = fieldItem(e, y + 350, g.x(c), g.widths[c], rh - 700, 9, Align::Center);
        it.bold = verdicts && c == widths.size() - 1;
        l.items.append(it);
      }
      y += rh;
    }
    l.items.append(boxItem(top, left, g.width(), y - top, kRule));
    y += 900;
  }
  void note(const QString& text) {
    l.items.append(textItem(text, y, left, width, 1500, 8));
    y += 1700;
  }
};

QString str(const QString& name, int w, int d) { return QStringLiteral("STR(%1, %2, %3)").arg(name).arg(w).arg(d); }
QString quoted(const char* text) { return "\"" + u(text) + "\""; }
// Expects an expression such as s.f("HAPBU"), not a bare name that still needs a width.
QString below(const QString& figure) { return "ALLTRIM(" + figure + ") + \"" + u(" 이하") + "\""; }
// The first pile is number 7: pile("A", 1) is A7. Five coarse piles run to 11 and seven fine ones
// to 13, and the total is 14 on both sheets.
QString pile(const char* stem, int k) { return QString::fromLatin1(stem) + QString::number(k + 6); }

report::Layout soundnessLayout(bool coarse) {
  const QString table = coarse ? QStringLiteral("ANJUNG") : QStringLiteral("ANJUNG2");
  Sheet s(table, coarse ? u("골재의 안정성 시험 성적서") : u("잔골재의 안정성 시험 성적서"));
  // The position in the list decides the pile's number. The coarse list starts with the largest
  // sieve and the fine one with the smallest, so neither can be sorted the other way without
  // swapping the figures.
  const QList<std::pair<const char*, const char*>> sieves =
      coarse ? QList<std::pair<const char*, const char*>>{{"40mm", "25mm"}, {"25mm", "20mm"}, {"20mm", "15mm"},
                                                          {"15mm", "10mm"}, {"10mm", "5mm"}}
             : QList<std::pair<const char*, const char*>>{{"0.15mm", "-"},     {"0.3mm", "0.15mm"},
                                                          {"0.6mm", "0.3mm"},  {"1.2mm", "0.6mm"},
                                                          {"2.5mm", "1.2mm"},  {"5mm", "2.5mm"},
                                                          {"10mm", "5mm"}};
  s.y = heading(s.l, s.y, s.left, u("1. 시험 결과") + (coarse ? QString() : u("  (0.3mm 이상의 무더기를 시험)")));
  const int each = (s.width - 13000) / 6;
  // The two sieve columns take 13000 and six columns share the rest; the last also takes what the
  // division by 6 leaves.
  const QList<int> widths{6500, 6500, each, each, each, each, each, s.width - 13000 - 5 * each};
  QList<Line> rows;
  for (int k = 1; k <= sieves.size(); ++k)
    rows << Line{{},
                 {quoted(sieves[k - 1].first), quoted(sieves[k - 1].second), s.f(pile("A", k)),
                  str(pile("B", k), 5, 1), s.f(pile("C", k)), s.f(pile("D", k)), pile("E", k), pile("F", k)},
                 0};
  // The caption covers the two sieve columns. The three empty cells carry the row past columns
  // that have no total, so that F14 lands under the loss percentages.
  rows << Line{u("합  계"), {str("A14", 8, 1), str("B14", 5, 1), "", "", "", str("F14", 5, 1)}, 2};
  s.table(widths,
          {u("통과체"), u("잔류체"), u("각 무더기\n질량 (g)"), u("(1) 각무더기\n질량 백분율 (%)"),
           u("(2) 시험전\n각무더기 질량 (g)"), u("(3) 시험후\n무더기 질량 (g)"), u("(4) 각무더기\n손실 백분율 (%)"),
           u("(5) 골재\n손실 백분율 (%)")},
          rows, false, 2800);
  s.y = heading(s.l, s.y, s.left, u("2. 판정 기준"));
  // The last column is bold here because it holds the verdict; the reagent row stops after its
  // result and leaves its last two cells empty.
  s.table({20000, 6000, 14000, 14000, s.width - 54000}, {u("항   목"), u("단 위"), u("결 과"), u("기 준"), u("판 정")},
          {{u("골재 손실 백분율 합계"), {quoted("%"), str("F14", 5, 1), below(s.f("HAPBU")), "PF"}},
           {u("사 용 시 약"), {"", "ALLTRIM(SIYAK)"}}},
          true);
  s.y = heading(s.l, s.y, s.left, u("3. 관 찰") + (coarse ? u("  (20mm 이상의 낱알)") : u("  (0.3mm 이상의 낱알)")));
  const int w5 = (s.width - 20000) / 5;
  // The last of the five observation columns takes the rounding remainder. The third row uses only
  // the first two for its counts.
  s.table({20000, w5, w5, w5, w5, s.width - 20000 - 4 * w5},
          {u("파 괴 상 황"), u("붕 괴"), u("할 열"), u("박 리"), u("균 열"), u("기 타")},
          {{u("첫째 줄"), {s.f("BU1"), s.f("HA1"), s.f("BA1"), s.f("GU1"), s.f("KI1")}},
           {u("둘째 줄"), {s.f("BU2"), s.f("HA2"), s.f("BA2"), s.f("GU2"), s.f("KI2")}},
           {u("시험전개수 / 이상개수"), {s.f("SI"), str("ISANG", 2, 0)}}});
  s.table({44000, 6000, s.width - 50000}, {u("3조각 이상으로 쪼개진 낱알"), u("단 위"), u("값")},
          {{u("(1) 시험 전의 시료 질량"), {quoted("g"), s.f("SIRO")}},
           {u("(2) 시험 후 3조각 이상으로 쪼개지는 낱알의 질량"), {quoted("g"), s.f("NARO")}},
           {u("(3) 손실 질량 백분율 (1-((1-2)/1))×100"), {quoted("%"), str("SON", 5, 1)}}});
  // By the printed rule a pile with 20 % of the mass that loses 8 % adds 20 × 8 / 100 = 1.6 % to
  // the total. The fine note instead tells how a pile below 5 % gets its loss.
  s.note(coarse ? u("시험방법 : 골재의 안정성 시험 방법에 따름.  (5) = (1) × (4) / 100,  합계가 기준 이하이면 합격")
                : u("시험방법 : 골재의 안정성 시험 방법에 따름.  질량 백분율 5% 미만의 무더기는 앞 무더기의 손실 "
                    "백분율을 씀,  합계가 기준 이하이면 합격"));
  return s.l;
}

report::Layout abrasionLayout() {
  Sheet s(QStringLiteral("LOS"), u("마모 감량 시험 성적서"));
  // Fraction k reads WEA, W_O and GSWT0 with the number k, so this order, smallest first, has to
  // match the fields: 5 to 2.5 is number 1, 80 to 65 number 9.
  const char* sieves[][2] = {{"5", "2.5"}, {"10", "5"}, {"15", "10"}, {"20", "15"}, {"25", "20"},
                             {"40", "25"}, {"50", "40"}, {"65", "50"}, {"80", "65"}};
  s.y = heading(s.l, s.y, s.left, u("1. 시료의 등급 및 질량"));
  // One expression joins the label and the grade, so they print as a single text. The item doesn't
  // move y, hence the step after it.
  s.l.items.append(fieldItem("\"" + u("시료 등급 : ") + "\" + ALLTRIM(DUNG)", s.y, s.left, 20000, 1500, 9.5));
  s.y += 1900;
  QList<Line> rows;
  for (int k = 1; k <= 9; ++k) {
    const QString n = QString::number(k);
    // The zero in GSWT0 is part of the stem, giving GSWT01 to GSWT09; it works because k stays a
    // single digit.
    rows << Line{{},
                 {quoted(sieves[k - 1][0]), quoted(sieves[k - 1][1]), str("WEA" + n, 5, 0),
                  "\"± \" + ALLTRIM(" + str("W_O" + n, 3, 0) + ")", s.f(QStringLiteral("GSWT0") + n)},
                 0};
  }
  // The totals break the naming of the rows above (wea10, W_10, ggswt1), so they are written out
  // here and not made by the loop.
  rows << Line{u("합  계"), {str("wea10", 5, 0), "\"± \" + ALLTRIM(" + str("W_10", 5, 0) + ")", str("ggswt1", 6, 1)}, 2};
  const int rest = s.width - 3 * 14000;
  // The second column is the rest minus the first half, so an odd unit isn't lost: 25 splits into
  // 12 and 13.
  s.table({rest / 2, rest - rest / 2, 14000, 14000, 14000},
          {u("통과체 (mm)"), u("남는체 (mm)"), u("시료의 질량 기준 (g)"), u("허용차 (g)"), u("시험 전 질량 (g)")}, rows);
  s.y = heading(s.l, s.y, s.left, u("2. 시험 결과"));
  // ggswt1 is the same total as under the first table. By the printed formula 5000 g before and
  // 4000 g after the test give a loss of 20.0 %.
  s.table({26000, 6000, 14000, 14000, s.width - 60000}, {u("항   목"), u("단 위"), u("결 과"), u("기 준"), u("판 정")},
          {{u("시험 전 질량 합계"), {quoted("g"), str("ggswt1", 6, 1)}},
           {u("시험 후 1.7mm 체에 남은 질량"), {quoted("g"), s.f("GCSW1")}},
           {u("마 모 감 량"), {quoted("%"), str("v_G1", 5, 1), below(s.f("GIBIJU")), "PAN"}}},
          true);
  s.note(u("시험방법 : 로스앤젤레스 시험기에 의한 굵은 골재의 마모 시험 방법에 따름.  마모감량 = (시험 전 질량 - 시험 후 "
           "질량) / 시험 전 질량 × 100"));
  return s.l;
}

}  // namespace

// The flag must agree with the path: true reads the table ANJUNG, false ANJUNG2.
QList<NamedLayout> soundnessLayouts() {
  return {{QStringLiteral("print/ANJUNG.json"), soundnessLayout(true)},
          {QStringLiteral("print/ANJUNG2.json"), soundnessLayout(false)},
          {QStringLiteral("print/LOS.json"), abrasionLayout()}};
}

}  // namespace layouts
