#!/usr/bin/env bash
# The compiled theory document read back the way a help viewer reads it:
# every page we wrote, the contents, the index and every figure are in it,
# the contents lists each page under the page's own title, every link and
# picture of a page finds its file, and the document declares Russian, whose
# code page (windows-1251) its pages, contents and index are written in.
#
#   theory_document.sh EXTRACT_CHMLIB TEORIA.CHM SOURCE_DIR
set -u
extract="$1"
chm="$2"
src="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

out="$work/chm"
"$extract" "$chm" "$out" >/dev/null 2>&1
[ -d "$out" ] || { echo "FAIL: $extract cannot read $chm"; exit 1; }

for file in Teoria.hhc Teoria.hhk style.css; do
    [ -s "$out/$file" ] || fail "$file is not in the document"
done

# Viewers read the contents, the index and the page titles in the code page
# of the document's language; a file left in UTF-8 would not match below.
iconv -f WINDOWS-1251 -t UTF-8 "$out/Teoria.hhc" >"$work/contents" 2>/dev/null \
    || fail "the contents is not windows-1251 text"
iconv -f WINDOWS-1251 -t UTF-8 "$out/Teoria.hhk" >"$work/index" 2>/dev/null \
    || fail "the index is not windows-1251 text"

pages=0
for source_page in "$src"/html/*.html; do
    page=$(basename "$source_page")
    pages=$((pages + 1))
    if [ ! -f "$out/$page" ]; then
        fail "page $page is not in the document"
        continue
    fi
    grep -qF "<param name=\"Local\" value=\"$page\">" "$work/contents" \
        || fail "the contents does not list $page"
    text="$work/page.html"
    iconv -f WINDOWS-1251 -t UTF-8 "$out/$page" >"$text" 2>/dev/null \
        || fail "$page is not windows-1251 text"
    grep -qi 'charset=windows-1251' "$text" || fail "$page does not declare windows-1251"
    title=$(sed -n 's:.*<title>\(.*\)</title>.*:\1:p' "$text")
    [ -n "$title" ] || fail "$page has no title"
    grep -qF "<param name=\"Name\" value=\"$title\">" "$work/contents" \
        || fail "the contents does not name $page «$title»"
    grep -qF "$title" "$source_page" || fail "$page: its title «$title» is not the one written"
    for link in $(grep -o -E '(href|src)="[^"#:]+' "$text" | sed -E 's/^(href|src)="//'); do
        [ -f "$out/$link" ] || fail "$page links to $link, which is not in the document"
    done
done
[ "$pages" -gt 0 ] || fail "no pages found in $src/html"

for target in $(grep -o 'name="Local" value="[^"]*"' "$work/contents" "$work/index" \
                | sed 's/.*value="//; s/"$//' | sort -u); do
    [ -f "$out/$target" ] || fail "the contents or index points to $target, which is not in the document"
done

png_signature=89504e470d0a1a0a
for source_figure in "$src"/figures/*.svg; do
    figure=figures/$(basename "${source_figure%.svg}").png
    if [ ! -f "$out/$figure" ]; then
        fail "figure $figure is not in the document"
        continue
    fi
    [ "$(head -c 8 "$out/$figure" | od -An -tx1 | tr -d ' \n')" = "$png_signature" ] \
        || fail "$figure is not a PNG picture"
    grep -qF "src=\"$figure\"" "$out"/*.html || fail "no page shows $figure"
done

# #SYSTEM: a version, then records of a 16-bit code, a 16-bit length and the
# data; record 4 begins with the language (LCID), 0x0419 for Russian.
lcid=
if [ -f "$out/#SYSTEM" ]; then
    read -r -a bytes <<<"$(od -An -tu1 -v "$out/#SYSTEM" | tr -s ' \n' ' ')"
    i=4
    while [ $((i + 4)) -le ${#bytes[@]} ]; do
        code=$((bytes[i] + 256 * bytes[i + 1]))
        length=$((bytes[i + 2] + 256 * bytes[i + 3]))
        if [ "$code" = 4 ]; then
            lcid=$(printf '0x%04x' $((bytes[i + 4] + 256 * bytes[i + 5])))
            break
        fi
        i=$((i + 4 + length))
    done
fi
[ "$lcid" = 0x0419 ] || fail "the document declares language '${lcid:-none}', not Russian (0x0419)"

[ "$failures" = 0 ] && echo "theory document: $pages pages, contents, index and figures checked"
exit "$failures"
