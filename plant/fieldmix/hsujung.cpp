/*
 * Carries a mix correction from record to results: the fields of area 1 become a Document, a row
 * of area 50 becomes a MixRow, correct() works on the two, and the Document goes back to the
 * record before the results are declared as publics. A refused run returns ahead of both the write
 * and the publics. The document's numbers are read through numOf and written through put, so
 * tables that lack some of the columns can share this code. correctShown wraps the run for a
 * screen and adds the messages.
 */
#include "plant/fieldmix/hsujung.h"

#include <QVariantList>

#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "shell/errors.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "shell/runtime.h"

namespace fieldmix {

namespace {

// A field the table lacks reads as 0, just like one that holds 0.
double numOf(const xb::WorkArea& a, const QString& f) {
  return a.fieldPos(f) ? a.get(f).toDouble() : 0;
}
using Fields = QList<QPair<QString, QVariant>>;
void put(Fields& out, const xb::WorkArea& a, const QString& f, const QVariant& v) {
  if (a.fieldPos(f)) out.append({f, v});
}
// Indices count from 0 and field names from 1: gs(1, 2) is "g2s3" and sg(2, 1) is "s3g2".
QString gs(int q, int r) { return QStringLiteral("g%1s%2").arg(q + 1).arg(r + 1); }
QString sg(int r, int q) { return QStringLiteral("s%1g%2").arg(r + 1).arg(q + 1); }
// The first name carries no digit, so the tenth, k = 9, is "hmult9".
QString multField(int k) { return k == 0 ? QStringLiteral("hmult") : QStringLiteral("hmult%1").arg(k); }

// Positions are kept: element 22 of the array is element 22 of the public's list.
template <class A>
QVariantList list(const A& a) {
  QVariantList l;
  for (double v : a) l.push_back(v);
  return l;
}

}  // namespace

Document readDocument(const xb::WorkArea& doc) {
  Document d;
  d.msx = doc.get("msx").toString();
  d.sno = numOf(doc, "sno");
  for (int q = 0; q < 4; ++q)
    for (int r = 0; r < 3; ++r) {
      // The two tables are indexed in opposite order, gravel first here and sand first below: g2s3
      // goes to retained[1][2], s3g2 to passing[2][1].
      d.ov.retained[q][r] = numOf(doc, gs(q, r));
      d.ov.passing[r][q] = numOf(doc, sg(r, q));
    }
  for (int r = 0; r < 3; ++r) d.ps[r] = numOf(doc, QStringLiteral("ps%1").arg(r + 1));
  for (int q = 0; q < 4; ++q) d.pg[q] = numOf(doc, QStringLiteral("pg%1").arg(q + 1));
  d.hon = numOf(doc, "hon");
  for (int k = 0; k < 10; ++k) d.mult[k] = numOf(doc, multField(k));
  d.wc = numOf(doc, "wc");
  d.sa = numOf(doc, "sa");
  d.utw = numOf(doc, "utw");
  return d;
}

void writeFields(xb::WorkArea& doc, const QList<QPair<QString, QVariant>>& fields) {
  if (fields.isEmpty()) return;
  // Every value is tested before anything is written, since a single misfit changes how the whole
  // list is written.
  for (const auto& [f, v] : fields)
    if (!doc.fits(f, v)) {
      // Starts again from the first field, not from the misfit. The refusal of the misfit leaves
      // this loop as an exception, so the fields after it stay untouched.
      for (const auto& [g, w] : fields) doc.replace(g, w);
      return;
    }
  doc.replaceFields(fields);
}

void writeDocument(xb::WorkArea& doc, const Document& d, bool overlaps) {
  // sno and hon are read but not written back, so the record keeps its own mix code even when
  // another mix was used.
  Fields out;
  put(out, doc, "msx", d.msx);
  for (int k = 0; k < 10; ++k) put(out, doc, multField(k), d.mult[k]);
  put(out, doc, "wc", d.wc);
  put(out, doc, "sa", d.sa);
  put(out, doc, "utw", d.utw);
  if (overlaps) {
    for (int q = 0; q < 4; ++q)
      for (int r = 0; r < 3; ++r) {
        put(out, doc, gs(q, r), d.ov.retained[q][r]);
        put(out, doc, sg(r, q), d.ov.passing[r][q]);
      }
    for (int r = 0; r < 3; ++r) put(out, doc, QStringLiteral("ps%1").arg(r + 1), d.ps[r]);
    for (int q = 0; q < 4; ++q) put(out, doc, QStringLiteral("pg%1").arg(q + 1), d.pg[q]);
  }
  writeFields(doc, out);
}

MixRow readMixRow(const xb::WorkArea& mix) {
  MixRow m;
  m.msx = mix.get("msx").toString();
  m.code = numOf(mix, "code");
  m.wc = numOf(mix, "wc");
  m.sa = numOf(mix, "sa");
  const auto& f = mixFields();
  for (int i = 1; i <= 24; ++i) m.o[i] = numOf(mix, f[i]);
  return m;
}

Result hsujung(shell::Runtime& rt, bool noOverlap) {
  xb::Session& s = rt.session();
  xb::WorkArea* doc = s.area(1);
  Result none;
  if (!doc || doc->eof()) {
    none.ok = false;
    return none;
  }
  Document d = readDocument(*doc);
  QString series = d.msx;
  if (series.trimmed().isEmpty() || num::val(series) == 0) series = "1";

  MixRow row;
  bool haveRow = false;
  if (xb::WorkArea* mix = s.area(50)) {
    const double sv = num::val(series);
    const int f = mix->fieldPos("msx");
    // The filter stays on the area after this function returns, so it holds copies of the position
    // and the number. Both sides pass through num::val, so series are compared as numbers, not as
    // text.
    mix->setFilter([f, sv](const xb::WorkArea& a) { return num::val(a.get(f).toString()) == sv; });
    mix->goTop();
    if (!mix->eof()) {
      const double code = d.sno;
      // A code the series does not have falls back to the series' first row: with codes 7 and 8, a
      // document asking for 42 gets 7.
      if (!mix->locate([code](const xb::WorkArea& a) { return a.get("code").toDouble() == code; })) mix->goTop();
      if (!mix->eof()) {
        row = readMixRow(*mix);
        haveRow = true;
      }
    }
  }
  const QString formName = QStringLiteral("h_양식");
  const int form = rt.g().exists(formName) ? int(rt.g().number(formName)) : GeneralForm;
  // The row is null when area 50 is not open or the series has no rows; correct() must cope with
  // that.
  Result r = correct(d, haveRow ? &row : nullptr, form, noOverlap);
  if (!r.ok) return r;
  {
    // The corrected mix is the correction's own result, never a person's
    // value: another's change of it is kept and the step runs again.
    xb::StepWrites step;
    writeDocument(*doc, d, !noOverlap);
  }
  vars::Registry& g = rt.g();
  // Declared after the write, so a value the record refuses leaves the publics of the previous run
  // standing.
  g.declare(QStringLiteral("특별양식"), r.special);
  g.declare(QStringLiteral("uutw"), r.utw);
  g.declare(QStringLiteral("gr"), r.gr);
  g.declare(QStringLiteral("mmsx"), d.msx);
  publish(g, r);
  return r;
}

void tellMixWord(shell::Runtime& rt, const QString& message, QString* toldFor) {
  // A screen recalculates one document several times as it opens, at each
  // box left and as it closes: the word on its mix comes once, else the
  // press of 종료 that brought it loses its release to the box.
  QString key;
  if (xb::WorkArea* doc = rt.session().area(1); doc && !doc->eof())
    key = QStringLiteral("%1|%2|%3|%4")
              .arg(doc->recno())
              .arg(doc->get("docuno").toString().trimmed(), doc->get("msx").toString().trimmed())
              .arg(doc->get("sno").toDouble());
  // A run without a message forgets the last one told, so returning to the earlier mix tells its
  // message again.
  if (message.isEmpty()) {
    if (toldFor) toldFor->clear();
    return;
  }
  if (toldFor && *toldFor == key) return;
  // Stored before the message is shown, so a recalculation that runs while it is open finds it
  // already told.
  if (toldFor) *toldFor = key;
  ui::message(message);
}

bool correctShown(shell::Runtime& rt, bool noOverlap, Result& out, QString* toldFor) {
  rt.g().declare(QStringLiteral("입도계산안함"), noOverlap ? 1 : 0);
  out = hsujung(rt, noOverlap);
  rt.session().select(1);
  tellMixWord(rt, out.message, toldFor);
  if (!out.ok) {
    ui::message(out.error, QString(), ui::Icon::Stop);
    // Overlaps typed that the correction cannot solve are not kept.
    shell::refuseEdit();
  }
  return out.ok;
}

std::array<double, 10> multipliersOf(const xb::WorkArea& doc) {
  std::array<double, 10> mult{};
  for (int k = 0; k < 10; ++k) mult[size_t(k)] = numOf(doc, multField(k));
  return mult;
}

void publish(vars::Registry& g, const Result& r) {
  auto set = [&g](const QString& n, const QVariant& v) { g.declare(n, v); };
  set("O_Sibang", list(r.o));
  set("H1_Sibang", list(r.h1));
  set("SANo", list(r.sano));
  set("HNo", list(r.hno));
  set("JNo", list(r.jno));
  set("H2_WB", list(r.h2wb));
  for (int q = 0; q < 4; ++q) {
    const QString n = QString::number(q + 1);
    set("SUJUNG_G" + n, r.sujungG[q]);
    set("P_SUJUNG_G" + n, r.pSujungG[q]);
    set("HG" + n, r.hg[q]);
    set("FPG" + n, r.fpg[q]);
    set("G" + n + "_FOM_PY", r.gFomPy[q]);
    set("G" + n + "_CHK_DISP1", r.gChk1[q]);
    set("G" + n + "_CHK_DISP2", r.gChk2[q]);
    for (int k = 0; k < 3; ++k) {
      // Gravel comes first in a pair's name: q = 1, k = 2 gives "23", as in S23BO for gravel 2
      // with sand 3. The S and G sides of a pair share one denominator text, fomBm.
      const QString p = n + QString::number(k + 1);
      set("S" + p + "BO", r.sbo[q][k]);
      set("G" + p + "BO", r.gbo[q][k]);
      set("S" + p + "_FOM_BJ", r.sFomBj[q][k]);
      set("G" + p + "_FOM_BJ", r.gFomBj[q][k]);
      set("S" + p + "_FOM_BM", r.fomBm[q][k]);
      set("G" + p + "_FOM_BM", r.fomBm[q][k]);
    }
  }
  for (int k = 0; k < 3; ++k) {
    const QString n = QString::number(k + 1);
    set("SUJUNG_S" + n, r.sujungS[k]);
    set("P_SUJUNG_S" + n, r.pSujungS[k]);
    set("HS" + n, r.hs[k]);
    set("FPS" + n, r.fps[k]);
    set("S" + n + "_FOM_PY", r.sFomPy[k]);
    set("S" + n + "_CHK_DISP1", r.sChk1[k]);
    set("S" + n + "_CHK_DISP2", r.sChk2[k]);
    set("s" + n + "_입도보정_분자", r.sNum[k]);
    set("s" + n + "_입도보정_분모", r.sDen[k]);
  }
  set("GOL31_IP_DISP", r.gol31);
  set("GOL32_IP_DISP", r.gol32);
  set("g_입도보정_분자", r.gNum);
  set("g_입도보정_분모", r.gDen);
  set("s1_비율", r.s1Ratio);
  set("s2_비율", r.s2Ratio);
  set("g_sibang", r.gSibang);
  set("W1_FOM1", r.w1Fom1);
  set("W1_FOM2", r.w1Fom2);
  set("W1_FOM3", r.w1Fom3);
  set("W2_FOM1", r.w2Fom1);
  set("물_특기사항1", r.note1);
  set("물_특기사항2", r.note2);
  set("IM_물_특기사항2", r.imNote2);
}

}  // namespace fieldmix
