#include "mix/standard/ymdesign_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "frame/boxes.h"
#include "frame/globals.h"
#include "mix/standard/series_tables.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace standard {

namespace {

const char* const kResultColumns[] = {"wc", "sa", "w", "c", "f", "s", "g", "ad"};
const char* const kResultHeadings[] = {"W/C", "S/A", "W", "C", "F", "S", "G", "AD"};
const char* const kGroupHeadings[] = {"", "1차 시험에 의한 결과", "2차 시험에 의한 결과", "3차 시험에 의한 결과"};
const char* const kCellPrefixes[] = {"AIR", "SLM", "WK_", "WKS"};
const char* const kCellHeadings[] = {"AIR", "SL", "SA보정", "작업성"};

// One format down the column, whichever size the row is.
QString strengthCaption(double f) { return num::str(f, 5, 1); }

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
  const int at = mde_Cbo_->findText(n >= 1 ? QString::number(n) : QStringLiteral("1"));
  mde_Cbo_->setCurrentIndex(at < 0 ? 0 : at);
  ensureTrialRow(shownSeries());
  compute();
}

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
  connect(mde_Cbo_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { chooseSeries(i); });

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
      const int row = group * kSizeCount + i + 1;
      grid->addWidget(new QLabel(sizeText(i), page), line, 0);
      auto* f = new QLabel(strengthCaption(21), page);
      f->setObjectName(QStringLiteral("강도%1").arg(row));
      auto* sl = new QLabel(num::str(8, 4, 1), page);
      sl->setObjectName(QStringLiteral("슬%1").arg(row));
      captions_.insert(f->objectName(), f);
      captions_.insert(sl->objectName(), sl);
      grid->addWidget(f, line, 1);
      grid->addWidget(sl, line, 2);
      for (int c = 0; c < 8; ++c) {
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
  auto* note = new QWidget(page);
  auto* nl = new QGridLayout(note);
  nl->addWidget(new QLabel(QStringLiteral("※ 골재로서 보통입도의 모래(조립율"), note), 0, 0);
  nl->addWidget(bound(QStringLiteral("TGK1")), 0, 1);
  nl->addWidget(new QLabel(QStringLiteral("정도) 및 부순돌을 사용한 물-시멘트비"), note), 0, 2);
  nl->addWidget(bound(QStringLiteral("TGK2")), 0, 3);
  nl->addWidget(new QLabel(QStringLiteral("%"), note), 0, 4);
  nl->addWidget(new QLabel(QStringLiteral("슬럼프 약"), note), 1, 0);
  nl->addWidget(bound(QStringLiteral("TGK3")), 1, 1);
  nl->addWidget(new QLabel(QStringLiteral("cm 공기량 약"), note), 1, 2);
  nl->addWidget(bound(QStringLiteral("TGK4")), 1, 3);
  nl->addWidget(new QLabel(QStringLiteral("% 의 콘크리트에 대한 것으로 당공장에서 사용중인"), note), 1, 4);
  nl->addWidget(new QLabel(QStringLiteral("원재료에 대한 표준 잔골재율 및 단위수량으로 정한다"), note), 2, 0, 1, 5);
  grid->addWidget(note, line, 0, 1, 16);
  resize(1100, 640);
}

QString YmdesignForm::shownSeries() const { return mde_Cbo_->currentText(); }

frame::InputBox* YmdesignForm::box(const QString& name) const { return boxes_.value(name).data(); }
QLineEdit* YmdesignForm::result(const QString& name) const { return results_.value(name).data(); }
QLabel* YmdesignForm::caption(const QString& name) const { return captions_.value(name).data(); }

void YmdesignForm::ensureTrialRow(const QString& s) {
  xb::WorkArea* bch = area(rt_, kBchArea);
  if (!bch) return;
  bch->setBuffering(xb::Buffering::Table);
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

void YmdesignForm::compute() {
  const QString s = shownSeries();
  put(rt_.g(), QStringLiteral("MMSX"), s);
  run_ = trialBatches(readBasics(rt_, s), readTables(rt_, s), readCells(rt_, s));
  if (xb::WorkArea* bch = area(rt_, kBchArea); bch && goSeries(*bch, s))
    for (int k = 0; k < 4; ++k) bch->replace(QStringLiteral("TGK%1").arg(k + 1), run_.tgk[k]);
  showRun();
  refreshBoxes();
  const QString m = faultMessage(s, run_.fault);
  if (!m.isEmpty() && m != told_) ui::message(m, QStringLiteral("확인"), ui::Icon::Warning);
  told_ = m;
}

void YmdesignForm::showRun() {
  for (int r = 0; r < kResultRows; ++r) {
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

void YmdesignForm::finish() {
  if (closed_) return;
  closed_ = true;
  commitTable(rt_, kBchArea, shownSeries(), windowTitle());
}

void YmdesignForm::closeEvent(QCloseEvent* e) {
  finish();
  QDialog::closeEvent(e);
}

}  // namespace standard
