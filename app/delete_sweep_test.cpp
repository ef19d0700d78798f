// Every form with "삭제", on a fresh data folder: the document on screen is
// deleted through the delete dialog, then a user clicks into the form's first
// box and types. The deleted rows keep their bytes in the table file, the
// question was titled "삭제 확인", and the form shows a live document (or
// none, with its boxes empty and closed to typing).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <map>

#include "app/families.h"
#include "app/test_menu.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "platform/ui/messages.h"
#include "platform/xbase/workarea.h"
#include "shell/errors.h"
#include "shell/shareddialogs.h"
#include "shell/startup.h"
#include "shell/test_plant.h"

namespace {

const QString kErrorBox = QStringLiteral("에러 발생");

// Record number -> the record's bytes (deletion mark first), as the file holds them.
std::map<int, QByteArray> records(const QString& path) {
  std::map<int, QByteArray> out;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return out;
  const QByteArray b = f.readAll();
  if (b.size() < 32) return out;
  auto u16 = [&](int at) { return int(quint8(b[at])) | int(quint8(b[at + 1])) << 8; };
  const int count = int(quint8(b[4])) | int(quint8(b[5])) << 8 | int(quint8(b[6])) << 16;
  const int header = u16(8), length = u16(10);
  for (int r = 0; r < count; ++r) {
    const qint64 at = header + qint64(r) * length;
    if (at + length > b.size()) break;
    out[r + 1] = b.mid(at, length);
  }
  return out;
}

// The bound boxes of the document a user types into, top to bottom, left to
// right; the document number (renumbered by its own field on Enter) aside.
QList<frame::InputBox*> boundBoxes(QWidget* form) {
  QList<frame::InputBox*> out;
  for (frame::InputBox* b : form->findChildren<frame::InputBox*>())
    if (b->isVisibleTo(form) && b->isEnabled() && b->binding().bound() && b->binding().area() &&
        b->binding().area()->number() == 1 && b->binding().area()->fieldPos(b->binding().field) &&
        b->binding().field.compare(QStringLiteral("docuno"), Qt::CaseInsensitive) != 0)
      out << b;
  std::stable_sort(out.begin(), out.end(), [form](QWidget* a, QWidget* b) {
    const QPoint pa = a->mapTo(form, QPoint()), pb = b->mapTo(form, QPoint());
    return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
  });
  return out;
}

struct Findings {
  QStringList faults;
  int forms = 0;
  // Deleted rows to look at again once the form has closed (and committed).
  struct Kept {
    QString file;
    int recno;
    QByteArray bytes;
  };
  QList<Kept> deleted;
};

void sweepDelete(frame::BaseForm* f, const QString& where, const QList<ui::Message>& seen, Findings& out) {
  QApplication::setActiveWindow(f);
  QApplication::processEvents();
  auto* bar = f->findChild<frame::ButtonBar*>();
  QPushButton* del = bar ? bar->button(QStringLiteral("정리")) : nullptr;
  QPushButton* add = bar ? bar->button(QStringLiteral("작업")) : nullptr;
  if (!del || !del->isVisibleTo(f) || !del->isEnabled()) return;
  // Two documents: after the delete there is one to show.
  for (int i = 0; i < 2 && add && add->isVisibleTo(f) && add->isEnabled(); ++i) {
    add->click();
    QApplication::processEvents();
  }
  QPointer<frame::BaseForm> form(f);
  xb::WorkArea* wa = f->tableOrNull();
  if (!wa || wa->eof()) return;
  const QString file = wa->store().name();
  if (!file.endsWith(QStringLiteral(".dbf"), Qt::CaseInsensitive)) return;
  const std::map<int, QByteArray> before = records(file);
  const qsizetype told = seen.size();
  // The delete dialog on the document shown: "삭  제", then the question.
  QTimer press;
  press.setInterval(20);
  QObject::connect(&press, &QTimer::timeout, [] {
    if (auto* d = qobject_cast<shell::DeleteDialog*>(QApplication::activeModalWidget())) d->Command2->click();
  });
  press.start();
  del->click();
  press.stop();
  QApplication::processEvents();
  if (!form || !form->isVisible()) return;
  ++out.forms;
  bool asked = false;
  for (qsizetype i = told; i < seen.size(); ++i)
    if (seen[i].text.contains(QStringLiteral("삭제하시겠습니까"))) {
      asked = true;
      if (seen[i].title != QStringLiteral("삭제 확인"))
        out.faults << where + QStringLiteral(": the delete question is titled \"%1\"").arg(seen[i].title);
    }
  const std::map<int, QByteArray> afterDelete = records(file);
  QList<int> deleted;
  for (const auto& [r, bytes] : afterDelete)
    if (bytes.startsWith('*') && (!before.count(r) || !before.at(r).startsWith('*'))) deleted << r;
  if (!asked || deleted.isEmpty()) {
    out.faults << where + QStringLiteral(": the document shown was not deleted");
    return;
  }
  // A user clicks in the middle of the first box, waits, types, leaves with Tab.
  const QList<frame::InputBox*> boxes = boundBoxes(form);
  if (!boxes.isEmpty()) {
    QPointer<frame::InputBox> box(boxes.first());
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QTest::qWait(30);
    for (QChar c : QStringLiteral("12")) {
      if (!box) break;
      QTest::keyClick(box, c.toLatin1());
    }
    if (box) QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
  }
  if (!form) return;
  const std::map<int, QByteArray> afterTyping = records(file);
  for (int r : deleted) {
    if (!afterTyping.count(r) || afterTyping.at(r) != afterDelete.at(r))
      out.faults << where + QStringLiteral(": deleted row %1 of %2 was written").arg(r).arg(file);
    out.deleted << Findings::Kept{file, r, afterDelete.at(r)};
  }
  wa = form->tableOrNull();
  if (!wa) return;
  if (!wa->eof() && wa->deleted())
    out.faults << where + QStringLiteral(": the deleted document is still current");
  if (wa->eof())
    for (frame::InputBox* b : boundBoxes(form))
      if (!b->isReadOnly() || !b->text().trimmed().isEmpty())
        out.faults << where + QStringLiteral(": with no document %1 takes typing").arg(b->objectName());
}

TEST(DeleteSweep, EveryFormWithDeleteShowsALiveDocumentAndWritesNothingIntoTheDeletedOne) {
  app::testing::MenuPlant program;
  QMainWindow& main = program.main;

  Findings all;
  for (const auto& [where, entry] : app::testing::sweptItems(main.menuBar())) {
    SCOPED_TRACE(where.toStdString());
    QList<ui::Message> seen;
    ui::ScriptedAnswers answers([&seen](const ui::Message& m) {
      seen << m;
      if (m.title == kErrorBox || m.text.contains(QStringLiteral("삭제하시겠습니까"))) return ui::Answer::Yes;
      return m.defaultAnswer;
    });
    Findings found;
    QSet<QWidget*> swept;
    QPointer<QWidget> sweeping;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      QPointer<QWidget> w = QApplication::activeModalWidget();
      if (!w || sweeping) return;
      if (auto* f = qobject_cast<frame::BaseForm*>(w.data()); f && !swept.contains(w)) {
        swept.insert(w);
        sweeping = w;
        sweepDelete(f, where, seen, found);
        sweeping = nullptr;
        if (!w || !w->isVisible()) return;
      }
      if (auto* d = qobject_cast<QDialog*>(w.data()))
        d->reject();
      else
        w->close();
    });
    QTimer nested;
    nested.setInterval(20);
    QObject::connect(&nested, &QTimer::timeout, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (sweeping && w && w != sweeping && !qobject_cast<shell::DeleteDialog*>(w)) {
        if (auto* d = qobject_cast<QDialog*>(w))
          d->reject();
        else
          w->close();
      }
    });
    nested.start();
    timer.start();
    entry->trigger();
    timer.stop();
    nested.stop();
    app::testing::closeLeftWindows(&main);
    for (const Findings::Kept& k : found.deleted) {
      const std::map<int, QByteArray> now = records(k.file);
      if (!now.count(k.recno) || now.at(k.recno) != k.bytes)
        found.faults << where + QStringLiteral(": deleted row %1 of %2 was written when the form closed").arg(k.recno).arg(k.file);
    }
    for (const QString& fault : found.faults) ADD_FAILURE() << fault.toStdString();
    for (const ui::Message& m : seen)
      if (m.title == kErrorBox) std::printf("error box under %s: %s\n", qPrintable(where), qPrintable(m.text));
    all.forms += found.forms;
  }
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) EXPECT_GT(all.forms, 20);
  std::printf("deleted the shown document on %d forms\n", all.forms);
  program.finish();
}

}  // namespace
