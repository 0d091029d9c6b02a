"""The fifty-field database on a form of two pages: fields 41 to 50 seen on
the second page (P turns to it and back, the frame says which is shown),
edited there through Edit (PgDn on, PgUp back), Esc on the second page
saving nothing, and Seek going to the key's page."""

import alltypes_case
from harness import CTRL_W, ENTER, ESC, Key, RowIs, Step

NAME = alltypes_case.NAME
INDEX = alltypes_case.INDEX        # PARTNO, on the first page
MENU = alltypes_case.MENU
PGDN, PGUP = Key("NPage"), Key("PPage")

FIRST_PAGE = RowIs(22, "╚══ Page 1 of 2 : P for Page 2 ═════════════════════════════════ * read-only ══╝")
SECOND_PAGE = RowIs(22, "╚══ Page 2 of 2 : P for Page 1 ═════════════════════════════════ * read-only ══╝")
A00001_PAGE_1 = (2, "ITEMNO      : A00001")
A00001_PAGE_2 = (8, "VOLUME      :      123456789.1234")

STEPS = [
    Step("P: the second page, fields 41 to 50 where 1 to 10 stand on the first", ["P"],
         see=[MENU, SECOND_PAGE, (2, "REGION      :"), A00001_PAGE_2, (11, "SUPPLIERNO  :"),
              (6, "WARNINGS    : Fragile")],
         gone=["ITEMNO", "STREET"]),
    Step("P again: the first page", ["P"], see=[MENU, FIRST_PAGE, A00001_PAGE_1, (2, "STREET")],
         gone=["REGION"]),
    Step("Edit: the first page, PgDn on to the second, a field typed, Esc",
         ["E", PGDN, "NTH"], see=[SECOND_PAGE, (2, "REGION      : NTH")]),
    Step("Esc on the second page: nothing saved", [ESC], see=[(24, "Nothing was saved")]),
    Step("Return: the record as it was, on the page left", [ENTER],
         see=[MENU, SECOND_PAGE, A00001_PAGE_2], gone=["NTH"]),
    Step("Edit again: typed on the second page, PgUp back to the first, Ctrl+W",
         ["E", PGDN, "NTH", PGUP], see=[FIRST_PAGE, A00001_PAGE_1]),
    Step("Ctrl+W: asked to save", [CTRL_W], see=[(24, "Confirm to Save Changes")]),
    Step("saved", ["Y"], see=[MENU, FIRST_PAGE, A00001_PAGE_1]),
    Step("P: the second page shows what was saved", ["P"],
         see=[MENU, SECOND_PAGE, (2, "REGION      : NTH"), A00001_PAGE_2]),
    Step("Seek from the second page: the key's page, the first", ["S"],
         see=[FIRST_PAGE, (6, "PARTNO      :")], gone=["REGION"]),
    Step("the key typed: found", ["P-200", ENTER],
         see=[MENU, FIRST_PAGE, (2, "ITEMNO      : A00002")]),
    Step("Quit", ["Q"], see=["EXIT="]),
]


def build(test, source_dir):
    alltypes_case.build(test, source_dir)


def run(test):
    original = test.records()
    with test.program() as program:
        program.wait("start: the first page", see=[MENU, FIRST_PAGE, A00001_PAGE_1])
        program.steps(STEPS[:5])
        test.expect("Esc on the second page leaves the table as it was", test.records(), original)
        program.steps(STEPS[5:])
        program.expect_exit(0)
    records = test.records()
    test.expect("the record not edited, as it was", records[0], original[0])
    edited, before = records[1][1], original[1][1]
    test.expect("the field typed on the second page, saved",
                (edited["REGION"], edited["VOLUME"], edited["PARTNO"], edited["ITEMNO"]),
                ("NTH", before["VOLUME"], "P-100", "A00001"))
