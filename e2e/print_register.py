#!/usr/bin/env python3
"""The window-less print of the shipping database's specimen register GCRE:
the period (today, as the screen opens) prints once whatever the range of
numbers, 23 rows on two sheets of twenty lines.

usage: print_register.py KVQC FIXTURE WORKDIR
"""
import datetime
import os
import shutil
import subprocess
import sys

from printcheck import fail, page_image


def main():
    kvqc, fixture, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "LKVQC"))
    data = os.path.join(work, "SEVER_DATA")
    subprocess.run([fixture, data], check=True)
    ini = os.path.join(work, "kvqc.ini")
    with open(ini, "w") as f:
        f.write("[folders]\nworkstation=%s\nshare=%s\n" % (os.path.join(work, "LKVQC"), data))
    env = dict(os.environ, KVQC_SETTINGS=ini, HOME=work, QT_QPA_PLATFORM="offscreen")
    today = datetime.date.today()
    day = today.strftime("%Y%m%d")
    pdf = os.path.join(work, "out.pdf")
    r = subprocess.run([kvqc, "--print", "GCRE", day + "01", day + "05", "--pdf", pdf, "--data", data],
                       env=env, cwd=work, capture_output=True, text=True, timeout=90)
    if r.returncode != 0 or not os.path.exists(pdf):
        fail("kvqc --print ended with %d: %s" % (r.returncode, r.stderr))
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True, check=True).stdout
    pages = [p for p in text.split("\f") if p.strip()]
    if len(pages) != 2:
        fail("%d pages for a period of 23 rows" % len(pages))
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
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
