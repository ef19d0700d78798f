#!/usr/bin/env python3
"""The window-less print beside the workstation's own program: with a form
opened and closed there, its print is no business of the program's any more
and prints; with the form left open the print is refused with one line that
does not blame another workstation.

usage: print_closed.py KVQC FORMS WORKDIR WEIGHING-FIXTURE PRODUCTION-FIXTURE CHARTS-FIXTURE

FORMS is the helper that opens and closes forms as the user does
(e2e/open_forms_main.cpp).
"""
import os
import subprocess
import sys

from printcheck import fail, run_print, workstation

# form, fixture (index into the fixture arguments), first and last document
PRINTS = [
    ("WCON", 0, "2026030201", "2026030202"),
    ("DONG", 0, "2026030201", "2026030205"),
    ("SENGSAN", 1, "2026120101", "2026120201"),
    ("XRSCHART1", 2, "2026040102", "2026040102"),
    ("XRSCHART", 2, "2026040101", "2026040101"),
]
# The weighing fixture's document whose overlaps the field-mix correction refuses.
REFUSED = {"DONG": "2026030206", "WCON": "2026030203"}


class Program:
    """The workstation's program, running until the block ends."""

    def __init__(self, forms, args, env, work):
        self.p = subprocess.Popen([forms] + args, env=env, cwd=work, stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def __enter__(self):
        line = self.p.stdout.readline().strip()
        if line != "ready":
            self.p.kill()
            fail("the program did not come up: %r %s" % (line, self.p.stderr.read()))
        return self

    def __exit__(self, *exc):
        self.p.stdin.close()
        if self.p.wait(timeout=60) != 0:
            fail("the program ended with %d: %s" % (self.p.returncode, self.p.stderr.read()))


def main():
    kvqc, forms, work = sys.argv[1:4]
    fixtures = sys.argv[4:7]
    for form, fixture, first, last in PRINTS:
        here = os.path.join(work, form.lower())
        data, env = workstation(here, fixtures[fixture])
        pdf = os.path.join(here, "out.pdf")
        # The user opened the form, closed it and left the program running.
        with Program(forms, [form], env, here):
            r = run_print(kvqc, form, first, last, pdf, data, env, here)
            if r.returncode != 0 or not os.path.exists(pdf):
                fail("%s with the form closed ended with %d: %s" % (form, r.returncode, r.stderr))
        # The form still open holds its tables: refused, and said once.
        os.remove(pdf)
        with Program(forms, ["--keep", form], env, here):
            r = run_print(kvqc, form, first, last, pdf, data, env, here)
        if r.returncode != 1 or os.path.exists(pdf):
            fail("%s with the form open ended with %d: %s" % (form, r.returncode, r.stderr))
        said = [l for l in r.stderr.splitlines() if l.startswith("kvqc: ")]
        if not said or len(said) != len(set(said)):
            fail("%s: the refusal is not one line each: %r" % (form, r.stderr))
        if "다른 작업장" in r.stderr or "이 작업장" not in said[-1]:
            fail("%s: the refusal does not name this workstation's program: %s" % (form, said[-1]))
        print("ok: %s prints with the form closed; refused with it open: %s" % (form, said[-1]))
        if form in REFUSED:
            # A document whose overlaps are refused: the box comes as the
            # form opens on it and as it prints, and is told once.
            r = run_print(kvqc, form, REFUSED[form], REFUSED[form], pdf, data, env, here)
            said = [l for l in r.stderr.splitlines() if l.startswith("kvqc: ")]
            if r.returncode != 1 or len(said) != 1 or "중첩" not in said[0]:
                fail("%s: the refused document is not told in one line: %d %r" % (form, r.returncode, r.stderr))
            print("ok: %s refuses %s in one line" % (form, REFUSED[form]))


if __name__ == "__main__":
    main()
