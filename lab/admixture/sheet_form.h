#pragma once
// What the six admixture and water screens share: the frame's title strip,
// document number, search, record list and buttons, a title line, and a
// recalculation that computes the shown document, shows it, commits it.
#include "frame/baseform.h"
#include "lab/admixture/common.h"

namespace xb {
class WorkArea;
}

namespace admixture {

class SheetForm : public frame::BaseForm {
  Q_OBJECT

 public:
  SheetForm(shell::Runtime& rt, const QString& name, const QString& caption, const QString& title,
            QWidget* parent = nullptr);

  // Computes and shows the current document, then commits it (s_save).
  void 화면계산표시() override;

  // Recalculates on leaving (the input boxes of the readings).
  static void recalc(frame::BaseForm& f) { f.화면계산표시(); }

 protected:
  void build() override;
  QStringList resultPublics() const override { return namesOf(publicsOf()); }
  // The sheet's own controls, under the frame's header row.
  virtual void buildSheet() = 0;
  // Results of `doc`: stored fields written, publics set, labels filled.
  virtual void recalculate(xb::WorkArea& doc) = 0;
  // The publics the form declares, with placeholder values.
  virtual Publics publicsOf() const = 0;

  // A label showing `text`, by member name.
  void showText(const QString& member, const QString& text);
  // A fixed caption (shaded when `head`).
  QWidget* caption(const QString& text, const QRect& at, bool head = false, int align = 0);
  // A plain text beside a box (units, signs, hints).
  QWidget* unit(const QString& text, const QRect& at);
  // A code lookup of the frame at (x, y).
  void lookup(const char* className, int x, int y, int w = 380);
  // The frame's lot-number box of a pasted copy (no recalculation).
  void lotBox(int x, int y, int w = 200);
};

}  // namespace admixture
