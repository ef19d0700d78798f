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
// looked at:
// - SAND (and the same path in AGG40): a typed density or absorption works
//   its mass back as a step after the box's own entry; after 예 the mass
//   gives way to the other's. To become one entry of both, as LOS's loss.
// - ANJUNG, ANJUNG2: the piles worked back from a typed share are rebuilt
//   from the rounded shares shown (44.9 for 45); the sweep expects the
//   masses of its control round, made from another row.
// - JUMTO, LOS Text1: the typed loss box already shows a loss computed from
//   the other's mass once pressed; the sweep looks for that only in a
//   widget's own field. LOS Text4: asked though the box showed the other's.
// - HJBHAP: the value a box shows, typed again over the other's, asks
//   nothing and keeps the other's.
// - DONG, WCON: the admixture boxes' multipliers (HMULT); GONGJUNG's plant
//   drop-down (Combo2); HAPSUN25's names; HAPSUNG's lot number: not yet
//   looked at.
// - RECONJU, RCHK3, WASH: a derived field follows at the next recalculation,
//   as the screen's rule says; the sweep compares it after a leave that runs
//   none. RCHK3 Check5: the lot number worked out from the tick.
// - STIP: every recalculation shows a message, and the sweep types on while
//   it is open. FLYAS: an editable drop-down, where the sweep's Home and
//   Return choose nothing. ADREP: the recalculation writes "00" where a
//   field reads as 0, as the other's letters in a digit-masked field do.
// Entries no longer met are told as "known, not met" at the end of a run.
const KnownFault kKnown[] = {
    {"ADREP", "", "the other stored the entry's fields, 아니오", "4 widgets (종결기준1, 종결시험1, 초결기준1, ...): the file holds 00 in CHSEC1, not WY"},
    {"ANJUNG", "", "the other stored the entry's fields, 예", "9 widgets (TEXT21, TEXT22, TEXT23, ...): the file holds 38.2 in A11, not 38.3"},
    {"ANJUNG", "", "stored again while asked, 예", "10 widgets (TEXT21, TEXT22, TEXT23, ...): the file holds -51.9 in A11, not -11.3"},
    {"ANJUNG", "", "typed again what it shows, 예", "11 widgets (TEXT21, TEXT22, TEXT23, ...): 0 questions, not 1 (the other stored A11=8 A7=8; put in 45)"},
    {"ANJUNG", "text32", "the other stored the entry's fields, 아니오", "the file holds 7.9 in A11, not 8"},
    {"ANJUNG2", "", "the other stored the entry's fields, 예", "13 widgets (TEXT21, TEXT22, TEXT23, ...): the file holds 44.9 in A10, not 45"},
    {"ANJUNG2", "", "stored again while asked, 예", "13 widgets (TEXT21, TEXT22, TEXT23, ...): the file holds 8 in A10, not 44.9"},
    {"ANJUNG2", "", "typed again what it shows, 예", "15 widgets (TEXT1, TEXT21, TEXT22, ...): the file holds 8 in A10, not 44.9"},
    {"DONG", "", "the other stored the entry's fields, 예", "7 widgets (혼화제1, 혼화제11, 혼화제13, ...): 0 questions, not 1 (the other stored HMULT1=8; put in 4.5)"},
    {"DONG", "", "stored again while asked, 예", "7 widgets (혼화제1, 혼화제11, 혼화제13, ...): 0 questions, not 2 (the other stored HMULT1=12; put in 2.5)"},
    {"FLYAS", "Combo1", "the other stored the entry's fields, 예", "0 questions, not 1 (the other stored GUBUN=8; put in 1)"},
    {"FLYAS", "Combo1", "the other stored the entry's fields, 아니오", "0 questions, not 1 (the other stored GUBUN=8; put in 2)"},
    {"GONGJUNG", "Combo2", "the other stored the entry's fields, 예", "0 questions, not 1 (the other stored BP=8; put in 송  장 입력)"},
    {"GONGJUNG", "Combo2", "the other stored the entry's fields, 아니오", "0 questions, not 1 (the other stored BP=8; put in 동하중 입력)"},
    {"HAPSUN25", "", "the other stored the entry's fields, 예", "5 widgets (규격, 시험자, 채취자, ...): 0 questions, not 1 (the other stored MAN=WY; put in QA)"},
    {"HAPSUN25", "", "stored again while asked, 예", "5 widgets (규격, 시험자, 채취자, ...): 0 questions, not 2 (the other stored MAN=WU; put in QB)"},
    {"HAPSUNG", "로트번호", "the other stored the entry's fields, 예", "the file holds QA in TNO, not "},
    {"HJBHAP", "", "typed again what it shows, 예", "29 widgets (Dpk1, Dpk2, Embossedfield2, ...): 0 questions, not 1 (the other stored HJANG=WY; put in QB)"},
    {"JUMTO", "Text1", "the other stored the entry's fields, 예", "0 questions, not 1 (the other stored GCSW1=8 JUMTO1=8; put in 23)"},
    {"JUMTO", "Text2", "the other stored the entry's fields, 예", "0 questions, not 1 (the other stored GCSW2=8 JUMTO2=8; put in 23)"},
    {"JUMTO", "Text1", "the other stored the entry's fields, 아니오", "0 questions, not 1 (the other stored GCSW1=8 JUMTO1=8; put in 45)"},
    {"JUMTO", "Text2", "the other stored the entry's fields, 아니오", "0 questions, not 1 (the other stored GCSW2=8 JUMTO2=8; put in 45)"},
    {"JUMTO", "Text1", "stored again while asked, 예", "0 questions, not 2 (the other stored GCSW1=12 JUMTO1=12; put in 45)"},
    {"JUMTO", "Text2", "stored again while asked, 예", "0 questions, not 2 (the other stored GCSW2=12 JUMTO2=12; put in 45)"},
    {"JUMTO", "Text1", "typed again what it shows, 예", "0 questions, not 1 (the other stored GCSW1=8 JUMTO1=8; put in 45)"},
    {"JUMTO", "Text2", "typed again what it shows, 예", "0 questions, not 1 (the other stored GCSW2=8 JUMTO2=8; put in 45)"},
    {"LOS", "Text4", "stored again while asked, 예", "1 questions, not 0 (the other stored DUNG=; put in 2)"},
    {"LOS", "Text1", "stored again while asked, 예", "0 questions, not 2 (the other stored GCSW1=12 LOS1=12; put in 45)"},
    {"LOS", "Text1", "the other stored the entry's fields, 예", "0 questions, not 1 (the other stored GCSW1=8 LOS1=8; put in 23)"},
    {"LOS", "Text1", "the other stored the entry's fields, 아니오", "0 questions, not 1 (the other stored GCSW1=8 LOS1=8; put in 45)"},
    {"LOS", "Text1", "typed again what it shows, 예", "0 questions, not 1 (the other stored GCSW1=8 LOS1=8; put in 45)"},
    {"RCHK3", "염화물량1", "the other stored the entry's fields, 예", "the file holds  in PAN, not 불합격"},
    {"RCHK3", "온도1", "the other stored the entry's fields, 예", "the file holds 불합격 in PAN, not "},
    {"RCHK3", "Check5", "the other stored the entry's fields, 예", "the file holds QB010101 in TNO, not QB01"},
    {"RCHK3", "염화물량1", "the other stored the derived fields, 예", "the file holds  in PAN, not 불합격"},
    {"RCHK3", "온도1", "the other stored the derived fields, 예", "the file holds 불합격 in PAN, not "},
    {"RECONJU", "Dpk1", "the other stored the entry's fields, 예", "the file holds 2031-02-03 in CDATE, not (empty)"},
    {"RECONJU", "Dpk1", "the other stored the entry's fields, 아니오", "the file holds 2031-02-03 in CDATE, not 2030-06-14"},
    {"RECONJU", "Dpk1", "the other stored the derived fields, 예", "the file holds 2030-07-21 in CDATE, not (empty)"},
    {"RECONJU", "Dpk1", "stored again while asked, 예", "the file holds 2031-06-03 in CDATE, not 2030-06-14"},
    {"RECONJU", "Dpk1", "typed again what it shows, 예", "the file holds 2031-02-03 in CDATE, not 2030-06-14"},
    {"SAND", "Text10", "the other stored the entry's fields, 예", "the file holds 4.5 in BIJUNG12, not 1"},
    {"SAND", "Text1", "the other stored the entry's fields, 예", "the file holds 1.37 in BIJUNG1, not 22.96"},
    {"SAND", "Text2", "the other stored the entry's fields, 예", "the file holds 1.37 in BIJUNG12, not 22.96"},
    {"SAND", "Text10", "the other stored the derived fields, 예", "the file holds 4.5 in BIJUNG12, not 1"},
    {"SAND", "Text1", "the other stored the derived fields, 예", "0 questions, not 1 (the other stored BIJUNG11=12 BIJUNG21=12 CWT1=12; put in 23)"},
    {"SAND", "Text2", "the other stored the derived fields, 예", "0 questions, not 1 (the other stored BIJUNG12=12 BIJUNG22=12 CWT2=12; put in 23)"},
    {"SAND", "Text10", "stored again while asked, 예", "the file holds 2.5 in BIJUNG12, not 4.5"},
    {"SAND", "Text1", "stored again while asked, 예", "the file holds 1.5 in BIJUNG1, not 45"},
    {"SAND", "Text2", "stored again while asked, 예", "the file holds 1.5 in BIJUNG12, not 45"},
    {"SAND", "Text10", "typed again what it shows, 예", "the file holds 2.5 in BIJUNG12, not 4.5"},
    {"SAND", "Text1", "typed again what it shows, 예", "the file holds 1.37 in BIJUNG1, not 45"},
    {"SAND", "Text2", "typed again what it shows, 예", "the file holds 1.37 in BIJUNG12, not 45"},
    {"SAND", "Text1", "the other stored the entry's fields, 아니오", "the file holds 1.37 in BIJUNG1, not 8"},
    {"SAND", "Text2", "the other stored the entry's fields, 아니오", "the file holds 7.98 in BIJUNG2, not 8"},
    {"STIP", "", "the other stored the entry's fields, 예", "24 widgets (ar1, ar2, ar3, ...): 0 questions, not 1 (the other stored S811=8; put in 23)"},
    {"STIP", "", "stored again while asked, 예", "24 widgets (ar1, ar2, ar3, ...): 0 questions, not 2 (the other stored S811=12; put in 45)"},
    {"WASH", "", "the other stored the entry's fields, 예", "7 widgets (몰탈수중, 몰탈잔골수중, 수신, ...): the file holds 1 in BP, not 0"},
    {"WASH", "수신", "the other stored the entry's fields, 아니오", "the file holds 8 in BP, not 1"},
    {"WASH", "수신", "the other stored the derived fields, 예", "0 questions, not 1 (the other stored BP=7; put in QA)"},
    {"WASH", "", "stored again while asked, 예", "7 widgets (몰탈수중, 몰탈잔골수중, 수신, ...): the file holds 9 in BP, not 1"},
    {"WASH", "", "typed again what it shows, 예", "7 widgets (몰탈수중, 몰탈잔골수중, 수신, ...): the file holds 8 in BP, not 1"},
    {"WCON", "", "the other stored the entry's fields, 예", "25 widgets (계량10, 계량11, 계량12, ...): 0 questions, not 1 (the other stored HMULT1=8; put in 4.5)"},
    {"WCON", "", "stored again while asked, 예", "7 widgets (혼화제1, 혼화제11, 혼화제13, ...): 0 questions, not 2 (the other stored HMULT1=12; put in 2.5)"},
};

}  // namespace app::person_testing
