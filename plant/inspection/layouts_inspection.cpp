// The intermediate inspection CUNIT and the product inspection reports: RCHK
// and RCHK3 print their sample rows (13 a page for RCHK), CUNIT and RCHK2 one
// certificate per document from its row and the recalculation's publics.
#include <algorithm>

#include "platform/report/layout_parts.h"
#include "plant/inspection/layouts.h"

namespace layouts {

namespace {

using report::Align;
using report::fieldItem;
using report::textItem;

// Thirteen rows fill a page under the captions.
constexpr int kHeaderTop = 28500, kCaptionRow = 3000, kRow = 5500, kPair = 2400;

QString date(const char* f) { return QStringLiteral("IIF(EMPTY(%1), \"\", DTOC(%1))").arg(QString::fromLatin1(f)); }
// A reading of a row; the fillers (no document number) print nothing.
QString reading(const char* f, int w, int d) {
  return QStringLiteral("IIF(EMPTY(DOCUNO), \"\", STR(%1, %2, %3))").arg(QString::fromLatin1(f)).arg(w).arg(d);
}
QString strength(const char* f) { return QStringLiteral("IIF(%1 > 0, STR(%1, 5, 1), \"\")").arg(QString::fromLatin1(f)); }
QString load(const char* f) { return QStringLiteral("IIF(%1 > 0, STR(%1, 6), \"\")").arg(QString::fromLatin1(f)); }
QString trimmed(const char* f) { return QStringLiteral("ALLTRIM(%1)").arg(QString::fromLatin1(f)); }

struct Pair {
  const char* caption;
  QString expr;
  int span = 1;  // pairs' places it takes on its line
};

// Caption and value cells, `perLine` pairs a line, from y; a pair whose
// value may run as long as a site's name spans more places. Returns the y
// under them.
int pairs(report::Layout& l, int y, int left, int width, const QList<Pair>& items, int perLine, int capW = 8000) {
  const int pairW = width / perLine;
  int col = 0;
  for (const Pair& p : items) {
    if (col + p.span > perLine) y += kPair, col = 0;
    const int x = left + col * pairW, w = col + p.span == perLine ? left + width - x : p.span * pairW;
    cell(l, y, x, capW, kPair, true);
    l.items.append(textItem(QString::fromUtf8(p.caption), y + 400, x, capW, kPair - 600, 8.5, Align::Center, true));
    cell(l, y, x + capW, w - capW, kPair, false);
    l.items.append(fieldItem(p.expr, y + 400, x + capW + 300, w - capW - 500, kPair - 600, 9));
    col += p.span;
    if (col == perLine) y += kPair, col = 0;
  }
  return col ? y + kPair : y;
}

// One certificate per document: the document's particulars, then its blocks.
report::Layout sheet(const QString& title, const QList<QPair<QString, QList<Pair>>>& blocks) {
  report::FrameSpec spec;
  spec.title = title;
  spec.detailHeight = 73000;
  report::FrameGeometry geo;
  report::Layout l = report::documentFrame(spec, &geo);
  const int left = geo.left, width = geo.right - geo.left;
  int y = geo.detailTop + 600;
  for (const auto& [head, items] : blocks) {
    if (!head.isEmpty()) y = heading(l, y, left, head);
    y = pairs(l, y, left, width, items, 2) + 1200;
  }
  return l;
}

struct Column {
  const char* caption;
  int width;
  QString expr;
  // The three specimens of a row, one under the other: three figures side by
  // side would cross the column's rules.
  QStringList stack = {};
};

// Rows of a document: the document's particulars `head` (`perLine` pairs a
// line, captions `capW` wide) and the column captions on every page, one
// ruled row each of height `rowHeight`.
report::Layout rows(const QString& title, const QList<Column>& cols, const QList<Pair>& head = {},
                    int rowHeight = kRow, int perLine = 2, int capW = 8000) {
  report::Layout scratch;
  const int headHeight = head.isEmpty() ? 0 : pairs(scratch, 0, 0, 60000, head, perLine, capW) + 600;
  report::FrameGeometry geo;
  report::Layout l =
      rowFrame(title, rowHeight, QStringLiteral("ALLTRIM(DOCUNO)"), kHeaderTop, headHeight + kCaptionRow, geo);
  const int left = geo.left, width = geo.right - geo.left;
  if (!head.isEmpty()) pairs(l, kHeaderTop, left, width, head, perLine, capW);
  const int capTop = kHeaderTop + headHeight;
  int fixed = 0, open = 0;
  for (const Column& c : cols) c.width ? fixed += c.width : ++open;
  QList<int> widths;
  for (const Column& c : cols) widths << (c.width ? c.width : (width - fixed) / std::max(open, 1));
  widths.last() += width - [&] { int t = 0; for (int w : widths) t += w; return t; }();
  Grid g{l, left, widths};
  for (int i = 0; i < cols.size(); ++i) {
    cell(l, capTop, g.x(i), g.span(i, 1), kCaptionRow, true);
    l.items.append(textItem(QString::fromUtf8(cols[i].caption), capTop + 150, g.x(i), g.span(i, 1), kCaptionRow - 300,
                            6.5, Align::Center, true));
  }
  const int rowTop = capTop + kCaptionRow;
  for (int i = 0; i < cols.size(); ++i) {
    cell(l, rowTop, g.x(i), g.span(i, 1), rowHeight, false);
    const QStringList lines = cols[i].stack.isEmpty() ? QStringList{cols[i].expr} : cols[i].stack;
    const int lineH = 1400, top = rowTop + (rowHeight - int(lines.size()) * lineH) / 2;
    for (int k = 0; k < lines.size(); ++k)
      l.items.append(fieldItem(lines[k], top + k * lineH, g.x(i) + 100, g.span(i, 1) - 200, lineH, 7, Align::Center));
  }
  return l;
}

report::Layout cunit() {
  return sheet(QStringLiteral("중 간  검 사  성 적 서"),
               {{{},
                 {{"납  품  처", trimmed("NAP"), 2},
                  {"시험  일자", date("TDATE")},
                  {"배  합  명", trimmed("TYPE")},
                  {"로트  번호", trimmed("TNO")},
                  {"차량  번호", trimmed("CNO")},
                  {"시  험  자", trimmed("MAN")},
                  {"측정슬럼프", trimmed("SL")},
                  {"공  기  량", "STR(AIR, 4, 1) + \" %\""}}},
                {QStringLiteral("1. 단위용적질량"),
                 {{"시료질량", "ALLTRIM(k) + \" kg\""},
                  {"단위용적질량", "ALLTRIM(o) + \" ㎏/㎥\""},
                  {"시방질량", "ALLTRIM(su) + \" ㎏/㎥\""},
                  {"오차율", "ALLTRIM(e) + \" %\""},
                  {"기준치(%)", trimmed("EE")},
                  {"판  정", "ALLTRIM(p1)"}}},
                {QStringLiteral("2. 콘크리트 온도"),
                 {{"온도 1", "STR(ON, 4, 1) + \" ℃  \" + ALLTRIM(TIME1)"},
                  {"판  정", trimmed("PANA")},
                  {"온도 2", "STR(ON2, 4, 1) + \" ℃  \" + ALLTRIM(TIME2)"},
                  {"판  정", trimmed("PANB")}}},
                {QStringLiteral("3. 차량계근에 의한 용적"),
                 {{"적  재  량", "STR(GUK, 4, 1) + \" ㎥\""},
                  {"실  질  량", "STR(sil, 6) + \" kg\""},
                  {"용      적", "IIF(EMPTY(c_yong), \"\", STR(c_yong, 4, 1) + \" ㎥\")"},
                  {"오  차  율", "IIF(EMPTY(ALLTRIM(p4)), \"\", STR(ocha, 5, 1) + \" %\")"},
                  {"판  정", "ALLTRIM(p4)"}}}});
}

// Which concrete, from where, sampled when, against which standards and by
// whom: the document's particulars above its rows. The rows are lower, so
// that thirteen still fill a page.
report::Layout rchk() {
  // The site's name takes two places of a line; the rest three to a line.
  const QList<Pair> head = {
      {"현  장  명", trimmed("NAP"), 2},
      {"시  험  자", trimmed("MAN")},
      {"규      격", trimmed("TYPE")},
      {"채 취 일 자", date("CDATE")},
      {"로 트 번 호", trimmed("TNO")},
      {"기준 슬럼프", "ALLTRIM(STR(Z1, 3)) + \" ± \" + ALLTRIM(STR(SH1, 3)) + \" mm\""},
      {"기준 공기량", "ALLTRIM(STR(Z2, 4, 1)) + \" ± \" + ALLTRIM(STR(SH2, 4, 1)) + \" %\""},
      {"기준 염화물", "ALLTRIM(STR(Z3, 6, 4)) + \" kg/㎥ 이하\""},
  };
  auto three = [](QString (*f)(const char*), const char* a, const char* b, const char* c) {
    return QStringList{f(a), f(b), f(c)};
  };
  return rows(QStringLiteral("제 품 검 사  성 적 서"),
              {{"시간", 2600, "IIF(EMPTY(DOCUNO), \"\", ALLTRIM(CTIME))"},
               {"차량", 2600, "IIF(EMPTY(DOCUNO), \"\", ALLTRIM(CNO))"},
               {"슬럼프", 2600, reading("SL", 3, 0)},
               {"공기량", 2600, reading("AIR", 4, 1)},
               {"염화물", 3600, reading("YUM", 6, 4)},
               {"7일\n강도", 0, {}, three(strength, "S71", "S72", "S73")},
               {"28일\n강도", 0, {}, three(strength, "S281", "S282", "S283")},
               {"28일\n하중", 0, {}, three(load, "HAJU281", "HAJU282", "HAJU283")},
               {"7일\n평균", 3400, trimmed("AV7")},
               {"28일\n평균", 3400, trimmed("AV28")},
               {"7일\n하중", 3900, trimmed("HAAV7")},
               {"28일\n하중평균", 3900, trimmed("HAAV28")},
               {"7일\n시험일", 5700, date("DATE7")},
               {"28일\n시험일", 5700, date("DATE28")},
               {"판 정", 3900, trimmed("PAN")}},
              head, kRow - 800, 3, 7000);
}

report::Layout rchk2() {
  QList<Pair> samples;
  for (int k = 1; k <= 3; ++k) {
    const QString s = k == 1 ? QString() : QString::number(k);
    const QString n = QString::number(k);
    samples << Pair{k == 1 ? "1회 슬럼프" : k == 2 ? "2회 슬럼프" : "3회 슬럼프",
                    "STR(SL" + s + ", 3) + \" mm  \" + pan1" + n}
            << Pair{k == 1 ? "1회 공기량" : k == 2 ? "2회 공기량" : "3회 공기량",
                    "STR(AIR" + s + ", 4, 1) + \" %  \" + pan2" + n}
            << Pair{k == 1 ? "1회 염화물" : k == 2 ? "2회 염화물" : "3회 염화물",
                    "STR(YUM" + s + ", 6, 4) + \"  \" + pan5" + n}
            << Pair{k == 1 ? "1회 28일" : k == 2 ? "2회 28일" : "3회 28일",
                    "ALLTRIM(AV28" + n + ") + \" MPa  \" + pan4" + n};
  }
  return sheet(QStringLiteral("제 품 검 사  성 적 서"),
               {{{},
                 {{"납  품  처", trimmed("NAP"), 2},
                  {"채취 일자", date("CDATE")},
                  {"배  합  명", trimmed("G")},
                  {"로트 번호", trimmed("TNO")},
                  {"제조년월일", trimmed("PRD_DATE")},
                  {"혼화제종류", trimmed("BIGO"), 2}}},
                {QStringLiteral("1. 시료별 결과"), samples},
                {QStringLiteral("2. 압축강도"),
                 {{"7일 평균", "ALLTRIM(AV7) + \" MPa  \" + pan3"},
                  {"7일 시험일", date("DATE7")},
                  {"28일 시험일", date("DATE28")},
                  {"종합판정", "ALLTRIM(jpan)"}}}});
}

report::Layout rchk3() {
  return rows(QStringLiteral("제 품 검 사  성 적 서"),
              {{"시간", 2800, "IIF(EMPTY(DOCUNO), \"\", ALLTRIM(CTIME))"},
               {"차량", 2800, "IIF(EMPTY(DOCUNO), \"\", ALLTRIM(CNO))"},
               {"로트번호", 9400, "IIF(EMPTY(DOCUNO), \"\", ALLTRIM(TNO))"},
               {"슬럼프", 3000, reading("SL", 3, 0)},
               {"공기량", 3000, reading("AIR", 4, 1)},
               {"염화물", 3600, reading("YUM", 6, 4)},
               {"온도", 3000, reading("ONDO", 4, 1)},
               {"7일\n평균", 3400, trimmed("AV7")},
               {"28일\n평균", 3400, trimmed("AV28")},
               {"28일\n시험일", 5700, date("DATE28")},
               // The admixture's name, up to forty characters, takes what the figures leave.
               {"혼화제", 0, trimmed("BIGO")},
               {"판 정", 3800, trimmed("PAN")}});
}

}  // namespace

QList<NamedLayout> inspectionLayouts() {
  return {
      {QStringLiteral("print/CUNIT.json"), cunit()},
      {QStringLiteral("print/RCHK.json"), rchk()},
      {QStringLiteral("print/RCHK2.json"), rchk2()},
      {QStringLiteral("print/RCHK3.json"), rchk3()},
  };
}

}  // namespace layouts
