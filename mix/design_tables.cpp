/*
 * Carries mix design data between the work areas, the shared variables and the calculation engine.
 * db_mix reads one series' rows into a DesignSnapshot, declares its basics as publics and leaves
 * filters on the tables so that later readers see that series. While a calculation runs, TableSink
 * takes the rows the engine adds and puts them into the same work areas. Afterwards writeMix
 * stores a MixResult in the current record and publishResults declares it as publics. Basics and
 * results both declare vvv, with different values, so the order of the two calls matters.
 */
#include "mix/design_tables.h"

#include "mix/mixlog.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace mix {

namespace {

xb::WorkArea* areaOf(shell::Runtime& rt, int n) { return rt.session().area(n); }

// Keeps just the numeric fields, because a DesignRow holds doubles. Text and date fields are left
// out, so readAreas fetches SDATE and S_MAN from the area itself. The record is addressed by
// number, which lets rows be read without moving the area's record pointer.
DesignRow readRow(const xb::WorkArea& wa, int recno) {
  DesignRow row;
  const QList<xb::Field>& fields = wa.fields();
  for (int i = 0; i < fields.size(); ++i) {
    const xb::FieldType t = fields[i].type;
    if (t == xb::FieldType::Numeric || t == xb::FieldType::Float || t == xb::FieldType::Integer ||
        t == xb::FieldType::Currency)
      row.set(fields[i].name, wa.valueAt(recno, i).toDouble());
  }
  return row;
}

// The series' rows of an area, in record order, whatever order or filter it
// has; every row when the table holds one series only.
QList<int> seriesRows(const xb::WorkArea& wa, const QString& series, bool bySeries = true) {
  QList<int> out;
  // fieldPos counts from 1 and gives 0 for an absent field, while valueAt counts from 0, so an
  // absent MSX becomes -1. With bySeries set that means no rows; without it the index is not used
  // at all.
  const int msx = wa.fieldPos(QStringLiteral("MSX")) - 1;
  if (bySeries && msx < 0) return out;
  for (int r : wa.liveRecnos())
    if (!bySeries || sameSeries(wa.valueAt(r, msx).toString(), series)) out << r;
  return out;
}

// Leaves an area without an MSX field unfiltered, since the test could match nothing there. The
// lambda holds its own copy of the series because the filter is evaluated long after this call has
// returned.
void restrict(xb::WorkArea* wa, const QString& series) {
  if (!wa || !wa->fieldPos(QStringLiteral("MSX"))) return;
  wa->setFilter([series](const xb::WorkArea& a) { return sameSeries(a.get(QStringLiteral("MSX")).toString(), series); });
}

// Names matched by position with the numbers array in declareBasics; designPublics also lists
// them. Adding or moving an entry means changing that array and its loop bound too.
const char* const kBasicsNumbers[] = {"ssbiju", "ssfm", "vvv", "v_vv", "ssv", "ww2", "yyj"};

}  // namespace

// Indexed by the Band value, so the entries must stay in enum order: MIXDATA 55, BDGS 53, FLY 56
// and so on. TableSink writes through this list while readSeries reads through containerAreas, so
// both lists must name the same areas or appended rows would not be found by the next read.
int bandArea(Band b) {
  static const int areas[] = {55, 53, 56, 51, 52, 60, 57, 58, 59};
  return areas[int(b)];
}

bool sameSeries(const QString& rowSeries, const QString& series) {
  return num::val(rowSeries) == num::val(series);
}

const DesignAreas& containerAreas() {
  static const DesignAreas a{kMdataArea, {55, 53, 56, 51, 52, 60, 57, 58, 59}, kWcsaArea, true};
  return a;
}

DesignSnapshot readSeries(shell::Runtime& rt, const QString& series) { return readAreas(rt, containerAreas(), series); }

// Reads by record number and leaves filters, selection and publics untouched. An area that is not
// there, or has no row of the series, leaves its part of the snapshot at the defaults, and so does
// an FT public that does not exist. The basics and WCSA come from the series' first row in record
// order.
DesignSnapshot readAreas(shell::Runtime& rt, const DesignAreas& areas, const QString& series) {
  DesignSnapshot s;
  s.series = series;
  vars::Registry& g = rt.g();
  if (g.exists("FT1")) s.ft1 = g.number("FT1");
  if (g.exists("FT2")) s.ft2 = g.number("FT2");
  if (g.exists("FT3")) s.ft3 = g.number("FT3");
  if (xb::WorkArea* md = areaOf(rt, areas.mdata)) {
    const QList<int> rows = seriesRows(*md, series, areas.bySeries);
    if (!rows.isEmpty()) {
      const int r = rows.first();
      const DesignRow v = readRow(*md, r);
      Basics& b = s.basics;
      const int date = md->fieldPos("SDATE"), man = md->fieldPos("S_MAN");
      if (date) b.ssdate = md->valueAt(r, date - 1).toDate();
      if (man) b.ssMan = md->valueAt(r, man - 1).toString();
      // The numbering differs between field groups. GJONG and GBIJU start at 1, CBIJ is followed
      // directly by CBIJ2, and the ADQ and MULT fields below go from the bare name to suffix 1, so
      // index 1 means CBIJ2 here but ADQ1 there.
      for (int i = 0; i < 4; ++i) {
        b.ggjong[i] = v[QStringLiteral("GJONG%1").arg(i + 1)];
        b.ggbiju[i] = v[QStringLiteral("GBIJU%1").arg(i + 1)];
        b.ccbij[i] = v[i == 0 ? QStringLiteral("CBIJ") : QStringLiteral("CBIJ%1").arg(i + 1)];
      }
      for (int i = 0; i < 3; ++i) {
        b.ssbijuN[i] = v[QStringLiteral("SBIJU%1").arg(i + 1)];
        b.ssNfm[i] = v[QStringLiteral("S%1FM").arg(i + 1)];
        b.ssNpro[i] = v[QStringLiteral("S%1PRO").arg(i + 1)];
      }
      for (int i = 0; i < 10; ++i) {
        b.aadq[i] = v[i == 0 ? QStringLiteral("ADQ") : QStringLiteral("ADQ%1").arg(i)];
        b.mmult[i] = v[i == 0 ? QStringLiteral("MULT") : QStringLiteral("MULT%1").arg(i)];
      }
      b.ssbiju = v["SBIJU"], b.ssfm = v["SFM"], b.vv = v["VV"], b.ssv = v["SV"], b.ww2 = v["WATER2"], b.yyj = v["YJ"];
    }
  }
  for (int i = 0; i < kBandCount; ++i) {
    xb::WorkArea* wa = areaOf(rt, areas.bands[i]);
    if (!wa) continue;
    // Record order is kept because findBand takes the first row that fits; sorting here could
    // change which of two overlapping bands is used.
    for (int r : seriesRows(*wa, series, areas.bySeries)) s.bands[i] << readRow(*wa, r);
  }
  if (xb::WorkArea* w = areaOf(rt, areas.wcsa)) {
    const QList<int> rows = seriesRows(*w, series, areas.bySeries);
    if (!rows.isEmpty()) s.wcsa = readRow(*w, rows.first());
  }
  return s;
}

// Declares a variable for every basic even when the series has no row, so that screens find zeros
// and blanks rather than missing names. A null date gives empty cal1 to cal3 instead of the parts
// of an invalid date.
void declareBasics(vars::Registry& g, const Basics& b) {
  g.declare("ssdate", b.ssdate);
  g.declare("cal1", b.ssdate.isNull() ? QString() : num::str(b.ssdate.year(), 5));
  g.declare("cal2", b.ssdate.isNull() ? QString() : num::str(b.ssdate.month(), 2));
  g.declare("cal3", b.ssdate.isNull() ? QString() : num::str(b.ssdate.day(), 2));
  g.declare("ss_man", b.ssMan);
  for (int i = 0; i < 4; ++i) {
    g.declare(QStringLiteral("ggjong%1").arg(i + 1), b.ggjong[i]);
    g.declare(QStringLiteral("ggbiju%1").arg(i + 1), b.ggbiju[i]);
    g.declare(i == 0 ? QStringLiteral("ccbij") : QStringLiteral("ccbij%1").arg(i + 1), b.ccbij[i]);
  }
  for (int i = 0; i < 3; ++i) {
    g.declare(QStringLiteral("ssbiju%1").arg(i + 1), b.ssbijuN[i]);
    g.declare(QStringLiteral("ss%1fm").arg(i + 1), b.ssNfm[i]);
    g.declare(QStringLiteral("ss%1pro").arg(i + 1), b.ssNpro[i]);
  }
  for (int i = 0; i < 10; ++i) {
    g.declare(i == 0 ? QStringLiteral("aadq") : QStringLiteral("aadq%1").arg(i), b.aadq[i]);
    g.declare(i == 0 ? QStringLiteral("mmult") : QStringLiteral("mmult%1").arg(i), b.mmult[i]);
  }
  // VV goes out twice, as vvv and v_vv. publishResults later declares vvv with the air value of
  // the calculation, whereas v_vv is not among the results and keeps the table's figure.
  const double numbers[] = {b.ssbiju, b.ssfm, b.vv, b.vv, b.ssv, b.ww2, b.yyj};
  for (int i = 0; i < 7; ++i) g.declare(QString::fromLatin1(kBasicsNumbers[i]), numbers[i]);
}

DesignSnapshot db_mix(shell::Runtime& rt, const QString& series) {
  DesignSnapshot s = readSeries(rt, series);
  vars::Registry& g = rt.g();
  declareBasics(g, s.basics);
  // 55, 56, 52, 60, 58, 59, 57, 50, 61 by db_mix; 51 and 53 by the calculation.
  for (int a : {55, 56, 52, 60, 58, 59, 57, 50, 61, 51, 53}) restrict(areaOf(rt, a), series);
  if (g.exists("msx"))
    g.set("msx", series);
  else
    g.declare("msx", series);
  return s;
}

// Counts the line even when there is no log file, so lines() tells the caller whether the
// calculation reported problems either way.
void TableSink::log(const QString& line) {
  ++lines_;
  if (log_) log_->line(line);
}

// The engine has already added the row to its snapshot when this is called, so a missing work area
// loses just the table copy and the running calculation still sees the row. Fields the table does
// not have are skipped. The session's selected area is put back at the end because callers may
// depend on it.
void TableSink::appended(Band table, const DesignRow& row, bool commit) {
  xb::WorkArea* wa = areaOf(rt_, bandArea(table));
  if (!wa) return;
  const int selected = rt_.session().selected();
  wa->appendBlank();
  for (auto it = row.v.begin(); it != row.v.end(); ++it)
    if (wa->fieldPos(it.key())) wa->replace(it.key(), it.value());
  // Set after the row's own fields so that the sink's series wins, and needed because without MSX
  // the new record would not belong to any series on the next read.
  wa->replace(QStringLiteral("MSX"), series_);
  // A refused commit keeps the rows in the buffer for the next one.
  if (commit) (void)wa->tableUpdate(false);
  rt_.session().select(selected);
}

// Works on a copy of the current record and stores it in one step, so the caller must have
// positioned md on the row to fill. Fields the table lacks are skipped by put, and fields not
// named here keep the values they had.
void writeMix(xb::WorkArea& md, const MixResult& r, const Basics& b, const vars::Registry& g) {
  // The whole row at once (GATHER): the tags are keyed once, not per field.
  xb::Row row = md.currentRow();
  auto put = [&md, &row](const QString& name, const QVariant& v) {
    if (int pos = md.fieldPos(name)) row.values[pos - 1] = v;
  };
  static const char* const gravel[] = {"G25", "G40", "G19", "G13"};
  for (int i = 0; i < 4; ++i) {
    const QString chg = QStringLiteral("chg%1").arg(i + 1);
    // chg1 to chg4 hold 1-based field positions: with chg1 at 12, the first coarse amount goes to
    // values[11] instead of G25. A missing variable, 0, or a position beyond the last field falls
    // back to the name. The named puts further down run later, so they win if a position points at
    // one of their fields.
    const int pos = g.exists(chg) ? int(g.number(chg)) : 0;
    if (pos >= 1 && pos <= md.fieldCount())
      row.values[pos - 1] = r.g[i];
    else
      put(QString::fromLatin1(gravel[i]), r.g[i]);
    put(QStringLiteral("GOL%1").arg(i + 1), r.g[i]);
  }
  put("SAND", r.s[0]);
  put("SAND2", r.s[1]);
  put("SAND3", r.s[2]);
  put("CEMENT", r.cem);
  put("CEMENT2", r.fly);
  put("CEMENT3", r.fly2);
  put("CEMENT4", r.fly3);
  put("WATER", r.bowat1);
  put("WATER2", r.bowat2);
  for (int i = 0; i < 10; ++i) {
    put(i == 0 ? QStringLiteral("ADM") : QStringLiteral("ADM%1").arg(i), r.admBatched[i]);
    put(i == 0 ? QStringLiteral("MMULT") : QStringLiteral("MMULT%1").arg(i), b.aadq[i]);
  }
  put("UTW", r.utw1);
  put("HHSY", r.hhsy[0]);
  put("SA", r.pysa);
  put("PSA", r.ppsa);
  put("WC", r.wcp);
  put("BDGS", r.hjs);
  put("TYPE", r.ttype);
  md.replaceRow(row);
}

namespace {

struct Pub {
  const char* name;
  QVariant value;
};

// The single list of result names and values, used by publishResults for both and by designPublics
// for the names alone, so a new entry here is declared and released together. Some results appear
// twice, as a number and as fixed-width text: sasl is a number and smp the same value with one
// decimal.
QList<Pub> resultValues(const MixResult& r) {
  auto t51 = [](double x) { return num::str(x, 5, 1); };
  return {
      {"ppwc", r.ppwc},     {"ppfm", r.ppfm},     {"ppsl", r.ppsl},     {"sssj", r.sssj},       {"sss", r.sss},
      {"mmfm", r.mmfm},     {"aair1", r.aair1},   {"aair", r.aair},     {"mmul", r.mmul},       {"jjan", r.jjan},
      {"nnc1", r.nnc1},     {"nnc", r.nnc},       {"ssc1", r.ssc1},     {"ssc", r.ssc},         {"kkc1", r.kkc1},
      {"kkc", r.kkc},       {"ppsa", r.ppsa},     {"psa", r.psa},       {"ppwa", r.ppwa},       {"pwa", r.pwa},
      {"hjs", r.hjs},       {"hhvgs", r.hhvgs},   {"hhsy1", r.hhsy[0]}, {"hhsy2", r.hhsy[1]},   {"hhsy3", r.hhsy[2]},
      {"ggun", r.ggun},     {"bbmo", r.bbmo},     {"bbja", r.bbja},     {"kkgd1", r.kkgd1},     {"ttom", r.ttom},
      {"bunja", r.bunja},   {"bunmo", r.bunmo},   {"bbjat", r.bbjat},   {"bbmot", r.bbmot},     {"sso", r.sso},
      {"ccsy1", r.ccsy[0]}, {"ccsy2", r.ccsy[1]}, {"ccsy3", r.ccsy[2]}, {"ccsy4", r.ccsy[3]},   {"vvv", r.vvv},
      {"aair19", r.aair19}, {"aair25", r.aair25}, {"aair40", r.aair40}, {"aaod", r.aaod},       {"bgado", r.bgado},
      {"ss1", r.ss1},       {"ss2", r.ss2},       {"ms", r.ms},         {"wcp", r.wcp},         {"gwcp", r.gwcp},
      {"twcp", r.twcp},     {"safm", r.safm},     {"sasl", r.sasl},     {"sawc", r.sawc},       {"sslsa", r.sslsa},
      {"saar", r.saar},     {"sagi", r.sagi},     {"pysa", r.pysa},     {"dds1", r.dds1},       {"wasl", r.wasl},
      {"waar", r.waar},     {"wasa", r.wasa},     {"wagi", r.wagi},     {"wc_wa", r.wcWa},      {"pywa", r.pywa},
      {"ddc1", r.ddc1},     {"prsair", r.prsair}, {"prwair", r.prwair}, {"tcem", r.tcem},       {"cem", r.cem},
      {"fly", r.fly},       {"fly2", r.fly2},     {"fly3", r.fly3},     {"admp", r.admBatched[0]}, {"admj", r.admBatched[1]},
      {"aemc", r.admBatched[2]}, {"aemk", r.admBatched[3]}, {"ap", r.admUndiluted[0]}, {"aj", r.admUndiluted[1]},
      {"ac", r.admUndiluted[2]}, {"ak", r.admUndiluted[3]}, {"bowat1", r.bowat1}, {"bowat2", r.bowat2},
      {"cv1", r.cv[0]},     {"cv2", r.cv[1]},     {"cv3", r.cv[2]},     {"s1", r.s[0]},         {"s2", r.s[1]},
      {"s3", r.s[2]},       {"g1", r.g[0]},       {"g2", r.g[1]},       {"g3", r.g[2]},         {"g4", r.g[3]},
      {"gbiju", r.gbiju},   {"utw1", r.utw1},     {"ttype", r.ttype},
      {"smp", num::str(r.sasl, 6, 1)}, {"wpc", num::str(r.sawc, 6, 1)}, {"fmj", num::str(r.safm, 6, 1)},
      {"dnnc1", t51(r.nnc1)}, {"dssc1", t51(r.ssc1)}, {"dkkc1", t51(r.kkc1)}, {"dnnc", t51(r.nnc)},
      {"dssc", t51(r.ssc)},   {"dkkc", t51(r.kkc)},   {"wsa", num::str(r.wasa, 7, 1)}, {"wsmp", num::str(r.wasl, 7, 1)},
  };
}

}  // namespace

void publishResults(vars::Registry& g, const MixResult& r) {
  for (const Pub& p : resultValues(r)) g.declare(QString::fromLatin1(p.name), p.value);
}

QStringList designPublics() {
  QStringList out{"ssdate", "cal1", "cal2", "cal3", "ss_man"};
  for (int i = 1; i <= 4; ++i) out << QStringLiteral("ggjong%1").arg(i) << QStringLiteral("ggbiju%1").arg(i);
  out << "ccbij" << "ccbij2" << "ccbij3" << "ccbij4";
  for (int i = 1; i <= 3; ++i)
    out << QStringLiteral("ssbiju%1").arg(i) << QStringLiteral("ss%1fm").arg(i) << QStringLiteral("ss%1pro").arg(i);
  out << "aadq" << "mmult";
  for (int i = 1; i <= 9; ++i) out << QStringLiteral("aadq%1").arg(i) << QStringLiteral("mmult%1").arg(i);
  for (const char* n : kBasicsNumbers) out << QString::fromLatin1(n);
  // An empty result is enough because just the names are taken from it.
  for (const Pub& p : resultValues(MixResult{})) out << QString::fromLatin1(p.name);
  // vvv comes from both the basics and the results and would otherwise be listed twice.
  out.removeDuplicates();
  return out;
}

}  // namespace mix
