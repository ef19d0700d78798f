// The reports of the plant equipment checks: the mixer performance test with
// its two samples, the truck agitators one line per truck (18 a page), the
// delivered mass of two trucks, and the static-load test with every load
// step's set load, reading, error and verdict.
#include "platform/report/layout_parts.h"
#include "plant/equipment/layouts.h"
#include "platform/report/frame.h"

namespace layouts {

using report::Align;
using report::boxItem;
using report::fieldItem;
using report::textItem;

namespace {

using Cell = TableCell;
using Table = CellTable;

// A caption and value pair of a document's header; a value that may run as
// long as a site's name spans more places of its line.
struct HeadPair {
  // UTF-8 text; headPairs converts it with fromUtf8 when it draws the pair.
  const char* caption;
  // An expression that the report evaluates, not plain text. A fixed value therefore carries its
  // own quotes inside the string, as the 30 mm limit in mtruckLayout does.
  QString expr;
  int span = 1;
};

// Header pairs three places to a line from `top`, lines `lineH` apart, the
// captions `capW` wide; returns the number of lines.
int headPairs(report::Layout& l, int top, int left, int width, int capW, int lineH, const QList<HeadPair>& pairs) {
  const int pairW = width / 3;
  int col = 0, line = 0;
  for (const HeadPair& p : pairs) {
    // A pair that does not fit in the places left on the line starts the next one and leaves the
    // gap blank. No pair may span more than 3 places, or its value would run past the right edge.
    if (col + p.span > 3) ++line, col = 0;
    const int x = left + col * pairW, y = top + line * lineH;
    l.items.append(textItem(QString::fromUtf8(p.caption), y, x, capW, lineH - 300, 9, Align::Left, true));
    // The caption keeps its width whatever the span, so the extra places all go to the value.
    l.items.append(fieldItem(p.expr, y, x + capW, p.span * pairW - capW - 200, lineH - 300, 9));
    col += p.span;
    if (col == 3) ++line, col = 0;
  }
  return line + (col ? 1 : 0);
}

// A page that is filled from the top down, with `y` as the running position. header() must come
// before table(), because the table takes its top from `y` at the moment it is made; the finished
// items are then returned as `l`.
struct Document : FramePage {
  explicit Document(const QString& title, int detailHeight = 73000) : FramePage(title, detailHeight) {}
  // Caption and value pairs, three places to a line.
  int header(const QList<HeadPair>& pairs, int capW = 5200) {
    const int lineH = 1900;
    // Three lines of pairs move `y` down by 3 * 1900 + 600 = 6300, the 600 being the gap before
    // the table.
    y += headPairs(l, y, left, width, capW, lineH, pairs) * lineH + 600;
    return y;
  }
};

// A typed number as its shortest text; nothing for a value not typed.
QString typed(const QString& f) { return QStringLiteral("IIF(%1 = 0, \"\", TRANSFORM(%1, \"\"))").arg(f); }

// A table starting at the page's current `y`. The last column absorbs the difference between the
// given widths and the page width, wider or narrower, so the right edge meets the frame whatever
// the widths add up to.
Table table(Document& d, QList<int> widths) {
  Table t{{d.l, d.left, widths}, d.y, d.y, 8.5, 5, 60};
  t.g.widths.last() += d.width - t.g.width();
  return t;
}

report::Layout misungLayout() {
  Document d(QStringLiteral("혼합 성능 검사 보고서"));
  d.header({{"시험일자", "DTOC(TDATE)"},
            {"시 험 자", "ALLTRIM(MAN)"},
            {"배 합 명", "ALLTRIM(TYPE)"},
            {"믹서형식", "ALLTRIM(MIXTYPE)"},
            {"믹서용량", typed("MIXM3")},
            {"B/P구분", "IIF(BP = 1, \"1호기\", \"2호기\")"},
            {"혼 합 량", typed("H")},
            {"측정슬럼프", typed("SL")},
            {"밀    도", typed("S")}},
           6800);
  Table t = table(d, {20000, 14000, 14000, 10000});
  const int h = 2300;
  t.row(h, {{0, 1, Cell::Caption, QStringLiteral("항          목")},
            {1, 1, Cell::Caption, QStringLiteral("처음 측정치")},
            {2, 1, Cell::Caption, QStringLiteral("마지막 측정치")},
            {3, 1, Cell::Caption, QStringLiteral("기준치")}});
  struct Line {
    const char* item;
    QString one, two;
  };
  // Figures the user enters go through typed() and print blank at 0. Results such as A3 and J1
  // stand bare, because MisungForm::recalculate publishes them as text, which cannot be compared
  // with 0.
  const QList<Line> lines{
      {"공기량 시험용기 용적(ℓ)", typed("V1"), typed("V2")},
      {"공   기   량       (％)", typed("A1"), typed("A2")},
      {"공  기  용  적     (ℓ)", "A3", "A4"},
      {"CONC와공기량제외용적(ℓ)", typed("C1"), typed("C2")},
      {"5MM체에 남는골재량 질량(㎏)", typed("B1"), typed("B2")},
      {"5MM체에 남는골재량 용적(ℓ)", "J1", "J2"},
      {"모르터의 질량      (㎏)", "E11", "E12"},
      {"모르터의 용적      (ℓ)", "K1", "K2"},
      {"모르터의단위용적질량(㎏/㎥)", "L1", "L2"},
      {"단위굵은 골재량     (㎏/㎥)", "O1", "O2"},
  };
  for (const Line& l : lines)
    t.row(h, {{0, 1, Cell::Caption, QString::fromUtf8(l.item)},
              {1, 1, Cell::Figure, l.one},
              {2, 1, Cell::Figure, l.two},
              {3, 1, Cell::Caption, QString()}});
  // One figure for both samples, so the cell spans columns 1 and 2. The limit is only a caption
  // here; the verdict arrives ready made in P.
  t.row(h, {{0, 1, Cell::Caption, QStringLiteral("단위용적 질량차     (％)")},
            {1, 2, Cell::Figure, QStringLiteral("P1")},
            {3, 1, Cell::Caption, QStringLiteral("0.8 이하")}});
  t.row(h, {{0, 1, Cell::Caption, QStringLiteral("단위굵은 골재량차   (％)")},
            {1, 2, Cell::Figure, QStringLiteral("P2")},
            {3, 1, Cell::Caption, QStringLiteral("5.0 이하")}});
  // The standard time prints as target and tolerance: STT 90 and ST1 5 give "90 ± 5.0". With STT
  // at 0 the whole cell stays blank, the sign included.
  t.row(h, {{0, 1, Cell::Caption, QStringLiteral("혼  합  시  간     (초)")},
            {1, 2, Cell::Figure, typed("T")},
            {3, 1, Cell::Figure, QStringLiteral("IIF(STT = 0, \"\", ALLTRIM(STR(STT, 3)) + \" ± \" + ALLTRIM(STR(ST1, 4, 1)))")}});
  t.row(h, {{0, 1, Cell::Caption, QStringLiteral("종합판정")}, {1, 3, Cell::Verdict, QStringLiteral("ALLTRIM(P)")}});
  t.close();
  return d.l;
}

// One line per print row; the document's header on every page.
// Three lot lines and eighteen trucks fill the page.
constexpr int kHeaderTop = 28500, kCaptionRow = 2600, kLotLine = 1900, kLotBand = 3 * kLotLine + 600, kTruckLine = 3700;

report::Layout mtruckLayout() {
  // The distance from kHeaderTop to the first truck line: 2600 + 6300 = 8900. It has to agree with
  // rowTop below, which comes to 28500 + 6300 + 2600 = 37400.
  const int shift = kCaptionRow + kLotBand;
  report::FrameGeometry geo;
  report::Layout l = rowFrame(QStringLiteral("레미콘 트럭 성능검사"), kTruckLine, QStringLiteral("ALLTRIM(ddocuno)"),
                              kHeaderTop, shift, geo);
  const int left = geo.left, width = geo.right - geo.left;
  // These pairs fill three lines, which is what kLotBand allows for: 400 + 3 * 1900 = 6100 of its
  // 6300. A fourth line would run into the caption row.
  const QList<HeadPair> lot{{"현 장 명", "ALLTRIM(NAP)", 2},
                            {"시 험 자", "ALLTRIM(MAN)"},
                            {"배 합 명", "ALLTRIM(TYPE)"},
                            {"로트번호", "ALLTRIM(TNO)"},
                            {"허용한도", "\"30 이하 (mm)\""},
                            {"검사기간", "DTOC(NDATE) + \" ~ \" + DTOC(NDATE1)"}};
  headPairs(l, kHeaderTop + 400, left, width, 5000, kLotLine, lot);
  // One entry for each grid column, in order. S1 and S2 are numbers, so a row without a document
  // number would print them as 0; the EMPTY test leaves them blank instead.
  const QList<QPair<const char*, QString>> cols{
      {"차 량 번 호", "ALLTRIM(T)"},
      {"슬럼프(1/4부분)\n(mm)", "IIF(EMPTY(DOCUNO), \"\", STR(S1, 3))"},
      {"슬럼프(3/4부분)\n(mm)", "IIF(EMPTY(DOCUNO), \"\", STR(S2, 3))"},
      {"측정오차\n(mm)", "ALLTRIM(OCH)"},
      {"판    정", "ALLTRIM(PAN)"},
      {"비    고", "ALLTRIM(BIGO)"},
  };
  QList<int> widths{9000, 8000, 8000, 7000, 8000};
  int used = 0;
  for (int w : widths) used += w;
  // The five fixed columns take 40000 and the remarks get the rest of the frame. A column added to
  // `cols` needs its width added here as well.
  widths << width - used;
  Grid g{l, left, widths};
  const int capTop = kHeaderTop + kLotBand, rowTop = capTop + kCaptionRow;
  for (int i = 0; i < cols.size(); ++i) {
    cell(l, capTop, g.x(i), g.span(i, 1), kCaptionRow, true);
    l.items.append(textItem(QString::fromUtf8(cols[i].first), capTop + 200, g.x(i), g.span(i, 1), kCaptionRow - 400, 7.5,
                            Align::Center, true));
    cell(l, rowTop, g.x(i), g.span(i, 1), kTruckLine, false);
    // Centres the 1600 high text in the line of 3700: it starts at 1850 - 800 = 1050, which leaves
    // 1050 below it too.
    report::Item f = fieldItem(cols[i].second, rowTop + kTruckLine / 2 - 800, g.x(i) + 100, g.span(i, 1) - 200, 1600, 8.5,
                               Align::Center);
    // Column 4 is the verdict; the index has to follow if a column is put in before it.
    f.bold = i == 4;
    l.items.append(f);
  }
  return l;
}

report::Layout reconjuLayout() {
  Document d(QStringLiteral("레미콘 출하 질량 검사일지"));
  d.header({{"현 장 명", "ALLTRIM(NAP)", 2},
            {"시 험 자", "ALLTRIM(MAN)"},
            {"시험일자", "ALLTRIM(cal1) + \"년 \" + ALLTRIM(cal2) + \"월 \" + ALLTRIM(cal3) + \"일\""},
            {"배 합 명", "ALLTRIM(TYPE)"},
            {"시    간", "ALLTRIM(TI)"},
            {"단위용적질량", "TRANSFORM(YONG, \"\") + \" kg/㎥\""}},
           7600);
  Table t = table(d, {18000, 26000, 16000});
  const int h = 2500;
  t.row(h, {{0, 1, Cell::Caption, QString()},
            {1, 1, Cell::Caption, QStringLiteral("1 회 시험")},
            {2, 1, Cell::Caption, QStringLiteral("2 회 시험")}});
  struct Line {
    const char* item;
    QString one, two;
    bool verdict = false;
  };
  const QList<Line> lines{
      {"차  번  호", "ALLTRIM(CNO)", "ALLTRIM(CNO1)"},
      {"적 재 량 (㎥)", typed("GUK"), typed("GUK1")},
      {"적재 총질량 (kg)", "TRANSFORM(JUKTOT, \"99,999.9\")", "TRANSFORM(JUKTOT1, \"99,999.9\")"},
      {"공 차 질 량 (kg)", "TRANSFORM(GONG, \"99,999.9\")", "TRANSFORM(GONG1, \"99,999.9\")"},
      {"실   질  량 (kg)", "TRANSFORM(sil, \"99,999\")", "TRANSFORM(sil1, \"99,999\")"},
      {"기준콘크리트질량 (kg)", "TRANSFORM(gijun, \"99,999\")", "TRANSFORM(gijun1, \"99,999\")"},
      {"과    부    족 (kg)", "STR(bu, 5)", "STR(bu1, 5)"},
      {"과  부  족  율 (%)", "STR(buul, 4, 1)", "STR(buul1, 4, 1)"},
      {"판          정", "ALLTRIM(yn1)", "ALLTRIM(yn2)", true},
  };
  for (const Line& l : lines) {
    // Only the line flagged `verdict` gets the verdict style, and it gets it for both trucks.
    const Cell::Kind k = l.verdict ? Cell::Verdict : Cell::Figure;
    t.row(h, {{0, 1, Cell::Caption, QString::fromUtf8(l.item)}, {1, 1, k, l.one}, {2, 1, k, l.two}});
  }
  t.row(h, {{0, 1, Cell::Caption, QStringLiteral("비   고")}, {1, 2, Cell::Figure, QStringLiteral("ALLTRIM(BIGO)")}});
  t.close();
  return d.l;
}

report::Layout jungLayout() {
  // Eighteen scales of four 6.5 pt lines, each clear of its rules, take the page whole.
  Document d(QStringLiteral("정하중 검사 보고서"), 76400);
  d.header({{"시험일자", "DTOC(TDATE)"}, {"시 험 자", "ALLTRIM(MAN)"}});
  // The one-line header moved `y` by 1900 + 600 = 2500; taking 400 back gives the long table the
  // room.
  d.y -= 400;
  // The name stems of one scale's values. The scale number j and the load step i are appended to
  // them, so step 2 of the third sand scale reads SS32 and S32, with error om32 and verdict ps32.
  // The tolerance belongs to the whole scale and takes j alone: GIS3.
  struct Scale {
    const char* caption;
    const char *set, *reading, *tol, *error, *verdict;
    int j;
  };
  QList<Scale> scales;
  const char* g[4] = {"골재1 [G1]", "골재2 [G2]", "골재3 [G3]", "골재4 [G4]"};
  for (int j = 1; j <= 4; ++j) scales << Scale{g[j - 1], "SG", "G", "GIG", "og", "pg", j};
  const char* s[3] = {"잔골재1 [S1]", "잔골재2 [S2]", "모 래 3 [S3]"};
  for (int j = 1; j <= 3; ++j) scales << Scale{s[j - 1], "SS", "S", "GIS", "om", "ps", j};
  const char* c[3] = {"시멘트1 [C1]", "시멘트2 [C2]", "시멘트3 [C3]"};
  for (int j = 1; j <= 3; ++j) scales << Scale{c[j - 1], "SC", "C", "GIC", "oc", "pc", j};
  const char* w[2] = {"물1 [W1]", "물2 [W2]"};
  for (int j = 1; j <= 2; ++j) scales << Scale{w[j - 1], "SW", "W", "GIW", "ow", "pw", j};
  const char* a[6] = {"혼화제1 [AD1]", "혼화제2 [AD2]", "혼화제3 [AD3]", "혼화제4 [AD4]", "혼화제5 [AD5]", "혼화제6 [AD6]"};
  for (int j = 1; j <= 6; ++j) scales << Scale{a[j - 1], "SA", "A", "GIA", "oa", "pa", j};

  // Integer division may leave a few units over; table() adds them to the tolerance column.
  const int step = (d.width - 7000 - 3600 - 5000) / 6;
  Table t = table(d, {7000, 3600, step, step, step, step, step, step, 5000});
  t.pt = 6;
  // With the heading the table comes to 1100 + 18 * 4 * 1000 + 100 = 73200, so a small change here
  // counts 72 times.
  const int h = 1000;  // a 6 pt figure and the rules clear of it
  t.row(1100, {{0, 1, Cell::Caption, QStringLiteral("계 량 기")},
            {1, 1, Cell::Caption, QStringLiteral("구분")},
            {2, 6, Cell::Caption, QStringLiteral("하   중  (1 ~ 6 단계)")},
            {8, 1, Cell::Caption, QStringLiteral("기준오차(%)")}});
  // `sc` has to stay a reference into `scales`: the last scale is recognised below by its address,
  // which a copy would not share.
  for (const Scale& sc : scales) {
    // Kept because each row moves t.y on; the two cells that span the scale's lines are drawn from
    // here once the four rows are down.
    const int top = t.y;
    const QString j = QString::number(sc.j);
    const char* rows[4] = {"설 정", "측 정", "오차율", "판 정"};
    for (int r = 0; r < 4; ++r) {
      // The rows leave out columns 0 and 8, which are filled after the loop.
      QList<Cell> cells{{1, 1, Cell::Caption, QString::fromUtf8(rows[r])}};
      for (int i = 1; i <= 6; ++i) {
        const QString ji = j + QString::number(i);
        QString e;
        if (r == 0) e = typed(QString::fromLatin1(sc.set) + ji);
        if (r == 1) e = typed(QString::fromLatin1(sc.reading) + ji);
        if (r == 2) e = QString::fromLatin1(sc.error) + ji;
        if (r == 3) e = "ALLTRIM(" + QString::fromLatin1(sc.verdict) + ji + ")";
        cells << Cell{1 + i, 1, r == 3 ? Cell::Verdict : Cell::Figure, e};
      }
      // The last line stands on the table's heavy frame: it takes the
      // caption row's spare height.
      t.row(r == 3 && &sc == &scales.last() ? h + 100 : h, cells);
    }
    // The scale's caption and tolerance over its four lines.
    cell(d.l, top, t.g.x(0), t.g.span(0, 1), t.y - top, true);
    // The text box covers the middle two of the four lines, from 1000 to 3000 of 4000, which
    // centres the caption on the scale.
    d.l.items.append(textItem(QString::fromUtf8(sc.caption), top + h, t.g.x(0) + 60, t.g.span(0, 1) - 120, 2 * h, 7,
                              Align::Center, true));
    cell(d.l, top, t.g.x(8), t.g.span(8, 1), t.y - top, false);
    d.l.items.append(fieldItem(typed(QString::fromLatin1(sc.tol) + j), top + h, t.g.x(8) + 60, t.g.span(8, 1) - 120,
                               2 * h, 7.5, Align::Center));
  }
  t.close();
  return d.l;
}

}  // namespace

// Builds all four layouts anew on every call. The file name is the key by which a layout is found
// in the list, so it has to stay unique.
QList<NamedLayout> equipmentLayouts() {
  return {{QStringLiteral("print/MISUNG.json"), misungLayout()},
          {QStringLiteral("print/MTRUCK.json"), mtruckLayout()},
          {QStringLiteral("print/RECONJU.json"), reconjuLayout()},
          {QStringLiteral("print/JUNG.json"), jungLayout()}};
}

}  // namespace layouts
