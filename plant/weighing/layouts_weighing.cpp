// The batch weighing records: DONG prints five batch rows a page (per
// material its set value, weighed mass and verdict, the row's verdict and,
// on a document's last row, the document's), WCON two (set value, weighed
// mass, error, note, upper limit and verdict per material, the totals and
// the mixing time). Both under the document frame's header and approval boxes.
#include "platform/report/layout_parts.h"
#include "plant/weighing/layouts.h"
#include "platform/report/render.h"

namespace layouts {

namespace {

using report::Align;
using report::fieldItem;
using report::Item;
using report::textItem;

constexpr int kHeaderTop = 28500, kInfo = 2400, kCaption = 2600;
// A page holds the form's rows and no more: DONG 5, WCON 2.
constexpr int kDongRows = 5, kWconRows = 2;

QString blankRow(const QString& expr) { return QStringLiteral("IIF(EMPTY(DOCUNO), \"\", %1)").arg(expr); }
QString trimmed(const QString& f) { return blankRow(QStringLiteral("ALLTRIM(%1)").arg(f)); }
QString number(const QString& f, int w, int d = 0) {
  return blankRow(QStringLiteral("ALLTRIM(STR(%1, %2, %3))").arg(f).arg(w).arg(d));
}

// A material column: caption, and per line an expression (empty: nothing).
struct Material {
  QString caption, label;  // label: first line of the cell (the admixture slots)
  QStringList lines;
};

// The weighed masses of DONG by material, with the set value and verdict fields.
QList<Material> dongMaterials() {
  struct M {
    const char* caption;
    int k;
    const char* weighed;
    int w, d;
  } ms[] = {{"G1", 1, "GO1", 4, 0},  {"G2", 2, "GO2", 4, 0},  {"G3", 3, "GO3", 4, 0},  {"G4", 4, "GO4", 4, 0},
            {"S1", 5, "SA1", 4, 0},  {"S2", 6, "SA2", 4, 0},  {"S3", 7, "SA3", 4, 0},  {"C1", 8, "CE1", 6, 1},
            {"C2", 9, "CE2", 6, 1},  {"C3", 10, "CE3", 6, 1}, {"C4", 23, "CE4", 6, 1}, {"W1", 11, "WA1", 6, 1},
            {"W2", 12, "WA2", 6, 1}};
  QList<Material> out;
  for (const M& m : ms)
    out << Material{QString::fromLatin1(m.caption), {},
                    {trimmed(QStringLiteral("SU%1").arg(m.k)), number(QString::fromLatin1(m.weighed), m.w, m.d),
                     trimmed(QStringLiteral("PA%1").arg(m.k))}};
  for (int j = 1; j <= 4; ++j) {
    const QString s = QString::number(j);
    out << Material{QStringLiteral("혼화") + s,
                    QStringLiteral("IIF(EMPTY(ALLTRIM(AD_CHK%1)), \"\", \"AD\" + ALLTRIM(AD_CHK%1))").arg(s),
                    {trimmed("P_SU" + s), QStringLiteral("IIF(EMPTY(ALLTRIM(AD_CHK%1)), \"\", ALLTRIM(STR(P_GE%1, 6, 2)))").arg(s),
                     trimmed("P_PA" + s)}};
  }
  return out;
}

QList<Material> wconMaterials() {
  struct M {
    const char* caption;
    int k;
    const char* weighed;
  } ms[] = {{"G1", 1, "G1"},  {"G2", 2, "G2"}, {"G3", 3, "G3"},  {"G4", 4, "G4"},  {"S1", 5, "S"},
            {"S2", 6, "S2"},  {"S3", 7, "S3"}, {"C1", 8, "C"},   {"C2", 9, "FLY"}, {"C3", 10, "C3"},
            {"C4", 23, "C4"}, {"W1", 11, "W1"}, {"W2", 12, "W2"}};
  QList<Material> out;
  for (const M& m : ms) {
    const QString k = QString::number(m.k);
    out << Material{QString::fromLatin1(m.caption), {},
                    {trimmed("SS" + k), number(QString::fromLatin1(m.weighed), 7, 1), number("EE" + k, 5),
                     trimmed("O" + k), number("GI" + k, 5, 1), trimmed("PAN" + k)}};
  }
  for (int j = 1; j <= 4; ++j) {
    const QString s = QString::number(j);
    const QString used = QStringLiteral("EMPTY(ALLTRIM(AD_CHK%1))").arg(s);
    auto slotNumber = [&](const QString& f, int w, int d) {
      return QStringLiteral("IIF(%1, \"\", ALLTRIM(STR(%2, %3, %4)))").arg(used, f).arg(w).arg(d);
    };
    out << Material{QStringLiteral("혼화") + s,
                    QStringLiteral("IIF(%1, \"\", \"AD\" + ALLTRIM(AD_CHK%2))").arg(used, s),
                    {trimmed("P_SS" + s), slotNumber("P_GE" + s, 7, 2), slotNumber("P_EE" + s, 5, 0), trimmed("P_O" + s),
                     slotNumber("P_GI" + s, 5, 1), trimmed("P_PAN" + s)}};
  }
  return out;
}

struct Column {
  const char* caption;
  int width;  // 0: a share of what the fixed columns leave
  QString expr;
};

// A page of batch rows: the document's particulars and the column captions
// on every page, then one ruled row per batch: `lead` columns, the line
// captions, a column per material with its lines, `tail` columns, and
// `footer` (caption, expression) cells under the materials. Seventeen
// materials take a landscape page, where every figure has room on its line.
report::Layout batchRows(const QString& title, int rowsPerPage, const QList<Column>& lead,
                         const QStringList& lineCaptions, const QList<Material>& materials, const QList<Column>& tail,
                         const QList<std::pair<const char*, QString>>& footer) {
  const int extra = kInfo + kCaption;
  report::FrameGeometry geo;
  const auto frame = [&](int rowH) {
    report::Layout f = rowFrame(title, rowH, QStringLiteral("ALLTRIM(DOCUNO)"), kHeaderTop, extra, geo);
    toLandscape(f, geo);
    return f;
  };
  const report::Layout probe = frame(0);
  const int header = probe.items[probe.bandIndex(report::band::PageHeader)].height;
  const int pageFooter = probe.items[probe.bandIndex(report::band::PageFooter)].height;
  const int rowH = (report::paperOf(probe).height - header - pageFooter) / rowsPerPage - 100;
  report::Layout l = frame(rowH);
  const int lines = int(lineCaptions.size()) + 1 + (footer.isEmpty() ? 0 : 2);  // the label line first
  const int kLine = (rowH - 800) / lines;
  const int footH = footer.isEmpty() ? 0 : 2 * kLine + 400;
  const int left = geo.left, width = geo.right - geo.left;

  // The document's particulars, from the page's first row.
  const QList<std::pair<const char*, QString>> info{{"현장명", "ALLTRIM(NAP)"},
                                                     {"시험일자", "IIF(EMPTY(TDATE), \"\", DTOC(TDATE))"},
                                                     {"시험자", "ALLTRIM(MAN)"},
                                                     {"확인자", "ALLTRIM(HMAN)"}};
  const int infoW = width / int(info.size());
  for (int i = 0; i < info.size(); ++i) {
    const int x = left + i * infoW;
    l.items.append(textItem(QString::fromUtf8(info[i].first), kHeaderTop + 300, x, 4200, kInfo - 600, 8, Align::Left, true));
    l.items.append(fieldItem(info[i].second, kHeaderTop + 300, x + 4300, infoW - 4500, kInfo - 600, 8));
  }

  QList<Column> cols = lead;
  cols << Column{"구분", 2600, {}};
  cols.insert(cols.size(), materials.size(), Column{nullptr, 0, {}});
  cols += tail;
  int fixed = 0, open = 0;
  for (const Column& c : cols) c.width ? fixed += c.width : ++open;
  QList<int> widths;
  for (const Column& c : cols) widths << (c.width ? c.width : (width - fixed) / std::max(open, 1));
  Grid g{l, left, widths};
  const int capTop = kHeaderTop + kInfo;
  for (int i = 0; i < cols.size(); ++i) {
    const int mi = i - int(lead.size()) - 1;
    const QString caption = cols[i].caption ? QString::fromUtf8(cols[i].caption) : materials[mi].caption;
    cell(l, capTop, g.x(i), g.span(i, 1), kCaption, true);
    l.items.append(textItem(caption, capTop + 150, g.x(i), g.span(i, 1), kCaption - 300, 6, Align::Center, true));
  }

  // The batch row.
  const int top = kHeaderTop + extra, cellH = rowH - footH;
  for (int i = 0; i < cols.size(); ++i) {
    cell(l, top, g.x(i), g.span(i, 1), cellH, false);
    const int mi = i - int(lead.size()) - 1;
    // Figures stand clear of the rules, so that neighbours do not read as one.
    const int x = g.x(i) + 150, w = g.span(i, 1) - 300;
    if (i < lead.size() || i >= lead.size() + 1 + materials.size()) {
      l.items.append(fieldItem(cols[i].expr, top + cellH / 2 - 700, g.x(i) + 60, g.span(i, 1) - 120, 1400, 6.5,
                               Align::Center));
    } else if (mi < 0) {
      for (int n = 0; n < lineCaptions.size(); ++n)
        l.items.append(fieldItem(blankRow("\"" + lineCaptions[n] + "\""), top + 300 + (n + 1) * kLine, x, w, kLine - 100,
                                 6.5, Align::Center));
    } else {
      const Material& m = materials[mi];
      if (!m.label.isEmpty()) l.items.append(fieldItem(m.label, top + 300, x, w, kLine - 100, 6.5, Align::Center));
      for (int n = 0; n < m.lines.size(); ++n)
        l.items.append(fieldItem(m.lines[n], top + 300 + (n + 1) * kLine, x, w, kLine - 100, 6.5, Align::Right));
    }
  }
  if (!footer.isEmpty()) {
    const int fy = top + cellH, fw = width / int(footer.size());
    for (int i = 0; i < footer.size(); ++i) {
      const int x = left + i * fw;
      cell(l, fy, x, fw, footH, false);
      Item caption = fieldItem(blankRow("\"" + QString::fromUtf8(footer[i].first) + "\""), fy + 300, x + 100, fw - 200,
                               kLine, 6.5, Align::Left);
      caption.bold = true;
      l.items.append(caption);
      l.items.append(fieldItem(footer[i].second, fy + 300 + kLine, x + 100, fw - 200, kLine, 6.5, Align::Left));
    }
  }
  return l;
}

report::Layout dong() {
  return batchRows(QStringLiteral("동 하 중  검 사 성 적 서"), kDongRows,
                   {{"No", 1400, number("CNTNUM", 3)},
                    {"혼합\n시각", 2600, trimmed("TI")},
                    {"용량\n(㎥)", 2400, number("M3", 4, 2)},
                    {"규격", 6000, trimmed("TYPE")},
                    {"차량", 3800, trimmed("CNO")},
                    {"B.No", 2400, number("USE_CHK", 3)}},
                   {QStringLiteral("설정"), QStringLiteral("계량"), QStringLiteral("판정")}, dongMaterials(),
                   {{"판정", 2800, trimmed("S_PA")}, {"종합\n판정", 2800, trimmed("J_PA")}}, {});
}

report::Layout wcon() {
  return batchRows(QStringLiteral("재료계량 공정관리 보고서"), kWconRows,
                   {{"혼합\n시각", 2600, trimmed("TI")},
                    {"용량\n(㎥)", 2600, number("M3", 4, 2)},
                    {"규격", 6000, trimmed("TYPE")}},
                   {QStringLiteral("설정"), QStringLiteral("계량"), QStringLiteral("오차%"), QStringLiteral("보정"),
                    QStringLiteral("상한"), QStringLiteral("판정")},
                   wconMaterials(), {{"종합\n판정", 3000, trimmed("TPA")}},
                   {{"혼합질량(kg)", number("DWI", 8, 1)},
                    {"계량합계(kg)", number("GIUT", 8, 1)},
                    {"합계오차(%)", number("ERR", 6, 1)},
                    {"혼합시간(기준)", blankRow("ALLTRIM(STR(T, 4)) + \" (\" + ALLTRIM(STR(UT, 4)) + \"~\" + "
                                                "ALLTRIM(STR(JT, 4)) + \")\"")},
                    {"혼합시간 판정", trimmed("JOPA")}});
}

}  // namespace

QList<NamedLayout> weighingLayouts() {
  return {
      {QStringLiteral("print/DONG.json"), dong()},
      {QStringLiteral("print/WCON.json"), wcon()},
  };
}

}  // namespace layouts
