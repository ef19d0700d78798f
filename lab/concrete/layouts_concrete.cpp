// The strength certificates STREP, STREP2 and KANGDO (seven sample rows a
// page under the conditions of the document's first row) and the
// compressive strength result sheet CPKT.
#include "platform/report/layout_parts.h"
#include "lab/concrete/layouts.h"

namespace layouts {

namespace {

using report::Align;
using report::boxItem;
using report::fieldItem;
using report::textItem;

// Heights of the certificate's parts, all in the page header under the
// frame's: the conditions of the document's first row (on its first page
// only) and under them the column captions (every page), then the sample
// rows. A page holds seven rows whether it shows the conditions or not.
constexpr int kHeaderTop = 28500, kCaptionRow = 3000, kConditions = 9000, kRow = 9200;

// One printed column. The caption's \n breaks it over two lines, expr is a report expression
// worked out for each row at print time, and width 0 marks the column that takes what the others
// leave.
struct Column {
  const char* caption;
  int width;
  QString expr;
};

// A strength of the row; blank rows print nothing.
QString strength(const char* f) { return QStringLiteral("IIF(%1 > 0, STR(%1, 5, 1), \"\")").arg(QString::fromLatin1(f)); }
// The mean over the strengths entered, one decimal.
QString mean(const char* a, const char* b, const char* c) {
  // Counts the strengths above zero, so that a specimen not yet entered does not pull the mean
  // down.
  const QString n = QStringLiteral("IIF(%1 > 0, 1, 0) + IIF(%2 > 0, 1, 0) + IIF(%3 > 0, 1, 0)").arg(a, b, c);
  // With 24.0, 0 and 26.0 the sum is 50.0 and the count 2, which prints 25.0. A positive sum means
  // at least one strength is above zero, so the printed branch does not divide by zero.
  return QStringLiteral("IIF(%1 + %2 + %3 > 0, STR((%1 + %2 + %3) / (%4), 5, 1), \"\")").arg(a, b, c, n);
}

// Builds one certificate on the shared frame in a fixed order: make the frame, shift its items,
// then add the conditions, the captions and the row. The title is the only difference between the
// prints made with it.
report::Layout certificate(const QString& title) {
  report::FrameSpec spec;
  spec.title = title;
  spec.detailHeight = kRow;
  report::FrameGeometry geo;
  // documentFrame also fills geo, so the left and right edges can be read only after this call.
  report::Layout l = report::documentFrame(spec, &geo);
  // Room for the conditions and the column captions in the page header:
  // what followed the header moves down.
  const int shift = kConditions + kCaptionRow;
  // Runs before anything is added to l. The items added below already use final positions and
  // would otherwise be moved a second time.
  for (report::Item& it : l.items) {
    // A band changes in height, not in position, and only the page header grows. The continue
    // keeps the move below from touching bands.
    if (it.objtype == report::objtype::Band) {
      if (it.objcode == report::band::PageHeader) it.height += shift;
      continue;
    }
    // The shift is 9000 + 3000 = 12000, so an item at 28500 lands at 40500, which is also where
    // rowTop puts the sample row.
    if (it.vpos >= kHeaderTop) it.vpos += shift;
  }

  const int left = geo.left, width = geo.right - geo.left;
  // Columns stand from left to right in list order. The numbers print through an EMPTY(DOCUNO) or
  // a greater-than-zero test, because a blank filler row would otherwise show zeros.
  const QList<Column> cols{
      {"시료번호", 0, "ALLTRIM(GONGNO)"},
      {"슬럼프\n(mm)", 4800, "IIF(EMPTY(DOCUNO), \"\", STR(SL, 3))"},
      {"공기량\n(%)", 4800, "IIF(EMPTY(DOCUNO), \"\", STR(AIR, 4, 1))"},
      {"염화물\n(kg/㎥)", 6000, "IIF(EMPTY(DOCUNO), \"\", STR(YUM, 6, 4))"},
      {"7일\n강도1", 4500, strength("S71")},
      {"7일\n강도2", 4500, strength("S72")},
      {"7일\n강도3", 4500, strength("S73")},
      {"28일\n강도1", 4500, strength("S21")},
      {"28일\n강도2", 4500, strength("S22")},
      {"28일\n강도3", 4500, strength("S23")},
      {"7일\n평균", 5500, mean("S71", "S72", "S73")},
      {"28일\n평균", 5500, mean("S21", "S22", "S23")},
      {"판  정", 6000, "ALLTRIM(PPA)"},
  };
  // The fixed widths add up to 59600 and the sample number column gets the rest. Only one column
  // may have width 0, as two would each take the whole remainder and run past the right edge.
  int fixed = 0;
  for (const Column& c : cols) fixed += c.width;
  QList<int> widths;
  for (const Column& c : cols) widths << (c.width ? c.width : width - fixed);
  Grid g{l, left, widths};

  // The conditions of the first row, on the document's first page.
  const QString firstPage = QStringLiteral("_PAGENO = 1");
  // One condition: its caption and the expression printed beside it.
  struct Pair {
    const char* caption;
    QString expr;
    int span = 1;  // thirds of the width: the names take two
  };
  // Each inner list is one line, and its spans may add up to at most 3. The last line uses two
  // thirds and leaves the right one empty.
  const QList<QList<Pair>> lines{
      {{"납 품 처", "ALLTRIM(NAP)", 2}, {"출하 일자", "DTOC(TDATE)"}},
      {{"혼화제종류", "ALLTRIM(AD)", 2}, {"배 합 명", "ALLTRIM(TYPE)"}},
      {{"압축강도(28일)", "ALLTRIM(STR(GI_K, 5, 1)) + \" MPa 이상\""},
       {"슬 럼 프", "ALLTRIM(STR(GI_SL, 3)) + \" ± \" + ALLTRIM(STR(GI_SL1, 2)) + \" mm 이내\""},
       {"공 기 량", "ALLTRIM(STR(GI_A, 3, 1)) + \" ± \" + ALLTRIM(STR(GI_A1, 3, 1)) + \" % 이내\""}},
      {{"염화물 함유량", "ALLTRIM(STR(GI_Y, 8, 6)) + \" kg/㎥ 이하\""}, {"발급 일자", "DTOC(BDATE)"}},
  };
  // Four lines share 9000 - 600, which gives 2100 each. The first starts at 28800 and the last
  // ends at 37200, 300 above the column captions. Another line makes all of them lower instead of
  // growing the block.
  const int condTop = kHeaderTop, lineH = (kConditions - 600) / int(lines.size()), pairW = width / 3, capW = 8200;
  for (int r = 0; r < lines.size(); ++r) {
    const int y = condTop + 300 + r * lineH;
    int x = left;
    for (const Pair& p : lines[r]) {
      const int w = p.span * pairW;
      report::Item caption = textItem(QString::fromUtf8(p.caption), y + 200, x, capW, lineH - 400, 8, Align::Left, true);
      report::Item value = fieldItem(p.expr, y + 200, x + capW, w - capW - 200, lineH - 400, 8.5);
      // Both items need the condition, or the captions would stay on later pages without their
      // values. Only the printing is suppressed: the space remains, which keeps the column
      // captions at one height on every page.
      caption.printWhen = value.printWhen = firstPage;
      l.items << caption << value;
      x += w;
    }
  }

  // Column captions right above the rows, on every page.
  const int capTop = kHeaderTop + kConditions;
  for (int i = 0; i < cols.size(); ++i) {
    cell(l, capTop, g.x(i), g.span(i, 1), kCaptionRow, true);
    l.items.append(textItem(QString::fromUtf8(cols[i].caption), capTop + 150, g.x(i), g.span(i, 1), kCaptionRow - 300,
                            7.5, Align::Center, true));
  }

  // One sample row: every cell ruled, so that blank rows show as rows.
  const int rowTop = capTop + kCaptionRow;
  // The cell has no print condition while the expressions come out empty for a blank row, so the
  // ruling remains. The text box of 1600 is centred in the row: 3800 above it and 3800 below.
  for (int i = 0; i < cols.size(); ++i) {
    cell(l, rowTop, g.x(i), g.span(i, 1), kRow, false);
    report::Item f = fieldItem(cols[i].expr, rowTop + kRow / 2 - 800, g.x(i) + 150, g.span(i, 1) - 300, 1600, 8.5,
                               Align::Center);
    l.items.append(f);
  }
  return l;
}

// Lays the whole sheet out in a single tall detail band. y is the running top: each block draws at
// y and then moves it down, so the order of the blocks here is their order on paper.
report::Layout resultSheet() {
  report::FrameSpec spec;
  spec.title = QStringLiteral("콘크리트 압축강도 시험 성과표");
  spec.detailHeight = 73000;
  report::FrameGeometry geo;
  report::Layout l = report::documentFrame(spec, &geo);
  const int left = geo.left, width = geo.right - geo.left, h = 2200;
  int y = geo.detailTop + 600;

  // Who, what, when.
  struct Pair {
    const char* caption;
    QString expr;
  };
  const QList<QPair<Pair, Pair>> header{
      {{"납  품  처", "ALLTRIM(NAP)"}, {"배  합  명", "ALLTRIM(TYPE)"}},
      {{"로트  번호", "ALLTRIM(TNO)"}, {"시  험  자", "ALLTRIM(MAN)"}},
      {{"시험  일자", "DTOC(TDATE)"}, {"슬럼프규격", "ALLTRIM(STR(SUL, 3)) + \" mm\""}},
      {{"공시체 규격", "\"φ \" + ALLTRIM(STR(GGUY1, 4, 1)) + \" × \" + ALLTRIM(STR(GGUY2, 4, 1)) + \" cm\""},
       {"콘크리트온도", "ALLTRIM(STR(TEM, 4, 1)) + \" ℃\""}},
      {{"수온  대기", "ALLTRIM(STR(GTEM, 4, 1)) + \" ℃\""}, {"양생표준", "ALLTRIM(STR(STEM, 4, 1)) + \" ℃\""}},
  };
  // A caption and its value fill half the width, so the two pairs of a row fill it all.
  const int capW = 9000, valW = width / 2 - capW;
  for (const auto& r : header) {
    int x = left;
    for (const Pair& p : {r.first, r.second}) {
      cell(l, y, x, capW, h, true);
      l.items.append(textItem(QString::fromUtf8(p.caption), y + 400, x, capW, h - 600, 9, Align::Center, true));
      cell(l, y, x + capW, valW, h, false);
      l.items.append(fieldItem(p.expr, y + 400, x + capW + 400, valW - 600, h - 600, 9));
      x += capW + valW;
    }
    y += h;
  }
  y += 1200;

  // The dates of the ages.
  y = heading(l, y, left, QStringLiteral("1. 재령"));
  // The second member is a prefix of three field names, for year, month and day: CAL stands for
  // CAL1, CAL2 and CAL3.
  const QList<QPair<const char*, const char*>> dates{{"채취 일자", "CAL"}, {"7일 시험일", "CBL"}, {"28일 시험일", "CCL"}};
  const int dateW = width / 3;
  for (int i = 0; i < dates.size(); ++i) {
    const int x = left + i * dateW;
    cell(l, y, x, 8000, h, true);
    l.items.append(textItem(QString::fromUtf8(dates[i].first), y + 400, x, 8000, h - 600, 9, Align::Center, true));
    cell(l, y, x + 8000, dateW - 8000, h, false);
    const QString p = QString::fromLatin1(dates[i].second);
    // The parts are joined with + and no STR, so the three fields have to hold text.
    l.items.append(fieldItem(p + "1 + \"년 \" + " + p + "2 + \"월 \" + " + p + "3 + \"일\"", y + 400, x + 8400,
                             dateW - 8800, h - 600, 9, Align::Center));
  }
  y += h + 1500;

  // The specimens.
  y = heading(l, y, left, QStringLiteral("2. 압축강도"));
  // Fixed widths, 70077 in all. Unlike the certificate's columns they do not follow the frame's
  // width.
  Grid g{l, left, {7000, 7000, 12000, 14000, 14000, 16077}};
  const QStringList caps{"재  령", "구  분", "공기량 (%)", "염화 물량 (kg/㎥)", "하 중 (N)", "강도(MPa)"};
  for (int i = 0; i < caps.size(); ++i) {
    cell(l, y, g.x(i), g.span(i, 1), h, true);
    l.items.append(textItem(caps[i], y + 400, g.x(i), g.span(i, 1), h - 600, 9, Align::Center, true));
  }
  y += h;
  // Each age takes four rows: three specimens and their mean.
  for (int age = 0; age < 2; ++age) {
    const int top = y;
    for (int k = 1; k <= 3; ++k) {
      // Specimens are numbered through both ages. The second one at 28 days has age 1 and k 2, so
      // n is 5: it reads K5, B5, H5 and KF5 but is labelled X2.
      const int n = age * 3 + k;
      const QString s = QString::number(n);
      const QList<QString> exprs{"\"X" + QString::number(k) + "\"", "ALLTRIM(K" + s + ")", "STR(B" + s + ", 7, 5)",
                                 "STR(H" + s + ", 8)", "STR(KF" + s + ", 5, 1)"};
      // The expressions are in column order starting at column 1, as column 0 belongs to the age.
      for (int c = 0; c < exprs.size(); ++c) {
        cell(l, y, g.x(c + 1), g.span(c + 1, 1), h, false);
        l.items.append(fieldItem(exprs[c], y + 400, g.x(c + 1) + 300, g.span(c + 1, 1) - 600, h - 600, 9, Align::Center));
      }
      y += h;
    }
    // The means of the age.
    const QString a = age == 0 ? QStringLiteral("1") : QStringLiteral("2");
    // The means have their own suffixes: 8 for 7 days and 9 for 28 days in the K and H fields, but
    // 1 and 2 in AVE.
    const QString hk = age == 0 ? QStringLiteral("8") : QStringLiteral("9");
    cell(l, y, g.x(1), g.span(1, 1), h, true);
    l.items.append(textItem(QStringLiteral("평  균"), y + 400, g.x(1), g.span(1, 1), h - 600, 9, Align::Center, true));
    // Pairs a column index with its expression. Column 3 has no mean, so its cell is ruled but
    // stays empty.
    const QList<QPair<int, QString>> means{{2, "ALLTRIM(K" + hk + ")"}, {4, "ALLTRIM(H" + hk + ")"},
                                           {5, "ALLTRIM(STR(AVE" + a + ", 3))"}};
    cell(l, y, g.x(2), g.span(2, 1), h, false);
    cell(l, y, g.x(3), g.span(3, 1), h, false);
    cell(l, y, g.x(4), g.span(4, 1), h, false);
    cell(l, y, g.x(5), g.span(5, 1), h, false);
    for (const auto& [c, e] : means)
      l.items.append(fieldItem(e, y + 400, g.x(c) + 300, g.span(c, 1) - 600, h - 600, 9, Align::Center));
    y += h;
    // Drawn last because its height is known only now: four rows of 2200 make 8800 from the saved
    // top.
    cell(l, top, g.x(0), g.span(0, 1), y - top, true);
    l.items.append(textItem(age == 0 ? QStringLiteral("7 일") : QStringLiteral("28일"), top + (y - top) / 2 - 700,
                            g.x(0), g.span(0, 1), 1400, 9, Align::Center, true));
  }
  // Encloses the table from its caption row down: one caption row and two ages of four rows make
  // 9h. Both the offset and the height depend on that count.
  l.items.append(boxItem(y - 8 * h - h, left, g.width(), 9 * h, kRule));
  y += 1000;
  l.items.append(textItem(QStringLiteral("강도 = 최대하중(N) ÷ 단면적(㎟),  평균은 하중을 입력한 공시체의 평균"), y, left, width,
                          1600, 8));
  return l;
}

}  // namespace

// STREP and STREP2 get the same layout under two file names. The names printed by certificate()
// have to exist for all three certificate forms, which layouts_concrete_test.cpp checks.
QList<NamedLayout> concreteLayouts() {
  return {
      {QStringLiteral("print/STREP.json"), certificate(QStringLiteral("압 축 강 도  시 험  성 적 서"))},
      {QStringLiteral("print/STREP2.json"), certificate(QStringLiteral("압 축 강 도  시 험  성 적 서"))},
      {QStringLiteral("print/KANGDO.json"), certificate(QStringLiteral("휨 강 도  시 험  성 적 서"))},
      {QStringLiteral("print/CPKT.json"), resultSheet()},
  };
}

}  // namespace layouts
