#include "mix/mda_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/sharedwrite.h"
#include "frame/boxes.h"
#include "frame/globals.h"
#include "mix/design_tables.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace mix {

namespace {

struct BoxSpec {
  const char* box;
  const char* field;
  const char* mask;
  const char* label;
};

QList<BoxSpec> specs() {
  QList<BoxSpec> s{{"S_MAN", "S_MAN", "", "배합설계자"}, {"Text10", "MNAME", "", "배합종류명"}};
  static const char* const sizes[] = {"m_gjong1", "m_gjong2", "m_gjong3", "m_gjong4"};
  static const char* const sizeFields[] = {"GJONG1", "GJONG2", "GJONG3", "GJONG4"};
  static const char* const dens[] = {"m_gbiju1", "m_gbiju2", "m_gbiju3", "m_gbiju4"};
  static const char* const densFields[] = {"GBIJU1", "GBIJU2", "GBIJU3", "GBIJU4"};
  for (int i = 0; i < 4; ++i) {
    s.append({sizes[i], sizeFields[i], "99", ""});
    s.append({dens[i], densFields[i], "9.99", "mm골재밀도"});
  }
  s += QList<BoxSpec>{{"m_s1pro", "S1PRO", "999", "S1 사용량%"},  {"m_s2pro", "S2PRO", "999", "S2 사용량%"},
                      {"m_s3pro", "S3PRO", "999", "S3 사용량%"},  {"m_s1biju", "SBIJU1", "9.99", "S1 밀도"},
                      {"m_s2biju", "SBIJU2", "9.99", "S2 밀도"},  {"m_s3biju", "SBIJU3", "9.99", "S3 밀도"},
                      {"m_sbiju", "SBIJU", "9.99", "모래합성밀도"}, {"m_s1fm", "S1FM", "9.99", "S1 조립율"},
                      {"m_s2fm", "S2FM", "9.99", "S2 조립율"},     {"m_s3fm", "S3FM", "9.99", "S3 조립율"},
                      {"m_sfm", "SFM", "9.99", "모래합성조립율"},  {"m_cbij", "CBIJ", "9.99", "C1  밀   도"},
                      {"m_cibij2", "CBIJ2", "9.99", "C2  밀   도"}, {"M_CIBIJ3", "CBIJ3", "9.99", "C3  밀   도"},
                      {"m_cibij4", "CBIJ4", "9.99", "C4  밀   도"}, {"m_water2", "WATER2", "", "W2 사용량%"},
                      {"m_vv", "VV", "9.9", "설계공기량%"}};
  static QByteArray names[20], fields[20], labels[20];
  for (int i = 0; i < 10; ++i) {
    names[i] = i == 0 ? QByteArray("m_adq") : "m_adq" + QByteArray::number(i);
    fields[i] = i == 0 ? QByteArray("ADQ") : "ADQ" + QByteArray::number(i);
    labels[i] = i < 9 ? QStringLiteral("혼화제%1 사용량%").arg(i + 1).toUtf8() : QStringLiteral("혼화제10사용량%").toUtf8();
    names[10 + i] = i == 0 ? QByteArray("m_mult") : "m_mult" + QByteArray::number(i);
    fields[10 + i] = i == 0 ? QByteArray("MULT") : "MULT" + QByteArray::number(i);
    labels[10 + i] = i < 9 ? QStringLiteral("혼화제%1 희석율%").arg(i + 1).toUtf8() : QStringLiteral("혼화제10희석율%").toUtf8();
  }
  for (int i = 0; i < 10; ++i) s.append({names[i].constData(), fields[i].constData(), "9.99", labels[i].constData()});
  for (int i = 0; i < 10; ++i)
    s.append({names[10 + i].constData(), fields[10 + i].constData(), "9.9", labels[10 + i].constData()});
  return s;
}

}  // namespace

const QList<std::pair<QString, QString>>& mdaBoxes() {
  static const QList<std::pair<QString, QString>> b = [] {
    QList<std::pair<QString, QString>> out;
    for (const BoxSpec& s : specs()) out.append({QString::fromUtf8(s.box), QString::fromUtf8(s.field)});
    return out;
  }();
  return b;
}

MdaForm::MdaForm(shell::Runtime& rt, QWidget* parent) : QDialog(parent), rt_(rt) {
  setObjectName(QStringLiteral("mda"));
  setWindowTitle(QStringLiteral("배합설계자료 입력"));
  setModal(true);
  frame::text_backcol(this);
  auto* tabs = new QTabWidget(this);
  auto* page = new QWidget;
  tabs->addTab(page, QStringLiteral("데이타입력"));
  auto* help = new QLabel;
  help->setPixmap(QPixmap(QStringLiteral(":/bmpico/배합설계자료입력_메뉴얼.jpg")));
  tabs->addTab(help, QStringLiteral("사용법 도움말"));
  (new QVBoxLayout(this))->addWidget(tabs);
  auto* grid = new QGridLayout(page);
  mda_Cbo = new QComboBox(page);
  mda_Cbo->setObjectName(QStringLiteral("mda_Cbo"));
  mda_Cbo->setEditable(true);
  mda_Cbo->lineEdit()->setMaxLength(3);
  for (int i = 1; i <= 20; ++i) mda_Cbo->addItem(QString::number(i));
  grid->addWidget(mda_Cbo, 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("번 배합 설계 데이타 입력"), page), 0, 1, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("중량/체적(모래혼합비율)"), page), 0, 4);
  Combo1 = new QComboBox(page);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->addItems({QStringLiteral("체적비율"), QStringLiteral("중량비율")});
  grid->addWidget(Combo1, 0, 5);
  grid->addWidget(new QLabel(QStringLiteral("설계년월일"), page), 1, 0);
  m_sdate = new frame::DateBox(page);
  m_sdate->setObjectName(QStringLiteral("m_sdate"));
  m_sdate->setBinding({[this] { return rt_.session().area(kMdataArea); }, QStringLiteral("SDATE")});
  grid->addWidget(m_sdate, 1, 1);
  int n = 0, pairTop = -1;
  for (const BoxSpec& s : specs()) {
    auto* b = new frame::InputBox(page);
    b->setObjectName(QString::fromUtf8(s.box));
    b->setMask(QString::fromLatin1(s.mask));
    // The design basics are magnitudes: digits and the point, no sign.
    b->setUnsigned();
    b->setKorean(QByteArray(s.field) == "S_MAN" || QByteArray(s.field) == "MNAME");
    b->setBinding({[this] { return rt_.session().area(kMdataArea); }, QString::fromLatin1(s.field)});
    boxes_.insert(b->objectName(), b);
    // Each size box stands before "mm골재밀도" and each density box after
    // it, and nothing else tells the aggregates apart: these boxes go by
    // that caption and their place among its boxes.
    const QByteArray field(s.field);
    if (field.startsWith("GJONG") || field.startsWith("GBIJU")) {
      const int place = 2 * (field.right(1).toInt() - 1) + (field.startsWith("GBIJU") ? 2 : 1);
      b->setProperty("caption", frame::placedCaption(QStringLiteral("mm골재밀도"), place));
    } else if (*s.label) {
      // A box goes by the text beside it, not by the heading of the page above.
      b->setProperty("caption", QString::fromUtf8(s.label));
    }
    if (field.startsWith("GJONG") || field.startsWith("GBIJU")) {
      // An aggregate's size box, its caption and its density box stand on
      // one line, two aggregates to a line, from the next free line.
      const int i = field.right(1).toInt() - 1;
      if (pairTop < 0) pairTop = 2 + (n + 2) / 3;
      const int row = pairTop + i / 2, col = (i % 2) * 3;
      if (field.startsWith("GJONG")) {
        grid->addWidget(b, row, col);
      } else {
        grid->addWidget(new QLabel(QString::fromUtf8(s.label), page), row, col + 1);
        grid->addWidget(b, row, col + 2);
      }
      if (field == "GBIJU4") n = pairTop * 3;  // the line after the aggregates, counted from line 2
      continue;
    }
    const int row = 2 + n / 3, col = (n % 3) * 2;
    if (*s.label) grid->addWidget(new QLabel(QString::fromUtf8(s.label), page), row, col);
    grid->addWidget(b, row, col + 1);
    ++n;
  }
  connect(mda_Cbo, QOverload<int>::of(&QComboBox::activated), this, [this](int) { seriesChosen(); });
  connect(mda_Cbo->lineEdit(), &QLineEdit::editingFinished, this, [this] { seriesChosen(); });
  connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { basisChosen(i); });

  // Opening: the current series, its first record; yj 0 becomes 1.
  vars::Registry& g = rt_.g();
  const QString msx = g.exists("msx") ? g.text("msx") : QString();
  const QString s = num::val(msx) > 1 ? msx.trimmed() : QStringLiteral("1");
  mda_Cbo->setEditText(s);
  // A series without a record gets one now too: a box typed into before the
  // combo is left would have no row to store into.
  show(s, true);
}

frame::InputBox* MdaForm::box(const QString& name) const { return boxes_.value(name).data(); }

void MdaForm::show(const QString& s, bool create) {
  xb::WorkArea& md = shell::usedArea(rt_, kMdataArea, QStringLiteral("mda"));
  auto ofSeries = [s](const xb::WorkArea& a) { return sameSeries(a.get(QStringLiteral("MSX")).toString(), s); };
  md.setFilter(ofSeries);
  md.clearOrder();
  md.goTop();
  if (md.eof() && create) {
    try {
      // One record per series, whichever workstation came first; written at
      // once, so that what is typed next has a row in the file to go to.
      md.findOrAppend(ofSeries, md.rowWith({{QStringLiteral("MSX"), s}}));
    } catch (const xb::Error&) {
      ui::message(QStringLiteral("다른 작업자가 배합설계자료를 저장하고 있어 %1번 배합의 자료를 만들지 못했습니다.\r"
                                 "잠시 후 배합을 다시 선택하세요.")
                      .arg(s),
                  QStringLiteral("저장 확인"), ui::Icon::Warning);
    }
  }
  showBasis();
  for (auto& b : boxes_)
    if (b) b->refresh();
  m_sdate->refresh();
}

void MdaForm::showBasis() {
  xb::WorkArea& md = shell::usedArea(rt_, kMdataArea, QStringLiteral("mda"));
  if (md.eof()) {
    frame::showChoice(*Combo1, 0, QVariant());
    shownName_ = QVariant();
    return;
  }
  // What the list shows is judged against the row as read, before a blank
  // basis is taken as the first.
  const xb::Value yj = md.get("YJ");
  shownName_ = md.get("VOL_WTNAME");
  if (yj.toDouble() == 0) {
    // A blank basis is the first one, as the list shows it: the form's default.
    xb::StepWrites step;
    md.replace("YJ", 1);
  }
  const double n = md.get("YJ").toDouble();
  frame::showChoice(*Combo1, n == 1 ? 0 : n == 2 ? 1 : -1, yj, QString::number(n));
}

void MdaForm::seriesChosen() {
  const QString s = mda_Cbo->currentText().trimmed();
  show(s, true);
  m_sdate->setFocus(Qt::OtherFocusReason);
}

void MdaForm::basisChosen(int index) {
  xb::WorkArea& md = shell::usedArea(rt_, kMdataArea, QStringLiteral("mda"));
  if (md.eof() || index < 0) {
    showBasis();
    return;
  }
  // The basis and its name are one entry of the person's, over what the
  // list showed.
  frame::enterValues(*Combo1, md, frame::boxCaption(*Combo1),
                     {{QStringLiteral("YJ"), index + 1, frame::shownChoice(*Combo1)},
                      {QStringLiteral("VOL_WTNAME"), Combo1->itemText(index), shownName_}});
  showBasis();
}

void MdaForm::commitAll() {
  if (closed_) return;
  closed_ = true;
  if (xb::WorkArea* md = rt_.session().area(kMdataArea)) shell::reportCommit(rt_, kMdataArea, md->tableUpdate(false));
}

void MdaForm::closeEvent(QCloseEvent* e) {
  commitAll();
  QDialog::closeEvent(e);
}

void MdaForm::done(int r) {
  commitAll();
  QDialog::done(r);
}

}  // namespace mix
