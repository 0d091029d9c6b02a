#!/usr/bin/env bash
# The tools that write the sample and the golden databases, all through
# tools/dbf_header.py, still write the very bytes checked in.
set -u
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PYTHONDONTWRITEBYTECODE=1
source "$source_dir/tests/e2e/checks.sh"

python3 "$source_dir/tools/make_sample_dbf.py" "$work/examples" > /dev/null
check "make_sample_dbf.py runs" [ $? -eq 0 ]
for f in CUSTOMER.DBF CUSTOMER.DBT; do
  check "examples/$f as checked in" cmp "$work/examples/$f" "$source_dir/examples/$f"
done

python3 "$source_dir/tools/make_golden_databases.py" "$work/golden" > /dev/null
check "make_golden_databases.py runs" [ $? -eq 0 ]
for f in AB ALLTYPES JOURNAL KUNDEN STOCK; do
  check "tests/golden/$f.DBF as checked in" cmp "$work/golden/$f.DBF" "$source_dir/tests/golden/$f.DBF"
done

finish
