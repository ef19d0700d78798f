// The certificates of the fly ash and slag powder tests: per item the
// determinations, the mean as the screen shows it, the criterion of the kind
// and the verdict word, then the overall verdict; and the moisture and
// loss-on-ignition work sheet, one line per test row, 14 lines a page.
#include "platform/report/layout_parts.h"
#include "lab/binder/layouts.h"
#include "platform/report/frame.h"

namespace layouts {

using report::Align;
using report::boxItem;
using report::fieldItem;
using report::textItem;

namespace {

using Cell = TableCell;
using Table = CellTable;

// FramePage lays out the page and leaves y at the first open position. testHeader then draws into
// l and returns the position below itself. The certificates measure their first heading from d.y,
// so the header must be placed here, before anything else is appended.
struct Document : FramePage {
  explicit Document(const QString& title) : FramePage(title, 73000) {
    y = testHeader(l, y, left, width, false);
  }
};

// Criterion cells are print expressions, so constant text has to become a string literal: 1 이하
// turns into "1 이하" with its quotes. The text itself must hold no double quote, or the literal
// would end early.
QString quoted(const QString& t) { return "\"" + t + "\""; }
// A typed value as its shortest text; nothing for a value not typed.
QString typed(const QString& f) { return QStringLiteral("IIF(%1 = 0, \"\", TRANSFORM(%1, \"\"))").arg(f); }

// The kind in the corner above the table.
void kindLine(Document& d, int y, const QString& expr) {
  // y is the top of the table as heading returned it. Both items start 1900 above that and are
  // 1700 high, which leaves 200 clear of the table. The caption ends 5500 from the right edge and
  // the value starts at 5300, so the two do not touch.
  d.l.items.append(textItem(QStringLiteral("종류 :"), y - 1900, d.left + d.width - 9000, 3500, 1700, 10, Align::Right, true));
  d.l.items.append(fieldItem(expr, y - 1900, d.left + d.width - 5300, 5300, 1700, 10));
}

// Item, determinations, mean, criterion, verdict.
Table itemTable(Document& d, int y, int values, int itemWidth) {
  // Column 0 is the item, columns 1 to values the determinations, then mean, criterion and
  // verdict. With two determinations the verdict is column 5, with three it is column 6; itemRow
  // counts its columns the same way.
  QList<int> widths{itemWidth};
  for (int i = 0; i < values; ++i) widths << 7500;
  widths << 7500 << 10500;
  Table t{{d.l, d.left, widths}, y, y};
  // The verdict column takes what the others leave, so it must be appended last. With three
  // determinations the columns before it use 17000 + 4 * 7500 + 10500 = 57500.
  t.g.widths << d.width - t.g.width();
  t.row(2200, {{0, 1, Cell::Caption, QStringLiteral("검 사 항 목")},
               {1, values, Cell::Caption, QStringLiteral("측 정 치")},
               {values + 1, 1, Cell::Caption, QStringLiteral("평 균")},
               {values + 2, 1, Cell::Caption, QStringLiteral("기준치")},
               {values + 3, 1, Cell::Caption, QStringLiteral("판  정")}});
  return t;
}

// The length of values decides where the mean, criterion and verdict land, so it must equal the
// count given to itemTable; a shorter list would shift them left under the wrong captions. An
// empty criterion or verdict still gets its cell, which keeps the rules unbroken.
void itemRow(Table& t, int h, const QString& item, const QStringList& values, const QString& mean,
             const QString& limit, const QString& verdict) {
  QList<Cell> cells{{0, 1, Cell::Caption, item}};
  for (int i = 0; i < values.size(); ++i) cells << Cell{1 + i, 1, Cell::Figure, values[i]};
  const int n = int(values.size());
  cells << Cell{n + 1, 1, Cell::Figure, mean} << Cell{n + 2, 1, Cell::Figure, limit}
        << Cell{n + 3, 1, Cell::Verdict, verdict};
  t.row(h, cells);
}

// The verdict spans every column after the first, counted from the finished widths: five on the
// fly ash sheet, six on the slag sheets. Call it after itemTable has added the remainder column.
void overall(Table& t, int h) {
  t.row(h, {{0, 1, Cell::Caption, QStringLiteral("종합판정")},
            {1, int(t.g.widths.size()) - 1, Cell::Verdict, QStringLiteral("ALLTRIM(JP)")}});
}

report::Layout flyasLayout() {
  Document d(QStringLiteral("플라이애시 인수검사 성적서"));
  int y = d.y + 2400;
  y = heading(d.l, y, d.left, QStringLiteral("1. 시험 결과"));
  kindLine(d, y, QStringLiteral("IIF(GUBUN = 1 .OR. GUBUN = 2, STR(GUBUN, 1) + \" 종\", \"\")"));
  Table t = itemTable(d, y, 2, 17000);
  // A kind other than 1 or 2 prints no criterion: the recalculation left JP empty.
  auto limit = [](const QString& e) { return QStringLiteral("IIF(EMPTY(JP), \"\", %1)").arg(e); };
  // The limit is read from the open form when the sheet prints, not when the layout is built. A
  // gi_man of 40 prints as "40 이하". STR gets no decimals here, so the limit appears as a whole
  // number.
  auto byKind = [&](const char* v, const char* word) {
    return limit(QStringLiteral("ALLTRIM(STR(%1, 5)) + \" %2\"").arg(QString::fromLatin1(v), QString::fromUtf8(word)));
  };
  // The order of these entries is part of the data: the loop below gives entry k the mean PMk and
  // the verdict PANk. Moving or inserting an entry pairs the later items with another item's
  // results unless the form's numbering moves too.
  const struct {
    const char* item;
    const char* a;
    const char* b;
    QString limit;
  } items[] = {
      {"밀        도", "BIJ1", "BIJ2", limit(quoted("1.95 이상"))},
      {"분말도 45㎛체 체잔분 (%)", "BUN1", "BUN2", byKind("gi_man", "이하")},
      {"분말도 비표면적 (㎠/g)", "BUN3", "BUN4", byKind("gi_bra", "이상")},
      {"플로값비 (%)", "DANWI1", "DANWI2", byKind("gi_flo", "이상")},
      {"활성도지수 재령 28일 (%)", "STR1", "STR2", byKind("gi_28", "이상")},
      {"활성도지수 재령 91일 (%)", "STR3", "STR4", byKind("gi_91", "이상")},
      {"이산화규소 (%)", "ISAN1", "ISAN2", limit(quoted("45 이상"))},
      {"수분 (%)", "SUB1", "SUB2", limit(quoted("1 이하"))},
      {"강열감량 (%)", "KANG1", "KANG2", byKind("gi_gan", "이하")},
  };
  int k = 0;
  for (const auto& it : items) {
    ++k;
    itemRow(t, 2600, QString::fromUtf8(it.item), {typed(it.a), typed(it.b)}, QStringLiteral("ALLTRIM(PM%1)").arg(k),
            it.limit, QStringLiteral("ALLTRIM(PAN%1)").arg(k));
  }
  overall(t, 3000);
  t.close();
  return d.l;
}

report::Layout slag1Layout() {
  Document d(QStringLiteral("고로슬래그 미분말 시험성적서"));
  int y = heading(d.l, d.y + 2400, d.left, QStringLiteral("1. 시험 결과"));
  kindLine(d, y, QStringLiteral("STR(GUBUN, 1) + \" 종\""));
  Table t = itemTable(d, y, 3, 17000);
  // The determination is the last digit of the name, whatever the length of the item number: item
  // 1 gives S11 to S13, item 11 gives S111 to S113. The scheme holds while there are at most nine
  // determinations.
  auto readings = [](int item) {
    QStringList v;
    for (int r = 1; r <= 3; ++r) v << QStringLiteral("ALLTRIM(S%1%2)").arg(item).arg(r);
    return v;
  };
  auto results = [](const char* stem) {
    QStringList v;
    for (int r = 1; r <= 3; ++r) v << QStringLiteral("ALLTRIM(STR(%1%2, 10, 4))").arg(QString::fromLatin1(stem)).arg(r);
    return v;
  };
  // P4 is the density mean, since density is the fourth row, and it prints two decimals; the other
  // means print one.
  auto mean = [](int n) {
    return n == 4 ? QStringLiteral("STR(P4, 4, 2)") : QStringLiteral("ALLTRIM(STR(P%1, 6, 1))").arg(n);
  };
  const int h = 1950;
  // Counts reading rows and result rows alike, because every row has its own mean P1 to P19.
  // Verdicts are numbered apart from it: the 28-day index is the tenth row, so it prints P10 but
  // PAN3. A row added in the middle shifts the P number of all rows below it, and the special case
  // for P4 as well if it comes before the density.
  int n = 0;
  auto reading = [&](const char* caption, int item) { itemRow(t, h, QString::fromUtf8(caption), readings(item), mean(++n), {}, {}); };
  auto result = [&](const char* caption, const char* stem, const QString& limit, int verdict) {
    itemRow(t, h, QString::fromUtf8(caption), results(stem), mean(++n), limit, QStringLiteral("ALLTRIM(PAN%1)").arg(verdict));
  };
  auto atLeast = [](const char* v) { return QStringLiteral("ALLTRIM(STR(%1, 4)) + \" 이상\"").arg(QString::fromLatin1(v)); };
  reading("시료의 질량 (g)", 1);
  reading("처음광유의 읽기 (cc)", 2);
  reading("시료와광유의 읽기 (cc)", 3);
  result("밀도 (g/㎤)", "BIJ", quoted("2.80 이상"), 1);
  reading("재령7일 기준압축강도", 4);
  reading("재령7일 시험압축강도", 5);
  result("재령7일 활성지수 (%)", "ST7", atLeast("g_st7"), 2);
  reading("재령28일 기준압축강도", 6);
  reading("재령28일 시험압축강도", 7);
  result("재령28일 활성지수 (%)", "ST28", atLeast("g_st28"), 3);
  reading("재령91일 기준압축강도", 8);
  reading("재령91일 시험압축강도", 9);
  result("재령91일 활성지수 (%)", "ST91", atLeast("g_st91"), 4);
  reading("기준 플로우값 (%)", 10);
  reading("시험 플로우값 (%)", 11);
  result("플로우값 비 (%)", "FLOW", atLeast("g_flow"), 5);
  reading("시료의 질량 (g)", 12);
  reading("감량 질량 (g)", 13);
  result("강열감량 (%)", "GAM", quoted("3.0 이하"), 6);
  overall(t, 2600);
  t.close();
  return d.l;
}

report::Layout slagLayout() {
  Document d(QStringLiteral("고로슬래그 미분말 검사성적서"));
  int y = heading(d.l, d.y + 2400, d.left, QStringLiteral("1. 시험 결과  (시험방법 : KS F 2563)"));
  kindLine(d, y, QStringLiteral("STR(GUBUN, 1) + \" 종\""));
  Table t = itemTable(d, y, 3, 17000);
  auto atLeast = [](const char* v) { return QStringLiteral("ALLTRIM(STR(%1, 4)) + \" 이상\"").arg(QString::fromLatin1(v)); };
  // w and dec shape the mean alone; the determinations go through typed. The fineness limit has
  // two forms: with g_pyom1 at 4000, a g_pyom2 of 0 prints "4000 이상", while 6000 prints "4000 -
  // 6000". As on the fly ash sheet, position gives the number of the mean and the verdict.
  const struct {
    const char* item;
    const char* stem;
    int w, dec;
    QString limit;
  } items[] = {
      {"밀        도 (g/㎤)", "BIJ", 5, 2, quoted("2.80 이상")},
      {"비표면적 (㎠/g)", "PYOM", 4, 0,
       "IIF(g_pyom2 = 0, ALLTRIM(STR(g_pyom1, 5)) + \" 이상\", ALLTRIM(STR(g_pyom1, 5)) + \" - \" + ALLTRIM(STR(g_pyom2, 5)))"},
      {"활성도지수 재령 7일 (%)", "ST7", 3, 0, atLeast("g_st7")},
      {"활성도지수 재령 28일 (%)", "ST28", 3, 0, atLeast("g_st28")},
      {"활성도지수 재령 91일 (%)", "ST91", 3, 0, atLeast("g_st91")},
      {"플로우값 비 (%)", "FLOW", 5, 1, atLeast("g_flow")},
      {"산화마그네슘 (MgO) (%)", "MGO", 5, 2, quoted("10.0 이하")},
      {"삼산화황 (SO3) (%)", "SO3", 4, 2, quoted("4.0 이하")},
      {"강열감량 (%)", "GAM", 4, 2, quoted("3.0 이하")},
      {"염화물이온 (%)", "YUM", 6, 4, quoted("0.02 이하")},
  };
  int k = 0;
  for (const auto& it : items) {
    ++k;
    QStringList values;
    for (int r = 1; r <= 3; ++r) values << typed(QString::fromLatin1(it.stem) + QString::number(r));
    itemRow(t, 2600, QString::fromUtf8(it.item), values, QStringLiteral("STR(p%1, %2, %3)").arg(k).arg(it.w).arg(it.dec),
            it.limit, QStringLiteral("ALLTRIM(PAN%1)").arg(k));
  }
  overall(t, 3000);
  t.close();
  return d.l;
}

// The work sheet: the column captions and the lot's header on every page,
// one ruled line per print row; 14 lines fill a page, a 15th does not fit.
constexpr int kHeaderTop = 28500, kCaptionRow = 3400, kLotBand = 7000, kLine = 4600;

report::Layout gangLayout() {
  // The lot band and the caption row lie between the header top and the first print line, 10400 in
  // all. rowFrame is told this height, and rowTop below must add up to the same sum or the cells
  // would leave their lines. rowFrame also fills geo, which is why geo is read after the call.
  const int shift = kCaptionRow + kLotBand;
  report::FrameGeometry geo;
  // Every page of a document, blank lines and all, carries its number.
  report::Layout l = rowFrame(QStringLiteral("플라이애시 수분 및 강열감량시험"), kLine,
                              QStringLiteral("ALLTRIM(ddocuno)"), kHeaderTop, shift, geo);
  const int left = geo.left, width = geo.right - geo.left;

  // The lot, from the document's first row: each name over two thirds of
  // the width, wide enough for its field.
  const QList<QPair<const char*, QString>> lot{
      {"납 품 처", "ALLTRIM(NAP)"}, {"로트번호", "ALLTRIM(TNO)"}, {"규    격", "ALLTRIM(AGG)"},
      {"시험일자", "DTOC(TDATE)"},  {"생산공장", "ALLTRIM(CHAE)"}, {"시 험 자", "ALLTRIM(MAN)"}};
  // Three lines of two fields: even entries start at the left and take two thirds, odd ones take
  // the last third. The band keeps 300 free above and below, so a line is (7000 - 600) / 3 = 2133
  // high. Entry 3, the test date, lands on the second line at the right.
  const int lotTop = kHeaderTop, pairW = width / 3, capW = 6000, lineH = (kLotBand - 600) / 3;
  for (int i = 0; i < lot.size(); ++i) {
    const bool name = i % 2 == 0;
    const int x = left + (name ? 0 : 2 * pairW), y = lotTop + 300 + (i / 2) * lineH, w = name ? 2 * pairW : pairW;
    l.items.append(textItem(QString::fromUtf8(lot[i].first), y + 200, x, capW, lineH - 400, 8.5, Align::Left, true));
    l.items.append(fieldItem(lot[i].second, y + 200, x + capW, w - capW - 200, lineH - 400, 9));
  }

  // Verdicts derived from the stored percentages and limits; blank lines none.
  auto verdict = [](const char* limit, const char* value) {
    // A value equal to its limit passes, since the test is limit < value: against a limit of 1,
    // 1.00 is good and 1.01 is not. An empty DOCUNO marks a filler line, which must show no
    // verdict.
    return QStringLiteral("IIF(EMPTY(DOCUNO), \"\", IIF(%1 < %2, ALLTRIM(nogood), ALLTRIM(good)))")
        .arg(QString::fromLatin1(limit), QString::fromLatin1(value));
  };
  auto num = [](const char* f, int w, int dec) {
    // Without the DOCUNO test, filler lines would print zeros as if they had been measured.
    return QStringLiteral("IIF(EMPTY(DOCUNO), \"\", STR(%1, %2, %3))").arg(QString::fromLatin1(f)).arg(w).arg(dec);
  };
  struct Column {
    const char* caption;
    QString expr;
  };
  // Two groups of six in the same order, moisture first, then loss on ignition. The code below
  // finds the limit and verdict columns by i % 6 being 4 or 5, so a column added to one group
  // breaks the widths, the bold type and the group captions.
  const QList<Column> cols{
      {"시료질량\n(B)", num("WEI1", 9, 4)},    {"강열후질량\n(C)", num("CWEI1", 9, 4)},
      {"감량 (D)\nB-C", num("HWEI1", 9, 4)},   {"수분 (A)\nD/B×100", num("SUB1", 7, 2)},
      {"기준\n(이하)", num("GI1", 6, 2)},      {"판정", verdict("GI1", "SUB1")},
      {"시료질량\n(E)", num("GWEI1", 9, 4)},   {"방랭후질량\n(F)", num("BWEI1", 9, 4)},
      {"감량 (G)\nE-F", num("GHWEI1", 9, 4)},  {"강열감량 (H)\nG/E×100", num("GANG1", 7, 2)},
      {"기준\n(이하)", num("GI2", 6, 2)},      {"판정", verdict("GI2", "GANG1")},
  };
  QList<int> widths;
  const int narrow = 4200, verdictW = 5200;
  const int wide = (width - 2 * narrow - 2 * verdictW) / 8;
  for (int i = 0; i < cols.size(); ++i) widths << (i % 6 == 4 ? narrow : i % 6 == 5 ? verdictW : wide);
  // The division above can drop up to 7 units, which go to the last column so that the grid meets
  // the right edge. A width of 70005 gives eight columns of 6400 and leaves 5 over.
  widths.last() += width - [&] {
    int s = 0;
    for (int w : widths) s += w;
    return s;
  }();
  Grid g{l, left, widths};
  // Over the two halves: the two tests.
  const int capTop = kHeaderTop + kLotBand, half = kCaptionRow / 3;
  cell(l, capTop, g.x(0), g.span(0, 6), half, true);
  l.items.append(textItem(QStringLiteral("1. 수 분 시 험"), capTop + 100, g.x(0), g.span(0, 6), half - 200, 7, Align::Center, true));
  cell(l, capTop, g.x(6), g.span(6, 6), half, true);
  l.items.append(textItem(QStringLiteral("2. 강 열 감 량 시 험"), capTop + 100, g.x(6), g.span(6, 6), half - 200, 7, Align::Center, true));
  for (int i = 0; i < cols.size(); ++i) {
    cell(l, capTop + half, g.x(i), g.span(i, 1), kCaptionRow - half, true);
    l.items.append(textItem(QString::fromUtf8(cols[i].caption), capTop + half + 100, g.x(i), g.span(i, 1),
                            kCaptionRow - half - 200, 7, Align::Center, true));
  }
  const int rowTop = kHeaderTop + kCaptionRow + kLotBand;
  for (int i = 0; i < cols.size(); ++i) {
    cell(l, rowTop, g.x(i), g.span(i, 1), kLine, false);
    // One print line is described here, and the frame repeats it for each row at the height kLine.
    // The field is 1600 high and starts 1500 below the top of the line, so it stands in the
    // middle.
    report::Item f = fieldItem(cols[i].expr, rowTop + kLine / 2 - 800, g.x(i) + 100, g.span(i, 1) - 200, 1600, 8,
                               Align::Center);
    f.bold = i % 6 == 5;
    l.items.append(f);
  }
  return l;
}

}  // namespace

// The file names, without folder and ending, are the keys under which the layout test pairs each
// sheet with the form that supplies its names. Rename them in both places.
QList<NamedLayout> ashLayouts() {
  return {{QStringLiteral("print/FLYAS.json"), flyasLayout()},
          {QStringLiteral("print/SLAG1.json"), slag1Layout()},
          {QStringLiteral("print/SLAG.json"), slagLayout()},
          {QStringLiteral("print/GANG.json"), gangLayout()}};
}

}  // namespace layouts
