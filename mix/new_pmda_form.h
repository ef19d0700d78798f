#pragma once
// new_pmda "설계데이타": the band rows of a series' W/C formulas, surcharge,
// coarse shares, air, slump, binder shares and temperature tables in grids
// over the container's work areas; Insert adds a row of the series.
#include <QDialog>
#include <QList>

class QComboBox;

namespace shell {
class Runtime;
}

namespace mix {

class DesignGrid;

class NewPmdaForm : public QDialog {
  Q_OBJECT

 public:
  explicit NewPmdaForm(shell::Runtime& rt, QWidget* parent = nullptr);
  QComboBox* series = nullptr;
  QList<DesignGrid*> grids;  // in the order of bandGrids()
  void chooseSeries(const QString& s);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void commit();
  shell::Runtime& rt_;
  QString shown_;
};

}  // namespace mix
