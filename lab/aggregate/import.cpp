/*
 * Brings the results of other test tables into an acceptance report. Two fixed lists, one per kind
 * of report, say which table goes into which work area, what its pick list shows and which fields
 * are copied. data_load walks one list: it opens each table through the caller's opener, finds the
 * row by document number or by the caller's choice, and gathers the values. The report is written
 * once, after the last source, so one source that cannot be opened does not hold back the values
 * of the others.
 */
#include "lab/aggregate/import.h"

#include <exception>

#include "platform/text/text.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"

namespace aggregate {

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

PickColumn col(const char* field, const char* header) { return {u(field), u(header)}; }

// These columns are built at program start, before coarse() and fine() copy them, so importSources
// must not be called from another file's static initialiser.
const PickColumn kDocuno = col("DOCUNO", " 서류번호 ");
const PickColumn kTno = col("TNO", " LOT번호 ");
const PickColumn kTdate = col("TDATE", " 검사일자 ");
const PickColumn kNdate = col("NDATE", " 입고일자 ");
const PickColumn kNap = col("NAP", "납 품 처 ");

using Copies = QList<std::pair<QString, QString>>;

// In each pair the report field comes first and the source field second; the list order is also
// the order of writing.
Copies copies(std::initializer_list<std::pair<const char*, const char*>> list) {
  Copies out;
  for (const auto& [to, from] : list) out.push_back({u(to), u(from)});
  return out;
}

// Both sides carry the same name: masses(8) copies JR1 to JR1 and so on up to JR8.
Copies masses(int n) {
  Copies out;
  for (int k = 1; k <= n; ++k) out.push_back({QStringLiteral("JR%1").arg(k), QStringLiteral("JR%1").arg(k)});
  return out;
}

// One source field may fill several report fields: GIBIJU goes into G_JGUN, G_PGUN and G_GGUN
// alike.
ImportSource density(const char* table, const char* title) {
  return {20, u(table), u(title),
          {kDocuno, kTno, kTdate, col("BIJUNG1", " 비중치(1회) "), col("HUBSU1", " 흡수율% "), kNap},
          copies({{"PYOGUN1", "BIJUNG1"},
                  {"PYOGUN2", "BIJUNG2"},
                  {"JULGUN1", "BIJUNG11"},
                  {"JULGUN2", "BIJUNG12"},
                  {"GUDBOGI1", "BIJUNG21"},
                  {"GUDBOGI2", "BIJUNG22"},
                  {"HUBSU1", "HUBSU1"},
                  {"HUBSU2", "HUBSU2"},
                  {"G_JGUN", "GIBIJU"},
                  {"G_PGUN", "GIBIJU"},
                  {"G_GGUN", "GIBIJU"},
                  {"G_HUB", "GIHUB"}})};
}

ImportSource unitMass(const char* title) {
  return {21, u("GUNIT"), u(title), {kDocuno, kTno, kTdate, col("GUNIT1", " 단위중량(1회) "), kNdate, kNap},
          copies({{"DANWI1", "GUNIT1"}, {"DANWI2", "GUNIT2"}, {"G_DAN", "GIBIJU"}})};
}

ImportSource clayLumps() {
  return {22,
          u("JUMTO"),
          u(" >   점 토 함 유 량 시 험  < "),
          {kDocuno, kTno, kTdate, col("JUMTO1", " 점토함유량(1회) "), col("JUMTO2", " 점토함유량(2회) "), kNdate, kNap},
          copies({{"JUMTO1", "JUMTO1"}, {"JUMTO2", "JUMTO2"}, {"G_JUM", "JBI"}})};
}

ImportSource washing() {
  return {23,
          u("NO200"),
          u(" >   0.08mm 체 시 험  < "),
          {kDocuno, kTno, kTdate, col("NO2001", " 0.08mm함유량(1회) "), col("NO2002", " 0.08mm함유량(2회) "), kNdate,
           kNap},
          copies({{"TONG1", "NO2001"}, {"TONG2", "NO2002"}, {"G_TONG", "GIBIJU"}})};
}

// ANJUNG2 has no source field, so an import sets it to 0 even if the report held a value there.
ImportSource soundness(const char* table, const char* title) {
  return {24, u(table), u(title), {kDocuno, kTno, kTdate, col("ANJUNG", " 안정성 값 "), kNdate, kNap},
          copies({{"ANJUNG1", "ANJUNG"}, {"ANJUNG2", ""}, {"G_AN", "HAPBU"}})};
}

QList<ImportSource> coarse() {
  return {
      density("AGG40", " >   골 재 밀 도 시 험    < "),
      unitMass(" >   골 재 단 위 질 량     < "),
      clayLumps(),
      washing(),
      soundness("ANJUNG", " >   골 재 안 정 성 시 험     < "),
      {25, u("LOS"), u(" >   골 재 마 모 시 험     < "),
       {kDocuno, kTno, col("CDATE", " 채취일자 "), col("LOS1", " 마모감량 "), col("TDATE", " 시험일자 "), kNap},
       copies({{"MAMO1", "LOS1"}, {"MAMO2", ""}, {"G_MA", "GIBIJU"}})},
      // Of the soft particles only the first set of piles.
      {26, u("YUNSUK"), u(" >   골 재 연 석 량      < "),
       {kDocuno, kTno, kTdate, col("YUNSUK", " 연 석 량 "), kNdate, kNap},
       copies({{"YUNSUK1", "YUNSUK"}, {"YUNSUK2", ""}, {"G_YUN", "GIJUN"}})},
      {27, u("IPTEST"), u(" >   입형판정실적율     < "),
       {kDocuno, kTno, kTdate, col("SILPAN", " 실 적 율 "), col("IPAN", " 입형판정실적율 "), kNap},
       copies({{"ibpan1", "IPAN1"}, {"ibpan2", "IPAN2"}, {"G_IP", "IP"}})},
      {28, u("NEWGR25"), u(" >    굵은골재입도시험     < "), {kDocuno, kTno, kTdate, kNap}, masses(10)},
  };
}

// Areas 25 and 26 hold other tables here than in coarse(), so an area number identifies a source
// only together with the report.
QList<ImportSource> fine() {
  return {
      density("SAND", " >   모 래 비 중 시 험    < "),
      unitMass(" >   골 재 단 위 중 량     < "),
      clayLumps(),
      washing(),
      soundness("ANJUNG2", " >  잔 골 재 안 정 성 시 험     < "),
      {25, u("YUM"), u(" >   모 래 염 화 물 시 험     < "),
       {kDocuno, kTno, kTdate, col("YUMAVE1", " 염화물량 "), kNdate, kNap},
       copies({{"YUM1", "YUMAVE1"}, {"YUM2", "YUMAVE2"}, {"G_YUM", "KIJUN"}})},
      {26, u("NEWGR5"), u(" >   잔 골 재 입 도 시 험     < "), {kDocuno, kTno, kTdate, kNdate, kNap}, masses(8)},
  };
}

}  // namespace

// Both lists are built on the first call and live until the program ends, so the reference may be
// kept. Any report other than GRADE25 gets the fine list.
const QList<ImportSource>& importSources(Report r) {
  static const QList<ImportSource> c = coarse(), f = fine();
  return r == Report::GRADE25 ? c : f;
}

bool documentMatches(const QString& sourceNumber, const QString& reportNumber) {
  const QString want = text::alltrim(reportNumber);
  // Without a number every document would begin with it.
  if (want.isEmpty()) return false;
  // A report number "A-10" thus takes "A-10" and "A-10-2", but also "A-105".
  return text::alltrim(sourceNumber).startsWith(want);
}

// The folder is captured by value, so the opener may outlive the argument. The container is opened
// anew for each table.
TableOpener testRecordOpener(const QString& dataFolder) {
  return [dataFolder](const QString& table) -> std::shared_ptr<xb::Store> {
    const xb::Container c =
        xb::Container::open(shell::containerFile(dataFolder, QString::fromLatin1(schema::kTestContainer)));
    return std::shared_ptr<xb::Store>(c.openTable(table, xb::OpenMode::Shared));
  };
}

QStringList ImportResult::failures() const {
  QStringList out;
  // An empty table or a closed list is an ordinary outcome and gives no message.
  for (const SourceOutcome& s : sources)
    if (s.how == SourceOutcome::How::Failed) out << s.message;
  return out;
}

ImportResult data_load(Report r, xb::Session& session, const TableOpener& open, xb::WorkArea& report,
                       const QString& ddocuno, const PickList& pick, const ImportWrite& write) {
  using How = SourceOutcome::How;
  ImportResult result;
  for (const ImportSource& src : importSources(r)) {
    SourceOutcome out;
    out.table = src.table;
    xb::WorkArea* area = nullptr;
    try {
      // The opener runs inside the try as well, so an exception from it or from use() fails this
      // source alone.
      area = &session.use(open(src.table), src.table, src.area, /*again=*/true);
    } catch (const std::exception& e) {
      out.how = How::Failed;
      const auto* xe = dynamic_cast<const xb::Error*>(&e);
      out.message = QStringLiteral("%1 을(를) 열 수 없어 그 시험의 값은 가져오지 않았습니다: %2")
                        .arg(src.table, xe ? xe->message() : QString::fromLocal8Bit(e.what()));
      result.sources << out;
      continue;
    }
    if (area->count() == 0) {
      out.how = How::Empty;
      result.sources << out;
      continue;
    }
    // Without an index order the search follows record numbers, so of several matching documents
    // the lowest numbered one is taken.
    area->clearOrder();
    if (area->locate([&](const xb::WorkArea& a) {
          return documentMatches(a.get(QStringLiteral("DOCUNO")).toString(), ddocuno);
        })) {
      out.how = How::Matched;
    } else {
      // The failed search has moved the record pointer; the list starts from the first row.
      area->goTop();
      const int chosen = pick ? pick(src, *area) : 0;
      // With 5 rows, 1 to 5 are accepted; 0, a missing callback or 6 counts as no choice.
      if (chosen < 1 || chosen > area->reccount()) {
        out.how = How::NotChosen;
        result.sources << out;
        continue;
      }
      area->go(chosen);
      out.how = How::Picked;
    }
    out.recno = area->recno();
    // Values are read now, while the area stands on the chosen row.
    for (const auto& [to, from] : src.copies)
      result.written.push_back({to, from.isEmpty() ? QVariant(0.0) : area->get(from)});
    result.sources << out;
  }
  // If no source gave a value, the report record is left untouched. Without a callback, a report
  // at end of file is not written either, though result.written still lists the values.
  if (!result.written.isEmpty()) {
    if (write) {
      write(result.written);
    } else if (!report.eof()) {
      // Every value brought is written, also one equal to what the record
      // held: the import overwrites in every case.
      QList<xb::WorkArea::EntryField> fields;
      for (const auto& [field, value] : result.written)
        if (const int pos = report.fieldPos(field)) fields.push_back({pos, value, report.get(pos)});
      report.enter(fields);
    }
  }
  if (report.number() > 0) session.select(report.number());
  return result;
}

}  // namespace aggregate
