/*
 * Runs the Mapper against a real folder tree in a temporary directory, so that matching by case is
 * checked on the disk itself. The fixture builds the tree and a configuration pointing into it;
 * the tests then make their own mapper, most of them from that configuration and the last from an
 * INI file. Expected paths are written relative to the temporary directory and spelled as on disk,
 * or as given where nothing exists.
 */
#include "platform/paths/mapper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/paths/tree_testing.h"

namespace {

using paths::Fault;
using paths::testing::make;
using paths::testing::u8;

// A workstation beside its data folder, the shipping system's drive C, the data
// drive G, the plant share and an installed program folder, in mixed case.
class MapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    t_ = tmp_.path();
    // LKVQC and SEVER_DATA lie side by side under kvqc, so that "..\sever_data" from the
    // workstation folder has a real folder to find.
    make(t_, {"c/KVCHUL/RCHUL/SODBF/SO261226.DBF", "c/KVCHUL/chul_sup/pdata/", u8("c/KVCHUL/PDATA/vexa출하.DBC"),
              "g/kvchul/rchul/sodbf/", "mnt/plant/SEVER_DATA/KVQC_SDBF.DBC", "kvqc/LKVQC/TDBF/SEO.DBF",
              "kvqc/LKVQC/print/", "kvqc/SEVER_DATA/KVQC_KDBF.dbc", "opt/PRINT/NEWGR25.FRX"});
    config_.workFolder = t_ + "/kvqc/LKVQC";
    config_.programFolder = t_ + "/opt";
    config_.drives = {{"C", t_ + "/c"}, {"G", t_ + "/g"}};
    config_.shares = {{"PlantSrv\\Data", t_ + "/mnt/plant"}};
  }
  QTemporaryDir tmp_;
  QString t_;
  paths::Config config_;
};

TEST_F(MapperTest, TextsMapToLocalPathsFoundIgnoringCase) {
  const paths::Mapper m(config_);
  // The case that appends "\KVCHUL..." to this gets two backslashes in a row; the empty part
  // between them has to be dropped.
  const QString share = "\\\\PLANTSRV\\DATA\\SEVER_DATA\\";  // sha_d without test.txt ends with a backslash
  const std::pair<QString, QString> cases[] = {
      {"C:\\KVCHUL\\RCHUL\\SODBF\\SO261226.DBF", "c/KVCHUL/RCHUL/SODBF/SO261226.DBF"},
      {"c:\\kvchul\\rchul\\sodbf\\so261226.dbf", "c/KVCHUL/RCHUL/SODBF/SO261226.DBF"},
      {"C:/KVCHUL/RCHUL/SODBF/", "c/KVCHUL/RCHUL/SODBF"},
      {"C:\\kvCHUL\\chul_sup\\pdata\\ds261226.dbf", "c/KVCHUL/chul_sup/pdata/ds261226.dbf"},
      {u8("C:\\KVCHUL\\PDATA\\VEXA출하.dbc"), u8("c/KVCHUL/PDATA/vexa출하.DBC")},
      {"C:\\..\\..\\KVCHUL", "c/KVCHUL"},  // ".." stops at the drive's root
      {"G:", "g"},
      {QString("G:") + "\\KVCHUL\\RCHUL\\SODBF\\" + "SO261226.DBF", "g/kvchul/rchul/sodbf/SO261226.DBF"},
      {"g:\\New\\Sub\\x.dbf", "g/New/Sub/x.dbf"},
      {share + "\\KVCHUL\\RCHUL\\SODBF\\", "mnt/plant/SEVER_DATA/KVCHUL/RCHUL/SODBF"},
      {"//plantsrv/data/sever_data/kvqc_sdbf.dbc", "mnt/plant/SEVER_DATA/KVQC_SDBF.DBC"},
      {"\\\\PlantSrv\\Data\\..\\..\\x", "mnt/plant/x"},
      {"tdbf\\seo.dbf", "kvqc/LKVQC/TDBF/SEO.DBF"},
      {"PRINT\\PRT_DOCU.FRX", "kvqc/LKVQC/print/PRT_DOCU.FRX"},
      {"..\\sever_data\\kvqc_kdbf.DBC", "kvqc/SEVER_DATA/KVQC_KDBF.dbc"},
      {t_ + "/KVQC/lkvqc\\TDBF\\seo.dbf", "kvqc/LKVQC/TDBF/SEO.DBF"},  // a local folder + the system's tail
      {paths::severData(m.programDir()), "kvqc/SEVER_DATA"},
  };
  for (const auto& [text, rel] : cases) {
    const paths::Result r = m.toLocal(text);
    // Stops here on a refusal, since dereferencing a refused result throws.
    ASSERT_TRUE(r.ok()) << text.toStdString();
    EXPECT_EQ(*r, t_ + u'/' + rel) << text.toStdString();
  }
  EXPECT_EQ(m.programDir(), t_ + "/kvqc/LKVQC/");
}

TEST_F(MapperTest, UnmappedDrivesAndSharesAreRefused) {
  const paths::Mapper m(config_);
  // "\\PLANTSRV\DATA2" shows that the whole share name is compared, not just its beginning. The
  // NUL is appended as a QChar because a string literal would end at it.
  const std::pair<QString, Fault> cases[] = {
      {"H:\\KVCHUL", Fault::UnmappedDrive},
      {"\\\\OTHERSRV\\DATA\\x", Fault::UnmappedShare},
      {"\\\\PLANTSRV\\DATA2", Fault::UnmappedShare},
      {"\\\\PLANTSRV", Fault::NoShare},
      {"\\\\PLANTSRV\\", Fault::NoShare},
      {"", Fault::Empty},
      {QString("C:\\SEO") + QChar(0) + ".DBF", Fault::NulByte},
  };
  for (const auto& [text, fault] : cases) {
    const paths::Result r = m.toLocal(text);
    ASSERT_FALSE(r.ok()) << text.toStdString();
    EXPECT_EQ(r.fault(), fault) << text.toStdString();
  }
  EXPECT_EQ(m.join("H:\\", "x.dbf").fault(), Fault::UnmappedDrive);
  // The folder text may hold ".." steps, but the name may not: this fault comes from the free
  // join(), while the one above is passed on from toLocal().
  EXPECT_EQ(m.join("C:\\KVCHUL", "..\\..\\x").fault(), Fault::ParentStep);
  EXPECT_EQ(*m.join("c:\\kvchul\\RCHUL\\sodbf\\", "so261226.dbf"), t_ + "/c/KVCHUL/RCHUL/SODBF/SO261226.DBF");
}

TEST_F(MapperTest, FoldersMadeLaterAreSeen) {
  // One mapper answers both calls. The first finds no such folder and keeps "later\x.dbf" as
  // given; the second has to return the new spelling.
  const paths::Mapper m(config_);
  EXPECT_EQ(*m.toLocal("G:\\later\\x.dbf"), t_ + "/g/later/x.dbf");
  make(t_, {"g/LATER/X.DBF"});  // another workstation makes them
  EXPECT_EQ(*m.toLocal("G:\\later\\x.dbf"), t_ + "/g/LATER/X.DBF");
}

TEST_F(MapperTest, SearchPathFindsTheFirstFolderInOrder) {
  // kvqc/secret.txt really exists where the two ".." names below would lead from the workstation
  // and program folders, so finding nothing proves a refusal and not a missing file.
  make(t_, {"opt/test.txt", "kvqc/LKVQC/PRG/test.txt", "kvqc/LKVQC/print/dup.frx", "opt/prg/DUP.FRX",
            "opt/bmpico/info.ico", "kvqc/secret.txt"});
  paths::Mapper m(config_);
  // Several of these folders do not exist and drive H is unmapped; such entries must simply yield
  // no hit and not stop the search.
  m.setSearchPath({"PRG", "CHK", "PRINT", "FORM", "CLASS", "codeupdate", "bmpico", "C:\\KVCHUL\\PDATA",
                   "C:\\KVCHUL\\SODBF", "H:\\UNMAPPED"});
  struct Case {
    QString name;
    std::optional<QString> rel;
  };
  const Case first[] = {
      {"test.txt", "opt/test.txt"},              // the program folders come before the search path
      {"dup.frx", "opt/prg/DUP.FRX"},            // PRG comes before PRINT, wherever it lies
      {"newgr25.frx", "opt/PRINT/NEWGR25.FRX"},
      {u8("vexa출하.dbc"), u8("c/KVCHUL/PDATA/vexa출하.DBC")},
      {"info.ico", "opt/bmpico/info.ico"},
      {"missing.txt", std::nullopt},
      {"..\\secret.txt", std::nullopt},
      {"..\\kvqc\\secret.txt", std::nullopt},
  };
  for (const Case& c : first) {
    const auto hit = m.findOnSearchPath(c.name);
    EXPECT_EQ(hit, c.rel ? std::optional<QString>(t_ + u'/' + *c.rel) : std::nullopt) << c.name.toStdString();
  }
  // Start-up sets the path a second time, without the update folders.
  m.setSearchPath({"PRG", "CHK", "PRINT", "FORM", "CLASS", "C:\\KVCHUL\\PDATA", "C:\\KVCHUL\\SODBF"});
  // The file is still on disk, but bmpico is gone from the list: the second call replaced the
  // first and did not add to it.
  EXPECT_EQ(m.findOnSearchPath("info.ico"), std::nullopt);
  EXPECT_EQ(m.findOnSearchPath("NEWGR25.FRX"), t_ + "/opt/PRINT/NEWGR25.FRX");
}

TEST_F(MapperTest, SettingsFileGivesFoldersDrivesAndShares) {
  const QString ini = t_ + "/kvqc.ini";
  {
    // The inner block closes the file, and so flushes it, before QSettings reads it.
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // In an INI key QSettings reads a backslash as a group separator, so "PLANTSRV\DATA" arrives
    // as group PLANTSRV with key DATA.
    f.write(QString("[folders]\nworkstation=%1/kvqc/LKVQC\nprogram=%1/opt\n"
                    "[drives]\nC=%1/c\ng=%1/g\nbad=%1\n"
                    "[shares]\nPLANTSRV\\DATA=%1/mnt/plant\n")
                .arg(t_)
                .toUtf8());
  }
  QSettings s(ini, QSettings::IniFormat);
  const paths::Mapper m(s);
  EXPECT_EQ(*m.toLocal("c:\\kvchul\\rchul\\sodbf"), t_ + "/c/KVCHUL/RCHUL/SODBF");
  EXPECT_EQ(*m.toLocal("G:\\KVCHUL"), t_ + "/g/kvchul");
  EXPECT_EQ(*m.toLocal("\\\\plantsrv\\data\\sever_data"), t_ + "/mnt/plant/SEVER_DATA");
  EXPECT_EQ(*m.toLocal("TDBF"), t_ + "/kvqc/LKVQC/TDBF");
  // No search path is set here, so the hit comes from the base folders: the workstation's print
  // folder lacks the file and the program folder has it.
  EXPECT_EQ(m.findOnSearchPath("PRINT\\newgr25.frx"), t_ + "/opt/PRINT/NEWGR25.FRX");
  // "g" was stored in upper case and "bad" was skipped for being longer than one letter.
  EXPECT_EQ(m.config().drives.keys(), (QStringList{"C", "G"}));
}

}  // namespace
