/*
 * Judges an aggregate document against its standards, driven by one table of properties per
 * report. trialsOf reads the trials and standards in table order, judge turns them into verdicts,
 * averages and a failure count, and publish writes these to the variables named in the same table.
 * Values, results and table rows are matched by position alone, so their order must stay the same.
 * The variables are declared before and released after use through the list from resultPublics.
 */
#include "lab/aggregate/acceptance.h"

#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"

namespace aggregate {

namespace {

// counts decides whether a failed verdict also fails the whole document. It is true unless a row
// says otherwise.
Property prop(const char* t1, const char* t2, const char* standard, Bound b, int width, int decimals,
              const char* verdictPublic, const char* averagePublic, bool counts = true) {
  return {QString::fromUtf8(t1),
          QString::fromUtf8(t2),
          QString::fromUtf8(standard),
          b,
          width,
          decimals,
          QString::fromUtf8(verdictPublic),
          QString::fromUtf8(averagePublic),
          counts};
}

// The first eight rows are the same on both reports, apart from whether
// apparent density fails the document. The screens' labels of each row are
// the panels' (found by the first trial's field).
QList<Property> common(Report r) {
  const bool coarse = r == Report::GRADE25;
  return {
      prop("JULGUN1", "JULGUN2", "G_JGUN", Bound::AtLeast, 5, 2, "PAN_JGUN", "jul_pun"),
      prop("PYOGUN1", "PYOGUN2", "G_PGUN", Bound::AtLeast, 5, 2, "PAN_PGUN", "pyo_pun"),
      // Judged and shown on the coarse report, but it never fails that one.
      prop("GUDBOGI1", "GUDBOGI2", "G_GGUN", Bound::AtLeast, 5, 2, "PAN_GGUN", "gud_pun", !coarse),
      prop("HUBSU1", "HUBSU2", "G_HUB", Bound::AtMost, 5, 2, "PAN_HUB", "hub_pun"),
      prop("DANWI1", "DANWI2", "G_DAN", Bound::AtLeast, 6, 3, "PAN_DAN", "dan_pun"),
      prop("TONG1", "TONG2", "G_TONG", Bound::AtMost, 5, 2, "PAN_TONG", "ton_pun"),
      prop("ANJUNG1", "ANJUNG2", "G_AN", Bound::AtMost, 5, 2, "PAN_ANJ", "an_pun"),
      prop("JUMTO1", "JUMTO2", "G_JUM", Bound::AtMost, 5, 2, "PAN_JUM", "jum_pun"),
  };
}

// The report's own rows come after the eight common ones, which gives eleven rows for GRADE25 and
// nine for GRADE5.
QList<Property> build(Report r) {
  QList<Property> p = common(r);
  if (r == Report::GRADE25) {
    p << prop("ibpan1", "ibpan2", "G_IP", Bound::AtLeast, 5, 2, "PAN_SIL", "sil_pun")
      << prop("MAMO1", "MAMO2", "G_MA", Bound::AtMost, 5, 2, "PAN_MA", "ma_pun")
      << prop("YUNSUK1", "YUNSUK2", "G_YUN", Bound::AtMost, 5, 2, "PAN_YUN", "yun_pun");
  } else {
    p << prop("YUM1", "YUM2", "G_YUM", Bound::AtMost, 6, 4, "PAN_YUM", "yum_pun");
  }
  return p;
}

double number(const xb::WorkArea& a, const QString& field) { return a.get(field).toDouble(); }

}  // namespace

QString reportName(Report r) { return r == Report::GRADE25 ? QStringLiteral("GRADE25") : QStringLiteral("GRADE5"); }

Form gradingForm(Report r) { return r == Report::GRADE25 ? Form::GRADE25 : Form::GRADE5; }

const QList<Property>& properties(Report r) {
  // Both tables are built on the first call and kept, so the returned reference stays valid.
  static const QList<Property> coarse = build(Report::GRADE25), fine = build(Report::GRADE5);
  return r == Report::GRADE25 ? coarse : fine;
}

// A trial equal to the standard passes in both directions.
bool meets(double trial, double standard, Bound b) {
  return b == Bound::AtLeast ? trial >= standard : trial <= standard;
}

bool passes(double trial1, double trial2, double standard, Bound b) {
  if (trial2 == 0) return meets(trial1, standard, b);
  return meets(trial1, standard, b) && meets(trial2, standard, b);
}

QString average(double trial1, double trial2, int width, int decimals) {
  // The sum is made decimal-exact first, so a mean that falls on a half
  // (1.652 and 1.661) rounds away from zero as the digits say.
  const double v = trial1 > 0 && trial2 > 0 ? num::round(trial1 + trial2, 6) / 2 : trial1;
  return num::str(v, width, decimals);
}

// A code of 0, as from an empty field, fails.
bool organicPasses(int yuCode) { return yuCode >= 3; }

Acceptance judge(Report r, const QList<Trials>& values, int yuCode) {
  const QList<Property>& props = properties(r);
  Acceptance a;
  for (int i = 0; i < props.size(); ++i) {
    const Property& p = props[i];
    // A row without values is judged on zeros, and against a standard of 0 it passes.
    const Trials t = i < values.size() ? values[i] : Trials{};
    const bool ok = passes(t.trial1, t.trial2, t.standard, p.bound);
    PropertyResult res;
    res.verdict = ok ? kPropertyPass : kPropertyFail;
    res.average = average(t.trial1, t.trial2, p.width, p.decimals);
    // The verdict and the count are separate: on the coarse report a low apparent density shows
    // the fail word, yet failures stays as it was and ptot can still be the pass word.
    res.failed = !ok && p.counts;
    if (res.failed) ++a.failures;
    a.properties << res;
  }
  // The organic test belongs to the fine report only, where it adds at most one failure to those
  // of the nine properties.
  if (r == Report::GRADE5) {
    const bool ok = organicPasses(yuCode);
    a.organic = ok ? kPropertyPass : kPropertyFail;
    if (!ok) ++a.failures;
  }
  a.ptot = a.failures == 0 ? kReportPass : kReportFail;
  return a;
}

QList<Trials> trialsOf(Report r, const xb::WorkArea& doc) {
  QList<Trials> out;
  for (const Property& p : properties(r))
    out << Trials{number(doc, p.trial1), number(doc, p.trial2), number(doc, p.standard)};
  return out;
}

Acceptance judge(Report r, const xb::WorkArea& doc) {
  // The cast drops decimals, so 2.9 becomes 2 and fails. The coarse report passes 0, which judge
  // does not look at.
  const int yuCode = r == Report::GRADE5 ? int(number(doc, QStringLiteral("yu_code"))) : 0;
  return judge(r, trialsOf(r, doc), yuCode);
}

ReportCaptions reportCaptions(const QString& agg) {
  // The grading test's rule for the same two sieve rows.
  const KindCaptions k = kindCaptions(agg);
  return {k.row5, k.row3};
}

// The one list of names for declaring and releasing, so a new table row is covered by both.
// GRADE25 yields 23 names: 11 verdicts, 11 averages and ptot.
QStringList resultPublics(Report r) {
  QStringList out;
  for (const Property& p : properties(r)) out << p.verdictPublic;
  if (r == Report::GRADE5) out << QStringLiteral("PAN_yugi");
  for (const Property& p : properties(r)) out << p.averagePublic;
  out << QStringLiteral("ptot");
  return out;
}

void declareAcceptance(vars::Registry& reg, Report r) {
  for (const QString& name : resultPublics(r)) reg.declare(name, QString());
}

void releaseAcceptance(vars::Registry& reg, Report r) {
  for (const QString& name : resultPublics(r))
    if (reg.exists(name)) reg.release(name);
}

void publish(vars::Registry& reg, Report r, const Acceptance& a) {
  const QList<Property>& props = properties(r);
  // Stops at the shorter of the two lists, so an Acceptance without property results leaves those
  // variables as they are. ptot is set in any case.
  for (int i = 0; i < props.size() && i < a.properties.size(); ++i) {
    reg.set(props[i].verdictPublic, a.properties[i].verdict);
    reg.set(props[i].averagePublic, a.properties[i].average);
  }
  // resultPublics lists this name for GRADE5 only, so it is set under the same condition.
  if (r == Report::GRADE5) reg.set(QStringLiteral("PAN_yugi"), a.organic);
  reg.set(QStringLiteral("ptot"), a.ptot);
}

// Fixes the form to GRADE25 and passes everything else on unchanged. doc and jong are taken by
// non-const reference, so the caller's own work areas are the ones handed on.
Reverse ga_grade25(xb::WorkArea& doc, xb::WorkArea& jong, const QString& document, double sample,
                   const QList<double>& typed) {
  return reverseOnDocument(Form::GRADE25, doc, jong, document, sample, typed);
}

Reverse ga_grade5(xb::WorkArea& doc, xb::WorkArea& jong, const QString& document, double sample,
                  const QList<double>& typed) {
  return reverseOnDocument(Form::GRADE5, doc, jong, document, sample, typed);
}

}  // namespace aggregate
