/*
 * Opens a modal grid over the selected work area in which the quantities of a mix series are typed
 * directly into the table. The column table is turned into parallel lists of fields, headings and
 * widths, with the gravel columns resolved through the map in area 88, and a model over the work
 * area shows them. Moves in the grid are passed on to the model, and whatever is still unwritten
 * at closing is committed last. The caller must have selected the area beforehand.
 */
#include "frame/mixbrow1.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include "frame/cells.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/model.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace frame {

// An empty field marks a gravel column resolved at run time. There may be at most four, since chg
// and the fallback names hold four entries each. The series has to stay first, because the model
// locks column 0 by position.
const QList<MixColumn>& mixbrow1Columns() {
  static const QList<MixColumn> c{
      {"msx", "종류", 6},        {"code", "코드", 6},         {"gmax", "골재", 4},       {"hcgd", "강도", 4},
      {"slmp", "슬럼", 4},       {"wc", " W/C% ", 5},        {"sa", " S/A% ", 5},       {"", " G1 ", 5},
      {"", " G2 ", 5},           {"", " G3 ", 5},            {"", " G4 ", 5},           {"sand", " S1 ", 5},
      {"sand2", " S2 ", 5},      {"sand3", " S3 ", 5},       {"cement", " C1 ", 5},     {"cement2", " C2 ", 5},
      {"cement3", " C3 ", 5},    {"water", " W1 ", 5},       {"water2", " W2 ", 5},     {"adm", " A1 ", 6},
      {"adm1", " A2 ", 6},       {"adm2", " A3 ", 6},        {"adm3", " A4 ", 6},       {"adm4", " A5 ", 6},
      {"adm5", " A6 ", 6},       {"adm6", " A7 ", 6},        {"adm7", " A8 ", 6},       {"adm8", " A9 ", 6},
      {"adm9", " A10 ", 6},      {"ks_gu", "KS구분", 6},     {"utw", " 질량 ", 5},
  };
  return c;
}

namespace {

// The series column is shown, never typed into.
class DirectModel : public xb::TableModel {
 public:
  using xb::TableModel::TableModel;
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags f = xb::TableModel::flags(index);
    if (index.column() == 0) f &= ~Qt::ItemIsEditable;
    return f;
  }
};

// The gravel field at a position of the column map; the default order of
// the map when the position is missing or out of the table.
QString gravelField(const xb::WorkArea& md, int position, int i) {
  // Positions count from 1, so the 0 left by a missing map entry falls through to these names: G1
  // then shows g25 and G4 shows g13.
  static const char* const fallback[] = {"g25", "g40", "g19", "g13"};
  if (position >= 1 && position <= md.fieldCount()) return md.field(position).name.toLower();
  return QString::fromLatin1(fallback[i]);
}

}  // namespace

void mixbrow1(shell::Runtime& rt) {
  vars::Registry& g = rt.g();
  xb::Session& s = rt.session();
  const int here = s.selected();
  xb::WorkArea& md = s.current();
  const bool byCode = g.exists(QStringLiteral("코드순")) && g.number(QStringLiteral("코드순")) == 1;
  // Record number 0 stands for past the last row, where there is no row to return to after the
  // order changes.
  const int at = md.eof() ? 0 : md.recno();
  md.setOrder(byCode ? QStringLiteral("코드순") : QStringLiteral("규격순"));
  if (at) md.go(at);

  // chg1 .. chg4 from the first row of the column map.
  int chg[4] = {0, 0, 0, 0};
  if (xb::WorkArea* pp = s.area(88)) {
    const std::vector<int> rows = pp->liveRecnos();
    for (int i = 0; i < 4; ++i) {
      const int p = pp->fieldPos(QStringLiteral("G%1").arg(i + 1));
      // fieldPos counts from 1 and gives 0 for a missing field, while valueAt counts from 0.
      if (!rows.empty() && p) chg[i] = pp->valueAt(rows.front(), p - 1).toInt();
    }
  }
  for (int i = 0; i < 4; ++i) {
    const QString name = QStringLiteral("chg%1").arg(i + 1);
    if (g.exists(name))
      g.set(name, chg[i]);
    else
      g.declare(name, chg[i]);
  }
  s.select(here);

  QStringList fields, headings;
  QList<int> widths;
  int gravel = 0;
  for (const MixColumn& c : mixbrow1Columns()) {
    // The gravel counter advances even when the column is then skipped, so with G2's field missing
    // G3 still reads chg[2].
    const QString field = *c.field ? QString::fromUtf8(c.field) : gravelField(md, chg[gravel], gravel);
    if (!*c.field) ++gravel;
    if (!md.fieldPos(field)) continue;
    fields << field;
    headings << QString::fromUtf8(c.heading);
    widths << c.width;
  }
  const QString series = md.eof() ? g.text(QStringLiteral("mmsx")).trimmed() : md.get("msx").toString().trimmed();
  {
    QDialog dlg(QApplication::activeWindow());
    dlg.setObjectName(QStringLiteral("mixbrow1"));
    dlg.setWindowTitle(QStringLiteral(" >   ") + series +
                       QStringLiteral(" 번 배합재료량 직접입력   [ F1=규격/코드,종료=ESC키 ]  < "));
    auto* lay = new QVBoxLayout(&dlg);
    auto* view = new QTableView(&dlg);
    // Declared after its parent dlg, the model is destroyed first and leaves dlg's children, so it
    // is not deleted twice.
    DirectModel model(&md, fields, &dlg);
    model.setHeadings(headings);
    view->setModel(&model);
    numberCells(view);
    const int ch = view->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int i = 0; i < widths.size(); ++i) view->setColumnWidth(i, widths[i] * ch + 12);
    view->verticalHeader()->setDefaultSectionSize(20);
    lay->addWidget(view);
    if (const int row = model.currentRow(); row >= 0) view->setCurrentIndex(model.index(row, 0));
    // Connected after the opening row is set, so that first placement is not sent back to the
    // model.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, &dlg,
                     [&](const QModelIndex& now) { model.setCurrentRow(now.row()); });
    auto* carry = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &dlg);
    QObject::connect(carry, &QShortcut::activated, &dlg, [&] {
      const int row = model.appendCarry();
      // The copy is in the file at once, as the row the grid shows.
      if (row >= 0 && md.buffering() != xb::Buffering::None) shell::reportCommit(rt, here, md.commitRow(false));
      if (row >= 0) view->setCurrentIndex(model.index(row, view->currentIndex().column()));
    });
    dlg.resize(1000, 600);
    ui::execOver(dlg);
  }
  // Catches edits still pending after the window closes, such as a cell refused while another
  // workstation held the row's lock.
  if (md.modified()) shell::reportCommit(rt, s.selected(), md.tableUpdate(false));
}

}  // namespace frame
