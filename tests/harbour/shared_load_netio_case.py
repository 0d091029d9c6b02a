"""The load of shared_load (four copies at once, adds, edits of their own,
increments of one shared record, then every key sought) through Harbour's
NETIO server protected by a password, the link encrypted: for half a
minute, the table read back from its bytes in the server's folder."""

import os

import netio_case
import shared_load_case

NAME = shared_load_case.NAME
INDEX = shared_load_case.INDEX
OPTIONS = netio_case.OPTIONS
NEEDS = netio_case.NEEDS
LIBRARIES = netio_case.LIBRARIES
CTEST_TIMEOUT = 600
SECONDS = 30
build = shared_load_case.build


def run(test):
    os.mkdir(test.path("server"))
    os.rename(test.path("LOAD.DBF"), test.path(os.path.join("server", "LOAD.DBF")))
    # The relay's port is the one the program was written for; here it
    # passes the traffic on without recording it.
    server = netio_case.NetioServer(test, test.path("server"), netio_case.PASSWORD)
    relay = netio_case.Relay()
    relay.recording = False
    try:
        shared_load_case.run_load(test, SECONDS, netio_case.WITH_PASSWORD,
                                  os.path.join("server", "LOAD.DBF"))
    finally:
        server.kill()
        relay.close()
