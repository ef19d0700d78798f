#pragma once
// The field mix of one document: the standard mix of its MDESIGN row
// corrected for the 5 mm overlaps of the aggregates and their surface
// moisture, the water reduced by the surface water and the admixtures'
// dilution water and split between the two water scales. Plain values in,
// plain values out, so every screen and report that weighs or shows a field
// mix (weighing, process control, production, the field mix report) runs the
// same computation.
#include <QList>
#include <QString>
#include <array>

namespace fieldmix {

// Material index 1..24 as in O_Sibang / H1_Sibang (element 0 unused):
// 1-4 G1-G4, 5-7 S1-S3, 8-10 C1-C3, 11 W1, 12 W2, 13-22 AD1-AD10, 23 C4, 24 C5.
using Mix = std::array<double, 25>;

// The MDESIGN fields in the order of the material index.
const QList<QString>& mixFields();

// The 24 overlaps at the 5 mm sieve, in %.
struct Overlaps {
  double retained[4][3]{};  // gg<q>s<r>: sand r retained, counted as gravel q
  double passing[3][4]{};   // ss<r>g<q>: gravel q passing, counted as sand r
};

// What the correction reads of a document and writes back into it.
struct Document {
  QString msx;
  double sno = 0;
  Overlaps ov;                   // g1s1..g4s3, s1g1..s3g4
  std::array<double, 3> ps{};    // sand moisture %
  std::array<double, 4> pg{};    // gravel moisture %
  double hon = 1;                // 1 surface-dry basis, anything else wet
  std::array<double, 10> mult{}; // hmult, hmult1..hmult9
  double wc = 0, sa = 0, utw = 0;
};

// One row of MDESIGN.
struct MixRow {
  QString msx;
  double code = 0;
  double wc = 0, sa = 0;
  Mix o{};
};

struct Result {
  bool ok = true;
  QString error;     // a refused run: shown to the user, nothing written
  QString message;   // "골재량이 없읍니다" for a mix without gravel, else empty
  int gr = 0;        // decimals the caller rounds with: 1 general, 0 pairwise
  int special = 0;   // 특별양식
  double utw = 0;    // uutw
  Mix o{};           // O_Sibang
  Mix h1{};          // H1_Sibang (1-7, 11, 12)
  std::array<double, 10> sano{};  // 1-7 general corrected masses, 8, 9 waters
  std::array<double, 8> hno{};    // 1-7
  std::array<double, 9> jno{};    // 1-8
  std::array<double, 8> h2wb{};   // 1-7

  // Report values: index 0..3 gravels, 0..2 sands.
  std::array<double, 4> sujungG{}, pSujungG{}, hg{}, fpg{};
  std::array<double, 3> sujungS{}, pSujungS{}, hs{}, fps{};
  double sbo[4][3]{}, gbo[4][3]{};
  QString sFomBj[4][3], gFomBj[4][3], fomBm[4][3];
  std::array<QString, 3> sFomPy;
  std::array<QString, 4> gFomPy;
  // check texts (general form)
  QString gol31, gol32;
  std::array<QString, 3> sChk1, sChk2;
  std::array<QString, 4> gChk1, gChk2;
  // single-gravel texts (general form, only G1 or only G2)
  std::array<QString, 3> sNum, sDen;
  QString gNum, gDen;
  double s1Ratio = 0, s2Ratio = 0, gSibang = 0;
  // water texts
  QString w1Fom1, w1Fom2, w1Fom3, w2Fom1, note1, note2, imNote2;
};

// 1 or 3 the general form, 2 the pairwise form; any other runs neither.
enum { GeneralForm = 1, PairwiseForm = 2, GeneralForm3 = 3 };

// The MDESIGN row of the document's series (same numeric value) and mix code:
// the first row with that code, else the first row of the series; -1 when the
// series holds none.
int pickMix(const QList<MixRow>& rows, const QString& msx, double sno);

// hsujung over plain values: repairs the series, clears the inputs of absent
// aggregates, runs the form `form` and writes wc, sa, utw, the multipliers
// and (overlap correction on) the cleaned moisture and overlaps into `doc`.
// `row` null: every standard quantity 0. With `noOverlap` the overlaps used
// are all 0 and the document keeps its typed overlap and moisture values.
// A refused run (zero pivot) leaves `doc` untouched.
Result correct(Document& doc, const MixRow* row, int form, bool noOverlap);

// The forms on prepared inputs (absent aggregates already cleared); the
// multipliers have their zeros replaced by 1 on return.
Result general(const Mix& o, const Overlaps& ov, const std::array<double, 4>& pg,
               const std::array<double, 3>& ps, double hon, std::array<double, 10>& mult);
Result pairwise(const Mix& o, const Overlaps& ov, const std::array<double, 4>& pg,
                const std::array<double, 3>& ps, double hon, std::array<double, 10>& mult);

}  // namespace fieldmix
