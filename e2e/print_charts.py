#!/usr/bin/env python3
"""The window-less print of the chart data sheets over their fixture folder.

usage: print_charts.py FORM KVQC FIXTURE WORKDIR

XRSCHART charts by the 28-day date, XRSCHART1 by the sampling date; each
prints the rows of March with their three values and mean, the row dated
on the last day of the period and none dated the day after, then the chart
page and the histogram. A document of 40 subgroups prints two chart pages
with its centre line, limits, mean range, coefficients, capability and
grade. Every page carries its own title (data sheet, chart, histogram) and
the document's number. A document of generated rows carries the notice on every page, the
others on none. Page 1 is kept as page-1.png in WORKDIR, the first chart
page as chart-1.png, page 1 of the generated document as generated-1.png.
"""
import os
import sys

from printcheck import TITLES, each_page_has, fail, lines, page_image, pdf_pages, print_pages, print_pdf, row

DOCS = {"XRSCHART": "2026040101", "XRSCHART1": "2026040102"}
LONG = {"XRSCHART": "2026040103", "XRSCHART1": "2026040104"}
GENERATED = "2026040105"
NOTICE = "생성데이타(측정값아님)"


# Per form: the titles of its chart pages and of its histogram.
PAGE_TITLES = {"XRSCHART": ("X - RS 관 리 도", "X - RS 히 스 토 그 램"),
               "XRSCHART1": ("Xbar - R 관 리 도", "Xbar - R 히 스 토 그 램")}


def titled(form, pages, number, sheets, charts):
    """PAGES are SHEETS data sheets, CHARTS chart pages and the histogram, each
    with its own title and the document's NUMBER."""
    if len(pages) != sheets + charts + 1:
        fail("%s: %d pages, not %d sheets, %d chart pages and the histogram" % (form, len(pages), sheets, charts))
    chart, histogram = PAGE_TITLES[form]
    each_page_has(pages, [TITLES[form]] * sheets + [chart] * charts + [histogram], number)


def noticed(page):
    return NOTICE in page.replace(" ", "")

# The 40-subgroup documents: means 24..27 in turn, ranges 2 (X-R) and the
# moving ranges 0, 1, 1, 1, 3, ... (X-Rs); lower limit 21.
FIGURES = {
    "XRSCHART": {"CL": "25.5", "UCL": "29.5", "LCL": "21.5", "Rs-bar": "1.5", "계수1": "2.660", "계수2": "3.270",
                 "공정능력지수": "1.36", "공정능력": "충분하다"},
    "XRSCHART1": {"CL": "25.5", "UCL": "27.5", "LCL": "23.5", "R-bar": "2.0", "계수1": "1.020", "계수2": "2.570",
                  "공정능력지수": "1.34", "공정능력": "충분하다"},
}


def chart_pages(pages):
    """The chart pages: their statistics, no histogram."""
    return [p for p in pages if "UCL" in p.replace(" ", "") and "히스토그램" not in p.replace(" ", "")]


def histogram_pages(pages):
    return [p for p in pages if "히스토그램" in p.replace(" ", "")]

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


# A fineness-modulus chart by aggregate: means 2.84, 2.86, 2.88, 2.90 and
# their centre line 2.87, every value with two decimals.
FINENESS = {"XRSCHART1": "2026040106"}


def fineness(form, kvqc, data, env, work):
    doc = FINENESS[form]
    pages = pdf_pages(print_pdf(kvqc, form, doc, doc, data, env, work, name="fineness.pdf"))
    sheet = lines(pages[0])
    for day, (a, b, c) in enumerate([("2.83", "2.85", "2.84"), ("2.85", "2.87", "2.86"), ("2.87", "2.89", "2.88"),
                                      ("2.89", "2.91", "2.90")]):
        r = row("2026.03.%02d" % (2 + day), "25-24-150", a, b, c, c)
        if not any(r in l for l in sheet):
            fail("%s: no line holds %s\n%s" % (form, r, "\n".join(sheet)))
    for page in chart_pages(pages) + histogram_pages(pages):
        text = "".join(lines(page))
        if "CL2.87" not in text:
            fail("%s: the fineness modulus's centre line is not 2.87\n%s" % (form, text))


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    doc = DOCS[form]
    pdf, pages, data, env = print_pages(kvqc, form, doc, doc, fixture, work)
    titled(form, pages, doc, 1, 1)
    if len(chart_pages(pages)) != 1 or len(histogram_pages(pages)) != 1:
        fail("%s: %d pages, not the data sheet, a chart page and the histogram" % (form, len(pages)))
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
    if any(noticed(p) for p in pages):
        fail("%s: the notice of generated rows on a document of measured rows" % form)

    gen_pdf = print_pdf(kvqc, form, GENERATED, GENERATED, data, env, work, name="generated.pdf")
    pages = pdf_pages(gen_pdf)
    titled(form, pages, GENERATED, 1, 1)
    if not all(noticed(p) for p in pages):
        fail("%s: %d pages of generated rows, %d with the notice" % (form, len(pages), sum(noticed(p) for p in pages)))
    os.replace(page_image(gen_pdf, work), os.path.join(work, "generated-1.png"))

    long_pdf = print_pdf(kvqc, form, LONG[form], LONG[form], data, env, work, name="long.pdf")
    pages = pdf_pages(long_pdf)
    titled(form, pages, LONG[form], 2, 2)
    charts = chart_pages(pages)
    if len(charts) != 2 or len(histogram_pages(pages)) != 1:
        fail("%s: %d chart pages and %d histograms of 40 rows" % (form, len(charts), len(histogram_pages(pages))))
    if any(noticed(p) for p in pages):
        fail("%s: the notice of generated rows on the long document" % form)
    for page in charts + histogram_pages(pages):
        text = "".join(lines(page))
        for caption, value in FIGURES[form].items():
            if caption + value not in text:
                fail("%s: %s %s not printed\n%s" % (form, caption, value, text))
    first = pages.index(charts[0]) + 1
    os.replace(page_image(long_pdf, work, page=first), os.path.join(work, "chart-1.png"))
    if form in FINENESS:
        fineness(form, kvqc, data, env, work)
    print("ok: %s" % form)


if __name__ == "__main__":
    main()
