#pragma once
// The invoice entry of the test forms ("송장입력"): `출하현황` lets the user
// choose a shipment of the shipping database, `data_입력` with 0 enters it
// into the form's current document. The batch entry: `동하중입력` lets the
// user choose a batch of a plant's batching data and leaves it in the
// workstation's KDBF\GUBUN2, `data_입력` with 1 enters its weighed masses.
#include <QString>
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
// entered and the user is told.
// Mode 1: the batch left in KDBF\GUBUN2 into `sir1`-`sir22` of the current
// document (the weighed masses, in batchMassText's formats), committed and
// shown. No batch file or no row in it: nothing is entered.
// Other modes enter nothing.
void data_입력(Runtime& rt, QWidget* form, int mode);

// The batches of plant 1 or 2 (the batching views bp1_adata / bp2_adata'
// tables) of the current document's test date, for this corporation, in
// time order; the one the user closes the list on is written alone into
// KDBF\GUBUN2 (made when missing), which is emptied first. Closed on no
// batch, or no view to read: the file stays empty (the latter is told).
void 동하중입력(Runtime& rt, QWidget* form, int plant);
// KDBF\GUBUN2 of the workstation holds a batch.
bool batchLeft(Runtime& rt);

// A weighed mass of material row 1..22 as the weighing records hand it on:
// rows 1-12 six characters whole, the admixtures six with two decimals.
QString batchMassText(int row, double kg);

// The list window of 출하현황, replaced by tests: it gets area 70 on its first
// invoice and leaves current the one chosen (or the area at its end).
using InvoicePicker = std::function<void(xb::WorkArea& invoices)>;
void setInvoicePicker(InvoicePicker pick);
// The list window of 동하중입력, likewise: it gets the day's batches on the
// first and leaves current the one chosen (or the area at its end).
using BatchPicker = std::function<void(xb::WorkArea& batches)>;
void setBatchPicker(BatchPicker pick);

}  // namespace shell
