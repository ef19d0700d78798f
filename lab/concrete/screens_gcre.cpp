/*
 * Enters the two register forms and the lot form under the concrete menu heading.
 * registerSpecimenScreens uses the same three codes, but ties 공시체1 to another class.
 */
#include "lab/concrete/screens_gcre.h"

#include "frame/formmenu.h"
#include "lab/concrete/gcre2_form.h"
#include "lab/concrete/gcre_form.h"
#include "lab/concrete/lotcylinders_form.h"

namespace concrete {

void registerGcreScreens(shell::Runtime& rt) {
  const QString menu = QStringLiteral("콘크리트시험");
  frame::registerForm<GcreForm>(rt, menu, QStringLiteral("GCRE"), QStringLiteral("공시체관리대장"));
  frame::registerForm<Gcre2Form>(rt, menu, QStringLiteral("GCRE2"), QStringLiteral("공시체관리대장2"));
  frame::registerForm<LotCylinderForm>(rt, menu, QStringLiteral("공시체1"), QStringLiteral("공시체 로트"));
}

}  // namespace concrete
