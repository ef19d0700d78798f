#!/usr/bin/env python3
"""The window-less print of the field mix report over its fixture data folder.

usage: print_fieldmix.py KVQC FIXTURE WORKDIR

Prints the three fixture documents into one PDF (layout HJBHAP) and checks
that each page carries its document number and, on the material table's
field row, the field quantities of its mix. Page 1 is kept as page-1.png.
"""
import sys

from printcheck import fail, page_image, pdf_pages, print_pdf, row, workstation


EXPECTED = [
    # G1 1000 / S1 800 with 4 % and 6 % overlaps, AD1 3.2 at 1.5
    ("2026031501", [row("현장", "1031", "0", "0", "0", "769"), row("시방", "1000", "0", "0", "0", "800"),
                    row("S1", "768.9", "S2", "0.0"), row("W/C(%)", "50.00")]),
    # the wet basis: 800 / 0.96
    ("2026031502", [row("현장", "1000", "0", "0", "0", "833"), row("습윤")]),
    # both waters: 142 W1 + the sludge share of W2 (30 x 4 %), W2 28
    ("2026031503", [row("현장", "600", "400", "0", "0", "820")]),
]


def main():
    kvqc, fixture, work = sys.argv[1:4]
    data, env = workstation(work, fixture)
    pdf = print_pdf(kvqc, "HJBHAP", EXPECTED[0][0], EXPECTED[-1][0], data, env, work)
    pages = pdf_pages(pdf)
    if len(pages) != len(EXPECTED):
        fail("%d pages for %d documents" % (len(pages), len(EXPECTED)))
    for page, (docuno, rows) in zip(pages, EXPECTED):
        lines = [l.replace(" ", "") for l in page.splitlines()]
        if not any(docuno in l for l in lines):
            fail("page without document %s" % docuno)
        for expected_row in rows:
            if not any(expected_row in l for l in lines):
                fail("document %s: no line holds %s\n%s" % (docuno, expected_row, "\n".join(lines)))
    page_image(pdf, work, dpi=80)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
