/*
 * Dials through an AT modem: QtSerialLine wraps a QSerialPort, and Dialer runs the dialogue over
 * it. start() writes the set-up lines, then the poll timer drives the states from SettingUp
 * through Watching to Message. A dial that got under way ends in finish(), which closes the port
 * before telling the owner; a failure inside start() is told directly and the state stays Idle.
 * Progress depends on a running event loop.
 */
#include "phonebook/modem.h"

#include <QSerialPort>
#include <QSettings>

namespace phonebook {

QString deviceOf(int port, const QSettings* installation) {
  // Numbers outside 1..5 fall back to COM1: port 7 looks up serial/COM1 with the default
  // /dev/ttyS0, while port 3 defaults to /dev/ttyS2.
  if (port < 1 || port > 5) port = 1;
  const QString fallback = QStringLiteral("/dev/ttyS%1").arg(port - 1);
  if (!installation) return fallback;
  return installation->value(QStringLiteral("serial/COM%1").arg(port), fallback).toString();
}

QtSerialLine::QtSerialLine(const QSettings* installation)
    : installation_(installation), port_(std::make_unique<QSerialPort>()) {}

QtSerialLine::~QtSerialLine() { close(); }

void QtSerialLine::setDeviceFor(int port, const QString& device) {
  // The array has six slots so that the port number is the index; the range check keeps the write
  // inside it.
  if (port >= 1 && port <= 5) override_[port] = device;
}

bool QtSerialLine::open(int port) {
  // A QSerialPort that is already open cannot be opened again.
  close();
  // The range test must come before the array access; a port without an override goes to the
  // settings.
  const QString device =
      port >= 1 && port <= 5 && !override_[port].isEmpty() ? override_[port] : deviceOf(port, installation_);
  port_->setPortName(device);
  port_->setReadBufferSize(2048);
  if (!port_->open(QIODevice::ReadWrite)) return false;
  const bool set = port_->setBaudRate(QSerialPort::Baud9600) && port_->setParity(QSerialPort::NoParity) &&
                   port_->setDataBits(QSerialPort::Data8) && port_->setStopBits(QSerialPort::OneStop) &&
                   port_->setFlowControl(QSerialPort::NoFlowControl);
  // A refused setting closes the device again, so a false result never leaves it held.
  if (!set) {
    port_->close();
    return false;
  }
  return true;
}

void QtSerialLine::close() {
  if (port_->isOpen()) port_->close();
}

bool QtSerialLine::isOpen() const { return port_->isOpen(); }

bool QtSerialLine::write(const QByteArray& bytes) {
  // Success means the port took the bytes into its buffer, not that they were sent; bytesToWrite()
  // tells that.
  return port_->isOpen() && port_->write(bytes) == bytes.size();
}

qint64 QtSerialLine::bytesToRead() {
  // Let the port take what the device holds without waiting for the loop.
  port_->waitForReadyRead(0);
  return port_->bytesAvailable();
}

QByteArray QtSerialLine::readAll() { return port_->readAll(); }

void QtSerialLine::discardInput() {
  port_->waitForReadyRead(0);
  port_->clear(QSerialPort::Input);
  port_->readAll();
}

qint64 QtSerialLine::bytesToWrite() {
  if (port_->bytesToWrite() > 0) port_->waitForBytesWritten(0);
  return port_->bytesToWrite();
}

namespace {
const char kCancelled[] = "전화걸기가 취소되었습니다.";
const char kBusy[] = "통화 중 입니다.";
const char kNoPort[] = "통신 포트(COM%1)를 열 수 없습니다.";
const char kNoWrite[] = "모뎀에 명령을 보낼 수 없습니다.";
const char kError[] = "모뎀이 명령을 받아들이지 않았습니다.";
const char kNoDialtone[] = "발신음이 없습니다. 전화선을 확인하십시요.";
const char kNoCarrier[] = "상대방과 연결되지 않았습니다.";
const char kSilent[] = "모뎀이 응답하지 않습니다. 모뎀과 통신 포트를 확인하십시요.";
}  // namespace

Dialer::Dialer(SerialLine& line, QObject* parent) : QObject(parent), line_(line) {
  poll_.setSingleShot(false);
  connect(&poll_, &QTimer::timeout, this, [this] { poll(); });
  messageTimer_.setSingleShot(true);
  connect(&messageTimer_, &QTimer::timeout, this, [this] { confirm(); });
}

// The line is only referenced, so it must outlive the dialler.
Dialer::~Dialer() { line_.close(); }

bool Dialer::start(const DialRequest& r, const DialSettings& s) {
  // A dial already running is left alone, and `ended` is not called for the rejected one.
  if (busy()) return false;
  request_ = r;
  request_.number = r.number.trimmed();
  answer_.clear();
  // The command is built before the port is opened, so a refused number never reaches the modem.
  const DialCommand dial = dialCommand(request_, s.lineDigit);
  if (!dial.ok()) {
    if (ended) ended(DialOutcome::Failed, dial.error);
    return false;
  }
  line_.close();
  if (!line_.open(s.port)) {
    // Names the port that deviceOf() falls back to: a setting of 9 is reported as COM1.
    if (ended) ended(DialOutcome::Failed, QString::fromUtf8(kNoPort).arg(s.port < 1 || s.port > 5 ? 1 : s.port));
    return false;
  }
  // Old input would otherwise be counted among the answers to the set-up.
  line_.discardInput();
  if (!line_.write(initCommand(s.tone)) || !line_.write(echoOffCommand())) {
    line_.close();
    if (ended) ended(DialOutcome::Failed, QString::fromUtf8(kNoWrite));
    return false;
  }
  // The dial waits for the modem's answer to the set-up: a port with nothing
  // behind it, or a device that is no modem, answers nothing.
  dialBytes_ = dial.bytes;
  state_ = State::SettingUp;
  setup_.start();
  pending_.start();
  poll_.start(timings_.pollMs);
  return true;
}

void Dialer::pollSetUp() {
  if (line_.bytesToWrite() > 0) {
    if (pending_.elapsed() > timings_.pendingMs) {
      poll_.stop();
      finish(DialOutcome::Failed, QString::fromUtf8(kNoWrite), false);
    }
    return;
  }
  // Answers are collected across polls, since "O" and "K" may arrive in separate reads.
  if (line_.bytesToRead() > 0) answer_ += line_.readAll();
  if (answer_.contains("ERROR")) {
    poll_.stop();
    finish(DialOutcome::Failed, QString::fromUtf8(kError), false);
    return;
  }
  // Both lines answered, or at least one by the end of the wait.
  const qsizetype oks = answer_.count("OK");
  // Two commands were sent, so two OKs let the dial go at once. With the default 3000 ms, a single
  // OK lets it go only after that time has passed.
  if (oks >= 2 || (oks == 1 && setup_.elapsed() > timings_.setupMs)) {
    sendDial();
    return;
  }
  if (setup_.elapsed() > timings_.setupMs) {
    poll_.stop();
    finish(DialOutcome::Failed, QString::fromUtf8(kSilent), false);
  }
}

void Dialer::sendDial() {
  // Drops what is left of the set-up answers, so that they are not read as the result of the dial.
  line_.discardInput();
  answer_.clear();
  if (!line_.write(dialBytes_)) {
    poll_.stop();
    finish(DialOutcome::Failed, QString::fromUtf8(kNoWrite), false);
    return;
  }
  line_.discardInput();
  state_ = State::Watching;
  watch_.start();
  pending_.start();
}

void Dialer::poll() {
  if (state_ == State::SettingUp) {
    pollSetUp();
    return;
  }
  if (state_ != State::Watching) return;
  // Output still waiting: wait for it, but not for ever.
  if (line_.bytesToWrite() > 0) {
    if (pending_.elapsed() > timings_.pendingMs) {
      poll_.stop();
      finish(DialOutcome::Failed, QString::fromUtf8(kNoWrite), false);
    }
    return;
  }
  // A bare "\r\nOK\r\n" is 6 bytes and stays unread, while "\r\nBUSY\r\n" is 8 and gets examined.
  if (line_.bytesToRead() > 6) {
    answer_ = line_.readAll();  // replaces the last answer
    if (answer_.contains("BUSY")) {
      poll_.stop();
      holdMessage(DialOutcome::Busy, QString::fromUtf8(kBusy), timings_.busyMs);
      return;
    }
    // The modem refused the command or found no line: nothing was placed.
    if (answer_.contains("NO DIALTONE") || answer_.contains("ERROR")) {
      poll_.stop();
      finish(DialOutcome::Failed,
             QString::fromUtf8(answer_.contains("NO DIALTONE") ? kNoDialtone : kError), false);
      return;
    }
    if (answer_.contains("NO CARRIER")) {
      poll_.stop();
      holdMessage(DialOutcome::Failed, QString::fromUtf8(kNoCarrier), timings_.busyMs);
      return;
    }
  }
  // No bad news within answerMs counts as a placed call. The port stays open while the message
  // shows.
  if (watch_.elapsed() > timings_.answerMs) {
    poll_.stop();
    const QString text = QString::fromUtf8(request_.kind == Kind::Pager ? "호출을 " : "전화를 ") +
                         QStringLiteral("하였습니다.") + QStringLiteral(" 취소 또는 확인 버튼을 누르십시요. ");
    holdMessage(DialOutcome::Placed, text, timings_.placedMs);
  }
}

// Callers stop the poll timer first. The outcome is kept here until confirm() delivers it, by the
// user or by the timer.
void Dialer::holdMessage(DialOutcome o, const QString& text, int ms) {
  state_ = State::Message;
  held_ = o;
  heldText_ = text;
  if (show) show(text);
  messageTimer_.start(ms);
}

void Dialer::escape() {
  if (state_ == State::Watching || state_ == State::SettingUp) {
    poll_.stop();
    finish(DialOutcome::Cancelled, QString::fromUtf8(kCancelled), false);
  } else if (state_ == State::Message) {
    confirm();
  }
}

void Dialer::confirm() {
  // Input that arrives during the watch, or after the dial has ended, has no effect.
  if (state_ != State::Message) return;
  messageTimer_.stop();
  if (show) show(QString());
  // The held message has been seen: nothing more to tell.
  finish(held_, QString(), true);
}

void Dialer::finish(DialOutcome o, const QString& message, bool logIt) {
  // Idle is set before the callbacks, so busy() is already false inside them. The record is
  // written before `ended`, so a list refreshed there includes it.
  state_ = State::Idle;
  line_.close();
  if (logIt && log) log(request_);
  if (ended) ended(o, message);
}

}  // namespace phonebook
