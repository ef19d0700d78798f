/*
 * Opens the tables the inspection screens share, builds their common controls and carries chosen
 * readings into the document row. An import runs in steps: open the source table, find the
 * document's row or let the user pick one, then enter its values into the form's row. What passes
 * between the steps is the record pointer of a work area, so a pick is the row left current and a
 * pointer past the end means none. Helpers that walk the form's table put its pointer back before
 * they return.
 */
#include "plant/inspection/common.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "frame/baseform.h"
#include "frame/lookups.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/model.h"
#include "platform/xbase/session.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "plant/inspection/results.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/invoice.h"
#include "shell/runtime.h"

namespace inspection {

// Opens the areas the later helpers look up by number: admixtureProducts reads area 8 and finds
// nothing until this has run. Print rows left from an earlier use are emptied on the way.
void openProductTables(shell::Runtime& rt, const QString& name) {
  openPrintRows(rt, name);
  openContainerTable(rt, schema::kMasterContainer, QStringLiteral("HONHWA"), kAdmixtureArea, QStringLiteral("HONHWA"),
                     xb::Buffering::Table);
  openContainerTable(rt, schema::kTestContainer, QStringLiteral("XBAR"), kChartArea, QStringLiteral("XBAR"),
                     xb::Buffering::None);
}

// A table that has no GENERATED field counts all its rows as measured. The field test comes first
// so that the value is read just where the field exists.
bool measuredChartRow(const xb::WorkArea& a) {
  return !a.fieldPos(QStringLiteral("GENERATED")) || !a.get("GENERATED").toBool();
}

xb::WorkArea& openPrintRows(shell::Runtime& rt, const QString& name) {
  xb::WorkArea& rows = shell::openPrintRows(rt, name, kPrintRowsArea);
  rows.zap();
  return rows;
}

// Runs the list as a modal window and blocks until it closes. There is no cancel result: however
// the window is closed, the row current at that moment counts as the choice.
bool showPickList(QWidget* parent, xb::WorkArea& wa, const QString& title, const QList<PickColumn>& columns) {
  QStringList fields, headings;
  QList<int> widths;
  for (const PickColumn& c : columns) {
    // A column the table lacks is dropped from fields, headings and widths together, because the
    // three lists are matched by index below.
    if (!wa.fieldPos(QString::fromLatin1(c.field))) continue;
    fields << QString::fromLatin1(c.field);
    headings << QString::fromUtf8(c.heading);
    widths << c.width;
  }
  QDialog dlg(parent);
  dlg.setObjectName(QStringLiteral("pick_list"));
  dlg.setWindowTitle(title);
  dlg.setSizeGripEnabled(true);
  auto* lay = new QVBoxLayout(&dlg);
  auto* view = new QTableView(&dlg);
  // The model lives on the stack with the dialog as its parent. Declared after the dialog, it is
  // destroyed first and leaves the parent's child list, so Qt does not delete it a second time.
  xb::TableModel model(&wa, fields, &dlg);
  model.setReadOnly(true);
  model.setHeadings(headings);
  view->setModel(&model);
  const int ch = view->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  // Widths come in characters: with a digit 7 pixels wide, a column of 10 becomes 10 * 7 + 8 = 78
  // pixels.
  for (int i = 0; i < widths.size(); ++i) view->setColumnWidth(i, widths[i] * ch + 8);
  lay->addWidget(view);
  // Shows the area's present row before the signal is connected, so opening the list does not
  // itself move the pointer.
  if (const int row = model.currentRow(); row >= 0) view->setCurrentIndex(model.index(row, 0));
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, &dlg,
                   [&](const QModelIndex& now) { model.setCurrentRow(now.row()); });
  dlg.resize(1000, 500);
  dlg.exec();
  return !wa.eof();
}

void tellNothingChosen(const QString& caption) {
  ui::message(QStringLiteral("선택한 자료가 없어 입력하지 않았습니다."), caption, ui::Icon::Information);
}

// Leaves area 50 standing on the row found, so a caller reads the mix from there after a true
// result. The series filter stays on after a false one too.
bool findMix(shell::Runtime& rt, const QString& series, double code) {
  xb::WorkArea* md = rt.session().area(kMixArea);
  if (!md) return false;
  // The series compared as numbers: " 1" is "1".
  const double s = num::val(series);
  // The filter outlives this call, so it holds its own copy of the number.
  md->setFilter([s](const xb::WorkArea& a) { return num::val(a.get("msx").toString()) == s; });
  md->goTop();
  return md->locate([code](const xb::WorkArea& a) { return a.get("code").toDouble() == code; });
}

frame::HeaderLookup* addAdmixturePicker(frame::BaseForm& form, QWidget* parent, int x, int y) {
  frame::LookupSpec spec{QStringLiteral("혼화제"), QStringLiteral("혼화제종류"), kAdmixtureArea, QStringLiteral("name"),
                         QStringLiteral("tmpResult8"), QStringLiteral("혼화번호"), QStringLiteral("HW_CODE"),
                         QStringLiteral("혼화제"), QStringLiteral("bigo"), frame::CommitMode::Plain};
  spec.keepBlank = true;
  auto* l = new frame::HeaderLookup(form, spec, parent);
  l->setGeometry(x, y, 610, 26);
  return l;
}

// Reads by record number instead of moving the area's pointer. Gives an empty list when area 8 is
// not open.
QList<std::pair<QString, QString>> admixtureProducts(shell::Runtime& rt) {
  QList<std::pair<QString, QString>> out;
  xb::WorkArea* wa = rt.session().area(kAdmixtureArea);
  if (!wa) return out;
  // fieldPos counts from 1 and gives 0 for a missing field, while valueAt counts from 0.
  const int code = wa->fieldPos("code") - 1, name = wa->fieldPos("name") - 1;
  for (int r : wa->visibleRecnos()) out.push_back({wa->valueAt(r, code).toString(), wa->valueAt(r, name).toString()});
  // Codes compare as text: "0009" comes before "0010", but an unpadded "10" would come before "9".
  // Equal codes keep their table order.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

void putChanged(xb::WorkArea& wa, const QString& field, const QVariant& v) {
  if (wa.get(field) == v) return;
  // Only the recalculations put their results this way: the form's step.
  xb::StepWrites step;
  wa.replace(field, v);
}

QLabel* addLabel(QWidget* parent, const QString& text, int x, int y, int w) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(x, y, w, 24);
  return l;
}

QCheckBox* addImportCheck(frame::BaseForm& form, const char* member, const QString& text, int x, int y, int w,
                          std::function<void()> run) {
  auto* c = new QCheckBox(text, &form);
  c->setObjectName(QString::fromUtf8(member));
  c->setGeometry(x, y, w, 24);
  form.addMember(c);
  // clicked answers the user's click but not setChecked, so ticking or clearing the box from code
  // does not start the import.
  QObject::connect(c, &QCheckBox::clicked, &form, [run] { run(); });
  return c;
}

void addShipmentLine(frame::BaseForm& form, int y, const ShipmentLine& at) {
  addLabel(&form, QStringLiteral("B/P구분"), at.labelX, y, at.labelW);
  auto* plant = new QComboBox(&form);
  plant->setObjectName(QStringLiteral("Combo4"));
  plant->addItems({QStringLiteral("1호기"), QStringLiteral("2호기")});
  plant->setGeometry(at.plantX, y, at.plantW, 24);
  form.addMember(plant);
  // The row stores the plant from 1: the first choice, index 0, is written as bp 1 and the second
  // as bp 2.
  frame::bindChoice(form, *plant, QStringLiteral("bp"), [](int i) { return QVariant(i + 1); },
                    [&form] { form.화면계산표시(); }, 0);
  addLabel(&form, QStringLiteral("출하데이타 입력"), at.entryLabelX, y, at.entryLabelW);
  auto* invoice = new QComboBox(&form);
  invoice->setObjectName(QStringLiteral("Combo2"));
  invoice->addItem(QStringLiteral("송  장 입력"));
  if (at.loadEntry) invoice->addItem(QStringLiteral("동하중 입력"));
  invoice->setGeometry(at.entryX, y, at.entryW, 24);
  form.addMember(invoice);
  // activated fires even when the entry already shown is chosen again, which lets the first entry
  // be used repeatedly. takeSeries is copied because `at` may be gone by the time the user
  // chooses.
  QObject::connect(invoice, &QComboBox::activated, &form, [&form, takeSeries = at.takeSeries](int i) {
    if (i != 0) return;
    if (takeSeries)
      if (auto* series = qobject_cast<QComboBox*>(form.member(QStringLiteral("mda_Cbo"))))
        form.rt().g().set("msx", series->currentText());
    shell::출하현황(form.rt(), &form);
    shell::data_입력(form.rt(), &form, 0);
  });
}

// Writes both dates whichever box was clicked: a cdate of 2026-03-01 gives 2026-03-08 and
// 2026-03-29. Without a valid cdate the dates stay as they are.
void fillTestDates(frame::BaseForm& form) {
  xb::WorkArea& wa = form.table();
  if (wa.eof()) return;
  const QDate c = wa.get("cdate").toDate();
  if (!c.isValid()) return;
  wa.replace("date7", c.addDays(7));
  wa.replace("date28", c.addDays(28));
  form.refreshForm();
}

void recalcDocument(frame::BaseForm& form, const QString& docuno, const std::function<void(xb::WorkArea&)>& recalc) {
  xb::WorkArea& wa = form.table();
  // Being past the end is remembered apart from the record number, since it is restored by a
  // different call.
  const bool atEnd = wa.eof();
  const int here = wa.recno();
  const int pos = wa.fieldPos("docuno") - 1;
  for (int r : wa.visibleRecnos()) {
    // Both numbers are trimmed, so padding in the stored field does not hide a row of the
    // document.
    if (text::alltrim(wa.valueAt(r, pos).toString()) != text::alltrim(docuno)) continue;
    wa.go(r);
    recalc(wa);
  }
  if (atEnd)
    shell::pastLastRow(wa);
  else
    wa.go(here);
  // Saved once, after all matching rows are done and the pointer is back.
  if (wa.modified()) shell::s_save(form.rt());
  form.table();
}

bool findIntermediate(xb::WorkArea& cunit, const QString& number, const PickList& pick) {
  // An empty number skips the search, as it would match the first row whose docuno is blank. The
  // stored side is trimmed here; `number` must arrive trimmed.
  if (!number.isEmpty() && cunit.locate([&number](const xb::WorkArea& a) {
        return text::alltrim(a.get("docuno").toString()) == number;
      }))
    return true;
  // Starts the list from the first row after the search. If the pointer is past the end even then,
  // there is nothing to offer and the list is not opened.
  cunit.goTop();
  return !cunit.eof() && pick(cunit, QStringLiteral(" >   중 간 검 사 성 적 서   < "),
                              {{"docuno", " 서류번호 ", 15}, {"tno", " LOT번호 ", 10}, {"tdate", " 검사일자 ", 10},
                               {"air", " 공기량 ", 8},     {"sl", " 슬럼프 ", 8},      {"ave", " 염화물량 ", 8},
                               {"on", "온 도", 8}});
}

// The suffix picks the sample: with "2" the values go to sl2, air2, yum2 and ondo2. The slump is
// text in CUNIT and is converted first.
bool takeIntermediate(QWidget& at, xb::WorkArea& doc, const xb::WorkArea& cunit, const QString& suffix) {
  QList<std::pair<QString, QVariant>> values{{"sl" + suffix, slumpFromText(cunit.get("sl").toString())},
                                             {"air" + suffix, cunit.get("air")}};
  // Nothing writes ave: its 0 must not replace a typed chloride.
  if (cunit.get("ave").toDouble() != 0) values.push_back({"yum" + suffix, cunit.get("ave")});
  values.push_back({"ondo" + suffix, cunit.get("on")});
  return frame::enterImport(at, doc, values) == frame::CellEntry::Stored;
}

bool importIntermediate(frame::BaseForm& form, QWidget& at, const PickList& pick, const QString& suffix) {
  xb::WorkArea& doc = form.table();
  if (doc.eof()) return false;
  xb::WorkArea& cunit = openContainerTable(form.rt(), schema::kTestContainer, QStringLiteral("CUNIT"), kImportArea,
                                           QStringLiteral("CUNIT_I"), xb::Buffering::None);
  const bool found = findIntermediate(cunit, text::alltrim(doc.get("docuno").toString()), pick);
  form.table();
  // The pointer is tested as well as the result, because `pick` is supplied by the caller.
  if (!found || cunit.eof()) {
    tellNothingChosen(form.windowTitle());
    return false;
  }
  return takeIntermediate(at, doc, cunit, suffix);
}

bool pickRow(const PickList& override, QWidget* parent, xb::WorkArea& wa, const QString& title,
             const QList<PickColumn>& columns) {
  if (override) return override(wa, title, columns);
  return showPickList(parent, wa, title, columns);
}

QList<frame::BoxDesc> testDateBoxes(int y) {
  using frame::BoxDesc;
  return {BoxDesc{.member = "시험7", .field = "date7", .label = "7일강도 시험일", .at = {520, y, 110, 24},
                  .kind = BoxDesc::Date, .onClick = fillTestDates},
          BoxDesc{.member = "시험28", .field = "date28", .label = "28일강도 시험일", .at = {520, y + 28, 110, 24},
                  .kind = BoxDesc::Date, .onClick = fillTestDates}};
}

}  // namespace inspection
