"""A database with no records, named like a Harbour function (EMPTY) and
without memo fields: the moves on no records, Edit and Delete with no
record to work on, the report and label forms missing, and the first
record added (a leap day of 2028); then, in a second run, that record
deleted and Edit refused on it."""

import datetime

import dbf_header
from harness import ENTER, Step, main_menu

NAME = "EMPTY"
INDEX = 1                      # TAG
OPTIONS = ["--program-only"]   # no report and label forms: their absence is tried
MENU = main_menu(memo_fields=False)

FIELDS = [
    ("TAG", "C", 8, 0),
    ("LABEL", "C", 20, 0),
    ("QTY", "N", 4, 0),
    ("ADDED", "D", 8, 0),
]

STEPS = [
    Step("Edit on no records", ["E"], see=[(24, "No Record to Edit")]),
    Step("Enter: nothing offered", [ENTER], see=[MENU], gone=["No Record"]),
    Step("Delete on no records", ["D"], see=[(24, "No Record to Delete")]),
    Step("Enter", [ENTER], see=[MENU], gone=["No Record"]),
    Step("Next on no records", ["N"], see=[(24, "DataBase is Empty")]),
    Step("Enter", [ENTER], see=[MENU], gone=["DataBase is Empty"]),
    Step("Report without its form", ["U", "R"], see=[(24, "REPORT FILE EMPTY.FRM NOT FOUND")]),
    Step("Enter", [ENTER], see=[MENU], gone=["REPORT FILE"]),
    Step("Label without its form", ["U", "L"], see=[(24, "LABEL FILE EMPTY.LBL NOT FOUND")]),
    Step("Enter", [ENTER], see=[MENU], gone=["LABEL FILE"]),
    Step("Add the first record", ["A", "T0000001", "First tag", ENTER, "12", ENTER, "02292028"],
         see=[(24, "Confirm to Save New Record"), (5, "ADDED       : 02/29/2028")]),
    Step("saved", ["Y"], see=[MENU, (2, "TAG         : T0000001")]),
    Step("Quit", ["Q"], see=["EXIT="]),
]


def build(test, source_dir):
    test.write("EMPTY.DBF", dbf_header.table(FIELDS))


def run(test):
    with test.program() as program:
        program.wait("start: an empty form", see=[MENU, (4, "QTY         :    0"),
                                                  (5, "ADDED       :   /  /")])
        test.expect("the index made at start", test.exists("EMPTY.NTX"), True)
        program.steps(STEPS)
        program.expect_exit(0)
    test.expect_records([(False, {"TAG": "T0000001", "LABEL": "First tag", "QTY": 12,
                                  "ADDED": datetime.date(2028, 2, 29)})])
    with test.program() as program:
        program.wait("the second run: the record", see=[MENU, (2, "TAG         : T0000001")])
        program.steps(SECOND_RUN)
        program.expect_exit(0)
    test.expect_records([])


SECOND_RUN = [
    Step("Delete the only record", ["D", "Y"], see=[MENU], gone=["CONFIRM", "T0000001"]),
    Step("Edit the deleted record", ["E"], see=[(24, "No Record to Edit")]),
    Step("Enter: nothing offered", [ENTER], see=[MENU], gone=["No Record"]),
    Step("Quit: packed", ["Q"], see=["EXIT="]),
]
