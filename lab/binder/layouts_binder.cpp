// The certificates of the cement and mortar tests: the test-record header,
// the readings with their means, the limits in force and the verdicts, and
// the overall verdict right of its caption.
#include "platform/report/layout_parts.h"
#include "lab/binder/layouts.h"
#include "lab/binder/slag.h"
#include "platform/report/frame.h"

#include <algorithm>

namespace layouts {

using report::Align;
using report::boxItem;
using report::fieldItem;
using report::textItem;

namespace {

// One cell of a table row: a caption (shaded, bold), a figure or a verdict.
struct Cell {
  // Caption and Plain hold literal text, while Figure, Verdict and FieldCaption hold expressions
  // evaluated at print time. Choosing the wrong group prints an expression as words or tries to
  // evaluate a caption. FieldCaption looks like a caption but can contain a value.
  enum Kind { Caption, Figure, Verdict, Plain, FieldCaption };
  int col, span;
  Kind kind;
  QString text;  // the caption, or the expression of a figure or verdict
};

// top stays where the table began and y moves down with each row, so both start at the same value.
// The rows are appended through g.l to the layout the caller returns, so the Document has to
// outlive the table.
struct Table {
  Grid g;
  int top;
  int y;
  double pt = 9;
  // The cells share one y, and y advances after the last of them. Columns not named in cells are
  // left undrawn, without a rule or shading; the mortar sheet relies on this to lay tall cells
  // beside three short rows.
  void row(int h, const QList<Cell>& cells) {
    for (const Cell& c : cells) {
      const int x = g.x(c.col), w = g.span(c.col, c.span);
      cell(g.l, y, x, w, h, c.kind == Cell::Caption || c.kind == Cell::FieldCaption);
      // Text keeps 350 clear above and below, or a quarter of the height in rows lower than 1400,
      // so at least half the row remains for it. A row of 2200 uses 350; one of 1000 would use
      // 250.
      const int inset = std::min(350, h / 4);
      switch (c.kind) {
        case Cell::Caption:
          g.l.items.append(textItem(c.text, y + inset, x + 100, w - 200, h - 2 * inset, pt, Align::Center, true));
          break;
        case Cell::Plain:
          g.l.items.append(textItem(c.text, y + inset, x + 100, w - 200, h - 2 * inset, pt, Align::Center));
          break;
        case Cell::Figure:
          g.l.items.append(fieldItem(c.text, y + inset, x + 100, w - 200, h - 2 * inset, pt, Align::Center));
          break;
        case Cell::FieldCaption: {
          report::Item v = fieldItem(c.text, y + inset, x + 100, w - 200, h - 2 * inset, pt, Align::Center);
          v.bold = true;
          g.l.items.append(v);
          break;
        }
        case Cell::Verdict: {
          report::Item v = fieldItem(c.text, y + inset, x + 100, w - 200, h - 2 * inset, pt + 0.5, Align::Center);
          v.bold = true;
          g.l.items.append(v);
          break;
        }
      }
    }
    y += h;
  }
  // The outer box reaches from top to the current y, so close belongs after the last row. It
  // leaves y alone, and the notes and headings below a table are placed from there.
  void close() { g.l.items.append(boxItem(top, g.left, g.width(), y - top, kRule)); }
};

// The frame and, for the full header, the test-record header block.
struct Document : FramePage {
  Document(const QString& title, bool header) : FramePage(title, 73000) {
    // Without the header, y stays where FramePage left it and the sheet draws its own block from
    // that point.
    if (header) y = testHeader(l, y, left, width, false);
  }
};

// A specimen text printed with one decimal; an empty box stays empty.
QString specimen(const QString& field) {
  // Emptiness is tested on the text, not on the number: a typed 0 prints as 0.0, a blank box
  // prints nothing, and 32.456 prints as 32.5.
  return QStringLiteral("IIF(LEN(ALLTRIM(%1)) = 0, \"\", ALLTRIM(STR(VAL(%1), 6, 1)))").arg(field);
}
QString trimmed(const QString& field) { return QStringLiteral("ALLTRIM(%1)").arg(field); }
QString quoted(const QString& text) { return "\"" + text + "\""; }

// The overall verdict in a row of its own.
void overall(Table& t, int captionSpan, int h, const QString& expr) {
  t.row(h, {{0, captionSpan, Cell::Caption, QStringLiteral("종합판정")},
            {captionSpan, int(t.g.widths.size()) - captionSpan, Cell::Verdict, expr}});
}

report::Layout cereportLayout() {
  Document d(QStringLiteral("시멘트 인수검사 성적서"), true);
  int y = heading(d.l, d.y, d.left, QStringLiteral("1. 시험 결과"));
  // Eight columns: group, item, three readings, mean, limit and verdict. The seven listed here add
  // up to 60500 and the verdict column gets the remainder.
  Table t{{d.l, d.left, {9000, 7000, 8000, 8000, 8000, 8000, 12500}}, y, y};
  t.g.widths << d.width - t.g.width();
  t.row(2200, {{0, 2, Cell::Caption, QStringLiteral("검 사 항 목")},
               {2, 3, Cell::Caption, QStringLiteral("측 정 치")},
               {5, 1, Cell::Caption, QStringLiteral("평 균")},
               {6, 1, Cell::Caption, QStringLiteral("기준치")},
               {7, 1, Cell::Caption, QStringLiteral("판  정")}});
  const int h = 2500;
  // For items with one value instead of three specimens: the value spans the readings and the
  // mean, columns 2 to 5. An empty item lets the group caption cover both caption columns.
  auto single = [&](const QString& group, const QString& item, const QString& value, const QString& limit,
                    const QString& verdict) {
    QList<Cell> cells;
    if (item.isEmpty())
      cells << Cell{0, 2, Cell::Caption, group};
    else
      cells << Cell{0, 1, Cell::Caption, group} << Cell{1, 1, Cell::Caption, item};
    cells << Cell{2, 4, Cell::Figure, value} << Cell{6, 1, Cell::Figure, limit} << Cell{7, 1, Cell::Verdict, verdict};
    t.row(h, cells);
  };
  single(QStringLiteral("응결시간"), QStringLiteral("초결 (분)"), trimmed("CHO"), quoted("60 이상"), "p1");
  single(QStringLiteral("응결시간"), QStringLiteral("종결(시간)"), trimmed("JONG"), quoted("10 이하"), "p2");
  const char* ages[] = {"3", "7", "28"};
  // The age itself is part of the names: 28 gives the specimens STR281 to STR283, the mean str28
  // and the limit v_str28. The verdicts go by position instead, p3 to p5, because p1 and p2 belong
  // to the setting times.
  for (int a = 0; a < 3; ++a) {
    const QString age = QString::fromLatin1(ages[a]);
    QList<Cell> cells{{0, 1, Cell::Caption, QStringLiteral("압축강도 (MPa)")},
                      {1, 1, Cell::Caption, age + QStringLiteral(" 일")}};
    for (int i = 1; i <= 3; ++i) cells << Cell{1 + i, 1, Cell::Figure, specimen("STR" + age + QString::number(i))};
    cells << Cell{5, 1, Cell::Figure, trimmed("str" + age)}
          << Cell{6, 1, Cell::Figure, QStringLiteral("STR(v_str%1, 4, 1) + \" 이상\"").arg(age)}
          << Cell{7, 1, Cell::Verdict, QStringLiteral("p%1").arg(a + 3)};
    t.row(h, cells);
  }
  // Limits built from v_ names follow the values in force when the sheet prints. The quoted limits
  // of the setting times are part of the layout, so changing those means writing the JSON again.
  single(QStringLiteral("분말도 (㎠/g)"), QStringLiteral("비표면적"), trimmed("BIPYO"),
         QStringLiteral("ALLTRIM(STR(v_비표면적, 5)) + \" cm2/g 이상\""), "p6");
  single(QStringLiteral("안정도 (%)"), QStringLiteral("오토클레브"), trimmed("OT"),
         QStringLiteral("ALLTRIM(STR(v_오토클래브, 4, 1)) + \"% 이하\""), "p7");
  single(QStringLiteral("MgO (%)"), {}, QStringLiteral("STR(M, 6, 2)"),
         QStringLiteral("ALLTRIM(STR(v_엠지오, 4, 1)) + \"% 이하\""), "p8");
  single(QStringLiteral("삼산화황"), QStringLiteral("SO3 (%)"), QStringLiteral("STR(C, 6, 2)"),
         QStringLiteral("ALLTRIM(STR(v_무수황산, 4, 1)) + \"% 이하\""), "p9");
  single(QStringLiteral("르샤틀리에 (mm)"), {}, QStringLiteral("STR(A, 6, 2)"),
         QStringLiteral("ALLTRIM(STR(v_르샤틀리에, 4)) + \" 이하\""), "p10");
  single(QStringLiteral("강열감량 (%)"), {}, QStringLiteral("STR(K, 6, 2)"),
         QStringLiteral("ALLTRIM(STR(v_강열감량, 4, 1)) + \" 이하\""), "p11");
  overall(t, 2, 3000, QStringLiteral("jp"));
  t.close();
  // This note is constant text about how the means and verdicts are formed; it has to change
  // together with that calculation.
  d.l.items.append(textItem(QStringLiteral("평균 : 공시체 3개의 평균 (빈 공시체는 0).  판정 : 기준치를 만족할 때 합격.  "
                                           "종합판정 : 28일 강도가 입력된 후에 판정"),
                            t.y + 600, d.left, d.width, 1600, 8));
  return d.l;
}

report::Layout cmptLayout() {
  Document d(QStringLiteral("시멘트몰탈 압축강도 시험성과표"), false);
  report::Layout& l = d.l;
  // Joins three fields named by the stem and a digit as year, month and day: cal becomes cal1,
  // cal2 and cal3.
  auto date = [](const char* stem) {
    const QString s = QString::fromLatin1(stem);
    return "ALLTRIM(" + s + "1) + \"년 \" + ALLTRIM(" + s + "2) + \"월 \" + ALLTRIM(" + s + "3) + \"일\"";
  };
  // Who and what: a small header of the sheet's own fields.
  Table head{{l, d.left, {9000, 0, 9000}}, d.y, d.y};
  head.g.widths[1] = d.width / 2 - 9000;
  head.g.widths << d.width - head.g.width();
  head.pt = 9.5;
  const QList<std::pair<std::pair<const char*, QString>, std::pair<const char*, QString>>> rows{
      {{"종      류", trimmed("JONG")}, {"로 트 번 호", trimmed("TNO")}},
      {{"납  품  처", trimmed("NAP")}, {"시  험  자", trimmed("MAN")}},
      {{"공시체제조일", date("cal")}, {"후 로 우 값", QStringLiteral("IIF(HU = 0, \"\", ALLTRIM(STR(HU, 3)))")}},
  };
  for (const auto& [a, b] : rows)
    head.row(2000, {{0, 1, Cell::Caption, QString::fromUtf8(a.first)},
                    {1, 1, Cell::Figure, a.second},
                    {2, 1, Cell::Caption, QString::fromUtf8(b.first)},
                    {3, 1, Cell::Figure, b.second}});
  // These two values are the same on every sheet, so they are Plain: as a Figure, "20 ± 3 ℃" would
  // be taken for an expression.
  head.row(2000, {{0, 1, Cell::Caption, QStringLiteral("양생수조온도")},
                  {1, 1, Cell::Plain, QStringLiteral("20 ± 3 ℃")},
                  {2, 1, Cell::Caption, QStringLiteral("공시체  규격")},
                  {3, 1, Cell::Plain, QStringLiteral("50mm X 50mm X 50mm")}});
  head.close();
  int y = heading(l, head.y + 1000, d.left, QStringLiteral("1. 압축강도 시험 결과"));

  Table t{{l, d.left, {6500, 12000, 5000, 9000, 8000, 8500, 9000}}, y, y};
  t.g.widths << d.width - t.g.width();
  t.row(3400, {{0, 1, Cell::Caption, QStringLiteral("재 령")},
               {1, 1, Cell::Caption, QStringLiteral("시험일자")},
               {2, 1, Cell::Caption, QStringLiteral("구 분")},
               {3, 1, Cell::Caption, QStringLiteral("하 중 (N)")},
               {4, 1, Cell::Caption, QStringLiteral("강 도\n(MPa)")},
               {5, 1, Cell::Caption, QStringLiteral("평균강도\n(MPa)")},
               {6, 1, Cell::Caption, QStringLiteral("평균하중\n(N)")},
               {7, 1, Cell::Caption, QStringLiteral("비    고")}});
  const char* ages[] = {"3  일", "7  일", "28  일"};
  const char* stems[] = {"cbl", "ccl", "cdl"};
  const int rh = 2700;
  for (int a = 0; a < 3; ++a) {
    const int groupTop = t.y;
    for (int i = 1; i <= 3; ++i) {
      // The cubes are numbered through all ages: the first cube at 28 days has a = 2 and i = 1, so
      // it prints H7, kk7 and B7.
      const int n = a * 3 + i;
      // Columns 0, 1, 5 and 6 are left out here and filled by the tall row that follows.
      t.row(rh, {{2, 1, Cell::Caption, QStringLiteral("X %1").arg(i)},
                 {3, 1, Cell::Figure, QStringLiteral("ALLTRIM(STR(H%1, 8))").arg(n)},
                 {4, 1, Cell::Figure, QStringLiteral("ALLTRIM(STR(kk%1, 6, 1))").arg(n)},
                 {7, 1, Cell::Figure, QStringLiteral("ALLTRIM(B%1)").arg(n)}});
    }
    // The age, its test date and its means span the age's three cubes.
    const int saved = t.y;
    // Going back to the first cube's line lets row() draw the tall cells beside the three short
    // rows. Their height must stay 3 * rh = 8100, or their lower rule would not meet that of the
    // third cube.
    t.y = groupTop;
    // The mean strengths are ave1 to ave3. The mean loads continue the numbering of the nine cube
    // loads, so they are h10 to h12.
    t.row(3 * rh, {{0, 1, Cell::Caption, QString::fromUtf8(ages[a])},
                   {1, 1, Cell::Figure, date(stems[a])},
                   {5, 1, Cell::Figure, QStringLiteral("STR(ave%1, 5, 1)").arg(a + 1)},
                   {6, 1, Cell::Figure, QStringLiteral("STR(h%1, 8)").arg(a + 10)}});
    t.y = saved;
  }
  t.close();
  // By these rules the two means treat an unused cube differently. Loads of 75000, 75000 and 0 N
  // give strengths of 30 MPa, a mean strength of 30 and a mean load of 50000.
  l.items.append(textItem(QStringLiteral("강도 = 하중 / 2500 mm² (50mm X 50mm).  평균강도 : 하중이 0보다 큰 공시체의 평균.  "
                                         "평균하중 : 세 공시체 하중의 합 / 3"),
                          t.y + 600, d.left, d.width, 1600, 8));
  return d.l;
}

report::Layout gorocmntLayout() {
  Document d(QStringLiteral("고로 시멘트 시험성적서"), true);
  report::Layout& l = d.l;
  int y = heading(l, d.y, d.left, QStringLiteral("1. 시험 결과"));
  l.items.append(textItem(QStringLiteral("종류 :"), y - 1900, d.left + d.width - 9000, 3500, 1700, 10, Align::Right,
                          true));
  l.items.append(fieldItem(QStringLiteral("ALLTRIM(STR(GORO, 1)) + \" 종\""), y - 1900, d.left + d.width - 5300, 5300,
                           1700, 10));
  Table t{{l, d.left, {11500, 6500, 7500, 7500, 7500, 7500, 12000}}, y, y};
  t.g.widths << d.width - t.g.width();
  t.row(2200, {{0, 2, Cell::Caption, QStringLiteral("검 사 항 목")},
               {2, 3, Cell::Caption, QStringLiteral("측 정 치")},
               {5, 1, Cell::Caption, QStringLiteral("평 균")},
               {6, 1, Cell::Caption, QStringLiteral("기준치")},
               {7, 1, Cell::Caption, QStringLiteral("판  정")}});
  // A kind's limit caption in force: kind 2 and 3 their own, any other kind 1.
  auto byKind = [](int i) {
    // The captions of all three kinds are copied into the expression when the layout is built, and
    // GORO picks one at print time. A change in slagLimits therefore reaches the certificate after
    // the JSON is written again. i is the position in captions: 0 to 2 are the strengths at 3, 7
    // and 28 days, 3 the fineness and 4 the sulfur trioxide. The captions must hold no double
    // quote.
    const QStringList k1 = binder::slagLimits(1).captions, k2 = binder::slagLimits(2).captions,
                      k3 = binder::slagLimits(3).captions;
    return QStringLiteral("IIF(GORO = 2, \"%1\", IIF(GORO = 3, \"%2\", \"%3\"))").arg(k2[i], k3[i], k1[i]);
  };
  const int h = 2200;
  auto single = [&](const QString& group, const QString& item, const QString& value, const QString& limit,
                    const QString& verdict) {
    QList<Cell> cells;
    if (item.isEmpty())
      cells << Cell{0, 2, Cell::Caption, group};
    else
      cells << Cell{0, 1, Cell::Caption, group} << Cell{1, 1, Cell::Caption, item};
    cells << Cell{2, 4, Cell::Figure, value};
    // An item without a limit is not judged, so its limit and verdict columns stay undrawn. The
    // mass row at the end uses this.
    if (!limit.isEmpty()) cells << Cell{6, 1, Cell::Figure, limit} << Cell{7, 1, Cell::Verdict, verdict};
    t.row(h, cells);
  };
  single(QStringLiteral("응결시간"), QStringLiteral("초결 (분)"), trimmed("CHO"), quoted("60 이상"), "p1");
  single(QStringLiteral("응결시간"), QStringLiteral("종결(시간)"), trimmed("JONG"), quoted("10 이하"), "p2");
  const char* ages[] = {"3", "7", "28"};
  for (int a = 0; a < 3; ++a) {
    const QString age = QString::fromLatin1(ages[a]);
    QList<Cell> cells{{0, 1, Cell::Caption, QStringLiteral("압축강도 (MPa)")},
                      {1, 1, Cell::Caption, age + QStringLiteral(" 일")}};
    for (int i = 1; i <= 3; ++i) cells << Cell{1 + i, 1, Cell::Figure, specimen("STR" + age + QString::number(i))};
    cells << Cell{5, 1, Cell::Figure, trimmed("str" + age)} << Cell{6, 1, Cell::Figure, byKind(a)}
          << Cell{7, 1, Cell::Verdict, QStringLiteral("p%1").arg(a + 3)};
    t.row(h, cells);
  }
  single(QStringLiteral("분말도 (㎠/g)"), QStringLiteral("비표면적"), trimmed("BIPYO"), byKind(3), "p6");
  single(QStringLiteral("안정도 (%)"), QStringLiteral("오토클레브"), trimmed("OT"), quoted("0.2 이하"), "p7");
  single(QStringLiteral("수화열 (cal/g)"), QStringLiteral("7 일"), QStringLiteral("STR(SUWA7, 5, 1)"), quoted("70 이하"),
         "p8");
  single(QStringLiteral("수화열 (cal/g)"), QStringLiteral("28 일"), QStringLiteral("STR(SUWA28, 5, 1)"),
         quoted("80 이하"), "p9");
  single(QStringLiteral("몰탈공기량 (%)"), {}, QStringLiteral("STR(MOLTAL, 5, 1)"), quoted("12 이하"), "p10");
  single(QStringLiteral("산화마그네슘 (MgO) (%)"), {}, QStringLiteral("STR(M, 6, 2)"), quoted("6.0 이하"), "p11");
  single(QStringLiteral("삼산화황 (%)"), {}, QStringLiteral("STR(C, 6, 2)"), byKind(4), "p12");
  // Verdict numbers are those of the form's variables, not row numbers: p13 is not printed, so the
  // rows from here on run p14, p15, p16. Renumbering them in sequence would show another item's
  // verdict.
  single(QStringLiteral("강열감량 (%)"), {}, QStringLiteral("STR(K, 6, 2)"), quoted("3.0 이하"), "p14");
  single(QStringLiteral("신선도 (1=한도견본)"), {}, QStringLiteral("ALLTRIM(STR(HN, 4, 1)) + \"  \" + ALLTRIM(h)"),
         quoted("한도견본이상"), "p15");
  single(QStringLiteral("고로슬래그 총 함유량 (%)"), {}, QStringLiteral("STR(VGORO, 5, 1)"), quoted("30 - 60"), "p16");
  single(QStringLiteral("질량 (TON)"), {}, trimmed("WT"), {}, {});
  overall(t, 2, 2800, QStringLiteral("jp"));
  t.close();
  return d.l;
}

report::Layout bunmalLayout() {
  Document d(QStringLiteral("포틀랜드 시멘트의 분말도시험"), true);
  report::Layout& l = d.l;
  int y = heading(l, d.y, d.left, QStringLiteral("1. 시멘트 베드의 부피"));
  Table t{{l, d.left, {40000, 0}}, y, y};
  // The two run columns share what the caption column leaves. The third is computed as the
  // remainder, so an odd unit lost in the halving goes there.
  t.g.widths[1] = (d.width - 40000) / 2;
  t.g.widths << d.width - t.g.width();
  const int h = 2150;
  t.row(2300, {{0, 1, Cell::Caption, QStringLiteral("검  사  항  목")},
               {1, 1, Cell::Caption, QStringLiteral("1 회")},
               {2, 1, Cell::Caption, QStringLiteral("2 회")}});
  auto pair = [&](const QString& caption, const QString& a, const QString& b) {
    t.row(h, {{0, 1, Cell::Caption, caption}, {1, 1, Cell::Figure, a}, {2, 1, Cell::Figure, b}});
  };
  // For values that hold for both runs, such as the mercury density; one cell covers the two run
  // columns.
  auto both = [&](const QString& caption, const QString& expr) {
    t.row(h, {{0, 1, Cell::Caption, caption}, {1, 2, Cell::Figure, expr}});
  };
  // Gives both columns the same width and decimals, so the two runs line up digit for digit.
  auto two = [](const char* a, const char* b, int w, int dec) {
    return std::make_pair(QStringLiteral("STR(%1, %2, %3)").arg(QString::fromLatin1(a)).arg(w).arg(dec),
                          QStringLiteral("STR(%1, %2, %3)").arg(QString::fromLatin1(b)).arg(w).arg(dec));
  };
  auto pairOf = [&](const QString& caption, const std::pair<QString, QString>& p) { pair(caption, p.first, p.second); };
  // The circled numbers are referred to by later captions, such as ②-① and (③-⑥)/D. A row inserted
  // among them means renumbering those formulas too.
  pairOf(QStringLiteral("① 셀 + 다공판 + 거름종이 질량 (g)"), two("CELL1", "CELL2", 7, 2));
  pairOf(QStringLiteral("② 수은 + ① (g)"), two("SU1", "SU2", 7, 2));
  pairOf(QStringLiteral("③ 셀안을 전부채운 수은의 질량 (Wa) ②-①"), two("WEI1", "WEI2", 7, 2));
  // The cement mass stands inside the caption, so this caption is an expression: a SI_ZIL of 51.75
  // prints "④ 시멘트(51.75g) + ①".
  t.row(h, {{0, 1, Cell::FieldCaption, QStringLiteral("\"④ 시멘트(\" + ALLTRIM(STR(SI_ZIL, 7, 2)) + \"g) + ①\"")},
            {1, 1, Cell::Figure, QStringLiteral("STR(CIME1, 7, 2)")},
            {2, 1, Cell::Figure, QStringLiteral("STR(CIME2, 7, 2)")}});
  pairOf(QStringLiteral("⑤ 수은 + ④ (g)"), two("SCIME1", "SCIME2", 7, 2));
  pairOf(QStringLiteral("⑥ 남은 공간을 채운 수은의 질량 (Wb) ⑤-④"), two("WEI3", "WEI4", 7, 2));
  both(QStringLiteral("수은밀도 (D)"), QStringLiteral("STR(S_MIL1, 5, 2)"));
  // The layout prints the finished volumes and does no arithmetic itself. By the caption, 95.00 g
  // and 70.00 g of mercury at a density of 13.50 give 25.00 / 13.50 = 1.8519.
  pairOf(QStringLiteral("시멘트베드의 부피 (V) (③-⑥)/D"), two("c_vol1", "c_vol2", 7, 4));
  both(QStringLiteral("오    차"), QStringLiteral("STR(ocha, 7, 4)"));
  both(QStringLiteral("평균 부피 (V)"), QStringLiteral("STR(pyun, 7, 4)"));
  t.row(2200, {{0, 1, Cell::Caption, QStringLiteral("판  정")}, {1, 2, Cell::Verdict, QStringLiteral("종합_pan")}});
  // Here the two columns are not runs 1 and 2 but the calibration and the test, as the caption
  // says.
  pair(QStringLiteral("온도 (보정시험시 / 시험시)"), QStringLiteral("STR(ON1, 4, 1)"), QStringLiteral("STR(ON2, 5, 1)"));
  t.close();

  y = heading(l, t.y + 1000, d.left, QStringLiteral("2. 시료의 질량과 비표면적"));
  // Taking over the finished widths of the first table keeps the columns of both tables in line
  // down the page.
  Table s{{l, d.left, t.g.widths}, y, y};
  s.row(2300, {{0, 1, Cell::Caption, QStringLiteral("검  사  항  목")},
               {1, 1, Cell::Caption, QStringLiteral("표준시료")},
               {2, 1, Cell::Caption, QStringLiteral("시험시료")}});
  // pair writes to the first table, which is closed by now; rows of this section have to go
  // through spair or sp, which write to s.
  auto spair = [&](const QString& caption, const QString& a, const QString& b) {
    s.row(h, {{0, 1, Cell::Caption, caption}, {1, 1, Cell::Figure, a}, {2, 1, Cell::Figure, b}});
  };
  const auto sp = [&](const QString& caption, const std::pair<QString, QString>& p) { spair(caption, p.first, p.second); };
  sp(QStringLiteral("시료의 밀도 (ρ)"), two("PMIL", "SMIL", 5, 2));
  sp(QStringLiteral("시멘트 베드의 기공률 (ε)"), two("PGIGON", "SGIGON", 5, 3));
  sp(QStringLiteral("칭량할 시료의 질량 (W)"), two("si_wei1", "si_wei2", 8, 4));
  sp(QStringLiteral("제2눈금과 제3눈금 사이의 낙하시간 (T)"), two("PNAK", "SNAK", 6, 1));
  sp(QStringLiteral("시험할 때 온도에서의 공기의 점도 (η)"), two("PJUM", "SJUM", 10, 7));
  spair(QStringLiteral("비표면적 (S)"), QStringLiteral("STR(PPYO, 7, 1)"), QStringLiteral("STR(sspyo, 7, 1)"));
  // S1 and S2 exist for the test sample alone, so the cell of the standard sample is drawn but
  // left empty.
  spair(QStringLiteral("비표면적 (S1, 낙하시간의 비)"), {}, QStringLiteral("STR(sspyo1, 7, 1)"));
  spair(QStringLiteral("비표면적 (S2, 공기 점도 보정)"), {}, QStringLiteral("STR(sspyo2, 7, 1)"));
  s.row(h, {{0, 1, Cell::Caption, QStringLiteral("계    수 (b)")}, {1, 2, Cell::Figure, QStringLiteral("STR(GESU, 5, 3)")}});
  s.close();
  // Volumes of 1.850 and 1.854 differ by 0.004 and pass; 1.850 and 1.856 do not. For the mass, a
  // density of 3.15, a volume of 1.8 and a porosity of 0.5 give 2.835 g.
  l.items.append(textItem(QStringLiteral("판정 : 두 부피의 오차가 0.005 이하일 때 합격.  W = ρ × V × (1 - ε)"), s.y + 600,
                          d.left, d.width, 1600, 8));
  return d.l;
}

}  // namespace

// Each call builds the layouts afresh, and the slag cement sheet reads slagLimits while doing so.
QList<NamedLayout> binderLayouts() {
  return {{QStringLiteral("print/CEREPORT.json"), cereportLayout()},
          {QStringLiteral("print/CMPT.json"), cmptLayout()},
          {QStringLiteral("print/GOROCMNT.json"), gorocmntLayout()},
          {QStringLiteral("print/BUNMAL.json"), bunmalLayout()}};
}

}  // namespace layouts
