#pragma once
// The recalculations of the intermediate inspection (CUNIT) and of the three
// product inspection reports (RCHK, RCHK2, RCHK3), without widgets: each takes
// a row's inputs and gives what the screen shows, stores and prints.
#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <utility>

namespace inspection {

// These screens use fixed words, not the shared pass and fail words.
inline const QString kPassAll = QStringLiteral("합  격");  // overall
inline const QString kPassOne = QStringLiteral("합 격");   // a single check of RCHK2
inline const QString kPass7 = QStringLiteral("합격");      // RCHK2's 7-day check
inline const QString kFail = QStringLiteral("불합격");
// A check that could not be made.
inline const QString kUnjudged = QStringLiteral("      ");

// A result kept as text: right-aligned, rounded half away from zero, as
// many decimals as fit.
QString numberText(double value, int width, int decimals);
// A text read back as a number: its leading number, 0 when empty.
double textValue(const QString& text);

// The designation read by position.
double designStrength(const QString& type);   // characters 4-7
double slumpAt9(const QString& type);          // characters 9-11 (RCHK)
double slumpOfTrimmed(const QString& type);    // last three of the trimmed text (RCHK2, RCHK3)
// 75 mm for 40 mm aggregate (first two characters of the trimmed text), else 50.
double specimenRadius(const QString& type);

// ---- CUNIT ----

struct UnitInput {
  QString y, ys, ee;  // container, container + sample, permitted deviation (texts)
  double yvol = 0;    // litres
  double on = 0, lowon = 0, highon = 0;
  double on2 = 0, lowon2 = 0, highon2 = 0;
  double guk = 0, juktot = 0, gong = 0;
  // The mix of the document's series and code; none: all 0.
  double utw = 0, water = 0, water2 = 0;
};

struct UnitResult {
  QString k, o, su, e;  // widths 6.3, 5.0, 4.0, 5.2
  double wat = 0;
  QString p1, p2, p3, p4;
  double sil = 0;
  std::optional<double> cYong, ocha;  // none without a design unit mass or an ordered load
  // What the truck block shows: widths 5.0, 4.1, 5.1; blank without a volume.
  QString silText, yongText, ochaText;
};

// `pass`/`fail` are the shared verdict words. Without a design unit mass `e`
// and `p1` are blank; a temperature range with a limit of 0 is not judged.
UnitResult computeUnit(const UnitInput& in, const QString& pass, const QString& fail);

// The intermediate inspection's slump text in millimetres: centimetres when
// it holds a point ("7.3" -> 73), else as typed ("150"); empty 0.
double slumpFromText(const QString& sl);

// ---- means ----

// The mean over the values entered (above 0); none when none is.
std::optional<double> meanOfEntered(const QList<double>& values);
// A chart import's mean, rounded to one decimal; none without values.
std::optional<double> chartMean(double v1, double v2, double v3);
// A mean strength as the report keeps it: STR(round1(mean), 5, 1); blank when none.
QString meanText(const std::optional<double>& mean);

// ---- RCHK ----

struct ProductInput {
  QString type;
  double sl = 0, sh1 = 0, air = 0, z2 = 0, sh2 = 0, yum = 0, z3 = 0;
  std::array<double, 3> s7{}, s28{};
  QDate cdate;
};

struct ProductResult {
  double z1 = 0;
  std::array<double, 3> haju7{}, haju28{};
  QString av7, av28, haav7, haav28;  // texts of 5 and 6
  QString g;
  QDate date7, date28;
  QString pan;  // "합  격", "불합격", or blank while a strength check has nothing to judge
};

// INT(s / 9.8 * r^2 * pi / 10) * 10: kgf, cut to whole tens.
double breakingLoad(double strength, double radius);
ProductResult computeProduct(const ProductInput& in);

// ---- RCHK2 ----

struct SampleReading {
  double sl = 0, air = 0, yum = 0, ondo = 0;
  std::array<double, 3> s28{};
};

struct ThreeSampleInput {
  QString type;
  double sh1 = 0, z2 = 0, sh2 = 0, z3 = 0, sh4 = 0, z4 = 0;
  std::array<double, 3> s7{};
  std::array<SampleReading, 3> samples;
  QDate cdate;
};

struct ThreeSampleResult {
  double z1 = 0;
  QString av7;
  std::array<QString, 3> av28;
  std::array<QString, 3> pan1, pan2, pan4, pan5;  // slump, air, 28 days, chloride per sample
  QString pan3;                                    // 7 days
  QString jpan;
  QString g;
  QDate date7, date28;
};

ThreeSampleResult computeThreeSample(const ThreeSampleInput& in);
// The slump of a product inspection row in millimetres: below 25 it is
// centimetres (one decimal, times 10), else whole millimetres.
double slumpFromProductRow(double sl);

// ---- RCHK3 ----

struct LocalInput {
  QString type;
  double sl = 0, sh1 = 0, air = 0, z2 = 0, sh2 = 0, yum = 0, z3 = 0, ondo = 0, sh4 = 0, z4 = 0;
  std::array<double, 3> s7{}, s28{};
  QDate cdate;
};

struct LocalResult {
  double z1 = 0;
  QString av7, av28, pan, g;
  QDate date7, date28;
};

// The 28-day mean when there is one, else the 7-day mean.
LocalResult computeLocal(const LocalInput& in);

// The admixture product of a mix: the code of the one slot in use ("0001" for
// adm .. "0004" for adm3), else the first product of the list (code order).
// `products` are (code, name) in code order; a code the list lacks: blanks.
std::pair<QString, QString> admixtureProduct(const std::array<double, 4>& adm,
                                             const QList<std::pair<QString, QString>>& products);

// The next admixture code: the highest numeric code + 1, four digits.
QString nextCode(const QList<QString>& codes);

// Lot numbers of one document's rows: given (ctime, tno) in entry order, the
// new tno of each: the first eight characters of the trimmed tno and its
// place in sampling-time order as two digits.
QList<QString> sequenceLots(const QList<std::pair<QString, QString>>& rows);

// The print rows of a document of n rows: 13 a page, at least one page.
int printRowTarget(int n, int page = 13);

}  // namespace inspection
