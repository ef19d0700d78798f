#include "plant/production/batchrecord.h"

#include <QDir>

#include "frame/numbering.h"
#include "mix/series_files.h"
#include "platform/xbase/writekinds.h"
#include "platform/num/num.h"
#include "platform/paths/mapper.h"
#include "platform/text/text.h"
#include "platform/ui/messages.h"
#include "platform/vars/vars.h"
#include "platform/xbase/dbf.h"
#include "platform/xbase/session.h"
#include "platform/xbase/workarea.h"
#include "plant/production/batchimport.h"
#include "plant/production/gongjung.h"
#include "shell/dataservices.h"
#include "shell/runtime.h"

namespace production::batchimport {

namespace {

// Writes a value into the host's field whatever its type; a field the host
// lacks is left alone.
void put(xb::WorkArea& wa, const QString& name, const xb::Value& v) {
  const int pos = wa.fieldPos(name);
  if (!pos) return;
  const xb::Field& f = wa.field(pos);
  switch (f.type) {
    case xb::FieldType::Character:
    case xb::FieldType::Memo:
      wa.replace(pos, v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int ? num::shortest(v.toDouble())
                                                                                          : v.toString());
      break;
    case xb::FieldType::Date:
      wa.replace(pos, v.toDate());
      break;
    case xb::FieldType::Integer:
      wa.replace(pos, int(num::val(v.toString())));
      break;
    case xb::FieldType::Logical:
      wa.replace(pos, v.toBool());
      break;
    default:
      wa.replace(pos, v.typeId() == QMetaType::QString ? num::val(v.toString()) : v.toDouble());
  }
}

QString textOf(const xb::WorkArea& wa, const char* field) {
  return wa.fieldPos(QString::fromLatin1(field)) ? wa.get(QString::fromLatin1(field)).toString() : QString();
}
double numberOf(const xb::WorkArea& wa, const QString& field) {
  if (field.isEmpty() || !wa.fieldPos(field)) return 0;
  const xb::Value v = wa.get(field);
  return v.typeId() == QMetaType::QString ? num::val(v.toString()) : v.toDouble();
}

// The host's new row: a copy of its last row. The first of an opening takes
// the imported day's next number and is committed by the numbering; the
// others share that number.
bool newRecord(shell::Runtime& rt, xb::WorkArea& host, const QDate& day, Opening& opening) {
  host.goBottom();
  if (opening.count == 0 || opening.docuno.isEmpty()) {
    const frame::NewDocument nd = frame::appendNewDocument(host, day);
    switch (nd.outcome) {
      case frame::NewDocument::DayFull:
        ui::message(QStringLiteral("오늘 입력한 서류가 99개입니다. 하루에 99개까지만 입력할 수 있습니다!"));
        return false;
      case frame::NewDocument::LockRefused:
        ui::message(QStringLiteral(
            "다른 작업자가 서류를 입력하고 있어 새 서류번호를 만들지 못했습니다. 잠시 후 다시 누르세요!"));
        return false;
      case frame::NewDocument::Appended: break;
    }
    shell::reportCommit(rt, host.number(), nd.commit);
    opening.docuno = nd.docuno;
  } else {
    xb::Row r = host.eof() ? host.store().blankRow() : host.currentRow();
    r.deleted = false;
    host.appendRow(r);
    host.replace("docuno", opening.docuno);
  }
  rt.g().set("ddocuno", opening.docuno);
  return true;
}

// The series' mix file, MDBF\MDESIGN<series> of the workstation folder; one
// the workstation lacks is made from the plant's mixes of the series, as the
// mix screens make theirs. Empty when it can be neither found nor made.
QString mixFilePath(shell::Runtime& rt, const QString& series) {
  try {
    return mix::workingCopy(rt, QStringLiteral("MDESIGN"), series);
  } catch (const xb::Error&) {
    return {};
  }
}

// The browse's title names the series in mmsx, a public of the mix screens.
void setPublic(shell::Runtime& rt, const QString& name, const QVariant& v) {
  if (rt.g().exists(name))
    rt.g().set(name, v);
  else
    rt.g().declare(name, v);
}

bool find(xb::WorkArea& md, const std::function<bool()>& match) {
  md.clearOrder();
  for (md.goTop(); !md.eof(); md.skip())
    if (match()) return true;
  return false;
}

// A row appended after the last one with the next code, written at once.
void appendMix(xb::WorkArea& md, const InvoiceValues& inv) {
  md.clearOrder();
  md.goBottom();
  const double last = md.eof() ? 0 : md.get("CODE").toDouble();
  md.appendBlank();
  md.replace("CODE", last + 1);
  md.replace("GMAX", inv.gmax);
  md.replace("HCGD", inv.strength);
  md.replace("SLMP", inv.slump);
  md.commitRow();
}

void noMixFile(const QString& series) {
  ui::message(QStringLiteral("MDBF\\MDESIGN%1 배합 화일이 없습니다!!").arg(series), QStringLiteral("확인"));
}

bool commitHost(shell::Runtime& rt, xb::WorkArea& host) {
  return shell::reportCommit(rt, host.number(), host.tableUpdateLocked());
}

Made weighingRecord(shell::Runtime& rt, const RecordInput& in, const HostLayout& l, Opening& opening) {
  xb::WorkArea& host = *rt.session().area(1);
  xb::WorkArea& batch = *in.batch;
  const InvoiceValues inv = invoiceValues(textOf(*in.invoice, "BHAP"), textOf(*in.invoice, "SAHO"),
                                          textOf(*in.invoice, "HYUN"), textOf(*in.invoice, "BCODE"));
  QString series = textOf(batch, "MSX").trimmed();
  if (series.isEmpty()) series = in.seriesBox.trimmed();
  if (!validSeries(series)) return Made::BadSeries;
  if (textOf(batch, "MSX").trimmed().isEmpty()) {
    batch.replace("MSX", series);
    batch.commitRow();
  }
  int code = mixCode(in.room, series.toInt(), numberOf(batch, "SNO"));
  QString designation;
  const QString path = mixFilePath(rt, series);
  if (path.isEmpty()) {
    noMixFile(series);
    designation = inv.spec;  // no file to name the mix: the invoice's designation stays
  } else {
    shell::ScratchArea md(rt, path, QStringLiteral("MDES_IMP"));
    if (find(*md, [&] { return int(md->get("CODE").toDouble()) == code; })) {
      designation = md->get("TYPE").toString();
    } else {
      appendMix(*md, inv);
      setPublic(rt, "mmsx", series);
      if (in.browse) in.browse(*md);
      // What the browse left current decides; past the end is no mix.
      code = md->eof() ? 0 : int(md->get("CODE").toDouble());
      designation = md->eof() ? QString() : md->get("TYPE").toString();
    }
  }

  if (!newRecord(rt, host, in.day, opening)) return Made::NoDocument;
  put(host, l.date, in.day);
  if (!l.time.isEmpty()) put(host, l.time, textOf(batch, "TIME"));
  put(host, l.sno, double(code));
  put(host, l.m3, numberOf(batch, "M3"));
  for (const auto& [field, source] : l.masses) {
    const double v = numberOf(batch, source);
    if (l.massesAsText)
      host.replace(field, weighedText(field.mid(3).toInt(), v));
    else
      put(host, field, v);
  }
  put(host, l.type, designation);
  put(host, l.msx, series);
  put(host, l.ps1, numberOf(batch, "SMS1"));
  put(host, l.ps2, numberOf(batch, "SMS2"));
  put(host, l.nap, inv.nap);
  return commitHost(rt, host) ? Made::Made : Made::CommitFailed;
}

// The customer's code in GORAE (area 2): the row whose trimmed name equals
// the text, else a new row after the highest code. A blank text has none.
QString customerCode(shell::Runtime& rt, const QString& nap) {
  if (nap.trimmed().isEmpty()) return {};
  xb::WorkArea* gorae = rt.session().area(2);
  if (!gorae) return {};
  const int previous = rt.session().selected();
  rt.session().select(2);
  if (gorae->tags().contains(QStringLiteral("코드별"), Qt::CaseInsensitive))
    gorae->setOrder(QStringLiteral("코드별"));
  QString code;
  for (gorae->goTop(); !gorae->eof(); gorae->skip())
    if (text::alltrim(gorae->get("GONAME").toString()) == nap.trimmed()) {
      code = gorae->get("CODE").toString().trimmed();
      break;
    }
  if (code.isEmpty()) {
    QString highest;
    for (gorae->goTop(); !gorae->eof(); gorae->skip()) {
      const QString c = gorae->get("CODE").toString().trimmed();
      if (highest.isEmpty() || num::val(c) > num::val(highest)) highest = c;
    }
    code = nextCustomerCode(highest);
    gorae->appendBlank();
    gorae->replace("CODE", code);
    gorae->replace("GONAME", nap.trimmed());
    shell::reportCommit(rt, 2, gorae->tableUpdateLocked());
  }
  rt.session().select(previous);
  return code;
}

Made customerRecord(shell::Runtime& rt, const RecordInput& in, Opening& opening) {
  xb::WorkArea& host = *rt.session().area(1);
  const InvoiceValues inv = invoiceValues(textOf(*in.invoice, "BHAP"), textOf(*in.invoice, "SAHO"),
                                          textOf(*in.invoice, "HYUN"), textOf(*in.invoice, "BCODE"));
  const QString napCode = customerCode(rt, inv.nap);
  double code = 0;
  const QString path = mixFilePath(rt, inv.series);
  if (path.isEmpty()) {
    noMixFile(inv.series);
  } else {
    shell::ScratchArea md(rt, path, QStringLiteral("MDES_IMP"));
    const bool found = find(*md, [&] {
      return text::alltrim(md->get("GMAX").toString()) == inv.gmax && md->get("HCGD").toDouble() == inv.strength &&
             md->get("SLMP").toDouble() == inv.slump;
    });
    if (!found) {
      appendMix(*md, inv);
      setPublic(rt, QStringLiteral("코드순"), 1);
      setPublic(rt, "mmsx", inv.series);
      if (in.browse) in.browse(*md);
    }
    code = md->eof() ? 0 : md->get("CODE").toDouble();
  }
  if (!newRecord(rt, host, in.day, opening)) return Made::NoDocument;
  put(host, "NAP", inv.nap);
  put(host, "TYPE", inv.spec);
  put(host, "NAP_CODE", napCode);
  put(host, "SNO", code);
  put(host, "MSX", inv.series);
  return commitHost(rt, host) ? Made::Made : Made::CommitFailed;
}

}  // namespace

Made makeRecord(shell::Runtime& rt, const RecordInput& in, Opening& opening) {
  const int limit = recordLimit(in.host);
  if (limit && opening.count >= limit) {
    ui::message(limitMessage(limit), QStringLiteral("확인"));
    return Made::Limit;
  }
  if (!rt.session().area(1) || !in.invoice || in.invoice->eof()) return Made::NoRows;
  const auto layout = hostLayout(in.host);
  if (layout && (!in.batch || in.batch->eof())) return Made::NoRows;
  const int previous = rt.session().selected();
  // The batch import's own record (and the mix row it may add): made by the
  // command from the production room's rows, not typed.
  xb::SystemWrites import("import");
  const Made m = layout ? weighingRecord(rt, in, *layout, opening) : customerRecord(rt, in, opening);
  rt.session().select(previous);
  if (m == Made::Made || m == Made::CommitFailed) ++opening.count;
  return m;
}

}  // namespace production::batchimport
