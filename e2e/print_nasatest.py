#!/usr/bin/env python3
"""The window-less print of the design-basis report over two fixture documents.

usage: print_nasatest.py KVQC FIXTURE WORKDIR

Each document prints eleven pages, every one with the title and the
document's number; with the blanks removed, page 1 carries the
section-1 lines (the admixture line of the first mix's dose included), page 9 the worked fit and page 10 the specified-mix lines.
Page 9 of the first document is also written as an image for a look.
With a work table of the form held on the workstation the same run fails
with the reason as its last line.
"""
import fcntl
import os
import sys

from printcheck import TITLES, each_page_has, fail, page_image, pdf_pages, run_print, workstation

DOCS = ["2026122601", "2026122602"]


def main():
    kvqc, fixture, work = sys.argv[1:4]
    data, env = workstation(work, fixture)
    pdf = os.path.join(work, "out.pdf")
    r = run_print(kvqc, "NASATEST", DOCS[0], DOCS[-1], pdf, data, env, work)
    if r.returncode != 0 or not os.path.exists(pdf):
        fail("kvqc --print ended with %d: %s" % (r.returncode, r.stderr))
    pages = pdf_pages(pdf)
    if len(pages) != 11 * len(DOCS):
        fail("%d pages for %d documents" % (len(pages), len(DOCS)))
    # Pages NASATEST1 .. NASATEST11 of each document, each with the title and its number.
    each_page_has(pages, TITLES["NASATEST"], [docuno for docuno in DOCS for _ in range(11)])
    for d, docuno in enumerate(DOCS):
        doc = [p.replace(" ", "") for p in pages[11 * d:11 * (d + 1)]]
        if "1.설계조건" not in doc[0] or "배합명:25-" not in doc[0]:
            fail("document %s: section 1 not printed" % docuno)
        if "[aa]=2.00x2.00" not in doc[8] and "[aa]=" not in doc[8]:
            fail("document %s: the fit is not printed" % docuno)
        if "10.시방배합의결정" not in doc[9] or "C1질량=" not in doc[9]:
            fail("document %s: the specified mix is not printed" % docuno)
    # Fcr 26.4 and W/C 0.61 / (26.4 / 32 + 0.28) = 55.2 for the first document
    first = pages[0].replace(" ", "")
    if "26.4" not in first or "55.2%" not in first:
        fail("document 1: required strength or W/C wrong")
    # The first mix holds the standard AE water reducer (adm 1.5), dosed 0.80 % of the cement.
    if "5)혼화제AE감수제표준형(시멘트질량x0.80%)" not in first:
        fail("document 1: the admixture line is not printed")
    page_image(pdf, work, page=9, dpi=100)
    held_run(kvqc, pdf, data, env, work)
    print("ok: %s" % pdf)


def workstation_table(work, name):
    """The workstation's own table NAME under PDBF, in any letter case."""
    for root, _dirs, files in os.walk(os.path.join(work, "LKVQC")):
        if os.path.basename(root).upper() != "PDBF":
            continue
        for f in files:
            if f.upper() == name.upper() + ".DBF":
                return os.path.join(root, f)
    fail("no PDBF/%s.dbf on the workstation" % name)


def held_run(kvqc, pdf, data, env, work):
    """Each of the form's work tables held as another program on the
    workstation holds it: the run fails, its last line is the reason, and the
    PDF of the run before stays as it was."""
    with open(pdf, "rb") as f:
        printed = f.read()
    for name in ["GRAPHWC", "NASATEST"]:
        path = workstation_table(work, name)
        with open(path, "r+b") as held:
            # The byte an exclusive open locks.
            fcntl.lockf(held, fcntl.LOCK_EX | fcntl.LOCK_NB, 1, 0x7FFFFFFF)
            r = run_print(kvqc, "NASATEST", DOCS[0], DOCS[-1], pdf, data, env, work)
        if r.returncode != 1:
            fail("%s held: kvqc --print ended with %d: %s" % (name, r.returncode, r.stderr))
        lines = [l for l in r.stderr.splitlines() if l.startswith("kvqc: ")]
        if not lines or os.path.basename(path).lower() not in lines[-1].lower():
            fail("%s held: the last line does not name the table: %r" % (name, r.stderr))
        # A table of the workstation's own folder: held by the program on this workstation.
        if not lines[-1].endswith("이 작업장에서 실행 중인 kvqc 가 사용 중이어서 단독으로 열 수 없습니다"):
            fail("%s held: the last line does not end with its reason: %s" % (name, lines[-1]))
        with open(pdf, "rb") as f:
            if f.read() != printed:
                fail("%s held: the PDF was changed" % name)


if __name__ == "__main__":
    main()
