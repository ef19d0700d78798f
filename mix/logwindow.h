#pragma once
// The program's own text window over a problem log of the mix calculation:
// modal, the CP949 text as it stands; returns when the user closes it.
#include <QString>

class QDialog;
class QWidget;

namespace mix {

// The window, not yet shown (tests look at it); nullptr when the file cannot be read.
QDialog* makeLogWindow(const QString& path, QWidget* parent = nullptr);
void showLogWindow(const QString& path);

}  // namespace mix
