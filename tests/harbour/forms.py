"""dBASE III Plus report (.FRM) and label (.LBL) form files, written for the
tests that print with REPORT FORM and LABEL FORM.

FRM, 1990 bytes, words little-endian: the word 2 at 0 and at 1988; 55 words
of expression lengths at 4 (each counting its closing NUL) and 55 of their
offsets at 114; the expression texts from 224 (NUL-terminated, 1440 bytes);
25 column records of 12 bytes at 1664, the first unused (width, 3 bytes,
totalled 'Y' or 'N', decimals, contents expression number, header expression
number); then the parameters at 1964: page title expression, four unused
expression numbers (0xFFFF), page width, page length, left margin, right
margin, column count, and the bytes double space, summary, eject after.

LBL, 1034 bytes: the byte 2 at 0 and at 1033; a 60-byte remark at 1; six
words at 61 (height, width, left margin, lines between, spaces between,
labels across); then one 60-byte line expression per label line from 73.
"""

import struct

NO_EXPRESSION = 0xFFFF


def report_form(title, columns, page_width=80, page_length=58, left_margin=8):
    """columns: (contents expression, header, width, decimals, totalled)."""
    expressions = []

    def add(text):
        expressions.append(text)
        return len(expressions) - 1

    title_number = add(title)
    records = [(width, totalled, decimals, add(contents), add(header))
               for contents, header, width, decimals, totalled in columns]
    lengths, offsets, texts = bytearray(110), bytearray(110), bytearray(1440)
    position = 0
    for number, text in enumerate(expressions):
        data = text.encode("latin-1") + b"\0"
        struct.pack_into("<H", lengths, 2 * number, len(data))
        struct.pack_into("<H", offsets, 2 * number, position)
        texts[position:position + len(data)] = data
        position += len(data)
    fields = bytearray(300)
    for n, (width, totalled, decimals, contents, header) in enumerate(records, start=1):
        struct.pack_into("<H3xcHHH", fields, 12 * n, width, b"Y" if totalled else b"N",
                         decimals, contents, header)
    parameters = struct.pack("<10H4c", title_number, *[NO_EXPRESSION] * 4, page_width,
                             page_length, left_margin, 0, len(columns), b"N", b"N", b"N", b"\0")
    form = (struct.pack("<H", 2) + b"\0\0" + lengths + offsets + texts + fields
            + parameters + struct.pack("<H", 2))
    assert len(form) == 1990
    return form


def label_form(remark, lines, width=35, left_margin=0, lines_between=1, spaces_between=0,
               across=1):
    form = bytearray(1034)
    form[0] = form[1033] = 2
    form[1:61] = remark.encode("latin-1").ljust(60)
    struct.pack_into("<6H", form, 61, len(lines), width, left_margin, lines_between,
                     spaces_between, across)
    for n, line in enumerate(lines):
        form[73 + 60 * n:133 + 60 * n] = line.encode("latin-1").ljust(60)
    return bytes(form)
