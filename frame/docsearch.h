#pragma once
// The document-number field `서류번호` and the document search `서류찾기`.
#include <QWidget>

#include "frame/boxes.h"

namespace frame {

class BaseForm;

class DocNumberField : public QWidget {
  Q_OBJECT

 public:
  // `instance` is the container's member name on the form (서류번호, 서류번호1).
  DocNumberField(BaseForm& form, QWidget* parent = nullptr, const QString& instance = QStringLiteral("서류번호"));
  InputBox* box() const { return box_; }
  void leave();  // leaving the box
  void click();  // a click into the box

  void setFocus(Qt::FocusReason r) { box_->setFocus(r); }

 private:
  BaseForm& form_;
  InputBox* box_;
};
using 서류번호 = DocNumberField;

// One row of a search result (the cursor di_finame).
struct Found {
  QString docuno;
  QString nap;
};

class DocSearch : public QWidget {
  Q_OBJECT

 public:
  DocSearch(BaseForm& form, QWidget* parent = nullptr, const QString& instance = QStringLiteral("서류찾기"));
  InputBox* box() const { return box_; }  // 서류날짜
  // The documents the text finds: by number when it begins with a digit,
  // else by supplier; ordered by number. An empty text finds nothing.
  QList<Found> find(const QString& text) const;
  // Enter in the box: find, pick from the list, make the chosen current.
  void run();
  const QList<Found>& lastResult() const { return result_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  BaseForm& form_;
  InputBox* box_;
  QList<Found> result_;
};
using 서류찾기 = DocSearch;

// The browse window of a search result, " >   데이타 조회 < ": the row left
// current when it closes, -1 when the result is empty.
int pickFound(const QList<Found>& rows, QWidget* parent);

}  // namespace frame
