"""Generating again after the table changed: a program edited by hand (a
message changed, a procedure added, a line removed), the table given a field
more and one field widened, Talvenor run again: the new program is the one
Talvenor writes for the new table with the same edits, the edited file is
REGEN.BAK, and the program compiles and runs with the edited message and the
new field. Then an edit of a line that the next change of the table changes
too: the marks, status 1, REGEN.BAK the edited file, and hbmk2 refuses the
marked program."""

import os
import shutil
import subprocess
import tempfile

import dbf_header
from harness import CTRL_W, ENTER, ESC, Failure, Step, main_menu

NAME = "REGEN"
INDEX = 1                      # CODE
MENU = main_menu(memo_fields=False)

FIRST = [("CODE", "C", 6, 0), ("NAME", "C", 20, 0), ("QTY", "N", 5, 0)]
LATER = [("CODE", "C", 6, 0), ("NAME", "C", 30, 0), ("QTY", "N", 5, 0), ("CITY", "C", 15, 0)]
LAST = [("CODE", "C", 6, 0), ("NAME", "C", 40, 0), ("QTY", "N", 5, 0), ("CITY", "C", 15, 0)]


def write_table(test, fields):
    rows = [["R001", "First customer", 3, "Bergen"], ["R002", "Second customer", 7, "Oslo"]]
    test.write("REGEN.DBF", dbf_header.table(
        fields, [dbf_header.record(fields, row[:len(fields)]) for row in rows]))


def build(test, source_dir):
    write_table(test, FIRST)


def replaced_once(text, old, new):
    if old not in text:
        raise Failure("the program has no %r to edit" % old)
    return text.replace(old, new, 1)


def edited(program):
    """The user's edits: a message, a procedure of their own, a line gone."""
    text = replaced_once(program, b'"Nothing was saved"', b'"Nichts wurde gespeichert"')
    text = replaced_once(text, b"\r\nPROCEDURE SPARE",
                         b"\r\nPROCEDURE MY_NOTE\t\t&& mine\r\n\tRETURN\r\n\r\nPROCEDURE SPARE")
    return replaced_once(text, b"\tSET BELL     OFF\r\n", b"")


def talvenor(test, folder=None):
    return subprocess.run([test.talvenor, "--harbour", "--index", "1", NAME],
                          cwd=folder or test.work, stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)


def fresh_program(test, fields):
    """The program Talvenor writes for the table of `fields` in a folder of its own."""
    folder = tempfile.mkdtemp(prefix="talvenor-regen-")
    try:
        rows = [["R001", "First customer", 3, "Bergen"]]
        with open(os.path.join(folder, "REGEN.DBF"), "wb") as f:
            f.write(dbf_header.table(fields, [dbf_header.record(fields, r[:len(fields)]) for r in rows]))
        talvenor(test, folder)
        with open(os.path.join(folder, "REGEN.PRG"), "rb") as f:
            return f.read()
    finally:
        shutil.rmtree(folder)


STEPS = [
    Step("Add, Esc: the edited message", ["A", "R003", ESC], see=[(24, "Nichts wurde gespeichert")]),
    Step("Enter", [ENTER], see=[MENU, (2, "CODE        : R001")], gone=["Nichts"]),
    Step("Edit: the new field typed, saved", ["E", ENTER, ENTER, ENTER, "Trondheim", CTRL_W],
         see=[(24, "Confirm to Save Changes")]),
    Step("saved", ["Y"], see=[MENU, (5, "CITY        : Trondheim")]),
    Step("Quit", ["Q"], see=["EXIT="]),
]


def run(test):
    mine = edited(test.read_bytes("REGEN.PRG"))
    test.write("REGEN.PRG", mine)
    write_table(test, LATER)
    again = talvenor(test)
    test.expect("the run after the change of the table", again.returncode, 0)
    test.expect("standard error says what became of the program",
                again.stderr.decode().splitlines()[0],
                "REGEN.PRG: your changes are carried into the new program (a three-way merge); "
                "the file as it was is REGEN.BAK")
    test.expect("the new program with the edits in it", test.read_bytes("REGEN.PRG"),
                edited(fresh_program(test, LATER)))
    test.expect("the edited file kept", test.read_bytes("REGEN.BAK"), mine)
    test.compile()
    with test.program() as program:
        program.wait("start: the new field on the form",
                     see=[MENU, (2, "CODE        : R001"), (5, "CITY        : Bergen")])
        program.steps(STEPS)
        program.expect_exit(0)
    records = test.records()
    test.expect("the new field saved, the widened one kept",
                [(r[1]["CODE"], r[1]["NAME"], r[1]["CITY"]) for r in records],
                [("R001", "First customer", "Trondheim"), ("R002", "Second customer", "Oslo")])

    # An edit of the line that declares NAME's blank, which widening NAME changes too.
    line = b"\tREGEN_2      =   SPACE(30)\t&& Character Field"
    mine = replaced_once(test.read_bytes("REGEN.PRG"), line, b"\tREGEN_2      =   SPACE(29)\t&& mine")
    test.write("REGEN.PRG", mine)
    write_table(test, LAST)
    marked = talvenor(test)
    test.expect("a merge with a place marked ends with status 1", marked.returncode, 1)
    said = marked.stderr.decode().splitlines()[0]
    test.expect("standard error names the place", said.split(", marked at line")[0],
                "REGEN.PRG: your changes and the new program's meet in 1 place")
    test.expect("the marks", test.read_bytes("REGEN.PRG").count(b"\r\n<<<<<<< REGEN.PRG as you changed it\r\n"
                                                                 b"\tREGEN_2      =   SPACE(29)\t&& mine\r\n"
                                                                 b"=======\r\n"
                                                                 b"\tREGEN_2      =   SPACE(40)\t&& Character Field\r\n"
                                                                 b">>>>>>> as Talvenor writes it now\r\n"), 1)
    test.expect("the edited file kept", test.read_bytes("REGEN.BAK"), mine)
    refused = subprocess.run([test.hbmk2, "REGEN.PRG"], cwd=test.work, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT)
    test.expect("hbmk2 refuses the marked program", refused.returncode != 0, True)
