/*
 * Builds the three print layouts of the standard-table design by placing texts, cells and
 * expression fields at computed coordinates. Each builder starts from the shared document frame,
 * which returns its geometry, and then appends items to the layout's list. The expressions are
 * plain strings naming fields and variables of the print run, so a misspelt name is not noticed
 * while the layout is built. The finished layouts are handed out together, each under its print
 * path.
 */
#include "platform/report/layout_parts.h"
#include "mix/standard/layouts.h"

namespace layouts {

namespace {

// The mix table of a series of the standard-table design: the frame with the
// series, a caption row, and one line per mix of the series in 규격순, at
// sizes a reader takes in at arm's length.
report::Layout mdesig1Layout() {
  // One detail band holds one mix, so kRow is both the band height and the cell height; equal
  // values make consecutive rows join without a gap.
  constexpr int kFrameHeader = 28500, kExtra = 4200, kRow = 1400;
  report::FrameSpec spec;
  spec.title = QStringLiteral("시 방 배 합 표");
  spec.docnoExpr = QStringLiteral("ALLTRIM(MMSX) + \" 번 배합\"");
  spec.detailHeight = kRow;
  report::FrameGeometry geo;
  report::Layout l = report::documentFrame(spec, &geo);
  // Positions count down the whole page, so what lies at or below the end of the frame's header
  // must move by kExtra to make room for the caption row. Bands and the environment item are left
  // out of the shift.
  for (report::Item& it : l.items)
    if (it.objtype != report::objtype::Band && it.objtype != report::objtype::Environment && it.vpos >= kFrameHeader)
      it.vpos += kExtra;
  const int header = l.bandIndex(report::band::PageHeader);
  // The header grows by the same kExtra, to 32700, which is also rowTop: the detail cells drawn
  // there fall at the start of the detail band. Changing one without the other would separate
  // captions and rows.
  l.items[header].height = kFrameHeader + kExtra;

  // Captions hold Korean text and are read as UTF-8, expressions as Latin-1. The weight is a
  // relative width, not a length. The G20 caption goes with the field G19, where a designation
  // stores its 20 mm gravel.
  struct Col {
    const char* caption;
    const char* expr;
    int weight;
  };
  // Masses in whole kilograms, admixtures with two decimals.
  const Col cols[] = {{"코드", "STR(CODE, 5, 0)", 9},     {"규 격", "TYPE", 18},
                      {"W/C", "STR(WC, 4, 1)", 8},       {"S/A", "STR(SA, 4, 1)", 8},
                      {"W1", "STR(WATER, 4, 0)", 7},     {"W2", "STR(WATER2, 4, 0)", 7},
                      {"C1", "STR(CEMENT, 4, 0)", 7},    {"C2", "STR(CEMENT2, 4, 0)", 7},
                      {"C3", "STR(CEMENT3, 4, 0)", 7},   {"S1", "STR(SAND, 4, 0)", 7},
                      {"S2", "STR(SAND2, 4, 0)", 7},     {"S3", "STR(SAND3, 4, 0)", 7},
                      {"G25", "STR(G25, 4, 0)", 7},      {"G20", "STR(G19, 4, 0)", 7},
                      {"G40", "STR(G40, 4, 0)", 7},      {"단위질량", "STR(UTW, 5, 0)", 10},
                      {"A1", "STR(ADM, 6, 2)", 9},       {"A2", "STR(ADM1, 6, 2)", 9},
                      {"A3", "STR(ADM2, 6, 2)", 9},      {"A4", "STR(ADM3, 6, 2)", 9}};
  // The weights add up to 166, so a width of 16600 would give the code column 900 and TYPE 1800. A
  // new column narrows the others by itself.
  int total = 0;
  for (const Col& c : cols) total += c.weight;
  const int left = geo.left, width = geo.right - geo.left;
  // The caption row ends exactly where the detail starts: 32700 - 2600 = 30100.
  const int headH = 2600, rowTop = kFrameHeader + kExtra, headTop = rowTop - headH;
  int x = left;
  const int n = int(std::size(cols));
  for (int i = 0; i < n; ++i) {
    // Integer division drops fractions, so the last column takes whatever is left and the table
    // ends flush with the frame's right edge.
    const int w = i == n - 1 ? geo.right - x : width * cols[i].weight / total;
    cell(l, headTop, x, w, headH, true);
    l.items.append(report::textItem(QString::fromUtf8(cols[i].caption), headTop + 700, x, w, headH - 1400, 7.5,
                                    report::Align::Center, true));
    cell(l, rowTop, x, w, kRow, false);
    // The 250 above and the field height of kRow - 500 centre the value in its cell, and 60 on
    // either side keeps it off the lines.
    l.items.append(report::fieldItem(QString::fromLatin1(cols[i].expr), rowTop + 250, x + 60, w - 120, kRow - 500, 7,
                                     report::Align::Center));
    x += w;
  }
  return l;
}

// The basis sheet of one designation, printed once on the series' trial row:
// the designation, the required strength, the W/C, S/A and water derivation
// texts, the admixtures and the mix itself.
report::Layout conmix1Layout() {
  report::FrameSpec spec;
  spec.title = QStringLiteral("배 합 설 계 근 거");
  spec.docnoExpr = QStringLiteral("ALLTRIM(MMSX) + \" 번 배합\"");
  // One tall detail band carries the whole sheet, so it has to be at least as high as everything
  // stacked below.
  spec.detailHeight = 52000;
  report::FrameGeometry geo;
  report::Layout l = report::documentFrame(spec, &geo);
  const int left = geo.left, width = geo.right - geo.left;
  // y is the writing position of the whole sheet. The two lambdas capture it by reference and draw
  // at its current value without moving it, so several items can share a line; the caller advances
  // it.
  int y = geo.detailTop + 600;
  constexpr int kLine = 1900;
  auto text = [&](const QString& t, int x, int w, bool bold = false) {
    l.items.append(report::textItem(t, y, x, w, 1600, 9, report::Align::Left, bold));
  };
  auto field = [&](const QString& e, int x, int w) { l.items.append(report::fieldItem(e, y, x, w, 1600, 9)); };
  // heading draws at y and returns the position to go on from, so its result must be assigned
  // back.
  y = heading(l, y, left, QStringLiteral("규격"));
  field(QStringLiteral("ALLTRIM(GGM) + \"-\" + ALLTRIM(HC) + \"-\" + ALLTRIM(SL)"), left + 2000, 20000);
  y += kLine;
  y = heading(l, y, left, QStringLiteral("1. 배합강도"));
  text(QStringLiteral("할증계수"), left + 2000, 7000);
  field(QStringLiteral("HJ"), left + 9000, 6000);
  y += kLine;
  // The order is tied to the variables: entry k captions bae(k+1), so the last formula stands
  // beside bae4.
  const char* const baeText[] = {"0.85fck + 3s", "fck + 3s/√3", "fck + 1.34s", "(fck - 3.5) + 2.33s"};
  // Two candidates a line, each caption with room for its longest text.
  for (int k = 0; k < 4; ++k) {
    const int x = left + 2000 + (k % 2) * (width / 2);
    text(QString::fromUtf8(baeText[k]), x, 13000);
    field(QStringLiteral("STR(bae%1, 5, 1)").arg(k + 1), x + 13500, 5000);
    // The line advances after the right-hand candidate only: k = 0 and 1 share the first line, 2
    // and 3 the second. With an odd number of candidates the last line would not be stepped over.
    if (k % 2 == 1) y += kLine;
  }
  text(QStringLiteral("배합강도 + 보정"), left + 2000, 9000);
  field(QStringLiteral("BK"), left + 11000, 6000);
  y += kLine + 400;
  y = heading(l, y, left, QStringLiteral("2. 물결합재비"));
  field(QStringLiteral("ALLTRIM(kkk)"), left + 2000, width - 2000);
  y += kLine;
  field(QStringLiteral("ALLTRIM(kkk1)"), left + 2000, width - 2000);
  y += kLine + 400;
  y = heading(l, y, left, QStringLiteral("3. 잔골재율 (S/A)"));
  field(QStringLiteral("ALLTRIM(kkk2)"), left + 2000, width - 2000);
  y += kLine + 400;
  y = heading(l, y, left, QStringLiteral("4. 단위수량"));
  field(QStringLiteral("ALLTRIM(kkk3)"), left + 2000, width - 2000);
  y += kLine + 400;
  y = heading(l, y, left, QStringLiteral("5. 혼화제"));
  // Four pairs stand side by side, a quarter of the width apart. Within a pair the name takes 4000
  // and the amount begins right after it.
  for (int k = 1; k <= 4; ++k) {
    field(QStringLiteral("P_AT%1").arg(k), left + 2000 + (k - 1) * (width / 4), 4000);
    field(QStringLiteral("STR(P_AD%1, 6, 2)").arg(k), left + 6000 + (k - 1) * (width / 4), 6000);
  }
  y += kLine + 400;
  y = heading(l, y, left, QStringLiteral("6. 시방배합표 (kg/㎥)"));
  // The captions are nearly those of the series table, but the expressions read other names, ctw
  // instead of WC for instance, so the two lists are kept apart.
  struct Col {
    const char* caption;
    const char* expr;
  };
  const Col cols[] = {{"W/C", "STR(ctw, 4, 1)"}, {"S/A", "STR(cts, 4, 1)"}, {"W1", "STR(wt, 4, 0)"},
                      {"W2", "STR(wt1, 4, 0)"},  {"C1", "STR(ct, 4, 0)"},   {"C2", "STR(th, 4, 0)"},
                      {"C3", "STR(tn, 4, 0)"},   {"S1", "STR(dn, 4, 0)"},   {"S2", "STR(dc, 4, 0)"},
                      {"S3", "STR(dc1, 4, 0)"},  {"G25", "STR(d2, 4, 0)"},  {"G20", "STR(d3, 4, 0)"},
                      {"G40", "STR(d4, 4, 0)"},  {"A1", "STR(wad, 6, 2)"},  {"A2", "STR(wad1, 6, 2)"},
                      {"A3", "STR(wad2, 6, 2)"}, {"A4", "STR(wad3, 6, 2)"}, {"단위질량", "STR(utw1, 5, 0)"}};
  // Here the columns are equal, and the rounding remainder, at most 17 units for 18 columns, stays
  // blank at the right edge.
  const int n = int(std::size(cols)), w = width / n;
  for (int i = 0; i < n; ++i) {
    const int x = left + i * w;
    cell(l, y, x, w, 1500, true);
    l.items.append(report::textItem(QString::fromUtf8(cols[i].caption), y + 300, x, w, 1000, 7, report::Align::Center, true));
    // The value cell sits directly under its 1500 high caption cell; y itself stays put because
    // this table ends the sheet.
    cell(l, y + 1500, x, w, 1500, false);
    l.items.append(report::fieldItem(QString::fromLatin1(cols[i].expr), y + 1800, x, w, 1000, 7, report::Align::Center));
  }
  return l;
}

// The design basis of a series on one page: the strength table of the nine
// strengths, the base S/A and water of each size, the three trial
// corrections, the W/C-wise table, the correlations and the three charts.
report::Layout ymdesign1Layout() {
  report::FrameSpec spec;
  spec.title = QStringLiteral("콘크리트 시방배합 설계내역");
  spec.docnoExpr = QStringLiteral("ALLTRIM(MMSX) + \" 번 배합\"");
  spec.detailHeight = 62000;
  report::FrameGeometry geo;
  report::Layout l = report::documentFrame(spec, &geo);
  const int left = geo.left, width = geo.right - geo.left;
  constexpr int kRow = 1050;
  // As on the basis sheet, y is advanced by hand and shared by reference with the table helper,
  // which also moves it past the table it draws.
  int y = geo.detailTop + 300;
  // A table of captions down the left and expressions in the cells.
  auto table = [&](const QStringList& heads, const QList<QPair<QString, QStringList>>& rows) {
    // The extra column is for the row captions. Every row needs at least as many expressions as
    // there are heads, because exprs is indexed by the head's position.
    const int n = int(heads.size()), cw = width / (n + 1);
    // The corner above the captions gets a cell but no text.
    cell(l, y, left, cw, kRow, true);
    for (int c = 0; c < n; ++c) {
      cell(l, y, left + (c + 1) * cw, cw, kRow, true);
      l.items.append(report::textItem(heads[c], y + 200, left + (c + 1) * cw, cw, kRow - 300, 6, report::Align::Center, true));
    }
    y += kRow;
    for (const auto& [caption, exprs] : rows) {
      cell(l, y, left, cw, kRow, true);
      l.items.append(report::textItem(caption, y + 200, left, cw, kRow - 300, 6, report::Align::Center, true));
      for (int c = 0; c < n; ++c) {
        cell(l, y, left + (c + 1) * cw, cw, kRow, false);
        l.items.append(report::fieldItem(exprs[c], y + 200, left + (c + 1) * cw, cw, kRow - 300, 6, report::Align::Center));
      }
      y += kRow;
    }
    // Leaves a gap before the next heading, which the sections below rely on.
    y += 500;
  };
  y = heading(l, y, left, QStringLiteral("1. 배합강도 및 물-시멘트비 (20mm)"));
  QStringList strengths;
  // The position in this list picks the variable suffix, so 16 MPa, standing ninth, reads BD_9,
  // HJ_9 and so on. Sorting the strengths would put values under the wrong head.
  for (const char* f : {"15", "18", "21", "24", "27", "30", "35", "40", "16"}) strengths << QString::fromLatin1(f) + " MPa";
  // Expands a prefix to its nine variables, BD to BD_1 .. BD_9, one for each strength above.
  auto family = [](const char* prefix) {
    QStringList e;
    for (int k = 1; k <= 9; ++k) e << QStringLiteral("%1_%2").arg(QLatin1String(prefix)).arg(k);
    return e;
  };
  table(strengths, {{"표준편차", family("BD")}, {"할증계수", family("HJ")}, {"배합강도", family("BK")},
                    {"W/C 공식", family("WC")}, {"W/C 표준식", family("WA")}});
  y = heading(l, y, left, QStringLiteral("2. 골재치수별 기준 잔골재율 및 단위수량"));
  const QStringList sizeHeads{"기준S/A", "기준W", "W/C", "S/A보정", "S/A", "W보정", "W", "30ℓ W", "30ℓ C"};
  QList<QPair<QString, QStringList>> base;
  // Runs parallel to sizes below. The 40 mm size has the suffix 4, not 3, so its row reads CHS4
  // and UWAT4 but BSA40 and KS40.
  const char* const idx[] = {"1", "2", "4"};
  const char* const sizes[] = {"20", "25", "40"};
  for (int i = 0; i < 3; ++i) {
    const QString z = QString::fromLatin1(sizes[i]), n = QString::fromLatin1(idx[i]);
    base.append({z + "mm",
                 {"STR(CHS" + n + ", 4, 0)", "STR(UWAT" + n + ", 5, 1)", "STR(W" + n + ", 4, 1)", "STR(BSA" + z + ", 5, 1)",
                  "STR(KS" + z + ", 4, 0)", "STR(BW" + z + ", 5, 1)", "STR(KC" + z + ", 4, 0)", "STR(WA" + z + ", 6, 3)",
                  "STR(CM" + z + ", 6, 3)"}});
  }
  table(sizeHeads, base);
  y = heading(l, y, left, QStringLiteral("3. 시험배합에 의한 보정"));
  QList<QPair<QString, QStringList>> trials;
  for (int i = 0; i < 3; ++i)
    for (int t = 0; t < 3; ++t) {
      // Names of a corrected state use the size plus one: 21, 26 and 41.
      const QString z = QString::fromLatin1(sizes[i]), z1 = QString::number(QString(z).toInt() + 1);
      // The first trial has no suffix, the later ones add 1 or 2. The third trial of 25 mm
      // therefore starts from KS252 and KC252 and ends in KS262 and KC262.
      const QString suf = t == 0 ? QString() : QString::number(t);
      const QString startSa = t == 0 ? "STR(KS" + z + ", 4, 0)" : "STR(KS" + z + suf + ", 4, 0)";
      const QString startW = t == 0 ? "STR(KC" + z + ", 4, 0)" : "STR(KC" + z + suf + ", 4, 0)";
      trials.append({z + "mm " + QString::number(t + 1) + "차",
                     {startSa, startW, "A_" + z + suf, "A_" + z1 + suf, "S_" + z1 + suf, "STR(KS" + z1 + suf + ", 4, 0)",
                      "STR(KC" + z1 + suf + ", 4, 0)"}});
    }
  table({"S/A", "W", "공기 S/A", "공기 W", "슬럼프 W", "보정 S/A", "보정 W"}, trials);
  y = heading(l, y, left, QStringLiteral("4. W/C 별 S/A 및 단위수량"));
  QList<QPair<QString, QStringList>> bwp;
  const char* const bwpRows[] = {"W/C", "S/A", "W", "SL", "AIR", "작업성"};
  for (int r = 0; r < 6; ++r) {
    QStringList e;
    // BWP is numbered straight through, six to a row: W/C reads 1 to 6, S/A 7 to 12 and the last
    // row 31 to 36.
    for (int k = 1; k <= 6; ++k) e << QStringLiteral("BWP(%1)").arg(r * 6 + k);
    bwp.append({QString::fromUtf8(bwpRows[r]), e});
  }
  table({"1", "2", "3", "4", "5", "6"}, bwp);
  y = heading(l, y, left, QStringLiteral("5. 28일강도와 C/W"));
  // The inner quotes belong to the expression, so each line equation is joined at print time, in
  // the same form that lineCaption gives.
  table({"20mm", "25mm", "40mm"},
        {{"직선식", {"\"F = \" + STR(AKE20, 6, 2) + \" + \" + STR(BKE20, 6, 2) + \" C/W\"",
                    "\"F = \" + STR(AKE25, 6, 2) + \" + \" + STR(BKE25, 6, 2) + \" C/W\"",
                    "\"F = \" + STR(AKE40, 6, 2) + \" + \" + STR(BKE40, 6, 2) + \" C/W\""}},
         {"상관계수", {"RXRR", "RXRR1", "RXRR2"}}});
  const int cw = width / 3, ch = 20000;
  // All three charts use the same y, which puts them side by side, each a third of the width; the
  // names run gen1 to gen3.
  for (int i = 0; i < 3; ++i) chart(l, y, left + i * cw, cw, ch, QStringLiteral("gen%1").arg(i + 1));
  return l;
}

}  // namespace

// The file names carry the codes under which the screens register the prints. The layouts are
// built anew on each call, so a caller may keep or change its copy.
QList<NamedLayout> standardLayouts() {
  return {{QStringLiteral("print/MDESIG1.json"), mdesig1Layout()},
          {QStringLiteral("print/CONMIX1.json"), conmix1Layout()},
          {QStringLiteral("print/YMDESIGN1.json"), ymdesign1Layout()}};
}

}  // namespace layouts
