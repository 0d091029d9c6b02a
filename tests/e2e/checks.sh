# The checks the end-to-end scripts count, sourced by each of them:
# check DESCRIPTION COMMAND... passes when the command succeeds; has_line
# FILE LINE when the file holds that whole line; finish prints the counts
# and is the script's status.
failures=0
passes=0
check() {  # description, then a command that must succeed
  local what=$1; shift
  if "$@"; then echo "ok: $what"; passes=$((passes + 1)); else echo "FAIL: $what"; failures=$((failures + 1)); fi
}
has_line() { grep -qxF -- "$2" "$1"; }
finish() {
  echo "$passes passed, $failures failed"
  [ "$failures" -eq 0 ]
}
