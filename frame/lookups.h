#pragma once
// The header lookups on the master code lists: a code box (a drop-down of the
// list's codes and names, bound to the document's code field) and a name box
// (bound to the document's name field). Choosing a code copies the entry
// into the document; Insert or a right click makes the next free code; the
// name typed renames the lookup's current entry.
//
// Opening a form never rewrites a stored document: the name box shows the
// name the document holds, even when its code has since been renamed or
// reused in the list; only a choice of the user copies the list's name.
#include <QWidget>

#include "frame/boxes.h"
#include "frame/sharedwrite.h"

class QComboBox;
class QLabel;
class QStandardItemModel;

namespace frame {

class BaseForm;
enum class Library;  // recordlist.h

enum class CommitMode { Locked, Plain };

struct LookupSpec {
  QString className;  // 납품처, 시험자 ...
  QString caption;
  int area = 0;           // master list: 2 GORAE, 3 MAN, 4 JONG, 5 SANJI
  QString listName;       // name field of the list (goname, name)
  QString resultSet;      // tmpResult ...
  QString codeMember, codeField;
  QString nameMember, nameField;
  CommitMode commit = CommitMode::Plain;
  bool site = false;      // the list shows hyname too, site-name rule
  bool siteBox = false;   // 현장명1: the site box edits hyname
  bool typable = false;   // the forms' own supplier code box: keys stay in it
  bool keepBlank = false; // the list keeps its entries without a name (HONHWA)
};

// The classes of the library, by name; nullptr for an unknown one.
const LookupSpec* lookupSpec(const QString& className);
// The code after the highest of the list (live rows): four digits, "0001"
// for an empty list; empty when 9999 is taken.
QString nextMasterCode(const QList<QString>& codes);

// The earlier lookups' own rows, by class: whether Ins and the other keys of
// the code box do anything (B's 현장명: its key handler is empty, the keys
// stay in the box), whether the name box edits the list's own name, whether
// the list leaves out the sites, whether the name box switches to Hangul entry.
struct LibraryLookupRow {
  bool keysIgnored = false;
  bool nameOnList = false;
  bool hidesSites = false;
  bool hangulName = false;
};
// Null: the class keeps the frame's own behaviour under the preset.
const LibraryLookupRow* libraryLookupRow(Library lib, const QString& className);

// The next master code after `last` (the highest code of the list). Current
// and A: last + 1 in four digits; B: the width of the last code (suppliers).
// An empty list starts at "0001".
QString libraryNextCode(Library lib, const QString& last);

class HeaderLookup : public QWidget {
  Q_OBJECT

 public:
  HeaderLookup(BaseForm& form, const LookupSpec& spec, QWidget* parent = nullptr, const QString& instance = {});
  const LookupSpec& spec() const { return spec_; }
  QComboBox* codeBox() const { return code_; }
  InputBox* nameBox() const { return name_; }
  InputBox* siteBox() const { return siteBox_; }
  // Record number of the lookup's current entry in its list; 0 when none.
  int currentEntry() const { return entry_; }
  QStringList listedCodes() const;  // the drop-down's codes in its order

  // The events (the widgets call them; tests may too).
  void init();
  void accept(const QString& code);
  void newCode();
  void toggleOrder();
  void nameAccepted();
  void siteAccepted();
  void refresh();
  // The lookup as an earlier library has it: a code is matched by its
  // beginning, a choice writes code and name only (no recalculation, no
  // commit), 규격 refuses an unknown code, and new codes follow the preset's
  // rule; a double click reorders only the checker's, the tester's and the
  // site's list (the others flip R_마우스 alone). False when the code box
  // keeps the focus.
  void setLibrary(Library lib);
  // What a double click does where a header says otherwise than the preset:
  // A's header flips R_마우스 only, B's header reorders only the suppliers.
  enum class DoubleClick { Preset, FlagOnly, Reorder };
  void setDoubleClick(DoubleClick d) { doubleClick_ = d; }
  // The name box shows, and edits, the name of the list's entry of the
  // document's code (none: it edits nothing): the earlier supplier, and the
  // headers' `규격`.
  void bindNameToList();
  // B's header: the supplier drop-down lists by name when the header is
  // made; the next choice or key in the code box lists by code again.
  void showByNameUntilUsed();
  // B's header: a choice recalculates and redraws the form.
  void setRecalculatesOnChoice(bool on) { recalculates_ = on; }
  bool acceptCode(const QString& code);
  // Del in the code box of an earlier people, place or supplier lookup: the
  // entry this lookup last chose or added leaves the list (committed, as the
  // list is read again); the document keeps its code and name. False when
  // nothing was deleted.
  bool deleteEntry();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void fill(bool byCode, bool again = true);
  // The code box shows `code`, its list on the code's row where it has one.
  void showCode(const QString& code);
  // The earlier libraries' name box: a key, and leaving it.
  void earlierNameKey(int key);
  void earlierNameLeft();
  bool commitList();
  void commitDocument();
  // A person's entry of the document's fields this lookup writes (its code,
  // name, site name), each over what the screen showed: one write, at most
  // one question naming the lookup as the screen shows it. Afterwards the
  // lookup shows the document as the file holds it and, where the other
  // workstation's pair was kept, stands on that pair's entry.
  CellEntry enterDocument(QWidget& at, const QList<EntryValue>& values);
  // The document's code, name and site name as the file holds them now.
  void showDocument();
  // What the screen shows of the document's name: the name box, unless it
  // edits the list's name.
  QVariant shownName() const;
  // The name box writes the document's name together with the code (the
  // lookup takes what was typed as its own entry, not the box).
  bool namesWithCode() const;
  xb::WorkArea& list() const;
  // The list's first entry (stored order) with the code, trimmed; 0 when none.
  int entryOf(const QString& code) const;
  QString siteOf(int entry) const;  // its hyname
  // Forms whose names contain HJBHAP keep the site's name in the document's
  // hjang as well.
  bool keepsSiteName(const xb::WorkArea& doc) const;
  BaseForm& form_;
  LookupSpec spec_;
  QLabel* caption_ = nullptr;
  QComboBox* code_ = nullptr;
  QStandardItemModel* items_ = nullptr;
  InputBox* name_ = nullptr;
  InputBox* siteBox_ = nullptr;
  int entry_ = 0;
  bool fresh_ = false;      // the current entry was just created and has no name yet
  QString freshKeepName_;   // the document's name while a fresh entry waits for its own
  QString shownCode_;
  // The document's code as the screen last showed it (the code box may show
  // a new entry's code meanwhile); the base of the lookup's entries.
  QString docShownCode_;
  int docShownRecno_ = 0;
  // What the name box and the site box showed before the keys went in, and
  // what was typed when they were left.
  QString nameShown_, siteShown_;
  bool nameTyped_ = false, siteTyped_ = false;
  QString typedName_;
  bool filling_ = false;
  Library preset_{};  // Library::Current
  bool refusing_ = false;
  DoubleClick doubleClick_ = DoubleClick::Preset;
  bool nameOnList_ = false;
  bool recalculates_ = false;
  bool keysIgnored_ = false;
  bool byNameUntilUsed_ = false;
};

// The lot-number box `로트번호` ("로트 번호", bound to TNO).
class LotNumberBox : public QWidget {
  Q_OBJECT

 public:
  enum class Kind { Class, Title, Copy };
  LotNumberBox(BaseForm& form, QWidget* parent = nullptr, Kind kind = Kind::Class);
  InputBox* box() const { return box_; }
  void doubleClick();
  void accepted();

 private:
  BaseForm& form_;
  Kind kind_;
  InputBox* box_;
};

// `title`: the complete document header of GTP and GTP2.
class TitleHeader : public QWidget {
  Q_OBJECT

 public:
  // `instance`: the member name on the form (TITLE1 on GTP and GTP2, where
  // hman_input looks for the header's boxes).
  explicit TitleHeader(BaseForm& form, QWidget* parent = nullptr, const QString& instance = QStringLiteral("title"));
  HeaderLookup* lookup(const QString& className) const;

 private:
  QList<HeaderLookup*> lookups_;
};

}  // namespace frame
