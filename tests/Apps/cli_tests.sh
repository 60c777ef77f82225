#!/usr/bin/env bash
# Runs the command-line tool as a user would and checks what it prints and returns.
set -u
cli="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
check() { # name, condition...
  local name="$1"; shift
  if "$@"; then echo "ok: $name"; else echo "FAILED: $name"; failures=$((failures + 1)); fi
}

printf '\x3c\x5a' >"$dir/start"
head -c 8190 /dev/zero >>"$dir/start"
out=$("$cli" dump "$dir/start"); rc=$?
check "dump succeeds" test $rc -eq 0
check "dump prints 512 rows" test "$(printf '%s\n' "$out" | wc -l)" -eq 512
check "dump shows first bytes at decimal 0" test "${out%%$'\n'*}" = "0000  3C 5A 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
check "dump numbers rows in decimal" grep -q '^8176 ' <<<"$out"

head -c 100 /dev/zero >"$dir/short"
err=$("$cli" dump "$dir/short" 2>&1 >/dev/null); rc=$?
check "short file is refused" test $rc -eq 1
check "short file error names the size" grep -q 'holds 100 bytes' <<<"$err"

err=$("$cli" dump "$dir/missing.720" 2>&1 >/dev/null); rc=$?
check "missing file is refused" test $rc -eq 1
check "missing file error says why" grep -q 'No such file' <<<"$err"

"$cli" bogus >/dev/null 2>&1; rc=$?
check "unknown command is a usage error" test $rc -eq 2

[ $failures -eq 0 ]
