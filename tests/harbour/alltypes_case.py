"""The fifty-field database of the golden programs (every type letter, F
among them, N(3,3) and N(2,5), four memo fields), with two records: the
four memo windows in turn, add, the word-processor export, and an export
imported again."""

import dbf_header
import make_golden_databases
from harness import CTRL_W, ENTER, ESC, FileHas, RowIs, Step, TODAY, main_menu

NAME = "ALLTYPES"
INDEX = 25                     # PARTNO
MENU = main_menu(memo_fields=True)
FIELDS = make_golden_databases.DATABASES["ALLTYPES"]

# Stored out of index order; fields not named are blank (L fields false).
RECORDS = [
    {"ITEMNO": "A00002", "REMARKTEXT": "Second item", "QTY": 5, "PRICE": 12.5,
     "PARTNO": "P-200", "ORDERED": "20240229", "PAID": True, "NOTES": "Notes of the second"},
    {"ITEMNO": "A00001", "REMARKTEXT": "First item", "QTY": 7, "PRICE": 99.99,
     "WEIGHT": 1.25, "PARTNO": "P-100", "VOLUME": 123456789.1234,
     "NOTES": "Notes of the first\r\nline two", "HISTORY": "History of the first",
     "WARNINGS": "Fragile"},
]


def window(memo):
    return RowIs(23, "%s :  Ctrl+W Save  /  Esc Leave Unchanged" % memo)


MEMO_STEPS = [
    Step("Memo: the first memo field's window", ["M"],
         see=[window("NOTES"), (2, "Notes of the first"), (3, "line two")]),
    Step("Esc: the second's", [ESC], see=[window("HISTORY"), (2, "History of the first")]),
    Step("Esc: the third's, empty", [ESC], see=[window("COMMENTS")], gone=["History"]),
    Step("Esc: the fourth's", [ESC], see=[window("WARNINGS"), (2, "Fragile")]),
    Step("Esc: the form again", [ESC], see=[MENU, (10, "NOTES       : Notes of the first")]),
]
STEPS = [
    Step("Add: the first fields typed, Ctrl+W",
         ["A", "I00001", "Remark here", ENTER, "12345", "1234.5", ENTER, CTRL_W],
         see=[(24, "Confirm to Save New Record"), (4, "QTY         : 12345"),
              (5, "PRICE       :  1234.50")]),
    Step("saved", ["Y"], see=[MENU, (2, "ITEMNO      : I00001")]),
    Step("Word export asks", ["U", "W", "word", ENTER], see=[(24, "CONFIRM WORD EXPORT TO word")]),
    Step("written", ["Y"], see=[(24, "3 records written to word.txt, the field names to word.dat"),
                                FileHas("word.dat", b"\x1a")]),
    Step("Enter", [ENTER], see=[MENU, (2, "ITEMNO      : I00001")], gone=["written to"]),
    Step("Export", ["U", "E", "out.txt", ENTER], see=[(24, "CONFIRM TO EXPORT TO out.txt")]),
    Step("exported", ["Y"], see=[(24, "3 records written to out.txt"), FileHas("out.txt", b"\x1a")]),
    Step("Enter", [ENTER], see=[MENU, (2, "ITEMNO      : I00001")], gone=["written to"]),
    Step("Import of the export", ["U", "I", "out.txt", ENTER],
         see=[(24, "CONFIRM TO APPEND FROM out.txt")]),
    Step("imported", ["Y"], see=[(24, "3 records appended from out.txt")]),
    Step("Enter: on the last record appended", [ENTER], see=[MENU, (2, "ITEMNO      : A00002")],
         gone=["appended from"]),
    Step("Quit", ["Q"], see=["EXIT="]),
]

# Harbour holds no value in RATIO N(3,3) and FRACTION N(2,5): the transfers
# leave them out, with the memos.
UNSTORABLE = ("RATIO", "FRACTION")

# The word processor's field names: every field it exports, the line ended.
WORD_NAMES = ",".join(name for name, letter, _, _ in FIELDS
                      if letter != "M" and name not in UNSTORABLE).encode() + b"\r\n\x1a"


def blank(letter):
    return {"C": "", "N": None, "F": None, "D": "", "L": False}[letter]


def build(test, source_dir):
    rows = [[record.get(name, None if letter == "M" else blank(letter))
             for name, letter, _, _ in FIELDS] for record in RECORDS]
    table, memo_file = dbf_header.table_with_memos(FIELDS, rows, dbf_header.DBASE_III_MEMO)
    test.write("ALLTYPES.DBF", table)
    test.write("ALLTYPES.DBT", memo_file)


def added_record():
    """What Add stores with the first four fields typed: the blank values
    of the program (dates of today, logicals true, numbers 0), but nothing
    in RATIO N(3,3) and FRACTION N(2,5), which Harbour cannot store."""
    values = {}
    for name, letter, _, _ in FIELDS:
        values[name] = {"C": "", "N": 0, "F": 0, "D": TODAY, "L": True, "M": ""}[letter]
    values.update(ITEMNO="I00001", REMARKTEXT="Remark here", QTY=12345, PRICE=1234.5,
                  RATIO=None, FRACTION=None)
    return False, values


def run(test):
    original = test.records()
    memo_file = test.read_bytes("ALLTYPES.DBT")
    with test.program() as program:
        program.wait("start: the first record in index order",
                     see=[MENU, (2, "ITEMNO      : A00001"), (10, "NOTES       : Notes of the first")])
        test.expect("the index made at start", test.exists("ALLTYPES.NTX"), True)
        program.steps(MEMO_STEPS)
        test.expect("Esc in every window leaves ALLTYPES.DBT byte for byte",
                    test.read_bytes("ALLTYPES.DBT"), memo_file)
        program.steps(STEPS)
        program.expect_exit(0)
    test.expect("the word processor's field names", test.read_bytes("word.dat"), WORD_NAMES)
    lines = test.read_bytes("word.txt").split(b"\r\n")
    test.expect("the word processor's records: in index order, CR LF, the end mark",
                [line[:10] for line in lines], [b'"I00001","', b'"A00001","', b'"A00002","', b"\x1a"])
    added = added_record()
    exported = [added] + sorted(original, key=lambda r: r[1]["PARTNO"])
    test.expect_records(original + [added] + [imported(r) for r in exported])


def imported(record):
    """A record as the export and the import of it bring it back: in index
    order, no memo text, blank numbers as 0, and nothing in the fields that
    the transfers leave out."""
    values = dict(record[1])
    for name, letter, _, _ in FIELDS:
        if letter == "M":
            values[name] = ""
        elif name in UNSTORABLE:
            values[name] = None
        elif letter in "NF" and values[name] is None:
            values[name] = 0
    return False, values
