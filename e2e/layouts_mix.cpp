/*
 * Builds the mix design basis sheet in code: a page frame first, then items appended from top to
 * bottom. One running y passes through the headings, the grid of basics, the derivation lines and
 * the result row, so the blocks must be built in the order they print. Values are stored as
 * expression text and nothing is evaluated here. The finished layout is handed out paired with its
 * file name.
 */
#include "e2e/layout_parts.h"
#include "e2e/layouts.h"
#include "platform/report/frame.h"

namespace e2e {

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
  spec.detailHeight = 73000;
  report::FrameGeometry geo;
  report::Layout l = report::documentFrame(spec, &geo);
  const int left = geo.left, width = geo.right - geo.left;
  int y = geo.detailTop + 600;

  // Design basics: caption and value pairs, four to a row.
  y = heading(l, y, left, QStringLiteral("1. 설계 기본 사항"));
  // The second member is an expression, not a value. The cement and sand densities fall back to
  // 3.15 and 2.65 when the field is 0; the coarse aggregate density has no fallback and prints as
  // stored.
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
  // The caption takes a fixed 8800 of each quarter and the value gets the rest, so the page width
  // must stay well above 4 * 8800.
  const int cw = width / 4, capW = 8800, rh = 1500;
  const int basicsTop = y;
  for (int i = 0; i < basics.size(); ++i) {
    // Fills row by row: i = 5 lands in the second column of the second row, at left + cw and
    // basicsTop + 1500.
    const int x = left + (i % 4) * cw, top = basicsTop + (i / 4) * rh;
    cell(l, top, x, capW, rh, true);
    l.items.append(textItem(QString::fromUtf8(basics[i].first), top + 350, x, capW, rh - 600, 8, Align::Center, true));
    cell(l, top, x + capW, cw - capW, rh, false);
    l.items.append(fieldItem(basics[i].second, top + 350, x + capW + 300, cw - capW - 400, rh - 600, 8.5));
  }
  // Rounds up to whole rows: 14 pairs give (14 + 3) / 4 = 4 rows, or 6000 in height, with the last
  // two places empty. The box around the grid still spans the full width.
  y = basicsTop + int((basics.size() + 3) / 4) * rh;
  l.items.append(boxItem(basicsTop, left, width, y - basicsTop, kRule));
  y += 700;

  // The derivation, each text printed whole on a line of its own.
  const int lh = 1250;
  // Captures l and y by reference, so each call appends its block and moves y past it; swapping
  // two calls swaps the printed sections. An entry may be a bare name or a whole expression. Lines
  // advance by 1250 but are 1000 high, which leaves a gap of 250 between them.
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
  // DDC1 is turned into text by STR before it is joined, whereas CTS above is joined as it stands
  // and so has to be text already.
  lines(QStringLiteral("5. 단위수량 보정"), {"KKK5", "KKK6", "KKK7", "\"단위수량 = \" + STR(DDC1, 4, 0) + \" ㎏/㎥\""});
  lines(QStringLiteral("6. 단위결합재량"), {"KKK8", "kkk15", "kkk16", "kkk17", "kkk171"});
  lines(QStringLiteral("7. 골재량"), {"KKK9", "KKK10", "KKK11", "KKK12", "KKK13", "KKK14", "kkk18"});

  // The result row: a caption over each figure.
  y = heading(l, y, left, QStringLiteral("8. 배합 결과 (1㎥ 당)"));
  // Both members are expressions. A caption with inner quotes prints as that literal, while P_AT1
  // to P_AT4 are looked up when the sheet prints, so those four headings follow the data.
  const QList<std::pair<QString, QString>> result{
      {"\"W/C\"", "CTW"}, {"\"S/A\"", "CTS"}, {"\"G1\"", "D2"},  {"\"G2\"", "D3"},  {"\"G3\"", "D4"},
      {"\"G4\"", "D5"},   {"\"S1\"", "DN"},   {"\"S2\"", "DC"},  {"\"S3\"", "DC1"}, {"\"C1\"", "CT"},
      {"\"C2\"", "TH"},   {"\"C3\"", "TN"},   {"\"C4\"", "TN1"}, {"\"W1\"", "WT"},  {"\"W2\"", "WT1"},
      {"P_AT1", "STR(P_AD1, 5, 2)"}, {"P_AT2", "STR(P_AD2, 5, 2)"}, {"P_AT3", "STR(P_AD3, 5, 2)"},
      {"P_AT4", "STR(P_AD4, 5, 2)"}};
  // The division drops a remainder, which the last of the 19 cells takes up so that the row ends
  // at the right edge: a width of 100000 gives w = 5263 and a last cell of 100000 - 18 * 5263 =
  // 5266.
  const int n = int(result.size()), w = width / n, hh = 1500, vh = 1700;
  const int top = y;
  for (int i = 0; i < n; ++i) {
    const int x = left + i * w, cwid = i == n - 1 ? width - i * w : w;
    cell(l, y, x, cwid, hh, true);
    // Made as a field because the caption must be evaluated; a text item would print the quotes
    // and names themselves.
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

}  // namespace

QList<NamedLayout> mixLayouts() { return {{QStringLiteral("print/CONMIX.json"), conmixLayout()}}; }

}  // namespace e2e
