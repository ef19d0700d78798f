#!/usr/bin/env python3
"""The window-less print of the field mix with batch limits over the field
mix fixture.

usage: print_batchmix.py FORM KVQC FIXTURE WORKDIR

Prints the two fixture documents (six rows and one row) into one PDF and
checks that the six rows fill two pages of five row places, the single row a
third page, each page with the title and its document's number, and that each row prints its own texts (recalculated, not the
stale 9999 of the fixture) and the limits of its volume and tolerances.
Page 1 is kept as page-1.png.
"""
import sys

from printcheck import TITLES, each_page_has, fail, lines, page_image, print_pages, row

# Per page: its document, the designations on it and lines it must hold.
EXPECTED = [
    ("2026031501", ["25-24-150", "25-24-151", "25-24-152", "25-24-153", "25-24-154"], [
        # 1 m3, G1 2 %, C1 320 at 1 %, W1 158 at 0 %, AD1 3.2 x 1.5 at 5 %
        row("상한", "1020", "0", "0", "0", "800", "0", "0", "323", "0", "0", "0", "158", "0", "5.04"),
        row("하한", "980", "0", "0", "0", "800", "0", "0", "317", "0", "0", "0", "158", "0", "4.56"),
        # 2.5 m3: G1 2550 / 2450, AD1 12.6 / 11.4
        row("상한", "2550", "0", "0", "0", "2000", "0", "0", "800", "0", "0", "0", "395", "0", "12.6"),
        row("하한", "2450", "0", "0", "0", "2000", "0", "0", "800", "0", "0", "0", "395", "0", "11.4"),
        # 6 m3 of C1 350 at 1 %: five characters, not ***; W1 144 + 4 % sludge at 1 %
        row("상한", "3600", "2400", "0", "0", "4800", "0", "0", "2121", "0", "0", "0", "909", "216", "24.0"),
        row("하한", "3600", "2400", "0", "0", "4800", "0", "0", "2079", "0", "0", "0", "891", "216", "24.0"),
        row("현장", "1000", "0", "0", "0", "800", "0", "0", "320", "0", "0", "0", "158", "0", "4.80"),
        row("AD1", "3.20/4.80±5.0%"),
    ]),
    ("2026031501", ["25-24-155"], [row("오차(%)", "0.0", "3.0")]),
    ("2026031502", ["25-24-156"], [row("상한", "1000"), row("하한", "1000")]),
]


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    pdf, pages, _, _ = print_pages(kvqc, form, "2026031501", "2026031502", fixture, work)
    if len(pages) != len(EXPECTED):
        fail("%d pages, expected %d" % (len(pages), len(EXPECTED)))
    each_page_has(pages, TITLES[form], [number for number, _, _ in EXPECTED])
    for n, (page, (_, types, wanted)) in enumerate(zip(pages, EXPECTED), 1):
        text = lines(page)
        joined = "\n".join(text)
        if "9999" in joined:
            fail("page %d prints a stale text\n%s" % (n, joined))
        found = [t for t in ["25-24-15%d" % i for i in range(7)] if t in joined]
        if found != types:
            fail("page %d holds rows %s, expected %s" % (n, found, types))
        for w in wanted:
            if not any(w in l for l in text):
                fail("page %d: no line holds %s\n%s" % (n, w, joined))
    page_image(pdf, work, dpi=80)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
