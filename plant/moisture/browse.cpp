/*
 * Shows the rows of a work area in a modal table and moves the area to the row the user picks.
 * Filling the table walks the area's own cursor, so the record numbers are noted on the way and
 * the chosen one leads back. logPicker fixes the title and columns for the logs and returns the
 * call as a function.
 */
#include "plant/moisture/browse.h"

#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/text/text.h"
#include "platform/xbase/workarea.h"

namespace moisture {

QString listCell(const QVariant& v) {
  QDate d;
  // The variant's type decides, not its text: a date held as a string is only trimmed.
  if (v.typeId() == QMetaType::QDate)
    d = v.toDate();
  else if (v.typeId() == QMetaType::QDateTime)
    d = v.toDateTime().date();
  else
    return text::alltrim(v.toString());
  return d.isValid() ? d.toString(QStringLiteral("yyyy.MM.dd")) : QString();
}

// The browse window of a picker: the rows of `area`, a row taken only when
// chosen (double click or the OK button).
bool browseRows(QWidget* parent, xb::WorkArea& area, const QString& title, const QStringList& columns) {
  QDialog d(parent);
  d.setWindowTitle(title);
  auto* lay = new QVBoxLayout(&d);
  auto* t = new QTableWidget(&d);
  lay->addWidget(t);
  QStringList heads;
  QStringList fields;
  for (const QString& c : columns) {
    // "gp1| G1표면수 " splits at the first bar into the field gp1 and a heading that keeps its
    // padding blanks.
    fields << c.section(u'|', 0, 0);
    heads << c.section(u'|', 1);
  }
  t->setColumnCount(int(fields.size()));
  t->setHorizontalHeaderLabels(heads);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // recnos[r] belongs to table row r; both grow in the same pass, and sorting the table would
  // break the match.
  QList<int> recnos;
  area.goTop();
  while (!area.eof()) {
    const int r = t->rowCount();
    t->insertRow(r);
    for (int c = 0; c < fields.size(); ++c) t->setItem(r, c, new QTableWidgetItem(listCell(area.get(fields[c]))));
    recnos << area.recno();
    area.skip();
  }
  t->resizeColumnsToContents();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
  lay->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
  QObject::connect(t, &QTableWidget::cellDoubleClicked, &d, &QDialog::accept);
  d.resize(720, 420);
  // OK without a current row, as in an empty table, counts as a cancel, because recnos has no
  // entry for row -1.
  if (d.exec() != QDialog::Accepted || t->currentRow() < 0) return false;
  area.go(recnos[t->currentRow()]);
  return true;
}

LogPicker logPicker(QWidget* parent) {
  // Only the pointer is captured, so the parent must outlive the returned picker.
  return [parent](xb::WorkArea& logs) {
    return browseRows(parent, logs, QStringLiteral(" >  표면수 및 입도 관리 일보  < "),
                      {"docuno| 서류번호 ", "ndate| 일    자 ", "gp1| G1표면수 ", "gp5| G2표면수 ", "p1| S1표면수 ",
                       "p5| S2표면수 "});
  };
}

}  // namespace moisture
