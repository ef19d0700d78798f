// The intermediate inspection over a fresh data folder: inputs typed and left,
// what the result boxes and the report's publics show, what is stored.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <utility>

#include "frame/sharedwrite.h"
#include "plant/inspection/cunit_form.h"
#include "plant/inspection/rchk_form.h"
#include "plant/inspection/test_fixture.h"
#include "platform/sql/connection.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "shell/invoice.h"

namespace {

using inspection::testing::InspectionPlant;
using inspection::testing::openShown;
using inspection::testing::type;

const QString kAway = QStringLiteral("서류날짜");

QString shown(inspection::CunitForm& f, const char* member) { return f.output(QString::fromUtf8(member))->text(); }

TEST(IntermediateInspectionScreen, UnitMassTemperaturesAndTruck) {
  InspectionPlant p;
  p.addMix("1", 12, 2350, 170);
  p.addRow("CUNIT", {{"DOCUNO", "2026030201"}, {"MSX", "1"}, {"SNO", 12.0}, {"LOWON", 5.0}, {"HIGHON", 35.0},
                     {"LOWON2", 5.0}, {"HIGHON2", 35.0}, {"BP", 2.0}});
  auto f = openShown<inspection::CunitForm>(p);
  EXPECT_EQ(f->windowTitle(), "중간 검사 성적서");
  EXPECT_EQ(qobject_cast<QComboBox*>(f->member("Combo4"))->currentText(), "2호기") << "the row's plant";
  type(*f, "용기중량", "5.000", kAway);
  type(*f, "용기시료", "25.000", kAway);
  type(*f, "용기체적", "8.5", kAway);
  type(*f, "오차율", "1", kAway);
  EXPECT_EQ(shown(*f, "시료중량"), "20.000");
  EXPECT_EQ(shown(*f, "단위용적중량"), " 2353");
  EXPECT_EQ(shown(*f, "시방중량"), "2350");
  EXPECT_EQ(shown(*f, "오차"), " 0.13");
  const QString good = p.rt->g().text("good");
  EXPECT_EQ(shown(*f, "판정"), good);
  EXPECT_DOUBLE_EQ(p.rt->g().number("WAT"), 170);

  type(*f, "온도측정", "20", kAway);
  type(*f, "온도측정2", "36", kAway);
  EXPECT_EQ(p.stored("CUNIT", "PANA").toString().trimmed(), good);
  EXPECT_EQ(p.stored("CUNIT", "PANB").toString().trimmed(), p.rt->g().text("nogood"));
  // A typed verdict is replaced when left.
  type(*f, "판정a", "X", kAway);
  EXPECT_EQ(p.stored("CUNIT", "PANA").toString().trimmed(), good);

  type(*f, "Embossedfield1", "9", kAway);
  type(*f, "적재총중량", "32500", kAway);
  type(*f, "공차중량", "11350", kAway);
  EXPECT_EQ(shown(*f, "실중량"), "21150");
  EXPECT_EQ(shown(*f, "용적"), " 9.0");
  EXPECT_EQ(shown(*f, "과부족율"), "  0.0");
  EXPECT_EQ(shown(*f, "판정_1"), good);
  EXPECT_EQ(p.stored("CUNIT", "YS").toString().trimmed(), "25.000");
  // The masses and the limit are kept as texts the form computes from: letters are refused.
  {
    ui::ScriptedAnswers refused;
    for (const char* box : {"용기중량", "용기시료", "오차율"}) type(*f, box, "abc", kAway);
    const QStringList named{"용기질량", "용기+시료", "기준치(%)"};
    ASSERT_EQ(refused.seen().size(), named.size());
    for (int i = 0; i < named.size(); ++i)
      EXPECT_EQ(refused.seen()[i].text, QStringLiteral("'%1' 난에는 숫자만 입력 하세요!!").arg(named[i]));
    EXPECT_EQ(p.stored("CUNIT", "Y").toString().trimmed(), "5.000");
    EXPECT_EQ(p.stored("CUNIT", "YS").toString().trimmed(), "25.000");
    EXPECT_EQ(p.stored("CUNIT", "EE").toString().trimmed(), "1");
    EXPECT_EQ(shown(*f, "시료중량"), "20.000");
  }

  // Stored only: the slump waits for the next recalculation.
  type(*f, "측정슬럼프", "150", kAway);
  EXPECT_EQ(shown(*f, "실중량"), "21150");
  qobject_cast<QComboBox*>(f->member("Combo4"))->activated(1);
  EXPECT_DOUBLE_EQ(p.stored("CUNIT", "BP").toDouble(), 2);
  EXPECT_EQ(p.stored("CUNIT", "SL").toString().trimmed(), "150");
}

// The two temperature rows read alike, and both means of the product
// inspection are captioned "평균": each box goes by what tells it apart.
TEST(InspectionNames, RowsThatReadAlikeAndBothMeansAreToldApart) {
  InspectionPlant p;
  const std::pair<const char*, const char*> cunit[] = {
      {"온도측정", "콘크리트 온도 (1번째)"}, {"온도측정2", "콘크리트 온도 (2번째)"},
      {"측정시간2", "측정시간 (2번째)"},      {"온도11", "기준치 이상 (2번째)"},
      {"온도2", "기준치 이하 ℃ (1번째)"},     {"판정b", "콘크리트 온도 판 정 (2번째)"}};
  {
    auto f = openShown<inspection::CunitForm>(p);
    for (const auto& [box, name] : cunit) EXPECT_EQ(frame::boxCaption(*f->member(QString::fromUtf8(box))), name) << box;
  }
  auto f = openShown<inspection::RchkForm>(p);
  EXPECT_EQ(frame::boxCaption(*f->member("강도평균")), "압축강도 평균");
  EXPECT_EQ(frame::boxCaption(*f->member("하중평균")), "파괴하중 평균");
}

TEST(IntermediateInspectionScreen, WithoutAMixNothingIsJudged) {
  InspectionPlant p;
  p.addRow("CUNIT", {{"DOCUNO", "2026030201"}, {"MSX", "1"}, {"SNO", 99.0}, {"Y", "5"}, {"YS", "25"}, {"YVOL", 8.5},
                     {"GUK", 9.0}, {"JUKTOT", 32500.0}, {"GONG", 11350.0}});
  auto f = openShown<inspection::CunitForm>(p);
  EXPECT_EQ(shown(*f, "시방중량"), "   0");
  EXPECT_EQ(shown(*f, "오차"), "");
  EXPECT_EQ(shown(*f, "판정"), "");
  EXPECT_EQ(shown(*f, "용적"), "");
  EXPECT_EQ(shown(*f, "판정_1"), "");
  // No range typed: no temperature verdict.
  EXPECT_EQ(p.stored("CUNIT", "PANA").toString().trimmed(), "");
}

TEST(IntermediateInspectionScreen, InvoiceEntryFillsTheDocument) {
  InspectionPlant p;
  p.addRow("CUNIT", {{"DOCUNO", "2026030201"}});
  sql::Connection side(sql::sqliteSettings("test-side", QDir(p.data()).filePath("shipping.sqlite3")), QString());
  ASSERT_TRUE(side.open().ok());
  side.exec("INSERT INTO songjang (법인코드, date, saho, hyun, msx, bcode, bhap) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {"01", QDate(2026, 3, 2), "가나건설", "가나 제1현장", "1", "12", "25-  24-150"});
  auto f = openShown<inspection::CunitForm>(p);
  shell::setInvoicePicker([](xb::WorkArea&) {});  // stays on the first invoice
  auto* entry = qobject_cast<QComboBox*>(f->member("Combo2"));
  EXPECT_EQ(entry->currentText(), "송  장 입력");
  {
    ui::ScriptedAnswers answers;
    entry->activated(1);  // "동하중 입력" changes nothing
    entry->activated(0);
  }
  shell::setInvoicePicker(nullptr);
  EXPECT_EQ(p.stored("CUNIT", "NAP").toString().trimmed(), "가나 제1현장");
  EXPECT_EQ(p.stored("CUNIT", "TYPE").toString().trimmed(), "25-  24-150");
  EXPECT_DOUBLE_EQ(p.stored("CUNIT", "SNO").toDouble(), 12);
}

// A refused value: the next keys are the person's correction of it, in the
// box that refused it; the box after it keeps what it held.
TEST(IntermediateInspectionScreen, AfterARefusalTheNextKeysGoToTheRefusedBox) {
  InspectionPlant p;
  p.addMix("1", 12, 2350, 170);
  p.addRow("CUNIT", {{"DOCUNO", "2026030201"}, {"MSX", "1"}, {"SNO", 12.0}, {"Y", "5.000"}, {"YS", "25.000"},
                     {"YVOL", 8.5}, {"EE", "1"}});
  auto f = openShown<inspection::CunitForm>(p);
  ui::ScriptedAnswers answers;
  frame::InputBox* container = f->box(QStringLiteral("용기중량"));
  QTest::mouseClick(container, Qt::LeftButton, {}, container->rect().center());
  QApplication::processEvents();
  // Each key to whatever has the focus when it comes, as a person's hands send it.
  auto key = [](auto k) {
    QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(at, nullptr);
    QTest::keyClick(at, k);
    QApplication::processEvents();
  };
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  for (char c : {'a', 'b', 'c'}) key(c);
  key(Qt::Key_Tab);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(answers.seen()[0].text.contains(QStringLiteral("'용기질량' 난에는 숫자만"))) << answers.seen()[0].text.toStdString();
  EXPECT_EQ(QApplication::focusWidget(), container);
  key(Qt::Key_Return);  // the message is answered
  key('6');
  key(Qt::Key_Tab);
  EXPECT_EQ(p.stored("CUNIT", "Y").toString().trimmed().toDouble(), 6.0);
  EXPECT_EQ(p.stored("CUNIT", "YS").toString().trimmed().toDouble(), 25.0);
  EXPECT_EQ(answers.seen().size(), 1);
}

}  // namespace
