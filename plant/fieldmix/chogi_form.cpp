#include "plant/fieldmix/chogi_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QVBoxLayout>

#include "frame/cells.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/model.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace fieldmix {

const QStringList& plantSettingFields() {
  static const QStringList f{"w1w2",  "bno",    "wchk",   "wqc",   "g1",  "g2",   "g3",   "sand",
                             "sand2", "water",  "water2", "cement", "cement2", "adm", "adm1", "adm2"};
  return f;
}

const QStringList& plantSettingHeadings() {
  static const QStringList h{"표면수", "배차", "확인", "물", "G1", "G2", "G3", "S1",
                             "S2",     "W1",   "W2",   "C1", "C2", "A1", "A2", "A3"};
  return h;
}

const QStringList& plantSettingTexts() {
  static const QStringList t{
      QStringLiteral("표면수적용  비율로: W1W2  W1적용 : W1  W2적용 : W2   확인기능 :(ON/OFF) '"),
      QStringLiteral("벳차 : 판넬 1 호기, 2호기 물 W1/W2 적용 : W  물 QC 적용 : QC            '"),
      QStringLiteral("05:G1  06:G2  07:G3  08:S1  09:S2  10:C1   11:C2   12:WATER  13:WATER2  '"),
      QStringLiteral("14:AD1  15:AD2  16:AD3  * 물 W1/W2 적용시 시방배합에 Water에 만 입력 *  '"),
      QStringLiteral("40mm => 5 25mm => 6 19mm => 7  G1 G2 G3 결정 아래 예는 G1이 40mm 일때임 '")};
  return t;
}

namespace {

// The grid's edits are the person's entries, each written when its cell is left.
class SettingsModel : public xb::TableModel {
 public:
  SettingsModel(xb::WorkArea* area, ChogiForm& form, QObject* parent)
      : xb::TableModel(area, plantSettingFields(), parent), form_(form) {}
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::EditRole || !index.isValid()) return false;
    return form_.enterCell(index.row(), index.column(), value);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    QVariant v = xb::TableModel::data(index, role);
    // An editor opens on the text as the person reads it: the blanks that
    // fill a fixed-width field are no part of it.
    if (role == Qt::EditRole && v.typeId() == QMetaType::QString) v = text::rtrim(v.toString());
    // What an editor opens on is what the user typed over.
    if (role == Qt::EditRole && index.isValid()) form_.noteEdited(recnoAt(index.row()), index.column(), v);
    return v;
  }

 private:
  ChogiForm& form_;
};

}  // namespace

ChogiForm::ChogiForm(shell::Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  setObjectName(QStringLiteral("chogi"));
  setWindowTitle(plantSettingTexts()[0]);
  setModal(true);
}

bool ChogiForm::openForm() {
  xb::WorkArea* pp = rt_.session().area(kPlantSettingsArea);
  if (!pp) {
    ui::message(QStringLiteral("PP 가 열려 있지 않습니다"), QString(), ui::Icon::Stop);
    return false;
  }
  resize(1065, 800);
  auto* lay = new QVBoxLayout(this);
  auto* heading = new QLabel(QStringLiteral("Print를 위한 설정 작업"), this);
  heading->setObjectName(QStringLiteral("Label1"));
  QFont f = heading->font();
  f.setPointSize(16);
  f.setBold(true);
  heading->setFont(f);
  heading->setAlignment(Qt::AlignCenter);
  lay->addWidget(heading);
  for (int i = 0; i < plantSettingTexts().size(); ++i) {
    auto* l = new QLabel(plantSettingTexts()[i], this);
    l->setObjectName(QStringLiteral("Label%1").arg(i + 2));
    lay->addWidget(l);
  }
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("Grid11"));
  model_ = new SettingsModel(pp, *this, grid_);
  model_->setHeadings(plantSettingHeadings());
  grid_->setModel(model_);
  frame::numberCells(grid_);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  lay->addWidget(grid_, 1);
  return true;
}

bool ChogiForm::enterCell(int row, int column, const QVariant& typed) {
  xb::Session& s = rt_.session();
  xb::WorkArea* pp = s.area(kPlantSettingsArea);
  if (!pp || row < 0 || row >= model_->rowCount() || column < 0 || column >= plantSettingFields().size()) return false;
  const QString field = plantSettingFields()[column];
  const int pos = pp->fieldPos(field);
  if (!pos) return false;
  xb::Value v = typed;
  // A text for a number field is taken only when it is a number.
  if (frame::numberFieldType(pp->field(pos).type) && typed.typeId() == QMetaType::QString) {
    static const QRegularExpression shape(QStringLiteral("^ *[+-]?(\\d+\\.?\\d*|\\.\\d+)? *$"));
    if (!shape.match(typed.toString()).hasMatch()) return false;
    v = num::val(typed.toString());
  }
  // A text longer than its field is refused naming the cell, never cut to
  // the field and taken as unchanged; the editor opens again on it.
  if (pp->field(pos).type == xb::FieldType::Character && typed.typeId() == QMetaType::QString) {
    const QString t = text::rtrim(typed.toString());
    if (text::rtrim(text::padr(t, pp->field(pos).width)) != t) {
      refuseLong(row, column, t, pp->field(pos).width);
      return false;
    }
    v = t;
  }
  const int recno = pp->currentNumber(model_->recnoAt(row));
  if (pp->eof() || pp->recno() != recno) pp->go(recno);
  if (pp->eof()) return false;
  // What the cell showed: what its editor opened on, else the row as this
  // workstation holds it.
  xb::Value shown = pp->get(pos);
  if (edited_.recno == model_->recnoAt(row) && edited_.column == column && edited_.value.isValid())
    shown = xb::fitValue(pp->field(pos), edited_.value);
  edited_ = {};
  if (xb::compareValues(xb::fitValue(pp->field(pos), v), shown) == 0) return true;
  // A question's own loop takes the focus from the editor: its second
  // commit of the same typing is no entry.
  if (entering_) return false;
  entering_ = true;
  const int selected = s.selected();
  struct Done {
    bool& b;
    xb::Session& s;
    int selected;
    ~Done() {
      b = false;
      s.select(selected);
    }
  } done{entering_, s, selected};
  const frame::CellEntry entry =
      frame::enterValues(*grid_, *pp, plantSettingHeadings()[column], {{field, v, QVariant(shown)}});
  // The grid shows the row as the file holds it, the other cells too.
  if (entry != frame::CellEntry::Refused && !pp->eof()) pp->rebase();
  // The view is still closing the editor: the grid is drawn again after,
  // the cursor where the user put it (in the cell Tab opened, still editing).
  QMetaObject::invokeMethod(
      this,
      [this] {
        const QModelIndex at = grid_->currentIndex();
        QWidget* focus = QApplication::focusWidget();
        const bool inGrid = focus && (focus == grid_ || grid_->isAncestorOf(focus));
        // An editor of a cell has the focus.
        const bool editing = inGrid && focus != grid_;
        model_->reload();
        if (at.isValid() && at.row() < model_->rowCount()) {
          const QModelIndex again = model_->index(at.row(), at.column());
          if (grid_->currentIndex() != again) grid_->setCurrentIndex(again);
          if (inGrid && !grid_->hasFocus() && !grid_->isAncestorOf(QApplication::focusWidget()))
            grid_->setFocus(Qt::OtherFocusReason);
          if (editing && !grid_->indexWidget(again) && QApplication::focusWidget() == grid_) grid_->edit(again);
        }
        grid_->viewport()->update();
      },
      Qt::QueuedConnection);
  return entry == frame::CellEntry::Stored;
}

void ChogiForm::refuseLong(int row, int column, const QString& typed, int width) {
  edited_ = {};
  // After the view has closed the editor: the message, then the person's
  // keys belong to the refused cell, which holds what was typed.
  QMetaObject::invokeMethod(
      this,
      [this, row, column, typed, width] {
        ui::message(QStringLiteral("입력한 값이 너무 큽니다!! '%1' 난에는 %2 자리까지 들어갑니다.")
                        .arg(plantSettingHeadings()[column])
                        .arg(width),
                    QString(), ui::Icon::Warning);
        if (!grid_ || row >= model_->rowCount()) return;
        const QModelIndex at = model_->index(row, column);
        grid_->setFocus(Qt::OtherFocusReason);
        grid_->setCurrentIndex(at);
        grid_->edit(at);
        if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget())) e->setText(typed);
      },
      Qt::QueuedConnection);
}

void ChogiForm::noteEdited(int recno, int column, const QVariant& shown) { edited_ = {recno, column, shown}; }

// What no cell's entry wrote yet (none, as a rule) goes when the screen
// closes, under the lock; a refusal is told and the edits stay buffered.
void ChogiForm::commit() {
  if (committed_) return;
  committed_ = true;
  xb::WorkArea* pp = rt_.session().area(kPlantSettingsArea);
  if (!pp || !pp->modified()) return;
  const int selected = rt_.session().selected();
  shell::reportCommit(rt_, kPlantSettingsArea, pp->tableUpdateLocked(false));
  rt_.session().select(selected);
}

void ChogiForm::done(int r) {
  commit();
  QDialog::done(r);
}

void ChogiForm::closeEvent(QCloseEvent* e) {
  commit();
  QDialog::closeEvent(e);
}

}  // namespace fieldmix
