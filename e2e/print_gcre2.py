#!/usr/bin/env python3
"""The window-less print of the laboratory's cylinder register GCRE2 over a
fixture data folder.

usage: print_gcre2.py KVQC FIXTURE WORKDIR

A document of one row prints one sheet of twenty lines, one of twenty rows
one sheet, one of twenty-one two sheets; every row prints the test dates of
its own making date.
"""
import os
import shutil
import subprocess
import sys

from printcheck import fail, page_image, ppm


def long_rules(path):
    """Horizontal rules across most of the page."""
    w, h, px = ppm(path)
    rules = []
    for y in range(h):
        row = y * w * 3
        dark = sum(1 for x in range(0, w, 2) if px[row + x * 3] < 110 and px[row + x * 3 + 1] < 110)
        if dark > w * 0.35:
            if not rules or y - rules[-1][-1] > 2:
                rules.append([y])
            else:
                rules[-1].append(y)
    return len(rules)


def run(kvqc, fixture, work, number):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "LKVQC"))
    data = os.path.join(work, "SEVER_DATA")
    subprocess.run([fixture, data], check=True)
    ini = os.path.join(work, "kvqc.ini")
    with open(ini, "w") as f:
        f.write("[folders]\nworkstation=%s\nshare=%s\n" % (os.path.join(work, "LKVQC"), data))
    env = dict(os.environ, KVQC_SETTINGS=ini, HOME=work, QT_QPA_PLATFORM="offscreen")
    pdf = os.path.join(work, "out.pdf")
    r = subprocess.run([kvqc, "--print", "GCRE2", number, number, "--pdf", pdf, "--data", data],
                       env=env, cwd=work, capture_output=True, text=True, timeout=90)
    if r.returncode != 0 or not os.path.exists(pdf):
        fail("kvqc --print ended with %d: %s" % (r.returncode, r.stderr))
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True, check=True).stdout
    pages = [p for p in text.split("\f") if p.strip()]
    subprocess.run(["pdftoppm", "-r", "60", "-f", "1", "-l", "1", pdf, os.path.join(work, "p1")], check=True)
    page_image(pdf, work, dpi=100)
    return pdf, pages, long_rules(os.path.join(work, "p1-1.ppm"))


def main():
    kvqc, fixture, work = sys.argv[1:4]
    _, one, one_rules = run(kvqc, fixture, os.path.join(work, "one"), "2005041801")
    _, twenty, twenty_rules = run(kvqc, fixture, os.path.join(work, "twenty"), "2005041802")
    pdf, more, more_rules = run(kvqc, fixture, os.path.join(work, "more"), "2005041803")
    for name, pages, n in (("one row", one, 1), ("twenty rows", twenty, 1), ("twenty-one rows", more, 2)):
        if len(pages) != n:
            fail("%d pages for a document of %s" % (len(pages), name))
    # Twenty ruled lines on each first sheet, filled or blank.
    if one_rules != twenty_rules or one_rules < 21:
        fail("row rules: %d for one row, %d for twenty" % (one_rules, twenty_rules))
    compact = one[0].replace(" ", "")
    for t in ["G01", "2005.04.18", "2005.04.25", "2005.05.16", "25-24-150", "한빛건설제2공구", "김철수"]:
        if t not in compact:
            fail("%s not printed for the one-row document" % t)
    if ". ." in one[0] or "2001.01.01" in compact:
        fail("a stale or empty test date printed")
    if twenty[0].count("G") < 20 or "G20" not in twenty[0]:
        fail("twenty rows not on the one sheet")
    # Row n made 2005-12-(7+n): its own dates, to the last row on sheet 2.
    both = "".join(p.replace(" ", "") for p in more)
    for made, d7, d28 in (("2005.12.08", "2005.12.15", "2006.01.05"), ("2005.12.28", "2006.01.04", "2006.01.25")):
        for t in (made, d7, d28):
            if t not in both:
                fail("%s not printed for the rows made %s" % (t, made))
    if "G21" not in more[1] or "G21" in more[0]:
        fail("row 21 not on sheet 2")
    print("ok: %s, %d row rules a sheet" % (pdf, one_rules))


if __name__ == "__main__":
    main()
