"""A Visual FoxPro table (version byte 0x30) with fields of types that
dBASE III Plus does not know, an integer (I) and a datetime (T), and a field
name of 11 characters, of which Harbour reads 10: the form shows them, add
starts them blank, edit changes them; before them, a session that changes
nothing leaves the table byte for byte."""

import datetime

import dbf_header
from harness import CTRL_W, ENTER, TODAY, Step, main_menu, with_values

NAME = "VISITS"
INDEX = 1                      # CODE
MENU = main_menu(memo_fields=False)

FIELDS = [
    ("CODE", "C", 6, 0),
    ("SEEN", "T", 8, 0),
    ("COUNT", "I", 4, 0),
    ("FOLLOWUPDAY", "D", 8, 0),
]
RECORDS = [  # stored out of index order
    ["V00002", datetime.datetime(2024, 2, 29, 8, 15, 0), 7, "20240301"],
    ["V00001", datetime.datetime(1999, 12, 31, 23, 59, 58), -3, ""],
]

STEPS = [
    Step("Next", ["N"], see=[MENU, (2, "CODE        : V00002"),
                             (3, "SEEN        : 02/29/2024 08:15:00.000"),
                             (4, "COUNT       :          7"),
                             (5, "FOLLOWUPDA  : 03/01/2024")]),
    Step("Add: the fields of other types start blank", ["A"],
         see=[(3, "SEEN        :   /  /     00:00:00.000"), (4, "COUNT       :          0")],
         gone=["08:15"]),
    Step("typed, Ctrl+W", ["V00003", "12212026 09:30:00.000", "42", ENTER, CTRL_W],
         see=[(24, "Confirm to Save New Record"), (3, "SEEN        : 12/21/2026 09:30:00.000"),
              (4, "COUNT       :         42")]),
    Step("saved", ["Y"], see=[MENU, (2, "CODE        : V00003")]),
    Step("Top", ["T"], see=[MENU, (2, "CODE        : V00001"), (4, "COUNT       :         -3")]),
    Step("Edit: the count typed over, Ctrl+W", ["E", ENTER, ENTER, "5", ENTER, CTRL_W],
         see=[(24, "Confirm to Save Changes"), (4, "COUNT       :          5")]),
    Step("the change saved", ["Y"], see=[MENU, (4, "COUNT       :          5")]),
    Step("Quit", ["Q"], see=["EXIT="]),
]


def build(test, source_dir):
    records = [dbf_header.record(FIELDS, values) for values in RECORDS]
    test.write("VISITS.DBF", dbf_header.table(FIELDS, records, dbf_header.VISUAL_FOXPRO))


def run(test):
    original = test.records()
    test.expect_unchanged_by_browsing(MENU, (2, "CODE        : V00001"), ["VISITS.DBF"])
    with test.program() as program:
        program.wait("start: the first record in index order",
                     see=[MENU, (2, "CODE        : V00001"),
                          (3, "SEEN        : 12/31/1999 23:59:58.000")])
        program.steps(STEPS)
        program.expect_exit(0)
    test.expect_records([
        original[0],
        with_values(original[1], COUNT=5),
        (False, {"CODE": "V00003", "SEEN": datetime.datetime(2026, 12, 21, 9, 30),
                 "COUNT": 42, "FOLLOWUPDAY": TODAY})])
