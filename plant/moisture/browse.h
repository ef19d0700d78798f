#pragma once
// The browse window of the log's pickers, and the picker a batch screen hands
// to moistureInForce.
#include <QString>
#include <QStringList>

#include "plant/moisture/lookup.h"

class QVariant;
class QWidget;

namespace xb {
class WorkArea;
}

namespace moisture {

// The rows of `area` under `title`, columns "FIELD|heading". True when the
// user chose a row (double click or OK): the area then stands on it.
bool browseRows(QWidget* parent, xb::WorkArea& area, const QString& title, const QStringList& columns);

// A value as the log's lists show it: a date as yyyy.mm.dd, an empty one
// blank; anything else trimmed.
QString listCell(const QVariant& v);

// The picker of the logs of every date, for a batch date without a log.
LogPicker logPicker(QWidget* parent);

}  // namespace moisture
