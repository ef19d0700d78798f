#pragma once
// The batching data import: a past day's batch and invoice files of the
// shipping system, fetched from the share into local copies, the production
// room's text turned into a table, and the values a new record takes from a
// batch and its invoice. No widgets here; batchimport_form.* is the screen.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

#include "platform/xbase/store.h"

namespace paths {
class Mapper;
}

namespace production::batchimport {

// ---- the day list ----

// The day a file name of the invoice folder stands for: characters 3 to 8
// are yymmdd of a valid date of 20yy ("SO010703.DBF" -> 2001-07-03). Any
// other name gives none, so no path is ever built from it.
std::optional<QDate> dayOfFileName(const QString& name);
// The day list's entries "20yy/mm/dd", in the order of days, one per day.
QStringList dayList(const QStringList& fileNames);
QString dayEntry(const QDate& day);           // "2001/07/03"
QDate dayOfEntry(const QString& entry);       // null when not a valid entry
QString yymmdd(const QDate& day);             // "010703"
QString dottedDay(const QDate& day);          // "2001.07.03", as the messages show it

// A series used in a file name: "1" to "20" exactly.
bool validSeries(const QString& series);

// ---- the production room's text ----

struct Cleaned {
  QByteArray text;      // lines, each ended by CR LF
  qint64 bytesRead = 0;
  bool interrupted = false;  // Esc pressed: `text` holds the lines finished so far
};
// CR dropped; LF ends a line; a line holding "//" loses its first six bytes;
// bytes after the last LF form no line. `step` is called after each byte with
// the count read so far; returning false stops after that byte.
Cleaned cleanText(const QByteArray& raw, const std::function<bool(qint64)>& step = {});
// "현재 :" + the count in ten characters + "바이트 읽음!!".
QString progressText(qint64 bytes);

// The cleaned lines as rows of a table with `fields`, each field taking as many
// bytes as its width: text keeps its bytes, a number is read from its bytes, a
// date from eight digits yyyymmdd; a short line leaves the rest empty, a long
// one loses the excess. A row whose time (the field TIME, else the second
// field) is blank or does not begin with a digit is marked deleted.
QList<xb::Row> fixedWidthRows(const QByteArray& cleaned, const QList<xb::Field>& fields);

// The sort key of a field's value: numbers to the whole number, right-aligned in
// ten characters; dates "yyyy.mm.dd"; text as it is.
QString indexKey(const xb::Field& field, const xb::Value& value);

// ---- times and the link ----

// A batch time from its first two and its last two bytes: "08:35", "0835" -> 835.
int batchTime(const QString& time);
// An invoice time, four digits read as a number: "0935" -> 935.
int invoiceTime(const QString& time);
// The first position in `times` (in time order) at or after `t`; times.size()
// when none is that late.
int linkPosition(const QList<int>& times, int t);

// ---- values of a record ----

struct InvoiceValues {
  QString spec;      // BHAP, trimmed
  QString gmax;      // its first two bytes
  double strength = 0;  // bytes 4 to 6
  double slump = 0;     // its last two bytes
  QString nap;       // SAHO + HYUN, both trimmed
  QString series;    // first character of BCODE, "1" unless 1..9
};
InvoiceValues invoiceValues(const QString& bhap, const QString& saho, const QString& hyun, const QString& bcode);

// Room 1: series x 1000 + SNO; room 2: SNO.
int mixCode(int room, int series, double sno);

// The code after the highest in as many characters as it has ("0123" -> "0124");
// "0001" when there is none.
QString nextCustomerCode(const QString& highest);

// Records one opening of the form may make over the host; 0 for no limit.
int recordLimit(const QString& host);
QString limitMessage(int limit);  // "5개 이상 입력할 수가 없습니다!!"
// "데이타 입력" status: the count in two characters + " 개 데이타 입력".
QString countText(int count);

// Where a weighing host keeps what a batch gives it. Empty names: not written.
struct HostLayout {
  QString date, time, sno, m3, type, msx, ps1, ps2, nap;
  // host field, batch field; an empty batch field writes 0
  QList<std::pair<QString, QString>> masses;
  bool massesAsText = false;  // GONGJUNG keeps its weighed values as text
};
// DONG, WCON, GONGJUNG, WSACHK; none for other hosts.
std::optional<HostLayout> hostLayout(const QString& host);

// ---- the day's files ----

// The folders of the day's files, as local paths (drive C and the share from
// the installation settings); empty when one is not mapped.
struct Folders {
  QString shareBatch;    // sha_d\KVCHUL\chul_sup\pdata\ : DSyymmdd.DBF, DAyymmdd.DAT
  QString shareInvoice;  // chul: SOyymmdd.DBF
  QString localData;     // C:\KVCHUL\chul_sup\data\ : DS/DA tables, cleaned DAT, DA000000.DBF
  QString localText;     // C:\KVCHUL\chul_sup\pdata\ : byte copy of the DAT
  QString localInvoice;  // C:\KVCHUL\RCHUL\SODBF\ : SO tables, SO000000.DBF
};
Folders folders(const paths::Mapper& m, const QString& shaD, const QString& chul);

// A file of a folder found whatever its case; empty when missing.
QString existing(const QString& folder, const QString& name);
// The path a new file of that name takes in the folder (an existing spelling wins).
QString target(const QString& folder, const QString& name);

// Names of the folder's files matching *.dbf, whatever the case.
QStringList dbfNames(const QString& folder);

enum class Fetch { Done, SourceMissing, Failed, Interrupted };

// Copies the file byte for byte through a temporary name, so a failure leaves
// no partial copy under the final name.
bool copyFile(const QString& from, const QString& to);

// The quality room's batch table of the day, copied from the share.
Fetch fetchBatchTable(const Folders& f, const QDate& day);
// The invoice table: the template SO000000.DBF filled with the share's rows by
// field name.
Fetch fetchInvoiceTable(const Folders& f, const QDate& day);
// The production room's text: byte copy, cleaning, the template DA000000.DBF
// filled from the cleaned lines. Esc (from `step`) or a failure leaves no
// local table.
Fetch fetchBatchText(const Folders& f, const QDate& day, const std::function<bool(qint64)>& step = {});

}  // namespace production::batchimport
