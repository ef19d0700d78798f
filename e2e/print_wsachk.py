#!/usr/bin/env python3
"""The window-less print of the production analyses WSACHK over the trial
chain's fixture: three documents of one day.

usage: print_wsachk.py FORM KVQC FIXTURE WORKDIR [--dump]

Each document prints once, on its own page stamped with its number, and each
page lists the period's three documents (their W/C, S/A and strengths) and the
period's statistics. Page 1 is left as WORKDIR/page-1.png to look at.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from printcheck import workstation, print_pdf, pdf_pages, page_image, fail, row, lines

DOCUMENTS = ["2026122111", "2026122112", "2026122113"]
ROWS = [
    # the worked load: W/C 400 / 600, S/A 631.0 / 1389.5
    row("2026.12.21", "행복아파트", "25-24-150", "2.00", "66.7", "45.4", "24.0"),
    row("2026.12.21", "행복아파트", "25-24-150", "2.00", "60.0", "45.4", "27.0"),
    row("2026.12.21", "행복아파트", "25-24-150", "2.00", "70.0", "45.4", "30.0"),
    row("평균강도", "27.0", "표준편차", "2.449", "할증계수1", "1.1864", "할증계수2", "1.1864", "판정", "유의하다"),
    row("분석기간", "2026.12.21~2026.12.21"),
]


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    data, env = workstation(work, fixture)
    pdf = print_pdf(kvqc, form, DOCUMENTS[0], DOCUMENTS[-1], data, env, work)
    pages = pdf_pages(pdf)
    if "--dump" in sys.argv:
        print("\f".join(pages))
    if len(pages) != len(DOCUMENTS):
        fail("%d pages for %d documents" % (len(pages), len(DOCUMENTS)))
    for page, docuno in zip(pages, DOCUMENTS):
        found = lines(page)
        if "서류번호:" + docuno not in "\n".join(found):
            fail("page without document %s" % docuno)
        for expected in ROWS:
            if not any(expected in l for l in found):
                near = [l for l in found if l.startswith(expected[:4])]
                fail("document %s: row %s not printed (lines opening alike: %s)" % (docuno, expected, near))
    page_image(pdf, work)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
