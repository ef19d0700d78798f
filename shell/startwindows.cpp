/*
 * Builds the two pictures shown at start and a small dialog whose button ends the event loop. Both
 * pictures come from the Qt resources; the splash paints its text into the image itself and closes
 * on its own timer, while the other stays until something closes it.
 */
#include "shell/startwindows.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/installation.h"

namespace shell {

namespace {
QPixmap picture(const char* name) { return QPixmap(QStringLiteral(":/bmpico/") + QLatin1String(name)); }
}  // namespace

SplashWindow::SplashWindow(const Installation& inst) {
  QPixmap pic = picture("quality_background.jpg");
  lines_ = QStringLiteral("Quorlan\nTMQ (LAN버젼) 시스템\nTEL :") + inst.value("maker/tel", QStringLiteral(" 02-000-0000"));
  {
    // The painter must end with this block, before the pixmap is handed on.
    QPainter p(&pic);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("NanumGothic"), 14, QFont::Bold));
    p.drawText(pic.rect().adjusted(0, 0, 0, -30), Qt::AlignHCenter | Qt::AlignBottom, lines_);
  }
  setPixmap(pic);
  // The base class closes on a click; it also goes by itself after a moment.
  QTimer::singleShot(3000, this, &QWidget::close);
}

StartPicture::StartPicture() {
  setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
  auto* label = new QLabel(this);
  label->setPixmap(picture("flower_photo.jpg"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(label);
  // Must come before the move, which centres by the final size.
  adjustSize();
  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

ErrorCheckWindow::ErrorCheckWindow(QWidget* parent) : QDialog(parent) {
  // Titled by its menu entry: the base form's "Form1" names nothing.
  setWindowTitle(QStringLiteral("오류 점검 창"));
  list = new QListWidget(this);
  command1 = new QPushButton(QStringLiteral("Command1"), this);
  auto* l = new QVBoxLayout(this);
  l->addWidget(list);
  l->addWidget(command1);
  connect(command1, &QPushButton::clicked, this, [this] {
    close();
    QCoreApplication::exit(0);
  });
}

}  // namespace shell
