/*
 * Turns a number too wide for its field into the message the user sees. tellOverflow shows what
 * overflowText builds from roomText, what fits, and valueText, what came. The captions can be
 * found with overflowCaption, which climbs from the widget typed into, and resultCaption, which
 * searches the open work areas. Both ask the functions set through setNaming, and resultCaption
 * then tries the one given to setHiddenFieldNaming; a caption nobody supplies stays empty and the
 * message is worded without it.
 */
#include "shell/overflow.h"

#include <QAbstractItemView>
#include <QApplication>

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/xbase/session.h"
#include "platform/xbase/store.h"
#include "platform/xbase/workarea.h"
#include "shell/naming.h"
#include "shell/runtime.h"

namespace shell {

namespace {

std::function<QString(const xb::WorkArea*, int)>& hiddenNaming() {
  static std::function<QString(const xb::WorkArea*, int)> f;
  return f;
}

// What the field holds, as its picture writes it: "9999" for N(4), "999.9"
// for N(5,1); a field of whole numbers of another kind says so.
QString roomText(const xb::FieldOverflow& e) {
  if (e.type() == xb::FieldType::Integer) return QStringLiteral("정수");
  if (e.type() != xb::FieldType::Numeric && e.type() != xb::FieldType::Float)
    return QStringLiteral("%1자리").arg(e.width());
  const xb::NumberRoom r = xb::fieldRoom({QString(), e.type(), e.width(), e.decimals()});
  return QString(r.whole, u'9') + (r.places > 0 ? QStringLiteral(".") + QString(r.places, u'9') : QString());
}

// The number as the field would show it: with its places, never the binary
// double's own digits ("345599654.40000004").
QString valueText(const xb::FieldOverflow& e) {
  const double v = e.value();
  if (!std::isfinite(v)) return QStringLiteral("계산할 수 없는 값");
  const int places = e.type() == xb::FieldType::Integer ? 0 : std::clamp(e.decimals(), 0, 10);
  const double r = num::round(v, places);
  // Rounding can leave negative zero, as -0.04 does at one place; it equals 0, so it is replaced
  // and never printed as "-0".
  return QString::number(r == 0 ? 0.0 : r, 'f', places);
}

QString quoted(const QString& caption) { return QStringLiteral("\"%1\"").arg(caption.simplified()); }

}  // namespace

QString overflowText(const xb::FieldOverflow& e, const QString& caption, const QString& result) {
  const QString typed = caption.trimmed(), computed = result.trimmed();
  const QString value = valueText(e), room = roomText(e);
  // Captions are compared with white space collapsed, so a heading broken over two lines still
  // matches the same caption on one line.
  if (computed.isEmpty() || computed.simplified() == typed.simplified()) {
    const QString where = typed.isEmpty() ? QStringLiteral("이 칸") : quoted(typed) + QStringLiteral(" 칸");
    // This form of arg fills all markers in one pass, so a caption that itself contains "%2" is
    // left as it is.
    return QStringLiteral("숫자가 너무 커서 저장할 수 없습니다.\r%1에는 %2 까지 들어갑니다 (값: %3).\r"
                          "저장된 값은 바뀌지 않았습니다.")
        .arg(where, room, value);
  }
  const QString from = typed.isEmpty() ? QString() : quoted(typed) + QStringLiteral(" 칸에 입력한 값으로 ");
  return QStringLiteral("숫자가 너무 커서 저장할 수 없습니다.\r%1계산한 %2 값이 너무 큽니다.\r"
                        "%2 칸에는 %3 까지 들어갑니다 (값: %4).\r저장된 값은 바뀌지 않았습니다.")
      .arg(from, quoted(computed), room, value);
}

QString resultCaption(const xb::FieldOverflow& e) {
  Runtime* run = nullptr;
  try {
    run = &rt();
  } catch (const std::logic_error&) {
  }
  // run is still null when rt() threw; the overflow can then be told without a result caption.
  if (!run || e.field().isEmpty()) return {};
  const xb::Session& s = run->session();
  const QFileInfo file(e.file());
  for (int n : s.usedAreas()) {
    xb::WorkArea* wa = s.area(n);
    if (!wa) continue;
    // The overflow may name its table by alias, store name or path. Files are compared only for an
    // absolute path, since a bare name would resolve against the current directory.
    const bool same = wa->alias().compare(e.file(), Qt::CaseInsensitive) == 0 || wa->store().name() == e.file() ||
                      (file.isAbsolute() && QFileInfo(wa->store().name()) == file);
    const int pos = same ? wa->fieldPos(e.field()) : 0;
    // Position 0 means another table or no such field. The search also goes on after an empty
    // caption, as a later area may have the table open too.
    if (!pos) continue;
    QString c = fieldName(wa, pos);
    if (c.trimmed().isEmpty() && hiddenNaming()) c = hiddenNaming()(wa, pos);
    if (!c.trimmed().isEmpty()) return c.simplified();
  }
  return {};
}

void setHiddenFieldNaming(std::function<QString(const xb::WorkArea*, int)> naming) {
  hiddenNaming() = std::move(naming);
}

QString overflowCaption(QObject* at) {
  auto headingAbove = [](QObject* o) -> QString {
    // From a cell's editor the climb passes the viewport and reaches the list, whose current
    // column gives the heading.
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

void tellOverflow(const xb::FieldOverflow& e, const QString& caption, const QString& result) {
  ui::message(overflowText(e, caption, result), QStringLiteral("입력 확인"), ui::Icon::Warning);
}

}  // namespace shell
