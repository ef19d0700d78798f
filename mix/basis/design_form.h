#pragma once
// new_nasatest, "콘크리트 배합설계": the newer mix design document on screen.
// The header, the document list, the bar and six pages of boxes and grids
// bound to the current document's rows; every edit is stored as it is made
// and every event runs the steps of the chain the document's pages call.
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "mix/basis/design_steps.h"

class QCheckBox;
class QLabel;
class QTabWidget;
class QTableView;
class QVBoxLayout;

namespace frame {
class InputBox;
}
namespace shell {
class Runtime;
}

namespace basis {

class DesignBar;
class DesignRowsModel;

class DesignForm : public QWidget {
  Q_OBJECT

 public:
  using StepsFactory = std::function<std::unique_ptr<DesignSteps>(Design&)>;
  // Opens the container (a failure throws before anything is shown), stands
  // on the last document and computes its required strength and its fit.
  explicit DesignForm(shell::Runtime& rt, Uniform u = {}, StepsFactory steps = {}, QWidget* parent = nullptr);
  // On documents already open (the run keeps one set of the container's areas).
  explicit DesignForm(DesignDb& db, Uniform u = {}, StepsFactory steps = {}, QWidget* parent = nullptr);
  ~DesignForm() override;

  DesignDb& db() { return *db_; }
  DesignBar* bar() const { return bar_; }
  QTabWidget* pages() const { return pages_; }
  // A box by its key (the field, or the name of an unbound box); null when none.
  frame::InputBox* box(const QString& key) const { return boxes_.value(key); }
  QWidget* memo(const QString& field) const { return memos_.value(field); }
  // "list", "materials", "trials", "specified", "strength".
  QTableView* grid(const QString& key) const { return grids_.value(key); }
  QLabel* regressionLabel() const { return regression_; }
  QCheckBox* generateTick() const { return generate_; }
  QWidget* chartBox() const { return chartBox_; }
  QWidget* chartView() const { return chartView_; }

  // A click on page i (0 to 5), on its tab or on a free spot of it.
  void clickPage(int i);
  // The page-4 boxes as they stand.
  Page4 page4() const;
  // Every bound control reads its row again.
  void refresh();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  struct BoxRow;
  void build();
  QWidget* buildPage(int page);
  void bindBox(frame::InputBox* b, const BoxRow& row);
  void leave(const BoxRow& row);
  void listMoved();
  void afterNewDocument();
  bool run(const char* routine, const std::function<void()>& f);
  // Every row of the current document is read again as the file holds it.
  void rebaseDocument();

  void showPage3(const Page3& p);
  void showPage4(const Page4& p);
  void showRegression(const std::optional<Regression>& q);
  void showChart();
  void setNumber(const QString& key, double v, int decimals);
  double number(const QString& key) const;
  double chosenWb() const;
  std::array<double, 9> strengthBoxes() const;
  void runTrials();
  void runFinalTrial();
  void strengthLeft(int i);
  void applyFont();

  void init(Uniform u, StepsFactory steps);

  std::unique_ptr<DesignDb> ownDb_;
  DesignDb* db_ = nullptr;
  std::unique_ptr<Design> design_;
  std::unique_ptr<DesignSteps> steps_;
  DesignBar* bar_ = nullptr;
  QTabWidget* pages_ = nullptr;
  QHash<QString, frame::InputBox*> boxes_;
  QHash<QString, QWidget*> memos_;
  QHash<QString, QTableView*> grids_;
  QHash<QString, DesignRowsModel*> models_;
  QLabel* regression_ = nullptr;
  QCheckBox* generate_ = nullptr;
  QWidget* chartBox_ = nullptr;
  QPointer<QWidget> chartView_;
  std::array<double, 9> strengths_{};  // what the nine boxes held when last loaded or stored
  int strengthRec_ = 0;                // the strength row under the grid's focus
  bool loading_ = false;
  bool busy_ = false;  // a step is running
};

}  // namespace basis
