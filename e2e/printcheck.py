"""What every window-less print check shares: a workstation over a fixture
data folder, the `kvqc --print` run, the PDF's pages as text with the blanks
removed (pdftotext drops the narrow blanks between Hangul syllables), every
page's title and number, the documents' rows, and page images with their
rules and curves."""
import collections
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


# Each form's title as its layout prints it (compared with the blanks removed).
TITLES = {
    "ADREP": "혼화제 인수검사", "AGG40": "굵은골재 밀도 및 흡수율 시험 성적서",
    "AIR": "슬럼프, 공기량, 콘크리트온도 시험 기록", "ANJUNG": "골재의 안정성 시험 성적서",
    "ANJUNG2": "잔골재의 안정성 시험 성적서", "BAEHAP": "레미콘 배합 보고서", "BAEHAPSU": "레미콘 배합 보고서",
    "BLTEST": "콘크리트 블리딩 시험", "BUNMAL": "포틀랜드 시멘트의 분말도시험",
    "BUSUNIP": "부순모래 입자모양 판정 실적률 시험 성적서", "CEREPORT": "시멘트 인수검사 성적서",
    "CMPT": "시멘트몰탈 압축강도 시험성과표", "CONJIL": "콘크리트 염화물 시험성적서",
    "CONMIX": "콘크리트 배합설계 근거자료", "CONMIX1": "배 합 설 계 근 거", "CPKT": "콘크리트 압축강도 시험 성과표",
    "CUNIT": "중 간  검 사  성 적 서", "DONG": "동 하 중  검 사 성 적 서", "FLYAS": "플라이애시 인수검사 성적서",
    "GANG": "플라이애시 수분 및 강열감량시험", "GCRE": "공 시 체  관 리 대 장", "GCRE2": "공 시 체  관 리 대 장",
    "GONGJUNG": "공 정 관 리 일 지", "GOROCMNT": "고로 시멘트 시험성적서", "GRADE25": "굵은 골재 인수검사 성적서",
    "GRADE5": "잔 골 재 인수검사 성적서", "GTP": "잔골재 시험 성과표", "GTP2": "굵은골재 시험 성과표",
    "GULGAE": "골재수정계수 시험성적서", "GULPYO": "굵은 골재표면수 시험 성적서",
    "GUNIT": "골재 단위용적 질량 시험 성적서", "HAPSUN25": "굵은골재 합성입도검사 성적서",
    "HAPSUNG": "잔골재 합 성 입 도 시 험", "HEPT": "혼화제 인수검사 및 압축강도 시험성과표",
    "HJBHAP": "현 장 배 합 설 계 표", "IPTEST": "골재 실적률 및 모양판정 시험 성적서",
    "JNO4": "5mm체 잔류량 및 통과량 시험 성적서", "JUMTO": "점토덩어리 함유량 시험 성적서", "JUNG": "정하중 검사 보고서", "jung1": "정하중 검사 보고서", "jung2": "정하중 검사 보고서",
    "KANGDO": "휨 강 도  시 험  성 적 서", "LOS": "마모 감량 시험 성적서", "MDESIG1": "시 방 배 합 표",
    "MDESIGN": "시 방 배 합 표", "MISUNG": "혼합 성능 검사 보고서", "MSENGSAN": "생 산 월 보",
    "MTRUCK": "레미콘 트럭 성능검사", "MWONGA": "배 합 원 가 계 산", "NASATEST": "콘크리트 배합설계서",
    "NEWGR25": "굵 은 골 재  입 도 시 험 성 적 서", "NEWGR5": "잔 골 재  입 도 시 험 성 적 서",
    "NHJBHAP": "현 장 배 합 계 산 표", "NO200": "0.08mm체 통과량 시험 성적서", "PYO": "잔골재 표면수 측정일지",
    "PYO1": "표면수 및 입도관리일지", "PYOCHK": "모 래  표 면 수 측 정", "RCHK": "제 품 검 사  성 적 서",
    "RCHK2": "제 품 검 사  성 적 서", "RCHK3": "제 품 검 사  성 적 서", "RECONJU": "레미콘 출하 질량 검사일지",
    "SAND": "잔골재 밀도 및 흡수율 시험 성적서", "SATEST": "공장에서 사용하는 골재의 최적 S/A,단위수량 시험보고서",
    "SENGSAN": "생 산 일 보", "SLAG": "고로슬래그 미분말 검사성적서", "SLAG1": "고로슬래그 미분말 시험성적서",
    "STIP": "물-시멘트비 공식 산출", "STREP": "압 축 강 도  시 험  성 적 서", "STREP2": "압 축 강 도  시 험  성 적 서",
    "STTEST": "물-시멘트비 산출용 혼합 시험보고서", "SUSU": "회수수 농도 측정 시험", "SUTEST": "물 검 사 성 적 서",
    "UWAT": "물 인수 검사일지", "WASH": "콘크리트 물씻기 시험성적서", "WCON": "재료계량 공정관리 보고서",
    "WPT": "지하수 및 증류수의 압축강도 시험 성과표", "WSACHK": "생산판넬 단위수량 및 S/A분석",
    "XRSCHART": "X - RS 관 리 도  데 이 타", "XRSCHART1": "Xbar - R 관 리 도  데 이 타",
    "YMDESIGN1": "콘크리트 시방배합 설계내역", "YUHAE": "골재 유해물 함유량 시험 성적서",
    "YUM": "잔골재 염화물 함유량 시험 성적서", "YUNSUK": "골재 연석량 시험 성적서",
}


def each_page_has(pages, title, number):
    """Every page carries TITLE on one line and, after "서류번호 :", NUMBER
    (the document's number, or the series or month the form shows there).
    TITLE and NUMBER are one for all pages or a list of one per page."""
    titles = title if isinstance(title, list) else [title] * len(pages)
    numbers = number if isinstance(number, list) else [number] * len(pages)
    if len(titles) != len(pages) or len(numbers) != len(pages):
        fail("%d pages for %d titles and %d numbers" % (len(pages), len(titles), len(numbers)))
    for n, (page, t, no) in enumerate(zip(pages, titles, numbers), 1):
        found = lines(page)
        if not any(row(t) in l for l in found):
            fail("page %d lacks the title %s" % (n, t))
        shown = [l.split("서류번호:", 1)[1] for l in found if "서류번호:" in l]
        if not any(s.startswith(no) and not s[len(no):len(no) + 1].isdigit() for s in shown):
            fail("page %d lacks its number %s (shows %s)" % (n, no, shown))


# How an expected row is found among a page's lines (blanks removed).
def whole_line(r, found):
    return r in found


def in_line(r, found):
    return any(r in l for l in found)


def line_start(r, found):
    return any(l.startswith(r) for l in found)


def in_text(r, found):
    return r in "\n".join(found)


def reading_order(r, found):
    # pdftotext may break a ruled line where a glyph sits a little higher
    return r in "".join(found)


# A document as its pages must show it: rows found by the check's way, texts
# anywhere ("!" first: nowhere), lines counted by their beginning.
Doc = collections.namedtuple("Doc", "number rows texts counted pages", defaults=((), (), {}, 1))


def check_documents(pages, docs, title, found_by=in_line):
    """The pages of DOCS in print order, each page with TITLE and its number."""
    if len(pages) != sum(d.pages for d in docs):
        fail("%d pages for %d documents" % (len(pages), len(docs)))
    at = 0
    for d in docs:
        own = pages[at:at + d.pages]
        at += d.pages
        each_page_has(own, title, d.number)
        found = [l for p in own for l in lines(p)]
        text = "\n".join(found)
        for r in d.rows:
            if not found_by(r, found):
                near = [l for l in found if l[:4] == r[:4]]
                fail("document %s: no line %s (lines opening alike: %s)" % (d.number, r, near))
        for t in d.texts:
            if t.startswith("!"):
                if t[1:] in text:
                    fail("document %s: %s printed" % (d.number, t[1:]))
            elif t not in text:
                fail("document %s: %s not printed" % (d.number, t))
        for start, n in d.counted.items():
            got = sum(1 for l in found if l.startswith(start))
            if got != n:
                fail("document %s: %d lines begin with %s, not %d" % (d.number, got, start, n))


def print_pages(kvqc, form, first, last, fixture, work):
    """A fresh workstation over FIXTURE's folder and FIRST..LAST of FORM printed:
    (pdf, pages, data folder, environment)."""
    data, env = workstation(work, fixture)
    pdf = print_pdf(kvqc, form, first, last, data, env, work)
    return pdf, pdf_pages(pdf), data, env


def dark_rules(path, share, top=0.0, bottom=1.0, grouped=True):
    """Dark horizontal rules over SHARE of the page's width between TOP and
    BOTTOM (fractions of its height): rules of adjacent pixel rows count once
    when GROUPED, else every pixel row counts."""
    w, h, px = ppm(path)
    count, last = 0, -10
    for y in range(int(h * top), int(h * bottom)):
        base = y * w * 3
        dark = sum(1 for x in range(0, w, 2) if px[base + x * 3] < 110 and px[base + x * 3 + 1] < 110)
        if dark > share * (w // 2):
            if not grouped or y - last > 2:
                count += 1
            last = y
    return count


def curve_kind(r, g, b):
    if r < 70 and g < 70 and b < 70:
        return "result"  # the chart's strong black series: percentages passing
    if r > 150 and g < 90 and b < 90:
        return "upper"
    if b > 150 and r < 90 and g < 110:
        return "lower"
    return None


def curve_columns(path, top):
    """Per pixel column below TOP (a fraction of the height): the rows of each
    curve's colour."""
    w, h, px = ppm(path)
    cols = {}
    for y in range(int(h * top), h):
        base = y * w * 3
        for x in range(w):
            i = base + x * 3
            k = curve_kind(px[i], px[i + 1], px[i + 2])
            if k:
                cols.setdefault(x, {}).setdefault(k, []).append(y)
    return w, cols
