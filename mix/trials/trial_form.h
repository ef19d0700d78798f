#pragma once
// The frame as the three trial documents carry it: title strip, document
// number and search, the record list and the bar with first on Command1 and
// previous on Command2; no header lookups. The form's own boxes follow.
#include <QLabel>

#include "frame/baseform.h"

namespace trials {

class TrialForm : public frame::BaseForm {
  Q_OBJECT

 public:
  TrialForm(shell::Runtime& rt, const QString& name, const QString& caption, const QString& title, QWidget* parent);

 protected:
  void build() override;
  virtual void buildSheet() = 0;
  // The current row of area 1, 현레코드위치 set to it; false when there is none.
  bool currentDocument();
  // Commit under the lock (a refused lock is told, the edits stay buffered), then redraw.
  void commitAndRefresh();
  // The earlier document's table, opened a second time in the basis area.
  void openBasis(const QString& table);
  // The earlier table re-read (other workstations' commits); null when it could not be opened.
  const xb::WorkArea* basis() const;

  QLabel* caption(const QString& text, const QRect& at, bool framed = true);
  QLabel* result(const QString& member, const QRect& at);
  void setLabel(const QString& member, const QString& text);
  // A bound entry box; `recalc` runs the recalculation on leaving.
  frame::BoxDesc entry(const QString& member, const QString& field, const QRect& at, bool recalc = true,
                       const QString& tip = {});

 private:
  QString title_;
};

}  // namespace trials
