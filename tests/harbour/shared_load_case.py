"""Four copies of the shared program driven at once for a minute, each in a
thread of its own: each adds records of its own, edits the one it added
before, and in turn adds one to the count of the same shared record (read
from its form once it has the record locked, so that an update lost to
another copy shows in the total). Afterwards, read back from the bytes of
the table: every record added is there once, with its last edit; the
shared count is the number of increments confirmed; the header counts the
records the file holds; and a fifth run finds every key by Seek."""

import threading
import time

import dbf_header
from harness import CTRL_W, CTRL_Y, ENTER, Failure, Step, main_menu

NAME = "LOAD"
INDEX = 1                      # KEY
OPTIONS = ["--shared"]
MENU = main_menu(memo_fields=False)
COPIES = "ABCD"
SECONDS = 60
SHARED_KEY = "S0000000"
CTEST_TIMEOUT = 600            # seconds: the minute, and the seeks after it

FIELDS = [("KEY", "C", 8, 0), ("COUNT", "N", 6, 0), ("TEXT", "C", 20, 0)]
KEY_ROW, COUNT_ROW, TEXT_ROW = 2, 3, 4


def build(test, source_dir):
    record = b" " + b"".join(dbf_header.field_text(letter, length, decimals, value)
                             for (_, letter, length, decimals), value
                             in zip(FIELDS, [SHARED_KEY, 0, "shared"]))
    test.write("LOAD.DBF", dbf_header.table(FIELDS, [record]))


def shown(program, row):
    """The value on the form's row, as the program shows it."""
    return program.rows()[row][15:].rstrip(" \u2551")


class Copy:
    """One copy of the program and what it confirmed."""

    def __init__(self, test, letter, env=None):
        self.letter = letter
        self.program = test.program(env=env)
        self.added = {}            # key -> its text, as last saved
        self.increments = 0
        self.refused = 0
        self.error = None

    def key(self, n):
        return "%s%07d" % (self.letter, n)

    def seek(self, key):
        self.program.press(["S", key])
        self.program.wait("%s: Seek %s" % (self.letter, key),
                          see=[MENU, (KEY_ROW, "KEY         : " + key)])

    def add(self, n):
        key = self.key(n)
        self.program.press(["A", key, CTRL_W])
        self.program.wait("%s: Add %s" % (self.letter, key), see=[(24, "Confirm to Save New Record")])
        self.program.press(["Y"])
        self.program.wait("%s: %s saved" % (self.letter, key),
                          see=[MENU, (KEY_ROW, "KEY         : " + key)], gone=["Confirm"])
        self.added[key] = ""

    def edit(self, key, text):
        self.seek(key)
        self.program.press(["E", ENTER, ENTER, CTRL_Y, text, CTRL_W])
        self.program.wait("%s: Edit %s" % (self.letter, key), see=[(24, "Confirm to Save Changes")])
        self.program.press(["Y"])
        self.program.wait("%s: %s edited" % (self.letter, key),
                          see=[MENU, (TEXT_ROW, "TEXT        : " + text)], gone=["Confirm"])
        self.added[key] = text

    def increment_shared(self):
        """Adds one to the shared count, or is refused while another copy
        holds the record; the count is read once the lock is had."""
        self.seek(SHARED_KEY)
        self.program.press(["E"])
        deadline = time.monotonic() + 15
        while True:
            if "Record is Locked by Other User" in self.program.rows()[24]:
                self.program.press([ENTER])
                self.program.wait("%s: refused" % self.letter, see=[MENU], gone=["Locked"])
                self.refused += 1
                return
            if self.program.cursor() == (KEY_ROW, 15):
                break
            if time.monotonic() > deadline:
                raise Failure("%s: Edit of the shared record neither locked nor refused" % self.letter)
            time.sleep(0.02)
        count = int(shown(self.program, COUNT_ROW)) + 1
        self.program.press([ENTER, str(count), ENTER, CTRL_W])
        self.program.wait("%s: shared count %d" % (self.letter, count),
                          see=[(24, "Confirm to Save Changes")])
        self.program.press(["Y"])
        self.program.wait("%s: shared count saved" % self.letter,
                          see=[MENU, (COUNT_ROW, "COUNT       : %6d" % count)], gone=["Confirm"])
        self.increments += 1

    def work(self, until):
        try:
            n = 1
            while time.monotonic() < until:
                self.add(n)
                if n > 1:
                    self.edit(self.key(n - 1), "%s edited %d" % (self.letter, n - 1))
                self.increment_shared()
                n += 1
        except Exception as error:  # noqa: BLE001 (raised again in the main thread)
            self.error = error


def run(test):
    run_load(test, SECONDS)


def run_load(test, seconds, env=None, table="LOAD.DBF"):
    """The copies at work for `seconds`, started with `env`, on `table` (a
    path in the test's folder), then the table read back."""
    copies = []
    for letter in COPIES:
        copy = Copy(test, letter, env)
        copy.program.wait("%s: started" % letter, see=[MENU, (KEY_ROW, "KEY         : " + SHARED_KEY)])
        copies.append(copy)
    started = time.monotonic()
    threads = [threading.Thread(target=c.work, args=(started + seconds,)) for c in copies]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    seconds = time.monotonic() - started
    for copy in copies:
        if copy.error is not None:
            raise copy.error
    for copy in copies:
        copy.program.steps([Step("%s: Quit" % copy.letter, ["Q"], see=["EXIT=0"])])

    # The table read back from its bytes.
    data = test.read_bytes(table)
    count = int.from_bytes(data[4:8], "little")
    start = int.from_bytes(data[8:10], "little")
    length = int.from_bytes(data[10:12], "little")
    # (Harbour writes the end-of-file mark when it has the table alone.)
    end = start + count * length
    test.expect("the header's record count is what the file holds, its end mark aside",
                (count, data[end:]), (count, data[end:end + 1] and b"\x1a"))
    test.expect("python3-dbf reads as many", len(test.records(table)), count)
    stored = {}
    for record in test.raw_records(table):
        key = record[1:9].decode()
        if key in stored:
            raise Failure("%s is in the table twice" % key)
        stored[key] = (record[0:1], int(record[9:15]), record[15:35].decode().rstrip())
    made = {key: text for copy in copies for key, text in copy.added.items()}
    increments = sum(copy.increments for copy in copies)
    test.expect("every record added, once, with its last edit",
                {key: value for key, value in stored.items() if key != SHARED_KEY},
                {key: (b" ", 0, text) for key, text in made.items()})
    test.expect("the shared count: every increment confirmed, none lost",
                stored[SHARED_KEY], (b" ", increments, "shared"))
    edits = sum(1 for text in made.values() if text)
    test.log("figures: %d copies, %.0f seconds; confirmed %d adds, %d edits of their own, "
             "%d increments of the shared record (%d refused while another held it): "
             "%d confirmed changes made, %d found"
             % (len(copies), seconds, len(made), edits, increments,
                sum(copy.refused for copy in copies), len(made) + edits + increments,
                len(made) + edits + stored[SHARED_KEY][1]))

    with test.program(env=env) as alone:
        alone.wait("a fifth run", see=[MENU])
        shown_key = alone.rows()[KEY_ROW][15:23]
        for key in sorted(stored, key=lambda k: k == shown_key):
            alone.steps([Step("Seek %s" % key, ["S", key],
                              see=[MENU, (KEY_ROW, "KEY         : " + key)])])
        alone.steps([Step("Quit", ["Q"], see=["EXIT=0"])])
