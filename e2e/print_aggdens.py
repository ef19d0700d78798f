#!/usr/bin/env python3
"""The window-less print of a density, unit-mass or particle-shape test over
its fixture data folder.

usage: print_aggdens.py FORM KVQC FIXTURE WORKDIR

Prints the form's fixture documents into one PDF and checks that each page
carries its title and document number and, row by row, its readings, results, means
and verdicts (pdftotext -layout lines with the blanks removed, each found by
the caption it opens with). Page 1 is left as WORKDIR/page-1.png to look at.
"""
import sys

from printcheck import TITLES, Doc, check_documents, page_image, print_pages, row, whole_line


# Per form: the documents in print order, each with the rows its page holds.
CASES = {
    "AGG40": [
        ("2026122101", [
            row("물의밀도", "g/㎤", "0.9982", "0.9982"),
            row("표면건조포화상태밀도", "g/㎤", "2.70", "0.00", "2.70", "0.00", "합격"),
            row("절대건조상태밀도", "g/㎤", "2.65", "0.00", "2.65", "0.00", "합격"),
            row("진밀도", "g/㎤", "2.78", "0.00", "2.78", "0.00", "합격"),
            row("흡수율", "%", "1.69", "0.00", "1.69", "0.00", "합격"),
            row("표건밀도기준", "g/㎤", "2.50이상", "세밀도모두"),
        ]),
        ("2026122102", [
            row("표면건조포화상태밀도", "g/㎤", "2.70", "2.69", "2.70", "0.01", "합격"),
            row("절대건조상태밀도", "g/㎤", "2.65", "2.63", "2.64", "0.02", "합격"),
            row("진밀도", "g/㎤", "2.78", "2.78", "2.78", "0.00", "합격"),
            row("흡수율", "%", "1.69", "2.04", "1.87", "0.35", "불합격"),
        ]),
    ],
    "SAND": [
        ("2026122101", [
            row("표면건조포화상태밀도", "g/㎤", "2.65", "2.67", "2.66", "0.02", "합격"),
            row("절대건조상태밀도", "g/㎤", "2.62", "2.64", "2.63", "0.02", "합격"),
            row("진밀도", "g/㎤", "2.69", "2.71", "2.70", "0.02", "합격"),
            row("흡수율", "%", "0.95", "1.01", "0.98", "0.06", "불합격"),
        ]),
        ("2026122102", [
            row("표면건조포화상태밀도", "g/㎤", "2.65", "0.00", "2.65", "0.00", "합격"),
            row("흡수율", "%", "0.95", "0.00", "0.95", "0.00", "합격"),
        ]),
    ],
    "GUNIT": [
        ("2026122101", [
            row("용기의계수(F)", "1/ℓ", "0.0998", "0.0000", "0.10"),
            row("습윤상태단위용적질량(M)", "㎏/ℓ", "1.597", "0.000", "1.6"),
            row("표건상태단위용적질량(Ms)", "㎏/ℓ", "1.613", "0.000", "1.6", "1.610이상", "합격"),
            row("실적율", "%", "62.0", "0.0", "62.0", "60.0이상", "합격"),
            row("공극율", "%", "38.0", "0.0", "38.0"),
        ]),
        ("2026122102", [
            row("용기의계수(F)", "1/ℓ", "0.0998", "0.0998", "0.0998"),
            row("습윤상태단위용적질량(M)", "㎏/ℓ", "1.597", "1.577", "1.587"),
            row("표건상태단위용적질량(Ms)", "㎏/ℓ", "1.613", "1.596", "1.605", "1.610이상", "불합격"),
        ]),
    ],
    "BUSUNIP": [
        ("2026122101", [
            row("물의질량", "kg", "0.997", "0.000", "0.997"),
            row("용기의계수", "1/ℓ", "1.0008", "0.0000", "1.0008"),
            row("단위용적질량", "㎏/ℓ", "1.650", "0.000", "1.650"),
            row("입자모양판정실적율", "%", "63.5", "0.0", "63.5"),
        ]),
        ("2026122102", [
            row("단위용적질량", "㎏/ℓ", "1.650", "1.661", "1.656"),
            row("입자모양판정실적율", "%", "63.5", "63.6", "63.6"),
        ]),
    ],
    "IPTEST": [
        ("2026122101", [
            row("6.실적율(3/4×100)", "%", "61.5", "62.1"),
            row("7.평균", "%", "61.8", "60.0~65.0", "합격"),
            row("8.입형판정실적율(3/5×100)", "%", "62.7", "63.3"),
            row("9.평균", "%", "63.0", "63.0이상", "합격"),
        ]),
        ("2026122102", [
            row("9.평균", "%", "63.0", "63.1이상", "불합격"),
        ]),
    ],
}


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    expected = CASES[form]
    pdf, pages, _, _ = print_pages(kvqc, form, expected[0][0], expected[-1][0], fixture, work)
    check_documents(pages, [Doc(n, rows) for n, rows in expected], TITLES[form], whole_line)
    page_image(pdf, work, dpi=100)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
