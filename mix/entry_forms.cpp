/*
 * Builds a dialog of input boxes named by prefix, row number and suffix, and hands it to the
 * filler routine of its kind. The column groups decide which names exist, so they and the fillers
 * must agree. Each button passes its half, 1 or 2, to run, which picks the filler.
 */
#include "mix/entry_forms.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "frame/boxes.h"

#include "mix/series_tools.h"

namespace mix {

namespace {

struct Group {
  const char* prefix;
  QList<const char*> suffixes;
};

QList<Group> groupsOf(EntryForm::Kind k) {
  switch (k) {
    case EntryForm::AirOn:
      return {{"gw", {"_size", "_ihgd", "_mhgd"}}, {"bd", {"_hjgs"}}, {"ai", {"_hjgs"}},
              {"tw", {"_size", "_ihgd", "_mhgd"}}, {"fl", {"_hjgs"}}};
    case EntryForm::Bdgs:
      return {{"gw", {"_size", "_ihgd", "_mhgd"}}, {"bd", {"_hjgs"}}, {"tw", {"_size", "_ihgd", "_mhgd"}},
              {"fl", {"_hjgs", "_hj1"}}};
    case EntryForm::Mixdata:
      return {{"gw", {"_size", "_ihgd", "_mhgd", "_cc", "_aa", "_bb"}}, {"tw", {"_size", "_ihgd", "_mhgd", "_aa", "_bb"}}};
  }
  return {};
}

}  // namespace

EntryForm::EntryForm(shell::Runtime& rt, Kind kind, QWidget* parent) : QDialog(parent), rt_(rt), kind_(kind) {
  // Indexed by Kind, so the order must follow the enum.
  static const char* const names[] = {"air_on", "bdgs", "Mixdata"};
  setObjectName(QString::fromLatin1(names[kind]));
  setWindowTitle(QString::fromLatin1(names[kind]));
  auto* grid = new QGridLayout(this);
  int col = 0;
  for (const Group& g : groupsOf(kind))
    for (const char* suffix : g.suffixes) {
      // Rows count from 1, which also keeps grid row 0 free for the two buttons.
      for (int k = 1; k <= 11; ++k) {
        auto* e = new frame::InputBox(this);
        // Gives names such as gw1_size or fl11_hjgs; a changed prefix or suffix changes the name a
        // box is found by.
        e->setObjectName(QString::fromLatin1(g.prefix) + QString::number(k) + QString::fromLatin1(suffix));
        grid->addWidget(e, k, col);
      }
      ++col;
    }
  Command1 = new QPushButton(QStringLiteral("1"), this);
  Command2 = new QPushButton(QStringLiteral("2"), this);
  grid->addWidget(Command1, 0, 0);
  grid->addWidget(Command2, 0, 1);
  connect(Command1, &QPushButton::clicked, this, [this] { run(1); });
  connect(Command2, &QPushButton::clicked, this, [this] { run(2); });
}

void EntryForm::run(int which) {
  switch (kind_) {
    case AirOn: air_on(rt_, this, which); break;
    case Bdgs: bdgs_fly(rt_, this, which); break;
    case Mixdata: mixdata(rt_, this, which); break;
  }
}

}  // namespace mix
