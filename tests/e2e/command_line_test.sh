#!/usr/bin/env bash
# The command line as users type it, from a pipe: options after the name, a
# name as tab completion gives it (with .dbf, in a folder), several names,
# the index field named, -h.
set -u
talvenor=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir data
cp "$source_dir/examples/CUSTOMER.DBF" "$source_dir/examples/CUSTOMER.DBT" .
cp "$source_dir/examples/CUSTOMER.DBF" data/customer.dbf
cp "$source_dir/tests/golden/STOCK.DBF" .
source "$source_dir/tests/e2e/checks.sh"
fresh() { rm -f ./*.PRG ./*.FRM ./*.LBL TALVENOR.DBF data/*.PRG data/*.frm data/*.lbl data/talvenor.dbf; }

# An option after the name counts as one before it.
fresh
printf '01' | "$talvenor" customer --harbour > out.log 2> err.log
check "an option after the name: status 0" [ $? -eq 0 ]
check "an option after the name: the Harbour program" grep -q "^PROCEDURE CUST_START" CUSTOMER.PRG

# The name as tab completion gives it.
fresh
printf '01' | "$talvenor" customer.dbf > out.log 2> err.log
check "customer.dbf: status 0" [ $? -eq 0 ]
check "customer.dbf: CUSTOMER.PRG as for customer" \
  cmp -s CUSTOMER.PRG "$source_dir/tests/golden/CUSTOMER.PRG"

# A name in another folder: the table read there, the files written there.
fresh
printf '01' | "$talvenor" --harbour data/customer.dbf > out.log 2> err.log
check "data/customer.dbf: status 0" [ $? -eq 0 ]
check "data/customer.dbf: the program in data" [ -s data/CUSTOMER.PRG ]
check "data/customer.dbf: the forms in data, named as the table" \
  bash -c '[ -s data/customer.frm ] && [ -s data/customer.lbl ] && [ -s data/talvenor.dbf ]'
check "data/customer.dbf: nothing written here" bash -c '! ls *.PRG *.FRM > /dev/null 2>&1'
check "data/customer.dbf: the program opens the table by its name" \
  grep -q 'USE customer.dbf' data/CUSTOMER.PRG
printf 'data/cu\r' | "$talvenor" > out.log 2> err.log
check "a name with a slash typed at the prompt is refused" [ $? -eq 1 ]
check "the message for it" has_line out.log $'\t\t\tDATA/CU.DBF is NOT Available'

# Several names: one program each, in order, each with its prompt; the
# status is the highest.
fresh
printf '0121' | "$talvenor" customer stock > out.log 2> err.log
check "two names: status 0" [ $? -eq 0 ]
check "two names: both programs" bash -c '[ -s CUSTOMER.PRG ] && [ -s STOCK.PRG ]'
check "two names: each its own key" grep -q "INDEX ON STOCK->PARTNO" STOCK.PRG
check "two names: in order" bash -c \
  "[ \$(grep -n 'Complete   => CUSTOMER.PRG' out.log | cut -d: -f1) -lt \$(grep -n 'Complete   => STOCK.PRG' out.log | cut -d: -f1) ]"
fresh
printf '01' | "$talvenor" customer nothere > out.log 2> err.log
check "a name that is not there among others: status 1" [ $? -eq 1 ]
check "the others written all the same" [ -s CUSTOMER.PRG ]

# The index field named: no prompt, no key typed.
fresh
"$talvenor" --index custno customer < /dev/null > out.log 2> err.log
check "--index custno: status 0 with no input" [ $? -eq 0 ]
check "--index custno: no prompt" bash -c "! grep -q 'Select Index Field' out.log"
check "--index custno: the golden program" cmp -s CUSTOMER.PRG "$source_dir/tests/golden/CUSTOMER.PRG"
"$talvenor" stock --index 21 --program-only < /dev/null > out.log 2> err.log
check "--index 21 after the name: status 0" [ $? -eq 0 ]
check "--program-only: no forms" bash -c '[ ! -e STOCK.FRM ] && [ ! -e STOCK.LBL ]'
fresh
"$talvenor" --index since customer < /dev/null > out.log 2> err.log
check "--index of a date field: status 2" [ $? -eq 2 ]
check "--index of a date field: the fields that can be" has_line err.log \
  "talvenor: --index since: SINCE is a date field, which cannot be the key; the key can be 1 CUSTNO, 2 NAME, 3 COMPANY, 4 STREET, 5 CITY, 6 STATE, 7 ZIP, 8 PHONE, 9 BALANCE, 10 CREDIT"
check "--index of a date field: no program" [ ! -e CUSTOMER.PRG ]

# -h is --help; -- still ends the options.
"$talvenor" -h > out.log 2> err.log
check "-h: status 0" [ $? -eq 0 ]
check "-h: the usage" has_line out.log "Usage: talvenor [OPTION]... [NAME]..."
"$talvenor" -- --harbour < /dev/null > out.log 2> err.log
check "after --, --harbour is a name" has_line out.log $'\t\t\t--HARBOUR.DBF is NOT Available'

finish
