/*
 * Shows the base mixes and the mixes after each trial of one series, and keeps that series' row of
 * BCH. Choosing a series or leaving an entry box ends in compute, which reads the tables afresh,
 * calculates, stores the four note values and then redraws. Trial boxes are bound to BCH fields;
 * note boxes only display theirs, and typing in one goes to enterNote, which stores the calculated
 * value instead. shownNote_ and settledNote_ remember what was shown and settled, so that another
 * workstation's change is noticed. ensureTrialRow has to come before compute, which needs the row
 * to store the note.
 */
#include "mix/standard/ymdesign_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "frame/boxes.h"
#include "frame/globals.h"
#include "mix/in_front.h"
#include "mix/standard/series_tables.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace standard {

namespace {

// The order is shared with kResultHeadings and with values[] in showRun: moving one entry means
// moving it in all three, or figures land under the wrong heading.
const char* const kResultColumns[] = {"wc", "sa", "w", "c", "f", "s", "g", "ad"};
const char* const kResultHeadings[] = {"W/C", "S/A", "W", "C", "F", "S", "G", "AD"};
const char* const kGroupHeadings[] = {"", "1차 시험에 의한 결과", "2차 시험에 의한 결과", "3차 시험에 의한 결과"};
// Parallel to kCellHeadings. cellField joins a prefix with the size plus the group, so WKS in
// group 2 at 40 mm is WKS42.
const char* const kCellPrefixes[] = {"AIR", "SLM", "WK_", "WKS"};
const char* const kCellHeadings[] = {"AIR", "SL", "SA보정", "작업성"};

// One format down the column, whichever size the row is.
QString strengthCaption(double f) { return num::str(f, 5, 1); }

// Trimmed, unlike the strength caption, which keeps its padding: 5.01 with three decimals reads
// "5.010", while strength 24 reads " 24.0".
QString mass(double v, int decimals) { return num::str(v, 9, decimals).trimmed(); }

}  // namespace

YmdesignForm::YmdesignForm(shell::Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  setObjectName(QStringLiteral("mixdesign"));
  setWindowTitle(QStringLiteral("조 회"));
  setModal(false);
  frame::text_backcol(this);
  build();
  vars::Registry& g = rt_.g();
  const QString msx = g.exists(QStringLiteral("msx")) ? g.text(QStringLiteral("msx")).trimmed() : QString();
  const int n = seriesNumber(msx);
  // A missing or unusable msx falls back to series 1. So does a number outside the list: 25 is not
  // found, findText gives -1 and index 0 is taken.
  const int at = mde_Cbo_->findText(n >= 1 ? QString::number(n) : QStringLiteral("1"));
  mde_Cbo_->setCurrentIndex(at < 0 ? 0 : at);
  // setCurrentIndex does not emit activated, so chooseSeries has not run and its two steps are
  // made here.
  ensureTrialRow(shownSeries());
  compute();
  opening_ = false;
}

// Covers a form deleted without being closed. The combo finish reads is still alive, as QWidget
// deletes its children only after this body.
YmdesignForm::~YmdesignForm() { finish(); }

void YmdesignForm::build() {
  auto* outer = new QVBoxLayout(this);
  auto* scroll = new QScrollArea(this);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  outer->addWidget(scroll);
  auto* page = new QWidget(scroll);
  auto* grid = new QGridLayout(page);
  scroll->setWidget(page);
  scroll->setWidgetResizable(true);

  auto* title = new QLabel(QStringLiteral("시방배합 산출조정 (30 ℓ)"), page);
  grid->addWidget(title, 0, 0, 1, 8);
  mde_Cbo_ = new QComboBox(page);
  mde_Cbo_->setObjectName(QStringLiteral("mde_Cbo"));
  for (int i = 1; i <= 20; ++i) mde_Cbo_->addItem(QString::number(i));
  grid->addWidget(mde_Cbo_, 1, 0);
  grid->addWidget(new QLabel(QStringLiteral("번 배합 시방배합 계산"), page), 1, 1, 1, 4);
  // activated comes only from the person's choice, also when the same series is picked again, so
  // setCurrentIndex inside chooseSeries cannot call it back.
  connect(mde_Cbo_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { chooseSeries(i); });

  // Columns 0 to 2 take the captions, 3 to 10 the results and 12 to 15 the trial boxes; column 11
  // stays empty.
  int line = 2;
  const char* const head[] = {"골재\n치수", "호칭\n강도", "슬럼프"};
  for (int c = 0; c < 3; ++c) grid->addWidget(new QLabel(QString::fromUtf8(head[c]), page), line, c);
  for (int c = 0; c < 8; ++c) grid->addWidget(new QLabel(QString::fromUtf8(kResultHeadings[c]), page), line, 3 + c);
  for (int c = 0; c < 4; ++c) grid->addWidget(new QLabel(QString::fromUtf8(kCellHeadings[c]), page), line, 12 + c);
  ++line;

  auto bound = [this, page](const QString& field) {
    auto* b = new frame::InputBox(page);
    b->setObjectName(field);
    // Positioned on the shown series at every use: another screen may have
    // moved BCH meanwhile.
    b->setBinding({[this]() -> xb::WorkArea* {
                     xb::WorkArea* wa = area(rt_, kBchArea);
                     return wa && goSeries(*wa, shownSeries()) ? wa : nullptr;
                   },
                   field});
    connect(b, &frame::InputBox::entered, b, [b] { b->selectAll(); });
    connect(b, &frame::InputBox::left, this, [this] { boxLeft(); });
    boxes_.insert(field, b);
    return b;
  };

  for (int group = 0; group < 4; ++group) {
    if (group > 0) grid->addWidget(new QLabel(QString::fromUtf8(kGroupHeadings[group]), page), line++, 0, 1, 6);
    for (int i = 0; i < kSizeCount; ++i, ++line) {
      // Rows count from 1 across all groups and end the widget names: group 1, third size gives 1
      // * 3 + 2 + 1 = 6, hence wc6.
      const int row = group * kSizeCount + i + 1;
      grid->addWidget(new QLabel(sizeText(i), page), line, 0);
      // The strength and slump given here are placeholders; showRun replaces them before the
      // constructor ends.
      auto* f = new QLabel(strengthCaption(21), page);
      f->setObjectName(QStringLiteral("강도%1").arg(row));
      auto* sl = new QLabel(num::str(8, 4, 1), page);
      sl->setObjectName(QStringLiteral("슬%1").arg(row));
      captions_.insert(f->objectName(), f);
      captions_.insert(sl->objectName(), sl);
      grid->addWidget(f, line, 1);
      grid->addWidget(sl, line, 2);
      for (int c = 0; c < 8; ++c) {
        // Output only: the form never reads these edits back, and whatever is typed into one is
        // overwritten by the next showRun.
        auto* e = new QLineEdit(page);
        e->setObjectName(QString::fromLatin1(kResultColumns[c]) + QString::number(row));
        results_.insert(e->objectName(), e);
        grid->addWidget(e, line, 3 + c);
      }
      // A trial's observations of the batch of the group before its own.
      // The size and the heading repeat in every group: the group's own
      // heading tells its rows apart (the base mixes have none).
      if (group < kTrialCount)
        for (int c = 0; c < 4; ++c) {
          frame::InputBox* b = bound(cellField(kCellPrefixes[c], group, i));
          QString name = sizeText(i) + QLatin1Char(' ') + QString::fromUtf8(kCellHeadings[c]);
          if (group > 0) name.prepend(QString::fromUtf8(kGroupHeadings[group]) + QLatin1Char(' '));
          b->setProperty("caption", name);
          grid->addWidget(b, line, 12 + c);
        }
    }
  }
  // The note's values are the computation's: a box shows the field and what
  // is typed into it is entered as the rule's value (enterNote).
  auto noteBox = [this, page](int k) {
    auto* b = new frame::InputBox(page);
    const QString field = QStringLiteral("TGK%1").arg(k + 1);
    b->setObjectName(field);
    b->setHoldsNumber(true);
    b->setShowsField(field);
    // Only the field's definition is used, not a record, so this works although build runs before
    // ensureTrialRow has provided the row. Position 0 means the table lacks the field.
    if (xb::WorkArea* wa = area(rt_, kBchArea); wa && wa->fieldPos(field)) b->setEntryField(wa->field(wa->fieldPos(field)));
    connect(b, &frame::InputBox::entered, b, [b] { b->selectAll(); });
    connect(b, &frame::InputBox::typedIn, this, [this, k] { enterNote(k); });
    connect(b, &frame::InputBox::left, this, [this] { boxLeft(); });
    boxes_.insert(field, b);
    note_[k] = b;
    return b;
  };
  auto* note = new QWidget(page);
  auto* nl = new QGridLayout(note);
  nl->addWidget(new QLabel(QStringLiteral("※ 골재로서 보통입도의 모래(조립율"), note), 0, 0);
  nl->addWidget(noteBox(0), 0, 1);
  nl->addWidget(new QLabel(QStringLiteral("정도) 및 부순돌을 사용한 물-시멘트비"), note), 0, 2);
  nl->addWidget(noteBox(1), 0, 3);
  nl->addWidget(new QLabel(QStringLiteral("%"), note), 0, 4);
  nl->addWidget(new QLabel(QStringLiteral("슬럼프 약"), note), 1, 0);
  nl->addWidget(noteBox(2), 1, 1);
  nl->addWidget(new QLabel(QStringLiteral("cm 공기량 약"), note), 1, 2);
  nl->addWidget(noteBox(3), 1, 3);
  nl->addWidget(new QLabel(QStringLiteral("% 의 콘크리트에 대한 것으로 당공장에서 사용중인"), note), 1, 4);
  nl->addWidget(new QLabel(QStringLiteral("원재료에 대한 표준 잔골재율 및 단위수량으로 정한다"), note), 2, 0, 1, 5);
  grid->addWidget(note, line, 0, 1, 16);
  resize(1100, 640);
}

QString YmdesignForm::shownSeries() const { return mde_Cbo_->currentText(); }

// An unknown name, or a widget already destroyed, gives null in these three lookups.
frame::InputBox* YmdesignForm::box(const QString& name) const { return boxes_.value(name).data(); }
QLineEdit* YmdesignForm::result(const QString& name) const { return results_.value(name).data(); }
QLabel* YmdesignForm::caption(const QString& name) const { return captions_.value(name).data(); }

void YmdesignForm::ensureTrialRow(const QString& s) {
  xb::WorkArea* bch = area(rt_, kBchArea);
  if (!bch) return;
  bch->setBuffering(xb::Buffering::Table);
  // A row that had to be added is stored at once rather than at closing; for a series that already
  // has one, nothing is committed.
  if (ensureRow(*bch, s, {}, {}, {}, windowTitle())) commitTable(rt_, kBchArea, s, windowTitle());
}

void YmdesignForm::chooseSeries(int index) {
  if (index < 0) return;
  mde_Cbo_->setCurrentIndex(index);
  const QString s = shownSeries();
  put(rt_.g(), QStringLiteral("msx1"), s);
  ensureTrialRow(s);
  compute();
}

void YmdesignForm::boxLeft() { compute(); }

// Nothing is carried over from the previous run. The note is stored before the boxes are redrawn
// so that they show what the file ended up with, and showNote follows refreshBoxes because boxes_
// contains the note boxes too.
void YmdesignForm::compute() {
  const QString s = shownSeries();
  put(rt_.g(), QStringLiteral("MMSX"), s);
  run_ = trialBatches(readBasics(rt_, s), readTables(rt_, s), readCells(rt_, s));
  writeNote(s);
  showRun();
  refreshBoxes();
  showNote();
  const QString m = faultMessage(s, run_.fault);
  if (!m.isEmpty() && m != told_) {
    if (!isVisible() && opening_) {
      // Told over the screen once it stands there.
      pending_ = m;
      // told_ is left alone here, otherwise showEvent would take the waiting message for one
      // already told.
      return;
    }
    mix::standInFront(*this);
    ui::message(m, QStringLiteral("확인"), ui::Icon::Warning);
  }
  // An empty message is remembered as well, so a fault that is cured and later returns is told
  // again.
  told_ = m;
}

void YmdesignForm::showRun() {
  for (int r = 0; r < kResultRows; ++r) {
    // Sizes repeat in each group, so strength and slump come from the base mix of the same size: r
    // = 7 is row 8 and size index 1. A row that is not valid gets eight blanks.
    const int row = r + 1, size = r % kSizeCount;
    const BaseMix& b = run_.base[size];
    captions_.value(QStringLiteral("강도%1").arg(row))->setText(strengthCaption(b.strength));
    captions_.value(QStringLiteral("슬%1").arg(row))->setText(num::str(b.slump, 4, 1));
    const ResultRow& x = run_.rows[r];
    const Batch30& m = x.batch;
    const QString values[] = {mass(x.wc, 1),       mass(x.sa, 1),     mass(m.water, 3), mass(m.cement, 3),
                              mass(m.mineral, 3), mass(m.sand, 3),   mass(m.coarse, 3), mass(m.chemical, 4)};
    for (int c = 0; c < 8; ++c)
      results_.value(QString::fromLatin1(kResultColumns[c]) + QString::number(row))
          ->setText(x.valid ? values[c] : QString());
  }
}

void YmdesignForm::refreshBoxes() {
  for (const auto& b : boxes_)
    if (b) b->refresh();
}

// Decides for each note value between leaving it, writing it and asking. With rule 56.0 settled as
// 56.0, a file now holding 77.7 is written against base 56.0, and the mismatch raises the
// question. If the person keeps 77.7, the pair 56.0 and 77.7 is settled, and the next run passes
// over it.
void YmdesignForm::writeNote(const QString& s) {
  xb::WorkArea* bch = area(rt_, kBchArea);
  if (!bch || !goSeries(*bch, s)) return;
  const auto known = settledNote_.constFind(s);
  QList<frame::EntryValue> writes;
  int first = -1;
  for (int k = 0; k < 4; ++k) {
    const QString field = QStringLiteral("TGK%1").arg(k + 1);
    const int pos = bch->fieldPos(field);
    if (!pos) continue;
    const xb::Field& f = bch->field(pos);
    // The rule is fitted to the field before comparing, so that a mere difference in how the field
    // holds it does not count as a change.
    const xb::Value rule = xb::fitValue(f, run_.tgk[k]);
    const xb::Value disk = bch->onDisk(pos).value;
    auto same = [&f](const xb::Value& a, const xb::Value& b) { return xb::compareValues(a, xb::fitValue(f, b)) == 0; };
    if (same(rule, disk)) continue;
    // With the base equal to the file there is no foreign change to ask about, and the rule's
    // value simply replaces the old one.
    xb::Value base = disk;
    if (known != settledNote_.constEnd() && same(rule, (*known)[k].rule)) {
      // The same inputs: what was settled stays, and another workstation's
      // change since is asked about, once, with the value the rule gives.
      if (same(disk, (*known)[k].file)) continue;
      base = (*known)[k].file;
    }
    // New inputs, or a series not computed here yet: the rule's value.
    writes.push_back({field, rule, base});
    // The first box with something to write lends its caption to the whole entry.
    if (first < 0) first = k;
  }
  // At once, as one entry: no pending change that a later entry of the row
  // would carry over what another stored.
  if (first >= 0 && note_[first]) frame::enterValues(*note_[first], *bch, frame::boxCaption(*note_[first]), writes);
  // Read back from the file, not taken from the rule, since the answer may have left another value
  // there. BCH is positioned again first.
  std::array<Settled, 4> now;
  if (goSeries(*bch, s))
    for (int k = 0; k < 4; ++k) {
      const int pos = bch->fieldPos(QStringLiteral("TGK%1").arg(k + 1));
      now[k] = {run_.tgk[k], pos ? bch->onDisk(pos).value.toString() : QString()};
    }
  settledNote_.insert(s, now);
}

void YmdesignForm::showNote() {
  xb::WorkArea* bch = area(rt_, kBchArea);
  const bool row = bch && goSeries(*bch, shownSeries());
  for (int k = 0; k < 4; ++k) {
    frame::InputBox* b = note_[k];
    // Keys typed since the box took the focus stay until it is left.
    if (!b || b->pendingEdit()) continue;
    // Without a row or the field the box is emptied. shownNote_ keeps the untrimmed text, which
    // enterNote later uses as the base of its writes; a box skipped above keeps its older base.
    const int pos = row ? bch->fieldPos(QStringLiteral("TGK%1").arg(k + 1)) : 0;
    shownNote_[k] = pos ? bch->get(pos).toString() : QString();
    b->setText(shownNote_[k].trimmed());
  }
}

void YmdesignForm::enterNote(int k) {
  frame::InputBox* b = note_[k];
  const QString s = shownSeries();
  xb::WorkArea* bch = area(rt_, kBchArea);
  if (!b || !bch || !goSeries(*bch, s)) return;
  // The note holds the computed basis: what the rule gives is the entry.
  const TrialRun now = trialBatches(readBasics(rt_, s), readTables(rt_, s), readCells(rt_, s));
  const QString rule = now.tgk[k];
  const QString typed = b->text().trimmed();
  bool a = false, c = false;
  const double tv = typed.toDouble(&a), rv = rule.trimmed().toDouble(&c);
  // Compared as numbers where both read as numbers, so typing 2.8 for 2.80 brings no message;
  // otherwise the texts must match, as when the rule is blank.
  if (a && c ? tv != rv : typed != rule.trimmed()) {
    static const char* const kWhat[] = {"조립율은", "물-시멘트비는", "슬럼프는", "공기량은"};
    ui::message(QStringLiteral("%1번 배합: %2 배합설계자료로 계산되는 값입니다.\r")
                        .arg(seriesNumber(s))
                        .arg(QString::fromUtf8(kWhat[k])) +
                    (rule.trimmed().isEmpty() ? QStringLiteral("계산할 수 없어 비워 둡니다.")
                                              : QStringLiteral("입력한 %1 대신 계산값 %2(으)로 저장합니다.").arg(typed, rule.trimmed())),
                QStringLiteral("확인"), ui::Icon::Information);
  }
  // The note is one basis: the entry carries the box's value and every other
  // value of the note another workstation changed since it was shown, each
  // over what its box showed, so that one question covers them all.
  QList<frame::EntryValue> writes;
  for (int i = 0; i < 4; ++i) {
    const QString name = QStringLiteral("TGK%1").arg(i + 1);
    const int at = bch->fieldPos(name);
    if (!at) continue;
    const xb::Field& f = bch->field(at);
    const xb::Value shown = xb::fitValue(f, shownNote_[i]);
    const bool changed = xb::compareValues(bch->onDisk(at).value, shown) != 0;
    // The typed box is also written when the file is unchanged but shows something other than the
    // rule: after 77.7 was kept, typing there puts 56.0 back. Other boxes with an unchanged file
    // are left out, so a value kept earlier survives.
    if (changed || (i == k && xb::compareValues(xb::fitValue(f, now.tgk[i]), shown) != 0))
      writes.push_back({name, now.tgk[i], shown});
  }
  if (!writes.isEmpty()) frame::enterValues(*b, *bch, frame::boxCaption(*b), writes);
  if (!goSeries(*bch, s)) return;
  // Settled here too; otherwise the next compute would compare the file with the older record and
  // ask again about what was just answered.
  std::array<Settled, 4>& settled = settledNote_[s];
  for (int i = 0; i < 4; ++i) {
    const int at = bch->fieldPos(QStringLiteral("TGK%1").arg(i + 1));
    settled[i] = {now.tgk[i], at ? bch->onDisk(at).value.toString() : QString()};
  }
}

void YmdesignForm::finish() {
  // Closing and then destroying the form both arrive here, and only the first commits.
  if (closed_) return;
  closed_ = true;
  commitTable(rt_, kBchArea, shownSeries(), windowTitle());
}

void YmdesignForm::closeEvent(QCloseEvent* e) {
  finish();
  QDialog::closeEvent(e);
}

}  // namespace standard

namespace standard {

void YmdesignForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  opening_ = false;
  if (pending_.isEmpty()) return;
  // Delayed until control is back in the event loop, so the message does not run inside the show
  // event. With the form as context, the call is dropped if the form is gone by then.
  QTimer::singleShot(0, this, [this] {
    // Emptied before the message opens, so a second queued call finds nothing. A leave before
    // showing may already have told the same text, which the next check catches.
    const QString m = std::exchange(pending_, QString());
    if (m.isEmpty() || m == told_) return;
    mix::standInFront(*this);
    ui::message(m, QStringLiteral("확인"), ui::Icon::Warning);
    told_ = m;
  });
}

}  // namespace standard
