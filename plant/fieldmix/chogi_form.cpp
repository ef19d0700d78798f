#include "plant/fieldmix/chogi_form.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "frame/cells.h"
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
  model_ = new xb::TableModel(pp, plantSettingFields(), grid_);
  model_->setHeadings(plantSettingHeadings());
  grid_->setModel(model_);
  frame::numberCells(grid_);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  lay->addWidget(grid_, 1);
  return true;
}

// Written when the screen closes, under the lock: an edit no longer waits
// for the program's exit, and a refusal is told (the edits stay buffered).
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
