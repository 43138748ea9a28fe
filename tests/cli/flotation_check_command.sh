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

# Help and the template on a full disk: the failure is said and is the exit status.
for option in --help --template; do
    "$check" "$option" > /dev/full 2>"$work/err"; rc=$?
    [ "$rc" = 2 ] && grep -q 'на стандартный вывод: нет места на диске' "$work/err" \
        || fail "$option onto a full disk: $rc $(cat "$work/err")"
done

# The JSON's numbers carry the digits meant: 1,7 is 1.7, not 1.70000005.
printf 'name;H0\nA;1,7\n' | "$check" --json | grep -q '"waterLevel":1.7,' \
    || fail "JSON digits: $(printf 'name;H0\nA;1,7\n' | "$check" --json | head -c 400)"

# A name a spreadsheet would run as a formula is written so that it shows as text.
out=$(printf 'name;H0\n=1+2;1,5\n-5;1,5\n@SUM(A1);1,5\n-К;1,5\n' | "$check" | cut -d';' -f1)
[ "$out" = "$(printf '%s\n' name "\"'=1+2\"" -5 "\"'@SUM(A1)\"" "\"'-К\"")" ] \
    || fail "formula-like names: $out"
rm -f "$work/err"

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
# Nor what else the command reads: standard input when it is a file, the
# stamp card, the report template found in the working folder.
"$check" --out "$work/self.csv" < "$work/self.csv" >/dev/null 2>"$work/err"; rc=$?
[ "$rc" = 2 ] && grep -q 'это файл стандартного ввода' "$work/err" || fail "--out onto standard input: $rc $(cat "$work/err")"
printf 'code = 1\n' > "$work/card.ini"
"$check" --reports "$work/reports" --stamp "$work/card.ini" --out "$work/card.ini" "$work/self.csv" \
    2>"$work/err"; rc=$?
[ "$rc" = 2 ] && grep -q 'это карточка штампа --stamp' "$work/err" || fail "--out onto the card: $rc $(cat "$work/err")"
[ "$(cat "$work/card.ini")" = "code = 1" ] || fail "the card was replaced"
cp "$(dirname "$check")/../share/flotation/mettext.rtf" "$work/mettext.rtf"
(cd "$work" && "$check" --line-report mettext.rtf self.csv 2>"$work/err"); rc=$?
[ "$rc" = 2 ] && grep -q 'это шаблон отчета' "$work/err" || fail "--line-report onto the template: $rc $(cat "$work/err")"
cmp -s "$work/mettext.rtf" "$(dirname "$check")/../share/flotation/mettext.rtf" || fail "the template was replaced"
[ "$(cat "$work/self.csv")" = "$(printf 'name;H0\nA;1,5')" ] || fail "standard input was replaced"
[ ! -e "$work/reports" ] || fail "a refused run made its folder"
# A card that cannot be read is said in one line, without the usage text.
printf 'подпись\n' > "$work/bad.ini"
"$check" --reports "$work/reports" --stamp "$work/bad.ini" "$work/self.csv" 2>"$work/err"; rc=$?
[ "$rc" = 2 ] && [ "$(wc -l < "$work/err")" = 1 ] && grep -q 'bad.ini», строка 1: ' "$work/err" \
    || fail "a bad card: $rc $(cat "$work/err")"
rm -f "$work/self.csv" "$work/symlink.csv" "$work/hardlink.csv" "$work/card.ini" "$work/bad.ini" \
    "$work/mettext.rtf"

# What stands at --out decides how it is written: through a symbolic link to
# the file it leads to, straight into a pipe or a device; a folder is refused
# in Russian. The devices are nodes of our own (root only), so that a fault
# replaces one of ours, never the system's.
printf 'name;H0\nA;1,5\n' > "$work/in.csv"
mkdir "$work/target"
echo old > "$work/target/r.csv"
ln -s target/r.csv "$work/link.csv"
"$check" --out "$work/link.csv" "$work/in.csv" || fail "--out through a link fails"
[ -L "$work/link.csv" ] && grep -q '^A;3;3;' "$work/target/r.csv" || fail "--out through a link: $(ls -l "$work")"
[ "$(ls -A "$work/target")" = r.csv ] || fail "left beside the link's target: $(ls -A "$work/target")"
mkfifo "$work/results.pipe"
timeout 20 cat "$work/results.pipe" > "$work/from-pipe" &
reader=$!
"$check" --out "$work/results.pipe" "$work/in.csv" || fail "--out into a pipe fails"
wait "$reader" 2>/dev/null
[ -p "$work/results.pipe" ] && grep -q '^A;3;3;' "$work/from-pipe" || fail "--out into a pipe: $(ls -l "$work")"
# A workbook, which its library writes by name, is made whole aside and then sent through.
mkfifo "$work/results-pipe.xlsx"
timeout 10 cat "$work/results-pipe.xlsx" > "$work/from-pipe.xlsx" &
reader=$!
"$check" --out "$work/results-pipe.xlsx" "$work/in.csv" || fail "--out into a workbook pipe fails"
wait "$reader" 2>/dev/null
# (read back as a table, the results' header is what the checker refuses)
"$check" --sheet Результаты "$work/from-pipe.xlsx" 2>&1 >/dev/null | grep -q 'неизвестный столбец «waterZone»' \
    && [ -p "$work/results-pipe.xlsx" ] || fail "--out into a workbook pipe: $(ls -l "$work")"
rm -f "$work/results-pipe.xlsx" "$work/from-pipe.xlsx"
if mknod "$work/null" c 1 3 2>/dev/null && mknod "$work/full" c 1 7 2>/dev/null && : > "$work/null"; then
    ln -s null "$work/null-link"
    "$check" --out "$work/null-link" "$work/in.csv" && [ -L "$work/null-link" ] && [ -c "$work/null" ] \
        || fail "--out into a device through a link"
    "$check" --out "$work/full" "$work/in.csv" 2>"$work/err"; rc=$?
    [ "$rc" = 2 ] && grep -q "не удалось записать файл «$work/full»: нет места на диске" "$work/err" \
        || fail "--out onto a full device: $rc $(cat "$work/err")"
    [ -c "$work/full" ] || fail "--out onto a full device replaced it"
fi
for folder in "$work/target" "$work/target/" "$work/nowhere/"; do
    "$check" --out "$folder" "$work/in.csv" 2>"$work/err"; rc=$?
    [ "$rc" = 2 ] && grep -q "«$folder»: это папка, а нужно имя файла" "$work/err" \
        || fail "--out $folder: $rc $(cat "$work/err")"
done
# Standard output's own names are the stream itself, wherever the shell sends
# it (/dev/fd/1 rather than /dev/stdout here: a fault could not replace it).
echo old > "$work/appended"
"$check" --out /dev/fd/1 "$work/in.csv" >> "$work/appended" || fail "--out /dev/fd/1 fails"
[ "$(head -n 1 "$work/appended")" = old ] && grep -q '^A;3;3;' "$work/appended" \
    || fail "--out /dev/fd/1: $(cat "$work/appended")"
rm -rf "$work/target" "$work/link.csv" "$work/results.pipe" "$work/from-pipe" "$work/null" \
    "$work/null-link" "$work/full" "$work/appended"

# An output that cannot be written (the disk fills up while the line's report
# is written: no file may grow past 16 KB) leaves the old result file, and the
# message names the file and says why.
echo old > "$work/kept-result.csv"
(trap '' XFSZ; ulimit -f 16; exec "$check" --out "$work/kept-result.csv" --line-report "$work/line.pdf" \
    "$work/in.csv") 2>"$work/err"; rc=$?
[ "$rc" = 2 ] && grep -q "не удалось записать файл «$work/line.pdf»: файл слишком большой" "$work/err" \
    || fail "a line report on a full disk: $rc $(cat "$work/err")"
[ "$(cat "$work/kept-result.csv")" = old ] || fail "--out was replaced before the line report failed"
[ -z "$(ls -A "$work" | grep -e '\.tmp$' -e line.pdf)" ] || fail "left after a full disk: $(ls -A "$work")"
rm -f "$work/kept-result.csv"

# A workbook on standard input is refused without echoing its bytes.
printf 'PK\003\004\024\000\010\000[Content_Types].xml\n' > "$work/book.xlsx"
for feed in redirect pipe; do
    if [ "$feed" = redirect ]; then
        "$check" < "$work/book.xlsx" >/dev/null 2>"$work/err"; rc=$?
    else
        cat "$work/book.xlsx" | "$check" >/dev/null 2>"$work/err"; rc=$?
    fi
    [ "$rc" = 2 ] && grep -q 'это книга Excel (.xlsx) или другой архив ZIP' "$work/err" \
        && ! grep -q 'PK' "$work/err" || fail "a workbook on standard input ($feed): $rc $(cat -v "$work/err")"
done
rm -f "$work/book.xlsx"

# Out of memory (a name of 48 MB with no more than 40 MB to hold it) is said
# in Russian; skipped where the checker cannot start in 40 MB (a sanitizer's
# build reserves more).
if (ulimit -v 40000; exec "$check" --template) >/dev/null 2>&1; then
    { printf 'name;H0\n'; head -c 48000000 /dev/zero | tr '\0' K; printf ';1,5\n'; } > "$work/big.csv"
    (ulimit -v 40000; exec "$check" "$work/big.csv") >/dev/null 2>"$work/err"; rc=$?
    [ "$rc" = 2 ] && [ "$(cat "$work/err")" = "flotation-check: не хватает памяти" ] \
        || fail "out of memory: $rc $(cat "$work/err")"
    rm -f "$work/big.csv"
fi

# A groundwater elevation no land has is a usage error.
for elevation in 1e30 -1e30 9000,5 -600; do
    printf 'name;z_ground;z_bottom\nA;102,30;99,10\n' \
        | "$check" --groundwater-elevation "$elevation" >/dev/null 2>"$work/err"; rc=$?
    [ "$rc" = 2 ] && grep -q 'от −500 до 9000 м' "$work/err" || fail "--groundwater-elevation $elevation: $rc"
done

# The progress line is shown on a terminal, and never on the terminal the
# results go to (script gives the checker a terminal; the table comes
# slowly enough through a pipe for the progress to show).
if command -v script >/dev/null; then
    mkfifo "$work/slow.pipe"
    feed() {
        { echo 'name;H0'
          awk 'BEGIN { for (i = 1; i <= 4096; ++i) printf "K-%d;1,5\n", i }'
          sleep 1.3
          awk 'BEGIN { for (i = 4097; i <= 8200; ++i) printf "K-%d;1,5\n", i }'; } > "$work/slow.pipe"
    }
    feed &
    script -qec "'$check' '$work/slow.pipe'" /dev/null > "$work/terminal"
    ! grep -q 'строк:' "$work/terminal" && grep -q '^K-8200;' "$work/terminal" \
        || fail "progress on the results' terminal: $(grep -a 'строк' "$work/terminal" | cat -v | head -c 300)"
    feed &
    script -qec "'$check' --out '$work/slow.csv' '$work/slow.pipe'" /dev/null > "$work/terminal"
    grep -q 'строк: 8200' "$work/terminal" || fail "no progress on the terminal: $(cat -v "$work/terminal" | head -c 300)"
    rm -f "$work/slow.pipe" "$work/slow.csv" "$work/terminal"
fi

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

"$check" "$work/missing.csv" 2>"$work/err"; rc=$?
[ "$rc" = 2 ] || fail "missing input exits $rc, not 2"
grep -q "не удалось открыть «$work/missing.csv»: нет такого файла или папки" "$work/err" \
    || fail "missing input says: $(cat "$work/err")"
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
[ "$(LC_ALL=C ls "$work/charts" | tr '\n' '|')" = "К-1 — график (2).png|К-1 — график.png|высокий — график.png|" ] \
    || fail "charts made: $(ls "$work/charts")"
[ "$(head -c 4 "$work/charts/К-1 — график.png" | tail -c 3)" = PNG ] || fail "chart not a PNG file"
# A well's drawing and its chart in one folder, each under a name of its own.
printf 'name;H0\nК-1;1,5\n' > "$work/one.csv"
env -u QT_QPA_PLATFORM "$check" --schemes "$work/both" --charts "$work/both" "$work/one.csv" >/dev/null \
    || fail "--schemes and --charts in one folder fail"
[ "$(LC_ALL=C ls "$work/both" | tr '\n' '|')" = "К-1 — график.png|К-1.png|" ] || fail "one folder: $(ls "$work/both")"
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
