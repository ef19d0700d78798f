// The mix design screen on two workstations: the other is another process on
// the same data folder, running the screen there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "frame/boxes.h"
#include "mix/basis/design_bar.h"
#include "mix/basis/design_fixture.h"
#include "mix/basis/design_form.h"
#include "mix/peer_testing.h"
#include "platform/paths/paths.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"

namespace basis {
namespace {

using testing::DesignPlant;

QString u8(const char* s) { return QString::fromUtf8(s); }

MIX_PEER_TURN_TEST

// The first row of the document's `table` whose `key` field begins with
// `value`, as another reader of the file sees it (every row when `value` is empty).
xb::Row fileRow(const QString& data, const QString& table, const QString& docuno, const char* key = nullptr,
                const QString& value = {}) {
  auto t = xb::Container::open(paths::lookup(data, {QStringLiteral("nasatest.dbc")})).openTable(table);
  for (int r = 1; r <= t->recordCount(); ++r) {
    const xb::Row row = t->read(r);
    if (t->isDeleted(r) || row.values[t->fieldIndex("DOCUNO")].toString().trimmed() != docuno) continue;
    if (key && !row.values[t->fieldIndex(u8(key))].toString().trimmed().startsWith(value)) continue;
    return row;
  }
  return {};
}
QVariant fileValue(const QString& data, const QString& table, const QString& docuno, const char* field,
                   const char* key = nullptr, const QString& value = {}) {
  auto t = xb::Container::open(paths::lookup(data, {QStringLiteral("nasatest.dbc")})).openTable(table);
  const xb::Row row = fileRow(data, table, docuno, key, value);
  return row.values.isEmpty() ? QVariant() : row.values[t->fieldIndex(u8(field))];
}

// The row of the materials grid that shows `name`.
int materialRow(DesignForm& f, const QString& name) {
  QAbstractItemModel* m = f.grid("materials")->model();
  for (int r = 0; r < m->rowCount(); ++r)
    if (m->index(r, 0).data().toString().trimmed() == name) return r;
  return -1;
}

void clickCell(QTableView* v, int row, int column) {
  mix::testing::activate(v->window());
  const QModelIndex at = v->model()->index(row, column);
  v->scrollTo(at);
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(at).center());
  QApplication::processEvents();
}

// ---- the other workstation's turns ----

void typeDensity(mix::testing::OtherWorkstation& o, const QString& material) {
  DesignForm f(*o.rt);
  f.show();
  const int row = materialRow(f, material);
  ASSERT_GE(row, 0);
  clickCell(f.grid("materials"), row, 2);
  mix::testing::typeKeys("2.65");
  mix::testing::press(Qt::Key_Tab);
  mix::testing::typeKeys("2.9");
  // On into the absorption, which is left as it is when the window closes.
  mix::testing::press(Qt::Key_Tab);
  f.close();
  QApplication::processEvents();
}
const bool coarse = mix::testing::peerTurn("density-coarse", [](mix::testing::OtherWorkstation& o) {
  typeDensity(o, u8("굵은골재1"));
});
const bool fine = mix::testing::peerTurn("density-fine", [](mix::testing::OtherWorkstation& o) {
  typeDensity(o, u8("잔골재1"));
});

// The other workstation opens the screen, which computes the required
// strength of the last document as it stands, and closes it.
const bool opens = mix::testing::peerTurn("design-open", [](mix::testing::OtherWorkstation& o) {
  DesignForm f(*o.rt);
  f.show();
  QApplication::processEvents();
  f.close();
  QApplication::processEvents();
});

// A result the screen computes from what the person typed is computed again
// from the row as the file holds it: another workstation's required strength,
// computed from the design strength before the person typed it, does not
// stay in its place, nor in the water-binder ratio computed from it.
TEST(DesignWorkstations, TheRequiredStrengthFollowsTheTypedDesignStrengthOverAnothersResult) {
  DesignPlant p;
  DesignForm f(p.db);
  f.show();
  ui::ScriptedAnswers answers;
  f.bar()->button(0)->click();  // "입력": a first document
  QApplication::processEvents();
  const QString no = f.db().docuno();
  ASSERT_FALSE(no.isEmpty());
  f.pages()->setCurrentIndex(1);
  mix::testing::typeInto(f.box(u8("토목A")), "-13.8");
  mix::testing::typeInto(f.box(u8("토목B")), "21.6");
  ASSERT_DOUBLE_EQ(fileValue(p.plant.data(), u8("배합강도결정"), no, "배합강도").toDouble(), 0);

  mix::testing::otherTakes(p.plant, "design-open");
  ASSERT_DOUBLE_EQ(fileValue(p.plant.data(), u8("배합강도결정"), no, "배합강도").toDouble(), 7);

  mix::testing::typeInto(f.box(u8("설계기준강도")), "30");
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(fileValue(p.plant.data(), u8("설계기준자료"), no, "설계기준강도").toDouble(), 30);
  EXPECT_DOUBLE_EQ(fileValue(p.plant.data(), u8("배합강도결정"), no, "배합강도").toDouble(), 38.5);
  EXPECT_DOUBLE_EQ(fileValue(p.plant.data(), u8("배합강도결정"), no, "최종물비").toDouble(), 41.30);
  EXPECT_DOUBLE_EQ(fileValue(p.plant.data(), u8("배합기준자료"), no, "물결합재비").toDouble(), 41.30);
  EXPECT_DOUBLE_EQ(fileValue(p.plant.data(), u8("배치시험결과"), no, "WC비").toDouble(), 41.30);
  EXPECT_EQ(f.box(u8("배합강도"))->text().trimmed(), "38.5");
  EXPECT_EQ(f.box(u8("최종물비"))->text().trimmed(), "41.30");
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << "told: " << m.text.toStdString();
}

// A material cell typed over a value another workstation stored since the
// grid showed it: asked once when the cell is left, naming the cell by its
// row and column; the answer is what the file keeps and the grid shows. A
// cell the Tab passes through without typing writes nothing over the
// other's value, which the grid shows.
TEST(DesignWorkstations, AMaterialCellTypedOverAnothersValueIsAskedOnceNamedByItsRowAndColumn) {
  struct Case {
    const char* material;
    const char* turn;
    ui::Answer answer;
  };
  const Case cases[] = {{"굵은골재1", "density-coarse", ui::Answer::No},
                        {"굵은골재1", "density-coarse", ui::Answer::Yes},
                        {"잔골재1", "density-fine", ui::Answer::No},
                        {"잔골재1", "density-fine", ui::Answer::Yes}};
  for (const Case& c : cases) {
    const QString material = u8(c.material);
    SCOPED_TRACE(std::string(c.material) + (c.answer == ui::Answer::Yes ? " 예" : " 아니오"));
    DesignPlant p;
    const QString no = testing::addDocument(p);
    // The material's row with a density and a blank fineness modulus.
    xb::WorkArea& m = p.db.table(u8("재료시험결과"));
    for (int rec : p.db.rows(u8("재료시험결과"))) {
      m.go(rec);
      if (m.get(u8("재료명")).toString().startsWith(material)) m.deleteRecord();
    }
    p.add(u8("재료시험결과"), no, {{"재료명", material}, {"밀도", 2.62}});
    p.db.goLast();
    DesignForm f(p.db);
    f.show();
    QTableView* grid = f.grid("materials");
    const int row = materialRow(f, material);
    ASSERT_GE(row, 0);
    const QModelIndex density = grid->model()->index(row, 2);
    ASSERT_EQ(density.data().toString(), "2.620");
    // The person is in the cell when the other workstation stores.
    clickCell(grid, row, 2);

    mix::testing::otherTakes(p.plant, u8(c.turn));
    ASSERT_DOUBLE_EQ(fileValue(p.plant.data(), u8("재료시험결과"), no, "밀도", "재료명", material).toDouble(), 2.65);
    ASSERT_DOUBLE_EQ(fileValue(p.plant.data(), u8("재료시험결과"), no, "조립율", "재료명", material).toDouble(), 2.9);
    ASSERT_EQ(grid->model()->index(row, 3).data().toString(), "0.00");  // not read since

    QList<ui::Message> told;
    ui::ScriptedAnswers answers([&](const ui::Message& msg) {
      told << msg;
      return msg.buttons == ui::Buttons::YesNo ? c.answer : ui::Answer::Ok;
    });
    mix::testing::typeKeys("2.66");
    mix::testing::press(Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("'%1 밀 도'").arg(material))) << told[0].text.toStdString();
    EXPECT_TRUE(told[0].text.contains(QStringLiteral("2.650"))) << told[0].text.toStdString();
    const double kept = c.answer == ui::Answer::Yes ? 2.66 : 2.65;
    EXPECT_DOUBLE_EQ(fileValue(p.plant.data(), u8("재료시험결과"), no, "밀도", "재료명", material).toDouble(), kept);
    EXPECT_DOUBLE_EQ(density.data().toDouble(), kept);
    EXPECT_EQ(grid->model()->index(row, 3).data().toString(), "2.90");
    // On through the fineness modulus without typing, and the window closed.
    mix::testing::press(Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(fileValue(p.plant.data(), u8("재료시험결과"), no, "조립율", "재료명", material).toDouble(), 2.9);
    f.close();
    QApplication::processEvents();
    EXPECT_EQ(told.size(), 1);
    EXPECT_DOUBLE_EQ(fileValue(p.plant.data(), u8("재료시험결과"), no, "조립율", "재료명", material).toDouble(), 2.9);
    EXPECT_DOUBLE_EQ(fileValue(p.plant.data(), u8("재료시험결과"), no, "밀도", "재료명", material).toDouble(), kept);
  }
}

// Where a field of the document's row lies in the table's file: path, offset, width.
struct Span {
  QString path;
  qint64 offset = -1;
  int width = 0;
};
Span fieldSpan(const QString& data, const QString& table, const QString& docuno, const char* field, const char* key,
               const QString& value) {
  auto t = xb::Container::open(paths::lookup(data, {QStringLiteral("nasatest.dbc")})).openTable(table);
  int rec = 0;
  for (int r = 1; r <= t->recordCount() && !rec; ++r) {
    const xb::Row row = t->read(r);
    if (!t->isDeleted(r) && row.values[t->fieldIndex("DOCUNO")].toString().trimmed() == docuno &&
        row.values[t->fieldIndex(u8(key))].toString().trimmed().startsWith(value))
      rec = r;
  }
  QFile f(t->path());
  if (!rec || !f.open(QIODevice::ReadOnly)) return {};
  const QByteArray head = f.read(12);
  const int headerSize = quint8(head[8]) | (quint8(head[9]) << 8), recordSize = quint8(head[10]) | (quint8(head[11]) << 8);
  int offset = 1;
  for (const xb::Field& fd : t->fields()) {
    if (fd.name.compare(u8(field), Qt::CaseInsensitive) == 0)
      return {t->path(), headerSize + qint64(rec - 1) * recordSize + offset, fd.width};
    offset += fd.width;
  }
  return {};
}
// The raw text of the field in the file (a blank number is spaces there).
QByteArray fileBytes(const Span& at) {
  QFile f(at.path);
  if (at.offset < 0 || !f.open(QIODevice::ReadOnly) || !f.seek(at.offset)) return "<none>";
  return f.read(at.width);
}
void blankInFile(const Span& at) {
  QFile f(at.path);
  ASSERT_TRUE(at.offset >= 0 && f.open(QIODevice::ReadWrite) && f.seek(at.offset));
  f.write(QByteArray(at.width, ' '));
}

// A material cell typed alone writes that cell's field only: the blank
// fineness modulus and absorption of the row stay blank in the file.
TEST(DesignGrids, ACellTypedWritesItsFieldOnlyAndBlanksBesideItStayBlank) {
  DesignPlant p;
  const QString no = testing::addDocument(p);
  const QString material = u8("잔골재2");
  const QString table = u8("재료시험결과");
  const Span fm = fieldSpan(p.plant.data(), table, no, "조립율", "재료명", material);
  const Span absorption = fieldSpan(p.plant.data(), table, no, "흡수율", "재료명", material);
  // Blank on disk, as an older program leaves a number nobody typed.
  blankInFile(fm);
  blankInFile(absorption);
  p.db.table(table).refresh();
  p.db.goLast();
  DesignForm f(p.db);
  f.show();
  QTableView* grid = f.grid("materials");
  const int row = materialRow(f, material);
  ASSERT_GE(row, 0);
  ui::ScriptedAnswers answers;
  clickCell(grid, row, 2);
  mix::testing::typeKeys("2.58");
  mix::testing::press(Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(fileValue(p.plant.data(), table, no, "밀도", "재료명", material).toDouble(), 2.58);
  EXPECT_EQ(fileBytes(fm).trimmed(), "");
  EXPECT_EQ(fileBytes(absorption).trimmed(), "");
  // On through the blank cells without typing, and the window closed.
  mix::testing::press(Qt::Key_Tab);
  f.close();
  QApplication::processEvents();
  EXPECT_EQ(fileBytes(fm).trimmed(), "");
  EXPECT_EQ(fileBytes(absorption).trimmed(), "");
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << "told: " << m.text.toStdString();
}

// A letter, or a number the field cannot hold (its whole part or its
// places), is refused naming the cell; nothing is stored and the person's
// next keys, after answering the box, land in the refused cell.
TEST(DesignGrids, ANumberTheFieldCannotHoldIsRefusedNamingTheCellAndTheCellKeepsTheKeys) {
  struct Case {
    const char* typed;
    int column;
    const char* field;
    double stored;
    const char* then;
    double after;
  };
  const Case cases[] = {{"2x8", 3, "조립율", 6.8, "2.9", 2.9},
                        {"123456.7891", 2, "밀도", 2.65, "2.66", 2.66},
                        {"123456", 2, "밀도", 2.65, "2.64", 2.64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    DesignPlant p;
    const QString no = testing::addDocument(p);
    DesignForm f(p.db);
    f.show();
    QTableView* grid = f.grid("materials");
    const int row = materialRow(f, u8("굵은골재1"));
    ASSERT_GE(row, 0);
    clickCell(grid, row, c.column);
    mix::testing::ReadBoxes boxes;
    mix::testing::typeKeys(QString::fromLatin1(c.typed));
    mix::testing::press(Qt::Key_Tab);
    QTest::qWait(600);
    ASSERT_EQ(boxes.texts.size(), 1);
    const QString heading = grid->model()->headerData(c.column, Qt::Horizontal).toString().simplified();
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("'굵은골재1 %1'").arg(heading))) << boxes.texts[0].toStdString();
    EXPECT_DOUBLE_EQ(fileValue(p.plant.data(), u8("재료시험결과"), no, c.field, "재료명", u8("굵은골재1")).toDouble(),
                     c.stored);
    EXPECT_DOUBLE_EQ(grid->model()->index(row, c.column).data().toDouble(), c.stored);
    mix::testing::typeKeys(QString::fromLatin1(c.then));
    mix::testing::press(Qt::Key_Tab);
    QTest::qWait(300);
    EXPECT_EQ(boxes.texts.size(), 1);
    EXPECT_DOUBLE_EQ(fileValue(p.plant.data(), u8("재료시험결과"), no, c.field, "재료명", u8("굵은골재1")).toDouble(),
                     c.after);
  }
}

// A text one letter past its field is refused naming the cell, nothing is
// stored, and the cell's editor opens again on what was typed, selected: the
// next keys put it right.
TEST(DesignGrids, ATextLongerThanItsFieldIsRefusedNamingTheCellAndTheEditorKeepsWhatWasTyped) {
  DesignPlant p;
  const QString no = testing::addDocument(p);
  DesignForm f(p.db);
  f.show();
  QTableView* grid = f.grid("materials");
  const int row = materialRow(f, u8("굵은골재1"));
  ASSERT_GE(row, 0);
  const int column = 1;  // 종류, C(30)
  auto stored = [&] {
    return fileValue(p.plant.data(), u8("재료시험결과"), no, "종류", "재료명", u8("굵은골재1")).toString().trimmed();
  };
  const QString before = stored();
  clickCell(grid, row, column);
  mix::testing::ReadBoxes boxes;
  const QString typed(31, u'W');
  mix::testing::typeKeys(typed);
  mix::testing::press(Qt::Key_Tab);
  QTest::qWait(600);
  ASSERT_EQ(boxes.texts.size(), 1);
  const QString heading = grid->model()->headerData(column, Qt::Horizontal).toString().simplified();
  EXPECT_EQ(boxes.texts[0], frame::tooLongText(u8("굵은골재1 ") + heading, 30));
  EXPECT_EQ(stored(), before);
  auto* editor = qobject_cast<frame::InputBox*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(grid->isAncestorOf(editor));
  EXPECT_EQ(editor->text(), typed);
  EXPECT_EQ(editor->selectedText(), typed);
  mix::testing::typeKeys(QStringLiteral("SLAG"));
  mix::testing::press(Qt::Key_Tab);
  QTest::qWait(300);
  EXPECT_EQ(boxes.texts.size(), 1);
  EXPECT_EQ(stored(), QStringLiteral("SLAG"));
}

}  // namespace
}  // namespace basis
