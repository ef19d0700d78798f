#pragma once
// Sieve rows of the panels, largest sieve first, the pan last, and the texts
// the panels share.
#include <QString>
#include <QStringList>

namespace frame::panels {

struct SieveRow {
  QString caption;
  QString label = {};  // member name of the caption when the form recaptions it
};
using Sieves = QList<SieveRow>;

inline Sieves coarseSieves(const QString& label3 = {}, const QString& label5 = {}) {
  return {{"50mm"}, {"40mm"}, {"25mm", label3}, {"20mm"}, {"13mm", label5},
          {"10mm"}, {"5mm"},  {"2.5mm"},        {"1.25mm"}, {"PAN"}};
}
inline Sieves fineSieves() {
  return {{"10mm"}, {"5 mm"}, {"2.5mm"}, {"1.25mm"}, {"0.60mm"}, {"0.30mm"}, {"0.15mm"}, {"PAN"}};
}
// The fine acceptance panel's own captions.
inline Sieves fineAcceptanceSieves() {
  return {{"10.0mm"}, {"5.0mm"}, {"2.5mm"}, {"1.20mm"}, {"0.60mm"}, {"0.30mm"}, {"0.15mm"}, {"PAN"}};
}

inline const QString kTipGraph = QStringLiteral("여기를 마우스로 선택하면 계산결과와 그래프를 표시 합니다.!!.");
inline const QString kTipCalc = QStringLiteral("여기를 클릭하면 계산및 합부 판정이 됩니다.!!!");
inline const QString kTipLimit = QStringLiteral("통과율 기준치를 입력 합니다!!");

inline const QString kMass = QStringLiteral("남은량");
inline const QString kPassing = QStringLiteral("통과율");
inline const QString kPassMass = QStringLiteral("통과량");
inline const QString kRetained = QStringLiteral("잔류율");
inline const QString kUpper = QStringLiteral("상한");
inline const QString kLower = QStringLiteral("하한");
inline const QString kSample = QStringLiteral("시료량");
inline const QString kFineness = QStringLiteral("조립율");

inline const QString k화면계산표시 = QStringLiteral("화면계산표시");
inline const QString k골재그래프표시 = QStringLiteral("골재그래프표시");

}  // namespace frame::panels
