"""The program stops, with one message in its own style and nothing
changed, where it cannot work: the memo file missing beside the table (with
the template for a new database at hand, which would have replaced the
table), the table in use by another copy of the program, the table
read-only, and a screen smaller than 80x25, said before the table is
opened. No run-time error box on any of these paths."""

import os
import shutil

import create_shell_case
import dbf_header
import orders_table
from orders_table import MENU
from harness import ENTER, Step

NAME = orders_table.NAME
INDEX = orders_table.INDEX
build = orders_table.build

# The structure-extended template that "Create New Database Shell" fills.
TEMPLATE = dbf_header.table([("FIELD_NAME", "C", 10, 0), ("FIELD_TYPE", "C", 1, 0),
                             ("FIELD_LEN", "N", 3, 0), ("FIELD_DEC", "N", 3, 0)])
ERROR_BOX = "Error "


def as_nobody(test):
    """The program run as a user whose permissions count (root's do not):
    the test's folder and the program readable to all."""
    if os.geteuid() != 0:
        return ""
    os.chmod(test.work, 0o755)
    return "setpriv --reuid=65534 --regid=65534 --clear-groups "


def run(test):
    table = test.read_bytes("ORDERS.DBF")
    memo_file = test.read_bytes("ORDERS.DBT")

    # The memo file missing, the template there.
    test.write("TALVENOR.DBF", TEMPLATE)
    test.remove("ORDERS.DBT")
    with test.program() as program:
        program.wait("start: the memo file is missing", see=[(24, "Warning MEMO File is MISSING")])
        program.step(Step("Enter: no new database, the end", [ENTER],
                          see=[(24, "Press Return to Quit")], gone=["Create New"]))
        program.step(Step("Enter", [ENTER], see=["EXIT="]))
        program.expect_exit(1)    # it ends without having opened its table
    test.expect("the table as it was", test.read_bytes("ORDERS.DBF"), table)
    test.expect("no memo file made", test.exists("ORDERS.DBT"), False)
    test.write("ORDERS.DBT", memo_file)

    # The table and its memo file gone, no template: "Create New Database
    # Shell" makes them all the same, from the header the program carries.
    test.remove(*[n for n in ("TALVENOR.DBF", "ORDERS.DBF", "ORDERS.DBT", "ORDERS.NTX") if test.exists(n)])
    with test.program() as program:
        program.wait("start: the table is missing", see=[(24, "Warning The DBF File is MISSING")])
        program.step(Step("Enter: asked to make a new one", [ENTER],
                          see=[(24, "Create New Database Shell")]))
        program.step(Step("Y: made, with no template", ["Y"], see=[MENU]))
        program.step(Step("Quit", ["Q"], see=["EXIT="]))
        program.expect_exit(0)
    test.expect("the new table's header: the old one's, with no record",
                create_shell_case.header_of(test.read_bytes("ORDERS.DBF")),
                create_shell_case.header_of(table, records=0))
    # A memo file there without its table is kept, and nothing is made.
    test.remove(*[n for n in ("ORDERS.DBF", "ORDERS.NTX") if test.exists(n)])
    with test.program() as program:
        program.wait("start: the table is missing", see=[(24, "Warning The DBF File is MISSING")])
        program.step(Step("Enter: asked to make a new one", [ENTER],
                          see=[(24, "Create New Database Shell")]))
        program.step(Step("Y: the memo file is in the way", ["Y"],
                          see=[(24, "ORDERS.DBT is there already, or cannot be made: it is kept as it is")]))
        program.step(Step("Enter: the end", [ENTER], see=["EXIT="]))
        program.expect_exit(1)    # it ends without having opened its table
    test.expect("no table made", test.exists("ORDERS.DBF"), False)
    test.write("ORDERS.DBF", table)
    test.write("ORDERS.DBT", memo_file)

    # A second copy while the first has the table.
    with test.program() as first:
        first.wait("the first copy", see=[MENU, (2, "CODE        : A001")])
        with test.program() as second:
            second.wait("the second copy says why it cannot start",
                        see=[(24, "ORDERS.DBF is in use by another program")], gone=[ERROR_BOX])
            second.step(Step("Enter: the end", [ENTER], see=["EXIT="]))
            second.expect_exit(1)
        first.step(Step("the first copy goes on: Next", ["N"], see=[MENU, (2, "CODE        : A002")]))
        first.step(Step("Quit", ["Q"], see=["EXIT="]))
        first.expect_exit(0)
    test.expect("the table as it was", test.read_bytes("ORDERS.DBF"), table)

    # The table read-only.
    os.chmod(test.path("ORDERS.DBF"), 0o444)
    with test.program(command_prefix=as_nobody(test)) as program:
        program.wait("start: the table cannot be written",
                     see=[(24, "ORDERS.DBF cannot be written: it or its folder is read-only")],
                     gone=[ERROR_BOX])
        program.step(Step("Enter: the end", [ENTER], see=["EXIT="]))
        program.expect_exit(1)
    os.chmod(test.path("ORDERS.DBF"), 0o644)
    test.expect("the table as it was", test.read_bytes("ORDERS.DBF"), table)

    # A screen of 70x20.
    test.remove("ORDERS.NTX")
    with test.program(columns=70, rows=20) as program:
        rows = program.wait("the size needed and the size found", see=["EXIT="])
        test.expect("the message", [row.strip() for row in rows if row.strip()][:3],
                    ["ORDERS needs a screen of 80 columns and 25 rows;",
                     "this one has 70 columns and 20 rows.", "EXIT=1"])
    test.expect("no index made: the table was not opened", test.exists("ORDERS.NTX"), False)
    test.expect("the table as it was", test.read_bytes("ORDERS.DBF"), table)
