#!/usr/bin/env python3
"""The window-less print of the process control report over its fixture.

usage: print_gongjung.py FORM KVQC FIXTURE WORKDIR

Documents of 1, 2, 3, 4 and 5 batch rows print 1, 1, 2, 2 and 3 pages, two
rows side by side; each page shows the title, its document's number, G1's
set value 1000 and weighed 1021 (an error of 2 %, failing on the
workstation's zero tolerances), S1's exact 800 passing, and the mixing time
of 90 seconds. Page 1 is kept as page-1.png.
"""
import sys

from printcheck import TITLES, each_page_has, fail, page_image, print_pages


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    pdf, pages, _, _ = print_pages(kvqc, form, "2026120101", "2026120105", fixture, work)
    if len(pages) != 1 + 1 + 2 + 2 + 3:
        fail("%d pages for documents of 1-5 rows" % len(pages))
    each_page_has(pages, TITLES[form], ["202612010%d" % n for n in (1, 2, 3, 3, 4, 4, 5, 5, 5)])
    for i, p in enumerate(pages):
        flat = p.replace(" ", "")
        for t in ("1000", "1021", "불량", "800", "양호", "90"):
            if t not in flat:
                fail("page %d: no %r in\n%s" % (i + 1, t, p))
    # The second page of a two-row document: both halves filled.
    if pages[1].count("1021") < 2:
        fail("two-row document: one half only\n%s" % pages[1])
    page_image(pdf, work, dpi=80)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
