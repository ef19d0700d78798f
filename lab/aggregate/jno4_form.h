#pragma once
// The 5 mm sieve retained and passing test, JNO4: two fine measurements
// averaged and three coarse aggregates; a typed percentage back-computes
// that column's sieved mass.
#include "lab/aggregate/washing_screen.h"
#include "lab/aggregate/sieve5.h"

namespace aggregate {

class Jno4Form : public WashingForm {
  Q_OBJECT

 public:
  explicit Jno4Form(shell::Runtime& rt, QWidget* parent = nullptr);
  void 화면계산표시() override;
  // `column` 0 .. 4: the percentage in its box sets that column's mass.
  void ctrla(int column);
  static QString percentBox(int column);  // Text3, Text4, Text6, Text7, Text8

 protected:
  QStringList resultPublics() const override { return sievePublics(); }
  void buildBody() override;
};

}  // namespace aggregate
