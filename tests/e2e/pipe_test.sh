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
source "$source_dir/tests/e2e/checks.sh"

# A typed name, Enter, then field 11 (a date: refused) and field 1.
printf 'customer11\r\r' | "$talvenor" > out.log 2> err.log
check "typed run ends with status 0" [ $? -eq 0 ]
check "no escape codes in the log" bash -c "! grep -q $'\e' out.log"
check "the prompt and the field" has_line out.log $'\t\t     Enter dbf III Name => |        |'
check "the title" has_line out.log $'\t\t***  Structure of database CUSTOMER.DBF ***'
check "the complete message" grep -qF $'\t\tTalvenor Complete   => CUSTOMER.PRG ' out.log
check "standard error names the companion files written" has_line err.log \
  "talvenor: written beside CUSTOMER.PRG: CUSTOMER.FRM, CUSTOMER.LBL, TALVENOR.DBF"
check "the program file matches the golden file" cmp -s CUSTOMER.PRG "$source_dir/tests/golden/CUSTOMER.PRG"
check "the report form matches the golden file" cmp -s CUSTOMER.FRM "$source_dir/tests/golden/CUSTOMER.FRM"
check "the label form matches the golden file" cmp -s CUSTOMER.LBL "$source_dir/tests/golden/CUSTOMER.LBL"
# The template is the golden one but for its date of last update, today's.
check "the template matches the golden file, dated today" \
  cmp -s <(tail -c +5 TALVENOR.DBF) <(tail -c +5 "$source_dir/tests/golden/TALVENOR.DBF")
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

# Tables that other programs wrote: ORDERS.DBF by Visual FoxPro, with a memo
# field and one of dBASE IV's floating-point fields; OLD7.DBF by dBASE 7.
PYTHONPATH="$source_dir/tools" PYTHONDONTWRITEBYTECODE=1 python3 - <<'PY'
import dbf_header
orders = [("ORDERNO", "C", 8, 0), ("AMOUNT", "F", 12, 4), ("REMARKS", "M", 4, 0)]
open("ORDERS.DBF", "wb").write(dbf_header.table(orders, version=0x30))
open("OLD7.DBF", "wb").write(dbf_header.table([("NAME", "C", 10, 0)], version=0x04))
PY
printf '01' | "$talvenor" orders > out.log 2> err.log
check "a Visual FoxPro table ends with status 0" [ $? -eq 0 ]
check "its program is written" [ -s ORDERS.PRG ]
cat > expected.err <<'EOF'
talvenor: ORDERS.DBF is a Visual FoxPro table: dBASE III Plus cannot open it
talvenor: ORDERS.DBF keeps its memos in ORDERS.FPT: ORDERS.PRG looks for ORDERS.DBT and, not finding it, ends as soon as it starts
talvenor: field 2 AMOUNT has type F, which dBASE III Plus does not know
talvenor: written beside ORDERS.PRG: ORDERS.FRM, ORDERS.LBL
talvenor: kept as they were: TALVENOR.DBF
EOF
check "its notes on standard error, after the run" cmp -s err.log expected.err
check "its notes not in the log" bash -c "! grep -q talvenor: out.log"
"$talvenor" old7 < /dev/null > out.log 2> err.log
check "a dBASE 7 table gives status 1" [ $? -eq 1 ]
check "the dBASE 7 message" has_line out.log "OLD7.DBF is a dBASE 7 table: its fields cannot be read"
check "no structure listed for it" bash -c "! grep -q 'Structure of database' out.log"
check "no program for it" [ ! -e OLD7.PRG ]
check "nothing on standard error for it" [ ! -s err.log ]

# A table in lower case: the files beside it in its letter case, and one set
# only when a program of the other dialect is written for it too.
mkdir lower && cp CUSTOMER.DBF lower/customer.dbf && cp CUSTOMER.DBT lower/customer.dbt
(cd lower && printf '01' | "$talvenor" customer > /dev/null 2> ../err.log)
check "the dBASE run writes the files beside in the table's case" has_line err.log \
  "talvenor: written beside CUSTOMER.PRG: customer.frm, customer.lbl, talvenor.dbf"
(cd lower && printf '01' | "$talvenor" --harbour customer.dbf > /dev/null 2> ../err.log)
check "the Harbour run keeps them" has_line err.log \
  "talvenor: kept as they were: customer.frm, customer.lbl, talvenor.dbf"
check "one set of them in the folder" bash -c "[ \$(ls lower | grep -ci '\\.frm\$') -eq 1 ]"
# A report form of dBASE's own in upper case: kept, and the Harbour program asks for it by its name.
rm lower/customer.frm && cp CUSTOMER.FRM lower/CUSTOMER.FRM
(cd lower && printf '01' | "$talvenor" --harbour customer.dbf > /dev/null 2> ../err.log)
check "the upper-case form is kept" has_line err.log \
  "talvenor: kept as they were: CUSTOMER.FRM, customer.lbl, talvenor.dbf"
check "the Harbour program reports from it" grep -q 'DO REPORTS WITH "CUSTOMER.FRM"' lower/CUSTOMER.PRG
check "no second report form" [ ! -e lower/customer.frm ]

# Help and version say their piece and draw nothing.
"$talvenor" --help > out.log < /dev/null
check "--help exits 0" [ $? -eq 0 ]
check "--help starts with the usage" has_line out.log "Usage: talvenor [OPTION]... [NAME]..."
"$talvenor" --version > out.log < /dev/null
check "--version exits 0" [ $? -eq 0 ]
check "--version names the program" grep -q '^talvenor Version ' out.log

finish
