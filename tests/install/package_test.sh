#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what it holds.
#   package_test.sh BUILD_DIR
set -u
build_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 \
    || { cat "$scratch/cpack.log"; echo "FAIL: cpack"; exit 1; }
package=$(ls "$scratch"/*.deb 2>/dev/null | head -n 1)
[ -n "$package" ] || { echo "FAIL: no package"; exit 1; }

contents=$(dpkg-deb -c "$package")
for file in usr/bin/flotation usr/bin/flotation-check usr/libexec/flotation-check-files \
            usr/share/flotation/mettext.rtf \
            usr/share/flotation/Teoria.chm usr/share/applications/flotation.desktop \
            usr/share/icons/hicolor/scalable/apps/flotation.svg usr/share/man/man1/flotation-check.1; do
    echo "$contents" | grep -q " \./$file\$" || fail "not in the package: $file"
done
depends=$(dpkg-deb -f "$package" Depends)
for dependency in libqt6widgets6 libqt6printsupport6 qt6-translations-l10n; do
    echo "$depends" | grep -q "$dependency" || fail "does not depend on $dependency: $depends"
done
# The pictures are rendered at build time: the programs need no SVG module.
echo "$depends" | grep -q libqt6svg6 && fail "depends on libqt6svg6: $depends"

# Unpacked anywhere, the batch checker still finds its files checker and the
# report template: a plain check and one with pictures and reports.
dpkg-deb -x "$package" "$scratch/root" || fail "dpkg-deb -x"
( cd "$scratch" && printf 'name;H0\nК-1;1,5\n' \
    | "$scratch/root/usr/bin/flotation-check" --schemes pictures --reports reports >out.csv 2>err.txt ) \
    || fail "unpacked checker with --schemes --reports: $(cat "$scratch/err.txt")"
[ -s "$scratch/pictures/К-1.png" ] && [ -s "$scratch/reports/К-1.rtf" ] \
    || fail "unpacked checker made no picture or report: $(ls "$scratch")"

[ "$failures" = 0 ] && echo "package checks passed: $(basename "$package"), $(stat -c %s "$package") bytes"
exit "$failures"
