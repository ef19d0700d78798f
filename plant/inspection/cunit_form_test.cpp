// The intermediate inspection over a fresh data folder: inputs typed and left,
// what the result boxes and the report's publics show, what is stored.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>

#include "plant/inspection/cunit_form.h"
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
  EXPECT_EQ(qobject_cast<QComboBox*>(f->member("Combo4"))->currentText(), "1호기") << "whatever the row holds";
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
    ASSERT_EQ(refused.seen().size(), 3);
    for (const ui::Message& m : refused.seen()) EXPECT_TRUE(m.text.contains("숫자만")) << m.text.toStdString();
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

}  // namespace
