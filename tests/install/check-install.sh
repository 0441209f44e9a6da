#!/bin/sh
# Installs the build into a scratch prefix and checks that the tree holds what a desktop
# needs to list, start and show the game, a manual page for every program, and that the validators accept the
# metadata.
#     check-install.sh CMAKE BUILD_DIR ASSETS_DIR BINDIR DATADIR MANDIR
# Exit 0: all good; 1: something is missing or wrong; 77: a validator is not installed
# (everything else was checked first).

set -u

if [ $# -ne 6 ]; then
    echo "usage: $0 CMAKE BUILD_DIR ASSETS_DIR BINDIR DATADIR MANDIR" >&2
    exit 1
fi
cmake=$1
build=$2
assets=$3
bindir=$4
datadir=$5
mandir=$6
id=org.vellmar.Quillimor

work=$(mktemp -d "${TMPDIR:-/tmp}/quillimor-install.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
log=$work/install.log

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A DESTDIR from the caller's environment would send the files elsewhere.
if ! env -u DESTDIR "$cmake" --install "$build" --prefix "$prefix" >"$log" 2>&1; then
    cat "$log" >&2
    echo "FAIL: cmake --install did not succeed" >&2
    exit 1
fi

for program in quillimor quillimor-launch mirel-check; do
    [ -f "$prefix/$bindir/$program" ] && [ -x "$prefix/$bindir/$program" ] \
        || fail "$bindir/$program is missing or not executable"
done
# The network's code, which the game loads from ../lib/quillimor beside its programs when questions are fetched.
[ "$(dirname "$bindir")" = "." ] || fail "$bindir is not one folder below the prefix, so lib/quillimor is not beside it"
[ -f "$prefix/lib/quillimor/libmirel_network.so" ] || fail "lib/quillimor/libmirel_network.so is missing"
# Whatever else lands in bin: each program has its manual page.
for program in "$prefix/$bindir"/*; do
    name=$(basename "$program")
    [ -f "$prefix/$mandir/man1/$name.1" ] || fail "$bindir/$name has no manual page $mandir/man1/$name.1"
done

desktop=$prefix/$datadir/applications/$id.desktop
metainfo=$prefix/$datadir/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || fail "desktop entry $datadir/applications/$id.desktop is missing"
[ -f "$metainfo" ] || fail "metainfo $datadir/metainfo/$id.metainfo.xml is missing"

# The data files must arrive byte for byte: the question file's CR LF line ends matter.
for data in mirel.qtn Mirel.hlp; do
    installed=$prefix/$datadir/quillimor/$data
    if [ ! -f "$installed" ]; then
        fail "$datadir/quillimor/$data is missing"
    elif ! cmp -s "$assets/$data" "$installed"; then
        fail "$datadir/quillimor/$data differs from the source"
    fi
done

# The languages the programs are translated into, besides English. Each must ship everything below; a translation in
# translations/ that this list lacks fails, so that a new language is checked from its first day.
languages="de fr es it pt_BR nl pl"
for ts in "$assets"/../translations/quillimor_*.ts; do
    lang=${ts##*/quillimor_}
    lang=${lang%.ts}
    case " $languages en " in
        *" $lang "*) ;;
        *) fail "translations/quillimor_$lang.ts is not in the list of languages of $0" ;;
    esac
done

# Each language: the compiled translation of the programs, and its sample questions and help as they are in the
# tree.
for lang in $languages; do
    [ -s "$prefix/$datadir/quillimor/translations/quillimor_$lang.qm" ] \
        || fail "$datadir/quillimor/translations/quillimor_$lang.qm is missing"
    for data in mirel.qtn Mirel.hlp; do
        cmp -s "$assets/i18n/$lang/$data" "$prefix/$datadir/quillimor/i18n/$lang/$data" \
            || fail "$datadir/quillimor/i18n/$lang/$data is missing or differs from the source"
    done
done

icons=$prefix/$datadir/icons/hicolor
[ -s "$icons/scalable/apps/$id.svg" ] || fail "scalable icon $id.svg is missing"

# Width and height are the big-endian 32-bit numbers at bytes 16 and 20 of a PNG.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8 }'
}
png_signature() {
    od -An -tx1 -N8 "$1" | tr -d ' \n'
}
for size in 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/$id.png
    if [ ! -f "$png" ]; then
        fail "icon ${size}x${size}/apps/$id.png is missing"
    elif [ "$(png_signature "$png")" != 89504e470d0a1a0a ]; then
        fail "icon ${size}x${size}/apps/$id.png is not a PNG file"
    elif [ "$(png_size "$png")" != "${size}x${size}" ]; then
        fail "icon ${size}x${size}/apps/$id.png is $(png_size "$png") pixels"
    fi
done

# The pieces must name one another: the entry starts an installed program and shows the
# installed icon, and the metainfo points at this very entry.
if [ -f "$desktop" ]; then
    # The entry's own command and each of its actions'.
    sed -n 's/^Exec=//p' "$desktop" > "$work/exec-lines"
    [ -s "$work/exec-lines" ] || fail "desktop entry has no Exec line"
    while IFS= read -r exec_line; do
        exec_program=${exec_line%% *}
        [ -n "$exec_program" ] && [ -x "$prefix/$bindir/$exec_program" ] \
            || fail "desktop entry starts \"$exec_line\", which is not an installed program"
    done < "$work/exec-lines"
    grep -q '^Exec=quillimor-launch --edit$' "$desktop" || fail "desktop entry has no action that edits the questions"
    [ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] \
        || fail "desktop entry does not show the icon $id"
fi
if [ -f "$metainfo" ]; then
    grep -q "<id>$id</id>" "$metainfo" || fail "metainfo does not have the id $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
        || fail "metainfo does not launch $id.desktop"
fi

# The launcher must find the installed data: a first start puts the sample questions and the
# help into the player's folder and starts the game there; a later start keeps the player's
# own copies. The game itself is replaced by a stand-in that reports where it was started.
launcher=$prefix/$bindir/quillimor-launch
if [ -x "$launcher" ] && [ -x "$prefix/$bindir/quillimor" ]; then
    printf '#!/bin/sh\npwd > "%s"\n' "$work/started-in" > "$prefix/$bindir/quillimor"
    home=$work/home
    if ! XDG_DATA_HOME=$home "$launcher" </dev/null >/dev/null 2>&1; then
        fail "quillimor-launch did not start the game"
    elif [ "$(cat "$work/started-in" 2>/dev/null)" != "$home/quillimor" ]; then
        fail "quillimor-launch did not start the game in $home/quillimor"
    else
        for data in mirel.qtn Mirel.hlp; do
            cmp -s "$assets/$data" "$home/quillimor/$data" \
                || fail "quillimor-launch did not put $data into the player's folder"
        done
        # Its arguments go on to the game; a file to edit is named from where the launcher was started.
        printf '#!/bin/sh\npwd > "%s"\nprintf "%%s\\n" "$@" > "%s"\n' "$work/started-in" "$work/arguments" \
            > "$prefix/$bindir/quillimor"
        (cd "$work" && XDG_DATA_HOME=$home "$launcher" --edit my.qtn </dev/null >/dev/null 2>&1)
        [ "$(cat "$work/arguments" 2>/dev/null)" = "$(printf -- '--edit\n%s' "$work/my.qtn")" ] \
            || fail "quillimor-launch --edit my.qtn started the game with \"$(cat "$work/arguments" 2>/dev/null)\""
        printf 'my own questions\r\n' > "$home/quillimor/mirel.qtn"
        XDG_DATA_HOME=$home "$launcher" </dev/null >/dev/null 2>&1
        [ "$(cat "$home/quillimor/mirel.qtn")" = "$(printf 'my own questions\r')" ] \
            || fail "quillimor-launch replaced the player's own mirel.qtn"
        # A new player on a German desktop gets the German sample questions, and the German help where there is
        # one, from the installed tree.
        german=$work/german
        env -u LC_ALL -u LC_MESSAGES LANGUAGE= LANG=de_DE.UTF-8 XDG_DATA_HOME=$german "$launcher" </dev/null \
            >/dev/null 2>&1
        for data in mirel.qtn Mirel.hlp; do
            shipped=$assets/i18n/de/$data
            [ -f "$shipped" ] || shipped=$assets/$data
            cmp -s "$shipped" "$german/quillimor/$data" \
                || fail "quillimor-launch did not put the German $data into a German player's folder"
        done
    fi
fi

# Each language has all of the desktop entry and the metadata translated: the entry's name, generic name, comment,
# keywords and each action's name; the metadata's name, summary and every paragraph and list item of the description.
for lang in $languages; do
    if [ -f "$desktop" ]; then
        for key in Name GenericName Comment Keywords; do
            sed -n '/^\[Desktop Entry\]/,/^\[/p' "$desktop" | grep -q "^$key\[$lang\]=" \
                || fail "the desktop entry has no $key[$lang]"
        done
        for action in $(sed -n 's/^\[Desktop Action \(.*\)\]$/\1/p' "$desktop"); do
            awk -v header="[Desktop Action $action]" '$0 == header { on = 1; next } /^\[/ { on = 0 } on' "$desktop" |
                grep -q "^Name\[$lang\]=" || fail "the desktop entry's action $action has no Name[$lang]"
        done
    fi
    if [ -f "$metainfo" ]; then
        for tag in name summary p li; do
            english=$(grep -c "<$tag>" "$metainfo")
            translated=$(grep -c "<$tag xml:lang=\"$lang\">" "$metainfo")
            [ "$english" -eq "$translated" ] \
                || fail "the metainfo has $translated <$tag xml:lang=\"$lang\"> for $english <$tag>"
        done
    fi
done

missing_validator=0
if command -v desktop-file-validate >/dev/null 2>&1; then
    if [ -f "$desktop" ]; then
        desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
    fi
else
    echo "desktop-file-validate is not installed (package desktop-file-utils)" >&2
    missing_validator=1
fi
if command -v appstreamcli >/dev/null 2>&1; then
    if [ -f "$metainfo" ]; then
        appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
    fi
else
    echo "appstreamcli is not installed (package appstream)" >&2
    missing_validator=1
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures problem(s) in the installed tree" >&2
    exit 1
fi
if [ "$missing_validator" -ne 0 ]; then
    echo "SKIP: the installed tree is complete, but a validator is missing" >&2
    exit 77
fi
echo "installed tree is complete and valid"
