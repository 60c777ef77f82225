#!/usr/bin/env bash
# Sets up, builds and runs the packet parser's fuzz harness for a bounded time (seconds, default
# 45), seeded by the corpus in the repository; new inputs it finds go to a scratch folder.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-45}"

bash scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target packet-parser-fuzz
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build/fuzz/fuzz/packet-parser-fuzz "$scratch" fuzz/corpus/packet-parser \
  -max_total_time="$seconds" -max_len=2048 -print_final_stats=1
