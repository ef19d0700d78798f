#!/usr/bin/env python3
"""The window-less print of the batch weighing records over their fixture.

usage: print_weighing.py FORM KVQC FIXTURE WORKDIR

Every batch row is stored without its set values and verdicts: what the
pages show comes from the print's own recalculation of every row. Every page
carries the title and its document's number.
DONG 2026030201..05: documents of 3, 5 and 7 rows print 5, 5 and 10 lines
(one page, one page, two pages), the document's verdict on rows 5 and 7 only
(the seven-row document holds a failed batch); a document whose third row
was stored after the next document prints once with its three rows.
WCON 2026030201..02: documents of 1 and 3 rows print 2 and 4 lines (one and
two pages). Page 1 is kept as page-1.png in WORKDIR.
A document whose overlaps the correction refuses (DONG 2026030206, WCON
2026030203) is not printed: the run exits 1 with the refusal's reason as its
last line and leaves no PDF.
"""
import re
import sys

import os

from printcheck import TITLES, each_page_has, fail, lines, page_image, print_pages, row, run_print

# A batch row is found by its truck (DONG) or its mixing time (WCON, whose
# truck is not shown).
ROW_MARK = {"DONG": re.compile(r"가\d{4}"), "WCON": re.compile(r"08:1\d")}

# Per form: the range, and per page its document number, the batch rows
# on it and the document's verdict printed on it ("" none).
CASES = {
    "DONG": ("2026030201", "2026030205", [
        ("2026030201", ["가1001", "가1002", "가1003"], ""),
        ("2026030202", ["가1004", "가1005", "가1006", "가1007", "가1008"], "합격"),
        ("2026030203", ["가1009", "가1010", "가1011", "가1012", "가1013"], ""),
        ("2026030203", ["가1014", "가1015"], "불합격"),
        ("2026030204", ["가1016", "가1017", "가1019"], ""),
        ("2026030205", ["가1018"], ""),
    ]),
    "WCON": ("2026030201", "2026030202", [
        ("2026030201", ["08:11"], None),
        ("2026030202", ["08:11", "08:12"], None),
        ("2026030202", ["08:13"], None),
    ]),
}

REFUSED = {"DONG": "2026030206", "WCON": "2026030203"}

# Lines found on the pages (blanks removed): set values and verdicts.
ROWS = {
    "DONG": [row("설정", "1000", "800", "0", "0", "1600"), row("판정", "양호", "양호"), row("1030"), row("불량")],
    "WCON": [row("설정", "1000", "800"), row("374"), row("6.00"), row("불량"), row("양호")],
}


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    first, last, expected = CASES[form]
    pdf, pages, data, env = print_pages(kvqc, form, first, last, fixture, work)
    if len(pages) != len(expected):
        fail("%s: %d pages, not %d" % (form, len(pages), len(expected)))
    each_page_has(pages, TITLES[form], [docuno for docuno, _, _ in expected])
    for n, (page, (docuno, trucks, verdict)) in enumerate(zip(pages, expected)):
        text = page.replace(" ", "")
        found = ROW_MARK[form].findall(text)
        if found != trucks:
            fail("%s: page %d holds the rows %s, not %s" % (form, n + 1, found, trucks))
        if verdict is not None:
            overall = "불합격" if "불합격" in text else ("합격" if "합격" in text else "")
            if overall != verdict:
                fail("%s: page %d has the verdict '%s', not '%s'" % (form, n + 1, overall, verdict))
    all_lines = [l for p in pages for l in lines(p)]
    for r in ROWS[form]:
        if not any(r in l for l in all_lines):
            fail("%s: no line holds %s" % (form, r))
    if form == "WCON" and "불합격" not in "".join(lines(pages[1])):
        fail("WCON: the three-row document's failed batch gives no overall fail")
    page_image(pdf, work)

    refused = os.path.join(work, "refused.pdf")
    r = run_print(kvqc, form, REFUSED[form], REFUSED[form], refused, data, env, work)
    told = [l for l in r.stderr.splitlines() if l.startswith("kvqc: ")]
    if r.returncode != 1 or os.path.exists(refused):
        fail("%s: the refused document printed with exit %d: %s" % (form, r.returncode, r.stderr))
    if not told or "중첩" not in told[-1] or told[-1].rstrip().endswith("?"):
        fail("%s: the run does not end with the refusal's reason: %s" % (form, r.stderr))
    print("ok: %s" % form)


if __name__ == "__main__":
    main()
