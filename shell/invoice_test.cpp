// The invoice entry over the embedded shipping database: the chosen invoice
// reaches the fields the document has; none chosen enters nothing.
#include "shell/invoice.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>

#include "platform/sql/connection.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "platform/xbase/workarea.h"
#include "shell/test_plant.h"

namespace {

using shell::testing::Plant;
using xb::FieldType;

// Fixture of one document and two invoices. SONGTEST gets a single row with only DOCUNO and AIR
// filled, so whatever the other fields hold later came from an invoice.
struct InvoicePlant : Plant {
  QDialog form;
  InvoicePlant() {
    xb::Container c = xb::Container::open(kdbf());
    c.createTable("SONGTEST", {{"DOCUNO", FieldType::Character, 10}, {"TDATE", FieldType::Date, 8},
                               {"SAHO", FieldType::Character, 40}, {"NAP", FieldType::Character, 40},
                               {"MSX", FieldType::Character, 2}, {"SNO", FieldType::Numeric, 4},
                               {"TYPE", FieldType::Character, 12}, {"AIR", FieldType::Numeric, 4, 1}});
    auto t = c.openTable("SONGTEST");
    xb::Row r = t->blankRow();
    r.values[0] = QStringLiteral("2026040101");
    r.values[7] = 4.5;
    t->append(r);
    start();
    // The invoices go in over a second connection after start(), so 출하현황 can list them only by
    // fetching area 70 again.
    sql::Connection side(sql::sqliteSettings("test-side", QDir(data()).filePath("shipping.sqlite3")), QString());
    EXPECT_TRUE(side.open().ok());
    // lube is 6.0 while the document's AIR is 4.5, so an overwritten AIR would show.
    side.exec("INSERT INTO songjang (법인코드, date, saho, hyun, msx, bcode, bhap, lube) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
              {"01", QDate(2026, 4, 1), "가나건설", "가나 제1현장", "1", "12", "25-  24-150", 6.0});
    side.exec("INSERT INTO songjang (법인코드, date, saho) VALUES (?, ?, ?)", {"02", QDate(2026, 4, 1), "다른법인"});
    form.setObjectName("SONGTEST");
    shell::form_load(*rt, &form);
    rt->session().select(1);
    area(1).goTop();
  }
  // The picker is kept outside the fixture and may refer to a test's locals, so it is cleared
  // before they are gone.
  ~InvoicePlant() { shell::setInvoicePicker(nullptr); }
};

TEST(Invoice, TheChosenInvoiceFillsTheFieldsTheDocumentHas) {
  InvoicePlant p;
  int listed = -1;
  shell::setInvoicePicker([&](xb::WorkArea& song) { listed = song.count(); });  // stays on the first
  shell::출하현황(*p.rt, &p.form);
  // Of the two invoices the one of corporation 02 must not be listed.
  EXPECT_EQ(listed, 1);  // only this corporation's, written after the start
  EXPECT_EQ(p.rt->session().selected(), 1);
  shell::data_입력(*p.rt, &p.form, 0);
  // Opened anew from the container, so the values checked are those committed to the file, not the
  // ones in area 1.
  auto t = xb::Container::open(p.kdbf()).openTable("SONGTEST");
  const xb::Row r = t->read(1);
  EXPECT_EQ(r.values[1].toDate(), QDate(2026, 4, 1));
  EXPECT_EQ(r.values[2].toString().trimmed(), "가나건설");
  EXPECT_EQ(r.values[3].toString().trimmed(), "가나 제1현장");
  EXPECT_EQ(r.values[4].toString().trimmed(), "1");
  EXPECT_DOUBLE_EQ(r.values[5].toDouble(), 12);
  EXPECT_EQ(r.values[6].toString().trimmed(), "25-  24-150");
  EXPECT_DOUBLE_EQ(r.values[7].toDouble(), 4.5);  // not an invoice's field
}

TEST(Invoice, NoInvoiceChosenEntersNothingAndSaysSo) {
  InvoicePlant p;
  shell::setInvoicePicker([](xb::WorkArea& song) {
    // One step past the last invoice puts the area at its end, which stands for closing the list
    // without a choice.
    song.goBottom();
    song.skip(1);
  });
  shell::출하현황(*p.rt, &p.form);
  // Created after 출하현황 has returned, so the one message counted is that of data_입력.
  ui::ScriptedAnswers answers;
  shell::data_입력(*p.rt, &p.form, 0);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_FALSE(p.area(1).get("TDATE").toDate().isValid());
  EXPECT_TRUE(p.area(1).get("SAHO").toString().trimmed().isEmpty());
}

}  // namespace
