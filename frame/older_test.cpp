// The preset tables of the earlier class libraries, a row per difference.
#include <gtest/gtest.h>

#include "frame/boxes.h"
#include "frame/lookups.h"
#include "frame/older.h"

namespace frame {
namespace {

// Keeps the row order, so comparing the result with an expected list catches a moved, missing or
// extra button in one check.
QStringList names(const QList<LibraryBarRow>& rows) {
  QStringList out;
  for (const LibraryBarRow& r : rows) out << r.name;
  return out;
}

// A and B are expected to give the same bars, while the current preset puts Command5 and Command6
// at the end. The earlier 분석단추 starts with the Command buttons and closes with 작업, where the
// current one starts with 작업 and 결제.
TEST(LibraryPreset, BarButtonsAndTabOrderPerPreset) {
  struct Case {
    Library lib;
    const char* bar;
    // The complete bar from first to last button, not a selection: a preset that gains a button
    // needs it here at its exact place.
    QStringList order;
  } cases[] = {
      {Library::A, "작업버튼", {"작업", "결제", "Command1", "Command2", "Command3", "Command4", "종료", "인쇄", "정리"}},
      {Library::B, "작업버튼", {"작업", "결제", "Command1", "Command2", "Command3", "Command4", "종료", "인쇄", "정리"}},
      {Library::A, "분석단추", {"Command1", "Command2", "Command3", "Command5", "종료", "정리", "작업"}},
      {Library::B, "분석단추", {"Command1", "Command2", "Command3", "Command5", "종료", "정리", "작업"}},
      {Library::Current, "작업버튼",
       {"작업", "결제", "Command1", "Command2", "Command3", "Command4", "종료", "인쇄", "정리", "Command5", "Command6"}},
      {Library::Current, "분석단추",
       {"작업", "결제", "Command1", "Command2", "Command3", "Command4", "종료", "정리", "Command5", "Command6"}},
  };
  // A failure prints only the bar's name; which preset failed has to be read from the two lists
  // compared.
  for (const Case& c : cases) EXPECT_EQ(names(libraryBarRows(c.lib, QString::fromUtf8(c.bar))), c.order) << c.bar;

  // The earlier bars carry the arrows as captions, and no save nor reference.
  for (Library lib : {Library::A, Library::B}) {
    // Captions come in the same row order as the names above, so the two lists pair by position:
    // 작업 reads "입력", Command1 reads "|<-" and 정리 reads "삭제".
    QStringList captions;
    for (const LibraryBarRow& r : libraryBarRows(lib, "작업버튼")) captions << r.caption;
    EXPECT_EQ(captions, (QStringList{"입력", "결제", "|<-", "<-", "->", "->|", "종료", "인쇄", "삭제"}));
    // Finds the row by name, not by position. The order table above already demands a Command5 in
    // this bar for A and B, so the check on its tip is reached.
    for (const LibraryBarRow& r : libraryBarRows(lib, "분석단추"))
      if (r.name == "Command5") { EXPECT_EQ(r.tip, "맨 마지막 데이타로 갑니다"); }
  }
  EXPECT_FALSE(analysisBarCopiesShown(Library::Current));
  EXPECT_TRUE(analysisBarCopiesShown(Library::A));
  EXPECT_TRUE(analysisBarCopiesShown(Library::B));
}

// A pads the next code to four digits, so "12" gives "0013". B keeps the width of the last code:
// "12" gives "13", "012" gives "013" and "0012" gives "0013". With no last code both start at
// "0001".
TEST(LibraryPreset, NewMasterCodeRules) {
  struct Case {
    Library lib;
    const char *last, *next;
  } cases[] = {
      {Library::A, "0999", "1000"}, {Library::A, "0019", "0020"}, {Library::A, "", "0001"},
      {Library::A, "12", "0013"},   {Library::B, "12", "13"},     {Library::B, "012", "013"},
      {Library::B, "0012", "0013"}, {Library::B, "", "0001"},     {Library::Current, "0019", "0020"},
  };
  for (const Case& c : cases) EXPECT_EQ(libraryNextCode(c.lib, c.last), c.next) << c.last;
  // The four-digit rule has no room after 9999 and refuses rather than wrap.
  EXPECT_EQ(libraryNextCode(Library::A, "9999"), QString());
}

// The headings alone, in column order; fields and widths are checked separately because they
// depend on the form and the preset.
QStringList headings(const QList<ListColumn>& cols) {
  QStringList out;
  for (const ListColumn& c : cols) out << c.heading;
  return out;
}

// The last argument is the list of fields the form offers, and a column's field can depend on it,
// on the form's name or on both. The cases vary one of the two at a time to show which one
// decides.
TEST(LibraryPreset, RecordListColumnsPerPreset) {
  const QStringList plain{"docuno", "nap", "tdate", "tno", "type", "jong", "man"};
  for (Library lib : {Library::A, Library::B}) {
    const QList<ListColumn> cmpt = libraryListColumns(lib, "CMPT", plain);
    EXPECT_EQ(headings(cmpt), (QStringList{"서류번호", "종    류", "로트번호", "시험일자", "시험자"}));
    const QList<ListColumn> wcon = libraryListColumns(lib, "WCON", plain);
    EXPECT_EQ(wcon[1], (ListColumn{"tdate", "시험일자"}));
    // A heading may stand over no field: the fourth column keeps its place with a null field name,
    // so code that reads a column's field must allow for an empty one.
    EXPECT_EQ(wcon[3], (ListColumn{QString(), "납 품 처"}));
    // AGG before TYPE: the aggregate kind, unless the form shows the mix.
    EXPECT_EQ(libraryListColumns(lib, "SAND", {"docuno", "agg", "type"})[2].field, "agg");
    // The same field list as for SAND, yet the third column takes "type": here the form's name
    // decides, not the fields on offer.
    EXPECT_EQ(libraryListColumns(lib, "RCHK1", {"docuno", "agg", "type"})[2].field, "type");
    // With neither "agg" nor "type" on offer the third column is not dropped; it stays with an
    // empty field, so the columns after it keep their numbers.
    EXPECT_EQ(libraryListColumns(lib, "SAND", {"docuno", "nap"})[2].field, QString());
    // "hu" is not among the fields passed in, so this column comes from the form's name alone.
    EXPECT_EQ(libraryListColumns(lib, "WPT", plain)[1], (ListColumn{"hu", "FLOW 값"}));
    EXPECT_EQ(libraryListColumns(lib, "GULGAE", plain)[4], (ListColumn{"tno", "로트번호"}));
  }
  // The width belongs to the preset and is the same for each column of the list: 65 in B, 90 in A.
  for (const ListColumn& c : libraryListColumns(Library::B, "CMPT", plain)) EXPECT_EQ(c.width, 65);
  for (const ListColumn& c : libraryListColumns(Library::A, "CMPT", plain)) EXPECT_EQ(c.width, 90);
  // The current list keeps its own four columns.
  EXPECT_EQ(libraryListColumns(Library::Current, "CMPT", plain), recordListColumns("CMPT", plain));
}

// The field a click on a heading sorts by. The same heading can differ between presets: section 1
// of JUNG sorts by "nap" in A and by "tdate" in B.
TEST(LibraryPreset, HeadingSortKeysPerPreset) {
  const QStringList f{"docuno", "nap", "tdate", "tno", "type", "jong", "man"};
  struct Case {
    Library lib;
    const char* form;
    // Counted from zero, as "docuno" for section 0 of SAND shows. An empty key means that the
    // heading has no field to sort by.
    int section;
    const char* key;
  } cases[] = {
      {Library::A, "WCON", 1, "tdate"},   {Library::A, "CMPT", 2, "tno"},      {Library::A, "JUNG", 1, "nap"},
      {Library::A, "SAND", 3, ""},        {Library::A, "SAND", 0, "docuno"},   {Library::B, "JUNG", 1, "tdate"},
      {Library::B, "GULGAE", 1, "nap"},   {Library::B, "DONG", 1, "nap"},      {Library::B, "NASATEST", 1, "nap"},
      {Library::B, "DONG", 2, ""},        {Library::B, "HEPT", 2, "jong"},     {Library::B, "SUSU", 2, "tdate"},
      {Library::B, "SAND", 2, "type"},    {Library::B, "SAND", 4, ""},         {Library::Current, "SAND", 1, "nap"},
      {Library::Current, "NASATEST", 0, ""},
  };
  // QString compares a null and an empty string as equal, so the cases with an empty key accept
  // either from librarySortKey().
  for (const Case& c : cases)
    EXPECT_EQ(librarySortKey(c.lib, c.form, c.section, f), QString::fromUtf8(c.key)) << c.form << " " << c.section;
}

// The first column has its own green ground throughout, and at most one other column carries the
// yellow mark. Columns count from zero, so click(1) is a click on the second heading.
TEST(LibraryPreset, ColumnMarksAfterClicksOnTwoThenThree) {
  ColumnMarks m;
  EXPECT_EQ(m.look(0).background, QColor(192, 220, 192));
  EXPECT_TRUE(m.click(1));
  EXPECT_EQ(m.look(0).background, QColor(192, 220, 192));
  EXPECT_EQ(m.look(1).background, QColor(255, 255, 0));
  EXPECT_EQ(m.look(1).headerText, QColor(255, 0, 0));
  EXPECT_TRUE(m.look(1).bold);
  EXPECT_TRUE(m.click(2));
  // Moving the mark must undo all three parts of the old one, the ground, the heading's colour and
  // its weight; otherwise two columns would look sorted at once.
  EXPECT_EQ(m.look(1).background, QColor(Qt::white));
  EXPECT_EQ(m.look(1).headerText, QColor(Qt::black));
  EXPECT_FALSE(m.look(1).bold);
  EXPECT_EQ(m.look(2).background, QColor(255, 255, 0));
  EXPECT_EQ(m.look(0).background, QColor(192, 220, 192));
  // Headings 4 and 5 move no mark.
  EXPECT_FALSE(m.click(3));
  // The refused click leaves the earlier mark on the third column instead of clearing it.
  EXPECT_EQ(m.marked(), 2);
}

// Both dates count from the making date itself: 25 January plus 7 days is 1 February, plus 28 days
// is 22 February. The second case carries the later date over the year's end, from 20 December
// 2026 to 17 January 2027.
TEST(LibraryPreset, MakingDateGivesTheSevenAndTwentyEightDayTests) {
  EXPECT_EQ(makingTestDates(QDate(2026, 1, 25)), qMakePair(QDate(2026, 2, 1), QDate(2026, 2, 22)));
  EXPECT_EQ(makingTestDates(QDate(2026, 12, 20)), qMakePair(QDate(2026, 12, 27), QDate(2027, 1, 17)));
  // An invalid making date gives two null dates, not dates counted from some default.
  EXPECT_EQ(makingTestDates(QDate()), (QPair<QDate, QDate>{}));
}

// Snapshot A has B's strength, mass and density containers and no other
// single-value container here; a strength takes three digits and one decimal.
}  // namespace
}  // namespace frame

namespace frame {
namespace {
// A wants the whole number, so "20261224" does not find "2026122401"; B and the current preset
// accept its beginning. Nothing typed, or only blanks, finds nothing: as a beginning, an empty
// text would fit every number.
TEST(LibraryPreset, SearchStripFindsInFullOnAByItsBeginningOnB) {
  struct Case {
    Library lib;
    const char *typed, *docuno;
    bool found;
  } cases[] = {
      {Library::A, "2026122401", "2026122401", true}, {Library::A, "20261224", "2026122401", false},
      {Library::A, "", "2026122401", false},          {Library::B, "20261224", "2026122401", true},
      {Library::B, "20261225", "2026122401", false},  {Library::B, "  ", "2026122401", false},
      {Library::Current, "202612", "2026122401", true},
  };
  for (const Case& c : cases) EXPECT_EQ(searchStripMatches(c.lib, c.typed, c.docuno), c.found) << c.typed;
}
// Snapshot A has B's strength, mass and density containers and no other
// single-value container here; a strength takes three digits and one decimal.
}  // namespace
}  // namespace frame

namespace frame {
namespace {
// Each row checks the first caption of a container and one of its inputs, picked by member name.
// An empty field stands for an input without a table field, an empty mask for one without a mask.
TEST(LibraryPreset, SnapshotBContainersTakeTheirOwnCaptionsFieldsAndMasks) {
  EXPECT_EQ(libraryContainerClasses(Library::B).size(), 28);  // and the panels' 유기불순물
  struct Case {
    const char* cls;
    const char* caption;
    const char* member;
    const char* field;
    const char* mask;
  } cases[] = {
      {"슬럼프", "슬 럼 프", "슬럼프", "sl", "999"},     {"측정슬럼프", "측정슬럼프", "측정슬럼프", "sl", "999"},
      {"강도28", "28일강도", "s283", "S23", "999.9"},     {"차량번호", "차 량 번 호", "차량번호", "cno", "9999"},
      {"희석율", "혼화제1", "환화제3", "Hmult3", "9"},    {"시료번호", "시 료 번 호", "번호", "cno", ""},
      {"후로우값", "후로우 값", "후로우값", "hu", "999"}, {"채취시간", "채 취 시 간", "채취시간", "", ""},
  };
  for (const Case& c : cases) {
    // Stops the test on a missing class, since the checks below read through the pointer.
    const ContainerDef* d = libraryContainerDef(Library::B, QString::fromUtf8(c.cls));
    ASSERT_NE(d, nullptr) << c.cls;
    EXPECT_EQ(d->captions.value(0), QString::fromUtf8(c.caption)) << c.cls;
    // Without this flag a container lacking the named input would pass, because the checks inside
    // the loop would simply not run.
    bool found = false;
    for (const ContainerInput& i : d->inputs)
      if (i.member == QString::fromUtf8(c.member)) {
        found = true;
        EXPECT_EQ(i.field, QString::fromUtf8(c.field)) << c.cls;
        EXPECT_EQ(i.mask, QString::fromUtf8(c.mask)) << c.cls;
      }
    EXPECT_TRUE(found) << c.cls << " " << c.member;
  }
  // The second caption of a strength container is its unit, which differs by preset: N/㎟ in B, MPa
  // in the current one.
  EXPECT_EQ(libraryContainerDef(Library::B, "강도7")->captions.value(1), QString::fromUtf8("N/㎟"));
  EXPECT_EQ(libraryContainerDef(Library::B, "용량")->event, ContainerDef::Recalculate);
  EXPECT_EQ(libraryContainerDef(Library::B, "시험번호")->kind, ContainerDef::TestNumber);
  EXPECT_EQ(libraryContainerDef(Library::B, "유기불순물"), nullptr);
  EXPECT_EQ(libraryContainerDef(Library::Current, "강도7")->captions.value(1), "MPa");  // the current class unchanged
}
// Snapshot A: its 25 containers and bp, and B's strength, mass and density
// containers; a strength takes three digits and one decimal.
TEST(LibraryPreset, SnapshotAStrengthMassAndDensityContainers) {
  const QStringList a{"강도28", "강도7", "결과중량", "기준중량", "비중"};
  const QStringList all = libraryContainerClasses(Library::A);
  // 31 is the 25 containers and bp, which fill positions 0 to 25, and the five strength, mass and
  // density classes after them.
  EXPECT_EQ(all.size(), 31);
  // Takes everything from position 26 on, so the five must stand last and in this order, with
  // nothing behind them.
  EXPECT_EQ(all.mid(26), a);
  // The list of names and the lookup must agree: a name listed without a definition would give a
  // caller a null pointer.
  for (const QString& cls : all) EXPECT_NE(libraryContainerDef(Library::A, cls), nullptr) << cls.toStdString();
  for (const QString& cls : a) {
    const ContainerDef* d = libraryContainerDef(Library::A, cls);
    ASSERT_NE(d, nullptr) << cls.toStdString();
    // Captions are compared with B's own definition instead of literals, so a change to B's
    // captions must reach A as well.
    EXPECT_EQ(d->captions, libraryContainerDef(Library::B, cls)->captions);
    EXPECT_EQ(d->event, ContainerDef::None) << "an edit recalculates nothing";
  }
  EXPECT_EQ(libraryContainerDef(Library::A, "강도7")->inputs.value(2).field, "S73");
  EXPECT_EQ(libraryContainerDef(Library::A, "비중")->inputs.value(0).field, "s");
  EXPECT_EQ(libraryContainerDef(Library::A, "결과중량")->inputs.value(0).field, "");
  EXPECT_EQ(libraryContainerDef(Library::A, "슬럼프"), nullptr);
  // A's date fields: the current class's date box on A's field, recalculating
  // nothing (the current test date writes tdate again when left).
  struct Date {
    const char* cls;
    const char* member;
    const char* field;
  } dates[] = {{"시험일자", "시험일자", "tDATE"}, {"입고일자", "입고일자2", "NDATE1"}, {"공시체제조일", "공시체제조일", "kdate"}};
  for (const Date& d : dates) {
    const ContainerDef* def = libraryContainerDef(Library::A, QString::fromUtf8(d.cls));
    EXPECT_EQ(def->kind, ContainerDef::Date) << d.cls;
    EXPECT_EQ(def->event, ContainerDef::None) << d.cls;
    // One flag covers both failures: it stays false when the member is missing, and it is false
    // when the member is there with another field.
    bool found = false;
    for (const ContainerInput& i : def->inputs)
      if (i.member == QString::fromUtf8(d.member)) found = i.field == QString::fromUtf8(d.field);
    EXPECT_TRUE(found) << d.cls;
  }
  EXPECT_EQ(libraryContainerDef(Library::A, "bp")->event, ContainerDef::Recalculate);
  EXPECT_EQ(libraryContainerDef(Library::A, "표면수")->kind, ContainerDef::Surface);
  EXPECT_EQ(libraryContainerDef(Library::A, "시험번호")->kind, ContainerDef::TestNumber);
  // The mask 999.9 holds three digits before the point and one after, so "1000" has a digit too
  // many before it and "12.34" one too many after. Ten X take ten characters and refuse the
  // eleventh.
  struct Typed {
    const char* mask;
    const char* text;
    bool taken;
  } typed[] = {{"999.9", "999.9", true}, {"999.9", "1000", false}, {"999.9", "12.34", false},
               {"XXXXXXXXXX", "ABCDEFGHIJ", true}, {"XXXXXXXXXX", "ABCDEFGHIJK", false}};
  for (const Typed& t : typed) {
    // validate() takes the text and the cursor by reference and may change them, hence the local
    // copies; the cursor stands at the end, as after typing.
    MaskValidator v(QString::fromUtf8(t.mask));
    QString text = QString::fromUtf8(t.text);
    int pos = int(text.size());
    // Anything but Invalid counts as taken, so a text the validator calls Intermediate, one it
    // regards as unfinished, passes too.
    EXPECT_EQ(v.validate(text, pos) != QValidator::Invalid, t.taken) << t.mask << " " << t.text;
  }
}
}  // namespace
}  // namespace frame
