// The document header of the earlier class libraries: the date containers
// with their calendars, the number box and the `title` container.
#include "frame/older.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/globals.h"
#include "frame/lookups.h"
#include "frame/lotlists.h"
#include "frame/numbering.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace frame {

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

}  // namespace frame
