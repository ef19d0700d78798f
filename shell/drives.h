#pragma once
// Network drives: the workstation's table DRIVE, its editor `drive`, and
// drive_연결, which gives the laboratory's shares their drive letters and
// points `sha_d` at the last of them.
#include <QHash>
#include <QString>
#include <functional>
#include <optional>

class QAbstractItemView;
class QDialog;
class QMainWindow;
class QWidget;

namespace xb {
struct Field;
}

namespace shell {

class Runtime;

// The frame above types the editor's cells in its own boxes, each over the
// field its column shows.
void setDriveCells(std::function<void(QAbstractItemView&, const QHash<int, xb::Field>&)> cells);

QString driveTablePath(Runtime& rt);

// The PW field holds this mark and the keyring key of the password, never the
// password. A field without the mark is a clear-text password of an older
// table: it is used as it is, and moved to the keyring on the first start that
// reads it and on any save of its row.
inline constexpr char kKeyringMark[] = "keyring:";
// The password of a PW field's text (from the keyring when marked).
std::optional<QString> drivePassword(const QString& pwField, QString* why = nullptr);
// Whether a PW field's text is a password in clear text.
bool clearTextPassword(const QString& pwField);
// Stores the password in the keyring and returns the PW field's text, made to
// fit a field of `fieldWidth` bytes (0: any); nothing when the keyring refused
// it or the mark cannot fit (told in `why`).
std::optional<QString> protectPassword(const QString& password, const QString& previousField, QString* why = nullptr,
                                       int fieldWidth = 0);
// Moves every clear-text password of DRIVE, deleted rows too, to the keyring.
// Rows the keyring refused keep theirs (told in `why`) for the next try.
// Returns the rows moved.
int protectDrivePasswords(Runtime& rt, QString* why = nullptr);

// The editor "네트워크 드라이브": one grid over DRIVE, every edit written at once.
QDialog* makeDriveEditor(Runtime& rt, QWidget* parent);
void openDriveEditor(Runtime& rt, QMainWindow* main);

// A local folder for \\host\share: the installation's shares/<host>/<share>,
// the desktop's own mount of it, or a mount made with `gio` as the user.
std::optional<QString> shareFolder(Runtime& rt, const QString& host, const QString& share, const QString& user,
                                   const QString& password);

// Connects every row whose kind begins with "시험"; a share that cannot be
// reached is told; `sha_d` becomes the last row's letter and a colon.
void drive_연결(Runtime& rt);

}  // namespace shell
