#pragma once
// The fine (GTP) and coarse (GTP2) aggregate test summary sheets without
// widgets: each item judged against its typed limit, shown only when the
// display switch is 1.
#include <QString>
#include <QStringList>
#include <array>

namespace vars {
class Registry;
}
namespace xb {
class WorkArea;
}

namespace aggregate {

// The verdict texts, 8 bytes each.
QString summaryPass();   // "합    격"
QString summaryFail();   // "불 합 격"
QString summaryBlank();  // eight blanks

struct FineSummary {
  double disp = 0;
  std::array<double, 10> gi{};    // gi1 .. gi9 at [1] .. [9]
  std::array<double, 10> test{};  // test1 .. test9 (test8 unused)
  QString test8;
};
// a1 .. a9.
std::array<QString, 9> fineVerdicts(const FineSummary& s);

struct CoarseSummary {
  double disp = 0;
  std::array<double, 13> gi{};    // gi1 .. gi12 at [1] .. [12]
  std::array<double, 10> test{};  // test1 .. test9
  double test1_2 = 0;
  QString agg;  // as stored
};
struct CoarseVerdicts {
  std::array<QString, 10> a;  // a1, a1_2, a2 .. a9 (the order of 판정1 .. 판정10)
  double gg = 0;
  QString gg1;
  double gg2 = 0;
  QString gg3;
};
CoarseVerdicts coarseVerdicts(const CoarseSummary& s);

FineSummary fineSummary(const xb::WorkArea& doc);
CoarseSummary coarseSummary(const xb::WorkArea& doc);
QStringList finePublics();
QStringList coarsePublics();
void publishFine(vars::Registry& g, const std::array<QString, 9>& a);
void publishCoarse(vars::Registry& g, const CoarseVerdicts& v);

}  // namespace aggregate
