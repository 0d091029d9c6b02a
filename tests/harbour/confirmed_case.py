"""A confirmed change is on disk the moment it is confirmed: after Add and
after Edit the program is ended by SIGTERM, SIGHUP (the terminal closed) and
SIGKILL in turn, and the table, read back, holds the record and the header
counts it; the program opens it again, and its index finds every record."""

import orders_table
from orders_table import FIELDS, MENU, SIGNALS, record
from harness import CTRL_W, ENTER, Step

NAME = orders_table.NAME
INDEX = orders_table.INDEX
build = orders_table.build


def add_steps(code, name):
    return [
        Step("Add " + code, ["A", code, ENTER, name, ENTER, "3", ENTER, "1.25"],
             see=[(24, "Confirm to Save New Record"), (3, "NAME        : " + name)]),
        Step("saved", ["Y"], see=[MENU, (2, "CODE        : " + code)]),
    ]


def edit_steps(code, name):
    return [
        Step("Seek " + code, ["S", code, ENTER], see=[MENU, (2, "CODE        : " + code)]),
        Step("Edit its name", ["E", ENTER, name, CTRL_W],
             see=[(24, "Confirm to Save Changes"), (3, "NAME        : " + name)]),
        Step("saved", ["Y"], see=[MENU, (3, "NAME        : " + name)]),
    ]


def run(test):
    expected = test.records()
    for number, signal_number in enumerate(SIGNALS, start=1):
        code = "S%03d" % number
        with test.program() as program:
            program.wait("start", see=[MENU])
            program.steps(add_steps(code, "Added %d" % number))
            program.kill(signal_number)
        expected.append(record(code, "Added %d" % number, 3, 1.25))
        test.expect_records(expected)
        test.expect("the header counts the record added", len(test.raw_records()), len(expected))

        with test.program() as program:
            program.wait("start again", see=[MENU])
            program.steps(edit_steps(code, "Edited %d" % number))
            program.kill(signal_number)
        expected[-1] = record(code, "Edited %d" % number, 3, 1.25)
        test.expect_records(expected)

    with test.program() as program:
        program.wait("the last start: the table opens with its index", see=[MENU])
        for number in range(1, len(SIGNALS) + 1):
            code = "S%03d" % number
            program.step(Step("Seek " + code, ["S", code, ENTER],
                              see=[MENU, (2, "CODE        : " + code),
                                   (3, "NAME        : Edited %d" % number)]))
        program.step(Step("Quit", ["Q"], see=["EXIT="]))
        program.expect_exit(0)
    test.expect_records(expected)
