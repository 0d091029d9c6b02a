#!/usr/bin/env python3
"""How long a Seek, a Next and a save take in the shared Harbour program
through a NETIO server protected by a password (the link encrypted), against
the same program on a local table: from the last key to the screen that shows
the step done, each step many times. A benchmark, not a test: it prints the
medians.

  bench/harbour_netio.py TALVENOR [RECORDS] [RUNS]

RECORDS defaults to 100000, RUNS to 30. Needs hbmk2, hbnetio and tmux on PATH
(../shared/harbour/bin). The table (a key of 20 digits, keys out of order) is
written on /dev/shm, as bench/harbour_start.py writes it; the server is on
loopback, so the figures are the cost of the protocol and its encryption, not
of a network.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import harbour_start

PORT = 29418
PASSWORD = "bench-only-password"  # the server started here asks for it


class Program:
    def __init__(self, folder):
        self.tmux = ["tmux", "-f", "/dev/null", "-S", os.path.join(folder, "tmux")]
        env = dict(os.environ, TALVENOR_NETIO_PASSWORD=PASSWORD)
        env.pop("TMUX", None)
        subprocess.run(self.tmux + ["new-session", "-d", "-s", "run", "-x", "80", "-y", "25",
                                    "-c", folder, "./BIG; sleep 60"], check=True, env=env)
        self.wait(lambda s: harbour_start.MENU in s)

    def screen(self):
        return subprocess.run(self.tmux + ["capture-pane", "-p", "-t", "run"],
                              stdout=subprocess.PIPE, text=True, errors="replace").stdout

    def wait(self, done):
        deadline = time.monotonic() + 120
        while True:
            shown = self.screen()
            if done(shown):
                return shown
            if time.monotonic() > deadline:
                raise RuntimeError("timed out:\n" + shown)
            time.sleep(0.001)

    def keys(self, *keys):
        subprocess.run(self.tmux + ["send-keys", "-t", "run"] + list(keys), check=True)

    def timed(self, keys, done):
        """Seconds from the keys to the screen that `done` accepts."""
        started = time.monotonic()
        self.keys(*keys)
        self.wait(done)
        return time.monotonic() - started

    def close(self):
        subprocess.run(self.tmux + ["kill-server"], stderr=subprocess.DEVNULL)


def key_shown(shown):
    return shown.splitlines()[2][15:35]


def main(argv):
    talvenor = os.path.abspath(argv[1])
    records = int(argv[2]) if len(argv) > 2 else 100000
    runs = int(argv[3]) if len(argv) > 3 else 30
    folder = tempfile.mkdtemp(prefix="talvenor-netio-", dir="/dev/shm")
    server = None
    try:
        served = os.path.join(folder, "served")
        os.mkdir(served)
        harbour_start.write_table(os.path.join(served, "BIG.DBF"), records)
        for where, options, libraries in (("local", ["--shared"], []),
                                          ("netio", ["--netio", "127.0.0.1:%d" % PORT], ["hbnetio.hbc"])):
            work = os.path.join(folder, where)
            os.mkdir(work)
            shutil.copy(os.path.join(served, "BIG.DBF"), work)
            subprocess.run([talvenor, "--harbour", "--index", "1"] + options + ["BIG"], cwd=work,
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True)
            subprocess.run(["hbmk2", "BIG.PRG"] + libraries, cwd=work, stdout=subprocess.DEVNULL,
                           stderr=subprocess.STDOUT, check=True)
        os.remove(os.path.join(folder, "netio", "BIG.DBF"))   # that one is on the server
        server = harbour_start.netio_server(PORT, served, PASSWORD)
        print("%d records, %d runs of each step, medians from the last key to the screen:"
              % (records, runs))
        for where in ("local", "netio"):
            program = Program(os.path.join(folder, where))
            try:
                seek, next_, save = [], [], []
                for n in range(runs):
                    key = "%020d" % ((n * 104729) % records)
                    # A key typed full ends the Seek's field: no Enter.
                    seek.append(program.timed(["S", key], lambda s, k=key: key_shown(s) == k
                                              and harbour_start.MENU in s))
                    before = key_shown(program.screen())
                    next_.append(program.timed(["N"], lambda s, b=before: key_shown(s) != b
                                               and harbour_start.MENU in s))
                    program.keys("E", "C-w")
                    program.wait(lambda s: "Confirm to Save Changes" in s)
                    save.append(program.timed(["Y"], lambda s: harbour_start.MENU in s
                                              and "Confirm" not in s))
                print("  %-6s Seek %.1f ms, Next %.1f ms, save %.1f ms"
                      % (where, 1e3 * statistics.median(seek), 1e3 * statistics.median(next_),
                         1e3 * statistics.median(save)))
            finally:
                program.close()
    finally:
        if server:
            server.kill()
        shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
