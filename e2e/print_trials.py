#!/usr/bin/env python3
"""The window-less print of a document of the trial chain (SATEST, STTEST,
STIP) and of the production analyses (WSACHK) over their fixture data folder.

usage: print_trials.py FORM KVQC FIXTURE WORKDIR [--dump]

Prints the form's fixture documents into one PDF and checks that each page
carries its title, its document number and its own figures: every expected row is found
inside one pdftotext -layout line with the blanks removed. The three production
analyses of one day each print once, every page with the period's three rows
and statistics. Page 1 is left as
WORKDIR/page-1.png to look at.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from printcheck import TITLES, Doc, check_documents, in_line, page_image, print_pages, row

CASES = {
    "SATEST": [
        ("2026122101", [
            # trial No. 1: the worked example
            row("No.1", "시방", "960", "48.0", "44.0", "172", "358", "766", "989", "2.15", "15.5", "4.5", "20.0"),
            row("보정", "132", "358", "798", "997", "2.15"),
            row("배치", "40.0", "5.3", "14.3", "31.9", "39.9", "86.0"),
            # the workability remark on its own line under the trial
            row("작업성", "양호"),
            # trial No. 2: 165 at 50 % gives C 330, S 748, G 1049
            row("No.2", "시방", "960", "50.0", "42.0", "165", "330", "748", "1049", "1.98"),
            row("보정", "125", "330", "779", "1057", "1.98"),
            row("배치", "30.0", "3.8", "9.9", "23.4", "31.7", "59.4"),
            row("최적S/A", "45.0", "최적단위수량", "180"),
        ]),
        # A dry sand lowers the corrected sand and raises the water.
        ("2026122102", [
            row("No.1", "시방", "960", "55.0", "46.0", "180", "327", "803", "957", "1.96"),
            row("보정", "183", "327", "795", "962", "1.96"),
            row("배치", "30.0", "5.5", "9.8", "23.9", "28.9", "58.8"),
            # a batch volume of 0 gives batch quantities of 0, the per-m3 rows as ever
            row("No.2", "시방", "960", "50.0", "42.0", "165", "330", "748", "1049", "1.98"),
            row("보정", "167", "330", "741", "1054", "1.98"),
            row("배치", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"),
            row("최적S/A", "46.0", "최적단위수량", "178"),
        ]),
    ],
    "STTEST": [
        ("2026122101", [
            row("42.0", "43.4", "182", "433", "739", "963", "4.33", "5.460", "13.00", "21.510", "28.590", "129.90"),
            row("50.0", "45.0", "180", "360", "796", "973", "3.60", "5.400", "10.80", "23.190", "28.890", "108.00"),
            row("54.0", "45.8", "181", "335", "819", "969", "3.35", "5.430", "10.06", "23.850", "28.770", "100.50"),
            row("시멘트제조회사", "한라시멘트", "혼화제종류", "AE감수제"),
            row("모래산지", "남한강", "골재산지", "삼척석산"),
            row("기준S/A", "45.0", "기준단위수량", "180"),
        ]),
    ],
    "STIP": [
        ("2026122101", [
            # the sixth row, without its W/C, shows 0 for its C/W and mean
            # and is blank on the other lines
            row("C/W(X)", "2.500", "2.222", "2.000", "1.818", "1.667", "0.000", "10.207"),
            row("X*X", "6.2500", "4.9373", "4.0000", "3.3051", "2.7789", "21.271"),
            row("28강도(Y)", "45.1667", "39.8000", "35.8333", "31.9667", "28.4000", "0.0000"),
            row("S(XX)=", "0.434", "S(XY)=", "8.6", "S(YY)=", "172.3"),
            row("b=", "19.9", "r=", "0.999"),
            row("Y=", "19.9", "C/W+", "-4.4"),
            row("W/C=", "0.362", "/(F/K+", "0.080", ")"),
            row("세골재", "2.85", "1.20", "0.002", "2.60", "3.00"),
            row("조골재", "6.70", "0.80", "0.001", "2.65", "1.00"),
            row("기준S/A", "45.0", "기준단위수량", "180"),
        ]),
    ],
}

# The worked load (W/C 400 / 600, S/A 631.0 / 1389.5) with three amounts of water.
WSACHK_PERIOD = [
    row("2026.12.21", "행복아파트", "25-24-150", "2.00", "66.7", "45.4", "24.0"),
    row("2026.12.21", "행복아파트", "25-24-150", "2.00", "60.0", "45.4", "27.0"),
    row("2026.12.21", "행복아파트", "25-24-150", "2.00", "70.0", "45.4", "30.0"),
    row("평균강도", "27.0", "표준편차", "2.449", "할증계수1", "1.1864", "할증계수2", "1.1864", "판정", "유의하다"),
    row("분석기간", "2026.12.21~2026.12.21"),
]
CASES["WSACHK"] = [(docuno, WSACHK_PERIOD) for docuno in ("2026122111", "2026122112", "2026122113")]


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    expected = CASES[form]
    pdf, pages, _, _ = print_pages(kvqc, form, expected[0][0], expected[-1][0], fixture, work)
    if "--dump" in sys.argv:
        print("\f".join(pages))
    check_documents(pages, [Doc(n, rows) for n, rows in expected], TITLES[form], in_line)
    page_image(pdf, work)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
