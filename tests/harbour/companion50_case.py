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
# The report from its title on: the records in index order (by PARTNO, the
# key, its first column), the texts, then the totalled numbers that fit.
REPORT = (
    "                                        ALLTYPES\n"
    "        \n"
    "        PARTNO       ITEMNO REMARKTEXT        X ZIP   STATE   QTY    PRICE RATIO\n"
    "        \n"
    "        \n"
    "        P-100        A00001 First item                          7    99.99 0.000\n"
    "        P-200        A00002 Second item                         5    12.50 0.000\n"
    "        *** Total ***\n"
    "                                                               12   112.49 0.000\n")
# The labels: the table has an address (STREET, CITY, STATE, ZIP), blank in
# both records: two labels of blank lines.
LABELS = "\n\n\n\n\n\n" * 2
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
