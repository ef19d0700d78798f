#!/usr/bin/env python3
"""The window-less print of the daily surface moisture log over its fixture
data folder.

usage: print_moisture.py KVQC FIXTURE WORKDIR

Prints both fixture logs into one PDF and checks that each page carries its title,
its document number and, each on one -layout line, every slot's results: sand D,
E and moisture, gravel SSD mass and moisture, the overlap rates. Page 1 is
kept as page-1.png for a look.
"""
import sys

from printcheck import TITLES, Doc, check_documents, fail, in_line, page_image, print_pages, row


EXPECTED = [
    ("2026031501", [
        row("측정시간", "08:00", "09:00"),
        row("배제된물의양D", "207.0", "171.0"),
        row("표건부피E", "192.31", "158.85"),
        row("표면수P(%)", "5.0", "5.0"),
        row("표건질량N(g)", "975.0", "825.1"),
        row("표면수P(%)", "1.5", "0.5"),
        row("통과율(%)", "4.0", "3.0"),
        row("잔류율(%)", "96.0", "97.0"),
        row("표면수보정방법", "표건"),
        row("비고", "1호기08시측정"),
    ]),
    # the wet basis; the slot timed 00:30 keeps its time and nothing else
    ("2026031601", [
        row("측정시간", "08:00", "00:30"),
        row("배제된물의양D", "207.0"),
        row("표면수P(%)", "4.8"),
        row("시료무게(g)", "500.0"),
        row("시료무게(g)", "990.0"),
        row("표면수보정방법", "습윤"),
    ]),
]


def main():
    kvqc, fixture, work = sys.argv[1:4]
    pdf, pages, _, _ = print_pages(kvqc, "PYO1", EXPECTED[0][0], EXPECTED[-1][0], fixture, work)
    check_documents(pages, [Doc(n, rows) for n, rows in EXPECTED], TITLES["PYO1"], in_line)
    # the cleared slot prints no readings
    second = [l.replace(" ", "") for l in pages[1].splitlines()]
    if any(row("시료무게(g)", "500.0", "410.0") in l for l in second):
        fail("the slot timed 00:30 still prints its sample mass")

    page_image(pdf, work, dpi=80)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
