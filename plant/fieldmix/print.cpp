/*
 * Prints a range of field mix documents through the report engine. The registry variables supply
 * the range, the layout choice, the copies and the record to return to, so they must be set before
 * prt_hjb runs. It first collects the documents in the visible order of work area 1, then the
 * engine calls back for each one's recalculation and rows. At the end finame is reduced to its
 * base name and the table is repositioned, even when nothing was printed.
 */
#include "plant/fieldmix/print.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QWidget>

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

namespace fieldmix {

namespace {

QString trimmed(const QVariant& v) { return text::alltrim(v.toString()); }
// The search starts at index 1, so a leading hyphen does not count: 2026031501-1 ends the walk,
// -2026 does not.
bool endsWalk(const QString& docuno) { return docuno.indexOf(QLatin1Char('-'), 1) > 0; }
bool inRange(const QString& d, const QString& from, const QString& to) {
  return text::compare(d, from) >= 0 && text::compare(d, to) <= 0;
}

}  // namespace

shell::PrintOutcome prt_hjb(shell::Runtime& rt, shell::PrintTarget target, const QString& pdfFile) {
  vars::Registry& g = rt.g();
  const QString fin = g.text("finame").trimmed();
  const int format = int(g.number(QStringLiteral("인쇄양식")));
  shell::FormHost* host = shell::formHost(shell::openForm(g));

  QString installedFolder;
  report::Layout copy = shell::prepareWorkingCopy(rt, fin, QStringLiteral("prt_hjb"), &installedFolder, format);
  g.declare("foldername", report::formatFolder(format));

  xb::WorkArea& doc = shell::usedArea(rt, 1, QStringLiteral("prt_hjb"));
  rt.session().select(1);
  const QString from = text::alltrim(g.text("SS_DOCU")), to = text::alltrim(g.text("LL_DOCU"));
  // fieldPos counts from 1, while valueAt takes an index from 0.
  const int docField = doc.fieldPos("docuno") - 1;
  const std::vector<int> order = doc.visibleRecnos();
  struct Document {
    int recno;
    QString number;
  };
  QList<Document> walk;
  // The walk starts at the exact number in SS_DOCU. If no visible record has it, i runs to the end
  // and the walk stays empty, even when other numbers lie within the range.
  size_t i = 0;
  while (i < order.size() && trimmed(doc.valueAt(order[i], docField)) != from) ++i;
  for (; i < order.size(); ++i) {
    const QString d = trimmed(doc.valueAt(order[i], docField));
    // The first number outside the range ends the walk, so later records are not looked at even if
    // they would fit.
    if (!inRange(d, from, to)) break;
    walk << Document{order[i], d};
    if (endsWalk(d)) break;  // recalculated, not printed
  }

  shell::PrintOutcome outcome;
  if (!walk.isEmpty()) {
    // The rows of each document: those whose number begins with it.
    QMap<QString, QList<int>> byNumber;
    // The map is sorted by number, so all keys beginning with n follow lowerBound(n) without a
    // gap: 2026031501 also gathers the rows of 2026031501-1. Rows under one number keep their
    // visible order.
    for (int r : order) byNumber[trimmed(doc.valueAt(r, docField))] << r;
    report::CallbackSource source(doc.fields(), int(walk.size()), [&](int k) {
      QList<QList<QVariant>> out;
      const QString& n = walk[k].number;
      for (auto it = byNumber.lowerBound(n); it != byNumber.end() && it.key().startsWith(n); ++it)
        for (int r : it.value()) out << doc.rowAt(r).values;
      return out;
    });
    report::Run run;
    run.layout = &copy;
    run.source = &source;
    run.vars = &g;
    run.copies = qMax(1, int(g.number("P_COPY")));
    run.baseFolder = installedFolder;
    // The preview is titled by the form, not by the print dialog it opens from.
    if (auto* form = qobject_cast<QWidget*>(shell::openForm(g))) run.title = form->windowTitle();
    // The form recalculates the current record, so the table is positioned first. Area and record
    // are set again afterwards, because the recalculation may have moved either. Returning false
    // keeps a hyphenated number from being printed.
    run.beforeDocument = [&](int k) {
      doc.go(walk[k].recno);
      if (host) host->화면계산표시();
      rt.session().select(1);
      doc.go(walk[k].recno);
      return !doc.eof() && !endsWalk(walk[k].number);
    };
    const report::Outcome out = shell::runReport(run, target, pdfFile);
    report::clearResourceCache();
    outcome = {out.documents, out.pages};
  }

  g.set("finame", fin.contains(QStringLiteral("NHJBHAP")) ? QStringLiteral("NHJBHAP") : QStringLiteral("HJBHAP"));
  rt.session().select(1);
  const int back = int(g.number(QStringLiteral("현레코드위치")));
  // A stored position outside 1 to reccount falls back to the last record.
  if (back >= 1 && back <= doc.reccount())
    doc.go(back);
  else
    doc.goBottom();
  return outcome;
}

void registerFieldMixPrinter() {
  shell::registerRangePrinter(QStringLiteral("HJBHAP"), [](shell::Runtime& rt, shell::PrintTarget target, const QString& pdf) {
    prt_hjb(rt, target, pdf);
  });
}

}  // namespace fieldmix
