#!/usr/bin/env bash
# Checks a built Debian package of the game: its dependencies (computed from the binaries), the files it ships (the
# programs, each with its manual page, stripped, their debug information in the -dbgsym package beside it, the
# desktop integration and the data), that the desktop entry's command, run by a new player from the unpacked
# package, seeds the player's folder and opens the game window, and that the game's connections to the trivia
# service are secure: from the unpacked package it opens a TLS connection to a local HTTPS server (TRIVIA_SERVER,
# the test helper trivia_server) and refuses the certificate that nobody vouches for.
#     check-package.sh DEB ASSETS_DIR TRIVIA_SERVER
# Exit 0: all good; 1: something is missing or wrong.
set -uo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 DEB ASSETS_DIR TRIVIA_SERVER" >&2
  exit 1
fi
deb=$1
assets=$2
trivia_server=$3
id=org.vellmar.Quillimor

work=$(mktemp -d "${TMPDIR:-/tmp}/quillimor-package.XXXXXX") || exit 1
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

[ -f "$deb" ] || { echo "FAIL: $deb is not there" >&2; exit 1; }
[ "$(dpkg-deb --field "$deb" Package)" = quillimor ] || fail "$deb is not the package quillimor"

# Computed from the binaries (${shlibs:Depends}): the C++ runtime and the Qt libraries the programs link; and the
# font the windows are designed with, Qt's own translations (the buttons of its boxes), and what Qt's TLS plugin
# opens at run time, with the certificate authorities it checks against.
depends=$(dpkg-deb --field "$deb" Depends)
depends_names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for need in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6network6 fonts-liberation2 \
  qt6-translations-l10n libssl3 ca-certificates; do
  grep -qxF "$need" <<<"$depends_names" || fail "Depends has no $need: $depends"
done

# What must be there; a new program or data file may join without changing this list.
# A link is listed as "PATH -> TARGET"; its own path is the one that counts.
listing=$(dpkg-deb --contents "$deb" | awk '{ print ($(NF-1) == "->") ? $(NF-2) : $NF }' | sed 's|^\./|/|')
has() { grep -qxF "$1" <<<"$listing"; }
required=(
  /usr/bin/quillimor /usr/bin/quillimor-launch /usr/bin/mirel-check /usr/bin/mirel-import /usr/games/quillimor-launch
  /usr/lib/quillimor/libmirel_network.so
  /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml
  /usr/share/icons/hicolor/scalable/apps/$id.svg
  /usr/share/quillimor/mirel.qtn /usr/share/quillimor/Mirel.hlp
  /usr/share/doc/quillimor/copyright
)
for size in 32 48 64 128 256; do required+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
# Each language: the compiled translation of the programs, its sample questions and its help.
for lang in de fr es it pt_BR nl pl; do
  required+=("/usr/share/quillimor/translations/quillimor_$lang.qm" "/usr/share/quillimor/i18n/$lang/mirel.qtn"
    "/usr/share/quillimor/i18n/$lang/Mirel.hlp")
done
for path in "${required[@]}"; do
  has "$path" || fail "the package has no $path"
done
has /usr/share/doc/quillimor/changelog.gz || has /usr/share/doc/quillimor/changelog.Debian.gz \
  || fail "the package has no changelog in /usr/share/doc/quillimor"
elsewhere=$(grep -v '/$' <<<"$listing" | grep -vE '^/usr/(bin|games|share|lib/quillimor)/' || true)
[ -z "$elsewhere" ] || fail "files outside /usr/bin, /usr/games, /usr/lib/quillimor and /usr/share: $(tr '\n' ' ' <<<"$elsewhere")"

root=$work/root
dpkg-deb --extract "$deb" "$root" || { echo "FAIL: dpkg-deb cannot unpack $deb" >&2; exit 1; }

# Every program: executable, with its manual page; a compiled one, and the network module, stripped, its debug
# information in the -dbgsym package under its build id.
dbgsym=$(dirname "$deb")/$(basename "$deb" | sed 's/^quillimor_/quillimor-dbgsym_/')
debug_files=""
if [ -f "$dbgsym" ]; then
  debug_files=$(dpkg-deb --contents "$dbgsym" | awk '{ print $NF }')
else
  fail "no debug package $(basename "$dbgsym") beside the package"
fi
for program in "$root"/usr/bin/* "$root"/usr/lib/quillimor/*; do
  name=$(basename "$program")
  where=${program#"$root"}
  case $where in
  /usr/bin/*)
    [ -x "$program" ] || fail "$where is not executable"
    has "/usr/share/man/man1/$name.1.gz" || fail "$where has no manual page /usr/share/man/man1/$name.1.gz" ;;
  esac
  if [ "$(head -c 4 "$program")" = $'\x7fELF' ]; then
    sections=$(readelf --section-headers --wide "$program")
    if grep -qE '\.symtab|\.debug_' <<<"$sections"; then
      fail "$where is not stripped"
    fi
    build_id=$(readelf --notes "$program" | sed -n 's/^ *Build ID: *//p')
    if [ -z "$build_id" ]; then
      fail "$where has no build id"
    elif ! grep -q "/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug$" <<<"$debug_files"; then
      fail "the debug package has no debug information for $where"
    fi
  fi
done

# The data arrive byte for byte: the question file's CR LF line ends matter.
for data in mirel.qtn Mirel.hlp; do
  cmp -s "$assets/$data" "$root/usr/share/quillimor/$data" || fail "/usr/share/quillimor/$data differs from the source"
done

# A new player starts the game from the desktop menu: the entry's command, found on the PATH, with an empty home.
desktop=$root/usr/share/applications/$id.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop" 2>/dev/null | head -n 1)
read -r -a command <<<"$(echo "$exec_line" | sed 's/ *%[fFuUdDnNickvm]//g')"
if [ ${#command[@]} -eq 0 ] || [ ! -x "$root/usr/bin/${command[0]}" ]; then
  fail "the desktop entry starts \"$exec_line\", which is not a program in /usr/bin"
elif ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  fail "Xvfb and xdotool are needed to start the game"
else
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" >/dev/null 2>&1 &
  pids+=($!)
  n=""
  for _ in $(seq 100); do n=$(head -n 1 "$work/displayfd" 2>/dev/null || true); [ -n "$n" ] && break; sleep 0.1; done
  home=$work/home
  mkdir -m 700 "$home" "$work/runtime"
  # The trivia service over TLS, with a certificate of its own that no authority vouches for.
  "$trivia_server" --tls >"$work/server.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/server.log" ] && break; sleep 0.1; done
  service=$(head -n 1 "$work/server.log")
  [[ $service == https://* ]] || fail "$trivia_server --tls did not start: $(cat "$work/server.log")"
  # In English, whatever the language of the desktop running the test: the files compared are the English ones.
  (cd / && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME LANGUAGE= LC_ALL=C.UTF-8 HOME="$home" XDG_RUNTIME_DIR="$work/runtime" \
    PATH="$root/usr/bin:$PATH" DISPLAY=":$n" QT_QPA_PLATFORM=xcb QUILLIMOR_TRIVIA_URL="$service" "${command[@]}" \
    >"$work/game.log" 2>&1) &
  game=$!
  pids+=($game)
  window=""
  for _ in $(seq 150); do
    window=$(DISPLAY=":$n" xdotool search --onlyvisible --name '^Quillimor by Vellmar$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$game" 2>/dev/null || break  # ended without a window
    sleep 0.1
  done
  if [ -z "$n" ]; then
    fail "Xvfb did not start"
  elif [ -z "$window" ]; then
    fail "\"$exec_line\" opened no window titled 'Quillimor by Vellmar' within 15 s: $(cat "$work/game.log")"
  fi
  for data in mirel.qtn Mirel.hlp; do
    cmp -s "$assets/$data" "$home/.local/share/quillimor/$data" \
      || fail "\"$exec_line\" did not put $data into the new player's ~/.local/share/quillimor"
  done
  # Files, Get Questions Online...: the window asks the service for its categories. The TLS plugin and the OpenSSL
  # library must be there for the handshake to begin, and the certificate must be checked for it to fail.
  if [ -n "$window" ]; then
    DISPLAY=":$n" xdotool windowfocus --sync "$window" 2>/dev/null || DISPLAY=":$n" xdotool windowfocus "$window"
    DISPLAY=":$n" xdotool key --clearmodifiers alt+f
    sleep 0.3
    DISPLAY=":$n" xdotool key --clearmodifiers o
    for _ in $(seq 100); do grep -q '^tls error' "$work/server.log" && break; sleep 0.1; done
    if ! grep -qx 'tls handshake' "$work/server.log"; then
      fail "the game began no TLS connection to $service: $(cat "$work/game.log")"
    elif ! grep -q '^tls error' "$work/server.log"; then
      fail "the game did not refuse a certificate that nobody vouches for"
    fi
    if grep -q '^answered' "$work/server.log"; then
      fail "the game sent a request over a connection whose certificate nobody vouches for"
    fi
  fi
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures problem(s) in $(basename "$deb")" >&2
  exit 1
fi
echo "$(basename "$deb"): dependencies, contents, stripped programs with their debug package, a first start as a new player and its TLS connections are right"
