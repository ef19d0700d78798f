/*
 * Builds the YUNSUK grid of two trials by five piles, recalculates both, and works the first
 * trial's soft masses back from typed rates or a typed result. 화면계산표시 computes from the record,
 * fills the boxes and keeps the first trial in shown_. ctrla and ctrla1 scale against shown_, so
 * it must still hold what was on screen before the typing; they recalculate, and so replace it,
 * only after the masses have been entered. Box names come from member() in building, reading and
 * filling alike.
 */
#include "lab/aggregate/yunsuk_form.h"

#include "platform/num/num.h"
#include "shell/runtime.h"

namespace aggregate {

namespace {
// Retaining sieves by pile, in the order of the piles' columns; member() puts them into the box
// names.
const char* kSizes[] = {"40", "25", "20", "15", "10"};
}

YunsukForm::YunsukForm(shell::Runtime& rt, QWidget* parent)
    : DeleteriousForm(rt, QStringLiteral("YUNSUK"), QStringLiteral("골재 연석량 시험"), true, parent) {}

// trial counts from 1 but pile from 0: member("연석률", 2, 0) gives 연석률40_2. pile indexes kSizes
// unchecked and must stay within 0 to 4.
QString YunsukForm::member(const char* stem, int trial, int pile) {
  return QString::fromUtf8(stem) + QString::fromLatin1(kSizes[pile]) + (trial == 2 ? QStringLiteral("_2") : QString());
}

void YunsukForm::buildBody() {
  text(0, 0, QStringLiteral("항        목"), 1, true);
  for (int i = 0; i < 5; ++i) text(0, 1 + i, QStringLiteral("%1").arg(i + 1), 1, true);
  text(0, 6, QStringLiteral("합 계"), 1, true);
  text(0, 7, QStringLiteral("결과%"), 1, true);
  text(1, 0, QStringLiteral("통과체"));
  text(2, 0, QStringLiteral("잔류체"));
  const char* passing[] = {"65mm", "40mm", "25mm", "20mm", "15mm"};
  const char* retained[] = {"40mm", "25mm", "20mm", "15mm", "10mm"};
  for (int i = 0; i < 5; ++i) {
    text(1, 1 + i, QString::fromLatin1(passing[i]));
    text(2, 1 + i, QString::fromLatin1(retained[i]));
  }
  const QString tip = QStringLiteral("이곳에 값을 넣으면 ctrl+A와 같이 계산됨");
  const QString grams = QStringLiteral("9999.9");
  for (int k = 1; k <= 2; ++k) {
    // Each trial takes seven rows, a title and six lines: the first starts at row 3, the second at
    // row 10 and ends at 16, which leaves row 17 for the limit.
    const int top = 3 + (k - 1) * 7;
    const QString s = k == 2 ? QStringLiteral("_2") : QString();
    const QString trial = k == 1 ? QStringLiteral("[ 1 회 ]") : QStringLiteral("[ 2 회 ]");
    text(top, 0, trial);
    const char* captions[] = {" 시험전 각무더기질량(g)", " 시험한 각무더기질량(g)", " 시험후 연석질량    (g)",
                              " 각무더기질량 백분율(%)", " 각무더기의 연석률  (%)", "각골재에대한 연석률(%)"};
    for (int r = 0; r < 6; ++r) text(top + 1 + r, 0, QString::fromUtf8(captions[r]));
    // The two trials' tables read alike: each box goes by its trial's
    // caption, its row's and its pile's retaining sieve.
    auto named = [&](const QString& m, int r, const QString& column) {
      nameBox(m, trial + QLatin1Char(' ') + QString::fromUtf8(captions[r]) + QLatin1Char(' ') + column);
    };
    const char* stems[] = {"시험전중량", "시험한중량", "연석질량", "백분율", "연석률", "가중연석률"};
    for (int r = 0; r < 6; ++r)
      for (int i = 0; i < 5; ++i) named(member(stems[r], k, i), r, QString::fromLatin1(retained[i]));
    named("합계" + s, 0, QStringLiteral("합 계"));
    named("시험한합계" + s, 1, QStringLiteral("합 계"));
    named("백분율합계" + s, 3, QStringLiteral("합 계"));
    named(k == 1 ? QStringLiteral("결과") : QStringLiteral("결과_2"), 5, QStringLiteral("결과%"));
    const QStringList before = pileFields(k, 0), tested = pileFields(k, 1), soft = pileFields(k, 2);
    // The second trial's computed boxes only recalculate.
    const Action back = k == 1 ? Action([this] { ctrla(); }) : recalc();
    for (int i = 0; i < 5; ++i) {
      input(member("시험전중량", k, i), before[i], top + 1, 1 + i, grams, recalc());
      input(member("시험한중량", k, i), tested[i], top + 2, 1 + i, grams, recalc());
      input(member("연석질량", k, i), soft[i], top + 3, 1 + i, grams, recalc());
      // These three rows are given no field name: 화면계산표시 sets their text, and ctrla reads the
      // first trial's typed rates back from the boxes.
      input(member("백분율", k, i), {}, top + 4, 1 + i, {}, back, tip);
      input(member("연석률", k, i), {}, top + 5, 1 + i, {}, back, tip);
      input(member("가중연석률", k, i), {}, top + 6, 1 + i, {}, back, tip);
    }
    input("합계" + s, {}, top + 1, 6, {}, back, tip);
    input("시험한합계" + s, {}, top + 2, 6, {}, back, tip);
    input("백분율합계" + s, {}, top + 4, 6, {}, back, tip);
    if (k == 1)
      result("결과", "yunsuk", top + 6, 7, [this] { ctrla1(); });
    else
      input("결과_2", "yunsuk1", top + 6, 7, {}, recalc());
    text(top + 4, 7, QStringLiteral("판 정"));
    resultLabel(k == 1 ? QStringLiteral("판정") : QStringLiteral("판정1"), top + 5, 7);
  }
  text(17, 6, QStringLiteral("기준%"));
  input("기준", "gijun", 17, 7, grams, recalc());
  finishTable(190, 92, 21);
}

namespace {
// The first trial's soft-particle masses, by field.
Readings readings(const Piles& soft) {
  Readings out;
  const QStringList fields = pileFields(1, 2);
  // soft must be in pile order, as each mass is paired by index with its field name.
  for (int i = 0; i < 5; ++i) out.push_back({fields[i], soft[i]});
  return out;
}
}  // namespace

void YunsukForm::ctrla() {
  if (hasDocument()) {
    std::array<double, 5> rates, shownRates;
    for (int i = 0; i < 5; ++i) {
      rates[i] = num::val(box(member("연석률", 1, i))->text());
      // The shown rate is parsed from its text just as the box is, so a pile left untouched has
      // equal rates on both sides and only a retyped one differs.
      shownRates[i] = num::val(shown_.rate[i]);
    }
    const Piles before = piles(table(), pileFields(1, 0));
    // A false return leaves before the recalculation, so shown_ is not replaced.
    if (!enterWorkedBack(readings(massesFromRates(before, shown_, rates)),
                         readings(massesFromRates(before, shown_, shownRates))))
      return;
  }
  화면계산표시();
}

void YunsukForm::ctrla1() {
  if (hasDocument()) {
    // The result box has a field of its own, so the typed value is taken from the record and not
    // from the box as in ctrla.
    const Piles before = piles(table(), pileFields(1, 0));
    // Without a total or weighted rates to scale the readings stay.
    if (const auto m = massesFromResult(before, shown_, numberOf(table(), QStringLiteral("YUNSUK")))) {
      // The masses that the previously shown result stands for, to compare with; if it gives none,
      // an empty list is passed.
      const auto was = massesFromResult(before, shown_, shown_.value);
      if (!enterWorkedBack(readings(*m), was ? readings(*was) : Readings{})) return;
    }
  }
  화면계산표시();
}

void YunsukForm::화면계산표시() {
  if (hasDocument()) {
    const SoftResult r = recalcSoft(table());
    publishSoft(rt().g(), r, good(), nogood());
    shown_ = r.trial[0];
    for (int k = 1; k <= 2; ++k) {
      const SoftTrial& t = r.trial[k - 1];
      const QString s = k == 2 ? QStringLiteral("_2") : QString();
      for (int i = 0; i < 5; ++i) {
        setBox(member("백분율", k, i), t.share[i]);
        setBox(member("연석률", k, i), t.rate[i]);
        setBox(member("가중연석률", k, i), t.weighted[i]);
      }
      setBox("합계" + s, num::shortest(t.total));
      setBox("시험한합계" + s, num::shortest(t.tested));
      // Rounded to one decimal before it becomes text, so a sum of 99.96 is shown as 100.
      setBox("백분율합계" + s, num::shortest(num::round(t.shareSum, 1)));
      setLabel(k == 1 ? QStringLiteral("판정") : QStringLiteral("판정1"), t.pass ? good() : nogood());
    }
  }
  commitAndRefresh();
}

}  // namespace aggregate
