#pragma once
// Flushing to the disk. A file written as a whole (a new or packed table, its
// memo, a migrated copy) counts as written only once the disk has it, and a
// new, renamed or removed name only once its folder has been flushed: a power
// cut after that loses nothing.
#include <QString>

namespace xb {

// Both throw xb::Error naming the file or folder when the disk refuses.
void flushFile(const QString& path);
void flushFolder(const QString& dir);
// One open file; false on an error (errno tells which).
bool flushFd(int fd);

}  // namespace xb
