#include "frame/sharedwrite.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QPointer>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextEdit>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/recordlist.h"
#include "platform/ui/messages.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/naming.h"
#include "shell/overflow.h"
#include "platform/xbase/store.h"
#include "shell/runtime.h"

namespace frame {

Shown shownOf(const xb::WorkArea* wa, int pos) {
  if (!wa || !pos || wa->eof()) return {};
  return {wa->recno(), wa->get(pos)};
}

void showOtherBoxes(QWidget& box) {
  QWidget* form = box.window();
  if (!form) return;
  for (InputBox* b : form->findChildren<InputBox*>())
    if (b != &box) b->refresh();
  for (DateBox* b : form->findChildren<DateBox*>())
    if (b != &box && !b->isAncestorOf(&box)) b->refresh();
}

namespace {

// The other boxes of the form and its list show the row as read now; the box
// being left shows it too once the answer is known.
void showRowAgain(QWidget& box) {
  showOtherBoxes(box);
  if (auto* f = qobject_cast<BaseForm*>(box.window()); f && f->recordList()) f->recordList()->reload();
}

QString labelText(const QLabel* l) {
  QString t = l->text();
  t.remove(QLatin1Char('&'));
  return t.simplified();
}

}  // namespace

namespace {

bool onLine(const QRect& a, const QRect& b) { return a.top() <= b.center().y() && a.bottom() >= b.center().y(); }

}  // namespace

namespace {

QString plainCaption(const QWidget& box) {
  const QVariant given = box.property("caption");
  if (given.isValid() && !given.toString().trimmed().isEmpty()) return given.toString().simplified();
  QWidget* parent = box.parentWidget();
  if (!parent) return {};
  const QLabel* own = nullptr;
  if (auto* named = parent->findChild<QLabel*>(box.objectName() + QStringLiteral("_caption"), Qt::FindDirectChildrenOnly))
    if (!labelText(named).isEmpty()) own = named;
  for (QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (!own && l->buddy() == &box && !labelText(l).isEmpty()) own = l;
  const QRect r = box.geometry();
  QList<const QLabel*> captions;
  for (QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    // A form's outputs are named; captions, framed table cells among them, are not.
    const bool output = !l->objectName().isEmpty() && !l->objectName().endsWith(QStringLiteral("_caption")) &&
                        !l->property("kvqcCaption").toBool();
    if (l->isVisibleTo(parent) && !labelText(l).isEmpty() && (!output || l == own)) captions << l;
  }
  QList<const QWidget*> boxes;
  for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w != &box && !qobject_cast<QLabel*>(w) && w->isVisibleTo(parent) && onLine(w->geometry(), r)) boxes << w;
  // The nearest caption on the box's line left of `x`, with the gap to it.
  auto leftOf = [&](int x, int& gap) -> const QLabel* {
    const QLabel* found = nullptr;
    gap = 1 << 30;
    for (const QLabel* l : captions) {
      const QRect g = l->geometry();
      if (g.right() <= x + 2 && onLine(g, r) && x - g.right() < gap) gap = x - g.right(), found = l;
    }
    return found;
  };
  auto boxBetween = [&](int from, int to) {
    for (const QWidget* w : boxes)
      if (w->geometry().left() >= from - 2 && w->geometry().right() <= to + 2) return true;
    return false;
  };
  int leftGap = 0;
  const QLabel* left = own ? own : leftOf(r.left(), leftGap);
  // A caption far before the box is its row's only where boxes of the row stand between.
  if (!own && left && leftGap > 200 && !boxBetween(left->geometry().right(), r.left())) left = nullptr;
  // Boxes side by side after one caption, with no other caption between,
  // are the cells of its row.
  bool rowOfBoxes = false;
  if (left && !own) {
    const QRect lg = left->geometry();
    for (const QWidget* w : boxes) {
      const QRect g = w->geometry();
      if (g.left() < lg.right() || g.intersects(r)) continue;
      int gap = 0;
      const QLabel* before = leftOf(qMax(g.left(), r.left()), gap);
      if (before == left) rowOfBoxes = true;
    }
  }
  const QLabel* above = nullptr;
  int aboveGap = 1 << 30;
  for (const QLabel* l : captions) {
    const QRect g = l->geometry();
    if (g.bottom() <= r.top() + 2 && g.left() <= r.center().x() && g.right() >= r.center().x() && r.top() - g.bottom() < aboveGap)
      aboveGap = r.top() - g.bottom(), above = l;
  }
  // A table's heading may stand far above its lower rows.
  if (above && aboveGap > (rowOfBoxes ? 1000 : 200)) above = nullptr;
  auto saysWhat = [](const QString& t) { return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); }); };
  // A heading above `l` that says what a number or a sign under it is; a
  // box's own caption heads no column.
  auto heading = [&](const QLabel* h) {
    return saysWhat(labelText(h)) && !h->objectName().endsWith(QStringLiteral("_caption"));
  };
  auto wordAbove = [&](const QLabel* l) -> const QLabel* {
    const QRect lr = l->geometry();
    const QLabel* found = nullptr;
    int gap = 1 << 30;
    for (const QLabel* h : captions) {
      const QRect g = h->geometry();
      if (g.bottom() <= lr.top() + 2 && g.left() <= lr.center().x() && g.right() >= lr.center().x() &&
          lr.top() - g.bottom() < gap && lr.top() - g.bottom() <= 200 && heading(h))
        gap = lr.top() - g.bottom(), found = h;
    }
    if (found) return found;
    // A title over a line of numbered headings: the nearest just above it.
    int off = 1 << 30;
    for (const QLabel* h : captions) {
      const QRect g = h->geometry();
      if (g.bottom() <= lr.top() + 2 && lr.top() - g.bottom() <= 30 && !onLine(g, lr) && heading(h) &&
          qAbs(g.center().x() - lr.center().x()) < off)
        off = qAbs(g.center().x() - lr.center().x()), found = h;
    }
    return found;
  };
  if (!left) {
    // A box of a control on one line (a lookup, a picker) goes by what names the control.
    if (!above) return !parent->isWindow() && parent->height() <= 3 * qMax(1, r.height()) ? boxCaption(*parent) : QString();
    const QString heading = labelText(above);
    if (saysWhat(heading)) return heading;
    const QLabel* over = wordAbove(above);
    return over ? labelText(over) + QLatin1Char(' ') + heading : heading;
  }
  const QString name = labelText(left);
  if (!saysWhat(name)) {
    // A sign or a number alone ("±", "15") says what it is with a caption
    // before it on the line (the nearest for the box's own, the row's first
    // for one of a series), else as a row with its column's heading.
    const QLabel* nearest = nullptr;
    const QLabel* first = nullptr;
    for (const QLabel* l : captions) {
      const QRect g = l->geometry();
      if (g.right() > left->geometry().left() + 2 || !onLine(g, r) || !saysWhat(labelText(l))) continue;
      if (!nearest || g.right() > nearest->geometry().right()) nearest = l;
      if (!first || g.left() < first->geometry().left()) first = l;
    }
    if (own && nearest) return labelText(nearest) + QLatin1Char(' ') + name;
    if (first) return labelText(first) + QLatin1Char(' ') + name;
    if (above && labelText(above) != name) return name + QLatin1Char(' ') + labelText(above);
    if (const QLabel* over = wordAbove(left)) return labelText(over) + QLatin1Char(' ') + name;
    return name;
  }
  if (rowOfBoxes && above && labelText(above) != name) return name + QLatin1Char(' ') + labelText(above);
  return name;
}

bool entryBox(const QWidget* w) { return qobject_cast<const InputBox*>(w) || qobject_cast<const DateBox*>(w); }

}  // namespace

QString boxCaption(const QWidget& box) {
  const QString name = plainCaption(box);
  QWidget* parent = box.parentWidget();
  if (name.isEmpty() || !parent || box.property("caption").isValid() || !entryBox(&box)) return name;
  // Boxes of one line that nothing on the form tells apart (a row of cells
  // under no headings) are told by their place in the line.
  const QRect r = box.geometry();
  int place = 1, alike = 0;
  for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w == &box || !entryBox(w) || !w->isVisibleTo(parent) || !onLine(w->geometry(), r)) continue;
    if (w->property("caption").isValid() || plainCaption(*w) != name) continue;
    ++alike;
    if (w->geometry().left() < r.left()) ++place;
  }
  return alike ? placedCaption(name, place) : name;
}

QString placedCaption(const QString& name, int place) { return QStringLiteral("%1 (%2번째)").arg(name).arg(place); }

QString cellCaption(const QAbstractItemView& view, const QModelIndex& at) {
  const QAbstractItemModel* m = at.model();
  if (!m) return {};
  const QString column = m->headerData(at.column(), Qt::Horizontal, Qt::DisplayRole).toString().simplified();
  QString row;
  auto* table = qobject_cast<const QTableView*>(&view);
  if (table && !table->verticalHeader()->isHidden()) {
    row = m->headerData(at.row(), Qt::Vertical, Qt::DisplayRole).toString().simplified();
    // A row's heading that only counts the rows names nothing.
    if (row == QString::number(at.row() + 1)) row.clear();
  }
  if (row.isEmpty() && at.column() != 0) {
    int first = 0;
    while (table && first < at.column() && table->isColumnHidden(first)) ++first;
    if (first < at.column()) {
      row = m->index(at.row(), first).data(Qt::DisplayRole).toString().simplified();
      // A bare number says which row only with its column's heading.
      static const QRegularExpression number(QStringLiteral("^[0-9.]+$"));
      const QString heading = m->headerData(first, Qt::Horizontal, Qt::DisplayRole).toString().simplified();
      if (number.match(row).hasMatch() && !heading.isEmpty()) row = heading + QLatin1Char(' ') + row;
    }
  }
  if (row.isEmpty()) return column;
  if (column.isEmpty()) return row;
  return row + QLatin1Char(' ') + column;
}

namespace {

const QAbstractItemView* viewOf(const QObject* at) {
  for (const QObject* o = at; o; o = o->parent()) {
    if (auto* v = qobject_cast<const QAbstractItemView*>(o)) return v;
    if (auto* w = qobject_cast<const QWidget*>(o); w && w->isWindow()) break;
  }
  return nullptr;
}

WritingBox::Writing writing;

// The box of the open form that shows field `pos` of `wa`.
QWidget* boxShowing(const xb::WorkArea* wa, int pos) {
  auto bound = [&](QWidget* w) {
    Binding b;
    if (auto* i = qobject_cast<InputBox*>(w)) b = i->binding();
    else if (auto* d = qobject_cast<DateBox*>(w)) b = d->binding();
    else return false;
    if (!b.bound() || b.area() != wa) return false;
    return wa->fieldPos(b.field) == pos;
  };
  if (writing.box && writing.name.isEmpty() && bound(writing.box)) return writing.box;
  QWidget* top = QApplication::activeModalWidget();
  QList<QWidget*> roots;
  if (top) roots << top;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != top && w->isVisible()) roots << w;
  for (QWidget* root : roots) {
    for (auto* b : root->findChildren<InputBox*>())
      if (bound(b)) return b;
    for (auto* b : root->findChildren<DateBox*>())
      if (bound(b)) return b;
  }
  return nullptr;
}

bool namedWriting(const xb::WorkArea* wa, int pos) {
  // Position 0: an entry of several fields, every one of them named so.
  return !writing.name.isEmpty() && writing.area == wa && (writing.pos == pos || writing.pos == 0);
}

}  // namespace

QString nameAt(const QObject* at) {
  if (const QAbstractItemView* v = viewOf(at)) {
    const QModelIndex i = v->currentIndex();
    return i.isValid() ? cellCaption(*v, i) : QString();
  }
  auto* w = qobject_cast<const QWidget*>(at);
  return w && !w->isWindow() ? boxCaption(*w) : QString();
}

QString choiceCaption(const QWidget& at) {
  auto* button = qobject_cast<const QAbstractButton*>(&at);
  auto own = [](QString t) { return t.remove(QLatin1Char('&')).simplified(); };
  if (qobject_cast<const QRadioButton*>(&at)) {
    // An option goes by its group.
    QWidget* group = at.parentWidget();
    if (auto* g = qobject_cast<const QGroupBox*>(group); g && !own(g->title()).isEmpty()) return own(g->title());
    if (group && !group->isWindow())
      if (const QString c = boxCaption(*group); !c.isEmpty()) return c;
  } else if (button && !own(button->text()).isEmpty()) {
    return own(button->text());
  }
  if (!qobject_cast<const QComboBox*>(&at) && !button) return {};
  return at.isWindow() ? QString() : boxCaption(at);
}

QString fieldCaption(const xb::WorkArea* wa, int pos) {
  if (namedWriting(wa, pos)) return writing.name.simplified();
  // A box of the shell's own dialogs, left for the next one.
  if (auto* w = qobject_cast<QWidget*>(shell::writingAt()); w && !w->isWindow())
    if (const QString c = boxCaption(*w); !c.isEmpty()) return c;
  // The cell of a list over the area that is being typed into.
  if (const QAbstractItemView* v = viewOf(QApplication::focusWidget())) {
    auto* t = qobject_cast<const xb::TableModel*>(v->model());
    const QModelIndex i = v->currentIndex();
    if (t && t->area() == wa && i.isValid() && t->fieldAt(i.column()).name.compare(wa->field(pos).name, Qt::CaseInsensitive) == 0)
      return cellCaption(*v, i);
  }
  if (QWidget* box = boxShowing(wa, pos)) return boxCaption(*box);
  // No box shows the field: a choice the person is making at a drop-down,
  // an option or a tick box writes it, and is named as the screen shows it.
  QWidget* at = QApplication::focusWidget();
  if (writing.box && !writing.box->isWindow()) at = writing.box;
  return at ? choiceCaption(*at) : QString();
}

namespace {

// The session's runtime where there is one (a grid of a tool has none: its
// commit's report then goes unsaid).
shell::Runtime* runtimeOrNull() {
  try {
    return &shell::rt();
  } catch (const std::logic_error&) {
    return nullptr;
  }
}

CellEntry enterCellWith(shell::Runtime* rt, QWidget* owner, QAbstractItemView& view, const QModelIndex& at, int area,
                        xb::WorkArea& wa, int pos, const QVariant& typed, const QVariant& shown) {
  if (wa.onDisk(pos).deleted) {
    shell::tellDeletedDocument(owner);
    return CellEntry::Gone;
  }
  const QString name = cellCaption(view, at);
  try {
    WritingBox writing(&view, &wa, pos, name);
    const xb::Value fitted = xb::fitValue(wa.field(pos), typed);
    const int recno = wa.recno();
    const xb::CommitResult r = wa.enter(pos, typed, shown);
    if (rt) shell::reportCommit(*rt, area, r);
    if (wa.eof() || wa.recno() != recno) return CellEntry::Gone;
    // Not written (a lock held elsewhere, the disk): told, and the value
    // stays in the row for the next write; it is not in the file.
    if (!r.lockFailed.isEmpty() || !r.failed.isEmpty() || r.lockRefused) return CellEntry::Refused;
    return xb::compareValues(wa.get(pos), fitted) != 0 ? CellEntry::KeptTheirs : CellEntry::Stored;
  } catch (const xb::FieldOverflow& e) {
    shell::tellOverflow(e, name);
    return CellEntry::Refused;
  } catch (const xb::DeletedRow&) {
    shell::tellDeletedDocument(owner);
    return CellEntry::Gone;
  }
}

// The view's index of a cell of its source model.
QModelIndex viewIndexOf(const QAbstractItemView& view, const QModelIndex& source) {
  QList<const QAbstractProxyModel*> chain;
  for (auto* m = view.model(); auto* p = qobject_cast<const QAbstractProxyModel*>(m); m = p->sourceModel())
    chain.prepend(p);
  QModelIndex at = source;
  for (const QAbstractProxyModel* p : chain) at = p->mapFromSource(at);
  return at;
}

}  // namespace

CellEntry enterCell(shell::Runtime& rt, QWidget* owner, QAbstractItemView& view, const QModelIndex& at, int area,
                    xb::WorkArea& wa, int pos, const QVariant& typed, const QVariant& shown) {
  return enterCellWith(&rt, owner, view, at, area, wa, pos, typed, shown);
}

void enterCells(QAbstractItemView& view) {
  QAbstractItemModel* m = view.model();
  while (auto* p = qobject_cast<QAbstractProxyModel*>(m)) m = p->sourceModel();
  auto* table = qobject_cast<xb::TableModel*>(m);
  if (!table) return;
  QPointer<QAbstractItemView> grid(&view);
  auto entering = std::make_shared<bool>(false);
  table->setCellEntry([grid, table, entering](const QModelIndex& at, const xb::Value& typed, const xb::Value& shown) {
    // A question's own loop takes the focus from the editor: its second
    // commit of the same typing is no entry.
    if (!grid || *entering) return false;
    *entering = true;
    struct Done {
      bool& b;
      ~Done() { b = false; }
    } done{*entering};
    xb::WorkArea& wa = *table->area();
    const int pos = wa.fieldPos(table->fieldAt(at.column()).name);
    if (!pos) return false;
    const CellEntry e =
        enterCellWith(runtimeOrNull(), grid->window(), *grid, viewIndexOf(*grid, at), wa.number(), wa, pos, typed, shown);
    if (e == CellEntry::Refused && grid) takeFocusBack(*grid);
    return e == CellEntry::Stored;
  });
}

CellEntry enterValues(QWidget& widget, xb::WorkArea& wa, const QString& name, const QList<EntryValue>& values,
                      const QString& typed) {
  if (wa.eof() || values.isEmpty()) return CellEntry::Gone;
  auto showFile = [&](CellEntry e) {
    if (auto* f = qobject_cast<BaseForm*>(widget.window())) {
      f->refreshForm();
      if (f->recordList()) f->recordList()->reload();
    } else {
      showRowAgain(widget);
    }
    return e;
  };
  QList<xb::WorkArea::EntryField> fields;
  for (const EntryValue& v : values) {
    const int pos = wa.fieldPos(v.field);
    if (!pos) continue;
    fields.push_back({pos, v.value, v.shown});
  }
  if (fields.isEmpty()) return CellEntry::Stored;
  if (wa.onDisk(fields.front().pos).deleted) {
    leaveDeletedDocument(widget, wa);
    return CellEntry::Gone;
  }
  const int recno = wa.recno();
  try {
    // A widget the screen shows without a caption is named by nothing: the
    // question then says "이 난" by itself.
    WritingBox writing(&widget, &wa, typed.isEmpty() ? 0 : wa.fieldPos(typed),
                       name.isEmpty() ? QStringLiteral(" ") : name);
    const xb::CommitResult r = wa.enter(fields);
    if (!r.ok || !r.merged.isEmpty()) {
      shell::Runtime* run = nullptr;
      try {
        run = &shell::rt();
      } catch (const std::logic_error&) {
      }
      if (run) shell::reportCommit(*run, wa.number(), r);
    }
  } catch (const xb::FieldOverflow& e) {
    shell::tellOverflow(e, name);
    return showFile(CellEntry::Refused);
  } catch (const xb::DeletedRow&) {
    leaveDeletedDocument(widget, wa);
    return CellEntry::Gone;
  }
  if (wa.eof() || wa.recno() != recno || wa.deleted()) return showFile(CellEntry::Gone);
  for (const xb::WorkArea::EntryField& f : fields)
    if (xb::compareValues(wa.get(f.pos), xb::fitValue(wa.field(f.pos), f.value)) != 0)
      return showFile(CellEntry::KeptTheirs);
  return showFile(CellEntry::Stored);
}

namespace {

// What the form shows of field `pos` of `wa`: the box bound to it, as the
// person reads it (the row may have been read again since it was drawn);
// the row's value where no box shows the field.
QVariant shownOnForm(const QWidget& form, xb::WorkArea& wa, int pos) {
  const xb::Field& f = wa.field(pos);
  for (InputBox* b : form.findChildren<InputBox*>()) {
    const Binding& at = b->binding();
    if (!at.bound() || at.area() != &wa || wa.fieldPos(at.field) != pos || b->pendingEdit()) continue;
    switch (f.type) {
      case xb::FieldType::Numeric:
      case xb::FieldType::Float:
      case xb::FieldType::Double:
      case xb::FieldType::Currency:
      case xb::FieldType::Integer: return b->number();
      case xb::FieldType::Character: return b->text();
      default: break;
    }
  }
  return wa.get(pos);
}

}  // namespace

CellEntry enterImport(QWidget& widget, xb::WorkArea& wa, const QList<std::pair<QString, QVariant>>& values) {
  if (wa.eof()) return CellEntry::Gone;
  QList<EntryValue> entry;
  QList<int> positions;
  for (const auto& [field, value] : values)
    if (const int pos = wa.fieldPos(field)) {
      entry.push_back({field, value, shownOnForm(*widget.window(), wa, pos)});
      positions << pos;
    }
  QString name;
  for (int i = 0; i < entry.size() && name.isEmpty(); ++i) {
    const xb::DiskField d = wa.onDisk(positions[i]);
    if (d.deleted) break;
    const xb::Field& f = wa.field(positions[i]);
    const xb::Value was = xb::fitValue(f, entry[i].shown), now = xb::fitValue(f, entry[i].value);
    if (!d.ownValue && xb::compareValues(d.value, was) != 0 && xb::compareValues(d.value, now) != 0)
      name = fieldCaption(&wa, positions[i]);
  }
  if (name.isEmpty()) name = boxCaption(widget);
  if (name.isEmpty())
    if (auto* b = qobject_cast<QAbstractButton*>(&widget)) name = b->text();
  return enterValues(widget, wa, name, entry);
}

void showChoice(QComboBox& list, int row, const QVariant& stored, const QString& text) {
  const QSignalBlocker quiet(&list);
  const int at = row >= 0 && row < list.count() ? row : -1;
  // A value the list has no item for is shown all the same, never the last
  // pick. (An empty placeholder puts the list on its first item: set first.)
  list.setPlaceholderText(at < 0 ? text : QString());
  list.setCurrentIndex(at);
  list.setProperty("kvqcShown", stored);
}

QVariant shownChoice(const QComboBox& list) { return list.property("kvqcShown"); }

void bindChoice(BaseForm& form, QComboBox& list, const QString& field, std::function<QVariant(int)> valueOf,
                std::function<void()> after, int blankRow) {
  auto show = [&form, &list, field, valueOf, blankRow] {
    xb::WorkArea* wa = form.tableOrNull();
    const int pos = wa && !wa->eof() ? wa->fieldPos(field) : 0;
    if (!pos) return showChoice(list, -1, QVariant());
    const xb::Value stored = wa->get(pos);
    int at = -1;
    for (int i = 0; i < list.count() && at < 0; ++i)
      if (xb::compareValues(xb::fitValue(wa->field(pos), valueOf(i)), stored) == 0) at = i;
    if (at < 0 && xb::compareValues(stored, xb::fitValue(wa->field(pos), QVariant())) == 0) at = blankRow;
    showChoice(list, at, stored, shell::fieldValueText(wa->field(pos), stored));
  };
  QObject::connect(&form, &BaseForm::refreshed, &list, show);
  QObject::connect(&list, &QComboBox::activated, &form, [&form, &list, field, valueOf, after](int i) {
    xb::WorkArea* wa = form.tableOrNull();
    if (i < 0 || !wa || wa->eof()) return;
    const CellEntry e = enterValues(list, *wa, boxCaption(list), {{field, valueOf(i), shownChoice(list)}});
    if (e == CellEntry::Gone || e == CellEntry::Refused) return;
    if (after) after();
    form.refreshForm();
  });
  show();
}

QString clashQuestionText(const xb::FieldClash& c) {
  return shell::changedElsewhereText(fieldCaption(c.area, c.pos), shell::fieldValueText(c.area->field(c.pos), c.theirs));
}

namespace {

xb::Resolve askClash(const xb::FieldClash& c) {
  QWidget* box = namedWriting(c.area, c.pos) ? writing.box : boxShowing(c.area, c.pos);
  const bool yes = ui::yesNo(clashQuestionText(c), QStringLiteral("저장 확인"), ui::Icon::Warning, false);
  if (box) showRowAgain(*box);
  return yes ? xb::Resolve::Mine : xb::Resolve::Theirs;
}

int clashQuestions = 0;
shell::Naming shellNaming;

}  // namespace

ClashQuestion::ClashQuestion() {
  if (clashQuestions++ == 0) {
    xb::setClashHandler(askClash);
    shellNaming = shell::setNaming({[](QObject* at) { return nameAt(at); },
                                    [](const xb::WorkArea* wa, int pos) { return fieldCaption(wa, pos); }});
  }
}

ClashQuestion::~ClashQuestion() {
  if (--clashQuestions == 0) {
    xb::setClashHandler(nullptr);
    shell::setNaming(std::move(shellNaming));
  }
}

WritingBox::WritingBox(QWidget* box) : previous_(writing) { writing = {box, nullptr, 0, {}}; }
WritingBox::WritingBox(QWidget* at, const xb::WorkArea* area, int pos, const QString& name) : previous_(writing) {
  writing = {at, area, pos, name};
}
WritingBox::~WritingBox() { writing = previous_; }

void runFormStep(QWidget& box, const std::function<void()>& step) {
  const bool outer = !xb::StepWrites::active();
  // A second run on the row read again tells what the first told once.
  std::optional<ui::TellOnce> once;
  if (outer) once.emplace();
  bool stale = false;
  {
    xb::StepWrites scope;
    step();
    stale = scope.stale();
  }
  if (!outer) return;
  auto* f = qobject_cast<BaseForm*>(box.window());
  xb::WorkArea* wa = f ? f->tableOrNull() : nullptr;
  if (!wa || wa->eof()) return;
  // A step whose writes all came out as this workstation showed them writes
  // nothing, also where the file holds another's value there (an entry just
  // brought it in): the results are then computed again all the same.
  if (!stale && !wa->othersCameIn()) return;
  // Once, on the row as the file holds it: a second stale write is left
  // to the next step. The boxes show it first, so that a result a box
  // writes is judged against the file's value, not what the box showed.
  wa->rebase();
  showOtherBoxes(*f);
  once->again();
  {
    xb::StepWrites again;
    f->화면계산표시();
  }
  f->refreshForm();
}

void leaveDeletedDocument(QWidget& box, xb::WorkArea& wa) {
  // This workstation's unsaved edits of the row go with it, so that the
  // row reads as deleted and the form can step off it.
  if (wa.buffering() != xb::Buffering::None) wa.tableRevert(false);
  shell::tellDeletedDocument(box.window());
  auto* f = qobject_cast<BaseForm*>(box.window());
  wa.revalidate();
  const bool moved = standOnLiveDocument(wa);
  if (f && f->recordList()) {
    // The list steps onto a live document (or none) and recalculates it.
    f->recordList()->reload();
    if (moved && f->tableOrNull() == &wa) f->recordList()->rowStep();
  } else if (moved && f) {
    f->refreshForm();
  }
  // The keys typed next are an entry of the document shown now, in its
  // first box (on an empty form that box refuses them with a word).
  if (f) f->focusFirstBox();
}

namespace {

// A document of several rows is shown from its first row.
void toDocumentStart(xb::WorkArea& wa) {
  const int pos = wa.fieldPos(QStringLiteral("docuno"));
  if (!pos || wa.eof()) return;
  const xb::Value doc = wa.get(pos);
  if (doc.toString().trimmed().isEmpty()) return;
  int first = wa.recno();
  for (;;) {
    wa.skip(-1);
    if (wa.eof() || wa.recno() == first || xb::compareValues(wa.get(pos), doc) != 0) break;
    first = wa.recno();
    if (wa.bof()) break;
  }
  wa.go(first);
}

}  // namespace

bool standOnLiveDocument(xb::WorkArea& wa) {
  if (wa.eof() || !wa.deleted()) return false;
  // The neighbours as the file holds them now: rows another workstation
  // appended or deleted since this screen last looked (its header and the
  // rows it names).
  wa.revalidate();
  if (wa.eof()) return true;
  if (!wa.deleted()) {
    toDocumentStart(wa);
    return true;
  }
  const int here = wa.recno();
  wa.skip(1);
  if (!wa.eof() && !wa.deleted()) {
    toDocumentStart(wa);
    return true;
  }
  wa.go(here);
  wa.skip(-1);
  if (!wa.eof() && !wa.deleted() && wa.recno() != here) {
    toDocumentStart(wa);
    return true;
  }
  // Anywhere else a live row stands, the last one; past the end when none.
  wa.goBottom();
  if (!wa.eof() && !wa.deleted()) {
    toDocumentStart(wa);
    return true;
  }
  if (!wa.eof()) wa.skip(1);
  return true;
}

RowSnapshot snapshotRow(xb::WorkArea& wa) {
  RowSnapshot s;
  if (wa.eof()) return s;
  s.area = &wa;
  s.recno = wa.recno();
  const QList<int> edited = wa.modifiedRows();
  s.buffered = s.recno < 0 || edited.contains(s.recno);
  const xb::Row row = wa.currentRow();
  s.values = row.values;
  s.deleted = row.deleted;
  return s;
}

void restoreRow(const RowSnapshot& s) {
  if (!s.area || !s.recno) return;
  xb::WorkArea& wa = *s.area;
  if (wa.eof() || wa.recno() != s.recno) return;
  const bool buffered = wa.buffering() != xb::Buffering::None;
  if (!s.buffered && !s.entered && buffered) {
    wa.tableRevert(false);
    return;
  }
  xb::Row row;
  row.values = s.values;
  row.deleted = s.deleted;
  if (wa.eof() || wa.recno() != s.recno) return;
  // Taking back the box's own entry: the fields it wrote go back to what
  // they held, the others are the file's.
  xb::EntryWrites undoing;
  if (wa.currentRow().values != row.values) wa.replaceRow(row);
  if (s.entered && buffered) wa.commitRow();
}

}  // namespace frame
