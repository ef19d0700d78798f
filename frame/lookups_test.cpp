// A header lookup's pick and rename where another workstation (another
// process on the same data folder) changed the document's code and name
// since this screen showed them: one entry of the pair, one question naming
// the lookup, and the pair from one side only, on disk and on screen.
#include <QString>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

#include <gtest/gtest.h>

#include <QInputMethodEvent>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "frame/lookups.h"
#include "frame/recordlist.h"
#include "frame/sample_form.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/workarea.h"
#include "platform/xbase/workstation_testing.h"
#include "shell/dataservices.h"
#include "shell/test_plant.h"

namespace {

using frame::sample::SampleForm;

// One document: supplier 0001 한빛건설, tester 0001 홍길동.
struct LookupPlant : shell::testing::Plant {
  LookupPlant() {
    start();
    frame::sample::createTable(data());
    seed(2, "goname", {"한빛건설", "미래산업", "동해골재"});
    seed(3, "name", {"홍길동", "김철수", "이영희"});
    auto t = xb::Container::open(kdbf()).openTable("SAMPLE");
    xb::Row r = t->blankRow();
    r.values[0] = QStringLiteral("2026122401");
    r.values[2] = QStringLiteral("0001");
    r.values[3] = QStringLiteral("한빛건설");
    r.values[4] = QStringLiteral("0001");
    r.values[5] = QStringLiteral("홍길동");
    r.values[12] = 100.0;
    r.values[13] = 90.0;
    t->append(r);
  }
  void seed(int area, const char* field, const QStringList& names) {
    xb::WorkArea& wa = *rt->session().area(area);
    int n = 0;
    for (const QString& name : names) {
      wa.appendBlank();
      wa.replace("code", QString::number(++n).rightJustified(4, QLatin1Char('0')));
      wa.replace(field, name);
    }
    ASSERT_TRUE(wa.tableUpdate(false).ok);
  }
  // The document as it was made.
  void resetDocument() {
    otherStores({{"nap_code", QStringLiteral("0001")},
                 {"nap", QStringLiteral("한빛건설")},
                 {"m_code", QStringLiteral("0001")},
                 {"man", QStringLiteral("홍길동")},
                 {"w1", 100.0}});
  }
  QString file() { return xb::Container::open(kdbf()).tablePath("SAMPLE"); }
  QString onDisk(const char* field) {
    auto t = xb::DbfTable::open(file());
    return t->read(1).values[t->fieldIndex(QString::fromLatin1(field))].toString().trimmed();
  }
  // The other workstation, in a process of its own, stores `values` in the
  // document (as its own lookup's pick would).
  void otherStores(const QList<QPair<QString, xb::Value>>& values) {
    const QString path = file();
    const pid_t pid = xb::testing::spawn([path, values] {
      xb::Session other;
      xb::WorkArea& wa = other.use(path, "sample", 1);
      wa.go(1);
      wa.replaceFields(values);
      other.closeAll();
      return 0;
    });
    ASSERT_EQ(xb::testing::waitFor(pid), 0);
  }
};

frame::HeaderLookup* lookupOf(SampleForm& f, const QString& cls) { return f.findChild<frame::HeaderLookup*>(cls); }

// The mouse on the code box, its drop-down opened with F4 (the one key the
// box keeps), a click on the code's row.
void pick(frame::HeaderLookup* l, const QString& code) {
  QComboBox* box = l->codeBox();
  QTest::mouseClick(box->lineEdit(), Qt::LeftButton, {}, box->lineEdit()->rect().center());
  QTest::qWait(20);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
  QTest::qWait(20);
  QAbstractItemView* view = box->view();
  ASSERT_TRUE(view->isVisible());
  const int row = l->listedCodes().indexOf(code);
  ASSERT_GE(row, 0);
  const QRect at = view->visualRect(view->model()->index(row, 1));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at.center());
  QTest::qWait(20);
  QApplication::processEvents();
}

// A click into the box, the keys one at a time to the widget that has the
// focus, Tab.
void typeInto(QWidget* box, const QString& text) {
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  QTest::qWait(20);
  if (auto* e = qobject_cast<QLineEdit*>(box)) e->selectAll();
  for (QChar c : text) {
    QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::qWait(5);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::qWait(20);
  QApplication::processEvents();
}

// The answers in turn, each question counted (a second question would take
// the second answer).
struct Answers {
  QList<ui::Answer> turns;
  QList<ui::Message> asked;
  ui::ScriptedAnswers script{[this](const ui::Message& m) {
    asked << m;
    return turns.isEmpty() ? ui::Answer::No : turns.takeFirst();
  }};
};

struct Lookup {
  const char* cls;
  const char* codeField;
  const char* nameField;
  const char* caption;
  QString mine[2], theirs[2];
};
const Lookup kTester{"시험자", "m_code", "man", "시 험 자", {"0002", "김철수"}, {"0003", "이영희"}};
const Lookup kSupplier{"납품처", "nap_code", "nap", "납 품 처", {"0002", "미래산업"}, {"0003", "동해골재"}};

struct Round {
  const char* what;
  QList<ui::Answer> answers;
  bool mineStays;
};
const Round kRounds[] = {
    {"예", {ui::Answer::Yes}, true},
    {"아니오", {ui::Answer::No}, false},
    // Where each field was asked about on its own, a second answer split the pair.
    {"아니오 then 예", {ui::Answer::No, ui::Answer::Yes}, false},
    {"예 then 아니오", {ui::Answer::Yes, ui::Answer::No}, true},
};

}  // namespace

// The other workstation picked another entry in the same lookup of the same
// document; this one, not moved since, picks a third. One question names the
// lookup by its caption, and the file and every box hold one side's pair. A
// box typed into next writes its own value only, nothing of a declined pick.
TEST(HeaderLookupTwoWorkstations, APickIsOneEntryOfTheCodeAndTheName) {
  LookupPlant p;
  for (const Lookup& lk : {kTester, kSupplier})
    for (frame::Library lib : {frame::Library::Current, frame::Library::A})
      for (const Round& round : kRounds) {
        SCOPED_TRACE(QStringLiteral("%1, library %2, %3")
                         .arg(QString::fromUtf8(lk.cls))
                         .arg(int(lib))
                         .arg(QString::fromUtf8(round.what))
                         .toStdString());
        p.resetDocument();
        auto f = shell::testing::openShown<SampleForm>(p);
        QApplication::processEvents();
        frame::HeaderLookup* l = lookupOf(*f, QString::fromUtf8(lk.cls));
        ASSERT_NE(l, nullptr);
        if (lib != frame::Library::Current) l->setLibrary(lib);
        ASSERT_EQ(l->codeBox()->currentText(), QStringLiteral("0001"));

        p.otherStores({{lk.codeField, lk.theirs[0]}, {lk.nameField, lk.theirs[1]}});
        Answers answers;
        answers.turns = round.answers;
        pick(l, lk.mine[0]);

        EXPECT_EQ(answers.asked.size(), 1);
        if (answers.asked.isEmpty()) continue;
        EXPECT_EQ(answers.asked[0].title, QStringLiteral("저장 확인"));
        EXPECT_TRUE(answers.asked[0].text.startsWith(
            QStringLiteral("다른 작업자가 '%1' 난의 값을").arg(QString::fromUtf8(lk.caption))))
            << answers.asked[0].text.toStdString();
        const QString* want = round.mineStays ? lk.mine : lk.theirs;
        EXPECT_EQ(p.onDisk(lk.codeField), want[0]);
        EXPECT_EQ(p.onDisk(lk.nameField), want[1]);
        EXPECT_EQ(l->codeBox()->currentText(), want[0]);
        EXPECT_EQ(l->nameBox()->text(), want[1]);
        EXPECT_EQ(f->table().get(lk.nameField).toString().trimmed(), want[1]);

        // The next box: its value only; nothing more asked.
        typeInto(f->box(QStringLiteral("질량전")), QStringLiteral("150"));
        EXPECT_EQ(answers.asked.size(), 1);
        EXPECT_EQ(p.onDisk("w1").toDouble(), 150);
        EXPECT_EQ(p.onDisk(lk.codeField), want[0]);
        EXPECT_EQ(p.onDisk(lk.nameField), want[1]);
        EXPECT_EQ(l->codeBox()->currentText(), want[0]);
        EXPECT_EQ(l->nameBox()->text(), want[1]);
        for (const ui::Message& m : answers.asked.mid(1)) ADD_FAILURE() << m.text.toStdString();
      }
}

// A new code named in the name box writes the document's code and name as
// one entry, over what the code box and the name box showed: the other
// workstation's pick of the same document is asked about once, and the pair
// stays one side's.
TEST(HeaderLookupTwoWorkstations, ANewNameIsOneEntryOfTheCodeAndTheName) {
  for (const Round& round : kRounds) {
    SCOPED_TRACE(round.what);
    LookupPlant p;
    auto f = shell::testing::openShown<SampleForm>(p);
    QApplication::processEvents();
    frame::HeaderLookup* l = lookupOf(*f, QStringLiteral("시험자"));
    ASSERT_NE(l, nullptr);
    p.otherStores({{"m_code", QStringLiteral("0003")}, {"man", QStringLiteral("이영희")}});
    Answers answers;
    answers.turns = round.answers;
    // Insert in the code box: the new code 0004, the focus in the name box.
    QTest::mouseClick(l->codeBox()->lineEdit(), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
    QTest::qWait(20);
    ASSERT_EQ(QApplication::focusWidget(), l->nameBox());
    for (QChar c : QStringLiteral("CHOI")) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::qWait(20);
    QApplication::processEvents();

    EXPECT_EQ(answers.asked.size(), 1);
    if (answers.asked.isEmpty()) continue;
    EXPECT_TRUE(answers.asked[0].text.startsWith(QStringLiteral("다른 작업자가 '시 험 자' 난의 값을")))
        << answers.asked[0].text.toStdString();
    const QString code = round.mineStays ? QStringLiteral("0004") : QStringLiteral("0003");
    const QString name = round.mineStays ? QStringLiteral("CHOI") : QStringLiteral("이영희");
    EXPECT_EQ(p.onDisk("m_code"), code);
    EXPECT_EQ(p.onDisk("man"), name);
    EXPECT_EQ(l->codeBox()->currentText(), code);
    EXPECT_EQ(l->nameBox()->text(), name);

    typeInto(f->box(QStringLiteral("질량전")), QStringLiteral("150"));
    EXPECT_EQ(answers.asked.size(), 1);
    EXPECT_EQ(p.onDisk("m_code"), code);
    EXPECT_EQ(p.onDisk("man"), name);
  }
}

// Nobody else changed the document: a pick and a new name are stored at
// once, without a question.
TEST(HeaderLookupTwoWorkstations, AnUncontestedPickAndNameAreStoredWithoutAQuestion) {
  LookupPlant p;
  auto f = shell::testing::openShown<SampleForm>(p);
  QApplication::processEvents();
  frame::HeaderLookup* l = lookupOf(*f, QStringLiteral("시험자"));
  ui::ScriptedAnswers answers;
  pick(l, QStringLiteral("0003"));
  EXPECT_EQ(p.onDisk("m_code"), QStringLiteral("0003"));
  EXPECT_EQ(p.onDisk("man"), QStringLiteral("이영희"));
  // The entry just chosen, renamed: the document takes the new name.
  QTest::mouseClick(l->nameBox(), Qt::LeftButton);
  l->nameBox()->selectAll();
  for (QChar c : QStringLiteral("LEE")) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(p.onDisk("m_code"), QStringLiteral("0003"));
  EXPECT_EQ(p.onDisk("man"), QStringLiteral("LEE"));
  for (const ui::Message& m : answers.seen()) ADD_FAILURE() << m.text.toStdString();
}

// A site lookup of a form that keeps the site's name: the code, the name and
// the site name are one entry, kept together from one side; the site box
// shows the file's.
TEST(HeaderLookupTwoWorkstations, ASitePickIsOneEntryOfCodeNameAndSiteName) {
  LookupPlant p;
  {
    xb::WorkArea& gorae = *p.rt->session().area(2);
    const char* sites[] = {"서해현장", "남해현장", "동해현장"};
    for (int r = 1; r <= 3; ++r) {
      gorae.go(r);
      gorae.replace("hyname", QString::fromUtf8(sites[r - 1]));
    }
    ASSERT_TRUE(gorae.tableUpdate(false).ok);
  }
  const QString form = QStringLiteral("NHJBHAPX");
  auto fields = frame::sample::fields();
  fields << xb::Field{"HJANG", xb::FieldType::Character, 40};
  xb::Container::open(p.kdbf()).createTable(form, fields);
  const QString path = xb::Container::open(p.kdbf()).tablePath(form);
  auto onDisk = [&](const char* field) {
    auto t = xb::DbfTable::open(path);
    return t->read(1).values[t->fieldIndex(QString::fromLatin1(field))].toString().trimmed();
  };
  auto stores = [&](const QString& code, const QString& name, const QString& site) {
    const pid_t pid = xb::testing::spawn([&] {
      xb::Session other;
      xb::WorkArea& wa = other.use(path, "site", 1);
      if (wa.reccount() == 0) wa.appendBlank();
      wa.go(1);
      wa.replaceFields({{"docuno", QStringLiteral("2026122401")}, {"nap_code", code}, {"nap", name}, {"hjang", site}});
      other.closeAll();
      return 0;
    });
    ASSERT_EQ(xb::testing::waitFor(pid), 0);
  };
  for (const Round& round : kRounds) {
    SCOPED_TRACE(round.what);
    stores(QStringLiteral("0001"), QStringLiteral("한빛건설"), QStringLiteral("서해현장"));
    SampleForm f(*p.rt, form);
    frame::HeaderLookup* site = nullptr;
    f.extraBuild = [&](frame::BaseForm& form) {
      site = new frame::HeaderLookup(form, *frame::lookupSpec(QStringLiteral("현장명1")), &form, "현장");
      site->setGeometry(20, 420, 600, 26);
    };
    ASSERT_TRUE(f.openForm());
    f.show();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    ASSERT_EQ(site->siteBox()->text(), QStringLiteral("서해현장"));

    stores(QStringLiteral("0003"), QStringLiteral("동해골재"), QStringLiteral("동해현장"));
    Answers answers;
    answers.turns = round.answers;
    pick(site, QStringLiteral("0002"));
    EXPECT_EQ(answers.asked.size(), 1);
    const QStringList want = round.mineStays ? QStringList{"0002", "미래산업", "남해현장"}
                                             : QStringList{"0003", "동해골재", "동해현장"};
    EXPECT_EQ(onDisk("nap_code"), want[0]);
    EXPECT_EQ(onDisk("nap"), want[1]);
    EXPECT_EQ(onDisk("hjang"), want[2]);
    EXPECT_EQ(site->codeBox()->currentText(), want[0]);
    EXPECT_EQ(site->nameBox()->text(), want[1]);
    EXPECT_EQ(site->siteBox()->text(), want[2]);
  }
}

// The other workstation renamed tester 0001 "Lee", in its list and in the
// document; this one, not moved since, types "Kim" beside the code. One
// question, naming the lookup: 예 renames the document and the list, 아니오
// leaves both as the other named them (the declined name goes nowhere).
TEST(HeaderLookupTwoWorkstations, ANameTypedRenamesTheListOnlyAsTheAnswerSays) {
  for (const Round& round : {kRounds[0], kRounds[1]}) {
    SCOPED_TRACE(round.what);
    LookupPlant p;
    const QString list = xb::Container::open(schema::containerPath(p.data(), "KVQC_SDBF")).tablePath("MAN");
    auto listName = [&] {
      auto t = xb::DbfTable::open(list);
      return t->read(1).values[t->fieldIndex("NAME")].toString().trimmed();
    };
    auto f = shell::testing::openShown<SampleForm>(p);
    QApplication::processEvents();
    frame::HeaderLookup* l = lookupOf(*f, QStringLiteral("시험자"));
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->nameBox()->text(), QStringLiteral("홍길동"));
    // The tester chosen in the list: the name box now names that entry.
    pick(l, QStringLiteral("0001"));
    ASSERT_EQ(l->nameBox()->text(), QStringLiteral("홍길동"));

    const pid_t pid = xb::testing::spawn([list] {
      xb::Session other;
      xb::WorkArea& wa = other.use(list, "man", 3);
      wa.go(1);
      wa.replace("name", QStringLiteral("Lee"));
      other.closeAll();
      return 0;
    });
    ASSERT_EQ(xb::testing::waitFor(pid), 0);
    p.otherStores({{"man", QStringLiteral("Lee")}});

    Answers answers;
    answers.turns = round.answers;
    typeInto(l->nameBox(), QStringLiteral("Kim"));
    EXPECT_EQ(answers.asked.size(), 1);
    for (const ui::Message& m : answers.asked) EXPECT_TRUE(m.text.startsWith(QStringLiteral("다른 작업자가"))) << m.text.toStdString();
    const QString want = round.mineStays ? QStringLiteral("Kim") : QStringLiteral("Lee");
    EXPECT_EQ(p.onDisk("man"), want);
    EXPECT_EQ(p.onDisk("m_code"), QStringLiteral("0001"));
    EXPECT_EQ(listName(), want);
    EXPECT_EQ(l->nameBox()->text(), want);
  }
}

// The name the box shows, typed again after the other workstation stored
// another name in the document: the person typed it, so it is an entry that
// meets the other's name (one question, its answer in the file). Passing
// through the box (a click, Tab, no key) is no entry and asks nothing.
TEST(HeaderLookupTwoWorkstations, TheNameShownTypedAgainOverTheOthersIsAnEntryAndPassingThroughIsNone) {
  const struct {
    const char* what;
    bool typed;
    ui::Answer answer;
    const char* want;
  } cases[] = {
      {"typed again, 예", true, ui::Answer::Yes, "홍길동"},
      {"typed again, 아니오", true, ui::Answer::No, "Lee"},
      {"passed through", false, ui::Answer::Yes, "Lee"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LookupPlant p;
    auto f = shell::testing::openShown<SampleForm>(p);
    QApplication::processEvents();
    frame::HeaderLookup* l = lookupOf(*f, QStringLiteral("시험자"));
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->nameBox()->text(), QStringLiteral("홍길동"));
    p.otherStores({{"man", QStringLiteral("Lee")}});
    Answers answers;
    answers.turns = {c.answer};
    QLineEdit* box = l->nameBox();
    if (c.typed) {
      QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
      QTest::qWait(20);
      box->selectAll();
      // Hangul comes as the input method commits it, a syllable at a time.
      for (QChar ch : QString::fromUtf8("홍길동")) {
        QInputMethodEvent e;
        e.setCommitString(QString(ch));
        QApplication::sendEvent(QApplication::focusWidget(), &e);
      }
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QTest::qWait(20);
      QApplication::processEvents();
    } else {
      QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
      QTest::qWait(20);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QTest::qWait(20);
      QApplication::processEvents();
    }
    EXPECT_EQ(answers.asked.size(), c.typed ? 1 : 0);
    for (const ui::Message& m : answers.asked) EXPECT_TRUE(m.text.startsWith(QStringLiteral("다른 작업자가"))) << m.text.toStdString();
    EXPECT_EQ(p.onDisk("man"), QString::fromUtf8(c.want));
    EXPECT_EQ(p.onDisk("m_code"), QStringLiteral("0001"));
  }
}

// After a pick one Esc closes the window, as it does from any box.
TEST(HeaderLookup, OneEscAfterAPickClosesTheWindow) {
  LookupPlant p;
  auto f = shell::testing::openShown<SampleForm>(p);
  QApplication::processEvents();
  frame::HeaderLookup* l = lookupOf(*f, QStringLiteral("시험자"));
  ASSERT_NE(l, nullptr);
  ui::ScriptedAnswers answers;
  pick(l, QStringLiteral("0002"));
  ASSERT_EQ(p.onDisk("m_code"), QStringLiteral("0002"));
  QWidget* at = QApplication::focusWidget();
  ASSERT_NE(at, nullptr);
  QTest::keyClick(at, Qt::Key_Escape);
  QTest::qWait(20);
  QApplication::processEvents();
  EXPECT_FALSE(f->isVisible()) << "the focus was on " << at->metaObject()->className() << " "
                               << at->objectName().toStdString() << ", now on "
                               << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
}
