#include "mix/basis/print.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

#include "mix/basis/nasatest_form.h"
#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/printer.h"
#include "shell/runtime.h"

namespace basis {

QString pageName(int page) { return QStringLiteral("NASATEST%1").arg(page); }

int pageNumber(const QString& name) {
  const QString n = name.trimmed().toUpper();
  if (!n.startsWith(QStringLiteral("NASATEST"))) return 0;
  bool ok = false;
  const int p = n.mid(8).toInt(&ok);
  return ok && p >= 1 && p <= 11 ? p : 0;
}

int printAll(shell::Runtime& rt, NasatestForm& form, const QString& from, const QString& to, const QString& pdf) {
  xb::WorkArea* doc = form.tableOrNull();
  if (!doc) return 0;
  // The documents of the range, in the table's order.
  QList<int> records;
  const QString lo = from.trimmed(), hi = to.trimmed();
  for (doc->goTop(); !doc->eof(); doc->skip(1)) {
    const QString d = doc->get("DOCUNO").toString().trimmed();
    if (!d.isEmpty() && d >= lo && d <= hi) records << doc->recno();
  }
  if (records.isEmpty()) {
    ui::message(QStringLiteral("인쇄할 서류가 없습니다"), QStringLiteral("인쇄"));
    return 0;
  }
  vars::Registry& g = rt.g();
  const QString folder = shell::layoutsFolder(rt);
  QPdfWriter writer(pdf);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setResolution(300);
  QPainter painter(&writer);
  int pages = 0;
  for (int rec : records) {
    rt.session().select(1);
    doc->go(rec);
    const QString docuno = doc->get("DOCUNO").toString().trimmed();
    g.declare(QStringLiteral("DDOCUNO"), docuno);
    g.declare(QStringLiteral("현레코드위치"), rec);
    form.화면계산표시();
    rt.session().select(1);
    doc->go(rec);
    for (int page = 1; page <= 11; ++page) {
      const QString installed = report::findLayout(folder, 1, pageName(page));
      if (installed.isEmpty()) {
        ui::message(QStringLiteral("인쇄양식 %1 이 없습니다").arg(pageName(page)), QStringLiteral("인쇄"), ui::Icon::Warning);
        return pages;
      }
      const QString working = QDir(QFileInfo(installed).path()).filePath(QStringLiteral("PRT_DOCU%1.json").arg(page));
      report::Layout copy = report::makeWorkingCopy(installed, working);
      report::shiftOffsets(copy, int(g.number(QStringLiteral("TOP_MARGIN"))), 0);
      copy.save(working);
      // An empty document number prints no rows.
      QList<QList<QVariant>> rows = docuno.isEmpty() ? QList<QList<QVariant>>{} : report::rowsWhere(*doc, "DOCUNO", docuno);
      report::CallbackSource source(doc->store().fields(), 1, [&](int) { return rows; });
      report::Run run;
      run.layout = &copy;
      run.source = &source;
      run.vars = &g;
      run.baseFolder = QFileInfo(installed).path();
      if (pages > 0) writer.newPage();
      try {
        pages += report::paint(run, painter, writer).pages;
      } catch (const std::exception& e) {
        ui::message(QString::fromUtf8(e.what()), QStringLiteral("인쇄"), ui::Icon::Warning);
        return pages;
      }
    }
  }
  g.declare(QStringLiteral("finame"), QStringLiteral("NASATEST"));
  g.declare(QStringLiteral("빈양식인쇄매수"), 0);
  rt.session().select(1);
  return pages;
}

bool printHeadless(shell::Runtime& rt, const QString& from, const QString& to, const QString& pdf) {
  NasatestForm form(rt);
  if (!form.openForm()) return false;
  return printAll(rt, form, from, to, pdf) > 0;
}

}  // namespace basis
