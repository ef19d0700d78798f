// A form that was closed leaves nothing a later commit reaches: the phone
// book's entry that takes in another workstation's field recomputes the open
// form, and a closed one is none (it was freed memory read through
// `form_name`). Under the address sanitizer a read of a freed form fails the
// run at once; without it the process died on the recalculation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "app/families.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "phonebook/book.h"
#include "phonebook/forms.h"
#include "plant/equipment/jung_form.h"
#include "plant/equipment/oldjung_form.h"
#include "plant/production/sengsan_form.h"
#include "platform/ui/messages.h"
#include "shell/formhost.h"
#include "shell/test_plant.h"

namespace {

// The form is opened as the menu opens it and closed with its 종료.
template <class F>
std::function<void(shell::testing::Plant&)> openAndClose() {
  return [](shell::testing::Plant& p) {
    auto f = shell::testing::openShown<F>(p);
    QApplication::processEvents();
    EXPECT_EQ(shell::openForm(p.rt->g()), f.get());
    if (auto* bar = f->template findChild<frame::ButtonBar*>(); bar && bar->button(QStringLiteral("종료")))
      bar->button(QStringLiteral("종료"))->click();
    else
      f->reject();
    QApplication::processEvents();
    f.reset();
    QApplication::processEvents();
  };
}

void showSettingsPage(phonebook::PhonebookWindow& w) {
  for (int i = 0; i < w.pages()->count(); ++i)
    if (w.pages()->widget(i)->isAncestorOf(w.lineBox(1))) w.pages()->setCurrentIndex(i);
  QApplication::processEvents();
}

// 전화번호부 › 환경설정 after the form closed; the other workstation picks
// COM2; this one types a digit of 시내 통화 and leaves it with Tab.
TEST(ClosedForms, ThePhoneBooksEntryThatTakesInAnotherWorkstationsPortKeepsTheProgramRunning) {
  const struct {
    const char* form;
    std::function<void(shell::testing::Plant&)> openClose;
  } forms[] = {
      {"정하중 (이전 양식)", openAndClose<equipment::Jung1Form>()},
      {"정하중 (이전 양식) 2쪽", openAndClose<equipment::Jung2Form>()},
      {"정하중", openAndClose<equipment::JungForm>()},
      {"생산일보", openAndClose<production::SengsanForm>()},
      // The book's own window, closed before the one typed into opens.
      {"전화번호부",
       [](shell::testing::Plant& p) {
         auto w = std::make_unique<phonebook::PhonebookWindow>(std::make_shared<phonebook::Book>(p.ws()));
         w->show();
         QApplication::processEvents();
         w->close();
         w.reset();
         QApplication::processEvents();
       }},
  };
  for (const auto& c : forms) {
    SCOPED_TRACE(c.form);
    shell::testing::Plant p;
    p.start();
    app::registerFamilies(*p.rt);
    c.openClose(p);
    EXPECT_EQ(shell::openForm(p.rt->g()), nullptr);

    auto book = std::make_shared<phonebook::Book>(p.ws());
    book->conf().replace("PORTNO", 1);
    book->conf().replace("LINE1", "0");
    auto w = std::make_unique<phonebook::PhonebookWindow>(book);
    w->show();
    QApplication::setActiveWindow(w.get());
    showSettingsPage(*w);
    {
      phonebook::Book other(p.ws());
      other.conf().replace("PORTNO", 2);
    }
    ui::ScriptedAnswers answers;
    frame::InputBox* line1 = w->lineBox(1);
    QTest::mouseClick(line1, Qt::LeftButton, {}, line1->rect().center());
    line1->selectAll();
    QTest::keyClick(line1, '2');
    QTest::keyClick(line1, Qt::Key_Tab);
    QApplication::processEvents();
    QTest::qWait(20);
    for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
    phonebook::Book reader(p.ws());
    EXPECT_EQ(reader.conf().get("PORTNO").toInt(), 2);
    EXPECT_EQ(reader.conf().get("LINE1").toString().trimmed(), "2");
    EXPECT_EQ(w->findChild<QButtonGroup*>("PORTNOOPTGRP")->checkedId(), 2);
    w.reset();
  }
}

// The public reads as none from the moment its form is destroyed, whoever set
// it, and a form still open is found.
TEST(ClosedForms, TheOpenFormPublicReadsAsNoneOnceItsFormIsDestroyed) {
  vars::Registry g;
  EXPECT_EQ(shell::openForm(g), nullptr);  // never declared
  g.declare("form_name");
  EXPECT_EQ(shell::openForm(g), nullptr);  // declared, never set
  auto form = std::make_unique<QDialog>();
  shell::setOpenForm(g, form.get());
  EXPECT_EQ(shell::openForm(g), form.get());
  form.reset();
  EXPECT_EQ(shell::openForm(g), nullptr);
}

}  // namespace
