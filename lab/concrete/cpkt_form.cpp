/*
 * Lays out the compressive strength sheet and keeps its strengths, means and publics in step with
 * the current row. Leaving a measurement box runs recalc, which selects the form's table and calls
 * 화면계산표시. That reads the row through sheetInputOf, keeps the result of computeSheet in last_, and
 * passes it on to the publics and the six strength labels. The strengths themselves have no table
 * field, so they are produced anew by each calculation.
 */
#include "lab/concrete/cpkt_form.h"

#include <QLabel>

#include "frame/formtop.h"
#include "frame/buttonbar.h"
#include "frame/docsearch.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/older.h"
#include "frame/recordlist.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace concrete {

namespace {
using frame::BoxDesc;
// Every box of the sheet recalculates when it is left, from area 1.
void recalc(frame::BaseForm& f) {
  f.table();
  f.화면계산표시();
}
}  // namespace

CpktForm::CpktForm(shell::Runtime& rt, QWidget* parent)
    : BaseForm(rt, QStringLiteral("CPKT"), QStringLiteral("콘크리트 압축강도 시험성과표"), parent) {
  printMode = 1;
  inspectionKind = 2;
}

void CpktForm::build() {
  frame::buildFormTop(*this, QStringLiteral("콘크리트압축강도시험성과표"));
  int y = 90;
  for (const char* cls : {"납품처", "시험자"}) {
    auto* l = new frame::HeaderLookup(*this, *frame::lookupSpec(QString::fromUtf8(cls)), this);
    l->setGeometry(20, y, 610, 26);
    y += 28;
  }
  // The receiving lots, whatever 검사종류 holds; committed, not recalculated.
  auto* lot = new frame::LotNumberBox(*this, this, frame::LotNumberBox::Kind::Copy);
  lot->setGeometry(20, 146, 300, 26);
  auto* mix = new frame::MixPicker(*this, this, false, false);
  mix->setGeometry(20, 174, 610, 26);
  // Neither date has an onLeave handler here, so a changed date reaches the age dates only with
  // the next recalculation.
  addBoxes({
      {.member = "Dpk1", .field = "tdate", .label = "시험  일자", .at = {110, 206, 110, 24}, .kind = BoxDesc::Date},
      {.member = "Dpk2", .field = "cdate", .label = "채취  일자", .at = {330, 206, 110, 24}, .kind = BoxDesc::Date},
  });

  auto label = [this](const QString& text, int x, int yy, int w, Qt::Alignment a = Qt::AlignCenter) {
    auto* l = new QLabel(text, this);
    l->setGeometry(x, yy, w, 24);
    l->setAlignment(a);
    return l;
  };
  const auto R = recalc;
  addBoxes({
      {.member = "공시체1", .field = "gguy1", .mask = "99.9", .label = "공시체  규격  φ", .at = {110, 240, 50, 24},
       .onLeave = R},
      {.member = "공시체2", .field = "gguy2", .mask = "99.9", .at = {185, 240, 50, 24}, .onLeave = R},
      {.member = "대기", .field = "gtem", .mask = "99.9", .label = "수온   대기", .at = {400, 240, 50, 24}, .onLeave = R},
      {.member = "양생표준", .field = "stem", .mask = "99.9", .label = "양생표준", .at = {400, 268, 50, 24}, .onLeave = R},
      {.member = "콘크리트온도", .field = "tem", .mask = "99.9", .label = "콘크리트온도", .at = {400, 296, 50, 24},
       .onLeave = R},
      {.member = "슬럼프규격", .field = "sul", .mask = "999", .label = "슬럼프", .at = {110, 268, 50, 24}, .onLeave = R},
  });
  label(QStringLiteral("×"), 162, 240, 20);
  label(QStringLiteral("cm"), 238, 240, 30);
  for (int yy : {240, 268, 296}) label(QStringLiteral("℃"), 452, yy, 20);

  // The specimens: 1 to 3 at 7 days, 4 to 6 at 28 days.
  const int top = 340, rowH = 28;
  label(QStringLiteral("구   분"), 20, top, 140);
  label(QStringLiteral("공기량 (%)"), 170, top, 100);
  label(QStringLiteral("염화 물량 (kg/㎥)"), 280, top, 130);
  label(QStringLiteral("하 중 (N)"), 420, top, 110);
  label(QStringLiteral("강도(MPa)"), 540, top, 90);
  // The age labels stand level with specimens 2 and 5, the middle of each group: rowH * 2 puts the
  // first at 396 and rowH * 5 the second at 480.
  label(QStringLiteral("7 일"), 20, top + rowH * 2, 60);
  label(QStringLiteral("28일"), 20, top + rowH * 5, 60);
  QList<BoxDesc> rows;
  for (int k = 1; k <= 6; ++k) {
    const int yy = top + rowH * k;
    const QString n = QString::number(k);
    // Specimen numbers restart in each age group: k = 5 gives (5 - 1) % 3 + 1 = 2, so it reads X2
    // in the 28-day group, while its fields remain k5, b5 and h5.
    label(QStringLiteral("X%1").arg((k - 1) % 3 + 1), 90, yy, 60);
    rows << BoxDesc{.member = "공기량" + n, .field = "k" + n, .at = {170, yy, 100, 24}, .onLeave = R}
         << BoxDesc{.member = "염화물량" + n, .field = "b" + n, .mask = "9.99999", .at = {280, yy, 130, 24}, .onLeave = R}
         << BoxDesc{.member = "하중" + n, .field = "h" + n, .mask = "9999999", .at = {420, yy, 110, 24}, .onLeave = R}
         << BoxDesc{.member = "강도" + n, .at = {540, yy, 90, 24}, .kind = BoxDesc::Output};
  }
  addBoxes(rows);
  // The age stands on the middle row of its three: a specimen's number and
  // its column alone repeat at 28 days.
  for (int k = 1; k <= 6; ++k) {
    // Runs after addBoxes(rows), since member() can only find boxes that exist. 하중5, for example,
    // gets the caption "28일 X2 하 중 (N)".
    const QString n = QString::number(k);
    const QString row = (k <= 3 ? QStringLiteral("7 일") : QStringLiteral("28일")) + QStringLiteral(" X%1 ").arg((k - 1) % 3 + 1);
    const char* const columns[3][2] = {{"공기량", "공기량 (%)"}, {"염화물량", "염화 물량 (kg/㎥)"}, {"하중", "하 중 (N)"}};
    for (const auto& c : columns)
      if (QWidget* w = member(QString::fromUtf8(c[0]) + n)) w->setProperty("caption", row + QString::fromUtf8(c[1]));
  }

  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 560);
  list->setup();
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 1035, 40);
}

// Does nothing without a table. At end of file last_ keeps the sheet of the previous calculation
// and only the form is refreshed.
void CpktForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  if (!wa->eof()) {
    last_ = computeSheet(sheetInputOf(*wa));
    setPublics(rt().g(), last_);
    // Labels are indexed from 0 while the boxes are numbered from 1, so labels[0] goes to 강도1.
    for (int k = 0; k < 6; ++k)
      if (QLabel* l = output(QStringLiteral("강도%1").arg(k + 1))) l->setText(last_.labels[k]);
    // The mark is written only where the table has the field and it is not yet 1, so recalculating
    // a marked row does not write it again.
    if (wa->fieldPos("use_chk") && wa->get("use_chk").toDouble() != 1) {
      xb::StepWrites step;
      wa->replace("use_chk", 1);
    }
    shell::s_save(rt());
  }
  refreshForm();
}

}  // namespace concrete
