/*
 * Enters the same two register forms as registerGcreScreens under the same codes, with
 * LotSpecimenForm in place of LotCylinderForm for the code 공시체1.
 */
#include "lab/concrete/screens_specimens.h"

#include "frame/formmenu.h"
#include "lab/concrete/gcre2_form.h"
#include "lab/concrete/gcre_form.h"
#include "lab/concrete/lotspecimens_form.h"

namespace concrete {

void registerSpecimenScreens(shell::Runtime& rt) {
  const QString menu = QStringLiteral("콘크리트시험");
  frame::registerForm<GcreForm>(rt, menu, QStringLiteral("GCRE"), QStringLiteral("공시체관리대장"));
  frame::registerForm<Gcre2Form>(rt, menu, QStringLiteral("GCRE2"), QStringLiteral("공시체관리대장2"));
  frame::registerForm<LotSpecimenForm>(rt, menu, QStringLiteral("공시체1"), QStringLiteral("공시체 로트"));
}

}  // namespace concrete
