#include "frame/recordlist.h"

#include <utility>

#include <QScrollBar>
#include <QTimer>

#include <QFocusEvent>
#include <QFont>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStyle>

#include "frame/baseform.h"
#include "frame/cells.h"
#include "frame/docsearch.h"
#include "frame/globals.h"
#include "frame/lookups.h"
#include "frame/older.h"
#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace frame {

namespace {

// The record list's own rows, before the shared ones.
const QList<FormColumns>& ownRows() {
  static const QList<FormColumns> o{
      {"BAEHAPSU", {"nap", "납 품 처"}, {"jdate", "작성일자"}, {}},
      {"WCON IPTEST WSACHK", {"tdate", "시험일자"}, {"nap", "납 품 처"}, {}},
      {"MTRUCK", {"t", "차 번 호"}, {"tdate", "시험일자"}, {}},
      {"MISUNG", {"man", "시 험 자"}, {"tdate", "시험일자"}, {}},
      {"BLTEST", {"tdate", "시험일자"}, {"man", "시 험 자"}, {}},
      {"RCHK", {"nap", "납 품 처"}, {"cdate", "채취일자"}, {}},
      // The intermediate inspection lists its test date, not the sampling date.
      {"RCHK3", {"nap", "납 품 처"}, {"tdate", "시험일자"}, {}},
      {"GONGJUNG", {"tdate", "시험일자"}, {"nap1", "납 품 처"}, {}},
      {"CMPT", {"jong", "종    류"}, {"tno", "로트번호"}, {"tdate", "공시체제작일", 100}},
  };
  return o;
}

// Forms whose 규격 column shows `type` when AGG decides.
const QStringList& typeInsteadOfAgg() {
  static const QStringList l{"BAEHAPSU", "GCRE2", "HJBHAP", "STREP", "NHJBHAP", "GCRE",   "CUNIT", "WCON",  "MTRUCK",
                             "MISUNG",   "WASH",  "BLTEST", "RCHK",  "RCHK2",   "DONG",   "KANGDO", "STREP2",
                             // Their tables carry the test header's agg ahead of type, yet the
                             // screens list the mix designation.
                             "AIR",      "CONJIL", "GONGJUNG", "RECONJU"};
  return l;
}

ListColumn lc(const char* f, const char* h) { return {QString::fromUtf8(f), QString::fromUtf8(h)}; }

}  // namespace

const QList<FormColumns>& sharedFormColumns() {
  static const QList<FormColumns> rows{
      {"CONMIX", {"type", "규격명"}, {"sno", "SNO"}, {}},
      {"STIP", {"tno", "로트번호"}, {"tdate", "시험일자"}, {}},
      {"SATEST", {"tdate", "시험일자"}, {"cjejo", "시멘트제조사"}, {"sjejo", "모래산지"}},
      {"PYO1", {"tdate", "시험일자"}, {"man", "시험자"}, {"sanji", "채취장소"}},
      {"MWONGA", {"jdate", "작성일자"}, {"type", "규격명"}, {"jman", "작성자"}},
      {"CPKT", {"nap", "납품처"}, {"type", "규    격"}, {"tno", "로트번호"}},
      {"GULGAE", {"tno", "로트번호"}, {"tdate", "시험일자"}, {"man", "시험자"}},
      {"ADREP", {"com", "제조회사"}, {"type", "규격명"}, {"tno", "로트번호"}},
      {"HEPT", {"nap", "납품처"}, {"jong", "종    류"}, {"tno", "로트번호"}},
      {"SUTEST UWAT", {"sugu", "지하수종류"}, {"tno", "로트번호"}, {"tdate", "시험일자"}},
      {"SUSU", {"tno", "로트번호"}, {"tdate", "시험일자"}, {"man", "시험자"}},
      {"WPT", {"hu", "후로우값"}, {"tno", "로트번호"}, {"kdate", "공시체제조일"}},
      {"JUNG", {"tdate", "시험일자"}, {"man", "시험자"}, {"tdate", "시험일자"}},
      {"SENGSAN", {"tdate", "작업일자"}, {"type", "규 격 명"}, {"m3", "생산량"}},
      {"STTEST", {"tdate", "시험일자"}, {"sa", "기준SA"}, {"wa", "기준W"}},
      {"XRSCHART", {"pj", "품질특성"}, {"gy", "검사특성"}, {"gg1", "기간(시작일)"}},
  };
  return rows;
}

QList<ListColumn> recordListColumns(const QString& finameRaw, const QStringList& tableFields) {
  const QString fin = finameRaw.trimmed().toUpper();
  // Column 4, the 규격 column: the mix designation or the aggregate kind.
  ListColumn spec{QString(), QStringLiteral("규 격 명")};
  for (const QString& f : tableFields) {
    const QString u = f.toUpper();
    if (u.startsWith("TYPE")) {
      spec = {QStringLiteral("type"), QStringLiteral("규  격"), 80};
      break;
    }
    if (u.startsWith("AGG")) {
      const bool type = formIsAny(fin, typeInsteadOfAgg());
      spec = {type ? QStringLiteral("type") : QStringLiteral("agg"), QStringLiteral("규  격"), type ? 80 : 90};
      break;
    }
  }
  QList<ListColumn> cols{lc("docuno", "서류번호"), lc("nap", "납 품 처"), lc("tdate", "시험일자"), spec};
  for (const QList<FormColumns>* rows : {&ownRows(), &sharedFormColumns()})
    for (const FormColumns& o : *rows) {
      if (!formIsAnyOf(fin, o.keys)) continue;
      cols[1] = o.c2;
      cols[2] = o.c3;
      cols[3] = o.c4.heading.isEmpty() ? spec : o.c4;
    }
  if (formIs(fin, "XRSCHART")) cols << lc("gg2", "기간(종료일)");
  // The shipping register (GCRE2, the local one, keeps the common columns).
  if (fin == QLatin1String("GCRE"))
    cols = {lc("docuno", "서류번호"), lc("cdate", "제조일자"), lc("saho", "현장명"), {QStringLiteral("type"), QStringLiteral("규  격"), 80}};
  if (fin.contains("NASATEST")) cols = {lc("docuno", "서류번호"), lc("tdate", "시험일자"), lc("type", "규격명")};
  return cols;
}

// ---- model ----

namespace {
QStringList boundFields(xb::WorkArea* area, const QList<ListColumn>& cols) {
  QStringList out;
  for (const ListColumn& c : cols)
    out << (!c.field.isEmpty() && area->fieldPos(c.field) ? c.field : QStringLiteral("docuno"));
  return out;
}
}  // namespace

RecordListModel::RecordListModel(xb::WorkArea* area, const QList<ListColumn>& columns, QObject* parent)
    : xb::TableModel(area, boundFields(area, columns), parent), columns_(columns) {}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const ListColumn& c = columns_[index.column()];
  const bool unbound = c.field.isEmpty() || !area()->fieldPos(c.field);
  if (!looks_.isEmpty()) {
    const Look& k = looks_.value(index.column());
    if (role == Qt::BackgroundRole) return k.background;
    if (role == Qt::FontRole && k.bold) {
      QFont f;
      f.setBold(true);
      return f;
    }
  }
  if (role == Qt::BackgroundRole) {
    if (recnoAt(index.row()) == highlight_) return QColor(255, 157, 255);
    if (index.column() == 0) return QColor(192, 220, 192);
    return QColor(Qt::white);
  }
  if (unbound && (role == Qt::DisplayRole || role == Qt::EditRole)) return QString();
  if (c.tick) {
    if (role == Qt::CheckStateRole)
      return xb::TableModel::data(index, Qt::EditRole).toInt() == 1 ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole || role == Qt::EditRole) return QString();
  }
  return xb::TableModel::data(index, role);
}

bool RecordListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (index.isValid() && columns_.value(index.column()).tick) {
    // The form stores the mark itself, under its lock.
    if (role == Qt::CheckStateRole && onTick) onTick(index.row());
    emit dataChanged(index, index);
    return role == Qt::CheckStateRole;
  }
  if (index.isValid() && role == Qt::EditRole && onEntry) return onEntry(index, value);
  return xb::TableModel::setData(index, value, role);
}

QVariant RecordListModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o == Qt::Horizontal && role == Qt::DisplayRole && section < columns_.size()) return columns_[section].heading;
  if (o == Qt::Horizontal && !looks_.isEmpty() && section < looks_.size()) {
    if (role == Qt::ForegroundRole) return looks_[section].headerText;
    if (role == Qt::FontRole) {
      QFont f;
      f.setBold(looks_[section].bold);
      return f;
    }
  }
  return xb::TableModel::headerData(section, o, role);
}

void RecordListModel::setColumnLook(int column, const QColor& background, const QColor& headerText, bool bold) {
  while (looks_.size() < columns_.size()) looks_ << Look{Qt::white, Qt::black, false};
  if (column < 0 || column >= looks_.size()) return;
  looks_[column] = {background, headerText, bold};
  if (rowCount() > 0) emit dataChanged(index(0, column), index(rowCount() - 1, column));
  emit headerDataChanged(Qt::Horizontal, column, column);
}

Qt::ItemFlags RecordListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = xb::TableModel::flags(index);
  const ListColumn& c = columns_.value(index.column());
  const int pos = c.field.isEmpty() ? 0 : area()->fieldPos(c.field);
  // The number is changed in the number box (which keeps numbers apart) and
  // a date in a date box; typing over a cell of the list changes neither.
  if (!pos || c.field.compare(QStringLiteral("docuno"), Qt::CaseInsensitive) == 0 ||
      area()->field(pos).type == xb::FieldType::Date || area()->field(pos).type == xb::FieldType::DateTime ||
      computed_.contains(c.field, Qt::CaseInsensitive))
    f &= ~Qt::ItemIsEditable;
  if (c.tick) f = (f & ~Qt::ItemIsEditable) | Qt::ItemIsUserCheckable;
  return f;
}

// ---- list ----

RecordList::RecordList(BaseForm& form, QWidget* parent) : QTableView(parent), form_(form), publics_(&form.rt().g()) {
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->setDefaultSectionSize(20);
  verticalHeader()->hide();
  horizontalHeader()->setHighlightSections(false);  // headings not bold
  numberCells(this);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) { headingClicked(s); });
  form.setRecordList(this);
}

RecordList::~RecordList() {
  if (library_) publics_->set("work", 0);
}

void RecordList::setComputedFields(const QStringList& fields) {
  computed_ = fields;
  if (model_) model_->setComputedFields(fields);
}

QList<ListColumn> RecordList::columns() const { return model_ ? model_->listColumns() : QList<ListColumn>{}; }

void RecordList::setup() {
  if (preset_ != Library::Current) {
    setupEarlier();
    return;
  }
  vars::Registry& g = form_.rt().g();
  g.set("work", 1);
  xb::WorkArea& wa = form_.table();
  if (!keepDocument_) {
    wa.goBottom();
    g.set("ddocuno", wa.get("docuno"));
  }
  setObjectName(form_.finame());
  QStringList fields;
  for (const xb::Field& f : wa.fields()) fields << f.name;
  loading_ = true;
  auto next = std::make_unique<RecordListModel>(
      &wa, fixed_.isEmpty() ? recordListColumns(form_.finame(), fields) : fixed_, this);
  next->onTick = [this](int row) {
    if (!model_) return;
    if (model_->currentRow() != row) {
      setCurrentIndex(model_->index(row, 0));  // the row step
    }
    if (onTick) onTick();
  };
  next->onEntry = [this](const QModelIndex& at, const QVariant& typed) { return enterCell(at, typed); };
  next->setComputedFields(computed_);
  setModel(next.get());
  model_ = std::move(next);
  for (int i = 0; i < model_->listColumns().size(); ++i) {
    const int w = model_->listColumns()[i].width;
    // A tick column is narrower than the style's smallest section.
    if (w < horizontalHeader()->minimumSectionSize()) horizontalHeader()->setMinimumSectionSize(w);
    setColumnWidth(i, w);
  }
  fitColumns(false);
  g.set(QStringLiteral("현레코드위치"), wa.eof() ? wa.reccount() + 1 : wa.recno());
  model_->setHighlight(wa.eof() ? 0 : wa.recno());
  selectCurrent();
  loading_ = false;
}

namespace {

// The widest text a list shows of a field: a number or a date whole, a code,
// a time or a designation of up to 12 bytes as figures or syllables. Names
// and places keep the column's own width.
QStringList widestShown(const xb::Field& f) {
  using xb::FieldType;
  switch (f.type) {
    case FieldType::Numeric:
    case FieldType::Float: {
      const int whole = f.width - (f.decimals > 0 ? f.decimals + 1 : 0);
      const QString tail = f.decimals > 0 ? QStringLiteral(".") + QString(f.decimals, QLatin1Char('9')) : QString();
      return {QString(std::max(whole, 1), QLatin1Char('9')) + tail};
    }
    case FieldType::Date:
      return {QStringLiteral("2099.12.31")};
    case FieldType::DateTime:
      return {QStringLiteral("2099.12.31 23:59")};
    case FieldType::Character:
      if (f.width <= 12) return {QString(f.width, QLatin1Char('9')), QString(f.width / 2, QChar(0xD55C))};
      return {};
    default:
      return {};
  }
}

}  // namespace

void RecordList::fitColumns(bool bold) {
  if (!model_) return;
  QFont cellFont = font();
  cellFont.setBold(bold || cellFont.bold());
  const QFontMetrics cells(cellFont), heads(horizontalHeader()->font());
  // The style's text margins a side, and the grid line, which the cell gives up.
  const int cellMargin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + (showGrid() ? 1 : 0);
  const int headMargin = 2 * horizontalHeader()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
  xb::WorkArea* area = model_->area();
  const QList<ListColumn>& cols = model_->listColumns();
  for (int i = 0; i < cols.size(); ++i) {
    int need = 0;
    for (const QString& line : model_->headerData(i, Qt::Horizontal).toString().split(QLatin1Char('\n')))
      need = std::max(need, heads.horizontalAdvance(line) + headMargin);
    if (const int pos = cols[i].tick || cols[i].field.isEmpty() ? 0 : area->fieldPos(cols[i].field); pos > 0)
      for (const QString& t : widestShown(area->fields()[pos - 1]))
        need = std::max(need, cells.horizontalAdvance(t) + cellMargin);
    if (columnWidth(i) < need) setColumnWidth(i, need);
  }
}

void RecordList::selectCurrent(int column) {
  if (!model_) return;
  const int row = model_->currentRow();
  if (row < 0) return;
  const int col = column >= 0 ? column : currentIndex().isValid() ? currentIndex().column() : 0;
  const bool was = loading_;
  loading_ = true;
  // Only the row is brought into view: the list never moves sideways under
  // the pointer, so that a press whose focus stepped the list lands on the
  // cell it was aimed at.
  const int across = horizontalScrollBar()->value();
  setCurrentIndex(model_->index(row, col));
  scrollTo(model_->index(row, col));
  horizontalScrollBar()->setValue(across);
  loading_ = was;
}

void RecordList::reload() {
  if (!model_) return;
  if (entering_) {
    // The view is still closing the cell's editor: the rows are read once it has.
    reloadAfterEntry_ = true;
    return;
  }
  // The column the user stands in stays current when the rows are read anew
  // (another workstation's change read by a click into a cell).
  const int column = currentIndex().isValid() ? currentIndex().column() : -1;
  loading_ = true;
  model_->reload();
  selectCurrent(column);
  loading_ = false;
  viewport()->update();
  // The document shown was deleted (here or by another workstation): a live one is shown instead.
  xb::WorkArea* wa = form_.tableOrNull();
  if (!stepping_ && wa && wa == model_->area() && !wa->eof() && wa->deleted()) {
    const bool elsewhere = wa->deletedElsewhere();
    standOnLiveDocument(*wa);
    loading_ = true;
    model_->reload();
    selectCurrent();
    loading_ = false;
    rowStep();
    // Another workstation's deletion found by a redraw (a click's, a
    // lookup's): the user is told why the form moved. The keys typed next
    // are an entry of the document shown instead, in its first box.
    if (elsewhere) shell::tellDeletedDocument(&form_);
    form_.focusFirstBox();
  }
  // A row the form appended itself and then listed opens the boxes again.
  closeBoxesAtEnd();
}

void RecordList::closeBoxesAtEnd() {
  xb::WorkArea* wa = form_.tableOrNull();
  const bool atEnd = wa && wa->eof();
  auto close = [&](QWidget* w, bool bound, bool readOnly, auto setReadOnly) {
    if (!bound) return;
    const bool closedHere = w->property("kvqcClosedAtEnd").toBool();
    if (atEnd && !readOnly) {
      setReadOnly(true);
      w->setProperty("kvqcClosedAtEnd", true);
    } else if (!atEnd && closedHere) {
      setReadOnly(false);
      w->setProperty("kvqcClosedAtEnd", false);
    }
  };
  for (InputBox* b : form_.findChildren<InputBox*>())
    close(b, b->binding().bound() && b->binding().area() == wa, b->isReadOnly(), [b](bool on) { b->setReadOnly(on); });
  for (DateBox* b : form_.findChildren<DateBox*>())
    close(b, b->binding().bound() && b->binding().area() == wa, b->isReadOnly(), [b](bool on) { b->setReadOnly(on); });
}

void RecordList::rowStep() {
  if (stepping_ || !model_) return;
  stepping_ = true;
  struct Done {
    bool& b;
    ~Done() { b = false; }
  } done{stepping_};
  ++steps_;
  steppedHidden_ = !window()->isVisible();
  vars::Registry& g = form_.rt().g();
  xb::WorkArea& wa = form_.table();
  // A deleted document never stays current: the next in the list's order, else the previous, else none.
  if (standOnLiveDocument(wa)) {
    const bool was = loading_;
    loading_ = true;
    model_->reload();
    selectCurrent();
    loading_ = was;
  }
  closeBoxesAtEnd();
  g.set("ddocuno", wa.get("docuno"));
  if (preset_ != Library::Current) {
    // The earlier lists leave the position, the highlight and the search box alone.
    runFormStep(*this, [this] { form_.화면계산표시(); });
    form_.refreshForm();
    return;
  }
  g.set(QStringLiteral("현레코드위치"), wa.eof() ? wa.reccount() + 1 : wa.recno());
  model_->setHighlight(wa.eof() ? 0 : wa.recno());
  if (DocSearch* s = form_.search()) s->box()->setText(wa.get("docuno").toString().trimmed());
  if (onRowChange) onRowChange();
  runFormStep(*this, [this] { form_.화면계산표시(); });
  form_.refreshForm();
}

void RecordList::focusInEvent(QFocusEvent* e) {
  QTableView::focusInEvent(e);
  // The focus a dialog gives its focus widget as it shows is no entry into
  // the list: the opening ran the row step already.
  if (std::exchange(steppedHidden_, false) && e->reason() == Qt::TabFocusReason) return;
  if (e->reason() != Qt::OtherFocusReason && userMove(e->reason())) rowStep();
}

void RecordList::showEvent(QShowEvent* e) {
  QTableView::showEvent(e);
  // Shown without taking the focus: a later entry into the list is the user's.
  QTimer::singleShot(0, this, [this] { steppedHidden_ = false; });
}

void RecordList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (loading_ || !model_ || !current.isValid()) return;
  model_->setCurrentRow(current.row());
  rowStep();
}

bool RecordList::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool opening = state() != QAbstractItemView::EditingState;
  Edited shown;
  if (opening && model_ && index.isValid()) {
    // What the cell shows before the first key goes into its editor.
    xb::WorkArea* wa = model_->area();
    const QString field = model_->listColumns().value(index.column()).field;
    const int recno = model_->recnoAt(index.row());
    const int pos = field.isEmpty() ? 0 : wa->fieldPos(field);
    if (pos && recno) {
      shown = {recno, index.column(), wa->valueAt(recno, pos - 1), {}};
      if (const int code = wa->fieldPos(pairedCode(field))) shown.code = wa->valueAt(recno, code - 1);
    }
  }
  const bool editing = QTableView::edit(index, trigger, event);
  if (editing && opening) edited_ = shown;
  return editing;
}

QString RecordList::pairedCode(const QString& nameField) const {
  xb::WorkArea* wa = model_ ? model_->area() : nullptr;
  if (!wa || nameField.isEmpty()) return {};
  for (const HeaderLookup* l : form_.findChildren<HeaderLookup*>())
    if (l->spec().nameField.compare(nameField, Qt::CaseInsensitive) == 0 && wa->fieldPos(l->spec().codeField))
      return l->spec().codeField;
  return {};
}

bool RecordList::enterCell(const QModelIndex& at, const QVariant& typed) {
  if (!model_ || !at.isValid() || at.row() >= model_->rowCount()) return false;
  xb::WorkArea& wa = *model_->area();
  const QString field = model_->listColumns().value(at.column()).field;
  const int pos = field.isEmpty() ? 0 : wa.fieldPos(field);
  if (!pos) return false;
  // A copy: the row step below may read a server's rows again, and with
  // them a new field list.
  const xb::Field f = wa.field(pos);
  xb::Value v = typed;
  // A text for a number field is taken only when it is a number: a letter
  // never becomes a 0 over the stored value.
  if (numberFieldType(f.type) && typed.typeId() == QMetaType::QString) {
    static const QRegularExpression shape(QStringLiteral("^ *[+-]?(\\d+\\.?\\d*|\\.\\d+)? *$"));
    if (!shape.match(typed.toString()).hasMatch()) return false;
    v = num::val(typed.toString());
  }
  const int recno = model_->recnoAt(at.row());
  if (!recno) return false;
  if (wa.eof() || wa.recno() != recno) {
    // A cell of another row: that document is made the current one first.
    model_->setCurrentRow(at.row());
    rowStep();
    if (wa.eof() || wa.recno() != recno) return false;
  }
  const QString codeField = pairedCode(field);
  const int codePos = codeField.isEmpty() ? 0 : wa.fieldPos(codeField);
  // What the cell showed: what its editor opened on, else the row as this
  // workstation holds it.
  QVariant shown = wa.get(pos), shownCode = codePos ? wa.get(codePos) : QVariant();
  if (edited_.recno == recno && edited_.column == at.column() && edited_.value.isValid()) {
    shown = edited_.value;
    if (codePos && edited_.code.isValid()) shownCode = edited_.code;
  }
  edited_ = {};
  // Left as it was shown: no entry.
  if (xb::compareValues(xb::fitValue(f, v), xb::fitValue(f, shown)) == 0) return true;
  // A question's own loop takes the focus from the editor: its second
  // commit of the same typing is no entry.
  if (entering_) return false;
  entering_ = true;
  struct Done {
    bool& b;
    ~Done() { b = false; }
  } done{entering_};
  QList<EntryValue> values{{f.name, v, shown}};
  // The name of a lookup goes with the code it was shown with, as the
  // lookup's own entry of a name does.
  if (codePos) values.push_back({wa.field(codePos).name, shownCode, shownCode});
  const QString name = model_->headerData(at.column(), Qt::Horizontal).toString().simplified();
  const CellEntry e = enterValues(*this, wa, name, values);
  if (std::exchange(reloadAfterEntry_, false)) QMetaObject::invokeMethod(this, [this] { reload(); }, Qt::QueuedConnection);
  if (e == CellEntry::Refused) takeFocusBack(*this);
  return e == CellEntry::Stored;
}

void RecordList::headingClicked(int section) {
  if (preset_ != Library::Current) {
    earlierHeadingClicked(section);
    return;
  }
  const QList<ListColumn> cols = columns();
  if (section < 0 || section >= cols.size()) return;
  if (formIsAny(form_.finame(), {"NASATEST", "PYOCHK", "HAPSUN25", "WSACHK"})) return;
  if (section == 0 || (section == 2 && !library_ && formIs(form_.finame(), "GONGJUNG")))
    sort_doc(form_, QStringLiteral("docuno"));
  else if (!library_ && cols[section].field == QStringLiteral("nap"))
    sort_doc(form_, QStringLiteral("nap"));
  else
    return;
  form_.refreshForm();
}

void RecordList::setupEarlier() {
  vars::Registry& g = form_.rt().g();
  xb::WorkArea& wa = form_.table();
  g.set("ddocuno", wa.get("docuno"));
  form_.setWindowTitle(QStringLiteral("Quorlan"));
  setObjectName(form_.finame());
  QStringList fields;
  for (const xb::Field& f : wa.fields()) fields << f.name;
  loading_ = true;
  auto next = std::make_unique<RecordListModel>(&wa, libraryListColumns(preset_, form_.finame(), fields), this);
  next->onEntry = [this](const QModelIndex& at, const QVariant& typed) { return enterCell(at, typed); };
  next->setComputedFields(computed_);
  setModel(next.get());
  model_ = std::move(next);
  for (int i = 0; i < model_->listColumns().size(); ++i) setColumnWidth(i, model_->listColumns()[i].width);
  fitColumns(true);
  marks_ = std::make_unique<ColumnMarks>(model_->listColumns().size());
  applyMarks();
  selectCurrent();
  loading_ = false;
  form_.refreshForm();
}

void RecordList::applyMarks() {
  if (!model_ || !marks_) return;
  for (int c = 0; c < model_->listColumns().size(); ++c) {
    const ColumnMarks::Look k = marks_->look(c);
    model_->setColumnLook(c, k.background, k.headerText, k.bold);
  }
}

void RecordList::earlierHeadingClicked(int section) {
  if (!model_ || !marks_ || !marks_->click(section)) return;
  applyMarks();
  xb::WorkArea& wa = form_.table();
  QStringList fields;
  for (const xb::Field& f : wa.fields()) fields << f.name;
  const QString key = librarySortKey(preset_, form_.finame(), section, fields);
  // The order lives in memory for this area only; a key the table lacks
  // leaves the order as it was.
  if (!key.isEmpty() && wa.fieldPos(key)) {
    const int here = wa.eof() ? 0 : wa.recno();
    wa.indexOn(key, QStringLiteral("idx_") + key);
    if (here) wa.go(here);
  }
  reload();
  form_.refreshForm();
}

void sort_doc(BaseForm& form, const QString& field) {
  xb::WorkArea& wa = form.table();
  const int here = wa.eof() ? 0 : wa.recno();
  const QString f = field.trimmed().toLower();
  if (f != QStringLiteral("docuno") && f != QStringLiteral("nap")) return;
  wa.indexOn(f, QStringLiteral("idx_") + f);
  if (here) wa.go(here);
}

}  // namespace frame
