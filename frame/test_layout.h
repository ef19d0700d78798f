#pragma once
// For the screens' tests: where a form draws its texts, measured as the user
// reads them - whether a caption's text fits its label, and whether the words
// of the receiving period stand after their own date boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>

#include "frame/baseform.h"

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
