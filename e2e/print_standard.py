#!/usr/bin/env python3
"""The window-less print of the standard-table design's mix table.

usage: print_standard.py FORM KVQC FIXTURE WORKDIR

`kvqc --print MDESIG1 3 3` over the fixture prints series 3 (stored as "3",
"03" and " 3") in designation order, each mix with its masses in whole
kilograms and its admixtures with two decimals, and no mix of series 2 or 4.
Page 1 is written as page-1.png for a look.
"""
import sys

from printcheck import fail, lines, page_image, pdf_pages, print_pdf, row, workstation

WANTED = [
    row("3 번 배합"),
    row("코드", "규 격", "W/C", "S/A", "W1", "W2", "C1", "C2", "C3", "S1", "S2", "S3", "G25", "G20", "G40", "단위질량"),
    row("32", "20- 18- 8", "55.5", "45.0", "160", "18", "256", "64", "0", "413", "282", "0", "0", "1020", "0", "2212",
        "2.56", "0.00"),
    row("31", "25- 24-15", "50.0", "47.0", "171", "19", "304", "76", "0", "465", "310", "0", "890", "0", "0", "2235",
        "3.04", "0.50"),
    row("33", "40- 27-12", "46.3", "41.0", "155", "17", "297", "74", "0", "420", "280", "0", "330", "0", "770", "2343",
        "2.97", "0.25"),
]


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    data, env = workstation(work, fixture)
    pdf = print_pdf(kvqc, form, "3", "3", data, env, work)
    pages = pdf_pages(pdf)
    if len(pages) != 1:
        fail("%d pages for one series" % len(pages))
    text = lines(pages[0])
    joined = "\n".join(text)
    at = []
    for w in WANTED:
        hits = [i for i, l in enumerate(text) if w in l]
        if not hits:
            fail("%s not printed:\n%s" % (w, joined))
        at.append(hits[0])
    if at[2:] != sorted(at[2:]):
        fail("the mixes are not in designation order:\n%s" % joined)
    for other in ("25-30-15", "25-35-18"):
        if other in joined:
            fail("a mix of another series printed: %s" % other)
    page_image(pdf, work, dpi=100)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
