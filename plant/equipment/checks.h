#pragma once
// The plant equipment checks without widgets: mixer performance, truck
// agitators, delivered mass and the static-load test of the scales. Every
// step that the next one reads goes through its number text (num::str) and
// is read back (num::val), so later steps work on the rounded value.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace equipment {

// ---- mixer performance (MISUNG)
struct MixerInputs {
  double v1 = 0, v2 = 0, a1 = 0, a2 = 0, c1 = 0, c2 = 0, b1 = 0, b2 = 0;
  double s = 0, t = 0, stt = 0, st1 = 0;
};
struct MixerResult {
  QString A3, A4, J1, J2, E11, E12, K1, K2, L1, L2, O1, O2, P1, P2;
  bool passed = true;
};
MixerResult mixer(const MixerInputs& in);

// ---- truck agitators (MTRUCK)
QString truckPassWord();  // "합      격"
QString truckFailWord();  // "불  합  격"
struct TruckResult {
  QString och;  // |s1 - s2| in four characters
  QString pan;
  bool passed = true;
};
TruckResult truck(double s1, double s2);
// Rows of a several-row document padded to whole pages.
constexpr int kTruckPageRows = 18;
int paddedRows(int rows, int pageRows);

// ---- delivered mass (RECONJU)
struct DeliveryInputs {
  double guk = 0, guk1 = 0, juktot = 0, juktot1 = 0, gong = 0, gong1 = 0, yong = 0;
  QDate tdate;
};
struct DeliveryResult {
  double gijun = 0, gijun1 = 0, sil = 0, sil1 = 0, bu = 0, bu1 = 0, buul = 0, buul1 = 0;
  bool yn1 = false, yn2 = false;
  QString cal1, cal2, cal3;
};
DeliveryResult delivery(const DeliveryInputs& in);
// The shown texts: masses through 99,999, differences 5/0, percentages 4/1.
QString massText(double kg);
QString differenceText(double kg);
QString percentText(double p);

// ---- static load (JUNG and the older pages)
// "0.00" for a zero set load, else the rounded error in five characters.
QString loadErrorText(double set, double reading);
// Fails when the error text reads above the tolerance or is asterisks.
bool loadPasses(const QString& errorText, double tolerance);

// One family of scales on JUNG.
struct ScaleFamily {
  QString setPrefix, readPrefix, tolPrefix;  // SG, G, GIG
  int scales = 0;
  bool water = false;  // judged with good/nogood, the others good2/nogood2
  QString errorArray, verdictArray;
  QList<QPair<int, int>> place;  // (page 1..3, block 1..6) of each scale
};
const QList<ScaleFamily>& scaleFamilies();
// The 234 numeric fields in the families' order: set loads, readings, tolerance per scale.
QStringList loadFieldNames();
QString setField(const ScaleFamily& f, int j, int i);
QString readField(const ScaleFamily& f, int j, int i);
QString tolField(const ScaleFamily& f, int j);
// Display box of step i of block b: error in Text(12(b-1)+i), verdict six on.
inline int errorBox(int block, int step) { return 12 * (block - 1) + step; }
inline int verdictBox(int block, int step) { return 12 * (block - 1) + 6 + step; }

using Numbers = std::function<double(const QString& field)>;
struct StepResult {
  int family = 0, scale = 0, step = 0;  // indexes into scaleFamilies(), 1-based scale and step
  QString error;
  bool passed = true;
};
// The 108 steps of a document, families in order, scales ascending, steps 1..6.
QList<StepResult> staticLoad(const Numbers& record);

// The older two pages (jung1, jung2): blocks with fixed pass words.
struct OldBlock {
  QString letter;  // C, W, A, S
  int scale = 0;
  QString caption;
  QString passWord;
};
QString oldFailWord();  // "불합격"
const QList<OldBlock>& oldPageBlocks(int page);
struct OldStep {
  QString errorName, verdictName;  // OC11, PC11
  QString error, verdict;
};
QList<OldStep> oldPage(int page, const Numbers& record);

}  // namespace equipment
