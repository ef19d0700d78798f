#!/usr/bin/env python3
"""The window-less print of a cement or mortar sheet over its fixture data
folder.

usage: print_binder.py FORM KVQC FIXTURE WORKDIR

Prints the form's fixture documents into one PDF and checks that each page
carries its title and document number and, on its -layout lines with the blanks
removed, the rows of readings, means, limits and verdicts. Page 1 is kept as
page-1.png in WORKDIR and must show the ruled certificate.
"""
import sys

from printcheck import TITLES, Doc, check_documents, dark_rules, fail, page_image, print_pages, row, whole_line


# Per form: the documents in print order, each with the rows its page must
# show (each found on one line, blanks removed) and further texts anywhere.
CASES = {
    "CEREPORT": [
        ("2026122101", [
            row("응결시간", "초결(분)", "150", "60 이상", "합격"),
            row("응결시간", "종결(시간)", "04:30", "10 이하", "합격"),
            row("압축강도(MPa)", "3일", "12.0", "12.5", "13.0", "12.5", "12.5 이상", "합격"),
            row("압축강도(MPa)", "28일", "44.0", "45.0", "46.0", "45.0", "42.5 이상", "합격"),
            row("분말도(㎠/g)", "비표면적", "3350", "2800 cm2/g 이상", "합격"),
            row("삼산화황", "SO3(%)", "3.50", "3.5% 이하", "합격"),
            row("종합판정", "합격"),
        ], []),
        # Slag cement: its own limits, a 3-day mean of 10.0 passes.
        ("2026122102", [
            row("압축강도(MPa)", "3일", "10.0", "10.0", "10.0", "10.0", "10.0 이상", "합격"),
            row("분말도(㎠/g)", "비표면적", "3350", "3000 cm2/g 이상", "합격"),
            row("안정도(%)", "오토클레브", "0.05", "0.2% 이하", "합격"),
            row("MgO(%)", "5.50", "6.0% 이하", "합격"),
            row("종합판정", "합격"),
        ], []),
        # No chemistry and a specific surface below its limit: the failed item
        # fails the document.
        ("2026122103", [
            row("분말도(㎠/g)", "비표면적", "2500", "2800 cm2/g 이상", "불합격"),
            row("MgO(%)", "0.00", "5.0% 이하"),
            row("종합판정", "불합격"),
        ], []),
    ],
    "CMPT": [
        ("2026122101", [], [
            row("공시체제조일", "2005년 4월 18일", "후로우값", "180"),
            row("3 일", "2005년 4월 21일", "X 2", "0", "0.0", "30.0", "25000"),
            row("X 3", "75000", "30.0"),
            row("7 일", "2005년 4월 25일", "X 2", "50000", "20.0", "21.7", "54167"),
            row("X 1", "61240", "24.5"),
            row("28 일", "2005년 5월 16일", "X 2", "0", "0.0", "24.5", "20413"),
            "파손",
        ]),
        # Across the year's end.
        ("2026122102", [], [
            row("2004년 12월 30일"), row("3 일", "2005년 1월 2일"), row("7 일", "2005년 1월 6일"),
            row("28 일", "2005년 1월 27일"),
        ]),
    ],
    "GOROCMNT": [
        # Kind 3 passes everything.
        ("2026122101", [
            row("압축강도(MPa)", "7일", "12.0", "12.0", "12.0", "12.0", "10.0 이상", "합격"),
            row("분말도(㎠/g)", "비표면적", "3400", "3300 이상", "합격"),
            row("삼산화황(%)", "4.20", "4.5 이하", "합격"),
            row("신선도(1=한도견본)", "1.0", "한도견본이상", "한도견본이상", "합격"),
            row("고로슬래그총함유량(%)", "45.0", "30 - 60", "합격"),
            row("종합판정", "합격"),
        ], [row("종류 :", "3 종")]),
        # The same readings under kind 1.
        ("2026122102", [
            row("압축강도(MPa)", "7일", "12.0", "12.0", "12.0", "12.0", "15.0 이상", "불합격"),
            row("분말도(㎠/g)", "비표면적", "3400", "3000 이상", "합격"),
            row("삼산화황(%)", "4.20", "3.0 이하", "불합격"),
            row("종합판정", "불합격"),
        ], [row("종류 :", "1 종")]),
    ],
    "BUNMAL": [
        ("2026122101", [
            row("③셀안을전부채운수은의질량(Wa)②-①", "80.00", "80.05"),
            row("⑥남은공간을채운수은의질량(Wb)⑤-④", "29.30", "29.29"),
            row("시멘트베드의부피(V)(③-⑥)/D", "3.7472", "3.7517"),
            row("오차", "0.0045"),
            row("평균부피(V)", "3.7495"),
            row("판정", "합격"),
            row("칭량할시료의질량(W)", "5.9055", "5.5511"),
            row("비표면적(S)", "3380.0", "4281.3"),
            row("비표면적(S1,낙하시간의비)", "3631.9"),
            row("비표면적(S2,공기점도보정)", "4267.1"),
        ], []),
        # Volumes exactly 0.0050 apart pass.
        ("2026122102", [
            row("시멘트베드의부피(V)(③-⑥)/D", "3.7030", "3.7080"),
            row("오차", "0.0050"),
            row("판정", "합격"),
        ], []),
        # 0.0060 fails; the masses and surfaces are still worked out.
        ("2026122103", [
            row("시멘트베드의부피(V)(③-⑥)/D", "3.7030", "3.7090"),
            row("오차", "0.0060"),
            row("판정", "불합격"),
            row("비표면적(S)", "3380.0", "4281.3"),
        ], []),
    ],
}


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    expected = CASES[form]
    pdf, pages, _, _ = print_pages(kvqc, form, expected[0][0], expected[-1][0], fixture, work)
    check_documents(pages, [Doc(n, rows, texts) for n, rows, texts in expected], TITLES[form], whole_line)
    # The certificate's table: long dark rules down the page.
    rules = dark_rules(page_image(pdf, work, dpi=100, png=False), 0.5, grouped=False)
    if rules < 15:
        fail("page 1 shows %d ruled lines, not a certificate" % rules)
    page_image(pdf, work, dpi=100)
    print("ok: %s, %d ruled lines on page 1" % (pdf, rules))


if __name__ == "__main__":
    main()
