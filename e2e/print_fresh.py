#!/usr/bin/env python3
"""The window-less print of the fresh concrete tests over their fixture data
folder.

usage: print_fresh.py FORM KVQC FIXTURE WORKDIR

AIR: a record of 23 rows prints as 40 print rows on two pages, every stored
row with its own four verdicts and overall verdict, judged as it prints.
BLTEST, CONJIL, WASH: one page per document, with its results. Page 1 is
kept as page-1.png for a look.
"""
import os
import shutil
import subprocess
import sys

from printcheck import fail, page_image


PASS, FAIL = "합격", "불합격"

# Truck -> (slump, air, chloride, temperature, overall) verdicts; "" = not judged.
AIR_ROWS = {"%d" % (1000 + n): [PASS] * 5 for n in range(1, 24)}
AIR_ROWS["1003"] = [FAIL, PASS, PASS, PASS, FAIL]
AIR_ROWS["1005"] = [PASS, FAIL, PASS, PASS, FAIL]
AIR_ROWS["1007"] = [PASS, PASS, FAIL, PASS, FAIL]
AIR_ROWS["1009"] = [PASS, PASS, PASS, FAIL, FAIL]
AIR_ROWS["1011"] = ["", PASS, PASS, PASS, PASS]  # nominal 210: the slump 50 is not judged

# Per form: range and, per document, texts its page holds (blanks removed).
CASES = {
    "BLTEST": ("2026040201", "2026040202", [
        ("2026040201", ["V1(㏄)17.0", "시료의질량S(㎏)10.25-1.30", "블리이딩량(㏄/㎠)1.7002.500",
                        "블리이딩율(%)3.252.75", "누가량128abcx5-3"]),
        # No area: both bleeding amounts blank.
        ("2026040202", ["블리이딩량(㏄/㎠)\n", "용기상면면적A(㎠)0.00.0"]),
    ]),
    "CONJIL": ("2026040301", "2026040302", [
        ("2026040301", ["염화물이온농도170.000185.000", "C:염화물이온량(㎏/㎥)0.0300.032", "평균치(㎏/㎥)0.031",
                        "0.3000이하판정합격", "1회10:100.01500.026", "3회10:300.01700.030", "평균(㎏/㎥)0.019",
                        "기준0.3이하판정합격", "단위수량175.0㎏/㎥"]),
        ("2026040302", ["0.0200이하판정불합격", "1회10:100.20000.350", "평균(㎏/㎥)0.350", "기준0.3이하판정불합격"]),
    ]),
    "WASH": ("2026040401", "2026040402", [
        ("2026040401", ["Ｃ3303351.52±1", "Ｓ8208200.00±3", "Ｇ9509621.26±3", "Ｗ170168-1.18±1", "혼화제1.65",
                        "S/A46.346.0", "단위질량2270228515", "CONC의단위용적질량2285", "W/C(%)50.2"]),
        ("2026040402", ["Ｃ3300-100.00±1", "Ｗ1700-100.00±1", "단위질량22700-2270"]),
    ]),
}


def run(form, kvqc, fixture, work, first, last):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "LKVQC"))
    data = os.path.join(work, "SEVER_DATA")
    subprocess.run([fixture, data], check=True)
    ini = os.path.join(work, "kvqc.ini")
    with open(ini, "w") as f:
        f.write("[folders]\nworkstation=%s\nshare=%s\n" % (os.path.join(work, "LKVQC"), data))
    env = dict(os.environ, KVQC_SETTINGS=ini, HOME=work, QT_QPA_PLATFORM="offscreen")
    pdf = os.path.join(work, "out.pdf")
    r = subprocess.run([kvqc, "--print", form, first, last, "--pdf", pdf, "--data", data],
                       env=env, cwd=work, capture_output=True, text=True, timeout=90)
    if r.returncode != 0 or not os.path.exists(pdf):
        fail("kvqc --print ended with %d: %s" % (r.returncode, r.stderr))
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True, check=True).stdout
    pages = [p for p in text.split("\f") if p.strip()]
    page_image(pdf, work, dpi=100)
    return pdf, pages


def ppm_rules(path, top, bottom):
    data = open(path, "rb").read()
    magic, dims, maxval, px = data.split(b"\n", 3)
    w, h = map(int, dims.split())
    rules = []
    for y in range(int(h * top), int(h * bottom)):
        row = y * w * 3
        dark = sum(1 for x in range(w) if px[row + x * 3] < 110 and px[row + x * 3 + 1] < 110)
        if dark > w * 0.7:
            if not rules or y - rules[-1][-1] > 2:
                rules.append([y])
            else:
                rules[-1].append(y)
    return len(rules)


def air(kvqc, fixture, work):
    pdf, pages = run("AIR", kvqc, fixture, work, "2026040101", "2026040101")
    if len(pages) != 2:
        fail("%d pages for a record of 23 rows" % len(pages))
    seen = {}
    for n, page in enumerate(pages):
        if "서류번호:2026040101" not in page.replace(" ", ""):
            fail("page %d without its document number" % (n + 1))
        for line in page.splitlines():
            tokens = line.split()
            if tokens and tokens[0] in AIR_ROWS:
                seen[tokens[0]] = (n, tokens)
    for truck, want in AIR_ROWS.items():
        if truck not in seen:
            fail("row %s not printed" % truck)
        page, tokens = seen[truck]
        if page != (0 if truck <= "1020" else 1):
            fail("row %s on page %d" % (truck, page + 1))
        words = [t for t in tokens if t in (PASS, FAIL)]
        if words != [w for w in want if w]:
            fail("row %s printed the verdicts %s, not %s" % (truck, words, want))
    # Page 2: 20 ruled print rows, 17 of them blank.
    subprocess.run(["pdftoppm", "-r", "100", "-f", "2", "-l", "2", pdf, os.path.join(work, "p2")], check=True)
    rules = ppm_rules(os.path.join(work, "p2-2.ppm"), 0.27, 0.9)
    if rules < 20:
        fail("page 2 shows %d row rules, not the 20 of twenty print rows" % rules)
    print("ok: %s, %d row rules on page 2" % (pdf, rules))


def single(form, kvqc, fixture, work):
    first, last, docs = CASES[form]
    pdf, pages = run(form, kvqc, fixture, work, first, last)
    if len(pages) != len(docs):
        fail("%d pages for %d documents" % (len(pages), len(docs)))
    for page, (number, texts) in zip(pages, docs):
        compact = "\n".join(l.replace(" ", "") for l in page.splitlines()) + "\n"
        if "서류번호:" + number not in compact:
            fail("document %s not on its page" % number)
        for t in texts:
            if t not in compact:
                fail("%s: %r not printed" % (number, t))
    print("ok: %s" % pdf)


def main():
    form, kvqc, fixture, work = sys.argv[1:5]
    if form == "AIR":
        air(kvqc, fixture, work)
    else:
        single(form, kvqc, fixture, work)


if __name__ == "__main__":
    main()
