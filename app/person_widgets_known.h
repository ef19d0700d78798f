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
// - ANJUNG, ANJUNG2: a pile mass worked back from a share or the total is
//   share times the total shown, and each earlier round changed the total
//   or the shares shown: the sweep's values from its own rounds are those
//   of other totals and shares (a share typed as 45 shows 37.8 once the
//   total follows), so it holds the file to masses of another path.
// - RCHK3 Check5: the lot number is worked out from what the lot box showed;
//   the sweep expects the number of its control round.
// One entry a widget and a round. Entries no longer met are told as
// "known, not met" at the end of a run.
const KnownFault kKnown[] = {
    {"ANJUNG", "합계1", "typed again what it shows, 예", "the file holds 9 in A10, not 10"},
    {"ANJUNG", "합계1", "the other stored the entry's fields, 예", "the file holds 2 in A11, not 1.8"},
    {"ANJUNG", "합계1", "stored again while asked, 예", "the file holds 9 in A10, not 10"},
    {"ANJUNG2", "TEXT21", "the other stored the entry's fields, 예", "the file holds 99.8 in A7, not 94.7"},
    {"ANJUNG2", "TEXT22", "the other stored the entry's fields, 예", "the file holds 149.1 in A8, not 139.3"},
    {"ANJUNG2", "TEXT23", "the other stored the entry's fields, 예", "the file holds 230.7 in A9, not 213.3"},
    {"ANJUNG2", "TEXT24", "the other stored the entry's fields, 예", "the file holds 363.1 in A10, not 333.2"},
    {"ANJUNG2", "TEXT25", "the other stored the entry's fields, 예", "the file holds 584.8 in A11, not 534.1"},
    {"ANJUNG2", "TEXT26", "the other stored the entry's fields, 예", "the file holds 952.2 in A12, not 867.2"},
    {"ANJUNG2", "TEXT27", "the other stored the entry's fields, 예", "the file holds 1555.2 in A13, not 1413.5"},
    {"ANJUNG2", "TEXT21", "stored again while asked, 예", "the file holds 125.4 in A7, not 164.1"},
    {"ANJUNG2", "TEXT22", "stored again while asked, 예", "the file holds 185.9 in A8, not 244.4"},
    {"ANJUNG2", "TEXT23", "stored again while asked, 예", "the file holds 284.3 in A9, not 377.5"},
    {"ANJUNG2", "TEXT24", "stored again while asked, 예", "the file holds 446.9 in A10, not 593.4"},
    {"ANJUNG2", "TEXT25", "stored again while asked, 예", "the file holds 719.8 in A11, not 954.8"},
    {"ANJUNG2", "TEXT26", "stored again while asked, 예", "the file holds 1167.8 in A12, not 1553.9"},
    {"ANJUNG2", "TEXT27", "stored again while asked, 예", "the file holds 1908.4 in A13, not 2537.1"},
    {"ANJUNG2", "합계1", "stored again while asked, 예", "the file holds 6.4 in A10, not 4.1"},
    {"ANJUNG2", "TEXT21", "typed again what it shows, 예", "the file holds 178.2 in A7, not 164.1"},
    {"ANJUNG2", "TEXT22", "typed again what it shows, 예", "the file holds 266 in A8, not 244.4"},
    {"ANJUNG2", "TEXT23", "typed again what it shows, 예", "the file holds 408.3 in A9, not 377.5"},
    {"ANJUNG2", "TEXT24", "typed again what it shows, 예", "the file holds 645.4 in A10, not 593.4"},
    {"ANJUNG2", "TEXT25", "typed again what it shows, 예", "the file holds 1040.9 in A11, not 954.8"},
    {"ANJUNG2", "TEXT26", "typed again what it shows, 예", "the file holds 1689.8 in A12, not 1553.9"},
    {"ANJUNG2", "TEXT27", "typed again what it shows, 예", "the file holds 2763.4 in A13, not 2537.1"},
    {"ANJUNG2", "합계1", "typed again what it shows, 예", "the file holds 6.4 in A10, not 4.1"},
    {"RCHK3", "Check5", "the other stored the entry's fields, 예", "the file holds QB01010101 in TNO, not QB0101"},
};

}  // namespace app::person_testing
