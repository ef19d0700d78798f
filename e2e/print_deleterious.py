#!/usr/bin/env python3
"""The window-less print of a clay lumps, deleterious-substance, chloride,
soft-particle or washing test over its fixture data folder.

usage: print_deleterious.py FORM KVQC FIXTURE WORKDIR

Prints the form's fixture documents into one PDF and checks that each page
carries its title and document number and, row by row, its readings, results, means
and verdicts (pdftotext -layout lines with the blanks removed, each found by
the caption it opens with). Page 1 is left as WORKDIR/page-1.png to look at.
"""
import sys

from printcheck import TITLES, Doc, check_documents, page_image, print_pages, row, whole_line


# Per form: the documents in print order, each with the rows its page holds.
CASES = {
    "JUMTO": [
        ("2026122101", [
            row("시험전시료건조질량", "g", "500.00", "0.00", "500.00"),
            row("시료중점토질량", "g", "1.30", "0.00"),
            row("점토덩어리", "%", "0.26", "0.00", "0.26", "0.30이하", "합격"),
            row("비고1", "시료양호"),
        ]),
        ("2026122102", [
            row("시험후시료건조질량", "g", "997.50", "997.40", "997.45"),
            row("점토덩어리", "%", "0.25", "0.26", "0.26", "0.25이하", "불합격"),
        ]),
        ("2026122103", [
            row("점토덩어리", "%", "0.25", "0.26", "0.26", "0.25이하", "불합격"),
        ]),
    ],
    "YUHAE": [
        ("2026122101", [
            row("기준치", "%", "1.40이하", "3.00이하"),
            row("시험전질량", "g", "750.00", "500.00"),
            row("함유율", "%", "1.33", "2.28"),
            row("합부판정", "합격", "합격"),
            row("유기불순물", "2", "농황색", "합격"),
        ]),
        ("2026122102", [
            row("함유율", "%", "1.50", "0.00"),
            row("합부판정", "불합격", "합격"),
            row("유기불순물", "4", "담적갈색", "불합격"),
        ]),
        ("2026122103", [
            row("함유율", "%", "0.26", "0.00"),
            row("합부판정", "불합격", "합격"),
        ]),
    ],
    "YUM": [
        ("2026122101", [
            row("3.적정을위해취한물량", "mL", "50.0", "50.0", "50.0"),
            row("4.시험에사용된질산은용액소비량", "mL", "1.52", "1.71", "1.60"),
            row("5.바탕시험에사용된질산은용액소비량", "mL", "0.10", "0.12", "0.10"),
            row("6.염화물량", "%", "0.0166", "0.0186", "0.0176"),
            row("염화물량(NaCl)", "0.020미만", "합격"),
            row("1회", "09:30", "김철수", "0.0210"),
            row("평균", "0.0133"),
            row("시험기기명", "CL-200"),
        ]),
        ("2026122102", [
            row("6.염화물량", "%", "0.0166", "0.0000", "0.0166"),
            row("염화물량(NaCl)", "0.010미만", "불합격"),
        ]),
    ],
    "YUNSUK": [
        ("2026122101", [
            row("시험전각무더기질량(g)", "100.0", "200.0", "300.0", "50.0", "350.0", "1000.0"),
            row("각무더기질량백분율(%)", "10.0", "20.0", "30.0", "5.0", "35.0", "100.0"),
            row("각무더기의연석률(%)", "1.0", "1.5", "2.0", "2.0", "2.0"),
            row("각골재에대한연석률(%)", "0.1", "0.3", "0.6", "0.1", "0.7", "1.8"),
            row("각골재에대한연석률(%)", "0.2", "0.4", "0.6", "0.1", "0.7", "2.0"),
            row("1회연석량", "1.8", "5.0미만", "합격"),
            row("2회연석량", "2.0", "5.0미만", "합격"),
        ]),
        ("2026122102", [
            row("1회연석량", "1.8", "1.8미만", "불합격"),
        ]),
    ],
    "NO200": [
        ("2026122101", [
            row("3.손실된시료의질량", "g", "11.4", "0.0", "11.4"),
            row("4.0.08mm체통과잔입자율", "%", "2.28", "0.00", "2.28", "3.00이하", "합격"),
            row("6.검사한잔입자백분율", "%", "2.24", "0.00", "2.24"),
        ]),
        ("2026122102", [
            row("1.씻기전의시료건조질량", "g", "500.0", "500.0", "500.0"),
            row("2.씻은후의시료건조질량", "g", "488.6", "489.0", "488.8"),
            row("3.손실된시료의질량", "g", "11.4", "11.0", "11.2"),
            row("4.0.08mm체통과잔입자율", "%", "2.28", "2.20", "2.24", "2.00이하", "불합격"),
            row("5.잔재의질량", "g", "11.2", "10.8", "11.0"),
            row("6.검사한잔입자백분율", "%", "2.24", "2.16", "2.20"),
        ]),
        ("2026122103", [
            row("4.0.08mm체통과잔입자율", "%", "0.26", "0.00", "0.26", "0.25이하", "불합격"),
        ]),
    ],
}


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    expected = CASES[form]
    pdf, pages, _, _ = print_pages(kvqc, form, expected[0][0], expected[-1][0], fixture, work)
    check_documents(pages, [Doc(n, rows) for n, rows in expected], TITLES[form], whole_line)
    page_image(pdf, work, dpi=100)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
