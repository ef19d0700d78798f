/*
 * Builds a table in the test container, gives it six demo rows and shows it in a form that derives
 * a mean and a loss from two weights. createTable has to run before fillDemo, which opens the
 * table as SAMPLE and writes its rows by field position. In the form, leaving either weight box
 * calls 화면계산표시, which reads both weights from the current row, writes back the results that
 * changed and publishes the mean as m_avg. The lookups, the picker, the record list and the
 * buttons are frame controls that are handed the form itself.
 */
#pragma once
// The frame's own sample form: a tiny table with a document header and two
// computed fields, used by the frame's tests, its benchmark and its
// screenshot. No laboratory test uses it.
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "frame/baseform.h"
#include "frame/buttonbar.h"
#include "frame/docsearch.h"
#include "frame/lookups.h"
#include "frame/mixbrow.h"
#include "frame/older.h"
#include "frame/recordlist.h"
#include "platform/num/num.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace frame::sample {

// The order matters: fillDemo sets values by index, where 0 is DOCUNO, 12 is W1 and 13 is W2, so a
// field inserted before these would shift them.
inline QList<xb::Field> fields() {
  using xb::FieldType;
  return {{"DOCUNO", FieldType::Character, 10}, {"TDATE", FieldType::Date, 8},
          {"NAP_CODE", FieldType::Character, 4}, {"NAP", FieldType::Character, 50},
          {"M_CODE", FieldType::Character, 4},   {"MAN", FieldType::Character, 20},
          {"H_CODE", FieldType::Character, 4},   {"HMAN", FieldType::Character, 20},
          {"AGG", FieldType::Character, 20},     {"MSX", FieldType::Character, 2},
          {"SNO", FieldType::Numeric, 4},        {"TYPE", FieldType::Character, 12},
          {"W1", FieldType::Numeric, 7, 1},      {"W2", FieldType::Numeric, 7, 1},
          {"AVG", FieldType::Numeric, 7, 1},     {"LOSS", FieldType::Numeric, 6, 2},
          {"USE_CHK", FieldType::Numeric, 1}};
}

// Creates the table SAMPLE (or a sample table under another form's name) in
// the data folder's test container; a table of that name that a fresh data
// folder already holds takes the sample's fields instead of its own.
inline void createTable(const QString& dataFolder, const QString& name = QStringLiteral("SAMPLE")) {
  const QString dbc = schema::containerPath(dataFolder, schema::kTestContainer);
  xb::Container c = xb::Container::open(dbc);
  if (!c.tables().contains(name, Qt::CaseInsensitive)) {
    c.createTable(name, fields());
    return;
  }
  const QString path = c.tablePath(name);
  // The container already lists the name, so only the files are replaced, and the rows of the old
  // table are lost. A missing .fpt does no harm, as the result of remove is ignored.
  QFile::remove(path);
  QFile::remove(QFileInfo(path).path() + QLatin1Char('/') + QFileInfo(path).completeBaseName() + QStringLiteral(".fpt"));
  xb::CreateOptions opt;
  opt.containerPath = dbc;
  xb::DbfTable::create(path, fields(), opt);
}

// A few master entries and documents to look at.
inline void fillDemo(shell::Runtime& rt) {
  auto& s = rt.session();
  // Codes start at 0001 on each call without a look at existing entries, so a second run would
  // repeat them. An area that is not there is skipped.
  auto addCode = [&](int area, const char* field, QStringList names) {
    xb::WorkArea* wa = s.area(area);
    if (!wa) return;
    int n = 0;
    for (const QString& name : names) {
      wa->appendBlank();
      wa->replace("code", QString::number(++n).rightJustified(4, QLatin1Char('0')));
      wa->replace(field, name);
    }
    (void)wa->tableUpdate(false);
  };
  addCode(2, "goname", {"한빛건설", "미래산업", "동해골재"});
  addCode(3, "name", {"김철수", "이영희", "박민수"});
  xb::Container c = xb::Container::open(schema::containerPath(rt.dataFolder(), schema::kTestContainer));
  auto t = c.openTable("SAMPLE");
  const QDate d = QDate::currentDate();
  for (int i = 1; i <= 6; ++i) {
    xb::Row r = t->blankRow();
    // The dates run from five days ago (i = 1) to today (i = 6). Eight date digits and 01 fill the
    // ten characters of DOCUNO.
    r.values[0] = d.addDays(i - 6).toString("yyyyMMdd") + "01";
    r.values[1] = d.addDays(i - 6);
    // Code and name both follow i % 3, so they agree with the entries added above: i = 1 gives
    // 0002 and the second name.
    r.values[2] = QString::number((i % 3) + 1).rightJustified(4, QLatin1Char('0'));
    r.values[3] = QStringList{"한빛건설", "미래산업", "동해골재"}[(i % 3)];
    r.values[4] = "0001";
    r.values[5] = "김철수";
    r.values[12] = 1000.0 + i;
    r.values[13] = 990.0 + i / 2.0;
    t->append(r);
  }
}

// Mass before (W1) and after (W2) a test: their mean and the loss in percent.
class SampleForm : public BaseForm {
 public:
  explicit SampleForm(shell::Runtime& rt, const QString& name = QStringLiteral("SAMPLE"), QWidget* parent = nullptr)
      : BaseForm(rt, name, QStringLiteral("시료 질량 감소 시험"), parent) {}

  // Counts runs without a current row too.
  int recalcs = 0;
  std::function<void(BaseForm&)> extraBuild;  // tests place more controls

  void 화면계산표시() override {
    ++recalcs;
    xb::WorkArea& wa = table();
    if (!wa.eof()) {
      const double w1 = wa.get("w1").toDouble(), w2 = wa.get("w2").toDouble();
      const double avg = num::round((w1 + w2) / 2, 1);
      // Weights of 1002 and 991 give a mean of 996.5 and a loss of 11 / 1002 * 100, rounded to
      // 1.10. A first weight of zero gives 0 instead of a division by zero.
      const double loss = w1 > 0 ? num::round((w1 - w2) / w1 * 100, 2) : 0;
      // Both results are rounded to their fields' decimals, so a stored result can compare equal
      // and an up-to-date row is not written again.
      if (wa.get("avg").toDouble() != avg) wa.replace("avg", avg);
      if (wa.get("loss").toDouble() != loss) wa.replace("loss", loss);
      rt().g().set("m_avg", avg);
      // The box for the loss is bound to no field, so its text is set here.
      if (QLabel* l = output(QStringLiteral("손실률"))) l->setText(num::str(loss, 6, 2).trimmed());
    }
    BaseForm::화면계산표시();
  }

 protected:
  QStringList resultPublics() const override { return {QStringLiteral("m_avg")}; }

  void build() override {
    auto* strip = new TitleStrip(*this, this);
    strip->setGeometry(10, 8, 1045, 50);
    auto* number = new DocNumberField(*this, this);
    number->setGeometry(20, 70, 260, 24);
    auto* search = new DocSearch(*this, this);
    search->setGeometry(300, 70, 420, 24);
    addBoxes({
        {.member = "Dpk1", .field = "tdate", .label = "시험  일자", .at = {110, 110, 120, 24}, .kind = BoxDesc::Date},
        {.member = "질량전", .field = "w1", .mask = "99999.9", .label = "시험전 질량", .at = {110, 300, 100, 24},
         .onLeave = [](BaseForm& f) { f.화면계산표시(); }},
        {.member = "질량후", .field = "w2", .mask = "99999.9", .label = "시험후 질량", .at = {110, 330, 100, 24},
         .onLeave = [](BaseForm& f) { f.화면계산표시(); }},
        {.member = "평균", .field = "avg", .label = "평균", .at = {110, 360, 100, 24}, .readOnly = true},
        {.member = "손실률", .label = "손실률 (%)", .at = {110, 390, 100, 24}, .kind = BoxDesc::Output},
    });
    auto place = [this](QWidget* w, int y) {
      w->setGeometry(20, y, 600, 26);
    };
    place(new HeaderLookup(*this, *lookupSpec(QStringLiteral("납품처")), this), 150);
    place(new HeaderLookup(*this, *lookupSpec(QStringLiteral("시험자")), this), 180);
    place(new HeaderLookup(*this, *lookupSpec(QStringLiteral("확인자")), this), 210);
    place(new MixPicker(*this, this), 240);
    // The list and the bar do not exist yet, so extra controls cannot use them here.
    if (extraBuild) extraBuild(*this);
    auto* list = new RecordList(*this, this);
    list->setGeometry(640, 110, 405, 560);
    list->setup();
    auto* bar = new ButtonBar(*this, this);
    bar->setGeometry(20, 700, 1025, 40);
  }
};

}  // namespace frame::sample
