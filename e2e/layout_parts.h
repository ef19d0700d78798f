#pragma once
// The pieces every certificate layout is built from: ruled and shaded cells,
// headings, the chart box, the test-record header block and a field's figure
// as wide as its field. The families' layout builders share them.
#include <QList>
#include <QString>

#include "platform/report/frame.h"
#include "platform/report/layout.h"
#include "platform/xbase/store.h"

namespace e2e {

inline constexpr int kThin = 70, kRule = 160;
extern const QString kShade;

struct Grid {
  report::Layout& l;
  int left;
  QList<int> widths;
  int x(int col) const {
    int v = left;
    for (int i = 0; i < col; ++i) v += widths[i];
    return v;
  }
  int span(int col, int n) const { return x(col + n) - x(col); }
  int width() const { return x(int(widths.size())) - left; }
};


// One ruled cell, shaded for captions.
void cell(report::Layout& l, int top, int x, int w, int h, bool shade);
// A bold heading line; returns the top of what follows.
int heading(report::Layout& l, int y, int x, const QString& text);
// A ruled box holding the chart object of `expr` (the field or public `gen1`).
void chart(report::Layout& l, int top, int x, int w, int h, const QString& expr = QStringLiteral("gen1"));
// Who, what, when of a test record (supplier, kind, place, plant, lot, dates,
// people). The coarse forms print the kind `agg` untrimmed. Returns the top
// of what follows.
int testHeader(report::Layout& l, int y, int left, int width, bool coarse);
// STR(name, width, decimals) of a field of `fields`; an unknown name throws.
QString figure(const QList<xb::Field>& fields, const QString& name);

}  // namespace e2e
