#!/usr/bin/env python3
"""The window-less print of the mix reports and the mix cost over their fixture.

usage: print_mixreports.py FORM KVQC FIXTURE WORKDIR

Every page carries the title and its document number; cells are checked in
the pages' reading order (blanks removed).
BAEHAP and BAEHAPSU print one page a document with the designated items, the
proportions and the admixture slots of the mix as the print run recalculated
it (a document of a missing mix prints its designated items blank); MWONGA
prints its seven rows on two pages of six with their quantity and cost texts
and totals. Page 1 is kept as page-1.png in WORKDIR.
"""
import sys

from printcheck import TITLES, Doc, check_documents, page_image, print_pages, reading_order, row

CASES = {
    # first, last; per page: its document, the cells in reading order, texts that must not print
    "BAEHAP": ("2026122601", "2026122601", [
        ("2026122601", [row("단위질량(㎏/㎥)", "2342", "W/C비상한치(%)", "45.0"), row("시멘트량한도(㎏/㎥)", "340"),
          row("45.00", "44.50", "1000", "0", "0", "812"),
          row("AD2", "5.00", "AD4", "2.35", "AD", "0.00"),
          row("현장명", "한라건설제2공구"), row("한빛시멘트")], []),
    ]),
    "BAEHAPSU": ("2026122601", "2026122602", [
        ("2026122601", [row("단위질량(㎏/㎥)", "2342", "W/C비상한치(%)", "47.2"), row("결합재W/B(%)", "47.2", "시멘트량한도(㎏/㎥)", "300"),
          row("결합재량(㎏/㎥)", "360"),
          row("시멘트1", "한빛시멘트"), row("잔골재2", "부순모래"), row("2.61"), row("혼화제5", "고성능감수제"),
          row("AD2", "5.00", "AD4", "2.35")], []),
        ("2026122602", [row("단위질량(㎏/㎥)", "W/C비상한치(%)"), row("결합재W/B(%)", "시멘트량한도(㎏/㎥)"),
          row("AD", "0.00", "AD", "0.00")], ["2342"]),
    ]),
    "MWONGA": ("2026122601", "2026122601", [
        # the first row recalculated by the run, rows 2-6 as stored (never recalculated)
        ("2026122601", [row("규격25-21-120", "배합1-7", "원가/m3", "45,873원"), row("1000.0", "0.0", "0.0", "812.3"),
          row("9,375", "6,498", "30,000", "0", "0"), row("배합1-8", "원가/m3", "0원")], []),
        # the seventh row (recalculated when the screen opened on it: a missing mix) and five fillers
        ("2026122601", [row("배합1-99", "원가/m3", "0원"), row("0.0", "0.0", "0.0"), row("0.00", "0.00")], ["45,873", "1000.0"]),
    ]),
}


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    first, last, expected = CASES[form]
    pdf, pages, _, _ = print_pages(kvqc, form, first, last, fixture, work)
    docs = [Doc(n, rows, ["!" + t for t in never]) for n, rows, never in expected]
    check_documents(pages, docs, TITLES[form], reading_order)
    page_image(pdf, work)
    print("ok: %s" % form)


if __name__ == "__main__":
    main()
