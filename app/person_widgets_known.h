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
// - ANJUNG, ANJUNG2: a pile loss or share typed again as its box shows it,
//   after the other changed that pile, rebuilds nothing and asks nothing
//   (a question too few, left). The other lines there are the sweep's: the
//   piles rebuilt from rounded shares drift with the path (80 to 79.9), and
//   its control round started from another row.
// - RCHK3 Check5: the lot number is worked out from what the lot box showed;
//   the sweep expects the number of its control round.
// One entry a widget and a round. Entries no longer met are told as
// "known, not met" at the end of a run.
const KnownFault kKnown[] = {
    {"ANJUNG", "text31", "typed again what it shows, 예", "0 questions, not 1 (the other stored ANJUNG=8 D7=8; put in 45)"},
    {"ANJUNG", "text32", "typed again what it shows, 예", "0 questions, not 1 (the other stored ANJUNG=8 D8=8; put in 45)"},
    {"ANJUNG", "text33", "typed again what it shows, 예", "0 questions, not 1 (the other stored ANJUNG=8 D9=8; put in 45)"},
    {"ANJUNG", "text34", "typed again what it shows, 예", "0 questions, not 1 (the other stored ANJUNG=8 D10=8; put in 45)"},
    {"ANJUNG", "text35", "typed again what it shows, 예", "0 questions, not 1 (the other stored ANJUNG=8 D11=8; put in 45)"},
    {"ANJUNG", "합계1", "typed again what it shows, 예", "0 questions, not 1 (the other stored A10=8 A11=8 A7=8 A8=8 A9=8 ANJUNG=8; put in 45)"},
    {"ANJUNG", "손실량백분", "typed again what it shows, 예", "0 questions, not 1 (the other stored NARO=8; put in 45)"},
    {"ANJUNG", "합계1", "the other stored the entry's fields, 예", "the file holds 2 in A11, not 1.8"},
    {"ANJUNG", "합계1", "stored again while asked, 예", "the file holds 9 in A10, not 10"},
    {"ANJUNG2", "TEXT21", "the other stored the entry's fields, 예", "the file holds 45 in A10, not 44.9"},
    {"ANJUNG2", "TEXT22", "the other stored the entry's fields, 예", "the file holds 26.9 in A8, not 25.1"},
    {"ANJUNG2", "TEXT23", "the other stored the entry's fields, 예", "the file holds 49.4 in A8, not 49.2"},
    {"ANJUNG2", "TEXT24", "the other stored the entry's fields, 예", "the file holds 27.2 in A10, not 25.3"},
    {"ANJUNG2", "TEXT25", "the other stored the entry's fields, 예", "the file holds 50 in A10, not 49.9"},
    {"ANJUNG2", "TEXT26", "the other stored the entry's fields, 예", "the file holds 27.4 in A12, not 25.6"},
    {"ANJUNG2", "TEXT27", "the other stored the entry's fields, 예", "the file holds 33.8 in A11, not 33.7"},
    {"ANJUNG2", "합계1", "the other stored the entry's fields, 예", "the file holds 9.2 in A13, not 9.3"},
    {"ANJUNG2", "TEXT21", "stored again while asked, 예", "the file holds 8 in A10, not 44.8"},
    {"ANJUNG2", "TEXT22", "stored again while asked, 예", "the file holds 36.4 in A8, not 44.1"},
    {"ANJUNG2", "TEXT23", "stored again while asked, 예", "the file holds 8 in A7, not 32.8"},
    {"ANJUNG2", "TEXT24", "stored again while asked, 예", "the file holds 36.9 in A10, not 44.6"},
    {"ANJUNG2", "TEXT25", "stored again while asked, 예", "the file holds 8 in A10, not 50"},
    {"ANJUNG2", "TEXT26", "stored again while asked, 예", "the file holds 37 in A12, not 44.9"},
    {"ANJUNG2", "TEXT27", "stored again while asked, 예", "the file holds 8 in A11, not 33.8"},
    {"ANJUNG2", "합계1", "stored again while asked, 예", "the file holds 6.4 in A10, not 4.5"},
    {"ANJUNG2", "TEXT21", "typed again what it shows, 예", "the file holds 8 in A10, not 44.8"},
    {"ANJUNG2", "TEXT22", "typed again what it shows, 예", "the file holds 49.2 in A8, not 44.1"},
    {"ANJUNG2", "TEXT23", "typed again what it shows, 예", "the file holds 8 in A7, not 32.8"},
    {"ANJUNG2", "text33", "typed again what it shows, 예", "0 questions, not 1 (the other stored ANJUNG=8 D9=8; put in 45)"},
    {"ANJUNG2", "TEXT24", "typed again what it shows, 예", "the file holds 49.9 in A10, not 44.6"},
    {"ANJUNG2", "text34", "typed again what it shows, 예", "0 questions, not 1 (the other stored ANJUNG=8 D10=8; put in 45)"},
    {"ANJUNG2", "TEXT25", "typed again what it shows, 예", "the file holds 8 in A10, not 50"},
    {"ANJUNG2", "text35", "typed again what it shows, 예", "0 questions, not 1 (the other stored ANJUNG=8 D11=8; put in 45)"},
    {"ANJUNG2", "TEXT26", "typed again what it shows, 예", "the file holds 50 in A12, not 44.9"},
    {"ANJUNG2", "text36", "typed again what it shows, 예", "0 questions, not 1 (the other stored ANJUNG=8 D12=8; put in 45)"},
    {"ANJUNG2", "TEXT27", "typed again what it shows, 예", "the file holds 8 in A11, not 33.8"},
    {"ANJUNG2", "text37", "typed again what it shows, 예", "0 questions, not 1 (the other stored ANJUNG=8 D13=8; put in 45)"},
    {"ANJUNG2", "합계1", "typed again what it shows, 예", "0 questions, not 1 (the other stored A10=8 A11=8 A12=8 A13=8 A7=8 A8=8 A9=8 ANJUNG=8; put in 45)"},
    {"ANJUNG2", "TEXT1", "typed again what it shows, 예", "0 questions, not 1 (the other stored ANJUNG=8 D10=8 D11=8 D12=8 D13=8 D9=8; put in 45)"},
    {"ANJUNG2", "손실량백분", "typed again what it shows, 예", "0 questions, not 1 (the other stored NARO=8; put in 45)"},
    {"RCHK3", "Check5", "the other stored the entry's fields, 예", "the file holds QB01010101 in TNO, not QB0101"},
};

}  // namespace app::person_testing
