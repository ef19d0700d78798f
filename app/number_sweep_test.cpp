// Every number box and every editable number column of a grid, on every
// screen of the menu, given what does not fit its picture: a whole part one
// digit too wide, one place too many, letters; and what fits: every digit and
// place the picture has, and a mask's number with and without its
// separators. Each is refused with a message naming the widget, the table's
// file byte for byte as before, or stored exactly as the widget then shows
// it. The picture is the field's room within the box's number mask.
//
// KVQC_SWEEP_ONLY narrows it to some menu items (app/test_menu.h).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QUuid>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/test_menu.h"
#include "app/test_widgets.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/cells.h"
#include "platform/num/num.h"
#include "platform/sql/connection.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "schema/schema.h"
#include "shell/connections.h"
#include "shell/runtime.h"

namespace {

using app::testing::clickAt;
using app::testing::press;
using app::testing::typeKeys;

// ---- what is typed ----

enum class Try { TooWide, PlaceMore, Letters, Full, Grouped, Bare };

const char* tryName(Try t) {
  switch (t) {
    case Try::TooWide: return "too wide";
    case Try::PlaceMore: return "place more";
    case Try::Letters: return "letters";
    case Try::Full: return "full";
    case Try::Grouped: return "grouped";
    case Try::Bare: return "bare";
  }
  return "";
}

// What does not fit is refused or never typed; what fits is stored as typed.
bool mustFit(Try t) { return t == Try::Full || t == Try::Grouped || t == Try::Bare; }

struct Room {
  int whole = 0, places = 0;
  bool grouped = false;  // the mask draws thousands separators
  bool known = false;
  bool text = false;  // a number kept as text: its characters, no places of their own
};

bool numericType(xb::FieldType t) { return frame::numberFieldType(t); }

// The whole digits and places of a field, within a number mask's.
Room roomOf(const xb::Field* f, const QString& mask) {
  Room r;
  if (f && (f->type == xb::FieldType::Numeric || f->type == xb::FieldType::Float)) {
    r = {qMax(1, f->width - (f->decimals > 0 ? f->decimals + 1 : 0)), f->decimals, false, true};
  } else if (f && f->type == xb::FieldType::Integer) {
    r = {9, 0, false, true};
  }
  static const QRegularExpression numberMask(QStringLiteral("^9[9,]*(\\.9+)?$"));
  if (numberMask.match(mask).hasMatch()) {
    const int point = int(mask.indexOf(u'.'));
    const QString whole = point < 0 ? mask : mask.left(point);
    const int digits = int(whole.count(u'9')), places = point < 0 ? 0 : int(mask.size()) - point - 1;
    r.whole = r.known ? qMin(r.whole, digits) : digits;
    r.places = r.known ? qMin(r.places, places) : places;
    r.grouped = whole.contains(u',');
    r.known = true;
  }
  return r;
}

QString digits(int n, int from = 0) {
  QString s;
  for (int i = 0; i < n; ++i) s += QChar(u'1' + (from + i) % 9);
  return s;
}

QString grouped(const QString& whole) {
  QString s = whole;
  for (int at = int(s.size()) - 3; at > 0; at -= 3) s.insert(at, u',');
  return s;
}

// The keys of each try for a room; none where the room has no such try.
std::optional<QString> keysFor(Try t, const Room& r) {
  const QString places = r.places ? u'.' + digits(r.places, 4) : QString();
  switch (t) {
    case Try::TooWide: return digits(r.whole + 1);
    case Try::PlaceMore:
      if (r.text) return std::nullopt;
      return QStringLiteral("1.") + digits(r.places + 1, 4);
    case Try::Letters: return QStringLiteral("2x8");
    case Try::Full: return digits(r.whole) + places;
    case Try::Grouped:
      if (!r.grouped || r.whole < 4) return std::nullopt;
      return grouped(digits(r.whole, 2)) + places;
    case Try::Bare:
      if (!r.grouped || r.whole < 4) return std::nullopt;
      return digits(r.whole, 3) + places;
  }
  return std::nullopt;
}

int placesOf(const QString& t) {
  const QString s = t.trimmed();
  const int point = int(s.indexOf(u'.'));
  return point < 0 ? 0 : int(s.size()) - point - 1;
}

double number(const QString& shown) { return num::val(QString(shown).remove(u',').trimmed()); }

// The room a box's own check gives where the test sees no picture: the
// widest number and the most places it takes; a number kept as text shares
// its characters between them, so it is given no places.
Room probedRoom(const frame::InputBox* b) {
  Room room;
  for (int n = 1; n <= 15 && !room.known; ++n)
    if (b->check(digits(n + 1)) == frame::Refusal::TooWide) room = {n, 0, false, true};
  for (int k = 1; k <= 6 && room.known; ++k)
    if (b->check(QStringLiteral("1.") + digits(k)) == frame::Refusal::None) room.places = k;
  if (room.places && b->check(digits(room.whole) + u'.' + digits(room.places)) != frame::Refusal::None) {
    room.places = 0;
    room.text = true;
  }
  return room;
}

// ---- where the Parts give a widget a rule of its own ----

struct Rule {
  const char* screen;  // part of the screen's name
  const char* widget;  // the widget as the sweep names it
  const char* tries;   // the tries it holds for, between "; "
  const char* why;
};

// A typed result the form works back to its readings and computes again
// from them (a density, a clay content): stored as the readings give it.
const char kWorksBack[] = "a typed result is worked back to its readings, and stored as they give it";

// The mix picker's code is a pick from the series' mixes: a code none of
// them has brings up the mix list, and closed without a pick the document
// keeps its mix.
const char kMixCode[] = "a mix code no mix of the series has is not kept: the mix list comes up";

const Rule kRules[] = {
    {"", "box 순번", "full; grouped; bare", kMixCode},
    {"굵은골재 밀도 및 흡수율 시험", "box Text3", "full; grouped; bare", kWorksBack},
    {"굵은골재 밀도 및 흡수율 시험", "box Text4", "full; grouped; bare", kWorksBack},
    {"잔골재 밀도 및 흡수율 시험", "box Text1", "full; grouped; bare", kWorksBack},
    {"잔골재 밀도 및 흡수율 시험", "box Text2", "full; grouped; bare", kWorksBack},
    {"점토덩어리 함유량 시험", "box Text1", "full", kWorksBack},
    {"점토덩어리 함유량 시험", "box Text2", "full", kWorksBack},
};

const Rule* ruleIn(const Rule* begin, const Rule* end, const QString& screen, const QString& widget, Try t) {
  for (const Rule* r = begin; r != end; ++r)
    if (screen.contains(QString::fromUtf8(r->screen)) && widget == QString::fromUtf8(r->widget) &&
        QString::fromUtf8(r->tries).split(QStringLiteral("; ")).contains(QString::fromLatin1(tryName(t))))
      return r;
  return nullptr;
}

const Rule* ruleFor(const QString& screen, const QString& widget, Try t) {
  for (const Rule& r : kRules)
    if (screen.contains(QString::fromUtf8(r.screen)) && widget == QString::fromUtf8(r.widget) &&
        QString::fromUtf8(r.tries).split(QStringLiteral("; ")).contains(QString::fromLatin1(tryName(t))))
      return &r;
  return nullptr;
}

// A grid its screen fills only from a person's pull, not as it opens: the
// button of the pull, and the record list's column whose click on the
// document's row draws the grid again from the stored rows.
struct Fill {
  const char* screen;  // part of the screen's name
  const char* button;  // the pull's button, by its object name
  int redrawColumn;
};

const Fill kFills[] = {
    {"X - RS 관리도", "Command7", 1},
    {"Xbar - R 관리도", "Command7", 1},
};

const Fill* fillFor(const QString& screen) {
  for (const Fill& f : kFills)
    if (screen.contains(QString::fromUtf8(f.screen))) return &f;
  return nullptr;
}

// Faults found and not mended yet, each waiting on its own mend: the sweep
// fails on any other, and on a row here that no longer fails.
const std::vector<Rule> kOpen{};

// ---- the files ----

QByteArray bytesOf(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using Files = std::map<QString, QByteArray>;

Files folderFiles(const QStringList& dirs) {
  Files out;
  for (const QString& dir : dirs) {
    QDirIterator it(dir, {QStringLiteral("*.dbf"), QStringLiteral("*.DBF")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      out[path] = bytesOf(path);
    }
  }
  return out;
}

QString changedFiles(const Files& before, const Files& after) {
  QStringList out;
  for (const auto& [file, bytes] : after) {
    const auto was = before.find(file);
    if (was == before.end() || was->second != bytes) out << QFileInfo(file).fileName();
  }
  return out.join(QStringLiteral(", "));
}

// A field of a row as another workstation reads it.
struct Place {
  QString file;
  int recno = 0;
  QString field;
};

std::optional<double> onDisk(const Place& p) {
  auto t = app::testing::reader(p.file);
  const int i = t ? t->fieldIndex(p.field) : -1;
  if (i < 0 || p.recno < 1 || p.recno > t->recordCount()) return std::nullopt;
  return t->read(p.recno).values[i].toDouble();
}

// ---- the messages ----

bool refusal(const QString& t) {
  return t.contains(QStringLiteral("숫자만 입력")) || t.contains(QStringLiteral("입력한 값이 너무 큽니다")) ||
         t.contains(QStringLiteral(" 형식으로 입력 하세요"));
}

// A refusal names its widget: "'시험일자' 난에는 ...".
bool namesWidget(const QString& t) {
  static const QRegularExpression named(QStringLiteral("'[^']+' 난에는"));
  return named.match(t).hasMatch();
}

struct Totals {
  QSet<const Rule*> open;  // rows of kOpen that failed
  QStringList screens;
  QStringList faults, noPicture, noField, ruled, computed, gridsLeft;
  int boxes = 0, columns = 0, typed = 0, refused = 0, stored = 0;
};

// ---- one window ----

class NumberSweep {
 public:
  NumberSweep(QWidget* w, const QString& screen, const QList<ui::Message>& seen, const QStringList& folders,
              Totals& totals)
      : w_(w), form_(qobject_cast<frame::BaseForm*>(w)), screen_(screen), seen_(seen), folders_(folders),
        totals_(totals) {}

  void run() {
    app::testing::activate(w_);
    // A document shown: the form's own figures are in its boxes.
    if (form_)
      if (auto* bar = form_->findChild<frame::ButtonBar*>())
        if (QPushButton* add = bar->button(QStringLiteral("작업")); add && add->isVisibleTo(form_) && add->isEnabled()) {
          add->click();
          QApplication::processEvents();
        }
    if (!w_) return;
    pull();
    if (!w_) return;
    std::printf("== %s\n", qPrintable(screen_));
    totals_.screens << screen_;
    std::fflush(stdout);
    QList<QPointer<frame::InputBox>> boxes;
    QList<QPointer<QAbstractItemView>> grids;
    for (QWidget* c : w_->findChildren<QWidget*>()) {
      if (!c->isVisibleTo(w_) || c->window() != w_) continue;
      const bool enabled = c->isEnabledTo(w_) && c->isEnabled();
      if (auto* b = qobject_cast<frame::InputBox*>(c)) {
        if (app::testing::sweptBox(b, w_) && b->numberBox() && app::testing::boxSkip(b, enabled).isEmpty()) boxes << b;
      } else if (auto* v = qobject_cast<QAbstractItemView*>(c)) {
        if (app::testing::ancestor<QComboBox>(v) || qobject_cast<QHeaderView*>(v)) continue;
        // An empty grid that takes a new row as a person asks one (the down
        // arrow from its last row) is given one.
        if (enabled && v->editTriggers() != QAbstractItemView::NoEditTriggers && v->model() &&
            v->model()->rowCount() == 0 && v->isVisible()) {
          QPointer<QAbstractItemView> p(v);
          clickAt(v->viewport(), QPoint(5, 5));
          if (p && QApplication::focusWidget() == p) press(Qt::Key_Down);
          if (!p || !w_) continue;
        }
        // A grid that takes no typing, or has no row to type into, is told.
        const QString why = !enabled ? QStringLiteral("disabled")
                            : v->editTriggers() == QAbstractItemView::NoEditTriggers ? QStringLiteral("takes no typing")
                            : !v->model() || v->model()->rowCount() == 0 ? QStringLiteral("no rows")
                                                                          : QString();
        if (why.isEmpty())
          grids << v;
        else
          totals_.gridsLeft << QStringLiteral("%1 | grid %2: %3").arg(screen_, v->objectName(), why);
        // A grid the sweep fills by its pull is to be reached.
        if (!why.isEmpty() && fillFor(screen_))
          totals_.faults << QStringLiteral("%1 | grid %2: %3 after its pull").arg(screen_, v->objectName(), why);
      }
    }
    for (const auto& b : boxes)
      if (w_ && b && b->isVisible() && b->isEnabled()) box(b);
    for (const auto& v : grids)
      if (w_ && v && v->isVisible()) grid(v);
  }

 private:
  void fault(const QString& widget, Try t, const QString& what) {
    const QString f = QStringLiteral("%1 | %2 | %3: %4").arg(screen_, widget, QString::fromLatin1(tryName(t)), what);
    const Rule* open = ruleIn(kOpen.data(), kOpen.data() + kOpen.size(), screen_, widget, t);
    std::printf("  fault %s%s\n", qPrintable(f), open ? " (open)" : "");
    std::fflush(stdout);
    if (open)
      totals_.open.insert(open);
    else
      totals_.faults << f;
  }

  // The pull that fills the screen's grid, as a person clicks it.
  void pull() {
    const Fill* fill = fillFor(screen_);
    if (!fill) return;
    auto* button = w_->findChild<QPushButton*>(QString::fromLatin1(fill->button));
    if (button && button->isVisibleTo(w_) && button->isEnabled()) clickAt(button);
  }

  // The grid drawn again from the stored rows, as the click into the
  // document's row of the record list draws it; false where the screen has
  // no such redraw.
  bool redraw() {
    const Fill* fill = fillFor(screen_);
    frame::RecordList* list = form_ ? form_->recordList() : nullptr;
    auto* tm = list ? qobject_cast<xb::TableModel*>(list->model()) : nullptr;
    if (!fill || fill->redrawColumn < 0 || !tm || !form_->tableOrNull() || form_->table().eof()) return false;
    const int document = form_->table().recno();
    for (int r = 0; r < tm->rowCount(); ++r)
      if (tm->recnoAt(r) == document) {
        const QModelIndex i = tm->index(r, fill->redrawColumn);
        list->scrollTo(i);
        clickAt(list->viewport(), list->visualRect(i).center());
        return true;
      }
    return false;
  }

  // Messages since `from` that refuse, and the others.
  struct Told {
    QStringList refusals, other;
  };
  Told toldSince(qsizetype from) const {
    Told t;
    for (qsizetype i = from; i < seen_.size(); ++i) (refusal(seen_[i].text) ? t.refusals : t.other) << seen_[i].text;
    return t;
  }

  // What a try came to, judged alike for boxes and cells: `shown` what the
  // widget shows after it, `stored` the field's value (none where the test
  // cannot read it), `bytesSame` whether the files are as before.
  void judge(const QString& widget, Try t, const QString& keys, const Told& told, const QString& shown,
             std::optional<double> stored, std::optional<double> before, bool bytesSame, const QString& changed,
             const std::function<bool(double)>& computes = {}) {
    ++totals_.typed;
    const Rule* rule = ruleFor(screen_, widget, t);
    if (rule) {
      totals_.ruled << QStringLiteral("%1 | %2 | %3: %4").arg(screen_, widget, QString::fromLatin1(tryName(t)),
                                                               QString::fromUtf8(rule->why));
      return;
    }
    const QString said = QStringLiteral("\"%1\"").arg(keys);
    if (!told.refusals.isEmpty()) {
      ++totals_.refused;
      if (mustFit(t)) fault(widget, t, said + QStringLiteral(" refused though it fits: ") + told.refusals.first().simplified());
      if (!namesWidget(told.refusals.first()))
        fault(widget, t, said + QStringLiteral(" refused naming no widget: ") + told.refusals.first().simplified());
      if (!bytesSame) fault(widget, t, said + QStringLiteral(" refused, but the file changed (%1)").arg(changed));
      return;
    }
    ++totals_.stored;
    const double typed = number(keys);
    if (stored && std::fabs(*stored - number(shown)) > 1e-9)
      fault(widget, t, said + QStringLiteral(" shows \"%1\" where the file holds %2").arg(shown).arg(*stored, 0, 'g', 15));
    if (mustFit(t)) {
      // A field the form's recalculation gives a figure of its own (a
      // result over readings, a derived value), or an unbound box the form
      // fills: what is typed gives way to the figure, as its Part has it.
      const QString own = QStringLiteral("%1 | %2 | %3: ").arg(screen_, widget, QString::fromLatin1(tryName(t)));
      if (stored && std::fabs(*stored - typed) > 1e-9) {
        if (computes && computes(typed))
          totals_.computed << own + said + QStringLiteral(" -> %1").arg(*stored, 0, 'g', 15) +
                                  (told.other.isEmpty() ? QString() : QStringLiteral(" (told: %1)").arg(told.other.first().simplified().left(100)));
        else
          fault(widget, t, said + QStringLiteral(" stored as %1").arg(*stored, 0, 'g', 15));
      } else if (!stored && std::fabs(number(shown) - typed) > 1e-9) {
        totals_.computed << own + said + QStringLiteral(" -> shows \"%1\"").arg(shown);
      }
      return;
    }
    // What does not fit, not refused: the keys that do not fit were never
    // taken, so the widget shows something else, and the file holds that.
    if (QString(shown).remove(u',').trimmed() == QString(keys).remove(u',') ||
        (t != Try::Letters && stored && std::fabs(*stored - typed) < 1e-9 && (!before || *before != typed)))
      fault(widget, t, said + QStringLiteral(" taken without a word (shows \"%1\"%2)")
                                  .arg(shown, stored ? QStringLiteral(", the file holds %1").arg(*stored, 0, 'g', 15) : QString()));
    if (!told.other.isEmpty())
      std::printf("  note %s | %s | %s: told %s\n", qPrintable(screen_), qPrintable(widget), tryName(t),
                  qPrintable(told.other.first().simplified().left(120)));
  }

  // Whether the form's recalculation gives field `name` of its row a figure
  // of its own: `v` put there directly does not stay.
  bool formComputes(xb::WorkArea* wa, const QString& name, double v) {
    const int pos = wa && !wa->eof() ? wa->fieldPos(name) : 0;
    if (!form_ || !pos) return false;
    ui::ScriptedAnswers quiet;
    wa->replace(pos, xb::fitValue(wa->field(pos), v));
    wa->tableUpdateLocked();
    {
      // The form's recalculation, as the frame runs it: its step.
      xb::StepWrites step;
      form_->화면계산표시();
    }
    QApplication::processEvents();
    return !wa->eof() && std::fabs(wa->get(pos).toDouble() - v) > 1e-9;
  }

  // ---- boxes ----

  // A copy: a click or a leave may read a server's rows again, and with
  // them a new field list.
  static std::optional<xb::Field> fieldOf(const frame::InputBox* b) {
    xb::WorkArea* wa = b->binding().bound() ? b->binding().area() : nullptr;
    const int pos = wa && !wa->eof() ? wa->fieldPos(b->binding().field) : 0;
    return pos ? std::optional<xb::Field>(wa->field(pos)) : std::nullopt;
  }

  // The click into a box, which may run the box's own click step.
  void typeInto(frame::InputBox* b, const QString& keys, bool clicked = false) {
    if (!clicked) clickAt(b);
    press(Qt::Key_A, Qt::ControlModifier);
    if (keys.isEmpty()) press(Qt::Key_Backspace);
    typeKeys(keys);
    press(Qt::Key_Tab);
  }

  void box(frame::InputBox* b) {
    QPointer<frame::InputBox> p(b);
    const QString widget = QStringLiteral("box ") + b->objectName();
    const std::optional<xb::Field> f = fieldOf(b);
    Room room = roomOf(f && numericType(f->type) ? &*f : nullptr, b->mask());
    if (!room.known) room = probedRoom(b);
    if (!room.known) {
      totals_.noPicture << screen_ + QStringLiteral(" | ") + widget;
      return;
    }
    ++totals_.boxes;
    std::optional<Place> at;
    if (f) at = Place{b->binding().area()->store().name(), b->binding().area()->recno(), f->name};
    const QString was = b->text();
    // The places a number mask draws; none for a box with no number mask.
    int maskPlaces = -1;
    static const QRegularExpression numberMask(QStringLiteral("^9[9,]*(\\.9+)?$"));
    if (numberMask.match(b->mask()).hasMatch())
      maskPlaces = b->mask().contains(u'.') ? int(b->mask().size() - b->mask().indexOf(u'.') - 1) : 0;
    for (Try t : {Try::TooWide, Try::PlaceMore, Try::Letters, Try::Full, Try::Grouped, Try::Bare}) {
      const auto keys = keysFor(t, room);
      if (!keys || !p || !p->isVisible()) continue;
      // The files as the click into the box left them (a box's click may
      // recalculate): the keys and the leave are judged.
      clickAt(p);
      if (!p || !w_) return;
      const qsizetype from = seen_.size();
      // A bound box's table file; for one unbound, every file of the folders.
      const QByteArray bytes = at ? bytesOf(at->file) : QByteArray();
      const Files files = at ? Files() : folderFiles(folders_);
      const std::optional<double> before = at ? onDisk(*at) : std::nullopt;
      typeInto(p, *keys, true);
      if (!p || !w_) return;
      const Told told = toldSince(from);
      const Files now = at || told.refusals.isEmpty() ? Files() : folderFiles(folders_);
      const bool same = at ? bytesOf(at->file) == bytes : told.refusals.isEmpty() || now == files;
      judge(widget, t, *keys, told, p->text(), at ? onDisk(*at) : std::nullopt, before, same,
            at ? QFileInfo(at->file).fileName() : changedFiles(files, now),
            [&](double v) { return p && formComputes(p->binding().area(), f->name, v); });
      // What is stored is shown through the mask: its places and separators.
      if (told.refusals.isEmpty() && mustFit(t) && maskPlaces >= 0 && p->text() != keys &&
          (placesOf(p->text()) != maskPlaces || (room.grouped && !p->text().contains(u','))))
        fault(widget, t, QStringLiteral("\"%1\" shown as \"%2\", not through its mask %3").arg(*keys, p->text(), p->mask()));
    }
    // Back to what it showed, so that the screen's figures after it stay in range.
    if (p && p->isVisible() && p->text() != was) typeInto(p, QString(was).remove(u','));
  }

  // ---- grids ----

  void typeIntoCell(QAbstractItemView* v, const QModelIndex& i, const QString& keys) {
    QPointer<QAbstractItemView> view(v);
    v->scrollTo(i);
    clickAt(v->viewport(), v->visualRect(i).center());
    if (!view) return;
    const auto triggers = v->editTriggers();
    if (!(triggers & QAbstractItemView::AnyKeyPressed)) {
      if (triggers & QAbstractItemView::EditKeyPressed)
        press(Qt::Key_F2);
      else
        clickAt(v->viewport(), v->visualRect(i).center(), true);
      press(Qt::Key_A, Qt::ControlModifier);
    }
    typeKeys(keys);
    const qsizetype told = seen_.size();
    press(Qt::Key_Return);
    if (seen_.size() == told) press(Qt::Key_Tab);
  }

  // The room of a cell's editor where the grid tells no field: the widest
  // number and the most places its own check takes.
  static Room editorRoom(QAbstractItemView* v, const QModelIndex& i) {
    Room room;
    QPointer<QAbstractItemView> view(v);
    v->setCurrentIndex(i);
    v->edit(i);
    QApplication::processEvents();
    if (!view) return room;
    frame::InputBox* box = nullptr;
    for (auto* b : v->viewport()->findChildren<frame::InputBox*>())
      if (b->isVisible()) box = b;
    if (box && box->numberBox()) room = probedRoom(box);
    if (box) QTest::keyClick(box, Qt::Key_Escape);
    QApplication::processEvents();
    return room;
  }

  void grid(QAbstractItemView* v) {
    QPointer<QAbstractItemView> view(v);
    const QString name = v->objectName().isEmpty() ? QString::fromLatin1(v->metaObject()->className()) : v->objectName();
    QAbstractItemModel* m = v->model();
    auto* tm = qobject_cast<xb::TableModel*>(m);
    const int document = form_ && form_->tableOrNull() && !form_->table().eof() ? form_->table().recno() : 0;
    QSet<int> done;
    for (const app::testing::GridCell& cell : app::testing::editableCells(v, form_ ? document : -1)) {
      if (!view || done.contains(cell.column)) continue;
      const QModelIndex i = m->index(cell.row, cell.column);
      // The field under the column: the number cells' own, else the list's.
      // Copied, as a box's field.
      std::optional<xb::Field> f;
      if (auto* cells = qobject_cast<frame::NumberCells*>(v->itemDelegateForIndex(i)))
        if (const xb::Field* numbers = cells->numberField(i)) f = *numbers;
      if (!f && tm && numericType(tm->fieldAt(cell.column).type)) f = tm->fieldAt(cell.column);
      const QString now = i.data(Qt::EditRole).toString().trimmed();
      bool looksNumber = false;
      QString(now).remove(u',').toDouble(&looksNumber);
      if (!f && tm) continue;  // a text column of a table
      if (!f && !looksNumber) continue;
      done.insert(cell.column);
      const QString widget = QStringLiteral("cell %1 c%2").arg(name).arg(cell.column + 1) +
                             (cell.heading.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(cell.heading));
      Room room = roomOf(f ? &*f : nullptr, QString());
      if (!room.known) room = editorRoom(v, i);
      if (!room.known) totals_.noField << screen_ + QStringLiteral(" | ") + widget;
      ++totals_.columns;
      std::optional<Place> at;
      if (tm && f) at = Place{tm->area()->store().name(), tm->recnoAt(cell.row), f->name};
      for (Try t : {Try::TooWide, Try::PlaceMore, Try::Letters, Try::Full}) {
        if (!room.known && t != Try::Letters) continue;
        const auto keys = keysFor(t, room);
        if (!keys || !view) continue;
        const qsizetype from = seen_.size();
        const Files files = folderFiles(folders_);
        const std::optional<double> before = at ? onDisk(*at) : std::nullopt;
        typeIntoCell(view, m->index(cell.row, cell.column), *keys);
        if (!view || !w_) return;
        // The editor closed: what the cell shows once left.
        QApplication::processEvents();
        const Told told = toldSince(from);
        if (qEnvironmentVariableIsSet("KVQC_NUMBER_TRACE"))
          std::printf("    %s %s: told %s; focus %s\n", qPrintable(widget), qPrintable(*keys),
                      qPrintable((told.refusals + told.other).join(u'|').simplified().left(100)),
                      QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
        const Files after = folderFiles(folders_);
        const QString shown = m->index(cell.row, cell.column).data(Qt::EditRole).toString().trimmed();
        // A grid over no table shows what is stored once it is drawn again.
        const std::optional<double> stored = [&]() -> std::optional<double> {
          if (at) return onDisk(*at);
          if (!told.refusals.isEmpty() || !redraw() || !view) return std::nullopt;
          return number(m->index(cell.row, cell.column).data(Qt::EditRole).toString());
        }();
        if (!view || !w_) return;
        judge(widget, t, *keys, told, shown, stored, before, after == files,
              changedFiles(files, after), [&](double v) {
                // The list's row made the area's current one, as the cell's entry makes it.
                xb::WorkArea* wa = tm && f ? tm->area() : nullptr;
                if (!wa || !at || wa->reccount() < at->recno) return false;
                if (wa->eof() || wa->recno() != at->recno) wa->go(at->recno);
                return formComputes(wa, f->name, v);
              });
        // A refused cell's editor may still stand: left as it was shown.
        if (QWidget* e = QApplication::focusWidget(); e && view && view->isAncestorOf(e) && e != view) {
          press(Qt::Key_A, Qt::ControlModifier);
          typeKeys(now);
          press(Qt::Key_Return);
        }
      }
      if (view && m->index(cell.row, cell.column).data(Qt::EditRole).toString().trimmed() != now)
        typeIntoCell(view, m->index(cell.row, cell.column), now);
    }
  }

  QPointer<QWidget> w_;
  QPointer<frame::BaseForm> form_;
  QString screen_;
  const QList<ui::Message>& seen_;
  QStringList folders_;
  Totals& totals_;
};

TEST(NumberSweep, WhatDoesNotFitAPictureIsRefusedWhatFitsIsStoredAsShown) {
  app::testing::MenuPlant program;
  app::testing::seedGridRows(*program.plant.rt);
  QMainWindow& main = program.main;
  const QStringList folders{program.plant.data(), program.plant.ws()};
  Totals totals;
  int screens = 0;
  for (const auto& [where, entry] : app::testing::sweptItems(main.menuBar())) {
    SCOPED_TRACE(where.toStdString());
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers(app::testing::notingAnswers(seen));
    auto worth = [](QWidget* w) {
      return !w->findChildren<frame::InputBox*>().isEmpty() || !w->findChildren<QAbstractItemView*>().isEmpty();
    };
    screens += app::testing::sweepEntry(entry, &main, worth, [&](QWidget* w) {
      const QString title = w->windowTitle().simplified();
      const QString screen = title == entry->text().simplified() ? where : where + QStringLiteral(" / ") + title;
      NumberSweep(w, screen, seen, folders, totals).run();
    });
  }
  for (const QString& f : totals.faults) ADD_FAILURE() << f.toStdString();
  for (const Rule& r : kOpen)
    if (!totals.open.contains(&r) && std::any_of(totals.screens.begin(), totals.screens.end(), [&r](const QString& s) {
          return s.contains(QString::fromUtf8(r.screen));
        }))
      ADD_FAILURE() << "no longer fails, to be taken out of kOpen: " << r.screen << " | " << r.widget << " | " << r.tries;
  std::printf("number sweep: %d screens, %d boxes, %d grid columns, %d tries (%d refused, %d stored)\n", screens,
              totals.boxes, totals.columns, totals.typed, totals.refused, totals.stored);
  for (const QString& s : totals.noPicture) std::printf("  no picture (takes any width): %s\n", qPrintable(s));
  for (const QString& s : totals.noField) std::printf("  no field known (letters only): %s\n", qPrintable(s));
  for (const QString& s : totals.ruled) std::printf("  by its own rule: %s\n", qPrintable(s));
  for (const QString& s : totals.computed) std::printf("  the form's own figure: %s\n", qPrintable(s));
  for (const QString& s : totals.gridsLeft) std::printf("  grid left: %s\n", qPrintable(s));
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) {
    EXPECT_GT(screens, 50);
    EXPECT_GT(totals.boxes, 500);
    EXPECT_GT(totals.columns, 10);
  }
  program.finish();
}

}  // namespace
