#!/usr/bin/env python3
"""Random sessions of the compiled program for as long as asked, on any table.

Usage: tools/random_sessions.py [--talvenor PATH] [--seconds N] [--steps N]
                                [--first-seed N] [--index N] TABLE...

TABLE is a .dbf file (copied with its memo file into a fresh folder, never
changed where it lies) or the name of a case of tests/harbour (customer,
alltypes, clash, ...), whose table the case makes. For each table Talvenor
writes the program (--harbour), hbmk2
compiles it, and sessions of --steps actions run with seeds from
--first-seed on until --seconds are spent on that table. The key is
--index, else the table's first character or numeric field. A failure prints
its seed and the shortest action list found that still fails; add the seed
to the case's SEEDS. Needs hbmk2 on PATH (../shared/harbour/bin) and
Debian's python3 for python3-dbf.
"""

import argparse
import glob
import os
import shutil
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "harbour"))

import harness  # noqa: E402
import random_session  # noqa: E402


def prepare(table, number, talvenor, hbmk2, index):
    """The test's folder with the table, its program written and compiled;
    the test and the key's number, or None and why not. A table file is
    copied under a short name (TABLE001.DBF), as a database name has at most
    eight letters."""
    if os.path.isfile(table):
        name = "TABLE%03d" % number
        test = harness.HarbourTest(name, talvenor, hbmk2)
        base, extension = os.path.splitext(table)
        shutil.copy(table, test.path(name + extension))
        for path in glob.glob(glob.escape(base) + ".*"):
            memo_extension = os.path.splitext(path)[1]
            if memo_extension.lower() in (".dbt", ".fpt"):
                shutil.copy(path, test.path(name + memo_extension))
        # The sessions seek and order by a character or numeric key.
        try:
            fields = random_session.Table(test.read_bytes(name + extension)).fields
        except (IndexError, ValueError) as error:
            return test, None, "the header cannot be read (%s)" % error
        keys = [f.number for f in fields if f.letter in "CN" and random_session.typable(f)]
        if index is None:
            index = keys[0] if keys else None
        if index not in keys:
            return test, None, "no character or numeric field to be the key"
    else:
        case = __import__("random_%s_case" % table)
        test = harness.HarbourTest(case.NAME, talvenor, hbmk2)
        case.build(test, ROOT)
        index = case.INDEX
    try:
        test.generate(index)
        test.compile()
    except harness.Failure as failure:
        return test, None, str(failure).splitlines()[0]
    return test, index, None


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tables", nargs="+")
    parser.add_argument("--talvenor", default=os.path.join(ROOT, "build", "talvenor"))
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--steps", type=int, default=40)
    parser.add_argument("--first-seed", type=int, default=1000)
    parser.add_argument("--index", type=int, default=None,
                        help="the key field's number (a C or N field; the first one unless given)")
    args = parser.parse_args(argv[1:])
    hbmk2 = shutil.which("hbmk2")
    if hbmk2 is None:
        print("hbmk2 is not on PATH (put ../shared/harbour/bin first)")
        return 2
    quiet = harness.HarbourTest.log
    harness.HarbourTest.log = lambda self, text: None
    found = 0
    for number, table in enumerate(args.tables, start=1):
        test, index, problem = prepare(table, number, os.path.abspath(args.talvenor), hbmk2,
                                       args.index)
        if problem:
            print("%s: no program to run: %s" % (table, problem))
            test.cleanup()
            continue
        structure = random_session.session_structure(test, index)
        deadline = time.monotonic() + args.seconds
        seed, sessions, steps = args.first_seed, 0, 0
        started = time.monotonic()
        while time.monotonic() < deadline:
            actions = random_session.make_session(seed, structure, args.steps)
            try:
                failure = random_session.run_actions(test, seed, actions, index)
            except (AssertionError, KeyError, ValueError, IndexError) as error:
                print("%s: seed %d: the sessions cannot model this table: %r" % (table, seed, error))
                break
            sessions, steps = sessions + 1, steps + len(actions)
            if failure is not None:
                found += 1
                short = random_session.shrink(test, seed, actions, index, 120)
                print("%s: seed %d fails: %s\nshortened to:\n%s\n" % (
                    table, seed, str(failure[0]).splitlines()[0], random_session.keys_of(short)))
            seed += 1
        print("%s: %d sessions, %d actions, %.0f s" % (table, sessions, steps, time.monotonic() - started))
        test.cleanup()
    harness.HarbourTest.log = quiet
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
