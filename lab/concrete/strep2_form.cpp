/*
 * Builds both certificates from one constructor: the name KANGDO selects the flexural titles, any
 * other name the compressive ones, and both use Certificate::Second.
 */
#include "lab/concrete/strep2_form.h"

namespace concrete {

Strep2Form::Strep2Form(shell::Runtime& rt, const QString& name, QWidget* parent)
    : CertificateForm(rt, name, name == QStringLiteral("KANGDO") ? QStringLiteral("휨강도성적서") : QStringLiteral("성적서2"),
                      name == QStringLiteral("KANGDO") ? QStringLiteral("휨 강도 시험 성적서")
                                                       : QStringLiteral("압축강도 시험 성적서2"),
                      Certificate::Second, parent) {}

}  // namespace concrete
