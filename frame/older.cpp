/*
 * Builds the older controls a document form can host: a title strip, two search strips, an
 * analysis bar, a second record grid, plain grid templates and the container bars. They work on
 * the current row of a work area (the form's table, or the host's for a container bar), so a press
 * usually moves that row first and then refreshes the form or moves the focus. The number of the
 * document in hand also travels in the global `ddocuno`, which save() reads back. Rows are written
 * to a work area's buffer and committed later, and the commit's result goes to
 * shell::reportCommit. A Library value given to a constructor selects the earlier behaviour.
 */
#include "frame/older.h"

#include <QDate>
#include <QEvent>
#include <QFrame>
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
  // The site serves three times: as the logo's text when the picture is not found, in its tooltip,
  // and as the argument of the dialog that a click opens.
  site_ = form.rt().installation().value(QStringLiteral("maker/site"));
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  for (int i = 1; i <= 3; ++i) {
    auto* c = new QFrame(this);
    c->setObjectName(QStringLiteral("Container%1").arg(i));
    c->setFrameShape(QFrame::NoFrame);
    // Only the middle frame has contents and takes the stretch; the first and third are fixed
    // spacers four pixels wide.
    if (i == 2) {
      auto* inner = new QHBoxLayout(c);
      inner->setContentsMargins(8, 0, 8, 0);
      logo_ = new QLabel(c);
      logo_->setObjectName(QStringLiteral("Image1"));
      // A pixmap that cannot be loaded is null rather than an error, so the label falls back to
      // the site, and to "QC" when the site is empty too.
      const QPixmap pic(QStringLiteral(":/bmpico/zpn.gif"));
      if (!pic.isNull())
        logo_->setPixmap(pic);
      else
        logo_->setText(site_.isEmpty() ? QStringLiteral("QC") : site_);
      logo_->setCursor(Qt::PointingHandCursor);
      logo_->setToolTip(site_ + QStringLiteral(" : 여기를 클릭하면 바로 갑니다"));
      // A QLabel has no clicked signal, so its mouse events are routed to eventFilter() below.
      logo_->installEventFilter(this);
      inner->addWidget(logo_);
      inner->addStretch();
      auto* l2 = new QLabel(QStringLiteral("DATE :"), c);
      l2->setObjectName(QStringLiteral("Label2"));
      // Written once, when the strip is built, and from the clock rather than today(): a date
      // given to setToday() does not show here, and a form left open past midnight keeps the old
      // day.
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
  // These three frames stay out of the layout and hidden; they exist only under their object
  // names.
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
    // The stretch after the first label pushes the two date labels to the right edge.
    if (QLatin1String(name) == QLatin1String("Label54")) inner->addStretch();
  }
  form.addMember(this);
}

// Acts on the release of a mouse button over the logo and returns true, so the label itself does
// not get that event. In the earlier strip logo_ stays null and no object matches it.
bool TitleStrip::eventFilter(QObject* o, QEvent* e) {
  if (o == logo_ && e->type() == QEvent::MouseButtonRelease) {
    clickLogo();
    return true;
  }
  return QWidget::eventFilter(o, e);
}

// The test of logo_ makes this a no-op for the earlier strip, which has no logo and never reads a
// site.
void TitleStrip::clickLogo() {
  if (logo_) openDialog(QStringLiteral("intnet"), site_);
}

// ---- 찾기 ----

QString ConsonantSearch::syllable(int button) {
  // The fourteen syllables stand in the same order as the consonant captions in the constructor,
  // so one index serves both: 0 is ㄱ and 가, 13 is ㅎ and 하. Any other index gives an empty string.
  // Change the two strings together.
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
    // The index is captured by value and counts from 0, as syllable() expects, while the object
    // names count from 1: Command1 calls press(0).
    connect(b, &QPushButton::clicked, this, [this, i] { press(i); });
    gl->addWidget(b);
  }
  lay->addWidget(group);
}

// The delegated constructor has already built the buttons; setting lib_ afterwards is enough
// because it is read only when a button is pressed.
ConsonantSearch::ConsonantSearch(BaseForm& form, Library lib, QWidget* parent) : ConsonantSearch(form, parent) {
  lib_ = lib;
}

void ConsonantSearch::press(int button) {
  xb::WorkArea& wa = form_.table();
  // The record number, not the place in the order, is kept, because the next line changes the
  // order. 0 means that no row was current.
  const int here = wa.eof() ? 0 : wa.recno();
  // The supplier order must be set before the seek, which searches by it, and it stays in force
  // after the press.
  wa.indexOn(QStringLiteral("nap"), QStringLiteral("nap_idx"));
  const bool found = wa.seek(syllable(button));  // not found: past the last document
  // Only the earlier libraries return to the row shown before; the current one leaves the table
  // past its last row and refreshes the form in that state.
  if (!found && here && lib_ != Library::Current) wa.go(here);
  form_.refreshForm();
  form_.focusRecordList();
}

// ---- 찾기입력 ----

SearchStrip::SearchStrip(BaseForm& form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(QStringLiteral("찾기입력"));
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  // Adds a caption and its box and returns the box, so that the two with behaviour can be kept in
  // members. The mix kind's box is not kept and is reached by its object name.
  auto add = [&](const char* caption, const char* member) {
    lay->addWidget(new QLabel(QString::fromUtf8(caption), this));
    auto* b = new InputBox(this);
    b->setObjectName(QString::fromUtf8(member));
    lay->addWidget(b);
    return b;
  };
  number_ = add("서류번호", "서류번호");
  // Ten characters is the full length of a number: eight for the date and two for the serial.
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
  // Building the strip moves the form's table to its last row, and both `ddocuno` and the number
  // box start from that document.
  wa.goBottom();
  form.rt().g().set("ddocuno", wa.get("docuno"));
  number_->setText(wa.get("docuno").toString().trimmed());
}

// Puts the current document's number back in the box, dropping text typed but not yet searched
// for, and enables the box before giving it the focus.
void SearchStrip::numberClicked() {
  number_->setText(form_.table().get("docuno").toString().trimmed());
  number_->setEnabled(true);
  number_->setFocus(Qt::MouseFocusReason);
  form_.refreshForm();
}

SearchStrip::SearchStrip(BaseForm& form, Library lib, QWidget* parent) : SearchStrip(form, parent) { lib_ = lib; }

// Blank input matches nothing. Library A pads both sides to ten characters and compares them
// whole, so "20240315" does not find "2024031502"; the other libraries take it as a beginning and
// do find it.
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
  // A failed locate leaves the table past its last row, so the record number is kept to bring the
  // shown document back. It is 0 when there was none.
  const int here = wa.eof() ? 0 : wa.recno();
  // Empty text skips the search but counts as not found, so leaving the box blank gives the same
  // message and returns the focus to it.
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
  // The dialog hands over its choice as the current row of work area 6; with no such area, or
  // either table past its end, there is nothing to copy.
  xb::WorkArea* lots = rt.session().area(6);
  xb::WorkArea& doc = form_.table();
  if (!lots || lots->eof() || doc.eof()) return;
  if (halfEnteredLot(*lots)) {
    ui::message(halfEnteredLotText());
    return;
  }
  // The lot chosen is the person's entry of every value it brings.
  QList<EntryValue> values;
  // Only fields present in both tables are carried over. Each goes with the new value and the
  // value the document holds now, so that enterValues() has both.
  for (const QString& name : lotHeaderFields())
    if (doc.fieldPos(name) && lots->fieldPos(name)) values.push_back({name, lots->get(name), doc.get(name)});
  // Gone ends the click before the form is refreshed. With no common field nothing is entered, but
  // the steps below still run.
  if (!values.isEmpty() && enterValues(*lot_, doc, boxCaption(*lot_), values) == CellEntry::Gone) return;
  // Makes area 1 the selected one again, the area under which the form's table is reported in
  // save().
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
  // Relies on Command6 being among the buttons just added, because button() returns null for a
  // name it cannot find.
  button(QStringLiteral("Command6"))->setVisible(referenceForms().contains(form.finame()));
}

AnalysisBar::AnalysisBar(BaseForm& form, Library lib, QWidget* parent) : QWidget(parent), form_(form), lib_(lib) {
  setObjectName(QStringLiteral("분석단추"));
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  // The preset is applied to the finished button list before any widget exists; the tab chain
  // comes last because it needs the widgets in place.
  addBarButtons(this, lay,
                presetBarButtons(documentBarButtons(form, barLayout(form.finame(), false), [this] { newDocument(); },
                                                    [this] { save(); }),
                                 lib, QStringLiteral("분석단추")));
  chainTabOrder(this);
}

QPushButton* AnalysisBar::button(const QString& name) const { return findChild<QPushButton*>(name); }

// Adds a document and leaves it current. An empty number means that none was made, and then the
// list is not rebuilt.
void AnalysisBar::newDocument() {
  xb::WorkArea& wa = form_.table();
  if (!analysisBarCopiesShown(lib_)) wa.goBottom();  // the copy is of the bottom row, not of the one shown
  const QString docuno = addNumberedDocument(form_);
  if (docuno.isEmpty()) return;
  if (RecordList* l = form_.recordList()) l->setup();
  // Comes after setup() so that the new document is current whichever row the rebuilding of the
  // list left.
  goToDocument(form_.table(), docuno);
  form_.focusRecordList();
}

void AnalysisBar::save() {
  shell::Runtime& rt = form_.rt();
  // Chart forms keep further data in area 7, which is committed and reported on its own before the
  // document table.
  if (form_.finame().contains(QStringLiteral("CHART")))
    if (xb::WorkArea* chart = rt.session().area(7)) shell::reportCommit(rt, 7, chart->tableUpdate(false));
  xb::WorkArea& wa = form_.table();
  // The document to return to is the one named by `ddocuno`, not the table's current row. It is
  // read once here, so both moves below use the same number whatever setup() stores meanwhile.
  const QString number = rt.g().text("ddocuno").trimmed();
  goToDocument(wa, number);
  shell::reportCommit(rt, 1, wa.tableUpdate(false));
  if (RecordList* l = form_.recordList()) l->setup();
  // The commit and the rebuilding of the list can move the table, so the document is looked up a
  // second time before the form is refreshed.
  goToDocument(wa, number);
  form_.focusRecordList();
  form_.refreshForm();
}

// ---- data_show2 ----

QList<ListColumn> grid2Columns(const QString& finameRaw, const QStringList& tableFields) {
  const QString fin = finameRaw.trimmed().toUpper();
  // The specification column starts with a heading and no field name, and stays so when the table
  // has no field beginning with TYPE or AGG.
  ListColumn spec{QString(), QStringLiteral("규 격 명")};
  bool aggFirst = false;
  // The first such field in table order decides, because of the break. With docuno, agg1, type the
  // column becomes `agg` and aggFirst is true; with type ahead of agg1 it becomes `type`.
  for (const QString& f : tableFields) {
    const QString u = f.toUpper();
    if (u.startsWith("TYPE") || u.startsWith("AGG")) {
      aggFirst = u.startsWith("AGG");
      spec = {aggFirst ? QStringLiteral("agg") : QStringLiteral("type"), QStringLiteral("규  격")};
      break;
    }
  }
  QList<ListColumn> c{{"nap", "납 품 처"}, spec, {"tdate", "시험일자"}};
  // These forms put the test date first and the supplier heading last, without a field; the
  // specification stays in the middle.
  if (formIsAnyOf(fin, "WCON GONGJUNG MTRUCK MISUNG BLTEST IPTEST")) c = {{"tdate", "시험일자"}, spec, {QString(), "납 품 처"}};
  // For these forms an AGG field that comes first does not win: the column shows `type` after all.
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
  // There is no break, so a later matching row overwrites an earlier one, and the shared rows have
  // the last word over the grid's own. The NASATEST row replaces the first two columns; its empty
  // third entry leaves the test date in place.
  for (const QList<FormColumns>* rows : {&own, &sharedFormColumns()})
    for (const FormColumns& r : *rows) {
      if (!formIsAnyOf(fin, r.keys)) continue;
      if (!r.c2.heading.isEmpty()) c[0] = r.c2;
      if (!r.c3.heading.isEmpty()) c[1] = r.c3;
      if (!r.c4.heading.isEmpty()) c[2] = r.c4;
    }
  // Appended after the replacements, which address only the columns 0 to 2.
  if (formIs(fin, "XRSCHART")) c << ListColumn{"gg2", "기간(종료일)"};
  return c;
}

namespace {
// The record list's model with two special columns: 0 is a status text worked out from use_chk,
// and 1 is the document number, whose entry can also set the date. The rest goes to the base
// class. setup() must keep these two columns first.
class Grid2Model : public RecordListModel {
 public:
  using RecordListModel::RecordListModel;
  // Column 0 shows 작업중 when use_chk is 1 and is blank otherwise. fieldPos() counts from 1 and
  // valueAt() from 0, hence the minus 1.
  QVariant data(const QModelIndex& i, int role) const override {
    if (i.isValid() && i.column() == 0 && (role == Qt::DisplayRole || role == Qt::EditRole))
      return area()->valueAt(recnoAt(i.row()), area()->fieldPos("use_chk") - 1).toInt() == 1 ? QStringLiteral("작업중")
                                                                                                 : QString();
    return RecordListModel::data(i, role);
  }
  Qt::ItemFlags flags(const QModelIndex& i) const override {
    Qt::ItemFlags f = RecordListModel::flags(i);
    // The status is computed, so there is no text of its own to edit.
    if (i.column() == 0) f &= ~Qt::ItemIsEditable;
    return f;
  }
  // Typing 2024031502 in column 1 enters that number and the date 2024-03-15 together. Text whose
  // first eight characters are no valid date gives a null date. Cases outside this rule, such as a
  // table without tdate or a form whose name starts with MWONGA, take the base class's path.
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
    // enter() and get() work on the table's current row, so the table must stand on the edited row
    // first; it is not moved when it is already there.
    if (wa.eof() || wa.recno() != recno) wa.go(recno);
    if (wa.eof() || !pos) return false;
    (void)wa.enter({{pos, v, wa.get(pos)},
                    {date, QDate::fromString(v.toString().left(8), QStringLiteral("yyyyMMdd")), wa.get(date)}});
    // The whole row is announced as changed because the date may be shown in another column than
    // the one typed in.
    emit dataChanged(index(i.row(), 0), index(i.row(), columnCount() - 1));
    return true;
  }
  // Must be set before the model is used for editing, since setData() decides by it.
  QString finame;
};
}  // namespace

RecordGrid2::RecordGrid2(BaseForm& form, QWidget* parent) : QTableView(parent), form_(form) {
  setObjectName(QStringLiteral("data_show2"));
  verticalHeader()->hide();
}

void RecordGrid2::setup() {
  xb::WorkArea& wa = form_.table();
  // Each setup makes the last document of the order current, whichever one was shown before.
  wa.goBottom();
  form_.rt().g().set("ddocuno", wa.get("docuno"));
  // From here on the grid bears the form's name, so a lookup by `data_show2` no longer finds it.
  setObjectName(form_.finame());
  QStringList fields;
  for (const xb::Field& f : wa.fields()) fields << f.name;
  QList<ListColumn> cols{{"use_chk", "구분"}, {"docuno", "서류번호"}};
  cols += grid2Columns(form_.finame(), fields);
  // While the flag is up currentChanged() does nothing of its own. Without it, selecting the first
  // cell below would run moved(), which can commit the table.
  loading_ = true;
  auto m = std::make_unique<Grid2Model>(&wa, cols, this);
  m->finame = form_.finame();
  // The view gets the new model before model_ is reassigned, because that assignment deletes the
  // old one and the view must not be using it by then.
  setModel(m.get());
  model_ = std::move(m);
  // 0 stands for no record, both in the global and for the highlight.
  form_.rt().g().set(QStringLiteral("현레코드위치"), wa.eof() ? 0 : wa.recno());
  model_->setHighlight(wa.eof() ? 0 : wa.recno());
  // The cursor goes to the number column; a negative row means that the current record is not in
  // the list, and then no cell is selected.
  if (int row = model_->currentRow(); row >= 0) setCurrentIndex(model_->index(row, 1));
  loading_ = false;
}

void RecordGrid2::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (loading_ || !model_ || !current.isValid()) return;
  xb::WorkArea& wa = form_.table();
  // The row being left is no longer worked on (in the buffer).
  if (previous.isValid() && previous.row() != current.row()) {
    // Clearing the mark moves the table back to the row being left, so moved() has to follow to
    // bring it to the new one. A value already 0 is not written again, which avoids a needless
    // change in the buffer.
    if (int r = model_->recnoAt(previous.row()); r && wa.fieldPos("use_chk")) {
      wa.go(r);
      if (wa.get("use_chk").toInt() != 0) wa.replace("use_chk", 0);
    }
  }
  // Also runs when the cursor only changes column within a row; just the clearing above depends on
  // a change of row.
  moved(current.row());
}

bool RecordGrid2::moved(int row) {
  shell::Runtime& rt = form_.rt();
  xb::WorkArea& wa = form_.table();
  // Comes first because the steps below read the number, the mark and the record number from the
  // table's current row.
  model_->setCurrentRow(row);
  rt.g().set("ddocuno", wa.get("docuno"));
  // A document in use stops here: `ddocuno` already names it, but the stored position and the
  // highlight stay on the former record, and nothing is recalculated or committed.
  if (wa.fieldPos("use_chk") && wa.get("use_chk").toInt() == 1) {
    ui::message(QStringLiteral("다른 사람이 작업하고 있습니다!!"));
    return false;
  }
  rt.g().set(QStringLiteral("현레코드위치"), wa.recno());
  model_->setHighlight(wa.recno());
  // The form's step runs before the commit, so whatever it writes to the table's buffer goes out
  // with it.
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
  // A view does not own the model it is given; making the view its parent ties the model's life to
  // it.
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
  // A name not listed above gives a grid without columns rather than a null pointer.
  m->setHorizontalHeaderLabels(headings);
  v->setModel(m);
  return v;
}

QLabel* makeLabel1(QWidget* parent) {
  auto* l = new QLabel(QStringLiteral("Label1"), parent);
  l->setObjectName(QStringLiteral("label1"));
  return l;
}

// ---- the container bars of snapshot B ----

const QStringList& ContainerBar::relatedTables() {
  // ContainerBar::add() asks for the new rows in this order.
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
    // An empty action is not connected: calling an empty std::function would throw when the button
    // is pressed.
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
    // The host's print function is tested at the press, so a host that offers none gets a button
    // that does nothing.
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
  // The table is asked for at each press, not stored; a host without the function and one that
  // returns null both end with an empty number and no message.
  xb::WorkArea* wa = host_.table ? host_.table() : nullptr;
  if (!wa) return {};
  shell::Runtime& rt = form_.rt();
  wa->goBottom();  // these bars copy the last document
  // Read before the append, since the new row is current afterwards. In an empty table it is
  // empty, and the new document starts from a blank row.
  const QString previous = wa->eof() ? QString() : wa->get("docuno").toString().trimmed();
  rt.g().set("ddocuno", previous);
  // The serial follows the highest one of the day, not the number of documents: with 2024031501
  // and 2024031507 in the table the next is 2024031508. After 2024031599 the outcome is DayFull.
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
  // Reported under the host's own area, which need not be 1 as it is for the form's table.
  shell::reportCommit(rt, host_.area, nd.commit);
  // Related rows are requested only once the append has given a number to file them under. The Pic
  // bar passes an empty previous number; the Nasa bar passes the number of the document it copied.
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

}  // namespace frame
