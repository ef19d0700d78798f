#pragma once
// mda1, the per-series design table editor (form "MDA"): the design basics
// and the nine band tables of the workstation's per-series working copies,
// each file with a series list of its own; the first list sets all ten.
// Edits go straight into the files.
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QStringList>

class QComboBox;

namespace shell {
class Runtime;
}
namespace frame {
class InputBox;
}

namespace mix {

class DesignGrid;

class Mda1Form : public QDialog {
  Q_OBJECT

 public:
  explicit Mda1Form(shell::Runtime& rt, QWidget* parent = nullptr);
  ~Mda1Form() override;
  QComboBox* list(const QString& name) const;
  DesignGrid* grid(const QString& name) const;
  frame::InputBox* box(const QString& field) const;
  // The series a file stands on ("MIXDATA" -> "12").
  QString seriesOf(const QString& table) const { return open_.value(table); }

  void chooseFirst(int index);
  void chooseOther(const QString& listName, int index);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  // False, and the file noted as missing, when the series has no such file.
  bool openFile(const QString& table, const QString& series);
  void openOther(const QString& listName, int index);
  void tellMissing();
  void closeFiles();
  shell::Runtime& rt_;
  QHash<QString, QPointer<QComboBox>> lists_;
  QHash<QString, QPointer<DesignGrid>> grids_;
  QHash<QString, QPointer<frame::InputBox>> boxes_;
  QHash<QString, QString> open_;  // table -> series
  QStringList missing_;           // files not found since the last telling
  bool closed_ = false;
};

}  // namespace mix
