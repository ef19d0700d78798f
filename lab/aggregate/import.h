#pragma once
// data_load of the acceptance reports without widgets: each other aggregate
// test's document of the report's number, read in its own work area (20 to
// 28) and copied field by field into the report's current document. Where a
// test has no such document the tester picks one from a list; the list is
// the caller's (a callback), so this runs the same with or without a screen.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>

#include "lab/aggregate/acceptance.h"

namespace xb {
class Session;
class Store;
class WorkArea;
}  // namespace xb

namespace aggregate {

struct PickColumn {
  QString field, header;
};

struct ImportSource {
  int area = 0;
  QString table;  // as the container names it
  QString title;  // of its pick list
  QList<PickColumn> columns;
  // Report field <- source field; an empty source field writes 0 (a test
  // with one result leaves the report's second trial at 0).
  QList<std::pair<QString, QString>> copies;
};
// The sources in the order they are read.
const QList<ImportSource>& importSources(Report r);

// The source's number matches when, both trimmed, it is the report's number
// or a longer one that begins with it. An empty report number matches
// nothing.
bool documentMatches(const QString& sourceNumber, const QString& reportNumber);

// The tester's choice from a source's list over the whole table: a record
// number of `source`, or 0 when the list was closed without a choice.
using PickList = std::function<int(const ImportSource& source, xb::WorkArea& table)>;
// Opens a source table shared by its name; throws (xb::Error) when it cannot.
using TableOpener = std::function<std::shared_ptr<xb::Store>(const QString& table)>;
// The test-record tables of a data folder.
TableOpener testRecordOpener(const QString& dataFolder);

struct SourceOutcome {
  enum class How {
    Matched,    // a document of the report's number
    Picked,     // chosen from the list
    NotChosen,  // list closed without a choice: nothing copied
    Empty,      // no rows: the report keeps its values
    Failed,     // the table could not be opened: the report keeps its values
  };
  QString table;
  How how = How::Matched;
  int recno = 0;    // the source row copied
  QString message;  // Failed: why, in the user's words
};

struct ImportResult {
  QList<SourceOutcome> sources;  // in importSources order
  // What was written into the report, in order.
  QList<std::pair<QString, QVariant>> written;
  QStringList failures() const;  // messages of the sources that failed
};

// Writes what an import brings into the report's current record, every
// value of it, as one entry.
using ImportWrite = std::function<void(const QList<std::pair<QString, QVariant>>& values)>;

// Reads every source of `r` in order into its own area of `session` (under
// its own name, reopened there each time, so as the file holds it now), then
// writes the values taken into the current record of `report`: by `write`,
// else as one entry over the values the record holds (what the screen shows
// of it), in the file at once. The caller then recalculates and redraws.
// `report`'s area is selected again at the end.
ImportResult data_load(Report r, xb::Session& session, const TableOpener& open, xb::WorkArea& report,
                       const QString& ddocuno, const PickList& pick, const ImportWrite& write = {});

}  // namespace aggregate
