# Sourced by the tests that end the program with SIGTERM. SIGTERM is only
# the program's to handle once it has installed its handler; on a loaded
# machine that can take more than a few seconds. Its bit (15) in the
# caught-signal mask says so.

# Whether the process of id $1 catches SIGTERM.
catches_term() {
    mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null)
    [ -n "$mask" ] || return 1
    low=$(printf '%s' "$mask" | tail -c 4)
    [ $(( (0x$low >> 14) & 1 )) = 1 ]
}

# Waits until the process of id $1 catches SIGTERM (30 s at the most), and
# a second more.
wait_for_term_handler() {
    i=0
    until catches_term "$1" || [ $i -ge 300 ]; do
        sleep 0.1
        i=$((i + 1))
    done
    sleep 1
}

# Waits at most 15 s for the process of id $1, sent SIGTERM, to end; one
# that is still running then is killed and the test fails. Its exit status
# is left in $status.
wait_for_end_after_term() {
    i=0
    while kill -0 "$1" 2>/dev/null && [ $i -lt 150 ]; do
        sleep 0.1
        i=$((i + 1))
    done
    if kill -0 "$1" 2>/dev/null; then
        kill -KILL "$1"
        echo "the program did not end after SIGTERM"
        exit 1
    fi
    wait "$1" && status=0 || status=$?
}
