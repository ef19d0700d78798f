#pragma once
// For the screen tests of this folder: typing into a box and leaving it as
// the user does, and reading a result label.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "frame/baseform.h"

namespace trials::testing {

// The focus goes to the search field, so the box's leave handler runs.
inline void leave(frame::BaseForm& f) {
  f.member(QStringLiteral("서류날짜"))->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

inline void type(frame::BaseForm& f, const QString& member, const QString& text) {
  frame::InputBox* b = f.box(member);
  ASSERT_NE(b, nullptr) << member.toStdString();
  b->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  b->selectAll();
  QTest::keyClicks(b, text);
  leave(f);
}

inline QString label(frame::BaseForm& f, const QString& member) {
  QLabel* l = f.output(member);
  return l ? l->text() : QStringLiteral("(none)");
}

}  // namespace trials::testing
