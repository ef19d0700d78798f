#pragma once
// How a message names what the user typed into: a box by its caption, a cell
// of a table by its row and its column, as the screen shows them, never by a
// field's name. The screens' frame knows how to find them and sets the way
// here, so that the shell's own messages (a refused number, the commit's
// question) name them alike.
#include <QString>
#include <functional>

class QObject;

namespace xb {
class WorkArea;
}

namespace shell {

struct Naming {
  // What is being typed into at `at` (a box, a cell's editor or its list).
  std::function<QString(QObject* at)> at;
  // What shows field `pos` of `area` on the open screen.
  std::function<QString(const xb::WorkArea* area, int pos)> field;
};

// Returns the way set before.
Naming setNaming(Naming n);

// While alive, what the shell writes is named after `box`: a box of the
// shell's own dialogs, which writes its setting when the person has already
// moved on to the next box.
class WritingAt {
 public:
  explicit WritingAt(QObject* box);
  ~WritingAt();
  WritingAt(const WritingAt&) = delete;
  WritingAt& operator=(const WritingAt&) = delete;

 private:
  QObject* previous_;
};
// The box a WritingAt names, or null.
QObject* writingAt();

// Empty where nothing on screen names it.
QString nameAt(QObject* at);
QString fieldName(const xb::WorkArea* area, int pos);

}  // namespace shell
