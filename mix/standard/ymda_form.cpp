/*
 * Shows and stores the design base data of one series at a time. Boxes bound to MDAT look up the
 * shown series' row through a shared lambda at each access, while the optimal S/A and water boxes
 * have no binding and go through showOptimal() and saw(). load() fills the form and, when a series
 * is chosen, also creates its missing rows; opening adds only the size rows. The work areas are
 * shared with other screens, so no method relies on where an earlier one left them. finish()
 * commits the four tables once, on closing or on destruction.
 */
#include "mix/standard/ymda_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <variant>

#include "frame/boxes.h"
#include "frame/scrollpage.h"
#include "frame/globals.h"
#include "mix/shown_entry.h"
#include "mix/standard/series_tables.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace standard {

namespace {

// One caption and box of a column. The caption is UTF-8, the field is both the MDAT field and the
// box's name, and an empty mask means that none is set.
struct Captioned {
  const char* caption;
  const char* field;
  const char* mask;
};

// The order here is the order down the form, one grid line per entry.
const Captioned kDensities[] = {
    {"20mm골재밀도", "GBIJ20", "9.99"}, {"25mm골재밀도", "GBIJ25", "9.99"}, {"40mm골재밀도", "GBIJ40", "9.99"},
    {"모래합성밀도", "SBIJ", "9.99"},   {"모래합성조립율", "SFM", "9.99"},   {"C1 밀 도", "CBIJ", "9.99"},
    {"C2 밀 도", "HSY", "9.99"},        {"B1 밀 도", "CBIJ3", "9.99"},      {"W2 사용량%", "W2PRO", ""},
    {"시멘트 강도", "KGD1", ""},        {"타설후 4주 예정평균기온", "TOD", ""}, {"평균온도보정", "AOD", ""},
    {"혼화재 사용에 따른 보정 (%)", "KSY", ""}, {"설계콘크리트내의 체적", "VV", ""},
    {"설계콘크리트내의 설계체적", "VV1", ""}};

// build() puts the first four in the S/A column and the other three in the unit water column, so
// an entry added or moved here needs the split there changed too. Two captions occur twice; only
// the field tells those boxes apart.
const Captioned kCorrections[] = {
    {"모래 조립율 0.1증감", "MFM", ""}, {"슬럼프 1cm 증감", "SSJ", ""}, {"공기량 1% 증감", "AIR1", ""},
    {"WC 5% 증감", "MUL", ""},          {"슬럼프 1cm 증감", "SS", ""},  {"공기량 1% 증감", "AIR", ""},
    {"SA 1% 증감", "JAN", ""}};

// As wide as the widest value its field holds: `chars` digits, or half as
// many Korean syllables for a text field.
void fitToField(QLineEdit* b, int chars, bool korean) {
  const QFontMetrics fm = b->fontMetrics();
  int text = fm.horizontalAdvance(QString(chars, QLatin1Char('9')));
  // A syllable takes two of the field's characters, so S_MAN with 20 must fit 20 digits or 10
  // syllables, whichever is wider in the box's font.
  if (korean) text = std::max(text, fm.horizontalAdvance(QString(chars / 2, QChar(0xAC00))));
  // The frame and the line edit's own margins on both sides.
  b->setFixedWidth(text + 16);
}

}  // namespace

YmdaForm::YmdaForm(shell::Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  setObjectName(QStringLiteral("MDA"));
  setWindowTitle(QStringLiteral("배합설계자료 입력"));
  setModal(false);
  frame::text_backcol(this);
  // The boxes and the series list must exist before a series can be selected and loaded below.
  build();
  vars::Registry& g = rt_.g();
  const QString msx = g.exists(QStringLiteral("msx")) ? g.text(QStringLiteral("msx")).trimmed() : QString();
  // The list holds plain numbers and findText compares text, so a padded value such as " 3" is
  // first turned into "3". A missing or blank msx means series 1, and a number outside the list
  // falls back to the first entry.
  const int at = mda_Cbo_->findText(msx.isEmpty() ? QStringLiteral("1") : QString::number(seriesNumber(msx)));
  mda_Cbo_->setCurrentIndex(at < 0 ? 0 : at);
  // Setting the index does not emit activated, so the first load is made here, without commit:
  // merely opening the form gives a series no BCH or MDAT row.
  load(shownSeries(), false);
}

// Covers a form that is deleted without a close event. The child widgets still exist at this
// point, so finish() can read the shown series.
YmdaForm::~YmdaForm() { finish(); }

void YmdaForm::build() {
  // Its boxes need more than 1065 x 800: they scroll inside a window of that size.
  auto* grid = new QGridLayout(frame::scrolledPage(this));
  resize(1065, 800);
  mda_Cbo_ = new QComboBox(this);
  mda_Cbo_->setObjectName(QStringLiteral("mda_Cbo"));
  for (int i = 1; i <= 20; ++i) mda_Cbo_->addItem(QString::number(i));
  grid->addWidget(mda_Cbo_, 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("번 배합 설계 기준데이타 입력"), this), 0, 1, 1, 4);
  // activated comes only from the user's choice, so the setCurrentIndex inside chooseSeries() does
  // not call it again.
  connect(mda_Cbo_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { chooseSeries(i); });

  // Called by the boxes long after build() has returned, so it captures only the form. It moves
  // MDAT to the shown series' row each time, because another screen may have moved the area; null
  // means that there is no row to read or write.
  auto mdatArea = [this]() -> xb::WorkArea* {
    xb::WorkArea* wa = area(rt_, kMdatArea);
    return wa && goSeries(*wa, shownSeries()) ? wa : nullptr;
  };
  // Registers the box under its name, which must be unique: a second insert under one name would
  // replace the first in boxes_.
  auto makeBox = [this](const QString& name, const char* mask) {
    auto* b = new frame::InputBox(this);
    b->setObjectName(name);
    if (*mask) b->setMask(QString::fromLatin1(mask));
    connect(b, &frame::InputBox::entered, b, [b] { b->selectAll(); });
    boxes_.insert(name, b);
    return b;
  };
  // A box tied to an MDAT field. A separate name is needed only where a second box shows the same
  // field, as KGD1_2 does for KGD1.
  auto bound = [&](const QString& field, const char* mask = "", const QString& name = {}) {
    frame::InputBox* b = makeBox(name.isEmpty() ? field : name, mask);
    b->setBinding({mdatArea, field});
    mdatBoxes_ << b;
    return b;
  };

  int line = 1;
  grid->addWidget(new QLabel(QStringLiteral("설계년월일"), this), line, 0);
  sdate_ = new frame::DateBox(this);
  sdate_->setObjectName(QStringLiteral("SDATE"));
  sdate_->setBinding({mdatArea, QStringLiteral("SDATE")});
  grid->addWidget(sdate_, line, 1);
  grid->addWidget(new QLabel(QStringLiteral("배합설계자"), this), line, 2);
  frame::InputBox* designer = bound(QStringLiteral("S_MAN"));
  fitToField(designer, 20, true);
  grid->addWidget(designer, line++, 3);

  for (const Captioned& c : kDensities) {
    grid->addWidget(new QLabel(QString::fromUtf8(c.caption), this), line, 0);
    grid->addWidget(bound(QString::fromLatin1(c.field), c.mask), line++, 1);
  }
  // The first three sands of the material data, shown only.
  for (int i = 1; i <= 3; ++i) {
    // arg() replaces only %1, so the percent sign at the end of the first caption stays.
    const char* parts[][3] = {{"S%1 사용량%", "SY", "999"}, {"S%1 밀도", "SB", "9.99"}, {"S%1 조립율", "SM", "9.99"}};
    for (int k = 0; k < 3; ++k) {
      grid->addWidget(new QLabel(QString::fromUtf8(parts[k][0]).arg(i), this), i, 4 + 2 * k);
      // Made without a binding: load() writes the text from the BCH row, and nothing here writes
      // it back.
      frame::InputBox* b = makeBox(QString::fromLatin1(parts[k][1]) + QString::number(i), parts[k][2]);
      b->setReadOnly(true);
      grid->addWidget(b, i, 5 + 2 * k);
    }
  }
  // The formulas read as written: each box stands in its gap between the words.
  auto formula = [&](const QList<std::variant<const char*, frame::InputBox*>>& parts) {
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    for (const auto& p : parts) {
      if (auto* b = std::get_if<frame::InputBox*>(&p)) {
        fitToField(*b, 8, false);
        row->addWidget(*b);
      } else {
        row->addWidget(new QLabel(QString::fromUtf8(std::get<const char*>(p)), this));
      }
    }
    // Takes up the spare width, so the parts stay together at the left.
    row->addStretch();
    return row;
  };
  grid->addLayout(formula({"δ28 = -", bound(QStringLiteral("T_GE1")), "+", bound(QStringLiteral("T_GE2")), "C/W"}), line++,
                  0, 1, 4);
  grid->addLayout(formula({"표준물시멘트공식=100 X", bound(QStringLiteral("KSU1")), "/ (F/",
                           bound(QStringLiteral("KGD1"), "", QStringLiteral("KGD1_2")), "+",
                           bound(QStringLiteral("KSU2")), ")"}),
                  line++, 0, 1, 4);
  grid->addWidget(new QLabel(QStringLiteral("설계슬럼프"), this), line, 0);
  grid->addLayout(formula({bound(QStringLiteral("SM1")), "~", bound(QStringLiteral("SM2"))}), line++, 1, 1, 3);

  grid->addWidget(new QLabel(QStringLiteral("< 잔골재율 및 단위수량 값 >"), this), line++, 4, 1, 6);
  const char* const heads[] = {"최대치수\n(mm)", "단위굵은\n골재용적\n(%)", "공기량\n(%)",
                               "양질의 AE제를 사용\n잔골재율\nSA(%)", "양질의 AE제를 사용\n단위수량\nW(㎏/㎥)",
                               "양질의 AE감수제를 사용\n잔골재율\nSA(%)", "양질의 AE감수제를 사용\n단위수량\nW(㎏/㎥)"};
  for (int c = 0; c < 7; ++c) grid->addWidget(new QLabel(QString::fromUtf8(heads[c]), this), line, 4 + c);
  ++line;
  for (int i = 0; i < kSizeCount; ++i, ++line) {
    const QString z = sizeText(i);
    grid->addWidget(new QLabel(z, this), line, 4);
    grid->addWidget(bound("YG" + z), line, 5);
    grid->addWidget(bound("AV" + z), line, 6);
    grid->addWidget(bound("S_" + z), line, 7);
    grid->addWidget(bound("W_" + z), line, 8);
    for (const char* opt : {"CHS", "UWAT"}) {
      // Left unbound on purpose: a value goes to GSA or GW only through saw(), which compares it
      // with what the box last showed.
      frame::InputBox* b = makeBox(QString::fromLatin1(opt) + z, "");
      connect(b, &frame::InputBox::left, this, [this] { saw(); });
      grid->addWidget(b, line, QByteArray(opt) == "CHS" ? 9 : 10);
    }
  }
  grid->addWidget(new QLabel(QStringLiteral("골재구분"), this), line, 4);
  grid->addWidget(new QLabel(QStringLiteral("굵은골재"), this), line, 5);
  const char* const kinds[][2] = {{"부순자갈\nSA", "JS"}, {"부순자갈\nW", "JW"}, {"부순모래\nSA", "SS"}, {"부순모래\nW", "SW"}};
  for (int c = 0; c < 4; ++c) grid->addWidget(new QLabel(QString::fromUtf8(kinds[c][0]), this), line, 6 + c);
  ++line;
  for (int i = 0; i < kSizeCount; ++i, ++line) {
    grid->addWidget(new QLabel(sizeText(i) + QStringLiteral("mm"), this), line, 5);
    for (int c = 0; c < 4; ++c) grid->addWidget(bound(QString::fromLatin1(kinds[c][1]) + sizeText(i)), line, 6 + c);
  }
  grid->addWidget(new QLabel(QStringLiteral("< SA 및 단위수량 보정 >"), this), line++, 4, 1, 4);
  grid->addWidget(new QLabel(QStringLiteral("잔골재율"), this), line, 4);
  grid->addWidget(new QLabel(QStringLiteral("단 위 수 량"), this), line, 7);
  for (int k = 0; k < 7; ++k) {
    // Entries 0 to 3 go under the S/A heading in column 4, entries 4 to 6 under the water heading
    // in column 7, starting again at the same line.
    const int col = k < 4 ? 4 : 7, row = line + 1 + (k < 4 ? k : k - 4);
    grid->addWidget(new QLabel(QString::fromUtf8(kCorrections[k].caption), this), row, col);
    grid->addWidget(bound(QString::fromLatin1(kCorrections[k].field)), row, col + 1);
  }
}

QString YmdaForm::shownSeries() const { return mda_Cbo_->currentText(); }
// Null for a name that was not registered.
frame::InputBox* YmdaForm::box(const QString& name) const { return boxes_.value(name).data(); }

// Locks the MDAT boxes while the series has no row, and refreshes them so that they show the row
// found now. The date box is of another type and so is handled beside the list.
void YmdaForm::setMdatReadOnly() {
  xb::WorkArea* md = area(rt_, kMdatArea);
  // Typing would be stored nowhere until the series has its row.
  const bool none = !md || !findRow(*md, shownSeries());
  for (const auto& b : mdatBoxes_) {
    b->setReadOnly(none);
    b->refresh();
  }
  sdate_->setReadOnly(none);
  sdate_->refresh();
}

void YmdaForm::load(const QString& s, bool commit) {
  // Set before the rows are added or edited below, so that changes to several rows are held until
  // commitTable().
  for (int n : {kGsaArea, kGwArea, kBchArea, kMdatArea})
    if (xb::WorkArea* wa = area(rt_, n)) wa->setBuffering(xb::Buffering::Table);
  xb::WorkArea* gsa = area(rt_, kGsaArea);
  xb::WorkArea* gw = area(rt_, kGwArea);
  xb::WorkArea* bch = area(rt_, kBchArea);
  xb::WorkArea* md = area(rt_, kMdatArea);
  if (!gsa || !gw || !bch || !md) return;
  // Comes before the lookups, so that a series used for the first time already finds its three
  // size rows.
  ensureSizeRows(rt_, s);
  for (int i = 0; i < kSizeCount; ++i) {
    const QString z = sizeText(i);
    int r = findRow(*gsa, s, QStringLiteral("SIZE"), z);
    // findRow() gives a record number, with 0 for none. fieldPos() counts from 1 and valueAt()
    // from 0, hence the - 1.
    showOptimal("CHS" + z, r ? gsa->valueAt(r, gsa->fieldPos("CHS") - 1).toDouble() : 0);
    // The last size is 40 mm; its strength and slump are kept for saw() to write on every size.
    if (i == kSizeCount - 1 && r) {
      refStrength_ = gsa->valueAt(r, gsa->fieldPos("HKGD") - 1).toDouble();
      refSlump_ = gsa->valueAt(r, gsa->fieldPos("SL") - 1).toDouble();
    }
    r = findRow(*gw, s, QStringLiteral("GSIZE"), z);
    showOptimal("UWAT" + z, r ? gw->valueAt(r, gw->fieldPos("UWAT") - 1).toDouble() : 0);
  }
  if (commit) {
    commitTable(rt_, kGsaArea, s, windowTitle());
    commitTable(rt_, kGwArea, s, windowTitle());
    ensureRow(*bch, s, {}, {}, {}, windowTitle());
    commitTable(rt_, kBchArea, s, windowTitle());
  }
  // Looked up after the block above, which may just have added the row. Without a row the sand
  // boxes are blank.
  const int br = findRow(*bch, s);
  for (const char* f : {"SY", "SB", "SM"})
    for (int i = 1; i <= 3; ++i) {
      const QString name = QString::fromLatin1(f) + QString::number(i);
      box(name)->setText(br ? bch->valueAt(br, bch->fieldPos(name) - 1).toString().trimmed() : QString());
    }
  if (commit) {
    ensureRow(*md, s, {}, {}, {}, windowTitle());
    commitTable(rt_, kMdatArea, s, windowTitle());
  }
  // Must follow the adding of the MDAT row: on the first choice of a series this is what unlocks
  // its boxes.
  setMdatReadOnly();
}

void YmdaForm::chooseSeries(int index) {
  // findText gives -1 for a series that is not in the list; such a call changes nothing.
  if (index < 0) return;
  mda_Cbo_->setCurrentIndex(index);
  load(shownSeries(), true);
  sdate_->setFocus();
}

void YmdaForm::showOptimal(const QString& name, double v) {
  // Remembered even when the box keeps its typed text, so saw() compares that text with the latest
  // value read.
  shownOptimal_[name] = v;
  frame::InputBox* b = box(name);
  // A box being typed into keeps what was typed until it is left.
  if (!b->pendingEdit()) b->setText(num::shortest(v));
}

// Runs when any of the six optimal boxes is left and goes through all six. For each size it first
// writes the 40 mm strength and slump, then the box's value if the user changed it, and last shows
// what the row now holds.
void YmdaForm::saw() {
  const QString s = shownSeries();
  xb::WorkArea* gsa = area(rt_, kGsaArea);
  xb::WorkArea* gw = area(rt_, kGwArea);
  if (!gsa || !gw) return;
  // GSA and GW hold the same kind of row under different field names; this lets one loop serve
  // both.
  struct Table {
    xb::WorkArea* wa;
    int area;
    const char *size, *strength, *slump, *value;
  };
  for (const Table& t : {Table{gsa, kGsaArea, "SIZE", "HKGD", "SL", "CHS"}, Table{gw, kGwArea, "GSIZE", "KGD", "SLS", "UWAT"}}) {
    const QString value = QString::fromLatin1(t.value);
    for (int i = 0; i < kSizeCount; ++i) {
      const QString z = sizeText(i);
      if (!goSeries(*t.wa, s, QString::fromLatin1(t.size), z)) continue;
      // The reference strength and slump of every size are the 40 mm row's.
      {
        // Copied from the 40 mm row, not typed here: the form's step.
        xb::StepWrites step;
        t.wa->replaceFields({{QString::fromLatin1(t.strength), refStrength_}, {QString::fromLatin1(t.slump), refSlump_}});
        commitTable(rt_, t.area, s, windowTitle());
      }
      // Only a box the user changed is written over what it showed.
      const QString name = value + z;
      // Gets both the typed and the last shown value. A box that showed 0 and still says 0 is left
      // out, even if the file holds 41.5 by now.
      mix::enterShown(rt_, t.area, *t.wa, value, num::val(box(name)->text()), shownOptimal_.value(name), box(name));
      t.wa->rebase();
      // Reads the field back, so a box whose entry was refused shows the stored value again, and
      // the next call compares against that.
      showOptimal(name, t.wa->get(value).toDouble());
    }
  }
  if (xb::WorkArea* bch = area(rt_, kBchArea)) goSeries(*bch, s);
}

void YmdaForm::finish() {
  if (closed_) return;
  // Set before the commits, so a second call, from the destructor or while a commit is still
  // running, returns at once.
  closed_ = true;
  const QString s = shownSeries();
  for (int n : {kMdatArea, kBchArea, kGsaArea, kGwArea}) commitTable(rt_, n, s, windowTitle());
}

void YmdaForm::closeEvent(QCloseEvent* e) {
  finish();
  QDialog::closeEvent(e);
}

}  // namespace standard
