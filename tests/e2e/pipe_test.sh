#!/usr/bin/env bash
# Runs talvenor scripted from a pipe, with its output in a file: the log has
# no escape codes and every message as written, and the exit statuses hold.
set -u
talvenor=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
cp "$source_dir/examples/CUSTOMER.DBF" "$source_dir/examples/CUSTOMER.DBT" .
failures=0
passes=0
check() {  # description, then a command that must succeed
  local what=$1; shift
  if "$@"; then echo "ok: $what"; passes=$((passes + 1)); else echo "FAIL: $what"; failures=$((failures + 1)); fi
}
has_line() { grep -qxF -- "$2" "$1"; }

# A typed name, Enter, then field 11 (a date: refused) and field 1.
printf 'customer11\r\r' | "$talvenor" > out.log 2> err.log
check "typed run ends with status 0" [ $? -eq 0 ]
check "no escape codes in the log" bash -c "! grep -q $'\e' out.log"
check "the prompt and the field" has_line out.log $'\t\t     Enter dbf III Name => |        |'
check "the title" has_line out.log $'\t\t***  Structure of database CUSTOMER.DBF ***'
check "the complete message" grep -qF $'\t\tTalvenor Complete   => CUSTOMER.PRG ' out.log
check "nothing on standard error" [ ! -s err.log ]
check "the program file matches the golden file" cmp -s CUSTOMER.PRG "$source_dir/tests/golden/CUSTOMER.PRG"
check "the database is untouched" cmp -s CUSTOMER.DBF "$source_dir/examples/CUSTOMER.DBF"

# The input ends at the index prompt: one line on standard error, status 1.
printf 'CUSTOMER' | "$talvenor" > out.log 2> err.log
check "ended input gives status 1" [ $? -eq 1 ]
check "ended input is said once" has_line err.log "talvenor: the input ended while a key was awaited"

# No standard input at all.
"$talvenor" < /dev/null > out.log 2> err.log
check "no input gives status 1" [ $? -eq 1 ]
"$talvenor" <&- > out.log 2> err.log
check "a closed input gives status 1" [ $? -eq 1 ]

# Names that cannot be used.
"$talvenor" nothere < /dev/null > out.log 2>&1
check "a missing database gives status 1" [ $? -eq 1 ]
check "the NOT Available message" has_line out.log $'\t\t\tNOTHERE.DBF is NOT Available'
"$talvenor" averyverylongname < /dev/null > out.log 2>&1
check "a long name gives status 1" [ $? -eq 1 ]
check "the long name message" has_line out.log "AVERYVERYLONGNAME: a database name has at most 11 characters"

# Help and version say their piece and draw nothing.
"$talvenor" --help > out.log < /dev/null
check "--help exits 0" [ $? -eq 0 ]
check "--help starts with the usage" has_line out.log "Usage: talvenor [NAME]"
"$talvenor" --version > out.log < /dev/null
check "--version exits 0" [ $? -eq 0 ]
check "--version names the program" grep -q '^talvenor Version ' out.log

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
