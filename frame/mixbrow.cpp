#include "frame/mixbrow.h"

#include "frame/recordlist.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "frame/baseform.h"
#include "frame/cells.h"
#include "frame/sharedwrite.h"
#include "platform/num/num.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/model.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/contype.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace frame {

const QList<MixColumn>& mixbrowColumns() {
  static const QList<MixColumn> c{
      {"msx", "종류", 5},         {"code", "코드", 8},        {"gmax", "골재", 6},        {"hcgd", "강도", 6},
      {"slmp", "슬럼", 8},        {"wc", " W/C% ", 7},       {"sa", " S/A% ", 7},        {"g25", " G1 ", 7},
      {"g40", " G2 ", 7},         {"g19", " G3 ", 7},        {"sand", " S1 ", 7},        {"sand2", " S2 ", 7},
      {"sand3", " S3 ", 7},       {"cement", " C1 ", 7},     {"cement2", " C2 ", 7},     {"cement3", " C3 ", 7},
      {"cement4", " FA ", 7},     {"cement5", " C5 ", 7},    {"water", " W1 ", 7},       {"water2", " W2 ", 7},
      {"adm", " A1 ", 8},         {"adm1", " A2 ", 8},       {"adm2", " A3 ", 8},        {"adm3", " A4 ", 8},
      {"adm4", " A5 ", 8},        {"adm5", " A6 ", 8},
  };
  return c;
}

namespace {

xb::WorkArea& mixArea(shell::Runtime& rt) {
  xb::WorkArea* wa = rt.session().area(50);
  if (!wa) throw shell::Failure({11, QStringLiteral("50번 작업영역에 열린 테이블이 없습니다"), {}, QStringLiteral("mixbrow"), 0});
  rt.session().select(50);
  return *wa;
}

}  // namespace

void mixbrow(shell::Runtime& rt) {
  vars::Registry& g = rt.g();
  xb::WorkArea& md = mixArea(rt);
  const QString series = g.exists("mmsx") ? g.text("mmsx").trimmed() : QString();
  md.setBuffering(xb::Buffering::Row);
  // The new row the browse opens on is the user's only once something is
  // typed into it: left as it came it is dropped, never written.
  int blank = 0;
  QList<xb::Value> blankValues;
  // A pointer left on a row the series' filter hides is no row of the
  // browse: it opens on a new row as after a failed search.
  if (!md.eof()) {
    const std::vector<int> shown = md.visibleRecnos();
    if (std::find(shown.begin(), shown.end(), md.recno()) == shown.end()) shell::pastLastRow(md);
  }
  if (md.eof()) {
    // The series goes in with the row, so that the filter keeps showing it.
    if (series.isEmpty())
      md.appendBlank();
    else
      md.appendRow(md.rowWith({{QStringLiteral("msx"), series}}));
    blank = md.recno();
    blankValues = md.currentRow().values;
  }
  auto onUntouchedBlank = [&] {
    return blank && !md.eof() && md.recno() == blank && md.currentRow().values == blankValues;
  };
  auto dropBlank = [&] {
    if (!onUntouchedBlank()) return false;
    md.tableRevert(false);
    blank = 0;
    return true;
  };
  const int opened = md.recno();
  if (g.exists(QStringLiteral("코드순")) && g.number(QStringLiteral("코드순")) == 1)
    md.indexOn(QStringLiteral("code"), QStringLiteral("i_mde"));
  else
    md.indexOn(QStringLiteral("gmax+str(hcgd,10,0)+str(slmp,10,0)"), QStringLiteral("i_mde"));
  md.go(opened);

  QStringList fields, headings;
  QList<int> widths;
  for (const MixColumn& c : mixbrowColumns()) {
    if (!md.fieldPos(QString::fromUtf8(c.field))) continue;
    fields << QString::fromUtf8(c.field);
    headings << QString::fromUtf8(c.heading);
    widths << c.width;
  }
  bool leftOnBlank = false;
  {
    QDialog dlg(QApplication::activeWindow());
    dlg.setObjectName(QStringLiteral("mixbrow"));
    dlg.setWindowTitle(QStringLiteral(" >   ") + series + QStringLiteral(" 번 배합재료량 조회 CTRL+Y=배합추가, Esc키=종료 < "));
    dlg.setSizeGripEnabled(true);
    auto* lay = new QVBoxLayout(&dlg);
    auto* view = new QTableView(&dlg);
    xb::TableModel model(&md, fields, &dlg);
    model.setHeadings(headings);
    view->setModel(&model);
    numberCells(view);
    const int ch = view->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int i = 0; i < widths.size(); ++i) view->setColumnWidth(i, widths[i] * ch + 8);
    view->verticalHeader()->setDefaultSectionSize(20);
    lay->addWidget(view);
    bool placing = false;
    auto place = [&] {
      const int row = model.currentRow();
      if (row < 0) return;
      placing = true;
      view->setCurrentIndex(model.index(row, view->currentIndex().isValid() ? view->currentIndex().column() : 0));
      placing = false;
    };
    place();
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, &dlg,
                     [&](const QModelIndex& now) {
                       if (placing || !now.isValid()) return;
                       const int target = model.recnoAt(now.row());
                       const int column = now.column();
                       if (!dropBlank()) {
                         model.setCurrentRow(now.row());
                         return;
                       }
                       // The untouched new row went: the rows are read again at
                       // once (nothing may show the row gone), and the view is put
                       // on the target once the click or key that moved is done.
                       model.reload();
                       if (target) md.go(target);
                       QTimer::singleShot(0, view, [&, column] {
                         const int row = model.currentRow();
                         if (row < 0) return;
                         placing = true;
                         view->setCurrentIndex(model.index(row, column));
                         placing = false;
                       });
                     });
    auto* carry = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &dlg);
    QObject::connect(carry, &QShortcut::activated, &dlg, [&] {
      // On the untouched new row the new mix is already there.
      if (onUntouchedBlank()) return;
      model.appendCarry();
      // The copy is in the file at once, as the row the grid shows.
      shell::reportCommit(rt, 50, md.commitRow(false));
      place();
    });
    dlg.resize(1000, 600);
    ui::execOver(dlg);
    leftOnBlank = dropBlank();
  }
  if (leftOnBlank) shell::pastLastRow(md);
  const QString code = md.eof() ? QString() : md.get("code").toString();
  const bool onRow = !md.eof();
  if (onRow) {
    double utw = 0;
    for (const char* f : {"g25", "g19", "g40", "g13", "sand", "sand2", "sand3", "water", "water2", "cement", "cement2",
                          "cement3", "cement4"})
      if (md.fieldPos(QString::fromUtf8(f))) utw += md.get(QString::fromUtf8(f)).toDouble();
    // The total is the browse's own result of the row as it stands.
    xb::StepWrites step;
    if (md.fieldPos("utw")) md.replace("utw", utw);
  }
  // The edits still buffered, the row left on included, go in under the lock.
  rt.session().select(50);
  shell::reportCommit(rt, 50, md.tableUpdateLocked(false));
  if (onRow)
    md.locate([&](const xb::WorkArea& a) { return a.get("code").toDouble() == num::val(code); });
  else if (!md.eof())
    md.skip(1);
  md.setBuffering(xb::Buffering::Row);
}

// ---- picker ----

namespace {
// A document without a series is of series 1, and the file says so: the
// default goes with the document the first time a picker shows it (a new
// document too), unless another workstation gave it one meanwhile.
void storeDefaultSeries(shell::Runtime& rt, xb::WorkArea* doc, const QString& field) {
  if (!doc || doc->eof() || !doc->fieldPos(field)) return;
  if (!doc->get(field).toString().trimmed().isEmpty()) return;
  const int pos = doc->fieldPos(field);
  const xb::DiskField disk = doc->onDisk(pos);
  if (disk.deleted || !disk.value.toString().trimmed().isEmpty()) return;
  xb::StepWrites step;
  const xb::CommitResult r = doc->enter(pos, QStringLiteral("1"), disk.value);
  if (!r.ok) shell::reportCommit(rt, doc->number(), r);
}
}  // namespace

MixPicker::MixPicker(BaseForm& form, QWidget* parent, bool second, bool library)
    : QWidget(parent), form_(form), second_(second), library_(library) {
  setObjectName(second ? QStringLiteral("배합명1") : QStringLiteral("배합명"));
  msxField_ = second ? QStringLiteral("MSX1") : QStringLiteral("MSX");
  snoField_ = second ? QStringLiteral("sno1") : QStringLiteral("sno");
  typeField_ = second ? QStringLiteral("TYPE1") : QStringLiteral("TYPE");
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel(second ? QStringLiteral("배합명") : QStringLiteral("배 합 명"), this);
  caption->setObjectName(QStringLiteral("Label7"));
  // Named, yet the caption the picker's boxes go by.
  caption->setProperty("kvqcCaption", true);
  lay->addWidget(caption);
  series_ = new QComboBox(this);
  series_->setObjectName(QStringLiteral("mda_Cbo"));
  for (const QVariant& v : form.rt().g().get("aMsx").toList()) series_->addItem(v.toString().trimmed());
  series_->setMaximumWidth(55);
  lay->addWidget(series_);
  code_ = new InputBox(this);
  code_->setObjectName(QStringLiteral("순번"));
  code_->setMask(QStringLiteral("9999"));
  code_->setBinding(form.bindingOf(snoField_));
  code_->setMaximumWidth(60);
  // The code typed is the pick's, written with the series and designation
  // it finds as one entry: the box itself only holds it.
  code_->setProperty("kvqcBuffersWhenLeft", true);
  lay->addWidget(code_);
  type_ = new InputBox(this);
  type_->setObjectName(QStringLiteral("규격명"));
  type_->setEntryColour(QColor(188, 255, 255));
  type_->setBinding(form.bindingOf(typeField_));
  lay->addWidget(type_, 1);

  connect(series_, QOverload<int>::of(&QComboBox::activated), this, [this] { seriesAccepted(); });
  // What the code box showed before the first key is the pick's base.
  connect(code_, &QLineEdit::textEdited, this, [this] {
    if (!codeTyped_) codeBase_ = code_->shownValue();
    codeTyped_ = true;
  });
  connect(code_, &InputBox::left, this, [this] { codeAccepted(); });
  connect(&form, &BaseForm::refreshed, this, [this] {
    storeDefaultSeries(form_.rt(), form_.tableOrNull(), msxField_);
    showFile();
  });
  form.addMember(series_);
  form.addMember(code_);
  form.addMember(type_);
  init();
}

void MixPicker::showFile() {
  xb::WorkArea* doc = form_.tableOrNull();
  const bool row = doc && !doc->eof() && doc->fieldPos(msxField_);
  const QVariant msx = row ? doc->get(msxField_) : QVariant();
  const QString text = msx.toString().trimmed();
  // A blank series is series 1, as the list shows it.
  showChoice(*series_, series_->findText(text.isEmpty() ? QStringLiteral("1") : text), msx, text);
  shownType_ = row && doc->fieldPos(typeField_) ? shownOf(doc, doc->fieldPos(typeField_)) : Shown{};
  shownCode_ = row && doc->fieldPos(snoField_) ? shownOf(doc, doc->fieldPos(snoField_)) : Shown{};
  if (!code_->pendingEdit()) codeTyped_ = false;
}


void MixPicker::init() {
  vars::Registry& g = form_.rt().g();
  xb::WorkArea* doc = form_.tableOrNull();
  storeDefaultSeries(form_.rt(), doc, msxField_);
  QString msx = doc && !doc->eof() ? doc->get(msxField_).toString().trimmed() : QString();
  if (msx.isEmpty()) msx = QStringLiteral("1");
  showFile();
  g.set("MMSX", QStringLiteral("1"));
  g.set("msx", msx);
  g.set("SSNO", doc && !doc->eof() ? doc->get(snoField_).toDouble() : 0.0);
}

void MixPicker::setLibrary(Library lib) {
  if (lib == Library::Current) return;
  if (auto* c = findChild<QLabel*>(QStringLiteral("Label7"))) c->setText(QStringLiteral("배합명"));
  code_->setEntryColour(kWhite);
  type_->setEntryColour(kWhite);
}

bool MixPicker::enter(const QList<EntryValue>& values) {
  xb::WorkArea& doc = form_.table();
  if (doc.eof()) return false;
  // The entry goes to the file with what else this workstation holds of the row.
  const CellEntry e = enterValues(*series_, doc, boxCaption(*series_), values);
  form_.rt().session().select(1);
  return e == CellEntry::Stored || e == CellEntry::KeptTheirs;
}

void MixPicker::seriesAccepted() {
  const QString s = series_->currentText().trimmed();
  if (form_.table().eof()) return;
  if (!enter({{msxField_, s, shownChoice(*series_)}})) return;
  form_.rt().g().set("MMSX", form_.table().get(msxField_).toString().trimmed());
  runFormStep(*this, [this] { form_.화면계산표시(); });
  form_.refreshForm();
}

void MixPicker::codeAccepted() {
  shell::Runtime& rt = form_.rt();
  vars::Registry& g = rt.g();
  // A series the list has no item for is the file's, as shown.
  const QString s = series_->currentIndex() >= 0 ? series_->currentText().trimmed()
                                                 : shownChoice(*series_).toString().trimmed();
  xb::WorkArea& doc = form_.table();
  if (doc.eof()) return;
  const int snoPos = doc.fieldPos(snoField_);
  // The code the box showed before it was typed over, on this row.
  const bool typedIn = codeTyped_ && codeBase_.recno == doc.recno();
  const Shown codeBase = typedIn ? codeBase_ : shownCode_;
  codeTyped_ = false;
  const QVariant seriesBase = shownChoice(*series_);
  const Shown typeBase = shownType_;
  const double typed = doc.get(snoField_).toDouble();
  const QString docSeries = doc.get(msxField_).toString().trimmed();
  g.set("msx1", docSeries.isEmpty() ? QStringLiteral("1") : docSeries);
  g.set("MMSX", s);
  xb::WorkArea& md = mixArea(rt);
  const double want = num::val(s);
  md.setFilter([want](const xb::WorkArea& a) { return num::val(a.get("msx").toString()) == want; });
  md.setOrder(QStringLiteral("코드순"));
  if (!md.locate([typed](const xb::WorkArea& a) { return a.get("code").toDouble() == typed; })) {
    md.goBottom();
    if (!md.eof()) md.skip(1);
    mixbrow(rt);
  }
  if (md.eof()) {
    // Closed without a mix of the series: the document keeps its mix, not
    // the code typed, which is none of the series' mixes.
    rt.session().select(1);
    xb::WorkArea& d = form_.table();
    // The box's held code taken back: the pick's entry, which ends here.
    xb::EntryWrites entry;
    if (!d.eof() && snoPos)
      d.replace(snoField_, codeBase.valid() && codeBase.recno == d.recno() ? codeBase.value : d.oldValue(snoField_));
    form_.refreshForm();
    return;
  }
  const double code = md.get("code").toDouble();
  const QString type = second_ ? text::rtrim(md.get("gmax").toString()) + "-" + num::str(md.get("hcgd").toDouble(), 4, 1) +
                                     "-" + num::str(md.get("slmp").toDouble(), 3, 0)
                               : shell::mixTypeOf(md);
  rt.session().select(1);
  xb::WorkArea& d = form_.table();
  if (d.eof()) return;
  g.set(QStringLiteral("현레코드위치"), d.recno());
  // The series, the code and the designation are one pick of the person's,
  // over what the picker showed of each.
  auto base = [&](const Shown& sh, const QString& field) {
    return sh.valid() && sh.recno == d.recno() ? sh.value : d.oldValue(field);
  };
  QList<EntryValue> values{{msxField_, s, seriesBase.isValid() ? seriesBase : d.oldValue(msxField_)},
                           {snoField_, code, base(codeBase, snoField_)}};
  if (d.fieldPos(typeField_)) values.push_back({typeField_, type, base(typeBase, typeField_)});
  // Left without a key: only what the pick changes is the person's.
  if (!typedIn)
    values.removeIf([&](const EntryValue& v) {
      const xb::Field& f = d.field(d.fieldPos(v.field));
      return xb::compareValues(xb::fitValue(f, v.value), xb::fitValue(f, v.shown)) == 0;
    });
  if (!values.isEmpty() && !enter(values)) return;
  runFormStep(*this, [this] { form_.화면계산표시(); });
  form_.refreshForm();
}

}  // namespace frame
