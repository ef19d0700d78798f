#!/usr/bin/env python3
"""The window-less print of the chart data sheets over their fixture folder.

usage: print_charts.py FORM KVQC FIXTURE WORKDIR

XRSCHART charts by the 28-day date, XRSCHART1 by the sampling date; each
prints the rows of March with their three values and mean, the row dated
on the last day of the period and none dated the day after. Page 1 is kept
as page-1.png in WORKDIR.
"""
import sys

from printcheck import fail, lines, page_image, pdf_pages, print_pdf, row, workstation

DOCS = {"XRSCHART": "2026040101", "XRSCHART1": "2026040102"}

# Per form: rows found on one line (blanks removed) and texts that must not print.
CASES = {
    "XRSCHART": ([
        row("2026.03.01", "25-21-120", "23.1", "24.0", "0.0", "23.6", "15.7"),
        row("2026.03.28", "25-24-150", "25.2", "24.8", "26.0", "25.3"),
        row("2026.03.31", "25-27-150", "28.4", "29.0", "27.6", "28.3"),
    ], ["2026.04.01", "30.0", "99.1"]),
    "XRSCHART1": ([
        row("2026.03.03", "25-27-150", "28.4", "29.0", "27.6", "28.3"),
        row("2026.03.04", "25-24-150", "30.0", "31.0", "32.0", "31.0"),
        row("2026.03.31", "25-21-150", "22.2", "22.8", "23.4", "22.8"),
    ], ["2026.04.01", "2026.02.28", "99.1", "23.1"]),
}


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    doc = DOCS[form]
    data, env = workstation(work, fixture)
    pdf = print_pdf(kvqc, form, doc, doc, data, env, work)
    pages = pdf_pages(pdf)
    if len(pages) != 1:
        fail("%s: %d pages, not 1" % (form, len(pages)))
    all_lines = lines(pages[0])
    rows, never = CASES[form]
    for r in rows:
        if not any(r in l for l in all_lines):
            fail("%s: no line holds %s\n%s" % (form, r, "\n".join(all_lines)))
    text = "".join(all_lines)
    for t in never:
        if t in text:
            fail("%s: %s printed" % (form, t))
    if "압축강도" not in text:
        fail("%s: no quality characteristic" % form)
    page_image(pdf, work)
    print("ok: %s" % form)


if __name__ == "__main__":
    main()
