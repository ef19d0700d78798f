// The tables of the W/C and S/A trial chain (SATEST, STTEST, STIP).
#include "schema/table_parts.h"

namespace schema {

void addTrialTables(QList<TableDef>& t) {
  const QString K = kTestContainer;
  const Field density = N("", 5, 2), dose = N("", 5, 2), moisture = N("", 6, 2), ratio = N("", 5, 1);
  const Field measured = N("", 5, 1), water = N("", 5), volume = N("", 5), batch = N("", 6, 1);
  const Field name = C("", 40);

  QList<Field> sa{C("DOCUNO", 10), D("TDATE"), C("NAP", 50)};
  sa += like(name, {"CJEJO", "SJEJO", "GJEJO", "AJEJO"});
  sa += like(density, {"CBIJ", "SBIJ", "GBIJ"});
  sa << N("HON", 5, 2) << N("SPYO", 6, 2) << N("GPYO", 6, 2) << N("WCSA", 5, 2) << N("SAW", 5, 1)
     << N("LSA", 5, 1) << N("LWA", 5) << N("TSL", 5, 1);
  for (const char* suffix : {"0", "01", "02"}) {
    auto f = [&](const char* base, const Field& shape) {
      Field x = shape;
      x.name = QString::fromUtf8(base) + QString::fromUtf8(suffix);
      return x;
    };
    sa << f("SU", volume) << f("MI", batch) << f("WC", ratio) << f("SA", ratio) << f("WA", water)
       << f("SL", measured) << f("AR", measured) << f("TE", measured) << f("BI", C("", 20));
  }
  sa << N("USE_CHK", 1);
  t.push_back({K, {}, "SATEST", sa, {},
               "densities and the admixture dose N5.2; surface moisture N6.2, signed (a dry aggregate is "
               "negative); W/C and S/A N5.1; volumes N5, batch volume N6.1; unit water N5; names C40"});

  QList<Field> st{C("DOCUNO", 10), D("TDATE"), N("CEK", 6, 1), N("GGM", 4), N("PSL", 5, 1)};
  st += like(dose, {"SFM", "GFM", "SHU", "GHU"});
  st += like(N("", 6, 3), {"SYM", "GYM"});
  st += like(moisture, {"SPY", "GPY"});
  st += like(density, {"CBIJ", "SBIJ", "GBIJ"});
  st << N("HON", 5, 2) << N("SU", 5) << N("MMI", 6, 1) << N("SA", 5, 1) << N("WA", 5) << N("WWCSA", 5, 1);
  st += numbered("WC", 1, 6, ratio);
  st << N("GWC", 5, 1) << N("GSA1", 5, 1) << N("GWA1", 5, 1) << N("GSA2", 5, 1) << N("GWA2", 5, 1)
     << N("USE_CHK", 1);
  t.push_back({K, {}, "STTEST", st, {},
               "PSL, SA, WA as SATEST's TSL, LSA, LWA, which replace them; W/C and the rule steps N5.1; "
               "densities, fineness moduli, absorption and dose N5.2; chloride N6.3; surface moisture N6.2"});

  QList<Field> ip{C("DOCUNO", 10), C("TNO", 15), D("TDATE"), C("NAP", 50)};
  ip += numbered("WC", 1, 6, ratio);
  ip << N("CEK", 6, 1);
  for (const char* age : {"S7", "S8"})
    for (int row = 1; row <= 6; ++row)
      for (int sp = 1; sp <= 3; ++sp)
        ip << N((QByteArray(age) + QByteArray::number(row) + QByteArray::number(sp)).constData(), 5, 1);
  ip += numbered("SL", 1, 6, measured);
  ip += numbered("AR", 1, 6, measured);
  ip += numbered("ON", 1, 6, measured);
  ip << N("USE_CHK", 1);
  t.push_back({K, {}, "STIP", ip, {}, "W/C N5.1; K and strengths one decimal (N6.1, N5.1); slump, air, "
                                      "temperature N5.1"});
}

}  // namespace schema
