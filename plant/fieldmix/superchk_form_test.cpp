#include "plant/fieldmix/superchk_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <cstdlib>

#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace fieldmix {
namespace {

using Values = std::map<QString, QVariant>;

// Two field-mix reports, the later one's multipliers in force, and a series
// file 2 the workstation holds from earlier (its mixes are not in the
// standard mix table); another form's record stands in area 1.
struct CheckPlant : shell::testing::Plant {
  QDialog other;
  CheckPlant(bool withFiles = true) {
    addRow("HJBHAP", "2026040101", {{"hmult", 9.0}});
    addRow("HJBHAP", "2026040102", {{"hmult", 1.2}, {"hmult1", 1.5}});
    if (withFiles) {
      QDir(ws()).mkpath("MDBF");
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
  explicit Shown(shell::testing::Plant& p) : f(std::make_unique<SuperchkForm>(*p.rt)) {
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

// Each heading stands over its own column's figures: the text of 상한 ends
// where the upper limits end, not over the lower limits.
TEST(Superchk, EachHeadingStandsOverItsFigures) {
  CheckPlant p;
  Shown s(p);
  s.type("2", "7", "1", "1");
  ui::ScriptedAnswers answers;
  s.f->s_gaesan();
  QApplication::processEvents();
  const struct {
    const char *heading, *figure;
  } columns[] = {{"시방", "sig1"}, {"현장", "hyg1"}, {"상한", "sag1"}, {"하한", "hag1"}};
  for (const auto& c : columns) {
    SCOPED_TRACE(c.heading);
    QLabel* heading = nullptr;
    for (QLabel* l : s.f->findChildren<QLabel*>())
      if (l->text() == QString::fromUtf8(c.heading)) heading = l;
    ASSERT_NE(heading, nullptr);
    QLabel* figure = s.f->label(QString::fromLatin1(c.figure));
    auto textRight = [](const QLabel* l) {
      const QRect r = l->geometry();
      const int w = l->fontMetrics().horizontalAdvance(l->text());
      return (l->alignment() & Qt::AlignRight) ? r.right() : r.left() + w;
    };
    EXPECT_LE(std::abs(textRight(heading) - textRight(figure)), 2);
  }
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

// A series the workstation has no file of gets one, from the standard mix
// table (here without mixes of the series): zeros, no error. A table the data
// folder lacks goes to the error box.
TEST(Superchk, AMissingSeriesFileIsMadeAndAMissingTableGoesToTheErrorBox) {
  {
    CheckPlant p(false);
    Shown s(p);
    s.type("2", "7", "1", "1");
    ui::ScriptedAnswers answers;  // the correction's word on a mix without gravel
    s.f->s_gaesan();
    for (const ui::Message& m : answers.seen()) EXPECT_FALSE(m.title.contains("에러")) << m.text.toStdString();
    EXPECT_EQ(s.text("sig1"), "   0");
    EXPECT_EQ(xb::DbfTable::open(QDir(p.ws()).filePath("MDBF/mdesign2.dbf"))->recordCount(), 0);
  }
  {
    CheckPlant p;
    ASSERT_TRUE(QFile::remove(QDir(p.data()).filePath("kdbf/hjbhap.dbf")));
    Shown s(p);
    s.type("2", "7", "1", "1");
    ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
    s.f->s_gaesan();
    ASSERT_EQ(yes.seen().size(), 1);
    EXPECT_TRUE(yes.seen()[0].title.contains("에러")) << yes.seen()[0].title.toStdString();
    EXPECT_TRUE(s.text("sig1").isEmpty());
    EXPECT_EQ(p.rt->session().selected(), 1);
    EXPECT_FALSE(p.rt->session().used(kCheckMultipliersArea));
  }
}

// A workstation made today on a data folder that holds the plant's standard
// mixes and field-mix reports: the check finds what it reads there.
struct FreshPlant : shell::testing::Plant {
  QDialog other;
  FreshPlant() {
    addRow("HJBHAP", "2026040101", {{"hmult", 9.0}});
    addRow("HJBHAP", "2026040102", {{"hmult", 1.2}, {"hmult1", 1.3}});
    addMix({{"msx", " 2"}, {"code", 7.0}, {"gmax", "25"}, {"hcgd", 24.0}, {"slmp", 150.0}, {"g25", 800.0},
            {"cement", 350.0}, {"water", 300.0}, {"water2", 200.0}});
    addMix({{"msx", "3"}, {"code", 7.0}, {"g25", 999.0}});
    addForm("SONGTEST", {{"2026040101"}});
    startWith(other, "SONGTEST");
  }
  // A mix of the standard mix table, stored as the standard mix screen of
  // any workstation stores it.
  void addMix(const Values& v) {
    auto t = xb::Container::open(schema::containerPath(data(), schema::kMixContainer)).openTable("MDESIGN");
    xb::Row r = t->blankRow();
    for (int i = 0; i < t->fields().size(); ++i)
      if (auto it = v.find(t->fields()[i].name.toLower()); it != v.end()) r.values[i] = it->second;
    t->append(r);
  }
  void setMix(int recno, const char* field, const QVariant& v) {
    auto t = xb::Container::open(schema::containerPath(data(), schema::kMixContainer)).openTable("MDESIGN");
    xb::Row r = t->read(recno);
    r.values[t->fieldIndex(field)] = v;
    t->write(recno, r);
  }
  QVariant copied(const char* field, int recno = 1) {
    auto t = xb::DbfTable::open(QDir(ws()).filePath("MDBF/mdesign2.dbf"), xb::OpenMode::ReadOnly);
    if (recno > t->recordCount()) return {};
    return t->read(recno).values[t->fieldIndex(field)];
  }
};

TEST(Superchk, WindowsOnAFreshWorkstation) {
  FreshPlant p;
  ASSERT_FALSE(QFileInfo::exists(QDir(p.ws()).filePath("MDBF/mdesign2.dbf")));
  Shown s(p);
  struct Case {
    const char* volume;
    const char *label, *text;
  };
  const Case cases[] = {
      {"1", "sag1", " 824"},    {"1", "hag1", " 776"},    // 800 x 1.03, x 0.97
      {"1", "saw2", " 202"},    {"1", "haw2", " 198"},    // 200 x 1.01, x 0.99
      {"1", "hyw2", " 200"},    {"1", "sic1", " 350"},
      {"12.5", "sag1", "****"}, {"12.5", "hag1", "9700"},  // 10300 has no room in four
      {"20", "haw1", "5940"},   {"20", "hag1", "****"},    // 15520
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " at " + c.volume);
    s.type("2", "7", c.volume, "1");
    ui::ScriptedAnswers answers;
    s.f->s_gaesan();
    for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
    EXPECT_EQ(s.text(c.label), c.text);
  }
  EXPECT_EQ(s.text("gugyk"), "25- 24-150");
  // The series' file now on the workstation, its mix carrying the latest
  // report's multipliers; series 3's mix of the same code stays out of it.
  EXPECT_DOUBLE_EQ(p.copied("g25").toDouble(), 800);
  EXPECT_DOUBLE_EQ(p.copied("mmult").toDouble(), 1.2);
  EXPECT_DOUBLE_EQ(p.copied("mmult1").toDouble(), 1.3);
  EXPECT_DOUBLE_EQ(p.copied("mmult2").toDouble(), 1);
  EXPECT_FALSE(p.copied("code", 2).isValid());
  EXPECT_EQ(p.rt->session().selected(), 1);
  for (int a : {kCheckMultipliersArea, kCheckMixArea, kCheckStandardArea}) EXPECT_FALSE(p.rt->session().used(a));
}

// Another workstation changes the mix and writes a newer report after this
// one made its series file: the next check takes both, the file follows.
TEST(Superchk, AChangedMixAndANewerReportOfAnotherWorkstation) {
  FreshPlant p;
  Shown s(p);
  s.type("2", "7", "1", "1");
  s.f->s_gaesan();
  ASSERT_EQ(s.text("sag1"), " 824");
  p.setMix(1, "G25", 860.0);
  p.addMix({{"msx", "2"}, {"code", 8.0}, {"g25", 700.0}});
  p.addRow("HJBHAP", "2026040103", {{"hmult", 1.1}});
  s.f->s_gaesan();
  EXPECT_EQ(s.text("sag1"), " 886");  // 885.8
  EXPECT_EQ(s.text("hag1"), " 834");  // 834.2
  EXPECT_DOUBLE_EQ(p.copied("g25").toDouble(), 860);
  EXPECT_DOUBLE_EQ(p.copied("mmult").toDouble(), 1.1);
  // A mix added to the table after the file was made is found too.
  s.type("2", "8", "1", "1");
  s.f->s_gaesan();
  EXPECT_EQ(s.text("sag1"), " 721");
  EXPECT_DOUBLE_EQ(p.copied("code", 2).toDouble(), 8);
}

}  // namespace
}  // namespace fieldmix
