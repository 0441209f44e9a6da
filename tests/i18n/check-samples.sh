#!/bin/sh
# What a language ships beside its translation: the sample question file holds 100 records in which mirel-check
# finds nothing, and the help document has the English one's chapters: its anchors and links, in the same order.
#     check-samples.sh MIREL_CHECK ASSETS_DIR LANG
set -u
check=$1
assets=$2
lang=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/quillimor-samples.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

questions=$assets/i18n/$lang/mirel.qtn
if [ -f "$questions" ]; then
  status=0
  LANGUAGE= LC_ALL=C.UTF-8 "$check" "$questions" >"$work/report" 2>&1 || status=$?
  clean="mirel-check: 1 file checked, 100 records loaded, nothing found"
  if [ "$status" -ne 0 ] || [ "$(cat "$work/report")" != "$clean" ]; then
    cat "$work/report" >&2
    fail "$questions is not 100 records in which mirel-check finds nothing (status $status)"
  fi
else
  fail "there is no $questions"
fi

# The places a reader can go: every anchor and every link.
places() { grep -o -e '<a name="[^"]*"' -e 'href="[^"]*"' "$1"; }
help=$assets/i18n/$lang/Mirel.hlp
if [ -f "$help" ]; then
  places "$assets/Mirel.hlp" >"$work/english"
  places "$help" >"$work/translated"
  diff -u "$work/english" "$work/translated" >&2 \
    || fail "$help does not have the anchors and links of the English help, in its order"
else
  fail "there is no $help"
fi

[ "$failures" -eq 0 ] || exit 1
echo "the sample questions and the help of $lang are complete"
