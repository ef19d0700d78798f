/*
 * Prepares a plant on which the design-basis form can be opened and its tables inspected.
 * Constructing BasisPlant files the mixes, the formula and the constants; addDocument then appends
 * documents, and open shows the form on the plant's runtime. testTable and field open the table
 * anew on each call, so a check reads the table and not the form's boxes.
 */
#pragma once
// For the folder's tests: a plant with two standard mixes of series 1, both
// formulas on file and one row of formula constants, and design-basis
// documents added to it.
#include <gtest/gtest.h>

#include <QApplication>

#include "mix/basis/nasatest_form.h"
#include "mix/plant_fixture.h"
#include "platform/ui/messages.h"
#include "platform/xbase/dbc.h"
#include "schema/schema.h"

namespace basis::testing {

using mix::testing::addMixes;
using mix::testing::MixPlant;

inline std::unique_ptr<xb::DbfTable> testTable(shell::testing::Plant& p, const char* table) {
  return xb::Container::open(p.kdbf()).openTable(QString::fromLatin1(table));
}

inline void addDocument(shell::testing::Plant& p, const QString& docuno, double sno, double pjpc = 0) {
  auto t = testTable(p, "NASATEST");
  xb::Row row = t->blankRow();
  auto set = [&](const char* f, const QVariant& v) { row.values[t->fieldIndex(QString::fromLatin1(f))] = v; };
  set("DOCUNO", docuno);
  set("MSX", "1");
  set("SNO", sno);
  set("PJPC", pjpc);
  set("PYOWA", 175), set("PYOSA", 45), set("CHWC", 50), set("GISA", 45), set("GIWA", 180), set("PYAR", 4.5);
  for (const char* f : {"MI1", "MI2", "MI3"}) set(f, 30);
  for (const char* f : {"SU1", "SU2", "SU3"}) set(f, 955);
  for (const char* f : {"SA1", "SA2", "SA3"}) set(f, 45);
  for (const char* f : {"WA1", "WA2", "WA3"}) set(f, 180);
  // S11 to S13 get 35, S21 to S23 get 30 and S31 to S33 get 25, so each batch's mean is exactly
  // its own figure.
  const double means[] = {35, 30, 25};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) set(QStringLiteral("S%1%2").arg(i + 1).arg(j + 1).toLatin1().constData(), means[i]);
  t->append(row);
}

inline QVariant field(shell::testing::Plant& p, const char* table, const char* name, int recno = 1) {
  auto t = testTable(p, table);
  return t->read(recno).values[t->fieldIndex(QString::fromUtf8(name))];
}

struct BasisPlant : MixPlant {
  BasisPlant() {
    addMixes(*this, "1", {{1, "25", 24, 150}, {2, "25", 27, 150}});
    // A civil formula on file too, so the formula check is satisfied.
    xb::WorkArea& tew = area(mix::bandArea(mix::Band::TEWCIP));
    // replace writes to the current record, so the area is placed on its first row before the
    // constants are set.
    tew.goTop();
    tew.replace("AA", -20);
    tew.replace("BB", 25);
    mix::testing::commit(tew);
    auto t = testTable(*this, "NASATE1");
    xb::Row row = t->blankRow();
    row.values[t->fieldIndex("DOCUNO")] = QStringLiteral("2026010101");
    row.values[t->fieldIndex(QStringLiteral("분자"))] = 0.61;
    row.values[t->fieldIndex(QStringLiteral("분모"))] = 0.28;
    t->append(row);
  }
};

inline std::unique_ptr<NasatestForm> open(BasisPlant& p) {
  auto f = std::make_unique<NasatestForm>(*p.rt);
  // The fixed seed gives the same draws on every run, from 0 to 0.9999 in steps of 0.0001. It is
  // installed before openForm, so draws made while opening are repeatable too.
  unsigned seed = 1;
  f->setUniform([seed]() mutable {
    seed = seed * 1103515245u + 12345u;
    return double((seed >> 8) % 10000) / 10000.0;
  });
  EXPECT_TRUE(f->openForm());
  f->show();
  QApplication::setActiveWindow(f.get());
  return f;
}

}  // namespace basis::testing
