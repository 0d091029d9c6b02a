#!/usr/bin/env python3
"""How long the Harbour program takes to start on a big table: from its
start in tmux to its menu on the screen, with its index kept, with no index
(built at start), and with an index built under another code page, which the
program builds anew. A benchmark, not a test: it prints the medians.

  bench/harbour_start.py TALVENOR [RECORDS] [RUNS]

RECORDS defaults to 1000000, RUNS to 5. Needs hbmk2 and tmux on PATH. The
table is written in a scratch folder on /dev/shm (the disk would hide the
program's own time), a cp850 table (header byte 29 = 0x02) with a key of 20
characters. Run it with the talvenor of two commits to compare them.
"""

import os
import shutil
import socket
import statistics
import struct
import subprocess
import sys
import tempfile
import time

MENU = "| Quit |"


def write_table(path, records):
    fields = [(b"NAME", b"C", 20), (b"CITY", b"C", 20)]
    header_length = 32 + 32 * len(fields) + 1
    record_length = 1 + sum(length for _, _, length in fields)
    header = bytearray(struct.pack("<B3BIHH20x", 0x03, 126, 12, 21, records, header_length,
                                   record_length))
    header[29] = 0x02
    for name, letter, length in fields:
        header += struct.pack("<11sc4xBB14x", name, letter, length, 0)
    header += b"\r"
    with open(path, "wb") as f:
        f.write(header)
        chunk = []
        for n in range(records):
            # Keys out of order, so that the index has work to do.
            key = b"%020d" % ((n * 7919) % records)
            chunk.append(b" " + key + b"City".ljust(20))
            if len(chunk) == 10000:
                f.write(b"".join(chunk))
                chunk = []
        f.write(b"".join(chunk) + b"\x1a")


def netio_server(port, folder, password):
    """Harbour's NETIO server serving `folder` on loopback with `password`,
    started and answering."""
    server = subprocess.Popen(["hbnetio", "-port=%d" % port, "-iface=127.0.0.1",
                               "-rootdir=" + folder, "-noui", "-pass=" + password],
                              stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    for _ in range(100):
        try:
            socket.create_connection(("127.0.0.1", port), timeout=0.1).close()
            break
        except OSError:
            time.sleep(0.05)
    return server


def seconds_to_menu(folder):
    seconds_to_menu.runs = getattr(seconds_to_menu, "runs", 0) + 1
    socket = os.path.join(folder, "tmux-%d" % seconds_to_menu.runs)
    started = time.monotonic()
    subprocess.run(["tmux", "-f", "/dev/null", "-S", socket, "new-session", "-d", "-s", "run",
                    "-x", "80", "-y", "25", "-c", folder, "./BIG; sleep 60"], check=True)
    try:
        while True:
            shown = subprocess.run(["tmux", "-S", socket, "capture-pane", "-p", "-t", "run"],
                                   stdout=subprocess.PIPE, text=True, errors="replace").stdout
            if MENU in shown:
                return time.monotonic() - started
            if time.monotonic() - started > 120:
                raise RuntimeError("no menu after two minutes:\n" + shown)
            time.sleep(0.002)
    finally:
        subprocess.run(["tmux", "-S", socket, "send-keys", "-t", "run", "Q"])
        time.sleep(0.2)
        subprocess.run(["tmux", "-S", socket, "kill-server"], stderr=subprocess.DEVNULL)


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    talvenor = os.path.abspath(argv[1])
    records = int(argv[2]) if len(argv) > 2 else 1000000
    runs = int(argv[3]) if len(argv) > 3 else 5
    folder = tempfile.mkdtemp(prefix="talvenor-start-", dir="/dev/shm")
    try:
        write_table(os.path.join(folder, "BIG.DBF"), records)
        subprocess.run([talvenor, "--harbour", "BIG"], cwd=folder, input=b"01",
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        subprocess.run(["hbmk2", "BIG.PRG"], cwd=folder, stdout=subprocess.DEVNULL,
                       stderr=subprocess.STDOUT, check=True)
        index = os.path.join(folder, "BIG.NTX")
        kept, built = [], []
        for _ in range(runs):
            if os.path.exists(index):
                os.remove(index)
            built.append(seconds_to_menu(folder))
            kept.append(seconds_to_menu(folder))
        print("%d records, %d runs each, medians:" % (records, runs))
        print("  no index, built at start: %.3f s" % statistics.median(built))
        print("  index kept:               %.3f s" % statistics.median(kept))
        # An index of another code page (its name is not the program's):
        # the program builds it anew, once.
        with open(index, "r+b") as f:
            f.seek(0)
            data = f.read(1024)
        tag = data.find(b"ES850")
        if tag >= 0:
            again = []
            for _ in range(runs):
                with open(index, "r+b") as f:
                    f.seek(tag)
                    f.write(b"EN\0\0\0")
                again.append(seconds_to_menu(folder))
            print("  index of another code page, built anew: %.3f s" % statistics.median(again))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
