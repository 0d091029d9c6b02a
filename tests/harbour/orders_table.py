"""A small table with a memo field and a numeric field of four places and
two decimals, N(4,2), in which Harbour holds no negative number: the table
of the tests that the program keeps what was confirmed and changes nothing
else."""

import signal

import dbf_header
from harness import main_menu

NAME = "ORDERS"
INDEX = 1                      # CODE
MENU = main_menu(memo_fields=True)

FIELDS = [
    ("CODE", "C", 6, 0),
    ("NAME", "C", 20, 0),
    ("QTY", "N", 5, 0),
    ("PRICE", "N", 4, 2),
    ("NOTES", "M", 10, 0),
]
ROWS = [
    ["A002", "Beta", 7, 2.25, None],
    ["A001", "Alpha", 5, 1.5, "note a"],
]
SIGNALS = [signal.SIGTERM, signal.SIGHUP, signal.SIGKILL]


def build(test, source_dir=None):
    table, memo_file = dbf_header.table_with_memos(FIELDS, ROWS, dbf_header.DBASE_III_MEMO)
    test.write(NAME + ".DBF", table)
    test.write(NAME + ".DBT", memo_file)


def record(code, name, qty, price, notes="", deleted=False):
    return deleted, {"CODE": code, "NAME": name, "QTY": qty, "PRICE": price, "NOTES": notes}
