// The three documents of the W/C and S/A trial chain: the document's own
// fields and every result variable of its recalculation.
#include "platform/report/layout_parts.h"
#include "mix/trials/layouts.h"

namespace layouts {

using report::Align;
using report::boxItem;
using report::fieldItem;
using report::textItem;

namespace {

// A quantity that may be blank (an undefined quotient) prints blank.
QString num(const QString& name, int w, int d) {
  // EMPTY is also true for a numeric 0, so a 0 prints blank here as well; quantity() is the one
  // that keeps it.
  return QStringLiteral("IIF(EMPTY(%1), \"\", STR(%1, %2, %3))").arg(name).arg(w).arg(d);
}
// A trial's quantity: blank only when the trial cannot be computed (its
// results are then blank text); a computed 0 prints as 0.
QString quantity(const QString& name, int w, int d) {
  // TRANSFORM turns the value into text before the test: a 0 becomes "0", which is not empty,
  // while blank text stays empty.
  return QStringLiteral("IIF(EMPTY(TRANSFORM(%1)), \"\", STR(%1, %2, %3))").arg(name).arg(w).arg(d);
}
QString str(const QString& name, int w, int d) { return QStringLiteral("STR(%1, %2, %3)").arg(name).arg(w).arg(d); }
QString trim(const QString& name) { return QStringLiteral("ALLTRIM(%1)").arg(name); }
// Makes a string literal of the report language, so a cell prints the text itself instead of
// reading it as a variable name. The text must not contain a double quote, as nothing is escaped.
QString q(const QString& s) { return "\"" + s + "\""; }

// A page filled from the top down: table() and note() draw at y and then move it on, so the order
// of the calls is the order on paper.
struct Sheet : FramePage {
  explicit Sheet(const QString& title) : FramePage(title, 76000) {}
  // Rows of cells; the first column takes what the others leave. A cell
  // beginning with "=" is a caption, others expressions; one beginning with
  // "~" (a maker's or a place's name, a remark) spans the rest of its row.
  void table(QList<int> widths, const QList<QStringList>& rows, int rh = 1700) {
    // The caller's first width is overwritten, which is why the layouts pass 0 there. The others
    // must add up to less than the page width.
    int rest = width;
    for (int i = 1; i < widths.size(); ++i) rest -= widths[i];
    widths[0] = rest;
    Grid g{l, left, widths};
    const int top = y;
    for (const QStringList& r : rows) {
      for (int c = 0; c < widths.size(); ++c) {
        // value() gives an empty string beyond the end of a short row, so the missing cells are
        // still drawn, as empty frames.
        QString e = r.value(c);
        const bool span = e.startsWith(QLatin1Char('~'));
        if (span) e = e.mid(1);
        const bool cap = e.startsWith(QLatin1Char('='));
        const int w = span ? g.span(c, int(widths.size()) - c) : g.widths[c];
        cell(l, y, g.x(c), w, rh, cap);
        if (!e.isEmpty()) {
          if (cap)
            l.items.append(textItem(e.mid(1), y + 400, g.x(c), w, rh - 800, 8.5, Align::Center, true));
          else
            l.items.append(fieldItem(e, y + 400, g.x(c) + 100, w - 200, rh - 800, 8.5, span ? Align::Left : Align::Center));
        }
        if (span) break;
      }
      y += rh;
    }
    // The frame round the table comes after the rows because its height, y - top, is known only
    // then.
    l.items.append(boxItem(top, left, g.width(), y - top, kRule));
    y += 900;
  }
  void note(const QString& text) {
    l.items.append(textItem(text, y, left, width, 1500, 8));
    y += 1700;
  }
};

// Entered fields go through str() and the computed quantities of a trial through quantity(), so a
// trial that could not be computed leaves blanks beside its entries.
report::Layout satestLayout() {
  Sheet s(QStringLiteral("공장에서 사용하는 골재의 최적 S/A,단위수량 시험보고서"));
  s.section(QStringLiteral("1. 사용 재료"));
  s.table({0, 14000, 9000, 14000},
          {{"=시험일자", "DTOC(TDATE)", "=혼화제사용량", str("HON", 5, 2)},
           {"=시멘트제조회사", "~" + trim("CJEJO")},
           {"=모래산지", "~" + trim("SJEJO")},
           {"=골재산지", "~" + trim("GJEJO")},
           {"=혼화제종류", "~" + trim("AJEJO")},
           {"=시멘트밀도", str("CBIJ", 5, 2), "=잔골재밀도", str("SBIJ", 5, 2)},
           {"=굵은골재밀도", str("GBIJ", 5, 2), "=잔골재 조 립 율", str("WCSA", 5, 2)},
           {"=시료표면수(잔골재)%", str("SPYO", 6, 2), "=시료표면수(골재)%", str("GPYO", 6, 2)},
           {"=S/A 1% 증감에 따른 물 보정량 Kg", str("SAW", 5, 1), "", ""}});
  s.section(QStringLiteral("2. 시험 배치"));
  QList<QStringList> rows{{"=순 서", "=구분", "=용량", "=W/C", "=S/A", "=W", "=C", "=S", "=G", "=AD", "=SLUMP",
                           "=공기", "=온도"}};
  for (int t = 0; t < 3; ++t) {
    // Entered fields carry the suffixes 0, 01 and 02, the results none, 1 and 2. The second trial
    // (t = 1) thus reads SU01 and WC01, but CCE1 and GD21.
    const QString f = t == 0 ? "0" : QStringLiteral("0%1").arg(t);
    const QString v = t == 0 ? QString() : QString::number(t);
    rows << QStringList{q(QStringLiteral("No. %1").arg(t + 1)), "=시방", str("SU" + f, 5, 0), str("WC" + f, 5, 1),
                        str("SA" + f, 5, 1), str("WA" + f, 5, 0), quantity("CCE" + v, 4, 0), quantity("SSD" + v, 4, 0),
                        quantity("GGR" + v, 5, 0), quantity("AAD" + v, 6, 2), str("SL" + f, 5, 1), str("AR" + f, 5, 1),
                        str("TE" + f, 5, 1)};
    // Cement and admixture repeat the variables of the row above, as surface moisture changes only
    // water, sand and gravel. The row ends after AD, and table() draws the last three cells empty.
    rows << QStringList{"", "=보정", "", "", "", quantity("WA1" + v, 4, 0), quantity("CCE" + v, 4, 0), quantity("SD1" + v, 4, 0),
                        quantity("GD1" + v, 5, 0), quantity("AAD" + v, 6, 2)};
    rows << QStringList{"", "=배치", str("MI" + f, 6, 1), "", "", quantity("WA2" + v, 6, 1), quantity("CE2" + v, 6, 1),
                        quantity("SD2" + v, 6, 1), quantity("GD2" + v, 6, 1), quantity("AD2" + v, 7, 1)};
    // The workability remark, forty characters, on a line of its own.
    rows << QStringList{"", "=작업성", "~" + trim("BI" + f)};
  }
  s.table({0, 3200, 4000, 4000, 4000, 4000, 4000, 4000, 4400, 4400, 4800, 4000, 4000}, rows);
  s.note(QStringLiteral("배치의 AD는 g, 그 밖의 배치 재료량은 kg"));
  s.section(QStringLiteral("3. 시험 결과"));
  s.table({0, 9000, 9000, 9000}, {{"=최적 S/A", str("LSA", 5, 1), "=최적단위수량", str("LWA", 5, 0)},
                                  {"=목표슬럼프", str("TSL", 5, 1), "", ""}});
  return s.l;
}

report::Layout sttestLayout() {
  Sheet s(QStringLiteral("물-시멘트비 산출용 혼합 시험보고서"));
  s.section(QStringLiteral("1. 사용 재료"));
  s.table({0, 9000, 9000, 9000, 9000},
          {{"=시험일자", "DTOC(TDATE)", "=시멘트강도", str("CEK", 6, 1), ""},
           {"=시멘트제조회사", trim("CCJEJO"), "=혼화제종류", trim("AAJEJO"), ""},
           {"=모래산지", trim("SSJEJO"), "=골재산지", trim("GGJEJO"), ""},
           {"=골재치수", str("GGM", 4, 0), "=기준SL", str("PSL", 5, 1), ""},
           {"=시멘트밀도", str("CBIJ", 5, 2), "=잔골재밀도", str("SBIJ", 5, 2), ""},
           {"=골재밀도", str("GBIJ", 5, 2), "=혼화제 %", str("HON", 5, 2), ""},
           {"=용 적 (리터)", str("SU", 5, 0), "=배치 (리터)", str("MMI", 6, 1), ""}});
  s.table({0, 9000, 9000, 9000, 9000},
          {{"=구 분", "=조립율", "=흡수율", "=염화물", "=표면수"},
           {"=세골재", str("SFM", 5, 2), str("SHU", 5, 2), str("SYM", 6, 3), str("SPY", 6, 2)},
           {"=조골재", str("GFM", 5, 2), str("GHU", 5, 2), str("GYM", 6, 3), str("GPY", 6, 2)}});
  s.table({0, 4000, 8500, 4000, 12500, 4000},
          {{"=기준S/A", str("SA", 5, 1), "=기준단위수량", str("WA", 5, 0), "=S/A보정량(W/C±5%당)",
            str("WWCSA", 5, 1)},
           {"=W/C비가", str("GWC", 5, 1), "=% 보다 클때 S/A", str("GSA1", 5, 1), "=% 증가시 단위수량 Kg 증가",
            str("GWA1", 5, 1)},
           {"=W/C비가", str("GWC", 5, 1), "=% 보다작을때S/A", str("GSA2", 5, 1), "=% 감소시 단위수량 Kg 증가",
            str("GWA2", 5, 1)}});
  s.section(QStringLiteral("2. 배합 계획"));
  QList<QStringList> rows{{"=W/C(%)", "=S/A(%)", "=W", "=C", "=S", "=G", "=AD", "=W", "=C", "=S", "=G", "=AD(g)"}};
  // The order must match the headings above: S/A and the amounts per m3 first, then the five trial
  // batch amounts beginning with M.
  const char* names[] = {"SA", "WA", "CE", "SD", "GR", "AD", "MWA", "MCE", "MSD", "MGR", "MAD"};
  for (int i = 1; i <= 6; ++i) {
    QStringList r{str(QStringLiteral("WC%1").arg(i), 5, 1)};
    // The cell is the bare variable with no STR round it, so its form on paper comes from the
    // value itself. For i = 3 the row reads WC3, SA3, WA3 and so on to MAD3.
    for (const char* n : names) r << QStringLiteral("%1%2").arg(QString::fromLatin1(n)).arg(i);
    rows << r;
  }
  s.table({0, 4400, 3800, 3800, 4200, 4200, 4400, 4800, 4800, 5200, 5200, 5400}, rows);
  s.note(QStringLiteral("1루베 재료량의 S, G는 표면수 포함, 시험배치 재료량은 표건상태 (AD는 g)"));
  s.note(QStringLiteral("본 시험은 공장에서 사용하는 골재의 최적S/A및 단위수량을 구한 것으로 W/C가 다른 공시체를 제작하여 "
                        "W/C비공식을 구하기 위한 시험이다"));
  return s.l;
}

report::Layout stipLayout() {
  Sheet s(QStringLiteral("물-시멘트비 공식 산출"));
  s.section(QStringLiteral("1. 사용 재료 (물-시멘트비 산출용 혼합 시험)"));
  s.table({0, 7000, 7000, 7000, 7000, 7000},
          {{"=구 분", "=조립율", "=흡수율", "=염화물", "=밀도", "=표면수"},
           {"=세골재", str("SSFM", 5, 2), str("SSHU", 5, 2), str("SSYM", 6, 3), str("SSBIJ", 5, 2), str("SSPY", 6, 2)},
           {"=조골재", str("GGFM", 5, 2), str("GGHU", 5, 2), str("GGYM", 6, 3), str("GGBIJ", 5, 2), str("GGPY", 6, 2)},
           {"=골재치수", str("GGGM", 4, 0), "=기준SL", str("PPSL", 5, 1), "=K강도", str("CEK", 6, 1)},
           {"=기준S/A", str("SSA", 5, 1), "=기준단위수량", str("WWA", 5, 0), "=시험일자", "DTOC(TDATE)"}});
  s.section(QStringLiteral("2. 강도 시험"));
  QList<QStringList> rows{{"=물-시멘트비(%)", "=7일 1", "=7일 2", "=7일 3", "=28일 1", "=28일 2", "=28일 3",
                           "=슬럼프", "=공기량", "=온  도"}};
  // A row without its W/C is not in use: its entries print blank.
  auto inUse = [](int j, const QString& e) { return QStringLiteral("IIF(EMPTY(WC%1), \"\", %2)").arg(j).arg(e); };
  // Rows are guarded one by one, so a W/C missing in the middle leaves a blank line and the rows
  // below keep their places.
  for (int j = 1; j <= 6; ++j) {
    QStringList r{inUse(j, str(QStringLiteral("WC%1").arg(j), 5, 1))};
    // Names are made of age, row and specimen: row 2, specimen 3 is S723 at 7 days and S823 at 28
    // days. The regression table below uses S82, the row's 28-day mean.
    for (const char* age : {"S7", "S8"})
      for (int k = 1; k <= 3; ++k)
        r << inUse(j, str(QStringLiteral("%1%2%3").arg(QString::fromLatin1(age)).arg(j).arg(k), 5, 1));
    for (const char* m : {"SL", "AR", "ON"})
      r << inUse(j, str(QStringLiteral("%1%2").arg(QString::fromLatin1(m)).arg(j), 5, 1));
    rows << r;
  }
  s.table({0, 5200, 5200, 5200, 5200, 5200, 5200, 5200, 5200, 5200}, rows);
  s.section(QStringLiteral("3. 회귀 분석"));
  // The table is built on its side: each list is one printed line, and each pass of the loop adds
  // the column of one trial row to all six. The total column follows after the loop, giving eight
  // cells.
  QList<QStringList> calc{{"=구 분", "=1", "=2", "=3", "=4", "=5", "=6", "=계"}};
  QStringList wc{"=W / C"}, x{"=C/W(X)"}, y{"=28강도(Y)"}, xx{"=X * X"}, yy{"=Y * Y"}, xy{"=X * Y"};
  for (int j = 1; j <= 6; ++j) {
    const QString cw = QStringLiteral("CW%1").arg(j), s8 = QStringLiteral("S8%1").arg(j);
    wc << inUse(j, str(QStringLiteral("WC%1").arg(j), 5, 1));
    // A row not in use takes no part: its C/W and mean show 0.
    const QString wcj = QStringLiteral("WC%1").arg(j);
    x << QStringLiteral("IIF(EMPTY(%1), STR(0, 6, 3), %2)").arg(wcj, str(cw, 6, 3));
    // Two cases are kept apart: without a W/C the mean prints as 0.0000, with a W/C but no
    // strength num() leaves it blank.
    y << QStringLiteral("IIF(EMPTY(%1), STR(0, 8, 4), %2)").arg(wcj, num(s8, 8, 4));
    xx << inUse(j, str(QStringLiteral("%1 * %1").arg(cw), 8, 4));
    yy << inUse(j, QStringLiteral("IIF(EMPTY(%1), \"\", STR(%1 * %1, 10, 2))").arg(s8));
    // Here %1 is the mean and %2 the C/W. The guard tests the mean, as a product without a
    // strength has no meaning.
    xy << inUse(j, QStringLiteral("IIF(EMPTY(%1), \"\", STR(%2 * %1, 10, 2))").arg(s8, cw));
  }
  wc << QString();
  x << str("CW", 7, 3);
  y << str("S8", 9, 4);
  xx << str("CCW2", 8, 3);
  yy << str("SS8", 10, 3);
  xy << str("CS2", 9, 3);
  calc << wc << x << y << xx << yy << xy;
  s.table({0, 6400, 6400, 6400, 6400, 6400, 6400, 7000}, calc);
  s.table({0, 5500, 5500, 5500, 5500, 5500, 5500},
          {{"=S(XX)=", num("SXX", 5, 3), "=S(XY)=", num("SXY", 4, 1), "=S(YY)=", num("SYY", 7, 1), ""},
           {"=b=", num("B", 5, 1), "=r=", num("R", 5, 3), "", "", ""}});
  // The letters and signs are literals of the expression, with the numbers put in between. B =
  // 17.2 and BBC = 5.5 print "Y= 17.2 C/W +   5.5"; a blank value leaves the rest of the text
  // standing.
  s.table({0, 30000}, {{"=회귀식", QStringLiteral("\"Y=\" + %1 + \" C/W +\" + %2").arg(num("B", 5, 1), num("BBC", 6, 1))},
                       {"=물-시멘트비 공식", QStringLiteral("\"W/C=\" + %1 + \"/(F/K+\" + %2 + \")\"")
                                                   .arg(num("A", 5, 3), num("BJ", 6, 3))}});
  return s.l;
}

// ---- WSACHK: the period's sampled truck loads, twenty rows a page ----

constexpr int kWsaInfo = 5200, kWsaCaptions = 2800, kWsaRow = 3300;

// The detail band is a single row of height kWsaRow, filled from one record at a time, while the
// period, the statistics and the captions go into the page header.
report::Layout wsachkLayout() {
  report::FrameSpec spec;
  spec.title = QStringLiteral("생산판넬 단위수량 및 S/A분석");
  spec.detailHeight = kWsaRow;
  report::FrameGeometry geo;
  report::Layout l = report::documentFrame(spec, &geo);
  // The page header grows by the period, the statistics and the column captions.
  const int top = geo.detailTop, grow = kWsaInfo + kWsaCaptions;
  // top was taken before the growth, so the new items are placed from the old edge of the header,
  // and the detail row starts at top + 8000 afterwards.
  growPageHeader(l, top, grow);
  const int left = geo.left, width = geo.right - geo.left;
  const QString factor = QStringLiteral("IIF(EMPTY(%1), \"\", STR(%1, 7, 4))");
  l.items.append(textItem(QStringLiteral("분석기간"), top + 400, left, 6000, 1600, 8.5, Align::Left, true));
  l.items.append(fieldItem("DTOC(START_DATE) + \" ~ \" + DTOC(END_DATE)", top + 400, left + 6000, 20000, 1600, 8.5));
  const QList<QPair<QString, QString>> stats{{QStringLiteral("평균강도"), str("AVR", 6, 1)},
                                             {QStringLiteral("표준편차"), str("ST_DEV", 7, 3)},
                                             {QStringLiteral("할증계수1"), factor.arg("HAL1")},
                                             {QStringLiteral("할증계수2"), factor.arg("HAL2")},
                                             {QStringLiteral("판정"), trim("ANA_PAN")}};
  // Integer division: with five statistics up to four units stay free at the right edge.
  const int sw = width / int(stats.size());
  for (int i = 0; i < stats.size(); ++i) {
    const int x = left + i * sw;
    l.items.append(textItem(stats[i].first, top + 2600, x, 5200, 1600, 8.5, Align::Left, true));
    l.items.append(fieldItem(stats[i].second, top + 2600, x + 5200, sw - 5400, 1600, 8.5));
  }
  // A width of 0 marks the column that takes what the others leave.
  struct Column {
    const char* caption;
    int width;
    QString expr;
  };
  // A row without a TDATE would print zeros for its numbers, so the guard blanks them. The two
  // text columns need none, since ALLTRIM of blank text is blank.
  auto stored = [](const QString& e) { return "IIF(EMPTY(TDATE), \"\", " + e + ")"; };
  const QList<Column> cols{{"시험일자", 9000, stored("DTOC(TDATE)")},
                           {"납 품 처", 0, trim("NAP")},
                           {"규  격", 11000, trim("TYPE")},
                           {"루베(㎥)", 6000, stored(str("M3", 6, 2))},
                           {"W/C(%)", 6000, stored(str("WC1", 5, 1))},
                           {"S/A(%)", 6000, stored(str("SA1", 5, 1))},
                           {"28일강도", 7000, stored(str("XAVE", 6, 1))}};
  // The fixed widths add up to 45000 and the second column gets the rest. Only one column may have
  // width 0, as each would be given the whole remainder.
  int fixed = 0;
  for (const Column& c : cols) fixed += c.width;
  QList<int> widths;
  for (const Column& c : cols) widths << (c.width ? c.width : width - fixed);
  Grid g{l, left, widths};
  const int capTop = top + kWsaInfo, rowTop = top + grow;
  for (int i = 0; i < cols.size(); ++i) {
    cell(l, capTop, g.x(i), g.span(i, 1), kWsaCaptions, true);
    l.items.append(textItem(QString::fromUtf8(cols[i].caption), capTop + 600, g.x(i), g.span(i, 1), 1600, 8,
                            Align::Center, true));
    cell(l, rowTop, g.x(i), g.span(i, 1), kWsaRow, false);
    // Centres the text in the row: 900 above, 1500 of text and 900 below make the row height of
    // 3300.
    l.items.append(fieldItem(cols[i].expr, rowTop + kWsaRow / 2 - 750, g.x(i) + 150, g.span(i, 1) - 300, 1500, 8,
                             Align::Center));
  }
  return l;
}

}  // namespace

// Builds each sheet anew on each call and pairs it with the path of its JSON file. After a change
// to a sheet above, the files have to be written again.
QList<NamedLayout> trialLayouts() {
  return {{QStringLiteral("print/SATEST.json"), satestLayout()},
          {QStringLiteral("print/STTEST.json"), sttestLayout()},
          {QStringLiteral("print/STIP.json"), stipLayout()},
          {QStringLiteral("print/WSACHK.json"), wsachkLayout()}};
}

}  // namespace layouts
