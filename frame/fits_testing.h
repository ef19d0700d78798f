#pragma once
// For the screen tests: whether a control shows its whole text, measured with
// its own font the way the style draws it. Each answer is empty when the text
// fits, else says what is cut and by how much.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>

namespace frame::testing {

inline QString cutBy(const QString& what, int need, int room) {
  return need <= room ? QString() : QStringLiteral("%1: needs %2, has %3").arg(what).arg(need).arg(room);
}

// A caption, word-wrapped or not: all its lines within its width and height.
inline QString labelCut(const QLabel* l) {
  const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
  const QRect need = l->fontMetrics().boundingRect(room, flags, l->text());
  const QString name = l->objectName() + QStringLiteral(" \"") + l->text() + QStringLiteral("\"");
  QString w = cutBy(name + QStringLiteral(" width"), need.width(), room.width());
  return w.isEmpty() ? cutBy(name + QStringLiteral(" height"), need.height(), room.height()) : w;
}

// A box showing `text` (its widest value): the text within the box's frame,
// its text margins (a date box's calendar button) and the edit's own margins.
inline QString boxCut(const QLineEdit* b, const QString& text) {
  const int frame = b->hasFrame() ? b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b) : 0;
  const QMargins m = b->textMargins();
  const int room = b->width() - 2 * frame - m.left() - m.right() - 2 * 2;
  return cutBy(b->objectName() + QStringLiteral(" \"") + text + QStringLiteral("\""),
               b->fontMetrics().horizontalAdvance(text), room);
}

// A check box or radio button: its indicator and caption within its width.
inline QString buttonCut(const QAbstractButton* b) {
  return cutBy(b->objectName() + QStringLiteral(" \"") + b->text() + QStringLiteral("\""), b->sizeHint().width(),
               b->width());
}

// A list's column: its heading and every row's text within the column (the
// style's item margins of 3 px a side; a check box column its indicator).
inline QString columnCut(const QTableView* v, int column) {
  const int width = v->columnWidth(column);
  const QString head = v->model()->headerData(column, Qt::Horizontal).toString();
  QString cut = cutBy(QStringLiteral("heading \"%1\"").arg(head),
                      v->horizontalHeader()->sectionSizeHint(column), width);
  const QFontMetrics fm = v->fontMetrics();
  for (int r = 0; cut.isEmpty() && r < v->model()->rowCount(); ++r) {
    const QModelIndex i = v->model()->index(r, column);
    int need = fm.horizontalAdvance(i.data().toString()) + 6;
    if (i.data(Qt::CheckStateRole).isValid()) need += v->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 6;
    cut = cutBy(QStringLiteral("\"%1\" of row %2 under \"%3\"").arg(i.data().toString()).arg(r + 1).arg(head), need,
                width);
  }
  return cut;
}

}  // namespace frame::testing
