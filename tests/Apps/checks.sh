# Sourced by the tool's test scripts. check NAME COMMAND...: runs COMMAND, prints "ok: NAME" or
# "FAILED: NAME" and counts the failures in $failures; not COMMAND...: its negation.
failures=0
# The tool speaks the locale's language; these scripts expect its Russian texts.
export LANGUAGE= LC_ALL=C.UTF-8
not() { ! "$@"; }
check() {
  local name="$1"; shift
  if "$@"; then echo "ok: $name"; else echo "FAILED: $name"; failures=$((failures + 1)); fi
}
