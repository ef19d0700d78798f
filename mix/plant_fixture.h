/*
 * Fills a plant's tables through its work areas: records are appended, their fields replaced by
 * name, and the area committed. A snapshot's basics are first gathered into one row keyed by field
 * name, the form in which its band rows already come. The plant must be started before seeding, as
 * MixPlant does; further series can be added afterwards.
 */
#pragma once
// For the mix tests on a started plant: a series' design data written into
// the design tables from a snapshot, and mixes in MDESIGN.
#include <gtest/gtest.h>

#include <stdexcept>

#include "mix/design_tables.h"
#include "mix/test_fixture.h"
#include "platform/xbase/workarea.h"
#include "shell/test_plant.h"

namespace mix::testing {

// Leaves the record uncommitted. A key that is no field of the table is skipped without notice, so
// a misspelled name shows only as a value that was not set.
inline void putRow(xb::WorkArea& wa, const QString& series, const DesignRow& row) {
  wa.appendBlank();
  wa.replace("MSX", series);
  for (auto it = row.v.begin(); it != row.v.end(); ++it)
    if (wa.fieldPos(it.key())) wa.replace(it.key(), it.value());
}

// Throws on a failed update, so a test does not run on with data missing from the file.
inline void commit(xb::WorkArea& wa) {
  if (!wa.tableUpdate(false).ok) throw std::runtime_error("not written");
}

// The snapshot's design data as series `series` of the plant's tables.
inline void seedSeries(shell::testing::Plant& p, const QString& series, const DesignSnapshot& s) {
  for (int i = 0; i < kBandCount; ++i) {
    xb::WorkArea& wa = p.area(bandArea(Band(i)));
    for (const DesignRow& r : s.bands[i]) putRow(wa, series, r);
    commit(wa);
  }
  const Basics& b = s.basics;
  DesignRow m;
  // The numbering differs by field: GJONG and GBIJU run from 1 to 4, while the first CBIJ has no
  // number and the next is CBIJ2.
  for (int i = 0; i < 4; ++i) {
    m.set(QStringLiteral("GJONG%1").arg(i + 1), b.ggjong[i]);
    m.set(QStringLiteral("GBIJU%1").arg(i + 1), b.ggbiju[i]);
    m.set(i == 0 ? QStringLiteral("CBIJ") : QStringLiteral("CBIJ%1").arg(i + 1), b.ccbij[i]);
  }
  for (int i = 0; i < 3; ++i) {
    m.set(QStringLiteral("SBIJU%1").arg(i + 1), b.ssbijuN[i]);
    m.set(QStringLiteral("S%1PRO").arg(i + 1), b.ssNpro[i]);
  }
  // Here the number is the index itself: ADQ, then ADQ1 up to ADQ9, and MULT likewise.
  for (int i = 0; i < 10; ++i) {
    m.set(i == 0 ? QStringLiteral("ADQ") : QStringLiteral("ADQ%1").arg(i), b.aadq[i]);
    m.set(i == 0 ? QStringLiteral("MULT") : QStringLiteral("MULT%1").arg(i), b.mmult[i]);
  }
  m.set("SBIJU", b.ssbiju), m.set("SFM", b.ssfm), m.set("VV", b.vv), m.set("WATER2", b.ww2), m.set("YJ", b.yyj);
  xb::WorkArea& md = p.area(kMdataArea);
  putRow(md, series, m);
  commit(md);
  xb::WorkArea& w = p.area(kWcsaArea);
  putRow(w, series, s.wcsa);
  commit(w);
}

struct Mix {
  double code;
  const char* gmax;
  double hcgd, slmp;
};

inline void addMixes(shell::testing::Plant& p, const QString& series, const QList<Mix>& mixes) {
  xb::WorkArea& md = p.area(kMixArea);
  for (const Mix& m : mixes) {
    md.appendBlank();
    md.replace("MSX", series);
    md.replace("CODE", m.code);
    md.replace("GMAX", QString::fromLatin1(m.gmax));
    md.replace("HCGD", m.hcgd);
    md.replace("SLMP", m.slmp);
  }
  // Only a buffered area has a table update to make.
  if (md.buffering() != xb::Buffering::None) commit(md);
}

// A started plant holding the worked example as series 1.
struct MixPlant : shell::testing::Plant {
  MixPlant() {
    start();
    // Series 1 is therefore present in every test on this plant, and counts over a whole table
    // include its rows.
    seedSeries(*this, QStringLiteral("1"), workedExample());
  }
};

}  // namespace mix::testing
