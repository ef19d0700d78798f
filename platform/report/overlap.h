#pragma once
// What a layout would print on top of something else: a text over another
// text, a rule struck through a text, or a row's text reaching past its row
// into the next. Texts are measured with the fonts they print in; a field's
// value is taken as wide as its item.
#include <QString>
#include <QStringList>

#include "platform/report/layout.h"

namespace report {

// One line per fault, naming the items by index and text; empty when the
// layout prints every text clear of the others.
QStringList printedOverlaps(const Layout& layout);

// The largest size, at most the item's own and in half points down to 5, at
// which a fixed text's every line fits the item's width.
double fittingPointSize(const Item& text);

}  // namespace report
