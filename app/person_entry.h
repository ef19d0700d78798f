// What a person's entry wrote and the widgets a person puts values in, for
// the sweeps of every widget of a window: the fields an entry changed, the
// other workstation storing values of its own in them, and per kind of widget
// (a box, a drop-down, a tick or an option group, a grid's cell) the steps of
// the hands that put each value in.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "app/person_testing.h"
#include "frame/boxes.h"

namespace app::person_testing {

// ---- what an entry wrote ----

// The value of each field an entry changed, by place ("file|recno|field").
using Values = QMap<QString, QVariant>;

inline QString key(const Place& p) { return p.file + u'|' + QString::number(p.recno) + u'|' + p.field; }
inline Place placeOf(const QString& k) {
  const QStringList s = k.split(u'|');
  return Place{s[0], s[1].toInt(), s[2]};
}
inline QString fieldOf(const QString& k) { return k.section(u'|', 2); }

// The values as a reading of the folder held them.
inline Values valuesIn(const Files& files, const QSet<QString>& places) {
  Values out;
  QTemporaryDir tmp;
  QMap<QString, QString> copies;
  for (const QString& k : places) {
    const Place p = placeOf(k);
    if (!copies.contains(p.file)) {
      const QString c = tmp.filePath(QString::number(copies.size()) + QStringLiteral(".dbf"));
      QFile out(c);
      if (files.count(p.file) && out.open(QIODevice::WriteOnly)) out.write(files.at(p.file));
      copies.insert(p.file, c);
    }
    out.insert(k, onDisk(copies.value(p.file), p.recno, p.field));
  }
  return out;
}

inline QString show(const Values& v) {
  QStringList s;
  for (auto it = v.begin(); it != v.end(); ++it) s << fieldOf(it.key()) + u'=' + said(it.value());
  return s.join(u' ');
}

// The other workstation stores each value; false where a record stayed locked.
inline bool otherStores(const Values& v) {
  bool ok = true;
  for (auto it = v.begin(); it != v.end(); ++it) {
    const Place p = placeOf(it.key());
    ok = otherWrites(p.file, p.recno, p.field, it.value()) && ok;
  }
  return ok;
}

// A value of the field's type unlike any in `not`, that the field holds.
inline QVariant unlike(const QString& place, const QList<QVariant>& avoid, int salt) {
  const Place p = placeOf(place);
  auto t = xb::DbfTable::open(p.file);
  const int i = t->fieldIndex(p.field);
  if (i < 0) return {};
  const xb::Field fd = t->fields()[i];
  bool digitsOnly = fd.type == xb::FieldType::Character;
  int filled = 0;
  for (const QVariant& a : avoid) {
    const QString t = a.toString().trimmed();
    if (t.isEmpty()) continue;
    ++filled;
    digitsOnly = digitsOnly && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
  }
  digitsOnly = digitsOnly && filled > 0;
  auto free = [&](const QVariant& v) {
    QVariant stored;
    if (v.typeId() == QMetaType::Double && (fd.type == xb::FieldType::Numeric || fd.type == xb::FieldType::Float) &&
        !frame::valueFits(fd, v.toDouble()))
      return QVariant();  // more than the field holds
    try {
      stored = plain(fd, xb::fitValue(fd, v));
    } catch (const std::exception&) {
      return QVariant();  // more than the field holds
    }
    for (const QVariant& a : avoid)
      if (same(stored, a)) return QVariant();
    return stored;
  };
  for (int n = 0; n < 12; ++n) {
    QVariant v;
    switch (fd.type) {
      case xb::FieldType::Date: v = free(QDate(2031, 1 + (salt + n) % 12, 3 + n)); break;
      case xb::FieldType::Logical: v = free(n % 2 == 0); break;
      case xb::FieldType::Character:
      case xb::FieldType::Memo:
        // A field the entry filled with digits (a masked box's) gets digits:
        // the other's box has the same mask.
        if (digitsOnly) {
          v = free(QString::number(11 + (salt * 7 + n * 13) % 89).left(std::max(1, fd.width)));
          break;
        }
        v = free(QStringLiteral("W%1").arg(QChar(u'Z' - (salt + n) % 26)).left(std::max(1, fd.width)));
        break;
      default: v = free(double(7 + (salt + n) % 9)); break;
    }
    if (v.isValid()) return v;
  }
  return {};
}

// ---- the widgets ----

// One widget and how a person puts each of its values in.
struct Widget {
  QString kind, name;
  QPointer<QWidget> w;
  Place own;  // the bound field, where the widget has one
  virtual ~Widget() = default;
  // How many values the person can choose between, and the steps of the i-th.
  virtual int values() = 0;
  virtual QString valueText(int i) = 0;
  virtual QList<Step> steps(int i) = 0;
  // The i-th value as the bound field holds it, where it holds what is typed.
  virtual QVariant typed(int) { return {}; }
  // Found by the control round: the fields of the widget's entry, and whether
  // its own field holds what the person puts in (an entry, not a result).
  QSet<QString> entry;
  bool entered = false;
  bool alive() const { return w && w->isVisible() && w->isEnabled(); }
  QString label() const { return kind + u' ' + name; }
};

inline Step pressStep(QPointer<QWidget> w) {
  return clickStep([w]() -> QWidget* { return w; }, [](QWidget* b) { return b->rect().center(); });
}

// Arrived at by Tab, as a person arrives where a click is the screen's own
// command, not the start of typing.
inline Step tabIntoStep(QPointer<QWidget> w) {
  return [w] {
    if (!w) return;
    activate(w);
    w->setFocus(Qt::TabFocusReason);
  };
}

struct BoxWidget : Widget {
  QStringList texts;
  xb::Field field;
  bool byTab = false;
  int values() override { return int(texts.size()); }
  QString valueText(int i) override { return texts[i]; }
  QList<Step> steps(int i) override { return QList<Step>{byTab ? tabIntoStep(w) : pressStep(w)} + typing(texts[i]); }
  QVariant typed(int i) override {
    if (!own.valid()) return {};
    if (kind == QLatin1String("date")) return QDate::fromString(texts[i], QStringLiteral("yyyyMMdd"));
    return field.type == xb::FieldType::Character ? QVariant(texts[i]) : QVariant(plain(field, texts[i].toDouble()));
  }
};

struct ComboWidget : Widget {
  QComboBox* combo() const { return static_cast<QComboBox*>(w.data()); }
  QList<int> items;  // the indexes tried
  int values() override { return int(items.size()); }
  QString valueText(int i) override { return combo() ? combo()->itemText(items[i]) : QString(); }
  // Pressed open, the first item, down to the one, Return; one that takes
  // typing (an editable drop-down) is typed into as a box.
  QList<Step> steps(int i) override {
    if (combo() && combo()->isEditable()) return QList<Step>{pressStep(w)} + typing(combo()->itemText(items[i]));
    QList<Step> s{pressStep(w), keyStep(Qt::Key_Home)};
    for (int n = 0; n < items[i]; ++n) s << keyStep(Qt::Key_Down);
    s << keyStep(Qt::Key_Return);
    return s;
  }
};

struct ButtonWidget : Widget {
  QList<QPointer<QAbstractButton>> states;  // a tick: itself twice; options: the group's buttons
  int values() override { return int(states.size()); }
  QString valueText(int i) override { return states[i] ? states[i]->text() : QString(); }
  QList<Step> steps(int i) override { return {pressStep(states[i].data())}; }
};

struct CellWidget : Widget {
  QPointer<QAbstractItemView> view;
  int column = 0;
  QStringList texts;
  int values() override { return int(texts.size()); }
  QString valueText(int i) override { return texts[i]; }
  QList<Step> steps(int i) override {
    QPointer<QAbstractItemView> g(view);
    const int c = column;
    auto vp = [g]() -> QWidget* { return g ? g->viewport() : nullptr; };
    auto at = [g, c](QWidget*) { return g->visualRect(g->model()->index(0, c)).center(); };
    return QList<Step>{clickStep(vp, at), clickStep(vp, at, true)} + typing(texts[i], Qt::Key_Return);
  }
};

inline bool inside(QWidget* w, const std::function<bool(QWidget*)>& is) {
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (is(p)) return true;
  return false;
}


}  // namespace app::person_testing
