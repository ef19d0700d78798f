#!/usr/bin/env python3
"""The window-less print of a grading test or an acceptance report over a
fixture data folder.

usage: print_grading.py FORM KVQC FIXTURE WORKDIR

Prints the form's fixture documents into one PDF and checks that each page
carries its title, its document number and results, and that page 1 shows
the result curve between the two limit curves of its chart. The acceptance reports'
property rows are checked whole, each on the -layout line that opens with its
caption, so that a verdict is read on its own row.
"""
import os
import sys

from printcheck import TITLES, Doc, check_documents, curve_columns, fail, lines, page_image, print_pages, row


def coarse_rows(an1="4.2", an2="4.6", an="4.40", an_verdict="합격"):
    return [
        row("절대건조밀도", "g/㎤", "2.61", "2.63", "2.62", "2.50 이상", "합격"),
        row("표면건조밀도", "g/㎤", "2.64", "2.66", "2.65", "2.55 이상", "합격"),
        row("흡수율", "%", "0.85", "0.91", "0.88", "3.00 이하", "합격"),
        row("단위질량", "㎏/ℓ", "1.612", "1.618", "1.615", "1.500 이상", "합격"),
        row("0.08mm통과율", "%", "0.42", "0.46", "0.44", "1.00 이하", "합격"),
        row("마모율", "%", "22.4", "23.0", "22.70", "40.0 이하", "합격"),
        row("입형판정실적률", "%", "58.2", "58.6", "58.40", "55.0 이상", "합격"),
        row("점토덩어리", "%", "0.10", "0.12", "0.11", "0.25 이하", "합격"),
        row("안정성", "%", an1, an2, an, "12.0 이하", an_verdict),
        row("연한석편", "%", "1.2", "1.4", "1.30", "5.0 이하", "합격"),
    ]


def fine_rows(yum1, yum2, yum, colour, organic):
    return [
        row("절대건조밀도", "g/㎤", "2.55", "2.57", "2.56", "2.50 이상", "합격"),
        row("표면건조밀도", "g/㎤", "2.58", "2.60", "2.59", "2.50 이상", "합격"),
        row("진밀도", "g/㎤", "2.62", "2.64", "2.63", "2.55 이상", "합격"),
        row("흡수율", "%", "1.12", "1.18", "1.15", "3.00 이하", "합격"),
        row("단위질량", "㎏/ℓ", "1.602", "1.608", "1.605", "1.450 이상", "합격"),
        row("0.08mm통과율", "%", "1.20", "1.40", "1.30", "3.00 이하", "합격"),
        row("점토함유량", "%", "0.30", "0.50", "0.40", "1.00 이하", "합격"),
        row("안정성", "%", "3.2", "3.6", "3.40", "10.0 이하", "합격"),
        row("염분함유량", "%", yum1, yum2, yum, "0.0200 이하", "합격"),
        row("유기불순물", "-", "표준색보다", colour, "표준보다연해야한다", organic),
    ]


# Per form: where the chart lies (fraction of the page height from which it is
# looked for), and the documents in print order: number, texts the page holds
# (blanks removed), and the whole rows that open with their captions.
CASES = {
    "NEWGR25": (0.5, [
        # every limited row within, modulus below 6
        ("2026122101", ["조립율5.97", "판정불합격"], []),
        ("2026122102", ["조립율7.08", "판정합격"], []),
        # 10 mm passes 34.6 % over its 30 %
        ("2026122103", ["조립율6.68", "판정불합격"], []),
    ]),
    "NEWGR5": (0.5, [
        # every sieve within, modulus 2.82 inside 2.30 ~ 3.10
        ("2026122101", ["조립율2.82", "판정합격", row("5", "10.0", "490.0", "98.0", "2.0", "100", "95")], []),
        # too coarse: 5 mm passes 92 % under its 95 %, modulus 3.42
        ("2026122102", ["조립율3.42", "판정불합격", row("5", "40.0", "460.0", "92.0", "8.0", "100", "95")], []),
        # the modulus within, 0.15 mm passing 12 % over its 10 %
        ("2026122103", ["조립율2.74", "판정불합격", row("0.15", "40.0", "60.0", "12.0", "88.0", "10", "2")], []),
    ]),
    "GRADE25": (0.0, [
        # apparent density fails, which never fails the coarse report
        ("2026122101", ["조립율7.08"], coarse_rows() + [row("종합판정", "합격")]),
        ("2026122102", ["조립율7.08"], coarse_rows("11.8", "12.6", "12.20", "불합격") + [row("종합판정", "불합격")]),
        # single trials: a second trial of 0 is not compared, not averaged;
        # a 25 mm kind without limits at 20 and 10 mm: those rows count at the
        # retained percentage of the sieve above them (5.97 on the grading test)
        ("2026122103", ["조립율6.66"], [
            row("절대건조밀도", "g/㎤", "2.60", "-", "2.60", "2.50 이상", "합격"),
            row("표면건조밀도", "g/㎤", "2.62", "-", "2.62", "2.55 이상", "합격"),
            row("흡수율", "%", "1.05", "-", "1.05", "3.00 이하", "합격"),
            row("단위질량", "㎏/ℓ", "1.580", "-", "1.580", "1.500 이상", "합격"),
            row("0.08mm통과율", "%", "0.50", "-", "0.50", "1.00 이하", "합격"),
            row("마모율", "%", "24.5", "-", "24.50", "40.0 이하", "합격"),
            row("입형판정실적률", "%", "57.5", "-", "57.50", "55.0 이상", "합격"),
            row("점토덩어리", "%", "0.25", "-", "0.25", "0.25 이하", "합격"),
            row("안정성", "%", "5.0", "-", "5.00", "12.0 이하", "합격"),
            row("연한석편", "%", "2.0", "-", "2.00", "5.0 이하", "합격"),
            row("종합판정", "합격"),
        ]),
    ]),
    "GRADE5": (0.0, [
        ("2026122101", ["조립율2.82"],
         fine_rows("0.0035", "0.0045", "0.0040", "동일색이다", "합격") + [row("종합판정", "합격")]),
        # darker than the standard colour; chloride equal to its standard passes
        ("2026122102", ["조립율2.82"],
         fine_rows("0.0200", "0.0150", "0.0175", "진하다", "불합격") + [row("종합판정", "불합격")]),
        # no masses: the sample mass of 500 g that its rows are worked from
        ("2026122103", ["시료량(g)500.0", "!시료량(g)0.0"], []),
    ]),
}


def curve_between(png_ppm, chart_from):
    _, cols = curve_columns(png_ppm, chart_from)
    coloured = [x for x, c in cols.items() if "upper" in c and "lower" in c]
    if len(coloured) < 100:
        fail("page 1 shows no limit curves (%d columns)" % len(coloured))
    lo, hi = min(coloured), max(coloured)
    # The plot lies between the limit curves' extremes; the black titles and axis
    # numbers outside it are not the result curve.
    top = min(min(cols[x]["upper"]) for x in coloured) - 4
    bottom = max(max(cols[x]["lower"]) for x in coloured) + 4
    checked = bad = 0
    for x in range(lo, hi + 1):
        c = cols.get(x, {})
        ys = {k: [y for y in v if top <= y <= bottom] for k, v in c.items()}
        if not all(ys.get(k) for k in ("upper", "result", "lower")):
            continue
        up, res, low = min(ys["upper"]), min(ys["result"]), min(ys["lower"])
        checked += 1
        # Down the page is less passing: upper above result above lower.
        if not (up <= res + 2 and res <= low + 2):
            bad += 1
    if checked < 50:
        fail("too few columns show all three curves (%d)" % checked)
    if bad > checked // 10:
        fail("the result curve leaves the limit curves in %d of %d columns" % (bad, checked))
    print("curve between the limits in %d of %d columns" % (checked - bad, checked))


def check_rows(docuno, lines, rows):
    for expected in rows:
        caption = next(c for c in CAPTIONS if expected.startswith(c))
        found = [l for l in lines if l.startswith(caption)]
        if len(found) != 1:
            fail("document %s: %d lines open with %s" % (docuno, len(found), caption))
        if found[0] != expected:
            fail("document %s: row %s printed as %s" % (docuno, expected, found[0]))


CAPTIONS = ["절대건조밀도", "표면건조밀도", "진밀도", "흡수율", "단위질량", "0.08mm통과율", "마모율", "입형판정실적률",
            "점토덩어리", "점토함유량", "안정성", "연한석편", "염분함유량", "유기불순물", "종합판정"]


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    chart_from, expected = CASES[form]
    pdf, pages, _, _ = print_pages(kvqc, form, expected[0][0], expected[-1][0], fixture, work)
    check_documents(pages, [Doc(n, texts=texts) for n, texts, _ in expected], TITLES[form])
    for page, (docuno, _, rows) in zip(pages, expected):
        check_rows(docuno, lines(page), rows)

    page_image(pdf, work, dpi=100, png=False)
    curve_between(os.path.join(work, "page-1.ppm"), chart_from)
    page_image(pdf, work, dpi=100)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
