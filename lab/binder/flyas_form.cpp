#include "lab/binder/flyas_form.h"

#include <QComboBox>
#include <QLineEdit>

#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace binder {

FlyasForm::FlyasForm(shell::Runtime& rt, QWidget* parent)
    : AshForm(rt, QStringLiteral("FLYAS"), QStringLiteral("플라이애시 인수검사 성적서"),
              QStringLiteral("플라이애시 인수검사 성적서"), Header::Full, parent) {}

void FlyasForm::buildSheet() {
  const QStringList start = flyAshStartCaptions();
  const QString none;
  const QList<SheetRow> rows{
      {"물\n리\n성\n능", 6, "  밀           도", {"비중1", "비중2"}, {"BIJ1", "BIJ2"}, none, "평균1", none, "1.95 이상", "판정1"},
      {none, 1, "분 말 도  45㎛체 체잔분(망체방법)", {"분말도1", "분말도2"}, {"BUN1", "BUN2"}, none, "평균2", "망체", start[0], "판정2"},
      {none, 1, "분 말 도  비표면적(브레인방법)", {"분말도3", "분말도4"}, {"BUN3", "BUN4"}, none, "평균3", "브레인", start[1], "판정3"},
      {none, 1, "플로값비  (%)", {"단위수량1", "단위수량2"}, {"DANWI1", "DANWI2"}, none, "평균4", "플로", start[2], "판정4"},
      {none, 1, "활성도 지수 (%)  재령 28 일", {"압축강도281", "압축강도282"}, {"STR1", "STR2"}, none, "평균5", "재령28", start[3], "판정5"},
      {none, 1, "활성도 지수 (%)  재령 91 일", {"압축강도911", "압축강도912"}, {"STR3", "STR4"}, none, "평균6", "재령91", start[4], "판정6"},
      {"화\n학\n성\n능", 3, "이산화규소 (%)", {"규소1", "규소2"}, {"ISAN1", "ISAN2"}, none, "평균7", none, "45 이상", "판정7"},
      {none, 1, "수      분 (%)", {"습분1", "습분2"}, {"SUB1", "SUB2"}, none, "평균8", none, "1 이하", "판정8"},
      {none, 1, "강 열 감 량(%)", {"감량1", "감량2"}, {"KANG1", "KANG2"}, none, "평균9", "강열", start[5], "판정9"},
  };
  buildSheetRows(rows, kSheetTop + 40, 36, 2);
  QStringList boxes;
  for (const SheetRow& r : rows) boxes << r.members << r.mean;
  recalcOnChange(boxes);

  caption(QStringLiteral("제품  종류"), {20, kSheetTop + 4, 100, 28});
  kind_ = new QComboBox(this);
  kind_->setObjectName(QStringLiteral("Combo1"));
  kind_->setEditable(true);
  kind_->addItems({QStringLiteral("1"), QStringLiteral("2")});
  kind_->setGeometry(125, kSheetTop + 4, 70, 28);
  kind_->setInsertPolicy(QComboBox::NoInsert);
  addMember(kind_);
  connect(kind_, &QComboBox::activated, this, [this](int i) { kindChosen(kind_->itemText(i)); });
  connect(kind_->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    if (kind_->lineEdit()->isModified()) {
      kind_->lineEdit()->setModified(false);
      kindChosen(kind_->currentText());
    }
  });
}

void FlyasForm::kindChosen(const QString& text) {
  xb::WorkArea* wa = tableOrNull();
  if (wa && !table().eof()) {
    const QString t = text.trimmed();
    // The person's choice over what the box showed; the recalculation then
    // writes only what it computes.
    const frame::CellEntry e =
        frame::enterValues(*kind_, *wa, frame::boxCaption(*kind_),
                           {{QStringLiteral("gubun"), t == QLatin1String("1") ? 1 : t == QLatin1String("2") ? 2 : 0,
                             frame::shownChoice(*kind_)}});
    if (e == frame::CellEntry::Gone || e == frame::CellEntry::Refused) return;
  }
  // A kind chosen is answered, also where it is the same wrong one again.
  kindToldFor_.clear();
  화면계산표시();
}

void FlyasForm::refreshForm() {
  AshForm::refreshForm();
  // The box follows the document shown: a kind other than 1 or 2 as the
  // file holds it (another workstation's), blank for none.
  // What is being typed into it stays until it is left.
  if (!kind_ || (kind_->lineEdit()->hasFocus() && kind_->lineEdit()->isModified())) return;
  xb::WorkArea* wa = tableOrNull();
  const bool row = wa && !wa->eof();
  const int k = row ? int(reading(wa->get("gubun"))) : 0;
  frame::showChoice(*kind_, k == 1 || k == 2 ? k - 1 : -1, row ? wa->get("gubun") : QVariant());
  if (k != 1 && k != 2) {
    const double stored = row ? reading(wa->get("gubun")) : 0;
    kind_->setEditText(stored != 0 ? num::shortest(stored) : QString());
  }
}

void FlyasForm::화면계산표시() {
  const bool doc = currentDocument();
  const FlyAshReport r = doc ? flyAshReport(rowFields(table())) : FlyAshReport{};
  const Words w = verdictWords();
  publish(rt().g(), r, w);
  if (!doc) {
    // No document: the kind reads 0, and there is nothing to show.
    tellKind();
    return;
  }
  const QStringList labels = flyAshCaptionLabels();
  for (int i = 0; i < 6; ++i) setLabel(labels[i], r.criteria.captions.value(i));
  for (int i = 1; i <= 9; ++i) {
    setMeanBox(QStringLiteral("평균%1").arg(i), r.shownMean(i));
    setLabel(QStringLiteral("판정%1").arg(i), r.kindValid ? w.of(r.passed[i - 1]) : QString());
  }
  if (!r.kindValid) {
    // Nothing of an earlier document stays on the screen; nothing is committed.
    tellKind();
    refreshForm();
    return;
  }
  kindToldFor_.clear();
  commitAndRefresh();
}

void FlyasForm::tellKind() {
  // The form recalculates a document several times as it opens, at each box
  // left and as it closes: told once, else the press of 종료 that brought it
  // loses its release to the box and the form stays.
  xb::WorkArea* wa = tableOrNull();
  const QString key = wa && !wa->eof() ? QStringLiteral("%1|%2|%3").arg(wa->recno()).arg(wa->get("docuno").toString().trimmed(), wa->get("gubun").toString())
                                       : QStringLiteral("none");
  if (key == kindToldFor_) return;
  kindToldFor_ = key;
  ui::message(kFlyAshKindMessage, windowTitle());
}

}  // namespace binder
