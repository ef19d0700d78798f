#include "frame/lookups.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <algorithm>
#include <utility>

#include "frame/baseform.h"
#include "frame/docsearch.h"
#include "frame/globals.h"
#include "frame/lotlists.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/documents.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace frame {

namespace {

const char kCodeTip[] = "좌측더블클릭: 코드순 /가나다순 ,우측클릭/Ins=삽입,현장명공란/Del=삭제!!";

QList<LookupSpec> buildSpecs() {
  using C = CommitMode;
  auto supplier = [](const char* cls, const char* caption, C mode, bool site, bool siteBox) {
    return LookupSpec{cls, caption, 2, "goname", "tmpResult", "납품처번호", "NAP_CODE", "납품처", "nap",
                      mode, site, siteBox, false};
  };
  auto person = [](const char* cls, const char* caption, const char* codeM, const char* codeF, const char* nameM,
                   const char* nameF, C mode) {
    return LookupSpec{cls, caption, 3, "name", "tmpResult1", codeM, codeF, nameM, nameF, mode, false, false, false};
  };
  return {
      supplier("납품처", "납 품 처", C::Locked, false, false),
      supplier("납품처1", "납 품 처", C::Plain, false, false),
      supplier("현장명", "현 장 명", C::Locked, true, false),
      supplier("현장명1", "현 장 명", C::Plain, true, true),
      person("시험자", "시 험 자", "시험자번호", "M_CODE", "시험자", "man", C::Plain),
      person("채취자", "채 취 자", "채취자번호", "C_CODE", "채취자", "cMAN", C::Locked),
      person("확인자", "확 인 자", "확인자번호", "H_CODE", "확인자", "hman", C::Locked),
      person("공정자", "공정관리자", "공정관리자번호", "h_CODE", "공정관리자", "hman", C::Plain),
      {"채취장소", "채취장소", 5, "name", "tmpResult2", "채취장소번호", "SA_CODE", "채취장소", "SANJI", C::Locked},
      {"규격", "", 4, "name", "tmpResult3", "규격번호", "j_CODE", "규격", "agg", C::Plain},
  };
}

QString trimmed(const xb::Value& v) { return text::alltrim(v.toString()); }

// The code box is narrow; its drop-down shows every column of the list (code,
// name, site) as wide as its widest entry, however narrow the box.
class CodeBox : public QComboBox {
 public:
  using QComboBox::QComboBox;
  void showPopup() override {
    if (auto* v = qobject_cast<QTableView*>(view())) {
      v->resizeColumnsToContents();
      int w = 2 * v->frameWidth();
      for (int c = 0; c < v->model()->columnCount(); ++c)
        if (!v->isColumnHidden(c)) w += v->columnWidth(c);
      if (count() > maxVisibleItems()) w += v->verticalScrollBar()->sizeHint().width();
      v->setMinimumWidth(std::max(w, width()));
    }
    QComboBox::showPopup();
  }
};


// The name typed beside a lookup renames the list's entry through the same
// entry as the document's field: where the document's question was asked
// (`followsDocument`), its answer holds for the list too (예: this name over
// whatever the list holds; 아니오 never comes here); where it was not, the
// list's own change elsewhere is asked about once, naming the box. An entry
// not yet on file (a new code, buffered) just takes the name.
void renameEntry(QWidget& at, xb::WorkArea& wa, int entry, const QString& field, const QString& typed,
                 const QVariant& shown, bool followsDocument) {
  if (!entry) return;
  const int pos = wa.fieldPos(field);
  if (!pos) return;
  // What this workstation last read of the entry, before the move reads it again.
  const QVariant read = entry > 0 && entry <= wa.reccount() ? QVariant(wa.valueAt(entry, pos - 1)) : QVariant();
  wa.go(entry);
  if (wa.eof()) return;
  if (entry < 0) {
    wa.replace(pos, typed);
    return;
  }
  const xb::Field& f = wa.field(pos);
  if (xb::compareValues(xb::fitValue(f, typed), xb::fitValue(f, wa.get(pos))) == 0 &&
      xb::compareValues(xb::fitValue(f, typed), xb::fitValue(f, shown)) == 0)
    return;
  const QVariant base = followsDocument ? QVariant(wa.onDisk(pos).value) : read;
  enterValues(at, wa, boxCaption(at), {{f.name, typed, base}});
}

// Whether the document's field is held elsewhere as other than `shown`: its
// entry asks the question then.
bool heldOtherwise(xb::WorkArea& doc, const QString& field, const QVariant& shown) {
  const int pos = doc.eof() ? 0 : doc.fieldPos(field);
  if (!pos) return false;
  const xb::Field& f = doc.field(pos);
  return xb::compareValues(xb::fitValue(f, doc.onDisk(pos).value), xb::fitValue(f, shown)) != 0;
}
}  // namespace

const LookupSpec* lookupSpec(const QString& className) {
  static const QList<LookupSpec> specs = buildSpecs();
  for (const LookupSpec& s : specs)
    if (s.className == className) return &s;
  return nullptr;
}

QString nextMasterCode(const QList<QString>& codes) {
  long long high = 0;
  for (const QString& c : codes) high = std::max(high, static_cast<long long>(num::val(c)));
  if (high >= 9999) return {};
  return QString::number(high + 1).rightJustified(4, QLatin1Char('0'));
}

QString libraryNextCode(Library lib, const QString& last) {
  const QString t = last.trimmed();
  if (t.isEmpty()) return QStringLiteral("0001");
  if (lib != Library::B) return nextMasterCode({t});
  return QString::number(static_cast<long long>(num::val(t)) + 1).rightJustified(t.size(), QLatin1Char('0'));
}

const LibraryLookupRow* libraryLookupRow(Library lib, const QString& className) {
  struct Row {
    Library lib;
    const char* cls;
    LibraryLookupRow row;
  };
  static const Row rows[] = {
      {Library::A, "납품처", {false, true, false, false}},
      {Library::B, "납품처", {false, true, false, false}},
      // B's 현장명: the supplier list by code and name, Hangul in its name box,
      // a code box whose keys do nothing (Ins adds no code; a right click does).
      {Library::B, "현장명", {true, true, true, true}},
  };
  for (const Row& r : rows)
    if (r.lib == lib && className == QString::fromUtf8(r.cls)) return &r.row;
  return nullptr;
}

HeaderLookup::HeaderLookup(BaseForm& form, const LookupSpec& spec, QWidget* parent, const QString& instance)
    : QWidget(parent), form_(form), spec_(spec) {
  setObjectName(instance.isEmpty() ? spec.className : instance);
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(3);
  if (!spec.caption.isEmpty()) {
    caption_ = new QLabel(spec.caption, this);
    caption_->setObjectName(QStringLiteral("Label1"));
    // Named, yet the caption the lookup's boxes go by.
    caption_->setProperty("kvqcCaption", true);
    caption_->setMinimumWidth(60);
    lay->addWidget(caption_);
  }
  code_ = new CodeBox(this);
  code_->setObjectName(spec.codeMember);
  code_->setEditable(true);
  code_->setInsertPolicy(QComboBox::NoInsert);
  code_->setToolTip(QString::fromUtf8(kCodeTip));
  code_->setMaxVisibleItems(20);
  items_ = new QStandardItemModel(this);
  code_->setModel(items_);
  auto* view = new QTableView(code_);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  code_->setView(view);
  code_->setMinimumWidth(70);
  code_->setMaximumWidth(80);
  code_->installEventFilter(this);
  code_->lineEdit()->installEventFilter(this);
  lay->addWidget(code_);
  name_ = new InputBox(this);
  name_->setObjectName(spec.nameMember);
  name_->setKorean(true);
  name_->setBinding(form.bindingOf(spec.nameField));
  name_->installEventFilter(this);
  // The supplier's name box of AIR and WASH has the lighter entry colour.
  if (spec.area == 2 && formIsAny(form.finame(), {"AIR", "WASH"})) name_->setEntryColour(QColor(188, 255, 255));
  lay->addWidget(name_, 1);
  if (spec.siteBox) {
    siteBox_ = new InputBox(this);
    siteBox_->setObjectName(QStringLiteral("현장명"));
    siteBox_->setKorean(true);
    lay->addWidget(siteBox_, 1);
    siteBox_->installEventFilter(this);
    connect(siteBox_, &InputBox::left, this, [this] { siteAccepted(); });
  }
  connect(code_, QOverload<int>::of(&QComboBox::activated), this, [this](int row) {
    if (filling_ || row < 0) return;
    const QString code = items_->item(row, 0)->text();
    code_->setEditText(code);
    acceptCode(code);
  });
  connect(code_->lineEdit(), &QLineEdit::returnPressed, this, [this] { acceptCode(code_->currentText()); });
  connect(name_, &InputBox::left, this, [this] { nameAccepted(); });
  connect(&form, &BaseForm::refreshed, this, [this] { refresh(); });
  form.addMember(code_);
  form.addMember(name_);
  if (siteBox_) form.addMember(siteBox_);
  init();
}

xb::WorkArea& HeaderLookup::list() const {
  xb::WorkArea* wa = form_.rt().session().area(spec_.area);
  if (!wa)
    throw shell::Failure({11, QStringLiteral("%1번 작업영역에 열린 테이블이 없습니다").arg(spec_.area), {}, spec_.className, 0});
  return *wa;
}

QStringList HeaderLookup::listedCodes() const {
  QStringList out;
  for (int r = 0; r < items_->rowCount(); ++r) out << items_->item(r, 0)->text();
  return out;
}

void HeaderLookup::fill(bool byCode, bool again) {
  xb::WorkArea& wa = list();
  // The supplier lists of CONJIL and GCRE2 carry the site names once filled
  // again; CONJIL shows them.
  const bool sitesAgain = again && !spec_.site && spec_.area == 2 && formIsAny(form_.finame(), {"CONJIL", "GCRE2"});
  const bool sites = spec_.site || sitesAgain;
  const int cpos = wa.fieldPos("code") - 1, npos = wa.fieldPos(spec_.listName) - 1;
  const int hpos = sites ? wa.fieldPos("hyname") - 1 : -1;
  struct Item {
    QString code, name, site;
  };
  QList<Item> rows;
  // The list as the file holds it now: codes another workstation added, changed or deleted.
  wa.revalidate();
  for (int r : wa.liveRecnos())
    rows << Item{trimmed(wa.valueAt(r, cpos)), text::rtrim(wa.valueAt(r, npos).toString()),
                 hpos >= 0 ? text::rtrim(wa.valueAt(r, hpos).toString()) : QString()};
  std::stable_sort(rows.begin(), rows.end(), [byCode](const Item& a, const Item& b) {
    return byCode ? num::val(a.code) < num::val(b.code) : text::compare(a.name, b.name) < 0;
  });
  filling_ = true;
  const QString keep = code_->currentText();
  items_->clear();
  for (const Item& i : rows) {
    QList<QStandardItem*> cells{new QStandardItem(i.code), new QStandardItem(i.name)};
    if (sites) cells << new QStandardItem(i.site);
    items_->appendRow(cells);
  }
  if (auto* v = qobject_cast<QTableView*>(code_->view())) v->setColumnHidden(2, sitesAgain && formIs(form_.finame(), "GCRE2"));
  showCode(keep);
  filling_ = false;
}

void HeaderLookup::showCode(const QString& code) {
  // The list stands on the code's row: the box left (as its list opens, as
  // the form closes) then chooses nothing, where a box off its list would
  // choose the row of what it shows.
  const bool was = std::exchange(filling_, true);
  int row = -1;
  for (int r = 0; r < items_->rowCount() && row < 0; ++r)
    if (items_->item(r, 0)->text() == code) row = r;
  code_->setCurrentIndex(row);
  code_->setEditText(code);
  filling_ = was;
}

bool HeaderLookup::commitList() {
  xb::WorkArea& wa = list();
  const xb::CommitResult r = spec_.commit == CommitMode::Locked ? wa.tableUpdateLocked(false) : wa.tableUpdate(false);
  for (const auto& [pending, real] : r.appended)
    if (pending == entry_) entry_ = real;
  return shell::reportCommit(form_.rt(), spec_.area, r);
}

void HeaderLookup::commitDocument() {
  shell::Runtime& rt = form_.rt();
  xb::WorkArea& doc = form_.table();
  if (spec_.commit == CommitMode::Locked)
    shell::s_save(rt);
  else
    shell::reportCommit(rt, 1, doc.tableUpdate(false));
  rt.session().select(1);
}

void HeaderLookup::init() {
  vars::Registry& g = form_.rt().g();
  g.set(QStringLiteral("R_마우스"), 1);
  xb::WorkArea& wa = list();
  const int npos = wa.fieldPos(spec_.listName) - 1;
  bool removed = false;
  for (int r : wa.liveRecnos()) {
    if (spec_.keepBlank || !trimmed(wa.valueAt(r, npos)).isEmpty()) continue;
    wa.go(r);
    wa.deleteRecord();
    removed = true;
  }
  if (removed) commitList();
  fill(true, false);
  xb::WorkArea* doc = form_.tableOrNull();
  shownCode_ = doc && !doc->eof() ? trimmed(doc->get(spec_.codeField)) : QString();
  docShownCode_ = shownCode_;
  docShownRecno_ = doc && !doc->eof() ? doc->recno() : 0;
  showCode(shownCode_);
  entry_ = spec_.area != 3 ? entryOf(shownCode_) : 0;
  if (siteBox_ && entry_) siteBox_->setText(siteOf(entry_));
  if (siteBox_) siteShown_ = siteBox_->text();
  form_.rt().session().select(1);
}

int HeaderLookup::entryOf(const QString& code) const {
  if (code.isEmpty()) return 0;
  xb::WorkArea& wa = list();
  const int cpos = wa.fieldPos("code") - 1;
  wa.revalidate();
  for (int r : wa.visibleRecnos())  // from the top, in the stored order
    if (trimmed(wa.valueAt(r, cpos)) == code) return r;
  return 0;
}

QString HeaderLookup::siteOf(int entry) const {
  xb::WorkArea& wa = list();
  return text::rtrim(wa.valueAt(entry, wa.fieldPos("hyname") - 1).toString());
}

bool HeaderLookup::keepsSiteName(const xb::WorkArea& doc) const {
  return form_.finame().contains(QStringLiteral("HJBHAP"), Qt::CaseInsensitive) && doc.fieldPos("hjang");
}

void HeaderLookup::refresh() {
  xb::WorkArea* doc = form_.tableOrNull();
  if (!doc) return;
  shownCode_ = doc->eof() ? QString() : trimmed(doc->get(spec_.codeField));
  const int recno = doc->eof() ? 0 : doc->recno();
  if (!code_->lineEdit()->hasFocus()) showCode(shownCode_);
  // What the focused code box shows stays the base of its pick, unless the
  // form now shows another document.
  if (!code_->lineEdit()->hasFocus() || recno != docShownRecno_) {
    docShownCode_ = shownCode_;
    docShownRecno_ = recno;
  }
  if (nameOnList_ && !name_->hasFocus()) {
    // The name shown, and edited, is the document's supplier's: with no
    // supplier of that code the list stands past its end and edits nothing.
    xb::WorkArea& wa = list();
    entry_ = entryOf(shownCode_);
    if (entry_) {
      wa.go(entry_);
    } else {
      wa.goBottom();
      if (!wa.eof()) wa.skip(1);
    }
    name_->refresh();
  }
  // A form that keeps the site name shows the document's own, empty or not.
  if (siteBox_ && !siteBox_->hasFocus() && keepsSiteName(*doc)) {
    siteBox_->setText(doc->eof() ? QString() : text::rtrim(doc->get("hjang").toString()));
    siteShown_ = siteBox_->text();
  }
}

QVariant HeaderLookup::shownName() const {
  if (!nameOnList_) return name_->text();
  // The document's name is shown nowhere: as this workstation read it.
  const xb::WorkArea* doc = form_.tableOrNull();
  return doc && !doc->eof() ? doc->get(spec_.nameField) : QVariant();
}

bool HeaderLookup::namesWithCode() const {
  if (nameOnList_) return false;
  if (preset_ == Library::Current) return true;
  // The earlier sampling place ties the document to the place it renames.
  return spec_.className == QStringLiteral("채취장소") && entry_;
}

CellEntry HeaderLookup::enterDocument(QWidget& at, const QList<EntryValue>& values) {
  xb::WorkArea& doc = form_.table();
  if (doc.eof()) return CellEntry::Stored;
  // The pair as the screen showed it and the file holds it, accepted again
  // (the code box accepts what it shows as its list opens), is no entry:
  // nothing to ask about. The file's value where this workstation holds no
  // change of the field: a buffer of other fields is no reason to take the
  // other's change for what was shown.
  const bool changes = std::any_of(values.begin(), values.end(), [&](const EntryValue& v) {
    const int pos = doc.fieldPos(v.field);
    if (!pos) return false;
    const xb::Value value = xb::fitValue(doc.field(pos), v.value);
    if (xb::compareValues(value, xb::fitValue(doc.field(pos), v.shown)) != 0) return true;
    // Only a value accepted as shown is read from the file.
    const xb::DiskField file = doc.onDisk(pos);
    return xb::compareValues(value, file.edited ? doc.get(pos) : xb::fitValue(doc.field(pos), file.value)) != 0;
  });
  if (!changes) return CellEntry::Stored;
  QString name = boxCaption(*code_);
  if (name.isEmpty()) name = boxCaption(*name_);
  const CellEntry e = enterValues(at, doc, name, values);
  form_.rt().session().select(1);
  if (e == CellEntry::KeptTheirs || e == CellEntry::Gone) {
    // The lookup stands on the pair the file holds, as after its own pick.
    fresh_ = false;
    const QString kept = doc.eof() ? QString() : trimmed(doc.get(spec_.codeField));
    entry_ = e == CellEntry::Gone && spec_.area == 3 ? 0 : entryOf(kept);
  }
  showDocument();
  return e;
}

void HeaderLookup::showDocument() {
  xb::WorkArea* doc = form_.tableOrNull();
  const bool none = !doc || doc->eof();
  shownCode_ = none ? QString() : trimmed(doc->get(spec_.codeField));
  docShownCode_ = shownCode_;
  docShownRecno_ = none ? 0 : doc->recno();
  showCode(shownCode_);
  name_->refresh();
  if (siteBox_) {
    if (!none && keepsSiteName(*doc))
      siteBox_->setText(text::rtrim(doc->get("hjang").toString()));
    else if (entry_)
      siteBox_->setText(siteOf(entry_));
    siteShown_ = siteBox_->text();
  }
  form_.rt().session().select(1);
}

bool HeaderLookup::acceptCode(const QString& typed) {
  if (preset_ == Library::Current) {
    accept(typed);
    return true;
  }
  const QString code = typed.trimmed();
  xb::WorkArea& wa = list();
  if (byNameUntilUsed_) {
    byNameUntilUsed_ = false;
    fill(true);
  }
  int found = 0;
  // An empty code chooses nothing (by its beginning it would take the first entry).
  if (!code.isEmpty()) {
    const int cpos = wa.fieldPos("code") - 1;
    wa.revalidate();
    for (int r : wa.visibleRecnos())
      if (trimmed(wa.valueAt(r, cpos)).startsWith(code)) {
        found = r;
        break;
      }
  }
  if (!found && spec_.className == QStringLiteral("규격")) {
    ui::message(QStringLiteral("해당코드 번호가 없습니다!!!"));
    code_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  if (!found) return true;
  entry_ = found;
  fresh_ = false;
  // The chosen entry is the list's current row (the kinds' limit boxes show it).
  wa.go(found);
  const QString chosen = trimmed(wa.valueAt(found, wa.fieldPos("code") - 1));
  const QString name = text::rtrim(wa.valueAt(found, wa.fieldPos(spec_.listName) - 1).toString());
  showCode(chosen);
  shownCode_ = chosen;
  const CellEntry e = enterDocument(*code_, {{spec_.codeField, chosen, docShownCode_}, {spec_.nameField, name, shownName()}});
  if (e == CellEntry::Gone || e == CellEntry::Refused) return true;
  // The list stands on the entry of the code the document holds.
  if (e == CellEntry::KeptTheirs && entry_) wa.go(entry_);
  name_->refresh();
  form_.rt().session().select(1);
  if (recalculates_) {
    // B's header commits the people's (but the sampler's), the places' and
    // the kinds' list before the document.
    static const QStringList commits{"시험자", "확인자", "채취장소", "규격"};
    if (commits.contains(spec_.className)) commitList();
    form_.rt().session().select(1);
    runFormStep(*this, [this] { form_.화면계산표시(); });
    form_.refreshForm();
  }
  return true;
}

void HeaderLookup::accept(const QString& typed) {
  const QString code = typed.trimmed();
  xb::WorkArea& wa = list();
  // The code box accepts what it shows when it is left for the name box: a
  // new entry still waiting for its name leaves the document as it was.
  if (fresh_ && entry_ && code == trimmed(wa.valueAt(entry_, wa.fieldPos("code") - 1))) return;
  if (code != shownCode_ || !entry_) {
    entry_ = entryOf(code);
    fresh_ = false;
  }
  const QString name = entry_ ? text::rtrim(wa.valueAt(entry_, wa.fieldPos(spec_.listName) - 1).toString()) : QString();
  xb::WorkArea& doc = form_.table();
  showCode(code);
  shownCode_ = code;
  if (!doc.eof()) {
    QList<EntryValue> values{{spec_.codeField, code, docShownCode_}};
    // Without a code the document keeps the name it holds.
    if (!code.isEmpty() && !fresh_) values.push_back({spec_.nameField, name, shownName()});
    if (spec_.site && entry_ && keepsSiteName(doc))
      values.push_back({QStringLiteral("hjang"), wa.valueAt(entry_, wa.fieldPos("hyname") - 1),
                        siteBox_ ? QVariant(siteShown_) : doc.get("hjang")});
    const CellEntry e = enterDocument(*code_, values);
    if (e == CellEntry::Gone || e == CellEntry::Refused) return;
  }
  name_->refresh();
  if (siteBox_ && entry_ && !keepsSiteName(doc)) {
    siteBox_->setText(siteOf(entry_));
    siteShown_ = siteBox_->text();
  }
  if (spec_.area == 2) commitDocument();
  form_.rt().session().select(1);
  runFormStep(*this, [this] { form_.화면계산표시(); });
  form_.refreshForm();
}

void HeaderLookup::newCode() {
  xb::WorkArea& wa = list();
  const int cpos = wa.fieldPos("code") - 1;
  QList<QString> codes;
  wa.revalidate();
  for (int r : wa.liveRecnos()) codes << wa.valueAt(r, cpos).toString();
  QString code = nextMasterCode(codes);
  if (preset_ != Library::Current) {
    QString last;
    for (const QString& c : codes)
      if (!c.trimmed().isEmpty() && (last.isEmpty() || num::val(c) > num::val(last))) last = c.trimmed();
    // The supplier lists number in the width of their last code (rule B of
    // both earlier libraries), the others in four digits.
    const bool suppliers = spec_.area == 2;
    code = libraryNextCode(suppliers ? Library::B : Library::A, last);
  }
  if (code.isEmpty()) {
    ui::message(QStringLiteral("코드가 9999까지 모두 쓰여 새 코드를 만들 수 없습니다!"));
    return;
  }
  // The list stays on its row: what the form shows of the document's entry
  // (a kind's limits) is not the blank new one's.
  const int stood = wa.eof() ? 0 : wa.recno();
  wa.appendBlank();
  wa.replace("code", code);
  entry_ = wa.recno();
  fresh_ = true;
  xb::WorkArea* doc = form_.tableOrNull();
  freshKeepName_ = doc && !doc->eof() ? doc->get(spec_.nameField).toString() : QString();
  commitList();
  fill(true);
  if (!nameOnList_ && stood > 0 && stood <= wa.reccount()) wa.go(stood);
  shownCode_ = code;
  showCode(code);
  name_->setText(QString());  // for the new entry's name; the document is not touched yet
  name_->setFocus(Qt::OtherFocusReason);
  form_.rt().session().select(1);
}

void HeaderLookup::setLibrary(Library lib) {
  preset_ = lib;
  if (const LibraryLookupRow* row = libraryLookupRow(lib, spec_.className)) {
    keysIgnored_ = row->keysIgnored;
    if (row->hangulName) name_->setKorean(true);
    if (row->hidesSites && spec_.site) {
      spec_.site = false;
      fill(true, false);
    }
    if (row->nameOnList) bindNameToList();
  }
  // The earlier 규격 explains its own boxes.
  if (lib != Library::Current && spec_.className == QStringLiteral("규격")) {
    code_->setToolTip(QStringLiteral("여기에서 더블클릭을 할때마다 코드순 또는 가나다순 으로 표시 됩니다.!!!"));
    name_->setToolTip(QStringLiteral("여기에서 새로 입력하고 엔터키를 치면 수정,INSER=신규입력,DEL=삭제 됩니다.!!!"));
  }
}

void HeaderLookup::showByNameUntilUsed() {
  fill(false, false);
  byNameUntilUsed_ = true;
}

void HeaderLookup::bindNameToList() {
  nameOnList_ = true;
  shell::Runtime* rt = &form_.rt();
  const int area = spec_.area;
  name_->setBinding({[rt, area] { return rt->session().area(area); }, spec_.listName});
  refresh();
}

bool HeaderLookup::deleteEntry() {
  static const QStringList deletes{"확인자", "채취자", "시험자", "채취장소", "납품처"};
  if (preset_ == Library::Current || !deletes.contains(spec_.className)) return false;
  xb::WorkArea& wa = list();
  bool gone = false;
  if (entry_ > 0 && entry_ <= wa.reccount() && !wa.deletedAt(entry_)) {
    wa.go(entry_);
    wa.deleteRecord();
    // The list is read again from its table: the deletion goes there first.
    gone = commitList();
    if (!gone) wa.recall();
  }
  entry_ = 0;
  fresh_ = false;
  fill(true);
  // The document keeps its code and name.
  refresh();
  name_->setFocus(Qt::OtherFocusReason);
  form_.rt().session().select(1);
  return gone;
}

void HeaderLookup::toggleOrder() {
  vars::Registry& g = form_.rt().g();
  // In the earlier libraries only the checker, the tester and the site
  // reorder their list; the others flip the shared flag and keep the order.
  static const QStringList reorders{"확인자", "시험자", "현장명"};
  const bool flagOnly = doubleClick_ == DoubleClick::FlagOnly ||
                        (doubleClick_ == DoubleClick::Preset && preset_ != Library::Current &&
                         !reorders.contains(spec_.className));
  if (flagOnly) {
    g.set(QStringLiteral("R_마우스"), g.number(QStringLiteral("R_마우스")) == 1 ? 0 : 1);
    return;
  }
  if (g.number(QStringLiteral("R_마우스")) == 1) {
    fill(true);
    g.set(QStringLiteral("R_마우스"), 0);
  } else {
    fill(false);
    g.set(QStringLiteral("R_마우스"), 1);
  }
}

void HeaderLookup::earlierNameKey(int key) {
  static const QStringList people{"시험자", "채취자", "확인자"};
  if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !people.contains(spec_.className) || !entry_) return;
  // Enter names the person this lookup last chose or added.
  xb::WorkArea& wa = list();
  wa.go(entry_);
  renameEntry(*name_, wa, entry_, spec_.listName, name_->text(), nameShown_, false);
  fill(true);
  form_.rt().session().select(1);
}

void HeaderLookup::earlierNameLeft() {
  if (recalculates_ && spec_.className != QStringLiteral("채취장소")) {
    // B's header: the held entry takes the name, so does the document, and
    // the form recalculates. Without a held entry only the document changes.
    const QString typed = name_->text();
    xb::WorkArea& wa = list();
    // The box bound to the document's name has entered it already, asked
    // about another's name; written again here it would undo a 아니오.
    xb::WorkArea& doc = form_.table();
    // Entered by its box, the document's name was asked about there.
    const bool asked = !nameOnList_ || heldOtherwise(doc, spec_.nameField, shownName());
    const CellEntry e = nameOnList_ ? enterDocument(*name_, {{spec_.nameField, typed, shownName()}}) : CellEntry::Stored;
    if (e == CellEntry::Gone) return;
    // 아니오 to the document's name (here or in its box): the list keeps it too.
    const bool kept = e == CellEntry::KeptTheirs ||
                      (!doc.eof() && doc.fieldPos(spec_.nameField) && text::rtrim(doc.get(spec_.nameField).toString()) != text::rtrim(typed));
    if (!kept) renameEntry(*name_, wa, entry_, spec_.listName, typed, nameShown_, asked);
    form_.rt().session().select(1);
    runFormStep(*this, [this] { form_.화면계산표시(); });
    form_.refreshForm();
    return;
  }
  // Only the sampling place renames when its name box is left, and ties the
  // document to the place; the others name on Enter or edit the list itself.
  const bool typedNow = std::exchange(nameTyped_, false);
  if (spec_.className != QStringLiteral("채취장소") || !entry_) return;
  const QString typed = typedNow ? typedName_ : name_->text();
  xb::WorkArea& wa = list();
  wa.go(entry_);
  const QString code = trimmed(wa.get("code"));
  QList<EntryValue> values{{spec_.codeField, code, docShownCode_}};
  if (typedNow) values.push_back({spec_.nameField, typed, nameShown_});
  xb::WorkArea& doc = form_.table();
  const bool asked = typedNow && heldOtherwise(doc, spec_.nameField, nameShown_);
  const CellEntry e = enterDocument(*name_, values);
  if (e == CellEntry::Gone) return;
  if (e != CellEntry::KeptTheirs) renameEntry(*name_, wa, entry_, spec_.listName, typed, nameShown_, asked);
  fill(true);
  form_.rt().session().select(1);
  if (recalculates_) runFormStep(*this, [this] { form_.화면계산표시(); });
  form_.refreshForm();
}

void HeaderLookup::nameAccepted() {
  if (preset_ != Library::Current) return earlierNameLeft();
  // What was typed is the lookup's to enter (the box left it); else the
  // box shows what code set, in the document already.
  const bool typedNow = std::exchange(nameTyped_, false);
  const QString typed = typedNow ? typedName_ : name_->text();
  xb::WorkArea& wa = list();
  xb::WorkArea& doc = form_.table();
  if (fresh_ && typed.trimmed().isEmpty()) {
    // The new entry got no name: the document keeps what it had; the blank
    // entry goes at the next opening.
    if (!doc.eof() && !typedNow && doc.get(spec_.nameField).toString() != freshKeepName_)
      doc.replace(spec_.nameField, freshKeepName_);
    fresh_ = false;
    entry_ = 0;
    showDocument();
    form_.refreshForm();
    return;
  }
  // The list's entry takes the name after the document's entry, and only
  // as its answer says.
  bool asked = false;
  CellEntry docEntry = CellEntry::Stored;
  if (!doc.eof()) {
    QList<EntryValue> values;
    if (entry_) {
      const QString code = trimmed(wa.valueAt(entry_, wa.fieldPos("code") - 1));
      // Only passed through: the code the document holds is not entered again.
      if (typedNow || nameOnList_ || code != docShownCode_) values.push_back({spec_.codeField, code, docShownCode_});
    }
    if (typedNow)
      values.push_back({spec_.nameField, typed, nameShown_});
    else if (nameOnList_)
      values.push_back({spec_.nameField, typed, shownName()});
    fresh_ = false;
    for (const EntryValue& v : values)
      if (v.field == spec_.nameField) asked = heldOtherwise(doc, spec_.nameField, v.shown);
    if (!values.isEmpty()) docEntry = enterDocument(*name_, values);
    if (docEntry == CellEntry::Gone) return;
  }
  if (entry_ && docEntry != CellEntry::KeptTheirs) {
    renameEntry(*name_, wa, entry_, spec_.listName, typed, typedNow ? QVariant(nameShown_) : QVariant(shownName()), asked);
    commitList();
  }
  fill(true);
  fresh_ = false;
  commitDocument();
  runFormStep(*this, [this] { form_.화면계산표시(); });
  form_.refreshForm();
}

void HeaderLookup::siteAccepted() {
  if (!siteBox_) return;
  const QString typed = siteBox_->text();
  const bool typedNow = std::exchange(siteTyped_, false) || typed != siteShown_;
  xb::WorkArea& wa = list();
  xb::WorkArea& doc = form_.table();
  CellEntry e = CellEntry::Stored;
  bool asked = false;
  if (typedNow && !doc.eof() && keepsSiteName(doc)) {
    asked = heldOtherwise(doc, QStringLiteral("hjang"), siteShown_);
    e = enterDocument(*siteBox_, {{QStringLiteral("hjang"), typed, siteShown_}});
    if (e == CellEntry::Gone) return;
  }
  if (entry_ && e != CellEntry::KeptTheirs) {
    renameEntry(*siteBox_, wa, entry_, QStringLiteral("hyname"), typed, siteShown_, asked);
    commitList();
  }
  fill(true);
  siteShown_ = siteBox_->text();
  commitDocument();
  runFormStep(*this, [this] { form_.화면계산표시(); });
  form_.refreshForm();
}

bool HeaderLookup::eventFilter(QObject* o, QEvent* e) {
  if (o == siteBox_) {
    if (e->type() == QEvent::FocusIn || ((e->type() == QEvent::KeyPress || e->type() == QEvent::InputMethod) &&
                                         !siteBox_->pendingEdit()))
      siteShown_ = siteBox_->text();
    if (e->type() == QEvent::FocusOut && siteBox_->pendingEdit()) siteTyped_ = true;
    return false;
  }
  if (o == name_) {
    // What the box showed before the first key is the base of the entry.
    if (e->type() == QEvent::FocusIn || ((e->type() == QEvent::KeyPress || e->type() == QEvent::InputMethod) &&
                                         !name_->pendingEdit()))
      nameShown_ = name_->text();
    // The name typed goes to the document with the code, as one entry of
    // the lookup's (nameAccepted), not as the box's own.
    if (e->type() == QEvent::FocusOut && userMove(static_cast<QFocusEvent*>(e)->reason()) && name_->pendingEdit() &&
        !name_->isReadOnly() && namesWithCode()) {
      typedName_ = name_->text();
      nameTyped_ = true;
      name_->dropEdit();
    }
  }
  // The earlier 규격's name box hands Ins, Enter and Del to the code-list
  // entry; the key is typed into the box as well.
  if (o == name_) {
    if (e->type() == QEvent::KeyPress && preset_ != Library::Current && spec_.className != QStringLiteral("규격"))
      earlierNameKey(static_cast<QKeyEvent*>(e)->key());
    if (e->type() == QEvent::KeyPress && preset_ != Library::Current && spec_.className == QStringLiteral("규격")) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      const int code = key == Qt::Key_Insert                           ? 22
                       : key == Qt::Key_Return || key == Qt::Key_Enter ? 13
                       : key == Qt::Key_Delete                         ? 7
                                                                       : 0;
      if (code) {
        shell::Runtime& rt = form_.rt();
        try {
          shell::runSteps(spec_.className, {{QStringLiteral("hman_input"), [&] {
                                               shell::hman_input(rt, code, form_.finame(), spec_.className);
                                             }}});
        } catch (const shell::QuitRequested&) {
        }
        rt.session().select(1);
        fill(rt.g().number(QStringLiteral("R_마우스")) == 1);
      }
    }
    return false;
  }
  if (o == code_ || o == code_->lineEdit()) {
    switch (e->type()) {
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (byNameUntilUsed_) {
          byNameUntilUsed_ = false;
          fill(true);
        }
        // A code box without a key handler: the keys edit the box only.
        if (keysIgnored_) return false;
        if (k->key() == Qt::Key_Insert) {
          newCode();
          if (spec_.typable) return true;
        }
        if (k->key() == Qt::Key_Delete && preset_ != Library::Current) {
          deleteEntry();
          return true;
        }
        // Esc does what it does from any box: the window takes it (closes).
        if (k->key() == Qt::Key_Escape && !k->modifiers()) {
          QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
          QApplication::sendEvent(&form_, &again);
          return true;
        }
        if (spec_.typable) return false;
        // The code box is worked with the mouse: keys move on to the name box.
        if (k->key() == Qt::Key_Down || k->key() == Qt::Key_F4) return false;
        name_->setFocus(Qt::TabFocusReason);
        return true;
      }
      case QEvent::ContextMenu:
        newCode();
        return true;
      case QEvent::MouseButtonDblClick:
        toggleOrder();
        return true;
      case QEvent::FocusOut:
        // The earlier 규격 is not left with a code its list lacks.
        if (o == code_ && preset_ != Library::Current && spec_.className == QStringLiteral("규격") &&
            static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason && !refusing_) {
          refusing_ = true;
          acceptCode(code_->currentText());
          refusing_ = false;
        }
        // The library lookups of HAPSUN25 recalculate whenever the code box is left.
        // Not as the closing form hides (its results are released by then),
        // nor where a question's window took the focus: the box is not left.
        // The recalculation is the form's own step.
        if (o == code_ && userMove(static_cast<QFocusEvent*>(e)->reason()) && form_.isVisible() &&
            formIs(form_.finame(), "HAPSUN25")) {
          runFormStep(*code_, [this] {
            form_.화면계산표시();
            form_.refreshForm();
          });
        }
        break;
      default: break;
    }
  }
  return QWidget::eventFilter(o, e);
}

// ---- lot number ----

LotNumberBox::LotNumberBox(BaseForm& form, QWidget* parent, Kind kind) : QWidget(parent), form_(form), kind_(kind) {
  setObjectName(QStringLiteral("로트번호"));
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel(QStringLiteral("로트 번호"), this);
  lay->addWidget(caption);
  box_ = new InputBox(this);
  caption->setBuddy(box_);
  box_->setObjectName(QStringLiteral("로트번호"));
  box_->setToolTip(QStringLiteral("여기를 클릭 하면 로트번호에 대한 자료가 표시 됩니다.!!!"));
  box_->setBinding(form.bindingOf(QStringLiteral("TNO")));
  lay->addWidget(box_, 1);
  connect(box_, &InputBox::doubleClicked, this, [this] { doubleClick(); });
  connect(box_, &InputBox::left, this, [this] { accepted(); });
  form.addMember(box_);
}

void LotNumberBox::doubleClick() {
  if (formIsAny(form_.finame(), {"GRADE25", "GRADE5", "NEWGR25", "NEWGR5", "HAPSUN25"})) return;
  shell::Runtime& rt = form_.rt();
  const bool receiving = kind_ != Kind::Class || rt.g().number(QStringLiteral("검사종류")) == 1;
  if (!openDialog(receiving ? QStringLiteral("수입로트리스트검사") : QStringLiteral("로트리스트_검사"))) return;
  xb::WorkArea* lots = rt.session().area(6);
  if (!lots || lots->eof()) return;
  if (halfEnteredLot(*lots)) {
    ui::message(halfEnteredLotText());
    return;
  }
  xb::WorkArea& doc = form_.table();
  if (doc.eof()) return;
  // The lot chosen is the person's entry: every value it brings, the
  // supplier's code and name with them, as one write over what the
  // document showed.
  QList<EntryValue> values;
  for (const auto& [pos, value] : shell::lotValues(rt)) values.push_back({doc.field(pos).name, value, doc.get(pos)});
  for (const char* field : {"nap_code", "nap"})
    if (const int pos = doc.fieldPos(QString::fromLatin1(field)); pos && lots->fieldPos(QString::fromLatin1(field))) {
      values.erase(std::remove_if(values.begin(), values.end(),
                                  [&](const EntryValue& v) { return v.field.compare(QLatin1String(field), Qt::CaseInsensitive) == 0; }),
                   values.end());
      values.push_back({doc.field(pos).name, lots->get(QString::fromLatin1(field)), doc.get(pos)});
    }
  rt.g().set(QStringLiteral("현레코드위치"), doc.recno());
  if (!values.isEmpty() && enterValues(*box_, doc, boxCaption(*box_), values) == CellEntry::Gone) return;
  rt.session().select(1);
  form_.refreshForm();
}

void LotNumberBox::accepted() {
  if (kind_ == Kind::Class) runFormStep(*this, [this] { form_.화면계산표시(); });
}

// ---- title ----

TitleHeader::TitleHeader(BaseForm& form, QWidget* parent, const QString& instance) : QWidget(parent) {
  setObjectName(instance);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  struct Row {
    const char* cls;
    const char* caption;
  };
  const Row rows[] = {{"납품처", "납  품  처"}, {"시험자", "시  험  자"}, {"채취자", "채  취  자"},
                      {"확인자", "확  인  자"}, {"채취장소", "채취  장소"}, {"규격", "규      격"}};
  auto* lot = new LotNumberBox(form, this, LotNumberBox::Kind::Title);
  grid->addWidget(lot, 0, 0);
  int r = 1;
  for (const Row& row : rows) {
    LookupSpec spec = *lookupSpec(QString::fromUtf8(row.cls));
    spec.caption = QString::fromUtf8(row.caption);
    spec.commit = CommitMode::Locked;
    auto* l = new HeaderLookup(form, spec, this);
    if (spec.className == QStringLiteral("납품처")) l->nameBox()->setEntryColour(QColor(188, 255, 255));
    lookups_ << l;
    grid->addWidget(l, r++, 0);
  }
  struct DateRow {
    const char* caption;
    const char* member;
    const char* field;
  };
  const DateRow dates[] = {{"시험  일자", "Dpk1", "tdate"}, {"입고  일자", "Dpk2", "ndate"}, {"", "Dpk3", "ndate1"},
                           {"채취 일자", "Dpk4", "cdate"}};
  int dr = 0;
  for (const DateRow& d : dates) {
    auto* cap = new QLabel(QString::fromUtf8(d.caption), this);
    auto* box = new DateBox(this);
    box->setObjectName(QString::fromUtf8(d.member));
    box->setBinding(form.bindingOf(QString::fromUtf8(d.field)));
    // The period's end has no caption of its own.
    if (!*d.caption) box->setProperty("caption", QStringLiteral("입고 일자 까지"));
    grid->addWidget(cap, dr, 1);
    grid->addWidget(box, dr, 2);
    form.addMember(box);
    ++dr;
  }
  // The period reads "ndate 부터 ndate1 까지".
  grid->addWidget(new QLabel(QStringLiteral("부터"), this), 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("까지"), this), 2, 3);
  grid->addWidget(new DocNumberField(form, this), dr++, 1, 1, 2);
  struct Plain {
    const char* caption;
    const char* member;
    const char* field;
  };
  for (const Plain& p : {Plain{"로트  크기", "로트크기", "LOT"}, Plain{"생산공장", "생산공장", "chae"}}) {
    auto* cap = new QLabel(QString::fromUtf8(p.caption), this);
    auto* box = new InputBox(this);
    box->setObjectName(QString::fromUtf8(p.member));
    box->setEntryColour(QColor(188, 255, 255));
    box->setBinding(form.bindingOf(QString::fromUtf8(p.field)));
    grid->addWidget(cap, dr, 1);
    grid->addWidget(box, dr++, 2);
    form.addMember(box);
  }
}

HeaderLookup* TitleHeader::lookup(const QString& className) const {
  for (HeaderLookup* l : lookups_)
    if (l->spec().className == className) return l;
  return nullptr;
}

}  // namespace frame
