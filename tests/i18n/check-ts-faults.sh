#!/bin/sh
# The completeness checker on a sample with each kind of fault: it must report exactly those, and fail.
#     check-ts-faults.sh CHECK_TS FIXTURE_DIR
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/quillimor-check-ts.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cp "$2/faulty.ts" "$work/faulty.ts"
status=0
"$1" "$work/faulty.ts" > "$work/output" || status=$?
sed "s|^$work/||" "$work/output" > "$work/found"
cat > "$work/expected" <<'END'
faulty.ts: Sample: "Unfinished": unfinished
faulty.ts: Sample: "Empty": not translated
faulty.ts: Sample: "Gone": left over: the code no longer has this text (run the lupdate target)
faulty.ts: Sample: "Old": left over: the code no longer has this text (run the lupdate target)
faulty.ts: Sample: "%1 records": the translation "Datensätze" does not keep the arguments of its source
faulty.ts: Sample: "&Open...": the translation "&Ö&ffnen …" needs exactly one access-key marker (&)
faulty.ts: Sample: "&Save": the translation "Speichern" needs exactly one access-key marker (&)
faulty.ts: Sample: "Records": the translation "&Datensätze" has an access-key marker (&) its source has not
faulty.ts: Sample: "%n record(s)": 1 of its 2 plural forms not translated
faulty.ts: Sample: "%n of %1 read": the plural form "einer von %1 gelesen" does not show the count %n
faulty.ts: 10 to do
END
if ! diff -u "$work/expected" "$work/found"; then
  echo "FAIL: check-ts did not report the sample's faults as expected" >&2
  exit 1
fi
[ "$status" -eq 1 ] || { echo "FAIL: check-ts ended with $status, not 1, on a file with faults" >&2; exit 1; }
echo "check-ts reports each fault"
