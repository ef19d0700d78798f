/*
 * Prepares and tests a document's stored rows before the mix design steps run. ensureTrialRows
 * writes, filling gaps in the batch rows; the two checks write no field, though they move the
 * tables' current record, and return text where empty means the step may go on. A field read past
 * the end of a table counts as 0.
 */
#include "mix/basis/design_guard.h"

#include <set>

#include "platform/num/num.h"
#include "platform/xbase/workarea.h"

namespace basis {

namespace {

const QString kBatch = QStringLiteral("배치시험결과");

double number(const xb::WorkArea& wa, const QString& field) {
  if (wa.eof()) return 0;
  const QVariant v = wa.get(field);
  return v.typeId() == QMetaType::QString ? num::val(v.toString()) : v.toDouble();
}

// The static inside the function is built on first use and shared by setBoxNames and named; a
// later setter call replaces the earlier function.
std::function<QString(const QString&)>& boxNames() {
  static std::function<QString(const QString&)> names;
  return names;
}

// The box as the screen names it, else `fallback`.
QString named(const QString& key, const QString& fallback) {
  const QString n = boxNames() ? boxNames()(key) : QString();
  return n.isEmpty() ? fallback : n;
}

}  // namespace

void setBoxNames(std::function<QString(const QString& key)> names) { boxNames() = std::move(names); }

int ensureTrialRows(DesignDb& db) {
  const QString no = db.docuno();
  if (no.isEmpty()) return 0;
  xb::WorkArea& t = db.table(kBatch);
  std::set<int> have;
  for (int rec : db.rows(kBatch)) {
    t.go(rec);
    have.insert(int(number(t, QStringLiteral("배치순서"))));
  }
  // A document holding some rows keeps them; only as many as are missing are added.
  int added = 0;
  // The set counts distinct order numbers. With 1 and 3 stored, b=1 is skipped, b=2 is added, and
  // the total of three ends the loop.
  for (int b = 1; b <= 3 && int(have.size()) + added < 3; ++b) {
    if (have.count(b)) continue;
    xb::Row row = t.store().blankRow();
    row.values[t.store().fieldIndex(QStringLiteral("DOCUNO"))] = no;
    row.values[t.store().fieldIndex(QStringLiteral("배치순서"))] = double(b);
    t.appendRow(row);
    ++added;
  }
  db.first(kBatch);
  return added;
}

QString zeroValueMessage(const QString& name) {
  return name + QStringLiteral(" 값이 0 입니다. 확인하고 필요하면 계산을 다시 하십시오!!!");
}

QString zeroTrialDivisor(DesignDb& db, double water1) {
  const QString cor = QStringLiteral("보정조건");
  // With no correction row the first field reads as 0, so 잔골재율WA is the one reported.
  db.first(cor);
  const xb::WorkArea& c = db.table(cor);
  for (const char* f : {"잔골재율WA", "공기량WA", "슬럼프WA"})
    if (number(c, QString::fromUtf8(f)) == 0) return named(QString::fromUtf8(f), QString::fromUtf8(f).toLower());
  if (water1 == 0) return named(QStringLiteral("w1"), QStringLiteral("제1 시험배치 수량"));
  return {};
}

QString regressionRefusal(DesignDb& db) {
  const QString s = QStringLiteral("강도시험결과");
  xb::WorkArea& g = db.table(s);
  std::set<double> wbs;
  bool any = false;
  const std::vector<int> rows = db.rows(s);
  for (size_t i = 0; i < rows.size() && i < 3; ++i) {
    g.go(rows[i]);
    const double wb = number(g, QStringLiteral("WB"));
    any = any || wb != 0;
    wbs.insert(wb);
  }
  db.first(s);
  // Once a W/B is written, fewer than three rows are refused, and so is 45, 50, 50, which leaves
  // two values in the set.
  if (!any || (rows.size() >= 3 && wbs.size() == 3)) return {};
  return QStringLiteral("서로 다른 물결합재비(WB) 3개가 없습니다. 시방배합산출을 먼저 하십시오!!!");
}

}  // namespace basis
