// The date box: a whole date typed or picked in its calendar, the empty
// date allowed, written through its binding when the box is left.
#include "frame/boxes.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/boxes_internal.h"
#include "frame/sharedwrite.h"
#include "platform/ui/messages.h"
#include "shell/dataservices.h"
#include "platform/xbase/store.h"
#include "platform/xbase/workarea.h"

namespace frame {

namespace {

const char kNoDate[] = "올바른 날짜가 아닙니다!! %1 난에는 날짜를 yyyy.mm.dd 형식으로 입력 하세요.";

const int kCalendarButtonWidth = 20;

bool dateSeparator(QChar c) { return c == u'.' || c == u'-' || c == u'/' || c == u' '; }

// What the box takes while typing: digits and separators only, at most four
// digits of the year and two each of the month and day. A separator becomes
// the point, a point after a full part comes by itself, a second separator in
// a row is dropped (the point already there is the one typed).
class DateTextValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    static const int widths[] = {4, 2, 2};
    QString out;
    int part = 0, digits = 0, newPos = 0;
    for (int i = 0; i < input.size(); ++i) {
      const QChar c = input[i];
      if (c.isDigit() && c.unicode() < 128) {
        if (digits == widths[part]) {
          if (part == 2) return Invalid;
          ++part;
          digits = 0;
          out += u'.';
        }
        out += c;
        ++digits;
      } else if (dateSeparator(c)) {
        if (digits > 0 && part < 2) {
          ++part;
          digits = 0;
          out += u'.';
        }
      } else {
        return Invalid;
      }
      if (i < pos) newPos = int(out.size());
    }
    if (pos <= 0) newPos = 0;
    input = out;
    pos = qMin(newPos, int(out.size()));
    return Acceptable;
  }
};

}  // namespace

DateBox::Reading DateBox::read(const QString& text) {
  Reading r;
  const QString t = text.trimmed();
  bool anyDigit = false;
  for (QChar c : t) anyDigit = anyDigit || c.isDigit();
  if (!anyDigit) {
    for (QChar c : t)
      if (!dateSeparator(c)) return r;
    r.empty = true;
    return r;
  }
  static const QRegularExpression parted(QStringLiteral("^(\\d{4})([.\\-/])(\\d{1,2})\\2(\\d{1,2})$"));
  static const QRegularExpression plain(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
  auto m = parted.match(t);
  int y = 0, mo = 0, d = 0;
  if (m.hasMatch()) {
    y = m.captured(1).toInt();
    mo = m.captured(3).toInt();
    d = m.captured(4).toInt();
  } else if (m = plain.match(t); m.hasMatch()) {
    y = m.captured(1).toInt();
    mo = m.captured(2).toInt();
    d = m.captured(3).toInt();
  } else {
    return r;
  }
  // The year is written with its century: "0025" is a slip, not the year 25.
  if (y < 1000) return r;
  const QDate date(y, mo, d);
  if (date.isValid()) r.date = date;
  return r;
}

DateBox::DateBox(QWidget* parent) : QLineEdit(parent), format_(QStringLiteral("yyyy.MM.dd")) {
  watchClicksAway();
  setValidator(new DateTextValidator(this));
  setMaxLength(10);
  button_ = new QToolButton(this);
  button_->setObjectName(QStringLiteral("calendarButton"));
  button_->setArrowType(Qt::DownArrow);
  button_->setAutoRaise(true);
  button_->setFocusPolicy(Qt::NoFocus);
  button_->setCursor(Qt::ArrowCursor);
  connect(button_, &QToolButton::clicked, this, [this] {
    // As a click in the box would, the box takes the focus first: leaving it
    // later is what confirms the day picked.
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    showCalendar();
  });
  popup_ = new QFrame(this, Qt::Popup);
  popup_->setFrameShape(QFrame::StyledPanel);
  auto* lay = new QVBoxLayout(popup_);
  lay->setContentsMargins(0, 0, 0, 0);
  calendar_ = new QCalendarWidget(popup_);
  lay->addWidget(calendar_);
  // Only a click or Enter in the calendar chooses a day: moving through it by
  // keys, or typing into it, stores nothing, and Esc closes it.
  connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate d) { pick(d); });
  connect(calendar_, &QCalendarWidget::activated, this, [this](QDate d) { pick(d); });
  popup_->installEventFilter(this);
  calendar_->installEventFilter(this);
  for (QWidget* w : calendar_->findChildren<QWidget*>()) w->installEventFilter(this);
  showDate(value_);
}

void DateBox::setDisplayFormat(const QString& format) {
  format_ = format;
  showDate(value_);
}

void DateBox::showDate(const QDate& d) {
  setText(d.isValid() ? d.toString(format_) : QString());
  setModified(false);
}

void DateBox::setBinding(Binding b) {
  binding_ = std::move(b);
  refresh();
}

void DateBox::undone() {
  shown_ = {};  // the redraw takes the row as it is now
  setModified(false);
  refresh();
}

void DateBox::refresh() {
  if (!binding_.bound()) return;
  // What is being typed stays until the box is left.
  if (hasFocus() && isModified()) return;
  xb::WorkArea* wa = binding_.area();
  const int pos = wa ? wa->fieldPos(binding_.field) : 0;
  QDate d;
  if (pos && !wa->eof()) d = wa->get(pos).toDate();
  value_ = d;
  showDate(d);
  shown_ = shownOf(wa, pos);
}

void DateBox::setValue(const QDate& d, std::source_location at) { store(d, d != value_, false, at); }

bool DateBox::store(const QDate& d, bool announce, bool entered, std::source_location at) {
  RowSnapshot before;
  return store(d, announce, before, entered, at) == WriteCheck::Write;
}

WriteCheck DateBox::store(const QDate& d, bool announce, RowSnapshot& before, bool entered, std::source_location at) {
  value_ = d;
  showDate(d);
  const WriteCheck w = writeBack(before, entered, at);
  if (w != WriteCheck::Write) return w;
  if (announce) emit changed();
  return w;
}

QDate DateBox::value() const {
  // A whole date being typed is the box's value already.
  if (isModified()) {
    const Reading r = read(text());
    if (r.ok()) return r.date;
  }
  return value_;
}

WriteCheck DateBox::writeBack(RowSnapshot& before, bool entered, std::source_location at) {
  if (!binding_.bound()) return WriteCheck::Write;
  xb::WorkArea* wa = binding_.area();
  if (!wa || wa->eof()) return WriteCheck::Write;
  const int pos = wa->fieldPos(binding_.field);
  if (!pos) return WriteCheck::Write;
  // The row as the file has it now (or the live document the form moved to).
  auto showFile = [&](WriteCheck w) {
    setModified(false);
    refresh();
    return w;
  };
  if (wa->onDisk(pos).deleted) {
    leaveDeletedDocument(*this, *wa);
    return showFile(WriteCheck::Gone);
  }
  before = snapshotRow(*wa);
  before.entered = entered && entersAtOnce(*this, *wa);
  // Judged against what the box showed; a date the user entered (typed,
  // picked in the calendar, emptied) is in the file at once.
  const QVariant base = shown_.valid() && shown_.recno == wa->recno() ? shown_.value : wa->get(pos);
  {
    WritingBox writing(this);
    // A date the person entered into a box that holds it for a later commit
    // (its panel's, its own area's) is that entry's write, as a typed box's is.
    std::optional<xb::EntryWrites> held;
    if (entered && !before.entered) held.emplace();
    if (before.entered)
      reportEntry(*wa, wa->enter(pos, value_, base));
    else
      wa->replaceOver(pos, value_, base, at);
  }
  shown_ = shownOf(wa, pos);
  if (before.entered) showOtherBoxes(*this);
  if (wa->eof() || wa->deleted()) return showFile(WriteCheck::Gone);
  if (wa->get(pos).toDate() != value_) return showFile(WriteCheck::Keep);
  return WriteCheck::Write;
}

QString DateBox::noDateText(const QString& name) { return QString::fromUtf8(kNoDate).arg(name); }

DateBox::Taken DateBox::take(RowSnapshot& before) {
  if (!isModified() || cell_) return Taken::Nothing;
  if (isReadOnly()) {
    showDate(value_);
    return Taken::Nothing;
  }
  // The form shows another document than the one typed on.
  if (typedRecno_ != 0 && documentRecno(this) != typedRecno_) {
    setModified(false);
    refresh();
    return Taken::Nothing;
  }
  const Reading r = read(text());
  if (!r.ok()) {
    showDate(value_);
    ui::message(QString::fromUtf8(kNoDate).arg(refusedBoxName(*this)), QString(), ui::Icon::Warning);
    return Taken::Refused;
  }
  switch (store(r.date, r.date != value_, before, true)) {
    case WriteCheck::Gone: return Taken::Gone;
    case WriteCheck::Keep: return Taken::Kept;
    default: return Taken::Written;
  }
}

void DateBox::pick(const QDate& d) {
  if (!d.isValid()) return;
  if (popup_->isVisible()) popup_->hide();
  if (store(d, true, true)) emit editingFinished();
}

void DateBox::showCalendar() {
  if (isReadOnly() || !isEnabled()) return;
  const QDate typed = value();
  calendar_->setSelectedDate(typed.isValid() ? typed : QDate::currentDate());
  popup_->adjustSize();
  QPoint at = mapToGlobal(QPoint(0, height()));
  if (QScreen* s = screen()) {
    const QRect room = s->availableGeometry();
    const QSize size = popup_->sizeHint();
    if (at.y() + size.height() > room.bottom()) at.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
    at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() - size.width())));
  }
  popup_->move(at);
  popup_->show();
  calendar_->setFocus(Qt::PopupFocusReason);
}

bool DateBox::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress && popup_->isVisible()) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Escape || (k->key() == Qt::Key_F4 && !k->modifiers())) {
      popup_->hide();
      return true;
    }
  }
  return QLineEdit::eventFilter(o, e);
}

QSize DateBox::sizeHint() const {
  // As wide as a date and the calendar button, as the platform's date editor is.
  ensurePolished();
  const QFontMetrics fm(font());
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  const int w = fm.horizontalAdvance(QStringLiteral("8888.88.88")) + 2 * frame + 5 + kCalendarButtonWidth;
  return {w, QLineEdit::sizeHint().height()};
}

QSize DateBox::minimumSizeHint() const { return sizeHint(); }

void DateBox::resizeEvent(QResizeEvent* e) {
  QLineEdit::resizeEvent(e);
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  const int h = qMax(0, height() - 2 * frame);
  const int w = qMin(qMax(16, h), kCalendarButtonWidth);
  button_->setGeometry(width() - frame - w, frame, w, h);
  setTextMargins(0, 0, w, 0);
}

void DateBox::changeEvent(QEvent* e) {
  QLineEdit::changeEvent(e);
  if (e->type() == QEvent::ReadOnlyChange) button_->setEnabled(!isReadOnly());
}

void DateBox::startEntry() {
  typedRecno_ = documentRecno(this);
  if (!isModified()) refresh();
  selectAll();
  selectOnRelease_ = true;
}

void DateBox::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (!userMove(e->reason())) {
    // The focus back after a message or the calendar: the date shown is
    // selected, as a number box's text is, and a click selects it too.
    if (!isModified()) {
      selectAll();
      selectOnRelease_ = true;
    }
    return;
  }
  typedRecno_ = documentRecno(this);
  // The calendar of the empty date is at today.
  calendar_->setSelectedDate(value_.isValid() ? value_ : QDate::currentDate());
  // The whole date is selected, wherever the box was clicked: what is typed
  // next replaces it. A click places the cursor after this; its release
  // selects. The first click into a box entered by Tab or Enter is the
  // user's entering it too.
  selectAll();
  selectOnRelease_ = true;
}

void DateBox::mouseReleaseEvent(QMouseEvent* e) {
  QLineEdit::mouseReleaseEvent(e);
  // A drag that chose part of the date keeps its choice.
  if (selectOnRelease_ && e->button() == Qt::LeftButton && !hasSelectedText()) selectAll();
  selectOnRelease_ = false;
}

void DateBox::focusOutEvent(QFocusEvent* e) {
  selectOnRelease_ = false;
  if (!userMove(e->reason())) {
    // The line's own editingFinished would say the entry ended.
    const QSignalBlocker quiet(this);
    QLineEdit::focusOutEvent(e);
    return;
  }
  RowSnapshot before;
  const Taken t = take(before);
  QLineEdit::focusOutEvent(e);
  // The document is gone: no leave step computes on the one shown instead.
  if (t == Taken::Gone) return;
  const int commits = shell::commitsReported();
  {
    LeavingEntry entry(t == Taken::Written ? this : nullptr);
    runLeaveStep(*this, before, [this] { emit left(); });
  }
  if (t == Taken::Written && shell::commitsReported() == commits) commitLeftRow(*this, before);
  if (t == Taken::Refused) takeFocusBack(*this);
}

void DateBox::keyPressEvent(QKeyEvent* e) {
  selectOnRelease_ = false;
  const int k = e->key();
  const bool alt = e->modifiers() & Qt::AltModifier;
  if (k == Qt::Key_Escape && !e->modifiers() && isModified() && !cell_) {
    // As "종료": the date typed is judged and stored when the box is left,
    // then the window takes the key and closes; a refused date keeps the
    // focus, and the form stays open.
    clearFocus();
    if (hasFocus()) {
      e->accept();
      return;
    }
    e->ignore();
    return;
  }
  if (k == Qt::Key_Delete && !isReadOnly()) {
    // Delete empties the date, at once.
    store(QDate(), value_.isValid(), true);
    e->accept();
    return;
  }
  if (k == Qt::Key_F4 || (alt && (k == Qt::Key_Down || k == Qt::Key_Up))) {
    showCalendar();
    e->accept();
    return;
  }
  if ((k == Qt::Key_Return || k == Qt::Key_Enter) && !cell_) {
    // Enter confirms the date and leaves the box, as Tab does; a text that
    // is no date is refused and the box stays.
    RowSnapshot before;
    const Taken t = take(before);
    if (t == Taken::Refused) takeFocusBack(*this);
    if (t == Taken::Refused || t == Taken::Gone) {
      e->accept();
      return;
    }
    QLineEdit::keyPressEvent(e);
    e->accept();
    focusNextChild();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

}  // namespace frame
