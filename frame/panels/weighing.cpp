/*
 * Builds the admixture rows of the weighing screens from column tables, so a panel differs from
 * another only in its data. A class name is looked up among the definitions, and the constructor
 * then makes one labelled line per row, binding each box to the field that weighingField works
 * out. Leaving a box that recalculates is routed to the host, after work area 1 has been selected
 * where the column asks for it.
 */
#include "frame/panels/weighing.h"

#include <QGridLayout>

#include "frame/baseform.h"
#include "frame/containers.h"
#include "frame/panels/sieves.h"
#include "platform/xbase/session.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace frame::panels {

namespace {

using F = FieldNumber;
using R = Recalc;

// Only the weighed value starts a recalculation here; the two error columns have no field and stay
// unbound.
QList<WeighingColumn> dongColumns() {
  // The first and third set values take two decimals; the others are free.
  return {{"설정", "", "SU", F::Row, R::None, false, "99.99", {0, 2}},
          {"계량", "", "ae", F::Admixture, R::OnRecord, true, "99.99"},
          {"오차"},
          {"오차율"},
          {"판정", "", "PA"},
          // Typed tolerances stay in the tolerance table; nothing recalculates.
          {"허용", "dong1", "ar", F::Row, R::None, true}};
}

QList<WeighingColumn> gongColumns() {
  return {{"설정", "", "sil"},
          {"계량", "", "sir", F::Row, R::InSelected, true},
          {"기준", "", "gi", F::Row, R::OnRecord, true},
          {"오차", "", "oc", F::Row, R::OnRecord},
          {"판정", "", "pa", F::Row, R::OnRecord}};
}

// The weighed fields are numbered one below the admixture, so AD11 in row 23 is stored in ad10.
QList<WeighingColumn> wconColumns() {
  return {{"설정", "", "ss", F::Row, R::OnRecord},
          {"보정", "", "o", F::Row, R::InSelected, true},
          {"계량", "", "ad", F::AdmixtureLess1, R::InSelected, true},
          {"기준", "", "gi", F::Row, R::InSelected, true},
          {"판정", "", "pan"},
          {"오차"}};
}

}  // namespace

const QList<WeighingPanelDef>& weighingPanelDefs() {
  // Panels keep a reference to their definition and the lookup returns pointers into this list, so
  // it must outlive them and stay unchanged.
  static const QList<WeighingPanelDef> defs{
      {"dong_ad", 19, 22, dongColumns()}, {"dong_ad1", 23, 27, dongColumns()}, {"gong_ad", 19, 22, gongColumns()},
      {"gong_ad1", 23, 27, gongColumns()}, {"wcon_ad1", 23, 27, wconColumns()},
  };
  return defs;
}

// The match is exact and case-sensitive; null tells the caller to try other kinds of panel.
const WeighingPanelDef* weighingPanelDef(const QString& className) {
  for (const WeighingPanelDef& d : weighingPanelDefs())
    if (QLatin1String(d.className) == className) return &d;
  return nullptr;
}

QString weighingField(const WeighingColumn& c, int row) {
  if (!*c.field) return {};
  const int n = row - kAdmixtureRowOffset;
  // For row 23, n is 11: Row gives 23 (SU23), Admixture 11 (ae11) and AdmixtureLess1 10 (ad10).
  const int number = c.number == F::Row ? row : c.number == F::Admixture ? n : n - 1;
  return QString::fromLatin1(c.field) + QString::number(number);
}

WeighingPanel::WeighingPanel(BaseForm& form, PanelHost& host, const WeighingPanelDef& def, QWidget* parent,
                             const QString& memberName)
    : GradingPanel(form, host, QString::fromLatin1(def.className), parent, memberName), def_(def) {
  setFrameShape(QFrame::Box);
  auto* g = new QGridLayout(this);
  g->setVerticalSpacing(2);
  g->setHorizontalSpacing(2);
  for (int k = def.firstRow; k <= def.lastRow; ++k) {
    const int line = k - def.firstRow;
    g->addWidget(addCaption(this, QStringLiteral("AD%1").arg(k - kAdmixtureRowOffset)), line, 0);
    for (int c = 0; c < def.columns.size(); ++c) {
      const WeighingColumn& col = def.columns[c];
      const QString name = QString::fromUtf8(col.stem) + QString::number(k);
      const QString field = weighingField(col, k);
      // Rows are counted from the panel's first, so {0, 2} masks rows 19 and 21 in dong_ad but 23
      // and 25 in dong_ad1.
      const bool masked = col.maskedRows.isEmpty() || col.maskedRows.contains(line);
      InputBox* b = addBox(name, this, field.isEmpty() ? Binding{} : tableBinding(QString::fromLatin1(col.alias), field),
                           masked ? QString::fromLatin1(col.mask) : QString(), col.coloured ? Coloured : Plain);
      g->addWidget(b, line, c + 1);
      if (col.recalc == R::None) continue;
      // The selection has to happen before the routed calculation, which works on the selected
      // area; InSelected boxes skip it and leave the area as it is.
      if (col.recalc == R::OnRecord)
        connect(b, &InputBox::left, this, [this] { this->form().rt().session().select(1); });
      addRoute(name, Event::Leave, {k화면계산표시});
    }
  }
  // The empty row and column past the last box take up spare space, keeping the boxes together at
  // the top left.
  g->setRowStretch(def.lastRow - def.firstRow + 1, 1);
  g->setColumnStretch(def.columns.size() + 1, 1);
}

QWidget* makeWeighingPanel(BaseForm& form, PanelHost& host, const QString& className, QWidget* parent,
                           const QString& memberName) {
  if (const WeighingPanelDef* d = weighingPanelDef(className))
    return new WeighingPanel(form, host, *d, parent ? parent : &form, memberName);
  // The strength rows start no recalculation: the containers' own classes.
  if (className == QStringLiteral("강도28") || className == QStringLiteral("강도7"))
    return makeFieldContainer(form, className, parent, memberName);
  // Throwing here means a caller never gets a null panel for an unknown name such as dong_ad2.
  throw shell::Failure({1734, QStringLiteral("%1 클래스가 없습니다").arg(className), {}, QStringLiteral("frame"), 0});
}

}  // namespace frame::panels
