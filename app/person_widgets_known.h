// The person widget sweep's known faults: what it finds on screens whose
// mending is left for later. Told, and the sweep passes on them; a fault not
// listed here fails it.
#pragma once

#include <vector>

namespace app::person_testing {

// A fault on another widget, or of another round, fails.
struct KnownFault {
  const char* form;    // the screen
  const char* widget;  // the widget's name; "" every widget of the screen
  const char* round;   // the start of the round's name ("" any round)
  const char* seen;    // what a person sees
};
// What the sweep met when it last ran every shard to its end, each screen
// looked at on the display. One entry a widget and a round. Entries no
// longer met are told as "known, not met" at the end of a run.
inline const std::vector<KnownFault> kKnown = {
};

}  // namespace app::person_testing
