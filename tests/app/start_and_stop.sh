#!/bin/sh
# Starts the program in a fresh configuration and working folder, lets it
# show its window, ends it with SIGTERM as a session logout does, and checks
# that it exited cleanly and wrote station.ini and its settings.
#   start_and_stop.sh <kelvane executable> offscreen|xvfb
set -eu
program="$1"
mode="$2"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/config" "$scratch/work"
cd "$scratch/work"
export XDG_CONFIG_HOME="$scratch/config"
export XDG_RUNTIME_DIR="$scratch"

if [ "$mode" = xvfb ]; then
    if ! command -v xvfb-run >/dev/null 2>&1; then
        echo "xvfb-run is not installed"
        exit 77
    fi
    export QT_QPA_PLATFORM=xcb
    xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
        "$1" & pid=$!
        sleep 3
        kill -TERM $pid
        wait $pid' sh "$program" && status=0 || status=$?
else
    export QT_QPA_PLATFORM=offscreen
    "$program" & pid=$!
    sleep 2
    kill -TERM $pid
    wait $pid && status=0 || status=$?
fi

[ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }
[ -f station.ini ] || { echo "station.ini was not written"; exit 1; }
head -c 13 station.ini | grep -q '^\[default__\]' || { echo "station.ini is wrong"; exit 1; }
ini="$XDG_CONFIG_HOME/Kelvane8/Kelvane.ini"
[ -f "$ini" ] || { echo "the settings were not written"; exit 1; }
for key in DefaultStation=Paris working= JPLpath= ballisticMode=1 showCmd=; do
    grep -q "^$key" "$ini" || { echo "the settings lack $key"; exit 1; }
done
echo "started and stopped cleanly ($mode)"
