/*
 * Window for maintaining the mix-ratio rows held on an SQL server. A range query fills rows_ and
 * the grid, and choosing a grid row or typing a code fills the entry boxes, which insert and
 * update read back through entries(). The caption of the update button is the state that decides
 * between insert and update: finding a row sets it to change, finding none sets it to add. Each
 * action opens its own connection and closes it again, and a failed statement ends in one general
 * message. open() has to run once after construction to fill the choice lists.
 */
#include "mix/reports/pmdes_screen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "frame/boxes.h"
#include "mix/reports/mixratio.h"
#include "platform/sql/connection.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/cursor.h"
#include "shell/ardel.h"
#include "shell/runtime.h"

namespace mixreports {

namespace {

// These two texts are more than captions: updateClicked compares the button's text with kAdd to
// choose the statement, so set the button from these constants.
const QString kAdd = QStringLiteral("추가");
const QString kChange = QStringLiteral("수정");

// Copies the whole result into plain lists, so the rows can be used after the connection is
// closed. Cursor records count from 1, the lists from 0.
QList<QList<QVariant>> rowsOf(xb::Cursor& c) {
  QList<QList<QVariant>> out;
  for (int r = 1; r <= c.recordCount(); ++r) {
    QList<QVariant> row;
    for (const QVariant& v : c.read(r).values) row << v;
    out << row;
  }
  return out;
}

// Null becomes an empty string. Doubles are written with up to 15 significant digits and no
// trailing zeros, so 350.0 shows as 350 and 0.1 + 0.2 as 0.3; other values lose the blanks around
// them.
QString textOf(const QVariant& v) {
  if (v.isNull()) return {};
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
  return v.toString().trimmed();
}

// The result can be null, and each caller tests it and gives up its action before touching the
// server.
std::unique_ptr<sql::Connection> reach(shell::Runtime& rt) {
  return shell::connectArdel(rt, QString::fromLatin1(shell::kArdelMixRatio));
}

// The server's own words may name the server or the login: the user is told
// that the statement was refused, no more.
void refused() { ui::message(QStringLiteral("서버에서 처리하지 못했습니다. 입력한 값을 확인하세요."), QString(), ui::Icon::Stop); }

}  // namespace

// The entry boxes are made from ratioColumns(), so a column added there appears here without
// further layout work. The choice lists are created empty and filled by open().
PmdesScreen::PmdesScreen(shell::Runtime& rt, QWidget* parent) : QWidget(parent, Qt::Window), rt_(rt) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("배합비"));
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(new QLabel(QStringLiteral("배합비 조회"), this));
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("배합비 코드"), this));
  // Entered, a box selects what it holds, as the frame's boxes do.
  start_ = new frame::InputBox(this);
  start_->setObjectName(QStringLiteral("txtMixCode"));
  start_->setMaxLength(4);
  top->addWidget(start_);
  auto* find = new QPushButton(QStringLiteral("조회"), this);
  QObject::connect(find, &QPushButton::clicked, this, [this] { getmixratio(start_->text()); });
  top->addWidget(find);
  top->addStretch();
  lay->addLayout(top);
  grid_ = new QTableWidget(this);
  grid_->setObjectName(QStringLiteral("Mixratio"));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Moving by keyboard or mouse both arrive here. The row number may be -1 when no cell is
  // current, which chooseRow turns away.
  QObject::connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) { chooseRow(row); });
  lay->addWidget(grid_, 1);

  lay->addWidget(new QLabel(QStringLiteral("배합비 추가, 수정 및 삭제"), this));
  auto* entry = new QGridLayout;
  int i = 0;
  for (const RatioColumn& c : ratioColumns()) {
    const QString col = QString::fromLatin1(c.column);
    // Ten fields to a line, each taking two grid rows, the label above its control: field 12 has
    // its label in row 2 and its control in row 3, both in column 2.
    entry->addWidget(new QLabel(QString::fromUtf8(c.label), this), (i / 10) * 2, i % 10);
    QWidget* w;
    // These three columns are picked from lists and go into lists_; the others are typed and go
    // into edits_. A column is in one of the two maps, never both, and showRow relies on that.
    if (col == QLatin1String("HONHWA1") || col == QLatin1String("HONHWA2") || col == QLatin1String("KS")) {
      auto* b = new QComboBox(this);
      b->setObjectName(QString::fromUtf8(c.control));
      lists_.insert(col, b);
      w = b;
    } else {
      auto* e = new frame::InputBox(this);
      e->setObjectName(QString::fromUtf8(c.control));
      // A limit of zero leaves the box at its default length.
      if (c.limit) e->setMaxLength(c.limit);
      edits_.insert(col, e);
      w = e;
    }
    entry->addWidget(w, (i / 10) * 2 + 1, i % 10);
    ++i;
  }
  lay->addLayout(entry);
  auto* buttons = new QHBoxLayout;
  update_ = new QPushButton(kAdd, this);
  update_->setObjectName(QStringLiteral("cmdUpdate"));
  auto* del = new QPushButton(QStringLiteral("삭제"), this);
  del->setObjectName(QStringLiteral("cmdDelete"));
  auto* quit = new QPushButton(QStringLiteral("나가기"), this);
  quit->setObjectName(QStringLiteral("cmdQuit"));
  buttons->addStretch();
  buttons->addWidget(update_);
  buttons->addWidget(del);
  buttons->addWidget(quit);
  lay->addLayout(buttons);
  QObject::connect(update_, &QPushButton::clicked, this, [this] { updateClicked(); });
  QObject::connect(del, &QPushButton::clicked, this, [this] { mixdelete(); });
  QObject::connect(quit, &QPushButton::clicked, this, [this] { close(); });

  // Relies on ratioColumns() containing MIXCODE as a typed column. The filter is installed last,
  // when the controls that lookup() writes to exist.
  QLineEdit* code = edits_.value(QStringLiteral("MIXCODE"));
  code->installEventFilter(this);
}

// Both triggers end in lookup(). The event is passed on afterwards, so the box still handles the
// key or the loss of focus itself.
bool PmdesScreen::eventFilter(QObject* o, QEvent* e) {
  if (o == edits_.value(QStringLiteral("MIXCODE"))) {
    if (e->type() == QEvent::FocusOut) lookup();
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
          edits_.value(QStringLiteral("MIXCODE"))->text().size() == 4)
        lookup();
    }
  }
  return QWidget::eventFilter(o, e);
}

// Fills the KS list and the starting zeros before connecting, so these are in place even when the
// server cannot be reached. Call it once: addItems appends, and a second call would double the
// entries.
void PmdesScreen::open() {
  rt_.g().declare(QStringLiteral("strKS"), QVariantList{QStringLiteral("KS"), QStringLiteral("비KS")});
  QComboBox* ks = lists_.value(QStringLiteral("KS"));
  ks->addItems({QStringLiteral("KS"), QStringLiteral("비KS")});
  // Adding items to an empty list selects the first one; -1 takes that back, so nothing counts as
  // chosen until the user or a row chooses it.
  ks->setCurrentIndex(-1);
  gridinit();
  edits_.value(QStringLiteral("WC"))->setText(QStringLiteral("0"));
  edits_.value(QStringLiteral("C3"))->setText(QStringLiteral("0"));
  edits_.value(QStringLiteral("C4"))->setText(QStringLiteral("0"));
  std::unique_ptr<sql::Connection> c = reach(rt_);
  if (!c) return;
  QStringList names;
  try {
    auto r = c->query(QStringLiteral("SELECT HNAME FROM HONHWA"));
    for (int i = 1; i <= r->recordCount(); ++i) names << textOf(r->read(i).values.value(0));
  } catch (const sql::Error&) {
    refused();
  }
  // Also reached after a refused query; the two lists then get the names read so far, possibly
  // none.
  c->close();
  for (const QString& col : {QStringLiteral("HONHWA1"), QStringLiteral("HONHWA2")}) {
    lists_.value(col)->addItems(names);
    lists_.value(col)->setCurrentIndex(-1);
  }
}

// Sets headings, font and widths together. Columns after the first are at least 80 wide: a heading
// needing 64 gets 80, one needing 130 gets 130.
void PmdesScreen::gridinit() {
  const QStringList h = ratioHeadings();
  grid_->setColumnCount(h.size());
  grid_->setHorizontalHeaderLabels(h);
  QFont f = grid_->font();
  f.setPointSize(11);
  grid_->setFont(f);
  // Every heading whole, the plant column's too.
  for (int i = 0; i < h.size(); ++i)
    grid_->setColumnWidth(i, std::max(i == 0 ? 0 : 80, grid_->horizontalHeader()->sectionSizeHint(i)));
}

// Lists the codes from start up to upperBound(start), both ends included. If the connection or the
// query fails, rows_ and the grid keep the previous list.
void PmdesScreen::getmixratio(const QString& start) {
  std::unique_ptr<sql::Connection> c = reach(rt_);
  if (!c) return;
  try {
    auto r = c->query(QStringLiteral("SELECT * FROM MIXRATIO WHERE MIXCODE >= ? AND MIXCODE <= ?"),
                      {start, upperBound(start)});
    // Grid row r shows rows_[r], and chooseRow depends on this match; replace the two together and
    // in the same order.
    rows_ = rowsOf(*r);
  } catch (const sql::Error&) {
    c->close();
    refused();
    return;
  }
  c->close();
  // Emptying and resizing the grid can change its current cell, which would call chooseRow and
  // overwrite the entry boxes. Signals stay blocked until the function returns.
  const QSignalBlocker block(grid_);
  grid_->clearContents();
  grid_->setRowCount(int(rows_.size()));
  for (int r = 0; r < rows_.size(); ++r)
    for (int col = 0; col < rows_[r].size() && col < ratioHeadings().size(); ++col)
      grid_->setItem(r, col, new QTableWidgetItem(textOf(rows_[r][col])));
  gridinit();
}

// A position beyond the end of values reads as null and so as empty text, which lets lookup()
// clear the typed boxes with an empty list. With keepCode the code box is left alone.
void PmdesScreen::showRow(const QList<QVariant>& values, bool keepCode) {
  // values: the plant column, then the columns from MIXCODE on.
  const QList<RatioColumn>& cols = ratioColumns();
  for (int i = 0; i < cols.size(); ++i) {
    const QString col = QString::fromLatin1(cols[i].column);
    const QString v = textOf(values.value(i + 1));
    if (col == QLatin1String("KS")) {
      lists_.value(col)->setCurrentText(ksShown(v));
    } else if (QComboBox* b = lists_.value(col)) {
      // A name missing from the list gives -1, which shows no choice rather than a wrong one.
      b->setCurrentIndex(b->findText(v));
    } else if (!(keepCode && col == QLatin1String("MIXCODE"))) {
      edits_.value(col)->setText(v);
    }
  }
}

// Shows the row from rows_ without asking the server again, code included, and switches the button
// to change because the row came from the table.
void PmdesScreen::chooseRow(int row) {
  if (row < 0 || row >= rows_.size()) return;
  grid_->selectRow(row);
  showRow(rows_[row], false);
  update_->setText(kChange);
}

// Runs with whatever the code box holds. If the server cannot be reached or refuses, the boxes and
// the button stay as they are.
void PmdesScreen::lookup() {
  const QString code = edits_.value(QStringLiteral("MIXCODE"))->text();
  std::unique_ptr<sql::Connection> c = reach(rt_);
  if (!c) return;
  QList<QList<QVariant>> found;
  try {
    // Equality: a typed % or _ is a character of the code.
    auto r = c->query(QStringLiteral("SELECT * FROM MIXRATIO WHERE MIXCODE = ?"), {code});
    found = rowsOf(*r);
  } catch (const sql::Error&) {
    c->close();
    refused();
    return;
  }
  c->close();
  if (found.isEmpty()) {
    update_->setText(kAdd);
    QList<QVariant> blank;
    // The typed code is kept so that the user can go on to fill in a new row for it.
    showRow(blank, true);
    return;
  }
  update_->setText(kChange);
  showRow(found.first(), true);
}

// Gathers the typed and the chosen values under their column names, the form in which
// insertStatement and updateStatement take them. A list without a choice gives an empty string.
QHash<QString, QString> PmdesScreen::entries() const {
  QHash<QString, QString> e;
  for (auto it = edits_.begin(); it != edits_.end(); ++it) e.insert(it.key(), it.value()->text());
  for (auto it = lists_.begin(); it != lists_.end(); ++it)
    e.insert(it.key(), it.value()->currentIndex() < 0 ? QString() : it.value()->currentText());
  return e;
}

// Runs one statement that returns no rows. False means no connection or a refusal; the refusal has
// already been reported to the user here.
bool PmdesScreen::send(const QString& sql, const QVariantList& params) {
  std::unique_ptr<sql::Connection> c = reach(rt_);
  if (!c) return false;
  try {
    c->exec(sql, params);
  } catch (const sql::Error&) {
    c->close();
    refused();
    return false;
  }
  c->close();
  return true;
}

void PmdesScreen::updateClicked() {
  if (update_->text() == kAdd)
    mixinsert();
  else
    mixupdate();
}

// Numbers are checked before connecting, so a wrong entry costs no server access. The check for an
// existing code and the insert share one connection.
void PmdesScreen::mixinsert() {
  const QHash<QString, QString> e = entries();
  const RatioStatement s = insertStatement(e);
  if (!s.notNumber.isEmpty()) {
    ui::message(s.notNumber + QStringLiteral(" 에 숫자가 아닌 값이 있습니다. 저장하지 않았습니다."), QString(), ui::Icon::Stop);
    return;
  }
  std::unique_ptr<sql::Connection> c = reach(rt_);
  if (!c) return;
  try {
    // The screen's insert of a code already there would make it twice.
    if (c->query(QStringLiteral("SELECT MIXCODE FROM MIXRATIO WHERE MIXCODE = ?"), {e.value(QStringLiteral("MIXCODE"))})
            ->recordCount() > 0) {
      c->close();
      ui::message(QStringLiteral("이미 등록된 배합비코드 입니다. 수정으로 저장하세요!"), QString(), ui::Icon::Stop);
      return;
    }
    c->exec(s.sql, s.params);
  } catch (const sql::Error&) {
    c->close();
    refused();
    return;
  }
  c->close();
  // The row now exists, so pressing the button again updates it instead of inserting it a second
  // time. A failed insert returns earlier and leaves the button on add.
  update_->setText(kChange);
}

// Like the insert, it stops before the server when a field meant as a number holds something else,
// and names that field.
void PmdesScreen::mixupdate() {
  const RatioStatement s = updateStatement(entries());
  if (!s.notNumber.isEmpty()) {
    ui::message(s.notNumber + QStringLiteral(" 에 숫자가 아닌 값이 있습니다. 저장하지 않았습니다."), QString(), ui::Icon::Stop);
    return;
  }
  send(s.sql, s.params);
}

// Deletes by the code now in the box, not by the row chosen in the grid; the question shows that
// same code. Declining sends nothing.
void PmdesScreen::mixdelete() {
  const QString code = edits_.value(QStringLiteral("MIXCODE"))->text();
  if (!ui::yesNo(QStringLiteral("배합비코드 ") + code + QStringLiteral(" 를 삭제하시겠습니까?"), QStringLiteral("배합비"),
                 ui::Icon::Question, false))
    return;
  send(QStringLiteral("DELETE FROM MIXRATIO WHERE MIXCODE = ?"), {code});
}

}  // namespace mixreports
