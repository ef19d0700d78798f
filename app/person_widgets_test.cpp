// Two workstations at every widget of every screen of the menu that makes a
// document with "작업", not one of each kind: every visible, enabled widget
// of the screen's widget tree that takes a value (a box, a date box, a
// drop-down, a tick box, an option button, an editable cell of a grid) is
// tried as a person tries it, keys one at a time to the focus, no window
// manager, the other workstation a table of its own on the same files.
//
// Per widget, first a control round with nobody else at work: three values
// put in one after the other, the folder read after each. What changed is the
// widget's entry: its own field and the fields its steps derive from it (a
// lookup's name beside its code, a mass back-computed from a loss). A bound
// widget whose typed value the file does not hold is computed over, or stored
// nowhere: the first is left out with the reason, the second is a fault.
// Then, from the second value shown:
// - the other stores the third value's fields, this one puts in the first
//   and answers 예: one question, every field of the entry as alone;
// - the same, 아니오: one question, every field the other's;
// - the other stores only the derived fields (the widget's own untouched),
//   this one puts in the first, 예: one question, every field as alone;
// - the other stores again while the question is open: asked again, 예 holds.
// After each answer every bound box of the screen shows what the file holds,
// and the screen's results equal a fresh computation of the file's row.
//
// Each screen ends with its counts (widgets found, tried, skipped with the
// reason, faults). Faults listed in app/person_widgets_known.h are told and pass; any other
// fails. KVQC_SWEEP_ONLY narrows it to some menu items, KVQC_SWEEP_SHARD=i/n
// to every n-th item from the i-th (the CTest tests PersonWidgetsOnXvfb_i),
// KVQC_SCREEN_ONLY to some screens by name (LOS|WASH), KVQC_WIDGET_ONLY to
// widgets by name (Text1|혼화번호).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QValidator>

#include "app/person_entry.h"
#include "app/person_from_start.h"
#include "app/person_testing.h"
#include "app/person_widgets_known.h"
#include "app/test_menu.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/model.h"
#include "schema/schema.h"
#include "shell/test_plant.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"

namespace {

using namespace app::person_testing;

// The known entries a fault of this run met: one no longer met on a screen
// the run tried is out of date, and is told so.
QSet<int> knownMet;

bool known(const QString& form, const QString& widget, const QString& round) {
  bool met = false;
  for (int i = 0; i < int(std::size(kKnown)); ++i) {
    const KnownFault& k = kKnown[i];
    if (form == QString::fromUtf8(k.form) && (!*k.widget || widget == QString::fromUtf8(k.widget)) &&
        round.startsWith(QString::fromUtf8(k.round))) {
      knownMet.insert(i);
      met = true;
    }
  }
  return met;
}

// ---- counts ----

struct Screen {
  QString form;
  int found = 0, tried = 0, faults = 0, knownFaults = 0;
  QStringList skipped;
};

struct Tally {
  QList<Screen> screens;
  QStringList faults, knownFaults;
};

// ---- one screen ----

class ScreenTrial {
 public:
  ScreenTrial(frame::BaseForm* f, const QString& where, Tally& out) : f_(f), where_(where), out_(out) {}

  void run() {
    QTimer closer;
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout, [this] { closeStray(); });
    closer.start();
    const QStringList only = qEnvironmentVariable("KVQC_SCREEN_ONLY").split(u'|', Qt::SkipEmptyParts);
    if (!only.isEmpty() && !only.contains(f_->formName(), Qt::CaseInsensitive)) return;
    bool made = false;
    if (!newDocument(made)) {
      // A screen whose 작업 makes no document here (it wants a plant's batch
      // data first) is tried on the document it shows.
      xb::WorkArea* wa = made ? f_->tableOrNull() : nullptr;
      if (!wa || wa->eof() || wa->recno() <= 0) return;
      std::printf("screen %s: 작업 made no document; the one shown is tried\n", qPrintable(f_->formName()));
    }
    xb::WorkArea* table = f_->tableOrNull();
    if (!table || !table->store().name().endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive) ||
        !QFileInfo::exists(table->store().name()))
      return;
    s_.form = f_->formName();
    if (table->store().exclusive()) {
      // The workstation's own file (a weighing report's rows over its own
      // tolerances), held while the form is open: no other workstation
      // writes it, so there is no second person to meet.
      std::printf("screen %s (%s): its table %s is held exclusively, the workstation's own: no other writes it\n",
                  qPrintable(s_.form), qPrintable(where_), qPrintable(QFileInfo(table->store().name()).fileName()));
      return;
    }
    folder_ = QFileInfo(table->store().name()).absolutePath();
    recno_ = table->recno();
    std::printf("screen %s (%s)\n", qPrintable(s_.form), qPrintable(where_));
    std::fflush(stdout);
    findWidgets();
    for (auto& w : widgets_) {
      if (!f_) break;
      if (f_->table().eof() || f_->table().recno() != recno_) {
        skip(*w, QStringLiteral("the form left its document before it"));
        continue;
      }
      tryWidget(*w);
    }
    // A field the other changed and this one did not touch: the other stores
    // an entered field of the row, this one puts a value in the widget after
    // it, 아니오 to whatever is asked: the field keeps the other's value.
    for (size_t i = 0; i + 1 < widgets_.size() && f_; ++i) {
      Widget& b = *widgets_[i];
      Widget& a = *widgets_[i + 1];
      if (!b.entered || !a.entered || a.entry.contains(key(b.own)) || !a.alive() || !b.alive()) continue;
      if (f_->table().eof() || f_->table().recno() != recno_) break;
      // A result the recalculation writes (a loss a person may also type)
      // is computed from the row as the file holds it: the other's value
      // alone, without what it follows from, is no entry to keep.
      if (isResult(key(b.own), {})) continue;
      untouched(a, b);
    }
    std::printf("counts %s: widgets found %d, tried %d, skipped %d, faults %d (known %d)\n", qPrintable(s_.form), s_.found,
                s_.tried, int(s_.skipped.size()), s_.faults, s_.knownFaults);
    for (const QString& sk : s_.skipped) std::printf("  skipped %s\n", qPrintable(sk));
    std::fflush(stdout);
    out_.screens << s_;
  }

 private:
  void closeStray() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w == f_ || qobject_cast<QMessageBox*>(w)) {
      // Messages are the hands' to answer; one up with no hands at work is a
      // person's to read, then answer with its default.
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || handsAtWork || box->property("sweepAnswering").toBool()) return;
      if (!box->property("widgetsSeen").toBool()) {
        box->setProperty("widgetsSeen", true);
        return;
      }
      box->setProperty("sweepAnswering", true);
      QAbstractButton* b = box->defaultButton();
      if (!b && !box->buttons().isEmpty()) b = box->buttons().first();
      QTimer::singleShot(0, [pb = QPointer<QAbstractButton>(b)] {
        if (pb) pb->click();
      });
      return;
    }
    // A browse or a dialog a leave opened on the way: closed as a person closes it.
    if (auto* d = qobject_cast<QDialog*>(w)) {
      ++dialogsClosed_;
      QTimer::singleShot(0, d, [d = QPointer<QDialog>(d)] {
        if (d) d->reject();
      });
    }
  }

  // The form's own recalculation, as its leave runs it; false where it
  // refused (a result too large for its field): at a leave the program tells
  // it, and the sweep's own call is no leave.
  bool recalc() {
    if (!f_) return false;
    ui::ScriptedAnswers quiet;
    try {
      xb::StepWrites step;
      f_->화면계산표시();
    } catch (const std::exception& e) {
      std::printf("    the recalculation refused: %s\n", e.what());
      return false;
    }
    return true;
  }

  // `pressed`: the screen has a 작업 to press, and it was pressed.
  bool newDocument(bool& pressed) {
    auto* bar = f_->findChild<frame::ButtonBar*>();
    QPushButton* add = bar ? bar->button(QStringLiteral("작업")) : nullptr;
    if (!add || !add->isVisibleTo(f_) || !add->isEnabled()) return false;
    pressed = true;
    ui::ScriptedAnswers quiet;
    add->click();
    QApplication::processEvents();
    xb::WorkArea* wa = f_->tableOrNull();
    if (!wa || wa->eof()) return false;
    recalc();
    QApplication::processEvents();
    return !wa->eof() && wa->recno() > 0 && !wa->modified();
  }

  void skip(Widget& w, const QString& why) { s_.skipped << w.label() + QStringLiteral(": ") + why; }
  void skip(const QString& label, const QString& why) { s_.skipped << label + QStringLiteral(": ") + why; }

  void fault(Widget& w, const QString& round, const QString& what) {
    const QString line = QStringLiteral("%1 %2 [%3] (%4): %5").arg(s_.form, w.label(), round, where_, what);
    std::printf("  fault %s [%s]: %s\n", qPrintable(w.label()), qPrintable(round), qPrintable(what));
    std::fflush(stdout);
    if (known(s_.form, w.name, round)) {
      ++s_.knownFaults;
      out_.knownFaults << line;
    } else {
      ++s_.faults;
      out_.faults << line;
    }
  }

  // ---- the widget tree ----

  bool onFormRow(const frame::Binding& b, Place& at, xb::Field& fd) {
    if (!b.bound()) return false;
    xb::WorkArea* wa = b.area();
    if (!wa || wa->eof() || !wa->fieldPos(b.field)) return false;
    if (!wa->store().name().endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive)) return false;
    // A table this workstation holds exclusively (its own tolerances) is
    // written by no other, and read by nobody else while held.
    if (wa->store().exclusive()) return false;
    fd = wa->field(wa->fieldPos(b.field));
    at = Place{wa->store().name(), wa->recno(), fd.name};
    return true;
  }

  void findWidgets() {
    const QStringList only = qEnvironmentVariable("KVQC_WIDGET_ONLY").split(u'|', Qt::SkipEmptyParts);
    auto wanted = [&](QWidget* w) {
      return only.isEmpty() || std::any_of(only.begin(), only.end(), [w](const QString& o) { return w->objectName() == o; });
    };
    auto shownHere = [&](QWidget* w) { return w->isVisibleTo(f_) && w->window() == f_; };
    for (QWidget* w : f_->findChildren<QWidget*>()) {
      if (!shownHere(w) || !wanted(w)) continue;
      const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
      if (qobject_cast<QLineEdit*>(w)) {
        if (inside(w, [](QWidget* p) { return qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p); })) continue;
        ++s_.found;
        auto* le = static_cast<QLineEdit*>(w);
        if (!w->isEnabled() || le->isReadOnly()) {
          skip(QStringLiteral("box ") + name, QStringLiteral("read-only or disabled"));
          continue;
        }
        auto k = std::make_unique<BoxWidget>();
        k->name = name;
        k->w = w;
        // LOS's nominal-mass boxes draw the before-test masses anew at a click.
        static const QRegularExpression losMass(QStringLiteral("^시료무게[1-9]$"));
        k->byTab = f_->formName() == QLatin1String("LOS") && losMass.match(name).hasMatch();
        if (auto* b = qobject_cast<frame::InputBox*>(w);
            b && b->binding().field.compare(QStringLiteral("docuno"), Qt::CaseInsensitive) == 0) {
          skip(QStringLiteral("text ") + name, QStringLiteral("the document's number: typed, it moves to another document"));
          continue;
        }
        if (auto* d = qobject_cast<frame::DateBox*>(w)) {
          k->kind = QStringLiteral("date");
          onFormRow(d->binding(), k->own, k->field);
          k->texts = {QStringLiteral("20300614"), QStringLiteral("20300721"), QStringLiteral("20300805")};
        } else if (auto* b = qobject_cast<frame::InputBox*>(w)) {
          onFormRow(b->binding(), k->own, k->field);
          if (b->numberBox()) {
            k->kind = QStringLiteral("number");
            for (const char* c : {"23", "45", "67", "12", "34", "4.5", "2.5", "1", "2", "3"}) {
              const QString t = QString::fromLatin1(c);
              if (k->texts.size() < 3 && b->check(t) == frame::Refusal::None &&
                  std::fabs(t.toDouble() - b->text().toDouble()) > 1e-9)
                k->texts << t;
            }
          } else {
            k->kind = QStringLiteral("text");
            const int width = k->own.valid() && k->field.width > 0 ? k->field.width : 2;
            // A box whose mask takes digits only is typed digits, as a person must.
            QString qa = QStringLiteral("QA");
            int at = 0;
            const bool digits = b->validator() && b->validator()->validate(qa, at) == QValidator::Invalid;
            static const char* const kDigits[] = {"12", "34", "56"};
            static const char* const kLetters[] = {"QA", "QB", "QC"};
            for (const char* c : digits ? kDigits : kLetters) k->texts << QString::fromLatin1(c).left(width);
            if (width < 2) k->texts = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
          }
          if (k->texts.size() < 3) {
            skip(k->label(), QStringLiteral("takes no three values the sweep types"));
            continue;
          }
        } else {
          k->kind = QStringLiteral("line");
          k->texts = {QStringLiteral("QA"), QStringLiteral("QB"), QStringLiteral("QC")};
        }
        widgets_.push_back(std::move(k));
      } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        ++s_.found;
        if (!w->isEnabled()) {
          skip(QStringLiteral("combo ") + name, QStringLiteral("disabled"));
          continue;
        }
        auto k = std::make_unique<ComboWidget>();
        k->kind = QStringLiteral("combo");
        k->name = name;
        k->w = w;
        // Three items other than the one shown, where it has them.
        for (int i = 0; i < c->count() && k->items.size() < 3; ++i)
          if (i != c->currentIndex() || c->count() <= 3) k->items << i;
        if (k->items.size() < 2) {
          skip(k->label(), QStringLiteral("fewer than two items"));
          continue;
        }
        widgets_.push_back(std::move(k));
      } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        if (inside(w, [](QWidget* p) { return qobject_cast<frame::ButtonBar*>(p) != nullptr; })) continue;
        auto* b = static_cast<QAbstractButton*>(w);
        if (qobject_cast<QRadioButton*>(w)) {
          // An option group is one widget: found once, by its first button.
          const QList<QAbstractButton*> group = b->group() ? b->group()->buttons()
                                                           : b->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
          bool first = true;
          for (QAbstractButton* o : group)
            if (o != b && qobject_cast<QRadioButton*>(o) && seenOptions_.contains(o)) first = false;
          seenOptions_.insert(b);
          if (!first) continue;
          ++s_.found;
          auto k = std::make_unique<ButtonWidget>();
          k->kind = QStringLiteral("option");
          k->name = name;
          k->w = w;
          for (QAbstractButton* o : group)
            if (qobject_cast<QRadioButton*>(o) && o->isVisibleTo(f_) && o->isEnabled()) k->states << o;
          if (!w->isEnabled() || k->states.size() < 2) {
            skip(k->label(), QStringLiteral("fewer than two options to press"));
            continue;
          }
          widgets_.push_back(std::move(k));
        } else {
          ++s_.found;
          auto k = std::make_unique<ButtonWidget>();
          k->kind = QStringLiteral("tick");
          k->name = name;
          k->w = w;
          k->states = {b, b};
          if (!w->isEnabled()) {
            skip(k->label(), QStringLiteral("disabled"));
            continue;
          }
          widgets_.push_back(std::move(k));
        }
      } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
        if (!v->model() || v->editTriggers() == QAbstractItemView::NoEditTriggers) continue;
        if (auto* t = qobject_cast<xb::TableModel*>(v->model()); t && t->area() == f_->tableOrNull()) continue;
        QAbstractItemModel* m = v->model();
        if (m->rowCount() == 0) {
          ++s_.found;
          skip(QStringLiteral("grid ") + name, QStringLiteral("no row to type into"));
          continue;
        }
        for (int col = 0; col < m->columnCount(); ++col) {
          const QModelIndex i = m->index(0, col);
          if (!(m->flags(i) & Qt::ItemIsEditable)) continue;
          if (auto* t = qobject_cast<QTableView*>(v); t && t->isColumnHidden(col)) continue;
          ++s_.found;
          auto k = std::make_unique<CellWidget>();
          k->kind = QStringLiteral("cell");
          k->name = QStringLiteral("%1 column %2").arg(name).arg(col + 1);
          k->w = v;
          k->view = v;
          k->column = col;
          bool number = false;
          i.data(Qt::EditRole).toString().trimmed().toDouble(&number);
          number = number || i.data(Qt::EditRole).toString().trimmed().isEmpty();
          k->texts = number ? QStringList{QStringLiteral("23"), QStringLiteral("45"), QStringLiteral("67")}
                            : QStringList{QStringLiteral("QA"), QStringLiteral("QB"), QStringLiteral("QC")};
          widgets_.push_back(std::move(k));
        }
      } else if (qobject_cast<QAbstractSpinBox*>(w)) {
        ++s_.found;
        skip(QStringLiteral("spin ") + name, QStringLiteral("a platform spin box, no box of the frame"));
      }
    }
  }
  QSet<QAbstractButton*> seenOptions_;

  // ---- the rounds ----

  // The person's steps; the answers; what came up.
  struct Made {
    int questions = 0;
    QStringList told;
  };
  Made hands(const QList<Step>& steps, bool yes, std::function<void(int)> onQuestion = {}) {
    activate(f_);
    Made m;
    {
      Hands h(steps, yes, [&](int nth, const QString&) {
        if (onQuestion) onQuestion(nth);
      });
      h.run();
      m.questions = h.questions();
      for (const Seen& s : h.seen())
        if (!(s.title == kAsk && s.text.contains(QStringLiteral("바꾸었습니다")))) m.told << s.text.simplified().left(80);
    }
    keysLost = 0;
    return m;
  }

  // Every bound box of the screen shows what the file holds.
  void boxesShowFile(Widget& w, const QString& round) {
    if (!f_) return;
    for (frame::InputBox* b : f_->findChildren<frame::InputBox*>()) {
      Place at;
      xb::Field fd;
      if (!b->isVisibleTo(f_) || b->hasFocus() || !onFormRow(b->binding(), at, fd)) continue;
      const QVariant file = onDisk(at.file, at.recno, at.field);
      QVariant shown;
      if (fd.type == xb::FieldType::Character) shown = b->text().trimmed();
      else if (fd.type == xb::FieldType::Numeric || fd.type == xb::FieldType::Float) {
        bool ok = false;
        const double d = QString(b->text()).remove(u',').trimmed().toDouble(&ok);
        if (!ok) continue;  // a blank or a picture the sweep does not read
        shown = plain(fd, xb::fitValue(fd, d));
      } else
        continue;
      if (!same(shown, plain(fd, xb::fitValue(fd, file))))
        fault(w, round, QStringLiteral("box %1 shows \"%2\", the file holds %3 in %4").arg(b->objectName(), b->text(), said(file), at.field));
    }
  }

  QMap<QString, QString> results() {
    QMap<QString, QString> out;
    for (QLabel* l : f_->findChildren<QLabel*>())
      if (l->isVisibleTo(f_) && !l->objectName().isEmpty() && l->objectName() != QStringLiteral("시계"))
        out.insert(l->objectName(), l->text());
    for (frame::InputBox* b : f_->findChildren<frame::InputBox*>())
      if (b->isVisibleTo(f_) && !b->objectName().isEmpty() && !b->binding().bound()) out.insert(b->objectName(), b->text());
    return out;
  }

  // The results shown against a fresh computation of the row: the names of
  // those that differ, with both texts.
  QStringList staleResults() {
    if (!f_) return {};
    const QMap<QString, QString> shown = results();
    {
      ui::ScriptedAnswers quiet;
      if (!recalc()) return {};
      f_->refreshForm();
      QApplication::processEvents();
    }
    if (!f_) return {};
    QStringList out;
    const QMap<QString, QString> again = results();
    for (auto it = again.begin(); it != again.end(); ++it)
      if (shown.value(it.key()) != it.value())
        out << QStringLiteral("%1 shows \"%2\", computed again \"%3\"").arg(it.key(), shown.value(it.key()), it.value());
    return out;
  }

  void freshResults(Widget& w, const QString& round) {
    for (const QString& s : staleResults()) fault(w, round, s);
  }

  // The i-th value alone: what it changed, and what came up.
  Made alone(Widget& w, int i, QSet<QString>& changed) {
    const Files before = folderFiles(folder_);
    const Made m = hands(w.steps(i), true);
    for (const Place& p : written(before, folderFiles(folder_))) changed.insert(key(p));
    return m;
  }

  void expect(Widget& w, const QString& round, const Values& want) {
    for (auto it = want.begin(); it != want.end(); ++it) {
      const Place p = placeOf(it.key());
      const QVariant got = onDisk(p.file, p.recno, p.field);
      if (!same(got, it.value()))
        fault(w, round, QStringLiteral("the file holds %1 in %2, not %3").arg(said(got), p.field, said(it.value())));
    }
  }

  // Puts the rows back as a round found them; the form takes them up and
  // draws them as it does the other's change.
  bool backToStart(const Rows& start) {
    const bool ok = otherPutsBack(start);
    if (!f_) return false;
    f_->table().rebase();
    recalc();
    if (f_) f_->refreshForm();
    QApplication::processEvents();
    return ok && f_;
  }

  // The box shows the file's value again once left: the form computed over what was typed.
  static bool showsFile(Widget& w, const QVariant& file) {
    auto* b = qobject_cast<QLineEdit*>(w.w.data());
    if (!b) return false;
    if (file.typeId() == QMetaType::QString) return b->text().trimmed() == file.toString();
    if (file.typeId() == QMetaType::QDate) return false;
    bool ok = false;
    const double d = QString(b->text()).remove(u',').trimmed().toDouble(&ok);
    return ok && std::fabs(d - file.toDouble()) < 0.005 * std::max(1.0, std::fabs(d));
  }

  void tryWidget(Widget& w) {
    if (!w.alive()) {
      skip(w, QStringLiteral("hidden or disabled by an earlier widget's entry"));
      return;
    }
    std::printf("  widget %s\n", qPrintable(w.label()));
    std::fflush(stdout);
    // Two values; a drop-down's third item gives the other a pair of its own.
    const int n = std::min(w.kind == QLatin1String("combo") ? 3 : 2, w.values());
    // The control round: each value alone.
    QSet<QString> changed;
    QStringList told;
    QList<Files> after;
    const int dialogsBefore = dialogsClosed_;
    // The last value once first, not compared: the leave of the widget the
    // earlier Tab went to (a drop-down whose leave stores what it shows) is
    // then made, and is no part of this widget's entry.
    if (n > 0 && f_ && w.alive()) {
      QSet<QString> c;
      if (alone(w, n - 1, c).questions)
        fault(w, QStringLiteral("alone"), QStringLiteral("asked though nobody else changed it (value %1)").arg(w.valueText(n - 1)));
    }
    for (int i = 0; i < n && f_ && w.alive(); ++i) {
      QSet<QString> c;
      const Made m = alone(w, i, c);
      after << folderFiles(folder_);
      if (m.questions) fault(w, QStringLiteral("alone"), QStringLiteral("asked though nobody else changed it (value %1)").arg(w.valueText(i)));
      told << m.told;
      changed += c;
    }
    if (!f_) return;
    if (!w.alive() || after.size() < n) {
      skip(w, QStringLiteral("gone once a value was put in"));
      return;
    }
    // Fields that change with the screen's own bookkeeping, not with the value, are the
    // document's: the entry is what differs between the values.
    QSet<QString> entry = changed;
    entry.removeIf([&](const QString& k) { return placeOf(k).recno != recno_ && placeOf(k).file == f_->table().store().name(); });
    if (w.own.valid()) {
      const QVariant last = onDisk(w.own.file, w.own.recno, w.own.field);
      const QVariant want = w.typed(n - 1);
      if (want.isValid() && !same(last, want)) {
        if (!told.isEmpty()) {
          skip(w, QStringLiteral("refused or told: \"%1\"").arg(told.last()));
        } else if (dialogsClosed_ > dialogsBefore) {
          // A code the list lacks opens its browse, which the sweep closes
          // without a pick: nothing is stored, as for a person who closes it.
          skip(w, QStringLiteral("typed %1: its leave opened a browse, closed without a pick").arg(w.valueText(n - 1)));
        } else if (entry.contains(key(w.own)) || showsFile(w, last) || isResult(key(w.own), want)) {
          skip(w, QStringLiteral("computed: typed %1, the form stores %2 in %3").arg(w.valueText(n - 1), said(last), w.own.field));
        } else {
          fault(w, QStringLiteral("alone"), QStringLiteral("typed %1 and left: %2 holds %3, nothing stored").arg(w.valueText(n - 1), w.own.field, said(last)));
          ++s_.tried;
        }
        return;
      }
    }
    if (entry.isEmpty()) {
      skip(w, told.isEmpty() ? QStringLiteral("writes no field (a choice of the screen, or unbound)")
                             : QStringLiteral("writes no field; told \"%1\"").arg(told.last()));
      return;
    }
    // The values each choice gave the entry's fields, alone.
    QList<Values> v;
    for (int i = 0; i < n; ++i) v << valuesIn(after[i], entry);
    // A field the first value's entry set once and no later value changed
    // (a new document's defaults filled at its first entry) is the
    // document's, not this widget's.
    for (const QString& k : QSet<QString>(entry)) {
      bool differs = w.own.valid() && k == key(w.own);
      for (int i = 1; i < n; ++i) differs = differs || !same(v[i].value(k), v[0].value(k));
      if (!differs) {
        entry.remove(k);
        for (Values& x : v) x.remove(k);
      }
    }
    if (entry.isEmpty()) {
      skip(w, QStringLiteral("what it writes is the same for every value"));
      return;
    }
    // Which derived fields are results, asked of the form once.
    QSet<QString> resultFields;
    for (const QString& k : entry)
      if (!(w.own.valid() && k == key(w.own)) && isResult(k, v[0].value(k))) resultFields.insert(k);
    // A box over a field the recalculation writes, that works nothing back:
    // what is typed there holds until the next recalculation computes it.
    if (w.own.valid() && entry.size() - resultFields.size() == 1 && isResult(key(w.own), v[0].value(key(w.own)))) {
      skip(w, QStringLiteral("a result the recalculation writes: typed, it holds until the next recalculation"));
      return;
    }
    ++s_.tried;
    // A widget whose leave runs no recalculation (a reading whose errors
    // follow at the next recalculating event) leaves the results as they
    // were also alone: they are not its to keep fresh.
    QStringList staleAlone = staleResults();
    // The same of the result fields no box shows (a date the recalculation
    // copies, a verdict): as the last value's leave left them in the file,
    // against a computation of the same row.
    if (staleAlone.isEmpty() && !resultFields.isEmpty() && f_) {
      const QSet<QString> entered = entry - resultFields;
      const Values then = valuesIn(after.last(), entered), now = valuesIn(folderFiles(folder_), entered);
      bool sameRow = true;
      for (auto it = then.begin(); it != then.end(); ++it) sameRow = sameRow && same(it.value(), now.value(it.key()));
      if (sameRow && recalc()) {
        QApplication::processEvents();
        const Values left = valuesIn(after.last(), resultFields), fresh = valuesIn(folderFiles(folder_), resultFields);
        for (auto it = fresh.begin(); it != fresh.end(); ++it)
          if (!same(it.value(), left.value(it.key())))
            staleAlone << QStringLiteral("%1 holds %2, computed again %3").arg(fieldOf(it.key()), said(left.value(it.key())), said(it.value()));
      }
    }
    // WASH's readings: a click previews the results from the boxes as shown,
    // and they stand until the next recalculation of the document.
    static const QStringList washReadings{QStringLiteral("시멘트비중"), QStringLiteral("잔골재비중"), QStringLiteral("용적"),
                                          QStringLiteral("중량"), QStringLiteral("표건중량"), QStringLiteral("씻기시료중량"),
                                          QStringLiteral("잔골표건중량"), QStringLiteral("몰탈수중"),
                                          QStringLiteral("몰탈잔골수중"), QStringLiteral("공기량")};
    if (staleAlone.isEmpty() && s_.form == QLatin1String("WASH") && washReadings.contains(w.name))
      staleAlone << QStringLiteral("a click previews the results from the boxes shown");
    const bool recalculates = staleAlone.isEmpty();
    if (!recalculates)
      std::printf("    its leave runs no recalculation (alone, %s): results not compared\n", qPrintable(staleAlone.first()));
    w.entry = entry;
    w.entered = w.own.valid() && entry.contains(key(w.own));
    std::printf("    entry: %s\n", qPrintable(QStringList(entry.begin(), entry.end()).join(u' ').replace(folder_ + u'/', QString())));
    const bool two = n < 3;
    // The rounds start from the second value shown.
    if (!two) {
      QSet<QString> c;
      alone(w, 1, c);
    }
    // The other's values: the third choice's, or values of no choice.
    Values theirs = two ? Values() : v[2];
    if (two)
      for (const QString& k : entry) theirs.insert(k, unlike(k, {v[0].value(k), v[1].value(k)}, 1));
    QSet<QString> derived = entry;
    if (w.own.valid()) derived.remove(key(w.own));
    // A field the form's own recalculation writes from the row is a result:
    // computed from the row as the file holds it, asked about never. Any
    // other the widget's entry changes is worked back from its value (a mass
    // from a loss) or written with it (a lookup's name beside its code): the
    // entry's, asked about with it.
    QSet<QString> workedBack = derived - resultFields;
    Values theirsNo;  // after 아니오: the other's where it is an entry, a result computed again
    for (auto it = theirs.begin(); it != theirs.end(); ++it)
      if (!derived.contains(it.key()) || workedBack.contains(it.key())) theirsNo.insert(it.key(), it.value());
    // From the second choice shown, the first put in over the other's.
    // No round sets the screen back: each puts in the other value than the
    // screen shows, and the last puts in again the one it shows. Where the
    // file then differs from the value's own fields alone, those are
    // measured again from the round's start (see expectedFromStart).
    auto roundOf = [&](const QString& name, const Values& other, bool yes, int t, const Values& want,
                       std::function<void(int)> onQ = {}, int questions = 1, bool mineIfShown = false) {
      if (!f_ || !w.alive()) return;
      const Rows start = rowsOf(f_->table().store().name(), recno_, {&other, &want});
      if (!otherStores(other)) fault(w, name, QStringLiteral("the other could not lock the record"));
      // A box that reads the file when pressed shows the other's value before
      // the keys: then the person types over it, and nothing is to be asked.
      bool showsTheirs = false;
      QList<Step> steps = w.steps(t);
      if (qobject_cast<QLineEdit*>(w.w.data()) && w.own.valid() && other.contains(key(w.own))) {
        const QVariant o = other.value(key(w.own));
        QPointer<QWidget> p(w.w);
        const bool date = w.kind == QLatin1String("date");
        steps.insert(1, [p, o, date, &showsTheirs] {
          auto* b = qobject_cast<QLineEdit*>(p.data());
          if (!b) return;
          showsTheirs = date ? qobject_cast<frame::DateBox*>(b)->value() == o.toDate()
                        : o.typeId() == QMetaType::QString ? b->text().trimmed() == o.toString()
                                                           : same(QString(b->text()).remove(u',').toDouble(), o.toDouble());
        });
      } else if (qobject_cast<QLineEdit*>(w.w.data()) && !w.own.valid()) {
        // A box of no field of its own (a figure that works a reading back):
        // the person sees the other's values where every box over a field
        // the entry writes shows the other's once pressed.
        QList<QPair<QPointer<frame::InputBox>, QVariant>> over;
        for (frame::InputBox* b : f_->findChildren<frame::InputBox*>()) {
          if (b->window() != f_ || !b->isVisible() || !b->binding().bound() || b->binding().area() != &f_->table()) continue;
          const QString k = key(Place{f_->table().store().name(), recno_, f_->table().field(f_->table().fieldPos(b->binding().field)).name});
          // Results are computed again at the press: the boxes of what the entry writes tell.
          if (f_->table().fieldPos(b->binding().field) && other.contains(k) && !resultFields.contains(k))
            over << qMakePair(QPointer<frame::InputBox>(b), other.value(k));
        }
        if (!over.isEmpty())
          steps.insert(1, [over, &showsTheirs] {
            bool all = true;
            for (const auto& [b, o] : over)
              all = all && b && (o.typeId() == QMetaType::QString ? b->text().trimmed() == o.toString().trimmed()
                                                                  : same(QString(b->text()).remove(u',').toDouble(), o.toDouble()));
            showsTheirs = all;
          });
      }
      // A drop-down that shows the file's item once pressed, the same. With
      // two items the other's value is one of no item: whatever the drop-down
      // shows then, the person picks over what the screen showed, and the
      // question is right.
      // One that takes typing shows the other's value as its text.
      if (auto* c = qobject_cast<QComboBox*>(w.w.data()); c && c->isEditable()) {
        QPointer<QComboBox> p(c);
        steps.insert(1, [p, other, &showsTheirs] {
          if (!p) return;
          const QString shown = p->currentText().trimmed();
          for (const QVariant& o : other)
            showsTheirs = showsTheirs || (o.typeId() == QMetaType::QString ? shown == o.toString().trimmed()
                                                                            : !shown.isEmpty() && same(shown.toDouble(), o.toDouble()));
        });
      } else if (auto* c = qobject_cast<QComboBox*>(w.w.data()); c && !two) {
        QPointer<QComboBox> p(c);
        const int before = c->currentIndex();
        steps.insert(1, [p, before, &showsTheirs] { showsTheirs = p && p->currentIndex() != before; });
      }
      const Made m = hands(steps, yes, onQ);
      bool differs = false;
      for (auto it = other.begin(); it != other.end(); ++it)
        if (!derived.contains(it.key()) || workedBack.contains(it.key()))
          differs = differs || !same(it.value(), v[t].value(it.key()));
      const int q = differs && !showsTheirs ? questions : 0;
      if (showsTheirs) std::printf("    %s: the box shows the other's value once pressed\n", qPrintable(name));
      if (m.questions != q)
        fault(w, name, QStringLiteral("%1 questions, not %2 (the other stored %3; put in %4)").arg(m.questions).arg(q).arg(show(other), w.valueText(t)));
      // A result is held to a fresh computation of the row, below, not to
      // what it was alone: where the leave runs none, to nothing yet.
      Values held = showsTheirs && mineIfShown ? v[t] : want;
      for (const QString& k : resultFields) held.remove(k);
      // Held to the control round's values: those of another start.
      const bool controls = (showsTheirs && mineIfShown) || &want == &v[t];
      const FromStart on{
          [&] { return backToStart(start) && w.alive(); },
          [&] { return hands(w.steps(t), true).questions; },
          [&] { return otherStores(other) ? hands(steps, yes, onQ).questions : -1; },
          [&](const QString& what) { fault(w, name, what); },
      };
      if (!controls || !f_ || !expectedFromStart(name, w.valueText(t), held, w.own.valid() ? key(w.own) : QString(), m.questions, on))
        expect(w, name, held);
      // The results as the file holds them are those a fresh computation of its row gives.
      if (f_ && recalculates && !resultFields.isEmpty()) {
        const Values stored = valuesIn(folderFiles(folder_), resultFields);
        const bool computed = recalc();
        QApplication::processEvents();
        const Values fresh = valuesIn(folderFiles(folder_), resultFields);
        for (auto it = fresh.begin(); computed && it != fresh.end(); ++it)
          if (!same(it.value(), stored.value(it.key())))
            fault(w, name, QStringLiteral("the file holds %1 in %2; computed again from its row: %3")
                               .arg(said(stored.value(it.key())), fieldOf(it.key()), said(it.value())));
      }
      boxesShowFile(w, name);
      if (recalculates) freshResults(w, name);
    };
    Values again;
    for (const QString& k : entry) again.insert(k, unlike(k, {v[0].value(k), v[1].value(k), theirs.value(k)}, 5));
    const bool box = qobject_cast<QLineEdit*>(w.w.data()) != nullptr;
    Values third;
    for (const QString& k : entry)
      third.insert(k, unlike(k, {v[0].value(k), v[1].value(k), theirs.value(k), again.value(k)}, 8));
    roundOf(QStringLiteral("the other stored the entry's fields, 예"), theirs, true, 0, v[0]);
    roundOf(QStringLiteral("the other stored the entry's fields, 아니오"), theirs, false, 1, theirsNo, {}, 1, true);
    if (!derived.isEmpty() && w.own.valid()) {
      Values onlyDerived;
      for (const QString& k : derived) onlyDerived.insert(k, again.value(k));
      roundOf(QStringLiteral("the other stored the derived fields, 예"), onlyDerived, true, 0, v[0], {},
              workedBack.isEmpty() ? 0 : 1);
    }
    if (!box) return;
    // Stored again while the question is open: asked again; 예 holds.
    // (The screen may show the other's first values by now: this round's are others.)
    roundOf(QStringLiteral("stored again while asked, 예"), again, true, 1, v[1],
            [&](int nth) {
              if (nth == 1) otherStores(third);
            },
            2);
    // The value the screen shows typed again over the other's: one question, 예 holds it.
    roundOf(QStringLiteral("typed again what it shows, 예"), theirs, true, 1, v[1]);
  }

  // Whether the form's recalculation writes field `k` from its row: the
  // other stores another value there, the form takes the row up and
  // computes; a field it leaves alone gets its value back.
  // `like`: a value the field takes (what another choice gave it), tried first.
  bool isResult(const QString& k, const QVariant& like) {
    const Place p = placeOf(k);
    if (!f_ || p.file != f_->table().store().name() || p.recno != recno_) return false;
    if (f_->stepResultFields().contains(p.field, Qt::CaseInsensitive)) {
      std::printf("    %s: a result of the form's steps\n", qPrintable(p.field));
      return true;
    }
    const QVariant was = onDisk(p.file, p.recno, p.field);
    // Another choice's value first; where the recalculation happens to
    // compute that very value (a verdict, a 0 of a batch without a mix),
    // then one no choice gives.
    QList<QVariant> probes;
    if (like.isValid() && !same(like, was)) probes << like;
    probes << unlike(k, {was, like}, 11);
    QVariant probe, now;
    bool result = false;
    for (const QVariant& pr : probes) {
      if (!f_ || result || !pr.isValid() || !otherWrites(p.file, p.recno, p.field, pr)) continue;
      probe = pr;
      f_->table().rebase();
      // Read at once: what a refresh stores afterwards (a blank series taken
      // as series 1) is no recalculation's.
      const bool computed = recalc();
      now = onDisk(p.file, p.recno, p.field);
      result = computed && !same(now, probe);
      QApplication::processEvents();
    }
    if (!probe.isValid()) return false;
    if (!result) {
      otherWrites(p.file, p.recno, p.field, was);
      if (f_) f_->table().rebase();
    }
    if (f_) f_->refreshForm();
    QApplication::processEvents();
    if (result)
      std::printf("    %s: a result (the other's %s computed again as %s)\n", qPrintable(p.field), qPrintable(said(probe)),
                  qPrintable(said(now)));
    else
      std::printf("    %s: the entry's\n", qPrintable(p.field));
    return result;
  }

  void untouched(Widget& a, Widget& b) {
    const QString round = QStringLiteral("untouched %1").arg(b.label());
    std::printf("  %s by %s\n", qPrintable(round), qPrintable(a.label()));
    {
      QSet<QString> c;
      alone(a, 1, c);
    }
    if (!f_ || !a.alive()) return;
    const QVariant was = onDisk(b.own.file, b.own.recno, b.own.field);
    const QVariant theirs = unlike(key(b.own), {was}, 3);
    if (!theirs.isValid() || !otherWrites(b.own.file, b.own.recno, b.own.field, theirs)) return;
    hands(a.steps(0), false);
    if (!f_) return;
    const QVariant got = onDisk(b.own.file, b.own.recno, b.own.field);
    if (!same(got, theirs))
      fault(a, round, QStringLiteral("the other stored %1 in %2; after this one's entry and 아니오 the file holds %3")
                          .arg(said(theirs), b.own.field, said(got)));
    boxesShowFile(a, round);
  }

  QPointer<frame::BaseForm> f_;
  QString where_, folder_;
  Tally& out_;
  Screen s_;
  int recno_ = 0, dialogsClosed_ = 0;
  std::vector<std::unique_ptr<Widget>> widgets_;
};

// Master lists a pick needs more than one item of, where the plant has none:
// the admixture products of the field mix's drop-down.
void seedMasterLists(shell::testing::Plant& plant) {
  auto t = xb::Container::open(schema::containerPath(plant.data(), schema::kMasterContainer)).openTable(QStringLiteral("HONHWA"));
  if (t->recordCount() > 0) return;
  const int code = t->fieldIndex(QStringLiteral("code")), name = t->fieldIndex(QStringLiteral("name"));
  for (const auto& [c, n] : {std::pair{"0001", "감수제A"}, {"0002", "고성능B"}, {"0003", "지연제C"}}) {
    xb::Row row = t->blankRow();
    row.values[code] = QString::fromUtf8(c);
    row.values[name] = QString::fromUtf8(n);
    t->append(row);
  }
}

// The menu's items of this run: KVQC_SWEEP_ONLY, then KVQC_SWEEP_SHARD=i/n.
QList<std::pair<QString, QAction*>> shardItems(QMenuBar* bar) {
  QList<std::pair<QString, QAction*>> all = app::testing::sweptItems(bar), out;
  const QStringList shard = qEnvironmentVariable("KVQC_SWEEP_SHARD").split(u'/');
  const int i = shard.size() == 2 ? shard[0].toInt() : 0, n = shard.size() == 2 ? std::max(1, shard[1].toInt()) : 1;
  for (qsizetype k = 0; k < all.size(); ++k)
    if (k % n == i) out << all[k];
  return out;
}

TEST(PersonWidgets, EveryWidgetOfEveryScreenAsksOnceAndTheFileHoldsTheAnswerForAllItsFields) {
#ifdef KVQC_DATE_SWEEP_ON_XVFB
  if (QGuiApplication::platformName().startsWith(QLatin1String("offscreen")) &&
      !qEnvironmentVariableIsSet("KVQC_DATE_SWEEP_OFFSCREEN") && QFileInfo(QStringLiteral(KVQC_DATE_SWEEP_ON_XVFB)).isExecutable())
    GTEST_SKIP() << "run under xcb on a virtual display by the tests PersonWidgetsOnXvfb_*";
#endif
  std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
  app::testing::MenuPlant program;
  QMainWindow& main = program.main;
  seedMasterLists(program.plant);
  Tally all;
  for (const auto& [where, entry] : shardItems(main.menuBar())) {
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
        // What a screen's handler raised is told by the program; the
        // messages after it are the stray answerer's again.
        struct Tried {
          QPointer<QWidget>& t;
          ~Tried() { t = nullptr; }
        } tried{trying};
        try {
          ScreenTrial(f, where, all).run();
        } catch (const std::exception& e) {
          const QString line = QStringLiteral("%1 (%2): the trial stopped at \"%3\"").arg(f->formName(), where, QString::fromUtf8(e.what()));
          (known(f->formName(), QString(), QStringLiteral("the trial stopped")) ? all.knownFaults : all.faults) << line;
        }
      }
      if (!w) return;
      if (auto* d = qobject_cast<QDialog*>(w.data()))
        d->reject();
      else
        w->close();
    });
    // A message as a tried screen closes: read, then answered with its default.
    QTimer stray;
    stray.setInterval(200);
    QObject::connect(&stray, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || trying || handsAtWork || box->property("sweepAnswering").toBool()) return;
      if (!box->property("sweepStray").toBool()) {
        box->setProperty("sweepStray", true);
        return;
      }
      box->setProperty("sweepAnswering", true);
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
  int found = 0, tried = 0, skipped = 0;
  std::printf("\nper screen: widgets found, tried, skipped, faults (known)\n");
  for (const Screen& s : all.screens) {
    std::printf("  %-10s %4d %4d %4d %4d (%d)\n", qPrintable(s.form), s.found, s.tried, int(s.skipped.size()), s.faults, s.knownFaults);
    found += s.found;
    tried += s.tried;
    skipped += int(s.skipped.size());
  }
  std::printf("person widgets: %d screens, %d widgets found, %d tried, %d skipped, %d faults, %d known\n", int(all.screens.size()),
              found, tried, skipped, int(all.faults.size()), int(all.knownFaults.size()));
  for (const QString& k : all.knownFaults) std::printf("known: %s\n", qPrintable(k));
  QSet<QString> triedForms;
  for (const Screen& s : all.screens) triedForms.insert(s.form);
  for (int i = 0; i < int(std::size(kKnown)); ++i)
    if (triedForms.contains(QString::fromUtf8(kKnown[i].form)) && !knownMet.contains(i))
      std::printf("known, not met: %s %s [%s]\n", kKnown[i].form, *kKnown[i].widget ? kKnown[i].widget : "*", kKnown[i].round);
  for (const QString& f : all.faults) ADD_FAILURE() << f.toStdString();
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) {
    EXPECT_GT(int(all.screens.size()), 0);
  }
  program.finish();
}

}  // namespace
