#pragma once
// The services around the shared tables and a test form's table: db_open at
// start-up, form_load / sdbf_open / s_save / form_unload for every test form,
// gul for the approval boxes and hman_input for the code lists.
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace xb {
class Container;
enum class Buffering;
struct CommitResult;
struct Field;
using Value = QVariant;
class Store;
class WorkArea;
}

namespace shell {

class Runtime;

// A container's file in a data folder, its name found whatever its case (the
// plant's folders name them in upper case, a fresh one in lower case).
QString containerFile(const QString& dataFolder, const QString& container);

// A table of a routine's own in the lowest free work area, closed again on
// leaving, and the area selected before selected again.
class ScratchArea {
 public:
  ScratchArea(Runtime& rt, const QString& path, const QString& alias, bool exclusive = false);
  ScratchArea(Runtime& rt, std::shared_ptr<xb::Store> store, const QString& alias);
  ~ScratchArea();
  ScratchArea(const ScratchArea&) = delete;
  ScratchArea& operator=(const ScratchArea&) = delete;
  xb::WorkArea& operator*() { return *area_; }
  xb::WorkArea* operator->() { return area_; }

 private:
  Runtime& rt_;
  int before_;
  xb::WorkArea* area_ = nullptr;
};

// The index tags the schema gives a container's table, kept by the area
// (the plant's .cdx files are not read).
void addSchemaTags(xb::WorkArea& wa, const QString& container, const QString& table);

// The table open in work area n; a Failure naming the area (and `routine`)
// when the area is empty.
xb::WorkArea& usedArea(Runtime& rt, int n, const QString& routine = {});

// The workstation's print rows `table` (a free table of the list, made when
// missing) opened exclusively in `area` under the alias <table>_P. An earlier
// opening of the form still holding them is closed first.
xb::WorkArea& openPrintRows(Runtime& rt, const QString& table, int area);

// The area whose store is the table file at `path` opened shared, when the
// run holds that file open; nullptr when none does.
xb::WorkArea* areaHolding(Runtime& rt, const QString& path);

// A container's table used shared in `area` under `alias` (as a further use):
// a file the run already holds open is shared, not opened a second time.
xb::WorkArea& useContainerTable(Runtime& rt, const xb::Container& c, const QString& table, int area,
                                const QString& alias);
xb::WorkArea& useContainerTable(Runtime& rt, const QString& container, const QString& table, int area,
                                const QString& alias);

// A container table opened again in `area` under `alias`, with its tags, on its
// first row.
xb::WorkArea& openContainerTable(Runtime& rt, const QString& container, const QString& table, int area,
                                 const QString& alias, xb::Buffering buffering);

struct SharedArea {
  int area;
  const char* table;
  const char* container;  // "" for SEO, a free table of the workstation
  const char* alias;
  const char* order;      // "" for entry order
  int buffering;          // 1 none, 5 optimistic table
};
// The fixed work areas of the shared tables, in the order they are opened.
const QList<SharedArea>& sharedAreas();

// Opens the shared tables in their areas and rebuilds the material column map.
// Each table is a step: a failure goes to the error box, Yes goes on with the
// next table and that area stays empty.
void db_open(Runtime& rt);

// The material column map: positions of MDESIGN's material fields into PP's
// first row, then chg1..chg4 and a plain commit.
void rebuildColumnMap(Runtime& rt);

// Start-up step 18: SEO's first row gives the printer name; an empty SEO gets
// one blank row.
void loadPrinterName(Runtime& rt);

void form_load(Runtime& rt, QWidget* form);
void sdbf_open(Runtime& rt);
// GO BOTTOM and SKIP: no row current. An empty table is there already, and
// the SKIP it cannot take is not tried.
void pastLastRow(xb::WorkArea& wa);
// The document an opening shows: the first row whose docuno is `docuno`, or
// no row at all when none is (an empty table, a number left by another
// screen's table). True when found.
bool showDocument(xb::WorkArea& wa, const QString& docuno);
// Locked commit of area 1. What could not be written is told to the user and
// stays buffered; a row another workstation changed first is offered to be
// overwritten or reloaded.
void s_save(Runtime& rt);
void form_unload(Runtime& rt);
int 화면선택(QWidget* form, int mode);
void gul(Runtime& rt);

// Writes the mix designation of the mix row current in `area` into `type` of
// area 1's current row (held in its buffer), then selects `area` again.
void con_type(Runtime& rt, int area);
// The designation con_type writes, of the mix row current in `mix`.
QString mixTypeOf(const xb::WorkArea& mix);

// Tells the user what a commit could not write. Returns true when all was
// written. Rows another workstation changed first are offered to be
// overwritten (only the fields this workstation changed are written over the
// other's row) or read again (the edits of those rows are dropped); either
// way the open form then computes and shows its document again.
bool reportCommit(Runtime& rt, int area, const xb::CommitResult& r);
// A person's value (a dialog's box, a tick, a name typed) into fields of the
// current row of `wa`: one entry over the row as this workstation shows it,
// committed at once, at most one question; what it could not write is told.
void enterFields(Runtime& rt, xb::WorkArea& wa, const QList<QPair<QString, xb::Value>>& values);
// How many commits have been reported so far: a caller tells whether a step
// it ran committed (or tried to).
int commitsReported();

// A field's value as a box shows it (numbers in the field's places, dates
// yyyy.MM.dd, texts trimmed): how a question names another's value.
QString fieldValueText(const xb::Field& f, const xb::Value& v);
// How the screens show a value of a field, as its box draws it (the box's
// mask, its places and separators); empty where no box shows it. Set by the
// screens' frame: a question shows a number as the box it names does.
void setValueShowing(std::function<QString(const xb::Field& f, const xb::Value& v)> showing);
// The document being edited was deleted by another workstation (or is
// deleted): nothing was written. Tells the user; the open form (or `form`)
// then stands on a live document and shows it.
void tellDeletedDocument(QObject* form = nullptr);
// The texts of those messages.
QString deletedDocumentText();
QString changedElsewhereText(const QString& theirs);
// The same, naming the box by its caption.
QString changedElsewhereText(const QString& caption, const QString& theirs);
// The commit's question over rows another workstation changed first.
QString commitConflictText(const xb::WorkArea& wa, const xb::CommitResult& r);

// Insert (22), Enter (13) and Delete (7) on a master code list from the name
// box of `kind` in the container TITLE1 of the form named `formName`.
void hman_input(Runtime& rt, int key, const QString& formName, const QString& kind);
// The code after `last` in four digits with leading zeros ("0041" -> "0042").
QString nextCode(const QString& last);

}  // namespace shell
