#pragma once
// 재료량 본사서버등록: the series' mixes sent to the head office's ERP as
// dated bills of materials (a header per mix in tml_prdt_bom, a line per
// material in tml_prdt_bom_dtl), with the ERP material codes of JEPUM.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>
#include <optional>

namespace shell {
class Runtime;
}
namespace sql {
class Connection;
struct Settings;
struct TableDef;
}  // namespace sql
namespace xb {
class WorkArea;
}

namespace standard {

// Product code and 규격 text of a mix; nothing for the sizes no
// rule covers (gmax beginning with "M" or "01").
struct ProductCode {
  QString code, spec;
};
std::optional<ProductCode> productCode(const QString& gmax, double hcgd, double slmp, bool seriesZero);
// "0007"; empty above 9999, which four digits cannot hold.
QString mixCode(double code);
// The first 6 bytes of the designer's name, no character cut in two.
QString employeeText(const QString& name);

// The 22 material slots: the JEPUM code field and the MDESIGN quantity field.
struct ErpSlot {
  const char* code;
  const char* quantity;
  const char* caption;  // as 품명선택 shows the slot
};
const QList<ErpSlot>& erpSlots();

// Today and yesterday fixed at the start of an export; the clock time taken
// anew for each mix's stamps.
struct ErpClock {
  QDate today;
  std::function<QTime()> now = [] { return QTime::currentTime(); };
};

// The export's connection: the ERP data source of the material codes
// (shell/ardel.h) with their login, the embedded file ardel.sqlite3 when no
// data source is set.
sql::Settings bomSettings(shell::Runtime& rt);
QList<sql::TableDef> bomTables();
// Both tables in an SQLite file, with the indexes on their keys (a mix's lines
// are found without reading every line of the plant). Throws sql::Error.
void prepareBomDatabase(const QString& file);

struct ErpExport {
  QStringList sent;     // "0007" ... in the order sent
  QStringList skipped;  // mixes no product code rule covers
  QString refused;      // what stopped the export before anything was sent
  QString failed;       // the mix whose statements failed (rolled back)
  bool done() const { return refused.isEmpty() && failed.isEmpty(); }
};

// Sends the series' mixes over an open connection, each mix in one
// transaction; tells what stopped it. `jepum` is the material code row's area
// (JEPUM1), `designer` the MDAT row's s_man.
ErpExport exportSeries(shell::Runtime& rt, sql::Connection& c, const QString& series, xb::WorkArea& jepum,
                       const QString& designer, const ErpClock& clock);

// The button: the question, the connection and its messages, the export, "작업완료".
void 재료량본사서버등록(shell::Runtime& rt, const QString& series, const ErpClock& clock = {QDate::currentDate()});

}  // namespace standard
