// The fly ash and slag powder screens over a fresh data folder: documents
// made with "입력", values typed and left, the shown and the stored results.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

#include "frame/globals.h"
#include "frame/recordlist.h"
#include "frame/test_screen.h"
#include "lab/binder/flyas_form.h"
#include "lab/binder/gang_form.h"
#include "lab/binder/slag1_form.h"
#include "lab/binder/slag_form.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "shell/test_plant.h"

namespace binder {
namespace {

using frame::testing::label;
using frame::testing::leave;
using frame::testing::type;

using Values = std::map<QString, QVariant>;

struct AshPlant : shell::testing::Plant {
  AshPlant() { start(); }

};

QStringList texts(const QList<ui::Message>& seen) {
  QStringList out;
  for (const ui::Message& m : seen) out << m.text;
  return out;
}

template <class F>
std::unique_ptr<F> open(shell::testing::Plant& p, QStringList* messages = nullptr) {
  auto f = std::make_unique<F>(*p.rt);
  ui::ScriptedAnswers opening;
  EXPECT_TRUE(f->openForm());
  if (messages)
    *messages = texts(opening.seen());
  else
    for (const ui::Message& m : opening.seen()) ADD_FAILURE() << m.text.toStdString();
  f->show();
  QApplication::setActiveWindow(f.get());
  return f;
}

void click(frame::BaseForm& f, const char* button) {
  auto* b = f.findChild<QPushButton*>(QString::fromUtf8(button));
  ASSERT_NE(b, nullptr) << button;
  b->click();
  QApplication::processEvents();
}

void typeKind(FlyasForm& f, const QString& text) {
  QLineEdit* e = f.kindBox()->lineEdit();
  e->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  e->selectAll();
  QTest::keyClicks(e, text);
  leave(f);
}

TEST(FlyasScreen, AnEmptyTableTheKindChoiceAndTheCaptions) {
  AshPlant p;
  QStringList opening;
  auto f = open<FlyasForm>(p, &opening);
  EXPECT_TRUE(opening.contains(kFlyAshKindMessage));
  // Before any kind: the kind-1 texts without their leading blank.
  EXPECT_EQ(label(*f, "망체"), "10 이하");
  {
    ui::ScriptedAnswers seen;
    click(*f, "작업");
    ASSERT_EQ(p.rows("FLYAS"), 1);
    EXPECT_TRUE(texts(seen.seen()).contains(kFlyAshKindMessage));
  }
  ui::ScriptedAnswers quiet;
  f->kindBox()->setCurrentIndex(0);
  emit f->kindBox()->activated(0);
  QApplication::processEvents();
  const QStringList labels = flyAshCaptionLabels();
  const QStringList kind1{" 10 이하", " 4500 이상", " 105 이상", " 90 이상", " 100 이상", " 3 이하"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(label(*f, labels[i]), kind1[i]);
  type(*f, "비중1", "2.21");
  type(*f, "비중2", "2.24");
  EXPECT_EQ(f->box("평균1")->text(), "2.23");
  EXPECT_EQ(label(*f, "판정1"), p.g.text("good"));
  EXPECT_EQ(label(*f, "판정2"), p.g.text("good"));  // no residue: 0 passes
  EXPECT_EQ(label(*f, "판정3"), p.g.text("nogood"));
  EXPECT_DOUBLE_EQ(p.stored("FLYAS", "GUBUN").toDouble(), 1);
  EXPECT_DOUBLE_EQ(p.stored("FLYAS", "BIJ2").toDouble(), 2.24);
  // A mean typed over is computed again; nothing is stored.
  type(*f, "평균1", "9.9");
  EXPECT_EQ(f->box("평균1")->text(), "2.23");
  // 85 at 28 days: kind 1 fails, kind 2 passes with its caption.
  type(*f, "압축강도281", "85.0");
  EXPECT_EQ(label(*f, "판정5"), p.g.text("nogood"));
  typeKind(*f, "2");
  EXPECT_EQ(label(*f, "판정5"), p.g.text("good"));
  EXPECT_EQ(label(*f, "재령28"), " 80 이상");
  EXPECT_TRUE(quiet.seen().isEmpty());
}

// A document of no kind: the word comes once as the form opens, though it
// recalculates the document several times then, and not again on the way
// out; the first 종료 closes the form (a word at the press would take the
// button's release).
TEST(FlyasScreen, ADocumentOfNoKindIsToldOnceAndTheFirstCloseCloses) {
  AshPlant p;
  p.addRow("FLYAS", "2026122601", {{"GUBUN", 0}, {"BIJ1", 2.2}});
  ui::ScriptedAnswers seen;
  FlyasForm f(*p.rt);
  ASSERT_TRUE(f.openForm());
  f.show();
  QApplication::setActiveWindow(&f);
  QApplication::processEvents();
  EXPECT_EQ(texts(seen.seen()), QStringList{kFlyAshKindMessage});
  frame::InputBox* box = f.box("비중2");
  ASSERT_TRUE(box);
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  QApplication::processEvents();
  auto* close = f.findChild<QPushButton*>(QStringLiteral("종료"));
  ASSERT_TRUE(close);
  QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
  QApplication::processEvents();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(texts(seen.seen()), QStringList{kFlyAshKindMessage});
}

TEST(FlyasScreen, AKindTypedOutsideTheListIsStoredAsNoneAndClearsTheResults) {
  AshPlant p;
  p.addRow("FLYAS", "2026122601", {{"GUBUN", 2}, {"BIJ1", 2.2}});
  auto f = open<FlyasForm>(p);
  EXPECT_EQ(f->kindBox()->currentText(), "2");
  EXPECT_EQ(label(*f, "브레인"), " 3000 이상");
  EXPECT_EQ(f->box("평균1")->text(), "2.20");
  ui::ScriptedAnswers seen;
  typeKind(*f, "3");
  EXPECT_EQ(texts(seen.seen()), QStringList{kFlyAshKindMessage});
  EXPECT_EQ(f->table().get("gubun").toInt(), 0);
  // Nothing of the kind-2 recalculation is left to show or to print.
  EXPECT_EQ(f->box("평균1")->text(), "");
  EXPECT_EQ(label(*f, "판정1"), "");
  EXPECT_EQ(label(*f, "브레인"), "");
  EXPECT_EQ(p.g.text("JP"), "");
  EXPECT_EQ(p.g.text("PM1"), "");
}

// Another workstation changed the kind since this one showed the document:
// a kind picked or typed here is asked about once, naming the box, and the
// file holds the answer; the results follow the kind kept.
TEST(FlyasScreen, AKindChosenOverAnothersIsAskedOnceAndTheAnswerHolds) {
  const struct {
    const char* how;
    int theirs;
    bool typed;
    ui::Answer answer;
    int kept;
    const char* brain;
  } cases[] = {
      {"picked 1, 예", 0, false, ui::Answer::Yes, 1, " 4500 이상"},
      {"picked 1, 아니오", 0, false, ui::Answer::No, 0, ""},
      {"typed 1, 예", 0, true, ui::Answer::Yes, 1, " 4500 이상"},
      {"typed 1, 아니오", 0, true, ui::Answer::No, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    AshPlant p;
    p.addRow("FLYAS", "2026122601", {{"GUBUN", 2}, {"BIJ1", 2.2}});
    auto f = open<FlyasForm>(p);
    ASSERT_EQ(f->kindBox()->currentText(), "2");
    {
      auto t = xb::Container::open(p.kdbf()).openTable("FLYAS");
      xb::Row row = t->read(1);
      row.values[t->fieldIndex("GUBUN")] = c.theirs;
      t->write(1, row);
    }
    int questions = 0;
    ui::ScriptedAnswers answers([&](const ui::Message& m) {
      if (m.buttons != ui::Buttons::YesNo) return m.defaultAnswer;
      ++questions;
      return c.answer;
    });
    if (c.typed) {
      typeKind(*f, "1");
    } else {
      f->kindBox()->setCurrentIndex(0);
      emit f->kindBox()->activated(0);
      QApplication::processEvents();
    }
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(p.stored("FLYAS", "GUBUN").toInt(), c.kept);
    EXPECT_EQ(label(*f, "브레인"), QString::fromUtf8(c.brain));
  }
}

TEST(Slag1Screen, ResultBoxesAreRewrittenAndBadEntriesRefused) {
  AshPlant p;
  auto f = open<Slag1Form>(p);
  // An empty table: the kind-3 texts of the ages, and no mean of a document.
  EXPECT_EQ(label(*f, "재령7"), "55 이상");
  EXPECT_EQ(label(*f, "밀도"), "2.80 이상");
  EXPECT_EQ(f->box("평균4")->text(), "");
  ui::ScriptedAnswers quiet;
  click(*f, "작업");
  ASSERT_EQ(p.rows("SLAG1"), 1);
  EXPECT_DOUBLE_EQ(p.stored("SLAG1", "GUBUN").toDouble(), 1);  // the blank kind becomes 1
  type(*f, "S11", "56");
  type(*f, "S21", "0.4");
  type(*f, "S31", "20.4");
  EXPECT_EQ(f->box("비중1")->text().trimmed(), "2.8000");
  EXPECT_EQ(f->box("평균4")->text(), "2.80");
  EXPECT_EQ(label(*f, "판정1"), p.g.text("good"));
  EXPECT_EQ(label(*f, "판정2"), "");
  EXPECT_DOUBLE_EQ(p.stored("SLAG1", "BIJ1").toDouble(), 2.8);
  // Typed over, a result comes back at once.
  type(*f, "비중1", "9.9");
  EXPECT_EQ(f->box("비중1")->text().trimmed(), "2.8000");
  type(*f, "평균4", "1");
  EXPECT_EQ(f->box("평균4")->text(), "2.80");
  EXPECT_TRUE(quiet.seen().isEmpty());
  // A reading that is no plain number is refused; a kind outside 1..3 is
  // put back to 1 with no word.
  {
    ui::ScriptedAnswers seen;
    type(*f, "S12", "2.5g");
    ASSERT_EQ(seen.seen().size(), 1);
    EXPECT_TRUE(seen.seen()[0].text.startsWith(kSlagReadingMessage));
    type(*f, "구분", "4");
    EXPECT_EQ(seen.seen().size(), 1);
  }
  EXPECT_EQ(f->table().get("S12").toString().trimmed(), "");
  EXPECT_EQ(f->table().get("gubun").toInt(), 1);
  EXPECT_DOUBLE_EQ(p.stored("SLAG1", "GUBUN").toDouble(), 1);
  EXPECT_EQ(f->box("구분")->text().trimmed(), "1");
  type(*f, "구분", "3");
  EXPECT_EQ(label(*f, "재령28"), " 75 이상  ");
  EXPECT_DOUBLE_EQ(p.stored("SLAG1", "GUBUN").toDouble(), 3);
}

TEST(SlagScreen, TheKindThreeDensityCaptionStaysUntilTheFormOpensAgain) {
  AshPlant p;
  p.addRow("SLAG", "2026122601", {{"GUBUN", 0}, {"BIJ1", 2.9}, {"BIJ2", 2.7}});
  auto f = open<SlagForm>(p);
  ui::ScriptedAnswers quiet;
  EXPECT_EQ(f->box("평균1")->text(), " 2.80");
  EXPECT_EQ(label(*f, "판정1"), p.g.text("good"));
  EXPECT_EQ(label(*f, "판정2"), p.g.text("nogood"));
  EXPECT_DOUBLE_EQ(p.stored("SLAG", "GUBUN").toDouble(), 1);
  EXPECT_EQ(label(*f, "밀도"), "2.80 이상");
  type(*f, "구분", "3");
  EXPECT_EQ(label(*f, "밀도"), "2.80");
  EXPECT_EQ(label(*f, "표면"), "2800~이상");
  type(*f, "구분", "1");
  EXPECT_EQ(label(*f, "표면"), "8000-10000");
  EXPECT_EQ(label(*f, "밀도"), "2.80");
  type(*f, "평균3", "999");
  EXPECT_EQ(f->box("평균3")->text(), "  0");
  EXPECT_TRUE(quiet.seen().isEmpty());
}

TEST(GangScreen, ContinuousEntryCopiesTheRowAndANewNumberMovesEveryRow) {
  AshPlant p;
  auto f = open<GangForm>(p);
  ui::ScriptedAnswers quiet;
  click(*f, "작업");
  ASSERT_EQ(p.rows("GANG"), 1);
  type(*f, "무게1", "30.00");
  type(*f, "침전무게1", "29.70");
  type(*f, "기준1", "1.0");
  EXPECT_DOUBLE_EQ(p.stored("GANG", "SUB1").toDouble(), 1.0);
  EXPECT_DOUBLE_EQ(p.stored("GANG", "HWEI1").toDouble(), 0.3);
  EXPECT_EQ(label(*f, "판정1"), p.g.text("good"));
  EXPECT_DOUBLE_EQ(p.g.number("GGI1"), 1.0);
  const QString number = f->table().get("docuno").toString().trimmed();
  click(*f, "Command1");  // 연속입력
  ASSERT_EQ(p.rows("GANG"), 2);
  EXPECT_EQ(f->table().recno(), 2);
  EXPECT_EQ(p.stored("GANG", "DOCUNO", 2).toString().trimmed(), number);
  EXPECT_DOUBLE_EQ(p.stored("GANG", "SUB1", 2).toDouble(), 1.0);
  // Editing the copy leaves its source as it was.
  type(*f, "침전무게1", "29.69");
  EXPECT_EQ(label(*f, "판정1"), p.g.text("nogood"));
  EXPECT_DOUBLE_EQ(p.stored("GANG", "SUB1", 2).toDouble(), 1.03);
  EXPECT_DOUBLE_EQ(p.stored("GANG", "SUB1", 1).toDouble(), 1.0);
  // The print guard lets the repeated number through.
  int opened = 0;
  frame::registerDialog(QStringLiteral("인쇄대화상자"), [&](const QString&) { ++opened; });
  click(*f, "인쇄");
  frame::registerDialog(QStringLiteral("인쇄대화상자"), nullptr);
  EXPECT_EQ(opened, 1);
  type(*f, "서류번호", "2026010101");
  EXPECT_EQ(p.stored("GANG", "DOCUNO", 1).toString().trimmed(), "2026010101");
  EXPECT_EQ(p.stored("GANG", "DOCUNO", 2).toString().trimmed(), "2026010101");
  EXPECT_TRUE(quiet.seen().isEmpty()) << texts(quiet.seen()).join("; ").toStdString();
}

}  // namespace
}  // namespace binder
