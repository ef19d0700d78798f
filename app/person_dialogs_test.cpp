// Two workstations at every widget of the dialogs and lists that the screens'
// buttons, double-clicks and the menu open beside the documents: the lot list
// of a test register, 시방배합 계산, 할증계수입력 and 혼화재입력, 품명선택,
// 배합복사, 배합이동 and the print dialog. Each is opened as a person opens it
// (the menu, then the button pressed or the box double-clicked), and every
// visible, enabled widget of its tree that takes a value is tried, keys one at
// a time to the focus, no window manager, the other workstation a table of
// its own on the same files.
//
// Per widget, a control round first: two values put in, the data folder read
// after each; what changed is the widget's entry. Then, from the second value
// shown:
// - the other stores values of its own in the entry's fields, this one puts
//   in the first value, 예: one question, every field as alone;
// - the same, 아니오: one question, every field the other's;
// - the other stores again while the question is open (boxes): asked again,
//   예 holds;
// - a field the other changed and this one did not touch keeps the other's
//   value after this one's entry of the next widget and 아니오.
// After each answer every bound box of the dialog shows what the file holds.
//
// Each dialog ends with its counts (found, tried, skipped with the reason,
// faults). At most kPerDialog widgets are tried in each dialog, so that the
// run stays short; the others are listed as skipped. KVQC_DIALOG_WIDGETS=n
// tries n (the CTest test PersonDialogsAllOnXvfb, with the every-widget
// sweep, tries them all). KVQC_DIALOG_ONLY narrows
// the run to some dialogs by name (품명선택|배합복사).
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDirIterator>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableView>
#include <vector>

#include "app/person_dialogs_plant.h"
#include "app/person_entry.h"
#include "app/person_testing.h"
#include "app/test_menu.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/sharedwrite.h"
#include "mix/reports/erptables.h"
#include "mix/standard/memory.h"
#include "mix/standard/series_mix.h"
#include "mix/standard/series_tables.h"
#include "mix/standard/ymixdesign_form.h"
#include "platform/ui/messages.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/dbc.h"
#include "schema/schema.h"
#include "platform/xbase/workarea.h"
#include "shell/test_plant.h"

namespace {

using namespace app::person_testing;
using namespace app::person_dialogs;

// Enough to reach each kind of widget a dialog has, short enough for CI.
const int kPerDialog = qEnvironmentVariableIntValue("KVQC_DIALOG_WIDGETS") > 0 ? qEnvironmentVariableIntValue("KVQC_DIALOG_WIDGETS") : 8;

// A person's faults the dialogs still have, told and passed: (dialog, widget, round prefix, why).
struct KnownFault {
  const char* dialog;
  const char* widget;
  const char* round;
  const char* why;
};
const std::vector<KnownFault> kKnown = {};

bool known(const QString& dialog, const QString& widget, const QString& round) {
  for (const KnownFault& k : kKnown)
    if (*k.dialog && dialog == QString::fromUtf8(k.dialog) && (!*k.widget || widget == QString::fromUtf8(k.widget)) &&
        round.startsWith(QString::fromUtf8(k.round)))
      return true;
  return false;
}

// Every table file under the data folder, its subfolders too: a dialog
// writes the master lists and the settings as well as the documents.
Files plantFiles(const QString& dir) {
  Files out;
  QDirIterator it(dir, {QStringLiteral("*.dbf"), QStringLiteral("*.DBF")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) out[path] = f.readAll();
  }
  return out;
}

struct Count {
  QString dialog;
  int found = 0, tried = 0, faults = 0, knownFaults = 0;
  QStringList skipped;
  // The fields found to be results, the comparisons with a fresh computation
  // made, the widgets whose leave runs none; `notCompared`: the dialog has no
  // recalculation to run again.
  QSet<QString> results;
  int compared = 0, leavesUncomputed = 0;
  bool notCompared = false;
};

struct Tally {
  QList<Count> dialogs;
  QStringList faults, knownFaults;
};

// A cell as a person reaches it: the grid scrolled to it first, as the
// scroll bar or the arrow keys would, so that the click lands on it.
struct ScrolledCell : CellWidget {
  QList<Step> steps(int i) override {
    QPointer<QAbstractItemView> g(view);
    const int c = column;
    return QList<Step>{[g, c] {
             if (g) g->scrollTo(g->model()->index(0, c));
           }} +
           CellWidget::steps(i);
  }
};

// A box of a page taller than its window, reached as a person reaches it:
// the page scrolled to it first, so that the click lands on it (one step
// with the press: the rounds look at the box right after it).
struct ScrolledBox : BoxWidget {
  QList<Step> steps(int i) override {
    QList<Step> s = BoxWidget::steps(i);
    QPointer<QWidget> b(w);
    s[0] = [b, press = s[0]] {
      for (QWidget* p = b ? b->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* a = qobject_cast<QScrollArea*>(p)) a->ensureWidgetVisible(b);
      press();
    };
    return s;
  }
};

QStringList sorted(const QSet<QString>& s) {
  QStringList l(s.begin(), s.end());
  l.sort();
  return l;
}

bool boundPlace(const frame::Binding& b, Place& at, xb::Field& fd) {
  if (!b.bound()) return false;
  xb::WorkArea* wa = b.area();
  if (!wa || wa->eof() || !wa->fieldPos(b.field)) return false;
  if (!wa->store().name().endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive)) return false;
  fd = wa->field(wa->fieldPos(b.field));
  at = Place{QFileInfo(wa->store().name()).absoluteFilePath(), wa->recno(), fd.name};
  return true;
}

// ---- one dialog ----

class DialogTrial {
 public:
  // `recalc`: the dialog's own recalculation, as its leave runs it (false
  // where it refused); none: `noRecalc` says why.
  DialogTrial(QWidget* d, const QString& name, const QString& data, const QStringList& first, Tally& out,
              std::function<bool()> recalc, const QString& noRecalc)
      : d_(d), data_(data), first_(first), out_(out), recalc_(std::move(recalc)) {
    c_.dialog = name;
    c_.notCompared = !recalc_;
    noRecalc_ = noRecalc;
  }

  void run() {
    // A browse or a dialog a leave opened on the way: closed as a person
    // closes it. Messages are the hands' to answer.
    QTimer closer;
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      auto* other = qobject_cast<QDialog*>(w);
      if (!other || w == d_ || qobject_cast<QMessageBox*>(w)) return;
      std::printf("    closed a window it opened: %s\n", qPrintable(w->windowTitle()));
      QTimer::singleShot(0, other, [p = QPointer<QDialog>(other)] {
        if (p) p->reject();
      });
    });
    closer.start();
    std::printf("dialog %s (%s)\n", qPrintable(c_.dialog), qPrintable(d_->windowTitle()));
    if (!recalc_) std::printf("  results not compared: %s\n", qPrintable(noRecalc_));
    std::fflush(stdout);
    findWidgets();
    // A name ending in "*" takes every widget it begins (a grid's cells).
    // Those named are tried first, in the order named; a "*" alone stands
    // for all the others, so that the names after it are tried last.
    auto rank = [&](const QString& n) {
      for (int i = 0; i < first_.size(); ++i)
        if (first_[i] != u'*' && (first_[i].endsWith(u'*') ? n.startsWith(first_[i].chopped(1)) : n == first_[i])) return i;
      const int rest = int(first_.indexOf(QStringLiteral("*")));
      return rest >= 0 ? rest : int(first_.size());
    };
    std::stable_sort(widgets_.begin(), widgets_.end(),
                     [&](const std::unique_ptr<Widget>& a, const std::unique_ptr<Widget>& b) { return rank(a->name) < rank(b->name); });
    int n = 0;
    for (size_t i = 0; i <= widgets_.size(); ++i) {
      if (i == widgets_.size()) {
        if (emptyGrids_.isEmpty() || !d_ || !d_->isVisible()) break;
        findLateCells();
        if (i == widgets_.size()) break;
      }
      auto& w = widgets_[i];
      if (!d_ || !d_->isVisible()) {
        skip(*w, QStringLiteral("the dialog closed before it"));
        continue;
      }
      if (c_.tried >= kPerDialog || n >= 3 * kPerDialog) {
        skip(*w, QStringLiteral("past the %1 widgets tried (or %2 put values in) per dialog in a short run").arg(kPerDialog).arg(3 * kPerDialog));
        continue;
      }
      ++n;
      tryWidget(*w);
    }
    for (size_t i = 0; i + 1 < widgets_.size() && d_ && d_->isVisible(); ++i) {
      Widget& b = *widgets_[i];
      Widget& a = *widgets_[i + 1];
      if (!b.entered || !a.entered || a.entry.contains(key(b.own)) || !a.alive() || !b.alive()) continue;
      untouched(a, b);
    }
    std::printf("counts %s: widgets found %d, tried %d, skipped %d, faults %d (known %d)\n", qPrintable(c_.dialog), c_.found,
                c_.tried, int(c_.skipped.size()), c_.faults, c_.knownFaults);
    if (c_.notCompared)
      std::printf("  results %s: not compared (no recalculation to run again)\n", qPrintable(c_.dialog));
    else
      std::printf("  results %s: %d fields found (%s), %d comparisons with a fresh computation, %d widgets whose leave runs none\n",
                  qPrintable(c_.dialog), int(c_.results.size()), qPrintable(sorted(c_.results).join(u' ')),
                  c_.compared, c_.leavesUncomputed);
    for (const QString& sk : c_.skipped) std::printf("  skipped %s\n", qPrintable(sk));
    std::fflush(stdout);
    out_.dialogs << c_;
  }

 private:
  void skip(Widget& w, const QString& why) { c_.skipped << w.label() + QStringLiteral(": ") + why; }
  void skip(const QString& label, const QString& why) { c_.skipped << label + QStringLiteral(": ") + why; }

  void fault(Widget& w, const QString& round, const QString& what) {
    const QString line = QStringLiteral("%1 %2 [%3]: %4").arg(c_.dialog, w.label(), round, what);
    std::printf("  fault %s [%s]: %s\n", qPrintable(w.label()), qPrintable(round), qPrintable(what));
    std::fflush(stdout);
    if (known(c_.dialog, w.name, round)) {
      ++c_.knownFaults;
      out_.knownFaults << line;
    } else {
      ++c_.faults;
      out_.faults << line;
    }
  }

  void findWidgets() {
    auto shownHere = [&](QWidget* w) { return w->isVisibleTo(d_) && w->window() == d_; };
    int order = 0;
    for (QWidget* w : d_->findChildren<QWidget*>()) {
      if (!shownHere(w)) continue;
      ++order;
      const QString name = w->objectName().isEmpty() ? QStringLiteral("%1#%2").arg(QString::fromLatin1(w->metaObject()->className())).arg(order)
                                                     : w->objectName();
      if (auto* le = qobject_cast<QLineEdit*>(w)) {
        if (inside(w, [](QWidget* p) { return qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p); })) continue;
        ++c_.found;
        if (!w->isEnabled() || le->isReadOnly()) {
          skip(QStringLiteral("box ") + name, QStringLiteral("read-only or disabled"));
          continue;
        }
        auto k = std::make_unique<ScrolledBox>();
        k->name = name;
        k->w = w;
        if (auto* d = qobject_cast<frame::DateBox*>(w)) {
          k->kind = QStringLiteral("date");
          boundPlace(d->binding(), k->own, k->field);
          k->texts = {QStringLiteral("20300614"), QStringLiteral("20300721"), QStringLiteral("20300805")};
        } else if (auto* b = qobject_cast<frame::InputBox*>(w)) {
          boundPlace(b->binding(), k->own, k->field);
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
            for (const char* c : {"QA", "QB", "QC"}) k->texts << QString::fromLatin1(c).left(width);
            if (width < 2) k->texts = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
          }
          if (k->texts.size() < 3) {
            skip(k->label(), QStringLiteral("takes no three values the sweep types"));
            continue;
          }
        } else {
          // A plain box of the dialog (a print setting): digits fit most.
          k->kind = QStringLiteral("line");
          k->texts = {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7")};
        }
        widgets_.push_back(std::move(k));
      } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        ++c_.found;
        if (!w->isEnabled()) {
          skip(QStringLiteral("combo ") + name, QStringLiteral("disabled"));
          continue;
        }
        auto k = std::make_unique<ComboWidget>();
        k->kind = QStringLiteral("combo");
        k->name = name;
        k->w = w;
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
        auto k = std::make_unique<ButtonWidget>();
        k->name = name;
        k->w = w;
        if (qobject_cast<QRadioButton*>(w)) {
          const QList<QAbstractButton*> group = b->group() ? b->group()->buttons()
                                                           : b->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
          bool first = true;
          for (QAbstractButton* o : group)
            if (o != b && qobject_cast<QRadioButton*>(o) && seenOptions_.contains(o)) first = false;
          seenOptions_.insert(b);
          if (!first) continue;
          k->kind = QStringLiteral("option");
          for (QAbstractButton* o : group)
            if (qobject_cast<QRadioButton*>(o) && o->isVisibleTo(d_) && o->isEnabled()) k->states << o;
        } else {
          k->kind = QStringLiteral("tick");
          k->states = {b, b};
        }
        ++c_.found;
        if (!w->isEnabled() || k->states.size() < 2) {
          skip(k->label(), QStringLiteral("disabled, or fewer than two options"));
          continue;
        }
        widgets_.push_back(std::move(k));
      } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
        if (qobject_cast<QHeaderView*>(v) || !v->model() || v->editTriggers() == QAbstractItemView::NoEditTriggers) continue;
        if (v->model()->rowCount() == 0) {
          emptyGrids_ << v;
          continue;
        }
        findCells(v, name);
      } else if (qobject_cast<QAbstractSpinBox*>(w)) {
        ++c_.found;
        skip(QStringLiteral("spin ") + name, QStringLiteral("a platform spin box, no box of the frame"));
      }
    }
  }
  QSet<QAbstractButton*> seenOptions_;
  QList<QPointer<QAbstractItemView>> emptyGrids_;
  QStringList asked_;  // the questions of the last hands' work

  // A question about a box with a caption names that box, as the screen shows it.
  void namesTheBox(Widget& w, const QString& round) {
    auto* le = qobject_cast<QLineEdit*>(w.w.data());
    if (!le) return;
    const QString caption = frame::boxCaption(*le);
    if (caption.isEmpty()) return;
    for (const QString& q : asked_)
      if (!q.contains(QStringLiteral("'%1'").arg(caption)))
        fault(w, QStringLiteral("asked naming (%1)").arg(round), QStringLiteral("the question names no '%1': \"%2\"").arg(caption, q.simplified().left(60)));
  }

  void findCells(QAbstractItemView* v, const QString& name) {
        QAbstractItemModel* m = v->model();
        for (int col = 0; col < m->columnCount(); ++col) {
          const QModelIndex i = m->index(0, col);
          if (!(m->flags(i) & Qt::ItemIsEditable)) continue;
          if (auto* t = qobject_cast<QTableView*>(v); t && t->isColumnHidden(col)) continue;
          ++c_.found;
          // The mix list of one series in the order of the mix codes: its
          // series typed moves the mix out of the list shown, its code to
          // another place in it; the sweep's first row is then another mix.
          if (d_->objectName() == QLatin1String("b_copy") || d_->objectName() == QLatin1String("b_copy1")) {
            const QString head = m->headerData(col, Qt::Horizontal).toString().trimmed();
            if (head == QStringLiteral("종류") || head == QStringLiteral("코드")) {
              skip(QStringLiteral("cell %1 column %2").arg(name).arg(col + 1),
                   head == QStringLiteral("종류") ? QStringLiteral("the mix's series: typed, the mix leaves the series listed")
                                                  : QStringLiteral("the mix's code: typed, the mix moves in the list ordered by code"));
              continue;
            }
          }
          auto k = std::make_unique<ScrolledCell>();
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
  }

  // A grid with no row yet: its cells are found once an earlier widget's
  // choice filled it, or once a person added a row with the down key.
  void findLateCells() {
    for (const QPointer<QAbstractItemView>& v : emptyGrids_) {
      if (!v || !v->isVisibleTo(d_)) continue;
      const QString name = v->objectName().isEmpty() ? QStringLiteral("grid") : v->objectName();
      if (v->model()->rowCount() == 0) {
        QPointer<QAbstractItemView> g(v);
        hands({clickStep([g]() -> QWidget* { return g ? g->viewport() : nullptr; }, [](QWidget*) { return QPoint(20, 8); }),
               keyStep(Qt::Key_Down)},
              true);
      }
      // Or with a double click on the empty list, where the first row is added so.
      if (v && v->model()->rowCount() == 0) {
        QPointer<QAbstractItemView> g(v);
        hands({clickStep([g]() -> QWidget* { return g ? g->viewport() : nullptr; }, [](QWidget* p) { return p->rect().center(); }, true)},
              true);
      }
      if (!v || v->model()->rowCount() == 0) {
        ++c_.found;
        skip(QStringLiteral("grid ") + name, QStringLiteral("no row to type into, nor one added with the down key or a double click"));
        continue;
      }
      std::printf("  grid %s: %d rows to type into now\n", qPrintable(name), v->model()->rowCount());
      findCells(v, name);
    }
    emptyGrids_.clear();
  }

  struct Made {
    int questions = 0;
    QStringList told;
  };
  Made hands(const QList<Step>& steps, bool yes, std::function<void(int)> onQuestion = {}) {
    if (d_) activate(d_);
    Made m;
    asked_.clear();
    {
      Hands h(steps, yes, [&](int nth, const QString& text) {
        std::printf("    asked: %s\n", qPrintable(text.simplified().left(60)));
        asked_ << text;
        if (onQuestion) onQuestion(nth);
      });
      h.run();
      m.questions = h.questions();
      for (const Seen& s : h.seen())
        if (!(s.title == kAsk && s.text.contains(QStringLiteral("바꾸었습니다")))) m.told << s.text.simplified().left(80);
    }
    if (keysLost) std::printf("    %d keys pressed while no window of the program was active\n", keysLost);
    keysLost = 0;
    return m;
  }

  Made alone(Widget& w, int i, QSet<QString>& changed) {
    const Files before = plantFiles(data_);
    const Made m = hands(w.steps(i), true);
    for (const Place& p : written(before, plantFiles(data_))) changed.insert(key(p));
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

  // Every bound box of the dialog shows what the file holds.
  void boxesShowFile(Widget& w, const QString& round) {
    if (!d_) return;
    for (frame::InputBox* b : d_->findChildren<frame::InputBox*>()) {
      Place at;
      xb::Field fd;
      if (!b->isVisibleTo(d_) || b->hasFocus() || !boundPlace(b->binding(), at, fd)) continue;
      const QVariant file = onDisk(at.file, at.recno, at.field);
      QVariant shown;
      if (fd.type == xb::FieldType::Character) {
        shown = b->text().trimmed();
      } else if (fd.type == xb::FieldType::Numeric || fd.type == xb::FieldType::Float) {
        bool ok = false;
        const double d = QString(b->text()).remove(u',').trimmed().toDouble(&ok);
        if (!ok) continue;
        shown = plain(fd, xb::fitValue(fd, d));
      } else {
        continue;
      }
      if (!same(shown, plain(fd, xb::fitValue(fd, file))))
        fault(w, round, QStringLiteral("box %1 shows \"%2\", the file holds %3 in %4").arg(b->objectName(), b->text(), said(file), at.field));
    }
  }

  static int rowsIn(const QByteArray& b) {
    if (b.size() < 12) return 0;
    return int(quint8(b[4])) | int(quint8(b[5])) << 8 | int(quint8(b[6])) << 16 | int(quint8(b[7])) << 24;
  }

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
    const int n = std::min(w.kind == QLatin1String("combo") ? 3 : 2, w.values());
    QSet<QString> entry;
    QStringList told;
    QList<Files> after;
    const Files first = plantFiles(data_);
    for (int i = 0; i < n && d_ && w.alive(); ++i) {
      const Made m = alone(w, i, entry);
      after << plantFiles(data_);
      if (m.questions) fault(w, QStringLiteral("alone"), QStringLiteral("asked though nobody else changed it (value %1)").arg(w.valueText(i)));
      told << m.told;
    }
    if (!d_ || !w.alive() || after.size() < n) {
      skip(w, QStringLiteral("gone once a value was put in"));
      return;
    }
    // Rows a choice appended (a series' band rows made at its first showing)
    // are the dialog's own, not a person's entry.
    QStringList made;
    for (const QString& k : QSet<QString>(entry)) {
      const Place p = placeOf(k);
      const auto was = first.find(p.file);
      if (was == first.end() || rowsIn(was->second) < p.recno) {
        entry.remove(k);
        made << fieldOf(k);
      }
    }
    if (!made.isEmpty()) std::printf("    rows it made: %s\n", qPrintable(made.join(u' ')));
    if (w.own.valid()) {
      const QVariant last = onDisk(w.own.file, w.own.recno, w.own.field);
      const QVariant want = w.typed(n - 1);
      if (want.isValid() && !same(last, want)) {
        if (!told.isEmpty()) {
          skip(w, QStringLiteral("refused or told: \"%1\"").arg(told.last()));
        } else if (entry.contains(key(w.own)) || showsFile(w, last)) {
          skip(w, QStringLiteral("computed: typed %1, the dialog stores %2 in %3").arg(w.valueText(n - 1), said(last), w.own.field));
        } else {
          fault(w, QStringLiteral("alone"),
                QStringLiteral("typed %1 and left: %2 holds %3, nothing stored").arg(w.valueText(n - 1), w.own.field, said(last)));
          ++c_.tried;
        }
        return;
      }
    }
    if (entry.isEmpty()) {
      skip(w, told.isEmpty() ? QStringLiteral("writes no field (a choice of the dialog, or unbound)")
                             : QStringLiteral("writes no field; told \"%1\"").arg(told.last()));
      return;
    }
    QList<Values> v;
    for (int i = 0; i < n; ++i) v << valuesIn(after[i], entry);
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
    // Which fields of the entry are results of the dialog's recalculation:
    // computed from the row as the file holds it, never asked about.
    QSet<QString> results = entry;
    if (w.own.valid()) results.remove(key(w.own));
    results = resultsAmong(results, n > 2 ? v[2] : Values());
    if (!results.isEmpty()) {
      std::printf("    results: %s\n", qPrintable(placesText(results)));
      for (const QString& k : results) c_.results.insert(QFileInfo(placeOf(k).file).baseName() + u'.' + fieldOf(k));
    }
    if (!results.isEmpty() && results.size() == entry.size()) {
      // Nothing of a person's is stored: a box of the computation's entries.
      std::printf("    its entry is the recalculation's results only\n");
    }
    // A widget whose leave runs no recalculation leaves the results as they
    // were also alone: they are not its to keep fresh.
    bool recalculates = !results.isEmpty();
    if (recalculates) {
      const Values left = valuesIn(after.last(), results);
      recalc_();
      QApplication::processEvents();
      const Values fresh = valuesIn(plantFiles(data_), results);
      for (auto it = fresh.begin(); recalculates && it != fresh.end(); ++it)
        if (!same(it.value(), left.value(it.key()))) {
          std::printf("    its leave runs no recalculation (alone, %s holds %s, computed again %s): results not compared\n",
                      qPrintable(fieldOf(it.key())), qPrintable(said(left.value(it.key()))), qPrintable(said(it.value())));
          recalculates = false;
          ++c_.leavesUncomputed;
        }
    }
    ++c_.tried;
    w.entry = entry;
    // An unbound box whose entry is one field besides the results (a setting
    // of the dialog's) is that field's box.
    if (const QSet<QString> own = entry - results; !w.own.valid() && own.size() == 1 && qobject_cast<QLineEdit*>(w.w.data()))
      w.own = placeOf(*own.begin());
    w.entered = w.own.valid() && entry.contains(key(w.own));
    std::printf("    entry: %s\n", qPrintable(QStringList(entry.begin(), entry.end()).join(u' ').replace(data_ + u'/', QString())));
    const bool two = n < 3;
    if (!two) {
      QSet<QString> c;
      alone(w, 1, c);
    }
    // A text field the dialog keeps numbers in gets the other's numbers too.
    auto numeric = [&](const QString& k) {
      bool ok = false;
      v[0].value(k).toString().trimmed().toDouble(&ok);
      return ok && v[0].value(k).typeId() == QMetaType::QString;
    };
    auto otherValue = [&](const QString& k, const QList<QVariant>& avoid, int salt) -> QVariant {
      if (!numeric(k)) return unlike(k, avoid, salt);
      for (int n = 0; n < 12; ++n) {
        const QString t = QString::number(7 + (salt + n) % 11);
        if (std::none_of(avoid.begin(), avoid.end(), [&](const QVariant& a) { return a.toString().trimmed() == t; })) return t;
      }
      return {};
    };
    Values theirs = two ? Values() : v[2];
    if (two)
      for (const QString& k : entry) theirs.insert(k, otherValue(k, {v[0].value(k), v[1].value(k)}, 1));
    auto roundOf = [&](const QString& name, const Values& other, bool yes, int t, const Values& want,
                       std::function<void(int)> onQ = {}, int questions = 1) {
      if (!d_ || !w.alive()) return;
      if (!otherStores(other)) fault(w, name, QStringLiteral("the other could not lock the record"));
      // A box or drop-down that reads the file when pressed shows the other's
      // value before the keys: the person then puts in over it, unasked.
      bool showsTheirs = false;
      QList<Step> steps = w.steps(t);
      // The field the box shows: its own, or the one field its entry writes.
      const QString shownField = w.own.valid() ? key(w.own) : entry.size() == 1 ? *entry.begin() : QString();
      if (qobject_cast<QLineEdit*>(w.w.data()) && !shownField.isEmpty() && other.contains(shownField)) {
        const QVariant o = other.value(shownField);
        QPointer<QWidget> p(w.w);
        steps.insert(1, [p, o, &showsTheirs] {
          auto* b = qobject_cast<QLineEdit*>(p.data());
          if (!b) return;
          showsTheirs = o.typeId() == QMetaType::QString ? b->text().trimmed() == o.toString()
                                                         : same(QString(b->text()).remove(u',').toDouble(), o.toDouble());
        });
      }
      auto cellShows = [&] {
        auto* c = dynamic_cast<CellWidget*>(&w);
        return c && c->view ? c->view->model()->index(0, c->column).data().toString() : QString();
      };
      // A drop-down or a cell already showing the other's value (the dialog
      // showed the file after the last round): put in over it, nothing to ask.
      if (auto* cb = qobject_cast<QComboBox*>(w.w.data()); cb && w.kind == QLatin1String("combo")) {
        const int theirsAt = static_cast<ComboWidget&>(w).items.value(2, -1);
        showsTheirs = theirsAt >= 0 && cb->currentIndex() == theirsAt && other == theirs;
      }
      if (auto* cw = dynamic_cast<CellWidget*>(&w); cw && cw->view && other.size() == 1) {
        bool ok = false;
        const double d = cellShows().remove(u',').trimmed().toDouble(&ok);
        showsTheirs = ok && same(d, other.first().toDouble());
      }
      const Made m = hands(steps, yes, std::move(onQ));
      if (showsTheirs) std::printf("    %s: the widget shows the other's value once pressed\n", qPrintable(name));
      bool differs = false;
      for (auto it = other.begin(); it != other.end(); ++it)
        differs = differs || (!results.contains(it.key()) && !same(it.value(), v[t].value(it.key())));
      const int q = differs && !showsTheirs ? questions : 0;
      namesTheBox(w, name);
      for (const QString& said : m.told) std::printf("    %s: told \"%s\"\n", qPrintable(name), qPrintable(said));
      if (m.questions != q)
        fault(w, name, QStringLiteral("%1 questions, not %2 (the other stored %3; put in %4)").arg(m.questions).arg(q).arg(show(other), w.valueText(t)));
      // A result is held to a fresh computation of the row, not to what it was alone.
      Values held = showsTheirs ? v[t] : want;
      for (const QString& k : results) held.remove(k);
      expect(w, name, held);
      if (recalculates) freshResults(w, name, results);
      boxesShowFile(w, name);
      // A drop-down shows the item of what the file holds (its code, its name or its 규격).
      if (auto* cb = qobject_cast<QComboBox*>(w.w.data()); cb && w.kind == QLatin1String("combo"))
        for (const QString& k : entry) {
          const Place p = placeOf(k);
          const QString file = said(onDisk(p.file, p.recno, p.field)).trimmed();
          if (!file.isEmpty() && !cb->currentText().contains(file))
            fault(w, name, QStringLiteral("the drop-down shows \"%1\", the file holds %2 in %3").arg(cb->currentText(), file, p.field));
        }
      // A plain box of one field shows what the file holds once left.
      if (auto* le = qobject_cast<QLineEdit*>(w.w.data()); le && w.kind == QLatin1String("line") && entry.size() == 1) {
        const Place p = placeOf(*entry.begin());
        const QVariant file = onDisk(p.file, p.recno, p.field);
        if (le->text().trimmed() != said(file).trimmed() && !same(le->text().toDouble(), file.toDouble()))
          fault(w, name, QStringLiteral("the box shows \"%1\", the file holds %2 in %3").arg(le->text(), said(file), p.field));
      }
    };
    Values again, third;
    for (const QString& k : entry) again.insert(k, otherValue(k, {v[0].value(k), v[1].value(k), theirs.value(k)}, 5));
    for (const QString& k : entry)
      third.insert(k, otherValue(k, {v[0].value(k), v[1].value(k), theirs.value(k), again.value(k)}, 8));
    roundOf(QStringLiteral("the other stored the entry's fields, 예"), theirs, true, 0, v[0]);
    roundOf(QStringLiteral("the other stored the entry's fields, 아니오"), theirs, false, 1, theirs);
    if (!qobject_cast<QLineEdit*>(w.w.data())) return;
    roundOf(QStringLiteral("stored again while asked, 예"), again, true, 1, v[1],
            [&](int nth) {
              if (nth == 1) otherStores(third);
            },
            2);
  }

  void untouched(Widget& a, Widget& b) {
    const QString round = QStringLiteral("untouched %1").arg(b.label());
    std::printf("  %s by %s\n", qPrintable(round), qPrintable(a.label()));
    {
      QSet<QString> c;
      alone(a, 1, c);
    }
    if (!d_ || !a.alive()) return;
    const QVariant was = onDisk(b.own.file, b.own.recno, b.own.field);
    const QVariant theirs = unlike(key(b.own), {was}, 3);
    if (!theirs.isValid() || !otherWrites(b.own.file, b.own.recno, b.own.field, theirs)) return;
    hands(a.steps(0), false);
    if (!d_) return;
    const QVariant got = onDisk(b.own.file, b.own.recno, b.own.field);
    if (!same(got, theirs))
      fault(a, round, QStringLiteral("the other stored %1 in %2; after this one's entry and 아니오 the file holds %3")
                          .arg(said(theirs), b.own.field, said(got)));
    boxesShowFile(a, round);
  }

  // Which of the fields an entry changed the dialog's recalculation writes
  // from the file's row: the other stores other values in all of them and the
  // recalculation runs; a field it leaves alone keeps the other's, which is
  // then taken back.
  QSet<QString> resultsAmong(const QSet<QString>& fields, const Values& like) {
    QSet<QString> out;
    if (!recalc_ || fields.isEmpty() || !d_) return out;
    const Values was = valuesIn(plantFiles(data_), fields);
    Values probe;
    for (const QString& k : fields) {
      QList<QVariant> avoid{was.value(k)};
      const QVariant l = like.value(k);
      const QVariant p = l.isValid() && !same(l, was.value(k)) ? l : unlike(k, avoid, 11);
      if (p.isValid()) probe.insert(k, p);
    }
    if (probe.isEmpty()) return out;
    const bool stored = otherStores(probe);
    const bool computed = stored && recalc_();
    const Values now = valuesIn(plantFiles(data_), fields);
    for (auto it = probe.begin(); it != probe.end(); ++it) {
      if (computed && !same(now.value(it.key()), it.value())) {
        out.insert(it.key());
      } else {
        otherWrites(placeOf(it.key()).file, placeOf(it.key()).recno, fieldOf(it.key()), was.value(it.key()));
      }
    }
    if (!computed) std::printf("    the recalculation %s: no result told apart\n", stored ? "refused" : "found a record locked");
    return out;
  }

  static QString placesText(const QSet<QString>& places) {
    QMap<QString, QStringList> byRow;
    for (const QString& k : places) {
      const Place p = placeOf(k);
      byRow[QStringLiteral("%1#%2").arg(QFileInfo(p.file).fileName()).arg(p.recno)] << p.field;
    }
    QStringList out;
    for (auto it = byRow.begin(); it != byRow.end(); ++it) {
      it.value().sort();
      out << it.key() + QStringLiteral(": ") + it.value().join(u' ');
    }
    return out.join(QStringLiteral(", "));
  }

  // The results as the file holds them against a fresh computation of its rows.
  void freshResults(Widget& w, const QString& round, const QSet<QString>& results) {
    if (!recalc_ || results.isEmpty() || !d_) return;
    const Values stored = valuesIn(plantFiles(data_), results);
    const bool computed = recalc_();
    QApplication::processEvents();
    if (!computed) {
      std::printf("    %s: the recalculation refused; results not compared\n", qPrintable(round));
      return;
    }
    const Values fresh = valuesIn(plantFiles(data_), results);
    c_.compared += int(fresh.size());
    for (auto it = fresh.begin(); it != fresh.end(); ++it)
      if (!same(it.value(), stored.value(it.key())))
        fault(w, round, QStringLiteral("the file holds %1 in %2; computed again from its row: %3")
                            .arg(said(stored.value(it.key())), fieldOf(it.key()), said(it.value())));
  }

  QPointer<QWidget> d_;
  QString data_;
  QStringList first_;
  Tally& out_;
  std::function<bool()> recalc_;
  QString noRecalc_;
  Count c_;
  std::vector<std::unique_ptr<Widget>> widgets_;
};

// Messages nobody's hands are at: read, then answered with the default.
void answerStray() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || handsAtWork || box->property("sweepAnswering").toBool()) return;
  if (!box->property("dialogsSeen").toBool()) {
    box->setProperty("dialogsSeen", true);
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
}

TEST(PersonDialogs, EveryWidgetOfTheScreensDialogsAsksOnceAndTheFileHoldsTheAnswerForAllItsFields) {
#ifdef KVQC_DATE_SWEEP_ON_XVFB
  if (QGuiApplication::platformName().startsWith(QLatin1String("offscreen")) &&
      !qEnvironmentVariableIsSet("KVQC_DATE_SWEEP_OFFSCREEN") && QFileInfo(QStringLiteral(KVQC_DATE_SWEEP_ON_XVFB)).isExecutable())
    GTEST_SKIP() << "run under xcb on a virtual display by the test PersonDialogsOnXvfb";
#endif
  std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
  app::testing::MenuPlant program;
  QMainWindow& main = program.main;
  // The plant's data folder and the workstation's own: the print settings are the workstation's.
  const QString data = QFileInfo(program.plant.data()).absolutePath();
  seedMasterLists(*program.plant.rt);
  const QStringList only = qEnvironmentVariable("KVQC_DIALOG_ONLY").split(u'|', Qt::SkipEmptyParts);
  const auto items = app::testing::menuItems(main.menuBar());
  Tally all;
  QStringList notOpened;
  QTimer stray;
  stray.setInterval(200);
  QObject::connect(&stray, &QTimer::timeout, [] { answerStray(); });
  stray.start();
  for (const DialogCase& c : kCases) {
    const QString name = QString::fromUtf8(c.name);
    if (!only.isEmpty() && !only.contains(name)) continue;
    SCOPED_TRACE(c.name);
    QAction* entry = nullptr;
    for (const auto& [path, a] : items)
      if ((path + QStringLiteral(" > ") + a->text()).contains(QString::fromUtf8(c.menu))) entry = a;
    if (!entry) {
      notOpened << name + QStringLiteral(": no menu item ") + QString::fromUtf8(c.menu);
      continue;
    }
    bool swept = false, atOpener = false;
    bool inTrial = false;
    auto trial = [&](QWidget* d) {
      swept = true;
      inTrial = true;
      DialogTrial(d, name, data, QString::fromUtf8(c.first).split(u'|', Qt::SkipEmptyParts), all, recalculationOf(d),
                  QString::fromUtf8(c.noRecalculation))
          .run();
      inTrial = false;
    };
    // The screen the opener stands on, or the dialog itself where the menu opens it.
    auto worth = [&](QWidget* w) {
      if (c.how == Gesture::Menu) return isDialog(w, c);
      return openerIn(w, c) != nullptr;
    };
    auto sweep = [&](QWidget* w) {
      if (c.how == Gesture::Menu) {
        trial(w);
        return;
      }
      if (c.document) newDocument(w);
      QPointer<QWidget> opener = openerIn(w, c);
      if (!opener) return;
      // The dialog runs its own loop inside the gesture: tried from a timer.
      atOpener = true;
      bool busy = false;
      QTimer look;
      look.setInterval(50);
      QObject::connect(&look, &QTimer::timeout, [&] {
        if (busy || swept) return;
        for (QWidget* t : QApplication::topLevelWidgets()) {
          if (!t->isVisible() || t == w || t == &main || !isDialog(t, c)) continue;
          busy = true;
          QPointer<QWidget> d(t);
          trial(t);
          if (d && d->isVisible()) app::testing::closeWindow(d);
          busy = false;
          return;
        }
      });
      look.start();
      activate(w);
      if (c.how == Gesture::DoubleClick) {
        QTimer::singleShot(0, [opener] {
          if (opener) clickAt(opener, opener->rect().center(), true);
        });
      } else {
        QTimer::singleShot(0, [opener] {
          if (auto* b = qobject_cast<QAbstractButton*>(opener.data())) b->click();
        });
      }
      QElapsedTimer t;
      t.start();
      while (t.elapsed() < 5000 && !swept) QTest::qWait(50);
      while (busy) QTest::qWait(50);
      look.stop();
      atOpener = false;
    };
    app::testing::sweepEntry(entry, &main, worth, sweep, false, [&] { return atOpener || inTrial; });
    if (!swept) notOpened << name + QStringLiteral(": did not open");
  }
  stray.stop();
  int found = 0, tried = 0, skipped = 0;
  std::printf("\nper dialog: widgets found, tried, skipped, faults (known); result fields, comparisons with a fresh computation\n");
  int notCompared = 0, compared = 0;
  for (const Count& s : all.dialogs) {
    const QString res = s.notCompared ? QStringLiteral("results not compared") : QStringLiteral("%1 %2").arg(s.results.size()).arg(s.compared);
    std::printf("  %-14s %4d %4d %4d %4d (%d)  %s\n", qPrintable(s.dialog), s.found, s.tried, int(s.skipped.size()), s.faults,
                s.knownFaults, qPrintable(res));
    notCompared += s.notCompared ? 1 : 0;
    compared += s.compared;
    found += s.found;
    tried += s.tried;
    skipped += int(s.skipped.size());
  }
  std::printf("person dialogs: %d dialogs, %d widgets found, %d tried, %d skipped, %d faults, %d known\n",
              int(all.dialogs.size()), found, tried, skipped, int(all.faults.size()), int(all.knownFaults.size()));
  std::printf("person dialogs' results: %d comparisons with a fresh computation; %d dialogs with no recalculation to run again\n",
              compared, notCompared);
  for (const QString& n : notOpened) std::printf("not opened: %s\n", qPrintable(n));
  for (const QString& k : all.knownFaults) std::printf("known: %s\n", qPrintable(k));
  for (const QString& f : all.faults) ADD_FAILURE() << f.toStdString();
  for (const QString& n : notOpened) ADD_FAILURE() << "a dialog the sweep could not open: " << n.toStdString();
  program.finish();
}

}  // namespace
