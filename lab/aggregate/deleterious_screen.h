#pragma once
// What the deleterious-substance and washing screens (JUMTO, YUHAE, YUM,
// YUNSUK, NO200) share: the property screens' header, list and buttons above
// a measurement table laid out cell by cell. Clay lumps and the deleterious
// test act whenever a box is left; the chloride, soft-particle and washing
// screens only on a confirmed edit (Enter, or leaving after typing).
#include <QHash>
#include <QSet>
#include <functional>

#include "lab/aggregate/property_screen.h"

namespace aggregate {

class DeleteriousForm : public PropertyForm {
  Q_OBJECT

 public:
  DeleteriousForm(shell::Runtime& rt, const QString& name, const QString& caption, bool confirmedOnly,
                  QWidget* parent);

 protected:
  using Action = std::function<void()>;
  void text(int row, int col, const QString& s, int span = 1, bool heading = false);
  // An entry box; `act` runs on leaving (or on a confirmed edit).
  void input(const QString& member, const QString& field, int row, int col, const QString& mask, Action act,
             const QString& tip = {}, bool korean = false);
  // A result box: `typed` when its value was changed, else only the
  // recalculation, so that tabbing through rewrites no reading.
  void result(const QString& member, const QString& field, int row, int col, Action typed, const QString& tip = {});
  // A result box whose typed percentage of trial `trial`'s before-mass is
  // worked back into its after-mass: the two are one entry of the person's,
  // asked about once, and the answer holds for both.
  void workedBack(const QString& member, const QString& field, int trial, int row, int col, const QString& tip = {});
  void resultLabel(const QString& member, int row, int col);
  // What a question names the box by, where the row's caption and the
  // column's heading the frame finds do not tell it apart.
  void nameBox(const QString& member, const QString& caption) { names_.push_back({member, caption}); }
  // Creates the boxes described so far and sizes the cells.
  void finishTable(int firstWidth, int cellWidth, int rowHeight = 24);
  Action recalc() {
    return [this] { 화면계산표시(); };
  }

 private:
  struct Pending {
    QString member;
    Action act;
    bool result = false;
    QString field;  // a worked-back result: the percentage's field
    int trial = 0;
  };
  void connectPercentage(frame::InputBox& box, const Pending& p);
  void enterPercentage(frame::InputBox& box, const Pending& p);
  bool confirmed_;
  QList<frame::BoxDesc> boxes_;
  QList<Pending> pending_;
  QList<std::pair<QString, QString>> names_;
  QHash<QString, QString> onEntry_;
  QSet<QString> edited_;
  QHash<QString, std::pair<xb::Value, xb::Value>> shownOnEntry_;  // percentage, after-mass
};

}  // namespace aggregate
