#!/usr/bin/env bash
# Writes tests/data/saves/fixture.zelt: a known JSON text in the envelope of the save files, made
# without any of the game's code (python3's hashlib for the key, the openssl command for AES and
# Base64), so the tests can check our encryption against an outside implementation. Also writes
# the plain text beside it as tests/data/saves/fixture.json.
#
# Uses the build's DEFAULT envelope (GROCER_SAVE_PASSPHRASE, GROCER_SAVE_SALT, GROCER_SAVE_IV in
# CMakeLists.txt). If those defaults ever change, change them here too and run this again.
set -euo pipefail

PASSPHRASE="Zelt"
SALT="GrocerSaltValue1"
IV="GrocerInitVector"

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="$ROOT/tests/data/saves"
mkdir -p "$OUT"

# Compact JSON, UTF-8, with a Cyrillic name so that multi-byte characters are covered, and a
# length that is not a multiple of 16 so that the zero padding is exercised.
JSON='{"SystemInfo":{"Guid":"3f2504e0-4f89-41d3-9a0c-0305e82c3301","IsNew":false,"DateSaved":639012345678901234},"World":{"Currency":{"Gems":7}},"Money":{"Value":1.25,"Exponent":3},"Name":"Гросер №1"}'

command -v openssl >/dev/null || { echo "make-save-fixture: the openssl command is missing" >&2; exit 1; }
command -v python3 >/dev/null || { echo "make-save-fixture: python3 is missing" >&2; exit 1; }

KEY_HEX="$(python3 -c 'import hashlib, sys
print(hashlib.pbkdf2_hmac("sha1", sys.argv[1].encode(), sys.argv[2].encode(), 1000, 16).hex())' "$PASSPHRASE" "$SALT")"
IV_HEX="$(python3 -c 'import sys; print(sys.argv[1].encode().hex())' "$IV")"
[ "${#KEY_HEX}" -eq 32 ] && [ "${#IV_HEX}" -eq 32 ] || { echo "make-save-fixture: bad key or IV" >&2; exit 1; }

printf '%s' "$JSON" > "$OUT/fixture.json"

# Zero bytes up to the next multiple of 16, none when the length already is one; openssl's own
# padding stays off (-nopad).
LENGTH="$(wc -c < "$OUT/fixture.json")"
PAD=$(( (16 - LENGTH % 16) % 16 ))
{ cat "$OUT/fixture.json"; head -c "$PAD" /dev/zero; } \
  | openssl enc -aes-128-cbc -nopad -K "$KEY_HEX" -iv "$IV_HEX" \
  | openssl base64 -A | tr -d '\n' > "$OUT/fixture.zelt"

echo "Wrote $OUT/fixture.json ($LENGTH bytes) and $OUT/fixture.zelt ($(wc -c < "$OUT/fixture.zelt") bytes)"
