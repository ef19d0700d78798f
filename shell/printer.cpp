#include "shell/printer.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QWidget>

#include "platform/paths/paths.h"
#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/formhost.h"
#include "shell/runtime.h"

namespace shell {

FormHost* formHost(QObject* form) { return dynamic_cast<FormHost*>(form); }

namespace {

QString trimmed(const xb::Value& v) { return text::alltrim(v.toString()); }

// A number with a hyphen after its first character ends the walk.
bool endsWalk(const QString& docuno) { return docuno.indexOf(QLatin1Char('-'), 1) > 0; }

bool inTextRange(const QString& d, const QString& from, const QString& to) {
  return text::compare(d, from) >= 0 && text::compare(d, to) <= 0;
}

xb::WorkArea& area(Runtime& rt, int n) { return usedArea(rt, n, QStringLiteral("prt_docu")); }

// The stored rows of the form's table with a document number (what other
// workstations see: edits not yet committed are not among them). The rows of
// each number are noted in one pass over the table, and rows stored later
// (a commit in the middle of the run) are added as they appear, so that
// printing many documents does not read the whole table for each. The file
// the form holds open is read through the form's own store, which keeps no
// edit of the buffer, and looked at again at each document as the form's
// area looks at it; a table no area holds is opened for the run and read
// from the disk again at each document.
class StoredRows {
 public:
  StoredRows(Runtime& rt, const QString& table) : rt_(rt), table_(table) {}
  QList<xb::Row> of(const QString& p) {
    xb::Store& t = current();
    const int f = t.fieldIndex("docuno");
    for (int r = seen_ + 1; r <= t.recordCount(); ++r) byNumber_[trimmed(t.readField(r, f))] << r;
    seen_ = qMax(seen_, t.recordCount());
    QList<xb::Row> out;
    for (int r : byNumber_.value(p))
      if (r <= t.recordCount() && !t.isDeleted(r) && trimmed(t.readField(r, f)) == p) out << t.read(r);
    return out;
  }

 private:
  xb::Store& current() {
    if (own_) {
      own_->refresh();
      return *own_;
    }
    if (path_.isEmpty()) path_ = container().tablePath(table_);
    if (xb::WorkArea* held = areaHolding(rt_, path_)) {
      held->revalidate();
      return held->store();
    }
    own_ = container().openTable(table_, xb::OpenMode::ReadOnly);
    return *own_;
  }
  xb::Container container() const {
    return xb::Container::open(containerFile(rt_.dataFolder(), QString::fromLatin1(schema::kTestContainer)));
  }

  Runtime& rt_;
  QString table_;
  QString path_;
  std::unique_ptr<xb::DbfTable> own_;
  QHash<QString, QList<int>> byNumber_;
  int seen_ = 0;
};

void clearArea(xb::WorkArea& wa) {
  for (int r : wa.liveRecnos()) {
    wa.go(r);
    wa.deleteRecord();
  }
}

// Print rows are built in memory and each is written once: the work table
// is unbuffered, so setting its fields one by one would write the record
// once per field.
class PrintRows {
 public:
  explicit PrintRows(const xb::WorkArea& to) : to_(to) {}
  int pos(const QString& name) const { return to_.fieldPos(name) - 1; }
  // A row of another table, copied by field name.
  xb::Row byName(const QList<xb::Field>& fromFields, const xb::Row& row) const {
    return to_.rowByName(fromFields, row.values);
  }
  xb::Row blank() const { return to_.store().blankRow(); }
  void set(xb::Row& row, int at, const xb::Value& v) const {
    if (at >= 0) row.values[at] = xb::fitValue(to_.field(at + 1), v);
  }
  const QList<xb::Field>& fields() const { return to_.fields(); }

 private:
  const xb::WorkArea& to_;
};

void appendAll(xb::WorkArea& to, const QList<xb::Row>& rows) {
  for (const xb::Row& r : rows) to.appendRow(r);
}

// DONG: a print row fails when one of its texts is the fail word itself; the
// document's verdict goes on its fifth or later last row.
void dongVerdicts(Runtime& rt, const PrintRows& shape, QList<xb::Row>& rows) {
  const QString pass2 = rt.g().text("good2"), fail2 = rt.g().text("nogood2").trimmed();
  const int sPa = shape.pos("s_pa"), cnt = shape.pos("cntnum"), jPa = shape.pos("j_pa");
  const QList<xb::Field>& fs = shape.fields();
  bool failed = false;
  int n = 0;
  for (xb::Row& row : rows) {
    shape.set(row, sPa, pass2);
    bool rowFails = false;
    for (int i = 0; i < fs.size(); ++i) {
      if (fs[i].type != xb::FieldType::Character) continue;
      const QString v = trimmed(row.values[i]);
      if (!v.isEmpty() && v == fail2) rowFails = true;
    }
    if (rowFails) {
      shape.set(row, sPa, rt.g().text("nogood2"));
      failed = true;
    }
    shape.set(row, cnt, ++n);
  }
  if (n >= 5)
    shape.set(rows.last(), jPa, failed ? rt.g().text("nogood").trimmed() : rt.g().text("good").trimmed());
}

// The strength sheets print one row per page in formats 2 and 3, and drop
// their blank print rows there.
bool strengthSheetOnePerPage(const QString& finame, int format) {
  return (finame == "STREP" || finame == "STREP2" || finame == "KANGDO") && (format == 2 || format == 3);
}

}  // namespace

int rowsPerPage(const QString& finame, int format) {
  static const QHash<QString, int> table{{"NHJBHAP", 5}, {"STREP", 7}, {"STREP2", 7}, {"KANGDO", 7}, {"GCRE2", 20},
                                         {"AIR", 20},    {"WSACHK", 20}, {"GCRE", 20}, {"RCHK", 13},  {"DONG", 5},
                                         {"WCON", 2},    {"MTRUCK", 18}, {"MWONGA", 6}, {"SENGSAN", 7}, {"GANG", 14}};
  if (strengthSheetOnePerPage(finame, format)) return 1;
  return table.value(finame, 0);
}

int paddingRows(int n, int s) {
  if (s <= 0) return n == 0 ? 1 : 0;
  if (n > s) s = ((n + s - 1) / s) * s;
  return s - n;
}

QString layoutsFolder(Runtime& rt) { return rt.workstationFolder(); }

void installLayouts(const QString& workstationFolder) {
  for (int format = 1; format <= 3; ++format) {
    const QString folder = report::formatFolder(format);
    const QDir shipped(QStringLiteral(":/") + folder);
    if (!shipped.exists()) continue;
    const QString target = paths::lookup(workstationFolder, {folder == "print" ? QStringLiteral("PRINT") : folder});
    QDir().mkpath(target);
    for (const QString& name : shipped.entryList(QDir::Files)) {
      const QString to = paths::lookup(target, {name});
      if (QFileInfo::exists(to)) continue;
      QFile::copy(shipped.filePath(name), to);
      QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
  }
}

report::Layout prepareWorkingCopy(Runtime& rt, const QString& name, const QString& routine, QString* folder, int format,
                           const QStringList& keep) {
  vars::Registry& g = rt.g();
  const QString installed = report::findLayout(layoutsFolder(rt), format, name);
  if (installed.isEmpty())
    throw Failure({1, QStringLiteral("인쇄양식 %1 이 없습니다").arg(name), QStringLiteral("COPY FILE PRINT\\%1").arg(name),
                   routine, 1});
  // A fresh copy each time, so the shifts never add up.
  const QString printDir = paths::lookup(layoutsFolder(rt), {report::formatFolder(1)});
  QDir().mkpath(printDir);
  const QString working = QDir(printDir).filePath(QStringLiteral("PRT_DOCU.json"));
  report::Layout copy = report::makeWorkingCopy(installed, working);
  auto number = [&g](const char* n) { return g.exists(QString::fromUtf8(n)) ? int(g.number(QString::fromUtf8(n))) : 0; };
  if (number("빈양식인쇄매수") > 0) report::makeBlankForm(copy, report::blankFormKeepList() + keep);
  report::shiftOffsets(copy, number("TOP_MARGIN"), number("HOR_MARGIN"));
  copy.save(working);
  if (folder) *folder = QFileInfo(installed).absolutePath();
  return copy;
}

report::Outcome runReport(const report::Run& run, PrintTarget target, const QString& pdfFile) {
  switch (target) {
    case PrintTarget::Printer: return report::printToPrinter(run);  // the program's printer
    case PrintTarget::Preview: return report::preview(run);
    case PrintTarget::Pdf: return report::printToPdf(run, pdfFile);
  }
  return {};
}

PrintOutcome prt_docu(Runtime& rt, PrintTarget target, const QString& pdfFile) {
  vars::Registry& g = rt.g();
  const QString fin = g.text("finame").trimmed();
  const int format = int(g.number(QStringLiteral("인쇄양식")));
  FormHost* host = formHost(openForm(g));

  // 1-2. The working copy, never the installed layout.
  QString installedFolder;
  QStringList keep;
  if (fin == "GRADE25" || fin == "NEWGR25") keep << "agg";
  report::Layout copy = prepareWorkingCopy(rt, fin, QStringLiteral("prt_docu"), &installedFolder, format, keep);
  g.declare("foldername", report::formatFolder(format));

  // 3. The walk, in the table's present order, from the first number of the range.
  xb::WorkArea& doc = area(rt, 1);
  rt.session().select(1);
  // Every row as it is on disk: other workstations' commits print as they are now.
  doc.refresh();
  const int remembered = doc.recno();
  const QString from = text::alltrim(g.text("SS_DOCU")), to = text::alltrim(g.text("LL_DOCU"));
  const int docField = doc.fieldPos("docuno") - 1;
  const std::vector<int> order = doc.visibleRecnos();
  struct Document {
    int recno;
    QString number;
  };
  QList<Document> walk;
  size_t i = 0;
  while (i < order.size() && trimmed(doc.valueAt(order[i], docField)) != from) ++i;
  const bool modeTwo = int(g.number("PRT_JONG")) == 2;
  // A document of several rows prints once with all its rows, also when a
  // row added later stands apart from the others in the present order.
  QSet<QString> walked;
  for (; i < order.size(); ++i) {
    const QString d = trimmed(doc.valueAt(order[i], docField));
    if (!inTextRange(d, from, to) || endsWalk(d)) break;
    if (modeTwo && walked.contains(d)) continue;  // the document's further rows
    walked.insert(d);
    walk << Document{order[i], d};
    // The register prints its period whatever the range: once.
    if (fin == "GCRE") break;
  }
  if (walk.isEmpty()) {
    ui::message(QStringLiteral("%1 부터 %2 까지 인쇄할 서류가 없습니다.").arg(from, to), QStringLiteral("인쇄"),
                ui::Icon::Information);
    return {};
  }

  // Rows of each document in area 1 (print mode 1) or the print rows of area 7.
  QHash<QString, QList<int>> rowsOf;
  for (int r : order) rowsOf[trimmed(doc.valueAt(r, docField))] << r;

  auto recalc = [&](const Document& d) {
    doc.go(d.recno);
    g.set("ddocuno", doc.get("docuno"));
    g.set(QStringLiteral("현레코드위치"), d.recno);
    if (host) {
      // The print's recalculation is the form's step over the document's row.
      xb::StepWrites step;
      host->화면계산표시();
      if (fin == "HAPSUNG" || fin == "HAPSUN25") {
        host->화면계산표시1();
        host->그래프인쇄();
      }
    }
    rt.session().select(1);
  };

  StoredRows stored(rt, fin);
  auto fillPrintRows = [&](const Document& d) {
    xb::WorkArea& rows = area(rt, 7);
    PrintRows shape(rows);
    // The rows of the document, built here and written once each below;
    // WSACHK's rows are in area 7 already, as its recalculation left them.
    QList<xb::Row> built;
    int n = 0;
    if (fin == "WSACHK") {
      n = rows.count();
    } else if (fin == "GCRE") {
      if (host) host->beforePrintRows(d.number);
      rt.session().select(1);
      xb::WorkArea& reg = area(rt, 1);
      const QDate a = g.get("start_date").toDate(), b = g.get("end_date").toDate();
      const int cdate = reg.fieldPos("cdate") - 1;
      for (int r : reg.liveRecnos()) {
        const QDate c = reg.valueAt(r, cdate).toDate();
        if (c.isValid() && c >= a && c <= b) built << shape.byName(reg.fields(), reg.rowAt(r));
      }
      n = int(built.size());
    } else {
      if (host) {
        host->beforePrintRows(d.number);
        rt.session().select(1);
      }
      const QList<xb::Row> rowsOfDocument = stored.of(d.number);
      if (fin == "RCHK3" && rt.session().used(9)) {
        xb::WorkArea& second = *rt.session().area(9);
        clearArea(second);
        PrintRows secondShape(second);
        const int cno1 = doc.fieldPos("cno1") - 1;
        for (const xb::Row& row : rowsOfDocument) {
          if (cno1 < 0 || text::alltrim(row.values[cno1].toString()).isEmpty()) continue;
          second.appendRow(secondShape.byName(doc.fields(), row));
        }
      }
      for (const xb::Row& row : rowsOfDocument) built << shape.byName(doc.fields(), row);
      n = int(built.size());
    }
    if (fin == "DONG") dongVerdicts(rt, shape, built);
    int s = rowsPerPage(fin, format);
    const int docuno = shape.pos("docuno");
    if (strengthSheetOnePerPage(fin, format)) {
      for (auto it = built.begin(); it != built.end();)
        if (docuno >= 0 && trimmed(it->values[docuno]).isEmpty()) {
          it = built.erase(it);
          --n;
        } else {
          ++it;
        }
    }
    if (fin != "GCRE") {
      if (fin == "WSACHK")
        for (int r : rows.liveRecnos()) {
          rows.go(r);
          rows.replace("docuno", d.number);
        }
      for (xb::Row& row : built) shape.set(row, docuno, d.number);
    }
    if (fin != "WSACHK") {
      clearArea(rows);
      appendAll(rows, built);
    }
    const int blanks = paddingRows(n, s);
    xb::Row blank = shape.blank();
    if (fin == "RCHK" || fin == "RCHK3") {
      shape.set(blank, shape.pos("ctime"), QStringLiteral("2459"));
      shape.set(blank, shape.pos("cno"), QStringLiteral("9999"));
    }
    for (int k = 0; k < blanks; ++k) rows.appendRow(blank);
  };

  const xb::WorkArea* rowsArea = modeTwo ? &area(rt, 7) : &doc;
  report::CallbackSource source(rowsArea->fields(), int(walk.size()), [&](int k) {
    QList<QList<QVariant>> out;
    if (modeTwo) {
      for (int r : rowsArea->visibleRecnos()) out << rowsArea->rowAt(r).values;
    } else {
      for (int r : rowsOf.value(walk[k].number)) out << doc.rowAt(r).values;
    }
    return out;
  });
  report::Run run;
  run.layout = &copy;
  run.source = &source;
  run.vars = &g;
  run.copies = qMax(1, int(g.number("P_COPY")));
  run.baseFolder = installedFolder;
  if (auto* form = qobject_cast<QWidget*>(openForm(g))) run.title = form->windowTitle();
  run.beforeDocument = [&](int k) {
    recalc(walk[k]);
    if (doc.eof() || endsWalk(walk[k].number)) return false;
    if (modeTwo) fillPrintRows(walk[k]);
    return true;
  };

  const report::Outcome out = runReport(run, target, pdfFile);
  report::clearResourceCache();

  // 6. Back to the document shown before the run.
  rt.session().select(1);
  const std::vector<int> visible = doc.visibleRecnos();
  if (std::find(visible.begin(), visible.end(), remembered) != visible.end())
    doc.go(remembered);
  else
    doc.goBottom();
  g.set("ddocuno", doc.get("docuno"));
  g.set(QStringLiteral("현레코드위치"), doc.eof() ? doc.reccount() + 1 : doc.recno());
  if (host) host->refreshForm();
  return {out.documents, out.pages};
}

}  // namespace shell
