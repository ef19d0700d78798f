#include "platform/paths/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/paths/tree_testing.h"

namespace {

using paths::Fault;
using paths::testing::make;
using paths::testing::u8;

TEST(PathTexts, FolderNameExtensionAndBackslash) {
  struct Case {
    QString path, folder, name;
  };
  const Case cases[] = {
      {"C:\\KVCHUL\\RCHUL\\SODBF\\SO261226.DBF", "C:\\KVCHUL\\RCHUL\\SODBF\\", "SO261226.DBF"},
      {"C:\\KVCHUL\\RCHUL\\SODBF\\", "C:\\KVCHUL\\RCHUL\\SODBF\\", ""},
      {"PRINT\\PRT_DOCU", "PRINT\\", "PRT_DOCU"},
      {"/home/qc/LKVQC/TDBF\\SEO.DBF", "/home/qc/LKVQC/TDBF\\", "SEO.DBF"},
      {"C:SEO.DBF", "C:", "SEO.DBF"},
      {"SEO.DBF", "", "SEO.DBF"},
      {u8("tdbf\\공시체대장.txt"), "tdbf\\", u8("공시체대장.txt")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(paths::folderOf(c.path), c.folder) << c.path.toStdString();
    EXPECT_EQ(paths::fileName(c.path), c.name) << c.path.toStdString();
  }

  struct Ext {
    QString path, ext, result;
  };
  const Ext exts[] = {
      {"PRINT\\NEWGR25.FRX", "frt", "PRINT\\NEWGR25.frt"},
      {"PRINT\\NEWGR25.FRX", ".FRT", "PRINT\\NEWGR25.FRT"},
      {"PRINT\\PRT_DOCU", "frx", "PRINT\\PRT_DOCU.frx"},
      {"C:\\A.B\\SEO", "dbf", "C:\\A.B\\SEO.dbf"},  // the folder's dot is not the extension
      {"TDBF\\AIR.txt", "", "TDBF\\AIR"},
      {"C:AIR.OLD.TXT", "bak", "C:AIR.OLD.bak"},
  };
  for (const Ext& e : exts) EXPECT_EQ(paths::forceExt(e.path, e.ext), e.result) << e.path.toStdString();

  const std::pair<QString, QString> bs[] = {
      {"G:", "G:\\"},       {"G:\\", "G:\\"}, {"C:\\KVCHUL\\RCHUL", "C:\\KVCHUL\\RCHUL\\"},
      {"/srv/qc", "/srv/qc/"}, {"/srv/qc/", "/srv/qc/"}, {"/srv/qc\\x", "/srv/qc\\x\\"}, {"", ""},
  };
  for (const auto& [in, out] : bs) EXPECT_EQ(paths::addbs(in), out) << in.toStdString();

  EXPECT_EQ(paths::windowsForm("C:/KVCHUL/RCHUL\\SODBF/"), "C:\\KVCHUL\\RCHUL\\SODBF\\");
}

TEST(PathTexts, SeverDataLiesBesideTheProgramFolder) {
  const std::pair<QString, QString> cases[] = {
      {"C:\\QC\\LKVQC\\", "C:\\QC\\SEVER_DATA"},
      {"C:\\QC\\LKVQC", "C:\\QC\\SEVER_DATA"},
      {"/home/qc/kvqc/LKVQC/", "/home/qc/kvqc/SEVER_DATA"},
      // Names of other lengths keep their parent too (cutting six characters would not).
      {"D:\\PLANT\\KVQC\\", "D:\\PLANT\\SEVER_DATA"},
      {u8("D:\\품질관리\\"), "D:\\SEVER_DATA"},
      {"C:\\", "C:\\SEVER_DATA"},
  };
  for (const auto& [program, data] : cases) EXPECT_EQ(paths::severData(program), data) << program.toStdString();
}

class JoinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    root_ = tmp_.path() + "/LKVQC";
    make(root_, {"TDBF/SEO.DBF", "Print/NEWGR25.FRX", u8("TDBF/공시체대장.TXT"), "outside.txt"});
    make(tmp_.path(), {"secret.txt", "other/"});
  }
  QTemporaryDir tmp_;
  QString root_;
};

TEST_F(JoinTest, NamesFromOutsideThatLeaveTheFolderAreRefused) {
  const std::pair<QString, Fault> cases[] = {
      {"", Fault::Empty},
      {".", Fault::Empty},
      {".\\\\", Fault::Empty},
      {"..", Fault::ParentStep},
      {"..\\secret.txt", Fault::ParentStep},
      {"TDBF\\..\\..\\secret.txt", Fault::ParentStep},
      {"TDBF/../../secret.txt", Fault::ParentStep},
      {"\\secret.txt", Fault::Rooted},
      {"/etc/passwd", Fault::Rooted},
      {"C:secret.txt", Fault::Drive},
      {"c:\\secret.txt", Fault::Drive},
      {"\\\\PLANTSRV\\DATA\\x", Fault::Unc},
      {"//PLANTSRV/DATA/x", Fault::Unc},
      {QString("SEO.DBF") + QChar(0) + "x", Fault::NulByte},
  };
  for (const auto& [name, fault] : cases) {
    const paths::Result r = paths::join(root_, name);
    ASSERT_FALSE(r.ok()) << name.toStdString();
    EXPECT_EQ(r.fault(), fault) << name.toStdString();
  }
  EXPECT_THROW((void)paths::join(root_, "..").value(), std::logic_error);
}

TEST_F(JoinTest, NamesInsideAreFoundIgnoringCase) {
  const std::pair<QString, QString> cases[] = {
      {"tdbf\\seo.dbf", "TDBF/SEO.DBF"},
      {"PRINT/newgr25.frx", "Print/NEWGR25.FRX"},
      {u8("TdBf\\공시체대장.txt"), u8("TDBF/공시체대장.TXT")},
      {"tdbf\\NEW.TXT", "TDBF/NEW.TXT"},        // not there yet: kept as given
      {"newdir\\Sub\\x.dbf", "newdir/Sub/x.dbf"},
      {".\\tdbf\\\\seo.dbf", "TDBF/SEO.DBF"},
  };
  for (const auto& [name, rel] : cases) {
    const paths::Result r = paths::join(root_, name);
    ASSERT_TRUE(r.ok()) << name.toStdString();
    EXPECT_EQ(*r, root_ + u'/' + rel);
  }
}

TEST_F(JoinTest, LinksLeadingOutOfTheFolderAreRefused) {
  ASSERT_TRUE(QFile::link(tmp_.path() + "/other", root_ + "/out"));
  ASSERT_TRUE(QFile::link(tmp_.path() + "/secret.txt", root_ + "/TDBF/secret"));
  ASSERT_TRUE(QFile::link(tmp_.path() + "/gone.txt", root_ + "/dangling"));  // writing it would create gone.txt
  ASSERT_TRUE(QFile::link(root_ + "/TDBF", root_ + "/alias"));
  for (const QString name : {"out\\x.txt", "OUT", "tdbf\\SECRET", "dangling"}) {
    const paths::Result r = paths::join(root_, name);
    ASSERT_FALSE(r.ok()) << name.toStdString();
    EXPECT_EQ(r.fault(), Fault::LinkOutside);
  }
  const paths::Result in = paths::join(root_, "ALIAS\\seo.dbf");
  ASSERT_TRUE(in.ok());
  EXPECT_EQ(*in, root_ + "/alias/SEO.DBF");
}

TEST_F(JoinTest, ExactSpellingWinsOverOtherCases) {
  make(root_, {"tdbf/lower.txt"});  // now both TDBF and tdbf exist
  EXPECT_EQ(paths::lookup(root_, {"tdbf", "x"}), root_ + "/tdbf/x");
  EXPECT_EQ(paths::lookup(root_, {"TDBF", "seo.dbf"}), root_ + "/TDBF/SEO.DBF");
  EXPECT_EQ(paths::lookup(root_, {"Tdbf"}), root_ + "/TDBF");  // no exact one: lowest in code order
  EXPECT_EQ(paths::entryIn(root_, "nothing"), QString());
}

// One folder, one name: a folder made under another spelling of an existing
// one goes into that one, level by level, and a file path resolves into it.
TEST_F(JoinTest, FoldersAreMadeUnderTheSpellingThatExists) {
  struct Case {
    QString want, made;
  };
  const Case cases[] = {
      {"/tdbf", "/TDBF"},                       // exists: nothing new
      {"/kdbf", "/kdbf"},                       // new, as given
      {"/KDBF", "/kdbf"},                       // the one just made
      {"/Pdbf/Sub", "/Pdbf/Sub"},               // two new levels
      {"/PDBF/SUB/deeper", "/Pdbf/Sub/deeper"}, // under the spelling of both
      {u8("/tdbf/공시체"), u8("/TDBF/공시체")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(paths::makePath(root_ + c.want), root_ + c.made) << c.want.toStdString();
    EXPECT_TRUE(QFileInfo(root_ + c.made).isDir());
  }
  QStringList top = QDir(root_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  top.sort();
  EXPECT_EQ(top, (QStringList{"Pdbf", "Print", "TDBF", "kdbf"}));
  EXPECT_EQ(paths::resolve(root_ + "/KDBF/t_dong.dbf"), root_ + "/kdbf/t_dong.dbf");
  EXPECT_EQ(paths::resolve(root_ + "/tdbf/./seo.DBF"), root_ + "/TDBF/SEO.DBF");
  EXPECT_EQ(paths::makePath(root_ + "/outside.txt/x"), QString());  // a file is in the way
}

}  // namespace
