/*
 * A password is taken through its whole life against the real session keyring: stored, read back,
 * used by a connection, searched for in the files of a temporary folder, then deleted. The steps
 * build on each other, since the connections and the file search need the stored entry and the
 * last part needs it gone. The fixture keeps the key so that the entry is removed at the end.
 */
#include "platform/sql/keyring.h"

#include <gtest/gtest.h>

#include "platform/sql/keyring_testing.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/sql/connection.h"
#include "platform/sql/sqlite.h"
#include "platform/text/text.h"

namespace {

using sql::testing::filesHolding;

class Keyring : public ::testing::Test {
 protected:
  void SetUp() override {
    KVQC_NEED_KEYRING();
    ASSERT_TRUE(tmp_.isValid());
  }
  // Runs after a failed ASSERT as well, so no entry is left behind. The key is still empty when
  // SetUp skipped the test.
  void TearDown() override {
    if (!key_.isEmpty()) sql::deletePassword(key_);
  }
  QTemporaryDir tmp_;
  QString key_;
};

TEST_F(Keyring, PasswordIsReadFromTheKeyringAndWrittenToNoFile) {
  // The process id keeps runs apart. The Korean syllables have different bytes in UTF-8, UTF-16
  // and CP949, so each encoding filesHolding tries matters.
  const QString password = QStringLiteral("Kq7-비밀-%1").arg(QCoreApplication::applicationPid());
  key_ = QStringLiteral("shipping-test-%1").arg(QCoreApplication::applicationPid());
  sql::KeyringResult stored = sql::storePassword(key_, password);
  ASSERT_TRUE(stored.ok) << stored.message.toStdString();
  EXPECT_EQ(sql::readPassword(key_).value_or(QString()), password);

  // The installation names the login; the password stays in the keyring.
  const QString db = tmp_.filePath("shipping.db");
  sql::createSqliteDatabase(db, {{"t", {{"a", "varchar(5)"}}}});
  {
    QSettings ini(tmp_.filePath("kvqc.ini"), QSettings::IniFormat);
    ini.setValue("sql/Driver", "SQLite3");
    ini.setValue("sql/User", "qc_login_name");
    ini.setValue("sql/" + key_ + "/Database", db);
    sql::Settings s = sql::settingsFor(ini, key_, false);
    ASSERT_EQ(s.passwordKey, key_);
    sql::Connection c(s);
    sql::OpenResult r = c.open();
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(c.exec("INSERT INTO t VALUES (?)", {"x"}), 1);
    EXPECT_EQ(c.query("SELECT * FROM t")->recordCount(), 1);

    // A failed open reports the driver, not the password it was given.
    ini.setValue("sql/" + key_ + "/Driver", "NoSuchDriver");
    sql::Connection bad(sql::settingsFor(ini, key_, false));
    sql::OpenResult failed = bad.open();
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(failed.message.contains(password));
    // QSettings keeps changes in memory; they must be on disk before the folder is searched.
    ini.sync();
  }
  EXPECT_EQ(filesHolding(tmp_.path(), password), QStringList());
  EXPECT_EQ(filesHolding(tmp_.path(), "qc_login_name"), QStringList{tmp_.filePath("kvqc.ini")}) << "the search finds what is there";

  // Without its entry the connection does not open, and says why.
  ASSERT_TRUE(sql::deletePassword(key_).ok);
  EXPECT_FALSE(sql::readPassword(key_).has_value());
  QSettings ini(tmp_.filePath("kvqc.ini"), QSettings::IniFormat);
  // The entry still names NoSuchDriver from above. With a real driver again, the failure is down
  // to the deleted password.
  ini.setValue("sql/" + key_ + "/Driver", "SQLite3");
  sql::Connection gone(sql::settingsFor(ini, key_, false));
  sql::OpenResult r = gone.open();
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.message.contains(key_)) << r.message.toStdString();
}

}  // namespace
