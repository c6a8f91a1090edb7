#!/usr/bin/env bash
# Re-collects the program's texts from every code folder into the six .ts files.
# Existing translations are kept; texts that disappeared from the code are kept
# as "vanished" (not compiled) unless --prune is given.
#   resources/translations/update.sh [--prune]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"

prune=()
[ "${1:-}" = "--prune" ] && prune=(-no-obsolete)

cd "$root"
folders=()
for dir in */; do
    dir="${dir%/}"
    case "$dir" in
        build*|tests|bench|cmake|resources) continue ;;
    esac
    if find "$dir" \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) -print -quit | grep -q .; then
        folders+=("$dir")
    fi
done

for code in en he ar ru es fr; do
    "$lupdate" -silent -extensions cpp,h,ui -I "$root" -locations relative "${prune[@]}" \
        -source-language en -target-language "$code" \
        "${folders[@]}" -ts "resources/translations/orvane_${code}.ts"
done

echo "Collected from: ${folders[*]}"
for code in he ar ru es fr; do
    ts="resources/translations/orvane_${code}.ts"
    open=$(grep -c 'type="unfinished"' "$ts" || true)
    echo "$ts: $open text(s) to translate"
done
