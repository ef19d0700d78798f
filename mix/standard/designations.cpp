#include "mix/standard/designations.h"

#include "mix/standard/memory.h"
#include "mix/standard/series_tables.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace standard {

namespace {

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
  if (xb::WorkArea* md = area(rt, kMdatArea))
    if (const int r = findRow(*md, series)) {
      const QString code = fieldText(*md, r, QStringLiteral("MSX")).trimmed();
      if (!code.isEmpty()) return code;
    }
  return QString::number(seriesNumber(series));
}

SeriesRun runSpecified(shell::Runtime& rt, const QString& series, const Entries& e) {
  SeriesRun run;
  // Step 1: the two settings typed on the screen belong to the series.
  if (xb::WorkArea* md = area(rt, kMdatArea); md && goSeries(*md, series)) {
    md->replace(QStringLiteral("WBBW"), e.wbbw);
    md->replace(QStringLiteral("SSJ"), e.ssj);
  }
  const SpecBasics b = readSpecBasics(rt, series);
  const SeriesTables t = readTables(rt, series);
  const TrialCells cells = readCells(rt, series);
  for (int n : {kGsaArea, kGwArea, kFlyArea, kHgesuArea})
    if (xb::WorkArea* wa = area(rt, n)) restrictTo(*wa, series);
  const QString folder = memoryFolder(rt.dataFolder());
  const QString code = seriesCode(rt, series);
  run.result = computeSeries(b, t, cells, e, loadArrays(folder, code));
  const SeriesResult& res = run.result;
  if (xb::WorkArea* bch = area(rt, kBchArea); bch && goSeries(*bch, series))
    for (int k = 0; k < 4; ++k) bch->replace(QStringLiteral("TGK%1").arg(k + 1), res.trials.tgk[k]);
  run.memoryError = saveArrays(folder, code, res.arrays);
  publish(rt.g(), res);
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
    if (o.skip == RowSkip::NoLine) {
      const QString z = sizeText(o.lineSize) + QStringLiteral("mm");
      if (!run.noLine.contains(z)) run.noLine << z;
    }
    if (o.ok()) outs.append({rec, o});
  }
  const int here = md->eof() ? 0 : md->recno();
  if (!outs.isEmpty()) {
    // Written at once under each row's lock; whatever another screen left
    // buffered goes first.
    const xb::Buffering before = md->buffering();
    if (md->modified()) shell::reportCommit(rt, kMdesignArea, md->tableUpdate(false));
    if (!md->modified()) {
      md->setBuffering(xb::Buffering::None);
      for (const auto& [rec, o] : outs) {
        md->go(rec);
        xb::Row row = md->currentRow();
        for (const auto& [field, value] : o.fields(b))
          if (const int p = md->fieldPos(field)) row.values[p - 1] = value;
        try {
          md->replaceRow(row);
          ++run.written;
        } catch (const xb::Error&) {
          run.refused << QStringLiteral("코드 %1 (%2)")
                             .arg(fieldNumber(*md, rec, "CODE"))
                             .arg(fieldText(*md, rec, "TYPE").trimmed());
        }
      }
      md->setBuffering(before);
    }
  }
  restrictTo(*md, series);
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

QString statusText(const SeriesRun& run) {
  QStringList out;
  if (!run.fault.isEmpty()) out << run.fault;
  if (!run.noLine.isEmpty())
    out << run.noLine.join(QStringLiteral(", ")) +
               QStringLiteral(" : 28일강도가 두 개 이상 입력되지 않아 직선식이 없습니다. 이 규격의 배합은 그대로 둡니다.");
  if (!run.memoryError.isEmpty()) out << run.memoryError;
  return out.join(QStringLiteral("  "));
}

}  // namespace standard
