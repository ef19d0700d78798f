/*
 * Builds the small entry groups of a form from one static table of definitions. makeFieldContainer
 * looks up a class name, and the FieldContainer constructor turns the definition found into labels
 * and boxes bound through the form. When a box is left, leave() takes its reaction from the
 * definition's event: nothing, a recalculation by the form, or a write of the date to the form's
 * table, with or without a commit. The surface-water kind also keeps a list and a word in step
 * with the field hon, through refresh(), which runs again on the form's refreshed signal.
 */
#include "frame/containers.h"

#include "frame/sharedwrite.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace frame {

namespace {
ContainerDef text(const char* cls, QStringList captions, QList<ContainerInput> inputs, ContainerDef::Event ev = ContainerDef::None,
                  bool korean = false) {
  ContainerDef d;
  d.className = QString::fromUtf8(cls);
  d.captions = std::move(captions);
  d.inputs = std::move(inputs);
  d.event = ev;
  d.korean = korean;
  return d;
}
// The class name doubles as the member name of the single box, so input("온도") finds the box of the
// container 온도. An empty field leaves the box unbound.
ContainerDef one(const char* cls, QStringList captions, const char* field, const char* mask,
                 ContainerDef::Event ev = ContainerDef::None, bool korean = false) {
  return text(cls, std::move(captions), {{QString::fromUtf8(cls), QString::fromUtf8(field), QString::fromUtf8(mask)}}, ev, korean);
}
ContainerDef date(const char* cls, QStringList captions, QList<ContainerInput> inputs, ContainerDef::Event ev = ContainerDef::None) {
  ContainerDef d = text(cls, std::move(captions), std::move(inputs), ev);
  d.kind = ContainerDef::Date;
  return d;
}
ContainerDef dateOne(const char* cls, QStringList captions, const char* field, ContainerDef::Event ev = ContainerDef::None) {
  return date(cls, std::move(captions), {{QString::fromUtf8(cls), QString::fromUtf8(field), {}}}, ev);
}
}  // namespace

const QList<ContainerDef>& containerDefs() {
  using E = ContainerDef;
  // Built once, on the first call, and never changed afterwards, so pointers handed out by
  // containerDef() stay valid until the program ends.
  static const QList<ContainerDef> defs = [] {
    QList<ContainerDef> d{
        text("강도28", {"28일강도", "MPa"}, {{"s281", "S21", "999.9"}, {"s282", "S22", "999.9"}, {"s283", "S23", "999.9"}}),
        text("강도7", {"7일강도", "MPa"}, {{"s71", "S71", "999.9"}, {"s72", "S72", "999.9"}, {"s73", "S73", "999.9"}}),
        one("검사원", {"검  사  원"}, "man", "XXXXXXXXXXXX"),
        one("결과중량", {"결과질량"}, "", "XXXXXXXXXX"),
        one("공기량", {"공기량", "%"}, "air", "99.9"),
        one("관리빈도", {"관리 빈도"}, "BINDO", "XXXXXXXX"),
        one("기준중량", {"기준질량"}, "", "XXXXXXXXXX"),
        one("배합비", {"배  합  비"}, "type", "99-999-99"),
        one("비중", {"밀   도"}, "s", ""),
        one("슬럼프", {"슬 럼 프", "mm"}, "sl", "999"),
        text("시료번호", {"시료 번호"}, {{"번호", "GONGNO", ""}}),
        one("염화물량", {"염화 물량", "㎏/㎥"}, "yum", "9.9999"),
        one("온도", {"온 도", "℃"}, "ondo", "99.9"),
        one("용량", {"용량"}, "m3", "9.99", E::Recalculate),
        one("종류", {"종   류"}, "jong", "", E::None, true),
        one("차량번호", {"차량 번호"}, "cno", "9999"),
        one("채취시간", {"채취 시간"}, "", "XX:XX"),
        one("측정슬럼프", {"측정슬럼프"}, "sl", "999"),
        [] {
          // The constructor tells these two inputs apart by member name: 표면수보정 becomes the
          // drop-down list, the other one the box that shows the basis word. Renaming the member
          // here alone would turn the list into a plain box.
          ContainerDef s = text("표면수", {"표면수보정방법"}, {{"표면수", "", ""}, {"표면수보정", "hon", ""}});
          s.kind = ContainerDef::Surface;
          return s;
        }(),
        one("혼합량", {"혼 합 량"}, "h", ""),
        one("후로우값", {"후로우값"}, "hu", "999"),
        one("로트크기", {"로트 크기"}, "LOT", ""),
        one("공정관리자", {"공정관리자"}, "goman", "", E::None, true),
        text("bp", {"B/P", "호기"}, {{"BP", "BP", "9"}}, E::Recalculate),
        [] {
          ContainerDef s = one("시험번호", {"시험 번호"}, "DOCUNO", "XXXXXXXXXX");
          s.kind = ContainerDef::TestNumber;
          return s;
        }(),
        [] {
          ContainerDef s = text("공시체규격", {"공시체규격", "50mm X 50mm X 50mm"}, {{"Embossedfield1", "", ""}});
          s.disabled = true;
          return s;
        }(),
        dateOne("시험일자", {"시험 일자"}, "tdate", E::WriteDate),
        dateOne("공시체제조일", {"공시체제조일"}, "tdate"),
        dateOne("제작일", {}, "cdate"),
        dateOne("채취일자", {"채취 일자"}, "cdate"),
        dateOne("작성일자", {"작성 일자"}, "jdate"),
        dateOne("발급일자", {"발급 일자"}, "bdate"),
        dateOne("출하일자", {"출하 일자"}, "tdate", E::WriteDateCommit),
        date("입고일자", {"입고 일자"}, {{"입고일자", "ndate", {}}, {"입고일자2", "ndate1", {}}}),
        dateOne("기간1", {}, "gg1"),
        dateOne("기간2", {}, "gg2"),
        [] {
          // Admixture dilution multipliers: AD1, then admixtures 2 to 15.
          QList<ContainerInput> in{{"표준제", "hmult", {}, "AD1"}};
          // The label runs one ahead of the member and field number: i = 1 gives 혼화제1, hmult1 and
          // the label "2"; i = 14 gives 혼화제14, hmult14 and the label "15".
          for (int i = 1; i <= 14; ++i)
            in << ContainerInput{"혼화제" + QString::number(i), "hmult" + QString::number(i), {}, QString::number(i + 1)};
          return text("희석율", {"희석율"}, in, E::Recalculate);
        }(),
    };
    return d;
  }();
  return defs;
}

// Exact match on the class name; null when there is none, which the caller has to check.
const ContainerDef* containerDef(const QString& className) {
  for (const ContainerDef& d : containerDefs())
    if (d.className == className) return &d;
  return nullptr;
}

QString FieldContainer::basisWord(int hon) { return hon == 1 ? QStringLiteral("표건") : QStringLiteral("습윤"); }

FieldContainer::FieldContainer(BaseForm& form, const ContainerDef& def, QWidget* parent, const QString& instance)
    : QWidget(parent), form_(form), def_(def) {
  // Only the container takes the instance name. The boxes inside keep their member names, so two
  // containers of one class on a form hold boxes with equal names.
  setObjectName(instance.isEmpty() ? def.className : instance);
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(3);
  if (!def.captions.isEmpty()) lay->addWidget(new QLabel(def.captions[0], this));
  for (const ContainerInput& in : def.inputs) {
    // Date inputs use only the member and the field; the mask, label, korean and disabled settings
    // are not applied to them.
    if (def.kind == ContainerDef::Date) {
      auto* b = new DateBox(this);
      b->setObjectName(in.member);
      if (!in.field.isEmpty()) b->setBinding(form.bindingOf(in.field));
      connect(b, &DateBox::left, this, [this, m = in.member] { leave(m); });
      lay->addWidget(b);
      continue;
    }
    if (def.kind == ContainerDef::Surface && in.member == QStringLiteral("표면수보정")) {
      basis_ = new QComboBox(this);
      basis_->setObjectName(in.member);
      for (const QVariant& v : form.rt().g().get(QStringLiteral("보정방법")).toList()) basis_->addItem(v.toString());
      // activated fires only when the user picks a row, not when code changes the current one, so
      // refresh() can move the selection without coming back into chooseBasis().
      connect(basis_, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { chooseBasis(row); });
      lay->addWidget(basis_);
      continue;
    }
    if (!in.label.isEmpty()) lay->addWidget(new QLabel(in.label, this));
    auto* b = new InputBox(this);
    b->setObjectName(in.member);
    b->setMask(in.mask);
    b->setKorean(def.korean);
    b->setEnabled(!def.disabled);
    if (!in.field.isEmpty()) b->setBinding(form.bindingOf(in.field));
    connect(b, &InputBox::left, this, [this, m = in.member] { leave(m); });
    lay->addWidget(b);
    if (def.kind == ContainerDef::Surface) word_ = b;
    if (def.kind == ContainerDef::TestNumber) {
      b->setEntryColour(QColor(202, 218, 148));
      b->setToolTip(kTestNumberTip);
      connect(b, &InputBox::clicked, this, [this] { clickTestNumber(); });
    }
  }
  // The second caption follows all the inputs: bp reads "B/P", box, "호기".
  if (def.captions.size() > 1) lay->addWidget(new QLabel(def.captions[1], this));
  lay->addStretch();
  connect(&form, &BaseForm::refreshed, this, [this] { refresh(); });

  if (def.kind == ContainerDef::TestNumber) {
    // Moves the form's table to its last record and leaves it there. The docuno of that record
    // goes into the global ddocuno before the number box is refreshed.
    xb::WorkArea& wa = form.table();
    wa.goBottom();
    form.rt().g().set("ddocuno", wa.get("docuno"));
    input(def.inputs[0].member)->refresh();
  }
  refresh();
}

// Null when the container has no box of that type and name.
InputBox* FieldContainer::input(const QString& member) const { return findChild<InputBox*>(member); }
DateBox* FieldContainer::date(const QString& member) const { return findChild<DateBox*>(member); }

void FieldContainer::refresh() {
  if (def_.kind != ContainerDef::Surface) return;
  xb::WorkArea* wa = form_.tableOrNull();
  // True only with an open table that is not at its end and has the field hon. Otherwise hon
  // counts as 0, no list row is matched and the word becomes 습윤.
  const bool row = wa && !wa->eof() && wa->fieldPos("hon");
  const int hon = row ? wa->get("hon").toInt() : 0;
  if (basis_) {
    int at = -1;
    // Compares the number read from the item's text, not its position. With hon = 2, an item whose
    // text reads as 2 is taken wherever it stands; if several match, the last one wins. No match
    // leaves -1.
    for (int i = 0; i < basis_->count() && row; ++i)
      if (int(num::val(basis_->itemText(i))) == hon) at = i;
    showChoice(*basis_, at, row ? wa->get("hon") : QVariant(), row && hon ? QString::number(hon) : QString());
  }
  if (word_) word_->setText(basisWord(hon));
}

// Stores the number of the chosen item in hon, then lets the form recalculate and refresh. A
// negative row, or a table at its end, changes nothing.
void FieldContainer::chooseBasis(int row) {
  if (!basis_ || row < 0) return;
  const int hon = int(num::val(basis_->itemText(row)));
  xb::WorkArea& wa = form_.table();
  if (wa.eof()) return;
  // The person's choice, over what the list showed; the recalculation then
  // writes only what it computes.
  const CellEntry e = enterValues(*basis_, wa, boxCaption(*basis_), {{QStringLiteral("hon"), hon, shownChoice(*basis_)}});
  // Work area 1 is selected even if the entry was not accepted; only the recalculation and the
  // form refresh depend on the result.
  form_.rt().session().select(1);
  if (e == CellEntry::Gone || e == CellEntry::Refused) return;
  runFormStep(*this, [this] { form_.화면계산표시(); });
  form_.refreshForm();
}

void FieldContainer::clickTestNumber() {
  InputBox* b = input(def_.inputs[0].member);
  b->refresh();
  // Enabling has to come before setFocus, since Qt gives no focus to a disabled widget.
  b->setEnabled(true);
  b->setFocus(Qt::MouseFocusReason);
  form_.refreshForm();
}

// The box that was left makes no difference, only the event of the definition: leaving any of the
// multiplier boxes of 희석율 runs the same recalculation.
void FieldContainer::leave(const QString&) {
  shell::Runtime& rt = form_.rt();
  switch (def_.event) {
    case ContainerDef::None: return;
    case ContainerDef::Recalculate:
      // Selects work area 1 first, so the form's calculation starts from there.
      rt.session().select(1);
      runFormStep(*this, [this] { form_.화면계산표시(); });
      return;
    case ContainerDef::WriteDate:
    case ContainerDef::WriteDateCommit: {
      xb::WorkArea& wa = form_.table();
      DateBox* d = date(def_.inputs[0].member);
      // Writes the first date box to tdate by name, whatever field the definition binds, so the
      // write events suit only containers bound to tdate. At the end of the table the write is
      // skipped, but WriteDateCommit still commits below.
      if (!wa.eof() && d) wa.replace("tdate", d->value());
      if (def_.event == ContainerDef::WriteDateCommit) shell::reportCommit(rt, 1, wa.tableUpdate(false));
      return;
    }
  }
}

// Without a parent the container becomes a child of the form. Either way the Qt parent owns it, so
// the caller must not keep the pointer beyond the parent's life.
FieldContainer* makeFieldContainer(BaseForm& form, const QString& className, QWidget* parent, const QString& instance) {
  const ContainerDef* d = containerDef(className);
  if (!d) throw shell::Failure({1734, QStringLiteral("%1 클래스가 없습니다").arg(className), {}, QStringLiteral("frame"), 0});
  auto* c = new FieldContainer(form, *d, parent ? parent : &form, instance);
  // The constructor does not register its boxes with the form, so a container created directly
  // lacks this step. The basis list is not an InputBox and stays out.
  for (InputBox* b : c->findChildren<InputBox*>()) form.addMember(b);
  return c;
}

}  // namespace frame
