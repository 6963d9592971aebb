#!/usr/bin/env bash
# The class folder as the teachers' guide makes it, used by real users of their own: pupils 2101
# and 2102 (no groups), the teacher 2001 in the teachers' group 3001 owning the folder. Each pupil's
# program publishes its child's copy; a pupil can neither list the folder nor read, remove or
# replace another pupil's copy, and a marker a pupil leaves there removes nothing; the teacher
# reads every copy and removes one. A class folder a pupil may not write costs the pupil's
# answers nothing. Run as root (as CI is): setpriv becomes each user.
set -euo pipefail
bin=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root to become other users"; exit 0; }

# What the other users run lies in a folder they may enter but not list.
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
chmod 0711 "$top"
cp "$bin/history_probe" "$bin/zotal-report" "$top/"
chmod 0755 "$top/history_probe" "$top/zotal-report"

teacher=2001 teachers=3001 ann=2101 ben=2102
class="$top/class-4b"
# The teachers' guide's one command.
install -d -o "$teacher" -g "$teachers" -m 3773 "$class"
echo "class_folder = $class" >"$top/zotal.conf"
chmod 0644 "$top/zotal.conf"
for pupil in $ann $ben; do
  install -d -o "$pupil" -g "$pupil" -m 0700 "$top/data-$pupil"
done

as_pupil() {
  local who=$1
  shift
  env -i PATH=/usr/bin:/bin HOME="$top/data-$who" ZOTAL_CONFIG="$top/zotal.conf" \
    setpriv --reuid "$who" --regid "$who" --clear-groups "$@"
}
as_teacher() {
  env -i PATH=/usr/bin:/bin HOME="$top" ZOTAL_CONFIG="$top/zotal.conf" \
    setpriv --reuid "$teacher" --regid "$teacher" --groups "$teachers" "$@"
}

as_pupil $ann "$top/history_probe" "$top/data-$ann" Ann 5 || fail "Ann's program"
as_pupil $ben "$top/history_probe" "$top/data-$ben" Ben 5 || fail "Ben's program"
anns=$(ls "$class"/zotal-copy-*-416e6e.sqlite) || fail "no copy of Ann's"
bens=$(ls "$class"/zotal-copy-*-42656e.sqlite) || fail "no copy of Ben's"
[ "$(stat -c '%u %g %a' "$anns")" = "$ann $teachers 640" ] || fail "Ann's copy: $(stat -c '%u %g %a' "$anns")"
[ -z "$(find "$class" -perm /o=rwx -type f)" ] || fail "a copy others may read"

# Ben against Ann's copy.
as_pupil $ben ls "$class" >/dev/null 2>&1 && fail "a pupil lists the class folder"
as_pupil $ben cat "$anns" >/dev/null 2>&1 && fail "a pupil reads another's copy"
as_pupil $ben rm -f "$anns" 2>/dev/null || true
[ -f "$anns" ] || fail "a pupil removed another's copy"
as_pupil $ben cp "$bens" "$class/mine" 2>/dev/null || true
as_pupil $ben mv -f "$class/mine" "$anns" 2>/dev/null && fail "a pupil replaced another's copy"
[ "$(stat -c %u "$anns")" = $ann ] || fail "Ann's copy was replaced"
# A marker Ben leaves for Ann removes nothing of hers.
as_pupil $ben sh -c "echo 9999999999 > '$class/zotal-removed-416e6e'" || fail "no marker made"
as_pupil $ann "$top/history_probe" "$top/data-$ann" Ann 1 || fail "Ann's second run"

# The teacher reads both, and removes Ann.
summary=$(as_teacher "$top/zotal-report" --summary "$class") || fail "the teacher's summary"
grep -q '^child: Ann$' <<<"$summary" || fail "no Ann in: $summary"
grep -q '^child: Ben$' <<<"$summary" || fail "no Ben in: $summary"
as_teacher "$top/zotal-report" --summary "$class" | grep -A1 '^child: Ann$' | grep -q 'smaller-from-larger (6 of 6' ||
  { as_teacher "$top/zotal-report" --summary "$class"; fail "Ann's six answers are not all there"; }
as_teacher "$top/zotal-report" --remove Ann "$class" >/dev/null || fail "the teacher's removal"
[ ! -e "$anns" ] || fail "Ann's copy is still there"
[ -f "$bens" ] || fail "Ben's copy went too"

# A class folder Ben may not write: his answers stay at home, said once.
chmod 0755 "$class"
out=$(as_pupil $ben "$top/history_probe" "$top/data-$ben" Ben 3 2>&1) || fail "Ben's program: $out"
[ "$(grep -c 'may not be written' <<<"$out")" -eq 1 ] || fail "not said once: $out"
home=$(ZOTAL_CONFIG=/dev/null "$top/zotal-report" --summary "$top/data-$ben") || fail "Ben's history"
grep -q '(8 of 8 wrong answers)' <<<"$home" || fail "Ben's answers at home: $home"
echo "1 passed, 0 failed"
