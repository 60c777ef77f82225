#!/usr/bin/env bash
# Kills each program that saves a configuration at every call that changes the file, one call
# further each run, until a run gets through: the file must be its old content or its new one
# after every killed run, whatever the kill left beside it, and the next save clears what was left.
set -u
shim="$1"
cli="$2"
sim="$3"
document_save="$4"
dir=$(mktemp -d)
export XDG_DATA_HOME="$dir/data" # backups and the journal: never the user's own
source "$(dirname "$0")/checks.sh"

source "$(dirname "$0")/stand_in.sh"
trap 'exec 9>&- 2>/dev/null; kill "$sim_pid" 2>/dev/null; rm -rf "$dir"' EXIT

# Each replaces the shell it runs in, so that the process killed is the one whose number it had.
save_set() { exec "$cli" set "$1" InputTrigger1=1,5 >/dev/null 2>&1; }
save_fix() { exec "$cli" check --fix "$1" >/dev/null 2>&1; }
save_read() { exec "$cli" read --port "$dir/line" -o "$1" --quiet >/dev/null 2>&1; }
save_document() { exec "$document_save" "$dir/source.720" "$1" 2>/dev/null; }

runs=0
# campaign NAME OLD SAVE [LINKED]: SAVE FILE saves over FILE, which holds OLD to begin with (and
# has a second name when LINKED is given).
campaign() {
  local name="$1" old="$2" save="$3" linked="${4:-}"
  local folder="$dir/$name"
  prepare() {
    rm -f "$target" "$folder/other.720"
    cp "$old" "$target"
    [ -z "$linked" ] || ln "$target" "$folder/other.720"
  }
  mkdir "$folder" "$folder.ref"
  cp "$old" "$folder.ref/cfg.720"
  ("$save" "$folder.ref/cfg.720")
  local new="$folder.ref/cfg.720"
  check "$name: the save changes the file" not cmp -s "$old" "$new"

  local target="$folder/cfg.720" kill_at=1 rc pid killed_pids=" " wrong=0
  while :; do
    prepare
    ZELMAR_KILL_MATCH="$folder*" ZELMAR_KILL_AT=$kill_at LD_PRELOAD="$shim" "$save" "$target" &
    pid=$!
    wait "$pid" 2>/dev/null; rc=$?
    [ $rc -ne 137 ] && break
    runs=$((runs + 1))
    killed_pids+="$pid "
    if ! cmp -s "$target" "$old" && ! cmp -s "$target" "$new"; then
      echo "killed at call $kill_at: $name left the file neither old nor new"
      wrong=$((wrong + 1))
    fi
    if [ -n "$linked" ] && ! cmp -s "$target" "$folder/other.720"; then
      echo "killed at call $kill_at: $name left the file's names apart"
      wrong=$((wrong + 1))
    fi
    kill_at=$((kill_at + 1))
    [ $kill_at -gt 100 ] && break
  done
  echo "$name: killed at $((kill_at - 1)) calls"
  check "$name: every kill left the old file or the new one" test $wrong -eq 0
  # Writing the temporary file, syncing it and putting it in place at the least.
  check "$name: the save was killed at its calls" test $kill_at -gt 3
  check "$name: the run that was not killed saved" cmp -s "$target" "$new"

  local left=0 stray=0 temporary writer
  for temporary in "$folder"/.z720-*; do
    [ -e "$temporary" ] || continue
    left=$((left + 1))
    writer=${temporary##*/.z720-}
    writer=${writer%-*}
    [[ "$killed_pids" == *" $writer "* ]] || stray=$((stray + 1))
  done
  check "$name: the killed saves left their temporary files" test $left -gt 0
  check "$name: every temporary file left is one of a killed save" test $stray -eq 0

  # Once they have lain a while, the next save clears them.
  touch -d '-2 minutes' "$folder"/.z720-*
  prepare
  ("$save" "$target")
  check "$name: the next save clears what killed saves left" \
    test -z "$(find "$folder" -name '.z720-*')"
  check "$name: and saves" cmp -s "$target" "$new"
}

"$cli" new "$dir/new.720" 2>/dev/null
head -c 8192 /dev/urandom >"$dir/random.720"
head -c 8192 /dev/urandom >"$dir/unit.img"
cp "$dir/random.720" "$dir/source.720"

campaign set "$dir/new.720" save_set
campaign set-linked "$dir/new.720" save_set linked
campaign check-fix "$dir/random.720" save_fix
campaign document "$dir/new.720" save_document
start_unit --config "$dir/unit.img"
campaign read "$dir/new.720" save_read
stop_unit

echo "$runs killed runs"
[ "$failures" -eq 0 ]
