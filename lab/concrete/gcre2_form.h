#pragma once
// GCRE2, the laboratory's own specimen register: rows of specimens grouped
// by document, each with the dates of its 7- and 28-day tests worked out
// from its making date, printed on sheets of 20 lines.
#include <initializer_list>

#include "frame/baseform.h"

namespace concrete {

// The captions of the boxes, as wide as the room left of each box.
void widenCaptions(frame::BaseForm& f, std::initializer_list<const char*> members, int left);

class Gcre2Form : public frame::BaseForm {
  Q_OBJECT

 public:
  explicit Gcre2Form(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  // Every row of the document gets the test dates of its own making date.
  void beforePrintRows(const QString& docuno) override;

 protected:
  QStringList resultPublics() const override { return {QStringLiteral("G")}; }
  void loadStep() override;
  void build() override;
};

}  // namespace concrete
