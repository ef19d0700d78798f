#include "plant/production/gongjung_print.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include "plant/production/gongjung_form.h"
#include "platform/paths/paths.h"
#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/formhost.h"
#include "shell/printdialog.h"
#include "shell/runtime.h"

namespace production {

namespace {

QString trimmed(const QVariant& v) { return text::alltrim(v.toString()); }

// A print half in its area. The moisture lookup takes area 20 for the day's
// log while the form is open; the print table comes back there rather than
// the log being emptied.
xb::WorkArea& printHalf(shell::Runtime& rt, const QString& table, int area) {
  xb::WorkArea* wa = rt.session().area(area);
  if (wa && wa->alias().compare(table + QStringLiteral("_P"), Qt::CaseInsensitive) == 0) return *wa;
  return shell::openPrintRows(rt, table, area);
}

// `row` as the only row of a print half: written over the one row the
// previous page left there, else into the emptied table (emptying puts the
// file on the disk, once for each page otherwise).
void holdOnly(xb::WorkArea& half, const xb::Row& row) {
  if (half.reccount() == 1) {
    half.go(1);
    half.replaceRow(row);
    if (half.deleted()) half.recall();
    return;
  }
  half.zap();
  half.appendRow(row);
}

}  // namespace

QList<QPair<int, int>> sideBySide(int rows) {
  QList<QPair<int, int>> pages;
  for (int r = 1; r <= rows; r += 2) pages << QPair<int, int>{r, r + 1 <= rows ? r + 1 : 0};
  if (pages.isEmpty()) pages << QPair<int, int>{0, 0};
  return pages;
}

shell::PrintOutcome prt_gong(shell::Runtime& rt, shell::PrintTarget target, const QString& pdfFile) {
  vars::Registry& g = rt.g();
  const QString fin = QStringLiteral("GONGJUNG");
  shell::FormHost* host = shell::formHost(shell::openForm(g));
  QString installedFolder;
  report::Layout copy = shell::prepareWorkingCopy(rt, fin, QStringLiteral("prt_gong"), &installedFolder, 1);

  xb::WorkArea& doc = shell::usedArea(rt, 1, QStringLiteral("prt_gong"));
  xb::WorkArea& left = printHalf(rt, QStringLiteral("GONGJUN"), kLeftRowsArea);
  xb::WorkArea& right = printHalf(rt, QStringLiteral("GONGJUN1"), kRightRowsArea);
  const QString from = trimmed(g.get("SS_DOCU")), to = trimmed(g.get("LL_DOCU"));
  const int docField = doc.fieldPos("docuno") - 1;
  // Every document of the range, each with all its rows wherever they lie.
  QMap<QString, QList<int>> byNumber;
  QStringList numbers;
  for (int r : doc.visibleRecnos()) {
    const QString d = trimmed(doc.valueAt(r, docField));
    if (text::compare(d, from) < 0 || text::compare(d, to) > 0) continue;
    if (!byNumber.contains(d)) numbers << d;
    byNumber[d] << r;
  }
  struct Page {
    QString number;
    int first = 0, leftRec = 0, rightRec = 0;
  };
  QList<Page> pages;
  for (const QString& n : numbers) {
    const QList<int>& rows = byNumber[n];
    for (const auto& [a, b] : sideBySide(int(rows.size())))
      pages << Page{n, rows.first(), a ? rows[a - 1] : 0, b ? rows[b - 1] : 0};
  }
  shell::PrintOutcome outcome;
  if (pages.isEmpty()) {
    // As the document printer says it: a range without documents prints nothing.
    ui::message(QStringLiteral("%1 부터 %2 까지 인쇄할 서류가 없습니다.").arg(from, to), QStringLiteral("인쇄"),
                ui::Icon::Information);
    return outcome;
  }

  QList<xb::Field> fields = doc.fields();
  for (const xb::Field& f : doc.fields()) {
    xb::Field r = f;
    r.name = kRightPrefix + f.name;
    fields << r;
  }
  const xb::Row blank = doc.store().blankRow();
  QString recalculated;
  report::CallbackSource source(fields, int(pages.size()), [&](int k) {
    const Page& p = pages[k];
    QList<QVariant> row = doc.rowAt(p.leftRec).values;
    row += p.rightRec ? doc.rowAt(p.rightRec).values : blank.values;
    // The workstation's print tables hold the page's two rows, each written once.
    const int w = int(doc.fields().size());
    holdOnly(left, left.rowByName(doc.fields(), row.mid(0, w)));
    holdOnly(right, right.rowByName(doc.fields(), row.mid(w, w)));
    return QList<QList<QVariant>>{row};
  });
  report::Run run;
  run.layout = &copy;
  run.source = &source;
  run.vars = &g;
  run.copies = qMax(1, int(g.number("P_COPY")));
  run.baseFolder = installedFolder;
  run.beforeDocument = [&](int k) {
    // Each document recalculated once before its first page.
    // Every row of a document recalculated before its first page: a row is
    // recalculated only when it is current, and each one prints.
    if (pages[k].number != recalculated) {
      for (int r : byNumber[pages[k].number]) {
        doc.go(r);
        g.set(QStringLiteral("현레코드위치"), r);
        if (host) host->화면계산표시();
        rt.session().select(1);
      }
      doc.go(pages[k].first);
      if (host) host->화면계산표시();  // the report values of the document's first row
      recalculated = pages[k].number;
    }
    rt.session().select(1);
    return true;
  };
  const report::Outcome out = shell::runReport(run, target, pdfFile);
  report::clearResourceCache();
  rt.session().select(1);
  if (!numbers.isEmpty()) doc.go(byNumber[numbers.first()].first());
  return {out.documents, out.pages};
}

void registerProcessPrinter() {
  shell::registerRangePrinter(QStringLiteral("GONGJUNG"), [](shell::Runtime& rt, shell::PrintTarget target, const QString& pdf) {
    prt_gong(rt, target, pdf);
  });
}

}  // namespace production
