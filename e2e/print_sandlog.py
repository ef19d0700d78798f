#!/usr/bin/env python3
"""The window-less print of the older sand moisture log and of the sand
moisture check over their fixture folder.

usage: print_sandlog.py FORM KVQC FIXTURE WORKDIR

Every page carries the form's title and its document number. PYO prints both
fixture logs, each on its page with D, E, P1 and P2 of its readings, each
pair's R and X, the meter's L and M and the densities at three decimals;
PYOCHK prints its four masses at two decimals and the chart. Page 1 is kept as
page-1.png in WORKDIR.
"""
import sys

from printcheck import TITLES, Doc, check_documents, in_line, page_image, print_pages, row

# Per form: its documents, one page each, with the rows found on one line
# (blanks removed).
DOCS = {
    "PYO": [
        ("2026031601", [row("D.Vs=A+B-C(g)", "200.0", "201.2", "183.5", "184.0"),
                        row("E.Vd=B/밀도", "192.31", "192.31", "173.08", "173.08"),
                        row("P1=(D-E)/(B-D)x100(%)", "2.6", "3.0", "3.9", "4.1"),
                        row("P2=(D-E)/(B-E)x100(%)", "2.5", "2.9", "3.8", "3.9"),
                        row("P1:시험오차(R)", "0.4", "0.2", "0.0"),
                        row("P1:평균치(X)", "2.8", "4.0", "0.0"),
                        row("K.측정치", "3.40", "3.10", "-1.00", "-2.00"),
                        row("L.시험오차", "0.30", "1.00"),
                        row("M.평균치", "3.25", "1.50"),
                        row("잔골재밀도", "S1:2.600", "S2:2.650", "S3:2.700"),
                        row("비고", "1호기오전측정")]),
        ("2026031701", [row("D.Vs=A+B-C(g)", "200.0", "0.0"),
                        row("P1=(D-E)/(B-D)x100(%)", "2.6", "0.0")]),
    ],
    "PYOCHK": [
        ("2026031501", [row("[시료+물]질량(g)", "512.30", "530.25", "548.10", "566.00"),
                        row("표면수(%)", "표면수3%", "표면수6%", "표면수9%", "표면수12%")]),
    ],
}


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    docs = DOCS[form]
    pdf, pages, _, _ = print_pages(kvqc, form, docs[0][0], docs[-1][0], fixture, work)
    check_documents(pages, [Doc(n, rows) for n, rows in docs], TITLES[form], in_line)
    page_image(pdf, work)
    print("ok: %s" % form)


if __name__ == "__main__":
    main()
