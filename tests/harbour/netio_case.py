"""The shared program through Harbour's NETIO server (--netio): the sample
table in the server's folder, two copies on it at once (a record one holds
refused to the other, then its change on the other's form; a record one
adds the other seeks), the table read back in the server's folder; then
the server killed under a copy with a change on its form, which says so
at the save and ends, the table on the server as it was; and a copy started with no server, which says so and ends."""

import os
import shutil
import signal
import socket
import subprocess
import time

from harness import CTRL_W, CTRL_Y, ENTER, TODAY, Failure, Step, main_menu, with_values

NAME = "CUSTOMER"
INDEX = 1                      # CUSTNO
NEEDS = ["hbnetio"]            # Harbour's NETIO server
LIBRARIES = ["hbnetio.hbc"]
MENU = main_menu(memo_fields=True)
LOCKED = (24, "Record is Locked by Other User")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


PORT = free_port()
ADDRESS = "127.0.0.1:%d" % PORT
OPTIONS = ["--netio", ADDRESS]
TABLE = os.path.join("server", "CUSTOMER.DBF")


class NetioServer:
    """hbnetio serving one folder on loopback."""

    def __init__(self, test, folder):
        self.log = open(test.path("server.log"), "wb")
        self.process = subprocess.Popen(
            [shutil.which("hbnetio"), "-port=%d" % PORT, "-iface=127.0.0.1",
             "-rootdir=" + folder, "-noui"],
            cwd=folder, stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 10
        while True:
            try:
                socket.create_connection(("127.0.0.1", PORT), timeout=1).close()
                break
            except OSError:
                if time.monotonic() > deadline or self.process.poll() is not None:
                    raise Failure("the NETIO server did not start on port %d" % PORT)
                time.sleep(0.05)
        test.log("ok: NETIO server on %s" % ADDRESS)

    def kill(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        self.log.close()


TWO_COPIES = [
    ("A", Step("A: Edit, a name typed, the form left open", ["E", ENTER, CTRL_Y, "Held by A", ENTER],
               see=[(3, "NAME        : Held by A ")])),
    ("B", Step("B: Edit of the record A holds", ["E"], see=[LOCKED])),
    ("B", Step("B: Enter", [ENTER], see=[MENU], gone=["Locked"])),
    ("A", Step("A: Ctrl+W", [CTRL_W], see=[(24, "Confirm to Save Changes")])),
    ("A", Step("A: saved", ["Y"], see=[MENU, (3, "NAME        : Held by A")])),
    ("B", Step("B: Edit now allowed, A's name on the form", ["E"], see=[(3, "NAME        : Held by A")])),
    ("B", Step("B: a company typed, Ctrl+W", [ENTER, ENTER, CTRL_Y, "Edited by B", CTRL_W],
               see=[(24, "Confirm to Save Changes")])),
    ("B", Step("B: saved", ["Y"], see=[MENU, (4, "COMPANY     : Edited by B")])),
    ("B", Step("B: Add", ["A", "C00300", "Added by B", CTRL_W], see=[(24, "Confirm to Save New Record")])),
    ("B", Step("B: saved", ["Y"], see=[MENU, (2, "CUSTNO      : C00300")])),
    ("A", Step("A: Seek of B's record", ["S", "C00300"], see=[MENU, (3, "NAME        : Added by B")])),
    ("A", Step("A: Top, B's company on the form", ["T"], see=[(4, "COMPANY     : Edited by B")])),
    ("A", Step("A: Quit", ["Q"], see=["EXIT=0"])),
    ("B", Step("B: Quit", ["Q"], see=["EXIT=0"])),
]
EDIT_BEGUN = [
    Step("Edit, a name typed, the form left open", ["E", ENTER, CTRL_Y, "Never saved", ENTER],
         see=[(3, "NAME        : Never saved ")]),
]
SERVER_GONE = [
    Step("the form ended, with the server gone", [CTRL_W], see=[(24, "Confirm to Save Changes")]),
    Step("the save", ["Y"], see=[(24, "The NETIO server %s no longer answers" % ADDRESS)]),
    Step("Enter", [ENTER], see=[(24, "The program ends here  / Press Return")]),
    Step("Enter: the end", [ENTER], see=["EXIT=1"]),
]
NO_SERVER = [
    Step("Enter: the end", [ENTER], see=["EXIT=1"]),
]


def build(test, source_dir):
    for name in ("CUSTOMER.DBF", "CUSTOMER.DBT"):
        shutil.copy(os.path.join(source_dir, "examples", name), test.path(name))


def run(test):
    # Talvenor read the table here; the program finds it on the server.
    os.mkdir(test.path("server"))
    for name in ("CUSTOMER.DBF", "CUSTOMER.DBT"):
        os.rename(test.path(name), test.path(os.path.join("server", name)))
    original = test.records(TABLE)
    server = NetioServer(test, test.path("server"))
    try:
        a = test.program()
        a.wait("A: started", see=[MENU, (2, "CUSTNO      : C00101")])
        test.expect("the index built on the server", test.exists("server/CUSTOMER.NTX"), True)
        b = test.program()
        b.wait("B: started beside it", see=[MENU, (2, "CUSTNO      : C00101")])
        for who, step in TWO_COPIES:
            (a if who == "A" else b).step(step)
        edited = with_values(original[0], NAME="Held by A", COMPANY="Edited by B")
        added = with_values(original[5], CUSTNO="C00300", NAME="Added by B", COMPANY="",
                            STREET="", CITY="", STATE="", ZIP="", PHONE="", BALANCE=0,
                            CREDIT=0, SINCE=TODAY, ACTIVE=True, NOTES="")
        # Neither copy deleted in its run: C00104, deleted before, stays.
        saved = [edited] + original[1:] + [added]
        test.expect_records_of(TABLE, saved)

        with test.program() as alone:
            alone.wait("a copy alone", see=[MENU, (2, "CUSTNO      : C00101")])
            alone.steps(EDIT_BEGUN)
            server.kill()
            test.log("ok: the server killed")
            alone.steps(SERVER_GONE)
        test.expect_records_of(TABLE, saved)
        data = test.read_bytes(TABLE)
        test.expect("the header's record count is what the file holds",
                    int.from_bytes(data[4:8], "little"), len(saved))
    finally:
        server.kill()

    with test.program() as unreached:
        unreached.wait("no server", see=[(24, "The NETIO server %s cannot be reached" % ADDRESS)])
        unreached.steps(NO_SERVER)
