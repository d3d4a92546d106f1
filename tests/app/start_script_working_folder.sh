#!/bin/sh
# scripts/start of a copy of the checkout, with the install and build steps
# left out (KELVANE_SKIP_BUILD=1) and a stand-in for the program that adds a
# station and exits: the program runs in a working folder of its own
# outside the checkout, seeded with the checkout's station.ini, and the
# checkout stays clean; a stored working folder that names the checkout is
# replaced by the new one, which is said once, and a settings file that is
# a link stays one.
# Last, the program itself is started the same way and ended with SIGTERM.
#   start_script_working_folder.sh <stand-in executable> <source folder> <kelvane executable>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/term_handler.sh"
standin="$1"
source="$2"
kelvane="$3"
command -v git >/dev/null 2>&1 || { echo "git is not installed"; exit 77; }
git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "the sources are not a git checkout"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The copy: the tracked files as they stand in the source folder, committed
# in a repository of their own. Its install and build steps do nothing, so
# that a start script that ignored the variable would not reach apt-get.
copy="$scratch/checkout"
mkdir -p "$copy"
(cd "$source" && git ls-files -z | tar --null --ignore-failed-read -T - -cf -) | tar -xf - -C "$copy"
printf '#!/bin/sh\nexit 0\n' > "$copy/scripts/install-deps"
printf '#!/bin/sh\nexit 0\n' > "$copy/scripts/build"
git -C "$copy" init -q
git -C "$copy" add -A
git -C "$copy" -c user.name=test -c user.email=test@example.invalid commit -q -m copy
copy=$(cd "$copy" && pwd -P)

mkdir -p "$scratch/build/app" "$scratch/home"
ln -s "$standin" "$scratch/build/app/kelvane"
export HOME="$scratch/home"
export XDG_RUNTIME_DIR="$scratch"
export QT_QPA_PLATFORM=offscreen
export KELVANE_SKIP_BUILD=1
export KELVANE_BUILD_DIR="$scratch/build"
unset XDG_CONFIG_HOME XDG_DATA_HOME
settings="$HOME/.config/Kelvane8/Kelvane.ini"
work="$HOME/.local/share/kelvane"

fail() { echo "$*"; exit 1; }

start() {
    sh "$copy/scripts/start" > "$scratch/out" 2> "$scratch/err" || {
        cat "$scratch/out" "$scratch/err"; fail "scripts/start failed"; }
}

check_run() {
    what="$1"
    [ -z "$(git -C "$copy" status --porcelain)" ] || {
        git -C "$copy" status --short; fail "$what: the checkout was changed"; }
    grep -qx "working folder: $work" "$scratch/out" || { cat "$scratch/out"; fail "$what: not run in $work"; }
    case "$(cd "$work" && pwd -P)/" in
    "$copy"/*) fail "$what: the working folder is inside the checkout" ;;
    esac
    grep -qx "working=$work" "$settings" || { cat "$settings"; fail "$what: $work is not the stored working folder"; }
    grep -q '^\[Newcomer\]' "$work/station.ini" || fail "$what: the added station is not in $work/station.ini"
}

# The first run: the folder is made and seeded with the checkout's file.
start
check_run "first run"
grep -q '^\[Paris Observatory\]' "$work/station.ini" ||
    fail "the working folder was not seeded with the checkout's station.ini"
! grep -q 'working folder was the checkout' "$scratch/err" || fail "the first run spoke of the checkout"

# A run of an earlier version stored the checkout itself: the new folder is
# taken, and said so once.
sed -i "s|^working=.*|working=$copy|" "$settings"
grep -qx "working=$copy" "$settings" || fail "the settings were not set up"
start
check_run "checkout stored"
[ "$(grep -c 'working folder was the checkout' "$scratch/err")" = 1 ] || {
    cat "$scratch/err"; fail "the change of folder was not said once"; }
start
check_run "the run after"
! grep -q 'working folder was the checkout' "$scratch/err" || fail "the change of folder was said again"

# XDG_DATA_HOME names the folder's parent when it is set.
export XDG_DATA_HOME="$scratch/data"
work="$XDG_DATA_HOME/kelvane"
sed -i '/^working=/d' "$settings"
start
check_run "XDG_DATA_HOME"

# A settings file that is a link (to a file kept with the user's other
# settings) stays a link when the stored checkout is dropped: the file it
# names is the one changed.
kept="$scratch/dotfiles/Kelvane.ini"
mkdir -p "$scratch/dotfiles"
mv "$settings" "$kept"
ln -s "$kept" "$settings"
sed -i "s|^working=.*|working=$copy|" "$kept"
start
[ -L "$settings" ] && [ "$(readlink "$settings")" = "$kept" ] || {
    ls -l "$settings"; fail "the settings file is no longer a link to $kept"; }
check_run "settings file a link"
[ "$(grep -c 'working folder was the checkout' "$scratch/err")" = 1 ] || {
    cat "$scratch/err"; fail "the change of folder was not said once through the link"; }
rm "$settings"
mv "$kept" "$settings"

# The program itself, which rewrites station.ini at its exit, with no
# working folder stored: it takes the one it is started in.
sed -i '/^working=/d' "$settings"
mkdir -p "$scratch/real/app"
ln -s "$kelvane" "$scratch/real/app/kelvane"
KELVANE_BUILD_DIR="$scratch/real" sh "$copy/scripts/start" > "$scratch/out" 2> "$scratch/err" & pid=$!
wait_for_term_handler $pid
kill -TERM $pid
wait $pid || { cat "$scratch/err"; fail "the program did not end cleanly"; }
[ -z "$(git -C "$copy" status --porcelain)" ] || { git -C "$copy" status --short; fail "the program changed the checkout"; }
grep -qx "working=$work" "$settings" || { cat "$settings"; fail "the program stored another working folder"; }
grep -q '^\[Newcomer\]' "$work/station.ini" || fail "the program did not keep the stations of its folder"
echo "scripts/start ran the program outside the checkout and left it clean"
