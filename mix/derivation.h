#pragma once
// The derivation display of the mix design basis sheet: from a computed mix
// the texts of the sheet's value boxes and caption lines and the result set
// its report prints. Plain text work; the screen puts them in place.
#include <QHash>
#include <QString>
#include <QVariant>

#include "mix/engine.h"

namespace mix {

struct SheetInput {
  double hc = 0, sslmp = 0;
  QString ggm;
  double ggbiju = 0;  // the sheet's coarse density (its step 9)
  double ft1 = 1.34, ft2 = 3.5, ft3 = 2.33;
  double nmm = 1;
};

struct Derivation {
  QHash<QString, QString> boxes;     // Text1 .. Text41
  QHash<QString, QString> captions;  // C1 .. C20
  QHash<QString, QVariant> results;  // kk, KKK1, CTW, P_AT1, P_AD1, BGADO, ...
  QString text(const QString& name) const { return results.value(name).toString(); }
};

// The coarse density the sheet shows: the first kind of the mix's size, else kind 1's.
double sheetDensity(const Basics& b, const QString& ggm);

Derivation derive(const MixResult& r, const Basics& b, const SheetInput& in);

// The result set's text names, as the report and the form declare them.
const QStringList& sheetResultNames();

}  // namespace mix
