#pragma once
// What the pages of the phone book window share: the item model over one of
// the book's tables, and the window's buttons.
#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>

#include "platform/xbase/model.h"

class QPushButton;
class QWidget;

namespace phonebook {

// An item model over one of the book's tables with the page's captions and
// one highlighted column.
class BookModel : public xb::TableModel {
 public:
  BookModel(xb::WorkArea* area, const QStringList& fields, const QStringList& captions, QObject* parent)
      : xb::TableModel(area, fields, parent), captions_(captions) {}
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section < captions_.size()) return captions_[section];
    if (o == Qt::Horizontal && role == Qt::FontRole && section == highlight_) {
      QFont f;
      f.setBold(true);
      return f;
    }
    return xb::TableModel::headerData(section, o, role);
  }
  QVariant data(const QModelIndex& i, int role) const override {
    if (role == Qt::BackgroundRole && i.column() == highlight_) return QColor(255, 255, 200);
    // A 0/1 column reads as a check box, not as a number.
    if (i.column() == tick_) {
      if (role == Qt::CheckStateRole)
        return xb::TableModel::data(i, Qt::EditRole).toInt() == 1 ? Qt::Checked : Qt::Unchecked;
      if (role == Qt::DisplayRole || role == Qt::EditRole) return QVariant();
    }
    return xb::TableModel::data(i, role);
  }
  void setTickColumn(int c) { tick_ = c; }
  void setHighlight(int c) {
    highlight_ = c;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  }

 private:
  QStringList captions_;
  int highlight_ = -1;
  int tick_ = -1;
};

// A button of the window, named, and kept among the window's buttons.
QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent, QList<QPushButton*>& all);

}  // namespace phonebook
