#pragma once
// hsujung: the field mix correction applied to the current record of work
// area 1 with the standard mix table MDESIGN in work area 50, its results
// left in the publics that the field mix screens and reports read.
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include "plant/fieldmix/correction.h"

namespace shell {
class Runtime;
}
namespace xb {
class WorkArea;
}
namespace vars {
class Registry;
}

namespace fieldmix {

// The document's fields as the correction reads them.
Document readDocument(const xb::WorkArea& doc);
// The fields the correction writes back; `overlaps` false keeps the typed
// moisture and overlaps. Fields the table lacks are skipped.
void writeDocument(xb::WorkArea& doc, const Document& d, bool overlaps);
// The fields of a recalculation's results, written to the current row in
// one write where every value fits its field; else one by one as they come,
// so that the first that does not fit is refused after the fields before it.
void writeFields(xb::WorkArea& doc, const QList<QPair<QString, QVariant>>& fields);
// The current row of MDESIGN as a mix row.
MixRow readMixRow(const xb::WorkArea& mix);

// Runs the correction with the form `h_양식` (public) on the current record
// of area 1, `noOverlap` as 입도계산안함. Area 50 is left filtered to the
// document's series and on the mix used. The record is updated in its
// buffer, not committed. A refused run (see Result::error) changes nothing.
Result hsujung(shell::Runtime& rt, bool noOverlap);

// A field mix screen's run: 입도계산안함 set from `noOverlap`, hsujung on
// area 1 (selected again afterwards), its word on a mix without gravel and a
// refused run told to the user. False for a refused run. With `toldFor`
// (the screen's own), the word on the mix is told once for a document and
// its mix.
bool correctShown(shell::Runtime& rt, bool noOverlap, Result& out, QString* toldFor = nullptr);
// The correction's word on the mix of area 1's document (none: nothing),
// with `toldFor` once for a document and its mix.
void tellMixWord(shell::Runtime& rt, const QString& message, QString* toldFor);
// hmult, hmult1..hmult9 of the current row.
std::array<double, 10> multipliersOf(const xb::WorkArea& doc);

// The correction's results as the publics the report layouts print
// (O_Sibang, H1_Sibang, SANo ... as arrays; SUJUNG_G1, GOL31_IP_DISP,
// W1_FOM1 ... as values).
void publish(vars::Registry& g, const Result& r);

}  // namespace fieldmix
