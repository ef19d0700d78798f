#include "platform/report/expr.h"

#include <gtest/gtest.h>

#include "platform/vars/vars.h"
#include "platform/xbase/store.h"

namespace report {
namespace {

// A row with a text, a number, a date and a logical field, and a few publics.
struct Fixture {
  QList<QVariant> row{QStringLiteral("합격 A  "), 16.25, QDate(2026, 3, 9), true};
  vars::Registry reg;
  Fixture() {
    reg.declare(QStringLiteral("결재칸수"), 3.0);
    reg.declare(QStringLiteral("tform7"), QStringLiteral(" (주)레미콘 "));
    reg.declare(QStringLiteral("GONG_PRT"), QString());
    reg.declare(QStringLiteral("count"), 7);  // an int, as some callers store it
  }
  Resolver resolver() const {
    return [](const QString& n) -> std::optional<NameRef> {
      static const QStringList fields = {"VERDICT", "STRENGTH", "TESTDATE", "DONE"};
      for (int i = 0; i < fields.size(); ++i)
        if (fields[i].compare(n, Qt::CaseInsensitive) == 0) return NameRef{NameRef::Field, i, n};
      if (n.compare(u"_PAGENO", Qt::CaseInsensitive) == 0) return NameRef{NameRef::PageNumber, -1, n};
      static const QStringList names = {"결재칸수", "tform7", "GONG_PRT", "count"};
      for (const QString& v : names)
        if (v.compare(n, Qt::CaseInsensitive) == 0) return NameRef{NameRef::Variable, -1, n};
      return std::nullopt;
    };
  }
  Value eval(const QString& text) {
    Context ctx;
    ctx.row = &row;
    ctx.vars = &reg;
    ctx.pageNumber = 2;
    ctx.today = QDate(2026, 12, 26);
    return Expr::compile(text, resolver()).eval(ctx);
  }
};

struct Case {
  const char* expr;
  QVariant want;
};

TEST(ReportExpr, FunctionsOperatorsAndNames) {
  Fixture f;
  const Case cases[] = {
      // names: fields in any case, publics, m. prefix, page number
      {"verdict", QStringLiteral("합격 A  ")},
      {"Strength * 2", 32.5},
      {"TFORM7", QStringLiteral(" (주)레미콘 ")},
      {"m.결재칸수 + 1", 4.0},
      {"m->count / 2", 3.5},
      {"_PAGENO", 2.0},
      // literals and arithmetic
      {"\"a\" + 'b' + [c]", QStringLiteral("abc")},
      {"1 + 2 * 3 - -1", 8.0},
      {"(1 + 2) * 3", 9.0},
      {".T. .AND. .NOT. .F.", true},
      {"!.T. .OR. .F.", false},
      {"testdate + 1", QDate(2026, 3, 10)},
      {"(testdate + 5) - testdate", 5.0},
      // text '-' moves the left side's trailing blanks to the end
      {"\"ab  \" - \"cd\"", QStringLiteral("abcd  ")},
      // byte-wise cuts: a cut through a Hangul syllable leaves a blank
      {"LEFT(verdict, 3)", QStringLiteral("합 ")},
      {"LEFT(verdict, 4)", QStringLiteral("합격")},
      {"RIGHT(\"가나다\", 3)", QStringLiteral(" 다")},
      {"SUBSTR(verdict, 2, 4)", QStringLiteral(" 격 ")},
      {"SUBSTR(\"가나다\", 3)", QStringLiteral("나다")},
      {"LEN(verdict)", 8.0},
      {"LEN(ALLTRIM(verdict))", 6.0},
      {"ALLTRIM(tform7)", QStringLiteral("(주)레미콘")},
      {"LTRIM(tform7)", QStringLiteral("(주)레미콘 ")},
      {"RTRIM(tform7)", QStringLiteral(" (주)레미콘")},
      {"UPPER(\"abc가\")", QStringLiteral("ABC가")},
      {"SPACE(3)", QStringLiteral("   ")},
      // numbers through num::
      {"STR(strength, 6, 1)", QStringLiteral("  16.3")},
      {"STR(2.35, 4, 1)", QStringLiteral(" 2.4")},
      {"STR(7)", QStringLiteral("         7")},
      {"ROUND(16.25, 1)", 16.3},
      {"INT(-2.7)", -2.0},
      {"VAL(\" 12.5kg\")", 12.5},
      {"TRANSFORM(strength, \"999.9\")", QStringLiteral(" 16.3")},
      {"TRANSFORM(1234.5, \"@Z 9,999.99\")", QStringLiteral("1,234.50")},
      {"TRANSFORM(\"abc\", \"@! XXX\")", QStringLiteral("ABC")},
      {"DTOC(testdate)", QStringLiteral("2026.03.09")},
      {"DTOC(DATE())", QStringLiteral("2026.12.26")},
      {"IIF(strength > 16, \"합격\", \"불합격\")", QStringLiteral("합격")},
      {"IIF(done, 1, 1/0)", 1.0},  // the branch not taken is not evaluated
      {"EMPTY(GONG_PRT)", true},
      {"EMPTY(\"  \")", true},
      {"EMPTY(0)", true},
      {"EMPTY(strength)", false},
      {"EMPTY(done)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expr);
    EXPECT_EQ(f.eval(QString::fromUtf8(c.expr)), c.want);
  }
}

TEST(ReportExpr, TextComparisonFollowsSetExactOff) {
  Fixture f;
  const Case cases[] = {
      {"\"abc\" = \"ab\"", true},    // the right side is a prefix
      {"\"ab\" = \"abc\"", false},
      {"\"abc\" = \"\"", true},      // an empty right side matches anything
      {"\"ab\" = \"ab \"", false},   // trailing blanks of the right side count
      {"\"abc\" == \"ab\"", false},  // == is exact
      {"\"ab \" == \"ab\"", false},
      {"\"ab\" == \"ab\"", true},
      {"\"abc\" <> \"ab\"", false},  // <> and # are the negation of =
      {"\"abc\" # \"ax\"", true},
      {"\"abc\" != \"abc\"", false},
      {"verdict = \"합격\"", true},
      {"verdict = \"합\"", true},
      {"\"불합격\" = \"합격\"", false},
      {"\"가\" < \"나\"", true},       // CP949 byte order
      {"\"b\" > \"a\"", true},
      {"\"a\" <= \"a\"", true},
      {"testdate >= testdate", true},
      {"16.25 = strength", true},
      {"3 >= 결재칸수", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expr);
    EXPECT_EQ(f.eval(QString::fromUtf8(c.expr)), c.want);
  }
}

TEST(ReportExpr, ErrorsNameTheExpression) {
  Fixture f;
  const char* const syntax[] = {"1 +", "(1", "\"open", "LEFT(\"a\")", "NOSUCH(1)", "1 2", ".X."};
  for (const char* s : syntax) {
    SCOPED_TRACE(s);
    EXPECT_THROW(Expr::compile(QString::fromUtf8(s), f.resolver()), Error);
  }
  const char* const runtime[] = {"\"a\" + 1", "1 / 0", "LEFT(1, 1)", "\"a\" = 1", ".NOT. 1", "DTOC(\"x\")", "IIF(1, 2, 3)"};
  for (const char* s : runtime) {
    SCOPED_TRACE(s);
    try {
      f.eval(QString::fromUtf8(s));
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_TRUE(e.message().contains(QString::fromUtf8(s))) << e.message().toStdString();
    }
  }
}

TEST(ReportExpr, UnknownNamesAreCollectedOnce) {
  Fixture f;
  QStringList unknown;
  Expr::compile(QStringLiteral("ALLTRIM(nosuch) + nosuch + STR(other) + verdict"), f.resolver(), &unknown);
  EXPECT_EQ(unknown, (QStringList{"nosuch", "other"}));
  // m. never reads a field: a field name behind it is an unknown variable.
  unknown.clear();
  Expr::compile(QStringLiteral("m.verdict"), f.resolver(), &unknown);
  EXPECT_EQ(unknown, QStringList{"verdict"});
  // Without a list the first unknown name is an error.
  EXPECT_THROW(Expr::compile(QStringLiteral("nosuch"), f.resolver()), Error);
}

TEST(ReportExpr, DisplayOfValues) {
  EXPECT_EQ(display(QStringLiteral("합 격 ")), QStringLiteral("합 격 "));  // blanks kept byte for byte
  EXPECT_EQ(display(16.25), QStringLiteral("16.25"));
  EXPECT_EQ(display(16.25, QStringLiteral("99.9")), QStringLiteral("16.3"));
  // An empty date prints nothing: no points of an empty picture on a certificate.
  EXPECT_EQ(display(QDate()), QString());
  EXPECT_EQ(display(QDate(2026, 3, 9)), QStringLiteral("2026.03.09"));
  EXPECT_EQ(display(false), QStringLiteral(".F."));
  EXPECT_EQ(display(QVariant()), QString());
}

}  // namespace
}  // namespace report

namespace report {
namespace {

// Arrays are lists in a public; NAME(n) reads element n, counted from 1.
TEST(ReportExpr, ArrayElements) {
  vars::Registry reg;
  reg.declare(QStringLiteral("IIHGD"), QVariantList{18, 24.5, QString(), 0});
  reg.declare(QStringLiteral("plain"), 3.0);
  const Resolver resolve = [](const QString& n) -> std::optional<NameRef> {
    if (n.compare(u"IIHGD", Qt::CaseInsensitive) == 0 || n.compare(u"plain", Qt::CaseInsensitive) == 0)
      return NameRef{NameRef::Variable, -1, n};
    return std::nullopt;
  };
  Context ctx;
  ctx.vars = &reg;
  EXPECT_EQ(Expr::compile("iihgd(1) + IIHGD(2)", resolve).eval(ctx), QVariant(42.5));
  EXPECT_EQ(Expr::compile("STR(IIHGD(1 + 1), 5, 1)", resolve).eval(ctx), QVariant(QStringLiteral(" 24.5")));
  for (const char* bad : {"IIHGD(0)", "IIHGD(5)", "plain(1)"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Expr::compile(QString::fromLatin1(bad), resolve).eval(ctx), Error);
  }
  EXPECT_THROW(Expr::compile("NOSUCH(1)", resolve), Error);
}

// The widest texts an expression prints over the fields' extremes: the
// fixture's fields as a C(8) verdict, an N(6,1) strength, a date and a logical.
TEST(ReportExpr, ReachAtTheFieldsExtremes) {
  const QList<xb::Field> defs{{QStringLiteral("VERDICT"), xb::FieldType::Character, 8, 0},
                              {QStringLiteral("STRENGTH"), xb::FieldType::Numeric, 6, 1},
                              {QStringLiteral("TESTDATE"), xb::FieldType::Date, 8, 0},
                              {QStringLiteral("DONE"), xb::FieldType::Logical, 1, 0}};
  QList<QList<Value>> widest;
  for (const xb::Field& f : defs) widest.append(extremes(f));
  struct Case {
    const char* expr;
    bool bounded;
    QStringList prints;  // texts among the values, as a field item prints them
  };
  const QList<Case> cases{
      {"STRENGTH", true, {"9999.9", "-999.9"}},
      {"STR(STRENGTH, 6, 1)", true, {"9999.9", "-999.9"}},
      {"STR(STRENGTH, 8, 2)", true, {" 9999.90", " -999.90"}},
      {"ALLTRIM(VERDICT)", true, {"99999999", "한한한한"}},
      {"LEFT(VERDICT, 3)", true, {"999"}},
      {"DTOC(TESTDATE)", true, {"2099.12.31"}},
      {"TESTDATE", true, {"2099.12.31"}},
      {"IIF(DONE, STR(STRENGTH, 6, 1), \"-\")", true, {"9999.9", "-"}},
      {"STR(STRENGTH * 2, 9, 1)", true, {"  19999.8"}},
      {"tform7", false, {}},
      {"ALLTRIM(tform7)", false, {}},
      {"LEFT(tform7, 4)", true, {"9999", "한한"}},
      {"STR(STRENGTH / 3, 7, 2)", true, {"9999.99"}},
      {"STRENGTH / 3", false, {}},
      {"IIF(DONE, tform7, \"-\")", false, {}},
  };
  Fixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expr);
    const Reach r = reach(Expr::compile(QString::fromUtf8(c.expr), f.resolver()), widest);
    EXPECT_EQ(r.bounded, c.bounded);
    QStringList printed;
    for (const Value& v : r.values) printed << display(v);
    for (const QString& want : c.prints) EXPECT_TRUE(printed.contains(want)) << printed.join('|').toStdString();
  }
}

}  // namespace
}  // namespace report
