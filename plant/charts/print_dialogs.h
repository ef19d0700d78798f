#pragma once
// The chart screens' members of the print dialog family: 인쇄_시방 /
// 인쇄_시방1 (data sheet), 인쇄_xgra / 인쇄_XGRA1 (chart pages and
// histogram), and the workbench's 인쇄_gxrs / 인쇄_gxgr with their programs
// prt_gxrsd (data list, layout ga_xrs) and prt_gxgr (chart picture page).
#include "plant/charts/chartprint.h"
#include "shell/printsettings.h"

namespace charts {

shell::DialogSpec sheetDialog(Family family);
shell::DialogSpec graphDialog(Family family);
shell::DialogSpec gxrsDialog();
shell::DialogSpec gxgrDialog();

// The data sheet of the filled print rows, for the form name in finame.
void registerSheetPrograms();

int prt_gxrsd(shell::Runtime& rt, const Output& out);
int prt_gxgr(shell::Runtime& rt, const Output& out);

}  // namespace charts
