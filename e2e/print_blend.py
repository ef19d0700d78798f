#!/usr/bin/env python3
"""The window-less print of a combined grading over a fixture data folder.

usage: print_blend.py FORM KVQC FIXTURE WORKDIR

Prints the form's fixture documents into one PDF, checks that each page
carries its document number, the three moduli and the verdict, and that page
1 shows three result curves, each between the limit curves of its chart.
"""
import os
import sys

from printcheck import workstation, print_pdf, pdf_pages, page_image, fail, ppm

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


def kind(r, g, b):
    if r < 70 and g < 70 and b < 70:
        return "result"
    if r > 150 and g < 90 and b < 90:
        return "upper"
    if b > 150 and r < 90 and g < 110:
        return "lower"
    return None


def curves(png_ppm):
    """Columns of the lower half showing upper, result and lower in order,
    counted per third of the page width (one chart each)."""
    w, h, px = ppm(png_ppm)
    cols = {}
    for y in range(h // 2, h):
        row = y * w * 3
        for x in range(w):
            i = row + x * 3
            k = kind(px[i], px[i + 1], px[i + 2])
            if k:
                cols.setdefault(x, {}).setdefault(k, []).append(y)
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
    data, env = workstation(work, fixture)
    pdf = print_pdf(kvqc, form, expected[0][0], expected[-1][0], data, env, work)
    pages = pdf_pages(pdf)
    if len(pages) != len(expected):
        fail("%d pages for %d documents" % (len(pages), len(expected)))
    for page, (docuno, texts) in zip(pages, expected):
        text = "\n".join(l.replace(" ", "") for l in page.splitlines())
        if "서류번호:" + docuno not in text:
            fail("page without document %s" % docuno)
        for t in texts:
            if t not in text:
                fail("document %s: %s not printed" % (docuno, t))
        # One verdict word: no legend lists both.
        if "합격" in text.replace("불합격", "") and "불합격" in text:
            fail("document %s: both verdict words printed" % docuno)
    page_image(pdf, work, dpi=100, png=False)
    curves(os.path.join(work, "page-1.ppm"))
    page_image(pdf, work, dpi=100)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
