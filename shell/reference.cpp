/*
 * Puts the reference texts into the workstation's TDBF folder and shows them in a read-only text
 * window, and opens web addresses on the desktop. Both windows come from textDialog and are filled
 * through showFile, which asks referenceTextExists before readReferenceText loads and decodes the
 * file. A web link runs from intnet through intnetAddress, which builds the URL, to ShellExec,
 * which checks the scheme and calls the current opener. That opener is the one piece of changeable
 * state kept here, shared by the whole process.
 */
#include "shell/reference.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <memory>

#include "platform/paths/paths.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/xbase/store.h"
#include "schema/schema.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace shell {

namespace {

// Returned by reference, so an assignment in setUrlOpener changes what the next ShellExec call
// uses.
UrlOpener& opener() {
  static UrlOpener o = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
  return o;
}

// Shipped texts: resource name -> the name the screens look for.
struct Shipped {
  // Decoded as Latin-1 and looked up under :/tdbf/, so it must stay ASCII; the target name is
  // decoded as UTF-8 and may be Korean.
  const char* resource;
  const char* file;
};
// The target names must match the file names in topics(); a topic whose name differs from the
// installed one would report that it has no text.
const QList<Shipped>& shipped() {
  static const QList<Shipped> s{{"ksf4009.txt", "ksf4009.txt"},
                                {"terms.txt", "용어정의.txt"},
                                {"sampling.txt", "시료채취방법.txt"},
                                {"criteria.txt", "시험기준.txt"},
                                {"admixture.txt", "콘크리트혼화제.txt"}};
  return s;
}

// The window belongs to parent, or to the caller when parent is null; box is handed back as its
// child. The layout must stay a QVBoxLayout, because make관련규격 casts it to one.
QDialog* textDialog(QWidget* parent, QPlainTextEdit** box) {
  auto* d = new QDialog(parent);
  d->setWindowTitle(QStringLiteral("참고자료"));
  d->resize(760, 600);
  auto* layout = new QVBoxLayout(d);
  *box = new QPlainTextEdit(d);
  (*box)->setObjectName(QStringLiteral("text"));
  (*box)->setReadOnly(true);
  (*box)->setFont(QFont(QStringLiteral("NanumGothicCoding"), 10));
  layout->addWidget(*box);
  return d;
}

// Shows a file's text in the box; false when there was none to show. A form
// without a text of its own is no failure: the user is told so.
bool showFile(Runtime& rt, QPlainTextEdit* box, const QString& routine, const QString& file, bool ofForm) {
  // Cleared before the check, so the text of an earlier topic does not stay on screen beside a
  // message that this one has none.
  box->clear();
  if (!referenceTextExists(rt, file)) {
    ui::message((ofForm ? QStringLiteral("이 서식의 참고자료가 없습니다.") : QStringLiteral("이 항목의 참고자료가 없습니다.")) +
                    QStringLiteral("\r(TDBF\\%1)").arg(file),
                QStringLiteral("참고자료"), ui::Icon::Information);
    return false;
  }
  // Set only after the text is in the box, so a read that throws inside the step leaves it false.
  bool shown = false;
  runSteps(routine, {{QStringLiteral("MODIFY FILE TDBF\\") + file, [&] {
                        box->setPlainText(readReferenceText(rt, file));
                        shown = true;
                      }}});
  return shown;
}

}  // namespace

void installReferenceTexts(const QString& workstationFolder) {
  const QString dir = QDir(workstationFolder).filePath(QString::fromLatin1(schema::kWorkstationTables));
  QDir().mkpath(dir);
  for (const Shipped& s : shipped()) {
    const QString target = paths::lookup(dir, {QString::fromUtf8(s.file)});
    // A text already on the workstation is kept, so local changes to it survive the next
    // installation.
    if (QFileInfo::exists(target)) continue;
    QFile::copy(QStringLiteral(":/tdbf/") + QString::fromLatin1(s.resource), target);
    // Files copied out of Qt resources are read-only; this lets the owner edit the installed text.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  }
}

// Forms that share a text are matched by prefix on the trimmed, upper-cased name: PYO1 gives
// PYO.txt, and so would PYO12. NEWGR25 does not begin with NEWGR5 and reaches NEWGR25.txt by the
// last line, from its own name.
QString referenceFileFor(const QString& finame) {
  const QString f = finame.trimmed().toUpper();
  static const QList<std::pair<QString, QString>> borrowed{{QStringLiteral("NEWGR5"), QStringLiteral("NEWGR25")},
                                                           {QStringLiteral("XRSCHART1"), QStringLiteral("XRSCHART")},
                                                           {QStringLiteral("ANJUNG2"), QStringLiteral("ANJUNG")},
                                                           {QStringLiteral("PYO1"), QStringLiteral("PYO")}};
  for (const auto& [prefix, file] : borrowed)
    if (f.startsWith(prefix)) return file + QStringLiteral(".txt");
  return f + QStringLiteral(".txt");
}

bool referenceTextExists(Runtime& rt, const QString& fileName) {
  // A name with a separator could lead out of TDBF, so it counts as not there.
  if (fileName.contains(u'/') || fileName.contains(u'\\')) return false;
  const QString dir = QDir(rt.workstationFolder()).filePath(QString::fromLatin1(schema::kWorkstationTables));
  return QFileInfo(paths::lookup(dir, {fileName})).isFile();
}

QString readReferenceText(Runtime& rt, const QString& fileName) {
  const QString dir = QDir(rt.workstationFolder()).filePath(QString::fromLatin1(schema::kWorkstationTables));
  const QString path = paths::lookup(dir, {fileName});
  QFile f(path);
  // The separator tests stand before open, so a refused name is never opened; it ends in the same
  // error as a file that cannot be read.
  if (fileName.contains(u'/') || fileName.contains(u'\\') || !f.open(QIODevice::ReadOnly))
    throw xb::Error(QStringLiteral("TDBF\\") + fileName, QStringLiteral("파일이 없습니다"));
  return text::fromCp949(f.readAll());
}

// The order here is the order of the buttons on the topic screen.
const QList<Topic>& topics() {
  static const QList<Topic> t{{"관련규격", "ksf4009.txt"},
                              {"용어정의", "용어정의.txt"},
                              {"시료채취법", "시료채취방법.txt"},
                              {"품질시험기준", "시험기준.txt"},
                              {"혼화제란?", "콘크리트혼화제.txt"}};
  return t;
}

QDialog* make관련규격1(Runtime& rt, QWidget* parent) {
  QPlainTextEdit* box = nullptr;
  // Held by unique_ptr so that the early return, or an exception, destroys the window even when it
  // has a parent.
  std::unique_ptr<QDialog> d(textDialog(parent, &box));
  // Told there is no text, the user gets no empty window after it.
  if (!showFile(rt, box, QStringLiteral("관련규격1"), referenceFileFor(rt.g().text(QStringLiteral("finame"))), true))
    return nullptr;
  return d.release();
}

QDialog* make관련규격(Runtime& rt, QWidget* parent) {
  QPlainTextEdit* box = nullptr;
  QDialog* d = textDialog(parent, &box);
  auto* row = new QHBoxLayout;
  for (const Topic& t : topics()) {
    auto* b = new QPushButton(QString::fromUtf8(t.caption), d);
    const QString file = QString::fromUtf8(t.file);
    // The box is a child of d, and d is the connection's context, so the handler cannot outlive
    // the box. rt is captured by reference and must live as long as the window.
    QObject::connect(b, &QPushButton::clicked, d, [&rt, box, file] { showFile(rt, box, QStringLiteral("관련규격"), file, false); });
    row->addWidget(b);
  }
  static_cast<QVBoxLayout*>(d->layout())->addLayout(row);
  return d;
}

void open관련규격1(QWidget* parent) {
  QDialog* d = make관련규격1(rt(), parent);
  if (!d) return;
  d->setAttribute(Qt::WA_DeleteOnClose);
  // Blocks until the window closes, which also deletes it; d must not be used after this.
  d->exec();
}

void open관련규격(QWidget* parent) {
  QDialog* d = make관련규격(rt(), parent);
  d->setAttribute(Qt::WA_DeleteOnClose);
  // Returns at once and leaves the window open beside the program; closing it frees it.
  d->show();
}

QUrl intnetAddress(const QString& domain) {
  const QString t = domain.trimmed();
  // Dot-separated labels of letters, digits and inner hyphens. A scheme, port, path, user part or
  // inner blank fails the match, as does empty text.
  static const QRegularExpression host(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*$"));
  if (!host.match(t).hasMatch()) return {};
  const QString prefix = t.startsWith(QLatin1String("kr")) ? QString() : QStringLiteral("www.");
  return QUrl(QStringLiteral("http://") + prefix + t + u'/', QUrl::StrictMode);
}

void intnet(const QString& domain) {
  const QUrl u = intnetAddress(domain);
  if (u.isValid() && !u.isEmpty()) ShellExec(u);  // not reported, as the logo never did
}

// The action and parameters are accepted but ignored. QUrl keeps schemes in lower case, so the
// plain comparison also covers HTTP in capitals.
bool ShellExec(const QUrl& address, const QString&, const QString&) {
  if (!address.isValid() || (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https")))
    return false;
  return opener()(address);
}

UrlOpener setUrlOpener(UrlOpener o) {
  UrlOpener old = opener();
  // An empty function brings back the desktop opener; stored as it is, it would throw at the next
  // call.
  opener() = o ? std::move(o) : UrlOpener([](const QUrl& u) { return QDesktopServices::openUrl(u); });
  return old;
}

}  // namespace shell
