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

for file in bin/flotation bin/flotation-check share/flotation/mettext.rtf share/flotation/Teoria.chm \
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

# The desktop program finds its template and its help the same way: the file
# lookup run from the installed program's folder.
cp "$probe" "$prefix/bin/datafiles-probe"
found=$("$prefix/bin/datafiles-probe" mettext.rtf Teoria.chm)
expected="$prefix/share/flotation/mettext.rtf
$prefix/share/flotation/Teoria.chm"
[ "$found" = "$expected" ] || fail "file lookup from the installed folder gave: $found"

[ "$failures" = 0 ] && echo "installation checks passed"
exit "$failures"
