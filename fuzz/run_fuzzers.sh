#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for a bounded
# time on a copy of its seed corpus, so the corpus in the tree never grows.
#
#   bash fuzz/run_fuzzers.sh <source_dir> <build_dir>
#
# Exits non-zero when a target crashes, leaks, trips a sanitizer or an
# invariant, or times out on an input. FUZZ_SECONDS changes the time per target.

set -u

if [ $# -ne 2 ]; then
  echo "usage: $0 <source_dir> <build_dir>" >&2
  exit 2
fi
source_dir=$(cd "$1" && pwd) || exit 2
build_dir=$2
seconds=${FUZZ_SECONDS:-25}
targets="database_fuzzer keys_fuzzer"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "run_fuzzers: clang++ not found; the fuzz targets need clang and its libFuzzer" >&2
  echo "run_fuzzers: (Debian/Ubuntu: apt-get install clang libclang-rt-14-dev)" >&2
  exit 1
fi

mkdir -p "$build_dir" || exit 1
build_dir=$(cd "$build_dir" && pwd) || exit 1

if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S "$source_dir/fuzz" -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo || { echo "run_fuzzers: configure failed" >&2; exit 1; }
fi
cmake --build "$build_dir" -j "$(nproc 2>/dev/null || echo 2)" ||
  { echo "run_fuzzers: build failed" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/talvenor-fuzz.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
for target in $targets; do
  corpus_name=${target%_fuzzer}
  corpus="$work/corpus-$corpus_name"
  mkdir -p "$corpus"
  cp "$source_dir/fuzz/corpus/$corpus_name/"* "$corpus/"
  log="$work/$target.log"

  echo "== $target: ${seconds}s on a copy of fuzz/corpus/$corpus_name"
  # Findings are written where they survive the temporary directory.
  "$build_dir/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$build_dir/$target-" "$corpus" >"$log" 2>&1
  status=$?

  done_line=$(grep -E '^Done [0-9]+ runs in [0-9]+ second' "$log" | tail -n 1)
  if [ $status -eq 0 ] && [ -n "$done_line" ]; then
    echo "$target: $done_line"
    passed=$((passed + 1))
  else
    echo "$target: FAILED (exit status $status)"
    # The report: the sanitizer's or the invariant's words, the stack, the input.
    tail -n 60 "$log"
    failed=$((failed + 1))
  fi
done

echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
