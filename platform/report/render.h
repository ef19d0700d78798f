#pragma once
// Printing a layout over rows: to a printer by name, to PDF, or to a preview.
//
// A run walks documents in order. Before each document the run calls its hook
// (the form recalculates and commits the document there, and may end the
// walk), then reads the document's rows and prints them `copies` times, each
// copy starting on a new page with page numbers from 1.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "platform/report/expr.h"
#include "platform/report/layout.h"
#include "platform/xbase/store.h"
#include "platform/xbase/workarea.h"

class QPaintDevice;
class QPainter;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace vars {
class Registry;
}

namespace report {

// Where a run's rows come from. Rows are read after the hook of their document.
class RowSource {
 public:
  virtual ~RowSource() = default;
  virtual const QList<xb::Field>& fields() const = 0;
  virtual int documentCount() = 0;
  // Values of each row of the document, in field order.
  virtual QList<QList<QVariant>> rows(int document) = 0;
};

// Rows of a store by record number: one list of record numbers per document.
class StoreSource : public RowSource {
 public:
  StoreSource(xb::Store& store, QList<QList<int>> documents);
  // One document per record.
  static StoreSource perRecord(xb::Store& store, const QList<int>& records);
  const QList<xb::Field>& fields() const override { return store_->fields(); }
  int documentCount() override { return int(documents_.size()); }
  QList<QList<QVariant>> rows(int document) override;

 private:
  xb::Store* store_;
  QList<QList<int>> documents_;
};

// Rows handed over by a callback.
class CallbackSource : public RowSource {
 public:
  CallbackSource(QList<xb::Field> fields, int documents, std::function<QList<QList<QVariant>>(int)> rows)
      : fields_(std::move(fields)), count_(documents), rows_(std::move(rows)) {}
  const QList<xb::Field>& fields() const override { return fields_; }
  int documentCount() override { return count_; }
  QList<QList<QVariant>> rows(int document) override { return rows_(document); }

 private:
  QList<xb::Field> fields_;
  int count_;
  std::function<QList<QList<QVariant>>(int)> rows_;
};

// Rows of a work area as the area sees them: visible rows only (deleted and
// filtered-out rows are not), in the area's order, with the area's buffered
// edits. The area's record pointer is left where it was.
// Rows whose trimmed `field` equals the trimmed value (one document):
QList<QList<QVariant>> rowsWhere(xb::WorkArea& area, const QString& field, const QString& value);
// Every visible row (a print-row table):
QList<QList<QVariant>> allRows(xb::WorkArea& area);

// A layout with its expressions parsed against a field list and the public
// variables. Throws report::Error listing every unknown name in one message.
class Compiled {
 public:
  Compiled(const Layout& layout, const QList<xb::Field>& fields, const vars::Registry& vars);
  ~Compiled();
  Compiled(Compiled&&) noexcept;
  const Layout& layout() const { return layout_; }

  struct Impl;
  const Impl& impl() const { return *impl_; }

 private:
  Layout layout_;
  std::unique_ptr<Impl> impl_;
};

// Unknown names of a layout, empty when it compiles; for editors that want the
// list without catching.
QStringList unknownNames(const Layout& layout, const QList<xb::Field>& fields, const vars::Registry& vars);

struct Run {
  const Layout* layout = nullptr;
  RowSource* source = nullptr;
  const vars::Registry* vars = nullptr;       // the program's registry when null
  // Called before each document is read and printed; returning false ends
  // the run there, without printing that document.
  std::function<bool(int document)> beforeDocument;
  int copies = 1;  // prints of each document; below 1 counts as 1
  QDate today;  // DATE(); the current date when null
  QString baseFolder;  // pictures are looked up here (the layout's folder)
  // The preview window's caption: the form's; empty, the caption of the
  // window the preview opens over.
  QString title;
};

struct Outcome {
  int documents = 0;  // printed
  int pages = 0;
  qint64 evalNanos = 0;    // time spent evaluating expressions
  qint64 renderNanos = 0;  // time spent drawing
};

// Paints the run on a device that is already open in the painter; the first
// page is the device's current page. Throws report::Error (unknown names at
// the start; evaluation errors on the way).
Outcome paint(const Run& run, QPainter& painter, QPagedPaintDevice& device);

// To a PDF file with the fonts embedded. A run that prints no document is an
// error ("no document to print") and leaves no file and no page behind.
Outcome printToPdf(const Run& run, const QString& file);
// To the printer of that name (the program's printer when empty). Throws
// report::Error when there is no such printer.
Outcome printToPrinter(const Run& run, const QString& printerName = QString());
Outcome printTo(const Run& run, QPrinter& printer);
// Opens the preview window (modal) over the run; the outcome of its last
// painting. An error while painting is thrown when the window has closed.
Outcome preview(const Run& run, QWidget* parent = nullptr);

// Installed printers, by name; the default printer's name.
QStringList printerNames();
QString defaultPrinterName();
// The program's printer: the one page setup chose, kept until the program ends.
QPrinter& programPrinter();
// Opens the page-setup dialog on the program's printer; false when cancelled.
bool pageSetup(QWidget* parent = nullptr);
// Forgets cached pictures, so that the next run reads them afresh.
void clearResourceCache();

// A field's value wider than its item prints smaller, in half points down to
// this size, rather than across its cell's rules; past it, it wraps onto
// further lines of its item at this size (a layout check reports the lines
// its item cannot hold, and its cell is to be widened or made taller).
inline constexpr double kSmallestValuePt = 6;
// The size a field's value prints at on `device` in an item `widthPx` wide:
// the item's own when the value fits, or when it spans lines.
double valuePointSize(const Item& it, const QString& value, const QPaintDevice* device, double widthPx);
// Does the value wrap: one line wider than its item even at the smallest size?
// A number never wraps: split over two lines it reads as two numbers (its
// cell is to be widened; a layout check reports it crossing its rules).
bool readsAsNumber(const QString& value);
bool valueWraps(const Item& it, const QString& value, const QPaintDevice* device, double widthPx);
// One line wider than its item even at the smallest size, number or not.
bool widerThanItemAtSmallest(const Item& it, const QString& value, const QPaintDevice* device, double widthPx);
// The flags a wrapped value is drawn with in its item's rectangle.
int wrappedFlags(const Item& it);

// Paper of a layout from its environment (PAPERSIZE=, ORIENTATION=): A4
// portrait unless it says otherwise.
struct Paper {
  int width = 82677;   // 210 mm in layout units
  int height = 116929; // 297 mm
  bool landscape = false;
};
Paper paperOf(const Layout& layout);

}  // namespace report
