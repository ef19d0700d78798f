/*
 * Opens the ERP data source under a screen's own login, or the embedded SQLite file when no server
 * is configured. embedded() makes that choice for both ardelSettings() and openArdel(), so the two
 * agree. connectArdel() adds the message box to openArdel(), which itself reports failure only by
 * nullptr. migrateBomSettings() edits the settings the others read, so it has to run before a
 * connection that is to use the moved values.
 */
#include "shell/ardel.h"

#include <QDir>
#include <QSettings>

#include "platform/sql/keyring.h"
#include "platform/ui/messages.h"
#include "shell/connections.h"
#include "shell/runtime.h"

namespace shell {

namespace {

QList<sql::ColumnDef> cols(std::initializer_list<std::pair<const char*, const char*>> list) {
  QList<sql::ColumnDef> out;
  for (const auto& [n, t] : list) out.push_back({QString::fromUtf8(n), QString::fromUtf8(t)});
  return out;
}

bool embedded(Runtime& rt) {
  // contains() asks whether the key is there, so a Driver entry with an empty value already rules
  // the file out. embeddedDefault() also answers no when the shipping database has a Driver or DSN
  // of its own.
  const QSettings& st = rt.installation().settings();
  return !st.contains(QStringLiteral("sql/ardel/Driver")) && !st.contains(QStringLiteral("sql/ardel/DSN")) &&
         !st.contains(QStringLiteral("sql/DSN")) && embeddedDefault(rt);
}

// The keys that say where the data source is.
const char* const kSourceKeys[] = {"Driver", "DSN", "Server", "Port", "Database", "DeveloperServer", "DeveloperPort",
                                   "TDS_Version", "LoginTimeout", "QueryTimeout"};

}  // namespace

bool ardelEmbedded(Runtime& rt) { return embedded(rt); }

QList<sql::TableDef> ardelTables() {
  QList<sql::ColumnDef> ratio = cols({{"PLANT", "varchar(2)"},
                                      {"MIXCODE", "varchar(4)"},
                                      {"SPECCODE", "varchar(9)"},
                                      {"HONKIND", "varchar(1)"},
                                      {"SEQNO", "varchar(1)"}});
  for (const char* n : {"WC", "SA", "W1", "W2", "W3", "C1", "C2", "C3", "C4", "G1", "G2", "G3", "G4", "S1", "S2", "S3"})
    ratio.push_back({QString::fromLatin1(n), QStringLiteral("numeric(8,2)")});
  ratio += cols({{"HONHWA1", "varchar(40)"}, {"HONHWA2", "varchar(40)"}});
  for (const char* n : {"AD1", "AD2", "AIR1", "AIR2"}) ratio.push_back({QString::fromLatin1(n), QStringLiteral("numeric(8,2)")});
  ratio += cols({{"KS", "varchar(1)"}, {"FILLER", "varchar(30)"}});
  return {
      {QStringLiteral("vRP_remi_mtrl"),
       cols({{"org_code", "varchar(10)"},
             {"org_name", "varchar(40)"},
             {"mtrl_code", "varchar(20)"},
             {"mtrl_name", "varchar(60)"},
             {"main_spec", "varchar(60)"},
             {"mtrl_type_name", "varchar(20)"}})},
      {QStringLiteral("VBP_CPND_TYPE"), cols({{"CODE", "varchar(10)"}, {"CODE_NAME", "varchar(40)"}})},
      {QStringLiteral("MIXRATIO"), ratio},
      {QStringLiteral("HONHWA"), cols({{"HNAME", "varchar(40)"}})},
  };
}

sql::Settings ardelSettings(Runtime& rt, const QString& login) {
  const QString name = QStringLiteral("ardel/") + login;
  const QSettings& st = rt.installation().settings();
  if (embedded(rt)) {
    const QString file = QDir(rt.dataFolder()).filePath(QString::fromLatin1(kArdelEmbeddedFile));
    sql::Settings s = sql::sqliteSettings(name, file);
    // The early return skips the login below: for the file only the timeouts are read from the
    // settings.
    sql::readTimeouts(st, QStringLiteral("ardel"), s);
    return s;
  }
  // The shared group ardel is read first; the name is then replaced by one for each login, such as
  // ardel/codes, which also serves as the keyring key below.
  sql::Settings s = sql::settingsFor(st, QStringLiteral("ardel"), false);
  s.name = name;
  // The login is the screen's own; the data source is shared.
  s.user = st.value(QStringLiteral("sql/ardel/%1/User").arg(login)).toString();
  s.passwordKey = s.user.isEmpty() ? QString() : name;
  // A data source names its own database unless the settings give one.
  if (s.database.isEmpty() && s.dsn.isEmpty()) s.database = QString::fromLatin1(kArdelDefaultDatabase);
  return s;
}

std::unique_ptr<sql::Connection> openArdel(Runtime& rt, const QString& login, const QList<sql::TableDef>& extraTables) {
  const sql::Settings s = ardelSettings(rt, login);
  try {
    // Creating comes before opening, so missing tables exist by the first query. extraTables count
    // only here; with a server they are ignored.
    if (embedded(rt)) sql::createSqliteDatabase(s, ardelTables() + extraTables);
    auto c = std::make_unique<sql::Connection>(s);
    // A failed open and a thrown sql::Error both end in nullptr; other exceptions pass to the
    // caller.
    if (!c->open().ok()) return nullptr;
    return c;
  } catch (const sql::Error&) {
    return nullptr;
  }
}

std::unique_ptr<sql::Connection> connectArdel(Runtime& rt, const QString& login) {
  std::unique_ptr<sql::Connection> c = openArdel(rt, login);
  if (!c) ui::message(QStringLiteral("서버에 연결할 수 없습니다."), QStringLiteral("SQC Connect Error"), ui::Icon::Stop);
  return c;
}

QStringList migrateBomSettings(Runtime& rt) {
  QSettings& st = rt.installation().settings();
  const QString from = QStringLiteral("sql/bom/");
  QStringList moved;
  bool any = false;
  for (const QString& k : st.allKeys()) any = any || k.startsWith(from);
  // After a completed move the group is gone, so a later run stops here and returns an empty list.
  if (!any) return moved;
  const bool ownSource = st.contains(QStringLiteral("sql/ardel/Driver")) || st.contains(QStringLiteral("sql/ardel/DSN"));
  const bool bomSource = st.contains(from + QStringLiteral("Driver")) || st.contains(from + QStringLiteral("DSN"));
  if (ownSource && bomSource) return moved;  // two sources named: the material codes' stands
  for (const char* key : kSourceKeys) {
    const QString k = QString::fromLatin1(key);
    // Each key is judged alone: a Port already under sql/ardel/ stays and is not reported, while a
    // Server missing there is still taken over.
    if (!st.contains(from + k) || st.contains(QStringLiteral("sql/ardel/") + k)) continue;
    st.setValue(QStringLiteral("sql/ardel/") + k, st.value(from + k));
    moved << k;
  }
  const QString userKey = QStringLiteral("sql/ardel/%1/User").arg(QString::fromLatin1(kArdelCodes));
  const QString user = st.value(from + QStringLiteral("User")).toString();
  if (!user.isEmpty() && !st.contains(userKey)) {
    // The password goes along; a keyring that cannot be reached leaves the
    // login where it was, and the export says it cannot connect.
    QString why;
    const std::optional<QString> pw = sql::readPassword(QStringLiteral("bom"), &why);
    // The user name is written only after its password is stored, so a keyring failure does not
    // leave the new login without one. The source keys copied above remain and are synced.
    if (!pw || !sql::storePassword(QStringLiteral("ardel/") + QString::fromLatin1(kArdelCodes), *pw).ok) {
      st.sync();
      return moved;
    }
    st.setValue(userKey, user);
    moved << QStringLiteral("User");
  }
  // Removes the whole group, including values skipped because sql/ardel/ had its own.
  st.remove(QStringLiteral("sql/bom"));
  st.sync();
  return moved;
}

}  // namespace shell
