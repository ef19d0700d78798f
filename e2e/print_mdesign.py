#!/usr/bin/env python3
"""The window-less print of the standard mix table of series 1 over the mix
fixture (two mixes of size 25, the worked example's design data).

usage: print_mdesign.py KVQC FIXTURE WORKDIR

Checks, with the blanks removed (pdftotext drops the narrow ones), that the
page carries the title, the series where a document shows its number, each
designation with its code, the design date and the designer, and the band
table with the base unit water; page 1 is also
written as page-1.png for a look.
"""
import os
import sys

from printcheck import TITLES, each_page_has, fail, lines, page_image, print_pages, run_print


WANTED = [
    "설계일자:2026.12.01",
    "배합설계자:김설계",
    "건축공식",
    "125-24.0-150",
    "225-27.0-120",
    "단위수량및잔골재율(S/A)기준",
    "골재mm강도이상강도미만W/C%조립율S/A%단위수량슬럼프",
    "1250.050.050.02.8046.0180.0120",
    "G1%G2%G3%G4%",
]


def main():
    kvqc, fixture, work = sys.argv[1:4]
    pdf, pages, data, env = print_pages(kvqc, "MDESIGN", "1", "1", fixture, work)
    if len(pages) != 1:
        fail("%d pages for one series of two mixes" % len(pages))
    # The series shows where a document shows its number.
    each_page_has(pages, TITLES["MDESIGN"], "1번배합")
    text = "\n".join(lines(pages[0]))
    for t in WANTED:
        if t not in text:
            fail("%s not printed:\n%s" % (t, text))
    # An empty series prints nothing and fails the run.
    empty = os.path.join(work, "empty.pdf")
    r = run_print(kvqc, "MDESIGN", "5", "5", empty, data, env, work)
    if r.returncode == 0 or os.path.exists(empty):
        fail("series 5 has no mix, yet the run succeeded")
    if "해당 범위 데이타가 없습니다!" not in r.stderr:
        fail("the empty series was not told: %s" % r.stderr)
    page_image(pdf, work, dpi=100)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
