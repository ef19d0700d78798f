#pragma once
// Check2 "표면수불러오기" of the field mix screens: the moisture and overlaps
// in force at the kept mixing time taken from the day's log, then the
// form recalculated and the record list given the focus.
class QCheckBox;

namespace frame {
class BaseForm;
}

namespace fieldmix {

// `minute` -1: the time is no minute of the day; the user is asked for
// HH:MM and nothing is written. The check box is cleared either way.
void takeMoistureAt(frame::BaseForm& form, QCheckBox* check2, int minute);

}  // namespace fieldmix
