#!/usr/bin/env python3
"""The window-less prints of the production reports over their fixture folder.

usage: print_production.py FORM KVQC FIXTURE WORKDIR

Every page carries the title and its day's number or its month.
SENGSAN: the two days print a page each, with their date, the day's S1
receipts, consumption and closing stock (100 + 20 - 0.64 - 3.20 = 116.16 on
the first day). MSENGSAN: the month of the first document in words, one total row of its designation and the
month's last run, whose designation is blank, as a total row of its own (2.50 m3
on 2026.12.03, 800 kg of S1 a m3 at 1500 kg a m3: 1.33) within the month's
19.70, and the month's closing stock with it (116.16 + 10 - 5.33 - 1.33 =
119.50). Page 1 is kept as
page-1.png.
"""
import sys

from printcheck import TITLES, each_page_has, fail, page_image, print_pages


def expect(page, texts, what):
    flat = page.replace(" ", "")
    for t in texts:
        if t.replace(" ", "") not in flat:
            fail("%s: no %r in\n%s" % (what, t, page))


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    if form == "SENGSAN":
        pdf, pages, _, _ = print_pages(kvqc, "SENGSAN", "2026120101", "2026120201", fixture, work)
        if len(pages) != 2:
            fail("%d pages for two days" % len(pages))
        each_page_has(pages, TITLES[form], ["2026120101", "2026120201"])
        expect(pages[0], ["생 산 일 보", "2026120101", "0.64", "3.20", "360", "116.16", "금일재고"], "day 1")
        # The day's date and its own receipts and issues: 100.00 + 20.00 - 3.84 = 116.16.
        expect(pages[0], ["생산일자2026.12.01", "금일입고", "20.00", "금일출고", "3.84"], "day 1")
        expect(pages[1], ["생산일자2026.12.02"], "day 2")
        expect(pages[1], ["2026120201", "5.33", "120.83"], "day 2")
    else:
        pdf, pages, _, _ = print_pages(kvqc, "MSENGSAN", "2026120101", "2026120101", fixture, work)
        if len(pages) != 1:
            fail("%d pages for one month" % len(pages))
        # The monthly report shows its month, in words of its own, where a
        # document shows its number.
        expect(pages[0], [TITLES[form], "생산월:2026년12월", "25-24-150", "17.20", "9.17", "119.50", "월말재고"], "month")
        # A row's aggregates stand on its upper line, its binders and
        # admixtures under them, the date and the quantity between.
        expect(pages[0], ["1.67 0.00 0.00 0.00 1.33 0.00 0.00\n2026.12.03 2.50\n750 0 0 8.13 0.00 0.00 0.00",
                          "생산량 19.70"], "the blank last run")
        if "서류번호:" in pages[0].replace(" ", ""):
            fail("month: printed as a document number\n%s" % pages[0])
    page_image(pdf, work, dpi=80)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
