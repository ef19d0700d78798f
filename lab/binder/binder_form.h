#pragma once
// The frame as the cement and mortar sheets carry it: title strip, document
// number and search, the header lookups (all six, or the tester alone on the
// mortar sheet), lot number, lot size and plant, the date boxes, the record
// list and the bar; then the sheet's own rows of boxes and labels.
#include <QLabel>
#include <QStringList>

#include "frame/baseform.h"

namespace binder {

class BinderForm : public frame::BaseForm {
  Q_OBJECT

 public:
  enum class Header { Full, Reduced };
  BinderForm(shell::Runtime& rt, const QString& name, const QString& caption, const QString& title, Header header,
             QWidget* parent);

  // The recalculation ends here: the document committed (a refused lock is
  // told, the edits stay buffered) and the form redrawn.
  void commitAndRefresh();

 protected:
  void build() override;
  // The sheet's own controls, under the header.
  virtual void buildSheet() = 0;
  // The document the recalculation works on: the current row of area 1,
  // 현레코드위치 set to it. False when there is none.
  bool currentDocument();

  // A fixed caption.
  QLabel* caption(const QString& text, const QRect& at, Qt::Alignment align = Qt::AlignCenter, bool framed = true);
  // A label the recalculation writes (a limit, a mean, a verdict).
  QLabel* result(const QString& member, const QRect& at, const QString& text = {});
  void setLabel(const QString& member, const QString& text);
  // Recalculates when the box is left after its text changed.
  void recalcWhenChanged(frame::InputBox* box);
  void recalcWhenChanged(const QStringList& members);

  // One row of an item sheet: the group caption (its lines; a row without
  // one continues the group above), the item caption, the reading boxes,
  // the mean, the limit and the verdict label.
  struct ItemRow {
    QStringList group;
    QString item;
    QStringList members, fields;
    QString mask;
    int maxLength = 0;
    QString mean;                  // member of the mean label; empty: none
    QString limit, limitText;      // member of the limit label (empty: fixed caption) and its text
    QString verdict;               // member of the verdict label; empty: none
  };
  // Headings, then the rows from `top`; the boxes recalculate when left
  // changed. Returns the bottom of the sheet.
  // `sides`: vertical headings left of the groups, each over a number of rows.
  int buildItemRows(const QList<ItemRow>& rows, int top, int rowHeight, bool withMean,
                    const QList<std::pair<int, QString>>& sides = {});

  static constexpr int kSheetTop = 296;

 private:
  QString title_;
  Header header_;
};

}  // namespace binder
