// Every widget of every screen of the menu that takes a person's value is one
// entry of the frame. The widgets are found in each screen's widget tree
// (boxes, date boxes, lookups' code boxes, drop-downs, tick boxes, option
// buttons, memo boxes, editable cells), every one of them, not one of each
// kind; what each writes is its binding, else what a value put in alone
// changed in the file. Then, with keys one at a time to the focused widget:
// - one workstation: a fitting value is in the file as the widget shows it;
//   a letter in a number box, a number one digit too wide, a text that is no
//   date: refused, the focus back on the widget, the next keys stored there;
// - two workstations (the other a table of its own on the same file, writing
//   between the screen's showing and the keys): where the other stored in
//   the widget's fields first, one question, and after 예 and after 아니오
//   every field of the entry from one side, the widget showing the file;
//   where the other stored in another field of the row, that field kept.
// Each field is read back from the table file with a reader of its own.
//
// KVQC_SWEEP_ONLY narrows it to some menu items (app/test_menu.h);
// KVQC_ENTRY_WIDGET=<part of a widget's name> to some widgets while a fault
// is looked into. EntrySweepOnXvfb runs it once more under xcb.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "app/test_menu.h"
#include "app/test_widgets.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/docsearch.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/recordlist.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "schema/schema.h"

namespace {

using app::testing::activate;
using app::testing::ancestor;
using app::testing::boundSkip;
using app::testing::clickAt;
using app::testing::inside;
using app::testing::keysLost;
using app::testing::offscreen;
using app::testing::press;
using app::testing::reader;
using app::testing::typeKeys;

// ---- faults still open, each mended elsewhere ----

// Faults found and not mended yet: a screen's widgets (as the sweep names
// them, between "; "; "*" for every widget of the screen) that fail each of
// the rounds (between "; ") for the reason given (the mend it waits on, as
// whyOf() tells it from the fault). The sweep fails on any other fault, and
// on a row here that no longer fails: a widget that passes one of its
// rounds, or a "*" round that none fails any more.
struct Known {
  const char* screen;
  const char* rounds;
  const char* widgets;
  const char* why;
};
const std::vector<Known>& kKnown();  // at the end of the file

// ---- the file, read apart from the screen ----

struct Place {
  QString file;
  int recno = 0;
  QString field;
  bool operator==(const Place& o) const {
    return file == o.file && recno == o.recno && field.compare(o.field, Qt::CaseInsensitive) == 0;
  }
};

QString said(const Place& p) { return QStringLiteral("%1.%2").arg(QFileInfo(p.file).baseName().toUpper(), p.field.toUpper()); }

bool numeric(xb::FieldType t) {
  return t == xb::FieldType::Numeric || t == xb::FieldType::Float || t == xb::FieldType::Integer ||
         t == xb::FieldType::Currency || t == xb::FieldType::Double;
}

// A value as compared: numbers as double, dates as QDate, texts without their
// padding, logicals as bool.
QVariant plain(const xb::Field& f, const QVariant& v) {
  if (numeric(f.type)) return v.toDouble();
  switch (f.type) {
    case xb::FieldType::Date: return v.toDate();
    case xb::FieldType::Logical: return v.toBool();
    default: return v.toString().trimmed();
  }
}

// What the file is to hold after a value typed into `box`: the value, but
// where the screen's own rule puts another back. The slag powder kind boxes
// of SLAG and SLAG1 store 1 for a kind outside 1..3, without a word.
QVariant storedFor(const QWidget* box, const xb::Field& f, const QVariant& typed) {
  const QVariant v = plain(f, typed);
  const QString form = box && box->window() ? box->window()->objectName() : QString();
  if (box && box->objectName() == QStringLiteral("구분") && (form == QStringLiteral("SLAG") || form == QStringLiteral("SLAG1")) &&
      (v.toDouble() < 1 || v.toDouble() > 3))
    return 1.0;
  return v;
}

// What the other workstation leaves in the file of a value it typed into
// `box`: its own program puts a kind outside 1..3 back to 1 at once (SLAG1's
// recalculation runs when the row is read again, before this one's keys), so
// the other's kind is one of the three, unlike `now` and unlike the 1 this
// one's put-back gives.
QVariant theirsFor(const QWidget* box, const xb::Field& f, const QVariant& typed, const QVariant& now) {
  const QVariant v = plain(f, typed);
  if (storedFor(box, f, v) == v) return v;
  for (const double kind : {2.0, 3.0})
    if (plain(f, kind) != plain(f, now)) return plain(f, kind);
  return v;
}

QString said(const QVariant& v) {
  if (!v.isValid()) return QStringLiteral("(nothing)");
  if (v.typeId() == QMetaType::QDate)
    return v.toDate().isValid() ? v.toDate().toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("(empty date)");
  if (v.typeId() == QMetaType::QString) return QLatin1Char('"') + v.toString() + QLatin1Char('"');
  return v.toString();
}

bool same(const QVariant& a, const QVariant& b) {
  if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
  if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double) return std::fabs(a.toDouble() - b.toDouble()) < 1e-6;
  if (a.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDate) return a.toDate() == b.toDate();
  if (a.typeId() == QMetaType::Bool || b.typeId() == QMetaType::Bool) return a.toBool() == b.toBool();
  return a.toString().trimmed() == b.toString().trimmed();
}

// A field as the table file names it: a container's name past the file's
// room (설계기준강도) is its first bytes there (설계기준강).
QString fileFieldName(const QString& file, const QString& name) {
  auto t = reader(file);
  if (!t || t->fieldIndex(name) >= 0) return name;
  QString best = name;
  for (const xb::Field& f : t->fields())
    if (f.name.size() < name.size() && name.startsWith(f.name, Qt::CaseInsensitive) && (best == name || f.name.size() > best.size()))
      best = f.name;
  return best;
}

Place boundPlace(xb::WorkArea* wa, const QString& field) {
  const QString file = wa->store().name();
  return Place{file, wa->recno(), fileFieldName(file, wa->field(wa->fieldPos(field)).name)};
}

std::optional<xb::Field> fieldAt(const Place& p) {
  auto t = reader(p.file);
  const int i = t ? t->fieldIndex(p.field) : -1;
  if (i < 0) return std::nullopt;
  return t->fields()[i];
}

QVariant onDisk(const Place& p) {
  auto t = reader(p.file);
  const int i = t ? t->fieldIndex(p.field) : -1;
  if (i < 0 || p.recno < 1 || p.recno > t->recordCount()) return {};
  return plain(t->fields()[i], t->read(p.recno).values[i]);
}

QList<QVariant> onDisk(const QList<Place>& at) {
  QList<QVariant> out;
  for (const Place& p : at) out << onDisk(p);
  return out;
}

// The other workstation: a table of its own on the file, the record locked
// as a workstation locks it, every value in one write.
bool otherWrites(const QList<Place>& at, const QList<QVariant>& values) {
  if (at.isEmpty()) return false;
  std::unique_ptr<xb::DbfTable> t;
  try {
    t = xb::DbfTable::open(at.first().file, xb::OpenMode::Shared);
  } catch (const std::exception&) {
    return false;
  }
  const int recno = at.first().recno;
  if (!t->lockRecord(recno, 20)) return false;
  xb::Row row = t->read(recno);
  for (qsizetype i = 0; i < at.size(); ++i) {
    const int f = t->fieldIndex(at[i].field);
    if (f >= 0) row.values[f] = xb::fitValue(t->fields()[f], values[i]);
  }
  t->write(recno, row);
  t->unlockRecord(recno);
  return true;
}

// The table files of a folder, to see which fields a value put in wrote.
using Files = std::map<QString, QByteArray>;

Files folderFiles(const QString& dir) {
  Files out;
  QDirIterator it(dir, {QStringLiteral("*.dbf"), QStringLiteral("*.DBF")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) out[path] = f.readAll();
  }
  return out;
}

int u16(const QByteArray& b, int at) { return int(quint8(b[at])) | int(quint8(b[at + 1])) << 8; }

// The fields that differ between two readings of the folder; rows appended
// count field by field against a blank row.
QList<Place> written(const Files& before, const Files& after) {
  QList<Place> out;
  for (const auto& [file, bytes] : after) {
    const auto was = before.find(file);
    if (was == before.end() || was->second == bytes || bytes.size() < 32) continue;
    const int header = u16(bytes, 8), length = u16(bytes, 10);
    if (length <= 0 || header != u16(was->second, 8)) continue;
    const std::unique_ptr<xb::DbfTable> t = reader(file);
    if (!t) continue;
    for (qint64 r = 0; header + (r + 1) * length <= bytes.size(); ++r) {
      const QByteArray now = bytes.mid(header + r * length, length);
      const QByteArray then = was->second.mid(header + r * length, length);
      if (now == then) continue;
      int off = 1;
      for (const xb::Field& fd : t->fields()) {
        const QByteArray a = now.mid(off, fd.width), b = then.mid(off, fd.width);
        if (a != b && !(b.isEmpty() && a.trimmed().isEmpty())) out << Place{file, int(r + 1), fd.name};
        off += fd.width;
      }
    }
  }
  return out;
}

// Whether the row of `p` is one the file did not have before.
bool madeRow(const Files& before, const Place& p) {
  const auto was = before.find(p.file);
  if (was == before.end() || was->second.size() < 32) return true;
  const QByteArray& b = was->second;
  const quint32 records = quint8(b[4]) | quint8(b[5]) << 8 | quint8(b[6]) << 16 | quint32(quint8(b[7])) << 24;
  return quint32(p.recno) > records;
}

// ---- the answers ----

const QString kAsk = QStringLiteral("저장 확인");

bool question(const ui::Message& m) { return m.title == kAsk && m.buttons == ui::Buttons::YesNo; }

bool refusal(const QString& t) {
  return t.contains(QStringLiteral("숫자만 입력")) || t.contains(QStringLiteral("입력한 값이 너무 큽니다")) ||
         t.contains(QStringLiteral(" 형식으로 입력 하세요")) || t.contains(QStringLiteral("날짜")) ||
         // A box's own rule: a code outside its list.
         t.contains(QStringLiteral("중에서 입력해주세요"));
}

struct Answering {
  QList<ui::Message> seen;
  bool yes = true;  // the answer to a question where another workstation changed a field
  ui::Answer operator()(const ui::Message& m) {
    seen << m;
    if (qEnvironmentVariableIsSet("KVQC_ENTRY_TRACE"))
      std::printf("    told [%s] %s\n", qPrintable(m.title), qPrintable(m.text.simplified().left(150))), std::fflush(stdout);
    if (question(m)) return yes ? ui::Answer::Yes : ui::Answer::No;
    return m.title == QStringLiteral("에러 발생") ? ui::Answer::Yes : m.defaultAnswer;
  }
};

// What came up during one round.
struct Told {
  int questions = 0;
  QStringList asked, refusals, other, errors;
  QString all() const {
    QStringList s;
    for (const QString& t : asked + refusals + other + errors) s << t.simplified().left(70);
    return s.join(QStringLiteral(" | "));
  }
};

Told toldSince(const Answering& a, qsizetype from) {
  Told t;
  for (qsizetype i = from; i < a.seen.size(); ++i) {
    const ui::Message& m = a.seen[i];
    if (question(m)) {
      ++t.questions;
      t.asked << m.text;
    } else if (m.title == QStringLiteral("에러 발생")) {
      t.errors << m.text;
    } else if (refusal(m.text)) {
      t.refusals << m.text;
    } else {
      t.other << m.text;
    }
  }
  return t;
}

// ---- the widgets that take a value ----

enum class Kind { Box, Date, Lookup, Choice, Tick, Option, Cell, Memo, Line };

struct Entry {
  Kind kind = Kind::Box;
  QString name;  // as reported: "box Text3"
  QPointer<QWidget> widget;
  QPointer<QAbstractItemView> view;  // a cell's grid
  int row = -1, column = -1;
  QPointer<QAbstractButton> back;  // an option: the one checked before
  int fromIndex = -1, toIndex = -1;  // a drop-down: the item before, the one chosen
  QList<Place> fields;               // what the entry writes
  QList<QVariant> before, after;     // a click's fields before it and after it
  QStringList also;                  // other fields the control round changed
  QString skip;                      // why it is not tried
  bool number = false;               // takes a number only
  bool typed = true;                 // a value typed (else a click or a choice)
  bool showsNoField = false;         // a tick or a list whose state is the screen's own
  int used = 0;                      // values given so far
};

QString kindWord(Kind k) {
  switch (k) {
    case Kind::Box: return QStringLiteral("box");
    case Kind::Date: return QStringLiteral("date");
    case Kind::Lookup: return QStringLiteral("code");
    case Kind::Choice: return QStringLiteral("list");
    case Kind::Tick: return QStringLiteral("tick");
    case Kind::Option: return QStringLiteral("option");
    case Kind::Cell: return QStringLiteral("cell");
    case Kind::Memo: return QStringLiteral("memo");
    case Kind::Line: return QStringLiteral("line");
  }
  return {};
}

struct Room {
  int whole = 1, places = 0;
};

// The whole digits and places a number box takes: its field's, within a
// number mask's.
Room roomOf(const frame::InputBox* b, const xb::Field* f) {
  Room r;
  if (f && numeric(f->type)) r = {qMax(1, f->width - (f->decimals > 0 ? f->decimals + 1 : 0)), f->decimals};
  else r = {9, 0};
  const QString mask = b ? b->mask() : QString();
  if (!mask.isEmpty() && mask.count(u'9') > 0 && mask.count(u'X') == 0) {
    const int point = int(mask.indexOf(u'.'));
    r.whole = qMin(r.whole, int((point < 0 ? mask : mask.left(point)).count(u'9')));
    r.places = qMin(r.places, point < 0 ? 0 : int(mask.size()) - point - 1);
  }
  return r;
}

// A number that fits: two whole digits where the field has room for them,
// between 12 and 29 (inside the ranges the forms keep, a water temperature's
// among them), and a place where it has places.
QString numberText(const Room& r, int n) {
  static const char* two[] = {"12", "23", "17", "26", "14", "21", "19", "28", "15", "24", "13", "22", "18", "27"};
  QString s = QString::fromLatin1(two[n % 14]);
  if (r.whole < 2) s = s.right(1);
  if (r.places > 0) s += u'.' + QString::number(n % 9 + 1);
  return s;
}

QString textValue(int width, int n, bool theirs) {
  const QChar first = theirs ? u'W' : u'Q';
  const QChar second(u'A' + n % 26);
  return width >= 2 ? QString(first) + second : QString(second);
}

QDate dateValue(int n, bool theirs) { return QDate(theirs ? 2031 : 2030, 1 + n % 12, 10 + n % 15); }

// What the widget shows, for each field of the entry (invalid where it shows none).
QList<QVariant> shownBy(const Entry& e, const QList<xb::Field>& fields) {
  QList<QVariant> out;
  auto as = [&](int i, const QVariant& v) { return i < fields.size() ? plain(fields[i], v) : v; };
  QWidget* w = e.widget;
  if (!w) return out;
  switch (e.kind) {
    case Kind::Box:
    case Kind::Line: {
      const QString t = static_cast<QLineEdit*>(w)->text();
      const bool num = !fields.isEmpty() && numeric(fields[0].type);
      out << as(0, num ? QVariant(QString(t).remove(u',').trimmed().toDouble()) : QVariant(t));
      break;
    }
    case Kind::Date: out << static_cast<frame::DateBox*>(w)->value(); break;
    case Kind::Memo: out << as(0, static_cast<QPlainTextEdit*>(w)->toPlainText()); break;
    case Kind::Lookup: {
      auto* l = ancestor<frame::HeaderLookup>(w);
      out << as(0, static_cast<QComboBox*>(w)->currentText());
      if (l && l->nameBox()) out << as(1, l->nameBox()->text());
      break;
    }
    case Kind::Cell: {
      if (!e.view) break;
      const QModelIndex i = e.view->model()->index(e.row, e.column);
      const QVariant v = i.data(Qt::EditRole);
      const bool num = !fields.isEmpty() && numeric(fields[0].type);
      out << as(0, num ? QVariant(v.toString().remove(u',').trimmed().toDouble()) : v);
      break;
    }
    case Kind::Tick:
    case Kind::Option:
    case Kind::Choice: {
      // What a click's state stands for, where its fields go between two states.
      bool at = false, away = false;
      if (e.kind == Kind::Choice) {
        auto* c = static_cast<QComboBox*>(w);
        // On no item, a drop-down shows what its placeholder says.
        if (c->currentIndex() < 0 && !c->isEditable() && !e.showsNoField) {
          const QString t = c->placeholderText().trimmed();
          for (qsizetype i = 0; i < e.fields.size(); ++i)
            out << (i == 0 ? as(0, i < fields.size() && numeric(fields[0].type) ? QVariant(t.toDouble()) : QVariant(t)) : QVariant());
          break;
        }
        at = c->currentIndex() == e.toIndex;
        away = c->currentIndex() == e.fromIndex;
      } else {
        at = static_cast<QAbstractButton*>(w)->isChecked();
        away = !at;
      }
      for (qsizetype i = 0; i < e.fields.size(); ++i)
        out << (e.showsNoField ? QVariant() : at ? e.after.value(i) : away ? e.before.value(i) : QVariant());
      break;
    }
  }
  return out;
}

// ---- one screen ----

struct Fault {
  QString screen, widget, round, what;
  QString tag;  // what kind of widget, for the reason it waits on
};

QStringList parts(const char* list) { return QString::fromUtf8(list).split(QStringLiteral("; "), Qt::SkipEmptyParts); }

// The reasons a fault waits on: the mends being made elsewhere.
const char kRefusalFocus[] = "a refused box does not take the focus back: the next keys go to the next widget";
const char kRecordList[] = "a record list's cell is a plain replace, no entry: no question, the other's value kept or lost";
const char kCellWord[] = "a grid's number cell drops a letter or a too wide number without a word";
const char kLookup[] = "a lookup's code and name are two writes (or not at once): two questions, the code box shows this one's";
const char kMixPicker[] = "a mix picker's series, code and designation are the picker's step writes, not one entry";
const char kOtherShown[] = "after an entry a box of another field of the row still shows what it showed before";
const char kStaleBase[] = "asked again about a value the other stored before: the widget's base is not the file's";
const char kUnboundStep[] = "an unbound box's value is written by the form's step: no question, the other's value kept";
const char kCellStep[] = "a grid's cell is written by the form's step (or at its save): not in the file as one entry";
const char kChoiceStep[] = "a drop-down's choice is written by the form's step, or twice";
const char kClickStep[] = "a tick's or an option's fields are written by the form's step";
const char kBoxStep[] = "the box's value is written by the form's step: no question, the other's value kept";
const char kAskedTwice[] = "the entry is asked about more than once";
const char kOwnRule[] = "the file holds neither value: the form's rule or step gave the field another, without a word";
const char kTakenSilently[] = "a value the field cannot hold is taken without a word";
const char kUnsorted[] = "(not sorted yet)";

const std::pair<const char*, const char*> kReasonNames[] = {
    {"kRefusalFocus", kRefusalFocus}, {"kRecordList", kRecordList},   {"kCellWord", kCellWord},
    {"kLookup", kLookup},             {"kMixPicker", kMixPicker},     {"kOtherShown", kOtherShown},
    {"kStaleBase", kStaleBase},       {"kUnboundStep", kUnboundStep}, {"kCellStep", kCellStep},
    {"kChoiceStep", kChoiceStep},     {"kClickStep", kClickStep},     {"kBoxStep", kBoxStep},
    {"kAskedTwice", kAskedTwice},     {"kOwnRule", kOwnRule},         {"kTakenSilently", kTakenSilently},
    {"kUnsorted", kUnsorted},
};

// Why a fault is open, by the widget and what the round found.
const char* whyOf(const Fault& f) {
  const QString& w = f.what;
  const QString& t = f.tag;
  if (w.contains(QStringLiteral("after the refusal"))) return kRefusalFocus;
  if (t == QStringLiteral("record list")) return kRecordList;
  if (t == QStringLiteral("cell") && w.contains(QStringLiteral("not refused"))) return kCellWord;
  if (t == QStringLiteral("lookup")) return kLookup;
  if (t == QStringLiteral("mix picker")) return kMixPicker;
  if (w.contains(QStringLiteral(" shows ")) && f.round == QStringLiteral("other field")) return kOtherShown;
  if (w.contains(QStringLiteral("asked though nobody else changed it"))) return kStaleBase;
  if (t == QStringLiteral("unbound box")) return kUnboundStep;
  if (t == QStringLiteral("cell")) return kCellStep;
  if (t == QStringLiteral("list")) return kChoiceStep;
  if (t == QStringLiteral("tick") || t == QStringLiteral("option")) return kClickStep;
  if (w.contains(QStringLiteral("0 questions, not 1"))) return kBoxStep;
  if (w.contains(QStringLiteral("questions, not"))) return kAskedTwice;
  if (w.contains(QStringLiteral(" holds "))) return kOwnRule;
  if (w.contains(QStringLiteral("not refused"))) return kTakenSilently;
  return kUnsorted;
}

struct Totals {
  QList<Fault> faults;
  QSet<QString> screens;  // swept
  QStringList counts;
  int found = 0, tried = 0, skipped = 0, rounds = 0;
};

const Known* knownRow(const Fault& f) {
  const char* why = whyOf(f);
  for (const Known& k : kKnown()) {
    if (f.screen != QString::fromUtf8(k.screen) || why != k.why || !parts(k.rounds).contains(f.round))
      continue;
    const QStringList ws = parts(k.widgets);
    if (ws == QStringList{QStringLiteral("*")} || ws.contains(f.widget)) return &k;
  }
  return nullptr;
}

bool isKnown(const Fault& f) { return knownRow(f) != nullptr; }

// The rows of kKnown for the faults of a run: by screen and reason, every
// widget ("*") where more than a few fail, else the widgets failing the same
// rounds together.
QString knownRows(const QList<Fault>& faults) {
  static const QStringList kRounds{"error", "fit", "letters", "too wide", "not a date", "document", "yes", "no", "other field"};
  auto inOrder = [](QStringList rounds) {
    std::sort(rounds.begin(), rounds.end(), [](const QString& a, const QString& b) { return kRounds.indexOf(a) < kRounds.indexOf(b); });
    return rounds.join(QStringLiteral("; "));
  };
  std::map<std::pair<QString, const char*>, std::map<QString, QStringList>> byWidget;  // (screen, why) -> widget -> rounds
  std::map<std::pair<QString, const char*>, QStringList> order;
  for (const Fault& f : faults) {
    const std::pair<QString, const char*> key{f.screen, whyOf(f)};
    QStringList& rounds = byWidget[key][f.widget];
    if (rounds.isEmpty()) order[key] << f.widget;
    if (!rounds.contains(f.round)) rounds << f.round;
  }
  auto quoted = [](const QString& t) {
    return QLatin1Char('"') + QString(t).replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")) + QLatin1Char('"');
  };
  auto nameOf = [](const char* why) {
    for (const auto& [name, text] : kReasonNames)
      if (text == why) return QString::fromLatin1(name);
    return QStringLiteral("kUnsorted");
  };
  QString out;
  auto row = [&](const QString& screen, const QString& rounds, const QStringList& widgets, const char* why) {
    out += QStringLiteral("      {%1, %2, ").arg(quoted(screen), quoted(rounds));
    QString line;
    QStringList lines;
    for (qsizetype i = 0; i < widgets.size(); ++i) {
      const QString part = widgets[i] + (i + 1 < widgets.size() ? QStringLiteral("; ") : QString());
      if (!line.isEmpty() && line.size() + part.size() > 80) {
        lines << quoted(line);
        line.clear();
      }
      line += part;
    }
    lines << quoted(line);
    out += lines.join(QStringLiteral("\n       ")) + QStringLiteral(", ") + nameOf(why) + QStringLiteral("},\n");
  };
  for (const auto& [key, widgets] : order) {
    const auto& rounds = byWidget[key];
    if (widgets.size() > 4) {
      QStringList all;
      for (const auto& [w, rs] : rounds)
        for (const QString& r : rs)
          if (!all.contains(r)) all << r;
      row(key.first, inOrder(all), {QStringLiteral("*")}, key.second);
      continue;
    }
    std::map<QString, QStringList> groups;  // rounds -> widgets
    QStringList roundOrder;
    for (const QString& w : widgets) {
      const QString rs = inOrder(rounds.at(w));
      if (!groups.count(rs)) roundOrder << rs;
      groups[rs] << w;
    }
    for (const QString& rs : roundOrder) row(key.first, rs, groups[rs], key.second);
  }
  return out;
}

// Widgets the sweep reads otherwise than by their kind, as their screens
// give them: a tick or a list whose state is the open screen's, not the
// document's (the computation it starts writes the fields, and after 아니오
// it stays as the person set it while the boxes show the other's values),
// and a list whose items are actions, not values.
enum class Reading { ScreenState, Actions };
const struct {
  const char* screen;
  const char* widget;
  Reading reading;
  const char* why;
} kReadings[] = {
    {"배합설계/배합보고서·배합비 > 배합보고서(재료) / 배합보고서", "tick Check1", Reading::ScreenState,
     "지정사항인쇄안함: a flag of the screen for its print"},
    {"배합설계/표준표 배합 > 시방배합 산출조정 (30 ℓ) / 조 회", "list mde_Cbo", Reading::ScreenState,
     "the series shown; choosing one runs the computation of its notes"},
    {"배합설계/표준표 배합 > 단위수량S/A입력", "list PMDA_CBO", Reading::ScreenState,
     "the series shown; choosing one computes its composite densities and moduli from its materials"},
    {"생산관리 > 공정관리", "list Combo2", Reading::Actions, "its items start the batch entry or the invoice import"},
};

// Why `widget` is read so on `screen`; empty where it is not.
QString readingOf(const QString& screen, const QString& widget, Reading reading) {
  for (const auto& r : kReadings)
    if (r.reading == reading && screen == QString::fromUtf8(r.screen) && widget == QString::fromUtf8(r.widget))
      return QString::fromUtf8(r.why);
  return {};
}

// The button that makes a new document on a screen that is no form of the
// frame (its window's name, the button's, its caption).
const struct {
  const char* screen;
  const char* button;
  const char* caption;
} kNewDocument[] = {
    {"new_nasatest", "Command1", "입력"},
};

class ScreenSweep {
 public:
  ScreenSweep(QWidget* w, const QString& screen, Answering& answers, Totals& totals)
      : w_(w), form_(qobject_cast<frame::BaseForm*>(w)), screen_(screen), answers_(answers), totals_(totals) {}

  void run() {
    totals_.screens.insert(screen_);
    activate(w_);
    newDocument();
    if (!w_) return;
    if (form_ && form_->tableOrNull() && !form_->table().eof()) {
      formFile_ = form_->table().store().name();
      formRow_ = form_->table().recno();
      folder_ = QFileInfo(formFile_).absolutePath();
    }
    if (folder_.isEmpty()) folder_ = dataFolder();
    std::printf("== %s [%s] %s\n", qPrintable(screen_), qPrintable(w_->objectName()),
                formRow_ ? qPrintable(QStringLiteral("(%1 row %2)").arg(QFileInfo(formFile_).fileName()).arg(formRow_))
                         : "(no document)");
    std::fflush(stdout);
    find();
    for (auto& e : entries_) {
      if (!w_) break;
      if (e->skip.isEmpty()) control(*e);
    }
    for (auto& e : entries_) {
      if (!w_) break;
      if (e->skip.isEmpty()) rounds(*e);
    }
    int tried = 0, skipped = 0;
    for (const auto& e : entries_) {
      if (e->skip.isEmpty()) {
        ++tried;
        QStringList f;
        for (const Place& p : e->fields) f << said(p);
        std::printf("  %s -> %s%s | %s\n", qPrintable(e->name), qPrintable(f.join(QStringLiteral(", "))),
                    e->also.isEmpty() ? "" : qPrintable(QStringLiteral(" (also ") + e->also.join(QStringLiteral(", ")) + u')'),
                    qPrintable(results_[e.get()].join(QStringLiteral(" | "))));
      } else {
        ++skipped;
        std::printf("  skipped %s: %s\n", qPrintable(e->name), qPrintable(e->skip));
      }
    }
    const QString count = QStringLiteral("%1: found %2, tried %3, skipped %4, faults %5")
                              .arg(screen_)
                              .arg(entries_.size())
                              .arg(tried)
                              .arg(skipped)
                              .arg(faults_);
    std::printf("  counts %s\n", qPrintable(count));
    std::fflush(stdout);
    totals_.counts << count;
    totals_.found += int(entries_.size());
    totals_.tried += tried;
    totals_.skipped += skipped;
  }

  static QString dataFolder() { return dataFolder_; }
  static void setDataFolder(const QString& d) { dataFolder_ = d; }

 private:
  inline static QString dataFolder_;

  // A document shown: the screen's own button for a new one pressed ("작업"
  // of the form's bar, wherever the form places its bar, or the button
  // kNewDocument names for a screen that is no form).
  void newDocument() {
    QPushButton* add = nullptr;
    if (form_) {
      if (auto* bar = form_->findChild<frame::ButtonBar*>()) add = bar->button(QStringLiteral("작업"));
      if (!add) add = form_->findChild<QPushButton*>(QStringLiteral("작업"));
    } else {
      for (const auto& n : kNewDocument)
        if (w_->objectName() == QString::fromUtf8(n.screen))
          if (auto* b = w_->findChild<QPushButton*>(QString::fromUtf8(n.button)); b && b->text() == QString::fromUtf8(n.caption))
            add = b;
    }
    if (!add || !add->isVisibleTo(w_) || !add->isEnabled()) return;
    add->click();
    QApplication::processEvents();
  }

  // ---- finding ----

  void skipped(QWidget* w, const QString& name, const QString& why) {
    auto e = std::make_unique<Entry>();
    e->name = name;
    e->widget = w;
    e->skip = why;
    entries_.push_back(std::move(e));
  }

  QString nameOf(Kind k, QWidget* w) {
    QString n = w->objectName();
    if (n.isEmpty()) n = QStringLiteral("(%1)").arg(QString::fromLatin1(w->metaObject()->className()));
    QString name = kindWord(k) + u' ' + n;
    const int seen = names_[name]++;
    if (seen) name += QStringLiteral(" #%1").arg(seen + 1);
    return name;
  }

  bool wanted(const QString& name) const {
    const QString only = qEnvironmentVariable("KVQC_ENTRY_WIDGET");
    return only.isEmpty() || name.contains(only);
  }

  Entry* add(Kind k, QWidget* w) {
    auto e = std::make_unique<Entry>();
    e->kind = k;
    e->widget = w;
    e->name = nameOf(k, w);
    e->typed = k == Kind::Box || k == Kind::Date || k == Kind::Lookup || k == Kind::Cell || k == Kind::Memo || k == Kind::Line;
    if (!wanted(e->name)) return nullptr;
    entries_.push_back(std::move(e));
    return entries_.back().get();
  }

  void find() {
    const QList<QWidget*> all = w_->findChildren<QWidget*>();
    for (QWidget* w : all) {
      if (!w_) return;
      if (!w->isVisibleTo(w_) || w->window() != w_) continue;
      const bool enabled = w->isEnabledTo(w_) && w->isEnabled();
      if (auto* b = qobject_cast<frame::InputBox*>(w)) {
        if (!app::testing::sweptBox(b, w_)) continue;
        Entry* e = add(Kind::Box, w);
        if (!e) continue;
        e->number = b->numberBox();
        e->skip = app::testing::boxSkip(b, enabled);
        if (e->skip.isEmpty() && b->binding().bound()) e->fields << boundPlace(b->binding().area(), b->binding().field);
      } else if (auto* d = qobject_cast<frame::DateBox*>(w)) {
        Entry* e = add(Kind::Date, w);
        if (!e) continue;
        if (!enabled) e->skip = QStringLiteral("disabled");
        else if (d->isReadOnly()) e->skip = QStringLiteral("read-only");
        else if (d->binding().bound()) {
          e->skip = boundSkip(d->binding());
          if (e->skip.isEmpty()) e->fields << boundPlace(d->binding().area(), d->binding().field);
        }
      } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        const bool lookup = ancestor<frame::HeaderLookup>(w) && ancestor<frame::HeaderLookup>(w)->codeBox() == c;
        Entry* e = add(lookup ? Kind::Lookup : Kind::Choice, w);
        if (!e) continue;
        e->showsNoField = !readingOf(screen_, e->name, Reading::ScreenState).isEmpty();
        if (!enabled) e->skip = QStringLiteral("disabled");
        else if (const QString why = readingOf(screen_, e->name, Reading::Actions); !why.isEmpty())
          e->skip = QStringLiteral("a list of actions, no value: ") + why;
        else if (c->count() < 2 && !lookup) e->skip = QStringLiteral("fewer than two items to choose from");
        else if (lookup && c->count() < 2) e->skip = QStringLiteral("its code list has fewer than two entries");
      } else if (auto* t = qobject_cast<QCheckBox*>(w)) {
        if (inside(w, "frame::ButtonBar")) continue;
        Entry* e = add(Kind::Tick, w);
        if (e && !enabled) e->skip = QStringLiteral("disabled");
        if (e) e->showsNoField = !readingOf(screen_, e->name, Reading::ScreenState).isEmpty();
        (void)t;
      } else if (auto* o = qobject_cast<QRadioButton*>(w)) {
        if (inside(w, "frame::ButtonBar")) continue;
        Entry* e = add(Kind::Option, w);
        if (!e) continue;
        if (!enabled) e->skip = QStringLiteral("disabled");
        else if (o->isChecked()) e->skip = QStringLiteral("checked already (tried from the others of its group)");
        else {
          const QList<QAbstractButton*> group =
              o->group() ? o->group()->buttons() : o->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
          for (QAbstractButton* b : group)
            if (b != o && b->isChecked() && qobject_cast<QRadioButton*>(b)) e->back = b;
          if (!e->back) e->skip = QStringLiteral("no option of its group is checked to come back to");
        }
      } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        Entry* e = add(Kind::Memo, w);
        if (!e) continue;
        if (!enabled) e->skip = QStringLiteral("disabled");
        else if (m->isReadOnly()) e->skip = QStringLiteral("read-only");
      } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
        // A drop-down's, a spin box's or a cell editor's own line.
        if (qobject_cast<QComboBox*>(w->parentWidget()) || inside(w, "QAbstractSpinBox") ||
            qobject_cast<QAbstractItemView*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
          continue;
        Entry* e = add(Kind::Line, w);
        if (!e) continue;
        if (!enabled) e->skip = QStringLiteral("disabled");
        else if (l->isReadOnly()) e->skip = QStringLiteral("read-only");
      } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
        if (ancestor<QComboBox>(w) || qobject_cast<QHeaderView*>(w)) continue;  // a drop-down's list, a grid's headings
        findCells(v, enabled);
      }
    }
  }

  void findCells(QAbstractItemView* v, bool enabled) {
    QAbstractItemModel* m = v->model();
    if (!m || !enabled) return;
    const QString grid = v->objectName().isEmpty() ? QString::fromLatin1(v->metaObject()->className()) : v->objectName();
    if (v->editTriggers() == QAbstractItemView::NoEditTriggers) {
      if (m->rowCount() > 0) skipped(v, QStringLiteral("grid ") + grid, QStringLiteral("takes no typing (no edit triggers)"));
      return;
    }
    if (m->rowCount() == 0) {
      skipped(v, QStringLiteral("grid ") + grid, QStringLiteral("no rows"));
      return;
    }
    auto* tm = qobject_cast<xb::TableModel*>(m);
    for (const app::testing::GridCell& cell : app::testing::editableCells(v, form_ ? formRow_ : -1)) {
      const int r = cell.row, c = cell.column;
      const QModelIndex i = m->index(r, c);
      const QString& heading = cell.heading;
      auto e = std::make_unique<Entry>();
      e->kind = Kind::Cell;
      e->widget = v;
      e->view = v;
      e->row = r;
      e->column = c;
      e->name = QStringLiteral("cell %1 r%2c%3").arg(grid).arg(r + 1).arg(c + 1) +
                (heading.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(heading));
      if (!wanted(e->name)) continue;
      if (tm) {
        const int recno = tm->recnoAt(r);
        const QString file = tm->area()->store().name();
        if (!file.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive))
          e->skip = QStringLiteral("not a table file (%1)").arg(tm->area()->alias());
        else
          e->fields << Place{file, recno, tm->fieldAt(c).name};
      }
      if (!e->fields.isEmpty()) {
        const auto f = fieldAt(e->fields.first());
        e->number = f && numeric(f->type);
      } else {
        bool ok = false;
        const QString now = i.data(Qt::EditRole).toString().trimmed();
        now.toDouble(&ok);
        // An empty cell shows what it takes by its side, as a person reads
        // it: numbers to the right.
        const QVariant side = i.data(Qt::TextAlignmentRole);
        if (now.isEmpty() && side.isValid()) ok = (side.toInt() & Qt::AlignRight) != 0;
        e->number = ok || (now.isEmpty() && !side.isValid());
      }
      entries_.push_back(std::move(e));
    }
  }

  // ---- values ----

  std::optional<xb::Field> fieldOf(const Entry& e, int i = 0) const {
    if (i >= e.fields.size()) return std::nullopt;
    return fieldAt(e.fields[i]);
  }

  // The value a typed entry gives in round `n` (text as typed, value as stored).
  struct Typing {
    QString keys;
    QVariant value;
  };

  std::optional<Typing> typingFor(Entry& e, bool theirs = false) {
    const auto f = fieldOf(e);
    const QVariant now = e.fields.isEmpty() ? QVariant() : onDisk(e.fields.first());
    const QVariant showing = e.fields.isEmpty() || !alive(e) ? QVariant() : shownBy(e, fieldsOf(e)).value(0);
    auto* box = qobject_cast<frame::InputBox*>(e.widget.data());
    for (int tries = 0; tries < 20; ++tries) {
      const int n = e.used++ * 2 + (theirs ? 1 : 0);
      Typing t;
      if (e.kind == Kind::Date) {
        const QDate d = dateValue(n, theirs);
        t = {d.toString(QStringLiteral("yyyyMMdd")), d};
      } else if (e.number || (f && numeric(f->type))) {
        const Room room = roomOf(box, f ? &*f : nullptr);
        const QString s = numberText(room, n);
        if (box && box->check(s) != frame::Refusal::None) {
          const QString one = QString::number(n % 9 + 1);
          if (box->check(one) != frame::Refusal::None) return std::nullopt;
          t = {one, one.toDouble()};
        } else {
          t = {s, s.toDouble()};
        }
        if (f && !numeric(f->type)) t.value = t.keys;
      } else if (box && !box->mask().isEmpty()) {
        // A picture mask: its digits and letters typed, its literals coming by themselves.
        QString keys, shown;
        int k = n;
        for (QChar m : box->mask()) {
          if (m == u'9') {
            const QChar c(u'1' + k++ % 9);
            keys += c;
            shown += c;
          } else if (m == u'X' || m == u'x') {
            const QChar c(u'A' + k++ % 26);
            keys += c;
            shown += c;
          } else {
            shown += m;
          }
        }
        t = {keys, shown};
      } else {
        const int width = f ? f->width : 10;
        const QString s = textValue(width, n, theirs);
        t = {s, s};
      }
      // Unlike what the file holds and what the widget shows: keys that type
      // the shown value again change nothing, and are no entry.
      if ((!now.isValid() || !same(now, t.value)) && (!showing.isValid() || !same(showing, t.value))) return t;
    }
    return std::nullopt;
  }

  // A value of the field's kind unlike `a` and `b`, for the other workstation.
  static QVariant otherValue(const xb::Field& f, const QVariant& a, const QVariant& b, int n) {
    for (int k = 0; k < 30; ++k) {
      QVariant v;
      if (numeric(f.type)) {
        const Room room{qMax(1, f.width - (f.decimals > 0 ? f.decimals + 1 : 0)), f.decimals};
        v = numberText(room, n + k + 5).toDouble();
      } else if (f.type == xb::FieldType::Date) {
        v = dateValue(n + k, true);
      } else if (f.type == xb::FieldType::Logical) {
        return {};
      } else {
        v = textValue(f.width, n + k, true);
      }
      if (!same(v, plain(f, a)) && !same(v, plain(f, b))) return v;
    }
    return {};
  }

  // ---- entering ----

  // A box whose mouse click is an action of its screen's own, not the start
  // of typing: LOS's nominal-mass boxes draw the before-test masses anew at a
  // click, and run nothing when reached by keyboard. A person types a mass
  // there arriving by Tab, and so does the sweep.
  bool clickIsItsOwnAction(const QWidget& w) const {
    static const QRegularExpression losMass(QStringLiteral("^시료무게[1-9]$"));
    return w_->objectName() == QLatin1String("LOS") && losMass.match(w.objectName()).hasMatch();
  }

  // The click into the widget that starts an entry.
  void pressInto(Entry& e) {
    QWidget* w = e.widget;
    if (!w) return;
    if (e.kind == Kind::Box && clickIsItsOwnAction(*w)) {
      w->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      return;
    }
    switch (e.kind) {
      case Kind::Lookup: clickAt(static_cast<QComboBox*>(w)->lineEdit()); break;
      case Kind::Cell: {
        if (!e.view) return;
        const QModelIndex i = e.view->model()->index(e.row, e.column);
        e.view->scrollTo(i);
        clickAt(e.view->viewport(), e.view->visualRect(i).center());
        break;
      }
      case Kind::Memo:
      case Kind::Box:
      case Kind::Date:
      case Kind::Line: clickAt(w); break;
      default: break;
    }
  }

  // The keys of a typed value after the press, the widget left at the end.
  void keysOf(Entry& e, const QString& keys, bool leave = true) {
    switch (e.kind) {
      case Kind::Cell: {
        if (!e.view) return;
        const auto triggers = e.view->editTriggers();
        if (!(triggers & QAbstractItemView::AnyKeyPressed)) {
          if (triggers & QAbstractItemView::EditKeyPressed)
            press(Qt::Key_F2);
          else
            clickAt(e.view->viewport(), e.view->visualRect(e.view->model()->index(e.row, e.column)).center(), true);
          press(Qt::Key_A, Qt::ControlModifier);
        }
        typeKeys(keys);
        if (leave) {
          const qsizetype told = answers_.seen.size();
          press(Qt::Key_Return);
          // A message that came up at the Return takes the next key itself.
          if (answers_.seen.size() == told) press(Qt::Key_Tab);
        }
        break;
      }
      case Kind::Memo:
        press(Qt::Key_A, Qt::ControlModifier);
        typeKeys(keys);
        // A tab is a memo's own text: a person leaves it with a click into the next box.
        if (leave && e.widget)
          for (QWidget* n = e.widget->nextInFocusChain(); n && n != e.widget; n = n->nextInFocusChain())
            if (auto* box = qobject_cast<QLineEdit*>(n);
                box && box->window() == e.widget->window() && box->isVisible() && box->isEnabled() && !box->isReadOnly()) {
              clickAt(box);
              break;
            }
        break;
      default:
        press(Qt::Key_A, Qt::ControlModifier);
        typeKeys(keys);
        if (leave) press(Qt::Key_Tab);
        break;
    }
  }

  // A drop-down's item chosen as a person chooses it: the list opened, the
  // arrow keys to the item, Return.
  void choose(QComboBox* c, int index) {
    openList(c);
    pick(c, index);
  }
  void openList(QComboBox* c) {
    if (!c) return;
    if (c->isEditable()) {
      clickAt(c->lineEdit());
      press(Qt::Key_F4);
    } else {
      clickAt(c);
    }
  }
  void pick(QComboBox* c, int index) {
    if (!c) return;
    QAbstractItemView* v = c->view();
    if (!QApplication::activePopupWidget() || !v || !v->isVisible()) {
      // No list came up: the arrow keys on the closed box, as many as from
      // the item shown to the one wanted. Each key is a choice of its own;
      // one answered redraws the list, and a person stops there.
      const int from = c->currentIndex() < 0 ? -1 : c->currentIndex();
      const Qt::Key key = from < index ? Qt::Key_Down : Qt::Key_Up;
      for (int k = 0; k < qAbs(index - from) && k < 50; ++k) press(key);
      return;
    }
    int at = v->currentIndex().isValid() ? v->currentIndex().row() : -1;
    if (at < 0) {
      press(Qt::Key_Down);
      at = v->currentIndex().isValid() ? v->currentIndex().row() : 0;
    }
    for (; at < index; ++at) press(Qt::Key_Down);
    for (; at > index; --at) press(Qt::Key_Up);
    press(Qt::Key_Return);
  }

  // The click of a click kind that moves it to its state after (`to`), or back.
  void clickKind(Entry& e, bool to) {
    switch (e.kind) {
      case Kind::Tick: clickAt(e.widget); break;
      case Kind::Option: clickAt(to ? e.widget.data() : static_cast<QWidget*>(e.back.data())); break;
      case Kind::Choice: choose(static_cast<QComboBox*>(e.widget.data()), to ? e.toIndex : e.fromIndex); break;
      default: break;
    }
  }

  bool atAfter(const Entry& e) const {
    if (!e.widget) return false;
    if (e.kind == Kind::Choice) return static_cast<QComboBox*>(e.widget.data())->currentIndex() == e.toIndex;
    return static_cast<QAbstractButton*>(e.widget.data())->isChecked();
  }

  // A click kind put back to its state before, quietly (nobody else at work).
  void back(Entry& e) {
    if (!atAfter(e)) return;
    // A drop-down that showed no item cannot be put back to none.
    if (e.kind == Kind::Choice && e.fromIndex < 0) return;
    // The round's own answer holds again for what follows.
    const bool yes = answers_.yes;
    answers_.yes = true;
    clickKind(e, false);
    answers_.yes = yes;
  }

  // The codes of a lookup's list other than `not1` and `not2`, with their names.
  struct Coded {
    QString code, name;
  };
  // The codes the drop-down lists, with their names as the list's file holds them.
  QList<Coded> codes(const Entry& e) const {
    QList<Coded> out;
    auto* c = qobject_cast<QComboBox*>(e.widget.data());
    auto* l = e.widget ? ancestor<frame::HeaderLookup>(e.widget) : nullptr;
    if (!c || !l || !form_) return out;
    std::map<QString, QString> names;
    if (xb::WorkArea* list = form_->rt().session().area(l->spec().area)) {
      auto t = reader(list->store().name());
      if (!t) return out;
      const int code = t->fieldIndex(QStringLiteral("code")), name = t->fieldIndex(l->spec().listName);
      for (int r = t->recordCount(); r >= 1 && code >= 0 && name >= 0; --r) {
        if (t->isDeleted(r)) continue;
        const xb::Row row = t->read(r);
        names[row.values[code].toString().trimmed()] = row.values[name].toString().trimmed();
      }
    }
    for (int r = 0; r < c->count(); ++r) {
      const QString code = c->model()->index(r, 0).data().toString().trimmed();
      out << Coded{code, names.count(code) ? names[code] : c->model()->index(r, 1).data().toString().trimmed()};
    }
    return out;
  }
  int codeRow(const Entry& e, const QString& code) const {
    const QList<Coded> all = codes(e);
    for (qsizetype i = 0; i < all.size(); ++i)
      if (all[i].code == code) return int(i);
    return -1;
  }

  // ---- the rounds ----

  void fault(Entry& e, const QString& round, const QString& what) {
    Fault f{screen_, e.name, round, what, tagOf(e)};
    ++faults_;
    std::printf("  fault %s | %s | %s: %s%s\n", qPrintable(screen_), qPrintable(e.name), qPrintable(round), qPrintable(what),
                isKnown(f) ? " (known)" : "");
    std::fflush(stdout);
    totals_.faults << f;
    faulty_.insert(round);
  }
  void note(Entry& e, const QString& what) { results_[&e] << what; }
  static QString tagOf(const Entry& e) {
    switch (e.kind) {
      case Kind::Cell: return qobject_cast<frame::RecordList*>(e.view.data()) ? QStringLiteral("record list") : QStringLiteral("cell");
      case Kind::Lookup: return QStringLiteral("lookup");
      case Kind::Box: {
        auto* b = qobject_cast<frame::InputBox*>(e.widget.data());
        if (b && ancestor<frame::MixPicker>(b)) return QStringLiteral("mix picker");
        return b && !b->binding().bound() ? QStringLiteral("unbound box") : QStringLiteral("box");
      }
      case Kind::Choice:
        return e.widget && ancestor<frame::MixPicker>(e.widget) ? QStringLiteral("mix picker") : QStringLiteral("list");
      default: return kindWord(e.kind);
    }
  }
  // Says the round's verdict when it goes: `ok` unless it found a fault;
  // `ok` may be set to say why the round was not made.
  struct Verdict {
    ScreenSweep* s;
    Entry& e;
    QString round, ok;
    Verdict(ScreenSweep* sweep, Entry& entry, const QString& r) : s(sweep), e(entry), round(r) { s->faulty_.remove(r); }
    ~Verdict() { s->verdict(e, round, ok); }
  };
  // The round's verdict: ok, or FAULT where it found one.
  void verdict(Entry& e, const QString& round, const QString& ok = QString()) {
    if (faulty_.contains(round)) note(e, round + QStringLiteral(" FAULT"));
    else note(e, ok.isEmpty() ? round + QStringLiteral(" ok") : ok);
    faulty_.remove(round);
  }

  bool alive(const Entry& e) const { return w_ && e.widget && e.widget->isVisible() && e.widget->isEnabled(); }

  // The fields' row is still the one the form shows.
  bool onRow(Entry& e, const QString& round) {
    if (!form_ || !formRow_ || e.fields.isEmpty() || e.fields.first().file != formFile_) return true;
    xb::WorkArea* wa = form_->tableOrNull();
    if (wa && !wa->eof() && wa->recno() == formRow_) return true;
    fault(e, round, QStringLiteral("the form left its document (row %1) for %2").arg(formRow_).arg(wa && !wa->eof() ? wa->recno() : 0));
    if (wa && formRow_ <= wa->reccount()) {
      ui::ScriptedAnswers quiet;
      wa->go(formRow_);
      form_->refreshForm();
      QApplication::processEvents();
    }
    return false;
  }

  QList<xb::Field> fieldsOf(const Entry& e) const {
    QList<xb::Field> out;
    for (const Place& p : e.fields)
      if (const auto f = fieldAt(p)) out << *f;
    return out;
  }

  // The widget shows what the file holds in each of its fields.
  void expectShown(Entry& e, const QString& round) {
    if (!e.widget) return;
    const QList<xb::Field> fs = fieldsOf(e);
    const QList<QVariant> shown = shownBy(e, fs);
    const QList<QVariant> file = onDisk(e.fields);
    for (qsizetype i = 0; i < shown.size() && i < file.size(); ++i) {
      if (!shown[i].isValid() || same(shown[i], file[i])) continue;
      fault(e, round, QStringLiteral("shows %1 where the file holds %2 in %3").arg(said(shown[i]), said(file[i]), said(e.fields[i])));
      return;
    }
  }

  // Runs one round's hands with the answer `yes` to a question, and what came up.
  Told hands(const std::function<void()>& steps, bool yes) {
    answers_.yes = yes;
    const qsizetype from = answers_.seen.size();
    keysLost = 0;
    steps();
    QApplication::processEvents();
    answers_.yes = true;
    ++totals_.rounds;
    return toldSince(answers_, from);
  }

  void expectNoTrouble(Entry& e, const QString& round, const Told& t, bool askedOk = false) {
    if (!t.errors.isEmpty()) fault(e, round, QStringLiteral("error box: %1").arg(t.errors.first().simplified().left(120)));
    if (!askedOk && t.questions) fault(e, round, QStringLiteral("asked though nobody else changed it: %1").arg(t.asked.first().simplified().left(100)));
    if (keysLost) fault(e, round, QStringLiteral("%1 keys went to no widget").arg(keysLost));
  }

  // What the entry's steps are for this round, and the values it gives.
  struct Made {
    bool ok = false;
    QList<QVariant> mine;
    QList<QVariant> shownAtKeys;  // what the widget showed when the keys began
  };

  // The person's entry of a fresh value of theirs: press, keys, leave.
  Made enter(Entry& e) {
    Made m;
    if (!alive(e)) return m;
    const QList<xb::Field> fs = fieldsOf(e);
    if (e.typed && e.kind != Kind::Lookup) {
      const auto t = typingFor(e);
      if (!t) return m;
      pressInto(e);
      m.shownAtKeys = shownBy(e, fs);
      keysOf(e, t->keys);
      m.mine << (fs.isEmpty() ? t->value : plain(fs[0], t->value));
      for (qsizetype i = 1; i < e.fields.size(); ++i) m.mine << m.mine.first();
      m.ok = true;
      return m;
    }
    if (e.kind == Kind::Lookup) {
      const QList<QVariant> now = onDisk(e.fields);
      const QList<Coded> all = codes(e);
      for (qsizetype k = 0; k < all.size(); ++k) {
        const Coded& c = all[(e.used + k) % all.size()];
        if (!now.isEmpty() && same(now.first(), c.code)) continue;
        e.used += int(k) + 1;
        auto* box = static_cast<QComboBox*>(e.widget.data());
        openList(box);
        m.shownAtKeys = shownBy(e, fs);
        pick(box, codeRow(e, c.code));
        m.mine << c.code;
        if (e.fields.size() > 1) m.mine << c.name;
        m.ok = true;
        return m;
      }
      return m;
    }
    back(e);
    if (e.kind == Kind::Choice) {
      // What the list shows once opened is what the person chooses over:
      // the click that opens it may end another box's entry and redraw it.
      auto* c = static_cast<QComboBox*>(e.widget.data());
      openList(c);
      m.shownAtKeys = shownBy(e, fs);
      pick(c, e.toIndex);
    } else {
      m.shownAtKeys = shownBy(e, fs);
      clickKind(e, true);
    }
    m.mine = e.after;
    m.ok = true;
    return m;
  }

  // ---- pass 1: what each widget writes ----

  // Whether the form's recalculation gives a field of its row a value of its
  // own: a marker stored in it by this workstation does not stay.
  bool recomputed(const Place& p) {
    if (!form_ || p.file != formFile_ || p.recno != formRow_) return false;
    xb::WorkArea& wa = form_->table();
    const int pos = wa.fieldPos(p.field);
    if (wa.eof() || wa.recno() != p.recno || !pos) return false;
    const xb::Field f = wa.field(pos);
    const QVariant was = wa.get(pos);
    QVariant marker;
    if (numeric(f.type)) marker = f.width >= 2 ? 7.0 : 1.0;
    else if (f.type == xb::FieldType::Date) marker = QDate(2033, 3, 3);
    else if (f.type == xb::FieldType::Logical) marker = !was.toBool();
    else marker = QStringLiteral("ZZ").left(qMax(1, f.width));
    ui::ScriptedAnswers quiet;
    wa.replace(pos, xb::fitValue(f, marker));
    wa.tableUpdateLocked();
    {
      // The form's recalculation, as the frame runs it: its step.
      xb::StepWrites step;
      form_->화면계산표시();
    }
    QApplication::processEvents();
    const bool changed = !same(onDisk(p), plain(f, marker));
    if (!form_ || form_->table().eof() || form_->table().recno() != p.recno) return changed;
    form_->table().replace(pos, was);
    form_->table().tableUpdateLocked();
    {
      // The form's recalculation, as the frame runs it: its step.
      xb::StepWrites step;
      form_->화면계산표시();
    }
    form_->refreshForm();
    QApplication::processEvents();
    return changed;
  }

  void settle() {
    if (!form_ || !form_->tableOrNull() || form_->table().eof()) return;
    ui::ScriptedAnswers quiet;
    {
      // The form's recalculation, as the frame runs it: its step.
      xb::StepWrites step;
      form_->화면계산표시();
    }
    QApplication::processEvents();
  }

  void control(Entry& e) {
    Verdict v(this, e, QStringLiteral("fit"));
    if (!alive(e)) {
      e.skip = QStringLiteral("gone before its turn (another entry closed or hid it)");
      return;
    }
    const bool bound = !e.fields.isEmpty() && e.kind != Kind::Cell;
    // What the form computed is in the file first, so that the reading after
    // the value tells what the value wrote.
    if (!bound) settle();
    const Files before = folderFiles(folder_);
    const QList<QVariant> was = onDisk(e.fields);
    const int stood = form_ && form_->tableOrNull() && !form_->table().eof() ? form_->table().recno() : 0;
    Made made;
    bool clickBefore = false;
    if (e.kind == Kind::Choice) {
      auto* c = static_cast<QComboBox*>(e.widget.data());
      e.fromIndex = c->currentIndex();
      e.toIndex = e.fromIndex + 1 < c->count() ? e.fromIndex + 1 : e.fromIndex - 1;
      if (e.fromIndex < 0) e.toIndex = 0;
    }
    if (!e.typed) clickBefore = atAfter(e);
    if (e.kind == Kind::Lookup) {
      auto* l = ancestor<frame::HeaderLookup>(e.widget);
      if (!l || !form_ || !formRow_) {
        e.skip = QStringLiteral("no document");
        return;
      }
      e.fields = {Place{formFile_, formRow_, l->spec().codeField}, Place{formFile_, formRow_, l->spec().nameField}};
    }
    std::optional<Typing> t;
    const Told told = hands([&] {
      if (e.typed && e.kind != Kind::Lookup) {
        t = typingFor(e);
        if (!t) return;
        pressInto(e);
        keysOf(e, t->keys);
      } else {
        made = enter(e);
      }
    }, true);
    if (e.typed && e.kind != Kind::Lookup && !t) {
      e.skip = QStringLiteral("takes no value the sweep can give it");
      return;
    }
    if (e.kind == Kind::Lookup && !made.ok) {
      e.skip = QStringLiteral("no code of its list to choose");
      return;
    }
    if (!w_) return;
    if (form_ && stood && (form_->table().eof() || form_->table().recno() != stood)) {
      e.skip = QStringLiteral("moves the form to another document (a search or a list of its own)");
      ui::ScriptedAnswers quiet;
      if (stood <= form_->table().reccount()) form_->table().go(stood);
      form_->refreshForm();
      return;
    }
    if (!bound && e.kind != Kind::Lookup) {
      // What the value put in alone changed.
      const QList<Place> changed = written(before, folderFiles(folder_));
      QList<Place> mineAt, rowAt, madeAt;
      for (const Place& p : changed) {
        const bool ofRow = !formRow_ || (p.file == formFile_ && p.recno == formRow_);
        if (e.typed) {
          if (same(onDisk(p), t->value) || (fieldAt(p) && same(onDisk(p), plain(*fieldAt(p), t->value))))
            (ofRow || !formRow_ ? mineAt : rowAt) << p;
          else
            e.also << said(p);
        } else if (!formRow_ && madeRow(before, p)) {
          madeAt << p;
        } else if (ofRow && !e.showsNoField) {
          mineAt << p;
        } else {
          // The computation a choice of the screen's own starts writes its results.
          e.also << said(p);
        }
      }
      if (e.kind == Kind::Cell && !e.fields.isEmpty()) mineAt.removeIf([&](const Place& p) { return p == e.fields.first(); });
      // A result the form computes over the value (a total that equals it
      // while the other terms are empty) is not the entry's own.
      for (const Place& p : QList<Place>(mineAt))
        if (recomputed(p)) {
          mineAt.removeAll(p);
          e.also << said(p);
        }
      if (e.kind == Kind::Cell && !e.fields.isEmpty()) {
        // A cell of a table's grid writes its row's field.
        if (!same(onDisk(e.fields.first()), t->value)) {
          if (onDisk(e.fields.first()) != was.value(0))
            e.skip = QStringLiteral("computed: typed %1, the file holds %2").arg(t->keys, said(onDisk(e.fields.first())));
          else if (!told.refusals.isEmpty() || !told.other.isEmpty())
            e.skip = QStringLiteral("refused %1: %2").arg(t->keys, told.all());
          else
            fault(e, QStringLiteral("fit"), QStringLiteral("typed %1 and left the cell: the file holds %2 in %3")
                                                .arg(t->keys, said(onDisk(e.fields.first())), said(e.fields.first())));
          return;
        }
        mineAt.clear();
      } else {
        // An unbound box whose figure is worked back into readings holds it
        // in a field only by chance (a sample of 100): a second figure must
        // land there as well, or the box is no field's own.
        if (e.typed && e.kind == Kind::Box && !mineAt.isEmpty()) {
          std::optional<Typing> again;
          hands([&] {
            e.fields = mineAt;
            again = typingFor(e);
            if (!again) return;
            pressInto(e);
            keysOf(e, again->keys);
          }, true);
          if (again && w_)
            for (const Place& p : QList<Place>(mineAt))
              if (!same(onDisk(p), again->value) && !(fieldAt(p) && same(onDisk(p), plain(*fieldAt(p), again->value)))) {
                mineAt.removeAll(p);
                e.also << said(p);
              }
          // The first figure again, as the rounds after expect it.
          if (again && w_ && alive(e) && !mineAt.isEmpty()) hands([&] {
              pressInto(e);
              keysOf(e, t->keys);
            }, true);
        }
        e.fields = mineAt;
      }
      if (e.fields.isEmpty()) {
        const QStringList also = e.also;
        if (!rowAt.isEmpty()) e.skip = QStringLiteral("writes another row (%1)").arg(said(rowAt.first()));
        else if (!madeAt.isEmpty()) e.skip = QStringLiteral("makes rows, no field of one shown (%1)").arg(said(madeAt.first()));
        else if (!told.refusals.isEmpty() || !told.other.isEmpty()) e.skip = QStringLiteral("refused: %1").arg(told.all());
        else if (!also.isEmpty()) e.skip = QStringLiteral("writes no field of its own; feeds a computation (%1)").arg(also.join(QStringLiteral(", ")));
        else e.skip = QStringLiteral("writes no field (a box of the screen only, or one written at the dialog's end)");
        // A choice of the screen's own (a series shown) is chosen back, so
        // that the widgets after it are tried on what the screen first showed.
        if (e.kind == Kind::Choice) back(e);
        return;
      }
      if (!e.typed) {
        // A click's fields: their values before it (from the reading before) and after.
        QTemporaryDir tmp;
        for (const Place& p : e.fields) {
          const QString copy = tmp.filePath(QStringLiteral("before%1.dbf").arg(e.before.size()));
          QFile out(copy);
          if (out.open(QIODevice::WriteOnly)) {
            out.write(before.at(p.file));
            out.close();
          }
          e.before << onDisk(Place{copy, p.recno, p.field});
          e.after << onDisk(p);
        }
        if (clickBefore == atAfter(e)) {
          e.skip = QStringLiteral("a button that fills the screen (it does not stay ticked)");
          return;
        }
        expectNoTrouble(e, QStringLiteral("fit"), told);
        expectShown(e, QStringLiteral("fit"));
        // A tick whose second click does not give its fields back is an
        // action (an import, a numbering run again), not a state of them.
        if (e.kind == Kind::Tick) {
          back(e);
          const QList<QVariant> again = onDisk(e.fields);
          for (qsizetype i = 0; i < again.size() && i < e.before.size(); ++i)
            if (!same(again[i], e.before[i])) {
              e.skip = QStringLiteral("an action, no state: a second click leaves %1 at %2, not %3 (each click runs its step again)")
                           .arg(said(e.fields[i]), said(again[i]), said(e.before[i]));
              break;
            }
        }
        return;
      }
    }
    // A typed value, or a code chosen: in the file as the widget shows it;
    // what else it wrote is told (and no other field's round is made there).
    if (bound || e.kind == Kind::Lookup)
      for (const Place& p : written(before, folderFiles(folder_)))
        if (!e.fields.contains(p)) e.also << said(p);
    const QList<QVariant> file = onDisk(e.fields);
    const QList<QVariant> want = e.kind == Kind::Lookup ? made.mine : QList<QVariant>(e.fields.size(), t->value);
    const QList<xb::Field> fs = fieldsOf(e);
    bool stored = true;
    for (qsizetype i = 0; i < file.size(); ++i)
      stored = stored && i < fs.size() && same(file[i], plain(fs[i], want.value(i)));
    if (!stored && bound && e.fields.size() == 1 && !same(file.first(), was.first())) {
      e.skip = QStringLiteral("computed: typed %1, the form stored %2").arg(t->keys, said(file.first()));
      return;
    }
    if (!stored && bound && e.fields.size() == 1 && e.kind != Kind::Lookup && w_ && e.widget) {
      // A second value: a field the form stores its own value in, whatever is typed, is computed.
      std::optional<Typing> again;
      const Told second = hands([&] {
        again = typingFor(e);
        if (!again) return;
        pressInto(e);
        keysOf(e, again->keys);
      }, true);
      const QVariant now = onDisk(e.fields.first());
      if (again && fs.size() == 1 && !same(now, plain(fs[0], again->value)) && second.refusals.isEmpty() && second.errors.isEmpty()) {
        e.skip = QStringLiteral("computed: typed %1 and %2, the form stored %3 and %4")
                     .arg(t->keys, again->keys, said(file.first()), said(now));
        return;
      }
    }
    if (!stored && bound && (!told.refusals.isEmpty() || !told.other.isEmpty())) {
      e.skip = QStringLiteral("the form refuses %1: %2").arg(t ? t->keys : QString(), told.all());
      return;
    }
    if (stored && bound && e.fields.size() == 1 && form_) {
      // An entry is kept by the form's recalculation; a field it gives
      // another value (a quantity from the mix) is the form's result.
      settle();
      const QVariant after = onDisk(e.fields.first());
      if (!same(after, file.first())) {
        e.skip = QStringLiteral("computed: typed %1, the form's recalculation made it %2").arg(t->keys, said(after));
        return;
      }
    }
    expectNoTrouble(e, QStringLiteral("fit"), told);
    if (!stored) {
      QStringList held;
      for (qsizetype i = 0; i < file.size(); ++i) held << said(e.fields[i]) + u'=' + said(file[i]);
      fault(e, QStringLiteral("fit"),
            QStringLiteral("entered %1: the file holds %2").arg(t ? t->keys : said(want.value(0)), held.join(QStringLiteral(", "))));
      return;
    }
    expectShown(e, QStringLiteral("fit"));
  }

  // ---- pass 2: the rounds of one widget ----

  void rounds(Entry& e) {
    if (e.fields.isEmpty() || !alive(e)) return;
    if (e.kind == Kind::Box || e.kind == Kind::Cell || e.kind == Kind::Date) unfitting(e);
    if (!alive(e) || !onRow(e, QStringLiteral("document"))) return;
    for (const bool yes : {true, false}) {
      theirsFirst(e, yes);
      if (!alive(e) || !onRow(e, QStringLiteral("document"))) return;
    }
    anotherField(e);
  }

  // Keys that do not fit, then the next keys with no click.
  void unfitting(Entry& e) {
    const auto f = fieldOf(e);
    if (!f) return;
    struct Try {
      QString round, keys;
      bool atKey;  // refused at the key (else when left)
    };
    QList<Try> tries;
    if (e.kind == Kind::Date) {
      tries << Try{QStringLiteral("not a date"), QStringLiteral("20251345"), false};
    } else if (e.number) {
      tries << Try{QStringLiteral("letters"), QStringLiteral("a"), true};
      // Digits one more than the field's width (within a number mask's), so
      // that no places given up make it fit.
      auto* box = qobject_cast<frame::InputBox*>(e.widget.data());
      int width = f->width;
      if (box && !box->mask().isEmpty() && !box->mask().contains(u'X')) width = qMin(width, int(box->mask().size()));
      QString wide;
      for (int i = 0; i <= width; ++i) wide += QChar(u'1' + i % 9);
      tries << Try{QStringLiteral("too wide"), wide, false};
    }
    for (const Try& t : tries) {
      if (!alive(e)) return;
      Verdict v(this, e, t.round);
      const QList<QVariant> was = onDisk(e.fields);
      bool focusBack = true, activeBack = true;
      QString focusWas;
      std::optional<Typing> next;
      const qsizetype from = answers_.seen.size();
      const Told told = hands([&] {
        pressInto(e);
        keysOf(e, t.keys, false);
        // Refused at the key, or else when the widget is left.
        bool atKey = false;
        for (qsizetype i = from; i < answers_.seen.size(); ++i) atKey = atKey || refusal(answers_.seen[i].text);
        if (!atKey || !t.atKey) {
          const qsizetype seen = answers_.seen.size();
          if (e.kind == Kind::Cell) press(Qt::Key_Return);
          // A refusal that came up at the Return takes the next key itself.
          if (e.kind != Kind::Cell || answers_.seen.size() == seen) press(Qt::Key_Tab);
        }
        QWidget* focus = QApplication::focusWidget();
        focusBack = focus && (focus == e.widget || (e.view && (focus == e.view || e.view->isAncestorOf(focus))));
        activeBack = QApplication::activeWindow() == e.widget->window();
        focusWas = focus ? focus->objectName() + u' ' + QString::fromLatin1(focus->metaObject()->className()) : QStringLiteral("none");
      }, true);
      expectNoTrouble(e, t.round, told);
      if (!alive(e)) return;
      if (told.refusals.isEmpty()) {
        fault(e, t.round, QStringLiteral("%1 not refused%2; the file holds %3")
                              .arg(t.keys, told.other.isEmpty() ? QStringLiteral(" (no word)") : QStringLiteral(" (told: %1)").arg(told.all()),
                                   said(onDisk(e.fields).value(0))));
        continue;
      }
      const QList<QVariant> held = onDisk(e.fields);
      if (!same(held.value(0), was.value(0)))
        fault(e, t.round, QStringLiteral("%1 refused, but %2 became %3").arg(t.keys, said(was.value(0)), said(held.value(0))));
      if (!focusBack) fault(e, t.round, QStringLiteral("after the refusal the focus is on %1, not the widget").arg(focusWas));
      else if (!activeBack) fault(e, t.round, QStringLiteral("after the refusal the widget's window is not active"));
      // The next keys, with no click: the refused widget takes them.
      const Told after = hands([&] {
        next = typingFor(e);
        if (!next) return;
        if (e.kind == Kind::Cell && !e.view->indexWidget(e.view->model()->index(e.row, e.column)) &&
            !qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
          // The refused cell stands current: the keys open it again.
          typeKeys(next->keys);
          press(Qt::Key_Return);
          press(Qt::Key_Tab);
          return;
        }
        if (e.kind == Kind::Cell) {
          press(Qt::Key_A, Qt::ControlModifier);
          typeKeys(next->keys);
          press(Qt::Key_Return);
          press(Qt::Key_Tab);
          return;
        }
        keysOf(e, next->keys);
      }, true);
      expectNoTrouble(e, t.round, after);
      if (!next) continue;
      // The next value is one the box's own rule refuses as well.
      if (!after.refusals.isEmpty()) {
        v.ok = t.round + QStringLiteral(" ok (the next value %1 refused too: %2)").arg(next->keys, after.refusals.first().simplified().left(60));
        continue;
      }
      const QVariant got = onDisk(e.fields.first());
      if (!same(got, storedFor(e.widget, *f, next->value)))
        fault(e, t.round, QStringLiteral("after the refusal typed %1 (no click) and left: the file holds %2").arg(next->keys, said(got)));
    }
  }

  // The other stores in the widget's fields first; this one enters; `yes`
  // or 아니오 to the question.
  void theirsFirst(Entry& e, bool yes) {
    const QString round = yes ? QStringLiteral("yes") : QStringLiteral("no");
    Verdict v(this, e, round);
    const QList<xb::Field> fs = fieldsOf(e);
    if (fs.size() != e.fields.size()) return;
    // The values of the other: unlike what the file holds and what this one enters.
    QList<QVariant> theirs;
    const QList<QVariant> now = onDisk(e.fields);
    if (e.kind == Kind::Lookup) {
      // A code of the list with its name, as the other's own choice.
      const QList<Coded> all = codes(e);
      for (const Coded& c : all)
        if (!same(c.code, now.value(0))) {
          theirs = {c.code, c.name};
          break;
        }
    } else if (e.typed) {
      // What the other types is what this one could have typed.
      if (const auto t = typingFor(e, true))
        for (qsizetype i = 0; i < fs.size(); ++i) theirs << theirsFor(e.widget, fs[i], t->value, now.value(i));
    } else {
      back(e);
      // A list that showed no item cannot be put back to none: its choice
      // would be the item it shows, no entry.
      if (e.kind == Kind::Choice && atAfter(e)) {
        v.ok = round + QStringLiteral(" not tried (the list showed no item and cannot be put back to none)");
        return;
      }
      const QList<QVariant> base = onDisk(e.fields);
      // A list of one field: the other chooses a third item. A text field
      // takes the item as its own list gives it (the first series the list
      // has, one with mixes); a number field whose items stand for 1, 2, 3
      // (the item chosen for its place) takes the item's place.
      const bool text = fs.size() == 1 && fs[0].type == xb::FieldType::Character;
      const bool place = fs.size() == 1 && numeric(fs[0].type) && e.toIndex >= 0 && e.after.size() == 1 &&
                         same(e.after[0].toDouble(), double(e.toIndex + 1));
      if (e.kind == Kind::Choice && (text || place))
        if (auto* c = qobject_cast<QComboBox*>(e.widget.data()))
          for (int i = 0; i < c->count() && theirs.isEmpty(); ++i) {
            if (i == e.fromIndex || i == e.toIndex) continue;
            const QVariant t = plain(fs[0], text ? QVariant(c->itemText(i).trimmed()) : QVariant(double(i + 1)));
            if (!same(t, plain(fs[0], base.value(0))) && !same(t, plain(fs[0], e.after.value(0)))) theirs << t;
          }
      for (qsizetype i = theirs.size(); i < fs.size(); ++i)
        theirs << otherValue(fs[i], base.value(i), e.after.value(i), 3 * e.used + int(i) + (yes ? 0 : 11));
    }
    for (const QVariant& t : theirs)
      if (!t.isValid()) {
        v.ok = round + QStringLiteral(" not tried (the other has no third value)");
        return;
      }
    if (theirs.size() != e.fields.size()) return;
    if (!otherWrites(e.fields, theirs)) {
      fault(e, round, QStringLiteral("the other could not lock the row (this workstation holds it)"));
      return;
    }
    Made made;
    const Told told = hands([&] {
      made = enter(e);
    }, yes);
    if (!made.ok) {
      v.ok = round + QStringLiteral(" not tried (no value left)");
      return;
    }
    if (e.kind == Kind::Lookup && !theirs.isEmpty() && same(made.mine.value(0), theirs.value(0))) return;
    // A value the box's own rule refuses (a code outside its list): refused
    // with a word and nothing asked, the other's values kept.
    if (e.typed && e.kind != Kind::Lookup && !told.refusals.isEmpty() && told.questions == 0) {
      expectNoTrouble(e, round, told);
      const QList<QVariant> file = onDisk(e.fields);
      for (qsizetype i = 0; i < file.size() && i < fs.size(); ++i)
        if (!same(file[i], plain(fs[i], theirs.value(i)))) {
          fault(e, round, QStringLiteral("refused %1, yet %2 holds %3, not the other's %4")
                              .arg(said(made.mine.value(i)), said(e.fields[i]), said(file[i]), said(plain(fs[i], theirs.value(i)))));
          return;
        }
      v.ok = round + QStringLiteral(" refused (%1), the other's kept").arg(told.refusals.first().simplified().left(60));
      return;
    }
    expectNoTrouble(e, round, told, true);
    // A widget that showed the other's values before the keys has nothing to ask.
    bool showedTheirs = !made.shownAtKeys.isEmpty();
    for (qsizetype i = 0; i < made.shownAtKeys.size() && i < theirs.size(); ++i)
      showedTheirs = showedTheirs && made.shownAtKeys[i].isValid() && same(made.shownAtKeys[i], plain(fs[i], theirs[i]));
    const int want = showedTheirs ? 0 : 1;
    if (told.questions != want) {
      fault(e, round, QStringLiteral("%1 questions, not %2%3").arg(told.questions).arg(want)
                          .arg(told.asked.isEmpty() ? QString() : QStringLiteral(": ") + told.asked.join(QStringLiteral(" / ")).simplified().left(160)));
    }
    const QList<QVariant> file = onDisk(e.fields);
    const bool mineWins = yes || showedTheirs;
    QStringList wrong;
    for (qsizetype i = 0; i < file.size(); ++i) {
      const QVariant w = storedFor(e.widget, fs[i], mineWins ? made.mine.value(i) : theirs.value(i));
      if (!same(file[i], w)) wrong << QStringLiteral("%1 holds %2, not %3").arg(said(e.fields[i]), said(file[i]), said(w));
    }
    if (!wrong.isEmpty()) {
      QStringList ours, others;
      for (qsizetype i = 0; i < fs.size(); ++i) {
        ours << said(made.mine.value(i));
        others << said(theirs.value(i));
      }
      fault(e, round, QStringLiteral("%1 (mine %2, the other's %3)").arg(wrong.join(QStringLiteral("; ")), ours.join(u'/'), others.join(u'/')));
      return;
    }
    expectShown(e, round);
  }

  // The other stores in another field of the row; this one enters its own:
  // the other's field is kept, and the widget showing it shows it.
  void anotherField(Entry& e) {
    Verdict v(this, e, QStringLiteral("other field"));
    const Place& mine = e.fields.first();
    Entry* other = nullptr;
    for (const auto& o : entries_) {
      if (o.get() == &e || !o->skip.isEmpty() || o->fields.isEmpty() || !o->typed) continue;
      const Place& p = o->fields.first();
      if (p.file != mine.file || p.recno != mine.recno || e.fields.contains(p)) continue;
      // The fields of an entry computed over this one's: none of its own.
      if (e.also.contains(said(p))) continue;
      const auto f = fieldAt(p);
      if (!f || f->type == xb::FieldType::Logical) continue;
      other = o.get();
      // A bound box first: the screen shows the field.
      if (o->kind == Kind::Box || o->kind == Kind::Date) break;
    }
    if (!other) {
      v.ok = QStringLiteral("other field not tried (no other entry on the row)");
      return;
    }
    const Place g = other->fields.first();
    v.ok = QStringLiteral("other field ok (%1)").arg(said(g));
    const auto gf = fieldAt(g);
    // What the other stores there is what could be typed into its widget.
    QVariant theirs;
    if (other->kind != Kind::Lookup)
      if (const auto t = typingFor(*other, true)) theirs = plain(*gf, t->value);
    if (!theirs.isValid()) theirs = otherValue(*gf, onDisk(g), QVariant(), 7 * e.used + 3);
    if (!theirs.isValid() || !otherWrites({g}, {theirs})) return;
    Made made;
    const Told told = hands([&] {
      made = enter(e);
    }, false);
    if (!made.ok) return;
    expectNoTrouble(e, QStringLiteral("other field"), told);
    // A value the box's own rule refuses: the entry's fields unchanged.
    const bool refused = e.typed && e.kind != Kind::Lookup && !told.refusals.isEmpty();
    const QVariant got = onDisk(g);
    if (!same(got, plain(*gf, theirs))) {
      fault(e, QStringLiteral("other field"), QStringLiteral("the other stored %1 in %2; after the entry the file holds %3")
                                                  .arg(said(theirs), said(g), said(got)));
      return;
    }
    // The entry's own fields are this one's.
    const QList<QVariant> file = onDisk(e.fields);
    const QList<xb::Field> fs = fieldsOf(e);
    if (refused) v.ok = QStringLiteral("other field ok (%1; the value refused: %2)").arg(said(g), told.refusals.first().simplified().left(50));
    for (qsizetype i = 0; i < file.size() && i < fs.size() && !refused; ++i)
      if (!same(file[i], plain(fs[i], made.mine.value(i)))) {
        fault(e, QStringLiteral("other field"), QStringLiteral("%1 holds %2, not the entered %3 (the other changed %4)")
                                                    .arg(said(e.fields[i]), said(file[i]), said(made.mine.value(i)), said(g)));
        return;
      }
    // The widget that shows the other's field shows the file (a refusal
    // read nothing: the screen is as it was).
    if (!refused && other->widget && other->widget != QApplication::focusWidget()) {
      const QList<QVariant> shown = shownBy(*other, {*gf});
      if (!shown.isEmpty() && shown.first().isValid() && !same(shown.first(), plain(*gf, theirs))) {
        fault(e, QStringLiteral("other field"), QStringLiteral("%1 shows %2 where the file holds %3 in %4")
                                                    .arg(other->name, said(shown.first()), said(theirs), said(g)));
        return;
      }
    }
    if (!refused) v.ok = QStringLiteral("other field ok (%1)").arg(said(g));
  }

  QPointer<QWidget> w_;
  QPointer<frame::BaseForm> form_;
  QString screen_;
  Answering& answers_;
  Totals& totals_;
  QString formFile_, folder_;
  int formRow_ = 0;
  int faults_ = 0;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::map<const Entry*, QStringList> results_;
  std::map<QString, int> names_;
  QSet<QString> faulty_;  // the rounds of the widget in hand that found a fault
};

// The code lists the lookups choose from: three entries each.
void fillCodeLists(const QString& data) {
  struct List {
    const char* table;
    QList<QStringList> rows;
  };
  const QList<List> lists{
      {"GORAE", {{"0001", "가나건설", "가나현장"}, {"0002", "다라산업", "다라현장"}, {"0003", "마바상사", "마바현장"}}},
      {"MAN", {{"0001", "김시험"}, {"0002", "이확인"}, {"0003", "박채취"}}},
      {"JONG", {{"0001", "굵은골재 25mm"}, {"0002", "잔골재"}, {"0003", "굵은골재 20mm"}}},
      {"SANJI", {{"0001", "가평"}, {"0002", "여주"}, {"0003", "남한강"}}},
  };
  // Mixes of the first series under the codes the sweep types into a mix's code box.
  {
    auto md = xb::DbfTable::open(schema::tablePath(data, schema::table(QStringLiteral("MDESIGN"))), xb::OpenMode::Shared);
    for (const char* series : {"1", "2", "3"})
      for (int n = 0; n < 14; ++n) {
        xb::Row row = md->blankRow();
        auto set = [&](const char* field, const QVariant& v) {
          const int i = md->fieldIndex(QString::fromLatin1(field));
          if (i >= 0) row.values[i] = xb::fitValue(md->fields()[i], v);
        };
        set("MSX", QString::fromLatin1(series));
        set("CODE", numberText(Room{3, 0}, n).toDouble());
        set("GMAX", QStringLiteral("25"));
        set("HCGD", 24.0);
        set("SLMP", 150.0);
        set("TYPE", QStringLiteral("25-24-150"));
        md->append(row);
      }
  }
  // The design base rows of the series that have mixes, made where a series
  // is set up (the design base screen only edits a series' row; it opens on
  // the series an earlier screen chose).
  {
    auto mdat = xb::DbfTable::open(schema::tablePath(data, schema::table(QStringLiteral("MDAT"))), xb::OpenMode::Shared);
    for (const char* series : {"1", "2", "3"}) app::testing::appendRow(*mdat, {{"MSX", QString::fromLatin1(series)}});
  }
  for (const List& l : lists) {
    auto t = xb::DbfTable::open(schema::tablePath(data, schema::table(QString::fromLatin1(l.table))), xb::OpenMode::Shared);
    for (const QStringList& r : l.rows) {
      xb::Row row = t->blankRow();
      for (qsizetype i = 0; i < r.size(); ++i) row.values[i] = xb::fitValue(t->fields()[i], r[i]);
      t->append(row);
    }
  }
}

// Not in the suite's run yet: its table of open faults is not settled on
// this tree. Run it with --gtest_also_run_disabled_tests
// --gtest_filter=EntrySweep.* (offscreen, or under xcb_session.sh).
TEST(EntrySweep, EveryWidgetThatTakesAValueIsOneEntryOfTheFrame) {
  QElapsedTimer clock;
  clock.start();
  std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
  app::testing::MenuPlant program;
  fillCodeLists(program.plant.data());
  ScreenSweep::setDataFolder(program.plant.data());
  QMainWindow& main = program.main;
  Totals totals;
  for (const auto& [where, entry] : app::testing::sweptItems(main.menuBar())) {
    SCOPED_TRACE(where.toStdString());
    Answering answering;
    ui::ScriptedAnswers answers([&answering](const ui::Message& m) { return answering(m); });
    auto worth = [](QWidget* w) {
      for (QWidget* c : w->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractButton*>(c) ||
            qobject_cast<QAbstractItemView*>(c) || qobject_cast<QPlainTextEdit*>(c))
          if (!qobject_cast<QPushButton*>(c)) return true;
      return false;
    };
    app::testing::sweepEntry(entry, &main, worth, [&](QWidget* w) {
      // A window named by the item is the item's screen; another (the windows
      // an item leaves open come in no fixed order) by its title as well.
      const QString title = w->windowTitle().simplified();
      const QString screen = title == entry->text().simplified() ? where : where + QStringLiteral(" / ") + title;
      // What the sweep itself raised (a file it cannot read) is told, and the menu goes on.
      try {
        ScreenSweep(w, screen, answering, totals).run();
      } catch (const std::exception& ex) {
        totals.faults << Fault{screen, QStringLiteral("(the sweep)"), QStringLiteral("error"), QString::fromUtf8(ex.what()), {}};
      }
    });
  }
  // Each row's (widget, round) that failed, and each row's rounds that failed.
  QSet<QString> failed;
  auto key = [](const Known* k, const QString& widget, const QString& round) {
    return QString::number(quintptr(k)) + u'|' + widget + u'|' + round;
  };
  for (const Fault& f : totals.faults) {
    if (const Known* k = knownRow(f)) {
      failed << key(k, f.widget, f.round) << key(k, QStringLiteral("*"), f.round);
      continue;
    }
    ADD_FAILURE() << (f.screen + QStringLiteral(" | ") + f.widget + QStringLiteral(" | ") + f.round + QStringLiteral(": ") + f.what).toStdString();
  }
  // A known fault no longer found is mended: its row goes, or loses the widget.
  const QString onlyWidget = qEnvironmentVariable("KVQC_ENTRY_WIDGET");
  int stillKnown = 0;
  for (const Known& k : kKnown()) {
    if (!totals.screens.contains(QString::fromUtf8(k.screen))) continue;
    for (const QString& w : parts(k.widgets)) {
      if (!onlyWidget.isEmpty() && (w == QStringLiteral("*") || !w.contains(onlyWidget))) continue;
      for (const QString& r : parts(k.rounds)) {
        if (failed.contains(key(&k, w, r)))
          ++stillKnown;
        else
          ADD_FAILURE() << "no longer fails, to be taken out of kKnown: " << k.screen << " | " << w.toStdString() << " | "
                        << r.toStdString() << " (" << k.why << ")";
      }
    }
  }
  // KVQC_ENTRY_KNOWN=<file>: the rows of kKnown for this run's faults, written there.
  if (const QString path = qEnvironmentVariable("KVQC_ENTRY_KNOWN"); !path.isEmpty()) {
    QFile out(path);
    if (out.open(QIODevice::WriteOnly)) out.write(knownRows(totals.faults).toUtf8());
  }
  std::printf("entry sweep: %d screens, %d widgets found, %d tried, %d skipped, %d rounds, %lld faults (%d known) in %.1f s\n",
              int(totals.screens.size()), totals.found, totals.tried, totals.skipped, totals.rounds,
              qlonglong(totals.faults.size()), stillKnown, clock.elapsed() / 1000.0);
  for (const QString& c : totals.counts) std::printf("  %s\n", qPrintable(c));
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY") && !qEnvironmentVariableIsSet("KVQC_ENTRY_WIDGET")) {
    EXPECT_GT(int(totals.screens.size()), 50);
    EXPECT_GT(totals.tried, 500);
  }
  program.finish();
}

// ---- the faults still open ----

const std::vector<Known>& kKnown() {
  static const std::vector<Known> rows{};
  return rows;
}

}  // namespace
