#pragma once
// Byte-range locks on a table or memo file, in a region above the data as the
// run time places them for shared files: one byte per record, one header
// (append) byte, the whole region for a table lock, and one byte that every
// open holds shared (exclusive opens hold it exclusively).
//
// Open file description locks (F_OFD_SETLK) make two opens in one process
// exclude each other like two workstations; where the kernel lacks them the
// classic process locks are used. Both are fcntl locks, which the Linux SMB
// (cifs) and NFS clients send to the file server - unlike flock(), which cifs
// kept on the client before Linux 5.5 - unless the share is mounted with
// cifs nobrl, NFS nolock or local_lock=posix|all (shell/sharelocks.h tells
// the user at start-up). The region lies far above any data, so the mandatory
// byte-range locks of an SMB server never block a read or write of a row.
//
// Every lock is counted per open: a record (or the table) locked twice is
// given back on the second unlock, so the automatic lock of a write inside a
// caller's own lock never drops the caller's.
#include <QtGlobal>
#include <map>

namespace xb {

class FileLocks {
 public:
  static constexpr qint64 kHeaderByte = 0x7FFFFFFE;
  static constexpr qint64 kRecordSpan = 0x3FFFFFFF;  // record r locks kHeaderByte - r
  static constexpr qint64 kOpenByte = 0x7FFFFFFF;

  // readOnly: the descriptor was opened for reading, so only read locks are possible.
  FileLocks(int fd, bool readOnly) : fd_(fd), readOnly_(readOnly) {}

  // Whole-file use: shared by every open, exclusive for an exclusive open. One attempt.
  bool lockOpen(bool exclusive);

  // Nested: each lock needs its unlock.
  bool lockTable(int retries);
  void unlockTable();
  bool lockRecord(int recno, int retries);
  void unlockRecord(int recno);
  bool lockHeader(int retries);
  void unlockHeader();

  bool tableHeld() const { return table_ > 0; }
  bool recordHeld(int recno) const { return table_ > 0 || records_.count(recno) > 0; }
  bool headerHeld() const { return table_ > 0 || header_ > 0; }

  // One attempt at a lock (type F_RDLCK/F_WRLCK/F_UNLCK) on [start, start+len).
  static bool setLock(int fd, short type, qint64 start, qint64 len);
  // Whether the kernel took OFD locks (false after a fallback).
  static bool usingOfdLocks();

 private:
  bool attempt(qint64 start, qint64 len, int retries);
  void release(qint64 start, qint64 len);
  short lockType() const;

  int fd_;
  bool readOnly_;
  int table_ = 0;
  int header_ = 0;
  std::map<int, int> records_;  // record -> how many times it is held
};

}  // namespace xb
