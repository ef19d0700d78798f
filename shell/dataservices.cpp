#include "shell/dataservices.h"

#include "shell/naming.h"
#include "shell/printsettings.h"

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <map>

#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/approval.h"
#include "shell/connections.h"
#include "shell/contype.h"
#include "shell/errors.h"
#include "shell/formhost.h"
#include "shell/runtime.h"

namespace shell {

namespace {

constexpr int kNone = 1, kTable = 5;

// Opens one table of a container in its area, with its tags, order and buffering.
xb::WorkArea& openShared(Runtime& rt, const QString& container, const QString& table, int area, const QString& alias,
                         const QString& order, int buffering) {
  xb::WorkArea& wa = useContainerTable(rt, container, table, area, alias);
  addSchemaTags(wa, container, table);
  if (!order.isEmpty()) wa.setOrder(order);
  wa.setBuffering(xb::Buffering(buffering));
  wa.goTop();
  return wa;
}

xb::WorkArea& openSeo(Runtime& rt) {
  const QString path = paths::lookup(rt.workstationFolder(), {schema::kWorkstationTables, QStringLiteral("SEO.dbf")});
  xb::WorkArea& wa = rt.session().use(path, QStringLiteral("seo"), 40, false, true);
  wa.goTop();
  return wa;
}

xb::WorkArea& areaOrThrow(Runtime& rt, int n) {
  xb::WorkArea& wa = usedArea(rt, n);
  rt.session().select(n);
  return wa;
}

const ShippingView& shippingViewIn(int area) {
  for (const ShippingView& v : shippingViews())
    if (v.area == area) return v;
  throw Failure({1, QStringLiteral("vexa출하에 %1번 작업영역의 뷰가 없습니다").arg(area), {}, {}, 0});
}

QString trimmedText(const xb::Value& v) { return text::alltrim(v.toString()); }

}  // namespace

void addSchemaTags(xb::WorkArea& wa, const QString& container, const QString& table) {
  if (const schema::TableDef* def = schema::find(container, table))
    for (const schema::TagDef& t : def->tags) wa.addTag(t);
}

xb::WorkArea& usedArea(Runtime& rt, int n, const QString& routine) {
  xb::WorkArea* wa = rt.session().area(n);
  if (!wa) throw Failure({11, QStringLiteral("%1번 작업영역에 열린 테이블이 없습니다").arg(n), {}, routine, 0});
  return *wa;
}

xb::WorkArea* areaHolding(Runtime& rt, const QString& path) {
  const QString want = QFileInfo(path).absoluteFilePath();
  xb::Session& s = rt.session();
  for (int n : s.usedAreas()) {
    xb::WorkArea* wa = s.area(n);
    const auto* t = dynamic_cast<const xb::DbfTable*>(&wa->store());
    if (t && t->mode() == xb::OpenMode::Shared &&
        QFileInfo(t->path()).absoluteFilePath().compare(want, Qt::CaseInsensitive) == 0)
      return wa;
  }
  return nullptr;
}

xb::WorkArea& useContainerTable(Runtime& rt, const xb::Container& c, const QString& table, int area,
                                const QString& alias) {
  xb::Session& s = rt.session();
  xb::WorkArea* holder = areaHolding(rt, c.tablePath(table));
  if (!holder) return s.use(std::shared_ptr<xb::Store>(c.openTable(table, xb::OpenMode::Shared)), alias, area, /*again=*/true);
  // The file the run holds is not opened a second time: the area shares its store.
  std::shared_ptr<xb::Store> store = holder->storePtr();
  const int target = area < 0 ? s.selected() : area;
  const bool alone = holder->number() == target && s.areasOver(store.get()).size() == 1;
  xb::WorkArea& wa = s.use(std::move(store), alias, area, /*again=*/true);
  // Opened again in the one area that held it: read from the file as a new open would.
  if (alone) wa.refresh();
  return wa;
}

xb::WorkArea& useContainerTable(Runtime& rt, const QString& container, const QString& table, int area,
                                const QString& alias) {
  return useContainerTable(rt, xb::Container::open(containerFile(rt.dataFolder(), container)), table, area, alias);
}

xb::WorkArea& openContainerTable(Runtime& rt, const QString& container, const QString& table, int area,
                                 const QString& alias, xb::Buffering buffering) {
  xb::WorkArea& wa = useContainerTable(rt, container, table, area, alias);
  addSchemaTags(wa, container, table);
  wa.setBuffering(buffering);
  wa.goTop();
  return wa;
}

xb::WorkArea& openPrintRows(Runtime& rt, const QString& table, int area) {
  const QString path = schema::ensureWorkstationTable(rt.workstationFolder(), table);
  xb::Session& s = rt.session();
  if (s.used(area)) s.close(area, true);
  return s.use(path, table + QStringLiteral("_P"), area, true);
}

ScratchArea::ScratchArea(Runtime& rt, const QString& path, const QString& alias, bool exclusive)
    : rt_(rt), before_(rt.session().selected()) {
  area_ = &rt.session().use(path, alias, 0, exclusive);
}

ScratchArea::ScratchArea(Runtime& rt, std::shared_ptr<xb::Store> store, const QString& alias)
    : rt_(rt), before_(rt.session().selected()) {
  area_ = &rt.session().use(std::move(store), alias, 0);
}

ScratchArea::~ScratchArea() {
  try {
    rt_.session().close(area_->number());
  } catch (const std::exception&) {
  }
  rt_.session().select(before_);
}

QString containerFile(const QString& dataFolder, const QString& container) {
  return paths::lookup(dataFolder, {container + QStringLiteral(".dbc")});
}

const QList<SharedArea>& sharedAreas() {
  static const QList<SharedArea> areas{
      {88, "PP", "KVQC_SDBF", "pp", "", kTable},
      {2, "GORAE", "KVQC_SDBF", "gorae", "거래처별", kTable},
      {3, "MAN", "KVQC_SDBF", "man", "이름별", kTable},
      {4, "JONG", "KVQC_SDBF", "jong", "이름별", kTable},
      {5, "SANJI", "KVQC_SDBF", "sanji", "이름별", kTable},
      {6, "L_CONTROL", "KVQC_SDBF", "l_control", "코드별", kTable},
      {40, "SEO", "", "seo", "", kNone},
      {72, "PAN", "KVQC_SDBF", "pan", "", kNone},
      {50, "MDESIGN", "KVQC_MDBF", "mdesign", "", kNone},
      {51, "DEWCIP", "KVQC_MDBF", "dewcip", "", kTable},
      {52, "TEWCIP", "KVQC_MDBF", "tewcip", "", kTable},
      {53, "BDGS", "KVQC_MDBF", "bdgs", "", kTable},
      {54, "MDATA", "KVQC_MDBF", "mdata", "", kTable},
      {55, "MIXDATA", "KVQC_MDBF", "mixdata", "", kTable},
      {56, "FLY", "KVQC_MDBF", "fly", "", kTable},
      {57, "TESLW2", "KVQC_MDBF", "teslw2", "", kTable},
      {58, "DEAIRON", "KVQC_MDBF", "deairon", "", kTable},
      {59, "TEAIRON", "KVQC_MDBF", "teairon", "", kTable},
      {60, "DESLW2", "KVQC_MDBF", "deslw2", "", kTable},
      {61, "WCSA", "KVQC_MDBF", "wcsa", "", kTable},
      {62, "WCWA", "KVQC_MDBF", "wcwa", "", kTable},
      {63, "MDAT", "KVQC_MDBF", "mdat", "", kTable},
      {64, "BCH", "KVQC_MDBF", "bch", "", kTable},
      {65, "GSA", "KVQC_MDBF", "gsa", "", kTable},
      {66, "GW", "KVQC_MDBF", "gw", "", kTable},
      {67, "FLY_M1", "KVQC_MDBF", "fly_m1", "", kTable},
      {68, "HGESU", "KVQC_MDBF", "hgesu", "", kTable},
      {69, "MDES", "KVQC_MDBF", "mdes", "", kTable},
      {70, "송장", "vexa출하", "song", "", kNone},
      {71, "예정", "vexa출하", "yejung", "", kNone},
      {74, "공시체대장", "vexa출하", "gcre", "", kTable},
      {75, "bp1_adata", "vexa출하", "bp1_adata", "", kTable},
      {76, "bp2_adata", "vexa출하", "bp2_adata", "", kTable},
  };
  return areas;
}

void db_open(Runtime& rt) {
  QList<Step> steps;
  for (const SharedArea& a : sharedAreas()) {
    const QString table = QString::fromUtf8(a.table);
    const QString statement = QStringLiteral("USE %1 IN %2 SHARED AGAIN ALIAS %3").arg(table).arg(a.area).arg(a.alias);
    steps.push_back({statement, [&rt, a, table] {
                       if (a.area == 40)
                         openSeo(rt);
                       else if (QString::fromUtf8(a.container) == QStringLiteral("vexa출하"))
                         openShippingView(rt, shippingViewIn(a.area));
                       else
                         openShared(rt, QString::fromUtf8(a.container), table, a.area, QString::fromUtf8(a.alias),
                                    QString::fromUtf8(a.order), a.buffering);
                     }});
  }
  steps.push_back({QStringLiteral("PP 재구성"), [&rt] { rebuildColumnMap(rt); }});
  runSteps(QStringLiteral("db_open"), steps);
}

void rebuildColumnMap(Runtime& rt) {
  xb::WorkArea& mix = areaOrThrow(rt, 50);
  xb::WorkArea& pp = areaOrThrow(rt, 88);
  if (pp.count() == 0) pp.appendBlank();
  // The column map is the program's own, made at start-up.
  xb::SystemWrites startUp("column map");
  static const QStringList gravel{"G25", "G40", "G19", "G13"};
  for (int pos = 1; pos <= mix.fieldCount(); ++pos) {
    const QString name = mix.field(pos).name.toUpper();
    if (name == "SAND" || name == "SAND2" || name == "SAND3" || name.contains("ADM") || name.contains("CEMENT") ||
        name.contains("WATER")) {
      if (pp.fieldPos(name) == 0)
        throw Failure({12, QStringLiteral("PP에 %1 필드가 없습니다").arg(name), QStringLiteral("REPLACE PP.%1").arg(name),
                       QStringLiteral("db_open"), 0});
      pp.replace(name, pos);
    } else if (int g = int(gravel.indexOf(name)); g >= 0) {
      pp.replace(QStringLiteral("G%1").arg(g + 1), pos);
    }
  }
  pp.goTop();
  for (int i = 1; i <= 4; ++i) rt.g().set(QStringLiteral("chg%1").arg(i), pp.get(QStringLiteral("G%1").arg(i)));
  // Every workstation writes the same positions; another's row wins.
  (void)pp.tableUpdate(false);
}

void loadPrinterName(Runtime& rt) {
  xb::WorkArea& seo = areaOrThrow(rt, 40);
  seo.goTop();
  // A printer the print dialogs chose is kept apart; an older table's first row still names one.
  const QString kept = keptPrinter(rt);
  rt.g().declare(QStringLiteral("lq1551"), !kept.isEmpty() ? kept : seo.eof() ? QString() : trimmedText(seo.get("prtmodel")));
  if (seo.eof()) seo.appendBlank();
}

int 화면선택(QWidget*, int) { return 0; }

void gul(Runtime& rt) {
  vars::Registry& g = rt.g();
  const QString fin = g.text("finame").trimmed();
  QString agg;
  if (keyedByKind(fin)) agg = areaOrThrow(rt, 1).get("agg").toString();
  const QString key = settingsKey(fin, agg);
  xb::WorkArea& seo = areaOrThrow(rt, 40);
  const QString want = key.trimmed();
  if (!seo.locate([&](const xb::WorkArea& a) { return trimmedText(a.get("seo")) == want; })) {
    // Written whole: another workstation never finds the key without its titles.
    QList<QPair<QString, xb::Value>> values{{"seo", key}, {"no1", 3}};
    const QStringList titles = defaultApprovalTitles();
    for (int i = 0; i < titles.size(); ++i) values.append({QStringLiteral("man%1").arg(i + 1), titles[i]});
    seo.appendRow(seo.rowWith(values));
  }
  const int boxes = seo.get("no1").toInt();
  QStringList titles;
  for (int i = 1; i <= qMin(boxes, 5); ++i) titles << seo.get(QStringLiteral("man%1").arg(i)).toString();
  setApprovalGlobals(g, seo.get("seono").toString(), boxes, titles);
}

void setOpenForm(vars::Registry& g, QObject* form) {
  const QVariant held = QVariant::fromValue(QPointer<QObject>(form));
  if (g.exists(QStringLiteral("form_name")))
    g.set(QStringLiteral("form_name"), held);
  else
    g.declare(QStringLiteral("form_name"), held);
}

QObject* openForm(const vars::Registry& g) {
  if (!g.exists(QStringLiteral("form_name"))) return nullptr;
  const QVariant v = g.get(QStringLiteral("form_name"));
  // Declared but never set it is `false`: no form.
  return v.metaType() == QMetaType::fromType<QPointer<QObject>>() ? v.value<QPointer<QObject>>().data() : nullptr;
}

void form_load(Runtime& rt, QWidget* form) {
  vars::Registry& g = rt.g();
  xb::Session& s = rt.session();
  const QString name = form->objectName();
  setOpenForm(g, form);
  // The earlier opening's edits: written, or the user decides about a clash.
  // Edits that still could not be written (told by reportCommit) keep that
  // opening: in area 1 it serves as this one; elsewhere closing it refuses
  // into the error box. Either way nothing typed is dropped.
  xb::WorkArea* kept = nullptr;
  if (xb::WorkArea* old = s.area(name)) {
    reportCommit(rt, old->number(), old->tableUpdateLocked(false));
    if (old->modified() && old->number() == 1)
      kept = old;
    else
      s.close(name);
  }

  form->setAutoFillBackground(true);
  QPalette pal = form->palette();
  pal.setColor(QPalette::Window, QColor(230, 230, 230));
  form->setPalette(pal);
  form->resize(1065, 800);
  if (auto* d = qobject_cast<QDialog*>(form)) d->setModal(true);
  화면선택(form, 0);

  const xb::Container kdbf =
      xb::Container::open(containerFile(rt.dataFolder(), QString::fromLatin1(schema::kTestContainer)));
  xb::WorkArea* wa = kept;
  if (wa) {
    wa->clearFilter();
    wa->setOrder(QString());
  } else if (name.compare(QLatin1String("GCRE"), Qt::CaseInsensitive) == 0) {
    // The specimen register is the shipping database's, through its view.
    wa = &s.use(shippingView(rt, QStringLiteral("공시체대장")), QStringLiteral("gcre"), 1, /*again=*/true);
  } else {
    wa = &useContainerTable(rt, kdbf, name, 1, name);
  }
  g.set("finame", s.alias(1).toUpper());
  wa->goTop();
  gul(rt);  // reads the kind of the first row in entry order
  wa->goTop();

  if (g.text("finame") == "PYO1") {
    wa->setBuffering(xb::Buffering::Row);
    wa->indexOn("docuno", "idx_pyo");
    xb::WorkArea& pyo11 = useContainerTable(rt, kdbf, "PYO11", 11, "pyo11");
    pyo11.setBuffering(xb::Buffering::Row);
    pyo11.indexOn("docuno", "idx_pyo11");
    s.select(11);
  } else {
    wa->setBuffering(xb::Buffering::Table);
    s.select(1);
  }
  xb::WorkArea& cur = s.current();
  cur.goBottom();
  g.set("ddocuno", cur.get("docuno"));
  g.set(QStringLiteral("현레코드위치"), cur.eof() ? cur.reccount() + 1 : cur.recno());
  sdbf_open(rt);
}

void pastLastRow(xb::WorkArea& wa) {
  wa.goBottom();
  if (!wa.eof()) wa.skip(1);
}

bool showDocument(xb::WorkArea& wa, const QString& docuno) {
  const QString want = text::alltrim(docuno);
  const int pos = wa.fieldPos(QStringLiteral("docuno")) - 1;
  if (!want.isEmpty() && pos >= 0)
    for (int rec : wa.visibleRecnos())
      if (text::alltrim(wa.valueAt(rec, pos).toString()) == want) {
        wa.go(rec);
        return true;
      }
  pastLastRow(wa);
  return false;
}

void sdbf_open(Runtime& rt) {
  struct Purge {
    int area;
    const char* field;
  };
  static const Purge purges[] = {{2, "goname"}, {3, "name"}, {4, "name"}, {5, "name"}, {6, "nap"}};
  for (const Purge& p : purges) {
    if (p.area == 6) {
      // The lot lists leave their edits in the buffer for this commit. What it
      // could not write is told and kept in this opening: a fresh one would drop it.
      xb::WorkArea* lots = rt.session().area(6);
      if (!lots || reportCommit(rt, 6, lots->tableUpdateLocked(false)))
        openShared(rt, QString::fromLatin1(schema::kMasterContainer), "L_CONTROL", 6, "l_control",
                   QStringLiteral("코드별"), kTable);
      else
        lots->setOrder(QStringLiteral("코드별"));
    }
    xb::WorkArea& wa = areaOrThrow(rt, p.area);
    for (int recno : wa.liveRecnos()) {
      if (!trimmedText(wa.valueAt(recno, wa.fieldPos(p.field) - 1)).isEmpty()) continue;
      wa.go(recno);
      wa.deleteRecord();
    }
    // Lock refused: the deletions stay buffered for the next commit.
    (void)wa.tableUpdateLocked(false);
    wa.goBottom();
    if (!wa.eof()) wa.skip(1);
  }
}

QString mixTypeOf(const xb::WorkArea& mix) {
  const xb::Value gmax = mix.get("gmax");
  // The size as stored: a text field as it stands, a number in two places.
  const QString size = gmax.typeId() == QMetaType::QString ? gmax.toString() : num::str(gmax.toDouble(), 2, 0);
  return mixTypeText(size, mix.get("hcgd").toDouble(), mix.get("slmp").toDouble());
}

void con_type(Runtime& rt, int area) {
  const QString type = mixTypeOf(areaOrThrow(rt, area));
  // The designation follows from the mix row: the form's own result.
  xb::StepWrites step;
  areaOrThrow(rt, 1).replace("type", type);
  rt.session().select(area);
}

namespace {

// The open form computes and shows its document again once the handler that
// committed has returned: what it showed came from rows the commit replaced.
// While a conflict is answered, and while the recalculation its answer
// starts runs: a commit then does not ask again (what it could not write
// stays buffered for the next commit, after the user's next edit).
int& answeringConflicts() {
  static int n = 0;
  return n;
}
struct AnsweringConflicts {
  AnsweringConflicts() { ++answeringConflicts(); }
  ~AnsweringConflicts() { --answeringConflicts(); }
};

void recomputeOpenForm(Runtime& rt) {
  vars::Registry& g = rt.g();
  QObject* form = openForm(g);
  if (!formHost(form)) return;
  QTimer::singleShot(0, form, [form = QPointer<QObject>(form)] {
    if (FormHost* host = form ? formHost(form) : nullptr) {
      AnsweringConflicts answering;
      xb::StepWrites step;
      ui::TellOnce once{ui::TellOnce::AfterLastStep{}};
      host->화면계산표시();
      host->refreshForm();
    }
  });
}

}  // namespace

namespace {
std::function<QString(const xb::Field&, const xb::Value&)>& valueShowing() {
  static std::function<QString(const xb::Field&, const xb::Value&)> f;
  return f;
}
}  // namespace

void setValueShowing(std::function<QString(const xb::Field&, const xb::Value&)> showing) {
  valueShowing() = std::move(showing);
}

QString fieldValueText(const xb::Field& f, const xb::Value& v) {
  if (valueShowing())
    if (const QString shown = valueShowing()(f, v); !shown.isEmpty()) return shown;
  switch (f.type) {
    case xb::FieldType::Numeric:
    case xb::FieldType::Float:
    case xb::FieldType::Currency: return num::str(v.toDouble(), f.width, f.decimals).trimmed();
    case xb::FieldType::Double: return num::shortest(v.toDouble());
    case xb::FieldType::Integer: return QString::number(v.toInt());
    case xb::FieldType::Date: {
      const QDate d = v.toDate();
      return d.isValid() ? d.toString(QStringLiteral("yyyy.MM.dd")) : QStringLiteral("(빈 날짜)");
    }
    case xb::FieldType::Logical: return v.toBool() ? QStringLiteral(".T.") : QStringLiteral(".F.");
    default: {
      const QString t = text::rtrim(v.toString());
      return t.isEmpty() ? QStringLiteral("(빈 칸)") : t;
    }
  }
}

QString deletedDocumentText() {
  return QStringLiteral("다른 작업자가 삭제한 서류입니다.\r입력한 내용은 저장하지 않았습니다.");
}

QString changedElsewhereText(const QString& theirs) {
  return QStringLiteral("다른 작업자가 이 난의 값을 %1(으)로 바꾸었습니다.\r"
                        "내가 입력한 값으로 바꾸어 저장하시겠습니까?\r(아니오: 다른 작업자의 값을 그대로 둡니다)")
      .arg(theirs);
}

QString changedElsewhereText(const QString& caption, const QString& theirs) {
  if (caption.trimmed().isEmpty()) return changedElsewhereText(theirs);
  return QStringLiteral("다른 작업자가 '%1' 난의 값을 %2(으)로 바꾸었습니다.\r"
                        "내가 입력한 값으로 바꾸어 저장하시겠습니까?\r(아니오: 다른 작업자의 값을 그대로 둡니다)")
      .arg(caption.trimmed(), theirs);
}

namespace {
bool deletionBeingTold = false;
}

QString commitConflictText(const xb::WorkArea& wa, const xb::CommitResult& r) {
  QStringList rows;
  for (int n : r.conflicts) rows << QString::number(n);
  // The values the other workstation gave the fields this one changed too,
  // each named as the screen shows it; a field no box shows is counted.
  QStringList theirs;
  int unnamed = 0;
  for (const auto& c : r.clashes) {
    const int pos = wa.fieldPos(c.field);
    if (!pos) continue;
    const QString name = fieldName(&wa, pos);
    if (name.isEmpty())
      ++unnamed;
    else
      theirs << QStringLiteral("'%1' %2").arg(name, fieldValueText(wa.field(pos), c.theirs));
  }
  if (unnamed) theirs << QStringLiteral("화면에 없는 난 %1개").arg(unnamed);
  return QStringLiteral("다른 작업자가 먼저 고친 서류가 있어 저장하지 못했습니다 (레코드 %1).\r").arg(rows.join(", ")) +
         (theirs.isEmpty() ? QString() : QStringLiteral("다른 작업자의 값: %1\r").arg(theirs.join(QStringLiteral(", ")))) +
         QStringLiteral("내가 입력한 내용으로 덮어쓰시겠습니까?\r(아니오: 다른 작업자의 내용을 다시 읽습니다)");
}

void tellDeletedDocument(QObject* form) {
  // One deletion found on several ways in one go (a commit, then the
  // redraw's list) is told once.
  if (deletionBeingTold) return;
  deletionBeingTold = true;
  if (!formHost(form)) form = QApplication::activeModalWidget();
  // A notice, no question about saving: it bears the caption of its form.
  auto* w = qobject_cast<QWidget*>(form);
  ui::message(deletedDocumentText(), w ? w->window()->windowTitle() : QString(), ui::Icon::Warning);
  // After the handler that wrote: the form's redraw stands on a live document.
  if (formHost(form))
    QTimer::singleShot(0, form, [form = QPointer<QObject>(form)] {
      if (FormHost* host = form ? formHost(form) : nullptr) host->documentGone();
    });
  // Told again only after that redraw.
  QTimer::singleShot(0, [] { deletionBeingTold = false; });
}

namespace {
int reportedCommits = 0;
}

int commitsReported() { return reportedCommits; }

void enterFields(Runtime& rt, xb::WorkArea& wa, const QList<QPair<QString, xb::Value>>& values) {
  if (wa.eof()) return;
  QList<xb::WorkArea::EntryField> fields;
  for (const auto& [name, v] : values)
    if (const int pos = wa.fieldPos(name)) fields.push_back({pos, v, wa.get(pos)});
  if (!fields.isEmpty()) reportCommit(rt, wa.number(), wa.enter(fields));
}

bool reportCommit(Runtime& rt, int area, const xb::CommitResult& r) {
  ++reportedCommits;
  // Another workstation's values came into the row beside this one's: the
  // results shown are computed again from the row as the file has it (a
  // form's own step does so itself).
  if (!r.merged.isEmpty() && !xb::StepWrites::active() && !answeringConflicts()) recomputeOpenForm(rt);
  if (r.ok) return true;
  // Asked once: not again from within the question's own loop or its answer's recalculation.
  if (answeringConflicts() && r.deleted.isEmpty() && !r.conflicts.isEmpty()) return false;
  AnsweringConflicts answering;
  xb::WorkArea* wa = rt.session().area(area);
  if (!r.deleted.isEmpty()) {
    tellDeletedDocument(openForm(rt.g()));
  }
  if (r.lockRefused) {
    ui::message(QStringLiteral("다른 작업자가 이 자료를 저장하고 있어 지금은 저장하지 못했습니다.\r"
                               "입력한 내용은 그대로 남아 있으며 다음 저장 때 함께 저장됩니다."),
                QStringLiteral("저장 확인"), ui::Icon::Warning);
    return false;
  }
  // What is still not written: the commit's own refusals and those of the
  // rows the user chose to overwrite.
  QList<int> lockFailed = r.lockFailed, failed = r.failed;
  QStringList errors = r.errors;
  if (!r.conflicts.isEmpty() && wa) {
    const bool overwrite = ui::yesNo(commitConflictText(*wa, r), QStringLiteral("저장 확인"), ui::Icon::Warning, false);
    const int here = wa->recno();
    const bool atEof = wa->eof();
    for (int n : r.conflicts) {
      wa->go(n);
      if (overwrite) {
        const xb::CommitResult forced = wa->commitRow(true);
        lockFailed += forced.lockFailed;
        failed += forced.failed;
        errors += forced.errors;
      } else {
        wa->tableRevert(false);
      }
    }
    if (atEof) {
      wa->goBottom();
      if (!wa->eof()) wa->skip(1);
    } else {
      wa->go(here);
    }
    recomputeOpenForm(rt);
  }
  if (!lockFailed.isEmpty())
    ui::message(QStringLiteral("잠긴 서류가 있어 일부를 저장하지 못했습니다. 입력한 내용은 남아 있습니다."),
                QStringLiteral("저장 확인"), ui::Icon::Warning);
  if (!failed.isEmpty())
    ui::message(QStringLiteral("서류를 저장하지 못했습니다. 입력한 내용은 남아 있습니다.\r") + errors.join(u'\r'),
                QStringLiteral("저장 확인"), ui::Icon::Warning);
  return false;
}

void s_save(Runtime& rt) {
  xb::WorkArea& wa = areaOrThrow(rt, 1);
  reportCommit(rt, 1, wa.tableUpdateLocked(false));
  rt.session().select(1);
}

void form_unload(Runtime& rt) {
  rt.g().declare("ssusu1", 0);
  rt.g().declare("ssusu2", 0);
}

QString nextCode(const QString& last) {
  const long long n = static_cast<long long>(num::val(last)) + 1;
  return QString::number(n).rightJustified(4, QLatin1Char('0'));
}

void hman_input(Runtime& rt, int key, const QString& formName, const QString& kind) {
  struct Kind {
    const char* word;
    int area;
    const char* field;
    const char* nameBox;
  };
  static const Kind kinds[] = {
      {"채취장소", 5, "name", "채취장소"}, {"납품처", 2, "goname", "납품처"}, {"규격", 4, "name", "규격"},
      {"시험자", 3, "name", "시험자"},     {"채취자", 3, "name", "채취자"},   {"확인자", 3, "name", "확인자"},
  };
  const Kind* k = nullptr;
  for (const Kind& x : kinds)
    if (kind == QString::fromUtf8(x.word)) k = &x;
  if (!k || (key != 22 && key != 13 && key != 7)) return;

  auto nameBoxText = [&]() -> QString {
    QWidget* form = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (w->objectName().compare(formName, Qt::CaseInsensitive) == 0 && w->isWindow()) form = w;
    QWidget* title = form ? form->findChild<QWidget*>(QStringLiteral("TITLE1")) : nullptr;
    QLineEdit* box = title ? title->findChild<QLineEdit*>(QString::fromUtf8(k->nameBox)) : nullptr;
    if (!box)
      throw Failure({1734, QStringLiteral("%1.TITLE1.%2 를 찾을 수 없습니다").arg(formName, QString::fromUtf8(k->nameBox)),
                     {}, QStringLiteral("hman_input"), 0});
    return box->text();
  };

  xb::WorkArea& list = areaOrThrow(rt, k->area);
  switch (key) {
    case 22: {
      const QString name = nameBoxText();
      list.setOrder(QStringLiteral("코드별"));
      list.goBottom();
      const QString code = nextCode(list.eof() ? QString() : list.get("code").toString());
      list.appendBlank();
      // The new entry's code and the name typed: one entry on the blank row.
      enterFields(rt, list, {{QStringLiteral("code"), code}, {QString::fromUtf8(k->field), name}});
      break;
    }
    case 13:
      // The name typed renames the entry: the person's entry over the list's row.
      if (!list.eof()) enterFields(rt, list, {{QString::fromUtf8(k->field), nameBoxText()}});
      break;
    case 7: {
      if (list.eof()) break;
      const QString code = list.get("code").toString();
      // The entry 0001 is never deleted. The rows are marked deleted and hidden
      // at once; packing waits for exclusive use, as the lists are shared.
      if (num::val(code) <= 1) break;
      const QString want = text::alltrim(code);
      for (int recno : list.liveRecnos()) {
        if (trimmedText(list.valueAt(recno, list.fieldPos("code") - 1)) != want) continue;
        list.go(recno);
        list.deleteRecord();
      }
      break;
    }
  }
}

}  // namespace shell
