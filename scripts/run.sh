#!/usr/bin/env bash
# Sets up, builds everything and runs the program's main job.
# Until the window exists, that is the command-line tool on a configuration file
# (the first argument, or an empty demo configuration).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default

file="${1:-build/default/demo.720}"
if [ $# -eq 0 ]; then
  head -c 8192 /dev/zero >"$file"
fi
build/default/src/Apps/Cli/zelmar720-cli dump "$file"
