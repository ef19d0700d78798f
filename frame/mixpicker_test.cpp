// The mix picker where another workstation (another process on the same data
// folder) changed the document's mix since this screen showed it: a pick is
// one entry of the series, the code and the designation, asked about once,
// and the three from one side only, in the file and on screen.
#include <QString>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "frame/buttonbar.h"
#include "frame/mixbrow.h"
#include "frame/sample_form.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/workstation_testing.h"
#include "shell/contype.h"
#include "shell/test_plant.h"

namespace {

using frame::sample::SampleForm;

// One document of mix 1/10; the mixes 1/10, 1/11 and 2/11.
struct MixPlant : shell::testing::Plant {
  explicit MixPlant(bool document = true) {
    start();
    frame::sample::createTable(data());
    xb::WorkArea& md = area(50);
    struct M {
      const char* msx;
      double code;
      const char* gmax;
      double hcgd, slmp;
    };
    for (const M& m : {M{"1", 10, "25", 21, 120}, M{"1", 11, "25", 24, 150}, M{"2", 11, "19", 27, 180}}) {
      md.appendBlank();
      md.replace("msx", QString::fromUtf8(m.msx));
      md.replace("code", m.code);
      md.replace("gmax", QString::fromUtf8(m.gmax));
      md.replace("hcgd", m.hcgd);
      md.replace("slmp", m.slmp);
    }
    EXPECT_TRUE(md.tableUpdate(false).ok);
    if (!document) return;
    auto t = xb::Container::open(kdbf()).openTable("SAMPLE");
    xb::Row r = t->blankRow();
    r.values[0] = QStringLiteral("2026122401");
    t->append(r);
  }
  static QString type(const char* gmax, double hcgd, double slmp) {
    return shell::mixTypeText(QString::fromUtf8(gmax), hcgd, slmp).trimmed();
  }
  // The document's mix as another workstation stores it.
  void otherStores(const QString& msx, double sno, const QString& type) {
    const QString path = xb::Container::open(kdbf()).tablePath("SAMPLE");
    const pid_t pid = xb::testing::spawn([path, msx, sno, type] {
      xb::Session other;
      xb::WorkArea& wa = other.use(path, "sample", 1);
      wa.go(1);
      wa.replaceFields({{"msx", msx}, {"sno", sno}, {"type", type}});
      other.closeAll();
      return 0;
    });
    ASSERT_EQ(xb::testing::waitFor(pid), 0);
  }
  QString onDisk(const char* field) {
    auto t = xb::DbfTable::open(xb::Container::open(kdbf()).tablePath("SAMPLE"));
    return t->read(1).values[t->fieldIndex(QString::fromLatin1(field))].toString().trimmed();
  }
};

struct Answers {
  QList<ui::Answer> turns;
  QList<ui::Message> asked;
  ui::ScriptedAnswers script{[this](const ui::Message& m) {
    asked << m;
    return turns.isEmpty() ? ui::Answer::No : turns.takeFirst();
  }};
};

// A click into the box, the keys one at a time to the focus, Tab.
void typeInto(QWidget* box, const QString& text) {
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  QTest::qWait(20);
  if (auto* e = qobject_cast<QLineEdit*>(box)) e->selectAll();
  for (QChar c : text) {
    QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::qWait(5);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::qWait(20);
  QApplication::processEvents();
}

// The series list opened with a click, the arrow keys to the item, Return.
void chooseSeries(QComboBox* box, const QString& series) {
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  QTest::qWait(20);
  QAbstractItemView* view = box->view();
  ASSERT_TRUE(view->isVisible());
  const int want = box->findText(series);
  int at = view->currentIndex().isValid() ? view->currentIndex().row() : -1;
  if (at < 0) {
    QTest::keyClick(view, Qt::Key_Down);
    at = view->currentIndex().isValid() ? view->currentIndex().row() : 0;
  }
  for (; at < want; ++at) QTest::keyClick(view, Qt::Key_Down);
  for (; at > want; --at) QTest::keyClick(view, Qt::Key_Up);
  QTest::keyClick(view, Qt::Key_Return);
  QTest::qWait(20);
  QApplication::processEvents();
}

struct Round {
  const char* what;
  QList<ui::Answer> answers;
  bool mineStays;
};
const Round kRounds[] = {
    {"예", {ui::Answer::Yes}, true},
    {"아니오", {ui::Answer::No}, false},
    // Where each field was its own write, a second answer split the mix.
    {"아니오 then 예", {ui::Answer::No, ui::Answer::Yes}, false},
};

}  // namespace

// The other workstation gave the document mix 2/11; this one, not moved
// since, types code 11 in series 1. One question names the picker, and the
// file and the picker hold one side's series, code and designation.
TEST(MixPickerTwoWorkstations, APickIsOneEntryOfSeriesCodeAndDesignation) {
  MixPlant p;
  const QString mine = MixPlant::type("25", 24, 150), theirs = MixPlant::type("19", 27, 180);
  for (const Round& round : kRounds) {
    SCOPED_TRACE(round.what);
    p.otherStores(QStringLiteral("1"), 10, MixPlant::type("25", 21, 120));
    auto f = shell::testing::openShown<SampleForm>(p);
    QApplication::processEvents();
    auto* mix = f->findChild<frame::MixPicker*>(QStringLiteral("배합명"));
    ASSERT_NE(mix, nullptr);
    ASSERT_EQ(mix->series()->currentText(), QStringLiteral("1"));
    ASSERT_EQ(mix->code()->text().trimmed(), QStringLiteral("10"));

    p.otherStores(QStringLiteral("2"), 11, theirs);
    Answers answers;
    answers.turns = round.answers;
    typeInto(mix->code(), QStringLiteral("11"));

    EXPECT_EQ(answers.asked.size(), 1);
    if (!answers.asked.isEmpty()) {
      EXPECT_TRUE(answers.asked[0].text.startsWith(QStringLiteral("다른 작업자가 '배 합 명' 난의 값을")))
          << answers.asked[0].text.toStdString();
    }
    const QString series = round.mineStays ? QStringLiteral("1") : QStringLiteral("2");
    const QString type = round.mineStays ? mine : theirs;
    EXPECT_EQ(p.onDisk("msx"), series);
    EXPECT_EQ(p.onDisk("sno"), QStringLiteral("11"));
    EXPECT_EQ(p.onDisk("type"), type);
    EXPECT_EQ(mix->series()->currentText(), series);
    EXPECT_EQ(mix->code()->text().trimmed(), QStringLiteral("11"));
    EXPECT_EQ(mix->designation()->text().trimmed(), type);
  }
}

// The series alone: one entry over what the list showed. After 아니오 the
// list shows the other's series; a series the list has no item for is shown
// as the file holds it, a blank one as series 1, never the last pick.
TEST(MixPickerTwoWorkstations, ASeriesChosenIsAskedAboutOnceAndTheListShowsTheFile) {
  MixPlant p;
  for (const Round& round : kRounds) {
    SCOPED_TRACE(round.what);
    p.otherStores(QStringLiteral("1"), 10, MixPlant::type("25", 21, 120));
    auto f = shell::testing::openShown<SampleForm>(p);
    QApplication::processEvents();
    auto* mix = f->findChild<frame::MixPicker*>(QStringLiteral("배합명"));
    ASSERT_NE(mix, nullptr);
    p.otherStores(QStringLiteral("3"), 10, MixPlant::type("25", 21, 120));
    Answers answers;
    answers.turns = round.answers;
    chooseSeries(mix->series(), QStringLiteral("2"));
    EXPECT_EQ(answers.asked.size(), 1);
    const QString series = round.mineStays ? QStringLiteral("2") : QStringLiteral("3");
    EXPECT_EQ(p.onDisk("msx"), series);
    EXPECT_EQ(mix->series()->currentText(), series);

    // The file's series, whatever it is, after the next redraw.
    for (const QString& stored : {QStringLiteral("WL"), QString()}) {
      p.otherStores(stored, 10, MixPlant::type("25", 21, 120));
      f->table().rebase();
      f->refreshForm();
      if (stored.isEmpty()) {
        // A blank series is series 1.
        EXPECT_EQ(mix->series()->currentText(), QStringLiteral("1"));
      } else {
        EXPECT_EQ(mix->series()->currentIndex(), -1);
        EXPECT_EQ(mix->series()->placeholderText(), stored);
      }
    }
    // Chosen over the blank it showed: nothing to ask.
    const qsizetype before = answers.asked.size();
    chooseSeries(mix->series(), QStringLiteral("1"));
    EXPECT_EQ(answers.asked.size(), before);
    EXPECT_EQ(p.onDisk("msx"), QStringLiteral("1"));
  }
}

// The first document of an empty form: the picker shows series 1, and the
// file holds it with the document, as the form's next opening would show it.
// Another workstation's series stored before this one looks is kept.
TEST(MixPickerTwoWorkstations, TheFirstDocumentIsStoredWithSeriesOne) {
  MixPlant p(false);
  auto f = shell::testing::openShown<SampleForm>(p);
  QApplication::processEvents();
  auto* mix = f->findChild<frame::MixPicker*>(QStringLiteral("배합명"));
  ASSERT_NE(mix, nullptr);
  ui::ScriptedAnswers answers;
  frame::newDocument(*f, false);
  QApplication::processEvents();
  ASSERT_FALSE(f->table().eof());
  EXPECT_EQ(mix->series()->currentText(), QStringLiteral("1"));
  EXPECT_EQ(p.onDisk("msx"), QStringLiteral("1"));
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();

  p.otherStores(QStringLiteral("2"), 11, MixPlant::type("19", 27, 180));
  f->refreshForm();
  QApplication::processEvents();
  EXPECT_EQ(p.onDisk("msx"), QStringLiteral("2"));
}
