/*
 * Works on values and fixed-width texts only. setValues gives amounts for a batch volume, setText
 * turns them into texts, and judge reads such texts back, so a verdict follows the printed figure
 * and not the unrounded one. The time functions share clockValue, whose -1 marks a blank time.
 */
#include "plant/production/gongjung.h"

#include <cmath>

#include "platform/num/num.h"
#include "shell/invoice.h"

namespace production {

namespace {

// "hh:mm:ss" (or "hh:mm") read by character positions; -1 when blank.
int clockValue(const QString& t, bool seconds) {
  const QString s = t.trimmed();
  if (s.isEmpty()) return -1;
  // The trimmed copy only decides whether the text is blank; the digits are cut from t itself, so
  // its columns must not shift.
  const int h = int(num::val(t.mid(0, 2)));
  if (seconds) return h * 3600 + int(num::val(t.mid(3, 2))) * 60 + int(num::val(t.mid(6, 2)));
  return h * 60 + int(num::val(t.right(2)));
}

}  // namespace

QString processRowLabel(int row) {
  static const char* const labels[] = {"",   "G1", "G2", "G3", "G4", "S1", "S2", "S3", "C1", "C2", "C3", "W1",
                                       "W2", "AD1", "AD2", "AD3", "AD4", "AD5", "AD6", "AD7", "AD8", "AD9", "AD10"};
  return row >= 1 && row <= kProcessRows ? QString::fromLatin1(labels[row]) : QString();
}

std::array<double, kProcessRows + 1> setValues(const std::array<double, 25>& standard,
                                               const std::array<double, 25>& field, double m3, double slug,
                                               const std::array<double, 10>& mult) {
  std::array<double, kProcessRows + 1> v{};
  for (int r = 1; r <= 7; ++r) v[r] = field[r] * m3;
  for (int r = 8; r <= 10; ++r) v[r] = standard[r] * m3;
  v[11] = field[11] * (1 + slug / 100) * m3;
  v[12] = field[12] * m3;
  // The multipliers start at index 0, so row 13 uses mult[0] and row 22 uses mult[9].
  for (int r = 13; r <= kProcessRows; ++r) v[r] = standard[r] * mult[r - 13] * m3;
  return v;
}

QString setText(int row, double value) {
  if (row <= 12) return num::str(value, 6, 0);
  return row == 13 ? num::str(value, 6, 2) : num::str(value, 5, 2);
}

QString weighedText(int row, double value) { return shell::batchMassText(row, value); }

Judgement judge(const QString& set, const QString& weighed, double upper, double lower) {
  Judgement j;
  const double s = num::val(set);
  // Leaving here avoids a division by zero; the error text stays empty.
  if (s == 0) {
    j.verdict = QStringLiteral("양호");
    j.tolerance = upper;
    return j;
  }
  const double e = (num::val(weighed) - s) / s * 100;
  j.error = num::str(e, 4, 0);
  // An error of -0.4 reads back as zero and is judged by the upper tolerance. With 974 set and 940
  // weighed, -3.49 becomes -3 and is held against the lower one.
  const double shown = num::val(j.error);
  j.tolerance = shown < 0 ? lower : upper;
  const bool overflow = j.error.contains(QLatin1Char('*'));
  j.verdict = overflow || std::abs(shown) > j.tolerance ? QStringLiteral("불량") : QStringLiteral("양호");
  return j;
}

QString mixingSeconds(const QString& start, const QString& end) {
  const int a = clockValue(start, true), b = clockValue(end, true);
  if (a < 0 || b < 0) return QString();
  int d = b - a;
  // From 23:59:50 to 00:00:10 the difference is -86380, and adding a day gives 20 seconds.
  if (d < 0) d += 24 * 3600;
  return num::str(d, 4, 0);
}

QString transportMinutes(const QString& start, const QString& end) {
  const int a = clockValue(start, false), b = clockValue(end, false);
  if (a < 0 || b < 0) return QString();
  int d = b - a;
  if (d < 0) d += 24 * 60;
  return num::str(d, 5, 0);
}

int minuteOf(const QString& hhmm) {
  if (hhmm.trimmed().isEmpty()) return 0;
  return int(num::val(hhmm.mid(0, 2))) * 60 + int(num::val(hhmm.mid(3, 2)));
}

std::array<Slot, 4> admixtureSlots(const std::array<QString, kProcessRows + 1>& setTexts) {
  std::array<Slot, 4> out{};
  int k = 0;
  for (int n = 1; n <= 10 && k < 4; ++n)
    if (num::val(setTexts[12 + n]) != 0) out[k++] = {QString::number(n), 12 + n};
  return out;
}

}  // namespace production
