#!/usr/bin/env python3
"""The window-less print of a soundness or abrasion test over its fixture
data folder.

usage: print_soundness.py FORM KVQC FIXTURE WORKDIR

The fixture's documents hold only their readings. Prints them into one PDF
and checks that each page carries its title and document number and, row by row, its
piles or fractions, totals and verdict (pdftotext -layout lines with the
blanks removed); then that the print run committed the results the
acceptance reports import (read with dbfread, an independent reader). Page 1
is left as WORKDIR/page-1.png to look at.
"""
import json
import os
import subprocess
import sys

from printcheck import TITLES, Doc, check_documents, fail, page_image, print_pages, row, whole_line


COARSE_PILES = [
    row("40mm", "25mm", "600.0", "37.0", "600.0", "580.8", "3.2", "1.2"),
    row("25mm", "20mm", "400.0", "24.7", "400.0", "384.8", "3.8", "0.9"),
    row("20mm", "15mm", "300.0", "18.5", "300.0", "286.5", "4.5", "0.8"),
    row("15mm", "10mm", "200.0", "12.3", "200.0", "188.8", "5.6", "0.7"),
]
FINE_PILES = [
    row("0.15mm", "-", "20.0", "2.0", "0.0", "0.0"),
    row("0.3mm", "0.15mm", "80.0", "8.0", "0.0", "0.0"),
    row("0.6mm", "0.3mm", "150.0", "15.0", "100.0", "95.0", "5.0", "0.8"),
    row("1.2mm", "0.6mm", "300.0", "30.0", "100.0", "90.0", "10.0", "3.0"),
    row("2.5mm", "1.2mm", "250.0", "25.0", "100.0", "92.0", "8.0", "2.0"),
    row("5mm", "2.5mm", "180.0", "18.0", "100.0", "96.0", "4.0", "0.7"),
    row("10mm", "5mm", "20.0", "2.0", "100.0", "50.0", "4.0", "0.1"),
    row("합계", "1000.0", "100.0", "6.6"),
]

# Per form: the documents in print order, each with the rows its page holds
# and the imported fields the print run stored.
CASES = {
    "ANJUNG": [
        ("2026122101", COARSE_PILES + [
            row("10mm", "5mm", "120.0", "7.5", "120.0", "112.2", "6.5", "0.5"),
            row("합계", "1620.0", "100.0", "4.1"),
            row("골재손실백분율합계", "%", "4.1", "12.0이하", "합격"),
            row("사용시약", "황산나트륨"),
            row("첫째줄", "3", "0", "0", "0", "4"),
            row("시험전개수/이상개수", "20", "7"),
            row("(2)시험후3조각이상으로쪼개지는낱알의질량", "g", "9.40"),
            row("(3)손실질량백분율(1-((1-2)/1))×100", "%", "4.7"),
        ], {"ANJUNG": 4.1, "HAPBU": 12.0}),
        # Pile 5 weighed before, not yet after: its whole share is lost.
        ("2026122102", COARSE_PILES + [
            row("10mm", "5mm", "120.0", "7.5", "120.0", "0.0", "100.0", "7.5"),
            row("합계", "1620.0", "100.0", "11.1"),
            row("골재손실백분율합계", "%", "11.1", "10.0이하", "불합격"),
        ], {"ANJUNG": 11.1, "HAPBU": 10.0}),
    ],
    "ANJUNG2": [
        ("2026122101", FINE_PILES + [
            row("골재손실백분율합계", "%", "6.6", "10.0이하", "합격"),
            row("(3)손실질량백분율(1-((1-2)/1))×100", "%", "3.5"),
        ], {"ANJUNG": 6.6, "HAPBU": 10.0}),
        ("2026122102", FINE_PILES + [
            row("골재손실백분율합계", "%", "6.6", "6.5이하", "불합격"),
        ], {"ANJUNG": 6.6, "HAPBU": 6.5}),
    ],
    "LOS": [
        ("2026122101", [
            row("시료등급:D"),
            row("5", "2.5", "5000", "±10", "5008.0"),
            row("10", "5", "0", "±0", "0.0"),
            row("합계", "5000", "±10", "5008.0"),
            row("시험전질량합계", "g", "5008.0"),
            row("시험후1.7mm체에남은질량", "g", "3900.0"),
            row("마모감량", "%", "22.1", "40.0이하", "합격"),
        ], {"LOS1": 22.1, "GIBIJU": 40.0, "GSWT1": 5008.0}),
        ("2026122102", [
            row("시료등급:B"),
            row("20", "15", "2500", "±10", "2508.0"),
            row("25", "20", "2500", "±10", "2492.0"),
            row("합계", "5000", "±10", "5000.0"),
            row("마모감량", "%", "23.0", "20.0이하", "불합격"),
        ], {"LOS1": 23.0, "GIBIJU": 20.0, "GSWT1": 5000.0}),
    ],
}

READ_STORED = """
import dbfread, json, sys
rows = {r["DOCUNO"].strip(): {k: r[k] for k in sys.argv[2].split(",")}
        for r in dbfread.DBF(sys.argv[1], encoding="cp949")}
print(json.dumps(rows))
"""


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    expected = CASES[form]
    pdf, pages, data, _ = print_pages(kvqc, form, expected[0][0], expected[-1][0], fixture, work)
    check_documents(pages, [Doc(n, rows) for n, rows, _ in expected], TITLES[form], whole_line)

    # The print run recalculated and committed each document: the imported
    # results are the screens' own.
    fields = sorted({k for _, _, stored in expected for k in stored})
    table = os.path.join(data, "kdbf", form.lower() + ".dbf")
    out = subprocess.run(["/usr/bin/python3", "-c", READ_STORED, table, ",".join(fields)],
                         capture_output=True, text=True, check=True)
    stored = json.loads(out.stdout)
    for docuno, _, want in expected:
        for field, value in want.items():
            got = stored.get(docuno, {}).get(field)
            if got is None or abs(got - value) > 1e-9:
                fail("document %s: %s stored as %r, expected %r" % (docuno, field, got, value))

    page_image(pdf, work, dpi=100)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
