#!/usr/bin/env bash
# Installs the built game into a scratch DESTDIR and checks what a desktop
# needs: the program and its sound player, a valid menu entry, the icon in every theme size and a
# well-formed saved-game file type that the MIME database accepts.
# Usage: check_install.sh <build-dir> <scratch-dir>. Exit 77 = skipped.
set -euo pipefail
build=$1
scratch=$2
for tool in desktop-file-validate xmllint; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done
rm -rf "$scratch"
DESTDIR="$scratch" cmake --install "$build" --prefix /usr >/dev/null
root="$scratch/usr"
fail() { echo "FAIL: $*"; exit 1; }

[ -x "$root/bin/oryn" ] || fail "no program at bin/oryn"
# The sound player, where the installed game looks for it.
[ -x "$root/libexec/oryn/oryn-sound" ] || fail "no sound player at libexec/oryn/oryn-sound"
desktop="$root/share/applications/oryn.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
grep -qx 'Exec=oryn %f' "$desktop" || fail "entry does not hand the file to the program"
grep -qx 'MimeType=application/x-oryn-savegame;' "$desktop" || fail "entry names no file type"

for size in 16 22 24 32 48 64 128 256; do
  icon="$root/share/icons/hicolor/${size}x${size}/apps/oryn.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  # A PNG's width and height sit at bytes 16..23 of its header.
  dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "icon for ${size}x${size} is $dims"
done

mime="$root/share/mime/packages/oryn.xml"
[ -f "$mime" ] || fail "no file type"
xmllint --noout "$mime" || fail "file type is not well-formed XML"
ns='http://www.freedesktop.org/standards/shared-mime-info'
glob=$(xmllint --xpath "string(//*[local-name()='mime-type'][@type='application/x-oryn-savegame']/*[local-name()='glob']/@pattern)" "$mime")
[ "$glob" = "*.oryn" ] || fail "file type does not match *.oryn (got '$glob')"
[ "$(xmllint --xpath "namespace-uri(/*)" "$mime")" = "$ns" ] || fail "file type outside the MIME namespace"
if command -v update-mime-database >/dev/null; then
  # The database's own reader: it rejects what it cannot use.
  out=$(XDG_DATA_HOME="$root/share" XDG_DATA_DIRS="$root/share" update-mime-database "$root/share/mime" 2>&1) || fail "update-mime-database: $out"
  [ -z "$out" ] || fail "update-mime-database: $out"
  grep -q ':application/x-oryn-savegame:\*\.oryn$' "$root/share/mime/globs2" ||
    fail "the MIME database did not take the file type"
fi
echo PASS
