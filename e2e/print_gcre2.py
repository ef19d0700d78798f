#!/usr/bin/env python3
"""The window-less print of the laboratory's cylinder register GCRE2 over a
fixture data folder.

usage: print_gcre2.py KVQC FIXTURE WORKDIR

A document of one row prints one sheet of twenty lines, one of twenty rows
one sheet, one of twenty-one two sheets, each sheet with the title and the
document's number; every row prints the test dates of its own making date.
"""
import os
import sys

from printcheck import TITLES, dark_rules, each_page_has, fail, page_image, print_pages


def run(kvqc, fixture, work, number):
    """The document NUMBER printed alone, every sheet with the title and its
    number: (pdf, pages, long rules on sheet 1)."""
    pdf, pages, _, _ = print_pages(kvqc, "GCRE2", number, number, fixture, work)
    each_page_has(pages, TITLES["GCRE2"], number)
    page_image(pdf, work, dpi=100)
    return pdf, pages, dark_rules(page_image(pdf, work, dpi=60, png=False), 0.7)


def main():
    kvqc, fixture, work = sys.argv[1:4]
    _, one, one_rules = run(kvqc, fixture, os.path.join(work, "one"), "2005041801")
    _, twenty, twenty_rules = run(kvqc, fixture, os.path.join(work, "twenty"), "2005041802")
    pdf, more, more_rules = run(kvqc, fixture, os.path.join(work, "more"), "2005041803")
    for name, pages, n in (("one row", one, 1), ("twenty rows", twenty, 1), ("twenty-one rows", more, 2)):
        if len(pages) != n:
            fail("%d pages for a document of %s" % (len(pages), name))
    # Twenty ruled lines on each first sheet, filled or blank.
    if one_rules != twenty_rules or one_rules < 21:
        fail("row rules: %d for one row, %d for twenty" % (one_rules, twenty_rules))
    compact = one[0].replace(" ", "")
    for t in ["G01", "2005.04.18", "2005.04.25", "2005.05.16", "25-24-150", "한빛건설제2공구", "김철수"]:
        if t not in compact:
            fail("%s not printed for the one-row document" % t)
    if ". ." in one[0] or "2001.01.01" in compact:
        fail("a stale or empty test date printed")
    if twenty[0].count("G") < 20 or "G20" not in twenty[0]:
        fail("twenty rows not on the one sheet")
    # Row n made 2005-12-(7+n): its own dates, to the last row on sheet 2.
    both = "".join(p.replace(" ", "") for p in more)
    for made, d7, d28 in (("2005.12.08", "2005.12.15", "2006.01.05"), ("2005.12.28", "2006.01.04", "2006.01.25")):
        for t in (made, d7, d28):
            if t not in both:
                fail("%s not printed for the rows made %s" % (t, made))
    if "G21" not in more[1] or "G21" in more[0]:
        fail("row 21 not on sheet 2")
    print("ok: %s, %d row rules a sheet" % (pdf, one_rules))


if __name__ == "__main__":
    main()
