#!/usr/bin/env python3
"""The window-less print of the strength certificates and the result sheet
over a fixture data folder.

usage: print_concrete.py FORM KVQC FIXTURE WORKDIR

Every page carries the title and the document number. A certificate of
nine sample rows prints as fourteen (two pages of seven,
five of them blank): every row carries its own verdict, judged when it is
printed, though each was stored as passed. The result sheet prints its
strengths, means and age dates.
"""
import sys

from printcheck import TITLES, dark_rules, each_page_has, fail, page_image, print_pages


# Sample number -> tokens the row prints (slump, air, the 28-day mean, verdict).
ROWS = {
    "A01": ["150", "4.5", "26.0", "합격"],
    "A02": ["150", "4.5", "26.0", "합격"],
    "A03": ["150", "2.9", "26.0", "불합격"],
    "A04": ["150", "4.5", "26.0", "합격"],
    "A05": ["150", "4.5", "24.5", "합격"],
    "A06": ["150", "4.5", "23.0", "불합격"],
    "A07": ["150", "4.5", "26.0", "합격"],
    "A08": ["176", "4.5", "26.0", "불합격"],
    "A09": ["150", "4.5", "26.0", "합격"],
}


def run(form, kvqc, fixture, work, first, last):
    pdf, pages, _, _ = print_pages(kvqc, form, first, last, fixture, work)
    page_image(pdf, work)
    return pdf, pages


def certificate(form, kvqc, fixture, work):
    pdf, pages = run(form, kvqc, fixture, work, "2026040101", "2026040101")
    if len(pages) != 2:
        fail("%d pages for a certificate of nine rows" % len(pages))
    each_page_has(pages, TITLES[form], "2026040101")
    seen = {}
    for n, page in enumerate(pages):
        for line in page.splitlines():
            tokens = line.split()
            if tokens and tokens[0] in ROWS:
                seen[tokens[0]] = (n, tokens)
    for number, expected in ROWS.items():
        if number not in seen:
            fail("row %s not printed" % number)
        page, tokens = seen[number]
        if page != (0 if number <= "A07" else 1):
            fail("row %s on page %d" % (number, page + 1))
        if tokens[-1] != expected[-1]:
            fail("row %s printed with verdict %s, not %s" % (number, tokens[-1], expected[-1]))
        for t in expected[:-1]:
            if t not in tokens:
                fail("row %s: %s not printed (%s)" % (number, t, " ".join(tokens)))
    # The conditions of the first row, once.
    first = pages[0].replace(" ", "")
    for t in ["24.0MPa이상", "150±25mm이내", "4.5±1.5%이내", "0.300000kg/㎥이하", "고성능감수제"]:
        if t not in first:
            fail("condition %s not printed" % t)
    if "MPa이상" in pages[1].replace(" ", ""):
        fail("the conditions printed again on page 2")
    # Page 2 holds seven ruled rows, five of them blank: eight rules across
    # the table between the column captions and the footer.
    rules = dark_rules(page_image(pdf, work, page=2, png=False), 0.7, 0.26, 0.89)
    if rules < 8:
        fail("page 2 shows %d row rules, not the 8 of seven rows" % rules)
    print("ok: %s, %d row rules on page 2" % (pdf, rules))


def sheet(kvqc, fixture, work):
    pdf, pages = run("CPKT", kvqc, fixture, work, "2005041801", "2005041801")
    if len(pages) != 1:
        fail("%d pages for one result sheet" % len(pages))
    each_page_has(pages, TITLES["CPKT"], "2005041801")
    compact = pages[0].replace(" ", "")
    for t in ["29.9", "29.3", "30.6", "232500", "240000", "4.6",
              "2005년4월18일", "2005년4월25일", "2005년5월16일", "φ10.0×20.0cm"]:
        if t not in compact:
            fail("%s not printed" % t)
    means = [l.split() for l in pages[0].splitlines() if l.split()[:1] == ["평"] or "평균" in l.replace(" ", "")]
    flat = [" ".join(m) for m in means]
    if not any(m.endswith("30") for m in flat) or not any(m.endswith("31") for m in flat):
        fail("mean strengths 30 and 31 not printed: %s" % flat)
    print("ok: %s" % pdf)


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    if form == "CPKT":
        sheet(kvqc, fixture, work)
    else:
        certificate(form, kvqc, fixture, work)


if __name__ == "__main__":
    main()
