#!/usr/bin/env bash
# Times keeping a job's records (its backup and its record) in the local files against a shared
# store on a PostgreSQL server started here, on a Unix socket of its own:
#   scripts/bench_records.sh [jobs] [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${1:-500}
build=${2:-$root/build/default}
source "$root/tests/Apps/postgres.sh"
trap stop_postgres EXIT
cmake --build "$build" --target record-keeping >/dev/null
pg_fsync=on start_postgres
as_postgres "$pg_bin/createdb" -h "$pgdir" -U postgres records
"$build/benchmarks/record-keeping" "$jobs" "$(pg_url records)"
