/*
 * Compares the weights of one load with its standard mix and turns a period's strengths into
 * statistics and chart data. The readers copy the current table rows into plain structs, wsaRecalc
 * computes from those structs without touching a table, and storeWsa puts the outcome back into
 * the document's row. Readers, mix and result share one row numbering and must keep to it. The
 * statistics and the data sheet take the same list of points; the last functions parse and match
 * texts for the panel import.
 */
#include "mix/trials/wsachk.h"

#include <cmath>

#include "platform/num/num.h"
#include "platform/xbase/workarea.h"

namespace trials {

namespace {

double r1(double x) { return num::round(x, 1); }
double num(const xb::WorkArea& wa, const QString& field) { return wa.get(field).toDouble(); }

}  // namespace

QString wsaRowLabel(int row) {
  if (row >= 1 && row <= 4) return QStringLiteral("G%1").arg(row);
  if (row == 5 || row == 6) return QStringLiteral("S%1").arg(row - 4);
  if (row == 10 || row == 11) return QStringLiteral("W%1").arg(row - 9);
  if (row >= 12 && row <= 15) return QStringLiteral("AD%1").arg(row - 11);
  return {};
}

QString wsaStopText(WsaResult::Stop s) {
  switch (s) {
    case WsaResult::NoVolume: return QStringLiteral("루베량이 없습니다!");
    case WsaResult::NoCement: return QStringLiteral("시방배합에 시멘트량이 없습니다!");
    case WsaResult::None: break;
  }
  return {};
}

// At 5 % moisture a weighed 1050 gives 1050 / 1.05 = 1000.0 with hon 1, where moisture is a share
// of the dry weight, and 1050 * 0.95 = 997.5 otherwise, as a share of the wet weight.
double surfaceDry(double weighed, double moisture, double hon) {
  return r1(hon == 1 ? weighed / (1 + moisture / 100) : weighed * (1 - moisture / 100));
}

WsaResult wsaRecalc(const WsaInput& in, const std::optional<WsaMix>& mix, const WsaDensity& d) {
  WsaResult r;
  if (in.m3 == 0) {
    r.stop = WsaResult::NoVolume;
    return r;
  }
  // Besides a missing mix, this keeps the cement divisor of the W/C below from being zero.
  if (!mix || mix->at(7) + mix->at(8) + mix->at(9) == 0) {
    r.stop = WsaResult::NoCement;
    return r;
  }
  const WsaMix& m = *mix;

  for (int i = 0; i < 4; ++i) r.gravelSsd[i] = surfaceDry(in.su[1 + i], in.pg[i], in.hon);
  for (int j = 0; j < 2; ++j) r.sandSsd[j] = surfaceDry(in.su[5 + j], in.ps[j], in.hon);
  // Taken from the rounded dry weights, so that dry weight and free water add up to what was
  // weighed.
  for (int i = 0; i < 4; ++i) r.freeWater += in.su[1 + i] - r.gravelSsd[i];
  for (int j = 0; j < 2; ++j) r.freeWater += in.su[5 + j] - r.sandSsd[j];

  // Each overlap leaves the fraction it was weighed with and joins its own.
  std::array<double, 4> gravel = r.gravelSsd;
  std::array<double, 2> sand = r.sandSsd;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 2; ++j) {
      // Both shares come from the dry weights in r, not from the running copies, so the loop order
      // does not matter and one side gains what the other loses. Sand 800 with gs 5 and gravel
      // 1000 with sg 2 move 40 and 20: gravel 1020, sand 780.
      const double gravelInSand = r1(r.sandSsd[j] * in.gs[i][j] / 100);
      const double sandInGravel = r1(r.gravelSsd[i] * in.sg[j][i] / 100);
      gravel[i] += gravelInSand - sandInGravel;
      sand[j] += sandInGravel - gravelInSand;
    }

  // Dilution water is given per m3; the weighed amounts are the load's.
  double dilution[4];
  for (int k = 0; k < 4; ++k) {
    // A mix amount of 2 per m3 at factor 3 in 6 m3 gives 2 * 2 * 6 = 24; a factor of 1 or less
    // gives 0.
    const double f = in.hmult[k];
    dilution[k] = f > 1 ? m.at(12 + k) * (f - 1) * in.m3 : 0;
  }
  std::array<double, 16> actual{};
  for (int i = 0; i < 4; ++i) actual[1 + i] = gravel[i];
  for (int j = 0; j < 2; ++j) actual[5 + j] = sand[j];
  actual[10] = in.su[10] - (dilution[0] + dilution[1] + dilution[2] + dilution[3]) + r.freeWater;
  actual[11] = in.su[11];
  for (int k = 0; k < 4; ++k) actual[12 + k] = in.su[12 + k] - dilution[k];

  double aggregate = 0;
  for (int i = 0; i < 4; ++i) r.volume[i] = d.gbiju[i] > 0 ? r1(actual[1 + i] / d.gbiju[i]) : 0;
  for (int j = 0; j < 2; ++j) r.volume[4 + j] = d.sbiju[j] > 0 ? r1(actual[5 + j] / d.sbiju[j]) : 0;
  for (double v : r.volume) aggregate += v;
  const double sandVolume = r.volume[4] + r.volume[5];
  r.sa1 = aggregate == 0 ? 0 : r1(sandVolume / aggregate * 100);

  for (int row : kWsaRows) {
    WsaRow& w = r.rows[row];
    w.specified = m.at(row) * in.m3;
    w.actual = actual[row];
    // Positive when less went in than specified. 1000 specified and 1012.4 actual give error -12
    // and rate -1.24, the rate coming from the unrounded difference.
    const double diff = w.specified - w.actual;
    w.error = num::round(diff, 0);
    // A material the mix does not use has no rate: blank box, 0 stored.
    if (w.specified != 0) {
      w.rate = num::round(diff / w.specified * 100, 2);
      w.hasRate = std::isfinite(w.rate);
      if (!w.hasRate) w.rate = 0;
    }
  }

  const double cement = (m.at(7) + m.at(8) + m.at(9)) * in.m3;
  r.wc = (actual[10] + actual[11]) / cement * 100;
  r.wc1 = r1(r.wc);
  r.wc2 = m.wc;
  r.sa2 = m.sa;
  return r;
}

WsaInput wsaInputOf(const xb::WorkArea& doc) {
  WsaInput in;
  in.m3 = num(doc, QStringLiteral("m3"));
  in.hon = num(doc, QStringLiteral("hon"));
  for (int i = 0; i < 4; ++i) in.pg[i] = num(doc, QStringLiteral("pg%1").arg(i + 1));
  for (int j = 0; j < 2; ++j) in.ps[j] = num(doc, QStringLiteral("ps%1").arg(j + 1));
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 2; ++j) {
      in.gs[i][j] = num(doc, QStringLiteral("g%1s%2").arg(i + 1).arg(j + 1));
      in.sg[j][i] = num(doc, QStringLiteral("s%1g%2").arg(j + 1).arg(i + 1));
    }
  for (int k = 1; k <= 15; ++k) in.su[k] = num(doc, QStringLiteral("su%1").arg(k));
  in.hmult[0] = num(doc, QStringLiteral("hmult"));
  for (int k = 1; k < 4; ++k) in.hmult[k] = num(doc, QStringLiteral("hmult%1").arg(k));
  return in;
}

// The field order is the row order: fields[k] is read back as at(k + 1), so cement is row 7 and
// adm row 12. At EOF the zeros make wsaRecalc stop with NoCement.
WsaMix wsaMixOf(const xb::WorkArea& md) {
  static const char* const fields[17] = {"g25",     "g40",   "g19",    "g13",  "sand", "sand2",
                                         "cement",  "cement2", "cement3", "water", "water2", "adm",
                                         "adm1",    "adm2",  "adm3",   "adm4", "adm5"};
  WsaMix m;
  if (md.eof()) return m;
  m.wc = num(md, QStringLiteral("wc"));
  m.sa = num(md, QStringLiteral("sa"));
  for (int k = 0; k < 17; ++k) m.sibang[k] = num(md, QString::fromLatin1(fields[k]));
  return m;
}

WsaDensity wsaDensityOf(const xb::WorkArea& mdata) {
  WsaDensity d;
  if (mdata.eof()) return d;
  for (int i = 0; i < 4; ++i) d.gbiju[i] = num(mdata, QStringLiteral("gbiju%1").arg(i + 1));
  for (int j = 0; j < 2; ++j) d.sbiju[j] = num(mdata, QStringLiteral("sbiju%1").arg(j + 1));
  return d;
}

// Changes the current row but leaves the commit to the caller.
void storeWsa(xb::WorkArea& doc, const WsaResult& r) {
  for (int row : kWsaRows) doc.replace(QStringLiteral("pa%1").arg(row), r.row(row).rate);
  doc.replace(QStringLiteral("wc2"), r.wc2);
  doc.replace(QStringLiteral("sa2"), r.sa2);
  doc.replace(QStringLiteral("wc1"), r.wc1);
  doc.replace(QStringLiteral("sa1"), r.sa1);
  doc.replace(QStringLiteral("use_chk"), 1);
}

QString wsaAmountText(int row, double v) {
  return row >= 12 ? num::str(v, 10, 2).trimmed() : num::str(v, 10, 0).trimmed();
}

QString wsaRateText(const WsaRow& r) { return r.hasRate ? num::str(r.rate, 10, 2).trimmed() : QString(); }

double strengthMean(double a, double b, double c) { return r1((a + b + c) / 3); }

// The deviation divides by the count, not by count - 1. With V = 10, hal2 = 1 / 0.8268 = 1.209,
// first = 0.85 / 0.7 = 1.214, and hal1 is the greater, 1.214. A mean of 0 leaves them all empty.
WsaStats wsaStats(const QList<WsaPoint>& points) {
  WsaStats s;
  s.count = int(points.size());
  if (points.isEmpty()) return s;
  double sum = 0;
  for (const WsaPoint& p : points) sum += p.xave;
  s.avr = sum / s.count;
  double sq = 0;
  for (const WsaPoint& p : points) sq += (p.xave - s.avr) * (p.xave - s.avr);
  s.stDev = std::sqrt(sq / s.count);
  if (s.avr == 0) return s;
  const double v = s.stDev / s.avr * 100;
  s.v = v;
  const double d2 = 1 - 1.732 * v / 100, d1 = 1 - 3 * v / 100;
  if (d2 > 0) s.hal2 = 1 / d2;
  // At V of 33.3 % and more the first factor has no value, nor the greater of the two.
  if (d1 > 0) {
    s.first = 0.85 / d1;
    if (s.hal2) s.hal1 = std::max(*s.first, *s.hal2);
  }
  return s;
}

QString wsaDatasheet(const QList<WsaPoint>& points) {
  QString x, y;
  for (const WsaPoint& p : points) {
    if (p.wc1 == 0) continue;  // never recalculated: counted, not plotted
    // Both lines grow in the same pass, which keeps their columns paired; each opens with an empty
    // cell, as the TAB comes before the value.
    x += QLatin1Char('\t') + num::str(100 / p.wc1, 5, 1);
    y += QLatin1Char('\t') + num::str(p.xave, 5, 1);
  }
  return x + QStringLiteral("\r\n") + y + QStringLiteral("\r\n");
}

std::optional<int> timeMinutes(const QString& text) {
  QString digits;
  for (QChar c : text.trimmed())
    if (c.isDigit()) digits += c;
  if (digits.isEmpty()) return std::nullopt;
  const int minutes = digits.right(2).toInt();
  const int hours = digits.size() > 2 ? digits.left(digits.size() - 2).toInt() : 0;
  return hours * 60 + minutes;
}

// A blank text matches everything, as the compared length is then 0.
bool typeMatches(const QString& a, const QString& b) {
  auto rtrim = [](const QString& s) {
    int n = int(s.size());
    while (n > 0 && s[n - 1].isSpace()) --n;
    return s.left(n);
  };
  const QString x = rtrim(a), y = rtrim(b);
  const int n = int(std::min(x.size(), y.size()));
  return x.left(n) == y.left(n);
}

// The end is exclusive: a December day gives 1 December and 1 January of the next year.
std::pair<QDate, QDate> monthRange(const QDate& day) {
  const QDate first(day.year(), day.month(), 1);
  return {first, first.addMonths(1)};
}

}  // namespace trials
