/*
 * Calculates container factor, unit mass, solids and voids for two trials, with means and two pass
 * or fail marks. A surface-dry unit mass typed for one trial is first worked back into the row,
 * and the forward pass then recomputes the screen from it. Density and absorption can also be
 * fetched from a density test that the user picks: the copied values are entered over what the
 * boxes showed, the outcome is told, and the forward pass follows if the row is still there.
 */
#include "lab/aggregate/gunit_form.h"

#include "frame/boxes.h"

#include <QCheckBox>
#include <QGridLayout>

#include "frame/sharedwrite.h"
#include "lab/aggregate/acceptance_form.h"
#include "lab/aggregate/density.h"
#include "lab/aggregate/import.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace aggregate {

GunitForm::GunitForm(shell::Runtime& rt, QWidget* parent)
    : PropertyForm(rt, QStringLiteral("GUNIT"), QStringLiteral("골재 단위용적 질량시험"),
                   QStringLiteral("골재 단위용적 질량시험"), true, parent) {
  trialsInColumns(1, 2);
}

void GunitForm::unloadStep() {
  PropertyForm::unloadStep();
  shell::form_unload(rt());
}

void GunitForm::buildBody() {
  const QString kg = QStringLiteral("99.999");
  // A name starting with "=" makes a result label, later filled under the name without the sign;
  // the other names are boxes followed by their field. TEXT1 and TEXT2 have an empty field, so
  // their text comes from the recalculation.
  addTable({"항        목", "1  회", "2  회", "평  균", "기 준", "합부판정"},
           {
               {" 1.용기를 채운 물의 질량(A) ", "용기물1", "cwwt1", "용기물2", "cwwt2", kg},
               {" 2.용기의 질량(T)", "용기1", "cwt1", "용기2", "cwt2", kg},
               {" 3.물의 질량(B)", "=물무게1", "", "=물무게2"},
               {" 4.물의 온도", "물온도1", "wat_on1", "물온도2", "wat_on2", "99.9"},
               {" 5.물의 단위용적질량(C) ", "물중량1", "wunit1", "물중량2", "wunit2"},
               {" 6.용기의 계수(F)", "=용기계수1", "", "=용기계수2"},
               {"1.용기를 포함한 시료질량", "시료무게1", "gcsw1", "시료무게2", "gcsw2"},
               {"2.습윤상태 단위용적질량(M)", "TEXT1", "", "TEXT2", "", {}, {{"=평균8"}}},
               {"1.골재의 흡수율(A)", "흡수율1", "hubsu1", "흡수율2", "hubsu2"},
               {" 1.골재의 표면건조 밀도(S)", "비중1", "biju1", "비중2", "biju2", "9.99"},
               {" 2.물의 밀도(W)", "밀도1", "wmil1", "밀도2", "wmil2"},
               {"2.표건상태 단위용적질량(Ms)", "TEXT3", "gunit1", "TEXT4", "gunit2", {},
                {{"=평균10"}, {"TEXT5", "gibiju"}, {"TEXT8"}}, true},
               {" 3.실  적  율", "=공극율1", "", "=공극율2", "", {}, {{"=평균13"}, {"TEXT6", "gihub"}, {"TEXT9"}}},
               {"공 극 율", "=실적율1", "", "=실적율2", "", {}, {{"=평균14"}}},
           });
  if (frame::InputBox* b = box(QStringLiteral("용기물2"))) b->setToolTip(QStringLiteral("0을 입력 하면 1회 시험값만 계산 됩니다!!!"));
  check_ = new QCheckBox(QStringLiteral("밀도 및 흡수율 불러오기"), body());
  check_->setObjectName(QStringLiteral("Check1"));
  // The heading and fourteen table rows occupy grid rows 0 to 14, so a row added to the table must
  // move this one down.
  grid()->addWidget(check_, 15, 0, 1, 3);
  addMember(check_);
  // The clicked signal comes from the user's click, on ticking and unticking alike, and not from
  // setChecked in code.
  connect(check_, &QCheckBox::clicked, this, [this] { data_load(); });
}

// Any member other than TEXT4 is taken as trial 1.
void GunitForm::reverse(const QString& member) { ctrla(member == QStringLiteral("TEXT4") ? 2 : 1); }

void GunitForm::ctrla(int trial) {
  if (hasDocument()) {
    // The first trial always counts as made; the second does only when its filled-container mass
    // is not zero. With CWWT2 = 0 a figure typed for trial 2 is therefore passed over without a
    // message.
    const bool made = trial == 1 || numberOf(table(), QStringLiteral("CWWT2")) != 0;
    // A second trial that was not made takes no value; a trial without its
    // container calibration cannot give a sample mass, and the tester is told.
    if (!reverseUnitMass(table(), water(), trial) && made)
      ui::message(QStringLiteral("%1회 시험의 용기 검정(물의 질량)이 없어 시료 질량을 계산할 수 없습니다.").arg(trial),
                  windowTitle(), ui::Icon::Warning);
  }
  화면계산표시();
}

void GunitForm::화면계산표시() {
  if (hasDocument()) {
    const UnitMassResult r = recalcUnitMass(table(), water());
    publishUnitMass(rt().g(), r, good(), nogood());
    for (int k = 1; k <= 2; ++k) {
      const UnitMassTrial& t = r.trial[k - 1];
      const QString n = QString::number(k);
      setLabel("물무게" + n, num::str(t.water, 6, 3));
      setLabel("용기계수" + n, num::str(t.factor, 8, 4));
      setBox(QStringLiteral("TEXT%1").arg(k), num::str(t.unit, 6, 3).trimmed());
      // The label names cross: 공극율 carries the solids, 실적율 the voids.
      setLabel("공극율" + n, num::str(t.solids, 4, 1));
      setLabel("실적율" + n, num::str(t.voids, 4, 1));
    }
    setLabel("평균8", r.means[7]);
    // The index into the means is the label's number less one, so 평균10 shows means[9].
    setLabel("평균10", r.means[9]);
    setLabel("평균13", r.means[12]);
    setLabel("평균14", r.means[13]);
    // TEXT8 judges the surface-dry unit mass and TEXT9 the solids; the voids row has no verdict of
    // its own.
    setBox("TEXT8", r.failUnit ? nogood() : good());
    setBox("TEXT9", r.failSolids ? nogood() : good());
  }
  commitAndRefresh();
}

frame::CellEntry GunitForm::enterLoaded(const QList<std::pair<QString, QVariant>>& values) {
  // One entry of the tick's, over what the form's boxes showed, named as the
  // tick that made it.
  xb::WorkArea& doc = table();
  QList<frame::EntryValue> entry;
  for (const auto& [field, value] : values) {
    // Position 0 means the table has no such field, and that value is left out of the entry.
    const int pos = doc.fieldPos(field);
    if (!pos) continue;
    QVariant shown = doc.get(pos);
    for (frame::InputBox* b : findChildren<frame::InputBox*>()) {
      const frame::Binding& at = b->binding();
      // Fields are matched by position, so the spelling of a binding's name does not matter. A box
      // with an unfinished edit is skipped, and the value in the row then stands as the one shown.
      if (!at.bound() || at.area() != &doc || doc.fieldPos(at.field) != pos || b->pendingEdit()) continue;
      // A character field keeps the row's text as its shown value; other types take the number in
      // the box. The first matching box ends the search.
      if (doc.field(pos).type != xb::FieldType::Character) shown = b->number();
      break;
    }
    entry.push_back({field, value, shown});
  }
  return frame::enterValues(*check_, doc, frame::choiceCaption(*check_), entry);
}

void GunitForm::data_load() {
  if (!hasDocument()) {
    ui::message(QStringLiteral("불러올 서류가 없습니다. 먼저 \"입력\"으로 서류를 만드세요."), windowTitle(),
                ui::Icon::Information);
    return;
  }
  // The local name hides the method table(), which is why the row is reached through this-> from
  // here on.
  const QString table = densitySource(this->table().get(QStringLiteral("AGG")).toString());
  const ImportSource list{kDensityArea,
                          table,
                          QStringLiteral(" >   골 재 밀 도 시 험    < "),
                          {{"DOCUNO", " 서류번호 "},
                           {"TNO", " LOT번호 "},
                           {"TDATE", " 검사일자 "},
                           {"BIJUNG1", " 밀 도(1회) "},
                           {"BIJUNG2", " 밀 도(2회) "},
                           {"NAP", "납 품 처 "}},
                          {}};
  DensityLoad out;
  // Starting at Gone means that a load which never reaches the entry callback also skips the
  // recalculation in the last step.
  frame::CellEntry stored = frame::CellEntry::Gone;
  // The steps share out and stored by reference and depend on their order: the load fills both,
  // the message reads them, and the recalculation comes last. They must finish before this
  // function returns.
  const QList<shell::Step> steps{
      {QStringLiteral("data_load"),
       [&] {
         out = loadDensity(rt().session(), testRecordOpener(rt().dataFolder()), this->table(),
                           rt().g().text(QStringLiteral("ddocuno")),
                           [&](xb::WorkArea& t) { return pickSource(list, t, this); },
                           [&](const QList<std::pair<QString, QVariant>>& values) {
                             stored = enterLoaded(values);
                           });
       }},
      {QStringLiteral("message"),
       [&] {
         // Loaded is said only of values now in the file; a value the user
         // kept of another workstation's, or a refusal, was told already.
         if (out.copied()) {
           if (stored == frame::CellEntry::Stored)
             ui::message(QStringLiteral("데이타 입력 완료!"), windowTitle(), ui::Icon::Information);
           return;
         }
         ui::message(out.how == DensityLoad::How::Empty
                         ? QStringLiteral("밀도 시험(%1)에 서류가 없어 밀도 및 흡수율을 불러오지 않았습니다.").arg(table)
                         : QStringLiteral("밀도 시험을 고르지 않아 밀도 및 흡수율을 불러오지 않았습니다."),
                     windowTitle(), ui::Icon::Warning);
       }},
      {QStringLiteral("화면계산표시"),
       [&] {
         // The results are the form's step over the row as it is stored.
         if (stored != frame::CellEntry::Gone && hasDocument()) frame::runFormStep(*check_, [this] { 화면계산표시(); });
       }},
  };
  // A quit request raised in a step ends the load here, because an exception must not travel on
  // through Qt's signal delivery.
  try {
    shell::runSteps(QStringLiteral("data_load"), steps);
  } catch (const shell::QuitRequested&) {
  }
  this->table();
}

}  // namespace aggregate
