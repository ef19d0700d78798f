#!/usr/bin/env python3
"""The window-less print of a combined grading over a fixture data folder.

usage: print_blend.py FORM KVQC FIXTURE WORKDIR

Prints the form's fixture documents into one PDF, checks that each page
carries its title, its document number, the three moduli and the verdict,
and that page 1 shows three result curves, each between the limit curves of
its chart.
"""
import os
import sys

from printcheck import TITLES, Doc, check_documents, curve_columns, fail, lines, page_image, print_pages

CASES = {
    "HAPSUNG": [
        ("2026122101", ["S1조립율3.00", "S2조립율3.13", "합성조립율3.05", "판정합격"]),
        ("2026122102", ["S1조립율3.00", "S2조립율3.13", "판정불합격", "120.0"]),
    ],
    "HAPSUN25": [
        ("2026122101", ["S1조립율6.37", "S2조립율6.32", "합성조립율6.35", "판정합격", "98.8"]),
        ("2026122102", ["S1조립율6.37", "판정불합격", "61.5"]),
    ],
}


def curves(png_ppm):
    """Columns of the lower half showing upper, result and lower in order,
    counted per third of the page width (one chart each)."""
    w, cols = curve_columns(png_ppm, 0.5)
    good = [0, 0, 0]
    for x, c in cols.items():
        if not all(c.get(k) for k in ("upper", "lower", "result")):
            continue
        top, bottom = min(c["upper"]) - 4, max(c["lower"]) + 4
        res = [y for y in c["result"] if top <= y <= bottom]
        if res and min(c["upper"]) <= min(res) + 2 and min(res) <= min(c["lower"]) + 2:
            good[min(2, x * 3 // w)] += 1
    for i, n in enumerate(good):
        if n < 20:
            fail("chart %d of page 1 shows no curve between its limits (%d columns)" % (i + 1, n))
    print("three curves between their limits: %s columns" % good)


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    expected = CASES[form]
    pdf, pages, _, _ = print_pages(kvqc, form, expected[0][0], expected[-1][0], fixture, work)
    check_documents(pages, [Doc(n, texts=texts) for n, texts in expected], TITLES[form])
    for page, (docuno, _) in zip(pages, expected):
        text = "".join(lines(page))
        # One verdict word: no legend lists both.
        if "합격" in text.replace("불합격", "") and "불합격" in text:
            fail("document %s: both verdict words printed" % docuno)
    page_image(pdf, work, dpi=100, png=False)
    curves(os.path.join(work, "page-1.ppm"))
    page_image(pdf, work, dpi=100)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
