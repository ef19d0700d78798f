#!/usr/bin/env python3
"""The window-less print of the older sand moisture log and of the sand
moisture check over their fixture folder.

usage: print_sandlog.py FORM KVQC FIXTURE WORKDIR

PYO prints both fixture logs, each on its page with D, E, P1 and P2 of its
readings, each pair's R and X, the meter's L and M and the densities at
three decimals; PYOCHK prints its four masses at two decimals and the chart.
Page 1 is kept as page-1.png in WORKDIR.
"""
import sys

from printcheck import fail, lines, page_image, pdf_pages, print_pdf, row, workstation

RANGES = {"PYO": ("2026031601", "2026031701"), "PYOCHK": ("2026031501", "2026031501")}

# Per form and page: rows found on one line (blanks removed).
PAGES = {
    "PYO": [
        [row("D.Vs=A+B-C(g)", "200.0", "201.2", "183.5", "184.0"),
         row("E.Vd=B/밀도", "192.31", "192.31", "173.08", "173.08"),
         row("P1=(D-E)/(B-D)x100(%)", "2.6", "3.0", "3.9", "4.1"),
         row("P2=(D-E)/(B-E)x100(%)", "2.5", "2.9", "3.8", "3.9"),
         row("P1:시험오차(R)", "0.4", "0.2", "0.0"),
         row("P1:평균치(X)", "2.8", "4.0", "0.0"),
         row("K.측정치", "3.40", "3.10", "-1.00", "-2.00"),
         row("L.시험오차", "0.30", "1.00"),
         row("M.평균치", "3.25", "1.50"),
         row("잔골재밀도", "S1:2.600", "S2:2.650", "S3:2.700"),
         row("비고", "1호기오전측정")],
        [row("D.Vs=A+B-C(g)", "200.0", "0.0"),
         row("P1=(D-E)/(B-D)x100(%)", "2.6", "0.0")],
    ],
    "PYOCHK": [
        [row("[시료+물]질량(g)", "512.30", "530.25", "548.10", "566.00"),
         row("표면수(%)", "표면수3%", "표면수6%", "표면수9%", "표면수12%")],
    ],
}


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    first, last = RANGES[form]
    data, env = workstation(work, fixture)
    pdf = print_pdf(kvqc, form, first, last, data, env, work)
    pages = pdf_pages(pdf)
    if len(pages) != len(PAGES[form]):
        fail("%s: %d pages for %d documents" % (form, len(pages), len(PAGES[form])))
    for n, (page, rows) in enumerate(zip(pages, PAGES[form])):
        all_lines = lines(page)
        for r in rows:
            if not any(r in l for l in all_lines):
                fail("%s page %d: no line holds %s\n%s" % (form, n + 1, r, "\n".join(all_lines)))
    page_image(pdf, work)
    print("ok: %s" % form)


if __name__ == "__main__":
    main()
