/*
 * Common ground of the mix reports: it lays out the top of the form and the mix boxes, and turns
 * the current row's mix into report values and displayed numbers. addMixBoxes records the headings
 * in heads_, and readDocumentMix later uses them to find each box and pick its value, so the boxes
 * have to be added before the first reading if they are to show anything. The two free layout
 * functions adjust controls that the form has already created.
 */
#include "mix/reports/reportform.h"

#include <QLabel>
#include <algorithm>

#include "frame/containers.h"
#include "frame/formtop.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"

#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace mixreports {

QString mixText(double v) { return num::shortest(v); }

// Captions are recognised by the ending of their object name; a label without it is not touched.
// Labels that already fit keep their place.
void fitCaptions(frame::BaseForm& form) {
  for (QLabel* l : form.findChildren<QLabel*>()) {
    if (!l->objectName().endsWith(QLatin1String("_caption"))) continue;
    const int need = l->fontMetrics().horizontalAdvance(l->text()) + 6;
    const QRect r = l->geometry();
    // Keeps the right edge fixed. With x 100, width 60 and a need of 75, right() is 159, so the
    // label moves to x 85 and still ends at 159.
    if (need > r.width()) l->setGeometry(r.right() + 1 - need, r.y(), need, r.height());
  }
}

// Call it after the boxes exist, and once per form, since each call adds a unit label. If the
// first caption or the on2 box is missing, the layout is left as it was.
void flowTemperatureRow(frame::BaseForm& form) {
  QWidget* first = form.findChild<QWidget*>(QStringLiteral("on1_caption"));
  QWidget* upper = form.member(QStringLiteral("on2"));
  if (!first || !upper) return;
  auto* unit = new QLabel(QStringLiteral("℃"), upper->parentWidget());
  unit->setObjectName(QStringLiteral("on2_unit"));
  unit->resize(unit->fontMetrics().horizontalAdvance(unit->text()) + 6, upper->height());
  unit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QList<QWidget*> row;
  for (const char* f : {"on1", "on2"}) {
    row << form.findChild<QWidget*>(QString::fromLatin1(f) + QStringLiteral("_caption"))
        << form.member(QString::fromLatin1(f));
  }
  row << unit;
  for (const char* f : {"jday", "pyair", "pyair1", "splus"})
    row << form.findChild<QWidget*>(QString::fromLatin1(f) + QStringLiteral("_caption"))
        << form.member(QString::fromLatin1(f));
  // From the left margin: with the unit the row is as wide as the left column.
  int x = std::min(first->x(), 20);
  // Widths are taken as they stand, so captions should have their final width by now. Each control
  // starts 4 after the end of the one before: 80 wide at x 20 puts the next at 104. Missing
  // controls are skipped and leave no gap.
  for (QWidget* w : row) {
    if (!w) continue;
    w->move(x, upper->y());
    x += w->width() + 4;
  }
}

// Must name what readDocumentMix declares for the same two arguments; binders = 3, for instance,
// gives SIC1 to SIC3. A value added there needs its name here.
QStringList MixReportForm::reportPublics(int binders, bool withAdmixtures) const {
  QStringList p{QStringLiteral("WWC"), QStringLiteral("SSA"), QStringLiteral("UUTW")};
  for (int i = 1; i <= 4; ++i) p << QStringLiteral("SIG%1").arg(i);
  for (int i = 1; i <= 3; ++i) p << QStringLiteral("SIS%1").arg(i);
  for (int i = 1; i <= binders; ++i) p << QStringLiteral("SIC%1").arg(i);
  p << QStringLiteral("SIW1") << QStringLiteral("SIW2");
  for (int k = 1; k <= 4; ++k) p << QStringLiteral("P_AT%1").arg(k) << QStringLiteral("P_AD%1").arg(k);
  if (withAdmixtures)
    for (int i = 1; i <= 10; ++i) p << QStringLiteral("SIAD%1").arg(i);
  return p;
}

void MixReportForm::loadStep() {
  BaseForm::loadStep();
  // Publishes four unfilled slots, label "AD" and quantity 0, so the slot values exist before a
  // mix has been read.
  publishSlots(rt().g(), {});
}

// The result of lookupSpec is dereferenced directly, so siteClass must be a name it knows.
void MixReportForm::buildReportTop(const QString& siteClass, const QStringList& dates) {
  frame::buildFormTop(*this, QStringLiteral("레미콘 배합 보고서"));
  auto* site = new frame::HeaderLookup(*this, *frame::lookupSpec(siteClass), this);
  site->setGeometry(20, 90, 610, 26);
  auto* checker = new frame::HeaderLookup(*this, *frame::lookupSpec(QStringLiteral("확인자")), this);
  checker->setGeometry(20, 118, 400, 26);
  auto* lot = new frame::LotNumberBox(*this, this);
  lot->setGeometry(430, 118, 200, 26);
  auto* mixPicker = new frame::MixPicker(*this, this);
  mixPicker->setGeometry(20, 146, 610, 26);
  int x = 20;
  // Containers are 200 wide and 205 apart: with two dates they stand at x 20 and 225, and the
  // chloride box at 430.
  for (const QString& c : dates + QStringList{QStringLiteral("염화물량")}) {
    frame::makeFieldContainer(*this, c, this)->setGeometry(x, 174, 200, 26);
    x += 205;
  }
}

// May be called several times, since heads_ collects the headings of all rows. A heading must
// follow the pattern readDocumentMix decodes: WC, SA, or a letter with a number inside its array.
void MixReportForm::addMixBoxes(const QStringList& heads, int x, int y) {
  heads_ += heads;
  QList<frame::BoxDesc> boxes;
  for (const QString& h : heads) {
    auto* cap = new QLabel(h, this);
    cap->setAlignment(Qt::AlignCenter);
    cap->setGeometry(x, y, 44, 18);
    boxes << frame::BoxDesc{.member = QStringLiteral("mix_") + h, .at = {x, y + 20, 44, 22}, .kind = frame::BoxDesc::Output};
    x += 45;
  }
  addBoxes(boxes);
}

// binders may be at most 5, the size of the cement array. The returned reference is to mix_, so
// the next call changes what it shows.
const MixValues& MixReportForm::readDocumentMix(int binders, bool withAdmixtures) {
  xb::WorkArea& wa = table();
  // When no mix matches, zeros replace the previous mix, so no old figures remain in the report
  // values or the boxes.
  mix_ = findMix(rt(), wa.get("msx").toString(), wa.get("sno").toDouble());
  table();
  vars::Registry& g = rt().g();
  const MixValues& m = mix_;
  g.declare(QStringLiteral("WWC"), m.wc);
  g.declare(QStringLiteral("SSA"), m.sa);
  g.declare(QStringLiteral("UUTW"), m.utw);
  for (int i = 0; i < 4; ++i) g.declare(QStringLiteral("SIG%1").arg(i + 1), m.g[i]);
  for (int i = 0; i < 3; ++i) g.declare(QStringLiteral("SIS%1").arg(i + 1), m.s[i]);
  for (int i = 0; i < binders; ++i) g.declare(QStringLiteral("SIC%1").arg(i + 1), m.c[i]);
  g.declare(QStringLiteral("SIW1"), m.w[0]);
  g.declare(QStringLiteral("SIW2"), m.w[1]);
  if (withAdmixtures)
    for (int i = 0; i < 10; ++i) g.declare(QStringLiteral("SIAD%1").arg(i + 1), m.a[i]);
  // Slots are published whatever withAdmixtures says; the flag governs the SIAD values alone.
  publishSlots(g, admixtureSlots(m.a));

  // The boxes by their heads: G, S, W by number; C1 C2 B1 B2 (the customer
  // report) or C1..C5; A1..A10.
  for (const QString& h : heads_) {
    QLabel* l = output(QStringLiteral("mix_") + h);
    if (!l) continue;
    const int n = h.mid(1).toInt();
    double v = 0;
    // WC and SA must be tested before the single letters: they have no number, so n is 0, and the
    // W or S branch would read index -1. Otherwise n counts from 1: G1 is g[0] and A10 is a[9],
    // while B1 and B2 are the third and fourth cements, c[2] and c[3].
    if (h == QLatin1String("WC")) v = m.wc;
    else if (h == QLatin1String("SA")) v = m.sa;
    else if (h.startsWith(u'G')) v = m.g[n - 1];
    else if (h.startsWith(u'S')) v = m.s[n - 1];
    else if (h.startsWith(u'C')) v = m.c[n - 1];
    else if (h.startsWith(u'B')) v = m.c[n + 1];
    else if (h.startsWith(u'W')) v = m.w[n - 1];
    else if (h.startsWith(u'A')) v = m.a[n - 1];
    l->setText(mixText(v));
  }
  return mix_;
}

// A form lacking one of these boxes simply skips it, so a report may show just some of the three.
void MixReportForm::showDesignated(double uwet, double sangwc, double sangce) {
  const std::pair<const char*, double> shown[] = {
      {"단위중량", uwet}, {"물시멘트비상한치", sangwc}, {"단위시멘트량한도", sangce}};
  for (const auto& [name, v] : shown)
    if (frame::InputBox* b = box(QString::fromUtf8(name))) b->setText(mixText(v));
}

}  // namespace mixreports
