#include "frame/boxes.h"

#include <QFocusEvent>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTimer>

#include "platform/num/num.h"
#include "shell/errors.h"
#include "platform/text/text.h"
#include "platform/xbase/workarea.h"

namespace frame {

// ---- masks ----

MaskValidator::MaskValidator(const QString& mask, QObject* parent) : QValidator(parent), mask_(mask) {
  static const QRegularExpression number(QStringLiteral("^9+(\\.9+)?$"));
  numeric_ = number.match(mask).hasMatch();
  if (numeric_) {
    const int point = mask.indexOf(QLatin1Char('.'));
    intDigits_ = point < 0 ? mask.size() : point;
    decimals_ = point < 0 ? 0 : mask.size() - point - 1;
  }
}

QValidator::State MaskValidator::validate(QString& input, int& pos) const {
  if (mask_.isEmpty()) return Acceptable;
  if (numeric_) {
    const QString s = input.trimmed();
    if (s.isEmpty()) return Acceptable;
    static const QRegularExpression shape(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const auto m = shape.match(s);
    if (!m.hasMatch()) return Invalid;
    const int whole = int(m.captured(1).size() + m.captured(2).size());
    const bool point = s.contains(QLatin1Char('.'));
    if (whole > intDigits_) return Invalid;
    if (point && decimals_ == 0) return Invalid;
    if (m.captured(3).size() > decimals_) return Invalid;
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

// ---- input box ----

InputBox::InputBox(QWidget* parent) : QLineEdit(parent) {
  paint(kWhite);
  connect(this, &QLineEdit::textEdited, this, [this] { writeBack(); });
}

void InputBox::setBinding(Binding b) {
  binding_ = std::move(b);
  refresh();
}

void InputBox::setMask(const QString& mask) {
  delete validator_;
  validator_ = nullptr;
  if (mask.isEmpty()) {
    setValidator(nullptr);
    return;
  }
  validator_ = new MaskValidator(mask, this);
  setValidator(validator_);
  if (!validator_->numeric()) setMaxLength(int(mask.size()));
}

QString InputBox::mask() const { return validator_ ? validator_->mask() : QString(); }

QString InputBox::display() const {
  xb::WorkArea* wa = binding_.area ? binding_.area() : nullptr;
  if (!wa || wa->eof()) return {};
  const int pos = wa->fieldPos(binding_.field);
  if (!pos) return {};
  const xb::Field& f = wa->field(pos);
  const xb::Value v = wa->get(pos);
  switch (f.type) {
    case xb::FieldType::Double:
      // A double of a server's view whose places the driver did not tell
      // (decimals 0) shows the value as stored, not cut to a whole number.
      if (f.decimals == 0) return num::shortest(v.toDouble());
      [[fallthrough]];
    case xb::FieldType::Numeric:
    case xb::FieldType::Float:
    case xb::FieldType::Currency:
      return num::str(v.toDouble(), f.width, f.decimals).trimmed();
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
  loading_ = true;
  setText(display());
  loading_ = false;
}

void InputBox::writeBack() {
  if (loading_ || !binding_.bound()) return;
  xb::WorkArea* wa = binding_.area();
  if (!wa || wa->eof()) return;
  const int pos = wa->fieldPos(binding_.field);
  if (!pos) return;
  const xb::Field& f = wa->field(pos);
  switch (f.type) {
    case xb::FieldType::Numeric:
    case xb::FieldType::Float:
    case xb::FieldType::Double:
    case xb::FieldType::Currency:
    case xb::FieldType::Integer: wa->replace(pos, num::val(text())); break;
    case xb::FieldType::Date:
      wa->replace(pos, QDate::fromString(text().trimmed(), QStringLiteral("yyyy.MM.dd")));
      break;
    case xb::FieldType::Logical: wa->replace(pos, text().trimmed().toUpper().startsWith(u'T')); break;
    default: wa->replace(pos, text());
  }
}

void InputBox::setValue(const QString& t) {
  setText(t);
  writeBack();
}

void InputBox::setNumber(double v) {
  xb::WorkArea* wa = binding_.area ? binding_.area() : nullptr;
  const int pos = wa ? wa->fieldPos(binding_.field) : 0;
  const int decimals = pos ? wa->field(pos).decimals : 10;
  const QString s = pos ? num::str(v, wa->field(pos).width, decimals).trimmed()
                        : QString::number(num::round(v, decimals), 'g', 15);
  setValue(s);
}

double InputBox::number() const { return num::val(text()); }

void InputBox::paint(const QColor& c) {
  QPalette p = palette();
  p.setColor(QPalette::Base, c);
  setPalette(p);
}

void InputBox::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  paint(entry_);
  if (korean_) text::setKoreanInput(this);
  if (selects_) {
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, this, [this] {
      if (hasFocus()) selectAll();
    });
    selectAll();
  }
  emit entered();
}

void InputBox::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  paint(kWhite);
  if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
  emit left();
}

void InputBox::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    emit rightClicked();
    e->accept();
    return;
  }
  QLineEdit::mousePressEvent(e);
  emit clicked();
}

void InputBox::mouseDoubleClickEvent(QMouseEvent* e) {
  QLineEdit::mouseDoubleClickEvent(e);
  emit doubleClicked();
}

// ---- date box ----

QDate emptyDateMark() { return QDate(1000, 1, 1); }

DateBox::DateBox(QWidget* parent) : QDateEdit(parent) {
  setCalendarPopup(true);
  setDisplayFormat(QStringLiteral("yyyy.MM.dd"));
  setMinimumDate(emptyDateMark());
  setSpecialValueText(QStringLiteral(" "));
  setDate(emptyDateMark());
  connect(this, &QDateEdit::dateChanged, this, [this] {
    writeBack();
    if (!loading_) emit changed();
  });
}

void DateBox::setBinding(Binding b) {
  binding_ = std::move(b);
  refresh();
}

void DateBox::refresh() {
  if (!binding_.bound()) return;
  xb::WorkArea* wa = binding_.area();
  QDate d;
  if (wa && !wa->eof() && wa->fieldPos(binding_.field)) d = wa->get(binding_.field).toDate();
  loading_ = true;
  setDate(d.isValid() ? d : emptyDateMark());
  loading_ = false;
}

void DateBox::setValue(const QDate& d) { setDate(d.isValid() ? d : emptyDateMark()); }

QDate DateBox::value() const { return date() == emptyDateMark() ? QDate() : date(); }

void DateBox::writeBack() {
  if (loading_ || !binding_.bound()) return;
  xb::WorkArea* wa = binding_.area();
  if (!wa || wa->eof() || !wa->fieldPos(binding_.field)) return;
  wa->replace(binding_.field, value());
}

void DateBox::focusOutEvent(QFocusEvent* e) {
  QDateEdit::focusOutEvent(e);
  if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
  emit left();
}

void DateBox::keyPressEvent(QKeyEvent* e) {
  // Delete empties the date.
  if (e->key() == Qt::Key_Delete) {
    setValue(QDate());
    e->accept();
    return;
  }
  QDateEdit::keyPressEvent(e);
}

void setMemberText(QWidget* w, const QString& text, const QString& owner, const QString& name,
                   const QString& routine) {
  if (auto* b = qobject_cast<InputBox*>(w))
    b->setValue(text);
  else if (auto* l = qobject_cast<QLabel*>(w))
    l->setText(text);
  else
    throw shell::Failure({1734, QStringLiteral("%1.%2 를 찾을 수 없습니다").arg(owner, name), {}, routine, 0});
}

}  // namespace frame
