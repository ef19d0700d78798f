// The concrete screens' texts as drawn: the certificates' block headings
// beside their own blocks, the continuous entry's hint once beside its
// button, and the sheet captions of the fresh concrete forms whole in their
// cells.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <functional>

#include "frame/sharedwrite.h"
#include "frame/test_layout.h"
#include "lab/concrete/air_form.h"
#include "lab/concrete/bltest_form.h"
#include "lab/concrete/conjil_form.h"
#include "lab/concrete/cpkt_form.h"
#include "lab/concrete/gcre_form.h"
#include "lab/concrete/gcre2_form.h"
#include "lab/concrete/strep2_form.h"
#include "lab/concrete/strep_form.h"
#include "lab/concrete/test_fixture.h"
#include "lab/concrete/wash_form.h"

namespace {

using concrete::testing::ConcretePlant;
using concrete::testing::openShown;
using Opener = std::function<std::unique_ptr<frame::BaseForm>(ConcretePlant&)>;

// Hides the form's class behind one signature, so a table can hold openers of different forms. The
// lambda captures nothing, and the caller owns the form it returns.
template <class F>
Opener opener() {
  return [](ConcretePlant& p) -> std::unique_ptr<frame::BaseForm> { return openShown<F>(p); };
}

using frame::testing::drawnWhole;
QRect onForm(const frame::BaseForm& f, const QWidget* w) { return frame::testing::onForm(f, w); }

// A form's code, used to label failures, and the way to open it. The later tests use the same pair
// for forms that are not certificates.
struct Certificate {
  const char* form;
  Opener open;
};
const Certificate kCertificates[] = {
    {"STREP", opener<concrete::StrepForm>()},
    {"STREP2", opener<concrete::Strep2OnlyForm>()},
    {"KANGDO", opener<concrete::KangdoForm>()},
};

// Checks both block headings on each of the three certificates. A block has no widget of its own
// here: its area is built up from the boxes named in the table and their captions, and the heading
// is then measured against that area.
TEST(CertificateHeadings, EachStandsWholeBesideItsOwnBlockAndClearOfItsCaptions) {
  const frame::testing::ProgramFont font;
  struct Block {
    const char* heading;
    const char* text;
    QStringList members;
  };
  // The first text is the member name of the heading, the second what it must show, line break and
  // inner blanks included. The list names the boxes that make up the block; leaving one out makes
  // the measured area smaller.
  const Block blocks[] = {
      {"시험조건", "시   험\n조   건",
       {"강도28", "슬럼1", "슬럼2", "공기1", "공기2", "염화함유", "Embossedfield1", "골재종류", "시멘트종류", "연행",
        "공기량1"}},
      {"시험결과", "시   험\n결   과", {"슬럼프", "공기량", "염화물량", "s71", "s72", "s73", "s281", "s282", "s283", "판정"}},
  };
  for (const Certificate& c : kCertificates) {
    SCOPED_TRACE(c.form);
    // Declared before the form, so that the form is destroyed first and the plant outlives it.
    // Each pass starts with a new plant.
    ConcretePlant p;
    auto f = c.open(p);
    for (const Block& b : blocks) {
      SCOPED_TRACE(b.heading);
      // The cast gives null both for a missing member and for one that is not a label, so the
      // assertion below catches either. A failed ASSERT leaves the whole test, and the remaining
      // forms are then not checked.
      auto* h = qobject_cast<QLabel*>(f->member(QString::fromUtf8(b.heading)));
      ASSERT_NE(h, nullptr);
      EXPECT_EQ(h->text(), QString::fromUtf8(b.text));
      EXPECT_TRUE(drawnWhole(h)) << h->width() << "x" << h->height();
      // The block: its boxes with their captions.
      QRect block;
      for (const QString& m : b.members) {
        QWidget* w = f->member(m);
        ASSERT_NE(w, nullptr) << m.toStdString();
        // Uniting with a null rectangle gives the other one, so the first box starts the area and
        // the rest widen it.
        block |= onForm(*f, w);
        // A caption is found by the box's name plus _caption. A box without one counts alone.
        if (QWidget* cap = f->findChild<QWidget*>(m + QStringLiteral("_caption"))) block |= onForm(*f, cap);
      }
      const QRect at = onForm(*f, h);
      EXPECT_GE(at.top(), block.top());
      EXPECT_LE(at.bottom(), block.bottom());
      // right() is the last column inside the rectangle: a heading at x 10 with width 20 ends at
      // 29, and the block may start at 30.
      EXPECT_LT(at.right(), block.left());
      // Nothing else drawn over it: no caption of its rows runs into it.
      for (QWidget* w : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != h && w->isVisible() && qobject_cast<QLabel*>(w) && !qobject_cast<QLabel*>(w)->text().isEmpty()) {
          // Only visible labels with text that sit directly on the form are compared; empty labels
          // and labels inside other containers are passed over.
          EXPECT_FALSE(onForm(*f, w).intersects(at)) << qobject_cast<QLabel*>(w)->text().toStdString();
        }
    }
  }
}

// Looks for the hint by its exact text at any depth of the form, then compares its place with that
// of the button.
TEST(ContinuousEntryHint, StandsOnceInTheRowOfItsButtonAndWhole) {
  const frame::testing::ProgramFont font;
  const QString hint = QStringLiteral("버튼을 누르면 같은장에 계속 입력 됩니다");
  const Certificate forms[] = {kCertificates[0], kCertificates[1], kCertificates[2],
                               {"AIR", opener<concrete::AirForm>()}, {"GCRE2", opener<concrete::Gcre2Form>()}};
  for (const Certificate& c : forms) {
    SCOPED_TRACE(c.form);
    ConcretePlant p;
    auto f = c.open(p);
    QList<QLabel*> shown;
    for (QLabel* l : f->findChildren<QLabel*>())
      if (l->isVisible() && l->text() == hint) shown << l;
    // Hidden copies were left out above, so this counts what the user sees. It also guards the use
    // of shown[0] below.
    ASSERT_EQ(shown.size(), 1);
    QPushButton* button = nullptr;
    for (QPushButton* b : f->findChildren<QPushButton*>())
      if (b->isVisible() && b->text() == QStringLiteral("연속입력")) button = b;
    ASSERT_NE(button, nullptr);
    const QRect note = onForm(*f, shown[0]), b = onForm(*f, button);
    // The two share a row when their vertical spans overlap: a note from 10 to 25 and a button
    // from 20 to 45 pass, as 10 <= 45 and 20 <= 25.
    EXPECT_TRUE(note.top() <= b.bottom() && b.top() <= note.bottom());
    // Measured in the label's own font, so a hint wider than its label fails.
    EXPECT_GE(shown[0]->width(), shown[0]->fontMetrics().horizontalAdvance(hint));
  }
}

// Goes over the four sheets in general first, then opens one of them again for a single caption
// and the box beneath it.
TEST(FreshConcreteSheets, EveryCaptionStandsWholeInItsCell) {
  const frame::testing::ProgramFont font;
  const Certificate forms[] = {{"BLTEST", opener<concrete::BltestForm>()},
                               {"AIR", opener<concrete::AirForm>()},
                               {"CONJIL", opener<concrete::ConjilForm>()},
                               {"WASH", opener<concrete::WashForm>()}};
  for (const Certificate& c : forms) {
    SCOPED_TRACE(c.form);
    ConcretePlant p;
    auto f = c.open(p);
    int cells = 0;
    for (QLabel* l : f->findChildren<QLabel*>()) {
      // A cell is taken to be a visible label with a box frame and some text; unframed labels and
      // blank cells are not measured.
      if (!l->isVisible() || l->frameShape() != QFrame::Box || l->text().trimmed().isEmpty()) continue;
      ++cells;
      EXPECT_TRUE(drawnWhole(l)) << l->text().toStdString() << " in " << l->width() << "x" << l->height();
    }
    // Without this a sheet on which no cell was found would pass.
    EXPECT_GT(cells, 0);
  }
  // The levelling time's caption, which ran past its cell.
  ConcretePlant p;
  auto f = openShown<concrete::BltestForm>(p);
  bool found = false;
  for (QLabel* l : f->findChildren<QLabel*>())
    if (l->text() == QStringLiteral("흙손으로 고르게 한 시간")) {
      found = true;
      EXPECT_TRUE(drawnWhole(l));
      // Its box stands under it, as wide as the two digits it takes need.
      QWidget* box = f->member(QStringLiteral("시간"));
      ASSERT_NE(box, nullptr);
      // Both positions are relative to the widget's parent, so the comparison holds only while the
      // box and its caption share one. The box must lie within the caption's left and right edges.
      EXPECT_GE(box->x(), l->x());
      EXPECT_LE(box->geometry().right(), l->geometry().right());
    }
  EXPECT_TRUE(found);
}

// Asks for the widest text each input box may have to show and checks that the box shows it whole.
TEST(ConcreteBoxes, EachShowsItsFieldsWidestTextWhole) {
  const frame::testing::ProgramFont font;
  // The bleeding test's mix and readings, the certificates' curing and the
  // register's count and truck number were narrower than their fields.
  const Certificate forms[] = {{"BLTEST", opener<concrete::BltestForm>()},
                               {"STREP2", opener<concrete::Strep2OnlyForm>()},
                               {"GCRE", opener<concrete::GcreForm>()}};
  for (const Certificate& c : forms) {
    SCOPED_TRACE(c.form);
    ConcretePlant p;
    auto f = c.open(p);
    int measured = 0;
    for (frame::InputBox* b : f->findChildren<frame::InputBox*>()) {
      const QString widest = frame::testing::widestText(b);
      // Boxes that are hidden, or for which no widest text is known, are not counted as measured.
      if (!b->isVisible() || widest.isEmpty()) continue;
      ++measured;
      EXPECT_TRUE(frame::testing::showsWhole(b, widest))
          << b->objectName().toStdString() << " " << widest.toStdString() << " in " << b->width();
    }
    // At least six boxes must have been measured, so a form that opens nearly empty does not pass
    // unnoticed.
    EXPECT_GT(measured, 5);
  }
}

// Captions that repeat on a sheet (a block's slump and air, a specimen's
// number at both ages) go by the block's heading or the age too.
TEST(ConcreteBoxes, RepeatedCaptionsAreToldApartByBlockAndAge) {
  // A box's member name and the full name boxCaption must give for it.
  struct Case {
    const char *box, *name;
  };
  // Two pairs with like captions, one of each in either block: only the heading in front tells 공기1
  // from 공기량.
  const Case onCertificates[] = {{"공기1", "시 험 조 건 공기량"},
                                 {"공기량", "시 험 결 과 공기량"},
                                 {"슬럼1", "시 험 조 건 슬럼프"},
                                 {"슬럼프", "시 험 결 과 슬 럼 프"}};
  // The number at the end of the name gives age and specimen: 1 to 3 are the 7 day ones, 4 to 6
  // the 28 day ones. So 4 is X1 and 6 is X3 at 28 days.
  const Case onCpkt[] = {{"공기량1", "7 일 X1 공기량 (%)"},
                         {"염화물량4", "28일 X1 염화 물량 (kg/㎥)"},
                         {"하중6", "28일 X3 하 중 (N)"}};
  ConcretePlant p;
  // The assertion returns from this lambda only, so after a missing box the remaining cases still
  // run.
  auto expect = [&](const frame::BaseForm& f, const Case& c) {
    QWidget* b = f.member(QString::fromUtf8(c.box));
    ASSERT_NE(b, nullptr) << c.box;
    EXPECT_EQ(frame::boxCaption(*b), QString::fromUtf8(c.name)) << c.box;
  };
  for (const Certificate& cert : kCertificates) {
    SCOPED_TRACE(cert.form);
    auto f = cert.open(p);
    for (const Case& c : onCertificates) expect(*f, c);
  }
  auto f = openShown<concrete::CpktForm>(p);
  for (const Case& c : onCpkt) expect(*f, c);
}

}  // namespace
