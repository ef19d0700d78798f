#pragma once
// The frame's public variables, the rule by which the frame compares form
// names, and the registry through which its buttons open the shared dialogs.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace vars {
class Registry;
}

namespace frame {

// Declares the frame's own publics that start-up does not (MMSX, SSNO, t_cnt)
// and gives the frame variables a usable value where start-up left them unset.
void declareFrameGlobals(vars::Registry& g);

// Every comparison of a form name with a key in the frame: true when the name
// begins with the key, so RCHK also matches RCHK2 and RCHK3.
bool formIs(const QString& finame, const QString& key);
bool formIsAny(const QString& finame, const QStringList& keys);
// The same for keys written in one blank-separated text, as the frame's tables hold them.
bool formIsAnyOf(const QString& finame, const char* keys);

// Shared dialogs by name (인쇄대화상자, 삭제대화상자, 결재난대화상자, 관련규격1,
// the lot lists, intnet ...). An opener gets the argument of the call (the
// web address for intnet, empty otherwise). Registering again replaces; an
// empty opener removes.
using DialogOpener = std::function<void(const QString& arg)>;
void registerDialog(const QString& name, DialogOpener opener);
bool hasDialog(const QString& name);
// Opens the dialog and returns true; without an opener shows "준비 중입니다"
// and returns false.
bool openDialog(const QString& name, const QString& arg = {});

// The dialogs' background call: every test form calls it once from its init
// step; nothing relies on its effect.
void text_backcol(QWidget* form);

}  // namespace frame
