#include "plant/equipment/screens.h"

#include <QComboBox>
#include <QPushButton>

#include "frame/formmenu.h"
#include "plant/equipment/jung_form.h"
#include "plant/equipment/misung_form.h"
#include "plant/equipment/mtruck_form.h"
#include "plant/equipment/oldjung_form.h"
#include "plant/equipment/reconju_form.h"
#include "platform/ui/messages.h"
#include "platform/xbase/store.h"
#include "shell/formhost.h"
#include "shell/overflow.h"
#include "shell/printdialog.h"

namespace equipment {

namespace {

// A page with no menu item of its own still prints window-less: the form made
// unshown, its print dialog's "인 쇄" over the range, into the PDF.
template <class F>
bool printUnshown(shell::Runtime& rt, const QString& name, const QString& from, const QString& to,
                  const QString& pdf) {
  auto form = std::make_unique<F>(rt);
  if (!form->openForm()) return false;
  QString first = from, last = to;
  if (shell::FormHost* host = shell::formHost(form.get())) host->takePrintRange(first, last);
  shell::PrintDialog d(rt);
  d.setPdfTarget(pdf);
  d.몇번부터->setCurrentText(first);
  d.몇번까지->setCurrentText(last);
  try {
    d.Command6->click();
  } catch (const xb::FieldOverflow& e) {
    ui::message(shell::overflowText(e, {}, shell::resultCaption(e)), name, ui::Icon::Stop);
    return false;
  }
  return true;
}

}  // namespace

void registerEquipmentScreens(shell::Runtime& rt) {
  const QString menu = QStringLiteral("생산관리/설비검사");
  frame::registerForm<MisungForm>(rt, menu, QStringLiteral("MISUNG"), QStringLiteral("혼합성능"));
  frame::registerForm<MtruckForm>(rt, menu, QStringLiteral("MTRUCK"), QStringLiteral("레미콘 트럭 성능검사"));
  frame::registerForm<ReconjuForm>(rt, menu, QStringLiteral("RECONJU"), QStringLiteral("레미콘 출하 질량 검사일지"));
  frame::registerForm<JungForm>(rt, menu, QStringLiteral("JUNG"), QStringLiteral("정하중"));
  // The older two-page report, beside it; its second page is reached from the first.
  frame::registerForm<Jung1Form>(rt, menu, QStringLiteral("jung1"), QStringLiteral("정하중 (이전 양식)"), true);
  shell::Runtime* r = &rt;
  shell::registerScreen({menu, QStringLiteral("jung2"), QStringLiteral("정하중 (이전 양식) 2"), nullptr, nullptr,
                         [r](const QString& from, const QString& to, const QString& pdf) {
                           return printUnshown<Jung2Form>(*r, QStringLiteral("jung2"), from, to, pdf);
                         }});
}

}  // namespace equipment
