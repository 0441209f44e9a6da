#!/bin/sh
# The launcher seeds a player's folder in the player's language. In a scratch prefix with marked data files (each
# file says which language it is) in the languages the table offers, and the game replaced by a stand-in:
#  - for every line of the language table (tests/data/player-languages.txt, which the programs' unit test reads too)
#    a new player gets the files of the language the table names;
#  - a player's own files are never replaced; a help document still as shipped follows a change of language; a
#    language without a help document of its own gets the English one;
#  - an XDG_DATA_HOME that is relative or empty is ignored: the player's folder is under ~/.local/share.
#     check-seeding.sh LAUNCHER TABLE
set -u
launcher=$1
table=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/quillimor-seeding.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

prefix=$work/prefix
mkdir -p "$prefix/bin" "$prefix/share/quillimor/i18n"
cp "$launcher" "$prefix/bin/quillimor-launch"
printf '#!/bin/sh\nexit 0\n' > "$prefix/bin/quillimor"
chmod +x "$prefix/bin/quillimor-launch" "$prefix/bin/quillimor"
printf 'en questions\r\n' > "$prefix/share/quillimor/mirel.qtn"
printf 'en help\n' > "$prefix/share/quillimor/Mirel.hlp"
offer=$(sed -n 's/^offer //p' "$table")
[ -n "$offer" ] || fail "the language table $table names no languages on offer"
for lang in $offer; do
  mkdir "$prefix/share/quillimor/i18n/$lang"
  printf '%s questions\r\n' "$lang" > "$prefix/share/quillimor/i18n/$lang/mirel.qtn"
  printf '%s help\n' "$lang" > "$prefix/share/quillimor/i18n/$lang/Mirel.hlp"
done

# launch HOME_NAME VAR=VALUE...: the launcher for the player HOME_NAME, with only these locale settings.
launch() {
  home=$work/$1
  shift
  env -i PATH="$PATH" HOME="$home" XDG_DATA_HOME="$home" "$@" "$prefix/bin/quillimor-launch" </dev/null \
    || fail "the launcher failed with $*"
}
first_word() { head -n 1 "$1" 2>/dev/null | cut -d' ' -f1; }

n=0
while IFS= read -r line; do
  case $line in '' | '#'* | 'offer '*) continue ;; esac
  n=$((n + 1))
  expected=${line%% *}
  [ "$expected" = "$line" ] && settings="" || settings=${line#* }
  # shellcheck disable=SC2086 # the settings are words
  launch "player$n" $settings
  for f in mirel.qtn Mirel.hlp; do
    got=$(first_word "$work/player$n/quillimor/$f")
    [ "$got" = "$expected" ] || fail "with \"$settings\" the new player's $f is in \"$got\", not in \"$expected\""
  done
done < "$table"

# A German player's own question file stays, in any language; the help document as shipped follows the language.
launch keeper LANG=de_DE.UTF-8
printf 'my own questions\r\n' > "$work/keeper/quillimor/mirel.qtn"
launch keeper LANG=fr_FR.UTF-8
[ "$(first_word "$work/keeper/quillimor/mirel.qtn")" = my ] || fail "the player's own mirel.qtn was replaced"
[ "$(first_word "$work/keeper/quillimor/Mirel.hlp")" = fr ] \
  || fail "the German help as shipped did not become the French one when the language became French"
launch keeper LANG=C.UTF-8
[ "$(first_word "$work/keeper/quillimor/Mirel.hlp")" = en ] \
  || fail "the French help as shipped did not become the English one under the C locale"
# A help document the player changed is theirs; so is one that is a link.
printf 'en help\nmy notes\n' > "$work/keeper/quillimor/Mirel.hlp"
launch keeper LANG=de_DE.UTF-8
[ "$(sed -n 2p "$work/keeper/quillimor/Mirel.hlp")" = "my notes" ] || fail "the player's own Mirel.hlp was replaced"
mkdir -p "$work/elsewhere"
cp "$prefix/share/quillimor/Mirel.hlp" "$work/elsewhere/Mirel.hlp"
rm "$work/keeper/quillimor/Mirel.hlp"
ln -s "$work/elsewhere/Mirel.hlp" "$work/keeper/quillimor/Mirel.hlp"
launch keeper LANG=de_DE.UTF-8
{ [ -L "$work/keeper/quillimor/Mirel.hlp" ] && [ "$(first_word "$work/elsewhere/Mirel.hlp")" = en ]; } \
  || fail "a Mirel.hlp that is a link was replaced or written through"
[ -z "$(find "$work/keeper/quillimor" -name '.*seeding*')" ] || fail "the seeding left a temporary file behind"

# A language whose folder has no help document yet: its questions, and the English help.
rm "$prefix/share/quillimor/i18n/es/Mirel.hlp"
launch spanish LANG=es_ES.UTF-8
[ "$(first_word "$work/spanish/quillimor/mirel.qtn")" = es ] || fail "the Spanish player did not get Spanish questions"
[ "$(first_word "$work/spanish/quillimor/Mirel.hlp")" = en ] \
  || fail "without a Spanish help document the Spanish player did not get the English one"

# A relative XDG_DATA_HOME names no folder by the XDG rules, whatever folder the launcher is started in.
k=0
for value in rel ./rel "" "rel/../abs"; do
  k=$((k + 1))
  home=$work/xdg$k
  mkdir -p "$home/started-here"
  (cd "$home/started-here" && env -i PATH="$PATH" HOME="$home" XDG_DATA_HOME="$value" LANG=C.UTF-8 \
    "$prefix/bin/quillimor-launch" </dev/null) || fail "the launcher failed with XDG_DATA_HOME=\"$value\""
  [ "$(first_word "$home/.local/share/quillimor/mirel.qtn")" = en ] \
    || fail "with XDG_DATA_HOME=\"$value\" the player's folder is not ~/.local/share/quillimor"
  [ -z "$(ls -A "$home/started-here")" ] \
    || fail "with XDG_DATA_HOME=\"$value\" the launcher wrote into the folder it was started in"
done

[ "$n" -gt 0 ] || fail "the language table $table has no cases"
if [ "$failures" -ne 0 ]; then
  echo "$failures problem(s) in the seeding" >&2
  exit 1
fi
echo "the launcher seeds every player's folder in their language"
