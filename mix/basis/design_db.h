#pragma once
// The newer mix design documents: the container nasatest of the data folder
// (a parent row per document in 설계기준자료, nine children by DOCUNO), the
// chart rows of the workstation's graphwc, the document numbers, the copy
// of the last document and the material lookup.
#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "platform/xbase/workarea.h"

namespace shell {
class Runtime;
}

namespace basis {

// The parent table and the nine children in the order a new document copies them.
QString designParent();
const QStringList& designChildren();

// The number after `last` on `today`: YYYYMMDD and a two-digit serial, the
// serial counting on only while the whole date part is today's. Empty when
// today already has 99 documents.
QString nextDesignNumber(const QString& last, const QDate& today);

// One row of 재료시험결과 as the lookup leaves it current.
struct Material {
  QString name, kind, maker;
  double density = 0, fm = 0, absorption = 0, ratio = 0;
};

class DesignDb {
 public:
  // Opens the ten tables (the container is made, empty, when the data folder
  // lacks it) and graphwc (ten rows), each in a free work area of the run,
  // unbuffered; every child is related to the parent on DOCUNO. The parent
  // stands on its last row.
  explicit DesignDb(shell::Runtime& rt);
  ~DesignDb();
  DesignDb(const DesignDb&) = delete;
  DesignDb& operator=(const DesignDb&) = delete;

  shell::Runtime& runtime() const { return rt_; }
  xb::WorkArea& parent() const { return table(designParent()); }
  xb::WorkArea& table(const QString& name) const;
  xb::WorkArea& graph() const;

  // The current document's number, also put into ddocuno.
  QString docuno() const;
  void goLast();
  bool choose(const QString& docuno);

  // Record numbers of the current document's rows of a child, in DOCUNO order.
  std::vector<int> rows(const QString& child) const;
  // Stands the child on the document's first row; false (at EOF) when it has none.
  bool first(const QString& child) const;

  // "입력": a new document copied from the last one; its number, or empty when
  // the day's serials are used up (the user is told).
  QString newDocument(const QDate& today = QDate::currentDate());
  // The rows the pages bind that the current document lacks, appended: a
  // first document, or one copied from a document made without them. The
  // materials by the names the computations look up (when it has none), one
  // row of 배합강도결정, 배합기준자료 and 보정조건, and three trial batches
  // and strength rows (배치순서 1 to 3). How many rows were added.
  int completeRows();
  // The rows of `oldNo` in `table` copied under `newNo`; how many.
  int 신규데이타입력(const QString& table, const QString& newNo, const QString& oldNo);
  // Marks the document's rows of `table` deleted; how many.
  int 데이타삭제(const QString& table, const QString& no);
  // The document's first material whose trimmed name begins with `key`;
  // none: the user is told and nothing is returned. A found row without a
  // density is told too, and returned.
  std::optional<Material> 재료량정보찾기(const QString& key) const;

 private:
  shell::Runtime& rt_;
  std::map<QString, int> areas_;
  int graph_ = 0;
};

}  // namespace basis
