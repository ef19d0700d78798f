#include "platform/xbase/store.h"

namespace xb {

Value blankValue(const Field& f) {
  switch (f.type) {
    case FieldType::Character: return QString(f.width, QLatin1Char(' '));
    case FieldType::Memo: return f.binary ? Value(QByteArray()) : Value(QString());
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Double:
    case FieldType::Currency: return 0.0;
    case FieldType::Integer: return 0;
    case FieldType::Date: return QDate();
    case FieldType::DateTime: return QDateTime();
    case FieldType::Logical: return false;
    case FieldType::General: return QByteArray();
  }
  return {};
}

Row Store::blankRow() const {
  Row r;
  for (const auto& f : fields()) r.values.push_back(blankValue(f));
  return r;
}

}  // namespace xb
