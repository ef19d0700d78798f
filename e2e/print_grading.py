#!/usr/bin/env python3
"""The window-less print of NEWGR25 over a fixture data folder.

usage: print_grading.py KVQC FIXTURE WORKDIR

Prints three documents into one PDF and checks that each carries its
fineness modulus and verdict, and that page 1 shows the result curve between
the two limit curves of its chart.
"""
import os
import shutil
import subprocess
import sys

# Documents of the fixture: number, fineness modulus, verdict.
EXPECTED = [
    ("2026122101", "5.97", "불합격"),  # every limited row within, modulus below 6
    ("2026122102", "7.08", "합격"),
    ("2026122103", "6.68", "불합격"),  # 10 mm passes 34.6 % over its 30 %
]


def fail(msg):
    print("FAIL: " + msg)
    sys.exit(1)


def ppm(path):
    data = open(path, "rb").read()
    # P6 header: magic, width height, maxval, each on its own line
    magic, dims, maxval, pixels = data.split(b"\n", 3)
    if magic != b"P6" or maxval != b"255":
        fail("unexpected image format from pdftoppm")
    w, h = map(int, dims.split())
    return w, h, pixels


def kind(r, g, b):
    if r < 70 and g < 70 and b < 70:
        return "result"  # the chart's strong black series: percentages passing
    if r > 150 and g < 90 and b < 90:
        return "upper"
    if b > 150 and r < 90 and g < 110:
        return "lower"
    return None


def curve_between(png_ppm):
    w, h, px = ppm(png_ppm)
    cols = {}
    for y in range(h // 2, h):
        row = y * w * 3
        for x in range(w):
            i = row + x * 3
            k = kind(px[i], px[i + 1], px[i + 2])
            if k:
                cols.setdefault(x, {}).setdefault(k, []).append(y)
    coloured = [x for x, c in cols.items() if "upper" in c and "lower" in c]
    if len(coloured) < 100:
        fail("page 1 shows no limit curves (%d columns)" % len(coloured))
    lo, hi = min(coloured), max(coloured)
    # The plot lies between the limit curves' extremes; the black titles and axis
    # numbers outside it are not the result curve.
    top = min(min(cols[x]["upper"]) for x in coloured) - 4
    bottom = max(max(cols[x]["lower"]) for x in coloured) + 4
    checked = bad = 0
    for x in range(lo, hi + 1):
        c = cols.get(x, {})
        ys = {k: [y for y in v if top <= y <= bottom] for k, v in c.items()}
        if not all(ys.get(k) for k in ("upper", "result", "lower")):
            continue
        up, res, low = min(ys["upper"]), min(ys["result"]), min(ys["lower"])
        checked += 1
        # Down the page is less passing: upper above result above lower.
        if not (up <= res + 2 and res <= low + 2):
            bad += 1
    if checked < 50:
        fail("too few columns show all three curves (%d)" % checked)
    if bad > checked // 10:
        fail("the result curve leaves the limit curves in %d of %d columns" % (bad, checked))
    print("curve between the limits in %d of %d columns" % (checked - bad, checked))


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
    pdf = os.path.join(work, "out.pdf")
    r = subprocess.run([kvqc, "--print", "NEWGR25", EXPECTED[0][0], EXPECTED[-1][0], "--pdf", pdf, "--data", data],
                       env=env, cwd=work, capture_output=True, text=True, timeout=90)
    if r.returncode != 0 or not os.path.exists(pdf):
        fail("kvqc --print ended with %d: %s" % (r.returncode, r.stderr))

    pages = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True, check=True)
    texts = [t.replace(" ", "") for t in pages.stdout.split("\f") if t.strip()]
    if len(texts) != len(EXPECTED):
        fail("%d pages for %d documents" % (len(texts), len(EXPECTED)))
    for text, (docuno, fm, verdict) in zip(texts, EXPECTED):
        if docuno not in text:
            fail("page without document %s" % docuno)
        if "조립율" + fm not in text:
            fail("document %s: fineness modulus %s not printed" % (docuno, fm))
        if "판정" + verdict not in text:
            fail("document %s: verdict %s not printed" % (docuno, verdict))

    subprocess.run(["pdftoppm", "-r", "100", "-f", "1", "-l", "1", pdf, os.path.join(work, "page")], check=True)
    curve_between(os.path.join(work, "page-1.ppm"))
    subprocess.run(["pdftoppm", "-png", "-r", "100", "-f", "1", "-l", "1", pdf, os.path.join(work, "page")], check=True)
    print("ok: %s" % pdf)


if __name__ == "__main__":
    main()
