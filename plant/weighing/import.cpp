/*
 * Turns a panel query result into a list that can be ticked, and writes the ticked batches as the
 * rows of one new weighing document. The list leads with a logical CHK column; the import later
 * finds that column by name in its store and takes only undeleted rows where it is true. Two
 * static tables steer the writing by field name, and a column missing from either side is passed
 * over. The document must be appended before a batch is written, and one table update at the end
 * commits the rows.
 */
#include "plant/weighing/import.h"

#include <algorithm>

#include "frame/numbering.h"
#include "plant/moisture/lookup.h"
#include "platform/xbase/writekinds.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/xbase/cursor.h"

namespace weighing {

std::shared_ptr<xb::Cursor> panelRows(const std::shared_ptr<xb::Cursor>& result, bool byTime) {
  QList<xb::Field> fields{{QStringLiteral("CHK"), xb::FieldType::Logical, 1, 0}};
  // Holds the source index of each kept column, because the dropped chk may stand anywhere: time,
  // chk, sno gives from = {0, 2} and the fields CHK, time, sno.
  QList<int> from;
  for (int i = 0; i < result->fields().size(); ++i) {
    if (result->fields()[i].name.compare(QLatin1String("chk"), Qt::CaseInsensitive) == 0) continue;
    fields << result->fields()[i];
    from << i;
  }
  QList<xb::Row> rows;
  for (int r = 1; r <= result->recordCount(); ++r)
    if (!result->isDeleted(r)) rows << result->read(r);
  if (byTime) {
    const int t = result->fieldIndex(QStringLiteral("time"));
    // A result without a time column keeps its order. The stable sort also leaves batches with
    // equal times as they were returned.
    if (t >= 0)
      std::stable_sort(rows.begin(), rows.end(), [t](const xb::Row& a, const xb::Row& b) {
        return text::compare(text::alltrim(a.values[t].toString()), text::alltrim(b.values[t].toString())) < 0;
      });
  }
  auto out = xb::Cursor::create(QStringLiteral("tbp1_data"), fields);
  for (const xb::Row& in : rows) {
    xb::Row row = out->blankRow();
    row.values[0] = false;
    for (int k = 0; k < from.size(); ++k) row.values[k + 1] = in.values[from[k]];
    out->append(row);
  }
  return out;
}

// The two records number materials differently: c2 goes to ce2 or fly, and ad4 to ae4 in DONG but
// ad3 in WCON.
const QList<ColumnMap>& importColumns() {
  static const QList<ColumnMap> m = {
      {"time", "ti", "time"}, {"sno", "sno", "sno"},   {"m3", "m3", "m3"},     {"g1", "go1", "g1"},
      {"g2", "go2", "g2"},    {"g3", "go3", "g3"},     {"g4", "go4", "g4"},    {"s1", "sa1", "s"},
      {"s2", "sa2", "s2"},    {"c1", "ce1", "c"},      {"c2", "ce2", "fly"},   {"c3", "ce3", "c3"},
      {"w1", "wa1", "w1"},    {"w2", "wa2", "w2"},     {"ad1", "ae1", "ad"},   {"ad2", "ae2", "ad1"},
      {"ad3", "ae3", "ad2"},  {"ad4", "ae4", "ad3"},   {"type", "type", "type"}, {"msx", "msx", "msx"},
      {"sms1", "ps1", "ps1"}, {"sms2", "ps2", "ps2"},  {"sms3", "ps3", "ps3"}, {"smg1", "pg1", "pg1"},
      {"smg2", "pg2", "pg2"}, {"smg3", "pg3", "pg3"},  {"bp", "bp", "bp"},   {"cno", "cno", "cno"}};
  return m;
}

const QList<OverlapColumn>& overlapColumns() {
  static const QList<OverlapColumn> m = {{"s1g1", moisture::retainedFields(1)},
                                         {"s2g2", moisture::retainedFields(2)},
                                         {"s3g3", moisture::retainedFields(3)},
                                         {"g1s1", moisture::passingFields(1)},
                                         {"g2s2", moisture::passingFields(2)}};
  return m;
}

namespace {

// A panel value into a weighing field of another kind (the panel keeps mix
// codes and series as text, times as "HH:MM:SS").
QVariant convert(const QVariant& v, const xb::Field& to) {
  // The kind of the target field picks the conversion, whatever the panel column's own kind; kinds
  // not named here pass through unchanged.
  switch (to.type) {
    case xb::FieldType::Character: {
      QString s = text::alltrim(v.toString());
      return s;
    }
    case xb::FieldType::Numeric:
    case xb::FieldType::Float:
    case xb::FieldType::Integer:
      return v.typeId() == QMetaType::QString ? num::val(v.toString()) : v.toDouble();
    default:
      return v;
  }
}

}  // namespace

Imported importBatches(xb::WorkArea& doc, xb::Store& panel, const QDate& date, bool dong) {
  Imported out;
  const int chk = panel.fieldIndex(QStringLiteral("chk"));
  QList<xb::Row> ticked;
  for (int r = 1; r <= panel.recordCount(); ++r)
    if (!panel.isDeleted(r) && chk >= 0 && panel.readField(r, chk).toBool()) ticked << panel.read(r);
  // Returns before doc is touched, so an empty choice uses up no document number.
  if (ticked.isEmpty()) return out;

  // Writes over the current row of doc, so the row to fill must be current before each call.
  auto write = [&](const xb::Row& row) {
    for (const ColumnMap& m : importColumns()) {
      const int at = panel.fieldIndex(QString::fromLatin1(m.panel));
      const QString field = QString::fromLatin1(dong ? m.dong : m.wcon);
      const int pos = doc.fieldPos(field);
      // The two look-ups signal a missing field differently: fieldIndex with a negative, fieldPos
      // with zero or less.
      if (at < 0 || pos <= 0) continue;
      QVariant v = convert(row.values[at], doc.field(pos));
      if (field == u"ti") v = text::left(v.toString(), 5);  // "08:10:00" is 08:10
      doc.replace(field, v);
    }
    for (const OverlapColumn& m : overlapColumns()) {
      const int at = panel.fieldIndex(QString::fromLatin1(m.panel));
      if (at < 0) continue;
      const QVariant v = row.values[at];
      const double share = v.typeId() == QMetaType::QString ? num::val(v.toString()) : v.toDouble();
      for (const QString& field : m.fields)
        if (doc.fieldPos(field) > 0) doc.replace(field, share);
    }
  };

  const frame::NewDocument n = frame::appendNewDocument(doc, date);
  if (n.outcome != frame::NewDocument::Appended) {
    out.dayFull = n.outcome == frame::NewDocument::DayFull;
    out.lockRefused = n.outcome == frame::NewDocument::LockRefused;
    return out;
  }
  out.docuno = n.docuno;
  out.firstRecno = doc.recno();
  // The ticked batches make the new document: the import's own rows.
  xb::SystemWrites import("import");
  // Taken before the first write, so each further row starts from the new document's own row and
  // not from the first batch's figures.
  const xb::Row first = doc.currentRow();
  write(ticked.first());
  out.rows = 1;
  for (int k = 1; k < ticked.size(); ++k) {
    doc.appendRow(first);
    write(ticked[k]);
    ++out.rows;
  }
  out.commit = doc.tableUpdateLocked(false);
  return out;
}

}  // namespace weighing
