// Every list of every screen of the main menu (and of each page of its page
// frames): a column that shows a date shows the widest date, "2099.12.31",
// whole, and within the list as it opens, not behind its sideways scroll. The
// room left for a vertical scroll bar counts as taken: a plant's lists hold
// more rows than they show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <iostream>

#include "app/test_menu.h"
#include "frame/recordlist.h"
#include "frame/test_layout.h"
#include "platform/ui/messages.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"

namespace {

const QString kWidestDate = QStringLiteral("2099.12.31");

// A column left to show a date by its heading, where no field tells it.
bool dateHeading(const QString& heading) {
  static const QRegularExpression re(
      QStringLiteral("일자|날짜|년월일|기간\\(|(제조|시험|작성|채취|입고|검사|측정|생산|출하)일$"));
  return re.match(heading.simplified()).hasMatch();
}

const xb::Field* fieldNamed(const xb::WorkArea* area, const QString& name) {
  if (!area || name.trimmed().isEmpty()) return nullptr;
  for (const xb::Field& f : area->fields())
    if (f.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

// The widest date a column shows, or empty for a column of no date.
QString widestDateOf(const QTableView* v, int column) {
  const QAbstractItemModel* m = v->model();
  const xb::Field* field = nullptr;
  if (const auto* list = dynamic_cast<const frame::RecordListModel*>(m)) {
    if (column >= list->listColumns().size() || list->listColumns()[column].tick) return {};
    field = fieldNamed(list->area(), list->listColumns()[column].field);
  } else if (const auto* bound = dynamic_cast<const xb::TableModel*>(m)) {
    if (column < bound->columnCount()) field = &bound->fieldAt(column);
  }
  if (field && field->type == xb::FieldType::Date) return kWidestDate;
  if (field && field->type == xb::FieldType::DateTime) return kWidestDate + QStringLiteral(" 23:59");
  if (field) return {};
  if (dateHeading(m->headerData(column, Qt::Horizontal).toString())) return kWidestDate;
  static const QRegularExpression shown(QStringLiteral("^\\d{4}[.-]\\d{2}[.-]\\d{2}"));
  for (int r = 0; r < std::min(m->rowCount(), 50); ++r)
    if (shown.match(m->index(r, column).data().toString().trimmed()).hasMatch()) return kWidestDate;
  return {};
}

// What is cut of the list's date columns, one line each.
QStringList dateColumnsCut(const QTableView* v, const QString& where) {
  QStringList out;
  const QAbstractItemModel* m = v->model();
  const QHeaderView* header = v->horizontalHeader();
  if (!m || !header) return out;
  // The style's text margins a side, and the grid line the cell gives up.
  const int margin = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1) + (v->showGrid() ? 1 : 0);
  int room = v->width() - 2 * v->frameWidth();
  if (v->verticalHeader()->isVisibleTo(v)) room -= v->verticalHeader()->width();
  if (v->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
    room -= v->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v->verticalScrollBar());
  for (int c = 0; c < m->columnCount(); ++c) {
    if (header->isSectionHidden(c) || header->sectionSize(c) <= 0) continue;
    const QString date = widestDateOf(v, c);
    if (date.isEmpty()) continue;
    QFont font = v->font();
    if (const QVariant f = m->rowCount() ? m->index(0, c).data(Qt::FontRole) : QVariant(); f.isValid()) font = f.value<QFont>();
    const int need = QFontMetrics(font).horizontalAdvance(date) + margin;
    const QString name = QStringLiteral("%1 %2 column %3 \"%4\"")
                             .arg(where, v->objectName())
                             .arg(c + 1)
                             .arg(m->headerData(c, Qt::Horizontal).toString().simplified());
    const int width = header->sectionSize(c), end = header->sectionPosition(c) + width;
    if (width < need) out << QStringLiteral("%1 shows \"%2\" in %3 px, needs %4").arg(name, date).arg(width).arg(need);
    else if (end > room)
      out << QStringLiteral("%1 ends at %2 px, behind the sideways scroll of a list showing %3 px").arg(name).arg(end).arg(room);
  }
  return out;
}

// The lists of a window on the page of each page frame in turn; each page
// is shown as a user's click on its tab shows it, and the first is shown again.
QStringList windowCut(QWidget* w) {
  QStringList out;
  QSet<const QTableView*> read;
  auto readShown = [&](const QString& page) {
    for (QTableView* v : w->findChildren<QTableView*>()) {
      if (v->window() != w || !v->isVisibleTo(w) || read.contains(v)) continue;
      read.insert(v);
      out << dateColumnsCut(v, page);
    }
  };
  readShown(QString());
  for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
    if (!tabs->isVisibleTo(w)) continue;
    const int was = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
      if (i == was || !tabs->isTabEnabled(i)) continue;
      tabs->setCurrentIndex(i);
      QCoreApplication::processEvents();
      readShown(QStringLiteral("page \"%1\"").arg(tabs->tabText(i)));
    }
    tabs->setCurrentIndex(was);
  }
  return out;
}

bool ownWindow(QWidget* w) {
  if (qobject_cast<QMessageBox*>(w) || qobject_cast<QFileDialog*>(w)) return false;
  return !QString::fromLatin1(w->metaObject()->className()).startsWith(QLatin1String("QPrint"));
}

// The check itself, on a list made to show each fault.
TEST(ListDates, TheCheckFindsACutOrHiddenDateColumn) {
  struct Case {
    const char* name;
    int dateWidth, before, listWidth;
    const char* finding;
  } cases[] = {
      {"a date column as wide as its date, in view", 120, 80, 400, ""},
      {"a date column narrower than its date", 40, 80, 400, "shows \"2099.12.31\" in 40 px"},
      {"a date column behind the sideways scroll", 120, 300, 400, "behind the sideways scroll"},
      {"a date column under the vertical scroll bar's room", 120, 250, 380, "behind the sideways scroll"},
  };
  for (const Case& c : cases) {
    QDialog window;
    window.resize(600, 300);
    auto* t = new QTableView(&window);
    auto* model = new QStandardItemModel(0, 2, t);
    model->setHorizontalHeaderLabels({QStringLiteral("현장명"), QStringLiteral("작업일자")});
    t->setModel(model);
    t->verticalHeader()->hide();
    t->setColumnWidth(0, c.before);
    t->setColumnWidth(1, c.dateWidth);
    t->setGeometry(0, 0, c.listWidth, 200);
    window.show();
    QApplication::processEvents();
    const QString found = windowCut(&window).join(QLatin1Char('\n'));
    if (*c.finding)
      EXPECT_TRUE(found.contains(QString::fromUtf8(c.finding))) << c.name << ": " << found.toStdString();
    else
      EXPECT_TRUE(found.isEmpty()) << c.name << ": " << found.toStdString();
  }
}

TEST(ListDates, EveryListOfTheMenuShowsItsWidestDateWhole) {
  const frame::testing::ProgramFont font;
  app::testing::MenuPlant program;
  QMainWindow& main = program.main;
  int lists = 0;
  for (const auto& [where, entry] : app::testing::sweptItems(main.menuBar())) {
    ui::ScriptedAnswers answers([](const ui::Message& m) {
      return m.title == QStringLiteral("에러 발생") ? ui::Answer::Yes : m.defaultAnswer;
    });
    QStringList cut;
    app::testing::sweepEntry(entry, &main, ownWindow, [&](QWidget* w) {
      lists += int(w->findChildren<QTableView*>().size());
      const QString title = w->windowTitle().isEmpty() ? w->objectName() : w->windowTitle();
      // KVQC_LIST_DATES_SEEN=1 names every window read, with its lists.
      if (qEnvironmentVariableIsSet("KVQC_LIST_DATES_SEEN"))
        std::cout << "  seen [" << title.toStdString() << "] " << w->findChildren<QTableView*>().size() << " lists" << std::endl;
      for (const QString& line : windowCut(w)) cut << QStringLiteral("  [%1] %2").arg(title, line);
    });
    if (!cut.isEmpty()) ADD_FAILURE() << where.toStdString() << "\n" << cut.join(QLatin1Char('\n')).toStdString();
  }
  EXPECT_GT(lists, 20);
  program.finish();
}

}  // namespace
