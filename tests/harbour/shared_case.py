"""Two copies of the shared program (--shared) on the sample table at once:
a record one copy edits is refused to the other's Edit and Delete while it
is held, then allowed, with the first copy's change on its form; each sees
the other's changes when it moves; a record one adds the other seeks; an
import waits for the table to be free of the other's lock; the
first to quit leaves the deleted records and says so, the last, who
deleted one too, packs; an
index missing while a copy has the table open is not built by another,
and is built by the next copy that has the table alone, which then finds
every record."""

import os
import shutil

from harness import CTRL_W, CTRL_Y, ENTER, ESC, TODAY, Step, live, main_menu, with_values

NAME = "CUSTOMER"
INDEX = 1                      # CUSTNO
OPTIONS = ["--shared"]
MENU = main_menu(memo_fields=True)
LOCKED = (24, "Record is Locked by Other User")

A_FIRST = [
    Step("A: Back twice at the first record", ["B", "B"], see=[(24, "First Record")]),
    Step("A: Enter", [ENTER], see=[MENU, (2, "CUSTNO      : C00101")], gone=["First Record"]),
]
A_HOLDS = [
    Step("A: Edit, a new name typed, the form left open", ["E", ENTER, CTRL_Y, "Held by A", ENTER],
         see=[(3, "NAME        : Held by A           ")]),
]
B_REFUSED = [
    Step("B: Edit of the record A holds", ["E"], see=[LOCKED]),
    Step("B: Enter", [ENTER], see=[MENU], gone=["Locked"]),
    Step("B: Delete of it", ["D"], see=[LOCKED]),
    Step("B: Enter, nothing changed", [ENTER], see=[MENU, (3, "NAME        : Marta Quillfeather")],
         gone=["Locked"]),
]
A_SAVES = [
    Step("A: Ctrl+W", [CTRL_W], see=[(24, "Confirm to Save Changes")]),
    Step("A: saved", ["Y"], see=[MENU, (3, "NAME        : Held by A")]),
]
B_EDITS = [
    Step("B: Edit now allowed, A's name on the form", ["E"],
         see=[(3, "NAME        : Held by A")], gone=["Locked"]),
    Step("B: a company typed, Ctrl+W", [ENTER, ENTER, CTRL_Y, "Edited by B", CTRL_W],
         see=[(24, "Confirm to Save Changes")]),
    Step("B: saved", ["Y"], see=[MENU, (4, "COMPANY     : Edited by B")]),
    Step("B: Next", ["N"], see=[MENU, (2, "CUSTNO      : C00102")]),
    Step("B: Delete C00102", ["D", "Y"], see=[MENU, (2, "CUSTNO      : C00101")]),
]
A_SEES = [
    Step("A: Next passes over what B deleted", ["N"], see=[MENU, (2, "CUSTNO      : C00103")]),
    Step("A: Back, B's company on the form", ["B"],
         see=[MENU, (2, "CUSTNO      : C00101"), (4, "COMPANY     : Edited by B")]),
    Step("A: Add", ["A", "C00300", "Added by A", CTRL_W], see=[(24, "Confirm to Save New Record")]),
    Step("A: saved", ["Y"], see=[MENU, (2, "CUSTNO      : C00300")]),
    Step("A: Back to C00106", ["B"], see=[MENU, (2, "CUSTNO      : C00106")]),
    Step("A: Delete it", ["D", "Y"], see=[MENU, (2, "CUSTNO      : C00105")]),
]
B_SEEKS = [
    Step("B: Seek of A's new record", ["S", "C00300"],
         see=[MENU, (2, "CUSTNO      : C00300"), (3, "NAME        : Added by A")]),
]
IMPORT_STEPS = [
    ("B", Step("B: Edit of C00300, a name typed, the form left open", ["E", ENTER, CTRL_Y, "Held by B"],
               see=[(3, "NAME        : Held by B ")])),
    ("A", Step("A: Import", ["U", "I", "in.txt", ENTER], see=[(24, "CONFIRM TO APPEND FROM in.txt")])),
    ("A", Step("A: refused while B holds a record", ["Y"],
               see=[(24, "The table is in use by another user: it cannot be locked for the import")])),
    ("A", Step("A: Enter", [ENTER], see=[MENU], gone=["in use"])),
    ("B", Step("B: Esc: nothing saved, nothing asked", [ESC], see=[(24, "Nothing was saved")])),
    ("B", Step("B: Enter", [ENTER], see=[MENU, (3, "NAME        : Added by A")],
               gone=["Nothing was saved"])),
    ("A", Step("A: Import again", ["U", "I", "in.txt", ENTER], see=[(24, "CONFIRM TO APPEND FROM")])),
    ("A", Step("A: imported; said once the table is free", ["Y"],
               see=[(24, "1 record appended from in.txt")])),
    ("A", Step("A: Enter: on the record appended", [ENTER], see=[MENU, (2, "CUSTNO      : C00400")],
               gone=["appended from"])),
]
A_QUITS = [
    Step("A: Quit with B still there: no pack", ["Q"],
         see=[(24, "Another user has the table open: the deleted records stay for a later pack")]),
    Step("A: Enter", [ENTER], see=["EXIT=0"]),
]
B_QUITS = [
    Step("B: Quit, the last, who deleted C00102: the pack", ["Q"], see=["EXIT=0"]),
]
KEYS = ["C00400", "C00300", "C00105", "C00103", "C00101"]  # each away from the one shown


def build(test, source_dir):
    for name in ("CUSTOMER.DBF", "CUSTOMER.DBT"):
        shutil.copy(os.path.join(source_dir, "examples", name), test.path(name))
    test.write("in.txt", b'"C00400","Imported by A"\r\n\x1a')


def seek_steps(key):
    return [Step("Seek %s" % key, ["S", key], see=[MENU, (2, "CUSTNO      : %s" % key)])]


def run(test):
    original = test.records()
    a = test.program()
    a.wait("A: started", see=[MENU, (2, "CUSTNO      : C00101")])
    b = test.program()
    b.wait("B: started beside it", see=[MENU, (2, "CUSTNO      : C00101")])
    for program, table in ((a, A_FIRST), (a, A_HOLDS), (b, B_REFUSED), (a, A_SAVES), (b, B_EDITS),
                           (a, A_SEES), (b, B_SEEKS)):
        program.steps(table)
    for who, step in IMPORT_STEPS:
        (a if who == "A" else b).step(step)
    a.steps(A_QUITS)
    a.expect_exit(0)
    flags = [record[0] for record in test.raw_records()]
    test.expect("the deleted records still in the table after A's quit",
                [chr(flag) for flag in flags], [" ", "*", " ", "*", " ", "*", " ", " "])
    b.steps(B_QUITS)
    b.expect_exit(0)

    edited = with_values(original[0], NAME="Held by A", COMPANY="Edited by B")
    added = with_values(original[5], CUSTNO="C00300", NAME="Added by A", COMPANY="", STREET="",
                        CITY="", STATE="", ZIP="", PHONE="", BALANCE=0, CREDIT=0,
                        SINCE=TODAY, ACTIVE=True, NOTES="")
    imported = with_values(added, CUSTNO="C00400", NAME="Imported by A", SINCE=None, ACTIVE=False)
    test.expect_records([edited] + live([original[2], original[4]]) + [added, imported])

    # The index gone while a copy has the table open: another copy cannot
    # build it, and says so; the next copy alone builds it.
    first = test.program()
    first.wait("a copy", see=[MENU, (2, "CUSTNO      : C00101")])
    test.remove("CUSTOMER.NTX")
    with test.program() as second:
        second.wait("a second copy, the index missing",
                    see=[(24, "CUSTOMER.NTX cannot be built now: another user has the table open")])
        second.steps([Step("Enter: the end", [ENTER], see=["EXIT=1"])])
    first.steps([Step("the first quits", ["Q"], see=["EXIT=0"])])
    with test.program() as alone:
        alone.wait("a run alone: the index built anew", see=[MENU, (2, "CUSTNO      : C00101")])
        for key in KEYS:
            alone.steps(seek_steps(key))
        alone.steps([Step("Quit", ["Q"], see=["EXIT=0"])])
