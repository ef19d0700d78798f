#pragma once
// What the five aggregate property screens (AGG40, SAND, GUNIT, BUSUNIP,
// IPTEST) share: the frame's header, list and buttons above a measurement
// table built from row descriptions, the water table in area 7, and the
// reverse-entry boxes that act only when their value was changed.
#include <QHash>
#include <QPointer>
#include <functional>

#include "frame/baseform.h"
#include "lab/aggregate/water.h"

class QGridLayout;
class QLabel;

namespace aggregate {

// Readings by field, as a back-calculation gives them.
using Readings = QList<std::pair<QString, double>>;

class PropertyForm : public frame::BaseForm {
  Q_OBJECT

 public:
  ~PropertyForm() override;
  PropertyForm(shell::Runtime& rt, const QString& name, const QString& caption, const QString& title,
               bool usesWater, QWidget* parent);

  // The water table as it stands now, read in stored order.
  QList<WaterRow> water() const;
  // The start-up's verdict words.
  QString good() const;
  QString nogood() const;

 public:
  // One row of the measurement table: a caption, a box or label per trial
  // (fields empty: labels showing results), and up to three cells after
  // them (mean, then remarks, limits or verdicts). Members beginning with
  // "=" are labels, others input boxes; an empty member leaves the cell.
  struct Cell {
    QString member, field, mask;
    bool korean = false;
  };
  struct Row {
    QString caption;
    QString m1, f1, m2, f2;
    QString mask;
    QList<Cell> after;     // the cells after the trials
    bool reverse = false;  // the trial boxes start the reverse entry
    bool passive = false;  // result boxes whose leaving starts nothing
  };
  // The table's headings, then its rows; every input box recalculates when
  // left, the reverse boxes call `reverse(trial)` when their value changed.
 protected:
  void addTable(const QStringList& headings, const QList<Row>& rows);
  virtual void reverse(const QString& member) { (void)member; }

  QWidget* body() const { return body_; }
  QGridLayout* grid() const { return grid_; }
  bool hasDocument() const;
  void setLabel(const QString& member, const QString& text);
  // Recalculation done: commit under the lock, then redraw every box.
  void commitAndRefresh();
  // Readings worked back from a figure typed into a result box: `values` as
  // the typed figure gives them, `asShown` (by place) as the figures shown
  // would. Those the typed figure changes are the person's entry over what
  // the screen showed, one write asked about once where another workstation
  // changed one of them; the others are the step's rewrite of what the
  // screen showed, which keeps another's value. Those `carried` (what the
  // typed box stands for) are the entry's all the same.
  // False where nothing may follow: refused (told, the box keeps the keys)
  // or the document gone.
  // `Unmoved::Keep`: the readings the typed figure leaves as the figures
  // shown give them are not written at all (rebuilt from rounded figures
  // they would only drift).
  enum class Unmoved { Rewrite, Keep };
  bool enterWorkedBack(const Readings& values, const Readings& asShown = {}, const QStringList& carried = {},
                       Unmoved unmoved = Unmoved::Rewrite);
  // A figure typed again as its box shows it: the readings it stands for
  // are the person's entry of what the screen showed there (asked about
  // where another workstation changed one). A blank reading stays out.
  bool enterAsShown(const QStringList& fields);

  // What the screen shows of `field` of the document, as the base of an
  // entry that writes it without a box of its own: the number in the box
  // over it (a redraw may read the row again after the boxes were drawn),
  // else the row's value.
  QVariant shownOf(const QString& field) const;

  // The two trials stand in grid columns `first` and `second` of the body:
  // while a person is at a box of one, the steps leave the other's fields
  // as the file holds them (they derive none of them from this entry).
  void trialsInColumns(int first, int second) { trialColumns_ = {first, second}; }
  // The trial (1, 2) a box belongs to, 0 for none.
  virtual int trialOf(const QWidget& box) const;

  void loadStep() override;
  void build() override;
  virtual void buildBody() = 0;
  // The frame around the body: title strip, number, search and header
  // above; the list and the button bar.
  virtual void buildTop();
  virtual void buildBottom();

 private:
  void watchReverse(frame::InputBox* b, const QString& member);
  QString title_;
  bool usesWater_;
  QWidget* body_ = nullptr;
  QGridLayout* grid_ = nullptr;
  QHash<QString, double> onEntry_;
  std::pair<int, int> trialColumns_{0, 0};
  void holdOtherTrial(int trial);
  // What the screen showed of the document's field at `pos` as the person
  // began typing (the row then, with what a box showed over it).
  QVariant shownAtEntry(const xb::WorkArea& doc, int pos) const;
  struct {
    int recno = 0;
    QList<QVariant> values;
  } entryRow_;
};

}  // namespace aggregate
