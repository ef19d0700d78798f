/*
 * Prints the eleven NASATEST pages for one document or a range of them, to a printer, a preview or
 * a single PDF. The print entry points converge on runPages, which for each page finds the
 * installed layout, saves a margin-shifted working copy, gathers matching rows from work area 1
 * and hands both to the report engine. The document is chosen through the shared variable DDOCUNO,
 * not an argument, so it must be set before a run; printAll sets it per document and recalculates
 * the form first.
 */
#include "mix/basis/print.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <memory>

#include "mix/basis/nasatest_form.h"
#include "platform/paths/paths.h"
#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/errors.h"
#include "shell/printer.h"
#include "shell/runtime.h"

namespace basis {

QString pageName(int page) { return QStringLiteral("NASATEST%1").arg(page); }

// Reverses pageName, ignoring case and outer blanks: " nasatest7 " gives 7, while "NASATEST12" and
// a bare "NASATEST" give 0.
int pageNumber(const QString& name) {
  const QString n = name.trimmed().toUpper();
  if (!n.startsWith(QStringLiteral("NASATEST"))) return 0;
  bool ok = false;
  const int p = n.mid(8).toInt(&ok);
  return ok && p >= 1 && p <= 11 ? p : 0;
}

namespace {

const char* folderName(int format) {
  switch (format) {
    case 2: return "qprint";
    case 3: return "jprint";
    default: return "print";
  }
}

}  // namespace

// When the lookup finds nothing, the plain joined path is returned, so callers get a path either
// way.
QString pageFolder(shell::Runtime& rt, int format) {
  const QString base = shell::layoutsFolder(rt);
  const QString found = paths::lookup(base, {QString::fromLatin1(folderName(format))});
  return found.isEmpty() ? QDir(base).filePath(QString::fromLatin1(folderName(format))) : found;
}

// An empty result means there is no such layout file, and runPages stops on it.
QString pageLayout(shell::Runtime& rt, int format, int page) {
  const QString path = paths::lookup(pageFolder(rt, format), {pageName(page) + QStringLiteral(".json")});
  return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

QString defaultsFolder(shell::Runtime& rt) {
  const QString print = pageFolder(rt, 1);
  const QString found = paths::lookup(print, {QStringLiteral("frx")});
  return found.isEmpty() ? QDir(print).filePath(QStringLiteral("frx")) : found;
}

// The pages of one print run written into one PDF.
class PdfBook {
 public:
  // Size and resolution are set before begin, because begin opens the first page with the settings
  // then in force.
  explicit PdfBook(const QString& file) : writer_(file) {
    writer_.setPageSize(QPageSize(QPageSize::A4));
    writer_.setResolution(300);
    painter_.begin(&writer_);
  }
  int add(const report::Run& run) {
    // The first page is already open after begin, so a new one is started only once something has
    // been painted.
    if (pages_ > 0) writer_.newPage();
    const int n = report::paint(run, painter_, writer_).pages;
    pages_ += n;
    return n;
  }

 private:
  QPdfWriter writer_;
  // Declared after writer_ so that it is destroyed first and ends painting while its device still
  // exists.
  QPainter painter_;
  int pages_ = 0;
};

namespace {

QString trimmedNumber(const xb::WorkArea& a) { return a.get("DOCUNO").toString().trimmed(); }

// Returns the number of pages output, including those done before an early stop. A page of 0 or
// less means all eleven; a non-null book overrides view, where 2 previews and other values print.
int runPages(shell::Runtime& rt, int view, int page, bool ynasa, PdfBook* book, const QString& title = QString()) {
  vars::Registry& g = rt.g();
  g.set(QStringLiteral("빈양식인쇄매수"), 0);
  const int format = g.exists(QStringLiteral("인쇄양식")) ? int(g.number(QStringLiteral("인쇄양식"))) : 1;
  QList<int> pages;
  if (page > 0)
    pages << page;
  else
    for (int p = 1; p <= 11; ++p) pages << p;
  rt.session().select(1);
  xb::WorkArea* doc = rt.session().area(1);
  int printed = 0;
  QString lastWorking;
  // Each return below goes through this cleanup, so callers find area 1 selected and finame reset
  // even after a failure.
  auto finish = [&] {
    report::clearResourceCache();
    if (!lastWorking.isEmpty()) QFile::remove(lastWorking);
    g.set(QStringLiteral("finame"), ynasa ? QStringLiteral("YNASATEST") : QStringLiteral("NASATEST"));
    rt.session().select(1);
    return printed;
  };
  if (!doc) return finish();
  for (int n : pages) {
    const QString installed = pageLayout(rt, format, n);
    if (installed.isEmpty()) {
      ui::message(QStringLiteral("인쇄양식 %1 이 없습니다").arg(pageName(n)), QStringLiteral("인쇄"), ui::Icon::Warning);
      return finish();
    }
    const QString working = QDir(QFileInfo(installed).path()).filePath(QStringLiteral("PRT_DOCU%1.json").arg(n));
    report::Layout copy;
    try {
      QFile::remove(working);
      copy = report::makeWorkingCopy(installed, working);
      report::shiftOffsets(copy, int(g.number(QStringLiteral("TOP_MARGIN"))), 0);
      copy.save(working);
    } catch (const std::exception& e) {
      ui::message(shell::userText(e), QStringLiteral("인쇄"), ui::Icon::Warning);
      return finish();
    }
    lastWorking = working;

    // The document: the first row whose number begins with DDOCUNO. An empty
    // number would begin every row's: it prints no rows.
    const QString key = g.text(QStringLiteral("DDOCUNO")).trimmed();
    QList<QList<QVariant>> rows;
    int found = 0;
    if (!key.isEmpty()) {
      for (int rec : doc->visibleRecnos()) {
        // trimmedNumber reads the current row, so the area must move to the record first.
        doc->go(rec);
        if (!trimmedNumber(*doc).startsWith(key)) continue;
        if (!found) found = rec;
        rows << doc->rowAt(rec).values;
      }
    }
    if (found) {
      doc->go(found);
      g.set(QStringLiteral("현레코드위치"), found);
      // The typed prefix becomes the full number for the pages that follow: "12" that found "123"
      // continues as "123".
      if (ynasa) g.set(QStringLiteral("DDOCUNO"), trimmedNumber(*doc));
    } else {
      doc->goTop();
    }
    // The source and the run refer to this iteration's rows and layout copy, so output must finish
    // before the iteration ends.
    report::CallbackSource source(doc->store().fields(), 1, [&](int) { return rows; });
    report::Run run;
    run.layout = &copy;
    run.source = &source;
    run.vars = &g;
    run.baseFolder = QFileInfo(installed).path();
    run.title = title.isEmpty() && !ynasa ? QStringLiteral("설계과정근거") : title;
    try {
      if (book)
        printed += book->add(run);
      else if (view == 2)
        printed += report::preview(run).pages;
      else
        printed += report::printToPrinter(run, copy.device()).pages;
    } catch (const std::exception& e) {
      ui::message(shell::userText(e), QStringLiteral("인쇄"), ui::Icon::Warning);
      return finish();
    }
  }
  return finish();
}

int runTo(shell::Runtime& rt, int view, int page, bool ynasa, const QString& pdf, const QString& title) {
  if (pdf.isEmpty()) return runPages(rt, view, page, ynasa, nullptr, title);
  // The book outlives the whole run, and its destruction on return completes the PDF.
  PdfBook book(pdf);
  return runPages(rt, view, page, ynasa, &book, title);
}

}  // namespace

int prt_nasatest(shell::Runtime& rt, int view, int page, const QString& pdf, const QString& title) {
  return runTo(rt, view, page, false, pdf, title);
}

int prt_ynasa(shell::Runtime& rt, int view, int page, const QString& pdf, const QString& title) {
  return runTo(rt, view, page, true, pdf, title);
}

int printAll(shell::Runtime& rt, NasatestForm& form, const QString& from, const QString& to, const QString& pdf) {
  xb::WorkArea* doc = form.tableOrNull();
  if (!doc) return 0;
  // The documents of the range, in the table's order.
  QList<int> records;
  const QString lo = from.trimmed(), hi = to.trimmed();
  // Record numbers are collected before printing because runPages moves the same area's record
  // pointer.
  for (doc->goTop(); !doc->eof(); doc->skip(1)) {
    const QString d = trimmedNumber(*doc);
    // Bounds are inclusive and compared as text, so "10" sorts before "9".
    if (!d.isEmpty() && d >= lo && d <= hi) records << doc->recno();
  }
  if (records.isEmpty()) {
    ui::message(QStringLiteral("인쇄할 서류가 없습니다"), QStringLiteral("인쇄"));
    return 0;
  }
  vars::Registry& g = rt.g();
  // Created after the empty check, so a range without documents opens no PDF.
  PdfBook book(pdf);
  int pages = 0;
  for (int rec : records) {
    rt.session().select(1);
    doc->go(rec);
    g.declare(QStringLiteral("DDOCUNO"), trimmedNumber(*doc));
    g.declare(QStringLiteral("현레코드위치"), rec);
    form.화면계산표시();
    // Area and row are selected again in case the form's calculation moved them.
    rt.session().select(1);
    doc->go(rec);
    const int n = runPages(rt, 1, 0, false, &book);
    pages += n;
    // A document that yields no pages ends the whole range; earlier pages stay in the total.
    if (n == 0) break;
  }
  rt.session().select(1);
  return pages;
}

// True only if at least one page was output; an empty range gives false.
bool printHeadless(shell::Runtime& rt, const QString& from, const QString& to, const QString& pdf) {
  NasatestForm form(rt);
  if (!form.openForm()) return false;
  // Without its work tables the form has told why; printing on would
  // certify pages it could not prepare.
  if (!form.workTablesHeld()) return false;
  return printAll(rt, form, from, to, pdf) > 0;
}

}  // namespace basis
