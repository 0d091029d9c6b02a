"""A table large enough that an export and a report take a while: each shows
how far it is on the message line, Esc stops it, and what was done is said;
the file holds just the records said. With no printer, the report goes
into LONG.PRN. A record deleted, the pack at Quit shows how far it is and
leaves every other record."""

import re
import struct
import time

import dbf_header
from harness import ENTER, ESC, Failure, Step, main_menu

NAME = "LONG"
INDEX = 1                      # CODE
MENU = main_menu(memo_fields=False)
RECORDS = 400000
PROGRESS = " of %d records done  /  Esc stops" % RECORDS

FIELDS = [("CODE", "C", 8, 0), ("AMOUNT", "N", 8, 2)]


def build(test, source_dir):
    test.write("LONG.DBF", dbf_header.table(FIELDS, (
        b" K%07d%8.2f" % (n, n % 1000 / 4) for n in range(RECORDS))))


def stopped_after(program, what, pattern):
    """Esc once the work shows its progress; the count the program says."""
    program.wait(what + ": its progress", see=[(24, PROGRESS)])
    program.press([ESC])
    rows = program.wait(what + ": stopped by Esc", see=[(24, "Stopped by Esc")])
    found = re.search(pattern, rows[24])
    if found is None:
        raise Failure("%s: the message %r" % (what, rows[24]))
    return int(found.group(1))


def run(test):
    before = test.read_bytes("LONG.DBF")
    with test.program(printer=False) as program:
        program.wait("start", see=[MENU, (2, "CODE        : K0000000")])
        program.steps([Step("Export asks", ["U", "E", "big.txt", ENTER],
                            see=[(24, "CONFIRM TO EXPORT TO big.txt")])])
        program.press(["Y"])
        written = stopped_after(program, "Export", r"Stopped by Esc: (\d+) records written to big\.txt")
        program.steps([Step("Enter", [ENTER], see=[MENU], gone=["Stopped"])])
        program.press(["U", "R"])
        printed = stopped_after(program, "Report",
                                r"Stopped by Esc after (\d+) records\. No printer: the report is in LONG\.PRN")
        program.steps([Step("Enter", [ENTER], see=[MENU], gone=["Stopped"]),
                       Step("Delete asks", ["D"], see=[(24, "CONFIRM TO DELETE RECORD")]),
                       Step("deleted", ["Y"], see=[MENU, (2, "CODE        : K0000001")])])
        program.press(["Q"])
        shown = set()
        while True:  # what the pack at Quit says, until the program ends
            rows = program.rows()
            if any("EXIT=" in row for row in rows):
                break
            shown.add(rows[24].strip())
            time.sleep(0.01)
        program.expect_exit(0)
    test.log("the pack said: %r" % sorted(shown))
    test.expect("the pack said how far it was",
                any(re.fullmatch(r"Packing Deleted Records +\d+%", line) or
                    line == "Packing Deleted Records done, the index built anew" for line in shown),
                True)
    lines = test.read_bytes("big.txt").split(b"\r\n")
    test.expect("the export stopped within the table", 0 < written < RECORDS, True)
    test.expect("big.txt holds the records said, in index order, and its end mark",
                lines, [b'"K%07d",%.2f' % (n, n % 1000 / 4) for n in range(written)] + [b"\x1a"])
    test.expect("the report stopped within the table", 0 < printed < RECORDS, True)
    report = test.read_bytes("LONG.PRN").decode("latin-1")
    test.expect("LONG.PRN holds the records said",
                len(re.findall(r"^ *K\d{7} ", report, re.M)), printed)
    after = test.read_bytes("LONG.DBF")
    width = 1 + 8 + 8
    start = len(before) - RECORDS * width - 1
    test.expect("LONG.DBF packed: the record count", struct.unpack("<I", after[4:8])[0], RECORDS - 1)
    test.expect("LONG.DBF packed: every record but the first, byte for byte",
                after[start:start + (RECORDS - 1) * width] == before[start + width:start + RECORDS * width],
                True)
