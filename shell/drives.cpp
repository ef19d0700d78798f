/*
 * Keeps the workstation's table of network drives, lets the user edit it in a grid, and turns its
 * rows into local folders for the path mapper. A password is stored in the keyring under a key,
 * and the table's PW field then holds a mark followed by that key; a field without the mark is
 * read as clear text. The editor and protectDrivePasswords both move clear text into the keyring
 * through protectPassword and then write the row under a lock. Connecting reads each password
 * back, looks for or mounts the share, and replaces the runtime's mapper once all rows are done.
 */
#include "shell/drives.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QUuid>
#include <QVBoxLayout>
#include <unistd.h>

#include "platform/paths/paths.h"
#include "platform/sql/keyring.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "schema/schema.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace shell {

namespace {

// Titled by its menu entry: the base form's "Form1" names nothing.
const QString kDriveEditorTitle = QStringLiteral("네트워크 드라이브");

// The keyring tells its failures in D-Bus words; the user reads what they
// mean. A reason of our own is Korean already.
QString keyringReason(const QString& why) {
  // One Hangul syllable anywhere marks the text as ours, such as the narrow-field reason from
  // protectPassword, and it is passed on unchanged. Anything else is replaced by the general
  // advice.
  for (QChar c : why)
    if (c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3) return why;
  return QStringLiteral("비밀번호 보관소(데스크톱 키링)를 쓸 수 없습니다. 키링이 실행 중이고 잠금이 풀려 있는지 확인하십시오.");
}

}  // namespace

namespace {

// Grid columns: field and caption, in the table's order.
struct DriveColumn {
  const char* field;
  const char* caption;
};
const QList<DriveColumn>& columns() {
  static const QList<DriveColumn> c{{"종류", "연결부서"}, {"이름", "컴퓨터이름"}, {"DRIVE", "연결드라이브"},
                                    {"DRIVE1", "공유드라이브"}, {"ID", "I D"}, {"PW", "Password"}};
  return c;
}
// Must stay the position of PW in columns(), counted from 0: the hidden editor and the keyring
// step in edited() are both chosen by it.
constexpr int kPasswordColumn = 5;

// Empty until setDriveCells is called; the editor then does without the length check.
std::function<void(QAbstractItemView&, const QHash<int, xb::Field>&)>& driveCells() {
  static std::function<void(QAbstractItemView&, const QHash<int, xb::Field>&)> cells;
  return cells;
}

int fieldIndex(const xb::Store& t, const QString& name) {
  const int i = t.fieldIndex(name);
  // Stops here with the field's name, before -1 could be used as an index into a row's values.
  if (i < 0) throw xb::Error(t.name(), QStringLiteral("DRIVE에 %1 필드가 없습니다").arg(name));
  return i;
}

// An empty result means the field holds no key; the callers then treat it as clear text or as no
// password.
QString keyOf(const QString& field) {
  return field.startsWith(QLatin1String(kKeyringMark)) ? field.mid(int(qstrlen(kKeyringMark))) : QString();
}

// A host or share name from the table: one plain name, nothing that leaves it.
bool plainName(const QString& s) {
  // The name becomes part of a UNC path, a folder name and an smb address. A slash would add a
  // level, and a colon or @ would be read as a port or a user.
  return !s.isEmpty() && !s.contains(u'/') && !s.contains(u'\\') && !s.contains(QChar(0)) && s != QLatin1String(".") &&
         s != QLatin1String("..") && !s.contains(u':') && !s.contains(u'@');
}

// isLetter alone would accept Hangul and other scripts, hence the limit to ASCII.
bool driveLetter(const QString& s) { return s.size() == 1 && s[0].unicode() < 128 && s[0].isLetter(); }

// Released when the write fails too, or the row stays locked for every
// workstation until the table is closed.
void writeLocked(xb::DbfTable& t, int recno, const xb::Row& row) {
  if (!t.lockRecord(recno)) throw xb::Error(t.name(), QStringLiteral("다른 작업자가 이 줄을 쓰고 있습니다"));
  // Created only after the lock is held, so a row locked by someone else is never unlocked from
  // here.
  struct Unlock {
    xb::DbfTable& t;
    int recno;
    ~Unlock() { t.unlockRecord(recno); }
  } unlock{t, recno};
  t.write(recno, row);
}

// Shows a password as dots; its editor starts empty and hides what is typed.
class PasswordDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& v, const QLocale&) const override {
    // The same eight characters for any content, so neither the length nor the kind of entry
    // shows.
    return v.toString().isEmpty() ? QString() : QStringLiteral("********");
  }
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* e = new QLineEdit(parent);
    e->setEchoMode(QLineEdit::Password);
    return e;
  }
  // Does nothing on purpose: the default would put the stored field text into the line.
  void setEditorData(QWidget*, const QModelIndex&) const override {}
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    const QString typed = static_cast<QLineEdit*>(editor)->text();
    // An empty line means no change, so opening the cell and leaving it keeps the stored password.
    if (!typed.isEmpty()) model->setData(index, typed);
  }
};

// Saves each cell as soon as it is changed; there is no separate save step. Grid rows stand for
// the records in recnos_, and the one extra row at the end has no record until something is typed
// into it. The constructor throws when a field is missing, so the caller must catch.
class DriveEditor : public QDialog {
 public:
  DriveEditor(Runtime& rt, QWidget* parent) : QDialog(parent) {
    setWindowTitle(kDriveEditorTitle);
    resize(760, 360);
    table_ = xb::DbfTable::open(driveTablePath(rt), xb::OpenMode::Shared);
    for (const DriveColumn& c : columns()) fields_ << fieldIndex(*table_, QString::fromUtf8(c.field));
    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setColumnCount(int(columns().size()));
    QStringList heads;
    for (const DriveColumn& c : columns()) heads << QString::fromUtf8(c.caption);
    grid_->setHorizontalHeaderLabels(heads);
    // A text longer than its field is refused naming the cell, never cut.
    if (driveCells()) {
      QHash<int, xb::Field> typed;
      for (int c = 0; c < fields_.size(); ++c)
        if (c != kPasswordColumn) typed.insert(c, table_->fields()[fields_[c]]);
      driveCells()(*grid_, typed);
    }
    // The password goes to the keyring, never into the field, which takes
    // the keyring's mark: it is typed hidden, in a line of its own.
    grid_->setItemDelegateForColumn(kPasswordColumn, new PasswordDelegate(grid_));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    load();
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) { edited(it); });
  }

 private:
  void load() {
    // Filling the grid would otherwise raise itemChanged and count as the user's edits once the
    // signal is connected.
    const QSignalBlocker b(grid_);
    recnos_.clear();
    for (int r = 1; r <= table_->recordCount(); ++r)
      if (!table_->isDeleted(r)) recnos_ << r;
    grid_->setRowCount(int(recnos_.size()) + 1);  // the last row adds a row
    for (int i = 0; i < recnos_.size(); ++i) {
      const xb::Row row = table_->read(recnos_[i]);
      for (int c = 0; c < fields_.size(); ++c)
        grid_->setItem(i, c, new QTableWidgetItem(text::alltrim(row.values[fields_[c]].toString())));
    }
  }

  void edited(QTableWidgetItem* it) {
    const int r = it->row(), c = it->column();
    QString value = it->text().trimmed();
    try {
      // Typing in the spare row first appends a blank record, then goes on as for an existing one.
      // With 3 records the spare is row 3: recnos_ grows to 4 entries and the grid to 5 rows, the
      // last one spare again.
      if (r == recnos_.size()) {
        recnos_ << table_->append(table_->blankRow());
        const QSignalBlocker b(grid_);
        grid_->setRowCount(int(recnos_.size()) + 1);
      }
      const int recno = recnos_[r];
      // The whole row is written back, so it is read again here rather than rebuilt from the grid,
      // whose texts are trimmed and may be out of date.
      xb::Row row = table_->read(recno);
      const int pw = fields_[kPasswordColumn];
      const int width = table_->fields()[pw].width;
      if (c == kPasswordColumn) {
        QString why;
        // The field's old text is handed over so that an existing key is used again and the new
        // password replaces the old one in the keyring.
        const auto field = protectPassword(value, row.values[pw].toString().trimmed(), &why, width);
        const QSignalBlocker b(grid_);
        if (!field) {
          // The typed password must not stay in the grid; the cell returns to the field's text and
          // nothing is written to the table.
          it->setText(row.values[pw].toString().trimmed());
          ui::message(QStringLiteral("비밀번호를 보관하지 못했습니다. 다시 입력하십시오.\r") + keyringReason(why),
                      QStringLiteral("Password"), ui::Icon::Warning);
          return;
        }
        // From here on the value is the mark and key, so the write below never sees the typed
        // password. Signals are still blocked, or setting the cell would start another edit with
        // the mark taken for a password.
        value = *field;
        it->setText(value);
      } else if (clearTextPassword(row.values[pw].toString())) {
        // An older row's clear text leaves the file with this save; the edit
        // is saved whether or not the keyring takes it.
        QString why;
        if (const auto field = protectPassword(row.values[pw].toString().trimmed(), QString(), &why, width)) {
          // Goes into the same row as the user's edit, so one write saves both.
          row.values[pw] = *field;
          const QSignalBlocker b(grid_);
          if (QTableWidgetItem* cell = grid_->item(r, kPasswordColumn)) cell->setText(*field);
        } else {
          ui::message(QStringLiteral("비밀번호를 보관하지 못했습니다.\r") + keyringReason(why), QStringLiteral("Password"),
                      ui::Icon::Warning);
        }
      }
      row.values[fields_[c]] = value;
      writeLocked(*table_, recno, row);
    } catch (const std::exception& e) {
      ui::message(QStringLiteral("DRIVE에 저장하지 못했습니다: ") + userText(e),
                  kDriveEditorTitle, ui::Icon::Warning);
    }
  }

  std::unique_ptr<xb::DbfTable> table_;
  // For each grid column, the position of its field in the table, which may order its fields
  // differently.
  QList<int> fields_;
  // Record numbers by grid row. Deleted records are left out, so the two differ: with record 2
  // deleted, grid row 1 is record 3.
  QList<int> recnos_;
  QTableWidget* grid_ = nullptr;
};

// The folder where GVfs shows a mounted share. For user id 1000, host SRV and share Data it is
// /run/user/1000/gvfs/smb-share:server=srv,share=data.
QString gvfsFolder(const QString& host, const QString& share) {
  return QStringLiteral("/run/user/%1/gvfs/smb-share:server=%2,share=%3")
      .arg(::getuid())
      .arg(host.toLower(), share.toLower());
}

}  // namespace

// Takes effect for editors made afterwards, since the constructor reads it once.
void setDriveCells(std::function<void(QAbstractItemView&, const QHash<int, xb::Field>&)> cells) {
  driveCells() = std::move(cells);
}

QString driveTablePath(Runtime& rt) {
  return paths::lookup(rt.workstationFolder(), {QString::fromLatin1(schema::kWorkstationTables), QStringLiteral("DRIVE.dbf")});
}

// An empty field gives an empty password and clear text comes back as it is; only a key leads to
// the keyring. No value means the keyring could not supply it, which callers must keep apart from
// an empty password.
std::optional<QString> drivePassword(const QString& pwField, QString* why) {
  const QString key = keyOf(pwField.trimmed());
  if (key.isEmpty()) return pwField.trimmed();
  return sql::readPassword(QStringLiteral("drive/") + key, why);
}

bool clearTextPassword(const QString& pwField) {
  const QString f = pwField.trimmed();
  return !f.isEmpty() && keyOf(f).isEmpty();
}

// Returns the text to put into PW and leaves writing it to the caller. The keyring is written
// first, so when that fails the caller still has the old field.
std::optional<QString> protectPassword(const QString& password, const QString& previousField, QString* why,
                                       int fieldWidth) {
  QString key = keyOf(previousField.trimmed());
  if (key.isEmpty()) {
    key = QUuid::createUuid().toString(QUuid::Id128);
    // An older table's narrower field takes a shorter key; one too narrow for
    // a key that stays unique is refused rather than cut.
    const int room = fieldWidth > 0 ? fieldWidth - int(qstrlen(kKeyringMark)) : int(key.size());
    if (room < 12) {
      if (why) *why = QStringLiteral("DRIVE의 PW 필드(%1자)가 좁아 비밀번호를 보관할 수 없습니다").arg(fieldWidth);
      return std::nullopt;
    }
    key = key.left(room);
  }
  const sql::KeyringResult r = sql::storePassword(QStringLiteral("drive/") + key, password);
  if (!r.ok) {
    if (why) *why = r.message;
    return std::nullopt;
  }
  return QString::fromLatin1(kKeyringMark) + key;
}

// Moves clear text row by row and returns how many rows were changed. If it stops midway, the
// finished rows carry the mark and a later run passes over them. A missing table or PW field
// simply gives 0.
int protectDrivePasswords(Runtime& rt, QString* why) {
  const QString path = driveTablePath(rt);
  if (!QFileInfo::exists(path)) return 0;
  const std::unique_ptr<xb::DbfTable> t = xb::DbfTable::open(path, xb::OpenMode::Shared);
  const int pw = t->fieldIndex(QStringLiteral("PW"));
  if (pw < 0) return 0;
  const int width = t->fields()[pw].width;
  int moved = 0;
  for (int r = 1; r <= t->recordCount(); ++r) {
    // Deleted rows too: their bytes are in the file all the same.
    xb::Row row = t->read(r);
    if (!clearTextPassword(row.values[pw].toString())) continue;
    const auto field = protectPassword(row.values[pw].toString().trimmed(), QString(), why, width);
    if (!field) break;  // the other rows would be refused alike, each after its own wait
    row.values[pw] = *field;
    writeLocked(*t, r, row);
    ++moved;
  }
  return moved;
}

QDialog* makeDriveEditor(Runtime& rt, QWidget* parent) { return new DriveEditor(rt, parent); }

void openDriveEditor(Runtime& rt, QMainWindow* main) {
  try {
    QDialog* d = makeDriveEditor(rt, main);
    // Closing the dialog frees it, and with it the table it holds open.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
  } catch (const std::exception& e) {
    ui::message(userText(e), kDriveEditorTitle, ui::Icon::Warning);
  }
}

// Tries the cheapest way first: a folder the mapper already knows, then a share already mounted,
// and last a mount through gio. User and password are used only by the last.
std::optional<QString> shareFolder(Runtime& rt, const QString& host, const QString& share, const QString& user,
                                   const QString& password) {
  if (!plainName(host) || !plainName(share)) return std::nullopt;
  // A path that maps but has no folder behind it does not count, and the search goes on.
  if (const paths::Result r = rt.paths().toLocal(QStringLiteral("\\\\") + host + u'\\' + share); r.ok() && QDir(*r).exists())
    return *r;
  const QString mounted = gvfsFolder(host, share);
  if (QDir(mounted).exists()) return mounted;
  if (!rt.installation().settings().value(QStringLiteral("network/MountWithGio"), true).toBool()) return std::nullopt;
  QUrl url;
  url.setScheme(QStringLiteral("smb"));
  url.setHost(host);
  url.setPath(u'/' + share);
  if (!url.isValid()) return std::nullopt;
  QProcess gio;
  // The command line carries only the address; the credentials go in through standard input and so
  // do not appear in the process list.
  gio.start(QStringLiteral("gio"), {QStringLiteral("mount"), url.toString()});
  if (!gio.waitForStarted(5000)) return std::nullopt;
  // gio asks for user, domain and password in turn.
  gio.write((user + QStringLiteral("\n\n") + password + u'\n').toUtf8());
  // Ends the input, so a further question from gio meets the end of the stream instead of waiting
  // for an answer.
  gio.closeWriteChannel();
  // The caller waits here for up to 30 seconds; after that gio is killed and given a second to
  // end.
  if (!gio.waitForFinished(30000)) {
    gio.kill();
    gio.waitForFinished(1000);
    return std::nullopt;
  }
  // The folder decides, not gio's exit code.
  if (QDir(mounted).exists()) return mounted;
  return std::nullopt;
}

void drive_연결(Runtime& rt) {
  const std::unique_ptr<xb::DbfTable> t = xb::DbfTable::open(driveTablePath(rt), xb::OpenMode::Shared);
  const int kind = fieldIndex(*t, QStringLiteral("종류")), host = fieldIndex(*t, QStringLiteral("이름")),
            letter = fieldIndex(*t, QStringLiteral("DRIVE")), share = fieldIndex(*t, QStringLiteral("DRIVE1")),
            id = fieldIndex(*t, QStringLiteral("ID")), pw = fieldIndex(*t, QStringLiteral("PW"));
  // Drives are gathered in a copy, so the mapper in use stays unchanged until the loop is done.
  paths::Config cfg = rt.paths().config();
  QStringList failed;
  bool any = false;
  for (int r = 1; r <= t->recordCount(); ++r) {
    if (t->isDeleted(r)) continue;
    const xb::Row row = t->read(r);
    auto field = [&](int i) { return text::alltrim(row.values[i].toString()); };
    if (text::left(field(kind), 4) != QStringLiteral("시험")) continue;
    const QString h = field(host), s = field(share);
    // A letter kept as "G:" is the drive G, not "G::".
    QString d = field(letter).toUpper();
    if (d.endsWith(u':')) d.chop(1);
    const QString path = QStringLiteral("\\\\") + h + u'\\' + s;
    QString why;
    const std::optional<QString> password = drivePassword(row.values[pw].toString(), &why);
    // A bad letter or an unreadable password skips the search for the share, and the row joins the
    // failed ones.
    const std::optional<QString> folder =
        driveLetter(d) && password ? shareFolder(rt, h, s, field(id), *password) : std::nullopt;
    if (folder)
      cfg.drives[d] = *folder;
    else
      failed << QStringLiteral("%1 -> %2:").arg(path, d) + (password ? QString() : QStringLiteral(" ") + keyringReason(why));
    // Set for rows that failed as well; after the loop it holds the last handled row's letter,
    // such as "G:".
    rt.g().set(QStringLiteral("sha_d"), d + u':');
    any = true;
  }
  if (any) {
    // The mapper is rebuilt from the configuration alone, so its search path is taken out first
    // and put back afterwards.
    const QStringList search = rt.paths().searchPath();
    rt.paths() = paths::Mapper(cfg);
    rt.paths().setSearchPath(search);
  }
  // Failures are collected and told in one message, so one unreachable share does not stop the
  // others.
  if (!failed.isEmpty())
    ui::message(QStringLiteral("다음 네트워크 드라이브를 연결하지 못했습니다:\r") + failed.join(u'\r'),
                QStringLiteral("드라이브 연결"), ui::Icon::Warning);
}

}  // namespace shell
