#pragma once
// For the screen tests of every family: typing into a box and leaving it as
// the user does, and reading a result label.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/recordlist.h"
#include "shell/test_plant.h"

namespace frame::testing {

// The focus goes to the search field (the record list on a form without
// one), so the box's leave handler runs.
inline void leave(BaseForm& f) {
  QWidget* away = f.member(QStringLiteral("서류날짜"));
  if (!away || !away->isVisible()) away = f.recordList();
  away->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

// Types into a box over what it holds (nothing: the box emptied) and leaves it.
inline void type(BaseForm& f, const QString& member, const QString& text) {
  InputBox* b = f.box(member);
  ASSERT_NE(b, nullptr) << member.toStdString();
  b->setFocus(Qt::TabFocusReason);
  b->selectAll();
  // Hangul is not a key QTest can press: it arrives as committed input.
  bool ascii = true;
  for (QChar c : text) ascii = ascii && c.unicode() < 128;
  if (text.isEmpty())
    QTest::keyClick(b, Qt::Key_Delete);
  else if (ascii)
    QTest::keyClicks(b, text);
  else
    b->insert(text);
  leave(f);
}

// The text of a result label; a label the form lacks fails the test.
inline QString label(BaseForm& f, const QString& member) {
  QLabel* l = f.output(member);
  if (!l) {
    ADD_FAILURE() << "no label " << member.toStdString();
    return {};
  }
  return l->text();
}

// A form opened on an empty table, shown, and a first document made with "입력".
template <class F>
std::unique_ptr<F> openNew(shell::testing::Plant& p) {
  auto f = shell::testing::openShown<F>(p);
  EXPECT_TRUE(f->table().eof());
  f->template findChild<ButtonBar*>()->button(QStringLiteral("작업"))->click();
  EXPECT_FALSE(f->table().eof());
  return f;
}

}  // namespace frame::testing
