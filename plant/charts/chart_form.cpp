#include "plant/charts/chart_form.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/cells.h"
#include "frame/docsearch.h"
#include "frame/formtop.h"
#include "frame/recordlist.h"
#include "frame/sharedwrite.h"
#include "plant/charts/row_grid.h"
#include "plant/charts/sheet_print.h"
#include "plant/charts/stats_form.h"
#include "plant/charts/workbench_form.h"
#include "plant/inspection/common.h"
#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/writekinds.h"
#include "schema/schema.h"
#include "shell/overflow.h"
#include "shell/contype.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace charts {

const ChartVariant& variantOf(Family family) {
  static const ChartVariant xrs{Family::Xrs,
                                QStringLiteral("XRSCHART"),
                                QStringLiteral("XBAR"),
                                QStringLiteral("XBAR1"),
                                QStringLiteral("XBAR"),
                                QStringLiteral("IM_XBAR"),
                                QStringLiteral("X - RS 관 리 도"),
                                false,
                                true,
                                false,
                                true};
  static const ChartVariant xr{Family::Xr,
                               QStringLiteral("XRSCHART1"),
                               QStringLiteral("XBAR1"),
                               QStringLiteral("XBAR2"),
                               QStringLiteral("XBAR1"),
                               QStringLiteral("IM_XBAR1"),
                               QStringLiteral("Xbar - R 관 리 도"),
                               true,
                               false,
                               true,
                               false};
  return family == Family::Xrs ? xrs : xr;
}

namespace {

void recalc(frame::BaseForm& f) { f.화면계산표시(); }

// A workstation table of the chart screen, emptied.
void openWork(shell::Runtime& rt, const QString& name, int area, const QString& alias) {
  openWorkTable(rt, name, area, alias).zap();
}

const char* const kKindButtons[] = {"슬럼프관리도", "공기량관리도", "조립율관리도", "강 도 관리도"};
const char* const kGroupButtons[] = {"1.발현율",    "2.규격별",    "3.골재별", "4.슬럼프",
                                     "5.골재/슬럼", "6.골재/강도", "7.강  도"};

}  // namespace

ChartForm::ChartForm(shell::Runtime& rt, Family family, QWidget* parent)
    : BaseForm(rt, variantOf(family).name, QStringLiteral("Quorlan(주)"), parent), v_(variantOf(family)) {
  inspectionKind = 2;
  showSheet = [](ChartForm& f) {
    StatsWindow w(f.rt(), f.shownDoc().family, &f);
    w.exec();
  };
}

QStringList ChartForm::resultPublics() const {
  // The document number is the run's own (every screen reads it): declared
  // here it would be released with this screen.
  return {"START_DATE", "END_DATE", "GD1", "GD2", "GGY",  "PPJ", "CCJ", "UUL",  "LLL",
          "TTNO",    "GGI",        "GGOPJ",    "MMAN", "HHMAN", "EED", "계수1", "계수2", "NUM", "NUM1",
          "NUM2",    "KK1",        "GAN",      "J",    "TYPE_CHK", "G1", "G2", "REC_POS", "서류번호체크",
          // shared with the chart windows
          "CNT1", "STD_VAL", "SUM_VAL", "AVR_VAL", "RAVR_VAL", "RSUM_VAL", "MAX_VAL", "MIN_VAL", "RMAX_VAL",
          "RMIN_VAL", "UCL", "LCL", "R_UCL", "CP", "CCP", "구간수", "계급폭", "MIN_GUGAN", "데이타개수", "MAX_DATA",
          "CNT", "XRS_DATA", "RR_DATA", "his_gra"};
}

void ChartForm::loadStep() {
  BaseForm::loadStep();
  vars::Registry& g = rt().g();
  g.set("J", 1);
  g.set("NUM", 4);
  g.set("NUM1", 6);
  g.set("REC_POS", 1);
  g.set("서류번호체크", true);
  // The areas an earlier chart screen of either kind left open go first:
  // their aliases cross (XBAR1 holds one kind's rows, the other's print rows).
  for (int area : {kRowArea, kPrintArea, kGeneratedArea, kCopyArea}) rt().session().close(area);
  // No capability index before a run with a limit.
  g.set("CP", QString());
  g.set("CCP", QString());
  inspection::openContainerTable(rt(), schema::kTestContainer, v_.rowTable, kRowArea, v_.rowAlias,
                                 xb::Buffering::Table)
      .setOrder(QStringLiteral("XRS_IDX"));
  openWork(rt(), v_.printRows, kPrintArea, v_.family == Family::Xrs ? QStringLiteral("P_XBAR") : QStringLiteral("XBAR1"));
  // The generated chart data, which no routine writes.
  const QString generated = v_.family == Family::Xrs ? QStringLiteral("GA_XBAR") : QStringLiteral("GA_XBAR1");
  inspection::openContainerTable(rt(), schema::kTestContainer, generated, kGeneratedArea, generated, xb::Buffering::None);
  openWork(rt(), v_.rowCopy, kCopyArea, v_.rowCopy);
  openChartAreas(rt(), v_.family);
  held_.clear();
  for (int area = kRowArea; area <= kRChartArea; ++area)
    if (rt().session().used(area)) held_.append({area, rt().session().alias(area)});
  rt().session().select(1);
}

void ChartForm::build() {
  frame::buildFormTop(*this, v_.title);
  int y = frame::addHeaderLookups(*this, {QStringLiteral("시험자"), QStringLiteral("확인자")});
  const auto R = recalc;
  // Each text box as wide as its field's widest value: GY C20, TNO C15, GI/SK/SG C10.
  addBoxes({
      {.member = "제품검사", .field = "gy", .label = "검 사 항 목", .at = {110, y, 160, 24}, .onLeave = R},
      {.member = "품질특성", .field = "pj", .label = "품 질 특 성", .at = {110, y + 28, 120, 24}, .onClick = R},
      {.member = "측정단위", .field = "cj", .label = "측 정 단 위", .at = {110, y + 56, 120, 24}},
      {.member = "상한", .field = "ul", .label = "상  한", .at = {330, y, 80, 24}, .onLeave = R},
      {.member = "하한", .field = "ll", .label = "하  한", .at = {330, y + 28, 80, 24}, .onLeave = R},
      {.member = "Embossedfield1", .field = "tno", .label = "로 트  번 호", .at = {330, y + 56, 120, 24}, .onLeave = R},
      {.member = "기준", .field = "gi", .label = "로 트  크 기", .at = {520, y, 86, 24}, .onLeave = R, .onClick = R},
      {.member = "크기", .field = "sk", .label = "시료 크기", .at = {520, y + 28, 86, 24}, .onLeave = R, .onClick = R},
      {.member = "간격", .field = "sg", .label = "시료 간격", .at = {520, y + 56, 86, 24}, .onLeave = R, .onClick = R},
      {.member = "계수1", .field = "gesu1", .mask = v_.family == Family::Xrs ? "9.99" : "", .label = "계수(X/Rs)",
       .at = {110, y + 84, 50, 24}, .onLeave = R, .onClick = R},
      {.member = "계수2", .field = "gesu2", .mask = v_.family == Family::Xrs ? "9.99" : "", .at = {165, y + 84, 50, 24},
       .onLeave = R, .onClick = R},
      {.member = "기간1", .field = "gg1", .label = "기    간", .at = {330, y + 84, 100, 24}, .kind = frame::BoxDesc::Date},
      {.member = "기간2", .field = "gg2", .at = {435, y + 84, 100, 24}, .kind = frame::BoxDesc::Date},
  });
  // The X-R screen's own header fields take the focus without colouring.
  if (v_.family == Family::Xr)
    for (const char* m : {"제품검사", "품질특성", "측정단위", "상한", "하한", "Embossedfield1", "기준", "크기", "간격", "계수1",
                          "계수2"})
      if (auto* box = qobject_cast<frame::InputBox*>(member(QString::fromUtf8(m)))) {
        box->setEntryColour(frame::kWhite);
        box->installEventFilter(this);
      }
  y += 120;
  auto* kindTitle = new QLabel(QStringLiteral("작업종류선택"), this);
  kindTitle->setGeometry(20, y, 120, 22);
  for (int k = 1; k <= 4; ++k) {
    auto* b = new QPushButton(QString::fromUtf8(kKindButtons[k - 1]), this);
    b->setObjectName(QStringLiteral("Command%1").arg(12 + k));
    b->setGeometry(20, y + 24 + 30 * (k - 1), 120, 28);
    connect(b, &QPushButton::clicked, this, [this, k, b] { chooseKind(k, b); });
    addMember(b);
  }
  auto* groupTitle = new QLabel(QStringLiteral("관리특성"), this);
  groupTitle->setGeometry(160, y, 110, 22);
  auto* exTitle = new QLabel(QStringLiteral("검사항목예"), this);
  exTitle->setGeometry(270, y, 90, 22);
  const char* names[] = {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command9"};
  for (int gi = 1; gi <= 7; ++gi) {
    auto* b = new QPushButton(QString::fromUtf8(kGroupButtons[gi - 1]), this);
    b->setObjectName(QString::fromLatin1(names[gi - 1]));
    b->setGeometry(160, y + 24 + 26 * (gi - 1), 100, 24);
    connect(b, &QPushButton::clicked, this, [this, gi, b] { chooseGrouping(gi, b); });
    addMember(b);
    auto* ex = new QLabel(groupingExample(gi, v_.family), this);
    ex->setGeometry(270, y + 24 + 26 * (gi - 1), 90, 24);
    for (int k = 1; k <= 4; ++k) {
      auto* mark = new QLabel(pairAvailable(k, gi) ? QStringLiteral("O") : QStringLiteral("X"), this);
      mark->setObjectName(QStringLiteral("mark%1_%2").arg(k).arg(gi));
      mark->setGeometry(370 + 24 * (k - 1), y + 24 + 26 * (gi - 1), 20, 24);
    }
  }
  auto* legend = new QLabel(QStringLiteral("O=관리도 작성 가능!\nX =관리도 작성 불가!"), this);
  legend->setGeometry(470, y + 24, 150, 40);
  QLabel* help = nullptr;
  if (v_.instructionLines) {
    help = new QLabel(QStringLiteral("좌측 강도관리도 단추를 누르면 강도관리도 작업이 선택 됩니다\n"
                                           "그런다음 관리특성에서 해당작업 예를들면 2.규격별을 선택할 \n"
                                           "상단 단추를 누르면 해당 데이타를 입력합니다\n"
                                           "상단의 검사항목에는 25-21-120과 같이 입력하고 작업합니다\n"
                                           "해당 관리특성의 O,X 표시는 O는 작업가능,X는 작업 불가능을 표시합니다\n"
                                           "예를들면 강도관리도는 모든 관리특성이 작업 가능 하고 조립율관\n"
                                           "관리도는 골재별만 가능하고 다른 작업은 불가능 합니다 "),
                            this);
    help->setObjectName(QStringLiteral("help"));
    help->setWordWrap(true);
  }
  int sy = y + 24 + 26 * 7 + 4;
  auto* s1 = new QLabel(QStringLiteral("현재작업은"), this);
  s1->setGeometry(20, sy, 70, 24);
  text1_ = new QLabel(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(90, sy, 120, 24);
  auto* s2 = new QLabel(QStringLiteral("의"), this);
  s2->setGeometry(212, sy, 20, 24);
  text2_ = new QLabel(this);
  text2_->setObjectName(QStringLiteral("Text2"));
  text2_->setGeometry(232, sy, 120, 24);
  auto* s3 = new QLabel(QStringLiteral("작업 입니다.!!"), this);
  s3->setGeometry(354, sy, 100, 24);
  addMember(text1_);
  addMember(text2_);

  auto button = [this](const char* name, const QString& text, const QString& tip, int x, int yy) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    b->setGeometry(x, yy, 110, 28);
    addMember(b);
    return b;
  };
  sy += 30;
  connect(button("Command7", QStringLiteral("제품검사1"), QStringLiteral("제품검사 1 의 데이타를 연결 합니다!!!"), 20, sy),
          &QPushButton::clicked, this, [this] { pullFrom(QStringLiteral("RCHK")); });
  connect(button("Command8", QStringLiteral("제품검사2"), QStringLiteral("제품검사 2 의 데이타를 연결 합니다!!!"), 135, sy),
          &QPushButton::clicked, this, [this] { pullFrom(QStringLiteral("RCHK2")); });
  connect(button("Command12", QStringLiteral("데이타입력/인쇄"), QStringLiteral("데이타 조회및 인쇄를 실행 합니다!!!"), 250, sy),
          &QPushButton::clicked, this, [this] { printData(); });
  connect(button("Command17", QStringLiteral("HELP"), QStringLiteral("관리도 데이타를 작성 합니다!!!"), 365, sy),
          &QPushButton::clicked, this, [this] { openWorkbench(); });

  grid_ = new QTableWidget(this);
  grid_->setObjectName(QStringLiteral("Grid1"));
  grid_->setColumnCount(8);
  grid_->setHorizontalHeaderLabels({QStringLiteral("번호"), QStringLiteral("시험번호"), QStringLiteral("시험일자"),
                                    QStringLiteral("규격"), QStringLiteral("데이타1"), QStringLiteral("데이타2"),
                                    QStringLiteral("데이타3"), QStringLiteral("평  균")});
  // It ends above the button bar. The left half ends at 620, so that the
  // record list beside it shows a designation and a whole name.
  grid_->setGeometry(20, sy + 34, 600, 204);
  addMember(grid_);
  connect(grid_, &QTableWidget::cellChanged, this, &ChartForm::gridEdited);

  auto* list = new frame::RecordList(*this, this);
  list->onRowChange = [this] { documentChange(); };
  // Each column as narrow as its heading and widest value, the item as its
  // designation: the period's end stands beside them, not behind a sideways
  // scroll. The list keeps its room for the vertical scroll bar.
  QStringList fields;
  for (const xb::Field& fd : table().fields()) fields << fd.name;
  QList<frame::ListColumn> columns = frame::recordListColumns(finame(), fields);
  // A designation as the mix picker writes it, blanks and all.
  int designation = 0;
  for (double strength : {24.0, 13.5, 240.0})
    designation = std::max(designation, list->fontMetrics().horizontalAdvance(shell::mixTypeText("25", strength, 150)));
  for (frame::ListColumn& c : columns) c.width = c.field == QLatin1String("gy") ? designation + 8 : 0;
  list->setOwnColumns(columns);
  list->setup();
  // The list fits a column to its text and margins; the grid line takes one
  // more pixel of the cell, which cut the widest date.
  int shown = 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
  for (int c = 0; c < columns.size(); ++c) {
    list->setColumnWidth(c, list->columnWidth(c) + (list->showGrid() ? 1 : 0));
    shown += list->columnWidth(c);
  }
  // The help lines in the form's own type, under the document list, which
  // gives up the room they take.
  const int helpHeight = help ? help->heightForWidth(shown) : 0;
  list->setGeometry(1055 - shown, 90, shown, help ? 600 - helpHeight - 8 : 600);
  if (help) help->setGeometry(1055 - shown, 90 + 600 - helpHeight, shown, helpHeight);
  connect(list, &QTableView::clicked, this, [this](const QModelIndex& i) {
    if (i.column() == 1) 데이타정리();
  });
  auto* bar = new frame::ButtonBar(*this, this);
  bar->setGeometry(20, 748, 1035, 40);
  if (v_.maximised) setWindowState(windowState() | Qt::WindowMaximized);
  fillGrid();
}

// A click into an X-R header field selects from the click to the end, after
// the box's own select-all.
bool ChartForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress)
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
      const int from = box->cursorPositionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      QTimer::singleShot(0, box, [box, from] {
        if (box->hasFocus()) box->setSelection(from, int(box->text().size()) - from);
      });
    }
  return BaseForm::eventFilter(watched, event);
}

void ChartForm::initStep() {
  // The X-R screen starts without the shared box colouring.
  if (v_.family == Family::Xrs) {
    BaseForm::initStep();
    return;
  }
  if (numberField()) numberField()->setFocus(Qt::OtherFocusReason);
  focusRecordList();
}

void ChartForm::unloadStep() {
  // The workbench works on this screen's tables: it closes with the screen.
  if (bench_) bench_->close();
  letGo();
  // The X-R screen leaves the chart publics defined for the next screen.
  if (v_.family == Family::Xrs) {
    BaseForm::unloadStep();
    return;
  }
  vars::Registry& g = rt().g();
  if (g.exists("work")) g.set("work", 0);
}

void ChartForm::letGo() {
  // The rows and the workstation's chart tables are held only while the
  // screen is open: no later screen reads them, and a window-less print on
  // this workstation opens them exclusively. An area another screen took
  // meanwhile is that screen's.
  xb::Session& s = rt().session();
  for (const auto& [area, alias] : std::as_const(held_)) {
    xb::WorkArea* wa = s.area(area);
    if (!wa || s.alias(area) != alias) continue;
    // The work tables are scratch; the shared rows keep what was typed.
    if (wa->store().exclusive()) {
      s.close(area, true);
      continue;
    }
    try {
      s.close(area);
    } catch (const xb::CommitError& e) {
      shell::reportCommit(rt(), area, e.result());
    }
  }
  held_.clear();
}

Workbench* ChartForm::openWorkbench() {
  if (!bench_) {
    bench_ = new Workbench(rt(), v_.family, this);
    bench_->setAttribute(Qt::WA_DeleteOnClose);
    // "종  료" leaves the header on the workbench's document.
    connect(bench_, &QDialog::finished, this, [this] {
      bench_ = nullptr;
      refreshForm();
    });
  }
  bench_->show();
  bench_->raise();
  return bench_;
}

ChartDoc ChartForm::shownDoc() const { return shownChartDoc(rt().g(), v_.family, num_, num1_); }

QString ChartForm::statusKind() const { return text1_ ? text1_->text() : QString(); }
QString ChartForm::statusGrouping() const { return text2_ ? text2_->text() : QString(); }

void ChartForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa) return;
  xb::WorkArea& doc = table();
  if (!doc.eof()) {
    vars::Registry& g = rt().g();
    g.set("계수1", doc.get("gesu1"));
    g.set("계수2", doc.get("gesu2"));
    g.set("DDOCUNO", doc.get("docuno"));
    g.set("START_DATE", doc.get("gg1"));
    g.set("GD1", doc.get("gg1"));
    g.set("END_DATE", doc.get("gg2"));
    g.set("GD2", doc.get("gg2"));
    if (v_.family == Family::Xr) {
      g.set("G1", doc.get("gg1").toDate().toString(QStringLiteral("yyyy.MM.dd")));
      g.set("G2", doc.get("gg2").toDate().toString(QStringLiteral("yyyy.MM.dd")));
    }
    g.set("GGY", doc.get("gy"));
    g.set("UUL", doc.get("ul"));
    g.set("LLL", doc.get("ll"));
    g.set("CCJ", doc.get("cj"));
    g.set("PPJ", doc.get("pj"));
    g.set("TTNO", doc.get("tno"));
    g.set("GGI", doc.get("gi"));
    g.set("GGOPJ", num::val(text::substr(doc.get("gy").toString(), 4, 3)));
    g.set("MMAN", doc.get("man"));
    g.set("HHMAN", doc.get("hman"));
    g.set("EED", doc.get("ed"));
    g.set("NUM2", doc.get("nnum2"));
    const int k = doc.get("nnum1").toInt();
    if (auto kind = kindOf(k)) {
      num_ = k;
      j_ = kindDecimals(k, j_);
      if (text1_) text1_->setText(kind->caption);
    }
    const int gr = doc.get("nnum2").toInt();
    if (gr >= 1 && gr <= 7) {
      num1_ = gr;
      g.set("KK1", gr);
      g.set("GAN", gan(gr));
      if (text2_) text2_->setText(groupingReadout(num_, gr));
    }
    g.set("NUM", num_);
    g.set("NUM1", num1_);
    g.set("J", j_);
    if (v_.lockedHeaderCommit) {
      shell::s_save(rt());
    } else {
      if (doc.get("use_chk").toInt() != 1) {
        xb::StepWrites step;
        doc.replace("use_chk", 1);
      }
      shell::reportCommit(rt(), 1, doc.tableUpdate());
    }
  }
  refreshForm();
}

QList<frame::EntryValue> ChartForm::choiceValues() {
  xb::WorkArea& doc = table();
  QList<frame::EntryValue> out;
  auto put = [&](const char* f, const QVariant& v) {
    const QString name = QString::fromLatin1(f);
    out.push_back({name, v, doc.get(name)});
  };
  if (auto kind = kindOf(num_)) {
    put("nnum1", num_);
    put("pj", kind->pj);
    if (!kind->cj.isEmpty()) put("cj", kind->cj);
    j_ = kindDecimals(num_, j_);
    if (text1_) text1_->setText(kind->caption);
  }
  if (num1_ >= 1 && num1_ <= 7) {
    put("nnum2", num1_);
    if (num1_ == 1) put("gy", QStringLiteral("발현율"));
    rt().g().set("KK1", num1_);
    rt().g().set("GAN", gan(num1_));
    if (text2_) text2_->setText(groupingReadout(num_, num1_));
  }
  return out;
}

void ChartForm::작업선택() {
  xb::WorkArea& doc = table();
  if (doc.eof()) return;
  // Run with a document's choice: the kind and grouping in force go onto the
  // shown header as the form's own step.
  xb::StepWrites step;
  for (const frame::EntryValue& v : choiceValues()) doc.replace(v.field, v.value);
}

void ChartForm::choose(QWidget* button) {
  xb::WorkArea& doc = table();
  if (doc.eof()) return;
  // A button pressed is the person's choice: one entry of the codes it sets.
  const QList<frame::EntryValue> values = choiceValues();
  auto* b = qobject_cast<QPushButton*>(button);
  const QString name = b ? b->text() : QString();
  frame::enterValues(button ? *button : static_cast<QWidget&>(*this), doc, name, values);
}

void ChartForm::chooseKind(int kind, QWidget* button) {
  num_ = kind;
  choose(button);
  화면계산표시();
}

void ChartForm::chooseGrouping(int grouping, QWidget* button) {
  num1_ = grouping;
  choose(button);
  화면계산표시();
}

void ChartForm::documentChange() {
  화면계산표시();
  작업선택();
  데이타정리();
}

void ChartForm::pullFrom(const QString& table) {
  // Typed dates go in first, so the pull takes the period shown.
  화면계산표시();
  xb::WorkArea& rows = *rt().session().area(kRowArea);
  // An alias of the pull's own: the specimen register and the certificates
  // keep RCHK open under the names RCHK and RCHK2 after they close.
  xb::WorkArea& source = inspection::openContainerTable(rt(), schema::kTestContainer, table, kSourceArea,
                                                        table + QStringLiteral("_PULL"), xb::Buffering::None);
  const PullResult r = pull(rows, source, shownDoc());
  rt().session().close(kSourceArea, true);
  rt().session().select(1);
  if (r.taken == 0) {
    ui::message(kNoData, QStringLiteral("Quorlan(주)"), ui::Icon::Information);
    return;
  }
  if (!shell::reportCommit(rt(), kRowArea, r.commit)) return;
  데이타정리();
}

void ChartForm::데이타정리() {
  xb::Session& s = rt().session();
  xb::WorkArea& rows = *s.area(kRowArea);
  const ChartDoc d = shownDoc();
  shell::reportCommit(rt(), kRowArea, prepare(rows, d));
  fillCopy(*s.area(kCopyArea), rows, d);
  s.select(1);
  fillGrid();
}

void ChartForm::fillGrid() {
  if (!grid_) return;
  filling_ = true;
  xb::WorkArea& copy = *rt().session().area(kCopyArea);
  // A reading typed is stored in the chart row's strength too: no more than it holds.
  frame::numberCells(grid_, rowGridNumbers(copy, *rt().session().area(kRowArea), writeBackFields()));
  grid_->setRowCount(0);
  const bool editable = listEditable(num_, num1_);
  for (int i = 1; i <= copy.reccount(); ++i) {
    copy.go(i);
    if (copy.deleted()) continue;
    const int r = grid_->rowCount();
    grid_->insertRow(r);
    const double no = v_.family == Family::Xrs ? copy.get("no").toDouble() : double(i);
    const QStringList cells = {num::shortest(no), copy.get("docuno").toString(),
                               copy.get("tdate").toDate().toString(QStringLiteral("yyyy.MM.dd")),
                               copy.get("g").toString().trimmed(),
                               num::shortest(copy.get("ss281").toDouble()),
                               num::shortest(copy.get("ss282").toDouble()),
                               num::shortest(copy.get("ss283").toDouble()),
                               num::shortest(copy.get("xxave").toDouble())};
    for (int c = 0; c < cells.size(); ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      if (!(editable && c >= 4 && c <= 6)) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      grid_->setItem(r, c, item);
    }
    grid_->item(r, 0)->setData(Qt::UserRole, copy.get("no"));
  }
  fitRowGridColumns(*grid_, copy);
  copy.goTop();
  rt().session().select(1);
  filling_ = false;
}

void ChartForm::gridEdited(int row, int column) {
  if (filling_ || column < 4 || column > 6) return;
  auto cell = [this, row](int c) { return grid_->item(row, c) ? num::val(grid_->item(row, c)->text()) : 0.0; };
  const int no = grid_->item(row, 0)->data(Qt::UserRole).toInt();
  xb::Session& s = rt().session();
  xb::WorkArea& rows = *s.area(kRowArea);
  const ChartDoc d = shownDoc();
  // What the list showed of the row's readings: the copy's it was drawn from.
  xb::WorkArea& copy = *s.area(kCopyArea);
  QList<QVariant> shown;
  for (int r : copy.liveRecnos()) {
    copy.go(r);
    if (int(copy.get("no").toDouble()) != no) continue;
    for (const char* f : {"ss281", "ss282", "ss283"}) shown << copy.get(QString::fromLatin1(f)).toDouble();
    break;
  }
  xb::CommitResult r;
  bool written = false;
  try {
    const QModelIndex at = grid_->model()->index(row, column);
    frame::WritingBox writing(grid_, &rows, rows.fieldPos(writeBackFields().value(column - 4)),
                              frame::cellCaption(*grid_, at));
    written = writeBack(rows, d, no, cell(4), cell(5), cell(6), &r, shown, column - 4);
  } catch (const xb::FieldOverflow& e) {
    shell::tellOverflow(e, frame::cellCaption(*grid_, grid_->model()->index(row, column)));
    QTimer::singleShot(0, this, [this] { fillGrid(); });
  } catch (const xb::DeletedRow&) {
    // The row went elsewhere: the list shows the document's rows as they are.
    shell::tellDeletedDocument(this);
    shell::reportCommit(rt(), kRowArea, prepare(rows, d));
    fillCopy(copy, rows, d);
    QTimer::singleShot(0, this, [this] { fillGrid(); });
  }
  if (written && shell::reportCommit(rt(), kRowArea, r)) {
    // The data window and the print rows read the copy: it holds what the
    // list shows, the row charted as the next preparation charts it.
    shell::reportCommit(rt(), kRowArea, prepare(rows, d));
    fillCopy(*s.area(kCopyArea), rows, d);
  }
  s.select(1);
}

bool ChartForm::printData() {
  xb::Session& s = rt().session();
  const ChartDoc d = shownDoc();
  if (v_.refuseEmptyPrint && s.area(kCopyArea)->count() == 0) {
    ui::message(kNoData, QStringLiteral("Quorlan(주)"), ui::Icon::Information);
    return false;
  }
  fillPrintRows(*s.area(kPrintArea), *s.area(kCopyArea), d.docuno);
  s.select(1);
  if (showSheet) showSheet(*this);
  return true;
}

}  // namespace charts
