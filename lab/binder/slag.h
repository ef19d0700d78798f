#pragma once
// The slag cement test report (GOROCMNT) without widgets: the kind's limits
// and captions, three mean strengths, fifteen item verdicts (there is no
// item 13), the freshness wording and the overall verdict by fail count.
#include <QMap>
#include <QString>
#include <QStringList>

#include "lab/binder/rules.h"

namespace vars {
class Registry;
}

namespace binder {

struct SlagLimits {
  int kind;  // 1, 2 or 3: every other value is judged as kind 1
  double str3, str7, str28, surface, so3;
  // Captions of 강도3, 강도7, 강도28, 비표면, 무수황산.
  QStringList captions;
};
SlagLimits slagLimits(double goro);
// The five captions before the first recalculation.
QStringList slagStartCaptions();
// The items in their order on the report.
QList<int> slagItems();  // 1..12, 14, 15, 16

struct SlagReport {
  SlagLimits limits;
  QString str3, str7, str28;  // five characters, one decimal
  QMap<int, QString> items;   // by item number
  int fails = 0;
  QString jp, h;
};

SlagReport slagReport(const Fields& doc);

// p13 among them: declared and released, never given a value.
QStringList slagPublics();
void publish(vars::Registry& g, const SlagReport& r);

}  // namespace binder
