#pragma once
// For the screens' tests: where a form draws its texts, measured as the user
// reads them - whether a caption's text fits its label, and whether the words
// of the receiving period stand after their own date boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

#include "frame/baseform.h"
#include "frame/boxes.h"
#include "platform/xbase/workarea.h"

namespace frame::testing {

// The font the program draws its windows in (kvqc's main sets it), for the
// life of a test: a text measured in the test run's default font fits where
// the program cuts it.
class ProgramFont {
 public:
  ProgramFont() : before_(QApplication::font()) { QApplication::setFont(QFont(QStringLiteral("NanumGothic"), 10)); }
  ~ProgramFont() { QApplication::setFont(before_); }
  ProgramFont(const ProgramFont&) = delete;
  ProgramFont& operator=(const ProgramFont&) = delete;

 private:
  QFont before_;
};

// Where a widget of the form lies, in the form's coordinates.
inline QRect onForm(const QWidget& form, const QWidget* w) { return {w->mapTo(&form, QPoint(0, 0)), w->size()}; }

// Whether the label's text, wrapped as the label wraps it, fits its frame.
inline bool drawnWhole(const QLabel* l) {
  const QRect room = l->contentsRect();
  const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
  const QRect need = l->fontMetrics().boundingRect(room, flags, l->text());
  return need.width() <= room.width() && need.height() <= room.height();
}

// Where the label's text is drawn, in the form's coordinates.
inline QRect inkOnForm(const QWidget& form, const QLabel* l) {
  const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
  return l->fontMetrics().boundingRect(l->contentsRect(), flags, l->text()).translated(l->mapTo(&form, QPoint(0, 0)));
}

// The widest text a bound box must show whole: its mask's places, or its
// field's figures (a number field, or a text field of a code's width).
inline QString widestText(const InputBox* b) {
  if (!b->mask().isEmpty()) return QString(b->mask()).replace(QLatin1Char('X'), QLatin1Char('9'));
  xb::WorkArea* wa = b->binding().bound() ? b->binding().area() : nullptr;
  const int pos = wa ? wa->fieldPos(b->binding().field) : 0;
  if (!pos) return {};
  const xb::Field& f = wa->field(pos);
  if (f.type == xb::FieldType::Character) return f.width <= 12 ? QString(f.width, QLatin1Char('9')) : QString();
  if (f.type != xb::FieldType::Numeric && f.type != xb::FieldType::Float) return {};
  QString t(f.width, QLatin1Char('9'));
  if (f.decimals > 0) t[f.width - f.decimals - 1] = QLatin1Char('.');
  return t;
}

// Whether the box shows `text` whole: its frame, text margins and the line
// edit's own two pixels a side off.
inline bool showsWhole(const QLineEdit* e, const QString& text) {
  const int frame = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
  const QMargins m = e->textMargins();
  return e->fontMetrics().horizontalAdvance(text) <= e->width() - 2 * frame - m.left() - m.right() - 4;
}

// The visible labels of the form that read `text`.
inline QList<QLabel*> labelsReading(const QWidget& form, const QString& text) {
  QList<QLabel*> out;
  for (QLabel* l : form.findChildren<QLabel*>())
    if (l->isVisible() && l->text() == text) out << l;
  return out;
}

// The period reads "Dpk2 부터 Dpk3 까지": each word once, whole, right of its
// own box and on its row.
inline void expectPeriodWords(BaseForm& f) {
  const QPair<const char*, const char*> words[] = {{"부터", "Dpk2"}, {"까지", "Dpk3"}};
  for (const auto& [word, member] : words) {
    SCOPED_TRACE(word);
    QWidget* box = f.member(QString::fromLatin1(member));
    ASSERT_NE(box, nullptr);
    const QList<QLabel*> found = labelsReading(f, QString::fromUtf8(word));
    ASSERT_EQ(found.size(), 1);
    const QRect at = inkOnForm(f, found[0]), b = onForm(f, box);
    EXPECT_TRUE(drawnWhole(found[0]));
    EXPECT_GE(at.left(), b.right());
    EXPECT_LT(at.left() - b.right(), 20) << "stands apart from its box";
    EXPECT_TRUE(at.center().y() >= b.top() && at.center().y() <= b.bottom()) << "not on its box's row";
  }
}

}  // namespace frame::testing
