// The flows that cross families, walked on one data folder through the forms
// as the menu opens them: the grading tests into the acceptance reports and
// the moisture log, the log and the standard mix into the field mix, the
// field mix into the weighing records and the process-control report, and
// the strength records into the specimen register and the control chart.
// The design basis takes no strength record (its specimen strengths and the
// plant's standard deviation are typed into the document), so no step
// hands strengths to it. Every expected number is worked out here by hand from what was typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <map>
#include <memory>

#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "frame/numbering.h"
#include "frame/panels/sieves.h"
#include "lab/aggregate/acceptance_form.h"
#include "lab/aggregate/newgr25_form.h"
#include "lab/aggregate/newgr5_form.h"
#include "lab/aggregate/test_fixture.h"
#include "lab/concrete/gcre_form.h"
#include "lab/concrete/strep2_form.h"
#include "plant/charts/chart_form.h"
#include "plant/fieldmix/hjbhap_form.h"
#include "plant/inspection/rchk_form.h"
#include "plant/moisture/pyo1_form.h"
#include "plant/production/gongjung_form.h"
#include "plant/production/gongjung_print.h"
#include "plant/weighing/dong_form.h"
#include "plant/weighing/wcon_form.h"
#include "platform/sql/connection.h"
#include "platform/sql/sqlite.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/test_plant.h"

// Texts in a failure, readable.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

namespace fp = frame::panels;
using Values = std::map<QString, QVariant>;

// Every document of the chain is made on this day, so all carry its number.
const QDate kDay(2026, 3, 16);
const QString kNumber = QStringLiteral("2026031601");

// The plant: two aggregate kinds with their limits, one admixture and mix 7
// of series 1 (G1 1000, S1 800, C1 320, W1 160, AD1 3.2 per m3).
struct ChainPlant : aggregate::testing::KindPlant {
  ChainPlant()
      : KindPlant({{"0001", "25mm 굵은골재", {0, 100, 100, 0, 60, 0, 10, 5, 0}, {0, 100, 95, 0, 25, 0, 0, 0, 0}},
                   {"0002", "잔골재", {100, 100, 100, 85, 60, 30, 10}, {100, 95, 80, 50, 25, 10, 2}}}) {
    frame::setToday(kDay);
    addRowTo(schema::kMasterContainer, "HONHWA", {{"CODE", "0001"}, {"NAME", QStringLiteral("감수제A")}});
    addRowTo(schema::kMixContainer, "MDESIGN",
             {{"MSX", "1"}, {"CODE", 7.0}, {"G25", 1000.0}, {"SAND", 800.0}, {"CEMENT", 320.0}, {"WATER", 160.0},
              {"ADM", 3.2}, {"WC", 50.0}, {"SA", 44.4}, {"GMAX", "25"}, {"HCGD", 24.0}, {"SLMP", 150.0}});
    if (xb::WorkArea* md = rt->session().area(50)) md->refresh();
  }
  ~ChainPlant() { frame::setToday({}); }

  void addRowTo(const QString& container, const QString& table, const Values& values) {
    auto t = xb::Container::open(schema::containerPath(data(), container)).openTable(table);
    xb::Row row = t->blankRow();
    for (int i = 0; i < t->fields().size(); ++i)
      if (auto it = values.find(t->fields()[i].name.toUpper()); it != values.end()) row.values[i] = it->second;
    t->append(row);
  }
  // A field of the first row of `table` with the chain's number, as another
  // workstation reads it from the file.
  QVariant stored(const QString& table, const QString& field, const QString& docuno = kNumber) {
    auto t = xb::Container::open(kdbf()).openTable(table);
    if (t->fieldIndex(field) < 0) {
      ADD_FAILURE() << table.toStdString() << " has no field " << field.toStdString();
      return {};
    }
    for (int r = 1; r <= t->recordCount(); ++r) {
      const xb::Row row = t->read(r);
      if (!row.deleted && row.values[t->fieldIndex("DOCUNO")].toString().trimmed() == docuno)
        return row.values[t->fieldIndex(field)];
    }
    ADD_FAILURE() << table.toStdString() << " has no " << docuno.toStdString();
    return {};
  }
  double number(const QString& table, const QString& field) { return stored(table, field).toDouble(); }
  // A text field without its padding.
  QString text(const QString& table, const QString& field) {
    QString t = stored(table, field).toString();
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    return t;
  }
};

// A form opened as the menu opens it; no message at opening.
template <class F>
std::unique_ptr<F> open(ChainPlant& p) {
  return shell::testing::openShown<F>(p);
}

// "입력" of the form's button bar: a new document of today's next number.
void enter(frame::BaseForm& f) {
  auto* bar = f.findChild<frame::ButtonBar*>();
  ASSERT_NE(bar, nullptr);
  bar->button(QStringLiteral("작업"))->click();
  QApplication::processEvents();
}

// Into a box, over its content, and out to `away`, as a user types.
void typeInto(QWidget* box, const QString& text, QWidget* away) {
  ASSERT_NE(box, nullptr);
  ASSERT_NE(away, nullptr);
  box->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
  QTest::keyClicks(box, text);
  away->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}
void type(frame::BaseForm& f, const QString& box, const QString& text, const QString& away = "서류날짜") {
  QWidget* b = f.member(box);
  ASSERT_NE(b, nullptr) << box.toStdString();
  typeInto(b, text, f.member(away));
}

// The kind chosen in the header lookup (which writes code and name and
// recalculates).
void chooseKind(aggregate::GradingTestForm& f, const char* code, const char* name) {
  f.table().replace("J_CODE", QString::fromLatin1(code));
  f.table().replace("AGG", QString::fromUtf8(name));
  f.화면계산표시();
}

void typeMasses(aggregate::GradingTestForm& f, const QList<double>& masses) {
  for (int k = 1; k <= masses.size(); ++k)
    if (masses[k - 1] > 0)
      typeInto(f.panel()->box(fp::kMass, k), QString::number(masses[k - 1]), f.member(QStringLiteral("서류날짜")));
}

QString shownPassing(aggregate::GradingTestForm& f, int row) {
  return f.panel()->box(fp::kPassing, row)->shown().trimmed();
}

// The retained masses of the day's two grading tests. Fine (10, 5, 2.5,
// 1.2, 0.6, 0.3, 0.15 mm, pan): 500 g. Coarse (50, 40, 25, 20, 13, 10, 5,
// 2.5, 1.2 mm, pan): 6500 g.
const QList<double> kFine{0, 10, 60, 90, 130, 120, 60, 30};
const QList<double> kCoarse{0, 0, 250, 1500, 2500, 1200, 900, 100, 30, 20};

// a. The grading tests feed the acceptance reports and the moisture log.
void gradingIntoAcceptanceAndLog(ChainPlant& p) {
  {
    auto f = open<aggregate::Newgr5Form>(p);
    enter(*f);
    ASSERT_EQ(f->table().get("DOCUNO").toString().trimmed(), kNumber);
    chooseKind(*f, "0002", "잔골재");
    typeMasses(*f, kFine);
  }
  {
    auto f = open<aggregate::Newgr25Form>(p);
    enter(*f);
    ASSERT_EQ(f->table().get("DOCUNO").toString().trimmed(), kNumber);
    chooseKind(*f, "0001", "25mm 굵은골재");
    typeMasses(*f, kCoarse);
  }
  ui::ScriptedAnswers quiet;
  {
    // The fine acceptance report of the same number takes the masses.
    auto f = open<aggregate::Grade5Form>(p);
    enter(*f);
    ASSERT_EQ(f->table().get("DOCUNO").toString().trimmed(), kNumber);
    chooseKind(*f, "0002", "잔골재");
    f->importBox()->click();
    QApplication::processEvents();
    for (int k = 1; k <= kFine.size(); ++k)
      EXPECT_DOUBLE_EQ(p.number("GRADE5", "JR" + QString::number(k)), kFine[k - 1]) << "JR" << k;
    // Cumulative retained 0, 10, 70, 160, 290, 410, 470 of 500 g: passing
    // 100, 98, 86, 68, 42, 18, 6 %; FM (0+2+14+32+58+82+94)/100 = 2.82.
    const QStringList passing{"100.0", "98.0", "86.0", "68.0", "42.0", "18.0", "6.0"};
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(shownPassing(*f, k), passing[k - 1]) << "fine row " << k;
    EXPECT_EQ(f->panel()->label(fp::kFineness)->text().trimmed(), "2.82");
  }
  {
    auto f = open<aggregate::Grade25Form>(p);
    enter(*f);
    ASSERT_EQ(f->table().get("DOCUNO").toString().trimmed(), kNumber);
    chooseKind(*f, "0001", "25mm 굵은골재");
    f->importBox()->click();
    QApplication::processEvents();
    for (int k = 1; k <= kCoarse.size(); ++k)
      EXPECT_DOUBLE_EQ(p.number("GRADE25", "JR" + QString::number(k)), kCoarse[k - 1]) << "JR" << k;
    // Passing on the limited sieves: 40 mm 100, 25 mm 6250/6500 = 96.2,
    // 13 mm 2250/6500 = 34.6, 5 mm 150/6500 = 2.3, 2.5 mm 50/6500 = 0.8.
    const QStringList passing{"0.0", "100.0", "96.2", "0.0", "34.6", "0.0", "2.3", "0.8", "0.0"};
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(shownPassing(*f, k), passing[k - 1]) << "coarse row " << k;
    // The report's modulus of a 25 mm kind: retained 40 mm 0, 5 mm 97.7,
    // 2.5 mm 99.2, the unlimited 20 and 10 mm at the sieve above (25 mm
    // 3.8, 13 mm 65.4), and 400 for the four finer sieves:
    // (0 + 97.7 + 99.2 + 3.8 + 65.4 + 400) / 100 = 6.661.
    EXPECT_EQ(f->panel()->label(fp::kFineness)->text().trimmed(), "6.66");
  }
  for (const ui::Message& m : quiet.seen()) ADD_FAILURE() << "acceptance: " << m.text.toStdString();
  // The tests the reports read open again afterwards, on the same document.
  EXPECT_EQ(open<aggregate::Newgr5Form>(p)->table().get("DOCUNO").toString().trimmed(), kNumber);
  EXPECT_EQ(open<aggregate::Newgr25Form>(p)->table().get("DOCUNO").toString().trimmed(), kNumber);
}

// The day's moisture log: sand S1 and gravel G1 read at 08:00, the 5 mm
// overlaps from the grading tests.
void moistureLog(ChainPlant& p) {
  auto f = open<moisture::Pyo1Form>(p);
  enter(*f);
  ASSERT_EQ(f->table().get("DOCUNO").toString().trimmed(), kNumber);
  const QString away = QStringLiteral("서류번호");
  // Sand S1, slot 1: sample 500 g, flask with water 700 g, flask with water
  // and sample 993 g, density 2.6.
  for (const auto& [box, value] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Embossedfield8", "0800"}, {"Embossedfield32", "500"}, {"Embossedfield44", "700"},
           {"Embossedfield56", "993"}, {"Embossedfield65", "2.6"}})
    type(*f, QString::fromLatin1(box), QString::fromLatin1(value), away);
  // Gravel G1, slot 1: 2030 g in air, 1250 g in water, density 2.65.
  for (const auto& [box, value] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Embossedfield5", "0800"}, {"Embossedfield29", "2030"}, {"Embossedfield41", "1250"},
           {"Embossedfield53", "2.65"}})
    type(*f, QString::fromLatin1(box), QString::fromLatin1(value), away);
  // The overlap slots S1 (1) and G1 (5) at 08:00, then the grading import.
  type(*f, "Embossedfield95", "0800", away);
  type(*f, "Embossedfield93", "0800", away);
  ui::ScriptedAnswers quiet;
  f->gradingCheck()->click();
  QApplication::processEvents();
  for (const ui::Message& m : quiet.seen()) ADD_FAILURE() << "log: " << m.text.toStdString();

  // Sand (wet basis): D = 500 + 700 - 993 = 207, E = 500 / 2.6 = 192.31,
  // (207 - 192.31) / (500 - 192.31) = 4.77 -> 4.8 %.
  EXPECT_DOUBLE_EQ(p.number("PYO1", "p1"), 4.8);
  // Gravel: N = 1250 x 2.65 / 1.65 = 2007.6, (2030 - 2007.6) / 2007.6 = 1.1 %.
  EXPECT_DOUBLE_EQ(p.number("PYO1", "gp1"), 1.1);
  // Fine test: through 5 mm 490 g (rows 3 to 8), on it 10 g (rows 1, 2):
  // 2.0 % of the sand stays on 5 mm.
  EXPECT_DOUBLE_EQ(p.number("PYO1", "jax1"), 490);
  EXPECT_DOUBLE_EQ(p.number("PYO1", "jbx1"), 10);
  EXPECT_DOUBLE_EQ(p.number("PYO1", "jp1"), 2.0);
  // Coarse test: through 5 mm 150 g (rows 8 to 10), on it 6350 g: 2.3 % of
  // the gravel passes 5 mm.
  EXPECT_DOUBLE_EQ(p.number("PYO1", "jax5"), 150);
  EXPECT_DOUBLE_EQ(p.number("PYO1", "jbx5"), 6350);
  EXPECT_DOUBLE_EQ(p.number("PYO1", "jp5"), 2.3);
}

// What the log holds in force at 10:30, as a batch record took it over:
// S1 4.8 %, G1 1.1 %, S1 retained on 5 mm 2.0 %, G1 passing it 2.3 %.
void expectLogInForce(ChainPlant& p, const QString& table) {
  SCOPED_TRACE(table.toStdString());
  for (const auto& [field, value] : std::initializer_list<std::pair<const char*, double>>{
           {"ps1", 4.8}, {"pg1", 1.1}, {"g1s1", 2.0}, {"s1g1", 2.3}})
    EXPECT_DOUBLE_EQ(p.number(table, QString::fromLatin1(field)), value) << field;
}

// The field mix of mix 7 with the log in force at 10:30 (wet basis).
// Overlaps: 0.977 G + 0.020 S = 1000 and 0.023 G + 0.980 S = 800 give
// G = 964 / 0.957 = 1007.3 and S = 758.6 / 0.957 = 792.7; wet masses
// G 1007.3 / (1 - 0.011) = 1018.5 -> 1019 and S 792.7 / (1 - 0.048) =
// 832.7 -> 833; the surface water (1019 - 1007.3) + (833 - 792.7) = 52.0
// leaves W1 160 - 52 = 108.
constexpr double kFieldG1 = 1019, kFieldS1 = 833, kFieldW1 = 108;

// b. The moisture log and the standard mix feed the field mix.
void fieldMix(ChainPlant& p) {
  auto f = open<fieldmix::HjbhapForm>(p);
  enter(*f);
  ASSERT_EQ(f->table().get("DOCUNO").toString().trimmed(), kNumber);
  type(*f, "순번", "7");
  type(*f, "Embossedfield5", "10");
  type(*f, "Embossedfield6", "30");
  ui::ScriptedAnswers quiet;
  auto* check = qobject_cast<QCheckBox*>(f->member("Check2"));
  ASSERT_NE(check, nullptr);
  check->setChecked(true);
  QApplication::processEvents();
  for (const ui::Message& m : quiet.seen()) ADD_FAILURE() << "field mix: " << m.text.toStdString();
  expectLogInForce(p, "HJBHAP");
  auto shown = [&](int n) { return f->output(QStringLiteral("Text%1").arg(n))->text(); };
  auto num = [](double v) { return QString::number(v, 'f', 0).rightJustified(5); };
  EXPECT_EQ(shown(1), " 1000");
  EXPECT_EQ(shown(5), "  800");
  EXPECT_EQ(shown(23), num(kFieldG1));
  EXPECT_EQ(shown(27), num(kFieldS1));
  EXPECT_EQ(shown(33), num(kFieldW1));
  EXPECT_EQ(shown(30), "  320");
}


// What a step's messages were, as failures: none is expected.
void noMessages(const ui::ScriptedAnswers& seen, const char* where) {
  for (const ui::Message& m : seen.seen()) ADD_FAILURE() << where << ": " << m.text.toStdString();
}

// A weighing record of mix 7, 2 m3 mixed at 10:30, its moisture and overlaps
// taken from the log through "표면수불러오기".
template <class F>
std::unique_ptr<F> weighingRecord(ChainPlant& p, const char* table) {
  auto f = open<F>(p);
  {
    // A new record has no volume yet: the form says so and takes 6 m3.
    ui::ScriptedAnswers opening;
    enter(*f);
    for (const ui::Message& m : opening.seen())
      if (m.text != QStringLiteral("m3값이 0입니다!")) ADD_FAILURE() << table << ": " << m.text.toStdString();
  }
  EXPECT_EQ(f->table().get("DOCUNO").toString().trimmed(), kNumber);
  ui::ScriptedAnswers quiet;
  type(*f, "용량", "2.00");
  type(*f, "혼합시각", "1030");
  type(*f, "순번", "7");
  auto* check = f->template findChild<QCheckBox*>("Check2");
  EXPECT_NE(check, nullptr);
  if (check) check->click();
  QApplication::processEvents();
  noMessages(quiet, table);
  expectLogInForce(p, QString::fromLatin1(table));
  // Shown in the crossed boxes: G1S1 the gravel's passing share, S1G1 the
  // sand's retained one.
  EXPECT_EQ(f->box("G1S1")->text().trimmed(), "2.3") << table;
  EXPECT_EQ(f->box("S1G1")->text().trimmed(), "2.0") << table;
  EXPECT_EQ(f->box("S1표면수")->text().trimmed(), "4.8") << table;
  return f;
}

// c. The field mix feeds the weighing records: set values are the field
// mix times 2 m3 (G1 2038, S1 1666, W1 216, C1 640, AD1 6.40).
void weighing(ChainPlant& p) {
  {
    auto f = weighingRecord<weighing::DongForm>(p, "DONG");
    if (::testing::Test::HasFailure()) return;
    const struct {
      const char* field;
      const char* text;
    } set[] = {{"SU1", "2038"}, {"SU5", "1666"}, {"SU8", "  640"}, {"SU11", " 216.0"}, {"SU13", " 6.40"}};
    for (const auto& s : set) EXPECT_EQ(p.text("DONG", s.field), s.text) << s.field;
    // A weighed G1 of 2079 is 2 % over.
    type(*f, "계량1", "2079");
    EXPECT_DOUBLE_EQ(p.number("DONG", "GO1"), 2079);
  }
  {
    auto f = weighingRecord<weighing::WconForm>(p, "WCON");
    const struct {
      const char* field;
      const char* text;
    } set[] = {{"SS1", "  2038"}, {"SS5", "  1666"}, {"SS8", "   640"}, {"SS11", "   216"}, {"SS13", "  6.40"}};
    for (const auto& s : set) EXPECT_EQ(p.text("WCON", s.field), s.text) << s.field;
    type(*f, "계량1", "2079");
    type(*f, "계량5", "1650");
    EXPECT_DOUBLE_EQ(p.number("WCON", "G1"), 2079);
    EXPECT_DOUBLE_EQ(p.number("WCON", "S"), 1650);
  }
}

// c. The weighing record and the field mix feed the process-control report:
// the take-over brings the batch (mix, volume, moisture, weighed masses),
// the recalculation sets the field mix times 2 m3 beside them, and the
// document prints after the moisture lookup.
void processControl(ChainPlant& p) {
  auto f = open<production::GongjungForm>(p);
  ui::ScriptedAnswers quiet;
  enter(*f);
  ASSERT_EQ(f->table().get("DOCUNO").toString().trimmed(), kNumber);
  QStringList windows;
  f->pick = [&](xb::WorkArea& area, const QString& title, const QStringList&) {
    windows << title.trimmed();
    // No intermediate check was made: that window is closed; the weighing
    // window lists the number's one record.
    if (!title.contains(QStringLiteral("재료계량"))) return false;
    area.goTop();
    return !area.eof();
  };
  auto* take = qobject_cast<QCheckBox*>(f->member("Check1"));
  ASSERT_NE(take, nullptr);
  take->click();
  QApplication::processEvents();
  EXPECT_EQ(windows, (QStringList{QStringLiteral(">    중간검사성적서    <"), QStringLiteral(">    재료계량성적서    <")}));
  EXPECT_DOUBLE_EQ(p.number("GONGJUNG", "hon"), p.number("WCON", "hon"));
  noMessages(quiet, "GONGJUNG take-over");
  EXPECT_DOUBLE_EQ(p.number("GONGJUNG", "sno"), 7);
  EXPECT_DOUBLE_EQ(p.number("GONGJUNG", "m3"), 2);
  expectLogInForce(p, "GONGJUNG");
  // Weighed, as the weighing record holds them.
  EXPECT_EQ(p.text("GONGJUNG", "sir1"), "  2079");
  EXPECT_EQ(p.text("GONGJUNG", "sir5"), "  1650");
  // Set: this report corrects pair by pair in whole kilograms. The one pair
  // G1-S1 gives G 1007, S 793; wet G 1007 / 0.989 = 1018.2 -> 1018, S
  // 793 / 0.952 = 833.0 -> 833; surface water 11 + 40 = 51, W1 109; times
  // 2 m3 (the weighing records' general form had G1 2038).
  EXPECT_EQ(p.text("GONGJUNG", "sil1"), "  2036");
  EXPECT_EQ(p.text("GONGJUNG", "sil5"), "  1666");
  EXPECT_EQ(p.text("GONGJUNG", "sil8"), "   640");
  EXPECT_EQ(p.text("GONGJUNG", "sil11"), "   218");
  EXPECT_EQ(p.text("GONGJUNG", "sil13"), "  6.40");
  // Errors: (2079 - 2036) / 2036 = 2.1 % and (1650 - 1666) / 1666 = -1.0 %.
  EXPECT_EQ(p.text("GONGJUNG", "oc1"), "   2");
  EXPECT_EQ(p.text("GONGJUNG", "oc5"), "  -1");

  // The moisture in force at the mixing time 10:30, then the print.
  type(*f, "Text1", "1030");
  auto* check = qobject_cast<QCheckBox*>(f->member("Check2"));
  ASSERT_NE(check, nullptr);
  check->click();
  QApplication::processEvents();
  noMessages(quiet, "GONGJUNG moisture");
  expectLogInForce(p, "GONGJUNG");
  // The crossed boxes: G1S1 shows the gravel's passing share, s1g1 the sand's retained one.
  EXPECT_EQ(f->box("G1S1")->text().trimmed(), "2.3");
  EXPECT_EQ(f->box("s1g1")->text().trimmed(), "2.0");
  EXPECT_EQ(p.text("GONGJUNG", "sil1"), "  2036");
  p.g.set("SS_DOCU", kNumber);
  p.g.set("LL_DOCU", kNumber);
  p.g.set("인쇄양식", 1);
  const QString pdf = p.dir.filePath("gongjung.pdf");
  const shell::PrintOutcome out = production::prt_gong(*p.rt, shell::PrintTarget::Pdf, pdf);
  noMessages(quiet, "GONGJUNG print");
  EXPECT_EQ(out.pages, 1);
  const QString printed = shell::testing::pdfText(pdf);
  EXPECT_TRUE(printed.contains(QStringLiteral("2036"))) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QStringLiteral("2079")));
  // The day's log is still whole: the print's work table is not the log.
  EXPECT_DOUBLE_EQ(p.number("PYO1", "p1"), 4.8);
}

// The shipping database's specimen register rows of the chain's number, as
// the server holds them.
struct RegisterRow {
  double str281 = 0, str282 = 0, str283 = 0, str71 = 0, cair = 0;
};
QList<RegisterRow> registerRows(ChainPlant& p) {
  sql::Connection side(sql::sqliteSettings("chain-side", QDir(p.data()).filePath("shipping.sqlite3")), QString());
  EXPECT_TRUE(side.open().ok());
  QList<RegisterRow> out;
  auto r = side.query("SELECT str281, str282, str283, str71, cair FROM 공시체대장 WHERE docuno = ? ORDER BY str281",
                      {kNumber});
  for (int i = 1; r && i <= r->recordCount(); ++i) {
    const xb::Row row = r->read(i);
    out << RegisterRow{row.values[0].toDouble(), row.values[1].toDouble(), row.values[2].toDouble(),
                       row.values[3].toDouble(), row.values[4].toDouble()};
  }
  return out;
}

// d. The strength records: the product inspection of the chain's day with
// its 7- and 28-day strengths, and the second strength certificate.
void strengthRecords(ChainPlant& p) {
  ui::ScriptedAnswers quiet;
  {
    auto f = open<inspection::RchkForm>(p);
    enter(*f);
    ASSERT_EQ(f->table().get("DOCUNO").toString().trimmed(), kNumber);
    f->dateBox("Dpk1")->setValue(kDay);
    type(*f, "순번", "7");
    type(*f, "공기량", "4.5");
    const struct {
      const char* box;
      const char* typed;
    } strengths[] = {{"강도71", "18.0"},  {"강도72", "18.6"},  {"강도73", "19.2"},
                     {"강도281", "24.5"}, {"강도282", "25.0"}, {"강도283", "26.1"}};
    for (const auto& t : strengths) type(*f, QString::fromUtf8(t.box), QString::fromLatin1(t.typed));
    EXPECT_DOUBLE_EQ(p.number("RCHK", "S281"), 24.5);
    EXPECT_DOUBLE_EQ(p.number("RCHK", "S283"), 26.1);
    // (24.5 + 25.0 + 26.1) / 3 = 25.2; tested 28 days after sampling.
    EXPECT_EQ(p.text("RCHK", "AV28"), " 25.2");
    EXPECT_EQ(p.stored("RCHK", "DATE28").toDate(), kDay.addDays(28));
  }
  {
    auto f = open<concrete::Strep2OnlyForm>(p);
    enter(*f);
    ASSERT_EQ(f->table().get("DOCUNO").toString().trimmed(), kNumber);
    f->dateBox("시료채취일")->setValue(kDay);
    type(*f, "순번", "7");
    for (const auto& [box, typed] : std::initializer_list<std::pair<const char*, const char*>>{
             {"s71", "20.1"}, {"s281", "30.5"}, {"s282", "31.0"}, {"s283", "29.8"}})
      type(*f, QString::fromLatin1(box), QString::fromLatin1(typed));
    // The strengths wait for the next commit; the slump box recalculates.
    type(*f, "슬럼2", "25");
    EXPECT_DOUBLE_EQ(p.number("STREP2", "S21"), 30.5);
    EXPECT_DOUBLE_EQ(p.number("STREP2", "S23"), 29.8);
  }
  noMessages(quiet, "strength records");

  // The specimen register takes both documents' strengths.
  {
    auto f = open<concrete::GcreForm>(p);
    QApplication::processEvents();
    ui::ScriptedAnswers yes([](const ui::Message&) { return ui::Answer::Yes; });
    EXPECT_EQ(f->copyDocument(concrete::RegisterSource::Inspection), 1);
    EXPECT_EQ(f->copyDocument(concrete::RegisterSource::Strength), 1);
    // The inspection's row, then the certificate's (by 28-day strength).
    const QList<RegisterRow> rows = registerRows(p);
    const QList<RegisterRow> expected{{24.5, 25.0, 26.1, 18.0, 4.5}, {30.5, 31.0, 29.8, 20.1, 0}};
    ASSERT_EQ(rows.size(), expected.size());
    for (int i = 0; i < rows.size(); ++i) {
      EXPECT_DOUBLE_EQ(rows[i].str281, expected[i].str281) << i;
      EXPECT_DOUBLE_EQ(rows[i].str282, expected[i].str282) << i;
      EXPECT_DOUBLE_EQ(rows[i].str283, expected[i].str283) << i;
      EXPECT_DOUBLE_EQ(rows[i].str71, expected[i].str71) << i;
      EXPECT_DOUBLE_EQ(rows[i].cair, expected[i].cair) << i;
    }
  }

  // The strength control chart of April (by the 28-day date) pulls the
  // inspection: one row with its three strengths and their mean.
  {
    auto f = open<charts::XrsChartForm>(p);
    f->showSheet = nullptr;
    enter(*f);
    ASSERT_EQ(f->table().get("DOCUNO").toString().trimmed(), kNumber);
    f->dateBox("기간1")->setValue(QDate(2026, 4, 1));
    f->dateBox("기간2")->setValue(QDate(2026, 4, 30));
    qobject_cast<QPushButton*>(f->member("Command16"))->click();  // strength
    qobject_cast<QPushButton*>(f->member("Command9"))->click();   // by design strength
    type(*f, "제품검사", "24");
    qobject_cast<QPushButton*>(f->member("Command7"))->click();   // from the product inspection
    QApplication::processEvents();
    noMessages(quiet, "chart");
    auto t = xb::Container::open(p.kdbf()).openTable("XBAR");
    int rows = 0;
    for (int i = 1; i <= t->recordCount(); ++i) {
      const xb::Row r = t->read(i);
      if (r.deleted || r.values[t->fieldIndex("DOCUNO")].toString().trimmed() != kNumber) continue;
      ++rows;
      EXPECT_DOUBLE_EQ(r.values[t->fieldIndex("S281")].toDouble(), 24.5);
      EXPECT_DOUBLE_EQ(r.values[t->fieldIndex("S282")].toDouble(), 25.0);
      EXPECT_DOUBLE_EQ(r.values[t->fieldIndex("S283")].toDouble(), 26.1);
      EXPECT_DOUBLE_EQ(r.values[t->fieldIndex("XAVE")].toDouble(), 25.2);
      EXPECT_EQ(r.values[t->fieldIndex("TDATE")].toDate(), kDay.addDays(28));
    }
    EXPECT_EQ(rows, 1);
    auto* grid = qobject_cast<QTableWidget*>(f->member("Grid1"));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 4)->text(), "24.5");
    EXPECT_EQ(grid->item(0, 7)->text(), "25.2");
  }
  // The certificate opens again after the register, and the X-R chart pulls
  // the second inspection table after the certificate.
  open<concrete::Strep2OnlyForm>(p);
  {
    auto f = open<charts::XrChartForm>(p);
    f->showSheet = nullptr;
    enter(*f);
    f->dateBox("기간1")->setValue(QDate(2026, 3, 1));
    f->dateBox("기간2")->setValue(QDate(2026, 3, 31));
    qobject_cast<QPushButton*>(f->member("Command16"))->click();
    qobject_cast<QPushButton*>(f->member("Command8"))->click();  // RCHK2: none of the period
    QApplication::processEvents();
  }
  for (const ui::Message& m : quiet.seen())
    if (m.text != charts::kNoData) ADD_FAILURE() << m.text.toStdString();
}

// The window-less print of the chain's documents, as `kvqc --print` runs on
// the same data folder from a workstation of its own: each document is
// recalculated there and must print the numbers the forms showed.
QString printed(ChainPlant& p, const QString& form) {
  const QString ws = p.dir.filePath("LKVQC2");
  QDir().mkpath(ws);
  const QString ini = p.dir.filePath("print.ini");
  QSettings s(ini, QSettings::IniFormat);
  s.setValue("folders/workstation", ws);
  s.setValue("folders/share", p.data());
  s.sync();
  const QString pdf = p.dir.filePath(form + ".pdf");
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("KVQC_SETTINGS", ini);
  env.insert("HOME", p.dir.path());
  env.insert("QT_QPA_PLATFORM", "offscreen");
  run.setProcessEnvironment(env);
  run.setWorkingDirectory(p.dir.path());
  run.start(QStringLiteral(KVQC_PROGRAM), {"--print", form, kNumber, kNumber, "--pdf", pdf, "--data", p.data()});
  EXPECT_TRUE(run.waitForFinished(90000)) << form.toStdString();
  EXPECT_EQ(run.exitCode(), 0) << form.toStdString() << ": " << run.readAllStandardError().toStdString();
  return shell::testing::pdfText(pdf);
}

void windowlessPrints(ChainPlant& p) {
  const struct {
    const char* form;
    QStringList texts;
  } prints[] = {
      {"GRADE5", {"2.82", "98.0", "86.0"}},
      {"GRADE25", {"6.66", "96.2", "34.6"}},
      {"PYO1", {"4.8", "1.1", "2.3"}},
      {"HJBHAP", {"1019", "833", "108"}},
      {"DONG", {"2038", "1666", "2079"}},
      {"WCON", {"2038", "1666", "1650"}},
      {"GONGJUNG", {"2036", "2079"}},
      {"RCHK", {"24.5", "26.1", "25.2"}},
      {"STREP2", {"30.5", "29.8"}},
      {"XRSCHART", {"24.5", "25.2"}},
  };
  for (const auto& pr : prints) {
    const QString text = printed(p, QString::fromLatin1(pr.form));
    EXPECT_TRUE(text.contains(kNumber)) << pr.form << "\n" << text.toStdString();
    for (const QString& t : pr.texts) EXPECT_TRUE(text.contains(t)) << pr.form << ": " << t.toStdString();
  }
}

TEST(Chain, FromTheGradingTestsToTheWeighingAndFromTheStrengthsToTheRegister) {
  ChainPlant p;
  struct Step {
    const char* name;
    void (*run)(ChainPlant&);
  };
  for (const Step& s : {Step{"a. grading -> acceptance reports, moisture log", gradingIntoAcceptanceAndLog},
                        Step{"a. the moisture log", moistureLog}, Step{"b. log + standard mix -> field mix", fieldMix},
                        Step{"c. field mix -> weighing records", weighing},
                        Step{"c. weighing + field mix -> process control", processControl},
                        Step{"d. strength records -> register, control chart", strengthRecords},
                        Step{"kvqc --print of every document of the chain", windowlessPrints}}) {
    SCOPED_TRACE(s.name);
    s.run(p);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace
