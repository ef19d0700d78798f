#!/usr/bin/env python3
"""The window-less print of the field mix report over its fixture data folder.

usage: print_fieldmix.py KVQC FIXTURE WORKDIR

Prints the three fixture documents into one PDF (layout HJBHAP) and checks
that each page carries its title, its document number and, on the material table's
field row, the field quantities of its mix. Page 1 is kept as page-1.png.
"""
import sys

from printcheck import TITLES, Doc, check_documents, in_line, page_image, print_pages, row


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
    pdf, pages, _, _ = print_pages(kvqc, "HJBHAP", EXPECTED[0][0], EXPECTED[-1][0], fixture, work)
    check_documents(pages, [Doc(n, rows) for n, rows in EXPECTED], TITLES["HJBHAP"], in_line)
    page_image(pdf, work, dpi=80)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
