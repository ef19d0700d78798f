#pragma once
// The panels' test plant and the form that records what its panels call,
// shared by the panel test files.
#include <QApplication>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "frame/baseform.h"
#include "frame/panels/ipdo.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "shell/test_plant.h"

namespace {

using namespace frame::panels;
using shell::testing::Plant;
using xb::FieldType;

const QString kDoc = QStringLiteral("2026122601");

QList<xb::Field> numbered(const QString& stem, int n) {
  QList<xb::Field> f;
  for (int k = 1; k <= n; ++k) f.push_back({stem + QString::number(k), FieldType::Numeric, 8, 1});
  return f;
}

QList<xb::Field> propertyFields(const QList<PropertyItem>& items) {
  QList<xb::Field> f;
  for (const PropertyItem& it : items)
    for (const QString& n : {it.field1, it.field2, it.fieldStd}) f.push_back({n, FieldType::Numeric, 8, 3});
  return f;
}

// A started plant with the tables of the six forms that place panels, one
// document each, and one aggregate kind in JONG.
struct PanelPlant : Plant {
  PanelPlant() {
    start();
    xb::Container c = xb::Container::open(kdbf());
    const QList<xb::Field> head{{"DOCUNO", FieldType::Character, 10}, {"J_CODE", FieldType::Character, 4},
                                {"AGG", FieldType::Character, 40}};
    // A table the data folder already has keeps its own fields.
    auto table = [&](const QString& name, QList<xb::Field> fields) {
      if (!c.tables().contains(name, Qt::CaseInsensitive)) c.createTable(name, head + fields);
      auto t = c.openTable(name);
      xb::Row r = t->blankRow();
      r.values[t->fieldIndex("DOCUNO")] = kDoc;
      r.values[t->fieldIndex("J_CODE")] = QStringLiteral("0001");
      t->append(r);
    };
    table("grade25", numbered("JR", 10) + propertyFields(coarsePropertyItems()));
    table("GRADE5", numbered("JR", 8) + propertyFields(finePropertyItems()) +
                        QList<xb::Field>{{"YUPAN", FieldType::Character, 10}, {"yu_code", FieldType::Numeric, 1}});
    table("newgr25", numbered("JR", 10));
    table("newgr5", numbered("JR", 8));
    table("HAPSUNG", numbered("JR", 8) + numbered("JAN", 8));
    table("HAPSUN25", numbered("JR", 10) + numbered("JAN", 10));

    xb::WorkArea& jong = area(4);
    jong.appendBlank();
    jong.replace("code", "0001");
    jong.replace("name", QStringLiteral("25mm 부순굵은골재"));
    for (int k = 1; k <= 10; ++k) {
      jong.replace("SA" + QString::number(k), 100 - 5 * k);
      jong.replace("HA" + QString::number(k), 90 - 5 * k);
    }
    if (!jong.tableUpdate(false).ok) throw std::runtime_error("JONG not written");
    g.set("ddocuno", kDoc);
  }

  QString sdbf() const { return schema::containerPath(data(), "KVQC_SDBF"); }
  // JONG's first row as another workstation reads it.
  double limitOnDisk(const QString& field) {
    auto t = xb::Container::open(sdbf()).openTable("JONG");
    return t->read(1).values[t->fieldIndex(field)].toDouble();
  }
};

// A form that records every call its panels make.
struct Host : frame::BaseForm, PanelHost {
  std::function<void(Host&)> place;
  QStringList calls;
  QLineEdit* outside = nullptr;

  Host(shell::Runtime& rt, const QString& name, std::function<void(Host&)> p)
      : BaseForm(rt, name, name), place(std::move(p)) {
    for (const char* n : {"ga_grade25", "ga_grade5", "ga_newgr25", "ga_newgr5", "GA_HAP", "GA_HAP1", "화면계산표시1",
                          "골재그래프표시1", "sj_save"}) {
      const QString name = QString::fromUtf8(n);
      define(name, [this, name](const QString& doc) {
        calls << (doc.isEmpty() ? name : name + "(" + doc.trimmed() + ")");
      });
    }
  }
  void 화면계산표시() override {
    calls << QStringLiteral("화면계산표시");
    BaseForm::화면계산표시();
  }
  void 골재그래프표시() override { calls << QStringLiteral("골재그래프표시"); }

 protected:
  void build() override {
    outside = new QLineEdit(this);
    outside->setObjectName(QStringLiteral("밖"));
    outside->setGeometry(1000, 760, 40, 20);
    place(*this);
  }
};

// The form of table `table` with what `place` puts on it, open and shown,
// JONG on the document's kind, no call recorded yet.
inline std::unique_ptr<Host> openShownHost(PanelPlant& p, const QString& table, std::function<void(Host&)> place) {
  auto h = std::make_unique<Host>(*p.rt, table, std::move(place));
  {
    ui::ScriptedAnswers opening;
    EXPECT_TRUE(h->openForm());
    for (const ui::Message& m : opening.seen()) ADD_FAILURE() << m.text.toStdString();
  }
  p.area(4).goTop();
  h->table().goTop();
  h->refreshForm();
  h->show();
  QApplication::setActiveWindow(h.get());
  h->calls.clear();
  return h;
}

}  // namespace
