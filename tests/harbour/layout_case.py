"""A table whose records Harbour lays out otherwise than its header says (a
date field of 10 bytes, which Harbour reads as 8; a character field with a
decimal count in a dBASE III table, which Harbour reads as 8 + 2 * 256
bytes): the program says so at start and ends with status 1, and the table
is byte for byte as it was."""

import dbf_header
from harness import ENTER, Step

NAME = "LAYOUT"
INDEX = 1                      # CODE

FIELDS = [("CODE", "C", 6, 0), ("SEEN", "D", 10, 0), ("HEIGHT", "C", 8, 0)]
STEPS = [
    Step("Enter", [ENTER], see=[(24, "The program ends here, and changes nothing  / Press Return")]),
    Step("Enter: the end", [ENTER], see=["EXIT=1"]),
]


def build(test, source_dir):
    records = [b" " + b"L00001" + b"2024-02-29" + b"    12.5"]
    data = bytearray(dbf_header.table(FIELDS, records))
    data[32 * 3 + 17] = 2      # HEIGHT's decimal count
    test.write("LAYOUT.DBF", bytes(data))


def run(test):
    before = test.read_bytes("LAYOUT.DBF")
    with test.program() as program:
        program.wait("the start: what is wrong",
                     see=[(24, "LAYOUT.DBF: Harbour reads its records otherwise than its header says")])
        program.steps(STEPS)
    test.expect("LAYOUT.DBF byte for byte", test.read_bytes("LAYOUT.DBF"), before)
