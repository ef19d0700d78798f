/*
 * Pins down a CP949 text layer in which widths and positions count bytes while the strings
 * themselves stay Unicode: an ASCII character takes one byte, a Hangul syllable two. The
 * conversion tests establish that decoded text is as wide as the bytes it came from. Cutting,
 * padding, searching and comparing are then checked in the same byte units, mostly against tables
 * of literals. Korean literals are UTF-8 and go through q, raw CP949 bytes through b.
 */
#include "platform/text/text.h"

#include <QLineEdit>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }
// Reads up to the first NUL, so a case with a zero byte cannot be written with it.
QByteArray b(const char* bytes) { return QByteArray(bytes); }
const QString FFFD(QChar(QChar::ReplacementCharacter));

}  // namespace

// Bytes as the Windows code page writes them: the backslash stays a
// backslash (paths), and the extended Hangul block is read.
TEST(TextCodec, KnownTextsRoundTripByteForByte) {
  struct Case {
    const char* utf8;
    QByteArray bytes;
  } cases[] = {
      {"C:\\KVCHUL\\RCHUL", b("C:\\KVCHUL\\RCHUL")},
      {"합격", b("\xC7\xD5\xB0\xDD")},
      {"갂", b("\x81\x41")},  // extended block, trail byte in the ASCII range
      {"a 가\u3000z", b("a \xB0\xA1\xA1\xA1z")},
      {"€", b("\xA2\xE6")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(text::toCp949(q(c.utf8)), c.bytes);
    EXPECT_EQ(text::fromCp949(c.bytes), q(c.utf8));
    // Width is the encoded size, not the QString length: the fourth case has five characters but
    // seven bytes, 1+1+2+2+1.
    EXPECT_EQ(text::byteWidth(q(c.utf8)), c.bytes.size());
  }
}

TEST(TextCodec, BadBytesBecomeOneReplacementEachAndKeepTheWidth) {
  // Literals such as "A\x80" "B" are split because a hex escape takes every hex digit that
  // follows, and B is one.
  struct Case {
    const char* name;
    QByteArray bytes;
    QString expected;
  } cases[] = {
      {"lead byte cut off at the end", b("A\xC7"), "A" + FFFD},
      {"0x80", b("A\x80" "B"), "A" + FFFD + "B"},
      {"0xFF", b("A\xFF" "B"), "A" + FFFD + "B"},
      {"lead byte before a blank", b("\xC7 B"), FFFD + " B"},
      {"lead byte before an ASCII letter it cannot pair with", b("\xC7\x41"), FFFD + "A"},
      {"lead byte before a line break", b("\xC7\n"), FFFD + "\n"},
      {"unassigned double-byte slot", b("\xA2\xE8z"), FFFD + FFFD + "z"},
      {"lone lead byte", b("\xB0"), FFFD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString s = text::fromCp949(c.bytes);
    EXPECT_EQ(s, c.expected);
    // U+FFFD has to count as one byte: the unassigned pair 0xA2 0xE8 gives two of them, so with
    // the z the width is still 3.
    EXPECT_EQ(text::byteWidth(s), c.bytes.size());
    // Sizes alone are compared here, as a replaced byte cannot be recovered from U+FFFD.
    EXPECT_EQ(text::toCp949(s).size(), c.bytes.size());
  }
}

// Every one- and two-byte input and a run of random ones: no crash, and the
// decoded text is exactly as wide as its bytes, so fixed-width fields keep
// their layout even when they hold garbage.
TEST(TextCodec, AnyBytesDecodeToTheirOwnWidth) {
  for (int x = 0; x < 256; ++x) {
    for (int y = 0; y < 256; ++y) {
      const char two[2] = {char(x), char(y)};
      // The length is passed explicitly because either byte may be zero, which would end a C
      // string early.
      const QString s = text::fromCp949(QByteArrayView(two, 2));
      ASSERT_EQ(text::byteWidth(s), 2) << x << " " << y;
    }
  }
  // The fixed seed gives the same inputs on each run, so a failure can be repeated.
  QRandomGenerator rng(949);
  for (int k = 0; k < 2000; ++k) {
    // The upper bound is exclusive: lengths run from 1 to 39.
    QByteArray bytes(int(rng.bounded(1, 40)), '\0');
    for (char& c : bytes) c = char(rng.bounded(256));
    const QString s = text::fromCp949(bytes);
    ASSERT_EQ(text::byteWidth(s), bytes.size());
    ASSERT_EQ(text::toCp949(s).size(), bytes.size());
  }
}

TEST(TextCodec, UnencodableCharactersBecomeOneQuestionMark) {
  // The surrogate is appended as a QChar because valid UTF-8 cannot carry one. The emoji is two
  // UTF-16 units yet one question mark, so eight units give seven bytes.
  const QString s = q("a😀b\u00e9c") + QChar(0xD800) + "d";  // emoji, é, lone surrogate
  EXPECT_EQ(text::toCp949(s), b("a?b?c?d"));
  EXPECT_EQ(text::byteWidth(s), 7);
}

TEST(TextCut, SplitCharactersBecomeBlanks) {
  // Positions start at 1, and half a character left by a cut turns into a blank. substr of 합격시험
  // from 2 for 4 takes bytes 2 to 5: the end of 합, all of 격, the start of 시, hence " 격 ". Padding
  // to less than the text's width cuts on the right, for padl too. In padc an odd blank goes to
  // the right, and a two-byte fill that no longer fits leaves a blank.
  struct Case {
    QString got;
    const char* expected;
  } cases[] = {
      {text::left(q("합격"), 3), "합 "},
      {text::left(q("합격"), 1), " "},
      {text::left(q("합격"), 4), "합격"},
      {text::left(q("합격"), 9), "합격"},
      {text::left(q("합격"), 0), ""},
      {text::left(q("a합"), 2), "a "},
      {text::left(q("a😀b"), 2), "a😀"},  // the emoji is one byte wide, as '?'
      {text::right(q("합격"), 3), " 격"},
      {text::right(q("a합격"), 4), "합격"},
      {text::right(q("합격"), 1), " "},
      {text::right(q("합격"), 9), "합격"},
      {text::substr(q("합격시험"), 2, 4), " 격 "},
      {text::substr(q("합격시험"), 3, 2), "격"},
      {text::substr(q("합격"), 3), "격"},
      {text::substr(q("합격"), 4), " "},
      {text::substr(q("abc"), 2, 10), "bc"},
      {text::substr(q("abc"), 0, 2), ""},
      {text::substr(q("abc"), 4), ""},
      {text::substr(q("abc"), 2, 0), ""},
      {text::padr(q("합격"), 5), "합격 "},
      {text::padr(q("합격"), 3), "합 "},
      {text::padr(q("ab"), 4, u'*'), "ab**"},
      {text::padl(q("합"), 5), "   합"},
      {text::padl(q("합격"), 3), "합 "},
      {text::padc(q("합"), 5), " 합  "},
      {text::padc(q("ab"), 6, u'-'), "--ab--"},
      {text::padr(q("a"), 4, QChar(u'가')), "a가 "},
      {text::stuff(q("abcdef"), 2, 3, "X"), "aXef"},
      {text::stuff(q("합격입니다"), 3, 2, q("불합")), "합불합입니다"},
      {text::stuff(q("합격"), 2, 2, "x"), " x "},
      {text::stuff(q("ab"), 9, 0, "z"), "abz"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, q(c.expected));
}

TEST(TextCut, PaddedTextsAreExactlyAsWideAsAsked) {
  // Eight bytes wide (1+2+2+1+2), so the widths 0 to 10 cut through each Hangul syllable and also
  // run past the end.
  const QString s = q("a합격b시");
  for (int w = 0; w <= 10; ++w) {
    EXPECT_EQ(text::byteWidth(text::padr(s, w)), w) << w;
    EXPECT_EQ(text::byteWidth(text::padl(s, w)), w) << w;
    EXPECT_EQ(text::byteWidth(text::padc(s, w)), w) << w;
    // left and right never pad: beyond 8 the width stays 8.
    EXPECT_EQ(text::byteWidth(text::left(s, w)), std::min(w, 8)) << w;
    EXPECT_EQ(text::byteWidth(text::right(s, w)), std::min(w, 8)) << w;
  }
}

TEST(TextSearch, BytePositionsOnCharacterBoundaries) {
  EXPECT_EQ(text::at(q("격"), q("합격합격")), 3);
  // The third argument picks the occurrence: 격 starts at bytes 3 and 7, and a third one does not
  // exist, which gives 0.
  EXPECT_EQ(text::at(q("격"), q("합격합격"), 2), 7);
  EXPECT_EQ(text::at(q("격"), q("합격합격"), 3), 0);
  EXPECT_EQ(text::rat(q("격"), q("합격합격")), 7);
  // rat counts occurrences from the right but still reports the position from the left.
  EXPECT_EQ(text::rat(q("격"), q("합격합격"), 2), 3);
  // 갂 is 0x81 0x41: its trail byte is an 'A' that must not be found.
  EXPECT_EQ(text::at("A", q("갂A")), 3);
  // A plain byte search from the right would stop at the trail byte, position 3.
  EXPECT_EQ(text::rat("A", q("A갂")), 1);
  // An empty search text counts as not found.
  EXPECT_EQ(text::at("", "abc"), 0);
  EXPECT_EQ(text::at("z", "abc"), 0);
  EXPECT_EQ(text::at("bc", "abcbc", 2), 4);
}

TEST(TextCase, TrimsBlanksOnlyAndCasesAsciiOnly) {
  EXPECT_EQ(text::alltrim(q("  합 \t\n ")), q("합 \t\n"));
  // The ideographic space is no blank here, so it also shields the ordinary one behind it.
  EXPECT_EQ(text::ltrim(q("\u3000 a ")), q("\u3000 a "));
  EXPECT_EQ(text::rtrim(q(" a  ")), q(" a"));
  EXPECT_EQ(text::alltrim("    "), "");
  EXPECT_EQ(text::upper(q("abc합xyzé")), q("ABC합XYZé"));
  EXPECT_EQ(text::lower(q("ABC합XYZÉ")), q("abc합xyzÉ"));
}

TEST(TextCompare, XBaseEqualityRules) {
  struct Case {
    const char* a;
    const char* b;
    bool equals, exact, query;
  } cases[] = {
      {"abc", "abc", true, true, true},
      {"abc", "ab", true, false, true},
      {"ab", "abc", false, false, true},
      {"ab", "ab ", false, false, true},
      {"ab ", "ab", true, false, true},
      {"abc", "", true, false, true},
      {"", "abc", false, false, true},
      {"", "", true, true, true},
      {"abc", "abd", false, false, false},
      {"XRSCHART1", "XRSCHART", true, false, true},
      {"RCHK3", "RCHK", true, false, true},
      {"합격", "합", true, false, true},
      {"합", "합격", false, false, true},
      {"합격", "합검", false, false, false},
      {"ABC", "abc", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " | " + c.b);
    // The left text must begin with the right one, so swapping the sides can change the result and
    // an empty right side matches everything.
    EXPECT_EQ(text::xEquals(q(c.a), q(c.b)), c.equals);
    // Lengths count as well, trailing blanks included.
    EXPECT_EQ(text::xExactEquals(q(c.a), q(c.b)), c.exact);
    // Compares only as far as the shorter text reaches, so either side may be the prefix.
    EXPECT_EQ(text::xQueryEquals(q(c.a), q(c.b)), c.query);
  }
}

TEST(TextCompare, OrdersByCp949BytesNotByUnicode) {
  EXPECT_LT(text::compare(q("가"), q("나")), 0);
  // Holds only if bytes compare as unsigned: 0xB0 taken as a signed char would be negative and
  // sort before Z.
  EXPECT_LT(text::compare(q("Z"), q("가")), 0);  // ASCII before every double-byte character
  EXPECT_LT(text::compare("ab", "abc"), 0);
  EXPECT_GT(text::compare("abc", "ab"), 0);
  EXPECT_EQ(text::compare(q("합격"), q("합격")), 0);
  // U+AC02 sorts after U+AC00 in Unicode, but its bytes 0x81 0x41 come first.
  EXPECT_LT(text::compare(q("갂"), q("가")), 0);
  EXPECT_LT(text::compare("0009", "0010"), 0);
}

TEST(TextInput, KoreanInputClearsLatinOnlyHints) {
  QLineEdit box;
  // Starts from the opposite state, so the checks below show what the call changed.
  box.setAttribute(Qt::WA_InputMethodEnabled, false);
  box.setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhLatinOnly | Qt::ImhNoAutoUppercase);
  text::setKoreanInput(&box);
  EXPECT_TRUE(box.testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_FALSE(box.inputMethodHints() & Qt::ImhPreferLatin);
  EXPECT_FALSE(box.inputMethodHints() & Qt::ImhLatinOnly);
  EXPECT_TRUE(box.inputMethodHints() & Qt::ImhNoAutoUppercase);  // unrelated hints stay
  // Has no expectation: the test passes if the call returns.
  text::setKoreanInput(nullptr);
}
