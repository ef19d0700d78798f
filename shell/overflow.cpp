#include "shell/overflow.h"

#include <QFileInfo>

#include <cmath>

#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/xbase/store.h"

namespace shell {

QString overflowText(const xb::FieldOverflow& e) {
  const QString table = QFileInfo(e.file()).completeBaseName().toUpper();
  QString room;
  if (e.type() == xb::FieldType::Integer)
    room = QStringLiteral("정수");
  else if (e.decimals() > 0)
    room = QStringLiteral("%1자리(소수 %2자리)").arg(e.width()).arg(e.decimals());
  else
    room = QStringLiteral("%1자리").arg(e.width());
  const QString value = std::isfinite(e.value()) ? num::shortest(e.value()) : QStringLiteral("계산할 수 없는 값");
  return QStringLiteral("숫자가 너무 커서 저장할 수 없습니다.\r%1 의 %2 칸에는 %3까지 들어갑니다 (값: %4).\r"
                        "저장된 값은 바뀌지 않았습니다.")
      .arg(table, e.field(), room, value);
}

void tellOverflow(const xb::FieldOverflow& e) { ui::message(overflowText(e), QStringLiteral("입력 확인"), ui::Icon::Warning); }

}  // namespace shell
