#pragma once
// STREP2 ("성적서2") and KANGDO ("휨강도성적서"): one design, the compressive and
// the flexural strength certificate, equal in every field and rule.
#include "lab/concrete/certificate_form.h"

namespace concrete {

class Strep2Form : public CertificateForm {
  Q_OBJECT
 public:
  // `name`: STREP2 or KANGDO.
  Strep2Form(shell::Runtime& rt, const QString& name, QWidget* parent = nullptr);
};

class KangdoForm : public Strep2Form {
  Q_OBJECT
 public:
  explicit KangdoForm(shell::Runtime& rt, QWidget* parent = nullptr) : Strep2Form(rt, QStringLiteral("KANGDO"), parent) {}
};

class Strep2OnlyForm : public Strep2Form {
  Q_OBJECT
 public:
  explicit Strep2OnlyForm(shell::Runtime& rt, QWidget* parent = nullptr)
      : Strep2Form(rt, QStringLiteral("STREP2"), parent) {}
};

}  // namespace concrete
