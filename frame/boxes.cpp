#include "frame/boxes.h"

#include <optional>

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QFrame>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QFocusEvent>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <cmath>
#include <QPointer>
#include <QTimer>

#include "frame/baseform.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/overflow.h"
#include "shell/runtime.h"
#include "platform/text/text.h"
#include "platform/xbase/store.h"
#include "platform/xbase/workarea.h"

namespace frame {

// ---- masks ----

MaskValidator::MaskValidator(const QString& mask, QObject* parent) : QValidator(parent), mask_(mask) {
  // Commas between the 9s of the whole part are the mask's separators, drawn
  // by the box, not typed as part of the number.
  static const QRegularExpression number(QStringLiteral("^9[9,]*(\\.9+)?$"));
  numeric_ = number.match(mask).hasMatch() && !mask.contains(QStringLiteral(",,")) &&
             !mask.contains(QStringLiteral(",."));
  if (numeric_) {
    const int point = mask.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? mask : mask.left(point);
    intDigits_ = int(whole.count(u'9'));
    decimals_ = point < 0 ? 0 : int(mask.size()) - point - 1;
    grouped_ = whole.contains(u',');
  }
}

QString MaskValidator::bare(const QString& typed) const {
  if (!grouped_) return typed;
  QString s = typed;
  return s.remove(u',');
}

bool MaskValidator::groupsRight(const QString& typed) const {
  // "6,000.0" or "6000.0", not "60,00.0": a comma typed stands where the
  // mask draws one.
  QString s = typed.trimmed();
  if (!s.contains(u',')) return true;
  if (!grouped_) return false;
  if (!s.isEmpty() && (s[0] == u'+' || s[0] == u'-')) s.remove(0, 1);
  const int point = int(s.indexOf(u'.'));
  if (point >= 0 && s.indexOf(u',', point) >= 0) return false;
  const QStringList groups = (point < 0 ? s : s.left(point)).split(u',');
  if (groups.front().isEmpty() || groups.front().size() > 3) return false;
  for (qsizetype i = 1; i < groups.size(); ++i)
    if (groups[i].size() != 3) return false;
  return true;
}

QValidator::State MaskValidator::validate(QString& input, int& pos) const {
  if (mask_.isEmpty()) return Acceptable;
  if (numeric_) {
    if (!groupsRight(input)) return Invalid;
    const QString s = bare(input).trimmed();
    if (s.isEmpty()) return Acceptable;
    static const QRegularExpression shape(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const auto m = shape.match(s);
    if (!m.hasMatch()) return Invalid;
    if (!signed_ && !m.captured(1).isEmpty()) return Invalid;
    const int whole = int(m.captured(1).size() + m.captured(2).size());
    const bool point = s.contains(QLatin1Char('.'));
    const int decimals = qMax(decimals_, fieldDecimals_);
    if (whole > intDigits_) return Invalid;
    if (point && decimals == 0) return Invalid;
    if (m.captured(3).size() > decimals) return Invalid;
    return Acceptable;
  }
  // Position by position, in CP949 bytes; a literal is put in by itself.
  QString out;
  int at = 0;  // byte position in the mask
  int newPos = pos;
  for (int i = 0; i < input.size(); ++i) {
    const QChar ch = input[i];
    if (at < mask_.size()) {
      const QChar m = mask_[at];
      if (m != u'9' && m != u'X' && ch != m) {
        out += m;
        ++at;
        if (i < pos) ++newPos;
      }
    }
    const int w = text::byteWidth(QString(ch));
    if (at + w > mask_.size()) return Invalid;
    for (int b = 0; b < w; ++b) {
      const QChar m = mask_[at + b];
      if (m == u'9') {
        if (!(ch.isDigit() || ch == u'+' || ch == u'-' || ch == u' ')) return Invalid;
      } else if (m != u'X' && ch != m) {
        return Invalid;
      }
    }
    out += ch;
    at += w;
  }
  input = out;
  pos = qMin(newPos, int(out.size()));
  return Acceptable;
}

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

// "'시험전 질량'", or "이" where nothing on the form names the box.
QString refusedBoxName(const QWidget& box) {
  const QString name = nameAt(&box);
  return name.isEmpty() ? QStringLiteral("이") : QStringLiteral("'%1'").arg(name);
}

}  // namespace

bool valueFits(const xb::Field& f, double v) { return xb::fits(f, QVariant(v)); }

QString tooLongText(const QString& name, int width) {
  const QString shown = name.isEmpty() ? QStringLiteral("이") : QStringLiteral("'%1'").arg(name);
  return QString::fromUtf8(kTooLong).arg(shown).arg(width);
}

// ---- input box ----

namespace {

// The box whose value is being written: a question it brings shows numbers
// as it does.
QPointer<InputBox> enteringBox;

// The box whose leave step runs over what the person typed and was written.
QPointer<QWidget> leavingEntry;

struct LeavingEntry {
  QPointer<QWidget> was = leavingEntry;
  explicit LeavingEntry(QWidget* box) { leavingEntry = box; }
  ~LeavingEntry() { leavingEntry = was; }
  LeavingEntry(const LeavingEntry&) = delete;
  LeavingEntry& operator=(const LeavingEntry&) = delete;
};

// How the screen shows a value of field `f`: as the box being written, else
// the first box on view over a field of that name, draws it.
QString shownOnScreen(const xb::Field& f, const xb::Value& v) {
  auto shows = [&](const InputBox* b) {
    const Binding& bind = b->binding();
    xb::WorkArea* wa = bind.bound() ? bind.area() : nullptr;
    const int pos = wa ? wa->fieldPos(bind.field) : 0;
    if (!pos) return !bind.bound() && b->showsField().compare(f.name, Qt::CaseInsensitive) == 0;
    return wa->field(pos).name.compare(f.name, Qt::CaseInsensitive) == 0 && wa->field(pos).type == f.type;
  };
  if (enteringBox && shows(enteringBox)) return enteringBox->textFor(v, &f);
  QList<QWidget*> roots;
  if (QWidget* top = QApplication::activeModalWidget()) roots << top;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !roots.contains(w)) roots << w;
  for (QWidget* root : roots)
    for (InputBox* b : root->findChildren<InputBox*>())
      if (b->isVisibleTo(root) && shows(b)) return b->textFor(v, &f);
  return {};
}

// The grid whose cell `w` edits, or null.
QAbstractItemView* cellEditorOf(QWidget* w) {
  for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
    if (auto* v = qobject_cast<QAbstractItemView*>(p)) return v->viewport()->isAncestorOf(w) ? v : nullptr;
  return nullptr;
}

// A click elsewhere in the window ends the typing, as a person expects, also
// on a spot that takes no focus (a page, a caption, a picture): the box is
// left before the click does what it does. Esc in a grid's cell being typed
// into leaves the cell as "종료" would, then goes on to close the window: the
// grid's own Esc would drop what was typed.
class ClickAway : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && o->isWidgetType()) return escInCell(static_cast<QWidget*>(o), *static_cast<QKeyEvent*>(e));
    if (e->type() != QEvent::MouseButtonPress || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    QWidget* typing = QApplication::focusWidget();
    if (!typing || typing == w || typing->isAncestorOf(w) || typing->window() != w->window()) return false;
    if (w->focusPolicy() & Qt::ClickFocus) return false;  // the click takes the focus itself
    auto* box = qobject_cast<InputBox*>(typing);
    auto* date = qobject_cast<DateBox*>(typing);
    if (!(box && box->pendingEdit()) && !(date && date->isModified())) return false;
    typing->window()->setFocus(Qt::MouseFocusReason);
    return false;
  }

 private:
  static bool escInCell(QWidget* w, const QKeyEvent& k) {
    if (k.key() != Qt::Key_Escape || k.modifiers() || w != QApplication::focusWidget()) return false;
    QAbstractItemView* view = cellEditorOf(w);
    if (!view || QApplication::activePopupWidget()) return false;
    QPointer<QAbstractItemView> v(view);
    // The cell is left as a click elsewhere leaves it: its editor's value
    // goes to the grid, judged and written, then the window takes the Esc.
    const int told = ui::shownCount();
    view->setFocus(Qt::OtherFocusReason);
    if (!v || !v->isVisible()) return true;
    // A value the cell refused keeps the window open, as "종료" does: the
    // person corrects it where it was typed.
    if (ui::shownCount() != told) return true;
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(v, &again);
    return true;
  }
};

void watchClicksAway() {
  static bool watching = false;
  if (watching || !qApp) return;
  watching = true;
  qApp->installEventFilter(new ClickAway(qApp));
  shell::setValueShowing([](const xb::Field& f, const xb::Value& v) {
    switch (f.type) {
      case xb::FieldType::Numeric:
      case xb::FieldType::Float:
      case xb::FieldType::Double:
      case xb::FieldType::Currency: return shownOnScreen(f, v);
      default: return QString();
    }
  });
  // A form made but not shown (the window-less print) still names its
  // results by the captions of its boxes.
  shell::setHiddenFieldNaming([](const xb::WorkArea* wa, int pos) {
    for (QWidget* top : QApplication::topLevelWidgets())
      for (InputBox* b : top->findChildren<InputBox*>()) {
        const Binding& bind = b->binding();
        if (bind.bound() && bind.area() == wa && wa->fieldPos(bind.field) == pos) return boxCaption(*b);
      }
    return QString();
  });
}

// Whether what the user enters into `box` over a field of `wa` goes to the
// file at once: the form's own table and a dialog's; not a table the form
// commits by a step of its own (a panel's code list, as its focus leaves),
// nor a box that keeps its write buffered for the form's save.
bool entersAtOnce(const QWidget& box, const xb::WorkArea& wa) {
  if (box.property("kvqcBuffersWhenLeft").toBool()) return false;
  auto* f = qobject_cast<const BaseForm*>(box.window());
  return !f || f->tableOrNull() == &wa;
}

// What an entry's commit could not write is told; a window of its own
// (the phone book) runs without the program's run time.
void reportEntry(xb::WorkArea& wa, const xb::CommitResult& r) {
  // A write that carried another workstation's values of other fields
  // goes on to the report, which shows them and computes them again.
  if (r.ok && r.merged.isEmpty()) return;
  shell::Runtime* run = nullptr;
  try {
    run = &shell::rt();
  } catch (const std::logic_error&) {
  }
  if (run)
    shell::reportCommit(*run, wa.number(), r);
  else if (!r.ok)
    ui::message(QStringLiteral("서류를 저장하지 못했습니다. 입력한 내용은 남아 있습니다."), QStringLiteral("저장 확인"),
                ui::Icon::Warning);
}

}  // namespace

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

namespace {
// The document the form shows, by its record: typing belongs to it. Outside
// a test form (or at its end) none is told apart.
int documentRecno(const QWidget* box) {
  auto* f = qobject_cast<BaseForm*>(box->window());
  xb::WorkArea* wa = f ? f->tableOrNull() : nullptr;
  return wa && !wa->eof() ? wa->recno() : 0;
}
}  // namespace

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

// ---- the leave step ----


void commitLeftRow(QWidget& box, const RowSnapshot& written) {
  // What was typed is in the file when the box is left, also where the leave
  // step commits nothing: the form's table under its lock, as its save does.
  auto* f = qobject_cast<BaseForm*>(box.window());
  xb::WorkArea* wa = f ? f->tableOrNull() : nullptr;
  if (!wa || written.area != wa || !wa->modified()) return;
  shell::s_save(f->rt());
}

QWidget* entryBeingLeft() { return leavingEntry; }

RefusedEntry::RefusedEntry() : box_(qobject_cast<InputBox*>(leavingEntry.data())) {
  if (box_) typed_ = box_->text();
}

void RefusedEntry::show() {
  if (box_) box_->setText(typed_);
}

void RefusedEntry::takeFocus() {
  if (box_) takeFocusBack(*box_);
}

void takeFocusBack(QWidget& w) {
  QWidget* win = w.window();
  if (!win || !w.isVisible() || !w.isEnabled()) return;
  if (QApplication::activeWindow() != win) {
    win->activateWindow();
    if (QApplication::activeWindow() != win) QApplication::setActiveWindow(win);
  }
  // Not the person's own move: the box it came from, or the one the focus
  // was going to, runs no leave step for it, and the refused box keeps
  // what it was entered with.
  w.setFocus(Qt::ActiveWindowFocusReason);
  if (auto* b = qobject_cast<InputBox*>(&w)) {
    b->selectAll();
    b->reentered_ = true;
  } else if (auto* d = qobject_cast<DateBox*>(&w)) {
    d->selectAll();
  }
}

void runLeaveStep(QWidget& box, const RowSnapshot& before, const std::function<void()>& step) {
  auto undo = [&] {
    if (!before.area) return;
    restoreRow(before);
    if (auto* b = qobject_cast<InputBox*>(&box))
      b->undone();
    else if (auto* d = qobject_cast<DateBox*>(&box))
      d->undone();
    auto* f = qobject_cast<BaseForm*>(box.window());
    if (!f) return;
    // The results shown go back to those of the stored row.
    QTimer::singleShot(0, f, [f = QPointer<BaseForm>(f)] {
      if (!f) return;
      runFormStep(*f, [&] { f->화면계산표시(); });
      if (f) f->refreshForm();
    });
  };
  (void)shell::takeEditRefusal();
  try {
    runFormStep(box, step);
  } catch (const xb::FieldOverflow&) {
    (void)shell::takeEditRefusal();
    undo();
    takeFocusBack(box);
    throw;
  }
  if (shell::takeEditRefusal()) {
    undo();
    takeFocusBack(box);
  }
}

// ---- date box ----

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
