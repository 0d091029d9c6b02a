"""A table large enough that an export and a report take a while: each shows
how far it is on the message line, Esc stops it, and what was done is said;
the file holds just the records said, the table is as it was. With no
printer, the report goes into LONG.PRN."""

import re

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
                       Step("Quit", ["Q"], see=["EXIT="])])
        program.expect_exit(0)
    lines = test.read_bytes("big.txt").split(b"\r\n")
    test.expect("the export stopped within the table", 0 < written < RECORDS, True)
    test.expect("big.txt holds the records said, in index order, and its end mark",
                lines, [b'"K%07d",%.2f' % (n, n % 1000 / 4) for n in range(written)] + [b"\x1a"])
    test.expect("the report stopped within the table", 0 < printed < RECORDS, True)
    report = test.read_bytes("LONG.PRN").decode("latin-1")
    test.expect("LONG.PRN holds the records said",
                len(re.findall(r"^ *K\d{7} ", report, re.M)), printed)
    test.expect("LONG.DBF byte for byte", test.read_bytes("LONG.DBF"), before)
