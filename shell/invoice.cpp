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
#include "shell/connections.h"
#include "shell/dataservices.h"
#include "shell/formhost.h"
#include "shell/runtime.h"

namespace shell {

namespace {

constexpr int kInvoiceArea = 70;
const QString kTitle = QStringLiteral("송장입력");

InvoicePicker& picker() {
  static InvoicePicker p;
  return p;
}

struct Column {
  const char* field;
  const char* heading;
};
const Column kColumns[] = {{"date", "출하일자"}, {"saho", "납품처"}, {"hyun", "현장명"}, {"msx", "종류"},
                           {"bcode", "코드"},    {"bhap", "규격명"}, {"lube", "출하량"}};

void showList(xb::WorkArea& song, QWidget* form) {
  QStringList fields, headings;
  for (const Column& c : kColumns)
    if (song.fieldPos(QString::fromLatin1(c.field))) {
      fields << QString::fromLatin1(c.field);
      headings << QString::fromUtf8(c.heading);
    }
  QDialog dlg(form);
  dlg.setObjectName(QStringLiteral("출하현황"));
  dlg.setWindowTitle(QStringLiteral(" >   송 장 조 회   < "));
  dlg.setSizeGripEnabled(true);
  auto* lay = new QVBoxLayout(&dlg);
  auto* view = new QTableView(&dlg);
  xb::TableModel model(&song, fields, &dlg);
  model.setReadOnly(true);
  model.setHeadings(headings);
  view->setModel(&model);
  lay->addWidget(view);
  if (const int row = model.currentRow(); row >= 0) view->setCurrentIndex(model.index(row, 0));
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, &dlg,
                   [&](const QModelIndex& now) { model.setCurrentRow(now.row()); });
  dlg.resize(900, 500);
  dlg.exec();
}

// The invoice's value in the kind of the document's field.
xb::Value asField(const xb::Field& f, const xb::Value& v) {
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

}  // namespace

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
    view->requery(publicsLookup(rt));
    song->refresh();
  }
  song->goTop();
  const int selected = s.selected();
  if (picker())
    picker()(*song);
  else
    showList(*song, form);
  s.select(selected);
}

void data_입력(Runtime& rt, QWidget* form, int mode) {
  if (mode != 0) return;
  xb::Session& s = rt.session();
  xb::WorkArea* song = s.area(kInvoiceArea);
  xb::WorkArea* doc = s.area(1);
  if (!song || !doc || song->eof() || doc->eof()) {
    ui::message(QStringLiteral("선택한 송장이 없어 입력하지 않았습니다."), kTitle, ui::Icon::Information);
    return;
  }
  const QList<QPair<const char*, const char*>> map{{"date", "tdate"}, {"saho", "saho"}, {"hyun", "nap"},
                                                   {"msx", "msx"},    {"bcode", "sno"}, {"bhap", "type"}};
  for (const auto& [from, to] : map) {
    const QString f = QString::fromLatin1(from), t = QString::fromLatin1(to);
    const int pos = doc->fieldPos(t);
    if (!song->fieldPos(f) || !pos) continue;
    doc->replace(t, asField(doc->field(pos), song->get(f)));
  }
  s.select(1);
  reportCommit(rt, 1, doc->tableUpdate(false));
  if (FormHost* host = formHost(form)) host->refreshForm();
}

}  // namespace shell
