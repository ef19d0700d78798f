/*
 * Reads fixed byte positions into global variables, driven by the table kSlots: each entry is cut
 * out of the first 40 bytes and declared as a number or as text decoded from code page 949. The
 * data drive is not in the table; Com_Ini() sets it last, since it needs a default even when the
 * file cannot be opened.
 */
#include "shell/config.h"

#include <QFile>

#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"

namespace shell {

namespace {

enum class Kind { Text, Number };
struct Slot {
  const char* name;
  int from;  // 1-based byte position
  int length;
  Kind kind;
};

// Bytes 6 to 8, 18 to 20, 37 and 40 belong to no slot. com1_speed, from 10 with length 5, takes
// bytes 10 to 14.
constexpr Slot kSlots[] = {
    {"config_hok", 1, 1, Kind::Text}, {"config_com", 2, 1, Kind::Number}, {"lpt", 3, 1, Kind::Number},
    {"drv", 4, 1, Kind::Text},        {"bpan", 5, 1, Kind::Text},         {"com1_port", 9, 1, Kind::Text},
    {"com1_speed", 10, 5, Kind::Text}, {"com1_chk", 15, 1, Kind::Text},   {"com1_data", 16, 1, Kind::Text},
    {"com1_stop", 17, 1, Kind::Text}, {"com2_port", 21, 1, Kind::Text},   {"com2_speed", 22, 5, Kind::Text},
    {"com2_chk", 27, 1, Kind::Text},  {"com2_data", 28, 1, Kind::Text},   {"com2_stop", 29, 1, Kind::Text},
    {"ram_d", 30, 1, Kind::Text},     {"company", 31, 1, Kind::Number},   {"ch_lisa", 32, 4, Kind::Text},
    {"as_re", 36, 1, Kind::Text},     {"t_majin", 38, 2, Kind::Number},
};

// The number of the field's leading digits; 0 when it starts with anything else.
int leadingDigits(const QByteArray& b) {
  // "9 " gives 9 and " 9" gives 0. Number slots are at most two bytes wide, so v cannot overflow.
  int v = 0;
  for (char c : b) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

void Com_Ini(vars::Registry& g, const QString& configPath) {
  QFile f(configPath);
  QByteArray bytes;
  bool opened = f.open(QIODevice::ReadOnly);
  if (!opened) {
    ui::message(QStringLiteral(" 환경 화일 열기 실패 "));
  } else {
    bytes = f.read(40);
    for (const Slot& s : kSlots) {
      // Past the end of a short file mid() returns fewer bytes or none, so the variable is still
      // declared, if need be as 0 or empty text.
      QByteArray part = bytes.mid(s.from - 1, s.length);
      const QString name = QString::fromLatin1(s.name);
      if (s.kind == Kind::Number)
        g.declare(name, leadingDigits(part));
      else
        g.declare(name, text::fromCp949(part));
    }
  }
  // Byte 37: the data drive letter, taken as it stands (a lower-case "c" is "c:").
  QByteArray drive = opened ? bytes.mid(36, 1) : QByteArray();
  // A file that did not open also ends here: its slot variables stay undeclared, but sha_d is set.
  if (drive.isEmpty() || drive == " ")
    g.set(QStringLiteral("sha_d"), QStringLiteral("G:"));
  else
    g.set(QStringLiteral("sha_d"), text::fromCp949(drive) + QLatin1Char(':'));
}

}  // namespace shell
