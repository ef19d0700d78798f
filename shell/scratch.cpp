/*
 * Proves a work table usable by reading it whole, and replaces it when that fails. An xb::Error is
 * first sorted by its text: another holder's is thrown on, the rest lead to removal, then `make`,
 * then the message. The set of tables already told of is static and lasts as long as the process.
 */
#include "shell/scratch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "shell/errors.h"

namespace shell {

namespace {

// These phrases must match the thrower's wording: an error they miss counts as damage, and the
// table is deleted.
bool heldElsewhere(const xb::Error& e) {
  const QString m = e.message();
  return m.contains(QLatin1String("by another workstation")) || m.contains(QLatin1String("by another user")) ||
         m.contains(QLatin1String("another workstation is finishing it"));
}

void removeWithMemo(const QString& path) {
  const QFileInfo t(path);
  QFile::remove(path);
  // Listing the folder finds the memo whatever its case, so GR_CURVE.FPT goes with gr_curve.dbf.
  const QDir dir = t.absoluteDir();
  for (const QString& f : dir.entryList(QDir::Files)) {
    const QFileInfo i(dir.filePath(f));
    const QString ext = i.suffix().toLower();
    if (i.completeBaseName().compare(t.completeBaseName(), Qt::CaseInsensitive) == 0 &&
        (ext == QLatin1String("fpt") || ext == QLatin1String("dbt")))
      QFile::remove(i.filePath());
  }
}

}  // namespace

bool checkScratchTable(const QString& path, const std::function<void()>& make) {
  if (!QFileInfo::exists(path)) return false;
  QString why;
  try {
    auto t = xb::DbfTable::open(path, xb::OpenMode::Exclusive);
    for (int r = 1; r <= t->recordCount(); ++r) t->read(r);
    return false;
  } catch (const xb::Error& e) {
    if (heldElsewhere(e)) throw;
    why = userText(e);
  }
  removeWithMemo(path);
  make();
  static QSet<QString> told;
  const QString key = QFileInfo(path).absoluteFilePath().toUpper();
  if (!told.contains(key)) {
    told.insert(key);
    ui::message(QStringLiteral("작업용 테이블 %1 을(를) 열 수 없어 새로 만들었습니다.\r%2")
                    .arg(QFileInfo(path).completeBaseName().toUpper(), why),
                QString(), ui::Icon::Warning);
  }
  return true;
}

}  // namespace shell
