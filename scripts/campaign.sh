#!/usr/bin/env bash
# Fault campaigns: the configurator against the stand-in unit on a faulty line (README, "Fault
# campaigns"). Builds the campaign program of the normal build first.
#   bash scripts/campaign.sh lossy [RUNS] [OPTIONS]  seeded runs on a lossy line (1000); OPTIONS:
#                                                    --drop P --corrupt P --first SEED --jobs N
#   bash scripts/campaign.sh cut                     a write cut after each of its chunks
#   bash scripts/campaign.sh cut-repeat [TIMES]      the cut campaign TIMES times in a row (300),
#                                                    stopping at the first run that goes wrong
#                                                    or crashes
#   bash scripts/campaign.sh all                     what CI runs: the lossy line, a milder
#                                                    one, and the cut line
# Exit status 1 when any run went wrong (listed with its seed or chunk).
set -euo pipefail
cd "$(dirname "$0")/.."
what="${1:-all}"
shift || true

cmake --preset default >/dev/null
cmake --build --preset default --target fault-campaign
program=build/default/tests/Campaigns/fault-campaign

case "$what" in
  lossy) "$program" lossy "${1:-1000}" "${@:2}" ;;
  cut) "$program" cut "$@" ;;
  cut-repeat)
    times="${1:-300}"
    log="$(mktemp)"
    trap 'rm -f "$log"' EXIT
    for ((run = 1; run <= times; run++)); do
      if "$program" cut >"$log" 2>&1; then continue; else status=$?; fi
      cat "$log"
      echo "cut: run $run of $times went wrong (exit status $status)" >&2
      exit 1
    done
    echo "cut: $times runs in a row, none went wrong or crashed"
    ;;
  all)
    status=0
    "$program" lossy 1000 || status=1
    echo
    "$program" lossy 1000 --drop 0.01 --corrupt 0.001 || status=1
    echo
    "$program" cut || status=1
    exit "$status"
    ;;
  *)
    echo "usage: bash scripts/campaign.sh lossy [RUNS] [OPTIONS] | cut | cut-repeat [TIMES] | all" >&2
    exit 2
    ;;
esac
