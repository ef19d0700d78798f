#!/usr/bin/env python3
"""The window-less print of an admixture or water test over its fixture data
folder.

usage: print_admixture.py FORM KVQC FIXTURE WORKDIR

Prints the form's fixture documents into one PDF and checks that each page
carries its title and document number and, each on one -layout line, the rows of its
results and verdicts; page 1 is kept as page-1.png for a look.
"""
import sys

from printcheck import TITLES, Doc, check_documents, in_line, page_image, print_pages, row


# Per form: the documents in print order, each with the rows its page holds
# (blanks removed; a row is found inside one line).
CASES = {
    "HEPT": [
        ("2026122101", [
            row("공시체규격", "φ10cm X 20.0 cm"), row("공시체제조일", "2005년12월20일"),
            row("3일", "2005년12월23일"), row("7일", "2005년12월27일"), row("28일", "2006년1월17일"),
            row("X1", "250000", "31.8", "237560", "30.3"), row("X2", "235600", "30.0", "240000", "30.6"),
            row("X3", "0", "0.0", "245000", "31.2"),
            # two loaded specimens for the mean strength, three for the mean load
            row("평균", "161867", "30.9", "240853", "30.7"),
        ]),
        ("2026122102", [row("X1", "500000", "28.3", "140000", "7.9")]),
    ],
    "SUSU": [
        ("2026122101", [
            row("시험일자", "2026년12월21일"),
            row("Cs=슬러지의농도[S/Wx100-0.2](%)", "5.02", "5.00", "5.02", "0.00"),
            row("P:슬러지고형분율[(CsxWt/100)/Bx100]", "3.1", "2.8", "3.1", "0.00"),
            row("Cg:슬러지고형분량=(WtxCs)/100(kg)", "9.3", "9.0", "9.3", "0.0"),
            row("평균농도(%)", "5.01", "5.02"), row("평균고형분율(%)", "2.95", "3.1"),
            row("판정", "합격", "합격"),
        ]),
        # 9.15 and a single sample's 9.3 both reach the criterion 9
        ("2026122102", [row("판정기준", "9.0 kg 미만"), row("판정", "불합격", "불합격")]),
    ],
    "SUTEST": [
        ("2026122101", [
            row("시험일자", "2026년12월21일", "채취일자", "2026년12월20일"),
            row("I.기준수의7일압축강도", "30.0", "30.0", "30.0", "30.0", "MPa"),
            row("현탁물질량(g/ℓ)", "2.000", "2이하"), row("응결시간차(초결,분)", "30", "30이내"),
            row("압축강도비(7일,%)", "90.00"), row("압축강도비(28일,%)", "150.00"),
            row("슬러지수의농도(%)", "2.300"), row("종합판정", "적합"),
        ]),
        ("2026122102", [
            row("J.시험수의7일압축강도", "25.0", "24.0", "0.0", "16.3", "MPa"),
            row("압축강도비(7일,%)", "54.44"), row("종합판정", "부적합"),
        ]),
    ],
    "UWAT": [
        ("2026122101", [
            row("시험일자", "2026년12월21일"),
            row("초결(분)", "30분이내", "120", "150", "30", "합격"),
            row("7일압축강도(MPa)", "90%이상", "30.0", "27.4", "91.3", "합격"),
            row("28일압축강도(MPa)", "90%이상", "30.1", "27.1", "90.0", "합격"),
            # not measured: no reading, no verdict
            row("현탁물질의양(g/ℓ)", "2이하", "-", "-"), row("Cl값(ppm)", "150이하", "-", "-"),
            row("종합판정", "합격"),
        ]),
        ("2026122102", [row("Cl값(ppm)", "150이하", "-", "160", "-", "불합격"),
                        row("현탁물질의양(g/ℓ)", "2이하", "-", "1.5", "-", "합격"), row("종합판정", "불합격")]),
    ],
    "WPT": [
        ("2026122101", [
            row("공시체제조일", "2005년4월18일"), row("7일", "2005년4월25일"), row("28일", "2005년5월16일"),
            row("X1", "50000", "20.0"), row("X2", "52500", "21.0"), row("평균", "34167", "20.5"),
            row("X1", "52340", "20.9"),
        ]),
    ],
    "ADREP": [
        ("2026122101", [
            row("혼화제종류", "고성능 AE 감수제 표준형"),
            row("감수율(%)", "185", "150", "18.9", "18 이상", "합격"),
            row("초결(분:초)", "300:00", "280:30", "19:30", "기준콘크리트의", "합격"),
            row("종결(분:초)", "400:00", "400:00", "0:00", "- 30 ~ + 120", "합격"),
            row("3일강도(MPa)", "20.0", "28", "140.0", "135 이상", "합격"),
            row("공기량(%)", "4.5", "1.5", "3.0", "기준 (3+/-0.5)", "합격"),
            row("종합판정", "합격"),
            row("기준콘크리트", "54.4", "45.4", "2305"), row("시험콘크리트", "50.0", "44.3", "2290"),
        ]),
        ("2026122102", [
            row("혼화제종류", "AE 감수제 표준형"),
            row("블리딩량(%)", "4.00", "2.82", "70.5", "70 이하", "불합격"),
            row("종합판정", "불합격"),
        ]),
    ],
}


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    expected = CASES[form]
    pdf, pages, _, _ = print_pages(kvqc, form, expected[0][0], expected[-1][0], fixture, work)
    check_documents(pages, [Doc(n, rows) for n, rows in expected], TITLES[form], in_line)
    page_image(pdf, work, dpi=80)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
