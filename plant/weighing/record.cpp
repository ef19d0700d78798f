/*
 * Recalculates one batch row of work area 1 and hands the outcome to the row and to the report
 * variables. Both runs take the same path: the field-mix correction, an input filled from the row
 * and from the tolerance row in area 8, the check, one write of the changed fields, then the
 * publish step. The tolerance table has to be opened before a run, or its limits count as zero. A
 * small index beside them finds the rows of a document.
 */
#include "plant/weighing/record.h"

#include <QFileInfo>
#include <QVariantList>

#include "plant/fieldmix/hsujung.h"
#include "platform/xbase/writekinds.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/table_parts.h"
#include "shell/runtime.h"

namespace weighing {

namespace {

// A field the table lacks reads as 0 here and as an empty text in textOf.
double numOf(const xb::WorkArea& a, const QString& f) { return a.fieldPos(f) ? a.get(f).toDouble() : 0; }
QString textOf(const xb::WorkArea& a, const QString& f) { return a.fieldPos(f) ? a.get(f).toString() : QString(); }
// Only what changed is written, so that a second run leaves the buffer as
// it was; the results of a run go to the row in one write (writeFields).
using Fields = QList<QPair<QString, QVariant>>;
// Fields the table lacks are passed over. Texts are compared without trailing blanks, because a
// stored text may carry padding: "ok  " in the row and "ok" in the result count as equal and add
// nothing.
void put(Fields& out, const xb::WorkArea& a, const QString& f, const QVariant& v) {
  if (!a.fieldPos(f)) return;
  const xb::Value now = a.get(f);
  if (v.typeId() == QMetaType::QString ? text::rtrim(now.toString()) != text::rtrim(v.toString()) : now != v)
    out.append({f, v});
}
QString n(const char* stem, int i) { return QString::fromLatin1(stem) + QString::number(i); }

// The first field name has no digit: hmult fills slot 0, hmult1 to hmult9 fill slots 1 to 9.
std::array<double, 10> multsOf(const xb::WorkArea& doc) {
  std::array<double, 10> m{};
  m[0] = numOf(doc, QStringLiteral("hmult"));
  for (int k = 1; k < 10; ++k) m[size_t(k)] = numOf(doc, n("hmult", k));
  return m;
}

template <class A>
QVariantList listOf(const A& a) {
  QVariantList l;
  for (const auto& v : a) l.push_back(QVariant::fromValue(v));
  return l;
}

}  // namespace

Words wordsOf(const vars::Registry& g) {
  return {g.text(QStringLiteral("good2")), g.text(QStringLiteral("nogood2")), g.text(QStringLiteral("good")),
          g.text(QStringLiteral("nogood"))};
}

xb::WorkArea& openWorkTable(shell::Runtime& rt, const QString& folder, const QString& name, int area,
                            const QString& alias) {
  const QList<schema::TableDef> defs = schema::weighingWorkTables();
  const schema::TableDef* def = nullptr;
  for (const auto& d : defs)
    if (d.folder.compare(folder, Qt::CaseInsensitive) == 0 && d.name.compare(name, Qt::CaseInsensitive) == 0) def = &d;
  if (!def) throw std::logic_error(("no weighing work table " + folder + "\\" + name).toStdString());
  const QString ws = rt.workstationFolder();
  QString path = paths::lookup(ws, {folder, name + QStringLiteral(".dbf")});
  // Remembered before the file is created, because the row of zeros below may go only into a new
  // table; limits already typed into an existing one must stay.
  const bool made = !QFileInfo::exists(path);
  if (made) {
    const schema::CreateReport r = schema::create({def}, QString(), ws);
    if (r.refused()) throw xb::Error(r.existing.first(), QStringLiteral("a file of that name is in the way"));
    path = paths::lookup(ws, {folder, name + QStringLiteral(".dbf")});
  }
  xb::Session& s = rt.session();
  if (s.used(area)) s.close(area, true);
  xb::WorkArea& wa = s.use(path, alias, area, /*exclusive=*/true, /*again=*/true);
  if (made && folder.compare(QStringLiteral("KDBF"), Qt::CaseInsensitive) == 0) {
    // A workstation without limits judges against zero until they are typed.
    QList<QPair<QString, xb::Value>> zeros;
    for (const auto& f : def->fields) zeros.append({f.name, 0});
    wa.appendRow(wa.rowWith(zeros));
    wa.tableUpdate(true);
  }
  // tolerancesOf reads whichever row is current, so the area has to be left on its first row.
  wa.goTop();
  return wa;
}

xb::WorkArea& openTolerances(shell::Runtime& rt) {
  return openWorkTable(rt, QStringLiteral("KDBF"), QStringLiteral("DONG"), kToleranceArea, QStringLiteral("dong1"));
}

Tolerances tolerancesOf(shell::Runtime& rt) {
  Tolerances t;
  xb::WorkArea* wa = rt.session().area(kToleranceArea);
  if (!wa || wa->eof() || wa->bof()) return t;
  for (int k = 1; k <= kLimits; ++k) {
    t.ar[size_t(k)] = numOf(*wa, n("ar", k));
    t.al[size_t(k)] = numOf(*wa, n("al", k));
  }
  return t;
}

// i must lie within 0 to 23, and entry 0 only makes the materials count from 1. The position is
// also the index in the check's arrays, so ce4 is 23 although ce3 is 10.
QString dongWeighedField(int i) {
  static const char* const f[] = {"",    "go1", "go2", "go3", "go4", "sa1", "sa2", "sa3", "ce1", "ce2", "ce3", "wa1",
                                  "wa2", "ae1", "ae2", "ae3", "ae4", "ae5", "ae6", "ae7", "ae8", "ae9", "ae10", "ce4"};
  return QString::fromLatin1(f[i]);
}

// Same positions as in dongWeighedField, but a name cannot be built from its index: 13 is ad and
// 14 is ad1, where the other record has ae1 and ae2.
QString wconWeighedField(int i) {
  static const char* const f[] = {"",   "g1",  "g2",  "g3",  "g4",  "s",   "s2",  "s3",  "c",   "fly", "c3", "w1",
                                  "w2", "ad",  "ad1", "ad2", "ad3", "ad4", "ad5", "ad6", "ad7", "ad8", "ad9", "c4"};
  return QString::fromLatin1(f[i]);
}

// There are three outcomes: ok after a full run, refused when the correction fails, and neither
// when area 1 is not open or stands at its end. In the last two no results are written or
// published.
DongRun recalcDongRecord(shell::Runtime& rt, QString* toldFor) {
  DongRun run;
  // The record's correction and verdicts, computed from its row: the form's step.
  xb::StepWrites step;
  xb::WorkArea* doc = rt.session().area(1);
  if (!doc || doc->eof()) return run;
  const bool noOverlap = numOf(*doc, QStringLiteral("ad")) == 1;
  // As the field-mix screens: a mix without gravel is told, and overlaps the
  // correction cannot solve are refused with the reason, nothing computed.
  fieldmix::Result fm;
  if (!fieldmix::correctShown(rt, noOverlap, fm, toldFor)) {
    run.refused = true;
    return run;
  }

  DongInput in;
  in.o = fm.o;
  in.h1 = fm.h1;
  in.m3 = numOf(*doc, QStringLiteral("m3"));
  in.ad = numOf(*doc, QStringLiteral("ad"));
  in.mult = multsOf(*doc);
  for (int i = 1; i <= kMaterials; ++i) in.weighed[size_t(i)] = numOf(*doc, dongWeighedField(i));
  in.limits = tolerancesOf(rt);
  run.r = checkDong(in, wordsOf(rt.g()));
  run.ok = true;

  const DongResult& r = run.r;
  Fields out;
  if (r.m3Replaced) put(out, *doc, QStringLiteral("m3"), 6.0);
  for (int i = 1; i <= kMaterials; ++i) {
    put(out, *doc, n("su", i), r.set[size_t(i)]);
    put(out, *doc, n("pa", i), r.verdict[size_t(i)]);
  }
  // adSlots counts from 0 and the fields from 1: j = 1 takes adSlots[0] to ad_chk1, p_su1, p_ge1,
  // p_pa1 and p_ar1.
  for (int j = 1; j <= 4; ++j) {
    const DongSlot& s = r.adSlots[size_t(j - 1)];
    put(out, *doc, n("ad_chk", j), s.number);
    put(out, *doc, n("p_su", j), s.set);
    put(out, *doc, n("p_ge", j), s.weighed);
    put(out, *doc, n("p_pa", j), s.verdict);
    put(out, *doc, n("p_ar", j), s.upper);
  }
  fieldmix::writeFields(*doc, out);
  publishDong(rt.g(), r, in.limits);
  return run;
}

// AAR1 to AAR12 come from the tolerance row, P_AAR1 to P_AAR4 from the slots of the check. The
// arrays share their names with publishWcon, but oc holds differences here and notes there.
void publishDong(vars::Registry& g, const DongResult& r, const Tolerances& t) {
  for (int i = 1; i <= 12; ++i) g.declare(n("AAR", i), t.ar[size_t(i)]);
  for (int j = 1; j <= 4; ++j) {
    g.declare(n("P_ADCHK", j), r.slotLabel[size_t(j - 1)]);
    g.declare(n("P_AAR", j), r.slotUpper[size_t(j - 1)]);
  }
  g.declare(QStringLiteral("su"), listOf(r.set));
  g.declare(QStringLiteral("ge"), listOf(r.weighed));
  g.declare(QStringLiteral("oc"), listOf(r.diff));
  g.declare(QStringLiteral("er"), listOf(r.error));
  g.declare(QStringLiteral("pa"), listOf(r.verdict));
}

// Has the same three outcomes as recalcDongRecord, but the overlap switch is the field aj, and the
// upper limits are read from the row's own gi fields beside the tolerance row.
WconRun recalcWconRecord(shell::Runtime& rt, QString* toldFor) {
  WconRun run;
  // The record's correction and verdicts, computed from its row: the form's step.
  xb::StepWrites step;
  xb::WorkArea* doc = rt.session().area(1);
  if (!doc || doc->eof()) return run;
  const bool noOverlap = numOf(*doc, QStringLiteral("aj")) == 1;
  // As the field-mix screens: a mix without gravel is told, and overlaps the
  // correction cannot solve are refused with the reason, nothing computed.
  fieldmix::Result fm;
  if (!fieldmix::correctShown(rt, noOverlap, fm, toldFor)) {
    run.refused = true;
    return run;
  }

  WconInput in;
  in.o = fm.o;
  in.h1 = fm.h1;
  in.m3 = numOf(*doc, QStringLiteral("m3"));
  in.slug = numOf(*doc, QStringLiteral("slug"));
  in.mult = multsOf(*doc);
  for (int i = 1; i <= kMaterials; ++i) {
    in.weighed[size_t(i)] = numOf(*doc, wconWeighedField(i));
    in.notes[size_t(i)] = textOf(*doc, n("o", i));
    in.upper[size_t(i)] = numOf(*doc, n("gi", i));
  }
  in.limits = tolerancesOf(rt);
  in.t = numOf(*doc, QStringLiteral("t"));
  in.ut = numOf(*doc, QStringLiteral("ut"));
  in.jt = numOf(*doc, QStringLiteral("jt"));
  run.r = checkWcon(in, wordsOf(rt.g()));
  run.ok = true;

  const WconResult& r = run.r;
  Fields out;
  for (int i = 1; i <= kMaterials; ++i) {
    // Without a screen row, the material's ss, ee and pan fields stay as they stand.
    if (!hasScreenRow(i)) continue;
    put(out, *doc, n("ss", i), r.set[size_t(i)]);
    put(out, *doc, n("ee", i), r.error[size_t(i)]);
    put(out, *doc, n("pan", i), r.verdict[size_t(i)]);
  }
  put(out, *doc, QStringLiteral("dwi"), r.dwi);
  put(out, *doc, QStringLiteral("giut"), r.giut);
  put(out, *doc, QStringLiteral("err"), r.err);
  put(out, *doc, QStringLiteral("jopa"), r.jopa);
  put(out, *doc, QStringLiteral("tpa"), r.tpa);
  for (int j = 1; j <= 4; ++j) {
    const WconSlot& s = r.adSlots[size_t(j - 1)];
    put(out, *doc, n("ad_chk", j), s.number);
    put(out, *doc, n("p_ss", j), s.set);
    put(out, *doc, n("p_gi", j), s.upper);
    put(out, *doc, n("p_ee", j), s.error);
    put(out, *doc, n("p_pan", j), s.verdict);
    put(out, *doc, n("p_o", j), s.note);
    put(out, *doc, n("p_ge", j), s.weighed);
  }
  fieldmix::writeFields(*doc, out);
  publishWcon(rt.g(), r, in);
  return run;
}

// Notes and weighed masses come from the input, as read from the row before the check; er carries
// errorText, while the ee fields of the row get error.
void publishWcon(vars::Registry& g, const WconResult& r, const WconInput& in) {
  g.declare(QStringLiteral("su"), listOf(r.set));
  g.declare(QStringLiteral("er"), listOf(r.errorText));
  g.declare(QStringLiteral("pa"), listOf(r.verdict));
  g.declare(QStringLiteral("oc"), listOf(in.notes));
  g.declare(QStringLiteral("ge"), listOf(in.weighed));
}

// The list is built for all visible rows at once, so later calls for other documents can use it
// too. An object must stay with one area, since it does not remember which area filled it.
QList<int> DocumentRows::of(xb::WorkArea& wa, const QString& docuno) {
  const QString want = text::alltrim(docuno);
  // fieldPos counts from 1 with 0 for a missing field, valueAt from 0; a table without docuno
  // therefore gives -1 and an empty list.
  const int pos = wa.fieldPos(QStringLiteral("docuno")) - 1;
  if (pos < 0) return {};
  auto still = [&](int r) {
    return r <= wa.reccount() && !wa.deletedAt(r) && text::alltrim(wa.valueAt(r, pos).toString()) == want;
  };
  if (wa.rowsVersion() == version_ && wa.reccount() == count_) {
    const QList<int> rows = rows_.value(want);
    bool ok = true;
    // An equal version and count are not enough: one listed row that was deleted or given another
    // number makes ok false and leads to a rebuild.
    for (int r : rows) ok = ok && still(r);
    if (ok) return rows;
  }
  rows_.clear();
  for (int r : wa.visibleRecnos()) rows_[text::alltrim(wa.valueAt(r, pos).toString())] << r;
  version_ = wa.rowsVersion();
  count_ = wa.reccount();
  return rows_.value(want);
}

}  // namespace weighing
