"""What every Harbour end-to-end test does: make the program with talvenor,
compile it with hbmk2, run it in tmux at 80x25 with keys typed and the
screen read, and read the database back with python3-dbf.

The reader is python3-dbf (Debian's package), never Harbour or Talvenor: what
the compiled program wrote is judged by a program of neither.
"""

import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir, "tools")
sys.path.insert(0, os.path.normpath(TOOLS))
import dbf_header  # noqa: E402  (the project's one DBF writer)

with warnings.catch_warnings():
    # python3-dbf's own sources raise SyntaxWarnings on import.
    warnings.simplefilter("ignore")
    import dbf  # noqa: E402

ROWS, COLUMNS = 25, 80
WAIT_SECONDS = 15          # the longest a screen may take to show a text
POLL_SECONDS = 0.03


class Failure(Exception):
    """A check that did not hold; the message says what was expected and
    what was there."""


class Key:
    """A key that tmux names (Enter, Escape, C-w, Right, ...), as opposed to
    literal text."""

    def __init__(self, name):
        self.name = name

    def __repr__(self):
        return self.name


ENTER, ESC, END, RIGHT = Key("Enter"), Key("Escape"), Key("End"), Key("Right")
CTRL_W, CTRL_Y = Key("C-w"), Key("C-y")     # end a READ or MEMOEDIT; clear a GET to its end


class RowIs:
    """A screen row that must read exactly `text`, blanks at either end aside
    (rows 23 and 24, the menu and message lines, have no frame)."""

    def __init__(self, row, text):
        self.row, self.text = row, text

    def __repr__(self):
        return "row %d is %r" % (self.row, self.text)


class MenuWaits(RowIs):
    """The menu on row 23 with the message line empty below it: the program
    waits for a choice, and no message waits for a key."""

    def __repr__(self):
        return "row %d is %r, row 24 empty" % (self.row, self.text)


class FileHas:
    """A file in the work folder that must hold `text` (bytes)."""

    def __init__(self, name, text):
        self.name, self.text = name, text

    def __repr__(self):
        return "%s holds %r" % (self.name, self.text)


class Step:
    """Keys to type, then what must hold: each of `see` is a text that must
    be on the screen, anywhere (a str) or in a row ((row, text)), a RowIs or a
    FileHas; each of `gone` a text that must not be on the screen. A step
    whose conditions already hold before its keys would prove nothing, so
    that is a fault of the table."""

    def __init__(self, what, keys, see=(), gone=()):
        self.what, self.keys = what, list(keys)
        self.see, self.gone = list(see), list(gone)


def _holds(rows, see, gone, work):
    screen = "\n".join(rows)
    for expected in see:
        if isinstance(expected, RowIs):
            if rows[expected.row].strip() != expected.text.strip():
                return False
            if isinstance(expected, MenuWaits) and rows[24].strip():
                return False
        elif isinstance(expected, FileHas):
            try:
                with open(os.path.join(work, expected.name), "rb") as f:
                    if expected.text not in f.read():
                        return False
            except FileNotFoundError:
                return False
        elif isinstance(expected, tuple):
            row, text = expected
            if text not in rows[row]:
                return False
        elif expected not in screen:
            return False
    return not any(text in screen for text in gone)


def show(rows):
    return "\n".join("%2d|%s" % (n, row) for n, row in enumerate(rows))


# tmux and sleep as the test finds them, whatever PATH the program is given.
TMUX = shutil.which("tmux") or "tmux"
SLEEP = shutil.which("sleep") or "sleep"


class Program:
    """The compiled program running in a tmux server of its own (its socket
    in the work folder), so tests running side by side never meet; in a
    terminal of COLUMNS x ROWS unless told otherwise, in the test's folder
    unless told another; with the stand-in printer first on PATH (or the
    folder of another lpr that `printer` names), or with no printer at all
    (PATH without a folder that holds an lpr)."""

    serial = 0

    def __init__(self, test, columns=COLUMNS, rows=ROWS, folder=None, command_prefix="",
                 printer=True, env=None):
        self.test = test
        self.rows_count = rows
        Program.serial += 1
        self.socket = os.path.join(test.work, "tmux-%d" % Program.serial)
        path = [folder for folder in os.environ["PATH"].split(os.pathsep)
                if not os.path.exists(os.path.join(folder, "lpr"))]
        if printer:
            path.insert(0, test.bin if printer is True else printer)
        env = dict(os.environ, PATH=os.pathsep.join(path), LANG="C.UTF-8", LC_ALL="C.UTF-8",
                   **(env or {}))
        env.pop("TMUX", None)
        folder = folder or test.work
        program = os.path.join(test.work, test.name)
        self._tmux("new-session", "-d", "-s", "run", "-x", str(columns), "-y", str(rows),
                   "-c", folder, "%s%s; echo EXIT=$?; %s 600" % (command_prefix, program, SLEEP),
                   env=env)

    def _tmux(self, *args, env=None):
        return subprocess.run([TMUX, "-f", "/dev/null", "-S", self.socket] + list(args),
                              env=env, check=True, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True).stdout

    def rows(self):
        text = self._tmux("capture-pane", "-p", "-t", "run")
        rows = text.split("\n")[:self.rows_count]
        return rows + [""] * (max(ROWS, self.rows_count) - len(rows))

    def cursor(self):
        """The cursor's place on the screen, as (row, column)."""
        x, y = self._tmux("display-message", "-p", "-t", "run", "#{cursor_x} #{cursor_y}").split()
        return int(y), int(x)

    def pid(self):
        """The program's process: the one child of the pane's shell."""
        shell = self._tmux("display-message", "-p", "-t", "run", "#{pane_pid}").strip()
        children = subprocess.run(["pgrep", "-P", shell], stdout=subprocess.PIPE,
                                  text=True).stdout.split()
        if len(children) != 1:
            raise Failure("the program's process: the shell %s has children %r" % (shell, children))
        return int(children[0])

    def kill(self, signal_number):
        """Sends the signal, and waits for the program to end by it."""
        os.kill(self.pid(), signal_number)
        status = self.exit_status()
        if status != 128 + signal_number:
            raise Failure("ended with status %d, expected %d (the signal)" % (status, 128 + signal_number))
        self.test.log("ok: ended by signal %d" % signal_number)

    def press(self, keys):
        for key in keys:
            if isinstance(key, Key):
                self._tmux("send-keys", "-t", "run", key.name)
            else:
                self._tmux("send-keys", "-t", "run", "-l", "--", key)

    def wait(self, what, see=(), gone=()):
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            rows = self.rows()
            if _holds(rows, see, gone, self.test.work):
                return rows
            if time.monotonic() > deadline:
                raise Failure("%s: expected on screen %r%s\nthe screen showed:\n%s"
                              % (what, see, " and not %r" % gone if gone else "", show(rows)))
            time.sleep(POLL_SECONDS)

    def step(self, step):
        if _holds(self.rows(), step.see, step.gone, self.test.work):
            raise Failure("%s: the screen shows %r before the keys %r: the step proves nothing"
                          % (step.what, step.see, step.keys))
        started = time.monotonic()
        self.press(step.keys)
        rows = self.wait(step.what, step.see, step.gone)
        self.test.log("ok: %s (%.2f s)" % (step.what, time.monotonic() - started))
        return rows

    def steps(self, table):
        for step in table:
            self.step(step)

    def exit_status(self):
        rows = self.wait("the program ends", see=["EXIT="])
        return int(re.search(r"EXIT=(\d+)", "\n".join(rows)).group(1))

    def expect_exit(self, status=0):
        got = self.exit_status()
        if got != status:
            raise Failure("exit status %d, expected %d; the screen showed:\n%s"
                          % (got, status, show(self.rows())))
        self.test.log("ok: exit status %d" % status)

    def close(self):
        subprocess.run([TMUX, "-S", self.socket, "kill-server"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class HarbourTest:
    """One database's test: a fresh folder, its program made and compiled."""

    def __init__(self, name, talvenor, hbmk2):
        self.name, self.talvenor, self.hbmk2 = name, talvenor, hbmk2
        self.programs = []
        self.work = tempfile.mkdtemp(prefix="talvenor-harbour-%s-" % name.lower())
        # A stand-in printer first on PATH: each job, once the program has
        # closed it, is JOB-n.TXT in the work folder (n from 1), and all that
        # was printed is PRINTED.TXT.
        self.bin = os.path.join(self.work, "bin")
        os.mkdir(self.bin)
        lpr = os.path.join(self.bin, "lpr")
        with open(lpr, "w") as f:
            f.write("#!/bin/sh\n"
                    "cat > .job.$$\n"
                    "n=1; while [ -e JOB-$n.TXT ]; do n=$((n + 1)); done\n"
                    "cat .job.$$ >> PRINTED.TXT\n"
                    "mv .job.$$ JOB-$n.TXT\n")
        os.chmod(lpr, 0o755)

    def cleanup(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def log(self, text):
        print(text, flush=True)

    def path(self, name):
        return os.path.join(self.work, name)

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)

    def read_bytes(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def exists(self, name):
        return os.path.exists(self.path(name))

    def remove(self, *names):
        for name in names:
            os.remove(self.path(name))

    def generate(self, index_field, options=()):
        """talvenor --harbour [OPTIONS] NAME from a pipe, the index field typed."""
        name = self.name
        run = subprocess.run([self.talvenor, "--harbour"] + list(options) + [name], cwd=self.work,
                             input=b"%02d" % index_field, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE)
        if run.returncode != 0 or not self.exists(name + ".PRG"):
            raise Failure("talvenor --harbour %s: status %d, %s.PRG %s; standard error:\n%s"
                          % (name, run.returncode, name,
                             "written" if self.exists(name + ".PRG") else "missing",
                             run.stderr.decode(errors="replace")))
        self.log("ok: talvenor --harbour %s" % name)

    def compile(self, libraries=()):
        """hbmk2 NAME.PRG [LIBRARIES]: no error, no warning, the program made."""
        name = self.name
        run = subprocess.run([self.hbmk2, name + ".PRG"] + list(libraries), cwd=self.work,
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0 or re.search("warning", run.stdout, re.IGNORECASE) \
                or not self.exists(name):
            raise Failure("hbmk2 %s.PRG: status %d, expected 0 with no warning; it said:\n%s"
                          % (name, run.returncode, run.stdout))
        self.log("ok: hbmk2 %s.PRG" % name)

    def program(self, columns=COLUMNS, rows=ROWS, folder=None, command_prefix="", printer=True,
                env=None):
        """The program in tmux; `env`: variables of its environment more."""
        program = Program(self, columns, rows, folder, command_prefix, printer, env)
        self.programs.append(program)
        return program

    def close_programs(self):
        for program in self.programs:
            program.close()

    # The database read back.

    def records(self, name=None):
        """The table's records (or those of the table `name`, a path in the
        work folder) as python3-dbf reads them: for each, the deletion flag
        and a dict of field name (upper case) to value, C values without
        their trailing blanks, dBASE III memo texts up to their end mark."""
        name = name or self.name + ".DBF"
        dbt_memos = self.read_bytes(name)[0] == dbf_header.DBASE_III_MEMO
        table = dbf.Table(self.path(name))
        table.open(dbf.READ_ONLY)
        try:
            names = table.field_names
            out = []
            for row in table:
                values = {}
                for field in names:
                    value = row[field]
                    if isinstance(value, str) and table.field_info(field)[0] != ord("M"):
                        value = value.rstrip()
                    elif isinstance(value, str) and dbt_memos:
                        # A dBASE III memo ends at its first 0x1A, as dBASE III
                        # Plus and Harbour read it; python3-dbf reads on to two.
                        # Harbour's PACK rewrites the memo file with one.
                        value = value.split("\x1a")[0]
                    values[field.upper()] = value
                out.append((bool(dbf.is_deleted(row)), values))
            return out
        finally:
            table.close()

    def raw_records(self, name=None):
        """The table's records as stored: the bytes of each, its deletion
        flag first, as many as the header counts."""
        data = self.read_bytes(name or self.name + ".DBF")
        count = int.from_bytes(data[4:8], "little")
        start = int.from_bytes(data[8:10], "little")
        length = int.from_bytes(data[10:12], "little")
        return [data[start + n * length:start + (n + 1) * length] for n in range(count)]

    def structure(self):
        """The version byte and the fields as (name, letter, length, decimals)."""
        data = self.read_bytes(self.name + ".DBF")
        count = (int.from_bytes(data[8:10], "little") - 33) // 32
        fields = []
        for n in range(count):
            d = data[32 + 32 * n:64 + 32 * n]
            fields.append((d[:11].rstrip(b"\0").decode(), chr(d[11]), d[16], d[17]))
        return data[0], fields

    def expect(self, what, got, expected):
        if got != expected:
            raise Failure("%s:\nexpected %r\n     got %r" % (what, expected, got))
        self.log("ok: %s" % what)

    def expect_unchanged_by_browsing(self, menu, first_row, names):
        """A session that moves through the table and changes nothing (Next,
        Back, Last, Top, Quit) leaves each of the files `names` byte for byte
        as it was."""
        before = {name: self.read_bytes(name) for name in names}
        with self.program() as program:
            program.wait("a session that changes nothing", see=[menu, first_row])
            for letter in "NBLT":
                program.press([letter])
                time.sleep(0.05)
            program.wait("back at the top", see=[menu, first_row])
            program.press(["Q"])
            program.expect_exit(0)
        for name in names:
            self.expect("%s after a session that changed nothing" % name, self.read_bytes(name),
                        before[name])

    def expect_records(self, expected):
        """The whole table, record by record in file order."""
        self.expect_records_of(self.name + ".DBF", expected)

    def expect_records_of(self, name, expected):
        """The whole table `name` (a path in the work folder), record by record."""
        got = self.records(name)
        if got != expected:
            lines = ["%s: the records differ" % name]
            for n in range(max(len(got), len(expected))):
                g = got[n] if n < len(got) else None
                e = expected[n] if n < len(expected) else None
                if g != e:
                    lines.append("record %d:\n  expected %r\n       got %r" % (n + 1, e, g))
            raise Failure("\n".join(lines))
        self.log("ok: %s holds the %d records expected" % (name, len(got)))


def live(records):
    """The records a pack leaves: those not marked deleted, flags cleared."""
    return [(False, values) for deleted, values in records if not deleted]


def with_values(record, **changes):
    deleted, values = record
    values = dict(values)
    for field, value in changes.items():
        assert field in values, field
        values[field] = value
    return deleted, values


STARTED = datetime.date.today()


class Today:
    """The date a record added with the date's default (DATE()) holds: a day
    from the test's start to now, should the run cross midnight."""

    def __eq__(self, other):
        return isinstance(other, datetime.date) and STARTED <= other <= datetime.date.today()

    def __repr__(self):
        return "today (%s)" % STARTED


TODAY = Today()


# The menus of every generated program, as the menu line shows them while
# the program waits for a choice.
MAIN_MENU = "| Quit | Add | Edit | Delete | Seek | Top | Next | Back | Last | Util |"


def main_menu(memo_fields):
    return MenuWaits(23, MAIN_MENU + " Memo" if memo_fields else MAIN_MENU)

