#pragma once
// A batch row of DONG or WCON recalculated in place: the field-mix
// correction on the current record of work area 1, the check, and the
// results written into the record (held in its buffer, not committed).
// Also the workstation tables the two forms open beside their own.
#include <QHash>
#include <QList>
#include <QString>

#include "plant/weighing/check.h"

namespace shell {
class Runtime;
}
namespace xb {
class WorkArea;
}
namespace vars {
class Registry;
}

namespace weighing {

inline constexpr int kPrintRowsArea = 7;
inline constexpr int kToleranceArea = 8;
inline constexpr int kShippingArea = 9;
inline constexpr int kLogArea = 20;
inline constexpr int kOlderLogArea = 21;

// The installation's words.
Words wordsOf(const vars::Registry& g);

// A workstation table of the weighing forms ("KDBF", "DONG" ...), made empty
// when missing (the tolerance table with one row of zero limits), opened
// exclusively in `area` under `alias`, a second use in the program allowed.
xb::WorkArea& openWorkTable(shell::Runtime& rt, const QString& folder, const QString& name, int area,
                            const QString& alias);
// KDBF\DONG in area 8 as dong1, standing on its first row.
xb::WorkArea& openTolerances(shell::Runtime& rt);
// The row in force: zeros when area 8 is empty or stands at its end.
Tolerances tolerancesOf(shell::Runtime& rt);

// The weighed-field name of index i in each record.
QString dongWeighedField(int i);
QString wconWeighedField(int i);

// Recalculates the current record of area 1 (DONG); `ok` false when the
// correction refused the mix (nothing is written then).
struct DongRun {
  bool ok = false;
  bool refused = false;  // the correction refused the document's overlaps, and said why
  DongResult r;
};
// With `toldFor` (the screen's own), a mix without gravel is told once for a
// document and its mix, not at every box left.
DongRun recalcDongRecord(shell::Runtime& rt, QString* toldFor = nullptr);
// The report values of a run: AAR1..AAR12, P_ADCHK1..4, P_AAR1..4 and the
// arrays su, ge, oc, er, pa.
void publishDong(vars::Registry& g, const DongResult& r, const Tolerances& t);

struct WconRun {
  bool ok = false;
  bool refused = false;  // the correction refused the document's overlaps, and said why
  WconResult r;
};
WconRun recalcWconRecord(shell::Runtime& rt, QString* toldFor = nullptr);
void publishWcon(vars::Registry& g, const WconResult& r, const WconInput& in);

// The record numbers of each document of area 1 (trimmed numbers), kept
// while the area's rows do not move.
class DocumentRows {
 public:
  QList<int> of(xb::WorkArea& wa, const QString& docuno);

 private:
  QHash<QString, QList<int>> rows_;
  quint64 version_ = ~quint64(0);
  int count_ = -1;
};

// Recalculates every row of a document with `recalc` on each in turn; area 1
// returns to where it stood. Returns how many rows had a volume of 0.
template <class F>
int recalcDocument(xb::WorkArea& wa, DocumentRows& index, const QString& docuno, F recalc);

}  // namespace weighing

#include "platform/xbase/workarea.h"

namespace weighing {

template <class F>
int recalcDocument(xb::WorkArea& wa, DocumentRows& index, const QString& docuno, F recalc) {
  const bool atEnd = wa.eof();
  const int here = wa.recno();
  int zeros = 0;
  for (int r : index.of(wa, docuno)) {
    wa.go(r);
    if (recalc()) ++zeros;
  }
  if (atEnd) {
    wa.goBottom();
    wa.skip(1);
  } else {
    wa.go(here);
  }
  return zeros;
}

}  // namespace weighing
