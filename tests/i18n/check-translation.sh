#!/bin/sh
# Whether one language's translation is complete for the code as it is now: the language's .ts is brought up to date
# with the sources in a scratch copy, as the lupdate target would (so a text the code gained shows up unfinished, and
# one it lost shows up left over), and check-ts judges the copy.
#     check-translation.sh CHECK_TS LUPDATE SOURCE_DIR LANG FOLDER...
# FOLDERs: the source folders the lupdate target reads, relative to SOURCE_DIR.
set -eu
check_ts=$1
lupdate=$2
top=$3
lang=$4
shift 4
ts=$top/translations/quillimor_$lang.ts
[ -f "$ts" ] || { echo "FAIL: there is no $ts" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/quillimor-ts.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/quillimor_$lang.ts"
# English, the language of the code, has only the plural forms of the texts that count.
plural_only=
[ "$lang" != en ] || plural_only=-pluralonly
cd "$top"
"$lupdate" -silent -locations none -no-ui-lines $plural_only "$@" -ts "$work/quillimor_$lang.ts" >"$work/lupdate.log" 2>&1 \
    || { cat "$work/lupdate.log" >&2; exit 1; }
status=0
"$check_ts" "$work/quillimor_$lang.ts" >"$work/faults" || status=$?
sed "s|$work/|translations/|" "$work/faults"
exit "$status"
