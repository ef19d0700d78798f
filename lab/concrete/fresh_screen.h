#pragma once
// What the four fresh concrete screens share: the frame's title strip, title
// line, document number, search, record list and buttons, captions, the
// header lookups of a pasted frame copy, the lot box that always opens the
// receiving lots, and a mix row of MDESIGN read by series and code.
#include <optional>

#include "frame/baseform.h"
#include "lab/concrete/fresh.h"

namespace xb {
class WorkArea;
}

namespace concrete {

class FreshForm : public frame::BaseForm {
  Q_OBJECT

 public:
  FreshForm(shell::Runtime& rt, const QString& name, const QString& caption, const QString& title,
            QWidget* parent = nullptr);

  static void recalc(frame::BaseForm& f) { f.화면계산표시(); }

 protected:
  void build() override;
  // The form's own controls, between the header row and the button bar.
  virtual void buildScreen() = 0;
  // Where the record list stands.
  virtual QRect listPlace() const { return {640, 90, 415, 236}; }

  QLabel* caption(const QString& text, const QRect& at, bool head = false, int align = 0);
  QLabel* unit(const QString& text, const QRect& at);
  // A lookup of the frame's list, under another caption when given.
  void lookup(const char* className, int x, int y, int w = 380, const char* caption = nullptr);
  void lotBox(int x, int y, int w = 200);
  void mixPicker(int x, int y, int w = 610);
  void showText(const QString& member, const QString& text);
};

// MDESIGN of area 50 placed on the mix of series `msx` (compared as numbers)
// and code `sno`; the browse is offered when the code is not in the series.
// False when no mix row is current afterwards.
bool placeOnMix(shell::Runtime& rt, const QString& msx, double sno, bool browse);
// The current mix row of area 50 by field name.
MixValues mixValuesOf(const xb::WorkArea& md);

}  // namespace concrete
