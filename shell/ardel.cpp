#include "shell/ardel.h"

#include <QDir>
#include <QSettings>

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
  return !rt.installation().settings().contains(QStringLiteral("sql/ardel/Driver")) && embeddedDefault(rt);
}

}  // namespace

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
  if (embedded(rt)) {
    const QString file = QDir(rt.dataFolder()).filePath(QString::fromLatin1(kArdelEmbeddedFile));
    return sql::sqliteSettings(name, file);
  }
  const QSettings& st = rt.installation().settings();
  sql::Settings s = sql::settingsFor(st, QStringLiteral("ardel"), false);
  s.name = name;
  // The login is the screen's own; the data source is shared.
  s.user = st.value(QStringLiteral("sql/ardel/%1/User").arg(login)).toString();
  s.passwordKey = s.user.isEmpty() ? QString() : name;
  if (s.database.isEmpty()) s.database = QString::fromLatin1(kArdelDefaultDatabase);
  return s;
}

std::unique_ptr<sql::Connection> connectArdel(Runtime& rt, const QString& login) {
  const sql::Settings s = ardelSettings(rt, login);
  auto c = std::make_unique<sql::Connection>(s);
  bool ok = false;
  try {
    if (embedded(rt)) sql::createSqliteDatabase(s.database, ardelTables());
    ok = c->open().ok();
  } catch (const sql::Error&) {
    ok = false;
  }
  if (!ok) {
    ui::message(QStringLiteral("서버에 연결할 수 없습니다."), QStringLiteral("SQC Connect Error"), ui::Icon::Stop);
    return nullptr;
  }
  return c;
}

}  // namespace shell
