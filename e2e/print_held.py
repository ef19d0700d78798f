#!/usr/bin/env python3
"""The window-less print while the workstation's program is running with its
grading curve tables held (here by a helper that opens them as the forms do).

usage: print_held.py KVQC FIXTURE HOLD WORKDIR

A first run sets the workstation up and prints; with the tables held the same
run must end with the error box's reason on stderr and exit status 1, never a
crash, and leave the PDF of the first run as it was.
"""
import os
import subprocess
import sys

from printcheck import fail, run_print, workstation

FORM, FIRST, LAST = "NEWGR25", "2026122101", "2026122103"


def main():
    kvqc, fixture, hold, work = sys.argv[1:5]
    ws = os.path.join(work, "LKVQC")
    data, env = workstation(work, fixture)
    pdf = os.path.join(work, "out.pdf")

    def print_run():
        return run_print(kvqc, FORM, FIRST, LAST, pdf, data, env, work)

    r = print_run()
    if r.returncode != 0 or not os.path.exists(pdf):
        fail("kvqc --print with the tables free ended with %d: %s" % (r.returncode, r.stderr))
    with open(pdf, "rb") as f:
        printed = f.read()

    holder = subprocess.Popen([hold, ws], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        if holder.stdout.readline().strip() != "held":
            fail("the helper could not hold the curve tables")
        r = print_run()
    finally:
        holder.stdin.close()
        holder.wait(timeout=30)
    if r.returncode != 1:
        fail("kvqc --print ended with %d instead of 1: %s" % (r.returncode, r.stderr))
    # The print of the run before stays as it was.
    with open(pdf, "rb") as f:
        if f.read() != printed:
            fail("the PDF was changed though the form did not open")
    lines = [l for l in r.stderr.splitlines() if l.startswith("kvqc: ")]
    if not lines:
        fail("no error box on stderr: %r" % r.stderr)
    box = lines[-1]
    for part in ["kvqc: 에러 발생: ", "이 상  번 호: 1 ", "발 생  라 인: form_load ",
                 "프로그램이름: " + FORM + " "]:
        if part not in box:
            fail("the last box lacks %r: %s" % (part, box))
    # The line ends with its reason, not with the question the run answered.
    reason = box.rpartition("이 상  내 용: ")[2]
    # The curve table lies in the workstation's own folder: its holder is the
    # program on this workstation, no other workstation.
    if "gr_curve.dbf: 이 작업장에서 실행 중인 kvqc 가 사용 중" not in reason or "계속 하시겠습니까?" in box:
        fail("the run does not end with the error box's reason: %s" % box)
    print("ok: exit 1 with " + box)


if __name__ == "__main__":
    main()
