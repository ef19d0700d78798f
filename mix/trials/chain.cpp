/*
 * Carries the three trial documents between their table rows, the calculations and the variable
 * registry. The functions ending in Of build a calculation's input from the current row of a work
 * area, while saBasis and stBasis look up an earlier document by number through chainRecno, so
 * SATEST feeds STTEST and STTEST feeds STIP. The publish functions take finished results and set
 * them under the names that the matching publics list returns. Names and values are paired by
 * position in several places, so a reordering on one side must be made on the other.
 */
#include "mix/trials/chain.h"

#include <QVariantList>

#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"

namespace trials {

namespace {

// A field the table lacks, a row past the end and a null all read as 0, so callers cannot tell a
// missing entry from a typed zero.
double numberOf(const xb::WorkArea& doc, const QString& field) {
  if (doc.fieldPos(field) == 0 || doc.eof()) return 0;
  const QVariant v = doc.get(field);
  return v.isNull() ? 0 : v.toDouble();
}

// Record number 0, chainRecno's answer for no match, gives an invalid QVariant, which numberAt
// turns into 0 and textAt into an empty string. fieldPos counts from 1 with 0 for an unknown
// field, but valueAt takes a column from 0, hence the minus one.
QVariant at(const xb::WorkArea& t, int recno, const QString& field) {
  const int pos = t.fieldPos(field);
  return pos == 0 || recno == 0 ? QVariant() : t.valueAt(recno, pos - 1);
}
double numberAt(const xb::WorkArea& t, int recno, const QString& field) {
  const QVariant v = at(t, recno, field);
  return v.isNull() ? 0 : v.toDouble();
}
QString textAt(const xb::WorkArea& t, int recno, const QString& field) { return at(t, recno, field).toString().trimmed(); }

// A blank where no value could be formed.
QVariant optional(std::optional<double> v) { return v ? QVariant(*v) : QVariant(QString()); }

// The order is that of the array v in publishSatest. The first trial uses the bare name and later
// ones append their index, so SD1 becomes SD11 for trial 1 and SD12 for trial 2.
const char* const kSaNames[] = {"CCE", "SSD", "GGR", "AAD", "SD1", "GD1", "WA1", "WA2", "CE2", "SD2", "GD2", "AD2"};
QString saName(int q, int trial) {
  QString base = QString::fromLatin1(kSaNames[q]);
  return trial == 0 ? base : base + QString::number(trial);
}

}  // namespace

// A blank number is not refused: it matches the first live row whose DOCUNO is blank too.
int chainRecno(const xb::WorkArea& table, const QString& docuno) {
  const QString key = docuno.trimmed();
  for (int recno : table.liveRecnos())
    if (textAt(table, recno, QStringLiteral("DOCUNO")) == key) return recno;
  return 0;
}

// ---- SATEST ----

QString trialSuffix(int trial) { return trial == 0 ? QStringLiteral("0") : QStringLiteral("0%1").arg(trial); }

SaTrial saTrialOf(const xb::WorkArea& doc, int trial) {
  const QString s = trialSuffix(trial);
  // The values fill SaTrial by position; for trial 1 they come from WA01, WC01, SA01, SU01 and
  // MI01.
  return {numberOf(doc, "WA" + s), numberOf(doc, "WC" + s), numberOf(doc, "SA" + s), numberOf(doc, "SU" + s),
          numberOf(doc, "MI" + s)};
}

SaMaterials saMaterialsOf(const xb::WorkArea& doc) {
  return {numberOf(doc, "CBIJ"), numberOf(doc, "SBIJ"), numberOf(doc, "GBIJ"),
          numberOf(doc, "HON"),  numberOf(doc, "SPYO"), numberOf(doc, "GPYO")};
}

std::array<SaTrialResult, 3> saTrials(const xb::WorkArea& doc) {
  const SaMaterials m = saMaterialsOf(doc);
  return {saTrial(saTrialOf(doc, 0), m), saTrial(saTrialOf(doc, 1), m), saTrial(saTrialOf(doc, 2), m)};
}

QStringList satestPublics() {
  QStringList out;
  for (int t = 0; t < 3; ++t)
    for (int q = 0; q < 12; ++q) out << saName(q, t);
  out << QStringLiteral("GE");
  return out;
}

// An invalid trial is published as empty strings, both in its own variables and in its GE row, so
// it shows blank instead of 0.
void publishSatest(vars::Registry& g, const std::array<SaTrialResult, 3>& r) {
  QVariantList ge;
  for (int t = 0; t < 3; ++t) {
    const SaTrialResult& x = r[t];
    const double v[] = {x.c, x.s, x.g, x.ad, x.s1, x.g1, x.w1, x.wb, x.cb, x.sb, x.gb, x.adb};
    for (int q = 0; q < 12; ++q) g.set(saName(q, t), x.valid ? QVariant(v[q]) : QVariant(QString()));
    QVariantList row;
    const auto cols = geRow(x);
    for (int j = 0; j < kGeColumns; ++j) row << (x.valid ? QVariant(cols[j]) : QVariant(QString()));
    row << QVariant(false);  // column 15 is never filled
    // The QVariant wrapper keeps the row as one nested element; appending the bare list would join
    // its cells onto GE and lose the rows.
    ge << QVariant(row);
  }
  g.set(QStringLiteral("GE"), ge);
}

// ---- STTEST ----

SaBasis saBasis(const xb::WorkArea& satest, const QString& docuno) {
  // Unlike StBasis, this record has no found flag, so a missing document looks the same as one
  // whose fields are all zero or blank.
  SaBasis b;
  const int rec = chainRecno(satest, docuno);
  if (rec == 0) return b;
  b.lsa = numberAt(satest, rec, "LSA");
  b.lwa = numberAt(satest, rec, "LWA");
  b.tsl = numberAt(satest, rec, "TSL");
  b.wc0 = numberAt(satest, rec, "WC0");
  b.cjejo = textAt(satest, rec, "CJEJO");
  b.sjejo = textAt(satest, rec, "SJEJO");
  b.gjejo = textAt(satest, rec, "GJEJO");
  b.ajejo = textAt(satest, rec, "AJEJO");
  return b;
}

StPlan stPlanOf(const xb::WorkArea& doc) {
  StPlan p;
  p.sa = numberOf(doc, "SA");
  p.wa = numberOf(doc, "WA");
  p.wwcsa = numberOf(doc, "WWCSA");
  for (int i = 0; i < kSlots; ++i) p.wc[i] = numberOf(doc, QStringLiteral("WC%1").arg(i + 1));
  p.gwc = numberOf(doc, "GWC");
  p.gsa1 = numberOf(doc, "GSA1");
  p.gwa1 = numberOf(doc, "GWA1");
  p.gsa2 = numberOf(doc, "GSA2");
  p.gwa2 = numberOf(doc, "GWA2");
  p.su = numberOf(doc, "SU");
  p.mmi = numberOf(doc, "MMI");
  p.cbij = numberOf(doc, "CBIJ");
  p.sbij = numberOf(doc, "SBIJ");
  p.gbij = numberOf(doc, "GBIJ");
  p.spy = numberOf(doc, "SPY");
  p.gpy = numberOf(doc, "GPY");
  p.hon = numberOf(doc, "HON");
  return p;
}

namespace {
// Same order as the pointer array h in publishSttest. With the slot number added, some names, such
// as SD1 and WA2, equal ones that publishSatest sets.
const char* const kStNames[] = {"SA", "WA", "CE", "SD", "GR", "AD", "MWA", "MCE", "MSD", "MGR", "MAD"};
}

QStringList sttestPublics() {
  QStringList out;
  for (const char* n : kStNames)
    for (int i = 1; i <= kSlots; ++i) out << QString::fromLatin1(n) + QString::number(i);
  out << "SSJEJO" << "GGJEJO" << "CCJEJO" << "AAJEJO";
  return out;
}

void publishSttest(vars::Registry& g, const std::array<StSlot, kSlots>& plan, const SaBasis& basis) {
  for (int i = 0; i < kSlots; ++i) {
    const StSlot& s = plan[i];
    const Held* h[] = {&s.sa, &s.wa, &s.ce, &s.sd, &s.gr, &s.ad, &s.mwa, &s.mce, &s.msd, &s.mgr, &s.mad};
    // The held text is published, not a number, so readers get the figure as it was formatted.
    for (int q = 0; q < 11; ++q) g.set(QString::fromLatin1(kStNames[q]) + QString::number(i + 1), h[q]->text);
  }
  g.set("SSJEJO", basis.sjejo);
  g.set("GGJEJO", basis.gjejo);
  g.set("CCJEJO", basis.cjejo);
  g.set("AAJEJO", basis.ajejo);
}

// ---- STIP ----

const QStringList& stBasisFields() {
  // Position is the contract here: stBasis fills values in this order and publishStip writes them
  // out under kStipCopies, so index 12 is SA here and SSA there.
  static const QStringList f{"GGM", "PSL", "SFM", "SHU", "SYM", "SBIJ", "SPY",
                             "GFM", "GHU", "GYM", "GBIJ", "GPY", "SA",  "WA"};
  return f;
}

StBasis stBasis(const xb::WorkArea& sttest, const QString& docuno) {
  StBasis b;
  const int rec = chainRecno(sttest, docuno);
  if (rec == 0) return b;
  b.found = true;
  for (int i = 0; i < 14; ++i) b.values[i] = numberAt(sttest, rec, stBasisFields()[i]);
  return b;
}

StipEntries stipEntriesOf(const xb::WorkArea& doc) {
  StipEntries e;
  e.cek = numberOf(doc, "CEK");
  for (int j = 0; j < kRows; ++j) {
    e.wc[j] = numberOf(doc, QStringLiteral("WC%1").arg(j + 1));
    // The field name is S8, then the row, then the specimen, both counted from 1: j = 1 and k = 1
    // read S822.
    for (int k = 0; k < 3; ++k) e.s28[j][k] = numberOf(doc, QStringLiteral("S8%1%2").arg(j + 1).arg(k + 1));
  }
  return e;
}

namespace {
const char* const kStipCopies[] = {"GGGM", "PPSL", "SSFM", "SSHU", "SSYM", "SSBIJ", "SSPY",
                                   "GGFM", "GGHU", "GGYM", "GGBIJ", "GGPY", "SSA",  "WWA"};
}

QStringList stipPublics() {
  QStringList out;
  for (int j = 1; j <= kRows; ++j) out << QStringLiteral("CW%1").arg(j) << QStringLiteral("S8%1").arg(j);
  out << "CW" << "S8" << "CCW2" << "SS8" << "CS2" << "SXX" << "SYY" << "SXY" << "R" << "B" << "BBC" << "A" << "BJ";
  for (const char* n : kStipCopies) out << QString::fromLatin1(n);
  return out;
}

void publishStip(vars::Registry& g, const StipResult& r, const StBasis& basis) {
  for (int j = 0; j < kRows; ++j) {
    g.set(QStringLiteral("CW%1").arg(j + 1), r.rows[j].x);
    // A row whose x is 0 is unused and gets a strength of 0, while a used row without a mean gets
    // a blank.
    g.set(QStringLiteral("S8%1").arg(j + 1), r.rows[j].x == 0 ? QVariant(0.0) : optional(r.rows[j].y));
  }
  g.set("CW", r.sumX);
  g.set("S8", r.sumY);
  g.set("CCW2", r.sumXX);
  g.set("SS8", r.sumYY);
  g.set("CS2", r.sumXY);
  // From here on a value may not exist, and is then published as a blank; the sums above are plain
  // numbers.
  g.set("SXX", optional(r.sxx));
  g.set("SYY", optional(r.syy));
  g.set("SXY", optional(r.sxy));
  g.set("R", optional(r.r));
  g.set("B", optional(r.b));
  // BBC carries r.a and A carries r.bigA, two different results.
  g.set("BBC", optional(r.a));
  g.set("A", optional(r.bigA));
  g.set("BJ", optional(r.bj));
  // Runs even when no STTEST document was found; the copies are then set to 0, which clears those
  // of an earlier document.
  for (int i = 0; i < 14; ++i) g.set(QString::fromLatin1(kStipCopies[i]), basis.values[i]);
}

}  // namespace trials
