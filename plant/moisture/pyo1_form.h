#pragma once
// PYO1, the daily surface moisture and grading log: the slot tables of three
// sands, two gravels and ten 5 mm overlap samples, the moisture boxes whose
// typed value regenerates the slot's readings, the import of the day's
// grading tests and the batching panels' own readings.
#include <functional>
#include <memory>

#include "frame/baseform.h"
#include "plant/moisture/log.h"
#include "plant/moisture/panel.h"

class QCheckBox;
class QComboBox;
class QTabWidget;
class QTableWidget;

namespace xb {
class Cursor;
}

namespace moisture {

enum class Family { Sand, Gravel, Overlap };

class Pyo1Form : public frame::BaseForm {
  Q_OBJECT

 public:
  explicit Pyo1Form(shell::Runtime& rt, QWidget* parent = nullptr);

  // Clears the empty slots, computes, shows and commits the log on screen,
  // then writes the workstation's copy kdbf\pyo1.
  void 화면계산표시() override;
  // The overlap masses of the day's grading tests into slots 1, 3, 5, 9.
  void data_load();
  // The readings of slot `slot` regenerated from its moisture (or rate);
  // a refused value is told and nothing is written.
  bool reverseEntry(Family f, int slot);
  // Entering a slot's time field: the slot's moisture box from the document,
  // and its readings drawn again where they do not give that moisture.
  void timeEntered(Family f, int slot);
  // The moisture box of a slot and its bound field.
  static QString moistureBox(Family f, int slot);
  static QString moistureField(Family f, int slot);

  // The batching panels' rows of page 0 (moisture) or 1 (overlap) for the
  // log's date and the unit of Combo4; false when the quality database could
  // not be reached (told).
  bool queryPanel(int page);
  // "입력" of a page: the selected row's value into the chosen slot.
  void copyPanel(int page);
  QTableWidget* panelList(int page) const;
  QComboBox* panelCombo(int page, int which) const;  // Combo1, Combo2
  QComboBox* unitCombo() const { return unit_; }
  QCheckBox* gradingCheck() const { return check1_; }

  // A browse of `area`'s rows titled `title`; true when the user chose a row
  // (the area stands on it). Tests put their own here.
  std::function<bool(xb::WorkArea& area, const QString& title, const QStringList& columns)> picker;
  // The uniform draws of the reverse entries.
  Draw draw;

 protected:
  void build() override;
  void loadStep() override;
  void initStep() override;
  void unloadStep() override;
  QStringList resultPublics() const override;

 private:
  void buildSlots(QWidget* page);
  void buildPanel(QWidget* page);
  void moistureLeft(Family f, int slot);
  void writeLocalCopy();
  // The computed captions of the row as this workstation now holds it, at
  // every redraw: another's write taken in shows in them at once.
  void showResults(const Results& r);
  void showRowResults();
  void locateShown();
  void pageClicked();

  QTabWidget* pf_ = nullptr;
  QTabWidget* pf1_ = nullptr;
  QComboBox* unit_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QTableWidget* lists_[2] = {nullptr, nullptr};
  QComboBox* combos_[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
  std::shared_ptr<xb::Cursor> rows_[2];
  double entered_ = 0;  // the moisture field's value when its box was entered
};

}  // namespace moisture
