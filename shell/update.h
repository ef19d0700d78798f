#pragma once
// The update check at start-up: the version published at the installation's
// address against SampleApp.ini's, the download of the new program beside its
// SHA-256, and the hand-over to the updater helper.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace shell {

class Runtime;

// Files of the workstation (program) folder.
QString sampleAppIni(Runtime& rt);
QString updateNotice(Runtime& rt);

// The whole check; with no address configured it does nothing. Failures are
// told and the start goes on.
void sampleappmain(Runtime& rt);
void checkfornewversion(Runtime& rt);

// The installed number as SampleApp.ini keeps it: STR(n, 5, 2) left-trimmed.
QString versionText(double v);

// Where the package and its published hash are: beside the version address.
QUrl packageUrl(const QUrl& versionUrl);
QUrl hashUrl(const QUrl& versionUrl);
// A package is taken only over a verified connection: https, or a server on
// this machine.
bool verifiedTransport(const QUrl& url);

// The helper's work, run as `kvqc --install-update FILE PROGRAM /auto FOLDER
// TMQ1` when no other helper is configured: the downloaded FILE replaces
// PROGRAM in one rename. When it cannot, the reason goes into update.dat in
// `noticeFolder` (the workstation folder), shown at the next start.
// Returns the exit code.
int installUpdate(const QStringList& args, const QString& noticeFolder);

// True when the title of some top-level window contains `text`, case ignored.
bool checkwindow(const QString& text);

}  // namespace shell
