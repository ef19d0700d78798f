/*
 * Lays out the coarse and fine soundness screens and keeps their readings and results consistent
 * in both directions. Leaving a reading recalculates shares, losses and verdict from the document;
 * changing a result such as a share, a loss or a total rebuilds the masses behind it. resultBox
 * decides on leaving which of these happens, ctrla, ctrla1 and ctrla2 do the rebuilding, and
 * putAll stores their masses. The number seen on entry is held in onEntry_, and carrying_ names
 * the fields a typed figure stands for, set just while its rebuild runs.
 */
#include "lab/aggregate/anjung_form.h"

#include <QLabel>
#include <cmath>

#include "lab/aggregate/density.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace aggregate {

namespace {

QString windowCaption(Soundness t) {
  return t == Soundness::Coarse ? QStringLiteral("골재의 안정성 시험") : QStringLiteral("잔골재의 안정성 시험");
}
QString title(Soundness t) {
  return t == Soundness::Coarse ? QStringLiteral("골재의 안정성 시험") : QStringLiteral("잔 골재의 안정성 시험");
}

QString u(const char* s) { return QString::fromUtf8(s); }
// Result boxes show one decimal, and shown() reads that text back, so a rebuild starts from
// figures already rounded to tenths.
QString one(double v) { return num::str(v, 7, 1).trimmed(); }

// Passing and retained sieve of each pile, finest last (coarse) or first (fine).
const QList<std::pair<const char*, const char*>> kCoarseSieves{
    {"40mm", "25mm"}, {"25mm", "20mm"}, {"20mm", "15mm"}, {"15mm", "10mm"}, {"10mm", "5mm"}};
// Entry k-1 belongs to pile k. buildBody indexes these lists up to pileCount(test_), so each needs
// at least that many entries.
const QList<std::pair<const char*, const char*>> kFineSieves{{"0.15m", "-"},     {"0.3mm", "0.15m"}, {"0.6mm", "0.3mm"},
                                                             {"1.2mm", "0.6mm"}, {"2.5mm", "1.2mm"}, {"5mm", "2.5mm"},
                                                             {"10mm", "5.0mm"}};

// Columns of the pile table.
// The first 28 pixels keep the coarse form's vertical heading.
constexpr int kX[] = {32, 94, 156, 260, 364, 468, 572, 676, 780};
// Row r starts at kTop + r * kRow, so row 3 is at 48 + 72 = 120. The box height of 22 leaves a gap
// of two pixels between rows.
constexpr int kTop = 48, kRow = 24, kH = 22;

}  // namespace

SoundnessForm::SoundnessForm(shell::Runtime& rt, Soundness t, QWidget* parent)
    : PropertyForm(rt, soundnessTable(t), windowCaption(t), title(t), false, parent), test_(t) {}

// The verdict box has a different member name on each form. resultBox compares against this name
// to keep the verdict from being treated as a number.
QString SoundnessForm::verdictBox() const {
  return test_ == Soundness::Coarse ? QStringLiteral("판정") : QStringLiteral("Embossedfield1");
}

QLabel* SoundnessForm::caption(const QString& text, const QRect& at, bool head) {
  auto* l = new QLabel(text, body());
  l->setGeometry(at);
  l->setAlignment(head ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
  l->setWordWrap(head);
  if (head) {
    l->setFrameShape(QFrame::Panel);
    l->setStyleSheet(QStringLiteral("background: rgb(200,215,235);"));
  }
  return l;
}

// Reads the figure on the screen, typed or rounded, rather than the stored one. A missing box
// counts as 0.
double SoundnessForm::shown(const QString& member) const {
  frame::InputBox* b = box(member);
  return b ? num::val(b->text()) : 0;
}

// typed runs when the number changed and unchanged when it did not; either may be empty. carries
// lists the fields the figure stands for, and also decides whether retyping the same number counts
// as an entry.
void SoundnessForm::resultBox(const QString& member, const QRect& at, std::function<void()> typed,
                              std::function<void()> unchanged, const QStringList& carries) {
  // A result is a number the readings are rebuilt from; the verdict is a word.
  addBoxes({{.member = member, .at = at, .number = member != verdictBox()}}, body());
  frame::InputBox* b = box(member);
  b->setAlignment(Qt::AlignRight);
  // The fine form colours only its totals among the result boxes.
  const bool total = member == u("합계1") || member == u("합계2") || member == QStringLiteral("TEXT1") ||
                     member == u("손실량백분");
  if (test_ == Soundness::Fine && !total) b->setEntryColour(frame::kWhite);
  // The number is kept rather than the text, so typing 37 over 37.0 does not count as a change.
  connect(b, &frame::InputBox::entered, this, [this, b, member] { onEntry_.insert(member, num::val(b->text())); });
  connect(b, &frame::InputBox::left, this, [this, b, member, typed, unchanged, carries] {
    // take() removes the snapshot, so the next visit starts afresh. Leaving without a recorded
    // entry counts as a change.
    const bool seen = onEntry_.contains(member);
    const double before = onEntry_.take(member);
    // Tabbing through a result rebuilds nothing from its rounded figure.
    const bool changed = !seen || num::val(b->text()) != before;
    // Typed again as shown, the figure still says what the person saw: over
    // another's change of what it stands for, that is asked about.
    const bool keys = frame::entryBeingLeft() == b;
    if (!hasDocument()) return;
    // putAll reads carrying_ while typed() runs. It is cleared straight afterwards so that a later
    // rebuild cannot pick up this box's fields.
    if (changed && typed) {
      carrying_ = carries;
      typed();
      carrying_.clear();
    } else if (!changed && keys && !carries.isEmpty()) {
      // The same figure was typed again: no mass is rebuilt, and a recalculation follows only if
      // enterAsShown accepts the entry.
      if (enterAsShown(carries)) 화면계산표시();
    } else if (!changed && unchanged)
      unchanged();
  });
}

void SoundnessForm::buildBody() {
  const int n = pileCount(test_);
  const auto& sieves = test_ == Soundness::Coarse ? kCoarseSieves : kFineSieves;
  const std::function<void(frame::BaseForm&)> recalc = [](frame::BaseForm& f) { f.화면계산표시(); };
  // The width runs to the next column's left edge less a gap of 4: column 3 spans 260 to 364 and
  // gives 100. A span of 2 from column 0 gives 156 - 32 - 4 = 120.
  auto cell = [](int col, int row, int span = 1) {
    return QRect(kX[col], kTop + row * kRow, kX[col + span] - kX[col] - 4, kH);
  };
  // Headings.
  const QStringList heads{u("통과체"),
                          u("잔류체"),
                          u(" 각 무 더 기 질 량"),
                          u(" (1) 각무더기 질량 백분율%"),
                          u(" (2) 시험전 각무더기 질량"),
                          u(" (3) 시험후 무더기 질량"),
                          u(" (4) 각무더기 손실 백분율%"),
                          u(" (5) 골재 손실 백분율%")};
  // The eighth heading needs a ninth entry in kX as its right edge.
  for (int c = 0; c < heads.size(); ++c) caption(heads[c], QRect(kX[c], 4, kX[c + 1] - kX[c] - 4, 40), true);

  const std::function<void()> rebuild = [this] { ctrla(); };
  const std::function<void()> recalcOnly = [this] { 화면계산표시(); };
  QList<frame::BoxDesc> boxes;
  for (int k = 1; k <= n; ++k) {
    const int row = k - 1;
    caption(u(sieves[row].first), cell(0, row));
    caption(u(sieves[row].second), cell(1, row));
    const QString s = QString::number(k);
    boxes << frame::BoxDesc{.member = "중량" + s, .field = pileField("A", k), .mask = "99999", .at = cell(2, row),
                            .onLeave = recalc}
          << frame::BoxDesc{.member = "시험전중량" + s, .field = pileField("C", k), .mask = "9999.9",
                            .at = cell(4, row), .onLeave = recalc}
          << frame::BoxDesc{.member = "시험후중량" + s, .field = pileField("D", k), .mask = "9999.9",
                            .at = cell(5, row), .onLeave = recalc};
  }
  // The totals take the row after the last pile and the verdict the row below. With five piles
  // these start at 168 and 192, and the observation block at 48 + 7 * 24 + 8 = 224; with seven
  // piles that block starts at 272.
  const int sum = n, result = n + 1;
  caption(u("합  계"), cell(0, sum, 2));
  caption(u("결  과"), cell(6, sum));
  caption(u("종합판정"), cell(6, result));

  // Observation and split particles, below the pile table.
  const int top = kTop + (n + 2) * kRow + 8;
  caption(u(" 관               찰"), QRect(4, top, 120, kH), true);
  caption(u("관찰(") + (test_ == Soundness::Coarse ? u("20mm") : u("0.3mm)")) + u("\n이상의낱알)"),
          QRect(4, top + kRow, 120, 2 * kRow + kH - 4))
      ->setAlignment(Qt::AlignCenter);
  caption(u("  항      목"), QRect(128, top, 150, kH), true);
  // These three arrays run in parallel: spaced text for the heading, unspaced text for the member
  // name and the field prefix. A new kind needs an entry in each, and the loop bounds must follow.
  const char* kinds[] = {"붕 괴", "할 열", "박 리", "균 열", "기 타"};
  const char* first[] = {"붕괴", "할열", "박리", "균열", "기타"};
  const char* fields[] = {"BU", "HA", "BA", "GU", "KI"};
  for (int i = 0; i < 5; ++i) {
    const int x = 282 + i * 62;
    caption(u(kinds[i]), QRect(x, top, 58, kH), true);
    // Member suffix and field number differ by one: 붕괴 is bound to BU1 and 붕괴1 to BU2.
    for (int r = 1; r <= 2; ++r)
      boxes << frame::BoxDesc{.member = u(first[i]) + (r == 2 ? "1" : ""),
                              .field = QString::fromLatin1(fields[i]) + QString::number(r), .mask = "99",
                              .at = QRect(x, top + r * kRow, 58, kH), .onLeave = recalc};
  }
  caption(u("파  괴  상  황"), QRect(128, top + kRow, 150, kH));
  caption(u("파  괴  상  황"), QRect(128, top + 2 * kRow, 150, kH));
  caption(u("시험전개수"), QRect(128, top + 3 * kRow, 80, kH));
  boxes << frame::BoxDesc{.member = "시험전개수", .field = "si", .mask = "99", .at = QRect(212, top + 3 * kRow, 58, kH),
                          .onLeave = recalc};
  caption(u("이상개수"), QRect(282, top + 3 * kRow, 62, kH));
  // This output has no field; 화면계산표시 writes the count into it.
  boxes << frame::BoxDesc{.member = "이상개수", .at = QRect(344, top + 3 * kRow, 58, kH), .kind = frame::BoxDesc::Output};
  caption(u("3조각 이상으로 쪼개진 낱알의 수"), QRect(406, top + 3 * kRow, 190, kH));

  const int sx = 630;
  caption(u(" (1) 시 험 전 의  시 료 질 량"), QRect(sx, top, 300, kH));
  caption(u(" (2) 시험후 3조각 이상으로 쪼개지는 낱알의 질량"), QRect(sx, top + kRow, 300, kH));
  // The formula comes down to (2) / (1) * 100: with 500 g before the test and 15 g split, 1 - 485
  // / 500 is 0.03, or 3.0 %.
  caption(u(" (3) 손실질량 백분율 (1-((1-2)/1))*100 %"), QRect(sx, top + 2 * kRow, 300, kH));
  boxes << frame::BoxDesc{.member = "시험전중량", .field = "siro", .mask = "9999.9", .at = QRect(sx + 304, top, 96, kH),
                          .onLeave = recalc}
        << frame::BoxDesc{.member = "낱알중량", .field = "naro", .mask = "9999.9",
                          .at = QRect(sx + 304, top + kRow, 96, kH), .onLeave = recalc};
  if (test_ == Soundness::Coarse) {
    // Vertical headings, one syllable a row: the piles' test and the rock's.
    const char* piles[] = {"안", "정", "성", "시", "험"};
    for (int i = 0; i < 5; ++i) caption(u(piles[i]), QRect(4, kTop + i * kRow, 24, kH), true);
    const char* rock[] = {"암", "석", "의"};
    for (int i = 0; i < 3; ++i) caption(u(rock[i]), QRect(sx - 28, top + i * kRow, 24, kH), true);
  }

  // Reagent and limit, right of the pile table.
  caption(u("시약종류"), QRect(860, kTop, 60, kH));
  caption(u("사용시약"), QRect(860, kTop + kRow, 60, kH));
  caption(u("기준"), QRect(860, kTop + 3 * kRow, 60, kH));
  caption(u(" %"), QRect(1010, kTop + 3 * kRow, 24, kH));
  boxes << frame::BoxDesc{.member = "시약", .field = "siyak", .at = QRect(924, kTop + kRow, 110, kH), .onLeave = recalc,
                          .korean = true}
        << frame::BoxDesc{.member = "시약1", .field = "hapbu", .mask = "99.9", .at = QRect(924, kTop + 3 * kRow, 82, kH),
                          .onLeave = recalc};
  // The loop below dereferences box() directly, so the boxes have to be added first.
  addBoxes(boxes, body());
  // The two rows of counts carry the same captions: only their place tells them apart.
  for (int i = 0; i < 5; ++i)
    for (int r = 1; r <= 2; ++r)
      box(u(first[i]) + (r == 2 ? "1" : ""))
          ->setProperty("caption", frame::placedCaption(u("파 괴 상 황 %1").arg(u(kinds[i])), r));

  // Result boxes: a typed figure rebuilds the readings.
  // What each figure stands for: a share its pile's mass, a pile loss the
  // pile's mass after the test, the totals every pile's.
  QStringList masses, afters;
  for (int k = 1; k <= n; ++k) {
    masses << pileField("A", k);
    afters << pileField("D", k);
  }
  // TEXT4 has neither handler nor carried fields, so a figure typed there stores nothing by
  // itself. It stays in the box as a weight that ctrla1 reads when the total loss is typed.
  for (int k = 1; k <= n; ++k) {
    const int row = k - 1;
    resultBox(QStringLiteral("TEXT2%1").arg(k), cell(3, row), rebuild, recalcOnly, {masses[row]});
    resultBox(QStringLiteral("text3%1").arg(k), cell(6, row), rebuild, recalcOnly, {afters[row]});
    resultBox(QStringLiteral("TEXT4%1").arg(k), cell(7, row), nullptr, nullptr);
  }
  resultBox(u("합계1"), cell(2, sum), rebuild, recalcOnly, masses);
  resultBox(u("합계2"), cell(3, sum), nullptr, nullptr);
  resultBox(QStringLiteral("TEXT1"), cell(7, sum), [this] { ctrla1(); }, nullptr, afters);
  // The verdict is no reading: leaving it only brings it back.
  resultBox(verdictBox(), cell(7, result), recalcOnly, recalcOnly);
  resultBox(u("손실량백분"), QRect(sx + 304, top + 2 * kRow, 96, kH), [this] { ctrla2(); }, nullptr,
            {QStringLiteral("NARO")});
  box(u("합계1"))->setMask(QStringLiteral("99999"));
}

// Takes the readings from the document and writes back a single result, the total loss in ANJUNG;
// the other figures go to the boxes and the published variables. Figures typed into result boxes
// are overwritten here, so a rebuild must store its masses before calling this.
void SoundnessForm::화면계산표시() {
  if (hasDocument()) {
    xb::WorkArea& doc = table();
    const SoundnessResult r = soundness(test_, soundnessReadings(test_, doc));
    put(doc, QStringLiteral("ANJUNG"), r.totalLoss);
    publishSoundness(rt().g(), test_, r, good(), nogood());
    for (int k = 1; k <= pileCount(test_); ++k) {
      setBox(QStringLiteral("TEXT2%1").arg(k), one(r.shares[k - 1]));
      setBox(QStringLiteral("text3%1").arg(k), one(textValue(r.loss[k - 1])));
      setBox(QStringLiteral("TEXT4%1").arg(k), one(textValue(r.weighted[k - 1])));
    }
    setBox(u("합계1"), num::shortest(num::round(r.total, 1)));
    setBox(u("합계2"), one(r.shareSum));
    setBox(QStringLiteral("TEXT1"), one(r.totalLoss));
    setLabel(u("이상개수"), countText(r.abnormal));
    setBox(u("손실량백분"), one(r.split));
    setBox(verdictBox(), r.pass ? good() : nogood());
  }
  commitAndRefresh();
}

// carrying_ must name the typed figure's fields when this is called. On false the callers return
// at once, without recalculating or refreshing.
bool SoundnessForm::putAll(const Readings& values, const Readings& asShown) {
  // A reading the typed figure leaves as the figures shown give it keeps
  // what the file holds: rebuilt from rounded figures it would only drift
  // (600 g at a share shown as 37.0% of 1620 g is 599 g; 384.8 g after the
  // test at a loss shown as 3.8% of 400 g is 385 g).
  return enterWorkedBack(values, asShown, carrying_, Unmoved::Keep);
}

// Rebuilds the masses twice: from the figures now in the boxes, and from the figures the stored
// readings would show. Comparing the two tells putAll which masses the typed figure really moved,
// so rounding alone does not alter the others.
void SoundnessForm::ctrla() {
  xb::WorkArea& doc = table();
  const int n = pileCount(test_);
  QList<double> shares, losses;
  for (int k = 1; k <= n; ++k) {
    shares << shown(QStringLiteral("TEXT2%1").arg(k));
    losses << shown(QStringLiteral("text3%1").arg(k));
  }
  if (test_ == Soundness::Coarse) {
    // The last pile takes what the first four leave of the whole: a share
    // that leaves it less than nothing would store a negative mass.
    long long four = 0;
    // The sum is kept in whole tenths of a percent, so binary fractions cannot push an exact 100.0
    // over the limit. Shares of 25.1, 25.0, 25.0 and 25.0 give 1001 and are refused; exactly 1000
    // passes and leaves nothing for the last pile.
    for (int k = 0; k < 4 && k < n; ++k) four += std::llround(shares[k] * 10);
    if (four > 1000) {
      const QString last = u(kCoarseSieves[4].first) + u("~") + u(kCoarseSieves[4].second);
      ui::message(u("%1~%2 무더기의 질량 백분율 합계가 %3%로 100%를 넘어 %4 무더기의 질량이 0보다 작아집니다. "
                    "각무더기 질량 백분율을 다시 입력 하세요. 저장된 값은 바뀌지 않았습니다.")
                      .arg(u(kCoarseSieves[0].first), u(kCoarseSieves[3].second),
                           num::str(double(four) / 10, 5, 1).trimmed(), last),
                  windowTitle(), ui::Icon::Warning);
      shell::refuseEdit();
      return;
    }
  }
  const SoundnessReadings in = soundnessReadings(test_, doc);
  // The masses before the test are an input and are not rebuilt; this path stores only the A and D
  // fields.
  const PileMasses m = rebuildPiles(test_, shown(u("합계1")), shares, losses, in.before);
  // The figures as the screen shows them, rounded as shown.
  const SoundnessResult r = soundness(test_, in);
  // These must be rounded to one decimal just as one() displays them. Unrounded values would make
  // the baseline differ from the boxes even where nothing was typed. A result list shorter than n
  // supplies 0.
  QList<double> shownShares, shownLosses;
  for (int k = 1; k <= n; ++k) {
    shownShares << num::round(r.shares.value(k - 1), 1);
    shownLosses << num::round(textValue(r.loss.value(k - 1)), 1);
  }
  const PileMasses was = rebuildPiles(test_, num::round(r.total, 1), shownShares, shownLosses, in.before);
  Readings values, asShown;
  for (int k = 1; k <= n; ++k) {
    values.push_back({pileField("A", k), m.mass[k - 1]});
    values.push_back({pileField("D", k), m.after[k - 1]});
    asShown.push_back({pileField("A", k), was.mass[k - 1]});
    asShown.push_back({pileField("D", k), was.after[k - 1]});
  }
  if (!putAll(values, asShown)) return;
  화면계산표시();
}

// Spreads a typed total loss over the piles' masses after the test, with the losses shown in TEXT4
// as weights. If those are all 0 there is nothing to divide by, so a message appears and the
// stored masses stay.
void SoundnessForm::ctrla1() {
  xb::WorkArea& doc = table();
  const int n = pileCount(test_);
  QList<double> weights;
  for (int k = 1; k <= n; ++k) weights << shown(QStringLiteral("TEXT4%1").arg(k));
  const SoundnessReadings in = soundnessReadings(test_, doc);
  const auto after = afterFromTotalLoss(test_, in.mass, in.before, in.after, weights, shown(QStringLiteral("TEXT1")));
  if (!after) {
    ui::message(QStringLiteral("골재 손실 백분율이 모두 0이어서 손실 합계를 나눌 무더기가 없습니다. 시험후 질량은 그대로 "
                               "둡니다."),
                windowTitle(), ui::Icon::Information);
    return;
  }
  const auto was = afterFromTotalLoss(test_, in.mass, in.before, in.after, weights,
                                      soundness(test_, in).totalLoss);
  Readings values, asShown;
  // NAN equals no number, itself included, so without a baseline no rebuilt mass can match it by
  // equality.
  for (int k = 1; k <= n; ++k) {
    values.push_back({pileField("D", k), (*after)[k - 1]});
    asShown.push_back({pileField("D", k), was ? (*was)[k - 1] : NAN});
  }
  if (!putAll(values, asShown)) return;
  refreshForm();
}

// Turns the typed loss percentage into the split mass NARO, with the stored SIRO as the whole. The
// baseline comes from the percentage that the stored readings give now.
void SoundnessForm::ctrla2() {
  xb::WorkArea& doc = table();
  const double siro = numberOf(doc, QStringLiteral("SIRO"));
  const double was = splitMass(siro, soundness(test_, soundnessReadings(test_, doc)).split);
  if (!putAll({{QStringLiteral("NARO"), splitMass(siro, shown(u("손실량백분")))}}, {{QStringLiteral("NARO"), was}}))
    return;
  // The percentage is worked out again from the NARO now stored, because putAll may have kept the
  // earlier mass. The box is set after refreshForm so that the refresh cannot replace this figure.
  const double son = splitPercent(siro, numberOf(doc, QStringLiteral("NARO")));
  rt().g().set(QStringLiteral("SON"), son);
  refreshForm();
  setBox(u("손실량백분"), one(son));
}

}  // namespace aggregate
