# Shared by the end-to-end runs (sourced): waits that poll with a deadline, a
# screenshot of a settled screen, and starting a run under its own X server.
# With polls instead of fixed sleeps a loaded machine (a parallel test run)
# only makes a run slower, never wrong.

# Runs a command every tenth of a second until it succeeds; fails when the
# deadline (in seconds) passes first.
wait_for() {  # seconds command...
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Takes a screenshot into the file once two in a row agree (within 10 s).
settled_shot() {  # file
  local prev="$1.prev.png"
  rm -f "$prev"
  same() {
    import -window root "$1"
    if [ -e "$prev" ] && [ "$(compare -metric AE "$prev" "$1" null: 2>&1 || true)" = 0 ]; then
      rm -f "$prev"
      return 0
    fi
    mv "$1" "$prev"
    return 1
  }
  wait_for 10 same "$1"
}

# Runs inner.sh bin work under xvfb-run. Two runs that pick a free display at
# the same moment may pick the same one, and then one X server fails to
# start: that run is tried again on another. Exit 77 when a tool is missing.
run_under_xvfb() {  # inner.sh bin work
  local tool rc attempt
  for tool in xvfb-run xdotool import convert compare; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"
      exit 77
    fi
  done
  mkdir -p "$3"
  # Saved games and settings of the run's own, never the user's.
  export XDG_DATA_HOME="$3/xdg-data" XDG_CONFIG_HOME="$3/xdg-config"
  for attempt in 1 2 3; do
    rm -f "$3/started"
    rc=0
    xvfb-run -a -s "-screen 0 1600x1200x24" "$1" "$2" "$3" || rc=$?
    [ -e "$3/started" ] && exit "$rc"
    echo "the X server did not start (attempt $attempt)"
  done
  exit 1
}
