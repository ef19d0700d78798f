/*
 * Works out the two aggregate masses for a concrete sample and the mean of three measured factors,
 * using a mix that the document names by series and number. A recalculation finds the mix in its
 * own work area, passes its nineteen quantities to the calculation together with the row,
 * publishes and commits, and fills the three result labels last. Volumes, batch masses and
 * measured values start that pass when entered; the mix quantities and the remarks do not.
 */
#include "lab/aggregate/gulgae_form.h"

#include <QLabel>

#include "frame/formtop.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace aggregate {

namespace {
constexpr int kMdesignArea = 50;
}

GulgaeForm::GulgaeForm(shell::Runtime& rt, QWidget* parent)
    : WashingForm(rt, QStringLiteral("GULGAE"), QStringLiteral("골재수정계수 시험성적서"), parent) {
  inspectionKind = 1;
}

void GulgaeForm::buildTop() {
  frame::buildFormTop(*this, windowTitle());
  frame::addHeaderLookups(*this, {QStringLiteral("시험자"), QStringLiteral("채취자"), QStringLiteral("채취장소")});
  auto* lot = new frame::LotNumberBox(*this, this, frame::LotNumberBox::Kind::Copy);
  lot->setGeometry(425, 90, 180, 26);
  addBoxes({
      {.member = "로트크기", .field = "lot", .label = "로트  크기", .at = {505, 118, 100, 24}},
      {.member = "관리빈도", .field = "bindo", .mask = "XXXXXXXX", .label = "관리 빈도", .at = {505, 146, 100, 24},
       .korean = true},
      {.member = "공정관리자", .field = "goman", .label = "공정관리자", .at = {505, 174, 100, 24}, .korean = true},
      {.member = "Dpk1", .field = "tdate", .label = "시험  일자", .at = {505, 202, 100, 24}, .kind = frame::BoxDesc::Date},
  });
  // Each caption is set 82 pixels left of its box and is 78 wide, which leaves a gap of 4: a box
  // at x = 505 has its caption from 423 to 501.
  for (const char* m : {"로트크기", "관리빈도", "공정관리자", "Dpk1"})
    if (QWidget* c = findChild<QWidget*>(QString::fromUtf8(m) + "_caption")) {
      const QRect r = member(QString::fromUtf8(m))->geometry();
      c->setGeometry(r.x() - 82, r.y(), 78, r.height());
    }
  picker_ = new frame::MixPicker(*this, this, false, false);
  picker_->setGeometry(20, 176, 400, 26);
}

void GulgaeForm::buildBody() {
  static const char* labels[] = {"G1", "G2", "G3", "G4",  "S1",  "S2",  "C1",  "C2",  "B1",  "W1",
                                 "W2", "AD1", "AD2", "AD3", "AD4", "S3", "AD5", "AD6", "합  계"};
  text(0, 0, QStringLiteral("1. 시험에 사용하는 배합 재료량"), 10);
  for (int i = 0; i < 19; ++i) {
    // Ten quantities stand on the first line and nine on the second, each box one row below its
    // label. For i = 12 the label goes to row 3, column 2, and box Text13 with field A13 to row 4.
    // The index ties label, box and field together, so reordering the labels would put captions
    // over the wrong fields.
    const int row = i < 10 ? 1 : 3, col = i % 10;
    text(row, col, QString::fromUtf8(labels[i]), 1, true);
    // A typed quantity gives way to the mix's at the next recalculation.
    input(QStringLiteral("Text%1").arg(i + 1), QStringLiteral("A%1").arg(i + 1), row + 1, col, {}, [] {});
  }
  text(5, 0, QStringLiteral("2. 사용골재 계산"), 10);
  struct Figure {
    const char *caption, *member, *field;
  };
  const Figure figures[] = {{"콘크리트시료의 용적(S)", "S", "g1"},
                            {"1배치의 콘크리트의 성형된용적(B)", "B", "g2"},
                            {"1배치에 사용하는 잔골재의질량(Fb)", "FB", "g3"},
                            {"1배치에 사용하는 굵은골재의질량(Cb)", "CB", "g4"}};
  // From here the row is a running counter: the figures take rows 6 to 9, the two masses 10 and
  // 11, the heading 12, the measurements 13 to 15 and the mean 16.
  int row = 6;
  for (const Figure& f : figures) {
    text(row, 0, QString::fromUtf8(f.caption), 4);
    input(QString::fromLatin1(f.member), QString::fromLatin1(f.field), row++, 4, {}, recalc());
  }
  text(row, 0, QStringLiteral(" 사용하는 잔골재의 질량(Fs)"), 3);
  text(row, 3, QStringLiteral("  S / B X Fb  ="));
  resultLabel("잔중량", row++, 4);
  text(row, 0, QStringLiteral("사용하는 굵은골재의 질량(Cs)"), 3);
  text(row, 3, QStringLiteral("  S / B X Cb  ="));
  resultLabel("굵은중량", row++, 4);
  text(row++, 0, QStringLiteral("3. 골재수정계수의 측정결과"), 10);
  const char* syllables[] = {"측", "정", "치"};
  for (int k = 0; k < 3; ++k) {
    text(row, 0, QString::fromUtf8(syllables[k]));
    text(row, 1, QStringLiteral("%1   회").arg(k + 1));
    input(QStringLiteral("측정치%1").arg(k + 1), QStringLiteral("m%1").arg(k + 1), row++, 2, {}, recalc());
  }
  text(row, 1, QStringLiteral("평   균"));
  resultLabel("평균", row++, 2);
  text(row, 0, QStringLiteral("시   험   방   법"), 2);
  // The row is not advanced here, because the remark box shares this line.
  input("시험방법", "si_way", row, 2, {}, recalc(), {}, true);
  text(row, 5, QStringLiteral("비    고"));
  input("비고", "bigo", row++, 6, {}, [] {}, {}, true);
  text(row, 0, QStringLiteral("특기사항"), 2);
  input("특기사항", "bigo1", row++, 2, {}, [] {}, {}, true);
  // Seventeen rows: at 24 pixels they would not fit the table's height.
  finishTable(90, 90, 22);
}

// Returns the quantities of the mix matching the row's MSX and SNO, or nineteen zeros when the
// area has no table or no record matches. The filter stays set on return, leaving the area
// narrowed to this series.
std::array<double, 19> GulgaeForm::chosenMix() {
  xb::Session& s = rt().session();
  xb::WorkArea* md = s.area(kMdesignArea);
  const QString series = table().get("MSX").toString().trimmed();
  const double sno = table().get("SNO").toDouble();
  rt().g().set("msx1", series);
  std::array<double, 19> a{};
  if (md) {
    // Series are compared as numbers, so padding in the text does not matter. The filter captures
    // the number by value because it outlives this call.
    const double want = num::val(series);
    md->setFilter([want](const xb::WorkArea& r) { return num::val(r.get("msx").toString()) == want; });
    // A successful locate leaves the area on the matching record, and the quantities are then read
    // from there.
    if (md->locate([sno](const xb::WorkArea& r) { return r.get("code").toDouble() == sno; }))
      a = mixQuantities([md](const char* f) { return md->get(QString::fromLatin1(f)).toDouble(); });
  }
  // Area 1 is selected again whether or not a mix was found.
  s.select(1);
  return a;
}

void GulgaeForm::화면계산표시() {
  CorrectionResult r;
  const bool doc = hasDocument();
  if (doc) {
    r = recalcCorrection(table(), chosenMix());
    publishCorrection(rt().g(), r);
  }
  commitAndRefresh();
  if (!doc) return;
  setLabel("잔중량", r.fsText());
  setLabel("굵은중량", r.csText());
  setLabel("평균", r.meanText());
}

}  // namespace aggregate
