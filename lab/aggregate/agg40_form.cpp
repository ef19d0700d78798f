/*
 * Lays out the coarse and fine density screens from one class and turns typed readings into means,
 * differences and verdicts. A recalculation takes the readings from the open document, publishes
 * the result, fills the labels and commits. Four result boxes also work backwards: entering one
 * records what it and its linked reading showed, typing sets a flag, and leaving stores the figure
 * together with the reading worked back from it, then recalculates. The boxes are found by member
 * name, so they must be laid out before these handlers are connected.
 */
#include "lab/aggregate/agg40_form.h"

#include <utility>

#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace aggregate {

namespace {

QString caption(DensityTest t) {
  return t == DensityTest::AGG40 ? QStringLiteral("굵은골재 밀도 및 흡수율 시험") : QStringLiteral("잔골재 밀도 및 흡수율 시험");
}
}  // namespace

DensityForm::DensityForm(shell::Runtime& rt, DensityTest t, QWidget* parent)
    : PropertyForm(rt, densityTable(t), caption(t), caption(t), true, parent), test_(t) {
  trialsInColumns(1, 2);
}

void DensityForm::unloadStep() {
  vars::Registry& g = rt().g();
  // The fine test's overall failure mark outlives the screen.
  const QVariant failed = g.exists("jong_pan1") ? g.get("jong_pan1") : QVariant();
  // The mark is copied before the base step and declared again after it, so it survives whatever
  // that step does to the registry. An invalid copy means no mark existed, and none is created.
  PropertyForm::unloadStep();
  if (test_ == DensityTest::AGG40) shell::form_unload(rt());
  if (test_ == DensityTest::SAND && failed.isValid()) g.declare("jong_pan1", failed);
}

void DensityForm::buildBody() {
  const QString limit = QStringLiteral("9.999"), grams = QStringLiteral("9999.9");
  // Names the three result labels of one row: 표건 gives =표건평균, =표건오차 and =표건판정. 화면계산표시 fills them
  // by the same names without the equals sign, so a stem must change in both places.
  auto results = [](const char* stem) {
    const QString s = QString::fromUtf8(stem);
    return QList<Cell>{{"=" + s + "평균"}, {"=" + s + "오차"}, {"=" + s + "판정"}};
  };
  // A member name can mean different things in the two layouts. 공기시료중량1 holds gcsw1 here and gswt1
  // in the fine table; Text1 shows bijung11 here but is the typed SSD density there. Looking a box
  // up by name therefore depends on test_.
  if (test_ == DensityTest::AGG40) {
    addTable({"항        목", "측정치1", "측정치2", "평 균", "비   고", "", ""},
             {
                 {"절대건조상태 시료의 질량(g)", "건조시료중량1", "gswt1", "건조시료중량2", "gswt2", grams},
                 {"표면건조포화상태 시료의 질량(g)", "공기시료중량1", "gcsw1", "공기시료중량2", "gcsw2", grams},
                 {"수중철망태+시료질량 (g)", "수중철망태1", "dswt1", "수중철망태2", "dswt2", grams},
                 {"물속철망태 질량     (g)", "물속철망태1", "cwt1", "물속철망태2", "cwt2", grams},
                 {"물  의   온  도   (℃)", "물온도1", "won1", "물온도2", "won2"},
                 {"물  의   밀  도 (g/㎤)", "Text9", "wmil1", "Text10", "wmil2", {}, {}, false, true},
                 {"시료의 표건상태밀도(g/㎤)", "Text3", "", "Text4", "", {}, results("표건"), false, true},
                 {"시료의 절건상태밀도(g/㎤)", "Text1", "bijung11", "Text2", "bijung12", {}, results("절건"), false, true},
                 {"시 료 의 진  밀  도(g/㎤)", "Text5", "bijung21", "Text6", "bijung22", {}, results("겉보기"), false, true},
                 {"시료의 흡 수 율     (%)   ", "Text7", "", "Text8", "", {}, results("흡수"), false, true},
                 {"표건밀도 기준", "기준1", "gibiju", "", "", limit},
                 {"비중시험 오차 허용기준", "기준2", "hubiju", "", "", limit},
                 {"흡수율   기준", "기준3", "gihub", "", "", limit},
                 {"흡수율시험오차", "기준4", "huhub", "", "", limit},
             });
  } else {
    // The mass fields are shared with the coarse test but change meaning: GCSW is the flask with
    // water here and the surface-dry mass there, while DSWT is the surface-dry mass here and the
    // basket with sample in water there.
    addTable({"항        목", "측정치1", "측정치2", "평 균", "비         고", "", ""},
             {
                 {"  절대건조상태 시료의 질량(g)", "공기시료중량1", "gswt1", "공기시료중량2", "gswt2", grams},
                 {"  표면건조포화상태 시료의질량 (g)", "Embossedfield1", "dswt1", "Embossedfield2", "dswt2", grams},
                 {"  프라스크+물질량     (g)", "수중철망태1", "gcsw1", "수중철망태2", "gcsw2", grams},
                 {"  프라스크+물+시료질량(g)", "물속철망태1", "cwt1", "물속철망태2", "cwt2", grams},
                 {"  물  의  온  도     (℃)", "물온도1", "won1", "물온도2", "won2"},
                 {"  물  의   밀  도   (g/㎤)", "Text9", "wmil1", "Text10", "wmil2", {}, {}, false, true},
                 {"  시료의 표건상태밀도(g/㎤)", "Text1", "", "Text2", "", {}, results("표건"), false, true},
                 {"  시료의 절건상태밀도(g/㎤)", "Text3", "bijung11", "Text4", "bijung12", {}, results("절건"), false, true},
                 {"  시 료 의  진 밀 도 (g/㎤)", "Text5", "bijung21", "Text6", "bijung22", {}, results("겉보기"), false, true},
                 {"  흡   수   율       (%)", "Text7", "", "Text8", "", {}, results("흡수"), false, true},
                 {"표건밀도 기준", "기준1", "gibiju", "", "", limit},
                 {"시험허용 오차", "기준2", "hubiju", "", "", limit},
                 {"흡수율 기준", "기준3", "gihub", "", "", limit},
                 {"시험허용 오차", "기준4", "huhub", "", "", limit},
             });
    // Both tolerances read "시험허용 오차": each goes by the criterion it follows.
    box(QStringLiteral("기준2"))->setProperty("caption", QStringLiteral("표건밀도 기준 시험허용 오차"));
    box(QStringLiteral("기준4"))->setProperty("caption", QStringLiteral("흡수율 기준 시험허용 오차"));
  }
}

// The base build comes first because box() finds only boxes that exist. The SSD pair sits in Text3
// and Text4 on the coarse screen and in Text1 and Text2 on the fine one; absorption is in Text7
// and Text8 on both.
void DensityForm::build() {
  PropertyForm::build();
  const bool agg = test_ == DensityTest::AGG40;
  for (const auto& [member, typed] : {std::pair{agg ? "Text3" : "Text1", TypedResult::Ssd1},
                                      std::pair{agg ? "Text4" : "Text2", TypedResult::Ssd2},
                                      std::pair{"Text7", TypedResult::Absorption1},
                                      std::pair{"Text8", TypedResult::Absorption2}})
    if (frame::InputBox* b = box(QString::fromLatin1(member))) typedResultBox(*b, typed);
}

void DensityForm::typedResultBox(frame::InputBox& box, TypedResult typed) {
  // The box writes no field of its own: the figure typed there and the
  // reading worked back from it are one entry of the person's, asked about
  // once, and the answer holds for both.
  const QString field = typedField(typed), reading = workedBackField(test_, typed);
  if (xb::WorkArea* wa = tableOrNull(); wa && wa->fieldPos(field)) box.setEntryField(wa->field(wa->fieldPos(field)));
  box.setShowsField(field);
  frame::InputBox* b = &box;
  // The box has no bound field, so each refresh has to reload it from the document. A pending edit
  // is left alone, or the refresh would overwrite what the person is typing.
  connect(this, &frame::BaseForm::refreshed, this, [this, b, field] {
    if (b->pendingEdit() || !hasDocument()) return;
    xb::WorkArea& doc = table();
    if (const int pos = doc.fieldPos(field)) b->setText(b->textFor(doc.get(pos), &doc.field(pos)));
  });
  connect(this, &frame::BaseForm::noDocument, this, [b] { b->setText(QString()); });
  // Keeps the stored result and the linked reading as shown on entry, for enterTypedResult to hand
  // on as the earlier values. Coming back to a box with a pending edit keeps the first snapshot.
  connect(b, &frame::InputBox::entered, this, [this, b, typed, field, reading] {
    if (b->pendingEdit() || !hasDocument()) return;
    shownOnEntry_[int(typed)] = {table().get(field), shownOf(reading)};
  });
  connect(b, &frame::InputBox::typedIn, this, [this, typed] { typedIn_[int(typed)] = true; });
  connect(b, &frame::InputBox::left, this, [this, b, typed] {
    if (!hasDocument()) return;
    // Tabbing through a result changes no reading; only a typed figure does.
    if (std::exchange(typedIn_[int(typed)], false))
      enterTypedResult(*b, typed);
    else
      화면계산표시();
  });
}

// Reads the trial's file values, works one reading back from the typed figure and offers both
// values for storing in a single call. The box text is read after the file, and the results are
// recalculated only once the pair is stored.
void DensityForm::enterTypedResult(frame::InputBox& box, TypedResult typed) {
  xb::WorkArea& doc = table();
  const int k = aggregate::trialOf(typed);
  // The reading is worked back from the trial's readings as the file holds
  // them, read from it once.
  const QString n = QString::number(k);
  const QStringList names{"GSWT" + n, "GCSW" + n, "DSWT" + n, "CWT" + n, "WMIL" + n, "WON" + n};
  QList<int> positions;
  for (const QString& name : names)
    if (const int pos = doc.fieldPos(name)) positions << pos;
  const QList<xb::DiskField> file = doc.onDisk(positions);
  // A field the table lacks has position 0, which is not in positions, so it reads as 0, just as a
  // null value does.
  auto onDisk = [&](const QString& name) {
    const int at = int(positions.indexOf(doc.fieldPos(name)));
    return at < 0 || file[at].value.isNull() ? 0.0 : file[at].value.toDouble();
  };
  const DensityReadings r{onDisk("GSWT" + n), onDisk("GCSW" + n), onDisk("DSWT" + n), onDisk("CWT" + n),
                          onDisk("WMIL" + n)};
  const double figure = box.number();
  const QString field = typedField(typed);
  const auto& [resultShown, readingShown] = shownOnEntry_[int(typed)];
  const frame::CellEntry e = frame::enterValues(
      box, doc, frame::boxCaption(box),
      {{field, figure, resultShown},
       {workedBackField(test_, typed), workedBackReading(test_, r, onDisk("WON" + n), water(), typed, figure),
        readingShown}},
      field);
  // A refused entry ends here, before any recalculation or commit.
  if (e == frame::CellEntry::Refused) {
    shell::refuseEdit();
    return;
  }
  // Kept the other's: the screen shows the file and nothing of the typed
  // figure is worked back; the results follow the file's row when the leave
  // step runs again on it.
  if (e != frame::CellEntry::Stored || !hasDocument()) return;
  화면계산표시();
}

// Recalculates from the document's row, not from the text in the boxes, so a typed result must be
// stored before this runs. Without a document the calculation is skipped but the commit and
// refresh still take place.
void DensityForm::화면계산표시() {
  if (hasDocument()) {
    const DensityResult r = recalcDensity(test_, table(), water());
    publishDensity(rt().g(), test_, r, good(), nogood());
    // The mean arrives as finished text, while the difference is formatted here with two decimals.
    // The flag is a failure flag, so true selects the nogood() text.
    auto show = [&](const char* stem, const QString& mean, double diff, bool fails) {
      const QString s = QString::fromUtf8(stem);
      setLabel(s + "평균", mean);
      setLabel(s + "오차", num::str(diff, 5, 2));
      setLabel(s + "판정", fails ? nogood() : good());
    };
    show("표건", r.mSsd, r.dSsd, r.failSsd);
    show("절건", r.mOvenDry, r.dOvenDry, r.failOvenDry);
    show("겉보기", r.mApparent, r.dApparent, r.failApparent);
    show("흡수", r.mAbsorption, r.dAbsorption, r.failAbsorption);
  }
  commitAndRefresh();
}

}  // namespace aggregate
