"""A database of every field type (C, N with 2 and with 0 decimals, D, L, M):
the memo window left with Esc, add with an eight-digit amount into N(10,2)
and a 2026 date, a new memo written into an empty one (a character its code
page cannot hold refused); then a second run
with the database gone, made anew from the TALVENOR.DBF template."""

import datetime

import dbf_header
from harness import CTRL_W, ENTER, ESC, RowIs, Step, main_menu

NAME = "LEDGER"
INDEX = 1                      # ENTRYNO
MENU = main_menu(memo_fields=True)
WINDOW = RowIs(23, "REMARKS :  Ctrl+W Save  /  Esc Leave Unchanged")
REFUSED = "This character is not in the table's code page: it cannot be stored"

FIELDS = [
    ("ENTRYNO", "C", 5, 0),
    ("PAYEE", "C", 25, 0),
    ("AMOUNT", "N", 10, 2),
    ("UNITS", "N", 6, 0),
    ("BOOKED", "D", 8, 0),
    ("CLEARED", "L", 1, 0),
    ("REMARKS", "M", 10, 0),
]
# Stored out of index order; REMARKS is the memo text (None: no memo).
RECORDS = [
    ["E0002", "North Quay Ropes", -15.0, 0, "20000101", False, None],
    ["E0001", "Harbour Chandlery", 120.5, 3, "19991231", True, "Paid in cash.\r\nReceipt in the drawer."],
]
# The structure-extended table the program makes a new database from.
TEMPLATE = [("FIELD_NAME", "C", 10, 0), ("FIELD_TYPE", "C", 1, 0),
            ("FIELD_LEN", "N", 3, 0), ("FIELD_DEC", "N", 3, 0)]

FIRST_RUN = [
    Step("Memo opens the window", ["M"],
         see=[WINDOW, (2, "Paid in cash."), (3, "Receipt in the drawer.")]),
    Step("Esc leaves it", [ESC], see=[MENU, (8, "REMARKS     : Paid in cash.")]),
]
ADD_STEPS = [
    Step("Add: eight digits into N(10,2), a 2026 date",
         ["A", "E0003", "Dockside Fuel", ENTER, "12345678", ENTER, "42", ENTER, "03152026", "Y"],
         see=[(24, "Confirm to Save New Record"), (4, "AMOUNT      : 1234567.80"),
              (5, "UNITS       :     42"), (6, "BOOKED      : 03/15/2026"), (7, "CLEARED     : T")]),
    Step("saved", ["Y"], see=[MENU, (2, "ENTRYNO     : E0003"), (8, "REMARKS     : (memo empty)")]),
    Step("Memo on the new record: an empty window", ["M"], see=[WINDOW]),
    Step("two lines typed, the last character one the code page cannot hold: refused",
         ["Hello", ENTER, "World\u0152"], see=[WINDOW, (3, "World"), (24, REFUSED)]),
    Step("Ctrl+W: saved without it", [CTRL_W], see=[MENU, (8, "REMARKS     : Hello")],
         gone=[REFUSED]),
    Step("Quit", ["Q"], see=["EXIT="]),
]
NEW_DATABASE = [
    Step("Enter: asked to make a new one", [ENTER], see=[(24, "Create New Database Shell")]),
    Step("made: an empty form", ["Y"], see=[MENU, (8, "REMARKS     : (memo empty)")]),
    Step("Next on no records", ["N"], see=[(24, "DataBase is Empty")]),
    Step("Enter", [ENTER], see=[MENU], gone=["DataBase is Empty"]),
    Step("Add the first record", ["A", "E0100", "First One", ENTER, ENTER, ENTER, "01022026", "N"],
         see=[(24, "Confirm to Save New Record"), (6, "BOOKED      : 01/02/2026")]),
    Step("saved", ["Y"], see=[MENU, (2, "ENTRYNO     : E0100")]),
    Step("Quit", ["Q"], see=["EXIT="]),
]


def build(test, source_dir):
    table, memo_file = dbf_header.table_with_memos(FIELDS, RECORDS, dbf_header.DBASE_III_MEMO)
    test.write("LEDGER.DBF", table)
    test.write("LEDGER.DBT", memo_file)


def run(test):
    original = test.records()
    memo_file = test.read_bytes("LEDGER.DBT")
    with test.program() as program:
        program.wait("start: the first record in index order",
                     see=[MENU, (2, "ENTRYNO     : E0001"), (8, "REMARKS     : Paid in cash.")])
        test.expect("the index made at start", test.exists("LEDGER.NTX"), True)
        program.steps(FIRST_RUN)
        test.expect("Esc leaves LEDGER.DBT byte for byte", test.read_bytes("LEDGER.DBT"), memo_file)
        program.steps(ADD_STEPS)
        program.expect_exit(0)
    added = {"ENTRYNO": "E0003", "PAYEE": "Dockside Fuel", "AMOUNT": 1234567.8, "UNITS": 42,
             "BOOKED": datetime.date(2026, 3, 15), "CLEARED": True, "REMARKS": "Hello\r\nWorld"}
    test.expect_records(original + [(False, added)])

    test.remove("LEDGER.DBF", "LEDGER.DBT", "LEDGER.NTX")
    test.write("TALVENOR.DBF", dbf_header.table(TEMPLATE))
    with test.program() as program:
        program.wait("start without the database", see=[(24, "Warning The DBF File is MISSING")])
        program.steps(NEW_DATABASE)
        program.expect_exit(0)
    test.expect("the new database's structure", test.structure(),
                (dbf_header.DBASE_III_MEMO, FIELDS))
    test.expect("its memo file and index made",
                (test.exists("LEDGER.DBT"), test.exists("LEDGER.NTX")), (True, True))
    first = {"ENTRYNO": "E0100", "PAYEE": "First One", "AMOUNT": 0, "UNITS": 0,
             "BOOKED": datetime.date(2026, 1, 2), "CLEARED": False, "REMARKS": ""}
    test.expect_records([(False, first)])
