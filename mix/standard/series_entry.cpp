#include "mix/standard/series_entry.h"

#include <QPointer>
#include <QTimer>

#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "mix/standard/series_tables.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/xbase/workarea.h"

namespace standard {

namespace {

void keepFocus(frame::InputBox& box) {
  QTimer::singleShot(0, &box, [b = QPointer<frame::InputBox>(&box)] {
    if (b) b->setFocus(Qt::OtherFocusReason);
  });
}

}  // namespace

double enterSeriesValue(frame::InputBox& box, xb::WorkArea& wa, const QString& series, const QString& field,
                        const xb::Value& shown, const QString& whereMade, QString (*shownText)(double)) {
  auto show = [&](double v) { box.setText(shownText ? shownText(v) : num::shortest(v)); };
  const int pos = wa.fieldPos(field);
  if (!pos) return shown.toDouble();
  if (!goSeries(wa, series)) {
    // Nowhere to store: said, rather than shown as if kept.
    const QString name = frame::boxCaption(box);
    ui::message(QStringLiteral("'%1': %2번 배합의 배합설계자료가 없어 저장할 수 없습니다. %3")
                    .arg(name.isEmpty() ? QStringLiteral("이 난") : name, QString::number(seriesNumber(series)),
                         whereMade),
                box.window()->windowTitle(), ui::Icon::Warning);
    show(shown.toDouble());
    keepFocus(box);
    return shown.toDouble();
  }
  // Typed over what the box showed, even where it is the same number: the
  // file may hold another workstation's since.
  const xb::Value typed = num::val(box.text());
  const frame::CellEntry e = frame::enterValues(box, wa, frame::boxCaption(box), {{field, typed, shown}});
  if (wa.eof()) return shown.toDouble();
  // The box shows what the file holds now: the typed value, or the other's where it was kept.
  wa.rebase();
  const double now = wa.get(pos).toDouble();
  show(now);
  if (e == frame::CellEntry::Refused) keepFocus(box);
  return now;
}

}  // namespace standard
