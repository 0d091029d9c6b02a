"""Random sessions of a compiled program against a model of its table.

A session is a list of actions made from a seed and the table's structure
alone (no record is looked at to make it): menu letters, values typed into
the form (fitting their field and not: too long, of the wrong kind,
national letters, emptied), Esc, Enter, arrows, PgDn, Ctrl+W, Y, N and
Enter at confirmations, the memo windows, export and import, Report,
Label, Quit, and SIGTERM or SIGKILL in the middle. An action is resolved
against the model when it runs (a Seek of "the key of the third record in
index order"), so that a shortened session still means something.

The model knows what the table must hold: each confirmed step changes it,
nothing else does. After each confirmed step, after each end of the
program and at the end the table's file is read as bytes (never by Harbour
or Talvenor) and compared: every record, every field; a field nobody typed
into keeps its bytes; the header's record count; the memo texts through
python3-dbf. After every step the form must show the record the model is
on, and the screen must show no run-time error. At the end every key is
sought and found. A failure names its seed and the shortest action list
found that still fails.
"""

import datetime
import decimal
import os
import random
import re
import signal
import struct
import time

import harness
from harness import Failure, Key

ESC, ENTER = harness.ESC, harness.ENTER
PGDN, PGUP, UP, DOWN, HOME = Key("NPage"), Key("PPage"), Key("Up"), Key("Down"), Key("Home")
CTRL_W, CTRL_Y = harness.CTRL_W, harness.CTRL_Y
# A lone Esc is told from the start of an escape sequence by a pause.
ESC_PAUSE = 0.12

EDITABLE = "CNDL"           # the types whose values the sessions type
CODE_PAGES = {0x01: "cp437", 0x02: "cp850", 0x03: "cp1252", 0x58: "cp1252", 0x59: "cp1252", 0x64: "cp852",
              0x65: "cp866", 0x57: "cp1252", 0xC8: "cp1250", 0xC9: "cp1251"}
NATIONAL = "äöüÄÖÜßéèçñåø"
ERROR_TEXTS = ("Error BASE/", "Error DBF", "Error TERM", "Called from", "The program ends here")


class Field:
    def __init__(self, number, name, letter, length, decimals, offset):
        self.number, self.name, self.letter = number, name, letter
        self.length, self.decimals, self.offset = length, decimals, offset
        self.var = self.row = self.col = self.picture = None
        self.page = 1                # of the form's pages
        self.null_bit = None         # its bit in Visual FoxPro's _NullFlags: it may be NULL

    def __repr__(self):
        return "%s %s(%d,%d)" % (self.name, self.letter, self.length, self.decimals)


class Table:
    """The table's structure and records as its file holds them."""

    def __init__(self, data):
        self.version = data[0]
        self.count = struct.unpack_from("<I", data, 4)[0]
        self.header_length, self.record_length = struct.unpack_from("<HH", data, 8)
        self.encoding = CODE_PAGES.get(data[29], "cp437")
        self.fields = []
        offset, at, bits = 1, 32, 0
        while at + 32 <= self.header_length and data[at] not in (0x0D, 0x00):
            d = data[at:at + 32]
            name = d[:11].split(b"\0")[0].decode("latin-1")
            f = Field(len(self.fields) + 1, name, chr(d[11]), d[16], d[17], offset)
            # The engine's bits, field by field: a varchar's length bit, then
            # the null bit of a field that may be NULL.
            if self.version in (0x30, 0x31, 0x32) and f.letter != "0":
                bits += 1 if f.letter in "VQ" else 0
                if d[18] & 0x02:
                    f.null_bit, bits = bits, bits + 1
            self.fields.append(f)
            offset += d[16]
            at += 32
        self.null_flags = next((f for f in self.fields if f.letter == "0"), None)
        self.records = [data[self.header_length + n * self.record_length:
                             self.header_length + (n + 1) * self.record_length]
                        for n in range(self.count)]


# Values: C a str as wide as its field, N a Decimal (None: blank), D a date
# or None, L a bool or None, M a str.

def decode(field, raw, encoding):
    text = raw.decode(encoding, errors="replace") if field.letter == "C" else raw.decode("latin-1")
    if field.letter == "C":
        return text
    if field.letter in "NF":
        try:
            return decimal.Decimal(text.strip()) if text.strip() else None
        except decimal.InvalidOperation:     # no number: the engine reads what it can
            return None
    if field.letter == "D":
        try:
            return datetime.date(int(text[:4]), int(text[4:6]), int(text[6:8]))
        except ValueError:
            return None
    if field.letter == "L":
        return True if text in "TtYy" and text.strip() else (False if text in "FfNn" and text.strip() else None)
    return raw


def encode(field, value, encoding):
    """The bytes the engine stores for a value it writes."""
    if field.letter == "C":
        return value.encode(encoding)
    if field.letter in "NF":
        return format(decimal.Decimal(value or 0), ".%df" % field.decimals).rjust(field.length).encode()
    if field.letter == "D":
        return value.strftime("%Y%m%d").encode() if value else b" " * 8
    if field.letter == "L":
        return b"T" if value else b"F"
    raise AssertionError(field)


def records_said(count, done, name):
    """What the program says a transfer did."""
    return "%d record%s %s %s" % (count, "" if count == 1 else "s", done, name)


def same_value(field, a, b):
    """Whether the program takes two values of a field as one: a blank
    number is 0 to it, and a blank or unknown logical .F."""
    if field.letter in "NF":
        return decimal.Decimal(a or 0) == decimal.Decimal(b or 0)
    if field.letter == "L":
        return bool(a) == bool(b)
    return a == b


def typable(field):
    """A field whose values the sessions type and the model knows: C, D, L,
    and N with room for a digit before its decimals."""
    if field.letter == "N":
        return field.length - (field.decimals + 1 if field.decimals else 0) >= 1
    return field.letter in EDITABLE


def shown(field, value):
    """What the form shows of a value in its GET."""
    if field.letter == "C":
        return value[:20]
    if field.letter in "NF":
        width = len(field.picture)
        return format(decimal.Decimal(value or 0), ".%df" % field.decimals).rjust(width)
    if field.letter == "D":
        return value.strftime("%m/%d/%Y") if value else "  /  /    "
    if field.letter == "L":
        return "T" if value else "F"
    raise AssertionError(field)


def blank(field, today):
    if not typable(field):
        return None
    return {"C": " " * field.length, "N": decimal.Decimal(0), "F": decimal.Decimal(0),
            "D": today, "L": True}[field.letter]


def table_file(test):
    """The table's file in the work folder, in the letter case it has."""
    for name in os.listdir(test.work):
        if name.upper() == test.name.upper() + ".DBF":
            return name
    raise Failure("no %s.DBF in %s" % (test.name, test.work))


def memo_texts(test, table, data):
    """Each record's memo texts, read from the memo file's bytes: a dBASE
    III block up to its first 0x1A, a FoxPro block by its length."""
    memo_fields = [f for f in table.fields if f.letter == "M"]
    if not memo_fields:
        return [{} for _ in range(struct.unpack_from("<I", data, 4)[0])]
    fpt = table.version in (0x30, 0x31, 0x32, 0xF5)
    base = os.path.join(test.work, test.name)
    memo = b""
    for ext in ((".FPT", ".fpt") if fpt else (".DBT", ".dbt")):
        if os.path.exists(base + ext):
            with open(base + ext, "rb") as f:
                memo = f.read()
    block_size = struct.unpack_from(">H", memo, 6)[0] if fpt and memo else 512
    out = []
    count = struct.unpack_from("<I", data, 4)[0]
    for n in range(count):
        raw = data[table.header_length + n * table.record_length:
                   table.header_length + (n + 1) * table.record_length]
        texts = {}
        for f in memo_fields:
            cell = raw[f.offset:f.offset + f.length]
            if f.length == 4:
                block = struct.unpack("<I", cell)[0]
            else:
                digits = cell.strip(b" \0")
                block = int(digits) if digits.isdigit() else 0
            text = b""
            head = 8 if fpt else 1                # a block past the file's end: none
            if block and block * block_size + head <= len(memo):
                at = block * block_size
                if fpt:
                    length = struct.unpack_from(">I", memo, at + 4)[0]
                    text = memo[at + 8:at + 8 + length]
                else:
                    text = memo[at:].split(b"\x1a")[0]
            texts[f.name.upper()] = text.decode(table.encoding, errors="replace")
        out.append(texts)
    return out


class Record:
    def __init__(self, raw, fields, encoding, memos=None):
        self.raw = raw                       # as it was before the session; None: added
        self.deleted = raw is not None and raw[:1] == b"*"
        self.values = {}
        self.written = {}                    # field name: the bytes an Edit last wrote there
        for f in fields:
            if typable(f):
                self.values[f.name] = decode(f, raw[f.offset:f.offset + f.length], encoding) \
                    if raw is not None else None
        self.memos = dict(memos or {})


class Place:
    def __init__(self):
        self.at, self.bof, self.ok, self.deleted_in_run = None, False, True, False
        self.page = 1


class Model:
    """What the table holds and where each copy of the program is in it."""

    def __init__(self, table, key, memos, today):
        self.table, self.key, self.today = table, key, today
        self.fields = table.fields
        self.encoding = table.encoding
        self.records = [Record(raw, self.fields, self.encoding, m)
                        for raw, m in zip(table.records, memos)]
        self.gets = [f for f in self.fields if f.var]
        self.memo_fields = [f for f in self.fields if f.letter == "M"]
        self.exports = {}                    # file name: the records it holds
        self.places = [Place(), Place()]
        self.place = self.places[0]

    # Where each copy of the program is: its record, BOF, the answer its
    # confirmations start from, whether its user deleted in this run.
    at = property(lambda self: self.place.at, lambda self, v: setattr(self.place, "at", v))
    bof = property(lambda self: self.place.bof, lambda self, v: setattr(self.place, "bof", v))
    ok = property(lambda self: self.place.ok, lambda self, v: setattr(self.place, "ok", v))
    deleted_in_run = property(lambda self: self.place.deleted_in_run,
                              lambda self, v: setattr(self.place, "deleted_in_run", v))

    def start_run(self):
        self.place.page = 1
        self.place.deleted_in_run = False
        self.place.ok = True
        self.place.at = self.top()
        self.place.bof = self.at is None          # the top of an empty table is its end too

    def refresh(self):
        """The shared program's turn of the menu: the record read anew, one
        another copy deleted passed over."""
        if self.at is None or self.bof:    # at BOF the record was just read
            return
        if self.records[self.at - 1].deleted:
            self.skip(1)
            if self.at is None:
                self.at = self.bottom()
                self.bof = self.at is None

    # Index order: the live records by key, then record number.
    def key_of(self, number):
        value = self.records[number - 1].values[self.key.name]
        if self.key.letter == "C":
            return (value.encode(self.encoding),)
        return (value if value is not None else decimal.Decimal(0),)

    def ordered(self, also=None):
        numbers = [n for n in range(1, len(self.records) + 1)
                   if not self.records[n - 1].deleted or n == also]
        return sorted(numbers, key=lambda n: (self.key_of(n), n))

    def top(self):
        order = self.ordered()
        return order[0] if order else None

    def bottom(self):
        order = self.ordered()
        return order[-1] if order else None

    def go_top(self):
        """GOTO TOP (or BOTTOM): at the end of an empty table both BOF and EOF."""
        self.at = self.top()
        self.bof = self.at is None

    def go_bottom(self):
        self.at = self.bottom()
        self.bof = self.at is None

    def skip(self, direction):
        """SKIP 1 or SKIP -1 from the record shown (deleted or not)."""
        if self.at is None:
            if direction < 0:
                self.at = self.bottom()
                self.bof = self.at is None
            return
        order = self.ordered(also=self.at)
        place = order.index(self.at) + direction
        while 0 <= place < len(order) and self.records[order[place] - 1].deleted:
            place += direction
        if place < 0:
            self.bof, self.at = True, self.top()
        elif place >= len(order):
            self.bof, self.at = False, None
        else:
            self.bof, self.at = False, order[place]

    def current(self):
        if self.at is None:
            return None
        return self.records[self.at - 1]

    def shown_values(self):
        """The form's values of the record shown (blanks at the end of file)."""
        record = self.current()
        values = {}
        for f in self.gets:
            if not typable(f):
                values[f.name] = None
            elif record is None:
                values[f.name] = {"C": " " * f.length, "N": None, "D": None, "L": False}[f.letter]
            else:
                values[f.name] = record.values[f.name]
        return values

    def live_in_order(self):
        return [self.records[n - 1] for n in self.ordered()]

    def append(self, values):
        """A record the program appends: these values, its memos empty."""
        record = Record(None, self.fields, self.encoding)
        record.values = dict(values)
        record.memos = {f.name.upper(): "" for f in self.memo_fields}
        self.records.append(record)

    def pack(self):
        self.records = [r for r in self.records if not r.deleted]

    # The bytes the table must hold: a record there before keeps the bytes
    # of every field but those an Edit gave a value other than the one it
    # held; one added has each of its fields written.
    def expected_record(self, record):
        out = bytearray(record.raw if record.raw is not None else b" " * self.table.record_length)
        out[0:1] = b"*" if record.deleted else b" "
        for f in self.gets:
            if not typable(f):
                continue
            if record.raw is None:
                out[f.offset:f.offset + f.length] = encode(f, record.values[f.name], self.encoding)
            elif f.name in record.written:
                out[f.offset:f.offset + f.length] = record.written[f.name]
                # A value written is no NULL.
                flags = self.table.null_flags
                if f.null_bit is not None and flags is not None:
                    at = flags.offset + f.null_bit // 8
                    out[at] &= ~(1 << f.null_bit % 8) & 0xFF
        return bytes(out)

    def written_fields(self, record):
        """The fields whose bytes the model knows: all of a record there
        before, the program's own of one added."""
        if record.raw is not None:
            return [f for f in self.fields if f.letter != "M"]
        return [f for f in self.gets if typable(f)]


class GetForm:
    """What READ does with the keys a session types, for the GETs of the
    form: C overwritten from the left, a field typed full goes on to the
    next; N cleared by its first digit, '.' to the decimals, letters refused;
    D digits over MM/DD/YYYY, a date that is no date kept until mended; L Y
    or N. Enter, Down and Up move, PgDn and Ctrl+W end it, Esc ends it and
    forgets the field it is in. A form of two pages is read a page at a
    time from the first: leaving the first page (past its last field, PgDn)
    goes on to the second, PgUp there back to the first; Esc and Ctrl+W end
    the form on either, as do PgUp on the first and leaving the second."""

    def __init__(self, gets, values):
        self.gets, self.values = gets, dict(values)
        self.second = second_page_start(gets)
        self.page = 1
        self.at = 0
        self.done = False
        self.enter()

    def page_range(self):
        if self.second is None:
            return 0, len(self.gets)
        return (0, self.second) if self.page == 1 else (self.second, len(self.gets))

    def read_ends(self, key):
        """The page's READ ended by `key` (ENTER: past its last field)."""
        if self.second is None or key is CTRL_W or (key is PGUP and self.page == 1):
            self.done = True
        elif key is PGUP:
            self.page, self.at = 1, 0
            self.enter()
        elif self.page == 1:
            self.page, self.at = 2, self.second
            self.enter()
        else:
            self.done = True

    def enter(self):
        f = self.gets[self.at]
        if not typable(f):
            self.buffer, self.pos, self.clear, self.changed = [], 0, False, False
            return
        self.buffer = self.text_of(f, self.values[f.name])
        self.pos = 0
        self.clear = f.letter == "N"
        self.changed = False

    def text_of(self, f, value):
        if f.letter == "C":
            return list(value)
        if f.letter == "N":
            return list(shown(f, value))
        if f.letter == "D":
            return list(shown(f, value))
        return list(shown(f, value))

    def editable(self, f, pos):
        if f.letter == "D":
            return pos not in (2, 5)
        if f.letter == "N":
            return f.picture[pos] == "9"
        return True

    def value(self):
        f = self.gets[self.at]
        if not typable(f):
            return self.values.get(f.name), True
        text = "".join(self.buffer)
        if f.letter == "C":
            return text, True
        if f.letter == "N":
            digits = text.replace(" ", "")
            return decimal.Decimal(digits if digits.strip(".") else "0").quantize(
                decimal.Decimal(1).scaleb(-f.decimals)), True
        if f.letter == "D":
            if text == "  /  /    ":
                return None, True
            try:
                return datetime.date(int(text[6:10]), int(text[0:2]), int(text[3:5])), True
            except ValueError:
                return None, False
        return text in ("Y", "T"), True

    def leave(self, to, ending=None):
        """Assigns the field and goes to GET `to` (past the page's last:
        its READ ends), or ends the READ with the key `ending`; a date that
        is no date stays, from its first place."""
        value, valid = self.value()
        if not valid:
            self.pos = 0
            return False
        f = self.gets[self.at]
        if self.changed:
            self.values[f.name] = value
        first, end = self.page_range()
        if ending is not None or to >= end:
            self.read_ends(ending or ENTER)
            return True
        self.at = max(to, first)
        self.enter()
        return True

    def type(self, char):
        f = self.gets[self.at]
        if not typable(f):
            raise AssertionError("typed into %r" % f)
        if f.letter == "N" and char == ".":
            if f.decimals:
                point = f.picture.index(".")
                whole = "".join(self.buffer[:point]).strip()
                self.buffer[:point] = list(whole.rjust(point))
                self.pos = point + 1
                self.clear = False
                self.changed = True
            return
        if f.letter == "N" and not char.isdigit():
            return
        if f.letter == "D" and not char.isdigit():
            return
        if f.letter == "L":
            if char.upper() not in "YNTF":
                return
            char = "T" if char.upper() in "YT" else "F"
        while self.pos < len(self.buffer) and not self.editable(f, self.pos):
            self.pos += 1
        if self.clear:
            self.buffer = [" " if self.editable(f, n) else c for n, c in enumerate(self.buffer)]
            if f.letter == "N" and f.decimals:
                point = f.picture.index(".")
                self.buffer[point + 1:] = list("0" * f.decimals)
            self.clear = False
        self.buffer[self.pos] = char
        self.changed = True
        self.pos += 1
        while self.pos < len(self.buffer) and not self.editable(f, self.pos):
            self.pos += 1
        if self.pos >= len(self.buffer):
            self.leave(self.at + 1)

    def key(self, key):
        if self.done:
            raise AssertionError("a key after the end of the form")
        if isinstance(key, str):
            for char in key:
                if self.done:
                    raise AssertionError("typed past the end of the form")
                self.type(char)
            return
        f = self.gets[self.at]
        first, end = self.page_range()
        if key is ENTER or key is DOWN:
            self.leave(self.at + 1) if self.at + 1 < end or key is ENTER else None
        elif key is UP:
            self.leave(self.at - 1) if self.at > first else None
        elif key is PGDN or key is PGUP or key is CTRL_W:
            self.leave(self.at, ending=key)
        elif key is ESC:
            self.done = True
        elif key is CTRL_Y:
            for n in range(self.pos, len(self.buffer)):
                if self.editable(f, n):
                    self.buffer[n] = " "
            self.clear = False
            self.changed = True
        elif key is HOME:
            self.pos = 0
        else:
            raise AssertionError(key)


# The actions of a session: (kind, parameters), parameters drawn from the
# seed. Typed values are made when the action is made; "the record" and
# "the key" are found in the model when it runs.

def typed_value(rng, f, encoding, key=False):
    """A text to type into the field, and what it is. A key is typed without
    national letters: the model orders keys by their bytes, not by a code
    page's order of letters."""
    kind = rng.choice(["fits", "fits", "fits", "long", "wrong", "national", "empty"])
    if key and kind == "national":
        kind = "fits"
    if f.letter == "C":
        if kind == "empty":
            return "empty", None
        letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -.,"
        if kind == "national":
            usable = [c for c in NATIONAL if _encodes(c, encoding)]
            letters = "AB" + "".join(usable)
        length = rng.randint(1, f.length) if kind != "long" else f.length + rng.randint(1, 3)
        text = "".join(rng.choice(letters) for _ in range(length))
        if kind != "long" and text.strip() == "":
            text = "X" + text[1:]
        return kind, text
    if f.letter == "N":
        whole = f.length - (f.decimals + 1 if f.decimals else 0)
        if kind == "empty":
            return "empty", None
        if kind == "wrong":
            return "wrong", "ab"
        if kind == "long" and not f.decimals:
            return "long", "9" * (whole + 1)
        digits = str(rng.randint(0, 10 ** min(whole, 6) - 1))
        if f.decimals and rng.random() < 0.6:
            digits += "." + str(rng.randint(0, 10 ** f.decimals - 1)).zfill(f.decimals)[:rng.randint(1, f.decimals)]
        return "fits", digits
    if f.letter == "D":
        if kind == "empty":
            return "empty", None
        if kind == "wrong":
            return "wrong", "13452024"
        day = datetime.date(1990, 1, 1) + datetime.timedelta(days=rng.randint(0, 15000))
        return "fits", day.strftime("%m%d%Y")
    if f.letter == "L":
        if kind == "wrong":
            return "wrong", "X"
        return "fits", rng.choice("YNyn")
    raise AssertionError(f)


def _encodes(char, encoding):
    try:
        char.encode(encoding)
        return True
    except UnicodeEncodeError:
        return False


def second_page_start(gets):
    """Where the GETs of the form's second page begin; None: one page."""
    return next((n for n, f in enumerate(gets) if f.page == 2), None)


def form_keys(rng, gets, encoding, key_name=None):
    """The keys of one form: for some fields a value typed, then how the
    form is left (on a form of two pages, PgDn and PgUp may turn the page
    and the form go on)."""
    keys = []
    at = 0
    second = second_page_start(gets)
    for turn in range(4):
        at = form_page_keys(rng, gets, encoding, key_name, keys, at, second)
        if at >= len(gets):
            return keys
        ending = rng.choice([PGDN, CTRL_W, ESC, ESC, PGDN, PGUP] if turn < 3 else [CTRL_W, ESC])
        keys.append(ending)
        if second is None or ending in (CTRL_W, ESC):
            return keys
        if ending is PGDN and at < second:
            at = second
        elif ending is PGUP and at >= second:
            at = 0
        else:
            return keys
    return keys


def form_page_keys(rng, gets, encoding, key_name, keys, at, second):
    """Keys for some fields from GET `at` on; where the form then is."""
    while at < len(gets) and rng.random() < 0.85:
        f = gets[at]
        move = rng.random()
        if move < 0.45 or not typable(f):
            keys.append(ENTER)
            at += 1
            continue
        if move < 0.5 and at > 0 and at != second:
            keys.append(UP)
            at -= 1
            continue
        kind, text = typed_value(rng, f, encoding, key=f.name == key_name)
        if text is None:
            keys += [CTRL_Y, ENTER]
            at += 1
        elif kind == "wrong" and f.letter == "D":
            day = datetime.date(2001, 2, 3) + datetime.timedelta(days=rng.randint(0, 9000))
            keys += [text, ENTER, day.strftime("%m%d%Y")]
            at += 1
        elif kind == "long":
            # One character more than the field holds: it goes on into the
            # next field, a character field with room for it.
            following = gets[at + 1] if at + 1 < len(gets) else None
            if following is None or following.letter != "C" or following.length < 2 \
                    or f.letter == "N":
                text = text[:f.length]
            else:
                text = text[:f.length + 1]
            keys.append(text)
            at += 1
            if len(text) > f.length:
                keys.append(ENTER)
                at += 1
        else:
            keys.append(text)
            full = f.letter in "DL" and kind == "fits" or (f.letter == "C" and len(text) >= f.length)
            if kind == "wrong" and f.letter in "NL":
                full = False
            if f.letter == "N":
                full = len(text) >= len(f.picture) and "." not in text or \
                    (f.decimals and "." in text and len(text.split(".")[1]) == f.decimals)
            if not full:
                keys.append(ENTER)
            at += 1
    return at


def make_session(seed, structure, steps, copies=1):
    """The actions of a session, from the seed and the table's structure
    (its GETs, memo fields, key, whether transfers are modelled). With two
    copies of the program each action is one copy's, and some are taken
    while the other copy holds a record in its Edit form."""
    rng = random.Random(seed)
    if copies == 1:
        return one_copy_session(rng, structure, steps)
    actions = []
    for action in one_copy_session(rng, structure, steps):
        copy = rng.randrange(copies)
        if action[0] in ("edit", "delete", "memo", "import", "add", "nav") and rng.random() < 0.3:
            holder = 1 - copy
            keys = form_keys(rng, structure["gets"], structure["encoding"], structure["key"].name)
            actions.append(("hold", holder, keys, rng.choice(["Y", "N"]), copy, action))
        else:
            actions.append(("as", copy, action))
    return actions


def one_copy_session(rng, structure, steps):
    actions = []
    gets, memos = structure["gets"], structure["memos"]
    kinds = [("nav", 14), ("seek", 6), ("add", 8), ("edit", 8), ("delete", 4),
             ("quit", 2), ("kill", 2), ("report", 1), ("label", 1), ("dos", 1)]
    if memos:
        kinds.append(("memo", 3))
    if second_page_start(gets) is not None:
        kinds.append(("page", 3))
    if structure["transfers"]:
        kinds += [("export", 2), ("import", 2), ("word", 1)]
    names = [k for k, _ in kinds]
    weights = [w for _, w in kinds]
    exported = 0
    for _ in range(steps):
        kind = rng.choices(names, weights)[0]
        if kind == "nav":
            actions.append(("nav", rng.choice("TNBLNNB")))
        elif kind == "seek":
            if rng.random() < 0.7:
                actions.append(("seek", ("record", rng.randint(0, 10 ** 6))))
            else:
                _, text = typed_value(rng, structure["key"], structure["encoding"], key=True)
                if text is None or structure["key"].letter == "C" and len(text) > structure["key"].length:
                    text = "QQ"
                actions.append(("seek", ("typed", text, rng.random() < 0.1)))
        elif kind in ("add", "edit"):
            actions.append((kind, form_keys(rng, gets, structure["encoding"], structure["key"].name),
                            rng.choice(["Y", "Y", "Y", "N", ENTER])))
        elif kind == "delete":
            actions.append(("delete", rng.choice(["Y", "Y", "N", ENTER])))
        elif kind == "memo":
            texts = []
            for _m in memos:
                if rng.random() < 0.5:
                    texts.append(None)
                else:
                    texts.append("".join(rng.choice("abcdefgh xyz") for _ in range(rng.randint(1, 12))))
            actions.append(("memo", texts))
        elif kind == "export":
            exported += 1
            actions.append(("export", rng.choice(["DELIMITED", "SDF"]), "x%d.txt" % exported,
                            rng.choice(["Y", "Y", "N"])))
        elif kind == "import":
            if exported:
                actions.append(("import", "x%d.txt" % rng.randint(1, exported), rng.choice(["Y", "Y", "N"])))
        elif kind == "quit":
            actions.append(("quit",))
        elif kind == "dos":
            actions.append(("dos", rng.choice(["", "true", "echo printed-by-the-command"])))
        elif kind == "word":
            exported += 1
            actions.append(("word", "w%d" % exported))
        elif kind == "kill":
            partial = rng.random() < 0.4 and gets and \
                form_keys(rng, gets, structure["encoding"], structure["key"].name)[:2]
            actions.append(("kill", rng.choice([signal.SIGTERM, signal.SIGKILL]), partial))
        else:
            actions.append((kind,))
    return actions


def describe(action):
    return "(" + ", ".join(repr(part) for part in action) + ")"


# The program under test, driven.

def program_structure(test, table):
    """The GETs of the form as the program file has them: the variable, its
    row and column and picture, and the field each stands for."""
    text = test.read_bytes(test.name + ".PRG").decode("latin-1").replace("\r", "")
    prefix = re.search(r"^PROCEDURE (\w+)_GET\b", text, re.M).group(1)
    get_block = text.split("PROCEDURE %s_GET" % prefix)[1].split("PROCEDURE")[0]
    vin_block = text.split("PROCEDURE %s_VIN" % prefix)[1].split("PROCEDURE")[0]
    # Each variable's field, by its name or by its place (FIELDGET(n), n
    # among the fields Harbour shows: without its hidden null flags).
    by_name = {f.name.upper()[:10]: f for f in table.fields}
    shown = [f for f in table.fields if f.letter != "0"]
    field_of = {}
    for var, name, number in re.findall(
            r"^\s*(\w+)\s+=\s+\w+->(?:(\w+)|\(FIELDGET\((\d+)\)\))", vin_block, re.M):
        field_of[var] = by_name[name.upper()[:10]] if name else shown[int(number) - 1]
    drawn = {}
    page = 1
    for line in get_block.split("\n"):
        if re.match(r"\s*ELSE\b.*second page", line):
            page = 2
        for row, col, what, var, picture in re.findall(
                r'^\s*@\s*(\d+),\s*(\d+) (GET|SAY) (\w+)(?:\s+PICTURE "([^"]*)")?', line):
            place = (page, int(row), int(col))
            drawn[place] = drawn.get(place, 0) + 1
            if what == "GET":
                f = field_of[var]
                f.var, f.page, f.row, f.col, f.picture = var, page, place[1], place[2], picture
    for f in table.fields:
        f.seen = f.var is not None and drawn[(f.page, f.row, f.col)] == 1    # no other drawn over it
    return prefix


class Run:
    """One session: the model, the program running, the steps taken."""

    def __init__(self, test, seed, actions, key_number, log=None, copies=1):
        self.test, self.seed, self.actions = test, seed, actions
        self.copies, self.copy = copies, 0
        self.programs = [None] * copies
        self.log = log or (lambda text: None)
        table = Table(test.read_bytes(table_file(test)))
        program_structure(test, table)
        memos = memo_texts(test, table, test.read_bytes(table_file(test)))
        key = table.fields[key_number - 1]
        self.model = Model(table, key, memos, datetime.date.today())
        self.menu = harness.main_menu(bool(self.model.memo_fields))
        self.taken = []

    program = property(lambda self: self.programs[self.copy],
                       lambda self, p: self.programs.__setitem__(self.copy, p))

    def switch(self, copy):
        self.copy = copy
        self.model.place = self.model.places[copy]

    def others_running(self):
        return any(p is not None for n, p in enumerate(self.programs) if n != self.copy)

    # The screen.
    def rows(self):
        rows = self.program.rows()
        screen = "\n".join(rows)
        for text in ERROR_TEXTS:
            if text in screen:
                raise Failure("a run-time error on the screen:\n" + harness.show(rows))
        return rows

    def wait(self, what, predicate, settle=True):
        deadline = time.monotonic() + harness.WAIT_SECONDS
        held = False
        while True:
            rows = self.rows()
            problem = predicate(rows)
            if problem is None:
                if held or not settle:
                    return rows
                held = True
                time.sleep(0.06)
                continue
            held = False
            if time.monotonic() > deadline:
                raise Failure("%s: %s\nthe screen showed:\n%s" % (what, problem, harness.show(rows)))
            time.sleep(harness.POLL_SECONDS)

    def form_problem(self, rows):
        if rows[23].strip() != self.menu.text.strip() or rows[24].strip():
            return "the menu, waiting, expected on rows 23 and 24 (row 24: %r)" % rows[24].strip()
        if second_page_start(self.model.gets) is not None:
            legend = " Page %d of 2 : P for Page %d " % (self.model.place.page, 3 - self.model.place.page)
            if legend not in rows[22]:
                return "the frame's legend %r expected on row 22" % legend
        values = self.model.shown_values()
        for f in self.model.gets:
            if not typable(f) or not f.seen or f.page != self.model.place.page:
                continue
            expected = shown(f, values[f.name])
            got = rows[f.row][f.col:f.col + len(expected)]
            if got != expected:
                return "field %s shows %r, the model's record %s holds %r" % (
                    f.name, got, self.model.at, expected)
        return None

    def expect_form(self, what):
        if self.copies > 1:
            self.model.refresh()
        self.wait(what, self.form_problem)

    def expect_message(self, what, text, row=24):
        def problem(rows):
            return None if text in rows[row] else "%r expected in row %d" % (text, row)
        self.wait(what, problem, settle=False)

    def press(self, keys):
        for key in keys:
            self.program.press([key])
            if key is ESC:
                time.sleep(ESC_PAUSE)

    def pause(self, what, text):
        self.expect_message(what, text)
        self.press([ENTER])

    # The table.
    def check_table(self, what):
        model = self.model
        data = self.test.read_bytes(table_file(self.test))
        count = struct.unpack_from("<I", data, 4)[0]
        if count != len(model.records):
            raise Failure("%s: the header counts %d records, the model %d" % (what, count, len(model.records)))
        start, length = model.table.header_length, model.table.record_length
        if len(data) < start + count * length:
            raise Failure("%s: the file is %d bytes, too short for %d records" % (what, len(data), count))
        for n, record in enumerate(model.records, start=1):
            got = data[start + (n - 1) * length:start + n * length]
            expected = model.expected_record(record)
            if got[:1] != expected[:1]:
                raise Failure("%s: record %d is %s, the model says %s" % (
                    what, n, "deleted" if got[:1] == b"*" else "live", "deleted" if record.deleted else "live"))
            for f in model.written_fields(record):
                a, b = got[f.offset:f.offset + f.length], expected[f.offset:f.offset + f.length]
                if a != b:
                    raise Failure("%s: record %d field %s holds %r, the model says %r" % (what, n, f.name, a, b))
        if model.memo_fields:
            for n, values in enumerate(memo_texts(self.test, model.table, data), start=1):
                for f in model.memo_fields:
                    got = values[f.name.upper()]
                    expected = model.records[n - 1].memos.get(f.name.upper(), "") or ""
                    if got != expected:
                        raise Failure("%s: record %d memo %s holds %r, the model says %r" % (
                            what, n, f.name, got, expected))

    # The program's runs.
    def start(self):
        self.program = self.test.program()
        self.model.start_run()
        self.expect_form("the program starts on its first record")

    def end(self, status):
        got = self.program.exit_status()
        self.program.close()
        self.program = None
        if status is not None and got != status:
            raise Failure("the program ended with status %d, expected %d" % (got, status))

    def stop_programs(self):
        for copy in range(self.copies):
            self.switch(copy)
            self.stop_program()

    def stop_program(self):
        """Ends a program still running and waits until it is gone, so that
        nothing it writes as it ends meets the next run's files."""
        if self.program is None:
            return
        try:
            pid = self.program.pid()
        except Failure:
            pid = None
        self.program.close()
        deadline = time.monotonic() + 10
        while pid is not None and time.monotonic() < deadline:
            try:
                os.kill(pid, 0)
            except ProcessLookupError:
                break
            time.sleep(0.02)
        self.program = None

    def run(self):
        for copy in range(self.copies):
            self.switch(copy)
            self.start()
        for action in self.actions:
            self.taken.append(action)
            self.log("step %d: %s" % (len(self.taken), describe(action)))
            self.act(action)
        for copy in reversed(range(self.copies)):
            self.switch(copy)
            self.quit()
        self.check_table("after the last Quit")
        self.switch(0)
        self.seek_every_key()

    def act(self, action):
        getattr(self, "do_" + action[0])(*action[1:])

    def do_as(self, copy, action):
        self.switch(copy)
        self.act(action)

    def seek_every_key(self):
        self.start()
        seen = set()
        for record in self.model.live_in_order():
            value = record.values[self.model.key.name]
            if value in seen or len(seen) >= 12:
                continue
            seen.add(value)
            self.do_seek(("value", value))
            if self.model.current().values[self.model.key.name] != value:
                raise AssertionError("the model's own seek")
        self.program.press(["Q"])
        self.end(0)

    # The actions.
    def do_page(self):
        self.press(["P"])
        self.model.place.page = 3 - self.model.place.page
        self.expect_form("the form's other page")

    def do_nav(self, letter):
        m = self.model
        self.press([letter])
        if letter == "T":
            m.go_top()
        elif letter == "L":
            m.go_bottom()
        elif letter == "N":
            if not m.records:
                self.pause("Next on an empty table", "DataBase is Empty")
            else:
                if m.at is None:
                    m.skip(-1)
                m.skip(1)
                if m.at is None:
                    self.pause("Next at the last record", "Last Record")
                    m.go_bottom()
        elif letter == "B":
            if m.bof:
                self.pause("Back at the first record", "First Record")
                m.go_top()
            else:
                m.skip(-1)
        self.expect_form("after %s" % letter)

    def seek_text(self, value):
        key = self.model.key
        if key.letter == "C":
            text = value.rstrip()
            return [text] if len(text) >= key.length else [text, ENTER]
        text = ("%f" % value).rstrip("0").rstrip(".") if value is not None else "0"
        return self.number_keys(text)

    def number_keys(self, text):
        """A number typed into the Seek's field, in the field's picture: its
        places before the point take what they hold, and the last place
        typed (the last decimal, or the last digit of a number without
        decimals) ends the field."""
        key = self.model.key
        whole = key.length - (key.decimals + 1 if key.decimals else 0)
        before, point, after = text.partition(".")
        text = before[:whole] + point + after
        if key.decimals and point and len(after) >= key.decimals:
            return [text[:text.index(".") + 1 + key.decimals]]
        if not key.decimals and len(before) >= whole:
            return [before[:whole]]
        return [text, ENTER]

    def do_seek(self, target):
        m = self.model
        key = m.key
        if target[0] == "record":
            order = m.ordered()
            if not order:
                target = ("typed", "QQ", False)
            else:
                target = ("value", m.records[order[target[1] % len(order)] - 1].values[key.name])
        if target[0] == "value":
            value, keys = target[1], self.seek_text(target[1])
        else:
            text, esc = target[1], target[2]
            if key.letter == "C":
                text = text[:key.length]
                esc = esc and len(text) < key.length     # a key typed full ends the field first
                keys = [text, ESC] if esc else ([text] if len(text) >= key.length else [text, ENTER])
                value = " " * key.length if esc else text.ljust(key.length)
            else:
                typed = self.number_keys(text)
                esc = esc and len(typed) == 2           # not typed full
                keys = [text, ESC] if esc else typed
                digits = "".join(c for c in typed[0] if c.isdigit() or c == ".") or "0"
                value = decimal.Decimal(0) if esc else decimal.Decimal(digits)
        self.press(["S"])
        m.place.page = key.page
        self.expect_message("Seek: the key's field", "", row=24)
        self.press(keys)
        found = [n for n in m.ordered() if m.key_of(n) == self.key_tuple(value)]
        if found:
            m.at, m.bof = found[0], False
        else:
            self.pause("Seek of a key not there", "Exact Match NOT Found")
            if m.at is None:
                m.bof = True
            else:
                m.bof = False
        self.expect_form("after the Seek of %r" % (value,))

    def key_tuple(self, value):
        if self.model.key.letter == "C":
            return (value.encode(self.model.encoding, errors="replace"),)
        return (value if value is not None else decimal.Decimal(0),)

    def answer(self, reply):
        m = self.model
        self.press([reply])
        if reply == "Y":
            m.ok = True
        elif reply == "N":
            m.ok = False
        return m.ok

    def form(self, start_values, keys):
        """The form's keys typed; None where Esc left it (nothing saved,
        nothing asked), else what READ leaves in the variables."""
        sim = GetForm(self.model.gets, start_values)
        for key in keys:
            sim.key(key)
        if not sim.done:
            raise AssertionError("the session's form does not end: %r" % keys)
        self.press(keys)
        self.model.place.page = sim.page
        if keys and keys[-1] is ESC:
            self.pause("the form left with Esc", "Nothing was saved")
            return None
        return sim

    def do_add(self, keys, reply):
        m = self.model
        self.press(["A"])
        sim = self.form({f.name: blank(f, m.today) for f in m.gets}, keys)
        if sim is None:
            self.expect_form("Add left with Esc")
            return
        self.expect_message("Add: the form left", "Confirm to Save New Record")
        if self.answer(reply):
            m.append(sim.values)
            m.at, m.bof = len(m.records), False
            self.expect_form("Add saved")
            self.check_table("after Add")
        else:
            self.expect_form("Add not saved")

    def util_menu(self):
        self.press(["U"])
        self.expect_message("the Util menu", "MainMenu", row=23)

    def no_record(self, record, what, message):
        """Edit, Delete and Memo where no live record is shown: the message,
        nothing else; True then."""
        if record is not None and not record.deleted:
            return False
        self.pause("%s with no record" % what, message)
        self.expect_form("after %s with no record" % what)
        return True

    def do_hold(self, holder, keys, reply, other, action):
        """The holder opens its Edit form, its record locked; the other copy
        takes its action (refused where it needs that record, or the whole
        table); then the holder's form goes on."""
        self.switch(holder)
        record = self.model.current()
        if record is None or record.deleted or not self.model.gets:
            self.do_as(other, action)
            return
        self.press(["E"])
        first = self.model.gets[0]
        self.wait("Edit: the form open, its record locked",
                  lambda rows: None if self.program.cursor() == (first.row, first.col)
                  else "the cursor in the form's first field", settle=False)
        held = self.model.at
        self.switch(other)
        m = self.model
        if action[0] in ("edit", "delete", "memo"):
            # To the record held, by its key (the first of that key, if others share it).
            self.do_seek(("value", m.records[held - 1].values[m.key.name]))
        mine = m.current()
        if action[0] in ("edit", "delete", "memo") and m.at == held and mine is not None \
                and not mine.deleted:
            self.press([{"edit": "E", "delete": "D", "memo": "M"}[action[0]]])
            self.pause("the record the other copy holds", "Record is Locked by Other User")
            self.expect_form("after the refusal")
        elif action[0] == "import" and action[2] == "Y":
            self.util_menu()
            kind = m.exports.get(action[1], ("DELIMITED",))[0]
            self.press(["I" if kind == "DELIMITED" else "S", action[1], ENTER])
            self.expect_message("Import: asked", action[1])
            self.press(["Y"])
            self.pause("Import with a record held by the other copy", "it cannot be locked for the import")
            m.ok = False
            self.expect_form("nothing imported")
        else:
            self.act(action)
        self.switch(holder)
        self.do_edit(keys, reply, pressed=True)

    def do_edit(self, keys, reply, pressed=False):
        m = self.model
        record = m.current()
        if not pressed:
            self.press(["E"])
        if self.no_record(record, "Edit", "No Record to Edit"):
            return
        sim = self.form(dict(record.values), keys)
        if sim is None:
            self.expect_form("Edit left with Esc")
            return
        self.expect_message("Edit: the form left", "Confirm to Save Changes")
        if self.answer(reply):
            # The program writes a field whose value differs from the one
            # it holds, and leaves the others as they are.
            for f in m.gets:
                if typable(f) and not same_value(f, sim.values[f.name], record.values[f.name]):
                    record.written[f.name] = encode(f, sim.values[f.name], m.encoding)
            record.values = dict(sim.values)
            self.expect_form("Edit saved")
            self.check_table("after Edit")
        else:
            self.expect_form("Edit not saved")

    def do_delete(self, reply):
        m = self.model
        record = m.current()
        self.press(["D"])
        if self.no_record(record, "Delete", "No Record to Delete"):
            return
        self.expect_message("Delete: asked", "CONFIRM TO DELETE RECORD")
        m.ok = False
        if self.answer(reply):
            record.deleted = True
            m.deleted_in_run = True
            if m.bof:
                self.pause("Back after Delete at the first record", "First Record")
                m.go_top()
            else:
                m.skip(-1)
            self.expect_form("Delete done")
            self.check_table("after Delete")
        else:
            self.expect_form("Delete not done")

    def do_memo(self, texts):
        m = self.model
        record = m.current()
        self.press(["M"])
        if self.no_record(record, "Memo", "No Record to Edit"):
            return
        changed = False
        for f, text in zip(m.memo_fields, texts):
            self.expect_message("the memo window of " + f.name, f.name + " :", row=23)
            old = record.memos.get(f.name.upper(), "") or ""
            first = old.split("\r\n")[0]
            # A memo of tabs, or of lines ended otherwise than by CR LF, is
            # shown only.
            shown_only = "\t" in old or "\r" in old.replace("\r\n", "") or "\n" in old.replace("\r\n", "")
            if text is None or shown_only or (old and len(text) > len(first)):
                self.press([ESC])
                continue
            self.press([text, CTRL_W])
            new = text + old[len(text):]
            if new != old:
                record.memos[f.name.upper()] = new
                changed = True
        self.expect_form("after the memo windows")
        if changed:
            self.check_table("after Memo")

    def do_export(self, kind, name, reply):
        m = self.model
        letter, asked = ("E", "CONFIRM TO EXPORT TO ") if kind == "DELIMITED" else ("O", "CONFIRM SDF EXPORT TO ")
        self.util_menu()
        self.press([letter, name, ENTER])
        self.expect_message("Export: asked", asked + name)
        if self.answer(reply):
            m.exports[name] = (kind, [dict(r.values) for r in m.live_in_order()])
            self.pause("Export: the records counted", records_said(len(m.exports[name][1]), "written to", name))
            m.go_top()
            self.expect_form("exported")
            with open(self.test.path(name), "rb") as f:
                lines = [line for line in f.read().split(b"\r\n") if line.strip(b"\x1a")]
            if len(lines) != len(m.exports[name][1]):
                raise Failure("%s holds %d lines, the model %d live records" % (
                    name, len(lines), len(m.exports[name][1])))
        else:
            self.expect_form("not exported")

    def do_import(self, name, reply):
        m = self.model
        kind = m.exports.get(name, ("DELIMITED",))[0]
        letter, asked = ("I", "CONFIRM TO APPEND FROM ") if kind == "DELIMITED" else ("S", "CONFIRM SDF APPEND FROM ")
        self.util_menu()
        self.press([letter, name, ENTER])
        self.expect_message("Import: asked", asked + name)
        if self.answer(reply):
            if name not in m.exports:
                self.pause("Import of a file not there", "NOT FOUND")
                self.expect_form("nothing imported")
                return
            for values in m.exports[name][1]:
                values = dict(values)
                if kind == "DELIMITED":     # a text value ends at a double quote in it
                    for f in m.gets:
                        if f.letter == "C" and '"' in values[f.name]:
                            values[f.name] = values[f.name].split('"')[0].ljust(f.length)
                m.append(values)
            self.pause("Import: the records counted", records_said(len(m.exports[name][1]), "appended from", name))
            if m.exports[name][1]:
                m.at, m.bof = len(m.records), False
            self.expect_form("imported")
            self.check_table("after Import")
        else:
            self.expect_form("not imported")

    def do_report(self):
        m = self.model
        self.util_menu()
        self.press(["R"])
        self.pause("Report", "The report went to the printer")
        m.go_top()
        self.expect_form("after Report")

    def do_label(self):
        m = self.model
        self.util_menu()
        self.press(["L"])
        self.wait("Label: the samples' question",
                  lambda rows: None if "Do you want more samples?" in "\n".join(rows) else "the question",
                  settle=False)
        self.press(["N"])
        m.ok = False            # the samples' question asks with F shown
        self.pause("Label", "The labels went to the printer")
        m.go_top()
        self.expect_form("after Label")

    def quit(self):
        """Q: the pack when its user deleted in this run; shared, only with
        the table alone."""
        m = self.model
        self.press(["Q"])
        if self.copies == 1:
            self.end(0)
            if m.deleted_in_run:
                m.pack()
        elif self.others_running():
            if m.deleted_in_run:
                self.pause("Quit with another copy running", "Another user has the table open")
            self.end(0)
        else:
            self.end(0)
            if m.deleted_in_run:
                m.pack()

    def do_dos(self, command):
        """The Dos service: a command run, then EXIT; the confirmations after
        it start from F."""
        self.util_menu()
        self.press(["D"])
        self.expect_message("the Dos service", "Simple Dos Service", row=0)
        if command:
            self.press([command, ENTER])
            shown = [word for word in command.split() if word.startswith("printed")]
            # What it printed stays until Return, with the shell's prompt.
            self.wait("the command run", lambda rows: None if all(
                text in "\n".join(rows) for text in shown + ["Press Return to Continue"])
                else "its output and the prompt", settle=False)
            self.press([ENTER])
            self.expect_message("the Dos service again", "Simple Dos Service", row=0)
        self.press(["EXIT", ENTER])
        self.model.ok = False
        self.expect_form("after the Dos service")

    def do_word(self, name):
        """The word processor's export, confirmed: the records and the field
        names beside them, both files in the letter case of the name."""
        m = self.model
        self.util_menu()
        self.press(["W", name, ENTER])
        self.expect_message("Word: asked", "CONFIRM WORD EXPORT TO " + name)
        self.answer("Y")
        self.pause("Word: the records counted", records_said(len(m.live_in_order()), "written to",
                                                             name + ".txt, the field names to " + name + ".dat"))
        m.go_top()
        self.expect_form("after Word")
        for written in (name + ".txt", name + ".dat"):
            if not self.test.exists(written):
                raise Failure("Word wrote no %s" % written)

    def do_quit(self):
        self.quit()
        self.check_table("after Quit")
        self.start()

    def do_kill(self, signal_number, partial):
        if partial:
            self.press(["E" if self.model.current() is not None else "A"] + list(partial))
            time.sleep(0.1)
        time.sleep(0.05)
        pid = self.program.pid()
        os.kill(pid, signal_number)
        self.end(128 + signal_number)
        self.check_table("after signal %d" % signal_number)
        self.start()


def run_session(test, seed, steps, key_number, log=None):
    """Runs the session of the seed; returns None, or the failure."""
    structure = session_structure(test, key_number)
    actions = make_session(seed, structure, steps)
    return run_actions(test, seed, actions, key_number, log)


def session_structure(test, key_number):
    table = Table(test.read_bytes(table_file(test)))
    program_structure(test, table)
    gets = [f for f in table.fields if f.var]
    others = [f for f in table.fields if f.letter != "M" and not typable(f)]
    return {"gets": gets, "memos": [f for f in table.fields if f.letter == "M"],
            "key": table.fields[key_number - 1], "encoding": table.encoding,
            "transfers": not others}


def snapshot(test):
    """The work folder's files, to start each run of a session from."""
    files = {}
    for name in os.listdir(test.work):
        path = test.path(name)
        if os.path.isfile(path) and not name.startswith("tmux-") and name != test.name:
            files[name] = test.read_bytes(name)
    return files


def restore(test, files):
    for name in os.listdir(test.work):
        path = test.path(name)
        if os.path.isfile(path) and not name.startswith("tmux-") and name != test.name \
                and name not in files:
            os.remove(path)
    for name, data in files.items():
        test.write(name, data)


def run_actions(test, seed, actions, key_number, log=None, copies=1):
    """None, or the failure and the number of actions taken by then."""
    files = snapshot(test)
    run = Run(test, seed, actions, key_number, log, copies)
    try:
        run.run()
        return None
    except Failure as failure:
        return failure, len(run.taken)
    finally:
        run.stop_programs()
        test.close_programs()
        test.programs = []
        restore(test, files)


def shrink(test, seed, actions, key_number, seconds, copies=1):
    """The shortest list of the actions found in the time given that still
    fails: chunks left out, halves first, then smaller ones."""
    deadline = time.monotonic() + seconds
    failure = run_actions(test, seed, actions, key_number, copies=copies)
    if failure is None:
        return actions
    actions = actions[:failure[1]]
    chunk = max(1, len(actions) // 2)
    while chunk >= 1 and time.monotonic() < deadline:
        at = 0
        while at < len(actions) and time.monotonic() < deadline:
            trial = actions[:at] + actions[at + chunk:]
            if trial and run_actions(test, seed, trial, key_number, copies=copies) is not None:
                actions = trial
            else:
                at += chunk
        chunk //= 2
    return actions


def keys_of(actions):
    """The actions as the keys they type, for a person to read."""
    out = []
    for action in actions:
        out.append(describe(action))
    return "\n".join(out)


def check_seeds(test, seeds, steps, key_number, shrink_seconds=240, copies=1):
    """Every seed's session holds, or the first failure: its seed, what
    failed and the shortened actions that still fail."""
    structure = session_structure(test, key_number)
    for seed in seeds:
        actions = make_session(seed, structure, steps, copies)
        started = time.monotonic()
        failure = run_actions(test, seed, actions, key_number,
                              log=test.log if os.environ.get("TALVENOR_RANDOM_LOG") else None,
                              copies=copies)
        if failure is not None:
            failure = failure[0]
        if failure is None:
            test.log("ok: seed %d, %d actions (%.1f s)" % (seed, len(actions), time.monotonic() - started))
            continue
        short = shrink(test, seed, actions, key_number, shrink_seconds, copies)
        again = run_actions(test, seed, short, key_number, copies=copies)
        again = again[0] if again else "(the shortened actions passed this time)"
        raise Failure("seed %d fails (of its %d actions):\n%s\nshortened to %d actions "
                      "that still fail:\n%s\nwith:\n%s" % (
                          seed, len(actions), failure, len(short), keys_of(short), again))
