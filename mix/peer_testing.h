#pragma once
// For tests: another workstation is another process on the same data
// folder. The test binary starts itself again for one turn of the other
// workstation's (the turn named in KVQC_MIX_PEER_TURN, the data folder in
// KVQC_MIX_PEER_SHARE), which runs the program's own screens there and ends;
// a binary that uses it holds the one test `MixPeer.Turn` that runs the turn
// (MIX_PEER_TURN_TEST below) and registers its turns with `peerTurn`.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

#include "frame/boxes.h"
#include "platform/ui/messages.h"
#include "shell/test_plant.h"

namespace mix::testing {

// Its own workstation folder and settings; the data folder is the other's.
struct OtherWorkstation : shell::testing::Plant {
  explicit OtherWorkstation(const QString& share) : shell::testing::Plant(false) {
    QSettings s(dir.filePath("kvqc.ini"), QSettings::IniFormat);
    s.setValue("folders/share", share);
    s.sync();
    rt = std::make_unique<shell::Runtime>(std::make_unique<shell::Installation>(dir.filePath("kvqc.ini")), &g);
    shell::setRuntime(rt.get());
    start();
  }
};

using Turn = std::function<void(OtherWorkstation&)>;

inline std::map<QString, Turn>& peerTurns() {
  static std::map<QString, Turn> turns;
  return turns;
}

// Registers a turn at start-up: `static const bool x = peerTurn("name", ...)`.
inline bool peerTurn(const QString& name, Turn t) {
  peerTurns()[name] = std::move(t);
  return true;
}

// The other workstation takes its turn, in its own process, and ends.
inline void otherTakes(const shell::testing::Plant& here, const QString& turn) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("KVQC_MIX_PEER_TURN"), turn);
  env.insert(QStringLiteral("KVQC_MIX_PEER_SHARE"), here.data());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=MixPeer.Turn")});
  ASSERT_TRUE(p.waitForFinished(120000));
  const QString out = QString::fromUtf8(p.readAll());
  EXPECT_EQ(p.exitCode(), 0) << turn.toStdString() << ":\n" << out.toStdString();
  // A filter that ran no test: the turn was not this binary's.
  EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << turn.toStdString() << ":\n" << out.toStdString();
}

inline void runPeerTurn() {
  const QString turn = qEnvironmentVariable("KVQC_MIX_PEER_TURN");
  if (turn.isEmpty()) GTEST_SKIP() << "the other workstation's turn, started by a two-workstation test";
  OtherWorkstation other(qEnvironmentVariable("KVQC_MIX_PEER_SHARE"));
  ui::ScriptedAnswers quiet;
  ASSERT_TRUE(peerTurns().count(turn)) << turn.toStdString();
  peerTurns().at(turn)(other);
  for (const ui::Message& m : quiet.seen()) ADD_FAILURE() << "told: " << m.text.toStdString();
}

#define MIX_PEER_TURN_TEST \
  TEST(MixPeer, Turn) { ::mix::testing::runPeerTurn(); }

// ---- what a person does at a screen ----

// Each key to the widget that has the focus at that moment, as a keyboard
// sends it; a message box open over the screen takes the keys then.
inline void press(Qt::Key k, char text = 0) {
  QWidget* to = QApplication::focusWidget();
  if (!to) to = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
  if (!to) return;
  if (text)
    QTest::keyClick(to, text);
  else
    QTest::keyClick(to, k);
  QApplication::processEvents();
}
inline void typeKeys(const QString& text) {
  for (QChar c : text) press(Qt::Key_unknown, c.toLatin1());
}

// The window the person works in is the active one, as a click on it makes it.
inline void activate(QWidget* w) {
  QApplication::processEvents();
  w->activateWindow();
  QApplication::setActiveWindow(w);
  (void)QTest::qWaitForWindowActive(w, 2000);
}

// A click in the middle of the box, the keys one at a time, Tab.
inline void typeInto(frame::InputBox* box, const QString& text) {
  QPointer<frame::InputBox> b(box);
  activate(b->window());
  QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  QTest::qWait(20);
  if (b) b->selectAll();
  typeKeys(text);
  press(Qt::Key_Tab);
}

// A click in the middle of a grid's cell.
inline void clickCell(QAbstractItemView* g, int row, int column) {
  activate(g->window());
  const QModelIndex at = g->model()->index(row, column);
  g->scrollTo(at);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(at).center());
  QApplication::processEvents();
}

// The program's own message boxes, each read and answered with Return a
// while after it opens, as a person does: a box opens its own event loop,
// which runs what the screen left queued before the person answers.
struct ReadBoxes {
  QStringList texts;
  QTimer timer;
  ReadBoxes() {
    timer.setInterval(200);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || box->property("kvqcRead").toBool()) return;
      box->setProperty("kvqcRead", true);
      texts << box->text();
      QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_Return); });
    });
    timer.start();
  }
};

}  // namespace mix::testing
