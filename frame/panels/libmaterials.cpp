/*
 * Builds the material sheets of a mix document from one table. materialSheets() holds a
 * description per material, and the panel constructor crosses its columns with its product slots,
 * making a box for each pair, bound to a field such as s_pm2. materialBoxName() supplies the
 * member name under which the box is made and its leave is routed to the recalculation, so a
 * column added to the table also needs numbers there.
 */
#include "frame/panels/libmaterials.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "frame/panels/sieves.h"

namespace frame::panels {

namespace {

// The numbered boxes every sheet has on the same tail.
const QHash<QString, int>& commonNumbers() {
  // Keyed by tail, that is stem plus slot. Slots 1 to 3 are covered here; jep1 is absent because
  // the first product box bears a name of its own in each sheet.
  static const QHash<QString, int> n{{"jon1", 2},  {"na1", 3},  {"ci1", 4},  {"fac1", 5},  {"jep2", 6},
                                     {"jon2", 8},  {"na2", 9},  {"ci2", 10}, {"fac2", 11}, {"jep3", 12},
                                     {"jon3", 14}, {"na3", 15}, {"ci3", 16}, {"fac3", 17}, {"yum1", 26},
                                     {"yum2", 27}, {"yum3", 28}, {"bi1", 29}, {"bi2", 30},  {"bi3", 31}};
  return n;
}

SheetColumn col(const char* heading, const char* stem, const char* label) {
  return {QString::fromUtf8(heading), QString::fromLatin1(stem), QString::fromLatin1(label)};
}

QList<SheetColumn> leading() {
  return {col("제 품 명", "jep", "Label50"), col("종    류", "jon", "Label51"), col("제조국명", "na", "Label53"),
          col("도시명", "ci", "Label54"), col("생산공장명", "fac", "Label55")};
}
// Headings used by more than one sheet. materialSheets() copies them on its first call, so that
// call must not come from another file's static initializer, which could run before these are
// constructed.
const SheetColumn kChloride = col("염화물량", "yum", "Label1");
const SheetColumn kOther = col("기   타", "bi", "Label49");
const SheetColumn kSurfaceDry = col("표건", "pm", "Label4");
const SheetColumn kOvenDry = col("절건", "jm", "Label6");

// The fourth product's boxes of the sheets that have four.
QHash<QString, int> fourth(bool density, const char* densityStem) {
  // With density set, the stem's fourth box gets 35, so "pm" adds pm4. 배합혼화 passes false because
  // its own list already numbers mil4 as 38.
  QHash<QString, int> n{{"fac4", 23}, {"ci4", 24}, {"na4", 25}, {"jon4", 32}, {"jep4", 33}, {"bi4", 34}, {"yum4", 36}};
  if (density) n.insert(QString::fromLatin1(densityStem) + "4", 35);
  return n;
}
// On a key found in both, b's number would win; the lists joined below share no key.
QHash<QString, int> operator+(QHash<QString, int> a, const QHash<QString, int>& b) {
  a.insert(b);
  return a;
}

}  // namespace

// A box number need not rise with the slot: in 배합혼화 rem1 is 13, rem2 is 7 and rem3 is 1. Within
// one sheet a number may appear once, or two boxes would get the same name.
const QList<MaterialSheet>& materialSheets() {
  static const QList<MaterialSheet> sheets{
      {"배합시멘", "c", 3,
       leading() + QList<SheetColumn>{col("밀  도", "mil", "Label4"), kChloride, col("기       타", "bi", "Label49")},
       {"시", "멘", "트"}, {"Label44", "Label2", "Label3"}, "시멘트제조사명", "비중", "mil",
       // The third density box stands for slot 3 as every other column's does.
       {{"mil2", 7}, {"mil3", 13}}},
      {"배합잔골", "s", 4,
       leading() + QList<SheetColumn>{kSurfaceDry, kOvenDry, col("조립", "fm", "Label5"), kChloride, kOther},
       {"잔", "골", "재"}, {"Label44", "Label2", "Label3"}, "잔골재제조사명", "잔골재비중", "pm",
       QHash<QString, int>{{"fm1", 1},  {"pm2", 7},  {"pm3", 13}, {"fm2", 18}, {"fm3", 19},
                           {"jm1", 20}, {"jm2", 21}, {"jm3", 22}, {"fm4", 37}, {"jm4", 38}} +
           fourth(true, "pm")},
      {"배합골재", "g", 3,
       leading() + QList<SheetColumn>{kSurfaceDry, kOvenDry, col("실적", "sil", "Label5"), kChloride, kOther},
       {"굵", "은", "골", "재"}, {"Label7", "Label44", "Label2", "Label3"}, "골재제조사명", "골재비중", "pm",
       {{"sil1", 1}, {"pm2", 7}, {"pm3", 13}, {"sil2", 18}, {"sil3", 19}, {"jm1", 20}, {"jm2", 21}, {"jm3", 22}}},
      {"배합ad", "a", 4, leading() + QList<SheetColumn>{kSurfaceDry, kOvenDry, kChloride, kOther},
       {"혼", "화", "제"}, {"Label44", "Label2", "Label3"}, "혼화제제조사명", "혼화제비중", "pm",
       QHash<QString, int>{{"pm2", 7}, {"pm3", 13}, {"jm1", 20}, {"jm2", 21}, {"jm3", 22}, {"jm4", 38}} +
           fourth(true, "pm")},
      {"배합혼화", "f", 4,
       leading() + QList<SheetColumn>{col("밀 도", "mil", "Label6"), col("혼화재특성", "rem", "Label4"), kChloride,
                                         kOther},
       {"혼", "화", "재"}, {"Label44", "Label2", "Label3"}, "혼화재제조사명", {}, {},
       QHash<QString, int>{{"rem3", 1},  {"rem2", 7},  {"rem1", 13}, {"rem4", 18},
                           {"mil1", 20}, {"mil2", 21}, {"mil3", 22}, {"mil4", 38}} +
           fourth(false, "")},
  };
  return sheets;
}

// The match is exact. The pointer leads into the static list and stays valid for the rest of the
// run; an unknown name gives nullptr.
const MaterialSheet* materialSheet(const QString& className) {
  for (const MaterialSheet& s : materialSheets())
    if (s.className == className) return &s;
  return nullptr;
}

// The two named boxes of slot 1 are tried first. In 배합잔골, pm1 gives 잔골재비중, while pm2 is found as 7
// in the sheet's numbers and gives Embossedfield7; jon2 is not there and falls back to the common
// 8.
QString materialBoxName(const MaterialSheet& s, const QString& stem, int slot) {
  if (slot == 1 && stem == QStringLiteral("jep")) return s.firstName;
  if (slot == 1 && stem == s.densityStem && !s.densityName.isEmpty()) return s.densityName;
  const QString tail = stem + QString::number(slot);
  // A tail in neither table yields 0, which means no name, so 0 cannot serve as a box number.
  const int n = s.numbers.value(tail, commonNumbers().value(tail));
  return n ? QStringLiteral("Embossedfield%1").arg(n) : QString();
}

// sheet_ is a reference, so the sheet passed in must outlive the panel; entries of
// materialSheets() do.
MaterialSheetPanel::MaterialSheetPanel(BaseForm& form, PanelHost& host, const MaterialSheet& s, Library lib, QWidget* parent,
                             const QString& memberName)
    : GradingPanel(form, host, s.className, parent, memberName, lib), sheet_(s) {
  setFrameShape(QFrame::Box);
  auto* g = new QGridLayout(this);
  g->setVerticalSpacing(2);
  const bool named = lib == Library::B;
  auto* side = new QVBoxLayout;
  for (int i = 0; i < s.title.size(); ++i)
    side->addWidget(addCaption(this, s.title[i], {}, named ? s.titleLabels.value(i) : QString()));
  // Row 0 holds the headings and column 0 the side title, so product slot n sits in grid row n and
  // column c in grid column c + 1.
  g->addLayout(side, 1, 0, s.products, 1);
  for (int c = 0; c < s.columns.size(); ++c) {
    QLabel* h = addCaption(this, s.columns[c].heading, {}, named ? s.columns[c].label : QString());
    h->setAlignment(Qt::AlignCenter);
    g->addWidget(h, 0, c + 1);
  }
  // Product by product, so that Tab runs along a product's row.
  for (int slot = 1; slot <= s.products; ++slot)
    for (int c = 0; c < s.columns.size(); ++c) {
      const QString field = s.group + "_" + s.columns[c].stem + QString::number(slot);
      const QString name = materialBoxName(s, s.columns[c].stem, slot);
      g->addWidget(addBox(name, this, tableBinding({}, field), {}, Plain), slot, c + 1);
      addRoute(name, Event::Leave, {k화면계산표시});
    }
  // The empty row and column past the last box take the spare space, keeping the boxes together at
  // the top left.
  g->setRowStretch(s.products + 1, 1);
  g->setColumnStretch(int(s.columns.size()) + 1, 1);
}

}  // namespace frame::panels
