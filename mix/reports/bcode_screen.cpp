/*
 * Lets a person choose the plant, a material for each product slot and ten admixture types, and
 * keeps the choices in the first row of the JEPUM table. open() must come first: it opens the
 * table in its own work area, appends a row if there is none and fills the lists. A pick then goes
 * through one of the choose methods to write(), which stores the code with its descriptive fields
 * and redraws the screen from the row. shown_ links the two halves: showStored() records what each
 * field displayed, and write() hands that to the entry as the value the person was changing.
 */
#include "mix/reports/bcode_screen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "frame/sharedwrite.h"

#include "mix/reports/erptables.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace mixreports {

namespace {

QString upper(const char* s) { return QString::fromLatin1(s).toUpper(); }

QComboBox* list(QWidget* parent, const QString& name, int visible) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setMaxVisibleItems(visible);
  c->setMinimumWidth(150);
  return c;
}

// Disabled because the text is only derived from a choice: names and specs change through the list
// beside them.
QLineEdit* shownBox(QWidget* parent, const QString& name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setEnabled(false);
  return e;
}

// Fills a drop-down with a blank first entry and the rows; the stored code
// stays shown even when the list no longer holds it.
void fill(QComboBox* box, const QList<QPair<QString, QString>>& rows, const QString& stored) {
  const QSignalBlocker block(box);
  box->clear();
  box->addItem(QString(), QString());
  for (const auto& [code, text] : rows) box->addItem(text, code);
  // An empty stored code finds the blank entry at 0, so only a code that is not empty and not
  // listed is appended.
  int at = box->findData(stored.trimmed());
  if (at < 0) {
    box->addItem(stored.trimmed(), stored.trimmed());
    at = box->count() - 1;
  }
  box->setCurrentIndex(at);
}

}  // namespace

// Builds the controls only; the lists stay empty until open() fills them. Slots take the rows from
// 1 down in columns 0 to 3, and the ten types take rows 1 to 10 in columns 4 to 6.
BcodeScreen::BcodeScreen(shell::Runtime& rt, QWidget* parent) : QWidget(parent, Qt::Window), rt_(rt) {
  setObjectName(QStringLiteral("b_code"));
  setWindowTitle(QStringLiteral("품명선택"));
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("공장코드"), this), 0, 0);
  plant_ = list(this, QStringLiteral("공장코드"), 5);
  grid->addWidget(plant_, 0, 1);
  plantName_ = shownBox(this, QStringLiteral("공장명"));
  grid->addWidget(plantName_, 0, 2, 1, 2);
  // activated comes only from the user's own pick, so setting an index in code writes nothing.
  // Entry 0 is the blank one, hence i - 1: entry 1 is plants_[0], and the blank gives -1, which
  // choosePlant() takes as no plant.
  connect(plant_, &QComboBox::activated, this, [this](int i) { choosePlant(i - 1); });

  int row = 1;
  for (const JepumSlot& s : jepumSlots()) {
    const QString slot = QString::fromLatin1(s.slot);
    grid->addWidget(new QLabel(QString::fromLatin1(s.caption), this), row, 0);
    QComboBox* box = list(this, upper(s.slot), 20);
    slotBoxes_.insert(slot, box);
    grid->addWidget(box, row, 1);
    for (int part = 1; part <= 2; ++part) {
      // The suffix ties the box to its field: _1 shows the slot's name and _2 its spec.
      // showStored() finds the boxes again by these names, so both places must change together.
      QLineEdit* e = shownBox(this, upper(s.slot) + QStringLiteral("_%1").arg(part));
      shownBoxes_.insert(e->objectName(), e);
      grid->addWidget(e, row, 1 + part);
    }
    connect(box, &QComboBox::activated, this, [this, slot, box](int i) { chooseMaterial(slot, box->itemData(i).toString()); });
    ++row;
  }
  grid->addWidget(new QLabel(QStringLiteral("혼화제 구분코드"), this), 0, 4, 1, 2);
  for (int k = 1; k <= 10; ++k) {
    grid->addWidget(new QLabel(QStringLiteral("AD%1").arg(k), this), k, 4);
    QComboBox* box = list(this, QStringLiteral("A%1_GCODE").arg(k), 20);
    typeBoxes_.insert(k, box);
    grid->addWidget(box, k, 5);
    QLineEdit* e = shownBox(this, QStringLiteral("A%1_GNAME").arg(k));
    shownBoxes_.insert(e->objectName(), e);
    grid->addWidget(e, k, 6);
    connect(box, &QComboBox::activated, this, [this, k, box](int i) { chooseType(k, box->itemData(i).toString()); });
  }
}

BcodeScreen::~BcodeScreen() {
  if (area_ && rt_.session().used(area_)) rt_.session().close(area_, true);
}

// Looked up by number at each use instead of keeping a pointer. Null before open(), so callers
// test it.
xb::WorkArea* BcodeScreen::jepum() const { return area_ ? rt_.session().area(area_) : nullptr; }

void BcodeScreen::open() {
  xb::Session& s = rt_.session();
  // The session's selected area is shared with other code, so it is put back once JEPUM is open.
  const int selected = s.selected();
  const xb::Container c = xb::Container::open(shell::containerFile(rt_.dataFolder(), schema::kMasterContainer));
  std::shared_ptr<xb::Store> store(c.openTable(QStringLiteral("JEPUM"), xb::OpenMode::Shared));
  xb::WorkArea& wa = s.use(store, QStringLiteral("JEPUM"), 0, true);
  // Another screen may have JEPUM open already: the area then shares that
  // open, and the lock must be taken on it, not on the one opened here.
  store = wa.storePtr();
  area_ = wa.number();
  wa.setBuffering(xb::Buffering::None);
  wa.goTop();
  if (wa.eof()) {
    // The plant's one row, made once: another workstation may be making it too.
    if (store->lockTable()) {
      // The first look at the table was made without the lock, and a row may have been added
      // since. Both the store and the area are read again under the lock; without this second look
      // two workstations could each append a row.
      store->refresh();
      wa.refresh();
      wa.goTop();
      if (wa.eof()) wa.appendBlank();
      store->unlockTable();
      wa.goTop();
    } else {
      ui::message(QStringLiteral("품명선택 자료를 다른 곳에서 쓰고 있어 품명을 저장할 수 없습니다."), QString(), ui::Icon::Stop);
    }
  }
  s.select(selected);
  // Runs before fillLists(), which reads the plants, materials and types the screen will offer.
  serverRefresh(rt_, stored(QStringLiteral("com_code")));
  fillLists();
}

// Trimmed for display and comparison, and empty when there is no area or no row. The bases in
// shown_ are kept untrimmed, as the field returns them.
QString BcodeScreen::stored(const QString& field) const {
  xb::WorkArea* wa = jepum();
  return wa && !wa->eof() ? wa->get(field).toString().trimmed() : QString();
}

void BcodeScreen::write(QWidget& at, const QList<QPair<QString, QString>>& values) {
  xb::WorkArea* wa = jepum();
  if (!wa || wa->eof()) {
    ui::message(QStringLiteral("품명선택 자료에 저장할 곳이 없습니다. 품명선택을 다시 열어 주세요."), QString(), ui::Icon::Stop);
    return;
  }
  // A choice is one entry of its fields over what the screen showed in each:
  // one question where another workstation changed any, its answer for all.
  QList<frame::EntryValue> entry;
  // Keys in shown_ are looked up in lower case. A field that was never shown takes its present
  // value as the base, so it cannot count as changed by someone else.
  for (const auto& [field, value] : values)
    entry.append({field, value, shown_.contains(field.toLower()) ? shown_.value(field.toLower()) : wa->get(field)});
  try {
    frame::enterValues(at, *wa, frame::boxCaption(at), entry);
  } catch (const std::exception&) {
    ui::message(QStringLiteral("'%1'의 선택을 저장하지 못했습니다. 다시 선택해 주세요.").arg(frame::boxCaption(at)), QString(), ui::Icon::Stop);
  }
  if (!wa->eof()) wa->rebase();
  // Reached after a failed entry too, so the list the person just changed goes back to what the
  // row holds and shown_ matches it again.
  showStored();
}

void BcodeScreen::fillLists() {
  plants_ = readPlants(rt_);
  materials_ = readMaterialList(rt_);
  types_ = readTypeList(rt_);
  QList<QPair<QString, QString>> plantRows, materialRows, typeRows;
  for (const Plant& p : plants_) plantRows << qMakePair(p.code, p.code + QStringLiteral("  ") + p.name);
  for (const ListedMaterial& m : materials_)
    materialRows << qMakePair(m.code, m.code + QStringLiteral("  ") + m.name + QStringLiteral("  ") + m.spec);
  for (const AdmixtureType& t : types_) typeRows << qMakePair(t.code, t.code + QStringLiteral("  ") + t.name);
  fill(plant_, plantRows, stored(QStringLiteral("com_code")));
  for (auto it = slotBoxes_.begin(); it != slotBoxes_.end(); ++it)
    fill(it.value(), materialRows, stored(it.key() + QStringLiteral("_code")));
  for (auto it = typeBoxes_.begin(); it != typeBoxes_.end(); ++it)
    fill(it.value(), typeRows, stored(QStringLiteral("a%1_gcode").arg(it.key())));
  // Filling the lists does not touch shown_; this call renews the bases and the name and spec
  // boxes.
  showStored();
}

void BcodeScreen::showStored() {
  // Every list and box shows the row as the file holds it; what each showed
  // is the base of the person's next choice.
  auto showCode = [this](QComboBox* box, const QString& field) {
    const QString code = stored(field);
    // An invalid value stands for no row to read.
    shown_[field] = jepum() && !jepum()->eof() ? jepum()->get(field) : QVariant();
    const QSignalBlocker block(box);
    int at = box->findData(code);
    // Covers a code that reached the row after the lists were last filled, such as another
    // workstation's choice.
    if (at < 0 && !code.isEmpty()) {
      box->addItem(code, code);
      at = box->count() - 1;
    }
    box->setCurrentIndex(std::max(at, 0));
  };
  auto showText = [this](QLineEdit* box, const QString& field) {
    box->setText(stored(field));
    shown_[field] = jepum() && !jepum()->eof() ? jepum()->get(field) : QVariant();
  };
  showCode(plant_, QStringLiteral("com_code"));
  showText(plantName_, QStringLiteral("com_name"));
  for (const JepumSlot& s : jepumSlots()) {
    const QString slot = QString::fromLatin1(s.slot);
    showCode(slotBoxes_.value(slot), slot + QStringLiteral("_code"));
    showText(shownBoxes_.value(upper(s.slot) + QStringLiteral("_1")), slot + QStringLiteral("_name"));
    showText(shownBoxes_.value(upper(s.slot) + QStringLiteral("_2")), slot + QStringLiteral("_spec"));
  }
  for (int k = 1; k <= 10; ++k) {
    showCode(typeBoxes_.value(k), QStringLiteral("a%1_gcode").arg(k));
    showText(shownBoxes_.value(QStringLiteral("A%1_GNAME").arg(k)), QStringLiteral("a%1_gname").arg(k));
  }
}

// The order matters: the plant is stored first, the material list is rebuilt for its code, and
// only then does fillLists() read the new list. A row outside plants_ gives an empty plant, which
// clears both code and name.
void BcodeScreen::choosePlant(int row) {
  const Plant p = row >= 0 && row < plants_.size() ? plants_[row] : Plant{};
  write(*plant_, {{QStringLiteral("com_code"), p.code}, {QStringLiteral("com_name"), p.name}});
  const QList<ListedMaterial> list = rebuildMaterials(rt_, p.code);
  fillLists();
  QStringList missing;
  for (const JepumSlot& s : jepumSlots()) {
    // Changing the plant leaves the slots' codes alone; those absent from the rebuilt list are
    // gathered into one message by caption and code.
    const QString code = stored(QString::fromLatin1(s.slot) + QStringLiteral("_code"));
    if (!codesNotListed({{QString::fromLatin1(s.caption), code}}, list).isEmpty())
      missing << QString::fromLatin1(s.caption) + u' ' + code;
  }
  if (!missing.isEmpty())
    ui::message(QStringLiteral("선택한 공장의 품목에 없는 코드가 저장되어 있습니다(그대로 둡니다): ") +
                missing.join(QStringLiteral(", ")));
}

void BcodeScreen::chooseMaterial(const QString& slot, const QString& code) {
  ListedMaterial m;
  bool listed = false;
  if (!code.trimmed().isEmpty())
    for (const ListedMaterial& l : materials_)
      if (l.code.trimmed() == code.trimmed()) {
        m = l;
        listed = true;
        break;
      }
  // The stored code of another plant, picked again: its name and spec stay.
  if (!listed && !code.trimmed().isEmpty() && code.trimmed() == stored(slot + QStringLiteral("_code"))) return;
  // The three fields go as one entry so that name and spec follow the code. The blank choice
  // leaves m empty and so clears all three.
  write(*slotBoxes_.value(slot), {{slot + QStringLiteral("_code"), code.trimmed().isEmpty() ? QString() : code},
         {slot + QStringLiteral("_name"), m.name},
         {slot + QStringLiteral("_spec"), m.spec}});
}

void BcodeScreen::chooseType(int k, const QString& code) {
  AdmixtureType t;
  if (!code.trimmed().isEmpty())
    for (const AdmixtureType& a : types_)
      if (a.code.trimmed() == code.trimmed()) {
        t = a;
        break;
      }
  // For k = 3 the fields are a3_gcode and a3_gname. The blank choice leaves t empty, which clears
  // the pair.
  write(*typeBoxes_.value(k), {{QStringLiteral("a%1_gcode").arg(k), t.code}, {QStringLiteral("a%1_gname").arg(k), t.name}});
}

}  // namespace mixreports
