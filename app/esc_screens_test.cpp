// Esc on the screens where it once dropped what was typed: a retained mass
// of the coarse grading, the chloride test's instrument name, the mix data's
// fineness modulus. Typed key by key into the focused box and ended with Esc,
// each is in the table's file once the window is gone, as "종료" leaves it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/test_menu.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "lab/aggregate/newgr25_form.h"
#include "lab/concrete/conjil_form.h"
#include "mix/mixdata_rows.h"
#include "mix/pmda_form.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"

namespace {

frame::InputBox* boxOver(QWidget* w, const QString& field) {
  for (frame::InputBox* b : w->findChildren<frame::InputBox*>())
    if (b->binding().bound() && b->binding().field.compare(field, Qt::CaseInsensitive) == 0 && b->isVisibleTo(w))
      return b;
  return nullptr;
}

// A click into the box, the keys one by one to the focused widget, Esc.
void typeThenEsc(QWidget* box, const QString& keys) {
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  QApplication::processEvents();
  if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
  for (QChar k : keys) QTest::keyClick(QApplication::focusWidget(), k.toLatin1());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QApplication::processEvents();
}

QVariant inFile(const xb::WorkArea& wa, int recno, const QString& field) {
  auto t = xb::DbfTable::open(wa.store().name());
  return t->read(recno).values[t->fieldIndex(field)];
}

template <class F>
void escOnAForm(app::testing::MenuPlant& program, const QString& field, const QString& keys,
                const std::function<void(const QVariant&)>& check) {
  F f(*program.plant.rt, &program.main);
  ASSERT_TRUE(f.openForm());
  f.show();
  QApplication::setActiveWindow(&f);
  QApplication::processEvents();
  f.template findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"))->click();
  QApplication::processEvents();
  frame::InputBox* b = boxOver(&f, field);
  ASSERT_NE(b, nullptr) << field.toStdString();
  xb::WorkArea& wa = f.table();
  const int recno = wa.recno();
  typeThenEsc(b, keys);
  EXPECT_FALSE(f.isVisible());
  check(inFile(wa, recno, field));
}

TEST(Esc, StoresWhatWasTypedOnTheScreensThatOnceDroppedIt) {
  app::testing::MenuPlant program;
  ui::ScriptedAnswers answers;
  {
    SCOPED_TRACE("NEWGR25 5mm 잔류량");
    escOnAForm<aggregate::Newgr25Form>(program, QStringLiteral("jr7"), QStringLiteral("777"),
                                       [](const QVariant& v) { EXPECT_DOUBLE_EQ(v.toDouble(), 777); });
  }
  {
    SCOPED_TRACE("CONJIL 시험기기명");
    escOnAForm<concrete::ConjilForm>(program, QStringLiteral("gigi"), QStringLiteral("QRS"),
                                     [](const QVariant& v) { EXPECT_EQ(v.toString().trimmed(), QStringLiteral("QRS")); });
  }
  {
    SCOPED_TRACE("pmda 조립율");
    program.plant.rt->g().set(QStringLiteral("msx"), QStringLiteral("3"));
    QPointer<mix::PmdaForm> f = mix::PmdaForm::openOver(*program.plant.rt, &program.main);
    QApplication::setActiveWindow(f);
    QApplication::processEvents();
    frame::InputBox* b = f->box(QStringLiteral("fm"), 2);
    ASSERT_NE(b, nullptr);
    typeThenEsc(b, QStringLiteral("2.85"));
    EXPECT_TRUE(!f || !f->isVisible());
    xb::WorkArea* wa = program.plant.rt->session().area(mix::kMixdataArea);
    ASSERT_NE(wa, nullptr);
    std::vector<int> rows = mix::seriesRecnos(*wa, QStringLiteral("3"));
    ASSERT_GE(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(inFile(*wa, rows[1], QStringLiteral("PFM")).toDouble(), 2.85);
  }
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
  program.finish();
}

}  // namespace
