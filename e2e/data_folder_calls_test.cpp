// What a run asks of the data folder, counted through the program's file
// layer: on a plant every open, status call and listing there waits for the
// file server. The window-less print of two dynamic-load documents and a
// start that opens the form each open every file once, look at each name
// once and list each folder once. And a run finds what another workstation
// makes after it started: a table listed since, and its document.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>

#include "app/families.h"
#include "platform/paths/files.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workstation_testing.h"
#include "plant/weighing/dong_form.h"
#include "schema/schema.h"
#include "shell/connections.h"
#include "shell/dataservices.h"
#include "shell/headless.h"
#include "shell/runtime.h"
#include "shell/startup.h"

namespace {

using paths::FileCall;

const char* callName(FileCall c) {
  switch (c) {
    case FileCall::Open: return "opens";
    case FileCall::Status: return "status calls";
    case FileCall::Listing: return "listings";
  }
  return "?";
}

// Every call of the layer on a name in the data folder, by kind and name
// (relative to the folder; "." the folder itself).
struct Calls {
  std::map<FileCall, std::map<QString, int>> seen;
  int total(FileCall c) const {
    int n = 0;
    if (auto it = seen.find(c); it != seen.end())
      for (const auto& [name, k] : it->second) n += k;
    return n;
  }
  // The names asked for more than once, with how often.
  QStringList repeated(FileCall c) const {
    QStringList out;
    if (auto it = seen.find(c); it != seen.end())
      for (const auto& [name, k] : it->second)
        if (k > 1) out << QStringLiteral("%1 x%2").arg(name).arg(k);
    return out;
  }
  std::string report() const {
    std::string s;
    for (FileCall c : {FileCall::Open, FileCall::Status, FileCall::Listing})
      s += std::to_string(total(c)) + " " + callName(c) + "; ";
    return s;
  }
};

class Watch {
 public:
  explicit Watch(const QString& folder) : root_(QDir::cleanPath(folder)) {
    old_ = paths::setFileWatch([this](FileCall c, const QString& path) {
      const QString p = QDir::cleanPath(path);
      if (p == root_) {
        ++calls_.seen[c][QStringLiteral(".")];
      } else if (p.startsWith(root_ + u'/')) {
        ++calls_.seen[c][p.mid(root_.size() + 1)];
      }
    });
  }
  ~Watch() { paths::setFileWatch(std::move(old_)); }
  const Calls& calls() const { return calls_; }

 private:
  QString root_;
  Calls calls_;
  paths::FileWatch old_;
};

// A workstation over the weighing records' fixture data folder.
class DataFolderCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    data = dir.filePath("SEVER_DATA");
    ASSERT_EQ(QProcess::execute(QStringLiteral(KVQC_WEIGHING_FIXTURE), {data}), 0);
    QDir().mkpath(dir.filePath("LKVQC"));
    QSettings s(dir.filePath("kvqc.ini"), QSettings::IniFormat);
    s.setValue("folders/workstation", dir.filePath("LKVQC"));
    s.setValue("folders/share", data);
    s.sync();
    rt = std::make_unique<shell::Runtime>(std::make_unique<shell::Installation>(dir.filePath("kvqc.ini")), &g);
    shell::setRuntime(rt.get());
    app::registerFamilies(*rt);
  }
  void TearDown() override {
    shell::disconnectAll(*rt);
    shell::setRuntime(nullptr);
  }

  // kvqc --print DONG FROM TO --pdf FILE --data DIR, in this process.
  int print(const QString& pdf) {
    shell::PrintRequest req;
    req.form = QStringLiteral("DONG");
    req.from = QStringLiteral("2026030201");
    req.to = QStringLiteral("2026030202");
    req.pdf = pdf;
    req.dataFolder = data;
    return shell::runHeadlessPrint(*rt, req);
  }

  // Every file opened, and every name looked at, at most once; every
  // folder listed at most once (no name of the run is missing).
  static void expectOnce(const Calls& c) {
    for (FileCall k : {FileCall::Open, FileCall::Status, FileCall::Listing})
      EXPECT_TRUE(c.repeated(k).isEmpty()) << callName(k) << ": " << c.repeated(k).join(", ").toStdString();
  }

  // The fixture's last document is one the correction refuses: its box, at
  // the opening of the form, is answered.
  ui::ScriptedAnswers answers;
  QTemporaryDir dir;
  QString data;
  vars::Registry g;
  std::unique_ptr<shell::Runtime> rt;
};

TEST_F(DataFolderCalls, ThePrintOfTwoDocumentsTouchesEachFileOnce) {
  Watch w(data);
  ASSERT_EQ(print(dir.filePath("out.pdf")), 0);
  ASSERT_TRUE(QFile::exists(dir.filePath("out.pdf")));
  const Calls& c = w.calls();
  std::printf("kvqc --print DONG of two documents on the data folder: %s\n", c.report().c_str());
  expectOnce(c);
  // The containers and the form's table: opened once each, the form's table
  // also for its stored print rows.
  for (const char* f : {"kvqc_kdbf.dbc", "kvqc_kdbf.dct", "kvqc_mdbf.dbc", "kvqc_mdbf.dct", "kvqc_sdbf.dbc",
                        "kvqc_sdbf.dct", "kdbf/dong.dbf"})
    EXPECT_EQ(c.seen.at(FileCall::Open).count(QString::fromLatin1(f)), 1u) << f;
  // The tables of the start-up are all opened.
  for (const char* f : {"sdbf/pp.dbf", "sdbf/gorae.dbf", "sdbf/l_control.dbf", "mdbf/mdesign.dbf", "mdbf/mdes.dbf"})
    EXPECT_EQ(c.seen.at(FileCall::Open).count(QString::fromLatin1(f)), 1u) << f;
  // No look at a name before its open: the only status calls are the pack
  // guard's marker, the check that the file opened is still the one there,
  // and the data folder's own, when the run finds it.
  for (const auto& [name, n] : c.seen.at(FileCall::Status))
    EXPECT_TRUE(name == u"." || name.endsWith(QLatin1String(".swap")) || c.seen.at(FileCall::Open).count(name))
        << name.toStdString();
}

TEST_F(DataFolderCalls, AStartThatOpensTheFormTouchesEachFileOnce) {
  Watch w(data);
  rt->installation().overrideShareFolder(data);
  shell::StartupHooks hooks;
  hooks.showStartWindows = false;
  shell::Startup start(*rt, nullptr, hooks);
  start.run();
  {
    weighing::DongForm form(*rt);
    ASSERT_TRUE(form.openForm());
  }
  start.shutdown();
  const Calls& c = w.calls();
  std::printf("a start that opens the DONG form, on the data folder: %s\n", c.report().c_str());
  expectOnce(c);
  EXPECT_EQ(c.seen.at(FileCall::Open).count(QStringLiteral("kdbf/dong.dbf")), 1u);
}

// Another workstation, after this one started, lists a new table in the
// test-record container and stores a document in it, and stores a document
// in a table this run holds: the run finds and reads both.
TEST_F(DataFolderCalls, WhatAnotherWorkstationMakesAfterTheStartIsFoundAndRead) {
  rt->installation().overrideShareFolder(data);
  shell::StartupHooks hooks;
  hooks.showStartWindows = false;
  shell::Startup start(*rt, nullptr, hooks);
  start.run();
  weighing::DongForm form(*rt);
  ASSERT_TRUE(form.openForm());
  const QString kdbf = shell::containerFile(data, QString::fromLatin1(schema::kTestContainer));
  const pid_t other = xb::testing::spawn([&] {
    xb::Container c = xb::Container::open(kdbf);
    c.createTable(QStringLiteral("LATE"), {{"DOCUNO", xb::FieldType::Character, 10}, {"NOTE", xb::FieldType::Character, 20}},
                  data + QStringLiteral("/kdbf/late.dbf"));
    auto late = c.openTable(QStringLiteral("LATE"));
    xb::Row r = late->blankRow();
    r.values[0] = QStringLiteral("2026040101");
    r.values[1] = QStringLiteral("늦게 온 서류");
    late->append(r);
    auto dong = c.openTable(QStringLiteral("DONG"));
    xb::Row d = dong->blankRow();
    d.values[dong->fieldIndex("DOCUNO")] = QStringLiteral("2026040102");
    dong->append(d);
    return 0;
  });
  ASSERT_EQ(xb::testing::waitFor(other), 0);

  Watch w(data);
  xb::WorkArea& late = shell::openContainerTable(*rt, QString::fromLatin1(schema::kTestContainer), QStringLiteral("LATE"),
                                                 20, QStringLiteral("late"), xb::Buffering::Table);
  ASSERT_EQ(late.reccount(), 1);
  EXPECT_EQ(late.get("docuno").toString().trimmed(), QStringLiteral("2026040101"));
  EXPECT_EQ(late.get("note").toString().trimmed(), QStringLiteral("늦게 온 서류"));
  // The name was missing from what the run had read: the container and the
  // folder were read again, once each.
  EXPECT_EQ(w.calls().seen.at(FileCall::Open).count(QStringLiteral("kvqc_kdbf.dbc")), 1u);
  EXPECT_EQ(w.calls().seen.at(FileCall::Listing).count(QStringLiteral("kdbf")), 1u);
  // The document stored in the form's table is read through the area that holds it.
  xb::WorkArea& dong = *rt->session().area(1);
  dong.revalidate();
  dong.goBottom();
  EXPECT_EQ(dong.get("docuno").toString().trimmed(), QStringLiteral("2026040102"));
  EXPECT_EQ(w.calls().seen.at(FileCall::Open).count(QStringLiteral("kdbf/dong.dbf")), 0u);
  start.shutdown();
}

}  // namespace
