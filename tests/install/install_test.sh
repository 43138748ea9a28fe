#!/usr/bin/env bash
# Installs the build into a scratch prefix and uses it the way a user does:
# from another working folder, with nothing of the build tree in reach.
#   install_test.sh BUILD_DIR DATAFILES_PROBE
set -u
build_dir=$1
probe=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build_dir" --prefix "$prefix" >/dev/null || { echo "FAIL: install"; exit 1; }

for file in bin/flotation bin/flotation-check libexec/flotation-check-files share/flotation/mettext.rtf share/flotation/Teoria.chm \
            share/applications/flotation.desktop share/icons/hicolor/scalable/apps/flotation.svg \
            share/man/man1/flotation-check.1; do
    [ -s "$prefix/$file" ] || fail "not installed: $file"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/flotation.desktop" || fail "desktop entry"
fi
man -l "$prefix/share/man/man1/flotation-check.1" >/dev/null 2>&1 || fail "manual page does not format"

# The batch checker finds the installed template from any working folder.
elsewhere="$scratch/elsewhere"
mkdir -p "$elsewhere"
cd "$elsewhere"
printf 'name;H0\nК-1;1,5\n' | "$prefix/bin/flotation-check" --reports reports --pdf reports >out.csv 2>err.txt \
    || fail "installed --reports: $(cat err.txt)"
head -c 5 "reports/К-1.rtf" 2>/dev/null | grep -q '{\\rtf' || fail "no RTF report from the installed checker"
head -c 5 "reports/К-1.pdf" 2>/dev/null | grep -q '%PDF' || fail "no PDF report from the installed checker"

[ ! -e "$prefix/bin/flotation-check-files" ] || fail "flotation-check-files is a command in bin/"

# The installed plain checker loads no Qt; pictures work all the same, through
# the installed files checker.
ldd "$prefix/bin/flotation-check" | grep -q libQt6 && fail "installed flotation-check links Qt"
printf 'name;H0\nК-1;1,5\n' | "$prefix/bin/flotation-check" > plain.csv 2>err.txt \
    || fail "installed plain check: $(cat err.txt)"
printf 'name;H0\nК-1;1,5\n' | "$prefix/bin/flotation-check" --schemes pictures > pictures.csv 2>err.txt \
    || fail "installed --schemes: $(cat err.txt)"
[ "$(head -c 4 "pictures/К-1.png" 2>/dev/null | tail -c 3)" = PNG ] \
    || fail "no picture from the installed checker: $(ls pictures 2>&1)"
cmp -s plain.csv pictures.csv || fail "--schemes changes the installed checker's result"
# Without its files checker, the command says what is missing.
mv "$prefix/libexec/flotation-check-files" "$scratch/aside"
printf 'name;H0\nК-1;1,5\n' | "$prefix/bin/flotation-check" --schemes pictures2 >/dev/null 2>err.txt
rc=$?
[ "$rc" = 2 ] && grep -q 'flotation-check-files' err.txt \
    || fail "missing files checker: exit $rc, $(cat err.txt)"
mv "$scratch/aside" "$prefix/libexec/flotation-check-files"

# The desktop program finds its template and its help the same way: the file
# lookup run from the installed program's folder.
cp "$probe" "$prefix/bin/datafiles-probe"
found=$("$prefix/bin/datafiles-probe" mettext.rtf Teoria.chm)
expected="$prefix/share/flotation/mettext.rtf
$prefix/share/flotation/Teoria.chm"
[ "$found" = "$expected" ] || fail "file lookup from the installed folder gave: $found"

[ "$failures" = 0 ] && echo "installation checks passed"
exit "$failures"
