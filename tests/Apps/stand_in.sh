# Sourced by the tests of the command-line tool's jobs with the unit. Needs $sim and $dir.
# start_unit OPTIONS...   a stand-in unit on $dir/line, told control lines through fd 9; what it
#                         did goes to $dir/sim.err
# stop_unit               it quits
# wait_for FILE TEXT [N]  until FILE holds a line with TEXT (N of them); false after a minute,
#                         a safety net only

start_unit() {
  rm -f "$dir/line" "$dir/control"
  mkfifo "$dir/control"
  "$sim" --link "$dir/line" "$@" <"$dir/control" >"$dir/sim.out" 2>"$dir/sim.err" &
  sim_pid=$!
  exec 9>"$dir/control"
  for _ in $(seq 600); do [ -e "$dir/line" ] && break; sleep 0.1; done
}

stop_unit() {
  echo quit >&9
  exec 9>&-
  wait "$sim_pid"
  rm -f "$dir/control"
}

wait_for() {
  local file="$1" text="$2" count="${3:-1}"
  for _ in $(seq 1200); do
    [ "$(grep -c -- "$text" "$file" 2>/dev/null)" -ge "$count" ] && return 0
    sleep 0.05
  done
  return 1
}
