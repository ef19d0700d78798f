/*
 * Fixes the arguments with which the shared certificate form becomes the STREP screen.
 */
#include "lab/concrete/strep_form.h"

namespace concrete {

StrepForm::StrepForm(shell::Runtime& rt, QWidget* parent)
    : CertificateForm(rt, QStringLiteral("STREP"), QStringLiteral("성적서1"), QStringLiteral("압축강도 시험 성적서1"),
                      Certificate::First, parent) {}

}  // namespace concrete
