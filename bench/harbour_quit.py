#!/usr/bin/env python3
"""How long the shared Harbour program takes to quit on a big table when
nothing was deleted: from Q to its end, on the table in a local folder and
through a NETIO server on loopback. A benchmark, not a test: it prints the
medians.

  bench/harbour_quit.py TALVENOR [RECORDS] [RUNS]

RECORDS defaults to 1000000, RUNS to 5. Needs hbmk2, hbnetio and tmux on
PATH (../shared/harbour/bin). The table is written on /dev/shm, as
bench/harbour_start.py writes it. Run it with the talvenor of two commits
to compare them.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import harbour_start

PORT = 29417
PASSWORD = "bench-only-password"  # the server started here asks for it; encrypted link


def seconds_to_quit(folder, program):
    seconds_to_quit.runs = getattr(seconds_to_quit, "runs", 0) + 1
    tmux = ["tmux", "-f", "/dev/null", "-S", os.path.join(folder, "tmux-%d" % seconds_to_quit.runs)]
    # The NETIO server's password, as a user gives it (the local program reads none).
    env = dict(os.environ, TALVENOR_NETIO_PASSWORD=PASSWORD)
    env.pop("TMUX", None)
    subprocess.run(tmux + ["new-session", "-d", "-s", "run", "-x", "80", "-y", "25", "-c", folder,
                           "./%s; echo EXIT=$?; sleep 60" % program], check=True, env=env)

    def screen():
        return subprocess.run(tmux + ["capture-pane", "-p", "-t", "run"], stdout=subprocess.PIPE,
                              text=True, errors="replace").stdout
    try:
        deadline = time.monotonic() + 300
        while harbour_start.MENU not in screen():
            if time.monotonic() > deadline:
                raise RuntimeError("no menu:\n" + screen())
            time.sleep(0.01)
        started = time.monotonic()
        subprocess.run(tmux + ["send-keys", "-t", "run", "Q"], check=True)
        while "EXIT=" not in screen():
            if time.monotonic() - started > 600:
                raise RuntimeError("no end:\n" + screen())
            time.sleep(0.002)
        return time.monotonic() - started
    finally:
        subprocess.run(tmux + ["kill-server"], stderr=subprocess.DEVNULL)


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    talvenor = os.path.abspath(argv[1])
    records = int(argv[2]) if len(argv) > 2 else 1000000
    runs = int(argv[3]) if len(argv) > 3 else 5
    folder = tempfile.mkdtemp(prefix="talvenor-quit-", dir="/dev/shm")
    server = None
    try:
        harbour_start.write_table(os.path.join(folder, "BIG.DBF"), records)
        served = os.path.join(folder, "served")
        os.mkdir(served)
        shutil.copy(os.path.join(folder, "BIG.DBF"), served)
        for options, libraries in ((["--shared"], []), (["--netio", "127.0.0.1:%d" % PORT], ["hbnetio.hbc"])):
            work = os.path.join(folder, "netio" if libraries else "local")
            os.mkdir(work)
            shutil.copy(os.path.join(folder, "BIG.DBF"), work)
            subprocess.run([talvenor, "--harbour"] + options + ["BIG"], cwd=work, input=b"01",
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
            subprocess.run(["hbmk2", "BIG.PRG"] + libraries, cwd=work, stdout=subprocess.DEVNULL,
                           stderr=subprocess.STDOUT, check=True)
        server = harbour_start.netio_server(PORT, served, PASSWORD)
        print("%d records, %d runs each, nothing deleted, medians from Q to the end:" % (records, runs))
        for where in ("local", "netio"):
            work = os.path.join(folder, where)
            times = [seconds_to_quit(work, "BIG") for _ in range(runs)]
            print("  %-6s %.3f s" % (where, statistics.median(times)))
    finally:
        if server:
            server.kill()
        shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
