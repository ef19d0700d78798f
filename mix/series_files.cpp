/*
 * Opens the twelve design tables of one mix series in fixed work areas and runs the two
 * calculations over them. db_mix1 finds or makes each working copy, refills it from the master in
 * server mode, and reads the open areas into a snapshot. gaesan11 and gaesan2 then calculate from
 * that snapshot, while FileSink writes the band rows they add back into the same areas. The area
 * numbers are shared state: the loader, the sink and the calculations must agree on them, and
 * db_mix1 has to run first.
 */
#include "mix/series_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "mix/design_tables.h"
#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace mix {

namespace {

// Areas 98 and 99 are open only while one master is copied. Area 22 is the gap that the series
// tables leave between 21 and 23.
constexpr int kMasterScratch = 98, kTransferScratch = 99, kOldMapArea = 22;

QString dbf(const QString& folder, const QString& sub, const QString& name) {
  return paths::lookup(folder, {sub, name + QStringLiteral(".dbf")});
}

// The basics are in 11, the nine band tables in 12 to 21 and WCSA in 23. Area 15 is left out of
// the bands because it holds the mixes themselves. The band list is indexed by the Band value, so
// its order must follow that enum.
const DesignAreas& seriesAreas() {
  static const DesignAreas a{11, {12, 13, 14, 16, 17, 18, 19, 20, 21}, 23, false};
  return a;
}

// Appends the band rows of the rule into the working copies; the
// continuous-input append writes them at once.
class FileSink : public DesignSink {
 public:
  explicit FileSink(shell::Runtime& rt) : rt_(rt) {}
  void log(const QString&) override {}
  // Adds one row to the table open in the band's area, or does nothing if that area is empty. Row
  // values whose field the table lacks are skipped. A buffered table is flushed at once, and the
  // selected area is put back so that the calculation's caller sees no change.
  void appended(Band table, const DesignRow& row, bool) override {
    xb::WorkArea* wa = rt_.session().area(seriesAreas().bands[size_t(table)]);
    if (!wa) return;
    const int selected = rt_.session().selected();
    wa->appendBlank();
    for (auto it = row.v.begin(); it != row.v.end(); ++it)
      if (wa->fieldPos(it.key())) wa->replace(it.key(), it.value());
    if (wa->buffering() != xb::Buffering::None) (void)wa->tableUpdate(false);
    rt_.session().select(selected);
  }

 private:
  shell::Runtime& rt_;
};

// Refills one working copy in two hops: the master under PATH2 goes into a new transfer file
// IM_<table>, and that file goes into the emptied working copy. Whatever was edited in the working
// copy is lost. The working copy stays open in its series area, while both scratch areas are
// closed again.
void copyMaster(shell::Runtime& rt, const QString& table, const QString& file, const QString& workingPath) {
  xb::Session& s = rt.session();
  const QString root = rt.local(rt.g().text("PATH2"));
  xb::WorkArea& master = s.use(dbf(root, QStringLiteral("MDBF"), file), file, kMasterScratch);
  const QString ws = rt.workstationFolder();
  QDir().mkpath(QDir(ws).filePath(QStringLiteral("IM_MDB")));
  const QString transferPath = dbf(ws, QStringLiteral("IM_MDB"), QStringLiteral("IM_") + table);
  QFile::remove(transferPath);
  xb::DbfTable::create(transferPath, master.fields());
  xb::WorkArea& transfer = s.use(transferPath, QStringLiteral("IM_") + table, kTransferScratch);
  transfer.appendFrom(master);
  s.close(kMasterScratch);
  s.close(kTransferScratch);
  // The master was open under this same alias, so it is closed before the working copy takes the
  // name.
  xb::WorkArea& working = s.use(workingPath, file, seriesArea(table), true);
  working.zap();
  xb::WorkArea& again = s.use(transferPath, QStringLiteral("IM_") + table, kTransferScratch);
  working.appendFrom(again);
  s.close(kTransferScratch);
}

}  // namespace

const QStringList& seriesTables() {
  static const QStringList t{"MDATA",  "MIXDATA", "BDGS",   "FLY",     "MDESIGN", "DEWCIP",
                             "TEWCIP", "DESLW2",  "TESLW2", "DEAIRON", "TEAIRON", "WCSA"};
  return t;
}

// The areas run parallel to seriesTables(), so both lists must change together. MDESIGN at index 4
// gives 15 and WCSA at index 11 gives 23; an unknown name gives 0.
int seriesArea(const QString& table) {
  static const int areas[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23};
  const int i = int(seriesTables().indexOf(table.toUpper()));
  return i < 0 ? 0 : areas[i];
}

QString seriesFileName(const QString& table, const QString& series) {
  const QString t = series.trimmed();
  bool ok = false;
  // The number must print back as the text it came from. " 3" passes after trimming, but "01"
  // reads as 1, prints as "1" and is refused.
  const int n = t.toInt(&ok);
  if (!ok || n < 1 || n > 20 || QString::number(n) != t)
    throw xb::Error(table + series, QStringLiteral("배합 종류는 1에서 20까지입니다"));
  return table.toUpper() + QString::number(n);
}

QString workingCopy(shell::Runtime& rt, const QString& table, const QString& series) {
  const QString file = seriesFileName(table, series);
  const QString ws = rt.workstationFolder();
  const QString path = dbf(ws, QStringLiteral("MDBF"), file);
  if (QFileInfo::exists(path)) return path;
  const xb::Container box =
      xb::Container::open(shell::containerFile(rt.dataFolder(), QString::fromLatin1(schema::kMixContainer)));
  const std::unique_ptr<xb::DbfTable> source = box.openTable(table.toUpper(), xb::OpenMode::Shared);
  // Without an MSX column the index is negative and no row matches, so the copy is made empty.
  const int msx = source->fieldIndex(QStringLiteral("MSX"));
  const double n = num::val(series);
  QList<xb::Row> rows;
  for (int r = 1; r <= source->recordCount(); ++r) {
    if (source->isDeleted(r)) continue;
    xb::Row row = source->read(r);
    if (msx >= 0 && num::val(row.values[msx].toString()) == n) rows << row;
  }
  // The design basics are kept in the first row, and no screen adds one: a
  // series the plant has none for gets a blank row of its own to enter them.
  if (rows.isEmpty() && msx >= 0 && table.compare(QStringLiteral("MDATA"), Qt::CaseInsensitive) == 0) {
    // Only MSX is filled in, which ties the blank row to this series.
    xb::Row blank = source->blankRow();
    blank.values[msx] = QString::number(int(n));
    rows << blank;
  }
  // Written under another name and renamed, so that a copy cut short is
  // never taken for the series' file; named in lower case, as the program
  // names its other tables on disk.
  const QDir folder(paths::lookup(ws, {QStringLiteral("MDBF")}));
  QDir().mkpath(folder.path());
  const QString made = folder.filePath(file.toLower() + QStringLiteral(".dbf"));
  const QString part = folder.filePath(QStringLiteral("~") + file.toLower() + QStringLiteral(".dbf"));
  QFile::remove(part);
  try {
    xb::DbfTable::create(part, source->fields());
    {
      // The inner block closes the copy before it is renamed below.
      auto copy = xb::DbfTable::open(part, xb::OpenMode::Exclusive);
      for (const xb::Row& row : rows) {
        xb::Row out = copy->blankRow();
        // Values go over by position, which works because the new file was created with the
        // source's own field list.
        for (int i = 0; i < out.values.size() && i < row.values.size(); ++i) out.values[i] = row.values[i];
        copy->append(out);
      }
      copy->flush();
    }
    // The memo file is renamed before the table, because the check at the top takes an existing
    // .dbf as a finished copy.
    const QString memo = paths::forceExt(part, "fpt");
    if (QFileInfo::exists(memo) && !QFile::rename(memo, paths::forceExt(made, "fpt")))
      throw xb::Error(made, QStringLiteral("cannot create the file"));
    if (!QFile::rename(part, made)) throw xb::Error(made, QStringLiteral("cannot create the file"));
  } catch (...) {
    QFile::remove(part);
    QFile::remove(paths::forceExt(part, "fpt"));
    throw;
  }
  return made;
}

bool localMode(shell::Runtime& rt) {
  const QString shaD = rt.g().text("sha_d");
  if (shaD.left(2).compare(QStringLiteral("C:"), Qt::CaseInsensitive) == 0) return true;
  // The paths are compared as cleaned text, so a trailing slash or a ".." in sha_d makes no
  // difference.
  QDir up(rt.workstationFolder());
  up.cdUp();
  return QDir::cleanPath(shaD) == QDir::cleanPath(up.filePath(QStringLiteral("SEVER_DATA")));
}

DesignSnapshot db_mix1(shell::Runtime& rt, const QString& series) {
  const bool local = localMode(rt);
  const QString ws = rt.workstationFolder();
  xb::Session& s = rt.session();
  const int selected = s.selected();
  for (const QString& table : seriesTables()) {
    const QString file = seriesFileName(table, series);
    // Needed in server mode as well: copyMaster empties and refills the working copy but does not
    // create it.
    const QString working = workingCopy(rt, table, series);
    if (local)
      s.use(working, file, seriesArea(table));
    else
      copyMaster(rt, table, file, working);
  }
  DesignSnapshot snap = readAreas(rt, seriesAreas(), series);
  declareBasics(rt.g(), snap.basics);
  // Only the basics and WCSA are put on their first record here. The caller of gaesan11 has to
  // position area 15 itself.
  for (int a : {11, 23})
    if (xb::WorkArea* wa = s.area(a)) wa->goTop();
  const QString mapRoot = local ? ws : rt.local(rt.g().text("PATH2"));
  const QString oldMap = dbf(mapRoot, QStringLiteral("SDBF"), QStringLiteral("PP"));
  // Copies made from the container have the standard mix table's fields,
  // whose positions start-up put into chg1..chg4: with no old map they stay.
  if (!QFileInfo::exists(oldMap)) {
    s.select(selected);
    return snap;
  }
  xb::WorkArea& pp = s.use(oldMap, QStringLiteral("PP_OLD"), kOldMapArea);
  pp.goTop();
  for (int i = 1; i <= 4; ++i) {
    const QString name = QStringLiteral("chg%1").arg(i);
    // G1 to G4 hold column positions; an empty map gives 0 for all four.
    const double v = pp.eof() ? 0 : pp.get(QStringLiteral("G%1").arg(i)).toDouble();
    if (rt.g().exists(name))
      rt.g().set(name, v);
    else
      rt.g().declare(name, v);
  }
  s.close(kOldMapArea);
  s.select(selected);
  return snap;
}

MixResult gaesan11(shell::Runtime& rt, DesignSnapshot& snap, const MixInput& in) {
  // A mix computed from the series' tables, and the band rows it adds.
  xb::StepWrites step;
  FileSink sink(rt);
  xb::Session& s = rt.session();
  const int selected = s.selected();
  MixResult r = calculate(snap, in, sink, {Variant::PerSeries});
  // The forced GUN goes into both the table's first row and the snapshot, so that a later
  // calculation on the same snapshot starts from the same value.
  if (r.gunForced) {
    if (xb::WorkArea* dewcip = s.area(16)) {
      dewcip->goTop();
      if (!dewcip->eof()) {
        dewcip->replace(QStringLiteral("GUN"), 1);
        if (dewcip->buffering() != xb::Buffering::None) (void)dewcip->tableUpdate(false);
      }
    }
    if (!snap.rows(Band::DEWCIP).isEmpty()) snap.rows(Band::DEWCIP).first().set("GUN", 1);
  }
  xb::WorkArea* md = s.area(kSeriesMixArea);
  // At the end of the mix table there is no row to write to, so the result is only returned.
  if (md && !md->eof()) {
    if (!r.written)
      md->skip(1);
    else
      writeMix(*md, r, snap.basics, rt.g());
  }
  s.select(selected);
  return r;
}

// Shares the sink with gaesan11, so missing band rows still reach the files, but it leaves area 15
// alone. The base water and S/A come from the caller: 170 and 40 are used in place of the values
// looked up in the tables.
MixResult gaesan2(shell::Runtime& rt, DesignSnapshot& snap, const MixInput& in, double baseWater, double baseSa) {
  xb::StepWrites step;
  FileSink sink(rt);
  VariantInput v{Variant::Given, baseWater, baseSa};
  return calculate(snap, in, sink, v);
}

}  // namespace mix
