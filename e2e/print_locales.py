#!/usr/bin/env python3
"""The window-less print under the locales cron and services give (C, POSIX,
none at all) and ones the machine may lack (en_US.UTF-8, ko_KR.EUC-KR,
ko_KR.UTF-8), each given as the environment's LC_ALL and LANG: the shipping
database's register GCRE (its period, and a day of the phone application's
rows, whose test dates the print stores) and the DBF register GCRE2 print the
same text as under C.UTF-8, with exit status 0 and not a word on stderr. The
data folder lies in a folder of a Korean name. Where localedef can make
ko_KR.EUC-KR and ko_KR.UTF-8, they are run once more as installed ones.

usage: print_locales.py KVQC REGISTER_FIXTURE GCRE2_FIXTURE WORKDIR
"""
import concurrent.futures
import datetime
import os
import shutil
import sqlite3
import subprocess
import sys

from printcheck import fail, pdf_pages

# Label, the environment's locale variables (None: unset), and whether the
# locale is one made here with localedef.
LOCALES = [
    ("C.UTF-8", {"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"}, False),
    ("C", {"LC_ALL": "C", "LANG": "C"}, False),
    ("POSIX", {"LC_ALL": "POSIX", "LANG": "POSIX"}, False),
    ("none, as cron gives", {"LC_ALL": None, "LANG": None}, False),
    ("LANG=C alone", {"LC_ALL": None, "LANG": "C"}, False),
    ("en_US.UTF-8", {"LC_ALL": "en_US.UTF-8", "LANG": "en_US.UTF-8"}, False),
    ("ko_KR.EUC-KR", {"LC_ALL": "ko_KR.EUC-KR", "LANG": "ko_KR.EUC-KR"}, False),
    ("ko_KR.UTF-8", {"LC_ALL": "ko_KR.UTF-8", "LANG": "ko_KR.UTF-8"}, False),
    ("ko_KR.EUC-KR installed", {"LC_ALL": "ko_KR.EUC-KR", "LANG": "ko_KR.EUC-KR"}, True),
    ("ko_KR.UTF-8 installed", {"LC_ALL": "ko_KR.UTF-8", "LANG": "ko_KR.UTF-8"}, True),
]


def made_locales(work):
    """A folder for LOCPATH holding ko_KR.EUC-KR and ko_KR.UTF-8, or None."""
    path = os.path.join(work, "locales")
    os.makedirs(path, exist_ok=True)
    for charmap in ("EUC-KR", "UTF-8"):
        try:
            r = subprocess.run(["localedef", "-i", "ko_KR", "-f", charmap, os.path.join(path, "ko_KR." + charmap)],
                               capture_output=True, timeout=60)
        except (OSError, subprocess.TimeoutExpired):
            return None
        if r.returncode not in (0, 1):  # 1: made, with warnings
            return None
    return path


def workstation(folder, fixture):
    """A workstation in FOLDER over the data folder FIXTURE writes (under
    C.UTF-8); returns (data folder, settings file)."""
    os.makedirs(os.path.join(folder, "LKVQC"))
    data = os.path.join(folder, "SEVER_DATA")
    subprocess.run([fixture, data], check=True, env=dict(os.environ, LC_ALL="C.UTF-8"))
    ini = os.path.join(folder, "kvqc.ini")
    with open(ini, "w", encoding="utf-8") as f:
        f.write("[folders]\nworkstation=%s\nshare=%s\n" % (os.path.join(folder, "LKVQC"), data))
    return data, ini


def environment(ini, home, variables, locpath):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE", "LOCPATH")}
    env.update(KVQC_SETTINGS=ini, HOME=home, QT_QPA_PLATFORM="offscreen")
    env.update({k: v for k, v in variables.items() if v is not None})
    if locpath:
        env["LOCPATH"] = locpath
    return env


def prints(kvqc, label, form, first, last, data, env, folder):
    """The text of FIRST..LAST of FORM printed under ENV."""
    pdf = os.path.join(folder, "%s-%s.pdf" % (form, first.replace(".", "")))
    r = subprocess.run([kvqc, "--print", form, first, last, "--pdf", pdf, "--data", data],
                       env=env, cwd=folder, capture_output=True, timeout=90)
    err = r.stderr.decode("utf-8", "replace").strip()
    if r.returncode != 0 or not os.path.exists(pdf):
        fail("%s: %s %s..%s ended with %d: %s" % (label, form, first, last, r.returncode, err))
    if err:
        fail("%s: %s %s..%s said: %s" % (label, form, first, last, err))
    return "\n".join(pdf_pages(pdf))


def main():
    kvqc, register_fixture, gcre2_fixture, work = sys.argv[1:5]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    locpath = made_locales(work)
    today = datetime.date.today()
    day = today.strftime("%Y%m%d")
    phone = today - datetime.timedelta(days=3)
    dots = phone.strftime("%Y.%m.%d")
    runs = [("GCRE", day + "01", day + "05", "register", ["한빛건설", day + "23"]),
            ("GCRE", dots, dots, "register", ["모바일건설", (phone + datetime.timedelta(days=28)).strftime("%Y.%m.%d")]),
            ("GCRE2", "2005041801", "2005041801", "gcre2", ["한빛건설제2공구", "김철수"])]
    def run(n, label, variables, made):
        """Each run's text under one locale, and what it stored checked."""
        folder = os.path.join(work, "%02d" % n, "품질 자료")
        places = {}
        for name, fixture in (("register", register_fixture), ("gcre2", gcre2_fixture)):
            own = os.path.join(folder, name)
            data, ini = workstation(own, fixture)
            places[name] = (data, environment(ini, own, variables, locpath if made else None), own)
        texts = {}
        for form, first, last, place, wanted in runs:
            data, env, own = places[place]
            text = prints(kvqc, label, form, first, last, data, env, own)
            compact = text.replace(" ", "")
            for t in wanted:
                if t not in compact:
                    fail("%s: %s %s..%s: %s not printed" % (label, form, first, last, t))
            texts[(form, first)] = text
        # What the print stored, as another program reads it.
        db = sqlite3.connect(os.path.join(places["register"][0], "shipping.sqlite3"))
        names = [n for (n,) in db.execute("SELECT name FROM sqlite_master WHERE type = 'table'")]
        if "공시체대장" not in names or any(not n.isascii() and n != "공시체대장" for n in names):
            fail("%s: the shipping database's tables are %r" % (label, names))
        rows = db.execute("SELECT cdat7, rowkey FROM 공시체대장 WHERE saho = '모바일건설'").fetchall()
        want7 = (phone + datetime.timedelta(days=7)).isoformat()
        if len(rows) != 2 or any(str(c7)[:10] != want7 or not key for c7, key in rows):
            fail("%s: the phone rows as stored: %r" % (label, rows))
        # The DBF register keeps its code page.
        dbf = open(os.path.join(places["gcre2"][0], "kdbf", "gcre2.dbf"), "rb").read()
        if "한빛건설 제2공구".encode("cp949") not in dbf or "한빛건설".encode("utf-8") in dbf:
            fail("%s: GCRE2's site no longer in its code page" % label)
        return texts

    tried = [c for c in LOCALES if locpath or not c[2]]
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        done = [pool.submit(run, n, *c) for n, c in enumerate(tried)]
        results = [f.result() for f in done]
    for (label, _, _), texts in zip(tried[1:], results[1:]):
        for (form, first), text in texts.items():
            if text != results[0][(form, first)]:
                fail("%s: %s from %s printed otherwise than under %s" % (label, form, first, tried[0][0]))
    print("ok: the same prints under %s" % ", ".join(c[0] for c in tried))


if __name__ == "__main__":
    main()
