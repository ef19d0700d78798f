/*
 * Fills in missing frame variables, matches form names against keys, and maps dialog names to
 * callbacks. The parts share no state: variables live in the registry passed in, openers in one
 * table private to this unit. An opener has to be registered before openDialog can run it; until
 * then the user gets a message instead.
 */
#include "frame/globals.h"

#include <QHash>
#include <QWidget>

#include "platform/ui/messages.h"
#include "platform/vars/vars.h"

namespace frame {

namespace {
QHash<QString, DialogOpener>& dialogs() {
  // Built on the first call, so registering works even during static initialisation.
  static QHash<QString, DialogOpener> d;
  return d;
}

void declareIfMissing(vars::Registry& g, const QString& name, const QVariant& v) {
  // A Bool counts as unset, so an existing true or false is replaced, while a number or text
  // already there stays.
  if (!g.exists(name) || g.get(name).typeId() == QMetaType::Bool) g.declare(name, v);
}
}  // namespace

void declareFrameGlobals(vars::Registry& g) {
  declareIfMissing(g, "MMSX", QStringLiteral("1"));
  declareIfMissing(g, "SSNO", 0);
  declareIfMissing(g, "msx", QStringLiteral("1"));
  declareIfMissing(g, "msx1", QStringLiteral("1"));
  declareIfMissing(g, "t_cnt", 0);
  declareIfMissing(g, "finame", QString());
  declareIfMissing(g, "ddocuno", QString());
  declareIfMissing(g, QStringLiteral("현레코드위치"), 0);
  declareIfMissing(g, "work", 0);
  declareIfMissing(g, "PRT_JONG", 1);
  declareIfMissing(g, QStringLiteral("검사종류"), 1);
  declareIfMissing(g, QStringLiteral("R_마우스"), 1);
  declareIfMissing(g, QStringLiteral("코드순"), 1);
  // Existence alone decides here; a Bool value is left as it is.
  if (!g.exists("form_name")) g.declare("form_name");
  if (!g.exists("aMsx")) {
    QVariantList l;
    for (int i = 1; i <= 20; ++i) l << QString::number(i);
    g.declare("aMsx", l);
  }
  if (!g.exists(QStringLiteral("보정방법"))) g.declare(QStringLiteral("보정방법"), QVariantList{"1", "2"});
}

bool formIs(const QString& finame, const QString& key) {
  // Only the form name is trimmed, so a blank in the key must match.
  return finame.trimmed().startsWith(key, Qt::CaseInsensitive);
}

bool formIsAny(const QString& finame, const QStringList& keys) {
  for (const QString& k : keys)
    if (formIs(finame, k)) return true;
  return false;
}

bool formIsAnyOf(const QString& finame, const char* keys) {
  // Doubled blanks must yield no empty key, since an empty prefix matches any non-empty name.
  return formIsAny(finame, QString::fromUtf8(keys).split(u' ', Qt::SkipEmptyParts));
}

void registerDialog(const QString& name, DialogOpener opener) {
  if (opener)
    dialogs().insert(name, std::move(opener));
  else
    dialogs().remove(name);
}

bool hasDialog(const QString& name) { return dialogs().contains(name); }

bool openDialog(const QString& name, const QString& arg) {
  auto it = dialogs().find(name);
  if (it == dialogs().end()) {
    ui::message(QStringLiteral("준비 중입니다"), name);
    return false;
  }
  DialogOpener copy = it.value();  // the opener may register others meanwhile
  copy(arg);
  return true;
}

void text_backcol(QWidget*) {}

}  // namespace frame
