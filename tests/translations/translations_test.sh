#!/usr/bin/env bash
# The shipped languages are complete: lupdate, run on copies of the Linguist files (it rewrites
# them in place), finds no source text that is new to them, lrelease reports every translation
# finished, and each translation keeps the placeholders (%1, %2 ...) of its source.
set -euo pipefail
lupdate=$1
lrelease=$2
root=$3
shift 3
options=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/translations/*.ts "$work/"
failed=0
passed=0

cd "$root"
for ts in "$work"/*.ts; do
  language=$(basename "$ts" .ts)
  report=$("$lupdate" "${options[@]}" -no-obsolete core platform ui paperwork programs report \
    -ts "$ts" 2>&1)
  found=$(grep -o 'Found [0-9]* source text(s) ([0-9]* new' <<<"$report" || true)
  if [ -z "$found" ] || [ "$(grep -o '([0-9]* new' <<<"$found" | tr -dc 0-9)" != 0 ]; then
    echo "FAIL: $language: texts without a translation: ${found:-$report}" >&2
    failed=$((failed + 1))
    continue
  fi
  release=$("$lrelease" "$ts" -qm "$work/$language.qm" 2>&1)
  if ! grep -q '(\([0-9]*\) finished and 0 unfinished)' <<<"$release" ||
    grep -q 'untranslated' <<<"$release"; then
    echo "FAIL: $language: $release" >&2
    failed=$((failed + 1))
    continue
  fi
  if ! /usr/bin/python3 - "$ts" <<'PY'
import re
import sys
import xml.etree.ElementTree as ET

faults = []
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    for message in context.iter("message"):
        source = message.findtext("source") or ""
        translation = message.findtext("translation") or ""
        wanted = sorted(re.findall(r"%\d", source))
        if sorted(re.findall(r"%\d", translation)) != wanted:
            faults.append(f"{context.findtext('name')}: '{translation}' for '{source}'")
for fault in faults:
    print("placeholders differ: " + fault, file=sys.stderr)
sys.exit(1 if faults else 0)
PY
  then
    echo "FAIL: $language: placeholders" >&2
    failed=$((failed + 1))
    continue
  fi
  echo "ok: $language: $found) all finished"
  passed=$((passed + 1))
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
