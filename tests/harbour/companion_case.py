"""The sample database with the files Talvenor writes beside its program:
Report prints the report form it wrote (every live record under the field
names, the numbers totalled), Label its label form (one label a record),
both into the stand-in printer and, with no printer on PATH, into
CUSTOMER.PRN; then, the database moved away, "Create New Database Shell"
fills the TALVENOR.DBF it wrote and makes an empty table of the same
fields."""

import os
import shutil

import dbf

from harness import ENTER, FileHas, Step, main_menu


def print_steps(menu):
    """Report, then Label with one sample, both to the printer, each a job
    that the printer has whole when the program says it went, then Quit."""
    return [
        Step("Report: a job of its own, whole", ["U", "R"],
             see=[(24, "The report went to the printer"), FileHas("JOB-1.TXT", b"*** Total ***")]),
        Step("Enter", [ENTER], see=[menu], gone=["The report went"]),
        Step("Label: the sample printed before the question", ["U", "L"],
             see=[(24, "Do you want more samples?"), FileHas("JOB-2.TXT", b"*" * 35 + b"\n")]),
        Step("then the labels", ["N"], see=[(24, "The labels went to the printer"),
                                            FileHas("JOB-3.TXT", b"\n")]),
        Step("Enter", [ENTER], see=[menu], gone=["The labels went"]),
        Step("Quit", ["Q"], see=["EXIT="]),
    ]


NAME = "CUSTOMER"
INDEX = 1                      # CUSTNO
MENU = main_menu(memo_fields=True)

PRINT_STEPS = print_steps(MENU)
REPORT_WITHOUT_PRINTER = [
    Step("Report with no printer", ["U", "R"],
         see=[(24, "No printer: the report is in CUSTOMER.PRN")]),
    Step("Enter", [ENTER], see=[MENU], gone=["No printer"]),
]
LABELS_WITHOUT_PRINTER = [
    Step("Label with no printer: no sample, the labels", ["U", "L"],
         see=[(24, "No printer: the labels are in CUSTOMER.PRN")]),
    Step("Enter", [ENTER], see=[MENU], gone=["No printer"]),
    Step("Quit", ["Q"], see=["EXIT="]),
]
NEW_DATABASE = [
    Step("Enter: asked to make a new one", [ENTER], see=[(24, "Create New Database Shell")]),
    Step("made: an empty form", ["Y"], see=[MENU, (14, "NOTES       : (memo empty)")]),
    Step("Quit", ["Q"], see=["EXIT="]),
]

# The report from its title on (above it: the page number and today's
# date): the live records in index order, C00104 being deleted. The text
# columns are narrower than their fields and wrap.
REPORT = (
    "                                        CUSTOMER\n"
    "        \n"
    "        CUSTNO NAME            COMPANY         STREET             BALANCE CREDIT\n"
    "        \n"
    "        \n"
    "        C00101 Marta           Quillfeather    12 Lantern Row     1234.50   5000\n"
    "               Quillfeather    Stationers                                       \n"
    "        C00102 Tobias          Wrenfield &     408 Millstone         0.00   2500\n"
    "               Wrenfield       Daughters       Ave                              \n"
    "        C00103 Ilse Marrow     Marrowgate Tile 77 Foundry Lane     -45.25   1000\n"
    "                               Co.                                              \n"
    "        C00105 Ruth Ashcombe   Ashcombe        2290 Vellum St    98765.43  99999\n"
    "                               Bindery                                          \n"
    "        C00106 Emil                            9 Orchard Ct         12.00      0\n"
    "               Thistlewood                                                      \n"
    "        *** Total ***\n"
    "                                                                 99966.68 108499\n")
# The labels: an address each, name, company, street, then city, state and
# ZIP on one line; a blank company closed up.
LABELS = (
    "Marta Quillfeather\nQuillfeather Stationers\n12 Lantern Row\nBrookhollow OR 97999\n\n\n"
    "Tobias Wrenfield\nWrenfield & Daughters\n408 Millstone Ave\nCedar Gap VT 05999\n\n\n"
    "Ilse Marrow\nMarrowgate Tile Co.\n77 Foundry Lane\nPort Easley ME 04999\n\n\n"
    "Ruth Ashcombe\nAshcombe Bindery\n2290 Vellum St\nNew Tarrow OH 44999-0105\n\n\n"
    "Emil Thistlewood\n9 Orchard Ct\nFennick WA 98999\n\n\n\n")
SAMPLE = ("*" * 35 + "\n") * 5 + "\n"


def build(test, source_dir):
    for name in ("CUSTOMER.DBF", "CUSTOMER.DBT"):
        shutil.copy(os.path.join(source_dir, "examples", name), test.path(name))


def fields_of(path):
    """The fields, names, types and sizes, as python3-dbf reads them."""
    table = dbf.Table(path)
    table.open(dbf.READ_ONLY)
    try:
        return table.structure()
    finally:
        table.close()


def made_anew(test, steps):
    """The table and its memo and index files moved away, the program
    started: its steps make the table anew from TALVENOR.DBF, which must
    then have the fields the old one had, and no record."""
    table = test.name + ".DBF"
    structure = fields_of(test.path(table))
    os.mkdir(test.path("away"))
    for name in (table, test.name + ".DBT", test.name + ".NTX"):
        os.rename(test.path(name), test.path(os.path.join("away", name)))
    with test.program() as program:
        program.wait("start without the database", see=[(24, "Warning The DBF File is MISSING")])
        program.steps(steps)
        program.expect_exit(0)
    test.expect("the new table's fields, as python3-dbf reads them",
                fields_of(test.path(table)), structure)
    test.expect("the new table is empty", test.records(), [])


def from_title(printed, title="CUSTOMER"):
    """What was printed from the report's title line on."""
    at = printed.index(title + "\n")
    return printed[printed.rindex("\n", 0, at) + 1:]


def run(test):
    for name in ("CUSTOMER.FRM", "CUSTOMER.LBL", "TALVENOR.DBF"):
        test.expect("%s written beside the program" % name, test.exists(name), True)
    with test.program() as program:
        program.wait("start", see=[MENU, (2, "CUSTNO      : C00101")])
        program.steps(PRINT_STEPS)
        program.expect_exit(0)
    printed = test.read_bytes("PRINTED.TXT").decode("latin-1")
    test.expect("the report and the labels printed", from_title(printed),
                REPORT + SAMPLE + LABELS)

    with test.program(printer=False) as program:
        program.wait("start", see=[MENU, (2, "CUSTNO      : C00101")])
        program.steps(REPORT_WITHOUT_PRINTER)
        test.expect("the report in CUSTOMER.PRN",
                    from_title(test.read_bytes("CUSTOMER.PRN").decode("latin-1")), REPORT + "\x1a")
        program.steps(LABELS_WITHOUT_PRINTER)
        program.expect_exit(0)
    test.expect("the labels in CUSTOMER.PRN, in place of the report",
                test.read_bytes("CUSTOMER.PRN").decode("latin-1"), LABELS + "\x1a")

    made_anew(test, NEW_DATABASE)
