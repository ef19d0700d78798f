#include "frame/numbering.h"

#include "platform/text/text.h"

namespace frame {

int nextSerial(const QList<QString>& numbers, const QDate& today) {
  const QString day = today.toString(QStringLiteral("yyyyMMdd"));
  int high = 0;
  for (const QString& raw : numbers) {
    const QString n = raw.trimmed();
    if (n.size() != 10 || !n.startsWith(day)) continue;
    bool ok = false;
    const int s = n.right(2).toInt(&ok);
    if (ok && s > high) high = s;
  }
  return high >= 99 ? 0 : high + 1;
}

QString documentNumber(const QDate& today, int serial) {
  return today.toString(QStringLiteral("yyyyMMdd")) + QString::number(serial).rightJustified(2, QLatin1Char('0'));
}

NewDocument appendNewDocument(xb::WorkArea& wa, const QDate& today, int retries) {
  NewDocument out;
  xb::Store& store = wa.store();
  if (!store.lockTable(retries)) {
    out.outcome = NewDocument::LockRefused;
    return out;
  }
  struct Unlock {
    xb::Store& s;
    ~Unlock() { s.unlockTable(); }
  } unlock{store};

  const bool hasCurrent = !wa.eof() && wa.count() > 0;
  // The copy is of the row as the file holds it now (with this
  // workstation's own unsaved edits of it), not as it was last read.
  if (hasCurrent) wa.rebase();
  const xb::Row shown = hasCurrent ? wa.currentRow() : xb::Row{};
  const int here = hasCurrent ? wa.recno() : 0;
  // Other workstations' documents of today count as well.
  wa.refresh();
  const int pos = wa.fieldPos(QStringLiteral("docuno"));
  QList<QString> numbers;
  for (int recno : wa.liveRecnos()) numbers << wa.valueAt(recno, pos - 1).toString();
  const int serial = nextSerial(numbers, today);
  if (serial == 0) {
    out.outcome = NewDocument::DayFull;
    if (here) wa.go(here);
    return out;
  }
  out.docuno = documentNumber(today, serial);
  // The new row is written once, with its number.
  xb::Row copy = hasCurrent ? shown : wa.store().blankRow();
  copy.deleted = false;
  copy.values[pos - 1] = out.docuno;
  wa.appendRow(copy);
  out.commit = wa.tableUpdateLocked(false, retries);
  // The appended row took its record number with the commit: find it again.
  goToDocument(wa, out.docuno);
  return out;
}

bool goToDocument(xb::WorkArea& wa, const QString& number) {
  const int pos = wa.fieldPos(QStringLiteral("docuno"));
  return wa.locate([&](const xb::WorkArea& a) { return a.get(pos).toString().trimmed() == number; });
}

int documentCount(const xb::WorkArea& wa, const QString& number) {
  const int pos = wa.fieldPos(QStringLiteral("docuno"));
  int n = 0;
  for (int r : wa.liveRecnos())
    if (wa.valueAt(r, pos - 1).toString().trimmed() == number) ++n;
  return n;
}

}  // namespace frame

namespace frame {
namespace {
QDate& fixedToday() {
  static QDate d;
  return d;
}
}  // namespace
QDate today() { return fixedToday().isValid() ? fixedToday() : QDate::currentDate(); }
void setToday(const QDate& d) { fixedToday() = d; }
}  // namespace frame
