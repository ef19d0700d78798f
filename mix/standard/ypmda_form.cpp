/*
 * Builds the dialog in which the aggregates, binders and admixtures of one mix series are entered,
 * and keeps that series' two table rows up to date with it. Boxes come in two kinds: those bound
 * to the BCH row read and write through a binding, while the MDAT boxes are filled by showMdat and
 * stored by enterMdat. Leaving a box of either kind runs recalc, which derives the four aggregate
 * composites from the BCH row, stores them in both tables and refreshes the screen. Opening the
 * dialog creates no rows; picking a series from the list does. Closing or destroying it commits
 * both tables once.
 */
#include "mix/standard/ypmda_form.h"

#include <optional>

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "frame/sharedwrite.h"
#include "frame/boxes.h"
#include "frame/globals.h"
#include "mix/standard/factors.h"
#include "mix/standard/series_entry.h"
#include "mix/standard/series_tables.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace standard {

namespace {

const char* const kBlockCaptions[] = {"모 래", "20MM", "25MM", "40MM"};
// Index 0 is sand and 1 to 3 are the coarse sizes, the same order as the captions, density_ and
// fm_.
const char* const kBlockPrefixes[] = {"S", "J", "G", "K"};
const char* const kColumnCaptions[] = {"산  지", "조립율", "밀 도", "점유율"};
// recalc picks columns by position here: 1 is the fineness modulus, 2 the density, 3 the share.
// Reordering this list means changing the indexes there and the column captions too.
const char* const kColumnParts[] = {"NM", "M", "B", "Y"};
// Doses and dilutions of admixtures 1 to 10 in MDAT.
const char* const kDoses[] = {"ADQ1", "ADQ2", "ADQ3", "ADQ", "ADQ4", "ADQ5", "ADQ6", "ADQ7", "ADQ8", "ADQ9"};
// The position gives the admixture, not the digit: the fourth name has none, so the fifth
// admixture is ADQ4 with MULT4 and the tenth ADQ9 with MULT9.
const char* const kDilutions[] = {"MULT1", "MULT2", "MULT3", "MULT", "MULT4",
                                  "MULT5", "MULT6", "MULT7", "MULT8", "MULT9"};
const char* const kBinderDensities[] = {"CBIJ", "HSY", "CBIJ3"};
// Entry i of this list and of kCoarseFms belongs to block i + 1, since sand has its own fields.
const char* const kCoarseDensities[] = {"GBIJ20", "GBIJ25", "GBIJ40"};
const char* const kCoarseFms[] = {"JFM", "GFM", "KFM"};

// Material counts from 0 while the field names count from 1: block 1, column 3, material 0 gives
// JY1.
QString field(int block, int column, int material) {
  return QString::fromLatin1(kBlockPrefixes[block]) + QString::fromLatin1(kColumnParts[column]) +
         QString::number(material + 1);
}

}  // namespace

YpmdaForm::YpmdaForm(shell::Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  setObjectName(QStringLiteral("PMDA"));
  setWindowTitle(QStringLiteral("단위수량S/A입력"));
  setModal(false);
  frame::text_backcol(this);
  build();
  vars::Registry& g = rt_.g();
  const QString msx = g.exists(QStringLiteral("msx")) ? g.text(QStringLiteral("msx")).trimmed() : QString();
  // An msx of "3" selects index 2. A number that is not in the list makes findText return -1, and
  // the first series is shown instead.
  const int at = PMDA_CBO_->findText(msx.isEmpty() ? QStringLiteral("1") : QString::number(seriesNumber(msx)));
  PMDA_CBO_->setCurrentIndex(at < 0 ? 0 : at);
  fillMdatBoxes(shownSeries());
  recalc();
}

// Covers a form destroyed without a close event. The child widgets still exist while this body
// runs, so finish can read the series from the combo box.
YpmdaForm::~YpmdaForm() { finish(); }

void YpmdaForm::build() {
  auto* grid = new QGridLayout(this);
  PMDA_CBO_ = new QComboBox(this);
  PMDA_CBO_->setObjectName(QStringLiteral("PMDA_CBO"));
  for (int i = 1; i <= 20; ++i) PMDA_CBO_->addItem(QString::number(i));
  grid->addWidget(PMDA_CBO_, 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("번 배합설계 기준 데이타 입력"), this), 0, 1, 1, 4);
  // activated fires only when the user picks an item, so the setCurrentIndex calls in the
  // constructor and in chooseSeries do not come back through here.
  connect(PMDA_CBO_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { chooseSeries(i); });

  auto makeBox = [this](const QString& name) {
    auto* b = new frame::InputBox(this);
    b->setObjectName(name);
    connect(b, &frame::InputBox::left, this, [this] { recalc(); });
    return b;
  };
  auto bound = [this, &makeBox](const QString& f) {
    frame::InputBox* b = makeBox(f);
    // The row is looked up on each call instead of being remembered, so the box follows the series
    // in the combo box. Null means the table or the row is not there.
    b->setBinding({[this]() -> xb::WorkArea* {
                     xb::WorkArea* wa = area(rt_, kBchArea);
                     return wa && goSeries(*wa, shownSeries()) ? wa : nullptr;
                   },
                   f});
    bch_.insert(f, b);
    return b;
  };
  // These boxes have no binding: showMdat fills them, and shown_ remembers the value the person is
  // typing over.
  auto unbound = [this, &makeBox](const QString& f) {
    frame::InputBox* b = makeBox(f);
    b->setHoldsNumber(true);
    if (xb::WorkArea* md = area(rt_, kMdatArea); md && md->fieldPos(f)) b->setEntryField(md->field(md->fieldPos(f)));
    // What was typed is the person's entry over what the box showed, before
    // the recalculation that every leave runs.
    connect(b, &frame::InputBox::typedIn, this, [this, f] { enterMdat(f); });
    mdat_.insert(f, b);
    return b;
  };
  auto output = [this](const QString& name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
  };

  int line = 1;
  for (int block = 0; block < 4; ++block) {
    // Blocks lie two by two: block 3 gets column 5 and top row 9. Each takes a heading, four
    // material rows and a composite row at top + 5.
    const int col = (block % 2) * 5, top = line + (block / 2) * 8;
    grid->addWidget(new QLabel(QString::fromUtf8(kBlockCaptions[block]), this), top, col);
    for (int c = 0; c < 4; ++c) grid->addWidget(new QLabel(QString::fromUtf8(kColumnCaptions[c]), this), top, col + 1 + c);
    // Nothing on the screen numbers a block's materials: a box goes by its
    // block, its column and its place down the column.
    for (int m = 0; m < 4; ++m)
      for (int c = 0; c < 4; ++c) {
        frame::InputBox* b = bound(field(block, c, m));
        b->setProperty("caption", frame::placedCaption(QStringLiteral("%1 %2").arg(
                                                               QString::fromUtf8(kBlockCaptions[block]),
                                                               QString::fromUtf8(kColumnCaptions[c]).simplified()),
                                                           m + 1));
        grid->addWidget(b, top + 1 + m, col + 1 + c);
      }
    grid->addWidget(new QLabel(QStringLiteral("밀 도"), this), top + 5, col + 1);
    density_[block] = output(QStringLiteral("밀도%1").arg(block + 1));
    grid->addWidget(density_[block], top + 5, col + 2);
    grid->addWidget(new QLabel(QStringLiteral("조립율"), this), top + 5, col + 3);
    fm_[block] = output(QStringLiteral("조립율%1").arg(block + 1));
    grid->addWidget(fm_[block], top + 5, col + 4);
  }
  // Moves to row 17, below the lower blocks, whose last row is 14.
  line += 16;
  const char* const binders[] = {"C1", "C2", "B1"};
  const char* const sources[] = {"CNM", "HNM", "HNM1"};
  grid->addWidget(new QLabel(QStringLiteral("산  지"), this), line, 1);
  grid->addWidget(new QLabel(QStringLiteral("밀 도"), this), line, 2);
  grid->addWidget(new QLabel(QStringLiteral("강 도"), this), line, 3);
  for (int i = 0; i < 3; ++i) {
    grid->addWidget(new QLabel(QString::fromLatin1(binders[i]), this), line + 1 + i, 0);
    grid->addWidget(bound(QString::fromLatin1(sources[i])), line + 1 + i, 1);
    grid->addWidget(unbound(QString::fromLatin1(kBinderDensities[i])), line + 1 + i, 2);
  }
  // Only the first binder has a strength box.
  grid->addWidget(bound(QStringLiteral("CBJ")), line + 1, 3);
  const char* const admHead[] = {"혼화제", "감수율", "사용량", "희석비"};
  for (int c = 0; c < 4; ++c) grid->addWidget(new QLabel(QString::fromUtf8(admHead[c]), this), line, 5 + c);
  // Likewise the admixtures: by column and place down it.
  for (int k = 0; k < 10; ++k) {
    frame::InputBox* row[] = {bound(QStringLiteral("ADM%1").arg(k + 1)), bound(QStringLiteral("AYY%1").arg(k + 1)),
                              unbound(QString::fromLatin1(kDoses[k])), unbound(QString::fromLatin1(kDilutions[k]))};
    for (int c = 0; c < 4; ++c) {
      const QString head = QString::fromUtf8(admHead[c]);
      row[c]->setProperty("caption", frame::placedCaption(
                                         c == 0 ? head : QString::fromUtf8(admHead[0]) + QLatin1Char(' ') + head, k + 1));
      grid->addWidget(row[c], line + 1 + k, 5 + c);
    }
  }
  // Row 22, under the three binders that end at row 20. The admixture rows run alongside from
  // column 5, so the two do not collide.
  const int season = line + 5;
  grid->addWidget(new QLabel(QStringLiteral("구 분"), this), season, 0);
  grid->addWidget(new QLabel(QStringLiteral("적용기간"), this), season, 1);
  grid->addWidget(new QLabel(QStringLiteral("W"), this), season, 2);
  const char* const seasons[] = {"표준기", "하절기", "동절기"};
  for (int i = 0; i < 3; ++i) grid->addWidget(new QLabel(QString::fromUtf8(seasons[i]), this), season + 1 + i, 0);
  // Periods of the three seasons, then the summer and winter unit water.
  const int at[][2] = {{1, 1}, {2, 1}, {3, 1}, {2, 2}, {3, 2}};
  // GDT4 lands at season + 2, column 2, which is the summer water; the standard season has no
  // water box.
  for (int i = 0; i < 5; ++i) grid->addWidget(bound(QStringLiteral("GDT%1").arg(i + 1)), season + at[i][0], at[i][1]);
}

QString YpmdaForm::shownSeries() const { return PMDA_CBO_->currentText(); }

// An unknown field gives null, as does a box already deleted, because the hashes hold QPointers.
frame::InputBox* YpmdaForm::box(const QString& f) const {
  if (frame::InputBox* b = bch_.value(f)) return b;
  return mdat_.value(f).data();
}

void YpmdaForm::showMdat(const QString& s) {
  xb::WorkArea* md = area(rt_, kMdatArea);
  const int r = md ? findRow(*md, s) : 0;
  for (auto it = mdat_.begin(); it != mdat_.end(); ++it) {
    // Rows and field positions count from 1 with 0 for not found, while valueAt takes a field
    // index from 0, hence pos - 1. A missing row or field shows 0.
    const int pos = md ? md->fieldPos(it.key()) : 0;
    const double v = r && pos ? md->valueAt(r, pos - 1).toDouble() : 0.0;
    // Keys typed since the box took the focus stay until it is left.
    if (!it.value()->pendingEdit()) {
      it.value()->setText(num::shortest(v));
      // Changes only together with the text. For a box with pending keys it keeps the value the
      // person saw before typing, which enterMdat needs for its comparison.
      shown_[it.key()] = v;
    }
    // Typing here is refused with a word until the series has its row.
  }
}

void YpmdaForm::fillMdatBoxes(const QString& s) {
  showMdat(s);
  xb::WorkArea* bch = area(rt_, kBchArea);
  const bool hasBch = bch && findRow(*bch, s);
  for (const auto& b : bch_) {
    b->refresh();
    // Without a BCH row there is nothing to bind to, so these boxes are locked until chooseSeries
    // has made the row.
    b->setReadOnly(!hasBch);
  }
}

void YpmdaForm::chooseSeries(int index) {
  if (index < 0) return;
  // Needed when called from code; after a pick in the list the index is already current.
  PMDA_CBO_->setCurrentIndex(index);
  const QString s = shownSeries();
  for (int n : {kMdatArea, kBchArea})
    if (xb::WorkArea* wa = area(rt_, n)) {
      // Buffering is set before ensureRow touches the table.
      wa->setBuffering(xb::Buffering::Table);
      ensureRow(*wa, s, {}, {}, {}, windowTitle());
    }
  fillMdatBoxes(s);
  recalc();
}

// Shares are percentages and are not normalised to 100. Sand at 60 of 2.60 and 40 of 2.55 gives
// 1.56 + 1.02 = 2.58, while shares of 50 and 40 at 2.60 and 2.55 give just 2.32. A share that is
// not a number, such as "x", adds nothing.
void YpmdaForm::recalc() {
  const QString s = shownSeries();
  xb::WorkArea* bch = area(rt_, kBchArea);
  const int br = bch ? findRow(*bch, s) : 0;
  Composite c[4];
  for (int block = 0; block < 4; ++block) {
    QList<MaterialTexts> materials;
    for (int m = 0; m < 4; ++m) {
      auto t = [&](int column) {
        const int pos = br ? bch->fieldPos(field(block, column, m)) : 0;
        return pos ? bch->valueAt(br, pos - 1).toString() : QString();
      };
      // The order is density, fineness modulus, share, which differs from the column order on the
      // screen.
      materials << MaterialTexts{t(2), t(1), t(3)};
    }
    c[block] = composite(materials);
    // Rounding is for display only: 70 of 2.63 with 30 of 2.61 shows 2.62, but 2.624 is stored.
    density_[block]->setText(num::str(c[block].density, 10, 2).trimmed());
    fm_[block]->setText(num::str(c[block].fm, 10, 2).trimmed());
  }
  // Only the composites: the binder and admixture boxes are entries of their
  // own. Each is written over the row as the file holds it, so only what
  // differs from it is this workstation's change.
  // The composites are computed from the rows as the file holds them: the form's step.
  std::optional<xb::StepWrites> step(std::in_place);
  if (xb::WorkArea* md = area(rt_, kMdatArea); md && goSeries(*md, s)) {
    md->setBuffering(xb::Buffering::Table);
    md->rebase();
    QList<QPair<QString, xb::Value>> values;
    for (int i = 0; i < 3; ++i) values.append({QString::fromLatin1(kCoarseDensities[i]), c[i + 1].density});
    values.append({QStringLiteral("SBIJ"), c[0].density});
    values.append({QStringLiteral("SFM"), c[0].fm});
    md->replaceFields(values);
    commitTable(rt_, kMdatArea, s, windowTitle());
  }
  // The coarse fineness moduli belong to the BCH row, unlike the sand's, which went to MDAT above.
  if (br && goSeries(*bch, s)) {
    bch->setBuffering(xb::Buffering::Table);
    bch->rebase();
    QList<QPair<QString, xb::Value>> values;
    for (int i = 0; i < 3; ++i) values.append({QString::fromLatin1(kCoarseFms[i]), c[i + 1].fm});
    bch->replaceFields(values);
    commitTable(rt_, kBchArea, s, windowTitle());
  }
  // Ends the step here instead of at the end of the function, so that the refreshes below run
  // outside it.
  step.reset();
  showMdat(s);
  // An entry may have carried another workstation's values of the row's
  // other fields: the bound boxes show the row as it is now.
  for (frame::InputBox* b : std::as_const(bch_))
    if (b) b->refresh();
}

void YpmdaForm::enterMdat(const QString& field) {
  frame::InputBox* box = mdat_.value(field);
  xb::WorkArea* md = area(rt_, kMdatArea);
  if (!box || !md) return;
  // The last shown value goes in as the base and the result becomes the next base. If the box
  // showed 0, another workstation has since stored 3.15 and 3.10 is typed, the person is asked:
  // yes keeps 3.10, no keeps 3.15.
  shown_[field] = enterSeriesValue(*box, *md, shownSeries(), field, shown_.value(field),
                                   QStringLiteral("배합 번호를 목록에서 고르면 만들어집니다."));
}

void YpmdaForm::finish() {
  if (closed_) return;
  // Set before the commits, so a second call returns at once, whether from the destructor after a
  // close or while a commit is still running.
  closed_ = true;
  commitTable(rt_, kMdatArea, shownSeries(), windowTitle());
  commitTable(rt_, kBchArea, shownSeries(), windowTitle());
}

void YpmdaForm::closeEvent(QCloseEvent* e) {
  // Commits while the form is still open, before the base class handles the close.
  finish();
  QDialog::closeEvent(e);
}

}  // namespace standard
