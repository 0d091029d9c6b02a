"""The sample database (examples/CUSTOMER.DBF and .DBT), one run through most
paths of the menus: the memo window (Esc, Ctrl+W unchanged, a change),
edit, delete and the pack on quit, seek found and not found, last and next
at the end, top and back at the start, add (an eight-digit balance into
N(10,2), a 2026 date) and add cancelled, the report and label forms
printed, the DOS service, delimited export, the word-processor export and
delimited import."""

import datetime
import os
import shutil

import forms
from harness import (CTRL_W, ENTER, ESC, RIGHT, FileHas, RowIs, Step, live, main_menu,
                     with_values)

NAME = "CUSTOMER"
INDEX = 1                      # CUSTNO
MENU = main_menu(memo_fields=True)
WINDOW = RowIs(23, "NOTES :  Ctrl+W Save  /  Esc Leave Unchanged")

MEMO_STEPS = [
    Step("Memo opens the window on the record's memo", ["M"],
         see=[WINDOW, (2, "Prefers invoices by post."), (3, "Ask for Marta, not the front desk.")]),
    Step("Esc leaves it", [ESC], see=[MENU, (14, "NOTES       : Prefers invoices by")]),
]
MEMO_SAVE_UNCHANGED = [
    Step("Memo again", ["M"], see=[WINDOW]),
    Step("Ctrl+W with nothing changed", [CTRL_W], see=[MENU]),
]
MEMO_CHANGE = [
    Step("Memo a third time", ["M"], see=[WINDOW]),
    Step("XX typed over the second letter, Ctrl+W", [RIGHT, "XX", CTRL_W],
         see=[MENU, (14, "NOTES       : PXXfers invoices by")]),
]
BROWSE_STEPS = [
    Step("Edit: a name typed over the old one, Ctrl+W", ["E", ENTER, "Marta Q. Edited", ENTER, CTRL_W],
         see=[(24, "Confirm to Save Changes"), (3, "NAME        : Marta Q. Editedher")]),
    Step("the change saved", ["Y"], see=[MENU, (3, "NAME        : Marta Q. Editedher")]),
    Step("Next", ["N"], see=[MENU, (2, "CUSTNO      : C00102")]),
    Step("Delete asks", ["D"], see=[(24, "CONFIRM TO DELETE RECORD")]),
    Step("Delete: the form goes back a record", ["Y"], see=[MENU, (2, "CUSTNO      : C00101")]),
    Step("Seek found", ["S", "C00103"], see=[MENU, (2, "C00103"), (3, "NAME        : Ilse Marrow")]),
    Step("Seek not found", ["S", "X99999"], see=[(24, "Exact Match NOT Found")]),
    Step("back on the record before", [ENTER], see=[MENU, (2, "CUSTNO      : C00103")],
         gone=["Exact Match"]),
    Step("Last", ["L"], see=[MENU, (2, "CUSTNO      : C00106")]),
    Step("Next on the last record pauses", ["N"], see=[(24, "Last Record  / Press Return")]),
    Step("and stays there", [ENTER], see=[MENU, (2, "CUSTNO      : C00106")]),
    Step("Top", ["T"], see=[MENU, (2, "CUSTNO      : C00101")]),
    Step("Back twice on the first record pauses", ["B", "B"],
         see=[(24, "First Record  / Press Return")]),
    Step("and stays there", [ENTER], see=[MENU, (2, "CUSTNO      : C00101")], gone=["First Record"]),
    Step("Next passes over the deleted record", ["N"], see=[MENU, (2, "CUSTNO      : C00103")]),
]
ADD_STEPS = [
    Step("Add: a blank form, the memo empty", ["A"],
         see=[(10, "BALANCE     :       0.00"), (14, "NOTES       : (memo empty)")]),
    Step("the values typed; the eighth digit of the balance goes past the point",
         ["C00200", "Test Person", ENTER, "Test Co", ENTER, "1 Test St", ENTER, "Testville", ENTER,
          "CA", "90210", ENTER, "(555) 555-0000", "12345678", ENTER, "777", ENTER, "07042026", "N"],
         see=[(24, "Confirm to Save New Record"), (10, "BALANCE     : 1234567.80"),
              (12, "SINCE       : 07/04/2026"), (13, "ACTIVE      : F")]),
    Step("saved", ["Y"], see=[MENU, (2, "CUSTNO      : C00200")]),
    Step("Add again, Ctrl+W", ["A", "C00300", "Cancel Me", CTRL_W],
         see=[(24, "Confirm to Save New Record"), (2, "CUSTNO      : C00300")]),
    Step("cancelled at the confirmation", ["N"],
         see=[MENU, (2, "CUSTNO      : C00200"), (3, "NAME        : Test Person")]),
]
PRINT_STEPS = [
    Step("Report prints the report form, a job of its own", ["U", "R"],
         see=[(24, "The report went to the printer"), FileHas("JOB-1.TXT", b"*** Total ***")]),
    Step("Enter", [ENTER], see=[MENU], gone=["The report went"]),
    Step("a second Report, a second job", ["U", "R"],
         see=[(24, "The report went to the printer"), FileHas("JOB-2.TXT", b"*** Total ***")]),
    Step("Enter again", [ENTER], see=[MENU], gone=["The report went"]),
    Step("Label prints a sample, then asks for more", ["U", "L"],
         see=[(24, "Do you want more samples?"), FileHas("JOB-3.TXT", b"*" * 35)]),
    Step("one more sample, a job of its own", ["Y"],
         see=[(24, "Do you want more samples?"), FileHas("JOB-4.TXT", b"*" * 35)]),
    Step("then the labels, whole when the program says so", ["N"],
         see=[(24, "The labels went to the printer"), FileHas("JOB-5.TXT", b"Test Person\n")]),
    Step("Enter: the form whole", [ENTER], see=[MENU, RowIs(0, "<** CUSTOMER **>")],
         gone=["The labels went"]),
]
DOS_STEPS = [
    Step("Dos", ["U", "D"], see=[RowIs(0, "Simple Dos Service    Type EXIT to return")]),
    Step("a command run: what it printed stays until Return",
         ["echo hello from dos > DOSOUT.TXT; echo 'printed by it'", ENTER],
         see=["printed by it", "Press Return to Continue", FileHas("DOSOUT.TXT", b"hello from dos\n")]),
    Step("the command line again", [ENTER],
         see=[RowIs(0, "Simple Dos Service    Type EXIT to return")], gone=["Press Return"]),
    Step("EXIT: the form drawn anew, on the first record, where the printing went back to",
         ["EXIT", ENTER], see=[MENU, RowIs(0, "<** CUSTOMER **>"), (2, "CUSTNO      : C00101")]),
]
TRANSFER_STEPS = [
    Step("Export asks; the name as typed", ["U", "E", "out.txt", ENTER],
         see=[(24, "CONFIRM TO EXPORT TO out.txt")]),
    Step("exported: the records counted", ["Y"],
         see=[(24, "5 records written to out.txt"), FileHas("out.txt", b"\x1a")]),
    Step("Enter: back on the first record", [ENTER], see=[MENU, (2, "CUSTNO      : C00101")],
         gone=["written to"]),
    Step("Word export asks", ["U", "W", "word", ENTER], see=[(24, "CONFIRM WORD EXPORT TO word")]),
    Step("written, both files in the case of the name typed", ["Y"],
         see=[(24, "5 records written to word.txt, the field names to word.dat"),
              FileHas("word.dat", b"\x1a")]),
    Step("Enter", [ENTER], see=[MENU], gone=["written to"]),
    Step("Import asks", ["U", "I", "out.txt", ENTER], see=[(24, "CONFIRM TO APPEND FROM out.txt")]),
    Step("imported: the records counted", ["Y"], see=[(24, "5 records appended from out.txt")]),
    Step("Enter: on the last record appended", [ENTER], see=[MENU, (2, "CUSTNO      : C00200")],
         gone=["appended from"]),
    Step("Quit", ["Q"], see=["EXIT="]),
]

ADDED = {"CUSTNO": "C00200", "NAME": "Test Person", "COMPANY": "Test Co", "STREET": "1 Test St",
         "CITY": "Testville", "STATE": "CA", "ZIP": "90210", "PHONE": "(555) 555-0000",
         "BALANCE": 1234567.8, "CREDIT": 777, "SINCE": datetime.date(2026, 7, 4),
         "ACTIVE": False, "NOTES": ""}

# The live records in index order when exported: C00102 deleted, C00200 added.
EXPORTED = (
    b'"C00101","Marta Q. Editedher","Quillfeather Stationers","12 Lantern Row","Brookhollow",'
    b'"OR","97999","(503) 555-0101",1234.50,5000,19850312,T\r\n'
    b'"C00103","Ilse Marrow","Marrowgate Tile Co.","77 Foundry Lane","Port Easley","ME",'
    b'"04999","(207) 555-0103",-45.25,1000,19870921,F\r\n'
    b'"C00105","Ruth Ashcombe","Ashcombe Bindery","2290 Vellum St","New Tarrow","OH",'
    b'"44999-0105","(216) 555-0105",98765.43,99999,19880101,T\r\n'
    b'"C00106","Emil Thistlewood","","9 Orchard Ct","Fennick","WA","98999","(206) 555-0106",'
    b'12.00,0,,F\r\n'
    b'"C00200","Test Person","Test Co","1 Test St","Testville","CA","90210","(555) 555-0000",'
    b'1234567.80,777,20260704,F\r\n'
    b'\x1a')

# The report from its title on (above it: the page number and today's date).
REPORT = [
    "                                     CUSTOMER LIST",
    "        ",
    "        Number Name                              Balance",
    "        ",
    "        ",
    "        C00101 Marta Q. Editedher                1234.50",
    "        C00103 Ilse Marrow                        -45.25",
    "        C00105 Ruth Ashcombe                    98765.43",
    "        C00106 Emil Thistlewood                    12.00",
    "        C00200 Test Person                    1234567.80",
    "        *** Total ***",
    "                                              1334534.48",
    "",
]
SAMPLE = "*" * 35 + "\n" + "*" * 35 + "\n\n"
LABELS = SAMPLE * 2 + "".join(
    "%s\n%s\n\n" % pair for pair in [
        ("Marta Q. Editedher", "Brookhollow, OR"), ("Ilse Marrow", "Port Easley, ME"),
        ("Ruth Ashcombe", "New Tarrow, OH"), ("Emil Thistlewood", "Fennick, WA"),
        ("Test Person", "Testville, CA")])


def build(test, source_dir):
    for name in ("CUSTOMER.DBF", "CUSTOMER.DBT"):
        shutil.copy(os.path.join(source_dir, "examples", name), test.path(name))
    test.write("CUSTOMER.FRM", forms.report_form("CUSTOMER LIST", [
        ("CUSTNO", "Number", 6, 0, False), ("NAME", "Name", 30, 0, False),
        ("BALANCE", "Balance", 10, 2, True)]))
    test.write("CUSTOMER.LBL", forms.label_form("Customer labels", [
        "NAME", 'TRIM(CITY) + ", " + STATE']))


def run(test):
    original = test.records()
    memo_file = test.read_bytes("CUSTOMER.DBT")
    with test.program() as program:
        program.wait("start: the first record in index order",
                     see=[MENU, (2, "CUSTNO      : C00101"), (14, "NOTES       : Prefers invoices by")])
        test.expect("the index made at start", test.exists("CUSTOMER.NTX"), True)
        program.steps(MEMO_STEPS)
        test.expect("Esc leaves CUSTOMER.DBT byte for byte", test.read_bytes("CUSTOMER.DBT"), memo_file)
        program.steps(MEMO_SAVE_UNCHANGED)
        test.expect("Ctrl+W with no change leaves CUSTOMER.DBT byte for byte",
                    test.read_bytes("CUSTOMER.DBT"), memo_file)
        for table in (MEMO_CHANGE, BROWSE_STEPS, ADD_STEPS, PRINT_STEPS, DOS_STEPS, TRANSFER_STEPS):
            program.steps(table)
        program.expect_exit(0)

    printed = test.read_bytes("PRINTED.TXT").decode("latin-1")
    test.expect("the two reports alike", test.read_bytes("JOB-1.TXT"), test.read_bytes("JOB-2.TXT"))
    printed = printed[len(test.read_bytes("JOB-1.TXT")):]      # the second report on
    report_end = printed.index("*** Total ***\n") + len("*** Total ***\n")
    report_end = printed.index("\n", report_end) + 1
    lines = printed[:report_end].split("\n")
    title = next(n for n, line in enumerate(lines) if "CUSTOMER LIST" in line)
    test.expect("the report printed from its form", lines[title:], REPORT)
    test.expect("the labels printed from their form", printed[report_end:], LABELS)
    test.expect("the exported file", test.read_bytes("out.txt"), EXPORTED)
    test.expect("the word processor's records", test.read_bytes("word.txt"), EXPORTED)
    test.expect("the word processor's field names, no memo, the line ended",
                test.read_bytes("word.dat"),
                b"CUSTNO,NAME,COMPANY,STREET,CITY,STATE,ZIP,PHONE,BALANCE,CREDIT,SINCE,ACTIVE\r\n\x1a")

    edited = with_values(original[0], NAME="Marta Q. Editedher",
                         NOTES="PXXfers invoices by post.\r\nAsk for Marta, not the front desk.")
    kept = [edited] + live(original[2:])        # C00102 deleted and packed, as was C00104
    added = (False, ADDED)
    imported = [with_values(record, NOTES="") for record in kept + [added]]
    test.expect_records(kept + [added] + imported)
    test.expect("the table is still dBASE III with memo", test.structure()[0], 0x83)
    test.expect("no dBASE index left beside it", test.exists("CUSTOMER.NDX"), False)
