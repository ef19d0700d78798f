#pragma once
// The cement acceptance report (CEREPORT) without widgets: the limit set by
// the 규격 name, the three mean strengths, the eleven item verdicts
// and the document's verdict. Nothing here is stored; the record keeps the
// typed values only.
#include <QList>
#include <QString>
#include <QStringList>

#include "lab/binder/rules.h"

namespace vars {
class Registry;
}

namespace binder {

struct CementLimits {
  bool slag = false;
  double str3, str7, str28, surface, autoclave, so3, mgo;
  double ignition = 3.0, chatelier = 10;
  // The captions of the labels 압축강도3일, 압축강도7일, 압축강도28일,
  // 비표면적, 오토클래브, 무수황산, 엠지오.
  QString cap3, cap7, cap28, capSurface, capAutoclave, capSo3, capMgo;
};

// Slag cement when the 규격 name holds "고로" anywhere.
CementLimits cementLimits(const QString& agg);

// The mean of three specimen texts: always over 3, rounded to one decimal,
// four characters wide.
QString cementMean(const QVariant& s1, const QVariant& s2, const QVariant& s3);
// Hours of a final set "HH:MM": the first two characters plus the last two
// over 60, of the five-character field.
double setHours(const QString& jong);

struct CementReport {
  CementLimits limits;
  QString str3, str7, str28;  // str28 three blanks while the 28-day mean is 0
  QList<QString> items;       // p1 .. p11
  QString jp;
};

CementReport cementReport(const Fields& doc);

// The report's publics, declared by Load and released by Unload.
QStringList cementPublics();
void publish(vars::Registry& g, const CementReport& r);

}  // namespace binder
