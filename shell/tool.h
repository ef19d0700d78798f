#pragma once
// The main menu: screens grouped by family. Each folder registers the screens
// it has, so the menu grows as screens are written.
#include <QList>
#include <QString>
#include <functional>

class QDialog;
class QMainWindow;
class QWidget;

namespace shell {

struct ScreenEntry {
  // One of menuFamilies(), or "family/section" for a submenu of that family.
  QString family;
  QString name;     // the screen's name (finame of the test forms)
  QString caption;  // text of the menu entry
  std::function<void(QMainWindow*)> open;
  // Test forms: makes the form (its Load opens its table), for the window-less
  // print run. Empty for the other screens. With no `open`, a screen made
  // only over its host form (runOver), which prints nothing alone.
  std::function<QDialog*(QWidget* parent)> create = nullptr;
  // Screens with a print of their own (no document range of area 1): the
  // window-less run hands them the range and the PDF; true when printed.
  std::function<bool(const QString& from, const QString& to, const QString& pdf)> print = nullptr;
};

// The entry of a screen by name (case-insensitive); null when none.
const ScreenEntry* findScreen(const QString& name);

// The batching data import: no menu item, made over the test form that opens it.
inline constexpr const char* kBatchImportScreen = "생산자료입력";

// Makes the screen `name` over `host` (its `create`) and runs it modally;
// false when no such screen is registered or it did not open.
bool runOver(const QString& name, QWidget* host);

// Families in menu order; a screen of another family gets a menu of its own
// before "도구".
QStringList menuFamilies();
// The menu of a family: "배합설계/표준표 배합설계" is under "배합설계".
QString menuFamily(const QString& family);
// A name registered again takes the place of its earlier entry.
void registerScreen(ScreenEntry e);
const QList<ScreenEntry>& registeredScreens();

// Registers the tools of the shell itself.
void registerShellScreens();

// Installs the main menu on the window and returns at once; the exit entry ends
// the event loop. Each item carries its screen's name as its data.
void tool(QMainWindow* main);

}  // namespace shell
