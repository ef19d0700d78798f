/*
 * Opens the tables of the mix design documents in the session's work areas and keeps them together
 * on one current document. The parent table's record decides which document that is; the children
 * are ordered by DOCUNO and follow it through relations. Reading the number also refreshes the
 * public ddocuno, so methods that move the parent finish by calling docuno(). New documents are
 * copies of the last one, completed with whatever rows the screen's steps count on. Many lookups
 * move the record pointer of the table they read, so callers should not rely on an earlier
 * position.
 */
#include "mix/basis/design_db.h"

#include <QDir>
#include <QFileInfo>
#include <set>

#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/dbc.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace basis {

namespace {

const QString kDocuno = QStringLiteral("DOCUNO");

QString trimmedText(const xb::WorkArea& wa, const QString& field) { return wa.get(field).toString().trimmed(); }

// The container of a data folder made before it existed is added, empty.
xb::Container openContainer(const QString& data) {
  const QString dbc = paths::lookup(data, {QStringLiteral("nasatest.dbc")});
  if (!QFileInfo::exists(dbc)) {
    const schema::CreateReport r = schema::create(schema::tablesOf(QString::fromLatin1(schema::kDesignContainer)), data, {});
    if (r.refused()) throw xb::Error(r.existing.first(), QStringLiteral("a file of that name is in the way"));
  }
  // Looked up again, since the file may only just have been made.
  return xb::Container::open(paths::lookup(data, {QStringLiteral("nasatest.dbc")}));
}

}  // namespace

QString designParent() { return QStringLiteral("설계기준자료"); }

const QStringList& designChildren() {
  static const QStringList c = {QStringLiteral("재료시험결과"), QStringLiteral("배합강도결정"),   QStringLiteral("배합기준자료"),
                                QStringLiteral("보정조건"),     QStringLiteral("물시멘트비"),     QStringLiteral("시방배합산출결과"),
                                QStringLiteral("강도시험결과"), QStringLiteral("배치시험결과"),   QStringLiteral("확인배합산출결과")};
  return c;
}

// A number is the day and a two-digit serial: after 2026122602 comes 2026122603 on the same day
// and 2026122701 on the next. An empty last number also starts at 01. After serial 99 the result
// is empty, and the caller has to refuse.
QString nextDesignNumber(const QString& last, const QDate& today) {
  const QString day = today.toString(QStringLiteral("yyyyMMdd"));
  if (last.trimmed().left(8) != day) return day + QStringLiteral("01");
  const int serial = last.trimmed().mid(8, 2).toInt() + 1;
  if (serial > 99) return {};
  return day + QStringLiteral("%1").arg(serial, 2, 10, QLatin1Char('0'));
}

DesignDb::DesignDb(shell::Runtime& rt) : rt_(rt) {
  const xb::Container box = openContainer(rt.dataFolder());
  xb::Session& s = rt.session();
  // The caller's selected area is put back at the end, since opening tables changes it.
  const int before = s.selected();
  try {
    QStringList all = designChildren();
    all.prepend(designParent());
    for (const QString& name : all) {
      std::shared_ptr<xb::Store> store(box.openTable(name, xb::OpenMode::Shared));
      xb::WorkArea& wa = s.use(store, name, 0, /*again=*/true);
      areas_[name] = wa.number();
      if (name != designParent()) {
        // The DOCUNO tag has to exist before it is made the order, and seeks and relations depend
        // on that order. The parent gets none and stays in record order.
        shell::addSchemaTags(wa, QString::fromLatin1(schema::kDesignContainer), name);
        wa.setOrder(kDocuno);
      }
    }
    const QString path = schema::ensureWorkstationTable(rt.workstationFolder(), QStringLiteral("GRAPHWC"));
    xb::WorkArea& g = s.use(path, QStringLiteral("graphwc"), 0, false, /*again=*/true);
    graph_ = g.number();
    // Rows 5 to 10 are written by nothing but the chart's datasheet reads ten.
    while (g.reccount() < 10) g.appendBlank();
    // Only possible once all children are open and ordered by the key.
    for (const QString& name : designChildren()) parent().setRelation(kDocuno, &table(name));
  } catch (...) {
    // A constructor that throws gets no destructor call, so the areas opened so far are closed
    // here.
    for (const auto& [name, n] : areas_) s.close(n, true);
    if (graph_) s.close(graph_, true);
    throw;
  }
  // The screen's publics; str1 carries the required strength's formula text.
  for (const char* v : {"str1", "str2", "str3", "str4"})
    if (!rt.g().exists(QString::fromLatin1(v))) rt.g().declare(QString::fromLatin1(v), QString());
  if (!rt.g().exists(QStringLiteral("ddocuno"))) rt.g().declare(QStringLiteral("ddocuno"), QString());
  // Comes after the declarations because it sets ddocuno.
  goLast();
  s.select(before);
}

DesignDb::~DesignDb() {
  xb::Session& s = rt_.session();
  // The relations go before the children they point to are closed. Each area is checked first, as
  // the session may have closed it already.
  if (s.used(areas_[designParent()])) parent().clearRelations();
  for (const auto& [name, n] : areas_)
    if (s.used(n)) s.close(n);
  if (graph_ && s.used(graph_)) s.close(graph_);
}

xb::WorkArea& DesignDb::table(const QString& name) const {
  const auto it = areas_.find(name);
  if (it == areas_.end()) throw xb::Error(name, QStringLiteral("no such table of the design documents"));
  return *rt_.session().area(it->second);
}

xb::WorkArea& DesignDb::graph() const { return *rt_.session().area(graph_); }

// Not a plain getter: each call also writes the number to ddocuno, an empty one when the parent is
// past its end.
QString DesignDb::docuno() const {
  const QString no = parent().eof() ? QString() : trimmedText(parent(), kDocuno);
  rt_.g().set(QStringLiteral("ddocuno"), no);
  return no;
}

void DesignDb::goLast() {
  // Without an order the bottom is the record appended last, not the highest number.
  parent().clearOrder();
  parent().goBottom();
  docuno();
}

bool DesignDb::choose(const QString& no) {
  xb::WorkArea& p = parent();
  const bool ok = p.locate([&no](const xb::WorkArea& wa) { return trimmedText(wa, kDocuno) == no; });
  // Done whether or not the number was found, so ddocuno agrees with wherever the search left the
  // parent.
  docuno();
  return ok;
}

// Record numbers of the current document's rows, empty without a document or a match. The child is
// left on its first row.
std::vector<int> DesignDb::rows(const QString& child) const {
  const QString no = docuno();
  std::vector<int> out;
  xb::WorkArea& wa = table(child);
  if (no.isEmpty()) return out;
  wa.setOrder(kDocuno);
  if (!wa.seek(no)) return out;
  // The seek matches a key that begins with the number: the whole number must match.
  for (; !wa.eof() && trimmedText(wa, kDocuno).startsWith(no); wa.skip())
    if (trimmedText(wa, kDocuno) == no) out.push_back(wa.recno());
  if (!out.empty()) wa.go(out.front());
  return out;
}

bool DesignDb::first(const QString& child) const {
  const std::vector<int> r = rows(child);
  if (r.empty()) {
    // Goes past the last record on purpose, so that a caller can test eof() instead of reading
    // another document's row.
    xb::WorkArea& wa = table(child);
    wa.goBottom();
    if (!wa.eof()) wa.skip();
    return false;
  }
  return true;
}

// oldNo only decides whether anything is copied: with no rows under it the result is 0. Otherwise
// the number of rows appended under newNo is returned.
int DesignDb::신규데이타입력(const QString& name, const QString& newNo, const QString& oldNo) {
  xb::WorkArea& wa = table(name);
  wa.setOrder(kDocuno);
  QString source = oldNo;
  int count = 0;
  if (wa.seek(source))
    for (; !wa.eof() && trimmedText(wa, kDocuno).startsWith(source); wa.skip()) count += trimmedText(wa, kDocuno) == source;
  if (count == 0) return 0;
  // The last row in number order names the rows copied: the source itself,
  // the highest number of the table, for a document copied from the last one.
  wa.goBottom();
  source = trimmedText(wa, kDocuno);
  // The rows go through a scratch cursor, so the rows appended are not read
  // again; they stand together in number order, found by the tag.
  auto scratch = xb::Cursor::create(QStringLiteral("temp"), wa.fields());
  const int col = wa.store().fieldIndex(kDocuno);
  std::vector<int> found;
  if (wa.seek(source))
    for (; !wa.eof() && trimmedText(wa, kDocuno).startsWith(source); wa.skip())
      if (trimmedText(wa, kDocuno) == source) found.push_back(wa.recno());
  for (int r : found) {
    xb::Row row = wa.rowAt(r);
    row.values[col] = newNo;
    row.deleted = false;
    scratch->append(row);
  }
  const int n = wa.appendFrom(std::shared_ptr<xb::Store>(scratch));
  return n;
}

int DesignDb::데이타삭제(const QString& name, const QString& no) {
  xb::WorkArea& wa = table(name);
  const int col = wa.store().fieldIndex(kDocuno);
  int n = 0;
  // Walks the live records rather than the key order, and compares the whole number, so a longer
  // number with the same beginning is left alone.
  for (int r : wa.liveRecnos()) {
    if (wa.valueAt(r, col).toString().trimmed() != no) continue;
    wa.go(r);
    wa.deleteRecord();
    ++n;
  }
  return n;
}

QString DesignDb::newDocument(const QDate& today) {
  xb::WorkArea& p = parent();
  p.clearOrder();
  p.goBottom();
  const bool empty = p.eof();
  const xb::Row last = empty ? p.store().blankRow() : p.currentRow();
  const QString oldNo = empty ? QString() : trimmedText(p, kDocuno);
  const QString no = nextDesignNumber(oldNo, today);
  // Nothing has been written up to here, so a refusal leaves the tables as they were.
  if (no.isEmpty()) {
    ui::message(QStringLiteral("오늘의 서류번호를 모두 사용했습니다. 내일 입력하세요!"));
    return {};
  }
  xb::Row row = last;
  row.deleted = false;
  row.values[p.store().fieldIndex(kDocuno)] = no;
  p.appendRow(row);
  // The children are copied before the parent is repositioned, and only then are gaps filled;
  // otherwise completeRows() would add blank rows beside the copied ones.
  for (const QString& child : designChildren()) 신규데이타입력(child, no, oldNo);
  p.go(p.recno());  // the relations follow the new row
  docuno();
  completeRows();
  return no;
}

// Adds only what is absent, so a repeated call adds nothing. Returns the number of rows added.
int DesignDb::completeRows() {
  const QString no = docuno();
  if (no.isEmpty()) return 0;
  int added = 0;
  auto append = [&](const QString& name, const QList<QPair<QString, xb::Value>>& values) {
    xb::WorkArea& wa = table(name);
    xb::Row row = wa.store().blankRow();
    row.values[wa.store().fieldIndex(kDocuno)] = no;
    for (const auto& [f, v] : values) row.values[wa.store().fieldIndex(f)] = v;
    wa.appendRow(row);
    ++added;
  };
  const QString materials = QStringLiteral("재료시험결과");
  // One material row is enough to leave the list alone; the ten names go in only when there are
  // none.
  if (rows(materials).empty())
    for (const char* name : {"시멘트", "혼합재1", "혼합재2", "잔골재1", "잔골재2", "굵은골재1", "굵은골재2", "혼화제1",
                             "혼화제2", "물1"})
      append(materials, {{QStringLiteral("재료명"), QString::fromUtf8(name)}});
  for (const char* one : {"배합강도결정", "배합기준자료", "보정조건"})
    if (rows(QString::fromUtf8(one)).empty()) append(QString::fromUtf8(one), {});
  for (const char* three : {"배치시험결과", "강도시험결과"}) {
    const QString t = QString::fromUtf8(three);
    xb::WorkArea& wa = table(t);
    std::set<int> have;
    for (int rec : rows(t)) {
      wa.go(rec);
      have.insert(wa.get(QStringLiteral("배치순서")).toInt());
    }
    // Fills the lowest free numbers until three different ones exist. Rows 1 and 3 get a 2; a
    // single row numbered 0 counts as one and gets 1 and 2.
    for (int b = 1; b <= 3 && int(have.size()) < 3; ++b)
      if (have.insert(b).second) append(t, {{QStringLiteral("배치순서"), double(b)}});
  }
  parent().go(parent().recno());  // every child back on the document's rows
  return added;
}

// The first match in key order wins, so a key such as 잔골재 would take whichever numbered row comes
// first. A density of 0 brings a message, but the material is still returned, and callers that
// divide by it have to check. No match gives a message and no value.
std::optional<Material> DesignDb::재료량정보찾기(const QString& key) const {
  const QString name = QStringLiteral("재료시험결과");
  xb::WorkArea& wa = table(name);
  for (int r : rows(name)) {
    wa.go(r);
    // "=" of the run time: the name need only begin with the key.
    if (!text::xEquals(text::alltrim(wa.get(QStringLiteral("재료명")).toString()), key)) continue;
    Material m;
    m.name = wa.get(QStringLiteral("재료명")).toString();
    m.kind = wa.get(QStringLiteral("종류")).toString();
    m.maker = wa.get(QStringLiteral("제조사산지")).toString();
    m.density = wa.get(QStringLiteral("밀도")).toDouble();
    m.fm = wa.get(QStringLiteral("조립율")).toDouble();
    m.absorption = wa.get(QStringLiteral("흡수율")).toDouble();
    m.ratio = wa.get(QStringLiteral("사용비율")).toDouble();
    if (m.density == 0) ui::message(QStringLiteral("밀도값이 없거나 재료명이 잘못 됐습니다!!"));
    return m;
  }
  ui::message(key + QStringLiteral("해당재료량 정보가 없습니다!!!"));
  return std::nullopt;
}

}  // namespace basis
