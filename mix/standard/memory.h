#pragma once
// The trial memory files of a series: one file per array, MEM_ + array +
// series code, in the folder MDBF1 of the data folder (every workstation
// computing a series rewrites the same designation rows, so they share the
// trials behind them). Our own format: JSON with the name, the dimensions and
// every cell as a number or a text, so that a load gives back exactly what
// was saved. Each file is written under a temporary name and renamed.
#include <QString>

#include "mix/standard/series_mix.h"

namespace standard {

// MDBF1 under the data folder, found in any letter case; made when missing.
QString memoryFolder(const QString& dataFolder);
QString memoryFile(const QString& folder, const QString& array, const QString& series);

// False with `error` when the file could not be written; the old file stays.
bool saveArray(const QString& path, const MemArray& a, QString* error = nullptr);
// False when the file is missing, unreadable or of other dimensions: `a` is
// then left as it was.
bool loadArray(const QString& path, MemArray& a);

// Every array of the series; the first failure's text, empty when all went.
QString saveArrays(const QString& folder, const QString& series, const SpecArrays& a);
// Cleared, then every file of the series that can be read.
SpecArrays loadArrays(const QString& folder, const QString& series);

}  // namespace standard
