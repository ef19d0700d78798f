// The cylinder registers GCRE (the shipping register's period) and GCRE2
// (a document of the laboratory's own register): twenty ruled lines a page,
// one a cylinder row, blank rows printing as empty lines.
#include "platform/report/layout_parts.h"
#include "lab/concrete/layouts.h"

namespace layouts {

namespace {

using report::Align;
using report::fieldItem;
using report::textItem;

// The caption row spans 28500 to 31500 and the value row starts right below it, so moving
// kHeaderTop or kCaptionRow shifts both.
constexpr int kHeaderTop = 28500, kCaptionRow = 3000, kRow = 3500;

// One printed column; list order is print order from left to right. The caption is read as UTF-8
// and may hold a line break.
struct Column {
  const char* caption;
  int width;  // 0: the rest of the line
  QString expr;
};

// A value of a filled row; blank rows (no number) print nothing.
QString filled(const QString& expr) { return QStringLiteral("IIF(EMPTY(DOCUNO), \"\", %1)").arg(expr); }
// An empty date prints nothing (DTOC gives ". ." for it).
QString date(const char* f) { return QStringLiteral("IIF(EMPTY(%1), \"\", DTOC(%1))").arg(QString::fromLatin1(f)); }
// A strength of zero or less prints as nothing, which also keeps unfilled rows empty; 18.5 prints
// with one decimal in five places.
QString strength(const char* f) { return QStringLiteral("IIF(%1 > 0, STR(%1, 5, 1), \"\")").arg(QString::fromLatin1(f)); }

// Captions stay at size 7 whatever pt is; pt sets the size of the values only.
report::Layout sheet(const QString& title, const QList<Column>& cols, double pt) {
  report::FrameGeometry geo;
  // This call must come before the widths are worked out, since the left and right edges are read
  // from geo after it.
  report::Layout l = rowFrame(title, kRow, QStringLiteral("ALLTRIM(DOCUNO)"), kHeaderTop, kCaptionRow, geo);
  const int left = geo.left, width = geo.right - geo.left;
  int fixed = 0;
  for (const Column& c : cols) fixed += c.width;
  QList<int> widths;
  // A zero width takes what the fixed columns leave. Only one column may have it: two would each
  // get the whole remainder and run past the right edge.
  for (const Column& c : cols) widths << (c.width ? c.width : width - fixed);
  Grid g{l, left, widths};
  for (int i = 0; i < cols.size(); ++i) {
    cell(l, kHeaderTop, g.x(i), g.span(i, 1), kCaptionRow, true);
    l.items.append(textItem(QString::fromUtf8(cols[i].caption), kHeaderTop + 150, g.x(i), g.span(i, 1),
                            kCaptionRow - 300, 7, Align::Center, true));
  }
  const int rowTop = kHeaderTop + kCaptionRow;
  for (int i = 0; i < cols.size(); ++i) {
    cell(l, rowTop, g.x(i), g.span(i, 1), kRow, false);
    // The 1600-high field is centred on the row: 31500 + 1750 - 800 puts its top at 32450 and its
    // bottom at 34050, around the middle at 33250. The 100 on either side keeps the text off the
    // cell's edges.
    l.items.append(fieldItem(cols[i].expr, rowTop + kRow / 2 - 800, g.x(i) + 100, g.span(i, 1) - 200, 1600, pt,
                             Align::Center));
  }
  return l;
}

// The count depends on DOCUNO being filled, not on the GONGNO printed in the first column.
report::Layout localRegister() {
  return sheet(QStringLiteral("공 시 체  관 리 대 장"),
               {
                   {"공시체번호", 8000, "ALLTRIM(GONGNO)"},
                   {"제 작 일", 7000, date("CDATE")},
                   {"7일\n시험일", 7000, date("DAY7")},
                   {"28일\n시험일", 7000, date("DAY28")},
                   {"규  격", 8000, "ALLTRIM(TYPE)"},
                   {"수량\n(개)", 3500, filled("STR(NUMBER, 3)")},
                   {"로트크기\n(㎥)", 5000, "ALLTRIM(LOT)"},
                   {"현 장 명", 0, "ALLTRIM(NAP)"},
                   {"채 취 자", 6000, "ALLTRIM(CMAN)"},
               },
               7.5);
}

// The fixed columns add up to 59100 here against 51500 in localRegister, so widening one narrows
// the site name column by as much.
report::Layout shippingRegister() {
  return sheet(QStringLiteral("공 시 체  관 리 대 장"),
               {
                   {"공시체번호", 6500, "ALLTRIM(DOCUNO)"},
                   {"제 작 일", 5600, date("CDATE")},
                   {"7일\n시험일", 5600, date("CDAT7")},
                   {"28일\n시험일", 5600, date("CDATE28")},
                   {"규  격", 7000, "ALLTRIM(TYPE)"},
                   {"수량", 2500, filled("STR(SINUM, 3)")},
                   {"로트\n(㎥)", 3800, "ALLTRIM(LOT)"},
                   {"현 장 명", 0, "ALLTRIM(SAHO)"},
                   {"채취자", 4500, "ALLTRIM(CMAN)"},
                   {"7일\n강도1", 3000, strength("STR71")},
                   {"7일\n강도2", 3000, strength("STR72")},
                   {"7일\n강도3", 3000, strength("STR73")},
                   {"28일\n강도1", 3000, strength("STR281")},
                   {"28일\n강도2", 3000, strength("STR282")},
                   {"28일\n강도3", 3000, strength("STR283")},
               },
               6.5);
}

}  // namespace

QList<NamedLayout> registerLayouts() {
  return {{QStringLiteral("print/GCRE2.json"), localRegister()}, {QStringLiteral("print/GCRE.json"), shippingRegister()}};
}

}  // namespace layouts
