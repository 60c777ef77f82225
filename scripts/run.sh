#!/usr/bin/env bash
# Sets up, builds the three programs (the tests and benchmarks are the test command's) and runs
# the program's main job: the configurator's window with its own stand-in unit (demo mode), so
# every action can be tried without a unit. With a .720 file as the argument the window opens
# that file.
#
# Where there is no display, it says so and runs the same job headless: the stand-in unit on a
# pseudo-terminal, then the command-line tool identifying it, reading its configuration into a
# file and showing every setting of that file.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target zelmar720 zelmar720-cli zelmar720-sim

window=build/default/src/Apps/Gui/zelmar720
cli=build/default/src/Apps/Cli/zelmar720-cli
sim=build/default/src/Apps/Sim/zelmar720-sim

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$window" --demo "$@"
fi

echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): running the same job headless."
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
