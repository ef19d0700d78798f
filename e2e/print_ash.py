#!/usr/bin/env python3
"""The window-less print of a fly ash or slag powder form over its fixture
data folder.

usage: print_ash.py FORM KVQC FIXTURE WORKDIR

Prints the form's fixture documents into one PDF and checks that each page
carries its title and document number and, on its -layout lines with the blanks
removed, the rows of determinations, means, criteria and verdicts. Page 1 is
kept as page-1.png in WORKDIR and must show the ruled certificate.
"""
import sys

from printcheck import TITLES, Doc, check_documents, dark_rules, fail, page_image, print_pages, row, whole_line


MOISTURE_PASS = row("30.0000", "29.7000", "0.3000", "1.00", "1.00", "합격")
# Per form: the documents in print order, each with its number of pages, the
# rows its pages must show (each found on one line, blanks removed), further
# texts anywhere ("!" first: nowhere), and lines counted by their beginning.
CASES = {
    "FLYAS": [
        ("2026122101", 1, [
            row("밀도", "2.21", "2.24", "2.23", "1.95 이상", "합격"),
            row("분말도45㎛체체잔분(%)", "8", "9", "8.5", "10 이하", "합격"),
            row("분말도비표면적(㎠/g)", "4600", "4700", "4650.0", "4500 이상", "합격"),
            row("수분(%)", "0.2", "0.3", "0.3", "1 이하", "합격"),
            row("종합판정", "합격"),
        ], [row("종류 :", "1 종")], {}),
        # The limits met exactly pass; silica of one determination 60 fails.
        ("2026122102", 1, [
            row("밀도", "1.95", "1.94", "1.95", "1.95 이상", "합격"),
            row("분말도45㎛체체잔분(%)", "10", "10.1", "10.1", "40 이하", "합격"),
            row("활성도지수재령28일(%)", "85", "85.0", "80 이상", "합격"),
            row("이산화규소(%)", "60", "30.0", "45 이상", "불합격"),
            row("강열감량(%)", "3", "3.1", "3.1", "5 이하", "합격"),
            row("종합판정", "불합격"),
        ], [row("종류 :", "2 종")], {}),
        # No kind: the determinations only, nothing of the document before.
        ("2026122103", 1, [row("밀도", "2.2"), row("강열감량(%)", "4.4"), row("종합판정")], ["!이상", "!이하", "!합격"], {}),
    ],
    "SLAG1": [
        ("2026122101", 1, [
            row("밀도(g/㎤)", "2.8000", "0.0000", "0.0000", "2.80", "2.80 이상", "합격"),
            row("재령7일활성지수(%)", "96.0000", "0.0000", "0.0000", "96.0", "95 이상", "합격"),
            row("재령28일활성지수(%)", "0.0000", "0.0000", "0.0000", "0.0", "105 이상"),
            row("플로우값비(%)", "95.0000", "0.0000", "0.0000", "95.0", "95 이상", "합격"),
            row("강열감량(%)", "2.5000", "2.5000", "2.5000", "2.5", "3.0 이하", "합격"),
            row("종합판정", "합격"),
        ], [row("종류 :", "1 종")], {}),
        # A stored kind 0 is judged as kind 1.
        ("2026122102", 1, [
            row("재령7일활성지수(%)", "70.0000", "0.0000", "0.0000", "70.0", "95 이상", "불합격"),
            row("강열감량(%)", "3.5000", "0.0000", "0.0000", "3.5", "3.0 이하", "불합격"),
            row("밀도(g/㎤)", "0.0000", "0.0000", "0.0000", "0.00", "2.80 이상"),
            row("종합판정", "불합격"),
        ], [row("종류 :", "1 종")], {}),
    ],
    "SLAG": [
        ("2026122101", 1, [
            row("밀도(g/㎤)", "2.9", "2.7", "2.80", "2.80 이상", "합격"),
            row("비표면적(㎠/g)", "8000", "8000", "8000 - 10000", "합격"),
            row("활성도지수재령7일(%)", "94.6", "95", "95 이상", "불합격"),
            row("염화물이온(%)", "0.02", "0.0200", "0.02 이하", "합격"),
            row("산화마그네슘(MgO)(%)", "0.00", "10.0 이하", "합격"),
            row("종합판정", "불합격"),
        ], [row("종류 :", "1 종"), "KSF2563"], {}),
        ("2026122102", 1, [
            row("밀도(g/㎤)", "2.9", "2.9", "1.93", "2.80 이상", "불합격"),
            row("비표면적(㎠/g)", "2800", "2800", "2800 이상", "합격"),
            row("활성도지수재령7일(%)", "60", "60", "55 이상", "합격"),
            row("염화물이온(%)", "0.0201", "0.0201", "0.02 이하", "불합격"),
            row("종합판정", "불합격"),
        ], [row("종류 :", "3 종")], {}),
    ],
    # Fifteen rows, one added later apart from the others, print on two
    # pages of 14 lines, once; the verdicts follow the stored values.
    "GANG": [
        ("2026122101", 2, [
            row(MOISTURE_PASS, "1.0000", "0.9650", "0.0350", "3.50", "5.00", "합격"),
            row("30.0000", "29.6900", "0.3100", "1.03", "1.00", "불합격", "1.0000", "0.9650", "0.0350", "3.50", "3.00",
                "불합격"),
            row("30.0000", "29.4000", "0.6000", "2.00", "2.00", "합격", "1.0000", "0.9800", "0.0200", "2.00", "5.00",
                "합격"),
        ], [row("납품처", "서해에너지")], {"30.0000": 15}),
        ("2026122102", 1, [
            row(MOISTURE_PASS, "1.0000", "0.9650", "0.0350", "3.50", "3.50", "합격"),
        ], [], {"30.0000": 3}),
    ],
}


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    expected = CASES[form]
    pdf, pages, _, _ = print_pages(kvqc, form, expected[0][0], expected[-1][0], fixture, work)
    check_documents(pages, [Doc(n, rows, texts, counted, count) for n, count, rows, texts, counted in expected], TITLES[form], whole_line)
    # The certificate's table: long dark rules down the page.
    rules = dark_rules(page_image(pdf, work, dpi=100, png=False), 0.5, grouped=False)
    if rules < 12:
        fail("page 1 shows %d ruled lines, not a certificate" % rules)
    page_image(pdf, work, dpi=100)
    print("ok: %s, %d ruled lines on page 1" % (pdf, rules))


if __name__ == "__main__":
    main()
