#!/bin/sh
# scripts/build with a stand-in for cmake on PATH that records its
# arguments: the build runs at CMAKE_BUILD_PARALLEL_LEVEL when that is set,
# on every core when it is not, and a level that is not a count of jobs is
# refused before anything is configured.
#   build_script_parallel_level.sh <source folder>
set -eu
source="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/bin"
cat > "$scratch/bin/cmake" <<'STUB'
#!/bin/sh
echo "$*" >> "$CMAKE_STUB_LOG"
STUB
chmod +x "$scratch/bin/cmake"
export PATH="$scratch/bin:$PATH"
export CMAKE_STUB_LOG="$scratch/log"
export KELVANE_BUILD_DIR="$scratch/build"

fail() { echo "$*"; exit 1; }

# The -j given to the build step, or "none".
build_jobs() {
    line=$(grep -e '--build' "$CMAKE_STUB_LOG") || { cat "$CMAKE_STUB_LOG"; fail "no build step"; }
    jobs=$(printf '%s\n' "$line" | tr ' ' '\n' | sed -n 's/^-j//p')
    echo "${jobs:-none}"
}

# run <expected -j> [VAR=value]: scripts/build with that environment.
run() {
    expected="$1"
    shift
    : > "$CMAKE_STUB_LOG"
    env "$@" sh "$source/scripts/build" > "$scratch/out" 2>&1 || { cat "$scratch/out"; fail "scripts/build failed ($*)"; }
    got=$(build_jobs)
    [ "$got" = "$expected" ] || { cat "$CMAKE_STUB_LOG"; fail "built with -j$got, not -j$expected ($*)"; }
}

cores=$(nproc)
(unset CMAKE_BUILD_PARALLEL_LEVEL; run "$cores")
run 3 CMAKE_BUILD_PARALLEL_LEVEL=3
run 1 CMAKE_BUILD_PARALLEL_LEVEL=1
run 64 CMAKE_BUILD_PARALLEL_LEVEL=64
# Set but empty is as if it were not set.
run "$cores" CMAKE_BUILD_PARALLEL_LEVEL=

for bad in abc 0 -2 "3 4"; do
    : > "$CMAKE_STUB_LOG"
    if CMAKE_BUILD_PARALLEL_LEVEL="$bad" sh "$source/scripts/build" > "$scratch/out" 2>&1; then
        cat "$CMAKE_STUB_LOG"; fail "a level of '$bad' was taken"
    fi
    grep -q "CMAKE_BUILD_PARALLEL_LEVEL" "$scratch/out" || { cat "$scratch/out"; fail "the refusal of '$bad' does not name the variable"; }
    [ ! -s "$CMAKE_STUB_LOG" ] || { cat "$CMAKE_STUB_LOG"; fail "cmake was run with a level of '$bad'"; }
done
echo "scripts/build ran at the level asked"
