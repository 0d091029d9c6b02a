#!/usr/bin/env bash
# Draws the pictures in README.md from real runs in an 80x25 tmux terminal,
# captured with their colours and drawn in the PC font by ansilove (Debian
# package ansilove):
#   doc/structure.png     talvenor's structure screen of examples/CUSTOMER.DBF
#   doc/harbour_form.png  (--harbour) the form of the program that
#                         `talvenor --harbour` writes for it, compiled with the
#                         hbmk2 found on PATH and run on a copy of the database
#
#   tools/make_screenshot.sh [--harbour] [TALVENOR]    TALVENOR defaults to build/talvenor
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
harbour=no
if [ "${1:-}" = --harbour ]; then harbour=yes; shift; fi
talvenor=$(realpath "${1:-$source_dir/build/talvenor}")
tools=(tmux python3 ansilove)
if [ "$harbour" = yes ]; then
  output=$source_dir/doc/harbour_form.png
  tools+=(hbmk2)
  # The form is complete once the menu stands on row 23.
  wait_for="| Util |"
else
  output=$source_dir/doc/structure.png
  wait_for="Select Index Field"
fi
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "make_screenshot: $tool is not installed" >&2; exit 1; }
done
[ -x "$talvenor" ] || { echo "make_screenshot: $talvenor is not an executable" >&2; exit 1; }

work=$(mktemp -d)
socket="talvenor-screenshot-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null; rm -rf "$work"' EXIT
cp "$source_dir/examples/CUSTOMER.DBF" "$source_dir/examples/CUSTOMER.DBT" "$work/"

if [ "$harbour" = yes ]; then
  (cd "$work" && printf '\r' | "$talvenor" --harbour CUSTOMER >/dev/null && hbmk2 -q CUSTOMER.PRG >/dev/null) ||
    { echo "make_screenshot: the Harbour program was not made" >&2; exit 1; }
  # TERM=xterm: the program then draws in the 16 PC colours, not in the
  # 256-colour palette that tmux's own TERM offers.
  command="TERM=xterm ./CUSTOMER; sleep 600"
else
  command="$(printf '%q' "$talvenor") CUSTOMER; sleep 600"
fi

# -f /dev/null: a user's tmux.conf must not change the terminal or its colours.
tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 -c "$work" "$command"
shown=no
for _ in $(seq 1 100); do
  if tmux -L "$socket" capture-pane -p -t 0 | grep -qF "$wait_for"; then shown=yes; break; fi
  sleep 0.1
done
if [ "$shown" != yes ]; then
  echo "make_screenshot: \"$wait_for\" did not show; the screen was:" >&2
  tmux -L "$socket" capture-pane -p -t 0 >&2
  exit 1
fi
# -e: colours as SGR sequences; -N: keep trailing blanks, or the blue cells at
# the line ends would be missing from the picture.
tmux -L "$socket" capture-pane -p -e -N -t 0 > "$work/capture.txt"

# tmux writes an SGR only where the attributes change, and its state runs on
# from line to line. ansilove wants CP437 bytes and the 16 PC colours, and it
# starts a new row after 80 cells by itself (a line end there would add an
# empty row), so the screen is rebuilt cell by cell and written without line
# ends, with the full colour state at every change.
python3 - "$work/capture.txt" "$work/capture.ans" <<'PY'
import re
import sys

COLUMNS, ROWS = 80, 25
token = re.compile(r"\x1b\[([0-9;:]*)([A-Za-z])|\x1b\][^\x07\x1b]*(?:\x07|\x1b\\)|(.)", re.S)

def apply_sgr(state, text):
    codes = [int(c) if c else 0 for c in re.split("[;:]", text)]
    i = 0
    while i < len(codes):
        c = codes[i]
        if c == 0: state.update(fg=None, bg=None, bold=False, reverse=False)
        elif c == 1: state["bold"] = True
        elif c == 22: state["bold"] = False
        elif c == 7: state["reverse"] = True
        elif c == 27: state["reverse"] = False
        elif 30 <= c <= 37: state["fg"] = c - 30
        elif c == 39: state["fg"] = None
        elif 40 <= c <= 47: state["bg"] = c - 40
        elif c == 49: state["bg"] = None
        elif 90 <= c <= 97: state["fg"] = c - 90 + 8
        elif 100 <= c <= 107: state["bg"] = c - 100 + 8
        elif c in (38, 48):
            if codes[i + 1:i + 2] != [5] or len(codes) < i + 3 or codes[i + 2] > 15:
                sys.exit("make_screenshot: only the 16 PC colours can be drawn")
            state["fg" if c == 38 else "bg"] = codes[i + 2]
            i += 2
        i += 1

state = dict(fg=None, bg=None, bold=False, reverse=False)
grid = []
with open(sys.argv[1], encoding="utf-8") as capture:
    lines = capture.read().split("\n")
if lines and lines[-1] == "":
    lines.pop()
for line in lines:
    row = []
    for match in token.finditer(line):
        if match.group(2) == "m":
            apply_sgr(state, match.group(1))
        elif match.group(3) is not None:
            row.append((match.group(3), dict(state)))
    if len(row) != COLUMNS:
        sys.exit("make_screenshot: a captured line has %d cells, not %d" % (len(row), COLUMNS))
    grid.append(row)
    # An SGR after the last cell describes no cell (tmux may reset there):
    # the next line goes on from the last cell's colours.
    state = dict(row[-1][1])
if len(grid) != ROWS:
    sys.exit("make_screenshot: %d lines captured, not %d" % (len(grid), ROWS))

default_cells = sum(1 for row in grid for _, s in row if s["bg"] is None)
if default_cells:
    sys.exit("make_screenshot: %d cells have the terminal's own background, "
             "not one the program set" % default_cells)

out = bytearray()
last = None
for row in grid:
    for char, s in row:
        fg = 7 if s["fg"] is None else s["fg"]
        bg = s["bg"]
        if s["bold"] and fg < 8:
            fg += 8
        if s["reverse"]:
            fg, bg = bg, fg
        if (fg, bg) != last:
            # 1 is the bright foreground; 5 the bright background (ansilove -i).
            codes = ["0"] + (["1"] if fg >= 8 else []) + (["5"] if bg >= 8 else [])
            codes += ["3%d" % (fg & 7), "4%d" % (bg & 7)]
            out += ("\x1b[" + ";".join(codes) + "m").encode("ascii")
            last = (fg, bg)
        out += char.encode("cp437", errors="replace")
with open(sys.argv[2], "wb") as ans:
    ans.write(out)
PY

ansilove -q -t ans -c 80 -f 80x25 -i -o "$output" "$work/capture.ans"
echo "make_screenshot: wrote $output"
