/*
 * Builds the mix design spreadsheet for one document and opens it in an external program. 엑셀인쇄
 * calls designWorkbook, which loads the layout from an embedded JSON resource and appends value
 * cells section by section; the result is written to disk and handed to the configured command.
 * The order of sections matters, because the page 3 and page 4 calculations run between table
 * reads and the tables are repositioned before their fields are used. Building the workbook is not
 * read-only, since the page 3 step stores its corrections.
 */
#include "mix/basis/design_sheet.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>

#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace basis {

namespace {

const QString kSheetFile = QStringLiteral("new_nasatest.xlsx");

sheet::CellFormat formatOf(const QJsonObject& o) {
  sheet::CellFormat f;
  f.bold = o.value(u"bold").toBool();
  f.fontSize = o.value(u"size").toDouble();
  f.numberFormat = o.value(u"number").toString();
  f.border = o.value(u"border").toBool();
  f.wrap = o.value(u"wrap").toBool();
  // A missing or unknown align matches none of the tests and leaves the CellFormat default.
  const QString a = o.value(u"align").toString();
  if (a == u"left") f.align = sheet::CellFormat::Align::Left;
  if (a == u"centre") f.align = sheet::CellFormat::Align::Centre;
  if (a == u"right") f.align = sheet::CellFormat::Align::Right;
  return f;
}

// Past the end of the table the result is 0, so a missing row puts zeros in its numeric cells
// instead of raising an error.
double field(const xb::WorkArea& wa, const char* name) {
  if (wa.eof()) return 0;
  const QVariant v = wa.get(QString::fromUtf8(name));
  return v.typeId() == QMetaType::QString ? num::val(v.toString()) : v.toDouble();
}
// A text field as the cell's text, without the field's trailing blanks.
QVariant as(const xb::WorkArea& wa, const char* name) {
  // Past the end this gives an invalid QVariant, where field gives 0.
  if (wa.eof()) return {};
  const QVariant v = wa.get(QString::fromUtf8(name));
  return v.typeId() == QMetaType::QString ? QVariant(text::rtrim(v.toString())) : v;
}

}  // namespace

// Only a resource that cannot be opened throws. JSON that does not parse becomes an empty object,
// and the result is then a workbook named sheet1 with no cells.
sheet::Workbook designWorkbookDescription() {
  QFile f(QStringLiteral(":/sheet/new_nasatest.json"));
  if (!f.open(QIODevice::ReadOnly))
    throw shell::Failure({1, QStringLiteral("new_nasatest 엑셀양식이 없습니다"), {}, QStringLiteral("엑셀인쇄"), 0});
  const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
  sheet::Workbook wb;
  wb.sheet = o.value(u"sheet").toString(QStringLiteral("sheet1"));
  const QJsonObject formats = o.value(u"formats").toObject();
  for (auto it = formats.begin(); it != formats.end(); ++it) wb.formats[it.key()] = formatOf(it.value().toObject());
  for (const QJsonValue& c : o.value(u"columns").toArray())
    wb.columns.push_back({c.toArray().at(0).toString(), c.toArray().at(1).toDouble()});
  for (const QJsonValue& v : o.value(u"cells").toArray()) {
    const QJsonObject c = v.toObject();
    sheet::Cell cell;
    cell.ref = c.value(u"cell").toString();
    // When a cell has both text and number, the number wins because it is assigned last; with
    // neither, the value stays at its default.
    if (c.contains(u"text")) cell.value = c.value(u"text").toString();
    if (c.contains(u"number")) cell.value = c.value(u"number").toDouble();
    cell.formula = c.value(u"formula").toString();
    cell.format = c.value(u"format").toString();
    wb.cells.push_back(cell);
  }
  return wb;
}

// The middle band includes both ends: 21 and 35 take it, 20.9 the first and 35.1 the last. The
// str1 part comes from requiredStrength for the same fck, so these limits have to agree with that
// function's own.
QString requiredStrengthSentence(double fck) {
  const QString str1 = requiredStrength(fck).str1;
  QString band;
  if (fck < 21)
    band = QStringLiteral(" 따라서 설계기준강도가 21MPa미만이므로");
  else if (fck <= 35)
    band = QStringLiteral(" 따라서 설계기준강도가 21MPa이상 35MPa이하이므로");
  else
    band = QStringLiteral(" 따라서 설계기준강도가 35MPa초과므로");
  return band + str1 + QStringLiteral("에 의해 배합강도를 ");
}

sheet::Workbook designWorkbook(Design& d, const Page4& shown) {
  DesignDb& db = d.db();
  db.docuno();
  sheet::Workbook wb = designWorkbookDescription();
  // Values are appended after the layout's cells with no formula or format; an existing entry for
  // the same ref is not edited.
  auto put = [&wb](const char* ref, const QVariant& v) { wb.cells.push_back({QString::fromLatin1(ref), v, {}, {}}); };
  auto putAt = [&wb](const QString& ref, const QVariant& v) { wb.cells.push_back({ref, v, {}, {}}); };
  xb::WorkArea& basis = db.parent();

  // 1. The specified mix, the per-m3 row of each level.
  {
    const std::vector<int> rows = db.rows(QStringLiteral("시방배합산출결과"));
    xb::WorkArea& s = db.table(QStringLiteral("시방배합산출결과"));
    // Takes every second row, indexes 0, 2 and 4, into sheet rows 294 to 296. With four rows, x=2
    // would need index 4, so the loop stops after two.
    for (int x = 0; x < 3 && 2 * x < int(rows.size()); ++x) {
      s.go(rows[size_t(2 * x)]);
      putAt(QStringLiteral("K%1").arg(294 + x), as(s, "SLUMP"));
      putAt(QStringLiteral("N%1").arg(294 + x), as(s, "AIR"));
    }
  }
  // 2.
  put("B34", requiredStrengthSentence(field(basis, "설계기준강도")));
  // 3. The design basis.
  const struct {
    const char* cell;
    const char* field;
    double scale;
  } design[] = {{"E6", "골재최대치", 1}, {"J6", "설계기준강도", 1}, {"O6", "슬럼프", 1},     {"I10", "잔골재율", 1},
                {"I11", "물시멘트비", 1}, {"I12", "단위수량", 1},    {"I13", "조립율", 1},     {"I14", "기준공기량", 1},
                {"I15", "용적공기량", 1}, {"I16", "설계공기량", 1},  {"I17", "혼화제사용", 100}};
  for (const auto& c : design) put(c.cell, field(basis, c.field) / c.scale);
  // 4. The materials, each by the lookup; a missing one leaves its row empty.
  const struct {
    const char* key;
    int row;
  } materials[] = {{"혼합재1", 22}, {"혼합재2", 23}, {"시멘트", 21}, {"굵은골재1", 24},
                   {"잔골재1", 25}, {"혼화제1", 26}, {"혼화제2", 27}, {"물1", 28}};
  for (const auto& m : materials) {
    const std::optional<Material> found = db.재료량정보찾기(QString::fromUtf8(m.key));
    const QString r = QString::number(m.row);
    // Set before the lookup is tested, so rows 21 to 23 show zeros here even when the material is
    // not found.
    if (m.row <= 23) {
      putAt(QStringLiteral("N") + r, 0.0);
      putAt(QStringLiteral("Q") + r, 0.0);
    }
    if (!found) continue;
    putAt(QStringLiteral("E") + r, text::rtrim(found->kind));
    putAt(QStringLiteral("K") + r, found->density);
    putAt(QStringLiteral("W") + r, text::rtrim(found->maker));
    if (m.row <= 25) putAt(QStringLiteral("B") + r, text::rtrim(found->name));
    if (m.row >= 24) {
      putAt(QStringLiteral("N") + r, found->fm);
      putAt(QStringLiteral("Q") + r, found->absorption);
    }
    // Rows 21 to 23 take the ratio as stored, the others a hundredth of it: 150 in row 26 becomes
    // 1.5.
    putAt(QStringLiteral("T") + r, m.row <= 23 ? found->ratio : found->ratio / 100);
  }
  // 5. The required strength.
  db.first(QStringLiteral("배합강도결정"));
  const xb::WorkArea& fcr = db.table(QStringLiteral("배합강도결정"));
  const double a = field(fcr, "토목A"), b = field(fcr, "토목B"), strength = field(fcr, "배합강도");
  put("W34", strength);
  put("M39", a);
  put("Q39", b);
  // Rounds the percentage to two places, then returns to a fraction: a=-5, b=13 and strength 28
  // give 39.39, so 0.3939. Equal strength and a would divide by zero and give 0 instead.
  const double wbRatio = strength - a == 0 ? 0 : num::round(b / (strength - a) * 100, 2) / 100;
  put("M41", wbRatio);
  // 6. The corrections, computed and stored as page 3 does.
  const Page3 p3 = d.보정량계산();
  {
    db.first(QStringLiteral("보정조건"));
    db.first(QStringLiteral("배합기준자료"));
    const xb::WorkArea& c = db.table(QStringLiteral("보정조건"));
    const xb::WorkArea& m = db.table(QStringLiteral("배합기준자료"));
    const char* ref[] = {"조립율", "물시멘트비", "기준슬럼프", "기준공기량", "잔골재율"};
    const char* mix[] = {"잔골재조립", "물결합재비", "슬럼프", "공기량", "잔골재울"};
    // ref and mix are paired by index, the basis value in G and the mix value in J, on every
    // second row: i=3 fills G68 and J68.
    for (int i = 0; i < 5; ++i) {
      putAt(QStringLiteral("G%1").arg(62 + 2 * i), field(basis, ref[i]));
      putAt(QStringLiteral("J%1").arg(62 + 2 * i), field(m, mix[i]));
    }
    put("M63", field(c, "조립율변동"));
    put("Q62", field(c, "조립율SA"));
    put("S62", p3.dFM);
    put("M65", field(c, "WB변동"));
    put("Q64", field(c, "SAP_변동"));
    put("S64", p3.dWB);
    put("M67", field(c, "SLUMP_보정"));
    put("AA66", p3.wSL);
    put("M69", field(c, "공기량변동"));
    // Air amounts are stored with the opposite sign to the one printed; 0.5 appears as -0.5.
    put("Q68", -field(c, "공기량SA"));
    put("X68", -field(c, "공기량WA"));
    put("S68", p3.dAR);
    // These two values come from the page the caller passes in, not from the page 4 recalculated
    // in section 7.
    put("S112", shown.t29);
    put("AA112", shown.t28);
    put("U69", field(c, "공기량변동"));
    put("AA68", p3.wAR);
    put("U71", field(c, "SPA_SA"));
    put("Y71", field(c, "잔골재율WA"));
    put("AA70", p3.wSA);
    put("AA72", field(c, "굵은골재WA"));
    put("S72", field(c, "SPA_SA"));
    put("S73", field(c, "부순골재SA"));
    put("AA73", field(c, "부순골재WA"));
    db.first(QStringLiteral("배치시험결과"));
    put("AC82", field(db.table(QStringLiteral("배치시험결과")), "배치용량"));
  }
  // 7. The trial batches, page 4 loaded again from the rows.
  const Page4 p4 = d.s2계산();
  put("F104", p4.sl[0]);
  put("N104", p4.a[0]);
  put("S114", p4.k1);
  put("AA110", p4.t17);
  put("AA114", p4.t19);
  // The first block closes with the water of index 1, and the second, at Z159, with that of index
  // 2; both are rounded to whole numbers.
  put("Z117", num::round(p4.w[1], 0));
  put("F147", p4.sl[1]);
  put("N147", p4.a[1]);
  put("S154", p4.t31);
  put("S156", p4.k2);
  put("AA152", p4.t4);
  put("AA154", p4.t30);
  put("AA156", p4.t8);
  put("Z159", num::round(p4.w[2], 0));
  put("F190", p4.sl[2]);
  put("N190", p4.a[2]);
  // 8. The strengths and the fit.
  {
    const std::vector<int> rows = db.rows(QStringLiteral("강도시험결과"));
    xb::WorkArea& g = db.table(QStringLiteral("강도시험결과"));
    for (int x = 0; x < 3 && x < int(rows.size()); ++x) {
      g.go(rows[size_t(x)]);
      putAt(QStringLiteral("Q%1").arg(294 + x), field(g, "강도1"));
      putAt(QStringLiteral("T%1").arg(294 + x), field(g, "강도2"));
      putAt(QStringLiteral("W%1").arg(294 + x), field(g, "강도3"));
      // AD305 is filled only when a third strength row exists.
      if (x == 2) put("AD305", field(g, "최종BW"));
    }
    // The calculations since section 5 may have moved this table, so it is positioned again before
    // fcr is read.
    db.first(QStringLiteral("배합강도결정"));
    for (int r = 325; r <= 328; ++r) putAt(QStringLiteral("AD%1").arg(r), field(fcr, "최종물비"));
    put("AF325", field(fcr, "목표강도"));
    put("AF329", field(fcr, "목표강도"));
    if (!rows.empty()) {
      // The loop above leaves g on the last row it visited, so the fit results need this return to
      // the first.
      g.go(rows.front());
      put("M305", field(g, "기울기A"));
      put("M308", field(g, "기울기B"));
      put("L317", field(g, "최종BW"));
      put("HL319", field(g, "최종WB"));
      put("L369", field(g, "최종WB"));
      // Stored as a percentage and written as a fraction to three places: 43.27 becomes 0.433.
      put("Z369", num::round(field(g, "최종SA") / 100, 3));
      put("O372", field(g, "W"));
    }
  }
  return wb;
}

// Returns the path once the program has started, without waiting for it to close. A failed write
// or start throws; in the second case the written file remains in the folder.
QString 엑셀인쇄(Design& d, const Page4& shown) {
  shell::Runtime& rt = d.db().runtime();
  const sheet::Workbook wb = designWorkbook(d, shown);
  QString folder = paths::lookup(rt.workstationFolder(), {QStringLiteral("MDBF")});
  QDir().mkpath(folder);
  // The name is fixed, so printing any document from the same folder uses the same path.
  const QString path = QDir(folder).filePath(kSheetFile);
  QString error;
  if (!sheet::writeWorkbook(path, wb, &error))
    throw shell::Failure({1, error, QStringLiteral("SAVEAS ") + kSheetFile, QStringLiteral("엑셀인쇄"), 0});
  // The command is the installation's; the file goes as one argument, never through a shell.
  QStringList command = QProcess::splitCommand(
      rt.installation().settings().value(QStringLiteral("sheet/open"), QStringLiteral("xdg-open")).toString());
  // A blank setting splits to an empty list, on which takeFirst would be invalid. A setting of
  // "app --new" gives program app with the arguments --new and the path.
  if (command.isEmpty()) command = {QStringLiteral("xdg-open")};
  const QString program = command.takeFirst();
  if (!QProcess::startDetached(program, command << path, folder))
    throw shell::Failure({1, QStringLiteral("%1: 스프레드시트 프로그램을 시작할 수 없습니다").arg(program),
                          QStringLiteral("oExcel.Visible = .T."), QStringLiteral("엑셀인쇄"), 0});
  return path;
}

}  // namespace basis
