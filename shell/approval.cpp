/*
 * Builds a form's settings key from its name and aggregate kind, and publishes the approval box
 * titles as global variables. keyedByKind() and settingsKey() test the same form names in separate
 * conditions and share only bySyllable(), so a form added to one belongs in the other too.
 */
#include "shell/approval.h"

#include <stdexcept>

#include "platform/text/text.h"
#include "platform/vars/vars.h"

namespace shell {

namespace {
const QStringList& bySyllable() {
  static const QStringList f{"GRADE5", "NEWGR5", "GUNIT", "NO200", "JUMTO", "SAND",
                             "LOS",    "ANJUNG", "YUNSUK", "YUHAE", "IPTEST"};
  return f;
}
}  // namespace

bool keyedByKind(const QString& finame) {
  const QString f = finame.trimmed();
  return f == "GRADE25" || f == "NEWGR25" || f == "AGG40" || bySyllable().contains(f);
}

// The kind's part is its first two bytes as stored (text::padr drops a
// syllable cut in half), or the fixed codes of fine aggregate.
QString settingsKey(const QString& finame, const QString& rawAgg) {
  const QString f = finame.trimmed();
  // GRADE25 with a kind starting with 40 gives GRADE40: the kind's size replaces the one in the
  // form name.
  if (f == "GRADE25" || f == "NEWGR25") return f.left(5) + text::padr(rawAgg, 2);
  if (f == "AGG40") return QStringLiteral("AGG") + text::padr(rawAgg, 2);
  if (bySyllable().contains(f)) {
    const QString agg = rawAgg.trimmed();
    if (agg.startsWith(QStringLiteral("잔"))) return f + QStringLiteral("05");
    if (agg.startsWith(QStringLiteral("부"))) return f + QStringLiteral("051");
    return f + text::padr(rawAgg, 2);
  }
  return f;
}

void setApprovalGlobals(vars::Registry& g, const QString& seono, int boxes, const QStringList& titles) {
  // Checked before the first set, so a refused count leaves the registry as it was.
  if (boxes > 5) throw std::out_of_range("필드 MAN" + std::to_string(boxes) + " 가 없습니다");
  g.set("yang1", seono);
  g.set(QStringLiteral("결재칸수"), boxes);
  // With three boxes 결재33 gets titles[0] and 결재31 gets titles[2]; a title missing from the list is
  // set empty.
  for (int i = 1; i <= boxes; ++i)
    g.set(QStringLiteral("결재%1%2").arg(boxes).arg(boxes - i + 1), i - 1 < titles.size() ? titles[i - 1] : QString());
}

QStringList defaultApprovalTitles() {
  return {QStringLiteral("담  당"), QStringLiteral("대  리"), QStringLiteral("실  장")};
}

}  // namespace shell
