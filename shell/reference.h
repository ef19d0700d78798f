#pragma once
// Reference texts of the test forms and the five topic texts (CP949 files in
// the workstation's TDBF), and the web link of the title strip.
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;
class QDialog;

namespace shell {

class Runtime;

// Copies the texts shipped with the program into <folder>/TDBF where missing.
void installReferenceTexts(const QString& workstationFolder);

// The file name (in TDBF) shown for a form.
QString referenceFileFor(const QString& finame);
// Whether TDBF holds the file (a plain name, no folder).
bool referenceTextExists(Runtime& rt, const QString& fileName);
// The whole text of a TDBF file; throws xb::Error when it is missing.
QString readReferenceText(Runtime& rt, const QString& fileName);

struct Topic {
  const char* caption;
  const char* file;
};
const QList<Topic>& topics();

// 관련규격1: the current form's text, null when it has none to show (the user
// has been told); 관련규격: the topic screen.
QDialog* make관련규격1(Runtime& rt, QWidget* parent);
QDialog* make관련규격(Runtime& rt, QWidget* parent);
void open관련규격1(QWidget* parent);
void open관련규격(QWidget* parent);

// The address intnet opens for a domain; an empty URL when the text is not a
// plain host name.
QUrl intnetAddress(const QString& domain);
void intnet(const QString& domain);
// Hands a web address to the desktop; anything but http(s) is refused.
// Tests replace the opener.
bool ShellExec(const QUrl& address, const QString& action = QStringLiteral("Open"), const QString& parameters = {});
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener setUrlOpener(UrlOpener opener);

}  // namespace shell
