#pragma once
// The mix browse over the standard mix table MDESIGN (work area 50), and the
// mix picker `배합명` / `배합명1` of the concrete documents.
#include <QWidget>

#include "frame/boxes.h"

class QComboBox;

namespace shell {
class Runtime;
}

namespace frame {

enum class Library;  // recordlist.h

class BaseForm;

// `mixbrow`: area 50 selected and filtered to the series in `mmsx`, its
// pointer on a row (the browse opens there) or past the last row (a new row
// of that series). On return the row the user left the browse on is current
// (found again by its code), its unit mass recomputed and every edit
// committed under the table lock; MDESIGN is left in row buffering.
void mixbrow(shell::Runtime& rt);

// Columns of the browse: field and heading.
struct MixColumn {
  const char* field;
  const char* heading;
  int width;
};
const QList<MixColumn>& mixbrowColumns();

class MixPicker : public QWidget {
  Q_OBJECT

 public:
  // `second`: 배합명1 over MSX1, sno1 and TYPE1. `library`: the class commits
  // under the table lock, the forms' copies plainly.
  MixPicker(BaseForm& form, QWidget* parent = nullptr, bool second = false, bool library = true);
  QComboBox* series() const { return series_; }
  InputBox* code() const { return code_; }       // 순번
  InputBox* designation() const { return type_; }  // 규격명

  void init();
  void seriesAccepted();
  void codeAccepted();
  // The picker of an earlier library: caption "배합명", boxes without entry
  // colours.
  void setLibrary(Library lib);

 private:
  // The file's series, code and designation shown, and taken as the base of the next pick.
  void showFile();
  // One entry of the pick's fields; false where nothing of it could go in.
  bool enter(const QList<EntryValue>& values);
  BaseForm& form_;
  bool second_, library_;
  QString msxField_, snoField_, typeField_;
  QComboBox* series_;
  InputBox* code_;
  InputBox* type_;
  Shown codeBase_, shownCode_, shownType_;
  bool codeTyped_ = false;
};

using 배합명 = MixPicker;

}  // namespace frame
