// Every screen of the menu, with a document shown: what each box and each
// grid cell a user can type into is called in the messages it can bring
// (the question where another workstation changed its field, the commit's
// question that lists such fields, a number refused as too wide) is what
// the user reads for it on that screen: a caption or a heading there, or a
// row's and a column's together; never a field's name, never a name two
// fields share, never a sign alone.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <cstdio>
#include <map>
#include <type_traits>

#include "app/test_menu.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/sharedwrite.h"
#include "platform/ui/messages.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/overflow.h"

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
};

bool uncaptioned(const QString& where, const QString& what) {
  for (const auto& u : kUncaptioned)
    if (where == QString::fromUtf8(u.screen) && what == QStringLiteral("box ") + QString::fromUtf8(u.box)) return true;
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
  void name(const QString& what, const QString& message, const QString& name, const QStringList& fields) {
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
    if (readOnScreen(QString(name).remove(place), texts_)) return;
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

void sweepWindow(QWidget* w, const QString& where, Findings& out) {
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
}

TEST(CaptionSweep, EveryBoxAndCellIsNamedInItsMessagesAsTheScreenShowsIt) {
  app::testing::MenuPlant program;
  QMainWindow& main = program.main;
  Findings all;
  int screens = 0;
  for (const auto& [where, entry] : app::testing::sweptItems(main.menuBar())) {
    SCOPED_TRACE(where.toStdString());
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers(app::testing::notingAnswers(seen));
    Findings found;
    auto worth = [](QWidget* w) {
      return !w->findChildren<frame::InputBox*>().isEmpty() || !w->findChildren<frame::DateBox*>().isEmpty() ||
             !w->findChildren<QAbstractItemView*>().isEmpty();
    };
    screens += app::testing::sweepEntry(entry, &main, worth, [&](QWidget* w) { sweepWindow(w, where, found); }, true);
    for (const QString& fault : found.faults) ADD_FAILURE() << fault.toStdString();
    all.named += found.named;
  }
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) {
    EXPECT_GT(screens, 50);
  }
  std::printf("swept %d screens: %d names judged\n", screens, all.named);
  program.finish();
}

}  // namespace
