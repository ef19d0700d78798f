#include "mix/mda1_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "frame/sharedwrite.h"
#include "frame/boxes.h"
#include "frame/scrollpage.h"
#include "mix/design_grid.h"
#include "mix/series_files.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace mix {

namespace {

// Work areas of the editor's files, apart from the shell's fixed ones.
constexpr int kFirstArea = 110;

struct FileList {
  const char* list;
  const char* table;
  const char* grid;   // empty for MDATA
  const char* grid2;  // MIXDATA's second grid
  const char* text;
};

const QList<FileList>& files() {
  static const QList<FileList> f{
      {"mda_Cbo", "MDATA", "", "", "번 배합 설계 데이타 입력"},
      {"PMDA_CBO", "MIXDATA", "Grid1", "Grid2", "번 배합설계 기본 데이타 입력"},
      {"Combo1", "DEWCIP", "Grid3", "", " W/C비공식(건축)"},
      {"Combo2", "TEWCIP", "Grid4", "", "W/C비공식(토목)"},
      {"Combo3", "BDGS", "Grid5", "", "할증계수"},
      {"Combo9", "DESLW2", "Grid8", "", "슬럼프보정"},
      {"Combo5", "TESLW2", "Grid6", "", "G1,G2,G3사용량"},
      {"Combo6", "DEAIRON", "Grid7", "", "공기량보정"},
      {"Combo7", "FLY", "Grid9", "", "C2,B1사용량"},
      {"Combo8", "TEAIRON", "Grid10", "", "온도보정"},
  };
  return f;
}

int areaOf(const QString& table) {
  for (int i = 0; i < files().size(); ++i)
    if (table == QLatin1String(files()[i].table)) return kFirstArea + i;
  return 0;
}

QList<GridColumn> columnsOf(const QString& gridName) {
  const QString insertTip = QStringLiteral("여기서 Insert 키를 치면 빈칸이 추가 됩니다.!!!");
  if (gridName == QLatin1String("Grid1"))
    return {{"SIZE", "골재mm", insertTip}, {"IHGD", "이상(강도)", {}}, {"MHGD", "미만(강도)", {}},
            {"PWC", "W/C%", {}},          {"PFM", "조립율", {}},      {"PSA", "S/A%", {}},
            {"PWA", "단위수량", {}},      {"PSL", "슬럼프", {}}};
  if (gridName == QLatin1String("Grid2"))
    return {{"SIZE", "골재mm", insertTip}, {"SSJ", "S/A%", {}},   {"SS", "물량%", {}},
            {"MFM", "S/A%", QStringLiteral("조립율 ±0.01 변화 당")},
            {"AIR1", "S/A%", {}},        {"AIR", "물량%", {}},
            {"MUL", "S/A%", QStringLiteral("조립율 ±5% 변화 당")},
            {"JAN", "물량kg", QStringLiteral("조립율 1% 변화 당")},
            {"NC1", "S/A%", {}},         {"NC", "물량kg", {}},    {"SC1", "S/A%", {}},
            {"SC", "물량kg", {}},        {"KC1", "S/A%", {}},     {"KC", "물량kg", {}}};
  static const char* const order[] = {"Grid3", "Grid4", "Grid5", "Grid6", "Grid7", "Grid8", "Grid9", "Grid10"};
  for (int i = 0; i < 8; ++i)
    if (gridName == QLatin1String(order[i])) return bandGrids()[i].columns;
  return {};
}

}  // namespace

Mda1Form::Mda1Form(shell::Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  setObjectName(QStringLiteral("MDA"));
  setWindowTitle(QStringLiteral("배합설계자료 입력"));
  setModal(true);
  // Eleven lists and grids need more than 1065 x 800: they scroll.
  auto* grid = new QGridLayout(frame::scrolledPage(this));
  int row = 0;
  for (const FileList& f : files()) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(f.list));
    for (int i = 1; i <= 20; ++i) c->addItem(QString::number(i));
    lists_.insert(c->objectName(), c);
    grid->addWidget(c, row, 0);
    grid->addWidget(new QLabel(QString::fromUtf8(f.text), this), row, 1);
    const QString name = c->objectName();
    if (name == QLatin1String("mda_Cbo"))
      connect(c, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { chooseFirst(i); });
    else
      connect(c, QOverload<int>::of(&QComboBox::activated), this, [this, name](int i) { chooseOther(name, i); });
    for (const char* g : {f.grid, f.grid2}) {
      if (!*g) continue;
      auto* d = new DesignGrid(this);
      d->setObjectName(QString::fromLatin1(g));
      d->rightClickAppends = QByteArray(f.table) != "MIXDATA";
      // A cell typed is the person's entry, in the file when it is left.
      d->entersCells = true;
      grids_.insert(d->objectName(), d);
      grid->addWidget(d, row, 2);
      ++row;
    }
    if (!*f.grid) {
      // The design basics, bound to the MDATA file's row.
      struct Basic {
        const char* label;
        const char* field;
        const char* mask;
      };
      const QList<Basic> basics{
          {"설계년월일", "SDATE", ""},     {"", "GJONG1", "99"},            {"mm골재밀도", "GBIJU1", "9.99"},
          {"", "GJONG2", "99"},            {"mm골재밀도", "GBIJU2", "9.99"}, {"", "GJONG3", "99"},
          {"mm골재밀도", "GBIJU3", "9.99"}, {"S1 사용량%", "S1PRO", "999"},   {"S2 사용량%", "S2PRO", "999"},
          {"S3 사용량%", "S3PRO", "999"},   {"S1 밀도", "SBIJU1", "9.99"},    {"S2 밀도", "SBIJU2", "9.99"},
          {"S3 밀도", "SBIJU3", "9.99"},    {"모래합성밀도", "SBIJU", "9.99"}, {"S1 조립율", "S1FM", "9.99"},
          {"S2 조립율", "S2FM", "9.99"},    {"S3 조립율", "S3FM", "9.99"},    {"모래합성조립율", "SFM", "9.99"},
          {"C1 밀  도", "CBIJ", "9.99"},    {"C2 밀  도", "CBIJ2", "9.99"},   {"B1 밀  도", "CBIJ3", "9.99"},
          {"설계공기량%", "VV", "9.9"},     {"W2 사용량%", "WATER2", ""},     {"혼화제1 사용량%", "ADQ", "9.99"},
          {"혼화제2 사용량%", "ADQ1", "9.99"}, {"혼화제3 사용량%", "ADQ2", "9.99"}, {"혼화제4 사용량%", "ADQ3", "9.99"},
          {"혼화제1 희석율%", "MULT", "9.9"}, {"혼화제2 희석율%", "MULT1", "9.9"}, {"혼화제3 희석율%", "MULT2", "9.9"},
          {"혼화제4 희석율%", "MULT3", "9.9"}};
      auto* w = new QWidget(this);
      auto* bl = new QGridLayout(w);
      int n = 0;
      for (const Basic& d : basics) {
        auto* b = new frame::InputBox(w);
        b->setObjectName(QStringLiteral("m_") + QString::fromLatin1(d.field).toLower());
        b->setMask(QString::fromLatin1(d.mask));
        // The design basics are magnitudes: digits and the point, no sign.
        b->setUnsigned();
        b->setBinding({[this] { return rt_.session().area(kFirstArea); }, QString::fromLatin1(d.field)});
        // As wide as its widest value (its mask, else its field's width): the
        // page scrolls rather than cut a value.
        QString widest = QString::fromLatin1(d.mask);
        // The design date is shown as a date, wider than its eight stored digits.
        if (QByteArray(d.field) == "SDATE") widest = QStringLiteral("8888.88.88");
        if (widest.isEmpty())
          if (xb::WorkArea* a = rt_.session().area(kFirstArea); a && a->fieldPos(QString::fromLatin1(d.field)))
            widest = QString(a->field(a->fieldPos(QString::fromLatin1(d.field))).width, QLatin1Char('9'));
        if (!widest.isEmpty()) b->setMinimumWidth(b->fontMetrics().horizontalAdvance(widest) + 16);
        b->setProperty("widest", widest);
        boxes_.insert(QString::fromLatin1(d.field), b);
        // An entry may carry another workstation's values of the row's other
        // fields: every box shows the row as it is now.
        connect(b, &frame::InputBox::left, this, [this] {
          for (auto& other : boxes_)
            if (other) other->refresh();
        });
        // Each size box stands before "mm골재밀도" and each density box
        // after it, and nothing else tells the aggregates apart: these
        // boxes go by that caption and their place among its boxes.
        const QByteArray field(d.field);
        if (field.startsWith("GJONG") || field.startsWith("GBIJU")) {
          const int place = 2 * (field.right(1).toInt() - 1) + (field.startsWith("GBIJU") ? 2 : 1);
          b->setProperty("caption", frame::placedCaption(QStringLiteral("mm골재밀도"), place));
        }
        // Four to a line keep the line inside the window; an aggregate's size
        // and density stay on one line.
        constexpr int perLine = 4;
        if (field == "GJONG2") n = (n + perLine - 1) / perLine * perLine;
        bl->addWidget(new QLabel(QString::fromUtf8(d.label), w), n / perLine, (n % perLine) * 2);
        bl->addWidget(b, n / perLine, (n % perLine) * 2 + 1);
        ++n;
      }
      grid->addWidget(w, row, 2);
      ++row;
    }
  }
  DesignGrid* g1 = grids_.value("Grid1");
  DesignGrid* g2 = grids_.value("Grid2");
  g2->insertColumn = 13;  // kc
  g1->appended = [g2] { g2->reload(); };
  g2->appended = [g1] { g1->reload(); };
  resize(1060, 800);
  vars::Registry& g = rt_.g();
  const double n = g.exists("msx1") ? num::val(g.text("msx1")) : 0;
  const int series = n > 1 ? int(n) : 1;
  lists_.value("mda_Cbo")->setCurrentIndex(series - 1);
  chooseFirst(series - 1);
}

Mda1Form::~Mda1Form() { closeFiles(); }

QComboBox* Mda1Form::list(const QString& name) const { return lists_.value(name).data(); }
DesignGrid* Mda1Form::grid(const QString& name) const { return grids_.value(name).data(); }
frame::InputBox* Mda1Form::box(const QString& field) const { return boxes_.value(field).data(); }

bool Mda1Form::openFile(const QString& table, const QString& series) {
  xb::Session& s = rt_.session();
  const int area = areaOf(table);
  const int selected = s.selected();
  if (s.used(area)) s.close(area);
  open_.remove(table);
  const QString file = seriesFileName(table, series);
  // A working copy the workstation lacks is made from the plant's design
  // data; one that cannot be made leaves the other files to open, and the
  // user is told which are missing.
  QString path;
  try {
    path = workingCopy(rt_, table, series);
  } catch (const xb::Error&) {
    missing_ << QStringLiteral("MDBF\\%1.DBF").arg(file);
    return false;
  }
  xb::WorkArea& wa = s.use(path, file, area);
  wa.goTop();
  open_.insert(table, series);
  s.select(selected);
  return true;
}

void Mda1Form::tellMissing() {
  if (missing_.isEmpty()) return;
  const QString text = QStringLiteral("다음 파일이 없습니다.\r%1").arg(missing_.join(QStringLiteral(", ")));
  missing_.clear();
  ui::message(text, windowTitle(), ui::Icon::Warning);
}

void Mda1Form::chooseFirst(int index) {
  const QString series = list("mda_Cbo")->itemText(index);
  vars::Registry& g = rt_.g();
  if (g.exists("msx1"))
    g.set("msx1", series);
  else
    g.declare("msx1", series);
  for (const FileList& f : files()) {
    if (!*f.grid) continue;
    list(QString::fromLatin1(f.list))->setCurrentIndex(index);
    openOther(QString::fromLatin1(f.list), index);
  }
  bool basics = openFile(QStringLiteral("MDATA"), series);
  if (basics)
    if (xb::WorkArea* wa = rt_.session().area(kFirstArea)) basics = !wa->eof();
  // Without the series' design basics row a typed value would be stored
  // nowhere: the boxes show nothing and take nothing.
  // A box without a mask is as wide as its field, known once the file is open.
  if (xb::WorkArea* wa = rt_.session().area(kFirstArea))
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it)
      if (frame::InputBox* b = it.value(); b && b->property("widest").toString().isEmpty())
        if (const int pos = wa->fieldPos(it.key())) {
          const QString widest(wa->field(pos).width, QLatin1Char('9'));
          b->setProperty("widest", widest);
          b->setMinimumWidth(b->fontMetrics().horizontalAdvance(widest) + 16);
        }
  for (auto& b : boxes_)
    if (b) {
      b->setReadOnly(!basics);
      if (basics)
        b->refresh();
      else
        b->clear();
    }
  update();
  tellMissing();
  if (frame::InputBox* date = box("SDATE")) date->setFocus(Qt::OtherFocusReason);
}

void Mda1Form::chooseOther(const QString& listName, int index) {
  openOther(listName, index);
  tellMissing();
}

void Mda1Form::openOther(const QString& listName, int index) {
  for (const FileList& f : files()) {
    if (listName != QLatin1String(f.list)) continue;
    const QString series = list(listName)->itemText(index);
    for (const char* g : {f.grid, f.grid2})
      if (*g) grid(QString::fromLatin1(g))->unbind();
    openFile(QString::fromLatin1(f.table), series);
    xb::WorkArea* wa = rt_.session().area(areaOf(QString::fromLatin1(f.table)));
    for (const char* g : {f.grid, f.grid2})
      if (*g) grid(QString::fromLatin1(g))->bind(wa, columnsOf(QString::fromLatin1(g)));
  }
}

void Mda1Form::closeFiles() {
  if (closed_) return;
  closed_ = true;
  for (auto& g : grids_)
    if (g) g->unbind();
  for (int i = 0; i < files().size(); ++i)
    if (rt_.session().used(kFirstArea + i)) rt_.session().close(kFirstArea + i);
}

void Mda1Form::closeEvent(QCloseEvent* e) {
  closeFiles();
  QDialog::closeEvent(e);
}

}  // namespace mix
