#pragma once
// The three trial documents as records: what each recalculation reads from
// its own row and from the earlier document of the same number, and the
// result publics the screens and reports share.
#include <QString>
#include <QStringList>
#include <array>

#include "mix/trials/satest.h"
#include "mix/trials/stip.h"
#include "mix/trials/sttest.h"

namespace vars {
class Registry;
}
namespace xb {
class WorkArea;
}

namespace trials {

// The earlier document of a chain opens in this area, shared and unbuffered.
inline constexpr int kBasisArea = 10;

// The first row in stored order, deleted rows left out, whose trimmed docuno
// equals the trimmed number; 0 when there is none.
int chainRecno(const xb::WorkArea& table, const QString& docuno);

// ---- SATEST ----
QString trialSuffix(int trial);  // "0", "01", "02"
SaTrial saTrialOf(const xb::WorkArea& doc, int trial);
SaMaterials saMaterialsOf(const xb::WorkArea& doc);
std::array<SaTrialResult, 3> saTrials(const xb::WorkArea& doc);
QStringList satestPublics();  // the result variables and GE
void publishSatest(vars::Registry& g, const std::array<SaTrialResult, 3>& r);

// ---- STTEST ----
struct SaBasis {
  double lsa = 0, lwa = 0, tsl = 0, wc0 = 0;
  QString cjejo, sjejo, gjejo, ajejo;
};
// Blank values when no SATEST document has the number.
SaBasis saBasis(const xb::WorkArea& satest, const QString& docuno);
StPlan stPlanOf(const xb::WorkArea& doc);
QStringList sttestPublics();
void publishSttest(vars::Registry& g, const std::array<StSlot, kSlots>& plan, const SaBasis& basis);

// ---- STIP ----
// The fourteen STTEST values the STIP report copies, in the order GGM, PSL,
// SFM, SHU, SYM, SBIJ, SPY, GFM, GHU, GYM, GBIJ, GPY, SA, WA.
const QStringList& stBasisFields();
struct StBasis {
  bool found = false;
  std::array<double, 14> values{};
};
StBasis stBasis(const xb::WorkArea& sttest, const QString& docuno);
StipEntries stipEntriesOf(const xb::WorkArea& doc);
QStringList stipPublics();
void publishStip(vars::Registry& g, const StipResult& r, const StBasis& basis);

}  // namespace trials
