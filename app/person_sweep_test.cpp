// Two workstations at one document, handled as a person handles it: every
// screen of the menu that makes a document with "작업", and on it each kind
// of entry it has: a typed number box, a text box, a day picked in the
// calendar (its button and a click on a day, or F4, an arrow key and
// Return), a grid cell, a tick box, an option group. The other workstation
// writes the table file (a table of its own, opened between this one's read
// and the hands, or another process for a deletion); this one presses,
// types and clicks one step at a time, each key to the widget that has the
// focus at that moment (a message that came up takes them). Message boxes
// are the real ones, answered with a click once the hands have stopped.
//
// What must hold, per kind: where the other changed the field, exactly one
// question once the entry is made, the answer in the file at once (the typed
// value after 예, the other's after 아니오); where nobody did, no question and
// the value in the file at once; a value stored again while the question is
// open is asked about again, and 예 then stores this one's. A field the other
// changed and this one only passed through keeps the other's value. After a
// message box, the window takes the keys again (no window manager hands the
// focus back) and the next box typed into is stored. A document deleted
// elsewhere is told once, the form moves to a live one, and the next edit
// there is stored. The form's results are those a fresh recalculation gives.
//
// It runs under xcb on a virtual display of its own, where the focus behaves
// as on a desktop: cmake/xvfb_session.sh with --gtest_filter=PersonSweep.*
// (the test PersonSweepOnXvfb). KVQC_SWEEP_ONLY narrows it to some menu items.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDir>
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
#include <QRadioButton>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <functional>
#include <type_traits>
#include <map>
#include <memory>

#include "app/person_rounds.h"
#include "app/person_testing.h"
#include "app/test_menu.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/recordlist.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/model.h"
#include "platform/xbase/writekinds.h"
#include "platform/xbase/workarea.h"
#include "shell/application.h"
#include "shell/dataservices.h"

// The program's application object: what a screen's handler raises is told
// to the user as the program tells it, not thrown through the event loop.
QApplication* makeTestApplication(int& argc, char** argv) { return new shell::Application(argc, argv); }

namespace {

using namespace app::person_testing;

// Faults the sweep finds that are being mended elsewhere: told, not failed.
// (form, the kind of entry as the fault names it, or its start)
const QList<std::pair<QString, QString>> kKnown{
    // The delete dialog left by "종  료" runs the record list's set-up again
    // and gives the list the focus, by design: the next keys go to the list,
    // not to the box the person was in.
    // (on whichever form the rounds run: no form named)
    {QString(), QStringLiteral("after a dialog")},
};

bool known(const QString& form, const QString& kind) {
  for (const auto& [f, k] : kKnown)
    if ((f.isEmpty() || f == form) && kind.startsWith(k)) return true;
  return false;
}

// ---- the other workstation ----

// A deletion by another process: KVQC_PEER_WRITE = file \n record \n *.
TEST(PersonSweepPeer, Write) {
  const QString order = qEnvironmentVariable("KVQC_PEER_WRITE");
  if (order.isEmpty()) GTEST_SKIP() << "the other workstation's deletion, started by the person sweep";
  const QStringList p = order.split(u'\n');
  ASSERT_EQ(p.size() >= 3, true);
  auto t = xb::DbfTable::open(p[0], xb::OpenMode::Shared);
  // Copies of rows appended first (row:document number;...), as another
  // workstation's 입력 appends.
  for (const QString& a : p.size() > 3 ? p[3].split(u';', Qt::SkipEmptyParts) : QStringList{}) {
    const qsizetype colon = a.indexOf(u':');
    xb::Row row = t->read(a.left(colon).toInt());
    if (const int docuno = t->fieldIndex(QStringLiteral("docuno")); docuno >= 0) row.values[docuno] = a.mid(colon + 1);
    row.deleted = false;
    t->append(row);
  }
  for (const QString& r : p[1].split(u',', Qt::SkipEmptyParts)) {
    const int recno = r.toInt();
    ASSERT_TRUE(t->lockRecord(recno));
    xb::Row row = t->read(recno);
    row.deleted = true;
    t->write(recno, row);
    t->unlockRecord(recno);
  }
  t->flush();
}

// ---- the kinds of entry ----

// One way a value reaches a field of the document: what it shows, what the
// person enters in a round, the steps that enter it.
struct Kind {
  QString name;  // "number Text3": the kind, and the widget
  QPointer<QWidget> widget;
  Place at;
  xb::Field field;
  virtual ~Kind() = default;
  // The round's value, entered over what the screen shows now.
  virtual QVariant mine(int round) = 0;
  virtual QVariant shown() = 0;
  virtual QList<Step> steps(int round, const QVariant& mine) = 0;
  // The steps after the answers (the box left after a day was picked).
  virtual QList<Step> after() { return {}; }
  // A value of the other's, unlike any shown or entered.
  virtual QVariant theirs(int round) = 0;
  // The steps that make the entry: a question before them cut into it.
  virtual int entrySteps(int round) = 0;
  // Two states only (a tick): the other cannot change it to a third.
  virtual bool twoStates() const { return false; }
  // The person presses into the widget before the steps.
  virtual bool pressFirst() const { return true; }
  bool alive() const { return widget && widget->isVisible() && widget->isEnabled(); }
};

QVariant numberOf(const xb::Field& f, const QString& s) { return plain(f, s.toDouble()); }

// Mine and theirs by turns, three places where the box takes them.
QString numberText(bool big, int i) {
  static const char* b[] = {"345", "789", "456", "234", "567", "890", "678", "123", "901", "432", "543", "987"};
  static const char* s[] = {"45", "89", "56", "24", "67", "91", "78", "12", "35", "43", "54", "98"};
  return QString::fromLatin1((big ? b : s)[i % 12]);
}

struct NumberKind : Kind {
  bool big = true;
  QString values(int i) const { return numberText(big, i); }
  QVariant mine(int round) override { return numberOf(field, values(2 * round)); }
  QVariant theirs(int round) override { return numberOf(field, values(2 * round + 1)); }
  QVariant shown() override { return numberOf(field, static_cast<QLineEdit*>(widget.data())->text()); }
  QList<Step> steps(int, const QVariant& v) override { return typing(QString::number(v.toDouble())); }
  int entrySteps(int) override { return -1; }
};

struct TextKind : Kind {
  QVariant mine(int round) override { return QStringLiteral("Q%1").arg(QChar(u'A' + round % 26)); }
  QVariant theirs(int round) override { return QStringLiteral("W%1").arg(QChar(u'Z' - round % 26)); }
  QVariant shown() override { return static_cast<QLineEdit*>(widget.data())->text().trimmed(); }
  QList<Step> steps(int, const QVariant& v) override { return typing(v.toString()); }
  int entrySteps(int) override { return -1; }
};

// The day picked in the calendar: even rounds by the box's button and a click
// on the day a week on (or back); odd rounds by F4, the right arrow and Return.
struct CalendarKind : Kind {
  frame::DateBox* box() const { return static_cast<frame::DateBox*>(widget.data()); }
  QDate from() const { return box()->value().isValid() ? box()->value() : QDate::currentDate(); }
  QVariant mine(int round) override {
    if (round % 2) return from().addDays(1);
    return from().addDays(from().day() <= 21 ? 7 : -7);
  }
  QVariant theirs(int round) override { return QDate(2031, 1 + round % 12, 3 + round); }
  QVariant shown() override { return box()->value(); }
  QList<Step> steps(int round, const QVariant& v) override {
    if (round % 2) return {keyStep(Qt::Key_F4), keyStep(Qt::Key_Right), keyStep(Qt::Key_Return)};
    const int weeks = v.toDate() > from() ? 1 : -1;
    QPointer<frame::DateBox> b(box());
    auto button = [b]() -> QWidget* { return b ? b->findChild<QWidget*>(QStringLiteral("calendarButton")) : nullptr; };
    auto view = [b]() -> QWidget* {
      auto* v = b ? b->calendarWidget()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview")) : nullptr;
      return v && v->isVisible() ? v->viewport() : nullptr;
    };
    return {clickStep(button, [](QWidget* w) { return w->rect().center(); }),
            clickStep(view, [weeks](QWidget* vp) {
              auto* v = static_cast<QTableView*>(vp->parentWidget());
              const QModelIndex cur = v->currentIndex();
              return v->visualRect(v->model()->index(cur.row() + weeks, cur.column())).center();
            })};
  }
  QList<Step> after() override { return {keyStep(Qt::Key_Tab)}; }
  int entrySteps(int round) override { return round % 2 ? 3 : 2; }
};

// A cell of a grid over a number field: a click on it, the keys, Return.
struct GridKind : Kind {
  QPointer<QAbstractItemView> view;
  int row = 0, column = 0;
  bool doubleClick = false;
  QModelIndex index() const { return view ? view->model()->index(row, column) : QModelIndex(); }
  QVariant mine(int round) override { return numberOf(field, numberText(false, 2 * round)); }
  QVariant theirs(int round) override { return numberOf(field, numberText(false, 2 * round + 1)); }
  QVariant shown() override { return plain(field, index().data(Qt::EditRole).toDouble()); }
  QList<Step> steps(int, const QVariant& v) override {
    QPointer<QAbstractItemView> g(view);
    const int r = row, c = column;
    auto vp = [g]() -> QWidget* { return g ? g->viewport() : nullptr; };
    auto at = [g, r, c](QWidget*) { return g->visualRect(g->model()->index(r, c)).center(); };
    QList<Step> s{clickStep(vp, at)};
    if (doubleClick) s << clickStep(vp, at, true);
    s << typing(QString::number(v.toDouble()), Qt::Key_Return);
    return s;
  }
  int entrySteps(int) override { return -1; }
  bool pressFirst() const override { return false; }
};

// A tick box or a button of an option group: a click, between two states.
struct ClickKind : Kind {
  QVariant off, on;  // the field before and after the first click
  QPointer<QAbstractButton> back;  // the option that gives `off` again (the tick itself)
  bool toOn = true;
  // The other state than the file's; none where another entry has changed
  // the field since (the click fills a box the rounds typed into).
  QVariant mine(int) override {
    const QVariant now = onDisk(at.file, at.recno, at.field);
    if (!same(now, on) && !same(now, off)) return {};
    toOn = !same(now, on);
    return toOn ? on : off;
  }
  QVariant theirs(int) override { return toOn ? off : on; }
  QVariant shown() override { return toOn ? off : on; }
  QList<Step> steps(int, const QVariant&) override {
    QPointer<QWidget> w(toOn ? widget.data() : back.data());
    return {clickStep([w]() -> QWidget* { return w; }, [](QWidget* b) { return b->rect().center(); })};
  }
  int entrySteps(int) override { return 1; }
  bool twoStates() const override { return true; }
  bool pressFirst() const override { return false; }
};

// ---- one form ----

bool inButtonBar(QWidget* w) {
  for (QWidget* p = w; p; p = p->parentWidget())
    if (qobject_cast<frame::ButtonBar*>(p)) return true;
  return false;
}

struct Findings {
  QStringList faults, knownFaults;
  QSet<QString> faultyForms;
  QStringList swept;
  int forms = 0, kinds = 0;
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

enum class Other { Nobody, Yes, No, HeldOpen };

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
    QObject::connect(&closer, &QTimer::timeout, [this, &clock] { closeStray(clock); });
    closer.start();
    if (!newDocument()) return;
    xb::WorkArea* table = f_->tableOrNull();
    // The other workstation writes table files (a view of a server is another's).
    if (!table || !table->store().name().endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive) ||
        !QFileInfo::exists(table->store().name()))
      return;
    form_ = f_->formName();
    folder_ = QFileInfo(table->store().name()).absolutePath();
    const int recno = table->recno();
    findKinds();
    settle();
    if (!f_ || f_->table().eof() || f_->table().recno() != recno) {
      std::printf("%s: the probes moved the form off its document; not swept\n", qPrintable(form_));
      return;
    }
    if (kinds_.empty()) return;
    ++out_.forms;
    QStringList names;
    for (const auto& k : kinds_) names << k->name;
    out_.swept << form_ + QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QLatin1Char(')');
    std::printf("trying %s (%s): %s\n", qPrintable(form_), qPrintable(where_), qPrintable(names.join(QStringLiteral(", "))));
    std::fflush(stdout);

    Kind* typed = nullptr;  // the first box typed into: A of the untouched field
    for (const auto& k : kinds_) {
      if (!f_) return;
      ++out_.kinds;
      if (k->twoStates()) {
        round(*k, 0, Other::Nobody);
        continue;
      }
      const bool box = k->name.startsWith(QLatin1String("number")) || k->name.startsWith(QLatin1String("text"));
      round(*k, 0, Other::Nobody);
      round(*k, 1, Other::Yes);
      if (box && !typed) afterMessage(*k);
      round(*k, 2, Other::No);
      if (box) round(*k, 3, Other::HeldOpen);
      if (box && !typed) typed = k.get();
    }
    // The field the other changed and this one passed through: another of
    // the row's fields by the box typed into, the box's own by a click.
    if (typed) {
      for (const auto& b : kinds_)
        if (b.get() != typed && !b->twoStates() && b->at.file == typed->at.file && b->at.recno == typed->at.recno) {
          untouched(*typed, *b);
          break;
        }
      for (const auto& k : kinds_)
        if (k->twoStates()) untouched(*k, *typed);
    }
    if (typed) deleted(*typed);
    messageRounds();
  }

 private:
  void closeStray(const QElapsedTimer& clock) {
    QWidget* w = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      if (box->property("sweepAnswered").toBool()) return;
      // A message nobody's keys or press brought: told, and answered so
      // that the sweep goes on.
      if (!early_ && handsAtWork == 0) {
        if (!box->property("sweepUpSince").isValid()) box->setProperty("sweepUpSince", clock.elapsed());
        if (clock.elapsed() - box->property("sweepUpSince").toLongLong() < 2000) return;
        fault(QStringLiteral("form"), QStringLiteral("\"%1\" came up between the steps").arg(box->text().left(60)));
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
    // Closed from a fresh event, so that what closing it opens does not run
    // inside this timer's own slot, where the timer cannot fire again.
    if (w && w != f_ && !handsAtDialog)
      if (auto* d = qobject_cast<QDialog*>(w))
        QTimer::singleShot(0, d, [d = QPointer<QDialog>(d)] {
          if (d) d->reject();
        });
  }

  // A press in the middle of the widget, its window activated as the press
  // of a person's hand leaves it; what comes up at it is answered first, and
  // the person presses again. `again` false: one press only.
  QList<Seen> clickIn(QWidget* w, bool again = true) {
    early_ = true;
    earlySeen_.clear();
    QPointer<QWidget> p(w);
    for (int round = 0; round < (again ? 3 : 1) && p; ++round) {
      const qsizetype before = earlySeen_.size();
      activate(p);
      clickAt(p, p->rect().center());
      QTest::qWait(kStepPause + 150);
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
    {
      xb::StepWrites step;  // the form's own recalculation, as its leave runs it
      f_->화면계산표시();
    }
    QApplication::processEvents();
    return !wa->eof() && wa->recno() > 0 && !wa->modified();
  }

  // ---- finding the kinds the form has ----

  bool onTable(QWidget* b, const frame::Binding& bind, xb::FieldType want1, xb::FieldType want2, Place& at, xb::Field& fd) {
    xb::WorkArea* table = f_->tableOrNull();
    if (!b->isVisibleTo(f_) || !b->isEnabled() || !bind.bound()) return false;
    xb::WorkArea* wa = bind.area();
    if (wa != table || wa->eof() || !wa->fieldPos(bind.field)) return false;
    if (bind.field.compare(QStringLiteral("docuno"), Qt::CaseInsensitive) == 0) return false;
    fd = wa->field(wa->fieldPos(bind.field));
    if (fd.type != want1 && fd.type != want2) return false;
    at = Place{wa->store().name(), wa->recno(), fd.name};
    return true;
  }

  // Typed quietly and left: kept as typed, and a press on it does not
  // write it again (a grade's nominal mass drawn again is the form's step).
  bool keepsTyped(frame::InputBox* b, const QString& probe, const QVariant& want) {
    xb::WorkArea* wa = b->binding().area();
    ui::ScriptedAnswers quiet;
    QApplication::setActiveWindow(f_);
    b->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != b) return false;
    b->selectAll();
    QTest::keyClicks(b, probe);
    f_->focusRecordList();
    QApplication::processEvents();
    if (!f_ || wa->eof() || wa->modified()) return false;
    const xb::Field fd = wa->field(wa->fieldPos(b->binding().field));
    if (!same(plain(fd, wa->get(b->binding().field)), want)) return false;
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    QApplication::processEvents();
    if (!f_) return false;
    const bool kept = !wa->eof() && same(plain(fd, wa->get(b->binding().field)), want);
    b->dropEdit();
    f_->focusRecordList();
    QApplication::processEvents();
    return f_ && kept;
  }

  void findKinds() {
    QPointer<frame::BaseForm> f(f_);
    bool number = false, text = false;
    for (frame::InputBox* b : f_->findChildren<frame::InputBox*>()) {
      if (!f || (number && text)) break;
      if (b->isReadOnly()) continue;
      Place at;
      xb::Field fd;
      if (!number && b->numberBox() && onTable(b, b->binding(), xb::FieldType::Numeric, xb::FieldType::Float, at, fd) &&
          b->check(QStringLiteral("23")) == frame::Refusal::None && keepsTyped(b, QStringLiteral("23"), 23.0)) {
        auto k = std::make_unique<NumberKind>();
        k->big = b->check(QStringLiteral("345")) == frame::Refusal::None;
        add(std::move(k), QStringLiteral("number"), b, at, fd);
        number = true;
      } else if (!text && !b->numberBox() &&
                 onTable(b, b->binding(), xb::FieldType::Character, xb::FieldType::Character, at, fd) && fd.width >= 2 &&
                 keepsTyped(b, QStringLiteral("QZ"), QStringLiteral("QZ"))) {
        add(std::make_unique<TextKind>(), QStringLiteral("text"), b, at, fd);
        text = true;
      }
    }
    for (frame::DateBox* d : f ? f_->findChildren<frame::DateBox*>() : QList<frame::DateBox*>{}) {
      Place at;
      xb::Field fd;
      if (!f || d->isReadOnly() || !onTable(d, d->binding(), xb::FieldType::Date, xb::FieldType::Date, at, fd)) continue;
      // A day picked and the box left: kept (a date the form computes at the leave is no entry).
      const QDate probe(2030, 6, 14);
      {
        ui::ScriptedAnswers quiet;
        QApplication::setActiveWindow(f_);
        d->setFocus(Qt::TabFocusReason);
        d->pick(probe);
        if (f) f_->focusRecordList();
        QApplication::processEvents();
      }
      if (!f || !same(onDisk(at.file, at.recno, at.field), probe)) continue;
      add(std::make_unique<CalendarKind>(), QStringLiteral("calendar"), d, at, fd);
      break;
    }
    if (f) findGrid();
    if (f) findClick<QCheckBox>(QStringLiteral("tick"));
    if (f) findClick<QRadioButton>(QStringLiteral("option"));
  }

  void add(std::unique_ptr<Kind> k, const QString& kind, QWidget* w, const Place& at, const xb::Field& fd) {
    k->name = kind + QLatin1Char(' ') + w->objectName();
    k->widget = w;
    k->at = at;
    k->field = fd;
    kinds_.push_back(std::move(k));
  }

  // The form's row written out as the form commits it, so that a probe's
  // reading of the folder sees what its own click wrote, not what an earlier
  // quiet probe left in the buffer.
  void settle() {
    if (!f_) return;
    ui::ScriptedAnswers quiet;
    {
      xb::StepWrites step;  // the form's own recalculation, as its leave runs it
      f_->화면계산표시();
    }
    QApplication::processEvents();
  }

  // What the steps wrote, found by reading the folder before and after.
  QList<Place> probe(const QList<Step>& steps) {
    settle();
    const Files before = folderFiles(folder_);
    Hands h(steps, true);
    h.run();
    return written(before, folderFiles(folder_));
  }

  void findGrid() {
    for (QAbstractItemView* view : f_->findChildren<QAbstractItemView*>()) {
      if (!view->isVisibleTo(f_) || !view->isEnabled() || !view->model() || view->model()->rowCount() == 0) continue;
      if (view->editTriggers() == QAbstractItemView::NoEditTriggers) continue;
      QAbstractItemModel* model = view->model();
      // A list of the form's own documents moves the form, it enters nothing.
      if (auto* t = qobject_cast<xb::TableModel*>(model); t && t->area() == f_->tableOrNull()) continue;
      for (int c = 0; c < model->columnCount(); ++c) {
        const QModelIndex i = model->index(0, c);
        if (!(model->flags(i) & Qt::ItemIsEditable)) continue;
        if (auto* t = qobject_cast<QTableView*>(view); t && t->isColumnHidden(c)) continue;
        bool ok = false;
        i.data(Qt::EditRole).toString().trimmed().toDouble(&ok);
        if (!ok && !i.data(Qt::EditRole).toString().trimmed().isEmpty()) continue;
        view->scrollTo(i);
        if (view->visualRect(i).isEmpty()) continue;
        auto k = std::make_unique<GridKind>();
        k->view = view;
        k->column = c;
        QPointer<QAbstractItemView> v(view);
        for (const bool dbl : {false, true}) {
          k->doubleClick = dbl;
          const QList<Place> w = probe(k->steps(0, 23.0));
          if (!f_ || !v) return;
          for (const Place& p : w)
            if (same(onDisk(p.file, p.recno, p.field), 23.0)) {
              auto t = xb::DbfTable::open(p.file);
              const xb::Field fd = t->fields()[t->fieldIndex(p.field)];
              add(std::move(k), QStringLiteral("grid"), view, p, fd);
              kinds_.back()->name += QStringLiteral(" column %1").arg(c + 1);
              return;
            }
          // A press that wrote something else is no cell of a number field.
          if (!w.isEmpty()) break;
        }
        break;  // the first number column of the first grid only
      }
    }
  }

  template <class Button>
  void findClick(const QString& kind) {
    for (Button* b : f_->findChildren<Button*>()) {
      if (!b->isVisibleTo(f_) || !b->isEnabled() || inButtonBar(b)) continue;
      QPointer<QAbstractButton> back;
      if constexpr (std::is_same_v<Button, QRadioButton>) {
        if (b->isChecked()) continue;
        // The option checked now gives the field back.
        const QList<QAbstractButton*> group =
            b->group() ? b->group()->buttons() : b->parentWidget()->template findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
        for (QAbstractButton* o : group)
          if (o != b && o->isChecked() && qobject_cast<QRadioButton*>(o)) back = o;
        if (!back) continue;
      } else {
        back = b;
      }
      settle();
      if (!f_) return;
      const int recno = f_->table().recno();
      const Files before = folderFiles(folder_);
      const bool wasChecked = b->isChecked();
      QPointer<Button> p(b);
      {
        Hands h({clickStep([p]() -> QWidget* { return p; }, [](QWidget* w) { return w->rect().center(); })}, true);
        h.run();
      }
      if (!f_ || !p) return;
      // A tick that clears itself is a button that fills the boxes (a load of
      // test data), no entry of its own.
      if (p->isChecked() == wasChecked) continue;
      const Files after = folderFiles(folder_);
      QList<Place> w;
      // A field of the document shown; a click that makes or moves a document is no tick of it.
      for (const Place& at : written(before, after))
        if (at.file == f_->table().store().name() && at.recno == recno &&
            at.field.compare(QStringLiteral("docuno"), Qt::CaseInsensitive) != 0)
          w << at;
      if (f_->table().recno() != recno) return;
      // A click that fills another entry's field (a date copied) is that entry's.
      for (const auto& k : kinds_)
        w.removeIf([&k](const Place& at) { return at.file == k->at.file && at.field == k->at.field; });
      // A choice of the screen only, or a click that fills several boxes (a
      // load of another document's values): no tick of a field of its own.
      if (w.size() != 1) continue;
      const Place at = w.first();
      auto t = xb::DbfTable::open(at.file);
      const xb::Field fd = t->fields()[t->fieldIndex(at.field)];
      // The field as it was before the click, from the bytes then.
      QTemporaryDir tmp;
      const QString copy = tmp.filePath(QStringLiteral("before.dbf"));
      QFile out(copy);
      if (!out.open(QIODevice::WriteOnly)) continue;
      out.write(before.at(at.file));
      out.close();
      auto k = std::make_unique<ClickKind>();
      k->off = onDisk(copy, at.recno, at.field);
      k->on = onDisk(at.file, at.recno, at.field);
      // A tick whose second click does not give its field back is an action
      // (an import run again), no state of the field: no tick of it.
      if (qobject_cast<QCheckBox*>(b)) {
        {
          Hands again({clickStep([p]() -> QWidget* { return p; }, [](QWidget* w) { return w->rect().center(); })}, true);
          again.run();
        }
        if (!f_ || !p) return;
        if (!same(onDisk(at.file, at.recno, at.field), k->off)) {
          std::printf("  skipped %s %s: an action, no state (a second click leaves %s at %s)\n", qPrintable(kind),
                      qPrintable(b->objectName()), qPrintable(at.field), qPrintable(said(onDisk(at.file, at.recno, at.field))));
          continue;
        }
      }
      k->back = back;
      add(std::move(k), kind, b, at, fd);
      return;
    }
  }

  // ---- the rounds ----

  void fault(const QString& kind, const QString& what) {
    const QString line = QStringLiteral("%1 [%2] (%3): %4").arg(form_, kind, where_, what);
    std::printf("  fault %s [%s]: %s\n", qPrintable(form_), qPrintable(kind), qPrintable(what));
    std::fflush(stdout);
    if (known(form_, kind)) {
      out_.knownFaults << line;
      return;
    }
    out_.faults << line;
    out_.faultyForms.insert(form_);
  }

  void expectFile(const Place& at, const QVariant& want, const QString& kind, const QString& when) {
    const QVariant got = onDisk(at.file, at.recno, at.field);
    if (!same(got, want))
      fault(kind, QStringLiteral("%1: the file holds %2 in %3, not %4").arg(when, said(got), at.field, said(want)));
  }

  // One entry of a kind: `other` says what the other workstation does first.
  void round(Kind& k, int n, Other other) {
    if (!f_ || !k.alive()) return;
    QVariant theirs, again;
    if (other != Other::Nobody) {
      theirs = k.theirs(n);
      if (!otherWrites(k.at.file, k.at.recno, k.at.field, theirs))
        fault(k.name, QStringLiteral("the other could not lock the record (this one holds it)"));
    }
    if (k.pressFirst()) {
      for (const Seen& s : clickIn(k.widget))
        if (s.title == kAsk) fault(k.name, QStringLiteral("asked before a key: \"%1\"").arg(s.text.left(60)));
      if (!f_ || !k.alive()) return;
    } else {
      activate(f_);
    }
    // The screen may show the other's value by now: then nothing is to be asked.
    bool showsTheirs = other != Other::Nobody && same(k.shown(), theirs);
    const QVariant mine = k.mine(n);
    if (!mine.isValid()) return;
    QList<Step> steps = k.steps(n, mine);
    int entry = k.entrySteps(n) < 0 ? int(steps.size()) : k.entrySteps(n);
    // Or once the first step has brought the person to the keys (a Tab whose
    // leave of the box before drew the row again).
    if (other != Other::Nobody && !steps.isEmpty()) {
      steps.insert(1, [&] { showsTheirs = showsTheirs || same(k.shown(), theirs); });
      if (entry >= 1) ++entry;
    }
    const QString how = other == Other::Nobody ? QStringLiteral("nobody else")
                        : other == Other::No   ? QStringLiteral("the other changed it, 아니오")
                        : other == Other::Yes  ? QStringLiteral("the other changed it, 예")
                                               : QStringLiteral("stored again while asked, 예 twice");
    std::printf("  %s: %s\n", qPrintable(k.name), qPrintable(how));
    std::fflush(stdout);
    Place at = k.at;
    Hands h(steps, other != Other::No, [&](int nth, const QString&) {
      if (other == Other::HeldOpen && nth == 1) {
        again = k.theirs(n + 1);
        otherWrites(at.file, at.recno, at.field, again);
      }
    });
    h.run();
    int questions = 0;
    QStringList asked;
    for (const Seen& s : h.seen()) {
      if (s.title != kAsk) continue;
      if (!s.text.contains(QStringLiteral("바꾸었습니다"))) {
        fault(k.name, QStringLiteral("%1: told \"%2\"").arg(how, s.text.left(60)));
        continue;
      }
      ++questions;
      asked << s.text;
      if (s.stepsBefore < entry)
        fault(k.name, QStringLiteral("%1: the question came after %2 of %3 steps").arg(how).arg(s.stepsBefore).arg(entry));
    }
    const int want = other == Other::Nobody || showsTheirs ? 0 : other == Other::HeldOpen ? 2 : 1;
    if (questions != want)
      fault(k.name, QStringLiteral("%1: %2 questions, not %3 (%4)").arg(how).arg(questions).arg(want).arg(asked.join(QStringLiteral(" | ")).left(200)));
    else if (other == Other::HeldOpen && want > 0 && !asked.last().contains(said(again)))
      fault(k.name, QStringLiteral("%1: asked again without the new value %2: \"%3\"").arg(how, said(again), asked.last().left(80)));
    if (keysLost) {
      fault(k.name, QStringLiteral("%1: %2 keys went to no window (the form was not active)").arg(how).arg(keysLost));
      keysLost = 0;
    }
    expectFile(at, other == Other::No && !showsTheirs ? theirs : mine, k.name, how);
    if (!k.after().isEmpty() && f_) {
      Hands leave(k.after(), true);
      leave.run();
      if (leave.questions()) fault(k.name, QStringLiteral("%1: asked again when the box was left").arg(how));
      expectFile(at, other == Other::No && !showsTheirs ? theirs : mine, k.name, how + QStringLiteral(", left"));
    }
    freshResults(k.name);
  }

  // A message box answered, then the next box typed into and left by Tab,
  // with the window as the message box left it.
  void afterMessage(Kind& answered) {
    if (!f_) return;
    if (QApplication::activeWindow() != f_->window())
      fault(QStringLiteral("after a message"), QStringLiteral("the form's window is not active once the question is answered (%1 is)")
                                                    .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                                                      : QStringLiteral("none")));
    auto* next = qobject_cast<frame::InputBox*>(QApplication::focusWidget());
    QList<Step> steps;
    Place at;
    QVariant want;
    xb::Field fd;
    if (next && !next->isReadOnly() && next->window() == f_ && next->binding().bound() && next->numberBox() &&
        onTable(next, next->binding(), xb::FieldType::Numeric, xb::FieldType::Float, at, fd) &&
        next->check(QStringLiteral("34")) == frame::Refusal::None) {
      want = plain(fd, 34.0);
      steps = typing(QStringLiteral("34"));
    } else if (next && !next->isReadOnly() && next->window() == f_ && next->binding().bound() && !next->numberBox() &&
               onTable(next, next->binding(), xb::FieldType::Character, xb::FieldType::Character, at, fd) && fd.width >= 2) {
      want = QStringLiteral("QM");
      steps = typing(QStringLiteral("QM"));
    } else {
      // The focus went to no box the person can type into: the person presses
      // into the box just answered (the window left as it is), reads and
      // answers what the press brings up (a form's own word on its document)
      // and presses again, and types.
      at = answered.at;
      want = answered.mine(6);
      early_ = true;
      earlySeen_.clear();
      QPointer<QWidget> w(answered.widget);
      for (int press = 0; press < 3 && w; ++press) {
        const qsizetype before = earlySeen_.size();
        clickAt(w, w->rect().center());
        QTest::qWait(kStepPause + 150);
        if (earlySeen_.size() == before) break;
      }
      early_ = false;
      for (const Seen& s : earlySeen_)
        if (s.title == kAsk) fault(QStringLiteral("after a message"), QStringLiteral("asked at the press: \"%1\"").arg(s.text.left(60)));
      if (!f_ || !w) return;
      steps << answered.steps(6, want);
    }
    std::printf("  after a message: %s\n", next ? qPrintable(next->objectName()) : "no box");
    Hands h(steps, true);
    h.run();
    if (keysLost) {
      fault(QStringLiteral("after a message"), QStringLiteral("%1 keys went to no window: the form was not active").arg(keysLost));
      keysLost = 0;
    }
    if (h.questions()) fault(QStringLiteral("after a message"), QStringLiteral("asked though nobody else changed it"));
    const QVariant got = onDisk(at.file, at.recno, at.field);
    if (!same(got, want))
      fault(QStringLiteral("after a message"),
            QStringLiteral("typed %1 into %2 and Tab: the file holds %3").arg(said(want), at.field, said(got)));
  }

  // The other stores a value in b's field; this one enters a's and passes
  // through b's box; 아니오 to whatever is asked: b keeps the other's value.
  void untouched(Kind& a, Kind& b) {
    if (!f_ || !a.alive() || !b.alive()) return;
    const QString kind = QStringLiteral("untouched %1 by %2").arg(b.name, a.name);
    std::printf("  %s\n", qPrintable(kind));
    // A box that a click fills as the screen's own command (a nominal value
    // set at the press) is passed through by Tab alone; the click, with
    // nobody else at work, shows which.
    bool clickFills = false;
    if (b.pressFirst()) {
      const QVariant was = onDisk(b.at.file, b.at.recno, b.at.field);
      clickIn(b.widget);
      {
        Hands h({keyStep(Qt::Key_Tab)}, true);
        h.run();
      }
      if (!f_ || !a.alive() || !b.alive()) return;
      clickFills = !same(onDisk(b.at.file, b.at.recno, b.at.field), was);
      if (clickFills)
        std::printf("  %s: a click into it fills it as the screen's own command; passed by Tab\n", qPrintable(b.name));
    }
    const QVariant theirs = b.theirs(8);
    otherWrites(b.at.file, b.at.recno, b.at.field, theirs);
    if (a.pressFirst()) {
      clickIn(a.widget);
    } else {
      activate(f_);
    }
    if (!f_ || !a.alive()) return;
    const QVariant mine = a.mine(7);
    if (!mine.isValid()) return;
    {
      Hands h(a.steps(7, mine), false);
      h.run();
    }
    if (f_ && b.alive() && b.pressFirst() && !clickFills) {
      clickIn(b.widget);
      Hands h({keyStep(Qt::Key_Tab)}, false);
      h.run();
    }
    keysLost = 0;
    expectFile(b.at, theirs, kind, QStringLiteral("answered 아니오"));
  }

  // The results shown equal those computed again from the row.
  void freshResults(const QString& kind) {
    if (!f_) return;
    const QMap<QString, QString> shown = results(f_);
    {
      ui::ScriptedAnswers quiet;
      {
        xb::StepWrites step;  // the form's own recalculation, as its leave runs it
        f_->화면계산표시();
      }
      f_->refreshForm();
      QApplication::processEvents();
    }
    if (!f_) return;
    const QMap<QString, QString> again = results(f_);
    for (auto it = again.begin(); it != again.end(); ++it)
      if (shown.value(it.key()) != it.value())
        fault(kind, QStringLiteral("%1 shows \"%2\", computed again \"%3\"").arg(it.key(), shown.value(it.key()), it.value()));
  }

  // The other deletes the document shown: told once, nothing typed reaches
  // the file, the form shows a live document, and the next edit there is stored.
  void deleted(Kind& k) {
    const QString kind = QStringLiteral("deleted elsewhere");
    if (!f_ || !k.alive() || !newDocument()) return;
    auto* box = qobject_cast<frame::InputBox*>(k.widget.data());
    if (!box || !box->binding().area() || box->binding().area()->recno() != f_->table().recno()) return;
    std::printf("  %s\n", qPrintable(kind));
    const QString file = k.at.file;
    const int doomed = f_->table().recno();
    if (!otherDeletes(file, doomed)) return;
    const QByteArray before = fileRows(file);
    QList<Seen> told = clickIn(box, false);
    {
      Hands h(typing(QStringLiteral("89")), true);
      h.run();
      told << h.seen();
    }
    int deletions = 0;
    for (const Seen& s : told)
      if (s.text == shell::deletedDocumentText()) ++deletions;
    if (deletions != 1) fault(kind, QStringLiteral("told %1 times").arg(deletions));
    // Showing the live document recalculates it and commits, as any showing
    // does: what that writes is the form's. The keys' digits are nowhere,
    // and the deleted row is as the other left it.
    const QByteArray mid = fileRows(file);
    {
      const auto t = xb::DbfTable::open(file);
      int width = 1;
      for (const xb::Field& fd : t->fields()) width += fd.width;
      for (qsizetype row = 0; width > 1 && row * width < mid.size(); ++row) {
        const QByteArray now = mid.mid(row * width, width), was = before.mid(row * width, width);
        if (now == was) continue;
        if (row + 1 == doomed) {
          fault(kind, QStringLiteral("the keys changed the deleted row %1").arg(doomed));
          continue;
        }
        int off = 1;
        for (const xb::Field& fd : t->fields()) {
          const QByteArray a = now.mid(off, fd.width), b = was.mid(off, fd.width);
          if (a != b && a.contains("89"))
            fault(kind, QStringLiteral("the keys reached row %1, %2 (\"%3\")").arg(row + 1).arg(fd.name, QString::fromLatin1(a.trimmed())));
          off += fd.width;
        }
      }
    }
    // More keys, as a person goes on typing: an entry of the live document
    // shown now, in its first box, which the form gave the focus; they
    // change nothing else.
    int liveRow = 0, firstAt = -1, firstWidth = 0;
    if (f_ && !f_->table().eof()) {
      QWidget* first = f_->firstBox();
      if (first && QApplication::focusWidget() != first)
        fault(kind, QStringLiteral("after the deletion the focus is not in the first box %1").arg(first->objectName()));
      QString field;
      if (auto* i = qobject_cast<frame::InputBox*>(first)) field = i->binding().field;
      else if (auto* d = qobject_cast<frame::DateBox*>(first)) field = d->binding().field;
      liveRow = f_->table().recno();
      int off = 1;
      const auto t = xb::DbfTable::open(file);
      for (const xb::Field& fd : t->fields()) {
        if (!field.isEmpty() && fd.name.compare(field, Qt::CaseInsensitive) == 0) {
          firstAt = off;
          firstWidth = fd.width;
          break;
        }
        off += fd.width;
      }
    }
    {
      Hands more(typing(QStringLiteral("76")), true);
      more.run();
      for (const Seen& s : more.seen())
        if (s.title == kAsk || s.text == shell::deletedDocumentText())
          fault(kind, QStringLiteral("keys after the deletion brought \"%1\"").arg(s.text.left(60)));
    }
    keysLost = 0;
    // The first box's field of the live row is where those keys go.
    auto unlessFirstBox = [&](QByteArray rows) {
      if (liveRow <= 0 || firstAt < 0 || liveRow == doomed) return rows;
      int width = 1;
      const auto t = xb::DbfTable::open(file);
      for (const xb::Field& fd : t->fields()) width += fd.width;
      const qsizetype at = qsizetype(liveRow - 1) * width + firstAt;
      if (at + firstWidth <= rows.size()) rows.replace(at, firstWidth, QByteArray(firstWidth, ' '));
      return rows;
    };
    if (const QByteArray after = unlessFirstBox(fileRows(file)), was = unlessFirstBox(mid); after != was) {
      qsizetype at = 0;
      while (at < was.size() && at < after.size() && was[at] == after[at]) ++at;
      auto t = xb::DbfTable::open(file);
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
      QStringList t2;
      for (const Seen& s : told) t2 << s.text.left(40);
      fault(kind, QStringLiteral("the keys changed the file (%1; told: %2)").arg(where, t2.join(QStringLiteral(" | "))));
    }
    if (!f_) return;
    xb::WorkArea& wa = f_->table();
    if (!wa.eof() && wa.recno() == doomed) {
      fault(kind, QStringLiteral("the deleted document is still shown"));
      return;
    }
    if (wa.eof()) {
      // The document of the rounds before is there still.
      fault(kind, QStringLiteral("the form shows no document, though %1 is live").arg(k.at.recno));
      return;
    }
    // The next edit, on the document the form shows now.
    if (!box || !box->binding().area() || box->binding().area()->eof()) return;
    const Place live{file, box->binding().area()->recno(), k.at.field};
    if (live.recno == doomed) return;
    clickIn(box);
    const QVariant mine = k.mine(9);
    {
      Hands h(k.steps(9, mine), true);
      h.run();
      if (h.questions()) fault(kind, QStringLiteral("the next edit was asked about though nobody else changed it"));
    }
    keysLost = 0;
    const QVariant got = onDisk(live.file, live.recno, live.field);
    if (!same(got, mine))
      fault(kind, QStringLiteral("the next edit on the live document %1: the file holds %2, not %3").arg(live.recno).arg(said(got), said(mine)));
  }

  // The rounds after each kind of message, from a box of each kind this
  // form is the first of the menu to have.
  void messageRounds() {
    if (!f_ || f_->table().eof()) return;
    QList<Target> targets;
    xb::WorkArea* table = f_->tableOrNull();
    for (frame::DateBox* d : f_->findChildren<frame::DateBox*>()) {
      const frame::Binding& b = d->binding();
      if (d->isVisibleTo(f_) && d->isEnabled() && !d->isReadOnly() && b.bound() && b.area() == table && table->fieldPos(b.field)) {
        targets << Target{QStringLiteral("date box"), d};
        break;
      }
    }
    for (frame::InputBox* i : f_->findChildren<frame::InputBox*>()) {
      const frame::Binding& b = i->binding();
      // A mask with a digit place: a letter there is a key it can refuse.
      if (!i->isVisibleTo(f_) || !i->isEnabled() || i->isReadOnly() || i->numberBox() || !i->mask().contains(u'9') ||
          !b.bound() || b.area() != table || !table->fieldPos(b.field) ||
          table->field(table->fieldPos(b.field)).type != xb::FieldType::Character)
        continue;
      targets << Target{QStringLiteral("masked box"), i};
      break;
    }
    for (const auto& k : kinds_) {
      if (k->name.startsWith(QLatin1String("number")))
        targets << Target{QStringLiteral("number box"), k->widget};
      else if (auto* g = dynamic_cast<GridKind*>(k.get()))
        targets << Target{QStringLiteral("grid cell"), g->view.data(), g->row, g->column, g->at, g->field};
    }
    MessageRounds(
        f_, [this](const QString& kind, const QString& what) { fault(kind, what); },
        [this](QWidget* w) { return clickIn(w); }, [this] { return newDocument(); })
        .run(targets);
  }

  QPointer<frame::BaseForm> f_;
  QString where_, form_, folder_;
  Findings& out_;
  std::vector<std::unique_ptr<Kind>> kinds_;
};

TEST(PersonSweep, EveryKindOfEntryOfEveryFormAsksOnceAndTheFileHoldsTheAnswer) {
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
    QString closing;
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
      if (f) closing = f->formName();
      // Everything else that comes up, and the form once tried, is closed.
      if (auto* d = qobject_cast<QDialog*>(w.data()))
        d->reject();
      else
        w->close();
    });
    // A message that comes up while a tried form closes (its leave steps run
    // then) would wait for ever inside the look's own slot: told and answered.
    QTimer stray;
    stray.setInterval(200);
    QObject::connect(&stray, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || trying || handsAtWork || box->property("sweepAnswering").toBool()) return;
      if (!box->property("sweepStray").toBool()) {
        box->setProperty("sweepStray", true);
        return;  // a person reads it first
      }
      box->setProperty("sweepAnswering", true);
      const QString line = QStringLiteral("%1 [closing] (%2): \"%3\" came up as the form closed")
                               .arg(closing, where, box->text().simplified().left(120));
      (known(closing, QStringLiteral("closing")) ? all.knownFaults : all.faults) << line;
      QAbstractButton* b = box->windowTitle() == QStringLiteral("에러 발생") && box->button(QMessageBox::Yes)
                               ? box->button(QMessageBox::Yes)
                               : box->defaultButton();
      if (!b && !box->buttons().isEmpty()) b = box->buttons().first();
      QTimer::singleShot(0, [pb = QPointer<QAbstractButton>(b)] {
        if (pb) pb->click();
      });
    });
    look.start();
    stray.start();
    entry->trigger();
    look.stop();
    stray.stop();
    app::testing::closeLeftWindows(&main);
  }
  for (const QString& fault : all.faults) ADD_FAILURE() << fault.toStdString();
  for (const QString& fault : all.knownFaults) std::printf("known: %s\n", qPrintable(fault));
  QStringList faulty(all.faultyForms.begin(), all.faultyForms.end());
  faulty.sort();
  std::printf("person sweep: %d forms, %d kinds of entry; faults on: %s\n", all.forms, all.kinds, qPrintable(faulty.join(u' ')));
  std::printf("swept: %s\n", qPrintable(all.swept.join(QStringLiteral("; "))));
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) {
    EXPECT_GT(all.forms, 30);
  }
  program.finish();
}

}  // namespace
