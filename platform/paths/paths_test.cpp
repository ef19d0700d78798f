#include "platform/paths/paths.h"

#include <map>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/paths/files.h"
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

// Every case holds outside a run and in one, where the folders' listings are
// kept and the links are told by them.
class JoinTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    if (GetParam()) {
      paths::beginRun();
      paths::keepUnder(tmp_.path());
    }
    root_ = tmp_.path() + "/LKVQC";
    make(root_, {"TDBF/SEO.DBF", "Print/NEWGR25.FRX", u8("TDBF/공시체대장.TXT"), "outside.txt"});
    make(tmp_.path(), {"secret.txt", "other/"});
  }
  void TearDown() override { paths::endRun(); }
  QTemporaryDir tmp_;
  QString root_;
};

INSTANTIATE_TEST_SUITE_P(OutsideAndInARun, JoinTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "InARun" : "Outside"; });

TEST_P(JoinTest, NamesFromOutsideThatLeaveTheFolderAreRefused) {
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

TEST_P(JoinTest, NamesInsideAreFoundIgnoringCase) {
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

TEST_P(JoinTest, LinksLeadingOutOfTheFolderAreRefused) {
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

TEST_P(JoinTest, ExactSpellingWinsOverOtherCases) {
  make(root_, {"tdbf/lower.txt"});  // now both TDBF and tdbf exist
  EXPECT_EQ(paths::lookup(root_, {"tdbf", "x"}), root_ + "/tdbf/x");
  EXPECT_EQ(paths::lookup(root_, {"TDBF", "seo.dbf"}), root_ + "/TDBF/SEO.DBF");
  EXPECT_EQ(paths::lookup(root_, {"Tdbf"}), root_ + "/TDBF");  // no exact one: lowest in code order
  EXPECT_EQ(paths::entryIn(root_, "nothing"), QString());
}

// One folder, one name: a folder made under another spelling of an existing
// one goes into that one, level by level, and a file path resolves into it.
TEST_P(JoinTest, FoldersAreMadeUnderTheSpellingThatExists) {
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

// What the layer asks of the file system, by kind and path.
struct Seen {
  std::map<std::pair<paths::FileCall, QString>, int> n;
  paths::FileWatch old;
  Seen() {
    old = paths::setFileWatch([this](paths::FileCall c, const QString& p) { ++n[{c, QDir::cleanPath(p)}]; });
  }
  ~Seen() { paths::setFileWatch(std::move(old)); }
  int operator()(paths::FileCall c, const QString& p) const {
    auto it = n.find({c, QDir::cleanPath(p)});
    return it == n.end() ? 0 : it->second;
  }
  int status() const {
    int k = 0;
    for (const auto& [key, v] : n)
      if (key.first == paths::FileCall::Status) k += v;
    return k;
  }
};

// A run reads a folder of its data folder once for all the names found in
// it, with no status call; a name not there reads it again, since another
// workstation may have made it since; other folders, and every folder
// outside a run, are looked at afresh.
TEST(KeptListings, ARunReadsAFolderOnceAndAgainForANameNotThere) {
  QTemporaryDir tmp;
  const QString root = tmp.path() + "/DATA";
  make(root, {"kdbf/DONG.DBF", "kdbf/pyo1.dbf", "KVQC_KDBF.DBC", "../LKVQC/SEO.DBF"});
  paths::beginRun();
  paths::keepUnder(root);
  {
    Seen seen;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(paths::lookup(root, {"KDBF", "dong.dbf"}), root + "/kdbf/DONG.DBF");
      EXPECT_EQ(paths::lookup(root, {"kdbf", "PYO1.DBF"}), root + "/kdbf/pyo1.dbf");
      EXPECT_EQ(paths::join(root, "kvqc_kdbf.dbc").value(), root + "/KVQC_KDBF.DBC");
      EXPECT_TRUE(paths::present(root + "/kdbf/DONG.DBF"));
    }
    EXPECT_EQ(seen(paths::FileCall::Listing, root), 1);
    EXPECT_EQ(seen(paths::FileCall::Listing, root + "/kdbf"), 1);
    EXPECT_EQ(seen.status(), 0);

    // Made by another workstation after the folder was read: found.
    make(root, {"kdbf/LATE.DBF"});
    EXPECT_EQ(paths::entryIn(root + "/kdbf", "late.dbf"), "LATE.DBF");
    EXPECT_EQ(seen(paths::FileCall::Listing, root + "/kdbf"), 2);
    // A name still missing reads it each time it is asked for.
    EXPECT_FALSE(paths::present(root + "/kdbf/none.dbf"));
    EXPECT_EQ(seen(paths::FileCall::Listing, root + "/kdbf"), 3);
    // The names the run has not asked about again are not read again.
    EXPECT_FALSE(paths::presentAsRead(root + "/kdbf/none.dbf"));
    EXPECT_EQ(seen(paths::FileCall::Listing, root + "/kdbf"), 3);
    // A folder outside the data folder is looked at afresh.
    EXPECT_EQ(paths::lookup(tmp.path(), {"LKVQC", "SEO.DBF"}), tmp.path() + "/LKVQC/SEO.DBF");
    EXPECT_EQ(seen(paths::FileCall::Status, tmp.path() + "/LKVQC/SEO.DBF"), 1);
  }
  paths::endRun();
  {
    Seen seen;
    ASSERT_TRUE(QFile::remove(root + "/kdbf/pyo1.dbf"));
    EXPECT_EQ(paths::entryIn(root + "/kdbf", "PYO1.DBF"), QString());
    EXPECT_FALSE(paths::present(root + "/kdbf/pyo1.dbf"));
    EXPECT_EQ(seen(paths::FileCall::Status, root + "/kdbf/pyo1.dbf"), 1);
  }
}

}  // namespace
