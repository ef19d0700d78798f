#pragma once
// The static-load entry panels j_ha (coarse aggregate and sand 1-2), j_ha1
// (binder, water, sand 3) and j_ha2 (admixtures): six blocks of one scale
// each, 78 entry boxes bound to the JUNG record and the display boxes
// Text1..Text72 that the host writes. A panel computes nothing itself.
#include <QWidget>

#include <QPoint>
#include <QStringList>

#include "frame/baseform.h"

class QLineEdit;

namespace equipment {

// One scale's block: caption, the six set loads and readings, the tolerance,
// and the names of the six error and six verdict display boxes.
struct LoadBlock {
  QString caption, memberPrefix, tolerance;
  QStringList sets, readings, errorBoxes, verdictBoxes;
};
inline constexpr int kLoadBlockWidth = 62 + 6 * 62 + 56, kLoadBlockHeight = 6 * 22 + 8;
// The block's labels, display boxes and (into `boxes`) its entry boxes, each
// recalculating the form on leaving.
void buildLoadBlock(QWidget* parent, QList<frame::BoxDesc>& boxes, const LoadBlock& block, QPoint at);
// Once its boxes are added: each entry box goes by its block's caption, as
// the rows and columns of two blocks side by side read alike.
void nameLoadBlock(QWidget* parent, const LoadBlock& block);

class LoadPanel : public QWidget {
  Q_OBJECT

 public:
  // `kind`: 0 j_ha, 1 j_ha1, 2 j_ha2; `instance` the member name on the form.
  LoadPanel(frame::BaseForm& form, int kind, const QString& instance, QWidget* parent);
  QString className() const { return class_; }
  // Text1 .. Text72.
  QLineEdit* display(int n) const;

 private:
  QString class_;
};

// Page 1..3 of the static-load form: which panel class it carries.
QString panelClassOfPage(int page);

}  // namespace equipment
