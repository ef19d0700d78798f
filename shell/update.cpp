/*
 * Compares the number published at a configured address with the installed one and, when they
 * differ, downloads a package, matches it against its SHA-256 and starts a helper to put it in
 * place. sampleappmain runs checkfornewversion, then shows and removes a waiting notice.
 * installUpdate is the helper's side of the work; the reason for a failure goes into update.dat,
 * which a later sampleappmain reads. SampleApp.ini and update.dat carry the state between runs, so
 * the order in which they are written decides what the next start offers or shows.
 */
#include "shell/update.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "platform/num/num.h"
#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "shell/runtime.h"

namespace shell {

namespace {

constexpr char kPackage[] = "tmq1.exe";

struct Fetched {
  bool ok = false;
  QByteArray body;
  QString error;
  QUrl url;  // where it came from, after redirects
};

// One GET, waited for with its own event loop; a server that does not answer
// within the time is a failure like any other.
Fetched fetch(const QUrl& url, int timeoutMs) {
  QNetworkAccessManager nam;
  QNetworkRequest req(url);
  // Redirects from https to http are not followed but http to http is, so the final address can
  // differ from the requested one; downloadPackage checks Fetched::url again for that reason.
  req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  // This limit restarts whenever data moves; the timer below caps the whole request. The default
  // of 15 seconds gives 15000 and 15500 ms.
  req.setTransferTimeout(timeoutMs);
  QNetworkReply* reply = nam.get(req);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // abort() makes the reply emit finished, which ends the loop. With the loop as its context the
  // timer dies with it and cannot reach a deleted reply.
  QTimer::singleShot(timeoutMs + 500, &loop, [reply] { reply->abort(); });
  // A reply that is already finished has emitted its signal, and exec() would have nothing left to
  // end it.
  if (!reply->isFinished()) loop.exec();
  Fetched f;
  f.url = reply->url();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->error() == QNetworkReply::NoError && (status == 0 || (status >= 200 && status < 300))) {
    f.ok = true;
    f.body = reply->readAll();
  } else {
    f.error = reply->errorString();
  }
  reply->deleteLater();
  return f;
}

int timeoutMs(Runtime& rt) { return int(rt.installation().number(QStringLiteral("update/TimeoutSeconds"), 15) * 1000); }

// The number at the version address: the first word of the reply, 0 when it
// cannot be read.
double publishedVersion(const QUrl& url, int timeout) {
  const Fetched f = fetch(url, timeout);
  if (!f.ok) return 0;
  const QString t = QString::fromLatin1(f.body).trimmed().section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
  return num::val(t);
}

// The configured helper, or this program in its helper mode.
QString helperProgram(Runtime& rt) {
  return rt.installation().value(QStringLiteral("update/Helper"), QCoreApplication::applicationFilePath());
}
QStringList helperArgs(Runtime& rt, const QStringList& args) {
  if (rt.installation().settings().contains(QStringLiteral("update/Helper"))) return args;
  return QStringList{QStringLiteral("--install-update")} + args;
}

// The package is written only once its hash matches. On false, *error holds the text to show and
// *file is left as it was.
bool downloadPackage(Runtime& rt, const QUrl& versionUrl, QString* file, QString* error) {
  const QUrl pkg = packageUrl(versionUrl);
  // The addresses of hash and package differ only in their last segment, so this check covers the
  // request for the hash as well.
  if (!verifiedTransport(pkg)) {
    *error = QStringLiteral("업데이트 주소가 보안 연결(https)이 아닙니다: ") + pkg.toDisplayString();
    return false;
  }
  const Fetched hash = fetch(hashUrl(versionUrl), timeoutMs(rt));
  if (!hash.ok) {
    *error = QStringLiteral("업데이트 확인값(SHA-256)을 받을 수 없습니다: ") + hash.error;
    return false;
  }
  if (!verifiedTransport(hash.url)) {
    *error = QStringLiteral("업데이트 주소가 보안 연결(https)이 아닙니다: ") + hash.url.toDisplayString();
    return false;
  }
  // The reply may be a hash followed by a file name; the first word is taken and lower-cased,
  // because toHex() gives lower-case digits.
  const QByteArray want = hash.body.trimmed().split(' ').value(0).trimmed().toLower();
  const Fetched body = fetch(pkg, timeoutMs(rt));
  if (!body.ok) {
    *error = body.error;
    return false;
  }
  if (!verifiedTransport(body.url)) {
    *error = QStringLiteral("업데이트 주소가 보안 연결(https)이 아닙니다: ") + body.url.toDisplayString();
    return false;
  }
  const QByteArray got = QCryptographicHash::hash(body.body, QCryptographicHash::Sha256).toHex();
  if (want.size() != 64 || got != want) {
    *error = QStringLiteral("받은 업데이트 파일의 확인값(SHA-256)이 맞지 않아 설치하지 않습니다.");
    return false;
  }
  const QString dir = QDir(rt.workstationFolder()).filePath(QStringLiteral("codeupdate"));
  QDir().mkpath(dir);
  // The bytes go to a temporary file that commit() renames, so a failed write leaves an earlier
  // package untouched.
  QSaveFile out(QDir(dir).filePath(QString::fromLatin1(kPackage)));
  if (!out.open(QIODevice::WriteOnly) || out.write(body.body) != body.body.size() || !out.commit()) {
    *error = QStringLiteral("업데이트 파일을 저장할 수 없습니다: ") + out.errorString();
    return false;
  }
  QFile::setPermissions(out.fileName(), QFile::permissions(out.fileName()) | QFile::ExeOwner);
  *file = out.fileName();
  return true;
}

QString readNotice(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return text::fromCp949(f.readAll());
}

}  // namespace

QString sampleAppIni(Runtime& rt) { return paths::lookup(rt.workstationFolder(), {QStringLiteral("SampleApp.ini")}); }
QString updateNotice(Runtime& rt) { return paths::lookup(rt.workstationFolder(), {QStringLiteral("update.dat")}); }

QString versionText(double v) { return text::ltrim(num::str(v, 5, 2)); }

QUrl packageUrl(const QUrl& versionUrl) { return versionUrl.resolved(QUrl(QString::fromLatin1(kPackage))); }
QUrl hashUrl(const QUrl& versionUrl) {
  return versionUrl.resolved(QUrl(QString::fromLatin1(kPackage) + QStringLiteral(".sha256")));
}

bool verifiedTransport(const QUrl& url) {
  if (url.scheme() == QLatin1String("https")) return true;
  if (url.scheme() != QLatin1String("http")) return false;
  const QString host = url.host();
  return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

void checkfornewversion(Runtime& rt) {
  QSettings ini(sampleAppIni(rt), QSettings::IniFormat);
  const QString address = ini.value(QStringLiteral("Main/VersionUpdateUrl")).toString().trimmed();
  if (address.isEmpty()) return;  // no update service on this installation
  // Written before the request, so the date records the attempt even when the server does not
  // answer.
  ini.setValue(QStringLiteral("Main/LastVersionCheck"), QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")));
  ini.sync();
  const QUrl url(address);
  const double published = url.isValid() ? publishedVersion(url, timeoutMs(rt)) : 0;
  // An invalid address and a failed request both end here as 0; a ten-column zero is shown and
  // Main/Version stays as it is.
  if (published == 0) {
    ui::message(num::str(0, 10));
    return;
  }
  const double installed = num::val(ini.value(QStringLiteral("Main/Version")).toString());
  // Any difference counts, so a lower published number is taken too. "1.50" and "1.5" are equal as
  // numbers.
  if (installed == published) return;
  // Stored before the download: a failed download is not offered again until
  // the published number changes.
  ini.setValue(QStringLiteral("Main/Version"), versionText(published));
  ini.sync();
  ui::message(QStringLiteral("프로그램 업데이트 버젼이 있읍니다!!"));
  QString file, error;
  if (!downloadPackage(rt, url, &file, &error)) {
    ui::message(error, QStringLiteral("Download Error"), ui::Icon::Warning);
    return;
  }
  // The notice is only read here; sampleappmain shows it once more and then removes it.
  const QString notice = readNotice(updateNotice(rt));
  if (!notice.isEmpty()) ui::message(notice);
  const QStringList args{file, QCoreApplication::applicationFilePath(), QStringLiteral("/auto"),
                         QCoreApplication::applicationDirPath(), QStringLiteral("TMQ1")};
  if (!QProcess::startDetached(helperProgram(rt), helperArgs(rt, args), rt.workstationFolder()))
    ui::message(QStringLiteral("업데이트 프로그램을 시작할 수 없습니다: ") + helperProgram(rt),
                QStringLiteral("Download Error"), ui::Icon::Warning);
}

void sampleappmain(Runtime& rt) {
  checkfornewversion(rt);
  // Reached after every normal return of the check, so a notice left by a failed install is shown
  // even with no update address.
  const QString path = updateNotice(rt);
  const QString notice = readNotice(path);
  if (!notice.isEmpty()) {
    ui::message(notice + u'\r', QStringLiteral("Quorlan"), ui::Icon::Information);
    QFile::remove(path);
  }
}

int installUpdate(const QStringList& args, const QString& noticeFolder) {
  auto refuse = [&](const QString& why) {
    QFile n(QDir(noticeFolder).filePath(QStringLiteral("update.dat")));
    if (n.open(QIODevice::WriteOnly | QIODevice::Append))
      n.write(text::toCp949(QStringLiteral("프로그램 업데이트를 설치하지 못했습니다: ") + why + QStringLiteral("\r\n")));
    return 1;
  };
  if (args.size() < 2) return refuse(QStringLiteral("업데이트 인수가 모자랍니다"));
  const QString file = args[0], program = args[1];
  if (!QFileInfo(file).isFile()) return refuse(file + QStringLiteral(" 파일이 없습니다"));
  if (!QFileInfo(program).isAbsolute()) return refuse(program);
  // A copy beside the program, then one rename: a start in between finds the
  // old program or the new one, never half of one.
  const QString staged = program + QStringLiteral(".new");
  // QFile::copy does not overwrite, so a leftover from an interrupted run would block this one.
  QFile::remove(staged);
  if (!QFile::copy(file, staged)) return refuse(program + QStringLiteral(" 폴더에 쓸 수 없습니다"));
  QFile::setPermissions(staged, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  // rename() replaces an existing target where QFile::rename would refuse; the staged copy lies in
  // the same folder, which keeps the rename within one file system.
  if (::rename(QFile::encodeName(staged).constData(), QFile::encodeName(program).constData()) != 0) {
    QFile::remove(staged);
    return refuse(program + QStringLiteral(" 을(를) 바꿀 수 없습니다"));
  }
  return 0;
}

bool checkwindow(const QString& text) {
  // Hidden windows are in this list too, so a match does not mean that the window can be seen.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle().contains(text, Qt::CaseInsensitive)) return true;
  return false;
}

}  // namespace shell
