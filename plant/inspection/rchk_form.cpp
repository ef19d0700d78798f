/*
 * Turns a sample's measurements into breaking loads, means, test dates and a verdict, and lets the
 * row be filled by typing or by import. The current RCHK row is read into a ProductInput,
 * computeProduct() works on that, and the results go back to the same row. Leaving or clicking
 * certain boxes starts this path, and printing runs it over a whole document. The imports switch
 * to another work area, choose a source row, return to the form's table and store the values as
 * one entry over what the form showed. They depend on the areas loadStep() opens.
 */
#include "plant/inspection/rchk_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "frame/buttonbar.h"
#include "frame/formtop.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/invoice.h"
#include "shell/runtime.h"

namespace inspection {

namespace {
using frame::BoxDesc;
// Gives the box callbacks a plain function to call; the override it reaches recalculates, saves
// and redraws.
void recalc(frame::BaseForm& f) { f.화면계산표시(); }

const QString kDone = QStringLiteral("데이타 입력완료!");
}  // namespace

// Takes a copy of the row's inputs, so the calculation itself needs no work area. Results such as
// the means and loads are not read back, which is why what someone types over them has no
// influence.
ProductInput productInputOf(const xb::WorkArea& wa) {
  ProductInput in;
  in.type = wa.get("type").toString();
  in.sl = wa.get("sl").toDouble();
  in.sh1 = wa.get("sh1").toDouble();
  in.air = wa.get("air").toDouble();
  in.z2 = wa.get("z2").toDouble();
  in.sh2 = wa.get("sh2").toDouble();
  in.yum = wa.get("yum").toDouble();
  in.z3 = wa.get("z3").toDouble();
  // Field names count from 1 and the arrays from 0: i = 0 reads s71 and s281.
  for (int i = 0; i < 3; ++i) {
    in.s7[i] = wa.get(QStringLiteral("s7%1").arg(i + 1)).toDouble();
    in.s28[i] = wa.get(QStringLiteral("s28%1").arg(i + 1)).toDouble();
  }
  in.cdate = wa.get("cdate").toDate();
  return in;
}

// Overwrites the result fields from the inputs, including those that have a box of their own: a
// load of 1 typed where the strength is 24 becomes 19230 again. It works on the row `wa` stands on
// and does not save; that is left to the caller.
ProductResult recalcProductRow(xb::WorkArea& wa) {
  const ProductResult r = computeProduct(productInputOf(wa));
  putChanged(wa, "z1", r.z1);
  for (int i = 0; i < 3; ++i) {
    const QString k = QString::number(i + 1);
    putChanged(wa, "haju7" + k, r.haju7[i]);
    putChanged(wa, "haju28" + k, r.haju28[i]);
  }
  putChanged(wa, "av7", r.av7);
  putChanged(wa, "av28", r.av28);
  putChanged(wa, "haav7", r.haav7);
  putChanged(wa, "haav28", r.haav28);
  putChanged(wa, "g", r.g);
  putChanged(wa, "date7", r.date7);
  putChanged(wa, "date28", r.date28);
  putChanged(wa, "pan", r.pan);
  return r;
}

RchkForm::RchkForm(shell::Runtime& rt, QWidget* parent)
    : BaseForm(rt, QStringLiteral("RCHK"), QStringLiteral("제품검사 성적서"), parent) {
  printMode = 2;
  inspectionKind = 2;
}

void RchkForm::loadStep() {
  BaseForm::loadStep();
  openProductTables(rt(), QStringLiteral("RCHK"));
  // The intermediate inspection is opened under an alias of its own in the import area, so
  // data_load() can move through it without touching the form's row.
  openContainerTable(rt(), schema::kTestContainer, QStringLiteral("CUNIT"), kImportArea, QStringLiteral("CUNIT_I"),
                     xb::Buffering::None);
  // Leaves area 1 selected at the end, whatever area the openings above selected last.
  rt().session().select(1);
}

// Lays the form out from top to bottom with a running `y`, so a change of height in one block
// moves the blocks that follow it. The imports, the list and the button bar have fixed positions
// and do not move along.
void RchkForm::build() {
  frame::buildFormTop(*this, QStringLiteral("제 품 검 사  성 적 서"));
  int y = frame::addHeaderLookups(*this, {QStringLiteral("납품처"), QStringLiteral("시험자"), QStringLiteral("채취장소")});
  auto* lot = new frame::LotNumberBox(*this, this, frame::LotNumberBox::Kind::Copy);
  lot->setGeometry(20, y, 300, 26);
  auto* mix = new frame::MixPicker(*this, this, false, false);
  mix->setGeometry(20, y + 28, 610, 26);
  y += 60;
  const auto R = recalc;
  addBoxes({
      {.member = "Dpk1", .field = "cdate", .label = "채취 일자", .at = {110, y, 110, 24}, .kind = BoxDesc::Date},
      {.member = "로트크기", .field = "lot", .label = "로트  크기", .at = {330, y, 100, 24}},
      {.member = "Embossedfield2", .field = "ctime", .mask = "9999", .label = "시간", .at = {110, y + 28, 60, 24}},
      {.member = "Embossedfield1", .field = "cno", .label = "차량  번호", .at = {330, y + 28, 60, 24}},
      {.member = "번호", .field = "gongno", .label = "시료  번호", .at = {520, y + 28, 100, 24}},
      {.member = "Embossedfield13", .field = "gumlot", .label = "검사로트량", .at = {110, y + 56, 100, 24}},
      {.member = "Embossedfield11", .field = "gulhap", .label = "결  합  재", .at = {330, y + 56, 100, 24}},
      {.member = "Embossedfield12", .field = "ger", .label = "현  장 명", .at = {110, y + 84, 200, 24}, .korean = true},
      {.member = "Embossedfield3", .field = "sijang", .label = "시험  장소", .at = {400, y + 84, 200, 24}},
  });
  // The column heads below need a line of their own.
  y += 136;
  // The measured values on the left have no callback: a slump changed from 150 to 100 leaves the
  // verdict as it was until something else recalculates. The standards and tolerances on the right
  // recalculate when left or clicked. `z1` is itself a result, so 80 typed there turns back into
  // the computed 150.
  addBoxes({
      {.member = "슬럼", .field = "sl", .mask = "999", .label = "슬럼프", .at = {110, y, 60, 24}},
      {.member = "공기량", .field = "air", .mask = "99.9", .label = "공기량", .at = {110, y + 28, 60, 24}},
      {.member = "염화물량", .field = "yum", .mask = "9.9999", .label = "염화 물량", .at = {110, y + 56, 60, 24}},
      {.member = "온도", .field = "ondo", .mask = "99.9", .label = "콘크온도", .at = {110, y + 84, 60, 24}},
      {.member = "Embossedfield4", .field = "ondo1", .mask = "99.9", .label = "대기온도", .at = {110, y + 112, 60, 24}},
      {.member = "슬럼프1", .field = "z1", .mask = "999", .label = "슬 럼 프", .at = {330, y, 50, 24}, .onLeave = R,
       .onClick = R},
      {.member = "슬럼프오차", .field = "sh1", .mask = "999", .at = {400, y, 50, 24}, .onLeave = R, .onClick = R},
      {.member = "공기량1", .field = "z2", .mask = "99.9", .label = "공 기 량", .at = {330, y + 28, 50, 24}, .onLeave = R,
       .onClick = R},
      {.member = "공기량오차", .field = "sh2", .mask = "99.9", .at = {400, y + 28, 50, 24}, .onLeave = R, .onClick = R},
      {.member = "염화물량1", .field = "z3", .mask = "9.9999", .label = "염 화 물 량", .at = {330, y + 56, 60, 24},
       .onLeave = R, .onClick = R},
  });
  auto label = [this](const QString& text, int x, int yy, int w = 60) { return addLabel(this, text, x, yy, w); };
  label(QStringLiteral("mm"), 175, y, 30);
  label(QStringLiteral("%"), 175, y + 28, 30);
  label(QStringLiteral("㎏/㎥"), 175, y + 56, 40);
  label(QStringLiteral("℃"), 175, y + 84, 30);
  label(QStringLiteral("℃"), 175, y + 112, 30);
  label(QStringLiteral("기 준"), 330, y - 24);
  label(QStringLiteral("판 정"), 400, y - 24);
  label(QStringLiteral("±"), 385, y, 15);
  label(QStringLiteral("mm이내"), 455, y);
  label(QStringLiteral(" ±"), 385, y + 28, 15);
  label(QStringLiteral("%이내"), 455, y + 28);
  label(QStringLiteral("㎏/㎥이하"), 395, y + 56, 70);

  y += 150;
  label(QStringLiteral("압축강도"), 20, y, 70);
  label(QStringLiteral("(MPa)"), 20, y + 24, 70);
  label(QStringLiteral("7  일"), 90, y + 28, 40);
  label(QStringLiteral("28 일"), 90, y + 56, 40);
  // Collected in one list and added together further down. The three columns stand at x = 130, 200
  // and 270, for strengths and loads alike.
  QList<BoxDesc> strengths;
  for (int i = 1; i <= 3; ++i) {
    const QString n = QString::number(i);
    const int x = 130 + (i - 1) * 70;
    label(QStringLiteral("X %1").arg(i), x + 10, y, 40);
    strengths << BoxDesc{.member = "강도7" + n, .field = "s7" + n, .mask = "999.9", .at = {x, y + 28, 60, 24}, .onLeave = R}
              << BoxDesc{.member = "강도28" + n, .field = "s28" + n, .mask = "999.9", .at = {x, y + 56, 60, 24},
                         .onLeave = R};
  }
  // The member names do not run in column order: the second 7-day load is Embossedfield7 and the
  // third Embossedfield6. Position in these arrays decides the field, so sorting them would swap
  // the loads of samples 2 and 3.
  const char* loads7[] = {"Embossedfield5", "Embossedfield7", "Embossedfield6"};
  const char* loads28[] = {"Embossedfield8", "Embossedfield10", "Embossedfield9"};
  label(QStringLiteral("파괴하중"), 20, y + 90, 70);
  label(QStringLiteral("(kg)"), 20, y + 114, 70);
  for (int i = 0; i < 3; ++i) {
    const int x = 130 + i * 70;
    strengths << BoxDesc{.member = QString::fromUtf8(loads7[i]), .field = QStringLiteral("haju7%1").arg(i + 1),
                         .at = {x, y + 90, 60, 24}, .onLeave = R}
              << BoxDesc{.member = QString::fromUtf8(loads28[i]), .field = QStringLiteral("haju28%1").arg(i + 1),
                         .at = {x, y + 118, 60, 24}, .onLeave = R};
  }
  // Just the 28-day means get boxes; av7 and haav7 are still calculated and stored in the row.
  strengths << BoxDesc{.member = "강도평균", .field = "av28", .label = "평균", .at = {366, y + 56, 50, 24}, .onLeave = R}
            << BoxDesc{.member = "하중평균", .field = "haav28", .label = "평균", .at = {366, y + 118, 54, 24},
                       .onLeave = R};
  strengths << testDateBoxes(y + 28);
  // The boxes must exist before the member() lookups that follow, which would otherwise find
  // nothing to caption.
  addBoxes(strengths);
  // Both means are captioned "평균": each goes by its block's caption too.
  if (QWidget* w = member(QStringLiteral("강도평균"))) w->setProperty("caption", QStringLiteral("압축강도 평균"));
  if (QWidget* w = member(QStringLiteral("하중평균"))) w->setProperty("caption", QStringLiteral("파괴하중 평균"));

  addAdmixturePicker(*this, this, 20, y + 150);

  // The imports and the shipping line stand under the list: below the
  // admixture picker the button bar begins.
  const int bx = 640, yy = 520;
  auto check = [this](const char* member, const QString& text, int x, int y0, int w, std::function<void()> run) {
    return addImportCheck(*this, member, text, x, y0, w, std::move(run));
  };
  // The names Check8, Check3, Check6 and Check7 are looked up again by data_load() and
  // chartImport() to find the box that was clicked. Renaming one here means renaming it there.
  check("Check8", QStringLiteral("중간검사데이타 불러오기"), bx, yy, 200, [this] { data_load(); });
  const QString tip = QStringLiteral("이곳을 클릭 하면 관리도 데이타를 불러 옵니다!!!");
  // Kinds 0, 1 and 2 are strengths, air and slump; the number selects the field names, headings
  // and title in chartImport().
  check("Check3", QStringLiteral("관리도에서 불러오기"), bx, yy + 26, 150, [this] { chartImport(0); })->setToolTip(tip);
  check("Check6", QStringLiteral("관리도에서 불러오기"), bx + 160, yy + 26, 150, [this] { chartImport(1); })->setToolTip(tip);
  check("Check7", QStringLiteral("관리도에서 불러오기"), bx, yy + 52, 150, [this] { chartImport(2); })->setToolTip(tip);

  addShipmentLine(*this, yy + 86, {.labelW = 60, .plantX = bx + 70, .plantW = 90, .entryLabelX = bx + 170,
                                   .entryLabelW = 100, .entryX = bx + 270, .entryW = 130, .loadEntry = false,
                                   .takeSeries = true, .labelX = bx});

  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 420);
  list->setup();
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 1035, 40);
}

// Without a table nothing happens at all. On an empty table the calculation and the save are
// skipped, but the form is still redrawn.
void RchkForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  if (!wa->eof()) {
    recalcProductRow(*wa);
    shell::s_save(rt());
  }
  refreshForm();
}

void RchkForm::beforePrintRows(const QString& docuno) {
  // Every row of the document, not only the one the run stands on.
  recalcDocument(*this, docuno, [](xb::WorkArea& wa) { recalcProductRow(wa); });
}

// Both imports choose their row through here, so replacing `pickList` is enough to run them
// without a window.
bool RchkForm::pick(xb::WorkArea& wa, const QString& title, const QList<PickColumn>& columns) {
  return pickRow(pickList, this, wa, title, columns);
}

// Looks for the intermediate inspection with the current document number and offers the list when
// there is none. True means that the values are in the file, not merely that a row was chosen.
bool RchkForm::data_load() {
  xb::Session& s = rt().session();
  xb::WorkArea* cunit = s.area(kImportArea);
  xb::WorkArea& doc = table();
  // With no import area or no row to fill it stops without a message, before the selected area is
  // changed.
  if (!cunit || doc.eof()) return false;
  s.select(kImportArea);
  const QString number = text::alltrim(rt().g().text("ddocuno"));
  cunit->goTop();
  const bool found =
      findIntermediate(*cunit, number, [this](auto& wa, const auto& title, const auto& columns) {
        return pick(wa, title, columns);
      });
  table();
  // The end of the file is checked as well as the answer, so that no values are taken from an area
  // that stands on no row.
  if (!found || cunit->eof()) {
    tellNothingChosen(windowTitle());
    return false;
  }
  QWidget* at = member(QStringLiteral("Check8"));
  // Slumps come over ten times larger, 7.3 becoming 73, and an `ave` of 0 leaves the chloride
  // already in the row. The result is false when the person keeps another workstation's value.
  const bool stored = takeIntermediate(at ? *at : *this, doc, *cunit, QString());
  shell::s_save(rt());
  // Done is said only of values now in the file: a value kept of another
  // workstation's, or a deletion, was told already.
  if (stored) ui::message(kDone, windowTitle(), ui::Icon::Information);
  refreshForm();
  return stored;
}

// Offers the chart rows of the row's sampling date. Strengths are taken one by one, while air and
// slump are reduced to the mean of their three readings. `kind` must be 0, 1 or 2, as it indexes
// the tables below directly.
bool RchkForm::chartImport(int kind) {
  xb::Session& s = rt().session();
  xb::WorkArea* xbar = s.area(kChartArea);
  xb::WorkArea& doc = table();
  if (!xbar || doc.eof()) return false;
  // Read from the form's row before the chart area is selected; the filter keeps its own copy of
  // the date.
  const QDate d = doc.get("cdate").toDate();
  static const char* const triples[3][3] = {{"s281", "s282", "s283"}, {"a1", "a2", "a3"}, {"s1", "s2", "s3"}};
  static const char* const headings[3][3] = {
      {"강도1", "강도2", "강도3"}, {"공기량1", "공기량2", "공기량3"}, {"슬럼프1", "슬럼프2", "슬럼프3"}};
  static const char* const titles[3] = {" >   관리도 압축강도 데이타 [종료:Esc키]  < ",
                                        " >   관리도 공기량 데이타 [종료:Esc키]  < ",
                                        " >   관리도 슬럼프 데이타 [종료:Esc키]  < "};
  s.select(kChartArea);
  // The validity test matters for a sample without a date: two empty dates compare equal, so chart
  // rows without a date would otherwise be offered.
  xbar->setFilter([d](const xb::WorkArea& a) { return d.isValid() && a.get("tdate").toDate() == d && measuredChartRow(a); });
  xbar->goTop();
  QList<PickColumn> columns{{"docuno", "서류번호", 12}, {"tdate", "일자", 10}, {"g", "규격", 12}};
  for (int i = 0; i < 3; ++i) columns.push_back({triples[kind][i], headings[kind][i], 10});
  // When no row passes the filter the list is not opened, and the import ends in the same message
  // as a cancelled choice.
  const bool onRow = !xbar->eof() && pick(*xbar, QString::fromUtf8(titles[kind]), columns);
  std::array<double, 3> v{};
  const bool got = onRow && !xbar->eof();
  // The values are copied while the filter still stands and the area is on the chosen row; after
  // that the chart area is no longer needed.
  if (got)
    for (int i = 0; i < 3; ++i) v[i] = xbar->get(triples[kind][i]).toDouble();
  // Cleared on the chosen and the cancelled path alike, so the next user of the area does not
  // inherit this date.
  xbar->clearFilter();
  table();
  if (!got) {
    tellNothingChosen(windowTitle());
    return false;
  }
  // The values taken are the person's entry over what the form showed.
  QWidget* tick = member(QString::fromLatin1(kind == 0 ? "Check3" : kind == 1 ? "Check6" : "Check7"));
  QList<std::pair<QString, QVariant>> values;
  if (kind == 0) {
    values = {{QStringLiteral("s281"), v[0]}, {QStringLiteral("s282"), v[1]}, {QStringLiteral("s283"), v[2]}};
  } else {
    // There may be no mean to take, and then nothing is entered. Slumps of 150, 155 and 160 give
    // 155.
    const auto m = chartMean(v[0], v[1], v[2]);
    if (!m) {
      tellNothingChosen(windowTitle());
      return false;
    }
    values = {{QString::fromLatin1(kind == 1 ? "air" : "sl"), *m}};
  }
  // The three strengths go in as one entry, so a conflict with another workstation raises one
  // question and the answer holds for all of them.
  const frame::CellEntry e = frame::enterImport(tick ? *tick : *this, doc, values);
  // Leaves before the save, the message and the redraw.
  if (e == frame::CellEntry::Gone) return false;
  // The strengths say nothing: their results follow at the next recalculation.
  if (kind != 0) {
    shell::s_save(rt());
    if (e == frame::CellEntry::Stored) ui::message(kDone, windowTitle(), ui::Icon::Information);
  }
  // Redrawn after a refusal too: if the other workstation's air of 6.2 was kept, the box must show
  // 6.2 and not the value from before.
  refreshForm();
  return e == frame::CellEntry::Stored;
}

void RchkForm::testDates() { fillTestDates(*this); }

}  // namespace inspection
