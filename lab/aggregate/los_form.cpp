/*
 * Lays out the abrasion screen and moves its figures between the boxes, the open LOS document and
 * the abrasion calculation. Ordinary edits, fraction clicks and reverse entry all end in 화면계산표시,
 * which reads the document, stores the results, publishes them for the report, then commits and
 * refreshes. A typed loss runs the other way: entering the box remembers the shown values, typing
 * sets lossTyped_, and leaving the box stores the loss and the mass derived from it before the
 * same recalculation.
 */
#include "lab/aggregate/los_form.h"

#include <QLabel>
#include <random>

#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "lab/aggregate/density.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/overflow.h"
#include "shell/runtime.h"

namespace aggregate {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Passing sieve first, retaining sieve second, with fraction k at index k - 1. The order has to
// match the numbered fields: fraction 4 is 20 over 15 and uses wea4, w_o4 and gswt04.
const std::pair<const char*, const char*> kSieves[kFractions] = {{"5", "2.5"},  {"10", "5"},  {"15", "10"},
                                                                 {"20", "15"},  {"25", "20"}, {"40", "25"},
                                                                 {"50", "40"},  {"65", "50"}, {"80", "65"}};
constexpr int kTop = 48, kRow = 26, kH = 24;
const QString kTip = QStringLiteral("이곳에 값을 넣으면 ctrl+A와 같이 계산됨");


}  // namespace

// The lambda keeps its generator behind a shared pointer, so copies of random_ go on drawing from
// one sequence instead of each replaying it.
LosForm::LosForm(shell::Runtime& rt, QWidget* parent)
    : PropertyForm(rt, QStringLiteral("LOS"), QStringLiteral("마모 감량 시험"), QStringLiteral("마모 감량 시험"), false,
                   parent) {
  // The form sets no seed of its own: each opening draws anew.
  random_ = [src = std::make_shared<SeededUniform>(std::random_device{}())] { return (*src)(); };
}

void LosForm::loadStep() {
  PropertyForm::loadStep();
  // Declared for the report and never assigned: they stay false.
  for (const char* p : {"v_G2", "v_G3", "v_G4", "v_G5", "G11", "G22", "G31", "G32", "G51", "G61"})
    rt().g().declare(QString::fromLatin1(p), false);
}

void LosForm::unloadStep() {
  PropertyForm::unloadStep();
  shell::form_unload(rt());
}

// Boxes are first described in a list, then created by addBoxes. Captions, alignment and signal
// connections look the boxes up by member name and so must come after that call.
void LosForm::buildBody() {
  const std::function<void(frame::BaseForm&)> recalc = [](frame::BaseForm& f) { f.화면계산표시(); };
  auto head = [this](const QString& text, const QRect& at) {
    auto* l = new QLabel(text, body());
    l->setGeometry(at);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setFrameShape(QFrame::Panel);
    l->setStyleSheet(QStringLiteral("background: rgb(200,215,235);"));
  };
  auto label = [this](const QString& text, const QRect& at) {
    auto* l = new QLabel(text, body());
    l->setGeometry(at);
    l->setAlignment(Qt::AlignCenter);
  };
  head(u("체구분 mm"), QRect(4, 4, 164, 20));
  head(u("통과체"), QRect(4, 26, 80, 20));
  head(u("남는체"), QRect(88, 26, 80, 20));
  head(u("시료의질량\n기준 (g)"), QRect(172, 4, 210, 42));
  head(u("시험전\n질량"), QRect(386, 4, 120, 42));
  QList<frame::BoxDesc> boxes;
  for (int k = 1; k <= kFractions; ++k) {
    const int y = kTop + (k - 1) * kRow;
    label(u(kSieves[k - 1].first), QRect(4, y, 80, kH));
    label(u(kSieves[k - 1].second), QRect(88, y, 80, kH));
    label(u("±"), QRect(276, y, 20, kH));
    const QString s = QString::number(k);
    // The before-test mass is padded to two digits, gswt01 for fraction 1. The padding matters,
    // because plain GSWT1 is a different field that receives the total of all fractions.
    boxes << frame::BoxDesc{.member = "시료무게" + s, .field = "wea" + s, .at = QRect(172, y, 100, kH),
                            .onLeave = recalc,
                            .onClick = [k](frame::BaseForm& f) { static_cast<LosForm&>(f).clickFraction(k); },
                            .tip = fractionTip(k)}
          << frame::BoxDesc{.member = "O" + s, .field = "w_o" + s, .at = QRect(300, y, 82, kH), .onLeave = recalc}
          << frame::BoxDesc{.member = "전무게" + s, .field = QStringLiteral("gswt%1").arg(k, 2, 10, QLatin1Char('0')),
                            .at = QRect(386, y, 120, kH), .onLeave = recalc};
  }
  const int total = kTop + kFractions * kRow;
  head(u("합     계"), QRect(4, total, 164, kH));
  label(u("±"), QRect(276, total, 20, kH));
  // These three have no field: the recalculation fills them with the totals of the columns above.
  boxes << frame::BoxDesc{.member = "시료무게", .at = QRect(172, total, 100, kH), .kind = frame::BoxDesc::Output}
        << frame::BoxDesc{.member = "Label47", .at = QRect(300, total, 82, kH), .kind = frame::BoxDesc::Output}
        << frame::BoxDesc{.member = "시험전무게", .at = QRect(386, total, 120, kH), .kind = frame::BoxDesc::Output};

  const int cx = 560, bx = 740;
  auto right = [&](int row, const QString& text) {
    auto* l = new QLabel(text, body());
    l->setGeometry(cx, kTop + row * 40, 170, 36);
    l->setWordWrap(true);
  };
  right(0, u("시료 등급"));
  right(1, u("시험후1.7mm  체 남은질량"));
  right(2, u("마모감량 (%)"));
  right(3, u("기 준 (%)"));
  right(4, u("합부판정"));
  auto at = [&](int row) { return QRect(bx, kTop + row * 40 + 6, 120, kH); };
  boxes << frame::BoxDesc{.member = "Text4", .field = "dung", .mask = "X", .at = at(0),
                          .tip = u("사용시료 등급을 입력 하십시오!!!")}
        << frame::BoxDesc{.member = "후무게10", .field = "gcsw1", .at = at(1), .onLeave = recalc, .tip = kTip}
        << frame::BoxDesc{.member = "Text1", .at = at(2), .tip = kTip}
        << frame::BoxDesc{.member = "Text2", .field = "gibiju", .at = at(3), .onLeave = recalc, .tip = kTip}
        << frame::BoxDesc{.member = "Text3", .at = at(4), .tip = kTip};
  addBoxes(boxes, body());
  // A fraction's row is told by its two sieves, the figures alone say nothing.
  for (int k = 1; k <= kFractions; ++k) {
    const QString row = u("통과체 %1 남는체 %2").arg(u(kSieves[k - 1].first), u(kSieves[k - 1].second));
    const QString s = QString::number(k);
    box(u("시료무게") + s)->setProperty("caption", row + u(" 시료의질량 기준 (g)"));
    box("O" + s)->setProperty("caption", row + u(" 시료의질량 기준 (g) ±"));
    box(u("전무게") + s)->setProperty("caption", row + u(" 시험전 질량"));
  }
  for (const char* m : {"시료무게", "Label47", "시험전무게"})
    output(QString::fromUtf8(m))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  // A nominal mass confirmed with Enter recalculates too (all but fraction 1's).
  for (int k = 2; k <= kFractions; ++k)
    connect(box(QStringLiteral("시료무게%1").arg(k)), &QLineEdit::returnPressed, this, [this] { 화면계산표시(); });

  // The loss box writes no field of its own: a loss typed there and the
  // after-test mass worked back from it are one entry of the person's, asked
  // about once, and the answer holds for both.
  frame::InputBox* loss = box(QStringLiteral("Text1"));
  if (xb::WorkArea* wa = tableOrNull(); wa && wa->fieldPos(QStringLiteral("LOS1")))
    loss->setEntryField(wa->field(wa->fieldPos(QStringLiteral("LOS1"))));
  loss->setShowsField(QStringLiteral("LOS1"));
  // A refresh brings the stored loss back into the box, but not over an entry still pending, which
  // would wipe out what the person is typing.
  connect(this, &frame::BaseForm::refreshed, this, [this, loss] {
    if (loss->pendingEdit() || !hasDocument()) return;
    xb::WorkArea& doc = table();
    const int pos = doc.fieldPos(QStringLiteral("LOS1"));
    if (pos) loss->setText(loss->textFor(doc.get(pos), &doc.field(pos)));
  });
  connect(this, &frame::BaseForm::noDocument, this, [loss] { loss->setText(QString()); });
  // Remembers the loss and the after-test mass as they stood before typing; enterLoss hands both
  // to enterValues as the earlier values of the entry.
  connect(loss, &frame::InputBox::entered, this, [this, loss] {
    if (loss->pendingEdit() || !hasDocument()) return;
    lossShown_ = table().get(QStringLiteral("LOS1"));
    massShown_ = shownOf(QStringLiteral("GCSW1"));
  });
  connect(loss, &frame::InputBox::typedIn, this, [this] { lossTyped_ = true; });
  // The typed flag is cleared as it is read, so passing through the box later without typing only
  // recalculates and leaves the after-test mass alone.
  connect(loss, &frame::InputBox::left, this, [this, loss] {
    if (!hasDocument()) return;
    // Only a typed loss rewrites the after-test mass.
    if (std::exchange(lossTyped_, false))
      enterLoss(*loss);
    else
      화면계산표시();
  });
}

// Stores a typed loss together with the after-test mass it implies: 20 % lost from 5000 g leaves
// 4000 g. Only when both are stored does the recalculation run, and that derives LOS1 again from
// the masses.
void LosForm::enterLoss(frame::InputBox& loss) {
  xb::WorkArea& doc = table();
  // The mass is worked back from the fractions as the file holds them.
  double total = 0;
  for (int k = 1; k <= kFractions; ++k)
    if (const int pos = doc.fieldPos(QStringLiteral("GSWT%1").arg(k, 2, 10, QLatin1Char('0')))) {
      const xb::DiskField d = doc.onDisk(pos);
      if (d.deleted) break;
      total += d.value.toDouble();
    }
  const double typed = loss.number();
  const frame::CellEntry e =
      frame::enterValues(loss, doc, frame::boxCaption(loss),
                         {{QStringLiteral("LOS1"), typed, lossShown_},
                          {QStringLiteral("GCSW1"), afterFromLoss(total, typed), massShown_}},
                         QStringLiteral("LOS1"));
  if (e == frame::CellEntry::Refused) {
    shell::refuseEdit();
    return;
  }
  // Kept the other's: the screen shows the file, and nothing of the typed
  // loss is worked back or recomputed.
  if (e != frame::CellEntry::Stored || !hasDocument()) return;
  화면계산표시();
}

void LosForm::clickFraction(int k) {
  if (!hasDocument()) return;
  xb::WorkArea& doc = table();
  // The click draws over the row as the file holds it: another workstation
  // may have weighed the fractions since this one showed the document.
  doc.rebase();
  if (doc.deleted()) {
    // The redraw's list tells it and stands on a live document.
    refreshForm();
    return;
  }
  // f is a working copy: the grade and the random draws change only that, and putFractions carries
  // it back. The recalculation must follow, since it reads the fractions from the document.
  Fractions f = fractionsOf(doc);
  applyGrade(text::alltrim(doc.get(QStringLiteral("DUNG")).toString()), k, f, random_);
  putFractions(doc, f);
  화면계산표시();
}

// Unlike enterLoss, this takes the masses and LOS1 from the work area as it stands, and puts only
// GCSW1, without asking about the entry. With no document it still goes through the recalculation.
void LosForm::ctrla() {
  if (hasDocument()) {
    xb::WorkArea& doc = table();
    const Fractions f = fractionsOf(doc);
    double total = 0;
    for (double m : f.before) total += m;
    put(doc, QStringLiteral("GCSW1"), afterFromLoss(total, numberOf(doc, QStringLiteral("LOS1"))));
  }
  화면계산표시();
}

void LosForm::화면계산표시() {
  // Starts true so that a screen without a document does not get the 0.0 meant for an unweighed
  // one.
  bool judged = true;
  if (hasDocument()) {
    xb::WorkArea& doc = table();
    const AbrasionResult r =
        abrasion(fractionsOf(doc), text::alltrim(doc.get(QStringLiteral("DUNG")).toString()),
                 numberOf(doc, QStringLiteral("GCSW1")), numberOf(doc, QStringLiteral("GIBIJU")),
                 doc.get(QStringLiteral("AGG")).toString());
    judged = r.judged;
    // An unjudged result leaves both the stored total and the stored loss as they were; the
    // publics and the labels are still updated.
    if (r.judged) {
      put(doc, QStringLiteral("GSWT1"), r.beforeTotal);
      put(doc, QStringLiteral("LOS1"), r.loss);
    }
    // The publics go first, because the verdict box below takes its text from PAN.
    publishAbrasion(rt().g(), r, good(), nogood());
    setLabel(u("시료무게"), num::str(r.nominalTotal, 5, 0));
    setLabel(QStringLiteral("Label47"), num::str(r.toleranceTotal, 5, 0).trimmed());
    setLabel(u("시험전무게"), num::str(r.beforeTotal, 6, 1));
    setBox(QStringLiteral("Text3"), rt().g().text(QStringLiteral("PAN")));
  }
  // The refresh writes the stored LOS1 into the loss box, so the 0.0 for an unweighed document can
  // only be set afterwards; set earlier, it would be overwritten.
  commitAndRefresh();
  // A document not weighed shows no loss; its stored one is left alone.
  if (!judged) box(QStringLiteral("Text1"))->setText(QStringLiteral("0.0"));
}

}  // namespace aggregate
