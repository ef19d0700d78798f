#include "plant/inspection/common.h"

#include <QDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "frame/baseform.h"
#include "frame/lookups.h"
#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/model.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace inspection {

xb::WorkArea& openContainerTable(shell::Runtime& rt, const QString& container, const QString& table, int area,
                                 const QString& alias, xb::Buffering buffering) {
  const xb::Container c = xb::Container::open(shell::containerFile(rt.dataFolder(), container));
  std::shared_ptr<xb::Store> store(c.openTable(table, xb::OpenMode::Shared));
  xb::WorkArea& wa = rt.session().use(store, alias, area, /*again=*/true);
  shell::addSchemaTags(wa, container, table);
  wa.setBuffering(buffering);
  wa.goTop();
  return wa;
}

bool measuredChartRow(const xb::WorkArea& a) {
  return !a.fieldPos(QStringLiteral("GENERATED")) || !a.get("GENERATED").toBool();
}

xb::WorkArea& openPrintRows(shell::Runtime& rt, const QString& name) {
  xb::WorkArea& rows = shell::openPrintRows(rt, name, kPrintRowsArea);
  rows.zap();
  return rows;
}

bool showPickList(QWidget* parent, xb::WorkArea& wa, const QString& title, const QList<PickColumn>& columns) {
  QStringList fields, headings;
  QList<int> widths;
  for (const PickColumn& c : columns) {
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
  xb::TableModel model(&wa, fields, &dlg);
  model.setReadOnly(true);
  model.setHeadings(headings);
  view->setModel(&model);
  const int ch = view->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  for (int i = 0; i < widths.size(); ++i) view->setColumnWidth(i, widths[i] * ch + 8);
  lay->addWidget(view);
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

bool findMix(shell::Runtime& rt, const QString& series, double code) {
  xb::WorkArea* md = rt.session().area(kMixArea);
  if (!md) return false;
  // The series compared as numbers: " 1" is "1".
  const double s = num::val(series);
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

QList<std::pair<QString, QString>> admixtureProducts(shell::Runtime& rt) {
  QList<std::pair<QString, QString>> out;
  xb::WorkArea* wa = rt.session().area(kAdmixtureArea);
  if (!wa) return out;
  const int code = wa->fieldPos("code") - 1, name = wa->fieldPos("name") - 1;
  for (int r : wa->visibleRecnos()) out.push_back({wa->valueAt(r, code).toString(), wa->valueAt(r, name).toString()});
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

}  // namespace inspection
