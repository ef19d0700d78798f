#pragma once
// For tests: a plant on one machine - settings, workstation folder and a fresh
// data folder - and a start-up without windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"
#include "platform/ui/messages.h"
#include "schema/schema.h"
#include "shell/connections.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"
#include "shell/startup.h"

namespace shell::testing {

using xb::FieldType;

// A plant on one machine: settings, workstation folder and data folder.
struct Plant {
  QTemporaryDir dir;
  vars::Registry g;
  std::unique_ptr<shell::Runtime> rt;

  QString data() const { return dir.filePath("SEVER_DATA"); }
  QString ws() const { return dir.filePath("LKVQC"); }
  QString kdbf() const { return schema::containerPath(data(), "KVQC_KDBF"); }

  explicit Plant(bool makeData = true) {
    if (makeData) schema::createDataFolder(data());
    QDir().mkpath(ws());
    QSettings s(dir.filePath("kvqc.ini"), QSettings::IniFormat);
    s.setValue("folders/workstation", ws());
    s.setValue("folders/share", data());
    s.sync();
    rt = std::make_unique<shell::Runtime>(std::make_unique<shell::Installation>(dir.filePath("kvqc.ini")), &g);
    shell::setRuntime(rt.get());
    live().push_back(this);
  }

  // The run in force goes back to the latest plant still there, or to none:
  // a later test never finds this one's, gone with it.
  ~Plant() {
    shell::disconnectAll(*rt);
    std::erase(live(), this);
    if (current() == rt.get()) shell::setRuntime(live().empty() ? nullptr : live().back()->rt.get());
  }

  static std::vector<Plant*>& live() {
    static std::vector<Plant*> plants;
    return plants;
  }
  static shell::Runtime* current() {
    try {
      return &shell::rt();
    } catch (const std::logic_error&) {
      return nullptr;
    }
  }

  // Runs the start-up without windows; the outside connections go to the
  // embedded SQLite files of the data folder unless the settings say otherwise.
  void start() {
    shell::StartupHooks hooks;
    hooks.showStartWindows = false;
    shell::Startup(*rt, nullptr, hooks).run();
  }

  // Installation settings, written at once.
  void set(const QString& key, const QVariant& value) {
    rt->installation().settings().setValue(key, value);
    rt->installation().settings().sync();
  }

  // A test-record table of KVQC_KDBF with a header and some rows.
  // A table of that name that a fresh data folder already holds takes these
  // fields instead of its own.
  void addForm(const QString& name, const QList<QStringList>& rows = {}) {
    xb::Container c = xb::Container::open(kdbf());
    const QList<xb::Field> fields{{"DOCUNO", FieldType::Character, 10}, {"AGG", FieldType::Character, 20},
                                  {"NAP", FieldType::Character, 20}, {"VAL", FieldType::Numeric, 6, 1}};
    if (c.tables().contains(name, Qt::CaseInsensitive)) {
      const QString path = c.tablePath(name);
      QFile::remove(path);
      xb::CreateOptions opt;
      opt.containerPath = kdbf();
      xb::DbfTable::create(path, fields, opt);
    } else {
      c.createTable(name, fields);
    }
    auto t = c.openTable(name);
    for (const auto& r : rows) {
      xb::Row row = t->blankRow();
      row.values[0] = r.value(0);
      row.values[1] = r.value(1);
      t->append(row);
    }
  }

  // Starts the program and opens `form` on its table (named by the form), with
  // area 1 selected on the first row.
  void startWith(QWidget& form, const QString& name) {
    start();
    form.setObjectName(name);
    shell::form_load(*rt, &form);
    rt->session().select(1);
    area(1).goTop();
  }

  // A row of KVQC_KDBF's `table` written as another workstation would: the
  // document number and the fields `values` names, in either case.
  void addRow(const QString& table, const QString& docuno, const std::map<QString, QVariant>& values) {
    auto t = xb::Container::open(kdbf()).openTable(table);
    xb::Row row = t->blankRow();
    for (int i = 0; i < t->fields().size(); ++i) {
      const QString name = t->fields()[i].name;
      if (name.compare(QLatin1String("DOCUNO"), Qt::CaseInsensitive) == 0) row.values[i] = docuno;
      for (const auto& [field, value] : values)
        if (name.compare(field, Qt::CaseInsensitive) == 0) row.values[i] = value;
    }
    t->append(row);
  }
  // A field as another reader of the table sees it.
  QVariant stored(const QString& table, const QString& field, int recno = 1) {
    auto t = xb::Container::open(kdbf()).openTable(table);
    return t->read(recno).values[t->fieldIndex(field)];
  }
  int rows(const QString& table) { return xb::Container::open(kdbf()).openTable(table)->recordCount(); }

  xb::WorkArea& area(int n) {
    xb::WorkArea* a = rt->session().area(n);
    if (!a) throw std::runtime_error("area not open");
    return *a;
  }
};

// A form (any class with openForm()) opened without a message and shown, as
// the menu opens it; a box at opening fails the test.
template <class F>
std::unique_ptr<F> openShown(Plant& p) {
  auto f = std::make_unique<F>(*p.rt);
  ui::ScriptedAnswers opening;
  EXPECT_TRUE(f->openForm());
  for (const ui::Message& m : opening.seen()) ADD_FAILURE() << m.text.toStdString();
  f->show();
  QApplication::setActiveWindow(f.get());
  return f;
}

// The text of a printed PDF with the blanks removed (pdftotext drops the narrow
// blanks between Hangul syllables, so only blank-free text compares reliably).
inline QString pdfText(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  p.waitForFinished();
  return QString::fromUtf8(p.readAllStandardOutput()).remove(QLatin1Char(' '));
}

}  // namespace shell::testing
