#include "lab/aggregate/reverse.h"

#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/xbase/workarea.h"

namespace aggregate {

Limits cleanedLimits(const Limits& kind, int sieves) {
  Limits l = kind;
  // Each comparison reads the kind's own values, so a zero written for one
  // sieve does not decide the next.
  for (int i = 1; i < sieves; ++i) {
    if (kind.upper[i] > kind.upper[i - 1] && kind.upper[i - 1] > 0) l.upper[i - 1] = 0;
    if (kind.lower[i] > kind.lower[i - 1] && kind.lower[i - 1] > 0) l.lower[i - 1] = 0;
  }
  return l;
}

int massDecimals(Form f) { return f == Form::NEWGR25 ? 1 : 0; }

Reverse reverseGrading(Form f, double sample, const QList<double>& typed, const Limits& kind) {
  return reverseGrading(sieveCount(f), massDecimals(f), sample, typed, kind);
}

Reverse reverseGrading(int n, int decimals, double sample, const QList<double>& typed, const Limits& kind) {
  Reverse r;
  r.used = cleanedLimits(kind, n);
  r.masses = QList<double>(n, 0.0);
  double sum = 0;
  for (int k = 0; k < n; ++k) {
    if (!r.used.has(k)) continue;
    const double p = k < typed.size() ? typed[k] : 0.0;
    if (p < 0 || p > 100) {
      r.message = QStringLiteral("%1번째 체의 통과율 %2 은(는) 0 에서 100 사이가 아닙니다! 남은량은 바뀌지 않았습니다.")
                      .arg(k + 1)
                      .arg(num::str(p, 5, 1).trimmed());
      r.masses.clear();
      return r;
    }
    const double cumulative = num::round(100 - p, 6);
    // Decimal-exact cumulative mass: sample and percentage carry one decimal.
    const double retainedUpTo = num::round(sample * cumulative / 100, 6);
    // The cumulative mass is rounded before what the coarser sieves took is
    // taken off: the same mass whenever it is not negative, and 0 (not -1 g)
    // under a sieve whose percentage equals the one before at a half gram.
    const double m = num::round(num::round(retainedUpTo, decimals) - sum, 6);
    if (m < 0) {
      r.message = QStringLiteral(
                      "%1번째 체의 통과율이 윗 체보다 커서 남은량이 음수가 됩니다! 남은량은 바뀌지 않았습니다.")
                      .arg(k + 1);
      r.masses.clear();
      return r;
    }
    r.masses[k] = m;
    sum = num::round(sum + m, 6);
  }
  r.pan = num::round(sample - sum, 6);
  if (r.pan < 0) {
    r.message = QStringLiteral("체에 남은 양의 합이 시료량보다 커서 PAN 이 음수가 됩니다! 남은량은 바뀌지 않았습니다.");
    r.masses.clear();
    r.pan = 0;
    return r;
  }
  r.ok = true;
  return r;
}

Reverse reverseOnDocument(Form f, xb::WorkArea& doc, xb::WorkArea& jong, const QString& document, double sample,
                          const QList<double>& typed, const QString& prefix) {
  const QString want = text::alltrim(document);
  const int shown = doc.eof() ? 0 : doc.recno();
  if (!doc.locate([&](const xb::WorkArea& a) { return text::alltrim(a.get(QStringLiteral("DOCUNO")).toString()) == want; })) {
    // The document on show stays current.
    if (shown > 0) doc.go(shown);
    Reverse r;
    r.message = QStringLiteral("서류번호 %1 인 서류가 없습니다! 남은량은 바뀌지 않았습니다.").arg(want);
    return r;
  }
  findKind(jong, doc.get(QStringLiteral("J_CODE")).toString());
  const int n = sieveCount(f);
  Reverse r = reverseGrading(f, sample, typed, limitsOf(jong, f));
  if (!r.ok) return r;
  for (int k = 0; k < n; ++k) doc.replace(prefix + QString::number(k + 1), r.masses[k]);
  doc.replace(prefix + QString::number(n + 1), r.pan);
  return r;
}

Reverse ga_newgr25(xb::WorkArea& doc, xb::WorkArea& jong, const QString& document, double sample,
                   const QList<double>& typed) {
  return reverseOnDocument(Form::NEWGR25, doc, jong, document, sample, typed);
}

Reverse ga_newgr5(xb::WorkArea& doc, xb::WorkArea& jong, const QString& document, double sample,
                  const QList<double>& typed) {
  return reverseOnDocument(Form::NEWGR5, doc, jong, document, sample, typed);
}

}  // namespace aggregate
