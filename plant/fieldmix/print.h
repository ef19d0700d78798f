#pragma once
// prt_hjb: the field mix reports of a range of documents, each recalculated
// once by the open form before its copies, in the layout the form's choice
// names (HJBHAP, HJBHAP1, HJBHAP2).
#include <QString>

#include "shell/printer.h"

namespace shell {
class Runtime;
}

namespace fieldmix {

shell::PrintOutcome prt_hjb(shell::Runtime& rt, shell::PrintTarget target, const QString& pdfFile = QString());

// The dialog's HJBHAP printer (mode 2 previews; a PDF target named by the
// dialog is honoured).
void registerFieldMixPrinter();

}  // namespace fieldmix
