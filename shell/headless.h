#pragma once
// The window-less print run: kvqc --print FORM FROM TO --pdf FILE [--data DIR]
// opens the data folder, opens the form and prints the range exactly as the
// print dialog's print button does, into a PDF.
#include <QString>
#include <QStringList>
#include <optional>

namespace shell {

class Runtime;

struct PrintRequest {
  QString form;
  QString from;
  QString to;
  QString pdf;
  QString dataFolder;  // empty: the installation's data folder
};

// The line a wrong argument list is answered with.
QString printUsage();

// The request in the arguments, or nullopt when they hold no --print; a
// malformed --print sets `error`. Relative paths are read against `current`
// (the current folder when empty).
std::optional<PrintRequest> parsePrintArgs(const QStringList& args, QString* error, const QString& current = {});

// From here on Qt's notes that are no concern of a print run (a painter on a
// device that would not open, which the run tells in its own words; no
// runtime folder) are not written to stderr.
void quietQtNotes();

// Says a malformed --print on stderr (the usage line); the exit code.
int refusePrintArgs(const QString& error);

// Starts without windows, opens the form, prints; messages go to stderr.
// Returns the process exit code: 0 when the PDF was written. The PDF is
// written beside FILE and put in its place only when the print succeeded:
// a refused or failed run leaves whatever FILE was untouched.
int runHeadlessPrint(Runtime& rt, const PrintRequest& req);

}  // namespace shell
