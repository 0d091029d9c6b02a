#!/usr/bin/env python3
"""What the progress of Report and Label costs: on a table of N records
(10^6 unless told), the Harbour program's Report and Label (no printer, so
into NAME.PRN; each record one step of the work, its count on the message
line every 100, Esc read) timed from the key to the message that says where
they went, beside the engine's own REPORT FORM and LABEL FORM of the same
forms in a program that does nothing else. A benchmark, not a test: it
prints the times and their ratio.

  bench/harbour_long_work.py TALVENOR [N]

Needs hbmk2 (../shared/harbour/bin) and tmux on PATH.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

ENGINE_ALONE = """PROCEDURE Main(cWhat)
   LOCAL nStart
   SET DELETED ON
   USE LONG.DBF
   SET INDEX TO LONG.NTX
   GO TOP
   nStart := HB_MILLISECONDS()
   IF cWhat == "R"
      REPORT FORM LONG.FRM TO FILE ALONE.PRN NOCONSOLE
   ELSE
      LABEL FORM LONG.LBL TO FILE ALONE.PRN NOCONSOLE
   ENDIF
   HB_MEMOWRIT("alone.ms", LTRIM(STR(HB_MILLISECONDS() - nStart)))
RETURN
"""


def table(records):
    fields = [(b"CODE", b"C", 8, 0), (b"NAME", b"C", 20, 0), (b"CITY", b"C", 15, 0),
              (b"AMOUNT", b"N", 10, 2)]
    length = 1 + sum(f[2] for f in fields)
    head = struct.pack("<B3BIHH20x", 0x03, 88, 6, 15, records, 32 + 32 * len(fields) + 1, length)
    for name, letter, size, decimals in fields:
        head += struct.pack("<11sc4xBB14x", name, letter, size, decimals)
    body = b"".join(b" K%07d%-20s%-15s%10.2f" % (n, b"Name %d" % n, b"City %d" % (n % 97), n % 1000 / 4)
                    for n in range(records))
    return head + b"\r" + body + b"\x1a"


def main(argv):
    talvenor = os.path.abspath(argv[1])
    records = int(argv[2]) if len(argv) > 2 else 1000000
    folder = tempfile.mkdtemp(prefix="talvenor-long-")
    sock = os.path.join(folder, "tmux")
    try:
        with open(os.path.join(folder, "LONG.DBF"), "wb") as f:
            f.write(table(records))
        subprocess.run([talvenor, "--harbour", "--index", "1", "LONG"], cwd=folder,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
        with open(os.path.join(folder, "alone.prg"), "w") as f:
            f.write(ENGINE_ALONE)
        for program in ("LONG.PRG", "alone.prg"):
            subprocess.run(["hbmk2", program], cwd=folder, stdout=subprocess.DEVNULL,
                           stderr=subprocess.STDOUT, check=True)
        # No lpr on the program's PATH: Report and Label print into LONG.PRN.
        path = os.pathsep.join(p for p in os.environ["PATH"].split(os.pathsep)
                               if not os.path.exists(os.path.join(p, "lpr")))
        env = dict(os.environ, PATH=path)
        env.pop("TMUX", None)
        subprocess.run(["tmux", "-f", "/dev/null", "-S", sock, "new-session", "-d", "-x", "80",
                        "-y", "25", "-c", folder, "./LONG; echo EXIT=$?; sleep 30"], env=env, check=True)

        def screen():
            return subprocess.run(["tmux", "-S", sock, "capture-pane", "-p"],
                                  stdout=subprocess.PIPE, text=True).stdout

        def wait_for(text, seconds=600):
            deadline = time.monotonic() + seconds
            while text not in screen():
                if time.monotonic() > deadline or "EXIT=" in screen():
                    raise SystemExit("waiting for %r, the screen showed:\n%s" % (text, screen()))
                time.sleep(0.01)

        def keys(*pressed):
            subprocess.run(["tmux", "-S", sock, "send-keys"] + list(pressed), check=True)

        wait_for("| Quit |")          # the index built
        timed = {}
        for letter, what in (("R", "the report is in"), ("L", "the labels are in")):
            keys("U")
            wait_for("| MainMenu |")
            started = time.monotonic()
            keys(letter)
            wait_for(what)
            timed[letter] = time.monotonic() - started
            keys("Enter")
            wait_for("| Quit |")
        keys("Q")
        deadline = time.monotonic() + 60    # the table free again for the engine alone
        while "EXIT=" not in screen() and time.monotonic() < deadline:
            time.sleep(0.01)
        for letter, name in (("R", "Report"), ("L", "Label")):
            subprocess.run(["./alone", letter], cwd=folder, stdout=subprocess.DEVNULL, check=True)
            with open(os.path.join(folder, "alone.ms")) as f:
                engine = int(f.read()) / 1000
            print("%-6s %d records: the program %.2f s, the engine alone %.2f s, %.2fx"
                  % (name, records, timed[letter], engine, timed[letter] / engine))
    finally:
        subprocess.run(["tmux", "-S", sock, "kill-server"], stderr=subprocess.DEVNULL)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv)
