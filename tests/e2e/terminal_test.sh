#!/usr/bin/env bash
# Runs talvenor in a real terminal emulator (tmux, 80x25) and checks what a
# user sees: positions, colours, editing through real key sequences, Ctrl+C
# ignored, exit statuses, and the terminal settings restored afterwards.
set -u
talvenor=$1
source_dir=$2
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }

work=$(mktemp -d)
# Each run gets a tmux server of its own, so one that is still going away never
# takes the next session with it.
runs=0
socket="talvenor-e2e-$$-0"
new_server() {
  tmux -L "$socket" kill-server 2>/dev/null
  runs=$((runs + 1))
  socket="talvenor-e2e-$$-$runs"
}
cleanup() {
  for n in $(seq 0 "$runs"); do tmux -L "talvenor-e2e-$$-$n" kill-server 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
passes=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; passes=$((passes + 1)); }

# A 12-field database (C, N, D, L and M fields) for the structure screen.
PYTHONPATH="$source_dir/tools" PYTHONDONTWRITEBYTECODE=1 python3 - "$work/STAFF.DBF" <<'PY'
import sys
import dbf_header
fields = [("ID","C",6,0),("NAME","C",30,0),("DEPT","C",10,0),("HIRED","D",8,0),
          ("SALARY","N",10,2),("GRADE","N",2,0),("FULLTIME","L",1,0),("PHONE","C",14,0),
          ("ROOM","C",4,0),("MANAGER","C",6,0),("REVIEWED","D",8,0),("NOTES","M",10,0)]
open(sys.argv[1], "wb").write(dbf_header.table(fields, version=dbf_header.DBASE_III_MEMO))
PY
cp "$work/STAFF.DBF" "$work/STAFF.DBF.orig"

# Starts a run in a fresh 80x25 terminal; records the terminal settings before
# and after and then the exit status (last, so that a status written means
# both settings are there), then shows a marker line.
start() {
  local cols=${2:-80} rows=${3:-25}
  new_server
  rm -f "$work/status" "$work/stty.before" "$work/stty.after"
  tmux -L "$socket" new-session -d -x "$cols" -y "$rows" -c "$work" \
    "stty -g > stty.before; $talvenor --program-only $1; s=\$?; stty -g > stty.after; echo \$s > status; echo MARK; sleep 600"
}
screen() { tmux -L "$socket" capture-pane -p -t 0 "$@"; }
row() { screen | sed -n "$(($1 + 1))p"; }
wait_for() {
  for _ in $(seq 1 100); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "timed out waiting for '$1'"; screen; return 1
}
wait_status() {
  for _ in $(seq 1 100); do [ -s "$work/status" ] && return 0; sleep 0.1; done
  fail "the program did not end"; return 1
}
keys() { tmux -L "$socket" send-keys -t 0 "$@"; sleep 0.2; }
expect_row() {  # row, column, text
  local got; got=$(row "$1" | cut -c"$(($2 + 1))-$(($2 + ${#3}))")
  if [ "$got" = "$3" ]; then pass "row $1 col $2: $3"; else fail "row $1 col $2: expected '$3', got '$got'"; fi
}
expect_status() {
  wait_status || return
  if [ "$(cat "$work/status")" = "$1" ]; then pass "exit status $1"; else fail "exit status $(cat "$work/status"), expected $1"; fi
  if cmp -s "$work/stty.before" "$work/stty.after"; then pass "terminal settings restored"; else fail "terminal settings changed"; fi
}

# 1. Greeting, list, prompt and frame, in bright yellow on blue.
start ""
wait_for "Enter dbf III Name"
expect_row 1 8 " Brennholt Software Corp "
expect_row 3 16 "Welcome to Talvenor "
expect_row 4 16 "dbase III plus(t)  Program Development tool"
expect_row 7 0 "STAFF.DBF"
expect_row 9 21 "Enter dbf III Name => |        |"
# tmux names a cell's colours only where they change: one bright yellow on
# blue at the start and nothing else means every cell, blank or not, has them.
colours=$(screen -e | grep -o $'\e\\[[0-9;]*m' | tr -d '\033' | tr '\n' ' ')
if [ "$colours" = "[93m [44m " ]; then pass "every cell bright yellow on blue"; else fail "colours: $colours"; fi

# 2. Editing with the terminal's own key sequences; Ctrl+C is an ignored key.
keys C-c
keys 'sxaff'
keys Home Right Delete   # sxaff -> saff
keys Insert 't'          # saff  -> staff
keys End Left Left BSpace Tab
expect_row 9 43 "|staff   |"
keys Enter
wait_for "Structure of database STAFF.DBF"
expect_row 1 16 "***  Structure of database STAFF.DBF ***"
expect_row 3 0 " # 1 => |ID          C      6"
expect_row 3 40 " # 2 => |NAME        C     30"
expect_row 5 40 " # 6 => |GRADE       N      2   0"
expect_row 8 40 " # 12 => |NOTES       M     10"
expect_row 10 20 "Select Index Field 1 thru 12 |01|"

# 3. A date field is refused and the prompt asked again; a character field taken.
keys '04'
expect_row 10 20 "Select Index Field 1 thru 12 |01|"
keys '3' Enter  # 31: above the field count
expect_row 10 20 "Select Index Field 1 thru 12 |01|"
keys '0' '2'
wait_for "Talvenor Complete   => STAFF.PRG"
expect_status 0
[ -s "$work/STAFF.PRG" ] && pass "STAFF.PRG written" || fail "STAFF.PRG missing"
cmp -s "$work/STAFF.DBF" "$work/STAFF.DBF.orig" && pass "database unchanged" || fail "database changed"
# The shell's next line lands below the last row used, not inside the text.
mark_row=$(screen | grep -n '^MARK' | cut -d: -f1)
complete_row=$(screen | grep -n 'Talvenor Complete' | cut -d: -f1)
[ -n "$mark_row" ] && [ "$mark_row" -eq $((complete_row + 1)) ] && pass "prompt lands below the text" \
  || fail "marker at row $mark_row, completion at $complete_row"

# 4. A name that is not there: the message after the field, status 1.
start "nothere"
wait_status
expect_row 5 24 "NOTHERE.DBF is NOT Available"
expect_status 1

# 5. SIGTERM at a prompt: the terminal is restored and the status says so.
start ""
wait_for "Enter dbf III Name"
# Only this pane's talvenor: the shell of the pane is its parent.
pane=$(tmux -L "$socket" list-panes -t 0 -F '#{pane_pid}')
kill -TERM "$(pgrep -P "$pane" -x "$(basename "$talvenor")")"
expect_status 143

# 6. A terminal smaller than 80x25 shows the rows around the cursor.
start "" 60 12
wait_for "Enter dbf III Name"
keys 'staff' Enter
wait_for "Select Index Field"
keys '01'
wait_for "Talvenor Complete"
expect_status 0

# 7. A resized terminal is redrawn, larger and smaller.
start ""
wait_for "Enter dbf III Name"
tmux -L "$socket" resize-window -t 0 -x 100 -y 30 2>/dev/null || tmux -L "$socket" resize-pane -t 0 -x 100 -y 30
sleep 0.3
expect_row 9 21 "Enter dbf III Name => |        |"
tmux -L "$socket" resize-window -t 0 -x 60 -y 12 2>/dev/null || tmux -L "$socket" resize-pane -t 0 -x 60 -y 12
keys 'sta'
screen | grep -qF "|sta" && pass "the field is in view after shrinking" || { fail "field not in view"; screen; }
keys Escape
expect_status 1

# 8. The terminal goes away under the program: it ends at once, by the signal
# or, with SIGHUP ignored, because its reads fail; it never spins.
for how in signal ignored; do
  new_server
  if [ "$how" = signal ]; then prefix=""; else prefix="trap '' HUP;"; fi
  tmux -L "$socket" new-session -d -x 80 -y 25 -c "$work" "$prefix exec $talvenor"
  wait_for "Enter dbf III Name" || continue
  pid=$(tmux -L "$socket" list-panes -t 0 -F '#{pane_pid}')
  tmux -L "$socket" kill-server
  gone=no
  for _ in $(seq 1 30); do kill -0 "$pid" 2>/dev/null || { gone=yes; break; }; sleep 0.1; done
  [ "$gone" = yes ] && pass "hangup ($how): the program ended" || { fail "hangup ($how): still running"; kill -9 "$pid"; }
done

# 9. A table written by Visual FoxPro: the screen as ever, and after the run,
# with the terminal restored, its note on the line below the last one used.
PYTHONPATH="$source_dir/tools" PYTHONDONTWRITEBYTECODE=1 python3 - "$work/ORDERS.DBF" <<'PY'
import sys
import dbf_header
fields = [("ORDERNO", "C", 8, 0), ("PLACED", "D", 8, 0)]
open(sys.argv[1], "wb").write(dbf_header.table(fields, version=0x30))
PY
start "orders"
wait_for "Select Index Field"
expect_row 3 0 " # 1 => |ORDERNO     C      8"
keys '01'
wait_for "Talvenor Complete   => ORDERS.PRG"
expect_status 0
complete_row=$(screen | grep -n 'Talvenor Complete' | cut -d: -f1)
note="talvenor: ORDERS.DBF is a Visual FoxPro table: dBASE III Plus cannot open it"
note_row=$(screen | grep -nxF "$note" | cut -d: -f1)
mark_row=$(screen | grep -n '^MARK' | cut -d: -f1)
[ -n "$note_row" ] && [ "$note_row" -eq $((complete_row + 1)) ] && [ "$mark_row" -eq $((note_row + 1)) ] \
  && pass "the note stands below the text" \
  || { fail "note at row $note_row, completion at $complete_row, marker at $mark_row"; screen; }

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
