/*
 * Runs the daily production screen, whose edits feed one recalculation. That pass takes work area
 * 1 back, works out the consumption of the current document, reads the rows again, carries the
 * stocks through them, writes the result to the table, commits it, and then publishes the figures
 * as runtime variables and labels. The month button commits first, then fills two work tables and
 * redeclares part of the same variables for the print. Area 1, the variables and the remembered
 * record number are shared by these paths, so each starts by regaining the table.
 */
#include "plant/production/sengsan_form.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "frame/buttonbar.h"
#include "frame/containers.h"
#include "frame/formtop.h"
#include "frame/mixbrow.h"
#include "frame/recordlist.h"
#include "plant/fieldmix/hsujung.h"
#include "plant/production/monthly_print.h"
#include "platform/xbase/writekinds.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/formhost.h"
#include "shell/runtime.h"

namespace production {

namespace {

using frame::BoxDesc;

void recalc(frame::BaseForm& f) { f.화면계산표시(); }

// A field the table lacks reads as 0. fieldPos counts from 1 and gives 0 for a missing name, while
// valueAt counts from 0.
double number(const xb::WorkArea& wa, int rec, const char* field) {
  const int pos = wa.fieldPos(QString::fromLatin1(field));
  return pos ? wa.valueAt(rec, pos - 1).toDouble() : 0;
}

// The order must match the ratios array in publishFigures, which pairs the two by index.
const char* const kRatioNames[] = {"MH", "WH", "MMH", "WWH", "YMH", "YWH"};

// The seven groups of the material columns: caption, the field of a row
// (empty: a figure of the recalculation), whether typed.
struct Group {
  const char* caption;
  const char* member;
  int part;  // 0 unit, 1 open, 2 receipt, 3 to-date receipts, 4 consumption, 5 to-date consumption, 6 closing
  bool input;
};
// The order here is the order of the lines on the screen. The members of parts 3 and 5 are looked
// up again by name in showFigures, so renaming them here alone would leave their labels empty.
const Group kGroups[] = {
    {"단위질량(kg/㎥)", "단위질량", 0, true}, {"전일재고", "전일재고", 1, true}, {"금일입고", "금일입고", 2, true},
    {"입고누계", "입고누계", 3, false},       {"금일출고", "금일출고", 4, false}, {"출고누계", "출고누계", 5, false},
    {"금일재고", "금일재고", 6, false},
};

// Parts 3 and 5 have no field in a row; the empty name makes build create an output label instead
// of an edit box.
const char* fieldOf(const Material& m, int part) {
  switch (part) {
    case 0: return m.unit;
    case 1: return m.open;
    case 2: return m.receipt;
    case 4: return m.consumption;
    case 6: return m.closing;
    default: return "";
  }
}

// As the stock fields beside them hold amounts: two places, binders too.
QString amountText(double v) { return num::str(v, 12, 2).trimmed(); }

}  // namespace

SengsanForm::SengsanForm(shell::Runtime& rt, QWidget* parent)
    : BaseForm(rt, QStringLiteral("SENGSAN"), QStringLiteral("생산일보/월보"), parent) {
  printMode = 2;
  inspectionKind = 2;
}

// The focus leaves each child as it is destroyed: the panel's leave step must
// not run on a form half gone, nor read its panel freed before them.
SengsanForm::~SengsanForm() { disconnect(qApp, &QApplication::focusChanged, this, nullptr); }

// Covers the names that publishFigures and 생산월보 declare; keep the three in step. A material with
// suffix S1 adds IBS1, CUS1, JUS1, JES1, ITS1 and CTS1, and one without a suffix adds none.
QStringList SengsanForm::resultPublics() const {
  QStringList p{"MO", "MYEAR", "H1", "V1", "HH", "VV", "MM3", "YH", "YV", "YM3"};
  for (const char* r : kRatioNames) p << QString::fromLatin1(r);
  for (const Material& m : materials())
    if (*m.suffix)
      for (const char* pre : {"IB", "CU", "JU", "JE", "IT", "CT"})
        p << QString::fromLatin1(pre) + QString::fromLatin1(m.suffix);
  return p;
}

void SengsanForm::loadStep() {
  vars::Registry& g = rt().g();
  g.declare(QStringLiteral("입도계산안함"), 0);
  g.declare(QStringLiteral("특별양식"), 0);
  // The general correction unless a field mix screen has chosen another.
  if (!g.exists(QStringLiteral("h_양식")) || g.number(QStringLiteral("h_양식")) == 0)
    g.declare(QStringLiteral("h_양식"), 1);
  fieldmix::publish(g, fieldmix::Result{});
  BaseForm::loadStep();
  xb::WorkArea& wa = table();
  wa.goBottom();
  g.set("ddocuno", wa.get("docuno"));
  // 0 stands for "no row shown"; regainTable then goes to the last record.
  shownRecno_ = wa.eof() ? 0 : wa.recno();
  shell::openPrintRows(rt(), QStringLiteral("SENGSAN"), kPrintRowsArea);
  shell::openPrintRows(rt(), QStringLiteral("IMPAN"), kMonthCopyArea).zap();
  shell::openPrintRows(rt(), QStringLiteral("MPAN"), kMonthTotalsArea);
  // Opening the work tables must not leave one of them as the selected area, since the form works
  // on area 1.
  rt().session().select(1);
}

void SengsanForm::unloadStep() {
  BaseForm::unloadStep();
  // The three work tables are the workstation's own, held only while the
  // screen is open: a window-less print on this workstation opens them too.
  // By alias: a form opened meanwhile may have taken their areas.
  xb::Session& s = rt().session();
  for (const char* alias : {"SENGSAN_P", "IMPAN_P", "MPAN_P"}) s.close(QString::fromLatin1(alias), true);
}

void SengsanForm::build() {
  frame::buildFormTop(*this, QStringLiteral("생산일보 / 생산월보"));
  auto* mix = new frame::MixPicker(*this, this);
  mix->setGeometry(20, 90, 610, 26);
  auto* basis = frame::makeFieldContainer(*this, QStringLiteral("표면수"), this, QStringLiteral("표면수1"));
  basis->setGeometry(20, 120, 300, 26);
  const auto R = recalc;
  addBoxes({
      {.member = "Dpk1", .field = "tdate", .label = "일 자", .at = {70, 150, 120, 24}, .kind = BoxDesc::Date,
       .onLeave = R},
      {.member = "생산량", .field = "m3", .mask = "9999.99", .label = "생 산 량", .at = {244, 150, 80, 24}, .onLeave = R},
      {.member = "운전시간", .field = "h", .mask = "999.99", .label = "운전시간", .at = {390, 150, 70, 24}, .onLeave = R},
      {.member = "소비전력", .field = "v", .mask = "9999999.9", .label = "소비전력", .at = {540, 150, 90, 24},
       .onLeave = R},
      {.member = "년월", .field = "mm1", .mask = "999999", .label = "년월", .at = {70, 180, 80, 24}, .onLeave = R},
  });

  // The material columns and their seven groups.
  const int x0 = 130, w = 64, top = 300;
  int x = x0;
  for (const Material& m : materials()) {
    // A material without a caption gets no column. The loop over the boxes below must skip the
    // same ones, or captions and boxes would drift apart.
    if (!*m.caption) continue;
    auto* cap = new QLabel(QString::fromLatin1(m.caption), this);
    cap->setGeometry(x, top - 22, w - 2, 20);
    cap->setAlignment(Qt::AlignCenter);
    x += w;
  }
  QList<BoxDesc> boxes;
  int y = top;
  for (const Group& gr : kGroups) {
    auto* cap = new QLabel(QString::fromUtf8(gr.caption), this);
    cap->setGeometry(20, y, x0 - 24, 24);
    x = x0;
    for (int k = 0; k < kMaterials; ++k) {
      const Material& m = materials()[k];
      if (!*m.caption) continue;
      // Unit masses exist for aggregates alone. Leaving the loop, rather than skipping, relies on
      // the aggregates standing first in materials().
      if (gr.part == 0 && !isAggregate(k)) break;
      // The number is the material's index plus one, not its column on the screen, so skipped
      // materials leave gaps in the numbering.
      const QString member = QString::fromUtf8(gr.member) + QString::number(k + 1);
      const char* field = fieldOf(m, gr.part);
      if (*field)
        boxes << BoxDesc{.member = member, .field = QString::fromLatin1(field), .at = {x, y, w - 2, 24},
                         .onLeave = gr.input ? std::function<void(frame::BaseForm&)>(R) : nullptr,
                         .readOnly = !gr.input};
      else
        boxes << BoxDesc{.member = member, .at = {x, y, w - 2, 24}, .kind = BoxDesc::Output};
      x += w;
    }
    y += 28;
  }
  addBoxes(boxes);

  // The cross-size and moisture panel 입도율1: one recalculation per edit,
  // one more when the focus leaves the panel.
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("입도율1"));
  panel->setGeometry(20, 500, 620, 200);
  addMember(panel);
  QList<BoxDesc> pb;
  const QList<PanelBox>& all = overlapPanelBoxes();
  // Places follow the order of overlapPanelBoxes: 0-11 four to a row, 12-23 three to a row, the
  // rest in one line. Index 17 gives 5 % 3 = 2 and 5 / 3 = 1, so x = 430 and y = 48: third column,
  // second row, which is box G2S3.
  for (int i = 0; i < all.size(); ++i) {
    QRect at;
    if (i < 12) at = {60 + (i % 4) * 50, 20 + (i / 4) * 28, 44, 24};
    else if (i < 24) at = {330 + ((i - 12) % 3) * 50, 20 + ((i - 12) / 3) * 28, 44, 24};
    else at = {60 + (i - 24) * 50, 160, 44, 24};
    pb << BoxDesc{.member = all[i].member, .field = all[i].field, .mask = "9.9", .at = at, .onLeave = R};
  }
  addBoxes(pb, panel);
  auto label = [panel](const QString& t, const QRect& r) {
    auto* l = new QLabel(t, panel);
    l->setGeometry(r);
    l->setAlignment(Qt::AlignCenter);
  };
  for (int g = 1; g <= 4; ++g) label(QStringLiteral("G%1").arg(g), {60 + (g - 1) * 50, 0, 44, 18});
  for (int s = 1; s <= 3; ++s) label(QStringLiteral("S%1속").arg(s), {14, 20 + (s - 1) * 28, 44, 24});
  for (int s = 1; s <= 3; ++s) label(QStringLiteral("S%1").arg(s), {330 + (s - 1) * 50, 0, 44, 18});
  for (int g = 1; g <= 4; ++g) label(QStringLiteral("G%1속").arg(g), {284, 20 + (g - 1) * 28, 44, 24});
  const QStringList moist{"S1", "S2", "S3", "G1", "G2", "G3", "G4"};
  for (int i = 0; i < moist.size(); ++i) label(moist[i], {60 + i * 50, 140, 44, 18});
  // Each caption is split into one label per syllable. The first two run down beside the rows, the
  // third runs across beside the moisture boxes.
  for (int i = 0; i < 3; ++i) {
    label(QString(QStringLiteral("잔류율")[i]), {0, 20 + i * 28, 14, 24});
    label(QString(QStringLiteral("통과율")[i]), {270, 20 + i * 28, 14, 24});
    label(QString(QStringLiteral("표면수")[i]), {0 + i * 14, 160, 14, 24});
  }
  // Moving between two boxes of the panel triggers nothing here, as the box's own leave step has
  // already recalculated. Losing the focus to no widget at all counts as leaving the panel.
  connect(qApp, &QApplication::focusChanged, this, [this, panel](QWidget* old, QWidget* now) {
    if (old && panel->isAncestorOf(old) && !(now && panel->isAncestorOf(now))) 화면계산표시();
  });

  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(785, 90, 270, 180);
  list->setFixedColumns({{QStringLiteral("docuno"), QStringLiteral("서류번호"), 90},
                         {QStringLiteral("tdate"), QStringLiteral("작업일자"), 80},  // a date whole
                         {QStringLiteral("type"), QStringLiteral("규 격 명"), 60},
                         {QStringLiteral("m3"), QStringLiteral("생산량"), 48}});
  list->setup();

  auto* more = new QPushButton(QStringLiteral("연속입력"), this);
  more->setObjectName(QStringLiteral("Command1"));
  more->setToolTip(QStringLiteral("여기를 누르면 계속 입력 됩니다.!!"));
  more->setGeometry(660, 500, 120, 30);
  addMember(more);
  connect(more, &QPushButton::clicked, this, [this] {
    regainTable();
    if (table().eof()) return;
    frame::continueDocument(*this);
    // The new row becomes the one to return to if another form takes area 1.
    shownRecno_ = table().eof() ? 0 : table().recno();
  });
  auto* month = new QPushButton(QStringLiteral("생산월보"), this);
  month->setObjectName(QStringLiteral("Command2"));
  month->setGeometry(660, 540, 120, 30);
  addMember(month);
  // Totals come first because the dialog's buttons print what 생산월보 left in the work table and the
  // variables.
  connect(month, &QPushButton::clicked, this, [this] {
    생산월보();
    openMonthlyPrintDialog(*this);
    refreshForm();
  });

  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 1035, 40);
}

bool SengsanForm::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) regainTable();
  return BaseForm::event(e);
}

void SengsanForm::regainTable() {
  // A closed screen holds nothing, whatever activation is still on its way.
  if (!isVisible()) return;
  xb::Session& s = rt().session();
  vars::Registry& g = rt().g();
  // Its work tables as well: a form opened meanwhile took their areas, and
  // gave them back when it closed.
  const struct {
    const char* table;
    int area;
  } work[] = {{"SENGSAN", kPrintRowsArea}, {"IMPAN", kMonthCopyArea}, {"MPAN", kMonthTotalsArea}};
  for (const auto& w : work)
    if (s.alias(w.area).compare(QString::fromLatin1(w.table) + QStringLiteral("_P"), Qt::CaseInsensitive) != 0)
      shell::openPrintRows(rt(), QString::fromLatin1(w.table), w.area);
  xb::WorkArea* wa = s.area(1);
  // Area 1 is still ours, so its current row and buffered edits stay as they are; selecting it is
  // enough.
  if (wa && s.alias(1).compare(QLatin1String("SENGSAN"), Qt::CaseInsensitive) == 0) {
    s.select(1);
    return;
  }
  // Another form took work area 1 while this one stood open.
  const xb::Container kdbf =
      xb::Container::open(shell::containerFile(rt().dataFolder(), QString::fromLatin1(schema::kTestContainer)));
  xb::WorkArea& own = s.use(std::shared_ptr<xb::Store>(kdbf.openTable(QStringLiteral("SENGSAN"), xb::OpenMode::Shared)),
                            QStringLiteral("SENGSAN"), 1, /*again=*/true);
  // Edits stay buffered until tableUpdateLocked writes them, which the recalculation and the month
  // totals both count on.
  own.setBuffering(xb::Buffering::Table);
  // The remembered record can be 0 or lie past the end of the file, so it is checked before the
  // jump.
  if (shownRecno_ >= 1 && shownRecno_ <= own.reccount())
    own.go(shownRecno_);
  else
    own.goBottom();
  // These variables are shared between forms and may still name the other form's table and
  // document.
  g.set("finame", QStringLiteral("SENGSAN"));
  shell::setOpenForm(g, this);
  g.set("ddocuno", own.get("docuno"));
  s.select(1);
  if (frame::RecordList* l = recordList()) l->setup();
}

// Fills two lists in step: rows[i] was read from record recnos[i], which is how callers write
// results back. The rows come in the table's visible order, and the stock is carried along that
// order.
QList<DayRow> SengsanForm::readRows(QList<int>& recnos) {
  xb::WorkArea& wa = table();
  QList<DayRow> rows;
  recnos.clear();
  const int doc = wa.fieldPos("docuno") - 1, day = wa.fieldPos("tdate") - 1;
  for (int rec : wa.visibleRecnos()) {
    DayRow r;
    r.docuno = text::alltrim(wa.valueAt(rec, doc).toString());
    r.tdate = wa.valueAt(rec, day).toDate();
    r.m3 = number(wa, rec, "M3");
    r.h = number(wa, rec, "H");
    r.v = number(wa, rec, "V");
    for (int k = 0; k < kMaterials; ++k) {
      const Material& m = materials()[k];
      if (isAggregate(k)) r.unit[k] = number(wa, rec, m.unit);
      r.open[k] = number(wa, rec, m.open);
      r.receipt[k] = number(wa, rec, m.receipt);
      r.consumption[k] = number(wa, rec, m.consumption);
      r.closing[k] = number(wa, rec, m.closing);
    }
    rows << r;
    recnos << rec;
  }
  return rows;
}

// Works out the consumption of each row of one document. For S1 at 800 kg per m3 and 1.2 m3
// produced, 960 kg at a unit mass of 1500 gives 0.64 m3, stored in MJ.
void SengsanForm::consumeDocument(const QString& docuno) {
  xb::WorkArea& wa = table();
  const int doc = wa.fieldPos("docuno") - 1;
  for (int rec : wa.visibleRecnos()) {
    if (text::alltrim(wa.valueAt(rec, doc).toString()) != docuno) continue;
    wa.go(rec);
    const fieldmix::Result r = fieldmix::hsujung(rt(), false);
    // The correction may select another area or move the record pointer, so both are set again
    // before the row is read and written.
    table();
    wa.go(rec);
    if (!r.message.isEmpty()) ui::message(r.message);
    std::array<double, 6> mult{};
    for (int k = 0; k < 6; ++k)
      mult[k] = wa.get(k == 0 ? QStringLiteral("hmult") : QStringLiteral("hmult%1").arg(k)).toDouble();
    DayRow row;
    row.m3 = wa.get("m3").toDouble();
    for (int k = 0; k < kAggregates; ++k) row.unit[k] = wa.get(QString::fromLatin1(materials()[k].unit)).toDouble();
    // When the correction fails, consume still runs, on empty amounts, so the row does not keep
    // figures from an earlier pass.
    consume(row, r.ok ? perCubicMetre(r.o, r.h1, mult) : Amounts{});
    for (int k = 0; k < kMaterials; ++k) {
      const Material& m = materials()[k];
      // The unit mass is written back because consume can change it: a stored 0 comes back as
      // 1500.
      if (isAggregate(k)) wa.replace(QString::fromLatin1(m.unit), row.unit[k]);
      wa.replace(QString::fromLatin1(m.consumption), row.consumption[k]);
    }
  }
}

void SengsanForm::화면계산표시() {
  // Messages and refreshes during a pass can move the focus, and the leave steps would call this
  // again. The guard ends such a nested call, and Done lifts it on any way out.
  if (inRecalc_) return;
  regainTable();
  xb::WorkArea* wa = tableOrNull();
  if (!wa || wa->eof()) {
    refreshForm();
    return;
  }
  inRecalc_ = true;
  struct Done {
    bool& b;
    ~Done() { b = false; }
  } done{inRecalc_};
  ++recalcs_;
  // The consumptions, stocks and mark are what the recalculation computes
  // from the rows: the form's step.
  xb::StepWrites step;
  // The stocks run over the rows as the file holds them: rows another
  // workstation appended (its 연속입력) or changed since this one read them.
  wa->revalidate();
  const int here = wa->recno();
  const QString docuno = text::alltrim(wa->get("docuno").toString());
  consumeDocument(docuno);
  // Read after consumeDocument, so that the stocks are carried with the consumption just stored.
  QList<int> recnos;
  QList<DayRow> rows = readRows(recnos);
  // head and end bound the first unbroken run of rows with this number. If there is none, both
  // equal rows.size() and no stock is written.
  int head = 0;
  while (head < rows.size() && rows[head].docuno != docuno) ++head;
  int end = head;
  while (end < rows.size() && rows[end].docuno == docuno) ++end;
  // Changes the rows in place. With an opening of 100, receipts of 20 and consumption of 0.64, day
  // 1 closes at 119.36; day 2 opens with that and, after 10 in and 3.2 out, closes at 126.16.
  figures_ = recalculate(rows, head, end);
  // Stocks are written for this document alone. Later documents keep their stored opening until
  // they are recalculated themselves.
  for (int i = head; i < end; ++i) {
    wa->go(recnos[i]);
    for (int k = 0; k < kMaterials; ++k) {
      const Material& m = materials()[k];
      wa->replace(QString::fromLatin1(m.open), rows[i].open[k]);
      wa->replace(QString::fromLatin1(m.closing), rows[i].closing[k]);
    }
  }
  wa->go(here);
  wa->replace("use_chk", 1);
  publishFigures(figures_);
  // Conflict-checked: another workstation's change is not overwritten.
  shell::reportCommit(rt(), 1, wa->tableUpdateLocked(false));
  table();
  // The commit can leave fewer records than before, so the old number is checked before going back
  // to it.
  if (here <= wa->reccount()) wa->go(here);
  shownRecno_ = wa->eof() ? 0 : wa->recno();
  showFigures(figures_);
  refreshForm();
}

// 생산월보 declares some of these names too, with month values, so what IB, CU, JU, JE, HH or MM3
// holds depends on which of the two ran last.
void SengsanForm::publishFigures(const Figures& f) {
  vars::Registry& g = rt().g();
  for (int k = 0; k < kMaterials; ++k) {
    const QString sfx = QString::fromLatin1(materials()[k].suffix);
    if (sfx.isEmpty()) continue;
    g.declare(QStringLiteral("IB") + sfx, f.toDateReceipts[k]);
    g.declare(QStringLiteral("CU") + sfx, f.toDateConsumption[k]);
    g.declare(QStringLiteral("JU") + sfx, f.open[k]);
    g.declare(QStringLiteral("JE") + sfx, f.closing[k]);
    g.declare(QStringLiteral("IT") + sfx, f.dayReceipts[k]);
    g.declare(QStringLiteral("CT") + sfx, f.dayConsumption[k]);
  }
  g.declare("H1", f.hours);
  g.declare("V1", f.power);
  g.declare("HH", f.monthHours);
  g.declare("VV", f.monthPower);
  g.declare("MM3", f.monthVolume);
  g.declare("YH", f.yearHours);
  g.declare("YV", f.yearPower);
  g.declare("YM3", f.yearVolume);
  // The ratios are text so that a day without hours can show a blank instead of a division by
  // zero.
  const QString ratios[] = {f.mh, f.wh, f.mmh, f.wwh, f.ymh, f.ywh};
  for (int i = 0; i < 6; ++i) g.declare(QString::fromLatin1(kRatioNames[i]), ratios[i]);
}

void SengsanForm::showFigures(const Figures& f) {
  for (int k = 0; k < kMaterials; ++k) {
    // Materials without a caption have no label on the screen, hence the test for null.
    if (QLabel* l = output(QStringLiteral("입고누계%1").arg(k + 1))) l->setText(amountText(f.toDateReceipts[k]));
    if (QLabel* l = output(QStringLiteral("출고누계%1").arg(k + 1))) l->setText(amountText(f.toDateConsumption[k]));
  }
}

MonthFigures SengsanForm::생산월보() {
  regainTable();
  xb::WorkArea& wa = table();
  vars::Registry& g = rt().g();
  // The month comes from the current row's typed mm1 and is taken before the commit and the
  // reading of rows. An empty table passes an empty text.
  const Month m = monthOf(wa.eof() ? QString() : wa.get("mm1").toString());
  // The copy reads committed rows: what the screen still buffers is written first.
  shell::reportCommit(rt(), 1, wa.tableUpdateLocked(false));
  table();
  QList<int> recnos;
  const QList<DayRow> rows = readRows(recnos);
  // All rows go in, not just those of the month.
  const MonthFigures f = monthFigures(rows, m);

  xb::WorkArea* copy = rt().session().area(kMonthCopyArea);
  xb::WorkArea* totals = rt().session().area(kMonthTotalsArea);
  QList<MonthRow> month;
  if (copy) copy->zap();
  for (int i = 0; i < rows.size(); ++i) {
    // Rows are picked by their date, not by their own mm1: for 202612 a row dated 2026-11-30 stays
    // out.
    if (rows[i].tdate.year() != m.year || rows[i].tdate.month() != m.month) continue;
    const xb::Row rec = wa.rowAt(recnos[i]);
    // Values are matched by field name, so the copy's columns need not stand in the order of the
    // daily table.
    if (copy) copy->appendRow(copy->rowByName(wa.fields(), rec.values));
    MonthRow r;
    r.tdate = rows[i].tdate;
    r.sno = number(wa, recnos[i], "SNO");
    r.type = wa.valueAt(recnos[i], wa.fieldPos("type") - 1).toString();
    r.m3 = rows[i].m3;
    r.consumption = rows[i].consumption;
    month << r;
  }
  if (copy) (void)copy->tableUpdate(true);
  if (totals) {
    totals->zap();
    // Rows of the same mix become one total row: 1.2 and 6 m3 give 7.2, and MJ 0.64 and 3.2 give
    // 3.84.
    for (const TotalRow& t : monthTotals(month)) {
      QList<QPair<QString, xb::Value>> values{{"tdate", t.tdate}, {"type", t.type}, {"m3", t.m3}};
      for (int k = 0; k < kMaterials; ++k) values.append({QString::fromLatin1(materials()[k].consumption), t.consumption[k]});
      totals->appendRow(totals->rowWith(values));
    }
    (void)totals->tableUpdate(true);
  }
  table();
  g.declare("MO", f.mo);
  g.declare("MYEAR", f.year);
  for (int k = 0; k < kMaterials; ++k) {
    const QString sfx = QString::fromLatin1(materials()[k].suffix);
    if (sfx.isEmpty()) continue;
    g.declare(QStringLiteral("JU") + sfx, f.open[k]);
    g.declare(QStringLiteral("IB") + sfx, f.receipts[k]);
    g.declare(QStringLiteral("CU") + sfx, f.consumption[k]);
    g.declare(QStringLiteral("JE") + sfx, f.closing[k]);
  }
  // The figures of the day and the year are not declared here and keep what the last recalculation
  // gave them.
  g.declare("HH", f.hours);
  g.declare("VV", f.power);
  g.declare("MM3", f.volume);
  g.declare("MMH", f.mmh);
  g.declare("WWH", f.wwh);
  return f;
}

}  // namespace production
