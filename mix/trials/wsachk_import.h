#pragma once
// The shipping database's side of the production analysis: the specimen
// register of a month, the batches a plant weighed for one sampled truck load,
// the plant's batch list in the workstation's KDBF folder, and the sums an
// import writes into a new document.
#include <QDate>
#include <QString>
#include <memory>
#include <optional>

namespace sql {
class Connection;
}
namespace xb {
class Cursor;
class WorkArea;
}

namespace trials {

// Register rows of `day`'s month and year for the corporation, in the order
// the database returns them; null when the query fails.
std::shared_ptr<xb::Cursor> readSpecimenRegister(sql::Connection& c, const QString& corporation, const QDate& day);

struct Specimen {
  QDate cdate;
  QString time, sno, cno, type;
};
Specimen specimenOf(const xb::WorkArea& gong);  // the current register row

// The batches of plant 1 or 2 for the specimen's truck load: the plant's
// table, or the second source when that gives nothing, then the rows of the
// specimen's designation within five minutes of its time, both ends in.
// Empty when nothing matches or both queries fail.
std::shared_ptr<xb::Cursor> readPlantBatches(sql::Connection& c, const QString& corporation, int plant,
                                             const Specimen& s);

// KDBF\TBP21_DATA (plant 1) or TBP22_DATA (plant 2) of the workstation, made
// when missing; returns its path.
QString batchListName(int plant);
QString batchListPath(const QString& workstationFolder, int plant);
// The list written anew with the batches (none when null), CHK 1 in front of
// every row; columns the list has are copied by name.
void writeBatchList(xb::WorkArea& list, xb::Cursor* batches);

struct ImportSums {
  int ticked = 0;
  QDate date;
  double sno = 0;
  QString type;
  double sms1 = 0, sms2 = 0, s1g1 = 0, s2g2 = 0, g1s1 = 0, g2s2 = 0;  // of the first ticked batch
  double m3 = 0, g1 = 0, g2 = 0, s1 = 0, s2 = 0, c1 = 0, c2 = 0, c3 = 0, w1 = 0, w2 = 0;
  double ad[4]{};
};
// Over the batch list from its first row; rows with CHK 1 only.
ImportSums importSums(xb::WorkArea& list);

// Writes the sums and the specimen's site, sampler, series and strengths into
// the current row of `doc` (held in its buffer).
void writeImport(xb::WorkArea& doc, const ImportSums& s, const xb::WorkArea& gong);

}  // namespace trials
