#!/bin/bash
# The desktop entry and the AppStream metadata pass their validators; the
# Debian package holds the program, its desktop entry, its metadata and its
# icons, takes its dependencies from the shared libraries it links, depends
# on the faces its layout is measured with and on Qt's translations, and
# unpacks into a throw-away root.
set -u
source_dir=$1
build_dir=$2
work=$(mktemp -d)
trap 'stop_x_session 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$source_dir/resources/org.example.Zelvorim.desktop" || fail "desktop entry"
appstreamcli validate --no-net --explain "$source_dir/resources/org.example.Zelvorim.metainfo.xml" \
    || fail "metainfo"

cpack --config "$build_dir/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fail "no .deb was built"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/zelvorim \
            ./usr/share/applications/org.example.Zelvorim.desktop \
            ./usr/share/metainfo/org.example.Zelvorim.metainfo.xml \
            ./usr/share/icons/hicolor/16x16/apps/org.example.Zelvorim.png \
            ./usr/share/icons/hicolor/32x32/apps/org.example.Zelvorim.png \
            ./usr/share/icons/hicolor/48x48/apps/org.example.Zelvorim.png; do
    echo "$contents" | grep -qx "$path" || fail "$path is not in the package"
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libxcb1 libc6; do
    echo "$depends" | grep -q "$library" || fail "the package does not depend on $library"
done
# The faces the layout is measured with, and Qt's Portuguese translations.
depends_list=$(echo "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/ .*//')
for package in fonts-liberation2 qt6-translations-l10n; do
    echo "$depends_list" | grep -qx "$package" || fail "the package does not depend on $package"
done
# The package the faces come from on this machine is the one depended on.
for face in 'Liberation Sans' 'Liberation Serif'; do
    file=$(fc-match -f '%{file}' "$face")
    owner=$(dpkg -S "$file" 2>/dev/null | cut -d: -f1)
    [ -n "$owner" ] || fail "$face ($file) comes from no package"
    echo "$depends_list" | grep -qx "$owner" || fail "$face comes from $owner, which the package does not depend on"
done

root="$work/root"
dpkg-deb -x "$deb" "$root" || fail "the package does not unpack"
[ -x "$root/usr/bin/zelvorim" ] || fail "the unpacked program is not executable"
desktop-file-validate "$root/usr/share/applications/org.example.Zelvorim.desktop" || fail "installed entry"
for size in 16 32 48; do
    file "$root/usr/share/icons/hicolor/${size}x${size}/apps/org.example.Zelvorim.png" \
        | grep -q "$size x $size" || fail "the ${size} pixel icon is not ${size} by ${size}"
done

# Started as its desktop entry says, the unpacked program shows its window.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/org.example.Zelvorim.desktop")
[ "$exec_line" = zelvorim ] || fail "the desktop entry runs '$exec_line'"
. "$source_dir/tests/xsession.sh"
start_x_session || fail "no X server for the launch check"
trap 'stop_x_session; rm -rf "$work"' EXIT
PATH="$root/usr/bin:$PATH" "$exec_line" &
x_pids+=($!)
wait_for_window 'Zelvorim  3\.0\.2' >/dev/null || fail "the installed program did not show its window"
echo "PASS: packaging ($(basename "$deb"))"
