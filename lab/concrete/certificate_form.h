#pragma once
// The strength certificates STREP, STREP2 and KANGDO: several sample rows a
// document, each judged against its designation and the limits typed on it;
// a row filled from a product inspection, the admixture lookup and the
// shipping date's rule. STREP differs only in its 7-day word.
#include <QDate>
#include <functional>

#include "frame/baseform.h"
#include "lab/concrete/strength.h"

class QComboBox;

namespace frame {
class HeaderLookup;
}

namespace concrete {

inline constexpr int kPrintRowsArea = 7;
inline constexpr int kAdmixtureArea = 8;
inline constexpr int kInspectionArea = 20;

// The product inspection list's columns: field, heading, width in characters.
struct InspectionColumn {
  const char* field;
  const char* heading;
  int width;
};
const QList<InspectionColumn>& inspectionColumns();

class CertificateForm : public frame::BaseForm {
  Q_OBJECT

 public:
  CertificateForm(shell::Runtime& rt, const QString& name, const QString& caption, const QString& title,
                  Certificate kind, QWidget* parent);

  void 화면계산표시() override;
  void beforePrintRows(const QString& docuno) override;

  // `rchk_data`: the inspection list opened on the first inspection sampled
  // on `date`; the row current when it closes is copied into the current
  // certificate row, which is then recalculated. False when nothing was copied.
  bool rchk_data(const QDate& date);
  // The list window; tests replace it. It gets the inspection area placed on
  // the first row of the date (or past the end) and returns whether a row is
  // current when it closes.
  std::function<bool(xb::WorkArea&)> inspectionList;

  // The shipping date's rule, when a changed date is confirmed in Dpk1.
  void shippingDateConfirmed();
  // The dates that follow from the shipping date.
  QStringList stepResultFields() const override { return {QStringLiteral("cdate"), QStringLiteral("bdate")}; }
  frame::HeaderLookup* admixture() const { return admixture_; }
  const Verdict& lastVerdict() const { return last_; }
  Certificate kind() const { return kind_; }

 protected:
  QStringList resultPublics() const override { return certificatePublics(); }
  void loadStep() override;
  void build() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool showInspectionList(xb::WorkArea& rchk);
  Certificate kind_;
  QString title_;
  Verdict last_;
  frame::HeaderLookup* admixture_ = nullptr;
  QDate dpk1Seen_;  // the shipping date when Dpk1 was entered or last confirmed
  // Enter, then leaving the import date unchanged, imports once.
  bool importConfirmed_ = false;
  QDate importedDate_;
};

}  // namespace concrete
