/*
 * Selects the HAPSUN25 kind and its two titles; the behaviour is inherited from BlendForm.
 */
#include "lab/aggregate/hapsun25_form.h"

namespace aggregate {

Hapsun25Form::Hapsun25Form(shell::Runtime& rt, QWidget* parent)
    : BlendForm(rt, Form::HAPSUN25, QStringLiteral("골재합성입도시험"), QStringLiteral("굵은골재 합성입도검사 성적서"),
                parent) {}

}  // namespace aggregate
