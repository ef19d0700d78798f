// Where the dialogs of a test form stand: centred over the form they belong
// to, never at the screen's top left over the main window's menu, on a
// desktop without a window manager as with one. The form stands over the
// main window as the menu opens it; each dialog is opened as a person opens
// it, by the form's buttons and its search box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "frame/buttonbar.h"
#include "frame/docsearch.h"
#include "frame/sample_form.h"
#include "frame/shared_dialogs.h"
#include "platform/report/frame.h"
#include "platform/xbase/dbc.h"
#include "shell/placement.h"
#include "shell/shareddialogs.h"
#include "shell/test_plant.h"

namespace {

struct Seen {
  QString title;
  QRect at, over;  // the dialog's frame, and its owner's
};

TEST(Placement, EveryDialogOfAFormStandsCentredOverIt) {
  shell::testing::Plant p;
  p.start();
  frame::sample::createTable(p.data());
  {
    auto t = xb::Container::open(p.kdbf()).openTable("SAMPLE");
    xb::Row r = t->blankRow();
    for (const char* n : {"2026122601", "2026122602"}) {
      r.values[0] = QString::fromLatin1(n);
      t->append(r);
    }
  }
  QDir().mkpath(p.ws() + "/PRINT");
  report::documentFrame({QStringLiteral("시험 성적서")}).save(p.ws() + "/PRINT/SAMPLE.json");
  frame::registerSharedDialogs(*p.rt);
  QMainWindow main;
  main.menuBar()->addMenu(QStringLiteral("골재시험"));
  main.setGeometry(0, 0, 1150, 850);
  main.show();
  QApplication::processEvents();
  shell::keepMenuFree(&main);
  struct Free {
    ~Free() { shell::keepMenuFree(nullptr); }
  } free;
  frame::sample::SampleForm f(*p.rt, QStringLiteral("SAMPLE"), &main);
  ASSERT_TRUE(f.openForm());

  auto button = [&f](const char* name) {
    return [&f, name] { f.findChild<frame::ButtonBar*>()->button(QString::fromUtf8(name))->click(); };
  };
  QList<std::function<void()>> opens{button("정리"), button("결제"), button("인쇄"), [&f] {
                                        frame::InputBox* box = f.search()->box();
                                        box->setFocus(Qt::MouseFocusReason);
                                        box->setText(QStringLiteral("2026"));
                                        QTest::keyClick(box, Qt::Key_Return);
                                      }};
  QList<Seen> seen;
  bool busy = false, asked = false;
  QTimer look;
  look.setInterval(50);
  QObject::connect(&look, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (modal == &f) {
      if (busy) return;
      busy = true;
      if (opens.isEmpty()) {
        QTimer::singleShot(0, &f, [&f] { f.reject(); });
        return;
      }
      QTimer::singleShot(0, &f, opens.takeFirst());
      return;
    }
    if (modal->property("seen").toBool()) return;
    modal->setProperty("seen", true);
    seen << Seen{modal->windowTitle(), modal->frameGeometry(),
                 modal->parentWidget() ? modal->parentWidget()->window()->frameGeometry() : QRect()};
    QPointer<QWidget> m(modal);
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      QTimer::singleShot(0, [box = QPointer<QMessageBox>(box)] {
        if (box) box->button(box->buttons().size() > 1 ? QMessageBox::No : QMessageBox::Ok)->click();
      });
    } else if (auto* del = qobject_cast<shell::DeleteDialog*>(modal); del && !asked) {
      // Its question too: a range of both documents, answered 아니오.
      asked = true;
      modal->setProperty("seen", false);
      QTimer::singleShot(0, del, [del] { del->Command2->click(); });
    } else {
      QTimer::singleShot(0, [m] {
        if (auto* d = qobject_cast<QDialog*>(m.data())) d->reject();
      });
    }
    // The form in front again: the next dialog.
    QTimer::singleShot(200, [&] { busy = QApplication::activeModalWidget() != &f ? busy : false; });
  });
  look.start();
  QTimer::singleShot(30000, &f, [&f] { f.reject(); });
  f.exec();
  look.stop();

  const QRect form = f.frameGeometry();
  const QRect menu(main.menuBar()->mapToGlobal(QPoint(0, 0)), main.menuBar()->size());
  QStringList titles;
  for (const Seen& s : seen) titles << s.title;
  // The delete dialog, its question, the approval box, the print dialog, the search's list.
  EXPECT_GE(seen.size(), 5) << titles.join(u'|').toStdString();
  // Centred over the form, within the screen (the test screen may be smaller than the form).
  const QRect room = f.screen()->availableGeometry();
  for (const Seen& s : seen) {
    SCOPED_TRACE(s.title.toStdString());
    EXPECT_FALSE(s.at.intersects(menu));
    QRect want(QPoint(0, 0), s.at.size());
    want.moveCenter(form.center());
    want.moveRight(std::min(want.right(), room.right()));
    want.moveBottom(std::min(want.bottom(), room.bottom()));
    want.moveLeft(std::max(want.left(), room.left()));
    want.moveTop(std::max(want.top(), room.top()));
    EXPECT_LE((s.at.topLeft() - want.topLeft()).manhattanLength(), 3)
        << s.at.x() << "," << s.at.y() << " for " << want.x() << "," << want.y();
  }
}

}  // namespace
