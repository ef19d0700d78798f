#include "frame/boxes.h"

#include <optional>

#include <QSignalBlocker>
#include <QStyle>
#include <QFocusEvent>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <cmath>
#include <QPointer>
#include <QTimer>

#include "frame/boxes_internal.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "platform/text/text.h"
#include "platform/xbase/store.h"
#include "platform/xbase/workarea.h"

namespace frame {

// ---- numbers ----

namespace {

bool numericType(xb::FieldType t) {
  switch (t) {
    case xb::FieldType::Numeric:
    case xb::FieldType::Float:
    case xb::FieldType::Double:
    case xb::FieldType::Currency:
    case xb::FieldType::Integer: return true;
    default: return false;
  }
}

// Digits, one point, a sign in front, blanks around: what a number box takes
// without a mask (an unfinished number such as "-" or "." included).
bool numberShape(const QString& t) {
  static const QRegularExpression shape(QStringLiteral("^ *[+-]?\\d*(\\.\\d*)? *$"));
  return shape.match(t).hasMatch();
}

bool onlyNumberCharacters(const QString& t) {
  for (QChar c : t)
    if (!(c.isDigit() || c == u'+' || c == u'-' || c == u'.' || c == u' ')) return false;
  return true;
}

const char kNotNumber[] = "숫자만 입력 하세요!!";
const char kNotNumberNamed[] = "%1 난에는 숫자만 입력 하세요!!";
const char kTooWide[] = "입력한 값이 너무 큽니다!! %1 난에는 %2 까지 들어갑니다.";
const char kTooLong[] = "입력한 값이 너무 큽니다!! %1 난에는 %2 자리까지 들어갑니다.";
const char kNowhere[] = "%1 난의 값을 저장할 곳이 없습니다!! %2에 이 서류의 자료가 없습니다.";
const char kNotInMask[] = "%1 난에는 %2 형식으로 입력 하세요!!";

}  // namespace

bool valueFits(const xb::Field& f, double v) { return xb::fits(f, QVariant(v)); }

QString tooLongText(const QString& name, int width) {
  const QString shown = name.isEmpty() ? QStringLiteral("이") : QStringLiteral("'%1'").arg(name);
  return QString::fromUtf8(kTooLong).arg(shown).arg(width);
}

// ---- input box ----

InputBox::InputBox(QWidget* parent) : QLineEdit(parent), own_(font()) {
  watchClicksAway();
  // A text too long for its field is taken as typed and refused, naming
  // the box, when the box is left (as a number is): no key is dropped
  // without a word.
  paint(kWhite);
  connect(this, &QLineEdit::textChanged, this, &InputBox::fitText);
  // What is typed stays in the box until it is left; it is checked and
  // written then, so no question or refusal comes between two keys.
  connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
}

QFont InputBox::fontFor(const QString& text) const {
  const int frameWidth = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
  const QMargins m = textMargins();
  const int room = width() - 2 * frameWidth - m.left() - m.right() - 4;  // the line edit's own side margins
  QFont f = own_;
  if (f.pointSizeF() <= 0 || QFontMetrics(f).horizontalAdvance(text) <= room) return f;
  for (double pt = f.pointSizeF() - 0.5; pt >= 6; pt -= 0.5) {
    f.setPointSizeF(pt);
    if (QFontMetrics(f).horizontalAdvance(text) <= room) break;
  }
  return f;
}

void InputBox::fitText() {
  const QFont f = fontFor(text());
  if (f == font()) return;
  fitting_ = true;
  setFont(f);
  fitting_ = false;
}

void InputBox::resizeEvent(QResizeEvent* e) {
  QLineEdit::resizeEvent(e);
  fitText();
}

void InputBox::changeEvent(QEvent* e) {
  // A font the form sets (or the application's) is the box's own again.
  if (e->type() == QEvent::FontChange && !fitting_) {
    own_ = font();
    QLineEdit::changeEvent(e);
    fitText();
    return;
  }
  QLineEdit::changeEvent(e);
}

const xb::Field* InputBox::boundField() const {
  xb::WorkArea* wa = binding_.bound() ? binding_.area() : nullptr;
  const int pos = wa ? wa->fieldPos(binding_.field) : 0;
  return pos ? &wa->field(pos) : nullptr;
}

const xb::Field* InputBox::numberField() const {
  if (const xb::Field* f = boundField()) return f;
  return cellField_ ? cellField_.get() : entryField_.get();
}

int InputBox::currentRecno() const { return documentRecno(this); }

void InputBox::setCellField(const xb::Field& f) {
  cellField_ = std::make_shared<const xb::Field>(f);
  // A text cell is a text box for the field's width.
  holdsNumber_ = f.type != xb::FieldType::Character;
}

void InputBox::setEntryField(const xb::Field& f) {
  entryField_ = std::make_shared<const xb::Field>(f);
  holdsNumber_ = holdsNumber_ || numericType(f.type);
}

bool InputBox::numberBox() const {
  if (holdsNumber_) return true;
  if (validator_ && validator_->numeric()) return true;
  if (validator_) return false;
  const xb::Field* f = boundField();
  return f && numericType(f->type);
}

namespace {

// Fields written in characters with a fixed number of places.
bool placedType(xb::FieldType t) { return t == xb::FieldType::Numeric || t == xb::FieldType::Float; }

// Thousands separators into the whole part of a drawn number ("1234.5" ->
// "1,234.5", "9999" -> "9,999").
QString grouped(QString s) {
  const int sign = s.startsWith(u'-') || s.startsWith(u'+') ? 1 : 0;
  int point = int(s.indexOf(u'.'));
  if (point < 0) point = int(s.size());
  for (int at = point - 3; at > sign; at -= 3) s.insert(at, u',');
  return s;
}

// A picture of `whole` digits and `places` places, as a mask writes it.
QString pictureOf(int whole, int places, bool separators) {
  const QString w = QString(qMax(1, whole), u'9');
  return (separators ? grouped(w) : w) + (places > 0 ? QStringLiteral(".") + QString(places, u'9') : QString());
}

// `v` with `places` places, grouped by threes where the mask draws separators.
QString drawNumber(double v, int places, bool separators) {
  const double r = num::round(v, places);
  const QString s = QString::number(r == 0 ? 0.0 : r, 'f', places);
  return separators ? grouped(s) : s;
}

int placesOf(const QString& t) {
  const QString s = t.trimmed();
  const int point = int(s.indexOf(u'.'));
  return point < 0 ? 0 : int(s.size()) - point - 1;
}

}  // namespace

QString InputBox::bare(const QString& typed) const {
  return validator_ && validator_->numeric() ? validator_->bare(typed) : typed;
}

std::optional<xb::NumberRoom> InputBox::numberRoom(int field) const {
  xb::WorkArea* wa = binding_.bound() ? binding_.area() : nullptr;
  const int pos = field >= 0 ? field + 1 : wa ? wa->fieldPos(binding_.field) : 0;
  return wa && pos ? wa->store().numberRoom(pos - 1) : std::nullopt;
}

QString InputBox::picture() const {
  // What the box takes is within both its mask and what its field holds.
  std::optional<xb::NumberRoom> room = numberRoom();
  const xb::Field* f = numberField();
  if (!room && f && placedType(f->type)) room = xb::fieldRoom(*f);
  if (!room && f && f->type == xb::FieldType::Integer) room = xb::NumberRoom{10, 0};
  const bool masked = validator_ && validator_->numeric();
  if (!masked) return room ? pictureOf(room->whole, room->places, false) : QString();
  if (!room) return validator_->mask();
  return pictureOf(qMin(room->whole, validator_->intDigits()), qMin(room->places, validator_->decimals()),
                   validator_->grouped());
}

Refusal InputBox::check(const QString& candidate) const {
  if (!numberBox()) {
    // A text is not cut on its way into the field.
    const xb::Field* f = boundField();
    if (!f) f = cellField_.get();
    if (f && f->type == xb::FieldType::Character && text::byteWidth(text::rtrim(stored(candidate))) > f->width)
      return Refusal::TooWide;
    return Refusal::None;
  }
  const xb::Field* f = numberField();
  const QString typed = bare(candidate);
  const double v = num::val(typed);
  if (validator_ && validator_->numeric()) {
    // More places than the mask draws are taken only as what the box shows
    // already (the field's own value), or as the form last wrote the box.
    int shownPlaces = formDecimals_;
    if (f && numericType(f->type) && boundField() == f) {
      xb::WorkArea* wa = binding_.area();
      if (wa && !wa->eof() && wa->get(binding_.field).toDouble() == v) shownPlaces = qMax(shownPlaces, f->decimals);
    }
    validator_->takeDecimals(shownPlaces);
    QString copy = candidate;
    int pos = int(copy.size());
    if (validator_->validate(copy, pos) == QValidator::Invalid) {
      const bool numberLike = onlyNumberCharacters(typed) && (validator_->grouped() || !candidate.contains(u','));
      return numberLike ? Refusal::NotInMask : Refusal::NotNumber;
    }
  } else if (!numberShape(candidate)) {
    return Refusal::NotNumber;
  }
  if (!f) return Refusal::None;
  if (numericType(f->type)) {
    // A person's number goes in as typed or not at all: the run time's
    // giving up places, or rounding them away, is for what a step computes.
    if (placedType(f->type) && placesOf(typed) > f->decimals) return Refusal::NotInMask;
    if (!xb::fitsAsTyped(*f, v, placesOf(typed))) return Refusal::TooWide;
    // A server's column may hold fewer digits than the field shows.
    if (const auto room = numberRoom()) {
      if (placesOf(typed) > room->places) return Refusal::NotInMask;
      const double whole = std::fabs(std::trunc(num::round(v, room->places)));
      if (whole >= std::pow(10.0, room->whole)) return Refusal::TooWide;
    }
    return Refusal::None;
  }
  // A number kept as text: as many characters as the field has.
  if (f->type == xb::FieldType::Character && text::byteWidth(typed.trimmed()) > f->width) return Refusal::TooWide;
  return Refusal::None;
}

void InputBox::tell(Refusal r) const {
  QString text;
  const QString name = refusedBoxName(*this);
  if (r == Refusal::NotNumber)
    text = name == QStringLiteral("이") ? QString::fromUtf8(kNotNumber) : QString::fromUtf8(kNotNumberNamed).arg(name);
  else if (r == Refusal::NotInMask)
    text = QString::fromUtf8(kNotInMask).arg(name, picture());
  else if (const QString p = picture(); !p.isEmpty())
    text = QString::fromUtf8(kTooWide).arg(name, p);
  else
    // A number kept in a text field: as many characters as the field has.
    text = QString::fromUtf8(kTooLong).arg(name).arg(numberField() ? numberField()->width : 0);
  ui::message(text, QString(), ui::Icon::Warning);
}

void InputBox::keyPressEvent(QKeyEvent* e) {
  reentered_ = false;
  // Esc closes the window as "종료" does: the box is left first, so what was
  // typed is judged and stored and the leave step runs, then the window takes
  // the key. A dialog that is no test form closes so too.
  if (e->key() == Qt::Key_Escape && !e->modifiers() && edited_ && !cellField_) {
    clearFocus();
    // Refused: the box took the focus back, and the form stays open for the
    // value to be put right, as after a click on "종료".
    if (hasFocus()) {
      e->accept();
      return;
    }
    e->ignore();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void InputBox::dropEdit() {
  edited_ = false;
  if (binding_.bound())
    showStored();
  else
    setText(keptText_);
  deselect();
}

void InputBox::setBinding(Binding b) {
  binding_ = std::move(b);
  refresh();
}

void InputBox::setMask(const QString& mask) {
  delete validator_;
  validator_ = nullptr;
  setValidator(nullptr);
  if (mask.isEmpty()) return;
  validator_ = new MaskValidator(mask, this);
  // A number mask judges the whole value when the box is left; a picture
  // mask puts its literals in as the characters come.
  if (validator_->numeric()) return;
  setValidator(validator_);
  setMaxLength(int(mask.size()));
}

QString InputBox::mask() const { return validator_ ? validator_->mask() : QString(); }

QString InputBox::display() const {
  xb::WorkArea* wa = binding_.area ? binding_.area() : nullptr;
  if (!wa || wa->eof()) return {};
  const int pos = wa->fieldPos(binding_.field);
  if (!pos) return {};
  return textFor(wa->get(pos));
}

QString InputBox::textFor(const xb::Value& v, const xb::Field* of) const {
  const xb::Field* field = boundField();
  if (!field) field = of;
  if (!field) return v.toString();
  const xb::Field& f = *field;
  switch (f.type) {
    case xb::FieldType::Double:
    case xb::FieldType::Numeric:
    case xb::FieldType::Float:
    case xb::FieldType::Currency: {
      const double d = v.toDouble();
      // The places the field holds; a server's column tells its own. A
      // double of a server's view whose places the driver did not tell
      // (decimals 0) has all of its own.
      int places = f.type == xb::FieldType::Double && f.decimals == 0 ? -1 : f.decimals;
      if (const auto room = field == boundField() ? numberRoom() : std::nullopt) places = room->places;
      const bool masked = validator_ && validator_->numeric();
      if (!masked) return places < 0 ? num::shortest(d) : drawNumber(d, places, false);
      // As the mask draws it: its places and separators; places the value
      // has beyond the mask's are shown too, so nothing stored is hidden.
      const int most = places < 0 ? 10 : places;
      int shown = qMin(validator_->decimals(), most);
      while (shown < most && num::round(d, shown) != num::round(d, most)) ++shown;
      return drawNumber(d, shown, validator_->grouped());
    }
    case xb::FieldType::Integer: return QString::number(v.toInt());
    case xb::FieldType::Date: {
      const QDate d = v.toDate();
      return d.isValid() ? d.toString(QStringLiteral("yyyy.MM.dd")) : QString();
    }
    default: return text::rtrim(v.toString());
  }
}

void InputBox::refresh() {
  if (!binding_.bound()) return;
  // What is being typed stays until the box is left, unless the form now
  // shows another document.
  if (edited_ && hasFocus() && (typedRecno_ == 0 || typedRecno_ == currentRecno())) return;
  showStored();
}

void InputBox::undone() {
  shown_ = {};  // the redraw takes the row as it is now
  showStored();
}

void InputBox::showStored() {
  if (!binding_.bound()) return;
  loading_ = true;
  setText(display());
  loading_ = false;
  edited_ = false;
  xb::WorkArea* wa = binding_.area();
  // What the box shows now is what the user types over.
  shown_ = shownOf(wa, wa ? wa->fieldPos(binding_.field) : 0);
}

QString InputBox::stored(const QString& typed) const {
  // A picture mask's literals are part of the value ("12" in "XX:XX" is
  // "12:  "), as the mask shows them.
  if (!validator_ || validator_->numeric() || typed.isEmpty()) return typed;
  const QString m = validator_->mask();
  QString out = typed;
  for (int at = text::byteWidth(out); at < m.size(); ++at) {
    const QChar c = m[at];
    out += (c == u'9' || c == u'X') ? QChar(u' ') : c;
  }
  return out;
}

xb::Value InputBox::typedValue(const xb::Field& f) const {
  xb::Value v;
  switch (f.type) {
    case xb::FieldType::Numeric:
    case xb::FieldType::Float:
    case xb::FieldType::Double:
    case xb::FieldType::Currency:
    case xb::FieldType::Integer: v = number(); break;
    case xb::FieldType::Date:
      v = QDate::fromString(text().trimmed(), QStringLiteral("yyyy.MM.dd"));
      break;
    case xb::FieldType::Logical: v = text().trimmed().toUpper().startsWith(u'T'); break;
    default: v = stored(text());
  }
  return v;
}

void InputBox::writeField(xb::WorkArea& wa, int pos, bool entered, std::source_location at) {
  const xb::Value v = typedValue(wa.field(pos));
  // Judged against what the box showed, not the row as read again since.
  const QVariant base = shown_.valid() && shown_.recno == wa.recno() ? shown_.value : wa.get(pos);
  WritingBox writing(this);
  const QPointer<InputBox> was = enteringBox;
  enteringBox = this;
  struct Back {
    QPointer<InputBox> was;
    ~Back() { enteringBox = was; }
  } back{was};
  if (entered)
    reportEntry(wa, wa.enter(pos, v, base));
  else
    wa.replaceOver(pos, v, base, at);
  shown_ = shownOf(&wa, pos);
  if (entered) showOtherBoxes(*this);
}

void InputBox::writeBack(std::source_location at) {
  if (loading_ || !binding_.bound()) return;
  xb::WorkArea* wa = binding_.area();
  if (!wa || wa->eof()) return;
  const int pos = wa->fieldPos(binding_.field);
  if (!pos) return;
  if (wa->onDisk(pos).deleted) {
    leaveDeletedDocument(*this, *wa);
    return showStored();
  }
  writeField(*wa, pos, false, at);
}

InputBox::Outcome InputBox::commitTyped(RowSnapshot& before) {
  if (!edited_) return Outcome::Nothing;
  edited_ = false;
  // A grid's cell is judged by its grid.
  if (isReadOnly() || cellField_) return Outcome::Nothing;
  xb::WorkArea* wa = binding_.bound() ? binding_.area() : nullptr;
  const int pos = wa ? wa->fieldPos(binding_.field) : 0;
  // A box with no field to write into is judged all the same.
  if (!wa || !pos) {
    const Refusal r = check(text());
    const QString word = r == Refusal::None ? ruleRefusal(text()) : QString();
    if (r == Refusal::None && word.isEmpty()) return Outcome::Written;
    setText(keptText_);
    if (r != Refusal::None) tell(r);
    else ui::message(word, QString(), ui::Icon::Warning);
    return Outcome::Refused;
  }
  if (wa->eof()) {
    // No row to hold what was typed (a document without its table's row,
    // an empty form): told, and not left showing as if stored.
    showStored();
    QString table = wa->alias();
    if (table.isEmpty()) table = wa->store().name();
    ui::message(QString::fromUtf8(kNowhere).arg(refusedBoxName(*this), table), QString(), ui::Icon::Warning);
    return Outcome::Refused;
  }
  // The form shows another document than the one typed on: the keys were
  // meant for that one, and reach no other.
  if (typedRecno_ != 0 && currentRecno() != typedRecno_) {
    showStored();
    return Outcome::Nothing;
  }
  // A document deleted elsewhere is told before what was typed is judged.
  const xb::DiskField disk = wa->onDisk(pos);
  if (disk.deleted) {
    leaveDeletedDocument(*this, *wa);
    showStored();
    return Outcome::Gone;
  }
  const Refusal r = check(text());
  if (r != Refusal::None) {
    showStored();
    tell(r);
    return Outcome::Refused;
  }
  if (const QString word = ruleRefusal(text()); !word.isEmpty()) {
    showStored();
    ui::message(word, QString(), ui::Icon::Warning);
    return Outcome::Refused;
  }
  before = snapshotRow(*wa);
  before.entered = entersAtOnce(*this, *wa);
  const xb::Value typed = xb::fitValue(wa->field(pos), typedValue(wa->field(pos)));
  {
    // A box that holds its value for its lookup's or panel's entry writes
    // it as that entry's, which commits it.
    std::optional<xb::EntryWrites> held;
    if (!before.entered) held.emplace();
    writeField(*wa, pos, before.entered);
  }
  // What was stored, as the field holds it (a number rounded to its places);
  // the other workstation's value where the user kept it.
  if (wa->eof() || wa->deleted()) {
    showStored();
    return Outcome::Gone;
  }
  const bool taken = xb::compareValues(wa->get(pos), typed) == 0;
  showStored();
  return taken ? Outcome::Written : Outcome::Kept;
}

void InputBox::setValue(const QString& t, std::source_location at) {
  const int point = int(t.trimmed().indexOf(QLatin1Char('.')));
  formDecimals_ = point >= 0 && numberShape(t) ? int(t.trimmed().size()) - point - 1 : 0;
  // A number the form puts into a box of no field shows through the box's
  // mask, as a field's value does: its places and separators, and places
  // beyond the mask's too, so that nothing the form wrote is hidden.
  if (!binding_.bound() && validator_ && validator_->numeric() && !t.trimmed().isEmpty() && numberShape(bare(t)))
    setText(drawNumber(num::val(bare(t)), qMax(validator_->decimals(), formDecimals_), validator_->grouped()));
  else
    setText(t);
  edited_ = false;
  writeBack(at);
}

QString InputBox::numberText(double v) const {
  xb::WorkArea* wa = binding_.area ? binding_.area() : nullptr;
  const int pos = wa ? wa->fieldPos(binding_.field) : 0;
  const int decimals = pos ? wa->field(pos).decimals : 10;
  return pos ? num::str(v, wa->field(pos).width, decimals).trimmed()
             : QString::number(num::round(v, decimals), 'g', 15);
}

void InputBox::setNumber(double v, std::source_location at) { setValue(numberText(v), at); }

void InputBox::offerNumber(double v) {
  setText(numberText(v));
  edited_ = true;
  if (typedRecno_ == 0) typedRecno_ = currentRecno();
}

double InputBox::number() const { return num::val(bare(text())); }

void InputBox::paint(const QColor& c) {
  QPalette p = palette();
  // The disabled look stays the style's: a box the user cannot enter must not look open.
  p.setColor(QPalette::Active, QPalette::Base, c);
  p.setColor(QPalette::Inactive, QPalette::Base, c);
  setPalette(p);
}

void InputBox::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (userMove(e->reason())) {
    keptText_ = text();
    edited_ = false;
    typedRecno_ = currentRecno();
  }
  paint(entry_);
  if (korean_) text::setKoreanInput(this);
  // The focus coming back after a message: the text is selected, so that the
  // next keys replace it (a full mask would drop them), whatever a click does.
  if (selects_ || (!userMove(e->reason()) && !edited_)) {
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, this, [this] {
      if (hasFocus() && !edited_) selectAll();
    });
    selectAll();
  }
  emit entered();
}

void InputBox::focusOutEvent(QFocusEvent* e) {
  reentered_ = false;
  if (!userMove(e->reason())) {
    // The line's own editingFinished would say the entry ended.
    const QSignalBlocker quiet(this);
    QLineEdit::focusOutEvent(e);
    paint(kWhite);
    return;
  }
  QLineEdit::focusOutEvent(e);
  paint(kWhite);
  leaveReason_ = e->reason();
  RowSnapshot before;
  const Outcome o = commitTyped(before);
  // The document is gone: no leave step computes on the one shown instead.
  if (o == Outcome::Gone) return;
  // Nothing was stored: the form has nothing new to compute, and a step run
  // over the box's earlier text would bring a second message.
  if (o == Outcome::Refused) return takeFocusBack(*this);
  const int commits = shell::commitsReported();
  {
    LeavingEntry entry(o == Outcome::Written ? this : nullptr);
    runLeaveStep(*this, before, [&] {
      if (o == Outcome::Written) emit typedIn();
      emit left();
    });
  }
  // A box may keep what it wrote buffered for the form's save (the earlier number box).
  if (o == Outcome::Written && !property("kvqcBuffersWhenLeft").toBool() && shell::commitsReported() == commits)
    commitLeftRow(*this, before);
  // The leave step may have computed the field again, or kept its value:
  // what was typed is not left showing over it.
  if (o == Outcome::Written) showLeft();
  if (o == Outcome::Refused) takeFocusBack(*this);
}

void InputBox::startEntry() {
  keptText_ = text();
  edited_ = false;
  typedRecno_ = currentRecno();
  selectAll();
  reentered_ = true;
}

void InputBox::showLeft() {
  if (!binding_.bound() || edited_) return;
  xb::WorkArea* wa = binding_.area();
  const int pos = wa && !wa->eof() ? wa->fieldPos(binding_.field) : 0;
  if (!pos) return;
  loading_ = true;
  setText(display());
  loading_ = false;
  shown_ = shownOf(wa, pos);
}

void InputBox::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    emit rightClicked();
    e->accept();
    return;
  }
  QLineEdit::mousePressEvent(e);
  if (reentered_ && e->button() == Qt::LeftButton) selectAll();
  reentered_ = false;
  runFormStep(*this, [this] { emit clicked(); });
}

void InputBox::mouseDoubleClickEvent(QMouseEvent* e) {
  QLineEdit::mouseDoubleClickEvent(e);
  emit doubleClicked();
}

void setMemberText(QWidget* w, const QString& text, const QString& owner, const QString& name,
                   const QString& routine, std::source_location at) {
  if (auto* b = qobject_cast<InputBox*>(w))
    b->setValue(text, at);
  else if (auto* l = qobject_cast<QLabel*>(w))
    l->setText(text);
  else
    throw shell::Failure({1734, QStringLiteral("%1.%2 를 찾을 수 없습니다").arg(owner, name), {}, routine, 0});
}

}  // namespace frame