#pragma once
#include <optional>
// The row store under every work area: a DBF file on the share (dbf.h) or an
// in-memory cursor (cursor.h). Work areas, buffering, indexes and queries are
// written once against this interface.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <stdexcept>
#include <vector>

namespace xb {

enum class FieldType : char {
  Character = 'C',
  Numeric = 'N',
  Float = 'F',
  Date = 'D',
  Logical = 'L',
  Memo = 'M',
  Integer = 'I',
  Currency = 'Y',
  DateTime = 'T',
  Double = 'B',
  General = 'G',
};

struct Field {
  QString name;  // upper case; at most 10 bytes, or a container's long name (the file holds its first 10 bytes)
  FieldType type = FieldType::Character;
  int width = 0;  // bytes in the record (C, N, F widths as declared; D 8, L 1, I 4, M 4 or 10)
  int decimals = 0;
  bool nullable = false;  // 0x30 tables: null flag kept in _NullFlags
  bool binary = false;    // NOCPTRANS: bytes kept as they are, no code page
};

// Values in memory, by field type:
//   C        QString, padded with blanks to the field's byte width as xBase keeps it
//   M        QString (binary memo: QByteArray)
//   N F B Y  double
//   I        int
//   D        QDate; a null QDate is the empty date
//   T        QDateTime; invalid is empty
//   L        bool
//   G        QByteArray
// A null QVariant is SQL NULL (only in nullable fields).
using Value = QVariant;

struct Row {
  QList<Value> values;  // one per field, in field order
  bool deleted = false;
};

// Raised for files that cannot be used: names the file and what is wrong.
class Error : public std::runtime_error {
 public:
  Error(const QString& file, const QString& message)
      : std::runtime_error((file + ": " + message).toStdString()), file_(file), message_(message) {}
  const QString& file() const { return file_; }
  const QString& message() const { return message_; }

 private:
  QString file_;
  QString message_;
};

// Raised for a number its field cannot hold: too wide for an N or F field
// (it would be written as asterisks and read back as 0), not a finite number,
// or outside an integer field's range. Nothing of the row is written.
class FieldOverflow : public Error {
 public:
  FieldOverflow(const QString& table, const Field& f, double value);
  const QString& field() const { return field_; }
  double value() const { return value_; }
  FieldType type() const { return type_; }
  int width() const { return width_; }
  int decimals() const { return decimals_; }

 private:
  QString field_;
  double value_;
  FieldType type_;
  int width_;
  int decimals_;
};

struct NumberRoom {
  int whole = 0;   // digits before the point
  int places = 0;  // after it
};

// Whether a field holds a value as it is stored: for N and F the value,
// rounded to the field's decimals, written in its width without asterisks
// (decimals may be given up, as the run time does); for I a whole number in
// range; every other type and a null always fit.
bool fits(const Field& f, const QVariant& v);
// Throws FieldOverflow naming `table` when the value does not fit.
void checkFits(const QString& table, const Field& f, const QVariant& v);

// The digits an N or F field has before its point and after it, as its
// picture shows them ("9999.99" for N(7,2)); the sign takes a digit's place.
NumberRoom fieldRoom(const Field& f);
// Whether a number a person typed, with `places` digits after its point,
// goes into the field exactly as typed: no more places than the field has,
// the whole part (with its sign) within the field's picture, an I field a
// whole number. What a step computes keeps the run time's rule (fits), which
// gives decimals up before it writes asterisks; what a person types never
// loses a digit on its way in.
bool fitsAsTyped(const Field& f, double v, int places);

// Attempts of every lock before it fails, as the run time is set at start.
inline constexpr int kLockRetries = 1000;

class Store {
 public:
  virtual ~Store() = default;

  // File path of a table, or the name of a cursor.
  virtual QString name() const = 0;
  virtual const QList<Field>& fields() const = 0;
  // Index of a field by name, case-insensitive; -1 when absent. The names
  // asked for are remembered (a form's recalculation asks for the same
  // fields of wide tables thousands of times); a remembered place is checked
  // against the field list, so a renamed field is looked up again.
  int fieldIndex(const QString& fieldName) const {
    const auto& f = fields();
    const auto hit = fieldPlaces_.constFind(fieldName);
    if (hit != fieldPlaces_.constEnd() && *hit < f.size() && f[*hit].name.compare(fieldName, Qt::CaseInsensitive) == 0)
      return *hit;
    for (int i = 0; i < f.size(); ++i)
      if (f[i].name.compare(fieldName, Qt::CaseInsensitive) == 0) {
        if (fieldPlaces_.size() < 4096) fieldPlaces_.insert(fieldName, i);
        return i;
      }
    return -1;
  }

  // Physical rows, deleted ones included. Record numbers run 1..recordCount().
  virtual int recordCount() = 0;
  virtual Row read(int recno) = 0;
  virtual Value readField(int recno, int field) = 0;
  virtual bool isDeleted(int recno) = 0;
  // The deletion flag of every physical row (index recno - 1), as isDeleted gives them.
  virtual std::vector<char> deletionFlags() {
    const int n = recordCount();
    std::vector<char> out(size_t(n > 0 ? n : 0));
    for (int r = 1; r <= n; ++r) out[size_t(r - 1)] = isDeleted(r);
    return out;
  }
  // Reads bypass any read cache: what another workstation has committed.
  virtual Row readFresh(int recno) { return read(recno); }
  // Drop read caches and re-read the record count, so that other workstations'
  // appends and edits become visible.
  virtual void refresh() {}
  // Reads one row from the file again, for the reads that follow; true when
  // it differs from the copy reads were served from before.
  virtual bool rereadRow(int recno) {
    (void)recno;
    return false;
  }
  // A cheap look at the file (its record count and its change stamp). True
  // when another workstation may have changed it: the count is then current
  // and the read cache dropped.
  virtual bool revalidate() { return false; }

  // The whole digits and places a number field's source holds where it is
  // narrower than the field (a server's numeric(p,s) column); none where the
  // field's own width and places are the room.
  virtual std::optional<NumberRoom> numberRoom(int /*field*/) const { return std::nullopt; }

  virtual void write(int recno, const Row& row) = 0;
  // Appends under the header lock; returns the new record number.
  virtual int append(const Row& row) = 0;
  virtual void zap() = 0;   // remove every row (exclusive use)
  virtual void pack() = 0;  // remove deleted rows (exclusive use)

  virtual bool exclusive() const = 0;
  // Locks are retried `retries` times with a short pause; false when not had.
  virtual bool lockTable(int retries = kLockRetries) = 0;
  virtual void unlockTable() = 0;
  virtual bool lockRecord(int recno, int retries = kLockRetries) = 0;
  virtual void unlockRecord(int recno) = 0;

  // A row of the right shape with every field empty: blanks, 0, empty date, false.
  Row blankRow() const;

 private:
  mutable QHash<QString, int> fieldPlaces_;
};

// The empty value of one field (blanks to width, 0, empty date, false).
Value blankValue(const Field& f);

}  // namespace xb
