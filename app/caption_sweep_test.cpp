// Every screen of the menu, with a document shown: what each box and each
// grid cell a user can type into is called in the messages it can bring
// (the question where another workstation changed its field, the commit's
// question that lists such fields, a number refused as too wide) is what
// the user reads for it on that screen: a caption or a heading there, or a
// row's and a column's together; never a field's name, never a name two
// fields share, never a sign alone.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <algorithm>
#include <map>
#include <optional>
#include <type_traits>

#include "app/test_menu.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/sharedwrite.h"
#include "phonebook/book.h"
#include "phonebook/forms.h"
#include "phonebook/sound.h"
#include "platform/ui/messages.h"
#include "platform/xbase/model.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/overflow.h"
#include "shell/printdialog.h"
#include "shell/runtime.h"

namespace {

QString shownText(QString t) {
  t.remove(QLatin1Char('&'));
  return t.simplified();
}

// What the screen shows as captions and headings.
QSet<QString> shownTexts(QWidget* w) {
  QSet<QString> out;
  for (QLabel* l : w->findChildren<QLabel*>())
    if (l->isVisibleTo(w)) out << shownText(l->text());
  for (QGroupBox* g : w->findChildren<QGroupBox*>())
    if (g->isVisibleTo(w)) out << shownText(g->title());
  for (QAbstractItemView* v : w->findChildren<QAbstractItemView*>()) {
    const QAbstractItemModel* m = v->model();
    if (!m || !v->isVisibleTo(w)) continue;
    for (int c = 0; c < m->columnCount(); ++c)
      out << shownText(m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    for (int r = 0; r < m->rowCount() && r < 50; ++r) {
      out << shownText(m->headerData(r, Qt::Vertical, Qt::DisplayRole).toString());
      out << shownText(m->index(r, 0).data(Qt::DisplayRole).toString());
    }
  }
  out.remove(QString());
  return out;
}

// One text the screen shows, or two of them (a row's and a column's).
bool readOnScreen(const QString& name, const QSet<QString>& texts) {
  if (texts.contains(name)) return true;
  for (qsizetype at = name.indexOf(u' '); at > 0; at = name.indexOf(u' ', at + 1)) {
    const QString row = name.left(at), column = name.mid(at + 1);
    if ((texts.contains(row) || readOnScreen(row, texts)) && texts.contains(column)) return true;
  }
  return false;
}

bool hasWord(const QString& s) {
  for (QChar c : s)
    if (c.isLetter()) return true;
  return false;
}

// Boxes their screen shows without a caption, as the screen is given: their
// messages say "이 난".
const struct {
  const char* screen;
  const char* box;
} kUncaptioned[] = {
    // The sampling-place lookup of the sand moisture check.
    {"생산관리 > 표면수 검사", "채취장소"},
    {"생산관리 > 표면수 검사", "채취장소번호"},
    // The phone book's postal-code box, beside its address.
    {"전화번호부 / 전체자료", "zipcode"},
};

bool uncaptioned(const QString& where, const QString& what) {
  for (const auto& u : kUncaptioned)
    if (where == QString::fromUtf8(u.screen) && (what == QStringLiteral("box ") + QString::fromUtf8(u.box) ||
                                                 what == QStringLiteral("lookup ") + QString::fromUtf8(u.box)))
      return true;
  return false;
}

struct Findings {
  QStringList faults;
  int named = 0;
};

class Judge {
 public:
  Judge(QWidget* w, const QString& where, Findings& out) : w_(w), where_(where), out_(out), texts_(shownTexts(w)) {}

  // `message`: which message named it; `fields`: the names it must not be.
  // `own`: what the widget itself shows (a tick box's or a button's text).
  void name(const QString& what, const QString& message, const QString& name, const QStringList& fields,
            const QStringList& own = {}) {
    ++out_.named;
    // KVQC_NAMES_LIST=1: every name, while the names are looked over.
    if (qEnvironmentVariableIsSet("KVQC_NAMES_LIST"))
      std::printf("%s | %s | %s | %s\n", qPrintable(where_), qPrintable(what), qPrintable(message), qPrintable(name));
    auto fault = [&](const QString& why) {
      out_.faults << QStringLiteral("%1: %2, %3 names it \"%4\": %5").arg(where_, what, message, name, why);
    };
    if (name.isEmpty()) {
      if (!uncaptioned(where_, what)) fault(QStringLiteral("no name"));
      return;
    }
    if (!hasWord(name)) return fault(QStringLiteral("no word in it"));
    // Boxes of one line that nothing else tells apart go by their place in it.
    static const QRegularExpression place(QStringLiteral(" \\([0-9]+번째\\)$"));
    const QString bare = QString(name).remove(place);
    if (own.contains(bare) || readOnScreen(bare, texts_)) return;
    for (const QString& f : fields)
      if (name.compare(f, Qt::CaseInsensitive) == 0) return fault(QStringLiteral("a field's name"));
    fault(QStringLiteral("not read on the screen"));
  }

  // Two fields may not go by one name, but for the boxes of one picker,
  // which go by its caption.
  void claims(const QString& name, const xb::WorkArea* wa, const QString& field, const QString& what, QWidget* box) {
    if (name.isEmpty()) return;
    Claim& c = names_[name];
    const QString key = QStringLiteral("%1/%2").arg(quintptr(wa)).arg(field.toUpper());
    QWidget* picker = box->parentWidget();
    if (!qobject_cast<frame::MixPicker*>(picker) && !qobject_cast<frame::HeaderLookup*>(picker)) picker = nullptr;
    if (c.key.isEmpty()) {
      c = {key, what, picker};
    } else if (c.key != key && !(picker && picker == c.picker)) {
      out_.faults << QStringLiteral("%1: %2 and %3 are both named \"%4\"").arg(where_, c.by, what, name);
    }
  }

 private:
  QWidget* w_;
  QString where_;
  Findings& out_;
  QSet<QString> texts_;
  struct Claim {
    QString key, by;
    QWidget* picker = nullptr;
  };
  std::map<QString, Claim> names_;
};

QStringList fieldNames(const xb::WorkArea* wa) {
  QStringList out;
  if (!wa) return out;
  for (int i = 1; i <= wa->fieldCount(); ++i) out << wa->field(i).name;
  return out;
}

QString quoted(const QString& text, const QString& after) {
  static const QRegularExpression clash(QStringLiteral("'([^']*)' 난의 값을"));
  static const QRegularExpression listed(QStringLiteral("다른 작업자의 값: '([^']*)'"));
  const auto m = (after.isEmpty() ? clash : listed).match(text);
  return m.hasMatch() ? m.captured(1) : QString();
}

// KVQC_NAMES_DUMP=<member>: where that box stands among the captions of its
// parent, while a name is looked into.
void dump(QWidget* b) {
  if (qEnvironmentVariable("KVQC_NAMES_DUMP") != b->objectName()) return;
  QWidget* parent = b->parentWidget();
  std::printf("box %s at %d,%d %dx%d in %s\n", qPrintable(b->objectName()), b->x(), b->y(), b->width(), b->height(),
              qPrintable(parent->objectName()));
  for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!w->isVisibleTo(parent) || qAbs(w->geometry().center().y() - b->geometry().center().y()) > 200) continue;
    auto* l = qobject_cast<QLabel*>(w);
    std::printf("  %s %s \"%s\" at %d,%d %dx%d\n", w->metaObject()->className(), qPrintable(w->objectName()),
                l ? qPrintable(l->text()) : "", w->x(), w->y(), w->width(), w->height());
  }
}

template <class Box>
void judgeBox(Box* b, Judge& judge, const QStringList& formFields) {
  dump(b);
  const QString what = QStringLiteral("box %1").arg(b->objectName());
  QStringList fields = formFields;
  fields << b->objectName();
  const frame::Binding& bind = b->binding();
  xb::WorkArea* wa = bind.bound() ? bind.area() : nullptr;
  const int pos = wa ? wa->fieldPos(bind.field) : 0;
  fields += fieldNames(wa);
  // A number too wide for its field, refused. A text box over no field
  // refuses nothing of its own.
  bool refuses = wa != nullptr;
  if constexpr (std::is_same_v<Box, frame::InputBox>) refuses = refuses || b->numberBox();
  else refuses = true;
  if (refuses) judge.name(what, QStringLiteral("the refusal"), shell::overflowCaption(b), fields);
  if (!wa || !pos || wa->eof()) return;
  const xb::Value v = wa->get(pos);
  xb::FieldClash c{wa, wa->recno(), pos, v, v, v};
  QString asked;
  {
    frame::WritingBox writing(b);
    asked = quoted(frame::clashQuestionText(c), {});
  }
  judge.name(what, QStringLiteral("the question"), asked, fields);
  judge.claims(asked, wa, bind.field, what, b);
  xb::CommitResult r;
  r.ok = false;
  r.conflicts = {wa->recno()};
  r.clashes = {{wa->recno(), wa->field(pos).name, v}};
  judge.name(what, QStringLiteral("the commit's question"), quoted(shell::commitConflictText(*wa, r), QStringLiteral("list")),
             fields);
}

void judgeGrids(QWidget* w, Judge& judge, const QStringList& formFields) {
  for (QAbstractItemView* view : w->findChildren<QAbstractItemView*>()) {
    QAbstractItemModel* m = view->model();
    if (!view->isVisibleTo(w) || !view->isEnabled() || !m || m->rowCount() == 0) continue;
    if (view->editTriggers() == QAbstractItemView::NoEditTriggers) continue;
    auto* table = qobject_cast<QTableView*>(view);
    for (int c = 0; c < m->columnCount(); ++c) {
      const QModelIndex i = m->index(0, c);
      if (!(m->flags(i) & Qt::ItemIsEditable) || (table && table->isColumnHidden(c))) continue;
      QStringList fields = formFields;
      if (auto* t = qobject_cast<const xb::TableModel*>(m)) fields << t->fieldAt(c).name;
      view->setCurrentIndex(i);
      const QString what = QStringLiteral("grid %1 column %2").arg(view->objectName()).arg(c + 1);
      const QString name = shell::overflowCaption(view);
      judge.name(what, QStringLiteral("the refusal"), name, fields);
      const QString heading = shownText(m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
      if (!heading.isEmpty() && !name.endsWith(heading))
        judge.name(what, QStringLiteral("the refusal (without its column)"), QString(), fields);
    }
  }
}


// The widgets that are not boxes: a lookup, an option group, a tick box, a
// drop-down. Each is used once to learn the fields its entry writes; another
// workstation then stores a third value in each of them, and the widget is
// used again, back to what it showed: its question must name it.
struct RowSeen {
  xb::WorkArea* area;
  QString path;
  int recno;
  QList<QVariant> values;
};

// The rows of `session`, the run's own unless a window keeps its files in a
// session of its own (the phone book).
xb::Session* walked = nullptr;

QList<RowSeen> rowsSeen() {
  QList<RowSeen> out;
  xb::Session& s = walked ? *walked : shell::rt().session();
  for (int n : s.usedAreas()) {
    xb::WorkArea* wa = s.area(n);
    if (!wa || wa->eof() || wa->recno() <= 0) continue;
    const QString path = wa->store().name();
    if (!path.endsWith(QStringLiteral(".dbf"), Qt::CaseInsensitive)) continue;
    out.push_back({wa, path, wa->recno(), wa->currentRow().values});
  }
  return out;
}

struct Written {
  QString path;
  int recno;
  QList<QPair<QString, xb::Value>> theirs;
};

// A value of field `f` other than `a` and `b`; none for a logical field.
std::optional<xb::Value> third(const xb::Field& f, const xb::Value& a, const xb::Value& b) {
  QList<xb::Value> tries;
  switch (f.type) {
    case xb::FieldType::Character: tries = {QStringLiteral("9"), QStringLiteral("8"), QStringLiteral("7")}; break;
    case xb::FieldType::Numeric:
    case xb::FieldType::Float:
    case xb::FieldType::Double:
    case xb::FieldType::Currency:
    case xb::FieldType::Integer: tries = {7.0, 8.0, 9.0}; break;
    case xb::FieldType::Date: tries = {QDate(2001, 2, 3), QDate(2001, 2, 4)}; break;
    default: return std::nullopt;
  }
  for (const xb::Value& t : tries) {
    const xb::Value v = xb::fitValue(f, t);
    if (xb::compareValues(v, xb::fitValue(f, a)) != 0 && xb::compareValues(v, xb::fitValue(f, b)) != 0) return v;
  }
  return std::nullopt;
}

// What the use changed of the rows the session stood on (the same row of
// the same area), with a third value for each field.
QList<Written> changed(const QList<RowSeen>& before) {
  QList<Written> out;
  for (const RowSeen& b : before) {
    xb::WorkArea* wa = b.area;
    bool live = false;
    xb::Session& s = walked ? *walked : shell::rt().session();
    for (int n : s.usedAreas()) live = live || s.area(n) == wa;
    // A list that opens another file in the area (a series chosen) wrote nothing.
    if (!live || wa->eof() || wa->recno() != b.recno || wa->store().name() != b.path) continue;
    const QList<QVariant> now = wa->currentRow().values;
    Written w{b.path, b.recno, {}};
    for (int i = 0; i < now.size() && i < b.values.size(); ++i) {
      if (xb::compareValues(now[i], b.values[i]) == 0) continue;
      const xb::Field& f = wa->field(i + 1);
      if (auto v = third(f, now[i], b.values[i])) w.theirs.push_back({f.name, *v});
    }
    if (!w.theirs.isEmpty()) out << w;
  }
  return out;
}

bool storeElsewhere(const QList<Written>& writes) {
  try {
    for (const Written& w : writes) {
      xb::Session other;
      xb::WorkArea& o = other.use(w.path, QStringLiteral("other"), 1);
      o.go(w.recno);
      o.replaceFields(w.theirs);
      other.closeAll();
    }
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

struct Use {
  QString what;
  QStringList own;  // what the widget itself shows for it
  std::function<void()> there, back;
  QStringList items = {};  // a drop-down's choices: what they all say names it
};

void settle() {
  QCoreApplication::sendPostedEvents();
  QApplication::processEvents();
}

void judgeUse(QWidget* w, const Use& use, Judge& judge, const QList<ui::Message>& seen, const QStringList& formFields,
              const QString& where) {
  QPointer<QWidget> p(w);
  const QList<RowSeen> before = rowsSeen();
  use.there();
  settle();
  if (!p) return;
  const QList<Written> writes = changed(before);
  if (qEnvironmentVariableIsSet("KVQC_NAMES_USES"))
    std::printf("%s | %s | %d rows written\n", qPrintable(where), qPrintable(use.what), int(writes.size()));
  if (writes.isEmpty() || !storeElsewhere(writes)) return;
  const qsizetype from = seen.size();
  use.back();
  settle();
  QStringList fields = formFields;
  for (const Written& wr : writes)
    for (const auto& [f, v] : wr.theirs) fields << f;
  bool asked = false;
  for (qsizetype i = from; i < seen.size(); ++i) {
    if (!seen[i].text.contains(QStringLiteral("난의 값을"))) continue;
    asked = true;
    const QString name = quoted(seen[i].text, {});
    QStringList own = use.own;
    if (!use.items.isEmpty() && !name.isEmpty() &&
        std::all_of(use.items.begin(), use.items.end(), [&](const QString& t) { return t.contains(name); }))
      own << name;
    judge.name(use.what, QStringLiteral("the question"), name, fields, own);
  }
  // A use that writes only one way (an import a tick starts) asks nothing
  // on its way back.
  if (!asked && qEnvironmentVariableIsSet("KVQC_NAMES_USES"))
    std::printf("%s | %s | no question on the way back\n", qPrintable(where), qPrintable(use.what));
}

QList<Use> usesOf(QWidget* w) {
  QList<Use> uses;
  auto shown = [w](QWidget* x) { return x->isVisibleTo(w) && x->isEnabled(); };
  for (frame::HeaderLookup* l : w->findChildren<frame::HeaderLookup*>()) {
    if (!shown(l) || !shown(l->codeBox())) continue;
    const QStringList codes = l->listedCodes();
    const QString now = l->codeBox()->currentText().trimmed();
    // From the code shown to another and back; on a document without one,
    // from one listed code to another.
    QStringList others;
    for (const QString& c : codes)
      if (!c.trimmed().isEmpty() && c.trimmed() != now) others << c.trimmed();
    if (others.isEmpty() || (now.isEmpty() && others.size() < 2)) continue;
    const QString there = others.last(), back = now.isEmpty() ? others.first() : now;
    QPointer<frame::HeaderLookup> at(l);
    uses.push_back({QStringLiteral("lookup %1").arg(l->objectName()), {},
                    [at, there] { if (at) at->accept(there); }, [at, back] { if (at) at->accept(back); }});
  }
  // Option groups: by their button group, else by their parent.
  std::map<QObject*, QList<QRadioButton*>> groups;
  for (QRadioButton* r : w->findChildren<QRadioButton*>())
    if (shown(r)) groups[r->group() ? static_cast<QObject*>(r->group()) : r->parentWidget()].push_back(r);
  for (auto& [key, radios] : groups) {
    if (radios.size() < 2) continue;
    QRadioButton* on = nullptr;
    for (QRadioButton* r : radios)
      if (r->isChecked()) on = r;
    QRadioButton* next = radios[0] == on ? radios[1] : radios[0];
    QRadioButton* last = on ? on : radios.size() > 2 ? radios[2] : nullptr;
    if (!last) continue;
    QStringList own;
    QWidget* parent = radios[0]->parentWidget();
    if (auto* g = qobject_cast<QGroupBox*>(parent)) own << shownText(g->title());
    const QString caption = frame::boxCaption(*parent);
    if (!caption.isEmpty()) own << caption;
    QPointer<QRadioButton> a(next), b(last);
    uses.push_back({QStringLiteral("option group of %1").arg(shownText(next->text())), own,
                    [a] { if (a) a->setFocus(), a->click(); }, [b] { if (b) b->setFocus(), b->click(); }});
  }
  for (QCheckBox* c : w->findChildren<QCheckBox*>()) {
    if (!shown(c)) continue;
    QStringList own{shownText(c->text())};
    QPointer<QCheckBox> at(c);
    uses.push_back({QStringLiteral("tick box %1").arg(own[0]), own, [at] { if (at) at->setFocus(), at->click(); },
                    [at] { if (at) at->setFocus(), at->click(); }});
  }
  for (QComboBox* c : w->findChildren<QComboBox*>()) {
    if (!shown(c) || c->count() < 2 || qobject_cast<frame::HeaderLookup*>(c->parentWidget())) continue;
    bool inGrid = false;
    for (QObject* o = c->parent(); o && o != w; o = o->parent()) inGrid = inGrid || qobject_cast<QAbstractItemView*>(o);
    if (inGrid) continue;
    const int now = qMax(0, c->currentIndex()), other = now == 0 ? 1 : 0;
    QPointer<QComboBox> at(c);
    auto choose = [at](int i) {
      if (!at) return;
      at->setFocus();
      at->setCurrentIndex(i);
      Q_EMIT at->activated(i);
      if (at) Q_EMIT at->textActivated(at->itemText(i));
    };
    QStringList items;
    for (int i = 0; i < c->count(); ++i) items << shownText(c->itemText(i));
    uses.push_back({QStringLiteral("drop-down %1").arg(c->objectName()), {}, [choose, other] { choose(other); },
                    [choose, now] { choose(now); }, items});
  }
  return uses;
}

void sweepWindow(QWidget* w, const QString& where, Findings& out, const QList<ui::Message>& seen) {
  QApplication::setActiveWindow(w);
  QApplication::processEvents();
  // A document shown: the form's boxes stand on a row.
  QStringList formFields;
  if (auto* f = qobject_cast<frame::BaseForm*>(w)) {
    if (auto* bar = f->findChild<frame::ButtonBar*>())
      if (QPushButton* add = bar->button(QStringLiteral("작업")); add && add->isVisibleTo(f) && add->isEnabled()) {
        add->click();
        QApplication::processEvents();
      }
    formFields = fieldNames(f->tableOrNull());
  }
  QPointer<QWidget> p(w);
  if (!p) return;
  Judge judge(w, where, out);
  for (frame::InputBox* b : w->findChildren<frame::InputBox*>())
    if (b->isVisibleTo(w) && b->isEnabled() && !b->isReadOnly()) judgeBox(b, judge, formFields);
  for (frame::DateBox* b : w->findChildren<frame::DateBox*>())
    if (b->isVisibleTo(w) && b->isEnabled() && !b->isReadOnly()) judgeBox(b, judge, formFields);
  judgeGrids(w, judge, formFields);
  for (const Use& use : usesOf(w)) {
    if (!p) return;
    judgeUse(w, use, judge, seen, formFields, where);
  }
}

TEST(CaptionSweep, EveryBoxAndCellIsNamedInItsMessagesAsTheScreenShowsIt) {
  app::testing::MenuPlant program;
  QMainWindow& main = program.main;
  // The master lists with two entries each, so that every lookup has a code
  // to go to and one to come back to.
  for (const auto& [area, field] : {std::pair{2, "goname"}, {3, "name"}, {4, "name"}, {5, "name"}}) {
    xb::WorkArea* wa = program.plant.rt->session().area(area);
    ASSERT_NE(wa, nullptr) << area;
    for (const char* name : {"가나다", "라마바"}) {
      wa->appendBlank();
      wa->replace("code", QString::number(wa->reccount()).rightJustified(4, QLatin1Char('0')));
      wa->replace(field, QString::fromUtf8(name));
    }
    ASSERT_TRUE(wa->tableUpdate(false).ok);
  }
  Findings all;
  int screens = 0;
  for (const auto& [where, entry] : app::testing::sweptItems(main.menuBar())) {
    SCOPED_TRACE(where.toStdString());
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers(app::testing::notingAnswers(seen));
    Findings found;
    auto worth = [](QWidget* w) {
      return !w->findChildren<frame::InputBox*>().isEmpty() || !w->findChildren<frame::DateBox*>().isEmpty() ||
             !w->findChildren<QAbstractItemView*>().isEmpty() || !w->findChildren<QRadioButton*>().isEmpty() ||
             !w->findChildren<QCheckBox*>().isEmpty() ||
             !w->findChildren<QComboBox*>().isEmpty();
    };
    screens += app::testing::sweepEntry(entry, &main, worth, [&](QWidget* w) { sweepWindow(w, where, found, seen); }, true);
    for (const QString& fault : found.faults) ADD_FAILURE() << fault.toStdString();
    all.named += found.named;
  }
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) {
    EXPECT_GT(screens, 50);
  }
  std::printf("swept %d screens: %d names judged\n", screens, all.named);
  program.finish();
}

// Words of the system's own messages that are also a field's name but read
// to the user as what they are: the batch volume's unit, m³.
const struct {
  const char* screen;
  const char* word;
} kOwnWords[] = {
    {"생산관리 > 동하중", "m3"},
    {"생산관리 > 재료계량", "m3"},
};

bool ownWord(const QString& where, const QString& word) {
  for (const auto& o : kOwnWords)
    if (where == QString::fromUtf8(o.screen) && word == QString::fromUtf8(o.word)) return true;
  return false;
}

// Every screen's computation run over its document as the print preview runs
// it (the print dialog's 미리보기), with the guards that refuse a document:
// no message it brings names a field or a table of the run's work areas
// instead of what the screen shows.
TEST(CaptionSweep, TheComputationsMessagesNameNoFieldOrTable) {
  app::testing::MenuPlant program;
  QMainWindow& main = program.main;
  xb::Session& session = program.plant.rt->session();
  QStringList faults;
  int screens = 0, messages = 0;
  for (const auto& [where, entry] : app::testing::sweptItems(main.menuBar())) {
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers(app::testing::notingAnswers(seen));
    // The names of the fields and tables the screen works on, taken while it is up.
    QSet<QString> names;
    QSet<QString> shown;
    auto learn = [&] {
      for (int n : session.usedAreas()) {
        const xb::WorkArea* a = session.area(n);
        if (!a) continue;
        for (const xb::Field& f : a->fields()) names << f.name.toUpper();
        names << session.alias(n).toUpper();
      }
    };
    QTimer preview;
    preview.setInterval(20);
    QSet<QWidget*> pressed;
    QObject::connect(&preview, &QTimer::timeout, [&] {
      auto* d = qobject_cast<shell::PrintDialog*>(QApplication::activeModalWidget());
      if (!d || pressed.contains(d)) return;
      pressed.insert(d);
      learn();
      d->Command8->click();
    });
    preview.start();
    screens += app::testing::sweepEntry(
        entry, &main, [](QWidget* w) { return qobject_cast<frame::BaseForm*>(w) != nullptr; },
        [&](QWidget* w) {
          learn();
          shown = shownTexts(w);
          auto* bar = w->findChild<frame::ButtonBar*>();
          if (!bar) return;
          // A new document, as a person starts one, then its print preview.
          for (const char* name : {"작업", "인쇄"}) {
            QPushButton* b = bar->button(QString::fromUtf8(name));
            if (!b || !b->isVisibleTo(w) || !b->isEnabled()) continue;
            b->click();
            QApplication::processEvents();
          }
        },
        false, [&] {
          auto* d = qobject_cast<shell::PrintDialog*>(QApplication::activeModalWidget());
          return d && !pressed.contains(d);
        });
    preview.stop();
    static const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_]+"));
    for (const ui::Message& m : seen) {
      if (m.title == QStringLiteral("에러 발생")) continue;  // the error box names its statement by design
      ++messages;
      // KVQC_NAMES_LIST=1: every message read, while they are looked over.
      if (qEnvironmentVariableIsSet("KVQC_NAMES_LIST"))
        std::printf("%s | %s | %s\n", qPrintable(where), qPrintable(m.title), qPrintable(m.text.simplified()));
      for (auto it = word.globalMatch(m.text); it.hasNext();) {
        const QString token = it.next().captured();
        if (token.size() < 2 || !names.contains(token.toUpper()) || shown.contains(token) || ownWord(where, token))
          continue;
        faults << QStringLiteral("%1: \"%2\" names %3").arg(where, m.text.simplified().left(80), token);
      }
    }
  }
  for (const QString& f : faults) ADD_FAILURE() << f.toStdString();
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) {
    EXPECT_GT(screens, 50);
  }
  std::printf("swept %d screens, %d messages of their computations read\n", screens, messages);
  program.finish();
}

// The phone book keeps its tables in a session of its own and opens from its
// logo window, outside the menu's walk: each of its pages is walked here, its
// speed-dial buttons renamed as a person does (a right click, a name typed,
// Return) and named in their questions as the page shows them.
TEST(CaptionSweep, ThePhoneBooksPagesNameTheirWidgetsAsTheyShowThem) {
  shell::testing::Plant plant;
  QTemporaryDir dir;
  auto book = std::make_shared<phonebook::Book>(dir.path());
  for (const char* name : {"홍길동", "김철수"}) {
    book->book().appendBlank();
    book->book().replace("NAME", QString::fromUtf8(name));
  }
  book->group(1).replace("GR_CODE", QStringLiteral("거래처"));
  book->group(1).replace("NAME1", QStringLiteral("홍길동"));
  ASSERT_TRUE(book->book().tableUpdate(false).ok);
  ASSERT_TRUE(book->group(1).tableUpdate(false).ok);
  const phonebook::SoundPlayer quiet = phonebook::setSoundPlayer([](const QString&) {});
  phonebook::PhonebookWindow w(book);
  w.show();
  walked = &book->session();
  QList<ui::Message> seen;
  ui::ScriptedAnswers answers(app::testing::notingAnswers(seen));
  Findings found;
  int judged = 0;
  for (int page = 0; page < w.pages()->count(); ++page) {
    w.pages()->setCurrentIndex(page);
    QApplication::processEvents();
    const QString where = QStringLiteral("전화번호부 / %1").arg(w.pages()->tabText(page));
    SCOPED_TRACE(where.toStdString());
    QWidget* shown = w.pages()->currentWidget();
    sweepWindow(&w, where, found, seen);
    Judge judge(&w, where, found);
    for (int k = 1; k <= 2; ++k) {
      phonebook::SpeedButton* b = w.speedButton(1, k);
      if (!b || !b->isVisibleTo(&w) || !shown->isAncestorOf(b)) continue;
      QPointer<phonebook::PhonebookWindow> at(&w);
      auto rename = [at, k](const QString& name) {
        if (!at) return;
        at->speedButton(1, k)->rightClicked();
        QLineEdit* t = at->nameEditor(1);
        t->setFocus();
        t->setText(name);
        QTest::keyClick(t, Qt::Key_Return);
      };
      const QString before = b->text().trimmed();
      const QString there = before == QStringLiteral("김철수") ? QStringLiteral("홍길동") : QStringLiteral("김철수");
      const QString back = before.isEmpty() ? QStringLiteral("홍길동") : before;
      if (back == there) continue;
      judgeUse(&w, {QStringLiteral("speed dial %1").arg(k), {}, [rename, there] { rename(there); },
                    [rename, back] { rename(back); }},
               judge, seen, {}, where);
      ++judged;
    }
  }
  walked = nullptr;
  phonebook::setSoundPlayer(quiet);
  for (const QString& fault : found.faults) ADD_FAILURE() << fault.toStdString();
  EXPECT_GT(judged, 0) << "no speed-dial button was walked";
  EXPECT_GT(found.named, judged);
}

}  // namespace
