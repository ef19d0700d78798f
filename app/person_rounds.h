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
      if (t.kind != QLatin1String("masked box")) afterRefusal(t);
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

}  // namespace app::person_testing
