#pragma once
// The title strip `서류상단제목` and the older controls the library still
// offers: `찾기`, `찾기입력`, `분석단추`, `data_show2` and the grid templates.
#include <QLabel>
#include <QTableView>
#include <QWidget>

#include "frame/recordlist.h"

class QPushButton;

namespace frame {

class BaseForm;
class InputBox;

class TitleStrip : public QWidget {
  Q_OBJECT

 public:
  TitleStrip(BaseForm& form, QWidget* parent = nullptr, const QString& instance = QStringLiteral("서류상단제목"));
  void clickLogo();
  QString site() const { return site_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QString site_;
  QLabel* logo_;
};
using 서류상단제목 = TitleStrip;

// `찾기`: fourteen consonant buttons; each orders the table by supplier and
// goes to the first supplier whose name begins with the consonant and ㅏ.
class ConsonantSearch : public QWidget {
  Q_OBJECT

 public:
  explicit ConsonantSearch(BaseForm& form, QWidget* parent = nullptr);
  static QString syllable(int button);  // 0 = ㄱ -> 가
  void press(int button);

 private:
  BaseForm& form_;
};
using 찾기 = ConsonantSearch;

// `찾기입력`: number by its beginning, mix kind (no behaviour), lot number.
class SearchStrip : public QWidget {
  Q_OBJECT

 public:
  explicit SearchStrip(BaseForm& form, QWidget* parent = nullptr);
  InputBox* number() const { return number_; }
  InputBox* lot() const { return lot_; }
  void numberClicked();
  // False when no document begins with the text (the box keeps the focus).
  bool numberLeft();
  void lotClicked();

 private:
  BaseForm& form_;
  InputBox* number_;
  InputBox* lot_;
};
using 찾기입력 = SearchStrip;

// `분석단추`: the bar without a print button; "입력" copies the bottom row of
// the table's order, "저장" commits.
class AnalysisBar : public QWidget {
  Q_OBJECT

 public:
  explicit AnalysisBar(BaseForm& form, QWidget* parent = nullptr);
  QPushButton* button(const QString& name) const;
  void newDocument();
  void save();

 private:
  BaseForm& form_;
};
using 분석단추 = AnalysisBar;

// Columns of `data_show2` after the status and number columns.
QList<ListColumn> grid2Columns(const QString& finame, const QStringList& tableFields);

class RecordGrid2 : public QTableView {
  Q_OBJECT

 public:
  explicit RecordGrid2(BaseForm& form, QWidget* parent = nullptr);
  void setup();
  // After a move of the cell cursor to `row`: false when another user works
  // on the document (use_chk 1).
  bool moved(int row);
  RecordListModel* gridModel() const { return model_.get(); }

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  BaseForm& form_;
  std::unique_ptr<RecordListModel> model_;
  bool loading_ = false;
};
using data_show2 = RecordGrid2;

// Grid templates without code: `mixbrow` (20 columns), `sengsan`,
// `수입검사로트번호`; and the plain label `label1`.
QTableView* makeGridTemplate(const QString& name, QWidget* parent);
QLabel* makeLabel1(QWidget* parent);

}  // namespace frame
