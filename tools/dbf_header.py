"""The dBASE III database layout, written: the one writer of DBF bytes for the
tools and the shell scripts (the C++ tests have tests/dbf_builder.h).

Standard library only; the output is byte-for-byte deterministic.

  header      32 bytes: version byte, date of last update YY MM DD (years
              since 1900), record count (uint32 LE), header length
              = 32 + 32*n + 1 (uint16 LE), record length = 1 + the sum of the
              field lengths (uint16 LE), 20 zero bytes
  descriptors 32 bytes per field: name (11 bytes, NUL padded), type letter,
              4 zero bytes, length, decimal count, 14 zero bytes
  0x0D        terminator
  records     deletion flag (' ' or '*') and the fixed-width field texts
  0x1A        end of file

A field is (name, type letter, length, decimal count).

From a script run as `python3 -`, import it with the tools folder on
PYTHONPATH.
"""

import struct

DBASE_III = 0x03            # a dBASE III table without a memo file
DBASE_III_MEMO = 0x83       # with its memo file NAME.DBT
FILE_DATE = (88, 6, 15)     # 1988-06-15: a fixed date keeps the output the same
TERMINATOR = b"\x0d"
END_OF_FILE = b"\x1a"


def header_length(fields):
    return 32 + 32 * len(fields) + 1


def record_length(fields):
    return 1 + sum(length for _, _, length, _ in fields)


def header(fields, version=DBASE_III, record_count=0, date=FILE_DATE):
    """The header, the field descriptors and the terminator."""
    out = bytearray(struct.pack("<B3BIHH20x", version, *date, record_count,
                                header_length(fields), record_length(fields)))
    for name, letter, length, decimals in fields:
        out += struct.pack("<11sc4xBB14x", name.encode("ascii"),
                           letter.encode("ascii"), length, decimals)
    out += TERMINATOR
    assert len(out) == header_length(fields)
    return bytes(out)


def table(fields, records=(), version=DBASE_III, date=FILE_DATE):
    """A whole database file: the header, the records (each as stored, its
    deletion flag first) and the end-of-file mark."""
    records = list(records)
    for record in records:
        assert len(record) == record_length(fields), "a record of the wrong length"
    return (header(fields, version, len(records), date) + b"".join(records)
            + END_OF_FILE)
