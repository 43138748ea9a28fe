#!/usr/bin/env bash
# The batch checker's output on the golden table (golden_table.cpp: 10,000
# varied rows, good and bad) must be byte for byte what the checker wrote
# before it was made fast: the CSV and the JSON Lines in tests/cli/golden/,
# recorded with the checker that formats every number on the exact path
# (commit 959b2bd), again once numbers could be typed with a decimal point,
# and again once a line that is not UTF-8 in a UTF-8 table became an error
# of its own (the 310 rows whose names hold broken bytes; no other row
# changed), and again once an empty input was named with its column (86
# rows, «Некорректные исходные данные» before) and a cone of height 0 with
# the water at its foot said so (4 rows, «Деление на ноль» before), and
# again once the soil and diameter texts were read in any case (the 134 rows
# of soil «Песок», computed or failing further on); nothing else of those
# rows changed. The JSON was recorded once more when its numbers became the
# shortest digits that read back as the same float (17.1 for 17.1000004):
# every number is the same float as before, every other byte the same.
#   flotation_check_golden.sh CHECKER GOLDEN_TABLE GOLDEN_DIR
set -u
check=$1
generator=$2
golden=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$generator" > "$work/table.csv" || { echo "FAIL: golden_table"; exit 1; }
# The recorded results belong to exactly this table.
digest=$(sha256sum < "$work/table.csv" | cut -d' ' -f1)
[ "$digest" = c0b41a0ddbaa268f158e8d59987f93e7da7d64494c065ae1caf9ab206a7c2c0d ] \
    || { echo "FAIL: golden_table wrote another table ($digest); the recorded results are for the old one"; exit 1; }

compare() {  # compare WHAT EXPECTED.xz ACTUAL
    xz -dc "$2" > "$work/expected" || { fail "$1: cannot read $2"; return; }
    if ! cmp -s "$work/expected" "$3"; then
        fail "$1 differs from the recorded output:"
        diff "$work/expected" "$3" | head -n 20
    fi
}

"$check" "$work/table.csv" > "$work/out.csv"; rc=$?
[ "$rc" = 1 ] || fail "CSV run exits $rc, not 1 (some rows have errors)"
compare CSV "$golden/results.csv.xz" "$work/out.csv"

"$check" --json - < "$work/table.csv" > "$work/out.jsonl"; rc=$?
[ "$rc" = 1 ] || fail "JSON run exits $rc, not 1"
compare JSON "$golden/results.jsonl.xz" "$work/out.jsonl"

[ "$failures" = 0 ] && echo "golden table: CSV and JSON output as recorded"
exit "$failures"
