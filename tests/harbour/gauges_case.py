"""A database indexed on a numeric field (N(7,2), negatives among the
values, so that the order of numbers and the order of their texts differ):
Alt+C and Ctrl+C end nothing; the records walked in index order, seek by
number found and not found (the form whole again after it), SDF
export and import; then a second run with the index file removed, which
the program builds again."""

import dbf_header
from harness import ENTER, FileHas, Key, Step, main_menu

NAME = "GAUGES"
INDEX = 2                      # LEVEL
MENU = main_menu(memo_fields=False)

FIELDS = [
    ("STATION", "C", 10, 0),
    ("LEVEL", "N", 7, 2),
    ("TAKEN", "D", 8, 0),
    ("NOTE", "C", 20, 0),
]
RECORDS = [
    ["North", 12.5, "20250101", "high"],
    ["East", -3.25, "20250102", "low"],
    ["South", 100.0, "20250103", ""],
    ["West", 0.0, "20250104", ""],
    ["Dock", 2.0, "20250105", ""],
]
IN_INDEX_ORDER = [1, 3, 4, 0, 2]     # East, West, Dock, North, South

STEPS = [
    Step("Alt+C and Ctrl+C end nothing: Next after them", [Key("M-c"), Key("C-c"), "N"],
         see=[MENU, (2, "STATION     : West"), (3, "LEVEL       :    0.00")]),
    Step("Next", ["N"], see=[MENU, (2, "STATION     : Dock"), (3, "LEVEL       :    2.00")]),
    Step("Next", ["N"], see=[MENU, (2, "STATION     : North"), (3, "LEVEL       :   12.50")]),
    Step("Next", ["N"], see=[MENU, (2, "STATION     : South"), (3, "LEVEL       :  100.00")]),
    # Nothing of the Seek's field stays on the form.
    Step("Seek a number found", ["S", "-3.25", ENTER],
         see=[MENU, (2, "STATION     : East"), (3, "LEVEL       :   -3.25" + " " * 10)]),
    Step("Seek a number not found", ["S", "7", ENTER], see=[(24, "Exact Match NOT Found")]),
    Step("back on the record before", [ENTER], see=[MENU, (2, "STATION     : East")],
         gone=["Exact Match"]),
    Step("SDF export asks", ["U", "O", "sdfout", ENTER], see=[(24, "CONFIRM SDF EXPORT TO sdfout")]),
    Step("exported", ["Y"], see=[(24, "5 records written to sdfout"), FileHas("sdfout.txt", b"\x1a")]),
    Step("Enter", [ENTER], see=[MENU], gone=["written to"]),
    Step("SDF import asks", ["U", "S", "sdfout", ENTER], see=[(24, "CONFIRM SDF APPEND FROM sdfout")]),
    Step("imported", ["Y"], see=[(24, "5 records appended from sdfout")]),
    Step("Enter: on the last record appended", [ENTER], see=[MENU, (2, "STATION     : South")],
         gone=["appended from"]),
    Step("Quit", ["Q"], see=["EXIT="]),
]
SECOND_RUN = [
    Step("Last", ["L"], see=[MENU, (2, "STATION     : South")]),
    Step("Seek a number", ["S", "12.5", ENTER], see=[MENU, (2, "STATION     : North")]),
    Step("Quit", ["Q"], see=["EXIT="]),
]

# The SDF export: fixed-width records in index order, CR LF, the end mark.
EXPORTED = b"".join(
    b"%-10s%7.2f%s%-20s\r\n" % (station.encode(), level, taken.encode(), note.encode())
    for station, level, taken, note in (RECORDS[n] for n in IN_INDEX_ORDER)) + b"\x1a"


def build(test, source_dir):
    test.write("GAUGES.DBF", dbf_header.table(
        FIELDS, [dbf_header.record(FIELDS, record) for record in RECORDS]))


def run(test):
    original = test.records()
    with test.program() as program:
        program.wait("start: the lowest number first",
                     see=[MENU, (2, "STATION     : East"), (3, "LEVEL       :   -3.25")])
        test.expect("the index made at start", test.exists("GAUGES.NTX"), True)
        program.steps(STEPS)
        program.expect_exit(0)
    test.expect("the SDF export", test.read_bytes("sdfout.txt"), EXPORTED)
    imported = [original[n] for n in IN_INDEX_ORDER]
    test.expect_records(original + imported)

    test.remove("GAUGES.NTX")
    with test.program() as program:
        program.wait("start without the index: the lowest number first",
                     see=[MENU, (2, "STATION     : East")])
        test.expect("the index made again", test.exists("GAUGES.NTX"), True)
        program.steps(SECOND_RUN)
        program.expect_exit(0)
    test.expect_records(original + imported)
