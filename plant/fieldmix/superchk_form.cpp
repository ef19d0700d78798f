/*
 * Checks a batch by running the mix correction on a record of its own and showing the resulting
 * quantities and limits. openForm builds the fields and labels and must run before s_gaesan, which
 * looks them up by object name. The calculation takes the multipliers from the last report, brings
 * the workstation's copy of the mix up to date, and corrects from that copy. Three private work
 * areas carry the files; they are closed and the earlier selection restored on success and failure
 * alike.
 */
#include "plant/fieldmix/superchk_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "mix/series_files.h"
#include "plant/fieldmix/batchcheck.h"
#include "plant/fieldmix/hsujung.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/writekinds.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "schema/schema.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace fieldmix {

namespace {

// Runs parallel to kCaptions, and firstZeroInput's result is used as an index into it, so the
// order must stay series, code, volume, method.
const char* const kInputs[] = {"mx", "ssno", "lube", "hhon"};
const char* const kCaptions[] = {"배합종류", "배합코드", "용량(㎥)", "보정방법"};
// Lower-cased and put after a prefix from kColumns, these give the label names: si and G1 make
// sig1, ha and C2 make hac2.
const char* const kMaterials[] = {"G1", "G2", "G3", "S1", "S2", "C1", "C2", "W1", "W2", "A1", "A2", "A3"};
const char* const kColumns[] = {"si", "hy", "sa", "ha"};
const char* const kColumnCaptions[] = {"시방", "현장", "상한", "하한"};

// The first multiplier field has no digit: 0, 1 and 2 give hmult, hmult1 and hmult2.
QString multField(int k) { return k == 0 ? QStringLiteral("hmult") : QStringLiteral("hmult%1").arg(k); }

}  // namespace

SuperchkForm::SuperchkForm(shell::Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  setObjectName(QStringLiteral("superchk"));
  setWindowTitle(QStringLiteral("배치 계량 확인"));
  setModal(true);
}

bool SuperchkForm::openForm() {
  auto* lay = new QVBoxLayout(this);
  auto* top = new QGridLayout;
  for (int i = 0; i < 4; ++i) {
    top->addWidget(new QLabel(QString::fromUtf8(kCaptions[i]), this), 0, i * 2);
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(kInputs[i]));
    e->setMaximumWidth(80);
    top->addWidget(e, 0, i * 2 + 1);
    inputs_.insert(e->objectName(), e);
    connect(e, &QLineEdit::returnPressed, this, &SuperchkForm::s_gaesan);
  }
  auto* run = new QPushButton(QStringLiteral("계 산"), this);
  run->setObjectName(QStringLiteral("Command1"));
  // In a dialog, an auto-default button is also clicked by Enter in a line edit. Since
  // returnPressed already starts the calculation, it would run twice.
  run->setAutoDefault(false);
  connect(run, &QPushButton::clicked, this, &SuperchkForm::s_gaesan);
  top->addWidget(run, 0, 8);
  lay->addLayout(top);

  auto* designation = new QLabel(this);
  designation->setObjectName(QStringLiteral("gugyk"));
  labels_.insert(designation->objectName(), designation);
  lay->addWidget(designation);

  auto* grid = new QGridLayout;
  // Each heading over its own column: aligned as the figures under it are.
  for (int c = 0; c < 4; ++c) {
    auto* heading = new QLabel(QString::fromUtf8(kColumnCaptions[c]), this);
    heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(heading, 0, c + 1);
  }
  for (int m = 0; m < 12; ++m) {
    grid->addWidget(new QLabel(QString::fromLatin1(kMaterials[m]), this), m + 1, 0);
    for (int c = 0; c < 4; ++c) {
      auto* l = new QLabel(this);
      // s_gaesan finds the labels again by this name, so it must agree with the names checkRows
      // returns.
      l->setObjectName(QString::fromLatin1(kColumns[c]) + QString::fromLatin1(kMaterials[m]).toLower());
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      l->setMinimumWidth(60);
      labels_.insert(l->objectName(), l);
      grid->addWidget(l, m + 1, c + 1);
    }
  }
  lay->addLayout(grid);
  lay->addStretch();
  return true;
}

// All reading and writing of tables comes first and the labels are filled last, so a zero input or
// a failure leaves the figures of the previous check on screen.
void SuperchkForm::s_gaesan() {
  const QString series = input("mx")->text().trimmed();
  const double code = num::val(input("ssno")->text());
  const double volume = num::val(input("lube")->text());
  const double method = num::val(input("hhon")->text());
  // A negative result means that no input is zero. Otherwise it is the position of the field to
  // fill in, and the check ends before any variable or table is touched.
  const int zero = firstZeroInput(series, code, volume, method);
  if (zero >= 0) {
    input(QString::fromLatin1(kInputs[zero]))->setFocus(Qt::OtherFocusReason);
    return;
  }
  vars::Registry& g = rt_.g();
  // The variable may not exist yet, in which case it has to be declared.
  if (g.exists(QStringLiteral("msx")))
    g.set(QStringLiteral("msx"), series);
  else
    g.declare(QStringLiteral("msx"), series);

  xb::Session& s = rt_.session();
  // Opening files can change the selected area, so the caller's selection is kept and put back on
  // both ways out.
  const int selected = s.selected();
  std::array<double, 3> mmult{};
  MixRow row;
  bool found = false;
  QString gmax;
  double hcgd = 0, slmp = 0;
  // Names the step under way, so the error report can tell which one failed. It must be updated
  // before each new step.
  QString statement;
  try {
    // The plant's latest field-mix report gives the multipliers.
    statement = QStringLiteral("USE HJBHAP");
    xb::WorkArea& last =
        shell::openContainerTable(rt_, QString::fromLatin1(schema::kTestContainer), QStringLiteral("HJBHAP"),
                                  kCheckMultipliersArea, QStringLiteral("HJBHAP_S"), xb::Buffering::None);
    last.goBottom();
    // A multiplier of 0 dilutes nothing, as the correction counts it.
    for (int k = 0; k < 3; ++k) {
      // An empty table is at eof after goBottom and counts as 0 throughout. Stored values of 1.2,
      // 1.5 and 0 become 1.2, 1.5 and 1.
      const double m = last.eof() ? 0 : last.get(multField(k)).toDouble();
      mmult[size_t(k)] = m == 0 ? 1 : m;
    }
    s.close(kCheckMultipliersArea);

    // The mix as the standard mix table holds it now.
    statement = QStringLiteral("USE MDESIGN");
    xb::WorkArea& standard =
        shell::openContainerTable(rt_, QString::fromLatin1(schema::kMixContainer), QStringLiteral("MDESIGN"),
                                  kCheckStandardArea, QStringLiteral("MDESIGN_S"), xb::Buffering::None);
    // The series is compared as a number, so a stored " 2" matches an input of "2".
    const double n = num::val(series);
    std::optional<xb::Row> standardRow;
    if (standard.locate([n, code](const xb::WorkArea& a) {
          return num::val(a.get("msx").toString()) == n && a.get("code").toDouble() == code;
        }))
      standardRow = standard.currentRow();
    // The row and the field list are held as copies, because the standard table is closed before
    // they are written to the working copy.
    const QList<xb::Field> standardFields = standard.fields();
    s.close(kCheckStandardArea);

    // The series' working copy of this workstation records the multipliers
    // the check used; its row of the mix follows the standard mix table, and
    // only a mix the table lacks is taken as the copy holds it.
    const QString file = mix::seriesFileName(QStringLiteral("MDESIGN"), series);
    statement = QStringLiteral("USE MDBF\\") + file;
    xb::WorkArea& mixes = s.use(mix::workingCopy(rt_, QStringLiteral("MDESIGN"), series), file, kCheckMixArea);
    // The code alone is enough here, as the file belongs to one series. The standard table needs
    // the series as well, since another series may use the same code.
    found = mixes.locate([code](const xb::WorkArea& a) { return a.get("code").toDouble() == code; });
    // The copy follows the standard table and records the check's
    // multipliers: the program's own bookkeeping, nobody's typed value.
    xb::SystemWrites copying("working copy of the mix");
    // A mix missing from the copy gets a new record and one already there is overwritten. Fields
    // are matched by name, and those the copy does not have are skipped.
    if (standardRow) {
      if (!found) mixes.appendBlank();
      found = true;
      for (int i = 0; i < standardFields.size(); ++i)
        if (mixes.fieldPos(standardFields[i].name)) mixes.replace(standardFields[i].name, standardRow->values[i]);
    }
    if (found) {
      // Written after the fields above, which would otherwise replace the multipliers with the
      // standard table's own values.
      for (int k = 0; k < 3; ++k)
        mixes.replace(k == 0 ? QStringLiteral("mmult") : QStringLiteral("mmult%1").arg(k), mmult[size_t(k)]);
      if (mixes.buffering() != xb::Buffering::None) {
        statement = QStringLiteral("REPLACE MMULT");
        const xb::CommitResult c = mixes.tableUpdateLocked(false);
        // A failed commit is thrown so that it takes the same path as any other failure: close,
        // restore, report.
        if (!c.ok) throw xb::Error(file, c.message());
      }
      // Everything needed later is read now, while the area is still open.
      row = readMixRow(mixes);
      gmax = mixes.get("gmax").toString();
      hcgd = mixes.get("hcgd").toDouble();
      slmp = mixes.get("slmp").toDouble();
    }
  } catch (...) {
    const shell::FailureInfo info = shell::describe(std::current_exception(), QStringLiteral("s_gaesan"), statement, 0);
    // The failure may have come before some of the areas were opened, so only those in use are
    // closed.
    for (int a : {kCheckMultipliersArea, kCheckStandardArea, kCheckMixArea})
      if (s.used(a)) s.close(a);
    s.select(selected);
    shell::err_chk(info);
    return;
  }
  for (int a : {kCheckMultipliersArea, kCheckStandardArea, kCheckMixArea})
    if (s.used(a)) s.close(a);
  s.select(selected);

  // The correction on a record of the check's own: no moisture, no overlaps,
  // the multipliers just written; no form's record is touched.
  Document d;
  d.msx = series;
  d.sno = code;
  d.hon = method;
  for (int k = 0; k < 3; ++k) d.mult[size_t(k)] = mmult[size_t(k)];
  // Without a mix the correction gets a null row; the check still goes on and fills the labels
  // from its result.
  const Result r = correct(d, found ? &row : nullptr, GeneralForm, false);
  if (!r.message.isEmpty()) ui::message(r.message);
  const CheckRows rows = checkRows(r, mmult, volume);
  for (const CheckRow& c : rows) {
    const QString n = QString::fromLatin1(c.name);
    label("si" + n)->setText(c.standard);
    label("hy" + n)->setText(c.field);
    label("sa" + n)->setText(c.upper);
    label("ha" + n)->setText(c.lower);
  }
  // Cleared when no mix was found, so the designation of an earlier check does not stay beside the
  // new figures.
  label("gugyk")->setText(found ? checkDesignation(gmax, hcgd, slmp) : QString());
  update();
}

}  // namespace fieldmix
