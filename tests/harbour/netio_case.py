"""The shared program through Harbour's NETIO server (--netio), the server
protected by a password: the sample table in the server's folder, two copies
on it at once, given the password in TALVENOR_NETIO_PASSWORD (a record one
holds refused to the other, then its change on the other's form; a record
one adds the other seeks), the table read back in the server's folder; the
password on no command line of the program, in no command it runs and in no
file written, and no record's text in the traffic between them (a relay in
the middle records it); a wrong password and none refused with a message and
status 1, the table as it was; the password typed unseen; then the server
killed under a copy with a change on its form, which says so at the save and
ends, the table on the server as it was; a server without a password, whose
traffic shows the text in the clear; and a copy started with no server,
which says so and ends."""

import os
import shutil
import signal
import socket
import subprocess
import threading
import time

from harness import CTRL_W, CTRL_Y, ENTER, TODAY, Failure, RowIs, Step, main_menu, with_values

NAME = "CUSTOMER"
INDEX = 1                      # CUSTNO
NEEDS = ["hbnetio"]            # Harbour's NETIO server
LIBRARIES = ["hbnetio.hbc"]
MENU = main_menu(memo_fields=True)
LOCKED = (24, "Record is Locked by Other User")
PASSWORD = "Kj8-wq2!tz"
WITH_PASSWORD = {"TALVENOR_NETIO_PASSWORD": PASSWORD}


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


PORT = free_port()             # the relay's, which the program is written for
SERVER_PORT = free_port()
CLEAR_SERVER_PORT = free_port()   # a server without a password, after the other
ADDRESS = "127.0.0.1:%d" % PORT
OPTIONS = ["--netio", ADDRESS]
TABLE = os.path.join("server", "CUSTOMER.DBF")
REFUSED = (24, "The NETIO server %s refused the password" % ADDRESS)
PROMPT = "Password of %s (not shown):" % ADDRESS


class NetioServer:
    """hbnetio serving one folder on loopback, with a password or none."""

    def __init__(self, test, folder, password=None, port=SERVER_PORT):
        self.log = open(test.path("server.log"), "ab")
        self.process = subprocess.Popen(
            [shutil.which("hbnetio"), "-port=%d" % port, "-iface=127.0.0.1",
             "-rootdir=" + folder, "-noui"] + (["-pass=" + password] if password else []),
            cwd=folder, stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 10
        while True:
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                break
            except OSError:
                if time.monotonic() > deadline or self.process.poll() is not None:
                    raise Failure("the NETIO server did not start on port %d" % port)
                time.sleep(0.05)
        test.log("ok: NETIO server on port %d, %s" % (port, "a password" if password else "no password"))

    def kill(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        self.log.close()


class Relay:
    """Between the programs and the server: passes every byte on and keeps
    a copy of all that crossed, both ways."""

    def __init__(self):
        self.listener = socket.create_server(("127.0.0.1", PORT))
        self.crossed = bytearray()
        self.lock = threading.Lock()
        self.server_port = SERVER_PORT
        self.recording = True
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            try:
                server = socket.create_connection(("127.0.0.1", self.server_port))
            except OSError:
                client.close()
                continue
            for a, b in ((client, server), (server, client)):
                threading.Thread(target=self.pass_on, args=(a, b), daemon=True).start()

    def pass_on(self, source, target):
        while True:
            try:
                data = source.recv(65536)
            except OSError:
                data = b""
            if not data:
                for s in (source, target):
                    try:
                        s.shutdown(socket.SHUT_RDWR)
                    except OSError:
                        pass
                return
            if self.recording:
                with self.lock:
                    self.crossed += data
            try:
                target.sendall(data)
            except OSError:
                return

    def take(self):
        with self.lock:
            data, self.crossed = bytes(self.crossed), bytearray()
        return data

    def close(self):
        self.listener.close()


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


DOS_ENV = [
    Step("Dos", ["U", "D"], see=[RowIs(0, "Simple Dos Service    Type EXIT to return")]),
    Step("a command that counts the password in its environment",
         ["env | grep -c '^TALVENOR_NETIO_PASSWORD='", ENTER], see=["Press Return to Continue"]),
]
DOS_BACK = [
    Step("Return, EXIT: the form again", [ENTER, "EXIT", ENTER], see=[MENU, (2, "CUSTNO      : C00101")]),
]
WRONG = [Step("Enter: the end", [ENTER], see=["EXIT=1"])]


def written_files(test):
    """Every file in the test's folder but the server's own log."""
    for folder, _, names in os.walk(test.work):
        for name in names:
            if name != "server.log" and not name.startswith("tmux-"):
                yield os.path.join(folder, name)


def run(test):
    # Talvenor read the table here; the program finds it on the server.
    os.mkdir(test.path("server"))
    for name in ("CUSTOMER.DBF", "CUSTOMER.DBT"):
        os.rename(test.path(name), test.path(os.path.join("server", name)))
    original = test.records(TABLE)
    server = NetioServer(test, test.path("server"), PASSWORD)
    relay = Relay()
    try:
        a = test.program(env=WITH_PASSWORD)
        a.wait("A: started", see=[MENU, (2, "CUSTNO      : C00101")])
        test.expect("the index built on the server", test.exists("server/CUSTOMER.NTX"), True)
        with open("/proc/%d/cmdline" % a.pid(), "rb") as f:
            test.expect("the password on the program's command line", PASSWORD.encode() in f.read(), False)
        a.steps(DOS_ENV)
        test.expect("the password in the environment of a command the program runs",
                    "\n".join(a.rows()).split("PASSWORD='")[-1].strip().split()[0], "0")
        a.steps(DOS_BACK)
        b = test.program(env=WITH_PASSWORD)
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
        crossed = relay.take()
        test.expect("the traffic recorded", len(crossed) > 2000, True)
        test.expect("record texts in the traffic with the password",
                    [t for t in (b"C00101", b"Held by A", b"Edited by B", b"Added by B") if t in crossed], [])

        with test.program(env={"TALVENOR_NETIO_PASSWORD": "not-the-password"}) as wrong:
            wrong.wait("a wrong password", see=[REFUSED])
            wrong.steps(WRONG)
        with test.program() as typed:
            typed.wait("no password given: asked for", see=[(24, PROMPT)])
            typed.press([PASSWORD])
            time.sleep(0.2)
            test.expect("the password typed is not shown", PASSWORD in "\n".join(typed.rows()), False)
            typed.press([ENTER])
            typed.wait("typed: the table", see=[MENU, (2, "CUSTNO      : C00101")])
            typed.steps([Step("Quit", ["Q"], see=["EXIT=0"])])
        with test.program() as none:
            none.wait("asked again", see=[(24, PROMPT)])
            none.press([ENTER])
            none.wait("none given: refused", see=[REFUSED])
            none.steps(WRONG)
        test.expect_records_of(TABLE, saved)
        test.expect("files that hold the password", [path for path in written_files(test)
                                                     if PASSWORD.encode() in open(path, "rb").read()], [])

        with test.program(env=WITH_PASSWORD) as alone:
            alone.wait("a copy alone", see=[MENU, (2, "CUSTNO      : C00101")])
            alone.steps(EDIT_BEGUN)
            server.kill()
            test.log("ok: the server killed")
            alone.steps(SERVER_GONE)
        test.expect_records_of(TABLE, saved)
        data = test.read_bytes(TABLE)
        test.expect("the header's record count is what the file holds",
                    int.from_bytes(data[4:8], "little"), len(saved))

        # Without a password on the server the same relay sees the text.
        server = NetioServer(test, test.path("server"), port=CLEAR_SERVER_PORT)
        relay.server_port = CLEAR_SERVER_PORT
        relay.take()
        with test.program() as clear:
            clear.wait("asked", see=[(24, PROMPT)])
            clear.press([ENTER])
            clear.wait("no password: the table", see=[MENU, (2, "CUSTNO      : C00101")])
            clear.steps([Step("Quit", ["Q"], see=["EXIT=0"])])
        test.expect("record text in the traffic without a password", b"C00101" in relay.take(), True)
    finally:
        server.kill()
        relay.close()

    with test.program(env=WITH_PASSWORD) as unreached:
        unreached.wait("no server", see=[(24, "The NETIO server %s cannot be reached" % ADDRESS)])
        unreached.steps(NO_SERVER)
