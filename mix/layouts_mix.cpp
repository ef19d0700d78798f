/*
 * Builds two printed forms as lists of report items and pairs each with its JSON name. Both start
 * from the shared frame, then place cells, captions and fields by a running y that each section
 * moves down, so the order of the sections is their order on paper. Strings given to fieldItem are
 * expressions worked out when printing, those given to textItem are fixed text. The basis sheet
 * stays in one detail band; the mix table is turned to landscape first and spread over page
 * header, detail and summary.
 */
#include <cstdlib>

#include "platform/report/layout_parts.h"
#include "mix/layouts.h"
#include "platform/report/frame.h"

namespace layouts {

using report::Align;
using report::boxItem;
using report::fieldItem;
using report::textItem;

namespace {

// The mix design basis sheet: the design basics of the series and the mix,
// the derivation of strength, W/C, S/A, water, binders and aggregates as the
// sheet's texts, and the resulting mix in one row.
report::Layout conmixLayout() {
  report::FrameSpec spec;
  spec.title = QStringLiteral("콘크리트 배합설계 근거자료");
  // The running y has to stay inside this height: the 24 derivation lines take 24 * 1250 = 30000,
  // the basics grid 4 * 1500 = 6000 and the result row 3200. A further derivation line costs
  // another 1250.
  spec.detailHeight = 73000;
  report::FrameGeometry geo;
  report::Layout l = report::documentFrame(spec, &geo);
  const int left = geo.left, width = geo.right - geo.left;
  int y = geo.detailTop + 600;

  // Design basics: caption and value pairs, four to a row.
  y = heading(l, y, left, QStringLiteral("1. 설계 기본 사항"));
  // Numbers go through STR before ALLTRIM, which takes text only. A CCBIJ of 0 prints as 3.15 and
  // an SSBIJU of 0 as 2.65, while GGBIJU prints as it is.
  const QList<std::pair<const char*, QString>> basics{
      {"배합종류", QStringLiteral("ALLTRIM(MSX)")},
      {"배합코드", QStringLiteral("ALLTRIM(STR(SNO, 6, 0))")},
      {"규 격 명", QStringLiteral("ALLTRIM(TYPE)")},
      {"설계일자", QStringLiteral("ALLTRIM(cal1) + \".\" + ALLTRIM(cal2) + \".\" + ALLTRIM(cal3)")},
      {"설계강도", QStringLiteral("ALLTRIM(STR(HC, 5, 1)) + \" MPa\"")},
      {"슬 럼 프", QStringLiteral("ALLTRIM(STR(SSLMP, 4, 0)) + \" mm\"")},
      {"골재최대치수", QStringLiteral("ALLTRIM(GGM) + \" mm\"")},
      {"설계공기량", QStringLiteral("ALLTRIM(STR(VVV, 4, 1)) + \" %\"")},
      {"시멘트강도", QStringLiteral("ALLTRIM(STR(KKGD1, 5, 1))")},
      {"시멘트밀도", QStringLiteral("ALLTRIM(STR(IIF(CCBIJ = 0, 3.15, CCBIJ), 4, 2))")},
      {"잔골재밀도", QStringLiteral("ALLTRIM(STR(IIF(SSBIJU = 0, 2.65, SSBIJU), 4, 2))")},
      {"굵은골재밀도", QStringLiteral("ALLTRIM(STR(GGBIJU, 4, 2))")},
      {"잔골재조립율", QStringLiteral("ALLTRIM(STR(SSFM, 4, 2))")},
      {"배합설계자", QStringLiteral("ALLTRIM(ss_man)")},
  };
  const int cw = width / 4, capW = 8000, rh = 1500;
  const int basicsTop = y;
  for (int i = 0; i < basics.size(); ++i) {
    const int x = left + (i % 4) * cw, top = basicsTop + (i / 4) * rh;
    cell(l, top, x, capW, rh, true);
    l.items.append(textItem(QString::fromUtf8(basics[i].first), top + 350, x, capW, rh - 600, 8, Align::Center, true));
    cell(l, top, x + capW, cw - capW, rh, false);
    l.items.append(fieldItem(basics[i].second, top + 350, x + capW + 300, cw - capW - 400, rh - 600, 8.5));
  }
  // Rounds up to whole rows: 14 pairs give (14 + 3) / 4 = 4 rows, so the box below also encloses
  // the two empty places of the last row.
  y = basicsTop + int((basics.size() + 3) / 4) * rh;
  l.items.append(boxItem(basicsTop, left, width, y - basicsTop, kRule));
  y += 700;

  // The derivation, each text printed whole on a line of its own.
  const int lh = 1250;
  // Prints one titled section and leaves y 300 under its last line, so the calls must follow in
  // printed order. Each name is an expression; fixed wording, as in the S/A line, needs its own
  // quotes inside the string.
  auto lines = [&](const QString& title, const QStringList& names) {
    y = heading(l, y, left, title);
    for (const QString& n : names) {
      l.items.append(fieldItem(n, y, left + 600, width - 600, lh - 250, 8));
      y += lh;
    }
    y += 300;
  };
  lines(QStringLiteral("2. 배합강도"), {"kk", "kk1"});
  lines(QStringLiteral("3. 물-결합재비"), {"KKK"});
  lines(QStringLiteral("4. 잔골재율 (S/a) 보정"), {"KKK1", "KKK2", "KKK3", "KKK4",
                                                 "\"잔골재율 (S/a) = \" + CTS + \" %\""});
  lines(QStringLiteral("5. 단위수량 보정"), {"KKK5", "KKK6", "KKK7", "\"단위수량 = \" + STR(DDC1, 4, 0) + \" ㎏/㎥\""});
  lines(QStringLiteral("6. 단위결합재량"), {"KKK8", "kkk15", "kkk16", "kkk17", "kkk171"});
  lines(QStringLiteral("7. 골재량"), {"KKK9", "KKK10", "KKK11", "KKK12", "KKK13", "KKK14", "kkk18"});

  // The result row: a caption over each figure.
  y = heading(l, y, left, QStringLiteral("8. 배합 결과 (1㎥ 당)"));
  // The captions are expressions as well: fixed ones carry inner quotes, while P_AT1 to P_AT4 are
  // read when printing. Every figure gets an ALLTRIM further down, so a numeric one must bring its
  // STR, as P_AD1 does.
  const QList<std::pair<QString, QString>> result{
      {"\"W/C\"", "CTW"}, {"\"S/A\"", "CTS"}, {"\"G1\"", "D2"},  {"\"G2\"", "D3"},  {"\"G3\"", "D4"},
      {"\"G4\"", "D5"},   {"\"S1\"", "DN"},   {"\"S2\"", "DC"},  {"\"S3\"", "DC1"}, {"\"C1\"", "CT"},
      {"\"C2\"", "TH"},   {"\"C3\"", "TN"},   {"\"C4\"", "TN1"}, {"\"W1\"", "WT"},  {"\"W2\"", "WT1"},
      {"P_AT1", "STR(P_AD1, 5, 2)"}, {"P_AT2", "STR(P_AD2, 5, 2)"}, {"P_AT3", "STR(P_AD3, 5, 2)"},
      {"P_AT4", "STR(P_AD4, 5, 2)"}};
  const int n = int(result.size()), w = width / n, hh = 1500, vh = 1700;
  const int top = y;
  for (int i = 0; i < n; ++i) {
    // The last of the 19 cells takes what integer division left over, width - 18 * w, so the row
    // ends flush with its box.
    const int x = left + i * w, cwid = i == n - 1 ? width - i * w : w;
    cell(l, y, x, cwid, hh, true);
    report::Item cap = fieldItem(result[i].first, y + 350, x, cwid, hh - 600, 8, Align::Center);
    cap.bold = true;
    l.items.append(cap);
    cell(l, y + hh, x, cwid, vh, false);
    l.items.append(fieldItem("ALLTRIM(" + result[i].second + ")", y + hh + 400, x, cwid, vh - 700, 8, Align::Center));
  }
  y += hh + vh;
  l.items.append(boxItem(top, left, width, y - top, kRule));
  return l;
}


// The standard mix table of a series: the frame with the design date and the
// designer, one line per mix, and the design basis under the last line (the
// unit water and S/A bands, the W/C formulas, air, temperature, slump, the
// coarse shares and the binder shares, entries 1 to 5 each). Its 39 columns
// take a landscape page, where every figure prints at a readable size.
report::Layout mdesignLayout() {
  constexpr int kFrameHeader = 28500, kExtra = 6200, kRow = 1500, kBasisRow = 1400;
  // Room for both basis tables: 1900 for the heading, six rows of 1400 and a gap of 700 make 11000
  // each; twice that plus the 800 above the first heading is 22800. A further row in table() has
  // to be counted here too.
  constexpr int kBasis = 2 * (1900 + 6 * kBasisRow + 700) + 800;
  report::FrameSpec spec;
  spec.title = QStringLiteral("시 방 배 합 표");
  spec.docnoExpr = QStringLiteral("ALLTRIM(MSX) + \" 번 배합\"");
  spec.detailHeight = kRow + kBasis;
  report::FrameGeometry geo;
  report::Layout l = report::documentFrame(spec, &geo);
  toLandscape(l, geo);
  // Items from the page header's lower edge down move by kExtra, which opens 6200 for the date
  // line and the caption row. Bands are left out, as their heights are set separately.
  for (report::Item& it : l.items)
    if (it.objtype != report::objtype::Band && it.objtype != report::objtype::Environment && it.vpos >= kFrameHeader)
      it.vpos += kExtra;
  const int header = l.bandIndex(report::band::PageHeader), detail = l.bandIndex(report::band::Detail);
  l.items[header].height = kFrameHeader + kExtra;
  l.items[detail].height = kRow;
  // The frame was built with a detail of 1500 + 22800. Splitting it into two bands keeps that
  // total, so what lies under them stays in place.
  report::Item summary = l.items[detail];
  summary.objcode = report::band::Summary;
  summary.height = kBasis;
  l.items.insert(detail + 1, summary);

  const int left = geo.left, width = geo.right - geo.left;
  // Design date and designer, under the frame's document number.
  int y = kFrameHeader + 300;
  l.items.append(textItem(QStringLiteral("설계일자 :"), y, left, 6200, 1600, 9, Align::Left, true));
  l.items.append(fieldItem(QStringLiteral("DTOC(SSDATE)"), y, left + 6300, 12000, 1600, 9));
  l.items.append(textItem(QStringLiteral("배합설계자 :"), y, left + 24000, 7000, 1600, 9, Align::Left, true));
  l.items.append(fieldItem(QStringLiteral("ALLTRIM(ss_man)"), y, left + 31100, 30000, 1600, 9));
  l.items.append(fieldItem(QStringLiteral("IIF(GGUN = 1, \"건축공식\", \"토목공식\")"), y, geo.right - 9000, 9000, 1600, 9,
                           Align::Right));

  // The mix lines: caption row in the header, figures in the detail band.
  struct Col {
    const char* caption;
    QString expr;
    // Share of the width, relative to the sum of all weights.
    int weight;
  };
  QList<Col> cols{{"코드", "STR(CODE, 5, 0)", 10}, {"규 격", "TYPE", 24}, {"W/C", "STR(WC, 4, 1)", 8},
                  {"S/A", "STR(SA, 4, 1)", 8}};
  for (int i = 1; i <= 4; ++i) cols.append({nullptr, QStringLiteral("STR(GOL%1, 4, 0)").arg(i), 8});
  for (const char* f : {"SAND", "SAND2", "SAND3", "CEMENT", "CEMENT2", "CEMENT3", "CEMENT4", "CEMENT5", "WATER", "WATER2"})
    cols.append({nullptr, QStringLiteral("STR(%1, 4, 0)").arg(QLatin1String(f)), 8});
  // ADM has no number, so captions and fields are one apart: A2 prints ADM1 and A10 prints ADM9.
  for (int i = 0; i < 10; ++i)
    cols.append({nullptr, QStringLiteral("STR(%1, 5, 2)").arg(i == 0 ? QStringLiteral("ADM") : QStringLiteral("ADM%1").arg(i)), 9});
  cols.append({"단위질량", "STR(UTW, 5, 0)", 11});
  // Used up in order by the columns with a null caption: 4 GOL, 10 from SAND to WATER2 and 10 ADM
  // make 24, the length of this list. Such a column added above needs its caption at the same
  // place here, or k runs past the end.
  static const char* const captions[] = {"G1", "G2", "G3", "G4", "S1", "S2", "S3", "C1", "C2", "C3", "C4", "C5",
                                         "W1", "W2", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"};
  int total = 0;
  for (const Col& c : cols) total += c.weight;
  // rowTop is 28500 + 6200 = 34700, where the detail band begins. The captions start 2800 higher,
  // at 31900, so they belong to the page header and clear the date line, which ends at 30400.
  const int rowTop = kFrameHeader + kExtra, headH = 2800, headTop = rowTop - headH;
  int x = left, k = 0;
  for (int i = 0; i < cols.size(); ++i) {
    // The weights add up to 263, so a weight of 8 gets 8/263, about 3 % of the width. Shares are
    // cut to whole units; the last column runs to geo.right and takes up the loss.
    const int w = i == cols.size() - 1 ? geo.right - x : width * cols[i].weight / total;
    const QString cap = cols[i].caption ? QString::fromUtf8(cols[i].caption) : QString::fromLatin1(captions[k++]);
    cell(l, headTop, x, w, headH, true);
    l.items.append(textItem(cap, headTop + 700, x, w, headH - 1400, 8, Align::Center, true));
    cell(l, rowTop, x, w, kRow, false);
    l.items.append(fieldItem(cols[i].expr, rowTop + 250, x + 60, w - 120, kRow - 500, 7.5, Align::Center));
    x += w;
  }

  // The design basis, entries 1 to 5 of each array.
  y = rowTop + kRow + 800;
  y = heading(l, y, left, QStringLiteral("단위수량 및 잔골재율 (S/A) 기준"));
  struct Entry {
    const char* caption;
    const char* array;
    // Length and decimals for STR. The length counts the point, so 4 and 1 hold up to 99.9.
    int width, decimals;
  };
  auto table = [&](const QList<Entry>& entries) {
    // One column more than there are entries, for the row numbers: 15 entries share the width as
    // 16 columns.
    const int n = int(entries.size()), cw = width / (n + 1), rh = kBasisRow, inset = 350;
    cell(l, y, left, cw, rh, true);
    l.items.append(textItem(QStringLiteral("구분"), y + inset, left, cw, rh - 2 * inset, 7.5, Align::Center, true));
    for (int e = 1; e <= 5; ++e) {
      cell(l, y + e * rh, left, cw, rh, true);
      l.items.append(textItem(QString::number(e), y + e * rh + inset, left, cw, rh - 2 * inset, 7.5, Align::Center));
    }
    for (int i = 0; i < n; ++i) {
      const int cx = left + (i + 1) * cw, ww = i == n - 1 ? geo.right - cx : cw;
      cell(l, y, cx, ww, rh, true);
      l.items.append(
          textItem(QString::fromUtf8(entries[i].caption), y + inset, cx, ww, rh - 2 * inset, 7.5, Align::Center, true));
      for (int e = 1; e <= 5; ++e) {
        cell(l, y + e * rh, cx, ww, rh, false);
        // Makes a one-based array reference, for example STR(PPFM(2), 5, 2) in the second row.
        l.items.append(fieldItem(QStringLiteral("STR(%1(%2), %3, %4)")
                                     .arg(QLatin1String(entries[i].array))
                                     .arg(e)
                                     .arg(entries[i].width)
                                     .arg(entries[i].decimals),
                                 y + e * rh + inset, cx, ww, rh - 2 * inset, 7.5, Align::Center));
      }
    }
    y += 6 * rh + 700;
  };
  table({{"골재mm", "SSIZE", 3, 0},   {"강도이상", "IIHGD", 5, 1}, {"강도미만", "MMHGD", 5, 1}, {"W/C%", "PPWC", 5, 1},
         {"조립율", "PPFM", 5, 2},    {"S/A%", "PPSA", 5, 1},     {"단위수량", "PPWA", 6, 1},   {"슬럼프", "PPSL", 4, 0},
         {"슬럼프S/A", "SSSJ", 5, 1}, {"슬럼프물", "SSS", 4, 1},  {"FM S/A", "MMFM", 4, 1},    {"공기S/A", "AAIR1", 4, 1},
         {"공기물", "AAIR", 4, 1},    {"W/C S/A", "MMUL", 4, 1},  {"S/A 물", "JJAN", 4, 1}});
  y = heading(l, y, left, QStringLiteral("W/C 공식, 공기량, 온도, 슬럼프 및 골재 사용량"));
  table({{"건축K", "GUNWCK", 5, 1},   {"건축A", "GUNWCBMO", 5, 2}, {"건축B", "GUNWCBJA", 5, 2}, {"토목A", "TOMWCBMO", 5, 1},
         {"토목B", "TOMWCBJA", 5, 1}, {"공기량", "AIR", 4, 1},      {"체적공기", "VOL", 4, 1},    {"온도보정", "ONDO", 4, 1},
         {"슬럼프", "SLUMP", 4, 0},   {"G1%", "G1PRO", 5, 1},       {"G2%", "G2PRO", 5, 1},       {"G3%", "G3PRO", 5, 1},
         {"G4%", "G4PRO", 5, 1},      {"C2%", "FLY1", 4, 1},        {"C3%", "FLY2", 4, 1},        {"C4%", "FLY3", 4, 1}});
  return l;
}

}  // namespace

QList<NamedLayout> mixLayouts() {
  return {{QStringLiteral("print/CONMIX.json"), conmixLayout()}, {QStringLiteral("print/MDESIGN.json"), mdesignLayout()}};
}

}  // namespace layouts
