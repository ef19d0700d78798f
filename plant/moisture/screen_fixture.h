#pragma once
// What the screen tests of the sand log and the moisture check share: a
// started plant with one screen of type F open, and typing into a box the
// way a user does (in, over the content, out to a box that runs nothing).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "frame/baseform.h"
#include "platform/ui/messages.h"
#include "shell/test_plant.h"

namespace moisture::testing {

template <class F>
struct ScreenPlant : shell::testing::Plant {
  std::unique_ptr<F> form;
  QString away;  // the box the focus goes to after typing

  explicit ScreenPlant(const QString& awayBox) : away(awayBox) { start(); }

  F& open() {
    form = std::make_unique<F>(*rt);
    ui::ScriptedAnswers opening;
    EXPECT_TRUE(form->openForm());
    for (const ui::Message& m : opening.seen()) ADD_FAILURE() << m.text.toStdString();
    form->show();
    QApplication::setActiveWindow(form.get());
    return *form;
  }
  // A null `text` only passes through the box.
  void type(const QString& box, const QString& text) {
    frame::InputBox* b = form->box(box);
    ASSERT_NE(b, nullptr) << box.toStdString();
    b->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (!text.isNull()) {
      b->selectAll();
      QTest::keyClicks(b, text);
    }
    form->box(away)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
};

}  // namespace moisture::testing
