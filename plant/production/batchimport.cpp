/*
 * Brings one day's files from the share into local folders and converts their contents into the
 * values a record takes. folders() settles the paths, yymmdd() forms the file names, and the fetch
 * functions find the source with existing() and pick the destination with target(). The production
 * room's text takes the longest way: byte copy, cleanText(), fixedWidthRows(), then a table filled
 * by fromTemplate(). Results are written under a temporary name first and take the final name when
 * complete.
 */
#include "plant/production/batchimport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "platform/num/num.h"
#include "platform/paths/mapper.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/xbase/dbf.h"

namespace production::batchimport {

namespace {

// Accepts ASCII digits only, unlike QChar::isDigit(), which also takes digits of other scripts; an
// empty text is refused.
bool allDigits(QStringView s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

}  // namespace

std::optional<QDate> dayOfFileName(const QString& name) {
  const QString n = name.trimmed();
  // The first two characters and whatever follows the eighth are not checked, so the prefix may be
  // any.
  if (n.size() < 8) return std::nullopt;
  const QStringView d = QStringView(n).mid(2, 6);
  if (!allDigits(d)) return std::nullopt;
  const QDate day(2000 + d.mid(0, 2).toInt(), d.mid(2, 2).toInt(), d.mid(4, 2).toInt());
  // Rejects impossible days such as "SO010230.DBF", and also the template SO000000.DBF, whose
  // month and day are 0.
  if (!day.isValid()) return std::nullopt;
  return day;
}

QStringList dayList(const QStringList& fileNames) {
  QList<QDate> days;
  for (const QString& n : fileNames)
    if (auto d = dayOfFileName(n)) days << *d;
  std::sort(days.begin(), days.end());
  // std::unique() drops neighbouring duplicates only, so the sort has to come first.
  days.erase(std::unique(days.begin(), days.end()), days.end());
  QStringList out;
  for (const QDate& d : days) out << dayEntry(d);
  return out;
}

QString dayEntry(const QDate& day) { return day.toString(QStringLiteral("yyyy/MM/dd")); }

QDate dayOfEntry(const QString& entry) {
  const QDate d = QDate::fromString(entry.trimmed(), QStringLiteral("yyyy/MM/dd"));
  // The year is held to 2000..2099 because file names carry two digits of it; 1901 and 2001 would
  // both become "01".
  return d.isValid() && d.year() >= 2000 && d.year() <= 2099 ? d : QDate();
}

QString yymmdd(const QDate& day) { return day.toString(QStringLiteral("yyMMdd")); }
QString dottedDay(const QDate& day) { return day.toString(QStringLiteral("yyyy.MM.dd")); }

bool validSeries(const QString& series) {
  // Refusing a leading zero keeps one spelling per series: "1" passes, "01" does not. A digit
  // string too long for an int converts to 0 and fails the range below.
  if (!allDigits(series) || series.startsWith(u'0')) return false;
  const int n = series.toInt();
  return n >= 1 && n <= 20;
}

Cleaned cleanText(const QByteArray& raw, const std::function<bool(qint64)>& step) {
  Cleaned c;
  // The extra sixteenth leaves room for the CR added where a line came with LF alone.
  c.text.reserve(raw.size() + raw.size() / 16);
  QByteArray line;
  for (qint64 i = 0; i < raw.size(); ++i) {
    const char b = raw[i];
    if (b == '\n') {
      // The mark may stand anywhere in the line, but the cut is always at the front: "01//02ABC"
      // becomes "ABC". A marked line of six bytes or fewer turns into an empty line, which is
      // still written.
      if (line.contains("//")) line = line.size() < 6 ? QByteArray() : line.mid(6);
      c.text += line;
      c.text += "\r\n";
      line.clear();
    } else if (b != '\r') {
      line += b;
    }
    c.bytesRead = i + 1;
    if (step && !step(c.bytesRead)) {
      // A stop requested on the very last byte is no interruption, since everything has been read
      // by then.
      c.interrupted = c.bytesRead < raw.size();
      break;
    }
  }
  return c;
}

QString progressText(qint64 bytes) {
  return QStringLiteral("현재 :") + num::str(double(bytes), 10) + QStringLiteral("바이트 읽음!!");
}

QList<xb::Row> fixedWidthRows(const QByteArray& cleaned, const QList<xb::Field>& fields) {
  int timeField = -1;
  // Without a break the last field named TIME wins, should there be several.
  for (int i = 0; i < fields.size(); ++i)
    if (fields[i].name.compare(QLatin1String("TIME"), Qt::CaseInsensitive) == 0) timeField = i;
  if (timeField < 0 && fields.size() > 1) timeField = 1;
  QList<xb::Row> rows;
  qsizetype from = 0;
  while (true) {
    // Bytes after the last CR LF form no row, which matches what cleanText() produces.
    const qsizetype end = cleaned.indexOf("\r\n", from);
    if (end < 0) break;
    const QByteArrayView line(cleaned.constData() + from, end - from);
    from = end + 2;
    xb::Row row;
    int at = 0;
    for (int i = 0; i < fields.size(); ++i) {
      const xb::Field& f = fields[i];
      // The start is checked before slicing and the length is capped, so a short line gives a
      // partial field and then empty ones. With widths 4 and 5, a line of 6 bytes yields 4 and 2.
      const QByteArrayView bytes = at < line.size() ? line.sliced(at, std::min<qsizetype>(f.width, line.size() - at))
                                                    : QByteArrayView();
      at += f.width;
      switch (f.type) {
        case xb::FieldType::Numeric:
        case xb::FieldType::Float:
        case xb::FieldType::Double:
        case xb::FieldType::Currency:
          row.values << num::val(QString::fromLatin1(bytes.data(), bytes.size()));
          break;
        case xb::FieldType::Integer:
          // The conversion to int cuts off a fraction and does not round.
          row.values << int(num::val(QString::fromLatin1(bytes.data(), bytes.size())));
          break;
        case xb::FieldType::Date:
          row.values << QDate::fromString(QString::fromLatin1(bytes.data(), bytes.size()), QStringLiteral("yyyyMMdd"));
          break;
        case xb::FieldType::Logical: {
          const char c = bytes.isEmpty() ? ' ' : bytes[0];
          row.values << (c == 'T' || c == 't' || c == 'Y' || c == 'y');
          break;
        }
        default:
          // Padding gives text from a short line the same width as from a full one.
          row.values << text::padr(text::fromCp949(bytes), f.width);
      }
    }
    if (timeField >= 0) {
      const QString t = row.values[timeField].toString();
      // The first character is tested untrimmed, so " 8:35" is marked deleted although a digit
      // follows the blank. The blank test comes first and keeps t[0] from being read on an empty
      // text.
      row.deleted = t.trimmed().isEmpty() || !(t[0] >= u'0' && t[0] <= u'9');
    }
    rows << row;
  }
  return rows;
}

QString indexKey(const xb::Field& field, const xb::Value& value) {
  switch (field.type) {
    case xb::FieldType::Numeric:
    case xb::FieldType::Float:
    case xb::FieldType::Double:
    case xb::FieldType::Currency:
    case xb::FieldType::Integer:
      // The fixed width makes text order equal number order: 9 padded to ten characters sorts
      // before 10, while "9" would sort after "10".
      return num::str(value.toDouble(), 10, 0);
    case xb::FieldType::Date: {
      const QDate d = value.toDate();
      // An invalid date gets blanks in the same ten-character pattern, which sort before the
      // digits of real dates.
      return d.isValid() ? dottedDay(d) : QStringLiteral("    .  .  ");
    }
    default:
      return value.toString();
  }
}

// Taking both ends skips a separator if there is one, but the hour needs its leading zero: "0835"
// gives 835, "835" would give 8335.
int batchTime(const QString& time) {
  const QString t = time.trimmed();
  return int(num::val(text::left(t, 2) + text::right(t, 2)));
}

int invoiceTime(const QString& time) { return int(num::val(time)); }

// With times 800, 835, 900 and t 810 the result is 1. The result for "none" is no valid index, so
// a caller has to compare it with the size.
int linkPosition(const QList<int>& times, int t) {
  for (int i = 0; i < times.size(); ++i)
    if (times[i] >= t) return i;
  return int(times.size());
}

InvoiceValues invoiceValues(const QString& bhap, const QString& saho, const QString& hyun, const QString& bcode) {
  InvoiceValues v;
  // The parts are cut by position and separators are not examined: "25-240-15" gives gmax "25",
  // strength 240 and slump 15.
  v.spec = text::alltrim(bhap);
  v.gmax = text::left(v.spec, 2);
  v.strength = num::val(text::substr(v.spec, 4, 3));
  v.slump = num::val(text::right(v.spec, 2));
  v.nap = text::alltrim(saho) + text::alltrim(hyun);
  const QString first = text::left(text::alltrim(bcode), 1);
  v.series = first >= QLatin1String("1") && first <= QLatin1String("9") ? first : QStringLiteral("1");
  return v;
}

int mixCode(int room, int series, double sno) {
  const int n = int(num::round(sno, 0));
  // Series 3 with SNO 12 gives 3012 in room 1; each room number other than 2 is treated this way.
  return room == 2 ? n : series * 1000 + n;
}

QString nextCustomerCode(const QString& highest) {
  const QString h = highest.trimmed();
  if (h.isEmpty()) return QStringLiteral("0001");
  // The old length is a minimum width, so zeros are kept but the code can grow: "0099" gives
  // "0100", "9999" gives "10000".
  return QStringLiteral("%1").arg(qint64(num::val(h)) + 1, int(h.size()), 10, QLatin1Char('0'));
}

int recordLimit(const QString& host) {
  const QString h = host.trimmed().toUpper();
  if (h == QLatin1String("DONG")) return 5;
  if (h == QLatin1String("WCON") || h == QLatin1String("GONGJUNG")) return 2;
  return 0;
}

QString limitMessage(int limit) { return QStringLiteral("%1개 이상 입력할 수가 없습니다!!").arg(limit); }

QString countText(int count) { return num::str(count, 2) + QStringLiteral(" 개 데이타 입력"); }

std::optional<HostLayout> hostLayout(const QString& host) {
  const QString h = host.trimmed().toUpper();
  // The batch's fields in the order of the weighed rows.
  static const QStringList batch{"G1", "G2", "",   "",   "S1", "S2", "C1", "C2",
                                 "C3", "W1", "W2", "AD1", "AD2", "AD3", ""};
  // Pairing is by position, so each host list must name its fifteen fields in the batch order; a
  // longer list would index past the end of `batch`.
  auto masses = [](const QStringList& hostFields) {
    QList<std::pair<QString, QString>> m;
    for (int i = 0; i < hostFields.size(); ++i) m << std::pair{hostFields[i], batch[i]};
    return m;
  };
  // These names are common to the known hosts; the branches below add the time field, where there
  // is one, and the masses.
  HostLayout l;
  l.sno = "SNO";
  l.m3 = "M3";
  l.type = "TYPE";
  l.msx = "MSX";
  l.ps1 = "PS1";
  l.ps2 = "PS2";
  l.nap = "NAP";
  l.date = "TDATE";
  if (h == QLatin1String("DONG")) {
    l.time = "TI";
    l.masses = masses({"GO1", "GO2", "GO3", "GO4", "SA1", "SA2", "CE1", "CE2", "CE3", "WA1", "WA2", "AE1", "AE2",
                       "AE3", "AE4"});
  } else if (h == QLatin1String("WCON")) {
    l.time = "TIME";
    // The names do not line up with the batch's here: FLY receives C2, AD receives AD1 and the
    // host's AD1 receives AD2.
    l.masses =
        masses({"G1", "G2", "G3", "G4", "S", "S2", "C", "FLY", "C3", "W1", "W2", "AD", "AD1", "AD2", "AD3"});
  } else if (h == QLatin1String("GONGJUNG")) {
    // sir7 is the third sand, which a batch does not carry.
    l.masses = masses({"sir1", "sir2", "sir3", "sir4", "sir5", "sir6", "sir8", "sir9", "sir10", "sir11", "sir12",
                       "sir13", "sir14", "sir15", "sir16"});
    l.massesAsText = true;
  } else if (h == QLatin1String("WSACHK")) {
    QStringList su;
    // SU3, SU4 and SU15 fall on empty batch fields and therefore get 0.
    for (int i = 1; i <= 15; ++i) su << QStringLiteral("SU%1").arg(i);
    l.masses = masses(su);
  } else {
    return std::nullopt;
  }
  return l;
}

Folders folders(const paths::Mapper& m, const QString& shaD, const QString& chul) {
  auto local = [&](const QString& t) {
    const paths::Result r = m.toLocal(t);
    return r.ok() ? *r : QString();
  };
  Folders f;
  // An unset setting leaves the path empty, so the fixed tail alone is never looked up.
  f.shareBatch = shaD.isEmpty() ? QString() : local(paths::addbs(shaD) + QStringLiteral("KVCHUL\\chul_sup\\pdata\\"));
  f.shareInvoice = chul.isEmpty() ? QString() : local(chul);
  // Drive C is this PC's own disk: without a mapping of its own the copies
  // lie in the workstation's folder, so a fresh installation can fetch a day.
  auto own = [&](const QString& t) {
    const QString mapped = local(QStringLiteral("C:\\") + t);
    if (!mapped.isEmpty()) return mapped;
    return paths::lookup(m.programDir(), t.split(u'\\', Qt::SkipEmptyParts));
  };
  f.localData = own(QStringLiteral("KVCHUL\\chul_sup\\data\\"));
  f.localText = own(QStringLiteral("KVCHUL\\chul_sup\\pdata\\"));
  f.localInvoice = own(QStringLiteral("KVCHUL\\RCHUL\\SODBF\\"));
  return f;
}

QString existing(const QString& folder, const QString& name) {
  if (folder.isEmpty()) return {};
  // entryIn() supplies the spelling found on disk, which matters where file names are
  // case-sensitive: "ds010703.dbf" serves a request for "DS010703.DBF".
  const QString e = paths::entryIn(folder, name);
  return e.isEmpty() ? QString() : QDir(folder).filePath(e);
}

QString target(const QString& folder, const QString& name) {
  // Reusing the existing spelling replaces that file instead of putting a second one beside it
  // that differs only in case.
  const QString e = existing(folder, name);
  return e.isEmpty() ? QDir(folder).filePath(name) : e;
}

QStringList dbfNames(const QString& folder) {
  if (folder.isEmpty()) return {};
  return QDir(folder).entryList({QStringLiteral("*.dbf")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

bool copyFile(const QString& from, const QString& to) {
  QFile in(from);
  if (!in.open(QIODevice::ReadOnly)) return false;
  QDir().mkpath(QFileInfo(to).absolutePath());
  // QSaveFile writes to a temporary file and replaces the destination at commit(), so a failed
  // copy leaves an earlier file as it was.
  QSaveFile out(to);
  if (!out.open(QIODevice::WriteOnly)) return false;
  while (!in.atEnd()) {
    const QByteArray chunk = in.read(1 << 16);
    // read() returns an empty chunk on failure too; the error test keeps a broken read from being
    // committed as a complete copy.
    if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
      out.cancelWriting();
      return false;
    }
    if (out.write(chunk) != chunk.size()) {
      out.cancelWriting();
      return false;
    }
  }
  return out.commit();
}

namespace {

// The table is built under a working name and takes the final one only when
// it is complete.
QString workingName(const QString& finalPath) { return finalPath + QStringLiteral(".part"); }

bool settle(const QString& work, const QString& finalPath) {
  // QFile::rename() does not overwrite, so the old table has to go first.
  QFile::remove(finalPath);
  return QFile::rename(work, finalPath);
}

// The template copied under the working name, emptied, filled and flushed,
// then renamed to the final name; any failure removes the working file.
Fetch fromTemplate(const QString& tmpl, const QString& finalPath, const std::function<void(xb::DbfTable&)>& fill) {
  const QString work = workingName(finalPath);
  try {
    if (!copyFile(tmpl, work)) return Fetch::Failed;
    {
      // The inner block ends the use of the table before settle() renames its file.
      auto to = xb::DbfTable::open(work, xb::OpenMode::Exclusive);
      to->zap();
      fill(*to);
      to->flush();
    }
    // Throwing leads a failed rename through the same cleanup as an error in the table work.
    if (!settle(work, finalPath)) throw xb::Error(finalPath, QStringLiteral("cannot be written"));
  } catch (const std::exception&) {
    QFile::remove(work);
    return Fetch::Failed;
  }
  return Fetch::Done;
}

}  // namespace

Fetch fetchBatchTable(const Folders& f, const QDate& day) {
  const QString name = QStringLiteral("DS%1.DBF").arg(yymmdd(day));
  // An unmapped share gives an empty folder and so also counts as SourceMissing; Failed means that
  // the source was found but the local side or the copying went wrong.
  const QString src = existing(f.shareBatch, name);
  if (src.isEmpty()) return Fetch::SourceMissing;
  if (f.localData.isEmpty()) return Fetch::Failed;
  return copyFile(src, target(f.localData, name)) ? Fetch::Done : Fetch::Failed;
}

Fetch fetchInvoiceTable(const Folders& f, const QDate& day) {
  const QString name = QStringLiteral("SO%1.DBF").arg(yymmdd(day));
  const QString src = existing(f.shareInvoice, name);
  if (src.isEmpty()) return Fetch::SourceMissing;
  // Without the local template the shipping office's own table gives the fields.
  QString tmpl = existing(f.localInvoice, QStringLiteral("SO000000.DBF"));
  if (tmpl.isEmpty()) tmpl = src;
  return fromTemplate(tmpl, target(f.localInvoice, name), [&](xb::DbfTable& to) {
    // Opened inside the callback, so an error in the source is caught by fromTemplate() and the
    // working file is removed.
    auto from = xb::DbfTable::open(src, xb::OpenMode::ReadOnly);
    QList<int> map;  // source field of each target field, -1 none
    for (const xb::Field& tf : to.fields()) {
      int k = -1;
      for (int i = 0; i < from->fields().size(); ++i)
        if (from->fields()[i].name.compare(tf.name, Qt::CaseInsensitive) == 0) k = i;
      map << k;
    }
    for (int r = 1; r <= from->recordCount(); ++r) {
      // Deleted source rows are left out, so record numbers in the copy can differ from those on
      // the share.
      if (from->isDeleted(r)) continue;
      const xb::Row s = from->read(r);
      // Starting from a blank row leaves fields that the source lacks empty.
      xb::Row row = to.blankRow();
      for (int i = 0; i < map.size(); ++i)
        if (map[i] >= 0) row.values[i] = s.values[map[i]];
      to.append(row);
    }
  });
}

Fetch fetchBatchText(const Folders& f, const QDate& day, const std::function<bool(qint64)>& step) {
  const QString text = QStringLiteral("DA%1.DAT").arg(yymmdd(day));
  const QString src = existing(f.shareBatch, text);
  if (src.isEmpty()) return Fetch::SourceMissing;
  const QString tmpl = existing(f.localData, QStringLiteral("DA000000.DBF"));
  // Template and folder are checked before anything is copied, as the text is of no use without
  // the table's field widths.
  if (tmpl.isEmpty() || f.localText.isEmpty()) return Fetch::Failed;
  const QString copy = target(f.localText, text);
  if (!copyFile(src, copy)) return Fetch::Failed;
  QFile in(copy);
  if (!in.open(QIODevice::ReadOnly)) return Fetch::Failed;
  const Cleaned c = cleanText(in.readAll(), step);
  // Returns before the cleaned text or the table is written; the byte copy made above stays.
  if (c.interrupted) return Fetch::Interrupted;
  {
    // If a write fails, the QSaveFile is destroyed without a commit and its temporary file is
    // discarded.
    QSaveFile cleaned(target(f.localData, text));
    if (!cleaned.open(QIODevice::WriteOnly) || cleaned.write(c.text) != c.text.size() || !cleaned.commit())
      return Fetch::Failed;
  }
  return fromTemplate(tmpl, target(f.localData, QStringLiteral("DA%1.DBF").arg(yymmdd(day))), [&](xb::DbfTable& to) {
    for (const xb::Row& r : fixedWidthRows(c.text, to.fields())) {
      // Unlike the invoice rows, deleted ones are kept here: each is appended first, because the
      // mark needs the record number that append() returns.
      const int n = to.append(r);
      if (r.deleted) to.setDeleted(n, true);
    }
  });
}

}  // namespace production::batchimport
