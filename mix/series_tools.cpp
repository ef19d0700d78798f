/*
 * Holds the three tools that copy, empty or export a series' mix file, the small dialog that runs
 * them, and the functions that fill the band table forms. The dialog takes a series number from
 * its first box, or two numbers for idong, runs the tool when a box is left or Enter is pressed,
 * keeps the outcome in last and closes. The fillers read the series from the global msx, open one
 * band table in a scratch area, show it in one half of the form and disable the other half.
 */
#include "mix/series_tools.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "frame/boxes.h"
#include "mix/series_files.h"
#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/runtime.h"

namespace mix {

namespace {

QString fileOf(const QString& folder, const QString& name) {
  return paths::lookup(folder, {QStringLiteral("MDBF"), name + QStringLiteral(".dbf")});
}

// Reads every record not marked deleted into memory. Record numbers start at 1. The list does not
// depend on the table staying open, so the file can be closed or changed afterwards.
QList<xb::Row> liveRows(xb::Store& s) {
  QList<xb::Row> out;
  for (int r = 1; r <= s.recordCount(); ++r)
    if (!s.isDeleted(r)) out << s.read(r);
  return out;
}

// The window and its messages are titled by the tool, as the menu names it.
QString title(SeriesToolDialog::Tool t) {
  // Indexed by the Tool value, so the order must stay Idong, Sakje, Read.
  static const char* const names[] = {"배합이동", "배합삭제", "배합입력"};
  return QString::fromUtf8(names[t]);
}

}  // namespace

// Only the first character counts: "3" gives 3, "12" gives 1 and an empty box gives 0, which the
// callers treat as no series.
int boxSeries(const QString& text) {
  const QString c = text.left(1);
  return c.isEmpty() ? 0 : int(num::val(c));
}

// Makes the file from the plant's data if the workstation has none, and throws for a number
// outside 1 to 20.
QString workingMixFile(shell::Runtime& rt, int series) {
  return workingCopy(rt, QStringLiteral("MDESIGN"), QString::number(series));
}

// Appends the live mixes of the source to the target. The source keeps its rows, and so does the
// target: 4 live rows added to a file of 3 records make 7. Zero or a negative number on either
// side leaves done as it was and touches no file.
ToolResult idong(shell::Runtime& rt, int source, int target) {
  ToolResult out;
  if (source <= 0 || target <= 0) return out;
  // The source is read completely and closed within this statement, before the target is opened.
  // Even with the same number on both sides, the loop cannot run into rows it has just added.
  const QList<xb::Row> rows = liveRows(*xb::DbfTable::open(workingMixFile(rt, source)));
  auto t = xb::DbfTable::open(workingMixFile(rt, target));
  for (const xb::Row& r : rows) t->append(r);
  t->flush();
  out.done = true;
  out.rows = int(rows.size());
  return out;
}

// Empties the mix file of one series for good and leaves its structure in place.
ToolResult b_sakje(shell::Runtime& rt, int series) {
  ToolResult out;
  if (series <= 0) return out;
  auto t = xb::DbfTable::open(workingMixFile(rt, series), xb::OpenMode::Exclusive);
  // Counted before the file is emptied, and it includes records already marked deleted.
  out.rows = t->recordCount();
  t->zap();
  out.done = true;
  return out;
}

// Replaces the mixes in C:\TMQ\MDBF with the live rows of the workstation's working copy; the
// working copy is only read. When drive C is not available or both names lead to the same file, a
// message is shown and done stays unset.
ToolResult b_read(shell::Runtime& rt, int series) {
  ToolResult out;
  if (series <= 0) return out;
  const QString name = seriesFileName(QStringLiteral("MDESIGN"), QString::number(series));
  const QString working = workingMixFile(rt, series);
  QString fixed;
  try {
    fixed = rt.local(QStringLiteral("C:\\TMQ\\MDBF\\") + name + QStringLiteral(".DBF"));
  } catch (const xb::Error&) {
    ui::message(QStringLiteral("C 드라이브가 연결되어 있지 않아 %1번 배합을 옮기지 못했습니다.").arg(series), title(SeriesToolDialog::Read),
                ui::Icon::Warning);
    return out;
  }
  fixed = paths::lookup(QFileInfo(fixed).absolutePath(), {QFileInfo(fixed).fileName()});
  // Canonical paths resolve links, so one file reached by two routes is recognised. The path is
  // empty for a file that does not exist, and the working copy does exist by now, so a missing
  // target never counts as the same file.
  if (QFileInfo(fixed).canonicalFilePath() == QFileInfo(working).canonicalFilePath()) {
    // Emptying the target would empty the source with it.
    ui::message(QStringLiteral("C:\\TMQ\\MDBF의 %1 은 지금 작업 중인 파일과 같아 옮기지 않았습니다.").arg(name), title(SeriesToolDialog::Read),
                ui::Icon::Warning);
    return out;
  }
  // Read before the target is emptied, so a source that cannot be opened leaves the target as it
  // was.
  const QList<xb::Row> rows = liveRows(*xb::DbfTable::open(working));
  auto t = xb::DbfTable::open(fixed, xb::OpenMode::Exclusive);
  t->zap();
  for (const xb::Row& r : rows) t->append(r);
  t->flush();
  out.done = true;
  out.rows = int(rows.size());
  return out;
}

SeriesToolDialog::SeriesToolDialog(shell::Runtime& rt, Tool tool, QWidget* parent)
    : QDialog(parent), rt_(rt), tool_(tool) {
  // Also indexed by the Tool value; the object name is the key under which the screen is
  // registered.
  static const char* const names[] = {"idong", "b_sakje", "b_read"};
  setObjectName(QString::fromLatin1(names[tool]));
  setWindowTitle(title(tool));
  auto* l = new QVBoxLayout(this);
  // Adds a caption and an input box below it to the layout and returns the box. Both belong to the
  // dialog, which deletes them.
  auto box = [&](const QString& caption, const QString& value) {
    l->addWidget(new QLabel(caption, this));
    auto* b = new frame::InputBox(this);
    b->setMask(QStringLiteral("X"));
    b->setText(value);
    l->addWidget(b);
    return b;
  };
  if (tool == Idong) {
    first = box(QStringLiteral("몇번배합을"), QStringLiteral("0"));
    second = box(QStringLiteral("몇번배합으로"), QStringLiteral("0"));
  } else if (tool == Sakje) {
    first = box(QStringLiteral("몇번배합을 삭제 합니까?"), QStringLiteral("0"));
  } else {
    first = box(QStringLiteral("몇번배합을 입력 합니까?"), QStringLiteral("1"));
  }
  first->setObjectName(QStringLiteral("Text1"));
  if (second) second->setObjectName(QStringLiteral("Text2"));
  l->addWidget(new QLabel(QStringLiteral("0번을 입력하면 취소됩니다!!"), this));
  // Leaving the box and pressing Enter lead to the same handler. The tool runs from there, without
  // a separate OK button.
  connect(first, &frame::InputBox::left, this, [this] { firstLeft(); });
  connect(first, &QLineEdit::returnPressed, this, [this] { firstLeft(); });
  if (second) {
    connect(second, &frame::InputBox::left, this, [this] { secondLeft(); });
    connect(second, &QLineEdit::returnPressed, this, [this] { secondLeft(); });
  }
}

// Zero cancels in every tool. Idong then waits for its second box, while the other two run at once
// and close the dialog as accepted.
void SeriesToolDialog::firstLeft() {
  const int n = boxSeries(first->text());
  if (n == 0) {
    reject();
    return;
  }
  if (tool_ == Idong) return;  // the target box acts
  last = tool_ == Sakje ? b_sakje(rt_, n) : b_read(rt_, n);
  accept();
}

// The dialog closes as accepted even if one number is 0; in that case idong is not called and last
// keeps its earlier value.
void SeriesToolDialog::secondLeft() {
  const int s = boxSeries(first->text()), t = boxSeries(second->text());
  if (s > 0 && t > 0) last = idong(rt_, s, t);
  accept();
}

// ---- the fillers ----

namespace {

// One side of a form. A control is found by prefix, line number and suffix: "gw", 1 and "_size"
// give gw1_size.
struct Half {
  QString prefix;
  QList<std::pair<QString, QString>> controls;  // suffix, field
};

// Fills the chosen halves line by line from the table and enables them, then disables the controls
// of the other halves without changing their text. The series must be 1 to 20, or seriesFileName
// throws before anything is opened.
void fill(shell::Runtime& rt, QWidget* form, const QString& table, const QList<Half>& chosen,
          const QList<Half>& other, const QString& focus) {
  const QString series = rt.g().text("msx").trimmed();
  xb::Session& s = rt.session();
  const int selected = s.selected();
  // A scratch area of its own: area 1 may hold the open form's table.
  constexpr int kFillerArea = 96;
  const QString file = seriesFileName(table, series);
  xb::WorkArea& wa = s.use(fileOf(rt.workstationFolder(), file), file, kFillerArea);
  wa.goTop();
  // Sets one control by name and skips names the form does not have. Without a value only the
  // enabled state changes. Text is trimmed and numbers get two decimals, so 1.5 shows as "1.50".
  auto set = [form](const QString& name, const QVariant* v, bool enabled) {
    QWidget* w = form->findChild<QWidget*>(name);
    if (!w) return;
    w->setEnabled(enabled);
    if (!v) return;
    const QString text = v->typeId() == QMetaType::QString ? v->toString().trimmed() : num::str(v->toDouble(), 8, 2).trimmed();
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
  };
  // The record pointer is not set back between the passes: the first reads records 1 to 11, and
  // the second walks on from there.
  for (int pass = 0; pass < 2; ++pass) {
    const QList<Half>& halves = pass == 0 ? chosen : other;
    for (int k = 1; k <= 11; ++k) {
      // A table with fewer records than the form has lines gets a blank one, so that each line has
      // a record behind it.
      if (wa.eof()) wa.appendBlank();
      for (const Half& h : halves)
        for (const auto& [suffix, field] : h.controls) {
          // A field the table lacks is shown as zero.
          const QVariant v = wa.fieldPos(field) ? QVariant(wa.get(field)) : QVariant(0.0);
          set(h.prefix + QString::number(k) + suffix, pass == 0 ? &v : nullptr, pass == 0);
        }
      wa.skip(1);
    }
  }
  s.close(kFillerArea);
  s.select(selected);
  if (QWidget* w = form->findChild<QWidget*>(focus)) w->setFocus(Qt::OtherFocusReason);
  form->update();
}

// The three controls that begin each form line. The defaults suit most band tables; FLY passes its
// own field names.
QList<std::pair<QString, QString>> band(const char* size = "SIZE", const char* from = "IHGD", const char* to = "MHGD") {
  return {{"_size", size}, {"_ihgd", from}, {"_mhgd", to}};
}

}  // namespace

// With 1 the DEAIRON rows go into the gw, bd and ai controls, with 2 the TEAIRON rows into tw and
// fl. Other values only repaint the form. AA and BB of one DEAIRON record land in two control
// groups, bd and ai.
void air_on(shell::Runtime& rt, QWidget* form, int which) {
  const Half gw{"gw", band()}, bd{"bd", {{"_hjgs", "AA"}}}, ai{"ai", {{"_hjgs", "BB"}}};
  const Half tw{"tw", band()}, fl{"fl", {{"_hjgs", "AA"}}};
  if (which == 1) fill(rt, form, QStringLiteral("DEAIRON"), {gw, bd, ai}, {tw, fl}, QStringLiteral("gw1_size"));
  else if (which == 2) fill(rt, form, QStringLiteral("TEAIRON"), {tw, fl}, {gw, bd, ai}, QStringLiteral("tw1_size"));
  else form->update();
}

// Works like air_on for BDGS and FLY. The fl group has one control more, _hj1, which shows FHJGS1.
void bdgs_fly(shell::Runtime& rt, QWidget* form, int which) {
  const Half gw{"gw", band()}, bd{"bd", {{"_hjgs", "HJGS"}}};
  const Half tw{"tw", band("FSIZE", "IFHGD", "MFHGD")}, fl{"fl", {{"_hjgs", "FHJGS"}, {"_hj1", "FHJGS1"}}};
  if (which == 1) fill(rt, form, QStringLiteral("BDGS"), {gw, bd}, {tw, fl}, QStringLiteral("gw1_size"));
  else if (which == 2) fill(rt, form, QStringLiteral("FLY"), {tw, fl}, {gw, bd}, QStringLiteral("tw1_size"));
  else form->update();
}

// Shows DEWCIP or TEWCIP, not the MIXDATA table. Only the DEWCIP side has a CC control.
void mixdata(shell::Runtime& rt, QWidget* form, int which) {
  const Half gw{"gw", band() + QList<std::pair<QString, QString>>{{"_cc", "CC"}, {"_aa", "AA"}, {"_bb", "BB"}}};
  const Half tw{"tw", band() + QList<std::pair<QString, QString>>{{"_aa", "AA"}, {"_bb", "BB"}}};
  if (which == 1) fill(rt, form, QStringLiteral("DEWCIP"), {gw}, {tw}, QStringLiteral("gw1_size"));
  else if (which == 2) fill(rt, form, QStringLiteral("TEWCIP"), {tw}, {gw}, QStringLiteral("tw1_size"));
  else form->update();
}

}  // namespace mix
