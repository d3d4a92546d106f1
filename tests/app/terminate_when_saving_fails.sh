#!/bin/sh
# Ends the program with SIGTERM while what it saves at exit cannot be
# written: the settings folder is on a full disk (a tiny tmpfs, where
# mounting is permitted) or cannot be made, or station.ini is read-only. The
# program must end within a few seconds, with the failure on the standard
# error rather than in a message box that nobody can answer and with exit
# status 1, and leave the old file whole.
#   terminate_when_saving_fails.sh <kelvane executable> full|unmakeable|readonly
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/term_handler.sh"
program="$1"
mode="$2"
# The tmpfs is mounted in a mount namespace of its own, so nothing outlives the test.
if [ "$mode" = full ] && [ -z "${KELVANE_PRIVATE_MOUNTS:-}" ]; then
    if command -v unshare >/dev/null 2>&1 && unshare -m --propagation private true 2>/dev/null; then
        KELVANE_PRIVATE_MOUNTS=1 exec unshare -m --propagation private sh "$0" "$@"
    fi
    echo "a private mount namespace is not permitted here"
    exit 77
fi
scratch=$(mktemp -d)
cleanup() {
    if [ "$mode" = full ]; then umount "$scratch/config" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -p "$scratch/config" "$scratch/work"
cd "$scratch/work"
export XDG_CONFIG_HOME="$scratch/config"
export XDG_RUNTIME_DIR="$scratch"
export QT_QPA_PLATFORM=offscreen

old='[Kelvane8]
DefSteps=10
working=WORK
'
if [ "$mode" = full ]; then
    if ! mount -t tmpfs -o size=64k tmpfs "$scratch/config" 2>/dev/null; then
        echo "mounting a tmpfs is not permitted here"
        exit 77
    fi
    mkdir "$scratch/config/Kelvane8"
    printf '%s' "$old" | sed "s|WORK|$scratch/work|" > "$scratch/config/Kelvane8/Kelvane.ini"
    dd if=/dev/zero of="$scratch/config/filler" bs=4k 2>/dev/null || true
elif [ "$mode" = readonly ]; then
    printf '[default__]\r\nHome\r\n[Home]\r\n45 30 N\r\n7 15 E\r\nMy house\r\n250\r\n60\r\n0\r\n0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n[end]\r\n' \
        > "$scratch/work/station.ini"
    chmod 0444 "$scratch/work/station.ini"
    cp "$scratch/work/station.ini" "$scratch/before-station.ini"
else
    # A file where the settings folder would be made.
    printf 'not a folder\n' > "$scratch/config/Kelvane8"
fi
[ "$mode" = full ] && cp "$scratch/config/Kelvane8/Kelvane.ini" "$scratch/before.ini"

"$program" 2> "$scratch/stderr" & pid=$!
wait_for_term_handler $pid
started=$(date +%s)
kill -TERM $pid
wait_for_end_after_term $pid
took=$(( $(date +%s) - started ))
echo "ended $took s after SIGTERM with status $status"
[ "$status" -eq 1 ] || { echo "the failed save did not end with status 1"; cat "$scratch/stderr"; exit 1; }
if [ "$mode" = readonly ]; then
    failure="The stations could not be written"
else
    failure="The settings could not be written"
fi
grep -q "$failure" "$scratch/stderr" || {
    echo "the failure did not reach the standard error:"; cat "$scratch/stderr"; exit 1; }
if [ "$mode" = readonly ]; then
    cmp -s "$scratch/before-station.ini" "$scratch/work/station.ini" || {
        echo "the read-only station.ini was not kept whole"; exit 1; }
fi
if [ "$mode" = full ]; then
    grep -q "No space left on device" "$scratch/stderr" || { cat "$scratch/stderr"; exit 1; }
    cmp -s "$scratch/before.ini" "$scratch/config/Kelvane8/Kelvane.ini" || {
        echo "the old settings file was not kept whole"; exit 1; }
fi
echo "ended cleanly with the settings unwritable ($mode)"
