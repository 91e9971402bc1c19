#!/usr/bin/env bash
# `cmake --install` of a built tree into a scratch prefix, and once more under DESTDIR: the
# layout, the run path that finds the update library, the desktop entry and its icon.
# Arguments: the build folder, then the install folders of the program, its libraries, the
# shared data and the program's own data, relative to the prefix.
set -euo pipefail
build=$1 bindir=$2 libdir=$3 datadir=$4 programdata=$5
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

# Only what the program needs at run time: no simulator, no test tools, no static libraries.
[[ $(ls "$prefix/$bindir") == telmolab ]] || fail "$bindir holds: $(ls "$prefix/$bindir" | tr '\n' ' ')"
[[ $(ls "$prefix/$libdir") == libtelmolab-update.so ]] || fail "$libdir holds: $(ls "$prefix/$libdir" | tr '\n' ' ')"
ls "$prefix/$programdata"/locale/TelmoLab.*.mo >/dev/null 2>&1 || fail "no catalogue in $programdata/locale"
for file in "$build"/app/locale/*.mo; do
    [[ -f $prefix/$programdata/locale/$(basename "$file") ]] || fail "catalogue $(basename "$file") missing"
done
ls "$prefix/$programdata"/examples/*.px420 >/dev/null 2>&1 || fail "no PX420 example"
ls "$prefix/$programdata"/examples/*.telmoOne >/dev/null 2>&1 || fail "no TelmoOne example"
[[ $(readlink "$prefix/$programdata/samples") == examples ]] || fail "samples is no link to examples"

# The run path of the installed program, $ORIGIN resolved, must hold the update library, which
# the program loads by its bare name; the build tree's program keeps finding the one beside it.
# (The build tree's path is padded with colons, room for the install's.)
runpathOf() { readelf -d "$1" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p' | sed 's/:*$//'; }
program=$prefix/$bindir/telmolab
found=
IFS=: read -ra entries <<<"$(runpathOf "$program")"
for entry in "${entries[@]}"; do
    folder=${entry//\$ORIGIN/$(dirname "$program")}
    [[ -f $folder/libtelmolab-update.so ]] && found=$folder
done
[[ -n $found ]] || fail "the run path '$(runpathOf "$program")' does not find libtelmolab-update.so"
[[ $(runpathOf "$build/app/telmolab") == '$ORIGIN' ]] || fail "the build tree's run path: $(runpathOf "$build/app/telmolab")"
for binary in "$program" "$prefix/$libdir/libtelmolab-update.so"; do
    ! ldd "$binary" | grep -q "not found" || fail "$(basename "$binary") lacks: $(ldd "$binary" | grep "not found")"
done

entry=$prefix/$datadir/applications/telmolab.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the entry"
exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[[ -x $prefix/$bindir/$exec ]] || fail "Exec names '$exec', not the installed program"
icon=$(sed -n 's/^Icon=//p' "$entry")
ls "$prefix/$datadir"/icons/hicolor/*/apps/"$icon".* >/dev/null 2>&1 || fail "no icon '$icon' in the hicolor theme"

# A staged install for a package: everything under DESTDIR, the samples link included.
DESTDIR=$scratch/stage cmake --install "$build" --prefix /opt/telmolab >/dev/null
[[ -x $scratch/stage/opt/telmolab/$bindir/telmolab ]] || fail "DESTDIR: no program"
[[ $(readlink "$scratch/stage/opt/telmolab/$programdata/samples") == examples ]] || fail "DESTDIR: no samples link"

exit $((failures > 0))
