#!/usr/bin/env bash
# Sets up, builds and runs every fuzz harness, each for its share of a total time (seconds,
# default 120), seeded by its corpus in the repository; new inputs go to a scratch folder. An
# input that crashes a harness is kept in fuzz/crashers/<harness>/, and the script fails when any
# harness crashed, after the others have had their turn.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-120}"

# harness, weight of its share, longest input. Loading an image runs the pages three times an
# input, so it gets the biggest share.
harnesses=(
  "packet-parser 2 2048"
  "config-load 3 8192"
  "hints 2 4096"
  "identification 1 128"
  "show-json 1 1024"
)

bash scripts/setup.sh
cmake --preset fuzz >/dev/null
targets=()
total_weight=0
for h in "${harnesses[@]}"; do
  read -r name weight _ <<<"$h"
  targets+=("$name-fuzz")
  total_weight=$((total_weight + weight))
done
cmake --build --preset fuzz --target "${targets[@]}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
crashed=()
for h in "${harnesses[@]}"; do
  read -r name weight max_len <<<"$h"
  share=$((seconds * weight / total_weight))
  [ "$share" -ge 1 ] || share=1
  mkdir -p "$scratch/$name" "fuzz/crashers/$name"
  echo "fuzz: $name for ${share} s"
  if ! "build/fuzz/fuzz/$name-fuzz" "$scratch/$name" "fuzz/corpus/$name" \
      -max_total_time="$share" -max_len="$max_len" -timeout=10 \
      -artifact_prefix="fuzz/crashers/$name/" -print_final_stats=1; then
    crashed+=("$name")
  fi
done

if [ ${#crashed[@]} -ne 0 ]; then
  echo "fuzz: crashed: ${crashed[*]} (inputs in fuzz/crashers/)" >&2
  exit 1
fi
echo "fuzz: no crash"
