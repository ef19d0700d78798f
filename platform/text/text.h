#pragma once
// CP949 text as the data files and printed documents count it: widths,
// positions and lengths are bytes, a Hangul syllable taking two.
//
// Cutting rule: a cut that would split a two-byte character drops that
// character and puts a blank in its place, so the width still holds
// (left("합격", 3) == "합 ").
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QWidget;

namespace text {

// Bytes on disk -> text. Every byte that is not part of a known character
// becomes one U+FFFD, so the text keeps the byte width of its bytes.
QString fromCp949(QByteArrayView bytes);
// Text -> bytes on disk. A character CP949 cannot hold becomes one '?'.
QByteArray toCp949(const QString& s);

// Number of CP949 bytes the text takes (what toCp949 would produce).
int byteWidth(const QString& s);

// Byte-wise cuts; n, start and length count bytes, start is 1-based.
QString left(const QString& s, int n);
QString right(const QString& s, int n);
// From start to the end. A start below 1 or past the end gives "".
QString substr(const QString& s, int start);
QString substr(const QString& s, int start, int length);

// Padded or cut to exactly width bytes; a longer text keeps its left part.
QString padr(const QString& s, int width, QChar fill = u' ');
QString padl(const QString& s, int width, QChar fill = u' ');
// Centred; an odd leftover blank goes to the right.
QString padc(const QString& s, int width, QChar fill = u' ');

// 1-based byte position of the occurrence-th needle in haystack, 0 when
// absent or needle is empty. Matches only on character boundaries.
int at(const QString& needle, const QString& haystack, int occurrence = 1);
// The same counted from the right end.
int rat(const QString& needle, const QString& haystack, int occurrence = 1);
// Replaces count bytes from start (1-based) by insert.
QString stuff(const QString& s, int start, int count, const QString& insert);

// Blanks (U+0020) only; tabs, line breaks and the wide blank stay.
QString ltrim(const QString& s);
QString rtrim(const QString& s);
QString alltrim(const QString& s);
// a-z / A-Z only; Hangul and other letters are left alone.
QString upper(const QString& s);
QString lower(const QString& s);

// `a = b` with SET EXACT OFF: true when a begins with b, byte for byte; an
// empty b matches everything; trailing blanks of b count ("ab" = "ab " fails).
bool xEquals(const QString& a, const QString& b);
// `a == b`: the same bytes, trailing blanks included ("ab " == "ab" fails).
bool xExactEquals(const QString& a, const QString& b);
// `=` inside a local query: compares as many bytes as the shorter side has,
// so either side may be the prefix and an empty side matches everything.
bool xQueryEquals(const QString& a, const QString& b);
// Order of index keys: unsigned CP949 bytes, a proper prefix first.
// Negative, zero or positive like strcmp.
int compare(const QString& a, const QString& b);

// Lets a name box take Korean input: input methods on, no Latin-only hints.
// Whether the input method starts in Hangul mode is up to the platform.
void setKoreanInput(QWidget* w);

}  // namespace text
