#!/usr/bin/env bash
# The include rule of the build: the tree as it is passes, and each kind of
# include that reaches past the layers is refused, by name.
#
#   bash include_rule_test.sh <talvenor binary> <source dir>
set -u
source_dir=$2
check="$source_dir/cmake/check_includes.cmake"
work=$(mktemp -d "${TMPDIR:-/tmp}/talvenor-include-rule.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failed=0

if ! out=$(cmake -DSOURCE_DIR="$source_dir/src" -P "$check" 2>&1); then
  echo "FAIL: the tree itself is refused:"; echo "$out"; failed=1
else
  echo "ok: the tree keeps the rule"
fi

# Each line is added to src/generator/header_sections.cc of a copy of the tree.
while IFS='|' read -r include expected; do
  rm -rf "$work/src" && cp -r "$source_dir/src" "$work/src"
  printf '%s\n' "$include" >> "$work/src/generator/header_sections.cc"
  if out=$(cmake -DSOURCE_DIR="$work/src" -P "$check" 2>&1); then
    echo "FAIL: $include is let through"; failed=1
  elif ! grep -qF "$expected" <<<"$out"; then
    echo "FAIL: $include is refused without saying: $expected"; echo "$out"; failed=1
  else
    echo "ok: $include is refused"
  fi
done <<'CASES'
#include "../driver/usage.h"|generator/header_sections.cc: #include "../driver/usage.h" is not of the form "layer/file.h"
#include "driver/usage.h"|the generator layer sees only generator, records
#include "console/console.h"|the generator layer sees only generator, records
#include "usage.h"|#include "usage.h" is not of the form "layer/file.h"
#  include "generator/../driver/usage.h"|is not of the form "layer/file.h"
CASES

# A folder under src that is no layer of the list.
rm -rf "$work/src" && cp -r "$source_dir/src" "$work/src" && mkdir "$work/src/extra"
if out=$(cmake -DSOURCE_DIR="$work/src" -P "$check" 2>&1) || ! grep -qF "src/extra is no layer" <<<"$out"; then
  echo "FAIL: a folder outside the layer list is let through"; failed=1
else
  echo "ok: a folder outside the layer list is refused"
fi
exit $failed
