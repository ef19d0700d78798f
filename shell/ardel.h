#pragma once
// The ERP's ODBC data source of the material codes, of the ERP export of the
// standard mix table and of the batching plant's mix-ratio table: a
// connection per action, one data source (installation settings
// sql/ardel/..., a DSN or driver, server, port and database), each screen
// with its own login (sql/ardel/<login>/User, the password in the keyring
// under ardel/<login>; the export takes the material codes' login). Without a
// driver or DSN of its own or of every connection it is the embedded SQLite
// file ardel.sqlite3 of the data folder, made with the tables read here when
// missing.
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
// Whether the data source is the embedded file.
bool ardelEmbedded(Runtime& rt);

// Opens a connection (the embedded file made or completed first, with
// `extraTables` too); nullptr when none can be made within the timeouts.
std::unique_ptr<sql::Connection> openArdel(Runtime& rt, const QString& login,
                                           const QList<sql::TableDef>& extraTables = {});

// Opens a connection; when none can be made the user gets the stop box
// "서버에 연결할 수 없습니다." ("SQC Connect Error"), once, and nullptr comes
// back. The driver's own words are not shown: they may name the server.
std::unique_ptr<sql::Connection> connectArdel(Runtime& rt, const QString& login);

// The ERP export's former settings sql/bom/ (its own data source and login),
// moved once into sql/ardel/: the data source keys where sql/ardel/ has no
// driver or DSN of its own, the user as the material codes' login where that
// has none, its password along into the keyring. Where sql/ardel/ already
// names its data source the former group is left in the file, unread.
// Returns what was moved, for the tests.
QStringList migrateBomSettings(Runtime& rt);

}  // namespace shell
