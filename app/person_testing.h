// The hands and the other workstation of the person sweeps: keys one at a
// time to the widget that has the focus, each in a timer event of its own,
// message boxes answered once the hands have stopped, and another
// workstation that writes the table files with a table of its own (or
// another process, for a deletion). Read back with a reader of its own.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "platform/xbase/dbf.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"

namespace app::person_testing {

inline const int kStepPause = 60;  // longer than any timer of a box
inline const QString kAsk = QStringLiteral("저장 확인");

// The other workstation, as a process of its own, carries out `order`
// (the file, the rows it deletes, ... one per line).
inline bool otherWrites(const QString& order) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("KVQC_PEER_WRITE"), order);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=PersonSweepPeer.Write")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) {
    std::printf("the other workstation failed: %s\n", p.readAll().constData());
    return false;
  }
  return true;
}

inline bool otherDeletes(const QString& file, int recno) {
  return otherWrites(QStringList{file, QString::number(recno), QStringLiteral("*")}.join(u'\n'));
}

// A field of the file as compared: numbers as double, dates as QDate, texts
// without their padding, logicals as bool.
inline QVariant plain(const xb::Field& f, const QVariant& v) {
  switch (f.type) {
    case xb::FieldType::Date: return v.toDate();
    case xb::FieldType::Logical: return v.toBool();
    case xb::FieldType::Character:
    case xb::FieldType::Memo: return v.toString().trimmed();
    default: return v.toDouble();
  }
}

inline QString said(const QVariant& v) {
  if (v.typeId() == QMetaType::QDate)
    return v.toDate().isValid() ? v.toDate().toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("(empty)");
  return v.toString();
}

inline QVariant onDisk(const QString& file, int recno, const QString& field) {
  auto t = xb::DbfTable::open(file);
  const int i = t->fieldIndex(field);
  if (i < 0 || recno < 1 || recno > t->recordCount()) return {};
  return plain(t->fields()[i], t->read(recno).values[i]);
}

// The other workstation stores `v` in the field: a table of its own on the
// file, the record locked as a workstation locks it.
inline bool otherWrites(const QString& file, int recno, const QString& field, const QVariant& v) {
  auto t = xb::DbfTable::open(file, xb::OpenMode::Shared);
  const int i = t->fieldIndex(field);
  if (i < 0) return false;
  const bool locked = t->lockRecord(recno, 20);
  xb::Row row = t->read(recno);
  row.values[i] = xb::fitValue(t->fields()[i], v);
  t->write(recno, row);
  if (locked) t->unlockRecord(recno);
  return locked;
}

inline QByteArray fileRows(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray b = f.readAll();
  if (b.size() < 12) return b;
  const int header = int(quint8(b[8])) | int(quint8(b[9])) << 8;
  return b.mid(header);
}

// The table files of a folder, to see which field a click wrote.
using Files = std::map<QString, QByteArray>;
inline Files folderFiles(const QString& dir) {
  Files out;
  for (const QFileInfo& fi : QDir(dir).entryInfoList({QStringLiteral("*.dbf"), QStringLiteral("*.DBF")}, QDir::Files)) {
    QFile f(fi.filePath());
    if (f.open(QIODevice::ReadOnly)) out[fi.filePath()] = f.readAll();
  }
  return out;
}

struct Place {
  QString file;
  int recno = 0;
  QString field;
  bool valid() const { return recno > 0; }
};

// The fields that differ between two readings of the folder.
inline QList<Place> written(const Files& before, const Files& after) {
  QList<Place> out;
  for (const auto& [file, bytes] : after) {
    const auto was = before.find(file);
    if (was == before.end() || was->second == bytes || bytes.size() < 32) continue;
    auto u16 = [&](const QByteArray& b, int at) { return int(quint8(b[at])) | int(quint8(b[at + 1])) << 8; };
    const int header = u16(bytes, 8), length = u16(bytes, 10);
    auto t = xb::DbfTable::open(file);
    for (qint64 r = 0; header + (r + 1) * length <= bytes.size(); ++r) {
      const QByteArray now = bytes.mid(header + r * length, length);
      const QByteArray then = was->second.mid(header + r * length, length);
      if (now == then) continue;
      int off = 1;
      for (const xb::Field& fd : t->fields()) {
        if (now.mid(off, fd.width) != then.mid(off, fd.width)) out << Place{file, int(r + 1), fd.name};
        off += fd.width;
      }
    }
  }
  return out;
}

// ---- a person's hands ----

// A step of the hands: one key, or one click, in a timer event of its own.
using Step = std::function<void()>;

// The widget a key goes to now: an open pop-up, the message in front, or the focus widget.
inline QWidget* keyTarget() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
  QWidget* modal = QApplication::activeModalWidget();
  QWidget* focus = QApplication::focusWidget();
  if (modal && (!focus || !modal->isAncestorOf(focus)) && modal != focus) return modal;
  return focus;
}

inline int keysLost = 0;  // keys a person pressed while no window of the program was active

inline Step keyStep(int k, Qt::KeyboardModifiers m = {}) {
  return [k, m] {
    QWidget* to = keyTarget();
    if (!to) return;
    // Without a window manager the keys reach only the active window.
    if (!QApplication::activePopupWidget() && !qobject_cast<QMessageBox*>(to->window()) &&
        QGuiApplication::platformName() != QLatin1String("offscreen") && QApplication::activeWindow() != to->window()) {
      ++keysLost;
      return;
    }
    if (k >= 0x20 && k < 0x7f && !m)
      QTest::keyClick(to, char(k));
    else
      QTest::keyClick(to, Qt::Key(k), m);
  };
}

// A press of the left button at a point of a widget, as the display delivers
// it: to the window under the pointer, which the press does not activate.
inline void clickAt(QWidget* w, const QPoint& at, bool dbl = false) {
  QWidget* top = w->window();
  QWindow* win = top->windowHandle();
  if (!win) return;
  const QPoint p = w->mapTo(top, at);
  if (dbl)
    QTest::mouseDClick(win, Qt::LeftButton, {}, p);
  else
    QTest::mouseClick(win, Qt::LeftButton, {}, p);
}

inline Step clickStep(std::function<QWidget*()> w, std::function<QPoint(QWidget*)> at, bool dbl = false) {
  return [w, at, dbl] {
    if (QWidget* t = w()) clickAt(t, at(t), dbl);
  };
}

inline QList<Step> typing(const QString& text, int leave = Qt::Key_Tab) {
  QList<Step> s{keyStep(Qt::Key_A, Qt::ControlModifier)};  // over what the box shows
  for (QChar c : text) s << keyStep(c.unicode());
  if (leave) s << keyStep(leave);
  return s;
}

// What came up while the hands were at work: the message, and how many steps had been made.
struct Seen {
  QString title, text;
  int stepsBefore = 0;
};

inline int handsAtWork = 0;  // Hands alive: their messages are theirs to answer

class Hands {
 public:
  // Makes the steps, each after a pause; answers the messages that came up
  // once the steps are made: the save question with `yes`, any other with
  // its default. `onQuestion` sees each save question before it is answered.
  Hands(const QList<Step>& steps, bool yes, std::function<void(int nth, const QString& text)> onQuestion = {})
      : steps_(steps), yes_(yes), onQuestion_(std::move(onQuestion)) {
    ++handsAtWork;
    answerer_.setInterval(20);
    QObject::connect(&answerer_, &QTimer::timeout, [this] { look(); });
    answerer_.start();
  }
  ~Hands() {
    *alive_ = false;
    --handsAtWork;
  }
  // Makes the steps and waits until they are made and no message is up for a while.
  void run() {
    QTimer::singleShot(kStepPause, [this, alive = alive_] {
      if (*alive) next();
    });
    QElapsedTimer t;
    t.start();
    int quiet = 0;
    while (t.elapsed() < 20000) {
      QTest::qWait(20);
      const bool up = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
      quiet = (made_ >= steps_.size() && !up) ? quiet + 20 : 0;
      if (quiet >= 200) return;
    }
    std::printf("hands: gave up waiting\n");
  }
  const QList<Seen>& seen() const { return seen_; }
  int questions() const {
    int n = 0;
    for (const Seen& s : seen_) n += s.title == kAsk && s.text.contains(QStringLiteral("바꾸었습니다"));
    return n;
  }

 private:
  void next() {
    if (made_ >= steps_.size()) return;
    // A message up before the next key (a recalculation's notice, the
    // question a neighbour's leave asked): a person reads it and answers it
    // before typing on.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      look();
      answer(box);
      QTimer::singleShot(kStepPause, [this, alive = alive_] {
        if (*alive) next();
      });
      return;
    }
    const Step s = steps_[made_++];
    // The next step first: a step that opens a message runs its own loop.
    if (made_ < steps_.size())
      QTimer::singleShot(kStepPause, [this, alive = alive_] {
        if (*alive) next();
      });
    s();
  }

  void look() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    // Marks on the box itself: a later box may come at the same address.
    if (!box->property("sweepNoted").toBool()) {
      box->setProperty("sweepNoted", true);
      seen_ << Seen{box->windowTitle(), box->text(), made_};
      if (onQuestion_ && box->windowTitle() == kAsk && box->text().contains(QStringLiteral("바꾸었습니다")))
        onQuestion_(questions(), box->text());
    }
    if (made_ < steps_.size()) return;
    answer(box);
  }

  void answer(QMessageBox* box) {
    if (box->property("sweepAnswering").toBool()) return;
    box->setProperty("sweepAnswering", true);
    QAbstractButton* b = nullptr;
    if (box->windowTitle() == kAsk && box->button(QMessageBox::Yes))
      b = box->button(yes_ ? QMessageBox::Yes : QMessageBox::No);
    if (!b && box->windowTitle() == QStringLiteral("에러 발생")) b = box->button(QMessageBox::Yes);
    if (!b) b = box->defaultButton();
    if (!b && !box->buttons().isEmpty()) b = box->buttons().first();
    QPointer<QAbstractButton> pb(b);
    QTimer::singleShot(0, [pb] {
      if (pb) pb->click();
    });
  }

  QList<Step> steps_;
  bool yes_;
  std::function<void(int, const QString&)> onQuestion_;
  int made_ = 0;
  QTimer answerer_;
  QList<Seen> seen_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The window in front and active, as a person's click on it leaves it.
inline void activate(QWidget* w) {
  QWidget* top = w->window();
  if (QApplication::activeWindow() != top) {
    top->activateWindow();
    QApplication::setActiveWindow(top);
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) (void)QTest::qWaitForWindowActive(top, 300);
  }
}

inline bool same(const QVariant& a, const QVariant& b) {
  if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double) return std::fabs(a.toDouble() - b.toDouble()) < 1e-9;
  return a == b;
}

}  // namespace app::person_testing
