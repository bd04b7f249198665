#!/bin/sh
# Builds the .deb from a build tree, unpacks it into a temporary root and checks that it
# holds what a desktop expects, that its metadata validates and that the unpacked
# program runs: check_package.sh BUILD_DIR VERSION APP_ID
set -eu
build="$1" version="$2" app_id="$3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "check_package: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log" >&2; fail "cpack failed"; }
deb="$tmp/cpack/calmbox_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = calmbox ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project's is $version"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
depends="$(field Depends)"
for dep in fonts-dejavu-core libsdl2-2.0-0 libc6 libstdc++6; do
    case ", $depends," in *", $dep"[\ ,]*) ;; *) fail "Depends lacks $dep: $depends" ;; esac
done
# Everything goes under /usr, owned by root.
if dpkg-deb -c "$deb" | awk '$2 != "root/root" || $6 !~ /^\.\/(usr\/.*)?$/' | grep .; then
    fail "files outside /usr or not owned by root"
fi

root="$tmp/root"
dpkg-deb -x "$deb" "$root"
share="$root/usr/share"
[ -x "$root/usr/bin/calmbox" ] || fail "no /usr/bin/calmbox"
desktop="$share/applications/calmbox.desktop"
metainfo="$share/metainfo/$app_id.metainfo.xml"
for f in "$desktop" "$metainfo" "$share/man/man6/calmbox.6.gz" "$share/icons/hicolor/scalable/apps/calmbox.svg"; do
    [ -s "$f" ] || fail "missing ${f#"$root"}"
done
grep -qx 'Icon=calmbox' "$desktop" || fail "the menu entry does not name the calmbox icon"
grep -q '^Categories=Game;' "$desktop" || fail "the menu entry is not in Game"
grep -q '<svg ' "$share/icons/hicolor/scalable/apps/calmbox.svg" || fail "the scalable icon is no SVG"
for size in 16 24 32 48 64 128 256 512; do
    png="$share/icons/hicolor/${size}x${size}/apps/calmbox.png"
    [ -s "$png" ] || fail "missing ${size}x$size icon"
    # The PNG signature, then the IHDR chunk's width and height.
    header="$(od -An -tx1 -N24 "$png" | tr -d ' \n')"
    expected="89504e470d0a1a0a0000000d49484452$(printf '%08x%08x' "$size" "$size")"
    [ "$header" = "$expected" ] || fail "the ${size}x$size icon is not a ${size}x$size PNG"
done
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"

if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
    echo "check_package: desktop-file-validate not installed, skipped"
fi
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.log" 2>&1 || { cat "$tmp/appstream.log" >&2; fail "appstreamcli validate"; }
else
    echo "check_package: appstreamcli not installed, skipped"
fi

# The manual page lists every option the program's help names.
page="$(gzip -dc "$share/man/man6/calmbox.6.gz" | sed 's/\\-/-/g')"
printf '%s\n' "$page" | grep -q '^\.TH CALMBOX 6 .*"calmbox '"$version"'"' || fail "the manual page's title line is not for $version"
for opt in $("$root/usr/bin/calmbox" --help | grep -o -- '--[a-z-]*' | sort -u); do
    printf '%s\n' "$page" | grep -q -- "$opt" || fail "the manual page lacks $opt"
done

[ "$("$root/usr/bin/calmbox" --version)" = "calmbox $version" ] || fail "calmbox --version says '$("$root/usr/bin/calmbox" --version)'"
mkdir "$tmp/data"
"$root/usr/bin/calmbox" --headless --frames 5 --data-dir "$tmp/data" >"$tmp/run.log" 2>&1 || { cat "$tmp/run.log" >&2; fail "the unpacked program did not run headless"; }
echo "check_package: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB) is sound"
