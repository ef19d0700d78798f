#pragma once
// The older two-page static-load report, jung1 and jung2, on the
// workstation's own table KDBF\jung, with its own people list SDBF\MAN in
// area 3 while a page is open. Move buttons chain the pages and the current
// report JUNG as modal forms.
#include <memory>

#include "frame/baseform.h"

namespace xb {
class Store;
}

namespace equipment {

QString installOldJungTable(const QString& workstationFolder);

class OldJungForm : public frame::BaseForm {
  Q_OBJECT

 public:
  OldJungForm(shell::Runtime& rt, int page, QWidget* parent = nullptr);
  void 화면계산표시() override;
  int page() const { return page_; }
  // "이전", "다음" / "처음": the form opened in turn, modal; then this page closes.
  void moveTo(int target);  // 0 the current report, 1 or 2 a page

 protected:
  QStringList resultPublics() const override;
  void loadStep() override;
  void build() override;
  void unloadStep() override;

 private:
  void putBackPeople();
  int page_;
  std::shared_ptr<xb::Store> own_, people_;
  QString peopleAlias_;
  int peopleBuffering_ = 1;
  bool peopleSwapped_ = false;
};

class Jung1Form : public OldJungForm {
 public:
  explicit Jung1Form(shell::Runtime& rt, QWidget* parent = nullptr) : OldJungForm(rt, 1, parent) {}
};
class Jung2Form : public OldJungForm {
 public:
  explicit Jung2Form(shell::Runtime& rt, QWidget* parent = nullptr) : OldJungForm(rt, 2, parent) {}
};

}  // namespace equipment
