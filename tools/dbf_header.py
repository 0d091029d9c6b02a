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

Records can be made from values (record()), and the memo files beside a
table: NAME.DBT for dBASE III (dbt()) and NAME.FPT for a FoxPro table of
version FOXPRO_MEMO (fpt()). A Visual FoxPro table of every field type, its
null flags and its memo file: visual_foxpro_table().

From a script run as `python3 -`, import it with the tools folder on
PYTHONPATH.
"""

import struct

DBASE_III = 0x03            # a dBASE III table without a memo file
DBASE_III_MEMO = 0x83       # with its memo file NAME.DBT
VISUAL_FOXPRO = 0x30        # a Visual FoxPro table: a backlink after the
BACKLINK = 263              # terminator, I and T fields in binary
FILE_DATE = (88, 6, 15)     # 1988-06-15: a fixed date keeps the output the same
TERMINATOR = b"\x0d"
END_OF_FILE = b"\x1a"


def header_length(fields, version=DBASE_III):
    return 32 + 32 * len(fields) + 1 + (BACKLINK if version == VISUAL_FOXPRO else 0)


def record_length(fields):
    return 1 + sum(length for _, _, length, _ in fields)


# Visual FoxPro's field flags (descriptor byte 18) and its table flags
# (header byte 28): the memo file is there.
SYSTEM_FIELD, BINARY_FIELD = 0x01, 0x04
HAS_MEMO_FILE = 0x02


def field_flags(letter):
    """The flags Visual FoxPro gives a field of the letter."""
    if letter == "0":
        return SYSTEM_FIELD | BINARY_FIELD
    return BINARY_FIELD if letter in "QWGP" else 0


def header(fields, version=DBASE_III, record_count=0, date=FILE_DATE, table_flags=0):
    """The header, the field descriptors and the terminator."""
    out = bytearray(struct.pack("<B3BIHH16xB3x", version, *date, record_count,
                                header_length(fields, version), record_length(fields),
                                table_flags))
    offset = 1
    for name, letter, length, decimals in fields:
        # Visual FoxPro keeps each field's offset in the record, and its flags.
        where = offset if version == VISUAL_FOXPRO else 0
        flags = field_flags(letter) if version == VISUAL_FOXPRO else 0
        # A name is ASCII text, or the bytes as they stand (any other).
        out += struct.pack("<11scIBBB13x", name if isinstance(name, bytes) else name.encode("ascii"),
                           letter.encode("ascii"), where, length, decimals, flags)
        offset += length
    out += TERMINATOR
    if version == VISUAL_FOXPRO:
        out += bytes(BACKLINK)
    assert len(out) == header_length(fields, version)
    return bytes(out)


def table(fields, records=(), version=DBASE_III, date=FILE_DATE, table_flags=0):
    """A whole database file: the header, the records (each as stored, its
    deletion flag first) and the end-of-file mark."""
    records = list(records)
    for record in records:
        assert len(record) == record_length(fields), "a record of the wrong length"
    return (header(fields, version, len(records), date, table_flags) + b"".join(records)
            + END_OF_FILE)


# Records and memo files, for scripts that need tables with data in them.

FOXPRO_MEMO = 0xF5          # a FoxPro 2 table with its memo file NAME.FPT
DBT_BLOCK = 512             # a dBASE III memo file's block size
FPT_BLOCK = 64              # FoxPro's default memo block size
FPT_HEADER = 512            # bytes before the first FoxPro memo block
FPT_TEXT = 1                # FoxPro memo block type: text
JULIAN_DAY_OF_ORDINAL_0 = 1721425   # date.toordinal() + this: the Julian day


def field_text(letter, length, decimals, value):
    """One value as the fixed-width bytes a record stores: C a str, N and F
    a number (None: blank), D "YYYYMMDD" ("" or None: blank), L a bool
    (None: "?"), M a memo block number (None: blank); Visual FoxPro's I an
    int stored in 4 bytes and T a datetime.datetime (None: blank) in 8, the
    Julian day and the milliseconds of the day."""
    if letter == "I":
        return struct.pack("<i", value or 0)
    if letter == "T":
        if value is None:
            return bytes(8)
        ms = ((value.hour * 60 + value.minute) * 60 + value.second) * 1000
        return struct.pack("<ii", value.toordinal() + JULIAN_DAY_OF_ORDINAL_0, ms)
    if letter == "C":
        text = value.ljust(length)
    elif letter in "NF":
        text = ("" if value is None else "%.*f" % (decimals, value)).rjust(length)
    elif letter == "D":
        text = (value or "").ljust(length)
    elif letter == "L":
        text = "?" if value is None else ("T" if value else "F")
    elif letter == "M":
        text = ("" if value is None else str(value)).rjust(length)
    else:
        raise ValueError("no text for the type letter " + letter)
    if len(text) != length:
        raise ValueError("%r does not fit %s(%d)" % (value, letter, length))
    return text.encode("latin-1")


def record(fields, values, deleted=False):
    """One record as stored: the deletion flag, then each field's text."""
    assert len(values) == len(fields), "one value per field"
    return (b"*" if deleted else b" ") + b"".join(
        field_text(letter, length, decimals, value)
        for (_, letter, length, decimals), value in zip(fields, values))


def dbt(memos):
    """A dBASE III memo file for the memo texts (None: no memo), and the
    block number of each (None for None). Block 0 holds the next free block
    number (uint32 LE); each memo starts a block and ends in 0x1A 0x1A."""
    out = bytearray(DBT_BLOCK)
    numbers = []
    for text in memos:
        if text is None:
            numbers.append(None)
            continue
        numbers.append(len(out) // DBT_BLOCK)
        data = text.encode("latin-1") + b"\x1a\x1a"
        out += data + b"\x00" * (-len(data) % DBT_BLOCK)
    struct.pack_into("<I", out, 0, len(out) // DBT_BLOCK)
    return bytes(out), numbers


def fpt(memos, block_size=FPT_BLOCK):
    """A FoxPro memo file for the memo texts (None: no memo), and the block
    number of each. The 512-byte header holds the next free block number
    (uint32 BE) and the block size (uint16 BE at 6); each memo starts a
    block with its type and length (uint32 BE each), then the text."""
    out = bytearray(FPT_HEADER)
    numbers = []
    for text in memos:
        if text is None:
            numbers.append(None)
            continue
        numbers.append(len(out) // block_size)
        data = text.encode("latin-1")
        data = struct.pack(">II", FPT_TEXT, len(data)) + data
        out += data + b"\x00" * (-len(data) % block_size)
    struct.pack_into(">I", out, 0, len(out) // block_size)
    struct.pack_into(">H", out, 6, block_size)
    return bytes(out), numbers


def table_with_memos(fields, rows, version):
    """A whole database file whose rows hold memo fields' texts (None: no
    memo) in their places, and its memo file: NAME.FPT for FOXPRO_MEMO,
    NAME.DBT otherwise. Returns (table bytes, memo file bytes)."""
    rows = [list(row) for row in rows]
    memo_columns = [n for n, (_, letter, _, _) in enumerate(fields) if letter == "M"]
    memo_file, blocks = (fpt if version == FOXPRO_MEMO else dbt)(
        row[n] for row in rows for n in memo_columns)
    blocks = iter(blocks)
    records = [record(fields, [next(blocks) if n in memo_columns else value
                               for n, value in enumerate(row)]) for row in rows]
    return table(fields, records, version), memo_file


# Visual FoxPro's field types beyond dBASE III's, as the bytes a record holds.

def visual_foxpro_text(letter, length, decimals, value, memo_block):
    """One value of a Visual FoxPro field: B a float (8 bytes), Y a number
    (8 bytes, in ten-thousandths), V a str and Q bytes (NUL padded; the
    last byte holds the length of a shorter one, which its null flag
    marks), M, W, G and P a memo block number (4 bytes, 0: none); the others
    as field_text() writes them."""
    if letter == "B":
        return struct.pack("<d", value or 0.0)
    if letter == "Y":
        return struct.pack("<q", round((value or 0) * 10000))
    if letter in "VQ":
        data = value.encode("latin-1") if isinstance(value, str) else (value or b"")
        if len(data) >= length:
            return data[:length]
        return data + bytes(length - len(data) - 1) + bytes([len(data)])
    if letter in "MWGP":
        return struct.pack("<I", memo_block or 0)
    return field_text(letter, length, decimals, value)


def visual_foxpro_table(fields, rows):
    """A Visual FoxPro table (0x30) of `fields`, which may hold every type
    letter and end in _NullFlags ("0"), with the memo file for it. A row
    holds a value per field (for M, W, G and P the memo's text or bytes,
    None: none; for the null flags None). The null flags mark each V and Q
    value shorter than its field, one bit a V or Q field in field order.
    Returns (table bytes, memo file bytes): header byte 28 says that there
    is a memo file when a field keeps its value there."""
    memo_letters = {"M": FPT_TEXT, "W": 0, "G": 0, "P": 0}
    memo_file = bytearray(FPT_HEADER)
    records = []
    for row in rows:
        texts = []
        flags = 0
        bit = 0
        for (name, letter, length, decimals), value in zip(fields, row):
            block = None
            if letter in memo_letters and value is not None:
                data = value.encode("latin-1") if isinstance(value, str) else value
                block = len(memo_file) // FPT_BLOCK
                data = struct.pack(">II", memo_letters[letter], len(data)) + data
                memo_file += data + b"\x00" * (-len(data) % FPT_BLOCK)
            if letter in "VQ":
                data = value.encode("latin-1") if isinstance(value, str) else (value or b"")
                if len(data) < length:
                    flags |= 1 << bit
                bit += 1
            texts.append((letter, length, decimals, value, block))
        record_bytes = b" "
        for letter, length, decimals, value, block in texts:
            if letter == "0":
                record_bytes += flags.to_bytes(length, "little")
            else:
                record_bytes += visual_foxpro_text(letter, length, decimals, value, block)
        records.append(record_bytes)
    struct.pack_into(">I", memo_file, 0, len(memo_file) // FPT_BLOCK)
    struct.pack_into(">H", memo_file, 6, FPT_BLOCK)
    with_memo = any(letter in memo_letters for _, letter, _, _ in fields)
    return (table(fields, records, VISUAL_FOXPRO, table_flags=HAS_MEMO_FILE if with_memo else 0),
            bytes(memo_file))
