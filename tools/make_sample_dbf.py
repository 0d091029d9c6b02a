#!/usr/bin/env python3
"""Write a small sample dBASE III database: CUSTOMER.DBF and its memo file CUSTOMER.DBT.

Usage: python3 tools/make_sample_dbf.py [outdir]      (outdir defaults to examples/)

Standard library only.  The output is byte-for-byte deterministic: the "last
update" date in the header is fixed (1988-06-15) rather than today's date.

All names, companies, streets and phone numbers are invented; phone numbers use
the fictional 555-01xx range.

The database is written by dbf_header.py (version 0x83: a memo file is
present), with the records behind the header.
Memo file: 512-byte blocks; block 0 holds the next free block number (uint32 LE);
each memo starts on a block boundary and ends with 0x1A 0x1A.
"""

import os
import struct
import sys

import dbf_header

BLOCK = 512

# (name, type, length, decimals)
FIELDS = [
    ("CUSTNO",  "C",  6, 0),
    ("NAME",    "C", 30, 0),
    ("COMPANY", "C", 30, 0),
    ("STREET",  "C", 30, 0),
    ("CITY",    "C", 20, 0),
    ("STATE",   "C",  2, 0),
    ("ZIP",     "C", 10, 0),
    ("PHONE",   "C", 14, 0),
    ("BALANCE", "N", 10, 2),
    ("CREDIT",  "N",  6, 0),
    ("SINCE",   "D",  8, 0),
    ("ACTIVE",  "L",  1, 0),
    ("NOTES",   "M", 10, 0),
]

# One tuple per record, values in FIELDS order.  Dates are "YYYYMMDD", logicals
# True/False, memos a string or None (no memo: the field is left blank).
# The first element of each row is the deletion flag.
RECORDS = [
    (" ", "C00101", "Marta Quillfeather", "Quillfeather Stationers", "12 Lantern Row",
     "Brookhollow", "OR", "97999", "(503) 555-0101", 1234.50, 5000, "19850312", True,
     "Prefers invoices by post.\r\nAsk for Marta, not the front desk."),
    (" ", "C00102", "Tobias Wrenfield", "Wrenfield & Daughters", "408 Millstone Ave",
     "Cedar Gap", "VT", "05999", "(802) 555-0102", 0.00, 2500, "19860107", True, None),
    (" ", "C00103", "Ilse Marrow", "Marrowgate Tile Co.", "77 Foundry Lane",
     "Port Easley", "ME", "04999", "(207) 555-0103", -45.25, 1000, "19870921", False,
     "Account on hold pending returned shipment of glazed tile."),
    ("*", "C00104", "Dorian Pellbrook", "Pellbrook Feed & Seed", "1 Granary Rd",
     "Hallowmere", "KS", "67999", "(316) 555-0104", 310.00, 1500, "19840630", True,
     None),
    (" ", "C00105", "Ruth Ashcombe", "Ashcombe Bindery", "2290 Vellum St",
     "New Tarrow", "OH", "44999-0105", "(216) 555-0105", 98765.43, 99999, "19880101",
     True,
     "Large-volume customer.\r\nQuarterly review with sales.\r\n"
     + "Long memo spanning more than one 512-byte block: "
     + "lorem ipsum dolor sit amet " * 24),
    (" ", "C00106", "Emil Thistlewood", "", "9 Orchard Ct",
     "Fennick", "WA", "98999", "(206) 555-0106", 12.00, 0, "", False, None),
]


def field_text(ftype, length, decimals, value):
    """Format one value as the fixed-width text dBASE III stores in a record."""
    if ftype == "C":
        text = value.ljust(length)
    elif ftype == "N":
        text = ("%.*f" % (decimals, value)).rjust(length)
    elif ftype == "D":
        text = value.ljust(length)          # "YYYYMMDD", or 8 blanks when empty
    elif ftype == "L":
        text = "T" if value else "F"
    else:
        raise ValueError("unexpected type " + ftype)
    if len(text) != length:
        raise ValueError("value %r does not fit %s(%d)" % (value, ftype, length))
    return text.encode("ascii")


def build_memo(memos):
    """Return (dbt_bytes, block numbers) for the given memo texts (None = no memo)."""
    blocks = bytearray(BLOCK)               # block 0: header, filled in below
    numbers = []
    for text in memos:
        if text is None:
            numbers.append(None)
            continue
        numbers.append(len(blocks) // BLOCK)
        data = text.encode("ascii") + b"\x1a\x1a"
        pad = -len(data) % BLOCK
        blocks += data + b"\x00" * pad
    next_free = len(blocks) // BLOCK
    struct.pack_into("<I", blocks, 0, next_free)
    return bytes(blocks), numbers


def build_dbf(memo_numbers):
    has_memo = any(f[1] == "M" for f in FIELDS)
    records = []
    for row, memo_no in zip(RECORDS, memo_numbers):
        rec = bytearray(row[0].encode("ascii"))
        for (name, ftype, length, decimals), value in zip(FIELDS, row[1:]):
            if ftype == "M":
                rec += (b" " * length if memo_no is None
                        else str(memo_no).rjust(length).encode("ascii"))
            else:
                rec += field_text(ftype, length, decimals, value)
        records.append(bytes(rec))
    version = dbf_header.DBASE_III_MEMO if has_memo else dbf_header.DBASE_III
    return dbf_header.table(FIELDS, records, version)


def main(argv):
    outdir = argv[1] if len(argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), os.pardir, "examples")
    os.makedirs(outdir, exist_ok=True)
    memo_index = [i for i, f in enumerate(FIELDS) if f[1] == "M"][0] + 1
    dbt, numbers = build_memo(row[memo_index] for row in RECORDS)
    dbf = build_dbf(numbers)
    for fname, data in (("CUSTOMER.DBF", dbf), ("CUSTOMER.DBT", dbt)):
        path = os.path.join(outdir, fname)
        with open(path, "wb") as f:
            f.write(data)
        print("wrote %s (%d bytes)" % (os.path.normpath(path), len(data)))


if __name__ == "__main__":
    main(sys.argv)
