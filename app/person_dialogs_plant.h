#pragma once
// The dialogs' person sweep: what the plant is given beside its start-up
// data, so that each dialog has something to pick and compute, and how a
// person opens each dialog. Included by the sweep alone.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <functional>

#include "app/person_testing.h"
#include "frame/baseform.h"
#include "frame/buttonbar.h"
#include "mix/reports/erptables.h"
#include "mix/standard/memory.h"
#include "mix/standard/series_mix.h"
#include "mix/standard/series_tables.h"
#include "mix/standard/ymixdesign_form.h"
#include "platform/ui/messages.h"
#include "platform/xbase/cursor.h"
#include "platform/xbase/dbc.h"
#include "schema/schema.h"
#include "shell/runtime.h"

namespace app::person_dialogs {
namespace {

// Lists a pick needs more than one item of, where the plant has none: the
// materials and admixture types 품명선택 offers.
void seedMasterLists(shell::Runtime& rt) {
  auto list = [&](const QString& name, const QStringList& fields, const QList<QStringList>& rows) {
    QList<xb::Field> fs;
    for (const QString& f : fields) fs << xb::Field{f, xb::FieldType::Character, 20, 0};
    auto c = xb::Cursor::create(name, fs);
    for (const QStringList& r : rows) {
      xb::Row row = c->blankRow();
      for (int i = 0; i < r.size(); ++i) row.values[i] = r[i];
      c->append(row);
    }
    mixreports::replaceLocalTable(rt, name, *c);
  };
  list(QStringLiteral("jepum_v"), {QStringLiteral("MTRL_CODE"), QStringLiteral("MTRL_NAME"), QStringLiteral("MAIN_SPEC")},
       {{"M001", "모래A", "25"}, {"M002", "모래B", "13"}, {"M003", "자갈C", "20"}});
  list(QStringLiteral("jepum_A"), {QStringLiteral("H_CODE"), QStringLiteral("CODE_NAME")},
       {{"H1", "감수제"}, {"H2", "고성능"}, {"H3", "지연제"}});
  // The design data of the first series, where 시방배합 계산 stores its two
  // settings, and what its computation needs to write the series' mixes: the
  // 25 mm strengths of two trial points among its entries (F = -20 + 22 C/W).
  const xb::Container mixes = xb::Container::open(schema::containerPath(rt.dataFolder(), schema::kMixContainer));
  auto add = [&](const QString& table, const QList<QPair<QString, QVariant>>& values) {
    auto t = mixes.openTable(table);
    xb::Row row = t->blankRow();
    row.values[t->fieldIndex(QStringLiteral("MSX"))] = QStringLiteral(" 1");
    for (const auto& [f, v] : values) row.values[t->fieldIndex(f)] = v;
    t->append(row);
  };
  if (mixes.openTable(QStringLiteral("MDAT"))->recordCount() == 0) {
    add(QStringLiteral("MDAT"), {{"KGD1", 32},     {"KSU1", 0.61},   {"KSU2", 0.34},   {"SFM", 2.8},   {"VV", 4.5},
                                 {"VV1", 4.5},     {"SM1", 8},       {"AIR1", -0.5},   {"AIR", 3},     {"SS", 1.2},
                                 {"JAN", 1.5},     {"MUL", 1},       {"AV20", 4.5},    {"AV25", 4.5},  {"AV40", 4.5},
                                 {"ADQ1", 0.8},    {"MULT1", 1},     {"CBIJ", 3.15},   {"HSY", 2.2},   {"SBIJ", 2.6},
                                 {"GBIJ20", 2.6},  {"GBIJ25", 2.65}, {"GBIJ40", 2.65}, {"CSY", 30},    {"SSJ", 0.5}});
    // Trials that change nothing: the design air and the base slump.
    QList<QPair<QString, QVariant>> trials{{"SY1", "60"}, {"SY2", "40"}};
    for (int i = 0; i < 3; ++i)
      for (int t = 0; t < 3; ++t) trials << qMakePair(standard::cellField("AIR", t, i), QVariant(4.5))
                                         << qMakePair(standard::cellField("SLM", t, i), QVariant(8));
    add(QStringLiteral("BCH"), trials);
    const char* sizes[] = {"20", "25", "40"};
    const double chs[] = {45, 44, 42}, uwat[] = {175, 170, 165};
    for (int i = 0; i < 3; ++i) {
      const double z = QString::fromLatin1(sizes[i]).toDouble();
      add(QStringLiteral("GSA"), {{"SIZE", sizes[i]}, {"HKGD", 24}, {"SL", 8}, {"CHS", chs[i]}});
      add(QStringLiteral("GW"), {{"GSIZE", sizes[i]}, {"KGD", 24}, {"SLS", 8}, {"UWAT", uwat[i]}});
      add(QStringLiteral("HGESU"), {{"SIZE", z}, {"HGD", 0}, {"HGD1", 50}, {"HJGS", 1}, {"BDSU", 0}});
      add(QStringLiteral("FLY_M1"), {{"FSIZE", z}, {"FHGD", 0}, {"FHGD1", 50}, {"FHJGS", 20}, {"FHJGS1", 0}});
    }
    standard::SpecArrays a;
    a.YY.set(2, 1, 13.33);
    a.YY.set(2, 2, 19.292);
    a.WWB.set(1, 50);
    a.WWB.set(2, 1.5);
    a.WWB.set(3, 1);
    standard::saveArrays(standard::memoryFolder(rt.dataFolder()), QStringLiteral("1"), a);
  }
  // Two mixes of the first series, which 배합복사 and 배합이동 list to type into.
  auto md = xb::Container::open(schema::containerPath(rt.dataFolder(), schema::kMixContainer)).openTable(QStringLiteral("MDESIGN"));
  if (md->recordCount() == 0) {
    struct Mix { double code; const char* gmax; double hcgd, slmp, wc, sand, cement, water; };
    for (const Mix& m : {Mix{1, "25", 24, 150, 50, 820, 330, 170}, Mix{2, "25", 27, 150, 45, 800, 360, 168}}) {
      xb::Row row = md->blankRow();
      auto put = [&](const char* f, const QVariant& v) { row.values[md->fieldIndex(QString::fromLatin1(f))] = v; };
      put("MSX", QStringLiteral(" 1"));
      put("CODE", m.code);
      put("GMAX", QString::fromLatin1(m.gmax));
      put("HCGD", m.hcgd);
      put("SLMP", m.slmp);
      put("WC", m.wc);
      put("SAND", m.sand);
      put("CEMENT", m.cement);
      put("WATER", m.water);
      md->append(row);
    }
  }
}

// ---- how each is opened ----

enum class Gesture { Menu, Press, DoubleClick };

struct DialogCase {
  const char* name;    // as the counts name it
  const char* menu;    // a part of the menu item's "path > item"
  Gesture how;
  const char* opener;  // the screen's widget pressed or double-clicked (by object name or caption)
  bool document;       // the screen makes a document with 작업 first
  const char* title;   // a part of the dialog's window title or its object name
  const char* first = "";  // widgets tried first, by name ("Text9|Text78"): the dialog's own entries among many shown results
  // Where the dialog has no recalculation of its own to run again: why.
  const char* noRecalculation = "";
};

const char kCellsAsTyped[] = "its cells are stored as typed; no step of its own computes a field from the row";

const DialogCase kCases[] = {
    // The dialog's own entries among many shown results first: a trial
    // strength while the settings are the plant's (the sweep's values for
    // the settings give figures no mix is computed with), then the two
    // settings of the file; the series last, as another series has no mixes.
    {"시방배합 계산", "> 시방배합 계산", Gesture::Menu, "", false, "ymixdesign", "c_st21|Text9|Text78|*|mde_Cbo"},
    // The factors are read by 시방배합 계산's computation, which runs there.
    {"할증계수입력", "> 할증계수입력", Gesture::Menu, "", false, "할증계수입력", "", kCellsAsTyped},
    {"혼화재입력", "> 할증계수입력", Gesture::Menu, "", false, "혼화재입력", "", kCellsAsTyped},
    {"품명선택", "> 품명선택", Gesture::Menu, "", false, "품명선택", "",
     "a choice stores its code with the list's name and 규격, one entry; nothing is computed from the row"},
    {"배합복사", "> 시방배합설계", Gesture::Press, "Command2", false, "b_copy", "", kCellsAsTyped},
    // Its source series, chosen, lists that series' mixes: the cells first, on the series opened.
    {"배합이동", "> 시방배합설계", Gesture::Press, "Command3", false, "b_copy1", "Grid1 column*", kCellsAsTyped},
    {"로트리스트_검사", "> 공시체관리대장2", Gesture::DoubleClick, "로트번호", true, "로트리스트_검사", "",
     "the name a code brings and the 규격 of the mix a S.NO brings are stored with that entry; nothing is computed "
     "again from the row"},
    {"인쇄", "> 공시체관리대장2", Gesture::Press, "인쇄", true, "인쇄", "", "print settings, stored as chosen"},
};

// The dialog's own recalculation, where it has one: 시방배합 계산 computes the
// series again from its entries and the series' rows, as leaving an entry does.
std::function<bool()> recalculationOf(QWidget* d) {
  if (auto* y = qobject_cast<standard::YmixdesignForm*>(d))
    return [p = QPointer<standard::YmixdesignForm>(y)] {
      if (!p) return false;
      ui::ScriptedAnswers quiet;
      p->compute();
      return p->lastRun().fault.isEmpty() && p->lastRun().refused.isEmpty();
    };
  return {};
}

bool isDialog(QWidget* w, const DialogCase& c) {
  if (qobject_cast<QMessageBox*>(w)) return false;
  const QString t = QString::fromUtf8(c.title);
  return w->windowTitle().contains(t) || w->objectName() == t ||
         (qobject_cast<frame::BaseForm*>(w) && static_cast<frame::BaseForm*>(w)->formName() == t);
}

QWidget* openerIn(QWidget* screen, const DialogCase& c) {
  const QString o = QString::fromUtf8(c.opener);
  for (QWidget* w : screen->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(screen)) continue;
    if (w->objectName() == o) return w;
    if (auto* b = qobject_cast<QPushButton*>(w); b && b->text().remove(u'&').trimmed() == o) return w;
  }
  return nullptr;
}

// A new document, as a person makes one: 작업, answered quietly.
void newDocument(QWidget* screen) {
  auto* bar = screen->findChild<frame::ButtonBar*>();
  QPushButton* add = bar ? bar->button(QStringLiteral("작업")) : nullptr;
  if (!add || !add->isVisibleTo(screen) || !add->isEnabled()) return;
  ui::ScriptedAnswers quiet;
  add->click();
  QApplication::processEvents();
}

}  // namespace
}  // namespace app::person_dialogs
