#!/usr/bin/env bash
# Sets up, builds everything and runs the program's main job.
# Until the window exists, that is the command-line tool with the stand-in unit: the unit is
# started on a pseudo-terminal, identified, its configuration read into a file, and every
# setting of that file shown. With a .720 file as the argument, that file is shown instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default

cli=build/default/src/Apps/Cli/zelmar720-cli
sim=build/default/src/Apps/Sim/zelmar720-sim
if [ $# -gt 0 ]; then
  "$cli" show "$1"
  exit
fi

demo=build/default/demo
mkdir -p "$demo"
rm -f "$demo/unit.img" "$demo/read.720" "$demo/line"
# The stand-in unit keeps a factory-default configuration, paced like a real line.
"$cli" new "$demo/unit.img" >/dev/null
mkfifo "$demo/control.$$"
"$sim" --config "$demo/unit.img" --baud 115200 --link "$demo/line" <"$demo/control.$$" \
  >/dev/null 2>"$demo/unit.log" &
sim_pid=$!
exec 9>"$demo/control.$$"
trap 'echo quit >&9 2>/dev/null; exec 9>&-; wait "$sim_pid" 2>/dev/null; rm -f "$demo/control.$$"' EXIT
for _ in $(seq 100); do [ -e "$demo/line" ] && break; sleep 0.1; done

echo "Stand-in unit on $(readlink "$demo/line")"
"$cli" info --port "$demo/line"
"$cli" read --port "$demo/line" -o "$demo/read.720"
"$cli" show "$demo/read.720"
