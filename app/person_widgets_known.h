// The person widget sweep's known faults: what it finds on screens whose
// mending is left for later. Told, and the sweep passes on them; a fault not
// listed here fails it.
#pragma once

namespace app::person_testing {

// A fault on another widget, or of another round, fails.
struct KnownFault {
  const char* form;    // the screen
  const char* widget;  // the widget's name; "" every widget of the screen
  const char* round;   // the start of the round's name ("" any round)
  const char* seen;    // what a person sees
};
// What the sweep met when it last ran every shard to its end, each screen
// looked at on the display:
// - RCHK3 Check5: the lot number is worked out from what the lot box showed;
//   the sweep expects the number of its control round.
// One entry a widget and a round. Entries no longer met are told as
// "known, not met" at the end of a run.
const KnownFault kKnown[] = {
    {"RCHK3", "Check5", "the other stored the entry's fields, 예", "the file holds QB01010101 in TNO, not QB0101"},
};

}  // namespace app::person_testing
