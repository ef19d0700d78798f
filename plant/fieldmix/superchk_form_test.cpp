#include "plant/fieldmix/superchk_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace fieldmix {
namespace {

using Values = std::map<QString, QVariant>;

// The program folder's multipliers table and series file 2, made here as a
// plant keeps them; another form's record stands in area 1.
struct CheckPlant : shell::testing::Plant {
  QDialog other;
  CheckPlant(bool withFiles = true) {
    if (withFiles) {
      QDir(ws()).mkpath("SDBF");
      QDir(ws()).mkpath("MDBF");
      const QString last = QDir(ws()).filePath("SDBF/hjbhap.dbf");
      xb::DbfTable::create(last, schema::table("HJBHAP").fields);
      append(last, {{"hmult", 9.0}});
      append(last, {{"hmult", 1.2}, {"hmult1", 1.5}});
      const QString mixes = QDir(ws()).filePath("MDBF/mdesign2.dbf");
      xb::DbfTable::create(mixes, schema::table("MDESIGN").fields);
      append(mixes, {{"msx", "2"}, {"code", 5.0}, {"g25", 999.0}});
      append(mixes, {{"msx", "2"}, {"code", 7.0}, {"gmax", "25"}, {"hcgd", 24.0}, {"slmp", 150.0}, {"g25", 800.0},
                     {"sand", 700.0}, {"cement", 350.0}, {"water", 160.0}, {"water2", 20.0}, {"adm", 3.0},
                     {"adm1", 1.0}});
    }
    addForm("SONGTEST", {{"2026040101"}});
    startWith(other, "SONGTEST");
  }
  static void append(const QString& path, const Values& v) {
    auto t = xb::DbfTable::open(path, xb::OpenMode::Exclusive);
    xb::Row r = t->blankRow();
    for (int i = 0; i < t->fields().size(); ++i)
      if (auto it = v.find(t->fields()[i].name.toLower()); it != v.end()) r.values[i] = it->second;
    t->append(r);
  }
  double mixField(int recno, const char* field) {
    auto t = xb::DbfTable::open(QDir(ws()).filePath("MDBF/mdesign2.dbf"), xb::OpenMode::ReadOnly);
    return t->read(recno).values[t->fieldIndex(field)].toDouble();
  }
};

struct Shown {
  std::unique_ptr<SuperchkForm> f;
  explicit Shown(CheckPlant& p) : f(std::make_unique<SuperchkForm>(*p.rt)) {
    EXPECT_TRUE(f->openForm());
    f->show();
    QApplication::setActiveWindow(f.get());
  }
  void type(const char* mx, const char* ssno, const char* lube, const char* hhon) {
    f->input("mx")->setText(mx);
    f->input("ssno")->setText(ssno);
    f->input("lube")->setText(lube);
    f->input("hhon")->setText(hhon);
  }
  QString text(const QString& l) const { return f->label(l)->text(); }
};

TEST(Superchk, ZeroInputsTakeTheFocusInOrder) {
  CheckPlant p;
  Shown s(p);
  struct Case {
    const char *mx, *ssno, *lube, *hhon, *focus;
  };
  for (const Case& c : {Case{"0", "7", "1", "1", "mx"}, Case{"2", "", "1", "1", "ssno"},
                        Case{"2", "7", "0", "0", "lube"}, Case{"2", "7", "1", "0", "hhon"}}) {
    s.type(c.mx, c.ssno, c.lube, c.hhon);
    s.f->input("lube")->clearFocus();
    s.f->s_gaesan();
    EXPECT_EQ(QApplication::focusWidget(), s.f->input(c.focus)) << c.focus;
    EXPECT_TRUE(s.text("sig1").isEmpty());
  }
  EXPECT_DOUBLE_EQ(p.mixField(2, "mmult"), 0);  // nothing written
}

TEST(Superchk, WindowsOfTheMixAndTheMultipliersWritten) {
  CheckPlant p;
  xb::WorkArea& other = p.area(1);
  const xb::Row before = other.currentRow();
  Shown s(p);
  s.type("2", "7", "1", "1");
  ui::ScriptedAnswers answers;
  s.f->s_gaesan();
  EXPECT_TRUE(answers.seen().isEmpty());
  EXPECT_EQ(s.text("gugyk"), "25- 24-150");
  EXPECT_EQ(s.text("sig1"), " 800");
  EXPECT_EQ(s.text("hyg1"), " 800");
  EXPECT_EQ(s.text("sag1"), " 824");
  EXPECT_EQ(s.text("hag1"), " 776");
  EXPECT_EQ(s.text("sic1"), " 350");
  EXPECT_EQ(s.text("hac1"), " 347");
  // Dilution water of A1 (3 x 0.2) and A2 (1 x 0.5) leaves the waters, split
  // by their standard shares (179 x 0.9).
  EXPECT_EQ(s.text("hyw1"), " 161");
  EXPECT_EQ(s.text("hyw2"), "  18");
  EXPECT_EQ(s.text("hya1"), "3.60");
  EXPECT_EQ(s.text("saa1"), "3.71");
  EXPECT_EQ(s.text("hya2"), "1.50");
  EXPECT_EQ(s.text("hya3"), "0.00");
  EXPECT_DOUBLE_EQ(p.mixField(2, "mmult"), 1.2);
  EXPECT_DOUBLE_EQ(p.mixField(2, "mmult1"), 1.5);
  EXPECT_DOUBLE_EQ(p.mixField(2, "mmult2"), 1);  // 0 counts as undiluted
  EXPECT_DOUBLE_EQ(p.mixField(1, "mmult"), 0);
  EXPECT_EQ(p.g.text("msx"), "2");
  // The other form's record and area are as they were.
  EXPECT_EQ(p.rt->session().selected(), 1);
  EXPECT_EQ(p.area(1).currentRow().values, before.values);
  EXPECT_FALSE(p.area(1).modified());
  EXPECT_FALSE(p.rt->session().used(kCheckMixArea));

  // Six cubic metres: the admixture window of 3.6 per m3.
  s.type("2", "7", "6", "1");
  s.f->s_gaesan();
  EXPECT_EQ(s.text("saa1"), "22.2");
  EXPECT_EQ(s.text("haa1"), "21.0");
  EXPECT_EQ(s.text("sag1"), "4944");
  EXPECT_EQ(s.text("haw1"), " 956");
}

TEST(Superchk, AMissingCodeShowsZerosAndStoresNothing) {
  CheckPlant p;
  Shown s(p);
  s.type("2", "42", "1", "1");
  ui::ScriptedAnswers answers;  // the correction's word on a mix without gravel
  s.f->s_gaesan();
  EXPECT_EQ(s.text("sig1"), "   0");
  EXPECT_TRUE(s.text("gugyk").isEmpty());
  EXPECT_DOUBLE_EQ(p.mixField(2, "mmult"), 0);
}

TEST(Superchk, AMissingFileGoesToTheErrorBox) {
  for (const char* series : {"2", "3"}) {
    SCOPED_TRACE(series);
    CheckPlant p(QByteArray(series) == "3");  // "3": the multipliers there, no series file 3
    Shown s(p);
    s.type(series, "7", "1", "1");
    ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
    s.f->s_gaesan();
    ASSERT_EQ(yes.seen().size(), 1);
    EXPECT_TRUE(yes.seen()[0].title.contains("에러")) << yes.seen()[0].title.toStdString();
    EXPECT_TRUE(s.text("sig1").isEmpty());
    EXPECT_EQ(p.rt->session().selected(), 1);
  }
}

}  // namespace
}  // namespace fieldmix
