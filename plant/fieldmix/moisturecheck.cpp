#include "plant/fieldmix/moisturecheck.h"

#include <QCheckBox>

#include "frame/baseform.h"
#include "plant/moisture/browse.h"
#include "plant/moisture/lookup.h"
#include "platform/ui/messages.h"

namespace fieldmix {

namespace {

// The lookup writes the record; the form's refresh shows it.
struct NoBoxes : moisture::Caller {
  void show(const QString&, double) override {}
  void clearCheck2() override {}
};

void clear(QCheckBox* check2) {
  if (!check2) return;
  const QSignalBlocker block(check2);
  check2->setChecked(false);
}

}  // namespace

void takeMoistureAt(frame::BaseForm& form, QCheckBox* check2, int minute) {
  if (minute < 0) {
    ui::message(QStringLiteral(" 혼합시간을 XX:XX 형식으로 입력해주세요 "));
    clear(check2);
    return;
  }
  NoBoxes caller;
  moisture::moistureInForce(form.rt(), caller, minute, moisture::logPicker(&form));
  clear(check2);
  form.화면계산표시();
  form.focusRecordList();
}

}  // namespace fieldmix
