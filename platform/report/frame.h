#pragma once
// The document frame every test certificate shares: form number, letterhead,
// centred title, document number, approval box of one to five boxes, page
// number. A form's layout is the frame plus the form's own items in the
// detail band.
#include <QString>

#include "platform/report/layout.h"

namespace report {

struct FrameSpec {
  QString title;                                  // printed centred, spaced out
  QString docnoExpr = QStringLiteral("ALLTRIM(DOCUNO)");  // the document number
  QString docnoCaption = QStringLiteral("서류번호 :");     // what stands before it
  int detailHeight = 60000;                       // the form's own part of the page
  QString device{};                               // printer for the DEVICE= line
};

// Where the form's items go: detail items at vpos from detailTop on, between
// left and right.
struct FrameGeometry {
  int detailTop = 0;
  int left = 0;
  int right = 0;
};

// A layout holding the frame: environment, page header with the frame's top
// part, an empty detail band of spec.detailHeight, and the page footer with
// the letterhead and page number.
Layout documentFrame(const FrameSpec& spec, FrameGeometry* geometry = nullptr);

// Helpers for the form's own items.
Item textItem(const QString& text, int vpos, int hpos, int width, int height, double pt = 10, Align align = Align::Left,
              bool bold = false);
Item fieldItem(const QString& expr, int vpos, int hpos, int width, int height, double pt = 10,
               Align align = Align::Left, const QString& picture = QString());
Item boxItem(int vpos, int hpos, int width, int height, int penwidth = 0, const QString& fill = QString());
Item lineItem(int vpos, int hpos, int width, int height, int penwidth = 0);

}  // namespace report
