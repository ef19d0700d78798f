#pragma once
// STREP, the first compressive strength certificate ("성적서1").
#include "lab/concrete/certificate_form.h"

namespace concrete {

class StrepForm : public CertificateForm {
  Q_OBJECT
 public:
  explicit StrepForm(shell::Runtime& rt, QWidget* parent = nullptr);
};

}  // namespace concrete
