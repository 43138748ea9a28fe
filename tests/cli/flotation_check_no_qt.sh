#!/usr/bin/env bash
# A plain check loads no Qt library at all: flotation-check names none in its
# dynamic section, none comes in through the libraries it does load, and a
# run loads none. Pictures still work: flotation-check runs
# flotation-check-files for them, which loads Qt (Linux only).
#   flotation_check_no_qt.sh CHECKER
set -u
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

needed=$(readelf -d "$check" | grep NEEDED)
[ -n "$needed" ] || fail "readelf shows no needed library at all: $(readelf -d "$check" 2>&1 | head -3)"
echo "$needed" | grep -q 'libQt6' && fail "flotation-check names Qt in its dynamic section: $needed"
ldd "$check" | grep -q 'libQt6' && fail "flotation-check loads Qt through its libraries: $(ldd "$check")"

# What the dynamic loader loads during a plain check.
printf 'name;H0\nA;1,5\n' > "$work/in.csv"
LD_DEBUG=files LD_DEBUG_OUTPUT="$work/plain" "$check" "$work/in.csv" > "$work/out.csv" \
    || fail "plain check exits $?"
grep -q '^A;3;3;' "$work/out.csv" || fail "plain check prints: $(cat "$work/out.csv")"
cat "$work"/plain.* > "$work/plain-loads" 2>/dev/null
grep -q 'file=libc.so' "$work/plain-loads" || fail "LD_DEBUG shows no loading at all"
grep -q 'libQt6' "$work/plain-loads" && fail "a plain check loads Qt: $(grep -o 'file=libQt6[^ ]*' "$work/plain-loads" | head -3)"

# Pictures: one command for the user; the files checker loads Qt.
LD_DEBUG=files LD_DEBUG_OUTPUT="$work/files" "$check" --schemes "$work/pictures" "$work/in.csv" \
    > "$work/out2.csv" 2>"$work/err" || fail "--schemes exits $?: $(cat "$work/err")"
[ -s "$work/pictures/A.png" ] || fail "--schemes made no picture: $(ls "$work/pictures" 2>&1)"
cmp -s "$work/out.csv" "$work/out2.csv" || fail "--schemes changes the result table"
cat "$work"/files.* 2>/dev/null | grep -q 'file=libQt6Gui' || fail "--schemes ran without Qt?"

[ "$failures" = 0 ] && echo "a plain check loads no Qt; --schemes does"
exit "$failures"
