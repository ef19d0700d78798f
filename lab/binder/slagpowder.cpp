/*
 * Computes and judges the two slag powder sheets from field values alone, without widgets or table
 * writes. Both read the kind, fall back to 1 when it is not 1, 2 or 3, and take limits and
 * captions from it. slag1Report derives results from raw readings before it averages and judges
 * them; slagInspection averages typed results directly. The publish functions copy a finished
 * report into the registry under the names listed by the matching publics function. The sheets
 * differ on empty input: SLAG1 leaves a mean of 0 unjudged, SLAG judges it.
 */
#include "lab/binder/slagpowder.h"

#include <QRegularExpression>

#include "platform/num/num.h"
#include "platform/vars/vars.h"

namespace binder {

// Compares the trimmed text, not a number: " 3" is taken, "1.5" and "01" are not.
bool slagKindAccepted(const QString& typed) {
  const QString t = typed.trimmed();
  return t == QLatin1String("1") || t == QLatin1String("2") || t == QLatin1String("3");
}

bool plainReading(const QString& typed) {
  // The number group is optional, so blank matches. "7." and ".5" match; a lone ".", a comma or an
  // exponent does not.
  static const QRegularExpression plain(QStringLiteral("^\\s*([-+]?(\\d+\\.?\\d*|\\.\\d+))?\\s*$"));
  return plain.match(typed).hasMatch();
}

// The comparison is exact: 2.5 becomes 1, not 2.
int slagKind(double stored) { return stored == 2 ? 2 : stored == 3 ? 3 : 1; }

// ageCaptions and slagCaptions repeat these numbers as text, so a changed limit has to be changed
// there too.
SlagKindCriteria slagKindCriteria(int kind) {
  if (kind == 2) return {75, 95, 105, 95, 6000, 8000};
  if (kind == 3) return {55, 75, 95, 95, 2800, 0};
  return {95, 105, 105, 95, 8000, 10000};
}

namespace {

// The padding spaces differ between kinds, and the tests compare them exactly.
QStringList ageCaptions(int kind) {
  if (kind == 2) return {"  75 이상  ", "  95 이상  ", " 105 이상  ", "  95 이상  "};
  if (kind == 3) return {"  55 이상  ", " 75 이상  ", " 95 이상  ", "  95 이상  "};
  return {"  95 이상  ", "  105 이상 ", "  105 이상 ", "  95 이상 "};
}

const char* const kSlag1Results[] = {"BIJ", "ST7", "ST28", "ST91", "FLOW", "GAM"};

constexpr double kDensityMin = 2.80, kLossMax = 3.0;

}  // namespace

// ---- SLAG1 ----

QString slag1ResultField(int result, int r) { return QString::fromLatin1(kSlag1Results[result]) + QString::number(r); }
// The repetition is a single digit, so names stay distinct: item 1 starts at S11, item 11 at S111.
QString slag1ReadingField(int item, int r) { return QStringLiteral("S%1%2").arg(item).arg(r); }
QStringList slag1Captions(int kind) { return ageCaptions(kind); }
// These are the limits of kind 3, whereas the SLAG sheet starts with those of kind 1.
QStringList slag1StartCaptions() { return {"55 이상", "75 이상", "95 이상", "95 이상"}; }

QString Slag1Report::shownMean(int n) const {
  return n == 4 ? num::str(means[3], 4, 2) : num::str(means[n - 1], 6, 1);
}

Slag1Report slag1Report(const Fields& doc, int decimals) {
  Slag1Report r;
  const double stored = reading(doc(QStringLiteral("gubun")));
  r.kind = slagKind(stored);
  // A blank kind reads as 0, so it counts as replaced too.
  r.kindReplaced = stored != r.kind;
  r.criteria = slagKindCriteria(r.kind);
  r.captions = slag1Captions(r.kind);
  // Row 0 stays unused so that the index equals the item number in the field name.
  double item[14][3] = {};
  for (int k = 1; k <= 13; ++k)
    for (int rep = 0; rep < 3; ++rep) item[k][rep] = reading(doc(slag1ReadingField(k, rep + 1)));
  for (int rep = 0; rep < 3; ++rep) {
    const double volume = decimalDifference(item[3][rep], item[2][rep]);
    // A blank item 3 or a volume of 0 or less gives density 0 instead of a division. With 56 g and
    // levels 0.4 and 20.4 the volume is 20 and the density 2.80.
    const double density = item[3][rep] == 0 || volume <= 0 ? 0 : item[1][rep] / volume;
    const double values[6] = {density,
                              ratio(item[5][rep], item[4][rep]) * 100,
                              ratio(item[7][rep], item[6][rep]) * 100,
                              ratio(item[9][rep], item[8][rep]) * 100,
                              ratio(item[11][rep], item[10][rep]) * 100,
                              ratio(item[13][rep], item[12][rep]) * 100};
    // Rounding comes before the means, so they are taken over what the fields store. With 2
    // decimals a density of 2.7951 becomes 2.80 and passes; with 4 it stays as it is and fails.
    for (int k = 0; k < 6; ++k) r.results[k][rep] = num::round(values[k], decimals);
  }
  auto readingMean = [&](int k) { return repetitionMean(item[k][0], item[k][1], item[k][2]); };
  auto resultMean = [&](int k) { return repetitionMean(r.results[k][0], r.results[k][1], r.results[k][2]); };
  // Each result follows its readings.
  const double means[19] = {readingMean(1),  readingMean(2),  readingMean(3), resultMean(0), readingMean(4),
                            readingMean(5),  resultMean(1),   readingMean(6), readingMean(7), resultMean(2),
                            readingMean(8),  readingMean(9),  resultMean(3),  readingMean(10), readingMean(11),
                            resultMean(4),   readingMean(12), readingMean(13), resultMean(5)};
  // The order is that of the form's rows, and the results sit at 3, 6, 9, 12, 15 and 18.
  std::copy(std::begin(means), std::end(means), r.means.begin());
  const SlagKindCriteria& c = r.criteria;
  const double judged[6] = {r.means[3], r.means[6], r.means[9], r.means[12], r.means[15], r.means[18]};
  const bool pass[6] = {judged[0] >= kDensityMin, judged[1] >= c.st7,  judged[2] >= c.st28,
                        judged[3] >= c.st91,      judged[4] >= c.flow, judged[5] <= kLossMax};
  for (int k = 0; k < 6; ++k) {
    // An empty verdict cannot clear passed, so a blank document passes.
    if (judged[k] != 0) r.verdicts[k] = pass[k];
    if (r.verdicts[k] && !*r.verdicts[k]) r.passed = false;
  }
  return r;
}

QStringList slag1Publics() {
  QStringList p;
  for (int i = 1; i <= 19; ++i) p << QStringLiteral("P%1").arg(i);
  for (int i = 1; i <= 6; ++i) p << QStringLiteral("PAN%1").arg(i);
  p << "JP" << "g_mi" << "g_st7" << "g_st28" << "g_st91" << "g_flow" << "g_gam";
  return p;
}

void publish(vars::Registry& g, const Slag1Report& r, const Words& w) {
  for (int i = 0; i < 19; ++i) g.set(QStringLiteral("P%1").arg(i + 1), r.means[i]);
  for (int k = 0; k < 6; ++k) g.set(QStringLiteral("PAN%1").arg(k + 1), r.verdicts[k] ? w.of(*r.verdicts[k]) : QString());
  g.set("JP", w.of(r.passed));
  g.set("g_mi", kDensityMin);
  g.set("g_gam", kLossMax);
  g.set("g_st7", r.criteria.st7);
  g.set("g_st28", r.criteria.st28);
  g.set("g_st91", r.criteria.st91);
  g.set("g_flow", r.criteria.flow);
}

// ---- SLAG ----

QStringList slagItemStems() { return {"bij", "pyom", "st7", "st28", "st91", "flow", "mgo", "so3", "gam", "yum"}; }

QStringList slagCaptions(int kind) {
  const QString surface = kind == 2 ? QStringLiteral("6000-8000") : kind == 3 ? QStringLiteral("2800~이상")
                                                                              : QStringLiteral("8000-10000");
  return QStringList{surface} + ageCaptions(kind);
}

QStringList slagStartCaptions10() {
  return {"2.80 이상", "8000-10000", "95 이상", "105 이상", "105 이상", "95 이상", "10.0 이하", "4.0 이하", "3.0 이하", "0.02 이하"};
}

QStringList slagCriterionLabels() { return {"표면", "재령7", "재령28", "재령91", "플로우"}; }

QString SlagInspection::shownMean(int n) const {
  // Width and decimals for each item. They affect only the display: a surface of 10000 does not
  // fit into 4 characters and shows as ****, yet it is judged as 10000.
  static const int widths[10][2] = {{5, 2}, {4, 0}, {3, 0}, {3, 0}, {3, 0}, {5, 1}, {5, 2}, {4, 2}, {4, 2}, {6, 4}};
  return num::str(means[n - 1], widths[n - 1][0], widths[n - 1][1]);
}

SlagInspection slagInspection(const Fields& doc) {
  SlagInspection r;
  const double stored = reading(doc(QStringLiteral("gubun")));
  r.kind = slagKind(stored);
  r.kindReplaced = stored != r.kind;
  r.criteria = slagKindCriteria(r.kind);
  r.captions = slagCaptions(r.kind);
  const QStringList stems = slagItemStems();
  for (int i = 0; i < 10; ++i) {
    double v[3];
    for (int rep = 0; rep < 3; ++rep) v[rep] = reading(doc(stems[i] + QString::number(rep + 1)));
    r.means[i] = repetitionMean(v[0], v[1], v[2]);
  }
  const SlagKindCriteria& c = r.criteria;
  const auto& m = r.means;
  // Taken as a real bound, the 0 of kind 3 would fail every surface that meets the minimum of
  // 2800.
  const bool surface = c.pyom2 == 0 ? m[1] >= c.pyom1 : (m[1] >= c.pyom1 && m[1] <= c.pyom2);
  r.passed = {m[0] >= kDensityMin, surface, m[2] >= c.st7, m[3] >= c.st28, m[4] >= c.st91,
              m[5] >= c.flow,      m[6] <= 10.0, m[7] <= 4.0, m[8] <= kLossMax, m[9] <= 0.02};
  for (bool p : r.passed) r.allPassed = r.allPassed && p;
  return r;
}

QStringList slagInspectionPublics() {
  QStringList p;
  for (int i = 1; i <= 10; ++i) p << QStringLiteral("p%1").arg(i);
  for (int i = 1; i <= 10; ++i) p << QStringLiteral("PAN%1").arg(i);
  p << "JP" << "g_mi" << "g_pyom1" << "g_pyom2" << "g_st7" << "g_st28" << "g_st91" << "g_flow" << "g_mgo" << "g_so"
    << "g_gam" << "g_yum";
  return p;
}

void publish(vars::Registry& g, const SlagInspection& r, const Words& w) {
  for (int i = 0; i < 10; ++i) {
    g.set(QStringLiteral("p%1").arg(i + 1), r.means[i]);
    g.set(QStringLiteral("PAN%1").arg(i + 1), w.of(r.passed[i]));
  }
  g.set("JP", w.of(r.allPassed));
  const SlagKindCriteria& c = r.criteria;
  // The limits 10.0, 4.0 and 0.02 are written out again here and must equal those judged in
  // slagInspection.
  const std::pair<const char*, double> values[] = {{"g_mi", kDensityMin}, {"g_pyom1", c.pyom1}, {"g_pyom2", c.pyom2},
                                                   {"g_st7", c.st7},      {"g_st28", c.st28},   {"g_st91", c.st91},
                                                   {"g_flow", c.flow},    {"g_mgo", 10.0},      {"g_so", 4.0},
                                                   {"g_gam", kLossMax},   {"g_yum", 0.02}};
  for (const auto& [n, v] : values) g.set(QString::fromLatin1(n), v);
}

}  // namespace binder
