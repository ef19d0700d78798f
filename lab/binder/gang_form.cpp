/*
 * Shows and recalculates one test row of the moisture and ignition loss sheet. buildSheet lays out
 * two alike sections whose typed boxes trigger 화면계산표시, which reads the row, has gangRow compute
 * it, writes the four results back and shows the verdicts. The verdicts themselves aren't written
 * to the row; they follow from the stored limit and percentage. The form also opens the print rows
 * in a work area of their own and passes a changed document number on to all rows.
 */
#include "lab/binder/gang_form.h"

#include <QFileInfo>

#include "frame/docsearch.h"
#include "frame/formtop.h"
#include "frame/recordlist.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace binder {

GangForm::GangForm(shell::Runtime& rt, QWidget* parent)
    : AshForm(rt, QStringLiteral("GANG"), QStringLiteral("플라이애쉬 수분 및 강열감량시험"),
              QStringLiteral("플라이애시 수분 및 강열감량시험"), Header::Full, parent) {
  printMode = 2;
  inspectionKind = 1;
}

void GangForm::loadStep() {
  AshForm::loadStep();
  xb::Session& s = rt().session();
  shell::openPrintRows(rt(), QStringLiteral("GANG"), kGangPrintRowsArea);
  // Area 1 is selected again once the print rows are open in area 7, so later steps don't start
  // out on the print rows.
  s.select(1);
}

void GangForm::build() {
  AshForm::build();
  frame::onRenumber(*this, [this](const QString& before, const QString& after) { renumber(before, after); });
}

void GangForm::buildSheet() {
  const QString none;
  const int top = kSheetTop + 10, h = 30;
  const int xItem = 20, wItem = 380, xValue = 400, wValue = 120, xLimit = 525, wLimit = 120, xVerdict = 650;
  struct Line {
    const char* caption;
    const char* member;
    const char* field;
    const char* mask;
  };
  // Draws one section from y downwards and returns where the next may start. With h = 30, a title,
  // a heading and four lines take 180, and the gap of 10 makes it 190. At least one line is
  // needed, since limit and verdict are placed on the last.
  auto section = [&](int y, const char* title, const QList<Line>& lines, const char* limit, const char* limitField,
                     const char* verdict) {
    caption(QString::fromUtf8(title), {xItem, y, 300, h}, Qt::AlignLeft, false);
    y += h;
    caption(QStringLiteral("항        목"), {xItem, y, wItem, h});
    caption(QStringLiteral("측정치"), {xValue, y, wValue, h});
    caption(QStringLiteral("기준치"), {xLimit, y, wLimit, h});
    caption(QStringLiteral("판  정"), {xVerdict, y, 100, h});
    y += h;
    const int first = y;
    for (const Line& l : lines) {
      caption(QString::fromUtf8(l.caption), {xItem, y, wItem, h}, Qt::AlignLeft);
      addBoxes({{.member = QString::fromUtf8(l.member), .field = QString::fromLatin1(l.field),
                 .mask = QString::fromLatin1(l.mask), .at = {xValue + 2, y + 2, wValue - 4, h - 4}}});
      y += h;
    }
    // The limit and the verdict stand on the result line.
    const int last = y - h;
    addBoxes({{.member = QString::fromUtf8(limit), .field = QString::fromLatin1(limitField), .mask = "999.99",
               .at = {xLimit + 2, last + 2, 70, h - 4}}});
    caption(QStringLiteral("이하"), {xLimit + 76, last, 40, h}, Qt::AlignLeft, false);
    result(QString::fromUtf8(verdict), {xVerdict, last, 100, h});
    // One empty cell fills the limit column beside the lines above the result, 90 high for four
    // lines.
    caption(none, {xLimit, first, wLimit, last - first});
    return y + 10;
  };
  int y = section(top, "1. 수 분 시 험",
                  {{"  시료의 질량 (B)", "무게1", "wei1", "9999.9999"},
                   {"  침전물을 강열처리한 질량 (C)", "침전무게1", "cwei1", "9999.9999"},
                   {"  항량이 되었을때의 감량 (D) (B-C)", "Text1", "hwei1", ""},
                   {"  수     분  (A) (D/B X 100) ", "Text3", "sub1", ""}},
                  "기준1", "gi1", "판정1");
  section(y, "2. 강 열 감 량 시 험",
          {{"  시료의 질량 (E)", "강열무게1", "gwei1", "9999.9999"},
           {"  강열을반복하고 방랭한후의질량 (F)", "방랭무게1", "bwei1", "9999.9999"},
           {"  항량이 되었을때의 감량 (G) (E-F)", "Text5", "ghwei1", ""},
           {"  강 열 감 량 (H) ( G/E X 100 )", "Text7", "gang1", ""}},
          "기준2", "gi2", "판정2");
  // Only the typed boxes are listed; the other four show fields the recalculation itself writes.
  recalcOnChange({"무게1", "침전무게1", "기준1", "강열무게1", "방랭무게1", "기준2"});
}

void GangForm::화면계산표시() {
  if (!currentDocument()) return;
  xb::WorkArea& wa = table();
  vars::Registry& g = rt().g();
  g.set("GGI1", wa.get("gi1"));
  g.set("GGI2", wa.get("gi2"));
  // Read before the writes below, which touch none of its inputs, so recalculating an unchanged
  // row gives the same values again.
  const GangRow r = gangRow(rowFields(wa));
  {
    // The scope ends the step once the four computed fields are replaced, before commitAndRefresh
    // runs.
    xb::StepWrites step;
    wa.replace("hwei1", r.hwei1);
    wa.replace("sub1", r.sub1);
    wa.replace("ghwei1", r.ghwei1);
    wa.replace("gang1", r.gang1);
  }
  const Words w = verdictWords();
  setLabel(QStringLiteral("판정1"), w.of(r.moisturePassed));
  setLabel(QStringLiteral("판정2"), w.of(r.ignitionPassed));
  commitAndRefresh();
}

void GangForm::renumber(const QString& before, const QString& after) {
  frame::renumberRows(*this, before, after);
}

}  // namespace binder
