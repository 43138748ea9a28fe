#!/usr/bin/env bash
# The batch checker run as a user runs it: pipes, files, exit codes.
set -u
check="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

out=$(printf 'name;H0\nA;1,5\n' | "$check"); rc=$?
[ "$rc" = 0 ] || fail "example exits $rc"
[ "$(echo "$out" | sed -n 2p)" = "A;3;3;0,621;0,709;1,559;8,150;35,74;> 1.5;выполняется;" ] \
    || fail "example prints: $out"

"$check" --template | "$check" - >/dev/null || fail "template piped back fails"

printf 'name;H0\nA;1,5\nB;-3\nC;3\n' > "$work/in.csv"
"$check" --out "$work/out.csv" "$work/in.csv"; rc=$?
[ "$rc" = 1 ] || fail "a row error exits $rc, not 1"
grep -q '^B;;;;;;;;;;строка 3: Уровень грунтовых вод выше' "$work/out.csv" || fail "error row missing from --out"
grep -q '^C;;;;;;;;;вода ниже дна колодца — всплытия нет;$' "$work/out.csv" \
    || fail "a well above the water is no error: $(cat "$work/out.csv")"
[ -z "$(ls -A "$work" | grep -v -e in.csv -e out.csv)" ] || fail "temporary files left: $(ls "$work")"

# Elevations and the line's groundwater: H 3,20 and H0 1,70, as if typed.
out=$(printf 'name;z_ground;z_bottom\nA;102,30;99,10\n' | "$check" --groundwater-elevation 100,6); rc=$?
[ "$rc" = 0 ] && [ "$(echo "$out" | sed -n 2p)" = "$(printf 'name;H;H0\nA;3,2;1,7\n' | "$check" | sed -n 2p)" ] \
    || fail "--groundwater-elevation: $rc $out"
printf 'name;H\nA;2\n' | "$check" --groundwater-elevation 100,6 >/dev/null 2>"$work/err"; rc=$?
[ "$rc" = 2 ] && grep -q 'нет отметок земли' "$work/err" || fail "line groundwater without z_ground: $rc $(cat "$work/err")"

# A designed network by its extension: the wells checked, what the file held said.
network="$(dirname "$0")/../welltable/fixtures/civil_network.xml"
out=$("$check" --groundwater-elevation 99,5 "$network" 2>"$work/err"); rc=$?
[ "$rc" = 1 ] || fail "a network with unusable structures exits $rc, not 1"
[ "$(echo "$out" | sed -n 2p | cut -d';' -f1-3)" = "КК-1;3;4" ] || fail "network rows: $out"
grep -q 'сетей: 2, колодцев: 6, пропущено структур без тела колодца: 2' "$work/err" \
    || fail "network notice: $(cat "$work/err")"
"$check" "$(dirname "$0")/../welltable/fixtures/model_misspelt.inp" >/dev/null 2>"$work/err"; rc=$?
[ "$rc" = 2 ] && grep -q 'не найдено ни одного колодца: ожидаются узлы в разделе \[JUNCTIONS\]' "$work/err" \
    || fail "a model without junctions: $rc $(cat "$work/err")"

printf 'name;depth\nA;1\n' | "$check" >/dev/null 2>"$work/err"; rc=$?
[ "$rc" = 2 ] || fail "unknown column exits $rc, not 2"
grep -q 'стандартный ввод: строка 1: неизвестный столбец «depth»' "$work/err" || fail "unknown column message: $(cat "$work/err")"
printf 'name;depth\nA;1\n' > "$work/depth.csv"
"$check" "$work/depth.csv" >/dev/null 2>"$work/err"; rc=$?
[ "$rc" = 2 ] && grep -q "«$work/depth.csv»: строка 1: неизвестный столбец «depth»" "$work/err" \
    || fail "a header refusal names the file: $rc $(cat "$work/err")"
rm -f "$work/depth.csv"
mkdir "$work/folder.csv"
"$check" "$work/folder.csv" >/dev/null 2>"$work/err"; rc=$?
[ "$rc" = 2 ] && grep -q "«$work/folder.csv» — папка, а не файл" "$work/err" \
    || fail "a folder as input: $rc $(cat "$work/err")"
rmdir "$work/folder.csv"

echo old > "$work/keep.csv"
printf 'name;depth\n' | "$check" --out "$work/keep.csv" 2>/dev/null
[ "$(cat "$work/keep.csv")" = old ] || fail "a failed run replaced the output file"

# The result file never replaces the input, under any of its names.
printf 'name;H0\nA;1,5\n' > "$work/self.csv"
ln -s self.csv "$work/symlink.csv"
ln "$work/self.csv" "$work/hardlink.csv"
for name in self.csv symlink.csv hardlink.csv; do
    "$check" --out "$work/$name" "$work/self.csv" >/dev/null 2>"$work/err"; rc=$?
    [ "$rc" = 2 ] || fail "--out $name onto the input exits $rc, not 2"
    grep -q 'это входной файл' "$work/err" || fail "--out $name onto the input: $(cat "$work/err")"
done
[ "$(cat "$work/self.csv")" = "$(printf 'name;H0\nA;1,5')" ] || fail "the input was replaced"
rm -f "$work/self.csv" "$work/symlink.csv" "$work/hardlink.csv"

# A replaced result file keeps its permissions.
printf 'name;H0\nA;1,5\n' > "$work/in1.csv"
echo old > "$work/kept.csv"; chmod 640 "$work/kept.csv"
"$check" --out "$work/kept.csv" "$work/in1.csv" || fail "a good --out run fails"
[ "$(stat -c %a "$work/kept.csv")" = 640 ] || fail "mode after --out: $(stat -c %a "$work/kept.csv")"

# A run ended by a signal leaves no temporary file. The input is a pipe that
# stays open, so the run is still reading when the signal comes; env restores
# SIGINT, which a shell ignores in the jobs it starts in the background.
mkfifo "$work/pipe"
for signal in INT TERM HUP; do
    env --default-signal=INT "$check" --out "$work/signalled.csv" "$work/pipe" 2>/dev/null &
    pid=$!
    exec 3>"$work/pipe"
    printf 'name;H0\nA;1,5\n' >&3
    sleep 0.3
    kill -s "$signal" "$pid"; { wait "$pid"; } 2>/dev/null; rc=$?
    exec 3>&-
    [ "$rc" -gt 128 ] || fail "SIG$signal: the run exits $rc rather than by the signal"
    leftovers=$(ls -A "$work" | grep -e signalled -e '\.tmp$')
    [ -z "$leftovers" ] || fail "SIG$signal leaves: $leftovers"
    rm -f "$work"/*signalled*
done
rm -f "$work/pipe" "$work/in1.csv" "$work/kept.csv"

"$check" "$work/missing.csv" 2>/dev/null; rc=$?
[ "$rc" = 2 ] || fail "missing input exits $rc, not 2"
"$check" --bogus 2>/dev/null; rc=$?
[ "$rc" = 2 ] || fail "unknown option exits $rc, not 2"
"$check" --help | grep -q -- '--template' || fail "help does not list --template"
"$check" --help | grep -q -- '--schemes ПАПКА' || fail "help does not list --schemes"
"$check" --help | grep -q -- '--charts ПАПКА' || fail "help does not list --charts"
"$check" --help | grep -q -- '--design' || fail "help does not list --design"

# Design answers: three more columns, the ballast density taken from its option.
out=$(printf 'name;H0\nA;1,5\n' | "$check" --design); rc=$?
[ "$rc" = 0 ] || fail "--design exits $rc"
[ "$(echo "$out" | sed -n 1p)" = "name;waterZone;N;G_k;G_gr;F;T;n;sign;verdict;error;m_dop_required;m_dop_concrete;H0_critical" ] \
    || fail "--design header: $out"
[ "$(echo "$out" | sed -n 2p)" = "A;3;3;0,621;0,709;1,559;8,150;35,74;> 1.5;выполняется;;0,0;0,0;0,005" ] \
    || fail "--design prints: $out"
out=$(printf 'name;soil;phi;phi0;phi_gw;phi0_gw;gamma;gamma_gw;H0\nA;произвольный;10;10;5;5;18;12;0,35\n' \
    | "$check" --design --ballast-density 2000 | sed -n 2p)
[ "${out##*;;}" = "106,0;212,0;0,578" ] || fail "--ballast-density 2000 prints: $out"
for density in 1000 1e308; do
    printf 'name;H0\nA;1,5\n' | "$check" --design --ballast-density "$density" >/dev/null 2>&1; rc=$?
    [ "$rc" = 2 ] || fail "a ballast of $density kg/m³ exits $rc, not 2"
done
err=$(printf 'name;H0\nA;1,5\n' | "$check" --ballast-density 2400 2>&1 >/dev/null); rc=$?
[ "$rc" = 2 ] || fail "--ballast-density without --design exits $rc, not 2"
case $err in *"--ballast-density действует только вместе с --design"*) ;;
    *) fail "--ballast-density without --design says: $err" ;; esac
# A well ten thousand kilometres deep is answered like any other, and the
# rows after it are not lost.
out=$(printf 'name;H;H0\nглубокий;10000000;1,5\nA;2;1,5\n' | "$check" --design); rc=$?
[ "$rc" = 0 ] || fail "--design on a tall well exits $rc"
[ "$(echo "$out" | sed -n 3p)" = "A;3;3;0,621;0,709;1,559;8,150;35,74;> 1.5;выполняется;;0,0;0,0;0,005" ] \
    || fail "--design after a tall well prints: $out"

# Pictures: made without a display, named after the rows, never replacing a
# file; a picture that cannot be drawn is the row's error.
printf 'name;H;H0\nК-1;2;1,5\nК-1;12;3\nвысокий;400;1\n' > "$work/wells.csv"
env -u QT_QPA_PLATFORM "$check" --schemes "$work/pictures" "$work/wells.csv" \
    > "$work/schemes.csv" 2>"$work/err"; rc=$?
[ "$rc" = 1 ] || fail "a picture error exits $rc, not 1: $(cat "$work/err")"
[ "$(ls "$work/pictures" | tr '\n' '|')" = "К-1 (2).png|К-1.png|" ] \
    || fail "pictures made: $(ls "$work/pictures")"
[ "$(head -c 4 "$work/pictures/К-1.png" | tail -c 3)" = PNG ] || fail "not a PNG file"
grep -q '^высокий;;;;;;;;;;строка 4: рисунок: Колодец высотой 400 м' "$work/schemes.csv" \
    || fail "picture error row: $(cat "$work/schemes.csv")"
# Charts: handed on like the pictures, the same names; a well too tall to
# draw still has its chart.
env -u QT_QPA_PLATFORM "$check" --charts "$work/charts" "$work/wells.csv" \
    > "$work/charts.csv" 2>"$work/err"; rc=$?
[ "$rc" = 0 ] || fail "--charts exits $rc: $(cat "$work/err")"
[ "$(ls "$work/charts" | tr '\n' '|')" = "К-1 (2).png|К-1.png|высокий.png|" ] \
    || fail "charts made: $(ls "$work/charts")"
[ "$(head -c 4 "$work/charts/К-1.png" | tail -c 3)" = PNG ] || fail "chart not a PNG file"
"$check" --charts 2>/dev/null; rc=$?
[ "$rc" = 2 ] || fail "--charts without a folder exits $rc, not 2"
# A run stopped by its header leaves no empty folder behind.
printf 'name;depth\nA;1\n' | "$check" --schemes "$work/never/pictures" --reports "$work/never2" \
    >/dev/null 2>&1; rc=$?
[ "$rc" = 2 ] || fail "a header error with --schemes exits $rc, not 2"
[ ! -e "$work/never" ] && [ ! -e "$work/never2" ] || fail "a header error leaves folders: $(ls "$work")"

"$check" --schemes 2>/dev/null; rc=$?
[ "$rc" = 2 ] || fail "--schemes without a folder exits $rc, not 2"
"$check" --schemes "$work/wells.csv" "$work/wells.csv" >/dev/null 2>"$work/err"; rc=$?
[ "$rc" = 2 ] || fail "a file as the pictures folder exits $rc, not 2"
grep -q 'не папка' "$work/err" || fail "file as folder message: $(cat "$work/err")"

# A well that cannot exist is refused with the window's message, never "met".
out=$(printf 'name;diameter;m_kin;m_kol;m_kon;h_kin;h_kol;h_kon;h_tel;D;d\nW;произвольный;33,9;9,5;1;0,5;0,5;0,08;0,3;0,63;0,7\n' \
    | "$check"); rc=$?
[ "$rc" = 1 ] || fail "an impossible well exits $rc, not 1"
echo "$out" | grep -q '^W;;;;;;;;;;строка 2: Диаметр телескопа d = 0,7 м больше диаметра колец D = 0,63 м: такой колодец не собрать$' \
    || fail "impossible well prints: $out"

# Pictures need Qt; without a runtime folder Qt would complain on standard error.
printf 'name;H0\nA;1,5\n' | env -u XDG_RUNTIME_DIR "$check" --schemes "$work/xdg" >/dev/null 2>"$work/err"
rc=$?
[ "$rc" = 0 ] || fail "pictures without XDG_RUNTIME_DIR exit $rc"
[ ! -s "$work/err" ] || fail "pictures without XDG_RUNTIME_DIR print: $(cat "$work/err")"

[ "$failures" = 0 ] && echo "all command checks passed"
exit "$failures"
