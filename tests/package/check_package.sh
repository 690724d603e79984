#!/usr/bin/env bash
# Makes the Debian package from the build, checks what it holds, validates its desktop
# entry and metainfo, installs it into a scratch root with dpkg and removes it again.
# Usage: check_package.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
debs=("$work"/out/tarvane-web-editor_*.deb)
[ -f "${debs[0]}" ] || { ls -R "$work/out"; echo "FAIL: no package made"; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb")"

# The control fields.
[ "$(dpkg-deb -f "$deb" Package)" = tarvane-web-editor ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins \
              "qt6-base-abi (= "; do
    [[ "$depends" == *"$needed"* ]] || fail "Depends does not name $needed"
done

# The files it holds.
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$work/contents"
expected=(
    /usr/bin/tarvane-web-editor
    /usr/share/tarvane-web-editor/help/tarvhelp.html
    /usr/share/tarvane-web-editor/pictures/tarvane-web-editor.png
    /usr/share/applications/tarvane-web-editor.desktop
    /usr/share/metainfo/org.tarvane.WebEditor.metainfo.xml
    /usr/share/man/man1/tarvane-web-editor.1.gz
    /usr/share/doc/tarvane-web-editor/copyright
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/tarvane-web-editor.png")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" "$work/contents" || fail "missing $path"
done
# Nothing outside /usr: no configuration, nothing in anybody's home.
outside=$(grep -v '^/$' "$work/contents" | grep -v '^/usr/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
# No maintainer scripts that could touch the user's files.
dpkg-deb -e "$deb" "$work/control"
for script in preinst postinst prerm postrm; do
    [ ! -e "$work/control/$script" ] || fail "unexpected maintainer script $script"
done

# The files themselves.
dpkg-deb -x "$deb" "$work/root"
root=$work/root
desktop-file-validate "$root/usr/share/applications/tarvane-web-editor.desktop" ||
    fail "desktop-file-validate"
grep -qx 'MimeType=text/html;' "$root/usr/share/applications/tarvane-web-editor.desktop" ||
    fail "the desktop entry does not offer the editor for text/html"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.tarvane.WebEditor.metainfo.xml" ||
    fail "appstreamcli validate"
grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' "$root/usr/share/doc/tarvane-web-editor/copyright" ||
    fail "the copyright file does not name the licence"
man_page=$(zcat "$root/usr/share/man/man1/tarvane-web-editor.1.gz")
for section in NAME SYNOPSIS OPTIONS FILES; do
    grep -q "^\.SH $section" <<<"$man_page" || fail "man page has no $section section"
done
for size in 16 22 24 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/tarvane-web-editor.png"
    # The PNG header's width and height (big-endian, bytes 16..23).
    dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "icon ${size}x${size} is $dims"
done
program="$root/usr/bin/tarvane-web-editor"
[ -x "$program" ] || fail "the program is not executable"
if ldd "$program" | grep -q 'not found'; then
    ldd "$program"
    fail "libraries not found"
fi

# Install into a scratch root with dpkg, then remove: every packaged file goes, the
# user's settings stay.
scratch=$work/scratch
mkdir -p "$scratch/var/lib/dpkg/info" "$scratch/var/lib/dpkg/updates" "$scratch/home/user/.config/Tarvane Web Editor"
touch "$scratch/var/lib/dpkg/status"
settings="$scratch/home/user/.config/Tarvane Web Editor/settings.ini"
printf '[Options]\nVersion=0.8\n' >"$settings"
dpkg_root=(dpkg --root="$scratch" --log=/dev/null --force-depends --force-not-root --force-script-chrootless)
"${dpkg_root[@]}" -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i"; }
[ -x "$scratch/usr/bin/tarvane-web-editor" ] || fail "dpkg -i did not put the program in place"
"${dpkg_root[@]}" -r tarvane-web-editor >>"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -r"; }
left=$(cd "$scratch" && find usr -type f 2>/dev/null || true)
[ -z "$left" ] || fail "files left after removal: $left"
[ "$(cat "$settings")" = "$(printf '[Options]\nVersion=0.8')" ] || fail "removal touched the user's settings"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package checks passed"
