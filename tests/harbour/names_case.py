"""A table whose fields have names Harbour cannot write in a program (a
hyphen, a letter outside ASCII, a memo field's name with a hyphen) and two
fields of one name (Point_ID C and POINT_ID N): the program reads and writes
each by its place in the record. The key is the first of the two; the form
labels each field by its name as the table has it; edit, the memo window,
add, seek, delete, export and import, report and labels, the pack at Quit;
the records read back byte for byte."""

import dbf_header
from harness import CTRL_W, ENTER, FileHas, RowIs, Step, main_menu

NAME = "POINTS"
INDEX = 1                      # Point_ID
MENU = main_menu(memo_fields=True)
WINDOW = RowIs(23, "note-text :  Ctrl+W Save  /  Esc Leave Unchanged")

# GROESSE's third letter is an O with diaeresis in cp850 (0x99), written
# into the descriptor after the header is made.
FIELDS = [("Point_ID", "C", 8, 0), ("marker-col", "C", 10, 0), ("GROSSE", "N", 5, 1),
          ("note-text", "M", 10, 0), ("POINT_ID", "N", 6, 0), ("SEEN", "D", 8, 0)]
CP850 = 0x02                   # header byte 29
RECORDS = [  # stored out of index order; the memo text in its place
    ["P002", "red", 12.5, "first note", 42, "20240229"],
    ["P001", "blue", 3.0, None, 7, ""],
]

STEPS = [
    Step("Edit: the hyphened field typed over, the second Point_ID given 99",
         ["E", ENTER, "green", ENTER, ENTER, "99", CTRL_W],
         see=[(24, "Confirm to Save Changes"), (3, "marker-col  : green"),
              (6, "POINT_ID    :     99")]),
    Step("saved", ["Y"], see=[MENU, (3, "marker-col  : green"), (6, "POINT_ID    :     99")]),
    Step("Memo: the window names the memo field as the table does", ["M"], see=[WINDOW]),
    Step("a text typed, Ctrl+W", ["hello", CTRL_W], see=[MENU, (5, "note-text   : hello")]),
    Step("Add: every field but the memo",
         ["A", "P003", ENTER, "yellow", ENTER, ENTER, "123", ENTER, "01022025"],
         see=[(24, "Confirm to Save New Record"), (2, "Point_ID    : P003"),
              (6, "POINT_ID    :    123"), (7, "SEEN        : 01/02/2025")]),
    Step("saved", ["Y"], see=[MENU, (2, "Point_ID    : P003")]),
    Step("Seek on the key", ["S", "P002", ENTER],
         see=[MENU, (2, "Point_ID    : P002"), (3, "marker-col  : red"),
              (5, "note-text   : first note")]),
    Step("Delete asks", ["D"], see=[(24, "CONFIRM TO DELETE RECORD")]),
    Step("deleted: the form goes back a record", ["Y"], see=[MENU, (2, "Point_ID    : P001")]),
    Step("Export", ["U", "E", "out.txt", ENTER], see=[(24, "CONFIRM TO EXPORT TO out.txt")]),
    Step("exported", ["Y"], see=[(24, "2 records written to out.txt"), FileHas("out.txt", b"\x1a")]),
    Step("Enter", [ENTER], see=[MENU], gone=["written to"]),
    Step("Import the export", ["U", "I", "out.txt", ENTER],
         see=[(24, "CONFIRM TO APPEND FROM out.txt")]),
    Step("imported", ["Y"], see=[(24, "2 records appended from out.txt")]),
    Step("Enter: on the last record appended", [ENTER], see=[MENU, (2, "Point_ID    : P003")],
         gone=["appended from"]),
    Step("Report", ["U", "R"],
         see=[(24, "The report went to the printer"), FileHas("JOB-1.TXT", b"P003")]),
    Step("Enter", [ENTER], see=[MENU], gone=["The report went"]),
    Step("Label: a sample", ["U", "L"], see=[(24, "Do you want more samples?")]),
    Step("the labels", ["N"],
         see=[(24, "The labels went to the printer"), FileHas("JOB-3.TXT", b"yellow")]),
    Step("Enter", [ENTER], see=[MENU], gone=["The labels went"]),
    Step("Quit: the deleted record packed away", ["Q"], see=["EXIT="]),
]

EXPORTED = (b'"P001","green",3.0,99,\r\n'
            b'"P003","yellow",0.0,123,20250102\r\n'
            b'\x1a')


def build(test, source_dir):
    table, memo_file = dbf_header.table_with_memos(FIELDS, RECORDS, dbf_header.DBASE_III_MEMO)
    table = bytearray(table)
    table[29] = CP850
    table[32 * 3 + 2] = 0x99       # GROSSE -> GR\x99SSE
    test.write("POINTS.DBF", bytes(table))
    test.write("POINTS.DBT", memo_file)


def memo_text(test, field):
    """The memo text that a record's memo field (its ten bytes) points to."""
    if not field.strip():
        return None
    data = test.read_bytes("POINTS.DBT")
    start = int(field) * dbf_header.DBT_BLOCK
    return data[start:data.index(b"\x1a", start)]


def run(test):
    descriptors = test.read_bytes("POINTS.DBF")[32:32 * 7 + 1]
    with test.program() as program:
        program.wait("start: the first record in index order, each field by its own name",
                     see=[MENU, (2, "Point_ID    : P001"), (3, "marker-col  : blue"),
                          (4, "GR\u00d6SSE      :   3.0"), (5, "note-text   : (memo empty)"),
                          (6, "POINT_ID    :      7")])
        program.steps(STEPS)
        program.expect_exit(0)
    test.expect("the exported file", test.read_bytes("out.txt"), EXPORTED)
    records = test.raw_records()
    memo = slice(24, 34)          # note-text's bytes in a record
    without_memo = [record[:memo.start] + record[memo.stop:] for record in records]

    def stored(values):
        full = dbf_header.record(FIELDS, values[:3] + [None] + values[3:])
        return full[:memo.start] + full[memo.stop:]

    edited = ["P001", "green", 3.0, 99, ""]
    added = ["P003", "yellow", 0.0, 123, "20250102"]
    test.expect("P002 packed away; the edit, the add, and the two imported, byte for byte",
                without_memo, [stored(edited), stored(added), stored(edited), stored(added)])
    test.expect("the memo texts", [memo_text(test, record[memo]) for record in records],
                [b"hello", None, None, None])
    test.expect("the field descriptors as they were",
                test.read_bytes("POINTS.DBF")[32:32 * 7 + 1], descriptors)
