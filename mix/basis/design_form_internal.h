#pragma once
// What the parts of the mix design screen share: its title, the names of the
// container's tables, how a number is shown, a grid's column and a box's row.
#include <QString>

#include "mix/basis/design_form.h"
#include "platform/num/num.h"
#include "platform/xbase/store.h"

namespace basis {

const QString kTitle = QStringLiteral("콘크리트 배합설계");
const char* const P = "설계기준자료";
const char* const K = "배합강도결정";
const char* const M = "배합기준자료";
const char* const R = "보정조건";
const char* const G = "강도시험결과";
const char* const B = "배치시험결과";
const char* const S = "시방배합산출결과";
const char* const L = "재료시험결과";

inline QString u8(const char* s) { return QString::fromUtf8(s); }

inline bool isNumber(xb::FieldType t) {
  return t == xb::FieldType::Numeric || t == xb::FieldType::Float || t == xb::FieldType::Double ||
         t == xb::FieldType::Currency || t == xb::FieldType::Integer;
}

inline QString fixed(double v, int decimals) { return QString::number(num::round(v, decimals), 'f', decimals); }

// One column of a grid: the field, its heading, the decimals shown (-1: as
// stored; a text field with decimals holds a number) and the largest value typed.
struct GridCol {
  const char* field;
  const char* heading;
  int decimals = -1;
  double max = 0;
};

// What leaving a box runs.
enum class On { Nothing, RequiredStrength, Wc, Corrections, PageOneSa, Trials, FinalTrial, Chart, Specimen };

// A box of the screen: its key, the table and field it shows (none: a box the
// computations fill), its mask, and what leaving it runs.
struct DesignForm::BoxRow {
  const char* key;
  const char* table;
  const char* field;
  const char* mask;
  On on;
};

}  // namespace basis
