#include "mix/trials/wsachk_import.h"

#include "mix/trials/wsachk.h"
#include "platform/num/num.h"
#include "platform/sql/connection.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"

namespace trials {

namespace {

QString q(const char* name) { return sql::quoteIdentifier(QString::fromUtf8(name)); }

QString text(const xb::WorkArea& wa, const char* field) { return wa.get(QString::fromUtf8(field)).toString().trimmed(); }
double number(const xb::WorkArea& wa, const char* field) { return wa.get(QString::fromUtf8(field)).toDouble(); }

QDate dayOf(const QVariant& v) {
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
  if (v.typeId() == QMetaType::QDate) return v.toDate();
  const QString s = v.toString().trimmed();
  QDate d = QDate::fromString(s.left(10), Qt::ISODate);
  return d.isValid() ? d : QDate::fromString(s.left(8), QStringLiteral("yyyyMMdd"));
}

std::shared_ptr<xb::Cursor> batches(sql::Connection& c, const char* table, const QString& corporation, int plant,
                                    const Specimen& s) {
  const QString statement = QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 >= ? AND %3 < ? AND %4 = ? AND %5 = ? "
                                           "AND %6 = ?")
                                .arg(q(table), q("법인코드"), q("date"), q("sno"), q("cno"), q("g4"));
  try {
    auto r = c.query(statement, {corporation, s.cdate, s.cdate.addDays(1), s.sno, s.cno, plant},
                     plant == 1 ? QStringLiteral("tbp1_data") : QStringLiteral("tbp2_data"));
    return r && r->recordCount() > 0 ? r : nullptr;
  } catch (const std::exception&) {
    return nullptr;  // a failed query counts as no rows
  }
}

}  // namespace

std::shared_ptr<xb::Cursor> readSpecimenRegister(sql::Connection& c, const QString& corporation, const QDate& day) {
  if (!day.isValid()) return nullptr;
  const auto [first, next] = monthRange(day);
  try {
    return c.query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 >= ? AND %3 < ?")
                       .arg(q("공시체대장"), q("법인코드"), q("cdate")),
                   {corporation, first, next}, QStringLiteral("gong"));
  } catch (const std::exception&) {
    return nullptr;
  }
}

Specimen specimenOf(const xb::WorkArea& gong) {
  Specimen s;
  if (gong.eof()) return s;
  s.cdate = dayOf(gong.get(QStringLiteral("cdate")));
  s.time = text(gong, "time");
  s.sno = text(gong, "sno");
  s.cno = text(gong, "cno");
  s.type = text(gong, "type");
  return s;
}

std::shared_ptr<xb::Cursor> readPlantBatches(sql::Connection& c, const QString& corporation, int plant,
                                             const Specimen& s) {
  const QString name = plant == 1 ? QStringLiteral("tbp1_data") : QStringLiteral("tbp2_data");
  const std::optional<int> at = timeMinutes(s.time);
  std::shared_ptr<xb::Cursor> found;
  if (s.cdate.isValid() && at) {
    found = batches(c, plant == 1 ? "da1000000" : "da2000000", corporation, plant, s);
    if (!found) found = batches(c, "ds1000000", corporation, plant, s);
  }
  if (!found) return nullptr;
  auto out = xb::Cursor::create(name, found->fields());
  const int type = found->fieldIndex(QStringLiteral("type")), time = found->fieldIndex(QStringLiteral("time"));
  for (int r = 1; r <= found->recordCount(); ++r) {
    const xb::Row row = found->read(r);
    if (type < 0 || time < 0) continue;
    if (!typeMatches(row.values[type].toString(), s.type)) continue;
    const std::optional<int> m = timeMinutes(row.values[time].toString());
    if (!m || *m < *at - 5 || *m > *at + 5) continue;
    out->load(row);
  }
  return out;
}

QString batchListName(int plant) { return plant == 1 ? QStringLiteral("TBP21_DATA") : QStringLiteral("TBP22_DATA"); }

QString batchListPath(const QString& workstationFolder, int plant) {
  return schema::ensureWorkstationTable(workstationFolder, batchListName(plant));
}

void writeBatchList(xb::WorkArea& list, xb::Cursor* rows) {
  list.zap();
  if (!rows) return;
  const QList<xb::Field>& from = rows->fields();
  QList<int> to;
  for (const xb::Field& f : from) to << list.fieldPos(f.name);
  for (int r = 1; r <= rows->recordCount(); ++r) {
    const xb::Row row = rows->read(r);
    list.appendBlank();
    list.replace(QStringLiteral("chk"), 1);
    for (int i = 0; i < from.size(); ++i) {
      if (to[i] == 0 || from[i].name.compare(QLatin1String("chk"), Qt::CaseInsensitive) == 0) continue;
      QVariant v = row.values[i];
      const xb::FieldType t = list.field(to[i]).type;
      if (t == xb::FieldType::Date) v = dayOf(v);
      else if (t == xb::FieldType::Numeric) v = v.toDouble();
      else v = v.toString().trimmed();
      list.replace(to[i], v);
    }
  }
  list.goTop();
}

ImportSums importSums(xb::WorkArea& list) {
  ImportSums s;
  for (list.goTop(); !list.eof(); list.skip(1)) {
    if (number(list, "chk") != 1) continue;
    if (s.ticked++ == 0) {
      s.date = list.get(QStringLiteral("date")).toDate();
      s.sno = num::val(text(list, "sno"));
      s.type = text(list, "type");
      s.sms1 = number(list, "sms1");
      s.sms2 = number(list, "sms2");
      s.s1g1 = number(list, "s1g1");
      s.s2g2 = number(list, "s2g2");
      s.g1s1 = number(list, "g1s1");
      s.g2s2 = number(list, "g2s2");
    }
    s.m3 += number(list, "m3");
    s.g1 += number(list, "g1");
    s.g2 += number(list, "g2");
    s.s1 += number(list, "s1");
    s.s2 += number(list, "s2");
    s.c1 += number(list, "c1");
    s.c2 += number(list, "c2");
    s.c3 += number(list, "c3");
    s.w1 += number(list, "w1");
    s.w2 += number(list, "w2");
    for (int k = 0; k < 4; ++k) s.ad[k] += list.get(QStringLiteral("ad%1").arg(k + 1)).toDouble();
  }
  list.goTop();
  return s;
}

void writeImport(xb::WorkArea& doc, const ImportSums& s, const xb::WorkArea& gong) {
  auto put = [&](const char* field, const QVariant& v) { doc.replace(QString::fromUtf8(field), v); };
  const double a = number(gong, "str281"), b = number(gong, "str282"), c = number(gong, "str283");
  put("tdate", s.date);
  put("nap", text(gong, "hyun"));
  put("cman", text(gong, "cman"));
  put("msx", text(gong, "msx"));
  put("sno", s.sno);
  put("type", s.type);
  put("s281", a);
  put("s282", b);
  put("s283", c);
  put("xave", strengthMean(a, b, c));
  put("pyo", s.sms1);
  put("ipa", s.sms2);
  put("m3", s.m3);
  const double su[16] = {0,   s.g1, s.g2, 0,    0,    s.s1,     s.s2,     s.c1,
                         s.c2, s.c3, s.w1, s.w2, s.ad[0], s.ad[1], s.ad[2], s.ad[3]};
  for (int k = 1; k <= 15; ++k) doc.replace(QStringLiteral("su%1").arg(k), su[k]);
  put("s1g1", s.s1g1);
  put("s2g2", s.s2g2);
  put("g1s1", s.g1s1);
  put("g2s2", s.g2s2);
}

}  // namespace trials
