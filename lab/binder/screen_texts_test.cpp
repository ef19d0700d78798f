// The binder screens' texts as drawn in the program's font: "부터" after the
// first receiving date box and "까지" after the second, and every caption of
// the sheets whole in its cell.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/sharedwrite.h"
#include "frame/test_layout.h"
#include "lab/binder/bunmal_form.h"
#include "lab/binder/cmpt_form.h"
#include "lab/binder/cereport_form.h"
#include "lab/binder/flyas_form.h"
#include "lab/binder/gang_form.h"
#include "lab/binder/gorocmnt_form.h"
#include "lab/binder/slag1_form.h"
#include "lab/binder/slag_form.h"
#include "shell/test_plant.h"

namespace {

struct BinderPlant : shell::testing::Plant {
  BinderPlant() { start(); }
};
using Opener = std::function<std::unique_ptr<frame::BaseForm>(BinderPlant&)>;

template <class F>
Opener opener() {
  return [](BinderPlant& p) -> std::unique_ptr<frame::BaseForm> { return shell::testing::openShown<F>(p); };
}

TEST(ReceivingPeriod, FromFollowsTheFirstDateAndUntilTheSecondOnTheBinderForms) {
  const frame::testing::ProgramFont font;
  const std::pair<const char*, Opener> forms[] = {
      {"CEREPORT", opener<binder::CereportForm>()}, {"GOROCMNT", opener<binder::GorocmntForm>()},
      {"BUNMAL", opener<binder::BunmalForm>()},     {"FLYAS", opener<binder::FlyasForm>()},
      {"SLAG1", opener<binder::Slag1Form>()},       {"SLAG", opener<binder::SlagForm>()},
      {"GANG", opener<binder::GangForm>()},
  };
  BinderPlant p;
  // A fly ash document of a kind, so that the form opens without asking for one.
  p.addRow("FLYAS", "2026122601", {{"GUBUN", 2}});
  for (const auto& [name, open] : forms) {
    SCOPED_TRACE(name);
    auto f = open(p);
    frame::testing::expectPeriodWords(*f);
  }
}

TEST(BinderSheets, EveryCaptionStandsWholeInItsCell) {
  const frame::testing::ProgramFont font;
  const std::pair<const char*, Opener> forms[] = {
      {"CEREPORT", opener<binder::CereportForm>()}, {"GOROCMNT", opener<binder::GorocmntForm>()},
      {"BUNMAL", opener<binder::BunmalForm>()},     {"CMPT", opener<binder::CmptForm>()},
      {"FLYAS", opener<binder::FlyasForm>()},       {"SLAG1", opener<binder::Slag1Form>()},
      {"SLAG", opener<binder::SlagForm>()},         {"GANG", opener<binder::GangForm>()},
  };
  BinderPlant p;
  p.addRow("FLYAS", "2026122601", {{"GUBUN", 2}});
  for (const auto& [name, open] : forms) {
    SCOPED_TRACE(name);
    auto f = open(p);
    int cells = 0;
    for (QLabel* l : f->findChildren<QLabel*>()) {
      if (!l->isVisible() || l->frameShape() == QFrame::NoFrame || l->text().trimmed().isEmpty()) continue;
      ++cells;
      EXPECT_TRUE(frame::testing::drawnWhole(l)) << l->text().toStdString() << " in " << l->width() << "x" << l->height();
    }
    EXPECT_GT(cells, 5);
  }
}

// A specimen's number, or an item that two groups share, repeats on the
// sheet: such a box goes by its age or its group too.
TEST(BinderSheets, RepeatedCaptionsAreToldApartByAgeAndGroup) {
  const struct {
    const char* form;
    Opener open;
    const char *box, *name;
  } cases[] = {
      {"CMPT", opener<binder::CmptForm>(), "하중31", "3 일 X 1 하 중 (N)"},
      {"CMPT", opener<binder::CmptForm>(), "하중72", "7 일 X 2 하 중 (N)"},
      {"CMPT", opener<binder::CmptForm>(), "비고9", "28 일 X 3 비 고"},
      {"SLAG1", opener<binder::Slag1Form>(), "S11", "밀 도 시료의 질량 (g) 측 정 치 (1번째)"},
      {"SLAG1", opener<binder::Slag1Form>(), "S122", "강 열 감 량 시료의 질량 (g) 측 정 치 (2번째)"},
  };
  BinderPlant p;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " " + c.box);
    auto f = c.open(p);
    QWidget* b = f->member(QString::fromUtf8(c.box));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(frame::boxCaption(*b), QString::fromUtf8(c.name));
  }
}

}  // namespace
