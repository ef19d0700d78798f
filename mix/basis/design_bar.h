#pragma once
// The document bar of the mix design screen (작업버튼_nasa): "입력", "인쇄",
// "삭제", "종료". The bar reaches the screen through the callables it is
// given, so the screen places it once and says what focus and closing mean.
#include <QWidget>
#include <functional>

#include "mix/basis/design_calc.h"

class QPushButton;

namespace basis {

class DesignBar : public QWidget {
 public:
  struct Hooks {
    std::function<void()> focusList;  // after "입력": the document list takes the focus
    std::function<Page4()> page4;     // the page-4 boxes as they stand, for "인쇄"
    std::function<void()> close;      // "종료"
  };
  DesignBar(Design& design, Hooks hooks, QWidget* parent = nullptr);

  QPushButton* button(int i) const { return buttons_[i]; }  // Command1 .. Command4 as 0 .. 3

 private:
  Design& design_;
  Hooks hooks_;
  QPushButton* buttons_[4] = {};
};
using 작업버튼_nasa = DesignBar;

}  // namespace basis
