#include "mix/conmix_form.h"

#include <QString>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "frame/buttonbar.h"
#include "frame/sharedwrite.h"
#include "frame/mixbrow.h"
#include "frame/recordlist.h"
#include "mix/plant_fixture.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/workstation_testing.h"

namespace mix {
namespace {

using testing::addMixes;
using testing::MixPlant;

void addDocument(shell::testing::Plant& p, const QString& docuno, const QString& msx, double sno,
                 const QString& type = {}) {
  auto t = xb::Container::open(p.kdbf()).openTable("CONMIX");
  xb::Row row = t->blankRow();
  row.values[t->fieldIndex("DOCUNO")] = docuno;
  row.values[t->fieldIndex("MSX")] = msx;
  row.values[t->fieldIndex("SNO")] = sno;
  row.values[t->fieldIndex("TYPE")] = type;
  t->append(row);
}

QVariant field(shell::testing::Plant& p, const char* table, const char* name, int recno = 1) {
  auto t = xb::Container::open(QString::fromLatin1(table) == "CONMIX" ? p.kdbf()
                                                                       : schema::containerPath(p.data(), "KVQC_MDBF"))
               .openTable(QString::fromLatin1(table));
  return t->read(recno).values[t->fieldIndex(QString::fromLatin1(name))];
}

std::unique_ptr<ConmixForm> open(MixPlant& p) {
  auto f = std::make_unique<ConmixForm>(*p.rt);
  EXPECT_TRUE(f->openForm());
  f->show();
  QApplication::setActiveWindow(f.get());
  return f;
}

struct ConmixPlant : MixPlant {
  ConmixPlant() {
    addMixes(*this, "1", {{1, "25", 24, 150}, {2, "25", 27, 150}});
    area(50).go(1);
    area(50).replace("TYPE", QStringLiteral("OLD-TYPE"));
  }
};

TEST(Conmix, ShowingADocumentRewritesTheMixRowAndKeepsTheOldDesignation) {
  ConmixPlant p;
  addDocument(p, "2026122601", "1", 1);
  ui::ScriptedAnswers answers;
  auto f = open(p);
  // One showing more: the document takes what the row held before it.
  p.area(50).go(1);
  p.area(50).replace("TYPE", QStringLiteral("OLD-TYPE"));
  (void)p.area(50).tableUpdate(false);
  p.rt->session().select(1);
  frame::runFormStep(*f, [&] { f->화면계산표시(); });
  EXPECT_EQ(field(p, "CONMIX", "TYPE").toString().trimmed(), QStringLiteral("OLD-TYPE"));
  EXPECT_EQ(field(p, "CONMIX", "GMAX").toString(), QStringLiteral("25"));
  EXPECT_EQ(field(p, "CONMIX", "HCGD").toDouble(), 24);
  EXPECT_EQ(field(p, "MDESIGN", "TYPE").toString().trimmed(), QStringLiteral("25-24.0-150"));
  EXPECT_DOUBLE_EQ(field(p, "MDESIGN", "WC").toDouble(), 52.4);
  EXPECT_DOUBLE_EQ(field(p, "MDESIGN", "SAND").toDouble(), 814.11);
  EXPECT_EQ(f->boxText("Text24"), QStringLiteral("52.4"));
  EXPECT_EQ(f->boxText("Text7"), QStringLiteral(" 246"));
  EXPECT_EQ(p.g.text("KKK8"), QStringLiteral(" 단위시멘트량 ( Cw = W / ( W / C )  =    161 / 52.4   x 100 =  307  ㎏/㎥"));
  EXPECT_TRUE(QFileInfo::exists(f->logPath()));
  EXPECT_EQ(QFileInfo(f->logPath()).size(), 0);
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
}

// The derivation's caption lines show their whole formula and stand clear of
// one another and of their value boxes.
TEST(Conmix, CaptionLinesShowTheirWholeText) {
  ConmixPlant p;
  addDocument(p, "2026122601", "1", 1);
  ui::ScriptedAnswers answers;
  auto f = open(p);
  p.rt->session().select(1);
  frame::runFormStep(*f, [&] { f->화면계산표시(); });
  QApplication::processEvents();
  int shown = 0;
  for (int c = 1; c <= 20; ++c) {
    if (c == 4) continue;
    const auto* l = f->findChild<QLabel*>(QStringLiteral("C%1").arg(c));
    ASSERT_NE(l, nullptr) << c;
    if (!l->text().trimmed().isEmpty()) ++shown;
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
    for (const QLabel* o : f->findChildren<QLabel*>())
      if (o != l && o->isVisible() && o->parentWidget() == l->parentWidget()) {
        EXPECT_FALSE(o->geometry().intersects(l->geometry())) << c << " " << o->objectName().toStdString();
      }
  }
  EXPECT_GE(shown, 15);
  if (qEnvironmentVariableIsSet("KVQC_CONMIX_SHOT")) f->grab().save(qEnvironmentVariable("KVQC_CONMIX_SHOT"));
}

TEST(Conmix, EmptySeriesIsSeriesOne) {
  ConmixPlant p;
  addDocument(p, "2026122601", "", 2);
  auto f = open(p);
  EXPECT_EQ(p.g.text("msx"), QStringLiteral("1"));
  EXPECT_EQ(f->picker()->series()->currentText(), QStringLiteral("1"));
  EXPECT_EQ(field(p, "CONMIX", "HCGD").toDouble(), 27);
  EXPECT_EQ(field(p, "MDESIGN", "TYPE", 2).toString().trimmed(), QStringLiteral("25-27.0-150"));
}

TEST(Conmix, UnknownCodeOpensTheBrowseAndTakesItsMix) {
  ConmixPlant p;
  addDocument(p, "2026122601", "1", 1);
  auto f = open(p);
  QStringList opened;
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    opened << w->objectName();
    auto* view = w->findChild<QTableView*>();
    view->setCurrentIndex(view->model()->index(2, 0));  // the second mix, after the browse's new row
    w->close();
  });
  f->box("순번")->setFocus();
  {
    xb::EntryWrites typed;  // what the person typed
    f->setBox("순번", "77");
  }
  f->picker()->codeAccepted();
  EXPECT_EQ(opened, QStringList{QStringLiteral("mixbrow")});
  EXPECT_EQ(field(p, "CONMIX", "SNO").toDouble(), 2);
  EXPECT_EQ(field(p, "CONMIX", "HCGD").toDouble(), 27);
  EXPECT_EQ(f->boxText("Text17"), QStringLiteral(" 27"));
}

}  // namespace
}  // namespace mix

namespace mix {
namespace {

// Renumbering past 9999 gives a series its series x 1000 codes; the document keeps them whole.
TEST(Conmix, FiveDigitCodeOfARenumberedSeries) {
  MixPlant p;
  testing::seedSeries(p, "12", testing::workedExample());
  addMixes(p, "12", {{12000, "25", 24, 150}});
  addDocument(p, "2026122601", "12", 12000);
  auto f = open(p);
  EXPECT_EQ(field(p, "CONMIX", "SNO").toDouble(), 12000);
  EXPECT_DOUBLE_EQ(field(p, "MDESIGN", "WC").toDouble(), 52.4);
}

}  // namespace
}  // namespace mix

namespace mix {
namespace {

TEST(Conmix, AnotherSeriesWithoutTheCodeOpensTheBrowse) {
  ConmixPlant p;
  testing::seedSeries(p, "2", testing::workedExample());
  addMixes(p, "2", {{5, "25", 21, 150}});
  addDocument(p, "2026122601", "1", 1);
  auto f = open(p);
  QStringList opened;
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    opened << w->objectName();
    auto* view = w->findChild<QTableView*>();
    view->setCurrentIndex(view->model()->index(1, 0));  // after the browse's new row: code 5
    w->close();
  });
  f->picker()->series()->setCurrentText("2");
  f->picker()->seriesAccepted();
  EXPECT_EQ(opened, QStringList{QStringLiteral("mixbrow")});
  EXPECT_EQ(field(p, "CONMIX", "MSX").toString().trimmed(), QStringLiteral("2"));
  EXPECT_EQ(field(p, "CONMIX", "SNO").toDouble(), 5);
  EXPECT_EQ(field(p, "CONMIX", "HCGD").toDouble(), 21);
}

}  // namespace
}  // namespace mix

namespace mix {
namespace {

// The window-less print opens the form unshown: a missing mix is told, not
// browsed for, and the sheet holds no other mix's figures.
TEST(Conmix, UnshownFormDoesNotWaitForTheBrowse) {
  ConmixPlant p;
  addDocument(p, "2026122601", "1", 1);
  addDocument(p, "2026122602", "1", 77);
  bool modal = false;
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      modal = true;
      w->close();
    }
  });
  guard.start(50);
  ui::ScriptedAnswers answers;
  ConmixForm f(*p.rt);
  ASSERT_TRUE(f.openForm());  // stands on the last document, code 77
  EXPECT_FALSE(modal);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_EQ(answers.seen()[0].text, QStringLiteral("1번 시방배합표에 배합코드 77 가 없습니다"));
  EXPECT_EQ(p.g.text("CTW"), QStringLiteral(" 0.0"));
  EXPECT_EQ(field(p, "CONMIX", "SNO", 2).toDouble(), 77);
}

}  // namespace
}  // namespace mix

namespace mix {
namespace {

// The first document, made with "입력" on an empty table, holds no series:
// the series box shows 1, and so does the file, whichever mix the browse
// leaves (one of the series, or none).
TEST(Conmix, TheFirstDocumentsSeriesIsInTheFileAsTheBoxShowsIt) {
  for (const bool chosen : {true, false}) {
    SCOPED_TRACE(chosen ? "a mix chosen" : "the browse closed on no mix");
    ConmixPlant p;
    ui::ScriptedAnswers answers;
    auto f = open(p);
    ASSERT_TRUE(f->table().eof());
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || w == f.get()) return;
      auto* view = w->findChild<QTableView*>();
      if (view && chosen) view->setCurrentIndex(view->model()->index(1, 0));
      w->close();
    });
    f->findChild<frame::ButtonBar*>()->button(QStringLiteral("작업"))->click();
    QApplication::processEvents();
    ASSERT_FALSE(f->table().eof());
    const int recno = f->table().recno();
    EXPECT_EQ(f->picker()->series()->currentText(), QStringLiteral("1"));
    EXPECT_EQ(field(p, "CONMIX", "MSX", recno).toString().trimmed(), QStringLiteral("1"));
  }
}

}  // namespace
}  // namespace mix

namespace mix {
namespace {

// ---- the designation typed over, two workstations at one document ----

// Two documents of the series' two mixes, the second shown.
struct DesignationPlant : ConmixPlant {
  DesignationPlant() {
    addDocument(*this, "2026122601", "1", 1);
    addDocument(*this, "2026122602", "1", 2);
  }
  QString type(int recno = 2) { return field(*this, "CONMIX", "TYPE", recno).toString().trimmed(); }
  // The other workstation, in a process of its own, stores a designation.
  void otherStores(const QString& type, int recno = 2) {
    const QString path = xb::Container::open(kdbf()).tablePath("CONMIX");
    const pid_t pid = xb::testing::spawn([path, type, recno] {
      xb::Session other;
      xb::WorkArea& wa = other.use(path, "conmix", 1);
      wa.go(recno);
      wa.replaceFields({{"type", type}});
      other.closeAll();
      return 0;
    });
    ASSERT_EQ(xb::testing::waitFor(pid), 0);
  }
};

struct Asked {
  ui::Answer answer = ui::Answer::Yes;
  QList<ui::Message> seen;
  ui::ScriptedAnswers script{[this](const ui::Message& m) {
    seen << m;
    return answer;
  }};
};

// The keys one at a time to the widget that has the focus; then the box is
// left by Tab (into the list), a cell by Return and a click on the
// document's number cell.
void typeAndLeave(ConmixForm& f, const QString& text, bool cell) {
  for (QChar c : text) {
    QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::qWait(5);
  }
  QTest::keyClick(QApplication::focusWidget(), cell ? Qt::Key_Return : Qt::Key_Tab);
  QTest::qWait(20);
  if (cell) {
    frame::RecordList& list = *f.recordList();
    const QModelIndex number = list.model()->index(list.listModel()->currentRow(), 0);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(number).center());
    QTest::qWait(20);
  }
  QApplication::processEvents();
}

// Where the designation is typed: the picker's box, or one of the list's
// two designation columns of the document shown.
enum class Into { Box, ListName, ListSpec };

void startTyping(ConmixForm& f, Into into) {
  if (into == Into::Box) {
    frame::InputBox* box = f.picker()->designation();
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    return;
  }
  frame::RecordList& list = *f.recordList();
  const QModelIndex at = list.model()->index(list.listModel()->currentRow(), into == Into::ListName ? 1 : 3);
  list.setFocus(Qt::MouseFocusReason);
  list.setCurrentIndex(at);
  static_cast<QAbstractItemView&>(list).edit(at);
  QApplication::processEvents();
  if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget())) e->selectAll();
}

// A designation typed over stays while the document shows the same mix:
// the list taking the focus, or another of its cells, as the box or the
// cell is left recalculates the document and keeps it; one question where the
// other workstation changed it first, its answer in the file and on screen.
// Showing another document and this one again gives it its mix's again.
TEST(ConmixTwoWorkstations, ATypedDesignationIsOneEntryAndStaysWhileItsMixIsShown) {
  struct Case {
    const char* what;
    Into into;
    const char* theirs;  // empty: nobody else
    ui::Answer answer;
    const char* stored;
  };
  const QList<Case> cases{
      {"box, nobody else", Into::Box, "", ui::Answer::Yes, "QA"},
      {"box, 예", Into::Box, "WX", ui::Answer::Yes, "QA"},
      {"box, 아니오", Into::Box, "WX", ui::Answer::No, "WX"},
      {"list 규격명, nobody else", Into::ListName, "", ui::Answer::Yes, "QA"},
      {"list 규격명, 아니오", Into::ListName, "WX", ui::Answer::No, "WX"},
      {"list 규격, 예", Into::ListSpec, "WX", ui::Answer::Yes, "QA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesignationPlant p;
    auto f = open(p);
    frame::RecordList& list = *f->recordList();
    // Shown once more, the document holds its mix's designation as rebuilt.
    auto showAgain = [&] {
      list.setCurrentIndex(list.model()->index(0, 0));
      list.setCurrentIndex(list.model()->index(1, 0));
      QApplication::processEvents();
    };
    showAgain();
    ASSERT_EQ(f->table().recno(), 2);
    const QString mixType = p.type();
    ASSERT_FALSE(mixType.isEmpty());
    startTyping(*f, c.into);
    if (*c.theirs) p.otherStores(QString::fromUtf8(c.theirs));
    Asked asked;
    asked.answer = c.answer;
    typeAndLeave(*f, QStringLiteral("QA"), c.into != Into::Box);
    EXPECT_EQ(asked.seen.size(), *c.theirs ? 1 : 0);
    for (const ui::Message& m : asked.seen) EXPECT_TRUE(m.text.contains(QStringLiteral("바꾸었습니다"))) << m.text.toStdString();
    EXPECT_EQ(p.type(), QString::fromUtf8(c.stored));
    EXPECT_EQ(f->picker()->designation()->text().trimmed(), QString::fromUtf8(c.stored));
    // Looked at again: the same document, the same mix.
    frame::runFormStep(*f, [&] { f->화면계산표시(); });
    QApplication::processEvents();
    EXPECT_EQ(p.type(), QString::fromUtf8(c.stored));
    EXPECT_EQ(asked.seen.size(), *c.theirs ? 1 : 0);
    // Another document shown, then this one: its mix's designation again.
    showAgain();
    EXPECT_EQ(f->table().recno(), 2);
    EXPECT_EQ(p.type(), mixType);
    EXPECT_EQ(f->picker()->designation()->text().trimmed(), mixType);
  }
}

}  // namespace
}  // namespace mix
