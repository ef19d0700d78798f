// A box that cannot store what was typed says so, naming itself: a text
// longer than its field (no syllable dropped without a word), a box whose
// table has no row for the document. What the file holds stays, and the box
// shows it again. The other workstation (another process) writes meanwhile,
// so the refusal is judged on the file as it is.
#include <QString>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QTest>

#include "frame/boxes.h"
#include "frame/sample_form.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/workstation_testing.h"
#include "shell/test_plant.h"

namespace {

using frame::sample::SampleForm;

// A document of a form with a remark of 10 bytes (five syllables).
struct RemarkPlant : shell::testing::Plant {
  QString form = QStringLiteral("JUMTOX");
  QString path;
  RemarkPlant() {
    start();
    auto fields = frame::sample::fields();
    fields << xb::Field{"BIGO", xb::FieldType::Character, 10};
    xb::Container::open(kdbf()).createTable(form, fields);
    path = xb::Container::open(kdbf()).tablePath(form);
    auto t = xb::DbfTable::open(path);
    xb::Row r = t->blankRow();
    r.values[0] = QStringLiteral("2026122401");
    r.values[t->fieldIndex("BIGO")] = QStringLiteral("AB");
    t->append(r);
  }
  QString remark() {
    auto t = xb::DbfTable::open(path);
    return t->read(1).values[t->fieldIndex("BIGO")].toString();
  }
  void otherStores(const QString& remark) {
    const QString p = path;
    const pid_t pid = xb::testing::spawn([p, remark] {
      xb::Session other;
      xb::WorkArea& wa = other.use(p, "jumto", 1);
      wa.go(1);
      wa.replace("bigo", remark);
      other.closeAll();
      return 0;
    });
    ASSERT_EQ(xb::testing::waitFor(pid), 0);
  }
};

// Hangul comes as the input method commits it, a syllable at a time.
void typeHangul(QWidget* box, const QString& text) {
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  QTest::qWait(20);
  static_cast<QLineEdit*>(box)->selectAll();
  for (QChar c : text) {
    QInputMethodEvent e;
    e.setCommitString(QString(c));
    QApplication::sendEvent(QApplication::focusWidget(), &e);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::qWait(20);
  QApplication::processEvents();
}

}  // namespace

// Six syllables into a field of five: refused as a number is, naming the
// box; nothing written, the box shows the file's. Five fit, trailing blanks
// of the field no part of it; another's value meanwhile is what stays.
TEST(BoxRefusal, ATextTooLongForItsFieldIsRefusedNamingTheBox) {
  RemarkPlant p;
  SampleForm f(*p.rt, p.form);
  frame::InputBox* remark = nullptr;
  f.extraBuild = [&](frame::BaseForm& form) {
    auto* caption = new QLabel(QStringLiteral("비  고"), &form);
    caption->setGeometry(300, 300, 60, 24);
    remark = new frame::InputBox(&form);
    remark->setObjectName(QStringLiteral("비고"));
    remark->setBinding(form.bindingOf(QStringLiteral("bigo")));
    remark->setGeometry(370, 300, 200, 24);
    caption->setBuddy(remark);
    form.addMember(remark);
  };
  ASSERT_TRUE(f.openForm());
  f.show();
  QApplication::setActiveWindow(&f);
  QApplication::processEvents();
  ASSERT_EQ(remark->text(), QStringLiteral("AB"));

  p.otherStores(QStringLiteral("XY"));
  {
    ui::ScriptedAnswers answers;
    typeHangul(remark, QStringLiteral("가나다라마바"));
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].text, QStringLiteral("입력한 값이 너무 큽니다!! '비 고' 난에는 10 자리까지 들어갑니다."));
    EXPECT_EQ(p.remark().trimmed(), QStringLiteral("XY"));
  }
  {
    ui::ScriptedAnswers answers;
    // Back in the box after the refusal: five syllables fit.
    typeHangul(remark, QStringLiteral("가나다라마"));
    EXPECT_EQ(p.remark(), QStringLiteral("가나다라마"));
    EXPECT_EQ(remark->text(), QStringLiteral("가나다라마"));
    // A question about the other's XY is the entry's own; nothing else is said.
    for (const ui::Message& m : answers.seen())
      EXPECT_TRUE(m.text.startsWith(QStringLiteral("다른 작업자가"))) << m.text.toStdString();
  }
}

// A limit box over the kind's row (JONG) where the document has no kind:
// what was typed is told to have nowhere to go, naming the box and the
// table, and not left showing; the table's file is as it was.
TEST(BoxRefusal, ABoxWithNoRowToStoreInSaysSo) {
  RemarkPlant p;
  xb::WorkArea& jong = p.area(4);
  ASSERT_TRUE(jong.eof());
  SampleForm f(*p.rt, p.form);
  frame::InputBox* limit = nullptr;
  f.extraBuild = [&](frame::BaseForm& form) {
    auto* caption = new QLabel(QStringLiteral("13mm 상한"), &form);
    caption->setGeometry(300, 330, 60, 24);
    limit = new frame::InputBox(&form);
    limit->setObjectName(QStringLiteral("상한13"));
    limit->setMask(QStringLiteral("999"));
    limit->setBinding({[&p] { return p.rt->session().area(4); }, QStringLiteral("ha3")});
    limit->setGeometry(370, 330, 80, 24);
    caption->setBuddy(limit);
    form.addMember(limit);
  };
  ASSERT_TRUE(f.openForm());
  f.show();
  QApplication::setActiveWindow(&f);
  QApplication::processEvents();

  ui::ScriptedAnswers answers;
  QTest::mouseClick(limit, Qt::LeftButton, {}, limit->rect().center());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("50"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QApplication::processEvents();
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(answers.seen()[0].text.startsWith(QStringLiteral("'13mm 상한' 난의 값을 저장할 곳이 없습니다!!")))
      << answers.seen()[0].text.toStdString();
  EXPECT_TRUE(answers.seen()[0].text.contains(QStringLiteral("JONG"))) << answers.seen()[0].text.toStdString();
  EXPECT_EQ(limit->text(), QString());
  EXPECT_TRUE(p.area(4).eof());
  EXPECT_EQ(xb::Container::open(schema::containerPath(p.data(), "KVQC_SDBF")).openTable("JONG")->recordCount(), 0);
  // The box is left now: nothing more is said.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(answers.seen().size(), 1);
}
