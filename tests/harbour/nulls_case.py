"""A Visual FoxPro table marked 0x32 (it has a varchar) whose fields may be
NULL, with a number stored in another form than Harbour writes ("  12.5" in
N(6,2)) and one wider than its field's picture ("1234.5" in N(6,2), which has
room for three digits before the point): an Edit saved with nothing typed
leaves the record byte for byte as it was, NULLs included; an Edit of one
field changes that field's bytes and no other, and the version byte stays
0x32."""

import dbf_header
from harness import CTRL_W, ENTER, Step, main_menu

NAME = "NULLS"
INDEX = 1                      # CODE
MENU = main_menu(memo_fields=False)

FIELDS = [("CODE", "C", 6, 0), ("NAME", "C", 10, 0), ("QTY", "N", 6, 2),
          ("LABEL", "V", 10, 0), ("SEEN", "D", 8, 0), ("WIDE", "N", 6, 2),
          ("_NullFlags", "0", 1, 0)]
NULLABLE = ("NAME", "QTY", "LABEL", "SEEN")
# The bits of _NullFlags, in the order Harbour gives them: a varchar's
# length bit, then each nullable field's null bit.
NAME_NULL, QTY_NULL, LABEL_SHORT, LABEL_NULL, SEEN_NULL = (1 << n for n in range(5))
VARCHAR_TABLE = 0x32
NULLABLE_FIELD = 0x02          # descriptor byte 18
ROWS = [
    ["A002", "Bob", 12.5, "full width", "", 0, None],
    ["A001", "", 0, "abc", "20240229", 1.5, None],
]
FLAGS = [SEEN_NULL, NAME_NULL | QTY_NULL | LABEL_SHORT]

STEPS = [
    Step("Edit, nothing typed, saved", ["E", CTRL_W], see=[(24, "Confirm to Save Changes")]),
    Step("saved", ["Y"], see=[MENU, (2, "CODE        : A001")], gone=["Confirm"]),
    Step("Next", ["N"], see=[MENU, (2, "CODE        : A002"), (4, "QTY         :  12.50")]),
    Step("Edit its name only", ["E", ENTER, "Robert", CTRL_W],
         see=[(24, "Confirm to Save Changes"), (3, "NAME        : Robert")]),
    Step("saved", ["Y"], see=[MENU, (3, "NAME        : Robert")], gone=["Confirm"]),
    Step("Quit", ["Q"], see=["EXIT="]),
]

OFFSETS = {}
_at = 1
for _name, _, _length, _ in FIELDS:
    OFFSETS[_name] = slice(_at, _at + _length)
    _at += _length


def build(test, source_dir):
    table, _ = dbf_header.visual_foxpro_table(FIELDS, ROWS)
    table = bytearray(table)
    table[0] = VARCHAR_TABLE
    for n, (name, _, _, _) in enumerate(FIELDS):
        if name in NULLABLE:
            table[32 + 32 * n + 18] |= NULLABLE_FIELD
    start = int.from_bytes(table[8:10], "little")
    length = int.from_bytes(table[10:12], "little")
    for n, flags in enumerate(FLAGS):
        record = start + n * length
        table[record + OFFSETS["_NullFlags"].start] = flags
        if flags & NAME_NULL:
            table[record + OFFSETS["NAME"].start:record + OFFSETS["NAME"].stop] = b" " * 10
        if flags & QTY_NULL:
            table[record + OFFSETS["QTY"].start:record + OFFSETS["QTY"].stop] = b" " * 6
    # The first record's numbers as another writer stores them.
    table[start + OFFSETS["QTY"].start:start + OFFSETS["QTY"].stop] = b"  12.5"
    table[start + OFFSETS["WIDE"].start:start + OFFSETS["WIDE"].stop] = b"1234.5"
    test.write("NULLS.DBF", bytes(table))


def run(test):
    before = test.raw_records()
    with test.program() as program:
        program.wait("start: the first record in index order", see=[MENU, (2, "CODE        : A001")])
        program.steps(STEPS)
        program.expect_exit(0)
    after = test.raw_records()
    test.expect("the record saved unchanged: every byte, its NULLs too", after[1], before[1])
    changed = [name for name, _, _, _ in FIELDS
               if after[0][OFFSETS[name]] != before[0][OFFSETS[name]]]
    test.expect("the edited record: its name alone changed", changed, ["NAME"])
    test.expect("the name written", after[0][OFFSETS["NAME"]], b"Robert    ")
    test.expect("the version byte as it was", test.read_bytes("NULLS.DBF")[0], VARCHAR_TABLE)
