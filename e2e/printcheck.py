"""What every window-less print check shares: a workstation over a fixture
data folder, the `kvqc --print` run, the PDF's pages as text with the blanks
removed (pdftotext drops the narrow blanks between Hangul syllables), and
page images."""
import os
import shutil
import subprocess
import sys


def row(*cells):
    return "".join(cells).replace(" ", "")


def fail(msg):
    print("FAIL: " + msg)
    sys.exit(1)


def workstation(work, fixture):
    """A fresh workstation in WORK whose share is the data folder FIXTURE
    writes; returns (data folder, environment of the run)."""
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "LKVQC"))
    data = os.path.join(work, "SEVER_DATA")
    subprocess.run([fixture, data], check=True)
    ini = os.path.join(work, "kvqc.ini")
    with open(ini, "w") as f:
        f.write("[folders]\nworkstation=%s\nshare=%s\n" % (os.path.join(work, "LKVQC"), data))
    return data, dict(os.environ, KVQC_SETTINGS=ini, HOME=work, QT_QPA_PLATFORM="offscreen")


def run_print(kvqc, form, first, last, pdf, data, env, work, timeout=90):
    """The run itself; its result, whatever the status."""
    return subprocess.run([kvqc, "--print", form, first, last, "--pdf", pdf, "--data", data],
                          env=env, cwd=work, capture_output=True, text=True, timeout=timeout)


def print_pdf(kvqc, form, first, last, data, env, work, name="out.pdf"):
    """Prints FIRST..LAST of FORM into WORK/NAME; a failed run fails the check."""
    pdf = os.path.join(work, name)
    r = run_print(kvqc, form, first, last, pdf, data, env, work)
    if r.returncode != 0 or not os.path.exists(pdf):
        fail("kvqc --print ended with %d: %s" % (r.returncode, r.stderr))
    return pdf


def pdf_pages(pdf):
    """The non-empty pages of PDF as -layout text."""
    out = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True, check=True)
    return [p for p in out.stdout.split("\f") if p.strip()]


def lines(page):
    """A page's lines with every blank removed."""
    return [l.replace(" ", "") for l in page.splitlines()]


def ppm(path):
    data = open(path, "rb").read()
    # P6 header: magic, width height, maxval, each on its own line
    magic, dims, maxval, pixels = data.split(b"\n", 3)
    if magic != b"P6" or maxval != b"255":
        fail("unexpected image format from pdftoppm")
    w, h = map(int, dims.split())
    return w, h, pixels


def page_image(pdf, work, page=1, dpi=100, png=True):
    """Page PAGE of PDF as WORK/page-N.png (or .ppm); returns its path."""
    args = ["pdftoppm"] + (["-png"] if png else []) + ["-r", str(dpi), "-f", str(page), "-l", str(page), pdf,
                                                        os.path.join(work, "page")]
    subprocess.run(args, check=True)
    for name in ("page-%d" % page, "page-%02d" % page, "page-%03d" % page):
        path = os.path.join(work, name + (".png" if png else ".ppm"))
        if os.path.exists(path):
            return path
    fail("pdftoppm wrote no page %d" % page)
