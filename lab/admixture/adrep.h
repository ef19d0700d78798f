#pragma once
// The chemical admixture acceptance (ADREP): reference against test concrete
// for water reduction, bleeding, set times, strengths and air, judged by the
// admixture's kind (jo) and type (jo1).
#include <QString>
#include <array>

#include "lab/admixture/common.h"

namespace xb {
class WorkArea;
}

namespace admixture {

// The readings as the record holds them: texts stay texts, read by their
// leading number.
struct AdrepInput {
  QString type, jo, jo1;
  QString gs1, gs2;
  double bl1 = 0, bl2 = 0, bl3 = 0;
  QString ch1, chsec1, ch2, chsec2, jh1, jhsec1, jh2, jhsec2;
  QString as3, bs3, as7, bs7, as28, bs28;
  double a1 = 0, a2 = 0;
  double ss = 0, gb25 = 0, gb40 = 0;
  QString ggm;
  double wat1 = 0, c1 = 0, m1 = 0, j1 = 0;
  QString wat2, c2, m2, j2;
};

// The kind and type boxes take a code 1 to 3; anything else is refused with
// these words (the recalculation still reads a stored code out of range as 1).
inline const QString kAdrepKindMessage =
    QStringLiteral("혼화제규격은 1=감수제, 2=AE감수제, 3=고성능AE감수제 중에서 입력해주세요!!!");
inline const QString kAdrepTypeMessage = QStringLiteral("혼화제종류는 1=표준형, 2=지연형, 3=촉진형 중에서 입력해주세요!!!");
bool adrepCodeAccepted(const QString& typed);

// One row of the limit table: numeric limits as 3-wide texts, set-time texts
// of 14 bytes.
struct AdrepLimits {
  QString sx1, sx2, sx3, sx4, sx5, sx6, sx7;
};
// kind and type 1 to 3.
AdrepLimits adrepLimits(int kind, int type);
// The set-time window of a type and kind, on dI (initial) and dF (final), in s.
bool initialSetWithin(int kind, int type, double dI);
bool finalSetWithin(int kind, int type, double dF);
// |d| as "mmm:ss".
QString setTimeText(double seconds);

struct AdrepResult {
  // Written back into the record.
  QString jo, jo1, jong, jong1, gm, s2;
  std::array<QString, 4> seconds;  // chsec1, chsec2, jhsec1, jhsec2 as stored
  // For the screen and the report.
  AdrepLimits limits;
  QString gi;
  std::array<QString, 7> k;  // k1 .. k7
  double a12 = 0;
  double dI = 0, dF = 0;
  std::array<QString, 7> p;  // p1 .. p7
  QString p9, jp;
  QString a3, b3, a5, a6, f1, b5, b6, f2;
};
AdrepResult adrep(const AdrepInput& in, const Words& w);
AdrepInput adrepInput(const xb::WorkArea& doc);
// jo, jo1, jong, jong1, gm, s2 and the "00" seconds into the record.
void store(xb::WorkArea& doc, const AdrepResult& r);
Publics publicsOf(const AdrepResult& r);

}  // namespace admixture
