#pragma once
// yesno: the character-mode choice prompt drawn in text cells over the main
// window (80 x 25 cells), with its keys: arrows move and wrap, Enter accepts,
// a left click on an item accepts it, Esc or the right button cancels.
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace shell {

struct YesNoLayout {
  int x1 = 0, x2 = 0;       // box columns, rows 11 to 16
  int gap = 0;              // blanks between items
  int firstOffset = 0;      // first item's column after x1
  int width = 0;            // item width in bytes
  QStringList items;        // each exactly `width` bytes
  int itemColumn(int i) const { return x1 + firstOffset + i * (width + gap); }
};

// Parses "count,width,items" and lays the prompt out for the message.
YesNoLayout yesnoLayout(const QString& message, const QString& choices);

// How an item is drawn: whole when highlighted; else a blank, its last
// width - 2 bytes and a blank, so a two-byte marker at its head shows only on
// the highlighted item.
QString yesnoItemText(const QString& item, int width, bool highlighted);

// The prompt widget; exec() returns the chosen item's number, 0 when cancelled.
class YesNoPrompt : public QWidget {
  Q_OBJECT
 public:
  YesNoPrompt(QWidget* over, const QString& message, const QString& choices, int initial = 1);
  int exec();
  int current() const { return current_; }
  // Cell size in pixels of the 80 x 25 text screen.
  QSize cell() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  void finish(int result);
  QString message_;
  YesNoLayout layout_;
  int current_ = 1;
  int result_ = -1;
};

// The routine: returns the chosen item's number, 0 when cancelled.
int yesno(QWidget* over, const QString& message, const QString& choices, int initial = 1);

}  // namespace shell
