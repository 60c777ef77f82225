#!/usr/bin/env bash
# Sets up, builds and runs all tests of one build: default (RelWithDebInfo), asan or tsan.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"

bash scripts/setup.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
