#include "lab/aggregate/hapsun25_form.h"

namespace aggregate {

Hapsun25Form::Hapsun25Form(shell::Runtime& rt, QWidget* parent)
    : BlendForm(rt, Form::HAPSUN25, QStringLiteral("골재합성입도시험"), QStringLiteral("골재 합성 입도 시험 성적서"),
                parent) {}

}  // namespace aggregate
