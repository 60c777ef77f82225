#!/usr/bin/env bash
# Sets up, builds everything and runs the program's main job.
# Until the window exists, that is the command-line tool: it shows every setting of a
# configuration file (the first argument, or a new factory-default demo configuration).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default

cli=build/default/src/Apps/Cli/zelmar720-cli
file="${1:-build/default/demo.720}"
if [ $# -eq 0 ]; then
  rm -f "$file"
  "$cli" new "$file"
  echo "Factory-default configuration written to $file"
fi
"$cli" show "$file"
