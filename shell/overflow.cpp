#include "shell/overflow.h"

#include <QAbstractItemView>
#include <QApplication>

#include <cmath>

#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/xbase/store.h"
#include "shell/naming.h"

namespace shell {

QString overflowText(const xb::FieldOverflow& e, const QString& caption) {
  QString room;
  if (e.type() == xb::FieldType::Integer)
    room = QStringLiteral("정수");
  else if (e.decimals() > 0)
    room = QStringLiteral("%1자리(소수 %2자리)").arg(e.width()).arg(e.decimals());
  else
    room = QStringLiteral("%1자리").arg(e.width());
  const QString value = std::isfinite(e.value()) ? num::shortest(e.value()) : QStringLiteral("계산할 수 없는 값");
  const QString where = caption.trimmed().isEmpty() ? QStringLiteral("이 칸") : QStringLiteral("\"%1\" 칸").arg(caption.simplified());
  return QStringLiteral("숫자가 너무 커서 저장할 수 없습니다.\r%1에는 %2까지 들어갑니다 (값: %3).\r"
                        "저장된 값은 바뀌지 않았습니다.")
      .arg(where, room, value);
}

QString overflowCaption(QObject* at) {
  auto headingAbove = [](QObject* o) -> QString {
    for (; o; o = o->parent()) {
      auto* v = qobject_cast<QAbstractItemView*>(o);
      if (!v || !v->model() || !v->currentIndex().isValid()) continue;
      return v->model()->headerData(v->currentIndex().column(), Qt::Horizontal, Qt::DisplayRole).toString();
    }
    return {};
  };
  QString c = nameAt(at);
  if (c.isEmpty()) c = headingAbove(at);
  // A cell's editor losing the focus to another window commits from there:
  // the list is found from the editor, never from a list merely in focus.
  QWidget* focus = QApplication::focusWidget();
  if (c.trimmed().isEmpty() && focus && !qobject_cast<QAbstractItemView*>(focus)) {
    c = nameAt(focus);
    if (c.isEmpty()) c = headingAbove(focus);
  }
  return c.simplified();
}

void tellOverflow(const xb::FieldOverflow& e, const QString& caption) {
  ui::message(overflowText(e, caption), QStringLiteral("입력 확인"), ui::Icon::Warning);
}

}  // namespace shell
