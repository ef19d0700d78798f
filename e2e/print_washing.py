#!/usr/bin/env python3
"""The window-less print of a 5 mm sieve, surface moisture or correction
factor test, or of a test summary sheet, over its fixture data folder.

usage: print_washing.py FORM KVQC FIXTURE WORKDIR

Prints the form's fixture documents into one PDF and checks that each page
carries its title and document number and, row by row, its readings, results and
verdicts (pdftotext -layout lines with the blanks removed, each found whole).
Page 1 is left as WORKDIR/page-1.png to look at.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from printcheck import TITLES, Doc, check_documents, page_image, print_pages, row, whole_line

CASES = {
    "JNO4": [
        ("2026122101", [
            row("잔골재질량", "g", "500.0", "0.0"),
            row("5mm체잔류량", "g", "16.0", "0.0"),
            row("5mm체잔류율", "%", "3.2", "0.0", "3.2"),
            row("골재치수", "mm", "40", "25", "19"),
            row("5mm체통과량", "g", "123.4", "45.0", "20.0"),
            row("5mm체통과율", "%", "2.5", "1.5", "1.0"),
        ]),
        ("2026122102", [
            row("잔골재질량", "g", "500.0", "500.0"),
            row("5mm체잔류량", "g", "12.0", "14.0"),
            row("5mm체잔류율", "%", "2.4", "2.8", "2.6"),
        ]),
        # The no-second-measurement mark blanks the second measurement's texts.
        ("2026122103", [
            row("잔골재질량", "g", "500.0"),
            row("5mm체잔류량", "g", "16.0"),
            row("5mm체잔류율", "%", "3.2", "3.2"),
        ]),
    ],
    "GULPYO": [
        ("2026122101", [
            row("(1)표건상태의시료질량", "g", "2030.0", "0.0", "2240.0", "0.0"),
            row("(3)흡수율", "%", "1.50", "0.00", "12.00", "0.00"),
            row("(6)함수율", "%", "5.0", "0.0", "0.0", "0.0"),
            row("(7)표면수율", "%", "3.4", "0.0", "-11", "0.0"),
            row("측정시간", "09:30", "14:00"),
        ]),
        ("2026122102", [
            row("(3)흡수율", "%", "1.00", "0.00", "0.00", "0.00"),
            row("(7)표면수율", "%", "2.0", "0.0", "0.0", "0.0"),
        ]),
    ],
    "GULGAE": [
        ("2026122101", [
            row("배합명", "1", "11", "25-24-150", "KSF2505"),
            row("배합량(kg)", "34.50", "0.00", "0.00", "0.00", "200.00", "0.00", "0.00", "300.00", "0.00"),
            row("배합량(kg)", "0.00", "170.00", "0.00", "2.50", "0.00", "0.00", "0.00", "0.00", "0.00", "707"),
            row("사용하는잔골재의질량(Fs)=S/B×Fb", "5.390"),
            row("사용하는굵은골재의질량(Cs)=S/B×Cb", "7.700"),
            row("골재수정계수", "1.200", "0.000", "1.400", "1.300"),
        ]),
        ("2026122102", [
            row("배합량(kg)", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0"),
            row("사용하는잔골재의질량(Fs)=S/B×Fb", "0.000"),
            row("골재수정계수", "0.000", "0.000", "0.000", "0.000"),
        ]),
    ],
    "GTP": [
        ("2026122101", [
            row("조립율", "2.300~3.100", "2.300", "2026.12.20", "합격"),
            row("밀도", "2.500이상", "2.600", "합격"),
            row("흡수율(%)", "3.000이하", "3.500", "2026.12.19", "불합격"),
            row("유기불순물", "표준색보다연할것", "연하다", "합격"),
            row("염화물함유량(%)", "0.040이하", "0.020", "합격"),
        ]),
        # The switch at 0: no verdicts.
        ("2026122102", [
            row("조립율", "2.300~3.100", "2.300", "2026.12.20"),
            row("흡수율(%)", "3.000이하", "3.500", "2026.12.19"),
        ]),
    ],
    "GTP2": [
        ("2026122101", [
            row("조립율", "6.00~8.0#57", "7.00", "합격", "2026.12.20"),
            row("밀도", "2.500이상", "2.60", "합격"),
            row("연한석편량(%)", "5.000이하", "1.5000", "합격"),
        ]),
        # A 40 mm kind prints the 40 mm row.
        ("2026122102", [
            row("조립율", "6.00~8.0#467", "8.50", "불합격", "2026.12.20"),
        ]),
    ],
}


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    expected = CASES[form]
    pdf, pages, _, _ = print_pages(kvqc, form, expected[0][0], expected[-1][0], fixture, work)
    check_documents(pages, [Doc(n, rows) for n, rows in expected], TITLES[form], whole_line)
    page_image(pdf, work)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
