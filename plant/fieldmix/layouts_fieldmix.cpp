// The field mix reports HJBHAP (양식1), HJBHAP1 (양식2) and HJBHAP2 (양식3):
// the document's header, the standard and field quantity of every material as
// the screen shows them, the mix ratios, the moisture and overlaps used, the
// admixture slots and the water notes; then each variant's own working - the
// corrected masses and their checks, the pair values, or the single-gravel
// formulas. The values are the publics of the form's last recalculation.
// NHJBHAP, the field mix with batch limits: five rows a page, each with its
// mix, volume and time and, per material, the tolerance, the standard and
// field texts stored with the row and the limits worked out from them.
#include "platform/report/layout_parts.h"
#include "plant/fieldmix/layouts.h"
#include "platform/report/frame.h"

namespace layouts {

using report::Align;
using report::boxItem;
using report::fieldItem;
using report::textItem;

namespace {

// The height of a text item. Cells centre their text with it: in a cell 1700 high the text starts
// (1700 - 1300) / 2 = 200 below the top.
constexpr int kTextH = 1300;

// A page filled from top to bottom, with y as the next free position. caption() and value() draw
// at the top they are given and leave y alone, so a caller places a whole row and then adds its
// height itself; line() moves y on by 1400.
struct Sheet : FramePage {
  Sheet() : FramePage(QStringLiteral("현 장 배 합 설 계 표"), 80000, 400) {}
  void caption(int top, int x, int w, int h, const QString& text, double pt = 7.5) {
    cell(l, top, x, w, h, true);
    l.items.append(textItem(text, top + (h - kTextH) / 2, x + 60, w - 120, kTextH, pt, Align::Center, true));
  }
  void value(int top, int x, int w, int h, const QString& expr, Align a = Align::Center, double pt = 7.5) {
    cell(l, top, x, w, h, false);
    // Unlike a caption, whose text is printed as it stands, this text is an expression worked out
    // when the report is printed.
    l.items.append(fieldItem(expr, top + (h - kTextH) / 2, x + 80, w - 160, kTextH, pt, a));
  }
  // A line of text from an expression, without a cell.
  void line(const QString& expr, double pt = 7) {
    l.items.append(fieldItem(expr, y, left + 300, width - 600, kTextH, pt, Align::Left));
    y += 1400;
  }
};

struct Material {
  const char* caption;
  // Numbers of the screen's Text boxes: G1 prints Text1 in the standard row and Text23 in the
  // field row.
  int standard, field;
};
// C4 and C5 lie outside the runs 1 to 16 and 23 to 38, so the numbers are listed for each material
// and cannot be counted from its position. The list's length also sets the column width in
// materials().
const QList<Material> kMaterials = {
    {"G1", 1, 23},  {"G2", 2, 24},  {"G3", 3, 25},  {"G4", 4, 26},  {"S1", 5, 27},  {"S2", 6, 28},
    {"S3", 7, 29},  {"C1", 8, 30},  {"C2", 9, 31},  {"C3", 10, 32}, {"C4", 46, 45}, {"C5", 47, 48},
    {"W1", 11, 33}, {"W2", 12, 34}, {"A1", 13, 35}, {"A2", 14, 36}, {"A3", 15, 37}, {"A4", 16, 38}};

// Returns the text of an expression, not a number: num("WC", 6, 2) is "STR(WC, 6, 2)".
QString num(const QString& field, int w, int d) { return QStringLiteral("STR(%1, %2, %3)").arg(field).arg(w).arg(d); }

void header(Sheet& s) {
  // A caption and its value together fill half the width, so two pairs make a line.
  const int h = 1700, capW = 7000, valW = s.width / 2 - capW, top = s.y;
  const QList<QPair<QPair<QString, QString>, QPair<QString, QString>>> info{
      {{"시험  일자", "DTOC(TDATE)"}, {"규      격", "ALLTRIM(TYPE)"}},
      {{"납  품  처", "ALLTRIM(NAP)"}, {"현  장  명", "ALLTRIM(HJANG)"}},
      {{"B / P 구분", "IIF(BP = 1, \"1호기\", \"2호기\")"}, {"혼합  시간", "ALLTRIM(T_HH) + \":\" + ALLTRIM(T_MM)"}},
      {{"표면수보정", "IIF(HON = 1, \"표건\", \"습윤\")"}, {"혼화제종류", "ALLTRIM(ADJONG)"}},
      {{"슬러지농도", num("SLUG", 4, 1) + " + \" %\""},
       {"공 기 량", "\"시방 \" + " + num("SAIR", 4, 1) + " + \" %  현장 \" + " + num("HAIR", 4, 1) + " + \" %\""}},
      {{"비      고", "ALLTRIM(BIGO)"}, {"시  험  자", "ALLTRIM(MAN)"}}};
  // The delivery place and the note may run to their fifty and more
  // characters: each takes a line of its own.
  const QStringList whole{"납  품  처", "비      고"};
  // The six entries take eight lines. An entry whose first pair has a line of its own puts its
  // second pair at the left of the next line, with the right half left empty.
  for (const auto& r : info) {
    int x = s.left;
    for (const auto& p : {r.first, r.second}) {
      // Found by the caption's exact text, inner spaces included, so a caption changed in one list
      // must be changed in the other.
      const bool own = whole.contains(p.first);
      s.caption(s.y, x, capW, h, p.first);
      s.value(s.y, x + capW, own ? s.width - capW : valW, h, p.second, Align::Left);
      x += capW + valW;
      if (own) {
        s.y += h;
        x = s.left;
      }
    }
    // Closes a line that still has a pair on it. After a pair with its own line x is back at the
    // left and y has already moved, so adding h again would leave a gap.
    if (x != s.left) s.y += h;
  }
  // The border is drawn last because its height is known once the lines are placed.
  s.l.items.append(boxItem(top, s.left, s.width, s.y - top, kRule));
  s.y += 700;
}

void materials(Sheet& s) {
  const int h = 1600, capW = 3400;
  // Whole-number division: what is left over stays as a narrow strip at the right edge, and the
  // columns keep equal widths.
  const int w = (s.width - capW) / int(kMaterials.size());
  s.caption(s.y, s.left, capW, h, QStringLiteral("구 분"));
  for (int i = 0; i < kMaterials.size(); ++i)
    s.caption(s.y, s.left + capW + i * w, w, h, QString::fromLatin1(kMaterials[i].caption));
  s.y += h;
  for (const auto& [label, standard] : {QPair<QString, bool>{"시방", true}, {"현장", false}}) {
    s.caption(s.y, s.left, capW, h, label);
    for (int i = 0; i < kMaterials.size(); ++i)
      s.value(s.y, s.left + capW + i * w, w, h,
              QStringLiteral("ALLTRIM(Text%1)").arg(standard ? kMaterials[i].standard : kMaterials[i].field),
              Align::Right, 6.5);
    s.y += h;
  }
  s.y += 500;
  // The ratios and the moisture and overlaps used.
  const int cw = s.width / 8;
  const QList<QPair<QString, QString>> ratios{{"W/C (%)", num("WC", 6, 2)}, {"S/A (%)", num("SA", 6, 2)},
                                              {"단위질량", num("UTW", 8, 1)}, {"양식", "STR(h_양식, 1)"}};
  // Four pairs of caption and value take the eight parts of the width, the caption in the even
  // part and the value in the odd one.
  for (int i = 0; i < ratios.size(); ++i) {
    s.caption(s.y, s.left + i * 2 * cw, cw, h, ratios[i].first);
    s.value(s.y, s.left + (i * 2 + 1) * cw, cw, h, ratios[i].second);
  }
  s.y += h + 300;
  // Sixteen parts: two for the title and two for each of the seven materials. The rows below keep
  // the same title width and divide the other 14 parts in their own way.
  const int mw = s.width / 16;
  s.caption(s.y, s.left, 2 * mw, h, QStringLiteral("표면수 (%)"));
  const QStringList moist{"PG1", "PG2", "PG3", "PG4", "PS1", "PS2", "PS3"};
  const QStringList moistCap{"G1", "G2", "G3", "G4", "S1", "S2", "S3"};
  for (int i = 0; i < moist.size(); ++i) {
    s.caption(s.y, s.left + (2 + i * 2) * mw, mw, h, moistCap[i]);
    s.value(s.y, s.left + (3 + i * 2) * mw, mw, h, num(moist[i], 5, 1));
  }
  s.y += h;
  // Overlaps: retained (sand into gravel), passing (gravel into sand).
  for (const auto& [title, retained] : {QPair<QString, bool>{"잔류율 (%)", true}, {"통과율 (%)", false}}) {
    s.caption(s.y, s.left, 2 * mw, h, title);
    // Runs on through both loops to number the twelve cells from left to right: gravel 2 with sand
    // 1 is cell 3.
    int k = 0;
    for (int q = 1; q <= 4; ++q)
      for (int r = 1; r <= 3; ++r, ++k) {
        // The cell's label is cut from the field name, two characters from each end, so G1S2
        // prints as "G1/S2" before its value. This relies on names of exactly four characters.
        const QString f = retained ? QStringLiteral("G%1S%2").arg(q).arg(r) : QStringLiteral("S%1G%2").arg(r).arg(q);
        s.value(s.y, s.left + (2 * mw) + k * (14 * mw / 12), 14 * mw / 12, h,
                "\"" + f.left(2) + "/" + f.right(2) + " \" + " + num(f, 4, 1), Align::Center, 6);
      }
    s.y += h;
  }
  s.y += 300;
  // Dilution multipliers and the four admixture slots.
  s.caption(s.y, s.left, 2 * mw, h, QStringLiteral("희석율"));
  // The label runs one ahead of the field's number: AD1 shows HMULT, AD2 shows HMULT1 and AD10
  // shows HMULT9.
  for (int k = 0; k < 10; ++k)
    s.value(s.y, s.left + 2 * mw + k * (14 * mw / 10), 14 * mw / 10, h,
            QStringLiteral("\"AD%1 \" + ").arg(k + 1) + num(k == 0 ? "HMULT" : QStringLiteral("HMULT%1").arg(k), 4, 2),
            Align::Center, 6);
  s.y += h;
  s.caption(s.y, s.left, 2 * mw, h, QStringLiteral("혼화제"));
  // The last name is P_AD1 followed by the slot number, so slot 2 prints P_AT2, then P_AD2, an
  // arrow and P_AD12.
  for (int j = 1; j <= 4; ++j)
    s.value(s.y, s.left + 2 * mw + (j - 1) * (14 * mw / 4), 14 * mw / 4, h,
            QStringLiteral("ALLTRIM(P_AT%1) + \"  \" + STR(P_AD%1, 6, 2) + \" -> \" + STR(P_AD1%1, 6, 2)").arg(j),
            Align::Center, 7);
  s.y += h + 500;
}

// Shared by the three field mix sheets and placed last on each. heading() returns the position
// below itself, which has to go back into s.y before the next line is drawn.
void notes(Sheet& s) {
  s.y = heading(s.l, s.y, s.left, QStringLiteral("표면수 보정"));
  for (const char* v : {"G1_FOM_PY", "G2_FOM_PY", "S1_FOM_PY", "S2_FOM_PY", "S3_FOM_PY"})
    s.line(QStringLiteral("ALLTRIM(%1)").arg(QString::fromLatin1(v)));
  s.y = heading(s.l, s.y, s.left, QStringLiteral("단위수량 보정"));
  // Some of these names are in Hangul, so they are read as UTF-8; the list above is plain ASCII.
  // They must match the names that fieldmix::publish declares.
  for (const char* v : {"W1_FOM1", "W1_FOM2", "W2_FOM1", "물_특기사항1", "IM_물_특기사항2", "물_특기사항2"})
    s.line(QStringLiteral("ALLTRIM(%1)").arg(QString::fromUtf8(v)));
}

report::Layout layout1() {
  Sheet s;
  header(s);
  materials(s);
  s.y = heading(s.l, s.y, s.left, QStringLiteral("입도 보정 (표건 질량)"));
  // Masses are printed with one decimal here, and whole in layout2: the same gravel can read
  // 1031.1 under form 1 and 1031 under form 2.
  s.line(QStringLiteral("\" S1 \" + STR(SUJUNG_S1, 7, 1) + \"   S2 \" + STR(SUJUNG_S2, 7, 1) + \"   S3 \" + "
                        "STR(SUJUNG_S3, 7, 1) + \"   G1 \" + STR(SUJUNG_G1, 7, 1) + \"   G2 \" + STR(SUJUNG_G2, 7, 1)"));
  // Printed without ALLTRIM, unlike the notes, so the leading and inner spaces that line up the
  // figures in these texts are kept.
  for (const char* v : {"GOL31_IP_DISP", "GOL32_IP_DISP", "S1_CHK_DISP1", "S1_CHK_DISP2", "S2_CHK_DISP1",
                        "S2_CHK_DISP2", "G1_CHK_DISP1", "G1_CHK_DISP2", "G2_CHK_DISP1", "G2_CHK_DISP2"})
    s.line(QStringLiteral("%1").arg(QString::fromLatin1(v)), 6.5);
  notes(s);
  return s.l;
}

report::Layout layout2() {
  Sheet s;
  header(s);
  materials(s);
  s.y = heading(s.l, s.y, s.left, QStringLiteral("입도 보정 (골재 짝별)"));
  // Gravels 1 and 2 with sands 1 and 2 give four pairs of two lines each, first the sand's share
  // and then the gravel's.
  for (int q = 1; q <= 2; ++q)
    for (int r = 1; r <= 2; ++r) {
      // Gravel before sand, as the publics are named: for gravel 2 with sand 1 it is "21", and the
      // lines read S21_FOM_BJ, S21_FOM_BM and S21BO, then the same three for G.
      const QString p = QStringLiteral("%1%2").arg(q).arg(r);
      s.line(QStringLiteral("\"S%1 = (\" + ALLTRIM(S%2_FOM_BJ) + \") / (\" + ALLTRIM(S%2_FOM_BM) + \") = \" + "
                            "STR(S%2BO, 6)")
                 .arg(r)
                 .arg(p),
             6.5);
      s.line(QStringLiteral("\"G%1 = (\" + ALLTRIM(G%2_FOM_BJ) + \") / (\" + ALLTRIM(G%2_FOM_BM) + \") = \" + "
                            "STR(G%2BO, 6)")
                 .arg(q)
                 .arg(p),
             6.5);
    }
  s.line(QStringLiteral("\" 보정 S1 \" + STR(SUJUNG_S1, 6) + \"   S2 \" + STR(SUJUNG_S2, 6) + \"   G1 \" + "
                        "STR(SUJUNG_G1, 6) + \"   G2 \" + STR(SUJUNG_G2, 6)"));
  notes(s);
  return s.l;
}

report::Layout layout3() {
  Sheet s;
  header(s);
  materials(s);
  s.y = heading(s.l, s.y, s.left, QStringLiteral("입도 보정 (단일 굵은골재)"));
  // One working for each sand, then a single one for the gravel, since this form has one coarse
  // aggregate.
  for (int r = 1; r <= 3; ++r)
    s.line(QStringLiteral("\"S%1 = (\" + ALLTRIM(s%1_입도보정_분자) + \") / (\" + ALLTRIM(s%1_입도보정_분모) + \")\"").arg(r),
           6.5);
  s.line(QStringLiteral("\"G = (\" + ALLTRIM(g_입도보정_분자) + \") / (\" + ALLTRIM(g_입도보정_분모) + \")\""), 6.5);
  s.line(QStringLiteral("\" G합계 \" + STR(g_sibang, 6) + \"   S1비율 \" + STR(s1_비율, 5, 2) + \"   S2비율 \" + "
                        "STR(s2_비율, 5, 2)"));
  notes(s);
  return s.l;
}


// ---- NHJBHAP ----

// Two header lines and five rows fill the page.
constexpr int kBatchInfo = 4300, kBatchRow = 14000;

// The materials of the screen's table, with their limit widths.
struct BatchMaterial {
  const char* caption;
  // k picks the row's fields SI, HJ and AR, and is not the position in the list: C4 is 23. The
  // width and decimals shape the two limits; the tolerance has a format of its own.
  int k, width, decimals;
};
const QList<BatchMaterial> kBatchMaterials = {
    {"G1", 1, 4, 0},   {"G2", 2, 4, 0},   {"G3", 3, 4, 0},   {"G4", 4, 4, 0},   {"S1", 5, 4, 0},
    {"S2", 6, 4, 0},   {"S3", 7, 4, 0},   {"C1", 8, 5, 0},   {"C2", 9, 5, 0},   {"C3", 10, 5, 0},
    {"C4", 23, 5, 0},  {"W1", 11, 5, 0},  {"W2", 12, 5, 0},  {"AD1", 13, 4, 2}, {"AD2", 14, 4, 2},
    {"AD3", 15, 4, 2}, {"AD4", 16, 4, 2}, {"AD5", 17, 4, 2}, {"AD6", 18, 4, 2}};

// Leaves a row without a document number blank. Without it, the numbers of an unused row would
// print as zeros.
QString stored(const QString& expr) { return "IIF(EMPTY(DOCUNO), \"\", " + expr + ")"; }

// The limit of a row from its field text as written, as the recalculation
// works it out.
QString batchLimit(const BatchMaterial& m, bool upper) {
  // A field text of 1000 with a volume of 6 and a tolerance of 2 % gives 1000 * 6 * 1.02 = 6120
  // above and 5880 below.
  return stored(QStringLiteral("STR(VAL(HJ%1) * M3 * (1 %2 AR%1 / 100), %3, %4)")
                    .arg(m.k)
                    .arg(upper ? "+" : "-")
                    .arg(m.width)
                    .arg(m.decimals));
}

// An empty AD_CHK leaves the slot blank. A filled one might read "AD3 1.20 / 1.25 ±3.0%".
QString slot(int j) {
  return QStringLiteral("IIF(EMPTY(AD_CHK%1), \"\", \"AD\" + ALLTRIM(AD_CHK%1) + \" \" + ALLTRIM(P_SI%1) + \" / \" + "
                        "ALLTRIM(P_HJ%1) + \" ±\" + ALLTRIM(STR(P_AR%1, 5, 1)) + \"%\")")
      .arg(j);
}

report::Layout batchLayout() {
  report::FrameSpec spec;
  spec.title = QStringLiteral("현 장 배 합 계 산 표");
  spec.detailHeight = kBatchRow;
  report::FrameGeometry geo;
  report::Layout l = report::documentFrame(spec, &geo);
  // Taken before the page header grows, so it marks the end of the plain frame. The document's
  // lines go in the added space, and the rows begin kBatchInfo below it.
  const int headerBottom = geo.detailTop;
  growPageHeader(l, headerBottom, kBatchInfo);
  const int left = geo.left, width = geo.right - geo.left, h = 1700;
  // The document's header, from the page's first row.
  const int infoTop = headerBottom + 300, quarter = width / 4;
  // Caption, value, the quarter it starts in, the quarters it spans: the
  // delivery place and the tester take the room their names may need.
  struct Info {
    const char* caption;
    QString expr;
    int line, quarter, span;
  };
  // The first line fills its four quarters as 3 + 1; the second uses 1 + 2 and leaves the last
  // quarter empty.
  const QList<Info> info{{"납 품 처", "ALLTRIM(NAP)", 0, 0, 3},
                         {"보정방법", "IIF(HON = 1, \"표건\", \"습윤\")", 0, 3, 1},
                         {"시험 일자", "DTOC(TDATE)", 1, 0, 1},
                         {"시 험 자", "ALLTRIM(MAN)", 1, 1, 2}};
  for (const Info& f : info) {
    const int x = left + f.quarter * quarter, y = infoTop + f.line * h, w = f.span * quarter;
    cell(l, y, x, 5200, h, true);
    l.items.append(textItem(QString::fromUtf8(f.caption), y + 200, x, 5200, 1300, 7.5, Align::Center, true));
    cell(l, y, x + 5200, w - 5200, h, false);
    l.items.append(fieldItem(f.expr, y + 200, x + 5400, w - 5600, 1300, 7.5));
  }

  // One row: its mix line, then the material table of five lines.
  const int top = headerBottom + kBatchInfo, capW = 4200;
  const int w = (width - capW) / int(kBatchMaterials.size());
  // The flag changes how expr is taken: as literal text for a caption, as an expression to work
  // out for a value.
  auto put = [&](int y, int x, int cw, const QString& expr, bool caption) {
    cell(l, y, x, cw, h, caption);
    if (caption)
      l.items.append(textItem(expr, y + 200, x, cw, 1300, 7, Align::Center, true));
    else
      l.items.append(fieldItem(expr, y + 200, x + 60, cw - 120, 1300, 6.5, Align::Right));
  };
  const QList<QPair<QString, QString>> line{{"배 합 명", stored("ALLTRIM(TYPE)")},
                                            {"용 량(㎥)", stored("STR(M3, 4, 2)")},
                                            {"시   간", stored("ALLTRIM(TIME)")}};
  int x = left;
  for (const auto& [caption, expr] : line) {
    put(top + 300, x, capW, caption, true);
    cell(l, top + 300, x + capW, 7800, h, false);
    l.items.append(fieldItem(expr, top + 500, x + capW + 200, 7400, 1300, 7));
    x += capW + 7800;
  }
  // The three pairs above take 12000 each, so this text starts 36300 from the left and runs to the
  // right edge. Slots 1 and 2 stand here, 3 and 4 below the table.
  l.items.append(fieldItem(stored(slot(1) + " + \"   \" + " + slot(2)), top + 500, x + 300, left + width - x - 300,
                           1300, 6.5));
  const int table = top + 300 + h;
  put(table, left, capW, QStringLiteral("구 분"), true);
  for (int i = 0; i < kBatchMaterials.size(); ++i)
    put(table, left + capW + i * w, w, QString::fromLatin1(kBatchMaterials[i].caption), true);
  // The order is tied to the switch below, which goes by position: 3 is the upper limit and 4 the
  // lower, both through the default case.
  const QStringList rows{"오차(%)", "시방", "현장", "상한", "하한"};
  for (int r = 0; r < rows.size(); ++r) {
    const int y = table + (r + 1) * h;
    put(y, left, capW, rows[r], true);
    for (int i = 0; i < kBatchMaterials.size(); ++i) {
      const BatchMaterial& m = kBatchMaterials[i];
      QString expr;
      switch (r) {
        case 0: expr = stored(QStringLiteral("STR(AR%1, 4, 1)").arg(m.k)); break;
        // SI and HJ are texts, which trim to nothing in an unused row, so they need no stored()
        // around them.
        case 1: expr = QStringLiteral("ALLTRIM(SI%1)").arg(m.k); break;
        case 2: expr = QStringLiteral("ALLTRIM(HJ%1)").arg(m.k); break;
        default: expr = batchLimit(m, r == 3);
      }
      put(y, left + capW + i * w, w, expr, false);
    }
  }
  // Ends 13650 below the row's top (2000 to the table, six lines of 1700, 150 and the text's
  // 1300), within the 14000 of kBatchRow. Another line in the table would need a higher row and so
  // fewer rows on a page.
  l.items.append(fieldItem(stored(slot(3) + " + \"   \" + " + slot(4)), table + 6 * h + 150, left + capW, width - capW,
                           1300, 6.5));
  return l;
}

}  // namespace

// The digit in the file name runs one behind the form: form 2 is HJBHAP1 and form 3 is HJBHAP2.
QList<NamedLayout> fieldMixLayouts() {
  return {{QStringLiteral("print/HJBHAP.json"), layout1()},
          {QStringLiteral("print/HJBHAP1.json"), layout2()},
          {QStringLiteral("print/HJBHAP2.json"), layout3()},
          {QStringLiteral("print/NHJBHAP.json"), batchLayout()}};
}

}  // namespace layouts
