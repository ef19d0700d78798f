// The customer mix reports BAEHAP and BAEHAPSU (the order, the materials,
// the conditions of delivery, the designated items, the proportions and the
// four admixture slots of the mix as last recalculated) and the mix cost
// MWONGA (six mix rows a page: designation, quantity and cost texts, total).
#include "platform/report/layout_parts.h"
#include "mix/reports/layouts.h"
#include "platform/report/render.h"

namespace layouts {

using report::Align;
using report::boxItem;
using report::fieldItem;
using report::textItem;

namespace {

// A one-line cell is 1600 high and its text 1300, so text centred in it starts 150 below the top.
// That is the same 150 the value fields add by hand.
constexpr int kTextH = 1300, kLine = 1600;

// A page filled from top to bottom: y is the next free position. caption and value draw one cell
// at the place they are given and leave y alone, while pairs and table start at y and move it past
// what they drew plus a gap of 400. Blocks therefore appear on paper in the order they are called.
struct Sheet : FramePage {
  explicit Sheet(const QString& title) : FramePage(title, 80000, 400) {}
  void caption(int top, int x, int w, const QString& text, double pt = 7, int h = kLine) {
    cell(l, top, x, w, h, true);
    l.items.append(textItem(text, top + (h - kTextH) / 2, x + 40, w - 80, kTextH, pt, Align::Center, true));
  }
  void value(int top, int x, int w, const QString& expr, Align a = Align::Center, double pt = 7, int h = kLine) {
    cell(l, top, x, w, h, false);
    l.items.append(fieldItem(expr, top + 150, x + 60, w - 120, h - 300, pt, a));
  }
  // Caption and value pairs, `perLine` to a line; a pair in `whole` (a
  // text of fifty characters and more) takes a line of its own, and the
  // note of two hundred characters two lines' height.
  void pairs(const QList<QPair<QString, QString>>& items, int perLine = 2, int capW = 6000,
             const QStringList& whole = {}) {
    // Every slot on a line is equally wide, and a value takes what its caption leaves of the slot.
    const int pairW = width / perLine;
    int col = 0;
    for (const auto& [cap, expr] : items) {
      // The note is recognised by its exact expression text, so wrapping or respacing the BIGO
      // expression would cost it the double height and the line of its own.
      const bool note = expr == QStringLiteral("ALLTRIM(BIGO)");
      const bool own = note || whole.contains(cap);
      // A full-width pair can't share a line that is already begun, so that line is closed first
      // and its right part stays empty.
      if (own && col) y += kLine, col = 0;
      const int x = left + col * pairW, h = note ? 2 * kLine : kLine;
      caption(y, x, capW, cap, 7, h);
      value(y, x + capW, own ? width - capW : pairW - capW, expr, Align::Left, 7, h);
      // Setting col to perLine makes a full-width pair end its line at once, with y moving by its
      // own height, two lines for the note.
      col = own ? perLine : col + 1;
      if (col == perLine) y += h, col = 0;
    }
    // A last line that is only partly filled still needs its height. Five ordinary pairs at two to
    // a line move y by three lines.
    if (col) y += kLine;
    y += 400;
  }
  // A table of captions over rows of expressions: the first column `firstW`
  // wide (0: a share), the others sharing the rest, or as `widths` give them.
  void table(const QStringList& heads, const QList<QStringList>& rows, int firstW = 0, QList<int> widths = {},
             double pt = 6.5) {
    // At least one heading is required, as the width division and widths.last() both need a
    // column.
    const int n = int(heads.size());
    if (widths.isEmpty()) {
      const int first = firstW ? firstW : width / n;
      widths << first;
      for (int c = 1; c < n; ++c) widths << (width - first) / (n - 1);
    }
    Grid g{l, left, widths};
    // The last column takes whatever the others leave, so the table ends at the right edge despite
    // integer division. A width of 70003 over 14 columns gives 5000 each and 5003 for the last.
    g.widths.last() += width - g.width();
    for (int c = 0; c < n; ++c) caption(y, g.x(c), g.span(c, 1), heads[c], 6.5);
    y += kLine;
    for (const QStringList& r : rows) {
      // Cells are report expressions, not plain text, so a fixed word must carry its own quotes. A
      // row shorter than the headings gets empty expressions in the remaining cells.
      for (int c = 0; c < n; ++c) value(y, g.x(c), g.span(c, 1), r.value(c), Align::Center, pt);
      y += kLine;
    }
    y += 400;
  }
};

QString text(const char* f) { return QStringLiteral("ALLTRIM(%1)").arg(QString::fromLatin1(f)); }
// The width w counts the decimal point and the decimals: num("WWC", 6, 2) gives STR(WWC, 6, 2),
// room for 999.99.
QString num(const QString& f, int w, int d) { return QStringLiteral("STR(%1, %2, %3)").arg(f).arg(w).arg(d); }
// A designated item of 0 prints nothing (the flag's documents).
QString designated(const char* f, int d) {
  // The field name fills both %1 places: designated("SANGWC", 1) gives IIF(SANGWC = 0, "",
  // ALLTRIM(STR(SANGWC, 8, 1))).
  return QStringLiteral("IIF(%1 = 0, \"\", ALLTRIM(STR(%1, 8, %2)))").arg(QString::fromLatin1(f)).arg(d);
}

void order(Sheet& s, const char* dateCaption, const char* dateField, const char* deliveryCaption) {
  // The names in the closing list are compared with the captions character by character, inner
  // spaces included. A caption changed in one place only would drop back to half a line.
  s.pairs({{"현 장 명", text("NAP")},
           {"공사명칭", text("GMC")},
           {"소 재 지", text("JUSO")},
           {QString::fromUtf8(dateCaption), QStringLiteral("DTOC(%1)").arg(QString::fromLatin1(dateField))},
           {QString::fromUtf8(deliveryCaption), text("NDATE")},
           {"배합적용기간", text("YDATE")},
           {"타설부위", text("CONT")},
           {"규    격", text("TYPE")}},
          2, 6000, {"현 장 명", "공사명칭", "소 재 지"});
}

void conditions(Sheet& s, bool withWater) {
  // The escaped quotes belong to the printed expression, where they enclose the units joined to
  // the STR results.
  QList<QPair<QString, QString>> c{
      {"콘크리트온도", num("ON1", 4, 1) + " + \" ℃ ∼ \" + " + num("ON2", 4, 1) + " + \" ℃\""},
      {"보증재령", num("JDAY", 3, 0) + " + \" 일\""},
      {"공 기 량", num("PYAIR", 4, 1) + " + \" ± \" + " + num("PYAIR1", 4, 1) + " + \" %\""},
      {"슬럼프증대량", num("SPLUS", 4, 0) + " + \" mm\""},
      {"염화물량", num("YUM", 6, 4) + " + \" ㎏/㎥\""},
      {"물 구 분", text("H2O")}};
  // The two extra pairs keep the count even, eight instead of six, so the block has no half-empty
  // line either way.
  if (withWater) c << QPair<QString, QString>{"PH", text("PH")} << QPair<QString, QString>{"회수수", num("HSUSU", 5, 1) + " + \" %\""};
  s.pairs(c);
}

// Proportions per m3 and the admixture slots.
void proportions(Sheet& s, int binders) {
  // heads and values must grow in step, because the table matches them by index. Four binders make
  // 14 columns and five make 15.
  QStringList heads{"W/C(%)", "S/A(%)"}, values{num("WWC", 6, 2), num("SSA", 6, 2)};
  for (int i = 1; i <= 3; ++i) heads << QStringLiteral("G%1").arg(i), values << num(QStringLiteral("SIG%1").arg(i), 6, 0);
  for (int i = 1; i <= 3; ++i) heads << QStringLiteral("S%1").arg(i), values << num(QStringLiteral("SIS%1").arg(i), 6, 0);
  // The customer report calls its third and fourth binders B1 and B2.
  const QStringList binderHeads = binders == 4 ? QStringList{"C1", "C2", "B1", "B2"}
                                               : QStringList{"C1", "C2", "C3", "C4", "C5"};
  // Only the headings change with the binder count: B1 and B2 still stand over SIC3 and SIC4.
  // There are at most five names to index, so binders must not exceed 5.
  for (int i = 1; i <= binders; ++i) heads << binderHeads[i - 1], values << num(QStringLiteral("SIC%1").arg(i), 6, 0);
  heads << "W1" << "W2", values << num("SIW1", 6, 0) << num("SIW2", 6, 0);
  // heading returns the position to go on from, and it has to be stored back in y before the table
  // is drawn.
  s.y = heading(s.l, s.y, s.left, QStringLiteral("배합표 (단위 : ㎏/㎥)"));
  s.table(heads, {values});
  QStringList slotHeads{"구  분"}, slotValues{"\"혼화제 (㎏/㎥)\""};
  // The slot names are the publics that publishSlots declares. It declares all four even when the
  // mix has fewer admixtures, so each expression finds its names.
  for (int k = 1; k <= 4; ++k) {
    slotHeads << QStringLiteral("혼화제%1").arg(k);
    slotValues << QStringLiteral("ALLTRIM(P_AT%1) + \"  \" + STR(P_AD%1, 6, 2)").arg(k);
  }
  s.table(slotHeads, {slotValues}, 7000);
}

report::Layout baehap() {
  Sheet s(QStringLiteral("레미콘 배합 보고서"));
  order(s, "시험일자", "TDATE", "납품예정기간");
  s.y = heading(s.l, s.y, s.left, QStringLiteral("사용재료"));
  // Each row has five cells for the five headings, and a quoted empty string is the expression for
  // a cell that stays blank.
  s.table({"구  분", "제품명 / 종류", "산지 / 제조사", "밀도", "조립율"},
          {{"\"시멘트\"", text("CO"), text("CJ"), num("BI1", 5, 2), "\"\""},
           {"\"잔 골 재\"", text("JS1"), text("JS"), num("JBI", 5, 2) + " + \" / \" + " + num("JBI1", 5, 2),
            num("SFM", 5, 2) + " + \" / \" + " + num("SFM1", 5, 2)},
           {"\"굵은 골재\"", text("GS4"), text("GS2"), num("GBI2", 5, 2) + " + \" / \" + " + num("GBI4", 5, 2),
            num("JR2", 5, 2) + " + \" / \" + " + num("JR4", 5, 2)},
           {"\"혼화제 1\"", text("ADJ1"), text("ADJ1_1"), "\"\"", "\"\""},
           {"\"혼화제 2\"", text("ADJ2"), text("ADJ2_2"), "\"\"", "\"\""}},
          0, {4600, 20000, 20000, 12700, 12700});
  // The note comes last on purpose of layout: the third pair leaves a half line, which is closed
  // before the note takes two lines, four lines in all.
  s.pairs({{"골재종류", text("GJ")}, {"혼화제종류", text("AD")}, {"잔골재염분", text("JAD")}, {"비    고", text("BIGO")}});
  conditions(s, false);
  s.y = heading(s.l, s.y, s.left, QStringLiteral("지정사항"));
  // The captions carry their units, hence 9500 for the caption instead of the default 6000.
  s.pairs({{"단위질량(㎏/㎥)", designated("UWET", 0)},
           {"W/C비 상한치(%)", designated("SANGWC", 1)},
           {"시멘트량한도(㎏/㎥)", designated("SANGCE", 0)}},
          2, 9500);
  proportions(s, 4);
  return s.l;
}

report::Layout baehapsu() {
  Sheet s(QStringLiteral("레미콘 배합 보고서"));
  order(s, "작성일자", "JDATE", "납품예정시간");
  s.y = heading(s.l, s.y, s.left, QStringLiteral("사용재료"));
  // One line per slot of the panels: product, kind, country, plant, density, chloride.
  QList<QStringList> rows;
  // One group of material slots. The letter begins the field names and the density stem completes
  // the density field, so "S" with "PM" and slot 2 reads S_PM2.
  struct Material {
    const char* caption;
    const char* letter;
    int count;
    const char* density;
  };
  // The counts add up to 19 rows, which with the heading line take 20 lines of the page. Raising a
  // count needs the matching numbered fields to exist.
  const Material mats[] = {{"시멘트", "C", 3, "MIL"}, {"잔골재", "S", 4, "PM"}, {"굵은골재", "G", 3, "PM"},
                           {"혼화제", "A", 5, "PM"}, {"혼화재", "F", 4, "MIL"}};
  for (const Material& m : mats)
    for (int n = 1; n <= m.count; ++n) {
      const QString p = QString::fromLatin1(m.letter) + u'_';
      const QString slot = QString::number(n);
      // The third cement has no density field; the admixtures' are texts.
      QString density = QStringLiteral("\"\"");
      // Numeric densities print blank at 0: S_PM1 gives IIF(S_PM1 = 0, "", STR(S_PM1, 5, 2)).
      // Letters A and F go to the trimmed text below, while C with slot 3 meets neither test and
      // keeps the empty string. QLatin1String compares the letters themselves, not the pointers.
      if (QLatin1String(m.letter) == QLatin1String("S") || QLatin1String(m.letter) == QLatin1String("G") ||
          (QLatin1String(m.letter) == QLatin1String("C") && n < 3))
        density = QStringLiteral("IIF(%1 = 0, \"\", STR(%1, 5, 2))").arg(p + QString::fromLatin1(m.density) + slot);
      else if (QLatin1String(m.letter) != QLatin1String("C"))
        density = QStringLiteral("ALLTRIM(%1)").arg(p + QString::fromLatin1(m.density) + slot);
      // The cells follow the order of the seven headings passed to the table below.
      rows << QStringList{QStringLiteral("\"%1 %2\"").arg(QString::fromUtf8(m.caption), slot),
                          "ALLTRIM(" + p + "JEP" + slot + ")",
                          "ALLTRIM(" + p + "JON" + slot + ")",
                          "ALLTRIM(" + p + "NA" + slot + ")",
                          "ALLTRIM(" + p + "FAC" + slot + ")",
                          density,
                          "ALLTRIM(" + p + "YUM" + slot + ")"};
    }
  // Names of thirty characters, kinds and places of twenty, at 6 pt.
  s.table({"구  분", "제 품 명", "종    류", "제조국명", "생산공장명", "밀  도", "염화물량"}, rows, 0,
          {3900, 15200, 10100, 10100, 15200, 10100, 4800}, 6);
  conditions(s, true);
  s.y = heading(s.l, s.y, s.left, QStringLiteral("지정사항"));
  s.pairs({{"단위질량(㎏/㎥)", designated("UWET", 0)},
           {"W/C비 상한치(%)", designated("SANGWC", 1)},
           {"결합재 W/B(%)", designated("SANGWC1", 1)},
           {"시멘트량한도(㎏/㎥)", designated("SANGCE", 0)},
           {"결합재량(㎏/㎥)", designated("SANGCE1", 0)},
           {"비    고", text("BIGO")}},
          2, 9500);
  proportions(s, 5);
  return s.l;
}

// The caption row is inserted at kHeaderTop and is 1800 high. kCostRow serves only as a trial
// detail height, until the real one is worked out.
constexpr int kHeaderTop = 28500, kCaptionRow = 1800, kCostRow = 6000;

// The frame of the mix cost; `rowH` the detail band's height.
report::Layout costFrame(int rowH, report::FrameGeometry& geo, int& header, int& footer) {
  report::FrameSpec spec;
  spec.title = QStringLiteral("배 합 원 가 계 산");
  spec.docnoExpr = QStringLiteral("ALLTRIM(DDOCUNO)");
  spec.detailHeight = rowH;
  report::Layout l = report::documentFrame(spec, &geo);
  // Makes room for the caption row: the page header band grows by it, and items at or below
  // kHeaderTop move down by the same amount. Bands skip the move through the continue, since only
  // their heights matter here. header receives the height after the increase.
  for (report::Item& it : l.items) {
    if (it.objtype == report::objtype::Band) {
      if (it.objcode == report::band::PageHeader) header = it.height += kCaptionRow;
      if (it.objcode == report::band::PageFooter) footer = it.height;
      continue;
    }
    if (it.vpos >= kHeaderTop) it.vpos += kCaptionRow;
  }
  return l;
}

report::Layout mwonga() {
  report::FrameGeometry geo;
  int header = 0, footer = 0;
  // The frame is built twice, because the row height depends on band heights that are known only
  // from a finished frame.
  const report::Layout probe = costFrame(kCostRow, geo, header, footer);
  // Six rows fill the page, a seventh does not fit.
  const int rowH = (report::paperOf(probe).height - header - footer) / 6 - 100;
  report::Layout l = costFrame(rowH, geo, header, footer);
  const int left = geo.left, width = geo.right - geo.left, first = 5800;
  const int w = (width - first) / 15;
  // The position in this list, not the caption, picks the field: column i prints S and SAN with
  // the number i + 1. The caption C1 at index 6 stands over S7 and SAN7, and the caption S1 over
  // S4.
  const char* heads[] = {"G1", "G2", "G3", "S1", "S2", "S3", "C1", "C2", "C3", "C4", "AD1", "AD2", "AD3", "AD4", "AD5"};
  cell(l, kHeaderTop, left, first, kCaptionRow, true);
  l.items.append(textItem(QStringLiteral("구  분"), kHeaderTop + 250, left, first, kTextH, 6.5, Align::Center, true));
  for (int i = 0; i < 15; ++i) {
    cell(l, kHeaderTop, left + first + i * w, w, kCaptionRow, true);
    l.items.append(textItem(QString::fromLatin1(heads[i]), kHeaderTop + 250, left + first + i * w, w, kTextH, 6.5,
                            Align::Center, true));
  }
  // The detail band: one mix row; filler rows print nothing.
  const int top = kHeaderTop + kCaptionRow;
  // The designation line needs this guard because its fixed words and units would print even on a
  // filler row. The quantity and cost cells hold nothing but a trimmed field.
  auto guarded = [](const QString& e) { return QStringLiteral("IIF(EMPTY(DOCUNO), \"\", %1)").arg(e); };
  cell(l, top, left, width, kLine, false);
  l.items.append(fieldItem(guarded("\"규격 \" + ALLTRIM(TYPE) + \"   배합 \" + ALLTRIM(MSX) + \"-\" + ALLTRIM(STR(SNO, 4)) + "
                                   "\"   원가/m3 \" + TRANSFORM(T_WONGA, \"999,999\") + \" 원\""),
                           top + 150, left + 200, width - 400, kTextH, 7.5, Align::Left));
  const std::pair<const char*, const char*> lines[] = {{"재료량<Kg/㎥>", "S"}, {"단가<원/㎥>", "SAN"}};
  // The two lines follow the designation line, so y ends at top + 4800. The detail height must
  // stay at or above that for the row to fit its band.
  int y = top + kLine;
  for (const auto& [caption, stem] : lines) {
    cell(l, y, left, first, kLine, true);
    l.items.append(textItem(QString::fromUtf8(caption), y + 150, left, first, kTextH, 6, Align::Center, true));
    for (int i = 0; i < 15; ++i) {
      cell(l, y, left + first + i * w, w, kLine, false);
      l.items.append(fieldItem(QStringLiteral("ALLTRIM(%1%2)").arg(QString::fromLatin1(stem)).arg(i + 1), y + 150,
                               left + first + i * w + 100, w - 200, kTextH, 6.5, Align::Right));
    }
    y += kLine;
  }
  // The outline is added after the loop because its height comes from the final y.
  l.items.append(boxItem(top, left, width, y - top, kRule));
  return l;
}

}  // namespace

QList<NamedLayout> mixReportLayouts() {
  return {{QStringLiteral("print/BAEHAP.json"), baehap()},
          {QStringLiteral("print/BAEHAPSU.json"), baehapsu()},
          {QStringLiteral("print/MWONGA.json"), mwonga()}};
}

}  // namespace layouts
