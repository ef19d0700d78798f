/*
 * Generates the material panels of the mix report from one table of rows and columns. The
 * constructor makes a box per column and slot, binds it through the form to the field that
 * fieldOf() spells, and connects its leave to the form's recalculation. materialPanelFields() and
 * box() walk the same definitions, so a change to the table reaches the layout, the field list and
 * the lookup together. The panel refers to its form and definition without owning them; both must
 * outlive it.
 */
#include "frame/panels/materials.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "frame/baseform.h"
#include "frame/boxes.h"

namespace frame::panels {

namespace {

// The empty strings matter: the constructor dereferences mask and format to test for emptiness, so
// neither may be null.
MaterialColumn text(const char* a, const char* caption, int bound = 0) { return {a, caption, bound, "", ""}; }

QStringList syllables(std::initializer_list<const char*> s) {
  QStringList out;
  for (const char* x : s) out << QString::fromUtf8(x);
  return out;
}

}  // namespace

const QList<MaterialPanelDef>& materialPanelDefs() {
  // Built once, in a lambda, so that the columns the panels share can be plain locals. 배합잔골 gives
  // "9.99" as input mask, 배합골재 gives it as display format; the latter therefore does not limit
  // what is typed.
  static const QList<MaterialPanelDef> defs = [] {
    const MaterialColumn jep = text("jep", "제 품 명"), jon = text("jon", "종    류"), na = text("na", "제조국명"),
                         ci = text("ci", "도시명"), fac = text("fac", "생산공장명"), yum = text("yum", "염화물량");
    const MaterialColumn other = text("bi", "기   타");
    return QList<MaterialPanelDef>{
        {"배합시멘", "c", 3, syllables({"시", "멘", "트"}),
         // The third cement's density box is bound to nothing: the table keeps two.
         {jep, jon, na, ci, fac, text("mil", "밀  도", 2), yum, text("bi", "기       타")}},
        {"배합잔골", "s", 4, syllables({"잔", "골", "재"}),
         {jep, jon, na, ci, fac, {"pm", "표건", 0, "9.99", ""}, {"jm", "절건", 0, "9.99", ""},
          {"fm", "조립", 0, "9.99", ""}, yum, other}},
        {"배합골재", "g", 3, syllables({"굵", "은", "골", "재"}),
         {jep, jon, na, ci, fac, {"pm", "표건", 0, "", "9.99"}, {"jm", "절건", 0, "", "9.99"},
          {"sil", "실적", 0, "", "9.99"}, yum, other}},
        {"배합ad", "a", 5, syllables({"혼", "화", "제"}),
         {jep, jon, na, ci, fac, text("pm", "표건"), text("jm", "절건"), yum, other}},
        {"배합혼화", "f", 4, syllables({"혼", "화", "재"}),
         {jep, jon, na, ci, fac, text("mil", "밀 도"), text("rem", "혼화재특성"), yum, other}},
    };
  }();
  return defs;
}

const MaterialPanelDef* materialPanelDef(const QString& className) {
  for (const MaterialPanelDef& d : materialPanelDefs())
    if (QString::fromUtf8(d.className) == className) return &d;
  return nullptr;
}

static QString fieldOf(const MaterialPanelDef& def, const MaterialColumn& c, int slot) {
  return QString::fromLatin1(def.letter) + u'_' + QString::fromLatin1(c.attribute) + QString::number(slot);
}

// Counts bound slots, not boxes: 배합시멘 has 8 columns of 3 slots, 24 boxes, but mil stops at 2,
// which leaves 23 fields.
QStringList materialPanelFields(const MaterialPanelDef& def) {
  QStringList out;
  for (const MaterialColumn& c : def.columns)
    for (int n = 1; n <= (c.boundSlots ? c.boundSlots : def.rows); ++n) out << fieldOf(def, c, n);
  return out;
}

QString materialBoxName(const MaterialPanelDef& def, const MaterialColumn& c, int slot) {
  // Compared as QLatin1String, by content; a plain == on the char pointers would compare
  // addresses.
  if (QLatin1String(def.letter) == QLatin1String("a") && QLatin1String(c.attribute) == QLatin1String("pm") && slot == 1)
    return QStringLiteral("혼화제비중");
  return fieldOf(def, c, slot);
}

MaterialPanel::MaterialPanel(BaseForm& form, const MaterialPanelDef& def, QWidget* parent, const QString& member)
    : QFrame(parent), form_(form), def_(def) {
  setObjectName(member.isEmpty() ? QString::fromUtf8(def.className) : member);
  setFrameShape(QFrame::Box);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(2);
  // The syllables run down the rows whatever their count.
  auto* side = new QWidget(this);
  auto* down = new QVBoxLayout(side);
  down->setContentsMargins(0, 0, 0, 0);
  for (const QString& syllable : def.heading) {
    auto* l = new QLabel(syllable, side);
    l->setAlignment(Qt::AlignCenter);
    down->addWidget(l);
  }
  grid->addWidget(side, 1, 0, def.rows, 1);
  grid->setRowStretch(def.rows + 1, 1);
  // Boxes are created and stored column by column, so the second entry of boxes_ is slot 2 of the
  // first column, not slot 1 of the second.
  for (int c = 0; c < def.columns.size(); ++c) {
    const MaterialColumn& col = def.columns[c];
    auto* head = new QLabel(QString::fromUtf8(col.caption), this);
    head->setAlignment(Qt::AlignCenter);
    grid->addWidget(head, 0, c + 1);
    for (int n = 1; n <= def.rows; ++n) {
      auto* b = new InputBox(this);
      b->setObjectName(materialBoxName(def, col, n));
      // The binding comes from fieldOf(), not from the object name, so the box named 혼화제비중 still
      // works on a_pm1. A slot beyond boundSlots stays unbound.
      if (!col.boundSlots || n <= col.boundSlots) b->setBinding(form.bindingOf(fieldOf(def, col, n)));
      if (*col.mask) b->setMask(QString::fromLatin1(col.mask));
      if (*col.format) b->setProperty("format", QString::fromLatin1(col.format));
      // Connected for unbound boxes too, so leaving the third density box of 배합시멘 also
      // recalculates.
      connect(b, &InputBox::left, this, [this] { form_.화면계산표시(); });
      grid->addWidget(b, n, c + 1);
      boxes_ << b;
    }
  }
}

// Goes through materialBoxName() so that the renamed box is found by its attribute as well: "pm"
// and 1 on 배합ad finds 혼화제비중. An unknown attribute or a slot outside the rows gives nullptr.
InputBox* MaterialPanel::box(const QString& attribute, int slot) const {
  for (const MaterialColumn& c : def_.columns)
    if (QString::fromLatin1(c.attribute) == attribute) {
      const QString name = materialBoxName(def_, c, slot);
      for (InputBox* b : boxes_)
        if (b->objectName() == name) return b;
    }
  return nullptr;
}

}  // namespace frame::panels
