#include "shell/connections.h"

#include <QCoreApplication>
#include <QDir>
#include <QCursor>
#include <QGuiApplication>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <memory>

#include "platform/paths/paths.h"
#include "platform/ui/messages.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace shell {

namespace {

std::map<int, std::unique_ptr<sql::Connection>>& open() {
  static std::map<int, std::unique_ptr<sql::Connection>> m;
  return m;
}

// The program ends at once; the quit handler in force does it (tests keep
// theirs and see the start end).
[[noreturn]] void endProgram() {
  quitProgram();
  throw QuitRequested{};
}

QList<sql::ColumnDef> cols(std::initializer_list<std::pair<const char*, const char*>> list) {
  QList<sql::ColumnDef> out;
  for (const auto& [n, t] : list) out.push_back({QString::fromUtf8(n), QString::fromUtf8(t)});
  return out;
}

// Batch rows of a batching panel, as the shipping and quality databases keep them.
QList<sql::ColumnDef> batchColumns() {
  return cols({{"법인코드", "varchar(4)"}, {"공장코드", "varchar(4)"}, {"date", "date"},   {"time", "varchar(8)"},
               {"gubun", "integer"},       {"bp", "integer"},          {"chk", "integer"}, {"bno", "integer"},
               {"sno", "varchar(10)"},     {"cno", "varchar(10)"},     {"type", "varchar(30)"},
               {"msx", "varchar(10)"},     {"m3", "numeric(6,2)"},     {"g1", "numeric(8,1)"},
               {"g2", "numeric(8,1)"},     {"g3", "numeric(8,1)"},     {"g4", "numeric(8,1)"},
               {"s1", "numeric(8,1)"},     {"s2", "numeric(8,1)"},     {"c1", "numeric(8,1)"},
               {"c2", "numeric(8,1)"},     {"c3", "numeric(8,1)"},     {"w1", "numeric(8,1)"},
               {"w2", "numeric(8,1)"},     {"ad1", "numeric(8,2)"},    {"ad2", "numeric(8,2)"},
               {"ad3", "numeric(8,2)"},    {"ad4", "numeric(8,2)"},    {"sms1", "numeric(5,2)"},
               {"sms2", "numeric(5,2)"},   {"sms3", "numeric(5,2)"},   {"smg1", "numeric(5,2)"},
               {"smg2", "numeric(5,2)"},   {"s1g1", "numeric(5,2)"},   {"s2g2", "numeric(5,2)"},
               {"s3g3", "numeric(5,2)"},   {"g1s1", "numeric(5,2)"},   {"g2s2", "numeric(5,2)"},
               {"sms4", "numeric(5,2)"},   {"smg3", "numeric(5,2)"}});
}

}  // namespace

const QList<OutsideDatabase>& outsideDatabases() {
  static const QList<OutsideDatabase> dbs{
      {"shipping", "nhnd1", "vexa출하_Marnock", "shipping.sqlite3", "출하 서버에 연결할 수 없습니다.", true},
      {"quality", "nhnd3", "vexa품질_Marnock", "quality.sqlite3", "vexa품질 서버에 연결할 수 없습니다.", true},
      {"erp", "nhnd4", "tolvik_erp_pro", "erp.sqlite3", "Tolvik 출하 서버에 연결할 수 없습니다.", false},
  };
  return dbs;
}

QList<sql::TableDef> embeddedTables(const QString& name) {
  if (name == QLatin1String("shipping")) {
    return {
        {QStringLiteral("공시체대장"),
         cols({{"법인코드", "varchar(4)"},  {"공장코드", "varchar(4)"},  {"docuno", "varchar(10)"},
               {"cdate", "datetime"},       {"cdat7", "date"},           {"cdate28", "date"},
               {"msx", "varchar(10)"},      {"sno", "varchar(10)"},      {"type", "varchar(30)"},
               {"saho", "varchar(40)"},     {"hyun", "varchar(40)"},     {"posi", "varchar(30)"},
               {"posi1", "varchar(30)"},    {"remk", "varchar(40)"},     {"cno", "varchar(10)"},
               {"name", "varchar(20)"},     {"time", "varchar(8)"},      {"lube", "numeric(6,2)"},
               {"clube", "numeric(8,2)"},   {"lot", "varchar(7)"},       {"slump", "numeric(5,1)"},
               {"cair", "numeric(3,1)"},    {"condo", "numeric(4,1)"},   {"aondo", "numeric(4,1)"},
               {"yum", "numeric(6,3)"},     {"sinum", "integer"},        {"str71", "numeric(6,1)"},
               {"str72", "numeric(6,1)"},   {"str73", "numeric(6,1)"},   {"str281", "numeric(6,1)"},
               {"str282", "numeric(6,1)"},  {"str283", "numeric(6,1)"},  {"str28", "numeric(6,1)"},
               {"cman", "varchar(20)"},     {"c_code", "varchar(4)"},    {"hman", "varchar(20)"},
               {"rowkey", "varchar(36)"}})},
        {QStringLiteral("songjang"),
         cols({{"법인코드", "varchar(4)"}, {"date", "date"}, {"chek", "integer"}, {"saho", "varchar(40)"},
               {"hyun", "varchar(40)"}, {"msx", "varchar(10)"}, {"bcode", "varchar(10)"}, {"bhap", "varchar(30)"},
               {"lube", "numeric(6,2)"}, {"code", "varchar(10)"}})},
        {QStringLiteral("yejung"),
         cols({{"법인코드", "varchar(4)"}, {"date", "date"}, {"saho", "varchar(40)"}, {"hyun", "varchar(40)"},
               {"bcode", "varchar(10)"}, {"bhap", "varchar(30)"}, {"ye", "numeric(8,2)"}})},
        {QStringLiteral("da1000000"), batchColumns()},
        {QStringLiteral("da2000000"), batchColumns()},
        {QStringLiteral("ds1000000"), batchColumns()},
    };
  }
  if (name == QLatin1String("quality")) return {{QStringLiteral("ds1000000"), batchColumns()}};
  return {};
}

bool embeddedDefault(Runtime& rt) {
  const QSettings& s = rt.installation().settings();
  for (const char* k : {"sql/Driver", "sql/DSN", "sql/shipping/Driver", "sql/shipping/DSN"})
    if (s.contains(QString::fromLatin1(k))) return false;
  return true;
}

void prepareEmbeddedDatabases(const QString& dataFolder) {
  for (const OutsideDatabase& db : outsideDatabases()) {
    // Tables a newer program reads are added to an existing file; rows stay.
    const QString file = QDir(dataFolder).filePath(QString::fromLatin1(db.embeddedFile));
    sql::createSqliteDatabase(file, embeddedTables(QString::fromLatin1(db.name)));
  }
}

sql::Settings connectionSettings(Runtime& rt, const OutsideDatabase& db, bool developer) {
  const QString name = QString::fromLatin1(db.name);
  if (embeddedDefault(rt)) {
    sql::Settings s = sql::sqliteSettings(name, QDir(rt.dataFolder()).filePath(QString::fromLatin1(db.embeddedFile)));
    sql::readTimeouts(rt.installation().settings(), name, s);
    return s;
  }
  sql::Settings s = sql::settingsFor(rt.installation().settings(), name, developer);
  // A data source names its own database unless the settings give one.
  if (s.database.isEmpty() && s.dsn.isEmpty()) s.database = QString::fromUtf8(db.defaultDatabase);
  return s;
}

sql::Connection* connection(int handle) {
  auto it = open().find(handle);
  return it == open().end() ? nullptr : it->second.get();
}

void disconnectAll(Runtime& rt) {
  for (auto& [h, c] : open()) c->close();
  open().clear();
  for (const OutsideDatabase& db : outsideDatabases()) {
    const QString g = QString::fromLatin1(db.handle);
    if (rt.g().exists(g)) rt.g().set(g, 0);
  }
}

std::unique_ptr<sql::Connection> connectOutside(Runtime& rt, const OutsideDatabase& db, bool developer) {
  const sql::Settings s = connectionSettings(rt, db, developer);
  // Making the file and opening it are one wait: a held file is told after
  // the query timeout once, not after each of its statements.
  const bool embedded = embeddedDefault(rt);
  sql::Action action(embedded ? s.queryTimeout : std::max(s.loginTimeout, s.queryTimeout));
  try {
    // The embedded file is made (or completed) here, through the connection
    // the run keeps: a damaged or held file is that database's failure alone.
    // Reading its tables also proves the file is a database the driver can
    // use within the timeout.
    auto c = std::make_unique<sql::Connection>(s);
    if (!c->open().ok()) return nullptr;
    if (embedded) sql::completeSqliteDatabase(*c, embeddedTables(QString::fromLatin1(db.name)));
    return c;
  } catch (const sql::Error&) {
    return nullptr;
  }
}

void sql_연결(Runtime& rt) {
  // A wait on an outside database shows the wait cursor; the window paints meanwhile.
  sql::setWaitIndicator([](bool on) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (on)
      QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
      QGuiApplication::restoreOverrideCursor();
  });
  const bool developer = rt.paths().findOnSearchPath(QStringLiteral("test.txt")).has_value();
  for (const OutsideDatabase& db : outsideDatabases()) {
    std::unique_ptr<sql::Connection> c = connectOutside(rt, db, developer);
    const int handle = c ? c->handle() : -1;
    rt.g().set(QString::fromLatin1(db.handle), handle);
    if (c) {
      open()[handle] = std::move(c);
      continue;
    }
    // The box names the database only; the driver's words may name the server.
    ui::message(QString::fromUtf8(db.failText), QStringLiteral("Server Connect Error"), ui::Icon::Stop);
    if (db.fatal) endProgram();
  }
}

const QList<ShippingView>& shippingViews() {
  static const QList<ShippingView> views{
      {70, "송장", "song", "songjang", "법인코드 = ?v_법인코드", "", true, 1},
      {71, "예정", "yejung", "yejung", "법인코드 = ?v_법인코드", "", true, 1},
      {74, "공시체대장", "gcre", "공시체대장", "법인코드 = ?v_법인코드 AND cdate >= ?start_date AND cdate < ?end_date",
       "법인코드,docuno", false, 5},
      {75, "bp1_adata", "bp1_adata", "da1000000", "법인코드 = ?v_법인코드 AND date = ?date AND sno = ?sno AND cno = ?cno",
       "", false, 5},
      {76, "bp2_adata", "bp2_adata", "da2000000", "법인코드 = ?v_법인코드 AND date = ?date AND sno = ?sno AND cno = ?cno",
       "", false, 5},
  };
  return views;
}

sql::ViewDef viewDef(const ShippingView& v) {
  sql::ViewDef d;
  d.name = QString::fromUtf8(v.view);
  d.table = QString::fromUtf8(v.table);
  d.where = QString::fromUtf8(v.where);
  const QString keys = QString::fromUtf8(v.keys);
  if (!keys.isEmpty()) d.keys = keys.split(u',');
  return d;
}

sql::Lookup publicsLookup(Runtime& rt) {
  return [&rt](const QString& name) -> std::optional<QVariant> {
    if (!rt.g().exists(name)) return std::nullopt;
    return rt.g().get(name);
  };
}

namespace {
sql::Connection& shippingConnection(Runtime& rt) {
  sql::Connection* c = rt.g().exists(QStringLiteral("nhnd1")) ? connection(rt.g().get(QStringLiteral("nhnd1")).toInt()) : nullptr;
  if (!c) throw Failure({1526, QStringLiteral("출하 서버에 연결되어 있지 않습니다"), {}, {}, 0});
  return *c;
}
const ShippingView* findView(const QString& name) {
  for (const ShippingView& v : shippingViews())
    if (name.compare(QString::fromUtf8(v.view), Qt::CaseInsensitive) == 0 ||
        name.compare(QString::fromUtf8(v.alias), Qt::CaseInsensitive) == 0)
      return &v;
  return nullptr;
}
// Opening without rows: every marker bound to NULL matches nothing, and the
// columns still arrive.
std::optional<QVariant> nothing(const QString&) { return QVariant(); }
// A table that carries its own row key is written back by it alone: rows may
// share the other keys (the rows of a copied document share its number), and
// a row written by another program without one is given one.
std::shared_ptr<sql::View> openView(sql::Connection& c, sql::ViewDef d, const sql::Lookup& lookup) {
  if (!d.keys.isEmpty()) d.ownKey = QString::fromLatin1(kRowKey);
  return sql::View::open(c, d, lookup);
}
}  // namespace

std::shared_ptr<sql::View> shippingView(Runtime& rt, const QString& name) {
  const ShippingView* v = findView(name);
  if (!v) throw Failure({1, QStringLiteral("vexa출하에 %1 뷰가 없습니다").arg(name), {}, {}, 0});
  sql::Connection& c = shippingConnection(rt);
  sql::Action action(c.settings().queryTimeout);
  return openView(c, viewDef(*v), nothing);
}

void openShippingView(Runtime& rt, const ShippingView& v) {
  sql::Connection& c = shippingConnection(rt);
  sql::Action action(c.settings().queryTimeout);
  std::shared_ptr<sql::View> view =
      v.fetch ? openView(c, viewDef(v), publicsLookup(rt)) : openView(c, viewDef(v), nothing);
  xb::WorkArea& wa = rt.session().use(view, QString::fromUtf8(v.alias), v.area, /*again=*/true);
  wa.setBuffering(xb::Buffering(v.buffering));
  wa.goTop();
}

}  // namespace shell
