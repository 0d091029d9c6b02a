"""Nothing changes without the user's word, and nothing half: Delete asks
anew each time (Enter keeps the record, only a typed Y deletes it), an Edit
after printing the report edits the record shown (the printing went back
to the first record), and a number that its field cannot hold is refused
at the field, with a message, and never stops a save half done."""

import forms
import orders_table
from orders_table import MENU, record
from harness import CTRL_W, ENTER, FileHas, Step

NAME = orders_table.NAME
INDEX = orders_table.INDEX

STEPS = [
    Step("Delete asks, the answer not given", ["D"],
         see=[(24, "CONFIRM TO DELETE RECORD  F")]),
    Step("Enter keeps the record", [ENTER], see=[MENU, (2, "CODE        : A001")],
         gone=["CONFIRM TO DELETE"]),
    Step("a saved Edit leaves the answer T", ["E", CTRL_W], see=[(24, "Confirm to Save Changes")]),
    Step("saved", ["Y"], see=[MENU], gone=["Confirm to Save"]),
    Step("Delete asks again, the answer not given", ["D"],
         see=[(24, "CONFIRM TO DELETE RECORD  F")]),
    Step("Enter keeps it again", [ENTER], see=[MENU, (2, "CODE        : A001")],
         gone=["CONFIRM TO DELETE"]),
    Step("Next", ["N"], see=[MENU, (2, "CODE        : A002")]),
    Step("the report printed", ["U", "R"],
         see=[(24, "The report went to the printer"), FileHas("PRINTED.TXT", b"*** Total ***")]),
    Step("Enter: back on the first record", [ENTER], see=[MENU, (2, "CODE        : A001")]),
    Step("Edit after the report: the first record's name", ["E", ENTER, "Alpha edited", CTRL_W],
         see=[(24, "Confirm to Save Changes"), (3, "NAME        : Alpha edited")]),
    Step("saved", ["Y"], see=[MENU, (3, "NAME        : Alpha edited")], gone=["Confirm to Save"]),
    Step("Edit: a negative price, where N(4,2) has no room for its sign",
         ["E", ENTER, ENTER, ENTER, "-.5", ENTER],
         see=[(24, "PRICE cannot hold this number"), (5, "PRICE       : *.**")]),
    Step("back at the field", [ENTER], see=[(5, "PRICE       : *.**")],
         gone=["cannot hold"]),
    Step("a price it holds: the last field filled ends the form", ["9.99"],
         see=[(24, "Confirm to Save Changes"), (5, "PRICE       : 9.99")]),
    Step("saved", ["Y"], see=[MENU, (5, "PRICE       : 9.99")], gone=["Confirm to Save"]),
    Step("Edit: a negative price again, the form ended by Ctrl+W",
         ["E", ENTER, ENTER, ENTER, "-.5", CTRL_W],
         see=[(24, "PRICE cannot hold this number")]),
    Step("Ctrl+W does not pass the check", [ENTER], see=[(5, "PRICE       : *.**")],
         gone=["cannot hold", "Confirm"]),
    Step("Esc leaves the form: nothing saved, nothing asked", ["\x1b"],
         see=[(24, "Nothing was saved")], gone=["Confirm"]),
    Step("the record as it was", [ENTER], see=[MENU, (5, "PRICE       : 9.99")],
         gone=["Nothing was saved"]),
    Step("Next", ["N"], see=[MENU, (2, "CODE        : A002")]),
    Step("Delete, and a typed Y", ["D", "Y"], see=[MENU, (2, "CODE        : A001")]),
    Step("Quit", ["Q"], see=["EXIT="]),
]


def build(test, source_dir):
    orders_table.build(test)
    test.write("ORDERS.FRM", forms.report_form("ORDERS", [
        ("CODE", "Code", 6, 0, False), ("PRICE", "Price", 6, 2, True)]))


def run(test):
    with test.program() as program:
        program.wait("start", see=[MENU, (2, "CODE        : A001")])
        program.steps(STEPS)
        program.expect_exit(0)
    # A002 deleted and packed; A001 edited twice, the rest as it was.
    test.expect_records([record("A001", "Alpha edited", 5, 9.99, "note a")])
