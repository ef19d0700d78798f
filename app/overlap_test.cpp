// Every screen of the main menu, and the windows it opens on the way, read as
// a drawn form: no control lies over another (a caption over a box takes the
// box's clicks), nothing drawn lies under a control, none is cut by the edge
// of its window or of its panel, and no text is cut by its own box: a box
// bound to a field holds the widest value the field can, a caption, heading
// or list cell its whole text.
// The run's offscreen screen is 1920 x 1080 (app/CMakeLists.txt), so no window
// is shrunk to fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>
#include <QWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QXYSeries>

#include "app/families.h"
#include "frame/test_layout.h"
#include "app/test_menu.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/recordlist.h"
#include "plant/charts/chart_form.h"
#include "plant/charts/stats_form.h"
#include "plant/charts/workbench_form.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/model.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/startup.h"
#include "shell/test_plant.h"

namespace {

// A chart that draws its plot and holds its scale captions as children.
bool isDrawnChart(const QWidget* w) {
  return w->inherits("frame::panels::GradingChartBox") || w->inherits("aggregate::GradingCurve");
}

// What a user reads or presses. A panel that only holds controls is none.
bool isControl(const QWidget* w) {
  if (qobject_cast<const QScrollArea*>(w)) return true;  // its content is read apart
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
      qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
      qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QTabBar*>(w))
    return true;
  // Drawn charts: their scale captions are their own.
  if (isDrawnChart(w)) return true;
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    // An output box is framed and may be empty; a caption counts when it says something.
    return l->frameShape() != QFrame::NoFrame || !l->text().trimmed().isEmpty() || !l->pixmap().isNull();
  }
  return false;
}

struct Placed {
  const QWidget* w;
  QRect r;  // in the coordinates of its ground (window or scrolled content)
};

// An empty framed caption drawn around other controls is a table's cell, a panel.
bool isCellAround(const Placed& cell, const Placed& inner) {
  auto* l = qobject_cast<const QLabel*>(cell.w);
  return l && l->text().trimmed().isEmpty() && l->pixmap().isNull() && cell.r.contains(inner.r);
}

QString describe(const QWidget* w, const QRect& g) {
  QString s = QString::fromLatin1(w->metaObject()->className());
  if (!w->objectName().isEmpty()) s += QStringLiteral(" ") + w->objectName();
  QString text;
  if (auto* l = qobject_cast<const QLabel*>(w))
    text = l->text();
  else if (auto* b = qobject_cast<const QAbstractButton*>(w))
    text = b->text();
  text = text.simplified();
  if (!text.isEmpty()) s += QStringLiteral(" \"") + text.left(24) + QStringLiteral("\"");
  s += QStringLiteral(" [%1,%2 %3x%4]").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
  return s;
}

// ---- texts that must fit their boxes ----

const xb::Field* fieldNamed(const xb::WorkArea* area, const QString& name) {
  if (!area || name.trimmed().isEmpty()) return nullptr;
  for (const xb::Field& f : area->fields())
    if (f.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

// The widest text field a box or a list column must show whole at its full
// width: codes, numbers kept as text, times, designations ("25-24-150"). A
// longer one holds a name, a place, a remark or a list of numbers: it is
// measured by the text it shows.
constexpr int kCodeWidth = 12;

// A longer field whose box has room for all of it: the producing plant,
// whose whole name a person types and then reads back on the screen.
bool holdsWholeName(const xb::Field& f) { return f.name.compare(QLatin1String("CHAE"), Qt::CaseInsensitive) == 0; }

// The texts a field of its type and size can show; the widest must fit.
QStringList widestValues(const xb::Field& f, QString dateFormat = {}) {
  using xb::FieldType;
  if (dateFormat.isEmpty()) dateFormat = QStringLiteral("yyyy.MM.dd");
  switch (f.type) {
    case FieldType::Numeric:
    case FieldType::Float: {
      const int whole = f.width - (f.decimals > 0 ? f.decimals + 1 : 0);
      const QString tail = f.decimals > 0 ? QStringLiteral(".") + QString(f.decimals, QLatin1Char('9')) : QString();
      QStringList v{QString(std::max(whole, 1), QLatin1Char('9')) + tail};
      if (whole > 1) v << QStringLiteral("-") + QString(whole - 1, QLatin1Char('9')) + tail;
      return v;
    }
    case FieldType::Date:
      return {QDate(2099, 12, 31).toString(dateFormat)};
    case FieldType::DateTime:
      return {QStringLiteral("2099.12.31 23:59")};
    case FieldType::Character:
      // The field's bytes as figures, or as syllables of two bytes each.
      if (f.width > kCodeWidth && !holdsWholeName(f)) return {};
      if (f.width > kCodeWidth) return {QString(f.width / 2, QChar(0xD55C))};
      return {QString(f.width, QLatin1Char('9')), QString(f.width / 2, QChar(0xD55C))};
    default:
      return {};
  }
}

// "N(7,1)", "C(20)", "D": how a finding names the field behind it.
QString spec(const xb::Field& f) {
  const QChar type = QChar::fromLatin1(char(f.type));
  if (f.type == xb::FieldType::Numeric || f.type == xb::FieldType::Float)
    return QStringLiteral("%1(%2,%3)").arg(type).arg(f.width).arg(f.decimals);
  if (f.type == xb::FieldType::Character) return QStringLiteral("%1(%2)").arg(type).arg(f.width);
  return QString(type);
}

// The widest of `texts` (each of their lines) in `fm`, and which it is.
std::pair<int, QString> widest(const QFontMetrics& fm, const QStringList& texts) {
  std::pair<int, QString> best{0, QString()};
  for (const QString& t : texts)
    for (const QString& line : t.split(QLatin1Char('\n')))
      if (const int w = fm.horizontalAdvance(line); w > best.first) best = {w, line};
  return best;
}

int lineCount(const QString& t) { return int(t.count(QLatin1Char('\n'))) + 1; }

// `field`: the field whose widest value was measured, when there is one.
QString cutLine(const QString& what, int room, const std::pair<int, QString>& need, const xb::Field* field = nullptr) {
  return QStringLiteral("cut: %1 shows \"%2\"%3 in %4 px, needs %5")
      .arg(what, need.second, field ? QStringLiteral(" (") + spec(*field) + QLatin1Char(')') : QString())
      .arg(room)
      .arg(need.first);
}

// The text room of a line box: its frame, text margins and the line edit's
// own two pixels a side off.
int lineRoom(const QLineEdit* e) {
  const int frame = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
  const QMargins m = e->textMargins();
  return e->width() - 2 * frame - m.left() - m.right() - 4;
}

const frame::BaseForm* formOf(const QWidget* w) {
  for (const QWidget* p = w; p; p = p->parentWidget())
    if (auto* f = qobject_cast<const frame::BaseForm*>(p)) return f;
  return nullptr;
}

// A list's headings and columns: each as wide as its heading, as the widest
// value its field can hold and as every cell it shows.
QStringList listProblems(const QAbstractItemView* v, const QString& what) {
  QStringList out;
  const QAbstractItemModel* m = v->model();
  const QHeaderView* header = nullptr;
  if (auto* t = qobject_cast<const QTableView*>(v)) header = t->horizontalHeader();
  if (auto* t = qobject_cast<const QTreeView*>(v)) header = t->header();
  if (!m || !header) return out;
  const int margin = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
  const int headerMargin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  const auto* bound = dynamic_cast<const xb::TableModel*>(m);
  const auto* list = dynamic_cast<const frame::RecordListModel*>(m);
  const int rows = std::min(m->rowCount(), 300);
  for (int c = 0; c < m->columnCount(); ++c) {
    const int width = header->sectionSize(c);
    if (header->isSectionHidden(c) || width <= 0) continue;
    const QString heading = m->headerData(c, Qt::Horizontal).toString();
    const QString name = QStringLiteral("%1 column %2 \"%3\"").arg(what).arg(c + 1).arg(heading.simplified());
    if (header->isVisible()) {
      QFont hf = header->font();
      if (const QVariant f = m->headerData(c, Qt::Horizontal, Qt::FontRole); f.isValid()) hf = f.value<QFont>();
      const auto need = widest(QFontMetrics(hf), {heading});
      if (need.first + headerMargin > width)
        out << QStringLiteral("cut: heading of %1 in %2 px, needs %3").arg(name).arg(width).arg(need.first + headerMargin);
    }
    if (list && c < list->listColumns().size() && list->listColumns()[c].tick) continue;
    QStringList texts;
    const xb::Field* field = nullptr;
    if (list)
      field = c < list->listColumns().size() ? fieldNamed(list->area(), list->listColumns()[c].field) : nullptr;
    else if (bound)
      field = &bound->fieldAt(c);
    if (field && field->type != xb::FieldType::Logical) texts << widestValues(*field);
    QFont font = v->font();
    for (int r = 0; r < rows; ++r) {
      const QModelIndex i = m->index(r, c);
      if (m->data(i, Qt::CheckStateRole).isValid()) continue;
      texts << m->data(i, Qt::DisplayRole).toString();
      if (const QVariant f = m->data(i, Qt::FontRole); f.isValid()) font = f.value<QFont>();
    }
    const auto need = widest(QFontMetrics(font), texts);
    if (need.first + margin > width) out << cutLine(name, width - margin, need, field);
  }
  return out;
}

// A chart view's points clear of the plot's frame, and no caption of it
// shortened to "...".
QStringList chartProblems(const QChartView* view, const QString& what) {
  QStringList out;
  QChart* chart = view->chart();
  if (!chart) return out;
  const QRectF plot = chart->plotArea();
  for (QAbstractSeries* s : chart->series()) {
    auto* xy = qobject_cast<QXYSeries*>(s);
    if (!xy || !xy->isVisible()) continue;
    auto* scatter = qobject_cast<QScatterSeries*>(s);
    if (!scatter && !xy->pointsVisible()) continue;
    const qreal r = (scatter ? scatter->markerSize() : xy->markerSize()) / 2;
    for (const QPointF& p : xy->points()) {
      const QPointF at = chart->mapToPosition(p, s);
      if (!plot.adjusted(r, r, -r, -r).contains(at)) {
        out << QStringLiteral("drawn on the frame: %1 point (%2, %3) of \"%4\" at %5,%6 of the plot [%7,%8 %9x%10]")
                   .arg(what)
                   .arg(p.x())
                   .arg(p.y())
                   .arg(s->name())
                   .arg(at.x())
                   .arg(at.y())
                   .arg(plot.x())
                   .arg(plot.y())
                   .arg(plot.width())
                   .arg(plot.height());
        break;
      }
    }
  }
  if (view->scene())
    for (QGraphicsItem* i : view->scene()->items()) {
      if (!i->isVisible()) continue;
      QString t;
      if (auto* ti = dynamic_cast<QGraphicsTextItem*>(i))
        t = ti->toPlainText();
      else if (auto* si = dynamic_cast<QGraphicsSimpleTextItem*>(i))
        t = si->text();
      if (t.endsWith(QLatin1String("...")) || t.contains(QChar(0x2026)))
        out << QStringLiteral("cut: %1 caption \"%2\"").arg(what, t.simplified());
    }
  return out;
}

// A box, caption, button, list or chart whose text does not fit in it.
QStringList fitProblems(const QWidget* w, const QRect& at) {
  QStringList out;
  const QString what = describe(w, at);
  if (auto* e = qobject_cast<const QLineEdit*>(w)) {
    if (e->echoMode() != QLineEdit::Normal) return out;
    QStringList texts{e->text()};
    const xb::Field* field = nullptr;
    if (auto* b = qobject_cast<const frame::InputBox*>(w)) {
      if (b->binding().bound()) field = fieldNamed(b->binding().area(), b->binding().field);
      if (!b->mask().isEmpty()) {
        // The mask holds what can be typed: a figure at each place.
        QString s = b->mask();
        texts << s.replace(QLatin1Char('X'), QLatin1Char('9'));
        field = nullptr;
      }
    } else if (auto* d = qobject_cast<const frame::DateBox*>(w)) {
      // A date box shows the date of its field, whatever its type.
      texts << QDate(2099, 12, 31).toString(d->displayFormat().isEmpty() ? QStringLiteral("yyyy.MM.dd") : d->displayFormat());
    }
    if (field) texts << widestValues(*field);
    // A box draws a value too long for it smaller, down to 6 pt; a whole
    // name drawn so is unreadable: it is measured in the box's own font.
    auto* box = qobject_cast<const frame::InputBox*>(w);
    const bool wholeName = field && holdsWholeName(*field);
    auto need = widest(box && wholeName ? QFontMetrics(box->fontFor(QString())) : e->fontMetrics(), texts);
    const int room = lineRoom(e);
    if (auto* b = box; b && !wholeName && need.first > room)
      need.first = QFontMetrics(b->fontFor(need.second)).horizontalAdvance(need.second);
    if (need.first > room)
      out << cutLine(what, room, need, field && need.second != e->text() ? field : nullptr);
    return out;
  }
  if (auto* l = qobject_cast<const QLabel*>(w)) {
    if (!l->pixmap().isNull() || l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
      return out;
    const int mg = l->margin();
    const QRect room = l->contentsRect().adjusted(mg, mg, -mg, -mg);
    QStringList texts{l->text()};
    // An output box names the field of its form's table it shows.
    const xb::Field* field = nullptr;
    if (const QString name = l->property("field").toString(); !name.isEmpty())
      if (const frame::BaseForm* f = formOf(l)) field = fieldNamed(f->tableOrNull(), name);
    if (field) texts << widestValues(*field);
    const QFontMetrics fm = l->fontMetrics();
    if (l->wordWrap()) {
      const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, l->text());
      if (need.height() > room.height() + 2)
        out << QStringLiteral("cut: %1 wraps into %2 px of height, has %3").arg(what).arg(need.height()).arg(room.height());
      else if (need.width() > room.width())
        out << QStringLiteral("cut: %1 has a word wider than its %2 px").arg(what).arg(room.width());
      return out;
    }
    const auto need = widest(fm, texts);
    if (need.first > room.width())
      out << cutLine(what, room.width(), need, field && need.second != l->text() ? field : nullptr);
    else if (lineCount(l->text()) * fm.height() > room.height() + 2)
      out << QStringLiteral("cut: %1 needs %2 px of height, has %3").arg(what).arg(lineCount(l->text()) * fm.height()).arg(room.height());
    return out;
  }
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
    QString text = b->text();
    text.remove(QLatin1Char('&'));
    if (text.trimmed().isEmpty()) return out;
    const QFontMetrics fm = b->fontMetrics();
    const auto need = widest(fm, {text});
    QStyle* st = b->style();
    int room = b->width() - 4;  // the button's frame
    if (qobject_cast<const QCheckBox*>(b))
      room = b->width() - st->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) -
             st->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
    else if (qobject_cast<const QRadioButton*>(b))
      room = b->width() - st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) -
             st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
    if (!b->icon().isNull()) room -= b->iconSize().width() + 4;
    if (need.first > room) out << cutLine(what, room, need);
    if (lineCount(text) * fm.height() > b->height())
      out << QStringLiteral("cut: %1 needs %2 px of height").arg(what).arg(lineCount(text) * fm.height());
    return out;
  }
  if (auto* c = qobject_cast<const QChartView*>(w)) return chartProblems(c, what);
  if (auto* v = qobject_cast<const QAbstractItemView*>(w)) return listProblems(v, what);
  return out;
}

// ---- drawings under controls ----

// A widget that draws itself: the window and the plain panels and layers of
// ours. Qt's compound widgets draw their own parts under their own children.
bool drawsItself(const QWidget* w) {
  const QString cls = QString::fromLatin1(w->metaObject()->className());
  if (!cls.startsWith(QLatin1Char('Q'))) return true;
  static const QSet<QString> plain{QStringLiteral("QWidget"), QStringLiteral("QFrame"), QStringLiteral("QGroupBox"),
                                   QStringLiteral("QDialog"), QStringLiteral("QLabel")};
  return plain.contains(cls);
}

bool isAncestor(const QWidget* up, const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (p == up) return true;
  return false;
}

// What a widget paints itself, without its children or its window's ground:
// a mask of the pixels that are not its own filled background. A widget
// with no children of its own is drawn on a larger surface too, so that a
// drawing running past its edge is seen.
struct Painted {
  QImage image;
  QSize own;       // the widget's own size; the image may be larger
  bool filled = false;
  QRgb ground = 0;
  bool drawn(int x, int y) const {
    const QRgb p = image.pixel(x, y);
    return qAlpha(p) >= 64 && !(filled && p == ground);
  }
};

Painted paintAlone(QWidget* w) {
  Painted out;
  out.own = w->size();
  const bool layer = !w->isWindow() && w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
  const QSize size = layer ? out.own + QSize(200, 200) : out.own;
  if (layer) w->resize(size);
  out.image = QImage(size, QImage::Format_ARGB32);
  out.image.fill(Qt::transparent);
  w->render(&out.image, QPoint(), QRegion(QRect(QPoint(), size)), QWidget::RenderFlags());
  if (layer) w->resize(out.own);
  // The colour most of its own area is filled with is its background.
  QHash<QRgb, int> counts;
  int opaque = 0;
  for (int y = 0; y < out.own.height(); ++y)
    for (int x = 0; x < out.own.width(); ++x)
      if (const QRgb p = out.image.pixel(x, y); qAlpha(p) == 255) {
        ++opaque;
        ++counts[p];
      }
  if (opaque * 2 > out.own.width() * out.own.height()) {
    out.filled = true;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
      if (it.value() > most) {
        most = it.value();
        out.ground = it.key();
      }
  }
  return out;
}

// The controls of one ground, and the problems of lying outside it.
class Reader {
 public:
  explicit Reader(QWidget* window) : window_(window) {}

  QStringList problems() {
    // A window that cannot shrink to the screen size of the forms is cut on
    // a smaller display.
    const QSize least = window_->minimumSizeHint().expandedTo(window_->minimumSize());
    if (least.width() > 1065 || least.height() > 800)
      problems_ << QStringLiteral("cannot shrink to 1065 x 800: needs %1 x %2").arg(least.width()).arg(least.height());
    read(window_);
    return problems_;
  }

 private:
  void read(QWidget* ground) {
    QList<Placed> placed;
    QList<QWidget*> drawing{ground};
    collect(ground, ground, placed, drawing);
    for (qsizetype i = 0; i < placed.size(); ++i)
      for (qsizetype j = i + 1; j < placed.size(); ++j)
        if (placed[i].r.intersects(placed[j].r) && !isCellAround(placed[i], placed[j]) &&
            !isCellAround(placed[j], placed[i]))
          problems_ << QStringLiteral("overlap: %1  <>  %2")
                           .arg(describe(placed[i].w, placed[i].r), describe(placed[j].w, placed[j].r));
    for (QWidget* d : drawing)
      if (drawsItself(d)) drawnUnder(ground, d, placed);
  }

  // Where a widget's own drawing lies under a control, or outside the part
  // of it that can be seen.
  void drawnUnder(QWidget* ground, QWidget* d, const QList<Placed>& placed) {
    const Painted p = paintAlone(d);
    const QPoint origin = d->mapTo(ground, QPoint(0, 0));
    const QRect atGround(origin, d->size());
    // The part of it its panels and window leave visible, in its coordinates.
    QRect visible = d->rect();
    if (d != ground)
      for (QWidget* up = d->parentWidget(); up; up = up->parentWidget()) {
        visible &= QRect(d->mapFrom(up, QPoint(0, 0)), up->size());
        if (up == ground) break;
      }
    auto measure = [&](const QRect& area, const auto& skip) {
      int n = 0;
      QRect box;
      const QRect in = area & p.image.rect();
      for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
          if (!skip(x, y) && p.drawn(x, y)) {
            ++n;
            box |= QRect(x, y, 1, 1);
          }
      return std::pair<int, QRect>{n, box};
    };
    auto rect = [&](const QRect& r) {
      const QRect g = r.translated(origin);
      return QStringLiteral("[%1,%2 %3x%4]").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    };
    const auto none = [](int, int) { return false; };
    for (const Placed& c : placed) {
      if (c.w == d || isAncestor(c.w, d) || (d != ground && isAncestor(d, c.w))) continue;
      const QRect under = c.r.translated(-origin) & visible;
      if (under.isEmpty()) continue;
      if (const auto [n, box] = measure(under, none); n >= 3)
        problems_ << QStringLiteral("drawn under: %1 draws %2 px %3 under %4")
                         .arg(describe(d, atGround))
                         .arg(n)
                         .arg(rect(box), describe(c.w, c.r));
    }
    const auto seen = [&](int x, int y) { return visible.contains(x, y); };
    if (const auto [n, box] = measure(p.image.rect(), seen); n >= 3)
      problems_ << QStringLiteral("drawn outside: %1 draws %2 px %3 past what is seen of it %4")
                       .arg(describe(d, atGround))
                       .arg(n)
                       .arg(rect(box), rect(visible));
  }

  void collect(QWidget* ground, QWidget* parent, QList<Placed>& placed, QList<QWidget*>& drawing) {
    for (QObject* o : parent->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (!w || w->isWindow() || !w->isVisible() || w->width() <= 0 || w->height() <= 0) continue;
      if (!isControl(w)) {
        drawing << w;
        collect(ground, w, placed, drawing);
        continue;
      }
      const QRect at(w->mapTo(ground, QPoint(0, 0)), w->size());
      placed.push_back({w, at});
      problems_ << fitProblems(w, at);
      // Cut by the window's edge or by a panel it lies in.
      for (QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
        const QRect in(w->mapTo(up, QPoint(0, 0)), w->size());
        if (!up->rect().contains(in)) {
          problems_ << QStringLiteral("clipped: %1 by %2")
                           .arg(describe(w, at), up == window_ ? QStringLiteral("the window")
                                                               : describe(up, QRect(up->mapTo(ground, QPoint(0, 0)), up->size())));
          break;
        }
        if (up == ground) break;
      }
      if (auto* scroll = qobject_cast<QScrollArea*>(w); scroll && scroll->widget()) read(scroll->widget());
      // A drawn chart's scale captions are its children: read on its own ground.
      if (isDrawnChart(w)) read(w);
    }
  }

  QWidget* window_;
  QStringList problems_;
};

// ---- windows that draw from their rows, read with their rows drawn ----

// A chart document of each kind with rows enough for every class of the
// histogram: the X-Rs one with its limits, the X-R one without them (it
// tells so on its surface).
void addChartRows(const shell::testing::Plant& plant) {
  xb::Container c = xb::Container::open(schema::containerPath(plant.data(), schema::kTestContainer));
  auto add = [&](const QString& table, const std::map<QString, QVariant>& values) {
    auto t = c.openTable(table);
    xb::Row row = t->blankRow();
    for (int i = 0; i < t->fields().size(); ++i)
      if (auto it = values.find(t->fields()[i].name.toUpper()); it != values.end()) row.values[i] = it->second;
    t->append(row);
  };
  for (const bool xr : {false, true}) {
    const QString docuno = xr ? QStringLiteral("2026040102") : QStringLiteral("2026040101");
    add(xr ? QStringLiteral("XRSCHART1") : QStringLiteral("XRSCHART"),
        {{"DOCUNO", docuno}, {"GG1", QDate(2026, 3, 1)}, {"GG2", QDate(2026, 3, 31)}, {"GY", "2"}, {"NNUM1", 4.0},
         {"NNUM2", 7.0}, {"UL", xr ? 0.0 : 30.0}, {"LL", xr ? 0.0 : 21.0}, {"GESU1", xr ? 1.02 : 2.66},
         {"GESU2", xr ? 2.57 : 3.27}});
    for (int i = 0; i < 30; ++i) {
      const double base = 22 + (i * 7 % 11) * 0.5;
      add(xr ? QStringLiteral("XBAR1") : QStringLiteral("XBAR"),
          {{"DOCUNO", docuno}, {"TDATE", QDate(2026, 3, 1 + i % 28)}, {"G", "25-24-150"}, {"S281", base},
           {"S282", base + 1.2}, {"S283", base - 0.4 - 0.2 * (i % 4)}});
    }
  }
}

// The same draws every run.
charts::Uniform steadyDraws() {
  auto x = std::make_shared<unsigned>(12345u);
  return [x] {
    *x = *x * 1103515245u + 12345u;
    return double((*x >> 8) & 0xFFFF) / 65536.0;
  };
}

// Reads a window as a user sees it with its rows drawn: the chart data
// window after "그래프표시"; the workbench once telling on its surface what
// its empty entries lack, then with rows made and drawn ("데이타만듬",
// "그래프표시"). `read` reads the window in the state it names.
void drawRows(QWidget* w, const std::function<void(const QString& state)>& read) {
  if (auto* s = qobject_cast<charts::StatsWindow*>(w)) {
    s->Command2->click();
    QCoreApplication::processEvents();
  } else if (auto* b = qobject_cast<charts::Workbench*>(w)) {
    b->uniform = steadyDraws();
    b->makeButton->click();
    QCoreApplication::processEvents();
    read(QStringLiteral("빈 입력"));
    const std::pair<int, const char*> entries[] = {{1, "25-24-150"}, {2, "27"}, {3, "10"}, {4, "30"},
                                                   {5, "2026040101"}, {13, "0"}, {14, "21"}};
    for (const auto& [box, text] : entries) {
      b->Text[box - 1]->setText(QString::fromUtf8(text));
      emit b->Text[box - 1]->editingFinished();
    }
    b->makeButton->click();
    b->showButton->click();
    QCoreApplication::processEvents();
    read(QStringLiteral("생성 데이타"));
    return;
  }
  read(QString());
}

// Qt's own dialogs, popups and the message boxes are laid out by Qt.
bool isOwnWindow(QWidget* w) {
  if (!w->isWindow() || !w->isVisible()) return false;
  if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) return false;
  if (qobject_cast<QMessageBox*>(w) || qobject_cast<QFileDialog*>(w)) return false;
  const QString cls = QString::fromLatin1(w->metaObject()->className());
  return !cls.startsWith(QLatin1String("QPrint")) && !cls.startsWith(QLatin1String("QPageSetup")) &&
         cls != QLatin1String("QProgressDialog") && cls != QLatin1String("QInputDialog");
}

// Reads every window of ours that is up and not read yet, then closes the
// modal one, again and again, so that a screen run with exec() returns.
class Inspector {
 public:
  Inspector(QMainWindow* main, QStringList& report) : main_(main), report_(report) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(true); });
    timer_.start();
  }

  // Reads what is up; then the modal window on top is probed (once, a form
  // only) and closed.
  void tick(bool probing) {
    readWindows();
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    if (probing && !probed_.contains(w) && w->inherits("frame::BaseForm")) {
      probed_.insert(w);
      probe(w);
    }
    if (QApplication::activeModalWidget() != w) return;
    if (auto* d = qobject_cast<QDialog*>(w))
      d->reject();
    else
      w->close();
  }

  // The windows a form opens from its button bar: the print, approval and
  // delete dialogs and the chart workbench. A timer does not fire again while
  // its own slot runs, so a second one reads and closes them in their loops.
  void probe(QWidget* w) {
    QTimer nested;
    nested.setInterval(20);
    QObject::connect(&nested, &QTimer::timeout, [this] { tick(false); });
    nested.start();
    QStringList names{QStringLiteral("인쇄"), QStringLiteral("결제"), QStringLiteral("정리")};
    // A chart screen's "데이타입력/인쇄" (its data window) and "HELP" (the workbench).
    if (qobject_cast<charts::ChartForm*>(w)) names << QStringLiteral("Command12") << QStringLiteral("Command17");
    for (const QString& name : names) {
      auto* b = w->findChild<QPushButton*>(name);
      if (b && b->isVisible() && b->isEnabled()) b->click();
    }
    // The modal ones are closed; the form must stay up while its modeless
    // one is read, whose rows are drawn in loops of their own.
    nested.stop();
    readWindows();  // a modeless one (the workbench) goes with the form
  }

  void readWindows() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w == main_ || !isOwnWindow(w) || seen_.contains(w)) continue;
      seen_.insert(w);
      QString title = w->windowTitle().isEmpty() ? w->objectName() : w->windowTitle();
      if (!w->objectName().isEmpty() && w->objectName() != title) title += QStringLiteral(" / ") + w->objectName();
      drawRows(w, [&](const QString& state) { read(w, state.isEmpty() ? title : title + QStringLiteral(" / ") + state); });
    }
  }

  void read(QWidget* w, const QString& title) {
    const QStringList p = Reader(w).problems();
    // KVQC_OVERLAP_SEEN=1 lists every window read, with its size.
    if (qEnvironmentVariableIsSet("KVQC_OVERLAP_SEEN"))
      std::cout << "  seen [" << title.toStdString() << "] " << w->width() << 'x' << w->height() << std::endl;
    for (const QString& line : p) report_ << QStringLiteral("  [%1] %2").arg(title, line);
    // KVQC_OVERLAP_SHOTS=folder keeps a picture of every window read.
    if (const QString shots = qEnvironmentVariable("KVQC_OVERLAP_SHOTS"); !shots.isEmpty())
      w->grab().save(QStringLiteral("%1/%2 %3.png")
                         .arg(shots)
                         .arg(++shot_, 3, 10, QLatin1Char('0'))
                         .arg(QString(title).replace(QLatin1Char('/'), QLatin1Char('_')).left(40)));
  }

 private:
  QMainWindow* main_;
  QStringList& report_;
  QSet<QWidget*> seen_, probed_;
  int shot_ = 0;
  QTimer timer_;
};

using app::testing::closeLeftWindows;

// ---- the reader itself, on small windows made to show each fault ----

// A layer that draws what it is given, as the chart surfaces do.
class Layer : public QWidget {
 public:
  Layer(QWidget* parent, std::function<void(QPainter&)> draw) : QWidget(parent), draw_(std::move(draw)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    draw_(p);
  }

 private:
  std::function<void(QPainter&)> draw_;
};

QChartView* chartOver(QWidget* parent, double from, double to) {
  auto* series = new QScatterSeries;
  series->setName(QStringLiteral("points"));
  series->append({{0, 0}, {1, 1}, {2, 0.5}});
  auto* chart = new QChart;
  chart->addSeries(series);
  chart->createDefaultAxes();
  for (QAbstractAxis* a : chart->axes()) a->setRange(from, to);
  auto* view = new QChartView(chart, parent);
  view->setGeometry(10, 10, 360, 260);
  return view;
}

struct ReaderCase {
  const char* name;
  std::function<void(QWidget*, xb::WorkArea*)> build;
  const char* finding;  // a part of the one finding expected; "" none
};

TEST(ScreenReader, SeesDrawingsUnderControlsAndTextsTheirBoxesCut) {
  shell::testing::Plant plant;
  // VAL is N(6,1), DOCUNO C(10).
  plant.addForm(QStringLiteral("PROBE"), {{QStringLiteral("0001"), QStringLiteral("모래")}});
  plant.start();
  xb::WorkArea* area = &shell::openContainerTable(*plant.rt, schema::kTestContainer, QStringLiteral("PROBE"), 30,
                                                  QStringLiteral("PROBE"), xb::Buffering::None);
  auto button = [](QWidget* parent, const QRect& at) {
    auto* b = new QPushButton(QStringLiteral("확인"), parent);
    b->setObjectName(QStringLiteral("probe"));
    b->setGeometry(at);
  };
  auto numberBox = [area](QWidget* parent, int width) {
    auto* b = new frame::InputBox(parent);
    b->setObjectName(QStringLiteral("val"));
    b->setBinding({[area] { return area; }, QStringLiteral("VAL")});
    b->setGeometry(10, 10, width, 24);
  };
  const ReaderCase cases[] = {
      {"a line drawn under a button",
       [&](QWidget* w, xb::WorkArea*) {
         new Layer(w, [](QPainter& p) {
           p.fillRect(p.window(), Qt::black);
           p.setPen(Qt::white);
           p.drawLine(0, 50, 300, 50);
         });
         w->findChild<Layer*>()->setGeometry(0, 0, 400, 300);
         button(w, {100, 40, 80, 24});
       },
       "drawn under: QWidget [0,0 400x300] draws"},
      {"a message drawn under a list",
       [&](QWidget* w, xb::WorkArea*) {
         new Layer(w, [](QPainter& p) {
           p.setPen(Qt::green);
           p.drawText(QPointF(20, 120), QStringLiteral("상한값이나 하한값을 입력 하세요!!"));
         });
         w->findChild<Layer*>()->setGeometry(0, 0, 400, 300);
         (new QTableWidget(3, 2, w))->setGeometry(40, 100, 300, 150);
       },
       "under QTableWidget"},
      {"a ground filled under a button, nothing drawn",
       [&](QWidget* w, xb::WorkArea*) {
         new Layer(w, [](QPainter& p) { p.fillRect(p.window(), Qt::black); });
         w->findChild<Layer*>()->setGeometry(0, 0, 400, 300);
         button(w, {100, 40, 80, 24});
       },
       ""},
      {"bars running past their own surface",
       [&](QWidget* w, xb::WorkArea*) {
         new Layer(w, [](QPainter& p) {
           p.setPen(Qt::cyan);
           p.drawRect(QRectF(20, 20, 160, 10));
         });
         w->findChild<Layer*>()->setGeometry(0, 0, 100, 100);
       },
       "drawn outside: QWidget [0,0 100x100] draws"},
      {"a number box too narrow for its field's widest value even at 6 pt",
       [&](QWidget* w, xb::WorkArea*) { numberBox(w, 20); }, "cut: frame::InputBox val [10,10 20x24] shows \"9999.9\" (N(6,1))"},
      {"a number box a little narrower draws its widest value smaller", [&](QWidget* w, xb::WorkArea*) { numberBox(w, 40); }, ""},
      {"a number box as wide as its field's widest value", [&](QWidget* w, xb::WorkArea*) { numberBox(w, 120); }, ""},
      {"a box showing the end of its number",
       [&](QWidget* w, xb::WorkArea*) {
         auto* e = new QLineEdit(QStringLiteral("123456789"), w);
         e->setGeometry(10, 10, 40, 24);
       },
       "shows \"123456789\" in"},
      {"a caption longer than its label",
       [&](QWidget* w, xb::WorkArea*) { (new QLabel(QStringLiteral("흙손으로 고르게 한 시간"), w))->setGeometry(10, 10, 80, 24); },
       "cut: QLabel \"흙손으로 고르게 한 시간\""},
      {"a list column eliding a date",
       [&](QWidget* w, xb::WorkArea*) {
         auto* t = new QTableWidget(1, 1, w);
         t->setHorizontalHeaderLabels({QStringLiteral("일자")});
         t->setItem(0, 0, new QTableWidgetItem(QStringLiteral("2099.03.08")));
         t->setColumnWidth(0, 40);
         t->setGeometry(10, 10, 200, 120);
       },
       "column 1 \"일자\" shows \"2099.03.08\""},
      {"a list column narrower than its field",
       [&](QWidget* w, xb::WorkArea* a) {
         auto* v = new QTableView(w);
         v->setModel(new xb::TableModel(a, {QStringLiteral("DOCUNO")}, v));
         v->setColumnWidth(0, 60);
         v->setGeometry(10, 10, 200, 120);
       },
       "(C(10))"},
      {"chart points on the plot's frame", [&](QWidget* w, xb::WorkArea*) { chartOver(w, 0, 2); }, "drawn on the frame:"},
      {"chart points inside the plot", [&](QWidget* w, xb::WorkArea*) { chartOver(w, -1, 3); }, ""},
      {"a chart's axis title shortened",
       [&](QWidget* w, xb::WorkArea*) {
         QChartView* v = chartOver(w, -1, 3);
         v->chart()->axes(Qt::Horizontal).first()->setTitleText(QStringLiteral("체 의 호 칭 치 수 (mm) 와 누 적 통 과 율 (%) 의 관 계"));
       },
       "caption \"체 의"},
  };
  for (const ReaderCase& c : cases) {
    QDialog window;
    window.resize(400, 300);
    c.build(&window, area);
    window.show();
    QApplication::processEvents();
    const QStringList found = Reader(&window).problems();
    const QString all = found.join(QLatin1Char('\n'));
    if (*c.finding) {
      EXPECT_EQ(found.size(), 1) << c.name << ":\n" << all.toStdString();
      EXPECT_TRUE(all.contains(QString::fromUtf8(c.finding))) << c.name << ":\n" << all.toStdString();
    } else {
      EXPECT_TRUE(found.isEmpty()) << c.name << ":\n" << all.toStdString();
    }
  }
}


TEST(EveryScreen, HasNoControlOverAnotherAndNoneCut) {
  const QSize screen = QGuiApplication::primaryScreen()->availableSize();
  ASSERT_GE(screen.width(), 1920) << "run with QT_QPA_PLATFORM=offscreen:configfile=app/offscreen_1920x1080.json";
  ASSERT_GE(screen.height(), 1080);

  // Measured in the font the program draws in, not the test run's default.
  const frame::testing::ProgramFont font;
  app::testing::MenuPlant program;
  QMainWindow& main = program.main;
  addChartRows(program.plant);

  int screens = 0, bad = 0, pairs = 0;
  for (const auto& [path, entry] : app::testing::menuItems(main.menuBar())) {
    ui::ScriptedAnswers answers([](const ui::Message& m) { return m.defaultAnswer; });
    QStringList report;
    {
      Inspector inspector(&main, report);
      entry->trigger();
      inspector.readWindows();  // a modeless screen is still up
    }
    closeLeftWindows(&main);
    ++screens;
    if (qEnvironmentVariableIsSet("KVQC_OVERLAP_SEEN"))
      std::cout << "entry " << (path + QStringLiteral(" > ") + entry->text()).toStdString() << std::endl;
    if (report.isEmpty()) continue;
    ++bad;
    pairs += report.size();
    ADD_FAILURE() << (path + QStringLiteral(" > ") + entry->text()).toStdString() << " (" << report.size()
                  << ")\n"
                  << report.join(QLatin1Char('\n')).toStdString();
  }
  EXPECT_GT(screens, 50);
  if (bad) std::cout << bad << " screens, " << pairs << " problems\n";
  program.finish();
}

}  // namespace
