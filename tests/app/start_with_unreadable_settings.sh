#!/bin/sh
# Starts the program with a settings file it cannot read: a pipe, which a
# reader would wait on for a writer for good, or a file larger than the
# memory (sparse, so it takes no room on the disk). The program must start,
# end on SIGTERM within a few seconds with the settings' failure on the
# standard error and exit status 1, and leave the file as it was. A program
# that waits on the pipe is ended by the watchdog, and the test fails.
#   start_with_unreadable_settings.sh <kelvane executable> pipe|large
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/term_handler.sh"
program="$1"
mode="$2"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/config/Kelvane8" "$scratch/work"
cd "$scratch/work"
export XDG_CONFIG_HOME="$scratch/config"
export XDG_RUNTIME_DIR="$scratch"
export QT_QPA_PLATFORM=offscreen
settings="$scratch/config/Kelvane8/Kelvane.ini"

if [ "$mode" = pipe ]; then
    mkfifo "$settings"
else
    # 200 GB, or twice the memory where that is more.
    memory=$(sed -n 's/^MemTotal:[[:space:]]*\([0-9]*\) kB$/\1/p' /proc/meminfo)
    size=$((200 * 1024 * 1024 * 1024))
    [ $((2 * memory * 1024)) -le $size ] || size=$((2 * memory * 1024))
    printf '[Kelvane8]\nDefSteps=25\n' > "$settings"
    truncate -s "$size" "$settings"
    ls -l "$settings" > "$scratch/before"
fi

"$program" 2> "$scratch/stderr" & pid=$!
wait_for_term_handler $pid
# Time for the start to reach its first message.
sleep 2
# A program that ended by itself (a crash at start) is judged by its status.
kill -TERM $pid 2>/dev/null || true
wait_for_end_after_term $pid
echo "ended with status $status"
if grep -q "cut short" "$scratch/stderr"; then
    echo "the program was stuck and cut short:"; cat "$scratch/stderr"; exit 1
fi
[ "$status" -eq 1 ] || { echo "the refused settings did not end with status 1"; cat "$scratch/stderr"; exit 1; }
grep -q "The settings could not be written to $settings" "$scratch/stderr" &&
    grep -q "could not be read at start; it is left as it was" "$scratch/stderr" || {
    echo "the refusal did not reach the standard error:"; cat "$scratch/stderr"; exit 1; }
[ -f station.ini ] || { echo "the program did not start: no station.ini"; exit 1; }
if [ "$mode" = pipe ]; then
    [ -p "$settings" ] || { echo "the pipe was replaced"; exit 1; }
else
    ls -l "$settings" > "$scratch/after"
    cmp -s "$scratch/before" "$scratch/after" || { echo "the large settings file was changed"; exit 1; }
    [ "$(head -n 1 "$settings")" = "[Kelvane8]" ] || { echo "the large settings file lost its bytes"; exit 1; }
fi
echo "started and ended with the settings file left as it was ($mode)"
