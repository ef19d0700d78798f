/*
 * Holds rows in a vector and addresses them by record numbers from 1. Changes pass the read-only,
 * range and shape checks that apply to them before any row is touched, so a refused call leaves
 * the data as it was.
 */
#include "platform/xbase/cursor.h"

namespace xb {

Cursor::Cursor(const QString& name, const QList<Field>& fields, bool readWrite)
    : name_(name), fields_(fields), readWrite_(readWrite) {
  for (auto& f : fields_) f.name = f.name.toUpper();
}

void Cursor::check(int recno) const {
  if (recno < 1 || recno > int(rows_.size()))
    throw Error(name_, QStringLiteral("Record is out of range: %1").arg(recno));
}

void Cursor::checkShape(const Row& row) const {
  if (row.values.size() != fields_.size())
    throw Error(name_, QStringLiteral("row has %1 values for %2 fields").arg(row.values.size()).arg(fields_.size()));
}

void Cursor::requireWritable(const char* what) const {
  if (!readWrite_) throw Error(name_, QStringLiteral("Cursor is read-only: %1 refused").arg(QLatin1String(what)));
}

Row Cursor::read(int recno) {
  check(recno);
  // Record 1 is element 0; check has already ruled out 0 and negatives.
  return rows_[size_t(recno - 1)];
}

Value Cursor::readField(int recno, int field) {
  check(recno);
  return rows_[size_t(recno - 1)].values.value(field);
}

bool Cursor::isDeleted(int recno) {
  check(recno);
  return rows_[size_t(recno - 1)].deleted;
}

// Skips the read-only check so that a read-only cursor can be filled; append adds that check and
// then comes here.
int Cursor::load(const Row& row) {
  checkShape(row);
  rows_.push_back(row);
  return int(rows_.size());
}

void Cursor::write(int recno, const Row& row) {
  requireWritable("write");
  check(recno);
  checkShape(row);
  rows_[size_t(recno - 1)] = row;
}

int Cursor::append(const Row& row) {
  requireWritable("append");
  return load(row);
}

void Cursor::zap() {
  requireWritable("zap");
  rows_.clear();
}

void Cursor::pack() {
  requireWritable("pack");
  // Later records move up: with record 2 of 3 deleted, the old record 3 becomes 2.
  std::erase_if(rows_, [](const Row& r) { return r.deleted; });
}

}  // namespace xb
