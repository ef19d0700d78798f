// How the mix design screen is built: its boxes and what leaving each runs,
// the tables of its pages, its grids, memos and the list.
#include "mix/basis/design_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <deque>
#include <set>

#include "frame/boxes.h"
#include "mix/basis/design_bar.h"
#include "mix/basis/design_widgets.h"

namespace basis {

namespace {

// A cell of a page's table: a caption, a box ("@key") or a memo ("#field").
struct Cell {
  // The text's first character decides what the cell is, so a plain caption must not begin with @
  // or #. The spans count grid cells and are both reserved by place() when the table is laid out.
  const char* text;
  int rows = 1, cols = 1;
};
using Cells = std::vector<std::vector<Cell>>;

const QStringList kBlock = {QStringLiteral("sl"), QStringLiteral("sa"), QStringLiteral("w"), QStringLiteral("a")};

using Row = std::tuple<const char*, const char*, const char*, const char*, On>;

// Keys must be unique, because build() files the boxes in a hash by key and a second insert would
// replace the first. Where one field is shown in several places, each further box gets a suffix,
// as 토목B, 토목B#2 and 토목B#3 all show the field 토목B. Key and field may differ altogether: 목표WB shows
// 최종물비, and 조건슬럼프 shows 슬럼프 of the mix table, since the header's box already has the key 슬럼프.
const std::vector<Row>& boxRows() {
  using O = On;
  static const std::vector<Row> rows = {
      // the header
      {"골재최대치", P, "골재최대치", "999", O::Nothing},
      {"설계기준강도", P, "설계기준강도", "", O::RequiredStrength},
      {"슬럼프", P, "슬럼프", "999", O::RequiredStrength},
      // page 1
      {"잔골재율", P, "잔골재율", "", O::PageOneSa},
      {"물시멘트비", P, "물시멘트비", "", O::Nothing},
      {"단위수량", P, "단위수량", "", O::Nothing},
      {"조립율", P, "조립율", "", O::Nothing},
      {"기준공기량", P, "기준공기량", "", O::Nothing},
      {"용적공기량", P, "용적공기량", "", O::Nothing},
      {"설계공기량", P, "설계공기량", "", O::Nothing},
      {"혼화제사용", P, "혼화제사용", "", O::Nothing},
      // page 2
      {"토목A", K, "토목A", "", O::Wc},
      {"토목B", K, "토목B", "", O::Wc},
      {"토목A#2", K, "토목A", "", O::Nothing},
      {"토목B#2", K, "토목B", "", O::Nothing},
      {"토목B#3", K, "토목B", "", O::Nothing},
      {"배합강도", K, "배합강도", "", O::Nothing},
      {"배합강도#2", K, "배합강도", "", O::Nothing},
      {"최종물비", K, "최종물비", "", O::Nothing},
      {"최종물비#2", K, "최종물비", "", O::Nothing},
      {"SE_WA_YA", K, "SE_WA_YA", "", O::Nothing},
      {"SE_WA_BO", K, "SE_WA_BO", "", O::Nothing},
      {"NO_WA_YA", K, "NO_WA_YA", "", O::Nothing},
      {"NO_WA_BO", K, "NO_WA_BO", "", O::Nothing},
      {"SE_AIR_YA", K, "SE_AIR_YA", "", O::Nothing},
      {"SE_AIR_BO", K, "SE_AIR_BO", "", O::Nothing},
      {"NO_AIR_YA", K, "NO_AIR_YA", "", O::Nothing},
      {"NO_AIR_BO", K, "NO_AIR_BO", "", O::Nothing},
      // page 3: reference, mix condition, rules, adjustments, ranges
      {"조립율#3", P, "조립율", "", O::Corrections},
      {"물시멘트비#3", P, "물시멘트비", "", O::Corrections},
      {"기준슬럼프", P, "기준슬럼프", "999", O::Corrections},
      {"기준공기량#3", P, "기준공기량", "", O::Corrections},
      {"잔골재율#3", P, "잔골재율", "", O::Corrections},
      {"잔골재조립", M, "잔골재조립", "", O::Corrections},
      {"물결합재비", M, "물결합재비", "", O::Corrections},
      {"조건슬럼프", M, "슬럼프", "999", O::Corrections},
      {"공기량", M, "공기량", "", O::Corrections},
      {"잔골재울", M, "잔골재울", "", O::Corrections},
      {"조립율변동", R, "조립율변동", "", O::Corrections},
      {"조립율SA", R, "조립율SA", "", O::Corrections},
      {"WB변동", R, "WB변동", "", O::Corrections},
      {"SA_변동", R, "SA_변동", "", O::Corrections},
      {"SLUMP_보정", R, "SLUMP_보정", "", O::Corrections},
      {"슬럼프WA", R, "슬럼프WA", "", O::Corrections},
      {"공기량변동", R, "공기량변동", "", O::Corrections},
      {"공기량변동#2", R, "공기량변동", "", O::Corrections},
      {"공기량SA", R, "공기량SA", "", O::Corrections},
      {"공기량WA", R, "공기량WA", "", O::Corrections},
      {"SPA_SA", R, "SPA_SA", "", O::Corrections},
      {"잔골재율WA", R, "잔골재율WA", "", O::Corrections},
      {"SPA_SA#2", R, "SPA_SA", "", O::Corrections},
      {"굵은골재WA", R, "굵은골재WA", "", O::Corrections},
      {"부순골재SA", R, "부순골재SA", "", O::Corrections},
      {"부순골재WA", R, "부순골재WA", "", O::Corrections},
      {"굵은골재S2", R, "굵은골재S2", "", O::Nothing},
      {"굵은골재S3", R, "굵은골재S3", "", O::Nothing},
      {"굵은골재W2", R, "굵은골재W2", "", O::Nothing},
      {"굵은골재W3", R, "굵은골재W3", "", O::Nothing},
      {"부순골재S2", R, "부순골재S2", "", O::Nothing},
      {"부순골재S3", R, "부순골재S3", "", O::Nothing},
      {"부순골재W2", R, "부순골재W2", "", O::Nothing},
      {"부순골재W3", R, "부순골재W3", "", O::Nothing},
      // page 6
      {"목표강도", K, "목표강도", "", O::Chart},
      {"변동폭", K, "변동폭", "", O::Nothing},
      {"목표WB", K, "최종물비", "", O::Chart},
      {"배치순서", G, "배치순서", "", O::Nothing},
      {"최종WB", G, "최종WB", "", O::Nothing},
      {"최종SA", G, "최종SA", "", O::FinalTrial},
      {"W", G, "W", "", O::FinalTrial},
      {"C1", G, "C1", "", O::Nothing},
      {"C2", G, "C2", "", O::Nothing},
      {"S1", G, "S1", "", O::Nothing},
      {"S2", G, "S2", "", O::Nothing},
      {"G1", G, "G1", "", O::Nothing},
      {"G2", G, "G2", "", O::Nothing},
      {"A1", G, "A1", "", O::Nothing},
      {"A2", G, "A2", "", O::Nothing},
  };
  return rows;
}

// The boxes the computations fill (page 2's −a, page 3's results, page 4's
// blocks, page 6's specimens), by what leaving them runs.
struct Unbound {
  // What leaving a box runs and its mask are shared by a whole group, so a box that needs another
  // of either goes into another group.
  On on;
  const char* mask;
  std::vector<const char*> keys;
};
// These boxes have no table and no field, so nothing typed into them is stored through a binding.
// Neighbours on the page can still differ: leaving dWB or dAR runs the corrections, while leaving
// dFM beside them runs nothing.
const std::vector<Unbound> kUnbound = {
    {On::Nothing, "", {"음수a", "dFM", "wSL", "wAR", "wSA", "sumS", "sumW", "saCorr", "wCorr"}},
    {On::Corrections, "", {"dWB", "dAR"}},
    {On::Trials, "999", {"sl1", "sl2", "sl3"}},
    {On::Trials, "", {"sa1", "sa2", "sa3", "w1", "w2", "w3", "a1", "a2", "a3", "k1", "k2", "k3"}},
    {On::Nothing, "", {"t17", "t19", "t29", "t28", "t1", "t2", "t4", "t8", "t31", "t30", "t9", "t16", "t20", "t21", "t23",
                       "b3airS", "b3airW", "b3sumW"}},
    {On::Specimen, "99.999", {"강도1", "강도2", "강도3", "강도4", "강도5", "강도6", "강도7", "강도8", "강도9"}},
};

// The memos of the pages.
const std::vector<std::pair<const char*, const char*>> kMemos = {
    {P, "비고"}, {K, "전반설명1"}, {K, "WB결정1"}, {K, "WB결정2"}};

// The order is relied on elsewhere: kSpecifiedCols replaces entries by their index, so a column
// inserted or moved here shifts those indexes too. It must also stay above kSpecifiedCols, which
// copies it while the file's constants are initialised from top to bottom.
const QList<GridCol> kTrialCols = {
    {"배치순서", "배치번호", 0},  {"WC비", "물시멘트비", 2},   {"잔골재율", "잔골재율", 1},   {"단위수량", "단위수량", 1},
    {"SLUMP", "슬럼프", 0},       {"AIR", "공기량", 2},        {"배치용량", "용량", 1},       {"시멘트", "C1", 2},
    {"플라이애시", "C2", 2},      {"잔골재1", "S1", 2},        {"잔골재2", "S2", 2},          {"부순골재1", "G1", 2},
    {"부순골재2", "G2", 2},       {"혼화제1", "A1", 4},        {"혼화제2", "A2", 4},          {"PAN", "판정"}};

// The specified mix has the trial grid's headings over fields of its own.
const QList<GridCol> kSpecifiedCols = [] {
  // The list is a copy, so the changes below leave the trial grid alone. Index 1 is WC비, 11 and 12
  // are the two 부순골재 columns and 15 is PAN; headings and decimals are kept and the field name
  // alone is exchanged.
  QList<GridCol> c = kTrialCols;
  c[1].field = "물시멘트비";
  c[11].field = "굵은골재1";
  c[12].field = "굵은골재2";
  c[15].field = "PANJUNG";
  return c;
}();

const QList<GridCol> kStrengthCols = {
    {"배치순서", "배치번호", 0}, {"WB", "물시멘트비", 2},  {"잔골재율", "잔골재율", 1}, {"단위수량", "단위수량", 1},
    {"SLUMP", "슬럼프", 0},      {"AIR", "공기량", 2},     {"강도1", "1 회", 1, 99.9}, {"강도2", "2회", 1, 99.9},
    {"강도3", "3회", 1, 99.9},   {"평균", "평균", 1, 99.9}};

// No decimals are given, so the default of -1 applies and each value is shown as it is stored.
const QList<GridCol> kMaterialCols = {{"재료명", "재료명"}, {"종류", "종  류"}, {"밀도", "밀  도"}, {"조립율", "조립율"},
                                      {"흡수율", "흡수율(%)"}, {"사용비율", "사용비율(%)"}, {"제조사산지", "제조사(산지)"}};

const QList<GridCol> kListCols = {
    {"DOCUNO", "서류번호"}, {"골재최대치", "골재치수", 0}, {"설계기준강도", "설계강도", 1}, {"슬럼프", "슬럼프", 0}};

// The tables of the pages, row by row.
const Cells kHeader = {
    {{"구  분"}, {"골재최대치수(mm)"}, {"설계기준강도(MPa)"}, {"슬럼프(mm)"}},
    {{"배합비"}, {"@골재최대치"}, {"@설계기준강도"}, {"@슬럼프"}},
};

// The remark takes eight rows of the third column, so the rows after its own list two cells and
// leave that column out.
const Cells kPage1 = {
    {{"항  목"}, {"기준치"}, {"비   고"}},
    {{"잔 골재 율(S/A) %"}, {"@잔골재율"}, {"#비고", 8}},
    {{"물  결 합 재 비 %"}, {"@물시멘트비"}},
    {{"단 위  수 량 kg/m3"}, {"@단위수량"}},
    {{"잔 골재 조 립 율 %"}, {"@조립율"}},
    {{"기  준  공 기 량 %"}, {"@기준공기량"}},
    {{"용  적  공 기 량 %"}, {"@용적공기량"}},
    {{"설  계  공 기 량 %"}, {"@설계공기량"}},
    {{"혼화제(AD)사용량 %"}, {"@혼화제사용"}},
};

// The two formulas are one relation read both ways. With a = -13.8, b = 21.6 and a required
// strength of 32.5, the box 음수a holds 13.8 and W/B is 21.6 / (32.5 + 13.8) x 100 = 46.65. The
// suffixed keys repeat a, b, the strength and the ratio, because one box can stand in one place.
const Cells kPage2Fcr = {
    {{"#전반설명1", 1, 8}},
    {{"A. 해당강도의 경우 적용수치는   a ="}, {"@토목A"}, {", b ="}, {"@토목B"}},
    {{"#WB결정1", 1, 8}},
    {{"Fcr ="}, {"@토목A#2"}, {"+"}, {"@토목B#2"}, {"x  B /W  ="}, {"@배합강도"}, {"MPa"}},
    {{" W/B = "}, {"@토목B#3"}, {"/ ("}, {"@배합강도#2"}, {"+"}, {"@음수a"}, {") x 100 ="}, {"@최종물비"}, {"%"}},
    {{"결정  W/B = "}, {"@최종물비#2"}, {"%"}},
};

// The first heading is two rows high, so the cells of the second row start at column 1 without an
// empty cell for column 0.
const Cells kFrost = {
    {{"구조물의 노출", 2}, {"기상조건", 1, 4}},
    {{"기상작용이 심한 경우 또는\n동결융해가 종종 반복되는 경우", 1, 2}, {"기상작용이 심하지 않은 경우\n빙점이하의 기온으로 되는 일이드문 경우", 1, 2}},
    {{"단면"}, {"얇은 경우 주(2)"}, {"보통의경우 주(3)"}, {"얇은 경우 주(2)"}, {"보통의경우 주(3)"}},
    {{"1)계속해서 또는 종종 물로\n포함되는 경우 주(1)"}, {"@SE_WA_YA"}, {"@SE_WA_BO"}, {"@NO_WA_YA"}, {"@NO_WA_BO"}},
    {{"2)계속해서 또는 종종 물로\n포함되는 경우"}, {"@SE_AIR_YA"}, {"@SE_AIR_BO"}, {"@NO_AIR_YA"}, {"@NO_AIR_BO"}},
};

// Rows list just the cells not already covered from above. The first row's headings fill columns 0
// to 6 for two rows, so the four captions of the second row fall on columns 7 to 10, under the S/A
// and water headings. Likewise the second air row starts at column 3. Adding or removing a span
// here moves the cells of the rows beneath it.
const Cells kPage3 = {
    {{"항 목", 2}, {"기준배합", 2}, {"배합조건", 2}, {"", 2, 4}, {"잔골재율보정(S/A)", 1, 2}, {"단위수량보정(물)", 1, 2}},
    {{"계산"}, {"조정치"}, {"계산"}, {"조정치"}},
    {{"잔골재조립율"}, {"@조립율#3"}, {"@잔골재조립"}, {"조립율변동값"}, {"@조립율변동"}, {"x"}, {"@조립율SA"}, {"@dFM"}, {""}, {"보정하지 않음", 1, 2}},
    {{"물-결합재비"}, {"@물시멘트비#3"}, {"@물결합재비"}, {"W/B변동값"}, {"@WB변동"}, {"x"}, {"@SA_변동"}, {"@dWB"}, {""}, {"보정하지 않음", 1, 2}},
    {{"슬  럼  프"}, {"@기준슬럼프"}, {"@조건슬럼프"}, {"슬럼프변동값"}, {"@SLUMP_보정"}, {"x W x"}, {"@슬럼프WA"}, {"보정하지 않음", 1, 2}, {"@wSL"}, {""}},
    {{"공  기  량", 2}, {"@기준공기량#3", 2}, {"@공기량", 2}, {"공기량변동값"}, {"@공기량변동"}, {"x"}, {"@공기량SA"}, {"@dAR"}, {""}},
    {{"공기량변동값"}, {"@공기량변동#2"}, {"x W x"}, {"@공기량WA"}, {""}, {""}, {"@wAR"}, {""}},
    {{"잔골재율(S/A)"}, {"@잔골재율#3"}, {"@잔골재울"}, {"S/A변동값"}, {"@SPA_SA"}, {"x"}, {"@잔골재율WA"}, {"보정하지 않음", 1, 2}, {"@wSA"}, {""}},
    {{"굵은골재\n자갈 사용시", 2}, {"", 2}, {"", 2}, {"@굵은골재S2"}, {"-"}, {"@굵은골재S3"}, {"민큼작게"}, {""}, {"@SPA_SA#2", 2}, {""}, {"@굵은골재WA", 2}},
    {{"@굵은골재W2"}, {"-"}, {"@굵은골재W3"}, {"민큼작게"}, {""}, {""}},
    {{"부순잔골재\n부순잔골재사용시", 2}, {"", 2}, {"", 2}, {"@부순골재S2"}, {"-"}, {"@부순골재S3"}, {"민큼크게"}, {""}, {"@부순골재SA", 2}, {""}, {"@부순골재WA", 2}},
    {{"@부순골재W2"}, {"-"}, {"@부순골재W3"}, {"민큼크게"}, {""}, {""}},
    {{"합    계"}, {""}, {""}, {"보정치 합", 1, 4}, {"@sumS"}, {""}, {"@sumW"}, {""}},
    {{"수정 설계치"}, {""}, {""}, {"잔골재율(S/A) %:", 1, 2}, {"단위수량(w) Kg:", 1, 2}, {"@saCorr"}, {""}, {"@wCorr"}, {""}},
};

// Block b of page 4 (1 to 3): values, then the corrections to the next batch.
Cells trialBlock(int b) {
  // One line for each block, in the order the rows below use them: the water correction for slump,
  // the water correction for S/A, the S/A correction for workability, the S/A and water
  // corrections for air, then the two sums. Seven entries are filled and read.
  static const char* cells[3][10] = {{"@t17", "@t19", "@k1", "@t29", "@t28", "@t1", "@t2"},
                                     {"@t4", "@t8", "@k2", "@t31", "@t30", "@t9", "@t16"},
                                     {"@t20", "@t21", "@k3", "@b3airS", "@b3airW", "@t23", "@b3sumW"}};
  // A Cell keeps a bare pointer to its text, so the keys put together here have to outlive the
  // call. A deque also leaves its earlier elements where they are when another is appended, so
  // pointers handed out before stay valid.
  static std::deque<QByteArray> keep;
  auto key = [](const char* base, int b) {
    keep.push_back(QByteArray("@") + base + QByteArray::number(b));
    return keep.back().constData();
  };
  // b counts from 1, as the box keys do, and must be 1 to 3: block 2 takes the second line of the
  // table and the keys sl2, sa2, w2 and a2.
  const char* const* c = cells[b - 1];
  return {
      {{"슬럼프(mm)"}, {key("sl", b)}, {"S/A(%)"}, {key("sa", b)}},
      {{"수량(kg/m3)"}, {key("w", b)}, {"공기량(%)"}, {key("a", b)}},
      {{""}, {"S/A보정"}, {" W 보정"}},
      {{"슬럼프 보정"}, {"-"}, {c[0]}},
      {{"S/A  보정"}, {"-"}, {c[1]}},
      {{"작업성 보정"}, {c[2]}, {"-"}},
      {{"공기량 보정"}, {c[3]}, {c[4]}},
      {{"합 계"}, {c[5]}, {c[6]}},
  };
}

const Cells kPage6Boxes = {
    {{"목표강도"}, {"@목표강도"}, {"변동폭"}, {"@변동폭"}, {"목표WB"}, {"@목표WB"}, {"배치번호"}, {"@배치순서"}},
};
const Cells kFinal = {
    {{"WB(%)"}, {"SA(%)"}, {"W"}, {"C1"}, {"C2"}, {"S1"}, {"S2"}, {"G1"}, {"G2"}, {"A1"}, {"A2"}},
    {{"@최종WB"}, {"@최종SA"}, {"@W"}, {"@C1"}, {"@C2"}, {"@S1"}, {"@S2"}, {"@G1"}, {"@G2"}, {"@A1"}, {"@A2"}},
};
// build() also takes the test headings from row 0 for the captions of the nine boxes, skipping the
// empty corner cell. 강도4 is i = 3, so batch 3 / 3 + 1 = 2 and heading 3 % 3 + 1 = 1, which gives
// "배치 2 1 회". Changing the headings changes the captions used in messages as well.
const Cells kSpecimens = {
    {{""}, {"1 회"}, {"2회"}, {"3회"}},
    {{"배치 1"}, {"@강도1"}, {"@강도2"}, {"@강도3"}},
    {{"배치 2"}, {"@강도4"}, {"@강도5"}, {"@강도6"}},
    {{"배치 3"}, {"@강도7"}, {"@강도8"}, {"@강도9"}},
};

QGroupBox* section(const QString& title, QWidget* parent) {
  auto* g = new QGroupBox(title, parent);
  g->setFlat(false);
  return g;
}

}  // namespace

// Works for bound and computed boxes alike; a null table leaves out the binding and the making of
// rows, and the rest is common to both.
void DesignForm::bindBox(frame::InputBox* b, const BoxRow& row) {
  b->setObjectName(u8(row.key));
  if (row.mask && *row.mask) b->setMask(u8(row.mask));
  if (row.table) {
    const QString table = u8(row.table);
    // Among the boxes of the strength table, this one follows the grid's focus. The others, such
    // as 최종SA and W, read the first row of the document whichever batch is selected.
    const bool focusRow = QByteArray(row.key) == "배치순서";
    // The row is looked up at each call and not remembered, because many boxes and the grids share
    // one work area for a table and any of them may have moved it. The document table is returned
    // where it stands, since its position is what selects the current document.
    b->setBinding({[this, table, focusRow]() -> xb::WorkArea* {
                     xb::WorkArea& wa = db_->table(table);
                     if (table == designParent()) return &wa;
                     // A record number of 0 means that no strength row has the focus yet, and the
                     // lookup falls through to the document's first row.
                     if (focusRow && strengthRec_) {
                       wa.go(strengthRec_);
                       return &wa;
                     }
                     db_->first(table);  // the document's row (the first of several)
                     return &wa;
                   },
                   u8(row.field)});
    // A document made before it had its rows: the row a box is typed into
    // is made then, and takes the typed value when the box is left.
    if (table != designParent())
      connect(b, &QLineEdit::textEdited, this, [this, table] {
        // Nothing is made when there is no document to own the row, nor when the row exists
        // already. The call to first() also leaves the area on that row.
        if (db_->parent().eof() || db_->first(table)) return;
        // This completes the document as a whole and not just this box's table: typing b on page 2
        // also gives the document its three trial rows.
        db_->completeRows();
      });
  }
  b->setAlignment(Qt::AlignRight);
  // The caller passes a temporary, so the handler keeps its own copy of the row. The pointers
  // inside refer to string literals and stay valid.
  const BoxRow copy = row;
  connect(b, &frame::InputBox::left, this, [this, copy] { leave(copy); });
}

// design_ must exist before this runs, because the bar is given a reference to it. Within the
// function the boxes and memos come first, then the tables that look them up by key, and the
// signals last, when the grids and the tick they belong to have been made.
void DesignForm::build() {
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(6, 6, 6, 6);

  // The boxes of every page first, so the tables below only place them.
  auto add = [this](const BoxRow& r) {
    // The form is a parent for the time being; place() moves the box to the section it is shown
    // in, and Qt deletes it with that parent.
    auto* b = new frame::InputBox(this);
    bindBox(b, r);
    boxes_.insert(u8(r.key), b);
  };
  for (const auto& [key, table, field, mask, on] : boxRows()) add({key, table, field, mask, on});
  for (const Unbound& u : kUnbound)
    for (const char* key : u.keys) add({key, nullptr, nullptr, u.mask, u.on});
  // The specimen strengths go by their batch and their test, as page 6 heads them.
  for (int i = 0; i < 9; ++i)
    if (frame::InputBox* b = boxes_.value(QStringLiteral("강도%1").arg(i + 1)))
      b->setProperty("caption", QStringLiteral("배치 %1 %2").arg(i / 3 + 1).arg(u8(kSpecimens[0][size_t(i % 3 + 1)].text)));
  // The callback handed to each memo has every bound control read again, so a change met while the
  // remark was being stored, such as another workstation's new maximum size, appears in its own
  // box.
  for (const auto& [table, field] : kMemos) {
    const QString t = u8(table);
    auto* m = new MemoBox({[this, t]() -> xb::WorkArea* {
                             if (t != designParent()) db_->first(t);
                             return &db_->table(t);
                           },
                           u8(field)},
                          [this] { refresh(); }, this);
    m->setObjectName(u8(field));
    // The remark is left free to grow, since it fills eight rows beside the boxes of page 1.
    if (QByteArray(field) != "비고") m->setMaximumHeight(80);
    memos_.insert(u8(field), m);
  }

  // Lays a table out as a browser does: cells go from left to right and skip whatever a span from
  // an earlier row or cell already covers. It returns the layout, which belongs to the parent
  // widget.
  auto place = [this](QWidget* parent, const Cells& cells) {
    auto* g = new QGridLayout(parent);
    g->setSpacing(2);
    // Holds the covered positions as row and column. On page 1 the remark in row 1 covers column 2
    // of rows 1 to 8.
    std::set<std::pair<int, int>> taken;
    for (int r = 0; r < int(cells.size()); ++r) {
      int c = 0;
      for (const Cell& cell : cells[size_t(r)]) {
        while (taken.count({r, c})) ++c;
        const QString t = u8(cell.text);
        QWidget* w = nullptr;
        // A key that has no box gives null, and the spot stays empty instead of failing. A
        // misspelt key in a table therefore shows up as a gap on the page.
        if (t.startsWith(u'@')) {
          w = boxes_.value(t.mid(1));
        } else if (t.startsWith(u'#')) {
          w = memos_.value(t.mid(1));
        } else {
          auto* l = new QLabel(t, parent);
          l->setFrameShape(QFrame::StyledPanel);
          l->setAlignment(Qt::AlignCenter);
          l->setWordWrap(true);
          w = l;
        }
        if (w) {
          // A widget has one parent, so naming the same key in two tables would move the box to
          // the later place and leave the first one empty.
          w->setParent(parent);
          if (qobject_cast<frame::InputBox*>(w)) w->setMaximumWidth(150);
          g->addWidget(w, r, c, cell.rows, cell.cols);
        }
        // The span is reserved even when no widget was found, so that the remaining cells of the
        // table keep their columns.
        for (int dr = 0; dr < cell.rows; ++dr)
          for (int dc = 0; dc < cell.cols; ++dc) taken.insert({r + dr, c + dc});
        c += cell.cols;
      }
    }
    return g;
  };

  // Header, list and bar.
  auto* head = new QHBoxLayout;
  auto* design = section(QStringLiteral("1.설계규격"), this);
  place(design, kHeader);
  head->addWidget(design, 2);
  auto* list = makeGrid(this);
  list->setObjectName(QStringLiteral("list"));
  auto* listModel = new DesignRowsModel(*db_, designParent(), kListCols, [this] { return db_->parent().liveRecnos(); },
                                        true, list);
  list->setModel(listModel);
  list->setMaximumHeight(130);
  grids_.insert(QStringLiteral("list"), list);
  models_.insert(QStringLiteral("list"), listModel);
  head->addWidget(list, 3);
  // The bar acts through these three callbacks: what to do after a new document, the page-4 values
  // as they stand at that moment, and closing the screen.
  bar_ = new DesignBar(*design_,
                       {[this] { afterNewDocument(); }, [this] { return page4(); }, [this] { close(); }}, this);
  head->addWidget(bar_, 1);
  top->addLayout(head);

  pages_ = new QTabWidget(this);
  top->addWidget(pages_, 1);
  // The order must match the page numbers used in the loop, because a title is taken by its index.
  const char* titles[] = {"설계적용기준", "배합강도결정", "잔골재율및단위수량결정", "시험배치산출및시험", "시방배합산출근거",
                          "그래프작성"};
  for (int i = 0; i < 6; ++i) {
    auto* page = new PageWidget([this, i] { clickPage(i); }, pages_);
    page->setObjectName(QStringLiteral("Page%1").arg(i + 1));
    auto* v = new QVBoxLayout(page);
    // Builds one grid over the current document's rows in a table. The appending flag is true for
    // the materials alone; the other grids have a fixed set of rows.
    auto grid = [&](const QString& key, const char* table, const QList<GridCol>& cols, bool appending) {
      QTableView* view = makeGrid(page, appending);
      view->setObjectName(key);
      const QString t = u8(table);
      // The rows are asked for through a function, so the grid follows the current document when
      // the list moves to another one.
      auto* m = new DesignRowsModel(*db_, t, cols, [this, t] { return db_->rows(t); }, false, view);
      view->setModel(m);
      // A cell and a box can show the same field, so after a cell is stored the boxes have to read
      // their rows again.
      m->afterEntry = [this] { refresh(); };
      auto* cells = new EntryCells(view);
      // Position 0 means the table has no such field, as in a container made before S2 existed;
      // the editor then gets null instead of a field description.
      cells->field = [m](const QModelIndex& i) -> const xb::Field* {
        const int p = m->pos(i.column());
        return p ? &m->area().field(p) : nullptr;
      };
      // A text field counts as numeric when its column has decimals. SLUMP is stored as text, "
      // 150" for example, but its column shows 0 decimals, so its cell is edited as a number.
      cells->numeric = [m, cols](const QModelIndex& i) {
        const int p = m->pos(i.column());
        return p && (isNumber(m->area().field(p).type) || cols.value(i.column()).decimals >= 0);
      };
      view->setItemDelegate(cells);
      grids_.insert(key, view);
      models_.insert(key, m);
      return view;
    };
    if (i == 0) {
      auto* s = section(QStringLiteral("2.설계적용기준"), page);
      place(s, kPage1);
      v->addWidget(s);
      auto* m = section(QStringLiteral("3.재료 시험 결과"), page);
      auto* ml = new QVBoxLayout(m);
      ml->addWidget(grid(QStringLiteral("materials"), L, kMaterialCols, true));
      v->addWidget(m, 1);
    } else if (i == 1) {
      auto* s = section(QStringLiteral("4.배합강도의 결정"), page);
      place(s, kPage2Fcr);
      v->addWidget(s);
      auto* f = section(QStringLiteral("(2)내동해성에 소요되는 물-결합재비의 결정(콘크리트표준 시방서해설 p.102의 표2.14)"), page);
      auto* fl = new QVBoxLayout(f);
      fl->addWidget(new QLabel(QStringLiteral(" p.98-104의 2.4.3항 기준"), f));
      auto* ft = new QWidget(f);
      place(ft, kFrost);
      fl->addWidget(ft);
      v->addWidget(f);
      auto* d = section(QStringLiteral("(3)  물-결합재비 결정"), page);
      place(d, {{{"#WB결정2"}}});
      v->addWidget(d, 1);
    } else if (i == 2) {
      auto* s = section(QStringLiteral("5.잔골재율및단위수량결정"), page);
      place(s, kPage3);
      v->addWidget(s);
      v->addStretch(1);
    } else if (i == 3) {
      v->addWidget(new QLabel(QStringLiteral("7.시험배합의 산출및 시험"), page));
      v->addWidget(new QLabel(QStringLiteral("7.1 제1 시험배치"), page));
      auto* blocks = new QHBoxLayout;
      const char* captions[] = {" 제1 시험배치", "제2 시험배치", "제3 시험배치"};
      // Counts from 1 because the number becomes the suffix of the box keys; the captions are
      // indexed from 0.
      for (int b = 1; b <= 3; ++b) {
        auto* g = section(u8(captions[b - 1]), page);
        place(g, trialBlock(b));
        blocks->addWidget(g);
      }
      v->addLayout(blocks);
      QTableView* t = grid(QStringLiteral("trials"), B, kTrialCols, false);
      v->addWidget(t, 1);
    } else if (i == 4) {
      v->addWidget(new QLabel(QStringLiteral("8.시방배합의 산출및 시험"), page));
      v->addWidget(grid(QStringLiteral("specified"), S, kSpecifiedCols, false), 1);
    } else {
      auto* row = new QHBoxLayout;
      auto* left = new QVBoxLayout;
      QTableView* s = grid(QStringLiteral("strength"), G, kStrengthCols, false);
      left->addWidget(s, 1);
      auto* boxesRow = new QWidget(page);
      place(boxesRow, kPage6Boxes);
      left->addWidget(boxesRow);
      auto* fin = section(QStringLiteral("최종 시방배합 재료량"), page);
      place(fin, kFinal);
      left->addWidget(fin);
      auto* specimens = section(QStringLiteral("강도"), page);
      place(specimens, kSpecimens);
      left->addWidget(specimens);
      generate_ = new QCheckBox(QStringLiteral("강도생성"), page);
      generate_->setObjectName(QStringLiteral("Check1"));
      left->addWidget(generate_);
      regression_ = new QLabel(page);
      regression_->setObjectName(QStringLiteral("msg"));
      regression_->setFrameShape(QFrame::StyledPanel);
      regression_->setMinimumHeight(90);
      regression_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      left->addWidget(regression_);
      row->addLayout(left, 1);
      chartBox_ = new QWidget(page);
      chartBox_->setObjectName(QStringLiteral("Oleboundcontrol1"));
      chartBox_->setMinimumSize(420, 360);
      auto* cl = new QVBoxLayout(chartBox_);
      cl->setContentsMargins(0, 0, 0, 0);
      row->addWidget(chartBox_, 1);
      v->addLayout(row, 1);
    }
    pages_->addTab(page, u8(titles[i]));
  }
  // tabBarClicked comes for a click on the tab that is already open too, which must run the page's
  // steps again, whereas a page change made by code runs none. A click beside the tabs reports -1.
  connect(pages_, &QTabWidget::tabBarClicked, this, [this](int i) {
    if (i >= 0) clickPage(i);
  });
  // The tick is not stored: each click, ticking or unticking, generates anew.
  connect(generate_, &QCheckBox::clicked, this, [this] {
    run("Check1.Click", [this] {
      // The new strengths have to be stored before the fit and the chart are made from them, and
      // the refresh shows them in the grid and the boxes first.
      steps_->강도생성();
      refresh();
      showRegression(steps_->그래프표시(chosenWb()));
      const chart::Chart c = steps_->엑셀();
      applyFont();
      showChart();
      // The two numbers are read from their boxes at this point, after the refresh above, so they
      // are the stored values. When the step gives no result, the page-4 boxes keep what they
      // show.
      if (const auto p = steps_->배치시험3_w_sa구하기(page4(), number(QStringLiteral("최종SA")), number(QStringLiteral("W"))))
        showPage4(*p);
      refresh();
    });
  });

  // The list: every move of its focus, to a row or a column, recomputes.
  connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this, listModel](const QModelIndex& now) {
            // An invalid index means that no cell is current, and loading_ keeps focus moves made
            // during that time from starting a computation.
            if (loading_ || !now.isValid()) return;
            // A record number of 0 stands for a row without a record, and the document stays where
            // it is.
            const int rec = listModel->recAt(now.row());
            if (!rec) return;
            run("grdList.AfterRowColChange", [this, rec] {
              // The document has to be current before listMoved() runs, since the rows of the
              // other tables are found through it.
              db_->parent().go(rec);
              db_->docuno();
              listMoved();
            });
          });
  QTableView* strength = grids_.value(QStringLiteral("strength"));
  DesignRowsModel* sm = models_.value(QStringLiteral("strength"));
  connect(strength->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, sm](const QModelIndex& now) {
    if (loading_ || !now.isValid()) return;
    // Set before the run, because the batch number box reads the row under the focus through this
    // member. The row is kept even when it is 0, which sends the box back to the first row.
    strengthRec_ = sm->recAt(now.row());
    run("grdStrength.AfterRowColChange", [this] { runFinalTrial(); });
  });
}

}  // namespace basis
