// The panels under the earlier libraries' presets, on forms that record what
// the panels call of them; the current preset beside them, unchanged.
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include "frame/panels/libmaterials.h"
#include "frame/panels/overlap.h"
#include "frame/panels/panels_fixture.h"
#include "frame/panels/presets.h"
#include "frame/panels/sievepanels.h"
#include "frame/panels/verdicts.h"
#include "platform/ui/messages.h"
#include "platform/xbase/session.h"

namespace {

using frame::Library;

// The table a form opens on when its class has no entry of its own in openPreset, which is how the
// material sheets and the overlap panel come to share it.
const QString kMixTable = QStringLiteral("MIXSHEET");

// The panel plant with a mix document carrying every field the five material
// sheets and the overlap panel bind.
struct PresetPlant : PanelPlant {
  PresetPlant() {
    // The columns are derived from the same sheet and box lists the panels use, so a column added
    // there appears here without further work. A sheet field is group, underscore, stem and
    // product number: the stem jon in group s gives s_jon4 for product 4.
    xb::Container c = xb::Container::open(kdbf());
    QList<xb::Field> fields{{"DOCUNO", FieldType::Character, 10}};
    for (const MaterialSheet& s : materialSheets())
      for (int slot = 1; slot <= s.products; ++slot)
        for (const SheetColumn& col : s.columns)
          fields.push_back({s.group + "_" + col.stem + QString::number(slot), FieldType::Character, 12});
    // Width 4 counts the decimal point, so the field holds at most 99.9, the same as the 99.9 mask
    // expected of the overlap boxes further down.
    for (const OverlapBox& b : overlapBoxes()) fields.push_back({b.field, FieldType::Numeric, 4, 1});
    c.createTable(kMixTable, fields);
    // One record, blank but for the document number. Blank fields let a later check tell a written
    // value from an untouched neighbour.
    auto t = c.openTable(kMixTable);
    xb::Row r = t->blankRow();
    r.values[t->fieldIndex("DOCUNO")] = kDoc;
    t->append(r);
  }
};

const char* name(Library lib) { return lib == Library::A ? "A" : lib == Library::B ? "B" : "current"; }
const Library kLibraries[] = {Library::Current, Library::A, Library::B};

// The form of panel `cls` under `lib`, open and shown.
std::unique_ptr<Host> openPreset(PresetPlant& p, const QString& cls, Library lib) {
  // Keyed by the frame's class name, also for the earlier libraries. There is no entry for hap1,
  // because opening "hap" places both blend panels on one form.
  const QHash<QString, QString> tables{{"nipdo25", "newgr25"}, {"nipdo5", "newgr5"}, {"hap", "HAPSUNG"},
                                       {"ipdo1", "grade25"},   {"ipdo2", "GRADE5"}};
  auto place = [cls, lib](Host& h) {
    GradingPanel* panel = nullptr;
    // A class that none of these lines knows leaves the pointer null and the move below would go
    // through it, so cls has to be one of the names listed here, a material sheet or "hap".
    if (cls == "nipdo25") panel = new nipdo25(h, h, lib, &h);
    if (cls == "nipdo5") panel = new nipdo5(h, h, lib, &h);
    if (cls == "ipdo1") panel = new ipdo1(h, h, lib, &h);
    if (cls == "ipdo2") panel = new ipdo2(h, h, lib, &h);
    if (cls == "입도율") panel = new OverlapPanel(h, h, lib, &h);
    if (const MaterialSheet* s = materialSheet(cls)) panel = new LibraryMaterialPanel(h, h, *s, lib, &h);
    // The two panels stand side by side, the first from x = 10 to 510 and the second from 520, so
    // that a mouse click reaches the panel it is meant for. They set their own geometry and return
    // before the shared placing code, which needs a single panel.
    if (cls == "hap") {
      (new hap(h, h, lib, &h))->setGeometry(10, 10, 500, 400);
      (new hap1(h, h, lib, &h))->setGeometry(520, 10, 500, 400);
      return;
    }
    panel->move(10, 10);
    panel->adjustSize();
  };
  return openShownHost(p, tables.value(cls, kMixTable), place);
}

// Looks for the instance name, not the class. The name depends on the library: a nipdo25 is called
// newgr25 under A and B.
GradingPanel* panelNamed(Host& h, const QString& member) {
  for (GradingPanel* g : h.findChildren<GradingPanel*>())
    if (g->objectName() == member) return g;
  return nullptr;
}

// How a member is driven: entered and left untouched, typed into, typed into
// and then left or clicked, or clicked without typing.
enum class Drive { Leave, Typing, TypedLeave, TypedClick, Click };

// Plays one user action on a member and returns the names of the calls it caused, joined by commas
// in the order they were made; an empty string means that nothing was called. The form is not
// reset between calls, so values typed by one case are still there for the next.
QString drive(Host& h, GradingPanel& panel, const QString& member, Drive d) {
  QWidget* w = panel.member(member);
  // A text instead of an assertion: the comparison in the caller then fails with a readable reason
  // and goes on to the next case.
  if (!w) return QStringLiteral("(no member)");
  // The focus goes out before the record is cleared. The other way round, the leave of the box
  // used by the previous case would be counted for this one.
  h.outside->setFocus(Qt::TabFocusReason);
  h.calls.clear();
  // A label takes no focus and no typing, so it is clicked whatever the requested drive says.
  if (auto* l = qobject_cast<ClickLabel*>(w)) {
    QTest::mouseClick(l, Qt::LeftButton);
    return h.calls.join(",");
  }
  auto* b = qobject_cast<frame::InputBox*>(w);
  if (d == Drive::Click) {
    QTest::mouseClick(b, Qt::LeftButton);
    // Read before the focus moves on, since leaving the box would add the calls of its leave
    // routes to those of the click.
    const QString got = h.calls.join(",");
    h.outside->setFocus(Qt::TabFocusReason);
    return got;
  }
  b->setFocus(Qt::TabFocusReason);
  if (d != Drive::Leave) {
    // A new value each time: the same number typed again is no change.
    static int typed = 10;
    // Selecting everything makes the keys replace the old value. The counter below is static and
    // runs on over all cases: from 10, a typing drive takes 11 % 9 + 1 = 3, a typed leave would
    // take 11 % 90 + 10 = 21. That gives one digit from 1 to 9 or two from 10 to 99, never zero,
    // and a different number from one drive of the same kind to the next.
    b->selectAll();
    // One keystroke while typing is watched: nothing calls between keys.
    QTest::keyClicks(b, QString::number(d == Drive::Typing ? ++typed % 9 + 1 : ++typed % 90 + 10));
  }
  if (d == Drive::Typing) {
    // Taken while the box still has the focus. The write and the routes that follow the leave come
    // afterwards and are dropped by the next drive.
    const QString got = h.calls.join(",");
    h.outside->setFocus(Qt::TabFocusReason);
    return got;
  }
  // Drops what was called on entry or between the keys, so the result belongs to the leave or the
  // click alone. After a typed click the box keeps the focus; its leave happens at the start of
  // the next drive, before the record is cleared there.
  h.calls.clear();
  if (d == Drive::TypedClick)
    QTest::mouseClick(b, Qt::LeftButton);
  else
    h.outside->setFocus(Qt::TabFocusReason);
  return h.calls.join(",");
}

// A case names its panel as the earlier libraries do; checkRoutes translates the name for the
// current one. A and B share one expectation, so a route that differed between them would fail
// under one of the two.
struct RouteCase {
  const char* panel;  // the instance on the form
  const char* member;
  Drive drive;
  const char* current;
  const char* earlier;  // A and B
};

const QString kD = "(" + kDoc + ")";
// Lets the tables say "(doc)" for the document number, so that "ga_newgr25(doc)" stands for the
// routine called with kDoc.
QString expand(const char* s) { return QString::fromUtf8(s).replace("(doc)", kD); }

// One table per panel: what each member and event calls under the current
// preset and under A and B.
void checkRoutes(const char* cls, std::initializer_list<RouteCase> cases) {
  // Each library gets its own data and its own form, so nothing typed under one preset is seen
  // under the next. Within a library the cases run in order on the same form.
  for (Library lib : kLibraries) {
    SCOPED_TRACE(std::string(cls) + " " + name(lib));
    PresetPlant p;
    ui::ScriptedAnswers answers;
    auto h = openPreset(p, QString::fromUtf8(cls), lib);
    for (const RouteCase& c : cases) {
      // The blend names overlap: "hap1" is the second panel in the earlier libraries but the first
      // one in the current library, where the second is "Hap11". Each test compares the name as
      // written in the case, so "hap" becomes "hap1" and is not translated again. Names such as
      // ipdo1 are equal in all libraries and pass through.
      const QString instance = lib == Library::Current && QString::fromUtf8(c.panel) == "hap"    ? "hap1"
                               : lib == Library::Current && QString::fromUtf8(c.panel) == "hap1" ? "Hap11"
                               : lib == Library::Current && QString::fromUtf8(c.panel) == "newgr25" ? "nipdo25"
                               : lib == Library::Current && QString::fromUtf8(c.panel) == "newgr5"  ? "nipdo5"
                                                                                                    : c.panel;
      GradingPanel* panel = panelNamed(*h, instance);
      // Leaves the whole function, so a missing panel also ends the run for the libraries that
      // would follow.
      ASSERT_NE(panel, nullptr) << instance.toStdString();
      const QString want = expand(lib == Library::Current ? c.current : c.earlier);
      EXPECT_EQ(drive(*h, *panel, QString::fromUtf8(c.member), c.drive).toStdString(), want.toStdString())
          << c.panel << "." << c.member << " drive " << int(c.drive);
    }
    // No message may have come up during the cases; an unexpected question would show here and not
    // as a wrong call.
    EXPECT_TRUE(answers.seen().isEmpty());
  }
}

}  // namespace

// The rows pick members on both sides of each exception in the coarse preset. Mass 5 has a typing
// and a leave route, which gives two refreshes on one typed leave; mass 3 has no click route,
// unlike 1 and 5; percentage 10 adds the graph refresh that percentage 3 lacks. The sample mass
// and the retained percentage call nothing under any preset.
TEST(LibraryPanels, Newgr25RoutesPerPreset) {
  checkRoutes("nipdo25", {
                             {"newgr25", "남은량5", Drive::Typing, "", ""},
                             {"newgr25", "남은량3", Drive::Typing, "", ""},
                             // The typing route follows the write when the box is left.
                             {"newgr25", "남은량5", Drive::TypedLeave, "골재그래프표시", "골재그래프표시,골재그래프표시"},
                             {"newgr25", "남은량1", Drive::Click, "", "골재그래프표시"},
                             {"newgr25", "남은량5", Drive::Click, "", "골재그래프표시"},
                             {"newgr25", "남은량3", Drive::Click, "", ""},
                             {"newgr25", "남은량3", Drive::Leave, "골재그래프표시", "골재그래프표시"},
                             {"newgr25", "통과율3", Drive::TypedLeave, "ga_newgr25(doc)", "ga_newgr25(doc)"},
                             {"newgr25", "통과율3", Drive::TypedClick, "", "ga_newgr25(doc)"},
                             {"newgr25", "통과율10", Drive::TypedLeave, "ga_newgr25(doc)",
                              "ga_newgr25(doc),골재그래프표시"},
                             // A click into an untouched percentage rebuilds nothing.
                             {"newgr25", "통과율3", Drive::Click, "", ""},
                             {"newgr25", "통과율10", Drive::Leave, "", ""},
                             {"newgr25", "시료량", Drive::TypedLeave, "", ""},
                             {"newgr25", "잔류율4", Drive::TypedLeave, "", ""},
                         });
}

// The last mass and the last percentage are included because the fine panel has no exceptions at
// its ends: mass 8 answers a click like the others, and percentage 8 runs the routine without a
// graph refresh after it.
TEST(LibraryPanels, Newgr5RoutesPerPreset) {
  checkRoutes("nipdo5", {
                            {"newgr5", "남은량4", Drive::Typing, "", ""},
                            {"newgr5", "남은량4", Drive::TypedLeave, "골재그래프표시", "골재그래프표시,골재그래프표시"},
                            {"newgr5", "남은량8", Drive::Click, "", "골재그래프표시"},
                            {"newgr5", "남은량4", Drive::Leave, "골재그래프표시", "골재그래프표시"},
                            {"newgr5", "통과율8", Drive::TypedClick, "", "ga_newgr5(doc)"},
                            {"newgr5", "통과율2", Drive::TypedLeave, "ga_newgr5(doc)", "ga_newgr5(doc)"},
                            {"newgr5", "통과율2", Drive::Click, "", ""},
                            {"newgr5", "상한2", Drive::TypedLeave, "", ""},
                        });
}

// Mass 2 of the first panel shows the order of the two routes: the typing route comes first with
// the calculation, then the leave route with the graph refresh. The names ending in 1 prove that
// the second panel refreshes its own aggregate. GA_HAP and GA_HAP1 are expected without a document
// number.
TEST(LibraryPanels, BlendRoutesPerPreset) {
  checkRoutes("hap", {
                         {"hap", "남은량2", Drive::Typing, "", ""},
                         {"hap", "남은량3", Drive::Typing, "", ""},
                         {"hap", "남은량2", Drive::TypedLeave, "화면계산표시", "화면계산표시,골재그래프표시"},
                         {"hap", "남은량2", Drive::Leave, "화면계산표시", "골재그래프표시"},
                         {"hap", "남은량2", Drive::Click, "", "골재그래프표시"},
                         // The second aggregate's masses refresh the second aggregate.
                         {"hap1", "남은량4", Drive::Typing, "", ""},
                         {"hap1", "남은량4", Drive::TypedLeave, "화면계산표시1", "골재그래프표시1,골재그래프표시1"},
                         {"hap1", "남은량4", Drive::Leave, "화면계산표시1", "골재그래프표시1"},
                         {"hap1", "남은량4", Drive::Click, "", "골재그래프표시1"},
                         {"hap", "통과율8", Drive::TypedClick, "GA_HAP", "GA_HAP"},
                         {"hap1", "통과율1", Drive::TypedLeave, "GA_HAP1", "GA_HAP1"},
                         {"hap", "통과율2", Drive::Click, "", ""},
                     });
}

// The two members left out of the click routes, 석편판 and 석편평, are set against 마모판 and 기연석, which
// keep theirs.
TEST(LibraryPanels, CoarseAcceptanceRoutesPerPreset) {
  checkRoutes("ipdo1", {
                           {"ipdo1", "남은량6", Drive::Typing, "", ""},
                           {"ipdo1", "남은량6", Drive::TypedLeave, "골재그래프표시", "골재그래프표시,골재그래프표시"},
                           {"ipdo1", "남은량6", Drive::Click, "", "골재그래프표시"},
                           {"ipdo1", "남은량10", Drive::Leave, "골재그래프표시", "골재그래프표시"},
                           {"ipdo1", "통과율2", Drive::TypedClick, "", "ga_grade25(doc)"},
                           {"ipdo1", "통과율9", Drive::TypedLeave, "ga_grade25(doc)", "ga_grade25(doc)"},
                           {"ipdo1", "통과율9", Drive::Click, "", ""},
                           {"ipdo1", "기연석", Drive::Click, "화면계산표시", "화면계산표시"},
                           {"ipdo1", "마모2", Drive::Leave, "화면계산표시", "화면계산표시"},
                           {"ipdo1", "마모판", Drive::Click, "화면계산표시", "화면계산표시"},
                           {"ipdo1", "석편판", Drive::Click, "화면계산표시", ""},
                           {"ipdo1", "석편평", Drive::Click, "화면계산표시", ""},
                           {"ipdo1", "상한3", Drive::TypedLeave, "", ""},
                       });
}

// 기안정 and 기염분 lose the click but not the leave, which the two rows for 기염분 show. Under the current
// preset a click on a mass or on a changed percentage already calls here, unlike on the coarse
// panel.
TEST(LibraryPanels, FineAcceptanceRoutesPerPreset) {
  checkRoutes("ipdo2", {
                           {"ipdo2", "남은량8", Drive::Typing, "", ""},
                           {"ipdo2", "남은량8", Drive::TypedLeave, "골재그래프표시", "골재그래프표시,골재그래프표시"},
                           {"ipdo2", "남은량8", Drive::Click, "골재그래프표시", "골재그래프표시"},
                           {"ipdo2", "통과율4", Drive::TypedClick, "ga_grade5(doc)", "ga_grade5(doc)"},
                           {"ipdo2", "기안정", Drive::Click, "화면계산표시", ""},
                           {"ipdo2", "기염분", Drive::Click, "화면계산표시", ""},
                           {"ipdo2", "기염분", Drive::Leave, "화면계산표시", "화면계산표시"},
                           {"ipdo2", "기점토", Drive::Click, "화면계산표시", "화면계산표시"},
                           {"ipdo2", "염분판", Drive::Click, "화면계산표시", "화면계산표시"},
                           {"ipdo2", "유기판", Drive::Click, "화면계산표시", "화면계산표시"},
                       });
}

// The earlier boxes take no entry colour; their limits stay in JONG's buffer
// when the focus leaves the panel (the current panel commits them).
TEST(LibraryPanels, EarlierPanelsHaveNoEntryColourAndLeaveLimitsBuffered) {
  for (Library lib : kLibraries) {
    SCOPED_TRACE(name(lib));
    PresetPlant p;
    ui::ScriptedAnswers answers;
    auto h = openPreset(p, "ipdo1", lib);
    GradingPanel* panel = panelNamed(*h, "ipdo1");
    frame::InputBox* limit = panel->box(kUpper, 3);
    // Read before anything is typed, as the earlier libraries must leave exactly this value on
    // disk.
    const double before = p.limitOnDisk("SA3");
    limit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(limit->palette().color(QPalette::Base),
              lib == Library::Current ? QColor(128, 255, 255) : QColor(255, 255, 255));
    limit->selectAll();
    QTest::keyClicks(limit, "42");
    h->outside->setFocus(Qt::TabFocusReason);
    // The typed limit has to reach work area 4 under each preset. The next line then separates the
    // buffer from the disk: 42 is committed by the current panel, while A and B still have the old
    // value in the file.
    EXPECT_EQ(p.area(4).get("SA3").toDouble(), 42.0);
    EXPECT_EQ(p.limitOnDisk("SA3"), lib == Library::Current ? 42.0 : before);
  }
}

// Captions, masks and bound fields where the presets differ, and where they
// must hold.
TEST(LibraryPanels, CaptionsMasksAndBindingsPerPreset) {
  // cls is the frame's class name used to open the form, instance the name the panel bears on it;
  // the two differ for the sieve-test panels. For a box, text is always compared with the mask, so
  // an empty text demands a box without a mask.
  struct Case {
    const char* cls;
    Library lib;
    const char* instance;
    const char* member;
    const char* text;  // caption, or the mask of a box
    const char* tip;   // "-": not checked
    const char* field; // bound field of a box ("": not checked)
  };
  const char* graph = "여기를 마우스로 선택하면 계산결과와 그래프를 표시 합니다.!!.";
  // Some rows work as pairs. Label41 and Label8 are the first and third "(%)" of one panel, and
  // only the third has a tooltip, so a wrong count of equal captions would show. On the overlap
  // panel the box G1S1 is bound to S1G1 and the box s1g1 to G1S1, so names that look alike must
  // not be mixed up.
  const Case cases[] = {
      {"nipdo25", Library::B, "newgr25", "Label31", "체 가 름 통 과 율 표 ", "", ""},
      {"nipdo25", Library::B, "newgr25", "Label100", "잔류량g", graph, ""},
      {"nipdo25", Library::B, "newgr25", "Label44", "잔류율%", "", ""},
      {"nipdo25", Library::B, "newgr25", "Label25", "2.5mm", "-", ""},
      {"nipdo25", Library::A, "newgr25", "남은량10", "9999.9", graph, "JR10"},
      {"nipdo25", Library::A, "newgr25", "상한3", "999.9", "-", "SA3"},
      {"nipdo5", Library::B, "newgr5", "Label100", "잔류율%", graph, ""},
      {"nipdo5", Library::B, "newgr5", "Label27", "PAN", "-", ""},
      {"nipdo5", Library::B, "newgr5", "하한8", "999.9", "-", "HA8"},
      {"hap", Library::B, "hap", "Label57", "체크기", "-", ""},
      {"hap", Library::B, "hap1", "Label100", "잔류율%", graph, ""},
      {"hap", Library::A, "hap1", "남은량8", "99999.9", graph, "JAN8"},
      {"ipdo1", Library::A, "ipdo1", "상한3", "999", "-", "SA3"},
      {"ipdo1", Library::A, "ipdo1", "남은량10", "9999.9", "-", "JR10"},
      {"ipdo1", Library::A, "ipdo1", "실적율1", "", "-", "SILJUK1"},
      {"ipdo1", Library::A, "ipdo1", "기입형", "", "-", "G_IP"},
      {"ipdo1", Library::B, "ipdo1", "Label19", "입형판정(%)", "-", ""},
      {"ipdo1", Library::B, "ipdo1", "Label16", "안 정 성(%)   ", "-", ""},
      {"ipdo1", Library::B, "ipdo1", "Label22", "13mm", "-", ""},
      {"ipdo1", Library::B, "ipdo1", "Label41", "(%)", "", ""},
      {"ipdo1", Library::B, "ipdo1", "Label8", "(%)", "통과율 기준치를 입력 합니다!!", ""},
      {"ipdo2", Library::B, "ipdo2", "Label25", "점토함유량(%)", "-", ""},
      {"ipdo2", Library::B, "ipdo2", "Label26", "표준색", "-", ""},
      {"ipdo2", Library::B, "ipdo2", "Label19", "보다 연 ", "-", ""},
      {"ipdo2", Library::B, "ipdo2", "Label29", "해야한다", "-", ""},
      {"ipdo2", Library::B, "ipdo2", "Label28", "표준보다", "-", ""},
      {"ipdo2", Library::A, "ipdo2", "상한7", "999", "-", "SA7"},
      {"ipdo2", Library::A, "ipdo2", "기점토", "", "-", "G_Jum"},
      {"배합시멘", Library::B, "배합시멘", "Embossedfield12", "", "-", "c_jep3"},
      {"배합시멘", Library::B, "배합시멘", "Embossedfield13", "", "-", "c_mil3"},
      {"배합시멘", Library::A, "배합시멘", "비중", "", "-", "c_mil1"},
      {"배합시멘", Library::B, "배합시멘", "Label49", "기       타", "-", ""},
      {"배합잔골", Library::B, "배합잔골", "Embossedfield13", "", "-", "s_pm3"},
      {"배합잔골", Library::B, "배합잔골", "잔골재비중", "", "-", "s_pm1"},
      {"배합골재", Library::B, "배합골재", "Embossedfield19", "", "-", "g_sil3"},
      {"배합골재", Library::B, "배합골재", "Label7", "굵", "-", ""},
      {"배합ad", Library::B, "배합ad", "Embossedfield35", "", "-", "a_pm4"},
      {"배합혼화", Library::B, "배합혼화", "Embossedfield1", "", "-", "f_rem3"},
      {"배합혼화", Library::B, "배합혼화", "Label6", "밀 도", "-", ""},
      {"입도율", Library::B, "입도율", "G1S1", "99.9", "", "S1G1"},
      {"입도율", Library::B, "입도율", "s1g1", "99.9", "", "G1S1"},
      {"입도율", Library::A, "입도율", "g4표면수", "99.9", "", "PG4"},
  };
  // The data is shared by all rows, which only look and don't type; the form is opened anew for
  // each.
  PresetPlant p;
  ui::ScriptedAnswers answers;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " " + name(c.lib) + " " + c.member);
    auto h = openPreset(p, QString::fromUtf8(c.cls), c.lib);
    GradingPanel* panel = panelNamed(*h, QString::fromUtf8(c.instance));
    ASSERT_NE(panel, nullptr);
    QWidget* w = panel->member(QString::fromUtf8(c.member));
    ASSERT_NE(w, nullptr);
    if (auto* b = qobject_cast<frame::InputBox*>(w)) {
      EXPECT_EQ(b->mask(), QString::fromUtf8(c.text));
      // Tests the first character, so an empty string skips the binding. The field name alone
      // would not show that the binding found its table, hence the check for a work area as well.
      if (*c.field) {
        EXPECT_EQ(b->binding().field, QString::fromUtf8(c.field));
        EXPECT_TRUE(b->binding().area() != nullptr);
      }
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      EXPECT_EQ(l->text(), QString::fromUtf8(c.text));
    }
    // An empty tip is a real expectation, namely no tooltip; only "-" leaves it unchecked.
    if (QString::fromUtf8(c.tip) != "-") { EXPECT_EQ(w->toolTip(), QString::fromUtf8(c.tip)); }
  }
}

// The earlier acceptance panels: all eleven coarse items on screen, the
// coarse panel without the current particle-shape row, and the fine panel's
// organic row the frame's list.
TEST(LibraryPanels, AcceptanceItemsOfTheEarlierLibraries) {
  PresetPlant p;
  ui::ScriptedAnswers answers;
  for (Library lib : {Library::A, Library::B}) {
    SCOPED_TRACE(name(lib));
    {
      // This form lives in a block of its own, so it is closed before the fine panel opens on the
      // same data.
      auto h = openPreset(p, "ipdo1", lib);
      GradingPanel* panel = panelNamed(*h, "ipdo1");
      // Asserted first, because the loop below would pass over an empty or shortened list without
      // noticing the items that are gone.
      ASSERT_EQ(coarsePropertyItems(lib).size(), 11);
      for (const PropertyItem& it : coarsePropertyItems(lib))
        for (const QString& m : {it.trial1, it.trial2, it.standard, it.average, it.verdict})
          EXPECT_TRUE(panel->member(m) && panel->member(m)->isVisibleTo(h.get())) << m.toStdString();
      // Two members of the particle-shape row that the earlier list skips. They must not exist at
      // all; hidden ones would still be found by name.
      EXPECT_EQ(panel->member("입형1"), nullptr);
      EXPECT_EQ(panel->member("기입자"), nullptr);
    }
    auto h = openPreset(p, "ipdo2", lib);
    auto* organic = qobject_cast<OrganicImpurity*>(panelNamed(*h, "ipdo2")->member("유기불순물1"));
    ASSERT_NE(organic, nullptr);
    EXPECT_EQ(organic->className(), "유기불순물");
  }
}

// Every box of a material sheet on its own product's field of its own
// column; 166 boxes in all, named once each.
TEST(LibraryPanels, MaterialSheetsBindEachBoxToItsProductsField) {
  // Expected boxes per sheet, products times columns, together 24 + 40 + 30 + 36 + 36 = 166. A
  // sheet absent from this table is looked up as 0 and fails its size check.
  const QHash<QString, int> boxes{{"배합시멘", 24}, {"배합잔골", 40}, {"배합골재", 30}, {"배합ad", 36}, {"배합혼화", 36}};
  int total = 0;
  for (const MaterialSheet& s : materialSheets()) {
    SCOPED_TRACE(s.className.toStdString());
    QSet<QString> names;
    for (int slot = 1; slot <= s.products; ++slot)
      for (const SheetColumn& c : s.columns) {
        const QString n = materialBoxName(s, c.stem, slot);
        EXPECT_FALSE(n.isEmpty()) << c.stem.toStdString() << slot;
        // Two columns or products sharing a name would make one of the boxes unreachable by name,
        // and the set would come out smaller than the count expected below.
        EXPECT_FALSE(names.contains(n)) << n.toStdString();
        names << n;
      }
    EXPECT_EQ(names.size(), boxes.value(s.className));
    total += int(names.size());
  }
  EXPECT_EQ(total, 166);

  PresetPlant p;
  ui::ScriptedAnswers answers;
  auto h = openPreset(p, "배합잔골", Library::B);
  GradingPanel* panel = panelNamed(*h, "배합잔골");
  // A value typed into product 4's kind lands in s_jon4, nothing else moves.
  auto* b = panel->box("Embossedfield32");
  ASSERT_NE(b, nullptr);
  // Focus comes by the Tab reason, as for a user moving with the keyboard, and the keys then go
  // into the empty box.
  b->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(b, "KS F 2526");
  EXPECT_EQ(h->calls, QStringList{});  // typing calls nothing
  h->outside->setFocus(Qt::TabFocusReason);
  // Character fields come back padded with blanks to their width of 12, so both values are trimmed
  // before comparing. Product 3 has the same column and is the nearest place a wrong product
  // number would write to.
  EXPECT_EQ(h->table().get("s_jon4").toString().trimmed(), "KS F 2526");
  EXPECT_EQ(h->table().get("s_jon3").toString().trimmed(), "");
  // Compared as a whole list: leaving the box gives one calculation and nothing else.
  EXPECT_EQ(h->calls, QStringList{"화면계산표시"});
}

// Tabbing through a sheet or the overlap panel without typing: one
// recalculation per box left.
TEST(LibraryPanels, EveryLeaveOfASheetOrTheOverlapPanelRecalculates) {
  const struct {
    const char* cls;
    int boxes;
  } cases[] = {{"배합시멘", 24}, {"배합혼화", 36}, {"입도율", 22}};
  for (Library lib : {Library::A, Library::B})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.cls) + " " + name(lib));
      PresetPlant p;
      ui::ScriptedAnswers answers;
      auto h = openPreset(p, QString::fromUtf8(c.cls), lib);
      GradingPanel* panel = panelNamed(*h, QString::fromUtf8(c.cls));
      QList<frame::InputBox*> boxes = panel->findChildren<frame::InputBox*>();
      // The loop below presses Tab once per box, so the count has to be right before the calls can
      // be judged.
      ASSERT_EQ(boxes.size(), c.boxes);
      boxes.first()->setFocus(Qt::TabFocusReason);
      // Cleared after the first box has the focus, so that only leaves are counted.
      h->calls.clear();
      // The key goes to whichever widget has the focus at that moment. The first Tab leaves box 1
      // and the last one leaves the last box, so 24 boxes give 24 leaves.
      for (int i = 0; i < c.boxes; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      // The two counts belong together: the total excludes any other call, and the second shows
      // that each one is the calculation.
      EXPECT_EQ(h->calls.size(), c.boxes);
      EXPECT_EQ(h->calls.count("화면계산표시"), c.boxes);
      // Work area 1 must be the selected one again after all those recalculations.
      EXPECT_EQ(p.rt->session().selected(), 1);
    }
}

// The panels by the names their library gives them.
TEST(LibraryPanels, MadeByTheLibrarysClassName) {
  PresetPlant p;
  ui::ScriptedAnswers answers;
  // This form serves merely as host for the panels made below, whichever library and class the
  // case asks for.
  auto h = openPreset(p, "배합시멘", Library::B);
  // The negative rows cover the ways a name can fail: an earlier name asked of the current
  // library, a frame name asked of an earlier one, panels the current library lacks, and a class
  // unknown everywhere.
  const struct {
    Library lib;
    const char* cls;
    bool made;
  } cases[] = {
      {Library::A, "newgr25", true}, {Library::B, "newgr5", true},  {Library::Current, "nipdo25", true},
      {Library::Current, "newgr25", false}, {Library::A, "nipdo5", false}, {Library::B, "hap1", true},
      {Library::A, "입도율", true},  {Library::Current, "입도율", false}, {Library::A, "배합혼화", true},
      {Library::Current, "배합ad", false}, {Library::B, "ipdo2", true}, {Library::B, "golhap", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(name(c.lib)) + " " + c.cls);
    // The host is the parent as well, but the pointer deletes the panel at the end of each round,
    // which also takes it off the host.
    std::unique_ptr<GradingPanel> panel(makeLibraryPanel(c.lib, QString::fromUtf8(c.cls), *h, *h, h.get()));
    EXPECT_EQ(panel != nullptr, c.made);
    if (panel) {
      // The name reported is the library's own, so a nipdo25 made for A has to call itself
      // newgr25.
      EXPECT_EQ(panel->className(), QString::fromUtf8(c.cls));
      EXPECT_EQ(panel->library(), c.lib);
    }
  }
}

TEST(PropertyVerdicts, TrialsAveragesAndOrganicGrades) {
  const PropertyRule density{"절건평", "절판", Direction::AtLeast};
  const PropertyRule absorption{"흡평", "흡판", Direction::AtMost};
  // Both rules are picked by position, the last fine one and the fifth coarse one. The verdict
  // names checked after the loop show that the order of the rules still holds.
  const PropertyRule salt = earlierPropertyRules(false).last();
  const PropertyRule unit = earlierPropertyRules(true)[4];
  // a and b are the two trials and g is the standard.
  const struct {
    PropertyRule rule;
    double a, b, g;
    const char* average;
    const char* verdict;
  } cases[] = {
      {density, 2.61, 2.59, 2.5, " 2.60", "합   격"},
      {density, 2.61, 2.41, 2.5, " 2.51", "불합격"},  // trial 2 short of the standard
      {density, 2.61, 0, 2.5, " 2.61", "합   격"},    // trial 2 of 0: trial 1 decides
      {density, 0, 2.6, 2.5, " 0.00", "불합격"},      // trial 1 of 0: both tested
      {absorption, 0, 0.8, 1.0, " 0.00", "합   격"},  // 0 and 0.8 both within
      {absorption, 1.2, 0.8, 1.0, " 1.00", "불합격"},
      {salt, 0.012, 0, 0.04, "0.0120", "합   격"},
      {unit, 1.52, 1.58, 1.5, " 1.550", "합   격"},
  };
  // A good average is not enough. 2.61 and 2.41 average 2.51, above 2.5, yet fail because 2.41 is
  // below it; 1.2 and 0.8 average exactly the permitted 1.0 and fail on the 1.2. The decimals
  // depend on the rule: two for density, three for the unit mass, four for salt. The average is
  // compared as text, leading blank included.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule.verdict.toStdString() + " " + std::to_string(c.a) + " " + std::to_string(c.b));
    const PropertyResult r = judgeProperty(c.rule, c.a, c.b, c.g);
    EXPECT_EQ(r.average, QString::fromUtf8(c.average));
    EXPECT_EQ(r.verdict, QString::fromUtf8(c.verdict));
  }
  EXPECT_EQ(salt.verdict, "염분판");
  EXPECT_EQ(unit.verdict, "단위판");

  const QStringList grades = organicGrades();
  // Grades count from 1, so the list index is raised by one. A text not in the list would give -1
  // + 1 = 0, the value that stands for no choice; the trailing blanks are part of the grade and
  // must match.
  EXPECT_EQ(organicVerdict(int(grades.indexOf(QStringLiteral("진하다    "))) + 1), kFail);
  EXPECT_EQ(organicVerdict(int(grades.indexOf(QStringLiteral("동일색이다"))) + 1), kPass);
  EXPECT_EQ(organicVerdict(int(grades.indexOf(QStringLiteral("측정 안함 "))) + 1), kPass);
  EXPECT_EQ(organicVerdict(0), kFail);  // nothing ever chosen
}
