#!/usr/bin/env python3
"""Tries the Harbour program on every table of a folder, as a new user would:
talvenor --harbour writes it (the first field that can be the key is taken),
hbmk2 compiles it, and it runs in tmux at 80x25 through a few paths of its
menus (Next, Top, Last, an Edit left unsaved, Seek, the utility menu,
Report and Label into NAME.PRN, Quit), after which the table and its memo
file must be byte for byte as they were and NAME.PRN must read as UTF-8.
Prints one line a table and a count at the end; the tables are copied into
a scratch folder first and never written.

  tools/try_tables.py FOLDER [TALVENOR] [-- TALVENOR OPTIONS...]

A table whose name is no database name is copied under a short one
(T001.DBF, with its memo file). Needs hbmk2 and tmux on PATH.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

MENU = "| Quit |"
WAIT = 10


def tmux(socket, *args):
    return subprocess.run(["tmux", "-f", "/dev/null", "-S", socket] + list(args),
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                          errors="replace").stdout


def screen(socket):
    return tmux(socket, "capture-pane", "-p", "-t", "run")


def wait_for(socket, texts, seconds=WAIT):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        shown = screen(socket)
        for text in texts:
            if text in shown:
                return text, shown
        time.sleep(0.05)
    return None, screen(socket)


def try_table(path, number, talvenor, options, work):
    name = "T%03d" % number
    folder = os.path.join(work, name)
    os.mkdir(folder)
    stem = os.path.splitext(path)[0]
    shutil.copy(path, os.path.join(folder, name + ".DBF"))
    for extension in (".dbt", ".DBT", ".fpt", ".FPT"):
        if os.path.exists(stem + extension):
            shutil.copy(stem + extension, os.path.join(folder, name + extension.upper()))
    answers = "".join("%02d" % n for n in range(1, 51)).encode()
    run = subprocess.run([talvenor, "--harbour"] + options + [name], cwd=folder, input=answers,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if run.returncode != 0:
        return "talvenor %d" % run.returncode, run.stderr.decode(errors="replace").strip()
    notes = run.stderr.decode(errors="replace").strip().replace("\n", " | ")
    if not os.path.exists(os.path.join(folder, name + ".PRG")):
        return "no program", notes
    built = subprocess.run(["hbmk2", name + ".PRG"], cwd=folder, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, text=True, errors="replace")
    if built.returncode != 0:
        error = [line for line in built.stdout.splitlines() if "Error" in line][:1]
        return "no compile", (error[0] if error else "") + " " + notes
    # The table and its memo file, which a session that changes nothing leaves as they were.
    kept = [f for f in os.listdir(folder) if f.startswith(name + ".") and f[-4:] in (".DBF", ".DBT", ".FPT")]
    before = {f: open(os.path.join(folder, f), "rb").read() for f in kept}
    socket = os.path.join(folder, "tmux")
    tmux(socket, "new-session", "-d", "-s", "run", "-x", "80", "-y", "25", "-c", folder,
         "./%s; echo EXIT=$?; sleep 60" % name)
    try:
        seen, shown = wait_for(socket, [MENU, "EXIT="])
        if seen != MENU:
            message = [line.strip() for line in shown.splitlines() if line.strip()]
            return "no start", " / ".join(message[-3:]) + " " + notes
        for keys in (["N"], ["T"], ["L"], ["E", "C-w", "N"], ["S", "Enter"], ["U", "M"],
                     ["U", "R"], ["U", "L"]):
            for key in keys:
                tmux(socket, "send-keys", "-t", "run", key)
                time.sleep(0.15)
            # A message on the bottom row waits for a key; long work shows
            # how far it is there until it is done.
            deadline = time.monotonic() + 60
            for _ in range(3):
                time.sleep(0.3)
                shown = screen(socket)
                while "records done" in shown and time.monotonic() < deadline:
                    time.sleep(0.3)
                    shown = screen(socket)
                if "Error " in shown or "EXIT=" in shown:
                    break
                lines = shown.rstrip("\n").split("\n")
                if len(lines) < 25 or not lines[24].strip():
                    break
                tmux(socket, "send-keys", "-t", "run", "Enter")
            if "Error " in shown:
                return "error box", [l for l in shown.splitlines() if "Error " in l][0].strip()
            if "EXIT=" in shown:
                return "ended", " / ".join(l.strip() for l in shown.splitlines() if l.strip())[-160:]
        tmux(socket, "send-keys", "-t", "run", "Q")
        seen, shown = wait_for(socket, ["EXIT="])
        if seen is None:
            return "no quit", ""
        status = int(re.search(r"EXIT=(\d+)", shown).group(1))
        changed = [f for f in kept if open(os.path.join(folder, f), "rb").read() != before[f]]
        if changed:
            return "changed", ", ".join(changed) + " " + notes
        printouts = [f for f in os.listdir(folder) if f.upper() == name + ".PRN"]
        try:
            for f in printouts:
                open(os.path.join(folder, f), "rb").read().decode("utf-8")
        except UnicodeDecodeError:
            return "not utf-8", ", ".join(printouts) + " " + notes
        return ("ok" if status == 0 else "status %d" % status), notes
    finally:
        tmux(socket, "kill-server")


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    options = []
    if "--" in argv:
        options = argv[argv.index("--") + 1:]
        argv = argv[:argv.index("--")]
    folder = argv[1]
    talvenor = os.path.abspath(argv[2] if len(argv) > 2 else "build/talvenor")
    tables = sorted(f for f in os.listdir(folder) if f.lower().endswith(".dbf"))
    work = tempfile.mkdtemp(prefix="talvenor-tables-")
    counts = {}
    try:
        for number, table in enumerate(tables, start=1):
            outcome, detail = try_table(os.path.join(folder, table), number, talvenor, options, work)
            counts[outcome] = counts.get(outcome, 0) + 1
            print("%-45s %-12s %s" % (table[:45], outcome, detail[:160]), flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("\n%d tables: %s" % (len(tables), ", ".join("%s %d" % kv for kv in sorted(counts.items()))))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
