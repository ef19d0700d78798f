#include "lab/aggregate/property_screen.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/formtop.h"
#include "frame/buttonbar.h"
#include "frame/docsearch.h"
#include "frame/lookups.h"
#include "frame/older.h"
#include "frame/recordlist.h"
#include "frame/boxes.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "shell/errors.h"
#include "lab/aggregate/density.h"
#include "lab/aggregate/import.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace aggregate {

PropertyForm::PropertyForm(shell::Runtime& rt, const QString& name, const QString& caption, const QString& title,
                           bool usesWater, QWidget* parent)
    : BaseForm(rt, name, caption, parent), title_(title), usesWater_(usesWater) {
  printMode = 1;
  // The row as shown when a box is entered: the base of what a figure typed
  // there is worked back into.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // A trial's entry holds the other trial until the person turns to what
    // is no trial's (a question or a list over the form is no turn): the
    // results computed again once the entry met another's values hold it too.
    if (now && now->window() == this && trialOf(*now) == 0) holdFields(nullptr, {});
    auto* b = qobject_cast<frame::InputBox*>(now);
    if (!b || b->window() != this || b->pendingEdit() || !hasDocument()) return;
    xb::WorkArea& doc = table();
    entryRow_ = {doc.recno(), doc.currentRow().values};
    // A step may have read the row again (another workstation's readings
    // came in) without the boxes drawn since: what the person saw is what
    // a box shows, and a figure typed now is worked back over that.
    for (frame::InputBox* other : body_ ? body_->findChildren<frame::InputBox*>() : QList<frame::InputBox*>{}) {
      const frame::Binding& at = other->binding();
      if (other == b || !at.bound() || at.area() != &doc || other->pendingEdit()) continue;
      const int pos = doc.fieldPos(at.field);
      if (!pos || pos > entryRow_.values.size() || doc.field(pos).type != xb::FieldType::Numeric) continue;
      if (other->text() != other->textFor(doc.get(pos), &doc.field(pos))) entryRow_.values[pos - 1] = other->number();
    }
  });
}

PropertyForm::~PropertyForm() { holdFields(nullptr, {}); }

int PropertyForm::trialOf(const QWidget& box) const {
  if (!grid_ || trialColumns_.first == 0) return 0;
  const int at = grid_->indexOf(&box);
  if (at < 0) return 0;
  int row, col, rs, cs;
  grid_->getItemPosition(at, &row, &col, &rs, &cs);
  return col == trialColumns_.first ? 1 : col == trialColumns_.second ? 2 : 0;
}

void PropertyForm::holdOtherTrial(int trial) {
  xb::WorkArea* wa = tableOrNull();
  QSet<QString> other;
  if (wa && trial != 0)
    for (frame::InputBox* b : body_->findChildren<frame::InputBox*>()) {
      // A result box the screen enters itself holds the field it shows.
      const QString field = b->binding().field.isEmpty() ? b->showsField() : b->binding().field;
      if (const int t = trialOf(*b); t != 0 && t != trial && !field.isEmpty()) other.insert(field.toUpper());
    }
  holdFields(wa, other);
}

QString PropertyForm::good() const { return rt().g().text(QStringLiteral("good")); }
QString PropertyForm::nogood() const { return rt().g().text(QStringLiteral("nogood")); }

QList<WaterRow> PropertyForm::water() const {
  xb::WorkArea* wa = rt().session().area(kWaterArea);
  QList<WaterRow> rows;
  if (wa) rows = waterRows(*wa);
  rt().session().select(1);
  return rows;
}

void PropertyForm::loadStep() {
  BaseForm::loadStep();
  if (!usesWater_) return;
  rt().session().use(testRecordOpener(rt().dataFolder())(kWaterTable), kWaterTable, kWaterArea);
  rt().session().select(1);
}

bool PropertyForm::hasDocument() const {
  xb::WorkArea* wa = tableOrNull();
  return wa && !wa->eof();
}

void PropertyForm::setLabel(const QString& member, const QString& text) { setBox(member, text); }

void PropertyForm::commitAndRefresh() {
  BaseForm::화면계산표시();
  refreshForm();
  table();
}

QVariant PropertyForm::shownAtEntry(const xb::WorkArea& doc, int pos) const {
  return entryRow_.recno == doc.recno() && pos <= entryRow_.values.size() ? entryRow_.values[pos - 1] : doc.get(pos);
}

bool PropertyForm::enterWorkedBack(const Readings& values, const Readings& asShown, const QStringList& carried,
                                   Unmoved unmoved) {
  if (!hasDocument()) return false;
  xb::WorkArea& doc = table();
  QList<std::pair<QString, double>> entry;
  Readings rewrite;
  bool fits = true;
  for (qsizetype i = 0; i < values.size(); ++i) {
    const auto& [name, v] = values[i];
    const int pos = doc.fieldPos(name);
    if (!pos) continue;
    const int places = doc.field(pos).decimals;
    const double typed = std::isfinite(v) ? num::round(v, places) : 0;
    if (!carried.contains(name, Qt::CaseInsensitive) && i < asShown.size() && std::isfinite(asShown[i].second) &&
        num::round(asShown[i].second, places) == typed) {
      if (unmoved == Unmoved::Rewrite) rewrite.push_back({name, typed});
      continue;
    }
    entry.push_back({name, typed});
    fits = fits && doc.fits(name, typed);
  }
  // The rewrite goes first: written over the row as the screen showed it, it
  // gives way where another workstation stored since.
  if (fits)
    for (const auto& [name, v] : rewrite) put(doc, name, v);
  if (entry.isEmpty()) return true;
  QWidget* at = frame::entryBeingLeft();
  if (!at) at = this;
  // Over what the screen showed as the person began typing: the write of a
  // bound result box may have shown another's reading since.
  QList<frame::EntryValue> given;
  QString name;
  for (const auto& [field, v] : entry) {
    const int pos = doc.fieldPos(field);
    const QVariant shown = shownAtEntry(doc, pos);
    given.push_back({field, v, shown});
    // The file is asked only until a reading the other changed is found.
    if (!name.isEmpty()) continue;
    const xb::DiskField d = doc.onDisk(pos);
    const xb::Field& f = doc.field(pos);
    if (!d.deleted && !d.ownValue && xb::compareValues(d.value, xb::fitValue(f, shown)) != 0 &&
        xb::compareValues(d.value, xb::fitValue(f, v)) != 0)
      name = frame::fieldCaption(&doc, pos);
  }
  if (name.isEmpty()) name = frame::boxCaption(*at);
  // A figure too wide for a reading is refused before anything is written:
  // the screen shows the stored figures again, then the entry tells why.
  if (!fits) 화면계산표시();
  const frame::CellEntry e = frame::enterValues(*at, doc, name, given);
  if (e == frame::CellEntry::Refused) {
    // The box takes the person's next keys.
    shell::refuseEdit();
    return false;
  }
  return e != frame::CellEntry::Gone && hasDocument();
}

bool PropertyForm::enterAsShown(const QStringList& fields) {
  if (!hasDocument()) return false;
  xb::WorkArea& doc = table();
  Readings values;
  for (const QString& field : fields) {
    const int pos = doc.fieldPos(field);
    if (!pos) continue;
    const QVariant shown = shownAtEntry(doc, pos);
    if (!shown.isNull()) values.push_back({field, shown.toDouble()});
  }
  return values.isEmpty() || enterWorkedBack(values, {}, fields);
}

QVariant PropertyForm::shownOf(const QString& field) const {
  xb::WorkArea* doc = tableOrNull();
  const int pos = doc && !doc->eof() ? doc->fieldPos(field) : 0;
  if (!pos) return {};
  const QVariant row = doc->get(pos);
  if (doc->field(pos).type != xb::FieldType::Numeric) return row;
  for (frame::InputBox* b : findChildren<frame::InputBox*>()) {
    const frame::Binding& at = b->binding();
    if (!at.bound() || at.area() != doc || doc->fieldPos(at.field) != pos || b->pendingEdit()) continue;
    return b->text() == b->textFor(row, &doc->field(pos)) ? row : QVariant(b->number());
  }
  return row;
}

void PropertyForm::buildTop() {
  frame::buildFormTop(*this, title_);
  frame::addHeaderLookups(*this, frame::standardHeaderLookups());
  frame::addDeliveredLotBoxes(*this);
}

void PropertyForm::buildBottom() {
  auto* list = new frame::RecordList(*this, this);
  list->setGeometry(640, 90, 415, 196);
  list->setup();
  auto* bar = new frame::ButtonBar(*this, this, true);
  bar->setGeometry(20, 748, 1035, 40);
}

void PropertyForm::build() {
  buildTop();

  body_ = new QWidget(this);
  body_->setObjectName(QStringLiteral("측정표"));
  body_->setGeometry(10, 292, 1045, 452);
  grid_ = new QGridLayout(body_);
  grid_->setContentsMargins(4, 4, 4, 4);
  grid_->setHorizontalSpacing(6);
  grid_->setVerticalSpacing(3);
  buildBody();
  if (trialColumns_.first != 0)
    for (frame::InputBox* b : body_->findChildren<frame::InputBox*>())
      if (const int t = trialOf(*b); t != 0)
        connect(b, &frame::InputBox::typedIn, this, [this, t] { holdOtherTrial(t); });
  buildBottom();
}

void PropertyForm::addTable(const QStringList& headings, const QList<Row>& rows) {
  for (int c = 0; c < headings.size(); ++c) {
    auto* h = new QLabel(headings[c], body_);
    h->setAlignment(Qt::AlignCenter);
    h->setFrameShape(QFrame::Panel);
    h->setStyleSheet(QStringLiteral("background: rgb(200,215,235);"));
    grid_->addWidget(h, 0, c);
  }
  const std::function<void(frame::BaseForm&)> recalc = [](frame::BaseForm& f) { f.화면계산표시(); };
  QList<frame::BoxDesc> boxes;
  bool passive = false;
  auto cell = [&](const QString& member, const QString& field, const QString& caption, int row, int col,
                  const QString& mask, bool korean) {
    if (member.isEmpty()) return;
    if (member.startsWith(QLatin1Char('='))) {
      boxes.push_back({.member = member.mid(1), .label = caption, .row = row, .col = col,
                       .kind = frame::BoxDesc::Output});
      return;
    }
    boxes.push_back({.member = member, .field = field, .mask = mask, .label = caption, .row = row, .col = col,
                     .onLeave = passive ? nullptr : recalc, .korean = korean});
  };
  for (int i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const int row = i + 1;
    passive = r.passive;
    if (!r.m1.isEmpty()) {
      cell(r.m1, r.f1, r.caption, row, 0, r.mask, false);
    } else {
      auto* c = new QLabel(r.caption, body_);
      grid_->addWidget(c, row, 0);
    }
    cell(r.m2, r.f2, {}, row, 2, r.mask, false);
    passive = false;
    for (int k = 0; k < r.after.size(); ++k)
      cell(r.after[k].member, r.after[k].field, {}, row, 3 + k, r.after[k].mask, r.after[k].korean);
  }
  // The reverse boxes start the reverse entry, not the recalculation.
  for (frame::BoxDesc& d : boxes)
    for (const Row& r : rows)
      if (r.reverse && (d.member == r.m1 || d.member == r.m2)) d.onLeave = nullptr;
  addBoxes(boxes, body_);
  // A box after the trials stands far from its row's caption, under a
  // heading far above: it goes by both. The two trials go by their row and
  // their column alike, the first one too.
  auto input = [this](const QString& member) {
    return member.isEmpty() || member.startsWith(QLatin1Char('=')) ? nullptr : box(member);
  };
  for (const Row& r : rows) {
    frame::InputBox* first = input(r.m1);
    frame::InputBox* second = input(r.m2);
    if (first && second)
      for (auto [b, col] : {std::pair{first, 1}, std::pair{second, 2}})
        b->setProperty("caption", r.caption.simplified() + QLatin1Char(' ') + headings.value(col).simplified());
  }
  for (const Row& r : rows)
    for (int k = 0; k < r.after.size(); ++k) {
      const QString heading = headings.value(3 + k).simplified();
      frame::InputBox* b = input(r.after[k].member);
      if (b && !heading.isEmpty()) b->setProperty("caption", r.caption.simplified() + QLatin1Char(' ') + heading);
    }
  for (const Row& r : rows)
    if (r.reverse)
      for (const QString& m : {r.m1, r.m2})
        if (frame::InputBox* b = box(m)) watchReverse(b, m);
  for (QLabel* l : body_->findChildren<QLabel*>())
    if (l->objectName().endsWith(QStringLiteral("_caption"))) l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Fixed cells, the free room right and below.
  int columns = int(headings.size());
  for (int i = 0; i < grid_->count(); ++i) {
    int row, col, rs, cs;
    grid_->getItemPosition(i, &row, &col, &rs, &cs);
    QWidget* w = grid_->itemAt(i)->widget();
    if (!w || cs > 1) continue;
    columns = std::max(columns, col + 1);
    w->setFixedHeight(row == 0 ? 28 : 24);
    w->setFixedWidth(col == 0 ? 250 : col <= 2 ? 120 : 96);
    if (auto* l = qobject_cast<QLabel*>(w); l && row > 0 && col > 0) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  grid_->setColumnStretch(columns, 1);
  grid_->setRowStretch(int(rows.size()) + 3, 1);
}

void PropertyForm::watchReverse(frame::InputBox* b, const QString& member) {
  connect(b, &frame::InputBox::entered, this, [this, b, member] {
    if (hasDocument()) onEntry_.insert(member, numberOf(table(), b->binding().field));
  });
  connect(b, &frame::InputBox::left, this, [this, b, member] {
    // Tabbing through a result changes no reading; only a typed change does.
    const bool seen = onEntry_.contains(member);
    const double before = onEntry_.take(member);
    if (hasDocument() && (!seen || numberOf(table(), b->binding().field) != before))
      reverse(member);
    else
      화면계산표시();
  });
}

}  // namespace aggregate
