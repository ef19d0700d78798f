#pragma once
// The modem on a serial port (the window's `OlePhone`) and the dial
// operation: the AT dialogue, the watch for the modem's answer, the hang-up
// and the call-log record. The watch runs from the event loop on a timer.
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "phonebook/book.h"

class QSerialPort;
class QSettings;

namespace phonebook {

// What the dial needs of a serial port.
class SerialLine {
 public:
  virtual ~SerialLine() = default;
  // 9600,n,8,1, no flow control; false when the port cannot be opened.
  virtual bool open(int port) = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  // One command in one write; false when the port refused it.
  virtual bool write(const QByteArray& bytes) = 0;
  virtual qint64 bytesToRead() = 0;
  virtual QByteArray readAll() = 0;
  virtual void discardInput() = 0;
  virtual qint64 bytesToWrite() = 0;
};

// COM1..COM5 are the devices of the installation settings serial/COM1 ..
// serial/COM5, by default /dev/ttyS0 .. /dev/ttyS4.
QString deviceOf(int port, const QSettings* installation);

class QtSerialLine : public SerialLine {
 public:
  explicit QtSerialLine(const QSettings* installation = nullptr);
  ~QtSerialLine() override;
  bool open(int port) override;
  void close() override;
  bool isOpen() const override;
  bool write(const QByteArray& bytes) override;
  qint64 bytesToRead() override;
  QByteArray readAll() override;
  void discardInput() override;
  qint64 bytesToWrite() override;
  // A device path instead of the settings (tests on a pseudo-terminal).
  void setDeviceFor(int port, const QString& device);

 private:
  const QSettings* installation_;
  std::unique_ptr<QSerialPort> port_;
  QString override_[6];
};

struct DialTimings {
  int setupMs = 3000;     // the modem's answer to the set-up lines
  int answerMs = 10000;   // the watch for "BUSY"
  int busyMs = 1000;      // "통화 중 입니다."
  int placedMs = 20000;   // the placed message, then the hang-up
  int pendingMs = 5000;   // output still waiting to be sent
  int pollMs = 50;
};

enum class DialOutcome { Placed, Busy, Cancelled, Failed };

// One dial at a time. start() sends the set-up lines; once the modem has
// answered them the dial command follows and the watch begins. The watch
// ends by itself, by escape(), or by a failure; a shown message ends by
// confirm() (a key, a click, either button) or by its time. The call log is
// written when a dial that went out ends (placed, busy, no carrier); not
// when it was cancelled, the port failed, the modem did not answer the
// set-up, or it refused the command or found no dial tone: then no call was
// made.
class Dialer : public QObject {
  Q_OBJECT
 public:
  Dialer(SerialLine& line, QObject* parent = nullptr);
  ~Dialer() override;

  void setTimings(const DialTimings& t) { timings_ = t; }
  // Writes the call-log record.
  std::function<void(const DialRequest&)> log;
  // Shows a message (the dialog keeps it until the dial ends); empty hides it.
  std::function<void(const QString&)> show;
  // Told once when the dial is over: the port is closed by then.
  std::function<void(DialOutcome, const QString& message)> ended;

  // False when the request could not be sent (refused number, no port);
  // `ended` has then been told, with the message, and nothing is logged.
  bool start(const DialRequest& r, const DialSettings& s);
  bool busy() const { return state_ != State::Idle; }
  // Esc: during the watch the dial is cancelled and nothing is logged.
  void escape();
  // A key, a click, "취 소" or "확 인" while the closing message shows: ends
  // the dial. During the watch the window takes no input but Esc.
  void confirm();
  const DialRequest& last() const { return request_; }
  // What the modem last answered.
  const QByteArray& answer() const { return answer_; }

 private:
  enum class State { Idle, SettingUp, Watching, Message };
  void poll();
  void pollSetUp();
  void sendDial();
  void finish(DialOutcome o, const QString& message, bool logIt);
  void holdMessage(DialOutcome o, const QString& text, int ms);

  SerialLine& line_;
  DialTimings timings_;
  DialRequest request_;
  State state_ = State::Idle;
  QTimer poll_;
  QTimer messageTimer_;
  QElapsedTimer watch_;
  QElapsedTimer setup_;
  QByteArray dialBytes_;
  QElapsedTimer pending_;
  bool pendingStarted_ = false;
  QByteArray answer_;
  DialOutcome held_ = DialOutcome::Placed;
  QString heldText_;
};

}  // namespace phonebook
