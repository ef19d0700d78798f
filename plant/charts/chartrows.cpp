#include "plant/charts/chartrows.h"

#include <QHash>
#include <algorithm>
#include <vector>

#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/writekinds.h"

namespace charts {

namespace {

// A field the table lacks reads as 0 (RCHK2 keeps its strengths elsewhere).
double number(const xb::WorkArea& a, const char* f) {
  const QString name = QString::fromLatin1(f);
  return a.fieldPos(name) ? a.get(name).toDouble() : 0;
}

bool ofDoc(const xb::WorkArea& a, const ChartDoc& doc) {
  return text::alltrim(a.get(QStringLiteral("DOCUNO")).toString()) == text::alltrim(doc.docuno);
}

// The visible record numbers in stored order.
std::vector<int> liveRows(xb::WorkArea& a) {
  std::vector<int> out;
  // The rows as the file holds them now: another workstation's appended and
  // deleted rows counted, charted and printed too.
  a.revalidate();
  const int n = a.reccount();
  out.reserve(n);
  for (int i = 1; i <= n; ++i) {
    a.go(i);
    if (!a.deleted()) out.push_back(i);
  }
  return out;
}

std::vector<int> docRows(xb::WorkArea& a, const ChartDoc& doc) {
  std::vector<int> out;
  for (int i : liveRows(a)) {
    a.go(i);
    if (ofDoc(a, doc)) out.push_back(i);
  }
  return out;
}

// Copies the current row of `from` into a new row of `to`, field by name;
// `as` names, for a field of `to`, the field of `from` it is read from.
void appendByName(xb::WorkArea& to, const xb::WorkArea& from, const QHash<QString, QString>& as = {}) {
  xb::Row r;
  r.values.reserve(to.fieldCount());
  for (int p = 1; p <= to.fieldCount(); ++p) {
    const QString name = to.field(p).name.toUpper();
    const int q = from.fieldPos(as.value(name, name));
    r.values.push_back(q ? from.get(q) : xb::Value());
  }
  to.appendRow(r);
}

// The samples of one inspection row, each a subgroup of the chart. A
// one-sample row (RCHK) is its own; the three-sample report (RCHK2) keeps
// sample i's strengths in S28i1..S28i3 and its slump, air, chloride and
// temperature under the suffix i (none for the first): each sample is a
// chart row of its own.
QList<QHash<QString, QString>> samplesOf(const xb::WorkArea& source) {
  if (source.fieldPos(QStringLiteral("S281")) || !source.fieldPos(QStringLiteral("S2811"))) return {{}};
  QList<QHash<QString, QString>> out;
  for (int i = 1; i <= 3; ++i) {
    const QString sfx = i == 1 ? QString() : QString::number(i);
    QHash<QString, QString> as;
    for (int j = 1; j <= 3; ++j) as.insert(QStringLiteral("S28%1").arg(j), QStringLiteral("S28%1%2").arg(i).arg(j));
    for (const char* f : {"SL", "AIR", "YUM", "ONDO"}) as.insert(QString::fromLatin1(f), QString::fromLatin1(f) + sfx);
    out << as;
  }
  return out;
}

// Whether a sample has anything the document charts: a sample without
// (a slump only, strengths not yet broken) would be charted as 0.
bool sampleCharted(const xb::WorkArea& source, const QHash<QString, QString>& as, const QString& g, const ChartDoc& doc) {
  auto read = [&](const char* f) {
    const QString name = as.value(QString::fromLatin1(f), QString::fromLatin1(f));
    return source.fieldPos(name) ? source.get(name).toDouble() : 0;
  };
  ChartValues v;
  v.g = g;
  v.s281 = read("S281");
  v.s282 = read("S282");
  v.s283 = read("S283");
  v.sl = read("SL");
  v.s1 = read("S1");
  v.s2 = read("S2");
  v.s3 = read("S3");
  v.air = read("AIR");
  v.a1 = read("A1");
  v.a2 = read("A2");
  v.a3 = read("A3");
  v.fm1 = read("FM1");
  v.fm2 = read("FM2");
  v.fm3 = read("FM3");
  prepareRow(v, doc.family, doc.kind, doc.grouping);
  return v.ss281 > 0 || v.ss282 > 0 || v.ss283 > 0;
}

}  // namespace

PullResult pull(xb::WorkArea& rows, xb::WorkArea& source, const ChartDoc& doc) {
  PullResult out;
  const PullSpec spec{doc.family, doc.from, doc.to, doc.grouping, doc.item};
  struct Taken {
    int recno;
    PullKeys keys;
    QHash<QString, QString> as;
  };
  std::vector<Taken> taken;
  for (int i : liveRows(source)) {
    source.go(i);
    for (const QHash<QString, QString>& as : samplesOf(source)) {
      const QString s281 = as.value(QStringLiteral("S281"), QStringLiteral("S281"));
      auto k = pullRow(spec, source.get(QStringLiteral("TYPE")).toString(), source.get(QStringLiteral("CDATE")).toDate(),
                       source.get(QStringLiteral("DATE28")).toDate(),
                       source.fieldPos(s281) ? source.get(s281).toDouble() : 0);
      if (k && sampleCharted(source, as, k->g, doc)) taken.push_back({i, *k, as});
    }
  }
  out.taken = int(taken.size());
  if (taken.empty()) return out;
  for (int i : docRows(rows, doc)) {
    rows.go(i);
    rows.deleteRecord();
  }
  for (const Taken& t : taken) {
    source.go(t.recno);
    appendByName(rows, source, t.as);
    rows.replace(QStringLiteral("DOCUNO"), doc.docuno);
    rows.replace(QStringLiteral("TDATE"), t.keys.tdate);
    rows.replace(QStringLiteral("G"), t.keys.g);
  }
  out.commit = rows.tableUpdate();
  return out;
}

xb::CommitResult prepare(xb::WorkArea& rows, const ChartDoc& doc) {
  // The preparation computes every row's figures from its readings.
  xb::StepWrites step;
  int no = 0;
  for (int i : docRows(rows, doc)) {
    rows.go(i);
    ChartValues v;
    v.g = rows.get(QStringLiteral("G")).toString();
    v.s281 = number(rows, "S281");
    v.s282 = number(rows, "S282");
    v.s283 = number(rows, "S283");
    v.sl = number(rows, "SL");
    v.s1 = number(rows, "S1");
    v.s2 = number(rows, "S2");
    v.s3 = number(rows, "S3");
    v.air = number(rows, "AIR");
    v.a1 = number(rows, "A1");
    v.a2 = number(rows, "A2");
    v.a3 = number(rows, "A3");
    v.fm1 = number(rows, "FM1");
    v.fm2 = number(rows, "FM2");
    v.fm3 = number(rows, "FM3");
    v.ss281 = number(rows, "SS281");
    v.ss282 = number(rows, "SS282");
    v.ss283 = number(rows, "SS283");
    v.xxave = number(rows, "XXAVE");
    const ChartValues before = v;
    prepareRow(v, doc.family, doc.kind, doc.grouping);
    ++no;
    // Unchanged values are not written, so a second preparation buffers nothing.
    auto put = [&rows](const char* f, double now, double was) {
      if (now != was) rows.replace(QString::fromLatin1(f), now);
    };
    put("XAVE", v.xave, number(rows, "XAVE"));
    put("SS281", v.ss281, before.ss281);
    put("SS282", v.ss282, before.ss282);
    put("SS283", v.ss283, before.ss283);
    put("XXAVE", v.xxave, before.xxave);
    put("NO", no, number(rows, "NO"));
  }
  return rows.tableUpdate();
}

void fillCopy(xb::WorkArea& copy, xb::WorkArea& rows, const ChartDoc& doc) {
  copy.zap();
  int no = 0;
  for (int i : docRows(rows, doc)) {
    rows.go(i);
    appendByName(copy, rows);
    copy.replace(QStringLiteral("NO"), double(++no));
  }
  copy.goTop();
}

QStringList writeBackFields() { return kindFields(4); }

bool listEditable(int kind, int grouping) { return kind == 4 && grouping != 1; }

bool writeBack(xb::WorkArea& rows, const ChartDoc& doc, int no, double v1, double v2, double v3,
               xb::CommitResult* result, const QList<QVariant>& shown, int typed) {
  if (!listEditable(doc.kind, doc.grouping)) return false;
  for (int i : docRows(rows, doc)) {
    rows.go(i);
    if (int(number(rows, "NO")) != no) continue;
    const QStringList into = writeBackFields();
    const double values[] = {v1, v2, v3};
    // One entry of the row's readings, each over what the list showed there.
    QList<xb::WorkArea::EntryField> fields;
    for (int k = 0; k < 3; ++k) {
      const int pos = rows.fieldPos(into[k]);
      if (!pos || (typed >= 0 && k != typed)) continue;
      fields.push_back({pos, values[k], k < shown.size() ? xb::Value(shown[k]) : rows.get(pos)});
    }
    xb::CommitResult r = rows.enter(fields);
    if (result) *result = r;
    return true;
  }
  return false;
}

xb::CommitResult deleteRange(xb::WorkArea& rows, const QString& firstDocuno, const QString& lastDocuno) {
  const double lo = num::val(firstDocuno), hi = num::val(lastDocuno);
  for (int i : liveRows(rows)) {
    rows.go(i);
    const double d = num::val(rows.get(QStringLiteral("DOCUNO")).toString());
    if (d >= lo && d <= hi) rows.deleteRecord();
  }
  return rows.tableUpdate();
}

int fillPrintRows(xb::WorkArea& print, xb::WorkArea& copy, const QString& docuno) {
  print.zap();
  int n = 0;
  for (int i : liveRows(copy)) {
    copy.go(i);
    appendByName(print, copy);
    ++n;
  }
  if (n == 0) return 0;
  for (int k = n + 1; n % kSheetRows != 0 && k <= (n / kSheetRows + 1) * kSheetRows; ++k) {
    print.appendRow(print.rowWith({{QStringLiteral("DOCUNO"), docuno}, {QStringLiteral("NO"), double(k)}}));
  }
  print.goTop();
  return n;
}

std::vector<int> sheetRows(xb::WorkArea& print, const QDate& from, const QDate& to) {
  std::vector<std::pair<QDate, int>> dated;
  for (int i : liveRows(print)) {
    print.go(i);
    const QDate d = print.get(QStringLiteral("TDATE")).toDate();
    if (inPeriod(d, from, to)) dated.push_back({d, i});
  }
  std::stable_sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> out;
  for (const auto& [d, i] : dated) out.push_back(i);
  return out;
}

ChartDoc shownChartDoc(vars::Registry& g, Family family, int kind, int grouping) {
  ChartDoc d;
  d.family = family;
  d.docuno = g.text("DDOCUNO");
  d.kind = kind;
  d.grouping = grouping;
  d.item = g.text("GGY");
  d.from = g.get("START_DATE").toDate();
  d.to = g.get("END_DATE").toDate();
  return d;
}

}  // namespace charts
