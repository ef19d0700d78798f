#include "plant/fieldmix/moisturecheck.h"

#include <QCheckBox>

#include "frame/baseform.h"
#include "frame/sharedwrite.h"
#include "plant/moisture/browse.h"
#include "plant/moisture/lookup.h"
#include "platform/ui/messages.h"

namespace fieldmix {

namespace {

// The lookup writes the record as the tick's entry; the form's refresh shows it.
struct NoBoxes : moisture::Caller {
  explicit NoBoxes(QWidget& tick) : at(tick) {}
  void show(const QString&, double) override {}
  void clearCheck2() override {}
  QWidget* entryWidget() override { return &at; }
  QWidget& at;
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
  QWidget& at = check2 ? static_cast<QWidget&>(*check2) : static_cast<QWidget&>(form);
  NoBoxes caller(at);
  moisture::moistureInForce(form.rt(), caller, minute, moisture::logPicker(&form));
  clear(check2);
  // The correction computes from the row as the file holds it after the entry.
  frame::runFormStep(at, [&form] { form.화면계산표시(); });
  form.focusRecordList();
}

}  // namespace fieldmix
