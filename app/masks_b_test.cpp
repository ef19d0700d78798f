// The masks of the boxes of the cement, admixture and water screens, of the
// mix design, trial, production-analysis and mix-report screens, of the
// soundness, abrasion, deleterious, washing and summary screens, of the
// combined grading screens and of the equipment checks, each screen opened
// from the menu as a person opens it: every box with a mask of its own
// carries that mask, and a box whose mask groups thousands takes its number
// typed with and without the separators and shows it through the mask.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "app/test_menu.h"
#include "app/test_widgets.h"
#include "frame/baseform.h"
#include "frame/boxes.h"
#include "frame/buttonbar.h"
#include "platform/ui/messages.h"
#include "platform/xbase/workarea.h"

namespace {

// One box, or a family of boxes, and its mask. `box` is "[holder/...]name",
// "[holder/...]name=field" (bound to that field), "name=" (bound to
// nothing) or "=field" (every box on the field); "{1-5}" and "{a,b}" stand
// for a family. `kept`: the mask the box keeps instead, and `why`.
struct Row {
  const char* screen;  // "menu path > item"
  const char* box;
  const char* mask;
  const char* kept = nullptr;
  const char* why = nullptr;
};

constexpr char kCement[] = "시멘트·혼화제·물 > 시멘트 인수검사 성적서";
constexpr char kMortar[] = "시멘트·혼화제·물 > 시멘트몰탈 압축강도 시험성과표";
constexpr char kSlag[] = "시멘트·혼화제·물 > 고로 시멘트 시험성적서";
constexpr char kFineness[] = "시멘트·혼화제·물 > 포틀랜드 시멘트 분말도";
constexpr char kAdmix[] = "시멘트·혼화제·물 > 혼화제 인수검사 및 압축강도 시험성과표";
constexpr char kSusu[] = "시멘트·혼화제·물 > 회수수 농도 측정 시험";
constexpr char kBasis[] = "배합설계 > 설계과정근거";
constexpr char kYmda[] = "배합설계/표준표 배합 > 배합설계자료 입력";
constexpr char kYmix[] = "배합설계/표준표 배합 > 시방배합 계산";
constexpr char kSttest[] = "배합설계/시험배합 > 물-시멘트비 산출용 혼합 시험보고서";
constexpr char kWsachk[] = "배합설계/시험배합 > 단위수량 및 S/A분석";
constexpr char kBaehap[] = "배합설계/배합보고서·배합비 > 배합보고서";
constexpr char kBaehapsu[] = "배합설계/배합보고서·배합비 > 배합보고서(재료)";
constexpr char kCost[] = "배합설계/배합보고서·배합비 > 배합원가";
constexpr char kAnjung[] = "골재시험 > 골재의 안정성 시험";
constexpr char kAnjung2[] = "골재시험 > 잔골재의 안정성 시험";
constexpr char kLos[] = "골재시험 > 마모 감량 시험";
constexpr char kJumto[] = "골재시험 > 점토덩어리 함유량 시험";
constexpr char kYuhae[] = "골재시험 > 골재 유해물 함유량 시험";
constexpr char kYum[] = "골재시험 > 잔골재 염화물 함유량 시험";
constexpr char kYunsuk[] = "골재시험 > 골재 연석량 시험";
constexpr char kNo200[] = "골재시험 > 0.08mm체 통과량 시험";
constexpr char kGulpyo[] = "골재시험 > 굵은 골재표면수 시험";
constexpr char kGulgae[] = "골재시험 > 골재수정계수 시험성적서";
constexpr char kGtp[] = "골재시험 > 잔골재 시험 성과표";
constexpr char kGtp2[] = "골재시험 > 굵은골재 시험 성과표";
constexpr char kHapsung[] = "골재시험 > 잔골재 합성입도시험";
constexpr char kHapsun25[] = "골재시험 > 골재합성입도시험";
constexpr char kMisung[] = "생산관리/설비검사 > 혼합성능";
constexpr char kMtruck[] = "생산관리/설비검사 > 레미콘 트럭 성능검사";
constexpr char kReconju[] = "생산관리/설비검사 > 레미콘 출하 질량 검사일지";

// The kind's limits are whole percent in JONG (N 3), as every other screen
// that edits them has them.
constexpr char kWholeLimits[] = "JONG's SA/HA limits are whole percent (N 3)";

const Row kRows[] = {
    // Cement acceptance.
    {kCement, "무게", "9.99"},
    {kCement, "분말도", "999999"},
    {kCement, "안정도", "9.9999"},
    {kCement, "{mgo,so31,so32,감열감량}", "999.99"},
    // Mortar strength sheet: the kind takes 20 characters.
    {kMortar, "종류", "XXXXXXXXXXXXXXXXXXXX"},
    {kMortar, "후로우값", "999"},
    // Slag cement.
    {kSlag, "=cho", "XXXX"},
    {kSlag, "=jong", "XX:XX"},
    {kSlag, "=bipyo", "999999"},
    {kSlag, "=ot", "9.9999"},
    // Fineness work sheet.
    {kFineness, "수은밀도1", "99.99"},
    {kFineness, "온도1", "99.9"},
    {kFineness, "온도2", "999.9"},
    {kFineness, "{표준시료,시험시료}", "99.9999"},
    // Admixture acceptance and strength sheet.
    {kAdmix, "순번", "9999"},
    // Recycled water.
    {kSusu, "=bindo", "XXXXXXXX"},
    {kSusu, "bp{1,2}", "9"},
    {kSusu, "time{1,2}", "XX:XX"},
    // Design basis: a number's digits are its mask.
    {kBasis, "순번", "9999"},
    {kBasis, "Embossedfield{12,13}", "999.9"},
    {kBasis, "Embossedfield{16,17}", "99.9"},
    {kBasis, "=chwc", "99.9"},
    {kBasis, "기준wc", "99.9"},
    {kBasis, "Text33", "99.9"},
    // The standard-table design base data; the sands' boxes show the
    // material data and are bound to nothing.
    {kYmda, "gbij{20,25,40}", "9.99"},
    {kYmda, "{sbij,sfm,cbij,hsy,cbij3}", "9.99"},
    {kYmda, "sy{1-3}=", "999"},
    {kYmda, "sb{1-3}=", "9.99"},
    {kYmda, "sm{1-3}=", "9.99"},
    // Specified mix screen.
    {kYmix, "Text{1,3,6,78}", "99.9"},
    {kYmix, "Text9", "99.99"},
    {kYmix, "c_st{1-3}{1-4}", "999.9"},
    // Water-cement ratio trial plan: the threshold, shown twice.
    {kSttest, "=gwc", "99.9"},
    // Production analysis entry page.
    {kWsachk, "순번", "9999"},
    {kWsachk, "슬럼프", "99.9"},
    {kWsachk, "M3", "9.99"},
    {kWsachk, "X{1-3}", "999.9"},
    {kWsachk, "=su{1-6}", "9999"},
    {kWsachk, "=su{10,11}", "9999"},
    {kWsachk, "=su{12-15}", "99.99"},
    {kWsachk, "=ps{1-3}", "9.9"},
    {kWsachk, "=pg{1-4}", "9.9"},
    {kWsachk, "=g{1-4}s{1-3}", "9.9"},
    {kWsachk, "=s{1-3}g{1-4}", "9.9"},
    // Mix reports.
    {kBaehap, "순번", "9999"},
    {kBaehapsu, "순번", "9999"},
    {kBaehapsu, "=s_{pm,jm,fm}{1-4}", "9.99"},
    // Mix cost.
    {kCost, "순번", "9999"},
    {kCost, "={ug,us}{1-3}", "9,999"},
    {kCost, "={g,s}{1-3}g", "999,999"},
    {kCost, "=c{1-4}g", "999,999"},
    {kCost, "=ag{1-5}", "999,999"},
    {kCost, "원가=", "999,999"},
    // Coarse aggregate soundness.
    {kAnjung, "중량{1-5}", "99999"},
    {kAnjung, "{시험전중량,시험후중량}{1-5}", "9999.9"},
    {kAnjung, "{붕괴,할열,박리,균열,기타}", "99"},
    {kAnjung, "{붕괴,할열,박리,균열,기타}1", "99"},
    {kAnjung, "시험전개수", "99"},
    {kAnjung, "{시험전중량,낱알중량}", "9999.9"},
    {kAnjung, "시약1", "99.9"},
    {kAnjung, "합계1", "99999"},
    // Fine aggregate soundness: the entry formats in words.
    {kAnjung2, "중량{1-7}", "99999"},
    {kAnjung2, "{시험전중량,시험후중량}{1-7}", "9999.9"},
    {kAnjung2, "{붕괴,할열,박리,균열,기타}", "99"},
    {kAnjung2, "{붕괴,할열,박리,균열,기타}1", "99"},
    {kAnjung2, "시험전개수", "99"},
    {kAnjung2, "{시험전중량,낱알중량}", "9999.9"},
    {kAnjung2, "시약1", "99.9"},
    {kAnjung2, "합계1", "99999"},
    // Abrasion, clay lumps, deleterious substances.
    {kLos, "Text4", "X"},
    {kJumto, "=bigo{,1,2}", "XXXXXXXXXX"},
    {kYuhae, "유기불순물색", "9"},
    // Fine aggregate chloride.
    {kYum, "{절건무게,가한물량,적정물량}{1,2}", "999.9"},
    {kYum, "염화물량{1,2}", "9.9999"},
    {kYum, "Embossedfield3", "9.999"},
    {kYum, "시간{1-5}", "99:99"},
    {kYum, "측정자{1-5}", "XXXXXX"},
    {kYum, "기기명", "XXXXXXXXXX"},
    // Soft particles: the pile masses and the limit.
    {kYunsuk, "={n,nn,w,c,cc,l}{40,25,19,10,4}", "9999.9"},
    {kYunsuk, "기준", "9999.9"},
    // Washing through the 0.08 mm sieve.
    {kNo200, "={gswt,gcsw}{1,2}", "99999.9"},
    {kNo200, "=jan{1,2}", "99.9"},
    // Coarse aggregate surface moisture: the dried and moist masses.
    {kGulpyo, "=gcsw{1,11,12,13}", "99999.9"},
    {kGulpyo, "={gswt,gcsw}{2,21,22,23}", "99999.9"},
    // Correction factor, summary sheets.
    {kGulgae, "순번", "9999"},
    {kGtp, "합부표시", "9"},
    {kGtp2, "{조립측정치,조립측정치2,조립기준치1,조립기준치2,조립기중치3,조립기준치4}", "9.99"},
    {kGtp2, "{비중측정치,흡수율측정치}", "9.99"},
    {kGtp2, "점토측정치", "99.9"},
    {kGtp2, "{씻기시험,마모율,안전성}측정치", "9999.9"},
    {kGtp2, "연한석편측정치", "9.9999"},
    {kGtp2, "{비중,흡수율,점토,씻기시험,마모율,안전성,연한석편}기준치", "9999.9"},
    // Fine aggregate combined grading: the two sands' panels, the blend
    // column and the kind's limits.
    {kHapsung, "{hap1,Hap11}/남은량{1-8}", "99999.9"},
    {kHapsung, "{hap1,Hap11}/통과율{1-8}", "999.9"},
    {kHapsung, "{hap1,Hap11}/시료량", "99999.9"},
    {kHapsung, "합성/통과율{1-8}", "999.9"},
    {kHapsung, "합성/{상한,하한}{1-8}", "999.9", "999", kWholeLimits},
    // Coarse aggregate combined grading; the pans take one digit fewer.
    {kHapsun25, "{Golhap1,Golhap11}/남은량{1-9}", "99999.9"},
    {kHapsun25, "{Golhap1,Golhap11}/남은량10", "9999.9"},
    {kHapsun25, "{Golhap1,Golhap11}/통과율{1-10}", "999.9"},
    {kHapsun25, "{Golhap1,Golhap11}/시료량", "99999.9"},
    {kHapsun25, "합성/통과율{1-10}", "999.9"},
    {kHapsun25, "합성/{상한,하한}{1-10}", "999.9", "999", kWholeLimits},
    // Equipment checks.
    {kMisung, "순번", "9999"},
    {kMisung, "{측정슬럼프,혼합시간}", "999"},
    {kMisung, "기준2", "99.9"},
    {kMtruck, "순번", "9999"},
    {kMtruck, "슬럼프{,2}", "999"},
    {kReconju, "순번", "9999"},
    {kReconju, "Embossedfield1", "XX:XX"},
    {kReconju, "{적재총중량,공차중량}", "99,999.9"},
};

// "a{1-3}b{x,y}" as its members, in order.
QStringList expand(const QString& pattern) {
  static const QRegularExpression group(QStringLiteral("\\{([^}]*)\\}"));
  const QRegularExpressionMatch m = group.match(pattern);
  if (!m.hasMatch()) return {pattern};
  QStringList parts;
  static const QRegularExpression range(QStringLiteral("^(\\d+)-(\\d+)$"));
  if (const QRegularExpressionMatch r = range.match(m.captured(1)); r.hasMatch())
    for (int i = r.captured(1).toInt(); i <= r.captured(2).toInt(); ++i) parts << QString::number(i);
  else
    parts = m.captured(1).split(u',');
  QStringList out;
  for (const QString& p : parts)
    out << expand(pattern.left(m.capturedStart()) + p + pattern.mid(m.capturedEnd()));
  return out;
}

// Where a box is: the holders around it, its name, the field it is bound to.
struct Target {
  QStringList holders;
  QString name;
  std::optional<QString> field;  // empty: bound to nothing
};

Target targetOf(const QString& box) {
  Target t;
  QStringList parts = box.split(u'/');
  QString last = parts.takeLast();
  t.holders = parts;
  if (const qsizetype eq = last.indexOf(u'='); eq >= 0) {
    t.field = last.mid(eq + 1);
    last.truncate(eq);
  }
  t.name = last;
  return t;
}

QString boundField(const frame::InputBox* b) {
  if (!b->binding().bound()) return {};
  const QString f = b->binding().field;
  return f.mid(f.lastIndexOf(u'.') + 1);
}

// xBase names are the same in either case.
bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool matches(const frame::InputBox* b, const QWidget* window, const Target& t) {
  if (b->window() != window) return false;
  if (!t.name.isEmpty() && !same(b->objectName(), t.name)) return false;
  if (t.field && !same(boundField(b), *t.field)) return false;
  for (const QString& holder : t.holders) {
    bool inside = false;
    for (const QWidget* p = b->parentWidget(); p && p != window && !inside; p = p->parentWidget())
      inside = same(p->objectName(), holder);
    if (!inside) return false;
  }
  return true;
}

// ---- typing a grouped number ----

QString digits(int n) {
  QString s;
  for (int i = 0; i < n; ++i) s += QChar(u'1' + i % 9);
  return s;
}

QString grouped(QString whole) {
  for (qsizetype at = whole.size() - 3; at > 0; at -= 3) whole.insert(at, u',');
  return whole;
}

void typeInto(frame::InputBox* b, const QString& keys) {
  app::testing::clickAt(b);
  app::testing::press(Qt::Key_A, Qt::ControlModifier);
  app::testing::typeKeys(keys);
  app::testing::press(Qt::Key_Tab);
}

// The number typed both ways into a box whose mask groups thousands: shown
// grouped, and stored as the number. Empty where it holds; else the faults.
QStringList typeGrouped(frame::InputBox* box, const QList<ui::Message>& seen) {
  QStringList faults;
  QPointer<frame::InputBox> b(box);
  xb::WorkArea* wa = b->binding().bound() ? b->binding().area() : nullptr;
  const int pos = wa && !wa->eof() ? wa->fieldPos(b->binding().field) : 0;
  if (!pos) return {QStringLiteral("no document to type into")};
  const xb::Field& f = wa->field(pos);
  const QString mask = b->mask();
  const qsizetype point = mask.indexOf(u'.');
  const int maskWhole = int((point < 0 ? mask : mask.left(point)).count(u'9'));
  const int places = point < 0 ? 0 : int(mask.size() - point - 1);
  const int room = f.width - (f.decimals ? f.decimals + 1 : 0);
  const int whole = qMin(maskWhole, room);
  if (whole < 4) return {QStringLiteral("its field (%1 %2.%3) has no room for a separator").arg(f.name).arg(f.width).arg(f.decimals)};
  const QString tail = places ? u'.' + digits(places) : QString();
  const QString shown = grouped(digits(whole)) + tail;
  for (const QString& keys : {shown, digits(whole) + tail}) {
    const qsizetype from = seen.size();
    typeInto(b, keys);
    if (!b) return {QStringLiteral("closed while typed into")};
    for (qsizetype i = from; i < seen.size(); ++i)
      faults << QStringLiteral("\"%1\" brought \"%2\"").arg(keys, seen[i].text.simplified().left(100));
    if (b->text().trimmed() != shown)
      faults << QStringLiteral("\"%1\" shows \"%2\", not \"%3\"").arg(keys, b->text(), shown);
    const double stored = wa->eof() ? -1 : wa->get(pos).toDouble();
    if (qAbs(stored - QString(shown).remove(u',').toDouble()) > 1e-9)
      faults << QStringLiteral("\"%1\" stored as %2").arg(keys).arg(stored, 0, 'g', 12);
  }
  return faults;
}

// ---- one screen ----

struct Seen {
  QStringList masks;  // "name [mask]" of each box found
  QSet<QString> distinct;
};

void lookAt(QWidget* w, const std::vector<const Row*>& rows, std::map<QString, Seen>& seen, bool& typed,
            int& typedBoxes, QStringList& faults, const QList<ui::Message>& messages, const QString& screen) {
  const QList<frame::InputBox*> boxes = w->findChildren<frame::InputBox*>();
  for (const Row* row : rows)
    for (const QString& box : expand(QString::fromUtf8(row->box))) {
      const Target t = targetOf(box);
      for (frame::InputBox* b : boxes)
        if (matches(b, w, t)) {
          seen[box].masks << QStringLiteral("%1 [%2]").arg(b->objectName(), b->mask());
          seen[box].distinct << b->mask();
        }
    }
  // The grouped masks typed into, on a document of the screen's own.
  bool anyGrouped = false;
  for (const Row* row : rows) anyGrouped = anyGrouped || QString::fromUtf8(row->mask).contains(u',');
  if (!anyGrouped || typed) return;
  typed = true;
  QPointer<QWidget> window(w);
  app::testing::activate(w);
  if (auto* form = qobject_cast<frame::BaseForm*>(w))
    if (auto* bar = form->findChild<frame::ButtonBar*>())
      if (QPushButton* add = bar->button(QStringLiteral("작업")); add && add->isVisibleTo(form) && add->isEnabled()) {
        add->click();
        QApplication::processEvents();
      }
  for (const Row* row : rows) {
    if (!QString::fromUtf8(row->mask).contains(u',')) continue;
    for (const QString& box : expand(QString::fromUtf8(row->box))) {
      if (!window) return;
      const Target t = targetOf(box);
      for (frame::InputBox* b : window->findChildren<frame::InputBox*>()) {
        if (!matches(b, window, t) || b->mask() != QString::fromUtf8(row->mask)) continue;
        // What the screen fills and the user does not type into is looked at for its mask only.
        if (b->isReadOnly()) continue;
        if (!b->isEnabled() || !b->isVisibleTo(window)) {
          faults << QStringLiteral("%1 | box %2 (%3): not to be typed into as the screen opens (%4)")
                        .arg(screen, box, QString::fromUtf8(row->mask), b->isEnabled() ? "hidden" : "disabled");
          continue;
        }
        ++typedBoxes;
        for (const QString& f : typeGrouped(b, messages))
          faults << QStringLiteral("%1 | box %2 (%3): %4").arg(screen, box, QString::fromUtf8(row->mask), f);
        break;
      }
    }
  }
}

TEST(BoxMasksB, EveryBoxCarriesTheMaskItsScreenIsGivenAndAGroupedOneTakesBothSpellings) {
  app::testing::MenuPlant program;
  QMainWindow& main = program.main;
  std::map<QString, std::vector<const Row*>> byScreen;
  for (const Row& r : kRows) byScreen[QString::fromUtf8(r.screen)].push_back(&r);
  QSet<QString> opened;
  QStringList faults, notes;
  int boxes = 0, typedBoxes = 0;
  for (const auto& [path, entry] : app::testing::menuItems(main.menuBar())) {
    const QString where = path + QStringLiteral(" > ") + entry->text();
    const auto rows = byScreen.find(where);
    if (rows == byScreen.end() || opened.contains(where)) continue;
    opened << where;
    SCOPED_TRACE(where.toStdString());
    QList<ui::Message> messages;
    ui::ScriptedAnswers answers(app::testing::notingAnswers(messages));
    std::map<QString, Seen> seen;
    bool typed = false;
    auto worth = [](QWidget* w) { return !w->findChildren<frame::InputBox*>().isEmpty(); };
    app::testing::sweepEntry(entry, &main, worth, [&](QWidget* w) {
      lookAt(w, rows->second, seen, typed, typedBoxes, faults, messages, where);
    });
    for (const Row* row : rows->second) {
      bool kept = bool(row->kept);
      for (const QString& box : expand(QString::fromUtf8(row->box))) {
        ++boxes;
        const QString specified = QString::fromUtf8(row->mask);
        const auto found = seen.find(box);
        if (found == seen.end()) {
          kept = false;
          faults << QStringLiteral("%1 | box %2: specified \"%3\", no such box").arg(where, box, specified);
          continue;
        }
        const QString expected = row->kept ? QString::fromUtf8(row->kept) : specified;
        if (found->second.distinct != QSet<QString>{expected}) {
          kept = false;
          faults << QStringLiteral("%1 | box %2: specified \"%3\"%4, actual %5")
                        .arg(where, box, specified,
                             row->kept ? QStringLiteral(" (kept as \"%1\": %2)").arg(expected, QString::fromUtf8(row->why))
                                       : QString(),
                             found->second.masks.join(QStringLiteral(", ")));
        }
      }
      if (kept)
        notes << QStringLiteral("%1 | boxes %2: specified \"%3\", kept \"%4\": %5")
                     .arg(where, QString::fromUtf8(row->box), QString::fromUtf8(row->mask), QString::fromUtf8(row->kept),
                          QString::fromUtf8(row->why));
    }
  }
  for (const auto& [screen, rows] : byScreen)
    if (!opened.contains(screen)) faults << screen + QStringLiteral(": no such item in the menu");
  std::printf("box masks: %lld screens, %d boxes, %d typed with and without separators\n",
              static_cast<long long>(opened.size()), boxes, typedBoxes);
  for (const QString& n : notes) std::printf("  %s\n", qPrintable(n));
  for (const QString& f : faults) ADD_FAILURE() << f.toStdString();
  program.finish();
}

}  // namespace
