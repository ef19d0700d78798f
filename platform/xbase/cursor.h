#pragma once
// In-memory tables: results of local queries and of remote queries, and
// scratch tables of one screen. They behave like tables under a work area.
#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "platform/xbase/store.h"

namespace xb {

class Cursor : public Store {
 public:
  // Field names are kept in upper case. A cursor that is not read-write
  // refuses writes, as query results do unless asked for READWRITE.
  Cursor(const QString& name, const QList<Field>& fields, bool readWrite = true);
  static std::shared_ptr<Cursor> create(const QString& name, const QList<Field>& fields, bool readWrite = true) {
    return std::make_shared<Cursor>(name, fields, readWrite);
  }

  bool readWrite() const { return readWrite_; }
  void setReadWrite(bool on) { readWrite_ = on; }
  // Fills a cursor regardless of read-write (query results, remote rows).
  int load(const Row& row);

  QString name() const override { return name_; }
  const QList<Field>& fields() const override { return fields_; }
  int recordCount() override { return int(rows_.size()); }
  Row read(int recno) override;
  Value readField(int recno, int field) override;
  bool isDeleted(int recno) override;

  void write(int recno, const Row& row) override;
  int append(const Row& row) override;
  void zap() override;
  void pack() override;

  // A cursor belongs to the one program that made it: always exclusive,
  // and every lock is granted.
  bool exclusive() const override { return true; }
  bool lockTable(int) override { return true; }
  void unlockTable() override {}
  bool lockRecord(int, int) override { return true; }
  void unlockRecord(int) override {}

 private:
  void check(int recno) const;
  void checkShape(const Row& row) const;
  void requireWritable(const char* what) const;

  QString name_;
  QList<Field> fields_;
  std::vector<Row> rows_;
  bool readWrite_ = true;
};

}  // namespace xb
