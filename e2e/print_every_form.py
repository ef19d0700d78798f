#!/usr/bin/env python3
"""Every committed layout is printed by a window-less print check: its own
form's, or, for a page or a format of another form's print, its owner's.

usage: print_every_form.py KVQC FIXTURE LAYOUTS FORMS WORKDIR

FORMS is the comma-separated list of the forms the e2e print checks print
(their CMake functions collect it). A layout that is neither a checked form
nor in the table of pages and formats below fails; so does a table entry
whose layout is gone or whose owner has no check. `kvqc --print` on a name
that is not a form (a page layout, a screen of no form, nothing) must fail
with a non-zero status, say so, and write no PDF.
"""
import os
import sys

from printcheck import fail, run_print, workstation

# Layouts printed as pages or formats of another form's print, and that form.
PAGES_OF = {
    # the field mix report's second and third formats, chosen on its screen (h_양식 2, 3)
    "HJBHAP1": "HJBHAP", "HJBHAP2": "HJBHAP",
    # the chart pages and histograms after each data sheet of the two control charts
    "XRS_GRAPH": "XRSCHART", "XRS_HISTO": "XRSCHART",
    "XRS_GRAPH1": "XRSCHART1", "XRS_HISTO1": "XRSCHART1",
}
# the eleven pages of each design-basis document
PAGES_OF.update({"NASATEST%d" % n: "NASATEST" for n in range(1, 12)})

# Forms that print with another form's layout, and that layout.
PRINTS_WITH = {
    # the older static-load pages, from the workstation's own table
    "JUNG1": "JUNG", "JUNG2": "JUNG",
}

# Layouts printed only from a window, with the reason.
WINDOW_ONLY = {
    "GA_XRS": "the chart workbench's data list: the workbench prints it over its open chart document",
}

# Names `kvqc --print` must refuse: a page layout, a layout printed only from a
# window, a screen that is no form, a screen made only over a host form, the
# lot list of the specimens (a dialog of no layout), nothing.
NOT_FORMS = ["NASATEST1", "XRS_GRAPH", "GA_XRS", "errorchk", "생산자료입력", "공시체1", "NOSUCHFORM"]


def main():
    kvqc, fixture, layouts, forms, work = sys.argv[1:6]
    checked = {f.upper() for f in forms.split(",") if f}
    names = {os.path.splitext(n)[0].upper() for n in os.listdir(layouts) if n.endswith(".json")}
    if not names:
        fail("no layouts in %s" % layouts)

    loose = sorted(n for n in names if n not in checked and n not in PAGES_OF and n not in WINDOW_ONLY)
    if loose:
        fail("layouts without a window-less print check or an owner: %s" % ", ".join(loose))
    for page, owner in sorted(PAGES_OF.items()):
        if page not in names:
            fail("%s is listed as a page of %s but has no layout" % (page, owner))
        if owner not in checked:
            fail("%s, owner of %s, has no print check" % (owner, page))
    for name in WINDOW_ONLY:
        if name not in names:
            fail("%s is listed as printed from a window but has no layout" % name)
        if name in checked:
            fail("%s has a print check: take it off the window-only table" % name)
    # A checked form prints its own layout or the pages listed as its.
    owners = set(PAGES_OF.values())
    bare = sorted(f for f in checked if f not in names and f not in owners and PRINTS_WITH.get(f) not in names)
    if bare:
        fail("checked forms without a layout of their own or pages: %s" % ", ".join(bare))

    data, env = workstation(work, fixture)
    for name in NOT_FORMS:
        pdf = os.path.join(work, "not-a-form.pdf")
        r = run_print(kvqc, name, "1", "1", pdf, data, env, work)
        if r.returncode == 0:
            fail("kvqc --print %s succeeded" % name)
        if os.path.exists(pdf):
            fail("kvqc --print %s wrote a PDF" % name)
        told = [l for l in r.stderr.splitlines() if l.startswith("kvqc: ")]
        if not told:
            fail("kvqc --print %s ended with %d and no message" % (name, r.returncode))
    print("ok: %d layouts, %d forms checked, %d pages of other forms, %d printed from a window only"
          % (len(names), len(checked), len(PAGES_OF), len(WINDOW_ONLY)))


if __name__ == "__main__":
    main()
