#pragma once
// The invoice entry of the test forms ("송장입력"): `출하현황` lets the user
// choose a shipment of the shipping database, `data_입력` with 0 enters it
// into the form's current document.
#include <functional>

class QWidget;

namespace xb {
class WorkArea;
}

namespace shell {

class Runtime;

// The invoices of this corporation (area 70, `song`, fetched again) in a
// read-only list; the invoice the user closes it on stays current there, the
// area at its end when none was chosen. Without the shipping view the user is told.
void 출하현황(Runtime& rt, QWidget* form);

// Mode 0: the invoice current in area 70 into the current document of area 1,
// the fields the document has: shipping date `tdate` (date), firm `saho`
// (saho), site `nap` (hyun), series `msx` (msx), mix code `sno` (bcode) and
// designation `type` (bhap); committed and shown. No invoice: nothing is
// entered and the user is told. Other modes enter nothing.
void data_입력(Runtime& rt, QWidget* form, int mode);

// The list window of 출하현황, replaced by tests: it gets area 70 on its first
// invoice and leaves current the one chosen (or the area at its end).
using InvoicePicker = std::function<void(xb::WorkArea& invoices)>;
void setInvoicePicker(InvoicePicker pick);

}  // namespace shell
