// The person sweep's rounds after a message: a refusal, a calendar, a dialog
// closed, another workstation's deletion of a document of several rows (with
// a document it appended meanwhile), and this workstation's own 삭제, each
// started from a box of one kind (a date box, a masked box, a number box, a
// grid cell). After each, the person types on with no click: the keys go to
// the box that has the focus, which must be a box of the document shown (the
// first box after a deletion), and the file holds what was typed there, on a
// live row. One screen per kind of box: the first of the menu that has it.
#pragma once

#include <QAbstractItemView>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTableView>

#include "app/person_testing.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/model.h"
#include "shell/dataservices.h"
#include "shell/shareddialogs.h"

namespace app::person_testing {

// A box a round starts from: the box, or a grid and its cell.
struct Target {
  QString kind;  // "date box", "masked box", "number box", "grid cell"
  QPointer<QWidget> widget;
  int row = 0, column = 0;
  Place at;  // a grid cell's field
  xb::Field field;
};

// The kinds of box whose rounds have run: one screen each.
inline QSet<QString> roundsCovered;

// The hands are at a dialog of the form's own: nobody else closes it.
inline bool handsAtDialog = false;
struct AtDialog {
  AtDialog() { handsAtDialog = true; }
  ~AtDialog() { handsAtDialog = false; }
};

// The other workstation, another process: appends copies of rows (each
// under a document number of its own), then marks rows deleted.
struct Append {
  int from = 0;
  QString docuno;
};
inline bool otherAppendsAndDeletes(const QString& file, const QList<Append>& appends, const QList<int>& deletes) {
  QStringList del, app;
  for (int r : deletes) del << QString::number(r);
  for (const Append& a : appends) app << QStringLiteral("%1:%2").arg(a.from).arg(a.docuno);
  return otherWrites(QStringList{file, del.join(u','), QStringLiteral("*"), app.join(u';')}.join(u'\n'));
}

// What a person types into the box that has the focus, and where the file
// then holds it.
struct Entry {
  QString kind;  // empty: the focus is in no box of the document
  QString box;
  QList<Step> steps;
  Place at;
  QVariant want;
};

// Numbers of the rounds, three places or two.
inline QString roundNumber(bool big, int n) {
  static const char* b[] = {"246", "357", "468", "579", "135"};
  static const char* s[] = {"26", "37", "48", "59", "15"};
  return QString::fromLatin1((big ? b : s)[n % 5]);
}

// A value the mask takes: its places filled, its literals as it draws them.
inline std::pair<QString, QString> maskedValue(const QString& mask, int n) {
  QString typed, shown;
  int i = 0;
  for (QChar m : mask) {
    if (m == u'9' || m == u'X') {
      const QChar c = QChar(u'1' + (n + i++) % 9);
      typed += c;
      shown += c;
    } else {
      shown += m;
    }
  }
  return {typed, shown};
}

class MessageRounds {
 public:
  using Fault = std::function<void(const QString& kind, const QString& what)>;
  using Press = std::function<QList<Seen>(QWidget*)>;
  MessageRounds(frame::BaseForm* f, Fault fault, Press press, std::function<bool()> newDocument)
      : f_(f), fault_(std::move(fault)), press_(std::move(press)), newDocument_(std::move(newDocument)) {}

  void run(const QList<Target>& targets) {
    for (const Target& t : targets) {
      if (!f_ || roundsCovered.contains(t.kind)) continue;
      roundsCovered.insert(t.kind);
      grid_ = t.kind == QLatin1String("grid cell") ? t : Target{};
      std::printf("  rounds after messages from the %s %s\n", qPrintable(t.kind),
                  t.widget ? qPrintable(t.widget->objectName()) : "?");
      std::fflush(stdout);
      afterQuestion(t);
      if (t.kind == QLatin1String("masked box"))
        afterMaskRefusal(t);
      else
        afterRefusal(t);
      if (t.kind == QLatin1String("date box")) afterCalendar(t);
      afterDialog(t);
      deletedElsewhere(t);
      deletedHere(t);
    }
  }

 private:
  bool alive(const Target& t) const { return f_ && t.widget && t.widget->isVisible() && t.widget->isEnabled(); }

  // Into the target as a person goes there: a press in a box, a press on a grid's cell.
  bool enter(const Target& t) {
    if (!alive(t)) return false;
    if (auto* v = qobject_cast<QAbstractItemView*>(t.widget.data())) {
      activate(v);
      const QModelIndex i = v->model()->index(t.row, t.column);
      v->scrollTo(i);
      clickAt(v->viewport(), v->visualRect(i).center());
      QTest::qWait(kStepPause + 100);
    } else {
      press_(t.widget);
    }
    return alive(t);
  }

  // What the person types now into the box that has the focus.
  Entry atFocus(int n) {
    Entry e;
    QWidget* w = QApplication::focusWidget();
    if (!f_ || !w || w->window() != f_) return e;
    xb::Field fd;
    auto placeOf = [&](const frame::Binding& b) {
      xb::WorkArea* wa = b.bound() ? b.area() : nullptr;
      if (!wa || wa->eof() || !wa->fieldPos(b.field)) return false;
      if (!QFileInfo::exists(wa->store().name())) return false;
      fd = wa->field(wa->fieldPos(b.field));
      e.at = Place{wa->store().name(), wa->recno(), fd.name};
      return true;
    };
    if (auto* d = qobject_cast<frame::DateBox*>(w)) {
      if (d->isReadOnly() || !placeOf(d->binding()) || fd.type != xb::FieldType::Date) return Entry{};
      const QDate day(2099, 4, 1 + n % 28);
      e = Entry{QStringLiteral("date box"), d->objectName(), typing(day.toString(QStringLiteral("yyyyMMdd"))), e.at, day};
      return e;
    }
    if (auto* b = qobject_cast<frame::InputBox*>(w)) {
      if (b->isReadOnly() || !placeOf(b->binding())) return Entry{};
      e.box = b->objectName();
      if (b->numberBox()) {
        for (const QString& t : {roundNumber(true, n), roundNumber(false, n), QString::number(n % 9 + 1)})
          if (b->check(t) == frame::Refusal::None) {
            e.kind = QStringLiteral("number box");
            e.want = plain(fd, t.toDouble());
            e.steps = typing(t);
            return e;
          }
        return Entry{};
      }
      if (fd.type != xb::FieldType::Character) return Entry{};
      if (!b->mask().isEmpty()) {
        const auto [typed, shown] = maskedValue(b->mask(), n);
        e.kind = QStringLiteral("masked box");
        e.want = shown.trimmed();
        e.steps = typing(typed);
        return e;
      }
      if (fd.width < 2) return Entry{};
      e.kind = QStringLiteral("text box");
      e.want = QStringLiteral("Q%1").arg(QChar(u'A' + n % 26));
      e.steps = typing(e.want.toString());
      return e;
    }
    if (grid_.widget && (w == grid_.widget || grid_.widget->isAncestorOf(w))) {
      auto* v = static_cast<QAbstractItemView*>(grid_.widget.data());
      if (v->currentIndex() != v->model()->index(grid_.row, grid_.column)) {
        e.kind = QStringLiteral("another cell");
        e.box = QStringLiteral("row %1 column %2").arg(v->currentIndex().row() + 1).arg(v->currentIndex().column() + 1);
        return e;
      }
      const QString t = roundNumber(false, n);
      e = Entry{QStringLiteral("grid cell"), v->objectName(), typing(t, Qt::Key_Return), grid_.at, plain(grid_.field, t.toDouble())};
      return e;
    }
    return e;
  }

  // The person types on, no click: stored where the focus is, on a live row.
  void typeOn(const QString& round, int n, bool firstBox, bool wherever = false) {
    if (!f_) return;
    if (QApplication::activeWindow() != f_->window())
      fault_(round, QStringLiteral("the form's window is not active once the message is gone"));
    QWidget* w = QApplication::focusWidget();
    const QString focus = w ? QStringLiteral("%1 %2").arg(w->metaObject()->className(), w->objectName()) : QStringLiteral("none");
    if (firstBox && f_->firstBox() && w != f_->firstBox())
      fault_(round, QStringLiteral("the focus is in %1, not the first box %2").arg(focus, f_->firstBox()->objectName()));
    const Entry e = atFocus(n);
    if (wherever && e.kind.isEmpty()) {
      // Tab led on to what is no box of the document's fields.
      std::printf("  %s: the focus went on to %s, no box to type a field into\n", qPrintable(round), qPrintable(focus));
      return;
    }
    if (e.kind.isEmpty() || e.kind == QLatin1String("another cell")) {
      fault_(round, QStringLiteral("the focus is in no box of the document to type on (%1%2)")
                        .arg(focus, e.box.isEmpty() ? QString() : QStringLiteral(", ") + e.box));
      return;
    }
    std::printf("  %s: typed on into the %s %s\n", qPrintable(round), qPrintable(e.kind), qPrintable(e.box));
    std::fflush(stdout);
    {
      Hands h(e.steps, true);
      h.run();
      for (const Seen& s : h.seen())
        fault_(round, QStringLiteral("typing on into %1 brought \"%2\"").arg(e.box, s.text.left(60)));
    }
    if (keysLost) {
      fault_(round, QStringLiteral("%1 keys went to no window").arg(keysLost));
      keysLost = 0;
    }
    const QVariant got = onDisk(e.at.file, e.at.recno, e.at.field);
    if (!same(got, e.want))
      fault_(round, QStringLiteral("typed %1 into the %2 %3, no click: the file holds %4 in %5 of row %6")
                        .arg(said(e.want), e.kind, e.box, said(got), e.at.field)
                        .arg(e.at.recno));
    if (auto t = xb::DbfTable::open(e.at.file); e.at.recno <= t->recordCount() && t->read(e.at.recno).deleted)
      fault_(round, QStringLiteral("the keys went to the deleted row %1").arg(e.at.recno));
  }

  QString roundName(const QString& what, const Target& t) const { return what + QStringLiteral(", from the ") + t.kind; }

  // The other changes the target's field; this one enters it, is asked,
  // answers 예 and types on.
  void afterQuestion(const Target& t) {
    const QString round = roundName(QStringLiteral("after a question"), t);
    if (!alive(t)) return;
    Place at = t.at;
    xb::Field fd = t.field;
    QVariant theirs;
    QString typed;
    if (auto* d = qobject_cast<frame::DateBox*>(t.widget.data())) {
      xb::WorkArea* wa = d->binding().area();
      if (!wa || wa->eof()) return;
      fd = wa->field(wa->fieldPos(d->binding().field));
      at = Place{wa->store().name(), wa->recno(), fd.name};
      theirs = QDate(2098, 7, 7);
      typed = QStringLiteral("20980708");
    } else if (auto* b = qobject_cast<frame::InputBox*>(t.widget.data())) {
      xb::WorkArea* wa = b->binding().area();
      if (!wa || wa->eof()) return;
      fd = wa->field(wa->fieldPos(b->binding().field));
      at = Place{wa->store().name(), wa->recno(), fd.name};
      if (b->numberBox()) {
        typed = b->check(QStringLiteral("357")) == frame::Refusal::None ? QStringLiteral("357") : QStringLiteral("3");
        theirs = b->check(QStringLiteral("468")) == frame::Refusal::None ? 468.0 : 4.0;
      } else {
        typed = maskedValue(b->mask(), 7).first;
        theirs = maskedValue(b->mask(), 3).second;
      }
    } else {
      typed = QStringLiteral("37");
      theirs = 48.0;
    }
    if (!at.valid() || !otherWrites(at.file, at.recno, at.field, theirs)) return;
    if (!enter(t)) return;
    Hands h(typing(typed, t.kind == QLatin1String("grid cell") ? Qt::Key_Return : Qt::Key_Tab), true);
    h.run();
    if (h.questions() != 1) {
      fault_(round, QStringLiteral("%1 questions, not 1").arg(h.questions()));
      return;
    }
    typeOn(round, 16, false, t.kind != QLatin1String("grid cell"));
  }

  // A value refused, the message answered, the box's value typed again.
  void afterRefusal(const Target& t) {
    const QString round = roundName(QStringLiteral("after a refusal"), t);
    if (!enter(t)) return;
    const bool date = t.kind == QLatin1String("date box");
    const QList<Step> steps = typing(date ? QStringLiteral("2099.02.30") : QStringLiteral("abc"),
                                     t.kind == QLatin1String("grid cell") ? Qt::Key_Return : Qt::Key_Tab);
    Hands h(steps, true);
    h.run();
    if (h.seen().isEmpty()) {
      fault_(round, QStringLiteral("the refused value brought no message"));
      return;
    }
    if (QApplication::focusWidget() != t.widget.data() &&
        !(t.widget && t.widget->isAncestorOf(QApplication::focusWidget())))
      fault_(round, QStringLiteral("after the refusal the focus left the refused box"));
    typeOn(round, 11, false);
  }

  // A letter where the mask takes a digit: the mask refuses the key (no
  // word, the box's text as it was); the value typed on after it, with no
  // click, is stored as the mask draws it.
  void afterMaskRefusal(const Target& t) {
    const QString round = roundName(QStringLiteral("after a refusal"), t);
    auto* b = qobject_cast<frame::InputBox*>(t.widget.data());
    if (!b || !enter(t)) return;
    const qsizetype digit = b->mask().indexOf(u'9');
    if (digit < 0) return;
    // The places before the digit's filled as the mask takes them, then a letter.
    QString before;
    for (qsizetype i = 0; i < digit; ++i)
      if (b->mask()[i] == u'9' || b->mask()[i] == u'X') before += QChar(u'1');
    QString shownBefore;
    {
      QPointer<frame::InputBox> pb(b);
      QList<Step> steps = typing(before, 0);
      steps << [pb, &shownBefore] {
        if (pb) shownBefore = pb->text();
      };
      steps << keyStep(u'a');
      Hands h(steps, true);
      h.run();
      for (const Seen& s : h.seen()) fault_(round, QStringLiteral("the refused key brought \"%1\"").arg(s.text.left(60)));
    }
    if (!alive(t)) return;
    if (b->text() != shownBefore)
      fault_(round, QStringLiteral("a letter where the mask takes a digit was taken: the box shows \"%1\"").arg(b->text()));
    if (QApplication::focusWidget() != b) fault_(round, QStringLiteral("after the refused key the focus left the box"));
    // What the person types on: the rest of a value the mask takes, from the refused place.
    const auto [typed, shown] = maskedValue(b->mask(), 11);
    xb::WorkArea* wa = b->binding().area();
    if (!wa || wa->eof()) return;
    const Place at{wa->store().name(), wa->recno(), wa->field(wa->fieldPos(b->binding().field)).name};
    {
      Hands h(typing(typed.mid(before.size())), true);
      h.run();
      for (const Seen& s : h.seen()) fault_(round, QStringLiteral("typing on brought \"%1\"").arg(s.text.left(60)));
    }
    QString want;
    {
      // The places before the refused one hold what was typed first.
      QString all = before + typed.mid(before.size());
      int k = 0;
      for (QChar m : b->mask()) want += (m == u'9' || m == u'X') ? all[k++] : m;
    }
    const QVariant got = onDisk(at.file, at.recno, at.field);
    std::printf("  %s: a letter refused at place %d of \"%s\", typed on: the file holds \"%s\"\n", qPrintable(round),
                int(digit + 1), qPrintable(b->mask()), qPrintable(got.toString()));
    if (!same(got, want.trimmed()))
      fault_(round, QStringLiteral("typed on after the refused key: the file holds \"%1\" in %2, not \"%3\"")
                        .arg(said(got), at.field, want.trimmed()));
  }

  // A day picked with F4, an arrow and Return; then a date typed over it.
  void afterCalendar(const Target& t) {
    const QString round = roundName(QStringLiteral("after the calendar"), t);
    if (!enter(t)) return;
    {
      Hands h({keyStep(Qt::Key_F4), keyStep(Qt::Key_Right), keyStep(Qt::Key_Return)}, true);
      h.run();
    }
    if (QApplication::focusWidget() != t.widget.data())
      fault_(round, QStringLiteral("once the day is picked the focus is not in the date box"));
    typeOn(round, 12, false);
  }

  QPushButton* deleteButton() const {
    auto* bar = f_ ? f_->findChild<frame::ButtonBar*>() : nullptr;
    QPushButton* b = bar ? bar->button(QStringLiteral("정리")) : nullptr;
    return b && b->isVisibleTo(f_) && b->isEnabled() ? b : nullptr;
  }

  // The delete dialog opened from the bar and left by its "종  료".
  void afterDialog(const Target& t) {
    const QString round = roundName(QStringLiteral("after a dialog"), t);
    QPushButton* del = deleteButton();
    if (!del || !enter(t)) return;
    QPointer<QPushButton> pb(del);
    auto dialogButton = [](bool remove) {
      return [remove]() -> QWidget* {
        auto* d = qobject_cast<shell::DeleteDialog*>(QApplication::activeModalWidget());
        return d ? (remove ? d->Command2 : d->Command3) : nullptr;
      };
    };
    auto middle = [](QWidget* w) { return w->rect().center(); };
    {
      AtDialog at;
      Hands h({clickStep([pb]() -> QWidget* { return pb; }, middle), clickStep(dialogButton(false), middle)}, true);
      h.run();
    }
    if (qobject_cast<shell::DeleteDialog*>(QApplication::activeModalWidget())) {
      fault_(round, QStringLiteral("the dialog did not close"));
      return;
    }
    typeOn(round, 13, false);
  }

  // The rows of the document shown, by its number.
  QList<int> documentRows(const QString& file, int recno, QString* docuno) const {
    auto t = xb::DbfTable::open(file);
    const int field = t->fieldIndex(QStringLiteral("docuno"));
    if (field < 0) return {recno};
    *docuno = t->read(recno).values[field].toString().trimmed();
    QList<int> rows;
    for (int r = 1; r <= t->recordCount(); ++r) {
      const xb::Row row = t->read(r);
      if (!row.deleted && row.values[field].toString().trimmed() == *docuno) rows << r;
    }
    return rows;
  }

  // The other makes the shown document one of several rows and appends a
  // document after it, then deletes the shown one, all its rows; this one
  // types into the target and leaves it.
  void deletedElsewhere(const Target& t) {
    const QString round = roundName(QStringLiteral("deleted elsewhere, several rows, one appended"), t);
    if (!f_ || !newDocument_() || !alive(t)) return;
    xb::WorkArea& wa = f_->table();
    if (wa.eof()) return;
    const QString file = wa.store().name();
    QString docuno;
    QList<int> doomed = documentRows(file, wa.recno(), &docuno);
    const int count = xb::DbfTable::open(file)->recordCount();
    QList<Append> appends;
    if (!docuno.isEmpty()) {
      QString next = docuno.left(docuno.size() - 2) + QStringLiteral("99");
      if (next == docuno) next = docuno.left(docuno.size() - 2) + QStringLiteral("98");
      appends = {{doomed.first(), docuno}, {doomed.first(), next}};
      doomed << count + 1;
    }
    std::printf("  %s: rows %s\n", qPrintable(round), qPrintable([&] {
                  QStringList s;
                  for (int r : doomed) s << QString::number(r);
                  return s.join(u',');
                }()));
    if (!otherAppendsAndDeletes(file, appends, doomed)) return;
    if (!enter(t)) return;
    QList<Seen> told;
    {
      Hands h(t.kind == QLatin1String("grid cell") ? typing(QStringLiteral("87"), Qt::Key_Return)
              : t.kind == QLatin1String("date box") ? typing(QStringLiteral("20990320"))
              : t.kind == QLatin1String("masked box")
                  ? typing(maskedValue(static_cast<frame::InputBox*>(t.widget.data())->mask(), 5).first)
                  : typing(QStringLiteral("87")),
              true);
      h.run();
      told = h.seen();
    }
    int deletions = 0;
    for (const Seen& s : told) deletions += s.text == shell::deletedDocumentText();
    if (deletions != 1) fault_(round, QStringLiteral("told of the deletion %1 times").arg(deletions));
    if (!f_) return;
    if (f_->table().eof()) {
      fault_(round, QStringLiteral("the form shows no document, though the appended one is live"));
      return;
    }
    if (doomed.contains(f_->table().recno())) fault_(round, QStringLiteral("a deleted row is still shown"));
    typeOn(round, 14, true);
  }

  // This workstation's 삭제 of the document shown, from the target.
  void deletedHere(const Target& t) {
    const QString round = roundName(QStringLiteral("own deletion"), t);
    if (!f_ || !newDocument_() || !deleteButton() || !enter(t)) return;
    const int doomed = f_->table().recno();
    QPointer<QPushButton> pb(deleteButton());
    auto middle = [](QWidget* w) { return w->rect().center(); };
    auto removeButton = []() -> QWidget* {
      auto* d = qobject_cast<shell::DeleteDialog*>(QApplication::activeModalWidget());
      return d ? d->Command2 : nullptr;
    };
    // The question of the dialog is answered 예 once the hands have stopped.
    QTimer yes;
    yes.setInterval(20);
    QObject::connect(&yes, &QTimer::timeout, [] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->text().contains(QStringLiteral("삭제하시겠습니까")) || box->property("sweepAnswering").toBool()) return;
      box->setProperty("sweepAnswering", true);
      QTimer::singleShot(kStepPause, [b = QPointer<QAbstractButton>(box->button(QMessageBox::Yes))] {
        if (b) b->click();
      });
    });
    yes.start();
    {
      AtDialog at;
      Hands h({clickStep([pb]() -> QWidget* { return pb; }, middle), clickStep(removeButton, middle)}, true);
      h.run();
    }
    yes.stop();
    if (!f_) return;
    const QString file = f_->table().store().name();
    if (auto tb = xb::DbfTable::open(file); doomed > tb->recordCount() || !tb->read(doomed).deleted) {
      fault_(round, QStringLiteral("the document was not deleted"));
      return;
    }
    if (f_->table().eof()) {
      fault_(round, QStringLiteral("the form shows no document after the deletion"));
      return;
    }
    typeOn(round, 15, true);
  }

  QPointer<frame::BaseForm> f_;
  Fault fault_;
  Press press_;
  std::function<bool()> newDocument_;
  Target grid_;
};

// The rounds after each kind of message from a cell of a grid over a
// table's rows (a lot list typed in place): a cell entry left by Tab, a
// question, a refusal, the other workstation's deletion of the row. After
// each, the person types on with no click: the keys go to the grid's current
// cell, the one the person looks at, and the file holds them there, on a live
// row; after a cell entry the current cell is the next one.
class GridRounds {
 public:
  using Fault = std::function<void(const QString& round, const QString& what)>;
  GridRounds(QAbstractItemView* view, int row, int column, Fault fault)
      : view_(view), row_(row), column_(column), fault_(std::move(fault)) {}

  void run() {
    afterEntry();
    afterQuestion();
    afterRefusal();
    deletedElsewhere();
  }

 private:
  xb::TableModel* model() const { return view_ ? qobject_cast<xb::TableModel*>(view_->model()) : nullptr; }
  bool alive() const { return view_ && view_->isVisible() && model() && row_ < model()->rowCount(); }

  // The field behind a cell: the file, the row's record, the column's field.
  Place placeOf(const QModelIndex& i) const {
    xb::TableModel* m = model();
    if (!m || !i.isValid()) return {};
    return Place{m->area()->store().name(), m->recnoAt(i.row()), m->fieldAt(i.column()).name};
  }
  QModelIndex cell() const { return model() ? model()->index(row_, column_) : QModelIndex(); }

  // A click on the cell, as a person goes there.
  Step clickCell() const {
    QPointer<QAbstractItemView> v(view_);
    const int r = row_, c = column_;
    return clickStep([v]() -> QWidget* { return v ? v->viewport() : nullptr; },
                     [v, r, c](QWidget*) { return v->visualRect(v->model()->index(r, c)).center(); });
  }

  void told(const QString& round, const Hands& h, int allowed = 0) {
    for (qsizetype i = allowed; i < h.seen().size(); ++i)
      fault_(round, QStringLiteral("\"%1\" came up").arg(h.seen()[i].text.simplified().left(80)));
  }

  // The person types on with no click: into the grid's current cell, which
  // must be `want` where given, and the file holds the keys there.
  void typeOn(const QString& round, const QString& text, int wantRow, int wantColumn) {
    if (!alive()) return;
    QWidget* w = QApplication::focusWidget();
    if (!w || (w != view_ && !view_->isAncestorOf(w))) {
      fault_(round, QStringLiteral("the focus is not in the grid but in %1 %2")
                        .arg(w ? w->metaObject()->className() : "nothing", w ? qPrintable(w->objectName()) : ""));
      return;
    }
    const QModelIndex at = view_->currentIndex();
    if ((wantRow >= 0 && at.row() != wantRow) || at.column() != wantColumn) {
      fault_(round, QStringLiteral("the current cell is row %1 column %2, not %3column %4")
                        .arg(at.row() + 1)
                        .arg(at.column() + 1)
                        .arg(wantRow >= 0 ? QStringLiteral("row %1 ").arg(wantRow + 1) : QString())
                        .arg(wantColumn + 1));
      return;
    }
    if (!(model()->flags(at) & Qt::ItemIsEditable)) {
      fault_(round, QStringLiteral("the current cell (column %1) takes no keys").arg(at.column() + 1));
      return;
    }
    const Place p = placeOf(at);
    std::printf("  %s: typed on into row %d column %d (%s of record %d)\n", qPrintable(round), at.row() + 1, at.column() + 1,
                qPrintable(p.field), p.recno);
    std::fflush(stdout);
    {
      Hands h(typing(text, Qt::Key_Return), true);
      h.run();
      told(round, h);
    }
    const QVariant got = onDisk(p.file, p.recno, p.field);
    if (!same(got, text.toDouble()))
      fault_(round, QStringLiteral("typed %1 with no click: the file holds %2 in %3 of record %4").arg(text, said(got), p.field).arg(p.recno));
    if (auto t = xb::DbfTable::open(p.file); p.recno <= t->recordCount() && t->read(p.recno).deleted)
      fault_(round, QStringLiteral("the keys went to the deleted record %1").arg(p.recno));
  }

  // A cell typed and left by Tab: stored, and the focus on the next cell.
  void afterEntry() {
    const QString round = QStringLiteral("after a cell entry, from the grid cell");
    if (!alive()) return;
    const Place p = placeOf(cell());
    {
      Hands h(QList<Step>{clickCell()} + typing(QStringLiteral("26"), Qt::Key_Tab), true);
      h.run();
      told(round, h);
    }
    if (!same(onDisk(p.file, p.recno, p.field), 26.0))
      fault_(round, QStringLiteral("typed 26 and Tab: the file holds %1 in %2").arg(said(onDisk(p.file, p.recno, p.field)), p.field));
    typeOn(round, QStringLiteral("37"), row_, column_ + 1);
  }

  // The other stores the cell's field while this one's editor is open: one
  // question, 예, then on.
  void afterQuestion() {
    const QString round = QStringLiteral("after a question, from the grid cell");
    if (!alive()) return;
    const Place p = placeOf(cell());
    bool stored = false;
    const Step other = [p, &stored] { stored = otherWrites(p.file, p.recno, p.field, 48.0); };
    Hands h({clickCell(), keyStep(u'5'), other, keyStep(u'9'), keyStep(Qt::Key_Return)}, true);
    h.run();
    if (!stored) return;
    if (h.questions() != 1) fault_(round, QStringLiteral("%1 questions, not 1").arg(h.questions()));
    if (!same(onDisk(p.file, p.recno, p.field), 59.0))
      fault_(round, QStringLiteral("59 over the other's 48, 예: the file holds %1").arg(said(onDisk(p.file, p.recno, p.field))));
    typeOn(round, QStringLiteral("15"), row_, column_);
  }

  // A number the field cannot hold: refused with a word, the keys after it
  // are the refused cell's.
  void afterRefusal() {
    const QString round = QStringLiteral("after a refusal, from the grid cell");
    if (!alive()) return;
    const Place p = placeOf(cell());
    const QVariant was = onDisk(p.file, p.recno, p.field);
    Hands h(QList<Step>{clickCell()} + typing(QStringLiteral("1234567"), Qt::Key_Return), true);
    h.run();
    if (h.seen().isEmpty()) fault_(round, QStringLiteral("a number too large for %1 brought no message").arg(p.field));
    if (!same(onDisk(p.file, p.recno, p.field), was))
      fault_(round, QStringLiteral("the refused number changed %1 to %2").arg(p.field, said(onDisk(p.file, p.recno, p.field))));
    typeOn(round, QStringLiteral("26"), row_, column_);
  }

  // The other deletes the row shown (after appending a copy of it): told
  // once, and the keys after it are stored on a live row.
  void deletedElsewhere() {
    const QString round = QStringLiteral("deleted elsewhere, from the grid cell");
    if (!alive()) return;
    const Place p = placeOf(cell());
    const QVariant docuno = onDisk(p.file, p.recno, QStringLiteral("docuno"));
    if (!otherAppendsAndDeletes(p.file, {{p.recno, docuno.toString().trimmed()}}, {p.recno})) return;
    Hands h(QList<Step>{clickCell()} + typing(QStringLiteral("48"), Qt::Key_Return), true);
    h.run();
    int deletions = 0;
    for (const Seen& s : h.seen()) deletions += s.text == shell::deletedDocumentText();
    if (deletions != 1) fault_(round, QStringLiteral("told of the deletion %1 times").arg(deletions));
    if (same(onDisk(p.file, p.recno, p.field), 48.0))
      fault_(round, QStringLiteral("the deleted record %1 took the 48").arg(p.recno));
    // The keys stay in the column the person typed into, on a live lot.
    typeOn(round, QStringLiteral("37"), -1, column_);
  }

  QPointer<QAbstractItemView> view_;
  int row_, column_;
  Fault fault_;
};

}  // namespace app::person_testing
