// The phone book's settings page: the dial settings, the lines, the
// background and the sounds.
#include <QButtonGroup>
#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <memory>

#include "frame/boxes.h"
#include "phonebook/forms.h"
#include "phonebook/phonebook_internal.h"
#include "phonebook/sound.h"
#include "platform/ui/messages.h"

namespace phonebook {

namespace {

// The colour number of the settings row: red + 256 green + 65536 blue.
QColor colourOf(const QString& digits) {
  // Text that is no number, an empty field included, converts to 0 and gives black. For 33023 the
  // low byte is 255 (red), the next 128 (green) and the third 0 (blue).
  const qint64 n = digits.trimmed().toLongLong();
  return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}
// The inverse of colourOf, so a stored colour reads back unchanged; transparency is not kept.
QString digitsOf(const QColor& c) { return QString::number(c.red() + 256 * c.green() + 65536 * c.blue()); }

void paintSwatch(QPushButton* b, const QColor& c) {
  b->setStyleSheet(QStringLiteral("background-color: %1;").arg(c.name()));
}

}  // namespace

// Builds the controls and adds closures to settingsShown_ that read the settings row again.
// showSettings runs them after an entry, so a new control that should follow the stored row needs
// a closure of its own here.
QWidget* PhonebookWindow::buildSettings() {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  xb::WorkArea& c = book_->conf();
  auto group = [&](const QString& label, const QString& name, const QStringList& choices, int row) {
    auto* bg = new QButtonGroup(page);
    bg->setObjectName(name);
    g->addWidget(new QLabel(label, page), row, 0);
    auto* h = new QHBoxLayout;
    for (int i = 0; i < choices.size(); ++i) {
      auto* rb = new QRadioButton(choices[i], page);
      // The ids count from 1 and are also the stored values: a PORTNO of 2 checks COM2. Reordering
      // the choices would change the meaning of rows already saved.
      bg->addButton(rb, i + 1);
      h->addWidget(rb);
    }
    g->addLayout(h, row, 1);
    return bg;
  };
  // Ties a radio group to a numeric field in both directions: the closure shows the stored value,
  // and a click writes the button's id.
  auto bindGroup = [this](QButtonGroup* bg, const char* field) {
    auto show = [bg](int v) {
      if (QAbstractButton* b = bg->button(v)) {
        b->setChecked(true);
      } else if (QAbstractButton* on = bg->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for a moment. This is how a value without a button, such as 0, leaves the group
        // empty.
        bg->setExclusive(false);
        on->setChecked(false);
        bg->setExclusive(true);
      }
    };
    // Shared by the closure and the click handler, which both outlive this call and must see the
    // same last shown value.
    auto shown = std::make_shared<int>(book_->conf().get(field).toInt());
    show(*shown);
    settingsShown_ << [this, field, shown, show] {
      *shown = book_->conf().eof() ? 0 : book_->conf().get(field).toInt();
      // setChecked raises no idClicked, so showing a value does not write it back to the record.
      show(*shown);
    };
    // A click is the user's entry: written at once over the choice the page
    // showed, so that another workstation's change of another field stays,
    // and a change of this one is asked about.
    connect(bg, &QButtonGroup::idClicked, this, [this, field, shown, show](int id) {
      xb::WorkArea& c = book_->conf();
      if (c.eof()) return;
      try {
        c.enter(c.fieldPos(QString::fromLatin1(field)), id, *shown);  // unbuffered: written or thrown
      } catch (const xb::Error&) {
        ui::message(QStringLiteral("다른 작업자가 이 자료를 저장하고 있어 지금은 저장하지 못했습니다."),
                    QStringLiteral("저장 확인"), ui::Icon::Warning);
      }
      // Runs after a failed write as well, which puts the buttons back on the stored choice and
      // renews the value the next click is compared with.
      showSettings();
    });
  };

  back_ = group(QStringLiteral("화면 배색 :"), QStringLiteral("BACKOPTGRP"),
                {QStringLiteral("배경색"), QStringLiteral("배경그림")}, 0);
  bindGroup(back_, "BACK");
  swatch_ = makeButton(QString(), QStringLiteral("shpbackcolor"), page, buttons_);
  paintSwatch(swatch_, colourOf(c.get("BACKCOLOR").toString()));
  picture_ = makeButton(QString(), QStringLiteral("imgback"), page, buttons_);
  picture_->setFixedSize(80, 60);
  // A missing or unreadable file gives a null pixmap, and the button then stays without a picture.
  if (const QPixmap px(c.get("BACKIMAGE").toString().trimmed()); !px.isNull())
    picture_->setIcon(QIcon(px)), picture_->setIconSize(picture_->size());
  picture_->setEnabled(false);
  auto* h = new QHBoxLayout;
  h->addWidget(swatch_);
  h->addWidget(picture_);
  g->addLayout(h, 1, 1);
  connect(back_, &QButtonGroup::idClicked, this, [this](int id) {
    swatch_->setEnabled(id == 1);
    picture_->setEnabled(id == 2);
  });
  connect(swatch_, &QPushButton::clicked, this, [this] {
    const QColor chosen = QColorDialog::getColor(colourOf(book_->conf().get("BACKCOLOR").toString()), this);
    // Cancelling the dialog returns an invalid colour; swatch and record then stay as they are.
    if (!chosen.isValid()) return;
    paintSwatch(swatch_, chosen);
    book_->conf().replace("BACKCOLOR", digitsOf(chosen));
  });
  connect(picture_, &QPushButton::clicked, this, [this] {
    const QString f = QFileDialog::getOpenFileName(this, QStringLiteral("열기"), QString(), QStringLiteral("BMP (*.bmp)"));
    if (f.isEmpty()) return;
    picture_->setIcon(QIcon(QPixmap(f)));
    picture_->setIconSize(picture_->size());
    // The record holds the path and not the picture, so the file has to stay where it was chosen.
    book_->conf().replace("BACKIMAGE", f);
  });

  auto* line = new QButtonGroup(page);
  line->setObjectName(QStringLiteral("LINEOPTGRP"));
  g->addWidget(new QLabel(QStringLiteral("외부 회선을 사용할 때 처음 누를 번호 :"), page), 2, 0);
  local_ = new QRadioButton(QStringLiteral("시내 통화"), page);
  longDistance_ = new QRadioButton(QStringLiteral("시외 통화"), page);
  line->addButton(local_, 1);
  line->addButton(longDistance_, 2);
  line1_ = new frame::InputBox(page);
  line1_->setObjectName(QStringLiteral("txtLine1"));
  line1_->setMaxLength(1);
  // The area is handed over as a function, so the box gets it from book_ at each call and holds no
  // reference of its own from here.
  line1_->setBinding({[this] { return &book_->conf(); }, QStringLiteral("LINE1")});
  line2_ = new frame::InputBox(page);
  line2_->setObjectName(QStringLiteral("txtLine2"));
  line2_->setMaxLength(1);
  line2_->setBinding({[this] { return &book_->conf(); }, QStringLiteral("LINE2")});
  line1_->refresh();
  line2_->refresh();
  for (frame::InputBox* b : {line1_, line2_}) {
    // An entry in either box reads the page's settings again, as a click in a bound group does.
    connect(b, &frame::InputBox::typedIn, this, [this] { showSettings(); });
    settingsShown_ << [b] { b->refresh(); };
  }
  // Not stored: every opening starts on local calls.
  local_->setChecked(true);
  // setChecked above raises no idClicked, so the handler below does not run for the starting
  // choice and the second box is disabled by hand.
  line2_->setEnabled(false);
  connect(line, &QButtonGroup::idClicked, this, [this](int id) {
    // Which box is enabled is more than looks: dialSettings takes the line digit from line1_ if it
    // is enabled, otherwise from line2_.
    line1_->setEnabled(id == 1);
    line2_->setEnabled(id == 2);
  });
  auto* lh = new QHBoxLayout;
  lh->addWidget(local_);
  lh->addWidget(line1_);
  lh->addWidget(longDistance_);
  lh->addWidget(line2_);
  g->addLayout(lh, 2, 1);

  tone_ = group(QStringLiteral("소리 조절 :"), QStringLiteral("TONEOPTGRP"),
                {QStringLiteral("크게"), QStringLiteral("중간"), QStringLiteral("작게"), QStringLiteral("MUTE")}, 3);
  bindGroup(tone_, "TONE");
  port_ = group(QStringLiteral("통신 포트 :"), QStringLiteral("PORTNOOPTGRP"),
                {"COM1", "COM2", "COM3", "COM4", "COM5"}, 4);
  bindGroup(port_, "PORTNO");

  g->addWidget(new QLabel(QStringLiteral("소리 설정 :"), page), 5, 0);
  struct Wav {
    const char* caption;
    const char* box;
    const char* field;
  } wavs[] = {{"기        본", "txtwav1", "DEFWAV"},
              {"프로그램시작", "txtwav2", "STARTWAV"},
              {"프로그램종료", "txtwav3", "ENDWAV"},
              {"페   이   지", "txtwav4", "PAGEWAV"}};
  // The four rows in one grid: their captions in a column of their own, so
  // that the boxes and the buttons stand one under the other.
  auto* sounds = new QGridLayout;
  g->addLayout(sounds, 5, 1, int(std::size(wavs)), 1);
  // Counts rows of the page's grid, where the sounds begin at 5; less 5 it is the row within the
  // sounds' own grid.
  int r = 5;
  for (const Wav& w : wavs) {
    auto* box = new QLineEdit(c.get(w.field).toString().trimmed(), page);
    box->setObjectName(QString::fromLatin1(w.box));
    box->setReadOnly(true);
    wavs_ << box;
    auto* open = makeButton(QStringLiteral("열기"), QStringLiteral("open_") + w.box, page, buttons_);
    auto* play = makeButton(QStringLiteral("듣기"), QStringLiteral("play_") + w.box, page, buttons_);
    // The field pointer is copied because w refers to the local array, which is gone when the
    // button is clicked; the string literal it points to remains.
    connect(open, &QPushButton::clicked, this, [this, box, field = w.field] {
      const QString f =
          QFileDialog::getOpenFileName(this, QStringLiteral("열기"), QString(), QStringLiteral("WAV (*.wav)"));
      if (f.isEmpty()) return;
      box->setText(f);
      book_->conf().replace(field, f);
    });
    // Reads the box at the moment of the click, so a file just chosen is the one played.
    connect(play, &QPushButton::clicked, this, [box] { playSound(box->text()); });
    settingsShown_ << [this, box, field = w.field] {
      // Without a settings row the box keeps its text, whereas the bound groups fall back to 0 and
      // show no choice.
      if (!book_->conf().eof()) box->setText(book_->conf().get(field).toString().trimmed());
    };
    const int at = r - 5;
    sounds->addWidget(new QLabel(QString::fromUtf8(w.caption), page), at, 0);
    sounds->addWidget(box, at, 1);
    sounds->addWidget(open, at, 2);
    sounds->addWidget(play, at, 3);
    ++r;
  }
  sounds->setColumnStretch(1, 1);
  settingsShown_ << [this] {
    if (!book_->conf().eof()) paintSwatch(swatch_, colourOf(book_->conf().get("BACKCOLOR").toString()));
  };
  // r is 9 here, the first row below the four sounds. It takes the spare height, so the settings
  // stay together at the top.
  g->setRowStretch(r, 1);
  return page;
}

// Runs the closures in the order they were added. They work on existing widgets, so the page must
// outlive the list.
void PhonebookWindow::showSettings() {
  for (const auto& show : settingsShown_) show();
}

// Reads the controls and not the record. checkedId is -1 when nothing is checked, and then port 1
// and tone 2, the middle one, are used.
DialSettings PhonebookWindow::dialSettings() const {
  DialSettings s;
  s.port = port_->checkedId() > 0 ? port_->checkedId() : 1;
  s.tone = tone_->checkedId() > 0 ? tone_->checkedId() : 2;
  // isEnabledTo looks no higher than pages_, so a disabled window does not make the first box look
  // switched off and bring in the second one's digit. A blank box gives an empty digit.
  s.lineDigit = (line1_->isEnabledTo(pages_) ? line1_->text() : line2_->text()).remove(QLatin1Char(' '));
  return s;
}

// Colours the pages by the stored settings: a BACK of 1 takes the colour, any other value, 0
// included, the picture. Pages do not paint a palette background unless autoFillBackground is set.
void PhonebookWindow::applyBackground() {
  xb::WorkArea& c = book_->conf();
  for (int i = 0; i < pages_->count(); ++i) {
    QWidget* p = pages_->widget(i);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    if (c.get("BACK").toInt() == 1) {
      pal.setColor(QPalette::Window, colourOf(c.get("BACKCOLOR").toString()));
    } else {
      const QPixmap px(c.get("BACKIMAGE").toString().trimmed());
      // A picture that cannot be loaded leaves the page's palette as it was; one smaller than the
      // page is repeated as tiles.
      if (!px.isNull()) pal.setBrush(QPalette::Window, QBrush(px));
    }
    p->setPalette(pal);
  }
}

}  // namespace phonebook
