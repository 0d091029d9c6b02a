"""Memos the memo window cannot keep as they are: one with tabs (the window
turns them into spaces) and one whose lines end in a CR alone (the window
ends each line in CR LF) are shown only, and one that holds binary data (the
bytes of a picture) is not shown at all, "(binary data)" on the form; keys
typed in either change nothing, and the memo file stays byte for byte."""

import dbf_header
from harness import CTRL_W, ENTER, ESC, RowIs, Step, main_menu

NAME = "MEMOKEPT"
INDEX = 1                      # CODE
MENU = main_menu(memo_fields=True)

FIELDS = [("CODE", "C", 6, 0), ("NOTES", "M", 10, 0)]
TABBED = "a\tb\r\n\t\tindented twice\r\nlast"
PICTURE = "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x00\x00\x00\x10" + "".join(chr(n) for n in range(256))
OLD_MAC = "first line\rsecond line\rthird"
RECORDS = [["M00001", TABBED], ["M00002", PICTURE], ["M00003", OLD_MAC], ["M00004", "plain text"]]
BINARY = "NOTES holds binary data (%d bytes): not shown, never changed" % len(PICTURE)

STEPS = [
    Step("Memo of tabs: shown only", ["M"],
         see=[RowIs(23, "NOTES :  tabs in it: shown only, not changed  /  Esc Leave"),
              (3, "indented twice")]),
    Step("keys typed, Esc: nothing changed", ["xyz", ENTER, ESC],
         see=[MENU, (2, "CODE        : M00001")], gone=["xyz"]),
    Step("Next: a picture in the memo", ["N"],
         see=[MENU, (2, "CODE        : M00002"), (3, "NOTES       : (binary data)")]),
    Step("Memo: not shown", ["M"], see=[(24, BINARY)]),
    Step("Enter: the form", [ENTER], see=[MENU, (3, "NOTES       : (binary data)")], gone=["bytes"]),
    Step("Next: lines ended by a CR alone, shown only", ["N", "M"],
         see=[RowIs(23, "NOTES :  line ends of its own: shown only, not changed  /  Esc Leave"),
              (2, "first line")]),
    Step("keys typed, Esc: nothing changed", ["xyz", ENTER, ESC],
         see=[MENU, (2, "CODE        : M00003")], gone=["xyz"]),
    Step("Next: a plain memo, its window as ever", ["N", "M"],
         see=[RowIs(23, "NOTES :  Ctrl+W Save  /  Esc Leave Unchanged"), (2, "plain text")]),
    Step("Ctrl+W unchanged", [CTRL_W], see=[MENU, (3, "NOTES       : plain text")]),
    Step("Quit", ["Q"], see=["EXIT="]),
]


def build(test, source_dir):
    table, memo_file = dbf_header.table_with_memos(FIELDS, RECORDS, dbf_header.FOXPRO_MEMO)
    test.write("MEMOKEPT.DBF", table)
    test.write("MEMOKEPT.FPT", memo_file)


def run(test):
    before = {name: test.read_bytes(name) for name in ("MEMOKEPT.DBF", "MEMOKEPT.FPT")}
    with test.program() as program:
        program.wait("start", see=[MENU, (2, "CODE        : M00001")])
        program.steps(STEPS)
        program.expect_exit(0)
    for name, data in before.items():
        test.expect("%s byte for byte" % name, test.read_bytes(name), data)
