#pragma once
// What a layout would print on top of something else: a text over another
// text, a rule struck through a text, a row's text reaching past its row
// into the next, or a text too small to read. Texts are measured with the
// fonts they print in, where the renderer puts them; a field's value at the
// widest its expression can yield from the fields it prints (each field's
// extremes()), and a value nothing bounds as wide as its item.
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/report/layout.h"
#include "platform/xbase/store.h"

namespace report {

// One line per fault, naming the items by index and text; empty when the
// layout prints every text clear of the others.
// `fields`: the definitions of the rows the layout prints; a name that is
// none of them is a public variable.
QStringList printedOverlaps(const Layout& layout, const QList<xb::Field>& fields = {});

// The largest size, at most the item's own and in half points down to 6, at
// which a fixed text's every line fits the item's width; 6 when none fits
// (the text is then to be wrapped or its cell widened, never made smaller).
double fittingPointSize(const Item& text);

}  // namespace report
