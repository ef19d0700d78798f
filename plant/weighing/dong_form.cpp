/*
 * Puts one batch record on screen with each material's set value, weighed mass, error, limits and
 * verdict, and keeps the record recalculated and stored. loadStep declares the shared variables
 * and opens the work tables, build lays out the grid and the tabs, and unloadStep releases what
 * was taken. The arithmetic is done by recalcDongRecord; the code here decides whether its result
 * is refused, committed or shown. Two further tabs list log rows for the day of the current
 * document, and importLog brings moisture from them into the batch.
 */
#include "plant/weighing/dong_form.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <QCheckBox>
#include <QScopeGuard>

#include "frame/sharedwrite.h"
#include "frame/boxes.h"
#include "plant/moisture/browse.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/store.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace weighing {

namespace {

// loadStep declares exactly these names and unloadStep releases them, so a name added here is
// covered at both ends. The loops yield AAR1 to AAR12, P_ADCHK1 to P_ADCHK4 and P_AAR1 to P_AAR4.
QStringList scalarPublics() {
  QStringList l{QStringLiteral("j_pan"), QStringLiteral("v_cnt")};
  for (int i = 1; i <= 12; ++i) l << QStringLiteral("AAR%1").arg(i);
  for (int j = 1; j <= 4; ++j) l << QStringLiteral("P_ADCHK%1").arg(j) << QStringLiteral("P_AAR%1").arg(j);
  return l;
}

}  // namespace

DongForm::DongForm(shell::Runtime& rt, QWidget* parent)
    : BatchForm(rt, QStringLiteral("DONG"), QStringLiteral("동하중"), parent) {}

void DongForm::loadStep() {
  vars::Registry& g = rt().g();
  declareArrays(50);
  // Every name starts as the number 0; the lines below then declare P_ADCHK1 to P_ADCHK4 and j_pan
  // again as text, so they must stay after this loop.
  for (const QString& p : scalarPublics()) g.declare(p, 0);
  for (int j = 1; j <= 4; ++j) g.declare(QStringLiteral("P_ADCHK%1").arg(j), QStringLiteral("AD"));
  g.declare(QStringLiteral("j_pan"), QString());
  g.declare(QStringLiteral("특별양식"), 0);
  BaseForm::loadStep();
  openTolerances(rt());
  openWorkTable(rt(), QStringLiteral("PDBF"), QStringLiteral("DONG"), kPrintRowsArea, QStringLiteral("pdong"));
  // Emptied at each opening, so rows left from an earlier session don't carry over.
  openWorkTable(rt(), QStringLiteral("PDATA"), QStringLiteral("DONG"), kShippingArea, QStringLiteral("pdata_dong")).zap();
  // The two log tables are opened without buffering. loadLog reads this one for tab 0 and the
  // older one for tab 1, so the areas used here and there must agree.
  shell::openContainerTable(rt(), schema::kTestContainer, QStringLiteral("PYO1"), kLogArea, QStringLiteral("PYO1"),
                            xb::Buffering::None);
  shell::openContainerTable(rt(), schema::kTestContainer, QStringLiteral("PYO"), kOlderLogArea, QStringLiteral("PYO"),
                            xb::Buffering::None);
  rt().session().select(1);
}

void DongForm::unloadStep() {
  releasePublics(scalarPublics());
  BatchForm::unloadStep();
  // Its workstation tables are held only while it is open (see WCON's).
  xb::Session& s = rt().session();
  for (const char* alias : {"pdong", "pdata_dong"}) s.close(QString::fromLatin1(alias), true);
  s.close(QStringLiteral("dong1"));
}

void DongForm::build() {
  buildCommon(QStringLiteral("동하중  검사성적서"), true);
  // %1 stands for the row number: row 3 of the first column is bound to su3. Columns with an empty
  // field have no name pattern here; the weighed one gets its field from weighedField, and the two
  // error columns are filled by showErrors. Only the weighed column is marked as recalculating, so
  // a changed limit affects the verdict at the next recalculation, not when it is typed.
  buildGrid({{.caption = "설정", .stem = "설정", .field = "su%1"},
             {.caption = "계량", .stem = "계량", .field = "", .weighed = true, .recalculates = true},
             {.caption = "오차", .stem = "오차", .field = "", .readOnly = true},
             {.caption = "오차율", .stem = "오차율", .field = "", .readOnly = true},
             {.caption = "상한", .stem = "상한", .field = "ar%1", .area = kToleranceArea},
             {.caption = "하한", .stem = "하한", .field = "al%1", .area = kToleranceArea},
             {.caption = "판정", .stem = "판정", .field = "pa%1", .width = 82}},
            20, 296);
  buildPanelPage({640, buildMoisture(640, 340, true) + 4, 415, 170}, true);
  // Each log page is inserted at its own number, ahead of the panel page built before. Qt keeps
  // the current tab shown when others are inserted before it, so the index has to be set to 0
  // afterwards to bring the first log page forward.
  buildLogPage(0);
  buildLogPage(1);
  pages()->setCurrentIndex(0);
  // The weighed aggregates and admixtures take the masks of their places.
  for (int k = 1; k <= 18; ++k) {
    // Rows 1 to 7 take whole numbers and rows 13 to 18 two decimals; rows 8 to 12 keep the mask
    // the grid gave them.
    if (k <= 7) box(QStringLiteral("계량"), k)->setMask(QStringLiteral("9999"));
    if (k >= 13) box(QStringLiteral("계량"), k)->setMask(QStringLiteral("99.99"));
  }
}

// True only when the calculation succeeded and had to replace the volume. Unlike the screen
// recalculation, this neither commits nor shows a message itself.
bool DongForm::recalcRecord() {
  const DongRun run = recalcDongRecord(rt());
  return run.ok && run.r.m3Replaced;
}

void DongForm::commitRows() { shell::s_save(rt()); }

// Recalculates the current record, commits it and repaints. Without a table nothing happens;
// without a current row the form is only repainted. A refused result or an overflow thrown below
// leaves before commitRows, so neither is stored by this call.
void DongForm::화면계산표시() {
  if (!tableOrNull()) return;
  if (!goCurrent()) {
    BaseForm::refreshForm();
    return;
  }
  // The member passed by address outlives the call, which lets the missing-gravel message come
  // once for a document instead of at each recalculation.
  const DongRun run = recalcDongRecord(rt(), &gravelToldFor_);
  // Refused overlaps stay typed on the screen, uncommitted, until they are mended.
  if (run.refused) {
    BaseForm::refreshForm();
    return;
  }
  // A set value too wide for its text refuses the entry that made it (the
  // volume typed): the row goes back and the box and the set value are
  // named. Computed for a move, a print or an import, the material fails.
  if (run.ok && frame::entryBeingLeft())
    for (int k = 1; k <= kMaterials; ++k)
      if (hasScreenRow(k) && overflowed(run.r.set[size_t(k)]))
        throw xb::FieldOverflow(table().store().name(),
                                xb::Field{QStringLiteral("SU%1").arg(k), xb::FieldType::Numeric,
                                          run.r.setWidth[size_t(k)], run.r.setPlaces[size_t(k)]},
                                run.r.setValue[size_t(k)]);
  // A volume of 0 has already been replaced in the record at this point (a stored 0 becomes 6), so
  // the user is told and the commit below stores the new volume.
  if (run.ok && run.r.m3Replaced) ui::message(QStringLiteral("m3값이 0입니다!"), windowTitle(), ui::Icon::Information);
  // Also reached when run.ok is false without a refusal: typed values are still committed, and
  // only the error boxes are left unwritten.
  commitRows();
  BaseForm::refreshForm();
  if (run.ok) showErrors(run.r);
}

// Works from the result because these two columns have no table field to repaint from. With 1000
// set and 1030 weighed, the boxes show 30 and 3. Result arrays are indexed by material number,
// from 1.
void DongForm::showErrors(const DongResult& r) {
  for (int k = 1; k <= kMaterials; ++k) {
    if (!hasScreenRow(k)) continue;
    setDisplay(QStringLiteral("오차%1").arg(k), r.diff[size_t(k)]);
    setDisplay(QStringLiteral("오차율%1").arg(k), r.error[size_t(k)]);
  }
}

}  // namespace weighing

namespace weighing {

namespace {

struct LogColumn {
  const char* caption;
  const char* field;
};
// Page 0 gets the first set of columns, any other page the second. The lists are built once and
// returned by reference.
const QList<LogColumn>& logColumns(int page) {
  static const QList<LogColumn> pyo1 = {{"서류번호", "docuno"}, {"일자", "tdate"}, {"TM1", "time1"}, {"표S1", "p1"},
                                        {"표S2", "p5"},       {"표G1", "gp1"},   {"표G2", "gp5"},   {"S1잔", "jp1"},
                                        {"S2잔", "jp3"},      {"G1통", "jp5"},   {"G2통", "jp7"}};
  static const QList<LogColumn> pyo = {{"서류번호", "docuno"}, {"일자", "tdate"}, {"시간1", "time1"},
                                       {"표면S1", "pps1"},     {"시간2", "time2"}, {"표면S2", "pps2"}};
  return page == 0 ? pyo1 : pyo;
}

// These texts serve both as tab captions and as object names, and pageClicked recognises a log
// page by the latter.
const char* const kLogPages[] = {"표면수/입도 불러오기", "표면수불러오기"};

}  // namespace

void DongForm::buildLogPage(int page) {
  auto* w = new QWidget(pages());
  w->setObjectName(QString::fromUtf8(kLogPages[page]));
  const QList<LogColumn>& cols = logColumns(page);
  auto* list = new QTableWidget(0, int(cols.size()), w);
  list->setObjectName(QStringLiteral("pyo"));
  QStringList headings;
  for (const LogColumn& c : cols) headings << QString::fromUtf8(c.caption);
  list->setHorizontalHeaderLabels(headings);
  list->verticalHeader()->hide();
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  const QRect at = pages()->geometry();
  // Leaves a strip on the right for the button: with tabs 800 wide, the list ends at 710 and the
  // button spans 714 to 794.
  list->setGeometry(0, 0, at.width() - 90, at.height() - 30);
  auto* run = new QPushButton(QStringLiteral("데이타입력"), w);
  run->setObjectName(QStringLiteral("Command1"));
  run->setGeometry(at.width() - 86, 4, 80, 28);
  connect(run, &QPushButton::clicked, this, [this, page] { importLog(page); });
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list, &QWidget::customContextMenuRequested, this, [this, list, page](const QPoint& p) {
    // A right click imports only over the first column; beyond the last column columnAt gives -1
    // and nothing happens.
    if (list->columnAt(p.x()) == 0) importLog(page);
  });
  // Must be set before loadLog, which returns at once while the pointer is null.
  logs_[page] = list;
  pages()->insertTab(page, w, QString::fromUtf8(kLogPages[page]));
  loadLog(page);
}

// Log pages are matched by name, not by index, and refilled on each click so that they follow the
// document now current. Other tabs go to the base class.
void DongForm::pageClicked(int index) {
  for (int page = 0; page < 2; ++page)
    if (pages()->widget(index) && pages()->widget(index)->objectName() == QString::fromUtf8(kLogPages[page])) {
      loadLog(page);
      return;
    }
  BatchForm::pageClicked(index);
}

void DongForm::loadLog(int page) {
  QTableWidget* list = logs_[page];
  if (!list) return;
  // Cleared before the checks below, so an early return leaves an empty list rather than another
  // document's rows.
  list->setRowCount(0);
  xb::WorkArea* doc = tableOrNull();
  xb::WorkArea* log = rt().session().area(page == 0 ? kLogArea : kOlderLogArea);
  if (!doc || !log || doc->eof()) return;
  // The first eight characters are the day: 2026030201 and 2026030202 both give 20260302 and list
  // the same log rows.
  const QString day = text::left(text::alltrim(doc->get("docuno").toString()), 8);
  // Every string starts with an empty one, so without this check a blank document number would
  // list the whole log.
  if (day.isEmpty()) return;
  // fieldPos counts from 1 and valueAt from 0, hence the subtraction here and below.
  const int numberAt = log->fieldPos(QStringLiteral("docuno")) - 1;
  QList<int> rows;
  for (int r : log->liveRecnos())
    if (text::alltrim(log->valueAt(r, numberAt).toString()).startsWith(day)) rows << r;
  // Stable, so rows with equal document numbers keep the order in which liveRecnos gave them.
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
    return text::compare(text::alltrim(log->valueAt(a, numberAt).toString()),
                         text::alltrim(log->valueAt(b, numberAt).toString())) < 0;
  });
  const QList<LogColumn>& cols = logColumns(page);
  for (int i = 0; i < rows.size(); ++i) {
    list->insertRow(i);
    for (int k = 0; k < cols.size(); ++k) {
      const int pos = log->fieldPos(QString::fromLatin1(cols[k].field));
      // A column whose field the log lacks shows blank instead of failing.
      const QVariant v = pos > 0 ? log->valueAt(rows[i], pos - 1) : QVariant();
      const QString shown = v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("yyyy.MM.dd"))
                                                           : text::alltrim(v.toString());
      auto* item = new QTableWidgetItem(shown);
      // The log's record number travels with the cell, because after sorting the list row no
      // longer tells which record it shows; importLog reads it back from column 0.
      item->setData(Qt::UserRole, rows[i]);
      list->setItem(i, k, item);
    }
  }
  // The highest document number becomes the current row, and so the one the second page imports
  // unless the user picks another.
  if (!rows.isEmpty()) list->setCurrentCell(int(rows.size()) - 1, 0);
}

// Page 0 computes moisture through the moisture module, using the batch's mixing time; the other
// page copies two stored values from the selected row. Returns true only if something was written,
// so a declined question or a missing row gives false.
bool DongForm::importLog(int page) {
  xb::WorkArea& wa = table();
  if (wa.eof()) return false;
  const QString question = QStringLiteral("표면수값을 입력 합니까?");
  if (page == 0) {
    const int minutes = mixingMinutes(wa.get("ti").toString());
    if (minutes < 0) {
      ui::message(QStringLiteral(" 혼합시간을 XX:XX 형식으로 입력해주세요 "), windowTitle(), ui::Icon::Information);
      return false;
    }
    if (!ui::yesNo(question, QStringLiteral("종료 확인"), ui::Icon::Question)) return false;
    // Lets the moisture code write to this form's boxes without knowing the form; a box name the
    // form doesn't have is ignored.
    struct Shown : moisture::Caller {
      DongForm& f;
      explicit Shown(DongForm& form) : f(form) {}
      void show(const QString& box, double value) override {
        if (frame::InputBox* b = f.box(box)) b->setText(num::str(value, 4, 1).trimmed());
      }
      void clearCheck2() override {
        if (auto* c = f.findChild<QCheckBox*>(QStringLiteral("Check2"))) c->setChecked(false);
      }
      QWidget* entryWidget() override { return &f; }
    } shown(*this);
    const bool written =
        moisture::moistureInForce(rt(), shown, minutes, logPicker ? logPicker : moisture::logPicker(this));
    table();
    return written;
  }
  QTableWidget* list = logs_[1];
  xb::WorkArea* log = rt().session().area(kOlderLogArea);
  const int row = list ? list->currentRow() : -1;
  if (!log || row < 0 || !list->item(row, 0)) return false;
  const int recno = list->item(row, 0)->data(Qt::UserRole).toInt();
  const double pps1 = log->valueAt(recno, log->fieldPos(QStringLiteral("pps1")) - 1).toDouble();
  const double pps2 = log->valueAt(recno, log->fieldPos(QStringLiteral("pps2")) - 1).toDouble();
  if (!ui::yesNo(question, QStringLiteral("종료 확인"), ui::Icon::Question)) return false;
  // Stored under the table's lock, as every save of the table is: while
  // another holds it nothing is stored, and the person is told.
  xb::Store& store = wa.store();
  if (!store.lockTable()) {
    // No commit was attempted, so a refused result is made up by hand to give the user the same
    // report as a failed save.
    xb::CommitResult refused;
    refused.ok = false;
    refused.lockRefused = true;
    shell::reportCommit(rt(), 1, refused);
    BaseForm::refreshForm();
    return false;
  }
  // Created only after the lock is held, so a refused lock is never released here; from then on
  // every exit unlocks, an exception included.
  const auto unlock = qScopeGuard([&store] { store.unlockTable(); });
  // The log's moisture, chosen in the list: one entry of both fields over
  // what the form showed, with the question where another changed one.
  const frame::CellEntry e = frame::enterImport(*list, wa, {{QStringLiteral("ps1"), pps1}, {QStringLiteral("ps2"), pps2}});
  table();
  BaseForm::refreshForm();
  return e == frame::CellEntry::Stored;
}


}  // namespace weighing
