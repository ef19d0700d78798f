#pragma once
// Two shared dialogs of the test forms: deleting a range of documents and the
// approval boxes of the form. The form's button opens them and redraws itself
// when they close.
#include <QDialog>
#include <QList>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace shell {

class Runtime;

// `삭제대화상자`: caption "삭제", the range "몇번부터" / "몇번까지".
class DeleteDialog : public QDialog {
  Q_OBJECT
 public:
  explicit DeleteDialog(Runtime& rt, QWidget* parent = nullptr);
  QComboBox* 몇번부터;
  QComboBox* 몇번까지;
  QPushButton* Command2;  // "삭  제"
  QPushButton* Command3;  // "종  료"
  int deletedRows() const { return deleted_; }

 private:
  void deleteRange();
  Runtime& rt_;
  int deleted_ = 0;
};
using 삭제대화상자 = DeleteDialog;

// `결재난대화상자`: caption "결재난및서류번호"; each box is written into the form's
// approval row of SEO as soon as it is left.
class ApprovalDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ApprovalDialog(Runtime& rt, QWidget* parent = nullptr);
  QList<QLineEdit*> 결재;  // 결재1..결재5
  QLineEdit* 양식번호;
  QLineEdit* 결재칸수;
  QPushButton* Command2;  // "완 료"
  QPushButton* Command3;  // "취  소"

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int r) override;

 private:
  void leave(QLineEdit* box);
  Runtime& rt_;
};
using 결재난대화상자 = ApprovalDialog;

}  // namespace shell
