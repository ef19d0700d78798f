#include "plant/equipment/oldjung_form.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>

#include "frame/buttonbar.h"
#include "frame/docsearch.h"
#include "frame/formtop.h"
#include "frame/lookups.h"
#include "frame/recordlist.h"
#include "plant/equipment/checks.h"
#include "plant/equipment/jung_form.h"
#include "plant/equipment/load_panels.h"
#include "platform/text/text.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/formhost.h"
#include "shell/runtime.h"

namespace equipment {

namespace {

// Family of JUNG that a block letter belongs to: the report layout JUNG reads
// the same arrays.
int familyOf(const QString& letter) {
  return letter == "C" ? 2 : letter == "W" ? 3 : letter == "A" ? 4 : 1;
}

}  // namespace

QString installOldJungTable(const QString& workstationFolder) {
  return schema::ensureWorkstationTable(workstationFolder, QStringLiteral("JUNG"));
}

OldJungForm::OldJungForm(shell::Runtime& rt, int page, QWidget* parent)
    : BaseForm(rt, QStringLiteral("JUNG"), QStringLiteral("정하중"), parent), page_(page) {
  printMode = 1;
  inspectionKind = 1;
}

QStringList OldJungForm::resultPublics() const {
  QStringList out;
  for (const OldBlock& b : oldPageBlocks(page_))
    for (int i = 1; i <= 6; ++i) {
      const QString step = b.letter + QString::number(b.scale) + QString::number(i);
      out << "O" + step << "P" + step;
    }
  return out;
}

void OldJungForm::loadStep() {
  shell::Runtime& r = rt();
  vars::Registry& g = r.g();
  xb::Session& s = r.session();
  // Guarded as form_load holds it: a commit after the close finds no form.
  shell::setOpenForm(g, this);
  // The publics keep their last values from an earlier opening.
  for (const QString& p : resultPublics())
    if (!g.exists(p)) g.declare(p, QString());
  // The report layout JUNG it prints with reads every scale's results, also
  // those of the scales these pages do not hold.
  for (const ScaleFamily& f : scaleFamilies())
    for (const QString& a : {f.errorArray, f.verdictArray})
      if (!g.exists(a)) g.declare(a, QVariantList(f.scales, QVariant(QVariantList(6, QString()))));
  for (const QString& p : staticLoadPublics())
    if (!g.exists(p)) g.declare(p, QString());
  g.set("PRT_JONG", 1);
  g.set(QStringLiteral("검사종류"), 1);
  resize(1065, 800);
  setModal(true);
  setWindowState(windowState() | Qt::WindowMaximized);

  if (xb::WorkArea* old = s.area(1)) {
    shell::reportCommit(r, 1, old->tableUpdateLocked(false));
    s.close(1);
  }
  const QString ws = r.workstationFolder();
  xb::WorkArea& wa = s.use(installOldJungTable(ws), QStringLiteral("jung"), 1);
  own_ = wa.storePtr();
  g.set("finame", QStringLiteral("JUNG"));
  shell::gul(r);
  s.select(1);
  g.set(QStringLiteral("현레코드위치"), wa.reccount());
  wa.goTop();
  // Coming from the other page: the document shown there. A number another
  // screen left behind, or an empty table, shows no document.
  const QString want = text::alltrim(g.text("ddocuno"));
  if (!want.isEmpty()) shell::showDocument(wa, want);

  // The page's own people list stands in area 3 while it is open.
  if (xb::WorkArea* shared = s.area(3)) {
    shell::reportCommit(r, 3, shared->tableUpdate(false));
    people_ = shared->storePtr();
    peopleAlias_ = s.alias(3);
    peopleBuffering_ = int(shared->buffering());
    s.close(3);
  }
  const schema::TableDef& man = *schema::find(QString(), QStringLiteral("MAN"));
  xb::WorkArea& local = s.use(schema::ensureWorkstationTable(ws, QStringLiteral("MAN")), QStringLiteral("MAN"), 3);
  for (const schema::TagDef& t : man.tags) local.addTag(t);
  local.setOrder(QString::fromUtf8("이름별"));
  peopleSwapped_ = true;
  s.select(1);
}

void OldJungForm::build() {
  frame::buildFormTop(*this, QStringLiteral("정하중 검사 보고서"));
  // The document search is the first page's only.
  if (page_ != 1)
    if (QWidget* s = search()) s->hide();
  auto* tester = new frame::HeaderLookup(*this, *frame::lookupSpec(QStringLiteral("시험자")), this);
  tester->setGeometry(20, 90, 380, 26);
  addBoxes({{.member = "시험일자", .field = "tdate", .label = "시험 일자", .at = {110, 118, 110, 24},
             .kind = frame::BoxDesc::Date}});
  auto* list = new frame::RecordList(*this, this);
  // The shared column table names the date twice for JUNG; these pages list
  // the tester instead.
  list->setOwnColumns({{QStringLiteral("docuno"), QString::fromUtf8("서류번호")},
                       {QStringLiteral("tdate"), QString::fromUtf8("시험일자")},
                       {QStringLiteral("man"), page_ == 1 ? QString::fromUtf8("시험자") : QString::fromUtf8("시 험 자")}});
  // A page opens on the document ddocuno names (the one the other page
  // showed), not on the last one.
  list->keepOpeningDocument();
  // Under the title strip and the search box.
  list->setGeometry(640, 90, 415, 150);
  list->setup();
  // The list, as it starts, gives the page the maker's title.
  setWindowTitle(QStringLiteral("Quorlan"));
  auto* clock = new QLabel(this);
  clock->setObjectName(QStringLiteral("시계"));
  clock->setAlignment(Qt::AlignCenter);
  clock->setGeometry(420, 90, 200, 26);
  auto tick = [clock] { clock->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss"))); };
  tick();
  auto* timer = new QTimer(clock);
  connect(timer, &QTimer::timeout, clock, tick);
  timer->start(1000);
  auto* bar = new frame::ButtonBar(*this, this, false);
  bar->setGeometry(20, 752, 800, 40);

  const bool first = page_ == 1;
  auto* back = new QPushButton(QStringLiteral("이전"), this);
  back->setObjectName(QStringLiteral("이전"));
  back->setToolTip(first ? QStringLiteral("앞의 입력 화면으로 돌아 갑니다!!!") : QStringLiteral("바로 앞의 입력 화면으로 돌아 갑니다!!!"));
  back->setGeometry(830, 752, 100, 36);
  connect(back, &QPushButton::clicked, this, [this, first] { moveTo(first ? 0 : 1); });
  auto* on = new QPushButton(first ? QStringLiteral("다음") : QStringLiteral("처음"), this);
  on->setObjectName(on->text());
  if (!first) on->setToolTip(QStringLiteral("처음 입력 화면으로 돌아 갑니다!!!"));
  on->setGeometry(940, 752, 100, 36);
  connect(on, &QPushButton::clicked, this, [this, first] { moveTo(first ? 2 : 0); });

  QList<frame::BoxDesc> boxes;
  QList<LoadBlock> built;
  const QList<OldBlock>& blocks = oldPageBlocks(page_);
  for (int b = 0; b < blocks.size(); ++b) {
    const OldBlock& src = blocks[b];
    const QString key = src.letter + QString::number(src.scale);
    LoadBlock blk;
    blk.caption = src.caption;
    blk.tolerance = "GI" + key;
    for (int i = 1; i <= 6; ++i) {
      const QString step = key + QString::number(i);
      blk.sets << "S" + step;
      blk.readings << step;
      blk.errorBoxes << "O" + step;
      blk.verdictBoxes << "P" + step;
    }
    buildLoadBlock(this, boxes, blk,
                   {10 + (b % 2) * (kLoadBlockWidth + 12), 250 + (b / 2) * (kLoadBlockHeight + 6)});
    built << blk;
  }
  addBoxes(boxes);
  for (const LoadBlock& blk : built) nameLoadBlock(this, blk);
}

void OldJungForm::화면계산표시() {
  xb::WorkArea* wa = tableOrNull();
  if (!wa || wa->eof()) return;
  vars::Registry& g = rt().g();
  const QList<OldStep> steps = oldPage(page_, [wa](const QString& f) { return wa->get(f).toDouble(); });
  for (const OldStep& s : steps) {
    g.set(s.errorName, s.error);
    g.set(s.verdictName, s.verdict);
    // The report JUNG reads its arrays: this page fills those of its blocks.
    const QString letter = s.errorName.mid(1, 1);
    publishStep(g, familyOf(letter), s.errorName.mid(2, 1).toInt(), s.errorName.mid(3, 1).toInt(), s.error,
                s.verdict);
    if (auto* e = findChild<QLineEdit*>(s.errorName)) e->setText(s.error);
    if (auto* v = findChild<QLineEdit*>(s.verdictName)) v->setText(s.verdict);
  }
  refreshForm();
}

void OldJungForm::moveTo(int target) {
  if (xb::WorkArea* wa = tableOrNull(); wa && wa->storePtr() == own_)
    shell::reportCommit(rt(), 1, wa->tableUpdate(false));
  // The next form opens its own table in area 1, under this page's list: the
  // page goes out of sight until it closes after that form.
  hide();
  if (target == 0) {
    JungForm next(rt(), this);
    if (next.openForm()) next.exec();
  } else {
    OldJungForm next(rt(), target, this);
    if (next.openForm()) next.exec();
  }
  close();
}

void OldJungForm::unloadStep() {
  // Values typed after the list's header click (table buffering) are stored.
  if (xb::WorkArea* wa = tableOrNull(); wa && wa->storePtr() == own_)
    shell::reportCommit(rt(), 1, wa->tableUpdate(false));
  putBackPeople();
  // The result publics keep their values for the report.
  if (rt().g().exists("work")) rt().g().set("work", 0);
}

void OldJungForm::putBackPeople() {
  if (!peopleSwapped_) return;
  peopleSwapped_ = false;
  xb::Session& s = rt().session();
  if (xb::WorkArea* local = s.area(3)) {
    shell::reportCommit(rt(), 3, local->tableUpdate(false));
    s.close(3);
  }
  if (people_) {
    xb::WorkArea& shared = s.use(people_, peopleAlias_, 3, true);
    shared.setBuffering(xb::Buffering(peopleBuffering_));
    if (const schema::TableDef* man = schema::find(QString::fromLatin1(schema::kMasterContainer), "MAN"))
      for (const schema::TagDef& t : man->tags) shared.addTag(t);
    shared.setOrder(QString::fromUtf8("이름별"));
  }
  s.select(1);
}

}  // namespace equipment
