#pragma once
// The grading panels as the two earlier class libraries have them. A panel
// is built once; what an earlier library does otherwise is a row of one of
// the tables here (routes, captions, bindings), read by the panel when a form
// asks for that library. The current library has no rows: its panels stay as
// they are.
//
// What the earlier panels share: boxes without focus colours or selection on
// entry, and limits that stay in JONG's buffer when the focus leaves (the
// form commits the list). The frame's changed-only rule holds on their click
// routes too, so a mere click into a percentage never rebuilds typed masses.
#include "frame/panels/ipdo.h"
#include "frame/panels/panel.h"

namespace frame::panels {

// Members `stem`first..`stem`last (first 0: the member `stem` alone).
struct RouteRow {
  QString stem;
  int first = 0, last = 0;
  Event event = Event::Leave;
  Call call;
  bool changedOnly = false;
  Call then = {};
};

enum class Tip { Keep, None, Graph, Limit, Judge };

// The `nth` caption (0 first, in building order) that reads `from` takes the
// text (empty: kept), the member name (empty: none) and the tooltip.
struct CaptionRow {
  QString from;
  int nth = 0;
  QString text;
  QString name;
  Tip tip = Tip::Keep;
};

// Boxes `stem`first..`stem`last bound to field `field`k of `alias` (empty:
// the table of work area 1, the bare field of the earlier libraries).
struct BindingRow {
  QString stem;
  int first = 0, last = 0;
  QString alias;
  QString field;
};

struct PanelPreset {
  QString className;   // the library's class name
  QString memberName;  // the instance name when the form gives none
  QList<RouteRow> routes;
  QList<CaptionRow> captions;
  QList<BindingRow> bindings;
  QStringList frames;  // empty inner frames the library names
};

// The preset of a frame panel class (nipdo25, nipdo5, hap, hap1, ipdo1,
// ipdo2) in an earlier library; null for the current library.
const PanelPreset* panelPreset(Library lib, const QString& frameClass);

// A panel by the class name the library gives it (newgr25 of A is the
// frame's nipdo25 under A's preset; 입도율 and the material sheets exist in
// the earlier libraries only). Null for a class the library does not have.
GradingPanel* makeLibraryPanel(Library lib, const QString& libraryClass, BaseForm& form, PanelHost& host,
                               QWidget* parent = nullptr, const QString& memberName = {});

// The property items of the acceptance panels in an earlier library: the
// eleven coarse items all shown (particle shape on SILJUK and G_IP), the fine
// items under their own captions. The current items for Library::Current.
const QList<PropertyItem>& coarsePropertyItems(Library lib);
const QList<PropertyItem>& finePropertyItems(Library lib);

// The organic-impurity row of ipdo2: its caption, the captions before the
// list, and the standard's lines.
struct OrganicCaptions {
  QString lead;
  QStringList beforeList, standard;
};
const OrganicCaptions& organicCaptions(Library lib);

// The tooltip texts by kind.
QString tipText(Tip t);

}  // namespace frame::panels
