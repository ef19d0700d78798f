/*
 * Builds the tables that make a grading panel read and behave as it does in one of the two earlier
 * libraries, and creates panels by the class name a library uses. Small helpers turn stems, number
 * ranges and caption lists into rows; builders for the sieve tests, the blends and the acceptance
 * panels combine the rows into presets, adding member names for captions and frames under library
 * B alone. panelPreset fills the tables of both libraries on its first call for an earlier one and
 * then hands out pointers into them. The acceptance builder also reads the property items and
 * organic captions chosen here by library, so their order has to stay in step with its label
 * names.
 */
#include "frame/panels/presets.h"

#include "frame/panels/libmaterials.h"
#include "frame/panels/overlap.h"
#include "frame/panels/sievepanels.h"
#include "frame/panels/sieves.h"

namespace frame::panels {

// None and Keep both end as an empty string, so code that must tell "clear the tooltip" from
// "leave it alone" has to test the Tip itself, not this text.
QString tipText(Tip t) {
  switch (t) {
    case Tip::Graph: return kTipGraph;
    case Tip::Limit: return kTipLimit;
    case Tip::Judge: return kTipCalc;
    case Tip::None:
    case Tip::Keep: break;
  }
  return {};
}

namespace {

const Call kGraph{k골재그래프표시};
const Call kCalc{k화면계산표시};
const QString kCurrentTitle = QStringLiteral(" < 체 가 름 통 과 율 표 > ");
const QString kTitle = QStringLiteral("체 가 름 통 과 율 표 ");

RouteRow rows(const QString& stem, int first, int last, Event e, const Call& c, bool changedOnly = false,
              const Call& then = {}) {
  return {stem, first, last, e, c, changedOnly, then};
}
// The zero range means that nothing is appended: the member name must be complete, as in kMass +
// "5".
RouteRow one(const QString& member, Event e, const Call& c) { return {member, 0, 0, e, c}; }

// Label names of snapshot B, given to the captions of the texts in order.
QList<CaptionRow> named(const QStringList& texts, const QStringList& names) {
  QList<CaptionRow> out;
  // Counts how often each text has come up so far, which gives the row's nth. In B's acceptance
  // list "(%)" stands three times in a row and gets nth 0, 1 and 2, hence Label41, Label3 and
  // Label8. A repeated caption therefore has to be listed from its first occurrence on, in
  // building order.
  QHash<QString, int> seen;
  // Texts and names pair by position alone. An entry missing in one list shifts each later name to
  // the wrong caption, and a name list that is too short leaves the last captions unnamed without
  // any error. Text and tip keep their defaults, so these rows don't undo a retitling or tooltip
  // row for the same caption.
  for (int i = 0; i < texts.size(); ++i) out << CaptionRow{texts[i], seen[texts[i]]++, {}, names.value(i)};
  return out;
}
QStringList captionsOf(const Sieves& s) {
  QStringList out;
  for (const SieveRow& r : s) out << r.caption;
  return out;
}
// Splits at spaces, so it suits member names but not captions with blanks inside, such as "조 립 율";
// those are written out as string lists.
QStringList words(const char* s) { return QString::fromUtf8(s).split(u' ', Qt::SkipEmptyParts); }

const QStringList kSieveLabels10 = words("Label40 Label45 Label47 Label21 Label22 Label23 Label24 Label25 Label26 Label27");
// The ten labels without Label25 and Label26; Label27 stays on the last sieve. The two spare names
// are taken by other captions in B's fine acceptance panel.
const QStringList kSieveLabels8 = words("Label40 Label45 Label47 Label21 Label22 Label23 Label24 Label27");

// ---- the sieve-analysis panels ----

PanelPreset sieveTest(Library lib, bool coarse) {
  // The sieve count is also the last number in the routes and has to match the rows of
  // coarseSieves() or fineSieves(), whose captions are paired with ten or eight labels below.
  const int n = coarse ? 10 : 8;
  const QString routine = coarse ? QStringLiteral("ga_newgr25") : QStringLiteral("ga_newgr5");
  PanelPreset p;
  p.className = coarse ? QStringLiteral("newgr25") : QStringLiteral("newgr5");
  p.memberName = p.className;
  p.captions << CaptionRow{kCurrentTitle, 0, kTitle, {}};
  if (coarse) {
    // The graph tip stands on the mass head of the coarse panel.
    p.captions << CaptionRow{"잔류율%", 0, {}, {}, Tip::None} << CaptionRow{"잔류량g", 0, {}, {}, Tip::Graph};
    // Bare field names: the table of work area 1.
    p.bindings << BindingRow{kMass, 1, n, {}, "JR"};
    // On the coarse panel only masses 1 and 5 answer a click and only mass 5 has a typing route,
    // while each of the ten answers a leave. The last percentage is split off from the range
    // because it alone carries a follow-up call: a changed 통과율10 runs ga_newgr25 and then the
    // graph refresh.
    p.routes << rows(kMass, 1, n, Event::Leave, kGraph) << one(kMass + "1", Event::Click, kGraph)
             << one(kMass + "5", Event::Click, kGraph) << one(kMass + "5", Event::Typing, kGraph)
             << rows(kPassing, 1, n - 1, Event::Click, {routine, true}, true)
             << rows(kPassing, 1, n - 1, Event::Leave, {routine, true}, true)
             << rows(kPassing, n, n, Event::Click, {routine, true}, true, kGraph)
             << rows(kPassing, n, n, Event::Leave, {routine, true}, true, kGraph);
  } else {
    // Unlike the coarse panel, all eight masses answer all three events, and no percentage has a
    // follow-up call.
    for (Event e : {Event::Click, Event::Typing, Event::Leave}) p.routes << rows(kMass, 1, n, e, kGraph);
    for (Event e : {Event::Click, Event::Leave}) p.routes << rows(kPassing, 1, n, e, {routine, true}, true);
  }
  if (lib == Library::B) {
    // The title is renamed by its own row above; the others keep their text.
    p.captions.first().name = QStringLiteral("Label31");
    // The two heads swap places between the panels: Label100 is the mass head on the coarse one
    // and the percentage head on the fine one.
    const QString first = coarse ? "잔류량g" : "잔류율%", second = coarse ? "잔류율%" : "잔류량g";
    p.captions << named(QStringList{"체크기", first, second, "통과량g", "통과율%", "상한(%)", "하한(%)", kSample,
                                    "조 립 율"} +
                            captionsOf(coarse ? coarseSieves() : fineSieves()),
                        words("Label57 Label100 Label44 Label2 Label3 Label80 Label91 Label1 Label46") +
                            (coarse ? kSieveLabels10 : kSieveLabels8));
    p.frames = words("Container1 Container2 Container3 Container4");
  }
  return p;
}

// ---- the blend panels ----

PanelPreset blend(Library lib, bool second) {
  PanelPreset p;
  p.className = second ? QStringLiteral("hap1") : QStringLiteral("hap");
  p.memberName = p.className;
  const Call refresh{second ? QStringLiteral("골재그래프표시1") : k골재그래프표시};
  // The document flag stays unset here, so GA_HAP and GA_HAP1 are called without the document
  // number that the sieve and acceptance routines receive.
  const Call grade{second ? QStringLiteral("GA_HAP1") : QStringLiteral("GA_HAP")};
  p.captions << CaptionRow{"잔류율%", 0, {}, {}, Tip::Graph};
  p.routes << rows(kMass, 1, 8, Event::Click, refresh) << rows(kMass, 1, 8, Event::Leave, refresh);
  if (second) {
    // Typing a mass of the second aggregate refreshes the second aggregate
    // (B's class refreshed the first one).
    p.routes << rows(kMass, 1, 8, Event::Typing, refresh);
  } else {
    // Mass 2 is the exception: typing there calls the calculation, not the graph refresh, so it
    // needs a row of its own between the rows for 1 and 3 to 8.
    p.routes << one(kMass + "1", Event::Typing, refresh) << one(kMass + "2", Event::Typing, kCalc)
             << rows(kMass, 3, 8, Event::Typing, refresh);
  }
  for (Event e : {Event::Click, Event::Leave}) p.routes << rows(kPassing, 1, 8, e, grade, true);
  if (lib == Library::B) {
    QStringList texts{"잔류율%", "잔류량g", "통과량g", "통과율%", kSample, "조립율"};
    QStringList names = words("Label100 Label44 Label2 Label3 Label1 Label46");
    // Only the first blend panel gets names for the size head and the sieve captions: 6 + 1 + 8 =
    // 15 names against 6 on the second.
    if (!second) {
      texts << "체크기" << captionsOf(fineSieves());
      names << "Label57" << kSieveLabels8;
    }
    p.captions << named(texts, names);
    p.frames = second ? words("Container2 Container3 Container4") : words("Container1 Container2 Container3 Container4");
  }
  return p;
}

// ---- the acceptance panels ----

QList<RouteRow> propertyRoutes(const QList<PropertyItem>& items, const QStringList& leaveOnly,
                               const QStringList& noClick) {
  QList<RouteRow> out;
  for (const PropertyItem& it : items) {
    for (const QString& b : {it.trial1, it.trial2, it.standard}) {
      out << one(b, Event::Leave, kCalc);
      // Boxes in leaveOnly keep their leave route and lose just the click. Labels have no leave
      // route at all, so one listed in noClick calls nothing.
      if (!leaveOnly.contains(b)) out << one(b, Event::Click, kCalc);
    }
    for (const QString& l : {it.average, it.verdict})
      if (!noClick.contains(l)) out << one(l, Event::Click, kCalc);
  }
  return out;
}

PanelPreset acceptance(Library lib, bool coarse) {
  PanelPreset p;
  p.className = coarse ? QStringLiteral("ipdo1") : QStringLiteral("ipdo2");
  p.memberName = p.className;
  const int n = coarse ? 10 : 8;
  const Call grade{coarse ? QStringLiteral("ga_grade25") : QStringLiteral("ga_grade5"), true};
  for (Event e : {Event::Click, Event::Leave}) p.routes << rows(kPassing, 1, n, e, grade, true);
  for (Event e : {Event::Click, Event::Typing, Event::Leave}) p.routes << rows(kMass, 1, n, e, kGraph);
  if (coarse) {
    p.routes << propertyRoutes(coarsePropertyItems(lib), {}, words("석편평 석편판"));
  } else {
    // The organic verdict is not among the nine fine items, so its click route is added by hand.
    p.routes << propertyRoutes(finePropertyItems(lib), words("기안정 기염분"), {}) << one("유기판", Event::Click, kCalc);
  }
  if (lib == Library::B) {
    QStringList texts{"입도시험", "체크기", "통과율", "잔류량", kUpper, kLower, " (g)", "(%)", "(%)", "(%)",
                      kSample, "조 립 율"};
    QStringList names = words("Label99 Label57 Label100 Label44 Label80 Label91 Label2 Label41 Label3 Label8 "
                              "Label1 Label46");
    texts << captionsOf(coarse ? coarseSieves() : fineAcceptanceSieves());
    names << (coarse ? kSieveLabels10 : kSieveLabels8);
    texts << QStringList{"검 사 항 목 별  시 험 결 과", "항   목", "1 회", "2 회", "평 균", "판 정", "기준치"};
    names << words("Label42 Label13 Label4 Label5 Label6 Label7 Label18");
    for (const PropertyItem& it : coarse ? coarsePropertyItems(lib) : finePropertyItems(lib)) texts << it.caption;
    if (coarse) {
      names << words("Label15 Label9 Label10 Label11 Label12 Label14 Label20 Label19 Label17 Label16 Label43");
      p.frames = words("Container5 Container1 Container2");
    } else {
      // Nine names for the nine fine items, then five for the organic row: one lead, one caption
      // before the list and three lines of the standard. Changing the number of strings in
      // organicCaptions() means changing the names here.
      names << words("Label15 Label9 Label10 Label11 Label12 Label14 Label20 Label25 Label17");
      const OrganicCaptions& o = organicCaptions(lib);
      texts << o.lead << o.beforeList << o.standard;
      names << words("Label16 Label28 Label26 Label19 Label29");
      p.frames = words("Container5 Container1 Container2 Label48 Label49 Label50 Label51 Label52 Label53 Label54");
    }
    p.captions << named(texts, names);
  }
  return p;
}

}  // namespace

const QList<PropertyItem>& coarsePropertyItems(Library lib) {
  if (lib == Library::Current) return coarsePropertyItems();
  // The current items without the particle-shape row of its own: eleven,
  // all shown, the shape judged on the solids percentage against G_IP.
  static const QList<PropertyItem> items = [] {
    const QStringList captions{"절대건조밀도", "표면건조밀도",  "진  밀  도",    "흡 수 율(%)",
                               "단 위 질 량",  "0.08mm통과(%)", "마 모 율(%)",   "입형판정(%)",
                               "점토덩어리(%)", "안 정 성(%)   ", "연한석편(%)"};
    QList<PropertyItem> out;
    // Takes a copy of each item, since the changes below must not reach the current library's
    // list.
    for (PropertyItem it : coarsePropertyItems()) {
      if (it.field1 == QStringLiteral("ibpan1")) continue;
      if (it.field1 == QStringLiteral("SILJUK1")) it.fieldStd = QStringLiteral("G_IP");
      // Indexed by the items kept so far, not by the source position, so the skipped row does not
      // shift the captions after it.
      it.caption = captions.value(int(out.size()));
      it.shown = true;
      out << it;
    }
    return out;
  }();
  return items;
}

const QList<PropertyItem>& finePropertyItems(Library lib) {
  if (lib == Library::Current) return finePropertyItems();
  // The current items under the earlier captions.
  static const QList<PropertyItem> items = [] {
    const QStringList captions{"절대건조밀도",  "표면건조밀도", "진  밀  도", "흡 수 율(%)",   "단위질량kg/m3",
                               "0.08mm통과(%)", "안정성(%)",    "점토함유량(%)", "염분함유량"};
    QList<PropertyItem> out = finePropertyItems();
    // Needs a caption for each item: a tenth fine item would index past the nine texts.
    for (int i = 0; i < out.size(); ++i) out[i].caption = captions[i];
    return out;
  }();
  return items;
}

const OrganicCaptions& organicCaptions(Library lib) {
  static const OrganicCaptions current{"유 기 불순물", {"표준색보다"}, {"표준보다", "연해야한다"}};
  static const OrganicCaptions earlier{"유기불순물", {"표준보다"}, {"표준색", "보다 연 ", "해야한다"}};
  return lib == Library::Current ? current : earlier;
}

// The key is the frame's class name, so "nipdo25" is found and the library's own "newgr25" gives
// null. The pointer leads into a static table and stays valid until the program ends; all panels
// of a class share that preset.
const PanelPreset* panelPreset(Library lib, const QString& frameClass) {
  if (lib == Library::Current) return nullptr;
  using Table = QHash<QString, PanelPreset>;
  auto table = [](Library l) {
    return Table{{"nipdo5", sieveTest(l, false)}, {"nipdo25", sieveTest(l, true)}, {"hap", blend(l, false)},
                 {"hap1", blend(l, true)},        {"ipdo1", acceptance(l, true)},  {"ipdo2", acceptance(l, false)}};
  };
  // Both tables are built together, whichever library asked first.
  static const Table a = table(Library::A), b = table(Library::B);
  const Table& t = lib == Library::A ? a : b;
  const auto it = t.constFind(frameClass);
  return it == t.constEnd() ? nullptr : &it.value();
}

// The sieve-test panels answer to one name per library: "newgr25" makes a nipdo25 under A or B and
// gives null under Current, and "nipdo25" the reverse. The panel is allocated with new, so without
// a parent the caller has to delete it.
GradingPanel* makeLibraryPanel(Library lib, const QString& cls, BaseForm& form, PanelHost& host, QWidget* parent,
                               const QString& memberName) {
  const bool earlier = lib != Library::Current;
  if (cls == (earlier ? "newgr25" : "nipdo25")) return new nipdo25(form, host, lib, parent, memberName);
  if (cls == (earlier ? "newgr5" : "nipdo5")) return new nipdo5(form, host, lib, parent, memberName);
  if (cls == "hap") return new hap(form, host, lib, parent, memberName);
  if (cls == "hap1") return new hap1(form, host, lib, parent, memberName);
  if (cls == "ipdo1") return new ipdo1(form, host, lib, parent, memberName);
  if (cls == "ipdo2") return new ipdo2(form, host, lib, parent, memberName);
  // The current library ends here; the overlap panel and the material sheets below are reachable
  // for the earlier ones only.
  if (!earlier) return nullptr;
  if (cls == "입도율") return new OverlapPanel(form, host, lib, parent, memberName);
  if (const MaterialSheet* s = materialSheet(cls)) return new MaterialSheetPanel(form, host, *s, lib, parent, memberName);
  return nullptr;
}

}  // namespace frame::panels
