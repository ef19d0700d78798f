#!/usr/bin/env python3
"""The window-less prints of the standard-table design.

usage: print_standard.py FORM KVQC FIXTURE WORKDIR

MDESIG1: `kvqc --print MDESIG1 3 3` over the fixture prints series 3 (stored
as "3", "03" and " 3") in designation order, each mix with its masses in
whole kilograms and its admixtures with two decimals, and no mix of series 2
or 4.

YMDESIGN1: `kvqc --print YMDESIGN1 6 6` prints series 6's basis report: the
strength table (16 MPa last), the base values of each size, the trials, the
W/C-wise table, the 25 mm line and its correlation (zero strengths counted).
Series 3 has mixes but no trial row: `kvqc --print YMDESIGN1 3 3` is refused
with the reason and a non-zero exit, and 3..6 prints series 6 alone.

CONMIX1: `kvqc --print CONMIX1 6 6` prints the basis sheet of series 6's first
mix from the trials its screen saved: the designation as the run rewrote it,
the required strength, the W/C by formula and by the strength line of the two
25 mm strengths, the S/A and water derivations and the mix.

Each page carries the title and the series where a document shows its
number. Page 1 is written as page-1.png for a look.
"""
import sys

import os

from printcheck import (TITLES, each_page_has, fail, lines, page_image, pdf_pages, print_pages, print_pdf, row,
                        run_print, workstation)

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


SHEET = [
    row("배 합 설 계 근 거"),
    row("6 번 배합"),
    row("25-24-15"),
    row("할증계수", "1.10"),
    row("배합강도+보정", "24.0"),
    row("F = - ( 10.00) + 20.00C/W or W/C = { 0.61 / [ ( F / K ) + 0.34 ] } 에서 W/C = 56.0 %를 취함."),
    row("24.0 = -20.24 + 22.14 C/W W/C= 50.0"),
    row("44.0+( -1.2+ 3.5 )= 47"),
    row("171+( 0.0+14.3+ 6.0+0.0 ) =190"),
    row("AD1", "3.04", "AD", "0.00"),
    row("50.0", "47.0", "190", "0", "304", "76", "0", "465", "310", "0", "890", "0", "0", "3.04"),
]


def single_page(form, wanted, kvqc, fixture, work):
    """Series 6 of FORM on one page carrying every line of WANTED."""
    pdf, pages, _, _ = print_pages(kvqc, form, "6", "6", fixture, work)
    if len(pages) != 1:
        fail("%d pages for one series" % len(pages))
    each_page_has(pages, TITLES[form], "6번배합")
    joined = "\n".join(lines(pages[0]))
    for w in wanted:
        if w not in joined:
            fail("%s not printed:\n%s" % (w, joined))
    page_image(pdf, work, dpi=100)
    print("ok: %s" % pdf)


BASIS = [
    row("콘크리트 시방배합 설계내역"),
    row("15 MPa", "18 MPa", "21 MPa", "24 MPa", "27 MPa", "30 MPa", "35 MPa", "40 MPa", "16 MPa"),
    row("W/C 공식", "75.4", "67.6", "61.2", "56.0", "51.5", "47.7", "42.5", "38.4", "72.6"),
    row("25mm", "44", "170.0", "56.0", "0.2", "44", "0.0", "170", "5.100", "9.107"),
    row("25mm 3차", "44", "170", "0.0", "0.0", "0.0", "44", "170"),
    row("W/C", "41.0", "46.0", "51.0", "56.0", "61.0", "66.0"),
    row("F = -20.24 + 22.14 C/W"),
    row("상관계수", "-0.791"),
]


def no_trial_row(kvqc, fixture, work):
    """A series without its trial row is refused, not printed as a bare heading."""
    data, env = workstation(work, fixture)
    pdf = os.path.join(work, "refused.pdf")
    r = run_print(kvqc, "YMDESIGN1", "3", "3", pdf, data, env, work)
    if r.returncode == 0 or os.path.exists(pdf):
        fail("series 3 without a trial row printed (exit %d)" % r.returncode)
    if "3번 배합은 재료 및 시험배치 자료가 없어" not in r.stderr:
        fail("the refusal does not say why: %s" % r.stderr)
    pages = pdf_pages(print_pdf(kvqc, "YMDESIGN1", "3", "6", data, env, work))
    if len(pages) != 1:
        fail("%d pages for series 3..6, of which only 6 has its trial row" % len(pages))
    each_page_has(pages, TITLES["YMDESIGN1"], "6번배합")


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    if form == "YMDESIGN1":
        no_trial_row(kvqc, fixture, work)
    if form in ("CONMIX1", "YMDESIGN1"):
        return single_page(form, SHEET if form == "CONMIX1" else BASIS, kvqc, fixture, work)
    pdf, pages, _, _ = print_pages(kvqc, form, "3", "3", fixture, work)
    if len(pages) != 1:
        fail("%d pages for one series" % len(pages))
    each_page_has(pages, TITLES[form], "3번배합")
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
