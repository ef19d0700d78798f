#pragma once
// The ERP's ODBC data source of the material codes and of the batching
// plant's mix-ratio table: a connection per action, each screen with its own
// login (installation settings sql/ardel/..., sql/ardel/<login>/User, the
// password in the keyring under ardel/<login>). Without a driver of its own
// or of every connection it is the embedded SQLite file ardel.sqlite3 of the
// data folder, made with the tables read here when missing.
#include <QList>
#include <QString>
#include <memory>

#include "platform/sql/connection.h"
#include "platform/sql/sqlite.h"

namespace shell {

class Runtime;

// The two logins: the material-code screen's and the mix-ratio screen's.
inline constexpr char kArdelCodes[] = "codes";
inline constexpr char kArdelMixRatio[] = "mixratio";

// Database name on the ERP server when the settings give none.
inline constexpr char kArdelDefaultDatabase[] = "Ardel";
inline constexpr char kArdelEmbeddedFile[] = "ardel.sqlite3";

QList<sql::TableDef> ardelTables();
sql::Settings ardelSettings(Runtime& rt, const QString& login);

// Opens a connection; when none can be made the user gets the stop box
// "서버에 연결할 수 없습니다." ("SQC Connect Error"), once, and nullptr comes
// back. The driver's own words are not shown: they may name the server.
std::unique_ptr<sql::Connection> connectArdel(Runtime& rt, const QString& login);

}  // namespace shell
