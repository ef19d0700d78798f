#!/usr/bin/env python3
"""The window-less print of the shipping database's specimen register GCRE:
the period (today, as the screen opens) prints once whatever the range of
numbers, 23 rows on two sheets of twenty lines, each sheet with the title
and the number of its first row.

FROM and TO given as dates (yyyy.MM.dd) print the register's rows made on
those days: a row another program wrote at 00:00:00 two days ago alone, and
today's 23 rows. Rows the phone application wrote without a row key print
with their test dates, which the print stores, and without a word on stderr.

usage: print_register.py KVQC FIXTURE WORKDIR
"""
import datetime
import os
import sqlite3
import sys

from printcheck import TITLES, each_page_has, fail, page_image, pdf_pages, print_pages, print_pdf, run_print


def main():
    kvqc, fixture, work = sys.argv[1:4]
    today = datetime.date.today()
    day = today.strftime("%Y%m%d")
    pdf, pages, data, env = print_pages(kvqc, "GCRE", day + "01", day + "05", fixture, work)
    if len(pages) != 2:
        fail("%d pages for a period of 23 rows" % len(pages))
    # Each sheet shows the number of its first row.
    each_page_has(pages, TITLES["GCRE"], [day + "01", day + "21"])
    # The rows, without the frame's number line of each sheet.
    both = "\n".join(l for p in pages for l in p.splitlines() if "서류번호" not in l)
    for n in range(1, 24):
        number = "%s%02d" % (day, n)
        if both.count(number) != 1:
            fail("%s printed %d times" % (number, both.count(number)))
    yesterday = (today - datetime.timedelta(days=1)).strftime("%Y%m%d") + "01"
    if yesterday in both:
        fail("a row outside the period printed")
    compact = both.replace(" ", "")
    d7 = (today + datetime.timedelta(days=7)).strftime("%Y.%m.%d")
    d28 = (today + datetime.timedelta(days=28)).strftime("%Y.%m.%d")
    for t in [today.strftime("%Y.%m.%d"), d7, d28, "25-24-150", "한빛건설", "10.50", "18.5", "25.6", "27.8"]:
        if t not in compact:
            fail("%s not printed" % t)
    page_image(pdf, work, dpi=100)

    # By dates.
    before = today - datetime.timedelta(days=2)
    dots = before.strftime("%Y.%m.%d")
    by_day = pdf_pages(print_pdf(kvqc, "GCRE", dots, dots, data, env, work, name="dates.pdf"))
    text = "\n".join(by_day)
    if len(by_day) != 1 or before.strftime("%Y%m%d") + "01" not in text:
        fail("%s to %s: the row made at 00:00:00 not printed alone (%d pages)" % (dots, dots, len(by_day)))
    if day + "01" in text:
        fail("%s to %s: a row of another day printed" % (dots, dots))
    dots = today.strftime("%Y.%m.%d")
    by_today = "\n".join(pdf_pages(print_pdf(kvqc, "GCRE", dots, dots, data, env, work, name="today.pdf")))
    for n in range(1, 24):
        if "%s%02d" % (day, n) not in by_today:
            fail("%s to %s: %s%02d not printed" % (dots, dots, day, n))

    # The phone application's rows, without a row key.
    phone = today - datetime.timedelta(days=3)
    dots = phone.strftime("%Y.%m.%d")
    out = os.path.join(work, "phone.pdf")
    r = run_print(kvqc, "GCRE", dots, dots, out, data, env, work)
    if r.returncode != 0 or not os.path.exists(out):
        fail("%s to %s: kvqc --print ended with %d: %s" % (dots, dots, r.returncode, r.stderr))
    if r.stderr.strip():
        fail("%s to %s: the print said: %s" % (dots, dots, r.stderr.strip()))
    text = "\n".join(pdf_pages(out)).replace(" ", "")
    d7 = (phone + datetime.timedelta(days=7)).strftime("%Y.%m.%d")
    d28 = (phone + datetime.timedelta(days=28)).strftime("%Y.%m.%d")
    for t in [phone.strftime("%Y%m%d") + "01", phone.strftime("%Y%m%d") + "02", d7, d28, "모바일건설", "18.5", "19.5"]:
        if t not in text:
            fail("%s to %s: %s not printed" % (dots, dots, t))
    db = sqlite3.connect(os.path.join(data, "shipping.sqlite3"))
    rows = db.execute("SELECT docuno, cdat7, cdate28, rowkey FROM 공시체대장 WHERE saho = '모바일건설' ORDER BY docuno").fetchall()
    want7, want28 = (phone + datetime.timedelta(days=7)).isoformat(), (phone + datetime.timedelta(days=28)).isoformat()
    for docuno, c7, c28, key in rows:
        if str(c7)[:10] != want7 or str(c28)[:10] != want28:
            fail("%s: test dates %s, %s stored, not %s, %s" % (docuno, c7, c28, want7, want28))
        if not key:
            fail("%s: no row key of its own" % docuno)
    if len(rows) != 2 or rows[0][3] == rows[1][3]:
        fail("the phone rows: %r" % (rows,))
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
