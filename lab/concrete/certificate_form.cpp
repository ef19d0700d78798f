/*
 * Edits, judges and fills in certificates of concrete strength, one row of the table at a time.
 * 화면계산표시 judges the current row for the form's kind_, and beforePrintRows does the same for each
 * visible row of the document about to be printed. Two date boxes start longer steps: the shipping
 * date sets the sampling and issue dates, and the import date copies values from a chosen
 * inspection record. Both rely on eventFilter to mark where an entry begins. loadStep must have
 * opened the admixture and inspection tables before lookups and import can use them.
 */
#include "lab/concrete/certificate_form.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "frame/formtop.h"
#include "frame/buttonbar.h"
#include "frame/docsearch.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/older.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/model.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/invoice.h"
#include "shell/runtime.h"

namespace concrete {

namespace {

using frame::BoxDesc;

// Left edge of the blocks' headings.
constexpr int kHeadingX = 20;

// Product inspection field -> certificate field.
const QList<QPair<const char*, const char*>>& importMap() {
  // The 28-day strengths change names on the way, s281 to s21 and so on, while the 7-day ones keep
  // theirs. rchk_data skips a pair when either table lacks its field, so an entry may name a field
  // that only some tables have.
  static const QList<QPair<const char*, const char*>> m{
      {"g", "gugyk"},     {"sl", "sl"},     {"air", "air"},   {"nap", "nap"},   {"nap_code", "nap_code"},
      {"yum", "yum"},     {"cdate", "cdate"}, {"tno", "tno"}, {"s281", "s21"},  {"s282", "s22"},
      {"s283", "s23"},    {"s71", "s71"},   {"s72", "s72"},   {"s73", "s73"},   {"sno", "sno"},
      {"type", "type"},   {"msx", "msx"}};
  return m;
}

using shell::openContainerTable;

// Plain function to serve as the onLeave handler of the boxes, leading to the form's own
// calculation.
void recalc(frame::BaseForm& f) { f.화면계산표시(); }

}  // namespace

// Field, heading and width of each column in the inspection list. Widths count characters;
// showInspectionList turns them into pixels.
const QList<InspectionColumn>& inspectionColumns() {
  static const QList<InspectionColumn> c{
      {"docuno", " 서류번호 ", 12}, {"cdate", " 채취일자 ", 10}, {"g", " 규격 ", 15},       {"nap", " 현장명 ", 25},
      {"tno", " LOT번호 ", 15},     {"air", " 공기량 ", 8},      {"sl", " 슬럼프 ", 8},       {"yum", " 염화물량 ", 10},
      {"ondo", "온 도", 6},         {"s281", "28일강도1", 12},   {"s282", "28일강도2", 12}, {"s283", "28일강도3", 12}};
  return c;
}

// kind is kept for judgeRow, so one class serves several certificates that differ in name, title
// and rules of judgement.
CertificateForm::CertificateForm(shell::Runtime& rt, const QString& name, const QString& caption, const QString& title,
                                 Certificate kind, QWidget* parent)
    : BaseForm(rt, name, caption, parent), kind_(kind), title_(title) {
  printMode = 2;
  inspectionKind = 2;
}

void CertificateForm::loadStep() {
  BaseForm::loadStep();
  xb::Session& s = rt().session();
  xb::WorkArea& rows = shell::openPrintRows(rt(), QStringLiteral("STREP"), kPrintRowsArea);
  // The print rows start out empty each time the form loads; rows left from earlier are removed.
  rows.zap();
  openContainerTable(rt(), schema::kMasterContainer, QStringLiteral("HONHWA"), kAdmixtureArea, QStringLiteral("HONHWA"),
                     xb::Buffering::Table);
  xb::WorkArea& rchk = openContainerTable(rt(), schema::kTestContainer, QStringLiteral("RCHK"), kInspectionArea,
                                          QStringLiteral("RCHK2"), xb::Buffering::None);
  // The key is document number followed by TNO, whatever the tag's name suggests. It gives no
  // lookup by date, which is why rchk_data finds the sampling date with a condition on cdate.
  rchk.indexOn(QStringLiteral("ALLTRIM(DOCUNO)+ALLTRIM(TNO)"), QStringLiteral("cdate_rchk"));
  rchk.goTop();
  // Back to area 1, which the steps above may have left, as rchk_data also does before it writes.
  s.select(1);
}

void CertificateForm::build() {
  frame::buildFormTop(*this, title_);

  auto* site = new frame::HeaderLookup(*this, *frame::lookupSpec(QStringLiteral("현장명1")), this,
                                       QStringLiteral("현장명11"));
  site->setGeometry(20, 90, 610, 26);
  int y = 118;
  for (const char* cls : {"시험자", "확인자", "채취장소"}) {
    auto* l = new frame::HeaderLookup(*this, *frame::lookupSpec(QString::fromUtf8(cls)), this);
    l->setGeometry(20, y, 400, 26);
    y += 28;
  }
  auto* lot = new frame::LotNumberBox(*this, this);
  lot->setGeometry(430, 118, 200, 26);
  auto* mix = new frame::MixPicker(*this, this, false, false);
  mix->setGeometry(20, 202, 610, 26);

  auto label = [this](const QString& text, int x, int yy, int w = 20) {
    auto* l = new QLabel(text, this);
    l->setGeometry(x, yy, w, 24);
    return l;
  };
  const auto R = recalc;
  addBoxes({
      {.member = "Dpk1", .field = "tdate", .label = "출하 일자", .at = {110, 232, 110, 24}, .kind = BoxDesc::Date},
      {.member = "시료채취일", .field = "cdate", .label = "시료채취일", .at = {320, 232, 110, 24}, .kind = BoxDesc::Date,
       .onLeave = R},
      {.member = "Dpk2", .field = "bdate", .label = "발급 일자", .at = {520, 232, 110, 24}, .kind = BoxDesc::Date},
      {.member = "Embossedfield3", .field = "saho", .label = "수    신", .at = {110, 260, 320, 24}, .onLeave = R,
       .korean = true},
      {.member = "번호", .field = "gongno", .label = "시료 번호", .at = {520, 260, 110, 24}},
  });

  // Each block's heading stands in a column of its own at the left, beside
  // the rows of its block; the blocks' captions start right of it.
  auto heading = [this](const QString& name, const QString& text, int top, int bottom) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    const QFontMetrics m(l->font());
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) w = std::max(w, m.horizontalAdvance(line));
    const int h = m.lineSpacing() * 2 + 4;
    l->setGeometry(kHeadingX, (top + bottom - h) / 2, w + 6, h);
    addMember(l);
    return l;
  };
  // Left and right columns of both blocks.
  const int L = 170, Rx = 450;
  heading(QStringLiteral("시험조건"), QStringLiteral("시   험\n조   건"), 300, 408);
  // The limits and conditions the results are held against. Leaving one of these boxes judges the
  // row again, since each has R as its leave handler.
  addBoxes({
      {.member = "강도28", .field = "gi_k", .mask = "999.9", .label = "압축강도(28일)", .at = {L, 300, 60, 24}, .onLeave = R},
      {.member = "슬럼1", .field = "gi_sl", .mask = "999", .label = "슬럼프", .at = {L, 328, 50, 24}, .onLeave = R},
      {.member = "슬럼2", .field = "gi_sl1", .mask = "99", .at = {L + 75, 328, 40, 24}, .onLeave = R},
      {.member = "공기1", .field = "gi_a", .mask = "9.9", .label = "공기량", .at = {L, 356, 50, 24}, .onLeave = R},
      {.member = "공기2", .field = "gi_a1", .mask = "9.9", .at = {L + 75, 356, 40, 24}, .onLeave = R},
      {.member = "염화함유", .field = "gi_y", .mask = "9.999999", .label = "염화물 함유량", .at = {L, 384, 80, 24},
       .onLeave = R},
      {.member = "Embossedfield1", .field = "agg", .label = "골재최대치수", .at = {Rx, 300, 80, 24}, .onLeave = R},
      {.member = "골재종류", .field = "gj", .label = "골재의종류", .at = {Rx, 328, 120, 24}, .onLeave = R, .korean = true},
      {.member = "시멘트종류", .field = "port", .label = "시멘트종류", .at = {Rx, 356, 120, 24}, .onLeave = R, .korean = true},
      {.member = "연행", .field = "yunair11", .mask = "9.9", .label = "연행공기량", .at = {Rx, 384, 40, 24}, .onLeave = R},
      {.member = "공기량1", .field = "yunair12", .mask = "9.9", .at = {Rx + 65, 384, 40, 24}, .onLeave = R},
      // The curing temperature and its tolerance: text fields of ten places.
      {.member = "수중", .field = "yangsang1", .label = "양생조건 수중", .at = {740, 410, 90, 24}, .onLeave = R},
      {.member = "수중1", .field = "yangsang2", .at = {855, 410, 90, 24}, .onLeave = R},
      {.member = "공시크기", .field = "kongsize0", .mask = "999", .label = "공시체 크기", .at = {740, 438, 40, 24}, .onLeave = R},
      {.member = "공시크기1", .field = "kongsize1", .mask = "999", .at = {805, 438, 40, 24}, .onLeave = R},
      {.member = "시료종류", .field = "sireo", .label = "시 료  종 류", .at = {740, 466, 150, 24}, .onLeave = R, .korean = true},
      {.member = "시료대상수량", .field = "sireosu", .label = "시료대상수량", .at = {740, 494, 150, 24}, .onLeave = R},
      {.member = "시험장소", .field = "sijangso", .label = "시 험 장 소", .at = {740, 522, 250, 24}, .onLeave = R,
       .korean = true},
      {.member = "비고", .field = "bigo", .label = "비     고", .at = {740, 550, 300, 24}, .onLeave = R, .korean = true},
  });
  label(QStringLiteral("MPa 이상"), L + 65, 300, 60);
  label(QStringLiteral("±"), L + 55, 328);
  label(QStringLiteral("mm 이내"), L + 120, 328, 60);
  label(QStringLiteral("±"), L + 55, 356);
  label(QStringLiteral("% 이내"), L + 120, 356, 60);
  label(QStringLiteral(" kg/㎥ 이하"), L + 85, 384, 80);
  label(QStringLiteral("±"), Rx + 47, 384, 16);
  label(QStringLiteral("%"), Rx + 110, 384);
  label(QStringLiteral("±"), 835, 410);
  label(QStringLiteral("℃"), 950, 410);
  label(QStringLiteral("X"), 787, 438, 16);
  label(QStringLiteral("mm"), 850, 438, 30);

  heading(QStringLiteral("시험결과"), QStringLiteral("시   험\n결   과"), 436, 516);
  // s281 to s283 are named after the inspection's fields but bound to the certificate's s21 to
  // s23. 판정 has no field: it is an output that 화면계산표시 fills with the judgement's text.
  addBoxes({
      {.member = "슬럼프", .field = "sl", .mask = "999", .label = "슬 럼 프", .at = {L, 436, 50, 24}},
      {.member = "공기량", .field = "air", .mask = "99.9", .label = "공기량", .at = {L, 464, 50, 24}},
      {.member = "염화물량", .field = "yum", .mask = "9.9999", .label = "염화 물량", .at = {L, 492, 70, 24}},
      {.member = "s71", .field = "s71", .mask = "999.9", .label = "7일강도", .at = {Rx, 436, 52, 24}},
      {.member = "s72", .field = "s72", .mask = "999.9", .at = {Rx + 56, 436, 52, 24}},
      {.member = "s73", .field = "s73", .mask = "999.9", .at = {Rx + 112, 436, 52, 24}},
      {.member = "s281", .field = "s21", .mask = "999.9", .label = "28일강도", .at = {Rx, 464, 52, 24}},
      {.member = "s282", .field = "s22", .mask = "999.9", .at = {Rx + 56, 464, 52, 24}},
      {.member = "s283", .field = "s23", .mask = "999.9", .at = {Rx + 112, 464, 52, 24}},
      {.member = "판정", .label = "판    정", .at = {Rx, 492, 80, 24}, .kind = BoxDesc::Output},
  });
  label(QStringLiteral("mm"), L + 55, 436, 30);
  label(QStringLiteral("%"), L + 55, 464);
  label(QStringLiteral("㎏/㎥"), L + 75, 492, 40);
  label(QStringLiteral("MPa"), Rx + 168, 436, 30);
  label(QStringLiteral("MPa"), Rx + 168, 464, 30);
  // The conditions and the results both have a slump and an air content:
  // each goes by its block's heading too.
  const char* const byBlock[4][3] = {{"슬럼1", "시   험\n조   건", "슬럼프"},
                                     {"공기1", "시   험\n조   건", "공기량"},
                                     {"슬럼프", "시   험\n결   과", "슬 럼 프"},
                                     {"공기량", "시   험\n결   과", "공기량"}};
  for (const auto& b : byBlock)
    if (QWidget* w = member(QString::fromUtf8(b[0])))
      w->setProperty("caption", QString::fromUtf8(b[1]) + QLatin1Char(' ') + QString::fromUtf8(b[2]));

  // The admixture, the last of the conditions, under both blocks.
  frame::LookupSpec mixture{QStringLiteral("혼화제"), QStringLiteral("혼화제종류"), kAdmixtureArea, QStringLiteral("name"),
                            QStringLiteral("tmpResult8"), QStringLiteral("혼화번호"), QStringLiteral("HW_CODE"),
                            QStringLiteral("혼화제"), QStringLiteral("ad"), frame::CommitMode::Plain};
  // Must be set before the HeaderLookup below is made from this specification. The specification
  // names kAdmixtureArea, the area where loadStep opened HONHWA.
  mixture.keepBlank = true;
  admixture_ = new frame::HeaderLookup(*this, mixture, this);
  admixture_->setGeometry(20, 600, 610, 26);

  // The import of a product inspection by its sampling date.
  label(QStringLiteral("제품검사일지"), 20, 530, 90);
  label(QStringLiteral("데이타 입 력"), 20, 556, 90);
  auto* importDate = new frame::DateBox(this);
  // The object name is a key: eventFilter and rchk_data both find this box by it. Rename it in all
  // three places or the import date is no longer recognised.
  importDate->setObjectName(QStringLiteral("Embossedfield4"));
  importDate->setGeometry(110, 542, 110, 24);
  // Today's date is set before the signal is connected, so filling the box cannot start an import.
  importDate->setValue(QDate::currentDate());
  addMember(importDate);
  label(QStringLiteral("제품검사일지에서 데이타를 입력 합니다"), 230, 530, 300);
  label(QStringLiteral("읽어올 날자 입력후 엔터 치세요"), 230, 556, 300);
  importDate->installEventFilter(this);
  // Both members are set before rchk_data runs because the list it opens takes the focus. A second
  // editingFinished for the same date then returns at once instead of opening another list, until
  // focus entering the box clears importConfirmed_. An invalid date is ignored.
  connect(importDate, &frame::DateBox::editingFinished, this, [this, importDate] {
    const QDate d = importDate->value();
    if (!d.isValid() || (importConfirmed_ && d == importedDate_)) return;
    importConfirmed_ = true;
    importedDate_ = d;
    rchk_data(d);
  });

  // eventFilter notes the date in dpk1Seen_ as the user enters the box, and an unchanged date
  // returns here. Passing through the box therefore does not overwrite sampling and issue dates
  // that were set by hand.
  if (frame::DateBox* d = dateBox(QStringLiteral("Dpk1"))) {
    d->installEventFilter(this);
    connect(d, &frame::DateBox::editingFinished, this, [this, d] {
      if (d->value() == dpk1Seen_) return;
      dpk1Seen_ = d->value();
      shippingDateConfirmed();
    });
  }

  // The invoice entry; nothing follows it on the form.
  auto* invoice = new QComboBox(this);
  invoice->setObjectName(QStringLiteral("Combo1"));
  invoice->addItem(QStringLiteral("송장입력"));
  invoice->setGeometry(740, 600, 150, 26);
  addMember(invoice);
  // activated is emitted even when the item picked is already the current one. With a single item
  // in the box, a signal for a changed index would never come from a pick.
  connect(invoice, &QComboBox::activated, this, [this] {
    shell::출하현황(rt(), this);
    shell::data_입력(rt(), this, 0);
  });

  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 310);
  list->setup();
  // The bar's own note stands beside its "연속입력".
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 1035, 40);
}

bool CertificateForm::eventFilter(QObject* o, QEvent* e) {
  // Only the box's own leave or pick confirms the date (the frame's box ends
  // no entry where a question's window or the calendar takes the focus); an
  // entry starts at the user's own move into the box.
  if (e->type() == QEvent::FocusIn)
    if (auto* d = qobject_cast<frame::DateBox*>(o)) {
      if (d->objectName() == QStringLiteral("Dpk1") && frame::userMove(static_cast<QFocusEvent*>(e)->reason()))
        dpk1Seen_ = d->value();
      if (d->objectName() == QStringLiteral("Embossedfield4")) importConfirmed_ = false;
    }
  // The filter only takes notes. The event goes on to BaseForm, whose answer decides whether the
  // box receives it.
  return BaseForm::eventFilter(o, e);
}

// Fills last_, the registry and the verdict label from one call of judgeRow, then saves. With no
// current row they keep their earlier values.
void CertificateForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  table();
  if (!wa->eof()) {
    last_ = judgeRow(*wa, kind_);
    setPublics(rt().g(), last_);
    if (QLabel* l = output(QStringLiteral("판정"))) l->setText(last_.ppa);
    shell::s_save(rt());
  }
  refreshForm();
}

// Judges the visible rows of one document before they are printed, then puts the table back where
// it stood. docuno must come without outer blanks, because only the stored value is trimmed before
// the comparison.
void CertificateForm::beforePrintRows(const QString& docuno) {
  xb::WorkArea& wa = table();
  const bool atEnd = wa.eof();
  const int here = wa.recno();
  // fieldPos counts from 1 and gives 0 for a missing field, while valueAt counts columns from 0.
  const int pos = wa.fieldPos("docuno") - 1;
  bool judged = false;
  for (int r : wa.visibleRecnos()) {
    if (text::alltrim(wa.valueAt(r, pos).toString()) != docuno) continue;
    wa.go(r);
    judgeRow(wa, kind_);
    judged = true;
  }
  // A table standing past its last row has no record to return to, so that state is restored by
  // its own call instead of go.
  if (atEnd)
    shell::pastLastRow(wa);
  else
    wa.go(here);
  // One save after the loop covers all rows judged, and none is made when no row matched or
  // nothing changed.
  if (judged && wa.modified()) shell::s_save(rt());
  table();
}

// Stores the date entered, then derives two others from the row. The sampling date becomes the
// shipping date itself, and the issue date comes from issueDate, given that date with the first
// 28-day and first 7-day strengths, s21 and s71. Without a current row nothing is done.
void CertificateForm::shippingDateConfirmed() {
  xb::WorkArea& doc = table();
  if (doc.eof()) return;
  // The date entered goes in first, asked about where another changed it;
  // the dates that follow from it are the form's own step, asked nothing.
  if (doc.modified()) shell::reportCommit(rt(), 1, doc.tableUpdate(false));
  frame::runFormStep(*this, [this] {
    xb::WorkArea& wa = table();
    if (wa.eof()) return;
    // The dates follow the row as the file holds it: another workstation may
    // have stored them, or the strengths they rest on, since this one read it.
    wa.rebase();
    // Asked again after rebase, so that no dates are written to a row that has disappeared or been
    // deleted by then.
    if (wa.eof() || wa.deleted()) return;
    const QDate t = wa.get("tdate").toDate();
    wa.replace("cdate", t);
    wa.replace("bdate", issueDate(t, wa.get("s21").toDouble(), wa.get("s71").toDouble()));
    shell::reportCommit(rt(), 1, wa.tableUpdate(false));
    table();
    refreshForm();
  });
}

// Lets the user pick a record by moving rchk itself: the current row of the view is passed to the
// model. The result of exec is not read, so what counts is whether rchk stands on a record when
// the dialog closes.
bool CertificateForm::showInspectionList(xb::WorkArea& rchk) {
  QStringList fields, headings;
  QList<int> widths;
  for (const InspectionColumn& c : inspectionColumns()) {
    if (!rchk.fieldPos(QString::fromLatin1(c.field))) continue;
    fields << QString::fromLatin1(c.field);
    headings << QString::fromUtf8(c.heading);
    widths << c.width;
  }
  QDialog dlg(this);
  dlg.setObjectName(QStringLiteral("rchk_list"));
  dlg.setWindowTitle(QStringLiteral(" >   제 품 검 사 성 적 서   < "));
  dlg.setSizeGripEnabled(true);
  auto* lay = new QVBoxLayout(&dlg);
  auto* view = new QTableView(&dlg);
  // Declared after dlg on purpose of lifetime: model is destroyed first and so leaves its parent's
  // children. The other way round, dlg would try to delete an object on the stack.
  xb::TableModel model(&rchk, fields, &dlg);
  model.setReadOnly(true);
  model.setHeadings(headings);
  view->setModel(&model);
  const int ch = view->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  // With digits 7 pixels wide, a column of 12 characters becomes 12 * 7 + 8 = 92 pixels.
  for (int i = 0; i < widths.size(); ++i) view->setColumnWidth(i, widths[i] * ch + 8);
  view->horizontalHeader()->setSectionsMovable(true);
  lay->addWidget(view);
  if (const int row = model.currentRow(); row >= 0) view->setCurrentIndex(model.index(row, 0));
  // The selection model exists only once setModel has run. Connecting after the first
  // setCurrentIndex keeps that call from moving rchk.
  connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, &dlg,
          [&](const QModelIndex& now) { model.setCurrentRow(now.row()); });
  dlg.resize(1000, 500);
  dlg.exec();
  return !rchk.eof();
}

// Finds the first record with the given sampling date, lets the user choose from the list, and
// copies the chosen record into the certificate's current row. Returns true only when the values
// were entered and the row judged again.
bool CertificateForm::rchk_data(const QDate& date) {
  xb::Session& s = rt().session();
  xb::WorkArea* rchk = s.area(kInspectionArea);
  if (!rchk) return false;
  s.select(kInspectionArea);
  rchk->goTop();
  if (!rchk->locate([&date](const xb::WorkArea& a) { return a.get("cdate").toDate() == date; })) {
    // No record has the date, so rchk is moved past its last row; if it is still there after the
    // list closes, nothing is imported. An empty table is at its end already and needs no skip.
    rchk->goBottom();
    if (!rchk->eof()) rchk->skip(1);
  }
  // inspectionList, when set, takes the place of the dialog. It must keep the same contract: leave
  // rchk on the chosen record and return whether there is one.
  const bool onRow = inspectionList ? inspectionList(*rchk) : showInspectionList(*rchk);
  xb::WorkArea& doc = table();
  if (!onRow || rchk->eof() || doc.eof()) {
    ui::message(QStringLiteral("선택한 제품검사 자료가 없어 입력하지 않았습니다."), windowTitle(), ui::Icon::Information);
    return false;
  }
  // The inspection record the person chose is one entry of the values it brings.
  QList<std::pair<QString, QVariant>> values;
  for (const auto& [from, to] : importMap()) {
    const QString f = QString::fromLatin1(from), t = QString::fromLatin1(to);
    if (rchk->fieldPos(f) && doc.fieldPos(t)) values.push_back({t, rchk->get(f)});
  }
  // The values are already copied out of rchk, so the session can turn to area 1 before they are
  // entered.
  s.select(1);
  QWidget* at = findChild<QWidget*>(QStringLiteral("Embossedfield4"));
  const frame::CellEntry e = frame::enterImport(at ? *at : static_cast<QWidget&>(*this), doc, values);
  if (e == frame::CellEntry::Gone || e == frame::CellEntry::Refused) return false;
  // Judging waits until the import is accepted, because the new strengths, slump and air content
  // change the verdict.
  frame::runFormStep(*this, [this] { 화면계산표시(); });
  return true;
}

}  // namespace concrete
