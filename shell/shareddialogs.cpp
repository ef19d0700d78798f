/*
 * Builds two modal dialogs that work directly on the session's tables. DeleteDialog counts the
 * documents in a range, asks, deletes them and closes. ApprovalDialog fills its boxes from the
 * area that is current after gul(), and its event filter passes a box to leave() when the focus
 * goes, which writes it at once. There is no pending state to cancel: done() writes the box still
 * in focus and selects area 1 however the dialog is closed.
 */
#include "shell/shareddialogs.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/documents.h"
#include "shell/runtime.h"

namespace shell {

namespace {

QLabel* heading(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  QFont f = l->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 2);
  l->setFont(f);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

DeleteDialog::DeleteDialog(Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  setWindowTitle(QStringLiteral("삭제"));
  setModal(true);
  auto* grid = new QGridLayout;
  몇번부터 = new QComboBox(this);
  몇번까지 = new QComboBox(this);
  for (QComboBox* c : {몇번부터, 몇번까지}) c->setEditable(true);
  grid->addWidget(new QLabel(QStringLiteral("몇번부터"), this), 0, 0);
  grid->addWidget(몇번부터, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("몇번까지"), this), 1, 0);
  grid->addWidget(몇번까지, 1, 1);
  Command2 = new QPushButton(QStringLiteral("삭  제"), this);
  Command3 = new QPushButton(QStringLiteral("종  료"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command2);
  buttons->addWidget(Command3);
  auto* v = new QVBoxLayout(this);
  v->addWidget(heading(QStringLiteral("삭제할 서류번호"), this));
  v->addLayout(grid);
  v->addLayout(buttons);

  fillRangeBoxes(rt_, 몇번부터, 몇번까지);
  connect(Command2, &QPushButton::clicked, this, [this] { deleteRange(); });
  connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
}

void DeleteDialog::deleteRange() {
  // One pair of untrimmed texts goes to both the count and the deletion; trimming is for the
  // question only. An empty range or a No returns without closing, so another range can be tried.
  const QString from = 몇번부터->currentText(), to = 몇번까지->currentText();
  const int n = countDocuments(rt_, from, to);
  if (n == 0) {
    ui::message(QStringLiteral("삭제할 서류가 없습니다."), QStringLiteral("삭제"), ui::Icon::Information);
    return;
  }
  if (!ui::yesNo(QStringLiteral("%1 부터 %2 까지 %3건을 삭제하시겠습니까?").arg(from.trimmed(), to.trimmed()).arg(n),
                 QStringLiteral("삭제 확인"), ui::Icon::Question, false))
    return;
  deleted_ = deleteDocuments(rt_, from, to).rows;
  // The record pointer goes back only if the saved position still exists: with a reccount of 1
  // after the deletion, a position of 3 is skipped. For PYO1 the pointer is not touched here.
  if (rt_.g().text("finame") != "PYO1") {
    xb::WorkArea* wa = rt_.session().area(1);
    const int here = rt_.g().number(QStringLiteral("현레코드위치"));
    if (wa && here >= 1 && here <= wa->reccount()) wa->go(here);
  }
  accept();
}

ApprovalDialog::ApprovalDialog(Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  setWindowTitle(QStringLiteral("결재난및서류번호"));
  setModal(true);
  // gul() has to run first, because the row read below is taken from whatever area is current
  // after it. leave() finds its row by number instead, as area 40.
  gul(rt_);
  xb::WorkArea& seo = rt_.session().current();
  auto* grid = new QGridLayout;
  // The field name travels with the box as a property, which is how leave() knows where to write.
  // Without the event filter an edit would reach the table only if its box still had the focus at
  // closing.
  auto box = [&](const QString& label, const QString& field, int row) {
    auto* e = new QLineEdit(this);
    e->setProperty("field", field);
    e->setText(text::rtrim(seo.get(field).toString()));
    e->installEventFilter(this);
    grid->addWidget(new QLabel(label, this), row, 0);
    grid->addWidget(e, row, 1);
    return e;
  };
  // Box i edits field man<i> and sits at index i - 1 of the list, so man1 is 결재[0] in grid row 0.
  for (int i = 1; i <= 5; ++i) {
    QLineEdit* e = box(QStringLiteral("결재<%1 >").arg(i), QStringLiteral("man%1").arg(i), i - 1);
    e->setObjectName(QStringLiteral("결재%1").arg(i));
    text::setKoreanInput(e);
    결재 << e;
  }
  양식번호 = box(QStringLiteral("양식번호 "), "seono", 5);
  결재칸수 = box(QStringLiteral("결재 칸수"), "no1", 6);
  // Replaces the raw field text with a plain whole number, the same form leave() puts back after a
  // refusal.
  결재칸수->setText(QString::number(seo.get("no1").toInt()));
  Command2 = new QPushButton(QStringLiteral("완 료"), this);
  Command3 = new QPushButton(QStringLiteral("취  소"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command2);
  buttons->addWidget(Command3);
  auto* v = new QVBoxLayout(this);
  v->addWidget(heading(QStringLiteral("결재칸 및 양식번호 수정"), this));
  v->addLayout(grid);
  v->addLayout(buttons);
  // Both close; what was left in a box is already written.
  connect(Command2, &QPushButton::clicked, this, &QDialog::accept);
  connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
}

bool ApprovalDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* e = qobject_cast<QLineEdit*>(watched);
  if (e && event->type() == QEvent::FocusIn) {
    e->selectAll();
    QPalette p = e->palette();
    p.setColor(QPalette::Base, QColor(128, 255, 255));
    e->setPalette(p);
  } else if (e && event->type() == QEvent::FocusOut) {
    // The colour is restored before leave(), which may put up a message box.
    QPalette p = e->palette();
    p.setColor(QPalette::Base, Qt::white);
    e->setPalette(p);
    leave(e);
  }
  return QDialog::eventFilter(watched, event);
}

void ApprovalDialog::leave(QLineEdit* box) {
  xb::WorkArea* seo = rt_.session().area(40);
  // With no area 40, or no row under its pointer, the edit is dropped without a message.
  if (!seo || seo->eof()) return;
  const QString field = box->property("field").toString();
  if (box == 결재칸수) {
    bool ok = false;
    // Blank or non-numeric text fails the conversion and is refused like 0 or 7; the box then
    // shows the stored count again. A good count is written as a number, the other fields as text.
    const int n = box->text().trimmed().toInt(&ok);
    // Five title fields and layouts for one to five boxes: another count is refused.
    if (!ok || n < 1 || n > 5) {
      ui::message(QStringLiteral("결재 칸수는 1에서 5 사이로 입력하세요."), QStringLiteral("결재난및서류번호"),
                  ui::Icon::Warning);
      box->setText(QString::number(seo->get("no1").toInt()));
      return;
    }
    enterFields(rt_, *seo, {{field, n}});
    return;
  }
  enterFields(rt_, *seo, {{field, box->text()}});
}

// accept() and reject() both end here, and Esc calls reject(), so cancelling writes as well. A
// refused count does not keep the dialog open: the stored value stays and closing goes on.
void ApprovalDialog::done(int r) {
  // A box still holding the focus has not been left yet.
  if (auto* e = qobject_cast<QLineEdit*>(focusWidget())) leave(e);
  rt_.session().select(1);
  QDialog::done(r);
}

}  // namespace shell
