#include "phonebook/book.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/xbase/writekinds.h"
#include "schema/schema.h"

namespace phonebook {

namespace {

const QStringList& aliases() {
  static const QStringList a{kBook, kConf, kPhones, kLog, kGroups, "GRPHONE1", "GRPHONE2", "GRPHONE3"};
  return a;
}

QString rtrimmed(const xb::WorkArea& wa, const QString& field) { return text::rtrim(wa.get(field).toString()); }
QString trimmed(const xb::WorkArea& wa, const QString& field) { return wa.get(field).toString().trimmed(); }

}  // namespace

QString groupTable(int group) { return QStringLiteral("GRPHONE%1").arg(group); }

Book::Book(const QString& workstationFolder) : folder_(workstationFolder) {
  for (const QString& alias : aliases()) {
    const schema::TableDef& def = schema::table(alias);
    if (!QFileInfo::exists(path(alias))) schema::create({&def}, QString(), folder_);
    open(alias);
  }
  // One settings row and one row per group: the pages read and write the row
  // the table opens on.
  xb::WorkArea& c = conf();
  if (c.reccount() == 0) {
    xb::SystemWrites init("start-up");
    c.appendBlank();
    c.replace("BACK", 1);
    c.replace("BACKCOLOR", QString::number(230 + 256 * 230 + 65536 * 230));
    c.replace("TONE", 2);
    c.replace("PORTNO", 1);
  }
  for (int g = 1; g <= 3; ++g)
    if (group(g).reccount() == 0) group(g).appendBlank();
  for (const QString& alias : aliases()) area(alias).goTop();
  session_.select(kBook);
}

Book::~Book() {
  try {
    session_.closeAll();
  } catch (...) {
    // Nothing is buffered: every edit is written at once.
  }
}

QString Book::path(const QString& alias) const {
  const schema::TableDef& def = schema::table(alias);
  const QString folder = def.folder == QLatin1String(".") ? QString() : def.folder;
  QStringList parts;
  if (!folder.isEmpty()) parts << folder;
  parts << def.name.toLower() + QStringLiteral(".dbf");
  return paths::lookup(folder_, parts);
}

void Book::open(const QString& alias, bool exclusive) {
  const int n = session_.areaOf(alias);
  xb::WorkArea& wa = session_.use(path(alias), alias, n ? n : 0, exclusive);
  // A table of an older book may lack what the pages read and write.
  if (const schema::FieldCheck c = schema::checkFields(wa.store(), schema::table(alias)); !c.ok()) {
    session_.close(alias, true);
    throw xb::Error(path(alias), c.summary());
  }
  for (const schema::TagDef& t : schema::table(alias).tags) wa.addTag(t);
}

bool Book::packLog(QString* why) {
  const int n = session_.areaOf(kLog);
  session_.close(n);
  bool packed = false;
  try {
    open(kLog, true);
    log().pack();
    packed = true;
  } catch (const xb::Error&) {
    if (why) *why = QStringLiteral("통화기록을 다른 곳에서 사용하고 있어 정리하지 못했습니다.");
  }
  if (session_.used(kLog)) session_.close(kLog);
  open(kLog);
  log().goTop();
  return packed;
}

QString countText(int n) {
  QLocale c(QLocale::English);
  return QStringLiteral("총 ") + c.toString(n) + QStringLiteral(" 건");
}

const QList<Consonant>& consonants() {
  static const QList<Consonant> list = [] {
    QList<Consonant> l;
    const QString jamo = QStringLiteral("ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎ");
    const QString syl = QStringLiteral("가나다라마바사아자차카타파하");
    for (int i = 0; i < jamo.size(); ++i) l.push_back({jamo.mid(i, 1), syl.mid(i, 1)});
    return l;
  }();
  return list;
}

void seekConsonant(xb::WorkArea& book, const QString& jamo) {
  for (const Consonant& c : consonants()) {
    if (c.jamo != jamo) continue;
    book.setOrder("T_Name");
    book.setNear(true);
    book.seek(c.syllable);
    return;
  }
}

void seekLetter(xb::WorkArea& book, const QString& letter) {
  if (book.order().isEmpty()) book.setOrder("T_Name");
  book.setNear(true);
  book.seek(letter);
}

QStringList searchFields(SearchOption o) {
  switch (o) {
    case SearchOption::Name: return {"NAME"};
    case SearchOption::Company: return {"COMPANY"};
    case SearchOption::Address: return {"ADDRESS"};
    case SearchOption::Comment: return {"COMMENT"};
    case SearchOption::AllText: return {"NAME", "COMPANY", "ADDRESS", "COMMENT"};
    case SearchOption::AllNumbers: return {"TEL", "PAGER", "CELLULAR", "ZIPCODE"};
  }
  return {};
}

xb::Predicate searchFilter(const QString& text, SearchOption o) {
  const QStringList fields = searchFields(o);
  return [text, fields](const xb::WorkArea& wa) {
    for (const QString& f : fields)
      if (rtrimmed(wa, f).contains(text, Qt::CaseSensitive)) return true;
    return false;
  };
}

QByteArray initCommand(int tone) {
  if (tone < 1 || tone > 4) tone = 2;
  return "AT&C1X3L" + QByteArray::number(tone) + "\r";
}

QByteArray echoOffCommand() { return "ATE0\r"; }

QString dialable(const QString& text, bool* ok) {
  QString out;
  for (QChar ch : text) {
    const char16_t c = ch.unicode();
    if ((c >= u'0' && c <= u'9') || c == u'-' || c == u',' || c == u'*' || c == u'#')
      out += ch;
    else if (c == u' ' || c == u'(' || c == u')' || c == u'[' || c == u']')
      continue;
    else {
      *ok = false;
      return {};
    }
  }
  *ok = true;
  return out;
}

DialCommand dialCommand(const DialRequest& r, const QString& lineDigit) {
  DialCommand out;
  bool ok = true;
  QString line = lineDigit;
  line.remove(QLatin1Char(' '));
  const QString prefixDigit = dialable(line, &ok);
  if (!ok) {
    out.error = QStringLiteral("외부 회선 번호에 걸 수 없는 문자가 있습니다.");
    return out;
  }
  const QString number = dialable(r.number.trimmed(), &ok);
  if (!ok) {
    out.error = QStringLiteral("전화번호에 걸 수 없는 문자가 있습니다.");
    return out;
  }
  QString s = QStringLiteral("ATDT");
  if (!prefixDigit.isEmpty()) s += prefixDigit + QLatin1Char(',');
  s += number;
  if (r.kind == Kind::Pager) {
    const QString callback = dialable(r.callback.trimmed(), &ok);
    if (!ok) {
      out.error = QStringLiteral("호출받을 전화번호에 걸 수 없는 문자가 있습니다.");
      return out;
    }
    s += QStringLiteral(",,,,,");
    if (r.vms == 1) s += QStringLiteral("1,");
    s += callback + QStringLiteral("*,*");
  }
  out.bytes = s.toLatin1() + "\r";
  return out;
}

QStringList chooserItems(const QString& tel) { return tel.trimmed().split(QLatin1Char(',')); }

QString cleanChosen(const QString& entry) {
  QString out;
  for (QChar ch : entry.trimmed()) {
    const char16_t c = ch.unicode();
    if ((c >= u'0' && c <= u'9') || c == u'-')
      out += ch;
    else if (c == u'+')
      out += QStringLiteral(",,,,,,");
  }
  return out;
}

DialRequest requestFromLog(const xb::WorkArea& log) {
  DialRequest r;
  r.number = trimmed(log, "OTHERTEL");
  r.name = rtrimmed(log, "NAME");
  r.company = rtrimmed(log, "COMPANY");
  r.entryVms = log.get("VMS").toInt();
  const QString mytel = trimmed(log, "MYTEL");
  if (mytel.isEmpty()) {
    r.kind = r.number.startsWith(QStringLiteral("01")) ? Kind::Mobile : Kind::Telephone;
  } else {
    r.kind = Kind::Pager;
    r.callback = mytel;
    r.vms = r.entryVms;
  }
  return r;
}

void logCall(xb::WorkArea& log, const DialRequest& r, const QDateTime& when) {
  // The dialler keeps its own log of the calls it made.
  xb::SystemWrites logging("call log");
  const QString number = r.number.trimmed();
  log.setOrder("OtherTel");
  log.setNear(false);
  bool found = false;
  // The seek finds the first number beginning with this one; a longer number
  // is another line.
  if (log.seek(number)) {
    while (!log.eof() && rtrimmed(log, "OTHERTEL").startsWith(number)) {
      if (rtrimmed(log, "OTHERTEL") == number) {
        found = true;
        break;
      }
      log.skip();
    }
  }
  if (!found) log.appendBlank();
  log.replace("NAME", r.name);
  log.replace("COMPANY", r.company);
  log.replace("OTHERTEL", number);
  log.replace("MYTEL", r.callback.trimmed());
  log.replace("VMS", r.entryVms);
  log.replace("NALJA", when);
}

bool findByName(xb::WorkArea& book, const QString& name) {
  book.setOrder("T_Name");
  book.setNear(false);
  return book.seek(name.trimmed());
}

QString speedTooltip(xb::WorkArea& book, const QString& caption) {
  book.setOrder("T_Name");
  if (caption.trimmed().isEmpty()) return QStringLiteral("미사용중입니다.");
  if (!findByName(book, caption)) return QStringLiteral("등록이 되지 않은 이름입니다.");
  const QString company = trimmed(book, "COMPANY");
  return QStringLiteral("전화번호 : ") + trimmed(book, "TEL") + QStringLiteral(" , 회사 : ") +
         (company.isEmpty() ? QStringLiteral("미등록") : company);
}

QString tooltipNumber(const QString& tip) {
  const int colon = tip.indexOf(QLatin1Char(':'));
  const int comma = tip.indexOf(QLatin1Char(','));
  if (colon < 0 || comma < 0 || comma < colon) return {};
  return tip.mid(colon + 1, comma - colon - 1).trimmed();
}

}  // namespace phonebook
