#!/usr/bin/env python3
"""How many writes to the terminal one step of the Harbour program makes:
the sample table's program run under strace in tmux at 80x25, and the write
calls to standard output counted for each of Next, Next, Back, Top, Last.
Over a remote terminal each write can be a packet of its own. A benchmark,
not a test: it prints the counts.

  bench/harbour_writes.py TALVENOR

Needs hbmk2 (../shared/harbour/bin), tmux and strace on PATH. Run it with
the talvenor of two commits to compare them.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
STEPS = ["N", "N", "B", "T", "L"]


def main(argv):
    talvenor = os.path.abspath(argv[1])
    folder = tempfile.mkdtemp(prefix="talvenor-writes-")
    sock = os.path.join(folder, "tmux")
    trace = os.path.join(folder, "writes.txt")
    try:
        for name in ("CUSTOMER.DBF", "CUSTOMER.DBT"):
            shutil.copy(os.path.join(HERE, os.pardir, "examples", name), folder)
        subprocess.run([talvenor, "--harbour", "--index", "1", "--program-only", "CUSTOMER"],
                       cwd=folder, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
        subprocess.run(["hbmk2", "CUSTOMER.PRG"], cwd=folder, stdout=subprocess.DEVNULL,
                       stderr=subprocess.STDOUT, check=True)
        env = dict(os.environ)
        env.pop("TMUX", None)
        subprocess.run(["tmux", "-f", "/dev/null", "-S", sock, "new-session", "-d", "-x", "80",
                        "-y", "25", "-c", folder,
                        "strace -e trace=write -e signal=none -o %s ./CUSTOMER; sleep 30" % trace],
                       env=env, check=True)

        def screen():
            return subprocess.run(["tmux", "-S", sock, "capture-pane", "-p"],
                                  stdout=subprocess.PIPE, text=True).stdout

        def writes():
            with open(trace) as f:
                return sum(1 for line in f if line.startswith("write(1,"))

        deadline = time.monotonic() + 30
        while "| Quit |" not in screen():
            if time.monotonic() > deadline:
                raise RuntimeError("no menu:\n" + screen())
            time.sleep(0.05)
        time.sleep(0.3)
        counts = []
        for key in STEPS:
            before = writes()
            subprocess.run(["tmux", "-S", sock, "send-keys", key], check=True)
            time.sleep(0.4)
            counts.append(writes() - before)
        print("writes to the terminal per step (%s): %s" % (" ".join(STEPS), counts))
    finally:
        subprocess.run(["tmux", "-S", sock, "kill-server"], stderr=subprocess.DEVNULL)
        shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
