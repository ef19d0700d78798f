#pragma once
// What the equipment check screens share: the frame's title strip, document
// number, search, record list and the buttons carried on the form, and a
// recalculation that works out the shown row, shows it and commits it.
#include <QStringList>

#include "frame/baseform.h"

class QLabel;

namespace xb {
class WorkArea;
}

namespace equipment {

class EquipmentForm : public frame::BaseForm {
  Q_OBJECT

 public:
  EquipmentForm(shell::Runtime& rt, const QString& name, const QString& caption, const QString& title,
                QWidget* parent = nullptr);

  void 화면계산표시() override;
  static void recalc(frame::BaseForm& f) {
    f.table();
    f.화면계산표시();
  }

 protected:
  void build() override;
  virtual void buildSheet() = 0;
  // The shown row's results: stored fields, publics and labels.
  virtual void recalculate(xb::WorkArea& row) = 0;

  QLabel* caption(const QString& text, const QRect& at, bool head = false);

  // A line of the two-test tables: the item's caption, then per test a box
  // over its field (the mask only on the first test's) or, without a field,
  // a result label.
  struct TestLine {
    const char* item;
    const char* members[2];
    const char* fields[2];
    const char* mask;
  };
  struct TestColumns {
    int xItem, wItem, xCol[2], wCol, h;
    int insetY;          // of a box inside its cell, above and below (2 at the sides)
    int xStandard = -1;  // an empty standard cell closes each line
  };
  // The lines from `y` down; returns the bottom.
  int testLines(int y, const TestColumns& c, const QList<TestLine>& lines);
  QLabel* result(const QString& member, const QRect& at);
  void showText(const QString& member, const QString& text);
  void lookup(const char* className, int x, int y, const QString& label = {}, int w = 380);
  void lotBox(int x, int y, int w = 200);
  // The site, the tester, the mix and the lot down the left from the top.
  void siteHeader();
  QString pass() const;
  QString fail() const;
};

}  // namespace equipment
