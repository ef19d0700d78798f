#pragma once
// The parts every test form's screen starts with, in the places the forms
// share: the title strip with the form's title (`Label1`), the document
// number field and the search strip; and the column of header lookups.
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QWidget;

namespace frame {

class BaseForm;

// The title is centred over [titleLeft, titleLeft + titleWidth).
void buildFormTop(BaseForm& form, const QString& title, int titleLeft = 260, int titleWidth = 545);

// One lookup per class name ("납품처", "시험자", "규격", ...), stacked from
// (x, y), 28 pixels apart; a class without a caption of its own reads
// "규      격". Returns the y under the last one.
int addHeaderLookups(BaseForm& form, const QStringList& classes, int x = 20, int y = 90, int width = 400);

// The six lookups of a delivered lot's test, in their usual order.
QStringList standardHeaderLookups();

// Right of those lookups: the lot number box, lot size and the four dates
// (test, sampling, delivered "부터" .. "까지"); under the sixth lookup, the
// plant, whose name needs a lookup's width. Captions left of their boxes.
// `copiedLot`: the lot box of the forms' own copies (always the receiving
// list, plain commit, no recalculation).
void addDeliveredLotBoxes(BaseForm& form, bool copiedLot = false);
// The lot size, the four dates of that column and the plant under the
// lookups, without the lot number box and with the captions where the boxes
// put them.
void addDeliveredDateBoxes(BaseForm& form);
// "부터" right of the first receiving-date box (at `fromY`) and "까지" right
// of the second (at `untilY`), both starting at `x`.
void addPeriodWords(BaseForm& form, int x, int fromY, int untilY);

// A document of several rows moves all its rows when its number is changed:
// `renumber(before, after)` runs when the number box is left holding another
// number than it was entered with (not for a first number).
void onRenumber(BaseForm& form, std::function<void(const QString& before, const QString& after)> renumber);
// The usual renumbering: every row numbered `before` takes `after`, committed
// (a failure told), and the list and the form show the document again.
void renumberRows(BaseForm& form, const QString& before, const QString& after);

// The ruled cells of the sheet forms: a caption, shaded when `head`, centred
// unless `align` says otherwise; and a unit or note beside a box.
QLabel* sheetCaption(QWidget* parent, const QString& text, const QRect& at, bool head, int align = 0);
QLabel* sheetUnit(QWidget* parent, const QString& text, const QRect& at);

// Area 1 selected on a document row, its record number kept in 현레코드위치;
// false when there is none.
bool onDocumentRow(BaseForm& form);

// A form's title: Label1 in 16 point bold, centred at `at`.
QLabel* titleLabel(QWidget* parent, const QString& text, const QRect& at);

}  // namespace frame
