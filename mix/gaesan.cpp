/*
 * Renumbers and recalculates the mixes of one series, shows the progress on a character grid and
 * commits the mix table once at the end. One snapshot and one sink serve the whole run, so band
 * rows appended for one mix are found by the next. The log is closed before the viewer opens it.
 */
#include "mix/gaesan.h"

#include <QDir>

#include "mix/design_tables.h"
#include "mix/engine.h"
#include "mix/mixlog.h"
#include "platform/num/num.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "shell/dataservices.h"
#include "shell/errors.h"
#include "shell/runtime.h"

namespace mix {

void TextGrid::put(int line, int column, const QString& text) {
  while (lines_.size() <= line) lines_ << QString();
  QString& l = lines_[line];
  // Pads a short line with blanks, so replace has characters to overwrite up to the end of the
  // text.
  if (l.size() < column + text.size()) l = l.leftJustified(column + text.size(), QLatin1Char(' '));
  l.replace(column, text.size(), text);
  if (changed) changed();
}

QString code4(double code) { return num::str(code, 4); }

std::pair<int, int> progressPlace(int n) {
  // Seventy places, five columns of fourteen; the list begins at the second.
  const int slot = (n + 1) % 70;
  return {17 + slot % 14, 33 + 13 * (slot / 14)};
}

GaesanRun gaesan(shell::Runtime& rt, const QString& series, double start, TextGrid& grid, const LogViewer& viewer) {
  // The series' mixes computed again from its tables: the command's results,
  // its renumbering and the old units it converts.
  xb::StepWrites step;
  GaesanRun run;
  // Series "3" then starts at 3000.
  if (start > 9999) start = num::val(series) * 1000;
  DesignSnapshot snap = db_mix(rt, series);
  xb::WorkArea* md = rt.session().area(kMixArea);
  if (!md) throw shell::Failure({11, QStringLiteral("50번 작업영역에 열린 테이블이 없습니다"), {}, QStringLiteral("gaesan"), 0});
  rt.session().select(kMixArea);
  md->goTop();
  if (md->eof()) {
    run.emptySeries = true;
    ui::message(QStringLiteral(" 먼저 규격명을 등록 하십시요!!!"));
    return run;
  }
  vars::Registry& g = rt.g();
  const bool byCode = !g.exists(QStringLiteral("코드순")) || g.number(QStringLiteral("코드순")) == 1;
  md->setOrder(byCode ? QStringLiteral("코드순") : QStringLiteral("규격순"));
  if (md->buffering() != xb::Buffering::Table) md->setBuffering(xb::Buffering::Table);
  // The visiting order is fixed here: renumbering does not move a row ahead.
  const std::vector<int> visit = md->visibleRecnos();

  run.logPath = QDir(rt.workstationFolder()).filePath(QStringLiteral("TDBF/GAESAN.TXT"));
  LogFile log(run.logPath);
  TableSink sink(rt, series, &log);
  double code = start;
  for (size_t n = 0; n < visit.size(); ++n) {
    code = start + double(n);
    grid.put(14, 35, QStringLiteral(" 시방배합표를 계산중 입니다...") + code4(code));
    md->go(visit[n]);
    const QString ggm = md->get("GMAX").toString();
    double hc = md->get("HCGD").toDouble();
    // Strengths of 100 and more are in the old unit: 240 becomes 24. The field is read again so
    // that the calculation uses the value as stored.
    if (hc >= 100) {
      md->replace("HCGD", hc / 10);
      hc = md->get("HCGD").toDouble();
    }
    const double slmp = md->get("SLMP").toDouble();
    // Slumps under 25 are taken as cm: 15 becomes 150 mm.
    if (slmp < 25) md->replace("SLMP", slmp * 10);
    const double sslmp = md->get("SLMP").toDouble();
    md->replace("CODE", code);
    ++run.mixes;
    // A mix without a strength keeps its new code but is not calculated, and takes no place in the
    // list.
    if (hc > 0) {
      const MixResult r = gaesan1(snap, {ggm, hc, sslmp}, sink);
      // The sink works on other tables, so the mix area is selected again before the result is
      // written.
      rt.session().select(kMixArea);
      writeMix(*md, r, snap.basics, g);
      if (r.flag == 1) run.problem = true;
      const auto [line, column] = progressPlace(run.computed++);
      grid.put(line, column, progressDesignation(ggm, hc, sslmp));
    }
  }
  run.lastCode = code;
  const xb::CommitResult committed = md->tableUpdate(false);
  log.close();
  run.committed = shell::reportCommit(rt, kMixArea, committed);
  rt.session().select(kMixArea);
  // A calculation problem takes precedence over a refused commit in the closing text.
  if (run.problem)
    run.closing = QStringLiteral(" 시방배합표 계산에 문제가 있습니다!. 설계조건을 확인 하십시요!!!");
  else if (!run.committed)
    run.closing = QStringLiteral(" 시방배합표 계산 결과를 저장하지 못했습니다!.");
  else
    run.closing = QStringLiteral(" 시방배합표 계산이 정상적으로 완료 되었습니다!.");
  grid.put(35, 35, run.closing + code4(run.lastCode));
  if (run.problem && viewer) viewer(run.logPath);
  return run;
}

}  // namespace mix
