#!/usr/bin/env bash
# Looks for tests that depend on timing: runs the whole suite of one build RUNS times in a row
# while a second copy of the test programs loads the machine, and lists every test that failed
# even once, with how often; the output of each run with a failure is kept in
# build/PRESET/flaky/. Exit status 1 when any did.
#
#   bash scripts/flaky.sh [default|asan|tsan] [RUNS]
set -uo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
runs="${2:-20}"
build="build/$preset"

cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" >/dev/null || exit 2

# The load: every test program of the build, again and again, until the runs are over.
mapfile -t programs < <(find "$build/tests" -type f -executable -name '*Tests' | sort)
(
  while :; do
    for program in "${programs[@]}"; do "$program" >/dev/null 2>&1; done
  done
) &
loader=$!
trap 'kill "$loader" 2>/dev/null; pkill -P "$loader" 2>/dev/null; wait "$loader" 2>/dev/null' EXIT

failures=$(mktemp)
kept="$build/flaky"
rm -rf "$kept" && mkdir -p "$kept"
for run in $(seq "$runs"); do
  start=$SECONDS
  ctest --preset "$preset" >"$failures.run" 2>&1
  failed=$(grep -E '^\s+[0-9]+ - .* \((Failed|Timeout|SEGFAULT|Subprocess aborted|Exception|Child aborted)\)' \
    "$failures.run" | sed -E 's/^\s+[0-9]+ - //')
  echo "run $run: $(grep -Eo '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$failures.run") ($((SECONDS - start)) s)"
  if [ -n "$failed" ]; then
    echo "$failed" | tee -a "$failures"
    cp "$failures.run" "$kept/run-$run.log"
  fi
done
rm -f "$failures.run"
if [ -s "$failures" ]; then
  echo "Failed at least once:"
  sort "$failures" | uniq -c | sort -rn
  rm -f "$failures"
  exit 1
fi
rm -f "$failures"
echo "No test failed in $runs runs under load."
