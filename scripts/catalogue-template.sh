#!/bin/bash
# Writes the template of the program's catalogues: every text the sources hand to translation.
# Usage: catalogue-template.sh [output]   (default: app/locale/TelmoLab.pot)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
output=$(realpath -m "${1:-$root/app/locale/TelmoLab.pot}")

# The calls whose first argument is a text to translate; ovText marks a text translated later.
keywords=(ovText ovUiTranslated translate translated translationGet translatedWith translatedFormat updateText)

# xgettext 0.21 reads u"…" but does not join adjacent u"…" pieces, so the copies it reads drop
# the prefix; the copies keep the relative paths for the template's references.
copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
cd "$root"
find app framework platform \( -name tests -prune \) -o \( -name '*.cpp' -o -name '*.h' \) -print |
    LC_ALL=C sort > "$copies/files"
# A few processes in all, not one a file: the test that runs this shares a busy machine.
xargs -d '\n' cp --parents -t "$copies" < "$copies/files"
cd "$copies"
xargs -d '\n' sed -i -E 's/(^|[^A-Za-z0-9_])u"/\1"/g' < files

xgettext --language=C++ --from-code=UTF-8 --sort-by-file --add-location=file --no-wrap \
    --package-name=TelmoLab --msgid-bugs-address= \
    "${keywords[@]/#/--keyword=}" --files-from=files --output="$output.new" 2>/dev/null
mv "$output.new" "$output"
