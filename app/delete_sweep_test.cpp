// Every form with "삭제", on a fresh data folder: the document on screen is
// deleted through the delete dialog, then a user clicks into the form's first
// box and types. The deleted rows keep their bytes in the table file, the
// question was titled "삭제 확인", and the form shows a live document (or
// none, with its boxes empty and closed to typing). Once the last document
// is gone, deleted here or by another workstation, the form shows none of
// its results.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "app/families.h"
#include "app/test_menu.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbf.h"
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

// The delete button, then its dialog's "삭  제"; the question is answered as the sweep's answers say.
void clickDelete(QPushButton* del) {
  QTimer press;
  press.setInterval(20);
  QObject::connect(&press, &QTimer::timeout, [] {
    if (auto* d = qobject_cast<shell::DeleteDialog*>(QApplication::activeModalWidget())) d->Command2->click();
  });
  press.start();
  del->click();
  press.stop();
  QApplication::processEvents();
}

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
  clickDelete(del);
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

// Each form the menu opens, swept by `sweep` while it is up (its own message
// answers in `seen`), then closed as a user would; `afterClose` once the
// form's table is committed and closed.
void walkForms(QMainWindow& main,
               const std::function<void(frame::BaseForm*, const QString&, const QList<ui::Message>&, Findings&)>& sweep,
               const std::function<void(const QString&, Findings&)>& afterClose, Findings& all) {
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
        sweep(f, where, seen, found);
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
    if (afterClose) afterClose(where, found);
    for (const QString& fault : found.faults) ADD_FAILURE() << fault.toStdString();
    for (const ui::Message& m : seen)
      if (m.title == kErrorBox) std::printf("error box under %s: %s\n", qPrintable(where), qPrintable(m.text));
    all.forms += found.forms;
  }
}

TEST(DeleteSweep, EveryFormWithDeleteShowsALiveDocumentAndWritesNothingIntoTheDeletedOne) {
  app::testing::MenuPlant program;
  Findings all;
  walkForms(program.main, sweepDelete,
            [](const QString& where, Findings& found) {
              for (const Findings::Kept& k : found.deleted) {
                const std::map<int, QByteArray> now = records(k.file);
                if (!now.count(k.recno) || now.at(k.recno) != k.bytes)
                  found.faults << where + QStringLiteral(": deleted row %1 of %2 was written when the form closed")
                                              .arg(k.recno)
                                              .arg(k.file);
              }
            },
            all);
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) { EXPECT_GT(all.forms, 20); }
  std::printf("deleted the shown document on %d forms\n", all.forms);
  program.finish();
}

// ---- an empty form shows no results ----

// What a form shows that no bound box of its document shows: every caption,
// every box not bound to area 1 (panel results, read-only result boxes) and
// the picture of its grading curve, by control.
struct Look {
  QList<std::pair<QPointer<QWidget>, QString>> texts;
  QList<std::pair<QPointer<QWidget>, QImage>> pictures;
};

bool boundToDocument(const QLineEdit* e) {
  for (const QWidget* w = e; w; w = w->parentWidget()) {
    if (auto* b = qobject_cast<const frame::InputBox*>(w); b && b->binding().bound()) return true;
    if (qobject_cast<const frame::DateBox*>(w)) return true;
  }
  return false;
}

Look lookOf(QWidget* form) {
  Look out;
  for (QLabel* l : form->findChildren<QLabel*>()) out.texts.push_back({l, l->text()});
  for (QLineEdit* e : form->findChildren<QLineEdit*>())
    if (!boundToDocument(e) && !qobject_cast<QComboBox*>(e->parentWidget())) out.texts.push_back({e, e->text()});
  for (QWidget* w : form->findChildren<QWidget*>())
    if (w->inherits("aggregate::GradingCurve")) out.pictures.push_back({w, w->grab().toImage()});
  return out;
}

QString nameOf(QWidget* w) {
  QStringList path;
  for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
    if (!p->objectName().isEmpty()) path.prepend(p->objectName());
  return path.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : path.join(QLatin1Char('.'));
}

// What differs between the form's look with no document and now.
QStringList shownSince(const Look& empty, const Look& now) {
  QHash<QWidget*, QString> texts;
  QHash<QWidget*, QImage> pictures;
  for (const auto& [w, t] : now.texts)
    if (w) texts.insert(w, t);
  for (const auto& [w, p] : now.pictures)
    if (w) pictures.insert(w, p);
  QStringList out;
  for (const auto& [w, t] : empty.texts)
    if (w && texts.contains(w) && texts.value(w) != t)
      out << QStringLiteral("%1 \"%2\"").arg(nameOf(w), texts.value(w).left(40));
  for (const auto& [w, p] : empty.pictures)
    if (w && pictures.contains(w) && pictures.value(w) != p) out << QStringLiteral("%1 (its drawing)").arg(nameOf(w));
  return out;
}

// Every number field of the current document filled with a value it holds,
// so that every result the form computes or shows has something to show.
void fillDocument(frame::BaseForm* f) {
  xb::WorkArea& wa = f->table();
  QList<QPair<QString, xb::Value>> values;
  int i = 0;
  for (const xb::Field& fd : wa.fields()) {
    if (fd.type != xb::FieldType::Numeric && fd.type != xb::FieldType::Float) continue;
    const int whole = fd.width - (fd.decimals > 0 ? fd.decimals + 1 : 0);
    const double top = whole >= 3 ? 99 : whole == 2 ? 9 : 0;
    double v = std::min<double>(2 + (i++ % 7) * 11, top) + (fd.decimals > 0 ? 0.5 : 0);
    if (v <= 0) v = 1;
    if (wa.fits(fd.name, v)) values.push_back({fd.name, v});
  }
  wa.replaceFields(values);
  if (wa.buffering() != xb::Buffering::None) wa.tableUpdateLocked();
  f->focusRecordList();
  QApplication::processEvents();
}

// The form opened on its empty table is what an empty form looks like. A
// document is added and filled, shown, and deleted: here through "삭제", then
// once more by another workstation (its own open of the table file marking
// the row deleted), found when the user types into a box. Each time the form
// has to look as it did empty.
void sweepEmpty(frame::BaseForm* f, const QString& where, const QList<ui::Message>& seen, Findings& out) {
  QApplication::setActiveWindow(f);
  QApplication::processEvents();
  auto* bar = f->findChild<frame::ButtonBar*>();
  QPushButton* del = bar ? bar->button(QStringLiteral("정리")) : nullptr;
  QPushButton* add = bar ? bar->button(QStringLiteral("작업")) : nullptr;
  if (!del || !del->isVisibleTo(f) || !del->isEnabled() || !add || !add->isVisibleTo(f) || !add->isEnabled()) return;
  QPointer<frame::BaseForm> form(f);
  xb::WorkArea* wa = f->tableOrNull();
  if (!wa || !wa->eof() || !wa->store().name().endsWith(QStringLiteral(".dbf"), Qt::CaseInsensitive)) return;
  const Look empty = lookOf(f);
  ++out.forms;
  for (const bool elsewhere : {false, true}) {
    const QString how = elsewhere ? QStringLiteral("deleted by another workstation") : QStringLiteral("deleted here");
    add->click();
    QApplication::processEvents();
    if (!form || !(wa = form->tableOrNull()) || wa->eof()) {
      out.faults << where + QStringLiteral(": no document to delete (%1)").arg(how);
      return;
    }
    fillDocument(form);
    if (!form) return;
    const int shown = int(shownSince(empty, lookOf(form)).size());
    if (!elsewhere) {
      clickDelete(del);
    } else {
      const QString file = form->tableOrNull()->store().name();
      {
        auto other = xb::DbfTable::open(file);
        for (int r = 1; r <= other->recordCount(); ++r)
          if (!other->isDeleted(r) && other->lockRecord(r)) {
            other->setDeleted(r, true);
            other->unlockRecord(r);
          }
      }
      // A box of a number the document holds (a header lookup's code box takes its keys into its list).
      QPointer<frame::InputBox> box;
      for (frame::InputBox* b : boundBoxes(form)) {
        const xb::WorkArea* area = b->binding().area();
        const xb::FieldType t = area->field(area->fieldPos(b->binding().field)).type;
        if (!b->isReadOnly() && (t == xb::FieldType::Numeric || t == xb::FieldType::Float)) {
          box = b;
          break;
        }
      }
      if (!box) continue;
      QApplication::setActiveWindow(form);
      QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
      QTest::qWait(30);
      for (QChar c : QStringLiteral("12"))
        if (box && box->hasFocus()) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
      if (QApplication::focusWidget()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QApplication::processEvents();
    }
    if (!form || !(wa = form->tableOrNull())) return;
    if (!wa->eof()) {
      out.faults << where + QStringLiteral(": a document is still shown after the last was %1").arg(how);
      continue;
    }
    const QStringList left = shownSince(empty, lookOf(form));
    if (!left.isEmpty())
      out.faults << where + QStringLiteral(": %1, the empty form still shows %2 of the %3 results it showed: %4")
                                .arg(how)
                                .arg(left.size())
                                .arg(shown)
                                .arg(left.join(QStringLiteral(", ")));
  }
  Q_UNUSED(seen);
}

TEST(DeleteSweep, AfterTheLastDocumentIsDeletedHereOrElsewhereTheEmptyFormShowsNoResult) {
  app::testing::MenuPlant program;
  Findings all;
  walkForms(program.main, sweepEmpty, {}, all);
  if (!qEnvironmentVariableIsSet("KVQC_SWEEP_ONLY")) { EXPECT_GT(all.forms, 20); }
  std::printf("emptied %d forms\n", all.forms);
  program.finish();
}

}  // namespace
