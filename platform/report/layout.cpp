/*
 * Reads and writes a layout as JSON and edits its item list in memory. A path from findLayout can
 * go to makeWorkingCopy, which parses the installed file, copies it and returns the Layout; the
 * device, footer, blank-form and offset functions then change that object, and only save() puts
 * such changes on disk. Printer settings live as text in the environment item, so each lookup
 * parses that text again. Failures to read, parse or write are thrown as Error with the source in
 * front.
 */
#include "platform/report/layout.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>

#include "platform/paths/paths.h"
#include "platform/report/expr.h"

namespace report {

namespace {

// The keys of an item, read and written from the same lists.
struct IntKey {
  const char* key;
  int Item::*member;
};
// A row here serves both fromJson and toJson, so a new int member of Item needs just one entry.
// The key strings are the file format: renaming one makes existing files fall back to the default
// for it.
constexpr IntKey kIntKeys[] = {
    {"objtype", &Item::objtype}, {"objcode", &Item::objcode},   {"vpos", &Item::vpos},
    {"hpos", &Item::hpos},       {"height", &Item::height},     {"width", &Item::width},
    {"penwidth", &Item::penwidth}, {"penstyle", &Item::penstyle},
};
struct TextKey {
  const char* key;
  QString Item::*member;
};
constexpr TextKey kTextKeys[] = {
    {"expr", &Item::expr},           {"fontface", &Item::fontface}, {"picture", &Item::picture},
    {"printwhen", &Item::printWhen}, {"fill", &Item::fill},
};
struct AlignName {
  Align align;
  const char* name;
};
// toJson leaves out "align" for a value without a row here, and it would then be read back as
// left.
constexpr AlignName kAligns[] = {{Align::Left, "left"}, {Align::Center, "center"}, {Align::Right, "right"}};

const QRegularExpression& lineBreak() {
  // "\r\n" stands first so that the pair counts as one break; otherwise it would split into two
  // with an empty line between.
  static const QRegularExpression re(QStringLiteral("\r\n|\n|\r"));
  return re;
}

[[noreturn]] void bad(const QString& source, const QString& what) {
  // Both texts go in through one arg() call, so a "%2" inside a file path is not taken for a
  // placeholder.
  throw Error(QStringLiteral("%1: %2").arg(source.isEmpty() ? QStringLiteral("layout") : source, what));
}

int intOf(const QJsonObject& o, const char* key, int def, const QString& source, int index) {
  const QJsonValue v = o.value(QLatin1String(key));
  // Only a missing key takes the default. A JSON null is present but not a number, so it is an
  // error.
  if (v.isUndefined()) return def;
  if (!v.isDouble()) bad(source, QStringLiteral("item %1: %2 is not a number").arg(index + 1).arg(QLatin1String(key)));
  // Fractions are cut toward zero: 12.9 becomes 12.
  return int(v.toDouble());
}

QString textOf(const QJsonObject& o, const char* key, const QString& def, const QString& source, int index) {
  const QJsonValue v = o.value(QLatin1String(key));
  if (v.isUndefined()) return def;
  if (!v.isString()) bad(source, QStringLiteral("item %1: %2 is not a text").arg(index + 1).arg(QLatin1String(key)));
  return v.toString();
}

}  // namespace

Layout Layout::fromJson(const QByteArray& json, const QString& source) {
  QJsonParseError pe{};
  const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
  if (pe.error != QJsonParseError::NoError) bad(source, QStringLiteral("not a layout: %1").arg(pe.errorString()));
  // The items array must exist but may be empty, which gives a layout without items.
  if (!doc.isObject() || !doc.object().value(u"items").isArray()) bad(source, QStringLiteral("not a layout: no items"));
  Layout l;
  const QJsonArray arr = doc.object().value(u"items").toArray();
  for (int i = 0; i < arr.size(); ++i) {
    if (!arr[i].isObject()) bad(source, QStringLiteral("item %1 is not an object").arg(i + 1));
    const QJsonObject o = arr[i].toObject();
    Item it;
    // The member's present value is passed as the default, so the initialisers in Item decide what
    // a missing key means.
    for (const IntKey& k : kIntKeys) it.*k.member = intOf(o, k.key, it.*k.member, source, i);
    for (const TextKey& k : kTextKeys) it.*k.member = textOf(o, k.key, it.*k.member, source, i);
    const QJsonValue fs = o.value(u"fontsize");
    if (!fs.isUndefined()) {
      if (!fs.isDouble() || fs.toDouble() <= 0) bad(source, QStringLiteral("item %1: bad fontsize").arg(i + 1));
      it.fontsize = fs.toDouble();
    }
    const QJsonValue fb = o.value(u"fontbold");
    if (!fb.isUndefined()) {
      if (!fb.isBool()) bad(source, QStringLiteral("item %1: fontbold is not true or false").arg(i + 1));
      it.bold = fb.toBool();
    }
    // Names are matched in exact case: "Left" is an error, while a missing key means left.
    const QString al = textOf(o, "align", QStringLiteral("left"), source, i);
    const auto a = std::find_if(std::begin(kAligns), std::end(kAligns),
                                [&](const AlignName& n) { return al == QLatin1String(n.name); });
    if (a == std::end(kAligns)) bad(source, QStringLiteral("item %1: unknown align \"%2\"").arg(i + 1).arg(al));
    it.align = a->align;
    l.items.append(it);
  }
  return l;
}

QByteArray Layout::toJson() const {
  QJsonArray arr;
  for (const Item& it : items) {
    QJsonObject o;
    for (const IntKey& k : kIntKeys) o.insert(QLatin1String(k.key), it.*k.member);
    for (const TextKey& k : kTextKeys) o.insert(QLatin1String(k.key), it.*k.member);
    o.insert(u"fontsize", it.fontsize);
    o.insert(u"fontbold", it.bold);
    for (const AlignName& n : kAligns)
      if (n.align == it.align) o.insert(u"align", QLatin1String(n.name));
    arr.append(o);
  }
  QJsonObject root;
  root.insert(u"items", arr);
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

namespace {

QByteArray layoutBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("%1: cannot open layout: %2").arg(path, f.errorString()));
  return f.readAll();
}

}  // namespace

Layout Layout::load(const QString& path) { return fromJson(layoutBytes(path), path); }

void Layout::save(const QString& path) const {
  // QSaveFile writes to a temporary file and replaces the target in commit(). A failed write makes
  // commit() fail too, so the check there covers both, and the old file stays.
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) throw Error(QStringLiteral("%1: cannot write layout: %2").arg(path, f.errorString()));
  f.write(toJson());
  if (!f.commit()) throw Error(QStringLiteral("%1: cannot write layout: %2").arg(path, f.errorString()));
}

QString Layout::environment() const {
  for (const Item& it : items)
    if (it.objtype == objtype::Environment) return it.expr;
  return QString();
}

void Layout::setEnvironment(const QString& text) {
  for (Item& it : items) {
    if (it.objtype == objtype::Environment) {
      it.expr = text;
      return;
    }
  }
  Item env;
  env.objtype = objtype::Environment;
  env.expr = text;
  // Prepending moves every item up one place, so an index taken from bandIndex() before this call
  // is out of date.
  items.prepend(env);
}

std::optional<QString> Layout::setting(const QString& key) const {
  for (const QString& line : environment().split(lineBreak())) {
    const qsizetype eq = line.indexOf(u'=');
    // eq > 0 skips lines without "=" and lines with nothing before it. The split is at the first
    // "=", so "A=b=c" gives "b=c" for key A.
    if (eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) return line.mid(eq + 1).trimmed();
  }
  return std::nullopt;
}

QString Layout::device() const { return setting(QStringLiteral("DEVICE")).value_or(QString()); }

bool Layout::setDevice(const QString& name) {
  QString env = environment();
  const QStringList lines = env.split(lineBreak());
  for (const QString& line : lines) {
    if (line.contains(u"DEVICE", Qt::CaseInsensitive)) {
      const QString replacement = QStringLiteral("DEVICE=") + name;
      // False means either that the line already reads this way or that no line names a device;
      // callers cannot tell the two apart.
      if (line == replacement) return false;
      env.replace(line, replacement);
      setEnvironment(env);
      return true;
    }
  }
  return false;
}

int Layout::bandIndex(int bandCode) const {
  // The first match wins, so with two bands of one kind the footer functions work on the earlier
  // one.
  for (int i = 0; i < items.size(); ++i)
    if (items[i].objtype == objtype::Band && items[i].objcode == bandCode) return i;
  return -1;
}

int Layout::footerHeight() const {
  const int i = bandIndex(band::PageFooter);
  if (i < 0) throw Error(QStringLiteral("layout has no page-footer band"));
  return items[i].height;
}

void Layout::setFooterHeight(int height) {
  const int i = bandIndex(band::PageFooter);
  if (i < 0) throw Error(QStringLiteral("layout has no page-footer band"));
  items[i].height = height;
}

const QStringList& blankFormKeepList() {
  // Entries are compared as prefixes of an item's expression, so a short entry would keep every
  // expression that begins with it.
  static const QStringList keep = {
      QStringLiteral("YANG1"),  QStringLiteral("TFORM7"), QStringLiteral("TFORM8"), QStringLiteral("결재11"),
      QStringLiteral("결재21"), QStringLiteral("결재22"), QStringLiteral("결재31"), QStringLiteral("결재32"),
      QStringLiteral("결재33"), QStringLiteral("결재41"), QStringLiteral("결재42"), QStringLiteral("결재43"),
      QStringLiteral("결재44"), QStringLiteral("결재51"), QStringLiteral("결재52"), QStringLiteral("결재53"),
      QStringLiteral("결재54"), QStringLiteral("결재55"),
  };
  return keep;
}

void makeBlankForm(Layout& layout, const QStringList& keep) {
  for (Item& it : layout.items) {
    // A chart is a value too: a blank grading sheet draws no curve.
    if (it.objtype == objtype::Chart) {
      it.expr = QStringLiteral("GONG_PRT");
      continue;
    }
    if (it.objtype != objtype::Field) continue;
    // The expression itself must begin with an entry: "TFORM7" is kept, but "ALLTRIM(TFORM7)" is
    // blanked. Text, lines and boxes never get this far, so the printed form itself remains.
    if (std::any_of(keep.begin(), keep.end(), [&](const QString& k) { return it.expr.startsWith(k, Qt::CaseSensitive); }))
      continue;
    it.expr = QStringLiteral("GONG_PRT");
    it.objcode = 0;
  }
}

void shiftOffsets(Layout& layout, int top, int left) {
  for (Item& it : layout.items) {
    if (it.objtype == objtype::Band && it.objcode == band::PageHeader) {
      // Shrinking the header pulls the later bands up by the same amount as their items, so each
      // item keeps its place within its band. With top = 500, a footer band at 88500 starts at
      // 88000 and its item at 88900 moves to 88400, still 400 below the band's top. Negative
      // values shift down and right.
      it.height -= top;
      it.width -= left;
    } else {
      it.vpos -= top;
      it.hpos -= left;
    }
  }
}

QString formatFolder(int format) {
  switch (format) {
    case 2: return QStringLiteral("print_q");
    case 3: return QStringLiteral("print_j");
    default: return QStringLiteral("print");
  }
}

QString findLayout(const QString& programFolder, int format, const QString& form) {
  // Blanks around the form name are dropped, so format 2 with "abc  " looks for
  // "print_q/abc.json".
  const paths::Result p = paths::join(programFolder, formatFolder(format) + u'/' + form.trimmed() + QStringLiteral(".json"));
  // p is tested before it is dereferenced. isFile() also turns down a folder of that name.
  if (!p || !QFileInfo(*p).isFile()) return QString();
  return *p;
}

Layout makeWorkingCopy(const QString& installedPath, const QString& workingPath) {
  const QByteArray bytes = layoutBytes(installedPath);
  // Parsing comes before the output file is opened, so an error here leaves the previous working
  // copy as it was.
  Layout l = Layout::fromJson(bytes, installedPath);  // a broken layout is not copied
  QSaveFile out(workingPath);
  // The bytes are copied as read, not written anew through toJson(), so keys this code does not
  // know survive in the copy. The tests run left to right, and commit() is reached only after a
  // full write; without it the old copy stays.
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
    throw Error(QStringLiteral("%1: cannot write working copy: %2").arg(workingPath, out.errorString()));
  return l;
}

}  // namespace report
