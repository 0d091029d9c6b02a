"""The tables of the random sessions, made by the tests: each case names
one, its key and its seeds. A finding's seed joins its case's SEEDS."""

import datetime
import os
import shutil

import alltypes_case
import dbf_header
import random_session

STEPS = 40


def sample(test, source_dir):
    """The sample database that the quick start uses."""
    for ext in (".DBF", ".DBT"):
        shutil.copy(os.path.join(source_dir, "examples", "CUSTOMER" + ext), test.path("CUSTOMER" + ext))


# Fields named as the program's own variables, as many tables have an OK.
CLASH_FIELDS = [("CODE", "C", 6, 0), ("OK", "L", 1, 0), ("MESSAGE", "C", 20, 0),
                ("MENU_SEL", "C", 1, 0), ("UT_NAME", "C", 13, 0), ("STR_DUMMY", "N", 4, 0),
                ("ORG_RECORD", "N", 5, 0), ("M_COMMAND", "C", 10, 0)]


def clash(test, source_dir):
    rows = [["K002", True, "second", "B", "b.txt", 2, 20, "ls"],
            ["K001", True, "first", "A", "a.txt", 1, 10, "dir"],
            ["K003", False, "third", "", "", 3, 30, ""]]
    test.write("CLASH.DBF", dbf_header.table(
        CLASH_FIELDS, [dbf_header.record(CLASH_FIELDS, row) for row in rows]))


def alltypes(test, source_dir):
    """The fifty fields of every type letter, four memos among them."""
    alltypes_case.build(test, source_dir)


# Visual FoxPro's own types beside C, N, D, L and a memo.
VFP_FIELDS = [("CODE", "C", 6, 0), ("QTY", "I", 4, 0), ("WEIGHT", "B", 8, 2),
              ("SEEN", "T", 8, 0), ("PRICE", "Y", 8, 4), ("NAME", "C", 12, 0),
              ("DONE", "L", 1, 0), ("DUE", "D", 8, 0), ("NOTE", "M", 4, 0)]


def visual_foxpro(test, source_dir):
    rows = [["V002", 7, 1.5, datetime.datetime(2024, 2, 29, 8, 15, 0), 12.3456, "second", True,
             "20240301", "a note"],
            ["V001", -3, 0.25, None, 0, "first", False, "", None]]
    table, memo = dbf_header.visual_foxpro_table(VFP_FIELDS, rows)
    test.write("VFPITEMS.DBF", table)
    test.write("VFPITEMS.FPT", memo)


NATIONAL_FIELDS = [("CODE", "C", 4, 0), ("NAME", "C", 18, 0), ("ORT", "C", 12, 0),
                   ("BETRAG", "N", 8, 2)]


def cp850(test, source_dir):
    """A dBASE III table in code page 850 (byte 29: 0x02), national letters
    in its text."""
    rows = [("B002", "Jürgen Größe", "Köln", 12.5), ("A001", "Åse Øvergård", "Malmö", 0),
            ("C003", "Françoise", "Genève", 1234.56)]
    records = [b" " + code.encode() + name.encode("cp850").ljust(18) + city.encode("cp850").ljust(12)
               + ("%8.2f" % amount).encode() for code, name, city, amount in rows]
    data = bytearray(dbf_header.table(NATIONAL_FIELDS, records))
    data[29] = 0x02
    test.write("KUNDE850.DBF", bytes(data))


PARTS_FIELDS = [("PARTNO", "C", 5, 0), ("DESCR", "C", 24, 0), ("QTY", "N", 4, 0),
                ("ONHAND", "L", 1, 0)]


def lower_case_duplicates(test, source_dir):
    """parts.dbf in lower case, with keys that repeat and keys left blank."""
    rows = [["P2", "bolt", 5, True], ["", "no number", 1, False], ["P1", "nut", 9, True],
            ["P2", "bolt again", 6, False], ["", "also none", 0, True], ["P1", "nut too", 3, None]]
    test.write("parts.dbf", dbf_header.table(
        PARTS_FIELDS, [dbf_header.record(PARTS_FIELDS, row) for row in rows]))


EMPTY_FIELDS = [("AMOUNT", "N", 7, 2), ("NAME", "C", 10, 0), ("WHEN", "D", 8, 0), ("PAID", "L", 1, 0)]


def empty(test, source_dir):
    """No record at all; the key numeric."""
    test.write("NOTHING.DBF", dbf_header.table(EMPTY_FIELDS, []))


def run(seeds, index, steps=STEPS, copies=1):
    def run_case(test):
        random_session.check_seeds(test, seeds, steps, index, copies=copies)
    return run_case
