#pragma once
// The water tests: the recycled-water concentration of two plants (SUSU),
// the mixing-water test against a reference water (SUTEST) and the water
// acceptance log against distilled water (UWAT).
#include <QDate>
#include <array>

#include "lab/admixture/common.h"

namespace xb {
class WorkArea;
}

namespace admixture {

// ---- SUSU ----
// One sludge-water sample: W and S in g, Wt and B in kg.
struct SusuSample {
  double w = 0, s = 0, wt = 0, b = 0;
};
struct SusuSampleResult {
  double cs = 0;  // %, 2 decimals
  QString p;      // 4 wide, 1 decimal; "0.00" when B is 0
  double cg = 0;  // kg, 1 decimal
};
struct SusuPlant {
  QString py;   // mean Cs, 6 wide, 2 decimals
  QString gop;  // mean P, 4 wide, 2 decimals, or the first P text
  double meanCg = 0;
  QString verdict;
};
// Samples in the order: plant 1 first and second, plant 2 first and second.
struct SusuInput {
  std::array<SusuSample, 4> samples;
  double gijun = 0;
  QDate tdate;
};
struct SusuResult {
  std::array<SusuSampleResult, 4> samples;
  std::array<SusuPlant, 2> plants;
  DateParts test;
};
SusuSampleResult susuSample(const SusuSample& s);
// A plant's pair of samples; the second counts only where it has a value.
SusuPlant susuPlant(const SusuSampleResult& first, const SusuSampleResult& second, double gijun, const Words& w);
SusuResult susu(const SusuInput& in, const Words& w);
SusuInput susuInput(const xb::WorkArea& doc);
// The four concentrations into sl3, ssl3, sl33, ssl33.
void store(xb::WorkArea& doc, const SusuResult& r);
Publics publicsOf(const SusuResult& r);
// Labels: Cs 6 wide 2 decimals, Cg 5 wide 1 decimal.
QString csText(double cs);
QString cgText(double cg);

// ---- SUTEST ----
struct SutestInput {
  double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
  std::array<double, 3> i{}, j{}, k{}, l{};
  double n = 0, o = 0;
  QDate tdate, cdate;
};
struct SutestResult {
  double p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0, p6 = 0, p7 = 0;
  double gi7 = 0, si7 = 0, gi28 = 0, si28 = 0;
  bool pass = false;
  QString t;
  DateParts test, sampled;
  // The labels as the screen shows them.
  QString label(int k) const;
};
SutestResult sutest(const SutestInput& in, const Words& w);
SutestInput sutestInput(const xb::WorkArea& doc);
Publics publicsOf(const SutestResult& r);

// ---- UWAT ----
// Not-measured marks of the chemical values.
inline constexpr double kNotMeasuredPi = 9.9, kNotMeasuredCl = 999, kNotMeasuredYo = 9.9;
struct UwatInput {
  double c1 = 0, c2 = 0, c3 = 0, c4 = 0;  // setting times, distilled / under test
  double k1 = 0, k2 = 0, k3 = 0, k4 = 0;  // 7- and 28-day strengths, distilled / under test
  double pi = 0, cl = 0, yo = 0;
  QDate tdate;
};
struct UwatResult {
  std::array<QString, 4> g;  // v_G1 .. v_G4
  std::array<QString, 7> p;  // p1 .. p7
  QString jp;
  bool pass = false;
  DateParts test;
};
UwatResult uwat(const UwatInput& in, const Words& w);
UwatInput uwatInput(const xb::WorkArea& doc);
Publics publicsOf(const UwatResult& r);

}  // namespace admixture
