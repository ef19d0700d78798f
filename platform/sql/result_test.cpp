/*
 * Checks both directions of the conversion between server columns and xBase fields without a
 * connection: column descriptions and values are written by hand and passed straight to the
 * functions. The first test runs a table of columns through fieldFor; the second takes single
 * values through valueFor and toServer.
 */
#include "platform/sql/result.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

namespace {

using xb::FieldType;

// Columns as SQL Server reports them through FreeTDS (sizes in characters or
// digits), where the SQLite driver cannot show them.
TEST(SqlResultFields, FollowTheServersColumnDescriptions) {
  struct Case {
    const char* what;
    sql::Column column;
    QList<QVariant> values;
    FieldType type;
    // Numeric widths count the sign and the decimal point: decimal(6,2) gives 6 + 2 = 8,
    // decimal(5,0) gives 5 + 1 = 6. The floats 6.25 and -10.0 need two decimals, so "-10.00" sets
    // width 6. Character widths count bytes: seven Hangul syllables at two bytes each make 14,
    // more than the column size of 10.
    int width;
    int decimals;
  } cases[] = {
      {"decimal(6,2)", {"STR28", SQL_NUMERIC, 6, 2}, {24.5}, FieldType::Numeric, 8, 2},
      {"decimal(5,0)", {"SINUM", SQL_DECIMAL, 5, 0}, {3.0}, FieldType::Numeric, 6, 0},
      // A value wider than the column says still fits.
      {"decimal(3,1) holding 1234.5", {"X", SQL_DECIMAL, 3, 1}, {1234.5}, FieldType::Numeric, 6, 1},
      {"int", {"BP", SQL_INTEGER, 10, 0}, {1.0}, FieldType::Numeric, 11, 0},
      {"float", {"M3", SQL_FLOAT, 53, -1}, {6.25, -10.0}, FieldType::Numeric, 6, 2},
      {"nvarchar(10) with Hangul", {"SAHO", SQL_WVARCHAR, 10, -1}, {QString("가나다라마바사")}, FieldType::Character, 14, 0},
      {"char(3)", {"G4", SQL_CHAR, 3, -1}, {QString("1")}, FieldType::Character, 3, 0},
      {"nvarchar(max)", {"REMK", SQL_WVARCHAR, 0, -1}, {QString("abc")}, FieldType::Character, 3, 0},
      {"ntext", {"POSI", SQL_WLONGVARCHAR, 1073741823, -1}, {QString("a")}, FieldType::Memo, 4, 0},
      {"empty varchar without size", {"E", SQL_VARCHAR, -1, -1}, {QVariant()}, FieldType::Character, 1, 0},
      {"date", {"CDATE", SQL_TYPE_DATE, 10, 0}, {}, FieldType::Date, 8, 0},
      {"datetime", {"TS", SQL_TYPE_TIMESTAMP, 23, 3}, {}, FieldType::DateTime, 8, 0},
      {"bit", {"CHK", SQL_BIT, 1, 0}, {}, FieldType::Logical, 1, 0},
      {"varbinary", {"IMG", SQL_VARBINARY, 100, -1}, {QByteArray("\x01\x02")}, FieldType::Memo, 4, 0},
      {"varchar(300) holding 300 bytes", {"NOTE", SQL_VARCHAR, 300, -1}, {QString(300, u'x')}, FieldType::Memo, 4, 0},
      {"time, as its text", {"T", SQL_TYPE_TIME, 8, 0}, {QString("12:30:00"), QVariant()}, FieldType::Character, 8, 0},
      {"time, all NULL", {"T", SQL_TYPE_TIME, 8, 0}, {QVariant()}, FieldType::Character, 1, 0},
  };
  for (const Case& c : cases) {
    // The EXPECT checks below do not stop the loop, so this label tells which case failed.
    SCOPED_TRACE(c.what);
    xb::Field f = sql::fieldFor(c.column, c.values);
    EXPECT_EQ(f.type, c.type);
    EXPECT_EQ(f.width, c.width);
    EXPECT_EQ(f.decimals, c.decimals);
    // Memo alone does not imply binary: the ntext and varchar(300) cases are memos with this flag
    // off.
    EXPECT_EQ(f.binary, c.column.odbcType == SQL_VARBINARY);
  }
}

TEST(SqlResultValues, GoBackToTheServerWithoutPaddingAndWithTypedNulls) {
  xb::Field c{"SAHO", FieldType::Character, 10};
  // Padding counts bytes, not characters: two syllables take 4 of the 10, leaving six spaces.
  EXPECT_EQ(sql::valueFor(c, QString("가나")), QVariant("가나      "));
  EXPECT_EQ(sql::toServer(c, QString("가나      ")), QVariant("가나"));
  xb::Field d{"CDATE", FieldType::Date, 8};
  d.nullable = true;
  QVariant empty = sql::toServer(d, QDate());
  EXPECT_TRUE(empty.isNull());
  // isNull() would also hold for an untyped QVariant, so the type is checked separately.
  EXPECT_EQ(empty.metaType(), QMetaType::fromType<QDate>());
  // A NULL in a field that takes none becomes the field's empty value.
  xb::Field n{"STR28", FieldType::Numeric, 8, 2};
  EXPECT_EQ(sql::valueFor(n, QVariant()), QVariant(0.0));
}

}  // namespace
