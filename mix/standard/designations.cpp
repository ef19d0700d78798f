/*
 * Runs the series computation against the open tables and carries its results to the designation
 * rows, the memory files and the public variables. runSpecified is the core: it gathers the
 * inputs, computes, then writes row by row. prbogo runs it and derives the basis values from the
 * rows as they then stand, and prepareSheet runs prbogo and adds the sheet of the current mix. All
 * of them share the work areas, so the position and buffering of the design area are put back
 * after the writes. entriesFrom and savedEntries go the other way, from the memory files to the
 * entries a run takes.
 */
#include "mix/standard/designations.h"

#include "mix/standard/memory.h"
#include "mix/standard/series_tables.h"
#include "mix/standard/sheet.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace standard {

namespace {

// Cuts the flat cell list into one list per row; with 3 columns, row 2 takes cells 3 to 5. An
// array without columns is passed on as the flat list it is.
QVariantList rowsOf(const MemArray& a) {
  QVariantList out;
  if (!a.cols) return a.cells;
  for (int i = 1; i <= a.rows; ++i) out.append(QVariant(a.cells.mid((i - 1) * a.cols, a.cols)));
  return out;
}

void publish(vars::Registry& g, const SeriesResult& r) {
  for (int i = 0; i < kSizeCount; ++i) {
    const QString z = sizeText(i);
    put(g, "KS" + z, double(r.ks[i]));
    put(g, "KC" + z, double(r.kc[i]));
    put(g, "AKE" + z, r.lines[i].a);
    put(g, "BKE" + z, r.lines[i].b);
  }
  for (const MemArray* a : r.arrays.all()) put(g, a->name, rowsOf(*a));
}

// Admixture dosages and multipliers in the order of the admixtures.
QString admixtureField(const char* prefix, int n) {
  // The bare name sits fourth: ADQ1, ADQ2, ADQ3, ADQ, ADQ4 and on to ADQ14. Index 3 therefore has
  // no number, and from index 4 the number equals the index.
  const QString p = QString::fromLatin1(prefix);
  if (n < 3) return p + QString::number(n + 1);
  return n == 3 ? p : p + QString::number(n);
}

}  // namespace

SpecBasics readSpecBasics(shell::Runtime& rt, const QString& series) {
  SpecBasics b;
  b.trial = readBasics(rt, series);
  if (xb::WorkArea* md = area(rt, kMdatArea)) {
    const int r = findRow(*md, series);
    auto n = [&](const QString& f) { return fieldNumber(*md, r, f); };
    b.cbij3 = n("CBIJ3"), b.cbij4 = n("CBIJ4"), b.cbij5 = n("CBIJ5"), b.csy = n("CSY"), b.w2pro = n("W2PRO");
    b.tge1 = n("T_GE1"), b.tge2 = n("T_GE2");
    for (int k = 0; k < 15; ++k) {
      b.dosage[k] = n(admixtureField("ADQ", k));
      b.multiplier[k] = n(admixtureField("MULT", k));
    }
  }
  if (xb::WorkArea* bch = area(rt, kBchArea)) {
    const int r = findRow(*bch, series);
    for (int k = 0; k < 3; ++k) b.sandShare[k] = fieldNumber(*bch, r, QStringLiteral("SY%1").arg(k + 1));
  }
  return b;
}

QString seriesCode(shell::Runtime& rt, const QString& series) {
  // The memory files are saved and loaded under this code, so both sides must ask here. The series
  // number serves when the area or the row is missing or MSX is blank.
  if (xb::WorkArea* md = area(rt, kMdatArea))
    if (const int r = findRow(*md, series)) {
      const QString code = fieldText(*md, r, QStringLiteral("MSX")).trimmed();
      if (!code.isEmpty()) return code;
    }
  return QString::number(seriesNumber(series));
}

SeriesRun runSpecified(shell::Runtime& rt, const QString& series, const Entries& e) {
  SeriesRun run;
  // The two settings of the screen are in the series' row already: each box
  // enters its value when it is left.
  const SpecBasics b = readSpecBasics(rt, series);
  const SeriesTables t = readTables(rt, series);
  const TrialCells cells = readCells(rt, series);
  for (int n : {kGsaArea, kGwArea, kFlyArea, kHgesuArea})
    if (xb::WorkArea* wa = area(rt, n)) restrictTo(*wa, series);
  const QString folder = memoryFolder(rt.dataFolder());
  const QString code = seriesCode(rt, series);
  // The arrays of the last run go in as input, and the new ones come back in the result to be
  // saved under the same folder and code.
  run.result = computeSeries(b, t, cells, e, loadArrays(folder, code));
  const SeriesResult& res = run.result;
  // What the run writes (the trial values, the designation rows) is what it
  // computes from the series' rows: the screen's own step, never a person's value.
  xb::StepWrites step;
  if (xb::WorkArea* bch = area(rt, kBchArea); bch && goSeries(*bch, series))
    for (int k = 0; k < 4; ++k) bch->replace(QStringLiteral("TGK%1").arg(k + 1), res.trials.tgk[k]);
  // A series that could not be computed keeps the memory of its last run.
  if (res.ok()) run.memoryError = saveArrays(folder, code, res.arrays);
  publish(rt.g(), res);
  // A fault does not end the run: the rows are still counted and the area is still restricted and
  // positioned below.
  if (!res.ok()) run.fault = faultMessage(series, res.trials.fault);

  xb::WorkArea* md = area(rt, kMdesignArea);
  if (!md) return run;
  // The rows of the series first: the loop rewrites SLMP and TYPE, which the
  // orders are built on, and must meet each row once.
  const int s = seriesNumber(series), msx = md->fieldPos(QStringLiteral("MSX"));
  std::vector<int> rows;
  for (int rec : md->liveRecnos())
    if (msx && seriesNumber(md->valueAt(rec, msx - 1).toString()) == s) rows.push_back(rec);
  run.rows = int(rows.size());
  // Every row is computed before any is written.
  QList<QPair<int, DesignationOut>> outs;
  for (int rec : rows) {
    const DesignationIn in{fieldText(*md, rec, "GMAX"), fieldNumber(*md, rec, "HCGD"), fieldNumber(*md, rec, "SLMP")};
    const DesignationOut o = designation(b, t, res, e, s == 0, in);
    // Several rows can share a size without a line; the size is told once.
    if (o.skip == RowSkip::NoLine) {
      const QString z = sizeText(o.lineSize) + QStringLiteral("mm");
      if (!run.noLine.contains(z)) run.noLine << z;
    }
    if (o.ok()) outs.append({rec, o});
  }
  // Remembered before the loop moves the area; 0 stands for past the end.
  const int here = md->eof() ? 0 : md->recno();
  if (!outs.isEmpty()) {
    // Written at once under each row's lock; whatever another screen left
    // buffered goes first.
    const xb::Buffering before = md->buffering();
    if (md->modified()) shell::reportCommit(rt, kMdesignArea, md->tableUpdate(false));
    // If the commit leaves changes pending, no row is written and run.written stays 0, since going
    // on would mix them with the run's own writes.
    if (!md->modified()) {
      md->setBuffering(xb::Buffering::None);
      for (const auto& [rec, o] : outs) {
        md->go(rec);
        // Over the row as the file holds it: standing again on the row it
        // wrote last, the area still compares with its own values, and a
        // result equal to them would leave another workstation's in the file.
        md->rebase();
        xb::Row row = md->currentRow();
        // The remaining columns keep what the file holds; a result field the table lacks is passed
        // over.
        for (const auto& [field, value] : o.fields(b))
          if (const int p = md->fieldPos(field)) row.values[p - 1] = value;
        try {
          md->replaceRow(row);
          ++run.written;
        } catch (const xb::Error&) {
          // The row is named and the loop goes on to the next. The label is read from the area, so
          // it shows the type from before the run: a row not yet designated reads "코드 2 ()".
          run.refused << QStringLiteral("코드 %1 (%2)")
                             .arg(fieldNumber(*md, rec, "CODE"))
                             .arg(fieldText(*md, rec, "TYPE").trimmed());
        }
      }
      md->setBuffering(before);
    }
  }
  restrictTo(*md, series);
  // The earlier position is only good if it is a row of this series; otherwise the area goes to
  // the top of the restricted set.
  if (here && std::find(rows.begin(), rows.end(), here) != rows.end())
    md->go(here);
  else
    md->goTop();
  if (!run.refused.isEmpty())
    ui::message(QStringLiteral("다음 배합은 다른 작업자가 사용 중이어서 저장하지 못했습니다.\r") +
                    run.refused.join(QStringLiteral("\r")),
                QStringLiteral("저장 확인"), ui::Icon::Warning);
  return run;
}

Entries entriesFrom(const SpecArrays& a, double ssj, double wbbw) {
  Entries e;
  e.ssj = ssj, e.wbbw = wbbw;
  e.wb = a.WWB.num(1), e.rUp = a.WWB.num(2), e.rDown = a.WWB.num(3);
  for (int k = 1; k <= 4; ++k)
    for (int c = 0; c < 3; ++c) {
      // BSL keeps the six values of a row in two blocks: columns 2 to 4 become 0 to 2, and columns
      // 7 to 9 become 3 to 5.
      e.slumpRows[k - 1][c] = a.BSL.text(k, 2 + c);
      e.slumpRows[k - 1][3 + c] = a.BSL.text(k, 7 + c);
    }
  for (int k = 1; k <= 6; ++k)
    for (int c = 0; c < 3; ++c) e.wcColumns[k - 1][c] = a.BAI.num(1, k) > 0 ? a.BAI.text(4 + c, k) : kBlank4;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j)
      e.points[i - 1][j - 1] = {a.SLP.num(i, j), a.ARP.num(i, j), a.YY.num(i, j), a.WKP.text(i, j)};
  return e;
}

Entries savedEntries(shell::Runtime& rt, const QString& series) {
  double ssj = 0, wbbw = 0;
  if (xb::WorkArea* md = area(rt, kMdatArea)) {
    const int r = findRow(*md, series);
    ssj = fieldNumber(*md, r, "SSJ");
    wbbw = fieldNumber(*md, r, "WBBW");
  }
  return entriesFrom(loadArrays(memoryFolder(rt.dataFolder()), seriesCode(rt, series)), ssj, wbbw);
}

BasisRun prbogo(shell::Runtime& rt, const QString& series, const Entries& e) {
  BasisRun b;
  // The run must come first: the rows below are read after it has written them. A row whose write
  // was refused enters the basis with its old values.
  b.run = runSpecified(rt, series, e);
  b.basics = readSpecBasics(rt, series);
  b.tables = readTables(rt, series);
  QList<DesignationRow> rows;
  if (xb::WorkArea* md = area(rt, kMdesignArea)) {
    const int s = seriesNumber(series), msx = md->fieldPos(QStringLiteral("MSX"));
    for (int rec : md->liveRecnos())
      if (msx && seriesNumber(md->valueAt(rec, msx - 1).toString()) == s)
        rows << DesignationRow{fieldText(*md, rec, "GMAX"),   fieldNumber(*md, rec, "HCGD"),
                               fieldNumber(*md, rec, "SLMP"), fieldNumber(*md, rec, "WATER"),
                               fieldNumber(*md, rec, "WATER2"), fieldNumber(*md, rec, "SA")};
  }
  b.values = basisValues(b.basics, b.tables, readCells(rt, series), b.run.result, rows);
  publishBasis(rt.g(), b.values);
  return b;
}

void storeMixPublics(vars::Registry& g, const xb::WorkArea* md) {
  static const char* const names[][2] = {
      {"d2", "G25"},     {"d3", "G19"},    {"d4", "G40"},     {"d5", ""},        {"dn", "SAND"},  {"dc", "SAND2"},
      {"dc1", "SAND3"},  {"ct", "CEMENT"}, {"th", "CEMENT2"}, {"tn", "CEMENT3"}, {"wt", "WATER"}, {"wt1", "WATER2"},
      {"wad", "ADM"},    {"wad1", "ADM1"}, {"wad2", "ADM2"},  {"wad3", "ADM3"},  {"utw1", "UTW"}, {"cts", "SA"},
      {"ctw", "WC"}};
  const bool on = md && !md->eof();
  for (const auto& n : names) {
    const QString f = QString::fromLatin1(n[1]);
    // Every name is put each time, so nothing of an earlier mix stays behind. d5 has no field and
    // is always 0.
    put(g, QString::fromLatin1(n[0]), on && !f.isEmpty() && md->fieldPos(f) ? md->get(f).toDouble() : 0.0);
  }
}

SheetRun prepareSheet(shell::Runtime& rt, const QString& series, const Entries& e) {
  vars::Registry& g = rt.g();
  SheetIn in;
  // ctw is one of the names storeMixPublics fills; it counts as 0 until it exists.
  in.mixWc = g.exists(QStringLiteral("ctw")) ? g.number(QStringLiteral("ctw")) : 0.0;
  in.entries = e;
  // The run returns the area to the row it stood on if that row belongs to the series, which is
  // how the sheet below meets the same mix.
  const BasisRun b = prbogo(rt, series, e);
  // The designation as the run has just written it: the cut positions are its.
  xb::WorkArea* md = area(rt, kMdesignArea);
  if (md && !md->eof()) {
    in.type = md->get("TYPE").toString();
    in.code = md->get("CODE").toDouble();
  }
  const SheetValues s = sheetValues(b.basics, b.tables, b.run.result, b.values, seriesNumber(series) == 0, in);
  // A refusal publishes no sheet, though the run and the basis values have already gone out.
  if (s.refused.isEmpty()) publishSheet(g, s);
  return {b.run, s.refused};
}

QString statusText(const SeriesRun& run) {
  // Refused rows are absent here because runSpecified has already shown them in a message.
  QStringList out;
  if (!run.fault.isEmpty()) out << run.fault;
  if (!run.noLine.isEmpty())
    out << run.noLine.join(QStringLiteral(", ")) +
               QStringLiteral(" : 28일강도가 두 개 이상 입력되지 않아 직선식이 없습니다. 이 규격의 배합은 그대로 둡니다.");
  if (!run.memoryError.isEmpty()) out << run.memoryError;
  return out.join(QStringLiteral("  "));
}

}  // namespace standard
