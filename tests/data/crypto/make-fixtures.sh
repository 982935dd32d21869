#!/usr/bin/env bash
# Regenerates the encrypted fixtures of the decryption tests with the openssl command-line tool, from the
# plaintexts under plain/. Each output <name>.b64 is one line of standard Base64 (the form the services send).
# Keys and IV are fixture values, not deployment keys; the tests hold the same values.
set -euo pipefail
cd "$(dirname "$0")"

title_key='fixture-title-key-24chrs'           # 24 characters: AES-192
content_key='fixture-content-key-32-character' # 32 characters: AES-256
other_key='fixture-another-key-32-character'   # 32 characters: a key the tests never decrypt with
iv='6b6f62616c696e2d666978747572652d'          # 16 bytes, hexadecimal

hex() { printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n'; }

for k in "$title_key:24" "$content_key:32" "$other_key:32"; do
  [ "${#k}" -eq $(( ${k##*:} + 3 )) ] || { echo "bad key length: ${k%:*}" >&2; exit 1; }
done

# encrypt <cipher> <key text> <plaintext file> <output name> [extra openssl options]
encrypt() {
  local cipher=$1 key=$2 in=$3 out=$4
  shift 4
  openssl enc "-$cipher" -e -nosalt -K "$(hex "$key")" -iv "$iv" -in "$in" "$@" | openssl base64 -A > "$out.b64"
  echo >> "$out.b64"
}

encrypt aes-192-cbc "$title_key" plain/title.json title
encrypt aes-192-cbc "$title_key" plain/title-second.json title-second
encrypt aes-192-cbc "$title_key" plain/title-index-text.json title-index-text
encrypt aes-256-cbc "$content_key" plain/lc-question.json lc-question
encrypt aes-256-cbc "$content_key" plain/rc-section.json rc-section
encrypt aes-256-cbc "$content_key" plain/rc-quiz-list.json rc-quiz-list
encrypt aes-256-cbc "$content_key" plain/quiz-title.json quiz-title
encrypt aes-256-cbc "$content_key" plain/finish-quiz.json finish-quiz
encrypt aes-256-cbc "$content_key" plain/fav-question.json fav-question
encrypt aes-256-cbc "$content_key" plain/bad-utf8.json bad-utf8
encrypt aes-256-cbc "$content_key" plain/not-json.txt not-json

# A test title encrypted with another key: decrypting with the title key fails (padding or JSON).
encrypt aes-192-cbc 'fixture-wrong-key-24chrs' plain/title.json wrong-key

# The same title given to the AES-256 decoders' key: right text, wrong variant.
encrypt aes-256-cbc "$other_key" plain/title.json other-key-aes256

# Exactly two blocks encrypted without padding; the last plaintext byte is '}' (125), which is no valid PKCS#7
# padding, so the right key meets bad padding.
nopad=$(mktemp)
printf '{"title":"no padding here!!!!!"}' > "$nopad"
[ "$(wc -c < "$nopad")" -eq 32 ] || { echo "unpadded plaintext must be 32 bytes" >&2; exit 1; }
encrypt aes-256-cbc "$content_key" "$nopad" bad-padding -nopad
rm -f "$nopad"

# A ciphertext cut to 20 bytes: not a whole number of blocks.
openssl enc -aes-256-cbc -e -nosalt -K "$(hex "$content_key")" -iv "$iv" -in plain/lc-question.json \
  | head -c 20 | openssl base64 -A > partial-block.b64
echo >> partial-block.b64

echo "fixtures written to $(pwd)"
