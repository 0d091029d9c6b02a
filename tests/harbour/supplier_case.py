"""A database of an eight-character name and 22 fields (two-digit memory
variables cut to ten characters, SUPPLIE_10; a second column on the form):
a field of the second column edited, and imports from files that are not
there, delimited and SDF."""

import dbf_header
from harness import CTRL_W, CTRL_Y, ENTER, Step, main_menu, with_values

NAME = "SUPPLIER"
INDEX = 1                      # SUPPNO
MENU = main_menu(memo_fields=False)

FIELDS = [
    ("SUPPNO", "C", 6, 0), ("NAME", "C", 25, 0), ("CONTACT", "C", 20, 0),
    ("PHONE", "C", 14, 0), ("FAX", "C", 14, 0), ("STREET", "C", 30, 0),
    ("CITY", "C", 20, 0), ("STATE", "C", 2, 0), ("ZIP", "C", 10, 0),
    ("COUNTRY", "C", 15, 0), ("TERMS", "N", 3, 0), ("CREDITMAX", "N", 9, 2),
    ("OPENED", "D", 8, 0), ("ACTIVE", "L", 1, 0), ("RATING", "N", 1, 0),
    ("REGION", "C", 3, 0), ("BUYER", "C", 10, 0), ("LASTORDER", "D", 8, 0),
    ("ORDERS", "N", 5, 0), ("BALANCE", "N", 10, 2),
    ("EMAIL", "C", 30, 0),     # 21: first field of the form's second column
    ("WEB", "C", 30, 0),
]
RECORDS = [  # stored out of index order
    ["S00002", "Saltmarsh Canvas", "Ivo Penhallow", "(555) 010-2000", "(555) 010-2001",
     "3 Sailmakers Yard", "Wyke", "ME", "04998", "USA", 30, 5000.0, "19990301", True, 4,
     "NE", "PAULA", "20250110", 120, 310.25, "orders@saltmarsh.example", "saltmarsh.example"],
    ["S00001", "Anchorlight Brass", "Nell Trevithick", "(555) 010-1000", "(555) 010-1001",
     "88 Foundry Quay", "Portsoy", "OR", "97998", "USA", 60, 12500.5, "19950615", False, 5,
     "NW", "MARK", "20241201", 7, -12.5, "sales@anchorlight.example", "anchorlight.example"],
]

STEPS = [
    Step("Edit: Enter through twenty fields, the e-mail cleared and typed anew",
         ["E"] + [ENTER] * 20 + [CTRL_Y, "buy@anchor.example", CTRL_W],
         see=[(24, "Confirm to Save Changes"), (2, "EMAIL       :  buy@anchor.example")]),
    Step("saved", ["Y"], see=[MENU, (2, "EMAIL       :  buy@anchor.example")]),
    Step("Import from a file that is not there", ["U", "I", "NOPE", ENTER, "Y"],
         see=[(24, "FILE NOPE NOT FOUND")]),
    Step("Enter", [ENTER], see=[MENU], gone=["NOT FOUND"]),
    Step("SDF import from a file that is not there", ["U", "S", "NOPE.TXT", ENTER, "Y"],
         see=[(24, "FILE NOPE.TXT NOT FOUND")]),
    Step("Enter", [ENTER], see=[MENU], gone=["NOT FOUND"]),
    Step("Quit", ["Q"], see=["EXIT="]),
]


def build(test, source_dir):
    test.write("SUPPLIER.DBF", dbf_header.table(
        FIELDS, [dbf_header.record(FIELDS, record) for record in RECORDS]))


def run(test):
    original = test.records()
    with test.program() as program:
        program.wait("start: the first record in index order, both columns",
                     see=[MENU, (2, "SUPPNO      : S00001"), (2, "EMAIL       :  sales@anchorlight.ex"),
                          (3, "WEB         :  anchorlight.example"), (21, "BALANCE     :     -12.50")])
        test.expect("the index made at start", test.exists("SUPPLIER.NTX"), True)
        program.steps(STEPS)
        program.expect_exit(0)
    test.expect_records([original[0], with_values(original[1], EMAIL="buy@anchor.example")])
