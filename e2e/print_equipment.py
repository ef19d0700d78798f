#!/usr/bin/env python3
"""The window-less print of a plant equipment check over its fixture data
folder.

usage: print_equipment.py FORM KVQC FIXTURE WORKDIR

Prints the form's fixture documents into one PDF and checks that each page
carries its title and document number and, on its -layout lines with the blanks
removed, the results and verdicts of the document. Page 1 is kept as
page-1.png in WORKDIR.
"""
import sys

import printcheck as pc
from printcheck import row

PASS, FAIL = "합격", "불합격"
GOOD2, NOGOOD2 = "양호", "불량"
# Per form: the documents in print order, each with its number of pages, the
# rows its pages must show (each found on one line, blanks removed), further
# texts anywhere ("!" first: nowhere), and lines counted by their beginning.
CASES = {
    "MISUNG": [
        ("2026122101", 1, [
            row("공기용적(ℓ)", "0.315", "0.336"),
            row("5MM체에남는골재량용적(ℓ)", "2.340", "2.264"),
            row("모르터의질량(㎏)", "10.30", "10.40"),
            row("모르터의용적(ℓ)", "4.345", "4.400"),
            row("모르터의단위용적질량(㎏/㎥)", "2371", "2364"),
            row("단위굵은골재량(㎏/㎥)", "886", "857"),
            row("단위용적질량차(％)", "0.15", "0.8이하"),
            row("단위굵은골재량차(％)", "1.66", "5.0이하"),
            row("종합판정", PASS),
        ], [row("B/P구분", "1호기")], {}),
        # The first sample alone: both differences 100, the fail word.
        ("2026122102", 1, [
            row("단위용적질량차(％)", "100", "0.8이하"),
            row("단위굵은골재량차(％)", "100", "5.0이하"),
            row("종합판정", FAIL),
        ], [], {}),
    ],
    # Nineteen trucks, one added after the next document was begun, print
    # once on two pages of 18 lines; the two trucks of 02 on one page.
    "MTRUCK": [
        ("2026122101", 2, [
            row("차0001", "150", "121", "29", PASS),
            row("차0002", "150", "119", "31", FAIL),
            row("차0003", "150", "123", "27", PASS),
            row("차0019", "180", "0", "180", FAIL),
        ], [row("현장명", "한빛건설현장")], {"차00": 19}),
        ("2026122102", 1, [
            row("차0101", "100", "140", "40", FAIL),
            row("차0102", "0", "0", "0", PASS),
        ], [], {"차0": 2}),
    ],
    "RECONJU": [
        ("2026122101", 1, [
            row("실질량(kg)", "1,200", "13,801"),
            row("기준콘크리트질량(kg)", "1,150", "13,800"),
            row("과부족(kg)", "50", "1"),
            row("과부족율(%)", "4.3", "0.0"),
            row("판정", PASS, PASS),
        ], [row("시험일자", "2026년12월21일")], {}),
    ],
    "JUNG": [
        ("2026122101", 1, [
            row("측정", "510", "510.05"),
            row("골재1[G1]오차율", "2.00", "2.01", "0.00"),
            row("판정", GOOD2, NOGOOD2, GOOD2),
            row("골재2[G2]오차율", "0.26", "0.00"),
            row("모래3[S3]오차율", "-12.3", "0.00"),
            row("물1[W1]오차율", "1.00", "0.00"),
            row("판정", PASS, PASS),
            row("혼화제6[AD6]오차율", "*****", "0.00"),
            row("판정", NOGOOD2, GOOD2),
        ], [], {"판정": 18}),
    ],
    # The older first page prints its own scales with the same layout.
    "jung1": [
        ("2026122201", 1, [
            row("시멘트1[C1]오차율", "1.00", "4.00", "0.00"),
            row("판정", PASS, "불합격", PASS),
            row("물1[W1]오차율", "1.00", "0.00"),
        ], [], {}),
    ],
    # Its second page prints, window-less too, the scales it holds.
    "jung2": [
        ("2026122201", 1, [
            row("혼화제2[AD2]오차율", "1.00", "0.00"),
            row("판정", "불합격", PASS),
            row("모래3[S3]오차율", "0.50", "0.00"),
        ], [], {}),
    ],
}


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    expected = CASES[form]
    pdf, pages, _, _ = pc.print_pages(kvqc, form, expected[0][0], expected[-1][0], fixture, work)
    pc.check_documents(pages, [pc.Doc(n, rows, texts, counted, count) for n, count, rows, texts, counted in expected],
                       pc.TITLES[form], pc.line_start)
    # No legend sets both verdict words side by side.
    for l in (l for p in pages for l in pc.lines(p)):
        if l.endswith(PASS + FAIL) or l.endswith(FAIL + PASS):
            pc.fail("%s: a legend of both words: %s" % (form, l))
    if form == "MTRUCK":
        # A page holds 18 trucks; the 19th starts the second.
        first = sum(1 for l in pc.lines(pages[0]) if l.startswith("차0"))
        if first != 18:
            pc.fail("page 1 holds %d trucks, not 18" % first)
    pc.page_image(pdf, work)
    print("%s: %d pages" % (form, len(pages)))


if __name__ == "__main__":
    main()
