"""A numeric key wider than the ten places Harbour gives a number of its
own: Seek reads it in its field's picture, so all twelve digits are typed
and the record is found; a key not there is said so."""

import dbf_header
from harness import ENTER, Step, main_menu

NAME = "PARCELS"
INDEX = 1                      # PARCELNO
MENU = main_menu(memo_fields=False)

FIELDS = [("PARCELNO", "N", 12, 0), ("OWNER", "C", 20, 0)]
RECORDS = [[987654321098, "Second"], [123456789012, "First"]]

STEPS = [
    Step("Seek all twelve digits of the second key", ["S", "987654321098"],
         see=[MENU, (2, "PARCELNO    : 987654321098"), (3, "OWNER       : Second")]),
    Step("Seek a key not there", ["S", "111111111111"], see=[(24, "Exact Match NOT Found")]),
    Step("back on the record before", [ENTER], see=[MENU, (2, "PARCELNO    : 987654321098")],
         gone=["Exact Match"]),
    Step("Quit", ["Q"], see=["EXIT="]),
]


def build(test, source_dir):
    test.write("PARCELS.DBF", dbf_header.table(
        FIELDS, [dbf_header.record(FIELDS, record) for record in RECORDS]))


def run(test):
    before = test.read_bytes("PARCELS.DBF")
    with test.program() as program:
        program.wait("start: the first key in index order", see=[MENU, (2, "PARCELNO    : 123456789012")])
        program.steps(STEPS)
        program.expect_exit(0)
    test.expect("PARCELS.DBF byte for byte", test.read_bytes("PARCELS.DBF"), before)
