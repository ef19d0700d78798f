#include "mix/pmda_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "frame/globals.h"
#include "mix/mixdata_rows.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "shell/placement.h"
#include "shell/runtime.h"

namespace mix {

namespace {

const char* const kBandMasks[] = {"99", "99.9", "99.9", "99.9", "9.99", "99.9", "999.9", "999", "99.9"};
const char* const kPanelMasks[] = {"99.9", "9.9", "9.9", "9.9", "9.9", "9.9", "9.9", "9.9", "99.9", "9.9", "99.9", "9.9", "99.9"};
const char* const kHeadings[] = {"골재종류\n(mm)", "강   도\n이상", "\n미만", "W/C 비\n( % )", "조립율\n(FM)",
                                 "잔골재율\n( % )", "단위수량\n(kg/m3)", "슬럼프\n(mm)", "공기량\n(%)"};

void put(vars::Registry& g, const QString& name, const QVariant& v) {
  if (g.exists(name))
    g.set(name, v);
  else
    g.declare(name, v);
}

QString shown(double v, const char* mask) {
  const QString m = QString::fromLatin1(mask);
  const int dot = m.indexOf(u'.');
  return num::str(v, m.size(), dot < 0 ? 0 : m.size() - dot - 1).trimmed();
}

}  // namespace

PmdaForm::PmdaForm(shell::Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  setObjectName(QStringLiteral("pmda"));
  setWindowTitle(QStringLiteral("단위수량S/A입력"));
  setModal(false);
  frame::text_backcol(this);
  auto* tabs = new QTabWidget(this);
  // The window takes the screens' 1065 x 800 and stands in the main window;
  // what of the band table and the panel does not fit scrolls inside it.
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  auto* page = new QWidget;
  scroll->setWidget(page);
  tabs->addTab(scroll, QStringLiteral("데이타입력"));
  resize(1065, 800);
  auto* help = new QLabel;
  help->setPixmap(QPixmap(QStringLiteral(":/bmpico/배합설계자료입력1_메뉴얼.jpg")));
  tabs->addTab(help, QStringLiteral("사용법 도움말"));
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(tabs);
  auto* column = new QVBoxLayout(page);
  auto* band = new QGridLayout;
  auto* grid = new QGridLayout;
  column->addLayout(band);
  column->addSpacing(12);
  column->addLayout(grid);
  column->addStretch(1);
  PMDA_CBO = new QComboBox(page);
  PMDA_CBO->setObjectName(QStringLiteral("PMDA_CBO"));
  PMDA_CBO->setEditable(true);
  PMDA_CBO->lineEdit()->setMaxLength(3);
  for (int i = 1; i <= 20; ++i) PMDA_CBO->addItem(QString::number(i));
  band->addWidget(PMDA_CBO, 0, 0);
  band->addWidget(new QLabel(QStringLiteral("번 배합설계 기본 데이타 입력"), page), 0, 1, 1, 8);
  // Each line reads as a sentence: a box, then the words that follow it.
  const char* const after[] = {"mm 골재로", "", "W/C비를", "조립율을", "S/A를", "단위수량이", "이면", "", "이 된다"};
  for (int i = 0; i < 9; ++i) band->addWidget(new QLabel(QString::fromUtf8(kHeadings[i]), page), 1, 2 * i);
  auto make = [&](const QString& name, const char* mask) {
    auto* b = new frame::InputBox(page);
    b->setObjectName(name);
    b->setMask(QString::fromLatin1(mask));
    boxes_.insert(name, b);
    return b;
  };
  for (int k = 1; k <= 4; ++k)
    for (int i = 0; i < 9; ++i) {
      frame::InputBox* b = make(bandBoxes()[i] + QString::number(k), kBandMasks[i]);
      b->setShowsField(bandFields()[i]);
      b->setMinimumWidth(52);
      // Four lines under one row of headings: a box goes by its column's
      // heading and its line, never by the words of the box before it.
      b->setProperty("caption", frame::placedCaption(QString::fromUtf8(kHeadings[i]).simplified(), k));
      band->addWidget(b, 1 + k, 2 * i);
      if (*after[i]) band->addWidget(new QLabel(QString::fromUtf8(after[i]), page), 1 + k, 2 * i + 1);
      connect(b, &frame::InputBox::clicked, this, [this, k] { lineClicked(k); });
      connect(b, &frame::InputBox::left, this, [this, k] { lineLeft(k); });
    }
  // The correction panel.
  grid->addWidget(new QLabel(QStringLiteral("항 목"), page), 6, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("잔골재율보정(S/A)"), page), 6, 3, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("단위수량보정(물)"), page), 6, 6, 1, 3);
  struct PanelRow {
    const char* item;
    int sa, water;  // index into panelBoxes, -1: "보정하지 않음"
  };
  const PanelRow rows[] = {{"잔골재조립이 0.1만큼 클(작을)때 마다", 4, -1}, {"슬럼프값이 1cm 만큼 클(작을)때 마다", 0, 1},
                           {"공기량이 1% 만큼 클(작을)때 마다", 2, 3},     {"물시멘트비가 5% 만큼 클(작을)때 마다", 5, -1},
                           {"S/a비가 1% 만큼 클(작을)때 마다", -1, 6},      {"부순 골재 사용시", 7, 8},
                           {"부순 잔골재 사용시", 9, 10},                    {"작업성(Workability) 보정", 11, 12}};
  int y = 7;
  for (const PanelRow& r : rows) {
    grid->addWidget(new QLabel(QString::fromUtf8(r.item), page), y, 0, 1, 3);
    for (int side = 0; side < 2; ++side) {
      const int i = side == 0 ? r.sa : r.water;
      const int col = 3 + 3 * side;
      if (i < 0) {
        grid->addWidget(new QLabel(QStringLiteral("보정하지 않음"), page), y, col, 1, 3);
        continue;
      }
      frame::InputBox* b = make(panelBoxes()[i], kPanelMasks[i]);
      b->setShowsField(panelFields()[i]);
      b->setMaximumWidth(90);
      connect(b, &frame::InputBox::left, this, [this] { panelLeft(); });
      grid->addWidget(b, y, col);
      const bool kg = i == 6 || i == 8 || i == 10 || i == 12;
      grid->addWidget(new QLabel(kg ? QStringLiteral("kg") : QStringLiteral("%"), page), y, col + 1);
      const bool fixed = i >= 7;
      const bool smaller = i == 2 || i == 3;
      grid->addWidget(new QLabel(fixed     ? QStringLiteral("만큼 크게 한다")
                                 : smaller ? QStringLiteral("만큼 작게(크게) 한다")
                                           : QStringLiteral("만큼 크게(작게) 한다"),
                                 page),
                      y, col + 2);
    }
    ++y;
  }
  // The note's second line stands on its own, as on the sheet.
  grid->addWidget(new QLabel(QStringLiteral("부순모래의 미립분이 특히 많을 경우에는 S/a를 1- 2%만큼 작게 한다. 여기서 미립분이란 "
                                            "0.15mm 체를 통과 하는것을"),
                             page),
                  y, 0, 1, 9);
  grid->addWidget(new QLabel(QStringLiteral("말한다."), page), y + 1, 0, 1, 9);
  connect(PMDA_CBO, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { pickSeries(i); });
  connect(PMDA_CBO->lineEdit(), &QLineEdit::editingFinished, this, [this] { typedSeries(); });

  // Opening: the current series, its bounds in MPa, its rows, the panel ending on row 4.
  vars::Registry& g = rt_.g();
  const QString msx = g.exists("msx") ? g.text("msx") : QString();
  const QString s = msx.trimmed().isEmpty() ? QStringLiteral("1") : msx;
  PMDA_CBO->setEditText(s.trimmed());
  series_ = s;
  put(g, QStringLiteral("MMSX"), series_);
  convertBounds(rt_, series_);
  showRows();
  for (int k = 1; k <= 4; ++k) showPanel(k);
  REC_POS = 4;
}

PmdaForm* PmdaForm::openOver(shell::Runtime& rt, QMainWindow* main) {
  auto* f = new PmdaForm(rt, main);
  f->setAttribute(Qt::WA_DeleteOnClose);
  // In the main window's area below its menu, centred across it, whatever the
  // desktop: the window's frame is taken to be the main window's.
  if (const QRect area = shell::areaBelowMenu(main); main && !area.isEmpty()) {
    const QRect inner = main->geometry(), outer = main->frameGeometry();
    const QSize frame(inner.left() - outer.left() + outer.right() - inner.right(),
                      inner.top() - outer.top() + outer.bottom() - inner.bottom());
    f->resize(f->size().boundedTo(area.size() - frame));
    shell::placeInMainArea(f, {std::max(0, (area.width() - f->width() - frame.width()) / 2), 0});
  }
  f->show();
  return f;
}

frame::InputBox* PmdaForm::box(const QString& name) const { return boxes_.value(name).data(); }

void PmdaForm::setSeries(const QString& s) {
  series_ = s;
  put(rt_.g(), QStringLiteral("MMSX"), s);
  showRows();
  showPanel(1);
  REC_POS = 1;
}

void PmdaForm::pickSeries(int index) {
  const QString s = PMDA_CBO->itemText(index);
  PMDA_CBO->setEditText(s);
  setSeries(s.rightJustified(2, u' '));
}

void PmdaForm::typedSeries() {
  const QString typed = PMDA_CBO->currentText();
  if (num::val(typed) == num::val(series_) && !typed.trimmed().isEmpty()) return;
  setSeries(typed);
}

void PmdaForm::showRows() {
  std::array<BandLine, 4> lines{};
  if (disp_value(rt_, series_, lines) == Locked::Refused) return;
  shownLines_ = lines;
  for (int k = 1; k <= 4; ++k) showLine(k);
}

void PmdaForm::showLine(int k) {
  for (int i = 0; i < 9; ++i) {
    frame::InputBox* b = box(bandBoxes()[i], k);
    // A box being typed into keeps what was typed until it is left.
    if (b->pendingEdit()) continue;
    b->setText(shown(shownLines_[k - 1][i], kBandMasks[i]));
  }
}

void PmdaForm::showPanel(int k) {
  shownPanel_ = readCorrections(rt_, series_, k);
  showPanelValues();
}

void PmdaForm::showPanelValues() {
  for (int i = 0; i < 13; ++i) {
    frame::InputBox* b = box(panelBoxes()[i]);
    if (b->pendingEdit()) continue;
    b->setText(shown(shownPanel_[i], kPanelMasks[i]));
  }
}

void PmdaForm::lineClicked(int k) {
  REC_POS = k;
  showPanel(k);
}

void PmdaForm::lineLeft(int k) {
  BandLine line{};
  for (int i = 0; i < 9; ++i) line[i] = box(bandBoxes()[i], k)->number();
  // Only what the user changed is written; the line then shows the row.
  if (save_value(rt_, series_, k, line, shownLines_[k - 1], [this, k](int i) { return box(bandBoxes()[i], k); }) ==
      Locked::Done) {
    showLine(k);
    // The panel shows the same row: another workstation's corrections
    // written since show with it.
    if (REC_POS == k) showPanel(k);
  }
}

void PmdaForm::panelLeft() {
  Corrections c{};
  for (int i = 0; i < 13; ++i) c[i] = box(panelBoxes()[i])->number();
  saveCorrections(rt_, series_, REC_POS, c, shownPanel_, [this](int i) { return box(panelBoxes()[i]); });
  showPanelValues();
  // The panel's row is also a line of the band table: it shows the row as
  // the file holds it, another workstation's band values included.
  if (REC_POS >= 1 && REC_POS <= 4) {
    shownLines_[REC_POS - 1] = readLine(rt_, series_, REC_POS);
    showLine(REC_POS);
  }
}

void PmdaForm::closeEvent(QCloseEvent* e) {
  if (!closed_) {
    closed_ = true;
    lineLeft(REC_POS);
  }
  QDialog::closeEvent(e);
}

}  // namespace mix
