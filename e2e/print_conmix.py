#!/usr/bin/env python3
"""The window-less print of the mix design basis sheet over the worked example
of the mix calculation.

usage: print_conmix.py KVQC FIXTURE WORKDIR

Prints the three fixture documents (the third names a mix that is gone) into
one PDF and checks, with the blanks removed (pdftotext drops the narrow ones),
that each page carries its title, its document number, its derivation lines
and its result row; page 1 is also written as page-1.png for a look.
"""
import os
import sys

from printcheck import TITLES, Doc, check_documents, fail, page_image, pdf_pages, row, run_print, workstation, whole_line


LABELS = row("W/C", "S/A", "G1", "G2", "G3", "G4", "S1", "S2", "S3", "C1", "C2", "C3", "C4", "W1", "W2",
             "AD1", "AD", "AD", "AD")

PAGES = [
    ("2026122601", [
        "규격명25-24.0-150",
        "배합강도:Fcr=Fckx할증계수+온도보정=24.0x1.10+0.0=26.4MPa",
        "W/C=61/[Fck/k+0.34]=61/[(26.4+0.0)/32.0+0.34]=52.4%",
        "잔골재율(S/a)=45.5%",
        "단위수량=161㎏/㎥",
        "단위시멘트량(Cw=W/(W/C)=161/52.4x100=307㎏/㎥",
        "{1000-(78+28+0+0+161+45.0)}x54.5%x2.65x100.0%=994㎏/㎥",
        "{1000-(78+28+0+0+161+45.0}x45.5%x2.60x100.0%=814㎏/㎥",
    ], [LABELS, row("52.4", "45.5", "994", "0", "0", "0", "814", "0", "0", "246", "61", "0", "0", "161", "0",
                    "2.46", "0.00", "0.00", "0.00")]),
    ("2026122602", [
        "배합강도:Fcr=Fckx할증계수+온도보정=27.0x1.10+0.0=29.7MPa",
        "W/C=61/[Fck/k+0.34]=61/[(29.7+0.0)/32.0+0.34]=48.1%",
    ], [LABELS]),
    ("2026122603", [], [LABELS, row("0.0", "0.0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                    "0.00", "0.00", "0.00", "0.00")]),
]


def main():
    kvqc, fixture, work = sys.argv[1:4]
    data, env = workstation(work, fixture)
    pdf = os.path.join(work, "out.pdf")
    r = run_print(kvqc, "CONMIX", PAGES[0][0], PAGES[-1][0], pdf, data, env, work)
    if r.returncode != 0 or not os.path.exists(pdf):
        fail("kvqc --print ended with %d: %s" % (r.returncode, r.stderr))
    if "배합코드 77 가 없습니다" not in r.stderr:
        fail("the missing mix was not told: %s" % r.stderr)
    check_documents(pdf_pages(pdf), [Doc(n, rows, texts) for n, texts, rows in PAGES], TITLES["CONMIX"], whole_line)
    page_image(pdf, work, dpi=100)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
