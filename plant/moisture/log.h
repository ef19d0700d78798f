#pragma once
// The daily surface moisture and grading log without widgets: the slots of
// one log row, the daily recalculation, the reverse entries that regenerate
// the readings of a typed moisture, and the row's read and write.
#include <QList>
#include <QString>
#include <QVariant>
#include <utility>
#include <array>
#include <functional>

namespace xb {
class WorkArea;
}

namespace moisture {

// Sand S1 slots 1-4, S2 5-8, S3 9-12.
struct SandSlot {
  QString time;
  double ax = 0, bx = 0, cx = 0, dx = 0, bi = 0, hy = 0, p = 0;
};
// Gravel G1 slots 1-4, G2 5-8 (fields gax, gbx, gcx, gdx, ghy, gp).
struct GravelSlot {
  QString time;
  double ax = 0, bx = 0, cx = 0, dx = 0, hy = 0, p = 0;
};
// 5 mm overlap: S1 slots 1-2, S2 3-4, G1 5-6, G2 7-8, S3 9-10 (fields jax
// passing mass, jbx retained mass, jp the material's overlap, cho).
struct OverlapSlot {
  QString time;
  double ax = 0, bx = 0, p = 0, cho = 0;
};

constexpr int kSandSlots = 12, kGravelSlots = 8, kOverlapSlots = 10;

struct Log {
  std::array<SandSlot, kSandSlots> sand;
  std::array<GravelSlot, kGravelSlots> gravel;
  std::array<OverlapSlot, kOverlapSlots> overlap;
  int hon = 0;  // 1 SSD basis, any other value the wet basis
};

// Overlap slots 5-8 (1-based) are gravels: their jp is the passing rate.
inline bool isGravelOverlap(int slot) { return slot >= 5 && slot <= 8; }

// A slot whose time does not start with a non-zero number of hours is empty
// ("", "  :  ", "00:30").
bool emptyTime(const QString& time);
// Minutes after midnight of a time text: the number at the start of the first
// two characters of the trimmed text times 60 plus the number at the start of
// its last two ("8:30" and "08:30" give 510, "" gives 0).
int minutesOf(const QString& time);

// One slot's results, each the value its report text reads back as.
struct SandResult {
  double d = 0, e = 0, p = 0;
  QString dText, eText, pText;  // CDX (6.1), CEX (6.2), CFX (4.1)
};
struct GravelResult {
  double n = 0, p = 0;
  QString nText, pText;  // CNX (6.1), CPX (4.1)
};
struct OverlapResult {
  double passing = 0, retained = 0, cho = 0;
  QString passingText, retainedText;  // CSX, CTX (5.1)
};
SandResult sandResult(double b, double c, double w, double rho, int hon);
GravelResult gravelResult(double m, double mw, double rho);
OverlapResult overlapResult(double q, double r);

// The report texts of the printed log.
struct Results {
  std::array<SandResult, kSandSlots> sand;
  std::array<GravelResult, kGravelSlots> gravel;
  std::array<OverlapResult, kOverlapSlots> overlap;
  // CDX1..CTX10 by name, for the report variables.
  QList<std::pair<QString, QString>> texts() const;
};

// The recalculation on `log`, in its order: empty slots cleared (times kept),
// sand D, E and P, gravel P, overlap rates; p, gp, jp and cho written back.
Results recalculate(Log& log);

// Uniform on [0, 1), a fresh draw at each call.
using Draw = std::function<double()>;
Draw systemDraw();

// What a reverse entry did; a refused one writes nothing.
struct Entry {
  bool ok = true;
  QString message;
};
// The readings of slot `slot` (1-based) regenerated so that the recalculation
// gives the slot's moisture (or rate) back, taken at one decimal. The caller
// then recalculates.
Entry reverseSand(Log& log, int slot, const Draw& r);
Entry reverseGravel(Log& log, int slot, const Draw& r);
Entry reverseOverlap(Log& log, int slot, const Draw& r);

// The log of the area's current row, and back (the header fields untouched).
Log readLog(const xb::WorkArea& a);
// The fields of `log` that differ from the current row of `a`, with their values.
QList<std::pair<QString, QVariant>> logChanges(const xb::WorkArea& a, const Log& log);
// Writes them: a form's step only (its caller declares it); a person's
// derived values go as one entry of logChanges().
void writeLog(xb::WorkArea& a, const Log& log);

}  // namespace moisture
