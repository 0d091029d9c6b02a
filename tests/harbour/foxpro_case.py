"""A FoxPro table (version byte 0xF5) with its memo file FOXMEMO.FPT: opened
with Harbour's DBFCDX driver and indexed in FOXMEMO.TVX, a bag of the
program's own (FOXMEMO.CDX would become the table's structural index, its
header rewritten): a session that changes nothing leaves the table and its
memo file byte for byte; a memo changed in its window, add, delete and the
pack on quit."""

import dbf_header
from harness import CTRL_W, END, ENTER, RowIs, Step, TODAY, main_menu, with_values

NAME = "FOXMEMO"
INDEX = 1                      # CODE
MENU = main_menu(memo_fields=True)
WINDOW = RowIs(23, "NOTES :  Ctrl+W Save  /  Esc Leave Unchanged")

FIELDS = [
    ("CODE", "C", 6, 0),
    ("TITLE", "C", 20, 0),
    ("PRICE", "N", 8, 2),
    ("ADDED", "D", 8, 0),
    ("NOTES", "M", 10, 0),
]
RECORDS = [  # stored out of index order; NOTES the memo text (None: no memo)
    ["F00002", "Second", 2.5, "20240102", "Fox memo one\r\nsecond line"],
    ["F00001", "First", 1.25, "20240101", None],
    ["F00003", "Third", 3.0, "20240103", "x" * 100],
]

STEPS = [
    Step("Next", ["N"], see=[MENU, (2, "CODE        : F00002"), (6, "NOTES       : Fox memo one")]),
    Step("Memo opens the window", ["M"], see=[WINDOW, (2, "Fox memo one"), (3, "second line")]),
    Step("text added at the end of the first line, Ctrl+W; the form shows its first line wrapped at a word", [END, " and more", CTRL_W],
         see=[MENU, (6, "NOTES       : Fox memo one and ")]),
    Step("Add, Ctrl+W", ["A", "F00004", "Fourth", ENTER, "7.5", CTRL_W],
         see=[(24, "Confirm to Save New Record"), (4, "PRICE       :     7.50")]),
    Step("saved", ["Y"], see=[MENU, (2, "CODE        : F00004")]),
    Step("Back", ["B"], see=[MENU, (2, "CODE        : F00003")]),
    Step("Delete asks", ["D"], see=[(24, "CONFIRM TO DELETE RECORD")]),
    Step("Delete: the form goes back a record", ["Y"], see=[MENU, (2, "CODE        : F00002")]),
    Step("Quit", ["Q"], see=["EXIT="]),
]


def build(test, source_dir):
    table, memo_file = dbf_header.table_with_memos(FIELDS, RECORDS, dbf_header.FOXPRO_MEMO)
    test.write("FOXMEMO.DBF", table)
    test.write("FOXMEMO.FPT", memo_file)


def run(test):
    original = test.records()
    test.expect_unchanged_by_browsing(MENU, (2, "CODE        : F00001"), ["FOXMEMO.DBF", "FOXMEMO.FPT"])
    test.expect("the program's own index made at start, no other",
                [test.exists(name) for name in ("FOXMEMO.TVX", "FOXMEMO.CDX", "FOXMEMO.NTX")],
                [True, False, False])
    with test.program() as program:
        program.wait("start: the first record in index order",
                     see=[MENU, (2, "CODE        : F00001"), (6, "NOTES       : (memo empty)")])
        program.steps(STEPS)
        program.expect_exit(0)
    test.expect("the table is still FoxPro's", test.structure(), (dbf_header.FOXPRO_MEMO, FIELDS))
    test.expect("no dBASE memo file made", test.exists("FOXMEMO.DBT"), False)
    added = {"CODE": "F00004", "TITLE": "Fourth", "PRICE": 7.5, "ADDED": TODAY, "NOTES": ""}
    test.expect_records([
        with_values(original[0], NOTES="Fox memo one and more\r\nsecond line"),
        original[1],                    # F00003 deleted and packed
        (False, added)])
