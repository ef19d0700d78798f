// The production reports: the daily report (seven mix rows a page under the
// day's stock of the fourteen shown materials and the day's, month's and
// year's figures) and the monthly report (ten total rows a page under the
// month's stock and figures).
#include "platform/report/layout_parts.h"
#include "plant/production/layouts.h"
#include "platform/report/frame.h"

namespace layouts {

using report::Align;
using report::fieldItem;
using report::textItem;

namespace {

constexpr int kHeaderTop = 28500, kCap = 2200, kLine = 3000;

struct Shown {
  const char* caption;
  const char* consumption;
  const char* suffix;
  int decimals;
};
// The fourteen materials the reports print: aggregates and admixtures with
// two decimals, binders whole.
const Shown kShown[] = {
    {"G1", "OJ", "25", 2},  {"G2", "SJ", "40", 2}, {"G3", "M19", "19", 2}, {"G4", "M13", "13", 2},
    {"S1", "MJ", "S1", 2},  {"S2", "MS", "S2", 2}, {"S3", "MS1", "S3", 2}, {"C1", "CJ", "C1", 0},
    {"C2", "CS", "C2", 0},  {"C3", "CC2", "C3", 0}, {"A1", "AJ", "A1", 2}, {"A2", "BJ", "A2", 2},
    {"A3", "CA3", "A3", 2}, {"A4", "CA4", "A4", 2},
};

QString num(const QString& expr, int width, int decimals, bool blankRows) {
  const QString s = QStringLiteral("STR(%1, %2, %3)").arg(expr).arg(width).arg(decimals);
  return blankRows ? QStringLiteral("IIF(EMPTY(TYPE) .AND. M3 = 0, \"\", %1)").arg(s) : s;
}

struct Column {
  QString caption, expr;
  int width;  // as wide as the column's widest value
};

// The frame, a stock table of the publics JU/IB/CU/JE, a figures line, and
// the detail row's columns. The fourteen materials stand in two blocks of
// seven, aggregates over binders and admixtures, so that each figure has room
// for every place its STR() prints.
report::Layout productionLayout(const QString& title, const QString& docCaption, const QString& docno,
                                const QList<QPair<QString, QString>>& stock,
                                const QList<QPair<QString, QString>>& figures, const QList<Column>& lead) {
  constexpr int kHalf = 7, kStockLine = 2400, kFigureLine = 2400, kPerLine = 4, kSub = 2000;
  const int stockH = 2 * (kCap + int(stock.size()) * kStockLine);
  const int figuresH = (int(figures.size()) + kPerLine - 1) / kPerLine * kFigureLine;
  const int shift = stockH + 300 + figuresH + 300 + 2 * kSub;
  report::FrameSpec spec;
  spec.title = title;
  spec.detailHeight = 2 * kSub;
  spec.docnoExpr = docno;
  spec.docnoCaption = docCaption;
  report::FrameGeometry geo;
  report::Layout l = report::documentFrame(spec, &geo);
  growPageHeader(l, kHeaderTop, shift);
  const int left = geo.left, width = geo.right - geo.left;

  // The stock: a caption column and seven materials, twice.
  const int capW = 5600, matW = (width - capW) / kHalf;
  Grid sg{l, left, {capW}};
  for (int i = 0; i < kHalf; ++i) sg.widths << (i == kHalf - 1 ? width - capW - (kHalf - 1) * matW : matW);
  int y = kHeaderTop;
  for (int half = 0; half < 2; ++half) {
    cell(l, y, sg.x(0), capW, kCap, true);
    for (int i = 0; i < kHalf; ++i) {
      const Shown& m = kShown[half * kHalf + i];
      cell(l, y, sg.x(i + 1), sg.span(i + 1, 1), kCap, true);
      l.items.append(textItem(QString::fromLatin1(m.caption), y + 400, sg.x(i + 1), sg.span(i + 1, 1), kCap - 800, 8,
                              Align::Center, true));
    }
    y += kCap;
    for (const auto& [caption, prefix] : stock) {
      cell(l, y, sg.x(0), capW, kStockLine, true);
      l.items.append(
          textItem(caption, y + 500, sg.x(0) + 100, capW - 200, kStockLine - 1000, 8, Align::Center, true));
      for (int i = 0; i < kHalf; ++i) {
        const Shown& m = kShown[half * kHalf + i];
        cell(l, y, sg.x(i + 1), sg.span(i + 1, 1), kStockLine, false);
        l.items.append(fieldItem(num(prefix + QString::fromLatin1(m.suffix), 10, m.decimals, false), y + 500,
                                 sg.x(i + 1) + 300, sg.span(i + 1, 1) - 600, kStockLine - 1000, 7.5, Align::Right));
      }
      y += kStockLine;
    }
  }

  // The running figures, caption and value pairs four to a line.
  y += 300;
  const int pairW = width / kPerLine, fCap = 8000;
  for (int i = 0; i < figures.size(); ++i) {
    const int x = left + (i % kPerLine) * pairW, yy = y + (i / kPerLine) * kFigureLine;
    cell(l, yy, x, fCap, kFigureLine, true);
    l.items.append(
        textItem(figures[i].first, yy + 500, x + 60, fCap - 120, kFigureLine - 1000, 7.5, Align::Center, true));
    cell(l, yy, x + fCap, pairW - fCap, kFigureLine, false);
    l.items.append(fieldItem(figures[i].second, yy + 500, x + fCap + 200, pairW - fCap - 400, kFigureLine - 1000, 8,
                             Align::Right));
  }
  y += figuresH + 300;

  // The rows: the leading columns over both lines of the row, then the
  // consumption of the first seven materials on its upper line and of the
  // other seven under them.
  const int rowTop = kHeaderTop + shift;
  int leadW = 0;
  for (const Column& c : lead) leadW += c.width;
  const int restW = (width - leadW) / kHalf;
  int x = left;
  for (const Column& c : lead) {
    cell(l, y, x, c.width, 2 * kSub, true);
    l.items.append(textItem(c.caption, y + 600, x, c.width, 2 * kSub - 1200, 7.5, Align::Center, true));
    cell(l, rowTop, x, c.width, 2 * kSub, false);
    // Clear of the rules, so that a date and a designation side by side do not read as one.
    l.items.append(fieldItem(c.expr, rowTop + kSub - 700, x + 200, c.width - 400, 1400, 7,
                             c.caption == QStringLiteral("규 격") ? Align::Left : Align::Right));
    x += c.width;
  }
  for (int half = 0; half < 2; ++half)
    for (int i = 0; i < kHalf; ++i) {
      const Shown& m = kShown[half * kHalf + i];
      const int cx = x + i * restW, w = i == kHalf - 1 ? left + width - cx : restW;
      cell(l, y + half * kSub, cx, w, kSub, true);
      l.items.append(textItem(QString::fromLatin1(m.caption), y + half * kSub + 400, cx, w, kSub - 800, 7.5,
                              Align::Center, true));
      cell(l, rowTop + half * kSub, cx, w, kSub, false);
      l.items.append(fieldItem(num(QString::fromLatin1(m.consumption), 10, m.decimals, true),
                               rowTop + half * kSub + 300, cx + 150, w - 300, kSub - 600, 7, Align::Right));
    }
  return l;
}

report::Layout sengsanLayout() {
  return productionLayout(
      QStringLiteral("생 산 일 보"), QStringLiteral("서류번호 :"), QStringLiteral("ALLTRIM(ddocuno)"),
      // The day's own movements, so that opening + in - out = closing on paper.
      {{QStringLiteral("전일재고"), QStringLiteral("JU")},
       {QStringLiteral("금일입고"), QStringLiteral("IT")},
       {QStringLiteral("금일출고"), QStringLiteral("CT")},
       {QStringLiteral("금일재고"), QStringLiteral("JE")},
       {QStringLiteral("입고누계"), QStringLiteral("IB")},
       {QStringLiteral("출고누계"), QStringLiteral("CU")}},
      {{QStringLiteral("생산일자"), QStringLiteral("DTOC(TDATE)")},
       {QStringLiteral("운전시간"), QStringLiteral("STR(H1, 8, 2)")},
       {QStringLiteral("소비전력"), QStringLiteral("STR(V1, 10, 1)")},
       {QStringLiteral("일 생산량/시간"), QStringLiteral("MH")},
       {QStringLiteral("일 전력/㎥"), QStringLiteral("WH")},
       {QStringLiteral("월 생산량"), QStringLiteral("STR(MM3, 10, 2)")},
       {QStringLiteral("월 생산량/시간"), QStringLiteral("MMH")},
       {QStringLiteral("월 전력/㎥"), QStringLiteral("WWH")},
       {QStringLiteral("년 생산량"), QStringLiteral("STR(YM3, 10, 2)")},
       {QStringLiteral("년 생산량/시간"), QStringLiteral("YMH")},
       {QStringLiteral("년 전력/㎥"), QStringLiteral("YWH")}},
      {{QStringLiteral("규 격"), QStringLiteral("ALLTRIM(TYPE)"), 7800},
       {QStringLiteral("생산량"), num(QStringLiteral("M3"), 9, 2, true), 5800},
       {QStringLiteral("운전시간"), num(QStringLiteral("H"), 7, 2, true), 4800},
       {QStringLiteral("소비전력"), num(QStringLiteral("V"), 9, 1, true), 5800}});
}

report::Layout msengsanLayout() {
  return productionLayout(
      QStringLiteral("생 산 월 보"), QStringLiteral("생 산 월 :"),
      QStringLiteral("ALLTRIM(STR(MYEAR, 4)) + \"년 \" + ALLTRIM(STR(MO, 2)) + \"월\""),
      {{QStringLiteral("월초재고"), QStringLiteral("JU")},
       {QStringLiteral("월 입 고"), QStringLiteral("IB")},
       {QStringLiteral("월 출 고"), QStringLiteral("CU")},
       {QStringLiteral("월말재고"), QStringLiteral("JE")}},
      {{QStringLiteral("운전시간"), QStringLiteral("STR(HH, 8, 2)")},
       {QStringLiteral("소비전력"), QStringLiteral("STR(VV, 10, 1)")},
       {QStringLiteral("생 산 량"), QStringLiteral("STR(MM3, 10, 2)")},
       {QStringLiteral("생산량/시간"), QStringLiteral("MMH")},
       {QStringLiteral("전력/㎥"), QStringLiteral("WWH")},
       {QStringLiteral("월"), QStringLiteral("STR(MO, 2)")}},
      {{QStringLiteral("일 자"), QStringLiteral("IIF(EMPTY(TYPE) .AND. M3 = 0, \"\", DTOC(TDATE))"), 6000},
       {QStringLiteral("규 격"), QStringLiteral("ALLTRIM(TYPE)"), 7800},
       {QStringLiteral("생산량"), num(QStringLiteral("M3"), 10, 2, true), 6400}});
}

// The process control log: two batches side by side, each with its mix, the
// eighteen materials (set, weighed, error, verdict, tolerance), moisture,
// times and the intermediate check; the right half reads the R_ fields.
report::Layout gongjungLayout() {
  report::FrameSpec spec;
  spec.title = QStringLiteral("공 정 관 리 일 지");
  spec.docnoExpr = QStringLiteral("ALLTRIM(DOCUNO)");
  report::FrameGeometry geo;
  const int kLine = 2450;  // 28 lines between the header and the foot
  spec.detailHeight = 30 * kLine;
  report::Layout l = report::documentFrame(spec, &geo);
  const int left = geo.left, width = geo.right - geo.left, gap = 800, half = (width - gap) / 2;
  const int top = geo.detailTop + 400;
  l.items.append(textItem(QStringLiteral("일자"), top, left, 3000, kCap, 8, Align::Left, true));
  l.items.append(fieldItem(QStringLiteral("ALLTRIM(cal1) + \"년 \" + ALLTRIM(cal2) + \"월 \" + ALLTRIM(cal3) + \"일\""),
                           top, left + 3000, 12000, kCap, 8));
  const char* const labels[] = {"G1", "G2", "G3", "G4", "S1", "S2", "S3", "C1", "C2",
                                "C3", "W1", "W2", "AD1", "AD2", "AD3", "AD4", "AD5", "AD6"};
  for (int side = 0; side < 2; ++side) {
    const QString p = side ? QStringLiteral("R_") : QString();
    const int x0 = left + side * (half + gap);
    auto f = [&](const QString& name) { return p + name; };
    auto blankable = [&](const QString& e) {
      return QStringLiteral("IIF(EMPTY(%1), \"\", %2)").arg(f("DOCUNO"), e);
    };
    int y = top + kCap + 300;
    // The batch.
    const QList<QPair<QString, QString>> head{
        {QStringLiteral("배 합 명"), QStringLiteral("ALLTRIM(%1)").arg(f("TYPE"))},
        {QStringLiteral("납 품 처"), QStringLiteral("ALLTRIM(%1)").arg(f("NAP"))},
        {QStringLiteral("혼 합 량"), blankable(QStringLiteral("STR(%1, 6, 2)").arg(f("M3")))},
        {QStringLiteral("차량No"), QStringLiteral("ALLTRIM(%1)").arg(f("CAR1"))}};
    // Narrow captions leave the delivery place its fifty characters.
    for (const auto& [cap, expr] : head) {
      cell(l, y, x0, 4000, kLine, true);
      l.items.append(textItem(cap, y + 500, x0 + 100, 3800, kLine - 1000, 7.5, Align::Center, true));
      cell(l, y, x0 + 4000, half - 4000, kLine, false);
      l.items.append(fieldItem(expr, y + 500, x0 + 4200, half - 4400, kLine - 1000, 7));
      y += kLine;
    }
    y += 300;
    // The materials.
    const QStringList caps{QStringLiteral("구 분"), QStringLiteral("설정치"), QStringLiteral("계량치"),
                           QStringLiteral("오차율"), QStringLiteral("판 정"), QStringLiteral("허용")};
    // The verdict words take the widest column.
    Grid mg{l, x0, {4400, 5400, 5400, 4600, 7400}};
    mg.widths << half - mg.width();
    for (int c = 0; c < 6; ++c) {
      cell(l, y, mg.x(c), mg.span(c, 1), kCap, true);
      l.items.append(textItem(caps[c], y + 400, mg.x(c), mg.span(c, 1), kCap - 800, 7.5, Align::Center, true));
    }
    y += kCap;
    for (int r = 1; r <= 18; ++r) {
      const QList<QString> exprs{QString::fromLatin1(labels[r - 1]),
                                 QStringLiteral("ALLTRIM(%1)").arg(f(QStringLiteral("SIL%1").arg(r))),
                                 QStringLiteral("ALLTRIM(%1)").arg(f(QStringLiteral("SIR%1").arg(r))),
                                 QStringLiteral("ALLTRIM(%1)").arg(f(QStringLiteral("OC%1").arg(r))),
                                 QStringLiteral("ALLTRIM(%1)").arg(f(QStringLiteral("PA%1").arg(r))),
                                 blankable(QStringLiteral("STR(%1, 5, 1)").arg(f(QStringLiteral("GI%1").arg(r))))};
      for (int c = 0; c < 6; ++c) {
        const int cx = mg.x(c), cw = mg.span(c, 1);
        cell(l, y, cx, cw, kLine, c == 0);
        // The figures stand clear of their cell's right rule, or a value
        // reads as one with the next column's.
        report::Item it = c == 0 ? textItem(exprs[c], y + 500, cx, cw, kLine - 1000, 7.5, Align::Center, true)
                                 : fieldItem(exprs[c], y + 500, cx + 300, cw - 600, kLine - 1000, 7.5,
                                             c == 4 ? Align::Center : Align::Right);
        l.items.append(it);
      }
      y += kLine;
    }
    y += 300;
    // Moisture, times and the intermediate check.
    const QList<QPair<QString, QString>> tail{
        {QStringLiteral("표면수 S1/S2/G1"),
         blankable(QStringLiteral("STR(%1, 4, 1) + \" / \" + STR(%2, 4, 1) + \" / \" + STR(%3, 4, 1)")
                       .arg(f("PS1"), f("PS2"), f("PG1")))},
        {QStringLiteral("혼합시간(초)"),
         blankable(QStringLiteral("ALLTRIM(%1) + \" ~ \" + ALLTRIM(%2) + \"  \" + ALLTRIM(%3)").arg(f("TI5"), f("SEC1"), f("SEC9")))},
        {QStringLiteral("운반시간(분)"),
         blankable(QStringLiteral("ALLTRIM(%1) + \" ~ \" + ALLTRIM(%2) + \"  \" + ALLTRIM(%3)").arg(f("TI9"), f("TI13"), f("TI17")))},
        {QStringLiteral("슬럼프/공기량"),
         blankable(QStringLiteral("STR(%1, 5, 1) + \" / \" + STR(%2, 4, 1)").arg(f("SL"), f("AIR")))},
        {QStringLiteral("염화물/온도"),
         blankable(QStringLiteral("STR(%1, 6, 4) + \" / \" + STR(%2, 4, 1)").arg(f("YUM"), f("ONDO")))}};
    for (const auto& [cap, expr] : tail) {
      cell(l, y, x0, 9000, kLine, true);
      l.items.append(textItem(cap, y + 500, x0 + 100, 8800, kLine - 1000, 7, Align::Center, true));
      cell(l, y, x0 + 9000, half - 9000, kLine, false);
      l.items.append(fieldItem(expr, y + 500, x0 + 9200, half - 9400, kLine - 1000, 7.5));
      y += kLine;
    }
  }
  return l;
}

}  // namespace

QList<NamedLayout> productionLayouts() {
  return {{QStringLiteral("print/SENGSAN.json"), sengsanLayout()},
          {QStringLiteral("print/MSENGSAN.json"), msengsanLayout()},
          {QStringLiteral("print/GONGJUNG.json"), gongjungLayout()}};
}

}  // namespace layouts
