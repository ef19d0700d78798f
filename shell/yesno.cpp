/*
 * Shows a message with a row of choices on an 80 by 25 character grid laid over a widget, and
 * waits for a pick. yesnoLayout turns the two strings into columns once; painting and mouse hits
 * both work from that layout and from cell(), so they agree on where an item lies. Keys and clicks
 * end in finish(), which sets result_ and hides the prompt, and that releases the loop in exec().
 * Choices count from 1, and 0 means cancelled.
 */
#include "shell/yesno.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/text/text.h"

namespace shell {

namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;

}  // namespace

YesNoLayout yesnoLayout(const QString& message, const QString& choices) {
  YesNoLayout l;
  // The format is "count,width,items", the items run together at a fixed width. Cutting is done on
  // CP949 bytes, where a Hangul syllable takes two, as it takes two columns. A missing comma
  // leaves no items.
  const QByteArray c = text::toCp949(choices);
  const int comma1 = c.indexOf(',');
  const int comma2 = comma1 < 0 ? -1 : c.indexOf(',', comma1 + 1);
  const int count = comma1 < 0 ? 0 : c.left(comma1).trimmed().toInt();
  l.width = comma2 < 0 ? 0 : c.mid(comma1 + 1, comma2 - comma1 - 1).trimmed().toInt();
  const QByteArray rest = comma2 < 0 ? QByteArray() : c.mid(comma2 + 1);
  for (int i = 0; i < count && l.width > 0; ++i) l.items << text::fromCp949(rest.mid(i * l.width, l.width));
  const int len = text::byteWidth(message);
  // A message 20 wide with two items of 6 gives x1 = 28, x2 = 50, gap = (20 - 12) / 3 = 2 and
  // firstOffset = (24 - 14) / 2 = 5.
  l.x1 = (kColumns - len) / 2 - 2;
  l.x2 = l.x1 + len + 2;
  const int n = int(l.items.size());
  l.gap = n > 0 ? (len - l.width * n) / (n + 1) : 0;
  l.firstOffset = n > 0 ? (len + 4 - ((l.width + l.gap) * n - l.gap)) / 2 : 0;
  return l;
}

QString yesnoItemText(const QString& item, int width, bool highlighted) {
  if (highlighted) return item;
  // Keeps the last width - 2 bytes between two blanks: at width 6, "abcdef" becomes " cdef ".
  const int tail = qMax(0, width - 2);
  const int len = text::byteWidth(item);
  return QStringLiteral(" ") + text::substr(item, qMax(0, len - tail) + 1, tail) + QStringLiteral(" ");
}

YesNoPrompt::YesNoPrompt(QWidget* over, const QString& message, const QString& choices, int initial)
    : QWidget(over), message_(message), layout_(yesnoLayout(message, choices)) {
  const int n = int(layout_.items.size());
  current_ = (initial >= 1 && initial <= n) ? initial : 1;
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  setFocusPolicy(Qt::StrongFocus);
  if (over) setGeometry(over->rect());
}

// At least one pixel each way, because mousePressEvent divides by these sizes.
QSize YesNoPrompt::cell() const { return {qMax(1, width() / kColumns), qMax(1, height() / kRows)}; }

void YesNoPrompt::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setPixelSize(cell().height() - 2);
  p.setFont(f);
  const QSize c = cell();
  auto cellRect = [&](int col, int row, int bytes) { return QRect(col * c.width(), row * c.height(), bytes * c.width(), c.height()); };
  // Rows 11 to 16: the frame, the message on row 12 and the items on row 14, the row
  // mousePressEvent tests.
  const QRect box = cellRect(layout_.x1, 11, layout_.x2 - layout_.x1 + 1).united(cellRect(layout_.x1, 16, 1));
  p.fillRect(box, Qt::white);
  p.setPen(Qt::black);
  p.drawRect(box.adjusted(c.width() / 2, c.height() / 2, -c.width() / 2, -c.height() / 2));
  const int len = text::byteWidth(message_);
  // The first and last byte of the message are left out of the drawing, though the layout counts
  // them.
  const QString inner = text::substr(message_, 2, len - 2);
  p.setPen(Qt::red);
  p.drawText(cellRect(layout_.x1 + 3, 12, len - 2), Qt::AlignLeft | Qt::AlignVCenter, inner);
  for (int i = 0; i < layout_.items.size(); ++i) {
    const bool hi = i + 1 == current_;
    const QRect r = cellRect(layout_.itemColumn(i), 14, layout_.width);
    p.fillRect(r, hi ? QColor(Qt::blue) : QColor(Qt::white));
    p.setPen(hi ? Qt::white : Qt::black);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, yesnoItemText(layout_.items[i], layout_.width, hi));
  }
}

void YesNoPrompt::keyPressEvent(QKeyEvent* e) {
  const int n = int(layout_.items.size());
  switch (e->key()) {
    case Qt::Key_Left: current_ = current_ <= 1 ? n : current_ - 1; update(); break;
    case Qt::Key_Right: current_ = current_ >= n ? 1 : current_ + 1; update(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: finish(current_); break;
    case Qt::Key_Escape: finish(0); break;
    default: QApplication::beep(); break;
  }
}

void YesNoPrompt::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) return finish(0);  // the right button types Esc
  if (e->button() != Qt::LeftButton) return;
  const QSize c = cell();
  const int col = int(e->position().x()) / c.width();
  const int row = int(e->position().y()) / c.height();
  if (row != 14) return;
  for (int i = 0; i < layout_.items.size(); ++i) {
    const int from = layout_.itemColumn(i);
    // Clicks in the gaps between items fall through and leave the prompt open.
    if (col >= from && col < from + layout_.width) return finish(i + 1);
  }
}

void YesNoPrompt::finish(int result) {
  result_ = result;
  hide();
}

int YesNoPrompt::exec() {
  // The screen is saved by drawing over it and restored by hiding the prompt.
  show();
  raise();
  setFocus();
  // A local loop keeps the program painting while the caller waits. If the prompt is hidden some
  // other way, or its host is not visible, the wait ends without a result and 0 is returned, as
  // for Esc.
  QEventLoop loop;
  while (result_ < 0 && isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
  return result_ < 0 ? 0 : result_;
}

int yesno(QWidget* over, const QString& message, const QString& choices, int initial) {
  YesNoPrompt p(over, message, choices, initial);
  return p.exec();
}

}  // namespace shell
