#pragma once
// A report layout: a table of items, each with a kind (`objtype`), a band
// code (`objcode`), an expression (`expr`), a position (`vpos`, `hpos`) and a
// size (`height`, `width`) in 1/10,000 inch, plus font, alignment, picture
// and pen. The first item is the printer environment: its `expr` holds the
// printer settings, one KEY=value per line ("DEVICE=" names the printer).
//
// Bands are stacked in the order their items appear; every other item
// belongs to the band whose stretch of the design surface holds its `vpos`.
// So lowering the page header's height and every item's `vpos` by the same
// amount moves the printed content up by that amount and nothing else.
//
// Layouts are JSON files, one per form and print format. The printer works on
// a working copy; the installed file is only ever read.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace report {

namespace objtype {
inline constexpr int Environment = 1;
inline constexpr int Text = 5;     // fixed text in `expr`
inline constexpr int Line = 6;     // from (hpos, vpos) to (hpos + width, vpos + height)
inline constexpr int Box = 7;      // ruled rectangle
inline constexpr int Field = 8;    // prints the value of `expr`
inline constexpr int Band = 9;     // band of kind `objcode`, `height` tall
inline constexpr int Picture = 17; // picture file named by `expr`, beside the layout
inline constexpr int Chart = 18;   // chart object held in the value of `expr`
}  // namespace objtype

namespace band {
inline constexpr int Title = 0;        // once, at the start of each document
inline constexpr int PageHeader = 1;
inline constexpr int GroupHeader = 3;  // when the band's `expr` changes value
inline constexpr int Detail = 4;       // once per row
inline constexpr int GroupFooter = 5;
inline constexpr int PageFooter = 7;   // at the foot of every page
inline constexpr int Summary = 8;      // once, at the end of each document
}  // namespace band

enum class Align { Left, Center, Right };

struct Item {
  int objtype = objtype::Text;
  int objcode = 0;
  QString expr;
  int vpos = 0;
  int hpos = 0;
  int height = 0;
  int width = 0;
  QString fontface = QStringLiteral("NanumGothic");
  double fontsize = 10;  // points
  bool bold = false;
  Align align = Align::Left;
  QString picture;    // TRANSFORM picture of a field
  QString printWhen;  // printed only when this logical expression is true; empty: always
  int penwidth = 0;   // lines and boxes, in layout units; 0 a hairline
  int penstyle = 1;   // 0 none, 1 solid, 2 dashed, 3 dotted
  QString fill;       // box fill colour "#rrggbb"; empty: none

  bool operator==(const Item&) const = default;
};

class Layout {
 public:
  QList<Item> items;

  // Throws report::Error naming the file for a missing or malformed file.
  static Layout load(const QString& path);
  // Written whole or not at all.
  void save(const QString& path) const;
  static Layout fromJson(const QByteArray& json, const QString& source = QString());
  QByteArray toJson() const;

  // The printer-environment text ("" when the layout has no such item).
  QString environment() const;
  // Creates the environment item as the first item when there is none.
  void setEnvironment(const QString& text);
  // Value of the first KEY=value line of the environment whose key is `key`
  // (any case, blanks around key and value dropped); nothing when none.
  std::optional<QString> setting(const QString& key) const;
  // Value of the DEVICE= line, "" when none.
  QString device() const;
  // Replaces the first line containing "DEVICE" (any case) by "DEVICE=" + name;
  // a text without such a line stays as it is. Returns whether it changed.
  bool setDevice(const QString& name);

  // Index of the first band item of the kind; -1 when none.
  int bandIndex(int bandCode) const;
  // Height of the page-footer band; throws report::Error when the layout has none.
  int footerHeight() const;
  void setFooterHeight(int height);

  bool operator==(const Layout&) const = default;
};

// The field items whose expression starts with one of these (case as written)
// keep it in a blank-form run: the form number, the letterhead texts and the
// approval-box titles.
const QStringList& blankFormKeepList();
// Every other field item prints `GONG_PRT` (an empty public) and gets band
// code 0; every chart item prints `GONG_PRT` too, so it draws nothing.
void makeBlankForm(Layout& layout, const QStringList& keep = blankFormKeepList());
// The page-header band loses `top` from its height and `left` from its width;
// every other item moves up by `top` and left by `left`.
void shiftOffsets(Layout& layout, int top, int left);
// Folder of a print format under the program folder: 2 "print_q", 3 "print_j",
// any other value "print" (the name the layouts see as `foldername`).
QString formatFolder(int format);
// The layout file of a form in a print format ("<folder>/<form>.json", found in
// any letter case); "" when the folder holds no layout of that name.
QString findLayout(const QString& programFolder, int format, const QString& form);

// Copies the installed layout over the working copy and loads the copy.
// Throws report::Error when the installed layout cannot be read or the copy
// cannot be written; the installed file is never opened for writing.
Layout makeWorkingCopy(const QString& installedPath, const QString& workingPath);

}  // namespace report
