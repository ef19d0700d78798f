/*
 * Brings shipment data from the server into the document in work area 1, by two routes. 출하현황 lets
 * the person move the current row of the invoice area, and data_입력 with mode 0 copies that row's
 * fields into the document. 동하중입력 lists one day's batches and writes the chosen one to the GUBUN2
 * table, from which data_입력 with mode 1 reads the masses. The choice is handed over only as that
 * current row or that single table row, so the list has to run before the entry. A picker
 * function, when set, stands in for the dialog.
 */
#include "shell/invoice.h"

#include <QDialog>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/num/num.h"
#include "platform/sql/view.h"
#include "platform/ui/messages.h"
#include "platform/xbase/model.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/connections.h"
#include "shell/dataservices.h"
#include "shell/formhost.h"
#include "shell/runtime.h"

namespace shell {

namespace {

// The list and the later entry both find the invoices by this number, so the row chosen in one is
// the row read in the other.
constexpr int kInvoiceArea = 70;
const QString kTitle = QStringLiteral("송장입력");

// Built on first use, so the setter may be called at any point of start-up.
InvoicePicker& picker() {
  static InvoicePicker p;
  return p;
}
BatchPicker& batchPicker() {
  static BatchPicker p;
  return p;
}

struct Column {
  const char* field;
  const char* heading;
};
const Column kColumns[] = {{"date", "출하일자"}, {"saho", "납품처"}, {"hyun", "현장명"}, {"msx", "종류"},
                           {"bcode", "코드"},    {"bhap", "규격명"}, {"lube", "출하량"}};

const Column kBatchColumns[] = {{"date", "생산일자"}, {"time", "시 간"}, {"sno", "코드"},  {"cno", "차번호"},
                                {"type", "규격명"},   {"msx", "종류"},    {"m3", "루베"}};

template <std::size_t N>
void showList(xb::WorkArea& song, QWidget* form, const Column (&columns)[N], const QString& name,
              const QString& title) {
  // Columns the table lacks are dropped together with their heading, which keeps both lists in
  // step.
  QStringList fields, headings;
  for (const Column& c : columns)
    if (song.fieldPos(QString::fromLatin1(c.field))) {
      fields << QString::fromLatin1(c.field);
      headings << QString::fromUtf8(c.heading);
    }
  QDialog dlg(form);
  dlg.setObjectName(name);
  dlg.setWindowTitle(title);
  dlg.setSizeGripEnabled(true);
  auto* lay = new QVBoxLayout(&dlg);
  auto* view = new QTableView(&dlg);
  // Declared after the dialog, its parent, the model is destroyed first and leaves the dialog's
  // child list; the other order would delete a stack object.
  xb::TableModel model(&song, fields, &dlg);
  model.setReadOnly(true);
  model.setHeadings(headings);
  view->setModel(&model);
  lay->addWidget(view);
  if (const int row = model.currentRow(); row >= 0) view->setCurrentIndex(model.index(row, 0));
  // Moving the highlight moves the work area's own row, and that is the whole result of the
  // dialog: no accept or cancel is looked at. The connection needs setModel before it, which
  // creates the selection model.
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, &dlg,
                   [&](const QModelIndex& now) { model.setCurrentRow(now.row()); });
  dlg.resize(900, 500);
  dlg.exec();
}

// The invoice's value in the kind of the document's field.
xb::Value asField(const xb::Field& f, const xb::Value& v) {
  // The target field's type decides, not the source's. For a date, text is cut to ten characters
  // first, so "2024-03-05 14:20" gives 2024-03-05; text that is not an ISO date gives an invalid
  // date.
  switch (f.type) {
    case xb::FieldType::Date: {
      if (v.typeId() == QMetaType::QDate) return v;
      if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
      return QDate::fromString(v.toString().left(10), Qt::ISODate);
    }
    case xb::FieldType::Numeric:
    case xb::FieldType::Float:
    case xb::FieldType::Integer:
    case xb::FieldType::Currency: return num::val(v.toString());
    default: return v.toString().trimmed();
  }
}

// The batch file's columns, by material row 1..22 of the weighing records.
const char* const kBatchMass[] = {"",   "g1",  "g2",  "g3",  "g4",  "s1",  "s2",  "s3",  "c1",  "c2",  "c3", "w1",
                                  "w2", "ad1", "ad2", "ad3", "ad4", "ad5", "ad6", "ad7", "ad8", "ad9", "ad10"};
// Four g, three s, three c, two w and ten ad columns make 22; the empty entry at index 0 lets the
// row number serve as index.
constexpr int kMassRows = 22;

QString batchFile(Runtime& rt) { return schema::ensureWorkstationTable(rt.workstationFolder(), QStringLiteral("GUBUN2")); }

// Leaves the file with one row or none. None means no batch was chosen, which is what batchLeft
// and enterBatch test through eof. Fields are matched by name, and those the batch lacks stay
// blank.
void writeBatch(xb::WorkArea& file, const xb::WorkArea& batch) {
  file.zap();
  if (batch.eof()) return;
  file.appendBlank();
  for (int i = 1; i <= file.fieldCount(); ++i) {
    const xb::Field& f = file.field(i);
    if (!batch.fieldPos(f.name)) continue;
    file.replace(i, asField(f, batch.get(f.name)));
  }
  file.commitRow();
}

}  // namespace

// Rows 1 to 12 (g, s, c, w) are written without decimals, rows 13 to 22 (ad) with two.
QString batchMassText(int row, double kg) { return row <= 12 ? num::str(kg, 6, 0) : num::str(kg, 6, 2); }

void setBatchPicker(BatchPicker pick) { batchPicker() = std::move(pick); }

void 동하중입력(Runtime& rt, QWidget* form, int plant) {
  xb::Session& s = rt.session();
  const QString name = plant == 2 ? QStringLiteral("bp2_adata") : QStringLiteral("bp1_adata");
  xb::WorkArea* doc = s.area(1);
  const QDate day = doc && !doc->eof() ? doc->get("tdate").toDate() : QDate();
  ScratchArea file(rt, batchFile(rt), QStringLiteral("gubun2"), /*exclusive=*/true);
  // Emptied before the server is asked, so a failed query cannot leave an earlier batch for
  // enterBatch to pick up.
  file->zap();
  std::shared_ptr<sql::View> day_batches;
  try {
    // The view's own table, for the whole day: the view itself asks for one truck.
    sql::ViewDef d = shippingView(rt, name)->definition();
    // The range is half open: for 2024-03-05 it runs up to, but not including, 2024-03-06, so rows
    // count whatever time of day they carry. The changes are made to the local copy d.
    d.where = QStringLiteral("법인코드 = ?v_법인코드 AND date >= ?batch_day AND date < ?batch_next");
    d.orderBy = QStringLiteral("time");
    d.keys.clear();
    sql::Connection* c = connection(rt.g().get(QStringLiteral("nhnd1")).toInt());
    // Thrown so that a missing connection ends in the same message as a failed query.
    if (!c) throw std::runtime_error("no shipping connection");
    const sql::Lookup publics = publicsLookup(rt);
    // The two day markers are answered here; others, such as v_법인코드, go on to the public
    // variables.
    day_batches = sql::View::open(*c, d, [&](const QString& marker) -> std::optional<QVariant> {
      if (marker == QLatin1String("batch_day")) return day;
      if (marker == QLatin1String("batch_next")) return day.addDays(1);
      return publics(marker);
    });
  } catch (const std::exception&) {
    ui::message(QStringLiteral("출하 서버의 %1호기 생산 자료를 읽을 수 없습니다.").arg(plant == 2 ? 2 : 1),
                QStringLiteral("동하중입력"), ui::Icon::Warning);
    return;
  }
  ScratchArea batches(rt, day_batches, name + QStringLiteral("_day"));
  batches->goTop();
  if (batchPicker())
    batchPicker()(*batches);
  else
    showList(*batches, form, kBatchColumns, QStringLiteral("동하중입력"),
             QStringLiteral(" >   %1호기 생산 자료   < ").arg(plant == 2 ? 2 : 1));
  // Writes the row that is current when the list closes, which is the first one if nobody moved;
  // an empty day leaves the file empty.
  writeBatch(*file, *batches);
}

bool batchLeft(Runtime& rt) {
  const QString path = batchFile(rt);
  ScratchArea file(rt, path, QStringLiteral("gubun2"), /*exclusive=*/true);
  file->goTop();
  return !file->eof();
}

void setInvoicePicker(InvoicePicker pick) { picker() = std::move(pick); }

void 출하현황(Runtime& rt, QWidget* form) {
  xb::Session& s = rt.session();
  xb::WorkArea* song = s.area(kInvoiceArea);
  if (!song) {
    ui::message(QStringLiteral("출하 서버의 송장 자료를 읽을 수 없습니다."), kTitle, ui::Icon::Warning);
    return;
  }
  // Invoices written since the start are listed too.
  if (auto* view = dynamic_cast<sql::View*>(&song->store())) {
    // An area whose store is not a sql::View skips the requery and is listed as it stands. After a
    // requery the area has to be refreshed to follow the new rows.
    view->requery(publicsLookup(rt));
    song->refresh();
  }
  song->goTop();
  // Remembered because the picker or the dialog may select another area.
  const int selected = s.selected();
  if (picker())
    picker()(*song);
  else
    showList(*song, form, kColumns, QStringLiteral("출하현황"), QStringLiteral(" >   송 장 조 회   < "));
  s.select(selected);
}

namespace {
void enterBatch(Runtime& rt, QWidget* form) {
  xb::Session& s = rt.session();
  xb::WorkArea* doc = s.area(1);
  if (!doc || doc->eof()) return;
  std::array<double, kMassRows + 1> kg{};
  {
    // The block ends the exclusive use of the file before the document is entered and the form
    // refreshed.
    ScratchArea file(rt, batchFile(rt), QStringLiteral("gubun2"), /*exclusive=*/true);
    file->goTop();
    if (file->eof()) return;
    for (int row = 1; row <= kMassRows; ++row) {
      const QString f = QString::fromLatin1(kBatchMass[row]);
      // A column the file lacks counts as 0 and is still entered as such.
      kg[row] = file->fieldPos(f) ? file->get(f).toDouble() : 0;
    }
  }
  // The masses the person brings in are one entry over the document shown.
  QList<xb::WorkArea::EntryField> fields;
  for (int row = 1; row <= kMassRows; ++row) {
    const int pos = doc->fieldPos(QStringLiteral("sir%1").arg(row));
    // Each entry holds the field position, the new text and the value held now; rows without a sir
    // field in the document are left out.
    if (pos) fields.push_back({pos, batchMassText(row, kg[row]), doc->get(pos)});
  }
  s.select(1);
  if (!fields.isEmpty()) reportCommit(rt, 1, doc->enter(fields));
  if (FormHost* host = formHost(form)) host->refreshForm();
}
}  // namespace

// Mode 0 enters the chosen invoice, mode 1 the stored batch; other modes do nothing.
void data_입력(Runtime& rt, QWidget* form, int mode) {
  if (mode == 1) return enterBatch(rt, form);
  if (mode != 0) return;
  xb::Session& s = rt.session();
  xb::WorkArea* song = s.area(kInvoiceArea);
  xb::WorkArea* doc = s.area(1);
  if (!song || !doc || song->eof() || doc->eof()) {
    ui::message(QStringLiteral("선택한 송장이 없어 입력하지 않았습니다."), kTitle, ui::Icon::Information);
    return;
  }
  // Source field first, document field second: hyun goes to nap, bcode to sno. The listed lube is
  // not brought over.
  const QList<QPair<const char*, const char*>> map{{"date", "tdate"}, {"saho", "saho"}, {"hyun", "nap"},
                                                   {"msx", "msx"},    {"bcode", "sno"}, {"bhap", "type"}};
  // The chosen shipment is the person's entry of every field it brings, over
  // the document shown: one question at most, its answer for them all.
  QList<xb::WorkArea::EntryField> fields;
  for (const auto& [from, to] : map) {
    const QString f = QString::fromLatin1(from), t = QString::fromLatin1(to);
    const int pos = doc->fieldPos(t);
    if (!song->fieldPos(f) || !pos) continue;
    // Converted by the document field's type, so a date with a time enters a date field as the
    // plain date.
    fields.push_back({pos, asField(doc->field(pos), song->get(f)), doc->get(pos)});
  }
  s.select(1);
  if (!fields.isEmpty()) reportCommit(rt, 1, doc->enter(fields));
  if (FormHost* host = formHost(form)) host->refreshForm();
}

}  // namespace shell
