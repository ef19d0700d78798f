#!/usr/bin/env python3
"""The window-less print of the mix reports and the mix cost over their fixture.

usage: print_mixreports.py FORM KVQC FIXTURE WORKDIR

Cells are checked in the pages' reading order (blanks removed).
BAEHAP and BAEHAPSU print one page a document with the designated items, the
proportions and the admixture slots of the mix as the print run recalculated
it (a document of a missing mix prints its designated items blank); MWONGA
prints its seven rows on two pages of six with their quantity and cost texts
and totals. Page 1 is kept as page-1.png in WORKDIR.
"""
import sys

from printcheck import fail, lines, page_image, pdf_pages, print_pdf, row

CASES = {
    # first, last, pages; per page: rows that must be on one line, texts that must not print
    "BAEHAP": ("2026122601", "2026122601", [
        ([row("단위질량(㎏/㎥)", "2342", "W/C비상한치(%)", "45.0"), row("시멘트량한도(㎏/㎥)", "340"),
          row("45.00", "44.50", "1000", "0", "0", "812"),
          row("AD2", "5.00", "AD4", "2.35", "AD", "0.00"),
          row("현장명", "한라건설제2공구"), row("한빛시멘트")], []),
    ]),
    "BAEHAPSU": ("2026122601", "2026122602", [
        ([row("단위질량(㎏/㎥)", "2342", "W/C비상한치(%)", "47.2"), row("결합재W/B(%)", "47.2", "시멘트량한도(㎏/㎥)", "300"),
          row("결합재량(㎏/㎥)", "360"),
          row("시멘트1", "한빛시멘트"), row("잔골재2", "부순모래"), row("2.61"), row("혼화제5", "고성능감수제"),
          row("AD2", "5.00", "AD4", "2.35")], []),
        ([row("단위질량(㎏/㎥)", "W/C비상한치(%)"), row("결합재W/B(%)", "시멘트량한도(㎏/㎥)"),
          row("AD", "0.00", "AD", "0.00")], ["2342"]),
    ]),
    "MWONGA": ("2026122601", "2026122601", [
        # the first row recalculated by the run, rows 2-6 as stored (never recalculated)
        ([row("규격25-21-120", "배합1-7", "원가/m3", "45,873원"), row("1000.0", "0.0", "0.0", "812.3"),
          row("9,375", "6,498", "30,000", "0", "0"), row("배합1-8", "원가/m3", "0원")], []),
        # the seventh row (recalculated when the screen opened on it: a missing mix) and five fillers
        ([row("배합1-99", "원가/m3", "0원"), row("0.0", "0.0", "0.0"), row("0.00", "0.00")], ["45,873", "1000.0"]),
    ]),
}


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    first, last, expected = CASES[form]
    from printcheck import workstation
    data, env = workstation(work, fixture)
    pdf = print_pdf(kvqc, form, first, last, data, env, work)
    pages = pdf_pages(pdf)
    if len(pages) != len(expected):
        fail("%s: %d pages, not %d" % (form, len(pages), len(expected)))
    for n, (page, (rows, never)) in enumerate(zip(pages, expected), 1):
        all_lines = lines(page)
        # pdftotext may break a ruled line where a unit glyph sits a little
        # higher: the cells are looked for in the page's reading order.
        text = "".join(all_lines)
        for r in rows:
            if r not in text:
                fail("%s page %d: %s not in reading order\n%s" % (form, n, r, "\n".join(all_lines)))
        for t in never:
            if t in text:
                fail("%s page %d: %s printed" % (form, n, t))
    page_image(pdf, work)
    print("ok: %s" % form)


if __name__ == "__main__":
    main()
