#!/usr/bin/env bash
# The checker writing its result file under valgrind: any invalid read or
# write, such as text flushed into a stream already closed, fails the test.
set -u
check="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'name;H0\nA;1,5\nB;-3\nC;3\n' > "$work/one.csv"
echo old > "$work/res.csv"
valgrind --quiet --error-exitcode=99 "$check" --out "$work/res.csv" "$work/one.csv"; rc=$?
[ "$rc" = 1 ] || { echo "FAIL: exit status $rc under valgrind (1 expected: one row has an error)"; exit 1; }
[ "$(sed -n 2p "$work/res.csv" | cut -d';' -f1,2)" = "A;3" ] \
    || { echo "FAIL: result file: $(cat "$work/res.csv")"; exit 1; }
# A results workbook written, then read as an input: its header names no
# input column, so the run stops there, after the whole sheet was read.
valgrind --quiet --error-exitcode=99 "$check" --out "$work/res.xlsx" "$work/one.csv"; rc=$?
[ "$rc" = 1 ] || { echo "FAIL: exit status $rc under valgrind writing .xlsx"; exit 1; }
valgrind --quiet --error-exitcode=99 "$check" --out "$work/back.csv" "$work/res.xlsx" 2>"$work/err"; rc=$?
[ "$rc" = 2 ] || { echo "FAIL: exit status $rc under valgrind reading .xlsx: $(cat "$work/err")"; exit 1; }
grep -q 'лист «Результаты», строка 1: неизвестный столбец «waterZone»' "$work/err" \
    || { echo "FAIL: message on reading the results workbook: $(cat "$work/err")"; exit 1; }
echo "no memory errors"
