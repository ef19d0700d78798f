// The preset tables of the earlier class libraries: their bars, record list
// columns and orders, base form, lookups and single-value containers.
#include "frame/older.h"

#include <QFrame>

#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/containers.h"
#include "frame/globals.h"
#include "platform/ui/messages.h"

namespace frame {

// ---- the preset tables of the earlier libraries ----

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

const char* const kTipEnter = "이곳을 클릭 하면 신규 데이타가 입력 됩니다.!!!";
const char* const kTipApproval = "이곳을 클릭 하면 결제란및 양식번호을 변경 할 수 있습니다";
const char* const kTipFirst = "맨 처음 데이타로 갑니다";
const char* const kTipPrev = "지금 바로 전 데이타로 갑니다";
const char* const kTipNext = "지금 데이타의 다음 으로  갑니다";
const char* const kTipLast = "맨 마지막 데이타로 갑니다";
const char* const kTipExit = "이곳을 클릭 하면 작업을 종료 합니다";
const char* const kTipPrint = "이곳을 클릭 하면 인쇄를 시작 합니다";
const char* const kTipDelete = "이곳을 클릭 하면 불필요한 데이타를 한꺼번에 여러개를 삭제 할수 있습니다";

// The six forms whose second column is the test date.
const QStringList& datedForms() {
  static const QStringList l{"WCON", "GONGJUNG", "MTRUCK", "MISUNG", "BLTEST", "IPTEST"};
  return l;
}
// Forms whose 규격 column shows `type` where AGG comes first.
const QStringList& olderTypeForms() {
  static const QStringList l{"BAEHAP", "GCRE2", "HJBHAP", "STREP",  "NHJBHAP", "GCRE", "CUNIT", "WCON",   "MTRUCK",
                             "MISUNG", "WASH",  "BLTEST", "RCHK",   "RCHK1",   "DONG", "KANGDO", "STREP2"};
  return l;
}

struct OlderColumns {
  const char* keys;
  ListColumn c2, c3, c4, c5;  // an empty heading keeps the default
};
const QList<OlderColumns>& olderOverrides() {
  static const QList<OlderColumns> rows{
      {"NASATEST", {"tdate", "시험일자"}, {"type", "규격명"}, {}, {}},
      {"CMPT", {"jong", "종    류"}, {"tno", "로트번호"}, {"tdate", "시험일자"}, {"man", "시험자"}},
      {"CPKT", {"nap", "납품처"}, {"type", "규    격"}, {"tno", "로트번호"}, {"tdate", "시험일자"}},
      {"GULGAE", {"tno", "로트번호"}, {"tdate", "시험일자"}, {"man", "시험자"}, {}},
      {"DONG", {"tno", "로트번호"}, {"type", "규격명"}, {"man", "시험자"}, {"tdate", "시험일자"}},
      {"ADREP", {"com", "제조회사"}, {"type", "규격명"}, {"tno", "로트번호"}, {"tdate", "시험일자"}},
      {"HEPT", {"nap", "납품처"}, {"jong", "종    류"}, {"tno", "로트번호"}, {"type", "규격명"}},
      {"SUTEST UWAT", {"sugu", "지하수종류"}, {"tno", "로트번호"}, {"tdate", "시험일자"}, {"man", "시험자"}},
      {"SUSU", {"tno", "로트번호"}, {"tdate", "시험일자"}, {"man", "시험자"}, {"cman", "채취자"}},
      {"WPT", {"hu", "FLOW 값"}, {"tno", "로트번호"}, {"tdate", "시험일자"}, {"man", "시험자"}},
  };
  return rows;
}

// Column 3 of the earlier lists: the first TYPE or AGG field decides.
QString olderSpecField(const QString& fin, const QStringList& tableFields) {
  for (const QString& f : tableFields) {
    const QString u = f.toUpper();
    if (u.startsWith(QLatin1String("TYPE"))) return QStringLiteral("type");
    if (u.startsWith(QLatin1String("AGG")))
      return formIsAny(fin, olderTypeForms()) ? QStringLiteral("type") : QStringLiteral("agg");
  }
  return {};
}

// Heading 2 and 3 keys of snapshot B, by form (the rows lower down win).
struct SortRow {
  const char* keys;
  const char* h2;  // nullptr: the default
  const char* h3;  // nullptr: the default; "": no order
};
const QList<SortRow>& bSortRows() {
  static const QList<SortRow> rows{
      {"WCON GONGJUNG MTRUCK MISUNG BLTEST IPTEST JUNG", "tdate", nullptr},
      {"CMPT", "jong", "tno"},
      {"ADREP", "com", "type"},
      {"SUTEST UWAT", "sugu", "tno"},
      {"SUSU", "tno", "tdate"},
      {"WPT", "hu", "tno"},
      {"HEPT", nullptr, "jong"},
      {"NASATEST CPKT DONG GULGAE", nullptr, ""},
  };
  return rows;
}

}  // namespace

QList<LibraryBarRow> libraryBarRows(Library lib, const QString& bar) {
  const bool analysis = bar == QStringLiteral("분석단추");
  if (lib == Library::Current) {
    QList<LibraryBarRow> rows{
        {"작업", "입력", u8(kTipEnter)}, {"결제", "결제", u8(kTipApproval)}, {"Command1", {}, u8(kTipFirst)},
        {"Command2", {}, u8(kTipPrev)},  {"Command3", {}, u8(kTipNext)},      {"Command4", {}, u8(kTipLast)},
        {"종료", "종료", u8(kTipExit)},  {"인쇄", "인쇄", u8(kTipPrint)},     {"정리", "삭제", u8(kTipDelete)},
        {"Command5", "저장", {}},        {"Command6", "참고자료", {}},
    };
    if (analysis) rows.removeIf([](const LibraryBarRow& r) { return r.name == QStringLiteral("인쇄"); });
    return rows;
  }
  if (analysis)
    return {{"Command1", "|<-", u8(kTipFirst)}, {"Command2", "<-", u8(kTipPrev)},     {"Command3", "->", u8(kTipNext)},
            {"Command5", "->|", u8(kTipLast)},  {"종료", "종료", u8(kTipExit)},       {"정리", "삭제", u8(kTipDelete)},
            {"작업", "입력", u8(kTipEnter)}};
  return {{"작업", "입력", u8(kTipEnter)},     {"결제", "결제", u8(kTipApproval)}, {"Command1", "|<-", u8(kTipFirst)},
          {"Command2", "<-", u8(kTipPrev)},    {"Command3", "->", u8(kTipNext)},   {"Command4", "->|", u8(kTipLast)},
          {"종료", "종료", u8(kTipExit)},      {"인쇄", "인쇄", u8(kTipPrint)},    {"정리", "삭제", u8(kTipDelete)}};
}

bool analysisBarCopiesShown(Library lib) { return lib != Library::Current; }

QList<ListColumn> libraryListColumns(Library lib, const QString& finameRaw, const QStringList& tableFields) {
  if (lib == Library::Current) return recordListColumns(finameRaw, tableFields);
  const QString fin = finameRaw.trimmed().toUpper();
  const bool dated = formIsAny(fin, datedForms());
  QList<ListColumn> cols{
      {"docuno", u8("서류번호")},
      dated ? ListColumn{"tdate", u8("시험일자")} : ListColumn{"nap", u8("납 품 처")},
      {olderSpecField(fin, tableFields), u8("규 격 명")},
      dated ? ListColumn{QString(), u8("납 품 처")} : ListColumn{"tdate", u8("시험일자")},
      {"tno", u8("로트번호")},
  };
  for (const OlderColumns& o : olderOverrides()) {
    if (!formIsAnyOf(fin, o.keys)) continue;
    const ListColumn* by[] = {&o.c2, &o.c3, &o.c4, &o.c5};
    for (int i = 0; i < 4; ++i)
      if (!by[i]->heading.isEmpty()) cols[i + 1] = *by[i];
    break;  // a form matches one row
  }
  for (ListColumn& c : cols) c.width = lib == Library::B ? 65 : 90;
  return cols;
}

QString librarySortKey(Library lib, const QString& finameRaw, int section, const QStringList& tableFields) {
  const QString fin = finameRaw.trimmed().toUpper();
  if (lib == Library::Current) {
    if (formIsAny(fin, {"NASATEST", "PYOCHK", "HAPSUN25", "WSACHK"})) return {};
    if (section == 0 || (section == 2 && formIs(fin, "GONGJUNG"))) return QStringLiteral("docuno");
    const QList<ListColumn> cols = recordListColumns(fin, tableFields);
    return cols.value(section).field == QStringLiteral("nap") ? QStringLiteral("nap") : QString();
  }
  if (section < 0 || section > 2) return {};
  if (section == 0) return QStringLiteral("docuno");
  if (lib == Library::A) return libraryListColumns(lib, fin, tableFields).value(section).field;
  QString key = section == 1 ? QStringLiteral("nap") : olderSpecField(fin, tableFields);
  for (const SortRow& r : bSortRows()) {
    if (!formIsAnyOf(fin, r.keys)) continue;
    const char* k = section == 1 ? r.h2 : r.h3;
    if (k) key = QString::fromUtf8(k);
  }
  return key;
}

ColumnMarks::ColumnMarks(int columns) {
  for (int i = 0; i < columns; ++i) looks_ << Look{Qt::white, Qt::black, false};
  looks_[0] = {QColor(192, 220, 192), Qt::black, false};
  saved_ = looks_[0];
}

bool ColumnMarks::click(int section) {
  if (section < 0 || section > 2 || section >= looks_.size()) return false;
  looks_[marked_] = {saved_.background, saved_.headerText, false};
  marked_ = section;
  saved_ = {Qt::white, Qt::black, false};
  looks_[section] = {QColor(255, 255, 0), QColor(255, 0, 0), true};
  return true;
}

// ---- B's single-value containers ----

namespace {
struct BContainer {
  const char* cls;
  QStringList captions;
  QList<ContainerInput> inputs;
  ContainerDef::Event event = ContainerDef::None;
};
ContainerInput in(const char* member, const char* field, const char* mask, const char* label = "") {
  return {QString::fromUtf8(member), QString::fromUtf8(field), QString::fromUtf8(mask), QString::fromUtf8(label)};
}
const QList<BContainer>& bContainers() {
  using E = ContainerDef;
  static const QList<BContainer> rows{
      {"bp", {"B/P", "호기"}, {in("BP", "BP", "9")}, E::Recalculate},
      {"염화물량", {"염화물량", "㎏/㎥"}, {in("염화물량", "yum", "9.9999")}},
      {"검사원", {"검  사  원"}, {in("검사원", "man", "XXXXXXXXXXXX")}},
      {"공기량", {"공기량", "%"}, {in("공기량", "air", "99.9")}},
      {"공시체규격", {"공시체규격", "50mm X 50mm X 50mm"}, {}},
      {"공정관리자", {"공정관리자"}, {in("공정관리자", "goman", "")}},
      {"관리빈도", {"관리빈도"}, {in("관리빈도", "BINDO", "XXXXXXXX")}},
      {"로트번호", {"로트번호"}, {in("로트번호", "tno", "")}},
      {"로트크기", {"로트크기"}, {in("로트크기", "LOT", "")}},
      {"배합비", {"배  합  비"}, {in("배합비", "type", "99-999-99")}},
      {"시료번호",
       {"시 료 번 호", "시료 번호"},
       {in("시료번호", "", "XXXXXXXXXX", "시 료 번 호"), in("시료번호1", "", "XXXXXXXXXX", "시 료 번 호"),
        in("시료번호2", "", "XXXXXXXXXX", "시 료 번 호"), in("시료번호3", "", "XXXXXXXXXX", "시 료 번 호"),
        in("번호", "cno", "", "시료 번호")}},
      {"시험번호", {"시험번호"}, {in("시험번호", "DOCUNO", "XXXXXXXXXX")}},
      {"온도", {"온 도", "℃"}, {in("온도", "ondo", "99.9")}},
      {"용량", {"용량"}, {in("용량", "m3", "9.99")}, E::Recalculate},
      {"종류", {"종   류"}, {in("종류", "jong", "")}},
      {"차량번호", {"차 량 번 호"}, {in("차량번호", "cno", "9999")}},
      {"채취시간", {"채 취 시 간"}, {in("채취시간", "", "")}},
      {"표면수", {"표면수보정방법"}, {in("표면수", "", ""), in("표면수보정", "hon", "")}},  // HON written by its choice
      {"혼합량", {"혼 합 량"}, {in("혼합량", "h", "")}},
      {"후로우값", {"후로우 값"}, {in("후로우값", "hu", "999")}},
      {"희석율",
       {"혼화제1", "혼화제2", "혼화제3", "혼화제4"},
       {in("표준제", "Hmult", "9", "혼화제1"), in("혼화제1", "Hmult1", "9", "혼화제2"),
        in("환화제2", "Hmult2", "9", "혼화제3"), in("환화제3", "Hmult3", "9", "혼화제4")},
       E::Recalculate},
      {"강도28", {"28일강도", "N/㎟"}, {in("s281", "S21", "999.9"), in("s282", "S22", "999.9"), in("s283", "S23", "999.9")}},
      {"강도7", {"7일강도", "N/㎟"}, {in("s71", "S71", "999.9"), in("s72", "S72", "999.9"), in("s73", "S73", "999.9")}},
      {"결과중량", {"결과질량"}, {in("결과중량", "", "XXXXXXXXXX")}},
      {"기준중량", {"기준질량"}, {in("기준중량", "", "XXXXXXXXXX")}},
      {"비중", {"밀   도"}, {in("비중", "s", "")}},
      {"슬럼프", {"슬 럼 프", "mm"}, {in("슬럼프", "sl", "999")}},
      {"측정슬럼프", {"측정슬럼프"}, {in("측정슬럼프", "sl", "999")}},
  };
  return rows;
}
}  // namespace

namespace {
// Snapshot A's own rows: its date fields (no calendar there; the frame's date
// box stands in) and their bare field names.
const QList<BContainer>& aContainers() {
  static const QList<BContainer> rows{
      {"공시체제조일", {"공시체제조일"}, {in("공시체제조일", "kdate", "")}},
      {"시험일자", {"시험일자"}, {in("시험일자", "tDATE", "")}},
      {"입고일자", {"입고일자"}, {in("입고일자1", "NDATE", ""), in("입고일자2", "NDATE1", "")}},
      {"작성일자", {"작성일자"}, {in("작성일자", "jDATE", "")}},
      {"채취일자", {"채취일자"}, {in("채취일자", "CDATE", "")}},
  };
  return rows;
}
// Snapshot A's containers in library order: its 25, bp, and the strength,
// mass and density containers; those it shares with B are B's rows.
const QStringList& aClasses() {
  static const QStringList a{"검사원",   "공기량",   "공시체규격", "공시체제조일", "공정관리자", "관리빈도", "로트번호",
                             "로트크기", "배합비",   "시료번호",   "시험번호",     "시험일자",   "염화물량", "온도",
                             "용량",     "입고일자", "작성일자",   "종류",         "차량번호",   "채취시간", "채취일자",
                             "표면수",   "혼합량",   "후로우값",   "희석율",       "bp",         "강도28",   "강도7",
                             "결과중량", "기준중량", "비중"};
  return a;
}
ContainerDef libraryDef(const BContainer& r) {
  const QString cls = QString::fromUtf8(r.cls);
  ContainerDef d;
  if (const ContainerDef* cur = containerDef(cls)) d = *cur;  // kind, Korean entry, state
  d.className = cls;
  d.captions = r.captions;
  d.inputs = r.inputs;
  d.event = r.event;
  return d;
}
}  // namespace

QStringList libraryContainerClasses(Library lib) {
  QStringList out;
  if (lib == Library::Current) {
    for (const ContainerDef& d : containerDefs()) out << d.className;
  } else if (lib == Library::A) {
    out = aClasses();
  } else {
    for (const BContainer& r : bContainers()) out << QString::fromUtf8(r.cls);
  }
  return out;
}

const ContainerDef* libraryContainerDef(Library lib, const QString& className) {
  if (lib == Library::Current) return containerDef(className);
  static const QList<ContainerDef> b = [] {
    QList<ContainerDef> out;
    for (const BContainer& r : bContainers()) out << libraryDef(r);
    return out;
  }();
  static const QList<ContainerDef> a = [] {
    QList<ContainerDef> out;
    for (const BContainer& r : aContainers()) out << libraryDef(r);
    for (const ContainerDef& d : b)
      if (aClasses().contains(d.className)) out << d;
    return out;
  }();
  for (const ContainerDef& d : lib == Library::A ? a : b)
    if (d.className == className) return &d;
  return nullptr;
}

LibraryFormRow libraryFormRow(Library lib) {
  switch (lib) {
    case Library::A: return {QStringLiteral("Form1"), true, false, false};
    case Library::B: return {QStringLiteral("Form1"), true, true, true};
    case Library::Current: break;
  }
  return {};
}

void applyLibraryForm(BaseForm& form, Library lib) {
  const LibraryFormRow row = libraryFormRow(lib);
  if (!row.caption.isEmpty() && form.windowTitle().isEmpty()) form.setWindowTitle(row.caption);
  // The form's own, beside any control's inner container of that name.
  if (row.container1 && !form.findChild<QFrame*>(QStringLiteral("Container1"), Qt::FindDirectChildrenOnly)) {
    auto* c = new QFrame(&form);
    c->setObjectName(QStringLiteral("Container1"));
    c->setFrameShape(QFrame::NoFrame);
    form.addMember(c);
  }
  if (row.normalState) form.setWindowState(form.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized |
                                                                   Qt::WindowFullScreen));
}

QStringList libraryLookupClasses(Library lib) {
  switch (lib) {
    case Library::A: return {"규격", "시험자", "채취자", "확인자", "납품처", "채취장소"};
    case Library::B: return {"확인자", "채취자", "시험자", "채취장소", "납품처", "현장명", "규격"};
    case Library::Current: break;
  }
  return {"납품처", "납품처1", "현장명", "현장명1", "시험자", "채취자", "확인자", "공정자", "채취장소", "규격"};
}

FieldContainer* makeLibraryContainer(BaseForm& form, Library lib, const QString& className, QWidget* parent,
                                     const QString& instance) {
  const ContainerDef* d = libraryContainerDef(lib, className);
  if (!d) {
    ui::message(QStringLiteral("%1 클래스가 없습니다").arg(className), form.windowTitle(), ui::Icon::Warning);
    return nullptr;
  }
  auto* c = new FieldContainer(form, *d, parent ? parent : &form, instance);
  for (InputBox* b : c->findChildren<InputBox*>()) form.addMember(b);
  for (DateBox* b : c->findChildren<DateBox*>()) form.addMember(b);
  return c;
}

}  // namespace frame
