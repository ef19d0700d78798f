#pragma once
// The tables a workstation makes for itself in its own folder (the charts'
// work tables of GRDBF): nothing in them is kept, so one that can no longer
// be opened is made again instead of blocking its form for good.
#include <QString>
#include <functional>

namespace shell {

// Opens the table at `path` exclusively and reads every row. When that fails
// for any reason but another program holding it (which is thrown as it
// came), the table and its memo file are removed, `make` writes it anew and
// the user is told, once per table in a run. True when it was made again; a
// missing table is left to the caller.
bool checkScratchTable(const QString& path, const std::function<void()>& make);

}  // namespace shell
