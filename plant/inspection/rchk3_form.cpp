/*
 * Shows, recalculates and fills the RCHK3 product inspection report, one table row per sample. The
 * boxes, the imports and the print preparation all meet in recalcRow, which reads a row's
 * measurements, computes the verdict, means, test dates and admixture, and writes them back to the
 * same row. The imports take values from intermediate inspections, other product inspections or
 * the control chart, and refresh the form after they have written. Other tables are opened in work
 * areas of their own, so the methods go back to the document's table before they touch its rows.
 */
#include "plant/inspection/rchk3_form.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>

#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/formtop.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace inspection {

namespace {
using frame::BoxDesc;
// A plain function, so that one handler can be put into many box descriptions: the standards run
// it from onClick, the strengths, average and verdict from onLeave.
void recalc(frame::BaseForm& f) { f.화면계산표시(); }
}  // namespace

// Returns an empty path for a series outside 1 to 20 or not written plainly. "7" gives
// MDBF/MDESIGN7.dbf, while "07" also parses as 7 but differs from the number written back, so it
// is refused.
QString seriesMixFile(const QString& workstationFolder, const QString& series) {
  const QString s = series.trimmed();
  bool ok = false;
  const int n = s.toInt(&ok);
  // Only a plain series number names a file: nothing else reaches the path.
  if (!ok || n < 1 || n > 20 || s != QString::number(n)) return {};
  return paths::lookup(workstationFolder, {QStringLiteral("MDBF"), QStringLiteral("MDESIGN%1.dbf").arg(n)});
}

// Reads the four admixture amounts of one mix from its series file. A refused series, an absent
// file, no code column or no matching mix all give four zeros, so the caller needs no separate
// error case.
std::array<double, 4> seriesAdmixtures(const QString& workstationFolder, const QString& series, double code) {
  std::array<double, 4> adm{};
  const QString path = seriesMixFile(workstationFolder, series);
  if (path.isEmpty() || !QFileInfo::exists(path)) return adm;
  auto t = xb::DbfTable::open(path, xb::OpenMode::Shared);
  const int c = t->fieldIndex("code");
  // An index below 0 means that this file has no such column; its amount then counts as 0.
  const int f[4] = {t->fieldIndex("adm"), t->fieldIndex("adm1"), t->fieldIndex("adm2"), t->fieldIndex("adm3")};
  if (c < 0) return adm;
  for (int r = 1; r <= t->recordCount(); ++r) {
    const xb::Row row = t->read(r);
    // The first row that is not deleted and carries exactly this code wins; later duplicates are
    // not read.
    if (row.deleted || row.values[c].toDouble() != code) continue;
    for (int i = 0; i < 4; ++i) adm[i] = f[i] >= 0 ? row.values[f[i]].toDouble() : 0;
    break;
  }
  return adm;
}

Rchk3Form::Rchk3Form(shell::Runtime& rt, QWidget* parent)
    : BaseForm(rt, QStringLiteral("RCHK3"), QStringLiteral("Quorlan(주)"), parent) {
  printMode = 2;
  inspectionKind = 2;
}

// The base step runs first, because the buffering is set on the table in area 1 and that area may
// still be empty before it. The two tables opened afterwards use other areas, so area 1 is
// selected again at the end.
void Rchk3Form::loadStep() {
  BaseForm::loadStep();
  // Every change is written at once.
  if (xb::WorkArea* wa = rt().session().area(1)) wa->setBuffering(xb::Buffering::None);
  openPrintRows(rt(), QStringLiteral("RCHK3"));
  openContainerTable(rt(), schema::kMasterContainer, QStringLiteral("HONHWA"), kAdmixtureArea, QStringLiteral("HONHWA"),
                     xb::Buffering::None);
  rt().session().select(1);
}

// Lays the form out from top to bottom. y is the running top edge of the current block and each
// block moves it on by its own height, so a row added to one block means raising the step after
// it.
void Rchk3Form::build() {
  frame::buildFormTop(*this, QStringLiteral("제 품 검 사  성 적 서"));
  int y = frame::addHeaderLookups(*this, {QStringLiteral("현장명"), QStringLiteral("시험자")});
  auto* lot = new frame::LotNumberBox(*this, this);
  lot->setGeometry(20, y, 300, 26);
  auto* mix = new frame::MixPicker(*this, this);
  mix->setGeometry(20, y + 28, 610, 26);
  y += 60;
  const auto R = recalc;
  addBoxes({
      {.member = "채취일자", .field = "cdate", .label = "채취 일자", .at = {110, y, 110, 24}, .kind = BoxDesc::Date},
      {.member = "로트크기", .field = "lot", .label = "로트 크기", .at = {330, y, 100, 24}},
      {.member = "시료번호1", .field = "gongno", .label = "시료 번호", .at = {520, y, 100, 24}},
      {.member = "Embossedfield2", .field = "ctime", .label = "시  간", .at = {110, y + 28, 60, 24}},
      {.member = "Embossedfield1", .field = "cno", .label = "차량번호", .at = {330, y + 28, 60, 24}},
      {.member = "슬럼", .field = "sl", .mask = "999", .label = "슬럼프", .at = {110, y + 56, 60, 24}},
      {.member = "공기량", .field = "air", .mask = "99.9", .label = "공기량", .at = {330, y + 56, 60, 24}},
      {.member = "염화물량", .field = "yum", .mask = "9.9999", .label = "염화 물량", .at = {110, y + 84, 60, 24}},
      {.member = "온도", .field = "ondo", .mask = "99.9", .label = "온 도", .at = {330, y + 84, 60, 24}},
  });
  y += 124;
  // Nominal values and tolerances, two boxes to a row with the sign between them. The labels that
  // follow are placed by the same y, so boxes and labels have to move together.
  addBoxes({
      {.member = "슬럼프1", .field = "z1", .mask = "999", .label = "슬 럼 프", .at = {110, y, 50, 24}, .onClick = R},
      {.member = "슬럼프오차", .field = "sh1", .mask = "999", .at = {185, y, 50, 24}, .onClick = R},
      {.member = "공기량1", .field = "z2", .mask = "99.9", .label = "공 기 량", .at = {110, y + 28, 50, 24}, .onClick = R},
      {.member = "공기량오차", .field = "sh2", .mask = "99.9", .at = {185, y + 28, 50, 24}, .onClick = R},
      {.member = "염화물량1", .field = "z3", .mask = "9.9999", .label = "염 화 물 량", .at = {110, y + 56, 60, 24},
       .onClick = R},
      {.member = "온도1", .field = "sh4", .mask = "99.9", .label = "CONC온도", .at = {110, y + 84, 50, 24}, .onClick = R},
      {.member = "온도3", .field = "z4", .mask = "99.9", .at = {185, y + 84, 50, 24}, .onClick = R},
  });
  auto label = [this](const QString& text, int x, int yy, int w = 60) { return addLabel(this, text, x, yy, w); };
  label(QStringLiteral("±"), 165, y, 15);
  label(QStringLiteral("mm이내"), 240, y);
  label(QStringLiteral(" ±"), 165, y + 28, 15);
  label(QStringLiteral("%이내"), 240, y + 28);
  label(QStringLiteral("㎏/㎥이하"), 175, y + 56, 70);
  label(QStringLiteral("-"), 165, y + 84, 15);
  label(QStringLiteral("℃"), 240, y + 84, 20);

  y += 124;
  QList<BoxDesc> strengths;
  label(QStringLiteral("압축강도"), 20, y);
  label(QStringLiteral("N/㎟"), 80, y, 30);
  label(QStringLiteral("7  일"), 20, y + 28);
  label(QStringLiteral("28 일"), 20, y + 56);
  // One column per specimen, 70 pixels apart. For i = 2, x is 180 and the boxes are 강도72 on field
  // s72 and 강도282 on field s282; recalcRow builds the same field names.
  for (int i = 1; i <= 3; ++i) {
    const QString n = QString::number(i);
    const int x = 110 + (i - 1) * 70;
    label(QStringLiteral("X %1").arg(i), x + 10, y, 40);
    strengths << BoxDesc{.member = "강도7" + n, .field = "s7" + n, .mask = "999.9", .at = {x, y + 28, 60, 24}, .onLeave = R}
              << BoxDesc{.member = "강도28" + n, .field = "s28" + n, .mask = "999.9", .at = {x, y + 56, 60, 24},
                         .onLeave = R};
  }
  // Both boxes show fields that recalcRow computes, so a value typed here lasts only until the
  // recalculation that leaving the box starts.
  strengths << BoxDesc{.member = "강도평균", .field = "av28", .label = "평  균", .at = {366, y + 56, 50, 24}, .onLeave = R}
            << BoxDesc{.member = "판정", .field = "pan", .label = "종합판정", .at = {520, y + 84, 80, 24}, .onLeave = R};
  strengths << testDateBoxes(y + 28);
  addBoxes(strengths);
  addAdmixturePicker(*this, this, 20, y + 118);

  const int yy = y + 152;
  // Hands back the widget it made, so that a tooltip can be set on it in the same statement.
  auto check = [this](const char* member, const QString& text, int x, int y0, int w, std::function<void()> run) {
    return addImportCheck(*this, member, text, x, y0, w, std::move(run));
  };
  const QString tip = QStringLiteral("이곳을 클릭 하면 관리도 데이타를 불러 옵니다!!!");
  // The member names Check1 to Check3 and the kinds 0 to 2 belong together: chartImport looks the
  // widget up again by its kind.
  check("Check1", QStringLiteral("관리도"), 20, yy, 80, [this] { chartImport(0); })->setToolTip(tip);
  check("Check2", QStringLiteral("관리도"), 100, yy, 80, [this] { chartImport(1); })->setToolTip(tip);
  check("Check3", QStringLiteral("관리도"), 180, yy, 80, [this] { chartImport(2); })->setToolTip(tip);
  check("Check4", QStringLiteral("중간검사데이타 불러오기"), 20, yy + 26, 180, [this] { data_load(); });
  check("Check6", QStringLiteral("제품검사1 데이타불러오기"), 210, yy + 26, 190, [this] { data_load1(); });
  check("Check5", QStringLiteral("로트번호계산"), 410, yy + 26, 120, [this] { sequenceLotNumbers(); });
  // A label without text: an unmarked click area.
  auto* hidden = new QCheckBox(this);
  // chartImport finds this widget by the name Label19 for kind 3, so the name must stay in step
  // with its ticks table.
  hidden->setObjectName(QStringLiteral("Label19"));
  hidden->setGeometry(270, yy, 40, 24);
  hidden->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 0; height: 0; }"));
  addMember(hidden);
  // clicked is raised by the person's click and not when code sets the check state, so setting the
  // mark from code does not start another import.
  connect(hidden, &QCheckBox::clicked, this, [this] { chartImport(3); });

  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 600);
  list->setup();
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 1035, 40);
}

// Works on whatever row the area stands on and neither moves nor saves; the caller does both. The
// screen and the print preparation use it, so they get the same results.
void Rchk3Form::recalcRow(xb::WorkArea& wa) {
  LocalInput in;
  in.type = wa.get("type").toString();
  // Pairs each field name with the place in the input that takes its number, so a new input needs
  // one more pair here.
  for (auto [f, v] : {std::pair{"sl", &in.sl}, {"sh1", &in.sh1}, {"air", &in.air}, {"z2", &in.z2}, {"sh2", &in.sh2},
                      {"yum", &in.yum}, {"z3", &in.z3}, {"ondo", &in.ondo}, {"sh4", &in.sh4}, {"z4", &in.z4}})
    *v = wa.get(f).toDouble();
  for (int i = 0; i < 3; ++i) {
    in.s7[i] = wa.get(QStringLiteral("s7%1").arg(i + 1)).toDouble();
    in.s28[i] = wa.get(QStringLiteral("s28%1").arg(i + 1)).toDouble();
  }
  in.cdate = wa.get("cdate").toDate();
  const LocalResult r = computeLocal(in);
  // msx names the series file and sno the mix within it. The four amounts found there then choose
  // the admixture code and name.
  const auto [code, name] = admixtureProduct(
      seriesAdmixtures(rt().workstationFolder(), wa.get("msx").toString(), wa.get("sno").toDouble()),
      admixtureProducts(rt()));
  // z1 is a result and not an input: it is computed without reading the stored z1, so a nominal
  // slump typed in its box is replaced here.
  putChanged(wa, "z1", r.z1);
  putChanged(wa, "hw_code", code);
  putChanged(wa, "bigo", name);
  putChanged(wa, "av7", r.av7);
  putChanged(wa, "av28", r.av28);
  putChanged(wa, "pan", r.pan);
  putChanged(wa, "g", r.g);
  putChanged(wa, "date7", r.date7);
  putChanged(wa, "date28", r.date28);
}

// Does nothing before the table is open. At end of file there is no row to compute or save, but
// the form is still refreshed so that its boxes follow the table.
void Rchk3Form::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  if (!wa->eof()) {
    recalcRow(*wa);
    shell::s_save(rt());
  }
  refreshForm();
}

// Recalculates the document's rows through recalcRow before they are printed, so samples not shown
// on the form are brought up to date too.
void Rchk3Form::beforePrintRows(const QString& docuno) {
  recalcDocument(*this, docuno, [this](xb::WorkArea& wa) { recalcRow(wa); });
}

bool Rchk3Form::pick(xb::WorkArea& wa, const QString& title, const QList<PickColumn>& columns) {
  return pickRow(pickList, this, wa, title, columns);
}

// The chooser lets the shared import code open this form's own list. When nothing is imported the
// method returns before the refresh.
bool Rchk3Form::data_load() {
  const auto chooser = [this](auto& wa, const auto& title, const auto& columns) { return pick(wa, title, columns); };
  QWidget* at = member(QStringLiteral("Check4"));
  if (!importIntermediate(*this, at ? *at : *this, chooser, QString())) return false;
  refreshForm();
  return true;
}

// Copies every sample of a chosen RCHK document into new rows of this report. It returns false,
// after telling the person, when the table is empty or nothing was chosen.
bool Rchk3Form::data_load1() {
  xb::WorkArea& doc = table();
  xb::WorkArea& rchk = openContainerTable(rt(), schema::kTestContainer, QStringLiteral("RCHK"), kImportArea,
                                          QStringLiteral("RCHK_I"), xb::Buffering::None);
  // Sorted by document number and then lot number, so the samples of one document stand together
  // in the list.
  rchk.indexOn(QStringLiteral("ALLTRIM(DOCUNO)+ALLTRIM(TNO)"), QStringLiteral("cdate_rchk"));
  rchk.goTop();
  // The end of file test comes first, so an empty table goes straight to the message without
  // opening a list.
  const bool found =
      !rchk.eof() && pick(rchk, QStringLiteral(" >   제 품 검 사 성 적 서   < "),
                          {{"docuno", " 서류번호 ", 12}, {"cdate", " 채취일자 ", 10}, {"g", " 규격 ", 15},
                           {"nap", " 현장명 ", 25},    {"tno", " LOT번호 ", 15},   {"air", " 공기량 ", 8},
                           {"sl", " 슬럼프 ", 8},      {"yum", " 염화물량 ", 10},  {"ondo", "온 도", 6},
                           {"s281", "28일강도1", 12},  {"s282", "28일강도2", 12},  {"s283", "28일강도3", 12}});
  table();
  if (!found || rchk.eof()) {
    tellNothingChosen(windowTitle());
    return false;
  }
  const QString number = text::alltrim(rchk.get("docuno").toString());
  // fieldPos counts from 1, with 0 for an absent field, while valueAt counts from 0.
  const int pos = rchk.fieldPos("docuno") - 1;
  // The person picks one row, but the document's other samples come along: all visible rows with
  // the same trimmed number are gathered before the first new row is written.
  QList<xb::Row> rows;
  for (int r : rchk.visibleRecnos())
    if (text::alltrim(rchk.valueAt(r, pos).toString()) == number) rows << rchk.rowAt(r);
  // The import's own new rows, copied whole from the chosen document.
  xb::SystemWrites import("import");
  for (const xb::Row& row : rows) {
    doc.appendBlank();
    // Fields are matched by name and not by position, so the two tables may differ in layout; a
    // field that this report lacks is skipped.
    for (int i = 0; i < rchk.fields().size(); ++i) {
      const QString f = rchk.fields()[i].name;
      if (doc.fieldPos(f)) doc.replace(f, row.values[i]);
    }
  }
  shell::s_save(rt());
  refreshForm();
  return true;
}

// kind is 0 for slump, 1 for air, 2 and 3 for the two sets of strength columns. It indexes the
// tables below without a check, so it must stay within 0 to 3. Kinds 0 and 1 store one mean, kinds
// 2 and 3 three separate strengths.
bool Rchk3Form::chartImport(int kind) {
  xb::Session& s = rt().session();
  xb::WorkArea& doc = table();
  if (doc.eof()) return false;
  // Taken from the document before the chart table is opened; it decides where the list starts.
  const QDate d = doc.get("cdate").toDate();
  static const char* const triples[4][3] = {
      {"s1", "s2", "s3"}, {"a1", "a2", "a3"}, {"s281", "s282", "s283"}, {"ss281", "ss282", "ss283"}};
  static const char* const headings[4][3] = {{"슬럼프1", "슬럼프2", "슬럼프3"},
                                             {"공기량1", "공기량2", "공기량3"},
                                             {"강도1", "강도2", "강도3"},
                                             {"강  도1", "강  도2", "강  도3"}};
  static const char* const titles[4] = {
      " >   관리도 슬럼프 데이타 [종료:Esc키]  < ", " >   관리도 공기량 데이타 [종료:Esc키]  < ",
      " >   관리도 압축강도 데이타 [종료:Esc키]  < ", " >   관리도 강도데이타 [종료:Esc키]  < "};
  const int area = kImportArea + 1;  // closed again below
  xb::WorkArea& xbar = openContainerTable(rt(), schema::kTestContainer, QStringLiteral("XBAR"), area,
                                          QStringLiteral("XBAR_I"), xb::Buffering::None);
  // The whole table, from the first row of the sampling date; generated rows are no readings.
  xbar.setFilter(measuredChartRow);
  // An invalid sampling date matches no row, not even one whose own date is empty, and the list
  // then starts at the top.
  if (!xbar.locate([d](const xb::WorkArea& a) { return d.isValid() && a.get("tdate").toDate() == d; })) xbar.goTop();
  QList<PickColumn> columns{{"docuno", "서류번호", 12}, {"tdate", "일자", 10}, {"g", "규격", 12}};
  for (int i = 0; i < 3; ++i) columns.push_back({triples[kind][i], headings[kind][i], 10});
  const bool onRow = !xbar.eof() && pick(xbar, QString::fromUtf8(titles[kind]), columns);
  // The readings are copied out here because the chart's area is closed before they are used; xbar
  // must not be touched after that.
  std::array<double, 3> v{};
  const bool got = onRow && !xbar.eof();
  if (got)
    for (int i = 0; i < 3; ++i) v[i] = xbar.get(triples[kind][i]).toDouble();
  s.close(area);
  table();
  std::optional<double> m = got ? chartMean(v[0], v[1], v[2]) : std::nullopt;
  // Slump and air need a mean, so a row that gives none counts as nothing chosen. The strengths
  // are taken as they stand, with or without a mean.
  if (!got || (kind < 2 && !m)) {
    tellNothingChosen(windowTitle());
    return false;
  }
  // The values taken are the person's entry over what the form showed.
  QList<std::pair<QString, QVariant>> values;
  if (kind < 2)
    values = {{QString::fromLatin1(kind == 0 ? "sl" : "air"), *m}};
  else
    values = {{QStringLiteral("s281"), v[0]}, {QStringLiteral("s282"), v[1]}, {QStringLiteral("s283"), v[2]}};
  static const char* const ticks[4] = {"Check1", "Check2", "Check3", "Label19"};
  QWidget* tick = member(QString::fromLatin1(ticks[kind]));
  // The check box is passed as the place of the entry, or the form itself if the box is not found.
  // The form is refreshed whatever the outcome, but only a stored entry returns true.
  const frame::CellEntry e = frame::enterImport(tick ? *tick : *this, doc, values);
  refreshForm();
  return e == frame::CellEntry::Stored;
}

// Renumbers the lots of the open document. It collects the rows, reads time and lot of each, lets
// sequenceLots work out the new numbers, then writes the other samples first and the shown one
// last.
void Rchk3Form::sequenceLotNumbers() {
  xb::WorkArea& wa = table();
  const QString number = text::alltrim(rt().g().text("ddocuno"));
  const int pos = wa.fieldPos("docuno") - 1, ct = wa.fieldPos("ctime"), tn = wa.fieldPos("tno");
  // 0 stands for no shown row, as record numbers start at 1. The position is kept because the
  // loops below move the table.
  const int here = wa.eof() ? 0 : wa.recno();
  QList<int> recnos;
  for (int r : wa.visibleRecnos())
    if (text::alltrim(wa.valueAt(r, pos).toString()) == number) recnos << r;
  // The shown sample is numbered from the lot its box shows, as the person
  // read it; the document's other samples from the file at the click.
  auto* lotBox = qobject_cast<frame::InputBox*>(member(QStringLiteral("로트번호")));
  QList<std::pair<QString, QString>> rows;
  QList<QVariant> read;
  for (int r : recnos) {
    wa.go(r);
    QVariant tno = wa.onDisk(tn).value;
    // While the lot box holds an unfinished edit its text is not used, and the number on disk
    // counts instead.
    if (r == here && lotBox && !lotBox->pendingEdit()) tno = lotBox->text();
    rows.push_back({wa.onDisk(ct).value.toString(), tno.toString()});
    read << tno;
  }
  // lots, read and recnos run in parallel: entry i of each belongs to the same sample, so none may
  // be filtered or sorted alone.
  const QList<QString> lots = sequenceLots(rows);
  int refused = 0;
  for (int i = 0; i < recnos.size(); ++i) {
    if (recnos[i] == here) continue;
    wa.go(recnos[i]);
    // The value read earlier goes along with the new one. Each row has its own try, so one that
    // cannot be written does not stop the rest, and a deleted row is caught first so that it is
    // not counted as refused.
    try {
      wa.enter(tn, lots[i], read[i]);
    } catch (const xb::DeletedRow&) {
      // Deleted elsewhere since it was read: no sample to number.
    } catch (const xb::Error&) {
      // Held by another workstation: that sample keeps its number, and the person is told.
      ++refused;
    }
  }
  // One message, however many samples were refused.
  if (refused)
    ui::message(QStringLiteral("다른 작업자가 이 자료를 저장하고 있어 지금은 저장하지 못했습니다."), QStringLiteral("저장 확인"),
                ui::Icon::Warning);
  // Runs only if there is a shown row and it belongs to this document.
  if (const qsizetype at = recnos.indexOf(here); here && at >= 0) {
    wa.go(here);
    // The shown sample's number is the person's entry over what its box showed.
    QWidget* tick = member(QStringLiteral("Check5"));
    frame::enterImport(tick ? *tick : *this, wa, {{QStringLiteral("tno"), lots[at]}});
  }
  // Covers a shown row that is not among the document's samples: the loops have moved away from
  // it, and the refresh must show it again.
  if (here && !wa.eof() && wa.recno() != here) wa.go(here);
  refreshForm();
}

}  // namespace inspection
