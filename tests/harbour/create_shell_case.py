""""Create New Database Shell" makes the table that was there, empty: for a
dBASE III table with memos, a cp850 dBASE III table, a FoxPro 2 table with
memos and a Visual FoxPro table with I, B, T, Y and memo fields, the table
and its memo and index files moved away, the program asked to make it
anew. The new header is the old one byte for byte but for the record
count, with the end-of-file mark after it; its memo file is an empty one of
the table's kind; dbfread and python3-dbf open it, empty; the program
opens it again."""

import os

import dbfread

import foxpro_case
import harness
import orders_table
import random_tables
from harness import ENTER, Step, main_menu

NAME = orders_table.NAME
INDEX = orders_table.INDEX
build = orders_table.build

# The other tables, each made by its test's builder in a folder of its own.
OTHERS = [("KUNDE850", random_tables.cp850), ("FOXMEMO", foxpro_case.build),
          ("VFPITEMS", random_tables.visual_foxpro)]


def header_of(data, records=None):
    """The header as its length states it, the record count (bytes 4-7) as
    given (None: as stored)."""
    length = int.from_bytes(data[8:10], "little")
    head = bytearray(data[:length])
    if records is not None:
        head[4:8] = records.to_bytes(4, "little")
    return bytes(head)


def as_made(header, old):
    """The header as "Create New Database Shell" wrote it: where the session
    then built a FoxPro table's index as its structural CDX (a change of the
    index build, not of the making), the date of that session and byte 28's
    structural-index flag (0x01) set back as they were."""
    header = bytearray(header)
    if header[0] in (0x30, 0x31, 0x32, 0xF5) and (header[28] & 0x01) and not (old[28] & 0x01):
        header[1:4] = old[1:4]
        header[28] &= ~0x01
    return bytes(header)


def made_anew(test):
    """Moves the table's files away, has the program make it anew and quit;
    checks the new files."""
    table_name = random_session_table(test)
    old = test.read_bytes(table_name)
    memo = [n for n in os.listdir(test.work) if n.upper() in (test.name + ".DBT", test.name + ".FPT")]
    index = [n for n in os.listdir(test.work) if n.upper() in (test.name + ".NTX", test.name + ".CDX")]
    os.mkdir(test.path("away"))
    for name in [table_name] + memo + index:
        os.rename(test.path(name), test.path(os.path.join("away", name)))
    menu = main_menu(memo_fields=bool(memo))
    with test.program() as program:
        program.wait("start without the table", see=[(24, "Warning The DBF File is MISSING")])
        program.steps([
            Step("Enter: asked to make a new one", [ENTER], see=[(24, "Create New Database Shell")]),
            Step("Y: made", ["Y"], see=[menu]),
            Step("Quit", ["Q"], see=["EXIT="]),
        ])
        program.expect_exit(0)
    new = test.read_bytes(table_name)
    test.expect("%s: the header, byte for byte, with no record" % table_name,
                as_made(header_of(new), old), header_of(old, records=0))
    test.expect("%s: the end-of-file mark after it" % table_name, new[len(header_of(new)):], b"\x1a")
    for name in memo:
        data = test.read_bytes(name)
        fpt = name.upper().endswith(".FPT")
        test.expect("%s: an empty memo file of its kind" % name, (len(data), data[:8]),
                    (512, bytes.fromhex("0000000800000040" if fpt else "0100000000000000")))
    table = dbfread.DBF(test.path(table_name), load=True, ignore_missing_memofile=False)
    test.expect("dbfread opens %s, its fields as they were" % table_name,
                (table.field_names, len(table.records)),
                (dbfread.DBF(test.path(os.path.join("away", table_name))).field_names, 0))
    test.expect("python3-dbf opens it, empty", test.records(table_name), [])
    with test.program() as program:
        program.wait("the program opens the new table", see=[menu])
        program.step(Step("Quit", ["Q"], see=["EXIT="]))
        program.expect_exit(0)


def random_session_table(test):
    for name in os.listdir(test.work):
        if name.upper() == test.name + ".DBF":
            return name
    raise harness.Failure("no %s.DBF" % test.name)


def run(test):
    made_anew(test)
    for name, build_table in OTHERS:
        other = harness.HarbourTest(name, test.talvenor, test.hbmk2)
        try:
            build_table(other, None)
            other.generate(1)
            other.compile()
            made_anew(other)
        finally:
            other.close_programs()
        other.cleanup()
