// Two workstations at one box, typed as a person types: every screen of the
// menu that makes a document with "작업" and has a bound number box, one such
// box (and a bound date box) of it. The other workstation, a process of its
// own, changes the field, deletes the document or leaves it alone; then this
// one presses in the middle of the box and types the keys one at a time, each
// to the widget that has the focus at that moment (a message that came up
// takes them), then Tab. Message boxes are the real ones, answered once the
// hands have stopped, as a person reads them.
//
// What must hold: exactly one question, after the last key, where the other
// changed the field (none where nobody did); the file holds the typed value
// after 예 and the other's after 아니오, at once; the form's results are those
// a fresh recalculation gives; a document deleted elsewhere takes nothing, is
// told once, and the keys typed after the message reach no document.
//
// It runs under xcb on a virtual display of its own, where the focus behaves
// as on a desktop: cmake/xvfb_session.sh with --gtest_filter=PersonSweep.*
// (the test PersonSweepOnXvfb).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <map>
#include <memory>

#include "app/test_menu.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/recordlist.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"
#include "shell/application.h"
#include "shell/dataservices.h"

// The program's application object: what a screen's handler raises is told
// to the user as the program tells it, not thrown through the event loop.
QApplication* makeTestApplication(int& argc, char** argv) { return new shell::Application(argc, argv); }

namespace {

const int kKeyPause = 60;  // longer than any timer of a box
const int kSelectAll = -1;  // Ctrl+A: the person types over what the box shows

// ---- the other workstation: a process that writes the table file ----

// KVQC_PEER_WRITE = file \n record \n field \n value, or file \n record \n * (delete).
TEST(PersonSweepPeer, Write) {
  const QString order = qEnvironmentVariable("KVQC_PEER_WRITE");
  if (order.isEmpty()) GTEST_SKIP() << "the other workstation's write, started by the person sweep";
  const QStringList p = order.split(u'\n');
  ASSERT_EQ(p.size() >= 3, true);
  auto t = xb::DbfTable::open(p[0], xb::OpenMode::Shared);
  const int recno = p[1].toInt();
  ASSERT_TRUE(t->lockRecord(recno));
  xb::Row row = t->read(recno);
  if (p[2] == QLatin1String("*")) {
    row.deleted = true;
  } else {
    const int i = t->fieldIndex(p[2]);
    ASSERT_GE(i, 0);
    const xb::Field& f = t->fields()[i];
    if (f.type == xb::FieldType::Date)
      row.values[i] = QDate::fromString(p[3], QStringLiteral("yyyyMMdd"));
    else
      row.values[i] = p[3].toDouble();
  }
  t->write(recno, row);
  t->unlockRecord(recno);
}

bool otherWrites(const QString& file, int recno, const QString& field, const QString& value) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("KVQC_PEER_WRITE"), QStringList{file, QString::number(recno), field, value}.join(u'\n'));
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

QByteArray fileRows(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray b = f.readAll();
  if (b.size() < 12) return b;
  const int header = int(quint8(b[8])) | int(quint8(b[9])) << 8;
  return b.mid(header);
}

QVariant onDisk(const QString& file, int recno, const QString& field) {
  auto t = xb::DbfTable::open(file);
  const int i = t->fieldIndex(field);
  return i < 0 ? QVariant() : t->read(recno).values[i];
}

// ---- a person's hands ----

// The widget a key goes to now: the focus widget, or the message in front.
QWidget* keyTarget() {
  QWidget* modal = QApplication::activeModalWidget();
  QWidget* focus = QApplication::focusWidget();
  if (modal && (!focus || !modal->isAncestorOf(focus)) && modal != focus) return modal;
  return focus;
}

// What came up while typing: the message, and how many keys had been sent.
struct Seen {
  QString title, text;
  int keysBefore = 0;
};

int handsAtWork = 0;  // Hands alive: their messages are theirs to answer

class Hands {
 public:
  // Sends the keys, each after a pause, each to the widget that has the
  // focus at that moment; answers the messages that came up once the keys
  // are sent: the save question with `yes`, any other with its default.
  Hands(const QList<int>& keys, bool yes) : keys_(keys), yes_(yes) {
    ++handsAtWork;
    answerer_.setInterval(20);
    QObject::connect(&answerer_, &QTimer::timeout, [this] { look(); });
    answerer_.start();
  }
  // The first key, a pause after the click.
  void start() {
    QTimer::singleShot(kKeyPause, [this, alive = alive_] {
      if (*alive) next();
    });
  }
  ~Hands() {
    *alive_ = false;
    --handsAtWork;
  }

  // Until the keys are sent and no message is up for a while.
  void wait() {
    QElapsedTimer t;
    t.start();
    int quiet = 0;
    while (t.elapsed() < 20000) {
      QTest::qWait(20);
      const bool up = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
      quiet = (sent_ >= keys_.size() && !up) ? quiet + 20 : 0;
      if (quiet >= 300) return;
    }
    std::printf("hands: gave up waiting\n");
  }

  const QList<Seen>& seen() const { return seen_; }

 private:
  void next() {
    if (sent_ >= keys_.size()) return;
    const int k = keys_[sent_++];
    // The next key first: a key that opens a message runs its own loop.
    if (sent_ < keys_.size())
      QTimer::singleShot(kKeyPause, [this, alive = alive_] {
        if (*alive) next();
      });
    if (QWidget* to = keyTarget()) {
      if (k == kSelectAll)
        QTest::keyClick(to, Qt::Key_A, Qt::ControlModifier);
      else if (k >= 0x20 && k < 0x7f)
        QTest::keyClick(to, char(k));
      else
        QTest::keyClick(to, Qt::Key(k));
    }
  }

  void look() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    // Marks on the box itself: a later box may come at the same address.
    if (!box->property("sweepNoted").toBool()) {
      box->setProperty("sweepNoted", true);
      seen_ << Seen{box->windowTitle(), box->text(), sent_};
    }
    if (sent_ < keys_.size() || box->property("sweepAnswering").toBool()) return;
    box->setProperty("sweepAnswering", true);
    QAbstractButton* b = nullptr;
    if (box->windowTitle() == QStringLiteral("저장 확인") && box->button(QMessageBox::Yes))
      b = box->button(yes_ ? QMessageBox::Yes : QMessageBox::No);
    if (!b && box->windowTitle() == QStringLiteral("에러 발생")) b = box->button(QMessageBox::Yes);
    if (!b) b = box->defaultButton();
    if (!b && !box->buttons().isEmpty()) b = box->buttons().first();
    QPointer<QAbstractButton> pb(b);
    QTimer::singleShot(0, [pb] {
      if (pb) pb->click();
    });
  }

  QList<int> keys_;
  bool yes_;
  int sent_ = 0;
  QTimer answerer_;
  QList<Seen> seen_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

QList<int> keysOf(const QString& text) {
  QList<int> k{kSelectAll};
  for (QChar c : text) k << c.unicode();
  k << Qt::Key_Tab;
  return k;
}

void pressInMiddle(QWidget* w) {
  QWidget* top = w->window();
  if (QApplication::activeWindow() != top) {
    top->activateWindow();
    QApplication::setActiveWindow(top);
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) (void)QTest::qWaitForWindowActive(top, 300);
  }
  if (QWindow* win = top->windowHandle()) QTest::mouseClick(win, Qt::LeftButton, {}, w->mapTo(top, w->rect().center()));
  QTest::qWait(kKeyPause);
}

// ---- one form ----

struct Findings {
  QStringList faults;
  QSet<QString> faultyForms;
  QStringList swept;
  int forms = 0, boxes = 0;
};

// What the form shows as results: its captions and boxes, by name.
QMap<QString, QString> results(QWidget* f) {
  QMap<QString, QString> out;
  for (QLabel* l : f->findChildren<QLabel*>())
    // A clock on the form ticks by itself.
    if (l->isVisibleTo(f) && !l->objectName().isEmpty() && l->objectName() != QStringLiteral("시계"))
      out.insert(l->objectName(), l->text());
  // A bound box shows its field (the file is read for those); an unbound one
  // shows what the form computed.
  for (frame::InputBox* b : f->findChildren<frame::InputBox*>())
    if (b->isVisibleTo(f) && !b->objectName().isEmpty() && !b->binding().bound()) out.insert(b->objectName(), b->text());
  return out;
}

class FormTrial {
 public:
  FormTrial(frame::BaseForm* f, const QString& where, Findings& out) : f_(f), where_(where), out_(out) {}

  void run() {
    // A window a leave opens on the way (a mix browse for a code) is closed
    // as a user closes it; messages are the hands' to answer.
    QTimer closer;
    closer.setInterval(50);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&closer, &QTimer::timeout, [this, &clock] {
      QWidget* w = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        if (box->property("sweepAnswered").toBool()) return;
        // A message nobody's keys or press brought: told, and answered so
        // that the sweep goes on.
        if (!early_ && handsAtWork == 0) {
          if (!box->property("sweepUpSince").isValid()) box->setProperty("sweepUpSince", clock.elapsed());
          if (clock.elapsed() - box->property("sweepUpSince").toLongLong() < 2000) return;
          fault(QStringLiteral("\"%1\" came up between the steps").arg(box->text().left(60)));
        } else if (!early_) {
          return;
        }
        // Before the typing a person reads what came up and answers it first.
        box->setProperty("sweepAnswered", true);
        if (early_) earlySeen_ << Seen{box->windowTitle(), box->text(), 0};
        QAbstractButton* b = box->defaultButton();
        if (!b && !box->buttons().isEmpty()) b = box->buttons().first();
        QPointer<QAbstractButton> pb(b);
        QTimer::singleShot(0, [pb] {
          if (pb) pb->click();
        });
        return;
      }
      // Closed from a fresh event, so that what closing it opens does not
      // run inside this timer's own slot, where the timer cannot fire again.
      if (w && w != f_)
        if (auto* d = qobject_cast<QDialog*>(w))
          QTimer::singleShot(0, d, [d = QPointer<QDialog>(d)] {
            if (d) d->reject();
          });
    });
    closer.start();
    if (!newDocument()) return;
    xb::WorkArea* table = f_->tableOrNull();
    // The other workstation writes table files (a view of a server is another's).
    if (!table || !table->store().name().endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive) ||
        !QFileInfo::exists(table->store().name()))
      return;
    frame::InputBox* box = numberBox();
    if (!box) return;
    ++out_.forms;
    ++out_.boxes;
    name_ = where_ + QLatin1Char('.') + box->objectName();
    out_.swept << name_;
    std::printf("trying %s\n", qPrintable(name_));
    std::fflush(stdout);
    const QString field = box->binding().field;
    xb::WorkArea* wa = box->binding().area();
    file_ = wa->store().name();
    recno_ = wa->recno();
    const Values v = values(box);

    // Nobody else changed it: no question, the typed value in the file.
    {
      const QList<Seen> first = clickIn(box);
      Hands h(keysOf(v.first.first), true);
      h.start();
      h.wait();
      // The form's own words on its document may come; no question may.
      for (const Seen& s : h.seen())
        if (s.title == QStringLiteral("저장 확인"))
          fault(QStringLiteral("nobody else changed it, yet told \"%1\"").arg(s.text));
      (void)first;
      expectFile(field, v.first.second, QStringLiteral("typed with nobody else"));
      freshResults();
    }
    for (const bool yes : {true, false}) {
      if (!f_ || !box) return;
      // Each round the other writes a value of its own, and this one types another.
      const Value& theirs = yes ? v.theirsYes : v.theirsNo;
      const Value& mine = yes ? v.mineYes : v.mineNo;
      if (!otherWrites(file_, recno_, field, theirs.first)) return;
      const QString typed = mine.first;
      // The box shows what it last read: the person types over it.
      const QList<Seen> first = clickIn(box);
      for (const Seen& s : first)
        if (s.title == QStringLiteral("저장 확인")) fault(QStringLiteral("asked before a key: \"%1\"").arg(s.text.left(60)));
      Hands h(keysOf(typed), yes);
      h.start();
      h.wait();
      const QString how = yes ? QStringLiteral("예") : QStringLiteral("아니오");
      int questions = 0;
      for (const Seen& s : h.seen()) {
        if (s.title == QStringLiteral("저장 확인") && s.text.contains(QStringLiteral("바꾸었습니다"))) {
          ++questions;
          if (s.keysBefore < int(typed.size()) + 2)
            fault(QStringLiteral("the question came after %1 of %2 keys").arg(s.keysBefore).arg(typed.size() + 2));
        } else if (s.title == QStringLiteral("저장 확인")) {
          fault(QStringLiteral("told \"%1\" on the other's change").arg(s.text.left(60)));
        }
      }
      if (questions != 1) fault(QStringLiteral("%1 questions on the other's change (%2)").arg(questions).arg(how));
      expectFile(field, yes ? mine.second : theirs.second, QStringLiteral("after %1").arg(how));
      freshResults();
    }
    deleted(box);
  }

 private:
  using Value = std::pair<QString, double>;  // keys, value stored

  // A press in the middle of the box; what comes up at it is answered first,
  // and the person presses into the box again.
  // `again` false: one press only (a second press would be the person
  // entering a box of the document the form moved to).
  QList<Seen> clickIn(QWidget* box, bool again = true) {
    early_ = true;
    earlySeen_.clear();
    for (int round = 0; round < (again ? 3 : 1) && box; ++round) {
      const qsizetype before = earlySeen_.size();
      pressInMiddle(box);
      QTest::qWait(250);
      if (earlySeen_.size() == before) break;
    }
    early_ = false;
    return earlySeen_;
  }
  bool early_ = false;
  QList<Seen> earlySeen_;

  bool newDocument() {
    auto* bar = f_->findChild<frame::ButtonBar*>();
    QPushButton* add = bar ? bar->button(QStringLiteral("작업")) : nullptr;
    if (!add || !add->isVisibleTo(f_) || !add->isEnabled()) return false;
    ui::ScriptedAnswers quiet;
    add->click();
    QApplication::processEvents();
    xb::WorkArea* wa = f_->tableOrNull();
    if (!wa || wa->eof()) return false;
    f_->화면계산표시();
    QApplication::processEvents();
    return !wa->eof() && wa->recno() > 0 && !wa->modified();
  }

  // The first number box on the form's table whose leave keeps what is typed.
  frame::InputBox* numberBox() {
    xb::WorkArea* table = f_->tableOrNull();
    for (frame::InputBox* b : f_->findChildren<frame::InputBox*>()) {
      if (!b->isVisibleTo(f_) || !b->isEnabled() || b->isReadOnly() || !b->binding().bound() || !b->numberBox())
        continue;
      xb::WorkArea* wa = b->binding().area();
      if (wa != table || wa->eof() || !wa->fieldPos(b->binding().field)) continue;
      const xb::Field& fd = wa->field(wa->fieldPos(b->binding().field));
      if (fd.type != xb::FieldType::Numeric && fd.type != xb::FieldType::Float) continue;
      if (b->check(QStringLiteral("23")) != frame::Refusal::None) continue;
      // Typed and left without another workstation: kept as typed?
      ui::ScriptedAnswers quiet;
      QApplication::setActiveWindow(f_);
      b->setFocus(Qt::TabFocusReason);
      if (QApplication::focusWidget() != b) continue;
      b->selectAll();
      QTest::keyClicks(b, QStringLiteral("23"));
      f_->focusRecordList();
      QApplication::processEvents();
      if (!f_ || wa->eof() || wa->modified()) return nullptr;
      if (wa->get(b->binding().field).toDouble() != 23) continue;
      // A box whose press the form answers by writing its field (a grade's
      // nominal mass drawn again) is the form's own step there, not typing.
      QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
      QApplication::processEvents();
      if (!f_) return nullptr;
      const bool kept = !wa->eof() && wa->get(b->binding().field).toDouble() == 23;
      b->dropEdit();
      f_->focusRecordList();
      QApplication::processEvents();
      if (!f_) return nullptr;
      if (kept) return b;
    }
    return nullptr;
  }

  struct Values {
    Value first, theirsYes, mineYes, theirsNo, mineNo;
  };
  Values values(frame::InputBox* b) {
    if (b->check(QStringLiteral("345")) == frame::Refusal::None)
      return {{"345", 345}, {"678", 678}, {"456", 456}, {"789", 789}, {"567", 567}};
    return {{"45", 45}, {"67", 67}, {"56", 56}, {"78", 78}, {"34", 34}};
  }

  void fault(const QString& what) {
    out_.faults << name_ + QStringLiteral(": ") + what;
    std::printf("  fault %s\n", qPrintable(what));
    std::fflush(stdout);
    out_.faultyForms.insert(where_);
  }

  void expectFile(const QString& field, double want, const QString& when) {
    const double got = onDisk(file_, recno_, field).toDouble();
    if (got != want) fault(QStringLiteral("%1 the file holds %2, not %3").arg(when).arg(got).arg(want));
  }

  // The results shown equal those computed again from the row.
  void freshResults() {
    if (!f_) return;
    const QMap<QString, QString> shown = results(f_);
    {
      ui::ScriptedAnswers quiet;
      f_->화면계산표시();
      f_->refreshForm();
      QApplication::processEvents();
    }
    if (!f_) return;
    const QMap<QString, QString> again = results(f_);
    for (auto it = again.begin(); it != again.end(); ++it)
      if (shown.value(it.key()) != it.value())
        fault(QStringLiteral("%1 shows \"%2\", computed again \"%3\"").arg(it.key(), shown.value(it.key()), it.value()));
  }

  void deleted(frame::InputBox* box) {
    if (!f_ || !box || !newDocument()) return;
    if (!box->binding().area() || box->binding().area()->recno() != f_->table().recno()) return;
    const int doomed = f_->table().recno();
    if (!otherWrites(file_, doomed, QStringLiteral("*"), {})) return;
    const QByteArray before = fileRows(file_);
    QList<int> keys = keysOf(QStringLiteral("89"));
    // After the message, more keys, as a person goes on typing.
    QList<Seen> told = clickIn(box, false);
    Hands h(keys, true);
    h.start();
    h.wait();
    told << h.seen();
    int deletions = 0;
    for (const Seen& s : told)
      if (s.text == shell::deletedDocumentText()) ++deletions;
    if (deletions != 1) fault(QStringLiteral("a document deleted elsewhere told %1 times").arg(deletions));
    {
      Hands more(keysOf(QStringLiteral("76")), true);
      more.start();
      more.wait();
      // The form's own word on the document it shows now may come; a question
      // or a refusal would mean the keys reached a box.
      for (const Seen& s : more.seen())
        if (s.title == QStringLiteral("저장 확인") || s.text == shell::deletedDocumentText())
          fault(QStringLiteral("keys after the deletion brought \"%1\"").arg(s.text.left(60)));
    }
    if (const QByteArray after = fileRows(file_); after != before) {
      qsizetype at = 0;
      while (at < before.size() && at < after.size() && before[at] == after[at]) ++at;
      auto t = xb::DbfTable::open(file_);
      int width = 1;
      for (const xb::Field& fd : t->fields()) width += fd.width;
      QString where = QStringLiteral("row %1 (the deleted one %2), ").arg(at / width + 1).arg(doomed);
      int off = int(at % width) - 1;
      if (off < 0) where += QStringLiteral("its deletion mark");
      for (const xb::Field& fd : t->fields()) {
        if (off >= 0 && off < fd.width) {
          where += fd.name;
          break;
        }
        off -= fd.width;
      }
      fault(QStringLiteral("a document deleted elsewhere changed the file (%1; told: %2)")
                .arg(where)
                .arg([&] {
                  QStringList t;
                  for (const Seen& s : told) t << s.text.left(40);
                  return t.join(QStringLiteral(" | "));
                }()));
    }
    if (f_ && !f_->table().eof() && f_->table().recno() == doomed) fault(QStringLiteral("the deleted document is still shown"));
  }

  QPointer<frame::BaseForm> f_;
  QString where_, name_, file_;
  int recno_ = 0;
  Findings& out_;
};

TEST(PersonSweep, EveryFormAsksOnceWhenTheBoxIsLeftAndTheFileAndResultsAgree) {
#ifdef KVQC_DATE_SWEEP_ON_XVFB
  if (QGuiApplication::platformName().startsWith(QLatin1String("offscreen")) &&
      !qEnvironmentVariableIsSet("KVQC_DATE_SWEEP_OFFSCREEN") &&
      QFileInfo(QStringLiteral(KVQC_DATE_SWEEP_ON_XVFB)).isExecutable())
    GTEST_SKIP() << "run under xcb on a virtual display by the test PersonSweepOnXvfb";
#endif
  std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
  app::testing::MenuPlant program;
  QMainWindow& main = program.main;
  Findings all;
  for (const auto& [where, entry] : app::testing::sweptItems(main.menuBar())) {
    SCOPED_TRACE(where.toStdString());
    QSet<QWidget*> done;
    QPointer<QWidget> trying;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
      QPointer<QWidget> w = QApplication::activeModalWidget();
      if (!w || trying) return;
      auto* f = qobject_cast<frame::BaseForm*>(w.data());
      if (f && !done.contains(w)) {
        done.insert(w);
        trying = w;
        FormTrial(f, where, all).run();
        trying = nullptr;
      }
      if (!w) return;
      // Everything else that comes up, and the form once tried, is closed.
      if (auto* d = qobject_cast<QDialog*>(w.data()))
        d->reject();
      else
        w->close();
    });
    look.start();
    entry->trigger();
    look.stop();
    app::testing::closeLeftWindows(&main);
  }
  for (const QString& fault : all.faults) ADD_FAILURE() << fault.toStdString();
  QStringList faulty(all.faultyForms.begin(), all.faultyForms.end());
  faulty.sort();
  std::printf("person sweep: %d forms, %d boxes; faults on: %s\n", all.forms, all.boxes, qPrintable(faulty.join(u' ')));
  std::printf("swept: %s\n", qPrintable(all.swept.join(QStringLiteral(", "))));
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) {
    EXPECT_GT(all.forms, 30);
  }
  program.finish();
}

}  // namespace
