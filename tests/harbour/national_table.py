"""A table of names in a national code page, and the test every such table
gets: the form shows the names as the code page reads them (the screen, in
UTF-8, against the stored bytes decoded by Python), Next walks them in the
code page's own order (not the order of their bytes), Seek finds a name
typed with its national letters, an added name typed in UTF-8 is stored as
the code page's bytes, and a character the code page cannot hold is refused
at its field, with a message."""

import dbf_header
from harness import ENTER, Step, main_menu

INDEX = 1                      # NAME
MENU = main_menu(memo_fields=False)
FIELDS = [("NAME", "C", 16, 0), ("CITY", "C", 16, 0)]
REFUSED = "This character is not in the table's code page: it cannot be stored"


def build(test, encoding, language_driver, names):
    """The table with byte 29 set, one record a name, stored in no order."""
    records = [b" " + name.encode(encoding).ljust(16) + ("City %d" % n).encode().ljust(16)
               for n, name in enumerate(names, start=1)]
    data = bytearray(dbf_header.table(FIELDS, records))
    data[29] = language_driver
    test.write(test.name + ".DBF", bytes(data))


def run(test, encoding, in_order, seek, typed, refused):
    """`in_order`: the names in the code page's order; `seek` one of them;
    `typed` a name with national letters to add; `refused` (text, what is
    kept of it) a name with a character the code page cannot hold."""
    def name_row(name):
        return (2, "NAME        : " + name)

    steps = [Step("Next: " + name, ["N"], see=[MENU, name_row(name)]) for name in in_order[1:]]
    steps += [
        Step("Seek a name typed in its national letters", ["T", "S", seek, ENTER],
             see=[MENU, name_row(seek)]),
        Step("Add a name typed in UTF-8", ["A", typed, ENTER, "Town", ENTER],
             see=[(24, "Confirm to Save New Record"), name_row(typed)]),
        Step("saved", ["Y"], see=[MENU, name_row(typed)], gone=["Confirm"]),
        Step("Add a name with a character the code page cannot hold: refused with a message",
             ["A", refused[0]], see=[(24, REFUSED), name_row(refused[1])]),
        Step("the next keys go on, the message gone", [ENTER, ENTER],
             see=[(24, "Confirm to Save New Record"), name_row(refused[1])], gone=[REFUSED]),
        Step("saved", ["Y"], see=[MENU, name_row(refused[1])], gone=["Confirm"]),
        Step("Quit", ["Q"], see=["EXIT="]),
    ]
    with test.program() as program:
        program.wait("start: the first name in the code page's order, as it reads it",
                     see=[MENU, name_row(in_order[0])])
        program.steps(steps)
        program.expect_exit(0)
    stored = [record[1:17].rstrip(b" ") for record in test.raw_records()]
    test.expect("the names added, stored as the code page's bytes", stored[-2:],
                [typed.encode(encoding), refused[1].encode(encoding)])
    test.expect("the names there before, as they were", sorted(stored[:-2]),
                sorted(name.encode(encoding) for name in in_order))
