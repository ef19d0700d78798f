#!/usr/bin/env python3
"""The window-less print of the fresh concrete tests over their fixture data
folder.

usage: print_fresh.py FORM KVQC FIXTURE WORKDIR

AIR: a record of 23 rows prints as 40 print rows on two pages, every stored
row with its own four verdicts and overall verdict, judged as it prints.
BLTEST, CONJIL, WASH: one page per document, with its results. Every page
carries the title and its document's number. Page 1 is
kept as page-1.png for a look.
"""
import sys

from printcheck import TITLES, Doc, check_documents, dark_rules, each_page_has, fail, page_image, print_pages


PASS, FAIL = "합격", "불합격"

# Truck -> (slump, air, chloride, temperature, overall) verdicts; "" = not judged.
AIR_ROWS = {"%d" % (1000 + n): [PASS] * 5 for n in range(1, 24)}
AIR_ROWS["1003"] = [FAIL, PASS, PASS, PASS, FAIL]
AIR_ROWS["1005"] = [PASS, FAIL, PASS, PASS, FAIL]
AIR_ROWS["1007"] = [PASS, PASS, FAIL, PASS, FAIL]
AIR_ROWS["1009"] = [PASS, PASS, PASS, FAIL, FAIL]
AIR_ROWS["1011"] = ["", PASS, PASS, PASS, PASS]  # nominal 210: the slump 50 is not judged

# Per form: range and, per document, texts its page holds (blanks removed).
CASES = {
    "BLTEST": ("2026040201", "2026040202", [
        ("2026040201", ["V1(㏄)17.0", "시료의질량S(㎏)10.25-1.30", "블리이딩량(㏄/㎠)1.7002.500",
                        "블리이딩율(%)3.252.75", "누가량128abcx5-3"]),
        # No area: both bleeding amounts blank.
        ("2026040202", ["블리이딩량(㏄/㎠)\n", "용기상면면적A(㎠)0.00.0"]),
    ]),
    "CONJIL": ("2026040301", "2026040302", [
        ("2026040301", ["염화물이온농도170.000185.000", "C:염화물이온량(㎏/㎥)0.0300.032", "평균치(㎏/㎥)0.031",
                        "0.3000이하판정합격", "1회10:100.01500.026", "3회10:300.01700.030", "평균(㎏/㎥)0.019",
                        "기준0.3이하판정합격", "단위수량175.0㎏/㎥"]),
        ("2026040302", ["0.0200이하판정불합격", "1회10:100.20000.350", "평균(㎏/㎥)0.350", "기준0.3이하판정불합격"]),
    ]),
    "WASH": ("2026040401", "2026040402", [
        ("2026040401", ["Ｃ3303351.52±1", "Ｓ8208200.00±3", "Ｇ9509621.26±3", "Ｗ170168-1.18±1", "혼화제1.65",
                        "S/A46.346.0", "단위질량2270228515", "CONC의단위용적질량2285", "W/C(%)50.2"]),
        ("2026040402", ["Ｃ3300-100.00±1", "Ｗ1700-100.00±1", "단위질량22700-2270"]),
    ]),
}


def run(form, kvqc, fixture, work, first, last):
    pdf, pages, _, _ = print_pages(kvqc, form, first, last, fixture, work)
    page_image(pdf, work, dpi=100)
    return pdf, pages


def air(kvqc, fixture, work):
    pdf, pages = run("AIR", kvqc, fixture, work, "2026040101", "2026040101")
    if len(pages) != 2:
        fail("%d pages for a record of 23 rows" % len(pages))
    each_page_has(pages, TITLES["AIR"], "2026040101")
    seen = {}
    for n, page in enumerate(pages):
        for line in page.splitlines():
            tokens = line.split()
            if tokens and tokens[0] in AIR_ROWS:
                seen[tokens[0]] = (n, tokens)
    for truck, want in AIR_ROWS.items():
        if truck not in seen:
            fail("row %s not printed" % truck)
        page, tokens = seen[truck]
        if page != (0 if truck <= "1020" else 1):
            fail("row %s on page %d" % (truck, page + 1))
        words = [t for t in tokens if t in (PASS, FAIL)]
        if words != [w for w in want if w]:
            fail("row %s printed the verdicts %s, not %s" % (truck, words, want))
    # Page 2: 20 ruled print rows, 17 of them blank.
    rules = dark_rules(page_image(pdf, work, page=2, png=False), 0.7, 0.27, 0.9)
    if rules < 20:
        fail("page 2 shows %d row rules, not the 20 of twenty print rows" % rules)
    print("ok: %s, %d row rules on page 2" % (pdf, rules))


def single(form, kvqc, fixture, work):
    first, last, docs = CASES[form]
    pdf, pages = run(form, kvqc, fixture, work, first, last)
    check_documents(pages, [Doc(number, texts=texts) for number, texts in docs], TITLES[form])
    print("ok: %s" % pdf)


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    if form == "AIR":
        air(kvqc, fixture, work)
    else:
        single(form, kvqc, fixture, work)


if __name__ == "__main__":
    main()
