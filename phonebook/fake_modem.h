#pragma once
// The phone book tests' modem: the far end of a pseudo-terminal pair, which
// records what the program sends and answers as a modem would.
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <memory>

namespace phonebook::testing {

// A modem at the far end of a pseudo-terminal pair: it records what the
// program sends and answers the set-up lines and the dial command as told.
struct FakeModem {
  int master = -1, slave = -1;
  QString device;
  QByteArray heard;
  QByteArray dialAnswer;        // empty: stays silent
  QByteArray setUpAnswer = "OK";  // to every other line; empty: no modem answers
  std::unique_ptr<QSocketNotifier> notifier;

  FakeModem() {
    char name[128] = {};
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&master, &slave, name, &raw, nullptr) != 0) return;
    device = QString::fromLocal8Bit(name);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    notifier = std::make_unique<QSocketNotifier>(master, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] { take(); });
  }
  ~FakeModem() {
    notifier.reset();
    if (master >= 0) ::close(master);
    if (slave >= 0) ::close(slave);
  }
  void take() {
    char buf[512];
    for (;;) {
      const ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) break;
      const int before = heard.count('\r');
      heard.append(buf, int(n));
      // Answer each command line as a modem with verbose results would.
      const QList<QByteArray> lines = heard.split('\r');
      for (int i = before; i < heard.count('\r'); ++i) {
        const QByteArray& cmd = lines[i];
        if (cmd.startsWith("ATDT")) {
          if (!dialAnswer.isEmpty()) send("\r\n" + dialAnswer + "\r\n");
        } else if (!setUpAnswer.isEmpty()) {
          send("\r\n" + setUpAnswer + "\r\n");
        }
      }
    }
  }
  void send(const QByteArray& b) { (void)!::write(master, b.constData(), size_t(b.size())); }
  QList<QByteArray> commands() const {
    QList<QByteArray> out;
    for (const QByteArray& l : heard.split('\r'))
      if (!l.isEmpty()) out << l + "\r";
    return out;
  }
};

}  // namespace phonebook::testing
