#pragma once
// The field builders of the table list, shared by tables.cpp and the
// families' own table files (tables_<family>.cpp).
#include <initializer_list>

#include "schema/schema.h"

namespace schema {

using xb::Field;
using xb::FieldType;

inline Field C(const char* name, int width) { return {QString::fromUtf8(name), FieldType::Character, width, 0}; }
inline Field N(const char* name, int width, int decimals = 0) {
  return {QString::fromUtf8(name), FieldType::Numeric, width, decimals};
}
inline Field D(const char* name) { return {QString::fromUtf8(name), FieldType::Date, 8, 0}; }

// PRE<from> .. PRE<to> shaped like `shape`; number 0 is the bare prefix.
inline QList<Field> numbered(const char* prefix, int from, int to, const Field& shape) {
  QList<Field> out;
  for (int i = from; i <= to; ++i) {
    Field f = shape;
    f.name = QString::fromUtf8(prefix) + (i == 0 ? QString() : QString::number(i));
    out.push_back(f);
  }
  return out;
}

// The named fields, each shaped like `shape`.
inline QList<Field> like(const Field& shape, std::initializer_list<const char*> names) {
  QList<Field> out;
  for (const char* n : names) {
    Field f = shape;
    f.name = QString::fromUtf8(n);
    out.push_back(f);
  }
  return out;
}

// The shared test-record header of every test form (docuno, dates, lot,
// supplier, people, place, kind, plant).
inline QList<Field> testHeader() {
  return {C("DOCUNO", 10), D("TDATE"),        D("CDATE"),       D("NDATE"),   D("NDATE1"),
          C("TNO", 15),    C("LOT", 10),      C("NAP_CODE", 4), C("NAP", 50), C("M_CODE", 4),
          C("MAN", 20),    C("C_CODE", 4),    C("CMAN", 20),    C("H_CODE", 4), C("HMAN", 20),
          C("SA_CODE", 4), C("SANJI", 40),    C("J_CODE", 4),   C("AGG", 40), C("CHAE", 40)};
}

// The product inspection's own fields of RCHK, after those the certificates read.
QList<Field> rchkOwnFields();

// Each family adds its tables to the list here, in its own file.
void addMixTables(QList<TableDef>& t);
void addConcreteTables(QList<TableDef>& t);
void addBinderTables(QList<TableDef>& t);
void addAdmixtureTables(QList<TableDef>& t);
void addFreshConcreteTables(QList<TableDef>& t);
void addSoundnessTables(QList<TableDef>& t);
void addDeleteriousTables(QList<TableDef>& t);
void addAshTables(QList<TableDef>& t);
void addMoistureTables(QList<TableDef>& t);
void addGcreTables(QList<TableDef>& t);
void addPhonebookTables(QList<TableDef>& t);
void addInspectionTables(QList<TableDef>& t);
void addWashingTables(QList<TableDef>& t);
void addBlendTables(QList<TableDef>& t);
void addEquipmentTables(QList<TableDef>& t);
void addFieldMixTables(QList<TableDef>& t);
void addBasisTables(QList<TableDef>& t);
void addStandardTables(QList<TableDef>& t);
void addTrialTables(QList<TableDef>& t);
void addWsachkTables(QList<TableDef>& t);
void addChartTables(QList<TableDef>& t);
void addWeighingTables(QList<TableDef>& t);
// The weighing forms' workstation tables (KDBF\DONG, PDBF\DONG, PDBF\WCON,
// PDATA\DONG): outside the list, so that a start-up never makes them; the
// forms make them when they open them.
QList<TableDef> weighingWorkTables();

}  // namespace schema
