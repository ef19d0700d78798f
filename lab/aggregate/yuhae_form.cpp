/*
 * Builds the YUHAE grid, recalculates its verdicts from the record, and loads values from two
 * other tables. 화면계산표시 is where the paths meet: it computes from table(), publishes the result,
 * fills the result boxes and labels, and ends in commitAndRefresh(). A content typed into a result
 * box first goes through ctrla, which works it back into the record, so the recalculation starts
 * from the adjusted readings. data_load enters the loaded values into the record and finishes with
 * the same recalculation.
 */
#include "lab/aggregate/yuhae_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <utility>

#include "frame/sharedwrite.h"
#include "lab/aggregate/acceptance_form.h"
#include "lab/aggregate/import.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/workarea.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace aggregate {

namespace {

// JUMTO gets the clay area, title and reading columns; any other name gets the sieve ones, so a
// further source table needs its own case here.
ImportSource pickListOf(const QString& table) {
  const bool clay = table == QStringLiteral("JUMTO");
  return {clay ? kClayArea : kWashingArea,
          table,
          clay ? QStringLiteral(" >   점 토 함 유 량 시 험  < ") : QStringLiteral(" >   0.08mm 체 시 험  < "),
          {{"DOCUNO", " 서류번호 "},
           {"TNO", " LOT번호 "},
           {"TDATE", " 검사일자 "},
           clay ? PickColumn{"JUMTO1", " 점토함유량(1회) "} : PickColumn{"NO2001", " 0.08mm함유량(1회) "},
           clay ? PickColumn{"JUMTO2", " 점토함유량(2회) "} : PickColumn{"NO2002", " 0.08mm함유량(2회) "},
           {"NDATE", " 입고일자 "},
           {"NAP", "납 품 처 "}},
          {}};
}

}  // namespace

YuhaeForm::YuhaeForm(shell::Runtime& rt, QWidget* parent)
    : DeleteriousForm(rt, QStringLiteral("YUHAE"), QStringLiteral("골재 유해물 함유량 시험"), false, parent) {}

void YuhaeForm::buildBody() {
  text(0, 0, QStringLiteral("항        목"), 1, true);
  text(0, 1, QStringLiteral("점토덩어리"), 1, true);
  text(0, 2, QStringLiteral("#200체"), 1, true);
  text(0, 4, QStringLiteral("유기불순물 시험결과"), 3, true);
  const char* rows[] = {"기    준    치(%)", "   시  험  전  질  량", "시  험  후  질  량 ", "   점토덩어리  함유율",
                        "합   부    판   정"};
  const char* units[] = {"%", "g", "g", "%", ""};
  // Entry i of both arrays lands on grid row i + 1, under the heading row, so the two must keep
  // the same length; the verdict row has an empty unit.
  for (int i = 0; i < 5; ++i) {
    text(i + 1, 0, QString::fromUtf8(rows[i]));
    text(i + 1, 3, QString::fromUtf8(units[i]));
  }
  text(6, 1, QStringLiteral("시     험"));
  text(6, 2, QStringLiteral("잔류량시험"));
  input("기준1", "gihub", 1, 1, {}, recalc());
  input("기준2", "nhub", 1, 2, {}, recalc());
  input("시험전중량1", "gswt1", 2, 1, {}, recalc());
  input("시험전중량2", "gswt2", 2, 2, {}, recalc());
  input("시험후중량1", "gcsw1", 3, 1, {}, recalc());
  input("시험후중량2", "gcsw2", 3, 2, {}, recalc());
  // The contents are computed, so they are given no field name; the number passed to ctrla is also
  // the digit that ends the box name.
  result("TEXT1", {}, 4, 1, [this] { ctrla(1); });
  result("TEXT2", {}, 4, 2, [this] { ctrla(2); });
  resultLabel("판정1", 5, 1);
  resultLabel("판정2", 5, 2);
  text(1, 4, QStringLiteral("번     호"), 1, true);
  text(1, 5, QStringLiteral("표준색"), 1, true);
  for (int k = 1; k <= 5; ++k) {
    text(k + 1, 4, QStringLiteral("< %1 >").arg(k));
    text(k + 1, 5, colourName(k));
  }
  input("유기불순물색", "yugi", 7, 4, QStringLiteral("9"), recalc());
  resultLabel("판정3", 7, 5);
  finishTable(200, 120);
  check_ = new QCheckBox(QStringLiteral("점토,#200체 시험데이타 불러오기"), body());
  check_->setObjectName(QStringLiteral("Check1"));
  grid()->addWidget(check_, 8, 0, 1, 3);
  addMember(check_);
  connect(check_, &QCheckBox::clicked, this, [this] { data_load(); });
  // The check box sits in row 8, so that row gets no stretch and row 9 below takes the spare
  // height.
  grid()->setRowStretch(8, 0);
  grid()->setRowStretch(9, 1);
}

void YuhaeForm::ctrla(int item) {
  // The typed text must be read here, before the recalculation below overwrites TEXT1 and TEXT2
  // with computed contents.
  if (hasDocument()) reverseDeleterious(table(), item, num::val(box(QStringLiteral("TEXT%1").arg(item))->text()));
  화면계산표시();
}

void YuhaeForm::화면계산표시() {
  if (hasDocument()) {
    const DeleteriousResult r = recalcDeleterious(table());
    publishDeleterious(rt().g(), r, good(), nogood());
    setBox("TEXT1", num::str(r.v1, 7, 2).trimmed());
    setBox("TEXT2", num::str(r.v2, 7, 2).trimmed());
    setLabel("판정1", r.pass1 ? good() : nogood());
    setLabel("판정2", r.pass2 ? good() : nogood());
    setLabel("판정3", r.yupan);
  }
  commitAndRefresh();
}

void YuhaeForm::data_load() {
  if (!hasDocument()) {
    ui::message(QStringLiteral("불러올 서류가 없습니다. 먼저 \"입력\"으로 서류를 만드세요."), windowTitle(),
                ui::Icon::Information);
    return;
  }
  // The steps capture both locals by reference: the first step fills them, the message step reads
  // out and the last one reads gone.
  std::array<SourceLoad, 2> out;
  bool gone = false;
  const QList<shell::Step> steps{
      {QStringLiteral("data_load"),
       [&] {
         out = loadDeleterious(rt().session(), testRecordOpener(rt().dataFolder()), table(),
                               rt().g().text(QStringLiteral("ddocuno")),
                               [&](const QString& t, xb::WorkArea& rows) { return pickSource(pickListOf(t), rows, this); });
         // What the tick brings is the person's entry, over what the form showed.
         if (const QList<std::pair<QString, QVariant>> values = loadedValues(out); !values.isEmpty())
           gone = frame::enterImport(*check_, table(), values) == frame::CellEntry::Gone;
       }},
      {QStringLiteral("message"),
       [&] {
         // A source that gave nothing is told; the document keeps its values.
         QStringList missing;
         for (const SourceLoad& s : out)
           if (!s.copied())
             missing << (s.how == SourceLoad::How::Empty
                             ? QStringLiteral("%1 에 서류가 없어 그 값은 불러오지 않았습니다.").arg(s.table)
                             : QStringLiteral("%1 의 서류를 고르지 않아 그 값은 불러오지 않았습니다.").arg(s.table));
         if (!missing.isEmpty()) ui::message(missing.join(QLatin1Char('\r')), windowTitle(), ui::Icon::Warning);
       }},
      {QStringLiteral("화면계산표시"), [&] {
         // Skipped when the entry reported Gone. When nothing was loaded, gone stays false and the
         // recalculation still runs.
         if (!gone && hasDocument()) frame::runFormStep(*check_, [this] { 화면계산표시(); });
       }},
  };
  try {
    // A quit raised inside a step ends the load here and is not passed on to the caller.
    shell::runSteps(QStringLiteral("data_load"), steps);
  } catch (const shell::QuitRequested&) {
  }
  table();
}

}  // namespace aggregate
