#pragma once
// The record that "데이타 입력" of the batching import makes in its host's
// table (area 1) from the current batch and invoice: a weighing record for
// DONG, WCON, GONGJUNG and WSACHK, a customer-and-mix record for any other
// host. The record is a copy of the host's last one, numbered by the imported
// day, and committed at once under the table lock.
#include <QDate>
#include <QString>
#include <functional>

namespace shell {
class Runtime;
}
namespace xb {
class WorkArea;
}

namespace production::batchimport {

// What one opening of the import form carries from record to record.
struct Opening {
  int count = 0;     // records made since the form opened
  QString docuno;    // the number they share
};

struct RecordInput {
  QString host;          // finame
  QDate day;             // the imported day
  int room = 1;          // qc_bp
  QString seriesBox;     // the form's series box
  xb::WorkArea* batch = nullptr;    // on the current batch (weighing hosts)
  xb::WorkArea* invoice = nullptr;  // on the current invoice
  // The mix browse over the per-series mix file, which stands on the row to
  // complete; it leaves the row the user closed it on current. Tests replace it.
  std::function<void(xb::WorkArea& mixFile)> browse;
};

enum class Made {
  Made,
  Limit,          // the host's limit was reached; nothing made
  NoRows,         // no current batch or invoice
  BadSeries,      // the series is not "1".."20"
  NoDocument,     // no number could be had (lock refused, day full): told
  CommitFailed,   // made but not all written: told, left buffered
};

// "데이타 입력": the limit, the record, the count. Messages go to the user.
Made makeRecord(shell::Runtime& rt, const RecordInput& in, Opening& opening);

}  // namespace production::batchimport
