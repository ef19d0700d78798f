/*
 * Lets the user renumber the current document and find another one, both on the form's own table.
 * The number box notes the document's number in the global ddocuno when it is entered or clicked,
 * and leaving it compares that note with the table to decide whether to write and save. The search
 * collects matching live rows, has one picked in a modal list and moves the table to it. Both
 * normally end by giving the focus to the record list.
 */
#include "frame/docsearch.h"

#include "frame/sharedwrite.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "frame/baseform.h"
#include "frame/numbering.h"
#include "frame/recordlist.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace frame {

namespace {
const char kNumberTip[] = "신규 입력은 입력단추를 눌려야만 가능 합니다!!.";
}

DocNumberField::DocNumberField(BaseForm& form, QWidget* parent, const QString& instance)
    : QWidget(parent), form_(form) {
  setObjectName(instance);
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel(QStringLiteral("서류 번호"), this);
  box_ = new InputBox(this);
  box_->setObjectName(QStringLiteral("서류번호"));
  box_->setMaxLength(10);
  box_->setToolTip(QString::fromUtf8(kNumberTip));
  box_->setBinding(form.bindingOf(QStringLiteral("docuno")));
  box_->setEntryColour(QColor(218, 251, 168));
  lay->addWidget(caption);
  lay->addWidget(box_, 1);
  connect(box_, &InputBox::clicked, this, [this] { click(); });
  connect(box_, &InputBox::left, this, [this] { leave(); });
  connect(box_, &InputBox::entered, this, [this] {
    // Entering by Tab counts like the click: the number as it was.
    form_.rt().g().set("ddocuno", form_.table().get("docuno"));
  });
  form.addMember(box_);
  form.setNumberField(this);
}

// leave() reads this note as the number before the edit, so it has to be taken before the user
// types.
void DocNumberField::click() { form_.rt().g().set("ddocuno", box_->text()); }

void DocNumberField::leave() {
  xb::WorkArea& wa = form_.table();
  const QString typed = box_->text().trimmed();
  const QString before = form_.rt().g().text("ddocuno").trimmed();
  // False when no document bears the noted number any more, which is the case once the box has
  // written a new one over it. An empty note counts as not there.
  const bool stillThere = !before.isEmpty() && documentCount(wa, before) > 0;
  // The box writes its number when it is left; called while the box still
  // holds the typing, the number typed is the new one all the same.
  const bool retyped = !wa.eof() && !typed.isEmpty() && typed != wa.get("docuno").toString().trimmed();
  // Example: noted 2026122601, left with 2026122602 already written by the box. No row has the old
  // number, so the entry is written and saved although typed equals the field. If nothing changed,
  // both tests fail and nothing is saved. At end of file there is no row to write to.
  if ((!stillThere || retyped) && !wa.eof()) {
    // The number typed is the person's entry, over what the box showed.
    if (enterValues(*box_, wa, boxCaption(*box_), {{QStringLiteral("docuno"), typed, wa.get("docuno")}}) ==
        CellEntry::Gone)
      return;
    shell::s_save(form_.rt());
  }
  // Left for another box by a click: that box keeps the focus, so what is
  // typed next goes where the user put the cursor; the list only follows.
  QWidget* to = QApplication::focusWidget();
  // All of these must hold: the box was left by the mouse, and the focus is now in another editing
  // widget of this same form, not in the record list.
  const bool intoBox = box_->leaveReason() == Qt::MouseFocusReason && to && to != box_ && form_.isAncestorOf(to) && to != form_.recordList() &&
                       (qobject_cast<QLineEdit*>(to) || qobject_cast<QAbstractSpinBox*>(to) ||
                        qobject_cast<QComboBox*>(to));
  if (intoBox) {
    if (RecordList* list = form_.recordList()) list->rowStep();
    return;
  }
  form_.focusRecordList();
}

// ---- search ----

DocSearch::DocSearch(BaseForm& form, QWidget* parent, const QString& instance) : QWidget(parent), form_(form) {
  setObjectName(instance);
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(new QLabel(QStringLiteral("찾는 서류번호"), this));
  box_ = new InputBox(this);
  box_->setObjectName(QStringLiteral("서류날짜"));
  lay->addWidget(box_, 1);
  lay->addWidget(new QLabel(QStringLiteral("(예 : 20050418 )"), this));
  box_->installEventFilter(this);
  form.addMember(box_);
  form.setSearch(this);
}

// Returning true keeps Enter from the box itself, so the key only starts the search.
bool DocSearch::eventFilter(QObject* o, QEvent* e) {
  if (o == box_ && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      run();
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

QList<Found> DocSearch::find(const QString& raw) const {
  QList<Found> out;
  const QString want = raw.trimmed();
  if (want.isEmpty()) return out;
  // want is not empty here, so raw has a first character to look at.
  const bool byNumber = raw.at(0).isDigit();
  xb::WorkArea& wa = form_.table();
  // Field positions count from 1 with 0 for a missing field; less one, they are the index
  // valueAt() takes, and -1 marks the missing one.
  const int dpos = wa.fieldPos("docuno") - 1;
  int npos = wa.fieldPos("nap") - 1;
  // The shipping register names its customer saho.
  if (npos < 0) npos = wa.fieldPos("saho") - 1;
  for (int r : wa.liveRecnos()) {
    Found f{wa.valueAt(r, dpos).toString().trimmed(), npos >= 0 ? text::rtrim(wa.valueAt(r, npos).toString()) : QString()};
    // A match anywhere counts: "1122" finds 2026112201.
    if ((byNumber ? f.docuno : f.nap).contains(want)) out << f;
  }
  // Stable, so documents with equal numbers stay in the order they were read.
  std::stable_sort(out.begin(), out.end(), [](const Found& a, const Found& b) { return text::compare(a.docuno, b.docuno) < 0; });
  return out;
}

void DocSearch::run() {
  const QString raw = box_->text();
  if (raw.trimmed().isEmpty()) return;  // nothing to find: the document stays
  // Kept in the member even if nothing is picked, since lastResult() hands it out.
  result_ = find(raw);
  const int row = pickFound(result_, &form_);
  if (row < 0) return;
  const QString chosen = result_[row].docuno;
  box_->setText(chosen);
  xb::WorkArea& wa = form_.table();
  // The result holds trimmed text and the field may not, so both sides are compared as numbers. A
  // ten-digit number is exact in a double.
  const double n = num::val(chosen);
  wa.locate([n](const xb::WorkArea& a) { return num::val(a.get("docuno").toString()) == n; });
  form_.focusRecordList();
}

int pickFound(const QList<Found>& rows, QWidget* parent) {
  QDialog dlg(parent);
  dlg.setObjectName(QStringLiteral("di_finame"));
  dlg.setWindowTitle(QStringLiteral(" >   데이타 조회 < "));
  dlg.setSizeGripEnabled(true);
  auto* lay = new QVBoxLayout(&dlg);
  auto* grid = new QTableWidget(int(rows.size()), 2, &dlg);
  grid->setHorizontalHeaderLabels({QStringLiteral("서류번호"), QStringLiteral("납품처")});
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  const int ch = grid->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  grid->setColumnWidth(0, 20 * ch);
  grid->setColumnWidth(1, 50 * ch);
  // Grid rows follow the list one to one and are never sorted here, so the current row is also the
  // index into rows.
  for (int i = 0; i < rows.size(); ++i) {
    grid->setItem(i, 0, new QTableWidgetItem(rows[i].docuno));
    grid->setItem(i, 1, new QTableWidgetItem(rows[i].nap));
  }
  // A non-empty result has a current row from the start, so closing the window without moving
  // returns 0.
  if (!rows.isEmpty()) grid->setCurrentCell(0, 0);
  QObject::connect(grid, &QTableWidget::cellDoubleClicked, &dlg, &QDialog::accept);
  // Enter on a row picks it, as a double click does.
  QObject::connect(grid, &QAbstractItemView::activated, &dlg, &QDialog::accept);
  lay->addWidget(grid);
  dlg.resize(75 * ch, 400);
  ui::execOver(dlg);
  // The way the window was closed is not consulted; accepting only closes it, and the current row
  // is the answer.
  return rows.isEmpty() ? -1 : grid->currentRow();
}

}  // namespace frame
