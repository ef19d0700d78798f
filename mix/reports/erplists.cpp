/*
 * Turns rows already in memory into the lists the material-code screen offers, touching no file or
 * server. Each list builder keeps the first row seen for a key, then sorts what is left, so the
 * input order decides which name or spec survives a duplicate. The slot table built once here
 * supplies the column stems from which the JEPUM field names are put together.
 */
#include "mix/reports/erplists.h"

#include <QSet>
#include <algorithm>

namespace mixreports {

QList<Plant> plantList(const QList<ErpMaterial>& rows) {
  QList<Plant> out;
  QSet<QString> seen;
  for (const ErpMaterial& r : rows)
    if (!seen.contains(r.orgCode)) {
      seen.insert(r.orgCode);
      out.push_back({r.orgCode, r.orgName});
    }
  // Codes compare as text, not as numbers: "10" comes before "9".
  std::stable_sort(out.begin(), out.end(), [](const Plant& a, const Plant& b) { return a.code < b.code; });
  return out;
}

QList<AdmixtureType> typeList(const QList<AdmixtureType>& rows) {
  QList<AdmixtureType> out;
  QSet<QString> seen;
  for (const AdmixtureType& r : rows)
    if (!seen.contains(r.code)) {
      seen.insert(r.code);
      out.push_back(r);
    }
  std::stable_sort(out.begin(), out.end(),
                   [](const AdmixtureType& a, const AdmixtureType& b) { return a.code < b.code; });
  return out;
}

QList<ListedMaterial> materialList(const QList<ErpMaterial>& rows, const QString& plant) {
  const QString want = plant.trimmed();
  // The plant code travels with each row only for the sort below; the result drops it.
  struct Keyed {
    QString org;
    ListedMaterial m;
  };
  QList<Keyed> kept;
  QSet<QString> seen;
  for (const ErpMaterial& r : rows) {
    if (r.orgCode.trimmed() != want || r.type.trimmed() != kRawMaterial) continue;
    if (r.code.startsWith(u'r') || r.code.startsWith(u'R')) continue;
    // Plant codes that passed the filter may still differ in padding. The NUL keeps "A" with " 1"
    // apart from "A " with "1", which would both join to "A 1".
    const QString key = r.orgCode + QChar(0) + r.code;
    if (seen.contains(key)) continue;
    seen.insert(key);
    kept.push_back({r.orgCode, {r.code, r.name, r.spec}});
  }
  std::stable_sort(kept.begin(), kept.end(), [](const Keyed& a, const Keyed& b) {
    return a.org != b.org ? a.org < b.org : a.m.code < b.m.code;
  });
  QList<ListedMaterial> out;
  out.reserve(kept.size());
  for (const Keyed& k : kept) out.push_back(k.m);
  return out;
}

const QList<JepumSlot>& jepumSlots() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const QList<JepumSlot> s = [] {
    QList<JepumSlot> l{{"g1", "G1", "g25"},      {"g2", "G2", "g40"},      {"g3", "G3", "g19"},
                       {"g4", "G4", "g13"},      {"s1", "S1", "sand"},     {"s2", "S2", "sand2"},
                       {"s3", "S3", "sand3"},    {"c1", "C1", "cement"},   {"c2", "C2", "cement2"},
                       {"c3", "B1", "cement3"},  {"w1", "W1", "water"},    {"w2", "W2", "water2"},
                       {"a1", "AD1", "adm"},     {"a2", "AD2", "adm1"},    {"a3", "AD3", "adm2"},
                       {"a4", "AD4", "adm3"},    {"a5", "AD5", "adm4"},    {"a6", "AD6", "adm5"},
                       {"a7", "AD7", "adm6"},    {"a8", "AD8", "adm7"},    {"a9", "AD9", "adm8"},
                       {"a10", "AD10", "adm9"}};
    return l;
  }();
  return s;
}

QStringList jepumFields() {
  QStringList f{QStringLiteral("com_code"), QStringLiteral("com_name")};
  // Grouped by suffix, not by slot: g1_code to a10_code, then the names, then the specs. That is 2
  // + 22 x 3 + 10 x 2 = 88 names.
  for (const char* part : {"_code", "_name", "_spec"})
    for (const JepumSlot& s : jepumSlots()) f << QString::fromLatin1(s.slot) + QLatin1String(part);
  for (const char* part : {"_gcode", "_gname"})
    for (int k = 1; k <= 10; ++k) f << QStringLiteral("a%1").arg(k) + QLatin1String(part);
  return f;
}

QStringList codesNotListed(const QList<QPair<QString, QString>>& stored, const QList<ListedMaterial>& list) {
  QSet<QString> listed;
  for (const ListedMaterial& m : list) listed.insert(m.code.trimmed());
  QStringList out;
  // Blank slots are skipped, and a missing code stored in two slots is reported twice.
  for (const auto& [slot, code] : stored)
    if (!code.trimmed().isEmpty() && !listed.contains(code.trimmed())) out << code.trimmed();
  return out;
}

}  // namespace mixreports
