#pragma once
// The aggregate correction factor test (GULGAE) without widgets: the chosen
// mix's quantities, the aggregate masses of the test sample and the mean of
// the measured factors.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace vars {
class Registry;
}
namespace xb {
class WorkArea;
}

namespace aggregate {

// The MDESIGN field behind A1 .. A18, in order (A16 is the third sand).
const std::array<const char*, 18>& correctionMixFields();

struct CorrectionResult {
  std::array<double, 19> a{};  // A1 .. A18, A19 their whole-number total
  double fs = 0, cs = 0;       // three decimals
  double mean = 0;             // of the non-zero factors, three decimals
  QString fsText() const;      // 7/3
  QString csText() const;
  QString meanText() const;  // 4/2
};
// `quantity` reads a field of the chosen mix; none: all quantities 0.
using MixQuantity = std::function<double(const char* field)>;
std::array<double, 19> mixQuantities(const MixQuantity& quantity);
CorrectionResult correctionResult(const std::array<double, 19>& a, double s, double b, double fb, double cb,
                                  const std::array<double, 3>& measured);

// Reads S, B, Fb, Cb and the factors from the document, stores A1 .. A19,
// JA_G, GUL_G and use_chk.
CorrectionResult recalcCorrection(xb::WorkArea& doc, const std::array<double, 19>& a);
QStringList correctionPublics();
void publishCorrection(vars::Registry& g, const CorrectionResult& r);

}  // namespace aggregate
