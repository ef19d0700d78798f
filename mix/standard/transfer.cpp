/*
 * Copies one series' rows from the open MDESIGN work area into that series' own DBF file.
 * transferSeries gathers the rows in memory with the slump converted, writes them to a work table,
 * then builds a complete new file beside the target and renames it over the old one. The target is
 * held exclusively from before the building until after the rename, so no other program can open
 * it halfway. Failures to open, write or replace the target go through refuse, which tells the
 * user and returns a result that is not ok.
 */
#include "mix/standard/transfer.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QVBoxLayout>
#include <cstdio>

#include "frame/cells.h"
#include "mix/standard/designations.h"
#include "mix/standard/factors.h"
#include "mix/standard/series_tables.h"
#include "platform/paths/mapper.h"
#include "platform/paths/paths.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/model.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace standard {

namespace {

// The per-series file shown for a check, as chk.txt asks.
void showFile(shell::Runtime& rt, const QString& path) {
  // The caller's selected work area is noted first and selected again at the end, since opening
  // the file here may change it.
  xb::Session& s = rt.session();
  const int before = s.selected();
  xb::WorkArea& wa = s.use(path, QString(), 0, true);
  const int n = wa.number();
  {
    // The block ends the dialog, view and model before the work area they read is closed. The
    // model is declared after the dialog and so is destroyed first, which takes it off its
    // parent's list before the dialog deletes its children.
    QDialog dlg(QApplication::activeWindow());
    dlg.setObjectName(QStringLiteral("chk_mdesign"));
    dlg.setWindowTitle(QFileInfo(path).completeBaseName());
    auto* lay = new QVBoxLayout(&dlg);
    auto* view = new QTableView(&dlg);
    xb::TableModel model(&wa, {}, &dlg);
    view->setModel(&model);
    frame::numberCells(view);
    lay->addWidget(view);
    dlg.resize(1000, 600);
    dlg.exec();
  }
  s.close(n);
  s.select(before);
}

// Takes the result by value: `ok` is still false at every call, while the row count and file name
// gathered so far are kept.
TransferResult refuse(TransferResult r, const QString& text) {
  r.error = text;
  ui::message(text, QStringLiteral("동하중용배합전송"), ui::Icon::Warning);
  return r;
}

}  // namespace

QString mixFileFolder(shell::Runtime& rt) {
  const paths::Result r = rt.paths().toLocal(QStringLiteral("C:\\KVQC\\MDBF"));
  if (r.ok()) return r.value();
  return paths::lookup(rt.workstationFolder(), {QStringLiteral("MDBF")});
}

TransferResult transferSeries(shell::Runtime& rt, const QString& series) {
  TransferResult res;
  xb::WorkArea* md = area(rt, kMdesignArea);
  if (!md) return refuse(res, QStringLiteral("MDESIGN 이 열려 있지 않습니다."));
  const int s = seriesNumber(series);
  const QList<xb::Field> fields = md->fields();
  // Field positions count from 1 and 0 means no such field, hence the - 1 below. Without MSX no
  // row matches; without SLMP the slump step is skipped.
  const int msx = md->fieldPos(QStringLiteral("MSX")), slmp = md->fieldPos(QStringLiteral("SLMP"));

  // 1-2. The work table of the transfer: the series' rows, slump in cm.
  QList<xb::Row> rows;
  for (int rec : md->liveRecnos()) {
    if (!msx || seriesNumber(md->valueAt(rec, msx - 1).toString()) != s) continue;
    xb::Row r = md->rowAt(rec);
    // Changes the copied row, so MDESIGN itself keeps its millimetres: 150 becomes 15.
    if (slmp) r.values[slmp - 1] = r.values[slmp - 1].toDouble() / 10;
    rows.push_back(r);
  }
  res.rows = int(rows.size());
  const QString work = paths::lookup(rt.workstationFolder(), {QStringLiteral("t_mdesign.dbf")});
  QFile::remove(work);
  xb::DbfTable::create(work, fields);
  {
    auto t = xb::DbfTable::open(work, xb::OpenMode::Exclusive);
    // The target is later filled from `rows` as well, not read back from this work table.
    for (const xb::Row& r : rows) t->append(r);
    t->flush();
  }

  // 3. The series' own file, held alone for the whole replacement.
  const QString folder = mixFileFolder(rt);
  QDir().mkpath(folder);
  const QString name = QStringLiteral("MDESIGN%1.dbf").arg(s);
  res.file = paths::lookup(folder, {name});
  // A missing file has to exist before it can be opened and held. It starts with MDESIGN's fields;
  // a file that is already there keeps its own.
  if (!QFile::exists(res.file)) xb::DbfTable::create(res.file, fields);
  std::unique_ptr<xb::DbfTable> target;
  try {
    target = xb::DbfTable::open(res.file, xb::OpenMode::Exclusive);
  } catch (const std::exception&) {
    return refuse(res, QStringLiteral("%1 을(를) 단독으로 열 수 없습니다. 다른 곳에서 사용 중인지 확인하세요.\r"
                                      "파일은 바뀌지 않았습니다.")
                           .arg(QDir::toNativeSeparators(res.file)));
  }
  // 4-5. The new content beside it, its own fields filled by name.
  const QList<xb::Field> own = target->fields();
  // For every field of the target, the index of the MDESIGN field with the same name in any letter
  // case, or -1. Fields at -1 keep their blank value in the new rows.
  QList<int> from;
  for (const xb::Field& f : own) {
    int k = -1;
    for (int i = 0; i < fields.size(); ++i)
      if (fields[i].name.compare(f.name, Qt::CaseInsensitive) == 0) k = i;
    from.push_back(k);
  }
  // In the same folder, so the rename does not cross file systems.
  const QString fresh = res.file + QStringLiteral(".new");
  try {
    // Clears what an interrupted transfer may have left behind.
    QFile::remove(fresh);
    xb::DbfTable::create(fresh, own);
    auto t = xb::DbfTable::open(fresh, xb::OpenMode::Exclusive);
    for (const xb::Row& r : rows) {
      xb::Row out = t->blankRow();
      for (int i = 0; i < own.size(); ++i)
        if (from[i] >= 0) out.values[i] = r.values[from[i]];
      t->append(out);
    }
    t->flush();
  } catch (const std::exception& e) {
    QFile::remove(fresh);
    return refuse(res, QStringLiteral("%1 을(를) 기록할 수 없습니다: %2\r파일은 바뀌지 않았습니다.")
                           .arg(QDir::toNativeSeparators(res.file), QString::fromStdString(e.what())));
  }
  // On POSIX systems rename replaces the existing file in one step, so a reader finds either the
  // old content or the new. On failure the old file still stands and just the copy is removed.
  if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(res.file).constData()) != 0) {
    QFile::remove(fresh);
    return refuse(res, QStringLiteral("%1 을(를) 바꿀 수 없습니다. 파일은 바뀌지 않았습니다.")
                           .arg(QDir::toNativeSeparators(res.file)));
  }
  // Let go after the rename, not before, so the file is held through the replacement; and before
  // the check browse, which opens the path again.
  target.reset();
  res.ok = true;
  // 6. The check browse.
  if (rt.paths().findOnSearchPath(QStringLiteral("chk.txt"))) showFile(rt, res.file);
  return res;
}

}  // namespace standard
