/*
 * Sends the mixes of a series to a bill of materials database: one header row per mix and one
 * dated detail row per material. The entry at the end asks for confirmation, connects and calls
 * exportSeries. That first collects every mix with its product code and quantities and stops
 * before any write if a code is missing; then it sends the mixes one by one. The material codes
 * come from the item table, the quantities from the design area, and erpSlots ties the two
 * together. Old detail rows are closed by date, so the database keeps the earlier recipes of a
 * mix.
 */
#include "mix/standard/erp.h"

#include <QDir>

#include "mix/standard/designations.h"
#include "mix/standard/factors.h"
#include "mix/standard/series_tables.h"
#include "platform/num/num.h"
#include "platform/sql/connection.h"
#include "platform/sql/sqlite.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/ardel.h"
#include "shell/installation.h"
#include "shell/runtime.h"

namespace standard {

namespace {

// End date of a detail row still in force; the update that closes rows looks for exactly this
// text.
const QString kOpen = QStringLiteral("99991231");

// Rounded before the conversion, which alone would cut 23.99 down to 23.
QString whole(double v) { return QString::number(qint64(num::round(v, 0))); }
// Pads on the left and never cuts: "24" to 3 places gives "024", and "1234" stays whole.
QString zeros(const QString& s, int n) { return s.rightJustified(n, QLatin1Char('0')); }

QString value(const xb::WorkArea& wa, int recno, const QString& field) {
  return fieldText(wa, recno, field).trimmed();
}

// What one mix sends.
struct BomMix {
  int recno = 0;
  QString mixCode, msx, ksGu;
  ProductCode product;
  QString mtrl, cpndCode, cpndName;           // the main admixture, or empty
  QList<QPair<QString, double>> lines;        // slot code and quantity, non-zero only
};

}  // namespace

// Builds the code and its readable spec from size, strength and slump, in a form chosen by the
// size and then by the series. No value means the mix has no product code, and exportSeries leaves
// it out and says so.
std::optional<ProductCode> productCode(const QString& gmax, double hcgd, double slmp, bool seriesZero) {
  const QString f = whole(hcgd);
  // Size 05 is tested first, for every series. Slump 30 gives d = 3 and N030; slump 0 falls back
  // on the strength, so 24 gives NS024.
  if (gmax.startsWith(QLatin1String("05"))) {
    if (slmp != 0) {
      const QString d = whole(slmp / 10).right(1);
      return ProductCode{"N0" + d + "0", QStringLiteral("레미콘 몰탈1:") + d};
    }
    return ProductCode{"NS" + zeros(f, 3), QStringLiteral("레미콘 몰탈") + f.rightJustified(3, QLatin1Char(' '))};
  }
  if (gmax.startsWith(QLatin1Char('M')) || gmax.startsWith(QLatin1String("01"))) return std::nullopt;
  // Size 25, strength 24 and slump 150 give R25024150 and the spec 25-24-15; the slump is divided
  // by 10 and padded to two digits, so 80 becomes 08.
  if (!seriesZero) {
    const QString s2 = zeros(whole(slmp / 10), 2);
    return ProductCode{"R" + gmax + "0" + f + s2 + "0", gmax + "-" + f + "-" + s2};
  }
  // For series zero the strength goes in hundredths. Size 25, strength 4.5 and slump 25 give h =
  // 450; slump times 10 is 250, its first two digits 25 are padded to 025, and the code is
  // H25450025.
  const QString h = whole(hcgd * 100);
  const QString s3 = zeros(whole(slmp * 10).left(2), 3);
  const QString fd = num::str(hcgd, 4, 2).trimmed();
  const QString sd = zeros(num::str(slmp / 10, 4, 2).trimmed(), 4);
  return ProductCode{"H" + gmax + h + s3, gmax + "-" + fd + "-" + sd};
}

QString mixCode(double code) {
  const qint64 c = qint64(num::round(code, 0));
  // An empty result stands for a code that does not fit the four places, and exportSeries then
  // refuses the whole series. 12 becomes 0012.
  if (c < 0 || c > 9999) return {};
  return zeros(QString::number(c), 4);
}

QString employeeText(const QString& name) {
  QString out;
  for (const QChar ch : name.trimmed()) {
    // The width is measured with the next character added, so the text ends on a whole character
    // and a wide letter is never split.
    if (text::byteWidth(out + ch) > 6) break;
    out += ch;
  }
  return out;
}

// The order is part of the contract: exportSeries takes index 12 and above as admixtures and
// derives the a1 .. a10 field names from it. A slot added before a1_code must move that offset
// too. The first name is a column of the item table, the second a column of the design table, and
// the third is what the user reads when the code is missing.
const QList<ErpSlot>& erpSlots() {
  static const QList<ErpSlot> s{
      {"g1_code", "g25", "G1"},      {"g2_code", "g40", "G2"},       {"g3_code", "g19", "G3"},
      {"g4_code", "g13", "G4"},      {"s1_code", "sand", "S1"},      {"s2_code", "sand2", "S2"},
      {"s3_code", "sand3", "S3"},    {"c1_code", "cement", "C1"},    {"c2_code", "cement2", "C2"},
      {"c3_code", "cement3", "B1"},  {"w1_code", "water", "W1"},     {"w2_code", "water2", "W2"},
      {"a1_code", "adm", "AD1"},     {"a2_code", "adm1", "AD2"},     {"a3_code", "adm2", "AD3"},
      {"a4_code", "adm3", "AD4"},    {"a5_code", "adm4", "AD5"},     {"a6_code", "adm5", "AD6"},
      {"a7_code", "adm6", "AD7"},    {"a8_code", "adm7", "AD8"},     {"a9_code", "adm8", "AD9"},
      {"a10_code", "adm9", "AD10"},
  };
  return s;
}

sql::Settings bomSettings(shell::Runtime& rt) { return shell::ardelSettings(rt, QString::fromLatin1(shell::kArdelCodes)); }

QList<sql::TableDef> bomTables() {
  // Lets the column lists below be written as plain pairs.
  auto cols = [](std::initializer_list<std::pair<const char*, const char*>> list) {
    QList<sql::ColumnDef> out;
    for (const auto& [n, t] : list) out.push_back({QString::fromLatin1(n), QString::fromLatin1(t)});
    return out;
  };
  return {{QStringLiteral("tml_prdt_bom"),
           cols({{"org_code", "varchar(10)"}, {"mix_code", "varchar(4)"}, {"prod_code", "varchar(20)"},
                 {"mix_spec", "varchar(40)"}, {"mtrl_code", "varchar(20)"}, {"cpnd_type_code", "varchar(20)"},
                 {"cpnd_name", "varchar(60)"}, {"site_mix_type", "varchar(2)"}, {"ks_spec_yn", "varchar(20)"},
                 {"use_yn", "varchar(1)"}, {"create_date_time", "varchar(12)"}, {"update_date_time", "varchar(12)"},
                 {"create_emp_no", "varchar(10)"}, {"update_emp_no", "varchar(10)"}})},
          {QStringLiteral("tml_prdt_bom_dtl"),
           cols({{"org_code", "varchar(10)"}, {"mix_code", "varchar(4)"}, {"mtrl_code", "varchar(20)"},
                 {"start_date", "varchar(8)"}, {"end_date", "varchar(8)"}, {"mix_rat", "numeric(12,2)"},
                 {"create_date_time", "varchar(12)"}, {"update_date_time", "varchar(12)"},
                 {"create_emp_no", "varchar(10)"}, {"update_emp_no", "varchar(10)"}})}};
}

namespace {
// The indexes of the embedded file. No write-ahead log: the file lies in the
// shared data folder, and SQLite's log needs every user on one machine.
void indexBomTables(sql::Connection& c) {
  // Both tables are searched by these two columns on each send. IF NOT EXISTS lets this run again
  // on a file that already has the indexes.
  c.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS bom_key ON tml_prdt_bom (org_code, mix_code)"));
  c.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS bom_dtl_key ON tml_prdt_bom_dtl (org_code, mix_code)"));
}
}  // namespace

void prepareBomDatabase(const QString& file) {
  sql::createSqliteDatabase(file, bomTables());
  sql::Connection c(sql::sqliteSettings(QStringLiteral("bom"), file), QString());
  const sql::OpenResult r = c.open();
  // open() reports failure through its result; it is turned into an exception here so that the
  // indexes are not tried on a closed connection.
  if (!r.ok()) throw sql::Error(QString(), r.message);
  indexBomTables(c);
}

// Works in two passes, collecting and then sending, so that a missing code is found before the
// first write. Each mix is its own unit on the server: a failure stops the series there, and the
// mixes already committed stay.
ErpExport exportSeries(shell::Runtime& rt, sql::Connection& c, const QString& series, xb::WorkArea& jepum,
                       const QString& designer, const ErpClock& clock) {
  ErpExport out;
  const std::vector<int> jrows = jepum.liveRecnos();
  // The first live row of the item table supplies every code; 0 when it has none.
  const int jr = jrows.empty() ? 0 : jrows.front();
  const QString org = value(jepum, jr, QStringLiteral("com_code"));
  const QString emp = employeeText(designer);
  const bool zero = seriesNumber(series) == 0;

  // Every mix first: nothing goes while a code it needs is missing.
  QList<BomMix> mixes;
  QStringList missing;
  if (org.isEmpty()) missing << QStringLiteral("공장코드");
  xb::WorkArea* md = area(rt, kMdesignArea);
  if (!md) return out;
  restrictTo(*md, series);
  for (int rec : md->visibleRecnos()) {
    BomMix m;
    m.recno = rec;
    const double code = fieldNumber(*md, rec, "CODE");
    m.mixCode = mixCode(code);
    const QString label = QStringLiteral("코드 %1").arg(qint64(code));
    const auto product =
        productCode(fieldText(*md, rec, "GMAX"), fieldNumber(*md, rec, "HCGD"), fieldNumber(*md, rec, "SLMP"), zero);
    // A mix without a product code is only reported; the others still go.
    if (!product) {
      out.skipped << label + QStringLiteral(" (") + fieldText(*md, rec, "TYPE").trimmed() + QStringLiteral(")");
      continue;
    }
    m.product = *product;
    if (m.mixCode.isEmpty()) missing << label + QStringLiteral(": 네 자리를 넘는 배합코드");
    m.msx = fieldText(*md, rec, "MSX");
    m.ksGu = fieldText(*md, rec, "KS_GU");
    const QList<ErpSlot>& slotList = erpSlots();
    for (int n = 0; n < slotList.size(); ++n) {
      // Rounded to the two decimals of mix_rat before the zero test, so 0.004 sends no line.
      const double q = num::round(fieldNumber(*md, rec, QString::fromLatin1(slotList[n].quantity)), 2);
      if (q == 0) continue;
      const QString slotCode = value(jepum, jr, QString::fromLatin1(slotList[n].code));
      // The line is still added with an empty code, which does no harm: one entry in missing
      // refuses the whole series below.
      if (slotCode.isEmpty()) missing << label + QStringLiteral(": ") + QString::fromLatin1(slotList[n].caption);
      m.lines.push_back({slotCode, q});
      const int k = n - 12;  // admixture slotList a1 .. a10
      // The first admixture with a quantity becomes the main one in the header row. If adm is 0
      // and adm1 is not, n is 13 and k is 1, so its type and name come from a2_gcode and a2_gname.
      if (k >= 0 && m.mtrl.isEmpty()) {
        m.mtrl = slotCode;
        m.cpndCode = value(jepum, jr, QStringLiteral("a%1_gcode").arg(k + 1));
        m.cpndName = value(jepum, jr, QStringLiteral("a%1_gname").arg(k + 1));
      }
    }
    mixes.push_back(m);
  }
  if (!out.skipped.isEmpty())
    ui::message(QStringLiteral("제품코드를 정할 수 없어 보내지 않는 배합:\r") + out.skipped.join(QStringLiteral("\r")),
                QStringLiteral("본사서버재료량등록"), ui::Icon::Information);
  if (!missing.isEmpty()) {
    out.refused = QStringLiteral("품명선택에서 다음 코드를 먼저 정해 주세요. 아무것도 보내지 않았습니다.\r") +
                  missing.join(QStringLiteral("\r"));
    ui::message(out.refused, QStringLiteral("본사서버재료량등록"), ui::Icon::Warning);
    return out;
  }

  // Written as year, month, day, so comparing the texts in the SQL below compares the dates.
  const QString today = clock.today.toString(QStringLiteral("yyyyMMdd"));
  const QString yesterday = clock.today.addDays(-1).toString(QStringLiteral("yyyyMMdd"));
  for (const BomMix& m : mixes) {
    // The time is read anew for each mix, while the date stays that of the run.
    const QString hm = clock.now().toString(QStringLiteral("HHmm"));
    const QString stamp = today + hm, closing = yesterday + hm;
    // Commit and rollback below are issued only if begin() reported a transaction.
    const bool tx = c.begin();
    try {
      const bool known =
          c.query(QStringLiteral("SELECT org_code FROM tml_prdt_bom WHERE org_code = ? AND mix_code = ?"),
                  {org, m.mixCode})
              ->recordCount() > 0;
      if (known) {
        // The create columns are left alone, and use_yn goes back to Y for a mix that had been
        // switched off.
        c.exec(QStringLiteral("UPDATE tml_prdt_bom SET update_date_time = ?, prod_code = ?, mix_spec = ?, "
                              "update_emp_no = ?, mtrl_code = ?, cpnd_type_code = ?, cpnd_name = ?, "
                              "site_mix_type = ?, ks_spec_yn = ?, use_yn = ? WHERE org_code = ? AND mix_code = ?"),
               {stamp, m.product.code, m.product.spec, emp, m.mtrl, m.cpndCode, m.cpndName, m.msx, m.ksGu,
                QStringLiteral("Y"), org, m.mixCode});
        // Ends the open rows the day before the new ones start: a row open since the 1st and sent
        // again on the 15th ends on the 14th. Rows started today are left out, as they would end
        // before they began; the next statement removes them.
        c.exec(QStringLiteral("UPDATE tml_prdt_bom_dtl SET end_date = ?, update_date_time = ? WHERE org_code = ? "
                              "AND mix_code = ? AND end_date = ? AND start_date <> ?"),
               {yesterday, closing, org, m.mixCode, kOpen, today});
        // Makes a second send on the same day replace the first instead of doubling its rows. Rows
        // dated later go as well, so the new ones are the only ones in force from today.
        c.exec(QStringLiteral("DELETE FROM tml_prdt_bom_dtl WHERE org_code = ? AND mix_code = ? AND start_date >= ?"),
               {org, m.mixCode, today});
      } else {
        c.exec(QStringLiteral("INSERT INTO tml_prdt_bom (org_code, mix_code, prod_code, mix_spec, mtrl_code, "
                              "cpnd_type_code, cpnd_name, site_mix_type, ks_spec_yn, use_yn, create_date_time, "
                              "update_date_time, create_emp_no, update_emp_no) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {org, m.mixCode, m.product.code, m.product.spec, m.mtrl, m.cpndCode, m.cpndName, m.msx, m.ksGu,
                QStringLiteral("Y"), stamp, stamp, emp, emp});
      }
      // Both branches meet here: known or new, the mix gets fresh rows from today with an open
      // end.
      for (const auto& [code, q] : m.lines)
        c.exec(QStringLiteral("INSERT INTO tml_prdt_bom_dtl (org_code, mix_code, mtrl_code, start_date, end_date, "
                              "mix_rat, create_date_time, update_date_time, create_emp_no, update_emp_no) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {org, m.mixCode, code, today, kOpen, q, stamp, stamp, emp, emp});
      if (tx) c.commit();
    } catch (const sql::Error& e) {
      if (tx) c.rollback();
      // Remembers where the series stopped. Sending it again later is possible, since the mixes
      // already sent then take the update branch.
      out.failed = m.mixCode;
      QString text = QStringLiteral("배합코드 %1 을(를) 보내지 못했습니다. 이 배합은 본사서버에서 바뀌지 않았습니다.\r%2")
                         .arg(m.mixCode, e.message());
      text += QStringLiteral("\r이미 보낸 배합: ") +
              (out.sent.isEmpty() ? QStringLiteral("없음") : out.sent.join(QStringLiteral(", ")));
      ui::message(text, QStringLiteral("본사서버재료량등록"), ui::Icon::Stop);
      return out;
    }
    // Reached only after the mix went through without an error, so the failure message can list
    // these as sent.
    out.sent << m.mixCode;
  }
  return out;
}

void 재료량본사서버등록(shell::Runtime& rt, const QString& series, const ErpClock& clock) {
  if (!ui::yesNo(QStringLiteral("사용재료별 품명선택하신후 작업해주세요!!! 작업하시겠습니까? "),
                 QStringLiteral("본사서버재료량등록"), ui::Icon::Question))
    return;
  // The material codes' data source and login: the codes sent are the ones
  // that screen read from this same ERP.
  std::unique_ptr<sql::Connection> conn =
      shell::openArdel(rt, QString::fromLatin1(shell::kArdelCodes), bomTables());
  // Only the embedded file gets its indexes from here. If that fails the connection is dropped,
  // and the user is told the same as when connecting failed.
  if (conn && shell::ardelEmbedded(rt)) {
    try {
      indexBomTables(*conn);
    } catch (const sql::Error&) {
      conn.reset();
    }
  }
  if (!conn) {
    ui::message(QStringLiteral("서버에 연결할 수 없습니다."), QStringLiteral("SQL Connect Error"), ui::Icon::Stop);
    return;
  }
  sql::Connection& c = *conn;
  ui::message(QStringLiteral("연결성공!!!"));
  // Found by its alias; without it no code can be read, and nothing is sent.
  xb::WorkArea* jepum = rt.session().area(QStringLiteral("JEPUM1"));
  QString designer;
  // The name goes out as the employee of each row, cut by employeeText; it stays empty without the
  // area.
  if (xb::WorkArea* md = area(rt, kMdatArea)) designer = fieldText(*md, findRow(*md, series), "S_MAN");
  ErpExport e;
  if (jepum)
    e = exportSeries(rt, c, series, *jepum, designer, clock);
  else
    ui::message(QStringLiteral("품명선택에서 정한 코드를 읽을 수 없어 아무것도 보내지 않았습니다."),
                QStringLiteral("본사서버재료량등록"), ui::Icon::Warning);
  c.close();
  // Refusals and failures have already shown their own message in exportSeries.
  if (jepum && e.done()) ui::message(QStringLiteral("작업완료"));
}

}  // namespace standard
