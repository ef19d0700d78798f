#pragma once
// The phone book without windows: its eight tables in a session of work
// areas of its own, and the rules of the pages (count, jumps, search, call
// log, speed-dial lookups, the strings sent to the modem).
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/xbase/session.h"

namespace phonebook {

// ---- the tables ----

// Aliases of the eight tables.
inline constexpr char kBook[] = "WFXPHONE";
inline constexpr char kConf[] = "QMTCONF";
inline constexpr char kPhones[] = "QMTPHONE";
inline constexpr char kLog[] = "QMTREC";
inline constexpr char kGroups[] = "GR_CODE";
QString groupTable(int group);  // GRPHONE1..GRPHONE3

// The workstation's phone book, opened shared in a session of its own so that
// its pointers, orders and filters never touch the test forms' work areas.
// Missing tables are made first; the settings and group tables get their one
// row when empty. Throws xb::Error naming the file that cannot be made or
// opened.
class Book {
 public:
  explicit Book(const QString& workstationFolder);
  ~Book();
  Book(const Book&) = delete;
  Book& operator=(const Book&) = delete;

  xb::Session& session() { return session_; }
  xb::WorkArea& area(const QString& alias) { return session_[alias]; }
  xb::WorkArea& book() { return area(kBook); }
  xb::WorkArea& conf() { return area(kConf); }
  xb::WorkArea& log() { return area(kLog); }
  xb::WorkArea& group(int g) { return area(groupTable(g)); }
  QString path(const QString& alias) const;

  // Removes the deleted rows of the call log for good; the log must be had
  // for exclusive use meanwhile. False, with the log open shared again and
  // nothing packed, when it cannot be had; `why` says so in the user's words.
  bool packLog(QString* why);

 private:
  void open(const QString& alias, bool exclusive = false);

  QString folder_;
  xb::Session session_;
};

// ---- the count box ----

// "총 1,234 건".
QString countText(int n);

// ---- jumps on the list page ----

struct Consonant {
  QString jamo;      // caption of the button
  QString syllable;  // the seek key: the consonant with ㅏ and no final
};
const QList<Consonant>& consonants();
// Name order, near seek of the syllable: the first name at or after it, EOF
// when none. The filter is left as it is.
void seekConsonant(xb::WorkArea& book, const QString& jamo);
// A letter in the order in force (name or firm), near seek.
void seekLetter(xb::WorkArea& book, const QString& letter);

// ---- search ----

enum class SearchOption { Name = 1, Company, Address, Comment, AllText, AllNumbers };
QStringList searchFields(SearchOption o);
// The text occurs, as it is, in at least one of the option's fields: compared
// by characters and case-sensitive, the blanks that pad a field aside.
xb::Predicate searchFilter(const QString& text, SearchOption o);

// ---- dialling ----

enum class Kind { Telephone = 1, Mobile = 2, Pager = 3 };

// The four values a page hands to the dial dialog, and whom the call log
// names for it.
struct DialRequest {
  QString number;
  QString callback{};
  int vms = 0;
  Kind kind = Kind::Telephone;
  QString name{};
  QString company{};
  int entryVms = 0;
};

// Settings read at every dial.
struct DialSettings {
  int port = 1;        // COM1..COM5
  int tone = 2;        // 1 loud .. 4 mute
  QString lineDigit;   // the enabled outside-line box
};

QByteArray initCommand(int tone);  // "AT&C1X3L2\r"
QByteArray echoOffCommand();       // "ATE0\r"

// Only dial characters reach the modem: digits, "-", ",", "*", "#"; blanks and
// brackets are dropped. Anything else refuses the text (empty result, ok false).
QString dialable(const QString& text, bool* ok);

struct DialCommand {
  QByteArray bytes;  // "ATDT...\r"
  QString error;     // why nothing may be sent; empty when bytes are good
  bool ok() const { return error.isEmpty(); }
};
DialCommand dialCommand(const DialRequest& r, const QString& lineDigit);

// ---- the number chooser ----

// The pieces of a telephone field between its commas.
QStringList chooserItems(const QString& tel);
// Digits and "-" kept, "+" as six commas, every other character dropped.
QString cleanChosen(const QString& entry);

// ---- the call log ----

// A redial from the log: kind 2 for numbers beginning "01" without callback,
// 3 with a callback, else 1; the row's own name, firm and flag are logged.
DialRequest requestFromLog(const xb::WorkArea& log);
// Finds the row whose number is the trimmed number exactly (not a longer one
// beginning with it) or appends one, and writes the six fields. Leaves the log
// in number order.
void logCall(xb::WorkArea& log, const DialRequest& r, const QDateTime& when);

// ---- speed dial ----

// Name order; the first entry whose name begins with the trimmed text becomes
// current. False (EOF) when none.
bool findByName(xb::WorkArea& book, const QString& name);
// Tooltip of a button by its caption; moves the book onto the entry found.
QString speedTooltip(xb::WorkArea& book, const QString& caption);
// The number of a click: between the tooltip's first ":" and first ",".
QString tooltipNumber(const QString& tip);

}  // namespace phonebook
