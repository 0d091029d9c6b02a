"""Runs one database's Harbour end-to-end test.

Usage: python3 harbour_test.py CASE TALVENOR SOURCE_DIR

CASE names tests/harbour/CASE_case.py, which has NAME (the database), INDEX
(the index field typed at talvenor's prompt), perhaps OPTIONS (talvenor's
options beside --harbour), LIBRARIES (the hbmk2 files of the Harbour
libraries it links, such as hbnetio.hbc) and NEEDS (the programs it runs,
such as Harbour's NETIO server), build(test, source_dir) to write the
database into the test's folder, and run(test) with its steps.
Exit status 0 when every check held, 1 when one did not, and 77 (skipped)
when hbmk2 or a program the case needs is not on PATH as the test runs:
Harbour is not in every build environment, and may be installed after the
build tree was made. With TALVENOR_HARBOUR_REQUIRED set (CI, where Harbour
is at hand) a missing program is a failure, never a skip.
"""

import importlib
import os
import shutil
import sys

SKIPPED = 77


def missing(what):
    """Skipped, or failed where Harbour must be there."""
    if os.environ.get("TALVENOR_HARBOUR_REQUIRED"):
        print("FAIL: " + what + " (TALVENOR_HARBOUR_REQUIRED is set)")
        return 1
    print("skipped: " + what)
    return SKIPPED


def main(argv):
    case, talvenor, source_dir = argv[1:4]
    talvenor, source_dir = os.path.abspath(talvenor), os.path.abspath(source_dir)
    hbmk2 = shutil.which("hbmk2")
    if hbmk2 is None:
        return missing("hbmk2 (Harbour) is not on PATH, so harbour.%s cannot compile "
                       "the generated program" % case)
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import harness
    module = importlib.import_module(case + "_case")
    for needed in getattr(module, "NEEDS", ()):
        if shutil.which(needed) is None:
            return missing("%s is not on PATH, so harbour.%s cannot run" % (needed, case))
    test = harness.HarbourTest(module.NAME, talvenor, hbmk2)
    try:
        module.build(test, source_dir)
        test.generate(module.INDEX, getattr(module, "OPTIONS", ()))
        test.compile(getattr(module, "LIBRARIES", ()))
        module.run(test)
    except harness.Failure as failure:
        print("FAIL: %s\n(the test's files are kept in %s)" % (failure, test.work))
        return 1
    finally:
        test.close_programs()
    test.cleanup()
    print("harbour.%s: every check held" % case)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
