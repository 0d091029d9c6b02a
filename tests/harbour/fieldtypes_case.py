"""A Visual FoxPro table with a field of every type letter Harbour opens (C,
N, F, D, L, M and Visual FoxPro's I, B, Y, T, V, Q, W, G, P and its null
flags): an Edit saved unchanged leaves every byte of the record and of the
memo file as it was; an Edit of one field changes that field's bytes and no
other; the currency (Y), which Harbour cannot write, is shown with its four
decimals, its label marked read-only, but never offered, and the binary fields are not read at all; an
Add stores a whole record. No run-time error on the way."""

import datetime

import dbf_header
from harness import CTRL_W, ENTER, Step, main_menu

NAME = "FIELDS"
INDEX = 1                      # CODE
MENU = main_menu(memo_fields=True)

FIELDS = [
    ("CODE", "C", 6, 0), ("NAME", "C", 10, 0), ("QTY", "N", 6, 2), ("WEIGHT", "F", 8, 2),
    ("DAY", "D", 8, 0), ("OK", "L", 1, 0), ("NOTES", "M", 4, 0), ("CNT", "I", 4, 0),
    ("DBL", "B", 8, 2), ("PRICE", "Y", 8, 4), ("SEEN", "T", 8, 0), ("LABEL", "V", 10, 0),
    ("RAW", "Q", 10, 0), ("BLOB", "W", 4, 0), ("GEN", "G", 4, 0), ("PIC", "P", 4, 0),
    ("_NullFlags", "0", 1, 0),
]
ROWS = [
    ["F002", "Second", 12.5, -1.25, "20240229", True, "memo two", -7, 3.25, 12345.6789,
     datetime.datetime(2024, 2, 29, 8, 15, 30), "abc", b"\x01\x02\xff", b"\x00blob", b"OLE",
     b"\x89PNG", None],
    ["F001", "First", 0, 0, "", False, None, 2147483647, -0.5, -1.5, None, "full width",
     b"", None, None, None, None],
]
# Where each field's bytes are in a record (after its deletion flag).
OFFSETS = {}
_at = 1
for _name, _, _length, _ in FIELDS:
    OFFSETS[_name] = (_at, _at + _length)
    _at += _length

STEPS = [
    Step("Edit the first record, nothing changed, saved", ["E", CTRL_W],
         see=[(24, "Confirm to Save Changes")]),
    Step("saved", ["Y"], see=[MENU], gone=["Confirm"]),
    Step("Next: the currency with its decimals, marked read-only, the binary fields not shown",
         ["N"],
         see=[MENU, (2, "CODE        : F002"), (11, "PRICE      *:"), (11, "12345.6789"),
              (22, " * read-only "),
              (14, "RAW         : (not shown)"), (15, "BLOB        : (not shown)")]),
    Step("Edit its name only", ["E", ENTER, "Renamed", CTRL_W],
         see=[(24, "Confirm to Save Changes"), (3, "NAME        : Renamed")]),
    Step("saved", ["Y"], see=[MENU, (3, "NAME        : Renamed")], gone=["Confirm"]),
    Step("Add: a code typed", ["A", "F003", CTRL_W], see=[(24, "Confirm to Save New Record")]),
    Step("saved", ["Y"], see=[MENU, (2, "CODE        : F003")], gone=["Confirm"]),
    Step("Quit", ["Q"], see=["EXIT="]),
]


def build(test, source_dir):
    table, memo_file = dbf_header.visual_foxpro_table(FIELDS, ROWS)
    test.write("FIELDS.DBF", table)
    test.write("FIELDS.FPT", memo_file)


def field_bytes(record, name):
    start, end = OFFSETS[name]
    return record[start:end]


def run(test):
    before = test.raw_records()
    memo_file = test.read_bytes("FIELDS.FPT")
    with test.program() as program:
        program.wait("start: the first record in index order",
                     see=[MENU, (2, "CODE        : F001"), (9, "CNT         : 2147483647")])
        program.steps(STEPS)
        program.expect_exit(0)
    after = test.raw_records()
    test.expect("three records", len(after), 3)
    test.expect("the record saved unchanged: every byte as it was", after[1], before[1])
    test.expect("the memo file as it was", test.read_bytes("FIELDS.FPT"), memo_file)
    changed = [name for name, _, _, _ in FIELDS
               if field_bytes(after[0], name) != field_bytes(before[0], name)]
    test.expect("the edited record: only its name changed", changed, ["NAME"])
    test.expect("the name written", field_bytes(after[0], "NAME"), b"Renamed   ")
    added = after[2]
    test.expect("the added record's code", field_bytes(added, "CODE"), b"F003  ")
    test.expect("the added record's currency, never written, as APPEND BLANK made it",
                field_bytes(added, "PRICE"), bytes(8))
    test.expect("the added record's binary fields: no memo blocks",
                [field_bytes(added, name) for name in ("BLOB", "GEN", "PIC")], [bytes(4)] * 3)
