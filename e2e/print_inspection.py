#!/usr/bin/env python3
"""The window-less print of the intermediate inspection and the product
inspection reports over their fixture data folder.

usage: print_inspection.py FORM KVQC FIXTURE WORKDIR

Every page carries the title and the document number. CUNIT prints its unit
mass, temperatures and truck volume with their verdicts; RCHK prints its site, designation, sampling date, standards and tester, and
fourteen rows stored without results on two pages of thirteen, every row
recalculated (loads, means, dates, verdict), each row's three specimens one
under another; RCHK2 the
sample verdicts and the overall one; RCHK3 its rows with means and verdicts.
Page 1 is kept as page-1.png in WORKDIR and must show the ruled certificate.
"""
import sys

from printcheck import TITLES, Doc, check_documents, dark_rules, fail, in_line, lines, page_image, print_pages, row

DOC = "2026030201"

# Per form: the pages, rows found on one line of a page (blanks removed), and
# texts found anywhere ("!" first: nowhere).
CASES = {
    "CUNIT": (1, [
        row("시료질량", "20.000kg", "단위용적질량", "2353㎏/㎥"),
        row("시방질량", "2350㎏/㎥", "오차율", "0.13%"),
        row("판정", "합격"),
        row("온도1", "21.5℃09:30", "판정", "합격"),
        row("온도2", "36.0℃10:10", "판정", "불합격"),
        row("실질량", "21150kg"),
        row("용적", "9.0㎥", "오차율", "0.0%"),
    ], []),
    "RCHK": (2, [
        # The three specimens stand one under another: the second on the row's line.
        row("0810", "1001", "150", "4.5", "0.1200", "18.0", "24.0", "19230",
            "18.0", "24.0", "14420", "19230", "2026.03.09"),
        # One 28-day strength empty: the mean of the two entered.
        row("0820", "1002", "150", "4.5", "0.1200", "18.0", "24.0", "19230", "18.0", "24.0"),
        row("0940", "1014", "180"),
        row("2026.03.30", "불합격"),
        # The certificate says which concrete, from where, when, against what and by whom.
        row("현장명", "한빛건설제2공구", "시험자", "김철수"),
        row("규격", "25-24-150", "채취일자", "2026.03.02", "로트번호", "L2026030201"),
        row("기준슬럼프", "150±25mm", "기준공기량", "4.5±1.5%", "기준염화물", "0.3000kg/㎥이하"),
    ], ["합격"]),
    "RCHK2": (1, [
        row("1회슬럼프", "150mm합격"),
        row("2회슬럼프", "120mm불합격"),
        row("1회28일", "24.0MPa합격"),
        row("7일평균", "17.0MPa합격", "7일시험일", "2026.03.09"),
        row("28일시험일", "2026.03.30", "종합판정", "불합격"),
    ], []),
    "RCHK3": (1, [
        row("1000", "2001", "L2026030201", "150", "4.5", "0.1000", "20.0", "26.0", "2026.03.30", "고성능감수제", "합격"),
        row("1200", "2003", "L2026030201", "150", "4.5", "0.1000", "36.0", "26.0", "2026.03.30", "고성능감수제", "불합격"),
    ], []),
}


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    pdf, pages, _, _ = print_pages(kvqc, form, DOC, DOC, fixture, work)
    count, rows, anywhere = CASES[form]
    check_documents(pages, [Doc(DOC, rows, anywhere, pages=count)], TITLES[form], in_line)
    all_lines = [l for p in pages for l in lines(p)]
    if form == "RCHK":
        # Thirteen rows on the first page, the fourteenth and the fillers on the second.
        def sample(l):
            return l[:11].isdigit()  # time, truck and slump
        first = [l for l in lines(pages[0]) if sample(l)]
        second = [l for l in lines(pages[1]) if sample(l)]
        if len(first) != 13 or len(second) != 1:
            fail("RCHK: %d and %d rows on the two pages" % (len(first), len(second)))
        # The first and third specimens (7-day, 28-day strength, 28-day load)
        # on the lines above and under the row's; the empty third of 1002
        # leaves its 7-day strength alone.
        around = {"08101001": ("18.024.019230", "18.024.019230"), "08201002": ("18.024.019230", "18.0")}
        for start, (above, under) in around.items():
            at = [i for i, l in enumerate(all_lines) if l.startswith(start)]
            if not at or all_lines[at[0] - 1] != above or all_lines[at[0] + 1] != under:
                fail("RCHK: the specimens of %s do not stand one under another: %s" %
                     (start, all_lines[at[0] - 1:at[0] + 2] if at else "no row"))
        if "2459" in "".join(all_lines) or "9999" in "".join(all_lines):
            fail("RCHK: a filler printed its marks")
    page_image(pdf, work)
    # A ruled certificate has several long dark rules across the page.
    if dark_rules(page_image(pdf, work, png=False), 0.6) < 5:
        fail("%s: page 1 does not look like a ruled certificate" % form)
    print("ok: %s" % form)


if __name__ == "__main__":
    main()
