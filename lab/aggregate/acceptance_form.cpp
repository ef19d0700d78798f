/*
 * Judges and displays the two acceptance reports and imports other tests' results into the current
 * one. A click on the tick box runs data_load, which gathers source values, lets the tester pick a
 * row through pickSource where the import asks for one, and writes them into the report's row.
 * 화면계산표시 then judges that row, publishes the verdicts to the runtime's registry, shows them on the
 * panel and commits. The steps share the table's current row, so each locates the document again
 * before relying on it. The registry names are declared in loadStep and have to exist before the
 * first publish.
 */
#include "lab/aggregate/acceptance_form.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <algorithm>
#include <stdexcept>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/sharedwrite.h"
#include "platform/num/date.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace aggregate {

namespace fp = frame::panels;

namespace {

// The text follows the type of the value: dates and numbers go through the num formatters, and
// everything else is trimmed so that field padding does not widen the columns.
QString cellText(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::QDate:
      // An empty date is a blank cell, not the points of its picture.
      return v.toDate().isValid() ? num::dtoc(v.toDate()) : QString();
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
      return num::shortest(v.toDouble());
    default:
      return text::alltrim(v.toString());
  }
}

}  // namespace

// Grid row i stands for recnos[i], so the chosen row leads back to its record number. Anything
// that reorders the grid, such as sorting, would break this pairing.
int pickSource(const ImportSource& source, xb::WorkArea& table, QWidget* parent) {
  QDialog dlg(parent);
  dlg.setObjectName(QStringLiteral("importPick"));
  dlg.setWindowTitle(source.title);
  dlg.setSizeGripEnabled(true);
  auto* lay = new QVBoxLayout(&dlg);
  QList<int> recnos;
  // The record numbers are gathered first because the grid needs its row count when it is built.
  for (table.goTop(); !table.eof(); table.skip(1)) recnos << table.recno();
  auto* grid = new QTableWidget(int(recnos.size()), int(source.columns.size()), &dlg);
  grid->setObjectName(QStringLiteral("pickGrid"));
  QStringList heads;
  for (const PickColumn& c : source.columns) heads << c.header;
  grid->setHorizontalHeaderLabels(heads);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->verticalHeader()->setVisible(false);
  for (int i = 0; i < recnos.size(); ++i) {
    table.go(recnos[i]);
    for (int c = 0; c < source.columns.size(); ++c)
      grid->setItem(i, c, new QTableWidgetItem(cellText(table.get(source.columns[c].field))));
  }
  grid->resizeColumnsToContents();
  // The first row is preselected, so "선택" without a click takes it. With an empty table the
  // current row stays -1 and the function returns 0.
  if (!recnos.isEmpty()) grid->setCurrentCell(0, 0);
  lay->addWidget(new QLabel(QStringLiteral("이 서류번호의 시험 자료가 없습니다. 가져올 서류를 고르세요."), &dlg));
  lay->addWidget(grid);
  auto* buttons = new QDialogButtonBox(&dlg);
  QPushButton* choose = buttons->addButton(QStringLiteral("선택"), QDialogButtonBox::AcceptRole);
  choose->setObjectName(QStringLiteral("choose"));
  buttons->addButton(QStringLiteral("닫기"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("close"));
  lay->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  QObject::connect(grid, &QTableWidget::cellDoubleClicked, &dlg, &QDialog::accept);
  // The header's length plus 40, but at least 480: columns of 600 give a width of 640, columns of
  // 300 give 480.
  dlg.resize(std::max(480, grid->horizontalHeader()->length() + 40), 420);
  // Filling the grid left the table on the last record listed; it goes back to the top before the
  // dialog runs.
  table.goTop();
  // Only a deliberate choice copies: closing the list takes nothing. The
  // report takes the keys again when the list closes.
  if (ui::execOver(dlg) != QDialog::Accepted || grid->currentRow() < 0) return 0;
  return recnos.value(grid->currentRow(), 0);
}

// ---- the screens ----

AcceptanceForm::AcceptanceForm(shell::Runtime& rt, Report r, QWidget* parent)
    : GradingTestForm(rt, gradingForm(r),
                      r == Report::GRADE25 ? QStringLiteral("골재입도시험") : QStringLiteral("잔골재입도시험"),
                      r == Report::GRADE25 ? QStringLiteral("굵은 골재 인수검사 성적서")
                                           : QStringLiteral("잔 골 재 인수검사 성적서"),
                      parent),
      report_(r) {}

Grade25Form::Grade25Form(shell::Runtime& rt, QWidget* parent) : AcceptanceForm(rt, Report::GRADE25, parent) {}
Grade5Form::Grade5Form(shell::Runtime& rt, QWidget* parent) : AcceptanceForm(rt, Report::GRADE5, parent) {}

// The organic-impurity list raises this flag itself before the recalculation
// sums the verdicts.
const QString kOrganicFlag = QStringLiteral("ptot_pan");

// The base step runs first and unloadStep goes in the opposite order, so the report's names live
// inside the base form's loaded state.
void AcceptanceForm::loadStep() {
  GradingTestForm::loadStep();
  declareAcceptance(rt().g(), report_);
  if (report_ == Report::GRADE5) rt().g().declare(kOrganicFlag, 0);
}

void AcceptanceForm::unloadStep() {
  releaseAcceptance(rt().g(), report_);
  // GRADE25 never declares this flag here, hence the test before the release.
  if (rt().g().exists(kOrganicFlag)) rt().g().release(kOrganicFlag);
  GradingTestForm::unloadStep();
}

fp::GradingPanel* AcceptanceForm::makePanel() {
  if (report_ == Report::GRADE25) return new fp::ipdo1(*this, *this, this);
  return new fp::ipdo2(*this, *this, this);
}

QRect AcceptanceForm::panelRect() const { return {10, 296, 626, 446}; }

void AcceptanceForm::build() {
  GradingTestForm::build();
  check_ = new QCheckBox(QStringLiteral("관리시험데이타 불러오기"), this);
  check_->setObjectName(QStringLiteral("Check1"));
  // The row under the lookups holds the plant: the tick box takes the free
  // row under the dates.
  check_->setGeometry(425, 258, 210, 26);
  addMember(check_);
  // The signal is clicked, not toggled: setChecked does not emit clicked, so data_load can tick
  // and untick the box without starting itself again.
  connect(check_, &QCheckBox::clicked, this, [this] { data_load(); });
  nameGradingBoxes();
}

// The grading block heads each column with a word over its unit, and the
// frame's rule reads only the unit: each box goes by its sieve row, the word
// and the unit, as they read now (two rows are recaptioned by kind).
void AcceptanceForm::nameGradingBoxes() {
  if (!panel()) return;
  auto text = [](QGridLayout* g, int row, int col) {
    QLayoutItem* at = g->itemAtPosition(row, col);
    auto* l = at ? qobject_cast<QLabel*>(at->widget()) : nullptr;
    return l ? l->text().simplified() : QString();
  };
  namespace fp = frame::panels;
  // The count runs one past the kind's sieves to take in the row after them. A number without a
  // box, or a box outside a grid layout, is skipped and keeps its caption.
  for (const QString& stem : {fp::kMass, fp::kPassing, fp::kUpper, fp::kLower})
    for (int k = 1; k <= sieveCount(kind()) + 1; ++k) {
      frame::InputBox* b = panel()->box(stem, k);
      auto* g = b && b->parentWidget() ? qobject_cast<QGridLayout*>(b->parentWidget()->layout()) : nullptr;
      const int i = g ? g->indexOf(b) : -1;
      if (i < 0) continue;
      int row = 0, col = 0, rows = 0, cols = 0;
      g->getItemPosition(i, &row, &col, &rows, &cols);
      // Column 0 holds the sieve, grid row 1 the word and row 2 the unit: a mass box in the 25mm
      // row becomes "25mm 잔류량 (g)".
      const QString sieve = text(g, row, 0), word = text(g, 1, col), unit = text(g, 2, col);
      if (!sieve.isEmpty() && !word.isEmpty())
        b->setProperty("caption", QStringList{sieve, word, unit}.join(QLatin1Char(' ')).trimmed());
    }
}

frame::CellEntry enterImport(QWidget& widget, xb::WorkArea& wa, const QList<std::pair<QString, QVariant>>& values) {
  return frame::enterImport(widget, wa, values);
}

const fp::PropertyItem& panelRow(Report r, const Property& p) {
  const QList<fp::PropertyItem>& items = r == Report::GRADE25 ? fp::coarsePropertyItems() : fp::finePropertyItems();
  const auto it = std::find_if(items.begin(), items.end(), [&](const fp::PropertyItem& item) {
    return item.field1.compare(p.trial1, Qt::CaseInsensitive) == 0;
  });
  // A property without a panel row means the two lists disagree; throwing stops its verdict from
  // landing in another property's boxes.
  if (it == items.end()) throw std::logic_error("no panel row for " + p.trial1.toStdString());
  return *it;
}

void AcceptanceForm::showAcceptance(const Acceptance& a) {
  fp::GradingPanel* p = panel();
  if (!p) return;
  const QList<Property>& props = properties(report_);
  // Both lists are in properties(report_) order, so one index pairs them; the double bound stops
  // at the shorter.
  for (int i = 0; i < props.size() && i < a.properties.size(); ++i) {
    const fp::PropertyItem& row = panelRow(report_, props[i]);
    p->setBox(row.verdict, a.properties[i].verdict);
    p->setBox(row.average, a.properties[i].average);
  }
  if (report_ == Report::GRADE5) p->setBox(QStringLiteral("유기판"), a.organic);
}

void AcceptanceForm::화면계산표시() {
  const Pass pass(*this);
  // Without a table, a located document or a current row nothing is judged, and the panel and
  // published verdicts stay as they were.
  if (!tableOrNull() || !locateDocument() || table().eof()) return;
  xb::WorkArea& wa = table();
  vars::Registry& g = rt().g();
  const QString agg = wa.get(QStringLiteral("AGG")).toString();
  if (report_ == Report::GRADE25) {
    const ReportCaptions c = reportCaptions(agg);
    if (auto* l = qobject_cast<QLabel*>(member(QStringLiteral("Label35")))) l->setText(c.row13);
    if (auto* l = qobject_cast<QLabel*>(member(QStringLiteral("Label47")))) l->setText(c.row25);
    // The box names are built from the label texts, so this has to follow both setText calls.
    nameGradingBoxes();
  }
  const Acceptance a = judge(report_, wa);
  publish(g, report_, a);
  showAcceptance(a);
  // The coarse report stores its verdict half before the sieve half.
  if (report_ == Report::GRADE25) {
    commitDocument();
    refreshForm();
    // The row is located again after the refresh, so that the sieve half works on this document;
    // if it cannot be found, the sieve half is left out.
    if (!locateDocument()) return;
  }
  골재그래프표시();
  if (!locateDocument()) return;
  commitDocument();
  refreshForm();
  // Leaves the table on the report's document for the caller.
  locateDocument();
}

void AcceptanceForm::data_load() {
  if (check_) check_->setChecked(true);
  const Pass pass(*this);
  // The destructor unticks the box on every way out, the early return and exceptions included. The
  // QPointer covers a box destroyed while a dialog was open.
  struct Untick {
    QPointer<QCheckBox> box;
    ~Untick() {
      if (box) box->setChecked(false);
    }
  } untick{check_};
  if (!tableOrNull() || !locateDocument() || table().eof()) {
    ui::message(QStringLiteral("불러올 성적서가 없습니다. 먼저 \"입력\"으로 서류를 만드세요."), windowTitle(),
                ui::Icon::Information);
    return;
  }
  const QString ddocuno = rt().g().text(QStringLiteral("ddocuno"));
  ImportResult imported;
  // Starts as Stored, so the recalculation also runs when nothing was written, for example after a
  // list closed without a choice.
  frame::CellEntry stored = frame::CellEntry::Stored;
  // The results are the form's step over the row as it is stored.
  auto recalculate = [this] {
    // Checked anew because dialogs may have run since the check at the top.
    if (!tableOrNull() || !locateDocument() || table().eof()) return;
    frame::runFormStep(*check_, [this] {
      화면계산표시();
      골재그래프표시();
    });
  };
  const QList<shell::Step> steps{
      {QStringLiteral("data_load"),
       [&] {
         // The qualifier is needed: inside the class the bare name finds this method, which takes
         // no arguments, and hides the free function.
         imported = aggregate::data_load(
             report_, rt().session(), testRecordOpener(rt().dataFolder()), table(), ddocuno,
             [this](const ImportSource& s, xb::WorkArea& t) { return pickSource(s, t, this); },
             [&](const QList<std::pair<QString, QVariant>>& values) {
               // The document is located again right before the write; if that fails, the values
               // are dropped and no row is touched.
               if (locateDocument()) stored = enterImport(*check_, table(), values);
             });
       }},
      {QStringLiteral("failures"),
       [&] {
         // All failures go into one message, shown before the recalculation; they do not prevent
         // it.
         const QStringList failed = imported.failures();
         if (!failed.isEmpty()) ui::message(failed.join(QLatin1Char('\r')), windowTitle(), ui::Icon::Warning);
       }},
      {QStringLiteral("화면계산표시"),
       [&] {
         // Gone is the one outcome that skips the recalculation.
         if (stored != frame::CellEntry::Gone) recalculate();
       }},
  };
  // A quit request ends the remaining steps and goes no further than this method.
  try {
    shell::runSteps(QStringLiteral("data_load"), steps);
  } catch (const shell::QuitRequested&) {
  }
  table();
}

}  // namespace aggregate
