"""A German parts table in cp850 with no address: the report form Talvenor
wrote shows the key, the description and the store, then the quantity and
the price totalled; the label form the description and the store. Both are
printed by Harbour and checked line by line, in UTF-8 into PARTS.PRN and to
the printer, while an export keeps the table's own code page. A printer
command that refuses its jobs is said to, and the printout is kept."""

import os

import dbf_header
from harness import ENTER, FileHas, Step, main_menu

NAME = "PARTS"
INDEX = 1                      # ARTNR
MENU = main_menu(memo_fields=False)
CP850_GERMAN = 0x10

FIELDS = [("ARTNR", "C", 8, 0), ("BEZ", "C", 40, 0), ("MENGE", "N", 6, 0),
          ("PREIS", "N", 9, 2), ("ERFASST", "D", 8, 0), ("LAGER", "C", 4, 0)]
RECORDS = [  # stored out of index order
    ["A-1002", "Dübel 8 mm, Packung zu 100", 40, 3.95, "20240115", "H2"],
    ["A-1001", "Schraube M6 verzinkt", 1200, 0.12, "20231103", "H1"],
    ["A-1003", "Mutter für Gewindestange M8, rostfrei", 350, 0.4, "20240302", "K7"],
]


def cp850(text):
    """The text as dbf_header stores it: its cp850 bytes."""
    return text.encode("cp850").decode("latin-1")


def build(test, source_dir):
    data = bytearray(dbf_header.table(FIELDS, [
        dbf_header.record(FIELDS, [cp850(v) if isinstance(v, str) else v for v in r])
        for r in RECORDS]))
    data[29] = CP850_GERMAN
    test.write("PARTS.DBF", bytes(data))


# From the title on (above it the page number and today's date), in index
# order; the date left out, there being no room for it.
REPORT = (
    "                                         PARTS\n"
    "        \n"
    "        ARTNR    BEZ                                      LAGER  MENGE     PREIS\n"
    "        \n"
    "        \n"
    "        A-1001   Schraube M6 verzinkt                     H1      1200      0.12\n"
    "        A-1002   Dübel 8 mm, Packung zu 100               H2        40      3.95\n"
    "        A-1003   Mutter für Gewindestange M8, rostfrei    K7       350      0.40\n"
    "        *** Total ***\n"
    "                                                                  1590      4.47\n")
# The description cut at the label's 35 places, the store; the lines left
# blank at the foot of each label.
LABELS = (
    "Schraube M6 verzinkt\nH1\n\n\n\n\n"
    "Dübel 8 mm, Packung zu 100\nH2\n\n\n\n\n"
    "Mutter für Gewindestange M8, rostfr\nK7\n\n\n\n\n")


def from_title(printed):
    at = printed.index("PARTS\n")
    return printed[printed.rindex("\n", 0, at) + 1:]


def run(test):
    with test.program(printer=False) as program:
        program.wait("start", see=[MENU, (2, "ARTNR       : A-1001")])
        program.steps([
            Step("Report with no printer", ["U", "R"],
                 see=[(24, "No printer: the report is in PARTS.PRN")]),
            Step("Enter", [ENTER], see=[MENU], gone=["No printer"]),
        ])
        test.expect("the report in PARTS.PRN, in UTF-8",
                    from_title(test.read_bytes("PARTS.PRN").decode("utf-8")), REPORT + "\x1a")
        program.steps([
            Step("Label with no printer", ["U", "L"],
                 see=[(24, "No printer: the labels are in PARTS.PRN")]),
            Step("Enter", [ENTER], see=[MENU], gone=["No printer"]),
            Step("Export asks", ["U", "E", "parts.txt", ENTER],
                 see=[(24, "CONFIRM TO EXPORT TO parts.txt")]),
            Step("exported", ["Y"], see=[(24, "3 records written to parts.txt")]),
            Step("Enter", [ENTER], see=[MENU], gone=["records written"]),
            Step("Quit", ["Q"], see=["EXIT="]),
        ])
        program.expect_exit(0)
    test.expect("the labels in PARTS.PRN, in UTF-8",
                test.read_bytes("PARTS.PRN").decode("utf-8"), LABELS + "\x1a")
    exported = test.read_bytes("parts.txt")
    test.expect("the export in the table's code page",
                exported.split(b"\r\n")[1].split(b",")[1], '"Dübel 8 mm'.encode("cp850"))

    os.mkdir(test.path("tmp"))
    with test.program(env={"TMPDIR": test.path("tmp")}) as program:
        program.wait("start", see=[MENU, (2, "ARTNR       : A-1001")])
        program.steps([
            Step("Report to the printer: a job of its own, whole", ["U", "R"],
                 see=[(24, "The report went to the printer"), FileHas("JOB-1.TXT", b"*** Total ***")]),
            Step("Enter", [ENTER], see=[MENU], gone=["The report went"]),
            Step("Quit", ["Q"], see=["EXIT="]),
        ])
        program.expect_exit(0)
    test.expect("the report printed in UTF-8, without the file's end mark",
                from_title(test.read_bytes("JOB-1.TXT").decode("utf-8")), REPORT)
    test.expect("the printout's own file erased once printed", os.listdir(test.path("tmp")), [])

    # No temporary folder to write in: the printout's own file is made in
    # the current one, and erased there; PARTS.PRN is left as it was.
    kept = test.read_bytes("PARTS.PRN")
    with test.program(env={"TMPDIR": "/proc"}) as program:
        program.wait("start", see=[MENU, (2, "ARTNR       : A-1001")])
        program.steps([
            Step("Report to the printer, the temporary folder unwritable", ["U", "R"],
                 see=[(24, "The report went to the printer"), FileHas("JOB-2.TXT", b"*** Total ***")]),
            Step("Enter", [ENTER], see=[MENU], gone=["The report went"]),
            Step("Quit", ["Q"], see=["EXIT="]),
        ])
        program.expect_exit(0)
    test.expect("the report printed in UTF-8 all the same",
                from_title(test.read_bytes("JOB-2.TXT").decode("utf-8")), REPORT)
    test.expect("no printout file left in the table's folder",
                [n for n in os.listdir(test.work) if n.lower().endswith(".tmp")], [])
    test.expect("PARTS.PRN as it was", test.read_bytes("PARTS.PRN"), kept)

    # An lpr that refuses every job: the program says so, keeps the
    # printout in PARTS.PRN, and what lpr said stays off the screen.
    refusing = test.path("refusing")
    os.mkdir(refusing)
    with open(os.path.join(refusing, "lpr"), "w") as f:
        f.write("#!/bin/sh\ncat > /dev/null\necho 'lpr: printer not responding' >&2\nexit 1\n")
    os.chmod(os.path.join(refusing, "lpr"), 0o755)
    with test.program(printer=refusing, env={"TMPDIR": test.path("tmp")}) as program:
        program.wait("start", see=[MENU, (2, "ARTNR       : A-1001")])
        program.steps([
            Step("Report, lpr refusing", ["U", "R"],
                 see=[(24, "lpr failed: the report is in PARTS.PRN")], gone=["not responding"]),
            Step("Enter", [ENTER], see=[MENU], gone=["lpr failed"]),
        ])
        test.expect("the refused report in PARTS.PRN, in UTF-8",
                    from_title(test.read_bytes("PARTS.PRN").decode("utf-8")), REPORT + "\x1a")
        program.steps([
            Step("Label, its sample refused", ["U", "L"],
                 see=[(24, "lpr failed: no sample printed")], gone=["not responding"]),
            Step("Enter: the labels, refused too", [ENTER],
                 see=[(24, "lpr failed: the labels are in PARTS.PRN")], gone=["not responding"]),
            Step("Enter", [ENTER], see=[MENU], gone=["lpr failed"]),
            Step("Quit", ["Q"], see=["EXIT="]),
        ])
        program.expect_exit(0)
    test.expect("the refused labels in PARTS.PRN, in UTF-8",
                test.read_bytes("PARTS.PRN").decode("utf-8"), LABELS + "\x1a")
    test.expect("no printout's own file left behind", os.listdir(test.path("tmp")), [])
