#include "frame/older.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>

#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/containers.h"
#include "frame/globals.h"
#include "frame/lookups.h"
#include "frame/lotlists.h"
#include "frame/numbering.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/installation.h"
#include "shell/runtime.h"

namespace frame {

// ---- title strip ----

TitleStrip::TitleStrip(BaseForm& form, QWidget* parent, const QString& instance) : QWidget(parent) {
  setObjectName(instance);
  buildCurrent(form);
}

TitleStrip::TitleStrip(BaseForm& form, Library lib, QWidget* parent, const QString& instance) : QWidget(parent) {
  setObjectName(instance);
  if (lib == Library::Current)
    buildCurrent(form);
  else
    buildEarlier(form);
}

void TitleStrip::buildCurrent(BaseForm& form) {
  site_ = form.rt().installation().value(QStringLiteral("maker/site"));
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  for (int i = 1; i <= 3; ++i) {
    auto* c = new QFrame(this);
    c->setObjectName(QStringLiteral("Container%1").arg(i));
    c->setFrameShape(QFrame::NoFrame);
    if (i == 2) {
      auto* inner = new QHBoxLayout(c);
      inner->setContentsMargins(8, 0, 8, 0);
      logo_ = new QLabel(c);
      logo_->setObjectName(QStringLiteral("Image1"));
      const QPixmap pic(QStringLiteral(":/bmpico/zpn.gif"));
      if (!pic.isNull())
        logo_->setPixmap(pic);
      else
        logo_->setText(site_.isEmpty() ? QStringLiteral("QC") : site_);
      logo_->setCursor(Qt::PointingHandCursor);
      logo_->setToolTip(site_ + QStringLiteral(" : 여기를 클릭하면 바로 갑니다"));
      logo_->installEventFilter(this);
      inner->addWidget(logo_);
      inner->addStretch();
      auto* l2 = new QLabel(QStringLiteral("DATE :"), c);
      l2->setObjectName(QStringLiteral("Label2"));
      auto* l3 = new QLabel(QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")), c);
      l3->setObjectName(QStringLiteral("Label3"));
      inner->addWidget(l2);
      inner->addWidget(l3);
      lay->addWidget(c, 1);
    } else {
      c->setFixedWidth(4);
      lay->addWidget(c);
    }
  }
  form.addMember(this);
}

void TitleStrip::buildEarlier(BaseForm& form) {
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("Shape1"));
  frame->setFrameShape(QFrame::Box);
  lay->addWidget(frame);
  for (const char* shape : {"Shape20", "Shape19", "Shape18"}) {
    auto* f = new QFrame(this);
    f->setObjectName(QString::fromLatin1(shape));
    f->hide();
  }
  auto* inner = new QHBoxLayout(frame);
  inner->setContentsMargins(8, 2, 8, 2);
  const QList<QPair<const char*, QString>> labels{
      {"Label54", QStringLiteral("Quorlan")},
      {"Label2", QStringLiteral("DATE")},
      {"Label3", QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"))},
  };
  for (const auto& [name, text] : labels) {
    auto* l = new QLabel(text, frame);
    l->setObjectName(QString::fromLatin1(name));
    inner->addWidget(l);
    if (QLatin1String(name) == QLatin1String("Label54")) inner->addStretch();
  }
  form.addMember(this);
}

bool TitleStrip::eventFilter(QObject* o, QEvent* e) {
  if (o == logo_ && e->type() == QEvent::MouseButtonRelease) {
    clickLogo();
    return true;
  }
  return QWidget::eventFilter(o, e);
}

void TitleStrip::clickLogo() {
  if (logo_) openDialog(QStringLiteral("intnet"), site_);
}

// ---- 찾기 ----

QString ConsonantSearch::syllable(int button) {
  static const QString s = QStringLiteral("가나다라마바사아자차카타파하");
  return button >= 0 && button < s.size() ? QString(s[button]) : QString();
}

ConsonantSearch::ConsonantSearch(BaseForm& form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(QStringLiteral("찾기"));
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  auto* group = new QWidget(this);
  group->setObjectName(QStringLiteral("Commandgroup2"));
  auto* gl = new QHBoxLayout(group);
  gl->setContentsMargins(0, 0, 0, 0);
  const QString consonants = QStringLiteral("ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎ");
  for (int i = 0; i < consonants.size(); ++i) {
    auto* b = new QPushButton(QString(consonants[i]), group);
    b->setObjectName(QStringLiteral("Command%1").arg(i + 1));
    b->setFixedWidth(28);
    connect(b, &QPushButton::clicked, this, [this, i] { press(i); });
    gl->addWidget(b);
  }
  lay->addWidget(group);
}

ConsonantSearch::ConsonantSearch(BaseForm& form, Library lib, QWidget* parent) : ConsonantSearch(form, parent) {
  lib_ = lib;
}

void ConsonantSearch::press(int button) {
  xb::WorkArea& wa = form_.table();
  const int here = wa.eof() ? 0 : wa.recno();
  wa.indexOn(QStringLiteral("nap"), QStringLiteral("nap_idx"));
  const bool found = wa.seek(syllable(button));  // not found: past the last document
  if (!found && here && lib_ != Library::Current) wa.go(here);
  form_.refreshForm();
  form_.focusRecordList();
}

// ---- 찾기입력 ----

SearchStrip::SearchStrip(BaseForm& form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(QStringLiteral("찾기입력"));
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  auto add = [&](const char* caption, const char* member) {
    lay->addWidget(new QLabel(QString::fromUtf8(caption), this));
    auto* b = new InputBox(this);
    b->setObjectName(QString::fromUtf8(member));
    lay->addWidget(b);
    return b;
  };
  number_ = add("서류번호", "서류번호");
  number_->setMask(QStringLiteral("XXXXXXXXXX"));
  number_->setToolTip(kTestNumberTip);
  add("배합명", "배합종류");  // for the hosting form to fill
  lot_ = add("로트번호", "로트번호");
  lot_->setBinding(form.bindingOf(QStringLiteral("TNO")));
  lot_->setToolTip(QStringLiteral("여기를 클릭 하면 로트번호에 대한 자료가 표시 됩니다.!!!"));
  connect(number_, &InputBox::clicked, this, [this] { numberClicked(); });
  connect(number_, &InputBox::left, this, [this] { numberLeft(); });
  connect(lot_, &InputBox::clicked, this, [this] { lotClicked(); });
  xb::WorkArea& wa = form.table();
  wa.goBottom();
  form.rt().g().set("ddocuno", wa.get("docuno"));
  number_->setText(wa.get("docuno").toString().trimmed());
}

void SearchStrip::numberClicked() {
  number_->setText(form_.table().get("docuno").toString().trimmed());
  number_->setEnabled(true);
  number_->setFocus(Qt::MouseFocusReason);
  form_.refreshForm();
}

SearchStrip::SearchStrip(BaseForm& form, Library lib, QWidget* parent) : SearchStrip(form, parent) { lib_ = lib; }

bool searchStripMatches(Library lib, const QString& typed, const QString& docuno) {
  const QString t = typed.trimmed();
  if (t.isEmpty()) return false;
  if (lib == Library::A) return docuno.leftJustified(10).left(10) == typed.leftJustified(10).left(10);
  return docuno.startsWith(t);
}

bool SearchStrip::numberLeft() {
  const QString typed = number_->text().trimmed();
  form_.rt().g().set("ddocuno", typed);
  xb::WorkArea& wa = form_.table();
  const int here = wa.eof() ? 0 : wa.recno();
  const bool found = !typed.isEmpty() &&
                     wa.locate([&](const xb::WorkArea& a) { return searchStripMatches(lib_, typed, a.get("docuno").toString()); });
  if (!found) {
    if (here) wa.go(here);
    ui::message(QStringLiteral("해당 DATA가 없습니다!"));
    number_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  form_.focusRecordList();
  form_.refreshForm();
  return true;
}

void SearchStrip::lotClicked() {
  if (!openDialog(QStringLiteral("로트리스트_검사"))) return;
  shell::Runtime& rt = form_.rt();
  xb::WorkArea* lots = rt.session().area(6);
  xb::WorkArea& doc = form_.table();
  if (!lots || lots->eof() || doc.eof()) return;
  if (halfEnteredLot(*lots)) {
    ui::message(halfEnteredLotText());
    return;
  }
  // The lot chosen is the person's entry of every value it brings.
  QList<EntryValue> values;
  for (const QString& name : lotHeaderFields())
    if (doc.fieldPos(name) && lots->fieldPos(name)) values.push_back({name, lots->get(name), doc.get(name)});
  if (!values.isEmpty() && enterValues(*lot_, doc, boxCaption(*lot_), values) == CellEntry::Gone) return;
  rt.session().select(1);
  form_.refreshForm();
}

// ---- 분석단추 ----

AnalysisBar::AnalysisBar(BaseForm& form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(QStringLiteral("분석단추"));
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  QList<BarButton> buttons = documentBarButtons(form, barLayout(form.finame(), false), [this] { newDocument(); },
                                                [this] { save(); });
  buttons.removeIf([](const BarButton& b) { return b.name == QStringLiteral("인쇄"); });
  addBarButtons(this, lay, buttons);
  button(QStringLiteral("Command6"))->setVisible(referenceForms().contains(form.finame()));
}

AnalysisBar::AnalysisBar(BaseForm& form, Library lib, QWidget* parent) : QWidget(parent), form_(form), lib_(lib) {
  setObjectName(QStringLiteral("분석단추"));
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  addBarButtons(this, lay,
                presetBarButtons(documentBarButtons(form, barLayout(form.finame(), false), [this] { newDocument(); },
                                                    [this] { save(); }),
                                 lib, QStringLiteral("분석단추")));
  chainTabOrder(this);
}

QPushButton* AnalysisBar::button(const QString& name) const { return findChild<QPushButton*>(name); }

void AnalysisBar::newDocument() {
  xb::WorkArea& wa = form_.table();
  if (!analysisBarCopiesShown(lib_)) wa.goBottom();  // the copy is of the bottom row, not of the one shown
  const QString docuno = addNumberedDocument(form_);
  if (docuno.isEmpty()) return;
  if (RecordList* l = form_.recordList()) l->setup();
  goToDocument(form_.table(), docuno);
  form_.focusRecordList();
}

void AnalysisBar::save() {
  shell::Runtime& rt = form_.rt();
  if (form_.finame().contains(QStringLiteral("CHART")))
    if (xb::WorkArea* chart = rt.session().area(7)) shell::reportCommit(rt, 7, chart->tableUpdate(false));
  xb::WorkArea& wa = form_.table();
  const QString number = rt.g().text("ddocuno").trimmed();
  goToDocument(wa, number);
  shell::reportCommit(rt, 1, wa.tableUpdate(false));
  if (RecordList* l = form_.recordList()) l->setup();
  goToDocument(wa, number);
  form_.focusRecordList();
  form_.refreshForm();
}

// ---- data_show2 ----

QList<ListColumn> grid2Columns(const QString& finameRaw, const QStringList& tableFields) {
  const QString fin = finameRaw.trimmed().toUpper();
  ListColumn spec{QString(), QStringLiteral("규 격 명")};
  bool aggFirst = false;
  for (const QString& f : tableFields) {
    const QString u = f.toUpper();
    if (u.startsWith("TYPE") || u.startsWith("AGG")) {
      aggFirst = u.startsWith("AGG");
      spec = {aggFirst ? QStringLiteral("agg") : QStringLiteral("type"), QStringLiteral("규  격")};
      break;
    }
  }
  QList<ListColumn> c{{"nap", "납 품 처"}, spec, {"tdate", "시험일자"}};
  if (formIsAnyOf(fin, "WCON GONGJUNG MTRUCK MISUNG BLTEST IPTEST")) c = {{"tdate", "시험일자"}, spec, {QString(), "납 품 처"}};
  if (aggFirst &&
      formIsAnyOf(fin, "BAEHAP GCRE2 HJBHAP STREP NHJBHAP GCRE CUNIT WCON MTRUCK MISUNG WASH BLTEST RCHK RCHK2 DONG KANGDO STREP2"))
    c[1] = {"type", "규  격"};
  // The grid's own rows, then those it has alike with the record list; an
  // empty heading keeps the column.
  static const QList<FormColumns> own{
      {"NASATEST", {"tdate", "시험일자"}, {"type", "규격명"}, {}},
      {"CMPT", {"jong", "종    류"}, {"tno", "로트번호"}, {"tdate", "시험일자"}},
      {"DONG", {"tno", "로트번호"}, {"type", "규 격 명"}, {"man", "시험자"}},
  };
  for (const QList<FormColumns>* rows : {&own, &sharedFormColumns()})
    for (const FormColumns& r : *rows) {
      if (!formIsAnyOf(fin, r.keys)) continue;
      if (!r.c2.heading.isEmpty()) c[0] = r.c2;
      if (!r.c3.heading.isEmpty()) c[1] = r.c3;
      if (!r.c4.heading.isEmpty()) c[2] = r.c4;
    }
  if (formIs(fin, "XRSCHART")) c << ListColumn{"gg2", "기간(종료일)"};
  return c;
}

namespace {
class Grid2Model : public RecordListModel {
 public:
  using RecordListModel::RecordListModel;
  QVariant data(const QModelIndex& i, int role) const override {
    if (i.isValid() && i.column() == 0 && (role == Qt::DisplayRole || role == Qt::EditRole))
      return area()->valueAt(recnoAt(i.row()), area()->fieldPos("use_chk") - 1).toInt() == 1 ? QStringLiteral("작업중")
                                                                                                 : QString();
    return RecordListModel::data(i, role);
  }
  Qt::ItemFlags flags(const QModelIndex& i) const override {
    Qt::ItemFlags f = RecordListModel::flags(i);
    if (i.column() == 0) f &= ~Qt::ItemIsEditable;
    return f;
  }
  bool setData(const QModelIndex& i, const QVariant& v, int role) override {
    xb::WorkArea& wa = *area();
    const int date = wa.fieldPos("tdate");
    // A number typed in column 2 dates the document by its first eight
    // characters: the number and its date are one entry, over the row shown.
    if (role != Qt::EditRole || onEntry || !i.isValid() || i.column() != 1 || !date ||
        finame.startsWith(QStringLiteral("MWONGA")) || i.row() >= rowCount())
      return RecordListModel::setData(i, v, role);
    const int pos = wa.fieldPos(fieldAt(1).name);
    const int recno = wa.currentNumber(recnoAt(i.row()));
    if (wa.eof() || wa.recno() != recno) wa.go(recno);
    if (wa.eof() || !pos) return false;
    (void)wa.enter({{pos, v, wa.get(pos)},
                    {date, QDate::fromString(v.toString().left(8), QStringLiteral("yyyyMMdd")), wa.get(date)}});
    emit dataChanged(index(i.row(), 0), index(i.row(), columnCount() - 1));
    return true;
  }
  QString finame;
};
}  // namespace

RecordGrid2::RecordGrid2(BaseForm& form, QWidget* parent) : QTableView(parent), form_(form) {
  setObjectName(QStringLiteral("data_show2"));
  verticalHeader()->hide();
}

void RecordGrid2::setup() {
  xb::WorkArea& wa = form_.table();
  wa.goBottom();
  form_.rt().g().set("ddocuno", wa.get("docuno"));
  setObjectName(form_.finame());
  QStringList fields;
  for (const xb::Field& f : wa.fields()) fields << f.name;
  QList<ListColumn> cols{{"use_chk", "구분"}, {"docuno", "서류번호"}};
  cols += grid2Columns(form_.finame(), fields);
  loading_ = true;
  auto m = std::make_unique<Grid2Model>(&wa, cols, this);
  m->finame = form_.finame();
  setModel(m.get());
  model_ = std::move(m);
  form_.rt().g().set(QStringLiteral("현레코드위치"), wa.eof() ? 0 : wa.recno());
  model_->setHighlight(wa.eof() ? 0 : wa.recno());
  if (int row = model_->currentRow(); row >= 0) setCurrentIndex(model_->index(row, 1));
  loading_ = false;
}

void RecordGrid2::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (loading_ || !model_ || !current.isValid()) return;
  xb::WorkArea& wa = form_.table();
  // The row being left is no longer worked on (in the buffer).
  if (previous.isValid() && previous.row() != current.row()) {
    if (int r = model_->recnoAt(previous.row()); r && wa.fieldPos("use_chk")) {
      wa.go(r);
      if (wa.get("use_chk").toInt() != 0) wa.replace("use_chk", 0);
    }
  }
  moved(current.row());
}

bool RecordGrid2::moved(int row) {
  shell::Runtime& rt = form_.rt();
  xb::WorkArea& wa = form_.table();
  model_->setCurrentRow(row);
  rt.g().set("ddocuno", wa.get("docuno"));
  if (wa.fieldPos("use_chk") && wa.get("use_chk").toInt() == 1) {
    ui::message(QStringLiteral("다른 사람이 작업하고 있습니다!!"));
    return false;
  }
  rt.g().set(QStringLiteral("현레코드위치"), wa.recno());
  model_->setHighlight(wa.recno());
  runFormStep(*this, [this] { form_.화면계산표시(); });
  // Another workstation's changes are not overwritten: the user is asked.
  shell::reportCommit(rt, 1, wa.tableUpdate(false));
  form_.refreshForm();
  viewport()->update();
  return true;
}

// ---- templates ----

QTableView* makeGridTemplate(const QString& name, QWidget* parent) {
  auto* v = new QTableView(parent);
  v->setObjectName(name);
  auto* m = new QStandardItemModel(v);
  QStringList headings;
  if (name == QStringLiteral("mixbrow")) {
    for (int i = 1; i <= 20; ++i) headings << QStringLiteral("Header%1").arg(i);
  } else if (name == QStringLiteral("sengsan")) {
    headings = {QStringLiteral("서류번호"), QStringLiteral("작성일자")};
  } else if (name == QStringLiteral("수입검사로트번호")) {
    headings = {"로트번호", "종류", "납품처", "입고일자1", "입고일자2", "로트크기",
                "시험일자", "채취일자", "시험자", "채취자", "확인자", "채취장소"};
  }
  m->setHorizontalHeaderLabels(headings);
  v->setModel(m);
  return v;
}

QLabel* makeLabel1(QWidget* parent) {
  auto* l = new QLabel(QStringLiteral("Label1"), parent);
  l->setObjectName(QStringLiteral("label1"));
  return l;
}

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

QPair<QDate, QDate> makingTestDates(const QDate& made) {
  if (!made.isValid()) return {};
  return {made.addDays(7), made.addDays(28)};
}

const QList<DateContainerDef>& dateContainerDefs() {
  auto one = [](const char* name, const char* label, const char* field) {
    DateContainerDef d;
    d.name = QString::fromUtf8(name);
    d.label = QString::fromUtf8(label);
    d.boxes = {d.name};
    d.fields = {QString::fromUtf8(field)};
    d.calendars = {QStringLiteral("d1")};
    d.buttons = {QStringLiteral("Command1")};
    return d;
  };
  static const QList<DateContainerDef> defs = [&] {
    DateContainerDef making = one("제작일", "", "cdate");
    making.fillsParent = true;
    DateContainerDef test = one("시험일자", "시험일자", "tdate");
    test.plainButton = true;
    test.keepStacking = true;
    DateContainerDef written = one("작성일자", "작성일자", "jdate");
    written.fixedFormat = true;
    DateContainerDef received = one("입고일자", "입고일자", "ndate");
    received.boxes = {QStringLiteral("입고일자1"), QStringLiteral("입고일자2")};
    received.fields = {QStringLiteral("ndate"), QStringLiteral("ndate1")};
    received.calendars = {QStringLiteral("d1"), QStringLiteral("D2")};
    received.buttons = {QStringLiteral("Command1"), QStringLiteral("Command2")};
    DateContainerDef test1 = one("시험일자1", "시험일자", "tdate");
    test1.boxes = {QStringLiteral("시험일자")};
    return QList<DateContainerDef>{making,   one("공시체제조일", "공시체제조일", "kdate"),
                                   one("발급일자", "발급일자", "bdate"), test, received, written,
                                   one("채취일자", "채취일자", "cdate"), test1};
  }();
  return defs;
}

const DateContainerDef* dateContainerDef(const QString& name) {
  for (const DateContainerDef& d : dateContainerDefs())
    if (d.name == name) return &d;
  return nullptr;
}

CalendarDates::CalendarDates(BaseForm& form, const DateContainerDef& def, QWidget* parent)
    : QWidget(parent), form_(form), def_(def) {
  setObjectName(def.name);
  auto* lay = new QGridLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  if (!def.label.isEmpty()) {
    auto* l = new QLabel(def.label, this);
    l->setObjectName(QStringLiteral("Label1"));
    lay->addWidget(l, 0, 0);
  }
  for (int i = 0; i < def.boxes.size(); ++i) {
    auto* b = new DateBox(this);
    b->setObjectName(def.boxes[i]);
    if (def.fixedFormat) b->setDisplayFormat(QStringLiteral("yyyy.MM.dd"));
    b->setBinding(form.bindingOf(def.fields[i]));
    b->refresh();
    auto* press = new QPushButton(def.plainButton ? QStringLiteral("...") : QString(), this);
    press->setObjectName(def.buttons[i]);
    if (!def.plainButton) press->setToolTip(QStringLiteral("여기를 클릭하면 달력이 표시 됩니다!!"));
    auto* cal = new QCalendarWidget(this);
    cal->setObjectName(def.calendars[i]);
    cal->hide();
    lay->addWidget(b, 0, 1 + 2 * i);
    lay->addWidget(press, 0, 2 + 2 * i);
    lay->addWidget(cal, 1, 1 + 2 * i, 1, 2);
    boxes_ << b;
    buttons_ << press;
    calendars_ << cal;
    connect(press, &QPushButton::clicked, this, [this, i] { this->press(i); });
    connect(cal, &QCalendarWidget::clicked, this, [this, i](QDate d) { pick(i, d); });
    connect(cal, &QCalendarWidget::activated, this, [this, i](QDate) { doubleClick(i); });
  }
  if (!def.keepStacking) lower();
}

void CalendarDates::press(int i) {
  if (i < 0 || i >= count()) return;
  if (!b_code_) {
    calendars_[i]->setSelectedDate(today());
    calendars_[i]->show();
    b_code_ = true;
    return;
  }
  close(i);
}

void CalendarDates::close(int i) {
  calendars_[i]->hide();
  b_code_ = false;
  boxes_[i]->setFocus();
  if (!def_.keepStacking) lower();
}

void CalendarDates::pick(int i, const QDate& day) {
  if (i < 0 || i >= count() || !day.isValid()) return;
  // The day clicked is the person's entry into its box.
  boxes_[i]->pick(day);
  if (!def_.fillsParent) return;
  // The test dates follow from the day: the form's step.
  runFormStep(*boxes_[i], [this, day] {
    const auto [week, month] = makingTestDates(day);
    QWidget* host = parentWidget();
    for (const auto& [name, d] : {qMakePair(QStringLiteral("Text1"), week), qMakePair(QStringLiteral("Text2"), month)}) {
      QWidget* w = host ? host->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly) : nullptr;
      if (auto* db = qobject_cast<DateBox*>(w))
        db->setValue(d);
      else
        setMemberText(w, d.toString(QStringLiteral("yyyy.MM.dd")), def_.name, name, QStringLiteral("d1.Click"));
    }
  });
}

void CalendarDates::doubleClick(int i) {
  if (i < 0 || i >= count()) return;
  close(i);
}

// ---- the container bars of snapshot B ----

const QStringList& ContainerBar::relatedTables() {
  static const QStringList l{"재료시험결과", "배합강도결정",     "배합기준자료", "보정조건",        "물시멘트비",
                             "시방배합산출결과", "강도시험결과", "배치시험결과", "확인배합산출결과"};
  return l;
}

ContainerBar::ContainerBar(BaseForm& form, Kind kind, TestContainerHost host, QWidget* parent)
    : QWidget(parent), form_(form), kind_(kind), host_(std::move(host)) {
  setObjectName(kind == Kind::Pic ? QStringLiteral("작업버튼_pic") : QStringLiteral("작업버튼_nasa"));
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  auto make = [&](const QString& name, const QString& caption, std::function<void()> action) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    if (action) connect(b, &QPushButton::clicked, this, action);
    lay->addWidget(b);
  };
  auto focusGrid = [this] {
    if (host_.grid1) host_.grid1->setFocus(Qt::OtherFocusReason);
  };
  if (kind == Kind::Pic) {
    make(QStringLiteral("cmdTop"), QStringLiteral("|<"), focusGrid);
    make(QStringLiteral("cmdPrev"), QStringLiteral("<"), focusGrid);
    make(QStringLiteral("cmdNext"), QStringLiteral(">"), focusGrid);
    make(QStringLiteral("cmdEnd"), QStringLiteral(">|"), focusGrid);
    make(QStringLiteral("cmdAdd"), QStringLiteral("+"), [this] { add(); });
    make(QStringLiteral("cmdPrint"), QString(), {});
  } else {
    make(QStringLiteral("Command1"), QStringLiteral("입력"), [this] { add(); });
    make(QStringLiteral("Command2"), QStringLiteral("인쇄"), [this] {
      if (host_.excelPrint) host_.excelPrint();
    });
    make(QStringLiteral("Command3"), QStringLiteral("삭제"), {});
    make(QStringLiteral("Command4"), QStringLiteral("종료"), [this] { form_.reject(); });
  }
  chainTabOrder(this);
}

QPushButton* ContainerBar::button(const QString& name) const { return findChild<QPushButton*>(name); }

QString ContainerBar::add() {
  xb::WorkArea* wa = host_.table ? host_.table() : nullptr;
  if (!wa) return {};
  shell::Runtime& rt = form_.rt();
  wa->goBottom();  // these bars copy the last document
  const QString previous = wa->eof() ? QString() : wa->get("docuno").toString().trimmed();
  rt.g().set("ddocuno", previous);
  const NewDocument nd = appendNewDocument(*wa, today());
  switch (nd.outcome) {
    case NewDocument::DayFull:
      ui::message(QStringLiteral("오늘 입력한 서류가 99개입니다. 하루에 99개까지만 입력할 수 있습니다!"));
      return {};
    case NewDocument::LockRefused:
      ui::message(QStringLiteral("다른 작업자가 서류를 입력하고 있어 새 서류번호를 만들지 못했습니다. 잠시 후 다시 누르세요!"));
      return {};
    case NewDocument::Appended: break;
  }
  shell::reportCommit(rt, host_.area, nd.commit);
  if (host_.newRows) {
    if (kind_ == Kind::Pic) {
      host_.newRows(QStringLiteral("재료시험결과"), nd.docuno, QString());
      host_.newRows(QStringLiteral("설계기준자료"), nd.docuno, QString());
    } else {
      for (const QString& t : relatedTables()) host_.newRows(t, nd.docuno, previous);
    }
  }
  if (host_.grid1) host_.grid1->setFocus(Qt::OtherFocusReason);
  return nd.docuno;
}

EarlierNumberField::EarlierNumberField(BaseForm& form, QWidget* parent, const QString& instance)
    : QWidget(parent), form_(form) {
  setObjectName(instance);
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel(QStringLiteral("서류번호"), this);
  caption->setObjectName(QStringLiteral("Label4"));
  box_ = new InputBox(this);
  box_->setObjectName(QStringLiteral("서류번호"));
  box_->setEntryColour(kWhite);
  box_->setToolTip(QStringLiteral("신규 입력은 입력단추를 눌려야만 가능 합니다!!."));
  box_->setBinding(form.bindingOf(QStringLiteral("docuno")));
  // The earlier number box renames in the buffer; the form's save writes it.
  box_->setProperty("kvqcBuffersWhenLeft", true);
  lay->addWidget(caption);
  lay->addWidget(box_, 1);
  connect(box_, &InputBox::clicked, this, [this] { click(); });
  connect(box_, &InputBox::entered, this, [this] { before_ = box_->text().trimmed(); });
  connect(box_, &InputBox::left, this, [this] { leave(); });
  form.addMember(box_);
  // Made with the form: the last document.
  form.rt().session().select(1);
  if (xb::WorkArea* wa = form.tableOrNull()) {
    wa->goBottom();
    form.rt().g().set("ddocuno", wa->eof() ? QString() : wa->get("docuno").toString());
  }
  box_->refresh();
}

void EarlierNumberField::click() {
  if (searchMode_) {
    // From now on a search key, no longer the document's number.
    box_->setBinding({});
    searching_ = true;
    xb::WorkArea* wa = form_.tableOrNull();
    box_->setText(wa && !wa->eof() ? wa->get("docuno").toString().trimmed() : QString());
    box_->setEnabled(true);
    box_->setFocus(Qt::MouseFocusReason);
    form_.refreshForm();
    return;
  }
  box_->refresh();
  before_ = box_->text().trimmed();
  box_->setEnabled(true);
  box_->setFocus(Qt::MouseFocusReason);
  form_.refreshForm();
}

bool EarlierNumberField::find() {
  xb::WorkArea& wa = form_.table();
  const QString typed = box_->text().trimmed();
  if (searchLib_ == Library::B) {
    renumberShownDocument(form_, typed);
    form_.rt().g().set("ddocuno", typed);
    if (!typed.isEmpty())
      wa.locate([&](const xb::WorkArea& a) { return a.get("docuno").toString().startsWith(typed); });
    form_.focusRecordList();
    form_.refreshForm();
    return true;
  }
  const int here = wa.eof() ? 0 : wa.recno();
  const bool found = !typed.isEmpty() && wa.locate([&](const xb::WorkArea& a) {
    return searchStripMatches(Library::A, typed, a.get("docuno").toString());
  });
  // None found: the shown document stays (the library left none current).
  if (!found && here) wa.go(here);
  form_.rt().g().set("ddocuno", wa.eof() ? QString() : wa.get("docuno").toString());
  form_.focusRecordList();
  form_.refreshForm();
  return found;
}

bool EarlierNumberField::leave() {
  if (searching_) return find();
  xb::WorkArea* wa = form_.tableOrNull();
  if (!wa || wa->eof()) return true;
  const QString typed = box_->text().trimmed();
  if (typed == before_) return true;
  const int pos = wa->fieldPos("docuno") - 1;
  for (int r : wa->liveRecnos())
    if (r != wa->recno() && wa->valueAt(r, pos).toString().trimmed() == typed) {
      // Two documents of one number could no longer be told apart.
      ui::message(QStringLiteral("같은 서류 번호가 있습니다!"));
      wa->replace("docuno", before_);
      box_->refresh();
      return false;
    }
  // The routines that find the document by number follow it.
  form_.rt().g().set("ddocuno", typed);
  before_ = typed;
  return true;
}

EarlierTitle::EarlierTitle(BaseForm& form, QWidget* parent, const QString& instance)
    : EarlierTitle(form, Library::A, parent, instance) {}

EarlierTitle::EarlierTitle(BaseForm& form, Library lib, QWidget* parent, const QString& instance) : QWidget(parent) {
  setObjectName(instance);
  const bool b = lib == Library::B;
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  // The lookups, with the captions of the header.
  struct Row {
    const char* cls;
    const char* caption;
    const char* bLabel;  // B's name of the caption
    bool bByName;        // B lists it by name when the header is made
  };
  static const Row rows[] = {{"납품처", "납 품 처", "Label6", true},  {"규격", "규    격", "Label7", false},
                             {"시험자", "시 험 자", "Label9", false}, {"채취자", "채 취 자", "Label10", false},
                             {"확인자", "확 인 자", "Label3", false}, {"채취장소", "채취장소", "Label11", false}};
  int r = 0;
  for (const Row& row : rows) {
    LookupSpec spec = *lookupSpec(QString::fromUtf8(row.cls));
    spec.caption = QString::fromUtf8(row.caption);
    auto* l = new HeaderLookup(form, spec, this);
    l->setLibrary(b ? Library::B : Library::A);
    // The header's code boxes all carry the lists' tooltip.
    l->codeBox()->setToolTip(QStringLiteral("좌측더블클릭: 코드순 /가나다순 ,우측클릭/Ins=삽입,현장명공란/Del=삭제!!"));
    // The headers' `규격` name is the kind's own.
    if (spec.className == QStringLiteral("규격")) l->bindNameToList();
    using D = HeaderLookup::DoubleClick;
    if (b) {
      l->setDoubleClick(spec.className == QStringLiteral("납품처") ? D::Reorder : D::FlagOnly);
      l->setRecalculatesOnChoice(true);
      if (QLabel* c = l->findChild<QLabel*>(QStringLiteral("Label1"))) c->setObjectName(QString::fromLatin1(row.bLabel));
      if (row.bByName) l->showByNameUntilUsed();
    } else if (spec.className == QStringLiteral("시험자") || spec.className == QStringLiteral("확인자")) {
      l->setDoubleClick(D::FlagOnly);
    }
    lookups_ << l;
    grid->addWidget(l, r++, 0);
    form.addMember(l->codeBox());
    form.addMember(l->nameBox());
  }
  // Dates and the lot size go straight into the document.
  auto plain = [&](const char* caption, const char* member, const char* field, int row, int col) {
    if (*caption) grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, col);
    auto* box = new DateBox(this);
    box->setObjectName(QString::fromUtf8(member));
    box->setBinding(form.bindingOf(QString::fromUtf8(field)));
    grid->addWidget(box, row, col + 1);
    form.addMember(box);
  };
  if (b) {
    // One calendar flag for the four dates.
    static const DateContainerDef header = [] {
      DateContainerDef d;
      d.name = QStringLiteral("title_dates");
      d.boxes = QStringList{"채취일자", "입고일자1", "입고일자2", "시험일자"};
      d.fields = QStringList{"CDATE", "NDATE", "NDATE1", "TDATE"};
      d.calendars = QStringList{"d2", "D3", "D4", "DAY1"};
      d.buttons = QStringList{"Command1", "Command2", "Command3", "Command4"};
      d.keepStacking = true;
      return d;
    }();
    const QList<QPair<const char*, const char*>> captions{
        {"Label1", "채취일자"}, {"Label12", "입고일자"}, {"Label5", "시험일자"}};
    auto* row = new QHBoxLayout;
    for (const auto& [name, text] : captions) {
      auto* l = new QLabel(QString::fromUtf8(text), this);
      l->setObjectName(QString::fromLatin1(name));
      row->addWidget(l);
    }
    grid->addLayout(row, 0, 1, 1, 3);
    dates_ = new CalendarDates(form, header, this);
    grid->addWidget(dates_, 1, 1, 2, 3);
    for (int i = 0; i < dates_->count(); ++i) form.addMember(dates_->box(i));
  } else {
    plain("시험일자", "시험일자", "tdate", 0, 1);
    plain("입고일자", "입고일자1", "ndate", 1, 1);
    plain("", "입고일자2", "ndate1", 1, 3);
    plain("채취일자", "채취일자", "cdate", 2, 1);
  }
  grid->addWidget(new QLabel(QStringLiteral("로트크기"), this), 3, 1);
  auto* size = new InputBox(this);
  size->setObjectName(QStringLiteral("로트크기"));
  size->setEntryColour(kWhite);
  size->setBinding(form.bindingOf(QStringLiteral("lot")));
  grid->addWidget(size, 3, 2);
  form.addMember(size);
  // The receiving lots, whatever the kind of test; lot_input commits.
  auto* lot = new LotNumberBox(form, this, LotNumberBox::Kind::Title);
  grid->addWidget(lot, 4, 1, 1, 2);
  number_ = new EarlierNumberField(form, this);
  number_->searchAfterFirstClick(b ? Library::B : Library::A);
  grid->addWidget(number_, 5, 1, 1, 2);
  for (QWidget* w : findChildren<QWidget*>())
    if (!w->objectName().isEmpty() && (qobject_cast<InputBox*>(w) || qobject_cast<DateBox*>(w) ||
                                       qobject_cast<QComboBox*>(w)))
      members_ << w->objectName();
  form.addMember(this);
}

HeaderLookup* EarlierTitle::lookup(const QString& className) const {
  for (HeaderLookup* l : lookups_)
    if (l->spec().className == className) return l;
  return nullptr;
}

bool renumberShownDocument(BaseForm& form, const QString& typed) {
  xb::WorkArea& wa = form.table();
  const QString d = typed.trimmed();
  form.rt().g().set("ddocuno", d);
  if (d.isEmpty() || wa.eof()) return false;
  const double value = num::val(d);
  const int pos = wa.fieldPos("docuno") - 1;
  for (int r : wa.liveRecnos())
    if (num::val(wa.valueAt(r, pos).toString()) == value) {
      ui::message(QStringLiteral("같은 서류 번호가 있습니다!"));
      return false;
    }
  // The number typed is the person's entry over the number the form showed.
  shell::reportCommit(form.rt(), 1, wa.enter(pos + 1, d, wa.get(pos + 1)));
  form.refreshForm();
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
