/*
 * Runs the material weighing form on top of BatchForm. Loading opens the tolerances and the print
 * rows beside the form's own table, and unloading closes both again. Leaving a box that
 * recalculates leads to a new check of the current record, a commit of its rows and a refresh of
 * the boxes. The recalculation itself lives in recalcWconRecord, which reads the lower limits from
 * the tolerance area opened here.
 */
#include "plant/weighing/wcon_form.h"

#include <QLabel>

#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace weighing {

namespace {

using frame::BoxDesc;

}  // namespace

WconForm::WconForm(shell::Runtime& rt, QWidget* parent)
    : BatchForm(rt, QStringLiteral("WCON"), QStringLiteral("재료계량"), parent) {}

// Area 1 is selected last, after the two workstation tables are opened, so that the form goes on
// with its own table.
void WconForm::loadStep() {
  declareArrays(25);
  BaseForm::loadStep();
  openTolerances(rt());
  openWorkTable(rt(), QStringLiteral("PDBF"), QStringLiteral("WCON"), kPrintRowsArea, QStringLiteral("pwcon"));
  rt().session().select(1);
}

void WconForm::unloadStep() {
  BatchForm::unloadStep();
  // The print rows and the tolerances are the workstation's own files, held
  // only while the form is open: a window-less print on this workstation
  // opens them exclusively too.
  xb::Session& s = rt().session();
  s.close(QStringLiteral("pwcon"), true);
  s.close(QStringLiteral("dong1"));
}

void WconForm::build() {
  buildCommon(QStringLiteral("재료계량공정관리보고서"), false);
  // %1 stands for the material's number, so ss%1 becomes ss1. The weighed column leaves its field
  // empty because its names follow no pattern (5 is s, 6 is s2); weighedField supplies them.
  buildGrid({{.caption = "설정", .stem = "설정", .field = "ss%1", .recalculates = true, .notFirst = true},
             {.caption = "계량", .stem = "계량", .field = "", .weighed = true, .recalculates = true},
             {.caption = "오차", .stem = "오차", .field = "ee%1"},
             {.caption = "보정", .stem = "보정", .field = "o%1", .recalculates = true, .width = 82},
             {.caption = "판정", .stem = "판정", .field = "pan%1", .width = 82},
             {.caption = "상한", .stem = "기준", .field = "gi%1", .recalculates = true},
             {.caption = "하한", .stem = "하한", .field = "al%1", .area = kToleranceArea, .recalculates = true}},
            20, 296);
  const int x = 640, y = buildMoisture(x, 340, false) + 4;
  auto* mass = new QLabel(QStringLiteral("혼합질량"), this);
  mass->setGeometry(x, y, 60, 22);
  auto* time = new QLabel(QStringLiteral("혼합시간"), this);
  time->setGeometry(x, y + 24, 60, 22);
  auto* basis = new QLabel(QStringLiteral("(기준치)"), this);
  basis->setGeometry(x + 150, y, 60, 22);
  auto* low = new QLabel(QStringLiteral("이상"), this);
  low->setGeometry(x + 270, y + 24, 30, 22);
  auto* high = new QLabel(QStringLiteral("이하"), this);
  high->setGeometry(x + 370, y + 24, 30, 22);
  const auto R = recalculate;
  addBoxes({
      {.member = "Text37", .field = "dwi", .at = {x + 65, y, 70, 22}},
      {.member = "혼합시간", .field = "t", .at = {x + 65, y + 24, 70, 22}, .onLeave = R, .onClick = R},
      {.member = "혼합기준1", .field = "ut", .at = {x + 210, y + 24, 56, 22}, .onLeave = R, .onClick = R},
      {.member = "혼합기준2", .field = "jt", .at = {x + 310, y + 24, 56, 22}, .onLeave = R, .onClick = R},
  });
  // The panel takes what is left down to 740: with y at 400 it starts at 452 and is 288 high.
  buildPanelPage({x, y + 52, 415, 740 - y - 52}, false);
}

bool WconForm::recalcRecord() {
  recalcWconRecord(rt());
  return false;
}

// After a refusal, as when the record is locked elsewhere, the typed value stays in the buffer and
// the file keeps the old one.
void WconForm::commitRows() {
  xb::WorkArea& wa = table();
  // A plain update, without the table lock; a refusal is told.
  shell::reportCommit(rt(), 1, wa.tableUpdate(false));
}

// If goCurrent fails, nothing is recalculated or committed, yet the boxes are still refreshed.
void WconForm::화면계산표시() {
  if (!tableOrNull()) return;
  // Refused overlaps stay typed on the screen, uncommitted, until they are mended.
  if (goCurrent() && !recalcWconRecord(rt(), &gravelToldFor_).refused) commitRows();
  BaseForm::refreshForm();
}

}  // namespace weighing
