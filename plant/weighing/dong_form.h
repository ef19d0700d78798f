#pragma once
// DONG, the dynamic-load check "동하중  검사성적서": per batch row the set
// value of every material, the weighed mass, the error and the verdict
// against the workstation's tolerances; printed five rows a page.
#include "plant/weighing/batch_form.h"

class QTableWidget;

namespace weighing {

class DongForm : public BatchForm {
  Q_OBJECT

 public:
  explicit DongForm(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;

  // The two moisture history pages: 0 "표면수/입도 불러오기" (PYO1), 1
  // "표면수불러오기" (PYO), each listing the logs of the shown document's
  // date (its number's first eight characters), the last current.
  void loadLog(int page);
  QTableWidget* logList(int page) const { return logs_[page]; }
  // "데이타입력" of a page: PYO1 the values in force at the mixing time
  // (a time that is no minute of the day is told), PYO the current row's
  // sand moisture under the table lock (a refusal is told). Nothing without
  // a Yes. False when nothing was written.
  bool importLog(int page);

 protected:
  void loadStep() override;
  void unloadStep() override;
  void build() override;
  bool recalcRecord() override;
  void commitRows() override;
  QString weighedField(int k) const override { return dongWeighedField(k); }

 private:
  void showErrors(const DongResult& r);
  void pageClicked(int index) override;
  void buildLogPage(int page);
  QTableWidget* logs_[2] = {nullptr, nullptr};
};

}  // namespace weighing
