"""Two copies of the shared program on a FoxPro table (DBFCDX, its index a
tag of FOXMEMO.TVX, FoxPro's lock scheme): the memo window of a record one
copy holds is refused to the other, then shows the first copy's text; a
record one adds the other seeks in the CDX; what the first deleted stays
for a later pack, since the last to quit deleted nothing."""

import foxpro_case
from harness import CTRL_W, END, ENTER, ESC, Step, with_values

NAME = foxpro_case.NAME
INDEX = foxpro_case.INDEX
OPTIONS = ["--shared"]
MENU = foxpro_case.MENU
WINDOW = foxpro_case.WINDOW
LOCKED = (24, "Record is Locked by Other User")

STEPS = [
    ("A", Step("A: Next", ["N"], see=[MENU, (2, "CODE        : F00002")])),
    ("B", Step("B: Next", ["N"], see=[MENU, (2, "CODE        : F00002")])),
    ("A", Step("A: the memo window, the record held", ["M"], see=[WINDOW, (2, "Fox memo one")])),
    ("B", Step("B: the memo window of the record A holds", ["M"], see=[LOCKED])),
    ("B", Step("B: Enter", [ENTER], see=[MENU], gone=["Locked"])),
    ("A", Step("A: text added, Ctrl+W", [END, " by A", CTRL_W],
               see=[MENU, (6, "NOTES       : Fox memo one by A")])),
    ("B", Step("B: the window now, A's text in it", ["M"], see=[WINDOW, (2, "Fox memo one by A")])),
    ("B", Step("B: Esc", [ESC], see=[MENU])),
    ("B", Step("B: Add", ["A", "F00009", "Added by B", CTRL_W],
               see=[(24, "Confirm to Save New Record")])),
    ("B", Step("B: saved", ["Y"], see=[MENU, (2, "CODE        : F00009")])),
    ("A", Step("A: Seek of B's record", ["S", "F00009"], see=[MENU, (3, "TITLE       : Added by B")])),
    ("A", Step("A: Back, Delete F00003", ["B", "D", "Y"], see=[MENU, (2, "CODE        : F00002")])),
    ("A", Step("A: Quit with B there", ["Q"],
               see=[(24, "Another user has the table open: the deleted records stay for a later pack")])),
    ("A", Step("A: Enter", [ENTER], see=["EXIT=0"])),
    ("B", Step("B: Quit, the last, who deleted nothing: no pack", ["Q"], see=["EXIT=0"])),
]


def build(test, source_dir):
    foxpro_case.build(test, source_dir)


def run(test):
    original = test.records()
    a = test.program()
    a.wait("A: started", see=[MENU, (2, "CODE        : F00001")])
    b = test.program()
    b.wait("B: started beside it", see=[MENU, (2, "CODE        : F00001")])
    for who, step in STEPS:
        (a if who == "A" else b).step(step)
    a.expect_exit(0)
    b.expect_exit(0)
    changed = with_values(original[0], NOTES="Fox memo one by A\r\nsecond line")
    added = with_values(original[1], CODE="F00009", TITLE="Added by B", PRICE=0,
                        ADDED=foxpro_case.TODAY, NOTES="")
    # F00003 deleted by A, who quit with B there; B deleted nothing, so the
    # record stays, deleted, for a later pack.
    test.expect_records([changed, original[1], (True, original[2][1]), added])
    test.expect("the index still in the program's own bag, no NTX, no structural CDX",
                [test.exists(name) for name in ("FOXMEMO.TVX", "FOXMEMO.NTX", "FOXMEMO.CDX")],
                [True, False, False])
