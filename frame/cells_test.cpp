// A user's hands on number boxes and grid cells over number fields: a mouse
// press in the middle, a pause, the keys one by one, Tab or Enter. A letter
// or a too-wide number is refused with the boxes' message and the stored
// value stays; a box or cell left without typing is never refused and writes
// nothing; a number box shows the value as its field stored it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <cmath>

#include "frame/boxes.h"
#include "frame/cells.h"
#include "frame/sample_form.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/drives.h"
#include "shell/test_plant.h"

namespace {

using frame::sample::SampleForm;

struct CellPlant : shell::testing::Plant {
  CellPlant() {
    start();
    frame::sample::createTable(data());
    auto t = xb::Container::open(kdbf()).openTable("SAMPLE");
    xb::Row r = t->blankRow();
    r.values[0] = QStringLiteral("2026122701");
    r.values[10] = 12.0;   // SNO N(4)
    r.values[11] = QStringLiteral("24.0");  // TYPE C(12), a number kept as text
    r.values[12] = 500.0;  // W1 N(7,1)
    r.values[13] = 480.0;  // W2 N(7,1)
    r.values[15] = 12.5;   // LOSS N(6,2)
    t->append(r);
  }
  QVariant onDisk(const char* field) {
    auto t = xb::Container::open(kdbf()).openTable("SAMPLE");
    return t->read(1).values[t->fieldIndex(QString::fromLatin1(field))];
  }
};

// Boxes whose masks show fewer places than their fields hold, and a text
// field that holds a number.
std::unique_ptr<SampleForm> shownForm(CellPlant& p) {
  auto f = std::make_unique<SampleForm>(*p.rt);
  f->extraBuild = [](frame::BaseForm& form) {
    form.addBoxes({
        {.member = "더미", .at = {300, 270, 80, 24}},
        {.member = "질량", .field = "w2", .mask = "99999", .at = {300, 300, 80, 24}},
        {.member = "손실", .field = "loss", .mask = "9999.9", .at = {300, 330, 80, 24}},
        {.member = "번호", .field = "sno", .at = {300, 360, 80, 24}},
        {.member = "계량", .field = "type", .at = {300, 390, 80, 24}, .number = true},
    });
  };
  EXPECT_TRUE(f->openForm());
  f->show();
  QApplication::setActiveWindow(f.get());
  QApplication::processEvents();
  return f;
}

// A press in the middle of the widget, a pause longer than any of its timers.
void pressInMiddle(QWidget* w, bool twice = false) {
  if (twice)
    QTest::mouseDClick(w, Qt::LeftButton, {}, w->rect().center());
  else
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  QTest::qWait(30);
}

// Key by key; the keys a user presses while a message stands go to the
// message, not to the box.
void keyByKey(QWidget* w, const QString& text, const ui::ScriptedAnswers& answers) {
  QPointer<QWidget> box(w);
  const qsizetype before = answers.seen().size();
  for (QChar c : text) {
    if (!box || answers.seen().size() > before) return;
    QTest::keyClicks(box, QString(c));
    QApplication::processEvents();
  }
}

TEST(NumberBoxes, TypedKeyByKeyTheBoxTakesWhatItsFieldHoldsAndLeftAsShownItSaysNothing) {
  struct Case {
    const char* box;
    const char* field;
    const char* typed;     // empty: left without typing
    const char* stored;    // the field afterwards, as text
    const char* shown;     // the box afterwards
    const char* told;      // the start of the message; empty: none
  };
  const QList<Case> cases{
      // The form's own values, shown as the mask draws them, are never refused.
      {"질량", "w2", "", "480", "480", ""},
      {"손실", "loss", "", "4", "4.0", ""},
      {"계량", "type", "", "24.0", "24.0", ""},
      // A number box shows what the field stored once it is left; places
      // beyond the mask's, or the field's, are refused, not rounded.
      {"질량", "w2", "481", "481", "481", ""},
      {"질량", "w2", "480.5", "481", "481", "난에는 99999 형식으로"},
      {"손실", "loss", "12.2", "12.2", "12.2", ""},
      // N(6,2) has three digits before its point: the mask's fourth is not the field's.
      {"손실", "loss", "12.25", "12.2", "12.2", "난에는 999.9 형식으로"},
      {"손실", "loss", "1234", "12.2", "12.2", "난에는 999.9 까지"},
      {"손실", "loss", "", "12.2", "12.2", ""},
      {"번호", "sno", "35.5", "12", "12", "난에는 9999 형식으로"},
      {"번호", "sno", "36", "36", "36", ""},
      {"질량", "w2", "123456", "481", "481", "난에는 99999 형식으로"},
      // A text field that holds a number takes a number only, as wide as the field.
      {"계량", "type", "abc", "24.0", "24.0", "숫자만"},
      {"계량", "type", "1234567890123", "24.0", "24.0", "입력한 값이 너무 큽니다"},
      {"계량", "type", "25.5", "25.5", "25.5", ""},
  };
  CellPlant p;
  auto f = shownForm(p);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " <- " + c.typed);
    ui::ScriptedAnswers answers;
    frame::InputBox* b = f->box(QString::fromUtf8(c.box));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->numberBox());
    // Coming from another box, as a user's click does.
    pressInMiddle(f->box(QString::fromUtf8("더미")));
    pressInMiddle(b);
    ASSERT_TRUE(b->hasFocus());
    keyByKey(b, QString::fromLatin1(c.typed), answers);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    const QVariant v = f->table().get(QString::fromLatin1(c.field));
    const QString stored = v.typeId() == QMetaType::Double ? num::shortest(v.toDouble()) : v.toString().trimmed();
    EXPECT_EQ(stored, QString::fromLatin1(c.stored));
    EXPECT_EQ(b->text(), QString::fromLatin1(c.shown));
    if (*c.told) {
      ASSERT_FALSE(answers.seen().isEmpty());
      EXPECT_TRUE(answers.seen().front().text.contains(QString::fromUtf8(c.told)))
          << answers.seen().front().text.toStdString();
    } else {
      for (const ui::Message& m : answers.seen()) ADD_FAILURE() << "told: " << m.text.toStdString();
    }
  }
  // Every store reached the file as the box showed it.
  shell::s_save(*p.rt);
  EXPECT_DOUBLE_EQ(p.onDisk("sno").toDouble(), 36);
  EXPECT_EQ(p.onDisk("type").toString().trimmed(), "25.5");
}

// One case of a grid cell: which column, what is typed (empty: the cell is
// opened and left as it is), what the field holds afterwards, what is told.
struct CellCase {
  const char* field;
  const char* typed;
  double stored;
  const char* told;
};

const QList<CellCase> kCellCases{
    {"W1", "abc", 500, "숫자만"},
    {"W1", "5x", 500, "숫자만"},  // judged whole when the cell is left
    {"W1", "123456789", 500, "입력한 값이 너무 큽니다"},
    {"W1", "", 500, ""},
    {"W1", "24.5", 24.5, ""},
    {"LOSS", "", 12.5, ""},
    {"LOSS", "-1.25", -1.25, ""},
    {"SNO", "12345", 12, "입력한 값이 너무 큽니다"},
};

// Types into the cell as a user does: a double click in its middle, the keys
// one by one, Enter.
void typeIntoCell(QAbstractItemView& view, const QModelIndex& at, const QString& typed,
                  const ui::ScriptedAnswers& answers) {
  view.scrollTo(at);
  const QPoint middle = view.visualRect(at).center();
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, middle);
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, middle);
  QTest::qWait(30);
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, &view) << "no editor opened";
  QPointer<QWidget> e(editor);
  keyByKey(editor, typed, answers);
  if (e) QTest::keyClick(e, Qt::Key_Return);
  QApplication::processEvents();
}

void checkCells(QAbstractItemView& view, const std::function<QModelIndex(const char* field)>& cellOf,
                const std::function<double(const char* field)>& stored) {
  for (const CellCase& c : kCellCases) {
    SCOPED_TRACE(std::string(c.field) + " <- " + c.typed);
    ui::ScriptedAnswers answers;
    typeIntoCell(view, cellOf(c.field), QString::fromLatin1(c.typed), answers);
    EXPECT_DOUBLE_EQ(stored(c.field), c.stored);
    if (*c.told) {
      ASSERT_FALSE(answers.seen().isEmpty());
      EXPECT_TRUE(answers.seen().front().text.contains(QString::fromUtf8(c.told)))
          << answers.seen().front().text.toStdString();
      EXPECT_EQ(answers.seen().size(), 1);
    } else {
      for (const ui::Message& m : answers.seen()) ADD_FAILURE() << "told: " << m.text.toStdString();
    }
    // The cell shows what is stored.
    EXPECT_DOUBLE_EQ(num::val(cellOf(c.field).data().toString()), c.stored);
  }
}

TEST(NumberCells, AListOverAWorkAreaRefusesLettersAndTooWideNumbersAndKeepsTheStoredValue) {
  CellPlant p;
  xb::WorkArea& wa = p.rt->session().use(xb::Container::open(p.kdbf()).tablePath("SAMPLE"), "sample", 30);
  wa.goTop();
  QTableView view;
  const QStringList columns{"W1", "LOSS", "SNO"};
  auto* model = new xb::TableModel(&wa, columns, &view);
  view.setModel(model);
  frame::numberCells(&view);
  view.resize(400, 200);
  view.show();
  QApplication::setActiveWindow(&view);
  QApplication::processEvents();
  checkCells(
      view, [&](const char* f) { return model->index(0, int(columns.indexOf(QString::fromLatin1(f)))); },
      [&](const char* f) { return wa.get(QString::fromLatin1(f)).toDouble(); });
  // What was refused never reached the file.
  (void)wa.tableUpdate(false);
  EXPECT_DOUBLE_EQ(p.onDisk("W1").toDouble(), 24.5);
  EXPECT_DOUBLE_EQ(p.onDisk("SNO").toDouble(), 12);
}

TEST(NumberCells, AGridOfItsOwnTakesTheFieldsItsColumnsShow) {
  const QList<xb::Field> fields{{"W1", xb::FieldType::Numeric, 7, 1},
                                {"LOSS", xb::FieldType::Numeric, 6, 2},
                                {"SNO", xb::FieldType::Numeric, 4}};
  QTableWidget grid(1, 3);
  QHash<int, xb::Field> numbers;
  for (int c = 0; c < 3; ++c) numbers.insert(c, fields[c]);
  frame::numberCells(&grid, numbers);
  const QStringList start{"500", "12.5", "12"};
  for (int c = 0; c < 3; ++c) grid.setItem(0, c, new QTableWidgetItem(start[c]));
  int changes = 0;
  QObject::connect(&grid, &QTableWidget::cellChanged, [&] { ++changes; });
  grid.resize(400, 200);
  grid.show();
  QApplication::setActiveWindow(&grid);
  QApplication::processEvents();
  auto column = [&](const char* f) {
    for (int c = 0; c < 3; ++c)
      if (fields[c].name == QLatin1String(f)) return c;
    return -1;
  };
  checkCells(
      grid, [&](const char* f) { return grid.model()->index(0, column(f)); },
      [&](const char* f) { return num::val(grid.item(0, column(f))->text()); });
  // Only the cells that took a number told the grid's owner.
  EXPECT_EQ(changes, 2);
}

TEST(NumberCells, TheDataLayerTakesNoTextThatIsNoNumberIntoANumberField) {
  CellPlant p;
  xb::WorkArea& wa = p.rt->session().use(xb::Container::open(p.kdbf()).tablePath("SAMPLE"), "sample", 30);
  wa.goTop();
  xb::TableModel model(&wa, {"W1", "TYPE"});
  model.setCellEntry([&](const QModelIndex& at, const xb::Value& typed, const xb::Value& shown) {
    return wa.enter(wa.fieldPos(model.fieldAt(at.column()).name), typed, shown).ok;
  });
  struct Case {
    int column;
    QVariant value;
    bool taken;
    QVariant stored;
  };
  const QList<Case> cases{
      {0, QStringLiteral("abc"), false, 500.0},  {0, QStringLiteral("1.2.3"), false, 500.0},
      {0, QStringLiteral(" 12.5 "), true, 12.5}, {0, 7.0, true, 7.0},
      {0, QStringLiteral("-.5"), true, -0.5},    {1, QStringLiteral("abc"), true, QStringLiteral("abc")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.toString().toStdString());
    EXPECT_EQ(model.setData(model.index(0, c.column), c.value), c.taken);
    const QVariant now = wa.get(c.column == 0 ? "W1" : "TYPE");
    if (c.column == 0)
      EXPECT_DOUBLE_EQ(now.toDouble(), c.stored.toDouble());
    else
      EXPECT_EQ(now.toString().trimmed(), c.stored.toString());
  }
}

}  // namespace

namespace {

// Texts typed into a grid's date cell, each with Enter: the three spellings
// stored as typed, the empty date, an impossible date refused naming the cell.
struct DateCase {
  const char* typed;
  QDate stored;  // invalid: the empty date
  bool refused;
};
const QList<DateCase> kDateCases{
    {"2099.03.15", QDate(2099, 3, 15), false}, {"2099-03-16", QDate(2099, 3, 16), false},
    {"20990317", QDate(2099, 3, 17), false},   {"2099.02.30", QDate(2099, 3, 17), true},
    {"", QDate(), false},  // Backspace over the date selected empties it
    {"2099.04.05", QDate(2099, 4, 5), false},
};

void checkDateCells(QAbstractItemView& view, const QModelIndex& at, const QString& name,
                    const std::function<QDate()>& stored) {
  for (const DateCase& c : kDateCases) {
    SCOPED_TRACE(c.typed);
    ui::ScriptedAnswers answers;
    if (*c.typed) {
      typeIntoCell(view, at, QString::fromLatin1(c.typed), answers);
    } else {
      const QPoint middle = view.visualRect(at).center();
      QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, middle);
      QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, middle);
      QTest::qWait(30);
      QWidget* editor = QApplication::focusWidget();
      ASSERT_NE(editor, &view);
      QTest::keyClick(editor, Qt::Key_Backspace);
      QTest::keyClick(editor, Qt::Key_Return);
      QApplication::processEvents();
    }
    EXPECT_EQ(stored(), c.stored);
    if (c.refused) {
      ASSERT_EQ(answers.seen().size(), 1);
      EXPECT_EQ(answers.seen()[0].text, frame::DateBox::noDateText(name));
      // The next keys go to the grid, on the refused cell.
      EXPECT_EQ(QApplication::focusWidget(), &view);
      EXPECT_EQ(view.currentIndex(), at);
    } else {
      for (const ui::Message& m : answers.seen()) ADD_FAILURE() << "told: " << m.text.toStdString();
    }
    const QString shown = c.stored.isValid() ? c.stored.toString(QStringLiteral("yyyy.MM.dd")) : QString();
    EXPECT_EQ(at.data().toString().trimmed(), shown);
  }
}

}  // namespace

TEST(DateCells, AListOverAWorkAreaTakesADateAsTheDateBoxDoes) {
  CellPlant p;
  xb::WorkArea& wa = p.rt->session().use(xb::Container::open(p.kdbf()).tablePath("SAMPLE"), "sample", 30);
  wa.goTop();
  QTableView view;
  auto* model = new xb::TableModel(&wa, {"DOCUNO", "TDATE"}, &view);
  model->setHeadings({QStringLiteral("서류번호"), QStringLiteral("채취일자")});
  view.setModel(model);
  frame::numberCells(&view);
  view.resize(400, 200);
  view.show();
  QApplication::setActiveWindow(&view);
  QApplication::processEvents();
  const QModelIndex at = model->index(0, 1);
  checkDateCells(view, at, frame::cellCaption(view, at), [&] {
    (void)wa.tableUpdate(false);
    return p.onDisk("TDATE").toDate();
  });
  // The editor is the frame's date box, never the platform's.
  view.edit(at);
  QApplication::processEvents();
  EXPECT_NE(qobject_cast<frame::DateBox*>(QApplication::focusWidget()), nullptr);
}

TEST(DateCells, AGridOfItsOwnGetsTheDateAsItShowsIt) {
  QTableWidget grid(1, 2);
  grid.setHorizontalHeaderLabels({QStringLiteral("번호"), QStringLiteral("시험일자")});
  frame::numberCells(&grid, {{1, xb::Field{"TDATE", xb::FieldType::Date, 8}}});
  grid.setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
  grid.setItem(0, 1, new QTableWidgetItem(QString()));
  grid.resize(400, 200);
  grid.show();
  QApplication::setActiveWindow(&grid);
  QApplication::processEvents();
  const QModelIndex at = grid.model()->index(0, 1);
  checkDateCells(grid, at, frame::cellCaption(grid, at), [&] {
    const QString t = grid.item(0, 1)->text();
    return t.isEmpty() ? QDate() : QDate::fromString(t, QStringLiteral("yyyy.MM.dd"));
  });
}

namespace {

// Texts typed into a grid's text cell, left by Enter or Tab: as long as the
// field (in the code page's bytes, trailing blanks no part of it) is taken;
// one byte more is refused naming the cell, nothing stored, and the editor
// keeps the typed text with the focus for it to be put right.
struct TextCase {
  const char* column;
  const char* typed;
  Qt::Key leave;
  const char* stored;  // the field afterwards, trimmed
  bool refused;
};
const QList<TextCase> kTextCases{
    {"MAN", "홍길동", Qt::Key_Return, "홍길동", false},
    {"MAN", "abcdefghij0123456789", Qt::Key_Return, "abcdefghij0123456789", false},
    {"MAN", "abcdefghij0123456789x", Qt::Key_Return, "abcdefghij0123456789", true},
    // Ten syllables fill twenty bytes; the eleventh is one too many.
    {"MAN", "가나다라마바사아자차", Qt::Key_Tab, "가나다라마바사아자차", false},
    {"MAN", "가나다라마바사아자차카", Qt::Key_Tab, "가나다라마바사아자차", true},
    {"MSX", "ab   ", Qt::Key_Return, "ab", false},
    {"MSX", "abc", Qt::Key_Tab, "ab", true},
    {"MSX", "가", Qt::Key_Return, "가", false},
};

void checkTextCells(QAbstractItemView& view, const std::function<QModelIndex(const char*)>& cellOf,
                    const std::function<int(const char*)>& width, const std::function<QString(const char*)>& stored) {
  for (const TextCase& c : kTextCases) {
    const QString typed = QString::fromUtf8(c.typed);
    SCOPED_TRACE(std::string(c.column) + " <- " + c.typed);
    ui::ScriptedAnswers answers;
    const QModelIndex at = cellOf(c.column);
    view.scrollTo(at);
    const QPoint middle = view.visualRect(at).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, middle);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, middle);
    QTest::qWait(30);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, &view) << "no editor opened";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    // A syllable comes as the input method gives it: a key with its text.
    for (QChar ch : typed) {
      QWidget* to = QApplication::focusWidget();
      if (!to || !answers.seen().isEmpty()) break;
      if (ch.unicode() < 0x80)
        QTest::keyClicks(to, QString(ch));
      else
        QTest::sendKeyEvent(QTest::Click, to, Qt::Key_unknown, QString(ch), Qt::NoModifier);
      QApplication::processEvents();
    }
    QTest::keyClick(QApplication::focusWidget(), c.leave);
    QApplication::processEvents();
    EXPECT_EQ(stored(c.column), QString::fromUtf8(c.stored));
    if (c.refused) {
      ASSERT_EQ(answers.seen().size(), 1);
      EXPECT_EQ(answers.seen()[0].text, QStringLiteral("입력한 값이 너무 큽니다!! '%1' 난에는 %2 자리까지 들어갑니다.")
                                            .arg(frame::cellCaption(view, at))
                                            .arg(width(c.column)));
      // Still in the cell's editor, the frame's text box, the typed text in it and selected.
      auto* kept = qobject_cast<frame::InputBox*>(QApplication::focusWidget());
      ASSERT_NE(kept, nullptr);
      EXPECT_TRUE(view.isAncestorOf(kept));
      EXPECT_EQ(kept->text(), typed);
      EXPECT_EQ(kept->selectedText(), typed);
      EXPECT_EQ(view.currentIndex(), at);
      QTest::keyClick(kept, Qt::Key_Escape);
      QApplication::processEvents();
      EXPECT_EQ(stored(c.column), QString::fromUtf8(c.stored));
    } else {
      for (const ui::Message& m : answers.seen()) ADD_FAILURE() << "told: " << m.text.toStdString();
    }
    EXPECT_EQ(at.data().toString().trimmed(), QString::fromUtf8(c.stored));
  }
}

}  // namespace

TEST(TextCells, AListOverAWorkAreaRefusesATextLongerThanItsField) {
  CellPlant p;
  xb::WorkArea& wa = p.rt->session().use(xb::Container::open(p.kdbf()).tablePath("SAMPLE"), "sample", 30);
  wa.goTop();
  QTableView view;
  const QStringList columns{"DOCUNO", "MAN", "MSX"};
  auto* model = new xb::TableModel(&wa, columns, &view);
  model->setHeadings({QStringLiteral("서류번호"), QStringLiteral("제조사"), QStringLiteral("구분")});
  view.setModel(model);
  frame::numberCells(&view);
  view.resize(600, 200);
  view.show();
  QApplication::setActiveWindow(&view);
  QApplication::processEvents();
  checkTextCells(
      view, [&](const char* f) { return model->index(0, int(columns.indexOf(QString::fromLatin1(f)))); },
      [&](const char* f) { return wa.field(wa.fieldPos(QString::fromLatin1(f))).width; },
      [&](const char* f) { return wa.get(QString::fromLatin1(f)).toString().trimmed(); });
  // What was refused never reached the file.
  (void)wa.tableUpdate(false);
  EXPECT_EQ(p.onDisk("MAN").toString().trimmed(), QStringLiteral("가나다라마바사아자차"));
  EXPECT_EQ(p.onDisk("MSX").toString().trimmed(), QStringLiteral("가"));
}

TEST(TextCells, AGridOfItsOwnRefusesATextLongerThanTheFieldItsColumnShows) {
  QTableWidget grid(1, 3);
  grid.setHorizontalHeaderLabels({QStringLiteral("번호"), QStringLiteral("제조사"), QStringLiteral("구분")});
  const QHash<int, xb::Field> fields{{1, xb::Field{"MAN", xb::FieldType::Character, 20}},
                                     {2, xb::Field{"MSX", xb::FieldType::Character, 2}}};
  frame::numberCells(&grid, fields);
  for (int c = 0; c < 3; ++c) grid.setItem(0, c, new QTableWidgetItem(c == 0 ? QStringLiteral("1") : QString()));
  grid.resize(600, 200);
  grid.show();
  QApplication::setActiveWindow(&grid);
  QApplication::processEvents();
  auto column = [](const char* f) { return QLatin1String(f) == QLatin1String("MAN") ? 1 : 2; };
  checkTextCells(
      grid, [&](const char* f) { return grid.model()->index(0, column(f)); },
      [&](const char* f) { return fields[column(f)].width; },
      [&](const char* f) { return grid.item(0, column(f))->text().trimmed(); });
}

// Esc in a cell does what "종료" does: a text the cell refuses keeps the
// window open with the editor, one that fits is stored and the window goes.
TEST(TextCells, EscAfterARefusedTextKeepsTheWindowOpenAndAfterAFittingOneClosesIt) {
  struct Case {
    const char* typed;
    bool refused;
  };
  for (const Case& c : {Case{"ABC", true}, Case{"A", false}}) {
    SCOPED_TRACE(c.typed);
    QDialog window;
    frame::InputBox watching(&window);  // the frame's boxes watch the window's keys
    watching.hide();
    auto* grid = new QTableWidget(1, 2, &window);
    grid->setHorizontalHeaderLabels({QStringLiteral("번호"), QStringLiteral("구분")});
    frame::numberCells(grid, QHash<int, xb::Field>{{1, xb::Field{"MSX", xb::FieldType::Character, 2}}});
    grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
    grid->setItem(0, 1, new QTableWidgetItem(QString()));
    grid->setGeometry(0, 0, 400, 150);
    window.resize(400, 150);
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    ui::ScriptedAnswers answers;
    const QPoint middle = grid->visualRect(grid->model()->index(0, 1)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, middle);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, middle);
    QTest::qWait(30);
    ASSERT_NE(QApplication::focusWidget(), grid);
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(answers.seen().size(), c.refused ? 1 : 0);
    EXPECT_EQ(window.isVisible(), c.refused);
    EXPECT_EQ(grid->item(0, 1)->text().trimmed(), c.refused ? QString() : QString::fromLatin1(c.typed));
  }
}

// The network drives' settings grid, made in the shell below the frame,
// types its text cells in the frame's text box all the same: a name one
// letter past its field is refused naming the cell and nothing reaches
// DRIVE; a name that fits is in the file once the cell is left.
TEST(TextCells, TheNetworkDrivesGridTypesItsCellsInTheFramesTextBox) {
  shell::testing::Plant p;
  schema::createWorkstationFolder(p.ws());
  p.set("network/MountWithGio", false);
  {
    auto t = xb::DbfTable::open(shell::driveTablePath(*p.rt));
    xb::Row row = t->blankRow();
    row.values[0] = QStringLiteral("시험실");
    row.values[1] = QStringLiteral("LAB1");
    t->append(row);
  }
  auto onDisk = [&] { return text::alltrim(xb::DbfTable::open(shell::driveTablePath(*p.rt))->read(1).values[1].toString()); };
  const int width = xb::DbfTable::open(shell::driveTablePath(*p.rt))->fields()[1].width;
  std::unique_ptr<QDialog> d(shell::makeDriveEditor(*p.rt, nullptr));
  auto* grid = d->findChild<QTableWidget*>("grid");
  ASSERT_NE(grid, nullptr);
  d->show();
  QApplication::setActiveWindow(d.get());
  QApplication::processEvents();
  const QModelIndex at = grid->model()->index(0, 1);
  struct Case {
    QString typed;
    QString stored;
    bool refused;
  };
  for (const Case& c : {Case{QString(width + 1, u'W'), QStringLiteral("LAB1"), true}, Case{QStringLiteral("LAB9"), QStringLiteral("LAB9"), false}}) {
    SCOPED_TRACE(c.typed.toStdString());
    ui::ScriptedAnswers answers;
    const QPoint middle = grid->visualRect(at).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, middle);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, middle);
    QTest::qWait(30);
    auto* box = qobject_cast<frame::InputBox*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr) << "edited by " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    keyByKey(box, c.typed, answers);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(onDisk(), c.stored);
    if (c.refused) {
      ASSERT_EQ(answers.seen().size(), 1);
      EXPECT_EQ(answers.seen()[0].text, frame::tooLongText(frame::cellCaption(*grid, at), width));
      EXPECT_EQ(QApplication::focusWidget(), box);
      EXPECT_EQ(box->selectedText(), c.typed);
      QTest::keyClick(box, Qt::Key_Escape);
      QApplication::processEvents();
    } else {
      for (const ui::Message& m : answers.seen()) ADD_FAILURE() << "told: " << m.text.toStdString();
    }
    EXPECT_EQ(at.data().toString().trimmed(), c.stored);
  }
}
