#pragma once
// The check every family's layouts pass: each prints only names the open form
// gives it (its table's fields and the publics of its load).
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "platform/report/layout_parts.h"
#include "frame/baseform.h"
#include "platform/report/render.h"
#include "platform/ui/messages.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

namespace layouts::testing {

using FormMaker = std::function<std::unique_ptr<frame::BaseForm>(shell::Runtime&)>;

template <class F>
std::unique_ptr<frame::BaseForm> make(shell::Runtime& rt) {
  return std::make_unique<F>(rt);
}

// `forms` names each form of the family (its table's name) with its maker;
// every one has a layout print/<NAME>.json among `layouts`, and every layout
// a form.
inline void expectOnlyKnownNames(const QList<NamedLayout>& layouts,
                                 const QList<std::pair<const char*, FormMaker>>& forms) {
  EXPECT_EQ(layouts.size(), forms.size());
  for (const auto& [name, open] : forms) {
    SCOPED_TRACE(name);
    const QString file = QStringLiteral("print/%1.json").arg(QString::fromLatin1(name));
    const auto it = std::find_if(layouts.begin(), layouts.end(), [&](const NamedLayout& n) { return n.file == file; });
    ASSERT_NE(it, layouts.end());
    shell::testing::Plant p;
    p.start();
    std::unique_ptr<frame::BaseForm> form = open(*p.rt);
    ui::ScriptedAnswers quiet;
    ASSERT_TRUE(form->openForm());
    const QStringList unknown = report::unknownNames(it->layout, schema::table(QString::fromLatin1(name)).fields, p.g);
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(", ").toStdString();
  }
}

}  // namespace layouts::testing
