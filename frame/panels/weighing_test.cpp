// The weighing extension panels on a stub host that records each
// recalculation and the work area selected when it ran, over tables made here
// with the fields the panels bind.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/containers.h"
#include "frame/panels/weighing.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/errors.h"
#include "shell/test_plant.h"

namespace {

using namespace frame::panels;
using xb::FieldType;

constexpr int kToleranceArea = 8;  // where the weighing screens keep dong1

QList<xb::Field> fieldRun(const char* stem, int first, int last, FieldType t, int width, int dec = 0) {
  QList<xb::Field> f;
  for (int k = first; k <= last; ++k) f.push_back({QString::fromLatin1(stem) + QString::number(k), t, width, dec});
  return f;
}

// One record table holding the extension fields of DONG, WCON and GONGJUNG
// (the panels tell them apart by name only), and the tolerance table.
struct WeighingPlant : shell::testing::Plant {
  WeighingPlant() {
    start();
    xb::Container c = xb::Container::open(kdbf());
    const auto C = FieldType::Character;
    const auto N = FieldType::Numeric;
    QList<xb::Field> rec{{"DOCUNO", C, 10}, {"S21", N, 5, 1}, {"S22", N, 5, 1}, {"S23", N, 5, 1},
                         {"S71", N, 5, 1},  {"S72", N, 5, 1}, {"S73", N, 5, 1}};
    rec += fieldRun("SU", 19, 27, C, 6) + fieldRun("AE", 7, 15, N, 5, 2) + fieldRun("PA", 19, 27, C, 10);
    rec += fieldRun("SIL", 19, 27, C, 6) + fieldRun("SIR", 19, 27, C, 6) + fieldRun("GI", 19, 27, N, 5, 1) +
           fieldRun("OC", 19, 27, C, 4);
    rec += fieldRun("SS", 19, 27, C, 6) + fieldRun("O", 19, 27, C, 10) + fieldRun("AD", 10, 14, N, 6, 2) +
           fieldRun("PAN", 19, 27, C, 10);
    c.createTable("weighext", rec);
    auto t = c.openTable("weighext");
    xb::Row r = t->blankRow();
    r.values[t->fieldIndex("DOCUNO")] = QStringLiteral("2026122601");
    t->append(r);
    c.createTable("tolext", fieldRun("AR", 19, 27, N, 5, 1));
    auto tol = c.openTable("tolext");
    tol->append(tol->blankRow());
    g.set("ddocuno", QStringLiteral("2026122601"));
  }
};

// Records 화면계산표시 with the area selected when it ran: "@1", "@8".
struct StubHost : frame::BaseForm, PanelHost {
  QString panelClass;
  QWidget* panel = nullptr;
  QLineEdit* outside = nullptr;
  QStringList calls;

  StubHost(shell::Runtime& rt, QString cls) : BaseForm(rt, "weighext", "weighext"), panelClass(std::move(cls)) {}
  void 화면계산표시() override { calls << QStringLiteral("@%1").arg(rt().session().selected()); }

 protected:
  void build() override {
    outside = new QLineEdit(this);
    outside->setGeometry(900, 700, 40, 20);
    panel = makeWeighingPanel(*this, *this, panelClass, this);
    panel->move(10, 10);
    panel->adjustSize();
  }
};

std::unique_ptr<StubHost> openStub(WeighingPlant& p, const QString& cls) {
  // The plant serves one stub after another.
  xb::Session& s = p.rt->session();
  if (s.used(kToleranceArea)) s.close(kToleranceArea);
  s.select(1);
  auto h = std::make_unique<StubHost>(*p.rt, cls);
  ui::ScriptedAnswers opening;
  EXPECT_TRUE(h->openForm());
  for (const ui::Message& m : opening.seen()) ADD_FAILURE() << m.text.toStdString();
  p.rt->session().use(xb::Container::open(p.kdbf()).tablePath("tolext"), "dong1", kToleranceArea);
  p.rt->session().select(1);
  h->table().goTop();
  h->show();
  QApplication::setActiveWindow(h.get());
  return h;
}

struct Column {
  const char* stem;
  const char* after;  // what leaving it records: "@1", "@8" or ""
  bool coloured;
};

struct PanelCase {
  const char* cls;
  int first, last;
  QList<Column> columns;
};

const QList<PanelCase>& panelCases() {
  static const QList<PanelCase> cases = [] {
    const QList<Column> dong{{"설정", "", false}, {"계량", "@1", true},  {"오차", "", false},
                             {"오차율", "", false}, {"판정", "", false}, {"허용", "", true}};
    const QList<Column> gong{
        {"설정", "", false}, {"계량", "@8", true}, {"기준", "@1", true}, {"오차", "@1", false}, {"판정", "@1", false}};
    const QList<Column> wcon{{"설정", "@1", false}, {"보정", "@8", true}, {"계량", "@8", true},
                             {"기준", "@8", true},  {"판정", "", false},  {"오차", "", false}};
    return QList<PanelCase>{{"dong_ad", 19, 22, dong}, {"dong_ad1", 23, 27, dong}, {"gong_ad", 19, 22, gong},
                            {"gong_ad1", 23, 27, gong}, {"wcon_ad1", 23, 27, wcon}};
  }();
  return cases;
}

}  // namespace

// Every box of every panel, left after typing while the tolerance table is
// the selected area: the recalculation runs exactly where the panel's table
// says, in the area it says; and only the entry boxes take the focus colour.
TEST(WeighingPanels, EachBoxRecalculatesAsItsTableSays) {
  WeighingPlant p;
  ui::ScriptedAnswers answers;
  for (const PanelCase& pc : panelCases()) {
    SCOPED_TRACE(pc.cls);
    auto h = openStub(p, QString::fromLatin1(pc.cls));
    auto* panel = qobject_cast<WeighingPanel*>(h->panel);
    ASSERT_NE(panel, nullptr);
    int driven = 0;
    for (int k = pc.first; k <= pc.last; ++k)
      for (const Column& c : pc.columns) {
        const QString name = QString::fromUtf8(c.stem) + QString::number(k);
        SCOPED_TRACE(name.toStdString());
        frame::InputBox* b = panel->box(name);
        ASSERT_NE(b, nullptr);
        h->outside->setFocus(Qt::TabFocusReason);
        p.rt->session().select(kToleranceArea);
        h->calls.clear();
        b->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(b->palette().color(QPalette::Base), c.coloured ? frame::kEntryColour : frame::kWhite);
        QTest::keyClicks(b, "1");
        h->outside->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(h->calls.join(","), QString::fromLatin1(c.after));
        EXPECT_EQ(b->palette().color(QPalette::Base), frame::kWhite);
        ++driven;
      }
    EXPECT_EQ(driven, (pc.last - pc.first + 1) * pc.columns.size());
    // The row labels carry the admixture numbers.
    EXPECT_NE(panel->findChild<QLabel*>(), nullptr);
    QStringList captions;
    for (QLabel* l : panel->findChildren<QLabel*>()) captions << l->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("AD%1").arg(pc.first - 12)));
    EXPECT_TRUE(captions.contains(QStringLiteral("AD%1").arg(pc.last - 12)));
  }
  EXPECT_TRUE(answers.seen().isEmpty());
}

// Typed values land in the field the table names: the weighed admixture
// field counts by admixture (ae7 for AD7, ad10 for AD11), the tolerance goes
// into dong1, the error boxes of dong and wcon are bound to nothing.
TEST(WeighingPanels, BoxesStoreIntoTheirFields) {
  struct Case {
    const char* cls;
    const char* member;
    const char* alias;  // "" the record, else dong1
    const char* field;  // "" unbound
  };
  const Case cases[] = {
      {"dong_ad", "설정19", "", "SU19"},     {"dong_ad", "계량19", "", "AE7"},     {"dong_ad", "계량22", "", "AE10"},
      {"dong_ad", "판정20", "", "PA20"},     {"dong_ad", "허용21", "dong1", "AR21"}, {"dong_ad", "오차19", "", ""},
      {"dong_ad", "오차율22", "", ""},       {"dong_ad1", "계량23", "", "AE11"},   {"dong_ad1", "계량27", "", "AE15"},
      {"dong_ad1", "허용27", "dong1", "AR27"}, {"gong_ad", "설정19", "", "SIL19"},   {"gong_ad", "계량20", "", "SIR20"},
      {"gong_ad", "기준21", "", "GI21"},     {"gong_ad", "오차22", "", "OC22"},    {"gong_ad1", "판정27", "", "PA27"},
      {"wcon_ad1", "설정23", "", "SS23"},    {"wcon_ad1", "보정24", "", "O24"},    {"wcon_ad1", "계량23", "", "AD10"},
      {"wcon_ad1", "계량27", "", "AD14"},    {"wcon_ad1", "기준25", "", "GI25"},   {"wcon_ad1", "판정26", "", "PAN26"},
      {"wcon_ad1", "오차27", "", ""},
  };
  WeighingPlant p;
  ui::ScriptedAnswers answers;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " " + c.member);
    auto h = openStub(p, QString::fromLatin1(c.cls));
    auto* panel = qobject_cast<WeighingPanel*>(h->panel);
    ASSERT_NE(panel, nullptr);
    frame::InputBox* b = panel->box(QString::fromUtf8(c.member));
    ASSERT_NE(b, nullptr);
    if (!*c.field) {
      EXPECT_FALSE(b->binding().bound());
      continue;
    }
    b->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(b, "12");
    h->outside->setFocus(Qt::TabFocusReason);
    xb::WorkArea* wa = *c.alias ? p.rt->session().area(QString::fromLatin1(c.alias)) : p.rt->session().area(1);
    ASSERT_NE(wa, nullptr);
    EXPECT_EQ(wa->get(QString::fromLatin1(c.field)).toString().trimmed(), "12");
  }
}

// Masks: two decimals on every weighed dong value and on the first and third
// set values of a dong panel; the gong and wcon panels take free entry.
TEST(WeighingPanels, MasksOnTheBoxesTheTableNames) {
  struct Case {
    const char* cls;
    const char* member;
    const char* mask;
  };
  const Case cases[] = {
      {"dong_ad", "설정19", "99.99"}, {"dong_ad", "설정20", ""},      {"dong_ad", "설정21", "99.99"},
      {"dong_ad", "설정22", ""},      {"dong_ad", "계량20", "99.99"}, {"dong_ad", "허용19", ""},
      {"dong_ad1", "설정23", "99.99"}, {"dong_ad1", "설정24", ""},    {"dong_ad1", "설정25", "99.99"},
      {"dong_ad1", "설정27", ""},     {"dong_ad1", "계량26", "99.99"}, {"gong_ad", "계량19", ""},
      {"gong_ad1", "설정23", ""},     {"wcon_ad1", "계량25", ""},     {"wcon_ad1", "설정23", ""},
  };
  WeighingPlant p;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " " + c.member);
    auto h = openStub(p, QString::fromLatin1(c.cls));
    auto* panel = qobject_cast<WeighingPanel*>(h->panel);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->box(QString::fromUtf8(c.member)), nullptr);
    EXPECT_EQ(panel->box(QString::fromUtf8(c.member))->mask(), QString::fromLatin1(c.mask));
  }
}

// The strength panels are the frame's containers: three boxes each on their
// fields with one decimal, the unit label, and no recalculation on leaving.
TEST(WeighingPanels, StrengthPanelsStartNoRecalculation) {
  struct Case {
    const char* cls;
    const char* caption;
    const char* members[3];
    const char* fields[3];
  };
  const Case cases[] = {{"강도28", "28일강도", {"s281", "s282", "s283"}, {"S21", "S22", "S23"}},
                        {"강도7", "7일강도", {"s71", "s72", "s73"}, {"S71", "S72", "S73"}}};
  WeighingPlant p;
  ui::ScriptedAnswers answers;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    auto h = openStub(p, QString::fromUtf8(c.cls));
    auto* panel = qobject_cast<frame::FieldContainer*>(h->panel);
    ASSERT_NE(panel, nullptr);
    QStringList captions;
    for (QLabel* l : panel->findChildren<QLabel*>()) captions << l->text();
    EXPECT_EQ(captions, (QStringList{QString::fromUtf8(c.caption), "MPa"}));
    for (int i = 0; i < 3; ++i) {
      frame::InputBox* b = panel->input(QString::fromLatin1(c.members[i]));
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->mask(), "999.9");
      p.rt->session().select(kToleranceArea);
      h->calls.clear();
      b->setFocus(Qt::TabFocusReason);
      EXPECT_EQ(b->palette().color(QPalette::Base), frame::kEntryColour);
      QTest::keyClicks(b, "25.5");
      h->outside->setFocus(Qt::TabFocusReason);
      EXPECT_TRUE(h->calls.isEmpty());
      EXPECT_DOUBLE_EQ(p.rt->session().area(1)->get(QString::fromLatin1(c.fields[i])).toDouble(), 25.5);
    }
  }
}

TEST(WeighingPanels, AnUnknownClassIsRefused) {
  WeighingPlant p;
  StubHost h(*p.rt, QStringLiteral("dong_ad2"));
  EXPECT_THROW(makeWeighingPanel(h, h, QStringLiteral("dong_ad2"), &h), shell::Failure);
}
