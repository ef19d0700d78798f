/*
 * Finds which moisture and overlap measurements apply at a batch's mixing time and puts them into
 * that batch's record. moistureInForce() locates the day's log or has the user pick one,
 * valuesInForce() reduces it to one value per material, and InForce::fields() spreads those over
 * the record's field names. After the write, boxOf() turns each field name into the box the
 * calling form shows it in. Work areas 20 (logs) and 1 (batch record) are shared session state,
 * and area 1 is selected again on each return.
 */
#include "plant/moisture/lookup.h"

#include "frame/sharedwrite.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace moisture {

namespace {

// Scans `count` slots from index `from`, which need not be in time order. With 08:00 at 4.5 and
// 13:00 at 5.2, minute 779 (12:59) gives 4.5 and minute 780 gives 5.2. No match leaves 0.
template <typename Slot, std::size_t N>
double inForce(const std::array<Slot, N>& group, int from, int count, int minutes) {
  // A slot without a time ends nothing: the latest timed slot wins.
  int bestTime = -1;
  double value = 0;
  for (int i = from; i < from + count; ++i) {
    const int t = minutesOf(group[i].time);
    // Minute 0 stands for no time, so a measurement at exactly midnight is passed over too.
    if (t == 0 || t > minutes) continue;
    if (t >= bestTime) {
      bestTime = t;
      value = group[i].p;
    }
  }
  return value;
}

}  // namespace

InForce valuesInForce(const Log& log, int minutes) {
  InForce v;
  for (int m = 0; m < 3; ++m) v.sand[m] = inForce(log.sand, m * 4, 4, minutes);
  // Only two gravels are measured; the other two entries keep their initial 0.
  for (int g = 0; g < 2; ++g) v.gravel[g] = inForce(log.gravel, g * 4, 4, minutes);
  // Overlap slots: S1 1-2, S2 3-4, G1 5-6, G2 7-8, S3 9-10.
  v.retained[0] = inForce(log.overlap, 0, 2, minutes);
  v.retained[1] = inForce(log.overlap, 2, 2, minutes);
  v.retained[2] = inForce(log.overlap, 8, 2, minutes);
  v.passing[0] = inForce(log.overlap, 4, 2, minutes);
  v.passing[1] = inForce(log.overlap, 6, 2, minutes);
  return v;
}

QStringList retainedFields(int sand) {
  QStringList out;
  for (int g = 1; g <= 4; ++g) out << QStringLiteral("g%1s%2").arg(g).arg(sand);
  return out;
}

QStringList passingFields(int gravel) {
  QStringList out;
  for (int m = 1; m <= 3; ++m) out << QStringLiteral("s%1g%2").arg(m).arg(gravel);
  return out;
}

// Seven moisture fields and twice twelve overlap fields make 31, since each overlap is repeated
// for every material it can be paired with.
QList<std::pair<QString, double>> InForce::fields() const {
  QList<std::pair<QString, double>> out;
  for (int m = 1; m <= 3; ++m) out.push_back({QStringLiteral("ps%1").arg(m), sand[m - 1]});
  for (int g = 1; g <= 4; ++g) out.push_back({QStringLiteral("pg%1").arg(g), gravel[g - 1]});
  for (int m = 1; m <= 3; ++m)
    for (const QString& f : retainedFields(m)) out.push_back({f, retained[m - 1]});
  for (int g = 1; g <= 4; ++g)
    for (const QString& f : passingFields(g)) out.push_back({f, passing[g - 1]});
  return out;
}

QString boxOf(const QString& finame, const QString& field) {
  const QString f = field.toLower();
  const QString up = finame.toUpper();
  bool batch = false;
  // The match is on part of the name, so HJBHAP is not a batch screen here while NHJBHAP is.
  for (const char* k : {"DONG", "NHJBHAP", "WCON", "GONGJUNG"})
    if (up.contains(QLatin1String(k))) batch = true;
  // Moisture boxes in the order G1..G4, S1..S3.
  static const QStringList fields{"pg1", "pg2", "pg3", "pg4", "ps1", "ps2", "ps3"};
  static const QStringList batchBoxes{"G1표면수", "G2표면수", "G3표면수", "G4표면수",
                                      "S1표면수", "S2표면수", "S3표면수"};
  static const QStringList reportBoxes{"표면", "표면1", "표면2", "표면3", "표면4", "표면5", "표면6"};
  const int k = fields.indexOf(f);
  if (k >= 0) return batch ? batchBoxes[k] : reportBoxes[k];
  // The moisture names have already returned, so four characters mean an overlap: s3g2 becomes g2
  // + s3.
  if (batch && f.size() == 4) return f.mid(2, 2) + f.left(2);
  return f;
}

bool moistureInForce(shell::Runtime& rt, Caller& caller, int minutes, const LogPicker& pick) {
  xb::Session& s = rt.session();
  vars::Registry& g = rt.g();
  const QString finame = g.text("finame");
  const QString day = text::left(text::alltrim(g.get("ddocuno").toString()), 8);

  xb::WorkArea* logs = s.area(20);
  if (!logs || logs->alias().compare(QLatin1String("pyo1"), Qt::CaseInsensitive) != 0) {
    const xb::Container kdbf = xb::Container::open(
        shell::containerFile(rt.dataFolder(), QString::fromLatin1(schema::kTestContainer)));
    logs = &s.use(std::shared_ptr<xb::Store>(kdbf.openTable("PYO1", xb::OpenMode::Shared)), "pyo1", 20,
                  /*again=*/true);
  }
  logs->clearOrder();
  logs->refresh();
  Log log;
  const bool found = logs->locate([&](const xb::WorkArea& a) {
    return text::alltrim(a.get(QStringLiteral("docuno")).toString()).startsWith(day);
  });
  // Three outcomes: a log of the day is read; with only other days' logs the picker decides; with
  // an empty table `log` stays blank and zeros go into the record.
  if (found) {
    log = readLog(*logs);
  } else if (logs->count() > 0) {
    // Leaves before area 1 is touched, so the record, the boxes and Check2 stay as they were.
    if (!pick || !pick(*logs) || logs->eof()) {
      s.select(1);
      return false;
    }
    log = readLog(*logs);
  }

  const InForce v = valuesInForce(log, minutes);
  s.select(1);
  xb::WorkArea& doc = shell::usedArea(rt, 1, QStringLiteral("표면수입력"));
  // No batch record on screen: nothing to write into.
  if (doc.eof()) return false;
  if (QWidget* at = caller.entryWidget()) {
    QList<std::pair<QString, QVariant>> values;
    for (const auto& [field, value] : v.fields()) values.push_back({field, value});
    const frame::CellEntry e = frame::enterImport(*at, doc, values);
    s.select(1);
    if (e == frame::CellEntry::Gone || e == frame::CellEntry::Refused) {
      caller.clearCheck2();
      return false;
    }
    // Shows what the row now holds, not what was computed, as the two can differ after the entry.
    for (const auto& [field, value] : v.fields()) caller.show(boxOf(finame, field), doc.get(field).toDouble());
  } else {
    // No widget to name: still one entry over the row as this area shows it.
    QList<xb::WorkArea::EntryField> fields;
    // Fields the record lacks are skipped. Each entry pairs the new value with the one this area
    // currently shows.
    for (const auto& [field, value] : v.fields())
      if (const int pos = doc.fieldPos(field)) fields.push_back({pos, value, doc.get(pos)});
    const xb::CommitResult r = doc.enter(fields);
    if (!r.ok || !r.merged.isEmpty()) shell::reportCommit(rt, 1, r);
    for (const auto& [field, value] : v.fields()) caller.show(boxOf(finame, field), doc.get(field).toDouble());
  }
  caller.clearCheck2();
  s.select(1);
  return true;
}

}  // namespace moisture
