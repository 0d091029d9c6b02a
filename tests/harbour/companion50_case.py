"""The fifty-field database with the report and label forms Talvenor wrote
for it: the report prints both records under their field names, the
numbers totalled, in the columns that fit; the labels one a record; and
"Create New Database Shell" makes the fifty fields anew."""

import alltypes_case
from companion_case import from_title, made_anew, print_steps
from harness import ENTER, Step

NAME = alltypes_case.NAME
INDEX = alltypes_case.INDEX
MENU = alltypes_case.MENU

PRINT_STEPS = print_steps(MENU)
# The report from its title on: the records in index order; the blank
# numbers and date as the engine shows them.
REPORT = (
    "                                        ALLTYPES\n"
    "        \n"
    "        ITEMNO   QTY    PRICE RATIO FRACTION ORDERED    PAID X ZIP   STATE COUNT\n"
    "        \n"
    "        \n"
    "        A00001     7    99.99 0.000  0.00000   /  /     F                      0\n"
    "        A00002     5    12.50 0.000  0.00000 02/29/2024 T                      0\n"
    "        *** Total ***\n"
    "                  12   112.49 0.000  0.00000                                   0\n")
# The labels: ITEMNO, REMARKTEXT, X, ZIP and STATE, the blank ones closed up.
LABELS = "A00001\nFirst item\n\n\n\n\nA00002\nSecond item\n\n\n\n\n"
SAMPLE = ("*" * 35 + "\n") * 5 + "\n"
NEW_DATABASE = [
    Step("Enter: asked to make a new one", [ENTER], see=[(24, "Create New Database Shell")]),
    Step("made: an empty form", ["Y"], see=[MENU, (10, "NOTES       : (memo empty)")]),
    Step("Quit", ["Q"], see=["EXIT="]),
]


def build(test, source_dir):
    alltypes_case.build(test, source_dir)


def run(test):
    with test.program() as program:
        program.wait("start", see=[MENU, (2, "ITEMNO      : A00001")])
        program.steps(PRINT_STEPS)
        program.expect_exit(0)
    printed = test.read_bytes("PRINTED.TXT").decode("latin-1")
    test.expect("the report and the labels printed", from_title(printed, "ALLTYPES"),
                REPORT + SAMPLE + LABELS)

    made_anew(test, NEW_DATABASE)
