#!/usr/bin/env python3
"""Write the structure-only dBASE III databases of the golden program tests.

Usage: python3 tools/make_golden_databases.py [outdir]   (outdir defaults to tests/golden/)

Standard library only; the output is byte-for-byte deterministic.  Each file
holds a header, the field descriptors, the terminator and the end-of-file
mark, and no records: Talvenor reads the structure and nothing else.

The files are written by dbf_header.py: version 0x03 (but where VERSIONS
says another), the fixed date 1988-06-15, record count 0; header byte 29
(the language driver, which names the code page) 0, but where
LANGUAGE_DRIVERS says another.

The golden cases CUSTOMER (examples/CUSTOMER.DBF) and LIBRARY
(tests/fixtures/LIBRARY.DBF) use files made elsewhere; this script writes the
others.  tests/golden_program_test.cc names each database with the index field
answer it is run with.
"""

import os
import sys

import dbf_header

# Database name -> fields as (name, type letter, length, decimal count).
DATABASES = {}

# A two-letter name, so the procedure prefix is the whole name; one field.
# Index field 1.
DATABASES["AB"] = [
    ("NAME", "C", 25, 0),
]

# Fifty fields, the most a database may have: every type letter Talvenor
# knows, one it does not (F), numeric fields with fewer, as many and more
# decimals than digits, a character field of length 200, names of 1 and 10
# characters, memo fields in the middle and fields 41 to 50 on the second
# column of the form a second time.  Index field 25.
DATABASES["ALLTYPES"] = [
    ("ITEMNO",     "C",   6, 0),   # 1
    ("REMARKTEXT", "C", 200, 0),   # 2: ten-character name, length above 127
    ("QTY",        "N",   5, 0),   # 3: no decimals
    ("PRICE",      "N",   8, 2),   # 4: decimals below the length
    ("RATIO",      "N",   3, 3),   # 5: decimals equal to the length
    ("FRACTION",   "N",   2, 5),   # 6: decimals above the length
    ("ORDERED",    "D",   8, 0),   # 7
    ("PAID",       "L",   1, 0),   # 8
    ("NOTES",      "M",  10, 0),   # 9
    ("WEIGHT",     "F",  12, 4),   # 10: dBASE IV's F, numeric to the program
    ("X",          "C",   1, 0),   # 11: one-character name
    ("ZIP",        "C",   5, 0),   # 12
    ("STATE",      "C",   2, 0),   # 13
    ("TOTAL",      "N",  12, 2),   # 14
    ("SHIPPED",    "D",   8, 0),   # 15
    ("TAXABLE",    "L",   1, 0),   # 16
    ("HISTORY",    "M",  10, 0),   # 17
    ("CITY",       "C",  20, 0),   # 18
    ("COUNT",      "N",   3, 0),   # 19
    ("PHONE",      "C",  14, 0),   # 20: last field of the first form column
    ("STREET",     "C",  30, 0),   # 21: first field of the second form column
    ("RATE",       "N",   6, 4),   # 22
    ("DUE",        "D",   8, 0),   # 23
    ("ACTIVE",     "L",   1, 0),   # 24
    ("PARTNO",     "C",  12, 0),   # 25: the index field
    ("COMMENTS",   "M",  10, 0),   # 26
    ("VENDOR",     "C",  30, 0),   # 27
    ("COST",       "N",  10, 2),   # 28
    ("RECEIVED",   "D",   8, 0),   # 29
    ("RUSH",       "L",   1, 0),   # 30
    ("BIN",        "C",   4, 0),   # 31
    ("ONHAND",     "N",   7, 0),   # 32
    ("DIMENSION",  "F",   8, 2),   # 33: F again
    ("COLOR",      "C",  10, 0),   # 34
    ("DISCOUNT",   "N",   4, 1),   # 35
    ("COUNTED",    "D",   8, 0),   # 36
    ("RETIRED",    "L",   1, 0),   # 37
    ("CATEGORY",   "C",   8, 0),   # 38
    ("MARGIN",     "N",   5, 3),   # 39
    ("BUYER",      "C",  20, 0),   # 40: last field of the form's 40 positions
    ("REGION",     "C",   3, 0),   # 41: the first field of the form's second page
    ("LEADDAYS",   "N",   3, 0),   # 42
    ("REORDERED",  "D",   8, 0),   # 43
    ("STOCKED",    "L",   1, 0),   # 44
    ("WARNINGS",   "M",  10, 0),   # 45
    ("GRADE",      "C",   1, 0),   # 46
    ("VOLUME",     "N",  19, 4),   # 47
    ("CHECKED",    "D",   8, 0),   # 48
    ("APPROVED",   "L",   1, 0),   # 49
    ("SUPPLIERNO", "C",  10, 0),   # 50
]

# Memo fields around a single other field, which is the index field; the
# last field is a memo field.  Index field 2.
DATABASES["JOURNAL"] = [
    ("SUMMARY", "M", 10, 0),
    ("ENTRYNO", "N",  6, 0),
    ("DETAIL",  "M", 10, 0),
    ("HISTORY", "M", 10, 0),
]

# A table whose header names its code page: German cp850 (byte 29 = 0x10).
# Index field 1.
DATABASES["KUNDEN"] = [
    ("NAME",    "C", 30, 0),
    ("ORT",     "C", 20, 0),
    ("UMSATZ",  "N", 10, 2),
    ("NOTIZEN", "M", 10, 0),
]
# A FoxPro 2 table with its memos in VISITS.FPT, its text in cp1252 (byte 29
# = 0x03): Harbour's program opens it with DBFCDX and keeps its index in
# VISITS.CDX.  Index field 1.
DATABASES["VISITS"] = [
    ("VISITOR", "C", 20, 0),
    ("ARRIVED", "D",  8, 0),
    ("ROOM",    "N",  4, 0),
    ("NOTES",   "M", 10, 0),
]
# Names a program cannot write: a hyphen, a letter outside ASCII (cp850's
# O with diaeresis), a memo field's with a hyphen; and two fields of one
# name, the key the first of them.  Index field 1.
DATABASES["POINTS"] = [
    ("Point_ID",      "C",  8, 0),
    ("marker-col",    "C", 10, 0),
    (b"GR\x99SSE",    "N",  5, 1),
    ("note-text",     "M", 10, 0),
    ("POINT_ID",      "N",  6, 0),
    ("SEEN",          "D",  8, 0),
]
LANGUAGE_DRIVERS = {"KUNDEN": 0x10, "VISITS": 0x03, "POINTS": 0x02}
VERSIONS = {"VISITS": dbf_header.FOXPRO_MEMO}

# Twenty-one fields, indexed on the last, which stands alone at the top of
# the second form column.  Index field 21.
DATABASES["STOCK"] = [
    ("DESCRIPT",  "C", 40, 0),
    ("MAKER",     "C", 25, 0),
    ("MODEL",     "C", 15, 0),
    ("SERIAL",    "C", 20, 0),
    ("BOUGHT",    "D",  8, 0),
    ("PRICE",     "N",  9, 2),
    ("QTY",       "N",  4, 0),
    ("MINQTY",    "N",  4, 0),
    ("LOCATION",  "C", 10, 0),
    ("SHELF",     "C",  3, 0),
    ("WEIGHT",    "N",  7, 3),
    ("FRAGILE",   "L",  1, 0),
    ("INSURED",   "L",  1, 0),
    ("NOTES",     "M", 10, 0),
    ("SUPPLIER",  "C", 30, 0),
    ("CONTACT",   "C", 30, 0),
    ("PHONE",     "C", 14, 0),
    ("LASTCOUNT", "D",  8, 0),
    ("COUNTEDBY", "C",  3, 0),
    ("VALUE",     "N", 11, 2),
    ("PARTNO",    "C", 10, 0),
]


def main(argv):
    outdir = argv[1] if len(argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), os.pardir, "tests", "golden")
    os.makedirs(outdir, exist_ok=True)
    for database, fields in DATABASES.items():
        assert len(database) <= 8 and database == database.upper()
        assert len(fields) <= 50
        path = os.path.join(outdir, database + ".DBF")
        data = bytearray(dbf_header.table(fields, version=VERSIONS.get(database, dbf_header.DBASE_III)))
        data[29] = LANGUAGE_DRIVERS.get(database, 0)
        data = bytes(data)
        with open(path, "wb") as f:
            f.write(data)
        print("wrote %s (n = %d, %d bytes)"
              % (os.path.normpath(path), len(fields), len(data)))


if __name__ == "__main__":
    main(sys.argv)
