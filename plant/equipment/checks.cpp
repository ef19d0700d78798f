/*
 * Works out the results of the plant equipment tests as plain functions over numbers and texts,
 * touching no widget. The mixer and truck checks format a value, read it back and judge what was
 * read, while the delivery check computes on doubles. The static-load part hangs on the
 * scaleFamilies table: field names are built from its prefixes, staticLoad fetches those fields
 * through the caller's function, and loadErrorText and loadPasses grade each step. oldPage grades
 * the same way for its own fixed blocks. Only the constant tables outlive a call.
 */
#include "plant/equipment/checks.h"

#include <cmath>

#include "platform/num/num.h"

namespace equipment {

namespace {

// Asterisks stand for a number too wide for its text; they count as 0 here, so an overflow takes
// the same branches as a zero.
double back(const QString& text) { return text.contains('*') ? 0 : num::val(text); }

}  // namespace

MixerResult mixer(const MixerInputs& in) {
  struct Sample {
    QString A, J, E, K, L, O;
  };
  // Works one test through its texts. With v = 7, a = 4.5, c = 16.5, b = 6.2 and s = 2.65: A is
  // 0.315, J 2.340, E 10.30, K 6.685 - 2.340 = 4.345, L 2371 and O 886.
  auto sample = [&](double v, double a, double c, double b) {
    Sample s;
    s.A = num::str(v * a / 100, 5, 3);
    const double less = v - back(s.A);
    const QString lessText = less == 0 ? QString(5, ' ') : num::str(less, 5, 3);
    const QString mass = c == 0 ? QString(6, ' ') : num::str(c, 6, 3);
    s.J = in.s == 0 ? QString() : num::str(b / in.s, 5, 3);
    s.E = num::str(back(mass) - b, 5, 3);
    s.K = num::str(back(lessText) - back(s.J), 5, 3);
    // The divisor is tested as read back from K's text, so a K that rounds to 0.000 leaves L empty
    // instead of dividing by zero.
    s.L = back(s.K) != 0 ? num::str(num::round(back(s.E) / back(s.K) * 1000, 0), 5, 0) : QString();
    s.O = v != 0 ? num::str(num::round(b / v * 1000, 0), 5, 0) : QString();
    return s;
  };
  const Sample one = sample(in.v1, in.a1, in.c1, in.b1), two = sample(in.v2, in.a2, in.c2, in.b2);
  auto difference = [](const QString& x, const QString& y) {
    const double a = back(x), b = back(y);
    // The gap as a percentage of the sum: 2371 and 2364 give 7 / 4735 x 100 = 0.15. An empty text
    // reads as 0, so one missing side gives 100 and two give an empty result.
    return a + b != 0 ? num::str(std::fabs(a - b) / (a + b) * 100, 4, 2) : QString();
  };
  // The values are matched by position with the members of MixerResult, so reordering its strings
  // would silently swap results.
  MixerResult r{one.A, two.A, one.J, two.J, one.E, two.E, one.K, two.K, one.L, two.L, one.O, two.O,
                difference(one.L, two.L), difference(one.O, two.O)};
  // The limits themselves pass: 0.80 does, 0.81 does not. An empty P1 or P2 reads as 0 and passes
  // too.
  r.passed = !(back(r.P1) > 0.80 || back(r.P2) > 5.0);
  // A time standard decides on its own.
  if (in.stt != 0) r.passed = !(in.t < in.stt - in.st1 || in.t > in.stt + in.st1);
  return r;
}

QString truckPassWord() { return QString::fromUtf8("합      격"); }
QString truckFailWord() { return QString::fromUtf8("불  합  격"); }

TruckResult truck(double s1, double s2) {
  TruckResult r;
  r.och = num::str(std::fabs(s1 - s2), 4, 0);
  // Judged on the whole number shown, so a difference of 30.4 reads as 30 and passes.
  r.passed = !(back(r.och) > 30);
  r.pan = r.passed ? truckPassWord() : truckFailWord();
  return r;
}

// Rounds up to whole pages by integer division: 19 rows at 18 a page give 36 / 18 x 18 = 36. No
// rows still fill one page. pageRows must be above zero because it divides.
int paddedRows(int rows, int pageRows) {
  if (rows <= pageRows) return pageRows;
  return (rows + pageRows - 1) / pageRows * pageRows;
}

DeliveryResult delivery(const DeliveryInputs& in) {
  DeliveryResult r;
  r.gijun = in.guk * in.yong;
  r.sil = in.juktot - in.gong;
  r.bu = r.sil - r.gijun;
  // Without a specified mass there is nothing to compare with, so the percentage stays 0.
  // Otherwise 10 over on 250 gives 4.0, and a shortage comes out negative.
  r.buul = r.gijun == 0 ? 0 : num::round(r.bu / r.gijun * 100, 1);
  r.gijun1 = in.guk1 * in.yong;
  r.sil1 = in.juktot1 - in.gong1;
  r.bu1 = r.sil1 - r.gijun1;
  r.buul1 = r.gijun1 == 0 ? 0 : num::round(r.bu1 / r.gijun1 * 100, 1);
  // Strictly greater: equal masses leave the flag false.
  r.yn1 = r.sil > r.gijun;
  r.yn2 = r.sil1 > r.gijun1;
  const bool dated = in.tdate.isValid();
  r.cal1 = num::str(dated ? in.tdate.year() : 0, 5, 0);
  r.cal2 = num::str(dated ? in.tdate.month() : 0, 2, 0);
  r.cal3 = num::str(dated ? in.tdate.day() : 0, 2, 0);
  return r;
}

QString massText(double kg) { return num::transform(kg, "99,999"); }
QString differenceText(double kg) { return num::str(kg, 5, 0); }
QString percentText(double p) { return num::str(p, 4, 1); }

QString loadErrorText(double set, double reading) {
  if (set == 0) return QStringLiteral("0.00");
  return num::str(num::round((reading - set) / set * 100, 2), 5, 2);
}

bool loadPasses(const QString& errorText, double tolerance) {
  // Must come before the number is read, since an overflowed error has to fail under even the
  // largest tolerance.
  if (errorText.contains('*')) return false;
  return !(std::fabs(num::val(errorText)) > tolerance);
}

// The order matters: StepResult holds an index into this list, and loadFieldNames follows it. Each
// place list needs one entry per scale, looked up by scale - 1.
const QList<ScaleFamily>& scaleFamilies() {
  static const QList<ScaleFamily> families = {
      {"SG", "G", "GIG", 4, false, "og", "pg", {{1, 1}, {1, 2}, {1, 3}, {1, 4}}},
      {"SS", "S", "GIS", 3, false, "om", "ps", {{1, 5}, {1, 6}, {2, 6}}},
      {"SC", "C", "GIC", 3, false, "oc", "pc", {{2, 1}, {2, 2}, {2, 3}}},
      {"SW", "W", "GIW", 2, true, "ow", "pw", {{2, 4}, {2, 5}}},
      {"SA", "A", "GIA", 6, false, "oa", "pa", {{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}}},
  };
  return families;
}

QString setField(const ScaleFamily& f, int j, int i) { return f.setPrefix + QString::number(j) + QString::number(i); }
QString readField(const ScaleFamily& f, int j, int i) {
  return f.readPrefix + QString::number(j) + QString::number(i);
}
QString tolField(const ScaleFamily& f, int j) { return f.tolPrefix + QString::number(j); }

// A scale contributes 13 names, six set loads, six readings and one tolerance, so 18 scales make
// 234.
QStringList loadFieldNames() {
  QStringList out;
  for (const ScaleFamily& f : scaleFamilies())
    for (int j = 1; j <= f.scales; ++j) {
      for (int i = 1; i <= 6; ++i) out << setField(f, j, i);
      for (int i = 1; i <= 6; ++i) out << readField(f, j, i);
      out << tolField(f, j);
    }
  return out;
}

QList<StepResult> staticLoad(const Numbers& record) {
  QList<StepResult> out;
  const QList<ScaleFamily>& families = scaleFamilies();
  for (int k = 0; k < families.size(); ++k) {
    const ScaleFamily& f = families[k];
    for (int j = 1; j <= f.scales; ++j) {
      const double tol = record(tolField(f, j));
      for (int i = 1; i <= 6; ++i) {
        StepResult s{k, j, i, loadErrorText(record(setField(f, j, i)), record(readField(f, j, i)))};
        s.passed = loadPasses(s.error, tol);
        out.push_back(s);
      }
    }
  }
  return out;
}

QString oldFailWord() { return QString::fromUtf8("불합격"); }

// The pass words differ in their inner blanks: two for the C and W blocks, three for A and S. Any
// page other than 1 gets the second list.
const QList<OldBlock>& oldPageBlocks(int page) {
  static const QString two = QString::fromUtf8("합  격"), three = QString::fromUtf8("합   격");
  static const QList<OldBlock> first = {
      {"C", 1, QString::fromUtf8("시멘트1 [C1]"), two},   {"C", 2, QString::fromUtf8("시멘트2 [C2]"), two},
      {"C", 3, QString::fromUtf8("시멘트3 [C3]"), two},   {"W", 1, QString::fromUtf8("물1 [W1]"), two},
      {"W", 2, QString::fromUtf8("물2 [W2]"), two},       {"A", 1, QString::fromUtf8("혼화제1 [AD1]"), three},
  };
  static const QList<OldBlock> second = {
      {"A", 2, QString::fromUtf8("혼화제2 [AD2]"), three},
      {"A", 3, QString::fromUtf8("혼화제3 [AD3]"), three},
      {"A", 4, QString::fromUtf8("혼화제4 [AD4]"), three},
      {"S", 3, QString::fromUtf8("모 래 3 [S3]"), three},
  };
  return page == 1 ? first : second;
}

QList<OldStep> oldPage(int page, const Numbers& record) {
  QList<OldStep> out;
  for (const OldBlock& b : oldPageBlocks(page)) {
    // From the key C1 come the tolerance GIC1 and, for step 1, the set load SC11, the reading C11
    // and the outputs OC11 and PC11.
    const QString key = b.letter + QString::number(b.scale);
    const double tol = record("GI" + key);
    for (int i = 1; i <= 6; ++i) {
      const QString step = key + QString::number(i);
      const QString error = loadErrorText(record("S" + step), record(step));
      out.push_back({"O" + step, "P" + step, error, loadPasses(error, tol) ? b.passWord : oldFailWord()});
    }
  }
  return out;
}

}  // namespace equipment
