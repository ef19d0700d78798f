// The phone book's manual page: the keypad, the speed buttons and their
// groups, and naming them.
#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "frame/sharedwrite.h"
#include "phonebook/forms.h"
#include "phonebook/phonebook_internal.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"

namespace phonebook {

// Dials by hand, from the keypad or from three groups of twelve speed buttons, and lets the person
// rename buttons and groups. A speed button's number travels in its tooltip: hovering looks the
// name up in the book and sets the tooltip, and clicking reads the number back out of it, so the
// hover has to come before the click. A right click opens two editors for a button, with
// capButton_ holding which one; both lead to setGroupName. Groups and buttons count from 1, the
// arrays that hold them from 0.
void SpeedButton::mouseMoveEvent(QMouseEvent* e) {
  if (hovered) hovered();
  QPushButton::mouseMoveEvent(e);
}

void SpeedButton::enterEvent(QEnterEvent* e) {
  // Entering is enough to fill the tooltip, so a pointer that comes to rest on the button needs no
  // further move before the click.
  if (hovered) hovered();
  QPushButton::enterEvent(e);
}

void SpeedButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    // The press ends here. QPushButton would ignore a right press, and it would go on to the
    // parent widget.
    if (rightClicked) rightClicked();
    return;
  }
  QPushButton::mousePressEvent(e);
}

QWidget* PhonebookWindow::buildManual() {
  auto* page = new QWidget;
  auto* h = new QHBoxLayout(page);
  auto* pad = new QGridLayout;
  display_ = new QLineEdit(page);
  display_->setObjectName(QStringLiteral("txtDisplay"));
  // Filled by the keys and the speed buttons, not by typing into it.
  display_->setEnabled(false);
  pad->addWidget(display_, 0, 0, 1, 3);
  const char* keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
  for (int i = 0; i < 12; ++i) {
    const QString k = QString::fromLatin1(keys[i]);
    const QString name = k == "*" ? QStringLiteral("cmdButtonA") : k == "#" ? QStringLiteral("cmdButtonS")
                                                                           : QStringLiteral("cmdButton") + k;
    // The & gives each digit an Alt shortcut; * and # get none.
    auto* b = makeButton(k.at(0).isDigit() ? QStringLiteral("&") + k : k, name, page, buttons_);
    connect(b, &QPushButton::clicked, this, [this, k] { keypad(k); });
    // Three keys to a row, below the display in row 0: the "0" is at i = 10, which gives row 4,
    // column 1.
    pad->addWidget(b, 1 + i / 3, i % 3);
  }
  auto* clear = makeButton(QStringLiteral("Clear"), QStringLiteral("Command10"), page, buttons_);
  clear->setToolTip(QStringLiteral("초기화"));
  connect(clear, &QPushButton::clicked, display_, &QLineEdit::clear);
  auto* call = makeButton(QStringLiteral("전화걸기"), QStringLiteral("cmdCall"), page, buttons_);
  connect(call, &QPushButton::clicked, this, [this] { callDisplay(); });
  pad->addWidget(clear, 5, 0);
  pad->addWidget(call, 5, 1, 1, 2);
  pad->setRowStretch(6, 1);
  h->addLayout(pad);

  QStringList names;
  xb::WorkArea& b = book_->book();
  // Read by record number, so the book's current entry does not move. fieldPos counts from 1 and
  // valueAt from 0, hence the - 1.
  for (int rec : b.liveRecnos()) names << text::rtrim(b.valueAt(rec, b.fieldPos("NAME") - 1).toString());
  names.sort();

  for (int g = 1; g <= 3; ++g) {
    auto* col = new QVBoxLayout;
    xb::WorkArea& t = book_->group(g);
    auto* title = new QLabel(t.get("GR_CODE").toString().trimmed(), page);
    title->setObjectName(g == 1 ? QStringLiteral("grLabel1") : QStringLiteral("GRLABEL%1").arg(g));
    title->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(title, &QLabel::customContextMenuRequested, this, [this, g] { openGroupList(g); });
    groupTitle_[g - 1] = title;
    col->addWidget(title);
    for (int k = 1; k <= 12; ++k) {
      auto* sb = new SpeedButton(t.get(QStringLiteral("NAME%1").arg(k)).toString().trimmed(), page);
      sb->setObjectName(QStringLiteral("GR%1CMD%2").arg(g).arg(k));
      // Without tracking, Qt sends move events only while a mouse button is held down.
      sb->setMouseTracking(true);
      sb->hovered = [this, g, k] { hoverSpeed(g, k); };
      sb->rightClicked = [this, g, k] { openNameEditors(g, k); };
      connect(sb, &QPushButton::clicked, this, [this, g, k] { clickSpeed(g, k); });
      speed_[g - 1][k - 1] = sb;
      col->addWidget(sb);
    }
    col->addStretch();
    h->addLayout(col);
    auto* text = new QLineEdit(page);
    text->setObjectName(QStringLiteral("TXTCAP%1").arg(g));
    text->hide();
    connect(text, &QLineEdit::editingFinished, this, [this, g] {
      // editingFinished comes on Enter and also when the focus leaves, so only an editor still on
      // show is validated.
      if (capText_[g - 1]->isVisible()) validateName(g);
    });
    capText_[g - 1] = text;
    auto* combo = new QComboBox(page);
    combo->setObjectName(QStringLiteral("TXTCMDCAP%1").arg(g));
    combo->setEditable(true);
    combo->addItems(names);
    combo->hide();
    connect(combo, &QComboBox::activated, this, [this, g, combo](int i) { chooseName(g, combo->itemText(i)); });
    connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, g, combo] {
      // Passing through the list with the focus chooses nothing: setEditText leaves the line
      // unmodified, and only typing sets the flag.
      if (combo->isVisible() && combo->lineEdit()->isModified()) chooseName(g, combo->currentText());
    });
    capCombo_[g - 1] = combo;
  }
  groupList_ = new QComboBox(page);
  groupList_->setObjectName(QStringLiteral("CBOGR1"));
  groupList_->hide();
  connect(groupList_, &QComboBox::activated, this, [this](int i) { pickGroup(groupList_->itemText(i)); });
  return page;
}

// Appends digits only: 1, # and 2 pressed in turn leave "12".
void PhonebookWindow::keypad(const QString& key) {
  if (key == QLatin1String("*") || key == QLatin1String("#")) return;  // no action of their own
  display_->setText(display_->text() + key);
}

void PhonebookWindow::callDisplay() {
  // Logged under the entry the list page last showed.
  DialRequest r = fromEntry();
  r.number = display_->text().trimmed();
  r.kind = Kind::Telephone;
  startDial(r);
}

void PhonebookWindow::hoverSpeed(int group, int k) {
  SpeedButton* b = speed_[group - 1][k - 1];
  // The lookup is given the book's own area, and refreshList then shows the row it left current.
  // clickSpeed relies on both the tooltip and that row.
  b->setToolTip(speedTooltip(book_->book(), b->text()));
  refreshList();
}

void PhonebookWindow::clickSpeed(int group, int k) {
  SpeedButton* b = speed_[group - 1][k - 1];
  // The number goes through the display, so the person sees what is dialled. If the button has no
  // name, the tooltip does not begin with the expected word or no row is current, the request
  // carries no name or firm.
  display_->setText(tooltipNumber(b->toolTip()));
  DialRequest r;
  // The entry the tooltip found is the one dialled, and the one logged.
  if (!b->text().trimmed().isEmpty() && b->toolTip().startsWith(QStringLiteral("전화번호")) &&
      !book_->book().eof())
    r = fromEntry();
  r.number = display_->text().trimmed();
  r.kind = Kind::Telephone;
  startDial(r);
}

void PhonebookWindow::openNameEditors(int group, int k) {
  SpeedButton* b = speed_[group - 1][k - 1];
  // Remembered for validateName and chooseName, which are told only the group; 0 there means that
  // no button has been opened.
  capButton_[group - 1] = k;
  QLineEdit* t = capText_[group - 1];
  QComboBox* c = capCombo_[group - 1];
  t->setGeometry(b->geometry());
  t->setText(b->text());
  // The list as wide as its longest name, beside the button: on its right,
  // or on its left where the right would run past the page.
  c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  const int w = std::max(b->width(), c->sizeHint().width());
  QRect at(b->geometry().topRight() + QPoint(1, 0), QSize(w, b->height()));
  // On a page 600 wide, a button at x 500 and 80 wide would put a 120 wide list at 580 to 699,
  // past the last column 599. It is moved to end at 499 instead, just left of the button.
  if (QWidget* page = b->parentWidget(); page && at.right() > page->width() - 1) at.moveRight(b->x() - 1);
  c->setGeometry(at);
  c->view()->setMinimumWidth(w);
  c->setEditText(b->text());
  t->show();
  c->show();
  // Buttons of later groups are created after these editors and would otherwise lie on top of
  // them.
  t->raise();
  c->raise();
}

// Names the group in questions to the person. A group without a title is called by its number,
// such as "수동걸기 그룹 2".
QString PhonebookWindow::groupCaption(int group) const {
  const QString title = groupTitle_[group - 1]->text().trimmed();
  return title.isEmpty() ? QStringLiteral("수동걸기 그룹 %1").arg(group) : title;
}

void PhonebookWindow::setGroupName(int group, int k, const QString& name) {
  // The person's entry over the name the button showed; the button then
  // bears, and dials, what the file holds.
  SpeedButton* b = speed_[group - 1][k - 1];
  xb::WorkArea& t = book_->group(group);
  const QString field = QStringLiteral("NAME%1").arg(k);
  // With no row in the group's table nothing is written, and the button goes blank below.
  if (!t.eof()) frame::enterValues(*b, t, frame::placedCaption(groupCaption(group), k), {{field, name, b->text()}});
  b->setText(t.eof() ? QString() : t.get(field).toString().trimmed());
}

void PhonebookWindow::hideNameEditors(int group) {
  // The list left as it hides is no choice of the name it shows.
  const QSignalBlocker quiet(capCombo_[group - 1]);
  capText_[group - 1]->hide();
  capCombo_[group - 1]->hide();
}

// Ends in one of three ways. A name found in the book goes on the button; an unknown one, if the
// person agrees, becomes a new entry in the book; if the person declines, the editors stay open
// for another try.
void PhonebookWindow::validateName(int group) {
  const int k = capButton_[group - 1];
  if (k == 0) return;
  const QString typed = capText_[group - 1]->text().trimmed();
  if (findByName(book_->book(), typed)) {
    setGroupName(group, k, typed);
    hideNameEditors(group);
    // The search ran on the book's own area, so the list page is brought into line with it.
    refreshList();
    return;
  }
  if (ui::yesNo(QStringLiteral("등록된 이름이 아닙나다\n등록 하시겠습니까"), QStringLiteral("확인"))) {
    xb::WorkArea& w = book_->book();
    w.appendBlank();
    // The name typed is the person's entry on the new, blank row.
    frame::enterValues(*capText_[group - 1], w, groupCaption(group), {{"NAME", typed, QString()}});
    notice(QStringLiteral("전화번호를 등록하셔야 합니다."), 2000);
    hideNameEditors(group);
    refreshList();
  } else {
    notice(QStringLiteral("등록이 취소 되었습니다"), 2000);
  }
}

// Reached both by picking from the list and by finishing typed text. Unlike validateName, it does
// not look the name up in the book.
void PhonebookWindow::chooseName(int group, const QString& name) {
  const int k = capButton_[group - 1];
  if (k == 0) return;
  // The name the list shows as it opens (the button's own, accepted as the
  // list takes the focus) is no choice: the list stays open for one.
  if (name.trimmed() == speed_[group - 1][k - 1]->text().trimmed()) return;
  setGroupName(group, k, name.trimmed());
  hideNameEditors(group);
}

void PhonebookWindow::openGroupList(int group) {
  groupListFor_ = group;
  groupList_->clear();
  xb::WorkArea& g = book_->area(kGroups);
  for (int rec : g.liveRecnos()) groupList_->addItem(g.valueAt(rec, 0).toString().trimmed());
  // setCurrentText does not raise activated, so showing the present title is not taken as a pick.
  groupList_->setCurrentText(groupTitle_[group - 1]->text());
  groupList_->setGeometry(groupTitle_[group - 1]->geometry());
  groupList_->show();
  groupList_->raise();
  groupList_->setFocus();
}

void PhonebookWindow::pickGroup(const QString& name) {
  // One list serves all three titles, and groupListFor_ says which one it was opened for; 0 means
  // none.
  if (groupListFor_ == 0) return;
  const QString n = name.trimmed();
  QLabel* title = groupTitle_[groupListFor_ - 1];
  xb::WorkArea& t = book_->group(groupListFor_);
  if (!t.eof()) {
    // Named as the page shows it: the title itself, or its place on the page.
    const QString shown = title->text().trimmed();
    frame::enterValues(*title, t,
                       shown.isEmpty() ? frame::placedCaption(QStringLiteral("수동걸기"), groupListFor_) : shown,
                       {{QStringLiteral("GR_CODE"), n, title->text()}});
  }
  // The title is read back from the table, so it shows what is stored, or nothing when the table
  // has no current row.
  title->setText(t.eof() ? QString() : t.get("GR_CODE").toString().trimmed());
  groupList_->hide();
  groupList_->clear();
  // Reset last, since the lines above still use it to find the group.
  groupListFor_ = 0;
}

}  // namespace phonebook
